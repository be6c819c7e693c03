/*
 * Runs the start-game menu as a state machine: step chooses which update method reads the buttons
 * in a frame and which pages are drawn. Choices on the mode and level pages go straight into the
 * STG_set and Player_Upgrade singletons, while the three picks stay in members until Hand_over
 * stores them. The constructor loads the fixed pictures and texts, and Load_jiki, run on entry,
 * resets the step and the fade and loads the portraits. The last decide starts a fade during which
 * no input is read. At its frame 60 Hand_over folds the picks, fills the run settings and sets
 * start.
 */
#include "menus/Char_sel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/m_Font_name.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"

namespace {

constexpr const wchar_t* Step_error = L"Char_sel:選択段階が異常です";

// px and py are the carousel place the camera travels to. ox and oy shift the portrait alone, so a
// picture can be centred by eye without changing the camera's target.
struct Place {
    float px, py, ox, oy;
};
// Indexed by character number, three to a group. Groups start 400 apart and each member lies 50
// right of and 50 below the one before, so character 4 (group 1, slot 1) is at 450, 50. Entries
// left out would silently become zeros, so a change of ship_count needs matching rows here.
constexpr std::array<Place, Char_sel::ship_count> Places = {{
    {0, 0, -25, 25},
    {50, 50, -15, 0},
    {100, 100, 0, -50},
    {400, 0, 50, 0},
    {450, 50, -50, 25},
    {500, 100, 0, 80},
    {800, 0, -40, 30},
    {850, 50, 0, 20},
    {900, 100, 0, 20},
    {1200, 0, 0, 0},
    {1250, 50, -20, 20},
    {1300, 100, -20, 20},
    {1600, 0, -20, 30},
    {1650, 50, 50, 30},
    {1700, 100, -10, 40},
}};

// The lock tests below read the save record anew at each call. The constructor turns
// Extra_characters into char_count once, and the rest of the code goes by that count.
const Save_rec& Rec() { return Singleton<SAVE_dat>::Get().save_rec; }
bool Free_pairing() { return Rec().free_pick_unlock != 0; }
bool Second_extra_level() { return Rec().secret_unlock != 0; }
bool Extra_characters() { return Rec().second_unlock != 0; }

// Slots as used here: 0 for a cursor move, 1 for an accepted choice, 2 for a refusal or a step
// back.
void Se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }
bool Decide() { return menu::Pressed(menu::Press(4)); }
bool Cancel() { return menu::Pressed(menu::Press(5)) || menu::Pressed(menu::Press(6)); }
bool Toggle() { return menu::Pressed(menu::Press(7)); }

// Integer division gives the first character of the group of three: 7 / 3 is 2, so the base is 6.
// Subtracting the base from a character number gives its slot in the group, here 1, which is what
// pick2 and pick3 hold when pairing is not free.
int Base_of(int c) { return 3 * (c / 3); }

void Blend(int a) { Gfx_Set_blend(GFX_BLEND_ALPHA, a); }
void No_blend() { Gfx_Set_blend(GFX_BLEND_NONE, 0); }
void Centred(float x, float y, int picture, double scale = 1.0) {
    Gfx_Draw_rotated_f(x, y, scale, 0.0, picture, 1, 0);
}
void Box(float x1, float y1, float x2, float y2, int colour, int fill) {
    Gfx_Draw_box(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2),
                 colour, fill);
}
int White() { return Gfx_Make_color(255, 255, 255); }
int Black() { return Gfx_Make_color(0, 0, 0); }

// The name a group list shows for a cast kind: the full name with the full-name toggle set.
std::wstring Cast_name(int kind) {
    const Boss_rec& b = Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(kind)];
    return Rec().option_toggle_6 != 0 ? From_utf16(b.full_name) : From_utf16(b.display_name);
}

}  // namespace

Char_sel::Char_sel(const float* strip_x, const float* strip_y) : Sub_screen(strip_x, strip_y) {
    Singleton<STG_set>::Get().tutorial = 0;
    step = 0;
    level = 0;
    pick1 = 0;
    pick2 = 1;
    pick3 = 2;
    mode = 0;
    pick2_counter = pick3_counter = 0;
    // Characters from char_count up stay on the carousel but are shown as locked, so loops over
    // the carousel run to ship_count and choices are tested against char_count.
    char_count = Extra_characters() ? 15 : 12;
    for (int i = 0; i < ship_count; ++i) {
        Jiki& j = jiki[static_cast<std::size_t>(i)];
        const Place& p = Places[static_cast<std::size_t>(i)];
        j.px = p.px;
        j.py = p.py;
        j.ox = p.ox;
        j.oy = p.oy;
        // Locked places share one common picture, so the offsets meant for the characters' own
        // portraits are dropped.
        if (i >= 12 && !Extra_characters()) j.ox = j.oy = 0.0f;
    }
    // The header's empty braces leave these arrays at 0, while the drawing code takes -1 to mean
    // no picture, so they are set before anything is loaded into them.
    op_pictures.fill(-1);
    text_pictures.fill(-1);
    mode_pictures.fill(-1);
    cursor_pictures.fill(-1);
    diff_pictures.fill(-1);
    diff_text.fill(-1);
    menu::Load_series(op_pictures, L"dat/img/op/char_sel_%02d.png");
    line_picture = Gfx_Load_image(L"dat/img/op/b_line_00.png", 0);
    menu::Load_series(text_pictures, L"text_img/sel_char/char_sel_%02d.png");
    menu::Load_series(mode_pictures, L"text_img/sel_mode/mode_%02d.png");
    menu::Load_series(cursor_pictures, L"dat/img/op/sel_mode_cursol_%02d.png");
    menu::Load_series(diff_pictures, L"dat/img/etc/img_diff_%02d.png");
    menu::Load_series(diff_text, L"text_img/sel_diff/diff_text_%02d.png");
    upgrade_button = Gfx_Load_image(L"dat/img/op/upgrade_button.png", 0);
    Load_text();
    const wchar_t* face = Singleton<m_Font_name>::Get().common.data();
    font_12 = Fnt_Create(face, 12, 1, 3);
    font_16 = Fnt_Create(face, 16, 1, 3);
    fade = 0;
    fading = false;
}

