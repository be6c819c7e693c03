// Boss kind 35 fought headless through the real boss update at raw difficulty 4 and 5, with the
// stage's drawing of the boss pools after every frame. The boss stands at (200, 100) and the player at
// (200, 400) unless a test moves them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"
#include "core/Random.h"

namespace {

using Kind35 = Boss_fight;

constexpr double Pi = pattern_kit::Pi;
constexpr double Two_pi = pattern_kit::Two_pi;

// An angle brought into [0, 2 pi), as the pool's move leaves it.
double wrapped(double a) {
    while (a < 0.0) a += Two_pi;
    while (a >= Two_pi) a -= Two_pi;
    return a;
}
// The distance between two directions, whichever way round.
double turn_between(double a, double b) {
    const double d = wrapped(a - b);
    return std::min(d, Two_pi - d);
}

std::vector<Bullet_rec*> of_state(const std::vector<Bullet_rec*>& all, int state) {
    std::vector<Bullet_rec*> out;
    for (Bullet_rec* r : all)
        if (r->state == state) out.push_back(r);
    return out;
}

// ---------------------------------------------------------------- the phase table

// Base HP, bonus 200000 + 50000 a phase, the start points and the survival phase. The set-up scales
// HP by one factor for the whole kind, so the rows are compared against phase 0's.
TEST_F(Kind35, PhaseTableRows) {
    const int hp[18] = {10000, 10000, 10000, 10000, 8000,  10000, 10000, 8000,  10000,
                        10000, 10000, 13000, 14000, 10000, 10000, 11000, 16000, 10000};
    const bool centred[18] = {false, false, false, false, false, false, false, false, true,
                              true,  false, true,  true,  false, false, false, false, false};
    for (int raw : {4, 5}) {
        auto b = Make(7, raw, 1);
        b->Start_boss(35, 1, -1, 0);
        const double scale = static_cast<double>(b->phase_hp[0]) / 10000.0;
        const double bonus_scale = static_cast<double>(b->phase_bonus[0]) / 200000.0;
        for (std::size_t p = 0; p < 18; ++p) {
            SCOPED_TRACE(p);
            EXPECT_NEAR(b->phase_hp[p], hp[p] * scale, 2.0);
            EXPECT_NEAR(b->phase_bonus[p], (200000.0 + 50000.0 * static_cast<double>(p)) * bonus_scale, 1.0);
            EXPECT_EQ(b->phase_time[p], p == 17 ? 3600 : 4200);
            EXPECT_EQ(b->phase_survival[p], p == 17 ? 1 : 0);
            EXPECT_FLOAT_EQ(b->phase_x[p], 200.0f);
            EXPECT_FLOAT_EQ(b->phase_y[p], centred[p] ? 220.0f : 100.0f);
        }
        EXPECT_EQ(b->phase_pattern[0], &Boss_control::Pattern_35_0);
        EXPECT_EQ(b->phase_pattern[17], &Boss_control::Pattern_35_17);
    }
}

// ---------------------------------------------------------------- phases 0 and 2: splitting rings

// A ring of braking bullets splits at its split age into two children per parent at the parent's angle
// -+ pi/6, fired 0.5 faster than the parent was (2.5), with the parent's value, a shot sound each and
// no flash; the children are state 1 again.
TEST_F(Kind35, SplittingRingsByPhaseAndDifficulty) {
    struct Case {
        int phase, raw, ring, fan, split_age;
    };
    for (const Case c :
         {Case{0, 4, 10, 0, 50}, Case{0, 5, 20, 0, 30}, Case{2, 4, 5, 3, 50}, Case{2, 5, 10, 3, 50}}) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " raw " << c.raw);
        Start(35, c.phase, c.raw);
        Step();
        // t = 0: the base angle and a value per bullet, a flash and a shot sound.
        EXPECT_EQ(Bullets(1), c.ring);
        EXPECT_EQ(Bullets(2), c.fan);
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + c.ring + c.fan));
        EXPECT_EQ(flashes.size(), static_cast<std::size_t>(c.ring + c.fan));
        EXPECT_TRUE(Sounded(39));
        std::vector<Bullet_rec*> ring = of_state(Live_bullets(), 1);
        // Walked at age 0: 2.0 - 0.05.
        EXPECT_FLOAT_EQ(ring[0]->speed, 1.95f);
        EXPECT_EQ(ring[0]->work3, 2.0f);
        EXPECT_NEAR(turn_between(ring[1]->angle, ring[0]->angle), Two_pi / c.ring, 1e-9);
        for (int t = 1; t < c.split_age; ++t) Step();
        // Age split_age - 1 done: 2.0 - 0.05 split_age, still all parents.
        ASSERT_EQ(static_cast<int>(ring.size()), c.ring);
        for (Bullet_rec* r : ring) ASSERT_EQ(r->active, 1);
        EXPECT_NEAR(ring[0]->speed, std::max(0.0f, 2.0f - 0.05f * static_cast<float>(c.split_age)), 1e-5);
        struct Parent {
            double angle;
            int value;
        };
        std::vector<Parent> parents;
        for (Bullet_rec* r : ring) parents.push_back({r->angle, r->value});
        // Phase 2's fan may fire in the same frame (raw 4: every 5); the split itself draws nothing.
        const int fan_now = c.fan > 0 && c.split_age % (c.raw == 4 ? 5 : 3) == 0 ? 3 : 0;
        const std::uint64_t before = Draws();
        Step();
        EXPECT_EQ(Draws() - before, static_cast<std::uint64_t>(fan_now));
        EXPECT_EQ(flashes.size(), static_cast<std::size_t>(fan_now));
        EXPECT_TRUE(Sounded(39));
        std::vector<Bullet_rec*> kids = of_state(Live_bullets(), 1);
        ASSERT_EQ(static_cast<int>(kids.size()), 2 * c.ring);
        for (const Parent& p : parents) {
            int found = 0;
            for (Bullet_rec* k : kids) {
                if (k->value != p.value) continue;
                if (turn_between(k->angle, p.angle - Pi / 6) < 1e-9 ||
                    turn_between(k->angle, p.angle + Pi / 6) < 1e-9)
                    ++found;
            }
            EXPECT_EQ(found, 2);
        }
        for (Bullet_rec* k : kids) {
            EXPECT_EQ(k->work3, 2.5f);
            EXPECT_EQ(k->frame, 1);
            // A child in a slot above the walk's place is walked in the same pass at age 0.
            EXPECT_TRUE(k->speed == 2.5f || k->speed == 2.45f) << k->speed;
        }
    }
}

// Phase 2's fan: three bullets pi/10 apart about pi/2 + (pi/2) sin(t pi/120), accelerating from rest.
TEST_F(Kind35, Phase2FanSwaysAndAccelerates) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 2, raw);
        const int period = raw == 4 ? 5 : 3;
        const float acc = raw == 4 ? 0.05f : 0.1f;
        for (int t = 0; t <= 60; ++t) {
            Step();
            int fresh = 0;
            std::vector<double> angles;
            for (Bullet_rec* r : of_state(Live_bullets(), 2)) {
                if (r->frame != 1) continue;
                ++fresh;
                EXPECT_FLOAT_EQ(r->speed, acc);
                EXPECT_EQ(r->graphic, 15);
                angles.push_back(r->angle);
            }
            ASSERT_EQ(fresh, t % period == 0 ? 3 : 0) << t;
            if (t == 0 || t == 60) {
                // t = 0 points down; t = 60 is a quarter sway, pointing left.
                const double mid = t == 0 ? Pi / 2 : Pi;
                std::sort(angles.begin(), angles.end());
                EXPECT_NEAR(angles[0], mid - Pi / 10, 1e-9);
                EXPECT_NEAR(angles[1], mid, 1e-9);
                EXPECT_NEAR(angles[2], mid + Pi / 10, 1e-9);
            }
        }
        // The first fan's bullets have gained acc a frame for 61 frames, without limit.
        float top = 0.0f;
        for (Bullet_rec* r : of_state(Live_bullets(), 2)) top = std::max(top, r->speed);
        EXPECT_NEAR(top, 61.0f * acc, 1e-4);
    }
}

// ---------------------------------------------------------------- phase 1: carriers

// The groups leave the start point (200, 100) wherever the boss is; their carriers lay resting bullets
// from age 3 (every 6, graphic 17 at 3, 15, 27) at raw 5 and from age 4 (every 8, all graphic 3) at raw 4.
TEST_F(Kind35, Phase1GroupsLayRestingBullets) {
    struct Case {
        int raw, carriers, first, every;
    };
    for (const Case c : {Case{4, 40, 4, 8}, Case{5, 75, 3, 6}}) {
        SCOPED_TRACE(c.raw);
        Start(35, 1, c.raw, 1, false, Float_pair{150.0f, 80.0f});
        Step();
        // The move started first (the boss heads off), then the groups.
        EXPECT_EQ(boss->body1->mover->active, 1);
        std::vector<Bullet_rec*> carriers = of_state(Live_bullets(), 1);
        ASSERT_EQ(static_cast<int>(carriers.size()), c.carriers);
        EXPECT_EQ(flashes.size(), static_cast<std::size_t>(c.carriers));
        for (const auto& f : flashes) {
            EXPECT_EQ(f.x, 200.0f);
            EXPECT_EQ(f.y, 100.0f);
        }
        const int m = c.raw == 4 ? 4 : 5;
        for (int s = 0; s < m; ++s) {
            EXPECT_FLOAT_EQ(carriers[static_cast<std::size_t>(s)]->speed,
                            2.5f + 0.5f * static_cast<float>(s));
            EXPECT_EQ(carriers[static_cast<std::size_t>(s)]->is_protected, 1);
            EXPECT_EQ(carriers[static_cast<std::size_t>(s)]->colour_override, 1);
        }
        // Member s trails member 0 by s pi / 2n.
        const int n = c.carriers / m;
        EXPECT_NEAR(turn_between(carriers[1]->angle, carriers[0]->angle), Pi / (2 * n), 1e-9);
        for (int age = 1; age <= c.first + 2 * c.every; ++age) {
            // The bullets laid at this age: an angle and a value each, drawn in that order.
            Rnd_Seed(1000 + age);
            const double a = Rand_sym_double(Two_pi);
            const int v = Rand_sym_int(10000) + boss->Bullet_value();
            Rnd_Seed(1000 + age);
            const int before = Bullets(2);
            const std::uint64_t draws = Draws();
            Step();
            const bool lays = age >= c.first && (age - c.first) % c.every == 0;
            ASSERT_EQ(Bullets(2) - before, lays ? c.carriers : 0) << age;
            EXPECT_EQ(Draws() - draws, lays ? 2u * static_cast<unsigned>(c.carriers) : 0u);
            if (!lays) continue;
            std::vector<Bullet_rec*> laid;
            for (Bullet_rec* r : of_state(Live_bullets(), 2))
                if (r->frame == 1) laid.push_back(r);
            int g17 = 0;
            bool first_found = false;
            for (Bullet_rec* r : laid) {
                g17 += r->graphic == 17 ? 1 : 0;
                EXPECT_EQ(r->speed, 0.0f);
                EXPECT_EQ(r->is_protected, 0);
                first_found = first_found || (r->value == v && turn_between(r->angle, a) < 1e-12);
            }
            EXPECT_TRUE(first_found) << "angle before value";
            const bool big = c.raw == 5 && age % 12 == 3;
            EXPECT_EQ(g17, big ? c.carriers : 0) << age;
        }
    }
}

// The ring carriers of the cycle: -1 at 240 (3.5), +1 at 480 (3.5), -1 at 720 (4.0); they turn pi/100
// a frame below age 50 and lay at ages 4, 12, 20 (graphic 17 in mode 0 at 4, 20; graphic 3 in mode 1 at
// 12). The groups come back at 960.
TEST_F(Kind35, Phase1RingCarriersTurnAndLay) {
    struct Case {
        int c;
        float speed, sense;
    };
    for (int raw : {4, 5}) {
        for (const Case k : {Case{240, 3.5f, -1.0f}, Case{480, 3.5f, 1.0f}, Case{720, 4.0f, -1.0f}}) {
            SCOPED_TRACE(testing::Message() << "raw " << raw << " c " << k.c);
            Start(35, 1, raw);
            boss->body1->t = k.c;
            Step();
            std::vector<Bullet_rec*> ring = of_state(Live_bullets(), 3);
            ASSERT_EQ(static_cast<int>(ring.size()), raw == 4 ? 15 : 20);
            // Follow the carrier nearest straight down: it stays in the field for the whole turn.
            Bullet_rec* down = ring[0];
            for (Bullet_rec* b : ring)
                if (turn_between(b->angle, Pi / 2) < turn_between(down->angle, Pi / 2)) down = b;
            Bullet_rec& r = *down;
            EXPECT_EQ(r.speed, k.speed);
            EXPECT_EQ(r.work3, k.sense);
            EXPECT_EQ(r.is_protected, 1);
            double last = r.angle;
            for (int age = 1; age <= 52; ++age) {
                const int rest = Bullets(2);
                // Carriers that left the cull rectangle in the last frame lay nothing more.
                const int carriers = Bullets(3);
                Step();
                const double expect = age < 50 ? k.sense * Pi / 100 : 0.0;
                EXPECT_NEAR(wrapped(r.angle - last + Pi) - Pi, expect, 1e-9) << age;
                last = r.angle;
                const int laid = Bullets(2) - rest;
                EXPECT_EQ(laid, age % 8 == 4 ? carriers : 0) << age;
                if (laid > 0) {
                    for (Bullet_rec* b : of_state(Live_bullets(), 2)) {
                        if (b->frame != 1) continue;
                        EXPECT_EQ(b->graphic, age % 16 == 4 ? 17 : 3);
                        EXPECT_EQ(b->draw_mode, age % 16 == 4 ? 0.0f : 1.0f);
                    }
                }
            }
        }
    }
    Start(35, 1, 5);
    boss->body1->t = 960;
    Step();
    EXPECT_EQ(Bullets(1), 75);
    EXPECT_EQ(Bullets(3), 0);
}

// A resting bullet waits at speed 0 until its age is 100, then gains 0.01 a frame up to 1.
TEST_F(Kind35, Phase1RestingBulletWakesAtAge100) {
    Start(35, 1, 4);
    Run(5);  // the first lay at the carriers' age 4
    Bullet_rec* r = nullptr;
    for (Bullet_rec* b : of_state(Live_bullets(), 2)) r = b;
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->frame, 1);
    for (int age = 1; age < 100; ++age) Step();
    EXPECT_EQ(r->speed, 0.0f);
    EXPECT_EQ(r->frame, 100);
    Step();
    EXPECT_FLOAT_EQ(r->speed, 0.01f);
    for (int k = 0; k < 120; ++k) Step();
    EXPECT_EQ(r->speed, 1.0f);
}

// ---------------------------------------------------------------- phase 3: bouncing rings

// The ring's centre comes from three draws after its base angle: x = 200 + [-100, 100], y = 110 +
// [-90, 90]; 40 bullets at 2.5 (raw 4) or 60 at 4.0 (raw 5).
TEST_F(Kind35, Phase3RingAtRandomCentre) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 3, raw);
        Rnd_Seed(77);
        const double a = Rand_sym_double(Two_pi);
        const float dx = Rand_sym_float(100.0f);
        const float dy = Rand_sym_float(90.0f);
        Rnd_Seed(77);
        test_control::Reset_rnd_draws();
        Step();
        const int n = raw == 4 ? 40 : 60;
        const float speed = raw == 4 ? 2.5f : 4.0f;
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(3 + n));
        ASSERT_EQ(Bullets(1), n);
        ASSERT_EQ(flashes.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(flashes[0].x, 200.0f + dx);
        EXPECT_EQ(flashes[0].y, 110.0f + dy);
        Bullet_rec& r = *Live_bullets()[0];
        EXPECT_NEAR(r.angle, wrapped(a), 1e-12);
        EXPECT_EQ(r.speed, speed);
        EXPECT_NEAR(r.pos->x, 200.0f + dx + speed * std::cos(a), 1e-3);
        EXPECT_NEAR(r.pos->y, 110.0f + dy + speed * std::sin(a), 1e-3);
    }
}

// Sides mirror about the vertical, the top negates, a corner takes both, the bottom none; one bounce.
TEST_F(Kind35, Phase3BouncesOnce) {
    struct Case {
        float x, y;
        double angle, after;
        int state;
    };
    const Case cases[] = {
        {-1.0f, 300.0f, 3.0, Pi - 3.0, 0},     // left
        {401.0f, 300.0f, 0.2, Pi - 0.2, 0},    // right
        {200.0f, -1.0f, 4.5, -4.5, 0},         // top
        {-1.0f, -1.0f, 4.0, -(Pi - 4.0), 0},   // both at a corner
        {401.0f, -2.0f, 5.5, -(Pi - 5.5), 0},  // the other corner
        {200.0f, 441.0f, 1.5, 1.5, 1},         // the bottom lets it through
        {200.0f, 300.0f, 1.0, 1.0, 1},         // inside
    };
    Start(35, 3, 4);
    Step();
    std::vector<Bullet_rec*> ring = Live_bullets();
    ASSERT_GE(ring.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ring[i]->pos->x = cases[i].x;
        ring[i]->pos->y = cases[i].y;
        ring[i]->angle = cases[i].angle;
    }
    Step();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(ring[i]->angle, wrapped(cases[i].after), 1e-12);
        EXPECT_EQ(ring[i]->state, cases[i].state);
    }
    // After its bounce a bullet is not steered again, even outside the play area.
    ring[0]->pos->x = -5.0f;
    ring[0]->angle = 3.0;
    Step();
    EXPECT_NEAR(ring[0]->angle, 3.0, 1e-12);
    EXPECT_LT(ring[0]->pos->x, -5.0f);
}

// The ring frames: the period shrinks by 7.5% at each reset, down to 60 at raw 4; 150 then 30 at raw 5;
// a reset that finds HP at a quarter or less sets 60, and a period already counting keeps its length.
TEST_F(Kind35, Phase3RingPeriods) {
    auto ring_frames = [&](int raw, int frames, int hp_drop_at) {
        std::vector<int> out;
        Start(35, 3, raw);
        for (int t = 0; t < frames; ++t) {
            if (t == hp_drop_at) boss->body1->hp = boss->body1->max_hp / 4;
            Step();
            if (!flashes.empty()) out.push_back(t);
        }
        return out;
    };
    // 150, 139, 129, 119, 110, 102, 94, 87, 81, 75, 69, 64, then 60.
    EXPECT_EQ(ring_frames(4, 1400, -1), (std::vector<int>{0, 150, 289, 418, 537, 647, 749, 843, 930, 1011,
                                                          1086, 1155, 1219, 1279, 1339, 1399}));
    EXPECT_EQ(ring_frames(5, 250, -1), (std::vector<int>{0, 150, 180, 210, 240}));
    // HP drops at t = 200: the ring at 289 keeps its period, the reset before it sets 60.
    EXPECT_EQ(ring_frames(4, 420, 200), (std::vector<int>{0, 150, 289, 349, 409}));
}

// ---------------------------------------------------------------- phases 4 and 6: splits under streams

// Phases 4 and 6 split their ring bullets at age 50 (raw 4) or 40 (raw 5).
TEST_F(Kind35, Phases4And6SplitAges) {
    struct Case {
        int phase, raw, ring, split_age;
    };
    for (const Case c : {Case{4, 4, 5, 50}, Case{4, 5, 10, 40}, Case{6, 4, 5, 50}, Case{6, 5, 15, 40}}) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " raw " << c.raw);
        Start(35, c.phase, c.raw);
        Run(c.split_age);
        EXPECT_EQ(Bullets(1), c.ring);
        Step();
        EXPECT_EQ(Bullets(1), 2 * c.ring);
        for (Bullet_rec* r : of_state(Live_bullets(), 1)) EXPECT_EQ(r->work3, 2.5f);
    }
}

// Phase 4's streams: m bullets of speed 1 + 0.4 j at the player and pi/3 to each side, each gaining 1%
// a frame in single precision, from the first pass on.
TEST_F(Kind35, Phase4AimedStreamsSpeedUp) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 4, raw);
        Step();
        const int m = raw == 4 ? 5 : 10;
        std::vector<Bullet_rec*> streams = of_state(Live_bullets(), 2);
        ASSERT_EQ(static_cast<int>(streams.size()), 3 * m);
        EXPECT_EQ(Bullets(1), raw == 4 ? 5 : 10);
        EXPECT_EQ(boss->body1->mover->active, 1);
        // The player straight below the boss: the aim is the float pi/2.
        const double aim = static_cast<double>(std::atan2(300.0f, 0.0f));
        for (int s = 0; s < 3; ++s) {
            for (int j = 0; j < m; ++j) {
                const Bullet_rec& r = *streams[static_cast<std::size_t>(s * m + j)];
                EXPECT_NEAR(r.angle, aim - Pi / 3 + s * Pi / 3, 1e-12);
                EXPECT_EQ(r.speed, (1.0f + 0.4f * static_cast<float>(j)) * 1.01f);
            }
        }
        Bullet_rec& last = *streams.back();
        float expect = last.speed;
        for (int k = 0; k < 10; ++k) {
            Step();
            expect *= 1.01f;
        }
        EXPECT_EQ(last.speed, expect);
        // The next volley at t = 25 (raw 4) or 15.
        const int q = raw == 4 ? 25 : 15;
        Run(q - 11);
        Step();
        int fresh = 0;
        for (Bullet_rec* r : of_state(Live_bullets(), 2)) fresh += r->frame == 1 ? 1 : 0;
        EXPECT_EQ(fresh, 3 * m);
        EXPECT_EQ(flashes.size(), static_cast<std::size_t>(3 * m));
    }
}

// ---------------------------------------------------------------- phase 5: curling carriers

// The three ring sets at t = 0: pairs from the centre (colour 4, +1 then -1), the wide pair (colour 6)
// and the near pair (colour 5); each carrier has a release offset from -5 to 5 drawn after its value.
// Each releases 8 line bullets once, at age 100 + offset, with the warning sound and its colour.
TEST_F(Kind35, Phase5RingCarriersReleaseOnce) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 5, raw);
        Step();
        const int a = raw == 4 ? 20 : 30, bc = raw == 4 ? 10 : 20;
        const int n = 2 * a + 4 * bc;
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(3 + 2 * n));
        EXPECT_EQ(boss->body1->mover->active, 0);  // no move at the cycle's start
        std::vector<Bullet_rec*> carriers = Live_bullets();
        ASSERT_EQ(static_cast<int>(carriers.size()), n);
        ASSERT_EQ(flashes.size(), static_cast<std::size_t>(n));
        struct Seen {
            std::size_t at;
            float x, y, sense;
            int colour;
        };
        const std::size_t A = static_cast<std::size_t>(2 * a), B = A + static_cast<std::size_t>(2 * bc);
        for (const Seen s :
             {Seen{0, 200, 100, 1, 4}, Seen{1, 200, 100, -1, 4}, Seen{A, 50, 150, 1, 6},
              Seen{A + 1, 350, 150, -1, 6}, Seen{B, 125, 200, -1, 5}, Seen{B + 1, 275, 200, 1, 5}}) {
            EXPECT_EQ(flashes[s.at].x, s.x);
            EXPECT_EQ(flashes[s.at].y, s.y);
            EXPECT_EQ(carriers[s.at]->work3, s.sense);
            EXPECT_EQ(carriers[s.at]->colour_override, s.colour);
            EXPECT_EQ(carriers[s.at]->is_protected, 1);
        }
        // A pair leaves along one direction and curls apart: pi/100 a frame each way from the first pass.
        EXPECT_NEAR(turn_between(carriers[0]->angle, carriers[1]->angle), 2 * Pi / 100, 1e-9);
        int by_offset[11] = {};
        for (Bullet_rec* r : carriers) {
            const float o = r->work4;
            ASSERT_TRUE(o == std::floor(o) && o >= -5.0f && o <= 5.0f) << o;
            by_offset[static_cast<int>(o) + 5] += 1;
        }
        for (int age = 1; age <= 110; ++age) {
            Step();
            const int due = age >= 95 && age <= 105 ? by_offset[age - 95] : 0;
            int fresh = 0;
            for (Bullet_rec* r : of_state(Live_bullets(), 2)) fresh += r->frame == 1 ? 1 : 0;
            ASSERT_EQ(fresh, 8 * due) << age;
            EXPECT_EQ(Sounded(62), due > 0) << age;
            if (age == 100) {
                // The speeding-up starts this frame: 1 + 0.01.
                EXPECT_FLOAT_EQ(carriers[0]->speed, 1.01f);
            }
            if (due == 0) continue;
            std::vector<float> speeds;
            for (Bullet_rec* r : of_state(Live_bullets(), 2)) {
                if (r->frame != 1) continue;
                speeds.push_back(r->speed);
                EXPECT_EQ(r->draw_mode, 1.0f);
            }
            std::sort(speeds.begin(), speeds.end());
            // Walked at age 0: 1.25 + i (raw 4: 0.25 i), + 0.01.
            EXPECT_FLOAT_EQ(speeds.front(), 1.26f);
            EXPECT_FLOAT_EQ(speeds.back(), raw == 4 ? 1.25f + 0.25f * 7.0f + 0.01f : 8.26f);
        }
        EXPECT_EQ(Bullets(1), n);
    }
}

// c = 340: the boss heads home and fan B leaves from (200, 75): one discarded draw, then a value per
// carrier. At age 150 a fan carrier turns on the player and releases 10 bullets along its new angle.
TEST_F(Kind35, Phase5FanTurnsOnThePlayer) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 5, raw, 1, false, Float_pair{300.0f, 150.0f});
        boss->body1->t = 340;
        Step();
        const int n = raw == 4 ? 15 : 30;
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + n));
        EXPECT_EQ(boss->body1->mover->active, 1);
        EXPECT_EQ(boss->body1->mover->target_x, 200.0f);
        EXPECT_EQ(boss->body1->mover->target_y, 100.0f);
        std::vector<Bullet_rec*> fan = of_state(Live_bullets(), 3);
        ASSERT_EQ(static_cast<int>(fan.size()), n);
        EXPECT_EQ(flashes[0].x, 200.0f);
        EXPECT_EQ(flashes[0].y, 75.0f);
        for (int k = 0; k < n; ++k) {
            const Bullet_rec& r = *fan[static_cast<std::size_t>(k)];
            // pi + (6 pi / 5) k / n, curled once by -pi/200.
            EXPECT_NEAR(r.angle, wrapped(Pi + 3.7699111843067996 * k / n - Pi / 200), 1e-9);
            EXPECT_EQ(r.colour_override, 2);
            EXPECT_EQ(r.work3, -1.0f);
        }
        Run(149);
        std::vector<Bullet_rec*> alive;
        std::vector<Float_pair> at;
        for (Bullet_rec* r : fan) {
            // A carrier culled on its way may have left its slot to a later bullet.
            if (r->active != 1 || r->state != 3) continue;
            alive.push_back(r);
            at.push_back(*r->pos);
        }
        ASSERT_FALSE(alive.empty());
        const int before = Bullets(2);
        Step();
        EXPECT_EQ(Bullets(2) - before, 10 * static_cast<int>(alive.size()));
        EXPECT_TRUE(Sounded(62));
        for (std::size_t i = 0; i < alive.size(); ++i) {
            const double aim = static_cast<double>(std::atan2(400.0f - at[i].y, 200.0f - at[i].x));
            EXPECT_NEAR(alive[i]->angle, wrapped(aim), 1e-6);
            EXPECT_FLOAT_EQ(alive[i]->speed, 1.01f);
        }
        float top = 0.0f;
        for (Bullet_rec* r : of_state(Live_bullets(), 2)) top = std::max(top, r->speed);
        EXPECT_FLOAT_EQ(top, raw == 4 ? 3.5f + 0.01f : 10.26f);
    }
}

// ---------------------------------------------------------------- phase 6: the spiral

// A spiral bullet's first pass finds it on the boss, so its picture angle is atan2(0, 0) = 0; from then
// on it faces the boss while it moves along its second angle, which curls by pi/100 a frame (+ for
// even k, - for odd) until age 100, then stays.
TEST_F(Kind35, Phase6SpiralCurlsAlongItsSecondAngle) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 6, raw);
        Step();
        const int n = raw == 4 ? 40 : 60;
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(2 + n + (raw == 4 ? 5 : 15)));
        std::vector<Bullet_rec*> spiral = of_state(Live_bullets(), 2);
        ASSERT_EQ(static_cast<int>(spiral.size()), n);
        std::vector<double> first;
        for (Bullet_rec* r : spiral) {
            EXPECT_EQ(r->angle, 0.0);
            EXPECT_EQ(r->use_move_angle, 1);
            EXPECT_FLOAT_EQ(r->speed, 1.005f);
            first.push_back(r->move_angle);
        }
        Step();
        // One step out along the first second angle: the boss is straight back.
        EXPECT_NEAR(spiral[0]->angle, wrapped(first[0] + Pi), 1e-4);
        for (int age = 2; age <= 105; ++age) Step();
        ASSERT_EQ(spiral[0]->active, 1);
        ASSERT_EQ(spiral[1]->active, 1);
        for (std::size_t k = 0; k < 2; ++k) {
            // 100 curls of pi/100 in all: half a turn.
            const double sense = k % 2 == 0 ? 1.0 : -1.0;
            EXPECT_NEAR(turn_between(spiral[k]->move_angle, first[k] - sense * Pi / 100 + sense * Pi), 0.0,
                        1e-9);
        }
    }
}

