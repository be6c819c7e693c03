// The stage-1 bosses (kinds 0-3) and the test boss (kind 39) fought headless through the real boss
// update, with the stage's drawing of the boss pools after every frame.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"

namespace {

using namespace boss_test;

using Patterns = Boss_fight;

// The turn left between an angle and the one expected, either way (0 when they agree).
double off(double got, double want) { return turn_between(got, want); }

// Where an object fired at (x, y) stands after its first step of `speed` along `angle`, as the pools
// move it (the direction's cosine and sine in float).
float step_x(float x, double angle, float speed) { return x + static_cast<float>(std::cos(angle)) * speed; }
float step_y(float y, double angle, float speed) { return y + static_cast<float>(std::sin(angle)) * speed; }

// ---------------------------------------------------------------- the test boss

TEST_F(Patterns, TestBossPilesStillBulletsOnTheCentreWithoutDrawing) {
    for (int phase = 0; phase < 4; ++phase) {
        Start(39, phase, 2, 3, false, Float_pair{50.0f, 60.0f});  // where the boss stands plays no part
        bool any_sound = false, any_flash = false;
        for (int t = 0; t <= 600; ++t) {
            Step();
            any_sound = any_sound || !sounds.empty();
            any_flash = any_flash || !flashes.empty();
        }
        ASSERT_EQ(Bullets(), 11) << phase;  // t = 0, 60, ..., 600
        for (const Bullet_rec* r : Live_bullets()) {
            EXPECT_EQ(r->pos->x, 200.0f);
            EXPECT_EQ(r->pos->y, 220.0f);
            EXPECT_EQ(r->speed, 0.0f);
            EXPECT_EQ(r->graphic, 84);
            EXPECT_EQ(r->value, 63332);  // raw difficulty 2
        }
        EXPECT_EQ(Draws(), 0u);
        EXPECT_FALSE(any_sound);
        EXPECT_FALSE(any_flash);
        EXPECT_EQ(Lasers(), 0);
    }
}

TEST_F(Patterns, TestBossBulletPinnedAtTwoDifficulties) {
    struct Case {
        int raw, value, colour;
    };
    for (const Case c : {Case{0, 30000, 3}, Case{5, 129996, 0}}) {
        Start(39, 3, c.raw);
        Step();
        ASSERT_EQ(Bullets(), 1);
        const Bullet_rec& r = *Live_bullets()[0];
        SCOPED_TRACE(c.raw);
        Expect_pins({
            {"39 t0 graphic", r.graphic, 84, 0},
            {"39 t0 state", r.state, 0, 0},
            {"39 t0 angle", r.angle, 0, 0},
            {"39 t0 speed", r.speed, 0, 0},
            {"39 t0 x", r.pos->x, 200, 0},  // 400 x 0.5
            {"39 t0 y", r.pos->y, 220, 0},  // 440 x 0.5
            {"39 t0 value", r.value, c.value, 0},
            {"39 t0 colour", r.colour, c.colour, 0},
        });
        Run(59);
        EXPECT_EQ(Bullets(), 1);  // through t = 59: still one
        Step();
        EXPECT_EQ(Bullets(), 2);  // t = 60
    }
}

TEST_F(Patterns, WholeFightsWithTheirSpellCardsRunToTheEnd) {
    Expect_whole_fights({39, 0, 1, 2, 3}, 3, 5000);
}

// ---------------------------------------------------------------- kind 0

TEST_F(Patterns, Kind0BarRingsBySizeTurnAndDraw) {
    struct Case {
        int raw, bars;
        double turn;
    };
    // 16 bars turning pi/710 a frame at level 0, 25 turning pi/500 at level 3.
    for (const Case c : {Case{0, 16, Pi / 710}, Case{5, 25, Pi / 500}}) {
        Start(0, 0, c.raw);
        Step();
        ASSERT_EQ(Lasers(1), c.bars) << c.raw;
        EXPECT_EQ(Draws(), 1u);  // the ring's base angle
        EXPECT_TRUE(Sounded(39) && Sounded(40));
        ASSERT_EQ(static_cast<int>(flashes.size()), c.bars);  // one on each bar, at the boss, colour 1
        EXPECT_EQ(flashes_in(flashes, 1), c.bars);
        EXPECT_EQ(flashes[0].x, 200.0f);
        EXPECT_EQ(flashes[0].y, 100.0f);
        Laser_rec& l = *Live_lasers()[0];
        const double a0 = l.orbit_angle;
        // One frame: a pixel out from the boss, horizontal, placed by the pool on its orbit.
        EXPECT_FLOAT_EQ(l.orbit_radius, 1.0f);
        EXPECT_NEAR(dist(*l.pos, 200.0f, 100.0f), 1.0f, 1e-5);
        EXPECT_EQ(l.angle, 0.0);
        Step();
        EXPECT_NEAR(turn_between(l.orbit_angle, a0), c.turn, 1e-12);
        EXPECT_FLOAT_EQ(l.orbit_radius, 2.0f);
        for (int t = 2; t < 100; ++t) Step();
        EXPECT_EQ(Draws(), 1u);
        Step();  // t = 100: the vertical ring turning backward
        EXPECT_EQ(Draws(), 2u);
        EXPECT_EQ(Lasers(2), c.bars);
        EXPECT_EQ(Live_lasers().back()->angle, pattern_kit::Half_pi);
        EXPECT_EQ(flashes_in(flashes, 3), c.bars);
    }
}

TEST_F(Patterns, Kind0CrossesThenSlowRingInOneFrame) {
    Start(0, 1, 0);
    Step();
    // 11 crosses (22 bars), then 5 bullets: one base angle, then angle and value per bullet.
    EXPECT_EQ(Lasers(), 22);
    EXPECT_EQ(Lasers(1), 11);
    EXPECT_EQ(Bullets(), 5);
    EXPECT_EQ(Draws(), 1u + 2u * 5u);
    EXPECT_EQ(flashes.size(), 27u);  // every bar in colour 6, every bullet in colour 0
    EXPECT_EQ(flashes_in(flashes, 6), 22);
    EXPECT_EQ(flashes_in(flashes, 0), 5);
    const std::vector<Laser_rec*> bars = Live_lasers();
    EXPECT_EQ(bars[0]->angle, 0.0);                   // the horizontal bar first
    EXPECT_EQ(bars[1]->angle, pattern_kit::Half_pi);  // then the vertical one
    EXPECT_EQ(bars[0]->state, 1);
    EXPECT_EQ(bars[1]->state, 2);
    const Bullet_rec& r = *Live_bullets()[0];
    EXPECT_NEAR(dist(*r.pos, 200.0f, 100.0f), 1.0f, 1e-5);  // speed 0.5 L + 1
    EXPECT_GE(r.value, 20000);
    EXPECT_LE(r.value, 40000);
}

TEST_F(Patterns, Kind0CurlingVolleyTurnsExactlyHalfATurn) {
    Start(0, 2, 0);
    Step();
    // 15 bullets and 15 bolts fired and walked in their own frame.
    ASSERT_EQ(Bullets(1), 15);
    ASSERT_EQ(Lasers(2), 15);
    EXPECT_EQ(Draws(), 1u);
    EXPECT_TRUE(Sounded(39));
    EXPECT_EQ(flashes.size(), 15u);  // the bullets flash, the bolts do not
    EXPECT_EQ(flashes_in(flashes, 3), 15);
    Bullet_rec& r = *Live_bullets()[0];
    Laser_rec& l = *Live_lasers()[0];
    // One walk step: 4.5 - 0.06 = 4.44 along the turned angle.
    EXPECT_NEAR(dist(*r.pos, 200.0f, 100.0f), 4.44f, 1e-4);
    EXPECT_NEAR(turn_between(r.angle, l.angle), 2 * Pi / 50, 1e-12);  // curling apart
    const double start = wrap(r.angle - Pi / 50);
    for (int t = 1; t < 50; ++t) Step();
    // Fifty steps of pi/50 each, and 4.5 less fifty float steps of 0.06.
    EXPECT_NEAR(turn_between(r.angle, start + Pi), 0.0, 1e-9);
    EXPECT_NEAR(turn_between(r.angle, l.angle), 0.0, 1e-9);  // bullet and bolt fly back together
    EXPECT_FLOAT_EQ(r.speed, 1.50000286f);
    EXPECT_FLOAT_EQ(l.speed, 1.50000286f);
    const double kept = r.angle;
    Step();  // t = 50: age 50 is left alone, and the tag-2 volley comes
    EXPECT_NEAR(turn_between(r.angle, kept), 0.0, 1e-12);
    EXPECT_FLOAT_EQ(r.speed, 1.50000286f);
    EXPECT_EQ(Bullets(2), 15);
    EXPECT_EQ(Draws(), 2u);
}

TEST_F(Patterns, Kind0SpiralRingsByLevelAndTheJumpAtHalfCycle) {
    // The first ring leaves 1 px right of the boss; every 8 - L frames after.
    Start(0, 3, 0);
    Step();
    ASSERT_EQ(Lasers(), 4);
    EXPECT_EQ(Draws(), 1u + 4u);  // base, then one colour per bolt
    for (const Laser_rec* l : Live_lasers()) EXPECT_NEAR(dist(*l->pos, 201.0f, 100.0f), 2.0f, 1e-4);
    ASSERT_EQ(flashes.size(), 4u);
    for (const auto& f : flashes) {
        EXPECT_EQ(f.x, 201.0f);
        EXPECT_EQ(f.y, 100.0f);
        EXPECT_TRUE(f.colour >= 3 && f.colour <= 5);  // 3 + a number from 0 to 2
    }
    struct Case {
        int raw;
        bool fires_at_300;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
        Start(0, 3, c.raw);
        Run(300);
        const std::uint64_t before = Draws();
        Step();  // t = 300
        const int n = 2 * c.raw + 4;
        EXPECT_EQ(Draws() - before, c.fires_at_300 ? 1u + static_cast<unsigned>(n) : 0u) << c.raw;
        if (c.fires_at_300) {
            // Back to radius 1, now on the boss's left.
            ASSERT_EQ(static_cast<int>(flashes.size()), n);
            EXPECT_EQ(flashes[0].x, 199.0f);
            EXPECT_EQ(flashes[0].y, 100.0f);
        }
    }
}

TEST_F(Patterns, Kind0LoadsPendingDrawNothingAndFireAtBaseZero) {
    Start(0, 3, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Draws(), 0u);
    EXPECT_EQ(flashes_in(flashes, 3), 4);  // the colour falls back to 3
    const std::vector<Laser_rec*> bolts = Live_lasers();
    ASSERT_EQ(bolts.size(), 4u);
    for (std::size_t i = 0; i < bolts.size(); ++i)
        EXPECT_NEAR(turn_between(bolts[i]->angle, Two_pi * static_cast<double>(i) / 4 + Pi / 5), 0.0, 1e-12);
}

TEST_F(Patterns, Kind0BarRingsPinnedThroughACycle) {
    // Level 0: 16 bars of length 90, a turn of pi/710 a frame; raw 0 values 30000 and 40000 (even j).
    Start(0, 0, 0);
    Rnd_Seed(41);
    Game_draws d(41);
    const double turn = Pi / 710;
    double b[4];
    b[0] = d.Sym_double(Two_pi);
    Step();
    {
        const std::vector<Laser_rec*> v = Live_lasers();
        ASSERT_EQ(v.size(), 16u);
        const Laser_rec &f = *v[0], &l = *v[15];
        const double oa0 = b[0] + turn, oa15 = b[0] + Two_pi * 15 / 16 + turn;
        Expect_pins({
            {"0_0 t0 bar0 graphic", double(f.graphic), 18, 0},
            {"0_0 t0 bar0 state", double(f.state), 1, 0},
            {"0_0 t0 bar0 value", double(f.value), 40000, 0},  // 30000 + 10000, j even
            {"0_0 t0 bar0 colour", double(f.colour), 4, 0},    // recoloured from 40000
            {"0_0 t0 bar0 length", f.length, 90, 0},           // 20 x 0 + 90
            {"0_0 t0 bar0 width", f.width, 12, 0},
            {"0_0 t0 bar0 angle", f.angle, 0, 0},
            {"0_0 t0 bar0 orbit", double(f.orbit), 1, 0},
            {"0_0 t0 bar0 use_move_angle", double(f.use_move_angle), 1, 0},
            {"0_0 t0 bar0 speed", f.speed, 0, 0},
            {"0_0 t0 bar0 draw_mode", f.draw_mode, 1, 0},
            {"0_0 t0 bar0 grace", double(f.grace), 500, 0},
            {"0_0 t0 bar0 anchor_x", f.anchor_x, 200, 0},
            {"0_0 t0 bar0 anchor_y", f.anchor_y, 100, 0},
            {"0_0 t0 bar0 orbit_angle", off(f.orbit_angle, oa0), 0, 1e-9},  // b + one forward step
            {"0_0 t0 bar0 orbit_radius", f.orbit_radius, 1, 0},             // 0 + 1
            {"0_0 t0 bar0 x", f.pos->x, 200 + std::cos(oa0), 1e-4},
            {"0_0 t0 bar0 y", f.pos->y, 100 + std::sin(oa0), 1e-4},
            {"0_0 t0 bar15 value", double(l.value), 30000, 0},  // j odd
            {"0_0 t0 bar15 colour", double(l.colour), 3, 0},
            {"0_0 t0 bar15 orbit_angle", off(l.orbit_angle, oa15), 0, 1e-9},  // b + 2 pi 15/16 + step
            {"0_0 t0 bar15 x", l.pos->x, 200 + std::cos(oa15), 1e-4},
            {"0_0 t0 flash colour", double(flashes[0].colour), 1, 0},
            {"0_0 t0 last flash colour", double(flashes.back().colour), 1, 0},
        });
    }
    // The cycle's rings: vertical backward at 100, horizontal backward at 200, vertical forward at 300.
    const int colours[4] = {1, 3, 1, 3};
    const double angles[4] = {0.0, Half_pi, 0.0, Half_pi};
    const double sense[4] = {1, -1, -1, 1};
    for (int k = 1; k < 4; ++k) {
        Run(99);
        b[k] = d.Sym_double(Two_pi);
        Step();  // t = 100 k
        SCOPED_TRACE(k);
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(k + 1));
        ASSERT_EQ(Lasers(k + 1), 16);
        EXPECT_EQ(flashes_in(flashes, colours[k]), 16);
        EXPECT_TRUE(Sounded(39) && Sounded(40));
    }
    // At t = 300 ring k has made 301 - 100 k steps of its own sense and widened as much.
    std::vector<const Laser_rec*> firsts(4, nullptr);
    for (const Laser_rec* l : Live_lasers())
        if (firsts[static_cast<std::size_t>(l->state - 1)] == nullptr) firsts[static_cast<std::size_t>(l->state - 1)] = l;
    for (int k = 0; k < 4; ++k) {
        const Laser_rec& f = *firsts[static_cast<std::size_t>(k)];
        const int steps = 301 - 100 * k;
        const double oa = b[k] + sense[k] * steps * turn;
        SCOPED_TRACE(k);
        Expect_pins({
            {"0_0 t300 ring first bar angle", f.angle, angles[k], 0},
            {"0_0 t300 ring first bar orbit_angle", off(f.orbit_angle, oa), 0, 1e-9},
            {"0_0 t300 ring first bar orbit_radius", f.orbit_radius, double(steps), 0},
            {"0_0 t300 ring first bar x", f.pos->x, 200 + steps * std::cos(oa), 2e-3},
            {"0_0 t300 ring first bar y", f.pos->y, 100 + steps * std::sin(oa), 2e-3},
        });
    }
    // Level 3: 25 bars of 150 (20 x 3 + 90), turning pi/500; raw 5 gives colour 0 to both values.
    Start(0, 0, 5);
    Rnd_Seed(42);
    Game_draws d3(42);
    const double b3 = d3.Sym_double(Two_pi);
    Step();
    const std::vector<Laser_rec*> v = Live_lasers();
    ASSERT_EQ(v.size(), 25u);
    Expect_pins({
        {"0_0 L3 bar0 length", v[0]->length, 150, 0},
        {"0_0 L3 bar0 value", double(v[0]->value), 139996, 0},  // 129996 + 10000
        {"0_0 L3 bar24 value", double(v[24]->value), 139996, 0},  // j = 24 even
        {"0_0 L3 bar24 colour", double(v[24]->colour), 0, 0},
        {"0_0 L3 bar24 orbit_angle", off(v[24]->orbit_angle, b3 + Two_pi * 24 / 25 + Pi / 500), 0, 1e-9},
    });
}

