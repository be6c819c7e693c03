// The stage-8 bosses fought headless through the real boss update, with the stage's drawing of the
// boss pools after every frame. The boss stands at (200, 100) and the player at (200, 400) unless a
// test moves them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"

namespace {

using Stage8 = Boss_fight;

constexpr double Pi = pattern_kit::Pi;
constexpr double Two_pi = pattern_kit::Two_pi;

float dist(const Float_pair& p, const Float_pair& q) { return std::hypot(p.x - q.x, p.y - q.y); }

// An angle brought into [0, 2 pi) as the pool keeps them.
double wrapped(double a) {
    while (a < 0.0) a += Two_pi;
    while (a >= Two_pi) a -= Two_pi;
    return a;
}

// The difference of two angles, folded into (-pi, pi].
double turn_between(double a, double b) {
    double d = std::fmod(b - a, Two_pi);
    if (d > Pi) d -= Two_pi;
    if (d <= -Pi) d += Two_pi;
    return d;
}

// Bullets fired in the last frame (the pool has aged them once).
int fresh(const std::vector<Bullet_rec*>& live, int state = -1) {
    return static_cast<int>(std::count_if(live.begin(), live.end(), [&](const Bullet_rec* r) {
        return r->frame == 1 && (state < 0 || r->state == state);
    }));
}

// ---------------------------------------------------------------- the phase tables

// The rows the set-up stores for both stage-8 kinds: bonuses from the kind's base by 50000 a phase
// (times 5), the time limits and survival phases, start positions and routines. HP is checked by its
// ratio to one phase, since the common scaling is the same for every phase of a fight.
TEST_F(Stage8, PhaseTablesOfBothKinds) {
    struct Kind {
        int kind, phases, bonus;
        std::vector<int> hp;
        std::vector<int> survival_time;  // 0 for an ordinary phase of 4200 frames
        std::vector<float> y;
    };
    const Kind kinds[] = {
        {36,
         11,
         600000,
         {9000, 8000, 9000, 6000, 9000, 8000, 9000, 11000, 6000, 5000, 9000},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1800, 0},
         {100, 100, 100, 100, 100, 100, 100, 100, 100, 220, 220}},
        {37,
         12,
         500000,
         {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 15000},
         {3600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3600, 0},
         std::vector<float>(12, 100.0f)},
    };
    for (const Kind& k : kinds) {
        for (int raw : {4, 5}) {
            auto b = Make(8, raw);
            b->Start_boss(k.kind, 1, -1, 0);
            const double unit = b->phase_hp[0] / static_cast<double>(k.hp[0]);
            for (int p = 0; p < k.phases; ++p) {
                const std::size_t i = static_cast<std::size_t>(p);
                SCOPED_TRACE(::testing::Message() << "kind " << k.kind << " phase " << p << " raw " << raw);
                EXPECT_NEAR(b->phase_hp[i] / unit, k.hp[i], 1.0);
                EXPECT_EQ(b->phase_bonus[i], (k.bonus + 50000 * p) * 5);
                EXPECT_EQ(b->phase_time[i], k.survival_time[i] != 0 ? k.survival_time[i] : 4200);
                EXPECT_EQ(b->phase_survival[i], k.survival_time[i] != 0 ? 1 : 0);
                EXPECT_FLOAT_EQ(b->phase_x[i], 200.0f);
                EXPECT_FLOAT_EQ(b->phase_y[i], k.y[i]);
            }
            EXPECT_EQ(b->phase_pattern[static_cast<std::size_t>(k.phases)], &Boss_control::Pattern_none);
        }
        auto b = Make(8, 5);
        b->Start_boss(k.kind, 1, -1, 0);
        if (k.kind == 36) {
            EXPECT_EQ(b->phase_pattern[0], &Boss_control::Pattern_36_0);
            EXPECT_EQ(b->phase_pattern[10], &Boss_control::Pattern_36_10);
        } else {
            EXPECT_EQ(b->phase_pattern[0], &Boss_control::Pattern_37_0);
            EXPECT_EQ(b->phase_pattern[11], &Boss_control::Pattern_37_11);
        }
    }
}

// ---------------------------------------------------------------- kind 36, phases 0 to 3

// Phase 0 at t = 0: a ring of 20 [raw 4: 10] curling bullets, and in the same pass each drops its first
// seed on the boss, copying its value and its just-turned angle with no draw and no flash. Draws: the
// base angle and one value per ring bullet.
TEST_F(Stage8, Kind36Phase0RingDropsItsFirstSeedsInTheSameFrame) {
    for (const int raw : {5, 4}) {
        SCOPED_TRACE(raw);
        const int n = raw == 4 ? 10 : 20;
        Start(36, 0, raw);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + n));
        EXPECT_EQ(Bullets(0), n);
        EXPECT_EQ(Bullets(2), n);
        EXPECT_EQ(static_cast<int>(flashes.size()), n);
        EXPECT_TRUE(Sounded(39));
        // Ring bullet i sits in slot i, its seed in slot n + i (the pass fires into the lowest free slot).
        for (int i = 0; i < n; ++i) {
            const Bullet_rec& ring = boss->bullets->Rec(i);
            const Bullet_rec& seed = boss->bullets->Rec(n + i);
            EXPECT_EQ(seed.value, ring.value);
            EXPECT_EQ(seed.angle, ring.angle);
            EXPECT_EQ(seed.graphic, 3);
            EXPECT_EQ(seed.colour_override, -1);
            EXPECT_EQ(ring.colour_override, 7);
            EXPECT_EQ(seed.pos->x, 200.0f);
            EXPECT_EQ(seed.pos->y, 100.0f);
            // Ring directions 2 pi / n apart: the curl is common to all.
            const Bullet_rec& next = boss->bullets->Rec((i + 1) % n);
            EXPECT_NEAR(turn_between(ring.angle, next.angle), Two_pi / n, 1e-9);
            // Moved 4 px along the turned angle.
            EXPECT_NEAR(dist(*ring.pos, Float_pair{200.0f, 100.0f}), 4.0f, 1e-3);
        }
        // Seeds every 7 [10] frames of each ring bullet's age: by t = 14 three [two] drops.
        Run(14);
        EXPECT_EQ(Bullets(2), n * (raw == 4 ? 2 : 3));
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + n));
    }
}

// A seed rests where it fell for 50 frames, then gains 0.02 a frame until age 200: 3.0 from then on,
// along its parent's heading.
TEST_F(Stage8, Kind36Phase0SeedRestsThenSpeedsUpToThree) {
    Start(36, 0, 5);
    Step();
    // The seed heading most nearly down stays on the field for its whole run.
    Bullet_rec* seed = nullptr;
    for (int i = 20; i < 40; ++i) {
        Bullet_rec& r = boss->bullets->Rec(i);
        if (seed == nullptr || std::sin(r.angle) > std::sin(seed->angle)) seed = &r;
    }
    ASSERT_NE(seed, nullptr);
    const double heading = seed->angle;
    for (int age = 1; age <= 210; ++age) {
        Step();
        ASSERT_EQ(seed->active, 1) << age;
        ASSERT_EQ(seed->state, 2);
        if (age < 50) {
            EXPECT_EQ(seed->speed, 0.0f) << age;
            EXPECT_EQ(seed->pos->y, 100.0f) << age;
        }
        if (age == 50) {
            EXPECT_FLOAT_EQ(seed->speed, 0.02f);
        }
    }
    EXPECT_NEAR(seed->speed, 3.0f, 1e-4);
    EXPECT_EQ(seed->angle, heading);
    // Moves at ages 50 to 199 of 0.02 (1 + 2 + ... + 150) px, then 11 (ages 200 to 210) at 3.
    const float run = 0.02f * 150.0f * 151.0f / 2.0f + 33.0f;
    EXPECT_NEAR(dist(*seed->pos, Float_pair{200.0f, 100.0f}), run, 0.05f);
}

// c = 200 fires two rings, state 0 first and then state 1, each with its own base angle; the second
// curls the other way.
TEST_F(Stage8, Kind36Phase0TwoRingsAtTwoHundred) {
    Start(36, 0, 5);
    boss->body1->t = 200;
    Step();
    EXPECT_EQ(Draws(), 42u);
    EXPECT_EQ(Bullets(0), 20);
    EXPECT_EQ(Bullets(1), 20);
    EXPECT_EQ(Bullets(2), 40);
    EXPECT_EQ(static_cast<int>(flashes.size()), 40);
    const Bullet_rec& a = boss->bullets->Rec(0);
    const Bullet_rec& b = boss->bullets->Rec(20);
    ASSERT_EQ(a.state, 0);
    ASSERT_EQ(b.state, 1);
    // Undo the curl: the two bases differ (a shared base would give a whole number of ring steps).
    const double step_offset =
        turn_between(a.angle - 0.01795195802050857, b.angle + 0.01795195802050857) / (Two_pi / 20);
    EXPECT_GT(std::fabs(step_offset - std::round(step_offset)), 1e-6);
    const double a_before = a.angle, b_before = b.angle;
    Step();
    // The next frame turns each ring by the curl again, in its own sense.
    EXPECT_NEAR(turn_between(a_before, a.angle), 0.01795195802050857, 1e-12);
    EXPECT_NEAR(turn_between(b_before, b.angle), -0.01795195802050857, 1e-12);
}

// Phase 1 at t = 0: 40 arm bullets (five pairs of opposite arms, four speeds each), a fan of 12 [6] and a
// scatter of 8 [4]. Draws: 40 values, the fan's base and 12 [6] values, and three per scatter bullet.
// Only the 8 bullets of arm 0 flash. At t = 0 the sway is sin(pi) = 0, and the first weave turns by a
// full pi / 8, minus for side 0 and plus for side 1.
TEST_F(Stage8, Kind36Phase1ArmsFanAndScatter) {
    struct Case {
        int raw, t, fired;
        std::uint64_t draws;
        int flashed;
    };
    const Case cases[] = {
        {5, 0, 60, 40 + 13 + 24, 8 + 12 + 8},
        {4, 0, 50, 40 + 7 + 12, 8 + 6 + 4},
        {5, 2, 48, 40 + 24, 8 + 8},  // no fan (2 is not a multiple of 3)
        {4, 2, 40, 40, 8},           // arms alone
        {5, 3, 12, 13, 12},          // the fan alone on an odd frame
        {4, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "raw " << c.raw << " t " << c.t);
        Start(36, 1, c.raw);
        boss->body1->t = c.t;
        Step();
        const auto live = Live_bullets();
        EXPECT_EQ(fresh(live), c.fired);
        EXPECT_EQ(Draws(), c.draws);
        EXPECT_EQ(static_cast<int>(flashes.size()), c.flashed);
        EXPECT_EQ(Sounded(39), c.fired > 0);
    }
    Start(36, 1, 5);
    Step();
    // Slot a 8 + s 4 + k: arm 1, side 1, k = 3: 2 (2 pi / 5) + pi + pi / 8, speed 14.
    const Bullet_rec& r = boss->bullets->Rec(15);
    const double angle = 2 * 1.2566370614356 + Pi + Pi * 0.125;
    EXPECT_NEAR(r.angle, angle, 1e-9);
    EXPECT_EQ(r.speed, 14.0f);
    EXPECT_EQ(r.colour_override, 7);
    EXPECT_EQ(r.draw_mode, 0.0f);
    EXPECT_EQ(r.is_protected, 1);
    EXPECT_NEAR(r.pos->x, 200.0f + static_cast<float>(std::cos(angle)) * 14.0f, 1e-3);
    EXPECT_NEAR(r.pos->y, 100.0f + static_cast<float>(std::sin(angle)) * 14.0f, 1e-3);
    // Arm 0, side 0, k = 0: 2 pi / 5 - pi / 8, drawn additively in colour 0.
    const Bullet_rec& q = boss->bullets->Rec(0);
    EXPECT_NEAR(q.angle, 1.2566370614356 - Pi * 0.125, 1e-9);
    EXPECT_EQ(q.speed, 8.0f);
    EXPECT_EQ(q.colour_override, 0);
    EXPECT_EQ(q.draw_mode, 1.0f);
    // Its second frame: the weave at age 1 is sin(6 pi / 10) pi / 8, and t = 1 fires no arms.
    Step();
    EXPECT_NEAR(q.angle, 1.2566370614356 - Pi * 0.125 - std::sin(6 * 0.3141592653589) * Pi * 0.125, 1e-9);
    // The sway at t = 250 is sin(750 pi / 500) pi / 3 = -pi / 3 on every arm.
    Start(36, 1, 5);
    boss->body1->t = 250;
    Step();
    EXPECT_NEAR(boss->bullets->Rec(0).angle, wrapped(-Pi / 3 + 1.2566370614356 - Pi * 0.125), 1e-9);
}

// Phase 2: a thrown bullet makes exactly three moves of its speed (15 to 75), stops at age 3 as graphic 10,
// trembles up to 2 px a frame on each axis, and at age 100 trembles once more and bursts into 40 [20]
// bullets at its spot, with one sound 40 and one flash in its own colour.
TEST_F(Stage8, Kind36Phase2ThrownBulletStopsTremblesAndBursts) {
    struct Case {
        int raw, burst;
        std::uint64_t draws_at_100;
    };
    // At t = 100 at raw 5: no fire (100 mod 6 = 4); 17 thrown bullets of age 3 or more (fired at
    // 0, 6, ... 96) tremble with two draws each, and the burst draws three per bullet: 34 + 120.
    // At raw 4: a new thrown bullet first (3 draws), 10 trembling (fired at 0 ... 90), 60 for the burst.
    for (const Case c : {Case{5, 40, 154}, Case{4, 20, 83}}) {
        SCOPED_TRACE(c.raw);
        Start(36, 2, c.raw);
        Step();
        EXPECT_EQ(Draws(), 3u);
        EXPECT_EQ(static_cast<int>(flashes.size()), 1);
        Bullet_rec& r = boss->bullets->Rec(0);
        const float speed = r.speed;
        EXPECT_GE(speed, 45.0f - 30.0f);
        EXPECT_LE(speed, 75.0f);
        EXPECT_GE(r.angle, 0.0);
        EXPECT_LE(r.angle, Pi);
        EXPECT_EQ(r.colour_override, 7);
        Step();
        Step();
        EXPECT_EQ(r.graphic, 10);
        EXPECT_EQ(r.speed, speed);
        EXPECT_NEAR(dist(*r.pos, Float_pair{200.0f, 100.0f}), 3.0f * speed, 1e-3 * speed);
        Float_pair last = *r.pos;
        const std::uint64_t before = Draws();
        Step();  // age 3: stopped, and the first tremble
        EXPECT_EQ(r.speed, 0.0f);
        EXPECT_EQ(Draws() - before, 2u);
        for (int age = 3; age < 99; ++age) {
            EXPECT_LE(std::fabs(r.pos->x - last.x), 2.0f);
            EXPECT_LE(std::fabs(r.pos->y - last.y), 2.0f);
            last = *r.pos;
            Step();
        }
        last = *r.pos;
        ASSERT_EQ(r.state, 0);
        ASSERT_EQ(r.active, 1);
        const int colour = r.colour;
        const std::uint64_t at_99 = Draws();
        Step();  // age 100
        EXPECT_EQ(Draws() - at_99, c.draws_at_100);
        EXPECT_EQ(r.active, 0);
        EXPECT_TRUE(Sounded(40));
        EXPECT_EQ(Bullets(1), c.burst);
        // One flash of the burst in the thrown bullet's colour (at raw 4 the new thrown bullet's too).
        const auto burst_flash = std::find_if(flashes.begin(), flashes.end(), [&](const Flash_seen& f) {
            return f.x != 200.0f || f.y != 100.0f;
        });
        ASSERT_NE(burst_flash, flashes.end());
        EXPECT_EQ(static_cast<int>(flashes.size()), c.raw == 4 ? 2 : 1);
        EXPECT_EQ(burst_flash->colour, colour);
        const Float_pair spot{burst_flash->x, burst_flash->y};
        EXPECT_LE(std::fabs(spot.x - last.x), 2.0f);
        EXPECT_LE(std::fabs(spot.y - last.y), 2.0f);
        int graphic_8 = 0;
        for (const Bullet_rec* s : Live_bullets()) {
            if (s->state != 1) continue;
            graphic_8 += s->graphic == 8 ? 1 : 0;
            EXPECT_GE(s->speed, 2.0f - 1.0f);
            EXPECT_LE(s->speed, 3.0f);
            EXPECT_NEAR(dist(*s->pos, spot), s->speed, 1e-3);
        }
        EXPECT_EQ(graphic_8, c.burst / 2);
    }
}

// Phase 3: the dart aims at the player in its first frame and dashes three frames at 40 [30], stops as
// graphic 19 and trembles; from m = 20 it sheds on every t that is a multiple of 10, three directions a
// third of a turn apart; every 100 frames it re-aims; at age 500 it is freed by its flag alone.
TEST_F(Stage8, Kind36Phase3DartAimsDashesShedsAndVanishes) {
    for (const int raw : {5, 4}) {
        SCOPED_TRACE(raw);
        const float dash = raw == 4 ? 30.0f : 40.0f;
        const int shed = raw == 4 ? 3 : 8;
        Start(36, 3, raw);
        Step();
        EXPECT_EQ(Draws(), 1u);  // the dart's value
        ASSERT_EQ(static_cast<int>(flashes.size()), 1);
        EXPECT_EQ(flashes[0].colour, 7);
        Bullet_rec& d = boss->bullets->Rec(0);
        EXPECT_NEAR(d.angle, pattern_kit::Half_pi, 1e-6);  // the player straight below
        EXPECT_EQ(d.graphic, 4);
        EXPECT_EQ(d.is_protected, 1);
        EXPECT_FLOAT_EQ(d.pos->y, 100.0f + dash);
        Step();
        Step();
        EXPECT_EQ(d.graphic, 19);
        EXPECT_FLOAT_EQ(d.pos->y, 100.0f + 3.0f * dash);
        Step();  // m = 3: stop and tremble
        EXPECT_EQ(d.speed, 0.0f);
        EXPECT_LE(std::fabs(d.pos->y - (100.0f + 3.0f * dash)), 2.0f);
        for (int t = 4; t < 100; ++t) {
            const std::uint64_t before = Draws();
            const int shed_before = Bullets(1);
            Step();
            const bool sheds = t >= 20 && t % 10 == 0;
            EXPECT_EQ(Sounded(40), sheds) << t;
            if (sheds) {
                EXPECT_EQ(Bullets(1) - shed_before, shed) << t;
                // Bullet k of a volley goes k thirds of a turn round, give or take pi / 3.
                int k = 0;
                for (const Bullet_rec* s : Live_bullets()) {
                    if (s->state != 1 || s->frame != 1) continue;
                    EXPECT_LE(std::fabs(turn_between(k * 2.094395102392667, s->angle)), Pi / 3 + 1e-9);
                    EXPECT_GE(s->speed, 1.0f);
                    EXPECT_LE(s->speed, 3.0f);
                    ++k;
                }
                EXPECT_EQ(k, shed);
            }
            EXPECT_EQ(Draws() - before, 2u + (sheds ? 3u * static_cast<unsigned>(shed) : 0u)) << t;
        }
        // The re-aim at age 100 towards a player who has moved down and left.
        const Float_pair at = *d.pos;
        player = Float_pair{100.0f, 400.0f};
        Step();
        const double aim = static_cast<double>(Atan2_float(400.0f - at.y, 100.0f - at.x));
        EXPECT_NEAR(d.angle, aim, 1e-12);
        EXPECT_EQ(d.graphic, 4);
        EXPECT_EQ(d.speed, dash);
        EXPECT_FLOAT_EQ(d.pos->x, at.x + static_cast<float>(std::cos(aim)) * dash);
        EXPECT_FALSE(Sounded(40));  // m = 0 sheds nothing
        player = Float_pair{200.0f, 400.0f};
        Run(399);  // t = 101 ... 499
        ASSERT_EQ(d.active, 1);
        // Leave the dart alone in the pool, as the highest used slot.
        for (int i = boss->bullets->Highest_used(); i > 0; --i)
            if (boss->bullets->Rec(i).active != 0) boss->bullets->Remove(i);
        ASSERT_EQ(boss->bullets->Highest_used(), 0);
        Step();  // t = 500, age 500: freed, the bound not lowered
        EXPECT_EQ(d.active, 0);
        EXPECT_EQ(boss->bullets->Highest_used(), 0);
        // The next dart takes the freed slot.
        boss->body1->t = 600;
        Step();
        EXPECT_EQ(d.active, 1);
        EXPECT_EQ(d.frame, 1);
    }
}

// Frozen bullets are passed over by the walks and keep their state.
TEST_F(Stage8, Kind36FrozenBulletIsPassedOver) {
    Start(36, 2, 5);
    Step();
    Bullet_rec& r = boss->bullets->Rec(0);
    r.frozen = 1;
    const Float_pair at = *r.pos;
    const int age = r.frame;
    Run(3);
    EXPECT_EQ(r.pos->x, at.x);
    EXPECT_EQ(r.pos->y, at.y);
    EXPECT_EQ(r.frame, age);
    EXPECT_EQ(r.graphic, 18);
}

// ---------------------------------------------------------------- kind 36, phases 4 to 10

// Phase 4 at t = 0: a jittered ring of 20 [10] (three draws a bullet), five darts 0.4 pi apart with none
// at the player (one draw each), and in the same pass every dart (age 0, even) drops a ring of 15 [8]
// copies with three draws each. The player straight below: aim pi / 2, so dart 2 heads at
// pi / 2 - 1.8 pi + 0.8 pi = -pi / 2, straight up.
TEST_F(Stage8, Kind36Phase4RingsAndDartsThatDropRings) {
    struct Case {
        int raw, ring, drop;
    };
    for (const Case c : {Case{5, 20, 15}, Case{4, 10, 8}}) {
        SCOPED_TRACE(c.raw);
        Start(36, 4, c.raw);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(3 * c.ring + 5 + 5 * 3 * c.drop));
        EXPECT_EQ(Bullets(0), 5);
        EXPECT_EQ(Bullets(1), c.ring + 5 * c.drop);
        EXPECT_EQ(static_cast<int>(flashes.size()), c.ring + 5);
        for (const Flash_seen& f : flashes) EXPECT_EQ(f.colour, 7);
        const Bullet_rec& dart = boss->bullets->Rec(c.ring + 2);
        ASSERT_EQ(dart.state, 0);
        EXPECT_NEAR(dart.angle, 1.5 * Pi, 1e-6);
        EXPECT_EQ(dart.speed, 45.0f);
        EXPECT_NEAR(dart.pos->y, 55.0f, 1e-3);
        for (int j = 0; j < 5; ++j) {
            const double a = boss->bullets->Rec(c.ring + j).angle;
            EXPECT_NEAR(turn_between(a, wrapped(Pi / 2 - 1.8 * Pi + j * 0.4 * Pi)), 0.0, 1e-6) << j;
        }
        // Ring bullet i lies within half a step of 2 pi i / N, at speed 2 to 3.
        for (int i = 0; i < c.ring; ++i) {
            const Bullet_rec& r = boss->bullets->Rec(i);
            EXPECT_LE(std::fabs(turn_between(Two_pi / c.ring * i, r.angle)), Pi / c.ring + 1e-9);
            EXPECT_GE(r.speed, 1.0f);
            EXPECT_LE(r.speed, 3.0f);
        }
        // Odd ages drop nothing.
        const std::uint64_t before = Draws();
        Step();
        EXPECT_EQ(Draws(), before);
    }
}

// Phase 5: seven rings a burst at c = 0, 3 ... 18 on one base angle, 0.3 faster each time, and at
// c = 0 and 10 twelve [six] triplets pi / 50 apart, each triplet on its own drawn speed offset.
TEST_F(Stage8, Kind36Phase5BurstsAndTriplets) {
    struct Case {
        int raw, t, fired;
        std::uint64_t draws;
    };
    const Case cases[] = {
        {5, 0, 24 + 36, 1 + 24 + 1 + 12 * 4},
        {5, 3, 24, 24},
        {5, 10, 36, 1 + 12 * 4},
        {5, 18, 24, 24},
        {5, 19, 0, 0},
        {4, 0, 12 + 18, 1 + 12 + 1 + 6 * 4},
        {4, 10, 18, 1 + 6 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "raw " << c.raw << " t " << c.t);
        Start(36, 5, c.raw);
        boss->body1->t = c.t;
        Step();
        EXPECT_EQ(fresh(Live_bullets()), c.fired);
        EXPECT_EQ(Draws(), c.draws);
        EXPECT_EQ(static_cast<int>(flashes.size()), c.fired);
    }
    Start(36, 5, 5);
    Step();
    const double base = boss->bullets->Rec(0).angle;
    EXPECT_EQ(boss->bullets->Rec(0).speed, 3.5f);
    // A triplet: three directions pi / 50 apart, one speed from 1 to 3.
    const Bullet_rec& t0 = boss->bullets->Rec(24);
    const Bullet_rec& t2 = boss->bullets->Rec(26);
    EXPECT_NEAR(turn_between(t0.angle, t2.angle), 2 * Pi / 50, 1e-9);
    EXPECT_EQ(t0.speed, t2.speed);
    EXPECT_GE(t0.speed, 1.0f);
    EXPECT_LE(t0.speed, 3.0f);
    EXPECT_EQ(t0.colour_override, 7);
    Run(18);  // t = 1 ... 18
    // The last ring of the burst: same base, 3.5 + 0.1 x 18.
    const auto live = Live_bullets();
    const auto last = std::find_if(live.begin(), live.end(),
                                   [](const Bullet_rec* r) { return r->frame == 1 && r->graphic == 15; });
    ASSERT_NE(last, live.end());
    EXPECT_EQ((*last)->speed, 3.5f + 0.1f * 18.0f);
    EXPECT_NEAR(turn_between(base, (*last)->angle), 0.0, 1e-12);
}

