// The first volley of every phase of the stage-8 bosses pinned field by field: graphic, state, place
// after the pools' first move, speed, angle, value, colour override, grace, protection, draw mode and
// work values (and for lasers length, width, hits, hit ratio). The numbers a volley draws are foreseen
// by the generator's twin, or taken as 0 with loads pending. The boss stands at (200, 100) and the
// player at (200, 400) unless a row moves them.
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"

namespace {

using Stage8_first = Pin_fight;
using boss_test::Want;
using Rows = Pin_fight::Rows;

constexpr double Pi = pattern_kit::Pi;
constexpr double Two_pi = pattern_kit::Two_pi;

TEST_F(Stage8_first, Kind36FirstVolleysOfPhases0To3EveryField) {
    // Aim from (200, 100) at (200, 400): atan2(300, 0) = pi/2 in float.
    const double aim = static_cast<float>(std::atan2(300.0, 0.0));
    Check_frames(
        36,
        {
            // A ring of 20 of graphic 17 at 4, override 7, mode 1, turned pi/175 in the pass; each ring
            // bullet at age 0 drops its seed at (200, 100): graphic 3, state 2, speed 0, mode 1, the
            // parent's turned angle and its value (no draw). Draws: 1 + 20; flashes for the ring only.
            {"phase 0 ring and seeds", 0, 5, 0, 40, 1 + 20, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(18);
                 const int v19 = g.Sym_int(10000) + v;
                 const double t0 = a + Pi / 175, t19 = a + Two_pi * 19 / 20 + Pi / 175;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, t0, 4.0f);
                 const Float_pair p19 = boss_test::Moved(200.0f, 100.0f, t19, 4.0f);
                 return Rows{{0, Want{.graphic = 17, .state = 0, .x = p0.x, .y = p0.y, .speed = 4.0f, .angle = t0,
                                      .value = v0, .colour_override = 7, .grace = 0, .is_protected = 0,
                                      .draw_mode = 1.0f}},
                             {19, Want{.graphic = 17, .state = 0, .x = p19.x, .y = p19.y, .angle = t19, .value = v19}},
                             {20, Want{.graphic = 3, .state = 2, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = t0,
                                       .value = v0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                       .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 3, .state = 2, .x = 200.0f, .y = 100.0f, .angle = t19,
                                       .value = v19}}};
             }, false, 21, 20, 0},
            // Phase 0's ring of state 1 at c = 100 turns the other way, -pi/175. Loads pending (every draw
            // 0): base 0, values v + 0; the seed copies the turned angle and the value.
            {"phase 0 ring of state 1", 0, 5, 100, 40, 0, {39}, [](boss_test::Game_draws&, int v) {
                 const double t0 = -Pi / 175, t19 = Two_pi * 19 / 20 - Pi / 175;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, t0, 4.0f);
                 const Float_pair p19 = boss_test::Moved(200.0f, 100.0f, t19, 4.0f);
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = p0.x, .y = p0.y, .speed = 4.0f, .angle = t0,
                                      .value = v, .colour_override = 7, .grace = 0, .is_protected = 0,
                                      .draw_mode = 1.0f}},
                             {19, Want{.state = 1, .x = p19.x, .y = p19.y, .angle = t19}},
                             {20, Want{.graphic = 3, .state = 2, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = t0,
                                       .value = v, .colour_override = -1, .draw_mode = 1.0f}}};
             }, false, 21, 20, 0, {200.0f, 100.0f}, true},
            // Arms at t = 0: arm a, side s, k innermost (slot 8a + 4s + k); sway sin(500 pi/500) pi/3 = 0;
            // graphic 15, override 0 even k / 7 odd k, speed 8 + 2k, mode 1 even k / 0 odd k, protected;
            // turned -pi/8 (state 0) or +pi/8 (state 1) in the pass, sin(5 pi/10) = 1. Then the fan of 12
            // (slots 40..51) pi/125 apart at 2.5, mode 2, override 7, and 8 scattered (52..59): angle,
            // speed 2 + r(1), value each, override 0. Draws 40 + 1 + 12 + 3 x 8 = 77; flashes 8 + 12 + 8.
            {"phase 1 arms fan and scatter", 1, 5, 0, 60, 77, {39}, [](boss_test::Game_draws& g, int v) {
                 const double sway = std::sin(500 * 0.006283185307178) * Pi / 3;
                 const int a0 = g.Sym_int(10000) + v;
                 const int a1 = g.Sym_int(10000) + v;
                 g.Skip(2);
                 const int a4 = g.Sym_int(10000) + v;
                 g.Skip(34);
                 const int a39 = g.Sym_int(10000) + v;
                 const double fan = g.Sym_double(Two_pi);
                 const int f0 = g.Sym_int(10000) + v;
                 g.Skip(10);
                 const int f11 = g.Sym_int(10000) + v;
                 const double sa = g.Sym_double(Two_pi);
                 const float ss = 2.0f + g.Sym_float(1.0f);
                 const int sv = g.Sym_int(10000) + v;
                 const double b0 = sway + Two_pi / 5 - Pi / 8;            // a 0, s 0
                 const double b4 = sway + Two_pi / 5 + Pi + Pi / 8;       // a 0, s 1
                 const double b39 = sway + 5 * Two_pi / 5 + Pi + Pi / 8;  // a 4, s 1, k 3
                 const double fan11 = fan + 11 * Pi / 125;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, b0, 8.0f);
                 const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, b0, 10.0f);
                 const Float_pair p4 = boss_test::Moved(200.0f, 100.0f, b4, 8.0f);
                 const Float_pair p39 = boss_test::Moved(200.0f, 100.0f, b39, 14.0f);
                 const Float_pair q0 = boss_test::Moved(200.0f, 100.0f, fan, 2.5f);
                 const Float_pair q11 = boss_test::Moved(200.0f, 100.0f, fan11, 2.5f);
                 const Float_pair r0 = boss_test::Moved(200.0f, 100.0f, sa, ss);
                 return Rows{{0, Want{.graphic = 15, .state = 0, .x = p0.x, .y = p0.y, .speed = 8.0f, .angle = b0,
                                      .value = a0, .colour_override = 0, .grace = 0, .is_protected = 1,
                                      .draw_mode = 1.0f}},
                             {1, Want{.graphic = 15, .state = 0, .x = p1.x, .y = p1.y, .speed = 10.0f, .angle = b0,
                                      .value = a1, .colour_override = 7, .is_protected = 1, .draw_mode = 0.0f}},
                             {4, Want{.graphic = 15, .state = 1, .x = p4.x, .y = p4.y, .speed = 8.0f, .angle = b4,
                                      .value = a4, .colour_override = 0, .is_protected = 1, .draw_mode = 1.0f}},
                             {39, Want{.state = 1, .x = p39.x, .y = p39.y, .speed = 14.0f, .angle = b39, .value = a39,
                                       .colour_override = 7, .draw_mode = 0.0f}},
                             {40, Want{.graphic = 17, .state = 2, .x = q0.x, .y = q0.y, .speed = 2.5f, .angle = fan,
                                       .value = f0, .colour_override = 7, .grace = 0, .is_protected = 0,
                                       .draw_mode = 2.0f}},
                             {51, Want{.x = q11.x, .y = q11.y, .angle = fan11, .value = f11}},
                             {52, Want{.graphic = 17, .state = 2, .x = r0.x, .y = r0.y, .speed = ss, .angle = sa,
                                       .value = sv, .colour_override = 0, .grace = 0, .is_protected = 0,
                                       .draw_mode = 2.0f}}};
             }, false, 21, 28, 0},
            // The thrown bullet: graphic 18, override 7, state 0, angle pi/2 + r(pi/2), speed 45 + r(30),
            // mode 0, value; age 0 takes no pass rule. Draws 3.
            {"phase 2 thrown bullet", 2, 5, 0, 1, 3, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = Pi / 2 + g.Sym_double(Pi / 2);
                 const float s = 45.0f + g.Sym_float(30.0f);
                 const int val = g.Sym_int(10000) + v;
                 const Float_pair p = boss_test::Moved(200.0f, 100.0f, a, s);
                 return Rows{{0, Want{.graphic = 18, .state = 0, .x = p.x, .y = p.y, .speed = s, .angle = a,
                                      .value = val, .colour_override = 7, .grace = 0, .is_protected = 0,
                                      .draw_mode = 0.0f}}};
             }, false, 21, 1, 0},
            // The dart: graphic 4, state 0, protected, mode 0, override 7, value; the pass at age 0 aims it
            // (pi/2) at 40, so it stands at (200, 100 + 40). Draws 1; its flash in colour 7.
            {"phase 3 dart", 3, 5, 0, 1, 1, {39}, [aim](boss_test::Game_draws& g, int v) {
                 const int val = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 4, .state = 0, .x = 200.0f, .y = 140.0f, .speed = 40.0f,
                                      .angle = aim, .value = val, .colour_override = 7, .grace = 0,
                                      .is_protected = 1, .draw_mode = 0.0f}}};
             }, false, 21, 1, 7},
            // At raw 4 the dart dashes at 30: (200, 130).
            {"phase 3 dart raw 4", 3, 4, 0, 1, 1, {39}, [aim](boss_test::Game_draws& g, int v) {
                 const int val = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 4, .state = 0, .x = 200.0f, .y = 130.0f, .speed = 30.0f,
                                      .angle = aim, .value = val, .colour_override = 7, .is_protected = 1}}};
             }, false, 21, 1, 7},
        });
}