// ---------------------------------------------------------------- phase 7: the core and its beams

// t = 0: the core at the player, four sprays, and the core's first resting bullet and side beam in the
// same pass. The beam grows by 25/3 a frame to 510 at age 60, burns from 60 to 99 while widening by 1.8
// to 20 by 69, fades by 2/3 from 100 to 129 and is removed at 130; beams alternate sides from +pi/2.
TEST_F(Kind35, Phase7SideBeamTimeline) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 7, raw);
        Step();
        const int sprays = raw == 4 ? 30 + 20 + 10 + 5 : 35 + 25 + 15 + 7;
        // The core's value, three draws a spray bullet, two for the resting bullet, two for the beam, and
        // the one the resting bullet's flickering picture takes in the draw pass.
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + 3 * sprays + 2 + 2 + 1));
        EXPECT_EQ(Bullets(0), sprays);
        EXPECT_EQ(Bullets(1), 1);
        EXPECT_EQ(Bullets(2), 1);
        EXPECT_TRUE(Sounded(39));
        EXPECT_TRUE(Sounded(6));
        ASSERT_EQ(Lasers(1), 1);
        Laser_rec& l = *Live_lasers()[0];
        Bullet_rec& rest = *of_state(Live_bullets(), 2)[0];
        EXPECT_EQ(l.graphic, 86);
        EXPECT_EQ(l.orbit, 1);
        EXPECT_EQ(l.anchor_x, 200.0f);
        EXPECT_EQ(l.anchor_y, 100.0f);
        EXPECT_EQ(l.hit_ratio, 0.75f);
        EXPECT_EQ(l.is_protected, 1);
        // The core aims straight down (pi/2); the + side is pi, give or take pi/10.
        EXPECT_LE(turn_between(l.orbit_angle, Pi), Pi / 10 + 1e-12);
        const int p = raw == 4 ? 5 : 3;
        float length = 10.0f, width = 2.0f;
        for (int e = 0; e <= 130; ++e) {
            if (e > 0) Step();
            if (e < 60) length += 8.333333015441895f;
            if (e >= 60 && e <= 69) width += 1.7999999523162842f;
            if (e >= 100 && e <= 129) width -= 0.6666666865348816f;
            if (e == 130) {
                EXPECT_EQ(l.active, 0);
                break;
            }
            ASSERT_EQ(l.active, 1) << e;
            EXPECT_EQ(l.length, length) << e;
            EXPECT_EQ(l.width, width) << e;
            EXPECT_EQ(l.hits_on, e >= 60 && e <= 99 ? 1 : 0) << e;
            EXPECT_EQ(l.orbit_radius, length * 0.5f);
            // Every beam sounds when it starts to burn: one laid every p frames from t = 0.
            EXPECT_EQ(Sounded(7), e >= 60 && (e - 60) % p == 0) << e;
            if (e == p) {
                // The next beam is on the - side: near 0.
                Laser_rec* second = nullptr;
                for (Laser_rec* k : Live_lasers())
                    if (k->frame == 1) second = k;
                ASSERT_NE(second, nullptr);
                EXPECT_LE(turn_between(second->orbit_angle, 0.0), Pi / 10 + 1e-12);
            }
            if (e == 59) {
                EXPECT_NEAR(l.length, 510.0f, 1e-3);
            }
            if (e == 69) {
                EXPECT_NEAR(l.width, 20.0f, 1e-4);
            }
            // The resting bullet shrinks from age 120 and is gone at 130.
            if (e == 125) {
                EXPECT_NEAR(rest.scale, 1.0 - 6 * 0.10000000149011612, 1e-12);
            }
            if (e == 129) {
                EXPECT_EQ(rest.active, 1);
            }
        }
        EXPECT_EQ(rest.active, 0);
    }
}

// A core's lay draws the resting bullet's angle, then its value, then the beam's sway, then the beam's
// value; at age 3 (raw 5) the beam is on the - side.
TEST_F(Kind35, Phase7LayDrawsValueAfterAngle) {
    Start(35, 7, 5);
    Run(3);  // t = 0 .. 2
    Bullet_rec& core = *of_state(Live_bullets(), 1)[0];
    Rnd_Seed(99);
    const double a = Rand_sym_double(Two_pi);
    const int v = Rand_sym_int(10000) + boss->Bullet_value();
    const double sway = Rand_sym_double(Pi / 10);
    const int lv = Rand_sym_int(10000) + boss->Bullet_value();
    Rnd_Seed(99);
    const double core_angle = core.angle;
    Step();  // t = 3: the core's age is 3
    Bullet_rec* rest = nullptr;
    for (Bullet_rec* r : of_state(Live_bullets(), 2))
        if (r->frame == 1) rest = r;
    ASSERT_NE(rest, nullptr);
    EXPECT_NEAR(rest->angle, wrapped(a), 1e-12);
    EXPECT_EQ(rest->value, v);
    Laser_rec* beam = nullptr;
    for (Laser_rec* l : Live_lasers())
        if (l->frame == 1) beam = l;
    ASSERT_NE(beam, nullptr);
    EXPECT_NEAR(beam->orbit_angle, wrapped(sway + core_angle - Pi / 2), 1e-12);
    EXPECT_EQ(beam->value, lv);
}

// The bursts: 200, 185, 172, 159, 147, 136, 126, 116, 108, then 100 frames apart at raw 4; 200 then 100
// at raw 5; HP at a quarter found by a reset sets 100, a period already counting keeps its length.
TEST_F(Kind35, Phase7BurstPeriods) {
    auto bursts = [&](int raw, int frames, int hp_drop_at) {
        std::vector<int> out;
        Start(35, 7, raw);
        for (int t = 0; t < frames; ++t) {
            if (t == hp_drop_at) boss->body1->hp = boss->body1->max_hp / 4;
            Step();
            for (Bullet_rec* r : of_state(Live_bullets(), 1))
                if (r->frame == 1) out.push_back(t);
        }
        return out;
    };
    EXPECT_EQ(bursts(4, 1500, -1),
              (std::vector<int>{0, 200, 385, 557, 716, 863, 999, 1125, 1241, 1349, 1449}));
    EXPECT_EQ(bursts(5, 450, -1), (std::vector<int>{0, 200, 300, 400}));
    EXPECT_EQ(bursts(4, 600, 250), (std::vector<int>{0, 200, 385, 485, 585}));
}

// ---------------------------------------------------------------- phases 0 to 7 by hand

using boss_test::F;
using Kind35_rows = Pin_fight;
constexpr double Half_pi = pattern_kit::Half_pi;

// Loads pending: every draw 0. Raw 5 (value 129996) plays the hard branch, raw 4 (79998) the mild one.
// Work value 1 is work3, work value 2 work4. A splitting bullet's children take the lowest free slots:
// the first parent's go above it (stepped in the same pass), later parents' first child into the slot
// the parent before freed (not stepped until the next frame).
const double k35_split_x5 = 200.0 + 2.0 * 30 - 0.05 * 465;  // 30 steps of 2 - 0.05 k
const double k35_split_x4 = 200.0 + 2.0 * 40 - 0.05 * 820;  // 40 steps until the speed is 0

const boss_test::Row kind35_rows_0_7[] = {
    // Phase 0: a ring of 20 at 2, braking 0.05 from the first pass; it splits at 30 (raw 4: 50).
    {"ring", 0, 5, 1, 'b', 1, 0, F::Count, 20, 0},
    {"ring", 0, 5, 1, 'b', 1, 0, F::Speed, 1.95, 1e-6},
    {"ring", 0, 5, 1, 'b', 1, 0, F::X, 201.95, 1e-4},
    {"ring", 0, 5, 1, 'b', 1, 0, F::Graphic, 17, 0},
    {"ring", 0, 5, 1, 'b', 1, 0, F::Work3, 2.0, 0},
    {"ring", 0, 5, 1, 'b', 1, 0, F::Value, 129996, 0},
    {"ring", 0, 5, 1, 'b', 1, 0, F::Draw_mode, 0.0, 0},
    {"ring", 0, 5, 1, 'b', 1, -1, F::Angle, 19 * Two_pi / 20, 1e-9},
    {"ring", 0, 5, 1, '-', 0, 0, F::Flashes, 20, 0},
    {"ring", 0, 5, 1, '-', 0, 0, F::Sound, 39, 0},
    {"ring, raw 4", 0, 4, 1, 'b', 1, 0, F::Count, 10, 0},
    {"split", 0, 5, 31, 'b', 1, 0, F::Count, 40, 0},
    {"split", 0, 5, 31, 'B', 0, 20, F::Angle, -Pi / 6, 1e-9},
    {"split", 0, 5, 31, 'B', 0, 20, F::Speed, 2.45, 1e-6},
    {"split", 0, 5, 31, 'B', 0, 20, F::Work3, 2.5, 0},
    {"split", 0, 5, 31, 'B', 0, 20, F::X, k35_split_x5 + 2.45 * std::cos(Pi / 6), 1e-3},
    {"split", 0, 5, 31, 'B', 0, 20, F::Y, 100.0 - 2.45 * std::sin(Pi / 6), 1e-3},
    {"split", 0, 5, 31, 'B', 0, 21, F::Angle, Pi / 6, 1e-9},
    {"split", 0, 5, 31, 'B', 0, 21, F::Value, 129996, 0},
    {"split", 0, 5, 31, 'B', 0, 0, F::Angle, Two_pi / 20 - Pi / 6, 1e-9},
    {"split", 0, 5, 31, 'B', 0, 0, F::Speed, 2.5, 0},  // below the pass: not braked this frame
    {"split, raw 4 at 50", 0, 4, 51, 'B', 0, 10, F::Speed, 2.45, 1e-6},
    {"split, raw 4 at 50", 0, 4, 51, 'B', 0, 10, F::X, k35_split_x4 + 2.45 * std::cos(Pi / 6), 1e-3},
    {"no split at 30, raw 4", 0, 4, 31, 'b', 1, 0, F::Count, 10, 0},
    // Phase 1: the move (draw 0: 100 to the right over 60) and the groups of 15 x 5 from (200, 100).
    {"groups", 1, 5, 1, 'b', 1, 0, F::Count, 75, 0},
    {"groups", 1, 5, 1, 'b', 1, 0, F::X, 202.5, 1e-4},
    {"groups", 1, 5, 1, 'b', 1, 0, F::Angle, 0.0, 1e-9},
    {"groups", 1, 5, 1, 'b', 1, 0, F::Speed, 2.5, 0},
    {"groups", 1, 5, 1, 'b', 1, 0, F::Graphic, 19, 0},
    {"groups", 1, 5, 1, 'b', 1, 0, F::Colour_override, 1, 0},
    {"groups", 1, 5, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"groups", 1, 5, 1, 'b', 1, 0, F::Draw_mode, 1.0, 0},
    {"groups", 1, 5, 1, 'b', 1, 4, F::Angle, -4 * Pi / 30, 1e-9},
    {"groups", 1, 5, 1, 'b', 1, 4, F::Speed, 4.5, 0},
    {"groups", 1, 5, 1, 'b', 1, -1, F::Angle, 14 * Two_pi / 15 - 4 * Pi / 30, 1e-9},
    {"groups, raw 4", 1, 4, 1, 'b', 1, 0, F::Count, 40, 0},
    {"groups, raw 4", 1, 4, 1, 'b', 1, 3, F::Angle, -3 * Pi / 20, 1e-9},
    {"move", 1, 5, 31, '-', 0, 0, F::Boss_x, 200.0 + 200.0 / 60 * 29 - 100.0 / 3600 * 29 * 29, 1e-2},
    {"lay at 3", 1, 5, 4, 'b', 2, 0, F::Count, 75, 0},
    {"lay at 3", 1, 5, 4, 'b', 2, 0, F::Graphic, 17, 0},
    {"lay at 3", 1, 5, 4, 'b', 2, 0, F::X, 207.5, 1e-4},
    {"lay at 3", 1, 5, 4, 'b', 2, 0, F::Speed, 0.0, 0},
    {"lay at 3", 1, 5, 4, 'b', 2, 0, F::Draw_mode, 0.0, 0},
    {"lay at 3", 1, 5, 4, 'b', 2, 0, F::Colour_override, 1, 0},
    {"lay at 3", 1, 5, 4, 'b', 2, 0, F::Protected, 0, 0},
    {"lay at 9", 1, 5, 10, 'b', 2, -1, F::Graphic, 3, 0},
    {"lay, raw 4 at 4", 1, 4, 5, 'b', 2, 0, F::Count, 40, 0},
    {"lay, raw 4 at 4", 1, 4, 5, 'b', 2, 0, F::Graphic, 3, 0},
    {"lay, raw 4 at 4", 1, 4, 4, 'b', 2, 0, F::Count, 0, 0},
    {"resting bullet wakes at 100", 1, 5, 104, 'B', 0, 75, F::Speed, 0.01, 1e-6},  // laid at t = 3
    {"resting bullet wakes at 100", 1, 5, 103, 'B', 0, 75, F::Speed, 0.0, 0},
    {"ring carriers at 240", 1, 5, 241, 'b', 3, 0, F::Count, 20, 0},
    {"ring carriers at 240", 1, 5, 241, 'b', 3, 0, F::Angle, -Pi / 100, 1e-9},
    {"ring carriers at 240", 1, 5, 241, 'b', 3, 0, F::Speed, 3.5, 0},
    {"ring carriers at 240", 1, 5, 241, 'b', 3, 0, F::Work3, -1.0, 0},
    {"ring carriers at 240", 1, 5, 241, 'b', 3, 0, F::X, 200.0 + 3.5 * std::cos(-Pi / 100), 1e-4},
    // Phase 2: a ring of 10 and the swaying fan of three (graphic 15) speeding up 0.1.
    {"fan", 2, 5, 1, 'b', 2, 0, F::Count, 3, 0},
    {"fan", 2, 5, 1, 'b', 2, 0, F::Angle, Half_pi - Pi / 10, 1e-9},
    {"fan", 2, 5, 1, 'b', 2, 0, F::Speed, 0.1, 1e-6},
    {"fan", 2, 5, 1, 'b', 2, 0, F::X, 200.0 + 0.1 * std::cos(Half_pi - Pi / 10), 1e-5},
    {"fan", 2, 5, 1, 'b', 2, 0, F::Graphic, 15, 0},
    {"fan", 2, 5, 1, 'b', 2, 0, F::Draw_mode, 1.0, 0},
    {"fan", 2, 5, 1, 'b', 2, -1, F::Angle, Half_pi + Pi / 10, 1e-9},
    {"fan", 2, 5, 1, 'b', 1, 0, F::Count, 10, 0},
    {"fan", 2, 5, 1, 'b', 1, 0, F::Speed, 1.95, 1e-6},
    {"fan speeds up", 2, 5, 21, 'b', 2, 0, F::Speed, 2.1, 1e-5},
    {"fan, raw 4", 2, 4, 21, 'b', 2, 0, F::Speed, 1.05, 1e-5},
    {"fan, raw 4", 2, 4, 1, 'b', 1, 0, F::Count, 5, 0},
    {"fan, raw 4: every 5", 2, 4, 6, 'b', 2, 0, F::Count, 6, 0},
    // Phase 3: the ring at (200, 110) (draws 0), bouncing off the right edge once at t = 81.
    {"ring", 3, 4, 1, 'b', 1, 0, F::Count, 40, 0},
    {"ring", 3, 4, 1, 'b', 1, 0, F::X, 202.5, 1e-4},
    {"ring", 3, 4, 1, 'b', 1, 0, F::Y, 110.0, 1e-4},
    {"ring", 3, 4, 1, 'b', 1, 0, F::Speed, 2.5, 0},
    {"ring", 3, 4, 1, 'b', 1, -1, F::Angle, 39 * Two_pi / 40, 1e-9},
    {"ring", 3, 4, 1, '-', 0, 0, F::Boss_work0, 1.0, 0},
    {"ring", 3, 4, 1, '-', 0, 0, F::Boss_work1, 150.0, 0},
    {"bounce", 3, 4, 82, 'B', 0, 0, F::State, 0, 0},
    {"bounce", 3, 4, 82, 'B', 0, 0, F::X, 397.5, 1e-3},
    {"bounce", 3, 4, 82, 'B', 0, 0, F::Angle, Pi, 1e-9},
    {"not yet", 3, 4, 81, 'B', 0, 0, F::State, 1, 0},
    {"second period", 3, 4, 151, '-', 0, 0, F::Boss_work1, 150.0 - 0.07500000298023224 * 150.0, 1e-9},
    {"second ring", 3, 4, 151, '-', 0, 0, F::Flashes, 40, 0},
    {"no ring before", 3, 4, 150, '-', 0, 0, F::Flashes, 0, 0},
    {"ring, raw 5", 3, 5, 1, 'b', 1, 0, F::Count, 60, 0},
    {"ring, raw 5", 3, 5, 1, 'b', 1, 0, F::Speed, 4.0, 0},
    {"period, raw 5", 3, 5, 151, '-', 0, 0, F::Boss_work1, 30.0, 0},
    // Phase 4: the aimed streams s = 0..2 at pi/2 - pi/3 + s pi/3, 1 + 0.4 j, times 1.01f a frame.
    {"streams", 4, 5, 1, 'b', 2, 0, F::Count, 30, 0},
    {"streams", 4, 5, 1, 'b', 2, 0, F::Angle, Half_pi - Pi / 3, 1e-6},
    {"streams", 4, 5, 1, 'b', 2, 0, F::Speed, 1.0099999904632568, 1e-7},
    {"streams", 4, 5, 1, 'b', 2, 0, F::X, 200.0 + 1.01 * std::cos(Half_pi - Pi / 3), 1e-4},
    {"streams", 4, 5, 1, 'b', 2, 0, F::Graphic, 15, 0},
    {"streams", 4, 5, 1, 'b', 2, 9, F::Speed, 4.6 * 1.0099999904632568, 1e-5},
    {"streams", 4, 5, 1, 'b', 2, -1, F::Angle, Half_pi + Pi / 3, 1e-6},
    {"streams", 4, 5, 1, 'b', 1, 0, F::Count, 10, 0},
    {"streams", 4, 5, 1, 'b', 1, 0, F::Speed, 1.95, 1e-6},
    {"streams, raw 4", 4, 4, 1, 'b', 2, 0, F::Count, 15, 0},
    {"streams, raw 4", 4, 4, 1, 'b', 1, 0, F::Count, 5, 0},
    {"move", 4, 5, 51, '-', 0, 0, F::Boss_x, 200.0 + 2.0 * 49 - 0.01 * 49 * 49, 1e-2},
    // Phase 5: three ring sets; carriers curl pi/100 a frame for 100 frames, then release a line.
    {"ring sets", 5, 5, 1, 'b', 1, 0, F::Count, 140, 0},
    {"ring sets", 5, 5, 1, 'b', 1, 0, F::Angle, Pi / 100, 1e-9},
    {"ring sets", 5, 5, 1, 'b', 1, 0, F::X, 200.0 + std::cos(Pi / 100), 1e-4},
    {"ring sets", 5, 5, 1, 'b', 1, 0, F::Colour_override, 4, 0},
    {"ring sets", 5, 5, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"ring sets", 5, 5, 1, 'b', 1, 0, F::Work3, 1.0, 0},
    {"ring sets", 5, 5, 1, 'b', 1, 0, F::Work4, 0.0, 0},
    {"ring sets", 5, 5, 1, 'b', 1, 1, F::Angle, -Pi / 100, 1e-9},
    {"ring sets", 5, 5, 1, 'b', 1, 60, F::X, 50.0 + std::cos(Pi / 100), 1e-4},
    {"ring sets", 5, 5, 1, 'b', 1, 60, F::Y, 150.0 + std::sin(Pi / 100), 1e-4},
    {"ring sets", 5, 5, 1, 'b', 1, 60, F::Colour_override, 6, 0},
    {"ring sets", 5, 5, 1, 'b', 1, 61, F::X, 350.0 + std::cos(-Pi / 100), 1e-4},
    {"ring sets", 5, 5, 1, 'b', 1, 100, F::X, 125.0 + std::cos(-Pi / 100), 1e-4},
    {"ring sets", 5, 5, 1, 'b', 1, 100, F::Y, 200.0 + std::sin(-Pi / 100), 1e-4},
    {"ring sets", 5, 5, 1, 'b', 1, 100, F::Colour_override, 5, 0},
    {"ring sets", 5, 5, 1, 'b', 1, -1, F::Angle, 19 * Two_pi / 20 + Pi / 100, 1e-9},
    {"ring sets", 5, 5, 1, 'b', 1, -1, F::X, 275.0 + std::cos(19 * Two_pi / 20 + Pi / 100), 1e-4},
    {"ring sets, raw 4", 5, 4, 1, 'b', 1, 0, F::Count, 80, 0},
    // Age 100: the first carrier has turned pi and stands at (199, 100 + cot(pi/200)); its line of 8 leaves
    // along pi at 1.25 + i, stepped 0.01 at once.
    {"line", 5, 5, 101, 'b', 2, 0, F::Angle, Pi, 1e-6},
    {"line", 5, 5, 101, 'b', 2, 0, F::Speed, 1.26, 1e-6},
    {"line", 5, 5, 101, 'b', 2, 0, F::X, 199.0 - 1.26, 2e-3},
    {"line", 5, 5, 101, 'b', 2, 0, F::Y, 100.0 + 1.0 / std::tan(Pi / 200), 2e-3},
    {"line", 5, 5, 101, 'b', 2, 0, F::Colour_override, 4, 0},
    {"line", 5, 5, 101, 'b', 2, 0, F::Draw_mode, 1.0, 0},
    {"line", 5, 5, 101, 'b', 2, 7, F::Speed, 8.26, 1e-5},
    {"line", 5, 5, 101, 'b', 1, 0, F::Speed, 1.01, 1e-6},
    {"line", 5, 5, 101, '-', 0, 0, F::Sound, 62, 0},
    {"line, raw 4", 5, 4, 101, 'b', 2, 7, F::Speed, 3.01, 1e-5},
    {"fan A at 160", 5, 5, 161, 'b', 3, 0, F::Count, 30, 0},
    {"fan A at 160", 5, 5, 161, 'b', 3, 0, F::Angle, Pi + Pi / 200, 1e-9},
    {"fan A at 160", 5, 5, 161, 'b', 3, 0, F::X, 200.0 + std::cos(Pi + Pi / 200), 1e-4},
    {"fan A at 160", 5, 5, 161, 'b', 3, 0, F::Y, 75.0 + std::sin(Pi + Pi / 200), 1e-4},
    {"fan A at 160", 5, 5, 161, 'b', 3, 0, F::Colour_override, 3, 0},
    {"fan A at 160", 5, 5, 161, 'b', 3, -1, F::Angle, Pi + 3.7699111843067996 * 29 / 30 + Pi / 200, 1e-9},
    // Phase 6: the spiral of 60 along its second angle (pi/100 a frame either way), its picture at the boss.
    {"spiral", 6, 5, 1, 'b', 2, 0, F::Count, 60, 0},
    {"spiral", 6, 5, 1, 'b', 2, 0, F::Angle, 0.0, 0},  // atan2(0, 0) on the boss
    {"spiral", 6, 5, 1, 'b', 2, 0, F::Move_angle, Pi / 100, 1e-9},
    {"spiral", 6, 5, 1, 'b', 2, 0, F::Speed, 1.0 + 0.004999999888241291, 1e-7},
    {"spiral", 6, 5, 1, 'b', 2, 0, F::X, 200.0 + 1.005 * std::cos(Pi / 100), 1e-4},
    {"spiral", 6, 5, 1, 'b', 2, 0, F::Use_move_angle, 1, 0},
    {"spiral", 6, 5, 1, 'b', 2, 0, F::Work3, 1.0, 0},
    {"spiral", 6, 5, 1, 'b', 2, 1, F::Move_angle, Two_pi / 60 - Pi / 100, 1e-9},
    {"spiral", 6, 5, 1, 'b', 2, -1, F::Move_angle, 59 * Two_pi / 60 - Pi / 100, 1e-9},
    {"spiral faces the boss", 6, 5, 2, 'b', 2, 0, F::Angle, Pi + Pi / 100, 1e-5},
    {"spiral", 6, 5, 1, 'b', 1, 0, F::Count, 15, 0},
    {"spiral, raw 4", 6, 4, 1, 'b', 2, 0, F::Count, 40, 0},
    {"spiral, raw 4", 6, 4, 1, 'b', 1, 0, F::Count, 5, 0},
    // Phase 7: the core at 5 along the aim; four sprays along the aim at 2.5; the first resting bullet and
    // side laser (+pi/2 side) at age 0, its length stepped at once.
    {"core", 7, 5, 1, 'b', 1, 0, F::Count, 1, 0},
    {"core", 7, 5, 1, 'b', 1, 0, F::Y, 105.0, 1e-4},
    {"core", 7, 5, 1, 'b', 1, 0, F::Angle, Half_pi, 1e-6},
    {"core", 7, 5, 1, 'b', 1, 0, F::Graphic, 19, 0},
    {"core", 7, 5, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"sprays", 7, 5, 1, 'b', 0, 0, F::Count, 82, 0},
    {"sprays", 7, 5, 1, 'b', 0, 0, F::Graphic, 17, 0},
    {"sprays", 7, 5, 1, 'b', 0, 0, F::Speed, 2.5, 0},
    {"sprays", 7, 5, 1, 'b', 0, 0, F::Y, 102.5, 1e-4},
    {"sprays", 7, 5, 1, 'b', 0, -1, F::Graphic, 10, 0},
    {"sprays, raw 4", 7, 4, 1, 'b', 0, 0, F::Count, 65, 0},
    {"resting", 7, 5, 1, 'b', 2, 0, F::X, 200.0, 0},
    {"resting", 7, 5, 1, 'b', 2, 0, F::Y, 100.0, 0},
    {"resting", 7, 5, 1, 'b', 2, 0, F::Draw_mode, 3.0, 0},
    {"resting", 7, 5, 1, 'b', 2, 0, F::Graphic, 3, 0},
    {"resting", 7, 5, 1, 'b', 2, 0, F::Speed, 0.0, 0},
    {"side laser", 7, 5, 1, 'l', 1, 0, F::Graphic, 86, 0},
    {"side laser", 7, 5, 1, 'l', 1, 0, F::Orbit_angle, Pi, 1e-6},
    {"side laser", 7, 5, 1, 'l', 1, 0, F::Length, 10.0 + 8.333333015441895, 1e-5},
    {"side laser", 7, 5, 1, 'l', 1, 0, F::Orbit_radius, (10.0 + 8.333333015441895) * 0.5, 1e-5},
    {"side laser", 7, 5, 1, 'l', 1, 0, F::X, 200.0 - (10.0 + 8.333333015441895) * 0.5, 1e-4},
    {"side laser", 7, 5, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"side laser", 7, 5, 1, 'l', 1, 0, F::Hit_ratio, 0.75, 1e-6},
    {"side laser", 7, 5, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"side laser", 7, 5, 1, '-', 0, 0, F::Sound, 6, 0},
    {"side laser", 7, 5, 1, '-', 0, 0, F::Boss_work1, 200.0, 0},
    {"other side at 3", 7, 5, 4, 'l', 1, -1, F::Orbit_angle, 0.0, 1e-6},
    {"other side at 3", 7, 5, 4, 'l', 1, -1, F::Anchor_y, 115.0, 1e-4},
    {"side laser, raw 4 at 5", 7, 4, 6, 'l', 1, 0, F::Count, 2, 0},
    {"side laser, raw 4 at 5", 7, 4, 6, 'l', 1, -1, F::Orbit_angle, 0.0, 1e-6},
    {"side laser burns", 7, 5, 61, 'l', 1, 0, F::Hits_on, 1, 0},
    {"side laser burns", 7, 5, 61, 'l', 1, 0, F::Width, 3.8, 1e-5},
    {"side laser burns", 7, 5, 61, 'l', 1, 0, F::Length, 510.0, 1e-3},
    {"side laser burns", 7, 5, 61, '-', 0, 0, F::Sound, 7, 0},
    {"resting shrinks at 120", 7, 5, 121, 'B', 0, 83, F::Scale, 1.0 - 0.10000000149011612, 1e-9},
    {"burst clock, raw 5", 7, 5, 200, '-', 0, 0, F::Boss_work1, 100.0, 0},
    {"burst clock, raw 5", 7, 5, 200, '-', 0, 0, F::Boss_work0, 0.0, 0},
    {"burst clock, raw 4", 7, 4, 200, '-', 0, 0, F::Boss_work1, 200.0 - 0.07500000298023224 * 200.0, 1e-9},
};

TEST_F(Kind35_rows, Phases0To7ByHand) { Expect_rows(35, kind35_rows_0_7); }

// ---------------------------------------------------------------- phases 8 and 10: orbiting bullets