Char_sel::~Char_sel() {
    Singleton<Sound_control>::Get().Stop_bgm();
    Release_pictures();
    Release_jiki();
    menu::Release(font_12);
    menu::Release(font_16);
    camera = Smooth_move{};
    slide = Slide_request{};
}

void Char_sel::Release_pictures() {
    for (int& h : op_pictures) menu::Release(h);
    menu::Release(line_picture);
    for (int& h : text_pictures) menu::Release(h);
    for (int& h : mode_pictures) menu::Release(h);
    for (int& h : cursor_pictures) menu::Release(h);
    for (int& h : diff_pictures) menu::Release(h);
    for (int& h : diff_text) menu::Release(h);
    menu::Release(upgrade_button);
}

void Char_sel::Release_jiki() {
    for (Jiki& j : jiki) {
        menu::Release(j.portrait);
        menu::Release(j.name);
        menu::Release(j.sub_name);
    }
}

// Reads the mode descriptions, then the help lines, then the stat labels. A failed read ends the
// method, and the texts after it stay empty, as the header initialised them.
void Char_sel::Load_text() {
    for (int m = 0; m < 4; ++m) {
        auto& lines = mode_text[static_cast<std::size_t>(m)];
        // Blanked before reading, so a line the file does not supply is drawn as empty text.
        for (Line& l : lines) l.fill(0);
        wchar_t path[64];
        std::swprintf(path, 64, L"text_dat/top_start/sel_mode_%02d.txt", m);
        const std::array<Text_line_file::Line, 2> targets{menu::Line_of(lines[0]), menu::Line_of(lines[1])};
        if (!menu::Read_lines(path, targets, 64, L"read_error:top_start_text\n")) return;
    }
    for (Line& l : help_text) l.fill(0);
    std::array<Text_line_file::Line, 3> help{};
    for (std::size_t i = 0; i < help.size(); ++i) help[i] = menu::Line_of(help_text[i]);
    if (!menu::Read_lines(L"text_dat/jiki_select/text_etc.txt", help, 64, L"read_error:jiki_etc_text\n"))
        return;
    for (Line& l : capa_text) l.fill(0);
    std::array<Text_line_file::Line, 7> capa{};
    for (std::size_t i = 0; i < capa.size(); ++i) capa[i] = menu::Line_of(capa_text[i]);
    menu::Read_lines(L"text_dat/jiki_select/capa_text.txt", capa, 64, L"read_error:capa_text\n");
}

void Char_sel::Load_jiki_text(int c) {
    // A locked pick1 or a number outside the tables leaves the old text in place. That text is not
    // drawn for a locked character, and the check on c also keeps the cast_of lookup in range.
    if (pick1 >= char_count || c < 0 || c >= ship_count) return;
    for (Line& l : jiki_text) l.fill(0);
    const Boss_rec& cast =
        Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(cast_of[static_cast<std::size_t>(c)])];
    // The file name is built from the key of the cast entry, so the names of the text files must
    // follow Boss_info's keys and not the character numbers.
    const std::wstring path = L"text_dat/jiki_select/jiki_" + From_utf16(cast.key) + L".txt";
    std::array<Text_line_file::Line, 7> targets{};
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i] = menu::Line_of(jiki_text[i]);
    menu::Read_lines(path.c_str(), targets, 64, L"read_error:jiki_text\n");
}

