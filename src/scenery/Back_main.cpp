/*
 * Draws everything behind the action in the play area: the 3D scenery first, then a plain wash for
 * some boss kinds, then the spell background. Load_spell_back chooses the boss kind, shares it
 * with the scenery and loads that kind's twenty pictures, which this object owns until the next
 * load or its destruction. The drawing helpers take positions relative to the play area.
 */
#include "scenery/Back_main.h"

#include <cstdio>
#include <string>

#include "core/GAME_state.h"
#include "core/Singleton.h"
#include "core/Text_line_file.h"
#include "data/Boss_info.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"

Back_main::Back_main(int stage, int stage_part, int character, float x, float y, float w, float h,
                     int practice)
    : scenery(std::make_unique<Back_3d>(stage, stage_part, character, x, y, w, h, practice)),
      play_x(x),
      play_y(y),
      play_w(w),
      play_h(h) {
    // Every entry starts as "not loaded" so that only pictures this holder loaded are ever released.
    spell_frames.fill(-1);
    Load_spell_back(-1);
}

Back_main::~Back_main() { Release_spell_frames(); }

void Back_main::Release_spell_frames() {
    // Each entry goes back to -1, so a second call, or the destructor after it, deletes nothing
    // twice.
    for (std::int32_t& h : spell_frames) {
        if (h != -1) Sys_Delete_handle(h);
        h = -1;
    }
}

// With -1 the kind is cleared but the loaded pictures stay. Any other value releases them first,
// so an out-of-range kind leaves all entries at -1.
void Back_main::Load_spell_back(int k) {
    spell_kind = k;
    scenery->boss_kind = k;
    if (k == -1) return;
    Release_spell_frames();
    if (k < 0 || k >= static_cast<int>(Boss_kind_count)) return;
    // The key goes into the path as text, never as part of the format.
    const std::wstring key = From_utf16(Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(k)].key);
    for (int i = 0; i < 20; ++i) {
        wchar_t tail[16];
        std::swprintf(tail, 16, L"_%02d.png", i);
        const std::wstring path = L"dat/img/spell_back/" + key + tail;
        spell_frames[static_cast<std::size_t>(i)] = Gfx_Load_image(path.c_str(), 0);
    }
}

void Back_main::Draw() {
    Gfx_Set_clip(static_cast<int>(play_x), static_cast<int>(play_y), static_cast<int>(play_x + play_w),
                 static_cast<int>(play_y + play_h));
    scenery->Draw();
    if (boss_present != 0 && game_state != GAME_state::Talk) {
        // The wash rises to 50 over 100 frames, so frame 60 gives 30. The count runs for every
        // boss kind and restarts when the boss leaves or a talk begins.
        const int alpha = fade_frame < 100 ? fade_frame / 2 : 50;
        if (spell_kind == 27 || spell_kind == 30) {
            const int c = spell_kind == 27 ? 255 : 0;
            Gfx_Set_blend(1, alpha);
            Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(c, c, c), 1);
        }
        Gfx_Set_blend(0, 0);
        ++fade_frame;
    } else {
        fade_frame = 0;
    }
    if (spell_value > 0 && game_state != GAME_state::Talk && !(spell_kind == 22 && boss_phase == 7))
        Draw_spell_back();
    // Widens the clip to the full screen again, so later drawing is not cut to the play area.
    Gfx_Set_clip(0, 0, 640, 480);
}

void Back_main::Draw_at(float x, float y, int image) const {
    Gfx_Draw_image(static_cast<int>(play_x + x), static_cast<int>(play_y + y), image, 1);
}

void Back_main::Draw_rotated_at(float x, float y, int image, double scale, double angle) const {
    Gfx_Draw_rotated_f(play_x + x, play_y + y, scale, angle, image, 1, 0);
}

void Back_main::Draw_stretched_at(float x1, float y1, float x2, float y2, int image) const {
    Gfx_Draw_stretched(play_x + x1, play_y + y1, play_x + x2, play_y + y2, image, 1);
}

// Gives -1 for an index outside 0 to 19, the same value an unloaded entry holds.
int Back_main::Frame_image(int k) const {
    return k >= 0 && k < 20 ? spell_frames[static_cast<std::size_t>(k)] : -1;
}