// A bullet keeps a distance from the boss equal to its age: at age a it stands at the boss + a (m cos p,
// sin p), p = its start angle + a pi/50 (phase 8) or a pi/1000 (phase 10), m the mirror sign from
// t mod 200 at its firing; its picture faces the boss, 0 at age 0.
TEST_F(Kind35, OrbitersStandTheirAgeAway) {
    struct Case {
        int phase, raw, jump, n, divisor;
    };
    for (const Case c : {Case{8, 4, 0, 4, 50}, Case{8, 5, 150, 6, 50}, Case{10, 4, 0, 15, 1000},
                         Case{10, 5, 100, 23, 1000}}) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " raw " << c.raw);
        Start(35, c.phase, c.raw, 1, false, Float_pair{200.0f, 220.0f});
        boss->body1->t = c.jump;
        Step();
        // The work angle and the ring's values.
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + c.n));
        std::vector<Bullet_rec*> ring = Live_bullets();
        ASSERT_EQ(static_cast<int>(ring.size()), c.n);
        const float m = c.jump % 200 < 100 ? 1.0f : -1.0f;
        for (Bullet_rec* r : ring) {
            EXPECT_EQ(r->pos->x, 200.0f);
            EXPECT_EQ(r->pos->y, 220.0f);
            EXPECT_EQ(r->angle, 0.0);
            EXPECT_EQ(r->work4, m);
            EXPECT_EQ(r->grace, 300);
        }
        EXPECT_NEAR(turn_between(ring[1]->work3, ring[0]->work3), Two_pi / c.n, 1e-6);
        Bullet_rec& r = *ring[0];
        for (int a = 1; a <= 40; ++a) Step();
        const double p = r.work3 + 40 * Pi / c.divisor;
        EXPECT_FLOAT_EQ(r.pos->x, static_cast<float>(200.0 + std::cos(p) * 40 * m));
        EXPECT_FLOAT_EQ(r.pos->y, static_cast<float>(220.0 + std::sin(p) * 40));
        EXPECT_NEAR(std::hypot(r.pos->x - 200.0f, r.pos->y - 220.0f), 40.0, 1e-3);
        EXPECT_EQ(r.angle, wrapped(static_cast<float>(std::atan2(static_cast<double>(220.0f - r.pos->y),
                                                                 static_cast<double>(200.0f - r.pos->x)))));
    }
}

// Phase 8 lays its volley on the first 10 frames of every P (100 at raw 4, 50 at raw 5), drawing a new
// work angle at each multiple of P; the mirror sign turns at t mod 200 = 100 for new bullets only.
TEST_F(Kind35, Phase8VolleyFrames) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 8, raw, 1, false, Float_pair{200.0f, 220.0f});
        const int P = raw == 4 ? 100 : 50, n = raw == 4 ? 4 : 6;
        for (int t = 0; t <= 110; ++t) {
            const std::uint64_t before = Draws();
            Step();
            const bool lays = t % P < 10;
            EXPECT_EQ(flashes.size(), lays ? static_cast<std::size_t>(n) : 0u) << t;
            EXPECT_EQ(Draws() - before, static_cast<std::uint64_t>((t % P == 0 ? 1 : 0) + (lays ? n : 0)))
                << t;
        }
        int plus = 0, minus = 0;
        for (Bullet_rec* r : Live_bullets()) (r->work4 > 0.0f ? plus : minus) += 1;
        EXPECT_EQ(plus, 10 * n * (raw == 4 ? 1 : 2));
        EXPECT_EQ(minus, 10 * n);
    }
}

// Phase 10 draws its work angle every 100 frames even off its ring frames (raw 4 rings every 15).
TEST_F(Kind35, Phase10WorkAngleOffRingFrames) {
    Start(35, 10, 4, 1, false, Float_pair{200.0f, 220.0f});
    boss->body1->t = 100;
    Rnd_Seed(31);
    const double w = Rand_sym_double(Two_pi);
    Rnd_Seed(31);
    test_control::Reset_rnd_draws();
    Step();
    EXPECT_EQ(Draws(), 1u);
    EXPECT_EQ(Bullets(), 0);
    Run(4);
    EXPECT_EQ(Bullets(), 0);
    Step();  // t = 105
    ASSERT_EQ(Bullets(), 15);
    EXPECT_EQ(Live_bullets()[0]->work3, static_cast<float>(Two_pi * 0 / 15 + 105 * Pi / 100 + w));
}

// No orbiter is culled before its age reaches its grace of 300, however far out; then the first frame
// outside the cull rectangle removes it.
TEST_F(Kind35, OrbitersOutliveTheCullUntilTheirGrace) {
    Start(35, 10, 5, 1, false, Float_pair{200.0f, 220.0f});
    auto outside = [](const Bullet_rec& r) {
        return r.pos->x < -50.0f || r.pos->x > 450.0f || r.pos->y < -50.0f || r.pos->y > 490.0f;
    };
    std::vector<Bullet_rec*> first;
    Step();
    first = Live_bullets();
    ASSERT_EQ(first.size(), 23u);
    Run(298);  // the first ring has been walked at ages 0 .. 298
    int out = 0;
    for (Bullet_rec* r : first) {
        ASSERT_EQ(r->active, 1);
        ASSERT_EQ(r->frame, 299);
        out += outside(*r) ? 1 : 0;
    }
    EXPECT_GT(out, 0);
    Step();  // age 299: reaching 300, the ones outside go
    int gone = 0;
    for (Bullet_rec* r : first) {
        if (r->active == 1) {
            EXPECT_EQ(r->frame, 300);
            EXPECT_FALSE(outside(*r));
        } else {
            ++gone;
        }
    }
    EXPECT_GT(gone, 0);
}

// ---------------------------------------------------------------- phase 9: the hooked cross

// t = 0: the hub, 16 lasers of age -100 and 8 bend bullets, steered once in the same frame. The outer
// cross burns on t = 150 .. 389 and 750 .. 989, the inner on 450 .. 689; widths 2, 10 over the warning,
// 30 over the harmful opening, 2 again. The bend bullets are harmless until age 50 and reach full size
// by 79.
TEST_F(Kind35, Phase9CrossTimeline) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 9, raw, 1, false, Float_pair{200.0f, 220.0f});
        Step();
        // The hub's and the bends' values, the lasers' values, and one a frame for each of the nine
        // flickering pictures (draw mode 3) in the draw pass.
        constexpr std::uint64_t flicker = 9;
        EXPECT_EQ(Draws(), 1u + 16u + 8u + flicker);
        EXPECT_TRUE(Sounded(39));
        EXPECT_TRUE(Sounded(6));
        EXPECT_EQ(flashes.size(), 9u);
        ASSERT_EQ(Lasers(), 16);
        EXPECT_EQ(Bullets(0), 1);
        EXPECT_EQ(Bullets(1), 4);
        EXPECT_EQ(Bullets(2), 4);
        std::vector<Laser_rec*> beams = Live_lasers();
        Laser_rec& outer = *beams[0];
        Laser_rec& outer_arm = *beams[1];
        Laser_rec& inner = *beams[8];
        EXPECT_EQ(outer.frame, -99);
        EXPECT_NEAR(outer.orbit_angle, Pi / 250, 1e-12);
        EXPECT_NEAR(inner.orbit_angle, wrapped(-Pi / 400), 1e-12);
        EXPECT_EQ(outer.orbit_radius, 105.0f);
        EXPECT_EQ(inner.orbit_radius, 75.0f);
        EXPECT_EQ(outer.anchor_x, 200.0f);
        EXPECT_FLOAT_EQ(outer_arm.anchor_x, static_cast<float>(200.0 + 210.0 * std::cos(Pi / 250 + Pi / 2)));
        EXPECT_FLOAT_EQ(outer_arm.anchor_y, static_cast<float>(220.0 + 210.0 * std::sin(Pi / 250 + Pi / 2)));
        Bullet_rec& bend = *of_state(Live_bullets(), 1)[0];
        EXPECT_FLOAT_EQ(bend.pos->x, static_cast<float>(200.0 + 210.0 * std::cos(Pi / 250)));
        EXPECT_FLOAT_EQ(bend.pos->y, static_cast<float>(220.0 + 210.0 * std::sin(Pi / 250)));
        EXPECT_EQ(bend.scale, 0.5);
        EXPECT_EQ(bend.can_hit, 0);
        auto burns = [](int t, int from) {
            for (int base = from; base < 4200; base += 600)
                if (t >= base && t <= base + 239) return true;
            return false;
        };
        for (int t = 1; t <= 1000; ++t) {
            const std::uint64_t before = Draws();
            Step();
            if (t < 100) {
                EXPECT_EQ(Draws() - before, flicker) << t;
                EXPECT_EQ(outer.width, 2.0f) << t;
                EXPECT_EQ(inner.width, 2.0f) << t;
            }
            EXPECT_EQ(outer.hits_on, burns(t, 150) ? 1 : 0) << t;
            EXPECT_EQ(inner.hits_on, burns(t, 450) ? 1 : 0) << t;
            EXPECT_EQ(Sounded(7), (t >= 150 && t < 160) || (t >= 450 && t < 460) || (t >= 750 && t < 760))
                << t;
            if (t == 49) {
                EXPECT_EQ(bend.can_hit, 0);
            }
            if (t == 50) {
                EXPECT_EQ(bend.can_hit, 1);
            }
            if (t == 79) {
                EXPECT_NEAR(bend.scale, 1.0, 1e-6);
            }
            if (t == 109 || t == 709) {
                EXPECT_NEAR(outer.width, 10.0f, 1e-4) << t;
            }
            if (t == 159 || t == 759) {
                EXPECT_NEAR(outer.width, 30.0f, 1e-4) << t;
            }
            if (t == 399) {
                EXPECT_NEAR(outer.width, 2.0f, 1e-4);
            }
            if (t == 459) {
                EXPECT_NEAR(inner.width, 30.0f, 1e-4);
            }
            if (t == 699) {
                EXPECT_NEAR(inner.width, 2.0f, 1e-4);
            }
            if (t == 100) {
                // The first rays: m directions on the outer cross's turn, three curls each, curled once.
                const int m = raw == 4 ? 4 : 8;
                std::vector<Bullet_rec*> rays = of_state(Live_bullets(), 3);
                ASSERT_EQ(static_cast<int>(rays.size()), 3 * m);
                EXPECT_NEAR(rays[0]->angle,
                            100 * Pi / 250 - static_cast<double>(static_cast<float>(Pi / 250)), 1e-9);
                EXPECT_NEAR(rays[3]->angle,
                            Two_pi / m + 100 * Pi / 250 - static_cast<double>(static_cast<float>(Pi / 250)),
                            1e-9);
                EXPECT_EQ(rays[2]->work3, static_cast<float>(Pi / 150));
            }
            if (t == 400) {
                // The first random shot: angle, speed and value.
                EXPECT_EQ(Draws() - before, 3u + flicker);
                EXPECT_EQ(Bullets(4), 1);
            }
        }
        EXPECT_EQ(Lasers(), 16);
    }
}

// A random shot slows by 0.01 a frame through zero and keeps -2 once there.
TEST_F(Kind35, Phase9RandomShotEndsAtMinusTwo) {
    Start(35, 9, 5, 1, false, Float_pair{200.0f, 220.0f});
    boss->body1->t = 400;
    Step();
    std::vector<Bullet_rec*> shots = of_state(Live_bullets(), 4);
    ASSERT_EQ(shots.size(), 1u);
    Bullet_rec& r = *shots[0];
    EXPECT_GE(r.speed, 1.0f - 0.01f);
    EXPECT_LE(r.speed, 3.0f - 0.01f);
    EXPECT_EQ(r.scale, 1.5);
    r.speed = -1.995f;
    Step();
    EXPECT_EQ(r.speed, -2.0f);
    Step();
    EXPECT_EQ(r.speed, -2.0f);
}

// ---------------------------------------------------------------- phase 11: nets and triggers

// Twenty bursts of six nets on t = 0 .. 95 (1200 nodes, harmless, protected); each node's ring centre
// reaches its target at age 100 with a radius of 20 and the warning sound. The burst of t = 95 aims at
// (0, 418), (400, 418), (190, 440), (210, 440), (190, 0) and (210, 0).
TEST_F(Kind35, Phase11NetsReachTheEdges) {
    Start(35, 11, 5, 1, false, Float_pair{200.0f, 220.0f});
    Step();
    EXPECT_EQ(Draws(), 61u);
    EXPECT_EQ(Bullets(1), 60);
    EXPECT_EQ(flashes.size(), 60u);
    for (Bullet_rec* r : Live_bullets()) {
        EXPECT_EQ(r->can_hit, 0);
        EXPECT_EQ(r->is_protected, 1);
        EXPECT_EQ(r->alpha, 150.0f);
        // Steered at age 0: radius 0 about a centre already a hundredth of the way out.
        EXPECT_EQ(r->pos->x, r->work3);
        EXPECT_EQ(r->pos->y, r->work4);
    }
    // The first node heads for (0, 0) from (200, 220).
    EXPECT_NEAR(Live_bullets()[0]->work3, 198.0f, 1e-4);
    EXPECT_NEAR(Live_bullets()[0]->work4, 217.8f, 1e-4);
    Run(95);  // t = 1 .. 95
    EXPECT_EQ(Bullets(1), 1200);
    std::vector<Bullet_rec*> last;
    for (Bullet_rec* r : Live_bullets())
        if (r->frame == 1) last.push_back(r);
    ASSERT_EQ(last.size(), 60u);
    Run(5);  // t = 96 .. 100: nothing more, and the first nodes arrive
    EXPECT_EQ(Bullets(), 1200);
    EXPECT_TRUE(Sounded(62));
    Run(95);  // t = 101 .. 195: the last burst's nodes are walked at age 100
    EXPECT_TRUE(Sounded(62));
    const Float_pair targets[6] = {{0, 418}, {400, 418}, {190, 440}, {210, 440}, {190, 0}, {210, 0}};
    int at_target[6] = {};
    for (Bullet_rec* r : last) {
        EXPECT_NEAR(std::hypot(r->pos->x - r->work3, r->pos->y - r->work4), 20.0, 1e-3);
        for (int k = 0; k < 6; ++k)
            if (std::fabs(r->work3 - targets[k].x) < 0.01f && std::fabs(r->work4 - targets[k].y) < 0.01f)
                ++at_target[k];
    }
    for (int k = 0; k < 6; ++k) EXPECT_EQ(at_target[k], 10) << k;
    Run(4);  // to t = 199: no trigger yet
    EXPECT_EQ(Bullets(2), 0);
    const std::uint64_t before = Draws();
    Step();  // t = 200
    EXPECT_EQ(Bullets(2), 1);
    EXPECT_EQ(Draws() - before, 2u);
}

// A trigger counts at most two bounces before a frame starts (a corner may add two at once), then
// flies out unclamped.
TEST_F(Kind35, Phase11TriggerBounces) {
    Start(35, 11, 5, 1, false, Float_pair{200.0f, 220.0f});
    boss->body1->t = 200;
    Step();
    ASSERT_EQ(Bullets(2), 1);
    Bullet_rec& tr = *of_state(Live_bullets(), 2)[0];
    tr.pos->x = -1.0f;
    tr.pos->y = 200.0f;
    tr.angle = 3.0;
    Step();
    EXPECT_EQ(tr.work3, 1.0f);
    EXPECT_NEAR(tr.angle, Pi - 3.0, 1e-12);
    tr.pos->x = 401.0f;
    tr.pos->y = -1.0f;
    tr.angle = 5.5;
    Step();
    EXPECT_EQ(tr.work3, 3.0f);
    EXPECT_NEAR(tr.angle, wrapped(-(Pi - 5.5)), 1e-12);
    tr.pos->x = -5.0f;
    tr.pos->y = 200.0f;
    tr.angle = 3.0;
    Step();
    EXPECT_EQ(tr.work3, 3.0f);
    EXPECT_NEAR(tr.angle, 3.0, 1e-12);
    EXPECT_LT(tr.pos->x, -5.0f);
}

// A node the trigger passes is armed (state 3, colour 7, mode 0, the warning sound); 100 frames later
// it throws k bullets of graphic 15 along its ring angle at speeds 1 .. k (k = 1 at raw 4, else 4) with
// sound 40, and rests again.
TEST_F(Kind35, Phase11ArmedNodeReleases) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 11, raw, 1, false, Float_pair{200.0f, 220.0f});
        Run(200);  // t = 0 .. 199
        Bullet_rec* node = nullptr;
        for (Bullet_rec* r : of_state(Live_bullets(), 1))
            if (r->pos->x > 10.0f && r->pos->x < 390.0f && r->pos->y > 10.0f && r->pos->y < 430.0f) node = r;
        ASSERT_NE(node, nullptr);
        Step();  // t = 200: the trigger
        Bullet_rec& tr = *of_state(Live_bullets(), 2)[0];
        // Where the node will be steered to this frame: one more pi/50 about its resting centre.
        const double next = node->angle + Pi / 50;
        tr.pos->x = static_cast<float>(node->work3 + 20.0 * std::cos(next));
        tr.pos->y = static_cast<float>(node->work4 + 20.0 * std::sin(next));
        Step();
        ASSERT_EQ(node->state, 3);
        EXPECT_EQ(node->colour_override, 7);
        EXPECT_EQ(node->draw_mode, 0.0f);
        EXPECT_TRUE(Sounded(62));
        // Armed before the walk reached it (nodes lie below the trigger) or after: 0 or 1 counted.
        const float counted = node->work7;
        EXPECT_TRUE(counted == 0.0f || counted == 1.0f) << counted;
        const int k = raw == 4 ? 1 : 4;
        for (int f = static_cast<int>(counted) + 1; f < 100; ++f) {
            Step();
            ASSERT_EQ(node->state, 3) << f;
        }
        int g15 = 0;
        for (Bullet_rec* r : Live_bullets()) g15 += r->graphic == 15 ? 1 : 0;
        Step();
        EXPECT_EQ(node->state, 1);
        EXPECT_EQ(node->colour_override, -1);
        EXPECT_TRUE(Sounded(40));
        std::vector<float> speeds;
        for (Bullet_rec* r : Live_bullets())
            if (r->graphic == 15 && r->frame == 1 && std::fabs(r->angle - wrapped(node->angle)) < 1e-9)
                speeds.push_back(r->speed);
        std::sort(speeds.begin(), speeds.end());
        ASSERT_EQ(static_cast<int>(speeds.size()), k);
        for (int m = 0; m < k; ++m) EXPECT_EQ(speeds[static_cast<std::size_t>(m)], static_cast<float>(m + 1));
        int now = 0;
        for (Bullet_rec* r : Live_bullets()) now += r->graphic == 15 ? 1 : 0;
        EXPECT_GE(now - g15, k);
    }
}

// ---------------------------------------------------------------- phase 12: the swinging rings

// 25 bullets every 40 frames (raw 5) kept for the whole phase: 2625 by the time limit, past the pool's
// first 2000 slots. A bullet swings out to 2W/3 at age 375.
TEST_F(Kind35, Phase12PoolGrowsPastItsFirstSlots) {
    Start(35, 12, 5, 1, false, Float_pair{200.0f, 220.0f});
    Step();
    Bullet_rec& first = *Live_bullets()[0];
    EXPECT_EQ(first.pos->x, 200.0f);
    EXPECT_EQ(first.angle, 0.0);
    EXPECT_EQ(first.grace, 99999);
    for (int t = 1; t <= 375; ++t) Step();
    EXPECT_NEAR(std::hypot(first.pos->x - 200.0f, first.pos->y - 220.0f), 400.0 * 2 / 3, 1e-3);
    for (int t = 376; t <= 4160; ++t) Step();  // the last volley before the time limit
    EXPECT_EQ(Bullets(1), 2625);
    EXPECT_EQ(boss->bullets->Highest_used(), 2624);
}

// ---------------------------------------------------------------- phase 13: carriers and beams

// D = 160: 30 ring bullets 50 to 150 px about the cycle's point, each with two beams pi/3 apart that
// keep the point; beams grow 20 a frame to 2010, burn from age 100 (sound 7, nothing else that frame),
// widen to 20 by 109, fade from 160, release K pairs of curling bullets from the point at 160 and go at
// 190. A ring bullet laid outside the cull rectangle goes at once, protected or not.
TEST_F(Kind35, Phase13RingBeamsTimeline) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 13, raw);
        boss->body1->t = 160;
        boss->body1->work[0] = 200.0;
        boss->body1->work[1] = 300.0;
        Step();
        ASSERT_EQ(Bullets(2), 30);
        ASSERT_EQ(Lasers(1), 60);
        // Two for the ring, three a ring bullet (its value and its beams'), one a ring bullet for its
        // flickering picture in the draw pass.
        EXPECT_EQ(Draws(), 2u + 30u * 3u + 30u);
        const float h = std::hypot(Live_bullets()[0]->pos->x - 200.0f, Live_bullets()[0]->pos->y - 300.0f);
        EXPECT_GE(h, 50.0f - 1e-3f);
        EXPECT_LE(h, 150.0f + 1e-3f);
        Laser_rec& l = *Live_lasers()[0];
        EXPECT_EQ(l.aux1, 200.0f);
        EXPECT_EQ(l.aux2, 300.0f);
        EXPECT_NEAR(turn_between(Live_lasers()[1]->angle, l.angle), Pi / 3, 1e-9);
        const int K = raw == 4 ? 1 : 4;
        for (int c = 1; c <= 190; ++c) {
            const int curls = Bullets(3);
            Step();
            if (c == 99) {
                EXPECT_EQ(l.length, 2010.0f);
            }
            if (c == 100) {
                EXPECT_EQ(l.hits_on, 1);
                EXPECT_FLOAT_EQ(l.width, 3.8f);
                EXPECT_TRUE(Sounded(7));
            }
            if (c == 109) {
                EXPECT_NEAR(l.width, 20.0f, 1e-4);
            }
            if (c == 159) {
                EXPECT_EQ(l.hits_on, 1);
            }
            if (c == 160) {
                EXPECT_EQ(l.hits_on, 0);
                EXPECT_EQ(Bullets(3) - curls, 60 * 2 * K);
                EXPECT_TRUE(Sounded(40));
            }
            if (c == 189) {
                EXPECT_EQ(l.active, 1);
                EXPECT_NEAR(l.width, 0.0f, 1e-4);
                EXPECT_EQ(Bullets(2), 30);
            }
            if (c == 190) {
                // The ring bullets and their beams go at the same age.
                EXPECT_EQ(l.active, 0);
                EXPECT_EQ(Bullets(2), 0);
                EXPECT_EQ(Lasers(1), 0);
            }
        }
        // A ring about a point low enough that some of it lies past the cull rectangle.
        Start(35, 13, raw);
        boss->body1->t = 160;
        boss->body1->work[0] = 200.0;
        boss->body1->work[1] = 470.0;
        Step();
        EXPECT_LT(Bullets(2), 30);
        EXPECT_EQ(Lasers(1), 60);
    }
}

// t = 0: the point, the move, ten harmful carriers and the fan of 200; carriers dash at 150 and go at 160.
TEST_F(Kind35, Phase13CycleStart) {
    Start(35, 13, 5);
    Step();
    EXPECT_EQ(Bullets(1), 10);
    EXPECT_EQ(Bullets(0), 200);
    for (Bullet_rec* r : of_state(Live_bullets(), 1)) EXPECT_EQ(r->can_hit, 1);
    const double px = boss->body1->work[0], py = boss->body1->work[1];
    EXPECT_GE(px, 100.0);
    EXPECT_LE(px, 300.0);
    EXPECT_GE(py, 270.0);
    EXPECT_LE(py, 390.0);
    Bullet_rec& c = *of_state(Live_bullets(), 1)[0];
    Run(149);
    EXPECT_EQ(c.speed, 0.0f);
    Step();  // age 150
    EXPECT_EQ(c.speed, 5.0f);
    EXPECT_TRUE(Sounded(40));
    Run(9);
    EXPECT_EQ(Bullets(1), 10);
    Step();  // age 160
    EXPECT_EQ(Bullets(1), 0);
}

// ---------------------------------------------------------------- phase 14: side volleys

// A carrier is fired straight down with a random starting age 30 + [-30, 30], drawn before its value;
// it drops its first side volley (K = 7 a side, 5 at raw 4, at right angles, speeds 1 + 0.25 k) when its
// age leaves Q/2 on division by Q (60, or 80 at raw 4).
TEST_F(Kind35, Phase14SideVolleyFromRandomStart) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 14, raw);
        Rnd_Seed(5);
        const int r = Rand_sym_int(30);
        Rnd_Seed(5);
        Step();
        ASSERT_EQ(Bullets(1), 1);
        Bullet_rec& c = *of_state(Live_bullets(), 1)[0];
        EXPECT_EQ(c.frame, 30 + r + 1);
        EXPECT_NEAR(c.angle, pattern_kit::Half_pi, 1e-12);
        EXPECT_EQ(c.speed, 1.01f);
        const int Q = raw == 4 ? 80 : 60, K = raw == 4 ? 5 : 7;
        int first = 0;
        while ((30 + r + first) % Q != Q / 2) ++first;
        if (first == 0) {
            EXPECT_EQ(Bullets(2), 2 * K);
            continue;
        }
        EXPECT_EQ(Bullets(2), 0);
        for (int t = 1; t < first; ++t) Step();
        EXPECT_EQ(Bullets(2), 0);
        Step();
        std::vector<Bullet_rec*> side;
        for (Bullet_rec* b : of_state(Live_bullets(), 2))
            if (b->frame >= 1 && b->frame <= 61) side.push_back(b);
        ASSERT_EQ(static_cast<int>(side.size()), 2 * K);
        // Side j = 0 leaves at the carrier's angle + pi/2, side 1 at + 3pi/2; the first speeds 1, 1.25.
        EXPECT_NEAR(side[0]->angle, wrapped(c.angle + Pi / 2), 1e-9);
        EXPECT_NEAR(side[static_cast<std::size_t>(K)]->angle, wrapped(c.angle + Pi / 2 + Pi), 1e-9);
        EXPECT_EQ(side[0]->alpha, 150.0f);
        EXPECT_EQ(side[1]->draw_mode, 1.0f);
    }
}

// ---------------------------------------------------------------- phase 15: orbit volleys

// The orbit volleys of a cycle (sound 6 marks them): b = 0, 150, 180, ... 300 and 540, 555, ... 705;
// at raw 4 b = 0, 180, 240, 300 and 540, 570, ... 690.
TEST_F(Kind35, Phase15VolleyFramesInTheCycle) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        Start(35, 15, raw);
        std::vector<int> seen, expect{0};
        for (int b = 150; b <= 329; ++b)
            if (b % (raw == 4 ? 60 : 30) == 0) expect.push_back(b);
        for (int b = 540; b <= 719; b += raw == 4 ? 30 : 15) expect.push_back(b);
        expect.push_back(1010);
        for (int t = 0; t <= 1010; ++t) {
            Step();
            if (Sounded(6)) seen.push_back(t);
        }
        EXPECT_EQ(seen, expect);
    }
}

// One volley's orbiters fly out at 125 and each turns into three splinters of graphic 19 at 130; every
// splinter gives three of the next graphic at its age 6 (10, then 3, then 7) and goes; a graphic-7
// splinter just goes. So one volley ends in 10 x (3 + 9 + 27 + 81) splinters.
TEST_F(Kind35, Phase15SplinterChain) {
    path = [](int) { return Float_pair{200.0f, 250.0f}; };
    Start(35, 15, 5);
    std::map<int, int> fired;                               // by graphic
    std::map<const Bullet_rec*, std::pair<int, int>> last;  // graphic and age of last frame
    for (int t = 0; t < 200; ++t) {
        Step();
        std::map<const Bullet_rec*, std::pair<int, int>> now;
        for (Bullet_rec* r : of_state(Live_bullets(), 2)) {
            now[r] = {r->graphic, r->frame};
            auto it = last.find(r);
            if (it == last.end() || it->second.first != r->graphic || it->second.second != r->frame - 1)
                fired[r->graphic] += 1;
        }
        last = now;
        if (t == 124) {
            EXPECT_EQ(of_state(Live_bullets(), 1)[0]->speed, 0.0f);
        }
        if (t == 125) {
            EXPECT_EQ(of_state(Live_bullets(), 1)[0]->speed, 6.0f);
        }
        if (t == 129) {
            EXPECT_EQ(Bullets(1), 10);
        }
        if (t == 130) {
            EXPECT_EQ(Bullets(1), 0);
        }
    }
    EXPECT_EQ(fired[19], 30);
    EXPECT_EQ(fired[10], 90);
    EXPECT_EQ(fired[3], 270);
    EXPECT_EQ(fired[7], 810);
    EXPECT_EQ(Bullets(2), 0);
}

// ---------------------------------------------------------------- phase 16: curling rings

