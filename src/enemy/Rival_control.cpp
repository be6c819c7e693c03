/*
 * Runs one rival encounter from entry to exit and draws it. On the chosen stage frame the body is
 * reset and sent gliding into the field. Update then takes phase_state from 1 (entering) through 2
 * (fighting) to 4 (leaving), and finally back to 1 with state 0. The drawing methods read the same
 * body and show nothing while its state is 0. Body positions are relative to the play field's top
 * left corner, so drawing adds the field's offset. Update neither advances frame nor calls
 * Step_rival_move, and the timing of the exit depends on both.
 */
#include "enemy/Rival_control.h"

#include <cwctype>
#include <string>

#include "data/Boss_info.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"
#include "core/Text_line_file.h"

namespace {

// Index into Boss_info's bosses, which therefore needs at least 13 entries.
constexpr int Rival_kind = 12;
constexpr int Talk_state = 3;  // GAME_state::Talk

// Deleter for the circles, which go back through Point_obj's own Free instead of delete.
void Free_circle(Point_obj* p) {
    if (p) p->Free();
}

// The key is lower-cased before it becomes part of the file name, so the picture's name must be
// lower case wherever file names are case sensitive.
std::wstring Rival_dot_path() {
    std::wstring key = From_utf16(Singleton<Boss_info>::Get().bosses[Rival_kind].key);
    for (wchar_t& c : key) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return L"dat/img/char/" + key + L"_dot.png";
}

}  // namespace

// The circles are built from play_w, so the class must declare play_w before circles: members are
// initialised in order of declaration.
Rival_control::Rival_control(Area_rect* rect, int stage_no, int ship, int diff, int)
    : body(std::make_unique<Rival_body>()),
      play_rect(rect),
      play_w(rect->right - rect->left),
      play_h(rect->bottom - rect->top),
      stage(stage_no),
      ship_type(ship),
      difficulty(diff),
      circles{std::unique_ptr<Point_obj, void (*)(Point_obj*)>(
                  new Point_obj(play_w / 2 - 100.0f, 150.0f, 50.0f), Free_circle),
              std::unique_ptr<Point_obj, void (*)(Point_obj*)>(
                  new Point_obj(play_w / 2 + 100.0f, 150.0f, 50.0f), Free_circle)} {
    body->pos->x = 20.0f;
    body->pos->y = -20.0f;
    body->radius = 25.0f;
    // -1 marks a cell without a picture; the destructor skips those, so the arrays are filled
    // before loading.
    dot_cells.fill(-1);
    digit_cells.fill(-1);
    Gfx_Load_tiles(Rival_dot_path().c_str(), 12, 4, 3, 75, 85, dot_cells.data());
    board_marker = Gfx_Load_image(L"dat/img/etc/enemy_board.png", 0);
    Gfx_Load_tiles(L"dat/img/etc/num_00.png", 10, 10, 1, 15, 16, digit_cells.data());
}

Rival_control::~Rival_control() {
    // One rival is built with every stage controller; its pictures go with it.
    for (int h : dot_cells)
        if (h != -1) Sys_Delete_handle(h);
    for (int h : digit_cells)
        if (h != -1) Sys_Delete_handle(h);
    if (board_marker != -1) Sys_Delete_handle(board_marker);
}

// Sets up a glide that starts fast and slows to a stop at (tx, ty) in 100 steps. The speed is
// twice the distance over 100 and the deceleration takes it to zero at step 100. From y = -20 to
// 100, ey is -240, speed_y -2.4 and decel_y -0.024. The body's position is read here as the start,
// so it must be set beforehand.
void Start_rival_move(float tx, float ty, Rival_body& body) {
    Body_mover_rec& m = *body.mover;
    m.active = 1;
    m.step = 0;
    m.steps = 100;
    const float ex = (body.pos->x - tx) * 2.0f;
    const float ey = (body.pos->y - ty) * 2.0f;
    m.speed_x = ex / 100.0f;
    m.decel_x = ex / 10000.0f;
    m.start_x = body.pos->x;
    m.speed_y = ey / 100.0f;
    m.decel_y = ey / 10000.0f;
    m.start_y = body.pos->y;
    m.target_x = tx;
    m.target_y = ty;
}

