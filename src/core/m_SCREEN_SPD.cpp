/*
 * Draws a three-cell speed indicator during playback and paces the loop after each frame. Both
 * methods go by playing and speed_mode; neither sets playing, but Present_and_pace puts speed_mode
 * back to 0 outside playback, so a mode chosen earlier does not outlive it.
 */
#include "core/m_SCREEN_SPD.h"

#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/Win.h"

m_SCREEN_SPD::m_SCREEN_SPD() {
    images[0] = Gfx_Load_image(L"dat/img/etc/replay_img_00.png", 0);
    images[1] = Gfx_Load_image(L"dat/img/etc/replay_img_01.png", 0);
    images[2] = Gfx_Load_image(L"dat/img/etc/replay_img_02.png", 0);
}

void m_SCREEN_SPD::Draw() const {
    if (!playing) return;
    const int white = Gfx_Make_color(255, 255, 255);
    Gfx_Set_blend(GFX_BLEND_ALPHA, 150);
    Gfx_Draw_box(5, 385, 115, 415, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    const int left[3] = {5, 41, 78};
    const int right[3] = {41, 78, 115};
    for (int i = 0; i < 3; ++i) {
        // Brightness dims the white fill: the cell of speed_mode gets 100, the others 0. In mode 1
        // that is x 41 to 78. It must return to 255 before the outlines.
        const int b = i == speed_mode ? 100 : 0;
        Gfx_Set_bright(b, b, b);
        Gfx_Draw_box(left[i], 385, right[i], 415, white, 1);
    }
    Gfx_Set_bright(255, 255, 255);
    for (int i = 0; i < 3; ++i) Gfx_Draw_box(left[i], 385, right[i], 415, white, 0);
    const float centre[3] = {23.333334f, 60.0f, 96.66667f};
    for (int i = 0; i < 3; ++i) {
        if (i == speed_mode)
            Gfx_Set_bright(0, 255, 0);
        else
            Gfx_Set_bright(0, 0, 0);
        Gfx_Draw_rotated_f(centre[i], 400.0f, 0.75, 0.0, images[i], 1, 0);
    }
    Gfx_Set_bright(255, 255, 255);
}

void m_SCREEN_SPD::Present_and_pace() {
    if (!playing || speed_mode == 0) {
        Gfx_Present();
        Sys_Wait_vsync(1);
        speed_mode = 0;
    } else if (speed_mode == 1) {
        Gfx_Present();
        Win_Sleep(4);
    } else {
        Gfx_Present();
    }
}