// Rings at t = 0, 150, 289, 418, ... 1011 (raw 4) and 0, 150, 175, 200 (raw 5); the bullets curl by
// pi/150 a frame (even ones one way) until age 100 and slow by 0.005 to 0.75 (raw 4) or 1.0.
TEST_F(Kind35, Phase16RingFramesAndCurl) {
    auto rings = [&](int raw, int frames) {
        std::vector<int> out;
        Start(35, 16, raw);
        for (int t = 0; t < frames; ++t) {
            Step();
            if (!flashes.empty()) out.push_back(t);
        }
        return out;
    };
    EXPECT_EQ(rings(4, 1012), (std::vector<int>{0, 150, 289, 418, 537, 647, 749, 843, 930, 1011}));
    EXPECT_EQ(rings(5, 201), (std::vector<int>{0, 150, 175, 200}));
    for (int raw : {4, 5}) {
        Start(35, 16, raw);
        Step();
        std::vector<Bullet_rec*> ring = Live_bullets();
        ASSERT_EQ(ring.size(), raw == 4 ? 100u : 150u);
        // The pair leaving nearest straight down stays in the field for the whole curl.
        std::size_t down = 0;
        for (std::size_t i = 0; i < ring.size(); i += 2)
            if (turn_between(ring[i]->move_angle, Pi / 2) < turn_between(ring[down]->move_angle, Pi / 2))
                down = i;
        Bullet_rec& even = *ring[down];
        Bullet_rec& odd = *ring[down + 1];
        const double e0 = even.move_angle - Pi / 150, o0 = odd.move_angle + Pi / 150;
        EXPECT_EQ(even.angle, 0.0);  // on the boss at its first pass
        Run(120);
        ASSERT_EQ(even.active, 1);
        ASSERT_EQ(odd.active, 1);
        EXPECT_NEAR(turn_between(even.move_angle, e0 + 100 * Pi / 150), 0.0, 1e-9);
        EXPECT_NEAR(turn_between(odd.move_angle, o0 - 100 * Pi / 150), 0.0, 1e-9);
        // The floor: 0.005 less would go below it.
        const float floor_speed = raw == 4 ? 0.75f : 1.0f;
        odd.speed = floor_speed + 0.002f;
        Step();
        EXPECT_EQ(odd.speed, floor_speed);
        Step();
        EXPECT_EQ(odd.speed, floor_speed);
    }
}

// ---------------------------------------------------------------- phase 17: the survival card

// The nine windows by the new bullets of each frame (a state per window, mines in state 4).
TEST_F(Kind35, Phase17Windows) {
    for (int raw : {4, 5}) {
        SCOPED_TRACE(raw);
        const bool mild = raw == 4;
        Start(35, 17, raw);
        for (int t = 0; t < 3600; ++t) {
            Step();
            int fresh[6] = {};
            for (Bullet_rec* r : Live_bullets())
                if (r->frame == 1 && r->state >= 0 && r->state <= 5) fresh[r->state] += 1;
            int expect[6] = {};
            if (t < 400 && t % (mild ? 50 : 25) == 1) expect[1] = mild ? 10 : 20;
            if (t >= 400 && t < 600 && t % 200 < 100 && t % 2 == 0) expect[2] = mild ? 8 : 15;
            if (t >= 800 && t < 1100 && t % (mild ? 8 : 4) == 0) expect[3] = 9;
            if (t >= 1200 && t < 1550 && t % (mild ? 10 : 5) == 0) expect[4] = 1;
            if (t >= 1600 && t < 1950 && t % (mild ? 10 : 5) == 0) expect[4] = 1;
            if (t >= 2000 && t < 2300 && t % (mild ? 30 : 15) == 0) expect[4] = 2;
            if (t >= 2400 && t < 2800 && t % (mild ? 60 : 50) == 0) expect[4] = mild ? 15 : 20;
            if (t >= 2800 && t < 3100 && t % (mild ? 60 : 50) == 0) expect[5] = mild ? 10 : 15;
            if (t >= 3200 && t % (mild ? 8 : 5) == 0) expect[0] = 12;
            for (int s = 1; s <= 5; ++s) ASSERT_EQ(fresh[s], expect[s]) << "t " << t << " state " << s;
            if (t >= 3200) {
                ASSERT_EQ(fresh[0], expect[0]) << t;
            }
            if (t == 1) {
                EXPECT_TRUE(flashes.empty());  // window 1 has no flash
            }
        }
    }
}

// Window 1's circles start as a point at (cx, 1) and open to 200 at age 200 while the centre sinks a
// pixel a frame; window 2's open from the middle to 400; a mine bursts into 30 at age 100 and goes.
TEST_F(Kind35, Phase17CirclesAndMines) {
    Start(35, 17, 5);
    Step();
    Step();  // t = 1
    std::vector<Bullet_rec*> circle = of_state(Live_bullets(), 1);
    ASSERT_EQ(circle.size(), 20u);
    Bullet_rec& c = *circle[0];
    EXPECT_EQ(c.pos->x, c.work5);
    EXPECT_EQ(c.pos->y, 1.0f);
    for (int a = 1; a <= 200; ++a) Step();
    EXPECT_EQ(c.work6, 201.0f);
    EXPECT_NEAR(std::hypot(c.pos->x - c.work5, c.pos->y - c.work6), 200.0, 1e-3);

    Start(35, 17, 5);
    boss->body1->t = 400;
    Step();
    std::vector<Bullet_rec*> middle = of_state(Live_bullets(), 2);
    ASSERT_EQ(middle.size(), 15u);
    EXPECT_EQ(middle[0]->pos->x, 200.0f);
    EXPECT_EQ(middle[0]->pos->y, 220.0f);
    // Flashes at the boss, where the bullets were fired.
    EXPECT_EQ(flashes[0].x, 200.0f);
    EXPECT_EQ(flashes[0].y, 100.0f);

    Start(35, 17, 5);
    boss->body1->t = 1200;
    Step();
    ASSERT_EQ(Bullets(4), 1);
    Bullet_rec& m = *of_state(Live_bullets(), 4)[0];
    EXPECT_EQ(m.pos->y, 440.0f);
    boss->body1->t = 1100;  // a quiet stretch, so only the mine acts
    Run(99);
    EXPECT_EQ(m.active, 1);
    Step();
    EXPECT_EQ(m.active, 0);
    std::vector<float> speeds;
    for (Bullet_rec* r : of_state(Live_bullets(), 0))
        if (r->frame == 1) speeds.push_back(r->speed);
    ASSERT_EQ(speeds.size(), 30u);
    std::sort(speeds.begin(), speeds.end());
    EXPECT_EQ(speeds.back(), 1.0f + 0.5f * 29.0f);
}

// Window 9: four arms of three from the middle; the speed factor 1 + (t - 3200) 0.01 keeps growing in
// the 150 closing frames of a whole fight, which ends by time with the boss's HP untouched.
TEST_F(Kind35, Phase17ClosingFramesOfAWholeFight) {
    Start(35, 17, 5, 1, true);
    const int hp = boss->body1->hp;
    boss->body1->t = 3590;
    boss->body1->time_left = 10;
    for (int t = 3590; t < 3600 + 150; ++t) {
        Step();
        if (t % 5 != 0) continue;
        std::vector<float> speeds;
        for (Bullet_rec* r : of_state(Live_bullets(), 0))
            if (r->frame == 1) speeds.push_back(r->speed);
        ASSERT_EQ(speeds.size(), 12u) << t;
        const float factor = 1.0f + static_cast<float>(t - 3200) * 0.01f;
        EXPECT_EQ(*std::max_element(speeds.begin(), speeds.end()), factor * 5.0f / 5.0f) << t;
    }
    EXPECT_EQ(boss->body1->hp, hp);
    EXPECT_EQ(boss->body1->t, 3750);
    Step();
    EXPECT_EQ(Bullets(), 0);
}

// ---------------------------------------------------------------- phases 8 to 17 by hand

// Phase 12's swing at age a: p = pi/5 for a = 100, r = 2W/3 sin(a pi/750).
const double k35_swing_r = 400.0 * std::sin(100 * Pi / 750) * 2 / 3;
// Phase 11: net side 0 of group 1 at t = 0 runs from the boss (200, 100) to (0, 0); group 2 to (0, 440).
const double k35_net_heading = std::atan2(-100.0, -200.0);
const double k35_net_reach = std::sqrt(200.0 * 200.0 + 100.0 * 100.0);
// Phase 17: the state-2 circle of t = 400 opens to 400 sin(a pi/400) along work3 + a 2 pi/1000.
const double k35_circle_e = static_cast<float>(4 * Pi / 3) + 100 * 0.006283185307178;
const double k35_circle_d = 400.0 * std::sin(100 * 0.0078539816339725);

const boss_test::Row kind35_rows_8_17[] = {
    // Phase 8: volleys of 6 laid on the boss for 10 frames; each bullet's distance is its age.
    {"orbit volley", 8, 5, 1, 'b', 1, 0, F::Count, 6, 0},
    {"orbit volley", 8, 5, 1, 'b', 1, 0, F::X, 200.0, 1e-4},
    {"orbit volley", 8, 5, 1, 'b', 1, 0, F::Y, 100.0, 1e-4},
    {"orbit volley", 8, 5, 1, 'b', 1, 0, F::Angle, 0.0, 1e-9},
    {"orbit volley", 8, 5, 1, 'b', 1, 0, F::Speed, 0.0, 0},
    {"orbit volley", 8, 5, 1, 'b', 1, 0, F::Grace, 300, 0},
    {"orbit volley", 8, 5, 1, 'b', 1, 0, F::Work4, 1.0, 0},
    {"orbit volley", 8, 5, 1, 'b', 1, -1, F::Work3, 5 * Two_pi / 6, 1e-6},
    {"ten frames", 8, 5, 10, 'b', 1, 0, F::Count, 60, 0},
    {"ten frames", 8, 5, 11, 'b', 1, 0, F::Count, 60, 0},
    {"age 25", 8, 5, 26, 'B', 0, 0, F::X, 200.0 + 25.0 * std::cos(Half_pi), 1e-3},
    {"age 25", 8, 5, 26, 'B', 0, 0, F::Y, 125.0, 1e-3},
    {"age 25", 8, 5, 26, 'B', 0, 0, F::Angle, -Half_pi, 1e-5},
    {"age 50", 8, 5, 51, 'B', 0, 0, F::X, 150.0, 1e-3},
    {"age 50", 8, 5, 51, 'B', 0, 0, F::Angle, 0.0, 1e-5},
    {"orbit volley, raw 4", 8, 4, 1, 'b', 1, 0, F::Count, 4, 0},
    // Phase 9: the hub, the crosses (ages from -100) and the bends, turned once in the first frame.
    {"hub", 9, 5, 1, 'b', 0, 0, F::Count, 1, 0},
    {"hub", 9, 5, 1, 'b', 0, 0, F::X, 200.0, 0},
    {"hub", 9, 5, 1, 'b', 0, 0, F::Y, 220.0, 0},
    {"hub", 9, 5, 1, 'b', 0, 0, F::Graphic, 10, 0},
    {"hub", 9, 5, 1, 'b', 0, 0, F::Draw_mode, 3.0, 0},
    {"hub", 9, 5, 1, 'b', 0, 0, F::Colour_override, 1, 0},
    {"outer cross", 9, 5, 1, 'l', 1, 0, F::Count, 4, 0},
    {"outer cross", 9, 5, 1, 'l', 1, 0, F::Orbit_angle, Pi / 250, 1e-9},
    {"outer cross", 9, 5, 1, 'l', 1, 0, F::Length, 210.0, 0},
    {"outer cross", 9, 5, 1, 'l', 1, 0, F::Orbit_radius, 105.0, 0},
    {"outer cross", 9, 5, 1, 'l', 1, 0, F::X, 200.0 + 105.0 * std::cos(Pi / 250), 1e-4},
    {"outer cross", 9, 5, 1, 'l', 1, 0, F::Y, 220.0 + 105.0 * std::sin(Pi / 250), 1e-4},
    {"outer cross", 9, 5, 1, 'l', 1, 0, F::Age, -99, 0},
    {"outer cross", 9, 5, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"outer cross", 9, 5, 1, 'l', 1, 0, F::Colour_override, 1, 0},
    {"outer cross", 9, 5, 1, 'l', 1, 0, F::Width, 2.0, 0},
    {"outer cross", 9, 5, 1, 'l', 1, -1, F::Orbit_angle, 3 * Half_pi + Pi / 250, 1e-9},
    {"outer bends' lines", 9, 5, 1, 'l', 2, 0, F::Anchor_x, 200.0 + 210.0 * std::cos(Pi / 250 + Half_pi),
     1e-3},
    {"outer bends' lines", 9, 5, 1, 'l', 2, 0, F::Anchor_y, 220.0 + 210.0 * std::sin(Pi / 250 + Half_pi),
     1e-3},
    {"inner cross", 9, 5, 1, 'l', 3, 0, F::Orbit_angle, -Pi / 400, 1e-9},
    {"inner cross", 9, 5, 1, 'l', 3, 0, F::Orbit_radius, 75.0, 0},
    {"inner cross", 9, 5, 1, 'l', 3, 0, F::Colour_override, 3, 0},
    {"inner cross", 9, 5, 1, 'l', 4, 0, F::Anchor_x, 200.0 + 150.0 * std::cos(-Pi / 400 + Half_pi), 1e-3},
    {"outer bends", 9, 5, 1, 'b', 1, 0, F::Count, 4, 0},
    {"outer bends", 9, 5, 1, 'b', 1, 0, F::Angle, Pi / 250, 1e-9},
    {"outer bends", 9, 5, 1, 'b', 1, 0, F::X, 200.0 + 210.0 * std::cos(Pi / 250), 1e-3},
    {"outer bends", 9, 5, 1, 'b', 1, 0, F::Y, 220.0 + 210.0 * std::sin(Pi / 250), 1e-3},
    {"outer bends", 9, 5, 1, 'b', 1, 0, F::Scale, 0.5, 0},
    {"outer bends", 9, 5, 1, 'b', 1, 0, F::Can_hit, 0, 0},
    {"inner bends", 9, 5, 1, 'b', 2, 0, F::Angle, -Pi / 400, 1e-9},
    {"inner bends", 9, 5, 1, 'b', 2, 0, F::X, 200.0 + 150.0 * std::cos(-Pi / 400), 1e-3},
    {"inner bends", 9, 5, 1, 'b', 2, 0, F::Colour_override, 3, 0},
    {"bends grow at 50", 9, 5, 51, 'b', 1, 0, F::Scale, 0.5 + 1.0 / 60, 1e-6},
    {"bends grow at 50", 9, 5, 51, 'b', 1, 0, F::Can_hit, 1, 0},
    {"bends grow at 50", 9, 5, 50, 'b', 1, 0, F::Can_hit, 0, 0},
    // t = 100: rays of 8 x 3 on the turning cross (100 pi/250), curling by pi/d from their first pass.
    {"rays", 9, 5, 101, 'b', 3, 0, F::Count, 24, 0},
    {"rays", 9, 5, 101, 'b', 3, 0, F::Angle, 100 * Pi / 250 - Pi / 250, 1e-6},
    {"rays", 9, 5, 101, 'b', 3, 0, F::Speed, 3.0, 0},
    {"rays", 9, 5, 101, 'b', 3, 0, F::Work3, Pi / 250, 1e-7},
    {"rays", 9, 5, 101, 'b', 3, 0, F::Colour_override, 1, 0},
    {"rays", 9, 5, 101, 'b', 3, 0, F::X, 200.0 + 3.0 * std::cos(100 * Pi / 250 - Pi / 250), 1e-4},
    {"rays", 9, 5, 101, 'b', 3, 1, F::Work3, Pi / 200, 1e-7},
    {"rays", 9, 5, 101, 'b', 3, -1, F::Angle, 7 * Two_pi / 8 + 100 * Pi / 250 - Pi / 150, 1e-6},
    {"rays, raw 4", 9, 4, 101, 'b', 3, 0, F::Count, 12, 0},
    {"outer cross armed at 150", 9, 5, 151, 'l', 1, 0, F::Hits_on, 1, 0},
    {"outer cross armed at 150", 9, 5, 151, 'l', 1, 0, F::Width, 12.0, 1e-4},
    {"outer cross armed at 150", 9, 5, 151, '-', 0, 0, F::Sound, 7, 0},
    // From b = 300 (t = 400) random shots, slowing 0.01 a frame, every 4 frames (raw 4: 15).
    {"random shot", 9, 5, 2, 'b', 4, 0, F::Count, 1, 0, 399},
    {"random shot", 9, 5, 2, 'b', 4, 0, F::Speed, 1.99, 1e-6, 399},
    {"random shot", 9, 5, 2, 'b', 4, 0, F::X, 201.99, 1e-4, 399},
    {"random shot", 9, 5, 2, 'b', 4, 0, F::Scale, 1.5, 0, 399},
    {"random shot", 9, 5, 2, 'b', 4, 0, F::Colour_override, 3, 0, 399},
    {"random shot", 9, 5, 2, 'b', 4, 0, F::Graphic, 17, 0, 399},
    {"random shot at 304", 9, 5, 2, 'b', 4, 0, F::Count, 1, 0, 403},
    {"no random shot at 304, raw 4", 9, 4, 2, 'b', 4, 0, F::Count, 0, 0, 403},
    // Phase 10: rings of 23 every 5, each turned t pi/100; distance = age, turning pi/1000 a frame.
    {"ring", 10, 5, 1, 'b', 1, 0, F::Count, 23, 0},
    {"ring", 10, 5, 1, 'b', 1, 0, F::X, 200.0, 1e-4},
    {"ring", 10, 5, 1, 'b', 1, 0, F::Grace, 300, 0},
    {"ring", 10, 5, 1, 'b', 1, -1, F::Work3, 22 * Two_pi / 23, 1e-6},
    {"second ring", 10, 5, 6, 'B', 0, 23, F::Work3, 5 * Pi / 100, 1e-6},
    {"spreading", 10, 5, 6, 'B', 0, 0, F::X, 200.0 + 5.0 * std::cos(5 * Pi / 1000), 1e-3},
    {"spreading", 10, 5, 6, 'B', 0, 0, F::Y, 100.0 + 5.0 * std::sin(5 * Pi / 1000), 1e-3},
    {"spreading", 10, 5, 6, 'B', 0, 0, F::Angle, Pi + 5 * Pi / 1000, 1e-5},
    {"ring, raw 4", 10, 4, 1, 'b', 1, 0, F::Count, 15, 0},
    {"ring, raw 4: every 15", 10, 4, 6, 'b', 1, 0, F::Count, 15, 0},
    // Phase 11: six nets of 10 every 5 frames; a node's ring centre walks 1/100 of the way a frame.
    {"nets", 11, 5, 1, 'b', 1, 0, F::Count, 60, 0},
    {"nets", 11, 5, 1, 'b', 1, 0, F::X, 198.0, 1e-3},
    {"nets", 11, 5, 1, 'b', 1, 0, F::Y, 99.0, 1e-3},
    {"nets", 11, 5, 1, 'b', 1, 0, F::Angle, Pi / 50, 1e-9},
    {"nets", 11, 5, 1, 'b', 1, 0, F::Move_angle, k35_net_heading, 1e-6},
    {"nets", 11, 5, 1, 'b', 1, 0, F::Work6, k35_net_reach, 1e-3},
    {"nets", 11, 5, 1, 'b', 1, 0, F::Alpha, 150.0, 0},
    {"nets", 11, 5, 1, 'b', 1, 0, F::Can_hit, 0, 0},
    {"nets", 11, 5, 1, 'b', 1, 0, F::Colour_override, 1, 0},
    {"nets", 11, 5, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"nets", 11, 5, 1, 'b', 1, 1, F::X, 202.0, 1e-3},
    {"nets", 11, 5, 1, 'b', 1, 1, F::Move_angle, std::atan2(-100.0, 200.0), 1e-6},
    {"nets", 11, 5, 1, 'b', 1, 20, F::Move_angle, std::atan2(340.0, -200.0), 1e-6},
    {"nets", 11, 5, 1, 'b', 1, 20, F::Y, 103.4, 1e-3},
    {"nets", 11, 5, 1, 'b', 1, 40, F::Y, 99.0, 1e-3},
    {"nets", 11, 5, 1, 'b', 1, 2, F::Angle, Two_pi / 10 + Pi / 50, 1e-9},
    {"nets", 11, 5, 1, '-', 0, 0, F::Flashes, 60, 0},
    {"opening", 11, 5, 51, 'B', 0, 0, F::X, 98.0 + 10.0 * std::cos(51 * Pi / 50), 1e-2},
    {"opening", 11, 5, 51, 'B', 0, 0, F::Y, 49.0 + 10.0 * std::sin(51 * Pi / 50), 1e-2},
    // Phase 12: rings of 25 swing out by 2W/3 sin(a pi/750) while turning pi/500 a frame.
    {"ring", 12, 5, 1, 'b', 1, 0, F::Count, 25, 0},
    {"ring", 12, 5, 1, 'b', 1, 0, F::X, 200.0, 1e-4},
    {"ring", 12, 5, 1, 'b', 1, 0, F::Grace, 99999, 0},
    {"ring", 12, 5, 1, 'b', 1, -1, F::Work3, 24 * Two_pi / 25, 1e-6},
    {"swing", 12, 5, 101, 'B', 0, 0, F::X, 200.0 + std::cos(Pi / 5) * k35_swing_r, 1e-2},
    {"swing", 12, 5, 101, 'B', 0, 0, F::Y, 100.0 + std::sin(Pi / 5) * k35_swing_r, 1e-2},
    {"swing", 12, 5, 101, 'B', 0, 0, F::Angle, Pi + Pi / 5, 1e-5},
    {"second ring at 40", 12, 5, 41, 'B', 0, 25, F::Work3, 40 * Pi / 100, 1e-6},
    {"ring, raw 4", 12, 4, 1, 'b', 1, 0, F::Count, 15, 0},
    // Phase 13: the point (200, 330); the boss hops 60 right; ten carriers walk there; the fan of 200.
    {"carriers", 13, 5, 1, 'b', 1, 0, F::Count, 10, 0},
    {"carriers", 13, 5, 1, 'b', 1, 0, F::X, 200.0, 1e-4},
    {"carriers", 13, 5, 1, 'b', 1, 0, F::Y, 102.3, 1e-4},
    {"carriers", 13, 5, 1, 'b', 1, 0, F::Move_angle, Half_pi, 1e-6},
    {"carriers", 13, 5, 1, 'b', 1, 0, F::Work6, 230.0, 1e-4},
    {"carriers", 13, 5, 1, 'b', 1, 0, F::Can_hit, 1, 0},
    {"carriers", 13, 5, 1, 'b', 1, -1, F::Angle, 9 * Two_pi / 10 + Pi / 50, 1e-9},
    {"carriers", 13, 5, 1, '-', 0, 0, F::Boss_work0, 200.0, 0},
    {"carriers", 13, 5, 1, '-', 0, 0, F::Boss_work1, 330.0, 0},
    {"fan", 13, 5, 1, 'b', 0, 0, F::Count, 200, 0},
    {"fan", 13, 5, 1, 'b', 0, 0, F::Angle, Pi / 4, 1e-9},
    {"fan", 13, 5, 1, 'b', 0, 0, F::Speed, 2.0, 0},
    {"fan", 13, 5, 1, 'b', 0, 0, F::X, 200.0 + 2.0 * std::cos(Pi / 4), 1e-4},
    {"fan", 13, 5, 1, 'b', 0, 0, F::Graphic, 3, 0},
    {"fan", 13, 5, 1, 'b', 0, 1, F::Speed, 3.0, 0},
    {"fan", 13, 5, 1, 'b', 0, -1, F::Angle, Pi / 4 - 99 * 3 * Pi / 200, 1e-9},
    {"hop", 13, 5, 76, '-', 0, 0, F::Boss_x, 200.0 + 120.0 / 150 * 74 - 60.0 / 22500 * 74 * 74, 1e-2},
    {"at the point", 13, 5, 101, 'B', 0, 0, F::X, 200.0 + 20.0 * std::cos(101 * Pi / 50), 1e-2},
    {"at the point", 13, 5, 101, 'B', 0, 0, F::Y, 330.0 + 20.0 * std::sin(101 * Pi / 50), 1e-2},
    {"ring at 160", 13, 5, 161, 'b', 2, 0, F::Count, 30, 0},
    {"ring at 160", 13, 5, 161, 'b', 2, 0, F::X, 300.0, 1e-3},
    {"ring at 160", 13, 5, 161, 'b', 2, 0, F::Y, 330.0, 1e-3},
    {"ring at 160", 13, 5, 161, 'b', 2, 0, F::Draw_mode, 3.0, 0},
    {"ring at 160", 13, 5, 161, 'b', 1, 0, F::Count, 0, 0},
    {"ring at 160", 13, 5, 161, 'l', 1, 0, F::Count, 60, 0},
    {"ring at 160", 13, 5, 161, 'l', 1, 0, F::Angle, -Pi / 6, 1e-9},
    {"ring at 160", 13, 5, 161, 'l', 1, 0, F::Length, 30.0, 0},
    {"ring at 160", 13, 5, 161, 'l', 1, 0, F::X, 300.0, 1e-3},
    {"ring at 160", 13, 5, 161, 'l', 1, 0, F::Aux1, 200.0, 0},
    {"ring at 160", 13, 5, 161, 'l', 1, 0, F::Aux2, 330.0, 0},
    {"ring at 160", 13, 5, 161, 'l', 1, 0, F::Graphic, 86, 0},
    {"ring at 160", 13, 5, 161, 'l', 1, 1, F::Angle, Pi / 6, 1e-9},
    {"ring at 160", 13, 5, 161, '-', 0, 0, F::Sound, 6, 0},
    {"next cycle at 200", 13, 5, 201, 'b', 1, 0, F::Count, 10, 0},
    {"no cycle at 200, raw 4", 13, 4, 201, 'b', 1, 0, F::Count, 0, 0},
    // Phase 14: the carrier (start age 30) drops its side rows at once, and so do they (ages 30 too).
    {"carrier", 14, 5, 1, 'b', 1, 0, F::Count, 1, 0},
    {"carrier", 14, 5, 1, 'b', 1, 0, F::Speed, 1.0099999904632568, 1e-7},
    {"carrier", 14, 5, 1, 'b', 1, 0, F::Y, 100.0 + 1.0099999904632568, 1e-4},
    {"carrier", 14, 5, 1, 'b', 1, 0, F::Age, 31, 0},
    {"carrier", 14, 5, 1, 'b', 1, 0, F::Angle, Half_pi, 1e-9},
    {"side rows", 14, 5, 1, 'b', 2, 0, F::Count, 14, 0},
    {"side rows", 14, 5, 1, 'b', 2, 0, F::Angle, Pi, 1e-9},
    {"side rows", 14, 5, 1, 'b', 2, 0, F::Speed, 1.0099999904632568, 1e-7},
    {"side rows", 14, 5, 1, 'b', 2, 0, F::Alpha, 150.0, 0},
    {"side rows", 14, 5, 1, 'b', 2, 0, F::Draw_mode, 1.0, 0},
    {"side rows", 14, 5, 1, 'b', 2, 6, F::Speed, 2.5 * 1.0099999904632568, 1e-6},
    {"side rows", 14, 5, 1, 'b', 2, -1, F::Angle, 0.0, 1e-9},
    {"second rows", 14, 5, 1, 'b', 3, 0, F::Count, 196, 0},
    {"second rows", 14, 5, 1, 'b', 3, 0, F::Angle, 3 * Half_pi, 1e-9},
    {"second rows", 14, 5, 1, 'b', 3, 0, F::Y, 100.0 - 1.0099999904632568, 1e-4},
    {"carrier, raw 4", 14, 4, 1, 'b', 2, 0, F::Count, 0, 0},
    {"carrier, raw 4: rows at age 40", 14, 4, 11, 'b', 2, 0, F::Count, 10, 0},
    // Phase 15: ten orbiters walk to the player in 120 frames (300/120 a frame down), the ring of 40.
    {"orbiters", 15, 5, 1, 'b', 1, 0, F::Count, 10, 0},
    {"orbiters", 15, 5, 1, 'b', 1, 0, F::X, 200.0, 1e-4},
    {"orbiters", 15, 5, 1, 'b', 1, 0, F::Y, 102.5, 1e-4},
    {"orbiters", 15, 5, 1, 'b', 1, 0, F::Angle, Pi / 100, 1e-9},
    {"orbiters", 15, 5, 1, 'b', 1, 0, F::Move_angle, Half_pi, 1e-6},
    {"orbiters", 15, 5, 1, 'b', 1, 0, F::Work6, 300.0, 1e-4},
    {"orbiters", 15, 5, 1, 'b', 1, 0, F::Colour_override, 1, 0},
    {"orbiters", 15, 5, 1, 'b', 1, -1, F::Angle, 9 * Two_pi / 10 + Pi / 100, 1e-9},
    {"orbiters", 15, 5, 1, '-', 0, 0, F::Flash_x, 170.0, 1e-4},
    {"orbiters", 15, 5, 1, '-', 0, 0, F::Sound, 6, 0},
    {"orbit ring", 15, 5, 1, 'b', 0, 0, F::Count, 40, 0},
    {"orbit ring", 15, 5, 1, 'b', 0, 0, F::X, 201.5, 1e-4},
    {"orbit ring, raw 4", 15, 4, 1, 'b', 0, 0, F::Count, 30, 0},
    {"orbit widens", 15, 5, 61, 'B', 0, 0, F::X, 200.0 + 10.0 * std::cos(61 * Pi / 100), 1e-2},
    {"orbit widens", 15, 5, 61, 'B', 0, 0, F::Y, 252.5 + 10.0 * std::sin(61 * Pi / 100), 1e-2},
    // Phase 16: a ring of 150 along its second angle, curling pi/150 either way, braking 0.005 to 1.
    {"curling ring", 16, 5, 1, 'b', 1, 0, F::Count, 150, 0},
    {"curling ring", 16, 5, 1, 'b', 1, 0, F::Angle, 0.0, 0},
    {"curling ring", 16, 5, 1, 'b', 1, 0, F::Speed, 2.0 - 0.004999999888241291, 1e-6},
    {"curling ring", 16, 5, 1, 'b', 1, 0, F::Move_angle, Pi / 150, 1e-9},
    {"curling ring", 16, 5, 1, 'b', 1, 0, F::Work3, 1.0, 0},
    {"curling ring", 16, 5, 1, 'b', 1, 0, F::X, 200.0 + 1.995 * std::cos(Pi / 150), 1e-4},
    {"curling ring", 16, 5, 1, 'b', 1, -1, F::Move_angle, 149 * Two_pi / 150 - Pi / 150, 1e-9},
    {"curling ring", 16, 5, 1, 'b', 1, -1, F::Work3, -1.0, 0},
    {"curling ring", 16, 5, 1, '-', 0, 0, F::Boss_work1, 150.0, 0},
    {"curling ring, raw 4", 16, 4, 1, 'b', 1, 0, F::Count, 100, 0},
    {"period, raw 5", 16, 5, 151, '-', 0, 0, F::Boss_work1, 25.0, 0},
    {"period, raw 4", 16, 4, 151, '-', 0, 0, F::Boss_work1, 150.0 - 0.07500000298023224 * 150, 1e-9},
    {"floor speed", 16, 5, 201, 'B', 0, 0, F::Speed, 1.0, 0},
    {"floor speed, raw 4", 16, 4, 201, 'B', 0, 0, F::Speed, 2.0 - 201 * 0.005, 1e-4},
    // Phase 17: the first circle at t = 1 starts as a point at (cx, 1) = (200, 1), without flashes.
    {"first circle", 17, 5, 1, 'b', -1, 0, F::Count, 0, 0},
    {"first circle", 17, 5, 2, 'b', 1, 0, F::Count, 20, 0},
    {"first circle", 17, 5, 2, 'b', 1, 0, F::X, 200.0, 1e-4},
    {"first circle", 17, 5, 2, 'b', 1, 0, F::Y, 1.0, 1e-4},
    {"first circle", 17, 5, 2, 'b', 1, 0, F::Work3, Pi / 100, 1e-6},
    {"first circle", 17, 5, 2, 'b', 1, 0, F::Work5, 200.0, 0},
    {"first circle", 17, 5, 2, 'b', 1, 0, F::Work6, 1.0, 0},
    {"first circle", 17, 5, 2, 'b', 1, 0, F::Grace, 600, 0},
    {"first circle", 17, 5, 2, 'b', 1, 0, F::Protected, 1, 0},
    {"first circle", 17, 5, 2, '-', 0, 0, F::Flashes, 0, 0},
    {"first circle", 17, 5, 2, '-', 0, 0, F::Sound, 39, 0},
    {"first circle, raw 4", 17, 4, 2, 'b', 1, 0, F::Count, 10, 0},
    {"centre circle", 17, 5, 2, 'b', 2, 0, F::Count, 15, 0, 399},
    {"centre circle", 17, 5, 2, 'b', 2, 0, F::X, 200.0, 1e-4, 399},
    {"centre circle", 17, 5, 2, 'b', 2, 0, F::Y, 220.0, 1e-4, 399},
    {"centre circle", 17, 5, 2, 'b', 2, 0, F::Work3, 4 * Pi / 3, 1e-5, 399},
    {"centre circle", 17, 5, 2, '-', 0, 0, F::Sound, 40, 0, 399},
    {"centre circle opens", 17, 5, 102, 'B', 0, 0, F::X, 200.0 + std::cos(k35_circle_e) * k35_circle_d, 1e-2,
     399},
    {"centre circle opens", 17, 5, 102, 'B', 0, 0, F::Y, 220.0 + std::sin(k35_circle_e) * k35_circle_d, 1e-2,
     399},
    {"block", 17, 5, 2, 'b', 3, 0, F::Count, 9, 0, 799},
    {"block", 17, 5, 2, 'b', 3, 0, F::X, 183.0, 1e-4, 799},
    {"block", 17, 5, 2, 'b', 3, 0, F::Y, -18.0 + 0.02, 1e-4, 799},
    {"block", 17, 5, 2, 'b', 3, 0, F::Vel_y, 0.02, 1e-7, 799},
    {"block", 17, 5, 2, 'b', 3, 0, F::Move_angle, std::atan2(18.0, 17.0), 1e-6, 799},
    {"block", 17, 5, 2, 'b', 3, 0, F::Work5, 1.0, 0, 799},
    {"block", 17, 5, 2, 'b', 3, 0, F::Angle, -Half_pi, 1e-9, 799},
    {"block", 17, 5, 2, 'b', 3, 4, F::X, 200.0, 1e-4, 799},
    {"block", 17, 5, 2, 'b', 3, 4, F::Move_angle, 0.0, 1e-9, 799},
    {"block", 17, 5, 2, 'b', 3, 4, F::Work5, 0.0, 0, 799},
    {"block at 804 closes in", 17, 5, 6, 'b', 3, 9, F::Move_angle, Pi + std::atan2(18.0, 17.0), 1e-6, 799},
    {"mine", 17, 5, 2, 'b', 4, 0, F::Count, 1, 0, 1199},
    {"mine", 17, 5, 2, 'b', 4, 0, F::X, 200.0, 1e-4, 1199},
    {"mine", 17, 5, 2, 'b', 4, 0, F::Y, 440.0, 1e-4, 1199},
    {"mine", 17, 5, 2, 'b', 4, 0, F::Angle, -Half_pi, 1e-9, 1199},
    {"mine bursts at 100", 17, 5, 102, 'b', 0, 0, F::Count, 30, 0, 1199},
    {"mine bursts at 100", 17, 5, 102, 'b', 0, 0, F::Y, 439.0, 1e-3, 1199},
    {"mine bursts at 100", 17, 5, 102, 'b', 0, 0, F::Alpha, 200.0, 0, 1199},
    {"mine bursts at 100", 17, 5, 102, 'b', 0, -1, F::Y, 440.0 - 15.5, 1e-3, 1199},
    {"arms", 17, 5, 2, 'b', 0, 0, F::Count, 12, 0, 3199},
    {"arms", 17, 5, 2, 'b', 0, 0, F::Speed, 1.0, 0, 3199},
    {"arms", 17, 5, 2, 'b', 0, 0, F::Angle, 0.0, 1e-6, 3199},
    {"arms", 17, 5, 2, 'b', 0, 0, F::X, 201.0, 1e-4, 3199},
    {"arms", 17, 5, 2, 'b', 0, 1, F::Speed, 0.8, 1e-6, 3199},
    {"arms", 17, 5, 2, 'b', 0, 1, F::Alpha, 200.0, 0, 3199},
    {"arms", 17, 5, 2, 'b', 0, 1, F::Draw_mode, 1.0, 0, 3199},
    {"arms", 17, 5, 2, 'b', 0, -1, F::Speed, 0.6, 1e-6, 3199},
    {"arms", 17, 5, 2, 'b', 0, -1, F::Angle, 3 * Half_pi, 1e-6, 3199},
    {"arms speed up", 17, 5, 7, 'b', 0, -1, F::Speed, 1.05 * 3 / 5, 1e-5, 3199},  // (1 + 5 x 0.01) x 3/5
};

