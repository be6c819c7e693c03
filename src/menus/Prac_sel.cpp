/*
 * Runs the practice selection as a chain of steps: 0 difficulty, 1 boss or enemy table, 2 and 3
 * boss and phase, 4 and 5 table and level, 6 to 8 the three characters. Update calls the handler
 * of the current step; decide moves on, cancel moves back, and left_step keeps the step just left
 * so that Draw can still show a page sliding out. The last decide sets flash, which stops input
 * for 60 frames until Commit writes the choices to STG_set and raises start. Enter must run before
 * the screen is used, as it resets the cursors and loads the portraits.
 */
#include "menus/Prac_sel.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/m_Font_name.h"
#include "data/Player_Upgrade.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"

namespace {

// Cast record of each of the first twelve pick entries. The order matters: every three in a row
// form one group, as Group_base counts them.
constexpr std::array<int, 12> Cast_of = {26, 27, 30, 23, 13, 8, 31, 22, 12, 21, 16, 6};
// Differs from the 0 that begins an empty line, so an empty line that was read still counts as
// read.
constexpr wchar_t Unread = 0xFFFF;  // marks a line buffer that no line of a file reached
constexpr int Ring = 38 * 640;      // the name carousel closes between kinds 37 and 0

const Save_rec& Rec() { return Singleton<SAVE_dat>::Get().save_rec; }
bool Free_pairing() { return Rec().free_pick_unlock != 0; }
const Boss_rec& Cast(int kind) { return Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(kind)]; }
// A cast record's phase count, kept to the phases the save record counts.
int Phases_of(int kind) { return std::clamp(Cast(kind).phase_count, 0, Max_phases); }

void Se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }
// Held directions act in frame 1 and then from frame 30 on, every 10 frames. Decide, cancel and
// toggle act in the first frame alone, so a held key does not run through several steps.
bool Down() { return menu::Repeats(menu::Press(0)); }
bool Left() { return menu::Repeats(menu::Press(1)); }
bool Right() { return menu::Repeats(menu::Press(2)); }
bool Up() { return menu::Repeats(menu::Press(3)); }
bool Decide() { return menu::Pressed(menu::Press(4)); }
bool Cancel() { return menu::Pressed(menu::Press(5)) || menu::Pressed(menu::Press(6)); }
bool Toggle() { return menu::Pressed(menu::Press(7)); }

void Blend(int a) { Gfx_Set_blend(GFX_BLEND_ALPHA, a); }
void No_blend() { Gfx_Set_blend(GFX_BLEND_NONE, 0); }
void Centred(float x, float y, int picture, double scale = 1.0) {
    Gfx_Draw_rotated_f(x, y, scale, 0.0, picture, 1, 0);
}
void Box(float x1, float y1, float x2, float y2, int colour, int fill) {
    Gfx_Draw_box(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2),
                 colour, fill);
}
void Text(float x, float y, int colour, int font, const wchar_t* s) {
    Fnt_Draw_text(static_cast<int>(x), static_cast<int>(y), colour, font, s);
}
int White() { return Gfx_Make_color(255, 255, 255); }
int Black() { return Gfx_Make_color(0, 0, 0); }
// Off draws pictures fully black, as silhouettes. The setting stays until the next brightness
// call, so callers put it back to 255 after their last picture.
void Shade(bool on) {
    const int v = on ? 255 : 0;
    Gfx_Set_bright(v, v, v);
}

// First table entry of the group pick1 belongs to: 7 gives 6, 11 gives 9, and 12 or above gives
// 12.
int Group_base(int pick1) { return pick1 >= 12 ? 12 : 3 * (pick1 / 3); }

}  // namespace

Prac_sel::Prac_sel(const float* strip_x, const float* strip_y) : Sub_screen(strip_x, strip_y) {
    // The handles must be -1 before Enter can run below, because Enter first releases the
    // portraits and would otherwise delete values that are no handles.
    portraits.fill(-1);
    diff_pictures.fill(-1);
    diff_text.fill(-1);
    kind_pictures.fill(-1);
    cursor_pictures.fill(-1);
    enemy_titles.fill(-1);
    step = left_step = 0;
    slide = Slide_request{};
    carousel = Smooth_move{};
    target_kind = 0;
    diff_cursor = 1;
    back = start = flash = false;
    start_counter = 0;
    const bool extra_characters = Rec().second_unlock != 0;
    // Entries past the twelve all take cast record 32, or -1 while locked. A -1 is shown as
    // question marks and refused by Update_pick1.
    for (std::size_t i = 0; i < char_table.size(); ++i)
        char_table[i] = i < Cast_of.size() ? Cast_of[i] : (extra_characters ? 32 : -1);

    // Back from a practice run, the screen opens on the list it started from. A practice replay
    // played back leaves the practice flag set too, but its settings are the replay's, not a choice
    // made here: the screen then opens as the main menu opens it.
    const STG_set& set = Singleton<STG_set>::Get();
    if (set.practice != 0 && set.play_replay == 0) {
        Enter();
        left_step = 1;
        // -1 is what Commit stores for a boss practice; any other value is the column of an enemy
        // table.
        if (set.practice_faction == -1) {
            step = 2;
            target_kind = 1;
            boss_cursor = set.practice_boss >= 0 && set.practice_boss < kinds ? set.practice_boss : 0;
            // One kind is 640 pixels of carousel: boss 5 gives 3200, reached from 0 in 30 frames.
            carousel_target = boss_cursor * 640;
            carousel.x = carousel.y = 0.0f;
            carousel.Start(static_cast<float>(carousel_target), 0.0f, 30);
            // Update_boss loads the text when its cursor moves, so the restored boss needs its own
            // load here.
            Load_boss_text(boss_cursor);
        } else {
            step = 4;
            target_kind = 0;
        }
        // Taken from menu_difficulty, which holds the cursor 0-3, and not from difficulty, which
        // can be 4 or 5 for some bosses.
        diff_cursor = set.menu_difficulty >= 0 && set.menu_difficulty <= 3 ? set.menu_difficulty : 1;
    }

    const wchar_t* face = Singleton<m_Font_name>::Get().common.data();
    font_20 = Fnt_Create(face, 20, 5, 2);
    font_13 = Fnt_Create(face, 13, 5, 2);
    font_16 = Fnt_Create(face, 16, 5, 2);
    offset_x.fill(0.0f);
    offset_y.fill(0.0f);
    // Pixel shifts that Draw_boss adds to the portrait's centre, by cast kind. Kind 33, for
    // example, is drawn 50 to the right and, from the second table, 20 higher; kinds in neither
    // table stay at 0.
    for (auto [k, v] : {std::pair{15, 30},
                        {19, 30},
                        {20, 20},
                        {21, 40},
                        {22, 30},
                        {23, 30},
                        {24, 30},
                        {29, 10},
                        {33, 50},
                        {35, 10},
                        {37, 40}})
        offset_x[static_cast<std::size_t>(k)] = static_cast<float>(v);
    for (auto [k, v] : {std::pair{5, -40}, {7, -20}, {15, -10}, {20, -20}, {24, -10}, {30, -60}, {33, -20}})
        offset_y[static_cast<std::size_t>(k)] = static_cast<float>(v);
    // Done once for the page's lifetime, so the lists reflect the save record as it was when the
    // page was built.
    Build_seen();

    line_picture = Gfx_Load_image(L"dat/img/op/b_line_00.png", 0);
    menu::Load_series(diff_pictures, L"dat/img/etc/img_diff_%02d.png");
    menu::Load_series(diff_text, L"text_img/sel_diff/diff_text_%02d.png");
    menu::Load_series(kind_pictures, L"text_img/sel_prac/prac_BorE_%02d.png");
    menu::Load_series(cursor_pictures, L"dat/img/op/sel_mode_cursol_%02d.png");
    boss_title = Gfx_Load_image(L"text_img/sel_prac/prac_sel_boss_00.png", 0);
    menu::Load_series(enemy_titles, L"text_img/sel_prac/prac_sel_enemy_%02d.png");
    upgrade_button = Gfx_Load_image(L"dat/img/op/upgrade_button.png", 0);
    Load_text();
}

