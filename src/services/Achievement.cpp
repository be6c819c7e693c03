/*
 * Keeps the achievement flags, tests the save record for newly earned ones and shows each as a
 * popup that slides in from the left. Load_images has to run before the first Update, since it
 * also copies the saved flags and reads the popup's heading. Update then runs once a frame: at
 * intervals it calls Check_unlocks, which goes through Unlock to set the flag, queue the popup and
 * save. Popups are shown one at a time, lowest number first, and Draw_popup paints the current one
 * from the state Update left.
 */
#include "services/Achievement.h"

#include <cwchar>
#include <span>

#include "data/Boss_info.h"
#include "data/SAVE_dat.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"
#include "core/Text_line_file.h"

namespace {

bool save_record() { return Singleton<SAVE_dat>::Get().Save(); }
// One hook for the whole program, not one per object. Passing null to Set_save brings back the
// normal save.
Achievement::Save_fn save_fn = save_record;

constexpr const wchar_t* text_error = L"achievement_text:read_error\n";

Save_rec& rec() { return Singleton<SAVE_dat>::Get().save_rec; }

// Leaves a single space, not an empty string, so a line that the reader does not fill still holds
// something to draw.
void blank(std::span<std::array<wchar_t, 128>> targets) {
    for (auto& t : targets) {
        t.fill(0);
        t[0] = L' ';
    }
}

// Takes three targets at most, the size of the list below. They are blanked first so no text from
// an earlier popup survives a short or failed read.
void read_lines(const wchar_t* path, std::span<std::array<wchar_t, 128>> targets) {
    blank(targets);
    Text_line_file::Line list[3];
    for (std::size_t i = 0; i < targets.size(); ++i) list[i] = {targets[i].data(), 128};
    Text_line_file::Read(path, std::span<const Text_line_file::Line>(list, targets.size()), 128, text_error);
}

}  // namespace

void Achievement::Set_save(Save_fn fn) { save_fn = fn != nullptr ? fn : save_record; }

Achievement::Achievement() {
    frame_counter = 0;
    pictures.fill(-1);
}

Achievement::~Achievement() {
    for (int& p : pictures) {
        if (p != -1) Sys_Delete_handle(p);
        p = -1;
    }
}

void Achievement::Load_images() {
    // The slot after the last icon holds the popup's backdrop, so the array needs count + 1
    // entries.
    pictures[count] = Gfx_Load_image(L"dat/img/op/b_line_00.png", 0);
    int tiles[32];
    Gfx_Load_tiles(L"dat/img/eff/Achi_img.png", 32, 4, 8, 128, 128, tiles);
    for (int n = 0; n < count; ++n) pictures[n] = tiles[n];
    // The sheet is cut into 32 tiles, and those without an achievement are freed at once because
    // nothing keeps their handles.
    for (int n = count; n < 32; ++n)
        if (tiles[n] != -1) Sys_Delete_handle(tiles[n]);
    Take_flags();
    Read_header();
}

void Achievement::Take_flags() {
    for (int n = 0; n < count; ++n) {
        unlocked[n] = rec().achi_flag[n];
        // Clearing the queue keeps achievements that were already saved from popping up again.
        queued[n] = 0;
    }
    showing = 0;
    current = 0;
    popup_frame = 0;
}

// Returns true just the first time a number is unlocked, so repeated calls neither save nor queue
// again. The record is changed before the save so that the save includes it.
bool Achievement::Unlock(int n) {
    if (n < 0 || n >= count || unlocked[n] != 0) return false;
    unlocked[n] = 1;
    rec().achi_flag[n] = 1;
    queued[n] = 1;
    // A failed save reports itself; the unlock stays in memory for the next save to write.
    save_fn();
    return true;
}

// Counts how far achievements 9, 10 and 11 have come. For other numbers the result keeps its
// initial values.
Achievement::Progress Achievement::Boss_progress(int n, const Save_rec& r) {
    // Only HARD, UNREAL, EXTRA and AB_EX count.
    constexpr int first_difficulty = 2, last_difficulty = 5;
    Progress p;
    switch (n) {
        case 9:
            p.goal = Saved_boss_kinds;
            for (std::uint8_t f : r.boss_flag_c) p.done += f != 0 ? 1 : 0;
            break;
        case 10: {
            const Boss_info& cast = Singleton<Boss_info>::Get();
            for (int k = 0; k < Saved_boss_kinds; ++k) {
                int phases = cast.bosses[static_cast<std::size_t>(k)].phase_count;
                // The limit keeps ph inside the statistics table, and a negative count adds no
                // phases.
                phases = phases < 0 ? 0 : (phases > Max_phases ? Max_phases : phases);
                p.goal += phases;
                for (int ph = 0; ph < phases; ++ph) {
                    bool passed = false;
                    // The success tables: practice without upgrades, with them, and normal play.
                    for (int table : {1, 3, 5})
                        for (int d = first_difficulty; d <= last_difficulty; ++d)
                            passed =
                                passed ||
                                r.phase_stats[static_cast<std::size_t>(table)][static_cast<std::size_t>(k)]
                                             [static_cast<std::size_t>(d)][static_cast<std::size_t>(ph)] > 0;
                    // A phase counts once, however many tables and difficulties record a success.
                    p.done += passed ? 1 : 0;
                }
            }
            break;
        }
        case 11:
            p.goal = Saved_boss_kinds;
            for (int k = 0; k < Saved_boss_kinds; ++k) {
                bool passed = false;
                // Whole fights practised to their end, without upgrades and with them.
                for (int table : {1, 3})
                    for (int d = first_difficulty; d <= last_difficulty; ++d)
                        passed = passed ||
                                 r.boss_stats[static_cast<std::size_t>(table)][static_cast<std::size_t>(k)]
                                             [static_cast<std::size_t>(d)] != 0;
                p.done += passed ? 1 : 0;
            }
            break;
        default:
            break;
    }
    return p;
}

