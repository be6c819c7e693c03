// Stage-6 bosses of kinds 24, 25 and 32 fought headless through the real boss update, with the stage's
// drawing of the boss pools after every frame. The boss stands at (200, 100) and the player at
// (200, 400) unless a test moves them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"
#include "core/m_MATH.h"
#include "effects/FLASH_SCREEN.h"
#include "platform/Gfx.h"

namespace {

using Stage6c = Boss_fight;

constexpr double Pi = pattern_kit::Pi;
constexpr double Half_pi = pattern_kit::Half_pi;
constexpr double Two_pi = pattern_kit::Two_pi;

double wrapped(double a) {
    while (a < 0.0) a += Two_pi;
    while (a >= Two_pi) a -= Two_pi;
    return a;
}

void loads_pending() { Singleton<m_ASync>::Get().loads_pending = 1; }

// A bullet placed by hand before the first frame, so that it takes slot 0 (or the next free one).
Bullet_rec& place(Boss_control& b, float x, float y, int state, double angle, float speed) {
    Bullet_rec& r = b.bullets->Rec(b.bullets->Fire_bullet(x, y, 84));
    r.state = state;
    r.angle = angle;
    r.speed = speed;
    return r;
}

// ---------------------------------------------------------------- kind 24

// Phase 0 spawns a line whenever (t mod 200) mod (10 - 3 level) is 0. While loads are pending every line
// lives L = 200 frames (to age 230), so over t = 0..200 none is gone: 21, 30 (0, 7, ..., 196 and 200), 51
// and 201 lines. At level 1 the lines of t = 196 and 200 are four frames apart.
TEST_F(Stage6c, Kind24Phase0LineCadenceByLevel) {
    for (const auto& [raw, lines] :
         {std::pair{0, 21}, std::pair{1, 30}, std::pair{2, 51}, std::pair{3, 201}}) {
        SCOPED_TRACE(raw);
        Start(24, 0, raw);
        loads_pending();
        for (int t = 0; t <= 200; ++t) {
            const int before = Lasers(1);
            Step();
            if (raw == 1 && t >= 190) {
                EXPECT_EQ(Lasers(1) - before, t == 196 || t == 200 ? 1 : 0) << t;
            }
        }
        EXPECT_EQ(Lasers(1), lines);
    }
}

// One sprinkler line at level 0 with live draws: the value, then its life. Then, loads pending, a line of
// life 200: at age 50 it points left (pi/2 + pi/2 sin(pi/2)) at radius 35/2 (length 10 + 0.5 a frame);
// from age 200 it thickens by 50/200 and grows by 1; at age 230 it fires two shots at 30 along itself
// and back (its last swing angle, from age 199) and goes. A shot starts at age 10 (anim 10 div 3 = 3).
TEST_F(Stage6c, Kind24Phase0LineSwingsThickensAndFiresBothWays) {
    Start(24, 0, 0);
    Step();
    EXPECT_EQ(Draws(), 2u);
    const Laser_rec& live = *Live_lasers()[0];
    EXPECT_EQ(live.graphic, 1);
    EXPECT_EQ(live.hits_on, 0);
    EXPECT_EQ(live.is_protected, 1);
    EXPECT_EQ(live.colour_override, 0);
    EXPECT_FLOAT_EQ(live.hit_ratio, 0.6f);
    EXPECT_GE(live.aux1, 100.0f);
    EXPECT_LE(live.aux1, 300.0f);

    Start(24, 0, 0);
    loads_pending();
    Run(51);
    Laser_rec& l = *Live_lasers()[0];
    EXPECT_NEAR(l.orbit_angle, Pi, 1e-9);
    EXPECT_EQ(l.orbit_radius, 17.5f);
    EXPECT_EQ(l.length, 35.5f);
    EXPECT_NEAR(l.pos->x, 182.5f, 1e-4);
    EXPECT_NEAR(l.pos->y, 100.0f, 1e-4);
    Run(150);  // ages 51..200
    EXPECT_EQ(l.length, 111.0f);
    EXPECT_EQ(l.width, 2.25f);
    Run(29);  // ages 201..229
    EXPECT_EQ(Bullets(1), 0);
    Step();  // age 230
    EXPECT_EQ(l.active, 0);
    EXPECT_EQ(Lasers(1), 23);  // 24 spawned by t = 230
    ASSERT_EQ(Bullets(1), 2);
    const double swing = Half_pi + Half_pi * std::sin(199 * Pi / 100);
    const std::vector<Bullet_rec*> shots = Live_bullets();
    for (int k = 0; k < 2; ++k) {
        const Bullet_rec& s = *shots[static_cast<std::size_t>(k)];
        const double a = swing + k * Pi;
        EXPECT_NEAR(s.angle, a, 1e-6);
        EXPECT_EQ(s.speed, 30.0f);
        EXPECT_NEAR(s.pos->x, 200.0 + 30.0 * std::cos(a), 1e-3);
        EXPECT_NEAR(s.pos->y, 100.0 + 30.0 * std::sin(a), 1e-3);
        EXPECT_EQ(s.frame, 11);
        EXPECT_EQ(s.colour_override, 3);
        EXPECT_EQ(s.is_protected, 1);
        EXPECT_EQ(s.value, 30000);
        EXPECT_EQ(s.graphic, 84);
    }
    EXPECT_TRUE(Sounded(39));
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes[0].x, 200.0f);
    EXPECT_EQ(flashes[0].y, 100.0f);
    EXPECT_EQ(flashes[0].colour, 0);
}

// A line of life 150.7 swings to age 149, thickens from 150 and fires and goes at 180.
TEST_F(Stage6c, Kind24Phase0FractionalLifeEndsAtItsWholePartPlus30) {
    Start(24, 0, 0);
    loads_pending();
    Step();
    Laser_rec& l = *Live_lasers()[0];
    l.aux1 = 150.7f;
    Run(149);  // ages 1..149
    EXPECT_EQ(l.width, 2.0f);
    EXPECT_NEAR(l.orbit_angle, Half_pi + Half_pi * std::sin(149 * Pi / 100), 1e-9);
    Step();
    EXPECT_FLOAT_EQ(l.width, 2.0f + 50.0f / 150.7f);
    Run(29);
    EXPECT_EQ(l.active, 1);
    EXPECT_EQ(Bullets(1), 0);
    Step();
    EXPECT_EQ(l.active, 0);
    EXPECT_EQ(Bullets(1), 2);
}

// Phase 1 at level 3: four lines at once (the base angle, then four values), each firing twenty shots
// at ages 100-119 (spread, value, age per shot).
TEST_F(Stage6c, Kind24Phase1FanFiresTwentyShotsPerLine) {
    Start(24, 1, 3);
    Step();
    EXPECT_EQ(Draws(), 5u);
    EXPECT_EQ(Lasers(1), 4);
    EXPECT_TRUE(Sounded(8));
    const double base = boss->body1->work[0];
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(Live_lasers()[static_cast<std::size_t>(k)]->orbit_angle, wrapped(base + k * Pi / 2),
                    1e-9);
    Run(99);
    const auto before = Draws();
    Step();  // age 100
    EXPECT_EQ(Draws() - before, 12u);
    EXPECT_EQ(Bullets(1), 4);
    Run(19);
    EXPECT_EQ(Bullets(1), 80);
    EXPECT_EQ(Lasers(1), 4);
    Step();  // age 120
    EXPECT_EQ(Lasers(1), 0);
}

// The rebound limit (2 at level 0) is read once before the four edge tests: a shot one below it meeting
// the top-left corner turns off both edges (5pi/4 -> pi - 5pi/4 -> pi/4) and ends one above it; a shot
// that has used its rebounds flies on out.
TEST_F(Stage6c, Kind24Phase1CornerReboundGoesOneOverTheLimit) {
    Start(24, 1, 0);
    loads_pending();
    Bullet_rec& corner = place(*boss, -5.0f, -5.0f, 1, 5 * Pi / 4, 2.0f);
    corner.work3 = 1.0f;
    Bullet_rec& spent = place(*boss, 405.0f, 200.0f, 1, 0.0, 2.0f);
    spent.work3 = 2.0f;
    Bullet_rec& side = place(*boss, -1.0f, 200.0f, 1, Pi, 2.0f);
    Step();
    EXPECT_EQ(corner.work3, 3.0f);
    EXPECT_NEAR(corner.angle, Pi / 4, 1e-12);
    EXPECT_NEAR(corner.pos->x, 2.0 * std::cos(Pi / 4), 1e-5);
    EXPECT_NEAR(corner.pos->y, 2.0 * std::sin(Pi / 4), 1e-5);
    EXPECT_EQ(spent.work3, 2.0f);
    EXPECT_EQ(spent.pos->x, 407.0f);
    EXPECT_EQ(side.work3, 1.0f);
    EXPECT_NEAR(side.angle, 0.0, 1e-12);
    EXPECT_NEAR(side.pos->x, 2.0f, 1e-5);
}

// Phase 2, loads pending (period 90 at level 0): the lines start at the corners, grow to 160 in 30
// frames, turn to diagonal + pi/4 cos(aux3 pi/120) until m = 69, thicken to 22 at age 79 and fire two
// shots (10 and 15) from each corner at age 80.
TEST_F(Stage6c, Kind24Phase2CornerSweepersFireFromTheCorners) {
    Start(24, 2, 0);
    loads_pending();
    Step();
    ASSERT_EQ(Lasers(1), 4);
    EXPECT_TRUE(Sounded(8));
    const float corners[4][2] = {{0.0f, 0.0f}, {400.0f, 0.0f}, {400.0f, 440.0f}, {0.0f, 440.0f}};
    for (int k = 0; k < 4; ++k) {
        const Laser_rec& l = *Live_lasers()[static_cast<std::size_t>(k)];
        EXPECT_EQ(l.anchor_x, corners[k][0]);
        EXPECT_EQ(l.anchor_y, corners[k][1]);
        EXPECT_EQ(l.aux2, 90.0f);
        const double diagonal = Pi / 4 + k * Pi / 2;
        // The last line points at 2 pi as a float, which the pool wraps to just above 0.
        EXPECT_EQ(l.orbit_angle, wrapped(static_cast<float>(static_cast<float>(diagonal) + Pi / 4)));
    }
    Run(29);
    EXPECT_EQ(Live_lasers()[0]->length, 160.0f);
    Run(49);  // ages 30..78
    Step();   // 79
    EXPECT_EQ(Live_lasers()[0]->width, 22.0f);
    EXPECT_EQ(Bullets(1), 0);
    Step();  // 80
    EXPECT_EQ(Live_lasers()[0]->width, 20.0f);
    ASSERT_EQ(Bullets(1), 8);
    ASSERT_EQ(flashes.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(flashes[static_cast<std::size_t>(k)].x, corners[k / 2][0]);
        EXPECT_EQ(flashes[static_cast<std::size_t>(k)].y, corners[k / 2][1]);
    }
    const double theta = static_cast<float>(static_cast<float>(Pi / 4) + Pi / 4 * std::cos(69 * Pi / 120));
    const Bullet_rec& first = *Live_bullets()[0];
    EXPECT_EQ(first.speed, 10.0f);
    EXPECT_NEAR(first.pos->x, 10.0 * std::cos(theta), 1e-4);
    EXPECT_NEAR(first.pos->y, 10.0 * std::sin(theta), 1e-4);
    EXPECT_EQ(Live_bullets()[1]->speed, 15.0f);
}

// Phase 3 at level 0, t = 0: a ring of six lines (base, then two jitters and a value each: 19 draws) and
// 16 wall lines of 10 (base and 160 values), each with a flash in colour 1. Lines 0 and 5 coincide. At
// age 100 each line fires five shots (10 to 30) from its anchor.
TEST_F(Stage6c, Kind24Phase3RingsAndWalls) {
    Start(24, 3, 0);
    Step();
    EXPECT_EQ(Draws(), 180u);
    EXPECT_EQ(Lasers(1), 6);
    EXPECT_EQ(flashes.size(), 160u);
    for (const auto& f : flashes) EXPECT_EQ(f.colour, 1);
    // Slot i * 10 + j: j = 9 is 128 across its line.
    EXPECT_NEAR(boss->bullets->Rec(9).pos->x, boss->bullets->Rec(59).pos->x, 1e-3);
    EXPECT_NEAR(boss->bullets->Rec(9).pos->y, boss->bullets->Rec(59).pos->y, 1e-3);
    EXPECT_EQ(boss->bullets->Rec(9).is_protected, 0);
    Run(99);
    const auto before = Draws();
    Step();  // t = 100: the first ring's lines are 100 old
    EXPECT_EQ(Draws() - before, 60u);
    EXPECT_EQ(Bullets(1), 30);
    EXPECT_EQ(Lasers(1), 6);  // the ring of t = 60
    ASSERT_EQ(flashes.size(), 30u);
    EXPECT_EQ(flashes[0].x, 200.0f);
    EXPECT_EQ(flashes[0].colour, 1);
    std::vector<float> speeds;
    for (const Bullet_rec* r : Live_bullets())
        if (r->state == 1) speeds.push_back(r->speed);
    EXPECT_EQ(std::vector<float>(speeds.begin(), speeds.begin() + 5),
              (std::vector<float>{10.0f, 15.0f, 20.0f, 25.0f, 30.0f}));
}

// Phase 4 at level 0, t = 0: two curlers, a ring of 45 and one trail per curler (2 + 1 + 45 + 2 draws).
// A curler aims at the player from where it stands at age 100 and starts at 0.5; its trail (dropped at
// its age 0) hurts until age 100 and goes at 150.
TEST_F(Stage6c, Kind24Phase4CurlerAimsAtAge100AndItsTrailFades) {
    Start(24, 4, 0);
    Step();
    EXPECT_EQ(Draws(), 50u);
    EXPECT_EQ(Bullets(1), 2);
    EXPECT_EQ(Bullets(3), 45);
    EXPECT_EQ(Bullets(2), 2);
    Bullet_rec& curler = boss->bullets->Rec(0);
    Bullet_rec& trail = boss->bullets->Rec(47);
    ASSERT_EQ(trail.state, 2);
    EXPECT_EQ(trail.alpha, 205.0f - 1.3666667f);
    EXPECT_EQ(trail.can_hit, 1);
    EXPECT_NEAR(curler.angle, wrapped(-Half_pi + Pi / 100), 1e-12);
    Run(99);
    EXPECT_EQ(trail.can_hit, 1);
    const Float_pair p = *curler.pos;
    Step();  // age 100
    const double aim = wrapped(static_cast<double>(Atan2_float(400.0f - p.y, 200.0f - p.x)));
    EXPECT_NEAR(curler.angle, aim, 1e-12);
    EXPECT_EQ(curler.speed, 0.5f);
    EXPECT_NEAR(curler.pos->x, p.x + 0.5 * std::cos(aim), 1e-4);
    EXPECT_EQ(trail.can_hit, 0);
    EXPECT_FALSE(Sounded(40));  // 100 is no multiple of 3
    Run(2);
    EXPECT_EQ(curler.speed, 1.5f);
    EXPECT_TRUE(Sounded(40));
    Run(47);
    EXPECT_EQ(trail.active, 1);
    Step();  // trail age 150
    EXPECT_EQ(trail.active, 0);
}

// Phase 5 at level 0: t = 0 draws the store, beam 1's value and a ring of six lines (base and values);
// at t = 60 beam 1 sprays five shots (offsets, spread, value, age) and the ring fires 30 (value, age).
// Beam 1 turns pi/150 a frame clockwise and goes at age 360.
TEST_F(Stage6c, Kind24Phase5BeamsAndRingLines) {
    Start(24, 5, 0);
    Step();
    EXPECT_EQ(Draws(), 9u);
    EXPECT_EQ(Lasers(1), 1);
    EXPECT_EQ(Lasers(3), 6);
    Laser_rec& beam = *Live_lasers()[0];
    EXPECT_NEAR(beam.orbit_angle, wrapped(-Half_pi), 1e-12);
    EXPECT_EQ(beam.draw_mode, 2.0f);
    EXPECT_EQ(beam.alpha, 200.0f);
    Run(59);
    const auto before = Draws();
    Step();  // t = 60
    EXPECT_EQ(Draws() - before, 85u);
    EXPECT_EQ(Bullets(1), 35);
    EXPECT_EQ(Lasers(3), 0);
    EXPECT_NEAR(beam.orbit_angle, wrapped(-Half_pi + Pi / 150), 1e-9);
    // The five spray shots lie within 20 px of the boss on each axis before moving 30.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(flashes[static_cast<std::size_t>(k)].colour, 1);
    Run(299);  // to t = 359
    EXPECT_EQ(Lasers(1), 2);
    EXPECT_NEAR(beam.orbit_angle, wrapped(-Half_pi), 1e-6);  // a full turn
    Step();                                                  // t = 360
    EXPECT_EQ(beam.active, 0);
    EXPECT_EQ(Lasers(1), 1);
}

// Phase 6, loads pending at level 0: a ring of 28 at (200, 0) whose centre sinks 0.75 a frame; at age 10
// bullet 0 is at radius 15 and angle 10 pi/950, bullet 1 mirrored at 2pi/28 + 10 pi/950. Its trails
// never hurt.
TEST_F(Stage6c, Kind24Phase6SinkingRingOpensAndMirrors) {
    Start(24, 6, 0);
    loads_pending();
    Step();
    EXPECT_EQ(Bullets(3), 28);
    EXPECT_EQ(Bullets(1), 2);
    EXPECT_EQ(boss->bullets->Rec(30).state, 2);
    EXPECT_EQ(boss->bullets->Rec(30).can_hit, 0);
    Run(10);
    const Bullet_rec& b0 = boss->bullets->Rec(2);
    const Bullet_rec& b1 = boss->bullets->Rec(3);
    EXPECT_EQ(b0.grace, 300);
    EXPECT_EQ(b0.work5, 8.25f);
    const double t0 = 10 * Pi / 950, t1 = 1 * Two_pi / 28 + 10 * Pi / 950;
    EXPECT_NEAR(b0.pos->x, 200.0 + 15.0 * std::cos(t0), 1e-4);
    EXPECT_NEAR(b0.pos->y, 8.25 + 15.0 * std::sin(t0), 1e-4);
    EXPECT_NEAR(b1.pos->x, 200.0 - 15.0 * std::cos(t1), 1e-4);
    EXPECT_NEAR(b1.pos->y, 8.25 + 15.0 * std::sin(t1), 1e-4);
    EXPECT_NEAR(b1.angle, wrapped(-t1), 1e-9);
}

// Phase 7 at level 0: the walls lie wholly on one side of the boss (line 0, heading right, from 40 to 12
// above it); a shot crossing the left wall stands on it for 50 frames turning from 3pi/4 to pi/4, leaves at
// 30 and is culled through the bottom edge.
TEST_F(Stage6c, Kind24Phase7ShotTurnsOnTheSideWall) {
    Start(24, 7, 0);
    loads_pending();
    Bullet_rec& s = place(*boss, -3.0f, 200.0f, 1, 3 * Pi / 4, 30.0f);
    s.frame = 5;
    s.work4 = 30.0f;
    s.work5 = static_cast<float>(3 * Pi / 4);
    Step();
    EXPECT_EQ(Bullets(0), 80);
    for (int j = 0; j < 8; ++j) {
        const Bullet_rec& w = boss->bullets->Rec(1 + j);
        EXPECT_EQ(w.pos->y, 100.0f + 4.0f * static_cast<float>(j - 10));
        EXPECT_EQ(w.pos->x, 201.5f);
    }
    EXPECT_EQ(s.state, 2);
    EXPECT_EQ(s.work3, 1.0f);
    EXPECT_EQ(s.pos->x, 0.0f);
    EXPECT_EQ(s.pos->y, 200.0f);
    Run(49);
    EXPECT_EQ(s.state, 2);
    EXPECT_EQ(s.pos->x, 0.0f);
    Step();
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.work3, -1.0f);
    EXPECT_NEAR(s.angle, Pi / 4, 1e-6);
    EXPECT_NEAR(s.pos->x, 30.0 * std::cos(Pi / 4), 1e-3);
    EXPECT_NEAR(s.pos->y, 200.0 + 30.0 * std::sin(Pi / 4), 1e-3);
    Run(15);
    EXPECT_EQ(s.active, 0);
}

// Phase 8: the black-out at c = 0 (fade-in 0: whole at once, gone in 10 frames, then a whole white
// screen), the ring round the player flying along boss -> player, and the ship slowed in c = 1..59 only,
// while the ring crawls at 30 / 20.
TEST_F(Stage6c, Kind24Phase8BlackOutAndSlowWindow) {
    Start(24, 8, 0);
    Step();
    EXPECT_EQ(Draws(), 270u);  // 90 bullets: two radii and a value each
    EXPECT_TRUE(Sounded(62));
    EXPECT_EQ(boss->player_flag, 0);
    EXPECT_EQ(flashes.size(), 90u);
    EXPECT_EQ(flashes[0].x, 200.0f);
    EXPECT_EQ(flashes[0].y, 100.0f);
    for (const Bullet_rec* r : Live_bullets()) {
        EXPECT_NEAR(r->angle, Half_pi, 1e-7);
        EXPECT_EQ(r->speed, 30.0f);
    }
    FLASH_SCREEN& f = Singleton<FLASH_SCREEN>::Get();
    EXPECT_EQ(f.active, 1);
    EXPECT_EQ(f.colour, Gfx_Make_color(0, 0, 0));
    EXPECT_EQ(f.fade_in, 0);
    EXPECT_EQ(f.fade_out, 5);
    EXPECT_EQ(f.duration, 10);
    EXPECT_EQ(f.layer, 0);
    EXPECT_EQ(f.x2, 640);
    EXPECT_EQ(f.y2, 480);
    const int alphas[10] = {255, 255, 255, 255, 255, 255, 204, 153, 102, 51};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(f.Alpha(), alphas[k]) << k;
        f.Update();
    }
    EXPECT_EQ(f.active, 0);
    EXPECT_EQ(f.colour, Gfx_Make_color(255, 255, 255));
    EXPECT_EQ(f.x1, 0);
    EXPECT_EQ(f.y2, 480);
    for (int t = 1; t <= 300; ++t) {
        Step();
        const int c = t % 300;
        EXPECT_EQ(boss->player_flag, 1 <= c && c <= 59 ? 1 : 0) << t;
        if (c == 1 || c == 59 || c == 60) {
            for (const Bullet_rec* r : Live_bullets()) {
                if (r->state == 1) {
                    EXPECT_EQ(r->speed, c == 60 ? 30.0f : 1.5f) << t;
                }
            }
        }
        if (c == 100) {
            EXPECT_EQ(Bullets(2), 22);
        }
        EXPECT_EQ(Sounded(62), c == 190 || c == 0) << t;
    }
}

// The slow flag goes with the fight: a one-phase fight ended inside the window leaves the ship free.
TEST_F(Stage6c, Kind24Phase8FightEndClearsTheSlowFlag) {
    Start(24, 8, 0);
    Run(30);
    EXPECT_EQ(boss->player_flag, 1);
    boss->body1->hp = 0;
    for (int k = 0; k < 5 && boss->Phase_state() == 2; ++k) Step();
    EXPECT_NE(boss->Phase_state(), 2);
    EXPECT_EQ(boss->player_flag, 0);
}

// Phase 9 at level 0, loads pending: the first edge throws a shot at the player (from (0, 200): pi/4),
// the second mirrors it; a shot within 170 of the player crawls at 30 / 30 for 59 frames, then flies at
// 30 though still near, and leaving the range resets its count.
TEST_F(Stage6c, Kind24Phase9ThrowThenMirrorAndTheNearCount) {
    Start(24, 9, 0);
    loads_pending();
    boss->player_flag = 1;
    Bullet_rec& a = place(*boss, -2.0f, 200.0f, 1, Pi, 30.0f);
    a.work3 = 30.0f;
    a.work5 = 1.0f;
    Bullet_rec& n = place(*boss, 200.0f, 300.0f, 1, 0.0, 30.0f);
    n.work3 = 30.0f;
    n.work5 = 1.0f;
    Step();
    EXPECT_EQ(boss->player_flag, 0);
    EXPECT_NEAR(a.angle, Pi / 4, 1e-7);
    EXPECT_EQ(a.work5, -1.0f);
    EXPECT_NEAR(a.pos->x, 30.0 * std::cos(Pi / 4), 1e-4);
    // Second contact: the top edge mirrors.
    *a.pos = Float_pair{100.0f, -1.0f};
    a.angle = 3 * Pi / 2;
    EXPECT_EQ(n.work4, 1.0f);
    EXPECT_EQ(n.speed, 1.0f);
    Step();
    EXPECT_NEAR(a.angle, Half_pi, 1e-9);
    EXPECT_EQ(a.work5, 1.0f);
    EXPECT_EQ(a.pos->y, 30.0f);
    Run(57);  // near frames 3..59
    EXPECT_EQ(n.work4, 59.0f);
    EXPECT_EQ(n.pos->x, 259.0f);
    Step();  // 60: full speed though near
    EXPECT_EQ(n.speed, 30.0f);
    EXPECT_EQ(n.pos->x, 289.0f);
    Run(2);  // 319, 349: dx 119 and 149 near (155 < 170), then ...
    EXPECT_EQ(n.work4, 62.0f);
    Step();  // ... (349, 300) is 179 away: the count resets
    EXPECT_EQ(n.work4, 0.0f);
    EXPECT_EQ(n.pos->x, 379.0f);
}

// ---------------------------------------------------------------- kind 24, every phase by hand

using boss_test::F;
using Stage6c_rows = Pin_fight;

// The known-sequence generator of these tables is the game's own: the first draws of a seed agree.
TEST_F(Stage6c_rows, KnownDrawsFollowTheRunsGenerator) {
    for (const int seed : {0, 1, 4357}) {
        boss_test::Game_draws known(seed);
        Rnd_Seed(seed);
        for (int k = 0; k < 700; ++k) ASSERT_EQ(Rnd_Get(10000), known.Get(10000)) << seed << " " << k;
    }
}