// Phase 6: each ring bullet splits at age 40 into two at its angle -+ pi / 7 at speed 3, and is removed;
// the ring fired at t = 0 has base pi / 2 sin 0 = 0. At t = 40 the new ring fires first (20 values),
// then 20 splits draw 40 values.
TEST_F(Stage8, Kind36Phase6BulletsSplitInTwoAtForty) {
    Start(36, 6, 5);
    Step();
    EXPECT_NEAR(boss->bullets->Rec(5).angle, Two_pi / 20 * 5, 1e-12);
    Run(39);  // t = 1 ... 39
    std::vector<Float_pair> at;
    std::vector<double> heading;
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(boss->bullets->Rec(i).frame, 40);
        at.push_back(*boss->bullets->Rec(i).pos);
        heading.push_back(boss->bullets->Rec(i).angle);
    }
    const std::uint64_t before = Draws();
    Step();  // t = 40
    EXPECT_EQ(Draws() - before, 60u);
    EXPECT_TRUE(Sounded(39));
    EXPECT_EQ(static_cast<int>(flashes.size()), 20);  // the ring's, none for the copies
    // Rings of t = 10 ... 40 and the 40 copies; the t = 0 ring is gone.
    EXPECT_EQ(Bullets(0), 80 + 40);
    int copies = 0;
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->frame != 1) continue;
        bool found = false;
        for (int i = 0; i < 20 && !found; ++i) {
            for (const double d : {-Pi / 7, Pi / 7}) {
                if (std::fabs(turn_between(heading[static_cast<std::size_t>(i)] + d, r->angle)) < 1e-9 &&
                    dist(*r->pos, at[static_cast<std::size_t>(i)]) < 3.001f) {
                    found = true;
                    break;
                }
            }
        }
        copies += found ? 1 : 0;
    }
    EXPECT_EQ(copies, 40);
}

// Phase 7 at t = 0: fifteen stream pairs (a value each, a flash for B only) and two bolt rings of 130
// beside the boss on the top edge (a value each). Pair 0 has s = 0: A leaves at -67 pi / 72, B at -pi / 18,
// and the first weave turns them by -+ sin(20 pi / 16) pi / 12. At age 0 a stream bullet shows colour 0
// additively; a bolt grows by 5 a frame before its age 100.
TEST_F(Stage8, Kind36Phase7StreamsAndBoltRings) {
    Start(36, 7, 5);
    Step();
    EXPECT_EQ(Draws(), 30u + 260u);
    EXPECT_EQ(Bullets(0), 15);
    EXPECT_EQ(Bullets(1), 15);
    EXPECT_EQ(Lasers(0), 260);
    EXPECT_EQ(static_cast<int>(flashes.size()), 15);
    EXPECT_TRUE(Sounded(39));
    EXPECT_TRUE(Sounded(9));
    const double weave = std::sin(20 * Pi / 16) * Pi / 12;
    const Bullet_rec& a = boss->bullets->Rec(0);
    const Bullet_rec& b = boss->bullets->Rec(1);
    EXPECT_NEAR(a.angle, wrapped(-2.9234264970897637 - weave), 1e-9);
    EXPECT_NEAR(b.angle, wrapped(-Pi / 18 + weave), 1e-9);
    EXPECT_EQ(a.grace, 100);
    EXPECT_EQ(a.is_protected, 1);
    EXPECT_EQ(a.colour_override, 0);
    EXPECT_EQ(a.draw_mode, 1.0f);
    const Laser_rec& right = boss->lasers->Get_laser(0);
    const Laser_rec& left = boss->lasers->Get_laser(130);
    EXPECT_EQ(right.colour_override, 0);
    EXPECT_EQ(left.colour_override, 7);
    EXPECT_EQ(right.length, 15.0f);
    EXPECT_FLOAT_EQ(right.pos->x, 450.0f + 5.0f);  // angle 0
    EXPECT_NEAR(left.pos->x, -50.0f + 5.0f, 1e-4);
    // Age 30: (30 + 10) mod 40 = 0 < 20 shows colour 0; age 10: 20, the other look.
    Run(10);
    EXPECT_EQ(a.colour_override, 7);
    EXPECT_EQ(a.draw_mode, 0.0f);
    // At age 40 the stream bullets in slots that are multiples of 10 scatter 8 each, coloured by their own
    // slot's parity.
    Run(30);
    int scattered = 0;
    for (int i = 0; i <= boss->bullets->Highest_used(); ++i) {
        const Bullet_rec& r = boss->bullets->Rec(i);
        if (r.active <= 0 || r.state != 2) continue;
        ++scattered;
        EXPECT_EQ(r.colour_override, i % 2 == 1 ? 7 : 0) << i;
    }
    EXPECT_GT(scattered, 0);
    EXPECT_EQ(scattered % 8, 0);
}

// Phase 8's firing frames over one 900-frame cycle: rings at c = 50 ... 145 in steps of 5, the spiral in
// every frame of 250 ... 499, the aimed ten-speed rings at 600, 650, 700 and 750 (600 bullets); the
// move frames 610, 660, 710 and 760 fire nothing.
TEST_F(Stage8, Kind36Phase8FiringFramesOfTheCycle) {
    Start(36, 8, 5);
    std::vector<int> fired;
    std::vector<int> expected;
    for (int c = 50; c <= 145; c += 5) expected.push_back(c);
    for (int c = 250; c < 500; ++c) expected.push_back(c);
    for (const int c : {600, 650, 700, 750}) expected.push_back(c);
    for (int c = 0; c < 900; ++c) {
        Step();
        const auto live = Live_bullets();
        const int n = fresh(live);
        if (n > 0) fired.push_back(c);
        if (c == 50) {
            EXPECT_EQ(n, 40);
            EXPECT_EQ(static_cast<int>(flashes.size()), 1);
        }
        if (c == 250) {
            EXPECT_EQ(n, 10);
        }
        if (c == 600) {
            EXPECT_EQ(n, 600);
            EXPECT_EQ(static_cast<int>(flashes.size()), 1);
            // Speed 1 + 0.9 i, the fastest drawn in colour 1.
            int fastest = 0;
            for (const Bullet_rec* r : live)
                if (r->frame == 1 && r->speed == 1.0f + 9.0f * 0.9f)
                    fastest += r->colour_override == 1 ? 1 : 0;
            EXPECT_EQ(fastest, 60);
        }
    }
    EXPECT_EQ(fired, expected);
}

// Phase 9: the heading starts at -pi / 2 and turns by 2 pi / w a frame, w = 700 until t = 80 and then
// 700 - 0.25 (t - 80): 270.25 at t = 1799. The phase survives to its time limit with HP untouched.
TEST_F(Stage8, Kind36Phase9SprayAndItsShrinkingTurn) {
    Start(36, 9, 5);
    Step();
    EXPECT_NEAR(boss->body1->work[0], -Pi / 2 + Two_pi / 700, 1e-12);
    EXPECT_EQ(boss->body1->work[1], 700.0);
    EXPECT_EQ(Lasers(), 3);
    // Each laser: x, y, angle, speed, value and age; a state-1 laser whose age ends in 2 drops its first
    // resting bullet in the same call (one more draw), beside the boss.
    int dropped = 0;
    for (const Laser_rec* l : Live_lasers()) dropped += l->state == 1 && l->frame % 10 == 3 ? 1 : 0;
    EXPECT_EQ(Bullets(2), dropped);
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(18 + dropped));
    EXPECT_EQ(static_cast<int>(flashes.size()), 3);
    const int hp = boss->body1->hp;
    double heading = boss->body1->work[0];
    for (int t = 1; t < 1800; ++t) {
        Step();
        const double w = t <= 80 ? 700.0 : 700.0 - 0.25 * (t - 80);
        ASSERT_EQ(boss->body1->work[1], w) << t;
        heading += Two_pi / w;
        ASSERT_NEAR(boss->body1->work[0], heading, 1e-9) << t;
        if (t == 1799) {
            EXPECT_EQ(boss->body1->work[1], 270.25);
        }
    }
    EXPECT_EQ(boss->body1->hp, hp);
}

// Phase 9's resting bullets set off once their age passes w - 100, gaining 0.01 a frame.
TEST_F(Stage8, Kind36Phase9RestingBulletsSetOffAfterTheWait) {
    Start(36, 9, 5);
    Bullet_rec* rest = nullptr;
    int born = -1;
    for (int t = 0; t < 200 && rest == nullptr; ++t) {
        Step();
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 2) {
                rest = r;
                born = t;
                break;
            }
    }
    ASSERT_NE(rest, nullptr);
    // Its age at t is t - born; w is 700 - 0.25 (t - 80). It sets off in the first frame where
    // t - born > 600 - 0.25 (t - 80), that is 1.25 t > 620 + born.
    int expected = born + 1;
    while (!(expected - born > 600.0 - 0.25 * (expected - 80))) ++expected;
    int first = -1;
    for (int t = born + 1; t <= expected + 50; ++t) {
        Step();
        ASSERT_EQ(rest->active, 1);
        if (first < 0 && rest->speed > 0.0f) first = t;
    }
    EXPECT_EQ(first, expected);
    EXPECT_NEAR(rest->speed, 0.01f * 51.0f, 1e-4);
}

// Phase 10's bolt by its age a (m = a mod 300): drifting sideways at 1.5 until 50, still until 100, a dash
// at 30 from 100 to 104 stretching to a 10 x 450 beam, still from 120 while it contracts to 50 x 50, 1.5
// again from 130; it sheds a sparkle every frame outside 90 ... 124, and sparkles go at age 60.
TEST_F(Stage8, Kind36Phase10BoltTimeline) {
    Start(36, 10, 5);
    Step();
    ASSERT_EQ(Lasers(1), 2);
    Laser_rec& bolt = boss->lasers->Get_laser(0);
    EXPECT_EQ(bolt.move_angle, 0.0);
    EXPECT_EQ(boss->lasers->Get_laser(1).move_angle, Pi);
    EXPECT_EQ(bolt.graphic, 76);
    EXPECT_EQ(bolt.is_protected, 1);
    EXPECT_TRUE(Sounded(40));
    EXPECT_FLOAT_EQ(bolt.pos->x, 201.5f);
    for (int a = 1; a <= 135; ++a) {
        Step();
        EXPECT_EQ(Sounded(82), a == 100) << a;
        if (a == 59) {
            EXPECT_EQ(Bullets(2), 120);
        }
        if (a == 49) {
            EXPECT_EQ(bolt.speed, 1.5f);
        }
        if (a == 50 || a == 99) {
            EXPECT_EQ(bolt.speed, 0.0f) << a;
        }
        if (a == 90) {
            EXPECT_NEAR(turn_between(bolt.angle, bolt.move_angle), 0.0, 1e-12);
        }
        if (a == 104) {
            EXPECT_EQ(bolt.speed, 30.0f);
            EXPECT_EQ(bolt.width, 10.0f);
            EXPECT_EQ(bolt.length, 450.0f);
        }
        if (a == 124) {
            EXPECT_EQ(bolt.speed, 0.0f);
            EXPECT_EQ(bolt.width, 50.0f);
            EXPECT_EQ(bolt.length, 50.0f);
            // Sparkles of a = 65 ... 89 are left, 25 a bolt.
            EXPECT_EQ(Bullets(2), 50);
        }
        if (a == 130) {
            EXPECT_EQ(bolt.speed, 1.5f);
        }
    }
}

// ---------------------------------------------------------------- kind 36, every phase by hand

using boss_test::F;
using Stage8_rows = Pin_fight;
constexpr double Half_pi = pattern_kit::Half_pi;

// Loads pending: every draw 0 (Rand_upto too). Raw 5 (value 129996) plays the hard branch, raw 4 the
// mild one.
const double k36_arm = Two_pi / 5 - Pi / 8;  // arm 0, side 0 at t = 0, after its first weave
const double k36_weave = std::sin(20 * Pi / 16) * Pi / 12;
const double k36_dart = Half_pi - Pi - 0.8 * Pi;  // phase 4's first dart, aim pi/2
const double k36_heading = -Half_pi + Two_pi / 700;