TEST_F(Kind35_rows, Phases8To17ByHand) { Expect_rows(35, kind35_rows_8_17); }

// Phase 3 at raw 4 with live draws from a seed set at the first fighting frame: the ring's base, its
// centre x then y, then a value per bullet.
TEST_F(Kind35_rows, Phase3DrawsInOrder) {
    const int seed = 9;
    boss_test::Game_draws k(seed);
    const double a = k.Sym_double(Two_pi);
    const float x = 200.0f + k.Sym_float(100.0f);
    const float y = 110.0f + k.Sym_float(90.0f);
    const int v0 = k.Sym_int(10000);
    const boss_test::Row rows[] = {
        {"centre and base", 3, 4, 1, 'b', 1, 0, F::X, x + 2.5 * std::cos(a), 1e-3},
        {"centre and base", 3, 4, 1, 'b', 1, 0, F::Y, y + 2.5 * std::sin(a), 1e-3},
        {"centre and base", 3, 4, 1, 'b', 1, 0, F::Angle, a, 1e-9},
        {"value", 3, 4, 1, 'b', 1, 0, F::Value, 79998.0 + v0, 0},
        {"draws", 3, 4, 1, '-', 0, 0, F::Draws, 3 + 40, 0},
    };
    Expect_rows(35, rows, false, [] { Rnd_Seed(seed); });
}

// ---------------------------------------------------------------- phases 11 to 17: later frames by hand

// Phase 11's trigger from t = 200 (none at 100): graphic 19 at 3, stepped by the same pass; a trigger
// fired past a wall is clamped back, turned and counted; in a corner it counts two in one frame and is
// then no longer clamped. Loads pending: angle 0.
const boss_test::Row k35_triggers[] = {
    {"no trigger at 100", 11, 5, 1, 'b', 2, 0, F::Count, 0, 0, 100},
    {"trigger", 11, 5, 1, 'b', 2, 0, F::Count, 1, 0, 200},
    {"trigger", 11, 5, 1, 'b', 2, 0, F::Graphic, 19, 0, 200},
    {"trigger", 11, 5, 1, 'b', 2, 0, F::X, 203.0, 1e-4, 200},
    {"trigger", 11, 5, 1, 'b', 2, 0, F::Y, 100.0, 1e-4, 200},
    {"trigger", 11, 5, 1, 'b', 2, 0, F::Angle, 0.0, 0, 200},
    {"trigger", 11, 5, 1, 'b', 2, 0, F::Speed, 3.0, 0, 200},
    {"trigger", 11, 5, 1, 'b', 2, 0, F::Draw_mode, 1.0, 0, 200},
    {"trigger", 11, 5, 1, 'b', 2, 0, F::Protected, 1, 0, 200},
    {"trigger", 11, 5, 1, 'b', 2, 0, F::Work3, 0.0, 0, 200},
    {"trigger", 11, 5, 1, 'b', 2, 0, F::Value, 129996, 0, 200},
    {"trigger", 11, 5, 1, '-', 0, 0, F::Flashes, 1, 0, 200},
    {"trigger", 11, 5, 1, '-', 0, 0, F::Flash_x, 200.0, 0, 200},
    {"trigger", 11, 5, 1, '-', 0, 0, F::Sound, 39, 0, 200},
    {"trigger, raw 4", 11, 4, 1, 'b', 2, 0, F::Count, 1, 0, 300},
    {"trigger, raw 4", 11, 4, 1, 'b', 2, 0, F::Value, 79998, 0, 300},
};
// Fired from the boss at (-1, 100): x < 0 puts it at 0 and turns it to pi - 0, then back again.
const boss_test::Row k35_trigger_wall[] = {
    {"left wall", 11, 5, 1, 'b', 2, 0, F::Work3, 1.0, 0, 200},
    {"left wall", 11, 5, 1, 'b', 2, 0, F::Angle, Pi, 1e-12, 200},
    {"left wall", 11, 5, 1, 'b', 2, 0, F::X, -3.0, 1e-4, 200},
    {"left wall again", 11, 5, 2, 'b', 2, 0, F::Work3, 2.0, 0, 200},
    {"left wall again", 11, 5, 2, 'b', 2, 0, F::Angle, 0.0, 1e-12, 200},
    {"left wall again", 11, 5, 2, 'b', 2, 0, F::X, 3.0, 1e-4, 200},
};
// From (-1, -1): the x test and then the y test in one frame (pi, then -pi), two counted.
const boss_test::Row k35_trigger_corner[] = {
    {"corner", 11, 5, 1, 'b', 2, 0, F::Work3, 2.0, 0, 200},
    {"corner", 11, 5, 1, 'b', 2, 0, F::Angle, Pi, 1e-12, 200},
    {"corner", 11, 5, 1, 'b', 2, 0, F::X, -3.0, 1e-4, 200},
    {"corner", 11, 5, 1, 'b', 2, 0, F::Y, 0.0, 1e-4, 200},
    {"two counted, no more clamps", 11, 5, 2, 'b', 2, 0, F::X, -6.0, 1e-4, 200},
    {"two counted, no more clamps", 11, 5, 2, 'b', 2, 0, F::Work3, 2.0, 0, 200},
};

TEST_F(Kind35_rows, Phase11TriggersByHand) {
    Expect_rows(35, k35_triggers);
    Expect_rows(35, k35_trigger_wall, true, [this] { *boss->body1->pos = Float_pair{-1.0f, 100.0f}; });
    Expect_rows(35, k35_trigger_corner, true, [this] { *boss->body1->pos = Float_pair{-1.0f, -1.0f}; });
}

// Phase 13 entered at D = 160 with the point at (200, 300): ring bullet 0 at (300, 300) with its beams at
// -pi/6 and +pi/6. Beam ages: 99 full length 2010; 100 harmful and 3.8 wide, sound 7, no growth; 101
// one more 1.8; 160 fading by 2/3 and releasing K pairs (4, raw 4: 1) from the point along the beam, at
// speeds 2 .. K + 1, curling +1 then -1, without flashes; 190 beams and ring bullets gone. The next
// cycle (t = 200, raw 5 only) moves the body's point to (200, 330); the beams keep (200, 300).
const float k35_fade = 2.0f + 10 * 1.8f - 2.0f / 3.0f;
const double k35_last_beam = 29 * Two_pi / 30 + Pi / 6;
const boss_test::Row k35_beams[] = {
    {"beam at 99", 13, 5, 100, 'l', 1, 0, F::Length, 2010.0, 0, 160},
    {"beam at 99", 13, 5, 100, 'l', 1, 0, F::Hits_on, 0, 0, 160},
    {"beam at 99", 13, 5, 100, 'l', 1, 0, F::Width, 2.0, 0, 160},
    {"beam at 100", 13, 5, 101, 'l', 1, 0, F::Count, 60, 0, 160},
    {"beam at 100", 13, 5, 101, 'l', 1, 0, F::Hits_on, 1, 0, 160},
    {"beam at 100", 13, 5, 101, 'l', 1, 0, F::Width, 3.8, 1e-5, 160},
    {"beam at 100", 13, 5, 101, 'l', 1, 0, F::Length, 2010.0, 0, 160},
    {"beam at 100", 13, 5, 101, 'l', 1, 0, F::Angle, -Pi / 6, 1e-9, 160},
    {"beam at 100", 13, 5, 101, 'l', 1, 0, F::X, 300.0, 1e-3, 160},
    {"beam at 100", 13, 5, 101, 'l', 1, 0, F::Aux1, 200.0, 0, 160},
    {"beam at 100", 13, 5, 101, 'l', 1, 0, F::Aux2, 300.0, 0, 160},
    {"beam at 100", 13, 5, 101, '-', 0, 0, F::Sound, 7, 0, 160},
    {"new point", 13, 5, 101, '-', 0, 0, F::Boss_work1, 330.0, 0, 160},
    {"beam at 101", 13, 5, 102, 'l', 1, 0, F::Width, 5.6, 1e-5, 160},
    {"beam at 101", 13, 5, 102, 'l', 1, 0, F::Length, 2010.0, 0, 160},
    {"beam at 160", 13, 5, 161, 'l', 1, 0, F::Hits_on, 0, 0, 160},
    {"beam at 160", 13, 5, 161, 'l', 1, 0, F::Width, k35_fade, 1e-4, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 0, F::Count, 60 * 2 * 4, 0, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 0, F::Graphic, 17, 0, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 0, F::Angle, -Pi / 6, 1e-9, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 0, F::Speed, 2.0, 0, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 0, F::X, 200.0 + 2.0 * std::cos(-Pi / 6), 1e-4, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 0, F::Y, 299.0, 1e-4, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 0, F::Draw_mode, 0.0, 0, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 0, F::Work3, 1.0, 0, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 1, F::Work3, -1.0, 0, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 1, F::Speed, 2.0, 0, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, 2, F::Speed, 3.0, 0, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, -1, F::Speed, 5.0, 0, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, -1, F::Work3, -1.0, 0, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, -1, F::Angle, k35_last_beam, 1e-9, 160},
    {"pairs at 160", 13, 5, 161, 'b', 3, -1, F::X, 200.0 + 5.0 * std::cos(k35_last_beam), 1e-4, 160},
    {"pairs at 160", 13, 5, 161, '-', 0, 0, F::Flashes, 0, 0, 160},
    {"pairs at 160", 13, 5, 161, '-', 0, 0, F::Sound, 40, 0, 160},
    // The curl: pi/150 a frame by its sign, braking 0.1 a frame.
    {"pair curls", 13, 5, 162, 'b', 3, 0, F::Angle, -Pi / 6 + Pi / 150, 1e-9, 160},
    {"pair curls", 13, 5, 162, 'b', 3, 0, F::Speed, 1.9, 1e-6, 160},
    {"pair curls", 13, 5, 162, 'b', 3, 0, F::X,
     200.0 + 2.0 * std::cos(-Pi / 6) + 1.9 * std::cos(-Pi / 6 + Pi / 150), 1e-4, 160},
    {"pair curls", 13, 5, 162, 'b', 3, 1, F::Angle, -Pi / 6 - Pi / 150, 1e-9, 160},
    {"beams at 189", 13, 5, 190, 'l', 1, 0, F::Count, 60, 0, 160},
    {"beams at 189", 13, 5, 190, 'b', 2, 0, F::Count, 30, 0, 160},
    {"gone at 190", 13, 5, 191, 'l', 1, 0, F::Count, 0, 0, 160},
    {"gone at 190", 13, 5, 191, 'b', 2, 0, F::Count, 0, 0, 160},
    // Age 100 of a pair (fired after the pass, so first scanned at age 1): the curl goes on, the speed
    // jumps from 0 to 1.
    {"pair at 100", 13, 5, 261, 'b', 3, 0, F::Speed, 1.0, 0, 160},
    {"pair at 100", 13, 5, 261, 'b', 3, 0, F::Angle, -Pi / 6 + 100 * Pi / 150, 1e-9, 160},
    // Raw 4: one pair a beam, and no new cycle at t = 200 (the cycle is 300).
    {"pairs, raw 4", 13, 4, 161, 'b', 3, 0, F::Count, 60 * 2, 0, 160},
    {"pairs, raw 4", 13, 4, 161, 'b', 3, -1, F::Speed, 2.0, 0, 160},
    {"no new point at 200, raw 4", 13, 4, 41, '-', 0, 0, F::Boss_work1, 300.0, 0, 160},
};

TEST_F(Kind35_rows, Phase13BeamsAtTheirAgesByHand) {
    Expect_rows(35, k35_beams, true, [this] {
        boss->body1->work[0] = 200.0;
        boss->body1->work[1] = 300.0;
    });
}

// Phase 15 with the player at (200, 250): the orbiters' centre walks there in 120 frames, the orbit
// radius a (1/6) stops at 119/6; from 125 they fly out at 6 (raw 4: 5) and at 130 each becomes three
// graphic-19 splinters at its speed and angle (i pi/5 + 120 pi/100), without flashes (the frame's three
// flashes are the aimed triple's). At age 6 a graphic-19 splinter gives three of graphic 10 turned by
// -1.0 that start at age -3, and goes. The splinters are found by graphic and angle.
TEST_F(Kind35_rows, Phase15SplintersByHand) {
    const auto find = [this](int graphic, double angle) -> Bullet_rec* {
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 2 && r->graphic == graphic && std::fabs(wrapped(r->angle) - wrapped(angle)) < 1e-9)
                return r;
        return nullptr;
    };
    const float rest = 119 * 0.1666666716337204f;
    const double o0 = 1.2 * Pi, o1 = Pi / 5 + 1.2 * Pi;
    for (int raw : {5, 4}) {
        SCOPED_TRACE(raw);
        const float fly = raw == 4 ? 5.0f : 6.0f;
        Start(35, 15, raw);
        Set_pending(true);
        player = Float_pair{200.0f, 250.0f};
        Run(131);  // t = 0 .. 130
        EXPECT_EQ(Bullets(1), 0);
        EXPECT_EQ(Bullets(2), 30);
        EXPECT_EQ(flashes.size(), 3u);
        EXPECT_TRUE(Sounded(40));
        const Bullet_rec* s = find(19, o0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->speed, fly);
        EXPECT_NEAR(s->pos->x, 200.0 + (rest + 5 * fly + fly) * std::cos(o0), 1e-3);
        EXPECT_NEAR(s->pos->y, 250.0 + (rest + 5 * fly + fly) * std::sin(o0), 1e-3);
        EXPECT_EQ(s->colour_override, 1);
        EXPECT_EQ(s->is_protected, 1);
        EXPECT_EQ(s->draw_mode, 1.0f);
        EXPECT_EQ(s->frame, 1);
        Run(5);  // t = 135: the splinters at age 5
        EXPECT_EQ(Bullets(2), 30);
        Step();  // age 6
        EXPECT_EQ(find(19, o1), nullptr);
        EXPECT_EQ(Bullets(2), 90);
        EXPECT_TRUE(flashes.empty());
        const Bullet_rec* c = find(10, o1 - 1.0);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->speed, fly);
        EXPECT_EQ(c->frame, -2);
        EXPECT_EQ(c->colour_override, 1);
        EXPECT_EQ(c->is_protected, 1);
        EXPECT_NEAR(c->pos->x, 200.0 + (rest + 5 * fly + 6 * fly) * std::cos(o1) + fly * std::cos(o1 - 1.0), 1e-3);
        EXPECT_NEAR(c->pos->y, 250.0 + (rest + 5 * fly + 6 * fly) * std::sin(o1) + fly * std::sin(o1 - 1.0), 1e-3);
    }
}

// Phase 17's window 8: rings of 15 ring mines at 2.5 from the middle every 50 (raw 4: 10 every 60, from
// 2820), the last at 3050; at age 80 each fires a line of 30 backwards (1 + 0.2 k, alpha 200) and flies
// on. Slots: the rings of 2800 and 2850 take 0..29, so mine 0's line takes 30..59 and mine 14's the last.
const double k35_mine14 = 14 * Two_pi / 15;
const boss_test::Row k35_ring_mines[] = {
    {"ring mines", 17, 5, 1, 'b', 5, 0, F::Count, 15, 0, 2800},
    {"ring mines", 17, 5, 1, 'b', 5, 0, F::Graphic, 17, 0, 2800},
    {"ring mines", 17, 5, 1, 'b', 5, 0, F::X, 202.5, 1e-4, 2800},
    {"ring mines", 17, 5, 1, 'b', 5, 0, F::Y, 220.0, 1e-4, 2800},
    {"ring mines", 17, 5, 1, 'b', 5, 0, F::Angle, 0.0, 1e-12, 2800},
    {"ring mines", 17, 5, 1, 'b', 5, 0, F::Speed, 2.5, 0, 2800},
    {"ring mines", 17, 5, 1, 'b', 5, 0, F::Draw_mode, 0.0, 0, 2800},
    {"ring mines", 17, 5, 1, 'b', 5, 0, F::Protected, 1, 0, 2800},
    {"ring mines", 17, 5, 1, 'b', 5, 0, F::Grace, 0, 0, 2800},
    {"ring mines", 17, 5, 1, 'b', 5, -1, F::Angle, k35_mine14, 1e-9, 2800},
    {"ring mines", 17, 5, 1, '-', 0, 0, F::Flashes, 15, 0, 2800},
    {"ring mines", 17, 5, 1, '-', 0, 0, F::Flash_x, 200.0, 0, 2800},
    {"ring mines", 17, 5, 1, '-', 0, 0, F::Flash_y, 220.0, 0, 2800},
    {"ring mines", 17, 5, 1, '-', 0, 0, F::Sound, 40, 0, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, 0, F::Count, 15 * 30, 0, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, 0, F::X, 400.0 - 1.0, 1e-3, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, 0, F::Y, 220.0, 1e-3, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, 0, F::Angle, Pi, 1e-9, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, 0, F::Speed, 1.0, 0, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, 0, F::Alpha, 200.0, 0, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, 0, F::Draw_mode, 1.0, 0, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, 0, F::Protected, 1, 0, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, 0, F::Graphic, 17, 0, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, -1, F::Angle, k35_mine14 + Pi, 1e-9, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, -1, F::Speed, 1.0f + 0.2f * 29.0f, 1e-6, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, -1, F::X, 200.0 + (200.0 - 6.8) * std::cos(k35_mine14), 1e-3, 2800},
    {"mine lines at 80", 17, 5, 81, 'b', 0, -1, F::Y, 220.0 + (200.0 - 6.8) * std::sin(k35_mine14), 1e-3, 2800},
    {"mine lines at 80", 17, 5, 81, '-', 0, 0, F::Sound, 39, 0, 2800},
    {"mines fly on", 17, 5, 81, 'b', 5, 0, F::X, 200.0 + 2.5 * 81, 1e-3, 2800},
    {"mines fly on", 17, 5, 81, 'b', 5, 0, F::Count, 30, 0, 2800},
    {"last ring at 3050", 17, 5, 1, 'b', 5, 0, F::Count, 15, 0, 3050},
    {"none at 3100", 17, 5, 1, 'b', 5, 0, F::Count, 0, 0, 3100},
    {"raw 4: none at 2800", 17, 4, 1, 'b', 5, 0, F::Count, 0, 0, 2800},
    {"raw 4: ten at 2820", 17, 4, 21, 'b', 5, 0, F::Count, 10, 0, 2800},
    {"raw 4: ten at 2820", 17, 4, 21, 'b', 5, -1, F::Angle, 9 * Two_pi / 10, 1e-9, 2800},
};

TEST_F(Kind35_rows, Phase17RingMinesByHand) { Expect_rows(35, k35_ring_mines); }

// Live draws from a seed set at the first fighting frame. Phase 12: the ring's base, then a value per
// bullet. Phase 14: the carrier's start age, then its value. Phase 15: the orbiters' base and their
// values, then the ring's base and its values. Phase 17 at t = 1: the circle's base and centre, then its
// values.
TEST_F(Kind35_rows, Phases12To17DrawInOrder) {
    const int seed = 17;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k12(seed);
    const double b = k12.Sym_double(Two_pi);
    const int v12 = k12.Sym_int(10000);
    const boss_test::Row swing[] = {
        {"start angle", 12, 5, 1, 'b', 1, 0, F::Work3, static_cast<float>(b), 0},
        {"start angle", 12, 5, 1, 'b', 1, 1, F::Work3, static_cast<float>(Two_pi / 25 + b), 0},
        {"value", 12, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v12, 0},
        {"draws", 12, 5, 1, '-', 0, 0, F::Draws, 1 + 25, 0},
    };
    Expect_rows(35, swing, false, reseed);

    boss_test::Game_draws k14(seed);
    const int start = 30 + k14.Sym_int(30);
    const int v14 = k14.Sym_int(10000);
    ASSERT_NE(start % 60, 30);  // no side volley in the first frame for this seed
    const boss_test::Row carrier[] = {
        {"start age", 14, 5, 1, 'b', 1, 0, F::Age, start + 1.0, 0},
        {"value", 14, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v14, 0},
        {"draws", 14, 5, 1, '-', 0, 0, F::Draws, 2, 0},
    };
    Expect_rows(35, carrier, false, reseed);

    boss_test::Game_draws k15(seed);
    const double a0 = k15.Sym_double(Two_pi);
    const int v15 = k15.Sym_int(10000);
    k15.Skip(9);
    const double a1 = k15.Sym_double(Two_pi);
    const int w15 = k15.Sym_int(10000);
    const boss_test::Row orbit[] = {
        {"orbiter", 15, 5, 1, 'b', 1, 0, F::Angle, a0 + Pi / 100, 1e-9},
        {"orbiter", 15, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v15, 0},
        {"ring", 15, 5, 1, 'b', 0, 0, F::Angle, a1, 1e-9},
        {"ring", 15, 5, 1, 'b', 0, 0, F::Value, 129996.0 + w15, 0},
        {"draws", 15, 5, 1, '-', 0, 0, F::Draws, 1 + 10 + 1 + 40, 0},
    };
    Expect_rows(35, orbit, false, reseed);

    boss_test::Game_draws k17(seed);
    const double a17 = k17.Sym_double(Two_pi);
    const float cx = 200.0f + k17.Sym_float(200.0f);
    const int v17 = k17.Sym_int(10000);
    const boss_test::Row circle[] = {
        {"start angle", 17, 5, 2, 'b', 1, 0, F::Work3, static_cast<float>(a17 + Pi / 100), 0},
        {"centre x", 17, 5, 2, 'b', 1, 0, F::Work5, cx, 0},
        {"centre x", 17, 5, 2, 'b', 1, 0, F::X, cx, 1e-4},
        {"value", 17, 5, 2, 'b', 1, 0, F::Value, 129996.0 + v17, 0},
        {"draws", 17, 5, 2, '-', 0, 0, F::Draws, 2 + 20, 0},
    };
    Expect_rows(35, circle, false, reseed);
}