TEST_F(Patterns, Kind0CrossesAndSlowRingPinned) {
    // Level 0: 11 crosses of bars 85 long (5 x 0 + 85) in colour 6, then 5 bullets at speed 1.
    Start(0, 1, 0);
    Rnd_Seed(43);
    Game_draws d(43);
    const double b = d.Sym_double(Two_pi);
    double ang[5];
    int val[5];
    for (int i = 0; i < 5; ++i) {
        const double jitter = d.Sym_double(Two_pi / 5);
        ang[i] = jitter + Two_pi * i / 5;
        val[i] = d.Sym_int(10000) + 30000;
    }
    const double turn = Pi / 910;
    Step();
    const std::vector<Laser_rec*> bars = Live_lasers();
    const std::vector<Bullet_rec*> shots = Live_bullets();
    ASSERT_EQ(bars.size(), 22u);
    ASSERT_EQ(shots.size(), 5u);
    const Laser_rec &h0 = *bars[0], &u0 = *bars[1], &u10 = *bars[21];
    const Bullet_rec &s0 = *shots[0], &s4 = *shots[4];
    const double o10 = b + Two_pi * 10 / 11;
    Expect_pins({
        {"0_1 t0 bar0 angle", h0.angle, 0, 0},
        {"0_1 t0 bar0 state", double(h0.state), 1, 0},
        {"0_1 t0 bar0 length", h0.length, 85, 0},
        {"0_1 t0 bar0 orbit_angle", off(h0.orbit_angle, b + turn), 0, 1e-9},
        {"0_1 t0 bar0 value", double(h0.value), 40000, 0},
        {"0_1 t0 bar1 angle", u0.angle, Half_pi, 0},
        {"0_1 t0 bar1 state", double(u0.state), 2, 0},
        {"0_1 t0 bar1 orbit_angle", off(u0.orbit_angle, b - turn), 0, 1e-9},
        {"0_1 t0 bar1 value", double(u0.value), 40000, 0},  // both bars of cross 0 by j = 0
        {"0_1 t0 bar21 orbit_angle", off(u10.orbit_angle, o10 - turn), 0, 1e-9},
        {"0_1 t0 bar21 value", double(u10.value), 40000, 0},  // j = 10
        {"0_1 t0 bar21 x", u10.pos->x, 200 + std::cos(o10 - turn), 1e-4},
        {"0_1 t0 bar21 grace", double(u10.grace), 500, 0},
        {"0_1 t0 shot0 graphic", double(s0.graphic), 3, 0},
        {"0_1 t0 shot0 angle", off(s0.angle, ang[0]), 0, 1e-9},
        {"0_1 t0 shot0 speed", s0.speed, 1, 0},  // 0.5 x 0 + 1
        {"0_1 t0 shot0 state", double(s0.state), 0, 0},
        {"0_1 t0 shot0 value", double(s0.value), val[0], 0},
        {"0_1 t0 shot0 colour", double(s0.colour), val[0] >= 40000 ? 4 : 3, 0},
        {"0_1 t0 shot0 x", s0.pos->x, step_x(200, ang[0], 1), 1e-4},
        {"0_1 t0 shot0 y", s0.pos->y, step_y(100, ang[0], 1), 1e-4},
        {"0_1 t0 shot4 angle", off(s4.angle, ang[4]), 0, 1e-9},
        {"0_1 t0 shot4 value", double(s4.value), val[4], 0},
        {"0_1 t0 shot4 x", s4.pos->x, step_x(200, ang[4], 1), 1e-4},
        {"0_1 t0 draws", double(Draws()), 11, 0},
        {"0_1 t0 last flash colour", double(flashes.back().colour), 0, 0},
    });
    Run(99);
    EXPECT_NEAR(off(h0.orbit_angle, b + 100 * turn), 0.0, 1e-9);  // 100 steps forward
    EXPECT_EQ(h0.orbit_radius, 100.0f);
    d.Skip(10);  // the bullet ring of t = 80: angle and value for each of 5
    const double b2 = d.Sym_double(Two_pi);
    Step();  // t = 100: the horizontal bars turn backward now, the vertical ones forward
    const std::vector<Laser_rec*> all = Live_lasers();
    ASSERT_EQ(all.size(), 44u);
    Expect_pins({
        {"0_1 t100 bar22 angle", all[22]->angle, 0, 0},
        {"0_1 t100 bar22 state", double(all[22]->state), 2, 0},
        {"0_1 t100 bar22 orbit_angle", off(all[22]->orbit_angle, b2 - turn), 0, 1e-9},
        {"0_1 t100 bar23 state", double(all[23]->state), 1, 0},
        {"0_1 t100 bar23 orbit_angle", off(all[23]->orbit_angle, b2 + turn), 0, 1e-9},
    });
    // Level 3: the bullet ring is 20 strong at speed 2.5 (0.5 x 3 + 1), the bars 100 long.
    Start(0, 1, 5);
    Step();
    EXPECT_EQ(Bullets(), 20);
    EXPECT_EQ(Live_bullets()[0]->speed, 2.5f);
    EXPECT_EQ(Live_lasers()[0]->length, 100.0f);
    EXPECT_EQ(Lasers(), 40);
}

TEST_F(Patterns, Kind0CurlingVolleysPinned) {
    Start(0, 2, 0);
    Rnd_Seed(44);
    Game_draws d(44);
    const double b = d.Sym_double(Two_pi);
    Step();
    const std::vector<Bullet_rec*> shots = Live_bullets();
    const std::vector<Laser_rec*> bolts = Live_lasers();
    ASSERT_EQ(shots.size(), 15u);
    ASSERT_EQ(bolts.size(), 15u);
    const double th14 = b + Two_pi * 14 / 15;
    const double a0 = b + Pi / 50, a14 = th14 + Pi / 50;  // tag 1 turns forward in its own frame
    const Bullet_rec &s0 = *shots[0], &s14 = *shots[14];
    const Laser_rec &l0 = *bolts[0], &l14 = *bolts[14];
    Expect_pins({
        {"0_2 t0 shot0 graphic", double(s0.graphic), 8, 0},
        {"0_2 t0 shot0 state", double(s0.state), 1, 0},
        {"0_2 t0 shot0 angle", off(s0.angle, a0), 0, 1e-9},
        {"0_2 t0 shot0 speed", s0.speed, 4.5f - 0.06f, 0},  // v = 0.6666667 x 0 + 4.5, one brake
        {"0_2 t0 shot0 value", double(s0.value), 40000, 0},
        {"0_2 t0 shot0 x", s0.pos->x, step_x(200, a0, 4.44f), 1e-4},
        {"0_2 t0 shot0 y", s0.pos->y, step_y(100, a0, 4.44f), 1e-4},
        {"0_2 t0 shot14 angle", off(s14.angle, a14), 0, 1e-9},
        {"0_2 t0 shot14 value", double(s14.value), 40000, 0},  // i = 14 even
        {"0_2 t0 shot14 y", s14.pos->y, step_y(100, a14, 4.44f), 1e-4},
        {"0_2 t0 bolt0 graphic", double(l0.graphic), 4, 0},
        {"0_2 t0 bolt0 state", double(l0.state), 2, 0},
        {"0_2 t0 bolt0 angle", off(l0.angle, b - Pi / 50), 0, 1e-9},
        {"0_2 t0 bolt0 speed", l0.speed, 4.5f - 0.06f, 0},
        {"0_2 t0 bolt0 length", l0.length, 50, 0},  // 10 x 0 + 50
        {"0_2 t0 bolt0 width", l0.width, 12, 0},
        {"0_2 t0 bolt0 draw_mode", l0.draw_mode, 1, 0},
        {"0_2 t0 bolt0 grace", double(l0.grace), 500, 0},
        {"0_2 t0 bolt0 orbit", double(l0.orbit), 0, 0},
        {"0_2 t0 bolt0 x", l0.pos->x, step_x(200, b - Pi / 50, 4.44f), 1e-4},
        {"0_2 t0 bolt14 angle", off(l14.angle, th14 - Pi / 50), 0, 1e-9},
        {"0_2 t0 bolt14 value", double(l14.value), 40000, 0},
        {"0_2 t0 flash colour", double(flashes[0].colour), 3, 0},
    });
    Run(49);
    const double b2 = d.Sym_double(Two_pi);
    Step();  // t = 50: the mirrored volley, bullets tag 2 and bolts tag 1
    std::vector<Bullet_rec*> second;
    for (Bullet_rec* r : Live_bullets())
        if (r->frame == 1) second.push_back(r);
    ASSERT_EQ(second.size(), 15u);
    const Laser_rec& k0 = *Live_lasers()[15];
    Expect_pins({
        {"0_2 t50 shot0 state", double(second[0]->state), 2, 0},
        {"0_2 t50 shot0 angle", off(second[0]->angle, b2 - Pi / 50), 0, 1e-9},
        {"0_2 t50 shot1 value", double(second[1]->value), 30000, 0},  // i = 1 odd
        {"0_2 t50 bolt0 state", double(k0.state), 1, 0},
        {"0_2 t50 bolt0 angle", off(k0.angle, b2 + Pi / 50), 0, 1e-9},
    });
    // Level 3: 30 a volley at 6.5000001 (0.6666667 x 3 + 4.5 in float), bolts 80 long.
    Start(0, 2, 5);
    Step();
    EXPECT_EQ(Bullets(1), 30);
    EXPECT_FLOAT_EQ(Live_bullets()[0]->speed, 0.6666667f * 3.0f + 4.5f - 0.06f);
    EXPECT_EQ(Live_lasers()[0]->length, 80.0f);
}

TEST_F(Patterns, Kind0SpiralBoltsPinned) {
    struct Case {
        int raw, n, period;
        float length, speed;
    };
    // 2 L + 4 bolts every 8 - L frames, 10 L + 50 long at 1.1666666 L + 2.
    for (const Case c : {Case{0, 4, 8, 50.0f, 2.0f}, Case{5, 10, 5, 80.0f, 1.1666666f * 3.0f + 2.0f}}) {
        SCOPED_TRACE(c.raw);
        Start(0, 3, c.raw);
        Rnd_Seed(45);
        Game_draws d(45);
        const double b = d.Sym_double(Two_pi);
        std::vector<int> colour;
        for (int i = 0; i < c.n; ++i) colour.push_back(d.Get(2) + 3);
        Step();
        const std::vector<Laser_rec*> v = Live_lasers();
        ASSERT_EQ(static_cast<int>(v.size()), c.n);
        const Laser_rec &f = *v[0], &l = *v.back();
        const double a0 = b + Pi / 5, al = b + Two_pi * (c.n - 1) / c.n + Pi / 5;
        const int hi = c.raw == 0 ? 40000 : 139996, lo = c.raw == 0 ? 30000 : 129996;
        Expect_pins({
            {"0_3 t0 bolt0 graphic", double(f.graphic), 4, 0},
            {"0_3 t0 bolt0 angle", off(f.angle, a0), 0, 1e-9},
            {"0_3 t0 bolt0 speed", f.speed, c.speed, 0},
            {"0_3 t0 bolt0 length", f.length, c.length, 0},
            {"0_3 t0 bolt0 width", f.width, 12, 0},
            {"0_3 t0 bolt0 state", double(f.state), 0, 0},
            {"0_3 t0 bolt0 grace", double(f.grace), 300, 0},
            {"0_3 t0 bolt0 draw_mode", f.draw_mode, 1, 0},
            {"0_3 t0 bolt0 value", double(f.value), hi, 0},
            {"0_3 t0 bolt0 x", f.pos->x, step_x(201, a0, c.speed), 1e-4},  // from 1 px right of the boss
            {"0_3 t0 bolt0 y", f.pos->y, step_y(100, a0, c.speed), 1e-4},
            {"0_3 t0 flash0 colour", double(flashes[0].colour), colour[0], 0},
            {"0_3 t0 last bolt angle", off(l.angle, al), 0, 1e-9},
            {"0_3 t0 last bolt value", double(l.value), lo, 0},  // n - 1 odd
            {"0_3 t0 last flash colour", double(flashes.back().colour), colour.back(), 0},
            {"0_3 t0 draws", double(Draws()), double(c.n + 1), 0},
        });
        // The next ring: d = 8 - L on the spiral, radius 0.75 e + 1 at e x 2 pi / 150.
        Run(c.period - 1);
        Step();
        const int e = c.period;
        const double phi = e * Two_pi / 150;
        const float r = 0.75f * static_cast<float>(e) + 1.0f;
        ASSERT_EQ(static_cast<int>(flashes.size()), c.n);
        Expect_pins({
            {"0_3 second ring flash x", flashes[0].x, 200.0f + r * static_cast<float>(std::cos(phi)), 1e-4},
            {"0_3 second ring flash y", flashes[0].y, 100.0f - r * static_cast<float>(std::sin(phi)), 1e-4},
        });
    }
    // Level 2 at d = 450: e = 150, a full turn at radius 113.5, mirrored onto the boss's left.
    Start(0, 3, 2);
    Run(450);
    Step();
    ASSERT_EQ(flashes.size(), 8u);
    EXPECT_NEAR(flashes[0].x, 200.0f - 113.5f, 1e-3);
    EXPECT_NEAR(flashes[0].y, 100.0f, 1e-3);
}