// Resets the page for a new entry. pick1 and the camera are left alone, so the carousel opens
// where it was last left. mode must go back to 0 here, because Hand_over reads it to tell a
// tutorial from other starts and the extra route never passes the mode page.
void Char_sel::Load_jiki() {
    start = false;
    back = false;
    mode = 0;
    if (Singleton<STG_set>::Get().extra != 0) {
        // The extra start skips the play-mode page, so it starts the way that page's normal game does:
        // with the upgrades on, whatever a tutorial before it switched off.
        Singleton<Player_Upgrade>::Get().upgrades_off = 0;
        step = 1;
        level = 0;
        level_count = Second_extra_level() ? 2 : 1;
    } else {
        step = 0;
        // The normal game opens with the cursor on the second of the four levels, the extra start
        // on its first.
        level = 1;
        level_count = 4;
    }
    fading = false;
    fade = 0;
    // Each entry loads the portraits anew: the last entry's are released first.
    Release_jiki();
    // Portraits load in the background, which is why Draw_jiki asks whether a picture is still
    // loading before it draws it. The flag is put back after the loop so that later loads are not
    // affected.
    Sys_Set_async_load(1);
    wchar_t path[64];
    for (int i = 0; i < ship_count; ++i) {
        Jiki& j = jiki[static_cast<std::size_t>(i)];
        if (i < char_count) {
            // The last three characters have their own portraits but share the name pictures of
            // number 12: for i = 14, jiki_14 is loaded with jiki_name_12.
            const int n = i >= 13 ? 12 : i;
            std::swprintf(path, 64, L"dat/img/op/jiki_%02d.png", i);
            j.portrait = Gfx_Load_image(path, 0);
            std::swprintf(path, 64, L"text_img/sel_char/jiki_name_%02d.png", n);
            j.name = Gfx_Load_image(path, 0);
            std::swprintf(path, 64, L"text_img/sel_char/jiki_name_%02d_sub.png", n);
            j.sub_name = Gfx_Load_image(path, 0);
        } else {
            // A locked place gets the common portrait and name and no sub name, and Draw_jiki
            // leaves the sub name out for it.
            j.portrait = Gfx_Load_image(L"dat/img/op/jiki_15.png", 0);
            j.name = Gfx_Load_image(L"text_img/sel_char/jiki_name_13.png", 0);
        }
    }
    Sys_Set_async_load(0);
    // The kept pick1 needs its description at once, since the other call comes only when the
    // cursor moves.
    Load_jiki_text(pick1);
}

// In a normal start each unlocked character may be chosen. In the extra start one set ship_secret
// flag opens the whole group: for c = 7 the flags of 6, 7 and 8 are read, and one of them is
// enough.
bool Char_sel::Selectable(int c) const {
    if (c < 0 || c >= char_count) return false;
    if (Singleton<STG_set>::Get().extra == 0) return true;
    const int base = Base_of(c);
    const auto& clear = Rec().ship_secret;
    for (int i = base; i < base + 3; ++i)
        if (clear[static_cast<std::size_t>(i)] != 0) return true;
    return false;
}

void Char_sel::Update() {
    // No step method runs during the fade, so the picks and settings cannot change between the
    // last decide and the hand-over.
    if (fading) {
        ++fade;
    } else {
        switch (step) {
            case 0:
                Update_mode();
                break;
            case 1:
                Update_level();
                break;
            case 2:
                Update_jiki();
                break;
            case 3:
                Update_pick2();
                break;
            case 4:
                Update_pick3();
                break;
            default:
                Sys_Print_debug(Step_error);
                break;
        }
    }
    camera.Update();
    // The test is for equality so that the hand-over happens once, though fade goes on counting
    // past 60. Start_fade sets it to 0 and the first count comes in the next frame, so the
    // hand-over falls 60 updates after the decide.
    if (fading && fade == 60) Hand_over();
}

void Char_sel::Start_fade() {
    fading = true;
    fade = 0;
}

void Char_sel::Update_mode() {
    if (menu::Repeats(menu::Press(0))) {
        mode = (mode + 1) % 4;
        Se(0);
    }
    if (menu::Repeats(menu::Press(3))) {
        // Adding 3 modulo 4 is one step back without a negative remainder: from 0 it gives 3.
        mode = (mode + 3) % 4;
        Se(0);
    }
    if (Decide()) {
        STG_set& set = Singleton<STG_set>::Get();
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        switch (mode) {
            case 0:
                set.tutorial = 0;
                up.upgrades_off = 0;
                step = 1;
                slide.Ask(1280.0f, 0.0f);
                Se(1);
                break;
            case 3:
                // The tutorial skips the level and character pages, so what they would have set is
                // fixed here. With pick1 at 0 the group base is 0 too, so partners 1 and 2 name
                // the same characters whether they are read as group slots or as full-list
                // numbers.
                set.tutorial = 1;
                set.difficulty = 1;
                set.practice_boss = 40;
                up.upgrades_off = 1;
                pick1 = 0;
                pick2 = 1;
                pick3 = 2;
                Start_fade();
                Se(1);
                break;
            // Modes 1 and 2 are closed: the page stays as it is and only the refusal sound plays.
            default:
                Se(2);
                break;
        }
        // An accepted mode ends the frame here, so a cancel pressed in the same frame cannot also
        // ask for the way back.
        if (fading || step != 0) return;
    }
    if (Cancel()) {
        back = true;
        slide.Ask(0.0f, 0.0f);
        Se(2);
    }
}