// Live draws at t = 0 (raw 5). Phase 13: the point's x and y, the move's tries (each a direction, the
// first that keeps the boss in 20 <= y <= 100 taken), the carriers' base and values, the fan's values.
// Phase 16: the ring's base, then a value per bullet.
TEST_F(Kind35_rows, Phases13And16DrawInOrder) {
    const int seed = 19;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k13(seed);
    const float px = k13.Sym_float(100.0f) + 200.0f;
    const float py = k13.Sym_float(60.0f) + 330.0f;
    int tries = 0;
    while (tries < 1000) {
        const double a = k13.Sym_double(Pi);
        ++tries;
        const double x = 200.0 + 60.0 * std::cos(a), y = 100.0 + 60.0 * std::sin(a);
        if (x >= 20.0 && x <= 380.0 && y >= 20.0 && y <= 100.0) break;
    }
    const double w = k13.Sym_double(Two_pi);
    const int cv = k13.Sym_int(10000);
    k13.Skip(9);
    const int fv = k13.Sym_int(10000);
    const boss_test::Row cycle[] = {
        {"point", 13, 5, 1, '-', 0, 0, F::Boss_work0, px, 0},
        {"point", 13, 5, 1, '-', 0, 0, F::Boss_work1, py, 0},
        {"carrier 0", 13, 5, 1, 'b', 1, 0, F::Angle, w + Pi / 50, 1e-9},
        {"carrier 0", 13, 5, 1, 'b', 1, 0, F::Value, 129996.0 + cv, 0},
        {"fan 0", 13, 5, 1, 'b', 0, 0, F::Value, 129996.0 + fv, 0},
        {"draws", 13, 5, 1, '-', 0, 0, F::Draws, 2.0 + tries + 1 + 10 + 200, 0},
    };
    Expect_rows(35, cycle, false, reseed);

    boss_test::Game_draws k16(seed);
    const double a = k16.Sym_double(Two_pi);
    const int v0 = k16.Sym_int(10000);
    const int v1 = k16.Sym_int(10000);
    const boss_test::Row ring[] = {
        {"bullet 0", 16, 5, 1, 'b', 1, 0, F::Move_angle, a + Pi / 150, 1e-9},
        {"bullet 0", 16, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v0, 0},
        {"bullet 1", 16, 5, 1, 'b', 1, 1, F::Move_angle, a + Two_pi / 150 - Pi / 150, 1e-9},
        {"bullet 1", 16, 5, 1, 'b', 1, 1, F::Value, 129996.0 + v1, 0},
        {"draws", 16, 5, 1, '-', 0, 0, F::Draws, 1 + 150, 0},
    };
    Expect_rows(35, ring, false, reseed);
}

// Live draws at t = 0 (raw 5). Phase 0: the ring's base, then a value per bullet. Phase 2: the ring's
// base and values, then the fan of three's values. Phase 8: the volley's direction, kept in work double 1
// and drawn only at t mod 50 = 0, then the values. Phase 11: the nets' start angle, then a value a node.
TEST_F(Kind35_rows, Phases0To11DrawInOrder) {
    const int seed = 27;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k0(seed);
    const double a0 = k0.Sym_double(Two_pi);
    const int v0 = k0.Sym_int(10000);
    const int v1 = k0.Sym_int(10000);
    const boss_test::Row splitting[] = {
        {"bullet 0", 0, 5, 1, 'b', 1, 0, F::Angle, a0, 1e-9},
        {"bullet 0", 0, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v0, 0},
        {"bullet 1", 0, 5, 1, 'b', 1, 1, F::Angle, a0 + Two_pi / 20, 1e-9},
        {"bullet 1", 0, 5, 1, 'b', 1, 1, F::Value, 129996.0 + v1, 0},
        {"draws", 0, 5, 1, '-', 0, 0, F::Draws, 1 + 20, 0},
    };
    Expect_rows(35, splitting, false, reseed);

    boss_test::Game_draws k2(seed);
    const double a2 = k2.Sym_double(Two_pi);
    k2.Skip(10);
    const int fan0 = k2.Sym_int(10000);
    const boss_test::Row fan[] = {
        {"ring", 2, 5, 1, 'b', 1, 0, F::Angle, a2, 1e-9},
        {"fan 0", 2, 5, 1, 'b', 2, 0, F::Value, 129996.0 + fan0, 0},
        {"fan 0", 2, 5, 1, 'b', 2, 0, F::Angle, Half_pi - Pi / 10, 1e-9},
        {"draws", 2, 5, 1, '-', 0, 0, F::Draws, 1 + 10 + 3, 0},
    };
    Expect_rows(35, fan, false, reseed);

    boss_test::Game_draws k8(seed);
    const double dir = k8.Sym_double(Two_pi);
    const int v8 = k8.Sym_int(10000);
    const boss_test::Row laid[] = {
        {"direction", 8, 5, 2, '-', 0, 0, F::Boss_work0, dir, 0},
        {"bullet 0", 8, 5, 2, 'B', 0, 0, F::Work3, static_cast<float>(dir), 0},
        {"bullet 0", 8, 5, 2, 'B', 0, 0, F::Value, 129996.0 + v8, 0},
        {"bullet 1", 8, 5, 2, 'B', 0, 1, F::Work3, static_cast<float>(Two_pi / 6 + dir), 0},
        {"t = 1 keeps the direction", 8, 5, 2, 'B', 0, 6, F::Work3, static_cast<float>(dir), 0},
        {"draws", 8, 5, 2, '-', 0, 0, F::Draws, 1 + 6 + 6, 0},
    };
    Expect_rows(35, laid, false, reseed);

    boss_test::Game_draws k11(seed);
    const double w = k11.Sym_double(Two_pi);
    const int n0 = k11.Sym_int(10000);
    const boss_test::Row nets[] = {
        {"node 0", 11, 5, 1, 'b', 1, 0, F::Angle, w + Pi / 50, 1e-9},
        {"node 0", 11, 5, 1, 'b', 1, 0, F::Value, 129996.0 + n0, 0},
        {"node 1 of the other net", 11, 5, 1, 'b', 1, 1, F::Angle, w + Pi / 50, 1e-9},
        {"node 1 of the first net", 11, 5, 1, 'b', 1, 2, F::Angle, w + Two_pi / 10 + Pi / 50, 1e-9},
        {"draws", 11, 5, 1, '-', 0, 0, F::Draws, 1 + 60, 0},
    };
    Expect_rows(35, nets, false, reseed);
}

// A random move from (200, 100) at distance 100 into x 20..380 and y0..y1: its tries, one draw each,
// and the point it heads for (a float pair).
struct Hop {
    int tries;
    float x, y;
};
Hop Foresee_move(boss_test::Game_draws& k, double y0, double y1) {
    for (int n = 1; n <= 1000; ++n) {
        const double d = k.Sym_double(Pi);
        const double x = 200.0 + 100.0 * std::cos(d), y = 100.0 + 100.0 * std::sin(d);
        if (x >= 20.0 && x <= 380.0 && y >= y0 && y <= y1) return {n, static_cast<float>(x), static_cast<float>(y)};
    }
    return {1000, 200.0f, 100.0f};
}

// Live draws at t = 0 (raw 5, value 129996). Phase 1: the move's tries, the groups' base, a value per
// carrier; at age 3 every carrier lays a resting bullet, its angle then its value. Phase 4: the move's
// tries, the ring's base and values, then a value per stream bullet. Phase 5: per set its base, then per
// bullet its value and its release offset.
TEST_F(Kind35_rows, Phases1To5DrawInOrder) {
    const int seed = 51;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k1(seed);
    const Hop hop1 = Foresee_move(k1, 20.0, 200.0);
    const double a1 = k1.Sym_double(Two_pi);
    const int c0 = k1.Sym_int(10000);
    k1.Skip(73);
    const int c74 = k1.Sym_int(10000);
    const double rest_angle = k1.Sym_double(Two_pi);
    const int rest_value = k1.Sym_int(10000);
    const double last = a1 + Two_pi * 14 / 15 - 4 * Pi / 30;
    const boss_test::Row groups[] = {
        {"carrier 0", 1, 5, 1, 'b', 1, 0, F::Angle, a1, 1e-9},
        {"carrier 0", 1, 5, 1, 'b', 1, 0, F::X, 200.0 + 2.5 * std::cos(a1), 1e-4},
        {"carrier 0", 1, 5, 1, 'b', 1, 0, F::Value, 129996.0 + c0, 0},
        {"carrier 74", 1, 5, 1, 'b', 1, -1, F::Angle, last, 1e-9},
        {"carrier 74", 1, 5, 1, 'b', 1, -1, F::Speed, 4.5, 0},
        {"carrier 74", 1, 5, 1, 'b', 1, -1, F::Value, 129996.0 + c74, 0},
        {"draws", 1, 5, 1, '-', 0, 0, F::Draws, hop1.tries + 1.0 + 75, 0},
        {"first resting bullet", 1, 5, 4, 'b', 2, 0, F::Angle, rest_angle, 1e-9},
        {"first resting bullet", 1, 5, 4, 'b', 2, 0, F::Value, 129996.0 + rest_value, 0},
        {"first resting bullet", 1, 5, 4, 'b', 2, 0, F::Graphic, 17, 0},
        {"draws", 1, 5, 4, '-', 0, 0, F::Draws, hop1.tries + 1.0 + 75 + 75 * 2, 0},
        // Ten steps of the 60-frame move by frame 12: d (20/60 - 100/3600) = d 11/36 along each axis.
        {"move", 1, 5, 12, '-', 0, 0, F::Boss_x, 200.0 + (hop1.x - 200.0) * 11 / 36, 1e-2},
        {"move", 1, 5, 12, '-', 0, 0, F::Boss_y, 100.0 + (hop1.y - 100.0) * 11 / 36, 1e-2},
    };
    Expect_rows(35, groups, false, reseed);

    // The aim from (200, 100) at the player (200, 400): the float of pi/2.
    const double aim = static_cast<float>(std::atan2(300.0, 0.0));
    // A seed whose move's first try lands just below the box (y in 150..155): the edge counts.
    int seed4 = 100;
    for (;; ++seed4) {
        boss_test::Game_draws probe(seed4);
        const double y = 100.0 + 100.0 * std::sin(probe.Sym_double(Pi));
        if (y > 150.0 && y <= 155.0) break;
    }
    boss_test::Game_draws k4(seed4);
    const Hop hop4 = Foresee_move(k4, 50.0, 150.0);
    const double a4 = k4.Sym_double(Two_pi);
    const int r0 = k4.Sym_int(10000);
    k4.Skip(8);
    const int r9 = k4.Sym_int(10000);
    const int s0 = k4.Sym_int(10000);
    k4.Skip(28);
    const int s29 = k4.Sym_int(10000);
    const boss_test::Row streams[] = {
        {"ring bullet 0", 4, 5, 1, 'b', 1, 0, F::Angle, a4, 1e-9},
        {"ring bullet 0", 4, 5, 1, 'b', 1, 0, F::Value, 129996.0 + r0, 0},
        {"ring bullet 9", 4, 5, 1, 'b', 1, -1, F::Angle, a4 + Two_pi * 9 / 10, 1e-9},
        {"ring bullet 9", 4, 5, 1, 'b', 1, -1, F::Value, 129996.0 + r9, 0},
        {"stream bullet 0", 4, 5, 1, 'b', 2, 0, F::Angle, aim - Pi / 3, 1e-6},
        {"stream bullet 0", 4, 5, 1, 'b', 2, 0, F::Value, 129996.0 + s0, 0},
        {"stream bullet 29", 4, 5, 1, 'b', 2, -1, F::Angle, aim + Pi / 3, 1e-6},
        {"stream bullet 29", 4, 5, 1, 'b', 2, -1, F::Value, 129996.0 + s29, 0},
        {"draws", 4, 5, 1, '-', 0, 0, F::Draws, hop4.tries + 1.0 + 10 + 30, 0},
        // Ten steps of the 100-frame move by frame 12: d (20/100 - 200/10000) = 0.19 d.
        {"move", 4, 5, 12, '-', 0, 0, F::Boss_x, 200.0 + (hop4.x - 200.0) * 0.19, 1e-2},
        {"move", 4, 5, 12, '-', 0, 0, F::Boss_y, 100.0 + (hop4.y - 100.0) * 0.19, 1e-2},
    };
    Expect_rows(35, streams, false, [seed4] { Rnd_Seed(seed4); });

    // Slots: set A's 60 (0..59), set B's 40, set C's 40 (100..139); each bullet curls one step at age 0.
    boss_test::Game_draws k5(seed);
    const double aA = k5.Sym_double(Two_pi);
    const int vA = k5.Sym_int(10000);
    const int oA = k5.Sym_int(5);
    k5.Skip(59 * 2);
    const double aB = k5.Sym_double(Two_pi);
    const int vB = k5.Sym_int(10000);
    k5.Skip(1 + 39 * 2);
    const double aC = k5.Sym_double(Two_pi);
    k5.Skip(39 * 2);
    const int vC = k5.Sym_int(10000);
    const int oC = k5.Sym_int(5);
    const boss_test::Row sets[] = {
        {"set A, first", 5, 5, 1, 'B', 1, 0, F::Angle, aA + Pi / 100, 1e-9},
        {"set A, first", 5, 5, 1, 'B', 1, 0, F::Value, 129996.0 + vA, 0},
        {"set A, first", 5, 5, 1, 'B', 1, 0, F::Work4, 1.0 * oA, 0},
        {"set B, first", 5, 5, 1, 'B', 1, 60, F::Angle, aB + Pi / 100, 1e-9},
        {"set B, first", 5, 5, 1, 'B', 1, 60, F::Value, 129996.0 + vB, 0},
        {"set C, last", 5, 5, 1, 'B', 1, 139, F::Angle, aC + Two_pi * 19 / 20 + Pi / 100, 1e-9},
        {"set C, last", 5, 5, 1, 'B', 1, 139, F::Value, 129996.0 + vC, 0},
        {"set C, last", 5, 5, 1, 'B', 1, 139, F::Work4, 1.0 * oC, 0},
        {"draws", 5, 5, 1, '-', 0, 0, F::Draws, 3 + 140 * 2, 0},
    };
    Expect_rows(35, sets, false, reseed);
}

// Live draws at t = 0 (raw 5). Phase 6: the splitting ring's base and values, then the spiral ring's.
// Phase 7: the core's value, per spray bullet its angle jitter, speed spread and value, then the core
// lays a resting bullet (angle, value) and a side laser (beam jitter, value); the resting bullet, drawn
// in mode 3, takes one draw a frame. Phase 9: a value per hub, laser and bend bullet; the hub and the
// eight bend bullets are drawn in mode 3. Phase 10: the work angle, then a value per ring bullet.
TEST_F(Kind35_rows, Phases6To10DrawInOrder) {
    const int seed = 53;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k6(seed);
    const double a6 = k6.Sym_double(Two_pi);
    const int r0 = k6.Sym_int(10000);
    k6.Skip(13);
    const int r14 = k6.Sym_int(10000);
    const double b6 = k6.Sym_double(Two_pi);
    const int p0 = k6.Sym_int(10000);
    k6.Skip(58);
    const int p59 = k6.Sym_int(10000);
    const boss_test::Row spiral[] = {
        {"ring bullet 0", 6, 5, 1, 'b', 1, 0, F::Angle, a6, 1e-9},
        {"ring bullet 0", 6, 5, 1, 'b', 1, 0, F::Value, 129996.0 + r0, 0},
        {"ring bullet 14", 6, 5, 1, 'b', 1, -1, F::Angle, a6 + Two_pi * 14 / 15, 1e-9},
        {"ring bullet 14", 6, 5, 1, 'b', 1, -1, F::Value, 129996.0 + r14, 0},
        {"spiral bullet 0", 6, 5, 1, 'b', 2, 0, F::Move_angle, b6 + Pi / 100, 1e-9},
        {"spiral bullet 0", 6, 5, 1, 'b', 2, 0, F::Value, 129996.0 + p0, 0},
        {"spiral bullet 59", 6, 5, 1, 'b', 2, -1, F::Move_angle, b6 + Two_pi * 59 / 60 - Pi / 100, 1e-9},
        {"spiral bullet 59", 6, 5, 1, 'b', 2, -1, F::Value, 129996.0 + p59, 0},
        {"draws", 6, 5, 1, '-', 0, 0, F::Draws, 1 + 15 + 1 + 60, 0},
    };
    Expect_rows(35, spiral, false, reseed);

    const double aim = static_cast<float>(std::atan2(300.0, 0.0));
    boss_test::Game_draws k7(seed);
    const int core = k7.Sym_int(10000);
    const double j0 = k7.Sym_double(Pi / 20);
    const float sp0 = 2.5f + k7.Sym_float(1.0f);
    const int v0 = k7.Sym_int(10000);
    k7.Skip(3 * (35 + 25 + 15 + 7 - 2));  // bullets 1 to 80
    const double j81 = k7.Sym_double(Pi / 20);
    const float sp81 = 2.5f + k7.Sym_float(2.0f);
    const int v81 = k7.Sym_int(10000);
    const double rest = k7.Sym_double(Two_pi);
    const int rest_v = k7.Sym_int(10000);
    const double beam = k7.Sym_double(Pi / 10);
    const int beam_v = k7.Sym_int(10000);
    const boss_test::Row burst[] = {
        {"core", 7, 5, 1, 'b', 1, 0, F::Value, 129996.0 + core, 0},
        {"spray bullet 0", 7, 5, 1, 'b', 0, 0, F::Angle, aim + j0, 1e-6},
        {"spray bullet 0", 7, 5, 1, 'b', 0, 0, F::Speed, sp0, 0},
        {"spray bullet 0", 7, 5, 1, 'b', 0, 0, F::Value, 129996.0 + v0, 0},
        {"spray bullet 81", 7, 5, 1, 'b', 0, -1, F::Graphic, 10, 0},
        {"spray bullet 81", 7, 5, 1, 'b', 0, -1, F::Angle, aim + j81, 1e-6},
        {"spray bullet 81", 7, 5, 1, 'b', 0, -1, F::Speed, sp81, 0},
        {"spray bullet 81", 7, 5, 1, 'b', 0, -1, F::Value, 129996.0 + v81, 0},
        {"resting bullet", 7, 5, 1, 'b', 2, 0, F::Angle, rest, 1e-9},
        {"resting bullet", 7, 5, 1, 'b', 2, 0, F::Value, 129996.0 + rest_v, 0},
        {"side laser", 7, 5, 1, 'l', 1, 0, F::Orbit_angle, beam + aim + Half_pi, 1e-6},
        {"side laser", 7, 5, 1, 'l', 1, 0, F::Value, 129996.0 + beam_v, 0},
        {"draws", 7, 5, 1, '-', 0, 0, F::Draws, 1 + 82 * 3 + 2 + 2 + 1, 0},
        // t = 1: the core lays nothing at age 1; the resting bullet is drawn again.
        {"resting bullet drawn", 7, 5, 2, '-', 0, 0, F::Draws, 252 + 1, 0},
    };
    Expect_rows(35, burst, false, reseed);

    boss_test::Game_draws k9(seed);
    const int hub = k9.Sym_int(10000);
    const int outer0 = k9.Sym_int(10000);
    const int outer1 = k9.Sym_int(10000);
    k9.Skip(6);
    const int bend0 = k9.Sym_int(10000);
    k9.Skip(2);
    const int bend3 = k9.Sym_int(10000);
    const int inner0 = k9.Sym_int(10000);
    k9.Skip(7 + 3);
    const int inner_bend3 = k9.Sym_int(10000);
    const boss_test::Row cross[] = {
        {"hub", 9, 5, 1, 'b', 0, 0, F::Value, 129996.0 + hub, 0},
        {"outer inner arm 0", 9, 5, 1, 'l', 1, 0, F::Value, 129996.0 + outer0, 0},
        {"outer outer arm 0", 9, 5, 1, 'l', 2, 0, F::Value, 129996.0 + outer1, 0},
        {"outer bend 0", 9, 5, 1, 'b', 1, 0, F::Value, 129996.0 + bend0, 0},
        {"outer bend 3", 9, 5, 1, 'b', 1, -1, F::Value, 129996.0 + bend3, 0},
        {"inner inner arm 0", 9, 5, 1, 'l', 3, 0, F::Value, 129996.0 + inner0, 0},
        {"inner bend 3", 9, 5, 1, 'b', 2, -1, F::Value, 129996.0 + inner_bend3, 0},
        {"draws", 9, 5, 1, '-', 0, 0, F::Draws, 1 + 8 + 4 + 8 + 4 + 9, 0},
        {"nine drawn a frame", 9, 5, 2, '-', 0, 0, F::Draws, 34 + 9, 0},
    };
    Expect_rows(35, cross, false, reseed);

    boss_test::Game_draws k10(seed);
    const double w = k10.Sym_double(Two_pi);
    const int o0 = k10.Sym_int(10000);
    k10.Skip(21);
    const int o22 = k10.Sym_int(10000);
    const boss_test::Row rings[] = {
        {"work angle", 10, 5, 1, '-', 0, 0, F::Boss_work0, w, 0},
        {"orbiter 0", 10, 5, 1, 'b', 1, 0, F::Work3, static_cast<float>(w), 0},
        {"orbiter 0", 10, 5, 1, 'b', 1, 0, F::Value, 129996.0 + o0, 0},
        {"orbiter 22", 10, 5, 1, 'b', 1, -1, F::Work3, static_cast<float>(Two_pi * 22 / 23 + w), 0},
        {"orbiter 22", 10, 5, 1, 'b', 1, -1, F::Value, 129996.0 + o22, 0},
        {"draws", 10, 5, 1, '-', 0, 0, F::Draws, 1 + 23, 0},
    };
    Expect_rows(35, rings, false, reseed);
}

// ---------------------------------------------------------------- first volleys, every field

using boss_test::Want;
using Rows = Pin_fight::Rows;

// Each object as its first frame leaves it (raw 5, value v = 129996): fired at (200, 100), stepped by
// the live pass at age 0, then moved one step at the stepped speed; work value 1 is work3. Colour shows
// only in the flash (0 when fired); colour override -1 is none.
TEST_F(Kind35_rows, FirstVolleysOfPhases0To3EveryField) {
    Check_frames(
        35,
        {
            // A ring of 20 of graphic 17 at 2.0, braked 0.05 in the same frame: 1.95.
            {"phase 0 ring", 0, 5, 0, 20, 1 + 20, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(18);
                 const int v19 = g.Sym_int(10000) + v;
                 const double a19 = a + Two_pi * 19 / 20;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, a, 1.95f);
                 const Float_pair p19 = boss_test::Moved(200.0f, 100.0f, a19, 1.95f);
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.95f, .angle = a,
                                      .value = v0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                      .draw_mode = 0.0f, .w3 = 2.0f}},
                             {-1, Want{.x = p19.x, .y = p19.y, .angle = a19, .value = v19, .w3 = 2.0f}}};
             }, false, 21, 20, 0},
            // Groups: the move's tries, then the base; 15 groups of 5 from (200, 100), member s at
            // 2.5 + 0.5 s turned back s pi/30; graphic 19, mode 1, override 1, protected.
            {"phase 1 groups", 1, 5, 0, 75, -1, {39}, [](boss_test::Game_draws& g, int v) {
                 boss_test::Foresee_hop(g, 200.0f, 100.0f, 20, 20, 380, 200, 100);
                 const double a = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const int v1 = g.Sym_int(10000) + v;
                 g.Skip(72);
                 const int v74 = g.Sym_int(10000) + v;
                 const double a1 = a - Pi / 30, a74 = a + Two_pi * 14 / 15 - 4 * Pi / 30;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, a, 2.5f);
                 const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, a1, 3.0f);
                 const Float_pair p74 = boss_test::Moved(200.0f, 100.0f, a74, 4.5f);
                 return Rows{{0, Want{.graphic = 19, .state = 1, .x = p0.x, .y = p0.y, .speed = 2.5f, .angle = a,
                                      .value = v0, .colour_override = 1, .grace = 0, .is_protected = 1,
                                      .draw_mode = 1.0f, .w3 = 0.0f}},
                             {1, Want{.x = p1.x, .y = p1.y, .speed = 3.0f, .angle = a1, .value = v1}},
                             {-1, Want{.graphic = 19, .state = 1, .x = p74.x, .y = p74.y, .speed = 4.5f,
                                       .angle = a74, .value = v74, .is_protected = 1, .draw_mode = 1.0f}}};
             }, false, 21, 75, 0},
            // Ring carriers at c = 240, loads pending (every draw 0): the t = 0 move took r = 0, to (300, 100);
            // from there r = 0 gives x = 400, outside, so all 1000 tries fail and the boss stays. Base 0,
            // values v + 0; 20 of graphic 19 at 3.5, work value 1 = -1, turned -pi/100 at once.
            {"phase 1 ring carriers", 1, 5, 240, 20, -1, {39}, [](boss_test::Game_draws&, int v) {
                 const double a0 = -Pi / 100, a19 = Two_pi * 19 / 20 - Pi / 100;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, a0, 3.5f);
                 const Float_pair p19 = boss_test::Moved(200.0f, 100.0f, a19, 3.5f);
                 return Rows{{0, Want{.graphic = 19, .state = 3, .x = p0.x, .y = p0.y, .speed = 3.5f, .angle = a0,
                                      .value = v, .colour_override = 1, .grace = 0, .is_protected = 1,
                                      .draw_mode = 1.0f, .w3 = -1.0f}},
                             {-1, Want{.x = p19.x, .y = p19.y, .angle = a19, .w3 = -1.0f}}};
             }, false, 21, 20, 0, {200.0f, 100.0f}, true},
            // The first resting bullets, at t = 3 (raw 5: age mod 6 = 3, and 3 mod 12 = 3 gives graphic 17):
            // angle drawn (0), then value (v + 0); speed 0, mode 0, override 1, not protected. Loads pending.
            {"phase 1 resting bullet", 1, 5, 3, 75, -1, {39}, [](boss_test::Game_draws&, int v) {
                 return Rows{{0, Want{.graphic = 17, .state = 2, .speed = 0.0f, .angle = 0.0, .value = v,
                                      .colour_override = 1, .grace = 0, .is_protected = 0, .draw_mode = 0.0f}}};
             }, false, 21, 75, 0, {200.0f, 100.0f}, true},
            // A ring and a fan at t = 0: the ring as phase 0's (10), then three of graphic 15 about pi/2,
            // pi/10 apart, speed 0 + 0.1, mode 1, work value 1 = 0.
            {"phase 2 ring and fan", 2, 5, 0, 13, 1 + 10 + 3, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(9);
                 const int f0 = g.Sym_int(10000) + v;
                 g.Skip(1);
                 const int f2 = g.Sym_int(10000) + v;
                 const double h = Pi / 2, s0 = h - Pi / 10, s2 = h + Pi / 10;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, a, 1.95f);
                 const Float_pair q0 = boss_test::Moved(200.0f, 100.0f, s0, 0.1f);
                 const Float_pair q2 = boss_test::Moved(200.0f, 100.0f, s2, 0.1f);
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.95f, .angle = a,
                                      .value = v0, .colour_override = -1, .is_protected = 0, .draw_mode = 0.0f,
                                      .w3 = 2.0f}},
                             {10, Want{.graphic = 15, .state = 2, .x = q0.x, .y = q0.y, .speed = 0.1f, .angle = s0,
                                       .value = f0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                       .draw_mode = 1.0f, .w3 = 0.0f}},
                             {12, Want{.graphic = 15, .x = q2.x, .y = q2.y, .angle = s2, .value = f2}}};
             }, false, 21, 13, 0},
            // A ring of 60 at 4.0 about (200 + r(100), 110 + r(90)), grace 0.
            {"phase 3 ring", 3, 5, 0, 60, 3 + 60, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const float cx = 200.0f + g.Sym_float(100.0f);
                 const float cy = 110.0f + g.Sym_float(90.0f);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a59 = a + Two_pi * 59 / 60;
                 const Float_pair p0 = boss_test::Moved(cx, cy, a, 4.0f);
                 const Float_pair p59 = boss_test::Moved(cx, cy, a59, 4.0f);
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = p0.x, .y = p0.y, .speed = 4.0f, .angle = a,
                                      .value = v0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                      .draw_mode = 0.0f, .w3 = 0.0f}},
                             {-1, Want{.graphic = 17, .state = 1, .x = p59.x, .y = p59.y, .speed = 4.0f,
                                       .angle = a59, .draw_mode = 0.0f}}};
             }, false, 21, 60, 0},
        });
}

