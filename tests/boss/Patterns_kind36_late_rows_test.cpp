// Boss kind 36's 900-frame cycle (phase 8) and its hunting bolts (phase 10) pinned field by field: each
// volley's first objects (graphic, state, place after the pools' first move, speed, angle, value,
// colour override, grace, protection, draw mode; for lasers length, width, hits, hit ratio), the
// cycle's switch frames and the frame before, the boss's jolts, and the bolts' timeline by age. The
// numbers a volley draws are foreseen by the generator's twin, or taken as 0 with loads pending. The
// player stands at (200, 400); the boss at (200, 100) unless a row moves it.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"

namespace {

using Kind36_late_rows = Pin_fight;
using boss_test::Want;
using Rows = Pin_fight::Rows;
using boss_test::Expect_pins;
using F = boss_test::F;

constexpr double Pi = pattern_kit::Pi;
constexpr double Two_pi = pattern_kit::Two_pi;

// The aim from (x, y) at the player (200, 400), rounded through float as the game aims.
double Aim(float x, float y) { return static_cast<float>(std::atan2(400.0 - y, 200.0 - x)); }

// ---------------------------------------------------------------- phase 8: the 900-frame cycle

TEST_F(Kind36_late_rows, Phase8FirstVolleysEveryField) {
    auto fired = [this] { return boss_test::Fired_last_frame(*boss); };
    auto check = [](const std::vector<Bullet_rec*>& got, std::size_t n, std::initializer_list<std::pair<int, Want>> rows) {
        ASSERT_EQ(got.size(), n);
        for (const auto& [k, w] : rows) boss_test::Expect_fields(*got[k < 0 ? n + k : static_cast<std::size_t>(k)], w);
    };
    // Body 1's clock set to t on a fresh start (boss at (200, 100), not moving), the generator reseeded.
    auto at = [this](int raw, int t) {
        Start(36, 8, raw);
        boss->body1->t = t;
        return Reseed(21);
    };

    // c = 50, fought from t = 0: nothing before (no draw, no bullet). Then the jolt's tries (distance 100
    // into x 20..380, y 50..150 from (200, 100)), the base w, and a ring of 40 of graphic 17 at w + 2 pi
    // i/40, override 7, state 0, speed 2.5 + r(1.5) then value, mode 0; one flash (the first bullet's).
    {
        SCOPED_TRACE("c = 50");
        Start(36, 8, 5);
        Run_to(50);
        EXPECT_EQ(Draws(), 0u);
        EXPECT_EQ(Bullets(), 0);
        boss_test::Game_draws g = Reseed(21);
        Step();
        const int v = Value();
        const boss_test::Hop h = boss_test::Foresee_hop(g, 200.0f, 100.0f, 20, 50, 380, 150, 100);
        ASSERT_LT(h.tries, 1000);
        const double w = g.Sym_double(Two_pi);
        const float k0 = g.Sym_float(1.5f);
        const int v0 = g.Sym_int(10000) + v;
        const float k1 = g.Sym_float(1.5f);
        const int v1 = g.Sym_int(10000) + v;
        g.Skip(2 * 37);
        const float k39 = g.Sym_float(1.5f);
        const int v39 = g.Sym_int(10000) + v;
        const double a1 = w + Two_pi / 40, a39 = w + Two_pi / 40 * 39;
        const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, w, 2.5f + k0);
        const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, a1, 2.5f + k1);
        const Float_pair p39 = boss_test::Moved(200.0f, 100.0f, a39, 2.5f + k39);
        check(fired(), 40,
              {{0, Want{.graphic = 17, .state = 0, .x = p0.x, .y = p0.y, .speed = 2.5f + k0, .angle = w, .value = v0,
                        .colour_override = 7, .grace = 0, .is_protected = 0, .draw_mode = 0.0f}},
               {1, Want{.x = p1.x, .y = p1.y, .speed = 2.5f + k1, .angle = a1, .value = v1}},
               {39, Want{.graphic = 17, .x = p39.x, .y = p39.y, .speed = 2.5f + k39, .angle = a39, .value = v39,
                         .colour_override = 7, .draw_mode = 0.0f}}});
        Expect_pins({{"draws: tries, base, 40 x (speed, value)", Draws(), h.tries + 1 + 80, 0},
                     {"one flash", flashes.size(), 1, 0},
                     {"flash at the first bullet's start", flashes.at(0).x, 200.0f, 0},
                     {"flash colour", flashes.at(0).colour, 0, 0},
                     {"sound 39", Sounded(39), 1, 0},
                     {"work double 1 the base", boss->body1->work[0], w, 0}});
        // The jolt over 2 frames: step 0 at t = 51 leaves the body where it was, step 1 at t = 52 puts it
        // at from - (v - a/2) with v = 2d/2, a = 2d/4: three quarters of the way.
        Step();
        Expect_pins({{"t 51 x", boss->body1->pos->x, 200.0f, 0}, {"t 51 y", boss->body1->pos->y, 100.0f, 0}});
        Step();
        Expect_pins({{"t 52 x", boss->body1->pos->x, boss_test::Move_at(200.0f, h.x, 2, 1), 1e-4},
                     {"t 52 y", boss->body1->pos->y, boss_test::Move_at(100.0f, h.y, 2, 1), 1e-4},
                     {"t 51, 52 draw nothing", Draws(), h.tries + 1 + 80, 0}});
    }

    // Raw 4: a ring of 20, 2 pi/20 apart.
    {
        SCOPED_TRACE("c = 50, raw 4");
        boss_test::Game_draws g = at(4, 50);
        Step();
        const int v = Value();
        const boss_test::Hop h = boss_test::Foresee_hop(g, 200.0f, 100.0f, 20, 50, 380, 150, 100);
        const double w = g.Sym_double(Two_pi);
        g.Skip(2 * 19);
        const float k19 = g.Sym_float(1.5f);
        const int v19 = g.Sym_int(10000) + v;
        const double a19 = w + Two_pi / 20 * 19;
        const Float_pair p19 = boss_test::Moved(200.0f, 100.0f, a19, 2.5f + k19);
        check(fired(), 20, {{-1, Want{.x = p19.x, .y = p19.y, .speed = 2.5f + k19, .angle = a19, .value = v19}}});
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(h.tries + 1 + 40));
    }

    // c = 250, u = 0: ten of graphic 17 at 2 pi i/10 (no base), speed 0/500 + 3 = 3, override 1 for even
    // i and 7 for odd, mode 0, value, a flash each. Draws 10.
    {
        SCOPED_TRACE("c = 250");
        boss_test::Game_draws g = at(5, 250);
        Step();
        const int v = Value();
        const int v0 = g.Sym_int(10000) + v;
        const int v1 = g.Sym_int(10000) + v;
        g.Skip(7);
        const int v9 = g.Sym_int(10000) + v;
        const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, 0.0, 3.0f);
        const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, Two_pi / 10, 3.0f);
        const Float_pair p9 = boss_test::Moved(200.0f, 100.0f, Two_pi / 10 * 9, 3.0f);
        check(fired(), 10,
              {{0, Want{.graphic = 17, .state = 0, .x = p0.x, .y = p0.y, .speed = 3.0f, .angle = 0.0, .value = v0,
                        .colour_override = 1, .grace = 0, .is_protected = 0, .draw_mode = 0.0f}},
               {1, Want{.graphic = 17, .x = p1.x, .y = p1.y, .speed = 3.0f, .angle = Two_pi / 10, .value = v1,
                        .colour_override = 7, .draw_mode = 0.0f}},
               {9, Want{.x = p9.x, .y = p9.y, .angle = Two_pi / 10 * 9, .value = v9, .colour_override = 7}}});
        Expect_pins({{"draws", Draws(), 10, 0}, {"flashes", flashes.size(), 10, 0}, {"sound 39", Sounded(39), 1, 0}});
    }
    // c = 499, the spiral's last frame, u = 249: angle 249 x 249 pi/1000 + 2 pi i/10 = 62.001 pi + ...,
    // speed 249/500 + 3 = 3.498 (float).
    {
        SCOPED_TRACE("c = 499");
        boss_test::Game_draws g = at(5, 499);
        Step();
        const int v0 = g.Sym_int(10000) + Value();
        const double a0 = 249 * 249 * Pi / 1000, a1 = a0 + Two_pi / 10;
        const float s = 249.0f / 500.0f + 3.0f;
        const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, a0, s);
        const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, a1, s);
        check(fired(), 10,
              {{0, Want{.x = p0.x, .y = p0.y, .speed = s, .angle = a0, .value = v0, .colour_override = 1}},
               {1, Want{.x = p1.x, .y = p1.y, .speed = s, .angle = a1, .colour_override = 7}}});
    }
    // Raw 4: five, 2 pi/5 apart; i = 4 even, override 1.
    {
        SCOPED_TRACE("c = 250, raw 4");
        (void)at(4, 250);
        Step();
        check(fired(), 5,
              {{1, Want{.angle = Two_pi / 5, .colour_override = 7}},
               {4, Want{.speed = 3.0f, .angle = Two_pi / 5 * 4, .colour_override = 1}}});
    }

    // c = 300: the same random move over 100 frames, its tries before the spiral's ten values (u = 50:
    // 2500 pi/1000, speed 50/500 + 3 = 3.1, still from (200, 100)). At t = 302 the body stands at step 1
    // of 100 and that frame's spiral (u = 52) leaves from there.
    {
        SCOPED_TRACE("c = 300");
        boss_test::Game_draws g = at(5, 300);
        Step();
        const int v = Value();
        const boss_test::Hop h = boss_test::Foresee_hop(g, 200.0f, 100.0f, 20, 50, 380, 150, 100);
        ASSERT_LT(h.tries, 1000);
        const int v0 = g.Sym_int(10000) + v;
        const double a0 = 50 * 50 * Pi / 1000;
        const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, a0, 3.1f);
        check(fired(), 10, {{0, Want{.x = p0.x, .y = p0.y, .speed = 50.0f / 500.0f + 3.0f, .angle = a0, .value = v0}}});
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(h.tries + 10));
        Step();
        Step();
        const float bx = boss_test::Move_at(200.0f, h.x, 100, 1), by = boss_test::Move_at(100.0f, h.y, 100, 1);
        Expect_pins({{"t 302 x", boss->body1->pos->x, bx, 1e-4}, {"t 302 y", boss->body1->pos->y, by, 1e-4}});
        const double a52 = 52 * 52 * Pi / 1000;
        const float s52 = 52.0f / 500.0f + 3.0f;
        const Float_pair q0 = boss_test::Moved(bx, by, a52, s52);
        check(fired(), 10, {{0, Want{.x = q0.x, .y = q0.y, .speed = s52, .angle = a52, .colour_override = 1}}});
    }

    // c = 400 moves as c = 300 does; c = 660, 710 and 760 as c = 610 below, firing nothing.
    for (const int c : {400, 660, 710, 760}) {
        SCOPED_TRACE(c);
        boss_test::Game_draws g = at(5, c);
        Step();
        const bool low = c == 400;
        const boss_test::Hop h = boss_test::Foresee_hop(g, 200.0f, 100.0f, 20, low ? 50 : 30, 380, low ? 150 : 50, 100);
        ASSERT_LT(h.tries, 1000);
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(h.tries + (low ? 10 : 0)));
        EXPECT_EQ(Bullets(), low ? 10 : 0);
        Step();
        Step();
        const int n = low ? 100 : 40;
        Expect_pins({{"step 1 x", boss->body1->pos->x, boss_test::Move_at(200.0f, h.x, n, 1), 1e-4},
                     {"step 1 y", boss->body1->pos->y, boss_test::Move_at(100.0f, h.y, n, 1), 1e-4}});
    }

    // c = 600: the aimed ring, j outer and i inner (slot 10 j + i): graphic 17, angle aim + 2 pi j/60,
    // speed 1 + 0.9 i (i = 9: 1 + 8.1 = 9.1), override 7 but 1 for i = 9, mode 0, value; one flash. Draws
    // 600.
    {
        SCOPED_TRACE("c = 600");
        boss_test::Game_draws g = at(5, 600);
        Step();
        const int v = Value();
        const double aim = Aim(200.0f, 100.0f);
        const int v0 = g.Sym_int(10000) + v;
        g.Skip(8);
        const int v9 = g.Sym_int(10000) + v;
        const int v10 = g.Sym_int(10000) + v;
        g.Skip(588);
        const int v599 = g.Sym_int(10000) + v;
        const float s9 = 1.0f + 9.0f * 0.9f;
        const double a1 = aim + Two_pi / 60, a59 = aim + Two_pi / 60 * 59;
        const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, aim, 1.0f);
        const Float_pair p9 = boss_test::Moved(200.0f, 100.0f, aim, s9);
        const Float_pair p10 = boss_test::Moved(200.0f, 100.0f, a1, 1.0f);
        const Float_pair p599 = boss_test::Moved(200.0f, 100.0f, a59, s9);
        check(fired(), 600,
              {{0, Want{.graphic = 17, .state = 0, .x = p0.x, .y = p0.y, .speed = 1.0f, .angle = aim, .value = v0,
                        .colour_override = 7, .grace = 0, .is_protected = 0, .draw_mode = 0.0f}},
               {1, Want{.speed = 1.9f, .angle = aim, .colour_override = 7}},
               {9, Want{.graphic = 17, .x = p9.x, .y = p9.y, .speed = s9, .angle = aim, .value = v9,
                        .colour_override = 1, .draw_mode = 0.0f}},
               {10, Want{.x = p10.x, .y = p10.y, .speed = 1.0f, .angle = a1, .value = v10, .colour_override = 7}},
               {599, Want{.x = p599.x, .y = p599.y, .speed = s9, .angle = a59, .value = v599, .colour_override = 1}}});
        Expect_pins({{"draws", Draws(), 600, 0}, {"flashes", flashes.size(), 1, 0}, {"sound 39", Sounded(39), 1, 0}});
    }
    // Raw 4: 30 directions of ten, speed 1 + 0.5 i (i = 9: 5.5).
    {
        SCOPED_TRACE("c = 600, raw 4");
        (void)at(4, 600);
        Step();
        const double aim = Aim(200.0f, 100.0f);
        check(fired(), 300,
              {{9, Want{.speed = 5.5f, .angle = aim, .colour_override = 1}},
               {-1, Want{.speed = 5.5f, .angle = aim + Two_pi / 30 * 29, .colour_override = 1}}});
    }

    // c = 610: the tries for a point 100 away with 30 <= y <= 50, then a move over 40 frames; nothing fired.
    // The aimed ring of c = 650 leaves from step 39 of that move, short of the point by d/40^2.
    {
        SCOPED_TRACE("c = 610");
        boss_test::Game_draws g = at(5, 610);
        Step();
        const boss_test::Hop h = boss_test::Foresee_hop(g, 200.0f, 100.0f, 20, 30, 380, 50, 100);
        ASSERT_LT(h.tries, 1000);
        Expect_pins({{"draws: the tries only", Draws(), h.tries, 0},
                     {"nothing fired", Bullets(), 0, 0},
                     {"no sound", Sounded(39), 0, 0}});
        Step();
        Step();
        Expect_pins({{"t 612 x", boss->body1->pos->x, boss_test::Move_at(200.0f, h.x, 40, 1), 1e-4},
                     {"t 612 y", boss->body1->pos->y, boss_test::Move_at(100.0f, h.y, 40, 1), 1e-4}});
        while (boss->body1->t < 650) Step();
        EXPECT_EQ(Bullets(), 0);
        Step();
        const float bx = boss_test::Move_at(200.0f, h.x, 40, 39), by = boss_test::Move_at(100.0f, h.y, 40, 39);
        const double aim = Aim(bx, by);
        const int v0 = g.Sym_int(10000) + Value();
        const Float_pair p0 = boss_test::Moved(bx, by, aim, 1.0f);
        Expect_pins({{"t 650 x", boss->body1->pos->x, bx, 1e-4}, {"t 650 y", boss->body1->pos->y, by, 1e-4}});
        check(fired(), 600, {{0, Want{.x = p0.x, .y = p0.y, .speed = 1.0f, .angle = aim, .value = v0}}});
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(h.tries + 600));
    }
}