void Char_sel::Update_level() {
    // Keeps the divisor of the wrap-around at 1 or more, since a remainder by zero is undefined.
    const int n = level_count < 1 ? 1 : level_count;
    if (menu::Repeats(menu::Press(0))) {
        level = (level + 1) % n;
        Se(0);
    }
    if (menu::Repeats(menu::Press(3))) {
        level = (level + n - 1) % n;
        Se(0);
    }
    STG_set& set = Singleton<STG_set>::Get();
    if (Decide()) {
        // Difficulties 0 to 3 are the normal levels and the extra ones follow them: extra level 1
        // is stored as 5.
        set.difficulty = set.extra != 0 ? level + 4 : level;
        step = 2;
        slide.Ask(1920.0f, 0.0f);
        Se(1);
        return;
    }
    if (Cancel()) {
        step = 0;
        // The extra start has no mode page to return to, so cancel leaves the screen. The next
        // entry sets step again in Load_jiki.
        if (set.extra != 0) {
            back = true;
            slide.Ask(0.0f, 0.0f);
        } else {
            slide.Ask(640.0f, 0.0f);
        }
        Se(2);
    }
}

void Char_sel::Update_jiki() {
    bool moved = false;
    if (menu::Repeats(menu::Press(2))) {
        // The cursor passes over locked characters as well, so it wraps at ship_count and not at
        // char_count.
        pick1 = (pick1 + 1) % ship_count;
        moved = true;
    }
    if (menu::Repeats(menu::Press(1))) {
        // Adding 14 modulo 15 is one step back: from 0 it gives 14. The number is ship_count - 1
        // and must change with it.
        pick1 = (pick1 + 14) % ship_count;
        moved = true;
    }
    if (moved) {
        const Jiki& j = jiki[static_cast<std::size_t>(pick1)];
        camera.Start(j.px, j.py, 20);
        Load_jiki_text(pick1);
        Se(0);
    }
    if (Decide()) {
        // A locked or barred character only gives the refusal sound. Because of this check, the
        // pick steps can rely on pick1 being below char_count.
        if (Selectable(pick1)) {
            step = 3;
            pick2 = 0;
            // Restarts the opening of the partner panel, which Open_clip measures from this
            // counter.
            pick2_counter = 0;
            Se(1);
            return;
        }
        Se(2);
    }
    if (Cancel()) {
        Se(2);
        step = 1;
        slide.Ask(1280.0f, 0.0f);
        return;
    }
    if (Toggle()) {
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        // Switches the upgrades for the whole run to come. The partner steps offer the same
        // toggle, so it can still be changed up to the last decide.
        up.upgrades_off = up.upgrades_off != 0 ? 0 : 1;
        Se(1);
    }
}

void Char_sel::Update_pick2() {
    ++pick2_counter;
    const bool free = Free_pairing();
    // Free pairing lists characters 0 to 12 and pick2 is then a character number. Otherwise the
    // list is pick1's group and pick2 is a slot from 0 to 2. Code that reads pick2 has to know
    // which of the two applies.
    const int n = free ? 13 : 3;
    if (menu::Repeats(menu::Press(0))) {
        pick2 = (pick2 + 1) % n;
        Se(0);
    }
    if (menu::Repeats(menu::Press(3))) {
        pick2 = (pick2 + n - 1) % n;
        Se(0);
    }
    if (Decide()) {
        // Within a group the main character cannot be its own partner: with pick1 = 7 the base is
        // 6, so slot 1 is refused. Free pairing has no such check, and the same character may be
        // taken again.
        if (!free && pick2 == pick1 - Base_of(pick1)) {
            Se(2);
        } else {
            step = 4;
            pick3 = 0;
            pick3_counter = 0;
            Se(1);
            return;
        }
    }
    if (Cancel()) {
        Se(2);
        // pick1 is kept, and deciding on it again restarts the partner list from its top.
        step = 2;
        return;
    }
    if (Toggle()) {
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        up.upgrades_off = up.upgrades_off != 0 ? 0 : 1;
        Se(1);
    }
}

// Works like Update_pick2 for the last partner, but the decide here ends the selection and starts
// the fade.
void Char_sel::Update_pick3() {
    ++pick3_counter;
    const bool free = Free_pairing();
    const int n = free ? 13 : 3;
    if (menu::Repeats(menu::Press(0))) {
        pick3 = (pick3 + 1) % n;
        Se(0);
    }
    if (menu::Repeats(menu::Press(3))) {
        pick3 = (pick3 + n - 1) % n;
        Se(0);
    }
    if (Decide()) {
        // Both slots already taken are refused. With pick1 = 7 and pick2 = 0 the taken slots are 1
        // and 0, which leaves slot 2.
        if (!free && (pick3 == pick1 - Base_of(pick1) || pick3 == pick2)) {
            Se(2);
        } else {
            STG_set& set = Singleton<STG_set>::Get();
            set.start_stage = set.extra != 0 ? 7 : 1;
            Start_fade();
            Se(1);
            return;
        }
    }
    if (Cancel()) {
        Se(2);
        // pick2 and its counter are not reset, so the second list comes back with its cursor in
        // place and does not open anew.
        step = 3;
        return;
    }
    if (Toggle()) {
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        up.upgrades_off = up.upgrades_off != 0 ? 0 : 1;
        Se(1);
    }
}