const boss_test::Row kind36_rows[] = {
    // Phase 0: a ring of 20 at 4 curling pi/175; each bullet drops a seed where it stands every 7 frames.
    {"ring", 0, 5, 1, 'b', 0, 0, F::Count, 20, 0},
    {"ring", 0, 5, 1, 'b', 0, 0, F::Angle, Pi / 175, 1e-9},
    {"ring", 0, 5, 1, 'b', 0, 0, F::Speed, 4.0, 0},
    {"ring", 0, 5, 1, 'b', 0, 0, F::X, 200.0 + 4.0 * std::cos(Pi / 175), 1e-4},
    {"ring", 0, 5, 1, 'b', 0, 0, F::Colour_override, 7, 0},
    {"ring", 0, 5, 1, 'b', 0, 0, F::Graphic, 17, 0},
    {"ring", 0, 5, 1, 'b', 0, 0, F::Draw_mode, 1.0, 0},
    {"ring", 0, 5, 1, 'b', 0, -1, F::Angle, 19 * Two_pi / 20 + Pi / 175, 1e-9},
    {"seeds", 0, 5, 1, 'b', 2, 0, F::Count, 20, 0},
    {"seeds", 0, 5, 1, 'b', 2, 0, F::X, 200.0, 0},
    {"seeds", 0, 5, 1, 'b', 2, 0, F::Y, 100.0, 0},
    {"seeds", 0, 5, 1, 'b', 2, 0, F::Angle, Pi / 175, 1e-9},
    {"seeds", 0, 5, 1, 'b', 2, 0, F::Speed, 0.0, 0},
    {"seeds", 0, 5, 1, 'b', 2, 0, F::Graphic, 3, 0},
    {"seeds", 0, 5, 1, 'b', 2, 0, F::Colour_override, -1, 0},
    {"seeds", 0, 5, 1, 'b', 2, 0, F::Value, 129996, 0},
    {"seeds", 0, 5, 1, '-', 0, 0, F::Flashes, 20, 0},
    {"second seeds at 7", 0, 5, 8, 'b', 2, 0, F::Count, 40, 0},
    {"seeds, raw 4: every 10", 0, 4, 8, 'b', 2, 0, F::Count, 10, 0},
    {"seed wakes at 50", 0, 5, 51, 'B', 0, 20, F::Speed, 0.02, 1e-6},
    {"seed wakes at 50", 0, 5, 50, 'B', 0, 20, F::Speed, 0.0, 0},
    {"seed at full speed", 0, 5, 200, 'B', 0, 20, F::Speed, 3.0, 1e-4},
    {"seed at full speed", 0, 5, 201, 'B', 0, 20, F::Speed, 3.0, 1e-4},
    {"other way at 100", 0, 5, 101, 'b', 1, 0, F::Angle, -Pi / 175, 1e-9},
    {"two rings at 200", 0, 5, 201, '-', 0, 0, F::Flashes, 40, 0},
    // Phase 1: ten arms of four (8 + 2k), the sway 0 at t = 0, weaving pi/8 in the first frame.
    {"arms", 1, 5, 1, 'b', 0, 0, F::Count, 20, 0},
    {"arms", 1, 5, 1, 'b', 0, 0, F::Angle, k36_arm, 1e-9},
    {"arms", 1, 5, 1, 'b', 0, 0, F::Speed, 8.0, 0},
    {"arms", 1, 5, 1, 'b', 0, 0, F::Colour_override, 0, 0},
    {"arms", 1, 5, 1, 'b', 0, 0, F::Draw_mode, 1.0, 0},
    {"arms", 1, 5, 1, 'b', 0, 0, F::Protected, 1, 0},
    {"arms", 1, 5, 1, 'b', 0, 0, F::Graphic, 15, 0},
    {"arms", 1, 5, 1, 'b', 0, 1, F::Speed, 10.0, 0},
    {"arms", 1, 5, 1, 'b', 0, 1, F::Colour_override, 7, 0},
    {"arms", 1, 5, 1, 'b', 0, 1, F::Draw_mode, 0.0, 0},
    {"arms", 1, 5, 1, 'b', 1, 0, F::Angle, Two_pi / 5 + Pi + Pi / 8, 1e-9},
    {"arms", 1, 5, 1, 'b', 0, -1, F::Angle, 5 * Two_pi / 5 - Pi / 8, 1e-9},
    {"arms", 1, 5, 1, 'b', 0, -1, F::Speed, 14.0, 0},
    {"fan and scatter", 1, 5, 1, 'b', 2, 0, F::Count, 20, 0},
    {"fan and scatter", 1, 5, 1, 'b', 2, 0, F::Speed, 2.5, 0},
    {"fan and scatter", 1, 5, 1, 'b', 2, 0, F::Draw_mode, 2.0, 0},
    {"fan and scatter", 1, 5, 1, 'b', 2, 0, F::Colour_override, 7, 0},
    {"fan and scatter", 1, 5, 1, 'b', 2, 11, F::Angle, 11 * Pi / 125, 1e-9},
    {"fan and scatter", 1, 5, 1, 'b', 2, 12, F::Speed, 2.0, 0},
    {"fan and scatter", 1, 5, 1, 'b', 2, 12, F::Colour_override, 0, 0},
    {"fan and scatter", 1, 5, 1, '-', 0, 0, F::Flashes, 8 + 12 + 8, 0},
    {"fan and scatter, raw 4", 1, 4, 1, 'b', 2, 0, F::Count, 10, 0},
    {"weave", 1, 5, 2, 'b', 0, 0, F::Angle, k36_arm - std::sin(6 * Pi / 10) * Pi / 8, 1e-9},
    // Phase 2: thrown down at 45 for three moves, then it trembles; at 100 it bursts into 40.
    {"thrown", 2, 5, 1, 'b', 0, 0, F::Y, 145.0, 1e-4},
    {"thrown", 2, 5, 1, 'b', 0, 0, F::Speed, 45.0, 0},
    {"thrown", 2, 5, 1, 'b', 0, 0, F::Graphic, 18, 0},
    {"thrown", 2, 5, 1, 'b', 0, 0, F::Angle, Half_pi, 1e-9},
    {"thrown", 2, 5, 1, 'b', 0, 0, F::Colour_override, 7, 0},
    {"thrown", 2, 5, 3, 'b', 0, 0, F::Graphic, 10, 0},
    {"thrown", 2, 5, 3, 'b', 0, 0, F::Y, 235.0, 1e-4},
    {"stops", 2, 5, 4, 'b', 0, 0, F::Speed, 0.0, 0},
    {"stops", 2, 5, 4, 'b', 0, 0, F::Y, 235.0, 1e-4},
    {"burst", 2, 5, 101, 'b', 1, 0, F::Count, 40, 0},
    {"burst", 2, 5, 101, 'b', 1, 0, F::X, 202.0, 1e-4},
    {"burst", 2, 5, 101, 'b', 1, 0, F::Y, 235.0, 1e-4},
    {"burst", 2, 5, 101, 'b', 1, 0, F::Graphic, 8, 0},
    {"burst", 2, 5, 101, 'b', 1, 1, F::Graphic, 15, 0},
    {"burst", 2, 5, 101, '-', 0, 0, F::Sound, 40, 0},
    {"burst, raw 4", 2, 4, 101, 'b', 1, 0, F::Count, 20, 0},
    {"thrown, raw 4: every 10", 2, 4, 10, 'b', 0, 0, F::Count, 1, 0},
    // Phase 3: the dart aimed down at 40 for three moves; from m = 20 it sheds 8 on t multiple of 10.
    {"dart", 3, 5, 1, 'b', 0, 0, F::Y, 140.0, 1e-4},
    {"dart", 3, 5, 1, 'b', 0, 0, F::Angle, Half_pi, 1e-6},
    {"dart", 3, 5, 1, 'b', 0, 0, F::Graphic, 4, 0},
    {"dart", 3, 5, 1, 'b', 0, 0, F::Protected, 1, 0},
    {"dart", 3, 5, 1, '-', 0, 0, F::Flash_colour, 7, 0},
    {"dart", 3, 5, 3, 'b', 0, 0, F::Graphic, 19, 0},
    {"dart stops", 3, 5, 4, 'b', 0, 0, F::Speed, 0.0, 0},
    {"dart stops", 3, 5, 4, 'b', 0, 0, F::Y, 220.0, 1e-4},
    {"shed", 3, 5, 21, 'b', 1, 0, F::Count, 8, 0},
    {"shed", 3, 5, 21, 'b', 1, 0, F::X, 202.0, 1e-4},
    {"shed", 3, 5, 21, 'b', 1, 0, F::Y, 220.0, 1e-4},
    {"shed", 3, 5, 21, 'b', 1, 1, F::Angle, Two_pi / 3, 1e-9},
    {"shed", 3, 5, 21, 'b', 1, -1, F::Angle, 7 * Two_pi / 3, 1e-9},
    {"shed", 3, 5, 21, '-', 0, 0, F::Sound, 40, 0},
    {"second dash", 3, 5, 101, 'b', 0, 0, F::Y, 260.0, 1e-3},
    {"dart, raw 4", 3, 4, 1, 'b', 0, 0, F::Y, 130.0, 1e-4},
    {"shed, raw 4", 3, 4, 21, 'b', 1, 0, F::Count, 3, 0},
    {"four darts", 3, 5, 500, 'b', 0, 0, F::Count, 4, 0},
    {"the first dart goes at 500", 3, 5, 501, 'b', 0, 0, F::Count, 3, 0},
    // Phase 4: a ring of 20 and five darts at 45 (aim - 1.8 pi + 0.4 pi j); each dart rings 15 at age 0.
    {"darts", 4, 5, 1, 'b', 0, 0, F::Count, 5, 0},
    {"darts", 4, 5, 1, 'b', 0, 0, F::Angle, k36_dart, 1e-6},
    {"darts", 4, 5, 1, 'b', 0, 0, F::X, 200.0 + 45.0 * std::cos(k36_dart), 1e-3},
    {"darts", 4, 5, 1, 'b', 0, 0, F::Y, 100.0 + 45.0 * std::sin(k36_dart), 1e-3},
    {"darts", 4, 5, 1, 'b', 0, 0, F::Speed, 45.0, 0},
    {"darts", 4, 5, 1, 'b', 0, 0, F::Graphic, 18, 0},
    {"darts", 4, 5, 1, 'b', 0, -1, F::Angle, k36_dart + 1.6 * Pi, 1e-6},
    {"rings", 4, 5, 1, 'b', 1, 0, F::Count, 20 + 75, 0},
    {"rings", 4, 5, 1, 'b', 1, 0, F::X, 202.0, 1e-4},
    {"rings", 4, 5, 1, 'b', 1, 0, F::Graphic, 8, 0},
    {"rings", 4, 5, 1, 'b', 1, 20, F::X, 201.0, 1e-4},
    {"rings", 4, 5, 1, 'b', 1, 20, F::Speed, 1.0, 0},
    {"rings", 4, 5, 1, 'b', 1, 21, F::Angle, Two_pi / 15, 1e-9},
    {"rings", 4, 5, 1, '-', 0, 0, F::Flashes, 25, 0},
    {"rings", 4, 5, 1, '-', 0, 0, F::Flash_colour, 7, 0},
    {"rings, raw 4", 4, 4, 1, 'b', 1, 0, F::Count, 10 + 40, 0},
    // Phase 5: rings of 24 at 3.5 + 0.1 c on one base; triplets at 2 (draw 0) at c = 0 and 10.
    {"burst", 5, 5, 1, 'b', 0, 0, F::Count, 24 + 36, 0},
    {"burst", 5, 5, 1, 'b', 0, 0, F::X, 203.5, 1e-4},
    {"burst", 5, 5, 1, 'b', 0, 0, F::Graphic, 15, 0},
    {"burst", 5, 5, 1, 'b', 0, 0, F::Colour_override, 0, 0},
    {"burst", 5, 5, 1, 'b', 0, 23, F::Angle, 23 * Two_pi / 24, 1e-9},
    {"burst", 5, 5, 1, 'b', 0, 24, F::Graphic, 3, 0},
    {"burst", 5, 5, 1, 'b', 0, 24, F::Speed, 2.0, 0},
    {"burst", 5, 5, 1, 'b', 0, 24, F::Colour_override, 7, 0},
    {"burst", 5, 5, 1, 'b', 0, 25, F::Angle, Pi / 50, 1e-9},
    {"burst", 5, 5, 1, 'b', 0, -1, F::Angle, 11 * Two_pi / 12 + 2 * Pi / 50, 1e-9},
    {"burst", 5, 5, 1, '-', 0, 0, F::Boss_work0, 0.0, 0},
    {"second ring at 3", 5, 5, 4, 'B', 0, 60, F::Speed, 3.8, 1e-6},
    {"second ring at 3", 5, 5, 4, '-', 0, 0, F::Flashes, 24, 0},
    {"burst, raw 4", 5, 4, 1, 'b', 0, 0, F::Count, 12 + 18, 0},
    // Phase 6: rings of 20 at 3 about (pi/2) sin(t pi/1000); at 40 each bullet splits pi/7 either way.
    {"ring", 6, 5, 1, 'b', 0, 0, F::Count, 20, 0},
    {"ring", 6, 5, 1, 'b', 0, 0, F::X, 203.0, 1e-4},
    {"ring", 6, 5, 1, 'b', 0, 0, F::Colour_override, 7, 0},
    {"ring", 6, 5, 1, 'b', 0, -1, F::Angle, 19 * Two_pi / 20, 1e-9},
    {"swaying base", 6, 5, 11, 'B', 0, 20, F::Angle, Half_pi* std::sin(10 * Pi / 1000), 1e-9},
    {"split", 6, 5, 41, 'B', 0, 100, F::Angle, -Pi / 7, 1e-9},
    {"split", 6, 5, 41, 'B', 0, 100, F::X, 320.0 + 3.0 * std::cos(-Pi / 7), 1e-3},
    {"split", 6, 5, 41, 'B', 0, 100, F::Y, 100.0 + 3.0 * std::sin(-Pi / 7), 1e-3},
    {"split", 6, 5, 41, 'B', 0, 101, F::Angle, Pi / 7, 1e-9},
    {"ring, raw 4", 6, 4, 1, 'b', 0, 0, F::Count, 10, 0},
    // Phase 7: fifteen pairs of the sweep ahead (u = t + k), weaving; two bolt rings of 130 at the top.
    {"stream", 7, 5, 1, 'b', 0, 0, F::Count, 15, 0},
    {"stream", 7, 5, 1, 'b', 0, 0, F::Angle, -2.9234264970897637 - k36_weave, 1e-9},
    {"stream", 7, 5, 1, 'b', 0, 0, F::Speed, 8.0, 0},
    {"stream", 7, 5, 1, 'b', 0, 0, F::Grace, 100, 0},
    {"stream", 7, 5, 1, 'b', 0, 0, F::Protected, 1, 0},
    {"stream", 7, 5, 1, 'b', 0, 0, F::Colour_override, 0, 0},
    {"stream", 7, 5, 1, 'b', 0, 0, F::Draw_mode, 1.0, 0},
    {"stream", 7, 5, 1, 'b', 0, -1, F::Angle,
     -2.9234264970897637 - 0.75 * Pi* std::sin(14 * Pi / 50) - k36_weave, 1e-9},
    {"stream", 7, 5, 1, 'b', 1, 0, F::Angle, -Pi / 18 + k36_weave, 1e-9},
    {"stream", 7, 5, 1, '-', 0, 0, F::Flashes, 15, 0},
    {"bolts", 7, 5, 1, 'l', 0, 0, F::Count, 260, 0},
    {"bolts", 7, 5, 1, 'l', 0, 0, F::X, 455.0, 1e-4},
    {"bolts", 7, 5, 1, 'l', 0, 0, F::Y, 0.0, 1e-4},
    {"bolts", 7, 5, 1, 'l', 0, 0, F::Length, 15.0, 0},
    {"bolts", 7, 5, 1, 'l', 0, 0, F::Width, 10.0, 0},
    {"bolts", 7, 5, 1, 'l', 0, 0, F::Speed, 5.0, 0},
    {"bolts", 7, 5, 1, 'l', 0, 0, F::Colour_override, 0, 0},
    {"bolts", 7, 5, 1, 'l', 0, 0, F::Draw_mode, 1.0, 0},
    {"bolts", 7, 5, 1, 'l', 0, 0, F::Hits_on, 1, 0},
    {"bolts", 7, 5, 1, 'l', 0, 130, F::X, -45.0, 1e-4},
    {"bolts", 7, 5, 1, 'l', 0, 130, F::Colour_override, 7, 0},
    {"bolts", 7, 5, 1, 'l', 0, 130, F::Draw_mode, 0.0, 0},
    {"bolts", 7, 5, 1, 'l', 0, -1, F::Angle, 129 * Two_pi / 130, 1e-9},
    {"bolts", 7, 5, 1, '-', 0, 0, F::Sound, 9, 0},
    {"bolts, raw 4", 7, 4, 1, 'l', 0, 0, F::Count, 200, 0},
    {"bolts, raw 4", 7, 4, 1, 'l', 0, 0, F::Speed, 3.0, 0},
    {"blink at 10", 7, 5, 10, 'B', 0, 0, F::Colour_override, 0, 0},
    {"blink at 10", 7, 5, 11, 'B', 0, 0, F::Colour_override, 7, 0},
    {"blink at 10", 7, 5, 11, 'B', 0, 0, F::Draw_mode, 0.0, 0},
    // Phase 8 (clock moved on to c = 49, 249, 599): the jolt ring, the spiral, the aimed rings.
    {"jolt ring", 8, 5, 2, 'b', 0, 0, F::Count, 40, 0, 49},
    {"jolt ring", 8, 5, 2, 'b', 0, 0, F::X, 202.5, 1e-4, 49},
    {"jolt ring", 8, 5, 2, 'b', 0, 0, F::Speed, 2.5, 0, 49},
    {"jolt ring", 8, 5, 2, 'b', 0, 0, F::Colour_override, 7, 0, 49},
    {"jolt ring", 8, 5, 2, 'b', 0, -1, F::Angle, 39 * Two_pi / 40, 1e-9, 49},
    {"jolt ring", 8, 5, 2, '-', 0, 0, F::Flashes, 1, 0, 49},
    {"jolt", 8, 5, 4, '-', 0, 0, F::Boss_x, 275.0, 1e-3, 49},  // 100 in 2 frames stops 25 short
    {"jolt ring, raw 4", 8, 4, 2, 'b', 0, 0, F::Count, 20, 0, 49},
    {"spiral", 8, 5, 2, 'b', 0, 0, F::Count, 10, 0, 249},
    {"spiral", 8, 5, 2, 'b', 0, 0, F::X, 203.0, 1e-4, 249},
    {"spiral", 8, 5, 2, 'b', 0, 0, F::Colour_override, 1, 0, 249},
    {"spiral", 8, 5, 2, 'b', 0, 1, F::Colour_override, 7, 0, 249},
    {"spiral", 8, 5, 2, 'b', 0, 1, F::Angle, Two_pi / 10, 1e-9, 249},
    {"spiral turns faster", 8, 5, 12, 'b', 0, -1, F::Angle, 10 * 10 * Pi / 1000 + 9 * Two_pi / 10, 1e-9, 249},
    {"spiral turns faster", 8, 5, 12, 'b', 0, -1, F::Speed, 10.0 / 500 + 3, 1e-6, 249},
    {"aimed rings", 8, 5, 2, 'b', 0, 0, F::Count, 600, 0, 599},
    {"aimed rings", 8, 5, 2, 'b', 0, 0, F::Angle, Half_pi, 1e-6, 599},
    {"aimed rings", 8, 5, 2, 'b', 0, 0, F::Y, 101.0, 1e-4, 599},
    {"aimed rings", 8, 5, 2, 'b', 0, 9, F::Speed, 1.0 + 9 * 0.9, 1e-5, 599},
    {"aimed rings", 8, 5, 2, 'b', 0, 9, F::Colour_override, 1, 0, 599},
    {"aimed rings", 8, 5, 2, 'b', 0, 8, F::Colour_override, 7, 0, 599},
    {"aimed rings", 8, 5, 2, 'b', 0, -1, F::Angle, Half_pi + 59 * Two_pi / 60, 1e-6, 599},
    {"aimed rings", 8, 5, 2, '-', 0, 0, F::Flashes, 1, 0, 599},
    {"aimed rings, raw 4", 8, 4, 2, 'b', 0, 0, F::Count, 300, 0, 599},
    {"aimed rings, raw 4", 8, 4, 2, 'b', 0, 9, F::Speed, 5.5, 1e-5, 599},
    {"nothing before c = 50", 8, 5, 50, 'b', -1, 0, F::Count, 0, 0},
    // Phase 9: the heading -pi/2 turns 2 pi/700 a frame; three lasers at 35 (age 10 + 0, state 1 on t
    // multiples of 3); each state-1 laser drops a resting copy at its age 12, 22, ...
    {"spray", 9, 5, 1, 'l', 1, 0, F::Count, 3, 0},
    {"spray", 9, 5, 1, 'l', 1, 0, F::Angle, k36_heading, 1e-9},
    {"spray", 9, 5, 1, 'l', 1, 0, F::Speed, 35.0, 0},
    {"spray", 9, 5, 1, 'l', 1, 0, F::X, 200.0 + 35.0 * std::cos(k36_heading), 1e-3},
    {"spray", 9, 5, 1, 'l', 1, 0, F::Y, 100.0 + 35.0 * std::sin(k36_heading), 1e-3},
    {"spray", 9, 5, 1, 'l', 1, 0, F::Length, 200.0, 0},
    {"spray", 9, 5, 1, 'l', 1, 0, F::Width, 10.0, 0},
    {"spray", 9, 5, 1, 'l', 1, 0, F::Graphic, 16, 0},
    {"spray", 9, 5, 1, 'l', 1, 0, F::Colour_override, 7, 0},
    {"spray", 9, 5, 1, 'l', 1, 0, F::Age, 11, 0},
    {"spray", 9, 5, 1, 'l', 1, 0, F::Hits_on, 1, 0},
    {"spray", 9, 5, 1, '-', 0, 0, F::Boss_work0, k36_heading, 1e-9},
    {"spray", 9, 5, 1, '-', 0, 0, F::Boss_work1, 700.0, 0},
    {"spray", 9, 5, 1, '-', 0, 0, F::Flash_colour, 7, 0},
    {"spray", 9, 5, 1, '-', 0, 0, F::Flash_x, 200.0, 0},
    {"quiet lasers", 9, 5, 2, 'l', 0, 0, F::Count, 3, 0},
    {"quiet lasers", 9, 5, 2, 'l', 0, 0, F::Angle, -Half_pi + 2 * Two_pi / 700, 1e-9},
    {"resting copies", 9, 5, 3, 'b', 2, 0, F::Count, 3, 0},
    {"resting copies", 9, 5, 3, 'b', 2, 0, F::Angle, k36_heading, 1e-9},
    {"resting copies", 9, 5, 3, 'b', 2, 0, F::Speed, 0.0, 0},
    {"resting copies", 9, 5, 3, 'b', 2, 0, F::X, 200.0 + 70.0 * std::cos(k36_heading), 1e-3},
    {"resting copies", 9, 5, 3, 'b', 2, 0, F::Y, 100.0 + 70.0 * std::sin(k36_heading), 1e-3},
    {"resting copies", 9, 5, 3, 'b', 2, 0, F::Colour_override, 7, 0},
    {"resting copies", 9, 5, 3, 'b', 2, 0, F::Protected, 1, 0},
    {"state-1 lasers, raw 5: t = 0, 3", 9, 5, 4, 'l', 1, 0, F::Count, 6, 0},
    {"state-1 lasers, raw 4: t = 0", 9, 4, 4, 'l', 1, 0, F::Count, 3, 0},
    // The copy of t = 2 sets off at age 496, the first age above (700 - 0.25 (t - 80)) - 100.
    {"sets off", 9, 5, 498, 'B', 0, 0, F::Speed, 0.0, 0},
    {"sets off", 9, 5, 499, 'B', 0, 0, F::Speed, 0.01, 1e-6},
    {"sets off", 9, 5, 499, '-', 0, 0, F::Boss_work1, 700.0 - 0.25 * 418, 1e-9},
    // Phase 10: two bolts drifting apart at 1.5, a ring of 50, a sparkle per bolt.
    {"bolts", 10, 5, 1, 'l', 1, 0, F::Count, 2, 0},
    {"bolts", 10, 5, 1, 'l', 1, 0, F::X, 201.5, 1e-4},
    {"bolts", 10, 5, 1, 'l', 1, 0, F::Angle, 0.0, 1e-9},
    {"bolts", 10, 5, 1, 'l', 1, 0, F::Move_angle, 0.0, 1e-9},
    {"bolts", 10, 5, 1, 'l', 1, 0, F::Use_move_angle, 1, 0},
    {"bolts", 10, 5, 1, 'l', 1, 0, F::Speed, 1.5, 0},
    {"bolts", 10, 5, 1, 'l', 1, 0, F::Length, 50.0, 0},
    {"bolts", 10, 5, 1, 'l', 1, 0, F::Width, 50.0, 0},
    {"bolts", 10, 5, 1, 'l', 1, 0, F::Graphic, 76, 0},
    {"bolts", 10, 5, 1, 'l', 1, 0, F::Colour_override, 0, 0},
    {"bolts", 10, 5, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"bolts", 10, 5, 1, 'l', 1, -1, F::X, 198.5, 1e-4},
    {"bolts", 10, 5, 1, 'l', 1, -1, F::Angle, Pi, 1e-9},
    {"bolts", 10, 5, 1, '-', 0, 0, F::Sound, 40, 0},
    {"ring", 10, 5, 1, 'b', 0, 0, F::Count, 50, 0},
    {"ring", 10, 5, 1, 'b', 0, 0, F::X, 201.0, 1e-4},
    {"ring", 10, 5, 1, 'b', 0, 0, F::Graphic, 3, 0},
    {"ring", 10, 5, 1, 'b', 0, 0, F::Protected, 1, 0},
    {"ring, raw 4", 10, 4, 1, 'b', 0, 0, F::Count, 20, 0},
    {"sparkles", 10, 5, 1, 'b', 2, 0, F::Count, 2, 0},
    {"sparkles", 10, 5, 1, 'b', 2, 0, F::X, 200.0, 0},
    {"sparkles", 10, 5, 1, 'b', 2, 0, F::Angle, Pi / 50, 1e-9},
    {"sparkles", 10, 5, 1, 'b', 2, 0, F::Scale, 0.75, 1e-9},
    {"sparkles", 10, 5, 1, 'b', 2, 0, F::Graphic, 76, 0},
    {"sparkle fades", 10, 5, 21, 'B', 0, 50, F::Scale, 0.5, 1e-6},
    {"sparkle fades", 10, 5, 21, 'B', 0, 50, F::Alpha, 170.0, 1e-4},
    {"sparkle fades", 10, 5, 21, 'B', 0, 50, F::Angle, 21 * Pi / 50, 1e-9},
    {"bolt turns to the player", 10, 5, 51, 'l', 1, 0, F::Move_angle, std::atan2(300.0, -75.0), 1e-5},
    {"bolt turns to the player", 10, 5, 51, 'l', 1, 0, F::Speed, 0.0, 0},
    {"bolt turns to the player", 10, 5, 51, 'l', 1, 0, F::Angle, Pi / 50, 1e-9},
    {"bolt turns to the player", 10, 5, 51, 'l', 1, 0, F::X, 275.0, 1e-3},
};

TEST_F(Stage8_rows, Kind36EveryPhaseByHand) { Expect_rows(36, kind36_rows); }

// ---------------------------------------------------------------- kind 37, phase 0

// Streaks fired in the last frame: the faint ones (solid flag 0) of states 3 to 6.
int fresh_streaks(const std::vector<Bullet_rec*>& live) {
    return static_cast<int>(std::count_if(live.begin(), live.end(), [](const Bullet_rec* r) {
        return r->frame == 1 && r->state >= 3 && r->work7 == 0.0f;
    }));
}

// The rise: t = 0 starts the move up out of sight and fires nothing, nor do t = 1 ... 99; t = 100 jumps
// to (W/2 + W cos a, H/2 + H sin a) before its first aimed streak, which leaves from there.
TEST_F(Stage8, Kind37Phase0RisesThenJumpsBeforeItsFirstStreak) {
    Start(37, 0, 5);
    Run(100);
    EXPECT_EQ(Draws(), 0u);
    EXPECT_EQ(Bullets(), 0);
    EXPECT_NEAR(boss->body1->mover->target_x, 200.0f, 1e-3);
    EXPECT_EQ(boss->body1->mover->target_y, -440.0f);
    Step();  // t = 100
    const Float_pair at = *boss->body1->pos;
    EXPECT_NEAR((at.x - 200.0f) * (at.x - 200.0f) / (400.0f * 400.0f) +
                    (at.y - 220.0f) * (at.y - 220.0f) / (440.0f * 440.0f),
                1.0, 1e-5);
    // Jump, speed, value of the streak, and its hidden copy's value.
    EXPECT_EQ(Draws(), 4u);
    EXPECT_TRUE(Sounded(62));
    EXPECT_EQ(Bullets(3), 1);
    EXPECT_EQ(Bullets(1), 1);
    Bullet_rec* s = nullptr;
    Bullet_rec* h = nullptr;
    for (Bullet_rec* r : Live_bullets()) {
        if (r->state == 3) s = r;
        if (r->state == 1) h = r;
    }
    ASSERT_NE(s, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(s->can_hit, 0);
    EXPECT_EQ(s->alpha, 105.0f);
    EXPECT_EQ(s->colour_override, 0);
    EXPECT_EQ(s->draw_mode, 2.0f);
    EXPECT_GE(s->speed, 25.0f);
    EXPECT_LE(s->speed, 35.0f);
    const double aim = static_cast<double>(Atan2_float(400.0f - at.y, 200.0f - at.x));
    EXPECT_NEAR(turn_between(aim, s->angle), 0.0, 1e-12);
    // The hidden copy waits at the start, invisible and harmless, with the streak's speed and state.
    EXPECT_EQ(h->pos->x, at.x);
    EXPECT_EQ(h->pos->y, at.y);
    EXPECT_EQ(h->alpha, 0.0f);
    EXPECT_EQ(h->can_hit, 0);
    EXPECT_EQ(h->work5, s->speed);
    EXPECT_EQ(h->work6, 3.0f);
    EXPECT_EQ(h->work7, 1.0f);
    EXPECT_EQ(h->grace, 100);
    const float speed = s->speed;
    const double angle = s->angle;
    // At its age 60 it sets off along the same course: age 0 again, full alpha, harmful.
    Run(59);  // t = 101 ... 159
    ASSERT_EQ(h->state, 1);
    EXPECT_EQ(h->frame, 60);
    Step();  // t = 160
    EXPECT_EQ(h->state, 3);
    EXPECT_EQ(h->frame, 1);
    EXPECT_EQ(h->speed, speed);
    EXPECT_EQ(h->alpha, 255.0f);
    EXPECT_EQ(h->can_hit, 1);
    EXPECT_TRUE(Sounded(39));
    EXPECT_FLOAT_EQ(h->pos->x, at.x + static_cast<float>(std::cos(angle)) * speed);
}

// The volleys of the eight sections: streaks fired in one frame at chosen t, and the warning sound.
TEST_F(Stage8, Kind37Phase0SectionsAndTheirBounds) {
    struct Case {
        int raw, t, streaks, state;
        bool warning;
    };
    const Case cases[] = {
        {5, 490, 1, 3, true},   {5, 495, 0, 0, false},  {4, 450, 1, 3, true},   {4, 490, 0, 0, false},
        {5, 500, 1, 4, true},   {5, 504, 1, 4, false},  {5, 505, 0, 0, false},  {5, 900, 3, 3, true},
        {5, 1200, 1, 5, true},  {5, 1500, 10, 3, true}, {4, 1500, 10, 3, true}, {5, 1800, 40, 3, true},
        {4, 1800, 20, 3, true}, {5, 2250, 40, 3, true}, {5, 2700, 70, 6, true}, {4, 2700, 50, 6, true},
        {5, 3599, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "raw " << c.raw << " t " << c.t);
        Start(37, 0, c.raw);
        boss->body1->t = c.t;
        Step();
        const auto live = Live_bullets();
        // The grid's last lines start beyond the cull rectangle and go with their first move.
        if (c.t == 2250) {
            EXPECT_GE(fresh_streaks(live), 36);
            EXPECT_LE(fresh_streaks(live), 39);
        } else {
            EXPECT_EQ(fresh_streaks(live), c.streaks);
        }
        EXPECT_EQ(Sounded(62), c.warning);
        // One hidden copy for every streak.
        EXPECT_EQ(Bullets(1), c.streaks);
        if (c.streaks > 0) {
            const auto s = std::find_if(live.begin(), live.end(),
                                        [](const Bullet_rec* r) { return r->frame == 1 && r->state >= 3; });
            EXPECT_EQ((*s)->state, c.state);
        }
    }
}

// Section 7's grid draws an unused angle, then its offset e, and forty values; the forty hidden copies
// draw theirs in the scan; the jump (2250 is a multiple of 10) comes first: 1 + 1 + 1 + 40 + 40.
TEST_F(Stage8, Kind37Phase0GridKeepsItsUnusedDraw) {
    Start(37, 0, 5);
    boss->body1->t = 2250;
    Step();
    EXPECT_EQ(Draws(), 83u);
    // The grid lines: j g + e along the top (down) and the left edge (right), 25 apart.
    std::vector<float> xs;
    for (const Bullet_rec* r : Live_bullets())
        if (r->state == 1 && r->pos->y == 0.0f && r->angle == pattern_kit::Half_pi) xs.push_back(r->pos->x);
    ASSERT_EQ(xs.size(), 20u);
    std::sort(xs.begin(), xs.end());
    for (std::size_t j = 1; j < xs.size(); ++j) EXPECT_NEAR(xs[j] - xs[j - 1], 25.0f, 1e-3);
    EXPECT_LE(std::fabs(xs[0]), 25.0f);
}

// Trail copies: dropped only while the streak is inside the area, fading by 5.25 a frame (the first in
// the frame they are dropped, when the walk reaches them) and gone at age 20.
TEST_F(Stage8, Kind37Phase0TrailsFadeAndGo) {
    Start(37, 0, 5);
    boss->body1->t = 1800;  // a ring of streaks from a point inside the area
    Step();
    const auto live = Live_bullets();
    int trails = 0;
    for (const Bullet_rec* r : live) {
        if (r->state != 2) continue;
        ++trails;
        EXPECT_GE(r->pos->x, 0.0f);
        EXPECT_LT(r->pos->x, 400.0f);
        EXPECT_GE(r->pos->y, 0.0f);
        EXPECT_LT(r->pos->y, 440.0f);
        EXPECT_EQ(r->can_hit, 0);
        EXPECT_EQ(r->colour_override, 0);
    }
    EXPECT_EQ(trails, 40);  // all forty start at the ring's centre, inside
    Bullet_rec* trail = nullptr;
    for (Bullet_rec* r : live)
        if (r->state == 2) trail = r;
    ASSERT_NE(trail, nullptr);
    // The trail copies come after their streaks' slots, so the walk fades them in their first frame.
    EXPECT_FLOAT_EQ(trail->alpha, 105.0f - 5.25f);
    Run(19);
    EXPECT_EQ(trail->active, 1);
    EXPECT_FLOAT_EQ(trail->alpha, 105.0f - 20.0f * 5.25f);
    Step();
    EXPECT_EQ(trail->active, 0);
}

// ---------------------------------------------------------------- kind 37, phases 1 to 5

// Phase 1: the bullet heading straight down (slot 10 of 40) flies at 2.5 to y = 100 + 225 at age 90,
// fading by 8.5 from 60 to 89 (to 0); at 90 it turns graphic 10, aims at the player (straight down)
// at 2.0 and brightens back to 255 by 119; at 210 it turns graphic 12 towards the boss at 1.5; at 330
// it becomes a 50 x 5 laser aimed at the player with its value, and is gone.
TEST_F(Stage8, Kind37Phase1ThreeTurnsThenALaser) {
    Start(37, 1, 5);
    Step();
    EXPECT_EQ(Draws(), 40u);
    EXPECT_EQ(static_cast<int>(flashes.size()), 40);
    Bullet_rec& r = boss->bullets->Rec(10);
    EXPECT_NEAR(r.angle, Pi / 2, 1e-12);
    EXPECT_EQ(r.grace, 500);
    const int value = r.value;
    for (int a = 1; a <= 330; ++a) {
        Step();
        if (a == 89) {
            EXPECT_NEAR(r.alpha, 0.0f, 1e-3);
            EXPECT_NEAR(r.pos->y, 100.0f + 2.5f * 90.0f, 1e-2);
        }
        if (a == 90) {
            EXPECT_TRUE(Sounded(40));
            EXPECT_EQ(r.graphic, 10);
            EXPECT_EQ(r.speed, 2.0f);
            EXPECT_NEAR(r.angle, Pi / 2, 1e-6);
        }
        if (a == 119) {
            EXPECT_NEAR(r.alpha, 255.0f, 1e-3);
        }
        if (a == 210) {
            EXPECT_EQ(r.graphic, 12);
            EXPECT_EQ(r.speed, 1.5f);
            EXPECT_NEAR(r.angle, 1.5 * Pi, 1e-6);  // back up to the boss
        }
        if (a == 329) {
            ASSERT_EQ(r.active, 1);
        }
    }
    // 90 frames down at 2.5, 120 at 2.0, 120 up at 1.5.
    EXPECT_EQ(r.active, 0);
    EXPECT_TRUE(Sounded(8));
    const Laser_rec* laser = nullptr;
    for (const Laser_rec* l : Live_lasers())
        if (l->value == value && std::fabs(l->pos->x - 200.0f) < 1e-2f) laser = l;
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->length, 50.0f);
    EXPECT_EQ(laser->width, 5.0f);
    EXPECT_EQ(laser->speed, 2.5f);
    EXPECT_NEAR(laser->angle, Pi / 2, 1e-6);
    EXPECT_NEAR(laser->pos->y, 100.0f + 225.0f + 240.0f - 180.0f + 2.5f, 0.05f);
}

