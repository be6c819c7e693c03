// The route sceneries: the central route (stage part 0) and the branches 1 to 4 and -1 to -5.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/Random.h"
#include "platform/Mdl.h"
#include "scenery/Back_3d.h"
#include "scenery/Back_3d_detail.h"

using namespace back3d;

namespace {

float fabs_f(float v) { return v < 0 ? -v : v; }

// Stage part -5's field of points lives with the routine: a later scenery of the part refills it.
struct Field_point {
    // x and y are offsets that the drawing loop adds to a column position and a base height; z
    // shifts where the point starts on its run.
    float x, y, z;
};
// Shared by every scenery object, so the points outlive the one that filled them.
std::array<Field_point, 30> minus_5_points{};

}  // namespace

// The stage picks fog colour, layer tint, camera and speed; stages without a case of their own
// keep the dark colours set first. Route movement is scaled by 1/100 and divided by Route_n(), as
// in most branches, so that value must not be zero.
void Back_3d::Draw_part_0() {
    int fr = 117, fg = 73, fb = 114, tr = 0, tg = 0, tb = 0;
    if (stage <= 3)
        fr = 140, fg = 190, fb = 220, tr = tg = tb = 255;
    else if (stage == 7)
        fr = fg = fb = 250, tr = tg = tb = 250;
    else if (stage == 8)
        fr = fg = fb = 100;
    const float s = route_move.x / 100.0f, r = route_move.y / 100.0f, n = Route_n();
    Fill(fr, fg, fb);
    Fog(fr, fg, fb, 200, 3000);
    Screen_center();
    const float vertical = kPi_f / 5.0f;
    // Stage 8 holds the camera still; elsewhere it shifts sideways with s and rises by up to 480
    // as r nears n in either direction.
    if (stage == 8)
        Mdl_Set_camera(Vec3{0, 600, 100}, vertical, 0, 0);
    else
        Mdl_Set_camera(Vec3{400.0f * s / n, 200.0f + 480.0f * fabs_f(r) / n, 100}, vertical, 0, 0);
    if (frame <= 1) Set_scale(0, 1);
    float speed = static_cast<float>(stage) + 1.5f;
    if (stage == 7) {
        speed = fabs_f(r) + 1.5f;
        work[5] = speed;
    }
    // Distance is summed because the speed can change: in stage 7 it follows r, and frame * speed
    // would make the floor leap at each change of r. In stage 3 the step is a steady 4.5.
    work[0] += speed;
    // The spacing and the second argument of ph are both 256. The Tile_row calls in these routines
    // keep such a pair equal, so change both together.
    Tile_row(0, 0, 0, 3500, 256, ph(work[0], 256), 15);
    Layer_pair(150, 200, tr, tg, tb);
    Darken(35);
}

void Back_3d::Draw_part_1() {
    const float s = route_move.x / 100.0f, n = Route_n(), as = fabs_f(s) / n;
    Fill(140, 190, 220);
    Fog(140, 190, 220, 500, 1500);
    Screen_center();
    // Moving off centre lowers and levels the camera. At as = 0.2 the height is 1000 - 420 = 580
    // and the angle 43.2 degrees. From about as = 0.405 the height stays at 150, while the angle
    // goes on falling to 0 at as = 1.
    Mdl_Set_camera(
        Vec3{1050.0f * s / n, std::max(1000.0f - 2100.0f * fabs_f(s) / n, 150.0f), 600.0f - 80.0f * as},
        static_cast<float>(0.3 * kPi * (1.0 - as)), 0, 0);
    if (frame <= 1) {
        Set_scale(0, 1);
        Set_scale(1, 1);
        Set_scale(2, 1);
    }
    // These entries record the scroll speeds that the rows below use as literals, so a speed has
    // to be changed in both places.
    work[0] = 1.5f;
    work[1] = 2.5f;
    work[2] = 3.0f;
    const float f = static_cast<float>(frame);
    Tile_row(1, 0, 0, 4800, 1024, ph(f * 1.5f, 1024), 5);
    // Model 2 is laid twice, at -10 and at 0, with speeds 3.0 and 2.5, so the two layers slide
    // over each other.
    Tile_row(2, 0, -10, 4800, 1024, ph(f * 3.0f, 1024), 5);
    Tile_row(2, 0, 0, 4800, 1024, ph(f * 2.5f, 1024), 5);
    Tile_row(0, 0, 0, 3500, 256, ph(f * 1.5f, 256), 15);
    Layer_pair(150, 200, 255, 255, 255);
    Darken(35);
}