// With loads pending every draw gives 0: no jitter, values 30000 (raw 0) or 63332 (raw 2), a random age
// of 10 (then one pool step: 11). The boss stands at (200, 100), the player at (200, 400).
const boss_test::Row kind24_rows[] = {
    // Phase 0: the first line at t = 0: pi/2 + pi/2 sin 0, radius 10/2, length 10 + 100/200.
    {"line", 0, 0, 1, 'l', 1, 0, F::Orbit_angle, Half_pi, 1e-9},
    {"line", 0, 0, 1, 'l', 1, 0, F::Orbit_radius, 5.0, 0},
    {"line", 0, 0, 1, 'l', 1, 0, F::Length, 10.5, 0},
    {"line", 0, 0, 1, 'l', 1, 0, F::Width, 2.0, 0},
    {"line", 0, 0, 1, 'l', 1, 0, F::X, 200.0},
    {"line", 0, 0, 1, 'l', 1, 0, F::Y, 105.0},  // 100 + 5 down
    {"line", 0, 0, 1, 'l', 1, 0, F::Anchor_x, 200.0, 0},
    {"line", 0, 0, 1, 'l', 1, 0, F::Anchor_y, 100.0, 0},
    {"line", 0, 0, 1, 'l', 1, 0, F::Aux1, 200.0, 0},  // 200 + 0
    {"line", 0, 0, 1, 'l', 1, 0, F::Value, 30000, 0},
    {"line", 0, 0, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"line", 0, 0, 1, 'l', 1, 0, F::Graphic, 1, 0},
    {"line", 0, 0, 1, 'l', 1, 0, F::Colour_override, 0, 0},
    {"start sound", 0, 0, 1, '-', 0, 0, F::Sound, 6, 0},
    // Age 150: pi/2 + pi/2 sin(1.5 pi) = 0; radius (10 + 150 x 0.5) / 2 = 42.5 before the growth.
    {"swing", 0, 0, 151, 'l', 1, 0, F::Orbit_angle, 0.0, 1e-6},
    {"swing", 0, 0, 151, 'l', 1, 0, F::Orbit_radius, 42.5, 0},
    {"swing", 0, 0, 151, 'l', 1, 0, F::Length, 85.5, 1e-3},
    {"swing", 0, 0, 151, 'l', 1, 0, F::X, 242.5, 1e-3},
    {"swing", 0, 0, 151, 'l', 1, 0, F::Y, 100.0, 1e-3},
    {"level 2 cadence: t = 0, 4, 8", 0, 2, 9, 'l', 1, 0, F::Count, 3, 0},
    // Phase 1: store1 0, one line at level 0 (three at level 2, 2 pi/3 apart); length 10 + 10.
    {"fan", 1, 0, 1, 'l', 1, 0, F::Orbit_angle, 0.0, 1e-9},
    {"fan", 1, 0, 1, 'l', 1, 0, F::Length, 20.0, 0},
    {"fan", 1, 0, 1, 'l', 1, 0, F::X, 210.0},
    {"fan", 1, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    {"fan, level 2", 1, 2, 1, 'l', 1, 0, F::Count, 3, 0},
    {"fan, level 2", 1, 2, 1, 'l', 1, -1, F::Orbit_angle, 2 * Two_pi / 3, 1e-9},
    {"fan, level 2", 1, 2, 1, 'l', 1, -1, F::X, 200.0 + 10.0 * std::cos(2 * Two_pi / 3)},
    {"fan, level 2", 1, 2, 1, 'l', 1, -1, F::Y, 100.0 + 10.0 * std::sin(2 * Two_pi / 3)},
    // Age 100: the first shot, along the line at 30, then one step.
    {"shot", 1, 0, 101, 'b', 1, 0, F::X, 230.0},
    {"shot", 1, 0, 101, 'b', 1, 0, F::Y, 100.0},
    {"shot", 1, 0, 101, 'b', 1, 0, F::Angle, 0.0, 1e-9},
    {"shot", 1, 0, 101, 'b', 1, 0, F::Speed, 30.0, 0},
    {"shot", 1, 0, 101, 'b', 1, 0, F::Age, 11, 0},
    {"shot", 1, 0, 101, 'b', 1, 0, F::Colour_override, 3, 0},  // (10 div 3) mod 6
    {"shot", 1, 0, 101, 'b', 1, 0, F::Graphic, 84, 0},
    {"shot", 1, 0, 101, 'b', 1, 0, F::Protected, 1, 0},
    {"shot", 1, 0, 101, 'b', 1, 0, F::Value, 30000, 0},
    {"shot", 1, 0, 101, 'b', 1, 0, F::Work3, 0, 0},
    {"shot", 1, 0, 101, 'l', 1, 0, F::Length, 1020.0, 0},  // 10 + 101 x 10
    {"shot", 1, 0, 101, 'l', 1, 0, F::Orbit_radius, 510.0, 0},
    {"shot flash", 1, 0, 101, '-', 0, 0, F::Flash_colour, 0, 0},
    {"shot flash", 1, 0, 101, '-', 0, 0, F::Flash_x, 200.0, 0},
    {"shot sound", 1, 0, 101, '-', 0, 0, F::Sound, 39, 0},
    // 200 + 30 k passes W at t = 106 (410); t = 107 puts it on 400 turned to pi - 0, one rebound, then 370.
    {"rebound", 1, 0, 108, 'b', 1, 0, F::X, 370.0, 1e-3},
    {"rebound", 1, 0, 108, 'b', 1, 0, F::Angle, Pi, 1e-9},
    {"rebound", 1, 0, 108, 'b', 1, 0, F::Work3, 1.0, 0},
    // Phase 2: corners; orbit float(pi/4 + k pi/2) + pi/4 cos 0; length 15, radius 7.5.
    {"corner lines", 2, 0, 1, 'l', 1, 0, F::Count, 4, 0},
    {"corner lines", 2, 0, 1, 'l', 1, 0, F::Orbit_angle, Half_pi, 1e-6},
    {"corner lines", 2, 0, 1, 'l', 1, 0, F::X, 0.0},
    {"corner lines", 2, 0, 1, 'l', 1, 0, F::Y, 7.5},
    {"corner lines", 2, 0, 1, 'l', 1, 0, F::Aux1, Pi / 4, 1e-6},
    {"corner lines", 2, 0, 1, 'l', 1, 0, F::Aux2, 90.0, 0},  // 90 - 0 + 0
    {"corner lines", 2, 0, 1, 'l', 1, 0, F::Aux3, 1.0, 0},
    {"corner lines", 2, 0, 1, 'l', 1, 1, F::X, 392.5},  // (W, 0), along pi
    {"corner lines", 2, 0, 1, 'l', 1, 1, F::Y, 0.0},
    {"corner lines", 2, 0, 1, 'l', 1, -1, F::Anchor_y, 440.0, 0},
    {"corner lines", 2, 0, 1, 'l', 1, -1, F::Orbit_angle, 0.0, 1e-6},  // 7pi/4 + pi/4
    {"corner lines", 2, 0, 1, 'l', 1, -1, F::X, 7.5},
    {"corner lines", 2, 0, 1, 'l', 1, -1, F::Y, 440.0},
    {"corner lines", 2, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    // a = 20: pi/4 + pi/4 cos(20 pi/120); length 10 + 21 x 5.
    {"sweep", 2, 0, 21, 'l', 1, 0, F::Orbit_angle, Pi / 4 + Pi / 4 * std::cos(20 * Pi / 120), 1e-6},
    {"sweep", 2, 0, 21, 'l', 1, 0, F::Length, 115.0, 0},
    {"sweep", 2, 0, 21, 'l', 1, 0, F::X, 57.5 * std::cos(Pi / 4 + Pi / 4 * std::cos(20 * Pi / 120)), 1e-3},
    // m = P - 10 = 80: the counter stopped at 70, so the line holds its a = 69 angle; width 2 + 20 - 2.
    {"corner shots", 2, 0, 81, 'b', 1, 0, F::Count, 8, 0},
    {"corner shots", 2, 0, 81, 'b', 1, 0, F::Speed, 10.0, 0},
    {"corner shots", 2, 0, 81, 'b', 1, 0, F::Angle, Pi / 4 + Pi / 4 * std::cos(69 * Pi / 120), 1e-6},
    {"corner shots", 2, 0, 81, 'b', 1, 0, F::X, 10.0 * std::cos(Pi / 4 + Pi / 4 * std::cos(69 * Pi / 120)),
     1e-3},
    {"corner shots", 2, 0, 81, 'b', 1, 0, F::Y, 10.0 * std::sin(Pi / 4 + Pi / 4 * std::cos(69 * Pi / 120)),
     1e-3},
    {"corner shots", 2, 0, 81, 'b', 1, 1, F::Speed, 15.0, 0},
    {"corner shots", 2, 0, 81, 'b', 1, -1, F::Speed, 15.0, 0},
    {"corner shots", 2, 0, 81, 'b', 1, -1, F::Angle, 7 * Pi / 4 + Pi / 4 * std::cos(69 * Pi / 120), 1e-5},
    {"corner shots", 2, 0, 81, 'b', 1, -1, F::Y,
     440.0 + 15.0 * std::sin(7 * Pi / 4 + Pi / 4 * std::cos(69 * Pi / 120)), 1e-3},
    {"corner shots", 2, 0, 81, 'b', 1, -1, F::Age, 11, 0},
    {"corner shots", 2, 0, 81, 'l', 1, 0, F::Width, 20.0, 0},
    {"corner shots", 2, 0, 81, '-', 0, 0, F::Flash_x, 0.0, 0},
    {"corner shots", 2, 0, 81, '-', 0, 0, F::Flash_y, 0.0, 0},
    // Phase 3: a ring of 6 (10 at level 2) every 60 (40); walls of 16 x 10 at r = 8 (4j - 20), the one at
    // r = -160 straight above the boss culled at once (y -60).
    {"ring", 3, 0, 1, 'l', 1, 0, F::Count, 6, 0},
    {"ring", 3, 0, 1, 'l', 1, 0, F::Width, 4.0, 0},
    {"ring", 3, 0, 1, 'l', 1, 0, F::Length, 11.0, 0},
    {"ring", 3, 0, 1, 'l', 1, 0, F::Draw_mode, 2.0, 0},
    {"ring", 3, 0, 1, 'l', 1, 0, F::Alpha, 200.0, 0},
    {"ring", 3, 0, 1, 'l', 1, 0, F::X, 205.5},
    {"ring", 3, 0, 1, 'l', 1, -1, F::Orbit_angle, 5 * Two_pi / 6, 1e-9},
    {"ring", 3, 0, 1, 'l', 1, -1, F::X, 200.0 + 5.5 * std::cos(5 * Two_pi / 6)},
    {"ring", 3, 0, 1, 'l', 1, -1, F::Y, 100.0 + 5.5 * std::sin(5 * Two_pi / 6)},
    {"walls", 3, 0, 1, 'b', 0, 0, F::Count, 156, 0},
    {"walls", 3, 0, 1, 'b', 0, 0, F::X, 201.0},  // r = -128 across heading 0, then 1 along it
    {"walls", 3, 0, 1, 'b', 0, 0, F::Y, -28.0},
    {"walls", 3, 0, 1, 'b', 0, 0, F::Angle, 0.0, 1e-9},
    {"walls", 3, 0, 1, 'b', 0, 0, F::Speed, 1.0, 0},
    {"walls", 3, 0, 1, 'b', 0, 0, F::Graphic, 3, 0},
    {"walls", 3, 0, 1, 'b', 0, 0, F::Draw_mode, 1.0, 0},
    {"walls", 3, 0, 1, 'b', 0, 0, F::Protected, 0, 0},
    {"walls", 3, 0, 1, 'b', 0, 9, F::X, 200.0 - 160.0 * std::cos(Two_pi / 5 + Half_pi) + std::cos(Two_pi / 5),
     1e-3},
    {"walls", 3, 0, 1, 'b', 0, 9, F::Y, 100.0 - 160.0 * std::sin(Two_pi / 5 + Half_pi) + std::sin(Two_pi / 5),
     1e-3},
    {"walls", 3, 0, 1, 'b', 0, -1, F::X, 201.0},  // line 15 on line 0, r = 128
    {"walls", 3, 0, 1, 'b', 0, -1, F::Y, 228.0},
    {"walls", 3, 0, 1, '-', 0, 0, F::Flashes, 160, 0},
    {"walls", 3, 0, 1, '-', 0, 0, F::Flash_colour, 1, 0},
    {"walls, level 2", 3, 2, 1, 'b', 0, 0, F::Count, 120, 0},
    {"walls, level 2", 3, 2, 1, 'b', 0, 0, F::X, 200.0 - (-120.0) * 0.0 + 1.0, 1e-3},
    {"walls, level 2", 3, 2, 1, 'b', 0, 0, F::Y, -20.0, 1e-3},  // 100 + 6 x (-20)
    {"walls, level 2", 3, 2, 1, 'b', 0, 0, F::Value, 63332, 0},
    {"rings, level 2", 3, 2, 41, 'l', 1, 0, F::Count, 20, 0},
    // Age 100: five shots from the anchor along each line at 10..30.
    {"ring shots", 3, 0, 101, 'b', 1, 0, F::Count, 30, 0},
    {"ring shots", 3, 0, 101, 'b', 1, 0, F::Speed, 10.0, 0},
    {"ring shots", 3, 0, 101, 'b', 1, 0, F::X, 210.0},
    {"ring shots", 3, 0, 101, 'b', 1, 0, F::Age, 11, 0},
    {"ring shots", 3, 0, 101, 'b', 1, -1, F::Speed, 30.0, 0},
    {"ring shots", 3, 0, 101, 'b', 1, -1, F::Angle, 5 * Two_pi / 6, 1e-9},
    {"ring shots", 3, 0, 101, 'b', 1, -1, F::X, 215.0, 1e-3},
    {"ring shots", 3, 0, 101, 'b', 1, -1, F::Y, 100.0 + 30.0 * std::sin(5 * Two_pi / 6), 1e-3},
    {"ring shots", 3, 0, 101, 'l', 1, 0, F::Count, 6, 0},  // the ring of t = 60 is left
    {"ring shots", 3, 0, 101, '-', 0, 0, F::Flash_colour, 1, 0},
    // Phase 4: curlers (+1, -1) turn pi/100 before their first step at 3; the ring of 45 turns pi/150.
    {"curler", 4, 0, 1, 'b', 1, 0, F::Count, 2, 0},
    {"curler", 4, 0, 1, 'b', 1, 0, F::Angle, -Half_pi + Pi / 100, 1e-9},
    {"curler", 4, 0, 1, 'b', 1, 0, F::Speed, 3.0, 0},
    {"curler", 4, 0, 1, 'b', 1, 0, F::X, 200.0 + 3.0 * std::cos(-Half_pi + Pi / 100)},
    {"curler", 4, 0, 1, 'b', 1, 0, F::Y, 100.0 + 3.0 * std::sin(-Half_pi + Pi / 100)},
    {"curler", 4, 0, 1, 'b', 1, 0, F::Work3, 1.0, 0},
    {"curler", 4, 0, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"curler", 4, 0, 1, 'b', 1, -1, F::Angle, -Half_pi - Pi / 100, 1e-9},
    {"curler", 4, 0, 1, 'b', 1, -1, F::Work3, -1.0, 0},
    {"trail", 4, 0, 1, 'b', 2, 0, F::Count, 2, 0},
    {"trail", 4, 0, 1, 'b', 2, 0, F::X, 200.0, 0},
    {"trail", 4, 0, 1, 'b', 2, 0, F::Y, 100.0, 0},
    {"trail", 4, 0, 1, 'b', 2, 0, F::Speed, 0.0, 0},
    {"trail", 4, 0, 1, 'b', 2, 0, F::Alpha, 205.0 - 1.3666667, 1e-4},
    {"trail", 4, 0, 1, 'b', 2, 0, F::Angle, -Half_pi + Pi / 100, 1e-9},
    {"trail", 4, 0, 1, 'b', 2, 0, F::Can_hit, 1, 0},
    {"trail", 4, 0, 1, 'b', 2, 0, F::Draw_mode, 1.0, 0},
    {"ring", 4, 0, 1, 'b', 3, 0, F::Count, 45, 0},
    {"ring", 4, 0, 1, 'b', 3, 0, F::Graphic, 3, 0},
    {"ring", 4, 0, 1, 'b', 3, 0, F::Angle, Pi / 150, 1e-9},
    {"ring", 4, 0, 1, 'b', 3, 0, F::X, 200.0 + std::cos(Pi / 150)},
    {"ring", 4, 0, 1, 'b', 3, 0, F::Y, 100.0 + std::sin(Pi / 150)},
    {"ring", 4, 0, 1, 'b', 3, 0, F::Draw_mode, 1.0, 0},
    {"ring", 4, 0, 1, 'b', 3, 2, F::Graphic, 13, 0},
    {"ring", 4, 0, 1, 'b', 3, 2, F::Angle, 2 * Two_pi / 45 + Pi / 150, 1e-9},
    {"ring", 4, 0, 1, 'b', 3, 43, F::Angle, 43 * Two_pi / 45 - Pi / 150, 1e-9},
    {"ring", 4, 0, 1, 'b', 3, 43, F::Work3, -1.0, 0},
    {"ring", 4, 0, 1, 'b', 3, -1, F::Graphic, 3, 0},
    {"ring", 4, 0, 1, 'b', 3, -1, F::Angle, 44 * Two_pi / 45 + Pi / 150, 1e-9},
    {"ring, level 2", 4, 2, 1, 'b', 3, 0, F::Count, 75, 0},
    {"curlers, level 2: t = 0 and 100", 4, 2, 101, 'b', 1, 0, F::Count, 4, 0},
    {"ring turned", 4, 0, 101, 'b', 3, 0, F::Angle, 100 * Pi / 150, 1e-6},
    // Age 100: after 100 turned steps the curler stands at 200 + 3 cot(pi/200), 100 + 3; it aims there,
    // from 0 and 0.5 faster, the trail of t = 0 harmless from age 100.
    {"curler aims", 4, 0, 101, 'b', 1, 0, F::Speed, 0.5, 0},
    {"curler aims", 4, 0, 101, 'b', 1, 0, F::Angle,
     std::atan2(400.0 - 103.0, 200.0 - (200.0 + 3.0 / std::tan(Pi / 200))), 2e-5},
    {"curler aims", 4, 0, 101, 'b', 2, 0, F::Can_hit, 0, 0},
    {"curler aims", 4, 0, 101, 'b', 2, 0, F::Alpha, 205.0 - 101 * 1.3666667, 2e-3},
    {"curler speeds up", 4, 0, 103, 'b', 1, 0, F::Speed, 1.5, 0},
    // Phase 5: beam 1 up (width 4, sense +1), a ring of 6 lines at t = 0.
    {"beam", 5, 0, 1, 'l', 1, 0, F::Count, 1, 0},
    {"beam", 5, 0, 1, 'l', 1, 0, F::Orbit_angle, -Half_pi, 1e-9},
    {"beam", 5, 0, 1, 'l', 1, 0, F::Width, 4.0, 0},
    {"beam", 5, 0, 1, 'l', 1, 0, F::Length, 20.0, 0},
    {"beam", 5, 0, 1, 'l', 1, 0, F::Y, 90.0},
    {"beam", 5, 0, 1, 'l', 1, 0, F::Aux1, 1.0, 0},
    {"beam", 5, 0, 1, 'l', 1, 0, F::Draw_mode, 2.0, 0},
    {"beam", 5, 0, 1, 'l', 1, 0, F::Alpha, 200.0, 0},
    {"ring lines", 5, 0, 1, 'l', 3, 0, F::Count, 6, 0},
    {"ring lines", 5, 0, 1, 'l', 3, 1, F::Orbit_angle, Two_pi / 6, 1e-9},
    {"ring lines", 5, 0, 1, 'l', 3, 1, F::Width, 2.0, 0},
    {"ring lines", 5, 0, 1, 'l', 3, 1, F::X, 200.0 + 5.5 * 0.5},
    {"ring lines", 5, 0, 1, 'l', 3, 1, F::Y, 100.0 + 5.5 * std::sin(Two_pi / 6)},
    {"ring lines, level 2", 5, 2, 1, 'l', 3, 0, F::Count, 10, 0},
    // c = 60: the beam sprays five at -pi/2 and turns pi/150; the ring lines fire five each and go.
    {"spray", 5, 0, 61, 'b', 1, 0, F::Count, 35, 0},
    {"spray", 5, 0, 61, 'b', 1, 0, F::Angle, -Half_pi, 1e-9},
    {"spray", 5, 0, 61, 'b', 1, 0, F::Y, 70.0, 1e-3},
    {"spray", 5, 0, 61, 'b', 1, 0, F::Age, 11, 0},
    {"spray", 5, 0, 61, 'b', 1, -1, F::Angle, 5 * Two_pi / 6, 1e-9},
    {"spray", 5, 0, 61, 'b', 1, -1, F::X, 215.0, 1e-3},
    {"spray", 5, 0, 61, 'l', 1, 0, F::Orbit_angle, -Half_pi + Pi / 150, 1e-9},
    {"spray", 5, 0, 61, 'l', 3, 0, F::Count, 0, 0},
    {"beam turns", 5, 0, 101, 'l', 1, 0, F::Orbit_angle, -Half_pi + 41 * Pi / 150, 1e-9},
    // Phase 6: the ring of 28 at (200, 0) sinks 0.75 a frame and opens 1.5 a frame.
    {"sinking ring", 6, 0, 1, 'b', 3, 0, F::Count, 28, 0},
    {"sinking ring", 6, 0, 1, 'b', 3, 0, F::X, 200.0},
    {"sinking ring", 6, 0, 1, 'b', 3, 0, F::Y, 0.75},
    {"sinking ring", 6, 0, 1, 'b', 3, 0, F::Speed, 0.0, 0},
    {"sinking ring", 6, 0, 1, 'b', 3, 0, F::Grace, 300, 0},
    {"sinking ring", 6, 0, 1, 'b', 3, 0, F::Work4, 200.0, 0},
    {"sinking ring", 6, 0, 1, 'b', 3, 0, F::Graphic, 3, 0},
    {"sinking ring", 6, 0, 1, 'b', 3, -1, F::Graphic, 12, 0},
    {"sinking ring", 6, 0, 1, 'b', 3, -1, F::Work3, -1.0, 0},
    {"sinking ring", 6, 0, 1, 'b', 3, -1, F::Work6, 27.0, 0},
    {"sinking ring", 6, 0, 1, 'b', 3, -1, F::Angle, -(27 * Two_pi / 28), 1e-9},
    {"curlers", 6, 0, 1, 'b', 1, 0, F::Count, 2, 0},
    {"harmless trail", 6, 0, 1, 'b', 2, 0, F::Can_hit, 0, 0},
    {"ring, level 2", 6, 2, 1, 'b', 3, 0, F::Count, 36, 0},
    // a = 40: centre y 0.75 x 41, radius 60, theta j 2pi/28 + 40 pi/950.
    {"opening", 6, 0, 41, 'b', 3, 0, F::X, 200.0 + 60.0 * std::cos(40 * Pi / 950), 1e-3},
    {"opening", 6, 0, 41, 'b', 3, 0, F::Y, 30.75 + 60.0 * std::sin(40 * Pi / 950), 1e-3},
    {"opening", 6, 0, 41, 'b', 3, 0, F::Angle, 40 * Pi / 950, 1e-9},
    {"opening", 6, 0, 41, 'b', 3, 1, F::X, 200.0 - 60.0 * std::cos(Two_pi / 28 + 40 * Pi / 950), 1e-3},
    {"opening", 6, 0, 41, 'b', 3, 1, F::Y, 30.75 + 60.0 * std::sin(Two_pi / 28 + 40 * Pi / 950), 1e-3},
    {"opened", 6, 0, 121, 'b', 3, 0, F::X, 200.0 + 150.0 * std::cos(120 * Pi / 950), 1e-3},
    {"opened", 6, 0, 121, 'b', 3, 0, F::Y, 90.75 + 150.0 * std::sin(120 * Pi / 950), 1e-3},
    // Phase 7: fans of 3 at pi/4 and 3pi/4; ten walls of 8 at r = 4 (j - 10), moving 1.5.
    {"fans", 7, 0, 1, 'l', 1, 0, F::Count, 6, 0},
    {"fans", 7, 0, 1, 'l', 1, 0, F::Orbit_angle, Pi / 4, 1e-9},
    {"fans", 7, 0, 1, 'l', 1, 0, F::Length, 11.0, 0},
    {"fans", 7, 0, 1, 'l', 1, -1, F::Orbit_angle, 3 * Pi / 4, 1e-9},
    {"walls", 7, 0, 1, 'b', 0, 0, F::Count, 80, 0},
    {"walls", 7, 0, 1, 'b', 0, 0, F::X, 201.5, 1e-3},
    {"walls", 7, 0, 1, 'b', 0, 0, F::Y, 60.0, 1e-3},
    {"walls", 7, 0, 1, 'b', 0, 0, F::Speed, 1.5, 0},
    {"walls", 7, 0, 1, 'b', 0, -1, F::X,
     200.0 - 12.0 * std::cos(9 * Pi / 5 + Half_pi) + 1.5 * std::cos(9 * Pi / 5), 1e-3},
    {"walls", 7, 0, 1, 'b', 0, -1, F::Y,
     100.0 - 12.0 * std::sin(9 * Pi / 5 + Half_pi) + 1.5 * std::sin(9 * Pi / 5), 1e-3},
    {"walls", 7, 0, 1, 'b', 0, -1, F::Angle, 9 * Pi / 5, 1e-9},
    {"walls", 7, 0, 1, '-', 0, 0, F::Flash_colour, 1, 0},
    {"fans, level 2", 7, 2, 1, 'l', 1, 0, F::Count, 14, 0},
    {"walls, level 2", 7, 2, 1, 'b', 0, 0, F::Count, 160, 0},
    // Age 100: one shot per line at 30, speed and angle kept in work4, work5.
    {"shots", 7, 0, 101, 'b', 1, 0, F::Count, 6, 0},
    {"shots", 7, 0, 101, 'b', 1, 0, F::Angle, Pi / 4, 1e-9},
    {"shots", 7, 0, 101, 'b', 1, 0, F::X, 200.0 + 30.0 * std::cos(Pi / 4), 1e-3},
    {"shots", 7, 0, 101, 'b', 1, 0, F::Work4, 30.0, 0},
    {"shots", 7, 0, 101, 'b', 1, 0, F::Work5, Pi / 4, 1e-6},
    {"shots", 7, 0, 101, 'b', 1, 0, F::Age, 1, 0},
    {"shots", 7, 0, 101, 'b', 1, 0, F::Work3, 0, 0},
    {"shots", 7, 0, 101, '-', 0, 0, F::Flash_colour, 0, 0},
    // Ten steps of 30 cos(pi/4) take them past a side wall (t = 109); at t = 110 they stop on it, then turn
    // 50 steps of -/+ (pi/2)/50 and leave at t = 160 mirrored.
    {"turning", 7, 0, 136, 'b', 2, 0, F::Count, 6, 0},
    {"turning", 7, 0, 136, 'b', 2, 0, F::X, 400.0, 0},
    {"turning", 7, 0, 136, 'b', 2, 0, F::Angle, Half_pi, 1e-6},  // pi/4 + 25 (pi/2)/50
    {"turning", 7, 0, 136, 'b', 2, 0, F::Speed, 0.0, 0},
    {"turning", 7, 0, 136, 'b', 2, 0, F::Work3, -1.0, 0},
    {"turning", 7, 0, 136, 'b', 2, -1, F::X, 0.0, 0},
    {"turning", 7, 0, 136, 'b', 2, -1, F::Angle, Half_pi, 1e-6},  // 3pi/4 - 25 (pi/2)/50
    {"turning", 7, 0, 136, 'b', 2, -1, F::Work3, 1.0, 0},
    {"relaunched", 7, 0, 161, 'b', 1, 0, F::Angle, 3 * Pi / 4, 1e-6},
    {"relaunched", 7, 0, 161, 'b', 1, 0, F::X, 400.0 + 30.0 * std::cos(3 * Pi / 4), 1e-3},
    {"relaunched", 7, 0, 161, 'b', 1, 0, F::Y, 100.0 + 11 * 30.0 * std::sin(Pi / 4), 2e-3},
    {"relaunched", 7, 0, 161, 'b', 1, 0, F::Work3, 1.0, 0},
    {"relaunched", 7, 0, 161, 'b', 1, 0, F::Speed, 30.0, 0},
    {"relaunched", 7, 0, 161, 'b', 1, -1, F::Angle, Pi / 4, 1e-6},
    {"relaunched", 7, 0, 161, 'b', 1, -1, F::X, 30.0 * std::cos(Pi / 4), 1e-3},
    {"relaunched", 7, 0, 161, 'b', 1, -1, F::Work3, -1.0, 0},
    // Phase 8: a ring of 90 at radii 250 about the player, all heading from the boss to the player
    // (pi/2) at 30; from c = 1 they crawl at 30/20.
    {"black-out ring", 8, 0, 1, 'B', 0, 60, F::X, 200.0 + 250.0 * std::cos(60 * Two_pi / 90), 1e-3},
    {"black-out ring", 8, 0, 1, 'B', 0, 60, F::Y, 400.0 + 250.0 * std::sin(60 * Two_pi / 90) + 30.0, 1e-3},
    {"black-out ring", 8, 0, 1, 'B', 0, 60, F::Angle, Half_pi, 1e-6},
    {"black-out ring", 8, 0, 1, 'B', 0, 60, F::Speed, 30.0, 0},
    {"black-out ring", 8, 0, 1, 'B', 0, 60, F::Work3, 30.0, 0},
    {"black-out ring", 8, 0, 1, 'B', 0, 60, F::Value, 30000, 0},
    {"black-out ring", 8, 0, 1, 'B', 0, 60, F::Protected, 1, 0},
    {"black-out ring", 8, 0, 1, '-', 0, 0, F::Flash_x, 200.0, 0},
    {"black-out ring", 8, 0, 1, '-', 0, 0, F::Flash_y, 100.0, 0},
    {"black-out ring", 8, 0, 1, '-', 0, 0, F::Flash_colour, 1, 0},
    {"black-out ring", 8, 0, 1, '-', 0, 0, F::Sound, 62, 0},
    {"black-out ring", 8, 0, 1, '-', 0, 0, F::Sound, 40, 0},
    {"crawl", 8, 0, 2, 'B', 0, 60, F::Speed, 1.5, 0},
    {"crawl", 8, 0, 2, 'B', 0, 60, F::Y, 400.0 + 250.0 * std::sin(60 * Two_pi / 90) + 31.5, 1e-3},
    {"crawl: no shot sound while slowed", 8, 0, 2, '-', 0, 0, F::Sound, -40, 0},
    {"curling ring", 8, 0, 101, 'b', 2, 0, F::Count, 22, 0},  // 11 directions x 2
    {"curling ring", 8, 0, 101, 'b', 2, 0, F::Angle, Pi / 200, 1e-9},
    {"curling ring", 8, 0, 101, 'b', 2, 0, F::Speed, 1.0, 0},
    {"curling ring", 8, 0, 101, 'b', 2, 0, F::X, 200.0 + std::cos(Pi / 200)},
    {"curling ring", 8, 0, 101, 'b', 2, 0, F::Work3, 1.0, 0},
    {"curling ring", 8, 0, 101, 'b', 2, 2, F::Angle, Two_pi / 11 - Pi / 200, 1e-9},
    {"curling ring", 8, 0, 101, 'b', 2, 2, F::Work3, -1.0, 0},
    {"curling ring", 8, 0, 101, 'b', 2, -1, F::Angle, 10 * Two_pi / 11 + Pi / 200, 1e-9},
    {"curling ring", 8, 0, 101, 'b', 2, -1, F::Speed, 1.5, 0},
    {"curling ring, level 2", 8, 2, 101, 'b', 2, 0, F::Count, 68, 0},  // 17 x 4
    {"ring halts", 8, 0, 190, 'b', 2, 0, F::Speed, 0.0, 0},
    {"ring halts", 8, 0, 190, 'b', 2, 0, F::Angle, 89 * Pi / 200, 1e-9},
    {"ring flies", 8, 0, 230, 'b', 2, 0, F::Speed, 30.0, 0},
    // Phase 9: one aimed shot at 30; within 170 of the player (t = 5, y 250) it crawls at 30/30 for 59
    // frames, then flies at 30, passes the bottom at t = 69 and is thrown back up at the player.
    {"aimed shot", 9, 0, 1, 'b', 1, 0, F::Count, 1, 0},
    {"aimed shot", 9, 0, 1, 'b', 1, 0, F::Y, 130.0},
    {"aimed shot", 9, 0, 1, 'b', 1, 0, F::Angle, Half_pi, 1e-6},
    {"aimed shot", 9, 0, 1, 'b', 1, 0, F::Work3, 30.0, 0},
    {"aimed shot", 9, 0, 1, 'b', 1, 0, F::Work5, 1.0, 0},
    {"aimed shot", 9, 0, 1, 'b', 1, 0, F::Work4, 0.0, 0},
    {"aimed shot", 9, 0, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"aimed shot", 9, 0, 1, '-', 0, 0, F::Flash_colour, 1, 0},
    {"aimed shot", 9, 0, 1, '-', 0, 0, F::Sound, 39, 0},
    {"crawls", 9, 0, 6, 'b', 1, 0, F::Y, 251.0, 1e-3},
    {"crawls", 9, 0, 6, 'b', 1, 0, F::Speed, 1.0, 0},
    {"crawls", 9, 0, 6, 'b', 1, 0, F::Work4, 1.0, 0},
    {"crawls", 9, 0, 64, 'b', 1, 0, F::Y, 309.0, 1e-3},
    {"crawls", 9, 0, 64, 'b', 1, 0, F::Work4, 59.0, 0},
    {"speeds off", 9, 0, 65, 'b', 1, 0, F::Speed, 30.0, 0},
    {"speeds off", 9, 0, 65, 'b', 1, 0, F::Y, 339.0, 1e-3},
    {"thrown back", 9, 0, 70, 'b', 1, 0, F::Y, 410.0, 1e-3},
    {"thrown back", 9, 0, 70, 'b', 1, 0, F::Angle, -Half_pi, 1e-6},
    {"thrown back", 9, 0, 70, 'b', 1, 0, F::Work5, -1.0, 0},
    // Level 2: within 110 from y 310 (t = 7), crawling at 30/20.
    {"crawls, level 2", 9, 2, 8, 'b', 1, 0, F::Y, 311.5, 1e-3},
    {"crawls, level 2", 9, 2, 8, 'b', 1, 0, F::Speed, 1.5, 0},
    {"crawls, level 2", 9, 2, 8, 'b', 1, 0, F::Value, 63332, 0},
};

TEST_F(Stage6c_rows, Kind24EveryPhaseByHand) { Expect_rows(24, kind24_rows); }

// Live draws from a seed set at the first fighting frame. Phase 0: the value, then the life. Phase 3: the
// ring's base, then per line two jitters and the value; then the walls' base and a value per bullet.
// Kind 24 at level 3 (raw 3), loads pending so every draw is 0: the counts, periods and limits keyed on
// the level, each where level 0 (or a neighbouring number) gives another.
TEST_F(Stage6c_rows, Kind24LevelThreeCountsPeriodsAndLimits) {
    static const boss_test::Row rows[] = {
        // Phase 1: L + 1 = 4 lines a quarter turn apart from store1 = 0.
        {"24_1 t0 lines", 1, 3, 1, 'l', -1, 0, F::Count, 4},
        {"24_1 t0 line3 orbit", 1, 3, 1, 'l', -1, 3, F::Orbit_angle, 3 * Two_pi / 4, 1e-9},
        // Phase 3: rings of 2 L + 6 = 12 lines every 60 - 30 = 30 frames; walls of 15 - 2 L + 1 = 10 lines of
        // ten, spaced (8 - L) x 4 = 20: line 0's bullet j at r = 5 (4 j - 20) across a = 0, moved 1 along a.
        {"24_3 t0 ring", 3, 3, 1, 'l', -1, 0, F::Count, 12},
        {"24_3 t0 walls", 3, 3, 1, 'b', 0, 0, F::Count, 10 * 10},
        {"24_3 t0 wall 0 j0 x", 3, 3, 1, 'b', 0, 0, F::X, 201.0, 1e-3},
        {"24_3 t0 wall 0 j0 y", 3, 3, 1, 'b', 0, 0, F::Y, 0.0, 1e-3},    // 100 - 100
        {"24_3 t0 wall 0 j9 y", 3, 3, 1, 'b', 0, 9, F::Y, 180.0, 1e-3},  // 100 + 5 x 16
        // line 1, j = 0: a = 2 pi/5, r = -100: (200 + 100 sin a, 100 - 100 cos a), then (cos a, sin a)
        {"24_3 t0 wall 1 j0 x", 3, 3, 1, 'b', 0, 10, F::X, 200.0 + 95.105652 + 0.309017, 1e-3},
        {"24_3 t0 wall 1 j0 y", 3, 3, 1, 'b', 0, 10, F::Y, 100.0 - 30.901699 + 0.951057, 1e-3},
        {"24_3 t29 one ring", 3, 3, 30, 'l', -1, 0, F::Count, 12},
        {"24_3 t30 second ring", 3, 3, 31, 'l', -1, 0, F::Count, 24},
        // Phase 4: a curling pair every 180 - 120 = 60 frames, a ring of 45 + 15 L = 90 every 30 + 30 = 60;
        // graphics 3, 3, 13, 13 by j mod 4, and each ring bullet turned once by work1 pi/150 at age 0.
        {"24_4 t0 pair", 4, 3, 1, 'b', 1, 0, F::Count, 2},
        {"24_4 t0 pair1 angle", 4, 3, 1, 'b', 1, 1, F::Angle, -Pi / 2 - Pi / 100, 1e-9},  // work1 -1
        {"24_4 t0 trails", 4, 3, 1, 'b', 2, 0, F::Count, 2},  // age 0 is even
        {"24_4 t0 trail alpha", 4, 3, 1, 'b', 2, 0, F::Alpha, 205.0 - 1.3666667, 1e-3},
        {"24_4 t0 ring", 4, 3, 1, 'b', 3, 0, F::Count, 90},
        {"24_4 t0 ring1 angle", 4, 3, 1, 'b', 3, 1, F::Angle, Two_pi / 90 - Pi / 150, 1e-9},
        {"24_4 t0 ring1 graphic", 4, 3, 1, 'b', 3, 1, F::Graphic, 3, 0},
        {"24_4 t0 ring2 graphic", 4, 3, 1, 'b', 3, 2, F::Graphic, 13, 0},
        {"24_4 t0 ring4 graphic", 4, 3, 1, 'b', 3, 4, F::Graphic, 3, 0},
        {"24_4 t59 one pair", 4, 3, 60, 'b', 1, 0, F::Count, 2},
        {"24_4 t60 second pair", 4, 3, 61, 'b', 1, 0, F::Count, 4},
        {"24_4 t60 second ring", 4, 3, 61, 'b', 3, 0, F::Count, 180},
    };
    Expect_rows(24, rows);
    // Phase 1's rebounds: the limit is 3 at level 3 (2 below level 2), and x > W, not x >= W, rebounds.
    Start(24, 1, 3);
    Set_pending(true);
    Step();
    auto plant = [&](float x, double angle, float rebounds) {
        const int i = boss->bullets->Fire_bullet(x, 200.0f, 3);
        Bullet_rec& r = boss->bullets->Rec(i);
        r.state = 1;
        r.angle = angle;
        r.work3 = rebounds;  // the rebound count the routine keeps in work3
        return i;
    };
    const int third = plant(-1.0f, Pi, 2.0f), on_edge = plant(400.0f, 0.0, 0.0f), past = plant(400.5f, 0.0, 0.0f);
    Step();
    const boss_test::Row walls[] = {
        {"24_1 third rebound at level 3", 1, 3, 2, 'B', 0, third, F::Work3, 3.0, 0},
        {"24_1 third rebound: x 0, then 1 along pi - pi", 1, 3, 2, 'B', 0, third, F::X, 1.0, 1e-4},
        {"24_1 x = W stays", 1, 3, 2, 'B', 0, on_edge, F::Work3, 0.0, 0},
        {"24_1 x = W flies on", 1, 3, 2, 'B', 0, on_edge, F::X, 401.0, 1e-4},
        {"24_1 x > W rebounds", 1, 3, 2, 'B', 0, past, F::Work3, 1.0, 0},
        {"24_1 x > W: x W, then back", 1, 3, 2, 'B', 0, past, F::X, 399.0, 1e-4},
    };
    Expect_now(walls);
    Set_pending(false);
}

TEST_F(Stage6c_rows, Kind24DrawsInOrder) {
    const int seed = 3;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k0(seed);
    const int v0 = k0.Sym_int(10000);
    const float life = 200.0f + k0.Sym_float(100.0f);
    const boss_test::Row line[] = {
        {"value", 0, 0, 1, 'l', 1, 0, F::Value, 30000.0 + v0, 0},
        {"life", 0, 0, 1, 'l', 1, 0, F::Aux1, life, 0},
        {"two draws", 0, 0, 1, '-', 0, 0, F::Draws, 2, 0},
    };
    Expect_rows(24, line, false, reseed);

    boss_test::Game_draws k3(seed);
    const double base = k3.Sym_double(Two_pi);
    const double jitter0 = k3.Sym_double(Two_pi / 6);
    (void)k3.Sym_double(Two_pi / 6);
    const int value0 = k3.Sym_int(10000);
    const double jitter1 = k3.Sym_double(Two_pi / 6);
    const boss_test::Row ring[] = {
        {"line 0", 3, 0, 1, 'l', 1, 0, F::Orbit_angle, base + jitter0, 1e-9},
        {"line 0", 3, 0, 1, 'l', 1, 0, F::Value, 30000.0 + value0, 0},
        {"line 1", 3, 0, 1, 'l', 1, 1, F::Orbit_angle, base + Two_pi / 6 + jitter1, 1e-9},
        {"draws", 3, 0, 1, '-', 0, 0, F::Draws, 1 + 6 * 3 + 1 + 160, 0},
    };
    Expect_rows(24, ring, false, reseed);
}

// Phase 5 from c = 560, loads pending: a curtain of 30 lines hangs from (200, 0) straight down, each of
// life L = 200; its first step adds 300 / 200 to the length of 10. At age 200 (t = 760) each fires five
// shots from its anchor along pi/2 at 10 .. 30 and goes; by then the upward spray of c = 540 .. 639 has
// long left the field.
const boss_test::Row kind24_curtain_rows[] = {
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Count, 30, 0, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Orbit_angle, Half_pi, 1e-9, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Anchor_x, 200.0, 0, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Anchor_y, 0.0, 0, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Length, 11.5, 1e-6, 560},  // 10 + 300 / 200
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Orbit_radius, 5.75, 1e-6, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::X, 200.0, 1e-4, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Y, 5.75, 1e-4, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Width, 2.0, 0, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Aux1, 200.0, 0, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Value, 30000, 0, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Draw_mode, 2.0, 0, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Alpha, 200.0, 0, 560},
    {"curtain", 5, 0, 1, 'l', 2, 0, F::Hits_on, 0, 0, 560},
    {"curtain", 5, 0, 1, 'l', 2, -1, F::Length, 11.5, 1e-6, 560},
    {"curtain", 5, 0, 1, '-', 0, 0, F::Sound, 8, 0, 560},
    // The spray of c = 560 in the same frame: five straight up at 30 from the boss.
    {"spray", 5, 0, 1, 'b', 1, 0, F::Count, 5, 0, 560},
    {"spray", 5, 0, 1, 'b', 1, 0, F::Angle, -Half_pi, 1e-9, 560},
    {"spray", 5, 0, 1, 'b', 1, 0, F::Y, 70.0, 1e-3, 560},
    {"curtain, level 2", 5, 2, 1, 'l', 2, 0, F::Count, 50, 0, 560},  // 30 + 10 x 2
    // Age 199: still hanging, 10 + 200 x 1.5 long.
    {"curtain at 199", 5, 0, 200, 'l', 2, 0, F::Count, 30, 0, 560},
    {"curtain at 199", 5, 0, 200, 'l', 2, 0, F::Length, 310.0, 1e-3, 560},
    {"curtain fires", 5, 0, 201, 'l', 2, 0, F::Count, 0, 0, 560},
    {"curtain fires", 5, 0, 201, 'b', 1, 0, F::Count, 150, 0, 560},
    {"curtain fires", 5, 0, 201, 'b', 1, 0, F::X, 200.0, 1e-4, 560},
    {"curtain fires", 5, 0, 201, 'b', 1, 0, F::Y, 10.0, 1e-4, 560},
    {"curtain fires", 5, 0, 201, 'b', 1, 0, F::Speed, 10.0, 0, 560},
    {"curtain fires", 5, 0, 201, 'b', 1, 0, F::Angle, Half_pi, 1e-9, 560},
    {"curtain fires", 5, 0, 201, 'b', 1, 0, F::Age, 11, 0, 560},
    {"curtain fires", 5, 0, 201, 'b', 1, 0, F::Work3, 0, 0, 560},
    {"curtain fires", 5, 0, 201, 'b', 1, 0, F::Protected, 1, 0, 560},
    {"curtain fires", 5, 0, 201, 'b', 1, 0, F::Colour_override, 3, 0, 560},  // (10 div 3) mod 6
    {"curtain fires", 5, 0, 201, 'b', 1, -1, F::Speed, 30.0, 0, 560},
    {"curtain fires", 5, 0, 201, 'b', 1, -1, F::Y, 30.0, 1e-4, 560},
    {"curtain fires", 5, 0, 201, '-', 0, 0, F::Flashes, 150, 0, 560},
    {"curtain fires", 5, 0, 201, '-', 0, 0, F::Flash_x, 200.0, 0, 560},
    {"curtain fires", 5, 0, 201, '-', 0, 0, F::Flash_y, 0.0, 0, 560},
    {"curtain fires", 5, 0, 201, '-', 0, 0, F::Flash_colour, 1, 0, 560},
    {"curtain fires", 5, 0, 201, '-', 0, 0, F::Sound, 39, 0, 560},
    // Phase 9, the thrown-back shot of t = 69 (y 440, aimed straight up) leaves the player's range at
    // y 200 (t = 77: the count back to 0), touches the top edge at t = 84 (y -10): its second contact
    // mirrors, -(-pi/2), and sends it down again; back in range at t = 92 (y 240) it crawls once more.
    {"flies up", 9, 0, 78, 'b', 1, 0, F::Y, 170.0, 1e-3},
    {"flies up", 9, 0, 78, 'b', 1, 0, F::Work4, 0.0, 0},
    {"flies up", 9, 0, 78, 'b', 1, 0, F::Speed, 30.0, 0},
    {"flies up", 9, 0, 78, 'b', 1, 0, F::Work5, -1.0, 0},
    {"second contact", 9, 0, 85, 'b', 1, 0, F::Y, 30.0, 1e-3},
    {"second contact", 9, 0, 85, 'b', 1, 0, F::X, 200.0, 1e-3},
    {"second contact", 9, 0, 85, 'b', 1, 0, F::Angle, Half_pi, 1e-6},
    {"second contact", 9, 0, 85, 'b', 1, 0, F::Work5, 1.0, 0},
    {"second contact", 9, 0, 85, 'b', 1, 0, F::Speed, 30.0, 0},
    {"out of range", 9, 0, 92, 'b', 1, 0, F::Y, 240.0, 1e-3},  // 210 at t = 91 was 190 away
    {"out of range", 9, 0, 92, 'b', 1, 0, F::Work4, 0.0, 0},
    {"crawls again", 9, 0, 93, 'b', 1, 0, F::Y, 241.0, 1e-3},
    {"crawls again", 9, 0, 93, 'b', 1, 0, F::Work4, 1.0, 0},
    {"crawls again", 9, 0, 93, 'b', 1, 0, F::Speed, 1.0, 0},
    // Level 2: a shot every 220 - 80 frames; the first is still in play.
    {"period, level 2", 9, 2, 140, 'b', 1, 0, F::Count, 1, 0},
    {"period, level 2", 9, 2, 141, 'b', 1, 0, F::Count, 2, 0},
    {"period, level 2", 9, 2, 141, 'b', 1, -1, F::Y, 130.0, 1e-3},
    {"period, level 2", 9, 2, 141, 'b', 1, -1, F::Work3, 30.0, 0},
};