void Char_sel::Hand_over() {
    start = true;
    // Characters 13 and 14 are handed on as 12, the number whose name pictures they share. The
    // partner lists end at 12 or at slot 2, so in practice this changes pick1 alone.
    const auto fold = [](int& p) {
        if (p == 13 || p == 14) p = 12;
    };
    fold(pick1);
    fold(pick2);
    fold(pick3);
    STG_set& set = Singleton<STG_set>::Get();
    // Free_pairing goes along because it decides whether the partner picks are character numbers
    // or group slots. This call has to come before Set_up, which is given the ship1 to ship3 held
    // by the same settings.
    set.Store_picks(pick1, pick2, pick3, Free_pairing());
    // A tutorial start has set the flag to 1 on the mode page and must keep it; other starts clear
    // what an earlier tutorial may have left.
    if (mode != 3) set.tutorial = 0;
    Singleton<Player_Upgrade>::Get().Set_up(set.ship1, set.ship2, set.ship3);
    // Needed here although Update_pick3 sets it too, because the tutorial goes to the fade without
    // passing that step.
    set.start_stage = set.extra != 0 ? 7 : 1;
    set.stage_part = 0;
    set.practice = 0;
    set.all_phases = 0;
    set.seed = STG_set::Date_time_seed();
    Singleton<Sound_control>::Get().Stop_bgm();
}

// Moves the shown bar lengths towards those of the current character. It is called from the
// drawing code, so the bars advance once per drawn frame and stand still while a locked or barred
// character is shown.
void Char_sel::Step_stat_bars() {
    const auto& stats = Singleton<Boss_info>::Get().ships[static_cast<std::size_t>(pick1)].stats;
    for (std::size_t r = 0; r < stat_shown.size(); ++r) {
        // One stat point is 50 pixels. From 0, a stat of 3 means 150 pixels, reached in 15 frames
        // at 10 a frame; min and max keep the last step from passing the target.
        const float target = 50.0f * static_cast<float>(stats[r]);
        float& v = stat_shown[r];
        if (v < target)
            v = std::min(v + 10.0f, target);
        else if (v > target)
            v = std::max(v - 10.0f, target);
    }
}

void Char_sel::Draw_bar(float x1, float y1, float x2, float y2, const int* rgb) {
    int r = 255, g = 255, b = 255;
    if (rgb != nullptr) {
        r = rgb[0];
        g = rgb[1];
        b = rgb[2];
    } else if (Singleton<STG_set>::Get().extra != 0) {
        // On the second extra level the tint stays white, matching the bright colours of the two
        // extra bands in Draw_level.
        if (level == 0) {
            r = 218;
            g = 186;
            b = 81;
        }
    } else {
        static constexpr int colours[4][3] = {{96, 239, 92}, {100, 236, 241}, {255, 0, 71}, {255, 123, 255}};
        // A level outside the four normal ones falls back to the first colour, so the table is not
        // read out of range.
        const int l = level >= 0 && level < 4 ? level : 0;
        r = colours[l][0];
        g = colours[l][1];
        b = colours[l][2];
    }
    Gfx_Set_bright(r, g, b);
    Gfx_Draw_stretched(x1, y1, x2, y2, line_picture, 1);
    // Brightness is left at full for the drawing that follows. A caller that wants its own tint
    // has to set it after this call, not before.
    Gfx_Set_bright(255, 255, 255);
}

void Char_sel::Draw() {
    const bool extra = Singleton<STG_set>::Get().extra != 0;
    // Besides its own page, a step draws the neighbours that may still be in view while the strip
    // slides. The extra start leaves out the mode page. The partner panels use fixed screen places
    // and are drawn last, over the character page.
    switch (step) {
        case 0:
            Draw_mode();
            Draw_level();
            break;
        case 1:
            if (!extra) Draw_mode();
            Draw_level();
            Draw_jiki();
            break;
        case 2:
            Draw_level();
            Draw_jiki();
            break;
        case 3:
            Draw_jiki();
            Draw_pick2();
            break;
        case 4:
            Draw_jiki();
            Draw_pick2();
            Draw_pick3();
            break;
        default:
            Sys_Print_debug(Step_error);
            break;
    }
    if (fading) {
        const int c = fade;
        const double white = c < 5 ? c * 51.0 : 255.0 - (c - 5) * 25.5;
        // The flash rises by 51 a frame to full white at frame 5, then falls by 25.5 and is gone
        // at frame 15. Black starts at frame 41 and reaches 255 at frame 60, the frame of the
        // hand-over.
        if (white > 0.0) {
            Blend(static_cast<int>(white));
            Gfx_Draw_box(0, 0, 640, 480, White(), 1);
        }
        if (c >= 41) {
            Blend(static_cast<int>((c - 40) * 12.75));
            Gfx_Draw_box(0, 0, 640, 480, Black(), 1);
        }
        No_blend();
    }
}