// Phase 2: the ring draws one unused angle and no values; every 20 frames from age 10 each ring bullet
// leaves a faint copy aimed at the player from its drop point, brightening by 5.1666665 until 59 (past
// 255), then speeding up by 0.03 to exactly 2.5.
TEST_F(Stage8, Kind37Phase2RestingCopiesBrightenAndSetOff) {
    Start(37, 2, 5);
    Step();
    EXPECT_EQ(Draws(), 1u);
    EXPECT_EQ(boss->bullets->Rec(0).angle, 0.0);
    EXPECT_EQ(boss->bullets->Rec(0).value, boss->Bullet_value() + 10000);
    Run(10);  // t = 1 ... 10
    EXPECT_TRUE(Sounded(62));
    EXPECT_EQ(Bullets(2), 40);
    Bullet_rec* c = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 2 && c == nullptr) c = r;
    ASSERT_NE(c, nullptr);
    // Visited in the frame it was dropped (a higher slot than its parent).
    EXPECT_FLOAT_EQ(c->alpha, 100.0f + 5.1666665f);
    EXPECT_EQ(c->value, boss->Bullet_value());
    const double aim = static_cast<double>(Atan2_float(400.0f - c->pos->y, 200.0f - c->pos->x));
    EXPECT_NEAR(turn_between(aim, c->angle), 0.0, 1e-9);
    Run(59);  // copy ages 1 ... 59
    EXPECT_NEAR(c->alpha, 100.0f + 60.0f * 5.1666665f, 1e-2);
    EXPECT_EQ(c->speed, 0.0f);
    float last = 0.0f;
    int capped_at = -1;
    for (int a = 60; a < 160; ++a) {
        Step();
        if (capped_at < 0 && c->speed == 2.5f) capped_at = a;
        if (capped_at < 0) {
            EXPECT_NEAR(c->speed - last, 0.03f, 1e-5) << a;
        }
        last = c->speed;
    }
    // 0.03 k first reaches 2.5 at k = 84, the copy's age 143.
    EXPECT_EQ(capped_at, 143);
    EXPECT_EQ(c->speed, 2.5f);
}

// Phase 3: two spinners (r1, r2 and a spin angle each), copies at age 0 at the boss; a spinner past the
// left wall comes back to x = 0 with its vx and spin sense reversed; one reaching the bottom becomes an
// aimed bullet at 1.0 and still sows a copy with the aimed angle in that frame (age a multiple of 3).
TEST_F(Stage8, Kind37Phase3SpinnersBounceAndLand) {
    Start(37, 3, 5);
    Step();
    EXPECT_EQ(Draws(), 6u);
    EXPECT_EQ(Bullets(1), 2);
    EXPECT_EQ(Bullets(2), 2);
    Bullet_rec& s = boss->bullets->Rec(0);
    Bullet_rec& t = boss->bullets->Rec(1);
    EXPECT_GE(s.vel->x, 2.0f);
    EXPECT_LE(s.vel->x, 4.0f);
    EXPECT_LE(t.vel->x, -2.0f);
    EXPECT_GE(s.vel->y, -4.0f + 0.05f);
    EXPECT_LE(s.vel->y, -2.0f + 0.05f);
    EXPECT_EQ(s.work3, 1.0f);
    EXPECT_EQ(t.work3, -1.0f);
    // Past the left wall.
    t.pos->x = -3.0f;
    const float vx = t.vel->x;
    Step();
    EXPECT_EQ(t.vel->x, -vx);
    EXPECT_EQ(t.work3, 1.0f);
    EXPECT_FLOAT_EQ(t.pos->x, -vx);
    // At the bottom in a sowing frame (age 3).
    Step();
    s.pos->y = 440.0f;
    s.pos->x = 100.0f;
    const int before = Bullets(2);
    Step();
    EXPECT_EQ(s.state, 0);
    EXPECT_EQ(s.speed, 1.0f);
    EXPECT_EQ(s.vel->x, 0.0f);
    EXPECT_EQ(s.vel->y, 0.0f);
    const double aim = static_cast<double>(Atan2_float(400.0f - 440.0f, 200.0f - 100.0f));
    EXPECT_NEAR(turn_between(aim, s.angle), 0.0, 1e-6);
    EXPECT_EQ(Bullets(2) - before, 2);
    bool aimed_copy = false;
    for (const Bullet_rec* r : Live_bullets())
        aimed_copy =
            aimed_copy || (r->state == 2 && r->frame == 1 && r->pos->x == 100.0f && r->angle == s.angle);
    EXPECT_TRUE(aimed_copy);
}

// Phase 4: a ring of 100 harmless streaks (base, then speed and value each); each drops its hidden copy
// first, then a trail copy, so the hidden copy takes the lower slot; the hidden copies launch at age 30
// with a new speed, full alpha and able to hit.
TEST_F(Stage8, Kind37Phase4StreaksWithHiddenCopies) {
    Start(37, 4, 5);
    Step();
    EXPECT_EQ(Draws(), 201u);
    EXPECT_EQ(Bullets(1), 100);
    EXPECT_EQ(Bullets(2), 100);
    EXPECT_EQ(Bullets(3), 100);
    EXPECT_TRUE(Sounded(62));
    EXPECT_EQ(boss->bullets->Rec(100).state, 2);
    EXPECT_EQ(boss->bullets->Rec(101).state, 3);
    const Bullet_rec& h = boss->bullets->Rec(100);
    EXPECT_EQ(h.pos->x, 200.0f);
    EXPECT_EQ(h.pos->y, 100.0f);
    EXPECT_EQ(h.can_hit, 0);
    EXPECT_EQ(h.alpha, 0.0f);
    Run(29);  // hidden ages 1 ... 29
    const std::uint64_t before = Draws();
    Step();  // age 30
    EXPECT_EQ(Draws() - before, 100u);
    EXPECT_TRUE(Sounded(39));
    EXPECT_EQ(h.can_hit, 1);
    EXPECT_EQ(h.alpha, 255.0f);
    EXPECT_GE(h.speed, 25.0f);
    EXPECT_LE(h.speed, 35.0f);
}

// Phase 5: bullet i of the first ring drops when its age mod w = w / 2 (w its drawn interval); the copies
// are protected, lose 2.55 of alpha and their harm in the frame they are dropped, and pulse by age mod
// 300: harmless below 200, harmful from 200.
TEST_F(Stage8, Kind37Phase5DropsByIntervalAndPulses) {
    Start(37, 5, 5);
    Step();
    EXPECT_EQ(Draws(), 76u);  // base, then speed, value and w for 25 bullets
    std::vector<int> w;
    for (int i = 0; i < 25; ++i) {
        w.push_back(static_cast<int>(boss->bullets->Rec(i).work3));
        EXPECT_GE(w.back(), 5);
        EXPECT_LE(w.back(), 15);
    }
    Run(15);  // ages 1 ... 15
    int expected = 0;
    for (const int wi : w)
        for (int a = 0; a <= 15; ++a) expected += a % wi == wi / 2 ? 1 : 0;
    EXPECT_EQ(Bullets(2), expected);
    Bullet_rec* c = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 2 && c == nullptr) c = r;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->is_protected, 1);
    EXPECT_EQ(c->can_hit, 0);
    c->frame = 199;
    Step();
    EXPECT_EQ(c->can_hit, 0);
    Step();
    EXPECT_EQ(c->can_hit, 1);
    const float alpha = c->alpha;
    c->frame = 300;
    Step();
    EXPECT_EQ(c->can_hit, 0);
    EXPECT_FLOAT_EQ(c->alpha, alpha - 2.55f);
}

// ---------------------------------------------------------------- kind 37, phases 6 to 9

// Phase 6: a burst of 40 (vx, vy, value each); under gravity 0.05 and spinning 4 pi / 25 a frame until
// age 50, then still with its angle frozen, a copy every even age from 50, and 0.8 faster a frame from 100.
TEST_F(Stage8, Kind37Phase6BurstStopsLaysCopiesAndShootsOff) {
    Start(37, 6, 5);
    Step();
    EXPECT_EQ(Draws(), 120u);
    Bullet_rec* r = nullptr;
    for (int i = 0; i < 40; ++i) {
        Bullet_rec& b = boss->bullets->Rec(i);
        EXPECT_LE(std::fabs(b.vel->x), 5.0f);
        EXPECT_LE(b.vel->y, 0.05f);
        EXPECT_GE(b.vel->y, -5.0f + 0.05f);
        if (r == nullptr && std::fabs(b.vel->x) < 2.0f) r = &b;
    }
    ASSERT_NE(r, nullptr);
    const double sense = r->work3;
    EXPECT_NEAR(turn_between(Pi / 2 + sense * 0.50265482457424, r->angle), 0.0, 1e-9);
    Run(49);  // ages 1 ... 49
    const double frozen = r->angle;
    EXPECT_EQ(Bullets(2), 0);
    Step();  // age 50
    EXPECT_EQ(r->vel->x, 0.0f);
    EXPECT_EQ(r->vel->y, 0.0f);
    EXPECT_EQ(Bullets(2), Bullets(1));
    EXPECT_TRUE(Sounded(40));
    Step();  // age 51: no copies
    EXPECT_FALSE(Sounded(40));
    Run(49);  // ages 52 ... 100
    EXPECT_EQ(r->angle, frozen);
    EXPECT_EQ(r->speed, 0.8f);
}

// Phase 7: a ring of 30 (base, then value and w each); a copy dropped at age w / 2 keeps the drop age,
// the curl sense, the parent's speed then (3 + 0.015 (a + 1)) and a relaunch age of 100 to 300; at that
// age it takes the kept speed, then curls and speeds up like its parent.
TEST_F(Stage8, Kind37Phase7CopiesRelaunchAndReplayTheCurl) {
    Start(37, 7, 5);
    Step();
    EXPECT_EQ(Draws(), 61u);
    const Bullet_rec& p = boss->bullets->Rec(0);
    const int w = static_cast<int>(p.work3);
    ASSERT_GE(w, 5);
    ASSERT_LE(w, 15);
    Run(w / 2);  // up to the drop age
    Bullet_rec* c = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 2 && r->work4 == p.work4 && r->work3 == static_cast<float>(w / 2) && c == nullptr)
            c = r;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->grace, 200);
    EXPECT_EQ(c->speed, 0.0f);
    EXPECT_NEAR(c->work5, 3.0f + 0.015f * static_cast<float>(w / 2 + 1), 1e-4);
    EXPECT_GE(c->work6, 100.0f);
    EXPECT_LE(c->work6, 300.0f);
    const int relaunch = static_cast<int>(c->work6);
    c->frame = relaunch - 1;
    Step();
    EXPECT_EQ(c->speed, 0.0f);
    Step();  // its relaunch age
    EXPECT_EQ(c->speed, c->work5);
    EXPECT_TRUE(Sounded(40));
    const double angle = c->angle;
    Step();
    EXPECT_NEAR(c->speed, c->work5 + 0.015f, 1e-5);
    EXPECT_NEAR(turn_between(angle, c->angle), c->work4 * Pi / 100, 1e-9);
}

// Phase 8's five rings of a cycle and the blink: b = (w + age) mod 100 harmful below 50, fading by 10.2
// to 0 from 50 to 74, brightening back (not above 255) from 75, harmless until b comes round.
TEST_F(Stage8, Kind37Phase8RingsBlinkOnTheirBeat) {
    struct Case {
        int raw, t, fired, graphic;
    };
    const Case cases[] = {{5, 0, 200, 3},    {5, 60, 100, 10},  {5, 120, 50, 19}, {5, 180, 200, 8},
                          {5, 240, 200, 13}, {4, 100, 100, 10}, {4, 60, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "raw " << c.raw << " t " << c.t);
        Start(37, 8, c.raw);
        boss->body1->t = c.t;
        Step();
        const auto live = Live_bullets();
        EXPECT_EQ(fresh(live), c.fired);
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(c.fired > 0 ? 2 + c.fired : 0));
        if (c.fired > 0) {
            EXPECT_EQ(live.front()->graphic, c.graphic);
        }
    }
    Start(37, 8, 5);
    Step();
    // The bullet heading most nearly down stays on the field.
    Bullet_rec* r = nullptr;
    for (int i = 0; i < 200; ++i)
        if (r == nullptr || std::sin(boss->bullets->Rec(i).angle) > std::sin(r->angle))
            r = &boss->bullets->Rec(i);
    const int w = static_cast<int>(r->work3);
    EXPECT_GE(w, 0);
    EXPECT_LE(w, 100);
    float alpha = 255.0f;
    int hit = 1;
    for (int a = 0; a < 200; ++a) {
        if (a > 0) Step();
        const int b = (w + a) % 100;
        if (b < 50) {
            hit = 1;
        } else if (b < 75) {
            hit = 0;
            alpha = std::max(0.0f, alpha - 10.2f);
        } else {
            alpha = std::min(255.0f, alpha + 10.2f);
        }
        ASSERT_EQ(r->can_hit, hit) << a;
        ASSERT_EQ(r->alpha, alpha) << a;
    }
}

// Phase 9's volleys at c = 0, P/4, P/2, 3P/4, and the 200-frame beat: 100 frames at its speed, then
// still and harmless, fading by 5.1 to 0 by 149 and back to 255 by 199, then off again.
TEST_F(Stage8, Kind37Phase9GoesAndStopsOnItsBeat) {
    struct Case {
        int raw, t, fired;
        std::uint64_t draws;
    };
    const Case cases[] = {{5, 0, 200, 201}, {5, 37, 90, 90},    {5, 75, 150, 150}, {5, 112, 20, 21},
                          {4, 75, 60, 60},  {4, 150, 100, 100}, {4, 225, 10, 11},  {5, 38, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "raw " << c.raw << " t " << c.t);
        Start(37, 9, c.raw);
        boss->body1->t = c.t;
        Step();
        EXPECT_EQ(fresh(Live_bullets()), c.fired);
        EXPECT_EQ(Draws(), c.draws);
    }
    // The streams at c = 37: stream j aimed -pi / 4 + j pi / 4 off the player, bullet k at 0.5 + 0.15 k.
    Start(37, 9, 5);
    boss->body1->t = 37;
    Step();
    const Bullet_rec& s = boss->bullets->Rec(2 * 30 + 29);
    EXPECT_NEAR(s.angle, pattern_kit::Half_pi + 0.78539816339725, 1e-6);
    EXPECT_NEAR(s.speed, 0.5f + 0.15f * 29.0f, 1e-5);
    Start(37, 9, 5);
    Step();
    Bullet_rec* r = nullptr;
    for (int i = 0; i < 200; ++i)
        if (r == nullptr || std::sin(boss->bullets->Rec(i).angle) > std::sin(r->angle))
            r = &boss->bullets->Rec(i);
    Run(99);  // ages 1 ... 99
    EXPECT_EQ(r->speed, 1.5f);
    EXPECT_NEAR(dist(*r->pos, Float_pair{200.0f, 100.0f}), 150.0f, 0.01f);
    Run(50);  // ages 100 ... 149
    EXPECT_EQ(r->speed, 0.0f);
    EXPECT_EQ(r->can_hit, 0);
    EXPECT_NEAR(r->alpha, 0.0f, 1e-3);
    Run(50);  // ages 150 ... 199
    EXPECT_NEAR(r->alpha, 255.0f, 1e-3);
    EXPECT_EQ(r->can_hit, 0);
    Step();  // age 200
    EXPECT_EQ(r->speed, 1.5f);
    EXPECT_EQ(r->can_hit, 1);
    EXPECT_NEAR(dist(*r->pos, Float_pair{200.0f, 100.0f}), 151.5f, 0.01f);
}

// ---------------------------------------------------------------- kind 37, phase 10

// t = 0: the contact circle shows (radius 10, sound 6), the first dash heads 200 px at the player
// (straight below: to (200, 300)), a ring of 20 lays its first copies, and the first laser set crosses the
// player. Draws: the ring's base and 20 values; the set's angle and the long laser's value, then length,
// angle and value for each of the four short ones.
TEST_F(Stage8, Kind37Phase10FirstFrame) {
    Start(37, 10, 5);
    Step();
    EXPECT_EQ(boss->contact_on, 1);
    EXPECT_EQ(boss->contact_circle.r, 10.0f);
    EXPECT_TRUE(Sounded(6));
    EXPECT_NEAR(boss->body1->mover->target_x, 200.0f, 1e-3);
    EXPECT_NEAR(boss->body1->mover->target_y, 300.0f, 1e-3);
    EXPECT_EQ(Bullets(1), 20);
    EXPECT_EQ(Bullets(2), 20);
    EXPECT_EQ(Lasers(1), 5);
    EXPECT_EQ(Draws(), 21u + 14u);
    const Laser_rec& long_laser = boss->lasers->Get_laser(0);
    EXPECT_EQ(long_laser.length, 15000.0f);
    EXPECT_EQ(long_laser.aux1, 15000.0f);
    EXPECT_EQ(long_laser.pos->x, 200.0f);
    EXPECT_EQ(long_laser.pos->y, 400.0f);
    EXPECT_EQ(long_laser.hits_on, 0);
    for (int i = 1; i <= 4; ++i) {
        const Laser_rec& l = boss->lasers->Get_laser(i);
        EXPECT_GE(l.length, 100.0f);
        EXPECT_LE(l.length, 300.0f);
        EXPECT_EQ(l.aux1, l.length);
    }
}

// The contact radius (raw x 0.5 + 1) x 0.25 t + 10, kept from t = 99: 84.25 at raw 4, 96.625 at raw 5.
TEST_F(Stage8, Kind37Phase10ContactRadiusByDifficulty) {
    for (const auto& [raw, r] : {std::pair{4, 84.25f}, std::pair{5, 96.625f}}) {
        Start(37, 10, raw);
        boss->body1->t = 99;
        Step();
        EXPECT_FLOAT_EQ(boss->contact_circle.r, r) << raw;
        Step();
        EXPECT_FLOAT_EQ(boss->contact_circle.r, r) << raw;
    }
}

// A set laser's windows by age: thin and harmless to 59, widening to 12 and harmful from 60, fading out
// to 110, hidden and harmless to 209, fading back in to 259, harmful again at 260, shrinking from 270 to
// width 6 and half its length, removed at 275.
TEST_F(Stage8, Kind37Phase10LaserSetWindows) {
    Start(37, 10, 5);
    Step();
    Laser_rec& l = boss->lasers->Get_laser(0);
    for (int e = 1; e <= 275; ++e) {
        Step();
        if (e == 59) {
            EXPECT_EQ(l.hits_on, 0);
            EXPECT_EQ(l.width, 2.0f);
        }
        if (e == 60) {
            EXPECT_TRUE(Sounded(9));
        }
        if (e == 64) {
            EXPECT_EQ(l.width, 12.0f);
            EXPECT_EQ(l.hits_on, 1);
        }
        if (e == 109) {
            EXPECT_EQ(l.hits_on, 1);
            EXPECT_NEAR(l.alpha, 0.0f, 1e-3);
        }
        if (e == 110 || e == 209 || e == 259) {
            EXPECT_EQ(l.hits_on, 0) << e;
        }
        if (e == 259) {
            EXPECT_NEAR(l.alpha, 255.0f, 1e-3);
        }
        if (e == 260) {
            EXPECT_EQ(l.hits_on, 1);
            EXPECT_TRUE(Sounded(82));
        }
        if (e == 274) {
            ASSERT_EQ(l.active, 1);
            EXPECT_NEAR(l.width, 6.0f, 1e-4);
            EXPECT_EQ(l.length, 7500.0f);
            EXPECT_EQ(l.hits_on, 0);
        }
    }
    EXPECT_NE(l.active, 1);
}

// The late volleys: the first corner rings at 2640 (4 x 40, a base each), the second kind from 3200 at
// t mod 80 = 40 (with the first kind at 3240), at raw 4 at 3300 alone; at 3200 the unused draw and the
// field glow, nothing else.
TEST_F(Stage8, Kind37Phase10CornerRingsAndTheGlow) {
    struct Case {
        int raw, t, fired;
        std::uint64_t draws;
    };
    const Case cases[] = {{5, 2640, 160, 164}, {4, 2640, 80, 84}, {5, 3240, 260, 268},
                          {4, 3300, 80, 84},   {5, 2620, 0, 0},   {5, 3200, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "raw " << c.raw << " t " << c.t);
        Start(37, 10, c.raw);
        boss->body1->t = c.t;
        Step();
        EXPECT_EQ(fresh(Live_bullets(), 0), c.fired);
        EXPECT_EQ(Draws(), c.draws);
        EXPECT_EQ(Lasers(2), c.t == 3200 ? 1 : 0);
    }
}

// ---------------------------------------------------------------- kind 37, phase 11

// The volleys of phase 11's cycle (P = 150; 300 at raw 4): counts and draws in one frame. The side
// pairs of the state-3 ring come in the same frame (age 0), one draw each.
TEST_F(Stage8, Kind37Phase11VolleysOfTheCycle) {
    struct Case {
        int raw, t, fired;
        std::uint64_t draws;
    };
    const Case cases[] = {
        {5, 0, 40, 41},           {5, 25, 100, 101},  {5, 50, 30, 31}, {5, 75, 18 + 36, 19 + 36},
        {5, 100, 80, 320},        {5, 125, 150, 150}, {4, 0, 20, 21},  {4, 200, 40, 160},
        {4, 150, 8 + 16, 9 + 16}, {5, 26, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "raw " << c.raw << " t " << c.t);
        Start(37, 11, c.raw);
        boss->body1->t = c.t;
        Step();
        EXPECT_EQ(fresh(Live_bullets()), c.fired);
        EXPECT_EQ(Draws(), c.draws);
    }
}

// The stillness meter with a scripted player: the first frame counts as moving (0), each still frame
// adds 8.5 up to 255 (reached after 30), each moving frame takes 25.5 down to 0; every handled bullet's
// alpha is the meter and its can-hit flag stays 1.
TEST_F(Stage8, Kind37Phase11MeterSetsEveryBulletsAlpha) {
    path = [](int f) { return f < 40 ? Float_pair{200.0f, 400.0f} : Float_pair{200.0f + (f - 39), 400.0f}; };
    Start(37, 11, 5);
    double meter = 0.0;
    for (int f = 0; f < 60; ++f) {
        Step();
        if (f >= 1 && f < 40) meter = std::min(255.0, meter + 8.5);
        if (f >= 40) meter = std::max(0.0, meter - 25.5);
        ASSERT_EQ(boss->body1->work[2], meter) << f;
        const auto live = Live_bullets();
        ASSERT_FALSE(live.empty());
        for (const Bullet_rec* r : live) {
            ASSERT_EQ(r->alpha, static_cast<float>(meter)) << f;
            ASSERT_EQ(r->can_hit, 1) << f;
        }
        if (f == 30) {
            EXPECT_EQ(meter, 255.0);
        }
    }
    EXPECT_EQ(meter, 0.0);
}

// ---------------------------------------------------------------- kind 37, every phase by hand

// Work values 1 to 5 are work3 to work7. The boss jumps to (200 + 400, 220) in phase 0 (draw 0).
const double k37_aim_600 = std::atan2(180.0, -400.0);     // from (600, 220) to the player
const double k37_phase1_aim = std::atan2(300.0, -225.0);  // from (425, 100)