// The portraits may already be gone through a cancel in Update_level; released handles are -1, so
// releasing them again does nothing.
Prac_sel::~Prac_sel() {
    slide = Slide_request{};
    carousel = Smooth_move{};
    Release_portraits();
    Release_pictures();
    menu::Release(font_20);
    menu::Release(font_13);
    menu::Release(font_16);
}

// Kept apart from Release_pictures because portraits go at every cancel and are loaded again at
// every Enter, while the other pictures live as long as the page.
void Prac_sel::Release_portraits() {
    for (int& h : portraits) menu::Release(h);
    menu::Release(secret_picture);
}

void Prac_sel::Release_pictures() {
    menu::Release(line_picture);
    for (int& h : diff_pictures) menu::Release(h);
    for (int& h : diff_text) menu::Release(h);
    for (int& h : kind_pictures) menu::Release(h);
    for (int& h : cursor_pictures) menu::Release(h);
    menu::Release(boss_title);
    for (int& h : enemy_titles) menu::Release(h);
    menu::Release(upgrade_button);
}

// Derives two tables from the save record: seen is true for a boss once any phase was met at any
// difficulty, all_seen needs every phase of one difficulty.
void Prac_sel::Build_seen() {
    const Save_rec& r = Rec();
    for (int k = 0; k < kinds; ++k) {
        const int n = Phases_of(k);
        bool any = false;
        for (int d = 0; d < Difficulty_count; ++d) {
            // With no phases this stays true while any stays false, so such a kind counts as
            // unseen and Update_boss refuses it before all_seen is asked.
            bool all = true;
            for (int i = 0; i < n; ++i) {
                const bool s = r.phase_seen[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)]
                                           [static_cast<std::size_t>(i)] != 0;
                any = any || s;
                all = all && s;
            }
            all_seen[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)] = all;
        }
        seen[static_cast<std::size_t>(k)] = any;
    }
}

void Prac_sel::Enter() {
    step = left_step = 0;
    target_kind = 0;
    diff_cursor = 1;
    back = start = false;
    flash = false;
    start_counter = 0;
    boss_cursor = 0;
    phase_cursor = 0;
    enemy_column = enemy_row = 0;
    pick1 = pick2 = pick3 = 0;
    // Position and movement are cleared directly, not with Start, so the names stand at kind 0 at
    // once instead of sliding back from the last visit.
    carousel.x = carousel.y = 0.0f;
    carousel.moving = 0;
    carousel_target = 0;
    text_scroll = 0;
    pick_counter[0] = 0;
    name_width = 0;
    phase_count = 0;
    // A visit loads the portraits anew: the last visit's are released first.
    Release_portraits();
    // Loaded before background loading is switched on, so the substitute picture is ready while
    // the portraits are still coming in.
    secret_picture = Gfx_Load_image(L"dat/img/char_stand/Secret.png", 0);
    Sys_Set_async_load(1);
    for (int k = 0; k < kinds; ++k) {
        const std::wstring path = L"dat/img/char_stand/" + From_utf16(Cast(k).key) + L".png";
        portraits[static_cast<std::size_t>(k)] = Gfx_Load_image(path.c_str(), 0);
    }
    // Must be switched back: the constructor loads its own pictures after Enter, and they would
    // otherwise load in the background too, with no test in Draw for that.
    Sys_Set_async_load(0);
}

// Maps the cursor to the difficulty that the save tables and the run use. Bosses of stages 7 and 8
// have 4 and 5 in place of 0-3: cursor 0 or 1 gives 4, cursor 2 or 3 gives 5 once secret_unlock is
// set and 4 before that.
int Prac_sel::Practice_difficulty() const {
    const int stage = Cast(boss_cursor).stage;
    if (stage != 7 && stage != 8) return diff_cursor;
    if (diff_cursor <= 1) return 4;
    return Rec().secret_unlock != 0 ? 5 : 4;
}

const char16_t* Prac_sel::Phase_name(int i) const {
    const int pd = Practice_difficulty();
    // Difficulties 4 and 5 take their names from row 0 of the record.
    const int d = pd < 4 ? pd : 0;
    return Cast(boss_cursor).spell_names[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)].data();
}

// Pixels the text can scroll, at 20 a line: 26 lines read give 400, 6 or fewer give 0. boss_lines
// counts the head lines along with the body.
int Prac_sel::Max_scroll() const { return std::max((boss_lines - 6) * 20, 0); }

