// The stage-1 bosses (kinds 0-3) and the test boss (kind 39) fought headless through the real boss
// update, with the stage's drawing of the boss pools after every frame.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "Boss_fixture.h"
#include "boss/patterns/Pattern_kit.h"

namespace {

using namespace boss_test;

using Patterns = Boss_fight;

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
    {3, 0, 170}, {3, 1, 300}, {3, 2, 300}, {3, 3, 300}, {39, 0, 120},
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

}  // namespace
