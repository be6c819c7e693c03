// Drawing of one in-game frame: the playfield layers, the board and overlays, the screen captures,
// the replay thumbnail and the fades.
#include <algorithm>
#include <cmath>
#include <optional>

#include "boss/Boss_control.h"
#include "boss/Talk_main.h"
#include "data/Replay_main.h"
#include "data/STG_set.h"
#include "scenery/Back_main.h"
#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "enemy/Rival_control.h"
#include "core/Fps_main.h"
#include "core/Game_spd.h"
#include "core/Random.h"
#include "core/m_ASync.h"
#include "core/m_SCREEN_SPD.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "play/Board_main.h"
#include "field/Delete_en.h"
#include "effects/FLASH_SCREEN.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "field/Rensa_en.h"
#include "play/STG_main.h"
#include "play/Screen_text.h"
#include "player/Player_control.h"

namespace {

constexpr double Pi = 3.141592653589;

STG_main::Trace_fn draw_trace_fn = nullptr;

void trace(const char* step) {
    if (draw_trace_fn != nullptr) draw_trace_fn(step);
}

void kind(int k, std::uint8_t clip = 1, std::uint8_t value = 0) {
    Singleton<Effect_main>::Get().Draw_kind(k, clip, value);
}

void kinds(std::initializer_list<int> ks) {
    for (int k : ks) kind(k);
}

void screen_event(int k) { Singleton<Effect_main>::Get().Draw_screen_event(k); }

bool holds(const std::array<std::int32_t, 4>& slots, int value) {
    return std::find(slots.begin(), slots.end(), value) != slots.end();
}

void black_box(int x1, int y1, int x2, int y2, int alpha) {
    Gfx_Set_blend(GFX_BLEND_ALPHA, alpha);
    Gfx_Draw_box(x1, y1, x2, y2, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
}

// Releases the record's image and grabs its rectangle into a new one.
void grab(Screen_capture_rec& c) {
    if (c.image != -1) Sys_Delete_handle(c.image);
    c.image = Gfx_Make_image(c.w, c.h);
    if (c.image != -1) Gfx_Grab_screen(c.x, c.y, c.x + c.w, c.y + c.h, c.image, 1);
}

// Where a centred rectangle of size `size` lies along one axis of the play area.
int clamp_to_play(float at, int size, float extent, float low_edge, float high_edge) {
    const int half = size / 2;
    if (at < static_cast<float>(half)) return static_cast<int>(low_edge);
    if (at >= extent - static_cast<float>(half)) return static_cast<int>(high_edge) - size;
    return static_cast<int>(low_edge + at) - half;
}

}  // namespace

void STG_main::Set_draw_trace(Trace_fn fn) { draw_trace_fn = fn; }

void Screen_capture_rec::Take(int whole) {
    if (whole != 0) {
        Replay_main& replay = Singleton<Replay_main>::Get();
        if (replay.capture != -1) Sys_Delete_handle(replay.capture);
        replay.capture = Gfx_Make_image(w, h);
        if (replay.capture != -1) Gfx_Grab_screen(x, y, x + w, y + h, replay.capture, 1);
        return;
    }
    grab(*this);
}

void STG_main::Draw() {
    const Game_spd& spd = Singleton<Game_spd>::Get();
    const bool skipped = spd.on != 0 && !spd.Runs_this_frame();
    if (skipped) {
        trace("slow.picture");
        Gfx_Draw_image(0, 0, captures[2]->image, 1);
    } else {
        // The pause menu's frames are not in a replay (STG_main::Update): what they draw takes no
        // number from the run's generator, though the board's flickering effects would take one a
        // frame. The replay thumbnail below draws its own number directly and is not held.
        std::optional<Random_hold> hold;
        if (last_state == GAME_state::Pause_menu) hold.emplace();
        const bool drew_playfield = last_state == GAME_state::Play || last_state == GAME_state::Talk ||
                                    last_state == GAME_state::Stage_clear;
        switch (last_state) {
            case GAME_state::Pause_menu: Draw_pause(); break;
            case GAME_state::Play:
            case GAME_state::Talk:
            case GAME_state::Stage_clear: Draw_playfield(); break;
            case GAME_state::Game_over_menu: Draw_game_over(); break;
            case GAME_state::Retry:
            case GAME_state::To_ending:
            case GAME_state::To_menu:
            case GAME_state::To_result:
            case GAME_state::To_menu_11:
            case GAME_state::To_exit:
            case GAME_state::To_secret: break;
            default: Sys_Print_debug(L"STG_main : GAME_stateの値が以上です\n"); break;
        }
        trace("board");
        board->Draw();
        if (last_state == GAME_state::Talk) {
            trace("talk");
            talk->Draw();
            kind(0);
        }
        kind(8);
        if (last_state != GAME_state::Pause_menu) kind(101);
        trace("frame");
        Gfx_Draw_box(static_cast<int>(play_x), static_cast<int>(play_y), static_cast<int>(play_x + play_w),
                     static_cast<int>(play_y + play_h), Gfx_Make_color(100, 100, 100), 0);
        kind(81, 0);
        kind(82, 0, 1);

        if (Singleton<STG_set>::Get().play_replay != 0) {
            trace("replay.ticker");
            Singleton<m_SCREEN_SPD>::Get().Draw();
            const std::wstring notice = screen_text::Substitute(texts[13][0].data(), {});
            const int width = screen_text::Width(fonts[0], notice);
            const int right = static_cast<int>(play_x) - 5;
            black_box(5, 360, right, 380, 200);
            Gfx_Set_clip(5, 360, right, 380);
            const int x = 125 - all_frames % (width + 240);
            screen_text::Draw(x, 360, Gfx_Make_color(255, 255, 255), fonts[0], notice);
            Gfx_Set_clip(0, 0, 640, 480);
        }
        if (stage_kind == 1) boss->Draw_marker();
        if (stage_kind == 2 || stage_kind == 3) rival->Draw_marker();
        if (stage_end != 0 || all_clear != 0) {
            trace("tally");
            Draw_tally();
        }
        kind(70, 0);
        kind(7, 0);
        trace("fps");
        const Fps_main& fps = Singleton<Fps_main>::Get();
        Fnt_Draw_format_font(560, 460, Gfx_Make_color(255, 255, 255), fps.font, L"%4.2ffps",
                             static_cast<double>(fps.average));

        hold.reset();

        for (int i : {0, 1, 3}) {
            Screen_capture_rec& c = *captures[static_cast<std::size_t>(i)];
            if (c.taken != 1) continue;
            grab(c);
            c.taken = 0;
        }

        // The thumbnail's chance comes every 60 frames of the run (play_frames), not of the screen
        // (all_frames): the pause menu's frames, which a replay does not have, must not move the frames
        // at which it draws its number. The frame that opens the pause ends outside play and has no
        // chance; the one that closes it counts and takes the chance in its place, as the replay's
        // frame does, so the numbers are drawn in the same order. A chance taken over the pause or
        // game-over picture grabs at the next frame that draws the playfield, so the thumbnail
        // never shows a menu.
        Screen_capture_rec& thumb = *captures[4];
        if (game_state == GAME_state::Play) {
            const int ne = enemy->bullets->Highest_used() + 1;
            const int nb = boss->bullets->Highest_used() + 1;
            const int half = thumb_best / 2;
            bool flag = false;
            if (Singleton<Replay_main>::Get().capture == -1) {
                flag = true;
            } else if ((ne >= half || nb >= half) && play_frames % 60 == 0 &&
                       Singleton<m_ASync>::Get().loads_pending == 0) {
                flag = Rnd_Get(100) >= 90;
            }
            // The panels that close a stage or a run (the stage tally, the practice and run-end
            // questions) are drawn while the state is still play, but they are no picture of it: a
            // flag raised under them is dropped. The draw above is still made, so the run's random
            // sequence is the same as a replay recorded without this rule.
            if (stage_end != 0 || all_clear != 0) flag = false;
            if (flag) {
                thumb.taken = 1;
                thumb_best = std::max(ne, nb);
            }
        }
        if (thumb.taken != 0 && drew_playfield) {
            trace("thumbnail");
            thumb.x = clamp_to_play(player->ship->pos->x, thumb.w, play_w, play_rect->left, play_rect->right);
            thumb.y = clamp_to_play(player->ship->pos->y, thumb.h, play_h, play_rect->top, play_rect->bottom);
            thumb.Take(1);
            thumb.taken = 0;
        }
        if (spd.on != 0) grab(*captures[2]);

        if (shrink_on != 0 && shrink_count < 100 && shrink_stop == 0) {
            Screen_capture_rec& c = *captures[5];
            if (shrink_count == 0 && c.image != -1) {
                Sys_Delete_handle(c.image);
                c.image = -1;
            }
            Gfx_Draw_stretched(5.0f, 5.0f, 635.0f, 475.0f, c.image, 1);
            c.Take(0);
        }
        last_state = game_state;
    }

    if (all_clear != 0 && clear_fade_mode == 2)
        black_box(0, 0, 640, 480, static_cast<int>(static_cast<float>(clear_fade) * 1.0625f));
    if (all_frames < 10) black_box(0, 0, 640, 480, static_cast<int>(255.0f - static_cast<float>(all_frames) * 25.5f));
}

void STG_main::Draw_playfield() {
    const bool boss_on = stage_kind == 1;
    const bool rival_on = stage_kind == 2 || stage_kind == 3;
    const bool enemies_on = stage_kind == 0;
    const int left = static_cast<int>(play_rect->left), top = static_cast<int>(play_rect->top);
    const int bottom = static_cast<int>(play_rect->bottom);
    const int px = static_cast<int>(play_x), py = static_cast<int>(play_y);
    const int pw = static_cast<int>(play_w), ph = static_cast<int>(play_h);

    if (last_state != GAME_state::Stage_clear) {
        trace("back");
        back->Draw();
    }

    const Boss_body& body = *boss->body1;
    if (boss_knd == 26 && body.phase == 7 && (body.phase_state == 2 || body.phase_state == 5)) {
        trace("mirror");
        const int t = body.t;
        const int cy = py + ph / 2;
        const int d = static_cast<int>(50.0 * std::sin((t + 200) * Pi / 400.0));
        const int band = Gfx_Make_image(pw, 120);
        Gfx_Set_blend(GFX_BLEND_ALPHA, t);
        if (band != -1) Gfx_Grab_screen(px, cy - d, px + pw, cy + 120 - d, band, 1);
        Gfx_Draw_box(px, cy - d, px + pw, cy + 120 - d, Gfx_Make_color(0, 0, 0), 1);
        Gfx_Set_bright(100, 150, 200);
        Gfx_Draw_rotated_f(static_cast<float>(px + pw / 2 + 100.0 * std::sin(t * 2.0 * Pi / 1000.0)),
                           static_cast<float>(cy + 60 - d), -1.0, 0.0, band, 1, 0);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        if (band != -1) Sys_Delete_handle(band);
    }

    if (stage_end != 0) {
        trace("darkening");
        const int c = fade_count;
        const int alpha = c <= 100 ? static_cast<int>(static_cast<float>(c) * 2.55f)
                                   : static_cast<int>(255.0f - static_cast<float>(c - 100) * 2.55f);
        black_box(px, py, px + pw, py + ph, alpha);
    }

    kinds({74, 95});
    Singleton<FLASH_SCREEN>::Get().Draw(2);

    const int start = part_no == 1 ? 200 : 0;
    for (std::int32_t e : stage_event) {
        if (e < 0 || e > 3 || stage_frame < start || stage_frame >= start + 100) continue;
        trace("scratches");
        for (int k = 0; k < 3; ++k) {
            const double half = play_w / 2.0;
            double r = (Rnd_Get(10000) / 10000.0) * play_w - half;
            r = std::clamp(r, -half, half);
            const int x = static_cast<int>(half + r);
            const int w = std::clamp(-2 + static_cast<int>(5.0 * Rnd_Get(10000) / 10000.0), -2, 2);
            Gfx_Draw_box(left + x, top, left + x + w, bottom, Gfx_Make_color(0, 0, 0), 1);
        }
    }

    trace("events.under");
    kind(78);
    screen_event(33);
    kind(33);
    screen_event(34);
    screen_event(35);
    kinds({36, 37});
    for (int e : {38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 42, 50}) screen_event(e);

    kind(75);
    if (boss_on) boss->Draw_hp_ring();
    kinds({61, 64, 67, 68, 10, 80});
    trace("player.special");
    player->Draw_special();
    kinds({16, 17, 18, 19, 20, 21, 99, 53});

    trace("rings");
    Singleton<Delete_en>::Get().Draw();
    Singleton<Rensa_en>::Get().Draw();
    trace("items");
    Singleton<Item_main>::Get().Draw();

    // The boss's four modifier slots are the section's stage events, as the enemy manager's are: a
    // boss section dealt the black-bullets card (33) draws the boss's bullets black too. The event
    // table lists 33 under the enemies only, yet the draw never keeps it out of a boss section, and
    // a card on the board that changed nothing in its section would mislead the player.
    const std::uint8_t boss_silhouette = holds(boss->stage_events, 33) ? 1 : 0;
    if (boss_on) {
        trace("boss.bullets.under");
        boss->bullets->Draw(1, boss_silhouette);
    }

    // The ship lies over its own shots and lasers, and those over items and rings.
    trace("player.zones");
    player->Draw_zones();
    trace("player.shots");
    player->shots->Draw(0, 0);
    trace("player.lasers");
    player->lasers->Draw();
    trace("player");
    player->Draw();

    if (enemies_on) {
        trace("enemies");
        enemy->Draw();
    }
    if (!(boss_knd == 37 && body.phase == 10)) kind(2);
    kind(73);
    if (boss_on) {
        trace("boss.bodies");
        boss->Draw_bodies();
    }
    if (rival_on) {
        trace("rival");
        rival->Draw();
    }
    kinds({107, 13});
    Singleton<FLASH_SCREEN>::Get().Draw(1);
    kinds({77, 11});

    if (enemies_on) {
        trace("enemy.bullets");
        enemy->bullets->Draw(0, holds(enemy->stage_events, 33) ? 1 : 0);
        enemy->lasers->Draw();
    }
    if (boss_on) {
        trace("boss.bullets");
        boss->lasers->Draw();
        boss->bullets->Draw(0, boss_silhouette);
        boss->Draw_zones();
    }

    if (holds(stage_event, 29) && last_state != GAME_state::Stage_clear) {
        trace("inversion");
        Gfx_Set_blend(GFX_BLEND_INVSRC_DEST, 255);
        Gfx_Draw_box(static_cast<int>(play_x + event_rect[0]), static_cast<int>(play_y + event_rect[1]),
                     static_cast<int>(play_x + event_rect[2]), static_cast<int>(play_y + event_rect[3]),
                     Gfx_Make_color(255, 255, 255), 1);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
    }

    kinds({94, 69, 79, 100, 102, 93, 54, 55, 56, 57, 106, 9, 14, 15, 105, 58, 59, 52, 51,
           32, 31, 4,  5,  3,   6,   60, 1,  96, 97, 98, 87,  90, 85, 88, 86, 89, 103, 104});

    if (boss_on) {
        trace("boss.hud");
        boss->Draw_spell_names();
        boss->Draw_hud();
        boss->Draw_bonus();
    }
    if (rival_on) {
        trace("rival.hud");
        rival->Draw_hud();
    }
    Singleton<FLASH_SCREEN>::Get().Draw(0);
}
