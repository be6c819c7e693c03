// The two sceneries of stage 6 that belong to a boss: an approach along the route, then, once the
// boss section has faded to black, the boss's own scene.
#include <cmath>

#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "scenery/Back_3d.h"
#include "scenery/Back_3d_detail.h"

using namespace back3d;

// work[5] counts the frames spent in the boss section, so this must run once a frame, after the
// scene it covers. The alpha of the black veil is 127 at 100, 255 at 200 and 155 at 300. Both boss
// routines change scene at the same 200, hidden by full black, so the numbers must stay equal.
void Back_3d::Boss_section_fade() {
    if (!In_boss_section()) return;
    const float c = work[5];
    Gfx_Set_blend(1, c < 200 ? static_cast<int>(1.275f * c) : static_cast<int>(255.0f - (c - 200.0f)));
    Fill(0, 0, 0);
    Gfx_Set_blend(0, 0);
    work[5] += 1;
}

void Back_3d::Draw_boss_29() {
    // Frames since the approach ended, 1 on the first frame of the boss scene. With practice set
    // the approach is skipped, work[6] stays 0 and t is simply the frame.
    const float t = static_cast<float>(frame) - work[6];
    const float cx = play_x + play_w * 0.5f, cy = play_y + play_h * 0.5f;
    const float fpi = kPi_f;
    // Model 1 gets no rotation in this block because each scene below sets its own.
    if (frame <= 1) {
        Set_scale(0, 2);
        Set_scale(1, 2);
        Set_scale(2, 0.2f);
        Mdl_Set_rotation(Model(2), Vec3{fpi / 9.0f, 0, 0});
        Set_scale(3, 2);
        Set_scale(3, 1);
        Mdl_Set_rotation(Model(3), Vec3{fpi / 2.0f, 0, 0});
        Set_scale(4, 32);
        Mdl_Set_rotation(Model(4), Vec3{fpi, 0, 0});
        Set_scale(5, 2);
        Set_scale(6, 1);
        Mdl_Set_rotation(Model(6), Vec3{fpi / 2.0f, 0, 0});
        Set_scale(7, 1);
        Mdl_Set_rotation(Model(7), Vec3{fpi / 2.0f, 0, 0});
    }
    if ((!In_boss_section() || work[5] < 200) && practice == 0) {
        Screen_center();
        Mdl_Set_camera(Vec3{0, 300, 0}, fpi / 5.0f, fpi / 10.0f, 0);
        Fog(0, 0, 0, 400, 600);
        work[0] = 1.5f;
        Fill(0, 0, 0);
        Mdl_Set_rotation(Model(1), Vec3{0, 0, fpi / 2.0f});
        // The phase wraps at 512, the gap between copies, so the scroll shows no jump: frame 400
        // gives 600 % 512 = 88.
        const int p = ph(static_cast<float>(frame) * 1.5f, 512);
        const float fp = static_cast<float>(p);
        struct Row {
            int m;
            float x, y, per_k, div;
            int fade_k;
        };
        for (const Row& row : {Row{1, 256, 256, 0.2f, 2560, 5}, Row{2, 266, 120, 0.2f, 2560, 5},
                               Row{0, 0, 0, 0.5f, 1024, 2}}) {
            const int h = Model(row.m);
            for (int k = 0; k < 10; ++k) {
                const float fk = static_cast<float>(k);
                // The farthest copies fade in as they come nearer. A full phase adds 512 / 2560 =
                // 0.2, the same as one step of k, so opacity carries over at the wrap; for model
                // 1, copy 1 at phase 256 has 0.1 + 0.2 = 0.3. Changing per_k or div alone would
                // make it jump once a cycle.
                Mdl_Set_opacity(h, k < row.fade_k ? fp / row.div + row.per_k * fk : 1.0f);
                Mdl_Set_pos(h, Vec3{row.x, row.y, 2000.0f - 512.0f * fk - fp});
                Draw_model(h);
            }
        }
        Gfx_Set_bright(0, 0, 0);
        Draw_layer(0, cx, 340, 1.5, 0);
        Draw_layer(0, cx, 150, -1.5, 0);
        Gfx_Set_bright(255, 255, 255);
        // Written on each approach frame, so it keeps the last one when the scene changes.
        work[6] = static_cast<float>(frame);
    } else {
        Screen_center();
        // The camera swings 18 degrees to either side over a cycle of 5000 frames and twists by up
        // to 9 degrees over one of 3000. The layers below shift by the same sway value, which ties
        // the flat pictures to the 3D view.
        const double sway = std::sin(t * kPi / 2500.0);
        Mdl_Set_camera(Vec3{0, 430, 0}, static_cast<float>(-kPi / 40.0),
                       static_cast<float>(sway * kPi / 10.0),
                       static_cast<float>(std::sin(t * kPi / 1500.0) * kPi / 20.0));
        Fog(0, 0, 0, 500, 5000);
        const float sw = static_cast<float>(sway);
        // Read back after the camera is set so that layers 1 and 3 lean by the same angle.
        const double twist = Mdl_Get_camera_twist();
        Draw_layer(3, cx - 90.0f * sw, cy + 30.0f, 1.2, twist);
        Gfx_Set_blend(1, 150);
        for (int g = 1; g >= -1; g -= 2) {
            const float dx = g == 1 ? 0.0f : 300.0f;
            const float x = cx - 150.0f + dx - 100.0f * sw;
            Draw_layer(2, x, cy - 120.0f, 3.0, t * kPi / 5000.0 * g);
            Draw_layer(2, x, cy - 120.0f, 3.0, t * kPi / 7000.0 * -g);
        }
        Gfx_Set_blend(0, 0);
        Draw_layer(1, cx - 90.0f * sw, cy - 30.0f, 0.6, twist);
        work[0] = 4;
        work[1] = 0;
        work[2] = 0;
        work[3] = -4000;
        work[4] = 2;
        const float f = static_cast<float>(frame);
        const int tower = Model(4);
        for (int row = 0; row < 2; ++row) {
            const float y = row == 0 ? 2500.0f : 2000.0f;
            // The two rows scroll at 2 and 4 units a frame. A full phase adds 8192 / 24576 = 1/3
            // to the opacity, one step of k, so the fade carries over at the wrap as in the
            // approach.
            const float fp = static_cast<float>(ph(f * (row == 0 ? 2.0f : 4.0f), 8192));
            for (float x : {5000.0f, -5000.0f, 12192.0f, -12192.0f})
                for (int k = 0; k < 10; ++k) {
                    const float fk = static_cast<float>(k);
                    Mdl_Set_opacity(tower, k < 3 ? fp / 24576.0f + fk / 3.0f : 1.0f);
                    Mdl_Set_pos(tower, Vec3{x, y, 76800.0f - 8192.0f * fk - fp});
                    Draw_model(tower);
                }
        }
        struct Column {
            int m;
            float x, y, z0;
            bool per_k;
        };
        for (const Column& c : {Column{6, 230, 1100, 2500, false}, Column{3, 260, 1000, 2500, false},
                                Column{3, 300, 900, 2500, true}, Column{3, 500, 1100, 2700, false}}) {
            const int h = Model(c.m);
            for (int side = 1; side >= -1; side -= 2) {
                // The right-hand column (positive x) turns one way, the left-hand one the other.
                const double dir = side == 1 ? -kPi / 4000.0 : kPi / 4000.0;
                // Model 3 serves three of the columns, so each column must set the rotation before
                // it draws. Here one angle holds for all ten copies.
                if (!c.per_k) Mdl_Set_rotation(h, Vec3{fpi / 2.0f, 0, static_cast<float>(frame * dir)});
                for (int k = 0; k < 10; ++k) {
                    const float fk = static_cast<float>(k);
                    // Each copy lags the one before by 400 frames, which is 400 x 180 / 4000 = 18
                    // degrees, so the row twists like a screw.
                    if (c.per_k)
                        Mdl_Set_rotation(h, Vec3{fpi / 2.0f, 0, static_cast<float>((frame - 400 * k) * dir)});
                    Mdl_Set_opacity(h, k < 3 ? fk / 3.0f : 1.0f);
                    Mdl_Set_pos(h, Vec3{c.x * static_cast<float>(side), c.y, c.z0 - 256.0f * fk});
                    Draw_model(h);
                }
            }
        }
        Mdl_Set_pos(Model(5), Vec3{0, 250, 912});
        Draw_model(Model(5));
        const int arch = Model(1);
        // Undoes the quarter turn from the approach.
        Mdl_Set_rotation(arch, Vec3{0, 0, 0});
        for (int i = 0; i < 10; ++i) {
            Mdl_Set_pos(arch, Vec3{512.0f * static_cast<float>(i) - 2048.0f, 300, 400});
            Draw_model(arch);
        }
        Gfx_Set_bright(0, 0, 0);
        Draw_layer(0, cx, 340, 1.5, 0);
        Gfx_Set_bright(255, 255, 255);
    }
    Boss_section_fade();
}

