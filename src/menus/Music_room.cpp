/*
 * Lists the tracks on a scrolling page and plays them, with a panel that shows a track's
 * description or the lock text. The constructor reads the texts and turns the save record's flags
 * into heard, which both Update and Draw consult. Update moves the cursor, decides what plays and
 * sets shown, armed and the targets of the two movers; Draw places list and panel from these and
 * also advances the panel's fade. Leaving raises back, asks for the slide to the main menu and
 * saves.
 */
#include "menus/Music_room.h"

#include <algorithm>
#include <string>

#include "core/m_Font_name.h"
#include "data/Boss_info.h"
#include "data/SAVE_dat.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"

namespace {
// An index into the same track list as the cursor, so it also picks the entry of heard that is
// forced on.
constexpr int Menu_track = 51;
}

Music_room::Music_room(const float* strip_x, const float* strip_y) : Sub_screen(strip_x, strip_y) {
    line_picture = Gfx_Load_image(L"dat/img/op/b_line_00.png", 0);
    const m_Font_name& faces = Singleton<m_Font_name>::Get();
    font_list = Fnt_Create(faces.common.data(), 16, 6, 3);
    font_text = Fnt_Create(faces.music_text.data(), 16, 5, 2);
    font_title = Fnt_Create(faces.common.data(), 20, 2, 2);
    Load_text();
    Refresh_heard();
    heard[Menu_track] = 1;
}

Music_room::~Music_room() {
    slide = Slide_request{};
    scroll = Smooth_move{};
    panel = Smooth_move{};
    menu::Release(line_picture);
    menu::Release(font_list);
    menu::Release(font_text);
    menu::Release(font_title);
}

// Fills one block per track, choosing the file by index: 0-12 are numbered stage files, 13-50 are
// named by the key of cast record i - 13, and 51-53 are numbered from 0 again. Track 13 thus uses
// record 0, track 50 record 37 and track 53 file 02. The cast records must be loaded before this
// runs.
void Music_room::Load_text() {
    const Sound_control& sound = Singleton<Sound_control>::Get();
    const Boss_info& cast = Singleton<Boss_info>::Get();
    for (int i = 0; i < track_count; ++i) {
        Block& b = texts[static_cast<std::size_t>(i)];
        std::wstring path;
        if (i <= 12) {
            wchar_t buf[64];
            std::swprintf(buf, 64, L"text_dat/music/bgm_text_STAGE_%02d.txt", i);
            path = buf;
        } else if (i <= 50) {
            path = L"text_dat/music/bgm_text_BOSS_" +
                   From_utf16(cast.bosses[static_cast<std::size_t>(i - 13)].key) + L".txt";
        } else {
            wchar_t buf[64];
            std::swprintf(buf, 64, L"text_dat/music/bgm_text_ETC_%02d.txt", i - 51);
            path = buf;
        }
        // The file's first line is the title; the rest is the description from block line 2 on.
        std::array<Text_line_file::Line, 20> targets{};
        targets[0] = menu::Line_of(b[0]);
        for (std::size_t k = 1; k < targets.size(); ++k) targets[k] = menu::Line_of(b[k + 1]);
        if (!menu::Read_lines(path.c_str(), targets, 128, nullptr))
            Sys_Print_debug(L"read_error:[bgm_text_%s.txt]\n",
                            sound.bgm[static_cast<std::size_t>(i)].name.data());
    }
    std::array<Text_line_file::Line, 20> lock_targets{};
    // Row 0 stays empty here: a locked track's title is drawn as question marks, and Draw takes
    // the lock text from row 1 on.
    for (std::size_t k = 0; k < lock_targets.size(); ++k) lock_targets[k] = menu::Line_of(lock[k + 1]);
    // A failed lock file also ends the loading, so the status lines then stay empty.
    if (!menu::Read_lines(L"text_dat/music/bgm_text_lock.txt", lock_targets, 128, L"read_error:bgm_text\n"))
        return;
    std::array<Text_line_file::Line, 3> status_targets{};
    for (std::size_t k = 0; k < status.size(); ++k) status_targets[k] = menu::Line_of(status[k]);
    menu::Read_lines(L"text_dat/music/bgm_text_etc.txt", status_targets, 64, L"read_error:bgm_text\n");
}