// Reads the three groups into one running index: 0-6, 7-9 and 10-17. The drawing code uses these
// positions as plain numbers, so changing a count or the order shifts every later text.
void Prac_sel::Load_text() {
    for (Line& l : prac_text) l.fill(0);
    struct Group {
        const wchar_t* format;
        int count;
        const wchar_t* error;
    };
    static constexpr Group groups[3] = {
        {L"text_dat/practice/enemy_%02d.txt", 7, L"read_error:enemy_text\n"},
        {L"text_dat/practice/jiki_%02d.txt", 3, L"read_error:jiki_text\n"},
        {L"text_dat/practice/prac_etc_%02d.txt", 8, L"read_error:prac_etc_text\n"},
    };
    std::size_t line = 0;
    for (const Group& g : groups)
        for (int n = 0; n < g.count; ++n, ++line) {
            wchar_t path[64];
            std::swprintf(path, 64, g.format, n);
            // At most two lines; the later one read is the file's text.
            std::array<Line, 2> read{};
            read[1][0] = Unread;
            const std::array<Text_line_file::Line, 2> targets{menu::Line_of(read[0]), menu::Line_of(read[1])};
            // The first file that fails ends the loading, and the remaining entries stay empty.
            if (!menu::Read_lines(path, targets, 64, g.error)) return;
            prac_text[line] = read[1][0] == Unread ? read[0] : read[1];
        }
}

// Reads one file straight through the head lines and on into the body lines, so the order of
// targets decides which line lands where. With a bad kind or a failed read, all lines are empty
// and boss_lines is 0.
void Prac_sel::Load_boss_text(int kind) {
    boss_lines = 0;
    for (Line& l : boss_head) l.fill(0);
    for (auto& l : boss_body) l.fill(0);
    if (kind < 0 || kind >= kinds) return;
    std::vector<Text_line_file::Line> targets;
    targets.reserve(head_lines + body_lines);
    for (Line& l : boss_head) {
        l[0] = Unread;
        targets.push_back(menu::Line_of(l));
    }
    for (auto& l : boss_body) {
        l[0] = Unread;
        targets.push_back(menu::Line_of(l));
    }
    const std::wstring path = L"text_dat/practice/boss/boss_" + From_utf16(Cast(kind).key) + L".txt";
    menu::Read_lines(path.c_str(), targets, 128, L"read_boss_text_error\n");
    for (const Text_line_file::Line& t : targets) {
        if (t.text[0] == Unread) {
            // The mark must be cleared, or an unread buffer would later be drawn as text.
            t.text[0] = 0;
        } else {
            ++boss_lines;
        }
    }
}

void Prac_sel::Update() {
    if (flash) {
        ++start_counter;
    } else {
        // A handler that changes step returns to here, and the next step's handler first runs in
        // the following frame, so one press cannot pass two steps.
        switch (step) {
            case 0:
                Update_level();
                break;
            case 1:
                Update_kind();
                break;
            case 2:
                Update_boss();
                break;
            case 3:
                Update_phase();
                break;
            case 4:
                Update_enemy();
                break;
            case 5:
                Update_enemy_level();
                break;
            case 6:
                Update_pick1();
                break;
            case 7:
                Update_pick2();
                break;
            case 8:
                Update_pick3();
                break;
            default:
                break;
        }
    }
    // Runs in every step and during the flash, so the names finish their slide after the boss step
    // is left.
    carousel.Update();
    // The counter passes 60 once while flash stays set, so the choices are written a single time.
    if (flash && start_counter == 60) Commit();
}

void Prac_sel::Update_level() {
    if (Down()) {
        diff_cursor = (diff_cursor + 1) % 4;
        Se(0);
    }
    if (Up()) {
        // Adding 3 modulo 4 is one step up: 0 goes to 3. The other lists wrap in the same way.
        diff_cursor = (diff_cursor + 3) % 4;
        Se(0);
    }
    if (Decide()) {
        slide.Ask(1280.0f, 0.0f);
        left_step = 0;
        step = 1;
        Se(1);
        // Returning here makes decide win when cancel is pressed in the same frame.
        return;
    }
    if (Cancel()) {
        // The constructor reopens this screen when it finds the flag set, so leaving has to clear
        // it.
        Singleton<STG_set>::Get().practice = 0;
        slide.Ask(0.0f, 0.0f);
        back = true;
        Release_portraits();
        Se(2);
    }
}

void Prac_sel::Update_kind() {
    if (Down() || Up()) {
        target_kind = target_kind != 0 ? 0 : 1;
        Se(0);
    }
    if (Decide()) {
        // Passing this step turns the upgrades on again; a toggle made during the picks lasts
        // until the player comes back through here.
        Singleton<Player_Upgrade>::Get().upgrades_off = 0;
        slide.Ask(1920.0f, 0.0f);
        left_step = 1;
        if (target_kind == 1) {
            step = 2;
            text_scroll = 0;
            // Needed even without a move, since the cursor may stand on a boss chosen earlier in
            // the visit.
            Load_boss_text(boss_cursor);
        } else {
            step = 4;
        }
        Se(1);
        return;
    }
    if (Cancel()) {
        slide.Ask(640.0f, 0.0f);
        left_step = 1;
        step = 0;
        Se(2);
    }
}

void Prac_sel::Update_boss() {
    bool moved = false;
    if (Right()) {
        boss_cursor = (boss_cursor + 1) % kinds;
        // The target is not wrapped with the cursor. From kind 37 to kind 0 it goes on from 23680
        // to 24320, so the names take one short step instead of running back through all kinds;
        // Draw_boss closes the ring.
        carousel_target += 640;
        moved = true;
    }
    if (Left()) {
        boss_cursor = (boss_cursor + kinds - 1) % kinds;
        carousel_target -= 640;
        moved = true;
    }
    if (moved) {
        carousel.Start(static_cast<float>(carousel_target), 0.0f, 30);
        Load_boss_text(boss_cursor);
        text_scroll = 0;
        Se(0);
    }
    // Uses the raw press count, so the text moves 5 pixels in every frame the key is held, between
    // 0 and Max_scroll.
    if (menu::Press(0) > 0) text_scroll = std::max(std::min(text_scroll + 5, Max_scroll()), 0);
    if (menu::Press(3) > 0) text_scroll = std::max(text_scroll - 5, 0);
    if (Decide()) {
        // A boss never met is refused with the cancel sound and the step stays.
        if (!seen[static_cast<std::size_t>(boss_cursor)]) {
            Se(2);
        } else {
            left_step = 2;
            step = 3;
            phase_cursor = 0;
            phase_counter = 0;
            Se(1);
            // The phase window is as wide as its longest text: the row for the whole fight or a
            // phase name at this difficulty.
            name_width = std::max(name_width, Fnt_Text_width(font_16, prac_text[15].data()));
            const int n = Phases_of(boss_cursor);
            for (int i = 0; i < n; ++i) {
                const std::wstring name = From_utf16(Phase_name(i), 128);
                name_width = std::max(name_width, Fnt_Text_width(font_16, name.c_str()));
            }
            // Fixed here for Update_phase, Draw_phase and Commit, which all take row phase_count
            // as the whole fight.
            phase_count = n;
            return;
        }
    }
    if (Cancel()) {
        slide.Ask(1280.0f, 0.0f);
        left_step = 2;
        step = 1;
        Se(2);
    }
}