TEST_F(Stage8_first, Kind36FirstVolleysOfPhases4To7And9EveryField) {
    const double aim = static_cast<float>(std::atan2(300.0, 0.0));
    Check_frames(
        36,
        {
            // A jittered ring of 20 (slots 0..19: r(pi/20) + 2 pi i/20, speed 2 + r(1), graphic 8, state 1,
            // mode 1), five darts (20..24: graphic 18 at 45, aim - pi - 0.8 pi + 0.4 pi j, mode 1), then each
            // dart at age 0 drops 15 copies where it stands (dart 0's in 25..39: r(pi/15) + 2 pi k/15, speed
            // 1 + r(0.5)). Draws 3 x 20 + 5 + 3 x 15 x 5 = 290; flashes 20 + 5.
            {"phase 4 ring darts and copies", 4, 5, 0, 100, 290, {39}, [aim](boss_test::Game_draws& g, int v) {
                 const double a0 = g.Sym_double(Pi / 20);
                 const float s0 = 2.0f + g.Sym_float(1.0f);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(3 * 18);
                 const double a19 = g.Sym_double(Pi / 20) + Two_pi / 20 * 19;
                 const float s19 = 2.0f + g.Sym_float(1.0f);
                 g.Skip(1);
                 const int d0 = g.Sym_int(10000) + v;
                 g.Skip(4);
                 const double c0 = g.Sym_double(Pi / 15);
                 const float cs0 = 1.0f + g.Sym_float(0.5f);
                 const int cv0 = g.Sym_int(10000) + v;
                 const double c1 = g.Sym_double(Pi / 15) + Two_pi / 15;
                 const float cs1 = 1.0f + g.Sym_float(0.5f);
                 const double dart0 = aim - Pi - 0.8 * Pi, dart4 = aim - Pi - 0.8 * Pi + 4 * 0.4 * Pi;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, a0, s0);
                 const Float_pair p19 = boss_test::Moved(200.0f, 100.0f, a19, s19);
                 const Float_pair q0 = boss_test::Moved(200.0f, 100.0f, dart0, 45.0f);
                 const Float_pair q4 = boss_test::Moved(200.0f, 100.0f, dart4, 45.0f);
                 const Float_pair r0 = boss_test::Moved(200.0f, 100.0f, c0, cs0);
                 const Float_pair r1 = boss_test::Moved(200.0f, 100.0f, c1, cs1);
                 return Rows{{0, Want{.graphic = 8, .state = 1, .x = p0.x, .y = p0.y, .speed = s0, .angle = a0,
                                      .value = v0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                      .draw_mode = 1.0f}},
                             {19, Want{.graphic = 8, .state = 1, .x = p19.x, .y = p19.y, .speed = s19, .angle = a19}},
                             {20, Want{.graphic = 18, .state = 0, .x = q0.x, .y = q0.y, .speed = 45.0f, .angle = dart0,
                                       .value = d0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                       .draw_mode = 1.0f}},
                             {24, Want{.graphic = 18, .state = 0, .x = q4.x, .y = q4.y, .angle = dart4}},
                             {25, Want{.graphic = 8, .state = 1, .x = r0.x, .y = r0.y, .speed = cs0, .angle = c0,
                                       .value = cv0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                       .draw_mode = 1.0f}},
                             {26, Want{.x = r1.x, .y = r1.y, .speed = cs1, .angle = c1}}};
             }, false, 21, 25, 7},
            // c = 0: base w1, a ring of 24 at 3.5 (graphic 15, override 0, mode 1), then w2 and 12 triplets
            // (slots 24..59, 24 + 3k + s): speed w3 + 2 with w3 = r(1), angle 2 pi k/12 + w2 + s pi/50,
            // graphic 3, override 7, mode 0. Draws 1 + 24 + 1 + 12 x 4 = 74; flashes 60.
            {"phase 5 ring and triplets", 5, 5, 0, 60, 74, {39}, [](boss_test::Game_draws& g, int v) {
                 const double w1 = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(22);
                 const int v23 = g.Sym_int(10000) + v;
                 const double w2 = g.Sym_double(Two_pi);
                 const float w3 = g.Sym_float(1.0f);
                 const int t0 = g.Sym_int(10000) + v;
                 g.Skip(1);
                 const int t2 = g.Sym_int(10000) + v;
                 g.Skip(4 * 10);
                 const float w3_11 = g.Sym_float(1.0f);
                 const double r23 = w1 + Two_pi / 24 * 23, k0s2 = w2 + 2 * Pi / 50, k11s2 = Two_pi / 12 * 11 + w2 + 2 * Pi / 50;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, w1, 3.5f);
                 const Float_pair p23 = boss_test::Moved(200.0f, 100.0f, r23, 3.5f);
                 const Float_pair q0 = boss_test::Moved(200.0f, 100.0f, w2, w3 + 2.0f);
                 const Float_pair q2 = boss_test::Moved(200.0f, 100.0f, k0s2, w3 + 2.0f);
                 const Float_pair q35 = boss_test::Moved(200.0f, 100.0f, k11s2, w3_11 + 2.0f);
                 return Rows{{0, Want{.graphic = 15, .state = 0, .x = p0.x, .y = p0.y, .speed = 3.5f, .angle = w1,
                                      .value = v0, .colour_override = 0, .grace = 0, .is_protected = 0,
                                      .draw_mode = 1.0f}},
                             {23, Want{.x = p23.x, .y = p23.y, .angle = r23, .value = v23}},
                             {24, Want{.graphic = 3, .state = 0, .x = q0.x, .y = q0.y, .speed = w3 + 2.0f, .angle = w2,
                                       .value = t0, .colour_override = 7, .grace = 0, .is_protected = 0,
                                       .draw_mode = 0.0f}},
                             {26, Want{.x = q2.x, .y = q2.y, .speed = w3 + 2.0f, .angle = k0s2, .value = t2}},
                             {-1, Want{.graphic = 3, .x = q35.x, .y = q35.y, .speed = w3_11 + 2.0f, .angle = k11s2}}};
             }, false, 21, 60, 0},
            // A ring of 20 about (pi/2) sin(0) = 0 at 3: graphic 17, override 7, mode 0. Draws 20.
            {"phase 6 ring", 6, 5, 0, 20, 20, {39}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(18);
                 const int v19 = g.Sym_int(10000) + v;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, 0.0, 3.0f);
                 const Float_pair p19 = boss_test::Moved(200.0f, 100.0f, Two_pi / 20 * 19, 3.0f);
                 return Rows{{0, Want{.graphic = 17, .state = 0, .x = p0.x, .y = p0.y, .speed = 3.0f, .angle = 0.0,
                                      .value = v0, .colour_override = 7, .grace = 0, .is_protected = 0,
                                      .draw_mode = 0.0f}},
                             {19, Want{.x = p19.x, .y = p19.y, .angle = Two_pi / 20 * 19, .value = v19}}};
             }, false, 21, 20, 0},
            // Fifteen pairs (A in 2k, B in 2k + 1), u = k, s = 0.75 pi sin(u pi/50): A at -67 pi/72 - s, B at
            // s - pi/18, speed 8, grace 100, protected, override 0, mode 1 ((0 + 10) mod 40 < 20); the pass
            // at age 0 turns A by -sin(20 pi/16) pi/12 and B by +sin(20 pi/16) pi/12 (sin 1.25 pi = -0.7071).
            // Draws 30 values, then 2 x 130 laser values; flashes 15 (B only).
            {"phase 7 stream", 7, 5, 0, 30, 30 + 260, {39, 9}, [](boss_test::Game_draws& g, int v) {
                 const double weave = std::sin(20 * Pi / 16) * Pi / 12;
                 const double s14 = 0.75 * Pi * std::sin(14 * Pi / 50);
                 const int va = g.Sym_int(10000) + v;
                 const int vb = g.Sym_int(10000) + v;
                 const double a0 = -2.9234264970897637 - 0.0 - weave, b0 = 0.0 - Pi / 18 + weave;
                 const double b14 = s14 - Pi / 18 + weave;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, a0, 8.0f);
                 const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, b0, 8.0f);
                 const Float_pair p29 = boss_test::Moved(200.0f, 100.0f, b14, 8.0f);
                 return Rows{{0, Want{.graphic = 15, .state = 0, .x = p0.x, .y = p0.y, .speed = 8.0f, .angle = a0,
                                      .value = va, .colour_override = 0, .grace = 100, .is_protected = 1,
                                      .draw_mode = 1.0f}},
                             {1, Want{.graphic = 15, .state = 1, .x = p1.x, .y = p1.y, .speed = 8.0f, .angle = b0,
                                      .value = vb, .colour_override = 0, .grace = 100, .is_protected = 1,
                                      .draw_mode = 1.0f}},
                             {-1, Want{.state = 1, .x = p29.x, .y = p29.y, .angle = b14}}};
             }, false, 21, 15, 0},
            // The bolt rings: ring 0 from (200 + 250, 0), override 0, mode 1; ring 1 from (200 - 250, 0),
            // override 7, mode 0; laser i at 2 pi i/130, speed 5, length 10 + 5 (the scan at age 0), width 10,
            // hits on, ratio 0.5 (the spawn's), state 0, not protected; values after the stream's 30.
            {"phase 7 bolt rings", 7, 5, 0, 260, 30 + 260, {39, 9}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(30);
                 const int l0 = g.Sym_int(10000) + v;
                 const int l1 = g.Sym_int(10000) + v;
                 g.Skip(128);
                 const int m0 = g.Sym_int(10000) + v;
                 const double a1 = Two_pi / 130;
                 const Float_pair p1 = boss_test::Moved(450.0f, 0.0f, a1, 5.0f);
                 return Rows{{0, Want{.graphic = 3, .state = 0, .x = 455.0f, .y = 0.0f, .speed = 5.0f, .length = 15.0f,
                                      .width = 10.0f, .hit_ratio = 0.5f, .angle = 0.0, .value = l0,
                                      .colour_override = 0, .grace = 0, .hits_on = 1, .is_protected = 0,
                                      .draw_mode = 1.0f}},
                             {1, Want{.x = p1.x, .y = p1.y, .angle = a1, .value = l1}},
                             {130, Want{.graphic = 3, .state = 0, .x = -45.0f, .y = 0.0f, .speed = 5.0f,
                                        .length = 15.0f, .width = 10.0f, .hit_ratio = 0.5f, .angle = 0.0, .value = m0,
                                        .colour_override = 7, .hits_on = 1, .is_protected = 0, .draw_mode = 0.0f}}};
             }, true, 21, 15},
            // Three spray lasers from the middle (200, 220): heading -pi/2 + 2 pi/700; each from (200 + r(20),
            // 220 + r(20)) at heading + r(pi/20), speed 35 + r(20), value, age 10 + r(10) (one more after the
            // pools' move); graphic 16, length 200, width 10, override 7, hits on, mode 0, state 1 (t mod 3 = 0).
            {"phase 9 spray", 9, 5, 0, 3, -1, {39}, [](boss_test::Game_draws& g, int v) {
                 const double heading = -Pi / 2 + Two_pi / 700;
                 const int dx = g.Sym_int(20);
                 const int dy = g.Sym_int(20);
                 const double a = heading + g.Sym_double(Pi / 20);
                 const float s = 35.0f + g.Sym_float(20.0f);
                 const int val = g.Sym_int(10000) + v;
                 const int age = 10 + g.Sym_int(10);
                 const Float_pair p = boss_test::Moved(200.0f + static_cast<float>(dx), 220.0f + static_cast<float>(dy), a, s);
                 return Rows{{0, Want{.graphic = 16, .state = 1, .x = p.x, .y = p.y, .speed = s, .length = 200.0f,
                                      .width = 10.0f, .hit_ratio = 0.5f, .angle = a, .value = val,
                                      .colour_override = 7, .hits_on = 1, .is_protected = 0, .age = age + 1,
                                      .draw_mode = 0.0f}}};
             }, true, 21, 3, 7, {200.0f, 220.0f}},
        });
}

}  // namespace