void Back_3d::Draw_part_2() {
    const float s = route_move.x / 100.0f, n = Route_n(), as = fabs_f(s) / n;
    Fill(140, 190, 220);
    Fog(140, 190, 220, 500, 2000);
    Screen_center();
    // The camera sits 500 to the right at the centre of the route. At as = 0.5 its height is 1000,
    // its depth 900 and its angle 40.5 degrees, half way between the two ends.
    Mdl_Set_camera(Vec3{1500.0f * s / n + 500.0f, 1500.0f - 1000.0f * as, 1200.0f - 600.0f * as},
                   static_cast<float>(0.3 * kPi - 0.15 * kPi * as), 0, 0);
    if (frame <= 1) {
        Set_scale(0, 1);
        Set_scale(1, 1);
        Set_scale(2, 1);
    }
    work[0] = 2.5f;
    work[1] = 3.5f;
    work[2] = 0.6f;
    const float f = static_cast<float>(frame);
    Tile_row(0, -128, 128, 5500, 256, ph(f * 2.5f, 256), 20);
    // A sideways sway from -1 to 1, repeating every 2000 frames.
    const float w = static_cast<float>(std::sin(f * 0.6f * kPi / 600.0));
    const int sheet = Model(1);
    const int sheet_ph = ph(f * 3.5f, 256);
    // Two sheets of 15 by 14 tiles, the lower at -500 and the upper at 70. The sign g sends them
    // opposite ways, each by up to one tile width of 256. Both share sheet_ph, so they move
    // forward together.
    for (int g = 1; g >= -1; g -= 2) {
        const float y = g == 1 ? -500.0f : 70.0f;
        for (int c = 0; c < 15; ++c)
            for (int b = 0; b < 14; ++b) {
                const float x =
                    256.0f * static_cast<float>(b) - 128.0f - 256.0f * static_cast<float>(g) * w - 512.0f;
                Mdl_Set_pos(
                    sheet,
                    Vec3{x, y, 4000.0f - 256.0f * static_cast<float>(c) - static_cast<float>(sheet_ph)});
                Draw_model(sheet);
            }
    }
    Tile_row(2, 2400, 300, 5500, 256, ph(f * 2.5f, 256), 20);
    Layer_pair(150, 200, 255, 255, 255);
    Darken(35);
}

void Back_3d::Draw_part_3() {
    const float s = route_move.x / 100.0f, n = Route_n();
    Fill(150, 150, 150);
    if (frame <= 1) Set_scale(0, 1);
    Fog(150, 150, 150, 500, 3000);
    Screen_center();
    // The height uses the size of s but the turn keeps its sign: at either end the camera is at
    // 1950, turned 72 degrees to that side.
    Mdl_Set_camera(Vec3{700.0f * s / n, 250.0f + 1700.0f * fabs_f(s) / n, 100}, kPi_f / 10.0f,
                   static_cast<float>(2.0 * kPi / 5.0 * s / n), 0);
    work[0] = 5.5f;
    Tile_row(0, 0, 0, 14000, 1024, ph(static_cast<float>(frame) * 5.5f, 1024), 15);
    Layer_pair(100, 100, 0, 0, 0);
    Darken(35);
}

void Back_3d::Draw_part_4() {
    const float s = route_move.x / 100.0f, n = Route_n(), as = fabs_f(s) / n;
    Fill(174, 0, 0);
    if (frame <= 1) Set_scale(0, 1);
    Fog(174, 0, 0, 4000, 15000);
    Screen_center();
    // At the centre the camera is at height 0 and level; at as = 0.5 it is at 5500, tilted 30
    // degrees, with depth 460.
    Mdl_Set_camera(Vec3{3000.0f * s / n, 11000.0f * as, 600.0f - 280.0f * as},
                   static_cast<float>(kPi / 3.0 * as), 0, 0);
    work[0] = 75;
    const int m = Model(0);
    const int p = ph(static_cast<float>(frame) * 75.0f, 20480);
    // Two rows of three large tiles are enough: at p = 0 the rows stand at 30000 and 9520, and at
    // p = 20480 the first has reached 9520, where the second began. At 75 per frame this takes
    // about 273 frames.
    for (int k = 0; k < 2; ++k)
        for (int x = -10000; x <= 10000; x += 10000) {
            Mdl_Set_pos(m, Vec3{static_cast<float>(x), 0,
                                30000.0f - 20480.0f * static_cast<float>(k) - static_cast<float>(p)});
            Draw_model(m);
        }
    Layer_pair(100, 150, 0, 0, 0);
    Darken(35);
}

