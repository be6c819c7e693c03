// The pause and game-over menus over a blurred picture of the play area, and the in-game texts.
#include <span>

#include "data/Player_Upgrade.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "core/m_ASync.h"
#include "core/m_SCREEN_SPD.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "play/STG_main.h"
#include "play/Screen_text.h"
#include "player/Player_control.h"
#include "services/Controller.h"
#include "services/Sound_control.h"
#include "core/Text_line_file.h"

namespace {

// The position in this table is the number the draw code uses: 0 is the pause page, 1 to 3 are the
// confirm pages picked by pause_cursor, and Draw_game_over picks its own by number. Keep the order
// when adding a file.
constexpr const wchar_t* Text_paths[STG_main::Text_files] = {
    L"text_dat/game/stop_text_00.txt",     L"text_dat/game/stop_text_01.txt",
    L"text_dat/game/stop_text_02.txt",     L"text_dat/game/stop_text_03.txt",
    L"text_dat/game/gameover_text_00.txt", L"text_dat/game/gameover_text_01.txt",
    L"text_dat/game/gameover_text_02.txt", L"text_dat/game/gameover_text_03.txt",
    L"text_dat/game/gameover_text_04.txt", L"text_dat/game/gameover_text_05.txt",
    L"text_dat/game/gameover_text_06.txt", L"text_dat/game/end_stage_00.txt",
    L"text_dat/game/end_practice_00.txt",  L"text_dat/game/replay_00.txt"};

constexpr int Se_cursor = 0, Se_confirm = 1;

std::int32_t press_count(int logical) { return Singleton<Controller>::Get().Get_press(logical); }
bool pressed(int logical) { return press_count(logical) == 1; }
bool live_pressed(int logical) { return Singleton<Controller>::Get().Get_live_press(logical) == 1; }
// A press, and then every tenth frame once the button has been held past twenty.
bool repeated(int logical) {
    // With a steady hold this is true at counts 1, 30, 40, 50 and so on; 20 itself is excluded by
    // the strict test.
    const std::int32_t n = press_count(logical);
    return n == 1 || (n > 20 && n % 10 == 0);
}

void se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }

int triple_money() {
    // During playback the flag comes from Player_Upgrade instead of the save record, so a replay
    // does not depend on the option as it is set now.
    if (Singleton<STG_set>::Get().play_replay != 0) return Singleton<Player_Upgrade>::Get().replay_toggle;
    return Singleton<SAVE_dat>::Get().save_rec.option_toggle_5;
}

void add_money(std::int64_t amount) { Singleton<SAVE_dat>::Get().Add_money(amount, triple_money()); }

void blurred_play_area(const Screen_capture_rec& c, bool blur, int strength, float x, float y) {
    // The filter works on the captured image itself, so calls on successive frames pile up and the
    // blur stays once they stop. Callers therefore pass blur only while a menu opens. An image of
    // -1 skips the filter.
    if (blur && c.image != -1) Gfx_Filter_image(c.image, 1, 8, strength);
    Gfx_Draw_image(static_cast<int>(x), static_cast<int>(y), c.image, 1);
}

void panel(int x1, int y1, int x2, int y2, int alpha) {
    // Leaves the blend mode at none, so a caller that wants its text to fade must set the alpha
    // after this call, as Draw_pause does.
    Gfx_Set_blend(GFX_BLEND_ALPHA, alpha);
    Gfx_Draw_box(x1, y1, x2, y2, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    Gfx_Draw_box(x1, y1, x2, y2, Gfx_Make_color(255, 255, 255), 0);
}

}  // namespace