// ---------------------------------------------------------------- kind 1

TEST_F(Patterns, Kind1PairsCurlApartAndSlowByThree) {
    Start(1, 0, 0);
    Step();
    EXPECT_EQ(Bullets(1), 18);
    EXPECT_EQ(Bullets(2), 18);
    EXPECT_EQ(Draws(), 1u);
    EXPECT_EQ(flashes_in(flashes, 0), 36);
    const std::vector<Bullet_rec*> v = Live_bullets();
    EXPECT_EQ(v[0]->graphic, 10);  // the two-tone graphic by ring index
    EXPECT_EQ(v[2]->graphic, 3);
    EXPECT_NEAR(turn_between(v[0]->angle, v[1]->angle), 2 * Pi / 50, 1e-12);
    Run(49);
    EXPECT_NEAR(turn_between(v[0]->angle, v[1]->angle), 0.0, 1e-9);  // both back along the same line
    EXPECT_NEAR(v[0]->speed, 2.0f, 1e-4);
}

TEST_F(Patterns, Kind1PairsBreakOnceAtAge30AndCirclesSurroundThePlayer) {
    struct Case {
        int raw;
        float radius;
    };
    for (const Case c : {Case{0, 100.0f}, Case{5, 70.0f}}) {
        player = Float_pair{60.0f, 380.0f};  // near a corner: the circles are laid regardless
        Start(1, 1, c.raw);
        Step();
        const int n = c.raw == 0 ? 11 : 20;
        EXPECT_EQ(Bullets(1) + Bullets(2), 2 * n);
        EXPECT_EQ(Bullets(3), 10);
        EXPECT_EQ(Bullets(4), 10);
        // Base angle and two circle angles, then one draw for each of the 20 circle bullets drawn.
        EXPECT_EQ(Draws(), 3u + 20u);
        EXPECT_EQ(flashes_in(flashes, 3), 2 * n);
        EXPECT_EQ(flashes_in(flashes, 2), 20);
        for (const auto& f : flashes) {
            if (f.colour == 2) {
                EXPECT_NEAR(std::hypot(f.x - player.x, f.y - player.y), c.radius, 1e-3);
            }
        }
        for (const Bullet_rec* r : Live_bullets()) {
            if (r->state >= 3) {
                EXPECT_NEAR(dist(*r->pos, player.x, player.y), c.radius, 0.2f);
            }
        }
        Bullet_rec& pair = *Live_bullets()[0];
        ASSERT_EQ(pair.state, 1);
        double last = pair.angle;
        for (int t = 1; t <= 40; ++t) {
            Step();
            const double turned = turn_between(pair.angle, last);
            EXPECT_NEAR(turned, t == 30 ? pattern_kit::Half_pi : 0.0, 1e-12) << t;
            last = pair.angle;
        }
        EXPECT_EQ(Bullets(3) + Bullets(4), 20);  // the grace holds them for 200 frames
    }
}

TEST_F(Patterns, Kind1LateRingsOverrunAFullTurnBelowLevel3) {
    Start(1, 1, 0);
    Run(75);
    Step();  // a = 75: two rings of 20 on 11 directions
    const std::vector<Bullet_rec*> v = Live_bullets();
    // Bullets 11 and 0 of the ring fly on one line.
    std::vector<Bullet_rec*> fresh;
    for (Bullet_rec* r : v)
        if (r->frame == 1) fresh.push_back(r);
    ASSERT_EQ(fresh.size(), 40u);
    EXPECT_NEAR(turn_between(fresh[11]->angle, fresh[0]->angle), 0.0, 1e-9);
}

TEST_F(Patterns, Kind1StarsOfScissorPairsAndTheJitteredRing) {
    struct Case {
        int raw, pairs;
        double turn;
    };
    for (const Case c : {Case{0, 17, Pi / 800}, Case{5, 20, Pi / 500}}) {
        Start(1, 2, c.raw);
        Step();
        EXPECT_EQ(Lasers(1), c.pairs);
        EXPECT_EQ(Lasers(2), c.pairs);
        EXPECT_EQ(Draws(), 1u);
        EXPECT_TRUE(flashes.empty());
        EXPECT_TRUE(Sounded(39) && Sounded(40));
        const std::vector<Laser_rec*> v = Live_lasers();
        // Radial: each points outward along its orbit angle, a pixel from the boss.
        EXPECT_EQ(v[0]->angle, v[0]->orbit_angle);
        EXPECT_NEAR(dist(*v[0]->pos, 200.0f, 100.0f), 1.0f, 1e-5);
        Step();
        EXPECT_NEAR(turn_between(v[0]->orbit_angle, v[1]->orbit_angle), 4 * c.turn, 1e-12);
    }
    // Phase 3 at t = 0: the star, then a ring drawing three per bullet.
    Start(1, 3, 0);
    Step();
    EXPECT_EQ(Lasers(1), 11);
    EXPECT_EQ(Bullets(), 11);
    EXPECT_EQ(Draws(), 1u + 3u * 11u);
    EXPECT_EQ(flashes_in(flashes, 3), 11);  // the bars, at the boss
    EXPECT_EQ(flashes_in(flashes, 2), 11);  // the bullets
    Run(99);
    Step();  // a = 100: 20 bars on 11 directions, the ring's draws come after the star's
    EXPECT_EQ(Lasers(2), 20);
}

TEST_F(Patterns, LaserSlotKeepsItsSpeedUnlessTheRoutineWritesIt) {
    Start(1, 2, 0);
    const int i = boss->lasers->Spawn();
    boss->lasers->Get_laser(i).speed = 7.0f;
    boss->lasers->Remove(i);
    EXPECT_EQ(boss->lasers->Get_laser(boss->lasers->Spawn()).speed, 7.0f);
    boss->lasers->Remove(i);
    Step();
    EXPECT_EQ(boss->lasers->Get_laser(i).speed, 0.0f);  // the star's bars write their own
}

TEST_F(Patterns, Kind1PairRingPinned) {
    Start(1, 0, 0);
    Rnd_Seed(51);
    Game_draws d(51);
    const double b = d.Sym_double(Two_pi);
    Step();
    const std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 36u);  // 18 directions (4 x 0 + 18), two each
    const Bullet_rec &f = *v[0], &g = *v[1], &l = *v[35];
    const float s1 = 5.0f - 0.06f;  // 0.33333334 x 0 + 5, braked once in its own frame
    const double al = b + Two_pi * 17 / 18 - Pi / 50;
    Expect_pins({
        {"1_0 t0 shot0 graphic", f.graphic, 10, 0},  // even direction
        {"1_0 t0 shot0 state", f.state, 1, 0},
        {"1_0 t0 shot0 angle", off(f.angle, b + Pi / 50), 0, 1e-9},
        {"1_0 t0 shot0 speed", f.speed, s1, 0},
        {"1_0 t0 shot0 draw_mode", f.draw_mode, 1, 0},
        {"1_0 t0 shot0 value", f.value, 40000, 0},
        {"1_0 t0 shot0 colour", f.colour, 4, 0},
        {"1_0 t0 shot0 x", f.pos->x, step_x(200, b + Pi / 50, s1), 1e-4},
        {"1_0 t0 shot0 y", f.pos->y, step_y(100, b + Pi / 50, s1), 1e-4},
        {"1_0 t0 shot1 state", g.state, 2, 0},
        {"1_0 t0 shot1 angle", off(g.angle, b - Pi / 50), 0, 1e-9},
        {"1_0 t0 shot35 graphic", l.graphic, 3, 0},  // direction 17, odd
        {"1_0 t0 shot35 state", l.state, 2, 0},
        {"1_0 t0 shot35 angle", off(l.angle, al), 0, 1e-9},
        {"1_0 t0 shot35 value", l.value, 30000, 0},
        {"1_0 t0 shot35 colour", l.colour, 3, 0},
        {"1_0 t0 shot35 y", l.pos->y, step_y(100, al, s1), 1e-4},
        {"1_0 t0 flash colour", flashes.back().colour, 0, 0},
    });
    Run(24);  // 25 steps of the curl
    float s = 5.0f;
    for (int k = 0; k < 25; ++k) s -= 0.06f;
    EXPECT_NEAR(off(f.angle, b + 25 * Pi / 50), 0.0, 1e-9);
    EXPECT_NEAR(off(g.angle, b - 25 * Pi / 50), 0.0, 1e-9);
    EXPECT_EQ(f.speed, s);
    // Level 3: 30 directions at 6 (0.33333334 x 3 + 5).
    Start(1, 0, 5);
    Step();
    EXPECT_EQ(Bullets(), 60);
    EXPECT_EQ(Live_bullets()[0]->speed, 0.33333334f * 3.0f + 5.0f - 0.06f);
    EXPECT_EQ(Live_bullets()[59]->value, 129996);
}

TEST_F(Patterns, Kind1SplittingPairsAndPlayerCirclesPinned) {
    Start(1, 1, 0);
    Rnd_Seed(52);
    Game_draws d(52);
    const double b = d.Sym_double(Two_pi);
    const double c0 = d.Sym_double(Two_pi);
    const double c1 = d.Sym_double(Two_pi);
    Step();
    const std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 42u);  // 11 pairs, then two circles of 10
    const Bullet_rec &p0 = *v[0], &p21 = *v[21], &c_first = *v[22], &c_last = *v[41];
    const double curve = Two_pi / 300;
    const double a22 = c0 + Half_pi + curve;              // m = 0 of the forward circle, curved once
    const double a41 = c1 + 9 * Pi / 5 - Half_pi - curve;  // m = 9 of the backward circle
    const float x22 = 200.0f + 100.0f * static_cast<float>(std::cos(c0));
    const float y22 = 400.0f + 100.0f * static_cast<float>(std::sin(c0));
    const float y41 = 400.0f + 100.0f * static_cast<float>(std::sin(c1 + 9 * Pi / 5));
    Expect_pins({
        {"1_1 t0 pair0 graphic", p0.graphic, 10, 0},
        {"1_1 t0 pair0 state", p0.state, 1, 0},
        {"1_1 t0 pair0 angle", off(p0.angle, b), 0, 1e-9},  // no turn before age 30
        {"1_1 t0 pair0 speed", p0.speed, 2.5, 0},          // 0.25 x 0 + 2.5
        {"1_1 t0 pair0 value", p0.value, 30000, 0},        // not alternating
        {"1_1 t0 pair0 draw_mode", p0.draw_mode, 1, 0},
        {"1_1 t0 pair0 x", p0.pos->x, step_x(200, b, 2.5f), 1e-4},
        {"1_1 t0 pair21 state", p21.state, 2, 0},
        {"1_1 t0 pair21 graphic", p21.graphic, 10, 0},  // direction 10
        {"1_1 t0 pair21 angle", off(p21.angle, b + Two_pi * 10 / 11), 0, 1e-9},
        {"1_1 t0 pair21 value", p21.value, 30000, 0},
        {"1_1 t0 circle0 graphic", c_first.graphic, 10, 0},
        {"1_1 t0 circle0 state", c_first.state, 3, 0},
        {"1_1 t0 circle0 angle", off(c_first.angle, a22), 0, 1e-9},
        {"1_1 t0 circle0 draw_mode", c_first.draw_mode, 3, 0},
        {"1_1 t0 circle0 grace", c_first.grace, 200, 0},
        {"1_1 t0 circle0 value", c_first.value, 50000, 0},  // m even: + 20000
        {"1_1 t0 circle0 colour", c_first.colour, 5, 0},
        {"1_1 t0 circle0 x", c_first.pos->x, step_x(x22, a22, 2.5f), 1e-3},
        {"1_1 t0 circle0 y", c_first.pos->y, step_y(y22, a22, 2.5f), 1e-3},
        {"1_1 t0 circle19 graphic", c_last.graphic, 3, 0},
        {"1_1 t0 circle19 state", c_last.state, 4, 0},
        {"1_1 t0 circle19 angle", off(c_last.angle, a41), 0, 1e-9},
        {"1_1 t0 circle19 value", c_last.value, 40000, 0},  // m odd: + 10000
        {"1_1 t0 circle19 y", c_last.pos->y, step_y(y41, a41, 2.5f), 1e-3},
        {"1_1 t0 first flash colour", flashes.front().colour, 3, 0},
        {"1_1 t0 last flash colour", flashes.back().colour, 2, 0},
        {"1_1 t0 last flash x", flashes.back().x, 200.0f + 100.0f * static_cast<float>(std::cos(c1 + 9 * Pi / 5)), 1e-3},
    });
    Run(49);
    Step();  // t = 50: two plain rings of 11 in colour 1, value 30000
    std::vector<Bullet_rec*> ring;
    for (Bullet_rec* r : Live_bullets())
        if (r->frame == 1) ring.push_back(r);
    ASSERT_EQ(ring.size(), 22u);
    Expect_pins({
        {"1_1 t50 ring0 state", ring[0]->state, 0, 0},
        {"1_1 t50 ring0 value", ring[0]->value, 30000, 0},
        {"1_1 t50 ring0 graphic", ring[0]->graphic, 10, 0},
        {"1_1 t50 ring0 speed", ring[0]->speed, 2.5, 0},
        {"1_1 t50 ring10 spacing", off(ring[10]->angle, ring[0]->angle + Two_pi * 10 / 11), 0, 1e-9},
        {"1_1 t50 flash colour", flashes.back().colour, 1, 0},
        {"1_1 t50 circle0 curve", off(c_first.angle, c0 + Half_pi + 51 * curve), 0, 1e-9},
    });
    Run(49);  // t = 99: the circles' hundredth step
    EXPECT_NEAR(off(c_first.angle, c0 + Half_pi + 100 * curve), 0.0, 1e-9);
    EXPECT_NEAR(off(c_last.angle, c1 + 9 * Pi / 5 - Half_pi - 100 * curve), 0.0, 1e-9);
    Step();  // age 100: straight on
    EXPECT_NEAR(off(c_first.angle, c0 + Half_pi + 100 * curve), 0.0, 1e-9);
    // Level 3: radius 70 and a curve of 2 pi / 150.
    Start(1, 1, 5);
    Rnd_Seed(53);
    Game_draws d3(53);
    d3.Skip(1);
    const double c3 = d3.Sym_double(Two_pi);
    Step();
    const Bullet_rec& k = *Live_bullets()[40];  // 20 pairs, then the forward circle
    EXPECT_EQ(k.state, 3);
    EXPECT_NEAR(off(k.angle, c3 + Half_pi + Two_pi / 150), 0.0, 1e-9);
    EXPECT_EQ(k.speed, 3.25f);  // 0.25 x 3 + 2.5
    EXPECT_EQ(k.value, 129996 + 20000);
}