// One fight through the cycle with loads pending (every draw 0): each jolt's first try a = 0 takes the
// point 100 to the right, (300, 100) from (200, 100), reached three quarters (275); then (375, 100),
// reached at 350; from there 450 > 380 and every try fails, so the boss stays at (350, 100) through the
// jolts, the moves at c = 300 and 400 and those at 610 .. 760 (y 100 outside 30..50 too).
const boss_test::Row phase8_cycle[] = {
    {"nothing before c = 50", 8, 5, 50, 'b', -1, 0, F::Count, 0, 0},
    {"ring at 50", 8, 5, 51, 'b', 0, 0, F::Count, 40, 0},
    {"ring at 50", 8, 5, 51, '-', 0, 0, F::Flashes, 1, 0},
    {"ring at 50", 8, 5, 51, '-', 0, 0, F::Sound, 39, 0},
    {"jolt started, not stepped", 8, 5, 51, '-', 0, 0, F::Boss_x, 200.0, 0},
    {"jolt step 0", 8, 5, 52, '-', 0, 0, F::Boss_x, 200.0, 0},
    {"nothing at 51", 8, 5, 52, '-', 0, 0, F::Flashes, 0, 0},
    {"jolt ends short", 8, 5, 53, '-', 0, 0, F::Boss_x, 275.0, 1e-4},  // 200 + 100 - 100/2^2
    {"jolt ends short", 8, 5, 53, '-', 0, 0, F::Boss_y, 100.0, 1e-4},
    {"nothing at 54", 8, 5, 55, '-', 0, 0, F::Flashes, 0, 0},
    // The ring of t = 55 (slots 40..79) leaves from where the jolt ended: its last at 2 pi 39/40.
    {"ring at 55 from 275", 8, 5, 56, 'b', 0, -1, F::X, 275.0 + 2.5 * std::cos(Two_pi / 40 * 39), 1e-3},
    {"ring at 55 from 275", 8, 5, 56, 'b', 0, -1, F::Y, 100.0 + 2.5 * std::sin(Two_pi / 40 * 39), 1e-3},
    {"second jolt", 8, 5, 58, '-', 0, 0, F::Boss_x, 350.0, 1e-4},  // 275 + 100 - 25
    {"no room for a third", 8, 5, 62, '-', 0, 0, F::Boss_x, 350.0, 1e-4},
    {"last ring at 145", 8, 5, 146, '-', 0, 0, F::Flashes, 1, 0},
    {"none at 146", 8, 5, 147, '-', 0, 0, F::Flashes, 0, 0},
    {"none at 150", 8, 5, 151, '-', 0, 0, F::Flashes, 0, 0},
    {"none at 249", 8, 5, 250, '-', 0, 0, F::Sound, -39, 0},
    {"spiral at 250", 8, 5, 251, '-', 0, 0, F::Flashes, 10, 0},
    {"spiral at 251", 8, 5, 252, '-', 0, 0, F::Flashes, 10, 0},
    {"no move at 300", 8, 5, 303, '-', 0, 0, F::Boss_x, 350.0, 1e-4},
    {"spiral at 499", 8, 5, 500, '-', 0, 0, F::Flashes, 10, 0},
    {"none at 500", 8, 5, 501, '-', 0, 0, F::Sound, -39, 0},
    {"none at 599", 8, 5, 600, '-', 0, 0, F::Flashes, 0, 0},
    {"aimed ring at 600", 8, 5, 601, '-', 0, 0, F::Flashes, 1, 0},
    {"aimed ring at 600", 8, 5, 601, '-', 0, 0, F::Sound, 39, 0},
    {"quiet at 610", 8, 5, 611, '-', 0, 0, F::Sound, -39, 0},
    {"no move at 610", 8, 5, 613, '-', 0, 0, F::Boss_x, 350.0, 1e-4},
    {"aimed ring at 650", 8, 5, 651, '-', 0, 0, F::Flashes, 1, 0},
    {"aimed ring at 750", 8, 5, 751, '-', 0, 0, F::Flashes, 1, 0},
    {"quiet at 760", 8, 5, 761, '-', 0, 0, F::Sound, -39, 0},
    {"quiet at 899", 8, 5, 900, '-', 0, 0, F::Sound, -39, 0},
    {"quiet at 900 (c = 0)", 8, 5, 901, '-', 0, 0, F::Sound, -39, 0},
    {"none at 949", 8, 5, 950, '-', 0, 0, F::Flashes, 0, 0},
    {"ring again at 950 (c = 50)", 8, 5, 951, '-', 0, 0, F::Flashes, 1, 0},
    {"still at 350", 8, 5, 951, '-', 0, 0, F::Boss_x, 350.0, 1e-4},
};