TEST_F(Stage8_first, Kind37FirstVolleysEveryField) {
    // The opening's first streak and the hidden copy it leaves, from the first jump (t = 100, raw 5):
    // jump a = r(2 pi), body (W/2 + W cos a, H/2 + H sin a) = (200 + 400 cos a, 220 + 440 sin a); the
    // streak aimed from there at (200, 400), speed 30 + r(5), value; the scan at age 0 leaves the
    // hidden copy where the streak stood (its value drawn last). The ellipse never lies inside the area
    // (x in [0, 400) wants |cos a| < 1/2, y in [0, 440) |sin a| < 1/2), so no trail. Draws 1 + 2 + 1.
    // At raw 4 there is no jump at t = 100 (100 mod 40 = 20): the streak leaves body 1 where the rise
    // left it, (200, -440 + 540 / 100^2) = (200, -439.946), aimed straight down (pi/2). Draws 2 + 1.
    auto first = [](float bx, float by, float s, int v0, int vh) {
        const double aim = static_cast<float>(std::atan2(400.0 - by, 200.0 - bx));
        const Float_pair p = boss_test::Moved(bx, by, aim, s);
        return Rows{{0, Want{.graphic = 12, .state = 3, .x = p.x, .y = p.y, .speed = s, .angle = aim, .value = v0,
                             .colour_override = 0, .grace = 100, .is_protected = 0, .can_hit = 0,
                             .draw_mode = 2.0f, .alpha = 105.0f, .w3 = 0.0f, .w4 = 0.0f, .w7 = 0.0f}},
                    {1, Want{.graphic = 12, .state = 1, .x = bx, .y = by, .speed = 0.0f, .angle = aim, .value = vh,
                             .colour_override = -1, .grace = 100, .is_protected = 0, .can_hit = 0,
                             .draw_mode = 1.0f, .alpha = 0.0f, .w3 = 0.0f, .w4 = 0.0f, .w5 = s, .w6 = 3.0f,
                             .w7 = 1.0f}}};
    };
    Check_frames(
        37,
        {
            {"phase 0 first streak", 0, 5, 100, 2, 4, {62}, [&first](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const float bx = static_cast<float>(200.0 + 400.0 * std::cos(a));
                 const float by = static_cast<float>(220.0 + 440.0 * std::sin(a));
                 const float s = 30.0f + g.Sym_float(5.0f);
                 const int v0 = g.Sym_int(10000) + v;
                 const int vh = g.Sym_int(10000) + v;
                 return first(bx, by, s, v0, vh);
             }, false, 21, 1, 0},
            {"phase 0 first streak raw 4", 0, 4, 100, 2, 3, {62}, [&first](boss_test::Game_draws& g, int v) {
                 const float s = 30.0f + g.Sym_float(5.0f);
                 const int v0 = g.Sym_int(10000) + v;
                 const int vh = g.Sym_int(10000) + v;
                 return first(200.0f, -439.946f, s, v0, vh);
             }, false, 21, 1, 0},
        });

    // The later sections from their first frame, loads pending (every draw 0): the jump's a = 0 puts
    // body 1 at (200 + 400, 220 + 0) = (600, 220), so aim = atan2(400 - 220, 200 - 600) = atan2(180,
    // -400) in float; speeds 30 + 0; values v + 0. Streaks and copies read in slot order by state.
    const double aim = static_cast<float>(std::atan2(180.0, -400.0));
    int v = 0;
    auto at = [this, &v](int raw, int t) {
        Start_from(37, 0, raw, 1, t);
        Set_pending(true);
        Step();
        v = Value();
    };
    auto of = [this](int state) { return boss_test::Fired_last_frame(*boss, state); };
    auto check = [&of](int state, std::size_t n, std::initializer_list<std::pair<int, Want>> rows) {
        const std::vector<Bullet_rec*> got = of(state);
        ASSERT_EQ(got.size(), n) << "state " << state;
        for (const auto& [k, w] : rows) boss_test::Expect_fields(*got[k < 0 ? n + k : static_cast<std::size_t>(k)], w);
    };
    // A hidden copy at (600, 220) of a streak of the given graphic, angle, speed, state and sense.
    auto hidden = [&v](const char* row, int graphic, double angle, float speed, int state, float sense) {
        return Want{.row = row, .graphic = graphic, .state = 1, .x = 600.0f, .y = 220.0f, .speed = 0.0f,
                    .angle = angle, .value = v, .colour_override = -1, .grace = 100, .can_hit = 0,
                    .draw_mode = 1.0f, .alpha = 0.0f, .w3 = sense, .w4 = 0.0f, .w5 = speed,
                    .w6 = static_cast<float>(state), .w7 = 1.0f};
    };

    // t = 500: weaving streak, s = +1 (500 mod 80 = 20 < 40): aim - 0.3 pi, the age-0 weave sin(0) adds
    // 0; speed 10, graphic 15, state 4, sense +1; t = 540 (540 mod 80 = 60): s = -1, aim + 0.3 pi, and
    // 540 mod 20 = 0 warns again.
    for (const auto& [t, sgn] : {std::pair{500, 1.0f}, std::pair{540, -1.0f}}) {
        SCOPED_TRACE(t);
        at(5, t);
        const double a = aim - sgn * 0.9424777960767;
        const Float_pair p = boss_test::Moved(600.0f, 220.0f, a, 10.0f);
        check(4, 1, {{0, Want{.graphic = 15, .state = 4, .x = p.x, .y = p.y, .speed = 10.0f, .angle = a, .value = v,
                              .colour_override = 0, .grace = 100, .is_protected = 0, .can_hit = 0,
                              .draw_mode = 2.0f, .alpha = 105.0f, .w3 = sgn, .w7 = 0.0f}}});
        check(1, 1, {{0, hidden("weave copy", 15, a, 10.0f, 4, sgn)}});
        EXPECT_TRUE(Sounded(62));
        EXPECT_EQ(Draws(), 0u);
    }
    // t = 501: the period's second frame streaks again but does not warn; no jump (501 mod 10 = 1).
    at(5, 501);
    EXPECT_EQ(of(4).size(), 1u);
    EXPECT_FALSE(Sounded(62));

    // t = 900: three aimed streaks, aim - pi/50 + j pi/50, speed 30, graphic 12, state 3.
    at(5, 900);
    {
        const double a0 = aim - Pi / 50, a2 = aim + Pi / 50;
        const Float_pair p0 = boss_test::Moved(600.0f, 220.0f, a0, 30.0f);
        const Float_pair p2 = boss_test::Moved(600.0f, 220.0f, a2, 30.0f);
        check(3, 3, {{0, Want{.graphic = 12, .state = 3, .x = p0.x, .y = p0.y, .speed = 30.0f, .angle = a0,
                              .value = v, .colour_override = 0, .grace = 100, .can_hit = 0, .draw_mode = 2.0f,
                              .alpha = 105.0f, .w3 = 0.0f, .w7 = 0.0f}},
                     {1, Want{.angle = aim}},
                     {2, Want{.x = p2.x, .y = p2.y, .angle = a2}}});
        check(1, 3, {{0, hidden("triplet copy 0", 12, a0, 30.0f, 3, 0.0f)}, {2, hidden("triplet copy 2", 12, a2, 30.0f, 3, 0.0f)}});
    }

    // t = 1200: the zigzag leaves at aim - pi/4 and its age-0 turn (0 mod 10 = 0) adds pi/2 before the
    // move and before the copy takes its angle: aim + pi/4.
    at(5, 1200);
    {
        const double a = aim - Pi / 4 + Pi / 2;
        const Float_pair p = boss_test::Moved(600.0f, 220.0f, a, 30.0f);
        check(5, 1, {{0, Want{.graphic = 12, .state = 5, .x = p.x, .y = p.y, .speed = 30.0f, .angle = a, .value = v,
                              .colour_override = 0, .grace = 100, .can_hit = 0, .draw_mode = 2.0f,
                              .alpha = 105.0f, .w7 = 0.0f}}});
        check(1, 1, {{0, hidden("zigzag copy", 12, a, 30.0f, 5, 0.0f)}});
    }

    // t = 1500: ten streaks, spread r(pi/20) = 0, so all on the aim at 30.
    at(5, 1500);
    {
        const Float_pair p = boss_test::Moved(600.0f, 220.0f, aim, 30.0f);
        check(3, 10, {{0, Want{.graphic = 12, .state = 3, .x = p.x, .y = p.y, .speed = 30.0f, .angle = aim,
                               .grace = 100, .draw_mode = 2.0f}},
                      {-1, Want{.x = p.x, .y = p.y, .angle = aim}}});
        check(1, 10, {{-1, hidden("spray copy 9", 12, aim, 30.0f, 3, 0.0f)}});
    }

    // t = 1800: d = 0, centre (200 + 0, 220 + 0); 40 streaks of graphic 8 at 2 pi/40 i, speed 20,
    // grace 0. Inside the area, so each drops a trail at the centre: graphic 8, state 2, speed 0, mode
    // 2, plain value, override 0, and reached by the same scan at age 0: alpha 105 - 5.25 = 99.75.
    at(5, 1800);
    {
        const double a39 = Two_pi / 40 * 39;
        const Float_pair p0 = boss_test::Moved(200.0f, 220.0f, 0.0, 20.0f);
        const Float_pair p39 = boss_test::Moved(200.0f, 220.0f, a39, 20.0f);
        check(3, 40, {{0, Want{.graphic = 8, .state = 3, .x = p0.x, .y = p0.y, .speed = 20.0f, .angle = 0.0,
                               .value = v, .colour_override = 0, .grace = 0, .can_hit = 0, .draw_mode = 2.0f,
                               .alpha = 105.0f, .w7 = 0.0f}},
                      {39, Want{.x = p39.x, .y = p39.y, .angle = a39}}});
        Want copy = hidden("ring copy 39", 8, a39, 20.0f, 3, 0.0f);
        copy.x = 200.0f;
        copy.y = 220.0f;
        check(1, 40, {{39, copy}});
        check(2, 40, {{39, Want{.graphic = 8, .state = 2, .x = 200.0f, .y = 220.0f, .speed = 0.0f, .angle = a39,
                                .value = v, .colour_override = 0, .grace = 0, .can_hit = 0, .draw_mode = 2.0f,
                                .alpha = 99.75f}}});
    }

    // t = 2250: the grid, g = 25, e = 0: k = 0 at (25 j, 0) heading down, k = 1 at (0, 25 j) heading
    // right, speed 20, grace 0. Trails where inside: 25 j < 400 for j <= 15 (16) and 25 j < 440 for
    // j <= 17 (18), 34 in all. The last hidden copy is j = 19, k = 1 at (0, 475).
    // Streaks beyond the cull rectangle go in their first move (grace 0), so only the first two, both
    // at (0, 0), are read: (0, 0 + 20) and (0 + 20, 0).
    at(5, 2250);
    {
        const std::vector<Bullet_rec*> s = of(3);
        ASSERT_GE(s.size(), 2u);
        boss_test::Expect_fields(*s[0], Want{.row = "grid j 0 down", .graphic = 12, .state = 3, .x = 0.0f, .y = 20.0f,
                                             .speed = 20.0f, .angle = Pi / 2, .value = v, .colour_override = 0,
                                             .grace = 0, .can_hit = 0, .draw_mode = 2.0f, .alpha = 105.0f,
                                             .w7 = 0.0f});
        boss_test::Expect_fields(*s[1], Want{.row = "grid j 0 right", .x = 20.0f, .y = 0.0f, .angle = 0.0});
        Want copy = hidden("grid copy j 19 right", 12, 0.0, 20.0f, 3, 0.0f);
        copy.x = 0.0f;
        copy.y = 475.0f;
        check(1, 40, {{-1, copy}});
        check(2, 34, {{0, Want{.graphic = 12, .state = 2, .x = 0.0f, .y = 0.0f, .speed = 0.0f, .angle = Pi / 2,
                               .value = v, .colour_override = 0, .draw_mode = 2.0f, .alpha = 99.75f}},
                      {1, Want{.x = 0.0f, .y = 0.0f, .angle = 0.0}}});
    }

    // t = 2700: d = 0, a ring of 70 (raw 4: 50) curling streaks at 2 pi/70 i, speed 20, grace 100, sense
    // +1 even i / -1 odd i; the age-0 curl (0 < 40) turns each by its sense x pi/50 before the move and
    // the copy. Raw 5 jumps (2700 mod 10 = 0) to (600, 220), outside the area: no trails. Raw 4 does not
    // (2700 mod 40 = 20): the ring leaves (200, 100), inside, and drops one trail each.
    for (const auto& [raw, n, bx, by, trails] :
         {std::tuple{5, 70, 600.0f, 220.0f, 0}, std::tuple{4, 50, 200.0f, 100.0f, 50}}) {
        SCOPED_TRACE(raw);
        at(raw, 2700);
        const double a0 = Pi / 50, a1 = Two_pi / n - Pi / 50;
        const Float_pair p0 = boss_test::Moved(bx, by, a0, 20.0f);
        const Float_pair p1 = boss_test::Moved(bx, by, a1, 20.0f);
        check(6, static_cast<std::size_t>(n),
              {{0, Want{.graphic = 12, .state = 6, .x = p0.x, .y = p0.y, .speed = 20.0f, .angle = a0, .value = v,
                        .colour_override = 0, .grace = 100, .can_hit = 0, .draw_mode = 2.0f, .alpha = 105.0f,
                        .w3 = 1.0f, .w7 = 0.0f}},
               {1, Want{.x = p1.x, .y = p1.y, .angle = a1, .w3 = -1.0f}}});
        Want copy = hidden("curl copy 1", 12, a1, 20.0f, 6, -1.0f);
        copy.x = bx;
        copy.y = by;
        check(1, static_cast<std::size_t>(n), {{1, copy}});
        EXPECT_EQ(of(2).size(), static_cast<std::size_t>(trails));
    }
    Set_pending(false);
}