TEST_F(Patterns, Kind1ScissorStarsPinned) {
    Start(1, 2, 0);
    Rnd_Seed(54);
    Game_draws d(54);
    const double b = d.Sym_double(Two_pi);
    const double turn = Pi / 800;
    Step();
    const std::vector<Laser_rec*> v = Live_lasers();
    ASSERT_EQ(v.size(), 34u);
    const Laser_rec &f = *v[0], &g = *v[1], &o = *v[30], &l = *v[33];
    const double al = b + Two_pi * 16 / 17 - turn;
    Expect_pins({
        {"1_2 t0 bar0 graphic", f.graphic, 18, 0},
        {"1_2 t0 bar0 state", f.state, 1, 0},
        {"1_2 t0 bar0 length", f.length, 60, 0},  // 10 x 0 + 60
        {"1_2 t0 bar0 width", f.width, 8, 0},
        {"1_2 t0 bar0 grace", f.grace, 400, 0},
        {"1_2 t0 bar0 speed", f.speed, 0, 0},
        {"1_2 t0 bar0 use_move_angle", f.use_move_angle, 0, 0},
        {"1_2 t0 bar0 orbit_angle", off(f.orbit_angle, b + turn), 0, 1e-9},
        {"1_2 t0 bar0 angle", off(f.angle, b + turn), 0, 1e-9},  // radial: along its orbit angle
        {"1_2 t0 bar0 orbit_radius", f.orbit_radius, 1, 0},
        {"1_2 t0 bar0 value", f.value, 40000, 0},
        {"1_2 t0 bar0 y", f.pos->y, 100 + std::sin(b + turn), 1e-4},
        {"1_2 t0 bar1 state", g.state, 2, 0},
        {"1_2 t0 bar1 orbit_angle", off(g.orbit_angle, b - turn), 0, 1e-9},
        {"1_2 t0 bar30 value", o.value, 30000, 0},  // direction 15
        {"1_2 t0 bar33 state", l.state, 2, 0},
        {"1_2 t0 bar33 orbit_angle", off(l.orbit_angle, al), 0, 1e-9},
        {"1_2 t0 bar33 value", l.value, 40000, 0},  // direction 16
        {"1_2 t0 bar33 x", l.pos->x, 200 + std::cos(al), 1e-4},
    });
    Run(149);  // t = 149: the 150th step, before the next star
    EXPECT_NEAR(off(f.orbit_angle, b + 150 * turn), 0.0, 1e-9);
    EXPECT_NEAR(off(g.orbit_angle, b - 150 * turn), 0.0, 1e-9);
    EXPECT_EQ(f.orbit_radius, 150.0f);
    EXPECT_NEAR(dist(*f.pos, 200.0f, 100.0f), 150.0f, 1e-3);
    EXPECT_EQ(Lasers(), 34);
    Step();
    EXPECT_EQ(Lasers(), 68);
    // Level 3: bars of 90 in 20 pairs.
    Start(1, 2, 5);
    Step();
    EXPECT_EQ(Live_lasers()[0]->length, 90.0f);
}

TEST_F(Patterns, Kind1TurningStarsAndJitteredRingPinned) {
    Start(1, 3, 0);
    Rnd_Seed(55);
    Game_draws d(55);
    const double b = d.Sym_double(Two_pi);
    double ang[11];
    float spd[11];
    int val[11];
    for (int i = 0; i < 11; ++i) {
        const double jitter = d.Sym_double(Pi / 10);
        ang[i] = jitter + Two_pi * i / 11;
        spd[i] = d.Sym_float(0.5f) + 1.5f;
        val[i] = d.Sym_int(10000) + 30000;
    }
    const double turn = Pi / 1000;
    Step();
    const std::vector<Laser_rec*> bars = Live_lasers();
    const std::vector<Bullet_rec*> shots = Live_bullets();
    ASSERT_EQ(bars.size(), 11u);
    ASSERT_EQ(shots.size(), 11u);
    const Laser_rec &f = *bars[0], &l = *bars[10];
    const Bullet_rec &s0 = *shots[0], &s10 = *shots[10];
    Expect_pins({
        {"1_3 t0 bar0 length", f.length, 120, 0},  // 10 x 0 + 120
        {"1_3 t0 bar0 width", f.width, 12, 0},
        {"1_3 t0 bar0 state", f.state, 1, 0},
        {"1_3 t0 bar0 grace", f.grace, 500, 0},
        {"1_3 t0 bar0 orbit_angle", off(f.orbit_angle, b + turn), 0, 1e-9},
        {"1_3 t0 bar0 value", f.value, 40000, 0},
        {"1_3 t0 bar10 orbit_angle", off(l.orbit_angle, b + Two_pi * 10 / 11 + turn), 0, 1e-9},
        {"1_3 t0 bar10 value", l.value, 40000, 0},
        {"1_3 t0 shot0 graphic", s0.graphic, 10, 0},
        {"1_3 t0 shot0 angle", off(s0.angle, ang[0]), 0, 1e-9},
        {"1_3 t0 shot0 speed", s0.speed, spd[0], 0},
        {"1_3 t0 shot0 value", s0.value, val[0], 0},
        {"1_3 t0 shot0 draw_mode", s0.draw_mode, 1, 0},
        {"1_3 t0 shot0 x", s0.pos->x, step_x(200, ang[0], spd[0]), 1e-4},
        {"1_3 t0 shot10 graphic", s10.graphic, 10, 0},
        {"1_3 t0 shot10 angle", off(s10.angle, ang[10]), 0, 1e-9},
        {"1_3 t0 shot10 speed", s10.speed, spd[10], 0},
        {"1_3 t0 shot10 value", s10.value, val[10], 0},
        {"1_3 t0 shot10 y", s10.pos->y, step_y(100, ang[10], spd[10]), 1e-4},
        {"1_3 t0 bar flash colour", flashes.front().colour, 3, 0},
        {"1_3 t0 bar flash x", flashes.front().x, 200, 0},
        {"1_3 t0 shot flash colour", flashes.back().colour, 2, 0},
    });
    Run(99);
    d.Skip(33);  // the ring of t = 50: angle, speed and value for each of 11
    const double b2 = d.Sym_double(Two_pi);
    Step();  // t = 100: 20 bars in colour 1 turning backward, spaced as 11
    std::vector<Laser_rec*> star;
    for (Laser_rec* x : Live_lasers())
        if (x->state == 2) star.push_back(x);
    ASSERT_EQ(star.size(), 20u);
    Expect_pins({
        {"1_3 t100 bar0 orbit_angle", off(star[0]->orbit_angle, b2 - turn), 0, 1e-9},
        {"1_3 t100 bar19 orbit_angle", off(star[19]->orbit_angle, b2 + Two_pi * 19 / 11 - turn), 0, 1e-9},
        {"1_3 t100 bar19 value", star[19]->value, 30000, 0},
        {"1_3 t100 first ring bar0", off(f.orbit_angle, b + 101 * turn), 0, 1e-9},
        {"1_3 t100 first ring radius", f.orbit_radius, 101, 0},
        {"1_3 t100 flash colour", flashes.front().colour, 1, 0},
    });
}

// ---------------------------------------------------------------- kind 2

TEST_F(Patterns, Kind2AimedStreamsAndTheFirstSwellingRing) {
    Start(2, 0, 0);
    Step();
    // Four streams of 4 at a + (-3, -1, 1, 3) pi/120; the aim is straight down.
    ASSERT_EQ(Bullets(), 16);
    EXPECT_EQ(Draws(), 0u);
    EXPECT_TRUE(Sounded(39));
    EXPECT_EQ(flashes_in(flashes, 6), 16);  // this fan flashes on every bullet
    const double a = static_cast<float>(std::atan2(300.0, 0.0));
    const std::vector<Bullet_rec*> v = Live_bullets();
    EXPECT_NEAR(v[0]->angle, a - 3 * Pi / 120, 1e-12);
    EXPECT_NEAR(v[12]->angle, a + 3 * Pi / 120, 1e-12);
    EXPECT_FLOAT_EQ(v[3]->speed, 3.375f);  // 3 + 3 x 0.125
    EXPECT_NEAR(v[3]->pos->x, 200.0 + 3.375 * std::cos(a - 3 * Pi / 120), 1e-4);
    Run(4);
    Step();  // t = 5: 10 directions, three layers
    EXPECT_EQ(Bullets(), 16 + 30);
    EXPECT_TRUE(Sounded(40));
    ASSERT_EQ(flashes.size(), 3u);  // the three layers of direction 0 only
    EXPECT_EQ(flashes[0].colour, 3);
    EXPECT_EQ(flashes[2].colour, 5);
}

TEST_F(Patterns, Kind2PlayerOnTheBossAimsRight) {
    player = Float_pair{200.0f, 100.0f};
    Start(2, 0, 0);
    Step();
    EXPECT_NEAR(Live_bullets()[0]->angle, -3 * Pi / 120 + Two_pi, 1e-12);
}

TEST_F(Patterns, Kind2HopOutOfReachTakesAThousandDrawsAndStays) {
    Start(2, 0, 0, 1, false, Float_pair{200.0f, 400.0f});  // 100 px from here never reaches y <= 120
    Run(170);
    EXPECT_EQ(Draws(), 0u);
    Step();  // t = 170
    EXPECT_EQ(Draws(), 1000u);
    EXPECT_EQ(boss->body1->mover->active, 0);
    Start(2, 0, 0);
    Run(171);
    EXPECT_EQ(boss->body1->mover->active, 1);
    EXPECT_LE(boss->body1->mover->target_y, 120.0f);
}

TEST_F(Patterns, Kind2TintFollowsThePlayersHeight) {
    player = Float_pair{200.0f, 160.0f};
    Start(2, 0, 0);
    Run(40);
    int below = 0, above = 0;
    for (const Bullet_rec* r : Live_bullets()) {
        // The tint is set in the walk before the pool moves them: judge by where they were.
        const float y_then = r->pos->y - static_cast<float>(std::sin(r->angle)) * r->speed;
        if (std::fabs(y_then - 160.0f) < 0.01f) continue;
        EXPECT_EQ(r->colour_override, y_then >= 160.0f ? 7 : -1);
        (y_then >= 160.0f ? below : above) += 1;
    }
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}

TEST_F(Patterns, Kind2SprayBrakesAndSetsOffBySlot) {
    Start(2, 1, 0);
    Step();
    // The spray at s = 0: one bullet at level 0, two draws.
    EXPECT_EQ(Bullets(0), 1);
    EXPECT_EQ(Draws(), 2u);
    Run(99);  // t = 1..99: one more bullet a frame
    std::vector<Bullet_rec*> v = Live_bullets();
    std::vector<double> before;
    for (const Bullet_rec* r : v) before.push_back(r->angle);
    Step();  // t = 100: the first bullet reaches age 100
    // Slot 0 (even) turns a quarter forward, slot 1 (odd) a quarter backward a frame later.
    const Bullet_rec& first = *v[0];
    ASSERT_EQ(first.state, 0);
    EXPECT_NEAR(wrap(first.angle - before[0]), pattern_kit::Half_pi, 1e-9);
    EXPECT_GE(first.speed, 1.6f - 0.6f);
    EXPECT_LE(first.speed, 1.6f + 0.6f);
    EXPECT_EQ(v[1]->speed, 0.0f);  // still at rest
    Step();
    EXPECT_NEAR(wrap(before[1] - v[1]->angle), pattern_kit::Half_pi, 1e-9);
}

TEST_F(Patterns, Kind2ArmsBrakeFrom92To2) {
    Start(2, 2, 0);
    Run(150);
    Step();  // t = 150: two arms of one bullet each, braked once already
    std::vector<Bullet_rec*> arms;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 2) arms.push_back(r);
    ASSERT_EQ(arms.size(), 2u);
    Bullet_rec& r = *arms[0];
    EXPECT_EQ(r.speed, 62.0f);
    EXPECT_NEAR(dist(*r.pos, 200.0f, 100.0f), 62.0f, 1e-3);
    EXPECT_NEAR(turn_between(arms[0]->angle, arms[1]->angle), Pi, 1e-9);
    Step();
    EXPECT_EQ(r.speed, 32.0f);
    Step();
    EXPECT_EQ(r.speed, 2.0f);
    Step();
    EXPECT_EQ(r.speed, 2.0f);
    EXPECT_NEAR(dist(*r.pos, 200.0f, 100.0f), 98.0f, 1e-3);  // 62 + 32 + 2 + 2
}

