/*
 * Runs the settings screen as two pages on the menu strip: the options at x 640 and the pad
 * buttons at x 1280, with page choosing which one reads the input. Changes act at once on the
 * shared Sound_control, Controller and SAVE_dat objects, so there is no way to undo them by
 * cancelling. Leave is the way out: it stores the volumes, saves and sets back. Load_text has to
 * run before the screen is used, as it puts the cursors and page at their start and fills the text
 * lines that the drawing methods pick by number.
 */
#include "menus/Config.h"

#include <algorithm>

#include "core/m_Font_name.h"
#include "data/SAVE_dat.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

namespace {
constexpr const wchar_t* Page_error = L"Config : 設定画面の種類が異常です";
// The pad functions of the rows of page 1: shot, bomb, slow, pause.
constexpr int Row_function[4] = {4, 5, 7, 6};
}  // namespace

Config::Config(const float* strip_x, const float* strip_y) : Sub_screen(strip_x, strip_y) {
    line_picture = Gfx_Load_image(L"dat/img/op/b_line_00.png", 0);
    const m_Font_name& faces = Singleton<m_Font_name>::Get();
    font_row = Fnt_Create(faces.common.data(), 20, 2, 3);
    font_help = Fnt_Create(faces.common.data(), 16, 5, 2);
}

Config::~Config() {
    slide = Slide_request{};
    menu::Release(line_picture);
    menu::Release(font_row);
    menu::Release(font_help);
}

void Config::Load_text() {
    option_cursor = 0;
    button_cursor = 0;
    page = 0;
    back = false;
    // Cleared first, so lines missing from the file are drawn empty and do not keep text from an
    // earlier read.
    for (auto& l : text) l.fill(0);
    std::array<Text_line_file::Line, line_count> targets{};
    for (std::size_t i = 0; i < text.size(); ++i) targets[i] = menu::Line_of(text[i]);
    menu::Read_lines(L"text_dat/config/etc_text.txt", targets, 128, L"read_error:etc_text\n");
}

void Config::Update() {
    if (page == 0)
        Update_main();
    else if (page == 1)
        Update_key();
    else
        Sys_Print_debug(Page_error);
}

// The volumes live in Sound_control while in use, so they are stored before the save is written;
// in the other order the save would miss the latest change.
void Config::Leave() {
    slide.Ask(0.0f, 0.0f);
    back = true;
    menu::Store_volumes();
    menu::Save();
}

void Config::Change_volume(int row, int step) {
    Sound_control& sound = Singleton<Sound_control>::Get();
    // A new music volume is also applied to the current track, so the change is heard while it
    // plays. Rows other than 0 and 1 do nothing.
    if (row == 0) {
        sound.music_volume = std::clamp(sound.music_volume + step, 0, 255);
        sound.Set_track_volume(sound.current_track);
    } else if (row == 1) {
        sound.effect_volume = std::clamp(sound.effect_volume + step, 0, 255);
    }
}

void Config::Update_main() {
    Sound_control& sound = Singleton<Sound_control>::Get();
    if (menu::Repeats(menu::Press(3))) {
        // Adding 6 modulo 7 moves one row up, from 0 to 6, without a negative remainder.
        option_cursor = (option_cursor + 6) % 7;
        sound.Play_se(0, 255);
    }
    if (menu::Repeats(menu::Press(0))) {
        option_cursor = (option_cursor + 1) % 7;
        sound.Play_se(0, 255);
    }
    // Volumes move every frame of a long hold, not on the usual repeat.
    for (const auto& [logical, step] : {std::pair{2, 2}, std::pair{1, -2}}) {
        const int count = menu::Press(logical);
        // Acts on the first frame of a press and again from frame 21 on; a count of 0, not
        // pressed, is skipped too. A tap therefore changes the volume by 2, and a hold of 30
        // frames by 22.
        if (count != 1 && count <= 20) continue;
        if (option_cursor == 0 || option_cursor == 1) {
            Change_volume(option_cursor, step);
            // The sound plays on counts 1, 21, 25, 29 and so on, since one on each frame of a hold
            // would run together.
            if (count % 4 == 1) sound.Play_se(0, 255);
        }
    }
    // A reference into the live save record: the toggles below take effect at once, and Leave
    // writes them out.
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    if (menu::Pressed(menu::Press(4))) {
        switch (option_cursor) {
            case 2:
                r.option_toggle_5 = r.option_toggle_5 != 0 ? 0 : 1;
                sound.Play_se(1, 255);
                break;
            case 3:
                r.option_toggle_7 = r.option_toggle_7 != 0 ? 0 : 1;
                sound.Play_se(1, 255);
                break;
            case 4:
                r.option_toggle_6 = r.option_toggle_6 != 0 ? 0 : 1;
                sound.Play_se(1, 255);
                break;
            case 5:
                sound.Play_se(1, 255);
                page = 1;
                slide.Ask(1280.0f, 0.0f);
                break;
            case 6:
                sound.Play_se(1, 255);
                Leave();
                break;
            default:
                break;
        }
    }
    if (menu::Pressed(menu::Press(5)) || menu::Pressed(menu::Press(6))) {
        // Cancel first moves the cursor to the last row, and a second press there leaves the
        // screen.
        if (option_cursor == 6)
            Leave();
        else
            option_cursor = 6;
        sound.Play_se(2, 255);
    }
}

