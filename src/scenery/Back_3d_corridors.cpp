// The corridor flights (stage parts 7, 8 and 100), the turning column of stage part 5 with its
// boss-section scenes, and the corridor of stage part 200.
#include <cmath>

#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "scenery/Back_3d.h"
#include "scenery/Back_3d_detail.h"

using namespace back3d;

namespace {

// A pillar turns to face the camera as it approaches.
float pillar_turn(float z, float reference) { return std::atan2(-z, reference) + kPi_f / 2.0f; }

}  // namespace

// Acts while frame is 0 or 1 and returns at once on later frames, so the scales have to stay with
// the models for the rest of the part. Parts 7 and 8 share these values, while part 100 sets its
// own.
void Back_3d::Corridor_scales() {
    if (frame > 1) return;
    Set_scale(0, 2);
    Set_scale(1, 4);
    Set_scale(2, 0.5f);
    Set_scale(3, 0.5f);
    Set_scale(4, 6);
    Mdl_Set_scale(Model(5), Vec3{3.5f, 1.5f, 1.5f});
}

// Derives a slow sway from one counter. The height swings between 100 and 300 every 2200 steps,
// the first angle by 9 degrees around 22.5 every 4400, and the last by 18 degrees around zero
// every 6000. At u = 0 the pose is height 300, 22.5 degrees and 18 degrees.
void Back_3d::Corridor_camera(double u) const {
    Mdl_Set_camera(Vec3{0, static_cast<float>(200.0 + 100.0 * std::cos(u * kPi / 1100.0)), 0},
                   static_cast<float>(kPi / 8.0 + std::sin(u * kPi / 2200.0) * kPi / 20.0), 0,
                   static_cast<float>(std::cos(u * kPi / 3000.0) * kPi / 10.0));
}

// Reads the distances in work[0] and work[1], which the caller advances first, and draws each run
// from far to near. Camera and model scales must already be set. The tint reaches just the two
// side layers: 255 for part 7, and 0 for part 8, which takes away all their brightness.
void Back_3d::Corridor_set(int tint) {
    const int ph0 = ph(work[0], 1024), p = ph(work[1], 600);
    const float f0 = static_cast<float>(ph0), fp = static_cast<float>(p);
    // The five farthest rows fade in. At f0 = 512 row 2 gets 0.1 + 0.4 = 0.5. At f0 = 1024 row k
    // has reached 0.2 * (k + 1) and stands where row k + 1 stands at f0 = 0 with that same
    // opacity, so starting again from 0 shows no step. The divisor 5120 is five rows of 1024 and
    // has to follow the row spacing.
    const auto fade5 = [&](int k) { return k < 5 ? f0 / 5120.0f + 0.2f * static_cast<float>(k) : 1.0f; };
    const int floor = Model(0);
    for (int k = 0; k < 10; ++k) {
        Mdl_Set_opacity(floor, fade5(k));
        Mdl_Set_pos(floor, Vec3{0, 0, 10000.0f - 1024.0f * static_cast<float>(k) - f0});
        Draw_model(floor);
    }
    const int wall = Model(1);
    for (int side = 1; side >= -1; side -= 2) {
        // One model serves both sides, turned half round for the left. The rotation holds for the
        // ten draws that follow, so it is set once per side.
        Mdl_Set_rotation(wall, Vec3{0, side == 1 ? 0.0f : kPi_f, 0});
        for (int k = 0; k < 10; ++k) {
            Mdl_Set_opacity(wall, fade5(k));
            Mdl_Set_pos(wall, Vec3{1024.0f * static_cast<float>(side), -50,
                                   7000.0f - 1024.0f * static_cast<float>(k) - f0});
            Draw_model(wall);
        }
    }
    // The walls are two runs, one whole side and then the other; the colonnades are drawn a row at a
    // time, right pillar then left, because one row index gives both pillars their depth and opacity.
    // The order matters where translucent rows overlap.
    const float pillar_phase = static_cast<float>(ph(work[0], 512));
    // Models 2 and 3 alternate by row. An offset of 1024 is four spacings of 256, an even number,
    // so when f0 goes back to 0 a pillar of the same model stands at each place.
    for (int j = 0; j < 15; ++j) {
        const float z = 5000.0f - 256.0f * static_cast<float>(j) - f0;
        const int h = Model(j % 2 == 0 ? 2 : 3);
        const float opacity = j < 10 ? pillar_phase / 5120.0f + 0.1f * static_cast<float>(j) : 1.0f;
        // The second argument of pillar_turn is not the x of the pillar: 406 and -106 steer the
        // turn, 824 and -824 set the place. With 406 the turn grows from about 4.6 degrees at z =
        // 5000 to 90 at z = 0.
        Mdl_Set_rotation(h, Vec3{-kPi_f / 2.0f, pillar_turn(z, 406), 0});
        Mdl_Set_opacity(h, opacity);
        Mdl_Set_pos(h, Vec3{824, 9, z});
        Draw_model(h);
        // With the negative reference the angle runs towards -90 degrees as z falls to zero, and
        // just beyond it atan2 changes sign and the result is near 270. That is the same pose, so
        // a pillar does not flip as it passes the camera plane.
        Mdl_Set_rotation(h, Vec3{-kPi_f / 2.0f, pillar_turn(z, -106), 0});
        Mdl_Set_opacity(h, opacity);
        Mdl_Set_pos(h, Vec3{-824, 9, z});
        Draw_model(h);
    }
    const int post = Model(5);
    Mdl_Set_rotation(post, Vec3{0, 0, 0});
    for (int b = 0; b < 15; ++b) {
        const float fb = static_cast<float>(b);
        float opacity = 1.0f;
        // Far posts fade in and near ones fade out. Post 14 starts at 1 - 5/7 = 2/7 and loses
        // 600/2100 = 2/7 more as fp runs to 600, so it reaches zero while its depth goes from 300
        // to -300.
        if (b < 5)
            opacity = fp / 2400.0f + 0.25f * fb;
        else if (b >= 8)
            opacity = 1.0f - (fb - 9.0f) / 7.0f - fp / 2100.0f;
        Mdl_Set_opacity(post, opacity);
        // Even posts stand on the right, odd ones on the left. An offset of 600 is two spacings of
        // 300, so the sides still match when fp starts again from 0.
        Mdl_Set_pos(post, Vec3{b % 2 == 0 ? 250.0f : -250.0f, 150, 4500.0f - 300.0f * fb - fp});
        Draw_model(post);
    }
    const float cx = play_x + play_w * 0.5f, cy = play_y + play_h * 0.5f;
    Gfx_Set_blend(1, 200);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_bright(145, 182, 231);
    Draw_layer(0, cx, 150, -1.5, 0);
    Gfx_Set_blend(1, 150);
    Gfx_Set_bright(tint, tint, tint);
    Draw_layer(0, cx - 50.0f, cy, 2.0, kPi / 2.0);
    Draw_layer(0, cx + 50.0f, cy, 2.0, -kPi / 2.0);
    // Brightness and blend stay in force for later drawing, so both are put back here. Otherwise
    // the side layers' tint would carry over to whatever is drawn next.
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_blend(0, 0);
}