const boss_test::Row kind37_rows[] = {
    // Phase 0: the rise to (200, -440) over 100 frames; from t = 100 the jumps and the streaks.
    {"rise", 0, 5, 51, '-', 0, 0, F::Boss_y, 100.0 - (10.8 * 49 - 0.054 * 49 * 49), 1e-2},
    {"rise", 0, 5, 51, 'b', -1, 0, F::Count, 0, 0},
    {"streak", 0, 5, 2, '-', 0, 0, F::Boss_x, 600.0, 1e-3, 99},
    {"streak", 0, 5, 2, '-', 0, 0, F::Boss_y, 220.0, 1e-3, 99},
    {"streak", 0, 5, 2, 'b', 3, 0, F::Count, 1, 0, 99},
    {"streak", 0, 5, 2, 'b', 3, 0, F::Angle, k37_aim_600, 1e-6, 99},
    {"streak", 0, 5, 2, 'b', 3, 0, F::Speed, 30.0, 0, 99},
    {"streak", 0, 5, 2, 'b', 3, 0, F::X, 600.0 + 30.0 * std::cos(k37_aim_600), 1e-3, 99},
    {"streak", 0, 5, 2, 'b', 3, 0, F::Y, 220.0 + 30.0 * std::sin(k37_aim_600), 1e-3, 99},
    {"streak", 0, 5, 2, 'b', 3, 0, F::Grace, 100, 0, 99},
    {"streak", 0, 5, 2, 'b', 3, 0, F::Graphic, 12, 0, 99},
    {"streak", 0, 5, 2, '-', 0, 0, F::Sound, 62, 0, 99},
    {"hidden copy", 0, 5, 2, 'b', 1, 0, F::X, 600.0, 1e-3, 99},
    {"hidden copy", 0, 5, 2, 'b', 1, 0, F::Alpha, 0.0, 0, 99},
    {"hidden copy", 0, 5, 2, 'b', 1, 0, F::Can_hit, 0, 0, 99},
    {"hidden copy", 0, 5, 2, 'b', 1, 0, F::Speed, 0.0, 0, 99},
    {"hidden copy", 0, 5, 2, 'b', 1, 0, F::Work5, 30.0, 0, 99},
    {"hidden copy", 0, 5, 2, 'b', 1, 0, F::Work6, 3.0, 0, 99},
    {"hidden copy", 0, 5, 2, 'b', 1, 0, F::Work7, 1.0, 0, 99},
    {"hidden copy", 0, 5, 2, 'b', 1, 0, F::Angle, k37_aim_600, 1e-6, 99},
    {"no trail off the field", 0, 5, 2, 'b', 2, 0, F::Count, 0, 0, 99},
    {"copy sets off at 60", 0, 5, 62, 'B', 0, 1, F::State, 3, 0, 99},
    {"copy sets off at 60", 0, 5, 62, 'B', 0, 1, F::Speed, 30.0, 0, 99},
    {"copy sets off at 60", 0, 5, 62, 'B', 0, 1, F::Alpha, 255.0, 0, 99},
    {"copy sets off at 60", 0, 5, 62, 'B', 0, 1, F::Can_hit, 1, 0, 99},
    {"copy sets off at 60", 0, 5, 62, 'B', 0, 1, F::X, 600.0 + 30.0 * std::cos(k37_aim_600), 1e-3, 99},
    {"second streak at 110", 0, 5, 12, 'b', 3, 0, F::Count, 2, 0, 99},
    {"streaks, raw 4: every 50", 0, 4, 12, 'b', 3, 0, F::Count, 1, 0, 99},
    {"weaving streak", 0, 5, 2, 'b', 4, 0, F::Angle, k37_aim_600 - 0.9424777960767, 1e-6, 499},
    {"weaving streak", 0, 5, 2, 'b', 4, 0, F::Speed, 10.0, 0, 499},
    {"weaving streak", 0, 5, 2, 'b', 4, 0, F::Work3, 1.0, 0, 499},
    {"weaving streak", 0, 5, 2, 'b', 4, 0, F::Graphic, 15, 0, 499},
    {"grid", 0, 5, 2, 'b', 3, 0, F::Count, 39, 0, 2249},  // the one at (475, 0) is culled at once
    {"grid", 0, 5, 2, 'b', 3, 0, F::X, 0.0, 1e-4, 2249},
    {"grid", 0, 5, 2, 'b', 3, 0, F::Y, 20.0, 1e-4, 2249},
    {"grid", 0, 5, 2, 'b', 3, 0, F::Angle, Half_pi, 1e-9, 2249},
    {"grid", 0, 5, 2, 'b', 3, 1, F::X, 20.0, 1e-4, 2249},
    {"grid", 0, 5, 2, 'b', 3, 1, F::Angle, 0.0, 1e-9, 2249},
    {"grid", 0, 5, 2, 'b', 3, 2, F::X, 25.0, 1e-4, 2249},
    {"grid", 0, 5, 2, 'b', 3, -1, F::Y, 475.0, 1e-4, 2249},
    {"grid trails", 0, 5, 2, 'b', 2, 0, F::Count, 16 + 18, 0, 2249},
    {"grid trails", 0, 5, 2, 'b', 2, 0, F::Alpha, 105.0 - 5.25, 1e-4, 2249},
    {"grid trails", 0, 5, 2, 'b', 2, 0, F::Draw_mode, 2.0, 0, 2249},
    {"grid trails", 0, 5, 2, 'b', 2, 0, F::Colour_override, 0, 0, 2249},
    {"grid trails", 0, 5, 2, 'b', 2, 0, F::Can_hit, 0, 0, 2249},
    {"grid, raw 4", 0, 4, 2, 'b', 3, 2, F::X, 40.0, 1e-4, 2249},
    {"ring about a random centre", 0, 5, 2, 'b', 3, 0, F::Count, 40, 0, 1799},
    {"ring about a random centre", 0, 5, 2, 'b', 3, 0, F::X, 220.0, 1e-4, 1799},
    {"ring about a random centre", 0, 5, 2, 'b', 3, 0, F::Y, 220.0, 1e-4, 1799},
    {"ring about a random centre", 0, 5, 2, 'b', 3, 0, F::Graphic, 8, 0, 1799},
    {"ring about a random centre", 0, 5, 2, 'b', 3, 0, F::Grace, 0, 0, 1799},
    {"ring about a random centre", 0, 5, 2, 'b', 2, 0, F::Count, 40, 0, 1799},
    {"ring about a random centre, raw 4", 0, 4, 2, 'b', 3, 0, F::Count, 20, 0, 1799},
    {"curling ring", 0, 5, 2, 'b', 6, 0, F::Count, 70, 0, 2699},
    {"curling ring", 0, 5, 2, 'b', 6, 0, F::Angle, Pi / 50, 1e-9, 2699},
    {"curling ring", 0, 5, 2, 'b', 6, 0, F::X, 600.0 + 20.0 * std::cos(Pi / 50), 1e-3, 2699},
    {"curling ring", 0, 5, 2, 'b', 6, 1, F::Angle, Two_pi / 70 - Pi / 50, 1e-9, 2699},
    {"curling ring", 0, 5, 2, 'b', 6, 1, F::Work3, -1.0, 0, 2699},
    {"curling ring", 0, 5, 2, 'b', 6, 0, F::Grace, 100, 0, 2699},
    // Phase 1: a ring of 40 at 2.5 that fades and turns at 90 to the player, as graphic 10.
    {"ring", 1, 5, 1, 'b', 1, 0, F::Count, 40, 0},
    {"ring", 1, 5, 1, 'b', 1, 0, F::X, 202.5, 1e-4},
    {"ring", 1, 5, 1, 'b', 1, 0, F::Grace, 500, 0},
    {"ring", 1, 5, 1, 'b', 1, 0, F::Graphic, 3, 0},
    {"ring", 1, 5, 1, 'b', 1, 0, F::Draw_mode, 1.0, 0},
    {"ring", 1, 5, 1, 'b', 1, -1, F::Angle, 39 * Two_pi / 40, 1e-9},
    {"ring, raw 4", 1, 4, 1, 'b', 1, 0, F::Count, 20, 0},
    {"fading", 1, 5, 61, 'B', 0, 0, F::Alpha, 246.5, 1e-4},
    {"turns at 90", 1, 5, 91, 'B', 0, 0, F::Angle, k37_phase1_aim, 1e-5},
    {"turns at 90", 1, 5, 91, 'B', 0, 0, F::Speed, 2.0, 0},
    {"turns at 90", 1, 5, 91, 'B', 0, 0, F::Graphic, 10, 0},
    {"turns at 90", 1, 5, 91, 'B', 0, 0, F::Alpha, 8.5, 1e-3},
    {"turns at 90", 1, 5, 91, '-', 0, 0, F::Sound, 40, 0},
    // Phase 2: a ring of 40 at 4.5 (value + 10000); at age 10 each drops a copy aimed from there.
    {"ring", 2, 5, 1, 'b', 1, 0, F::Count, 40, 0},
    {"ring", 2, 5, 1, 'b', 1, 0, F::X, 204.5, 1e-4},
    {"ring", 2, 5, 1, 'b', 1, 0, F::Value, 139996, 0},
    {"ring", 2, 5, 1, 'b', 1, 0, F::Graphic, 12, 0},
    {"copies at 10", 2, 5, 11, 'b', 2, 0, F::Count, 40, 0},
    {"copies at 10", 2, 5, 11, 'b', 2, 0, F::X, 245.0, 1e-3},
    {"copies at 10", 2, 5, 11, 'b', 2, 0, F::Angle, std::atan2(300.0, -45.0), 1e-5},
    {"copies at 10", 2, 5, 11, 'b', 2, 0, F::Alpha, 100.0 + 5.1666665, 1e-4},
    {"copies at 10", 2, 5, 11, 'b', 2, 0, F::Value, 129996, 0},
    {"copies at 10", 2, 5, 11, 'b', 2, 0, F::Speed, 0.0, 0},
    {"copies at 10", 2, 5, 11, '-', 0, 0, F::Sound, 62, 0},
    {"ring, raw 4", 2, 4, 1, 'b', 1, 0, F::Count, 20, 0},
    // Phase 3: two spinners thrown at (+-3, -3), gravity 0.05, copies every 3 frames; the right wall at 67.
    {"spinners", 3, 5, 1, 'b', 1, 0, F::Count, 2, 0},
    {"spinners", 3, 5, 1, 'b', 1, 0, F::Vel_x, 3.0, 0},
    {"spinners", 3, 5, 1, 'b', 1, 0, F::Vel_y, -2.95, 1e-6},
    {"spinners", 3, 5, 1, 'b', 1, 0, F::X, 203.0, 1e-4},
    {"spinners", 3, 5, 1, 'b', 1, 0, F::Y, 97.05, 1e-4},
    {"spinners", 3, 5, 1, 'b', 1, 0, F::Angle, 0.3141592653589, 1e-9},
    {"spinners", 3, 5, 1, 'b', 1, 0, F::Value, 139996, 0},
    {"spinners", 3, 5, 1, 'b', 1, -1, F::Vel_x, -3.0, 0},
    {"spinners", 3, 5, 1, 'b', 1, -1, F::Angle, -0.3141592653589, 1e-9},
    {"copies", 3, 5, 1, 'b', 2, 0, F::Count, 2, 0},
    {"copies", 3, 5, 1, 'b', 2, 0, F::X, 200.0, 0},
    {"copies", 3, 5, 1, 'b', 2, 0, F::Angle, 0.3141592653589, 1e-9},
    {"copies", 3, 5, 1, 'b', 2, 0, F::Alpha, 100.0 + 5.1666665, 1e-4},
    {"copies", 3, 5, 1, '-', 0, 0, F::Sound, 62, 0},
    {"copies every 3", 3, 5, 4, 'b', 2, 0, F::Count, 4, 0},
    {"copies, raw 4: every 7", 3, 4, 4, 'b', 2, 0, F::Count, 2, 0},
    {"right wall", 3, 5, 68, 'b', 1, 0, F::X, 397.0, 1e-3},
    {"right wall", 3, 5, 68, 'b', 1, 0, F::Vel_x, -3.0, 0},
    {"right wall", 3, 5, 68, 'b', 1, 0, F::Work3, -1.0, 0},
    {"before the wall", 3, 5, 67, 'b', 1, 0, F::Work3, 1.0, 0},
    // Phase 4: a ring of 100 harmless streaks at 30, each with a hidden copy and a trail; the copies go
    // at 30 from age 30.
    {"streaks", 4, 5, 1, 'b', 1, 0, F::Count, 100, 0},
    {"streaks", 4, 5, 1, 'b', 1, 0, F::X, 230.0, 1e-4},
    {"streaks", 4, 5, 1, 'b', 1, 0, F::Speed, 30.0, 0},
    {"streaks", 4, 5, 1, 'b', 1, 0, F::Alpha, 155.0, 0},
    {"streaks", 4, 5, 1, 'b', 1, 0, F::Can_hit, 0, 0},
    {"streaks", 4, 5, 1, 'b', 1, 0, F::Colour_override, 0, 0},
    {"streaks", 4, 5, 1, 'b', 1, -1, F::Angle, 99 * Two_pi / 100, 1e-9},
    {"streaks", 4, 5, 1, '-', 0, 0, F::Sound, 62, 0},
    {"hidden copies", 4, 5, 1, 'b', 2, 0, F::Count, 100, 0},
    {"hidden copies", 4, 5, 1, 'b', 2, 0, F::X, 200.0, 0},
    {"hidden copies", 4, 5, 1, 'b', 2, 0, F::Alpha, 0.0, 0},
    {"trails", 4, 5, 1, 'b', 3, 0, F::Alpha, 105.0 - 5.25, 1e-4},
    {"trails", 4, 5, 1, 'b', 3, 0, F::X, 200.0, 0},
    {"copies go at 30", 4, 5, 31, 'B', 0, 100, F::Speed, 30.0, 0},
    {"copies go at 30", 4, 5, 31, 'B', 0, 100, F::Alpha, 255.0, 0},
    {"copies go at 30", 4, 5, 31, 'B', 0, 100, F::Can_hit, 1, 0},
    {"copies go at 30", 4, 5, 31, 'B', 0, 100, F::X, 230.0, 1e-4},
    {"copies go at 30", 4, 5, 31, '-', 0, 0, F::Sound, 39, 0},
    {"streaks, raw 4", 4, 4, 1, 'b', 1, 0, F::Count, 50, 0},
    // Phase 5: the ring of 25 at 6 with drop interval 10 (copies at ages 5, 15, ...), fading 2.55.
    {"ring", 5, 5, 1, 'b', 1, 0, F::Count, 25, 0},
    {"ring", 5, 5, 1, 'b', 1, 0, F::X, 206.0, 1e-4},
    {"ring", 5, 5, 1, 'b', 1, 0, F::Work3, 10.0, 0},
    {"ring", 5, 5, 1, 'b', 1, 0, F::Graphic, 12, 0},
    {"copies at 5", 5, 5, 6, 'b', 2, 0, F::Count, 25, 0},
    {"copies at 5", 5, 5, 6, 'b', 2, 0, F::X, 230.0, 1e-3},
    {"copies at 5", 5, 5, 6, 'b', 2, 0, F::Alpha, 255.0 - 2.55, 1e-4},
    {"copies at 5", 5, 5, 6, 'b', 2, 0, F::Protected, 1, 0},
    {"copies at 5", 5, 5, 6, 'b', 2, 0, F::Can_hit, 0, 0},
    {"copies at 5", 5, 5, 6, 'b', 2, 0, F::Speed, 0.0, 0},
    {"copies at 5", 5, 5, 6, '-', 0, 0, F::Sound, 62, 0},
    {"no copies at 4", 5, 5, 5, 'b', 2, 0, F::Count, 0, 0},
    {"ring at 50", 5, 5, 51, '-', 0, 0, F::Flashes, 20, 0},
    {"ring at 50", 5, 5, 51, '-', 0, 0, F::Sound, 40, 0},
    {"ring, raw 4", 5, 4, 1, 'b', 1, 0, F::Count, 15, 0},
    {"ring, raw 4", 5, 4, 1, 'b', 1, 0, F::Work3, 20.0, 0},
    // Phase 6: a burst of 40 thrown up at (0, -2.5), spinning 4 pi/25; they stop at 50 and lay copies.
    {"burst", 6, 5, 1, 'b', 1, 0, F::Count, 40, 0},
    {"burst", 6, 5, 1, 'b', 1, 0, F::Vel_y, -2.45, 1e-6},
    {"burst", 6, 5, 1, 'b', 1, 0, F::Y, 97.55, 1e-4},
    {"burst", 6, 5, 1, 'b', 1, 0, F::Angle, Half_pi + 0.50265482457424, 1e-9},
    {"burst", 6, 5, 1, 'b', 1, 0, F::Work3, 1.0, 0},
    {"burst", 6, 5, 1, 'b', 1, 1, F::Angle, Half_pi - 0.50265482457424, 1e-9},
    {"burst", 6, 5, 1, 'b', 1, 1, F::Work3, -1.0, 0},
    {"stops at 50", 6, 5, 51, 'B', 0, 0, F::Vel_y, 0.0, 0},
    {"stops at 50", 6, 5, 51, 'B', 0, 0, F::Y, 38.75, 1e-3},
    {"stops at 50", 6, 5, 51, 'B', 0, 0, F::Angle, Half_pi, 1e-6},
    {"first copy", 6, 5, 51, 'b', 2, 0, F::Speed, 0.2, 1e-6},
    {"first copy", 6, 5, 51, 'b', 2, 0, F::Alpha, 2.0, 0},
    {"first copy", 6, 5, 51, 'b', 2, 0, F::Y, 38.95, 1e-3},
    {"first copy", 6, 5, 51, '-', 0, 0, F::Sound, 40, 0},
    {"shoots off at 100", 6, 5, 101, 'B', 0, 0, F::Speed, 0.8, 1e-6},
    {"burst, raw 4", 6, 4, 1, 'b', 1, 0, F::Count, 30, 0},
    // Phase 7: a ring of 30 curling pi/100 (speed 3 + 0.015 a frame); copies at ages 5, 15, ... wait 200.
    {"ring", 7, 5, 1, 'b', 1, 0, F::Count, 30, 0},
    {"ring", 7, 5, 1, 'b', 1, 0, F::Angle, Pi / 100, 1e-9},
    {"ring", 7, 5, 1, 'b', 1, 0, F::Speed, 3.015, 1e-6},
    {"ring", 7, 5, 1, 'b', 1, 0, F::X, 200.0 + 3.015 * std::cos(Pi / 100), 1e-4},
    {"ring", 7, 5, 1, 'b', 1, 0, F::Work3, 10.0, 0},
    {"ring", 7, 5, 1, 'b', 1, 0, F::Work4, 1.0, 0},
    {"ring", 7, 5, 1, 'b', 1, 0, F::Grace, 100, 0},
    {"ring", 7, 5, 1, 'b', 1, 1, F::Angle, Two_pi / 30 - Pi / 100, 1e-9},
    {"copy at 5", 7, 5, 6, 'b', 2, 0, F::Angle, 6 * Pi / 100, 1e-9},
    {"copy at 5", 7, 5, 6, 'b', 2, 0, F::Work3, 5.0, 0},
    {"copy at 5", 7, 5, 6, 'b', 2, 0, F::Work5, 3.09, 1e-5},
    {"copy at 5", 7, 5, 6, 'b', 2, 0, F::Work6, 200.0, 0},
    {"copy at 5", 7, 5, 6, 'b', 2, 0, F::Grace, 200, 0},
    {"copy at 5", 7, 5, 6, 'b', 2, 0, F::Speed, 0.0, 0},
    {"copy relaunched at 200", 7, 5, 206, 'B', 0, 30, F::Speed, 3.09, 1e-5},
    {"copy relaunched at 200", 7, 5, 206, '-', 0, 0, F::Sound, 40, 0},
    {"copy curls on", 7, 5, 207, 'B', 0, 30, F::Speed, 3.105, 1e-5},
    {"copy curls on", 7, 5, 207, 'B', 0, 30, F::Angle, 7 * Pi / 100, 1e-9},
    {"ring, raw 4", 7, 4, 1, 'b', 1, 0, F::Count, 20, 0},
    // Phase 8: 200 at 1.5 with beat offset 50: harmless and fading from age 0, in again from 25.
    {"ring", 8, 5, 1, 'b', 1, 0, F::Count, 200, 0},
    {"ring", 8, 5, 1, 'b', 1, 0, F::X, 201.5, 1e-4},
    {"ring", 8, 5, 1, 'b', 1, 0, F::Alpha, 255.0 - 10.2, 1e-4},
    {"ring", 8, 5, 1, 'b', 1, 0, F::Can_hit, 0, 0},
    {"ring", 8, 5, 1, 'b', 1, 0, F::Work3, 50.0, 0},
    {"ring", 8, 5, 1, 'b', 1, -1, F::Angle, 199 * Pi / 100, 1e-9},
    {"back in", 8, 5, 26, 'B', 0, 0, F::Alpha, 10.2, 2e-3},
    {"solid again", 8, 5, 51, 'B', 0, 0, F::Can_hit, 1, 0},
    {"solid again", 8, 5, 51, 'B', 0, 0, F::Alpha, 255.0, 0},
    {"second ring at 60", 8, 5, 61, '-', 0, 0, F::Flashes, 100, 0},
    {"no ring at 60, raw 4", 8, 4, 61, '-', 0, 0, F::Flashes, 0, 0},
    // Phase 9: 200 at 1.5; at c = 37 three aimed streams (speeds 0.5 + 0.15 k); all stop at 100.
    {"ring", 9, 5, 1, 'b', 1, 0, F::Count, 200, 0},
    {"ring", 9, 5, 1, 'b', 1, 0, F::Work3, 1.5, 0},
    {"ring", 9, 5, 1, 'b', 1, 0, F::X, 201.5, 1e-4},
    {"streams", 9, 5, 38, 'B', 0, 200, F::Angle, Half_pi - Pi / 4, 1e-6},
    {"streams", 9, 5, 38, 'B', 0, 200, F::Speed, 0.5, 0},
    {"streams", 9, 5, 38, 'B', 0, 200, F::Graphic, 12, 0},
    {"streams", 9, 5, 38, 'B', 0, 229, F::Speed, 0.5 + 0.15 * 29, 1e-5},
    {"streams", 9, 5, 38, 'B', 0, 230, F::Angle, Half_pi, 1e-6},
    {"no streams at 37, raw 4", 9, 4, 38, '-', 0, 0, F::Flashes, 0, 0},
    {"stops at 100", 9, 5, 101, 'B', 0, 0, F::Speed, 0.0, 0},
    {"stops at 100", 9, 5, 101, 'B', 0, 0, F::Can_hit, 0, 0},
    {"stops at 100", 9, 5, 101, 'B', 0, 0, F::Alpha, 255.0 - 5.1, 1e-4},
    {"stops at 100", 9, 5, 101, 'B', 0, 0, F::X, 350.0, 1e-3},
    // Phase 10: the dash 200 down, the ring of 20 with copies, the laser set through the player.
    {"laser set", 10, 5, 1, 'l', 1, 0, F::Count, 5, 0},
    {"laser set", 10, 5, 1, 'l', 1, 0, F::X, 200.0, 0},
    {"laser set", 10, 5, 1, 'l', 1, 0, F::Y, 400.0, 0},
    {"laser set", 10, 5, 1, 'l', 1, 0, F::Length, 15000.0, 0},
    {"laser set", 10, 5, 1, 'l', 1, 0, F::Width, 2.0, 0},
    {"laser set", 10, 5, 1, 'l', 1, 0, F::Angle, 0.0, 1e-9},
    {"laser set", 10, 5, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"laser set", 10, 5, 1, 'l', 1, 0, F::Hit_ratio, 1.0, 0},
    {"laser set", 10, 5, 1, 'l', 1, 0, F::Aux1, 15000.0, 0},
    {"laser set", 10, 5, 1, 'l', 1, 1, F::Length, 200.0, 0},
    {"laser set", 10, 5, 1, 'l', 1, 1, F::Angle, Pi / 4, 1e-9},
    {"laser set", 10, 5, 1, 'l', 1, -1, F::Angle, Pi / 4 + 3 * 0.392699081698625, 1e-9},
    {"laser set", 10, 5, 1, '-', 0, 0, F::Sound, 6, 0},
    {"ring", 10, 5, 1, 'b', 1, 0, F::Count, 20, 0},
    {"ring", 10, 5, 1, 'b', 1, 0, F::X, 202.5, 1e-4},
    {"ring", 10, 5, 1, 'b', 1, 0, F::Graphic, 8, 0},
    {"ring copies", 10, 5, 1, 'b', 2, 0, F::Count, 20, 0},
    {"ring copies", 10, 5, 1, 'b', 2, 0, F::Speed, 0.05, 1e-6},
    {"ring copies", 10, 5, 1, 'b', 2, 0, F::Alpha, 2.0, 0},
    {"ring copies", 10, 5, 1, 'b', 2, 0, F::X, 200.05, 1e-4},
    {"ring, raw 4", 10, 4, 1, 'b', 1, 0, F::Count, 10, 0},
    {"dash", 10, 5, 51, '-', 0, 0, F::Boss_y, 100.0 + 4.0 * 49 - 0.02 * 49 * 49, 1e-2},
    {"dash, raw 4", 10, 4, 51, '-', 0, 0, F::Boss_y, 100.0 + 2.0 * 49 - 0.01 * 49 * 49, 1e-2},
    // The set course: the spiral out of the centre (f = t - 1400, a turn per 100 frames, radius f/3),
    // the sweep to the left (t 2000-2299) and the sweep upwards (t 2300-2599).
    {"spiral", 10, 5, 27, '-', 0, 0, F::Boss_x, 200.0 + std::cos(25 * 0.06283185307178) * 200.0 / 600 * 25,
     1e-3, 1399},
    {"spiral", 10, 5, 27, '-', 0, 0, F::Boss_y, 220.0 + std::sin(25 * 0.06283185307178) * 200.0 / 600 * 25,
     1e-3, 1399},
    {"spiral", 10, 5, 52, '-', 0, 0, F::Boss_x, 200.0 - 200.0 / 600 * 50, 1e-3, 1399},
    {"spiral", 10, 5, 52, '-', 0, 0, F::Boss_y, 220.0, 1e-3, 1399},
    {"sweep left", 10, 5, 152, '-', 0, 0, F::Boss_x, 400.0 - 400.0 / 300 * 150, 1e-3, 1999},
    {"sweep left", 10, 5, 152, '-', 0, 0, F::Boss_y,
     220.0 + 220.0 * std::cos(150 * 0.0465421133865037 - Half_pi), 1e-3, 1999},
    {"sweep up", 10, 5, 152, '-', 0, 0, F::Boss_x,
     200.0 - 200.0 * std::sin(1150 * 0.06283185307178 + Half_pi), 1e-3, 2299},
    {"sweep up", 10, 5, 152, '-', 0, 0, F::Boss_y, 440.0 - 150 * 440.0 / 300, 1e-3, 2299},
    {"lasers armed at 60", 10, 5, 61, 'l', 1, 0, F::Width, 4.0, 0},
    {"lasers armed at 60", 10, 5, 61, 'l', 1, 0, F::Hits_on, 1, 0},
    {"lasers armed at 60", 10, 5, 61, 'l', 1, 0, F::Alpha, 255.0 - 5.1, 1e-4},
    {"lasers armed at 60", 10, 5, 61, '-', 0, 0, F::Sound, 9, 0},
    {"corner rings", 10, 5, 2, 'b', 0, 0, F::Count, 160, 0, 2639},
    {"corner rings", 10, 5, 2, 'b', 0, 0, F::X, 0.5, 1e-4, 2639},
    {"corner rings", 10, 5, 2, 'b', 0, 0, F::Y, 0.0, 1e-4, 2639},
    {"corner rings", 10, 5, 2, 'b', 0, 0, F::Speed, 0.5, 0, 2639},
    {"corner rings", 10, 5, 2, 'b', 0, 0, F::Graphic, 3, 0, 2639},
    {"corner rings", 10, 5, 2, 'b', 0, 40, F::X, 400.5, 1e-4, 2639},
    {"corner rings", 10, 5, 2, 'b', 0, 80, F::Y, 440.0, 1e-4, 2639},
    {"corner rings", 10, 5, 2, 'b', 0, -1, F::X, 400.0 + 0.5 * std::cos(39 * Two_pi / 40), 1e-4, 2639},
    {"corner rings", 10, 5, 2, '-', 0, 0, F::Flash_x, 0.0, 0, 2639},
    {"corner rings, raw 4", 10, 4, 2, 'b', 0, 0, F::Count, 80, 0, 2639},  // 2640 is a multiple of 120
    {"no corner rings at 2620", 10, 5, 2, 'b', 0, 0, F::Count, 0, 0, 2619},
    {"glow", 10, 5, 2, 'l', 2, 0, F::Count, 1, 0, 3199},
    {"glow", 10, 5, 2, 'l', 2, 0, F::X, 200.0, 0, 3199},
    {"glow", 10, 5, 2, 'l', 2, 0, F::Y, 220.0, 0, 3199},
    {"glow", 10, 5, 2, 'l', 2, 0, F::Alpha, 0.6375, 1e-6, 3199},
    {"glow", 10, 5, 2, 'l', 2, 0, F::Colour_override, 7, 0, 3199},
    {"glow", 10, 5, 2, 'l', 2, 0, F::Value, 0, 0, 3199},
    {"glow", 10, 5, 2, 'l', 2, 0, F::Hits_on, 0, 0, 3199},
    {"no corner rings at 3200", 10, 5, 2, 'b', 0, 0, F::Count, 0, 0, 3199},
    {"both corner sets at 3240", 10, 5, 2, 'b', 0, 0, F::Count, 160 + 100, 0, 3239},
    // Phase 11: the meter (moved at t = 0, then still: 8.5 a frame); every bullet takes it as alpha.
    {"meter", 11, 5, 1, 'b', 1, 0, F::Count, 40, 0},
    {"meter", 11, 5, 1, 'b', 1, 0, F::Alpha, 0.0, 0},
    {"meter", 11, 5, 1, 'b', 1, 0, F::X, 202.0, 1e-4},
    {"meter", 11, 5, 1, 'b', 1, 0, F::Graphic, 12, 0},
    {"meter", 11, 5, 1, '-', 0, 0, F::Boss_work0, 200.0, 0},
    {"meter", 11, 5, 1, '-', 0, 0, F::Boss_work1, 400.0, 0},
    {"meter", 11, 5, 1, '-', 0, 0, F::Boss_work2, 0.0, 0},
    {"meter fills", 11, 5, 2, 'b', 1, 0, F::Alpha, 8.5, 0},
    {"meter full", 11, 5, 31, '-', 0, 0, F::Boss_work2, 255.0, 0},
    {"meter full", 11, 5, 31, 'b', 1, 0, F::Alpha, 255.0, 0},
    {"curling ring at 25", 11, 5, 26, 'B', 0, 40, F::Angle, Pi / 90, 1e-9},
    {"curling ring at 25", 11, 5, 26, 'B', 0, 40, F::Work3, 1.0, 0},
    {"curling ring at 25", 11, 5, 26, 'B', 0, 40, F::Graphic, 15, 0},
    {"curling ring at 25", 11, 5, 26, 'B', 0, 40, F::Alpha, 212.5, 0},
    {"curling ring at 25", 11, 5, 26, '-', 0, 0, F::Sound, 40, 0},
    {"no ring at 25, raw 4", 11, 4, 26, '-', 0, 0, F::Flashes, 0, 0},
    {"ring, raw 4", 11, 4, 1, 'b', 1, 0, F::Count, 20, 0},
};