void Prac_sel::Update_phase() {
    const int n = phase_count;
    if (Down()) {
        // There are n + 1 rows: 0 to n - 1 are the phases and n is the whole fight. With n = 4,
        // one step down from row 4 returns to row 0.
        phase_cursor = (phase_cursor + 1) % (n + 1);
        Se(0);
    }
    if (Up()) {
        phase_cursor = (phase_cursor + n) % (n + 1);
        Se(0);
    }
    bool done = false;
    if (Decide()) {
        const int pd = Practice_difficulty();
        const auto k = static_cast<std::size_t>(boss_cursor);
        // The whole fight opens when each phase was seen at this very difficulty; a single phase
        // just needs its own flag there.
        const bool open =
            phase_cursor >= n
                ? all_seen[k][static_cast<std::size_t>(pd)]
                : Rec().phase_seen[k][static_cast<std::size_t>(pd)][static_cast<std::size_t>(phase_cursor)] !=
                      0;
        if (!open) {
            Se(2);
        } else {
            left_step = 3;
            step = 6;
            pick_counter[0] = 0;
            Se(1);
            done = true;
        }
    }
    // done stops a cancel in the same frame from undoing the decide. A flag is used instead of a
    // return so that the counter below still advances.
    if (!done && Cancel()) {
        left_step = 3;
        step = 2;
        Load_boss_text(boss_cursor);
        text_scroll = 0;
        // Update_boss can only widen name_width, so without this reset a boss with short names
        // would keep the last one's width.
        name_width = 0;
        Se(2);
    }
    // Counts the frames the window has been up; Draw_phase opens it over the first 10.
    ++phase_counter;
}

void Prac_sel::Update_enemy() {
    if (Down()) {
        enemy_row = (enemy_row + 1) % 15;
        Se(0);
    }
    if (Up()) {
        enemy_row = (enemy_row + 14) % 15;
        Se(0);
    }
    if (Right()) {
        // There are two columns, so left and right both switch to the other one.
        enemy_column = enemy_column != 0 ? 0 : 1;
        Se(0);
    }
    if (Left()) {
        enemy_column = enemy_column != 0 ? 0 : 1;
        Se(0);
    }
    if (Decide()) {
        left_step = 4;
        step = 5;
        // Restarts the opening of the level window. level_cursor is kept, so the window opens on
        // the level last chosen.
        level_counter = 0;
        Se(1);
        return;
    }
    if (Cancel()) {
        slide.Ask(1280.0f, 0.0f);
        left_step = 4;
        step = 1;
        Se(2);
    }
}

void Prac_sel::Update_enemy_level() {
    if (Down()) {
        level_cursor = (level_cursor + 1) % 9;
        Se(0);
    }
    if (Up()) {
        level_cursor = (level_cursor + 8) % 9;
        Se(0);
    }
    bool done = false;
    if (Decide()) {
        left_step = 5;
        step = 6;
        pick_counter[0] = 0;
        Se(1);
        done = true;
    }
    if (!done && Cancel()) {
        left_step = 5;
        step = 4;
        Se(2);
    }
    ++level_counter;
}

namespace {

// Called at the end of each pick step, so the one shared switch can be changed during all three.
void Upgrades_toggle() {
    if (!Toggle()) return;
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.upgrades_off = up.upgrades_off != 0 ? 0 : 1;
    Se(1);
}

}  // namespace

// Tells whether a group row is already used by an earlier pick. pick1 is a table entry while pick2
// and pick3 are rows 0-2 of its group: pick1 = 7 has base 6 and so takes row 1, and with pick2 = 2
// the third pick has row 0 left. With free pairing nothing counts as taken.
bool Prac_sel::Same_as_taken(int which, int pick) const {
    if (Free_pairing()) return false;
    const int own = pick1 - Group_base(pick1);
    if (pick == own) return true;
    return which == 3 && pick == pick2;
}

void Prac_sel::Update_pick1() {
    if (Down()) {
        pick1 = (pick1 + 1) % 13;
        Se(0);
    }
    if (Up()) {
        pick1 = (pick1 + 12) % 13;
        Se(0);
    }
    bool done = false;
    // A locked entry is passed over in silence: no step and no sound.
    if (Decide() && char_table[static_cast<std::size_t>(pick1)] != -1) {
        left_step = 6;
        step = 7;
        pick_counter[1] = 0;
        Se(1);
        done = true;
    }
    if (!done && Cancel()) {
        left_step = 6;
        if (target_kind == 1) {
            step = 3;
            // Going back to the phase list also reloads the boss text, which Draw_boss shows
            // behind that window.
            Load_boss_text(boss_cursor);
            text_scroll = 0;
        } else {
            step = 4;
        }
        Se(2);
    }
    // This and the counter run even in the frame that changes step.
    Upgrades_toggle();
    ++pick_counter[0];
}

void Prac_sel::Update_pick2() {
    // With free pairing the cursor runs over the whole table of 13; otherwise over the three rows
    // of pick1's group.
    const int n = Free_pairing() ? 13 : 3;
    if (Down()) {
        pick2 = (pick2 + 1) % n;
        Se(0);
    }
    if (Up()) {
        pick2 = (pick2 + n - 1) % n;
        Se(0);
    }
    bool done = false;
    if (Decide() && !Same_as_taken(2, pick2)) {
        left_step = 7;
        step = 8;
        pick_counter[2] = 0;
        Se(1);
        done = true;
    }
    if (!done && Cancel()) {
        left_step = 7;
        step = 6;
        Se(2);
    }
    Upgrades_toggle();
    ++pick_counter[1];
}

void Prac_sel::Update_pick3() {
    const int n = Free_pairing() ? 13 : 3;
    if (Down()) {
        pick3 = (pick3 + 1) % n;
        Se(0);
    }
    if (Up()) {
        pick3 = (pick3 + n - 1) % n;
        Se(0);
    }
    bool done = false;
    if (Decide() && !Same_as_taken(3, pick3)) {
        // Ends input: from the next frame Update counts start_counter and calls no handler.
        flash = true;
        start_counter = 0;
        Se(1);
        done = true;
    }
    if (!done && Cancel()) {
        left_step = 8;
        step = 7;
        Se(2);
    }
    Upgrades_toggle();
    ++pick_counter[2];
}