// Flies at a steady speed until section_frame 11500, then slows down and settles the camera over
// 500 frames while a distant model fades in. The distances are summed frame by frame, so a change
// of speed alters the pace without shifting the corridor, as a product of frame and speed would.
void Back_3d::Draw_part_7() {
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(255, 255, 255), 1);
    Corridor_scales();
    if (section_frame < 11500) {
        // These two entries record the speeds, but the sums below use the literals, so each pair
        // has to be changed together.
        work[5] = 2;
        work[6] = 10.5f;
        work[0] += 2;
        work[1] += 10.5f;
        Screen_center();
        Corridor_camera(section_frame);
        Corridor_set(255);
    } else {
        const int d = section_frame - 11500;
        if (d < 500) {
            // At d = 250 the speeds are 1.25 and 7.5. At d = 500 the formulas would give 0.5 and
            // 4.5, the values the other branch holds, so the slowdown ends without a step.
            work[5] = 2.0f - 0.003f * static_cast<float>(d);
            work[6] = 10.5f - 0.012f * static_cast<float>(d);
        } else {
            work[5] = 0.5f;
            work[6] = 4.5f;
        }
        work[0] += work[5];
        work[1] += work[6];
        Screen_center();
        // The camera eases from the route pose at the switch to rest, so the switch shows no jump.
        if (d < 500) {
            // The factor scales the swing alone, not the resting height 200 or angle pi / 8. At d
            // = 0 the pose equals Corridor_camera(11500), and at d = 250 half the swing is left.
            // The terms repeat those of Corridor_camera and the switch frame, so an edit to either
            // belongs here too.
            const double f = 1.0 - d / 500.0;
            Mdl_Set_camera(
                Vec3{0, static_cast<float>(200.0 + 100.0 * std::cos(11500.0 * kPi / 1100.0) * f), 0},
                static_cast<float>(kPi / 8.0 + std::sin(11500.0 * kPi / 2200.0) * kPi / 20.0 * f), 0,
                static_cast<float>(std::cos(11500.0 * kPi / 3000.0) * kPi / 10.0 * f));
        } else {
            Mdl_Set_camera(Vec3{0, 200, 0}, static_cast<float>(kPi / 8.0), 0, 0);
        }
        const int mark = Model(4);
        // Opacity is 0.25 at d = 250 and 1 at d = 1000. The model is drawn ahead of the corridor
        // so that the translucent far rows blend over it.
        Mdl_Set_opacity(mark, 0.001f * static_cast<float>(d));
        Mdl_Set_pos(mark, Vec3{0, 200, 10000});
        // The turn follows the distance, not the time, so it slows with the flight: one full turn
        // takes 2200 units, or 4400 frames at the final 0.5 per frame.
        Mdl_Set_rotation(mark, Vec3{0, static_cast<float>(work[0] * kPi / 1100.0), 0});
        Draw_model(mark);
        Corridor_set(255);
    }
    Darken_screen(30);
}