TEST_F(Stage8_rows, Kind37EveryPhaseByHand) { Expect_rows(37, kind37_rows); }

// Live draws from a seed set at the first fighting frame. Kind 36 phase 2: the thrown bullet's angle,
// speed, value. Kind 37 phase 5: the ring's base, then per bullet its speed, value and drop interval.
TEST_F(Stage8_rows, DrawsInOrder) {
    const int seed = 12;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k36(seed);
    const double a = Half_pi + k36.Sym_double(Half_pi);
    const float s = 45.0f + k36.Sym_float(30.0f);
    const int v = k36.Sym_int(10000);
    const boss_test::Row thrown[] = {
        {"angle", 2, 5, 1, 'b', 0, 0, F::Angle, a, 1e-9},
        {"speed", 2, 5, 1, 'b', 0, 0, F::Speed, s, 0},
        {"value", 2, 5, 1, 'b', 0, 0, F::Value, 129996.0 + v, 0},
        {"draws", 2, 5, 1, '-', 0, 0, F::Draws, 3, 0},
    };
    Expect_rows(36, thrown, false, reseed);

    boss_test::Game_draws k37(seed);
    const double base = k37.Sym_double(Two_pi);
    const float s0 = k37.Sym_float(2.0f) + 6.0f;
    const int v0 = k37.Sym_int(10000);
    const double w0 = k37.Sym_int(5) + 10;
    const float s1 = k37.Sym_float(2.0f) + 6.0f;
    (void)k37.Sym_int(10000);
    const double w1 = k37.Sym_int(5) + 10;
    const boss_test::Row ring[] = {
        {"bullet 0", 5, 5, 1, 'b', 1, 0, F::Angle, base, 1e-9},
        {"bullet 0", 5, 5, 1, 'b', 1, 0, F::Speed, s0, 0},
        {"bullet 0", 5, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v0, 0},
        {"bullet 0", 5, 5, 1, 'b', 1, 0, F::Work3, w0, 0},
        {"bullet 1", 5, 5, 1, 'b', 1, 1, F::Speed, s1, 0},
        {"bullet 1", 5, 5, 1, 'b', 1, 1, F::Work3, w1, 0},
        {"draws", 5, 5, 1, '-', 0, 0, F::Draws, 1 + 25 * 3, 0},
    };
    Expect_rows(37, ring, false, reseed);
}

// ---------------------------------------------------------------- later frames by hand

// Rows read from the fight as it stands (for a fight a test has moved on by hand), or from one fight
// stepped on to each row's frame count in turn.
using Stage8_now = Pin_fight;

// Kind 36 phase 7's scatter: only the stream bullets of slot index 10, 20, ... drop S = 8 (raw 4: 4)
// copies at age 40, into the lowest free slots, coloured 0 in even slots and 7 in odd ones; every stream
// bullet weaves by sin((a + 20) pi/16) pi/12 (state 0 against it, state 1 with it) and blinks. Three
// stream bullets are kept, in slots 10, 11 and 15, put at age 40 at (100, 200), (300, 200) and (200, 300)
// with angle 1, in a frame (t = 151) that fires nothing: only slot 10 scatters. Loads pending: the copies
// leave at angle 0 and speed 1.2.
TEST_F(Stage8_now, Kind36Phase7ScatterFromSlotsOfTen) {
    const double weave = std::sin(60 * Pi / 16) * Pi / 12;  // age 40
    for (int raw : {5, 4}) {
        Start(36, 7, raw);
        Set_pending(true);
        Step();
        for (int i = 0; i <= boss->bullets->Highest_used(); ++i)
            if (i != 10 && i != 11 && i != 15 && boss->bullets->Rec(i).active > 0) boss->bullets->Remove(i);
        Bullet_rec& a = boss->bullets->Rec(10);
        Bullet_rec& b = boss->bullets->Rec(11);
        Bullet_rec& c = boss->bullets->Rec(15);
        ASSERT_EQ(a.state, 0);
        ASSERT_EQ(b.state, 1);
        ASSERT_EQ(c.state, 1);
        a.frame = b.frame = c.frame = 40;
        *a.pos = Float_pair{100.0f, 200.0f};
        *b.pos = Float_pair{300.0f, 200.0f};
        *c.pos = Float_pair{200.0f, 300.0f};
        a.angle = b.angle = c.angle = 1.0;
        boss->body1->t = 151;
        Step();
        const double S = raw == 4 ? 4 : 8;
        const boss_test::Row scatter[] = {
            {"scatter", 7, raw, 40, 'b', 2, 0, F::Count, S, 0},
            {"scatter", 7, raw, 40, 'B', 0, 0, F::Graphic, 15, 0},
            {"scatter", 7, raw, 40, 'B', 0, 0, F::State, 2, 0},
            {"scatter", 7, raw, 40, 'B', 0, 0, F::Colour_override, 0, 0},
            {"scatter", 7, raw, 40, 'B', 0, 0, F::Angle, 0.0, 0},
            {"scatter", 7, raw, 40, 'B', 0, 0, F::Speed, 1.2, 1e-6},
            {"scatter", 7, raw, 40, 'B', 0, 0, F::Draw_mode, 0.0, 0},
            {"scatter", 7, raw, 40, 'B', 0, 0, F::X, 101.2, 1e-4},
            {"scatter", 7, raw, 40, 'B', 0, 0, F::Y, 200.0, 1e-4},
            {"scatter", 7, raw, 40, 'B', 0, 1, F::Colour_override, 7, 0},
            {"scatter", 7, raw, 40, 'B', 0, 2, F::Colour_override, 0, 0},
            {"scatter", 7, raw, 40, 'B', 0, 3, F::Colour_override, 7, 0},
            {"scatter", 7, raw, 40, '-', 0, 0, F::Flashes, 0, 0},
            {"scatter", 7, raw, 40, '-', 0, 0, F::Sound, 39, 0},
            {"stream A weaves", 7, raw, 40, 'B', 0, 10, F::Angle, 1.0 - weave, 1e-9},
            {"stream A weaves", 7, raw, 40, 'B', 0, 10, F::X, 100.0 + 8.0 * std::cos(1.0 - weave), 1e-4},
            {"stream A weaves", 7, raw, 40, 'B', 0, 10, F::Y, 200.0 + 8.0 * std::sin(1.0 - weave), 1e-4},
            {"stream A blinks", 7, raw, 40, 'B', 0, 10, F::Colour_override, 0, 0},  // (40 + 10) mod 40 < 20
            {"stream A blinks", 7, raw, 40, 'B', 0, 10, F::Draw_mode, 1.0, 0},
            {"stream B weaves", 7, raw, 40, 'B', 0, 11, F::Angle, 1.0 + weave, 1e-9},
        };
        Expect_now(scatter);
        // Age 41 drops nothing; at 49 the look holds, at 50 ((50 + 10) mod 40 = 20) it turns.
        Step();
        const boss_test::Row once[] = {
            {"scatters once", 7, raw, 41, 'b', 2, 0, F::Count, S, 0},
        };
        Expect_now(once);
        a.frame = 49;
        b.frame = 50;
        Step();
        const boss_test::Row blink[] = {
            {"blink at 49", 7, raw, 49, 'B', 0, 10, F::Colour_override, 0, 0},
            {"blink at 49", 7, raw, 49, 'B', 0, 10, F::Draw_mode, 1.0, 0},
            {"blink at 50", 7, raw, 50, 'B', 0, 11, F::Colour_override, 7, 0},
            {"blink at 50", 7, raw, 50, 'B', 0, 11, F::Draw_mode, 0.0, 0},
        };
        Expect_now(blink);
    }
}

// Kind 36 phase 10's dash: the bolt from (200, 100) drifts right 1.5 a frame to (275, 100) by age 50,
// heads for the player at (200, 400), locks that heading theta from m = 90, dashes 30 a frame from 100
// to 119 (stretching to 10 x 450 by 104), stops and contracts over 120 .. 124, spins on from 125 and
// creeps at 1.5 from 130 toward the player from where it stopped.
const double k36_lock = std::atan2(300.0, -75.0);
const double k36_end_x = 275.0 + 600.0 * std::cos(k36_lock);
const double k36_end_y = 100.0 + 600.0 * std::sin(k36_lock);
const double k36_after = std::atan2(400.0 - k36_end_y, 200.0 - k36_end_x);
const boss_test::Row k36_dash[] = {
    {"before the dash", 10, 5, 100, 'l', 1, 0, F::Speed, 0.0, 0},
    {"before the dash", 10, 5, 100, 'l', 1, 0, F::Angle, k36_lock, 1e-6},
    {"before the dash", 10, 5, 100, 'l', 1, 0, F::X, 275.0, 1e-3},
    {"dash", 10, 5, 101, 'l', 1, 0, F::Speed, 30.0, 0},
    {"dash", 10, 5, 101, 'l', 1, 0, F::Width, 42.0, 0},
    {"dash", 10, 5, 101, 'l', 1, 0, F::Length, 130.0, 0},
    {"dash", 10, 5, 101, 'l', 1, 0, F::Angle, k36_lock, 1e-6},
    {"dash", 10, 5, 101, 'l', 1, 0, F::Move_angle, k36_lock, 1e-6},
    {"dash", 10, 5, 101, 'l', 1, 0, F::X, 275.0 + 30.0 * std::cos(k36_lock), 1e-3},
    {"dash", 10, 5, 101, 'l', 1, 0, F::Y, 100.0 + 30.0 * std::sin(k36_lock), 1e-3},
    {"dash", 10, 5, 101, 'b', 2, 0, F::Count, 2 * 49, 0},  // sparkles of ages 41 .. 89 left
    {"dash", 10, 5, 101, '-', 0, 0, F::Sound, 82, 0},
    {"stretched", 10, 5, 105, 'l', 1, 0, F::Width, 10.0, 0},
    {"stretched", 10, 5, 105, 'l', 1, 0, F::Length, 450.0, 0},
    {"last dash frame", 10, 5, 120, 'l', 1, 0, F::Speed, 30.0, 0},
    {"last dash frame", 10, 5, 120, 'l', 1, 0, F::Width, 10.0, 0},
    {"last dash frame", 10, 5, 120, 'l', 1, 0, F::X, k36_end_x, 1e-2},
    {"last dash frame", 10, 5, 120, 'l', 1, 0, F::Y, k36_end_y, 1e-2},
    {"stops", 10, 5, 121, 'l', 1, 0, F::Speed, 0.0, 0},
    {"stops", 10, 5, 121, 'l', 1, 0, F::Width, 18.0, 0},
    {"stops", 10, 5, 121, 'l', 1, 0, F::Length, 370.0, 0},
    {"stops", 10, 5, 121, 'l', 1, 0, F::X, k36_end_x, 1e-2},
    {"contracted", 10, 5, 125, 'l', 1, 0, F::Width, 50.0, 0},
    {"contracted", 10, 5, 125, 'l', 1, 0, F::Length, 50.0, 0},
    {"contracted", 10, 5, 125, 'l', 1, 0, F::Angle, k36_lock, 1e-6},
    {"spins again", 10, 5, 126, 'l', 1, 0, F::Angle, k36_lock + Pi / 50, 1e-6},
    {"spins again", 10, 5, 126, 'l', 1, 0, F::Move_angle, k36_after, 1e-4},
    {"spins again", 10, 5, 126, 'l', 1, 0, F::Speed, 0.0, 0},
    {"creeps", 10, 5, 131, 'l', 1, 0, F::Speed, 1.5, 0},
    {"creeps", 10, 5, 131, 'l', 1, 0, F::X, k36_end_x + 1.5 * std::cos(k36_after), 1e-2},
    {"creeps", 10, 5, 131, 'l', 1, 0, F::Y, k36_end_y + 1.5 * std::sin(k36_after), 1e-2},
};

TEST_F(Stage8_now, Kind36Phase10DashByHand) {
    Expect_along(36, k36_dash);
    // The dash keeps its ages at raw 4.
    const boss_test::Row mild[] = {
        {"dash, raw 4", 10, 4, 101, 'l', 1, 0, F::X, 275.0 + 30.0 * std::cos(k36_lock), 1e-3},
        {"dash, raw 4", 10, 4, 101, 'l', 1, 0, F::Speed, 30.0, 0},
    };
    Expect_along(36, mild);
}

// Kind 37 phase 0, sections 3 to 5 at raw 5: each volley frame is a jump frame (every 10), the jump
// drawing 0 puts the boss at (W/2 + W, H/2) = (600, 220), so the aim is atan2(180, -400). Outside the
// field the streaks drop no trail; their hidden copies wait at (600, 220) with the streak's speed and
// state for their age 60.
const double k37_aim = static_cast<float>(std::atan2(180.0, -400.0));
const boss_test::Row k37_sections[] = {
    {"jump", 0, 5, 1, '-', 0, 0, F::Boss_x, 600.0, 0, 900},
    {"jump", 0, 5, 1, '-', 0, 0, F::Boss_y, 220.0, 0, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Count, 3, 0, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Graphic, 12, 0, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Angle, k37_aim - Pi / 50, 1e-6, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Speed, 30.0, 0, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::X, 600.0 + 30.0 * std::cos(k37_aim - Pi / 50), 1e-3, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Y, 220.0 + 30.0 * std::sin(k37_aim - Pi / 50), 1e-3, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Draw_mode, 2.0, 0, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Alpha, 105.0, 0, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Can_hit, 0, 0, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Colour_override, 0, 0, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Grace, 100, 0, 900},
    {"triplet", 0, 5, 1, 'b', 3, 0, F::Work7, 0.0, 0, 900},
    {"triplet", 0, 5, 1, 'b', 3, 1, F::Angle, k37_aim, 1e-6, 900},
    {"triplet", 0, 5, 1, 'b', 3, -1, F::Angle, k37_aim + Pi / 50, 1e-6, 900},
    {"triplet", 0, 5, 1, 'b', 2, 0, F::Count, 0, 0, 900},
    {"triplet", 0, 5, 1, '-', 0, 0, F::Flashes, 3, 0, 900},
    {"triplet", 0, 5, 1, '-', 0, 0, F::Flash_x, 600.0, 0, 900},
    {"triplet", 0, 5, 1, '-', 0, 0, F::Sound, 62, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Count, 3, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::X, 600.0, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Y, 220.0, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Angle, k37_aim - Pi / 50, 1e-6, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Speed, 0.0, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Alpha, 0.0, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Draw_mode, 1.0, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Can_hit, 0, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Grace, 100, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Work5, 30.0, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Work6, 3.0, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Work7, 1.0, 0, 900},
    {"hidden copies", 0, 5, 1, 'b', 1, 0, F::Value, 129996, 0, 900},
    {"triplet every 30", 0, 5, 1, 'b', 3, 0, F::Count, 3, 0, 930},
    {"triplet every 30", 0, 5, 1, 'b', 3, 0, F::Count, 0, 0, 940},
    {"last triplet", 0, 5, 1, 'b', 3, 0, F::Count, 3, 0, 1170},
    {"triplet, raw 4", 0, 4, 1, 'b', 3, 0, F::Count, 3, 0, 900},
    {"no triplet at 930, raw 4", 0, 4, 1, 'b', 3, 0, F::Count, 0, 0, 930},
    // Section 4: the zigzag streak turns +pi/2 at age 0 (so its copy takes aim + pi/4) and -pi/2 at 5.
    {"zigzag", 0, 5, 1, 'b', 3, 0, F::Count, 0, 0, 1200},
    {"zigzag", 0, 5, 1, 'b', 5, 0, F::Count, 1, 0, 1200},
    {"zigzag", 0, 5, 1, 'b', 5, 0, F::Angle, k37_aim + Pi / 4, 1e-6, 1200},
    {"zigzag", 0, 5, 1, 'b', 5, 0, F::X, 600.0 + 30.0 * std::cos(k37_aim + Pi / 4), 1e-3, 1200},
    {"zigzag", 0, 5, 1, 'b', 5, 0, F::Speed, 30.0, 0, 1200},
    {"zigzag", 0, 5, 1, 'b', 1, 0, F::Angle, k37_aim + Pi / 4, 1e-6, 1200},
    {"zigzag", 0, 5, 1, 'b', 1, 0, F::Work6, 5.0, 0, 1200},
    {"zigzag at 5", 0, 5, 6, 'B', 0, 0, F::Angle, k37_aim - Pi / 4, 1e-6, 1200},
    {"zigzag at 5", 0, 5, 6, 'B', 0, 0, F::X,
     600.0 + 150.0 * std::cos(k37_aim + Pi / 4) + 30.0 * std::cos(k37_aim - Pi / 4), 1e-3, 1200},
    {"zigzag at 5", 0, 5, 6, 'B', 0, 0, F::Y,
     220.0 + 150.0 * std::sin(k37_aim + Pi / 4) + 30.0 * std::sin(k37_aim - Pi / 4), 1e-3, 1200},
    // Its hidden copy (slot 1) sets off at age 60 with the streak's speed and state, age 0 again.
    {"copy sets off", 0, 5, 61, 'B', 0, 1, F::State, 5, 0, 1200},
    {"copy sets off", 0, 5, 61, 'B', 0, 1, F::Speed, 30.0, 0, 1200},
    {"copy sets off", 0, 5, 61, 'B', 0, 1, F::Alpha, 255.0, 0, 1200},
    {"copy sets off", 0, 5, 61, 'B', 0, 1, F::Can_hit, 1, 0, 1200},
    {"copy sets off", 0, 5, 61, 'B', 0, 1, F::Age, 1, 0, 1200},
    {"copy sets off", 0, 5, 61, 'B', 0, 1, F::Angle, k37_aim + Pi / 4, 1e-6, 1200},
    {"copy sets off", 0, 5, 61, 'B', 0, 1, F::X, 600.0 + 30.0 * std::cos(k37_aim + Pi / 4), 1e-3, 1200},
    {"copy sets off", 0, 5, 61, '-', 0, 0, F::Sound, 39, 0, 1200},
    {"zigzag every 20", 0, 5, 1, 'b', 5, 0, F::Count, 0, 0, 1210},
    {"zigzag, raw 4: every 40", 0, 4, 1, 'b', 5, 0, F::Count, 0, 0, 1220},
    {"zigzag, raw 4: every 40", 0, 4, 1, 'b', 5, 0, F::Count, 1, 0, 1240},
    // Section 5: ten aimed streaks (their spread drawn 0).
    {"spray", 0, 5, 1, 'b', 3, 0, F::Count, 10, 0, 1500},
    {"spray", 0, 5, 1, 'b', 3, 0, F::Angle, k37_aim, 1e-6, 1500},
    {"spray", 0, 5, 1, 'b', 3, -1, F::Angle, k37_aim, 1e-6, 1500},
    {"spray", 0, 5, 1, 'b', 3, -1, F::Speed, 30.0, 0, 1500},
    {"spray", 0, 5, 1, 'b', 1, 0, F::Count, 10, 0, 1500},
    {"spray", 0, 5, 1, '-', 0, 0, F::Sound, 62, 0, 1500},
    {"spray every 20", 0, 5, 1, 'b', 3, 0, F::Count, 10, 0, 1520},
    {"spray, raw 4", 0, 4, 1, 'b', 3, 0, F::Count, 10, 0, 1500},
    {"no spray at 1520, raw 4", 0, 4, 1, 'b', 3, 0, F::Count, 0, 0, 1520},
};

// Kind 37 phase 1, the ring bullet of slot 0 at raw 5 (player at (200, 400)): 90 steps of 2.5 to
// (425, 100); aimed at 90 (atan2(300, -225)), 120 steps of 2 to (281, 292); at 210 turned towards the
// boss at 1.5, graphic 12, fading back in from 0; at 330 (180 further on) it becomes a laser aimed at
// the player from there and goes.
const double k37_turn = std::atan2(100.0 - 292.0, 200.0 - 281.0);
const double k37_lx = 281.0 + 180.0 * std::cos(k37_turn);
const double k37_ly = 292.0 + 180.0 * std::sin(k37_turn);
const double k37_laser = std::atan2(400.0 - k37_ly, 200.0 - k37_lx);
const boss_test::Row k37_turns[] = {
    {"before 210", 1, 5, 210, 'B', 0, 0, F::Graphic, 10, 0},
    {"before 210", 1, 5, 210, 'B', 0, 0, F::Speed, 2.0, 0},
    {"before 210", 1, 5, 210, 'B', 0, 0, F::Alpha, 0.0, 0},
    {"before 210", 1, 5, 210, 'B', 0, 0, F::X, 281.0, 1e-2},
    {"before 210", 1, 5, 210, 'B', 0, 0, F::Y, 292.0, 1e-2},
    {"turn at 210", 1, 5, 211, 'B', 0, 0, F::Graphic, 12, 0},
    {"turn at 210", 1, 5, 211, 'B', 0, 0, F::Speed, 1.5, 0},
    {"turn at 210", 1, 5, 211, 'B', 0, 0, F::Angle, k37_turn, 1e-4},
    {"turn at 210", 1, 5, 211, 'B', 0, 0, F::Alpha, 8.5, 0},
    {"turn at 210", 1, 5, 211, 'B', 0, 0, F::X, 281.0 + 1.5 * std::cos(k37_turn), 1e-2},
    {"turn at 210", 1, 5, 211, 'B', 0, 0, F::Y, 292.0 + 1.5 * std::sin(k37_turn), 1e-2},
    {"turn at 210", 1, 5, 211, '-', 0, 0, F::Sound, 40, 0},
    {"back in at 239", 1, 5, 240, 'B', 0, 0, F::Alpha, 255.0, 0},
    {"before 330", 1, 5, 330, 'B', 0, 0, F::Alpha, 0.0, 0},
    {"before 330", 1, 5, 330, 'l', 1, 0, F::Count, 0, 0},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Count, 40, 0},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Graphic, 3, 0},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Angle, k37_laser, 1e-4},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::X, k37_lx + 2.5 * std::cos(k37_laser), 1e-2},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Y, k37_ly + 2.5 * std::sin(k37_laser), 1e-2},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Length, 50.0, 0},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Width, 5.0, 0},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Speed, 2.5, 0},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Hits_on, 1, 0},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Draw_mode, 1.0, 0},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Value, 129996, 0},
    {"laser at 330", 1, 5, 331, 'l', 1, 0, F::Alpha, 255.0, 0},
    {"laser at 330", 1, 5, 331, 'b', 1, 0, F::Count, 3 * 40, 0},
    {"laser at 330", 1, 5, 331, '-', 0, 0, F::Sound, 8, 0},
};