void Char_sel::Draw_mode() {
    const float x = 640.0f - Strip_x(), y = -Strip_y();
    const int white = White();
    Blend(150);
    Box(x + 70, y + 25, x + 570, y + 75, Black(), 1);
    Draw_bar(x + 70, y + 25, x + 570, y + 75);
    Box(x + 70, y + 120, x + 570, y + 340, Black(), 1);
    Draw_bar(x + 70, y + 120, x + 570, y + 340);
    No_blend();
    Box(x + 70, y + 25, x + 570, y + 75, white, 0);
    Centred(x + 320, y + 50, mode_pictures[0]);
    for (int m = 0; m < 4; ++m) {
        int level_of = 100;
        // An open mode under the cursor is shown at full brightness, a closed one at 155, so it
        // still stands out from the rows at 100 but looks unavailable.
        if (m == mode) level_of = (m == 0 || m == 3) ? 255 : 155;
        Gfx_Set_bright(level_of, level_of, level_of);
        Centred(x + 320, y + 150 + 50 * m, mode_pictures[static_cast<std::size_t>(m + 1)]);
    }
    Gfx_Set_bright(255, 255, 255);
    Centred(x + 190, y + 150 + 50 * mode, cursor_pictures[0]);
    Centred(x + 450, y + 150 + 50 * mode, cursor_pictures[1]);
    Blend(200);
    Box(x + 70, y + 375, x + 570, y + 420, Black(), 1);
    No_blend();
    Box(x + 70, y + 375, x + 570, y + 420, Gfx_Make_color(251, 255, 255), 0);
    const auto& text = mode_text[static_cast<std::size_t>(mode)];
    Fnt_Draw_text(static_cast<int>(x + 90), static_cast<int>(y + 380), white, font_16, text[0].data());
    Fnt_Draw_text(static_cast<int>(x + 90), static_cast<int>(y + 400), white, font_16, text[1].data());
}

void Char_sel::Draw_level() {
    const float x = 1280.0f - Strip_x(), y = -Strip_y();
    const bool extra = Singleton<STG_set>::Get().extra != 0;
    Blend(150);
    Box(x + 120, y + 20, x + 520, y + 460, Black(), 1);
    struct Band {
        float top, bottom;
        int bright[3], dark[3];
    };
    static constexpr Band normal[4] = {
        {70, 167, {96, 239, 92}, {32, 79, 30}},
        {167, 264, {100, 236, 241}, {33, 78, 80}},
        {264, 361, {255, 0, 71}, {88, 0, 23}},
        {361, 458, {255, 123, 255}, {85, 41, 85}},
    };
    static constexpr Band extra_two[2] = {
        {70, 265, {218, 186, 81}, {72, 62, 27}},
        {265, 460, {255, 255, 255}, {85, 85, 85}},
    };
    // Static, as bands points at these tables after the choice is made. With a single extra level
    // the cursor stays at 0, so this band is always drawn in its bright colour.
    static constexpr Band extra_one = {70, 460, {218, 186, 81}, {72, 62, 27}};
    const Band* bands = normal;
    int count = 4;
    if (extra) {
        bands = level_count >= 2 ? extra_two : &extra_one;
        count = level_count >= 2 ? 2 : 1;
    }
    Blend(extra ? 250 : 200);
    for (int i = 0; i < count; ++i) {
        const Band& b = bands[i];
        // The colour is passed in so that each band has its own; without it Draw_bar would tint
        // them all by the level under the cursor.
        Draw_bar(x + 120, y + b.top, x + 520, y + b.bottom, i == level ? b.bright : b.dark);
    }
    No_blend();
    Box(x + 120, y + 20, x + 520, y + 460, White(), 0);
    Blend(230);
    Box(x + 120, y + 20, x + 520, y + 70, White(), 0);
    No_blend();
    Centred(x + 320, y + 45, diff_text[0]);
    // Brightness 0 turns the pictures of the other levels into black shapes. It is put back to
    // full at the end of the method.
    const auto shade = [](bool on) {
        const int v = on ? 255 : 0;
        Gfx_Set_bright(v, v, v);
    };
    if (!extra) {
        for (int i = 0; i < 4; ++i) {
            shade(i == level);
            Centred(x + 320, y + 100 + 100 * i, diff_pictures[static_cast<std::size_t>(i)]);
            Centred(x + 320, y + 130 + 100 * i, diff_text[static_cast<std::size_t>(i + 1)]);
        }
    } else if (level_count < 2) {
        Centred(x + 320, y + 245, diff_pictures[4]);
        Centred(x + 320, y + 285, diff_text[5]);
    } else {
        for (int i = 0; i < 2; ++i) {
            shade(i == level);
            // The extra pictures follow the four normal ones, and the texts lie one further on
            // because entry 0 is the page's heading: extra level 1 uses picture 5 and text 6.
            Centred(x + 320, y + 147 + 195 * i, diff_pictures[static_cast<std::size_t>(4 + i)]);
            Centred(x + 320, y + 187 + 195 * i, diff_text[static_cast<std::size_t>(5 + i)]);
        }
    }
    Gfx_Set_bright(255, 255, 255);
}