// Turns the cursors into run settings. Boss and table practice share the same record, so each
// branch also sets the other's fields to neutral values; without that, settings from an earlier
// run would remain.
void Prac_sel::Commit() {
    const int pd = target_kind == 1 ? Practice_difficulty() : diff_cursor;
    start = true;
    STG_set& set = Singleton<STG_set>::Get();
    // Must come before Set_up, which is given the ships that the picks were stored as.
    set.Store_picks(pick1, pick2, pick3, Free_pairing());
    Singleton<Player_Upgrade>::Get().Set_up(set.ship1, set.ship2, set.ship3);
    if (target_kind == 1) {
        const Boss_rec& b = Cast(boss_cursor);
        set.start_stage = b.stage;
        set.stage_part = b.stage_part;
        set.practice_boss = boss_cursor;
        if (phase_cursor >= phase_count) {
            // The whole fight starts at phase 0, and all_phases tells it from a practice of phase
            // 0 alone.
            set.practice_phase = 0;
            set.all_phases = 1;
        } else {
            set.practice_phase = phase_cursor;
            set.all_phases = 0;
        }
        set.practice_faction = -1;
    } else {
        set.start_stage = 1;
        set.stage_part = 0;
        set.practice_faction = enemy_column;
        // Tables and levels are stored from 1, the cursors count from 0: row 0 becomes table 1.
        set.practice_table = enemy_row + 1;
        set.practice_level = level_cursor + 1;
        set.practice_boss = -1;
        // A boss practice before may have left its phase settings; an enemy table has none.
        set.practice_phase = -1;
        set.all_phases = 0;
    }
    set.tutorial = 0;
    set.difficulty = pd;
    // Both values are stored because they can differ: cursor 3 on a stage 7 boss may give
    // difficulty 5, and the constructor needs the 3 to restore the cursor.
    set.menu_difficulty = diff_cursor;
    set.seed = STG_set::Date_time_seed();
    Singleton<Sound_control>::Get().Stop_bgm();
}

void Prac_sel::Draw_bar(float x1, float y1, float x2, float y2, float page) {
    static constexpr int colours[4][3] = {{96, 239, 92}, {100, 236, 241}, {255, 0, 71}, {255, 123, 255}};
    const int* c = colours[std::clamp(diff_cursor, 0, 3)];
    // With a page of 0 or more the corners are relative to that page and slide with the strip. A
    // negative page means plain screen coordinates, as the windows that open over the page use.
    const float dx = page >= 0.0f ? page - Strip_x() : 0.0f;
    const float dy = page >= 0.0f ? -Strip_y() : 0.0f;
    Gfx_Set_bright(c[0], c[1], c[2]);
    Gfx_Draw_stretched(x1 + dx, y1 + dy, x2 + dx, y2 + dy, line_picture, 1);
    Gfx_Set_bright(255, 255, 255);
}

// Draws the current page together with its neighbour, since both are in view while the strip
// slides, and then the windows on top in the order they were opened.
void Prac_sel::Draw() {
    const bool boss = target_kind == 1;
    switch (step) {
        case 0:
            Draw_level();
            Draw_kind();
            break;
        case 1:
            Draw_level();
            Draw_kind();
            // The boss and table pages share strip x 1920, so left_step tells which of them is
            // sliding out.
            if (left_step == 2) Draw_boss();
            if (left_step == 4) Draw_enemy();
            break;
        case 2:
            Draw_kind();
            Draw_boss();
            Draw_hint(12);
            break;
        case 3:
            Draw_boss();
            Draw_phase();
            Draw_hint(13);
            break;
        case 4:
            Draw_kind();
            Draw_enemy();
            break;
        case 5:
            Draw_enemy();
            Draw_enemy_level();
            break;
        case 6:
        case 7:
        case 8:
            if (boss) {
                Draw_boss();
                Draw_phase();
                // Draws the empty bar without a text.
                Draw_hint(-1);
            } else {
                Draw_enemy();
                Draw_enemy_level();
            }
            Draw_pick1();
            if (step >= 7) Draw_pick2();
            if (step >= 8) Draw_pick3();
            break;
        default:
            break;
    }
    if (flash) {
        const int c = start_counter;
        // White rises by 51 a frame to 255 at count 5, then falls by 25.5 to 0 at count 15.
        const int white = c < 5 ? c * 51 : 255 - static_cast<int>((c - 5) * 25.5);
        if (white > 0) {
            Blend(white);
            Gfx_Draw_box(0, 0, 640, 480, White(), 1);
        }
        if (c > 40) {
            // Black sets in after 40 and reaches 255 at count 60, the frame in which Commit runs.
            Blend(static_cast<int>((c - 40) * 12.75));
            Gfx_Draw_box(0, 0, 640, 480, Black(), 1);
        }
        No_blend();
    }
}

void Prac_sel::Draw_hint(int line) {
    const float x = 1920.0f - Strip_x(), y = -Strip_y();
    Box(x + 20, y + 435, x + 530, y + 460, Black(), 1);
    if (line >= 0) Text(x + 25, y + 440, White(), -1, prac_text[static_cast<std::size_t>(line)].data());
}