// Keeps part 7's cruising speed throughout, with no slowdown, and drives the camera from frame
// instead of section_frame.
void Back_3d::Draw_part_8() {
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(0, 0, 0), 1);
    Corridor_scales();
    work[5] = 2;
    work[6] = 10.5f;
    work[0] += 2;
    work[1] += 10.5f;
    Screen_center();
    Corridor_camera(frame);
    Corridor_set(0);
}

// The distance is computed afresh as frame * 2, so no position carries over between frames. Here
// work[0] holds the step per frame, not the distance as in parts 7 and 8.
void Back_3d::Draw_part_100() {
    Screen_center();
    Mdl_Set_camera(Vec3{0, 50, 0}, -kPi_f / 10000.0f, 0, 0);
    // Tests for frame 1 exactly. Model 4 gets its rotation nowhere else in this method, so the
    // pose set here has to last through the part.
    if (frame == 1) {
        Set_scale(0, 4);
        Set_scale(1, 4);
        Set_scale(2, 1);
        Set_scale(4, 10);
        Mdl_Set_rotation(Model(4), Vec3{kPi_f / 4.0f, -kPi_f / 4.0f, kPi_f / 4.0f});
    }
    work[0] = 2;
    Mdl_Set_pos(Model(4), Vec3{-4000, 6000, 18000});
    Draw_model(Model(4));
    const float f2 = static_cast<float>(frame) * 2.0f;
    const float p = static_cast<float>(ph(f2, 1024));
    for (int k = 0; k < 10; ++k) {
        const float fk = static_cast<float>(k), z = 7000.0f - 1024.0f * fk - p;
        const float opacity = k < 5 ? p / 5120.0f + 0.2f * fk : 1.0f;
        Mdl_Set_opacity(Model(0), opacity);
        Mdl_Set_pos(Model(0), Vec3{0, 0, z});
        Draw_model(Model(0));
    }
    // Each wall row is placed on the right and then on the left before the next row, as one row index
    // gives both walls their place and opacity; the four colonnades below are whole runs, one after
    // the other.
    for (int k = 0; k < 10; ++k) {
        const float fk = static_cast<float>(k), z = 7000.0f - 1024.0f * fk - p;
        const float opacity = k < 5 ? p / 5120.0f + 0.2f * fk : 1.0f;
        Mdl_Set_opacity(Model(1), opacity);
        Mdl_Set_pos(Model(1), Vec3{1024, 0, z});
        Draw_model(Model(1));
        Mdl_Set_opacity(Model(1), opacity);
        Mdl_Set_pos(Model(1), Vec3{-1024, 0, z});
        Draw_model(Model(1));
    }
    const float q = static_cast<float>(ph(f2, 512));
    struct Colonnade {
        float x, reference;
    };
    // The outer pair comes first, then the inner one. The reference goes by side and not by x, so
    // the pillars at 506 and 256 turn alike.
    for (const Colonnade& c :
         {Colonnade{506, 406}, Colonnade{-506, -106}, Colonnade{256, 406}, Colonnade{-256, -106}})
        for (int j = 0; j < 15; ++j) {
            const float z = 4000.0f - 256.0f * static_cast<float>(j) - q;
            const int h = Model(j % 2 == 0 ? 2 : 3);
            Mdl_Set_rotation(h, Vec3{-kPi_f / 2.0f, pillar_turn(z, c.reference), 0});
            Mdl_Set_opacity(h, j < 5 ? q / 2560.0f + 0.2f * static_cast<float>(j) : 1.0f);
            Mdl_Set_pos(h, Vec3{c.x, 118, z});
            Draw_model(h);
        }
    const float cx = play_x + play_w * 0.5f, cy = play_y + play_h * 0.5f;
    Draw_layer(0, cx, 340, 1.5, 0);
    Draw_layer(0, cx, 150, -1.5, 0);
    Draw_layer(0, cx - 50.0f, cy, 2.0, kPi / 2.0);
    Draw_layer(0, cx + 50.0f, cy, 2.0, -kPi / 2.0);
}