// Phases 4 to 7 the same way. The aim from (200, 100) at the player (200, 400) is the float of pi/2.
TEST_F(Kind35_rows, FirstVolleysOfPhases4To7EveryField) {
    const double aim = static_cast<float>(std::atan2(300.0, 0.0));
    Check_frames(
        35,
        {
            // The move's tries, a ring of 10 as phase 0's, then three streams of 10 (slots 10..39) of graphic
            // 15 at 1 + 0.4 j, times the float 1.01 in the same frame, at aim - pi/3 + s pi/3, mode 1.
            {"phase 4 ring and streams", 4, 5, 0, 40, -1, {39}, [aim](boss_test::Game_draws& g, int v) {
                 boss_test::Foresee_hop(g, 200.0f, 100.0f, 20, 50, 380, 150, 100);
                 const double a = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(9);
                 const int s0 = g.Sym_int(10000) + v;
                 g.Skip(28);
                 const int s29 = g.Sym_int(10000) + v;
                 const float f0 = static_cast<float>(1.0f * 1.0099999904632568);
                 const float f9 = static_cast<float>((1.0f + 0.4f * 9) * 1.0099999904632568);
                 const double b0 = aim - Pi / 3, b29 = aim - Pi / 3 + 2 * Pi / 3;
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, a, 1.95f);
                 const Float_pair q0 = boss_test::Moved(200.0f, 100.0f, b0, f0);
                 const Float_pair q29 = boss_test::Moved(200.0f, 100.0f, b29, f9);
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.95f, .angle = a,
                                      .value = v0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                      .draw_mode = 0.0f, .w3 = 2.0f}},
                             {10, Want{.graphic = 15, .state = 2, .x = q0.x, .y = q0.y, .speed = f0, .angle = b0,
                                       .value = s0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                       .draw_mode = 1.0f, .w3 = 0.0f}},
                             {-1, Want{.graphic = 15, .state = 2, .x = q29.x, .y = q29.y, .speed = f9,
                                       .angle = b29, .value = s29, .draw_mode = 1.0f}}};
             }, false, 21, 40, 0},
            // Three ring sets of pairs (A 30 at (200, 100), override 4; B 20 at (50, 150) / (350, 150), 6;
            // C 20 at (125, 200) / (275, 200), 5), speed 1, mode 0, protected, each bullet's value then its
            // release offset r(5); curled w1 pi/100 at once.
            {"phase 5 ring sets", 5, 5, 0, 140, 3 + 140 * 2, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const int va0 = g.Sym_int(10000) + v;
                 const int oa0 = g.Sym_int(5);
                 const int va1 = g.Sym_int(10000) + v;
                 const int oa1 = g.Sym_int(5);
                 g.Skip(58 * 2);
                 const double b = g.Sym_double(Two_pi);
                 g.Skip(2);
                 const int vb1 = g.Sym_int(10000) + v;
                 g.Skip(1 + 38 * 2);
                 const double c = g.Sym_double(Two_pi);
                 const int vc0 = g.Sym_int(10000) + v;
                 const int oc0 = g.Sym_int(5);
                 g.Skip(38 * 2);
                 const int vc39 = g.Sym_int(10000) + v;
                 const int oc39 = g.Sym_int(5);
                 const double c39 = c + Two_pi * 19 / 20 + Pi / 100;
                 const Float_pair pa0 = boss_test::Moved(200.0f, 100.0f, a + Pi / 100, 1.0f);
                 const Float_pair pa1 = boss_test::Moved(200.0f, 100.0f, a - Pi / 100, 1.0f);
                 const Float_pair pb0 = boss_test::Moved(50.0f, 150.0f, b + Pi / 100, 1.0f);
                 const Float_pair pb1 = boss_test::Moved(350.0f, 150.0f, b - Pi / 100, 1.0f);
                 const Float_pair pc0 = boss_test::Moved(125.0f, 200.0f, c - Pi / 100, 1.0f);
                 const Float_pair pc39 = boss_test::Moved(275.0f, 200.0f, c39, 1.0f);
                 return Rows{
                     {0, Want{.graphic = 17, .state = 1, .x = pa0.x, .y = pa0.y, .speed = 1.0f, .angle = a + Pi / 100,
                              .value = va0, .colour_override = 4, .grace = 0, .is_protected = 1, .draw_mode = 0.0f,
                              .w3 = 1.0f, .w4 = static_cast<float>(oa0)}},
                     {1, Want{.x = pa1.x, .y = pa1.y, .angle = a - Pi / 100, .value = va1, .colour_override = 4,
                              .w3 = -1.0f, .w4 = static_cast<float>(oa1)}},
                     {60, Want{.x = pb0.x, .y = pb0.y, .angle = b + Pi / 100, .colour_override = 6, .w3 = 1.0f}},
                     {61, Want{.graphic = 17, .state = 1, .x = pb1.x, .y = pb1.y, .speed = 1.0f, .angle = b - Pi / 100,
                               .value = vb1, .colour_override = 6, .is_protected = 1, .w3 = -1.0f}},
                     {100, Want{.x = pc0.x, .y = pc0.y, .angle = c - Pi / 100, .value = vc0, .colour_override = 5,
                                .w3 = -1.0f, .w4 = static_cast<float>(oc0)}},
                     {-1, Want{.graphic = 17, .state = 1, .x = pc39.x, .y = pc39.y, .angle = c39, .value = vc39,
                               .colour_override = 5, .is_protected = 1, .draw_mode = 0.0f, .w3 = 1.0f,
                               .w4 = static_cast<float>(oc39)}}};
             }, false, 21, 140, 0},
            // A ring of 15 as phase 4's, then a spiral of 60 (slots 15..74): graphic 17, state 2, moving by its
            // second angle a + 2 pi k/60 curled w1 pi/100 (w1 +1 even k, -1 odd), picture atan2(0, 0) = 0 from
            // the boss's own place, speed 1 + the float 0.005.
            {"phase 6 ring and spiral", 6, 5, 0, 75, 1 + 15 + 1 + 60, {39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(16);
                 const double b = g.Sym_double(Two_pi);
                 const int p0 = g.Sym_int(10000) + v;
                 const int p1 = g.Sym_int(10000) + v;
                 const float sp = static_cast<float>(1.0f + 0.004999999888241291);
                 const double m0 = b + Pi / 100, m1 = b + Two_pi / 60 - Pi / 100;
                 const Float_pair q0 = boss_test::Moved(200.0f, 100.0f, m0, sp);
                 const Float_pair q1 = boss_test::Moved(200.0f, 100.0f, m1, sp);
                 return Rows{{15, Want{.graphic = 17, .state = 2, .x = q0.x, .y = q0.y, .speed = sp, .angle = 0.0,
                                       .value = p0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                       .draw_mode = 0.0f, .w3 = 1.0f, .use_move_angle = 1, .move_angle = m0}},
                             {16, Want{.x = q1.x, .y = q1.y, .angle = 0.0, .value = p1, .w3 = -1.0f,
                                       .use_move_angle = 1, .move_angle = m1}}};
             }, false, 21, 75, 0},
            // The burst: the core (graphic 19 at 5 on the aim, mode 1, protected), four sprays (graphics 17, 3,
            // 15, 10; 35 + 25 + 15 + 7 = 82 at 2.5 + r(1 or 2) about the aim within pi/20, mode 1), then the
            // core at age 0 lays a resting bullet (graphic 3 at speed 0 where the core stood, mode 3, protected).
            {"phase 7 burst", 7, 5, 0, 84, -1, {39, 6}, [aim](boss_test::Game_draws& g, int v) {
                 const int core = g.Sym_int(10000) + v;
                 const double j0 = g.Sym_double(Pi / 20);
                 const float s0 = 2.5f + g.Sym_float(1.0f);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(3 * 34);
                 const double j35 = g.Sym_double(Pi / 20);
                 const float s35 = 2.5f + g.Sym_float(2.0f);
                 const int v35 = g.Sym_int(10000) + v;
                 g.Skip(3 * (24 + 15 + 7));
                 const double rest = g.Sym_double(Two_pi);
                 const int rest_v = g.Sym_int(10000) + v;
                 const Float_pair pc = boss_test::Moved(200.0f, 100.0f, aim, 5.0f);
                 const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, aim + j0, s0);
                 const Float_pair p35 = boss_test::Moved(200.0f, 100.0f, aim + j35, s35);
                 return Rows{{0, Want{.graphic = 19, .state = 1, .x = pc.x, .y = pc.y, .speed = 5.0f, .angle = aim,
                                      .value = core, .colour_override = -1, .grace = 0, .is_protected = 1,
                                      .draw_mode = 1.0f}},
                             {1, Want{.graphic = 17, .state = 0, .x = p0.x, .y = p0.y, .speed = s0, .angle = aim + j0,
                                      .value = v0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                      .draw_mode = 1.0f}},
                             {36, Want{.graphic = 3, .state = 0, .x = p35.x, .y = p35.y, .speed = s35,
                                       .angle = aim + j35, .value = v35, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 3, .state = 2, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = rest,
                                       .value = rest_v, .colour_override = -1, .grace = 0, .is_protected = 1,
                                       .draw_mode = 3.0f}}};
             }, false, 21, 84, 0},
            // Its side laser: graphic 86, anchored at (200, 100), beam angle r(pi/10) + aim + pi/2 (age 0), grown
            // 25/3 at once to 10 + 8.3333330 = 18.333333 and set out by half of that; width 2, hits off, ratio
            // 0.75, mode 1, protected, value after the beam angle.
            {"phase 7 side laser", 7, 5, 0, 1, -1, {6}, [aim](boss_test::Game_draws& g, int v) {
                 g.Skip(1 + 82 * 3 + 2);
                 const double beam = g.Sym_double(Pi / 10) + aim + Pi / 2;
                 const int bv = g.Sym_int(10000) + v;
                 const float len = 10.0f + 8.333333015441895f;
                 const float d = len * 0.5f;
                 return Rows{{0, Want{.graphic = 86, .state = 1,
                                      .x = 200.0f + static_cast<float>(std::cos(beam)) * d,
                                      .y = 100.0f + static_cast<float>(std::sin(beam)) * d, .speed = 0.0f,
                                      .length = len, .width = 2.0f, .hit_ratio = 0.75f, .value = bv, .hits_on = 0,
                                      .is_protected = 1, .orbit = 1, .draw_mode = 1.0f, .anchor_x = 200.0f,
                                      .anchor_y = 100.0f, .orbit_radius = d, .orbit_angle = beam}}};
             }, true, 21, 84, 0},
        });
}

// Phases 8 to 12 the same way. Work values 1, 2 and 4 are work3, work4 and work6; a bullet's second
// angle is its move angle. Headings worked out as the float of atan2.
TEST_F(Kind35_rows, FirstVolleysOfPhases8To12EveryField) {
    Check_frames(
        35,
        {
            // The work angle w, then 6 orbiters of graphic 17 on 2 pi i/6 + w, speed 0, mode 1, grace 300,
            // work value 1 the angle, work value 2 +1 (t mod 200 < 100); steered at age 0 onto body 1 with
            // the picture atan2(0, 0) = 0.
            {"phase 8 orbiters", 8, 5, 0, 6, 1 + 6, {39}, [](boss_test::Game_draws& g, int v) {
                 const double w = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(4);
                 const int v5 = g.Sym_int(10000) + v;
                 const double a5 = Two_pi * 5 / 6 + w;
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = 0.0,
                                      .value = v0, .colour_override = -1, .grace = 300, .is_protected = 0,
                                      .draw_mode = 1.0f, .w3 = static_cast<float>(w), .w4 = 1.0f}},
                             {-1, Want{.graphic = 17, .state = 1, .x = 200.0f, .y = 100.0f, .speed = 0.0f,
                                       .angle = 0.0, .value = v5, .grace = 300, .draw_mode = 1.0f,
                                       .w3 = static_cast<float>(a5), .w4 = 1.0f}}};
             }, false, 21, 6, 0},
            // The cross's bullets about the centre (200, 220): the hub (graphic 10, angle 2 pi, mode 3,
            // protected, override 1, never steered), then the outer bends (slots 1..4) at radius 210 on
            // l pi/2 turned pi/250 at once, the inner bends (5..8) at 150 on l pi/2 turned -pi/400; scale 0.5,
            // harmless until age 50. Values: hub, 8 lasers, 4 bends, 8 lasers, 4 bends; the hub and the 8
            // bends are drawn in mode 3, one draw each.
            {"phase 9 hub and bends", 9, 5, 0, 9, 25 + 9, {39, 6}, [](boss_test::Game_draws& g, int v) {
                 const int hub = g.Sym_int(10000) + v;
                 g.Skip(8);
                 const int b0 = g.Sym_int(10000) + v;
                 g.Skip(2);
                 const int b3 = g.Sym_int(10000) + v;
                 g.Skip(8);
                 const int i0 = g.Sym_int(10000) + v;
                 g.Skip(2);
                 const int i3 = g.Sym_int(10000) + v;
                 const double o0 = Pi / 250, o3 = 3 * Pi / 2 + Pi / 250;
                 const double n0 = -Pi / 400, n3 = 3 * Pi / 2 - Pi / 400;
                 const auto at = [](double a, double r) {
                     return Float_pair{static_cast<float>(200.0 + r * std::cos(a)),
                                       static_cast<float>(220.0 + r * std::sin(a))};
                 };
                 const Float_pair p0 = at(o0, 210), p3 = at(o3, 210), q0 = at(n0, 150), q3 = at(n3, 150);
                 const Want bend{.graphic = 10, .state = 1, .speed = 0.0f, .colour_override = 1, .grace = 0,
                                 .is_protected = 1, .can_hit = 0, .draw_mode = 3.0f, .scale = 0.5};
                 Want ob0 = bend, ob3 = bend, ib0 = bend, ib3 = bend;
                 ob0.x = p0.x, ob0.y = p0.y, ob0.angle = o0, ob0.value = b0;
                 ob3.x = p3.x, ob3.y = p3.y, ob3.angle = o3, ob3.value = b3;
                 ib0.state = 2, ib0.x = q0.x, ib0.y = q0.y, ib0.angle = n0, ib0.value = i0, ib0.colour_override = 3;
                 ib3.state = 2, ib3.x = q3.x, ib3.y = q3.y, ib3.angle = n3, ib3.value = i3, ib3.colour_override = 3;
                 return Rows{{0, Want{.graphic = 10, .state = 0, .x = 200.0f, .y = 220.0f, .speed = 0.0f,
                                      .angle = Two_pi, .value = hub, .colour_override = 1, .grace = 0,
                                      .is_protected = 1, .can_hit = 1, .draw_mode = 3.0f, .scale = 1.0}},
                             {1, ob0}, {4, ob3}, {5, ib0}, {8, ib3}};
             }, false, 21, 9, 0},
            // The 16 lasers of graphic 3, anchored, turned once by the same frame's steering: outer k, j (slots
            // 2k + j) beam k pi/2 + pi/250 at 105 of length 210, inner (8 + 2k + j) k pi/2 - pi/400 at 75 of
            // length 150; an outer arm anchored at the centre + R (cos, sin)(beam + pi/2). Width 2 (age -100
            // opens no window), hits off, ratio 0.6, mode 1, protected; drawn along the beam.
            {"phase 9 lasers", 9, 5, 0, 16, 25 + 9, {6}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(1);
                 const int l0 = g.Sym_int(10000) + v;
                 g.Skip(2);
                 const int l3 = g.Sym_int(10000) + v;
                 g.Skip(4 + 4);
                 const int m0 = g.Sym_int(10000) + v;
                 g.Skip(6);
                 const int m7 = g.Sym_int(10000) + v;
                 const auto arm = [](double beam, double r, bool outer, int state, int over, int value) {
                     const double ax = outer ? 200.0 + r * std::cos(beam + Pi / 2) : 200.0;
                     const double ay = outer ? 220.0 + r * std::sin(beam + Pi / 2) : 220.0;
                     const float fx = static_cast<float>(ax), fy = static_cast<float>(ay);
                     const float d = static_cast<float>(r / 2);
                     return Want{.graphic = 3, .state = state,
                                 .x = static_cast<float>(fx + std::cos(beam) * d),
                                 .y = static_cast<float>(fy + std::sin(beam) * d), .speed = 0.0f,
                                 .length = static_cast<float>(r), .width = 2.0f, .hit_ratio = 0.6f, .angle = beam,
                                 .value = value, .colour_override = over, .hits_on = 0, .is_protected = 1, .orbit = 1,
                                 .draw_mode = 1.0f, .anchor_x = fx, .anchor_y = fy, .orbit_radius = d,
                                 .orbit_angle = beam};
                 };
                 return Rows{{0, arm(Pi / 250, 210, false, 1, 1, l0)},
                             {3, arm(Pi / 2 + Pi / 250, 210, true, 2, 1, l3)},
                             {8, arm(-Pi / 400, 150, false, 3, 3, m0)},
                             {15, arm(3 * Pi / 2 - Pi / 400, 150, true, 4, 3, m7)}};
             }, true, 21, 9, 0},
            // The work angle w, then 23 orbiters on 2 pi i/23 + w (t = 0 adds nothing), mode 0, grace 300,
            // work value 2 +1; on body 1 with the picture 0 at age 0.
            {"phase 10 ring", 10, 5, 0, 23, 1 + 23, {39}, [](boss_test::Game_draws& g, int v) {
                 const double w = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(21);
                 const int v22 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = 0.0,
                                      .value = v0, .colour_override = -1, .grace = 300, .is_protected = 0,
                                      .draw_mode = 0.0f, .w3 = static_cast<float>(w), .w4 = 1.0f}},
                             {-1, Want{.graphic = 17, .state = 1, .x = 200.0f, .y = 100.0f, .angle = 0.0,
                                       .value = v22, .grace = 300, .draw_mode = 0.0f,
                                       .w3 = static_cast<float>(Two_pi * 22 / 23 + w), .w4 = 1.0f}}};
             }, false, 21, 23, 0},
            // The first burst: w, then groups 1 (targets (0, 0), (400, 0) at t = 0), 2 ((0, 440), (400, 440))
            // and 3 (as group 1), node i of side l in slot 20 group + 2i + l, a value each. Each node: angle
            // 2 pi i/10 + w, then pi/50 at once; its centre one hundredth of the way to the target, r = 0, so
            // it stands on the centre: (200 + dx/100, 100 + dy/100). Alpha 150, mode 1, override 1,
            // protected, harmless, speed 0; work value 4 the distance.
            {"phase 11 nodes", 11, 5, 0, 60, 1 + 60, {39}, [](boss_test::Game_draws& g, int v) {
                 const double w = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const int v1 = g.Sym_int(10000) + v;
                 g.Skip(19);
                 const int v21 = g.Sym_int(10000) + v;
                 g.Skip(37);
                 const int v59 = g.Sym_int(10000) + v;
                 const auto node = [](double angle, double dx, double dy, int value) {
                     const float x = static_cast<float>(200.0 + dx / 100), y = static_cast<float>(100.0 + dy / 100);
                     return Want{.graphic = 17, .state = 1, .x = x, .y = y, .speed = 0.0f, .angle = angle,
                                 .value = value, .colour_override = 1, .grace = 0, .is_protected = 1, .can_hit = 0,
                                 .draw_mode = 1.0f, .alpha = 150.0f, .w3 = x, .w4 = y,
                                 .w6 = static_cast<float>(std::sqrt(dx * dx + dy * dy)), .use_move_angle = 0,
                                 .move_angle = static_cast<float>(std::atan2(dy, dx))};
                 };
                 const double a = w + Pi / 50;
                 return Rows{{0, node(a, -200, -100, v0)},   // (0, 0): sqrt(50000) = 223.607
                             {1, node(a, 200, -100, v1)},    // (400, 0)
                             {21, node(a, 200, 340, v21)},   // (400, 440): sqrt(155600) = 394.462
                             {59, node(a + Two_pi * 9 / 10, 200, -100, v59)}};
             }, false, 21, 60, 0},
            // The first trigger, at t = 200 (none at 100): graphic 19 at 3 on a random angle, mode 1,
            // protected, work value 1 = 0 bounces; inside the walls and far from every node on the edges.
            {"phase 11 trigger", 11, 5, 200, 1, 2, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const int val = g.Sym_int(10000) + v;
                 const Float_pair p = boss_test::Moved(200.0f, 100.0f, a, 3.0f);
                 return Rows{{0, Want{.graphic = 19, .state = 2, .x = p.x, .y = p.y, .speed = 3.0f, .angle = a,
                                      .value = val, .colour_override = -1, .grace = 0, .is_protected = 1,
                                      .draw_mode = 1.0f, .w3 = 0.0f}}};
             }, false, 21, 1, 0},
            // b, then 25 swinging bullets on 2 pi i/25 + b, mode 0, grace 99999, work value 2 +1; at age 0 the
            // swing's radius is 400 sin 0 = 0: on body 1, picture 0.
            {"phase 12 ring", 12, 5, 0, 25, 1 + 25, {39}, [](boss_test::Game_draws& g, int v) {
                 const double b = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(23);
                 const int v24 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = 0.0,
                                      .value = v0, .colour_override = -1, .grace = 99999, .is_protected = 0,
                                      .draw_mode = 0.0f, .w3 = static_cast<float>(b), .w4 = 1.0f}},
                             {-1, Want{.graphic = 17, .state = 1, .x = 200.0f, .y = 100.0f, .angle = 0.0,
                                       .value = v24, .grace = 99999, .draw_mode = 0.0f,
                                       .w3 = static_cast<float>(Two_pi * 24 / 25 + b), .w4 = 1.0f}}};
             }, false, 21, 25, 0},
        });
}

// Phases 13 to 17 the same way.
TEST_F(Kind35_rows, FirstVolleysOfPhases13To17EveryField) {
    const double aim = static_cast<float>(std::atan2(300.0, 0.0));
    Check_frames(
        35,
        {
            // The point (200 + r(100), 330 + r(60)), the move's tries (60 from (200, 100) into x 20..380,
            // y 20..100), the net's start angle, 10 carriers, then the fan of 200 (slots 10..209): k l at
            // pi/4 - 3 pi k/200 and speed l + 2, graphic 3, mode 1. The carriers as phase 11's nodes but
            // harmful, alpha 255, on the way to the point.
            {"phase 13 carriers and fan", 13, 5, 0, 210, -1, {39}, [](boss_test::Game_draws& g, int v) {
                 const float px = g.Sym_float(100.0f) + 200.0f;
                 const float py = g.Sym_float(60.0f) + 330.0f;
                 boss_test::Foresee_hop(g, 200.0f, 100.0f, 20, 20, 380, 100, 60);
                 const double w = g.Sym_double(Two_pi);
                 const int c0 = g.Sym_int(10000) + v;
                 g.Skip(8);
                 const int c9 = g.Sym_int(10000) + v;
                 const int f0 = g.Sym_int(10000) + v;
                 const int f1 = g.Sym_int(10000) + v;
                 g.Skip(197);
                 const int f199 = g.Sym_int(10000) + v;
                 const double dx = px - 200.0, dy = py - 100.0;
                 const float cx = static_cast<float>(200.0 + dx / 100), cy = static_cast<float>(100.0 + dy / 100);
                 const float reach = static_cast<float>(std::sqrt(dx * dx + dy * dy));
                 const double heading = static_cast<float>(std::atan2(dy, dx));
                 const Want carrier{.graphic = 17, .state = 1, .x = cx, .y = cy, .speed = 0.0f, .colour_override = 1,
                                    .grace = 0, .is_protected = 1, .can_hit = 1, .draw_mode = 1.0f, .alpha = 255.0f,
                                    .w3 = cx, .w4 = cy, .w6 = reach, .use_move_angle = 0, .move_angle = heading};
                 Want k0 = carrier, k9 = carrier;
                 k0.angle = w + Pi / 50, k0.value = c0;
                 k9.angle = w + Two_pi * 9 / 10 + Pi / 50, k9.value = c9;
                 const double last = Pi / 4 - 99 * 3 * Pi / 200;
                 const Float_pair q0 = boss_test::Moved(200.0f, 100.0f, Pi / 4, 2.0f);
                 const Float_pair q1 = boss_test::Moved(200.0f, 100.0f, Pi / 4, 3.0f);
                 const Float_pair q199 = boss_test::Moved(200.0f, 100.0f, last, 3.0f);
                 const Want fan{.graphic = 3, .state = 0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                .draw_mode = 1.0f};
                 Want a = fan, b = fan, z = fan;
                 a.x = q0.x, a.y = q0.y, a.speed = 2.0f, a.angle = Pi / 4, a.value = f0;
                 b.x = q1.x, b.y = q1.y, b.speed = 3.0f, b.angle = Pi / 4, b.value = f1;
                 z.x = q199.x, z.y = q199.y, z.speed = 3.0f, z.angle = last, z.value = f199;
                 return Rows{{0, k0}, {9, k9}, {10, a}, {11, b}, {-1, z}};
             }, false, 21, 210, 0},
            // Loads pending, the first ring at D = 160: the point drawn at t = 0 is (200 + 0, 330 + 0), g = 0 and
            // h = 100 + 0, so bullet i (graphic 3, mode 3, protected) stands at (200, 330) + 100 (cos, sin)(2 pi i/30).
            {"phase 13 ring", 13, 5, 160, 30, -1, {39, 6}, [](boss_test::Game_draws&, int v) {
                 const double a29 = Two_pi * 29 / 30;
                 const Want ring{.graphic = 3, .state = 2, .speed = 0.0f, .value = v, .colour_override = -1,
                                 .grace = 0, .is_protected = 1, .draw_mode = 3.0f};
                 Want r0 = ring, r29 = ring;
                 r0.x = 300.0f, r0.y = 330.0f, r0.angle = 0.0;
                 r29.x = static_cast<float>(200.0 + 100.0 * std::cos(a29));
                 r29.y = static_cast<float>(330.0 + 100.0 * std::sin(a29)), r29.angle = a29;
                 return Rows{{0, r0}, {-1, r29}};
             }, false, 21, 30, 0, {200.0f, 100.0f}, true},
            // Its 60 lasers of graphic 86, two a ring bullet on its angle -+ pi/6, where it stands: grown 20 at
            // age 0 to 10 + 20 = 30, width 2, hits off, ratio 0.6, mode 1, protected, the point in work values.
            {"phase 13 ring lasers", 13, 5, 160, 60, -1, {6}, [](boss_test::Game_draws&, int v) {
                 const double a29 = Two_pi * 29 / 30;
                 const Want beam{.graphic = 86, .state = 1, .speed = 0.0f, .length = 30.0f, .width = 2.0f,
                                 .hit_ratio = 0.6f, .value = v, .hits_on = 0, .is_protected = 1, .orbit = 0,
                                 .draw_mode = 1.0f, .a1 = 200.0f};
                 Want b0 = beam, b1 = beam, b59 = beam;
                 b0.x = 300.0f, b0.y = 330.0f, b0.angle = -Pi / 6;
                 b1.x = 300.0f, b1.y = 330.0f, b1.angle = Pi / 6;
                 b59.x = static_cast<float>(200.0 + 100.0 * std::cos(a29));
                 b59.y = static_cast<float>(330.0 + 100.0 * std::sin(a29)), b59.angle = a29 + Pi / 6;
                 return Rows{{0, b0}, {1, b1}, {-1, b59}};
             }, true, 21, 30, 0, {200.0f, 100.0f}, true},
            // The carrier falls at 1.0 times the float 1.01 straight down, its age 30 + r(30) (then one more
            // for the pool's step); seed 21 draws r = -16, so no side volley yet.
            {"phase 14 carrier", 14, 5, 0, 1, 2, {39}, [](boss_test::Game_draws& g, int v) {
                 const int age = 30 + g.Sym_int(30);
                 const int val = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = 200.0f, .y = 101.01f, .speed = 1.01f,
                                      .angle = Pi / 2, .value = val, .colour_override = -1, .grace = 0,
                                      .is_protected = 0, .age = age + 1, .draw_mode = 0.0f, .alpha = 255.0f}}};
             }, false, 21, 1, 0},
            // Loads pending: the carrier's age is 30, so it drops its side volley at once (14: j pi + pi at
            // 1 + 0.25 k, alpha 150, mode 1, age 30, slots 1..14), each of which at age 30 drops its own in the
            // same pass (14 each, state 3, slots 15..210: 1 + 14 + 196 = 211); every speed times 1.01.
            {"phase 14 volley at once", 14, 5, 0, 211, -1, {39}, [](boss_test::Game_draws&, int v) {
                 const float s1 = 1.01f, s6 = static_cast<float>(2.5f * 1.0099999904632568);
                 const Want side{.graphic = 17, .value = v, .colour_override = -1, .grace = 0, .is_protected = 0,
                                 .age = 31, .draw_mode = 1.0f, .alpha = 150.0f};
                 Want first = side, last_side = side, grand = side, last = side;
                 // slot 1: j 0, k 0 at pi; slot 14: j 1, k 6 at 2 pi and 2.5.
                 first.state = 2, first.angle = Pi, first.speed = s1, first.x = 200.0f - s1, first.y = 100.0f;
                 last_side.state = 2, last_side.angle = Two_pi, last_side.speed = s6;
                 last_side.x = 200.0f + s6, last_side.y = 100.0f;
                 // slot 15: slot 1's j 0, k 0 at pi + pi/2; slot 210: slot 14's j 1, k 6 at 2 pi + 3 pi/2.
                 grand.state = 3, grand.angle = 3 * Pi / 2, grand.speed = s1, grand.x = 200.0f, grand.y = 100.0f - s1;
                 last.state = 3, last.angle = 3 * Pi / 2, last.speed = s6, last.x = 200.0f, last.y = 100.0f - s6;
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = 200.0f, .y = 101.01f, .speed = 1.01f,
                                      .angle = Pi / 2, .value = v, .age = 31, .draw_mode = 0.0f, .alpha = 255.0f}},
                             {1, first}, {14, last_side}, {15, grand}, {-1, last}};
             }, false, 21, 211, 0, {200.0f, 100.0f}, true},
            // The orbit volley: a0, 10 orbiters (graphic 17, mode 1, override 1, protected, second angle the
            // aim, centre (200, 100) and distance 300 in work values 1, 2, 4), then a1 and a plain ring of 40
            // at 1.5. At age 0 an orbiter turns pi/100 and its centre goes 300/120 = 2.5 along the aim; radius
            // 0, so it stands on its centre (200, 102.5).
            {"phase 15 orbit volley", 15, 5, 0, 50, 1 + 10 + 1 + 40, {6, 39}, [aim](boss_test::Game_draws& g, int v) {
                 const double a0 = g.Sym_double(Two_pi);
                 const int o0 = g.Sym_int(10000) + v;
                 g.Skip(8);
                 const int o9 = g.Sym_int(10000) + v;
                 const double a1 = g.Sym_double(Two_pi);
                 const int p0 = g.Sym_int(10000) + v;
                 g.Skip(38);
                 const int p39 = g.Sym_int(10000) + v;
                 const Want orbiter{.graphic = 17, .state = 1, .x = 200.0f, .y = 102.5f, .speed = 0.0f,
                                    .colour_override = 1, .grace = 0, .is_protected = 1, .draw_mode = 1.0f,
                                    .w3 = 200.0f, .w4 = 102.5f, .w6 = 300.0f, .use_move_angle = 0, .move_angle = aim};
                 Want k0 = orbiter, k9 = orbiter;
                 k0.angle = a0 + Pi / 100, k0.value = o0;
                 k9.angle = a0 + Two_pi * 9 / 10 + Pi / 100, k9.value = o9;
                 const double b39 = a1 + Two_pi * 39 / 40;
                 const Float_pair q0 = boss_test::Moved(200.0f, 100.0f, a1, 1.5f);
                 const Float_pair q39 = boss_test::Moved(200.0f, 100.0f, b39, 1.5f);
                 return Rows{{0, k0},
                             {9, k9},
                             {10, Want{.graphic = 17, .state = 0, .x = q0.x, .y = q0.y, .speed = 1.5f, .angle = a1,
                                       .value = p0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                       .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 17, .state = 0, .x = q39.x, .y = q39.y, .speed = 1.5f, .angle = b39,
                                       .value = p39, .draw_mode = 1.0f}}};
             }, false, 21, 50, 0},
            // The first ring: 150 of graphic 17 moving by the second angle a + 2 pi i/150, curled by
            // +-pi/150 (+ even i, - odd) at once; picture atan2(0, 0) = 0 from body 1's own place; speed 2
            // less the float 0.005.
            {"phase 16 ring", 16, 5, 0, 150, 1 + 150, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const int v1 = g.Sym_int(10000) + v;
                 g.Skip(147);
                 const int v149 = g.Sym_int(10000) + v;
                 const float sp = static_cast<float>(2.0f - 0.004999999888241291);
                 const double m0 = a + Pi / 150, m1 = a + Two_pi / 150 - Pi / 150;
                 const double m149 = a + Two_pi * 149 / 150 - Pi / 150;
                 const Float_pair q0 = boss_test::Moved(200.0f, 100.0f, m0, sp);
                 const Float_pair q1 = boss_test::Moved(200.0f, 100.0f, m1, sp);
                 const Float_pair q149 = boss_test::Moved(200.0f, 100.0f, m149, sp);
                 return Rows{{0, Want{.graphic = 17, .state = 1, .x = q0.x, .y = q0.y, .speed = sp, .angle = 0.0,
                                      .value = v0, .colour_override = -1, .grace = 0, .is_protected = 0,
                                      .draw_mode = 0.0f, .w3 = 1.0f, .use_move_angle = 1, .move_angle = m0}},
                             {1, Want{.x = q1.x, .y = q1.y, .speed = sp, .angle = 0.0, .value = v1, .w3 = -1.0f,
                                      .use_move_angle = 1, .move_angle = m1}},
                             {-1, Want{.x = q149.x, .y = q149.y, .angle = 0.0, .value = v149, .w3 = -1.0f,
                                       .use_move_angle = 1, .move_angle = m149}}};
             }, false, 21, 150, 0},
            // Nothing at t = 0; at t = 1 a, cx = 200 + r(200), then 20 of graphic 17 on a + 2 pi i/20 + pi/100,
            // speed 0, mode 0, grace 600, protected, work values 1 the angle, 2 +1, 3 cx, 4 0 then 1 after the
            // pass: the circle's radius 200 sin 0 = 0 puts each on (cx, 1), picture atan2(0, 0) = 0. No flash.
            {"phase 17 sinking circle", 17, 5, 1, 20, 2 + 20, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const float cx = 200.0f + g.Sym_float(200.0f);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(18);
                 const int v19 = g.Sym_int(10000) + v;
                 const double e0 = a + Pi / 100, e19 = a + Two_pi * 19 / 20 + Pi / 100;
                 const Want ring{.graphic = 17, .state = 1, .x = cx, .y = 1.0f, .speed = 0.0f, .angle = 0.0,
                                 .colour_override = -1, .grace = 600, .is_protected = 1, .draw_mode = 0.0f,
                                 .w4 = 1.0f, .w5 = cx, .w6 = 1.0f};
                 Want k0 = ring, k19 = ring;
                 k0.value = v0, k0.w3 = static_cast<float>(e0);
                 k19.value = v19, k19.w3 = static_cast<float>(e19);
                 return Rows{{0, k0}, {-1, k19}};
             }, false, 21, 0, 0},
        });
}