void Char_sel::Draw_jiki() {
    const float x = 1920.0f - Strip_x(), y = -Strip_y();
    const int white = White();
    // Neighbouring portraits reach past the page, so they are cut to its rectangle, which moves
    // with the strip. The full-screen clip is restored before the panels are drawn.
    Gfx_Set_clip(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + 640),
                 static_cast<int>(y + 480));
    const auto portrait = [&](int i) {
        const Jiki& j = jiki[static_cast<std::size_t>(i)];
        if (j.portrait == -1 || Sys_Is_loading(j.portrait) != 0) return;
        // When the camera has reached the character's px and py, those terms cancel and the
        // portrait stands at 150 + ox, 250 + oy on the page, whichever character it is.
        Centred(x + j.px + 150 + j.ox - camera.x, y + j.py + 250 + j.oy - camera.y, j.portrait);
    };
    // The other characters are drawn first as black silhouettes and the current one last at full
    // brightness, so it lies over them.
    Gfx_Set_bright(0, 0, 0);
    for (int i = 0; i < ship_count; ++i)
        if (i != pick1) portrait(i);
    Gfx_Set_bright(255, 255, 255);
    portrait(pick1);
    Gfx_Set_clip(0, 0, 640, 480);

    Centred(x + 320, y + 25, text_pictures[0]);
    Blend(150);
    Box(x + 250, y + 50, x + 630, y + 470, Black(), 1);
    Draw_bar(x + 250, y + 50, x + 630, y + 470);
    Blend(200);
    Box(x + 250, y + 50, x + 630, y + 95, Black(), 1);
    No_blend();
    Box(x + 250, y + 50, x + 630, y + 470, white, 0);
    Box(x + 250, y + 50, x + 630, y + 95, white, 0);

    const Jiki& j = jiki[static_cast<std::size_t>(pick1)];
    const auto names = [&]() {
        Gfx_Draw_image(static_cast<int>(x + 270), static_cast<int>(y + 57), j.name, 1);
        // The sub name starts 10 pixels after the right edge of the name, so its place depends on
        // the width of that picture. Without a name picture the width counts as 0.
        int w = 0, h = 0;
        if (j.name != -1) Gfx_Get_size(j.name, &w, &h);
        Gfx_Draw_image(static_cast<int>(x + 280 + w), static_cast<int>(y + 75), j.sub_name, 1);
    };
    // Three cases: a locked place shows the common name and a notice, a character barred from the
    // extra start shows its names and another notice, and a selectable one shows stats and
    // description. The locked test comes first.
    if (pick1 >= char_count) {
        Gfx_Draw_image(static_cast<int>(x + 270), static_cast<int>(y + 55), j.name, 1);
        Centred(x + 450, y + 200, text_pictures[1]);
    } else if (!Selectable(pick1)) {
        names();
        Centred(x + 440, y + 280, text_pictures[2], 0.75);
    } else {
        Step_stat_bars();
        const auto& stats = Singleton<Boss_info>::Get().ships[static_cast<std::size_t>(pick1)].stats;
        for (int r = 0; r < 6; ++r) {
            const float ry = y + 100 + 35 * r;
            Fnt_Draw_text(static_cast<int>(x + 260), static_cast<int>(ry), white, font_16,
                          capa_text[static_cast<std::size_t>(r + 1)].data());
            if (r < 5) {
                const float top = ry + 20;
                Box(x + 270, top, x + 620, top + 5, Gfx_Make_color(20, 20, 20), 1);
                Box(x + 270, top, x + 270 + stat_shown[static_cast<std::size_t>(r)], top + 5, white, 1);
                // Marks the bar at each whole stat point. The frame is 350 pixels wide, so a stat
                // of 7 fills it.
                for (int t = 50; t < 350; t += 50)
                    Gfx_Draw_line(static_cast<int>(x + 270 + t), static_cast<int>(top),
                                  static_cast<int>(x + 270 + t), static_cast<int>(top + 5), Black(), 1);
                Box(x + 270, top, x + 620, top + 5, Gfx_Make_color(55, 55, 55), 0);
                Gfx_Draw_line(static_cast<int>(x + 270), static_cast<int>(top + 6), static_cast<int>(x + 620),
                              static_cast<int>(top + 6), Black(), 1);
            } else {
                // The sixth stat is shown as that many stars, read straight from the table, so it
                // does not grow like the bars.
                for (int k = 0; k < stats[5]; ++k) Centred(x + 290 + 30 * k, y + 300, op_pictures[1], 0.75);
            }
        }
        names();
        Draw_jiki_text();
    }
    Fnt_Draw_text(static_cast<int>(x + 7), static_cast<int>(y + 461), white, font_12, help_text[2].data());
    // The button is drawn black while the upgrades are off.
    const int lit = Singleton<Player_Upgrade>::Get().upgrades_off != 0 ? 0 : 255;
    Gfx_Set_bright(lit, lit, lit);
    Centred(x + 45, y + 450, upgrade_button);
    Gfx_Set_bright(255, 255, 255);
}

void Char_sel::Draw_jiki_text() {
    const float x = 1920.0f - Strip_x(), y = -Strip_y();
    const int white = White();
    Blend(200);
    Box(x + 260, y + 310, x + 620, y + 460, Black(), 1);
    Draw_bar(x + 260, y + 310, x + 620, y + 460);
    No_blend();
    Box(x + 260, y + 310, x + 620, y + 460, white, 0);
    for (int k = 0; k < 7; ++k)
        Fnt_Draw_text(static_cast<int>(x + 260), static_cast<int>(y + 316 + 20 * k), white, font_16,
                      jiki_text[static_cast<std::size_t>(k)].data());
}