TEST_F(Stage6c_rows, Kind24CurtainAndSecondContact) { Expect_rows(24, kind24_curtain_rows); }

// Live draws of phase 5 at c = 560: five spray shots (x and y offsets, spread, value, age), then each
// curtain line's position, anchor, angle, value and life. The spray's divisor is taken in float.
// Phase 9: the shot's value at t = 0, then the throw-back's spread at its first contact (t = 69).
TEST_F(Stage6c_rows, Kind24CurtainAndThrowDrawsInOrder) {
    const int seed = 8;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k(seed);
    const int dx = k.Sym_int(20);
    const int dy = k.Sym_int(20);
    const float divisor = 100.0f - static_cast<float>(560 - 600) * 0.96f;
    const double up = -Half_pi + k.Sym_double(Two_pi / static_cast<double>(divisor));
    const int shot_value = k.Sym_int(10000);
    const int shot_age = 10 + k.Sym_int(10);
    k.Skip(4 * 5);
    (void)k.Sym_float(200.0f);  // the position, replaced by the orbit
    const float anchor = 200.0f + k.Sym_float(200.0f);
    const double down = Half_pi + k.Sym_double(Pi / 4);
    const int line_value = k.Sym_int(10000);
    const float life = static_cast<float>(200 + k.Sym_int(150));
    const boss_test::Row curtain[] = {
        {"spray shot", 5, 0, 1, 'b', 1, 0, F::Angle, up, 1e-9, 560},
        {"spray shot", 5, 0, 1, 'b', 1, 0, F::X, 200.0 + dx + 30.0 * std::cos(up), 1e-3, 560},
        {"spray shot", 5, 0, 1, 'b', 1, 0, F::Y, 100.0 + dy + 30.0 * std::sin(up), 1e-3, 560},
        {"spray shot", 5, 0, 1, 'b', 1, 0, F::Value, 30000.0 + shot_value, 0, 560},
        {"spray shot", 5, 0, 1, 'b', 1, 0, F::Age, shot_age + 1.0, 0, 560},
        {"curtain line", 5, 0, 1, 'l', 2, 0, F::Anchor_x, anchor, 0, 560},
        {"curtain line", 5, 0, 1, 'l', 2, 0, F::Orbit_angle, down, 1e-9, 560},
        {"curtain line", 5, 0, 1, 'l', 2, 0, F::Value, 30000.0 + line_value, 0, 560},
        {"curtain line", 5, 0, 1, 'l', 2, 0, F::Aux1, life, 0, 560},
        {"curtain line", 5, 0, 1, 'l', 2, 0, F::Length, 10.0f + 300.0f / life, 1e-5, 560},
        {"draws", 5, 0, 1, '-', 0, 0, F::Draws, 5 * 5 + 30 * 5, 0, 560},
    };
    Expect_rows(24, curtain, false, reseed);

    boss_test::Game_draws k9(seed);
    const int value = k9.Sym_int(10000);
    const double throw_back = -Half_pi + k9.Sym_double(Pi / 5);
    const boss_test::Row thrown[] = {
        {"value", 9, 0, 1, 'b', 1, 0, F::Value, 30000.0 + value, 0},
        {"value", 9, 0, 1, '-', 0, 0, F::Draws, 1, 0},
        {"before the edge", 9, 0, 69, '-', 0, 0, F::Draws, 1, 0},
        {"thrown", 9, 0, 70, 'b', 1, 0, F::Angle, throw_back, 1e-6},
        {"thrown", 9, 0, 70, 'b', 1, 0, F::X, 200.0 + 30.0 * std::cos(throw_back), 1e-3},
        {"thrown", 9, 0, 70, 'b', 1, 0, F::Y, 440.0 + 30.0 * std::sin(throw_back), 1e-3},
        {"thrown", 9, 0, 70, '-', 0, 0, F::Draws, 2, 0},
    };
    Expect_rows(24, thrown, false, reseed);
}

// Live draws of the other phases from a seed set at the first fighting frame.
TEST_F(Stage6c_rows, Kind24DrawsInOrderAcrossPhases) {
    const int seed = 10;
    const auto reseed = [] { Rnd_Seed(seed); };
    {
        // Phase 1: store1 and the line's value at t = 0; at age 100 the shot's spread, value and age.
        boss_test::Game_draws k(seed);
        const double store1 = k.Sym_double(Two_pi);
        (void)k.Sym_int(10000);
        const double shot = store1 + k.Sym_double(Pi / 200);
        const int value = k.Sym_int(10000);
        const int age = 10 + k.Sym_int(10);
        const boss_test::Row rows[] = {
            {"line", 1, 0, 1, 'l', 1, 0, F::Orbit_angle, store1, 1e-9},
            {"line", 1, 0, 1, '-', 0, 0, F::Draws, 2, 0},
            {"shot", 1, 0, 101, 'b', 1, 0, F::Angle, shot, 1e-9},
            {"shot", 1, 0, 101, 'b', 1, 0, F::X, 200.0 + 30.0 * std::cos(shot), 1e-3},
            {"shot", 1, 0, 101, 'b', 1, 0, F::Y, 100.0 + 30.0 * std::sin(shot), 1e-3},
            {"shot", 1, 0, 101, 'b', 1, 0, F::Value, 30000.0 + value, 0},
            {"shot", 1, 0, 101, 'b', 1, 0, F::Age, age + 1.0, 0},
            {"shot", 1, 0, 101, '-', 0, 0, F::Draws, 2 + 3, 0},
        };
        Expect_rows(24, rows, false, reseed);
    }
    {
        // Phase 2: per corner line its value, then its period 90 + Rand_sym_float(45).
        boss_test::Game_draws k(seed);
        const int v0 = k.Sym_int(10000);
        const float p0 = 90.0f + k.Sym_float(45.0f);
        k.Skip(2 * 2);
        (void)k.Sym_int(10000);
        const float p3 = 90.0f + k.Sym_float(45.0f);
        const boss_test::Row rows[] = {
            {"corner 0", 2, 0, 1, 'l', 1, 0, F::Value, 30000.0 + v0, 0},
            {"corner 0", 2, 0, 1, 'l', 1, 0, F::Aux2, p0, 0},
            {"corner 3", 2, 0, 1, 'l', 1, -1, F::Aux2, p3, 0},
            {"draws", 2, 0, 1, '-', 0, 0, F::Draws, 8, 0},
        };
        Expect_rows(24, rows, false, reseed);
    }
    {
        // Phase 4: the curlers' two values, the ring's base and its 45 values, then in the scan a value
        // for each curler's trail.
        boss_test::Game_draws k(seed);
        const int c0 = k.Sym_int(10000);
        const int c1 = k.Sym_int(10000);
        const double base = k.Sym_double(Two_pi);
        const int r0 = k.Sym_int(10000);
        k.Skip(44);
        const int t0 = k.Sym_int(10000);
        const int t1 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"curler 0", 4, 0, 1, 'b', 1, 0, F::Value, 30000.0 + c0, 0},
            {"curler 1", 4, 0, 1, 'b', 1, 1, F::Value, 30000.0 + c1, 0},
            {"ring 0", 4, 0, 1, 'b', 3, 0, F::Angle, base + Pi / 150, 1e-9},
            {"ring 0", 4, 0, 1, 'b', 3, 0, F::Value, 30000.0 + r0, 0},
            {"trail 0", 4, 0, 1, 'b', 2, 0, F::Value, 30000.0 + t0, 0},
            {"trail 1", 4, 0, 1, 'b', 2, 1, F::Value, 30000.0 + t1, 0},
            {"draws", 4, 0, 1, '-', 0, 0, F::Draws, 2 + 1 + 45 + 2, 0},
        };
        Expect_rows(24, rows, false, reseed);
    }
    {
        // Phase 6: the curlers' values, a draw nothing uses, the ring's x, per ring bullet an angle and a
        // value, then the trails' values.
        boss_test::Game_draws k(seed);
        k.Skip(2 + 1);
        const float x = 200.0f + k.Sym_float(200.0f);
        (void)k.Sym_double(Two_pi);
        const int r0 = k.Sym_int(10000);
        k.Skip(27 * 2);
        const int t0 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"ring 0", 6, 0, 1, 'b', 3, 0, F::Work4, x, 0},
            {"ring 0", 6, 0, 1, 'b', 3, 0, F::X, x, 1e-4},
            {"ring 0", 6, 0, 1, 'b', 3, 0, F::Value, 30000.0 + r0, 0},
            {"trail 0", 6, 0, 1, 'b', 2, 0, F::Value, 30000.0 + t0, 0},
            {"draws", 6, 0, 1, '-', 0, 0, F::Draws, 2 + 1 + 1 + 28 * 2 + 2, 0},
        };
        Expect_rows(24, rows, false, reseed);
    }
    {
        // Phase 7: a draw nothing uses, per fan line its spread and value, then the walls' base and a
        // value per wall bullet.
        boss_test::Game_draws k(seed);
        (void)k.Sym_double(Pi / 40);
        const double s0 = k.Sym_double(Pi / 9);
        k.Skip(1 + 2 * 2);
        const double s3 = k.Sym_double(Pi / 9);
        k.Skip(1 + 2 * 2);
        const double base = k.Sym_double(Two_pi);
        const int w0 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"fan 1 line 0", 7, 0, 1, 'l', 1, 0, F::Orbit_angle, Pi / 4 + s0, 1e-9},
            {"fan 2 line 0", 7, 0, 1, 'l', 1, 3, F::Orbit_angle, 3 * Pi / 4 + s3, 1e-9},
            {"wall 0", 7, 0, 1, 'b', 0, 0, F::Angle, base, 1e-9},
            {"wall 0", 7, 0, 1, 'b', 0, 0, F::X, 200.0 - 40.0 * std::cos(base + Half_pi) + 1.5 * std::cos(base), 1e-3},
            {"wall 0", 7, 0, 1, 'b', 0, 0, F::Y, 100.0 - 40.0 * std::sin(base + Half_pi) + 1.5 * std::sin(base), 1e-3},
            {"wall 0", 7, 0, 1, 'b', 0, 0, F::Value, 30000.0 + w0, 0},
            {"draws", 7, 0, 1, '-', 0, 0, F::Draws, 1 + 6 * 2 + 1 + 80, 0},
        };
        Expect_rows(24, rows, false, reseed);
    }
    {
        // Phase 8: per ring bullet its two radii and its value (bullets 60 and 61, up and left of the
        // player, stay in the field whatever the radii).
        boss_test::Game_draws k(seed);
        k.Skip(60 * 3);
        const float r1 = 250.0f + k.Sym_float(200.0f);
        const float r2 = 250.0f + k.Sym_float(200.0f);
        const int v = k.Sym_int(10000);
        const float r1b = 250.0f + k.Sym_float(200.0f);
        const float r2b = 250.0f + k.Sym_float(200.0f);
        const boss_test::Row rows[] = {
            {"bullet 60", 8, 0, 1, 'B', 0, 60, F::X, 200.0 + r1 * std::cos(60 * Two_pi / 90), 1e-3},
            {"bullet 60", 8, 0, 1, 'B', 0, 60, F::Y, 400.0 + r2 * std::sin(60 * Two_pi / 90) + 30.0, 1e-3},
            {"bullet 60", 8, 0, 1, 'B', 0, 60, F::Value, 30000.0 + v, 0},
            {"bullet 61", 8, 0, 1, 'B', 0, 61, F::X, 200.0 + r1b * std::cos(61 * Two_pi / 90), 1e-3},
            {"bullet 61", 8, 0, 1, 'B', 0, 61, F::Y, 400.0 + r2b * std::sin(61 * Two_pi / 90) + 30.0, 1e-3},
            {"draws", 8, 0, 1, '-', 0, 0, F::Draws, 90 * 3, 0},
        };
        Expect_rows(24, rows, false, reseed);
    }
}

// ---------------------------------------------------------------- kind 25

// The formation rule by hand: bullet k of N at age a, sense s, centre (cx, cy), full radius R, growth G.
Float_pair on_wheel(int k, int n, int a, double omega, float radius, int growth, float s, float cx, float cy,
                    bool added = false) {
    const double theta = k * (Two_pi / n) + a * omega;
    const float r = a < growth ? radius / static_cast<float>(growth) * static_cast<float>(a) : radius;
    const float c = static_cast<float>(std::cos(theta) * r);
    return {added ? cx + c * s : cx - c * s, static_cast<float>(std::sin(theta) * r) + cy};
}

// Phase 0 draws three numbers every frame (x, y, sense) and the values of a new wheel (20 + spoke at
// level 0). While loads are pending the wheel starts at (W/2, 0), sense +1 (anticlockwise), and falls 2
// a frame; at age 30 bullet k sits at radius 170/60 x 30 and angle k 2pi/20 + 30 pi/510.
TEST_F(Stage6c, Kind25Phase0DrawsAndTheFallingWheel) {
    Start(25, 0, 0);
    Step();
    EXPECT_EQ(Draws(), 24u);
    EXPECT_TRUE(Sounded(8));
    Step();
    EXPECT_EQ(Draws(), 27u);

    Start(25, 0, 0);
    loads_pending();
    Step();
    ASSERT_EQ(Bullets(1), 20);
    ASSERT_EQ(Lasers(1), 1);
    const Laser_rec& sp = *Live_lasers()[0];
    EXPECT_EQ(sp.graphic, 2);
    EXPECT_EQ(sp.grace, 300);
    EXPECT_EQ(sp.hit_ratio, 1.0f);
    EXPECT_EQ(sp.pos->x, 200.0f);
    EXPECT_EQ(sp.pos->y, 2.0f);
    EXPECT_NEAR(sp.angle, wrapped(-Pi / 510), 1e-12);
    EXPECT_FLOAT_EQ(sp.length, 2.0f + 170.0f * 2 / 60);
    Run(30);
    const std::vector<Bullet_rec*> wheel = Live_bullets();
    for (int k : {0, 5, 13}) {
        const Bullet_rec& r = *wheel[static_cast<std::size_t>(k)];
        const Float_pair want = on_wheel(k, 20, 30, Pi / 510, 170.0f, 60, 1.0f, 200.0f, 62.0f);
        EXPECT_EQ(r.pos->x, want.x) << k;
        EXPECT_EQ(r.pos->y, want.y) << k;
        EXPECT_EQ(r.colour_override, (30 / 3) % 8);
        EXPECT_EQ(r.is_protected, 1);
    }
    // Anticlockwise on the screen: bullet 0 starts left of the centre and goes down.
    EXPECT_LT(wheel[0]->pos->x, 200.0f);
    EXPECT_GT(wheel[0]->pos->y, 62.0f);
    Run(40);  // full radius from age 60
    const Float_pair full = on_wheel(0, 20, 70, Pi / 510, 170.0f, 60, 1.0f, 200.0f, 142.0f);
    EXPECT_EQ(wheel[0]->pos->x, full.x);
    EXPECT_EQ(wheel[0]->pos->y, full.y);
    EXPECT_NEAR(Live_lasers()[0]->length, 342.0f, 1e-3);
}