void Prac_sel::Draw_level() {
    const float x = 640.0f - Strip_x(), y = -Strip_y();
    const Save_rec& r = Rec();
    // Adds a second column for the difficulties of stages 7 and 8; the frame and the first column
    // then take other widths and places.
    const bool two = r.secret_seen != 0;
    Centred(x + 320, y + 45, diff_text[0]);
    Blend(150);
    if (two)
        Box(x + 70, y + 20, x + 570, y + 460, Black(), 1);
    else
        Box(x + 120, y + 20, x + 520, y + 460, Black(), 1);
    struct Band {
        float top, bottom;
        int bright[3], dim[3];
    };
    static constexpr Band bands[4] = {
        {70, 167, {96, 239, 92}, {32, 79, 30}},
        {167, 264, {100, 236, 241}, {33, 78, 80}},
        {264, 361, {255, 0, 71}, {88, 0, 23}},
        {361, 458, {255, 123, 255}, {85, 41, 85}},
    };
    const float left = two ? 70.0f : 120.0f, right = two ? 320.0f : 520.0f;
    Blend(200);
    for (int i = 0; i < 4; ++i) {
        const Band& b = bands[i];
        const int* c = i == diff_cursor ? b.bright : b.dim;
        Gfx_Set_bright(c[0], c[1], c[2]);
        Gfx_Draw_stretched(x + left, y + b.top, x + right, y + b.bottom, line_picture, 1);
    }
    Gfx_Set_bright(255, 255, 255);
    const bool ab = r.secret_unlock != 0;
    // The right column lights up the entry Practice_difficulty would choose: the upper one for
    // cursor 0 or 1, the lower one for 2 or 3.
    const bool extra_bright = diff_cursor <= 1;
    if (two) {
        Blend(250);
        const auto band = [&](float top, float bottom, const int* c) {
            Gfx_Set_bright(c[0], c[1], c[2]);
            Gfx_Draw_stretched(x + 320, y + top, x + 570, y + bottom, line_picture, 1);
        };
        static constexpr int ex_bright[3] = {218, 186, 81}, ex_dim[3] = {72, 62, 27};
        static constexpr int ab_bright[3] = {255, 255, 255}, ab_dim[3] = {85, 85, 85};
        if (ab) {
            band(70, 265, extra_bright ? ex_bright : ex_dim);
            band(265, 460, extra_bright ? ab_dim : ab_bright);
        } else {
            band(70, 460, ex_bright);
        }
        Gfx_Set_bright(255, 255, 255);
        No_blend();
        Box(x + 319, y + 70, x + 321, y + 460, White(), 1);
    }
    No_blend();
    if (two)
        Box(x + 70, y + 20, x + 570, y + 460, White(), 0);
    else
        Box(x + 120, y + 20, x + 520, y + 460, White(), 0);
    const float px = two ? 200.0f : 320.0f;
    for (int i = 0; i < 4; ++i) {
        Shade(i == diff_cursor);
        Centred(x + px, y + 100 + 100 * i, diff_pictures[static_cast<std::size_t>(i)]);
        // diff_text holds the heading at 0, the four difficulties at 1-4 and the second column's
        // two at 5 and 6, hence the shift by one against diff_pictures.
        Centred(x + px, y + 130 + 100 * i, diff_text[static_cast<std::size_t>(i + 1)]);
    }
    if (two) {
        if (ab) {
            for (int j = 0; j < 2; ++j) {
                Shade(j == 0 ? extra_bright : !extra_bright);
                Centred(x + 430, y + 147 + 195 * j, diff_pictures[static_cast<std::size_t>(4 + j)]);
                Centred(x + 430, y + 187 + 195 * j, diff_text[static_cast<std::size_t>(5 + j)]);
            }
        } else {
            Shade(true);
            Centred(x + 430, y + 245, diff_pictures[4]);
            Centred(x + 430, y + 285, diff_text[5]);
        }
    }
    Gfx_Set_bright(255, 255, 255);
}

void Prac_sel::Draw_kind() {
    const float page = 1280.0f;
    const float x = page - Strip_x(), y = -Strip_y();
    Blend(150);
    Box(x + 90, y + 70, x + 550, y + 130, Black(), 1);
    Draw_bar(90, 70, 550, 130, page);
    Blend(150);
    Box(x + 200, y + 210, x + 440, y + 340, Black(), 1);
    Draw_bar(200, 210, 440, 340, page);
    No_blend();
    Box(x + 90, y + 70, x + 550, y + 130, White(), 0);
    Box(x + 200, y + 210, x + 440, y + 340, White(), 0);
    Centred(x + 320, y + 100, kind_pictures[0]);
    // The kind that is not chosen is drawn as a black silhouette.
    Shade(target_kind == 0);
    Centred(x + 320, y + 250, kind_pictures[1]);
    Shade(target_kind == 1);
    Centred(x + 320, y + 300, kind_pictures[2]);
    Gfx_Set_bright(255, 255, 255);
    Centred(x + 220, y + 250 + 50 * target_kind, cursor_pictures[0]);
    Centred(x + 420, y + 250 + 50 * target_kind, cursor_pictures[1]);
}

void Prac_sel::Draw_boss() {
    const float x = 1920.0f - Strip_x(), y = -Strip_y();
    const int white = White();
    const auto k = static_cast<std::size_t>(boss_cursor);
    const Boss_rec& b = Cast(boss_cursor);
    const int* colour = b.colour.data();
    const auto tinted = [&](float x1, float y1, float x2, float y2) {
        Gfx_Set_bright(colour[0], colour[1], colour[2]);
        Gfx_Draw_stretched(x + x1, y + y1, x + x2, y + y2, line_picture, 1);
        Gfx_Set_bright(255, 255, 255);
    };
    // Clipping is global like brightness, so each narrowed area in this method is followed by a
    // reset to the full 640 by 480.
    Gfx_Set_clip(10, 10, 630, 470);
    // While the page slides out towards step 1 the portrait is left out and the rest is still
    // drawn.
    if (step != 1) {
        Gfx_Set_bright(50, 50, 50);
        const int p = portraits[k];
        // The portrait needs a boss already met, a handle that was not released and a finished
        // background load; in all other cases the substitute picture stands in.
        if (seen[k] && p != -1 && Sys_Is_loading(p) == 0)
            Centred(x + 150 + offset_x[k], y + 300 + offset_y[k], p);
        else
            Centred(x + 150, y + 300, secret_picture, 0.75);
        Gfx_Set_bright(255, 255, 255);
    }
    Gfx_Set_clip(0, 0, 640, 480);
    Blend(150);
    Box(x + 10, y + 10, x + 630, y + 470, Black(), 1);
    tinted(10, 10, 630, 470);
    No_blend();
    Box(x + 10, y + 10, x + 630, y + 470, white, 0);
    Blend(200);
    Box(x + 10, y + 40, x + 630, y + 110, Black(), 1);
    No_blend();
    Box(x + 10, y + 40, x + 630, y + 110, white, 0);
    Blend(250);
    Box(x + 10, y + 63, x + 630, y + 88, Black(), 1);
    tinted(10, 63, 630, 88);
    No_blend();
    Box(x + 10, y + 63, x + 630, y + 88, white, 0);
    Blend(100);
    Box(x + 250, y + 110, x + 630, y + 470, Black(), 1);
    Blend(150);
    tinted(250, 110, 630, 470);
    No_blend();
    Box(x + 250, y + 110, x + 630, y + 470, white, 0);
    Centred(x + 140, y + 26, boss_title, 0.75);

    Gfx_Set_clip(10, 10, 630, 470);
    // The remainder keeps the sign of carousel.x. One step left from the start gives s = -640,
    // which puts kind 37 at 23680 + 640 + 15 = 24335; the copy shifted by -Ring lands at 15, in
    // view.
    const int s = static_cast<int>(carousel.x) % Ring;
    for (int n = 0; n < kinds; ++n) {
        const float X = static_cast<float>((640 * n) % Ring - s + 15);
        const std::wstring name =
            seen[static_cast<std::size_t>(n)] ? From_utf16(Cast(n).display_name) : std::wstring(L"?????");
        // Three copies, one ring apart, close the carousel at both ends; the clip area hides those
        // out of view.
        for (float shift : {0.0f, -static_cast<float>(Ring), static_cast<float>(Ring)})
            Text(x + X + shift, y + 66, white, font_20, name.c_str());
    }
    Gfx_Set_clip(0, 0, 640, 480);

    if (seen[k]) {
        Text(x + 15, y + 45, white, -1, boss_head[0].data());
        Text(x + 15, y + 90, white, -1, From_utf16(b.full_name).c_str());
        Text(x + 15, y + 115, white, -1, prac_text[10].data());
        Text(x + 15, y + 135, white, -1, boss_head[2].data());
        Text(x + 15, y + 155, white, -1, prac_text[11].data());
        Text(x + 15, y + 175, white, -1, boss_head[3].data());
        Text(x + 15, y + 195, white, -1, boss_head[4].data());
    } else {
        Text(x + 15, y + 45, white, -1, L"????");
        Text(x + 15, y + 90, white, -1, L"?????");
        Text(x + 15, y + 115, white, -1, prac_text[10].data());
        Text(x + 15, y + 135, white, -1, L"???");
        Text(x + 15, y + 155, white, -1, prac_text[11].data());
        Text(x + 15, y + 175, white, -1, L"???");
    }
    if ((step == 2 || step == 3) && seen[k]) {
        Gfx_Set_clip(10, 110, 630, 470);
        for (int j = 0; j < body_lines; ++j) {
            const float ly = y + 110 + 20 * j - text_scroll;
            if (ly < 90 || ly > 480) continue;
            Text(x + 255, ly, white, font_13, boss_body[static_cast<std::size_t>(j)].data());
        }
        Gfx_Set_clip(0, 0, 640, 480);
    }
}