// Order matters: 12 to 16 are settled before 17 looks at them, and 29 looks at 0 to 28 near the
// end. As 8 is tested after 29, a final 8 brings 29 at the next check.
void Achievement::Check_unlocks() {
    Save_rec& r = rec();

    for (int n : {9, 10, 11}) {
        if (unlocked[static_cast<std::size_t>(n)] != 0) continue;
        const Progress p = Boss_progress(n, r);
        if (p.done == p.goal) Unlock(n);
    }
    if (unlocked[17] == 0) {
        // Each k owns three neighbouring endings: k = 2 needs entries 6, 7 and 8 and unlocks 14.
        for (int k = 0; k < 5; ++k)
            if (unlocked[12 + k] == 0 && r.ending_seen[3 * k] != 0 && r.ending_seen[3 * k + 1] != 0 &&
                r.ending_seen[3 * k + 2] != 0)
                Unlock(12 + k);
        bool all = true;
        for (int n = 12; n <= 16; ++n) all = all && unlocked[n] != 0;
        if (all) Unlock(17);
    }
    if (unlocked[26] == 0) {
        bool all = true;
        for (std::uint8_t b : r.bought_flag) all = all && b != 0;
        if (all) Unlock(26);
    }
    if (unlocked[27] == 0 && r.money >= 30'000'000) Unlock(27);
    if (unlocked[28] == 0 && r.kill_count >= 100'000) Unlock(28);
    if (unlocked[29] == 0) {
        bool all = true;
        for (int n = 0; n <= 28; ++n) all = all && unlocked[n] != 0;
        if (all) Unlock(29);
    }
    if (unlocked[8] == 0 && r.staff_seen != 0) Unlock(8);
}

// The counter starts at 0, so the very first call already checks. A popup begun in this call is
// also advanced in it, so it is first drawn with popup_frame at 1.
void Achievement::Update() {
    if (frame_counter % check_interval == 0) Check_unlocks();
    if (showing == 0) {
        for (int n = 0; n < count; ++n) {
            if (queued[n] == 0) continue;
            showing = 1;
            current = n;
            popup_frame = 0;
            Read_text(n);
            Singleton<Sound_control>::Get().Play_se(75, 255);
            break;
        }
    }
    if (showing != 0) {
        ++popup_frame;
        if (popup_frame >= popup_frames) {
            // The entry leaves the queue when its popup ends, not when it starts, and the next one
            // begins on the following call.
            queued[current] = 0;
            showing = 0;
            current = 0;
            popup_frame = 0;
        }
    }
    ++frame_counter;
}

// Slides in over 30 frames, rests at 0 for 300 and slides out again: frame 15 gives -150, frame
// 330 gives 0 and frame 345 gives -150.
int Achievement::Popup_x(int frame) {
    if (frame < 30) return frame * 10 - 300;
    if (frame < 330) return 0;
    return 3300 - frame * 10;
}

void Achievement::Draw_popup() {
    if (showing == 0) return;
    const wchar_t* head = header[0].data();
    const wchar_t* text = lines[0].data();
    const int a = Fnt_Text_width(-1, head);
    const int b = Fnt_Text_width(-1, text);
    // The box fits the wider of the two texts but is at least 150 wide, plus a margin of 20. A
    // 100-wide heading in the smallest box starts at x + 35.
    int w = 150;
    if (b > w) w = b;
    if (a > w) w = a;
    const int x = Popup_x(popup_frame);
    const int white = Gfx_Make_color(255, 255, 255);

    Gfx_Set_blend(GFX_BLEND_ALPHA, 210);
    Gfx_Draw_box(x, 0, x + w + 20, 120, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    Gfx_Set_bright(50, 50, 200);
    Gfx_Draw_stretched(static_cast<float>(x), 0.0f, static_cast<float>(x + w + 20), 120.0f, pictures[count], 1);
    // The blue tint is for the backdrop alone, so it is cleared before the icon and texts.
    Gfx_Set_bright(255, 255, 255);
    Gfx_Draw_box(x, 0, x + w + 20, 120, white, 0);
    // Texts from files are drawn as arguments, never as formats.
    Fnt_Draw_text(x + (w + 20) / 2 - a / 2, 10, white, -1, head);
    // At half scale the 128-pixel icon spans 33 to 97 vertically, between the heading at 10 and
    // the text at 100.
    Gfx_Draw_rotated_f(static_cast<float>(x + (w + 20) * 0.5), 65.0f, 0.5, 0.0, pictures[current], 0, 0);
    Fnt_Draw_text(x + (w + 20) / 2 - b / 2, 100, white, -1, text);
}

// Number 7 reads achievement_07.txt. The lines buffer is shared by all popups, so Update calls
// this as each one starts.
void Achievement::Read_text(int n) {
    wchar_t path[64];
    std::swprintf(path, 64, L"text_dat/achi/achievement_%02d.txt", n);
    read_lines(path, lines);
}

void Achievement::Read_header() { read_lines(L"text_dat/achi/achievement_etc.txt", header); }