// Phase 1, loads pending: a sense draw of 0 gives s = -1, so the inner ring (radius 25) turns with
// +1; five rings of 15. At level 3 with live draws an armed flying laser (age 60) shatters a protected
// formation bullet on its line into 4 fragments (angle, speed, value each) and removes it.
TEST_F(Stage6c, Kind25Phase1SenseAndTheShatteringLaser) {
    Start(25, 1, 0);
    loads_pending();
    Step();
    ASSERT_EQ(Bullets(1), 75);
    EXPECT_EQ(boss->bullets->Rec(0).work6, 1.0f);   // k = 0, ring 0: -s
    EXPECT_EQ(boss->bullets->Rec(1).work6, -1.0f);  // ring 1: s
    EXPECT_EQ(boss->bullets->Rec(4).work7, 125.0f);
    EXPECT_EQ(Lasers(1), 1);

    Singleton<m_ASync>::Get().loads_pending = 0;
    Start(25, 1, 3);
    Run(60);  // flying lasers of t = 0 (left) and 30 (right)
    Laser_rec& fly = boss->lasers->Get_laser(0);
    ASSERT_EQ(fly.frame, 60);
    EXPECT_EQ(fly.is_protected, 1);
    EXPECT_EQ(fly.speed, 5.0f);
    Bullet_rec& target = place(*boss, fly.pos->x, fly.pos->y, 1, -Half_pi, 0.0f);
    target.is_protected = 1;
    target.work3 = 0.0f;
    target.work4 = fly.pos->x;
    target.work5 = fly.pos->y - 1.5f;  // the wheel's fall at level 3 comes first
    target.work6 = 1.0f;
    target.work7 = 0.0f;
    const Float_pair at = *fly.pos;
    const auto before = Draws();
    Step();  // age 60: armed
    EXPECT_EQ(target.active, 0);
    EXPECT_EQ(Bullets(2), 4);
    EXPECT_TRUE(Sounded(40));
    EXPECT_EQ(fly.speed, 50.0f);
    // The laser of t = 60 (offset, value) and the fragments.
    EXPECT_EQ(Draws() - before, 2u + 12u);
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 2) continue;
        EXPECT_EQ(r->graphic, 7);
        EXPECT_EQ(r->is_protected, 0);
        EXPECT_GE(r->speed, 0.5f);
        EXPECT_LE(r->speed, 1.5f);
        EXPECT_TRUE(r->angle >= Pi - 1e-9 || r->angle == 0.0);  // upwards: between -pi and 0, wrapped
        EXPECT_NEAR(r->pos->x, at.x + r->speed * std::cos(r->angle), 1e-3);
    }
    Run(29);  // to age 89
    EXPECT_EQ(fly.hits_on, 0);
    EXPECT_NEAR(fly.width, 2.0f, 1e-4);  // 2 + 5 x 2.6 - 20 x 0.65
    Step();
    EXPECT_EQ(fly.active, 0);
}

// Phase 2: the wheel and its spoke roll from the boss at 2 a frame towards where the player stood at
// t = 0 (straight down), and keep that line when the player moves.
TEST_F(Stage6c, Kind25Phase2RollsAlongTheFirstAim) {
    path = [](int f) { return f == 0 ? Float_pair{200.0f, 400.0f} : Float_pair{50.0f, 300.0f}; };
    Start(25, 2, 0);
    loads_pending();
    Run(20);
    const Bullet_rec& b0 = *Live_bullets()[0];
    EXPECT_NEAR(b0.work4, 200.0f, 1e-4);
    EXPECT_NEAR(b0.work5, 140.0f, 1e-4);  // 20 frames of 2
    const Float_pair want = on_wheel(0, 18, 19, Pi / 300, 120.0f, 60, 1.0f, b0.work4, b0.work5);
    EXPECT_EQ(b0.pos->x, want.x);
    EXPECT_EQ(b0.pos->y, want.y);
    const Laser_rec& sp = *Live_lasers()[0];
    EXPECT_NEAR(sp.pos->x, 200.0f, 1e-4);
    EXPECT_NEAR(sp.pos->y, 140.0f, 1e-4);
    EXPECT_NEAR(sp.angle, wrapped(-20 * Pi / 300), 1e-9);
}

// Phase 3 at level 0: t = 0 draws 125 values, the sweep offset, the sweep laser's and five stream
// values; the wheel bursts at age 100 (one spread each); the right sweep starts at c = 216.
TEST_F(Stage6c, Kind25Phase3BurstAndSweeps) {
    Start(25, 3, 0);
    Step();
    EXPECT_EQ(Draws(), 132u);
    EXPECT_TRUE(Sounded(82));
    EXPECT_TRUE(Sounded(39));
    EXPECT_EQ(Bullets(1), 125);
    EXPECT_EQ(Bullets(0), 5);
    ASSERT_EQ(flashes.size(), 5u);
    EXPECT_EQ(flashes[0].colour, 0);
    EXPECT_EQ(flashes[0].x, 0.0f);
    const float offset = static_cast<float>(boss->body1->work[0]);
    EXPECT_EQ(flashes[0].y, 5.4f * 0 - 100 + 54.0f + offset);
    EXPECT_EQ(Lasers(1), 1);
    EXPECT_EQ(Live_lasers()[0]->graphic, 69);
    Run(99);
    const auto before = Draws();
    Step();  // t = 100
    EXPECT_EQ(Draws() - before, 125u);
    EXPECT_EQ(Bullets(2), 125);
    EXPECT_EQ(Bullets(1), 0);
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 2) continue;
        EXPECT_EQ(r->speed, 1.0f);
        EXPECT_EQ(r->use_move_angle, 1);
    }
    for (int t = 101; t <= 216; ++t) {
        Step();
        if (t >= 200) {
            EXPECT_EQ(Sounded(82), t == 216) << t;
        }
    }
}

// Phase 4 makes every bullet (36/64/92/120 by level) and both spokes at t = 0 and nothing later. The
// wheels start at (W - 50, H/2) and (50, H/2) and both turn anticlockwise; each spoke ends the frame 2
// px from its centre along the first aim (down).
TEST_F(Stage6c, Kind25Phase4TwoWheelsOnTheEllipse) {
    for (const auto& [raw, bullets] :
         {std::pair{0, 36}, std::pair{1, 64}, std::pair{2, 92}, std::pair{3, 120}}) {
        SCOPED_TRACE(raw);
        Start(25, 4, raw);
        Step();
        EXPECT_EQ(Bullets(1) + Bullets(2), bullets);
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(bullets + 2));
        Run(60);
        EXPECT_EQ(Bullets(1) + Bullets(2), bullets);
        EXPECT_EQ(Lasers(), 2);
    }
    Start(25, 4, 0);
    Step();
    EXPECT_EQ(boss->bullets->Rec(0).pos->x, 350.0f);
    EXPECT_EQ(boss->bullets->Rec(0).pos->y, 220.0f);
    EXPECT_EQ(boss->bullets->Rec(18).pos->x, 50.0f);
    EXPECT_NEAR(boss->bullets->Rec(18).pos->y, 220.0f, 1e-4);
    Run(90);  // age 90
    const double e = 90 * Pi / 500;
    const Float_pair c0{static_cast<float>(200.0 + 150.0 * std::cos(e)),
                        static_cast<float>(220.0 + 170.0 * std::sin(e))};
    const Float_pair c1{static_cast<float>(200.0 + 150.0 * std::cos(e + Pi)),
                        static_cast<float>(220.0 + 170.0 * std::sin(e + Pi))};
    const Float_pair w0 = on_wheel(0, 18, 90, Pi / 400, 250.0f, 180, 1.0f, c0.x, c0.y);
    const Float_pair w1 = on_wheel(0, 18, 90, Pi / 400, 250.0f, 180, -1.0f, c1.x, c1.y, true);
    EXPECT_EQ(boss->bullets->Rec(0).pos->x, w0.x);
    EXPECT_EQ(boss->bullets->Rec(0).pos->y, w0.y);
    EXPECT_EQ(boss->bullets->Rec(18).pos->x, w1.x);
    EXPECT_EQ(boss->bullets->Rec(18).pos->y, w1.y);
    // The same offset from both centres: the same sense.
    EXPECT_NEAR(w0.x - c0.x, w1.x - c1.x, 1e-3);
    const Laser_rec& s0 = *Live_lasers()[0];
    EXPECT_NEAR(s0.pos->x, c0.x, 1e-4);
    EXPECT_NEAR(s0.pos->y, c0.y + 2.0f, 1e-4);
    EXPECT_NEAR(s0.angle, wrapped(-91 * Pi / 400), 1e-9);
}

// Phase 5: a flying laser starts at a whole height within 150 of H/2, is launched at age 60 and drops
// pairs from age 61 when age mod (4 - level) is 0: ages 64..88 (sign +1) at level 0, every age 61..89
// at level 3 (sign + for even ages). Each pair heads off both ways at right angles to the flight.
TEST_F(Stage6c, Kind25Phase5DropsPairsAfterTheLaunch) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(raw);
        Start(25, 5, raw);
        Step();
        Laser_rec& l = *Live_lasers()[0];
        const float h = l.pos->y - 220.0f;
        EXPECT_EQ(h, std::floor(h));
        EXPECT_LE(std::fabs(h), 150.0f);
        EXPECT_EQ(l.pos->x, -100.0f);
        Run(59);
        EXPECT_EQ(l.speed, 0.0f);
        Step();  // age 60
        EXPECT_EQ(l.speed, 20.0f);
        EXPECT_EQ(Bullets(1), 0);
        int pairs = 0;
        for (int a = 61; a <= 89; ++a) {
            const int before = Bullets(1);
            Step();
            const bool drop = a % (4 - raw) == 0;
            EXPECT_EQ(Bullets(1) - before, drop ? 2 : 0) << a;
            if (!drop) continue;
            ++pairs;
            std::vector<const Bullet_rec*> fresh;
            for (const Bullet_rec* r : Live_bullets())
                if (r->state == 1 && r->frame == 1) fresh.push_back(r);
            ASSERT_EQ(fresh.size(), 2u);
            const Bullet_rec& r0 = *fresh[0];
            const Bullet_rec& r1 = *fresh[1];
            EXPECT_EQ(r0.work3, a % 2 == 0 ? 1.0f : -1.0f) << a;
            EXPECT_NEAR(wrapped(r1.move_angle - r0.move_angle), Pi, 1e-6) << a;
            EXPECT_EQ(r0.grace, 200);
        }
        EXPECT_EQ(pairs, raw == 0 ? 7 : 29);
        Step();  // age 90
        EXPECT_EQ(l.active, 0);
    }
}

// Phase 6 makes all its bullets (48 to 240) and two spokes at t = 0 and nothing later; the wheels bob
// at (100, H/2 + 170 sin(a pi/900)) and (W - 100, H/2 + 170 sin(a pi/900 + pi)) and turn in opposite
// senses (both subtract, with senses +1 and -1).
TEST_F(Stage6c, Kind25Phase6BobbingWheels) {
    for (const auto& [raw, bullets] :
         {std::pair{0, 48}, std::pair{1, 104}, std::pair{2, 168}, std::pair{3, 240}}) {
        SCOPED_TRACE(raw);
        Start(25, 6, raw);
        Step();
        EXPECT_EQ(Bullets(1) + Bullets(2), bullets);
        EXPECT_EQ(Lasers(), 2);
        Run(30);
        EXPECT_EQ(Bullets(1) + Bullets(2), bullets);
    }
    Start(25, 6, 0);
    Run(46);  // age 45
    const float y1 = static_cast<float>(220.0 + 170.0 * std::sin(45 * Pi / 900));
    const float y2 = static_cast<float>(220.0 + 170.0 * std::sin(45 * Pi / 900 + Pi));
    const Float_pair w1 = on_wheel(0, 24, 45, Pi / 600, 300.0f, 180, 1.0f, 100.0f, y1);
    const Float_pair w2 = on_wheel(0, 24, 45, Pi / 600, 300.0f, 180, -1.0f, 300.0f, y2);
    EXPECT_EQ(boss->bullets->Rec(0).pos->x, w1.x);
    EXPECT_EQ(boss->bullets->Rec(0).pos->y, w1.y);
    EXPECT_EQ(boss->bullets->Rec(24).pos->x, w2.x);
    EXPECT_EQ(boss->bullets->Rec(24).pos->y, w2.y);
    EXPECT_NEAR(w1.x - 100.0f, -(w2.x - 300.0f), 1e-3);  // mirrored: opposite senses
}

// Phase 7: an emitter past a corner gives two edge lasers (x < 0: angle 0, y < 0: pi/2), one at exactly
// x = W counts as outside (angle pi); a ring of 11 (base and values) comes from the boss at t = 0; the
// edge lasers grow by 900/50 to 902 at level 0.
TEST_F(Stage6c, Kind25Phase7CornerGivesTwoEdgeLasers) {
    Start(25, 7, 0, 1, false, Float_pair{200.0f, 220.0f});
    Bullet_rec& corner = place(*boss, -1.0f, -1.0f, 1, -Half_pi, 0.0f);
    corner.use_move_angle = 1;
    Bullet_rec& edge = place(*boss, 400.0f, 200.0f, 1, -Half_pi, 0.0f);
    edge.use_move_angle = 1;
    Step();
    EXPECT_EQ(Draws(), 12u + 3u);
    EXPECT_EQ(corner.active, 0);
    EXPECT_EQ(edge.active, 0);
    ASSERT_EQ(Lasers(1), 3);
    EXPECT_TRUE(Sounded(82));
    const std::vector<Laser_rec*> ls = Live_lasers();
    EXPECT_NEAR(ls[0]->angle, 0.0, 1e-12);
    EXPECT_NEAR(ls[1]->angle, Half_pi, 1e-12);
    EXPECT_NEAR(ls[2]->angle, Pi, 1e-12);
    EXPECT_EQ(ls[0]->pos->x, -1.0f);
    EXPECT_EQ(ls[0]->graphic, 69);
    EXPECT_EQ(ls[0]->width, 20.0f);
    EXPECT_EQ(Bullets(1), 11);
    Run(49);
    EXPECT_EQ(ls[0]->length, 902.0f);
    Run(70);
    EXPECT_EQ(ls[0]->active, 1);  // age 119
    Step();
    EXPECT_EQ(ls[0]->active, 0);
}

// Phase 8 turns only emitters (states 1 and 2) into short edge lasers (the value, then L in [100, 300]);
// plain ring bullets fly on out.
TEST_F(Stage6c, Kind25Phase8OnlyEmittersBecomeLasers) {
    Start(25, 8, 0);
    Bullet_rec& plain = place(*boss, -1.0f, 200.0f, 0, Pi, 1.0f);
    Bullet_rec& second = place(*boss, -1.0f, 200.0f, 2, -Half_pi, 0.0f);
    second.use_move_angle = 1;
    second.move_angle = Pi;
    Step();
    EXPECT_EQ(plain.active, 1);
    EXPECT_EQ(second.active, 0);
    ASSERT_EQ(Lasers(1), 1);
    const Laser_rec& l = *Live_lasers()[0];
    EXPECT_EQ(l.width, 10.0f);
    EXPECT_GE(l.aux1, 100.0f);
    EXPECT_LE(l.aux1, 300.0f);
    // The first emitter ring (base, 19 values), the plain ring (base, 11 values), the laser's two.
    EXPECT_EQ(Draws(), 20u + 12u + 2u);
}

// Phase 9: rain draws five numbers a bullet (and one flicker a frame in the draw pass); a rain bullet
// far outside the field sideways is never culled and turns into a rising laser once y >= H; the laser
// stays armed from age 60 to its removal at 110 while its width falls below zero, and still hits a
// player standing on it.
TEST_F(Stage6c, Kind25Phase9RainNeverCulledAndTheRisingLaserHits) {
    Start(25, 9, 0);
    Bullet_rec& drop = place(*boss, -200.0f, 439.5f, 1, -Half_pi, 0.0f);
    drop.vel->y = 1.0f;
    drop.grace = 99999;
    drop.frame = 600;
    drop.work4 = 0.0f;
    drop.work3 = 1.0f;
    Step();
    EXPECT_EQ(Draws(), 10u + 2u);  // two rain bullets, each flickering once in the draw pass
    EXPECT_EQ(drop.active, 1);
    EXPECT_EQ(Lasers(1), 0);
    Step();
    EXPECT_EQ(drop.active, 0);
    ASSERT_EQ(Lasers(1), 1);
    EXPECT_TRUE(Sounded(8));
    Laser_rec& l = *Live_lasers()[0];
    EXPECT_EQ(l.pos->x, -200.0f);
    EXPECT_EQ(l.pos->y, 440.5f);
    Run(59);  // ages 1..59
    EXPECT_NEAR(l.length, 202.0f, 1e-3);
    EXPECT_EQ(l.hits_on, 0);
    for (int a = 60; a <= 109; ++a) {
        Step();
        EXPECT_EQ(l.hits_on, 1) << a;
        if (a == 108) {
            EXPECT_NEAR(l.width, -0.35f, 1e-4);
        }
    }
    EXPECT_NEAR(l.width, -1.0f, 1e-4);
    // A player on the laser's centre, in the shape the pool built from the negative width.
    const Point_obj on(l.pos->x, l.pos->y, 3.0f);
    EXPECT_TRUE(Hit_circle_quad(*l.hit_quad, on));
    Step();
    EXPECT_EQ(l.active, 0);
}

// Playable character 1 fights phase 2 at 8000 and phase 5 at 12000 before the general scaling.
TEST_F(Stage6c, Kind25CharacterOneHpRows) {
    auto plain = Make(6, 0, 0, 6);
    plain->Start_boss(25, 1, -1, 0);
    auto one = Make(6, 0, 0, 1);
    one->Start_boss(25, 1, -1, 0);
    EXPECT_NEAR(one->phase_hp[2], plain->phase_hp[2] * 0.8, 2.0);
    EXPECT_NEAR(one->phase_hp[5], plain->phase_hp[5] * 1.2, 2.0);
    EXPECT_EQ(one->phase_hp[0], plain->phase_hp[0]);
}

// ---------------------------------------------------------------- kind 25, every phase by hand