TEST_F(Patterns, Kind2CarriersShedAndShowerFrom162) {
    struct Case {
        int raw, carriers;
    };
    // At levels 1 and 3 the last carrier lies on the first one's line.
    for (const Case c : {Case{0, 4}, Case{1, 5}, Case{3, 7}}) {
        Start(2, 2, c.raw);
        Run(101);
        std::vector<Bullet_rec*> carriers;
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 0) carriers.push_back(r);
        ASSERT_EQ(static_cast<int>(carriers.size()), c.carriers) << c.raw;
        const double last_gap = turn_between(carriers.back()->angle, carriers.front()->angle);
        EXPECT_NEAR(last_gap, c.carriers % 2 == 1 ? 0.0 : Two_pi / c.carriers, 1e-9) << c.raw;
    }
    Start(2, 3, 0);
    auto showers = [&] {
        int n = 0;
        for (const Bullet_rec* r : Live_bullets()) n += r->state == 1 && r->graphic == 8 ? 1 : 0;
        return n;
    };
    Run(162);
    EXPECT_EQ(showers(), 0);
    Step();  // t = 162: three carriers, three each
    EXPECT_EQ(showers(), 9);
    EXPECT_EQ(flashes.size(), 9u);
    for (const auto& f : flashes) EXPECT_TRUE(f.colour >= 0 && f.colour <= 6);

    // While loads are pending the shower draws nothing and its colour is 0.
    Start(2, 3, 0);
    Run(162);
    Singleton<m_ASync>::Get().loads_pending = 1;
    const std::uint64_t before = Draws();
    Step();
    EXPECT_EQ(Draws(), before);
    EXPECT_EQ(flashes_in(flashes, 0), 9);
}

// The aim from a point to the player, through float as the game aims.
double aim_at(float x, float y, const Float_pair& p) {
    return static_cast<double>(static_cast<float>(std::atan2(double(p.y - y), double(p.x - x))));
}

TEST_F(Patterns, Kind2FansRingsAndHopPinned) {
    Start(2, 0, 0);
    Rnd_Seed(61);
    Game_draws d(61);
    const double a = aim_at(200, 100, player);  // straight down, through float
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 16u);  // 4 streams of 2 x 0 + 4
    const double a0 = 0 * Pi / 60 + ((a - Pi / 30) + Pi / 120), a3 = 3 * Pi / 60 + ((a - Pi / 30) + Pi / 120);
    Expect_pins({
        {"2_0 t0 shot0 graphic", v[0]->graphic, 12, 0},
        {"2_0 t0 shot0 state", v[0]->state, 0, 0},
        {"2_0 t0 shot0 angle", off(v[0]->angle, a0), 0, 1e-9},
        {"2_0 t0 shot0 speed", v[0]->speed, 3, 0},
        {"2_0 t0 shot0 value", v[0]->value, 40000, 0},
        {"2_0 t0 shot0 tint", v[0]->colour_override, -1, 0},  // above the player
        {"2_0 t0 shot0 x", v[0]->pos->x, step_x(200, a0, 3), 1e-4},
        {"2_0 t0 shot15 angle", off(v[15]->angle, a3), 0, 1e-9},
        {"2_0 t0 shot15 speed", v[15]->speed, 3.375, 0},  // 3 + 3 x 0.125
        {"2_0 t0 shot15 value", v[15]->value, 30000, 0},  // stream 3
        {"2_0 t0 shot15 y", v[15]->pos->y, step_y(100, a3, 3.375f), 1e-4},
        {"2_0 t0 flashes", flashes.size(), 16, 0},
        {"2_0 t0 flash colour", flashes.back().colour, 6, 0},
    });
    Run(4);
    Step();  // t = 5: the swelling ring, 10 directions of three layers, along the aim
    v = Live_bullets();
    ASSERT_EQ(v.size(), 46u);
    const Bullet_rec &r0 = *v[16], &r29 = *v[45];
    const double a29 = (Two_pi / 10) * 9 + a;
    const float s29 = static_cast<float>(std::cos(9 * Pi / 5)) + 2.0f + 2.0f / 3.0f;
    Expect_pins({
        {"2_0 t5 ring0 graphic", r0.graphic, 8, 0},
        {"2_0 t5 ring0 angle", off(r0.angle, a), 0, 1e-9},
        {"2_0 t5 ring0 speed", r0.speed, 3, 0},  // cos 0 + 2 + 0 / 3
        {"2_0 t5 ring0 value", r0.value, 40000, 0},
        {"2_0 t5 ring29 angle", off(r29.angle, a29), 0, 1e-9},
        {"2_0 t5 ring29 speed", r29.speed, s29, 1e-6},
        {"2_0 t5 ring29 value", r29.value, 30000, 0},
        {"2_0 t5 ring29 x", r29.pos->x, step_x(200, a29, s29), 1e-4},
        {"2_0 t5 flash colours", flashes[0].colour * 100 + flashes[1].colour * 10 + flashes[2].colour, 345, 0},
    });
    Run(49);
    Step();  // t = 55: the sine ring, turned back by pi/10
    v = Live_bullets();
    const Bullet_rec& q = *v[46];
    EXPECT_NEAR(off(q.angle, a - Pi / 10), 0.0, 1e-9);
    EXPECT_EQ(q.speed, 2.0f);  // sin 0 + 2
    EXPECT_NEAR(v[47]->speed, 2.0f + 1.0f / 3.0f, 1e-6);
    Run(34);
    Step();  // t = 90: five streams a pi/60 apart, one flash each
    EXPECT_EQ(flashes.size(), 5u);
    v = Live_bullets();
    const Bullet_rec& f90 = *v[v.size() - 20];
    EXPECT_NEAR(off(f90.angle, a - Pi / 30), 0.0, 1e-9);
    EXPECT_NEAR(off(v.back()->angle, 4 * Pi / 60 + (a - Pi / 30)), 0.0, 1e-9);
    // The hop at 170: the first of the tries from (200, 100) that lands in the box, reached in 80 frames.
    Run(79);
    ASSERT_EQ(Draws(), 0u);  // the fans and rings draw nothing
    const Hop h = Foresee_hop(d, 200.0f, 100.0f, 30.0, 50.0, 370.0, 120.0, 100.0);
    Step();
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(h.tries));
    EXPECT_EQ(boss->body1->mover->target_x, h.x);
    EXPECT_EQ(boss->body1->mover->target_y, h.y);
    Run(40);  // t = 210: step 39 of the move
    EXPECT_NEAR(boss->body1->pos->x, Move_at(200.0f, h.x, 80, 39), 1e-3);
    EXPECT_NEAR(boss->body1->pos->y, Move_at(100.0f, h.y, 80, 39), 1e-3);
    Run(40);  // t = 250: the last step, d / N^2 short of the target
    EXPECT_NEAR(boss->body1->pos->x, Move_at(200.0f, h.x, 80, 79), 1e-3);
    EXPECT_NEAR(boss->body1->pos->y, Move_at(100.0f, h.y, 80, 79), 1e-3);
}

TEST_F(Patterns, Kind2SprayAndFanPinned) {
    Start(2, 1, 0);
    Rnd_Seed(62);
    Game_draws d(62);
    const double jitter = d.Sym_double(Pi / 10);
    const float dv = d.Sym_float(1.0f);
    const double a0 = (jitter + 0 * Pi / 10) - 1 * (Pi / 40) * 0.5;
    Step();
    const Bullet_rec& r = *Live_bullets()[0];
    Expect_pins({
        {"2_1 t0 spray0 graphic", r.graphic, 8, 0},
        {"2_1 t0 spray0 state", r.state, 0, 0},
        {"2_1 t0 spray0 angle", off(r.angle, a0), 0, 1e-9},
        {"2_1 t0 spray0 speed", r.speed, dv + 10.0f - 0.6f, 1e-6},  // braked once in its own frame
        {"2_1 t0 spray0 value", r.value, 40000, 0},
        {"2_1 t0 spray0 x", r.pos->x, step_x(200, a0, dv + 10.0f - 0.6f), 1e-4},
        {"2_1 t0 flash colour", flashes[0].colour, 0, 0},
    });
    // Twenty brakes of 0.6 bring it to rest (never below 0); its track is the sum of the speeds.
    float sp = dv + 10.0f, x = 200.0f, y = 100.0f;
    for (int k = 0; k < 20; ++k) {
        sp -= 0.6f;
        if (sp <= 0.0f) sp = 0.0f;
        x += static_cast<float>(std::cos(a0)) * sp;
        y += static_cast<float>(std::sin(a0)) * sp;
    }
    Run(19);
    EXPECT_EQ(r.speed, 0.0f);
    EXPECT_NEAR(r.pos->x, x, 1e-3);
    EXPECT_NEAR(r.pos->y, y, 1e-3);
    // Age 100: after the spray of t = 100 the walk draws its new speed, and slot 0 turns forward.
    Run(80);
    d.Skip(2 * 100);  // the sprays of t = 1 to 100 (t = 0 already drawn)
    const float dv100 = d.Sym_float(0.6f);
    Step();
    EXPECT_NEAR(off(r.angle, a0 + Half_pi), 0.0, 1e-9);
    EXPECT_EQ(r.speed, dv100 + 1.6f);
    // The fan at t = 200: 4 bullets, each jittered in x and y, then angle and speed drawn.
    Start(2, 1, 0);
    Run(200);
    Rnd_Seed(63);
    Game_draws e(63);
    int jx[4], jy[4];
    double ang[4];
    float spd[4];
    const double a = aim_at(200, 100, player);
    for (int i = 0; i < 4; ++i) {
        jx[i] = e.Sym_int(5);
        jy[i] = e.Sym_int(5);
        ang[i] = e.Sym_double(Pi / 26) + a - 4 * (Pi / 13) * 0.5 + i * Pi / 13;
        spd[i] = e.Sym_float(0.5f) + 1.5f;
    }
    Step();
    const std::vector<Bullet_rec*> fan = Fired_last_frame(*boss);
    ASSERT_EQ(fan.size(), 4u);
    const Bullet_rec &f = *fan[0], &l = *fan[3];
    Expect_pins({
        {"2_1 t200 fan0 graphic", f.graphic, 3, 0},
        {"2_1 t200 fan0 state", f.state, 2, 0},
        {"2_1 t200 fan0 angle", off(f.angle, ang[0]), 0, 1e-9},
        {"2_1 t200 fan0 speed", f.speed, spd[0], 0},  // tag 2 is not braked
        {"2_1 t200 fan0 value", f.value, 40000, 0},
        {"2_1 t200 fan0 x", f.pos->x, step_x(200.0f + float(jx[0]), ang[0], spd[0]), 1e-4},
        {"2_1 t200 fan0 y", f.pos->y, step_y(100.0f + float(jy[0]), ang[0], spd[0]), 1e-4},
        {"2_1 t200 fan3 angle", off(l.angle, ang[3]), 0, 1e-9},
        {"2_1 t200 fan3 value", l.value, 30000, 0},
        {"2_1 t200 fan3 y", l.pos->y, step_y(100.0f + float(jy[3]), ang[3], spd[3]), 1e-4},
        {"2_1 t200 flash x", flashes[0].x, 200.0f + float(jx[0]), 0},
    });
}

TEST_F(Patterns, Kind2CarriersShedsAndArmsPinned) {
    Start(2, 2, 0);
    Run(100);
    Rnd_Seed(64);
    Game_draws d(64);
    const double a = aim_at(200, 100, player);
    Step();  // t = 100: four carriers, pi/2 apart from a - pi/4
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 4u);
    const double c0 = (Pi / 2) * 0 + (a - Pi / 4), c3 = (Pi / 2) * 3 + (a - Pi / 4);
    Expect_pins({
        {"2_2 t100 carrier0 graphic", v[0]->graphic, 12, 0},
        {"2_2 t100 carrier0 angle", off(v[0]->angle, c0), 0, 1e-9},
        {"2_2 t100 carrier0 speed", v[0]->speed, 5, 0},
        {"2_2 t100 carrier0 protected", v[0]->is_protected, 1, 0},
        {"2_2 t100 carrier0 value", v[0]->value, 40000, 0},
        {"2_2 t100 carrier0 x", v[0]->pos->x, step_x(200, c0, 5), 1e-4},
        {"2_2 t100 carrier3 angle", off(v[3]->angle, c3), 0, 1e-9},
        {"2_2 t100 carrier3 value", v[3]->value, 30000, 0},
        {"2_2 t100 flash colour", flashes[0].colour, 1, 0},
    });
    // t = 112 (112 % 14 = 0): each carrier sheds six where it stands, one draw each.
    Run(11);
    float cx = 200.0f, cy = 100.0f;
    for (int k = 0; k < 12; ++k) {
        cx += static_cast<float>(std::cos(c0)) * 5.0f;
        cy += static_cast<float>(std::sin(c0)) * 5.0f;
    }
    const float dv0 = d.Sym_float(0.5f);
    d.Skip(4);
    const float dv5 = d.Sym_float(0.5f);
    Step();
    v = Live_bullets();
    ASSERT_EQ(v.size(), 4u + 24u);
    const Bullet_rec &s0 = *v[4], &s5 = *v[9];
    Expect_pins({
        {"2_2 t112 shed0 graphic", s0.graphic, 8, 0},
        {"2_2 t112 shed0 state", s0.state, 1, 0},
        {"2_2 t112 shed0 angle", off(s0.angle, c0 + Pi), 0, 1e-9},
        {"2_2 t112 shed0 speed", s0.speed, dv0 + 1.0f, 0},
        {"2_2 t112 shed0 value", s0.value, 40000, 0},  // by the carrier's slot 0
        {"2_2 t112 shed0 x", s0.pos->x, step_x(cx, c0 + Pi, dv0 + 1.0f), 1e-3},
        {"2_2 t112 shed5 angle", off(s5.angle, c0 - Pi / 3), 0, 1e-9},
        {"2_2 t112 shed5 speed", s5.speed, dv5 + 1.0f, 0},
        {"2_2 t112 shed5 y", s5.pos->y, step_y(cy, c0 - Pi / 3, dv5 + 1.0f), 1e-3},
        {"2_2 t112 shed of carrier1 value", v[10]->value, 30000, 0},
        {"2_2 t112 flashes", flashes.size(), 8, 0},  // the first pair of each carrier
        {"2_2 t112 flash colour", flashes[0].colour, 5, 0},
    });
    // The arms of t = 150: two of one bullet, half a turn apart from pi/15 past the aim, braked to 62.
    Start(2, 2, 0);
    Run(150);
    Step();
    const std::vector<Bullet_rec*> arms = Fired_last_frame(*boss, 2);
    ASSERT_EQ(arms.size(), 2u);
    const Bullet_rec &m0 = *arms[0], &m1 = *arms[1];
    const double arm = (0 * Two_pi / 15 + Pi / 15) + a;
    Expect_pins({
        {"2_2 t150 arm0 state", m0.state, 2, 0},
        {"2_2 t150 arm0 graphic", m0.graphic, 12, 0},
        {"2_2 t150 arm0 angle", off(m0.angle, arm), 0, 1e-9},
        {"2_2 t150 arm0 x", m0.pos->x, step_x(200, arm, 62), 1e-3},
        {"2_2 t150 arm0 value", m0.value, 40000, 0},
        {"2_2 t150 arm1 angle", off(m1.angle, arm + Pi), 0, 1e-9},
        {"2_2 t150 arm1 value", m1.value, 30000, 0},
    });
    Step();  // t = 151: the arm has turned on by 2 pi / 15
    EXPECT_NEAR(off(Fired_last_frame(*boss, 2)[0]->angle, (1 * Two_pi / 15 + Pi / 15) + a), 0.0, 1e-9);
}

