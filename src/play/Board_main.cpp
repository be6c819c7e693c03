/*
 * Keeps and draws the status board around the play area: scores, counters, gauges, bomb icons,
 * event banners, route map and shield strip. The constructor loads the pictures and fonts and ends
 * in Reset; Load_texts fills the two text lines separately. The input is the values member, which
 * Update turns into displayed state by rolling the score, easing the gauges and dropping the
 * icons. Draw then paints that state back to front, reading some fields straight from values.
 * Update and Draw are meant to alternate, since the banner wipe advances in Draw while the other
 * animation advances in Update.
 */
#include "play/Board_main.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

#include "data/Player_Upgrade.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "effects/Effect_main.h"
#include "core/m_ASync.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "play/Screen_text.h"
#include "core/Random.h"
#include "core/m_Font_name.h"

namespace {

constexpr double Pi = 3.141592653589;

int load(const wchar_t* path) { return Gfx_Load_image(path, 0); }

// Leaves all N handles at -1 when the sheet fails to load, the value Release_pictures takes as
// nothing to free. The second fill wipes anything a failed call may have written into the array.
template <std::size_t N>
void load_tiles(std::array<int, N>& out, const wchar_t* path, int w, int h) {
    out.fill(-1);
    if (Gfx_Load_tiles(path, static_cast<int>(N), static_cast<int>(N), 1, w, h, out.data()) == -1) out.fill(-1);
}

// Ends with blending switched off rather than put back as it was, so a caller that has set its own
// blend mode must set it again afterwards.
void draw_box_alpha(int x1, int y1, int x2, int y2, int colour, int alpha) {
    Gfx_Set_blend(GFX_BLEND_ALPHA, alpha);
    Gfx_Draw_box(x1, y1, x2, y2, colour, 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
}

// The outline comes out opaque because draw_box_alpha has just switched blending off.
void draw_panel(int x1, int y1, int x2, int y2, int alpha) {
    draw_box_alpha(x1, y1, x2, y2, Gfx_Make_color(0, 0, 0), alpha);
    Gfx_Draw_box(x1, y1, x2, y2, Gfx_Make_color(255, 255, 255), 0);
}


}  // namespace

// The board's event pictures take the same names as the effect pool's event banners.
const wchar_t* Board_main::Event_stem(int kind) { return kind < Event_kinds ? Stage_event_kind(kind) : nullptr; }

// Sets tripled before the pictures load, because the choice of background depends on it. The
// arrays of handles are filled one by one, and a picture that cannot be loaded does not stop the
// rest.
Board_main::Board_main(Area_rect* rect, int ship, int p2, int p3, int diff, int five, int prac)
    : play_rect(rect), ship_type(ship), pick2(p2), pick3(p3), difficulty(diff), fifth(five), practice(prac) {
    const STG_set& set = STG_set::Get();
    // While play_replay is set the toggle comes from Player_Upgrade, so the option in the save
    // record does not alter the board of a replay.
    tripled = set.play_replay != 0 ? Player_Upgrade::Get().replay_toggle : SAVE_dat::Get().save_rec.option_toggle_5;
    // Both texts start as a single blank with zeros after it, so they are valid strings even if
    // Load_texts never runs or fails.
    top_text.fill(L'\0');
    stage_text.fill(L'\0');
    top_text[0] = L' ';
    stage_text[0] = L' ';

    load_tiles(pic.num_04, L"dat/img/etc/num_04.png", 16, 20);
    load_tiles(pic.num_03, L"dat/img/etc/num_03.png", 20, 25);
    load_tiles(pic.num_00, L"dat/img/etc/num_00.png", 15, 16);
    load_tiles(pic.num_lv, L"dat/img/etc/num_lv.png", 25, 25);
    load_tiles(pic.diff, L"dat/img/board/board_diff.png", 110, 20);
    pic.p_max = load(L"dat/img/board/p_max.png");
    pic.hp_gauge_0 = load(L"dat/img/board/hp_gauge_00.png");
    pic.hp_gauge_1 = load(L"dat/img/board/hp_gauge_01.png");
    pic.barrier_gauge_0 = load(L"dat/img/board/barrier_gauge_00.png");
    pic.barrier_gauge_1 = load(L"dat/img/board/barrier_gauge_01.png");
    pic.hi_score_line = load(L"dat/img/board/hi_score_line_00.png");
    pic.score_line = load(L"dat/img/board/score_line_00.png");
    pic.flash_gauge = load(L"dat/img/board/flash_gauge_00.png");
    pic.bom_cage = load(L"dat/img/board/bom_cage_00.png");
    pic.bom = {load(L"dat/img/board/bom_normal.png"), load(L"dat/img/board/bom_special.png"),
               load(L"dat/img/board/bom_power.png"), load(L"dat/img/board/bom_barrier.png")};
    pic.labels = {load(L"text_img/etc/moji_sou.png"), load(L"text_img/etc/moji_ten.png"),
                  load(L"text_img/etc/moji_thrill.png")};
    for (int i = 0; i < 4; ++i) {
        const std::wstring p = L"dat/img/board/hp_bar" + std::to_wstring(i) + L".png";
        pic.hp_bar[static_cast<std::size_t>(i)] = load(p.c_str());
    }
    for (int i = 0; i < 5; ++i) {
        const std::wstring p = L"dat/img/board/barrier_bar" + std::to_wstring(i) + L".png";
        pic.barrier_bar[static_cast<std::size_t>(i)] = load(p.c_str());
    }
    pic.power_bar = load(L"dat/img/board/power_bar.png");
    pic.route_gauge = load(L"dat/img/board/shinro_gauge_00.png");
    for (int i = 0; i < 5; ++i) {
        const std::wstring p = L"dat/img/test/test_00" + std::to_wstring(i) + L".png";
        pic.test[static_cast<std::size_t>(i)] = load(p.c_str());
    }
    pic.background = load(tripled != 0 ? L"dat/img/board/game_board_death.png" : L"dat/img/board/game_board.png");
    m_Font_name::Get().Load_names();
    pic.fonts[0] = Fnt_Create(nullptr, 12, 6, 2);
    pic.fonts[1] = Fnt_Create(nullptr, 14, 6, 2);
    Reset();
}

Board_main::~Board_main() { Release_pictures(); }

// Puts -1 in each handle after deleting it, so calling this twice does not delete anything twice.
// A picture added to the board must be added here as well, or its handle outlives the board.
void Board_main::Release_pictures() {
    auto rel = [](int& h) {
        if (h != -1) Sys_Delete_handle(h);
        h = -1;
    };
    for (int& h : pic.num_04) rel(h);
    for (int& h : pic.num_03) rel(h);
    for (int& h : pic.num_00) rel(h);
    for (int& h : pic.num_lv) rel(h);
    for (int& h : pic.diff) rel(h);
    for (int* h : {&pic.p_max, &pic.hp_gauge_0, &pic.hp_gauge_1, &pic.barrier_gauge_0, &pic.barrier_gauge_1,
                   &pic.hi_score_line, &pic.score_line, &pic.flash_gauge, &pic.bom_cage, &pic.power_bar,
                   &pic.route_gauge, &pic.background, &pic.fonts[0], &pic.fonts[1]})
        rel(*h);
    for (int& h : pic.bom) rel(h);
    for (int& h : pic.labels) rel(h);
    for (int& h : pic.hp_bar) rel(h);
    for (int& h : pic.barrier_bar) rel(h);
    for (int& h : pic.test) rel(h);
    for (Event_picture& e : events) rel(e.image);
}

// Clears the numbers, slots and icon motion but keeps the pictures, the two texts and the event
// banners, so nothing has to be loaded again.
void Board_main::Reset() {
    values = Values{};
    shown_score = 0;
    shown_point = shown_graze = shown_hp = shown_shield = 0;
    slots.fill(0);
    for (int i = 0; i < Icon_count; ++i) {
        icons[static_cast<std::size_t>(i)] = Icon{};
        // Step_icons starts a fall for an icon that is above its rest height, so each one is
        // placed exactly on it and the board opens with still icons.
        icons[static_cast<std::size_t>(i)].y = Icon_rest(i);
    }
    shift_request = 0;
    // Cleared together with values: a count left from before would look like a spent bomb to
    // Update and shift the icons.
    last_bombs = 0;
    frame_count = 0;
}

void Board_main::Set_up() { Load_texts(); }

void Board_main::Load_texts() { Load_texts(Open_text_file); }

// Reads one line from each file. The first failure ends the loop, so if the first file cannot be
// read the second is not tried, and the texts not reached keep what they held.
void Board_main::Load_texts(const Line_opener& open) {
    const int was_async = m_ASync::Get().async_loading_on;
    // Asynchronous loading is off during the reads and goes back on only if it was on before. The
    // failure path leaves by break, not return, so that it still reaches the restoring line.
    if (was_async != 0) Sys_Set_async_load(0);
    const wchar_t* paths[2] = {L"text_dat/game/osake_text.txt", L"text_dat/game/stage_text.txt"};
    std::array<wchar_t, 128>* targets[2] = {&top_text, &stage_text};
    for (int f = 0; f < 2; ++f) {
        std::array<std::array<wchar_t, 64>, 1> line{};
        if (!Text_line_file::Read(paths[f], std::span(line), 64, nullptr, open)) {
            Sys_Print_debug(L"board_text:read_error\n");
            break;
        }
        Text_line_file::Copy_line(targets[f]->data(), 128, line[0].data());
    }
    if (was_async != 0) Sys_Set_async_load(1);
}

// The clamp keeps the result usable as an array bound whatever the upgrade holds. The lower limit
// of 1 also keeps the index Capacity() - 1, which Draw_icons uses, from going negative.
int Board_main::Capacity() const {
    const int n = Player_Upgrade::Get().Value(Player_Upgrade::Get().bomb_capacity);
    return std::clamp(n, 1, Icon_count);
}

// The caller must pass ten entries, as the array size in the signature is not checked. Negative
// kinds become 0, the value the icon methods test for an empty slot.
void Board_main::Set_slots(const std::int32_t v[10]) {
    for (int i = 0; i < 10; ++i) slots[static_cast<std::size_t>(i)] = v[i] < 0 ? 0 : v[i];
}

// Moves only the icons whose slot is empty at the moment of the call, so a slot about to be filled
// has to be lifted before its kind is written. Step_icons then lets the icon fall from there to
// its rest height.
void Board_main::Lift_empty_icons() {
    for (int i = 0; i < Icon_count; ++i)
        if (slots[static_cast<std::size_t>(i)] == 0) icons[static_cast<std::size_t>(i)].y = Lift_base() - 14.0f;
}

// Places the icons upwards from Lift_base, one Icon_step apart. The last icon within the capacity
// is left where it is, and with a capacity of 1 nothing moves.
void Board_main::Stack_icons() {
    for (int i = 0; i <= Capacity() - 2; ++i)
        icons[static_cast<std::size_t>(i)].y = Lift_base() - Icon_step * static_cast<float>(i);
}

// Hands each icon the motion of the next one up, as when the bottom bomb is used and the rest drop
// one place. The loop must run upwards: icon i + 1 is read before it is overwritten in its turn.
// The topmost icon keeps its own state.
void Board_main::Shift_icons() {
    for (int i = 0; i <= Capacity() - 2; ++i) {
        Icon& a = icons[static_cast<std::size_t>(i)];
        const Icon& b = icons[static_cast<std::size_t>(i + 1)];
        a.falling = b.falling;
        a.speed = b.speed;
        a.angle = b.angle;
        // An empty slot keeps its own height, so only icons that are to be seen jump to the
        // neighbour's place and fall from it.
        if (slots[static_cast<std::size_t>(i)] != 0) a.y = b.y;
    }
}

// Replaces all four banners, freeing each old image before its handle is overwritten. A kind of -1
// means an empty slot.
void Board_main::Load_event_pictures(const std::int32_t kinds[4]) {
    // Negative starting counters delay the later banners. Draw_events adds one per draw, so each
    // banner begins its wipe 30 draws after the one above it.
    static constexpr std::int32_t slide[4] = {0, -30, -60, -90};
    for (int j = 0; j < 4; ++j) {
        Event_picture& e = events[static_cast<std::size_t>(j)];
        e.kind = kinds[j];
        // Keeps the kind as given, even when the banner is dropped below for want of a name;
        // Draw_shield_strip looks for kinds here and not in events.
        event_kinds[static_cast<std::size_t>(j)] = kinds[j];
        if (e.image != -1) Sys_Delete_handle(e.image);
        e.image = -1;
        e.counter = slide[j];
        if (kinds[j] == -1) continue;
        const wchar_t* stem = Event_stem(kinds[j]);
        if (stem == nullptr) {
            Sys_Print_debug(L"Effect_main::Load_cell_eff()>サブイベントの種類が異常です\n");
            // Marks the slot as empty so that Draw_events passes over it instead of drawing a
            // missing image.
            e.kind = -1;
            continue;
        }
        const std::wstring path = std::wstring(L"text_img/cell_eff/event_") + stem + L".png";
        e.image = Gfx_Load_image(path.c_str(), 0);
    }
}

void Board_main::Set_stage_map(const std::vector<std::int32_t>& map) { stage_map = map; }

void Board_main::Close_tally() { ++tally_closes; }

void Board_main::Start_chain_popup() {
    ++chain_popups;
    // A popup that starts while another is running sets the count back to 60 updates rather than
    // adding to it.
    chain_frames = 60;
}

void Board_main::Show_random_bomb(int kind) {
    random_bomb = kind;
    random_bomb_frames = 120;
}

// Brings shown_score closer to the real score by an amount that depends on the gap, and jumps
// straight down when the score has fallen.
void Board_main::Roll_score() {
    const std::int32_t target = values.score;
    if (target < shown_score) shown_score = target;
    static constexpr std::int32_t steps[][2] = {{99'999'999, 11'111'111}, {9'999'999, 1'111'111}, {999'999, 111'111},
                                                {99'999, 11'111},         {9'999, 1'111},         {999, 111},
                                                {99, 11},                 {0, 1}};
    // The gap is measured again for each row, so one call can take several steps. From 0 to 1,000
    // the first call adds 111, 11 and 1 and shows 123. Each step is no larger than the gap that
    // lets it through, so the shown score cannot pass the target, and the last row closes the
    // final points one by one.
    for (const auto& s : steps)
        if (target - shown_score > s[0]) shown_score += s[1];
}

// Moves the icons that are already falling, then starts new falls, then lands those that have
// arrived. An icon found above its rest height therefore begins to move on the following update.
void Board_main::Step_icons() {
    const int cap = Capacity();
    for (int i = 0; i < cap; ++i) {
        Icon& ic = icons[static_cast<std::size_t>(i)];
        const float rest = Icon_rest(i);
        if (ic.falling != 0) {
            ic.speed += 0.098f;
            ic.y += ic.speed;
            // The spin quickens with the fall: about 6 degrees an update at the start and 12
            // degrees at speed 5, where the divisor is 15.
            ic.angle += Pi / (30.0 - static_cast<double>(ic.speed) * 3.0) * ic.direction;
        }
        if (ic.y < rest && ic.falling == 0) {
            ic.falling = 1;
            ic.direction = Rand_upto(1) == 0 ? 1 : -1;
        }
        // Landing sets the height to exactly rest, so the test above does not start another fall
        // until something lifts the icon again.
        if (ic.y >= rest) {
            ic.speed = 0.0f;
            ic.falling = 0;
            ic.y = rest;
            ic.angle = 0.0;
        }
    }
}

// Compares the new values with those of the previous update before overwriting them; the gauges
// and the icon shift both depend on that order.
void Board_main::Update() {
    shown_point = values.point_value;
    shown_graze = values.graze;
    // A gauge move starts only when the number has changed. Writing shown_hp before this test
    // would hide every change.
    if (values.hp != shown_hp) gauges[0].Start(static_cast<float>(values.hp), 0.0f, 20);
    if (values.shield_gauge != shown_shield) gauges[1].Start(static_cast<float>(values.shield_gauge), 0.0f, 20);
    shown_hp = values.hp;
    shown_shield = values.shield_gauge;
    Roll_score();
    for (Smooth_move& g : gauges) g.Update();
    marker.Update();
    // Only a drop in the count asks for a shift; a gained bomb just updates last_bombs.
    if (values.bomb_count < last_bombs) shift_request = 1;
    last_bombs = values.bomb_count;
    Step_icons();
    // Shifting after Step_icons means the icons are first drawn at the heights they took over, and
    // fall from there in later updates.
    if (shift_request != 0) {
        Shift_icons();
        shift_request = 0;
    }
    if (chain_frames > 0) --chain_frames;
    if (random_bomb_frames > 0) --random_bomb_frames;
    ++frame_count;
}

// Compares the table's top entry with shown_score and not with the real score, so once the record
// is beaten both rows roll up together. A negative index means no table, which leaves the shown
// score alone; practice shows 0.
std::int32_t Board_main::High_score() const {
    if (practice != 0) return 0;
    std::int32_t top = 0;
    const int index = SAVE_dat::Score_table_index(ship_type, pick2, pick3, difficulty);
    if (index >= 0) top = SAVE_dat::Get().save_rec.score_tables[static_cast<std::size_t>(index)].entries[0].score;
    return std::max(top, shown_score);
}

// Draws from the right: x is the centre of the ones digit, and leading zeros are drawn. With a
// step of 10 and a gap of 2 the thousands digit lies 32 pixels left of x. Digits beyond the given
// number are dropped, so callers that may exceed it should clamp first.
void Board_main::Draw_digits(const int* tiles, int tile_count, std::int64_t value, int digits, float x, float y,
                             float step, float group_gap, double scale) const {
    if (value < 0) value = 0;
    for (int i = 0; i < digits; ++i) {
        const int d = static_cast<int>(value % 10);
        value /= 10;
        if (d >= tile_count) continue;
        const float dx = x - step * static_cast<float>(i) - group_gap * static_cast<float>(i / 3);
        Gfx_Draw_rotated_f(dx, y, scale, 0.0, tiles[d], 1, 0);
    }
}

void Board_main::Draw_top_strip() const {
    draw_box_alpha(460, 0, 640, 18, Gfx_Make_color(0, 0, 0), 200);
    const int white = Gfx_Make_color(255, 255, 255);
    screen_text::Draw(465, 4, white, pic.fonts[0], top_text.data());
    screen_text::Draw(552, 4, white, pic.fonts[0], L",");
    screen_text::Draw(584, 4, white, pic.fonts[0], L",");
    if (tripled != 0) screen_text::Draw(620, 4, white, pic.fonts[0], L"x３");
    // Held to nine digits because Draw_digits would cut the leading ones and show a much smaller
    // sum.
    const std::int64_t earned = std::clamp<std::int64_t>(values.earned, 0, 999'999'999);
    Draw_digits(pic.num_04.data(), 11, earned, 9, 627.0f, 10.0f, 10.0f, 2.0f, 0.8);
}

void Board_main::Draw_scores() const {
    Gfx_Set_blend(GFX_BLEND_ADD, 125);
    Gfx_Draw_box(520, 18, 640, 200, Gfx_Make_color(255, 255, 255), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    const int black = Gfx_Make_color(0, 0, 0);
    Gfx_Draw_box(520, 18, 640, 200, black, 0);
    const std::int64_t shown[2] = {High_score(), shown_score};
    for (int row = 0; row < 2; ++row) {
        const float y = 30.0f + 25.0f * static_cast<float>(row);
        // With brightness at zero the same tiles come out black, one pixel down and right, as a
        // shadow. It must be drawn before the coloured digits, which cover most of it.
        Gfx_Set_bright(0, 0, 0);
        Draw_digits(pic.num_03.data(), 11, shown[row], 9, 629.0f, y + 1.0f, 12.0f, 2.0f, 0.6);
        Gfx_Set_bright(255, 255, 255);
        Draw_digits(pic.num_03.data(), 11, shown[row], 9, 628.0f, y, 12.0f, 2.0f, 0.6);
    }
    Gfx_Draw_image(580, 41, pic.hi_score_line, 1);
    Gfx_Draw_image(580, 66, pic.score_line, 1);
    // The commas stand in the gaps between digit groups: the third and fourth digits are centred
    // at 604 and 590, with the comma starting at 596.
    for (int y : {21, 46}) {
        screen_text::Draw(596, y, black, pic.fonts[0], L",");
        screen_text::Draw(558, y, black, pic.fonts[0], L",");
    }
}

void Board_main::Draw_counters() const {
    Gfx_Draw_image(550, 90, pic.labels[1], 1);
    Gfx_Draw_image(540, 130, pic.labels[2], 1);
    const int black = Gfx_Make_color(0, 0, 0);
    Gfx_Draw_box(525, 100, 635, 102, black, 1);
    Gfx_Draw_box(525, 140, 635, 142, black, 1);
    Gfx_Set_bright(0, 0, 0);
    Draw_digits(pic.num_04.data(), 11, shown_point, 8, 625.0f, 110.0f, 13.0f, 0.0f, 1.0);
    Draw_digits(pic.num_04.data(), 11, shown_graze, 8, 625.0f, 150.0f, 13.0f, 0.0f, 1.0);
    // Brightness is shared by later draws, so without this the rest of the board would be drawn
    // black.
    Gfx_Set_bright(255, 255, 255);
}

// Right of the play area, under the counters: HP, power and special, each a bar over its frame,
// with the number beside it.
void Board_main::Draw_gauges() const {
    const int white = Gfx_Make_color(255, 255, 255);
    struct Bar {
        int y;
        double value, max;
        int picture;
        std::int32_t number;
    };
    // The HP bar follows the eased gauge while the number beside it shows the real HP at once.
    const double hp = std::max(0.0, static_cast<double>(gauges[0].x));
    // The maximum comes from saved upgrade levels: the product is taken in 64 bits.
    const int hp_tier = static_cast<int>(std::clamp<std::int64_t>(
        values.max_hp > 0 ? std::int64_t{values.hp} * 4 / (std::int64_t{values.max_hp} + 1) : 0, 0, 3));
    // The + 1 in the tier's divisor keeps full HP in the top tier: with a maximum of 100, HP 100
    // gives 400 / 101 = 3, 50 gives 1 and 25 gives 0. Power and special are shown in hundredths,
    // so full power of 50000 reads 500.
    const Bar bars[3] = {
        {206, hp, static_cast<double>(std::max(1, values.max_hp)), pic.hp_bar[static_cast<std::size_t>(hp_tier)],
         values.hp},
        {226, static_cast<double>(values.power), 50000.0, pic.power_bar, values.power / 100},
        {246, static_cast<double>(values.special_gauge), 10000.0, pic.flash_gauge, values.special_gauge / 100}};
    for (const Bar& b : bars) {
        const double f = std::clamp(b.value / b.max, 0.0, 1.0);
        const int x2 = 525 + static_cast<int>(25.0 * f);
        if (b.picture != -1) {
            // The clip cuts the bar off instead of squeezing the picture: at half full x2 is 525 +
            // 12 = 537. The clip must go back to the whole screen before the frame and number are
            // drawn.
            Gfx_Set_clip(525, b.y, x2, b.y + 10);
            Gfx_Draw_stretched(525.0f, static_cast<float>(b.y), 550.0f, static_cast<float>(b.y + 10), b.picture, 1);
            Gfx_Set_clip(0, 0, 640, 480);
        } else {
            Gfx_Draw_box(525, b.y, x2, b.y + 10, white, 1);
        }
        Gfx_Draw_box(525, b.y, 550, b.y + 10, white, 0);
        Fnt_Draw_format_font(555, b.y - 1, white, pic.fonts[0], L"%02d", b.number);
    }
    if (values.power >= 50000) Gfx_Draw_image(590, 222, pic.p_max, 1);
}

void Board_main::Draw_icons() const {
    const int cap = Capacity();
    // The cage is placed from the highest slot in use by the capacity, so it follows the bomb
    // capacity upgrade.
    Gfx_Draw_image(560, static_cast<int>(Icon_rest(cap - 1)) - 16, pic.bom_cage, 1);
    for (int i = 0; i < cap; ++i) {
        const std::int32_t kind = slots[static_cast<std::size_t>(i)];
        if (kind < 1) continue;
        // Kinds run from 1 and repeat over the four pictures: 1 to 4 give 0 to 3, and 5 gives 0
        // again. The test above keeps the index from going negative.
        const int image = pic.bom[static_cast<std::size_t>((kind - 1) % 4)];
        const Icon& ic = icons[static_cast<std::size_t>(i)];
        if (image != -1)
            Gfx_Draw_rotated_f(580.0f, ic.y, 1.0, ic.angle, image, 1, 0);
        else
            Gfx_Draw_box(570, static_cast<int>(ic.y) - 10, 590, static_cast<int>(ic.y) + 10,
                         Gfx_Make_color(255, 255, 255), 0);
    }
}

void Board_main::Draw_difficulty() const {
    draw_panel(10, 220, 110, 240, 150);
    const int d = std::clamp(difficulty, 0, 5);
    Gfx_Draw_rotated_f(60.0f, 230.0f, 1.0, 0.0, pic.diff[static_cast<std::size_t>(d)], 1, 0);
}

// Not const, unlike the other drawing helpers, because it advances the wipe itself; the wipe
// therefore runs per draw and stands still while paused.
void Board_main::Draw_events() {
    for (int j = 0; j < 4; ++j) {
        Event_picture& e = events[static_cast<std::size_t>(j)];
        if (e.kind == -1) continue;
        // The visible area grows downwards three pixels a draw. The first banner, centred at 250,
        // is half uncovered when its counter is near 33, and at the limit of 100 the edge is at
        // 450, below all four.
        Gfx_Set_clip(0, 0, 640, 150 + 3 * e.counter);
        Gfx_Draw_rotated_f(60.0f, static_cast<float>(250 + 20 * j), 0.5, 0.0, e.image, 1, 0);
        Gfx_Set_clip(0, 0, 640, 480);
        if (paused == 0 && e.counter < 100) ++e.counter;
    }
}

void Board_main::Draw_level() const {
    draw_panel(5, 445, 115, 475, 150);
    // Ten tiles are passed because only the first ten are digits here; tiles 10 and 11 are drawn
    // to the left of the number.
    const std::uint16_t total = Player_Upgrade::Get().Get_total_lv();
    Draw_digits(pic.num_lv.data(), 10, total, 4, 102.0f, 460.0f, 17.0f, 0.0f, 0.7);
    Gfx_Draw_rotated_f(34.0f, 460.0f, 0.7, 0.0, pic.num_lv[11], 1, 0);
    Gfx_Draw_rotated_f(17.0f, 460.0f, 0.7, 0.0, pic.num_lv[10], 1, 0);
}

// The stage-route map and, under it, the route gauge with the section timer.
void Board_main::Draw_route_map() const {
    const int white = Gfx_Make_color(255, 255, 255);
    Gfx_Set_clip(10, 20, 110, 120);
    // The marker's offset slides the whole grid under the yellow cell, which stays at the centre
    // column; with no offset the cell covers row 0 exactly.
    const int sx = static_cast<int>(marker.x), sy = static_cast<int>(marker.y);
    for (int row = 0; row < 12; ++row) {
        // Rows 0 to 5 widen from 1 to 11 cells and the six above them have one each. Cells are
        // centred on the column, so row 1 starts at x 25, 50 and 75 before the offset.
        const int cells = row < 6 ? 2 * row + 1 : 1;
        const int y = 90 - 25 * row + sy;
        for (int c = 0; c < cells; ++c) {
            const int x = 60 - 10 + (c - cells / 2) * 25 + sx;
            Gfx_Draw_box(x, y, x + 20, y + 20, white, 0);
        }
    }
    Gfx_Draw_box(50, 90, 70, 110, Gfx_Make_color(205, 205, 0), 1);
    const std::wstring line = screen_text::Substitute(stage_text.data(), {values.stage, values.part_no});
    screen_text::Draw(12, 22, white, pic.fonts[1], line);
    Gfx_Set_clip(0, 0, 640, 480);
    Gfx_Draw_box(10, 20, 110, 120, white, 0);

    // Left, straight on and right of the route: the columns left to each side narrow the zones.
    Gfx_Set_blend(GFX_BLEND_ADD, 150);
    // Each column is worth 12 pixels: two columns above part_low put the left border at 30, and
    // from four on it is held at the gauge's edge.
    const int left = 54 - 12 * std::max(0, values.column - values.part_low);
    const int right = 66 + 12 * std::max(0, values.part_high - values.column);
    Gfx_Set_clip(10, 140, 110, 160);
    Gfx_Draw_box(10, 140, std::max(10, left), 160, Gfx_Make_color(155, 0, 0), 1);
    Gfx_Draw_box(std::max(10, left), 140, std::min(110, right), 160, Gfx_Make_color(150, 0, 150), 1);
    Gfx_Draw_box(std::min(110, right), 140, 110, 160, Gfx_Make_color(250, 250, 250), 1);
    Gfx_Set_clip(0, 0, 640, 480);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    const double span = static_cast<double>(values.route_high) - values.route_low;
    // A range of zero or less has no position to mark, and skipping it avoids a division by zero.
    if (span > 0.0) {
        const double f = std::clamp((values.route_bias - values.route_low) / span, 0.0, 1.0);
        const int mx = 10 + static_cast<int>(100.0 * f);
        Gfx_Draw_line(mx, 138, mx, 162, white, 2);
    }
    // The timer counts sixtieths of a second, so 5430 reads 01:30; negative values read 00:00.
    const std::int32_t t = std::max(0, values.timer);
    Fnt_Draw_format_font(12, 122, white, pic.fonts[1], L"%02d:%02d", t / 3600, t / 60 % 60);
    Gfx_Draw_box(10, 120, 110, 220, white, 0);
}

// Under the play area: the shield gauge grows leftwards from the play area's right edge, 300 pixels a
// tier of 150,000, over the tier below; the two stocks sit at its left end.
void Board_main::Draw_shield_strip() const {
    constexpr int Tier = 150000, Full = 300;
    const int white = Gfx_Make_color(255, 255, 255);
    const std::int32_t value = std::max(0, static_cast<std::int32_t>(gauges[1].x));
    // The - 1 lets an exactly full tier stay full: 150,000 is tier 0 at 300 pixels and not an
    // empty tier 1. A value of 225,000 is tier 1 at 150 pixels, over a full bar of tier 0.
    const int tier = value > 0 ? std::min(4, (value - 1) / Tier) : 0;
    const int in_tier = value - tier * Tier;
    const int length = value > 0 ? static_cast<int>(static_cast<std::int64_t>(in_tier) * Full / Tier) : 0;
    if (tier > 0) {
        const int below = pic.barrier_bar[static_cast<std::size_t>(tier - 1)];
        Gfx_Draw_stretched(520.0f - Full, 461.0f, 520.0f, 469.0f, below, 1);
    }
    if (length > 0) {
        Gfx_Draw_stretched(static_cast<float>(520 - length), 461.0f, 520.0f, 469.0f,
                           pic.barrier_bar[static_cast<std::size_t>(tier)], 1);
        const bool barrier = std::find(event_kinds.begin(), event_kinds.end(), 4) != event_kinds.end();
        if (barrier) {
            // The white overlay pulses between alpha 0 and 200 once every 60 updates, as
            // frame_count grows in Update.
            const int a = static_cast<int>(100.0 + 100.0 * std::sin(frame_count * Pi / 30.0));
            draw_box_alpha(520 - length, 461, 520, 469, white, a);
        }
    }
    Gfx_Set_blend(GFX_BLEND_ALPHA, 175);
    // The marks are 20 pixels apart, which is 10,000 points of shield.
    for (int k = 1; k <= 15; ++k) Gfx_Draw_line(520 - 20 * k, 461, 520 - 20 * k, 469, white, 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    // The outline shows the maximum within one tier, so 100,000 gives 200 pixels and anything from
    // 150,000 up gives the full 300.
    const std::int32_t max_value = std::clamp(values.shield_max, 0, Tier);
    const int max_len = static_cast<int>(static_cast<std::int64_t>(max_value) * Full / Tier);
    if (max_len > 0) Gfx_Draw_box(520 - max_len, 461, 520, 469, white, 0);

    const std::int32_t stocks[2] = {values.shield_stock, values.lives};
    for (int s = 0; s < 2; ++s) {
        const int y = 458 + 10 * s;
        const std::int32_t n = std::max(0, stocks[s]);
        // Up to six are drawn as separate squares; more would run on to the right, so they become
        // one square and a number.
        if (n > 6) {
            Gfx_Draw_box(122, y + 2, 128, y + 8, white, 1);
            Fnt_Draw_format_font(130, y, white, pic.fonts[0], L"×%02d", n);
        } else {
            for (int k = 0; k < n; ++k) Gfx_Draw_box(122 + 8 * k, y + 2, 128 + 8 * k, y + 8, white, 1);
        }
    }
}

// The helpers leave clip, blending and brightness at their defaults, so their order matters only
// for what covers what. The route map comes after the two effect kinds and so lies over them.
void Board_main::Draw() {
    Gfx_Draw_image(0, 0, pic.background, 1);
    Draw_top_strip();
    Draw_scores();
    Draw_counters();
    Draw_gauges();
    Draw_icons();
    Draw_difficulty();
    Draw_events();
    Draw_level();
    Draw_shield_strip();
    // The falling bomb-type icon and the stage name card sit over the board, so neither is clipped
    // to the play area.
    Effect_main& fx = Singleton<Effect_main>::Get();
    fx.Draw_kind(83, 0, 0);
    fx.Draw_kind(92, 0, 0);
    Draw_route_map();
    (void)play_rect;
    (void)fifth;
}