void Back_3d::Draw_part_minus_1() {
    const float s = route_move.x / 100.0f, n = Route_n(), as = fabs_f(s) / n;
    Fill(0, 0, 0);
    Fog(0, 0, 0, 200, 1500);
    Screen_center();
    // The height falls faster than the angle: it stops at 150 from about as = 0.486, while the
    // angle goes evenly from 72 degrees to 0.
    Mdl_Set_camera(Vec3{1050.0f * s / n, std::max(1000.0f - 1750.0f * as, 150.0f), 600.0f - 80.0f * as},
                   static_cast<float>(0.4 * kPi * (1.0 - as)), 0, 0);
    if (frame <= 1) Set_scale(0, 1);
    work[0] = 3.5f;
    const int m = Model(0);
    const int p = ph(static_cast<float>(frame) * 3.5f, 256);
    // The opacity stays with the model, so the far tiles have to ask for 1 again; otherwise they
    // would take the fade left by the last tile of the frame before.
    for (int j = 0; j < 15; ++j) {
        // Only the three nearest tiles fade as they scroll out under the camera.
        Mdl_Set_opacity(m, j >= 12 ? 1.0f - static_cast<float>(p) / 256.0f : 1.0f);
        Mdl_Set_pos(m, Vec3{0, 0, 3500.0f - 256.0f * static_cast<float>(j) - static_cast<float>(p)});
        Draw_model(m);
    }
    Layer_pair(100, 150, 0, 0, 0);
    Darken(35);
}

void Back_3d::Draw_part_minus_2() {
    const float s = route_move.x / 100.0f, n = Route_n(), as = fabs_f(s) / n;
    Fill(211, 126, 75);
    Fog(211, 126, 75, 1500, 2500);
    Screen_center();
    Mdl_Set_camera(Vec3{1500.0f * s / n - 500.0f, 1300.0f - 1000.0f * as, 1200.0f - 600.0f * as},
                   static_cast<float>(0.3 * kPi - 0.15 * kPi * as), 0, 0);
    if (frame <= 1) {
        Set_scale(0, 1);
        Set_scale(1, 0.5f);
        Set_scale(2, 0.5f);
    }
    work[0] = 4.5f;
    const float f = static_cast<float>(frame);
    Tile_row(0, 0, 0, 5500, 256, ph(f * 4.5f, 256), 20);
    // The side models repeat every 512 and the floor every 256, but both use 4.5 per frame, so the
    // models stay fixed to the ground.
    const int p = ph(f * 4.5f, 512);
    const Vec3 turn{0, static_cast<float>(-kPi / 7.0), 0};
    // Models 1 and 2 form one line along x = -2304. Each is spaced 512 apart and model 2 is
    // shifted by 256, so they alternate every 256.
    for (int m = 1; m <= 2; ++m) {
        const int h = Model(m);
        for (int k = 0; k < 20; ++k) {
            const float z =
                6500.0f - 512.0f * static_cast<float>(k) - static_cast<float>(p) + (m == 2 ? 256.0f : 0.0f);
            Mdl_Set_rotation(h, turn);
            Mdl_Set_pos(h, Vec3{-2304, 64, z});
            Draw_model(h);
        }
    }
    Layer_pair(100, 150, 0, 0, 0);
    Darken(35);
}