TEST_F(Patterns, Kind2CurlingCarriersPinned) {
    Start(2, 3, 0);
    Rnd_Seed(65);
    Game_draws d(65);
    const double a = aim_at(200, 100, player);
    float dv[18];
    for (float& x : dv) x = d.Sym_float(0.1f);
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 3u + 18u);  // three carriers, each shedding six at t = 0 (0 % 14 = 0)
    const double c0 = ((a + Pi / 9) - Pi / 4) + Pi / 50, c2 = ((a + Pi / 9) - Pi / 4) + 2 * Pi / 4 + Pi / 50;
    Expect_pins({
        {"2_3 t0 carrier0 graphic", v[0]->graphic, 12, 0},
        {"2_3 t0 carrier0 state", v[0]->state, 0, 0},
        {"2_3 t0 carrier0 angle", off(v[0]->angle, c0), 0, 1e-9},  // curled once in its own frame
        {"2_3 t0 carrier0 speed", v[0]->speed, 0.03, 1e-7},       // 0 + 0.03
        {"2_3 t0 carrier0 protected", v[0]->is_protected, 1, 0},
        {"2_3 t0 carrier0 value", v[0]->value, 40000, 0},
        {"2_3 t0 carrier2 angle", off(v[2]->angle, c2), 0, 1e-9},
        {"2_3 t0 carrier2 value", v[2]->value, 40000, 0},
        {"2_3 t0 shed0 graphic", v[3]->graphic, 15, 0},
        {"2_3 t0 shed0 state", v[3]->state, 1, 0},
        {"2_3 t0 shed0 angle", off(v[3]->angle, c0 + Half_pi), 0, 1e-9},
        {"2_3 t0 shed0 speed", v[3]->speed, dv[0] + 1.0f, 0},
        {"2_3 t0 shed0 x", v[3]->pos->x, step_x(200, c0 + Half_pi, dv[0] + 1.0f), 1e-4},
        {"2_3 t0 shed17 angle", off(v[20]->angle, c2 - Pi / 3), 0, 1e-9},
        {"2_3 t0 shed17 speed", v[20]->speed, dv[17] + 1.0f, 0},
        {"2_3 t0 shed17 value", v[20]->value, 40000, 0},  // by carrier slot 2
        {"2_3 t0 shed of carrier1 value", v[9]->value, 30000, 0},
        {"2_3 t0 flashes", flashes.size(), 3 + 6, 0},
        {"2_3 t0 carrier flash colour", flashes[2].colour, 6, 0},
        {"2_3 t0 shed flash colour", flashes[3].colour, 4, 0},  // after the three carriers
    });
    // The carriers gather 0.03 a frame and curl pi/50 a frame: at age 49, fifty of each.
    Run(49);
    float s = 0.0f;
    for (int k = 0; k < 50; ++k) s += 0.03f;
    EXPECT_NEAR(off(v[0]->angle, c0 - Pi / 50 + Pi), 0.0, 1e-9);
    EXPECT_EQ(v[0]->speed, s);
    // At 325 the second trio curls the other way, from pi/9 on the other side of the aim.
    Run(275);
    Step();
    const std::vector<Bullet_rec*> trio = Fired_last_frame(*boss, 2);
    ASSERT_EQ(trio.size(), 3u);
    EXPECT_NEAR(off(trio[0]->angle, ((a - Pi / 9) - Pi / 4) - Pi / 50), 0.0, 1e-9);
    EXPECT_NEAR(off(trio[2]->angle, ((a - Pi / 9) - Pi / 4) + 2 * Pi / 4 - Pi / 50), 0.0, 1e-9);
    EXPECT_EQ(trio[1]->value, 30000);
    // t = 162 (even, the first trio at age 162 > 160): three showers of three behind each carrier.
    Start(2, 3, 0);
    Run(162);
    Game_draws e = Reseed(66);
    int col[3];
    double jit[3];
    float dv3[3];
    for (int k = 0; k < 3; ++k) {
        col[k] = e.Get(6);
        jit[k] = e.Sym_double(Pi / 50);
        dv3[k] = e.Sym_float(0.5f);
    }
    Step();
    const std::vector<Bullet_rec*> shower = Fired_last_frame(*boss, 1);
    ASSERT_EQ(shower.size(), 9u);
    const Bullet_rec& carrier = *Live_bullets()[0];
    ASSERT_EQ(carrier.state, 0);
    const double back = carrier.angle + Pi;
    Expect_pins({
        {"2_3 t162 shower0 graphic", shower[0]->graphic, 8, 0},
        {"2_3 t162 shower0 angle", off(shower[0]->angle, jit[0] + ((back - Two_pi / 50) + 0 * Two_pi / 50)), 0, 1e-9},
        {"2_3 t162 shower0 speed", shower[0]->speed, dv3[0] + 2.0f, 0},
        {"2_3 t162 shower0 value", shower[0]->value, 40000, 0},  // by the carrier's slot 0
        {"2_3 t162 shower2 angle", off(shower[2]->angle, jit[2] + ((back - Two_pi / 50) + 2 * Two_pi / 50)), 0, 1e-9},
        {"2_3 t162 shower2 speed", shower[2]->speed, dv3[2] + 2.0f, 0},
        {"2_3 t162 flash0 colour", flashes[0].colour, col[0], 0},
        {"2_3 t162 flash2 colour", flashes[2].colour, col[2], 0},
        {"2_3 t162 draws", Draws(), 27, 0},
    });
}

// Rows at level 3 (raw 3) against the level-0 tests above. The aim is straight down through float:
// A = float(pi / 2).
using Patterns_rows = Pin_fight;

constexpr double A = 1.57079637050628662;

// Kind 0's slow ring at level 3 (raw 3): m = 5 L + 5 = 20 bullets, each angle Rand_sym_double(2 pi / 20) +
// 2 pi i / 20 and then its value Rand_sym_int(10000) + the bullet value, at 0.5 L + 1 = 2.5; the frame's
// first draw is the bar ring's base angle.
TEST_F(Patterns_rows, Kind0SlowRingJitterAtLevelThree) {
    Check_frames(0, {{"t0 slow ring", 1, 3, 0, 20, 1 + 2 * 20, {39}, [](Game_draws& g, int v) {
                          g.Skip(1);
                          Pin_fight::Rows out;
                          for (int i = 0; i < 20; ++i) {
                              const double a = g.Sym_double(Two_pi / 20) + Two_pi * i / 20;
                              const int value = g.Sym_int(10000) + v;
                              const Float_pair p = Moved(200.0f, 100.0f, a, 2.5f);
                              if (i == 0 || i == 19)
                                  out.push_back({i, {.graphic = 3, .state = 0, .x = p.x, .y = p.y, .speed = 2.5f,
                                                     .angle = a, .value = value}});
                          }
                          return out;
                      }}});
}

// Kind 2: every count, period and step keyed on L at its highest value, each where the level-0 formula
// or a neighbouring number gives another; loads pending, so every draw is 0.
TEST_F(Patterns_rows, Kind2LevelThreeCountsPeriodsAndSteps) {
    static const Row rows[] = {
        // Phase 0, t = 0: four streams of m = 2 L + 4 = 10, speeds 0.125 k + 3.
        {"2_0 t0 bullets", 0, 3, 1, 'b', 0, 0, F::Count, 40},
        {"2_0 t0 stream0 k9 speed", 0, 3, 1, 'b', 0, 9, F::Speed, 4.125, 1e-6},  // 0.125 x 9 + 3
        // stream 3: 3 pi/60 + ((A - pi/30) + pi/120) = A + 3 pi/120
        {"2_0 t0 stream3 k9 angle", 0, 3, 1, 'b', 0, 39, F::Angle, A + 3 * Pi / 120, 1e-9},
        // t = 5: and a swelling ring of n = 10 L + 10 = 40 directions in three layers.
        {"2_0 t5 bullets", 0, 3, 6, 'b', 0, 0, F::Count, 40 + 120},
        // direction i = 1, layer 0 (the 40 + 3 i + k th): angle 2 pi / 40 + A, speed cos(pi/5) + 2
        {"2_0 t5 ring i1 angle", 0, 3, 6, 'b', 0, 43, F::Angle, Two_pi / 40 + A, 1e-9},
        {"2_0 t5 ring i1 speed", 0, 3, 6, 'b', 0, 43, F::Speed, 2.809017, 1e-6},  // 0.809017 + 2
        // Phase 1, t = 0: a spray of L + 1 = 4 at ((0 - 4 pi/40 x 0.5) + i pi/20), braked once.
        {"2_1 t0 spray", 1, 3, 1, 'b', 0, 0, F::Count, 4},
        {"2_1 t0 spray0 angle", 1, 3, 1, 'b', 0, 0, F::Angle, -Pi / 20, 1e-9},
        {"2_1 t0 spray3 angle", 1, 3, 1, 'b', 0, 3, F::Angle, -Pi / 20 + 3 * Pi / 20, 1e-9},  // pi/10
        {"2_1 t0 spray3 speed", 1, 3, 1, 'b', 0, 3, F::Speed, 9.4, 1e-5},  // 10 - 0.6
        // t = 100, s = 100: the window's last spray (101 frames of 4), and the t = 0 bullets at age 100
        // set off at 0 + 1.6 + 3 = 4.6, a right angle turned by their slot: slot 0 plus, slot 1 minus.
        {"2_1 t100 sprays", 1, 3, 101, 'b', 0, 0, F::Count, 101 * 4},
        {"2_1 t100 slot0 speed", 1, 3, 101, 'b', 0, 0, F::Speed, 4.6, 1e-5},
        {"2_1 t100 slot0 angle", 1, 3, 101, 'b', 0, 0, F::Angle, -Pi / 20 + Pi / 2, 1e-9},
        {"2_1 t100 slot1 angle", 1, 3, 101, 'b', 0, 1, F::Angle, (-Pi / 20 + Pi / 20) - Pi / 2, 1e-9},
        {"2_1 t101 no spray", 1, 3, 102, 'b', 0, 0, F::Count, 101 * 4},
        // t = 200: the aimed fan of m = L + 4 = 7 at A - 7 (pi/13) 0.5 + i pi/13, speed 0 + 1.5 + 3.
        {"2_1 t200 fan", 1, 3, 201, 'b', 2, 0, F::Count, 7},
        {"2_1 t200 fan6 angle", 1, 3, 201, 'b', 2, 6, F::Angle, A - 7 * (Pi / 13) * 0.5 + 6 * Pi / 13, 1e-9},
        {"2_1 t200 fan6 speed", 1, 3, 201, 'b', 2, 6, F::Speed, 4.5, 1e-6},
        // Phase 2, t = 100: m = 7 carriers at (pi / (7 div 2)) i + (A - pi/7); the seventh on the first's line.
        {"2_2 t100 carriers", 2, 3, 101, 'b', 0, 0, F::Count, 7},
        {"2_2 t100 carrier1 angle", 2, 3, 101, 'b', 0, 1, F::Angle, Pi / 3 + A - Pi / 7, 1e-9},
        {"2_2 t100 carrier6 angle", 2, 3, 101, 'b', 0, 6, F::Angle, 6 * Pi / 3 + A - Pi / 7, 1e-9},
        {"2_2 t100 no shed (100 % 8 = 4)", 2, 3, 101, 'b', 1, 0, F::Count, 0},
        // Sheds every 14 - 2 L = 8 frames: none at t = 103, six per carrier at t = 104 (13 x 8).
        {"2_2 t103 no shed", 2, 3, 104, 'b', 1, 0, F::Count, 0},
        {"2_2 t104 sheds", 2, 3, 105, 'b', 1, 0, F::Count, 7 * 6},
        {"2_2 t104 flashes", 2, 3, 105, '-', 0, 0, F::Flashes, 7 * 2},  // the first pair of each
        // In slot order: carrier 0's six (+pi, -pi, +pi/4, ...), then carrier 1's.
        {"2_2 t104 shed2 angle", 2, 3, 105, 'b', 1, 2, F::Angle, (A - Pi / 7) + Pi / 4, 1e-9},
        {"2_2 t104 shed2 speed", 2, 3, 105, 'b', 1, 2, F::Speed, 1.0, 0},
        {"2_2 t104 shed2 value", 2, 3, 105, 'b', 1, 2, F::Value, 79998 + 10000, 0},  // carrier slot 0
        {"2_2 t104 shed6 angle", 2, 3, 105, 'b', 1, 6, F::Angle, (Pi / 3 + A - Pi / 7) + Pi, 1e-9},
        {"2_2 t104 shed6 value", 2, 3, 105, 'b', 1, 6, F::Value, 79998, 0},  // carrier slot 1
        {"2_2 t111 no shed", 2, 3, 112, 'b', 1, 0, F::Count, 7 * 6},
        {"2_2 t112 sheds", 2, 3, 113, 'b', 1, 0, F::Count, 7 * 6 * 2},
        // t = 150: two arms of L + 1 = 4 at speeds 92 + k, braked once: 62 + k.
        {"2_2 t150 arms", 2, 3, 151, 'b', 2, 0, F::Count, 8},
        {"2_2 t150 arm0 k3 speed", 2, 3, 151, 'b', 2, 3, F::Speed, 65.0, 0},  // 92 + 3 - 30
        {"2_2 t150 arm1 k3 angle", 2, 3, 151, 'b', 2, 7, F::Angle, (0 * Two_pi / 15 + Pi / 15) + Pi + A, 1e-9},
        // Phase 3: three carriers at t = 0 that shed every 14 - 3 L = 5 frames, at once (0 % 5 = 0).
        {"2_3 t0 sheds", 3, 3, 1, 'b', 1, 0, F::Count, 3 * 6},
        // carrier 0 turned once by the first walk, then +pi/2: ((A + pi/9) - pi/4) + pi/50 + pi/2
        {"2_3 t0 shed0 angle", 3, 3, 1, 'b', 1, 0, F::Angle, ((A + Pi / 9) - Pi / 4) + Pi / 50 + Pi / 2, 1e-9},
        {"2_3 t0 shed0 graphic", 3, 3, 1, 'b', 1, 0, F::Graphic, 15, 0},
        {"2_3 t4 no shed", 3, 3, 5, 'b', 1, 0, F::Count, 3 * 6},
        {"2_3 t5 sheds", 3, 3, 6, 'b', 1, 0, F::Count, 3 * 6 * 2},
    };
    Expect_rows(2, rows);
}