// Loads pending: every draw 0, so a wheel's sense drawn as Rand_sym_int(10) >= 0 is +1 (phases 0 and 2)
// and the opposite test of phase 1 gives -1. Formation fields: work3 index, work4/work5 centre, work6
// sense, work7 full radius; a spoke's sense and radius in aux4 and aux5.
const boss_test::Row kind25_rows[] = {
    // Phase 0: the wheel at (200, 0) falls 2 before it is placed (radius 0 at age 0).
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Count, 20, 0},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::X, 200.0},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Y, 2.0},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Graphic, 83, 0},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Angle, -Half_pi, 1e-9},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Speed, 0.0, 0},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Draw_mode, 1.0, 0},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Grace, 300, 0},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Work5, 2.0, 0},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Work6, 1.0, 0},
    {"wheel", 0, 0, 1, 'b', 1, 0, F::Work7, 170.0, 0},
    {"wheel", 0, 0, 1, 'b', 1, -1, F::Work3, 19.0, 0},
    {"spoke", 0, 0, 1, 'l', 1, 0, F::Graphic, 2, 0},
    {"spoke", 0, 0, 1, 'l', 1, 0, F::Y, 2.0},
    {"spoke", 0, 0, 1, 'l', 1, 0, F::Angle, -Pi / 510, 1e-9},
    {"spoke", 0, 0, 1, 'l', 1, 0, F::Length, 2.0 + 170.0 * 2 / 60, 1e-5},
    {"spoke", 0, 0, 1, 'l', 1, 0, F::Width, 10.0, 0},
    {"spoke", 0, 0, 1, 'l', 1, 0, F::Hit_ratio, 1.0, 0},
    {"spoke", 0, 0, 1, 'l', 1, 0, F::Grace, 300, 0},
    {"spoke", 0, 0, 1, 'l', 1, 0, F::Aux5, 170.0, 0},
    {"spoke", 0, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    // Age 30: centre y 2 x 31, radius 170/60 x 30 = 85, theta k pi/10 + 30 pi/510.
    {"spreading", 0, 0, 31, 'b', 1, 5, F::X, 200.0 - 85.0 * std::cos(Half_pi + 30 * Pi / 510), 1e-3},
    {"spreading", 0, 0, 31, 'b', 1, 5, F::Y, 62.0 + 85.0 * std::sin(Half_pi + 30 * Pi / 510), 1e-3},
    {"spreading", 0, 0, 31, 'b', 1, 5, F::Colour_override, 2, 0},  // (30 div 3) mod 8
    {"spreading", 0, 0, 31, 'l', 1, 0, F::Y, 62.0, 1e-4},
    {"spreading", 0, 0, 31, 'l', 1, 0, F::Angle, -31 * Pi / 510, 1e-9},
    {"spreading", 0, 0, 31, 'l', 1, 0, F::Length, 2.0 + 31 * 170.0 * 2 / 60, 1e-3},
    {"wheel, level 2", 0, 2, 1, 'b', 1, 0, F::Count, 30, 0},
    {"second wheel, level 2 (P 115)", 0, 2, 116, 'b', 1, 0, F::Count, 60, 0},
    // Phase 1: five rings of 15 at (200, 0), k outer and ring j inner; ring j even turns -s = +1.
    {"ringed wheel", 1, 0, 1, 'b', 1, 0, F::Count, 75, 0},
    {"ringed wheel", 1, 0, 1, 'b', 1, 0, F::Y, 0.9, 1e-5},
    {"ringed wheel", 1, 0, 1, 'b', 1, 0, F::Grace, 600, 0},
    {"ringed wheel", 1, 0, 1, 'b', 1, 0, F::Work6, 1.0, 0},
    {"ringed wheel", 1, 0, 1, 'b', 1, 0, F::Work7, 25.0, 0},
    {"ringed wheel", 1, 0, 1, 'b', 1, 1, F::Work6, -1.0, 0},
    {"ringed wheel", 1, 0, 1, 'b', 1, 1, F::Work7, 50.0, 0},
    {"ringed wheel", 1, 0, 1, 'b', 1, 4, F::Work7, 125.0, 0},
    {"ringed wheel", 1, 0, 1, 'b', 1, -1, F::Work3, 14.0, 0},
    {"ringed wheel, level 2", 1, 2, 1, 'b', 1, 0, F::Count, 125, 0},
    // Age 40, ring 1 (sense -1, 50): centre y 0.9 x 41, radius 50/60 x 40, theta 40 pi/800.
    {"ring turns", 1, 0, 41, 'b', 1, 1, F::X, 200.0 + 50.0 / 60 * 40 * std::cos(40 * Pi / 800), 1e-3},
    {"ring turns", 1, 0, 41, 'b', 1, 1, F::Y, 0.9 * 41 + 50.0 / 60 * 40 * std::sin(40 * Pi / 800), 1e-3},
    // The flying laser from (-100, 400) at the player (angle 0), 5 a frame; at age 60 ten times faster.
    {"flying laser", 1, 0, 1, 'l', 1, 0, F::X, -95.0},
    {"flying laser", 1, 0, 1, 'l', 1, 0, F::Y, 400.0},
    {"flying laser", 1, 0, 1, 'l', 1, 0, F::Angle, 0.0, 1e-9},
    {"flying laser", 1, 0, 1, 'l', 1, 0, F::Speed, 5.0, 0},
    {"flying laser", 1, 0, 1, 'l', 1, 0, F::Length, 20.0 + 16.666666, 1e-5},
    {"flying laser", 1, 0, 1, 'l', 1, 0, F::Width, 2.0, 0},
    {"flying laser", 1, 0, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"flying laser", 1, 0, 1, 'l', 1, 0, F::Draw_mode, 1.0, 0},
    {"flying laser", 1, 0, 1, 'l', 1, 0, F::Graphic, 3, 0},
    {"armed", 1, 0, 61, 'l', 1, 0, F::Speed, 50.0, 0},
    {"armed", 1, 0, 61, 'l', 1, 0, F::X, 250.0, 1e-3},  // -100 + 60 x 5 + 50
    {"armed", 1, 0, 61, 'l', 1, 0, F::Width, 4.6, 1e-5},
    {"armed", 1, 0, 61, 'l', 1, 0, F::Hits_on, 1, 0},
    {"armed", 1, 0, 61, '-', 0, 0, F::Sound, 40, 0},
    // Phase 2: the wheel rolls 2 a frame at the player (pi/2); R 120, theta + a pi/300.
    {"rolling wheel", 2, 0, 1, 'b', 1, 0, F::Count, 18, 0},
    {"rolling wheel", 2, 0, 1, 'b', 1, 0, F::Y, 102.0, 1e-4},
    {"rolling wheel", 2, 0, 1, 'b', 1, 0, F::Move_angle, Half_pi, 1e-6},
    {"rolling wheel", 2, 0, 1, 'b', 1, 0, F::Grace, 200, 0},
    {"rolling wheel", 2, 0, 1, 'l', 1, 0, F::Use_move_angle, 1, 0},
    {"rolling wheel", 2, 0, 1, 'l', 1, 0, F::Move_angle, Half_pi, 1e-6},
    {"rolling wheel", 2, 0, 1, 'l', 1, 0, F::Speed, 2.0, 0},
    {"rolling wheel", 2, 0, 1, 'l', 1, 0, F::Y, 102.0, 1e-4},
    {"rolling wheel", 2, 0, 1, 'l', 1, 0, F::Length, 6.0, 1e-5},  // 2 + 120 x 2 / 60
    {"rolled", 2, 0, 31, 'b', 1, 0, F::X, 200.0 - 60.0 * std::cos(Pi / 10), 1e-3},
    {"rolled", 2, 0, 31, 'b', 1, 0, F::Y, 162.0 + 60.0 * std::sin(Pi / 10), 1e-3},
    {"rolled", 2, 0, 31, 'l', 1, 0, F::Y, 162.0, 1e-3},
    {"rolled", 2, 0, 31, 'l', 1, 0, F::Angle, -31 * Pi / 300, 1e-9},
    {"rolled", 2, 0, 31, 'l', 1, 0, F::Length, 126.0, 1e-3},
    {"rolling wheel, level 2", 2, 2, 1, 'b', 1, 0, F::Count, 26, 0},
    // Phase 3: five rings of 25 at the boss (ring j odd +1, even -1, radius 30 j + 30); the left sweep at
    // (0, -100) along pi/4 and its stream 54 lower.
    {"bursting wheel", 3, 0, 1, 'b', 1, 0, F::Count, 125, 0},
    {"bursting wheel", 3, 0, 1, 'b', 1, 0, F::Work6, -1.0, 0},
    {"bursting wheel", 3, 0, 1, 'b', 1, 0, F::Work7, 30.0, 0},
    {"bursting wheel", 3, 0, 1, 'b', 1, 1, F::Work6, 1.0, 0},
    {"bursting wheel", 3, 0, 1, 'b', 1, -1, F::Work7, 150.0, 0},
    {"bursting wheel", 3, 0, 1, 'b', 1, -1, F::X, 200.0, 0},
    {"sweep laser", 3, 0, 1, 'l', 1, 0, F::X, 0.0, 0},
    {"sweep laser", 3, 0, 1, 'l', 1, 0, F::Y, -100.0, 1e-4},
    {"sweep laser", 3, 0, 1, 'l', 1, 0, F::Angle, Pi / 4, 1e-9},
    {"sweep laser", 3, 0, 1, 'l', 1, 0, F::Length, 37.0, 0},
    {"sweep laser", 3, 0, 1, 'l', 1, 0, F::Width, 30.0, 0},
    {"sweep laser", 3, 0, 1, 'l', 1, 0, F::Graphic, 69, 0},
    {"sweep laser", 3, 0, 1, 'l', 1, 0, F::Hits_on, 1, 0},
    {"sweep laser", 3, 0, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"stream", 3, 0, 1, 'b', 0, 0, F::Count, 5, 0},
    {"stream", 3, 0, 1, 'b', 0, 0, F::X, std::cos(Pi / 4), 1e-4},
    {"stream", 3, 0, 1, 'b', 0, 0, F::Y, -46.0 + std::sin(Pi / 4), 1e-4},
    {"stream", 3, 0, 1, 'b', 0, 0, F::Graphic, 10, 0},
    {"stream", 3, 0, 1, 'b', 0, 0, F::Grace, 100, 0},
    {"stream", 3, 0, 1, 'b', 0, -1, F::Speed, 3.0, 0},
    {"stream", 3, 0, 1, 'b', 0, -1, F::X, 3.0 * std::cos(Pi / 4), 1e-4},
    {"stream", 3, 0, 1, '-', 0, 0, F::Sound, 82, 0},
    {"stream", 3, 0, 1, '-', 0, 0, F::Flash_colour, 0, 0},
    {"second sweep", 3, 0, 25, 'l', 1, -1, F::Y, 5.4 * 24 - 100, 1e-3},
    {"right sweep at c = 216", 3, 0, 217, 'l', 1, -1, F::X, 400.0, 0},
    {"right sweep at c = 216", 3, 0, 217, 'l', 1, -1, F::Y, 5.4 * 16 - 100, 1e-3},
    {"right sweep at c = 216", 3, 0, 217, 'l', 1, -1, F::Angle, 3 * Pi / 4, 1e-9},
    {"wheel, level 2", 3, 2, 1, 'b', 1, 0, F::Count, 175, 0},
    // Age 100: ring 0 of spoke 0 (radius 30, sense -1) at theta pi/8 bursts away from the boss.
    {"burst", 3, 0, 101, 'b', 2, 0, F::Move_angle, Pi / 8, 1e-6},
    {"burst", 3, 0, 101, 'b', 2, 0, F::Speed, 1.0, 0},
    {"burst", 3, 0, 101, 'b', 2, 0, F::Use_move_angle, 1, 0},
    {"burst", 3, 0, 101, 'b', 2, 0, F::X, 200.0 + 31.0 * std::cos(Pi / 8), 1e-3},
    {"burst", 3, 0, 101, 'b', 2, 0, F::Y, 100.0 + 31.0 * std::sin(Pi / 8), 1e-3},
    // Phase 4: the wheels jump to (350, 220) and (50, 220); the spokes are drawn 2 lower (towards the
    // player).
    {"ellipse wheels", 4, 0, 1, 'b', 1, 0, F::Count, 18, 0},
    {"ellipse wheels", 4, 0, 1, 'b', 1, 0, F::X, 350.0},
    {"ellipse wheels", 4, 0, 1, 'b', 1, 0, F::Y, 220.0},
    {"ellipse wheels", 4, 0, 1, 'b', 1, 0, F::Grace, 999999, 0},
    {"ellipse wheels", 4, 0, 1, 'b', 1, 0, F::Work7, 250.0, 0},
    {"ellipse wheels", 4, 0, 1, 'b', 2, 0, F::X, 50.0},
    {"ellipse wheels", 4, 0, 1, 'b', 2, 0, F::Y, 220.0, 1e-3},
    {"ellipse wheels", 4, 0, 1, 'b', 2, 0, F::Work6, -1.0, 0},
    {"ellipse wheels", 4, 0, 1, 'l', 1, 0, F::X, 350.0, 1e-4},
    {"ellipse wheels", 4, 0, 1, 'l', 1, 0, F::Y, 222.0, 1e-4},
    {"ellipse wheels", 4, 0, 1, 'l', 1, 0, F::Angle, -Pi / 400, 1e-9},
    {"ellipse wheels", 4, 0, 1, 'l', 2, 0, F::X, 50.0, 1e-4},
    {"ellipse wheels", 4, 0, 1, 'l', 2, 0, F::Angle, -Pi / 400, 1e-9},
    {"ellipse wheels", 4, 0, 1, 'l', 2, 0, F::Length, 2.0 + 500.0 / 180, 1e-5},
    {"ellipse wheels, level 2", 4, 2, 1, 'b', 1, 0, F::Count, 46, 0},
    // Age 90: e = 90 pi/500, radius 250/180 x 90, theta 90 pi/400; wheel 2 on the far point, added.
    {"on the ellipse", 4, 0, 91, 'b', 1, 0, F::X,
     200.0 + 150.0 * std::cos(90 * Pi / 500) - 125.0 * std::cos(90 * Pi / 400), 1e-3},
    {"on the ellipse", 4, 0, 91, 'b', 1, 0, F::Y,
     220.0 + 170.0 * std::sin(90 * Pi / 500) + 125.0 * std::sin(90 * Pi / 400), 1e-3},
    {"on the ellipse", 4, 0, 91, 'b', 2, 0, F::X,
     200.0 - 150.0 * std::cos(90 * Pi / 500) - 125.0 * std::cos(90 * Pi / 400), 1e-3},
    {"on the ellipse", 4, 0, 91, 'b', 2, 0, F::Y,
     220.0 - 170.0 * std::sin(90 * Pi / 500) + 125.0 * std::sin(90 * Pi / 400), 1e-3},
    {"on the ellipse", 4, 0, 91, 'l', 1, 0, F::Y, 222.0 + 170.0 * std::sin(90 * Pi / 500), 1e-3},
    {"on the ellipse", 4, 0, 91, 'l', 1, 0, F::Angle, -91 * Pi / 400, 1e-9},
    // Phase 5: the left laser at (-100, 220) lies still and grows; at age 60 it flies at 20 and from age
    // 64 (mod 4) drops a pair from where it is (x -20), sideways to its flight.
    {"flying laser", 5, 0, 1, 'l', 1, 0, F::X, -100.0, 0},
    {"flying laser", 5, 0, 1, 'l', 1, 0, F::Y, 220.0, 0},
    {"flying laser", 5, 0, 1, 'l', 1, 0, F::Angle, 0.0, 1e-9},
    {"flying laser", 5, 0, 1, 'l', 1, 0, F::Length, 20.0 + 33.333332, 1e-5},
    {"flying laser", 5, 0, 1, 'l', 1, 0, F::Speed, 0.0, 0},
    {"right laser at 65", 5, 0, 66, 'l', 1, -1, F::X, 500.0, 0},
    {"right laser at 65", 5, 0, 66, 'l', 1, -1, F::Angle, Pi, 1e-9},
    {"flies", 5, 0, 61, 'l', 1, 0, F::Speed, 20.0, 0},
    {"flies", 5, 0, 61, 'l', 1, 0, F::X, -80.0, 1e-4},
    {"flies", 5, 0, 61, 'l', 1, 0, F::Hits_on, 1, 0},
    {"pair", 5, 0, 65, 'b', 1, 0, F::Count, 2, 0},
    {"pair", 5, 0, 65, 'b', 1, 0, F::X, -20.0, 1e-3},
    {"pair", 5, 0, 65, 'b', 1, 0, F::Y, 220.5, 1e-3},
    {"pair", 5, 0, 65, 'b', 1, 0, F::Move_angle, Half_pi, 1e-9},
    {"pair", 5, 0, 65, 'b', 1, 0, F::Angle, -Half_pi, 1e-9},
    {"pair", 5, 0, 65, 'b', 1, 0, F::Speed, 0.5, 0},
    {"pair", 5, 0, 65, 'b', 1, 0, F::Graphic, 83, 0},
    {"pair", 5, 0, 65, 'b', 1, 0, F::Grace, 200, 0},
    {"pair", 5, 0, 65, 'b', 1, 0, F::Work3, 1.0, 0},
    {"pair", 5, 0, 65, 'b', 1, -1, F::Move_angle, 3 * Half_pi, 1e-9},
    {"pair", 5, 0, 65, 'b', 1, -1, F::Y, 219.5, 1e-3},
    {"pair", 5, 0, 65, 'l', 1, 0, F::Width, 15.0, 1e-5},  // 2 + 5 x 2.6
    {"pairs, level 2: ages 62 and 64", 5, 2, 65, 'b', 1, 0, F::Count, 4, 0},
    // Phase 6: wheel 1 at (100, 220), wheel 2 at (300, 220); 24 bullets each at level 0, 3 circles at 2.
    {"bobbing wheels", 6, 0, 1, 'b', 1, 0, F::Count, 24, 0},
    {"bobbing wheels", 6, 0, 1, 'b', 1, 0, F::X, 100.0},
    {"bobbing wheels", 6, 0, 1, 'b', 1, 0, F::Y, 220.0},
    {"bobbing wheels", 6, 0, 1, 'b', 1, 0, F::Work7, 300.0, 0},
    {"bobbing wheels", 6, 0, 1, 'b', 2, 0, F::X, 300.0},
    {"bobbing wheels", 6, 0, 1, 'l', 1, 0, F::Angle, -Pi / 600, 1e-9},
    {"bobbing wheels", 6, 0, 1, 'l', 2, 0, F::Angle, Pi / 600, 1e-9},
    {"bobbing wheels", 6, 0, 1, 'l', 1, 0, F::Length, 2.0 + 600.0 / 180, 1e-5},
    {"bobbing wheels", 6, 0, 1, 'l', 2, 0, F::X, 300.0, 1e-4},
    {"bobbing wheels", 6, 0, 1, 'l', 2, 0, F::Y, 222.0, 1e-4},
    {"bobbing wheels, level 2", 6, 2, 1, 'b', 1, 0, F::Count, 84, 0},
    {"bobbing wheels, level 2", 6, 2, 1, 'b', 1, 2, F::Work7, 160.0, 0},
    {"bobbing", 6, 0, 91, 'b', 1, 0, F::X, 100.0 - 150.0 * std::cos(90 * Pi / 600), 1e-3},
    {"bobbing", 6, 0, 91, 'b', 1, 0, F::Y,
     220.0 + 170.0 * std::sin(Pi / 10) + 150.0 * std::sin(90 * Pi / 600), 1e-3},
    {"bobbing", 6, 0, 91, 'b', 2, 0, F::X, 300.0 + 150.0 * std::cos(90 * Pi / 600), 1e-3},
    {"bobbing", 6, 0, 91, 'b', 2, 0, F::Y,
     220.0 - 170.0 * std::sin(Pi / 10) + 150.0 * std::sin(90 * Pi / 600), 1e-3},
    // Phase 7: a ring of 11 emitters creeping 0.5 a frame.
    {"emitters", 7, 0, 1, 'b', 1, 0, F::Count, 11, 0},
    {"emitters", 7, 0, 1, 'b', 1, 0, F::X, 200.5, 1e-4},
    {"emitters", 7, 0, 1, 'b', 1, 0, F::Move_angle, 0.0, 1e-9},
    {"emitters", 7, 0, 1, 'b', 1, 0, F::Angle, -Half_pi, 1e-9},
    {"emitters", 7, 0, 1, 'b', 1, 0, F::Use_move_angle, 1, 0},
    {"emitters", 7, 0, 1, 'b', 1, 0, F::Grace, 0, 0},
    {"emitters", 7, 0, 1, 'b', 1, -1, F::Move_angle, 10 * Two_pi / 11, 1e-9},
    {"emitters", 7, 0, 1, 'b', 1, -1, F::Work3, 1.0, 0},
    {"emitters", 7, 0, 1, 'b', 1, 9, F::Work3, -1.0, 0},
    {"emitters, level 2", 7, 2, 1, 'b', 1, 0, F::Count, 17, 0},
    // Phase 8: curling emitters (pi/100 a frame, speed 1) and a plain ring of 11 at 1.5; the second ring at
    // P div 2 = 60 curls pi/200 at 1.5.
    {"curling emitters", 8, 0, 1, 'b', 1, 0, F::Count, 19, 0},
    {"curling emitters", 8, 0, 1, 'b', 1, 0, F::Move_angle, Pi / 100, 1e-9},
    {"curling emitters", 8, 0, 1, 'b', 1, 0, F::X, 200.0 + std::cos(Pi / 100), 1e-4},
    {"curling emitters", 8, 0, 1, 'b', 1, 0, F::Speed, 1.0, 0},
    {"curling emitters", 8, 0, 1, 'b', 1, 1, F::Move_angle, Two_pi / 19 - Pi / 100, 1e-9},
    {"plain ring", 8, 0, 1, 'b', 0, 0, F::Count, 11, 0},
    {"plain ring", 8, 0, 1, 'b', 0, 0, F::X, 201.5, 1e-4},
    {"plain ring", 8, 0, 1, 'b', 0, 0, F::Graphic, 3, 0},
    {"plain ring", 8, 0, 1, 'b', 0, 1, F::Graphic, 10, 0},
    {"plain ring", 8, 0, 1, 'b', 0, 1, F::Angle, Two_pi / 11, 1e-9},
    {"plain ring", 8, 0, 1, 'b', 0, -1, F::Graphic, 3, 0},
    {"curled", 8, 0, 51, 'b', 1, 0, F::Move_angle, 51 * Pi / 100, 1e-9},
    {"second ring", 8, 0, 61, 'b', 2, 0, F::Move_angle, Pi / 200, 1e-9},
    {"second ring", 8, 0, 61, 'b', 2, 0, F::Speed, 1.5, 0},
    {"emitters, level 2", 8, 2, 1, 'b', 1, 0, F::Count, 33, 0},
    {"plain ring, level 2", 8, 2, 1, 'b', 0, 0, F::Count, 17, 0},
    // Phase 9: two rain bullets at (200, 0) falling by their vel of 1, age 500 + 0; at y = 440 (t = 440)
    // each becomes a rising laser there, armed at age 60 and shooting up at 20.
    {"rain", 9, 0, 1, 'b', 1, 0, F::Count, 2, 0},
    {"rain", 9, 0, 1, 'b', 1, 0, F::Y, 1.0},
    {"rain", 9, 0, 1, 'b', 1, 0, F::Vel_y, 1.0, 0},
    {"rain", 9, 0, 1, 'b', 1, 0, F::Age, 501, 0},
    {"rain", 9, 0, 1, 'b', 1, 0, F::Grace, 99999, 0},
    {"rain", 9, 0, 1, 'b', 1, 0, F::Draw_mode, 3.0, 0},
    {"rain", 9, 0, 1, 'b', 1, 0, F::Work3, 1.0, 0},
    {"rain", 9, 0, 1, 'b', 1, -1, F::Work3, -1.0, 0},
    {"rain, level 2 (P 9)", 9, 2, 10, 'b', 1, 0, F::Count, 4, 0},
    {"rising laser", 9, 0, 441, 'l', 1, 0, F::Count, 2, 0},
    {"rising laser", 9, 0, 441, 'l', 1, 0, F::X, 200.0, 1e-4},
    {"rising laser", 9, 0, 441, 'l', 1, 0, F::Y, 440.0, 1e-3},
    {"rising laser", 9, 0, 441, 'l', 1, 0, F::Angle, -Half_pi, 1e-9},
    {"rising laser", 9, 0, 441, 'l', 1, 0, F::Length, 2.0 + 200.0 / 60, 1e-5},
    {"rising laser", 9, 0, 441, 'l', 1, 0, F::Hits_on, 0, 0},
    {"rising laser", 9, 0, 441, '-', 0, 0, F::Sound, 8, 0},
    {"rising laser armed", 9, 0, 501, 'l', 1, 0, F::Speed, 20.0, 0},
    {"rising laser armed", 9, 0, 501, 'l', 1, 0, F::Y, 420.0, 1e-3},
    {"rising laser armed", 9, 0, 501, 'l', 1, 0, F::Width, 4.0, 0},
    {"rising laser armed", 9, 0, 501, 'l', 1, 0, F::Hits_on, 1, 0},
    {"rising laser armed", 9, 0, 501, '-', 0, 0, F::Sound, 9, 0},
};

TEST_F(Stage6c_rows, Kind25EveryPhaseByHand) { Expect_rows(25, kind25_rows); }

// Phase 0 draws x0, y0 and the sense every frame, then a value per bullet and the spoke's value.
TEST_F(Stage6c_rows, Kind25DrawsInOrder) {
    const int seed = 4;
    boss_test::Game_draws k(seed);
    const float x0 = 200.0f + k.Sym_float(200.0f);
    const float y0 = k.Sym_float(50.0f);
    const float s = k.Sym_int(10) >= 0 ? 1.0f : -1.0f;
    const int v0 = k.Sym_int(10000);
    const boss_test::Row rows[] = {
        {"centre x", 0, 0, 1, 'b', 1, 0, F::Work4, x0, 0},
        {"centre y, fallen 2", 0, 0, 1, 'b', 1, 0, F::Work5, y0 + 2.0f, 0},
        {"sense", 0, 0, 1, 'b', 1, 0, F::Work6, s, 0},
        {"value", 0, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
        {"draws", 0, 0, 1, '-', 0, 0, F::Draws, 3 + 20 + 1, 0},
    };
    Expect_rows(25, rows, false, [] { Rnd_Seed(seed); });
}

// Phase 1 at level 1 with live draws from the first fighting frame: the wheel's x0 and sense, 100 values
// and the left flying laser's height and value at t = 0, the right laser's two at t = 50. At t = 60 the
// left laser is armed; a protected formation bullet standing on it (radius 0, so the rule puts it on its
// centre after the fall of 1.1) shatters into level + 1 = 2 fragments, each drawing its angle, speed and
// value, and is removed.
TEST_F(Stage6c_rows, Kind25ShatteredBulletByHand) {
    const int seed = 12;
    Start(25, 1, 1);
    Rnd_Seed(seed);
    Run(60);
    const Laser_rec& fly = boss->lasers->Get_laser(0);
    ASSERT_EQ(fly.frame, 60);
    const Float_pair at = *fly.pos;
    Bullet_rec& target = boss->bullets->Rec(boss->bullets->Fire_bullet(at.x, at.y, 83));
    const float fall = 0.9f + 0.2f * 1.0f;
    target.state = 1;
    target.is_protected = 1;
    target.work3 = 0.0f;           // index 0
    target.work4 = at.x;           // centre
    target.work5 = at.y - fall;    // the fall comes first
    target.work6 = 1.0f;
    target.work7 = 0.0f;           // radius 0
    boss_test::Game_draws k(seed);
    k.Skip(2 + 100 + 2 + 2);
    struct Fragment {
        double angle;
        float speed;
        int value;
    } frag[2];
    for (Fragment& f : frag) {
        f.angle = k.Sym_double(Pi / 2) - Pi / 2;
        f.speed = 1.0f + k.Sym_float(0.5f);
        f.value = k.Sym_int(10000);
    }
    Step();
    EXPECT_EQ(target.active, 0);
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(106 + 6));
    EXPECT_TRUE(Sounded(40));
    std::vector<Bullet_rec*> got;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 2) got.push_back(r);
    ASSERT_EQ(got.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Bullet_rec& r = *got[i];
        EXPECT_EQ(r.graphic, 7);
        EXPECT_NEAR(boss_test::turn_between(r.angle, frag[i].angle), 0.0, 1e-9);
        EXPECT_EQ(r.speed, frag[i].speed);
        EXPECT_EQ(r.value, 46666 + frag[i].value);  // 30000 + 16666 at raw 1
        EXPECT_NEAR(r.pos->x, at.x + frag[i].speed * std::cos(frag[i].angle), 1e-3);
        EXPECT_NEAR(r.pos->y, at.y + frag[i].speed * std::sin(frag[i].angle), 1e-3);
        EXPECT_EQ(r.vel->y, 0.0f);  // made after the scan that pulls fragments down
        EXPECT_EQ(r.is_protected, 0);
        EXPECT_EQ(r.grace, 0);
        EXPECT_EQ(r.draw_mode, 0.0f);
        EXPECT_EQ(r.colour_override, 0);
    }
    // The next scan pulls them down by 0.02 a frame.
    Step();
    EXPECT_NEAR(got[0]->vel->y, 0.02f, 1e-7);
    EXPECT_NEAR(got[0]->pos->y, at.y + 2.0 * frag[0].speed * std::sin(frag[0].angle) + 0.02, 1e-3);
}

// Phase 7, loads pending: emitters put on the edges before the first frame turn into edge lasers
// pointing into the field (x < 0: 0; x >= W: pi; y < 0: pi/2; y >= H: -pi/2); one just inside both far
// edges stays an emitter. The lasers grow 900 / 50 a frame to 902, hold from age 50 to 69, shrink
// and go at 120.
const boss_test::Row kind25_edge7_rows[] = {
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Count, 4, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Graphic, 69, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::X, -1.0, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Y, 200.0, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Angle, 0.0, 1e-12},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Length, 20.0, 0},  // 2 + 900 / 50
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Width, 20.0, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Speed, 0.0, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Hits_on, 1, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Hit_ratio, 0.6, 1e-6},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Draw_mode, 0.0, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Colour_override, 0, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 0, F::Value, 30000, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 1, F::X, 400.0, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 1, F::Angle, Pi, 1e-12},
    {"edge lasers", 7, 0, 1, 'l', 1, 2, F::Y, -0.5, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, 2, F::Angle, Half_pi, 1e-12},
    {"edge lasers", 7, 0, 1, 'l', 1, -1, F::X, 100.0, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, -1, F::Y, 440.0, 0},
    {"edge lasers", 7, 0, 1, 'l', 1, -1, F::Angle, -Half_pi, 1e-12},
    {"edge lasers", 7, 0, 1, 'b', 1, 0, F::Count, 12, 0},  // the inside one and the ring of 11
    {"edge lasers", 7, 0, 1, 'b', 1, 0, F::X, 399.5, 0},
    {"edge lasers", 7, 0, 1, '-', 0, 0, F::Sound, 82, 0},
    {"held", 7, 0, 70, 'l', 1, 0, F::Length, 902.0, 1e-3},
    {"shrinks", 7, 0, 71, 'l', 1, 0, F::Length, 884.0, 1e-3},
    {"shrunk at 119", 7, 0, 120, 'l', 1, 0, F::Count, 4, 0},
    {"shrunk at 119", 7, 0, 120, 'l', 1, 0, F::Length, 2.0, 1e-3},
    {"gone at 120", 7, 0, 121, 'l', 1, 0, F::Count, 0, 0},
    // Level 2: (200 x 2 + 900) / 50 = 26 a frame, to 1302.
    {"edge lasers, level 2", 7, 2, 1, 'l', 1, 0, F::Length, 28.0, 0},
    {"edge lasers, level 2", 7, 2, 50, 'l', 1, 0, F::Length, 1302.0, 1e-3},
    {"edge lasers, level 2", 7, 2, 71, 'l', 1, 0, F::Length, 1276.0, 1e-3},
};

const boss_test::Row kind25_edge8_rows[] = {
    // Phase 8: a first-ring emitter on the right edge and a second-ring one on the bottom edge become
    // short lasers of width 10 and L = 200 (2 + 200 / 30 after the first step); a plain ring bullet on
    // the left edge flies on. They hold 202 from age 30 to 59 and go at 90.
    {"short edge lasers", 8, 0, 1, 'l', 1, 0, F::Count, 2, 0},
    {"short edge lasers", 8, 0, 1, 'l', 1, 0, F::X, 400.0, 0},
    {"short edge lasers", 8, 0, 1, 'l', 1, 0, F::Angle, Pi, 1e-12},
    {"short edge lasers", 8, 0, 1, 'l', 1, 0, F::Width, 10.0, 0},
    {"short edge lasers", 8, 0, 1, 'l', 1, 0, F::Aux1, 200.0, 0},
    {"short edge lasers", 8, 0, 1, 'l', 1, 0, F::Length, 2.0 + 200.0 / 30, 1e-5},
    {"short edge lasers", 8, 0, 1, 'l', 1, 0, F::Graphic, 69, 0},
    {"short edge lasers", 8, 0, 1, 'l', 1, 0, F::Hits_on, 1, 0},
    {"short edge lasers", 8, 0, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"short edge lasers", 8, 0, 1, 'l', 1, 0, F::Colour_override, 0, 0},
    {"short edge lasers", 8, 0, 1, 'l', 1, -1, F::Y, 440.0, 0},
    {"short edge lasers", 8, 0, 1, 'l', 1, -1, F::Angle, -Half_pi, 1e-12},
    {"short edge lasers", 8, 0, 1, 'b', 0, 0, F::Count, 12, 0},  // the plain ring of 11 and ours
    {"short edge lasers", 8, 0, 1, 'b', 0, 0, F::X, -2.0, 1e-4},
    {"short edge lasers", 8, 0, 1, '-', 0, 0, F::Sound, 82, 0},
    {"held", 8, 0, 30, 'l', 1, 0, F::Length, 202.0, 1e-3},
    {"held", 8, 0, 60, 'l', 1, 0, F::Length, 202.0, 1e-3},
    {"shrinks", 8, 0, 61, 'l', 1, 0, F::Length, 202.0 - 200.0 / 30, 1e-3},
    {"shrunk at 89", 8, 0, 90, 'l', 1, 0, F::Length, 2.0, 1e-3},
    {"gone at 90", 8, 0, 91, 'l', 1, 0, F::Count, 0, 0},
};

// The sway of phase 7's emitters by hand: the heading grows by float(sin(a pi/500) pi/1000) x work1 in
// the scan of age a, then the pool moves 0.5 along it.
struct Swayed {
    double heading;
    double x, y;
};
Swayed sway(double heading, float sign, int frames) {
    Swayed s{heading, 200.0, 100.0};
    for (int a = 0; a < frames; ++a) {
        s.heading += static_cast<float>(std::sin(a * Pi / 500) * Pi / 1000 * sign);
        s.x += static_cast<float>(std::cos(s.heading)) * 0.5f;
        s.y += static_cast<float>(std::sin(s.heading)) * 0.5f;
    }
    return s;
}

TEST_F(Stage6c_rows, Kind25EdgeLasersAndTheSway) {
    const auto on_edges = [this] {
        const Float_pair edges[] = {{-1.0f, 200.0f}, {400.0f, 300.0f}, {200.0f, -0.5f}, {100.0f, 440.0f},
                                    {399.5f, 439.5f}};
        for (const Float_pair& p : edges) {
            Bullet_rec& r = boss->bullets->Rec(boss->bullets->Fire_bullet(p.x, p.y, 83));
            r.state = 1;
            r.speed = 0.0f;
        }
    };
    Expect_rows(25, kind25_edge7_rows, true, on_edges);
    const auto on_edges8 = [this] {
        const Float_pair edges[] = {{400.0f, 100.0f}, {50.0f, 440.0f}, {-1.0f, 200.0f}};
        const int states[] = {1, 2, 0};
        for (int i = 0; i < 3; ++i) {
            Bullet_rec& r = boss->bullets->Rec(boss->bullets->Fire_bullet(edges[i].x, edges[i].y, 83));
            r.state = states[i];
            r.speed = i == 2 ? 1.0f : 0.0f;
            r.angle = Pi;
        }
    };
    Expect_rows(25, kind25_edge8_rows, true, on_edges8);

    const Swayed first = sway(0.0, 1.0f, 101);
    const Swayed second = sway(Two_pi / 11, -1.0f, 101);
    const boss_test::Row swaying[] = {
        {"sways", 7, 0, 101, 'b', 1, 0, F::Move_angle, first.heading, 1e-6},
        {"sways", 7, 0, 101, 'b', 1, 0, F::X, first.x, 1e-3},
        {"sways", 7, 0, 101, 'b', 1, 0, F::Y, first.y, 1e-3},
        {"sways", 7, 0, 101, 'b', 1, 1, F::Move_angle, second.heading, 1e-6},
        {"sways", 7, 0, 101, 'b', 1, 1, F::Y, second.y, 1e-3},
    };
    Expect_rows(25, swaying);

    // Live draws: the first emitter ring (base and 19 values), the plain ring (base and 11 values), then
    // the edge laser's value and its L.
    const int seed = 13;
    boss_test::Game_draws k(seed);
    k.Skip(20 + 12);
    const int value = k.Sym_int(10000);
    const float grow = 200.0f + k.Sym_float(100.0f);
    const boss_test::Row drawn[] = {
        {"drawn L", 8, 0, 1, 'l', 1, 0, F::Value, 30000.0 + value, 0},
        {"drawn L", 8, 0, 1, 'l', 1, 0, F::Aux1, grow, 0},
        {"drawn L", 8, 0, 1, 'l', 1, 0, F::Length, 2.0f + grow / 30.0f, 1e-5},
        {"drawn L", 8, 0, 1, '-', 0, 0, F::Draws, 20 + 12 + 2 + 2, 0},
    };
    Expect_rows(25, drawn, false, [&] {
        on_edges8();
        Rnd_Seed(seed);
    });
}