namespace {

// A pick panel opens over its first ten frames from its top left corner.
// A pick panel opens from its top left corner over its first ten frames by fixed steps a frame, 15
// down in every list, so the long lists show only their top until the panel is whole at frame 10.
void Open_clip(float x1, float y1, float width_step, int counter) {
    // From frame 10 on the clip is left alone and the whole panel shows. Before that the callers
    // have to restore the full-screen clip after drawing, or the rest of the screen would be cut
    // as well.
    if (counter >= 10) return;
    Gfx_Set_clip(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x1 + width_step * counter),
                 static_cast<int>(y1 + 15.0f * counter));
}

}  // namespace

void Char_sel::Draw_pick2() {
    const int white = White();
    const int grey = Gfx_Make_color(155, 155, 155);
    const Boss_info& info = Singleton<Boss_info>::Get();
    if (Free_pairing()) {
        // The width step is a tenth of the panel: 22.5 times 10 is 225, from x 45 to 270. A change
        // of the box has to be carried over to the step.
        Open_clip(45, 10, 22.5f, pick2_counter);
        Blend(200);
        Box(45, 10, 270, 450, Black(), 1);
        Draw_bar(45, 10, 270, 450);
        No_blend();
        Fnt_Draw_text(50, 20, white, font_16, help_text[0].data());
        Fnt_Draw_text(50, 40, white, font_16, L"------------------------");
        for (int i = 0; i < 13; ++i)
            Fnt_Draw_text(70, 60 + 30 * i, i == pick2 ? white : grey, font_16,
                          info.ships[static_cast<std::size_t>(i)].display_name.data());
        Fnt_Draw_text(50, 60 + 30 * pick2, white, font_16, L"★");
    } else {
        Open_clip(45, 140, 22.5f, pick2_counter);
        Blend(200);
        Box(45, 140, 270, 290, Black(), 1);
        Draw_bar(45, 140, 270, 290);
        No_blend();
        Fnt_Draw_text(50, 150, white, font_16, help_text[0].data());
        Fnt_Draw_text(50, 170, white, font_16, L"------------------------");
        const int base = Base_of(pick1);
        for (int i = 0; i < 3; ++i) {
            int colour = i == pick2 ? white : grey;
            // Red marks the main character as not available and overrides the white of the cursor
            // row, so on that row the star alone shows where the cursor is.
            if (base + i == pick1) colour = Gfx_Make_color(255, 0, 0);
            Fnt_Draw_text(70, 190 + 30 * i, colour, font_16,
                          Cast_name(cast_of[static_cast<std::size_t>(base + i)]).c_str());
        }
        Fnt_Draw_text(50, 190 + 30 * pick2, white, font_16, L"★");
    }
    Gfx_Set_clip(0, 0, 640, 480);
}

void Char_sel::Draw_pick3() {
    const int white = White();
    const int grey = Gfx_Make_color(155, 155, 155);
    const Boss_info& info = Singleton<Boss_info>::Get();
    if (Free_pairing()) {
        Open_clip(174, 10, 27.0f, pick3_counter);
        Blend(200);
        Box(174, 10, 445, 450, Black(), 1);
        Draw_bar(174, 10, 445, 450);
        No_blend();
        Fnt_Draw_text(180, 20, white, font_16, help_text[1].data());
        Fnt_Draw_text(180, 40, white, font_16, L"------------------------");
        for (int i = 0; i < 13; ++i)
            Fnt_Draw_text(200, 60 + 30 * i, i == pick3 ? white : grey, font_16,
                          info.ships[static_cast<std::size_t>(i)].display_name.data());
        Fnt_Draw_text(180, 60 + 30 * pick3, white, font_16, L"★");
    } else {
        // Here the downward step fits as well: 15 times 10 is 150, the full height from 170 to
        // 320.
        Open_clip(174, 170, 27.5f, pick3_counter);
        Blend(200);
        Box(174, 170, 450, 320, Black(), 1);
        Draw_bar(174, 170, 450, 320);
        No_blend();
        Fnt_Draw_text(180, 180, white, font_16, help_text[1].data());
        Fnt_Draw_text(180, 200, white, font_16, L"----------------------------");
        const int base = Base_of(pick1);
        for (int i = 0; i < 3; ++i) {
            int colour = i == pick3 ? white : grey;
            // i is a slot, so it is compared with pick2 directly, while pick1 is a character
            // number and needs the base added.
            if (base + i == pick1 || i == pick2) colour = Gfx_Make_color(255, 0, 0);
            Fnt_Draw_text(200, 220 + 30 * i, colour, font_16,
                          Cast_name(cast_of[static_cast<std::size_t>(base + i)]).c_str());
        }
        Fnt_Draw_text(180, 220 + 30 * pick3, white, font_16, L"★");
    }
    Gfx_Set_clip(0, 0, 640, 480);
}