// Stacks fifteen copies 384 apart and lowers them by 10 per frame. All copies share one angle, a
// full turn every 2000 frames, so the stack looks the same when p goes from 384 back to 0. The
// caller sets camera and fog first.
void Back_3d::Part_5_column() {
    const int h = Model(0);
    const int p = ph(static_cast<float>(frame) * 10.0f, 384);
    for (int k = 0; k < 15; ++k) {
        Mdl_Set_rotation(h, Vec3{0, static_cast<float>(frame * kPi / 1000.0), 0});
        Mdl_Set_pos(h, Vec3{0, 1500.0f - 384.0f * static_cast<float>(k) - static_cast<float>(p), 400});
        Draw_model(h);
    }
}

// Shows one of three scenes, chosen by practice, the boss section and the counters. work[3] counts
// frames since the talk break, work[4] frames with the boss present or in practice, and work[5]
// frames in the boss section. They advance after drawing, so the scene and its darkening use the
// same values.
void Back_3d::Draw_part_5() {
    const float cx = play_x + play_w * 0.5f, cy = play_y + play_h * 0.5f;
    const bool boss_section = In_boss_section();
    if (frame <= 1) {
        for (int m = 0; m < 9; ++m) Set_scale(m, 1);
        work[3] = work[4] = work[5] = 0;
    }
    work[0] = 10;
    work[1] = 0.2f;
    work[2] = 5;
    // Drops what work[4] gathered before the scene change, so the later fade starts from zero. The
    // exact comparison works because work[5] starts at 0 and grows by whole ones.
    if (work[5] == 200) work[4] = 0;
    // The first 200 boss-section frames still show the route view, which gives the darkening at
    // the end time to cover it before the scene changes.
    if (practice == 0 && !(boss_section && work[5] >= 200)) {
        Screen_center();
        const float r = route_move.y / 100.0f, n = Route_n();
        Mdl_Set_camera(Vec3{300, 200, 0}, static_cast<float>(kPi / 10.0 - kPi / 5.0 * r / n), 0, 0);
        Mdl_Set_perspective(1.8849556f);
        Fog(0, 0, 0, 300, 800);
        Fill(0, 0, 0);
        Part_5_column();
        Layer_pair(100, 100, 0, 0, 0);
    } else if (practice == 1 || (boss_present == 1 && work[4] >= 100)) {
        Screen_center();
        Mdl_Set_camera(Vec3{0, 0, -200}, -kPi_f / 3.0f, 0,
                       static_cast<float>(kPi / 3.0 + work[4] * kPi / 1000.0));
        Mdl_Set_perspective(0.7853982f);
        Fog(0, 0, 0, 300, 800);
        Fill(0, 0, 0);
        Part_5_column();
        Layer_pair(100, 100, 0, 0, 0);
        // Continues the fade begun in the other boss scene: 255 at work[4] = 100, 127 at 150, and
        // none from 200 on.
        if (boss_present == 1 && work[4] < 200) Darken(static_cast<int>(255.0f - 2.55f * (work[4] - 100.0f)));
    } else {
        Screen_center();
        Mdl_Set_camera(Vec3{300, 200, 0}, 0, 0, 0);
        Mdl_Set_perspective(1.0471976f);
        Fog(255, 255, 255, 1700, 2200);
        Draw_layer(1, cx, cy, 1.0, 0);
        const float f = static_cast<float>(frame);
        const int column = Model(1);
        const int p = ph(f * 0.2f, 384);
        for (int k = 0; k < 15; ++k) {
            Mdl_Set_pos(column,
                        Vec3{-500, 1500.0f - 384.0f * static_cast<float>(k) - static_cast<float>(p), 2000});
            Draw_model(column);
        }
        // Each group of models gets a fog range around its own depth: 1700 to 2200 for the column
        // at 2000, this one for 3500 and 4000, and a third for 5000. Moving a model in depth means
        // moving its range.
        Mdl_Set_fog_range(3000, 4000);
        Mdl_Set_pos(Model(2), Vec3{800, -300, 3500});
        Draw_model(Model(2));
        Mdl_Set_pos(Model(4), Vec3{1000, -800, 4000});
        Draw_model(Model(4));
        // The cloud bands drift right until the dialogue's breaking cue, left from then on.
        const float w = work[2];
        const float fw = f * w;
        const bool broken = talk_break == 1;
        // Draws two copies one period apart, so one takes the other's place when b starts again.
        // With period 1280 and b = 100 they stand at -1180 and 100, or at 1820 and 540 once
        // broken. Periods other than 640 are treated as 1280.
        const auto band = [&](float period_product, int period, float shift, float y, double scale,
                              double angle) {
            const int b = ph(period_product, period);
            const float fb = static_cast<float>(b);
            float x1, x2;
            if (!broken) {
                x1 = fb - shift;
                x2 = fb + (period == 640 ? 320.0f : 0.0f);
            } else {
                x1 = (period == 640 ? 960.0f : 1920.0f) - fb;
                x2 = (period == 640 ? 320.0f : 640.0f) - fb;
            }
            Draw_layer(2, x1, y, scale, angle);
            Draw_layer(2, x2, y, scale, angle);
        };
        Gfx_Set_blend(1, 150);
        // The three bands move 2.5, 5 and 10 units per frame, each bobbing at its own rate so that
        // they do not rise and fall together.
        band(fw * 0.5f, 1280, 1280.0f, 300.0f + 30.0f * static_cast<float>(std::sin(fw * kPi / 600.0)), 1.0,
             0);
        Gfx_Set_blend(1, 200);
        Gfx_Set_bright(240, 240, 240);
        band(fw, 1280, 1280.0f, 300.0f + 30.0f * static_cast<float>(std::sin(fw * kPi / 500.0)), 1.0, 0);
        Gfx_Set_blend(0, 0);
        Gfx_Set_bright(230, 230, 230);
        band(fw * 2.0f, 640, 320.0f, 400.0f + 20.0f * static_cast<float>(std::sin(fw * kPi / 800.0)), -0.5,
             kPi);
        Mdl_Set_fog_range(4900, 5100);
        const float turn = static_cast<float>(std::sin(frame * kPi / 1100.0) * kPi / 6.0);
        if (!broken) {
            Mdl_Set_rotation(Model(3), Vec3{0, turn, 0});
            Mdl_Set_pos(Model(3), Vec3{1000, 500, 5000});
            Draw_model(Model(3));
        } else {
            const double b3 = work[3];
            // One fragment: its model, then the sign and divisor of its swing about x and about z.
            // A larger divisor means a slower swing.
            struct Piece {
                int m;
                double sx, dx, sz, dz;
            };
            for (const Piece& pc : {Piece{5, 1, 300, 1, 400}, Piece{6, -1, 350, -1, 450},
                                    Piece{7, 1, 400, -1, 300}, Piece{8, -1, 450, 1, 250}}) {
                const int h = Model(pc.m);
                Mdl_Set_rotation(h, Vec3{static_cast<float>(pc.sx * kPi * std::sin(b3 * kPi / pc.dx)), turn,
                                         static_cast<float>(pc.sz * kPi * std::sin(b3 * kPi / pc.dz))});
                // On the first broken frame work[3] is still 0, so the pieces have no tilt and
                // share the place and turn of the whole model they replace. The fall then gathers
                // speed: height 400 at work[3] = 20 and 100 at 40.
                Mdl_Set_pos(h, Vec3{1000, 500.0f - 0.25f * work[3] * work[3], 5000});
                Draw_model(h);
            }
        }
        Gfx_Set_blend(1, 255);
        Gfx_Set_bright(255, 255, 255);
        Draw_layer(0, cx, cy - 100.0f, -2.0, 0);
        Draw_layer(0, cx, cy + 100.0f, 2.0, 0);
        Draw_layer(0, cx - 100.0f, cy, 2.0, kPi / 2.0);
        Draw_layer(0, cx + 100.0f, cy, 2.0, -kPi / 2.0);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_blend(0, 0);
        if (boss_present == 1 && work[4] <= 100) Darken(static_cast<int>(2.55f * work[4]));
    }
    if (talk_break == 1) {
        work[3] += 1;
        // The count is raised before the test, so the white flash starts at 246 and ends at 8 on
        // the 29th frame. Its start also covers the jump of the cloud bands as they reverse.
        if (work[3] < 30) {
            Gfx_Set_blend(1, static_cast<int>(255.0f - 8.5f * work[3]));
            Fill(255, 255, 255);
            Gfx_Set_blend(0, 0);
        }
    }
    if (boss_present == 1 || practice == 1) work[4] += 1;
    if (boss_section) {
        // Darkening climbs to 253 at work[5] = 199. The next call has 200, draws the new scene and
        // starts from 255, easing off by one per frame.
        Darken(work[5] < 200 ? static_cast<int>(1.275f * work[5])
                             : static_cast<int>(255.0f - (work[5] - 200.0f)));
        work[5] += 1;
    }
}