// Live draws of the other phases from a seed set at the first fighting frame.
TEST_F(Stage6c_rows, Kind25DrawsInOrderAcrossPhases) {
    const int seed = 11;
    const auto reseed = [] { Rnd_Seed(seed); };
    {
        // Phase 1: the wheel's x0 and sense (+1 for a negative draw), 75 values, then the flying laser's
        // height and value; it heads for the player.
        boss_test::Game_draws k(seed);
        const float x0 = 200.0f + k.Sym_float(200.0f);
        const float s = k.Sym_int(10) < 0 ? 1.0f : -1.0f;
        const int v0 = k.Sym_int(10000);
        k.Skip(74);
        const float y = 400.0f + k.Sym_float(50.0f);
        const int lv = k.Sym_int(10000);
        const double heading = static_cast<double>(std::atan2(400.0f - y, 200.0f - (-100.0f)));
        const boss_test::Row rows[] = {
            {"ring 0 of spoke 0", 1, 0, 1, 'b', 1, 0, F::Work4, x0, 0},
            {"ring 0 of spoke 0", 1, 0, 1, 'b', 1, 0, F::Work6, -s, 0},
            {"ring 0 of spoke 0", 1, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
            {"ring 1 of spoke 0", 1, 0, 1, 'b', 1, 1, F::Work6, s, 0},
            {"flying laser", 1, 0, 1, 'l', 1, 0, F::Angle, heading, 1e-6},
            {"flying laser", 1, 0, 1, 'l', 1, 0, F::X, -100.0 + 5.0 * std::cos(heading), 1e-3},
            {"flying laser", 1, 0, 1, 'l', 1, 0, F::Y, y + 5.0 * std::sin(heading), 1e-3},
            {"flying laser", 1, 0, 1, 'l', 1, 0, F::Value, 30000.0 + lv, 0},
            {"draws", 1, 0, 1, '-', 0, 0, F::Draws, 2 + 75 + 2, 0},
        };
        Expect_rows(25, rows, false, reseed);
    }
    {
        // Phase 2: the sense every frame first, then 18 values and the spoke's.
        boss_test::Game_draws k(seed);
        const float s = k.Sym_int(10) >= 0 ? 1.0f : -1.0f;
        const int v0 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"wheel", 2, 0, 1, 'b', 1, 0, F::Work6, s, 0},
            {"wheel", 2, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
            {"draws", 2, 0, 1, '-', 0, 0, F::Draws, 1 + 18 + 1, 0},
            {"the sense each frame", 2, 0, 2, '-', 0, 0, F::Draws, 1 + 18 + 1 + 1, 0},
        };
        Expect_rows(25, rows, false, reseed);
    }
    {
        // Phase 3: 125 values of the wheel, store1 = Rand_sym_float(54), the left sweep laser's value and
        // the five stream bullets' values; the laser stands at (0, -100 + store1), the stream 54 below.
        boss_test::Game_draws k(seed);
        k.Skip(125);
        const float store1 = k.Sym_float(54.0f);
        const int lv = k.Sym_int(10000);
        const int b0 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"offset", 3, 0, 1, '-', 0, 0, F::Boss_work0, store1, 0},
            {"sweep laser", 3, 0, 1, 'l', 1, 0, F::Y, -100.0f + store1, 1e-4},
            {"sweep laser", 3, 0, 1, 'l', 1, 0, F::Value, 30000.0 + lv, 0},
            {"stream", 3, 0, 1, 'b', 0, 0, F::X, std::cos(Pi / 4), 1e-4},
            {"stream", 3, 0, 1, 'b', 0, 0, F::Y, -46.0 + store1 + std::sin(Pi / 4), 1e-4},
            {"stream", 3, 0, 1, 'b', 0, 0, F::Value, 30000.0 + b0, 0},
            {"draws", 3, 0, 1, '-', 0, 0, F::Draws, 125 + 1 + 1 + 5, 0},
        };
        Expect_rows(25, rows, false, reseed);
    }
    {
        // Phase 4: 36 values, then the two spokes'; phase 6: 48, then two.
        boss_test::Game_draws k(seed);
        const int v0 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"wheel 1", 4, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
            {"draws", 4, 0, 1, '-', 0, 0, F::Draws, 36 + 2, 0},
            {"wheel 1", 6, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
            {"draws", 6, 0, 1, '-', 0, 0, F::Draws, 48 + 2, 0},
        };
        Expect_rows(25, rows, false, reseed);
    }
    {
        // Phase 5: the left laser's height, angle and value.
        boss_test::Game_draws k(seed);
        const int h = k.Sym_int(150);
        const double a = k.Sym_double(Pi / 4);
        const int v = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"left laser", 5, 0, 1, 'l', 1, 0, F::X, -100.0, 0},
            {"left laser", 5, 0, 1, 'l', 1, 0, F::Y, h + 220.0, 0},
            {"left laser", 5, 0, 1, 'l', 1, 0, F::Angle, a, 1e-9},
            {"left laser", 5, 0, 1, 'l', 1, 0, F::Value, 30000.0 + v, 0},
            {"draws", 5, 0, 1, '-', 0, 0, F::Draws, 3, 0},
        };
        Expect_rows(25, rows, false, reseed);
    }
    {
        // Phase 7: the ring's base, then 11 values.
        boss_test::Game_draws k(seed);
        const double b = k.Sym_double(Two_pi);
        const int v0 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"emitter 0", 7, 0, 1, 'b', 1, 0, F::Move_angle, b, 1e-9},
            {"emitter 0", 7, 0, 1, 'b', 1, 0, F::X, 200.0 + 0.5 * std::cos(b), 1e-4},
            {"emitter 0", 7, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
            {"emitter 1", 7, 0, 1, 'b', 1, 1, F::Move_angle, b + Two_pi / 11, 1e-9},
            {"draws", 7, 0, 1, '-', 0, 0, F::Draws, 12, 0},
        };
        Expect_rows(25, rows, false, reseed);
    }
    {
        // Phase 8: the emitter ring's base and 19 values, then the plain ring's base and 11 values.
        boss_test::Game_draws k(seed);
        const double b1 = k.Sym_double(Two_pi);
        k.Skip(19);
        const double b2 = k.Sym_double(Two_pi);
        const int p0 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"emitter 0", 8, 0, 1, 'b', 1, 0, F::Move_angle, b1 + Pi / 100, 1e-9},
            {"plain 0", 8, 0, 1, 'b', 0, 0, F::Angle, b2, 1e-9},
            {"plain 0", 8, 0, 1, 'b', 0, 0, F::Value, 30000.0 + p0, 0},
            {"plain 1", 8, 0, 1, 'b', 0, 1, F::Angle, b2 + Two_pi / 11, 1e-9},
        };
        Expect_rows(25, rows, false, reseed);
    }
    {
        // Phase 9: per rain bullet x, fall speed, value, sway amplitude and age; the scan sways it by
        // cos(age pi/500) x work2 x work1 at its starting age.
        boss_test::Game_draws k(seed);
        const float x = 200.0f + k.Sym_float(200.0f);
        const float fall = 1.0f + k.Sym_float(0.5f);
        const int v = k.Sym_int(10000);
        const float amp = k.Sym_float(1.0f);
        const int age = 500 + k.Sym_int(500);
        const float swayed = x + static_cast<float>(std::cos(age * Pi / 500) * amp * 1.0);
        const boss_test::Row rows[] = {
            {"rain 0", 9, 0, 1, 'b', 1, 0, F::X, swayed, 1e-4},
            {"rain 0", 9, 0, 1, 'b', 1, 0, F::Y, fall, 1e-6},
            {"rain 0", 9, 0, 1, 'b', 1, 0, F::Vel_y, fall, 0},
            {"rain 0", 9, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v, 0},
            {"rain 0", 9, 0, 1, 'b', 1, 0, F::Work4, amp, 0},
            {"rain 0", 9, 0, 1, 'b', 1, 0, F::Age, age + 1.0, 0},
        };
        Expect_rows(25, rows, false, reseed);
    }
}

// ---------------------------------------------------------------- kind 32

// Phase 0 at level 0, loads pending: bullet 0 (sense +1) curls pi/140 a frame for 100 frames, reverses at
// age 250 (speed -2, anim 0, warning), turns back for 101 frames (ages 150..250 of state 2) and at its
// age 250 flies straight on at 2, value 10000 higher, colour free again.
TEST_F(Stage6c, Kind32Phase0ReversalSequence) {
    Start(32, 0, 0);
    Step();
    EXPECT_EQ(Draws(), 25u);  // the ring's base and 24 values
    EXPECT_EQ(Bullets(1), 24);
    EXPECT_EQ(flashes.size(), 24u);

    Start(32, 0, 0, 1, false, Float_pair{200.0f, 220.0f});
    loads_pending();
    Bullet_rec& b = boss->bullets->Rec(0);
    Run(250);
    EXPECT_EQ(b.state, 1);
    EXPECT_NEAR(b.angle, 100 * Pi / 140, 1e-9);
    const int value = b.value;
    Step();  // age 250
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(b.speed, -2.0f);
    EXPECT_EQ(b.colour_override, 0);
    EXPECT_EQ(b.frame, 1);
    EXPECT_TRUE(Sounded(62));
    Run(149);  // state-2 ages 1..149: no turn yet
    EXPECT_NEAR(b.angle, 100 * Pi / 140, 1e-9);
    Run(100);  // ages 150..249
    EXPECT_EQ(b.state, 2);
    Step();  // age 250
    EXPECT_EQ(b.state, 3);
    EXPECT_EQ(b.speed, 2.0f);
    EXPECT_EQ(b.colour_override, -1);
    EXPECT_EQ(b.value, value + 10000);
    EXPECT_NEAR(b.angle, wrapped(-Pi / 140), 1e-9);
}

// Phase 1 at level 1 fires 16 bullets at t mod 120 = 0, 50 and 100 (velocity x, y, value each) and
// reverses their velocity at age 150 (gravity 0.08 first).
TEST_F(Stage6c, Kind32Phase1VolleysAndVelocityReversal) {
    Start(32, 1, 1);
    for (int t = 0; t <= 120; ++t) {
        const auto before = Draws();
        Step();
        const bool volley = t % 120 == 0 || t % 120 == 50 || t % 120 == 100;
        EXPECT_EQ(Draws() - before, volley ? 48u : 0u) << t;
    }
    Start(32, 1, 1, 1, false, Float_pair{200.0f, 220.0f});
    loads_pending();
    Bullet_rec& b = boss->bullets->Rec(0);
    Step();
    EXPECT_EQ(b.vel->x, 0.0f);
    EXPECT_FLOAT_EQ(b.vel->y, -3.0f + 0.08f);
    Run(149);  // ages 1..149
    const float vy = b.vel->y;
    Step();  // age 150
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(b.vel->y, -(vy + 0.08f));
    EXPECT_EQ(b.colour_override, 0);
    EXPECT_TRUE(Sounded(62));
}

// Phase 2, level 0, loads pending (boss in the middle so no bullet leaves before age 60): every ring
// bullet drops one copy at age 60 into a later slot, which fades by 4.25 in the same frame. The copy is
// harmless until its release at 180: out by age 59, 10000 more value at 60, back to 255 and the
// parent's speed (5) at 180.
TEST_F(Stage6c, Kind32Phase2CopyFadesOutAndIsReleased) {
    Start(32, 2, 0, 1, false, Float_pair{200.0f, 220.0f});
    loads_pending();
    Run(60);
    EXPECT_EQ(Bullets(2), 0);
    Step();  // age 60
    EXPECT_EQ(Bullets(2), 24);
    EXPECT_TRUE(Sounded(62));
    Bullet_rec& copy = boss->bullets->Rec(24);
    const Bullet_rec& parent = boss->bullets->Rec(0);
    ASSERT_EQ(copy.state, 2);
    EXPECT_EQ(copy.alpha, 250.75f);
    EXPECT_EQ(copy.can_hit, 0);
    EXPECT_EQ(copy.speed, 0.0f);
    EXPECT_EQ(copy.work3, 5.0f);
    EXPECT_EQ(copy.value, parent.value);
    const int value = copy.value;
    Run(59);  // age 59
    EXPECT_NEAR(copy.alpha, 0.0f, 1e-3);
    Step();  // 60
    EXPECT_EQ(copy.value, value + 10000);
    Run(119);  // 179
    EXPECT_EQ(copy.can_hit, 0);
    EXPECT_EQ(copy.state, 2);
    Step();  // 180
    EXPECT_EQ(copy.state, 3);
    EXPECT_EQ(copy.alpha, 255.0f);
    EXPECT_EQ(copy.can_hit, 1);
    EXPECT_EQ(copy.speed, 5.0f);
}

// Phase 3 at level 0: the aimed three at t = 120 (pi/12 apart about the aim, straight down) drop a copy
// every 10 frames from age 9.
TEST_F(Stage6c, Kind32Phase3AimedThreeDropCopiesEveryTenFrames) {
    Start(32, 3, 0);
    Run(120);
    Step();  // t = 120
    std::vector<Bullet_rec*> aimed;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 3 && r->graphic == 8) aimed.push_back(r);
    ASSERT_EQ(aimed.size(), 3u);
    const double aim = static_cast<double>(Atan2_float(300.0f, 0.0f));
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(aimed[static_cast<std::size_t>(k)]->angle, aim + Pi / 12 - k * Pi / 12, 1e-9);
        EXPECT_EQ(aimed[static_cast<std::size_t>(k)]->speed, 4.0f);
    }
    for (int a = 1; a <= 29; ++a) {
        int copies_before = 0;
        for (const Bullet_rec* r : Live_bullets()) copies_before += r->state == 2 && r->graphic == 8 ? 1 : 0;
        Step();
        int copies = 0;
        for (const Bullet_rec* r : Live_bullets()) copies += r->state == 2 && r->graphic == 8 ? 1 : 0;
        EXPECT_EQ(copies - copies_before, a % 10 == 9 ? 3 : 0) << a;
    }
}

// Phase 4 at level 0, loads pending: the 61 circle bullets round the player's place at the cycle start
// all start inwards at t = 60, pause harmless at t = 120 (warning) and fly on at t = 210 with 10000
// more value.
TEST_F(Stage6c, Kind32Phase4CircleMovesAndPausesTogether) {
    Start(32, 4, 0);
    Step();
    EXPECT_EQ(Draws(), 27u);  // the base angle, one circle value, the ring's base and 12 x (speed, value)

    Start(32, 4, 0);
    loads_pending();
    Step();
    const Bullet_rec& first = boss->bullets->Rec(0);
    EXPECT_NEAR(first.pos->x, 400.0f, 1e-4);
    EXPECT_NEAR(first.pos->y, 400.0f, 1e-4);
    EXPECT_NEAR(first.angle, Pi, 1e-9);
    EXPECT_EQ(first.grace, 300);
    Run(59);  // t = 1..59
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state == 1) {
            EXPECT_EQ(r->speed, 0.0f);
        }
    }
    Step();  // t = 60
    EXPECT_EQ(Bullets(1), 61);
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state == 1) {
            EXPECT_EQ(r->speed, 2.0f);
        }
    }
    const int value = first.value;
    Run(59);
    EXPECT_EQ(Bullets(2), 0);
    Step();  // t = 120
    EXPECT_EQ(Bullets(2), 61);
    EXPECT_TRUE(Sounded(62));
    EXPECT_EQ(first.can_hit, 0);
    EXPECT_EQ(first.speed, 0.0f);
    Run(89);  // to t = 209
    EXPECT_EQ(first.value, value + 10000);
    EXPECT_EQ(first.state, 2);
    Step();  // t = 210
    EXPECT_EQ(first.state, 0);
    EXPECT_EQ(first.speed, 2.0f);
    EXPECT_EQ(first.alpha, 255.0f);
    EXPECT_EQ(first.can_hit, 1);
}

// Phase 5 at level 0, loads pending (x 200, pause age 60): both rows stop together at age 60, harmless,
// keep the vertical speed they had and restart with it at the release 90 frames later.
TEST_F(Stage6c, Kind32Phase5RowsPauseTogether) {
    Start(32, 5, 0);
    loads_pending();
    Step();
    EXPECT_EQ(Bullets(1), 6);
    EXPECT_EQ(Bullets(2), 6);
    EXPECT_EQ(boss->bullets->Rec(0).pos->x, 200.0f - 30.0f);
    EXPECT_EQ(boss->bullets->Rec(1).pos->y, 440.0f + -0.1f);
    Run(59);
    Step();  // age 60
    EXPECT_EQ(Bullets(3), 6);
    EXPECT_EQ(Bullets(4), 6);
    EXPECT_TRUE(Sounded(62));
    const Bullet_rec& top = boss->bullets->Rec(0);
    EXPECT_EQ(top.can_hit, 0);
    EXPECT_EQ(top.vel->y, 0.0f);
    const float kept = top.work5;
    EXPECT_NEAR(kept, 61 * 0.1f, 1e-4);
    Run(89);
    EXPECT_EQ(top.state, 3);
    Step();  // pause age 90
    EXPECT_EQ(top.state, 5);
    EXPECT_EQ(top.can_hit, 1);
    EXPECT_EQ(top.alpha, 255.0f);
    EXPECT_EQ(top.vel->y, kept);  // restored; the pull resumes in the next frame
}

// Phase 6: each spinner drops its first copy at age 0 on the boss; the copy hurts, fades in from 50 and
// starts at 2 at age 60.
TEST_F(Stage6c, Kind32Phase6FirstCopyOnTheBoss) {
    Start(32, 6, 0);
    Step();
    EXPECT_EQ(Draws(), 33u);  // 11 x (vx, vy, angle)
    EXPECT_EQ(Bullets(2), 11);
    ASSERT_EQ(Bullets(1), 11);
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 1) continue;
        EXPECT_EQ(r->pos->x, 200.0f);
        EXPECT_EQ(r->pos->y, 100.0f);
        EXPECT_EQ(r->can_hit, 1);
        EXPECT_EQ(r->alpha, 50.0f + 3.4166667f);
    }
}

// Phase 9 at level 0: a bullet of c = 0 has 2.5 at u = 74 and jerks to -6.25, faint and harmless (heart
// sound), and resumes at 2.5 at u = 99.
TEST_F(Stage6c, Kind32Phase9Jerk) {
    Start(32, 9, 0);
    const Bullet_rec& b = boss->bullets->Rec(0);
    Run(74);
    EXPECT_NEAR(b.speed, 1.0f + 74 * 0.02f, 1e-4);
    Step();  // u = 74
    EXPECT_NEAR(b.speed, -6.25f, 1e-4);
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(b.alpha, 100.0f);
    EXPECT_EQ(b.can_hit, 0);
    EXPECT_EQ(b.colour_override, 0);
    EXPECT_TRUE(Sounded(83));
    Run(24);
    EXPECT_EQ(b.state, 2);
    Step();  // u = 99
    EXPECT_NEAR(b.speed, 2.5f, 1e-4);
    EXPECT_EQ(b.state, 1);
    EXPECT_EQ(b.alpha, 255.0f);
    EXPECT_EQ(b.can_hit, 1);
    EXPECT_EQ(b.is_protected, 1);
}

// Phase 8's stages are half-open ranges of t: the first cross comes at 1020 at level 0 and at 1005 at
// level 3; a spiral bar (t = 3000, level 0) pauses at age 20 and is removed 400 frames after the pause.
TEST_F(Stage6c, Kind32Phase8StageBoundsAndTheSpiralBarsEnd) {
    for (const auto& [raw, first] : {std::pair{0, 1020}, std::pair{3, 1005}}) {
        SCOPED_TRACE(raw);
        Start(32, 8, raw, 1, false, Float_pair{200.0f, 220.0f});
        boss->body1->t = 999;
        Step();
        for (int t = 1000; t <= first; ++t) {
            Step();
            EXPECT_EQ(Lasers(1), t == first ? 2 : 0) << t;
        }
    }
    Start(32, 8, 0, 1, false, Float_pair{200.0f, 220.0f});
    boss->body1->t = 3000;
    Step();
    Laser_rec& bar = boss->lasers->Get_laser(0);
    ASSERT_EQ(bar.state, 7);
    EXPECT_EQ(bar.orbit, 1);
    EXPECT_EQ(bar.anchor_x, 200.0f);
    EXPECT_EQ(bar.orbit_radius, 75.0f / 2 - 10 + 1.5f);
    Run(19);
    EXPECT_EQ(bar.state, 7);
    Step();  // age 20
    EXPECT_EQ(bar.state, 8);
    EXPECT_EQ(bar.hits_on, 0);
    Run(90);
    EXPECT_EQ(bar.state, 9);
    EXPECT_EQ(bar.hits_on, 1);
    // Held near the centre, so that the pool's cull (from age 300 off the field) leaves it to the routine.
    for (int k = 0; k < 309; ++k) {
        bar.orbit_radius = 10.0f;
        Step();
    }
    EXPECT_EQ(bar.active, 1);
    EXPECT_EQ(bar.state, 9);
    bar.orbit_radius = 10.0f;
    Step();  // 400 after the pause
    EXPECT_EQ(bar.active, 0);
}

// Phase 7 at level 0: the ring of c = 0 (six at speed 8 on the even ring, no draws) drops its first
// copies at age 0 (alpha 150, then the fade of the same frame) and the next at age 21.
TEST_F(Stage6c, Kind32Phase7EvenRingAndCopies) {
    Start(32, 7, 0, 1, false, Float_pair{200.0f, 220.0f});
    Step();
    EXPECT_EQ(Draws(), 0u);
    ASSERT_EQ(Bullets(2), 6);
    for (int i = 0; i < 6; ++i) {
        const Bullet_rec& r = boss->bullets->Rec(i);
        EXPECT_NEAR(r.angle, i * Two_pi / 6, 1e-12);
        EXPECT_EQ(r.speed, 8.0f);
        EXPECT_EQ(r.value, boss->Bullet_value() + 10000);
    }
    ASSERT_EQ(Bullets(1), 6);
    EXPECT_EQ(boss->bullets->Rec(6).alpha, 150.0f - 2.1666667f);
    EXPECT_EQ(boss->bullets->Rec(6).can_hit, 1);
    Run(20);
    EXPECT_EQ(Bullets(1), 6);
    Step();  // age 21
    EXPECT_EQ(Bullets(1), 12);
}

// The survival phase ends by its time alone, its HP untouched.
TEST_F(Stage6c, Kind32Phase8EndsByTimeWithHpUntouched) {
    Start(32, 8, 0, 1, false, Float_pair{200.0f, 220.0f});
    const int hp = boss->body1->hp;
    EXPECT_EQ(boss->body1->state, 2);
    boss->body1->time_left = 5;
    int frames = 0;
    while (boss->Phase_state() == 2 && frames < 20) {
        Step();
        ++frames;
    }
    EXPECT_NE(boss->Phase_state(), 2);
    EXPECT_LE(frames, 6);
    EXPECT_EQ(boss->body1->hp, hp);
}

// The ship-type HP factors of kind 32 before the general scaling.
TEST_F(Stage6c, Kind32ShipTypeHpFactors) {
    auto plain = Make(6, 0, 0, 6);
    plain->Start_boss(32, 1, -1, 0);
    struct Case {
        int ship, phase;
        double factor;
    };
    for (const Case& c : {Case{0, 4, 0.7}, Case{2, 2, 0.8}, Case{3, 4, 0.6}, Case{4, 1, 1.2}, Case{4, 5, 1.4},
                          Case{0, 3, 1.0}, Case{4, 2, 1.0}}) {
        auto b = Make(6, 0, 0, c.ship);
        b->Start_boss(32, 1, -1, 0);
        const auto p = static_cast<std::size_t>(c.phase);
        EXPECT_NEAR(b->phase_hp[p], plain->phase_hp[p] * c.factor, 2.0) << c.ship << " " << c.phase;
    }
}

// ---------------------------------------------------------------- kind 32, every phase by hand

// Loads pending, so every draw is 0. Work fields: work3, work4, work5 are the routines' first, second and
// third per-bullet values; the colour cell is colour_override.
double k32_phase2_drop_y() {
    // Thirty steps of 5 along m pi/30 (m = 1..30) add 5 cot(pi/60) down; the next thirty run along pi.
    return 100.0 + 5.0 / std::tan(Pi / 60);
}