// Copies the save record's flags as 0 or 1. It must run again after music_heard changes, as Update
// does on a confirming decide, or the list goes on showing the track as unheard.
void Music_room::Refresh_heard() {
    const Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    for (int i = 0; i < track_count; ++i)
        heard[static_cast<std::size_t>(i)] = r.music_heard[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
    // The first track and "EXIT" are open whatever the save record holds.
    heard[0] = 1;
    heard[exit_entry] = 1;
    // The menu music plays on every title, so it stays listed as heard.
    heard[Menu_track] = 1;
}

// Sends the cursor and list to the top and lets the panel rise from 130 to 80 over 10 frames.
// shown and info_fade are left alone, so the panel still refers to the last track chosen.
void Music_room::Enter() {
    back = false;
    panel.x = 0.0f;
    panel.y = 130.0f;
    panel.Start(0.0f, 80.0f, 10);
    cursor = 0;
    scroll.Start(0.0f, 0.0f, 10);
}

void Music_room::Show_panel() {
    panel.x = 0.0f;
    panel.y = 130.0f;
    panel.Start(0.0f, 80.0f, 10);
}

// The save here is what puts the heard flags set during the visit into the file.
void Music_room::Leave() {
    Singleton<Sound_control>::Get().Play_se(2, 255);
    slide.Ask(0.0f, 0.0f);
    back = true;
    menu::Save();
}

void Music_room::Update() {
    Sound_control& sound = Singleton<Sound_control>::Get();
    bool moved = false;
    if (menu::Repeats(menu::Press(3), 5)) {
        // Adding 54 modulo 55 is one step up: from entry 0 it lands on 54, "EXIT".
        cursor = (cursor + 54) % 55;
        moved = true;
    }
    if (menu::Repeats(menu::Press(0), 5)) {
        cursor = (cursor + 1) % 55;
        moved = true;
    }
    if (moved) {
        scroll.Start(0.0f, 30.0f * cursor, 10);
        sound.Play_se(0, 255);
    }
    // Decide on a track is answered by the music itself, its silence or the panel: no effect sound.
    if (menu::Pressed(menu::Press(4))) {
        const int c = cursor;
        const bool c_heard = heard[static_cast<std::size_t>(c)] != 0;
        bool stopped = false;
        if (c == exit_entry) {
            Leave();
        } else if (c_heard && (c != shown || !sound.Is_bgm_playing())) {
            // Reached for a heard track that is not the shown one, or for the shown one while
            // nothing plays.
            sound.Stop_bgm();
            shown = c;
            sound.Play_bgm(c);
            Show_panel();
            armed = false;
        } else if (c_heard) {
            // Deciding on the track that is already playing stops it. stopped keeps info_fade as
            // it is, so the panel fades out from there in Draw instead of vanishing at once.
            sound.Stop_bgm();
            panel.Start(0.0f, 130.0f, 10);
            armed = false;
            stopped = true;
        } else if (armed && c == shown) {
            // The second decide on the same unheard track marks it heard in the save record, then
            // plays it.
            sound.Stop_bgm();
            Singleton<SAVE_dat>::Get().save_rec.music_heard[static_cast<std::size_t>(c)] = 1;
            Refresh_heard();
            shown = c;
            sound.Play_bgm(c);
            Show_panel();
            armed = false;
        } else {
            // The first decide on an unheard track shows the lock text and arms it; the current
            // music goes on. Choosing another unheard track arms that one instead, because
            // confirming needs the cursor on shown.
            shown = c;
            Show_panel();
            armed = true;
        }
        if (!stopped) info_fade = 0;
    }
    if (menu::Pressed(menu::Press(5))) {
        sound.Stop_bgm();
        panel.Start(0.0f, 130.0f, 10);
        armed = false;
    }
    // The first press jumps to "EXIT" and a second one leaves. Testing back keeps Leave from
    // running twice when decide on "EXIT" falls in the same frame.
    if (menu::Pressed(menu::Press(6)) && !back) {
        if (cursor == exit_entry) {
            Leave();
        } else {
            sound.Play_se(2, 255);
            cursor = exit_entry;
            // 1620 is 30 * 54, the scroll offset of the "EXIT" row.
            scroll.Start(0.0f, 1620.0f, 10);
        }
    }
    scroll.Update();
    panel.Update();
}

// Up to 5 rows above and 14 below the cursor: cursor 20 draws 15-34, and cursor 54 draws 49-53
// since "EXIT" is drawn separately.
int Music_room::First_drawn(int c) { return std::max(0, c - 5); }
int Music_room::Last_drawn(int c) { return std::min(track_count - 1, c + 14); }

void Music_room::Draw() {
    const Sound_control& sound = Singleton<Sound_control>::Get();
    const float x0 = 640.0f - Strip_x();
    const float sy = Strip_y();
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(sy);
    const int white = Gfx_Make_color(255, 255, 255);
    const bool playing = sound.Is_bgm_playing();

    Gfx_Set_blend(GFX_BLEND_ALPHA, 150);
    Gfx_Draw_box(ix, iy + 90, ix + 640, iy + 110, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    Gfx_Draw_box(ix, iy + 90, ix + 640, iy + 110, white, 0);
    Fnt_Draw_text(ix + 10, iy + 92, white, -1, L"→");

    const float scroll_y = scroll.y;
    for (int i = First_drawn(cursor); i <= Last_drawn(cursor); ++i) {
        // Once the scroll has settled at 30 * cursor, the cursor's row stands at y 90 beside the
        // fixed arrow: the list moves, not the arrow.
        const int y = static_cast<int>(sy + 90.0f + 30.0f * i - scroll_y);
        if (heard[static_cast<std::size_t>(i)] != 0) {
            wchar_t number[8];
            std::swprintf(number, 8, L"%02d:", i + 1);
            const std::wstring row = number + std::wstring(texts[static_cast<std::size_t>(i)][0].data());
            Fnt_Draw_text(ix + 30, y, white, font_list, row.c_str());
        } else {
            Fnt_Draw_text(ix + 30, y, Gfx_Make_color(200, 0, 0), font_list, L"??????????");
        }
    }
    Fnt_Draw_text(ix + 30, static_cast<int>(sy + 90.0f + 1620.0f - scroll_y), white, font_list, L"EXIT");
    menu::Draw_line(ix + 500, iy + 92, white, -1, status[playing ? 0 : 2].data());

    // Panels.
    Gfx_Set_blend(GFX_BLEND_ALPHA, 200);
    // Brightness 0 turns the line picture black. These two pieces go over the rows already drawn
    // and dim everything above and below the cursor bar, so they must come after the list.
    Gfx_Set_bright(0, 0, 0);
    Gfx_Draw_stretched(x0, sy, x0 + 640, sy + 90, line_picture, 1);
    Gfx_Draw_stretched(x0 + 640, sy + 480, x0, sy + 110, line_picture, 1);
    Gfx_Set_bright(100, 100, 100);
    Gfx_Draw_stretched(x0 + 170, sy + 130, x0 + 635, sy + 480, line_picture, 1);
    Gfx_Set_bright(100, 100, 255);
    Gfx_Draw_stretched(x0 + 170, sy + 170, x0 + 635, sy + 480, line_picture, 1);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Draw_box(ix + 170, iy + 130, ix + 635, iy + 170, white, 0);
    Gfx_Draw_box(ix + 170, iy + 130, ix + 635, iy + 480, white, 0);

    // The info panel of the shown track: the lines slide into place as it fades in.
    const std::size_t s = static_cast<std::size_t>(std::clamp(shown, 0, track_count - 1));
    const bool s_heard = heard[s] != 0;
    const float p = panel.y;
    const float f = info_fade / 255.0f;
    Gfx_Set_blend(GFX_BLEND_ALPHA, info_fade);
    if (s_heard)
        Fnt_Draw_text(ix + 180, static_cast<int>(sy + 50 + p + 10 * f), white, font_title,
                      texts[s][0].data());
    else
        Fnt_Draw_text(ix + 180, static_cast<int>(sy + 50 + p + 10 * f), white, font_title,
                      L"？？？？？？？？");
    for (int k = 0; k < 5; ++k) {
        const float y = sy + 50 + p + 30 + 20 * k - (30 + 5 * k) + (30 + 5 * k) * f;
        const std::size_t line = static_cast<std::size_t>(k + 1);
        if (s_heard)
            menu::Draw_line(ix + 180, static_cast<int>(y), white, font_text, texts[s][line].data());
        else
            menu::Draw_line(ix + 180, static_cast<int>(y), Gfx_Make_color(255, 55, 55), font_text,
                            lock[line].data());
    }
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    // The fade steps in Draw, by 10 a call, so it runs from 0 to 255 in 26 draws. An armed track
    // keeps its lock text visible even in silence.
    if (playing || armed)
        info_fade = std::min(255, info_fade + 10);
    else
        info_fade = std::max(0, info_fade - 10);
}