void Back_3d::Draw_boss_30() {
    const float cx = play_x + play_w * 0.5f, cy = play_y + play_h * 0.5f;
    const double fpi = kPi;
    const auto cross = [&] {
        Draw_layer(1, cx, cy + 100.0f, 2.0, 0);
        Draw_layer(1, cx, cy - 100.0f, -2.0, 0);
        Draw_layer(1, cx - 100.0f, cy, 2.0, fpi / 2.0);
        Draw_layer(1, cx + 100.0f, cy, -2.0, fpi / 2.0);
    };
    // This scenery keeps the fog off; only its colour and range are set.
    Mdl_Set_fog_enable(0);
    Mdl_Set_fog_color(150, 150, 150);
    Mdl_Set_fog_range(500, 3000);
    Fill(150, 150, 150);
    if (frame <= 1) {
        // The point light takes over from the default light, which reset_3d_state switches on
        // again. This block can run on more than one frame, and the -1 test keeps it from making a
        // second light.
        Mdl_Enable_light(0);
        if (point_light == -1) point_light = Mdl_Make_point_light(Vec3{0, 0, 0}, 3000, 0.02f, 0.0005f, 0);
        Set_scale(0, 5);
        Set_scale(1, 2);
        Set_scale(2, 20);
        Set_scale(3, 1.5f);
    }
    const float f = static_cast<float>(frame);
    const int big = Model(0);
    if ((!In_boss_section() || work[5] < 200) && practice == 0) {
        Screen_center();
        Mdl_Set_camera(Vec3{0, 300, 0}, static_cast<float>(-fpi / 20.0), 0, 0);
        work[0] = 2;
        Set_scale(0, 9);
        // Two copies 400 apart slide left and two 1200 apart slide right, each pair wrapping at
        // its own gap: at frame 45 p is 50 and q is 450.
        const float p = static_cast<float>((10 * frame) % 400), q = static_cast<float>((10 * frame) % 1200);
        Draw_layer(0, cx - p, cy, 1.0, 0);
        Draw_layer(0, cx - p + 400.0f, cy, 1.0, 0);
        const int len = stage >= 0 && stage < static_cast<int>(route_len.size()) ? route_len[stage] : 0;
        const float r = route_move.y / 100.0f;
        // Uses the gliding row, not route_row, so the model turns smoothly from 90 degrees at row
        // 0 to 0 at the boss section: row 2 of 5 gives 54. The test for a length of 0 avoids a
        // division by zero.
        const float turn = len != 0 ? static_cast<float>(fpi / 2.0 - fpi / 2.0 * std::fabs(r) / len)
                                    : static_cast<float>(fpi / 2.0);
        Mdl_Set_opacity(big, 0.9f);
        Mdl_Set_rotation(big, Vec3{0, turn, 0});
        Mdl_Set_pos(big, Vec3{0, -2500, 3500});
        Draw_model(big);
        Draw_layer(0, cx - 400.0f + q, cy, 3.0, 0);
        Draw_layer(0, cx - 400.0f + q - 1200.0f, cy, 3.0, 0);
        Gfx_Set_blend(1, 255);
        Gfx_Set_bright(255, 255, 255);
        cross();
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_blend(0, 0);
        Darken_screen(150);
    } else {
        Set_scale(0, 5);
        Screen_center();
        Mdl_Set_camera(Vec3{0, 300, 0}, static_cast<float>(-fpi / 20.0), 0, 0);
        // The light circles once in 600 frames at radius 200 around (0, -200, 3500), close to
        // where the big model stands.
        Mdl_Set_light_pos(point_light,
                          Vec3{static_cast<float>(200.0 * std::sin(frame * fpi / 300.0)), -200,
                               static_cast<float>(200.0 * std::cos(frame * fpi / 300.0) + 3500.0)});
        Mdl_Set_light_color(point_light, Mdl_Make_color_f(0.2f, 0.2f, 0.2f, 0));
        work[0] = 2;
        work[1] = 3;
        work[2] = 1.5f;
        Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(255, 255, 255), 1);
        const int wheel = Model(2);
        Mdl_Set_rotation(wheel, Vec3{0, static_cast<float>(frame * 2.0 * fpi / 1000.0), 0});
        Mdl_Set_pos(wheel, Vec3{0, 1800, 2500});
        Draw_model(wheel);
        Gfx_Set_bright(230, 230, 230);
        Draw_layer(0, cx, cy, 1.0, 0);
        Gfx_Set_bright(255, 255, 255);
        const int floor = Model(1);
        for (int pass = 0; pass < 2; ++pass) {
            const float y = pass == 0 ? -250.0f : -150.0f;
            const float fp = static_cast<float>(ph(f * (pass == 0 ? 1.5f : 3.0f), 1024));
            Mdl_Set_rotation(floor, Vec3{0, pass == 0 ? static_cast<float>(fpi / 2.0) : 0.0f, 0});
            for (int b = 0; b < 4; ++b)
                for (int a = 0; a < 3; ++a) {
                    const float fb = static_cast<float>(b);
                    // fp is added to z here, so the tiles move away and fade out. A full phase
                    // takes off 1024 / 6144 = 1/6, one step of b, so tile b ends with the opacity
                    // tile b - 1 starts with: tile 1 at phase 512 has 1/3 - 1/12 = 1/4. Tile 3
                    // stays at 0.5, where tile 2 begins.
                    Mdl_Set_opacity(floor, b < 3 ? (fb + 1.0f) / 6.0f - fp / 6144.0f : 0.5f);
                    Mdl_Set_pos(floor, Vec3{1024.0f * static_cast<float>(a) - 1024.0f, y,
                                            3000.0f - 1024.0f * fb + fp});
                    Draw_model(floor);
                }
        }
        Mdl_Set_opacity(big, 0.9f);
        Mdl_Set_rotation(big, Vec3{0, 0, 0});
        Mdl_Set_pos(big, Vec3{0, -400, 3500});
        Draw_model(big);
        const double w = std::cos(frame * fpi / 300.0);
        // Layers 2 and 3 cross-fade: their alphas run between 150 and 250, one rising as the other
        // falls.
        Gfx_Set_blend(1, static_cast<int>(200.0 + 50.0 * w));
        Draw_layer(2, cx, 385, 1.1, 0);
        Gfx_Set_blend(1, static_cast<int>(200.0 - 50.0 * w));
        Draw_layer(3, cx, 385, 1.1, 0);
        Gfx_Set_blend(0, 0);
        Gfx_Set_blend(1, 255);
        Gfx_Set_bright(0, 0, 0);
        cross();
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_blend(0, 0);
        Darken_screen(50);
    }
    Boss_section_fade();
}