void STG_main::Load_texts() {
    // Each line starts as a single space, so the lines of a file that is never reached below still
    // draw as blanks.
    for (auto& file : texts)
        for (auto& line : file) {
            line.fill(L'\0');
            line[0] = L' ';
        }
    // The texts are read with background loading off, and it is switched back on only if it was on
    // before.
    const std::uint8_t was_async = Singleton<m_ASync>::Get().async_loading_on;
    if (was_async != 0) Sys_Set_async_load(0);
    for (int f = 0; f < Text_files; ++f) {
        if (!Text_line_file::Read(Text_paths[f], std::span(texts[static_cast<std::size_t>(f)]), Text_width, nullptr)) {
            Sys_Print_debug(L"game_text:read_error\n");
            // The first failure gives up on the remaining files too. It leaves the loop rather
            // than the function, so that background loading is still restored below.
            break;
        }
    }
    if (was_async != 0) Sys_Set_async_load(1);
}

void STG_main::Update_pause() {
    // No input is read during the twenty steps of the fade. Changing page sets the fade back to 0,
    // so each new page has the same delay.
    if (pause_fade < 20) {
        ++pause_fade;
        return;
    }
    if (pause_page == 0) {
        if (repeated(3)) {
            // Adding 3 modulo 4 steps back by one without going negative: from 0 the cursor goes
            // to 3.
            pause_cursor = (pause_cursor + 3) % 4;
            se(Se_cursor);
        }
        if (repeated(0)) {
            pause_cursor = (pause_cursor + 1) % 4;
            se(Se_cursor);
        }
        if (!pressed(4)) return;
        se(Se_confirm);
        switch (pause_cursor) {
            case 0:
                game_state = saved_state;
                // The next pause has to fade in from the start again.
                pause_fade = 0;
                Singleton<Controller>::Get().Resume_game_input();
                // In the first section the music only starts at frame 100.
                if (stage_frame >= 100 || part_no != 1) Singleton<Sound_control>::Get().Resume_bgm();
                break;
            case 1:
            case 2:
            case 3:
                // The three other entries share one confirm page. pause_cursor is left alone,
                // since it still says which action to carry out and which text to draw.
                pause_page = 1;
                // The cursor starts on the choice that goes back, so a hasty second press does not
                // end the run.
                confirm_cursor = 1;
                pause_fade = 0;
                break;
            default: Sys_Print_debug(L"不明なメニューが選択されました\n"); break;
        }
        return;
    }
    // With two choices, either direction is the same flip.
    if (pressed(0) || pressed(3)) confirm_cursor = 1 - confirm_cursor;
    if (!pressed(4)) return;
    se(Se_confirm);
    if (confirm_cursor != 0) {
        pause_page = 0;
        pause_fade = 0;
        return;
    }
    STG_set& set = Singleton<STG_set>::Get();
    switch (pause_cursor) {
        case 1: game_state = GAME_state::Retry; break;
        case 2:
            set.show_result = 0;
            set.after_run = 0;
            set.record = 0;
            game_state = GAME_state::To_menu;
            break;
        case 3: game_state = GAME_state::To_exit; break;
        default: Sys_Print_debug(L"不明なメニューが選択されました\n"); break;
    }
    pause_page = 0;
}