// The level-3 sheds of phase 2 with their random speeds: one Rand_sym_float(0.5) per shed bullet in the
// walk's slot order, so the first and the last of the 42 pin both ends of the range's use.
TEST_F(Patterns_rows, Kind2LevelThreeShedSpeedsDrawnInSlotOrder) {
    const double c0 = 0 * Pi / 3 + (A - Pi / 7), c6 = 6 * Pi / 3 + (A - Pi / 7);
    Check_frames(2, {{"t104 sheds", 2, 3, 104, 42, 42, {40}, [&](Game_draws& g, int v) {
                          const float s0 = 1.0f + g.Sym_float(0.5f);
                          g.Skip(40);
                          const float s41 = 1.0f + g.Sym_float(0.5f);
                          // the carriers have made four steps of 5 since t = 100; a shed then one of its own
                          const Float_pair p0 = Moved(200.0f, 100.0f, c0, 5.0f, 4);
                          const Float_pair p6 = Moved(200.0f, 100.0f, c6, 5.0f, 4);
                          const Float_pair q0 = Moved(p0.x, p0.y, c0 + Pi, s0);
                          const Float_pair q41 = Moved(p6.x, p6.y, c6 - Pi / 3, s41);
                          return Pin_fight::Rows{
                              {0, {.graphic = 8, .state = 1, .x = q0.x, .y = q0.y, .speed = s0, .angle = c0 + Pi,
                                   .value = v + 10000}},
                              {-1, {.graphic = 8, .state = 1, .x = q41.x, .y = q41.y, .speed = s41,
                                    .angle = c6 - Pi / 3, .value = v + 10000}},  // carrier slot 6
                          };
                      }, false, 21, 14}});
}

// ---------------------------------------------------------------- kind 3

TEST_F(Patterns, Kind3FallingOrbsByPeriod) {
    Start(3, 0, 5);  // level 3: every 110 frames
    Step();
    EXPECT_EQ(Bullets(1), 1);
    EXPECT_EQ(Draws(), 1u);  // its drift
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].x, 200.0f);
    EXPECT_EQ(flashes[0].y, 100.0f);
    const Bullet_rec& orb = *Live_bullets()[0];
    EXPECT_EQ(orb.is_protected, 1);
    EXPECT_NEAR(orb.pos->y, 100.15f, 1e-4);  // falling by its velocity alone
    EXPECT_EQ(orb.colour_override, 0);
    Run(109);
    EXPECT_EQ(Bullets(1), 1);
    Step();  // t = 110
    EXPECT_EQ(Bullets(1), 2);
}

TEST_F(Patterns, Kind3PhaseOneOrbsOnlyAtStartAndSwing) {
    Start(3, 1, 0);
    Step();
    ASSERT_EQ(Bullets(), 2);
    Run(91);
    const std::vector<Bullet_rec*> orbs = Live_bullets();
    EXPECT_EQ(orbs[0]->speed, 0.0f);
    // Stopped about 160 px to either side of the centre.
    EXPECT_NEAR(orbs[0]->pos->x - 200.0f, 160.0f, 10.0f);
    EXPECT_NEAR(orbs[1]->pos->x - 200.0f, -160.0f, 10.0f);
    Step();  // age 92: placed on the swing; 92 % 8 != 0, no spray yet
    // y = 220 + sin((250 tag + 92 - 342) pi/250) x 180: tag 1 at the centre line, tag 2 too.
    EXPECT_NEAR(orbs[0]->pos->y, 220.0f, 1e-3);
    Run(200);
    int orbs_left = 0;
    for (const Bullet_rec* r : Live_bullets()) orbs_left += r->graphic == 28 ? 1 : 0;
    EXPECT_EQ(orbs_left, 2);  // nothing replaces them, nothing adds to them
}

TEST_F(Patterns, Kind3RingTimingAtTheBlockEdge) {
    Start(3, 2, 0);
    Run(950);
    std::vector<int> ring_frames;
    for (int t = 950; t <= 1031; ++t) {
        const std::uint64_t before = Draws();
        Step();
        if (Draws() - before >= 30u) ring_frames.push_back(t);  // two draws per ring bullet
    }
    EXPECT_EQ(ring_frames, (std::vector<int>{960, 990, 1000, 1030}));
}

TEST_F(Patterns, Kind3LasersLeaveAtAge100EveryFiftyAtLevel3) {
    Start(3, 2, 5);
    std::vector<int> laser_frames;
    for (int t = 0; t <= 160; ++t) {
        Step();
        if (Sounded(7)) {
            laser_frames.push_back(t);
            EXPECT_EQ(flashes_in(flashes, 3), 3);  // one on each laser of the fan
        }
    }
    // The first orb (t = 0) at ages 100 and 150, the second (t = 25) at age 100.
    EXPECT_EQ(laser_frames, (std::vector<int>{100, 125, 150}));
    EXPECT_GE(Lasers(1), 9);
}

TEST_F(Patterns, Kind3OrbitNoRingAtExactly100AndQuarterTurns) {
    struct Case {
        float py;
        bool ring;
    };
    for (const Case c : {Case{200.0f, false}, Case{199.5f, true}}) {
        player = Float_pair{200.0f, c.py};
        Start(3, 3, 0);
        Step();
        EXPECT_EQ(Bullets(), c.ring ? 14 : 4) << c.py;
        EXPECT_EQ(Draws(), c.ring ? 10u : 0u);
    }
    player = Float_pair{200.0f, 400.0f};
    Start(3, 3, 0);
    Run(100);  // ages 0..99: radius 100 x 0.6
    std::vector<Bullet_rec*> orbs;
    for (Bullet_rec* r : Live_bullets())
        if (r->graphic == 28) orbs.push_back(r);
    ASSERT_EQ(orbs.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(dist(*orbs[k]->pos, 200.0f, 100.0f), 60.0f, 2e-3);
        const Float_pair& p = *orbs[k]->pos;
        const Float_pair& q = *orbs[(k + 1) % 4]->pos;
        const double a = std::atan2(p.x - 200.0, p.y - 100.0), b = std::atan2(q.x - 200.0, q.y - 100.0);
        EXPECT_NEAR(turn_between(a, b), pattern_kit::Half_pi, 1e-4);
    }
    // Far outside the play area they stay.
    *boss->body1->pos = Float_pair{-900.0f, -900.0f};
    Run(5);
    int kept = 0;
    for (const Bullet_rec* r : Live_bullets()) kept += r->graphic == 28 && r->state > 0 ? 1 : 0;
    EXPECT_EQ(kept, 4);
}

TEST_F(Patterns, Kind3FallingOrbAndEmbersPinned) {
    Start(3, 0, 0);
    Rnd_Seed(71);
    Game_draws d(71);
    const float drift = d.Sym_float(0.02f);
    Step();
    ASSERT_EQ(Bullets(), 1);
    Bullet_rec& orb = *Live_bullets()[0];
    Expect_pins({
        {"3_0 t0 orb graphic", orb.graphic, 28, 0},
        {"3_0 t0 orb state", orb.state, 1, 0},
        {"3_0 t0 orb angle", off(orb.angle, -Half_pi), 0, 1e-9},
        {"3_0 t0 orb speed", orb.speed, 0, 0},
        {"3_0 t0 orb protected", orb.is_protected, 1, 0},
        {"3_0 t0 orb drift", orb.work3, drift, 0},
        {"3_0 t0 orb value", orb.value, 30000, 0},
        {"3_0 t0 orb colour", orb.colour, 3, 0},
        {"3_0 t0 orb flicker", orb.colour_override, 0, 0},
        {"3_0 t0 orb x", orb.pos->x, 200, 0},
        {"3_0 t0 orb y", orb.pos->y, 100.15, 1e-4},  // its velocity gathers 0.15 before the move
        {"3_0 t0 flash colour", flashes[0].colour, 0, 0},
    });
    EXPECT_TRUE(Sounded(39));
    // Falls for 30 steps, then the velocity loses 0.1 and gains the drift each frame.
    float vx = 0.0f, vy = 0.0f, x = 200.0f, y = 100.0f;
    auto track = [&](int to_age) {
        for (int age = 0; age <= to_age; ++age) {
            if (age < 30) {
                vy += 0.15f;
            } else {
                vy -= 0.1f;
                vx += drift;
            }
            x += vx;
            y += vy;
        }
    };
    track(60);
    Run(60);  // t = 60
    Expect_pins({
        {"3_0 age60 orb x", orb.pos->x, x, 1e-3},
        {"3_0 age60 orb y", orb.pos->y, y, 1e-3},
        {"3_0 age60 orb vel y", orb.vel->y, vy, 1e-5},
        {"3_0 age60 orb flicker", orb.colour_override, 8, 0},  // (60 div 7) mod 4 + 8
    });
    // Age 92: two embers (L + 2), shed 5 px above the orb, each walked at age 0 in the same frame.
    Run(31);
    vx = vy = 0.0f;
    x = 200.0f;
    y = 100.0f;
    track(91);
    float evx[2], g[2];
    double ea[2];
    for (int k = 0; k < 2; ++k) {
        evx[k] = d.Sym_float(2.0f);
        ea[k] = d.Sym_double(Half_pi) + (-Half_pi + Two_pi + Pi);
    }
    for (float& v : g) v = d.Sym_float(0.025f) + 0.05f;
    Step();
    const std::vector<Bullet_rec*> embers = Fired_last_frame(*boss, 2);
    ASSERT_EQ(embers.size(), 2u);
    Expect_pins({
        {"3_0 age92 ember0 graphic", embers[0]->graphic, 3, 0},
        {"3_0 age92 ember0 angle", off(embers[0]->angle, ea[0]), 0, 1e-9},
        {"3_0 age92 ember0 speed", embers[0]->speed, 0, 0},
        {"3_0 age92 ember0 vel x", embers[0]->vel->x, evx[0], 0},
        {"3_0 age92 ember0 vel y", embers[0]->vel->y, g[0], 0},
        {"3_0 age92 ember0 value", embers[0]->value, 40000, 0},
        {"3_0 age92 ember0 x", embers[0]->pos->x, x + evx[0], 1e-3},
        {"3_0 age92 ember0 y", embers[0]->pos->y, y - 5.0f + g[0], 1e-3},
        {"3_0 age92 ember1 angle", off(embers[1]->angle, ea[1]), 0, 1e-9},
        {"3_0 age92 ember1 value", embers[1]->value, 30000, 0},
        {"3_0 age92 ember1 x", embers[1]->pos->x, x + evx[1], 1e-3},
        {"3_0 age92 draws", Draws(), 1 + 6, 0},
    });
    EXPECT_TRUE(Sounded(40));
    EXPECT_TRUE(flashes.empty());
}

TEST_F(Patterns, Kind3SwingingOrbsAndTheirSpraysPinned) {
    Start(3, 1, 0);
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 2u);
    Bullet_rec &o1 = *v[0], &o2 = *v[1];
    Expect_pins({
        {"3_1 t0 orb1 state", o1.state, 1, 0},
        {"3_1 t0 orb1 angle", o1.angle, 0, 0},
        {"3_1 t0 orb1 speed", o1.speed, 3, 0},
        {"3_1 t0 orb1 value", o1.value, 30000, 0},
        {"3_1 t0 orb1 x", o1.pos->x, 200.0f + 3.0f + 0.15f, 1e-4},  // from the centre, speed and velocity
        {"3_1 t0 orb1 y", o1.pos->y, 220, 1e-4},
        {"3_1 t0 orb2 state", o2.state, 2, 0},
        {"3_1 t0 orb2 angle", off(o2.angle, Pi), 0, 1e-9},
        {"3_1 t0 orb2 x", o2.pos->x, 200.0f - 3.0f - 0.15f, 1e-4},
        {"3_1 t0 orb2 protected", o2.is_protected, 1, 0},
        {"3_1 t0 flash x", flashes[0].x, 200, 0},
        {"3_1 t0 flash y", flashes[0].y, 220, 0},
    });
    // Thirty steps of 3 plus a velocity growing by 0.15, then at rest.
    float x = 200.0f, vx = 0.0f;
    for (int age = 0; age < 30; ++age) {
        vx += 0.15f;
        x += 3.0f + vx;
    }
    Run(30);  // through age 30
    EXPECT_NEAR(o1.pos->x, x, 1e-3);
    EXPECT_EQ(o1.speed, 0.0f);
    Run(65);  // t = 95
    Rnd_Seed(72);
    Game_draws d(72);
    double ja[2];
    for (double& j : ja) {
        j = d.Sym_double(4 * Pi / 5);
        d.Skip(1);  // its colour
    }
    Step();  // age 96 (96 % 8 = 0): each orb swings onto its sine and sprays 2 + 1
    const float sw = static_cast<float>(std::sin((250 * 1 + 96 - 342) * Pi / 250));
    const float y1 = 220.0f + sw * (200.0f - 20.0f);
    const float y2 = 220.0f + static_cast<float>(std::sin((250 * 2 + 96 - 342) * Pi / 250)) * 180.0f;
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 6u);
    Expect_pins({
        {"3_1 age96 orb1 y", o1.pos->y, y1, 1e-3},
        {"3_1 age96 orb2 y", o2.pos->y, y2, 1e-3},
        {"3_1 age96 spray0 graphic", v[0]->graphic, 15, 0},
        {"3_1 age96 spray0 angle", off(v[0]->angle, ja[0] + Pi), 0, 1e-9},
        {"3_1 age96 spray0 speed", v[0]->speed, 1.5, 0},
        {"3_1 age96 spray0 value", v[0]->value, 40000, 0},
        {"3_1 age96 spray0 x", v[0]->pos->x, step_x(x, ja[0] + Pi, 1.5f), 1e-3},
        {"3_1 age96 spray0 y", v[0]->pos->y, step_y(y1 - 5.0f, ja[0] + Pi, 1.5f), 1e-3},
        {"3_1 age96 spray1 angle", off(v[1]->angle, ja[1] + Pi), 0, 1e-9},
        {"3_1 age96 spray1 value", v[1]->value, 30000, 0},
        {"3_1 age96 extra angle", off(v[2]->angle, Pi), 0, 1e-9},
        {"3_1 age96 extra speed", v[2]->speed, 2.5, 0},
        {"3_1 age96 extra draw_mode", v[2]->draw_mode, 1, 0},
        {"3_1 age96 extra value", v[2]->value, 30000, 0},
        {"3_1 age96 orb2 extra angle", off(v[5]->angle, 0.0), 0, 1e-9},  // pi + pi, towards the middle
        {"3_1 age96 draws", Draws(), 10, 0},                            // (angle, colour) x 2 + colour, per orb
    });
    EXPECT_TRUE(Sounded(40));
    // Level 2 sprays three and one every 6 frames.
    Start(3, 1, 2);
    Run(96);
    Step();  // age 96 = 16 x 6
    EXPECT_EQ(Fired_last_frame(*boss).size(), 8u);
}