void Back_3d::Draw_part_minus_3() {
    const float s = route_move.x / 100.0f, n = Route_n();
    Fill(101, 45, 67);
    if (frame <= 1) {
        Set_scale(0, 1);
        Set_scale(1, 1);
        Set_scale(2, 1);
        Set_scale(3, 0.5f);
    }
    Fog(101, 45, 67, 2000, 3000);
    Screen_center();
    Mdl_Set_camera(Vec3{900.0f * s / n, 250.0f + 500.0f * fabs_f(s) / n, 100}, kPi_f / 10.0f,
                   static_cast<float>(kPi / 3.0 * s / n), 0);
    work[0] = 5;
    const float f5 = static_cast<float>(frame) * 5.0f;
    // 3072 is six rows of 512, the distance between gate rows. When p goes back to 0 a gate row
    // therefore lands on a gate row, and the even and odd models in between keep their order.
    const int p = ph(f5, 3072);
    for (int j = 0; j < 30; ++j) {
        const float zj = 14000.0f - 512.0f * static_cast<float>(j) - static_cast<float>(p);
        if (j % 6 == 0) {
            const int gate = Model(2);
            Mdl_Set_pos(gate, Vec3{0, 0, zj});
            Draw_model(gate);
            const int post = Model(3);
            for (int a = 0; a < 10; ++a)
                for (int b = 0; b <= 512; b += 512) {
                    // The two rows of posts use offsets 256 behind and 256 ahead of the gate's,
                    // one row on each side of it. The first argument is below zero up to frame 51.
                    const int q = ph(f5 - 256.0f + static_cast<float>(b), 3072);
                    Mdl_Set_pos(post,
                                Vec3{400.0f * static_cast<float>(a) - 2000.0f, 0,
                                     14000.0f - 512.0f * static_cast<float>(j) - static_cast<float>(q)});
                    Draw_model(post);
                }
        } else {
            const int h = Model(j % 2 == 0 ? 1 : 0);
            Mdl_Set_pos(h, Vec3{0, 0, zj});
            Draw_model(h);
        }
    }
    Layer_pair(50, 50, 0, 0, 0);
    Darken(35);
}

void Back_3d::Draw_part_minus_4() {
    const float s = route_move.x / 100.0f;
    Fill(0, 0, 0);
    if (frame <= 1) {
        Set_scale(0, 1);
        Set_scale(1, 1);
        Set_scale(2, 1);
    }
    Fog(0, 0, 0, 2000, 4000);
    Screen_center();
    // One lane per route column, and half a turn of roll with it.
    const float lane = static_cast<float>(ph(2304.0f * s, 2304));
    Mdl_Set_camera(Vec3{lane, 0, 0}, 0, 0, static_cast<float>(-kPi * s));
    work[0] = 53;
    // The 500 frames added at the start keep the two gate arguments below positive from frame 0,
    // where the smaller one is 26500 - 6172 = 20328.
    const float t53 = 53.0f * static_cast<float>(frame + 500);
    const int p = ph(t53, 6144);
    for (int j = 0; j < 15; ++j) {
        const float zj = 7000.0f - 1024.0f * static_cast<float>(j) - static_cast<float>(p);
        // Three copies one lane apart, so the camera has a neighbouring lane on each side wherever
        // it stands between two of them.
        for (int x = -2304; x <= 2304; x += 2304) {
            const float fx = static_cast<float>(x);
            if (j % 6 == 0) {
                const int floor = Model(1);
                Mdl_Set_pos(floor, Vec3{fx, 0, zj});
                Draw_model(floor);
                const int gate = Model(2);
                // The gate is one model drawn twice, the second time turned half round. Both
                // halves stay at fx while q is below 3072; after that d moves them apart, so d =
                // 200 puts them at fx - 200 and fx + 200. The same q serves each gate row, so the
                // gates move together.
                const int q = ph(t53 - 3100.0f, 6144);
                float d = 0;
                if (q >= 3072) d = static_cast<float>(ph(t53 - 3072.0f - 3100.0f, 6144));
                Mdl_Set_rotation(gate, Vec3{0, 0, 0});
                Mdl_Set_pos(gate, Vec3{fx - d, 0, zj});
                Draw_model(gate);
                Mdl_Set_rotation(gate, Vec3{0, 0, kPi_f});
                Mdl_Set_pos(gate, Vec3{fx + d, 0, zj});
                Draw_model(gate);
            } else {
                const int h = Model(0);
                Mdl_Set_pos(h, Vec3{fx, 0, zj});
                Draw_model(h);
            }
        }
    }
    Layer_pair(150, 200, 255, 255, 255);
    Darken(45);
}