TEST_F(Kind36_late_rows, Phase8CycleSwitchesAndJolts) { Expect_along(36, phase8_cycle); }

// ---------------------------------------------------------------- phase 10: hunting bolts

TEST_F(Kind36_late_rows, Phase10FirstVolleyEveryField) {
    // At t = 0 from the phase's start place (200, 220): two bolts (override r(7), angle r(2 pi), value
    // each), the ring's base d and 50 values, then the laser scan at age 0, bolt by bolt: a new override
    // (0 mod 5 = 0), the sparkle's dx, dy, override, angle and value. Draws 2 x 3 + 1 + 50 + 2 x 6 = 69;
    // flashes 2 + 50, the first in bolt 0's first override.
    const int first_override = boss_test::Game_draws(21).Get(7);
    Check_frames(
        36,
        {
            // The scan spins each bolt pi/50 and, below age 50, sets its angle to its second angle k pi;
            // the pool then moves it 1.5 along k pi: (200 + 1.5, 220) and (200 - 1.5, 220).
            {"phase 10 bolts", 10, 5, 0, 2, 69, {40, 39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(2);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(2);
                 const int v1 = g.Sym_int(10000) + v;
                 g.Skip(1 + 50);
                 const int o0 = g.Get(7);
                 g.Skip(5);
                 const int o1 = g.Get(7);
                 const Want bolt{.graphic = 76, .state = 1, .speed = 1.5f, .length = 50.0f, .width = 50.0f,
                                 .hit_ratio = 0.5f, .grace = 0, .hits_on = 1, .is_protected = 1, .age = 1,
                                 .draw_mode = 0.0f, .alpha = 255.0f, .use_move_angle = 1};
                 Want b0 = bolt, b1 = bolt;
                 b0.x = 201.5f, b0.y = 220.0f, b0.angle = 0.0, b0.move_angle = 0.0, b0.value = v0;
                 b0.colour_override = o0;
                 b1.x = 198.5f, b1.y = 220.0f, b1.angle = Pi, b1.move_angle = Pi, b1.value = v1;
                 b1.colour_override = o1;
                 return Rows{{0, b0}, {1, b1}};
             }, true, 21, 52, first_override, {200.0f, 220.0f}},
            // The ring (slots 0..49): graphic 3, override 0, state 0, d + 2 pi i/50 at 1, mode 1, protected.
            // The sparkles (50, 51) where each bolt stood before the move plus (dx, dy): graphic 76, state 2,
            // override and angle drawn, the bullet pass's pi/50 on it, scale 0.75 - 0, alpha 255 - 0, speed 0,
            // mode 0, protected.
            {"phase 10 ring and sparkles", 10, 5, 0, 52, 69, {40, 39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(6);
                 const double d = g.Sym_double(Two_pi);
                 const int r0 = g.Sym_int(10000) + v;
                 g.Skip(48);
                 const int r49 = g.Sym_int(10000) + v;
                 Want sparkle{.graphic = 76, .state = 2, .speed = 0.0f, .grace = 0, .is_protected = 1,
                              .draw_mode = 0.0f, .alpha = 255.0f, .scale = 0.75};
                 Want s[2] = {sparkle, sparkle};
                 for (Want& w : s) {
                     g.Skip(1);
                     const int dx = g.Sym_int(10);
                     const int dy = g.Sym_int(10);
                     w.colour_override = g.Get(7);
                     w.angle = g.Sym_double(Two_pi) + Pi / 50;
                     w.value = g.Sym_int(10000) + v;
                     w.x = 200.0f + static_cast<float>(dx);
                     w.y = 220.0f + static_cast<float>(dy);
                 }
                 const double a49 = d + Two_pi / 50 * 49;
                 const Float_pair p0 = boss_test::Moved(200.0f, 220.0f, d, 1.0f);
                 const Float_pair p49 = boss_test::Moved(200.0f, 220.0f, a49, 1.0f);
                 return Rows{{0, Want{.graphic = 3, .state = 0, .x = p0.x, .y = p0.y, .speed = 1.0f, .angle = d,
                                      .value = r0, .colour_override = 0, .grace = 0, .is_protected = 1,
                                      .draw_mode = 1.0f, .alpha = 255.0f}},
                             {49, Want{.graphic = 3, .x = p49.x, .y = p49.y, .speed = 1.0f, .angle = a49,
                                       .value = r49, .colour_override = 0, .is_protected = 1, .draw_mode = 1.0f}},
                             {50, s[0]},
                             {51, s[1]}};
             }, false, 21, 52, first_override, {200.0f, 220.0f}},
        });
}

