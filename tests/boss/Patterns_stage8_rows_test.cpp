// The first volley of every phase of the stage-8 bosses pinned field by field: graphic, state, place
// after the pools' first move, speed, angle, value, colour override, grace, protection, draw mode and
// work values (and for lasers length, width, hits, hit ratio). The numbers a volley draws are foreseen
// by the generator's twin, or taken as 0 with loads pending. The boss stands at (200, 100) and the
// player at (200, 400) unless a row moves them.
#include <cmath>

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

}  // namespace