// Computes the position afresh from the start point and the step number, so rounding does not
// build up. In the glide from y = -20 to 100, step 50 gives -20 + 120 - 30 = 70, three quarters of
// the way. The last step runs with a = 99 and lands at about 99.99.
void Step_rival_move(Rival_body& body) {
    Body_mover_rec& m = *body.mover;
    const double a = m.step;
    const double nx = m.start_x - (a * m.speed_x - m.decel_x * 0.5 * a * a);
    const double ny = m.start_y - (a * m.speed_y - m.decel_y * 0.5 * a * a);
    const double dx = body.pos->x - nx;
    // Row 2 is for moving left and also for purely vertical movement, row 1 for moving right, row
    // 0 for standing still.
    if (dx > 0.0)
        body.anim_row = 2;
    else if (dx < 0.0)
        body.anim_row = 1;
    else
        body.anim_row = body.pos->y == ny ? 0 : 2;
    body.pos->x = static_cast<float>(nx);
    body.pos->y = static_cast<float>(ny);
    m.step += 1;
    if (m.step >= m.steps) m.active = 0;
}

// Needs stage_clock to hit appear_frame exactly; a clock that jumps past it starts nothing.
void Rival_control::Start_on_frame() {
    if (stage_clock != appear_frame) return;
    Begin_encounter();
    body->pos->x = 20.0f;
    body->pos->y = -20.0f;
    Start_rival_move(play_w / 2, 100.0f, *body);
}

// time_limit and start_hp are copied here, so they must be set before the encounter begins; later
// changes do not reach the running fight.
void Rival_control::Begin_encounter() {
    Rival_body& b = *body;
    b.state = 1;
    b.frame = 0;
    b.t = 0;
    b.entry_wait = 150;
    b.time_left = time_limit;
    b.max_hp = start_hp;
    b.hp = b.max_hp;
    b.phase_state = 1;
    b.radius = 25.0f;
    b.work.fill(0.0);
}

void Rival_control::Update() {
    Rival_body& b = *body;
    switch (b.phase_state) {
        case 1:
            // The wait stands still during talk, so the fight cannot open in the middle of a
            // conversation.
            if (game_state != Talk_state) b.entry_wait -= 1;
            if (b.entry_wait == 0) b.phase_state = 2;
            break;
        case 2:
            // The fight ends when either hit points or time run out, and both endings take the
            // same path.
            if (b.hp > 0 && b.time_left > 0) {
                b.time_left -= 1;
            } else {
                Singleton<Sound_control>::Get().Play_se(52, 255);
                b.phase_state = 4;
                // Phase 4 counts from here: the glide out starts at frame 100 and the encounter
                // closes at 200, which leaves room for its 100 steps.
                b.frame = 0;
            }
            break;
        case 4:
            if (b.frame == 100) Start_rival_move(play_rect->left - 50.0f, -100.0f, b);
            if (b.frame == 200) {
                b.state = 0;
                b.phase_state = 1;
            }
            break;
        default:
            break;
    }
}

void Rival_control::Draw() {
    const Rival_body& b = *body;
    if (b.state != 1) return;
    const float left = play_rect->left, top = play_rect->top;
    Gfx_Set_clip(static_cast<int>(left), static_cast<int>(top), static_cast<int>(play_rect->right),
                 static_cast<int>(play_rect->bottom));
    // Four pictures per row, each held for 35 frames: frame 80 in row 2 gives 80 / 35 = 2, plus 8,
    // so cell 10.
    const int cell = (b.frame / 35) % 4 + 4 * b.anim_row;
    if (cell >= 0 && cell < 12)
        Gfx_Draw_rotated_f(left + b.pos->x, top + b.pos->y, 1.0, 0.0,
                           dot_cells[static_cast<std::size_t>(cell)], 1, 0);
    if (b.phase_state == 2) {
        const int red = Gfx_Make_color(255, 0, 0);
        for (const auto& c : circles)
            Gfx_Draw_circle(static_cast<int>(left + c->centre->x), static_cast<int>(top + c->centre->y), 50,
                            red, 1, 1);
    }
    // Back to the full screen, or later drawing would stay cut to the play field.
    Gfx_Set_clip(0, 0, 640, 480);
}

