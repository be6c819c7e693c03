/*
 * Shows an animated waiting screen until the background loads are done. The constructor loads the
 * pictures and scatters the flakes; Run then draws, moves the snow and presents once per pass,
 * with all motion derived from one frame counter.
 */
#include "core/m_LOAD_SCENE.h"

#include <cmath>

#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "core/Random.h"

namespace {
constexpr double kPi = 3.141592653589793;
}

int Rand_sym_150() { return Rand_sym_int(150); }

m_LOAD_SCENE::m_LOAD_SCENE() {
    load_back_00 = Gfx_Load_image(L"dat/img/etc/load_back_00.png", 0);
    load_back_01 = Gfx_Load_image(L"text_img/etc/load_back_01.png", 0);
    load_back_02 = Gfx_Load_image(L"text_img/etc/load_back_02.png", 0);
    circle_logo = Gfx_Load_image(L"dat/img/board/circle_logo.png", 0);
    snow = Gfx_Load_image(L"dat/img/eff/yuki.png", 0);
    for (Flake& f : flakes) {
        f.x = 500.0f + Rand_sym_float(100.0f);
        f.y = 400.0f + Rand_sym_float(30.0f);
        f.speed = 1.5f + Rand_sym_float(0.5f);
        f.phase = 0;
        f.scale = 0.5f + Rand_sym_float(0.2f);
    }
}

void m_LOAD_SCENE::Run() {
    // With nothing left to load, Run returns without drawing a frame.
    while (Sys_Async_count() >= 1) {
        if (Gfx_Clear_screen() != 0) break;
        Gfx_Set_clip(400, 370, 600, 430);
        for (const Flake& f : flakes) {
            Gfx_Set_blend(GFX_BLEND_ADD, 150 + Rand_sym_150());
            Gfx_Draw_rotated_f(f.x, f.y, f.scale, 0.0, snow, 1, 0);
            Gfx_Set_blend(GFX_BLEND_NONE, 0);
        }
        Gfx_Set_clip(0, 0, 640, 480);
        // One swing takes 80 frames and moves the picture between y 390 and 410.
        const double s1 = std::sin(frame * kPi / 40.0);
        Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(s1 * 150.0 + 150.0));
        Gfx_Draw_rotated_f(500.0f, static_cast<float>(s1 * 10.0 + 400.0), 1.0, 0.0, load_back_01, 1, 0);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        const double s2 = std::sin(frame * kPi / 100.0);
        Gfx_Draw_rotated_f(static_cast<float>(s2 * 150.0 + 400.0), 440.0f, 0.5, s2 * 2.0 * kPi, load_back_00, 1, 0);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        // The logo fades in, reaching 255 at frame 51.
        Gfx_Set_blend(GFX_BLEND_ALPHA, frame * 5);
        Gfx_Draw_rotated_f(320.0f, 240.0f, 1.0, 0.0, circle_logo, 1, 0);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Move_snow();
        frame += 1;
        if (Gfx_Present() != 0) break;
        Sys_Wait_vsync(1);
        // A closed window ends the wait too; the main loop then sees the close and stops.
        if (Sys_Process_messages() != 0) break;
    }
    // A later Run starts the fade and the swings afresh, while the flakes stay where they were.
    frame = 0;
}

void m_LOAD_SCENE::Move_snow() {
    for (Flake& f : flakes) {
        f.y += f.speed;
        f.x -= static_cast<float>(std::sin(f.phase * 2.0 * kPi / 500.0) * f.speed / 1.2);
        f.phase += 1;
        // These limits match the snow's clip rectangle in Run, so change both together.
        if (f.y > 430.0f) f.y = 370.0f;
        if (f.x < 400.0f) f.x = 600.0f;
        // A flake just moved to 600 is not above 600, so it is not sent straight back.
        if (f.x > 600.0f) f.x = 400.0f;
    }
}