const boss_test::Row kind32_rows[] = {
    // Phase 0: a ring of 12 pairs at 2; the pair curls pi/140 either way before its first step.
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::Count, 24, 0},
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::Angle, Pi / 140, 1e-9},
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::X, 200.0 + 2.0 * std::cos(Pi / 140)},
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::Y, 100.0 + 2.0 * std::sin(Pi / 140)},
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::Speed, 2.0, 0},
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::Graphic, 12, 0},
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::Draw_mode, 1.0, 0},
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::Grace, 600, 0},
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::Work3, 0.0, 0},
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::Work4, 250.0, 0},
    {"curling pairs", 0, 0, 1, 'b', 1, 0, F::Value, 30000, 0},
    {"curling pairs", 0, 0, 1, 'b', 1, 1, F::Angle, -Pi / 140, 1e-9},
    {"curling pairs", 0, 0, 1, 'b', 1, 1, F::Work3, 1.0, 0},
    {"curling pairs", 0, 0, 1, 'b', 1, -1, F::Angle, 11 * Two_pi / 12 - Pi / 140, 1e-9},
    {"curling pairs", 0, 0, 1, '-', 0, 0, F::Flashes, 24, 0},
    {"curling pairs", 0, 0, 1, '-', 0, 0, F::Sound, 39, 0},
    {"curled", 0, 0, 101, 'b', 1, 0, F::Angle, 100 * Pi / 140, 1e-9},
    {"curled", 0, 0, 102, 'b', 1, 0, F::Angle, 100 * Pi / 140, 1e-9},  // no turn from age 100
    {"reversed at 250", 0, 0, 251, 'b', 2, 0, F::Count, 24, 0},
    {"reversed at 250", 0, 0, 251, 'b', 2, 0, F::Speed, -2.0, 0},
    {"reversed at 250", 0, 0, 251, 'b', 2, 0, F::Colour_override, 0, 0},
    {"reversed at 250", 0, 0, 251, 'b', 2, 0, F::Age, 1, 0},
    {"reversed at 250", 0, 0, 251, '-', 0, 0, F::Sound, 62, 0},
    {"pairs, level 2", 0, 2, 1, 'b', 1, 0, F::Count, 40, 0},
    {"pairs, level 2", 0, 2, 1, 'b', 1, 0, F::Speed, 3.0, 0},
    {"pairs, level 2", 0, 2, 1, 'b', 1, 0, F::Work4, 170.0, 0},
    {"pairs, level 2", 0, 2, 1, 'b', 1, 0, F::Angle, Pi / 180, 1e-9},
    // Phase 1: 12 bullets thrown up by vel (0, -3), pointing down, pulled 0.07 a frame.
    {"thrown", 1, 0, 1, 'b', 1, 0, F::Count, 12, 0},
    {"thrown", 1, 0, 1, 'b', 1, 0, F::Vel_y, -2.93, 1e-6},
    {"thrown", 1, 0, 1, 'b', 1, 0, F::Vel_x, 0.0, 0},
    {"thrown", 1, 0, 1, 'b', 1, 0, F::Y, 97.07, 1e-4},
    {"thrown", 1, 0, 1, 'b', 1, 0, F::Angle, Half_pi, 1e-9},
    {"thrown", 1, 0, 1, 'b', 1, 0, F::Speed, 0.0, 0},
    {"thrown", 1, 0, 1, 'b', 1, 0, F::Grace, 300, 0},
    {"thrown", 1, 0, 1, 'b', 1, 0, F::Work3, 160.0, 0},
    {"second volley at 60", 1, 0, 61, 'b', 1, 0, F::Count, 24, 0},
    // Age 160: vel y -3 + 0.07 x 161 negated; y 100 + (-480 + 0.07 x 160 x 161 / 2) - 8.27.
    {"reversed", 1, 0, 161, 'b', 2, 0, F::Count, 12, 0},
    {"reversed", 1, 0, 161, 'b', 2, 0, F::Vel_y, -8.27, 1e-3},
    {"reversed", 1, 0, 161, 'b', 2, 0, F::Y, 100.0 - 480.0 + 901.6 - 8.27, 0.05},
    {"reversed", 1, 0, 161, 'b', 2, 0, F::Colour_override, 0, 0},
    {"volleys, level 2: 0, 40", 1, 2, 41, 'b', 1, 0, F::Count, 40, 0},
    {"volleys, level 2: 0, 40", 1, 2, 41, 'b', 1, 0, F::Vel_y, -3.0 + 0.09 * 41, 1e-4},
    // Phase 2: pairs at 5 curl pi/30 for 30 frames; at age 60 each drops a copy where it is.
    {"ring", 2, 0, 1, 'b', 1, 0, F::Count, 24, 0},
    {"ring", 2, 0, 1, 'b', 1, 0, F::Angle, Pi / 30, 1e-9},
    {"ring", 2, 0, 1, 'b', 1, 0, F::Speed, 5.0, 0},
    {"ring", 2, 0, 1, 'b', 1, 0, F::Work3, 5.0, 0},
    {"ring", 2, 0, 1, 'b', 1, 0, F::Work4, 60.0, 0},
    {"ring", 2, 0, 1, 'b', 1, 1, F::Angle, -Pi / 30, 1e-9},
    {"ring", 2, 0, 1, 'b', 1, 1, F::Work5, 1.0, 0},
    {"copies", 2, 0, 61, 'b', 2, 0, F::X, 45.0, 1e-2},
    {"copies", 2, 0, 61, 'b', 2, 0, F::Y, k32_phase2_drop_y(), 1e-2},
    {"copies", 2, 0, 61, 'b', 2, 0, F::Angle, Pi, 1e-9},
    {"copies", 2, 0, 61, 'b', 2, 0, F::Alpha, 250.75, 1e-4},  // a later slot: one fade step already
    {"copies", 2, 0, 61, 'b', 2, 0, F::Can_hit, 0, 0},
    {"copies", 2, 0, 61, 'b', 2, 0, F::Speed, 0.0, 0},
    {"copies", 2, 0, 61, 'b', 2, 0, F::Work3, 5.0, 0},
    {"copies", 2, 0, 61, 'b', 2, 0, F::Value, 30000, 0},
    {"copies", 2, 0, 61, '-', 0, 0, F::Sound, 62, 0},
    {"released at 180", 2, 0, 241, 'b', 3, 0, F::X, 40.0, 1e-2},
    {"released at 180", 2, 0, 241, 'b', 3, 0, F::Speed, 5.0, 0},
    {"released at 180", 2, 0, 241, 'b', 3, 0, F::Alpha, 255.0, 0},
    {"released at 180", 2, 0, 241, 'b', 3, 0, F::Can_hit, 1, 0},
    {"released at 180", 2, 0, 241, 'b', 3, 0, F::Value, 40000, 0},
    {"ring, level 2", 2, 2, 1, 'b', 1, 0, F::Count, 40, 0},
    {"ring, level 2", 2, 2, 1, 'b', 1, 0, F::Speed, 6.0, 0},
    // Phase 3: the ring at 4 drops copies at 29, 59, ...; the aimed three at t = 120.
    {"ring", 3, 0, 1, 'b', 1, 0, F::Speed, 4.0, 0},
    {"ring", 3, 0, 1, 'b', 1, 0, F::Work4, 30.0, 0},
    {"ring", 3, 0, 1, 'b', 1, 0, F::Angle, Pi / 30, 1e-9},
    {"first copies at 29", 3, 0, 30, 'b', 2, 0, F::Count, 24, 0},
    {"first copies at 29", 3, 0, 30, 'b', 2, 0, F::Angle, Pi, 1e-9},
    {"first copies at 29", 3, 0, 30, 'b', 2, 0, F::Alpha, 250.75, 1e-4},
    {"first copies at 29", 3, 0, 29, 'b', 2, 0, F::Count, 0, 0},
    {"aimed three", 3, 0, 121, 'b', 3, 0, F::Count, 3, 0},
    {"aimed three", 3, 0, 121, 'b', 3, 0, F::Angle, Half_pi + Pi / 12, 1e-6},
    {"aimed three", 3, 0, 121, 'b', 3, 0, F::X, 200.0 + 4.0 * std::cos(Half_pi + Pi / 12), 1e-4},
    {"aimed three", 3, 0, 121, 'b', 3, 0, F::Speed, 4.0, 0},
    {"aimed three", 3, 0, 121, 'b', 3, 0, F::Graphic, 8, 0},
    {"aimed three", 3, 0, 121, 'b', 3, 0, F::Work4, 10.0, 0},
    {"aimed three", 3, 0, 121, 'b', 3, -1, F::Angle, Half_pi - Pi / 12, 1e-6},
    {"aimed three drop at 9", 3, 0, 130, '-', 0, 0, F::Sound, 62, 0},
    {"aimed three, level 2 at 80", 3, 2, 81, 'b', 3, 0, F::Speed, 4.5, 0},
    // Phase 4: the circle of radius 200 about the player (200, 400) from store1 = 0, one a frame.
    {"circle", 4, 0, 1, 'b', 1, 0, F::X, 400.0},
    {"circle", 4, 0, 1, 'b', 1, 0, F::Y, 400.0},
    {"circle", 4, 0, 1, 'b', 1, 0, F::Angle, -Pi, 1e-9},
    {"circle", 4, 0, 1, 'b', 1, 0, F::Speed, 0.0, 0},
    {"circle", 4, 0, 1, 'b', 1, 0, F::Work4, 0.0, 0},
    {"circle", 4, 0, 1, 'b', 1, 0, F::Work5, 60.0, 0},
    {"circle", 4, 0, 1, 'b', 1, 0, F::Grace, 300, 0},
    {"circle", 4, 0, 1, '-', 0, 0, F::Boss_work1, 200.0, 0},
    {"circle", 4, 0, 1, '-', 0, 0, F::Boss_work2, 400.0, 0},
    {"circle", 4, 0, 1, '-', 0, 0, F::Flash_x, 400.0, 0},
    {"side ring", 4, 0, 1, 'b', 0, 0, F::Count, 12, 0},
    {"side ring", 4, 0, 1, 'b', 0, 0, F::X, 202.0},
    {"side ring", 4, 0, 1, 'b', 0, 0, F::Graphic, 3, 0},
    {"side ring", 4, 0, 1, 'b', 0, -1, F::Angle, 11 * Two_pi / 12, 1e-9},
    {"all move at c = 60", 4, 0, 61, 'b', 1, 0, F::Count, 61, 0},
    {"all move at c = 60", 4, 0, 61, 'b', 1, 0, F::X, 398.0, 1e-3},
    {"all move at c = 60", 4, 0, 61, 'b', 1, 15, F::Y, 598.0, 1e-3},  // placed at (200, 600) facing up
    {"all move at c = 60", 4, 0, 61, 'b', 1, 15, F::Angle, Half_pi - Pi, 1e-9},
    {"all move at c = 60", 4, 0, 61, 'b', 1, -1, F::Work4, 60.0, 0},
    {"all move at c = 60", 4, 0, 61, 'b', 1, -1, F::X, 398.0, 1e-3},
    {"all pause at c = 120", 4, 0, 121, 'b', 2, 0, F::Count, 61, 0},
    {"all pause at c = 120", 4, 0, 121, 'b', 2, 0, F::X, 280.0, 1e-3},
    {"all pause at c = 120", 4, 0, 121, 'b', 2, 0, F::Speed, 0.0, 0},
    {"all pause at c = 120", 4, 0, 121, 'b', 2, 0, F::Work3, 2.0, 0},
    {"all pause at c = 120", 4, 0, 121, 'b', 2, 0, F::Can_hit, 0, 0},
    {"all pause at c = 120", 4, 0, 121, '-', 0, 0, F::Sound, 62, 0},
    {"released at c = 210", 4, 0, 211, 'B', 0, 0, F::State, 0, 0},
    {"released at c = 210", 4, 0, 211, 'B', 0, 0, F::X, 278.0, 1e-3},
    {"released at c = 210", 4, 0, 211, 'B', 0, 0, F::Speed, 2.0, 0},
    {"released at c = 210", 4, 0, 211, 'B', 0, 0, F::Alpha, 255.0, 0},
    {"released at c = 210", 4, 0, 211, 'B', 0, 0, F::Value, 40000, 0},
    {"circle, level 2", 4, 2, 61, 'b', 1, 0, F::Speed, 3.0, 0},
    {"circle, level 2", 4, 2, 1, 'b', 0, 0, F::Count, 20, 0},
    {"circle, level 2", 4, 2, 1, 'b', 0, 0, F::Speed, 2.5, 0},
    // Phase 5: rows of 6 at x 170..220 on the top and bottom edges, pulled 0.1 a frame towards each other;
    // they pause together at age 60 (store2 = 0 + 60).
    {"rows", 5, 0, 1, 'b', 1, 0, F::Count, 6, 0},
    {"rows", 5, 0, 1, 'b', 1, 0, F::X, 170.0},
    {"rows", 5, 0, 1, 'b', 1, 0, F::Y, 0.1, 1e-6},
    {"rows", 5, 0, 1, 'b', 1, 0, F::Vel_y, 0.1, 1e-6},
    {"rows", 5, 0, 1, 'b', 1, 0, F::Angle, Half_pi, 1e-9},
    {"rows", 5, 0, 1, 'b', 1, 0, F::Work3, 60.0, 0},
    {"rows", 5, 0, 1, 'b', 1, 0, F::Value, 30000, 0},
    {"rows", 5, 0, 1, 'b', 1, 0, F::Grace, 300, 0},
    {"rows", 5, 0, 1, 'b', 1, -1, F::X, 220.0},
    {"rows", 5, 0, 1, 'b', 2, 0, F::Y, 439.9, 1e-4},
    {"rows", 5, 0, 1, 'b', 2, 0, F::Angle, Pi + Half_pi, 1e-9},
    {"rows", 5, 0, 1, '-', 0, 0, F::Boss_work0, 200.0, 0},
    {"rows", 5, 0, 1, '-', 0, 0, F::Boss_work1, 60.0, 0},
    {"paused", 5, 0, 61, 'b', 3, 0, F::Count, 6, 0},
    {"paused", 5, 0, 61, 'b', 3, 0, F::Y, 183.0, 1e-2},  // 0.1 (1 + ... + 60)
    {"paused", 5, 0, 61, 'b', 3, 0, F::Work5, 6.1, 1e-4},
    {"paused", 5, 0, 61, 'b', 3, 0, F::Vel_y, 0.0, 0},
    {"paused", 5, 0, 61, 'b', 3, 0, F::Can_hit, 0, 0},
    {"paused", 5, 0, 61, 'b', 4, 0, F::Y, 440.0 - 183.0, 1e-2},
    {"paused", 5, 0, 61, '-', 0, 0, F::Sound, 62, 0},
    {"rows, level 2", 5, 2, 1, 'b', 1, 0, F::Count, 12, 0},
    {"rows, level 2", 5, 2, 1, 'b', 1, 0, F::X, 140.0},
    {"rows, level 2", 5, 2, 1, 'b', 1, 0, F::Vel_y, 0.16, 1e-6},
    // Phase 6: 11 spinners thrown up at vel (0, -2), turning pi/20; each lays a faint copy at age 0.
    {"spinners", 6, 0, 1, 'b', 2, 0, F::Count, 11, 0},
    {"spinners", 6, 0, 1, 'b', 2, 0, F::Angle, Pi / 20, 1e-9},
    {"spinners", 6, 0, 1, 'b', 2, 0, F::Vel_y, -1.95, 1e-6},
    {"spinners", 6, 0, 1, 'b', 2, 0, F::Y, 98.05, 1e-4},
    {"spinners", 6, 0, 1, 'b', 2, 0, F::Value, 40000, 0},
    {"spinners", 6, 0, 1, 'b', 2, 1, F::Angle, -Pi / 20, 1e-9},
    {"spinners", 6, 0, 1, 'b', 2, 1, F::Work4, -1.0, 0},
    {"copies", 6, 0, 1, 'b', 1, 0, F::Count, 11, 0},
    {"copies", 6, 0, 1, 'b', 1, 0, F::Alpha, 50.0 + 3.4166667, 1e-4},
    {"copies", 6, 0, 1, 'b', 1, 0, F::Angle, Pi / 20, 1e-9},
    {"copies", 6, 0, 1, 'b', 1, 0, F::X, 200.0, 0},
    {"copies", 6, 0, 1, 'b', 1, 0, F::Y, 100.0, 0},
    {"copies", 6, 0, 1, 'b', 1, 0, F::Speed, 0.0, 0},
    {"copies", 6, 0, 1, 'b', 1, 0, F::Value, 30000, 0},
    {"copy starts", 6, 0, 61, 'b', 1, 0, F::Speed, 2.0, 0},
    {"copy starts", 6, 0, 61, 'b', 1, 0, F::Alpha, 255.0, 2e-3},
    {"copy starts", 6, 0, 61, 'b', 1, 0, F::X, 200.0 + 2.0 * std::cos(Pi / 20), 1e-4},
    {"second copies at 36", 6, 0, 37, 'b', 1, 0, F::Count, 22, 0},
    {"spinners, level 2", 6, 2, 1, 'b', 2, 0, F::Count, 17, 0},
    {"copies, level 2 at 20", 6, 2, 21, 'b', 1, 0, F::Count, 34, 0},
    // Phase 7: the even ring of 6 at 8 lays copies every 21 frames (alpha 150, fading 2.1666667).
    {"even ring", 7, 0, 1, 'b', 2, 0, F::Count, 6, 0},
    {"even ring", 7, 0, 1, 'b', 2, 0, F::Angle, 0.0, 1e-9},
    {"even ring", 7, 0, 1, 'b', 2, 0, F::X, 208.0},
    {"even ring", 7, 0, 1, 'b', 2, 0, F::Speed, 8.0, 0},
    {"even ring", 7, 0, 1, 'b', 2, 0, F::Value, 40000, 0},
    {"even ring", 7, 0, 1, 'b', 2, -1, F::Angle, 5 * Two_pi / 6, 1e-9},
    {"even ring", 7, 0, 1, 'b', 1, 0, F::Count, 6, 0},
    {"even ring", 7, 0, 1, 'b', 1, 0, F::Alpha, 150.0 - 2.1666667, 1e-4},
    {"even ring", 7, 0, 1, 'b', 1, 0, F::X, 200.0, 0},
    {"even ring", 7, 0, 1, 'b', 1, 0, F::Value, 30000, 0},
    // The copy of bullet 0 took slot 6; later copies reuse the slots of culled ring bullets.
    {"copies aim at 60", 7, 0, 61, 'B', 0, 6, F::Angle, Half_pi, 1e-6},
    {"copies aim at 60", 7, 0, 61, 'B', 0, 6, F::Alpha, 20.0 + 3.9166667, 2e-3},
    {"copies go at 120", 7, 0, 121, 'B', 0, 6, F::Speed, 1.5, 0},
    {"copies go at 120", 7, 0, 121, 'B', 0, 6, F::Y, 101.5, 1e-4},
    {"turning ring at 150", 7, 0, 151, 'b', 3, 0, F::Angle, Pi / 100, 1e-9},
    {"turning ring at 150", 7, 0, 151, 'b', 3, 0, F::Speed, 3.0, 0},
    {"turning ring at 300", 7, 0, 301, 'b', 4, 0, F::Angle, -Pi / 100, 1e-9},
    {"even ring, level 2", 7, 2, 1, 'b', 2, 0, F::Count, 10, 0},
    // Phase 8: the boss jumps to the centre; the ring of 30 at 300 from the player closes in at 3, bullet j
    // pausing at age 45 + j.
    {"closing ring", 8, 0, 1, '-', 0, 0, F::Boss_x, 200.0, 0},
    {"closing ring", 8, 0, 1, '-', 0, 0, F::Boss_y, 220.0, 0},
    {"closing ring", 8, 0, 1, 'B', 0, 0, F::X, 497.0, 1e-3},
    {"closing ring", 8, 0, 1, 'B', 0, 0, F::Y, 400.0, 1e-3},
    {"closing ring", 8, 0, 1, 'B', 0, 0, F::Angle, -Pi, 1e-9},
    {"closing ring", 8, 0, 1, 'B', 0, 0, F::Speed, 3.0, 0},
    {"closing ring", 8, 0, 1, 'B', 0, 0, F::Work3, 45.0, 0},
    {"closing ring", 8, 0, 1, 'B', 0, 0, F::Grace, 300, 0},
    {"closing ring", 8, 0, 1, 'B', 0, 29, F::Work3, 74.0, 0},
    {"closing ring", 8, 0, 1, 'B', 0, 29, F::X, 200.0 + 297.0 * std::cos(29 * Two_pi / 30), 1e-3},
    {"closing ring", 8, 0, 1, 'B', 0, 29, F::Y, 400.0 + 297.0 * std::sin(29 * Two_pi / 30), 1e-3},
    {"first pause", 8, 0, 46, 'B', 0, 0, F::State, 2, 0},
    {"first pause", 8, 0, 46, 'B', 0, 0, F::X, 365.0, 1e-3},
    {"first pause", 8, 0, 46, 'B', 0, 0, F::Work3, 3.0, 0},
    {"first pause", 8, 0, 46, 'B', 0, 1, F::State, 1, 0},
    {"first pause", 8, 0, 46, '-', 0, 0, F::Sound, 62, 0},
    {"ring, level 2", 8, 2, 1, 'b', 1, 0, F::Count, 50, 0},
    // t = 1020 (the first multiple of 30 from 1000): a cross of two bars at (200, 0); the sense is -1 (0 is
    // not negative), pause age 120.
    {"cross", 8, 0, 2, 'l', 1, 0, F::Count, 2, 0, 1019},
    {"cross", 8, 0, 2, 'l', 1, 0, F::Angle, -Pi / 60, 1e-9, 1019},
    {"cross", 8, 0, 2, 'l', 1, 0, F::X, 200.0, 1e-4, 1019},
    {"cross", 8, 0, 2, 'l', 1, 0, F::Y, 0.025, 1e-6, 1019},
    {"cross", 8, 0, 2, 'l', 1, 0, F::Length, 75.0, 0, 1019},
    {"cross", 8, 0, 2, 'l', 1, 0, F::Width, 12.0, 0, 1019},
    {"cross", 8, 0, 2, 'l', 1, 0, F::Aux1, -1.0, 0, 1019},
    {"cross", 8, 0, 2, 'l', 1, 0, F::Aux2, 120.0, 0, 1019},
    {"cross", 8, 0, 2, 'l', 1, 0, F::Grace, 300, 0, 1019},
    {"cross", 8, 0, 2, 'l', 1, -1, F::Angle, Half_pi - Pi / 60, 1e-9, 1019},
    {"cross", 8, 0, 2, '-', 0, 0, F::Flash_colour, 1, 0, 1019},
    {"cross", 8, 0, 2, '-', 0, 0, F::Sound, 8, 0, 1019},
    // t = 2000: the stream's two bars at (200 + 200 sin 0, 0), falling 0.05 more a frame; pause age
    // 10 sin(2000 pi/600) + 85.
    {"stream", 8, 0, 2, 'l', 4, 0, F::Count, 2, 0, 1999},
    {"stream", 8, 0, 2, 'l', 4, 0, F::X, 200.0, 1e-4, 1999},
    {"stream", 8, 0, 2, 'l', 4, 0, F::Y, 0.05, 1e-6, 1999},
    {"stream", 8, 0, 2, 'l', 4, 0, F::Angle, Half_pi, 1e-9, 1999},
    {"stream", 8, 0, 2, 'l', 4, 0, F::Graphic, 18, 0, 1999},
    {"stream", 8, 0, 2, 'l', 4, 0, F::Aux2, 10.0 * std::sin(2000 * Pi / 600) + 85.0, 1e-4, 1999},
    {"stream", 8, 0, 3, 'l', 4, -1, F::X, 200.0 + 200.0 * std::sin(Pi / 100), 1e-3, 1999},
    // t = 3000: a spiral bar on its ray at angle 0 from the centre, radius 75/2 - 10 + 1.5; a centre bullet.
    {"spiral", 8, 0, 2, 'l', 7, 0, F::Count, 1, 0, 2999},
    {"spiral", 8, 0, 2, 'l', 7, 0, F::Orbit_radius, 29.0, 0, 2999},
    {"spiral", 8, 0, 2, 'l', 7, 0, F::X, 229.0, 1e-4, 2999},
    {"spiral", 8, 0, 2, 'l', 7, 0, F::Width, 24.0, 0, 2999},
    {"spiral", 8, 0, 2, 'l', 7, 0, F::Aux1, 20.0, 0, 2999},
    {"spiral", 8, 0, 3, 'l', 7, -1, F::Orbit_angle, Pi / 190, 1e-9, 2999},
    {"spiral", 8, 0, 2, 'b', 1, 0, F::X, 202.0, 1e-4, 2999},
    {"spiral", 8, 0, 2, 'b', 1, 0, F::Y, 220.0, 1e-4, 2999},
    {"spiral", 8, 0, 2, 'b', 1, 0, F::Work3, 60.0, 0, 2999},
    {"spiral", 8, 0, 2, 'b', 1, 0, F::Graphic, 3, 0, 2999},
    // t = 2004: rain from (200 + 0, 0), pulled 0.015 a frame, pausing at 60 + 0.
    {"rain", 8, 0, 2, 'b', 3, 0, F::Count, 1, 0, 2003},
    {"rain", 8, 0, 2, 'b', 3, 0, F::X, 200.0, 0, 2003},
    {"rain", 8, 0, 2, 'b', 3, 0, F::Y, 0.015, 1e-6, 2003},
    {"rain", 8, 0, 2, 'b', 3, 0, F::Vel_y, 0.015, 1e-7, 2003},
    {"rain", 8, 0, 2, 'b', 3, 0, F::Work4, 60.0, 0, 2003},
    {"rain", 8, 0, 2, 'b', 3, 0, F::Grace, 300, 0, 2003},
    {"rain", 8, 0, 2, 'b', 3, 0, F::Graphic, 3, 0, 2003},
    // t = 4070 (a multiple of 110): a ring of 42 from the centre at 2, pausing at 40 + 0.
    {"centre ring", 8, 0, 2, 'b', 1, 0, F::Count, 42, 0, 4069},
    {"centre ring", 8, 0, 2, 'b', 1, 0, F::X, 202.0, 1e-4, 4069},
    {"centre ring", 8, 0, 2, 'b', 1, 0, F::Y, 220.0, 1e-4, 4069},
    {"centre ring", 8, 0, 2, 'b', 1, 0, F::Work3, 40.0, 0, 4069},
    {"centre ring", 8, 0, 2, 'b', 1, 0, F::Graphic, 12, 0, 4069},
    {"centre ring", 8, 0, 2, 'b', 1, -1, F::Angle, 41 * Two_pi / 42, 1e-9, 4069},
    {"centre ring, level 2: 4060", 8, 2, 2, 'b', 1, 0, F::Count, 70, 0, 4059},
    // t = 5004: one bullet (graphic 10: the draw 0 is not negative) from the centre.
    {"last stage", 8, 0, 2, 'b', 1, 0, F::Count, 1, 0, 5003},
    {"last stage", 8, 0, 2, 'b', 1, 0, F::Graphic, 10, 0, 5003},
    {"last stage", 8, 0, 2, 'b', 1, 0, F::X, 202.0, 1e-4, 5003},
    {"last stage", 8, 0, 2, 'b', 1, 0, F::Work3, 40.0, 0, 5003},
    // Phase 9: a ring of 26 speeding up 0.02 a frame; at u = 74 it jerks back at -2.5 times its speed.
    {"ring", 9, 0, 1, 'b', 1, 0, F::Count, 26, 0},
    {"ring", 9, 0, 1, 'b', 1, 0, F::Speed, 1.02, 1e-6},
    {"ring", 9, 0, 1, 'b', 1, 0, F::X, 201.02, 1e-4},
    {"ring", 9, 0, 1, 'b', 1, 0, F::Grace, 500, 0},
    {"ring", 9, 0, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"ring", 9, 0, 1, 'b', 1, 0, F::Graphic, 12, 0},
    {"ring", 9, 0, 1, 'b', 1, -1, F::Angle, 25 * Two_pi / 26, 1e-9},
    {"jerk", 9, 0, 75, 'b', 2, 0, F::Count, 26, 0},
    {"jerk", 9, 0, 75, 'b', 2, 0, F::Speed, -6.25, 1e-4},  // (1 + 0.02 x 75) x -2.5
    {"jerk", 9, 0, 75, 'b', 2, 0, F::X, 323.25, 1e-2},
    {"jerk", 9, 0, 75, 'b', 2, 0, F::Alpha, 100.0, 0},
    {"jerk", 9, 0, 75, 'b', 2, 0, F::Colour_override, 0, 0},
    {"jerk", 9, 0, 75, 'b', 2, 0, F::Can_hit, 0, 0},
    {"jerk", 9, 0, 75, '-', 0, 0, F::Sound, 83, 0},
    {"resumed at u = 99", 9, 0, 100, 'b', 1, 0, F::Speed, 2.5, 1e-4},
    {"resumed at u = 99", 9, 0, 100, 'b', 1, 0, F::X, 175.75, 1e-2},
    {"resumed at u = 99", 9, 0, 100, 'b', 1, 0, F::Alpha, 255.0, 0},
    {"resumed at u = 99", 9, 0, 100, 'b', 1, 0, F::Colour_override, -1, 0},
    {"second ring at 100", 9, 0, 101, 'b', 1, 26, F::Graphic, 3, 0},
    {"second ring at 100", 9, 0, 101, 'b', 1, 0, F::Speed, 2.52, 1e-4},
    {"ring, level 2", 9, 2, 1, 'b', 1, 0, F::Count, 42, 0},
};

TEST_F(Stage6c_rows, Kind32EveryPhaseByHand) { Expect_rows(32, kind32_rows); }