void STG_main::Update_game_over() {
    STG_set& set = Singleton<STG_set>::Get();
    m_SCREEN_SPD& spd = Singleton<m_SCREEN_SPD>::Get();
    // Every opening starts from the first page with all counters at 0, also after a continue.
    if (game_over_open == 0) {
        // Marks the menu as open so that the counters are reset once per opening; the last line of
        // this function clears the mark when the state changes.
        game_over_open = 1;
        menu_count = 0;
        menu_cursor = 0;
        menu_page = 0;
    }
    ++menu_count;
    // Also runs after a page change, because that sets menu_count back to 0.
    if (menu_count == 1) spd.speed_mode = 0;
    // Input is first read on the 71st step of a page, so buttons still being pressed from play do
    // not choose anything.
    if (menu_count >= 71) {
        // Extra and tutorial runs offer no continue, however many the ship has left.
        const bool no_continue = player->ship->continues < 1 || extra != 0 || tutorial != 0;
        if (set.play_replay != 0) {
            spd.speed_mode = 0;
            // Playback is the one case here that reads Get_live_press; the other branches use
            // Get_press.
            if (live_pressed(3) || live_pressed(0)) menu_cursor = 1 - menu_cursor;
            if (live_pressed(4)) {
                se(Se_confirm);
                if (menu_cursor == 0) {
                    game_state = GAME_state::Retry;
                } else {
                    set.show_result = 0;
                    game_state = GAME_state::To_menu;
                }
            }
        } else if (practice != 0) {
            // Practice uses buttons 1 and 2 instead of 3 and 0: its two choices are drawn side by
            // side on one line.
            if (pressed(1) || pressed(2)) menu_cursor = 1 - menu_cursor;
            if (pressed(4)) {
                spd.speed_mode = 0;
                if (menu_cursor == 0) {
                    game_state = GAME_state::Retry;
                } else {
                    result_ready = 1;
                    set.show_result = 0;
                    game_state = GAME_state::To_menu;
                }
            }
        } else if (menu_page == 0 && no_continue) {
            if (pressed(4)) {
                if (practice != 0) {
                    set.after_run = 0;
                    set.show_result = 0;
                    add_money(earned / 100);
                    game_state = GAME_state::To_menu;
                } else {
                    Set_result(0);
                    if (extra != 0) {
                        result_ready = 1;
                        set.after_run = 1;
                        // An extra run pays a quarter more, with the fraction cut off: 1003 earned
                        // gives 1253.
                        add_money(static_cast<std::int64_t>(static_cast<double>(earned) * 1.25));
                    } else {
                        add_money(earned);
                    }
                    game_state = GAME_state::To_result;
                }
            }
        } else if (menu_page == 0) {
            if (repeated(3) || repeated(0)) {
                menu_cursor = 1 - menu_cursor;
                se(Se_cursor);
            }
            if (pressed(4)) {
                se(Se_confirm);
                if (menu_cursor == 0) {
                    player->out = 0;
                    // This cannot go below 0, since no_continue has already sent a ship with fewer
                    // than one continue to the branch above.
                    player->ship->continues -= 1;
                    game_state = saved_state;
                    Singleton<Sound_control>::Get().Resume_bgm();
                    continued = 1;
                    Scale_earned();
                }
                // Reached for both choices. After a continue the page set here does not matter, as
                // the state has changed and the next opening resets it.
                menu_count = 0;
                menu_page = 1;
                // The confirm page starts on the choice that returns to the first page; only
                // cursor 0 ends the run.
                menu_cursor = 1;
            }
        } else {
            if (repeated(3) || repeated(0)) {
                menu_cursor = 1 - menu_cursor;
                se(Se_cursor);
            }
            if (pressed(4)) {
                se(Se_confirm);
                if (menu_cursor != 0) {
                    menu_count = 0;
                    menu_page = 0;
                    menu_cursor = 0;
                } else {
                    result_ready = 1;
                    set.after_run = 1;
                    if (practice != 0) {
                        set.show_result = 0;
                        add_money(earned / 100);
                        game_state = GAME_state::To_menu;
                    } else {
                        Set_result(0);
                        add_money(earned);
                        game_state = GAME_state::To_result;
                    }
                }
            }
        }
    }
    // Whichever branch left the menu, the next game over must start afresh.
    if (game_state != GAME_state::Game_over_menu) game_over_open = 0;
}

namespace {

// The lines of one text file centred on cx from y0, with brackets round one of them (-1: none).
void draw_lines(const std::array<std::array<wchar_t, STG_main::Text_width>, STG_main::Text_lines>& lines, int font,
                int cx, int y0, int bracket_line, std::initializer_list<long long> values) {
    const int white = Gfx_Make_color(255, 255, 255);
    for (int k = 0; k < STG_main::Text_lines; ++k) {
        // The values are put in before the width is measured, so the line is centred as it will be
        // shown.
        const std::wstring line = screen_text::Substitute(lines[static_cast<std::size_t>(k)].data(), values);
        const int w = screen_text::Width(font, line);
        const int x = cx - w / 2;
        const int y = y0 + 20 * k;
        screen_text::Draw(x, y, white, font, line);
        // The brackets are drawn outside the measured width, so the text does not shift when the
        // cursor moves.
        if (k == bracket_line) {
            screen_text::Draw(x - 15, y, white, font, L"[");
            screen_text::Draw(x + w + 10, y, white, font, L"]");
        }
    }
}

}  // namespace