TEST_F(Patterns, Kind3RisingOrbsLasersAndRingPinned) {
    Start(3, 2, 0);
    Rnd_Seed(73);
    Game_draws d(73);
    const int value = d.Sym_int(10000) + 30000;
    Step();
    ASSERT_EQ(Bullets(), 1);
    Bullet_rec& orb = *Live_bullets()[0];
    const double away = aim_at(200, 100, player) + Pi;
    Expect_pins({
        {"3_2 t0 orb graphic", orb.graphic, 28, 0},
        {"3_2 t0 orb state", orb.state, 1, 0},
        {"3_2 t0 orb use_angle2", orb.use_move_angle, 1, 0},
        {"3_2 t0 orb angle2", off(orb.move_angle, -Half_pi), 0, 1e-9},
        {"3_2 t0 orb angle", off(orb.angle, away), 0, 1e-9},
        {"3_2 t0 orb speed", orb.speed, 3, 0},
        {"3_2 t0 orb vel x", orb.vel->x, 2.3, 1e-6},  // 2 + 0.3 in its own frame
        {"3_2 t0 orb value", orb.value, value, 0},
        {"3_2 t0 orb x", orb.pos->x, 202.3, 1e-4},
        {"3_2 t0 orb y", orb.pos->y, 97, 1e-4},  // straight up at 3
        {"3_2 t0 orb flicker", orb.colour_override, 0, 0},
    });
    // Twenty steps up at 3 while drifting by a velocity that grows by 0.3, then at rest.
    float x = 200.0f, vx = 2.0f;
    for (int age = 0; age < 20; ++age) {
        vx += 0.3f;
        x += vx;
    }
    Run(20);  // through age 20
    Expect_pins({
        {"3_2 age20 orb x", orb.pos->x, x, 1e-3},
        {"3_2 age20 orb y", orb.pos->y, 100.0f - 60.0f, 1e-3},
        {"3_2 age20 orb speed", orb.speed, 0, 0},
        {"3_2 age20 orb flicker", orb.colour_override, 4, 0},
    });
    Run(4);
    Step();  // t = 25: the second orb drifts left
    const Bullet_rec& orb2 = *Fired_last_frame(*boss, 2)[0];
    EXPECT_NEAR(orb2.vel->x, -2.3f, 1e-6);
    d.Skip(1);  // its value
    Run(64);
    std::vector<double> ring(15);
    for (int i = 0; i < 15; ++i) {
        ring[static_cast<std::size_t>(i)] = d.Sym_double(Two_pi / 15) + Two_pi * i / 15;
        d.Skip(1);  // its value
    }
    Step();  // t = 90: the first ring of 15 at 2.5
    std::vector<Bullet_rec*> r = Fired_last_frame(*boss, 0);
    ASSERT_EQ(r.size(), 15u);
    Expect_pins({
        {"3_2 t90 ring0 graphic", r[0]->graphic, 3, 0},
        {"3_2 t90 ring0 angle", off(r[0]->angle, ring[0]), 0, 1e-9},
        {"3_2 t90 ring0 speed", r[0]->speed, 2.5, 0},
        {"3_2 t90 ring0 x", r[0]->pos->x, step_x(200, ring[0], 2.5f), 1e-4},
        {"3_2 t90 ring14 angle", off(r[14]->angle, ring[14]), 0, 1e-9},
        {"3_2 t90 flash colour 0", flashes[0].colour, 4, 0},
        {"3_2 t90 flash colour 1", flashes[1].colour, 5, 0},
        {"3_2 t90 flash colour 14", flashes[14].colour, 4, 0},
    });
    // The first orb's lasers at age 148 (74 x 2): aimed from the orb, 1 long, lengthened by speed / 2.
    Run(57);
    const Float_pair at = *orb.pos;
    Step();
    const std::vector<Laser_rec*> l = Spawned_last_frame(*boss);
    ASSERT_EQ(l.size(), 1u);
    const double la = static_cast<double>(static_cast<float>(aim_at(at.x, at.y, player) + Pi)) + Pi;
    Expect_pins({
        {"3_2 age148 laser graphic", l[0]->graphic, 18, 0},
        {"3_2 age148 laser angle", off(l[0]->angle, la), 0, 1e-6},
        {"3_2 age148 laser speed", l[0]->speed, 2, 0},  // L + 2
        {"3_2 age148 laser length", l[0]->length, 2, 0},  // 1 + 2 x 0.5
        {"3_2 age148 laser width", l[0]->width, 12, 0},
        {"3_2 age148 laser state", l[0]->state, 1, 0},
        {"3_2 age148 laser grace", l[0]->grace, 500, 0},
        {"3_2 age148 laser value", l[0]->value, 30000, 0},
        {"3_2 age148 laser x", l[0]->pos->x, step_x(at.x, la, 2), 1e-3},
        {"3_2 age148 flash colour", flashes.back().colour, 3, 0},
    });
    EXPECT_TRUE(Sounded(7));
}

TEST_F(Patterns, Kind3OrbitingOrbsPinned) {
    Start(3, 3, 0);
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 4u);
    // Each orb's orbit from its memo values: radius, angular speed and angle parameter.
    auto orbit_at = [](int tag, int to_age) {
        float radius = 0.0f, spin = 0.0f, phase = 0.0f;
        for (int age = 0; age <= to_age; ++age) {
            if (age < 100) {
                radius += 0.6f;
                spin += 0.02f;
            } else {
                radius += 0.4f * static_cast<float>(std::sin(age * Pi / 1000));
                spin -= 0.04f * static_cast<float>(std::sin(age * Pi / 400));
            }
            phase += spin;
        }
        const double th = (phase - 100.0f * static_cast<float>(tag)) * Pi / 200;
        return Float_pair{200.0f + static_cast<float>(std::sin(th)) * radius,
                          100.0f + static_cast<float>(std::cos(th)) * radius};
    };
    for (int k = 0; k < 4; ++k) {
        const Float_pair p = orbit_at(k + 1, 0);
        SCOPED_TRACE(k);
        Expect_pins({
            {"3_3 t0 orb state", v[k]->state, k + 1, 0},
            {"3_3 t0 orb grace", v[k]->grace, 999999999, 0},
            {"3_3 t0 orb radius", v[k]->work3, 0.6, 1e-6},
            {"3_3 t0 orb x", v[k]->pos->x, p.x, 1e-4},
            {"3_3 t0 orb y", v[k]->pos->y, p.y, 1e-4},
            {"3_3 t0 orb angle", off(v[k]->angle, aim_at(p.x, p.y, Float_pair{200, 100}) + Pi), 0, 1e-6},
        });
    }
    Run(95);  // t = 95
    Step();   // age 96: one shed per orb, straight back at the boss
    const Float_pair p = orbit_at(1, 96);
    const std::vector<Bullet_rec*> s = Fired_last_frame(*boss);
    ASSERT_EQ(s.size(), 4u);
    const double back = aim_at(p.x, p.y, Float_pair{200, 100}) + Pi + Pi;
    Expect_pins({
        {"3_3 age96 orb1 x", v[0]->pos->x, p.x, 1e-3},
        {"3_3 age96 orb1 y", v[0]->pos->y, p.y, 1e-3},
        {"3_3 age96 shed0 graphic", s[0]->graphic, 15, 0},
        {"3_3 age96 shed0 angle", off(s[0]->angle, back), 0, 1e-5},
        {"3_3 age96 shed0 speed", s[0]->speed, 2, 0},
        {"3_3 age96 shed0 grace", s[0]->grace, 300, 0},
        {"3_3 age96 shed0 value", s[0]->value, 40000, 0},
        {"3_3 age96 shed0 x", s[0]->pos->x, step_x(p.x, back, 2), 1e-3},
        {"3_3 age96 shed0 y", s[0]->pos->y, step_y(p.y - 5.0f, back, 2), 1e-3},
    });
    EXPECT_TRUE(Sounded(40));
    Run(24);  // age 120: the radius breathes and the spin slows
    const Float_pair q = orbit_at(2, 120);
    EXPECT_NEAR(v[1]->pos->x, q.x, 2e-3);
    EXPECT_NEAR(v[1]->pos->y, q.y, 2e-3);
    // Level 1: two sheds each, pi/6 and pi/2 to one side of the line back to the boss, every 5 frames.
    Start(3, 3, 1);
    Run(95);
    Step();  // age 95 = 19 x 5
    const std::vector<Bullet_rec*> two = Fired_last_frame(*boss);
    ASSERT_EQ(two.size(), 8u);
    const Bullet_rec& o = *Live_bullets()[0];
    EXPECT_NEAR(off(two[0]->angle, o.angle + Pi - Pi / 6), 0.0, 1e-9);
    EXPECT_NEAR(off(two[1]->angle, o.angle + Pi - (Pi / 3 + Pi / 6)), 0.0, 1e-9);
    EXPECT_EQ(two[1]->value, 46666);  // raw 1, k odd
    // The player within reach: ten fast orbs drawn a pi/5 apart.
    player = Float_pair{200.0f, 150.0f};
    Start(3, 3, 0);
    Rnd_Seed(74);
    Game_draws d(74);
    Step();
    v = Live_bullets();
    ASSERT_EQ(v.size(), 14u);
    const double j0 = d.Sym_double(Pi / 5);
    d.Skip(8);
    const double j9 = d.Sym_double(Pi / 5) + 9 * Pi / 5;
    Expect_pins({
        {"3_3 close ring0 graphic", v[4]->graphic, 28, 0},
        {"3_3 close ring0 angle", off(v[4]->angle, j0), 0, 1e-9},
        {"3_3 close ring0 speed", v[4]->speed, 10, 0},
        {"3_3 close ring0 state", v[4]->state, 0, 0},
        {"3_3 close ring0 value", v[4]->value, 40000, 0},
        {"3_3 close ring0 x", v[4]->pos->x, step_x(200, j0, 10), 1e-4},
        {"3_3 close ring9 angle", off(v[13]->angle, j9), 0, 1e-9},
        {"3_3 close ring9 value", v[13]->value, 30000, 0},
        {"3_3 close flash colour", flashes.back().colour, 0, 0},
    });
}

// ---------------------------------------------------------------- the kit

TEST_F(Patterns, WalkReachesHigherSlotsFiredDuringItNotLowerOnes) {
    Start(39, 0, 0);
    Boss_control& b = *boss;
    for (int k = 0; k < 5; ++k) pattern_kit::Fire(b, 3);
    b.bullets->Remove(1);  // a hole
    b.bullets->Rec(2).frozen = 1;
    std::vector<int> visited;
    pattern_kit::Walk_bullets(b, [&](int i, Bullet_rec&) {
        visited.push_back(i);
        if (i == 3) pattern_kit::Fire(b, 3);  // into the hole at 1: next frame
        if (i == 4) pattern_kit::Fire(b, 3);  // past the end at 5: this walk
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 3, 4, 5}));
}

TEST_F(Patterns, FlickerByAge) {
    Bullet_rec r;
    std::vector<int> seen;
    for (int age : {0, 7, 29, 30, 31, 33, 36, 39, 41, 42, 49}) {
        r.frame = age;
        pattern_kit::Flicker(r, 30);
        seen.push_back(r.colour_override);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 4, 4, 5, 6, 7, 7, 10, 11}));
}

// ---------------------------------------------------------------- every phase

// One cycle of each phase (kind 3's long blocks cut to their first orbs' lives).
const Fight_phase every_phase[] = {
    {0, 0, 400}, {0, 1, 200}, {0, 2, 100}, {0, 3, 600}, {1, 0, 50},   {1, 1, 100},
    {1, 2, 150}, {1, 3, 200}, {2, 0, 360}, {2, 1, 300}, {2, 2, 250},  {2, 3, 650},
    {3, 0, 170}, {3, 1, 300}, {3, 2, 300}, {3, 3, 300}, {39, 0, 120}, {39, 1, 120}, {39, 2, 120}, {39, 3, 120},
};

TEST_F(Patterns, SameSeedSameFramesAndTheTestBossIgnoresTheSeed) {
    path = [](int f) { return Float_pair{200.0f + 100.0f * static_cast<float>(std::sin(f * 0.02)), 380.0f}; };
    for (const Fight_phase& p : every_phase) {
        const auto first = Digests(p.kind, p.phase, 2, 11, p.frames);
        EXPECT_EQ(first, Digests(p.kind, p.phase, 2, 11, p.frames)) << p.kind << "_" << p.phase;
        if (p.kind == 39) {
            EXPECT_EQ(first, Digests(p.kind, p.phase, 2, 12, p.frames));
        }
    }
}

TEST_F(Patterns, RobustnessSweepKeepsEveryObjectFinite) { Expect_sound_sweep(every_phase); }

TEST_F(Patterns, SameSeedSameFramesAfterAnotherPhaseToo) { Expect_same_frames_after_another(every_phase); }

TEST_F(Patterns, RestartedPhaseRunsAsAFreshOne) { Expect_restarted_phases_run_fresh(every_phase); }

}  // namespace