// Phase 2 with live draws from a seed set at the first fighting frame: the ring's base, then for each
// bullet its speed and then its value.
TEST_F(Stage6c_rows, Kind32DrawsInOrder) {
    const int seed = 6;
    boss_test::Game_draws k(seed);
    const double base = k.Sym_double(Two_pi);
    const float s0 = k.Sym_float(1.0f) + 5.0f;
    const int v0 = k.Sym_int(10000);
    const float s1 = k.Sym_float(1.0f) + 5.0f;
    const int v1 = k.Sym_int(10000);
    const boss_test::Row rows[] = {
        {"bullet 0", 2, 0, 1, 'b', 1, 0, F::Angle, base + Pi / 30, 1e-9},
        {"bullet 0", 2, 0, 1, 'b', 1, 0, F::Speed, s0, 0},
        {"bullet 0", 2, 0, 1, 'b', 1, 0, F::Work3, s0, 0},
        {"bullet 0", 2, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
        {"bullet 1", 2, 0, 1, 'b', 1, 1, F::Speed, s1, 0},
        {"bullet 1", 2, 0, 1, 'b', 1, 1, F::Value, 30000.0 + v1, 0},
        {"draws", 2, 0, 1, '-', 0, 0, F::Draws, 1 + 24 * 2, 0},
    };
    Expect_rows(32, rows, false, [] { Rnd_Seed(seed); });
}

// Phase 8's pauses, loads pending. The pause frame itself does not fade: the fade runs from d = 1 (29
// steps of 8.5 to 8.5), the value rises 10000 at d = 60 (alpha 17 then) and d = 90 releases.
// Ring bullet 0 of t = 0: work1 45, so it stops at t = 45 on x 500 - 3 x 45 and flies on at t = 135.
// The cross of t = 1020 stops at age 120 holding its fall of 121 x 0.025 (y 0.025 x 120 x 121 / 2),
// released at t = 1230. The stream bars of t = 2000 stop at age int(85 + 10 sin(10 pi / 3)) = 76 with
// 77 x 0.05 (y 0.05 x 76 x 77 / 2), released at t = 2166. The rain of t = 2004 stops at age 60 with
// 61 x 0.015 (y 0.015 x 60 x 61 / 2), released at t = 2154.
const boss_test::Row kind32_pause_rows[] = {
    {"ring bullet faded", 8, 0, 75, 'B', 0, 0, F::State, 2, 0},
    {"ring bullet faded", 8, 0, 75, 'B', 0, 0, F::Alpha, 8.5, 1e-4},
    {"ring bullet faded", 8, 0, 75, 'B', 0, 0, F::Can_hit, 0, 0},
    {"ring bullet faded", 8, 0, 75, 'B', 0, 0, F::Speed, 0.0, 0},
    {"ring bullet faded", 8, 0, 75, 'B', 0, 0, F::X, 365.0, 1e-3},
    {"before the rise", 8, 0, 105, 'B', 0, 0, F::Value, 30000, 0},
    {"value rises", 8, 0, 106, 'B', 0, 0, F::Value, 40000, 0},
    {"value rises", 8, 0, 106, 'B', 0, 0, F::Alpha, 17.0, 1e-4},
    {"still paused at 89", 8, 0, 135, 'B', 0, 0, F::State, 2, 0},
    {"still paused at 89", 8, 0, 135, 'B', 0, 0, F::Speed, 0.0, 0},
    {"released", 8, 0, 136, 'B', 0, 0, F::State, 0, 0},
    {"released", 8, 0, 136, 'B', 0, 0, F::Speed, 3.0, 0},
    {"released", 8, 0, 136, 'B', 0, 0, F::Can_hit, 1, 0},
    {"released", 8, 0, 136, 'B', 0, 0, F::Alpha, 255.0, 0},
    {"released", 8, 0, 136, 'B', 0, 0, F::X, 362.0, 1e-3},
    {"released", 8, 0, 136, 'B', 0, 0, F::Value, 40000, 0},
    {"cross stops", 8, 0, 122, 'l', 2, 0, F::Count, 2, 0, 1019},
    {"cross stops", 8, 0, 122, 'l', 2, 0, F::Y, 181.5, 2e-3, 1019},
    {"cross stops", 8, 0, 122, 'l', 2, 0, F::Aux3, 3.025, 1e-4, 1019},
    {"cross stops", 8, 0, 122, 'l', 2, 0, F::Hits_on, 0, 0, 1019},
    {"cross stops", 8, 0, 122, 'l', 2, 0, F::Angle, -121 * Pi / 60, 1e-6, 1019},
    {"cross stops", 8, 0, 122, '-', 0, 0, F::Sound, 62, 0, 1019},
    {"cross holds", 8, 0, 123, 'l', 2, 0, F::Y, 181.5, 2e-3, 1019},
    {"cross holds", 8, 0, 123, 'l', 2, 0, F::Alpha, 246.5, 1e-4, 1019},
    {"cross holds", 8, 0, 123, 'l', 2, 0, F::Angle, -121 * Pi / 60, 1e-6, 1019},
    {"cross released", 8, 0, 212, 'l', 3, 0, F::Count, 2, 0, 1019},
    {"cross released", 8, 0, 212, 'l', 3, 0, F::Y, 181.5 + 3.025, 2e-3, 1019},
    {"cross released", 8, 0, 212, 'l', 3, 0, F::Hits_on, 1, 0, 1019},
    {"cross released", 8, 0, 212, 'l', 3, 0, F::Alpha, 255.0, 0, 1019},
    {"cross released", 8, 0, 212, 'l', 3, 0, F::Value, 40000, 0, 1019},
    {"cross released", 8, 0, 212, 'l', 3, 0, F::Angle, -121 * Pi / 60, 1e-6, 1019},
    {"cross released", 8, 0, 212, 'l', 3, -1, F::Angle, Half_pi - 121 * Pi / 60, 1e-6, 1019},
    {"cross falls and turns on", 8, 0, 213, 'l', 3, 0, F::Y, 181.5 + 3.025 + 3.05, 2e-3, 1019},
    {"cross falls and turns on", 8, 0, 213, 'l', 3, 0, F::Angle, -122 * Pi / 60, 1e-6, 1019},
    {"stream stops", 8, 0, 77, 'l', 5, 0, F::Count, 0, 0, 1999},
    {"stream stops", 8, 0, 78, 'l', 5, 0, F::Count, 2, 0, 1999},
    {"stream stops", 8, 0, 78, 'l', 5, 0, F::Y, 146.3, 2e-3, 1999},
    {"stream stops", 8, 0, 78, 'l', 5, 0, F::Aux1, 3.85, 1e-4, 1999},
    {"stream stops", 8, 0, 78, 'l', 5, 0, F::Hits_on, 0, 0, 1999},
    {"stream released", 8, 0, 168, 'l', 6, 0, F::Count, 2, 0, 1999},
    {"stream released", 8, 0, 168, 'l', 6, 0, F::Y, 146.3 + 3.85, 2e-3, 1999},
    {"stream released", 8, 0, 168, 'l', 6, 0, F::Hits_on, 1, 0, 1999},
    {"stream released", 8, 0, 168, 'l', 6, 0, F::Alpha, 255.0, 0, 1999},
    {"stream released", 8, 0, 168, 'l', 6, 0, F::Value, 40000, 0, 1999},
    // Level 2: pause age int(85 - 30 + 10 sin(5 pi)) = 55, the fall 0.05 + 0.05 a frame.
    {"stream stops, level 2", 8, 2, 56, 'l', 5, 0, F::Count, 0, 0, 1999},
    {"stream stops, level 2", 8, 2, 57, 'l', 5, 0, F::Y, 154.0, 2e-3, 1999},  // 0.1 x 55 x 56 / 2
    {"stream stops, level 2", 8, 2, 57, 'l', 5, 0, F::Aux1, 5.6, 1e-4, 1999},
    {"rain stops", 8, 0, 62, 'b', 4, 0, F::Count, 1, 0, 2003},
    {"rain stops", 8, 0, 62, 'b', 4, 0, F::Y, 27.45, 1e-3, 2003},
    {"rain stops", 8, 0, 62, 'b', 4, 0, F::Work3, 0.915, 1e-5, 2003},
    {"rain stops", 8, 0, 62, 'b', 4, 0, F::Work5, 0.0, 0, 2003},
    {"rain stops", 8, 0, 62, 'b', 4, 0, F::Vel_y, 0.0, 0, 2003},
    {"rain stops", 8, 0, 62, 'b', 4, 0, F::Can_hit, 0, 0, 2003},
    {"rain stops", 8, 0, 62, '-', 0, 0, F::Sound, 62, 0, 2003},
    {"rain released", 8, 0, 152, 'b', 5, 0, F::Count, 1, 0, 2003},
    {"rain released", 8, 0, 152, 'b', 5, 0, F::Y, 27.45 + 0.915, 1e-3, 2003},
    {"rain released", 8, 0, 152, 'b', 5, 0, F::Vel_y, 0.915, 1e-5, 2003},
    {"rain released", 8, 0, 152, 'b', 5, 0, F::Can_hit, 1, 0, 2003},
    {"rain released", 8, 0, 152, 'b', 5, 0, F::Alpha, 255.0, 0, 2003},
    {"rain released", 8, 0, 152, 'b', 5, 0, F::Value, 40000, 0, 2003},
    {"rain falls on", 8, 0, 153, 'b', 5, 0, F::Vel_y, 0.93, 1e-5, 2003},
    {"rain falls on", 8, 0, 153, 'b', 5, 0, F::Y, 27.45 + 0.915 + 0.93, 1e-3, 2003},
};

// Kind 25's falling wheels at level 3 (raw 3), loads pending (x0 = W/2, y0 = 0, s = +1): a wheel of
// 20 + 5 L = 35 every 145 - 15 L = 100 frames, its spoke turned by pi / (510 - 70 L) = pi/300 a frame and
// grown by R x 2 / 60 with R = 170 + 10 L = 200 for its first 60 frames, from its length 2.
TEST_F(Stage6c_rows, Kind25FallingWheelsAtLevelThree) {
    static const boss_test::Row rows[] = {
        {"t0 wheel", 0, 3, 1, 'b', 1, 0, F::Count, 35},
        {"t0 spoke", 0, 3, 1, 'l', 1, 0, F::Count, 1},
        {"t0 spoke angle", 0, 3, 1, 'l', 1, 0, F::Angle, -Pi / 300, 1e-9},
        {"t0 spoke length", 0, 3, 1, 'l', 1, 0, F::Length, 2.0 + 200.0 * 2 / 60, 1e-4},
        {"t0 spoke falls", 0, 3, 1, 'l', 1, 0, F::Y, 2.0, 1e-4},
        {"t59 spoke grown 60 times", 0, 3, 60, 'l', 1, 0, F::Length, 2.0 + 400.0, 2e-3},
        {"t60 spoke grown no more", 0, 3, 61, 'l', 1, 0, F::Length, 2.0 + 400.0, 2e-3},
        {"t60 spoke turned 61 times", 0, 3, 61, 'l', 1, 0, F::Angle, -61 * Pi / 300, 1e-9},
        {"t99 one wheel", 0, 3, 100, 'b', 1, 0, F::Count, 35},
        {"t100 second wheel", 0, 3, 101, 'b', 1, 0, F::Count, 70},
    };
    Expect_rows(25, rows);
}

// Kind 32's phase 0 at level 3 (raw 3), loads pending: a ring of 4 L + 12 = 24 directions of two every
// (6 - L) x 20 = 60 frames at 2 + 0.5 L = 3.5, curling r = pi / (20 L + 140) = pi/200 by s (+1 for the
// first of a pair) at ages 0 to 99; at age work2 = 250 - 40 L = 130 it turns back (state 2, speed -3.5,
// age 0) and curls the other way from age 30, the age-130 frame included (101 steps), then flies on
// (state 3, speed 3.5, value + 10000): 100 r - 101 r = -r off its ring angle.
TEST_F(Stage6c_rows, Kind32Phase0SwingsBackAtLevelThree) {
    constexpr double r = Pi / 200;
    static const boss_test::Row rows[] = {
        {"t0 ring", 0, 3, 1, 'b', 1, 0, F::Count, 48},
        {"t0 pair 0 first", 0, 3, 1, 'b', 1, 0, F::Angle, r, 1e-9},
        {"t0 pair 0 second", 0, 3, 1, 'b', 1, 1, F::Angle, -r, 1e-9},
        {"t0 pair 1 first", 0, 3, 1, 'b', 1, 2, F::Angle, Two_pi / 24 + r, 1e-9},
        {"t0 speed", 0, 3, 1, 'b', 1, 0, F::Speed, 3.5, 0},
        {"t59 one ring", 0, 3, 60, 'b', 1, 0, F::Count, 48},
        {"t60 second ring", 0, 3, 61, 'b', 1, 0, F::Count, 96},
        {"t99 curled 100 times", 0, 3, 100, 'b', 1, 2, F::Angle, Two_pi / 24 + 100 * r, 1e-9},
        {"t100 no more curl", 0, 3, 101, 'b', 1, 2, F::Angle, Two_pi / 24 + 100 * r, 1e-9},
        {"t129 not yet back", 0, 3, 130, 'b', 2, 0, F::Count, 0},
        {"t130 turned back", 0, 3, 131, 'b', 2, 0, F::Count, 48},
        {"t130 backwards", 0, 3, 131, 'b', 2, 0, F::Speed, -3.5, 0},
        {"t130 rings still curling", 0, 3, 131, 'b', 1, 0, F::Count, 96},  // those of t = 60 and 120
        {"t259 not yet on", 0, 3, 260, 'b', 3, 0, F::Count, 0},
        {"t260 flying on", 0, 3, 261, 'b', 3, 0, F::Count, 48},
        {"t260 pair 0 first", 0, 3, 261, 'b', 3, 0, F::Angle, 100 * r - 101 * r, 1e-9},
        {"t260 pair 0 second", 0, 3, 261, 'b', 3, 1, F::Angle, -100 * r + 101 * r, 1e-9},
        {"t260 speed", 0, 3, 261, 'b', 3, 0, F::Speed, 3.5, 0},
        {"t260 value", 0, 3, 261, 'b', 3, 0, F::Value, 79998 + 10000, 0},
    };
    Expect_rows(32, rows);
}

// Kind 32's phase 1 at level 3 (raw 3): 4 L + 12 = 24 bullets at t mod 120 = 0, 30, 60, 90, each drawing
// vel x = Rand_sym_float(3), vel y = Rand_sym_float(2) - 3, then its value; the scan adds g = 0.07 + 0.01 L
// to vel y at age 0, and the pool moves it by vel alone.
TEST_F(Stage6c_rows, Kind32Phase1VolleysAtLevelThree) {
    auto volley = [](boss_test::Game_draws& g, int v) {
        auto one = [&g, v]() {
            const float vx = g.Sym_float(3.0f);
            const float vy = g.Sym_float(2.0f) - 3.0f + 0.1f;
            const int value = g.Sym_int(10000) + v;
            return boss_test::Want{.graphic = 12, .state = 1, .x = 200.0f + vx, .y = 100.0f + vy, .speed = 0.0f,
                                   .angle = Pi / 2, .value = value, .grace = 300, .vx = vx, .vy = vy};
        };
        const boss_test::Want first = one();
        g.Skip(3 * 22);
        return Pin_fight::Rows{{0, first}, {-1, one()}};
    };
    Check_frames(32, {
                         {"t0 volley", 1, 3, 0, 24, 24 * 3, {}, volley},
                         {"t29 between", 1, 3, 29, 0, 0},
                         {"t30 second volley", 1, 3, 30, 24, 24 * 3, {}, volley},
                     });
}

TEST_F(Stage6c_rows, Kind32PausesAndReleasesByHand) { Expect_rows(32, kind32_pause_rows); }

// Live draws from a seed set at the first fighting frame, phase by phase: what each volley draws, in
// order, and where the drawn numbers go.
TEST_F(Stage6c_rows, Kind32DrawsInOrderAcrossPhases) {
    const int seed = 9;
    const auto reseed = [] { Rnd_Seed(seed); };
    {
        // Phase 0: the ring's base, then a value for each of the 24 bullets; pair members curl apart.
        boss_test::Game_draws k(seed);
        const double base = k.Sym_double(Two_pi);
        const int v0 = k.Sym_int(10000);
        const int v1 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"pair, j 0", 0, 0, 1, 'b', 1, 0, F::Angle, base + Pi / 140, 1e-9},
            {"pair, j 0", 0, 0, 1, 'b', 1, 0, F::X, 200.0 + 2.0 * std::cos(base + Pi / 140), 1e-4},
            {"pair, j 0", 0, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
            {"pair, j 1", 0, 0, 1, 'b', 1, 1, F::Angle, base - Pi / 140, 1e-9},
            {"pair, j 1", 0, 0, 1, 'b', 1, 1, F::Value, 30000.0 + v1, 0},
            {"draws", 0, 0, 1, '-', 0, 0, F::Draws, 1 + 24, 0},
        };
        Expect_rows(32, rows, false, reseed);
    }
    {
        // Phase 1: per bullet velocity x, velocity y, value; the scan adds 0.07 to the fall.
        boss_test::Game_draws k(seed);
        const float vx = k.Sym_float(3.0f);
        const float vy = k.Sym_float(2.0f) - 3.0f;
        const int v = k.Sym_int(10000);
        const float vx1 = k.Sym_float(3.0f);
        const boss_test::Row rows[] = {
            {"bullet 0", 1, 0, 1, 'b', 1, 0, F::Vel_x, vx, 0},
            {"bullet 0", 1, 0, 1, 'b', 1, 0, F::Vel_y, vy + 0.07f, 1e-6},
            {"bullet 0", 1, 0, 1, 'b', 1, 0, F::X, 200.0 + vx, 1e-4},
            {"bullet 0", 1, 0, 1, 'b', 1, 0, F::Y, 100.0 + vy + 0.07, 1e-4},
            {"bullet 0", 1, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v, 0},
            {"bullet 1", 1, 0, 1, 'b', 1, 1, F::Vel_x, vx1, 0},
            {"draws", 1, 0, 1, '-', 0, 0, F::Draws, 12 * 3, 0},
        };
        Expect_rows(32, rows, false, reseed);
    }
    {
        // Phase 3: the ring's base, then per bullet its speed 4 + Rand_sym_float(1.5) and its value; the
        // copies wait work2 = 30.
        boss_test::Game_draws k(seed);
        const double base = k.Sym_double(Two_pi);
        const float s0 = k.Sym_float(1.5f) + 4.0f;
        const int v0 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"bullet 0", 3, 0, 1, 'b', 1, 0, F::Angle, base + Pi / 30, 1e-9},
            {"bullet 0", 3, 0, 1, 'b', 1, 0, F::Speed, s0, 0},
            {"bullet 0", 3, 0, 1, 'b', 1, 0, F::Work3, s0, 0},
            {"bullet 0", 3, 0, 1, 'b', 1, 0, F::Work4, 30.0, 0},
            {"bullet 0", 3, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
            {"draws", 3, 0, 1, '-', 0, 0, F::Draws, 1 + 24 * 2, 0},
        };
        Expect_rows(32, rows, false, reseed);
    }
    {
        // Phase 4 at c = 0: the circle's start, the first circle bullet's value, then the plain ring's base
        // and for each of its 12 bullets the speed and the value.
        boss_test::Game_draws k(seed);
        const double start = k.Sym_double(Two_pi);
        const int v = k.Sym_int(10000);
        const double base = k.Sym_double(Two_pi);
        const float s0 = k.Sym_float(1.0f) + 2.0f;
        const int v0 = k.Sym_int(10000);
        const boss_test::Row rows[] = {
            {"circle bullet", 4, 0, 1, 'b', 1, 0, F::X, 200.0 + 200.0 * std::cos(start), 1e-3},
            {"circle bullet", 4, 0, 1, 'b', 1, 0, F::Y, 400.0 + 200.0 * std::sin(start), 1e-3},
            {"circle bullet", 4, 0, 1, 'b', 1, 0, F::Angle, start - Pi, 1e-9},
            {"circle bullet", 4, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v, 0},
            {"plain ring", 4, 0, 1, 'b', 0, 0, F::Angle, base, 1e-9},
            {"plain ring", 4, 0, 1, 'b', 0, 0, F::Speed, s0, 0},
            {"plain ring", 4, 0, 1, 'b', 0, 0, F::X, 200.0 + s0 * std::cos(base), 1e-4},
            {"plain ring", 4, 0, 1, 'b', 0, 0, F::Value, 30000.0 + v0, 0},
            {"draws", 4, 0, 1, '-', 0, 0, F::Draws, 2 + 1 + 12 * 2, 0},
        };
        Expect_rows(32, rows, false, reseed);
    }
    {
        // Phase 5: the rows' x and pause age, then in the scan one acceleration per bullet, in slot order
        // (top k 0, bottom k 0, top k 1, ...).
        boss_test::Game_draws k(seed);
        const float x = k.Sym_float(200.0f) + 200.0f;
        const double pause = k.Sym_int(20) + 60;
        const float a0 = k.Sym_float(0.01f) + 0.1f + 0.0f;
        const float a1 = k.Sym_float(0.01f) + 0.1f + 0.0f;
        const boss_test::Row rows[] = {
            {"top row", 5, 0, 1, 'b', 1, 0, F::X, x - 30.0f, 1e-4},
            {"top row", 5, 0, 1, 'b', 1, 0, F::Vel_y, a0, 0},
            {"top row", 5, 0, 1, 'b', 1, 0, F::Y, a0, 1e-6},
            {"top row", 5, 0, 1, 'b', 1, 0, F::Work3, pause, 0},
            {"top row", 5, 0, 1, 'b', 1, -1, F::X, x - 30.0f + 50.0f, 1e-4},
            {"bottom row", 5, 0, 1, 'b', 2, 0, F::Vel_y, -a1, 0},
            {"bottom row", 5, 0, 1, 'b', 2, 0, F::Y, 440.0 - a1, 1e-4},
            {"bottom row", 5, 0, 1, 'b', 2, 0, F::Work3, pause, 0},
            {"draws", 5, 0, 1, '-', 0, 0, F::Draws, 2 + 12, 0},
            {"each frame anew", 5, 0, 2, '-', 0, 0, F::Draws, 2 + 12 + 12, 0},
        };
        Expect_rows(32, rows, false, reseed);
    }
    {
        // Phase 6: per spinner velocity x, velocity y, angle; the scan turns it pi/20 and adds 0.05.
        boss_test::Game_draws k(seed);
        const float vx = k.Sym_float(3.0f);
        const float vy = k.Sym_float(1.0f) - 2.0f;
        const double angle = k.Sym_double(Two_pi);
        const boss_test::Row rows[] = {
            {"spinner", 6, 0, 1, 'b', 2, 0, F::Vel_x, vx, 0},
            {"spinner", 6, 0, 1, 'b', 2, 0, F::Vel_y, vy + 0.05f, 1e-6},
            {"spinner", 6, 0, 1, 'b', 2, 0, F::Angle, angle + Pi / 20, 1e-9},
            {"spinner", 6, 0, 1, 'b', 2, 0, F::X, 200.0 + vx, 1e-4},
            {"spinner", 6, 0, 1, 'b', 2, 0, F::Y, 100.0 + vy + 0.05, 1e-4},
            {"its copy", 6, 0, 1, 'b', 1, 0, F::Angle, angle + Pi / 20, 1e-9},
            {"draws", 6, 0, 1, '-', 0, 0, F::Draws, 11 * 3, 0},
        };
        Expect_rows(32, rows, false, reseed);
    }
    {
        // Phase 7 at c = 600: per fan bullet its heading, then its angle, then its speed.
        boss_test::Game_draws k(seed);
        const double heading = k.Sym_double(Pi / 4) - Half_pi;
        const double angle = k.Sym_double(Two_pi);
        const float speed = k.Sym_float(2.0f) + 2.0f;
        const boss_test::Row rows[] = {
            {"fan", 7, 0, 1, 'b', 5, 0, F::Count, 11, 0, 600},
            {"fan", 7, 0, 1, 'b', 5, 0, F::Move_angle, heading, 1e-9, 600},
            {"fan", 7, 0, 1, 'b', 5, 0, F::Use_move_angle, 1, 0, 600},
            {"fan", 7, 0, 1, 'b', 5, 0, F::Angle, angle + Pi / 20, 1e-9, 600},
            {"fan", 7, 0, 1, 'b', 5, 0, F::Speed, speed, 0, 600},
            {"fan", 7, 0, 1, 'b', 5, 0, F::X, 200.0 + speed * std::cos(heading), 1e-4, 600},
            {"fan", 7, 0, 1, 'b', 5, 0, F::Y, 100.0 + speed * std::sin(heading) + 0.05, 1e-4, 600},
            {"draws", 7, 0, 1, '-', 0, 0, F::Draws, 11 * 3, 0, 600},
        };
        Expect_rows(32, rows, false, reseed);
    }
    {
        // Phase 8: a cross (its sense, offset, pause age), the rain (x, sideways speed, pause age), a centre
        // bullet of the spiral stage (angle, speed, pause age), the centre ring (base, then speed and pause
        // age per bullet) and a bullet of the last stage (graphic, angle, speed, pause age).
        boss_test::Game_draws kc(seed);
        const float sense = kc.Sym_int(10) < 0 ? 1.0f : -1.0f;
        const float offset = kc.Sym_float(200.0f);
        const double wait = kc.Sym_int(60) + 120;
        boss_test::Game_draws kr(seed);
        const float rain_x = kr.Sym_float(200.0f) + 200.0f;
        const float rain_vx = kr.Sym_float(2.0f);
        const double rain_wait = kr.Sym_int(30) + 60;
        boss_test::Game_draws ks(seed);
        const double centre_angle = ks.Sym_double(Two_pi);
        const float centre_speed = ks.Sym_float(1.0f) + 2.0f;
        const double centre_wait = ks.Sym_int(30) + 60;
        boss_test::Game_draws kg(seed);
        const double ring_base = kg.Sym_double(Two_pi);
        (void)kg.Sym_float(1.0f);
        (void)kg.Sym_int(40);
        const float ring_speed1 = kg.Sym_float(1.0f) + 2.0f;
        const double ring_wait1 = kg.Sym_int(40) + 40;
        boss_test::Game_draws kl(seed);
        const double last_graphic = kl.Sym_int(10) < 0 ? 3 : 10;
        const double last_angle = kl.Sym_double(Two_pi);
        const float last_speed = kl.Sym_float(1.0f) + 2.0f;
        const double last_wait = kl.Sym_int(40) + 40;
        const boss_test::Row rows[] = {
            {"cross", 8, 0, 2, 'l', 1, 0, F::X, 200.0f + offset, 1e-4, 1019},
            {"cross", 8, 0, 2, 'l', 1, 0, F::Aux1, sense, 0, 1019},
            {"cross", 8, 0, 2, 'l', 1, 0, F::Aux2, wait, 0, 1019},
            {"cross", 8, 0, 2, 'l', 1, 0, F::Angle, sense * Pi / 60, 1e-9, 1019},
            {"cross", 8, 0, 2, 'l', 1, -1, F::Angle, Half_pi + sense * Pi / 60, 1e-9, 1019},
            {"cross", 8, 0, 2, '-', 0, 0, F::Draws, 3, 0, 1019},
            {"rain", 8, 0, 2, 'b', 3, 0, F::X, rain_x + rain_vx, 1e-4, 2003},
            {"rain", 8, 0, 2, 'b', 3, 0, F::Vel_x, rain_vx, 0, 2003},
            {"rain", 8, 0, 2, 'b', 3, 0, F::Work4, rain_wait, 0, 2003},
            {"rain", 8, 0, 2, '-', 0, 0, F::Draws, 3, 0, 2003},
            {"spiral stage", 8, 0, 2, 'b', 1, 0, F::Angle, centre_angle, 1e-9, 2999},
            {"spiral stage", 8, 0, 2, 'b', 1, 0, F::Speed, centre_speed, 0, 2999},
            {"spiral stage", 8, 0, 2, 'b', 1, 0, F::X, 200.0 + centre_speed * std::cos(centre_angle), 1e-4, 2999},
            {"spiral stage", 8, 0, 2, 'b', 1, 0, F::Work3, centre_wait, 0, 2999},
            {"spiral stage", 8, 0, 2, '-', 0, 0, F::Draws, 3, 0, 2999},
            {"centre ring", 8, 0, 2, 'b', 1, 0, F::Angle, ring_base, 1e-9, 4069},
            {"centre ring", 8, 0, 2, 'b', 1, 1, F::Angle, ring_base + Two_pi / 42, 1e-9, 4069},
            {"centre ring", 8, 0, 2, 'b', 1, 1, F::Speed, ring_speed1, 0, 4069},
            {"centre ring", 8, 0, 2, 'b', 1, 1, F::Work3, ring_wait1, 0, 4069},
            {"centre ring", 8, 0, 2, '-', 0, 0, F::Draws, 1 + 42 * 2, 0, 4069},
            {"last stage", 8, 0, 2, 'b', 1, 0, F::Graphic, last_graphic, 0, 5003},
            {"last stage", 8, 0, 2, 'b', 1, 0, F::Angle, last_angle, 1e-9, 5003},
            {"last stage", 8, 0, 2, 'b', 1, 0, F::Speed, last_speed, 0, 5003},
            {"last stage", 8, 0, 2, 'b', 1, 0, F::Y, 220.0 + last_speed * std::sin(last_angle), 1e-4, 5003},
            {"last stage", 8, 0, 2, 'b', 1, 0, F::Work3, last_wait, 0, 5003},
            {"last stage", 8, 0, 2, '-', 0, 0, F::Draws, 4, 0, 5003},
        };
        // The first frame of each window (t = from) draws nothing; its second fires the volley.
        Expect_rows(32, rows, false, reseed);
    }
    {
        // Phase 9: one base for the ring of 26.
        boss_test::Game_draws k(seed);
        const double base = k.Sym_double(Two_pi);
        const boss_test::Row rows[] = {
            {"ring", 9, 0, 1, 'b', 1, 0, F::Angle, base, 1e-9},
            {"ring", 9, 0, 1, 'b', 1, -1, F::Angle, base + 25 * Two_pi / 26, 1e-9},
            {"draws", 9, 0, 1, '-', 0, 0, F::Draws, 1, 0},
        };
        Expect_rows(32, rows, false, reseed);
    }
}

// ---------------------------------------------------------------- schedules by level

// The second volley of a periodic step comes exactly at its level's period: nothing of the tag is made
// in the frame before, the whole volley in that frame (loads pending). Level 0 against level 2.
struct Second_volley {
    int kind, phase, raw;
    char pool;  // 'b' or 'l'
    int state, t, made;
};
const Second_volley second_volleys[] = {
    {24, 4, 0, 'b', 3, 30, 45},   // ring every 30 + 10 L, 45 + 15 L bullets
    {24, 4, 2, 'b', 3, 50, 75},
    {24, 4, 0, 'b', 1, 180, 2},   // curlers every 180 - 40 L
    {24, 4, 2, 'b', 1, 100, 2},
    {24, 6, 0, 'b', 3, 190, 28},  // sinking ring every 190 - 30 L, 4 L + 28 bullets
    {24, 6, 2, 'b', 3, 130, 36},
    {24, 7, 0, 'b', 0, 190, 80},  // walls at (t mod 200) mod (190 - 30 L) = 0, 10 x (4 L + 8)
    {24, 7, 2, 'b', 0, 130, 160},
    {25, 0, 0, 'b', 1, 145, 20},  // wheel every 145 - 15 L of 20 + 5 L
    {25, 0, 2, 'b', 1, 115, 30},
    {25, 1, 0, 'l', 1, 60, 1},    // the right flying laser at (6 - L) x 20 div 2
    {25, 1, 2, 'l', 1, 40, 1},
    {25, 2, 0, 'b', 1, 130, 18},  // wheel every 130 - 10 L of 18 + 4 L
    {25, 2, 2, 'b', 1, 110, 26},
    {25, 3, 0, 'l', 1, 24, 1},    // left sweep every (6 - L) x 4
    {25, 3, 2, 'l', 1, 16, 1},
    {25, 5, 0, 'l', 1, 65, 1},    // the right laser at (130 - 10 L) div 2
    {25, 5, 2, 'l', 1, 55, 1},
    {25, 7, 0, 'b', 1, 240, 11},  // emitter ring every (6 - L) x 40 of 11 + 3 L
    {25, 7, 2, 'b', 1, 160, 17},
    {25, 8, 0, 'b', 2, 60, 19},   // second emitter ring at (6 - L) x 20 div 2, 19 + 7 L
    {25, 8, 2, 'b', 2, 40, 33},
    {32, 0, 0, 'b', 1, 120, 24},  // pairs on 4 L + 12 directions every (6 - L) x 20
    {32, 0, 2, 'b', 1, 80, 40},
    {32, 1, 0, 'b', 1, 60, 12},   // (t mod 120) mod ((6 - L) x 10) = 0, 4 L + 12 bullets
    {32, 1, 2, 'b', 1, 40, 20},
    {32, 2, 0, 'b', 1, 120, 24},  // pairs on 4 L + 12 directions every (6 - L) x 20
    {32, 2, 2, 'b', 1, 80, 40},
    {32, 4, 0, 'b', 0, 180, 12},  // plain ring every (9 - L) x 20 of 4 L + 12
    {32, 4, 2, 'b', 0, 140, 20},
    {32, 5, 0, 'b', 1, 66, 6},    // top row every 66 - 7 L of 3 L + 6
    {32, 5, 2, 'b', 1, 52, 12},
    {32, 6, 0, 'b', 1, 36, 11},   // each of 3 L + 11 spinners drops a copy every 36 - 8 L
    {32, 6, 2, 'b', 1, 20, 17},
    {32, 7, 0, 'b', 1, 21, 6},    // each of 2 L + 6 ring bullets drops a copy every 3 (7 - L)
    {32, 7, 2, 'b', 1, 15, 10},
};

TEST_F(Stage6c, SecondVolleysComeAtTheirLevelsPeriod) {
    for (const Second_volley& c : second_volleys) {
        SCOPED_TRACE(::testing::Message() << c.kind << "_" << c.phase << " raw " << c.raw << " t " << c.t);
        Start(c.kind, c.phase, c.raw);
        loads_pending();
        Run(c.t - 1);
        const auto made = [&] {
            std::vector<const void*> before;
            if (c.pool == 'b') {
                for (const Bullet_rec* r : Live_bullets()) before.push_back(r);
            } else {
                for (const Laser_rec* l : Live_lasers()) before.push_back(l);
            }
            Step();
            const auto fresh = [&](const void* p, int state) {
                return state == c.state && std::find(before.begin(), before.end(), p) == before.end() ? 1 : 0;
            };
            int n = 0;
            if (c.pool == 'b') {
                for (const Bullet_rec* r : Live_bullets()) n += fresh(r, r->state);
            } else {
                for (const Laser_rec* l : Live_lasers()) n += fresh(l, l->state);
            }
            return n;
        };
        EXPECT_EQ(made(), 0) << "the frame before";
        EXPECT_EQ(made(), c.made) << "the period's frame";
    }
    Singleton<m_ASync>::Get().loads_pending = 0;
}

// ---------------------------------------------------------------- every phase

const Fight_phase every_phase[] = {
    {24, 0, 250}, {24, 1, 200}, {24, 2, 200}, {24, 3, 200}, {24, 4, 250}, {24, 5, 200},
    {24, 6, 250}, {24, 7, 200}, {24, 8, 200}, {24, 9, 250}, {25, 0, 200}, {25, 1, 200},
    {25, 2, 200}, {25, 3, 250}, {25, 4, 150}, {25, 5, 200}, {25, 6, 150}, {25, 7, 250},
    {25, 8, 200}, {25, 9, 250}, {32, 0, 200}, {32, 1, 200}, {32, 2, 200}, {32, 3, 200},
    {32, 4, 200}, {32, 5, 200}, {32, 6, 200}, {32, 7, 200}, {32, 8, 200}, {32, 9, 200},
};

// The same seed gives the same frames, and a phase fought after another gives the trace of a fresh
// fight (the kinds keep nothing between phases).
TEST_F(Stage6c, SameSeedSameFramesAfterAnotherPhaseToo) { Expect_same_frames_after_another(every_phase); }

TEST_F(Stage6c, RobustnessSweepKeepsEveryObjectFinite) {
    Expect_sound_sweep(every_phase, 150, {.bullet_slots = 6000, .laser_slots = 2000});
}

}  // namespace