void STG_main::Draw_pause() {
    Gfx_Draw_image(0, 0, captures[0]->image, 1);
    // The strength grows with the fade, from 0 to 38. The confirm page has its own fade but adds
    // no blur.
    blurred_play_area(*captures[1], pause_fade < 20 && pause_page == 0, pause_fade * 2, play_rect->left,
                      play_rect->top);
    const int px = static_cast<int>(play_x), py = static_cast<int>(play_y);
    const int pw = static_cast<int>(play_w), ph = static_cast<int>(play_h);
    panel(px, py, px + pw, py + ph, pause_fade >= 20 ? 150 : static_cast<int>(pause_fade * 7.5));
    // Must follow panel, which resets the blend. The text reaches 255 at a fade of 20, just as the
    // panel behind it reaches 150.
    Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(pause_fade * 12.75));
    const int cx = px + pw / 2, y0 = py + 120;
    if (pause_page == 0) {
        draw_lines(texts[0], fonts[1], cx, y0, pause_cursor, {});
    } else if (pause_cursor >= 1 && pause_cursor <= 3) {
        const int first = pause_cursor == 2 ? 4 : 2;
        draw_lines(texts[static_cast<std::size_t>(pause_cursor)], fonts[1], cx, y0, first + confirm_cursor, {});
    }
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
}

void STG_main::Draw_game_over() {
    const int px = static_cast<int>(play_x), py = static_cast<int>(play_y);
    const int pw = static_cast<int>(play_w), ph = static_cast<int>(play_h);
    const bool early = menu_count < 60 && menu_page == 0;
    blurred_play_area(*captures[1], early, menu_count * 2, play_rect->left, play_rect->top);
    // Darkens in step with the blur up to 80; at a count of 30 the alpha is 40.
    Gfx_Set_blend(GFX_BLEND_ALPHA, early ? static_cast<int>(menu_count / 60.0 * 80.0) : 80);
    Gfx_Draw_box(px, py, px + pw, py + ph, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);

    const int cx = px + pw / 2, y0 = py + 120;
    const STG_set& set = Singleton<STG_set>::Get();
    // Only the continues are tested here, because extra and tutorial runs pick their own text
    // before this is looked at.
    const bool no_continue = player->ship->continues < 1;
    if (set.play_replay != 0) {
        draw_lines(texts[10], fonts[1], cx, y0, 2 + menu_cursor, {player->ship->continues});
    } else if (practice != 0) {
        draw_lines(texts[12], fonts[1], cx, y0, -1, {});
        const int white = Gfx_Make_color(255, 255, 255);
        // The brackets are part of the string, so the text file itself is drawn with none.
        screen_text::Draw(cx - 50, py + ph / 4 + 60, white, fonts[1],
                          menu_cursor == 0 ? L"[YES] :  NO " : L" YES  : [NO]");
    } else if (menu_page == 0) {
        if (extra != 0)
            draw_lines(texts[5], fonts[1], cx, y0, -1, {});
        else if (tutorial != 0)
            draw_lines(texts[6], fonts[1], cx, y0, -1, {});
        else if (no_continue)
            draw_lines(texts[7], fonts[1], cx, y0, -1, {});
        else
            draw_lines(texts[4], fonts[1], cx, y0, 6 + menu_cursor, {});
    } else {
        // Lies over the darkening already drawn above. The factor is 150 / 70, so a count of 35
        // gives 74, and the full 150 is reached one step before input is read.
        panel(px, py, px + pw, py + ph, menu_count >= 70 ? 150 : static_cast<int>(menu_count * 2.142857));
        if (no_continue)
            draw_lines(texts[9], fonts[1], cx, y0, -1, {});
        else
            draw_lines(texts[8], fonts[1], cx, y0, 4 + menu_cursor, {});
    }
}