// One fight of phase 10 with loads pending (every draw 0), the boss at (200, 100): bolt 0 (second angle
// 0) drifts right 1.5 a frame for ages 0..49, to (275, 100); at age 50 it stops, spins pi/50 a frame and
// takes the player's bearing, th = atan2(400 - 100, 200 - 275); at 90 it locks its angle on th; at 100
// it dashes at 30 and stretches (width - 8, length + 80 for ages 100..104), at 120..124 it stops and
// contracts, at 125 it spins again, at 130 it creeps at 1.5. Bolt 1 drifts left along pi. Each bolt
// drops a sparkle a frame outside 90..124, which spins and fades for 60 frames and goes at age 60.
const double bolt_th = static_cast<float>(std::atan2(300.0, -75.0));
const boss_test::Row phase10_bolts[] = {
    {"bolt 0 drifts right", 10, 5, 1, 'l', 1, 0, F::X, 201.5, 1e-4},
    {"bolt 0 drifts right", 10, 5, 1, 'l', 1, 0, F::Angle, 0.0, 1e-9},
    {"bolt 1 drifts left", 10, 5, 1, 'l', 1, 1, F::X, 198.5, 1e-4},
    {"bolt 1 drifts left", 10, 5, 1, 'l', 1, 1, F::Move_angle, Pi, 1e-9},
    {"sparkle", 10, 5, 1, 'b', 2, 0, F::X, 200.0, 0},
    {"sparkle", 10, 5, 1, 'b', 2, 0, F::Y, 100.0, 0},
    {"sparkle", 10, 5, 1, 'b', 2, 0, F::Angle, Pi / 50, 1e-9},
    {"ring of 50", 10, 5, 40, 'b', 0, 0, F::Count, 50, 0},
    {"second ring at 40", 10, 5, 41, 'b', 0, 0, F::Count, 100, 0},
    {"still along 0 at 49", 10, 5, 50, 'l', 1, 0, F::X, 275.0, 1e-3},
    {"still along 0 at 49", 10, 5, 50, 'l', 1, 0, F::Angle, 0.0, 1e-9},
    {"still along 0 at 49", 10, 5, 50, 'l', 1, 0, F::Speed, 1.5, 0},
    {"still along 0 at 49", 10, 5, 50, 'l', 1, 0, F::Move_angle, 0.0, 1e-9},
    {"stops at 50", 10, 5, 51, 'l', 1, 0, F::X, 275.0, 1e-3},
    {"stops at 50", 10, 5, 51, 'l', 1, 0, F::Speed, 0.0, 0},
    {"stops at 50", 10, 5, 51, 'l', 1, 0, F::Angle, Pi / 50, 1e-9},
    {"stops at 50", 10, 5, 51, 'l', 1, 0, F::Move_angle, bolt_th, 1e-7},
    {"spins", 10, 5, 52, 'l', 1, 0, F::Angle, 2 * Pi / 50, 1e-9},
    // The first sparkle after its pass at age 59: alpha 255 - 4.25 x 59, scale 0.75 - 0.0125 x 59, 60 turns.
    {"sparkle at 59", 10, 5, 60, 'b', 2, 0, F::Alpha, 4.25, 1e-4},
    {"sparkle at 59", 10, 5, 60, 'b', 2, 0, F::Scale, 0.0125, 1e-9},
    {"sparkle at 59", 10, 5, 60, 'b', 2, 0, F::Angle, 60 * Pi / 50, 1e-9},
    {"sparkles of t 0..59", 10, 5, 60, 'b', 2, 0, F::Count, 2 * 60, 0},
    {"the first pair goes at 60", 10, 5, 61, 'b', 2, 0, F::Count, 2 * 61 - 2, 0},
    {"spun 40 times by 89", 10, 5, 90, 'l', 1, 0, F::Angle, 40 * Pi / 50, 1e-9},
    {"locks at 90", 10, 5, 91, 'l', 1, 0, F::Angle, bolt_th, 1e-7},
    {"waits at 99", 10, 5, 100, 'l', 1, 0, F::Speed, 0.0, 0},
    {"waits at 99", 10, 5, 100, 'l', 1, 0, F::Width, 50.0, 0},
    {"waits at 99", 10, 5, 100, '-', 0, 0, F::Sound, -82, 0},
    {"dashes at 100", 10, 5, 101, 'l', 1, 0, F::Speed, 30.0, 0},
    {"dashes at 100", 10, 5, 101, 'l', 1, 0, F::Width, 42.0, 0},
    {"dashes at 100", 10, 5, 101, 'l', 1, 0, F::Length, 130.0, 0},
    {"dashes at 100", 10, 5, 101, 'l', 1, 0, F::X, 275.0 + 30.0 * std::cos(bolt_th), 1e-3},
    {"dashes at 100", 10, 5, 101, 'l', 1, 0, F::Y, 100.0 + 30.0 * std::sin(bolt_th), 1e-3},
    {"dashes at 100", 10, 5, 101, '-', 0, 0, F::Sound, 82, 0},
    {"beam at 104", 10, 5, 105, 'l', 1, 0, F::Width, 10.0, 1e-4},  // 50 - 5 x 8
    {"beam at 104", 10, 5, 105, 'l', 1, 0, F::Length, 450.0, 1e-3},  // 50 + 5 x 80
    {"holds at 105", 10, 5, 106, 'l', 1, 0, F::Width, 10.0, 1e-4},
    {"holds at 105", 10, 5, 106, 'l', 1, 0, F::Speed, 30.0, 0},
    {"dashing at 119", 10, 5, 120, 'l', 1, 0, F::Speed, 30.0, 0},
    {"stops at 120", 10, 5, 121, 'l', 1, 0, F::Speed, 0.0, 0},
    {"stops at 120", 10, 5, 121, 'l', 1, 0, F::Width, 18.0, 1e-4},
    {"stops at 120", 10, 5, 121, 'l', 1, 0, F::Length, 370.0, 1e-3},
    {"back at 124", 10, 5, 125, 'l', 1, 0, F::Width, 50.0, 1e-4},
    {"back at 124", 10, 5, 125, 'l', 1, 0, F::Length, 50.0, 1e-3},
    {"back at 124", 10, 5, 125, 'l', 1, 0, F::Angle, bolt_th, 1e-7},
    {"spins again at 125", 10, 5, 126, 'l', 1, 0, F::Angle, bolt_th + Pi / 50, 1e-7},
    {"rests at 129", 10, 5, 130, 'l', 1, 0, F::Speed, 0.0, 0},
    {"creeps at 130", 10, 5, 131, 'l', 1, 0, F::Speed, 1.5, 0},
    {"one pair until 159", 10, 5, 160, 'l', 1, 0, F::Count, 2, 0},
    {"second pair at 160", 10, 5, 161, 'l', 1, 0, F::Count, 4, 0},
};
const boss_test::Row phase10_bolts_raw4[] = {
    {"ring of 20", 10, 4, 1, 'b', 0, 0, F::Count, 20, 0},
    {"ring of 20", 10, 4, 1, 'b', 0, -1, F::Angle, Two_pi / 20 * 19, 1e-9},
    {"no ring at 40", 10, 4, 41, 'b', 0, 0, F::Count, 20, 0},
    {"ring at 80", 10, 4, 81, 'b', 0, 0, F::Count, 40, 0},
    {"no pair at 160", 10, 4, 161, 'l', 1, 0, F::Count, 2, 0},
    {"pair at 320", 10, 4, 321, 'l', 1, 0, F::Count, 4, 0},
};

TEST_F(Kind36_late_rows, Phase10BoltsByAge) {
    Expect_along(36, phase10_bolts);
    Expect_along(36, phase10_bolts_raw4);
}

}  // namespace