// Works in screen coordinates, not on the strip, as a window over the boss page. W sets the border
// between names and statistics, and each of the n + 1 rows takes 20 pixels from y 45.
void Prac_sel::Draw_phase() {
    const int W = name_width, n = phase_count, c = phase_counter;
    const int white = White();
    const Save_rec& r = Rec();
    const auto k = static_cast<std::size_t>(boss_cursor);
    const auto pd = static_cast<std::size_t>(Practice_difficulty());
    Blend(180);
    Gfx_Draw_box(0, 0, 640, 480, Black(), 1);
    // The clip area opens the window while its contents are already drawn in place. With W = 200
    // and n = 5, count 5 shows it up to x 275 and y 115, and from count 10 it is complete at 540
    // and 166.
    if (c < 10)
        Gfx_Set_clip(10, 5, static_cast<int>((W + 330) / 10.0 * c + 10),
                     static_cast<int>(20.0 * n / 10.0 * c + 65));
    else
        Gfx_Set_clip(10, 5, W + 340, 20 * n + 66);
    Blend(200);
    Gfx_Draw_box(10, 5, W + 50, 20 * n + 66, Black(), 1);
    Draw_bar(10.0f, 5.0f, static_cast<float>(W + 50), static_cast<float>(20 * n + 66));
    Gfx_Draw_box(W + 50, 40, W + 340, 20 * n + 66, Black(), 1);
    No_blend();
    Gfx_Draw_box(10, 5, W + 50, 20 * n + 66, white, 0);
    Gfx_Draw_box(W + 50, 40, W + 340, 20 * n + 66, white, 0);
    const int grey_line = Gfx_Make_color(150, 150, 150);
    for (int row = 0; row <= n; ++row)
        Gfx_Draw_line(10 + W / 10, 62 + 20 * row, W + 50 - W / 10, 62 + 20 * row, grey_line, 1);
    Gfx_Draw_box(W + 50, 5, W + 340, 40, Black(), 1);
    Gfx_Draw_box(W + 50, 5, W + 340, 40, white, 0);
    Gfx_Draw_box(10, 5, W + 50, 40, white, 0);
    Text(17, 15, white, -1, prac_text[14].data());
    Text(static_cast<float>(W + 65), 15, white, -1, prac_text[16].data());
    // The tables come in pairs: the odd one is printed left of the slash, the even one right of
    // it.
    const auto stat = [&](int table, int i) {
        return r.phase_stats[static_cast<std::size_t>(table)][k][pd][static_cast<std::size_t>(i)];
    };
    for (int i = 0; i <= n; ++i) {
        const bool on = i == phase_cursor;
        const int y = 45 + 20 * i;
        const int bright = Gfx_Make_color(on ? 255 : 100, on ? 255 : 100, on ? 255 : 100);
        const int red = Gfx_Make_color(on ? 255 : 100, 0, 0);
        if (i < n) {
            if (r.phase_seen[k][pd][static_cast<std::size_t>(i)] != 0) {
                Text(35, static_cast<float>(y), bright, font_16, From_utf16(Phase_name(i), 128).c_str());
                Fnt_Draw_format(W + 65, y, bright, L"%4d/%4d:%4d/%4d:%4d/%4d", stat(1, i), stat(0, i),
                                stat(3, i), stat(2, i), stat(5, i), stat(4, i));
            } else {
                Text(35, static_cast<float>(y), red, font_16, L"?????");
                Fnt_Draw_format(W + 65, y, red, L"----/----:----/----:----/----");
            }
        } else {
            // The row is red until every phase was seen at this difficulty, the same condition
            // Update_phase uses to refuse it.
            Text(35, static_cast<float>(y), all_seen[k][pd] ? bright : red, font_16, prac_text[15].data());
            const auto run = [&](int table) { return r.boss_stats[static_cast<std::size_t>(table)][k][pd]; };
            Fnt_Draw_format(W + 65, y, bright, L"%4d/%4d:%4d/%4d:----/----", run(1), run(0), run(3), run(2));
        }
    }
    Text(15, static_cast<float>(45 + 20 * phase_cursor), white, -1, L"→");
    Gfx_Set_clip(0, 0, 640, 480);
}