// ---------------------------------------------------------------- every phase

const Fight_phase every_phase[] = {{35, 0, 250},  {35, 1, 300},  {35, 2, 200},  {35, 3, 200},  {35, 4, 200},
                                   {35, 5, 400},  {35, 6, 200},  {35, 7, 250},  {35, 8, 300},  {35, 9, 450},
                                   {35, 10, 300}, {35, 11, 320}, {35, 12, 300}, {35, 13, 400}, {35, 14, 300},
                                   {35, 15, 300}, {35, 16, 300}, {35, 17, 300}};

// The same seed gives the same frames, and a phase fought after another gives the trace of a fresh
// fight (the kind keeps nothing between phases).
TEST_F(Kind35, SameSeedSameFramesAfterAnotherPhaseToo) {
    Expect_same_frames_after_another(every_phase, {4, 5});
}

TEST_F(Kind35, RobustnessSweepKeepsEveryObjectFinite) {
    Expect_sound_sweep(every_phase, 400, {.raws = {4, 5}, .bullet_slots = 6000, .laser_slots = 2000});
}

}  // namespace

// ---------------------------------------------------------------- phase 17: the later windows, every field

namespace {

using boss_test::Expect_pins;

// Windows 2 to 9 of the survival card, each from its first frame on a fresh start (boss at (200, 100),
// player at (200, 400)), the generator reseeded there and foreseen by its twin. Every bullet is graphic
// 17 with no colour override; those of windows 2 to 6 rest (speed 0, mode 0) with grace 600 and
// protection, those of windows 7 to 9 fly from the middle (200, 220), protected, grace 0. Work value 1
// is work3, 2 work4, 3 work5.
TEST_F(Kind35_rows, Phase17LaterWindowsFirstVolleysEveryField) {
    auto at = [this](int raw, int t) {
        Start(35, 17, raw);
        boss->body1->t = t;
        return Reseed(21);
    };
    auto check = [this](int state, std::size_t n, std::initializer_list<std::pair<int, Want>> rows) {
        const std::vector<Bullet_rec*> got = boss_test::Fired_last_frame(*boss, state);
        ASSERT_EQ(got.size(), n) << "state " << state;
        for (const auto& [k, w] : rows) boss_test::Expect_fields(*got[k < 0 ? n + k : static_cast<std::size_t>(k)], w);
    };
    const Want resting{.graphic = 17, .speed = 0.0f, .colour_override = -1, .grace = 600, .is_protected = 1,
                       .draw_mode = 0.0f, .alpha = 255.0f};

    // Window 2, t = 400: work double 1 := r(2 pi), then 15 values. The pass at age 0 puts each on the
    // middle (radius 400 sin 0 = 0) with picture atan2(0, 0) = 0; work value 1 the fired angle w + 2 pi
    // i/15 + 400 pi/300, work value 2 = 1. The flashes are at the boss, where the bullets were fired. At
    // t = 402 the same w turns on by 2 pi/300, with no new base.
    {
        SCOPED_TRACE("window 2");
        boss_test::Game_draws g = at(5, 400);
        Step();
        const int v = Value();
        const double w = g.Sym_double(Two_pi);
        const int v0 = g.Sym_int(10000) + v;
        g.Skip(13);
        const int v14 = g.Sym_int(10000) + v;
        Want b0 = resting, b14 = resting;
        b0.state = b14.state = 2;
        b0.x = b14.x = 200.0f, b0.y = b14.y = 220.0f, b0.angle = b14.angle = 0.0, b0.w4 = b14.w4 = 1.0f;
        b0.value = v0, b0.w3 = static_cast<float>(w + 400 * Pi / 300);
        b14.value = v14, b14.w3 = static_cast<float>(w + Two_pi * 14 / 15 + 400 * Pi / 300);
        check(2, 15, {{0, b0}, {-1, b14}});
        Expect_pins({{"work double 1", boss->body1->work[0], w, 0},
                     {"draws", Draws(), 1 + 15, 0},
                     {"flashes", flashes.size(), 15, 0},
                     {"flash x at the boss", flashes.at(0).x, 200.0f, 0},
                     {"flash y at the boss", flashes.at(0).y, 100.0f, 0},
                     {"flash colour", flashes.at(0).colour, 0, 0},
                     {"sound 40", Sounded(40), 1, 0}});
        Step();
        EXPECT_TRUE(boss_test::Fired_last_frame(*boss, 2).empty()) << "odd t";
        Step();
        check(2, 15, {{0, Want{.w3 = static_cast<float>(w + 402 * Pi / 300), .w4 = 1.0f}}});
        EXPECT_EQ(Draws(), 1u + 15u + 15u);
    }
    // Raw 4: 8 a volley, 2 pi/8 apart.
    {
        SCOPED_TRACE("window 2, raw 4");
        boss_test::Game_draws g = at(4, 400);
        Step();
        const double w = g.Sym_double(Two_pi);
        check(2, 8, {{-1, Want{.w3 = static_cast<float>(w + Two_pi * 7 / 8 + 400 * Pi / 300)}}});
    }

    // Window 3, t = 800: cx = 200 + r(200), then a 3 x 3 block, slot 3u + v at (cx - 17 + 17u, 18v - 18),
    // falling 0.02 in the pass before the pool's move; second angle s + atan2(0 - y, cx - x) with s = 0
    // (800 mod 10 = 0), angle -pi/2, brake 1 but 0 for the middle. The flashes where the bullets stand.
    {
        SCOPED_TRACE("window 3");
        boss_test::Game_draws g = at(5, 800);
        Step();
        const int v = Value();
        const float cx = 200.0f + g.Sym_float(200.0f);
        const int v0 = g.Sym_int(10000) + v;
        g.Skip(3);
        const int v4 = g.Sym_int(10000) + v;
        g.Skip(3);
        const int v8 = g.Sym_int(10000) + v;
        Want b0 = resting, b4 = resting, b8 = resting;
        for (Want* b : {&b0, &b4, &b8}) {
            b->state = 3, b->angle = -Pi / 2, b->vx = 0.0f, b->vy = 0.02f, b->use_move_angle = 1;
        }
        b0.x = cx - 17.0f, b0.y = -18.0f + 0.02f, b0.value = v0, b0.w5 = 1.0f;
        b0.move_angle = static_cast<float>(std::atan2(18.0, 17.0));
        b4.x = cx, b4.y = 0.02f, b4.value = v4, b4.w5 = 0.0f, b4.move_angle = 0.0;
        b8.x = cx + 17.0f, b8.y = 18.0f + 0.02f, b8.value = v8, b8.w5 = 1.0f;
        b8.move_angle = static_cast<float>(std::atan2(-18.0, -17.0));
        check(3, 9, {{0, b0}, {4, b4}, {8, b8}});
        Expect_pins({{"draws", Draws(), 1 + 9, 0},
                     {"flashes", flashes.size(), 9, 0},
                     {"first flash x", flashes.at(0).x, cx - 17.0f, 1e-4},
                     {"first flash y", flashes.at(0).y, -18.0f, 0},
                     {"sound 39", Sounded(39), 1, 0}});
    }

    // Window 4, t = 1200: one mine at (200 + r(200), 440), heading up (-pi/2), then its value; state 4.
    {
        SCOPED_TRACE("window 4");
        boss_test::Game_draws g = at(5, 1200);
        Step();
        const float x = 200.0f + g.Sym_float(200.0f);
        Want m = resting;
        m.state = 4, m.x = x, m.y = 440.0f, m.angle = -Pi / 2, m.value = g.Sym_int(10000) + Value();
        check(4, 1, {{0, m}});
        Expect_pins({{"draws", Draws(), 2, 0},
                     {"flash x", flashes.at(0).x, x, 0},
                     {"flash y", flashes.at(0).y, 440.0f, 0},
                     {"sound 40", Sounded(40), 1, 0}});
    }

    // Window 5, t = 1600 (a multiple of 2 x 5): on the left edge (0, 220 + r(220)) heading right (0); at
    // 1605 on the right edge (400, ...) heading left (pi). Sound 39.
    for (const auto& [t, x, heading] : {std::tuple{1600, 0.0f, 0.0}, std::tuple{1605, 400.0f, Pi}}) {
        SCOPED_TRACE(t);
        boss_test::Game_draws g = at(5, t);
        Step();
        const float y = 220.0f + g.Sym_float(220.0f);
        Want m = resting;
        m.state = 4, m.x = x, m.y = y, m.angle = heading, m.value = g.Sym_int(10000) + Value();
        check(4, 1, {{0, m}});
        Expect_pins({{"draws", Draws(), 2, 0}, {"flashes", flashes.size(), 1, 0}, {"sound 39", Sounded(39), 1, 0}});
    }

    // Window 6: nothing at t = 2000 (2000 mod 15 = 5); the first pair at 2010, on the left edge (2010 mod
    // 30 = 0) at cy = 220 + r(220), d = 5 pi/4 (2010 mod 40 = 10): headings 5 pi/4 and 3 pi/4, out of the
    // area. Sound 40.
    {
        SCOPED_TRACE("window 6");
        (void)at(5, 2000);
        Step();
        EXPECT_EQ(Bullets(), 0);
        EXPECT_EQ(Draws(), 0u);
        boss_test::Game_draws g = at(5, 2010);
        Step();
        const int v = Value();
        const float cy = 220.0f + g.Sym_float(220.0f);
        Want m0 = resting, m1 = resting;
        m0.state = m1.state = 4, m0.x = m1.x = 0.0f, m0.y = m1.y = cy;
        m0.angle = 5 * Pi / 4, m0.value = g.Sym_int(10000) + v;
        m1.angle = 3 * Pi / 4, m1.value = g.Sym_int(10000) + v;
        check(4, 2, {{0, m0}, {1, m1}});
        Expect_pins({{"draws", Draws(), 3, 0}, {"flashes", flashes.size(), 2, 0}, {"sound 40", Sounded(40), 1, 0}});
    }

    // Window 7, t = 2400: a = r(2 pi), 20 mines from the middle at 0.75 on a + 2 pi i/20, state 4, grace 0.
    // Raw 4: 15.
    for (const auto& [raw, n] : {std::pair{5, 20}, std::pair{4, 15}}) {
        SCOPED_TRACE(raw);
        boss_test::Game_draws g = at(raw, 2400);
        Step();
        const int v = Value();
        const double a = g.Sym_double(Two_pi);
        const int v0 = g.Sym_int(10000) + v;
        g.Skip(n - 2);
        const int vl = g.Sym_int(10000) + v;
        const double al = a + Two_pi * (n - 1) / n;
        const Float_pair p0 = boss_test::Moved(200.0f, 220.0f, a, 0.75f);
        const Float_pair pl = boss_test::Moved(200.0f, 220.0f, al, 0.75f);
        check(4, static_cast<std::size_t>(n),
              {{0, Want{.graphic = 17, .state = 4, .x = p0.x, .y = p0.y, .speed = 0.75f, .angle = a, .value = v0,
                        .colour_override = -1, .grace = 0, .is_protected = 1, .draw_mode = 0.0f, .alpha = 255.0f}},
               {-1, Want{.x = pl.x, .y = pl.y, .speed = 0.75f, .angle = al, .value = vl}}});
        Expect_pins({{"draws", Draws(), 1 + n, 0},
                     {"flashes", flashes.size(), n, 0},
                     {"flash at the middle", flashes.at(0).y, 220.0f, 0},
                     {"sound 39", Sounded(39), 1, 0}});
    }

    // Window 8, t = 2800: a = r(2 pi), 15 ring mines from the middle at 2.5, state 5, grace 0; sound 40.
    {
        SCOPED_TRACE("window 8");
        boss_test::Game_draws g = at(5, 2800);
        Step();
        const int v = Value();
        const double a = g.Sym_double(Two_pi);
        const int v0 = g.Sym_int(10000) + v;
        g.Skip(13);
        const int v14 = g.Sym_int(10000) + v;
        const double a14 = a + Two_pi * 14 / 15;
        const Float_pair p0 = boss_test::Moved(200.0f, 220.0f, a, 2.5f);
        const Float_pair p14 = boss_test::Moved(200.0f, 220.0f, a14, 2.5f);
        check(5, 15,
              {{0, Want{.graphic = 17, .state = 5, .x = p0.x, .y = p0.y, .speed = 2.5f, .angle = a, .value = v0,
                        .colour_override = -1, .grace = 0, .is_protected = 1, .draw_mode = 0.0f, .alpha = 255.0f}},
               {-1, Want{.x = p14.x, .y = p14.y, .speed = 2.5f, .angle = a14, .value = v14}}});
        Expect_pins({{"draws", Draws(), 1 + 15, 0}, {"flashes", flashes.size(), 15, 0}, {"sound 40", Sounded(40), 1, 0}});
    }

    // Window 9, t = 3200: work double 1 := r(2 pi), then arms k = 0..3 of m = 5, 4, 3 (slot 3k + 5 - m):
    // angle k pi/2 + 3200 pi/100 + w, speed (1 + 0) m/5 = 1, 0.8, 0.6; m = 5 mode 0 alpha 255, the others
    // mode 1 alpha 200; state 0, protected, grace 0. At 3205 (no new base) the arms have turned 5 pi/100
    // = pi/20 and the factor is 1 + 5 x 0.01 = 1.05.
    {
        SCOPED_TRACE("window 9");
        boss_test::Game_draws g = at(5, 3200);
        Step();
        const int v = Value();
        const double w = g.Sym_double(Two_pi);
        const int v0 = g.Sym_int(10000) + v;
        const int v1 = g.Sym_int(10000) + v;
        g.Skip(9);
        const int v11 = g.Sym_int(10000) + v;
        const double a0 = 3200 * Pi / 100 + w, a3 = 3 * Pi / 2 + 3200 * Pi / 100 + w;
        const Float_pair p0 = boss_test::Moved(200.0f, 220.0f, a0, 1.0f);
        const Float_pair p1 = boss_test::Moved(200.0f, 220.0f, a0, 0.8f);
        const Float_pair p11 = boss_test::Moved(200.0f, 220.0f, a3, 0.6f);
        check(0, 12,
              {{0, Want{.graphic = 17, .state = 0, .x = p0.x, .y = p0.y, .speed = 1.0f, .angle = a0, .value = v0,
                        .colour_override = -1, .grace = 0, .is_protected = 1, .draw_mode = 0.0f, .alpha = 255.0f}},
               {1, Want{.graphic = 17, .x = p1.x, .y = p1.y, .speed = 0.8f, .angle = a0, .value = v1,
                        .is_protected = 1, .draw_mode = 1.0f, .alpha = 200.0f}},
               {11, Want{.x = p11.x, .y = p11.y, .speed = 0.6f, .angle = a3, .value = v11, .draw_mode = 1.0f,
                         .alpha = 200.0f}}});
        Expect_pins({{"work double 1", boss->body1->work[0], w, 0},
                     {"draws", Draws(), 1 + 12, 0},
                     {"flashes", flashes.size(), 12, 0},
                     {"sound 39", Sounded(39), 1, 0}});
        Run(5);
        const float f = 1.0f + 5.0f * 0.01f;
        check(0, 12,
              {{0, Want{.speed = f * 5.0f / 5.0f, .angle = 3205 * Pi / 100 + w, .draw_mode = 0.0f}},
               {1, Want{.speed = f * 4.0f / 5.0f, .angle = 3205 * Pi / 100 + w}},
               {-1, Want{.speed = f * 3.0f / 5.0f, .angle = 3 * Pi / 2 + 3205 * Pi / 100 + w}}});
        EXPECT_EQ(Draws(), 1u + 12u + 12u);
    }
    // Raw 4: volleys every 8, so the second at 3208: turned 8 pi/100 = 2 pi/25, factor 1.08.
    {
        SCOPED_TRACE("window 9, raw 4");
        boss_test::Game_draws g = at(4, 3200);
        const double w = g.Sym_double(Two_pi);
        Step();
        Run(7);
        EXPECT_TRUE(boss_test::Fired_last_frame(*boss, 0).empty()) << "3207";
        Step();
        const float f = 1.0f + 8.0f * 0.01f;
        check(0, 12, {{0, Want{.speed = f, .angle = 3208 * Pi / 100 + w}}});
    }
}

// The senses at the switch frames, loads pending (every draw 0: a circle's base 0 and centre x 200, a
// block's middle at x 200, an edge mine's y 220). Window 1's mirror sign is +1 while t mod 200 < 100: the
// circles of 76 and 201 keep +1, those of 101, 176 and the last, 376 [4: 351], take -1; each at work
// value 1 = t pi/100 for bullet 0. A block takes s = 0 only when t is a multiple of 10: 816 pi, 820 0
// [4: 808 pi]. An edge mine of window 5 starts left when t is a multiple of 2P: raw 4 (P = 10) puts 1610
// on the right and 1620 on the left. A pair of window 6 starts left when t is a multiple of 2P, heading
// pi/4 (and -pi/4) when t is a multiple of 40, else 5 pi/4 (and 3 pi/4).
const double k35_block_corner = std::atan2(18.0, 17.0);
const boss_test::Row k35_window_senses[] = {
    {"circle of 76", 17, 5, 1, 'b', 1, 0, F::Work4, 1.0, 0, 76},
    {"circle of 76", 17, 5, 1, 'b', 1, 0, F::Work3, static_cast<float>(76 * Pi / 100), 1e-6, 76},
    {"circle of 101", 17, 5, 1, 'b', 1, 0, F::Work4, -1.0, 0, 101},
    {"circle of 101", 17, 5, 1, 'b', 1, 0, F::Work3, static_cast<float>(101 * Pi / 100), 1e-6, 101},
    {"circle of 176", 17, 5, 1, 'b', 1, 0, F::Work4, -1.0, 0, 176},
    {"circle of 201", 17, 5, 1, 'b', 1, 0, F::Work4, 1.0, 0, 201},
    {"last circle, 376", 17, 5, 1, 'b', 1, 0, F::Work4, -1.0, 0, 376},
    {"last circle, 376", 17, 5, 1, 'b', 1, 0, F::Count, 20, 0, 376},
    {"raw 4 circle of 51", 17, 4, 1, 'b', 1, 0, F::Work4, 1.0, 0, 51},
    {"raw 4 circle of 151", 17, 4, 1, 'b', 1, 0, F::Work4, -1.0, 0, 151},
    {"raw 4 last circle, 351", 17, 4, 1, 'b', 1, 0, F::Work4, -1.0, 0, 351},
    {"raw 4 last circle, 351", 17, 4, 1, 'b', 1, 0, F::Count, 10, 0, 351},
    {"block of 816 closes in", 17, 5, 1, 'b', 3, 0, F::Move_angle, Pi + k35_block_corner, 1e-6, 816},
    {"block of 816 closes in", 17, 5, 1, 'b', 3, 4, F::Move_angle, Pi, 1e-9, 816},
    {"block of 820 bursts", 17, 5, 1, 'b', 3, 0, F::Move_angle, k35_block_corner, 1e-6, 820},
    {"block of 820 bursts", 17, 5, 1, 'b', 3, 8, F::Move_angle, k35_block_corner - Pi, 1e-6, 820},
    {"raw 4 block of 808 closes in", 17, 4, 1, 'b', 3, 0, F::Move_angle, Pi + k35_block_corner, 1e-6, 808},
    {"raw 4 edge mine of 1610 on the right", 17, 4, 1, 'b', 4, 0, F::X, 400.0, 0, 1610},
    {"raw 4 edge mine of 1610 on the right", 17, 4, 1, 'b', 4, 0, F::Angle, Pi, 1e-9, 1610},
    {"raw 4 edge mine of 1620 on the left", 17, 4, 1, 'b', 4, 0, F::X, 0.0, 0, 1620},
    {"raw 4 edge mine of 1620 on the left", 17, 4, 1, 'b', 4, 0, F::Angle, 0.0, 1e-9, 1620},
    {"pair of 2025 right, heading left", 17, 5, 1, 'b', 4, 0, F::X, 400.0, 0, 2025},
    {"pair of 2025 right, heading left", 17, 5, 1, 'b', 4, 0, F::Angle, 5 * Pi / 4, 1e-9, 2025},
    {"pair of 2025 right, heading left", 17, 5, 1, 'b', 4, 1, F::Angle, 3 * Pi / 4, 1e-9, 2025},
    {"pair of 2040 left, heading right", 17, 5, 1, 'b', 4, 0, F::X, 0.0, 0, 2040},
    {"pair of 2040 left, heading right", 17, 5, 1, 'b', 4, 0, F::Angle, Pi / 4, 1e-9, 2040},
    {"pair of 2040 left, heading right", 17, 5, 1, 'b', 4, 1, F::Angle, -Pi / 4, 1e-9, 2040},
    {"pair of 2040 left, heading right", 17, 5, 1, 'b', 4, 1, F::Y, 220.0, 0, 2040},
    {"last pair, 2295, right", 17, 5, 1, 'b', 4, 0, F::X, 400.0, 0, 2295},
    {"last pair, 2295, right", 17, 5, 1, 'b', 4, 0, F::Angle, 5 * Pi / 4, 1e-9, 2295},
    {"raw 4 pair of 2010 right", 17, 4, 1, 'b', 4, 0, F::X, 400.0, 0, 2010},
    {"raw 4 pair of 2010 right", 17, 4, 1, 'b', 4, 0, F::Angle, 5 * Pi / 4, 1e-9, 2010},
    {"raw 4 pair of 2040 left", 17, 4, 1, 'b', 4, 0, F::X, 0.0, 0, 2040},
    {"raw 4 pair of 2040 left", 17, 4, 1, 'b', 4, 0, F::Angle, Pi / 4, 1e-9, 2040},
    // Window 7's mines drift 0.75 x 100 = 75 out before they burst at age 100 (t = 2500): 20 lines of 30
    // (state 0); the last fired, mine 19's k = 29 at 1 + 0.5 x 29 = 15.5, stands 75 + 15.5 out along 2 pi
    // 19/20. The mines of 2450 and 2500 still rest in state 4.
    {"drifting mines burst", 17, 5, 101, 'b', 0, 0, F::Count, 20 * 30, 0, 2400},
    {"drifting mines burst", 17, 5, 101, 'b', 4, 0, F::Count, 20 + 20, 0, 2400},
    {"drifting mines burst", 17, 5, 101, 'b', 0, -1, F::X, 200.0 + 90.5 * std::cos(Two_pi * 19 / 20), 1e-2, 2400},
    {"drifting mines burst", 17, 5, 101, 'b', 0, -1, F::Y, 220.0 + 90.5 * std::sin(Two_pi * 19 / 20), 1e-2, 2400},
    {"drifting mines burst", 17, 5, 101, 'b', 0, -1, F::Speed, 15.5, 0, 2400},
    {"drifting mines burst", 17, 5, 101, 'b', 0, -1, F::Alpha, 200.0, 0, 2400},
};

TEST_F(Kind35_rows, Phase17SensesAtTheSwitchFrames) { Expect_rows(35, k35_window_senses); }

// The quiet frames at the windows' edges, loads pending: no sound and no flash (window 1 has no flash,
// so its sound is read). Each t is one a neighbouring window's rhythm would fire at: 401 (t mod 25 =
// 1), 600 (even, t mod 200 < 100), 1100 (a multiple of 4), 1550, 1950 and 3195 (multiples of 5), 2310
// (of 15), 3100 (of 50); and the frame before each window: 799, 1199, 1599, 1999, 2399, 3199.
const boss_test::Row k35_quiet_frames[] = {
    {"401", 17, 5, 1, '-', 0, 0, F::Sound, -39, 0, 401},      {"401", 17, 5, 1, '-', 0, 0, F::Sound, -40, 0, 401},
    {"600", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 600},      {"600", 17, 5, 1, '-', 0, 0, F::Sound, -40, 0, 600},
    {"799", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 799},      {"800 fires", 17, 5, 1, '-', 0, 0, F::Flashes, 9, 0, 800},
    {"1100", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 1100},    {"1199", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 1199},
    {"1550", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 1550},    {"1599", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 1599},
    {"1950", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 1950},    {"1999", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 1999},
    {"2310", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 2310},    {"2399", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 2399},
    {"3100", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 3100},    {"3195", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 3195},
    {"3195", 17, 5, 1, 'b', 0, 0, F::Count, 0, 0, 3195},      {"3199", 17, 5, 1, '-', 0, 0, F::Flashes, 0, 0, 3199},
    {"3200 fires", 17, 5, 1, '-', 0, 0, F::Flashes, 12, 0, 3200},
    {"raw 4: 3200 fires", 17, 4, 1, '-', 0, 0, F::Flashes, 12, 0, 3200},
    {"raw 4: 3205", 17, 4, 1, '-', 0, 0, F::Flashes, 0, 0, 3205},
};

TEST_F(Kind35_rows, Phase17QuietFramesAroundTheWindows) { Expect_rows(35, k35_quiet_frames); }

}  // namespace