// Scrolls one unit per frame, taken straight from frame. Walls and colonnades go from the outside
// inwards, so the translucent outer ones are drawn before those nearer the middle.
void Back_3d::Draw_part_200() {
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(140, 190, 220), 1);
    Screen_center();
    Mdl_Set_camera(Vec3{route_move.x, 150, 100}, kPi_f / 5.0f, 0, 0);
    if (frame <= 1) {
        Set_scale(0, 1);
        Set_scale(1, 1);
        Set_scale(3, 1);
        Mdl_Set_scale(Model(2), Vec3{1.5f, 1, 1});
    }
    work[0] = 1;
    const float f = static_cast<float>(frame);
    // The floor and walls repeat every 256, but the pillars alternate two models at that spacing
    // and so need 512.
    const float p = static_cast<float>(ph(f * 1.0f, 256)), q = static_cast<float>(ph(f * 1.0f, 512));
    const int floor = Model(0);
    for (int k = 0; k < 10; ++k) {
        const float fk = static_cast<float>(k);
        Mdl_Set_opacity(floor, k < 5 ? p / 1280.0f + 0.2f * fk : 1.0f);
        Mdl_Set_pos(floor, Vec3{0, 0, 2500.0f - 256.0f * fk - p});
        Draw_model(floor);
    }
    // The three numbers depend on each other: div is 256 / per_k and far is 5 * per_k. For the
    // outer walls, row 4 at p = 256 gives 0.08 + 0.32 = 0.4, which is far, so the fade ends
    // without a step and these walls stay translucent.
    struct Wall {
        float x, turn, div, per_k, far;
    };
    const int wall = Model(1);
    for (const Wall& w : {Wall{763, 0, 3200, 0.08f, 0.4f}, Wall{-763, kPi_f, 3200, 0.08f, 0.4f},
                          Wall{507, 0, 1600, 0.16f, 0.8f}, Wall{-507, kPi_f, 1600, 0.16f, 0.8f},
                          Wall{251, 0, 1280, 0.2f, 1}, Wall{-251, kPi_f, 1280, 0.2f, 1}})
        for (int k = 0; k < 10; ++k) {
            const float fk = static_cast<float>(k);
            Mdl_Set_rotation(wall, Vec3{0, w.turn, 0});
            Mdl_Set_opacity(wall, k < 5 ? p / w.div + w.per_k * fk : w.far);
            Mdl_Set_pos(wall, Vec3{w.x, -1, 2500.0f - 256.0f * fk - p});
            Draw_model(wall);
        }
    // fade_j * per_j is 1 for each entry, so the fade ends at full opacity: row 4 of the outer
    // pair goes from 0.8 at q = 0 to 1 at q = 512.
    struct Colonnade {
        float x, y, z0, reference, div, per_j;
        int fade_j;
    };
    for (const Colonnade& c :
         {Colonnade{512, 118, 3372, 406, 2560, 0.2f, 5}, Colonnade{-512, 118, 3372, -106, 2560, 0.2f, 5},
          Colonnade{256, 113, 4000, 406, 5120, 0.1f, 10}, Colonnade{-256, 113, 4000, -106, 5120, 0.1f, 10}})
        for (int j = 0; j < 15; ++j) {
            const float z = c.z0 - 256.0f * static_cast<float>(j) - q;
            const int h = Model(j % 2 == 0 ? 2 : 3);
            Mdl_Set_rotation(h, Vec3{-kPi_f / 2.0f, pillar_turn(z, c.reference), 0});
            Mdl_Set_opacity(h, j < c.fade_j ? q / c.div + c.per_j * static_cast<float>(j) : 1.0f);
            Mdl_Set_pos(h, Vec3{c.x, c.y, z});
            Draw_model(h);
        }
    Darken_screen(35);
}