void Rival_control::Draw_hud() {
    const Rival_body& b = *body;
    if (b.phase_state != 2 || b.state <= 0) return;
    const float left = play_rect->left, top = play_rect->top, right = play_rect->right;

    // A rival with no hit points to speak of has no bar rather than a division by zero.
    if (b.max_hp > 0) {
        static constexpr int shades[4][3] = {
            {245, 210, 210}, {236, 169, 169}, {225, 121, 121}, {210, 43, 43}};
        // The bar's full length is play_w - 60, scaled by hp over max_hp; a quarter of the hit
        // points leaves a quarter of that length.
        const int x2 = static_cast<int>(
            left + 5.0f + (play_w - 60.0f) / static_cast<float>(b.max_hp) * static_cast<float>(b.hp));
        for (int k = 0; k < 4; ++k)
            Gfx_Draw_box(static_cast<int>(left + 5.0f), static_cast<int>(top + 5.0f) + k, x2,
                         static_cast<int>(top + 6.0f) + k,
                         Gfx_Make_color(shades[k][0], shades[k][1], shades[k][2]), 1);
    }

    const int c = Rival_countdown(b.time_left);
    const int shown = c > 9999 ? 9999 : c;
    // Sounds once per 60 ticks of time_left over the last stretch. It is tied to drawing, so a
    // second Draw_hud between two updates would play it twice.
    if (c >= 2 && c <= 1000 && b.time_left % 60 == 0) Singleton<Sound_control>::Get().Play_se(61, 255);

    const int g = c <= 1000 ? 0 : 255;
    const auto digit = [this](int d) { return digit_cells[static_cast<std::size_t>(d)]; };
    struct Place {
        float x, y;
        double scale;
        int value;
    };
    // Digits run from right to left, the last two smaller and behind the point: 1234 shows as
    // 12.34. The cap at 9999 keeps the value to four digits.
    const Place places[4] = {{right - 7.0f, top + 14.0f, 0.6, shown % 10},
                             {right - 17.0f, top + 14.0f, 0.6, shown / 10 % 10},
                             {right - 35.0f, top + 10.0f, 0.9, shown / 100 % 10},
                             {right - 48.0f, top + 10.0f, 0.9, shown / 1000 % 10}};
    // A black pass under the coloured one keeps the digits readable on any background.
    for (const Place& p : places) {
        Gfx_Set_bright(0, 0, 0);
        Gfx_Draw_rotated_f(p.x, p.y, p.scale, 0.0, digit(p.value), 1, 0);
        Gfx_Set_bright(255, g, g);
        Gfx_Draw_rotated_f(p.x, p.y, p.scale, 0.0, digit(p.value), 1, 0);
    }
    const int white = Gfx_Make_color(255, 255, 255);
    Gfx_Set_bright(0, 0, 0);
    Fnt_Draw_format(static_cast<int>(right - 29.0f), static_cast<int>(top + 5.0f), white, L".");
    Gfx_Set_bright(255, g, g);
    Fnt_Draw_format(static_cast<int>(right - 29.0f), static_cast<int>(top + 5.0f), white, L".");
    // Restores full brightness so that the countdown's tint does not carry over to later drawing.
    Gfx_Set_bright(255, 255, 255);
}

void Rival_control::Draw_marker() {
    const Rival_body& b = *body;
    if (b.state != 1) return;
    const float left = play_rect->left;
    // The marker sits just below the field, so the clip keeps the field's sides but spans the full
    // height of the screen.
    Gfx_Set_clip(static_cast<int>(left), 0, static_cast<int>(play_rect->right), 480);
    Gfx_Draw_rotated_f(left + b.pos->x, play_rect->bottom + 8.0f, 1.0, 0.0, board_marker, 1, 0);
    Gfx_Set_clip(0, 0, 640, 480);
}