// Kind 37 phase 10's first laser set (t = 0, raw 5, drawn 0): the long line through the player and four
// bars at pi/4 + i pi/8, 200 long. Ages: 259 faded back in but harmless; 260 harmful (sound 82) and held
// so to 269; 270 .. 274 narrowing by 1.2 and shortening by a tenth of the length, harmless; 275 gone.
const boss_test::Row k37_set[] = {
    {"faded back in", 10, 5, 260, 'l', 1, 0, F::Hits_on, 0, 0},
    {"faded back in", 10, 5, 260, 'l', 1, 0, F::Alpha, 255.0, 1e-3},
    {"faded back in", 10, 5, 260, 'l', 1, 0, F::Width, 12.0, 1e-5},
    {"armed at 260", 10, 5, 261, 'l', 1, 0, F::Hits_on, 1, 0},
    {"armed at 260", 10, 5, 261, 'l', 1, 0, F::Length, 15000.0, 0},
    {"armed at 260", 10, 5, 261, 'l', 1, 0, F::X, 200.0, 0},
    {"armed at 260", 10, 5, 261, 'l', 1, 0, F::Y, 400.0, 0},
    {"armed at 260", 10, 5, 261, 'l', 1, 0, F::Angle, 0.0, 1e-9},
    {"armed at 260", 10, 5, 261, 'l', 1, 0, F::Aux1, 15000.0, 0},
    {"armed at 260", 10, 5, 261, 'l', 1, 1, F::Angle, Pi / 4, 1e-9},
    {"armed at 260", 10, 5, 261, 'l', 1, 1, F::Length, 200.0, 0},
    {"armed at 260", 10, 5, 261, 'l', 1, 4, F::Angle, Pi / 4 + 3 * 0.392699081698625, 1e-9},
    {"armed at 260", 10, 5, 261, '-', 0, 0, F::Sound, 82, 0},
    {"held to 269", 10, 5, 270, 'l', 1, 0, F::Hits_on, 1, 0},
    {"held to 269", 10, 5, 270, 'l', 1, 0, F::Width, 12.0, 1e-5},
    {"narrowing at 270", 10, 5, 271, 'l', 1, 0, F::Hits_on, 0, 0},
    {"narrowing at 270", 10, 5, 271, 'l', 1, 0, F::Width, 10.8, 1e-5},
    {"narrowing at 270", 10, 5, 271, 'l', 1, 0, F::Length, 13500.0, 1e-2},
    {"narrowing at 270", 10, 5, 271, 'l', 1, 1, F::Length, 180.0, 1e-4},
    {"narrowed at 274", 10, 5, 275, 'l', 1, 0, F::Width, 6.0, 1e-5},
    {"narrowed at 274", 10, 5, 275, 'l', 1, 0, F::Length, 7500.0, 1e-2},
    {"narrowed at 274", 10, 5, 275, 'l', 1, 1, F::Length, 100.0, 1e-4},
    {"narrowed at 274", 10, 5, 275, 'l', 1, 0, F::Count, 20, 0},
    {"gone at 275", 10, 5, 276, 'l', 1, 0, F::Count, 15, 0},  // the sets of 75, 150 and 225 are left
};

// Kind 37 phase 11's side pairs: the ring of 18 (raw 4: 8) at c = 75 (150) curls by pi/120 while younger
// than 100 and drops two resting copies (state 4) at right angles every 20 frames of its age, from age
// 0; a copy waits until its age 100 and then speeds up by 0.01 to 1. Every bullet takes the meter's
// alpha: 0 at the start (the player counts as moved), then 8.5 a frame held still, to 255.
const boss_test::Row k37_pairs[] = {
    {"curling ring", 11, 5, 1, 'b', 3, 0, F::Count, 18, 0, 75},
    {"curling ring", 11, 5, 1, 'b', 3, 0, F::Graphic, 13, 0, 75},
    {"curling ring", 11, 5, 1, 'b', 3, 0, F::Angle, Pi / 120, 1e-9, 75},
    {"curling ring", 11, 5, 1, 'b', 3, 0, F::Speed, 2.0, 0, 75},
    {"curling ring", 11, 5, 1, 'b', 3, 0, F::X, 200.0 + 2.0 * std::cos(Pi / 120), 1e-4, 75},
    {"curling ring", 11, 5, 1, 'b', 3, 0, F::Y, 100.0 + 2.0 * std::sin(Pi / 120), 1e-4, 75},
    {"curling ring", 11, 5, 1, 'b', 3, 0, F::Work3, 1.0, 0, 75},
    {"curling ring", 11, 5, 1, 'b', 3, 0, F::Draw_mode, 1.0, 0, 75},
    {"curling ring", 11, 5, 1, 'b', 3, 0, F::Alpha, 0.0, 0, 75},
    {"curling ring", 11, 5, 1, 'b', 3, 1, F::Angle, Two_pi / 18 - Pi / 120, 1e-9, 75},
    {"curling ring", 11, 5, 1, 'b', 3, 1, F::Work3, -1.0, 0, 75},
    {"curling ring", 11, 5, 1, 'b', 3, -1, F::Angle, 17 * Two_pi / 18 - Pi / 120, 1e-9, 75},
    {"curling ring", 11, 5, 1, '-', 0, 0, F::Flashes, 18, 0, 75},
    {"side pairs", 11, 5, 1, 'b', 4, 0, F::Count, 36, 0, 75},
    {"side pairs", 11, 5, 1, 'b', 4, 0, F::Graphic, 3, 0, 75},
    {"side pairs", 11, 5, 1, 'b', 4, 0, F::Angle, Pi / 120 + Half_pi, 1e-9, 75},
    {"side pairs", 11, 5, 1, 'b', 4, 0, F::Speed, 0.0, 0, 75},
    {"side pairs", 11, 5, 1, 'b', 4, 0, F::X, 200.0, 0, 75},
    {"side pairs", 11, 5, 1, 'b', 4, 0, F::Y, 100.0, 0, 75},
    {"side pairs", 11, 5, 1, 'b', 4, 0, F::Draw_mode, 1.0, 0, 75},
    {"side pairs", 11, 5, 1, 'b', 4, 0, F::Alpha, 0.0, 0, 75},
    {"side pairs", 11, 5, 1, 'b', 4, 1, F::Angle, Pi / 120 + 3 * Half_pi, 1e-9, 75},
    {"side pairs", 11, 5, 1, 'b', 4, -1, F::Angle, 17 * Two_pi / 18 - Pi / 120 + 3 * Half_pi, 1e-9, 75},
    {"side pairs", 11, 5, 1, '-', 0, 0, F::Sound, 40, 0, 75},
    {"pairs at 20", 11, 5, 21, 'b', 4, 0, F::Count, 72, 0, 75},
    {"pairs at 20", 11, 5, 21, 'b', 3, 0, F::Alpha, 20 * 8.5, 1e-4, 75},
    {"curl ends at 99", 11, 5, 100, 'B', 0, 0, F::Angle, 100 * Pi / 120, 1e-9, 75},
    {"curl ends at 99", 11, 5, 100, 'B', 0, 18, F::Speed, 0.0, 0, 75},
    {"curl ends at 99", 11, 5, 101, 'B', 0, 0, F::Angle, 100 * Pi / 120, 1e-9, 75},
    {"copy sets off at 100", 11, 5, 101, 'B', 0, 18, F::State, 4, 0, 75},
    {"copy sets off at 100", 11, 5, 101, 'B', 0, 18, F::Speed, 0.01, 1e-7, 75},
    {"copy sets off at 100", 11, 5, 101, 'B', 0, 18, F::X, 200.0 + 0.01 * std::cos(Pi / 120 + Half_pi), 1e-5,
     75},
    {"copy sets off at 100", 11, 5, 101, 'B', 0, 18, F::Y, 100.0 + 0.01 * std::sin(Pi / 120 + Half_pi), 1e-5,
     75},
    {"copy sets off at 100", 11, 5, 101, 'B', 0, 18, F::Alpha, 255.0, 0, 75},
    {"copy held at 1", 11, 5, 211, 'B', 0, 18, F::Speed, 1.0, 0, 75},
    {"no curling ring at 75, raw 4", 11, 4, 1, 'b', 3, 0, F::Count, 0, 0, 75},
    {"curling ring, raw 4", 11, 4, 1, 'b', 3, 0, F::Count, 8, 0, 150},
    {"curling ring, raw 4", 11, 4, 1, 'b', 4, 0, F::Count, 16, 0, 150},
    {"curling ring, raw 4", 11, 4, 1, 'b', 3, 1, F::Angle, Two_pi / 8 - Pi / 120, 1e-9, 150},
};

TEST_F(Stage8_now, Kind37LaterStagesByHand) {
    Expect_rows(37, k37_sections);
    Expect_along(37, k37_turns);
    const boss_test::Row mild_turns[] = {
        {"lasers at 330, raw 4", 1, 4, 331, 'l', 1, 0, F::Count, 20, 0},
        {"lasers at 330, raw 4", 1, 4, 331, 'l', 1, 0, F::Angle, k37_laser, 1e-4},
    };
    Expect_along(37, mild_turns);
    Expect_along(37, k37_set);
    const boss_test::Row mild_set[] = {
        {"gone at 275, raw 4", 10, 4, 276, 'l', 1, 0, F::Count, 5, 0},  // the set of 150 is left
    };
    Expect_along(37, mild_set);
    Expect_rows(37, k37_pairs);
}

// Live draws from a seed set at the first fighting frame (raw 5, value 129996).
// Kind 36 phase 4: per ring bullet its jitter, speed and value; per dart its value; then in the scan per
// dart copy its angle, speed and value. Phase 9: per laser its x and y offsets, angle, speed, value and
// start age, and a value for each laser whose age ends in 2 (it drops a copy at once). Phase 10: per
// bolt its colour, angle and value; the ring's base and values; then in the laser scan per bolt a new
// colour and a sparkle's offsets, colour, angle and value.
TEST_F(Stage8_rows, Kind36DrawsInOrder) {
    const int seed = 23;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k4(seed);
    const double j0 = k4.Sym_double(Pi / 20);
    const float s0 = 2.0f + k4.Sym_float(1.0f);
    const int v0 = k4.Sym_int(10000);
    const double j1 = k4.Sym_double(Pi / 20);
    k4.Skip(2 + 18 * 3);
    const int dart = k4.Sym_int(10000);
    k4.Skip(4);
    const double c0 = k4.Sym_double(Pi / 15);
    const float cs0 = 1.0f + k4.Sym_float(0.5f);
    const int cv0 = k4.Sym_int(10000);
    const boss_test::Row rings[] = {
        {"ring bullet 0", 4, 5, 1, 'b', 1, 0, F::Angle, j0, 1e-9},
        {"ring bullet 0", 4, 5, 1, 'b', 1, 0, F::Speed, s0, 0},
        {"ring bullet 0", 4, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v0, 0},
        {"ring bullet 1", 4, 5, 1, 'b', 1, 1, F::Angle, j1 + Two_pi / 20, 1e-9},
        {"dart 0", 4, 5, 1, 'b', 0, 0, F::Value, 129996.0 + dart, 0},
        {"dart 0's first copy", 4, 5, 1, 'b', 1, 20, F::Angle, c0, 1e-9},
        {"dart 0's first copy", 4, 5, 1, 'b', 1, 20, F::Speed, cs0, 0},
        {"dart 0's first copy", 4, 5, 1, 'b', 1, 20, F::Value, 129996.0 + cv0, 0},
        {"draws", 4, 5, 1, '-', 0, 0, F::Draws, 20 * 3 + 5 + 5 * 15 * 3, 0},
    };
    Expect_rows(36, rings, false, reseed);

    boss_test::Game_draws k9(seed);
    const double heading = -Half_pi + Two_pi / 700;
    int x9[3], y9[3], age9[3], v9[3];
    double a9[3];
    float sp9[3];
    int drops = 0;
    for (int k = 0; k < 3; ++k) {
        x9[k] = k9.Sym_int(20);
        y9[k] = k9.Sym_int(20);
        a9[k] = heading + k9.Sym_double(Pi / 20);
        sp9[k] = 35.0f + k9.Sym_float(20.0f);
        v9[k] = k9.Sym_int(10000);
        age9[k] = 10 + k9.Sym_int(10);
        drops += age9[k] % 10 == 2 ? 1 : 0;
    }
    const boss_test::Row spray[] = {
        {"laser 0", 9, 5, 1, 'l', 1, 0, F::X, 200.0 + x9[0] + sp9[0] * std::cos(a9[0]), 1e-3},
        {"laser 0", 9, 5, 1, 'l', 1, 0, F::Y, 100.0 + y9[0] + sp9[0] * std::sin(a9[0]), 1e-3},
        {"laser 0", 9, 5, 1, 'l', 1, 0, F::Angle, a9[0], 1e-9},
        {"laser 0", 9, 5, 1, 'l', 1, 0, F::Speed, sp9[0], 0},
        {"laser 0", 9, 5, 1, 'l', 1, 0, F::Value, 129996.0 + v9[0], 0},
        {"laser 0", 9, 5, 1, 'l', 1, 0, F::Age, age9[0] + 1.0, 0},
        {"laser 2", 9, 5, 1, 'l', 1, -1, F::Angle, a9[2], 1e-9},
        {"laser 2", 9, 5, 1, 'l', 1, -1, F::Age, age9[2] + 1.0, 0},
        {"laser 2", 9, 5, 1, 'l', 1, -1, F::Value, 129996.0 + v9[2], 0},
        {"draws", 9, 5, 1, '-', 0, 0, F::Draws, 3.0 * 6 + drops, 0},
    };
    Expect_rows(36, spray, false, reseed);

    boss_test::Game_draws k10(seed);
    (void)k10.Get(7);
    (void)k10.Sym_double(Two_pi);  // overwritten by the heading in the first scan
    const int bv = k10.Sym_int(10000);
    k10.Skip(3);
    const double d = k10.Sym_double(Two_pi);
    const int rv = k10.Sym_int(10000);
    k10.Skip(49);
    const int colour = k10.Get(7);
    const int dx = k10.Sym_int(10);
    const int dy = k10.Sym_int(10);
    const int sparkle_colour = k10.Get(7);
    const double sa = k10.Sym_double(Two_pi);
    const int sv = k10.Sym_int(10000);
    const boss_test::Row bolts[] = {
        {"bolt 0", 10, 5, 1, 'l', 1, 0, F::Colour_override, static_cast<double>(colour), 0},
        {"bolt 0", 10, 5, 1, 'l', 1, 0, F::Angle, 0.0, 1e-12},
        {"bolt 0", 10, 5, 1, 'l', 1, 0, F::Value, 129996.0 + bv, 0},
        {"ring", 10, 5, 1, 'b', 0, 0, F::Angle, d, 1e-9},
        {"ring", 10, 5, 1, 'b', 0, 0, F::Value, 129996.0 + rv, 0},
        {"bolt 0's sparkle", 10, 5, 1, 'b', 2, 0, F::X, 200.0 + dx, 0},
        {"bolt 0's sparkle", 10, 5, 1, 'b', 2, 0, F::Y, 100.0 + dy, 0},
        {"bolt 0's sparkle", 10, 5, 1, 'b', 2, 0, F::Colour_override, static_cast<double>(sparkle_colour), 0},
        {"bolt 0's sparkle", 10, 5, 1, 'b', 2, 0, F::Angle, sa + Pi / 50, 1e-9},
        {"bolt 0's sparkle", 10, 5, 1, 'b', 2, 0, F::Value, 129996.0 + sv, 0},
        {"draws", 10, 5, 1, '-', 0, 0, F::Draws, 2 * 3 + 1 + 50 + 2 * 6, 0},
    };
    Expect_rows(36, bolts, false, reseed);
}

// Kind 37 phase 0 at t = 1500: the jump's angle, then per streak its spread, speed and value, then in
// the scan a value per hidden copy. Phase 4: the ring's base, then per streak its speed and value (the
// copies take the plain value). Phase 11 at c = 100: per falling bullet its vx, vy, angle and value.
TEST_F(Stage8_rows, Kind37DrawsInOrder) {
    const int seed = 29;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k0(seed);
    const double jump = k0.Sym_double(Two_pi);
    const float bx = static_cast<float>(200.0 + 400.0 * std::cos(jump));
    const float by = static_cast<float>(220.0 + 440.0 * std::sin(jump));
    const double aim = static_cast<float>(std::atan2(static_cast<double>(400.0f - by), static_cast<double>(200.0f - bx)));
    const double spread0 = k0.Sym_double(Pi / 20);
    const float speed0 = 30.0f + k0.Sym_float(5.0f);
    const int v0 = k0.Sym_int(10000);
    const double spread1 = k0.Sym_double(Pi / 20);
    k0.Skip(2 + 8 * 3);
    const int hidden0 = k0.Sym_int(10000);
    const boss_test::Row spray[] = {
        {"jump", 0, 5, 1, '-', 0, 0, F::Boss_x, bx, 0, 1500},
        {"jump", 0, 5, 1, '-', 0, 0, F::Boss_y, by, 0, 1500},
        {"streak 0", 0, 5, 1, 'b', 3, 0, F::Angle, aim + spread0, 1e-6, 1500},
        {"streak 0", 0, 5, 1, 'b', 3, 0, F::Speed, speed0, 0, 1500},
        {"streak 0", 0, 5, 1, 'b', 3, 0, F::Value, 129996.0 + v0, 0, 1500},
        {"streak 1", 0, 5, 1, 'b', 3, 1, F::Angle, aim + spread1, 1e-6, 1500},
        {"hidden copy 0", 0, 5, 1, 'b', 1, 0, F::Value, 129996.0 + hidden0, 0, 1500},
        {"hidden copy 0", 0, 5, 1, 'b', 1, 0, F::Work5, speed0, 0, 1500},
        {"draws", 0, 5, 1, '-', 0, 0, F::Draws, 1 + 10 * 3 + 10, 0, 1500},
    };
    Expect_rows(37, spray, false, reseed);

    boss_test::Game_draws k4(seed);
    const double base = k4.Sym_double(Two_pi);
    const float s0 = k4.Sym_float(5.0f) + 30.0f;
    const int w0 = k4.Sym_int(10000);
    const float s1 = k4.Sym_float(5.0f) + 30.0f;
    const boss_test::Row streaks[] = {
        {"streak 0", 4, 5, 1, 'b', 1, 0, F::Angle, base, 1e-9},
        {"streak 0", 4, 5, 1, 'b', 1, 0, F::Speed, s0, 0},
        {"streak 0", 4, 5, 1, 'b', 1, 0, F::Value, 129996.0 + w0, 0},
        {"streak 1", 4, 5, 1, 'b', 1, 1, F::Angle, base + Two_pi / 100, 1e-9},
        {"streak 1", 4, 5, 1, 'b', 1, 1, F::Speed, s1, 0},
        {"hidden copy", 4, 5, 1, 'b', 2, 0, F::Value, 129996.0, 0},
        {"draws", 4, 5, 1, '-', 0, 0, F::Draws, 1 + 100 * 2, 0},
    };
    Expect_rows(37, streaks, false, reseed);

    boss_test::Game_draws k11(seed);
    const float vx = k11.Sym_float(3.0f);
    const float vy = k11.Sym_float(1.5f) - 1.5f;
    const double fa = k11.Sym_double(Two_pi);
    const int fv = k11.Sym_int(10000);
    const float vx1 = k11.Sym_float(3.0f);
    const boss_test::Row falling[] = {
        {"falling 0", 11, 5, 1, 'b', 5, 0, F::Vel_x, vx, 0, 100},
        {"falling 0", 11, 5, 1, 'b', 5, 0, F::Vel_y, vy + 0.01f, 1e-6, 100},
        {"falling 0", 11, 5, 1, 'b', 5, 0, F::Angle, fa, 1e-9, 100},
        {"falling 0", 11, 5, 1, 'b', 5, 0, F::Value, 129996.0 + fv, 0, 100},
        {"falling 0", 11, 5, 1, 'b', 5, 0, F::X, 200.0f + vx, 1e-4, 100},
        {"falling 0", 11, 5, 1, 'b', 5, 0, F::Colour_override, 0, 0, 100},
        {"falling 0", 11, 5, 1, 'b', 5, 0, F::Graphic, 7, 0, 100},
        {"falling 1", 11, 5, 1, 'b', 5, 1, F::Vel_x, vx1, 0, 100},
        {"draws", 11, 5, 1, '-', 0, 0, F::Draws, 80 * 4, 0, 100},
    };
    Expect_rows(37, falling, false, reseed);
}