void Prac_sel::Draw_enemy() {
    const float page = 1920.0f;
    const float x = page - Strip_x(), y = -Strip_y();
    const int white = White();
    Blend(150);
    Box(x + 120, y + 20, x + 520, y + 430, Black(), 1);
    Draw_bar(120, 20, 520, 430, page);
    No_blend();
    Box(x + 120, y + 20, x + 520, y + 430, white, 0);
    Box(x + 120, y + 20, x + 520, y + 80, white, 0);
    Centred(x + 320, y + 50, enemy_titles[0]);
    Centred(x + 220, y + 100, enemy_titles[1]);
    Centred(x + 420, y + 100, enemy_titles[2]);
    // Each cell fills the line pattern with the column's name and the row number. The pattern has
    // to take a text and then a number, or Format_line shows it as it stands.
    for (int row = 1; row <= 15; ++row)
        for (int col = 0; col < 2; ++col)
            menu::Draw_line(static_cast<int>(x + 150 + 200 * col), static_cast<int>(y + 100 + 20 * row),
                            white, -1, prac_text[2].data(),
                            {prac_text[static_cast<std::size_t>(col)].data(), row});
    Text(x + 130 + 200 * enemy_column, y + 120 + 20 * enemy_row, white, -1, L"→");
}

void Prac_sel::Draw_enemy_level() {
    const int c = level_counter;
    const int white = White();
    Blend(230);
    // The clip square grows by 25 pixels a frame, from nothing at count 0 to 325 at count 9 and
    // its full 350 from count 10.
    if (c < 10)
        Gfx_Set_clip(100, 100, 100 + 25 * c, 100 + 25 * c);
    else
        Gfx_Set_clip(100, 100, 350, 350);
    Gfx_Draw_box(100, 100, 350, 350, Black(), 1);
    Gfx_Draw_box(100, 100, 350, 350, white, 0);
    Draw_bar(100, 100, 350, 350);
    Text(110, 110, white, -1, prac_text[6].data());
    Text(110, 130, white, -1, L"--------------------------");
    for (int n = 1; n <= 9; ++n) Fnt_Draw_format(125, 150 + 20 * (n - 1), white, L"LV:%02d", n);
    Text(105, static_cast<float>(150 + 20 * level_cursor), white, -1, L"→");
    No_blend();
    Gfx_Set_clip(0, 0, 640, 480);
}

void Prac_sel::Draw_pick1() { Draw_character_window(1); }
void Prac_sel::Draw_pick2() { Draw_character_window(2); }
void Prac_sel::Draw_pick3() { Draw_character_window(3); }

// Draws the window of one pick. The table holds the five layouts, so the picks share this code,
// and rows tells a full list of 13 from a group of three. pick_counter drives the opening over 10
// frames.
void Prac_sel::Draw_character_window(int which) {
    struct Window {
        float x1, y1, x2, y2;
        float open_base, open_step;  // the box's bottom while it opens
        float clip_base, clip_step;  // the clip's bottom while it opens
        float title_x, title_y, rows_x, rows_y, row_step;
        int rows;
    };
    static constexpr Window windows[5] = {
        {45, 50, 270, 410, 50, 36, 50, 36, 50, 60, 70, 100, 22, 13},        // pick 1
        {145, 50, 370, 410, 50, 36, 50, 36, 150, 60, 170, 100, 22, 13},     // pick 2, free pairing
        {245, 90, 470, 240, 140, 9, 90, 11, 250, 100, 270, 140, 30, 3},     // pick 2, groups
        {245, 50, 470, 410, 50, 36, 50, 36, 250, 60, 270, 100, 22, 13},     // pick 3, free pairing
        {345, 140, 570, 290, 140, 15, 140, 11, 350, 150, 370, 190, 30, 3},  // pick 3, groups
    };
    const bool free = Free_pairing();
    const Window& w = windows[which == 1 ? 0 : (which == 2 ? (free ? 1 : 2) : (free ? 3 : 4))];
    const int counter = pick_counter[static_cast<std::size_t>(which - 1)];
    const int pick = which == 1 ? pick1 : (which == 2 ? pick2 : pick3);
    const int white = White();
    const int grey = Gfx_Make_color(155, 155, 155);
    const int red = Gfx_Make_color(255, 0, 0);
    const Save_rec& r = Rec();

    Blend(80);
    // Each open pick adds this veil over the whole screen, so earlier windows grow darker as later
    // ones open.
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(30, 30, 100), 1);
    float x2 = w.x2, y2 = w.y2;
    if (counter < 10) {
        // 22.5 * 10 is the full width of 225 in every layout: pick 1 runs from 45 to 270 and
        // stands at 135 at count 4.
        x2 = w.x1 + 22.5f * counter;
        y2 = w.open_base + w.open_step * counter;
        Gfx_Set_clip(static_cast<int>(w.x1), static_cast<int>(w.y1), static_cast<int>(x2),
                     static_cast<int>(w.clip_base + w.clip_step * counter));
    }
    Blend(180);
    Box(w.x1, w.y1, x2, y2, Black(), 1);
    Draw_bar(w.x1, w.y1, x2, y2);
    No_blend();
    Box(w.x1, w.y1, x2, y2, white, 0);
    Text(w.title_x, w.title_y, white, -1, prac_text[static_cast<std::size_t>(6 + which)].data());
    Text(w.title_x, w.title_y + 20, white, -1, L"------------------------");
    const auto name_of = [&](int entry) -> std::wstring {
        const int kind = char_table[static_cast<std::size_t>(entry)];
        // A locked entry has no cast record, so it must be caught before Cast is indexed with -1.
        if (kind < 0) return L"？？？？？";
        const Boss_rec& b = Cast(kind);
        return r.option_toggle_6 != 0 ? From_utf16(b.full_name) : From_utf16(b.display_name);
    };
    for (int i = 0; i < w.rows; ++i) {
        const float ry = w.rows_y + w.row_step * i;
        const bool on = i == pick;
        if (w.rows == 13) {
            const bool locked = char_table[static_cast<std::size_t>(i)] < 0;
            Text(w.rows_x, ry, locked ? (on ? red : grey) : (on ? white : grey), -1, name_of(i).c_str());
        } else {
            // Rows of a group are offsets from its base: pick1 = 7 lists the entries 6, 7 and 8.
            const int base = Group_base(pick1);
            int colour = on ? white : grey;
            // The same test by which Update_pick2 and Update_pick3 refuse a row, so what is red
            // cannot be chosen.
            if (Same_as_taken(which, i)) colour = red;
            Text(w.rows_x, ry, colour, -1, name_of(base + i).c_str());
        }
    }
    Text(w.title_x, w.rows_y + w.row_step * pick, white, -1, L"→");
    Gfx_Set_clip(0, 0, 640, 480);

    Box(5, 459, 260, 479, Black(), 1);
    Box(5, 459, 260, 479, white, 0);
    Text(7, 461, white, font_13, prac_text[17].data());
    // The button turns black while the upgrades are off.
    Shade(Singleton<Player_Upgrade>::Get().upgrades_off == 0);
    Centred(45, 450, upgrade_button);
    Gfx_Set_bright(255, 255, 255);
}