void Back_3d::Draw_part_minus_5() {
    // While fading, the background and fog go from white to black over 200 frames, with c = 127 at
    // work[4] = 100. Leaving the state resets the count, so the next fade starts from white. The
    // far and field models change at once, not gradually.
    const bool fading = (In_boss_section() && boss_present == 1) || practice == 1;
    int c = 255;
    if (fading) {
        work[4] += 1;
        c = work[4] < 200 ? static_cast<int>(255.0f - 1.275f * work[4]) : 0;
    } else {
        work[4] = 0;
    }
    const float s = route_move.x / 100.0f, r = route_move.y / 100.0f, n = Route_n(), ar = fabs_f(r) / n;
    Fill(c, c, c);
    Screen_center();
    Mdl_Set_camera(Vec3{400.0f * s / n, 300.0f + 100.0f * ar, 100}, static_cast<float>(kPi / 10.0), 0, 0);
    // The view angle widens from 60 degrees at the centre to 144 at ar = 1.
    Mdl_Set_perspective(static_cast<float>(kPi / 3.0 + 7.0 * kPi / 15.0 * ar));
    Mdl_Set_fog_enable(1);
    Mdl_Set_fog_color(c, c, c);
    Screen_center();
    // Filled again on each frame up to 2, so the layout that lasts is the one from the final fill.
    // The random values are taken in the order x, y, z, and a different order would give other
    // points.
    if (frame <= 2) {
        for (int m = 0; m < 4; ++m) Set_scale(m, 1);
        for (int e = 0; e < 30; ++e) {
            Field_point& pt = minus_5_points[static_cast<std::size_t>(e)];
            const float dx = Rand_sym_float(32);
            pt.x = dx - 960.0f + 64.0f * static_cast<float>(e);
            const float dy = Rand_sym_float(128);
            pt.y = dy + 128.0f * static_cast<float>(e);
            pt.z = Rand_sym_float(15360);
        }
    }
    work[0] = 20;
    work[1] = 40;
    Mdl_Set_fog_range(1000, 2000);
    const float f = static_cast<float>(frame);
    const int p = ph(f * 20.0f, 512);
    Tile_row(0, 0, 0, 2000, 512, p, 15);
    const int gate = Model(2);
    Mdl_Set_pos(gate, Vec3{0, 0, 1000});
    Draw_model(gate);
    // The floor and gate use the near fog range set above; everything drawn from here on uses this
    // longer one, so the order of these calls matters.
    Mdl_Set_fog_range(2000, 14000);
    const int far = Model(fading ? 5 : 3);
    for (int k = 0; k < 50; ++k) {
        // Here the offset is added, so these rows recede while the field points below come nearer.
        Mdl_Set_pos(far, Vec3{0, 0, 15360.0f - 512.0f * static_cast<float>(k) + static_cast<float>(p)});
        Draw_model(far);
    }
    const int field = Model(fading ? 4 : 1);
    const int run = static_cast<int>(f * 40.0f);
    for (int e = 0; e < 30; ++e) {
        const Field_point& pt = minus_5_points[static_cast<std::size_t>(e)];
        // Gives four positions per point, two on each side. For e = 10 with no random shift, pt.x
        // is -320, a is 2368 and b is 3648, so x is 2688 and 3328, and the same negated. As e
        // grows the first moves inwards and the second outwards.
        const float a = 3008.0f - 64.0f * static_cast<float>(e), b = 3008.0f + 64.0f * static_cast<float>(e);
        for (int g = 1; g >= -1; g -= 2) {
            // If pt.z is negative and run is still small, the remainder is negative as well, and
            // the point starts beyond 14336. With -1000 and run = 40, z is 15296.
            const float z = 14336.0f - static_cast<float>((run + static_cast<int>(pt.z)) % 15360);
            const float fg = static_cast<float>(g);
            Mdl_Set_pos(field, Vec3{(a - pt.x) * fg, pt.y + 128.0f, z});
            Draw_model(field);
            Mdl_Set_pos(field, Vec3{(b + pt.x) * fg, pt.y + 128.0f, z});
            Draw_model(field);
        }
    }
    Layer_pair(150, 200, 255, 255, 255);
    Darken(35);
}