// Live draws at t = 0 (raw 5). Kind 36 phase 5: the rings' base, a value per ring bullet, the triplets'
// base, then per triplet its speed and three values. Kind 37 phase 3: per spinner its two velocity
// draws and its angle. Phase 6: per bullet vx, vy, value. Phase 7: the ring's base, then per bullet its
// value and its drop interval. Phase 8: the ring's base, its beat offset, then the values. Phase 9:
// the base, then values.
TEST_F(Stage8_rows, MoreFirstVolleysDrawInOrder) {
    const int seed = 31;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k5(seed);
    const double rings = k5.Sym_double(Two_pi);
    const int rv = k5.Sym_int(10000);
    k5.Skip(23);
    const double triplets = k5.Sym_double(Two_pi);
    const float ts0 = k5.Sym_float(1.0f) + 2.0f;
    const int tv0 = k5.Sym_int(10000);
    k5.Skip(2);
    const float ts1 = k5.Sym_float(1.0f) + 2.0f;
    const boss_test::Row burst[] = {
        {"ring", 5, 5, 1, 'B', 0, 0, F::Angle, rings, 1e-9},
        {"ring", 5, 5, 1, 'B', 0, 0, F::Value, 129996.0 + rv, 0},
        {"ring", 5, 5, 1, 'B', 0, 0, F::Speed, 3.5, 0},
        {"ring", 5, 5, 1, 'B', 0, 23, F::Angle, rings + 23 * Two_pi / 24, 1e-9},
        {"triplet 0", 5, 5, 1, 'B', 0, 24, F::Angle, triplets, 1e-9},
        {"triplet 0", 5, 5, 1, 'B', 0, 24, F::Speed, ts0, 0},
        {"triplet 0", 5, 5, 1, 'B', 0, 24, F::Value, 129996.0 + tv0, 0},
        {"triplet 0", 5, 5, 1, 'B', 0, 26, F::Angle, triplets + 2 * Pi / 50, 1e-9},
        {"triplet 0", 5, 5, 1, 'B', 0, 26, F::Speed, ts0, 0},
        {"triplet 1", 5, 5, 1, 'B', 0, 27, F::Angle, Two_pi / 12 + triplets, 1e-9},
        {"triplet 1", 5, 5, 1, 'B', 0, 27, F::Speed, ts1, 0},
        {"kept", 5, 5, 1, '-', 0, 0, F::Boss_work0, rings, 0},
        {"kept", 5, 5, 1, '-', 0, 0, F::Boss_work1, triplets, 0},
        {"draws", 5, 5, 1, '-', 0, 0, F::Draws, 1 + 24 + 1 + 12 * 4, 0},
    };
    Expect_rows(36, burst, false, reseed);

    boss_test::Game_draws k3(seed);
    const float r1 = k3.Sym_float(1.0f);
    const float r2 = k3.Sym_float(1.0f);
    const double a0 = k3.Sym_double(Two_pi);
    const float q1 = k3.Sym_float(1.0f);
    const boss_test::Row spinners[] = {
        {"spinner +1", 3, 5, 1, 'b', 1, 0, F::Vel_x, (r1 + 3.0f) * 1.0f, 0},
        {"spinner +1", 3, 5, 1, 'b', 1, 0, F::Vel_y, r2 - 3.0f + 0.05f, 1e-6},
        {"spinner +1", 3, 5, 1, 'b', 1, 0, F::Angle, a0 + 0.3141592653589, 1e-9},
        {"spinner -1", 3, 5, 1, 'b', 1, 1, F::Vel_x, -(q1 + 3.0f), 0},
        {"draws", 3, 5, 1, '-', 0, 0, F::Draws, 6, 0},
    };
    Expect_rows(37, spinners, false, reseed);

    boss_test::Game_draws k6(seed);
    const float vx = k6.Sym_float(5.0f);
    const float vy = k6.Sym_float(2.5f) - 2.5f;
    const int v6 = k6.Sym_int(10000);
    const float vx1 = k6.Sym_float(5.0f);
    const boss_test::Row thrown[] = {
        {"bullet 0", 6, 5, 1, 'b', 1, 0, F::Vel_x, vx, 0},
        {"bullet 0", 6, 5, 1, 'b', 1, 0, F::Vel_y, vy + 0.05f, 1e-6},
        {"bullet 0", 6, 5, 1, 'b', 1, 0, F::X, 200.0f + vx, 1e-4},
        {"bullet 0", 6, 5, 1, 'b', 1, 0, F::Angle, Half_pi + 0.50265482457424, 1e-9},
        {"bullet 0", 6, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v6, 0},
        {"bullet 1", 6, 5, 1, 'b', 1, 1, F::Vel_x, vx1, 0},
        {"bullet 1", 6, 5, 1, 'b', 1, 1, F::Angle, Half_pi - 0.50265482457424, 1e-9},
        {"draws", 6, 5, 1, '-', 0, 0, F::Draws, 40 * 3, 0},
    };
    Expect_rows(37, thrown, false, reseed);

    boss_test::Game_draws k7(seed);
    const double b7 = k7.Sym_double(Two_pi);
    const int v7 = k7.Sym_int(10000);
    const double w0 = k7.Sym_int(5) + 10;
    (void)k7.Sym_int(10000);
    const double w1 = k7.Sym_int(5) + 10;
    const boss_test::Row curling[] = {
        {"bullet 0", 7, 5, 1, 'b', 1, 0, F::Angle, b7 + Pi / 100, 1e-9},
        {"bullet 0", 7, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v7, 0},
        {"bullet 0", 7, 5, 1, 'b', 1, 0, F::Work3, w0, 0},
        {"bullet 1", 7, 5, 1, 'b', 1, 1, F::Work3, w1, 0},
        {"draws", 7, 5, 1, '-', 0, 0, F::Draws, 1 + 30 * 2, 0},
    };
    Expect_rows(37, curling, false, reseed);

    boss_test::Game_draws k8(seed);
    const double b8 = k8.Sym_double(Two_pi);
    const double beat = k8.Sym_int(50) + 50;
    const int v8 = k8.Sym_int(10000);
    const boss_test::Row blinking[] = {
        {"bullet 0", 8, 5, 1, 'b', 1, 0, F::Angle, b8, 1e-9},
        {"bullet 0", 8, 5, 1, 'b', 1, 0, F::Work3, beat, 0},
        {"bullet 0", 8, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v8, 0},
        {"bullet 1", 8, 5, 1, 'b', 1, 1, F::Angle, b8 + Pi / 100, 1e-9},
        {"bullet 1", 8, 5, 1, 'b', 1, 1, F::Work3, beat, 0},
        {"draws", 8, 5, 1, '-', 0, 0, F::Draws, 2 + 200, 0},
    };
    Expect_rows(37, blinking, false, reseed);

    boss_test::Game_draws k9(seed);
    const double b9 = k9.Sym_double(Two_pi);
    const int v9 = k9.Sym_int(10000);
    const boss_test::Row beats[] = {
        {"bullet 0", 9, 5, 1, 'b', 1, 0, F::Angle, b9, 1e-9},
        {"bullet 0", 9, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v9, 0},
        {"bullet 0", 9, 5, 1, 'b', 1, 0, F::Work3, 1.5, 0},
        {"bullet 1", 9, 5, 1, 'b', 1, 1, F::Angle, b9 + Pi / 100, 1e-9},
        {"draws", 9, 5, 1, '-', 0, 0, F::Draws, 1 + 200, 0},
    };
    Expect_rows(37, beats, false, reseed);
}

// Periods that follow the raw difficulty, at both branches (loads pending; rows of a fight started at
// the named clock). Kind 36: phase 4's darts every 70 (100), phase 6's rings every 10 (20), phase 10's
// bolt pairs every 160 (320) and rings every 40 (80). Kind 37: phase 0's jumps every 10 (40) and its
// sections 1, 2, 6 and 8; phase 6's bursts every 80 (100); phase 10's rings of the middle stretch every
// 100 (200) and its corner rings from 3200, four of 40 (20) every 60 (120) and four of 25 (20) at
// t mod 80 = 40 (t mod 120 = 60).
const boss_test::Row k36_periods[] = {
    {"darts at 70", 4, 5, 1, 'b', 0, 0, F::Count, 5, 0, 70},
    {"no darts at 70, raw 4", 4, 4, 1, 'b', 0, 0, F::Count, 0, 0, 70},
    {"darts at 100, raw 4", 4, 4, 1, 'b', 0, 0, F::Count, 5, 0, 100},
    {"ring at 10", 6, 5, 1, 'b', 0, 0, F::Count, 20, 0, 10},
    {"no ring at 10, raw 4", 6, 4, 1, 'b', 0, 0, F::Count, 0, 0, 10},
    {"bolts at 160", 10, 5, 1, 'l', 1, 0, F::Count, 2, 0, 160},
    {"no bolts at 160, raw 4", 10, 4, 1, 'l', 1, 0, F::Count, 0, 0, 160},
    {"ring at 40", 10, 5, 1, 'b', 0, 0, F::Count, 50, 0, 40},
    {"no ring at 40, raw 4", 10, 4, 1, 'b', 0, 0, F::Count, 0, 0, 40},
};
const boss_test::Row k37_periods[] = {
    {"jump at 110", 0, 5, 1, '-', 0, 0, F::Boss_x, 600.0, 0, 110},
    {"streak at 110", 0, 5, 1, 'b', 3, 0, F::Count, 1, 0, 110},
    {"no jump at 110, raw 4", 0, 4, 1, '-', 0, 0, F::Boss_x, 200.0, 0, 110},
    {"no streak at 110, raw 4", 0, 4, 1, 'b', 3, 0, F::Count, 0, 0, 110},
    {"weave at 520", 0, 5, 1, 'b', 4, 0, F::Count, 1, 0, 520},
    {"no weave at 520, raw 4", 0, 4, 1, 'b', 4, 0, F::Count, 0, 0, 520},
    {"weave at 550, raw 4", 0, 4, 1, 'b', 4, 0, F::Count, 1, 0, 550},
    {"ring at 1840", 0, 5, 1, 'b', 3, 0, F::Count, 40, 0, 1840},
    {"no ring at 1840, raw 4", 0, 4, 1, 'b', 3, 0, F::Count, 0, 0, 1840},
    {"curling ring at 2700", 0, 5, 1, 'b', 6, 0, F::Count, 70, 0, 2700},
    {"curling ring at 2700, raw 4", 0, 4, 1, 'b', 6, 0, F::Count, 50, 0, 2700},
    {"curling ring at 2730", 0, 5, 1, 'b', 6, 0, F::Count, 70, 0, 2730},
    {"no curling ring at 2730, raw 4", 0, 4, 1, 'b', 6, 0, F::Count, 0, 0, 2730},
    {"burst at 80", 6, 5, 1, 'b', 1, 0, F::Count, 40, 0, 80},
    {"no burst at 80, raw 4", 6, 4, 1, 'b', 1, 0, F::Count, 0, 0, 80},
    {"ring at 1300", 10, 5, 1, 'b', 1, 0, F::Count, 20, 0, 1300},
    {"no ring at 1300, raw 4", 10, 4, 1, 'b', 1, 0, F::Count, 0, 0, 1300},
    {"both corner sets at 3240", 10, 5, 1, 'b', 0, 0, F::Count, 4 * 40 + 4 * 25, 0, 3240},
    {"corner set at 3240, raw 4", 10, 4, 1, 'b', 0, 0, F::Count, 4 * 20, 0, 3240},
    {"corner set at 3300", 10, 5, 1, 'b', 0, 0, F::Count, 4 * 40, 0, 3300},
    {"second corner set at 3300, raw 4", 10, 4, 1, 'b', 0, 0, F::Count, 4 * 20, 0, 3300},
};

TEST_F(Stage8_rows, PeriodsAtBothRawBranches) {
    Expect_rows(36, k36_periods);
    Expect_rows(37, k37_periods);
}

// Live draws at t = 0 (raw 5). Kind 37 phase 1: a ring at base 0, so only a value per bullet. Phase 2:
// one discarded draw, then the plain value + 10000 (no draw). Phase 10: the ring's base and values,
// then the laser set's heading, the long laser's value, and per short laser its length, its angle's
// jitter and its value.
TEST_F(Stage8_rows, Kind37RingsAndSetsDrawInOrder) {
    const int seed = 37;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k1(seed);
    const int v0 = k1.Sym_int(10000);
    const int v1 = k1.Sym_int(10000);
    const boss_test::Row turning[] = {
        {"bullet 0", 1, 5, 1, 'b', 1, 0, F::Angle, 0.0, 0},
        {"bullet 0", 1, 5, 1, 'b', 1, 0, F::Value, 129996.0 + v0, 0},
        {"bullet 1", 1, 5, 1, 'b', 1, 1, F::Angle, Two_pi / 40, 1e-12},
        {"bullet 1", 1, 5, 1, 'b', 1, 1, F::Value, 129996.0 + v1, 0},
        {"draws", 1, 5, 1, '-', 0, 0, F::Draws, 40, 0},
    };
    Expect_rows(37, turning, false, reseed);
    const boss_test::Row dropping[] = {
        {"bullet 0", 2, 5, 1, 'b', 1, 0, F::Angle, 0.0, 0},
        {"bullet 0", 2, 5, 1, 'b', 1, 0, F::Value, 129996.0 + 10000, 0},
        {"draws", 2, 5, 1, '-', 0, 0, F::Draws, 1, 0},
    };
    Expect_rows(37, dropping, false, reseed);

    boss_test::Game_draws k10(seed);
    const double base = k10.Sym_double(Two_pi);
    const int rv = k10.Sym_int(10000);
    k10.Skip(19);
    const double theta = k10.Sym_double(Two_pi);
    const int lv = k10.Sym_int(10000);
    const float len0 = k10.Sym_float(100.0f) + 200.0f;
    const double ang0 = theta + Half_pi - Pi / 4 + k10.Sym_double(Pi / 4);
    const int sv0 = k10.Sym_int(10000);
    const float len1 = k10.Sym_float(100.0f) + 200.0f;
    const boss_test::Row set[] = {
        {"ring", 10, 5, 1, 'b', 1, 0, F::Angle, base, 1e-9},
        {"ring", 10, 5, 1, 'b', 1, 0, F::Value, 129996.0 + rv, 0},
        {"long laser", 10, 5, 1, 'l', 1, 0, F::Angle, theta, 1e-9},
        {"long laser", 10, 5, 1, 'l', 1, 0, F::Value, 129996.0 + lv, 0},
        {"short 0", 10, 5, 1, 'l', 1, 1, F::Length, len0, 0},
        {"short 0", 10, 5, 1, 'l', 1, 1, F::Aux1, len0, 0},
        {"short 0", 10, 5, 1, 'l', 1, 1, F::Angle, ang0, 1e-9},
        {"short 0", 10, 5, 1, 'l', 1, 1, F::Value, 129996.0 + sv0, 0},
        {"short 1", 10, 5, 1, 'l', 1, 2, F::Length, len1, 0},
        {"draws", 10, 5, 1, '-', 0, 0, F::Draws, 1 + 20 + 1 + 1 + 4 * 3, 0},
    };
    Expect_rows(37, set, false, reseed);
}

// Live draws (raw 5, value 129996). Phase 0 at t = 0: the ring's base, then a value per ring bullet; the
// seeds dropped in the same pass copy their parent's value. Phase 1 at t = 0: a value per arm bullet,
// the fan's base and values, then per scatter bullet its angle, speed and value. Phase 3: the dart's
// value at t = 0; from age 3 its tremble, x then y. No bullet or laser of these phases is drawn in mode 3.
TEST_F(Stage8_rows, Kind36Phases0To3DrawInOrder) {
    const int seed = 61;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k0(seed);
    const double w0 = k0.Sym_double(Two_pi);
    const int r0 = k0.Sym_int(10000);
    k0.Skip(18);
    const int r19 = k0.Sym_int(10000);
    const boss_test::Row curls[] = {
        {"base kept", 0, 5, 1, '-', 0, 0, F::Boss_work0, w0, 0},
        {"ring bullet 0", 0, 5, 1, 'b', 0, 0, F::Angle, w0 + Pi / 175, 1e-9},
        {"ring bullet 0", 0, 5, 1, 'b', 0, 0, F::Value, 129996.0 + r0, 0},
        {"ring bullet 19", 0, 5, 1, 'b', 0, -1, F::Angle, w0 + Two_pi * 19 / 20 + Pi / 175, 1e-9},
        {"ring bullet 19", 0, 5, 1, 'b', 0, -1, F::Value, 129996.0 + r19, 0},
        {"seed of bullet 0", 0, 5, 1, 'b', 2, 0, F::Value, 129996.0 + r0, 0},
        {"seed of bullet 0", 0, 5, 1, 'b', 2, 0, F::Angle, w0 + Pi / 175, 1e-9},
        {"seed of bullet 19", 0, 5, 1, 'b', 2, -1, F::Value, 129996.0 + r19, 0},
        {"draws", 0, 5, 1, '-', 0, 0, F::Draws, 1 + 20, 0},
        // One ring at c = 100, two at c = 200, each with a base of its own.
        {"c = 200", 0, 5, 201, '-', 0, 0, F::Draws, 4 * 21, 0},
    };
    Expect_rows(36, curls, false, reseed);

    boss_test::Game_draws k1(seed);
    const int arm0 = k1.Sym_int(10000);
    k1.Skip(38);
    const int arm39 = k1.Sym_int(10000);
    const double fan = k1.Sym_double(Two_pi);
    const int f0 = k1.Sym_int(10000);
    k1.Skip(10);
    const int f11 = k1.Sym_int(10000);
    const double sa0 = k1.Sym_double(Two_pi);
    const float ss0 = 2.0f + k1.Sym_float(1.0f);
    const int sv0 = k1.Sym_int(10000);
    k1.Skip(3 * 6);
    const double sa7 = k1.Sym_double(Two_pi);
    const float ss7 = 2.0f + k1.Sym_float(1.0f);
    const int sv7 = k1.Sym_int(10000);
    const boss_test::Row arms[] = {
        {"arm 0, side 0, k 0", 1, 5, 1, 'b', 0, 0, F::Value, 129996.0 + arm0, 0},
        {"arm 4, side 1, k 3", 1, 5, 1, 'b', 1, -1, F::Value, 129996.0 + arm39, 0},
        {"fan base kept", 1, 5, 1, '-', 0, 0, F::Boss_work0, fan, 0},
        {"fan bullet 0", 1, 5, 1, 'b', 2, 0, F::Angle, fan, 1e-9},
        {"fan bullet 0", 1, 5, 1, 'b', 2, 0, F::Value, 129996.0 + f0, 0},
        {"fan bullet 11", 1, 5, 1, 'b', 2, 11, F::Angle, fan + 11 * Pi / 125, 1e-9},
        {"fan bullet 11", 1, 5, 1, 'b', 2, 11, F::Value, 129996.0 + f11, 0},
        {"scatter bullet 0", 1, 5, 1, 'b', 2, 12, F::Angle, sa0, 1e-9},
        {"scatter bullet 0", 1, 5, 1, 'b', 2, 12, F::Speed, ss0, 0},
        {"scatter bullet 0", 1, 5, 1, 'b', 2, 12, F::Value, 129996.0 + sv0, 0},
        {"scatter bullet 7", 1, 5, 1, 'b', 2, -1, F::Angle, sa7, 1e-9},
        {"scatter bullet 7", 1, 5, 1, 'b', 2, -1, F::Speed, ss7, 0},
        {"scatter bullet 7", 1, 5, 1, 'b', 2, -1, F::Value, 129996.0 + sv7, 0},
        {"draws", 1, 5, 1, '-', 0, 0, F::Draws, 40 + 1 + 12 + 8 * 3, 0},
    };
    Expect_rows(36, arms, false, reseed);

    // The dart dashes at 40 along the float of pi/2 (straight down) at ages 0 to 2, then stops at age 3
    // and trembles: after four frames it stands at (200, 100 + 120) moved by the tremble.
    boss_test::Game_draws k3(seed);
    const int dart = k3.Sym_int(10000);
    const float dx = k3.Sym_float(2.0f);
    const float dy = k3.Sym_float(2.0f);
    const boss_test::Row darts[] = {
        {"dart", 3, 5, 1, 'b', 0, 0, F::Value, 129996.0 + dart, 0},
        {"draws", 3, 5, 1, '-', 0, 0, F::Draws, 1, 0},
        {"quiet ages 1 and 2", 3, 5, 3, '-', 0, 0, F::Draws, 1, 0},
        {"first tremble", 3, 5, 4, 'b', 0, 0, F::X, 200.0 + dx, 1e-3},
        {"first tremble", 3, 5, 4, 'b', 0, 0, F::Y, 220.0 + dy, 1e-3},
        {"draws", 3, 5, 4, '-', 0, 0, F::Draws, 3, 0},
    };
    Expect_rows(36, darts, false, reseed);
}

// A random move from (200, 100) at distance 100 into x 20..380 and y 50..150: its tries, one draw each,
// and the point it heads for (a float pair).
struct Kind36_hop {
    int tries;
    float x, y;
};
Kind36_hop Kind36_move(boss_test::Game_draws& k) {
    for (int n = 1; n <= 1000; ++n) {
        const double d = k.Sym_double(Pi);
        const double x = 200.0 + 100.0 * std::cos(d), y = 100.0 + 100.0 * std::sin(d);
        if (x >= 20.0 && x <= 380.0 && y >= 50.0 && y <= 150.0) return {n, static_cast<float>(x), static_cast<float>(y)};
    }
    return {1000, 200.0f, 100.0f};
}

// Live draws (raw 5). Phase 6 at t = 0: a value per ring bullet (the base follows from t, no draw); at
// age 40 a value per copy of each split. Phase 7 at t = 0: a value per stream bullet, A then B of each
// pair, then per laser of the two bolt rings. Phase 8 draws nothing before c = 50; there the jolt's tries,
// the ring's base and per bullet its speed and value.
TEST_F(Stage8_rows, Kind36Phases6To8DrawInOrder) {
    const int seed = 67;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k6(seed);
    const int v0 = k6.Sym_int(10000);
    k6.Skip(18);
    const int v19 = k6.Sym_int(10000);
    const boss_test::Row splits[] = {
        {"ring bullet 0", 6, 5, 1, 'b', 0, 0, F::Angle, 0.0, 1e-9},
        {"ring bullet 0", 6, 5, 1, 'b', 0, 0, F::Value, 129996.0 + v0, 0},
        {"ring bullet 19", 6, 5, 1, 'b', 0, -1, F::Angle, Two_pi * 19 / 20, 1e-9},
        {"ring bullet 19", 6, 5, 1, 'b', 0, -1, F::Value, 129996.0 + v19, 0},
        {"draws", 6, 5, 1, '-', 0, 0, F::Draws, 20, 0},
        // Rings at t = 0, 10, 20, 30 and 40, then the 20 bullets of the first split in two at age 40.
        {"first splits", 6, 5, 41, '-', 0, 0, F::Draws, 5 * 20 + 20 * 2, 0},
    };
    Expect_rows(36, splits, false, reseed);

    boss_test::Game_draws k7(seed);
    const int a0 = k7.Sym_int(10000);
    k7.Skip(28);
    const int b14 = k7.Sym_int(10000);
    const int l0 = k7.Sym_int(10000);
    k7.Skip(258);
    const int l259 = k7.Sym_int(10000);
    // The weave at age 0 turns A by -sin(20 pi / 16) pi / 12 and B by the opposite.
    const double weave = std::sin(20 * Pi / 16) * Pi / 12;
    const double s14 = 0.75 * Pi * std::sin(14 * Pi / 50);
    const boss_test::Row stream[] = {
        {"bullet A of pair 0", 7, 5, 1, 'b', 0, 0, F::Angle, -2.9234264970897637 - weave, 1e-9},
        {"bullet A of pair 0", 7, 5, 1, 'b', 0, 0, F::Value, 129996.0 + a0, 0},
        {"bullet B of pair 14", 7, 5, 1, 'b', 1, -1, F::Angle, s14 - Pi / 18 + weave, 1e-9},
        {"bullet B of pair 14", 7, 5, 1, 'b', 1, -1, F::Value, 129996.0 + b14, 0},
        {"bolt 0 of ring 0", 7, 5, 1, 'l', 0, 0, F::Angle, 0.0, 1e-9},
        {"bolt 0 of ring 0", 7, 5, 1, 'l', 0, 0, F::Value, 129996.0 + l0, 0},
        {"bolt 129 of ring 1", 7, 5, 1, 'l', 0, -1, F::Angle, Two_pi * 129 / 130, 1e-9},
        {"bolt 129 of ring 1", 7, 5, 1, 'l', 0, -1, F::Colour_override, 7, 0},
        {"bolt 129 of ring 1", 7, 5, 1, 'l', 0, -1, F::Value, 129996.0 + l259, 0},
        {"draws", 7, 5, 1, '-', 0, 0, F::Draws, 15 * 2 + 2 * 130, 0},
    };
    Expect_rows(36, stream, false, reseed);

    // A seed whose jolt's first try lands just above the box (y in 45..50): the edge counts.
    int seed8 = 100;
    for (;; ++seed8) {
        boss_test::Game_draws probe(seed8);
        const double y = 100.0 + 100.0 * std::sin(probe.Sym_double(Pi));
        if (y >= 45.0 && y < 50.0) break;
    }
    boss_test::Game_draws k8(seed8);
    const Kind36_hop jolt = Kind36_move(k8);
    const double w = k8.Sym_double(Two_pi);
    const float sp0 = 2.5f + k8.Sym_float(1.5f);
    const int r0 = k8.Sym_int(10000);
    k8.Skip(2 * 38);
    const float sp39 = 2.5f + k8.Sym_float(1.5f);
    const int r39 = k8.Sym_int(10000);
    const boss_test::Row jolts[] = {
        {"nothing before c = 50", 8, 5, 50, '-', 0, 0, F::Draws, 0, 0},
        {"ring base kept", 8, 5, 51, '-', 0, 0, F::Boss_work0, w, 0},
        {"ring bullet 0", 8, 5, 51, 'b', 0, 0, F::Angle, w, 1e-9},
        {"ring bullet 0", 8, 5, 51, 'b', 0, 0, F::Speed, sp0, 0},
        {"ring bullet 0", 8, 5, 51, 'b', 0, 0, F::Value, 129996.0 + r0, 0},
        {"ring bullet 0", 8, 5, 51, 'b', 0, 0, F::X, 200.0 + sp0 * std::cos(w), 1e-4},
        {"ring bullet 39", 8, 5, 51, 'b', 0, -1, F::Angle, w + Two_pi * 39 / 40, 1e-9},
        {"ring bullet 39", 8, 5, 51, 'b', 0, -1, F::Speed, sp39, 0},
        {"ring bullet 39", 8, 5, 51, 'b', 0, -1, F::Value, 129996.0 + r39, 0},
        {"draws", 8, 5, 51, '-', 0, 0, F::Draws, jolt.tries + 1.0 + 40 * 2, 0},
        // The 2-frame jolt, stepped at frames 52 and 53, stops d / 4 short: from + d (2 / 2 - 1 / 4).
        {"jolt", 8, 5, 53, '-', 0, 0, F::Boss_x, 200.0 + (jolt.x - 200.0) * 0.75, 1e-3},
        {"jolt", 8, 5, 53, '-', 0, 0, F::Boss_y, 100.0 + (jolt.y - 100.0) * 0.75, 1e-3},
    };
    Expect_rows(36, jolts, false, [seed8] { Rnd_Seed(seed8); });
}

// ---------------------------------------------------------------- every phase

const Fight_phase every_phase[] = {
    {36, 0, 350}, {36, 1, 200}, {36, 2, 250}, {36, 3, 650},  {36, 4, 200},  {36, 5, 150},
    {36, 6, 200}, {36, 7, 250}, {36, 8, 900}, {36, 9, 300},  {36, 10, 700}, {37, 0, 400},
    {37, 1, 350}, {37, 2, 250}, {37, 3, 250}, {37, 4, 150},  {37, 5, 400},  {37, 6, 250},
    {37, 7, 400}, {37, 8, 320}, {37, 9, 320}, {37, 10, 400}, {37, 11, 320},
};

// The same seed gives the same frames, and a phase fought after another gives the trace of a fresh
// fight (the kind keeps nothing between phases).
TEST_F(Stage8, SameSeedSameFramesAfterAnotherPhaseToo) { Expect_same_frames_after_another(every_phase, {5}); }

TEST_F(Stage8, RobustnessSweepKeepsEveryObjectFinite) {
    Expect_sound_sweep(every_phase, Own_frames, {.bullet_slots = 6000, .laser_slots = 2000});
}

}  // namespace