void Config::Update_key() {
    Sound_control& sound = Singleton<Sound_control>::Get();
    Controller& pad = Singleton<Controller>::Get();
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    if (menu::Repeats(menu::Press(3))) {
        button_cursor = (button_cursor + 5) % 6;
        sound.Play_se(0, 255);
    }
    if (menu::Repeats(menu::Press(0))) {
        button_cursor = (button_cursor + 1) % 6;
        sound.Play_se(0, 255);
    }
    // The last row is the way back to the options. The cancel buttons are not read on this page,
    // and the return here keeps the assigning code below from running in the same frame.
    if (button_cursor == 5 && menu::Pressed(menu::Press(4))) {
        slide.Ask(640.0f, 0.0f);
        page = 0;
        sound.Play_se(1, 255);
        return;
    }
    if (button_cursor >= 0 && button_cursor <= 3) {
        const int function = Row_function[button_cursor];
        // Polled on each frame the cursor is on one of the four button rows, with no decide needed
        // first. On success the new entry goes from button_map to the save and then the pad is
        // reset, the same order of save before pad as in the default row below.
        if (pad.Assign_button(function)) {
            sound.Play_se(1, 255);
            save.Set_pad(function, pad.button_map[static_cast<std::size_t>(function)]);
            pad.Reset();
        }
    }
    if (button_cursor == 4 && menu::Press(4) > 0) {
        save.Reset_pad();
        pad.Reset();
        sound.Play_se(1, 255);
    }
}

// Both pages are drawn whichever is active, because they lie side by side and both can be in view
// while the strip slides.
void Config::Draw() {
    if (page != 0 && page != 1) Sys_Print_debug(Page_error);
    Draw_main();
    Draw_key();
}

void Config::Draw_main() {
    const Sound_control& sound = Singleton<Sound_control>::Get();
    const Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    const float x0f = 640.0f - Strip_x();
    const int x0 = static_cast<int>(x0f);
    const int sy = static_cast<int>(Strip_y());
    const int white = Gfx_Make_color(255, 255, 255);
    menu::Draw_panel(x0f + 30, Strip_y() + 60, x0f + 610, Strip_y() + 320, line_picture, 150, 100, 100, 255,
                     true);
    Fnt_Draw_text(x0 + 80, 100 + 30 * option_cursor, white, font_row, L"→");
    const auto line = [&](int n) { return text[static_cast<std::size_t>(n)].data(); };
    // Multiplied before dividing, since in whole numbers volume / 255 would be 0 for anything
    // below full. A volume of 128 gives 12800 / 255, shown as 50.
    menu::Draw_line(x0 + 100, 100, white, font_row, line(0), {sound.music_volume * 100 / 255});
    menu::Draw_line(x0 + 100, 130, white, font_row, line(1), {sound.effect_volume * 100 / 255});
    // Each toggle has two lines, the even one for on and the odd one for off. The rows take
    // toggles 5, 7 and 6 in that order, as Update_main does for cursor rows 2 to 4.
    menu::Draw_line(x0 + 100, 160, white, font_row, line(r.option_toggle_5 != 0 ? 2 : 3));
    menu::Draw_line(x0 + 100, 190, white, font_row, line(r.option_toggle_7 != 0 ? 4 : 5));
    menu::Draw_line(x0 + 100, 220, white, font_row, line(r.option_toggle_6 != 0 ? 6 : 7));
    menu::Draw_line(x0 + 100, 250, white, font_row, line(8));
    menu::Draw_line(x0 + 100, 280, white, font_row, line(17));
    const int volumes[2] = {sound.music_volume, sound.effect_volume};
    const int bar_top[2] = {105, 140};
    const int text_y[2] = {100, 130};
    for (int i = 0; i < 2; ++i) {
        const int top = sy + bar_top[i];
        Gfx_Draw_box(x0 + 270, top, x0 + 470, top + 10, white, 0);
        // A volume of 0 shows a text inside the empty frame. Otherwise the bar fills up to 200
        // pixels: 128 * 200 / 255 gives 100.
        if (volumes[i] == 0)
            menu::Draw_line(x0 + 290, text_y[i], white, font_row, line(16));
        else
            Gfx_Draw_box(x0 + 270, top, x0 + 270 + volumes[i] * 200 / 255, top + 10, white, 1);
    }
}

void Config::Draw_key() {
    const Controller& pad = Singleton<Controller>::Get();
    const float x1f = 1280.0f - Strip_x();
    const int x1 = static_cast<int>(x1f);
    const float syf = Strip_y();
    const int white = Gfx_Make_color(255, 255, 255);
    menu::Draw_panel(x1f + 290, syf + 40, x1f + 530, syf + 70, line_picture, 200, 100, 100, 255, true);
    menu::Draw_panel(x1f + 150, syf + 130, x1f + 530, syf + 350, line_picture, 200, 100, 100, 255, true);
    const auto line = [&](int n) { return text[static_cast<std::size_t>(n)].data(); };
    menu::Draw_line(x1 + 300, 45, white, font_row, line(8));
    Fnt_Draw_text(x1 + 170, 160 + 30 * button_cursor, white, font_row, L"→");
    for (int i = 0; i < 4; ++i) {
        // The shown number is the stored value less 3, so a stored 4 appears as 1. The offset is
        // for display alone; the map and the save keep the stored value.
        const int shown = pad.button_map[static_cast<std::size_t>(Row_function[i])] - 3;
        menu::Draw_line(x1 + 200, 160 + 30 * i, white, font_row, line(10 + i), {shown});
    }
    // These two rows continue the 30-pixel spacing at 280 and 310, so the arrow at 160 + 30 *
    // button_cursor meets them for cursor values 4 and 5.
    menu::Draw_line(x1 + 200, 280, white, font_row, line(14));
    menu::Draw_line(x1 + 200, 310, white, font_row, line(15));
    menu::Draw_panel(x1f + 100, syf + 415, x1f + 620, syf + 445, line_picture, 200, 100, 100, 255, true);
    menu::Draw_line(x1 + 120, 422, white, font_help, line(9));
}
