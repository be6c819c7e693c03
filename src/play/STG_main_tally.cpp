// The panels that close a stage and a run: the stage-clear tally, the all-clear tally, the practice
// end question and the replay-end menu.
#include <algorithm>
#include <cmath>

#include "data/Player_Upgrade.h"
#include "data/STG_set.h"
#include "core/m_ASync.h"
#include "core/m_LOAD_SCENE.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "play/STG_main.h"
#include "play/Screen_text.h"
#include "play/Tally_lines.h"
#include "player/Player_control.h"

namespace {

constexpr double Pi = 3.141592653589;

// Fills black at the given alpha and outlines in opaque white. It leaves blending off, so whatever
// is drawn next must set its own blend if it is to fade.
void panel(int x1, int y1, int x2, int y2, int alpha) {
    Gfx_Set_blend(GFX_BLEND_ALPHA, alpha);
    Gfx_Draw_box(x1, y1, x2, y2, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    Gfx_Draw_box(x1, y1, x2, y2, Gfx_Make_color(255, 255, 255), 0);
}

}  // namespace

// Draws at most one end panel after the stage-clear one. The early returns matter: the practice
// question and the replay menu must both leave before the all-clear tally at the bottom. Apart
// from latching tally, it changes none of the run's state.
void STG_main::Draw_tally() {
    const int px = static_cast<int>(play_x), py = static_cast<int>(play_y);
    const int w = static_cast<int>(play_w), h = static_cast<int>(play_h);
    const int x1 = px + w / 4 - 50, y1 = py + h / 4 - 20, x2 = px + 3 * w / 4 + 50;
    const int tx = px + w / 4 - 20, ty = py + h / 4;
    const int white = Gfx_Make_color(255, 255, 255);
    const STG_set& set = Singleton<STG_set>::Get();
    const bool pending = Singleton<m_ASync>::Get().loads_pending != 0;

    // One y offset for each line the matching builder returns, indexed without a check: a line
    // added there needs an entry here too.
    static constexpr int Stage_offsets[7] = {0, 35, 60, 85, 110, 135, 160};
    static constexpr int Clear_offsets[9] = {0, 35, 60, 85, 110, 135, 160, 185, 210};
    Tally_input in;
    in.extra = extra != 0;
    in.difficulty = difficulty;

    if (game_state == GAME_state::Stage_clear) {
        // Latched on the first count only, because the ship's values move on to the next stage
        // while this panel is still up.
        if (tally_count == 0) tally = {stage, player->ship->power, player->ship->graze, player->ship->point_stage, player->ship->lives};
        panel(x1, y1, x2, py + 3 * h / 4 + 50, 150);
        in.values = tally;
        // The total the stage clear added to the score: once the next stage is built the ship's
        // values are the new stage's, and a bonus counted from them showed 0.
        in.total = next_stage_started != 0 ? tally_total : Practice_bonus();
        const std::vector<std::wstring> lines = Stage_clear_lines(in);
        for (std::size_t k = 0; k < lines.size(); ++k) screen_text::Draw(tx, ty + Stage_offsets[k], white, -1, lines[k]);
        if (!pending && tally_count > 1) {
            // One swing takes 80 counts: at 20 the sine is 1 and the picture sits at y 410, at 60
            // it is -1 and y is 390.
            const double wave = std::sin(tally_count * Pi / 40.0);
            Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(150.0 + 150.0 * wave));
            Gfx_Draw_rotated_f(400.0f, static_cast<float>(400.0 + 10.0 * wave), 0.8, 0.0,
                               Singleton<m_LOAD_SCENE>::Get().load_back_01, 1, 0);
            Gfx_Set_blend(GFX_BLEND_NONE, 0);
        }
    }
    if (all_clear == 0) return;

    const bool playing = set.play_replay != 0;
    if ((practice != 0 && !playing) || set.tutorial != 0) {
        if (end_step == 0) {
            if (end_count < 90) return;
            // Practice_end holds step 0 up to count 120, so the box fades from alpha 112 at 90 to
            // 150 at 120, the alpha of the full panel that replaces it.
            Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(end_count * 1.25));
            // The bottom edge drops by h / 2 over 30 counts: at 105 it is halfway. Multiplying
            // before dividing keeps the integer steps fine.
            const int grown = std::min(py + 3 * h / 4 + 50, py + h / 4 + 50 + (end_count - 90) * (h / 2) / 30);
            Gfx_Draw_box(x1, y1, x2, grown, Gfx_Make_color(0, 0, 0), 1);
            Gfx_Set_blend(GFX_BLEND_NONE, 0);
            Gfx_Draw_box(x1, y1, x2, grown, white, 0);
            return;
        }
        panel(x1, y1, x2, py + 3 * h / 4 + 50, 150);
        screen_text::Draw(tx, ty, white, -1, screen_text::Substitute(texts[12][0].data(), {}));
        screen_text::Draw(tx, ty + 20, white, -1, screen_text::Substitute(texts[12][1].data(), {}));
        // Cursor 0 is YES, which Practice_end turns into a retry; 1 leads to the menu.
        screen_text::Draw(tx, ty + 60, white, -1, end_cursor == 0 ? L"[YES] :  NO " : L" YES  : [NO]");
        return;
    }
    // Step 0 is still waiting, and on entering step 2 Run_end has zeroed the tally.
    if (end_step != 1) return;
    if (playing) {
        // By the replay-end menu's own counter, which the run-end step 1 counts only while a replay
        // plays (end_count stays 0 there).
        panel(px, py + 100, px + w, py + h - 100, std::min(150, static_cast<int>(end_menu_count * 2.142857)));
        // The words and the panel become whole together: at count 35 they stand at 127 and 74, at
        // 71 both are capped.
        Gfx_Set_blend(GFX_BLEND_ALPHA, std::min(255, static_cast<int>(end_menu_count * 3.642857)));
        for (int k = 0; k < Text_lines; ++k) {
            const std::wstring line = screen_text::Substitute(texts[10][static_cast<std::size_t>(k)].data(),
                                                              {player->ship->continues});
            const int lw = screen_text::Width(fonts[0], line);
            const int x = px + w / 2 - lw / 2, y = py + 120 + 20 * k;
            screen_text::Draw(x, y, white, fonts[0], line);
            // Rows 2 and 3 are the choices: cursor 0 brackets row 2 (retry), 1 brackets row 3
            // (menu).
            if (k == end_menu_cursor + 2) {
                screen_text::Draw(x - 15, y, white, fonts[0], L"[");
                screen_text::Draw(x + lw + 15, y, white, fonts[0], L"]");
            }
        }
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        return;
    }
    in.values = tally;
    // Counting it again is sound after the score was paid, since the bonus never reads the score.
    in.total = Clear_bonus();
    in.level_total = Singleton<Player_Upgrade>::Get().Get_total_lv();
    panel(x1, y1, x2, py + 3 * h / 4 + 60, 150);
    const std::vector<std::wstring> lines = All_clear_lines(in);
    for (std::size_t k = 0; k < lines.size(); ++k) screen_text::Draw(tx, ty + Clear_offsets[k], white, -1, lines[k]);
}
