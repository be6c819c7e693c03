// Boss kind 34 fought headless through the real boss update, with the stage's drawing of the boss pools
// after every frame. The boss stands at (200, 100) and the player at (200, 400) unless a test moves
// them; W = 400, H = 440.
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

class Kind34 : public Boss_fight {
protected:
    // What a phase makes on its first frame, with the draws it takes.
    struct First_frame {
        int phase, raw, bullets, lasers, flashes;
        std::uint64_t draws;
    };

    void Expect_first_frames(std::span<const First_frame> cases) {
        for (const First_frame& c : cases) {
            SCOPED_TRACE(c.phase);
            Start(34, c.phase, c.raw);
            Step();
            EXPECT_EQ(Bullets(), c.bullets);
            EXPECT_EQ(Lasers(), c.lasers);
            EXPECT_EQ(static_cast<int>(flashes.size()), c.flashes);
            EXPECT_EQ(Draws(), c.draws);
        }
    }
};

constexpr double Pi = pattern_kit::Pi;
constexpr double Two_pi = pattern_kit::Two_pi;
constexpr double Half_pi = pattern_kit::Half_pi;

double wrap(double a) {
    while (a < 0.0) a += Two_pi;
    while (a >= Two_pi) a -= Two_pi;
    return a;
}
double aim(float fx, float fy, float tx, float ty) { return std::atan2(ty - fy, tx - fx); }
float dist(float x0, float y0, float x1, float y1) { return std::hypot(x0 - x1, y0 - y1); }

// ---------------------------------------------------------------- phases 0 to 5

// What every phase makes on its first frame, with the draws it takes (the draw pass included).
TEST_F(Kind34, FirstFrameOfEachEarlyPhase) {
    struct Case {
        int phase, raw, bullets, lasers, flashes;
        std::uint64_t draws;
        int sound;
    };
    const Case cases[] = {
        // two spinners of four draws each (drift x, drift y, angle, value)
        {0, 0, 2, 0, 2, 8, 39},
        // one unused draw, then per guide line its anchor and value
        {1, 0, 0, 4, 0, 9, 8},
        // one spiral dart (its value); its first dash frame asks for the shot sound
        {3, 0, 0, 1, 0, 1, 82},
        // angle, value, sign, release age
        {4, 4, 1, 0, 1, 4, 39},
        // ring A of 20 darts, the bullet ring's base and 60 x (speed, value), 20 sparks' angles, and the
        // draw pass's flicker of the 20 sparks
        {5, 0, 80, 20, 60, 20 + 1 + 120 + 20 + 20, 8},
        // raw 5 takes the common values: ring A of 20, the bullet ring every 10 frames
        {5, 5, 80, 20, 60, 181, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " raw " << c.raw);
        Start(34, c.phase, c.raw);
        Step();
        EXPECT_EQ(Bullets(), c.bullets);
        EXPECT_EQ(Lasers(), c.lasers);
        EXPECT_EQ(static_cast<int>(flashes.size()), c.flashes);
        EXPECT_EQ(Draws(), c.draws);
        EXPECT_TRUE(Sounded(c.sound));
    }
}

// Phase 0: thrown up and sideways, pulled down by 0.1 a frame while the picture spins by pi/10, side 0
// one way and side 1 the other; at age 100 it stops, faces the player and gains 0.5 a frame.
TEST_F(Kind34, Phase0ThrowFallAndAim) {
    Start(34, 0, 0);
    Step();
    std::vector<Bullet_rec*> pair = Live_bullets();
    ASSERT_EQ(pair.size(), 2u);
    Bullet_rec& a = *pair[0];
    Bullet_rec& b = *pair[1];
    EXPECT_EQ(a.work3, 1.0f);
    EXPECT_EQ(b.work3, -1.0f);
    EXPECT_GE(a.vel->x, 1.0f);
    EXPECT_LE(a.vel->x, 3.0f);
    EXPECT_LE(b.vel->x, -1.0f);
    EXPECT_GE(b.vel->x, -3.0f);
    const float vx = a.vel->x;
    const float vy0 = a.vel->y - 0.1f;  // the throw before its first pull
    EXPECT_GE(vy0, -4.0f - 1e-6f);
    EXPECT_LE(vy0, -2.0f + 1e-6f);
    EXPECT_EQ(a.grace, 180);
    const double a0 = a.angle, b0 = b.angle;
    Step();
    EXPECT_NEAR(wrap(a.angle - a0), Pi / 10, 1e-9);
    EXPECT_NEAR(wrap(b0 - b.angle), Pi / 10, 1e-9);
    Run(98);  // ages 0 .. 99 done: moved by the drifts after 1, 2, .. 100 pulls
    EXPECT_EQ(a.state, 1);
    const float x = 200.0f + 100.0f * vx;
    const float y = 100.0f + 100.0f * vy0 + 0.1f * 5050.0f;
    EXPECT_NEAR(a.pos->x, x, 0.05f);
    EXPECT_NEAR(a.pos->y, y, 0.05f);
    const float px = a.pos->x, py = a.pos->y;
    Step();  // age 100: stopped, facing the player, not yet gaining
    EXPECT_EQ(a.state, 2);
    EXPECT_EQ(a.vel->x, 0.0f);
    EXPECT_EQ(a.vel->y, 0.0f);
    EXPECT_EQ(a.speed, 0.0f);
    EXPECT_EQ(a.pos->x, px);
    EXPECT_NEAR(a.angle, wrap(aim(px, py, 200.0f, 400.0f)), 1e-6);
    Step();
    EXPECT_EQ(a.speed, 0.5f);
    EXPECT_NEAR(a.pos->x, px + 0.5f * std::cos(a.angle), 1e-4);
}

// Phase 1's guide line: 3000 long, shrinking by 62.5 to 500 by age 40, then 17 wide and harmful
// sweeping back at 50 a frame, its centre on its edge point at age 59, thin and harmless again from
// 75 and gone at 80. It aims at (W/2, W/2) = (200, 200), not the field's centre.
TEST_F(Kind34, Phase1GuideLineLife) {
    Start(34, 1, 0);
    Step();
    std::vector<Laser_rec*> g = Live_lasers();
    ASSERT_EQ(g.size(), 4u);
    Laser_rec& left = *g[0];
    Laser_rec& bottom = *g[3];
    EXPECT_EQ(left.anchor_x, 0.0f);
    EXPECT_GE(left.anchor_y, 0.0f);
    EXPECT_LE(left.anchor_y, 440.0f);
    EXPECT_EQ(g[1]->anchor_y, 0.0f);
    EXPECT_EQ(g[2]->anchor_x, 400.0f);
    EXPECT_EQ(bottom.anchor_y, 440.0f);
    EXPECT_EQ(left.state, 1);
    EXPECT_EQ(g[1]->state, 2);
    EXPECT_EQ(left.is_protected, 1);
    EXPECT_EQ(left.hits_on, 0);
    EXPECT_FLOAT_EQ(left.length, 2937.5f);
    const double to_left = static_cast<double>(Atan2_float(200.0f - left.anchor_y, 200.0f));
    const double to_bottom = static_cast<double>(Atan2_float(200.0f - 440.0f, 200.0f - bottom.anchor_x));
    EXPECT_NEAR(left.angle, wrap(to_left), 1e-9);
    EXPECT_NEAR(bottom.angle, wrap(to_bottom), 1e-9);
    EXPECT_NEAR(left.pos->x, 1000.0 * std::cos(to_left), 1e-3);
    EXPECT_NEAR(left.pos->y, left.anchor_y + 1000.0 * std::sin(to_left), 1e-3);
    Run(39);  // ages 0 .. 39
    EXPECT_FLOAT_EQ(left.length, 500.0f);
    EXPECT_EQ(left.width, 2.0f);
    EXPECT_EQ(Bullets(), 0);
    std::uint64_t before = Draws();
    Step();  // age 40: harmful, a ring of 40 on each edge point, one flash per ring
    EXPECT_EQ(left.hits_on, 1);
    EXPECT_EQ(left.width, 5.0f);
    EXPECT_EQ(left.orbit_radius, 950.0f);
    EXPECT_EQ(Bullets(1), 160);
    EXPECT_EQ(Draws() - before, 4u * 40u * 2u);
    ASSERT_EQ(flashes.size(), 4u);
    EXPECT_EQ(flashes[0].x, left.anchor_x);
    EXPECT_EQ(flashes[0].y, left.anchor_y);
    Run(4);  // ages 41 .. 44
    EXPECT_EQ(left.width, 17.0f);
    EXPECT_FALSE(Sounded(82));
    before = Draws();
    Step();  // age 45: the walls, 40 segments per line, each drawn with its flicker
    EXPECT_TRUE(Sounded(82));
    EXPECT_EQ(Lasers(3), 160);
    EXPECT_EQ(Draws() - before, 160u + 160u);
    Run(14);  // ages 46 .. 59
    EXPECT_EQ(left.orbit_radius, 0.0f);
    EXPECT_EQ(left.pos->x, left.anchor_x);
    EXPECT_EQ(left.pos->y, left.anchor_y);
    Run(15);  // ages 60 .. 74 (the second lines came at t = 50)
    EXPECT_EQ(left.width, 17.0f);
    EXPECT_EQ(left.hits_on, 1);
    Step();  // 75
    EXPECT_EQ(left.width, 14.0f);
    EXPECT_EQ(left.hits_on, 0);
    Run(4);  // 76 .. 79
    EXPECT_EQ(left.width, 2.0f);
    EXPECT_EQ(left.active, 1);
    EXPECT_EQ(Lasers(1) + Lasers(2), 8);
    Step();  // 80
    EXPECT_EQ(left.active, 0);
    EXPECT_EQ(Lasers(1) + Lasers(2), 4);
}

// The walls: a segment e waits 10 + 5e frames, grows across its edge by G/15 for 15 frames, shrinks
// as long and goes in the frame its age reaches 30, so the wall ripples out one segment each way every
// 5 frames. G = 300 (segments of 302), or 230 at raw 4 (232), where the rings hold 15.
TEST_F(Kind34, Phase1WallsRippleAndGo) {
    for (const int raw : {0, 4}) {
        SCOPED_TRACE(raw);
        const float G = raw == 4 ? 230.0f : 300.0f;
        Start(34, 1, raw);
        Run(46);  // t = 0 .. 45: the first walls stand at t = 45
        std::vector<Laser_rec*> all = Live_lasers();
        ASSERT_EQ(all.size(), 4u + 160u);
        EXPECT_EQ(Bullets(1), raw == 4 ? 60 : 160);
        // Slot 4 on: the left line's wall, side + first, e = 0 .. 19, then side -.
        Laser_rec& left = *all[0];
        Laser_rec& s0 = *all[4];
        Laser_rec& s1 = *all[5];
        Laser_rec& back0 = *all[24];
        EXPECT_EQ(s0.state, 3);
        EXPECT_EQ(s0.graphic, 79);
        EXPECT_EQ(s0.angle, 0.0);
        EXPECT_EQ(s0.width, 22.0f);
        EXPECT_EQ(s0.pos->x, 0.0f);
        EXPECT_EQ(s0.pos->y, left.anchor_y);
        EXPECT_EQ(s1.pos->y, left.anchor_y + 22.0f);
        EXPECT_EQ(back0.pos->y, left.anchor_y);  // the two e = 0 segments coincide
        EXPECT_EQ(all[25]->pos->y, left.anchor_y - 22.0f);
        EXPECT_EQ(s0.frame, -9);
        EXPECT_EQ(s1.frame, -14);
        EXPECT_EQ(s0.colour_override, 0);
        EXPECT_EQ(s0.hits_on, 1);
        // The top line's wall stands side by side along the top edge.
        Laser_rec& top0 = *all[44 + 1];
        EXPECT_EQ(top0.angle, Half_pi);
        EXPECT_EQ(top0.width, 20.0f);
        EXPECT_EQ(top0.pos->x, all[1]->anchor_x + 20.0f);
        EXPECT_EQ(top0.pos->y, 0.0f);
        Run(9);  // t = 46 .. 54: still waiting, 2 long
        EXPECT_EQ(s0.length, 2.0f);
        Step();  // t = 55: age 0
        EXPECT_TRUE(Sounded(39));
        EXPECT_TRUE(Sounded(40));
        EXPECT_TRUE(Sounded(9));
        EXPECT_FLOAT_EQ(s0.length, 2.0f + G / 15.0f);
        EXPECT_EQ(s1.length, 2.0f);
        Run(14);  // t = 69: age 14, at its longest
        EXPECT_NEAR(s0.length, 2.0f + G, 1e-3);
        Step();
        EXPECT_NEAR(s0.length, 2.0f + G - G / 15.0f, 1e-3);
        Run(14);  // t = 84: age 29, back to 2
        EXPECT_NEAR(s0.length, 2.0f, 1e-3);
        EXPECT_EQ(s0.active, 1);
        const int before = Lasers(3);
        EXPECT_EQ(before, 160);
        Step();  // t = 85: the e = 0 pair of each of the four walls goes
        EXPECT_EQ(s0.active, 0);
        EXPECT_EQ(back0.active, 0);
        EXPECT_EQ(Lasers(3), 152);
        Run(4);
        EXPECT_EQ(Lasers(3), 152);
        EXPECT_EQ(s1.active, 1);
        Step();  // t = 90
        EXPECT_EQ(s1.active, 0);
        EXPECT_EQ(Lasers(3), raw == 4 ? 144 : 144);
    }
}

// With loads pending no draw is made: the anchors sit at the middle of their edges, the release age of
// a phase-4 runner is 150 and its turn sign -1.
TEST_F(Kind34, LoadsPendingDrawNothingAndCentreTheAnchors) {
    Start(34, 1, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    std::vector<Laser_rec*> g = Live_lasers();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0]->anchor_y, 220.0f);
    EXPECT_EQ(g[1]->anchor_x, 200.0f);
    EXPECT_EQ(g[2]->anchor_y, 220.0f);
    EXPECT_EQ(g[3]->anchor_x, 200.0f);
    EXPECT_EQ(Draws(), 0u);
    Singleton<m_ASync>::Get().loads_pending = 0;
    Start(34, 4, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(Bullets(1), 1);
    EXPECT_EQ(Live_bullets()[0]->work4, 150.0f);
    EXPECT_EQ(Live_bullets()[0]->work3, -1.0f);
    EXPECT_EQ(Draws(), 0u);
}

// Phase 2: a spinner flies at the player at 4; at age 80 it becomes 4 children (2 at raw 4) aimed from
// its position a quarter turn apart, with its value, gaining 0.4 (0.15) a frame from that frame.
TEST_F(Kind34, Phase2SpinnerBurstsIntoAimedChildren) {
    for (const int raw : {0, 4}) {
        SCOPED_TRACE(raw);
        const int n = raw == 4 ? 2 : 4;
        const float gain = raw == 4 ? 0.15f : 0.4f;
        Start(34, 2, raw);
        Step();
        ASSERT_EQ(Bullets(1), 1);
        Bullet_rec& p = *Live_bullets()[0];
        EXPECT_EQ(p.use_move_angle, 1);
        EXPECT_NEAR(p.move_angle, Half_pi, 1e-6);  // straight down at the player below
        EXPECT_EQ(p.speed, 4.0f);
        EXPECT_EQ(p.grace, 180);
        EXPECT_NEAR(p.pos->y, 104.0f, 1e-4);
        const double a0 = p.angle;
        Step();
        EXPECT_NEAR(wrap((a0 - p.angle) * p.work3), wrap(-Pi / 5), 1e-9);
        Run(78);  // t = 79: aged 80, bursts next frame
        EXPECT_EQ(p.active, 1);
        const float x = p.pos->x, y = p.pos->y;
        EXPECT_NEAR(y, 100.0f + 80.0f * 4.0f, 1e-2);
        const int value = p.value;
        Step();
        EXPECT_EQ(p.active, 0);
        std::vector<Bullet_rec*> kids;
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 2) kids.push_back(r);
        ASSERT_EQ(static_cast<int>(kids.size()), n);
        const double to_player = aim(x, y, 200.0f, 400.0f);
        for (int k = 0; k < n; ++k) {
            const Bullet_rec& c = *kids[static_cast<std::size_t>(k)];
            EXPECT_EQ(c.value, value);
            EXPECT_EQ(c.grace, 60);
            EXPECT_NEAR(c.angle, wrap(to_player + Two_pi * k / n), 1e-6) << k;
            EXPECT_EQ(c.speed, gain);  // visited in the burst's own walk, in a higher slot
            EXPECT_NEAR(c.pos->x, x + gain * std::cos(c.angle), 1e-4);
            EXPECT_NEAR(c.pos->y, y + gain * std::sin(c.angle), 1e-4);
        }
    }
}

// Phase 3: a dart dashes once every 100 frames of its age: 15 frames speeding up by step/15 (sound 39
// each), 15 slowing down, its length 10 + 15 step at the peak and back to 10. At p = 30 it turns to the
// player. The step grows by 4 at each p = 0 (2 at raw 4): the first spiral dart dashes 4 along angle 0,
// moving 4/15 x (1 + .. + 15 + 14 + .. + 0) = 60 to (260, 100); then it faces (200, 400) and dashes 8.
TEST_F(Kind34, Phase3DashRhythmAndGrowingStep) {
    Start(34, 3, 0);
    Step();
    Laser_rec& d = *Live_lasers()[0];
    EXPECT_EQ(d.aux1, 4.0f);
    EXPECT_FLOAT_EQ(d.speed, 4.0f / 15.0f);
    EXPECT_FLOAT_EQ(d.length, 14.0f);
    EXPECT_TRUE(Sounded(39));
    Run(14);  // ages 0 .. 14
    EXPECT_NEAR(d.speed, 4.0f, 1e-4);
    EXPECT_NEAR(d.length, 70.0f, 1e-3);
    EXPECT_NEAR(d.width, 15.0f, 1e-4);
    Run(15);  // 15 .. 29
    EXPECT_NEAR(d.speed, 0.0f, 1e-4);
    EXPECT_NEAR(d.length, 10.0f, 1e-3);
    EXPECT_NEAR(d.width, 10.0f, 1e-4);
    EXPECT_NEAR(d.pos->x, 260.0f, 1e-2);
    EXPECT_NEAR(d.pos->y, 100.0f, 1e-4);
    EXPECT_EQ(d.angle, 0.0);
    const float x = d.pos->x, y = d.pos->y;
    Step();  // 30: turns
    EXPECT_NEAR(d.angle, wrap(aim(x, y, 200.0f, 400.0f)), 1e-6);
    EXPECT_EQ(Lasers(), 31);
    Run(69);  // to age 99; the ring of 30 comes at t = 100
    EXPECT_EQ(d.aux1, 4.0f);
    Step();  // age 100
    EXPECT_EQ(d.aux1, 8.0f);
    EXPECT_EQ(Lasers(), 101 + 30);
    // The ring's darts start at step 15 and dash outwards with 19.
    std::vector<float> ring_steps;
    for (Laser_rec* l : Live_lasers())
        if (l->frame == 1 && l->aux1 != 4.0f) ring_steps.push_back(l->aux1);
    ASSERT_EQ(ring_steps.size(), 30u);
    EXPECT_EQ(ring_steps[0], 19.0f);
}

// Raw 4: the spiral only in the first 100 frames of 400, the ring of 10 at a = 200 with step 12, and the
// step grows by 2.
TEST_F(Kind34, Phase3AtRaw4SpiralsInBursts) {
    Start(34, 3, 4);
    Run(100);
    EXPECT_EQ(Lasers(), 100);
    Laser_rec& d = *Live_lasers()[0];
    Step();  // t = 100, the first dart aged 100
    EXPECT_EQ(d.aux1, 4.0f);
    EXPECT_EQ(Lasers(), 100);
    EXPECT_FALSE(Sounded(82));
    Run(99);
    Step();  // t = 200
    EXPECT_TRUE(Sounded(82));
    int ring = 0;
    for (Laser_rec* l : Live_lasers()) ring += l->frame == 1 ? 1 : 0;
    EXPECT_EQ(ring, 10);
    for (Laser_rec* l : Live_lasers())
        if (l->frame == 1) {
            EXPECT_EQ(l->aux1, 12.0f);
        }
}

// Phase 4: the runner rides the ellipse about the field's centre (semi-axes 200 and 220) from the top
// middle, g = age pi/200 - pi/2; at its release age it becomes one child at that ellipse point aimed at
// the player (sound 40), gaining 0.3 a frame. A release age of 10.9 truncates to 10.
TEST_F(Kind34, Phase4EllipseRunnerReleasesAtItsAge) {
    Start(34, 4, 4);  // a runner every 25 frames
    Step();
    Bullet_rec& r = *Live_bullets()[0];
    const float sign = r.work3;
    EXPECT_TRUE(sign == 1.0f || sign == -1.0f);
    EXPECT_GE(r.work4, 10.0f);
    EXPECT_LE(r.work4, 290.0f);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_NEAR(flashes[0].x, 200.0f, 1e-3);
    EXPECT_NEAR(flashes[0].y, 40.0f, 1e-3);  // fired on the circle of 180, then set onto the ellipse
    EXPECT_NEAR(r.pos->x, 200.0f, 1e-3);
    EXPECT_NEAR(r.pos->y, 0.0f, 1e-3);
    r.work4 = 10.9f;
    const int value = r.value;
    Run(9);  // ages 1 .. 9
    const double g9 = 9 * Pi / 200 - Half_pi;
    EXPECT_NEAR(r.pos->x, std::cos(g9) * 200.0 * sign + 200.0, 1e-3);
    EXPECT_NEAR(r.pos->y, std::sin(g9) * 220.0 + 220.0, 1e-3);
    Step();  // age 10
    EXPECT_EQ(r.active, 0);
    EXPECT_TRUE(Sounded(40));
    const double g = 10 * Pi / 200 - Half_pi;
    const float x = static_cast<float>(std::cos(g) * 200.0 * sign + 200.0);
    const float y = static_cast<float>(std::sin(g) * 220.0 + 220.0);
    ASSERT_EQ(Bullets(2), 1);
    Bullet_rec* c = nullptr;
    for (Bullet_rec* b : Live_bullets())
        if (b->state == 2) c = b;
    EXPECT_EQ(c->value, value);
    EXPECT_EQ(c->grace, 60);
    const double to_player = aim(x, y, 200.0f, 400.0f);
    EXPECT_NEAR(c->angle, wrap(to_player), 1e-6);
    // In a higher slot than its parent, so the burst's own walk already gave it its first gain.
    EXPECT_EQ(c->speed, 0.15f);
    EXPECT_NEAR(c->pos->x, x + 0.15f * std::cos(to_player), 1e-3);
    EXPECT_NEAR(c->pos->y, y + 0.15f * std::sin(to_player), 1e-3);
    Step();
    EXPECT_FLOAT_EQ(c->speed, 0.3f);
}

// Phase 5: each dart moves in 20-frame strokes, speeding up by 0.625 for 16 frames (to 10, 65 long,
// 10 wide), stopping over 4 (back to 5 by 5), so a stroke covers 0.625 x 136 + 7.5 + 5 + 2.5 = 100.
// Ring A starts at store1 - pi/4, store1 the aim straight down, and its darts turn +pi/2 at d = 0 and
// back at d = 20. Each stroke drops a spark that shrinks by 0.1 and is gone at age 10.
TEST_F(Kind34, Phase5StrokesAndSparks) {
    Start(34, 5, 0);
    Step();
    EXPECT_NEAR(boss->body1->work[0], Half_pi, 1e-6);
    Laser_rec& d = *Live_lasers()[0];
    const double base = static_cast<double>(static_cast<float>(Half_pi)) - Pi / 4;
    EXPECT_NEAR(d.angle, wrap(base + Half_pi), 1e-9);
    EXPECT_EQ(d.speed, 0.625f);
    Bullet_rec* spark = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 1 && spark == nullptr) spark = r;
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->pos->x, 200.0f);
    EXPECT_EQ(spark->pos->y, 100.0f);
    EXPECT_EQ(spark->value, d.value);
    EXPECT_EQ(spark->is_protected, 1);
    EXPECT_EQ(spark->draw_mode, 3.0f);
    Run(15);  // ages 0 .. 15
    EXPECT_NEAR(d.speed, 10.0f, 1e-4);
    EXPECT_NEAR(d.length, 65.0f, 1e-3);
    EXPECT_NEAR(d.width, 10.0f, 1e-4);
    EXPECT_FALSE(Sounded(82));
    Run(1);
    EXPECT_TRUE(Sounded(82));  // f = 16
    Run(3);                    // ages 17 .. 19
    EXPECT_NEAR(d.speed, 0.0f, 1e-4);
    EXPECT_NEAR(d.length, 5.0f, 1e-3);
    EXPECT_NEAR(d.pos->x, 200.0 + 100.0 * std::cos(base + Half_pi), 1e-2);
    EXPECT_NEAR(d.pos->y, 100.0 + 100.0 * std::sin(base + Half_pi), 1e-2);
    Step();  // age 20: back to the ring direction
    EXPECT_NEAR(d.angle, wrap(base), 1e-9);
}

// The spark's life frame by frame: scale 1 - 0.1 k at age k, removed in the frame its age reaches 10.
TEST_F(Kind34, Phase5SparkShrinksAwayByAge10) {
    Start(34, 5, 0);
    Step();
    Bullet_rec* spark = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 1 && spark == nullptr) spark = r;
    ASSERT_NE(spark, nullptr);
    Run(9);  // t = 9: age 9 done
    EXPECT_EQ(spark->active, 1);
    EXPECT_NEAR(spark->scale, 1.0 - 9 * static_cast<double>(0.1f), 1e-12);
    Step();
    EXPECT_EQ(spark->active, 0);
}

// The ring windows run on t mod 100 while the gate is t mod 3: ring A at 0, 3, .. 27, then 102 .. 129;
// ring B at 51 .. 78, then 150 .. 177. Only the rings ask for sound 8.
TEST_F(Kind34, Phase5RingWindowsShiftWithTheGate) {
    Start(34, 5, 0);
    std::vector<int> heard;
    for (int t = 0; t < 200; ++t) {
        Step();
        if (Sounded(8)) heard.push_back(t);
    }
    std::vector<int> want;
    for (int t = 0; t < 200; ++t) {
        const int b = t % 100;
        if (t % 3 == 0 && (b < 30 || (b >= 50 && b < 80))) want.push_back(t);
    }
    EXPECT_EQ(heard, want);
    EXPECT_EQ(want.front(), 0);
    EXPECT_EQ(want[10], 51);
    EXPECT_EQ(want[20], 102);
}

// ---------------------------------------------------------------- phases 0 to 5 by hand

using boss_test::F;
using Kind34_rows = Pin_fight;

// Loads pending: every draw 0. A turning sign drawn as "+1 when Rand_sym_int(100) < 0" is -1. The turning
// sign is work3, phase 4's release age work4, a laser's step aux1. Value 30000 at raw 0, 79998 at raw 4.
const double k34_ellipse_g50 = 50 * Pi / 200 - Half_pi;
const double k34_ellipse_g150 = 150 * Pi / 200 - Half_pi;

const boss_test::Row kind34_rows_0_5[] = {
    // Phase 0: the pair thrown at vel (+-2, -3), spinning pi/10, pulled 0.1.
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Count, 2, 0},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Vel_x, 2.0, 0},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Vel_y, -2.9, 1e-6},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::X, 202.0},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Y, 97.1, 1e-4},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Angle, Pi / 10, 1e-9},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Speed, 0.0, 0},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Graphic, 12, 0},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Draw_mode, 1.0, 0},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Grace, 180, 0},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Work3, 1.0, 0},
    {"thrown pair", 0, 0, 1, 'b', 1, 0, F::Value, 30000, 0},
    {"thrown pair", 0, 0, 1, 'b', 1, -1, F::Vel_x, -2.0, 0},
    {"thrown pair", 0, 0, 1, 'b', 1, -1, F::X, 198.0},
    {"thrown pair", 0, 0, 1, 'b', 1, -1, F::Angle, -Pi / 10, 1e-9},
    {"thrown pair", 0, 0, 1, 'b', 1, -1, F::Work3, -1.0, 0},
    {"thrown pair", 0, 0, 1, '-', 0, 0, F::Flashes, 2, 0},
    {"thrown pair", 0, 0, 1, '-', 0, 0, F::Sound, 39, 0},
    {"next pair at 5", 0, 0, 6, 'b', 1, 0, F::Count, 4, 0},
    {"pairs, raw 4: every 30", 0, 4, 30, 'b', 1, 0, F::Count, 2, 0},
    {"pairs, raw 4: every 30", 0, 4, 31, 'b', 1, 0, F::Count, 4, 0},
    // Age 100: x 200 + 2 x 100, y 100 + (-300 + 0.1 x 5050); it stops and points at the player.
    {"stops and aims", 0, 0, 101, 'b', 2, 0, F::X, 400.0, 1e-3},
    {"stops and aims", 0, 0, 101, 'b', 2, 0, F::Y, 305.0, 2e-3},
    {"stops and aims", 0, 0, 101, 'b', 2, 0, F::Angle, std::atan2(95.0, -200.0), 1e-5},
    {"stops and aims", 0, 0, 101, 'b', 2, 0, F::Vel_y, 0.0, 0},
    {"stops and aims", 0, 0, 101, 'b', 2, 0, F::Speed, 0.0, 0},
    {"stops and aims", 0, 0, 101, 'b', 2, -1, F::X, 0.0, 1e-3},
    {"accelerates", 0, 0, 103, 'b', 2, 0, F::Speed, 1.0, 0},
    {"accelerates, raw 4", 0, 4, 103, 'b', 2, 0, F::Speed, 0.5, 0},
    // Phase 1: four guide lines anchored at the edges' middles (draws 0), 3000 long, 1000 out.
    {"guide lines", 1, 0, 1, 'l', -1, 0, F::Count, 4, 0},
    {"guide lines", 1, 0, 1, 'l', 1, 0, F::Anchor_x, 0.0, 0},
    {"guide lines", 1, 0, 1, 'l', 1, 0, F::Anchor_y, 220.0, 0},
    {"guide lines", 1, 0, 1, 'l', 1, 0, F::Length, 2937.5, 0},
    {"guide lines", 1, 0, 1, 'l', 1, 0, F::Width, 2.0, 0},
    {"guide lines", 1, 0, 1, 'l', 1, 0, F::Orbit_radius, 1000.0, 0},
    {"guide lines", 1, 0, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"guide lines", 1, 0, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"guide lines", 1, 0, 1, 'l', 1, 0, F::Draw_mode, 1.0, 0},
    {"guide lines", 1, 0, 1, 'l', 1, -1, F::Anchor_x, 400.0, 0},
    {"guide lines", 1, 0, 1, 'l', 2, 0, F::Anchor_x, 200.0, 0},
    {"guide lines", 1, 0, 1, 'l', 2, 0, F::Anchor_y, 0.0, 0},
    {"guide lines", 1, 0, 1, 'l', 2, -1, F::Anchor_y, 440.0, 0},
    {"guide lines", 1, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    // Age 40: armed and sweeping back; each line rings 40 from its anchor at 1 (one flash per ring).
    {"rings at 40", 1, 0, 41, 'l', 1, 0, F::Width, 5.0, 0},
    {"rings at 40", 1, 0, 41, 'l', 1, 0, F::Hits_on, 1, 0},
    {"rings at 40", 1, 0, 41, 'l', 1, 0, F::Orbit_radius, 950.0, 0},
    {"rings at 40", 1, 0, 41, 'l', 1, 0, F::Length, 500.0, 0},
    {"rings at 40", 1, 0, 41, 'b', 1, 0, F::Count, 160, 0},
    {"rings at 40", 1, 0, 41, 'b', 1, 0, F::X, 1.0},
    {"rings at 40", 1, 0, 41, 'b', 1, 0, F::Y, 220.0},
    {"rings at 40", 1, 0, 41, 'b', 1, 0, F::Speed, 1.0, 0},
    {"rings at 40", 1, 0, 41, 'b', 1, 0, F::Graphic, 3, 0},
    {"rings at 40", 1, 0, 41, 'b', 1, 0, F::Grace, 180, 0},
    {"rings at 40", 1, 0, 41, 'b', 1, -1, F::X, 200.0 + std::cos(39 * Two_pi / 40), 1e-4},
    {"rings at 40", 1, 0, 41, 'b', 1, -1, F::Y, 440.0 + std::sin(39 * Two_pi / 40), 1e-4},
    {"rings at 40", 1, 0, 41, '-', 0, 0, F::Flashes, 4, 0},
    {"rings, raw 4", 1, 4, 41, 'b', 1, 0, F::Count, 60, 0},
    // Age 45: each line's wall, 20 segments a side of H/20 (W/20) stacked from the anchor, waiting 10 + 5e.
    {"walls", 1, 0, 46, 'l', 3, 0, F::Count, 160, 0},
    {"walls", 1, 0, 46, 'l', 3, 0, F::X, 0.0, 0},
    {"walls", 1, 0, 46, 'l', 3, 0, F::Y, 220.0, 0},
    {"walls", 1, 0, 46, 'l', 3, 0, F::Graphic, 79, 0},
    {"walls", 1, 0, 46, 'l', 3, 0, F::Angle, 0.0, 1e-9},
    {"walls", 1, 0, 46, 'l', 3, 0, F::Length, 2.0, 0},
    {"walls", 1, 0, 46, 'l', 3, 0, F::Width, 22.0, 0},
    {"walls", 1, 0, 46, 'l', 3, 0, F::Hit_ratio, 0.9, 1e-6},
    {"walls", 1, 0, 46, 'l', 3, 0, F::Draw_mode, 3.0, 0},
    {"walls", 1, 0, 46, 'l', 3, 0, F::Grace, 100, 0},
    {"walls", 1, 0, 46, 'l', 3, 0, F::Colour_override, 0, 0},
    {"walls", 1, 0, 46, 'l', 3, 0, F::Age, -9, 0},
    {"walls", 1, 0, 46, 'l', 3, 1, F::Y, 242.0, 1e-4},
    {"walls", 1, 0, 46, 'l', 3, 1, F::Age, -14, 0},
    {"walls", 1, 0, 46, 'l', 3, 21, F::Y, 198.0, 1e-4},
    {"walls", 1, 0, 46, 'l', 3, 40, F::Angle, Half_pi, 1e-9},
    {"walls", 1, 0, 46, 'l', 3, 40, F::X, 200.0, 0},
    {"walls", 1, 0, 46, 'l', 3, 40, F::Width, 20.0, 0},
    {"walls", 1, 0, 46, 'l', 3, 41, F::X, 220.0, 1e-4},
    {"segment grows", 1, 0, 56, 'l', 3, 0, F::Length, 22.0, 1e-4},
    {"segment grows", 1, 0, 56, '-', 0, 0, F::Sound, 9, 0},
    {"segment grows", 1, 0, 70, 'l', 3, 0, F::Length, 302.0, 1e-3},
    {"segment shrinks", 1, 0, 71, 'l', 3, 0, F::Length, 282.0, 1e-3},
    {"segment grows, raw 4", 1, 4, 56, 'l', 3, 0, F::Length, 2.0 + 230.0 / 15, 1e-4},
    // Phase 2: a random move 100 to the right (draw 0) over 100 frames, stepped from t = 1; one spinner
    // every 10 frames flying at 4 along its aim.
    {"move", 2, 0, 12, '-', 0, 0, F::Boss_x, 200.0 + 2 * 10 - 0.01 * 100, 1e-3},
    {"move", 2, 0, 51, '-', 0, 0, F::Boss_x, 200.0 + 2 * 49 - 0.01 * 49 * 49, 1e-3},
    {"move", 2, 0, 51, '-', 0, 0, F::Boss_y, 100.0, 1e-4},
    {"spinner", 2, 0, 1, 'b', 1, 0, F::Angle, -Pi / 5, 1e-9},
    {"spinner", 2, 0, 1, 'b', 1, 0, F::Move_angle, Half_pi, 1e-6},
    {"spinner", 2, 0, 1, 'b', 1, 0, F::Use_move_angle, 1, 0},
    {"spinner", 2, 0, 1, 'b', 1, 0, F::Y, 104.0, 1e-4},
    {"spinner", 2, 0, 1, 'b', 1, 0, F::Speed, 4.0, 0},
    {"spinner", 2, 0, 1, 'b', 1, 0, F::Work3, -1.0, 0},
    {"spinner", 2, 0, 1, 'b', 1, 0, F::Grace, 180, 0},
    {"spinner", 2, 0, 1, 'b', 1, 0, F::Graphic, 12, 0},
    {"second spinner aims from the moving boss", 2, 0, 11, 'b', 1, 1, F::Move_angle,
     std::atan2(300.0, 200.0 - (200.0 + 2 * 9 - 0.01 * 81)), 1e-5},
    // Age 80 at (200, 420): four children aimed (-pi/2) and a quarter apart, sped up 0.4 at once.
    {"burst", 2, 0, 81, 'b', 2, 0, F::Count, 4, 0},
    {"burst", 2, 0, 81, 'b', 2, 0, F::Angle, -Half_pi, 1e-6},
    {"burst", 2, 0, 81, 'b', 2, 0, F::Speed, 0.4, 1e-6},
    {"burst", 2, 0, 81, 'b', 2, 0, F::Y, 419.6, 1e-3},
    {"burst", 2, 0, 81, 'b', 2, 0, F::Grace, 60, 0},
    {"burst", 2, 0, 81, 'b', 2, 0, F::Value, 30000, 0},
    {"burst", 2, 0, 81, 'b', 2, -1, F::Angle, Pi, 1e-6},
    {"burst", 2, 0, 81, 'b', 2, -1, F::X, 199.6, 1e-3},
    {"burst", 2, 0, 81, 'b', 1, 0, F::Count, 8, 0},  // t = 10..80; the parent of t = 0 is gone
    {"burst, raw 4", 2, 4, 81, 'b', 2, 0, F::Count, 2, 0},
    {"burst, raw 4", 2, 4, 81, 'b', 2, 0, F::Speed, 0.15, 1e-6},
    {"burst, raw 4", 2, 4, 81, 'b', 2, -1, F::Angle, Half_pi, 1e-6},
    // Phase 3: laser 0 of the spiral (angle 0 x step) dashes with step 4: 15 frames up to 4, 15 down;
    // 60 pixels in all, then it turns to the player.
    {"spiral laser", 3, 0, 1, 'l', 1, 0, F::Count, 1, 0},
    {"spiral laser", 3, 0, 1, 'l', 1, 0, F::Aux1, 4.0, 0},
    {"spiral laser", 3, 0, 1, 'l', 1, 0, F::Speed, 4.0 / 15, 1e-6},
    {"spiral laser", 3, 0, 1, 'l', 1, 0, F::Length, 14.0, 1e-5},
    {"spiral laser", 3, 0, 1, 'l', 1, 0, F::Width, 10.0 + 1.0 / 3, 1e-5},
    {"spiral laser", 3, 0, 1, 'l', 1, 0, F::X, 200.0 + 4.0 / 15, 1e-4},
    {"spiral laser", 3, 0, 1, 'l', 1, 0, F::Angle, 0.0, 1e-9},
    {"spiral laser", 3, 0, 1, 'l', 1, 0, F::Hit_ratio, 0.6, 1e-6},
    {"spiral laser", 3, 0, 1, 'l', 1, 0, F::Draw_mode, 1.0, 0},
    {"spiral laser", 3, 0, 1, '-', 0, 0, F::Sound, 82, 0},
    {"spiral laser", 3, 0, 1, '-', 0, 0, F::Sound, 39, 0},
    {"one a frame", 3, 0, 30, 'l', 1, 0, F::Count, 30, 0},
    {"turned at 30", 3, 0, 31, 'l', 1, 0, F::X, 260.0, 2e-3},
    {"turned at 30", 3, 0, 31, 'l', 1, 0, F::Length, 10.0, 1e-3},
    {"turned at 30", 3, 0, 31, 'l', 1, 0, F::Width, 10.0, 1e-4},
    {"turned at 30", 3, 0, 31, 'l', 1, 0, F::Angle, std::atan2(300.0, -60.0), 1e-4},
    {"second dash step", 3, 0, 101, 'l', 1, 0, F::Aux1, 8.0, 0},
    // The ring of 30 at a = 100 after the spiral laser of that frame: step 15 + 4.
    {"ring", 3, 0, 101, 'l', 1, -1, F::Aux1, 19.0, 0},
    {"ring", 3, 0, 101, 'l', 1, -1, F::Angle, 29 * Two_pi / 30, 1e-9},
    {"ring", 3, 0, 101, 'l', 1, -1, F::Speed, 19.0 / 15, 1e-5},
    {"ring", 3, 0, 101, 'l', 1, -1, F::Length, 29.0, 1e-5},
    {"ring", 3, 0, 101, 'l', 1, -1, F::X, 200.0 + 19.0 / 15 * std::cos(29 * Two_pi / 30), 1e-4},
    {"ring", 3, 0, 101, 'l', 1, 0, F::Count, 131, 0},
    {"spiral, raw 4", 3, 4, 1, 'l', 1, 0, F::Aux1, 2.0, 0},
    {"spiral, raw 4", 3, 4, 101, 'l', 1, 0, F::Count, 100, 0},
    // Phase 4: runners from (200, 40) put on the ellipse at g = age pi/200 - pi/2, the -1 way; each lets go
    // at age 150 (140 x 0 + 150) of a child aimed at the player.
    {"runner", 4, 0, 1, 'b', 1, 0, F::X, 200.0, 1e-4},
    {"runner", 4, 0, 1, 'b', 1, 0, F::Y, 0.0, 1e-4},
    {"runner", 4, 0, 1, 'b', 1, 0, F::Angle, -Two_pi / 15, 1e-9},
    {"runner", 4, 0, 1, 'b', 1, 0, F::Work3, -1.0, 0},
    {"runner", 4, 0, 1, 'b', 1, 0, F::Work4, 150.0, 0},
    {"runner", 4, 0, 1, 'b', 1, 0, F::Grace, 180, 0},
    {"runner", 4, 0, 1, 'b', 1, 0, F::Speed, 0.0, 0},
    {"runner", 4, 0, 1, '-', 0, 0, F::Flash_x, 200.0, 0},
    {"runner", 4, 0, 1, '-', 0, 0, F::Flash_y, 40.0, 0},
    {"on the ellipse", 4, 0, 51, 'b', 1, 0, F::X, -std::cos(k34_ellipse_g50) * 200.0 + 200.0, 1e-3},
    {"on the ellipse", 4, 0, 51, 'b', 1, 0, F::Y, std::sin(k34_ellipse_g50) * 220.0 + 220.0, 1e-3},
    {"on the ellipse", 4, 0, 51, 'b', 1, 0, F::Angle, -51 * Two_pi / 15, 1e-6},
    {"child at 150", 4, 0, 151, 'b', 2, 0, F::Count, 1, 0},
    {"child at 150", 4, 0, 151, 'b', 2, 0, F::Angle,
     std::atan2(400.0 - (std::sin(k34_ellipse_g150) * 220.0 + 220.0),
                200.0 - (-std::cos(k34_ellipse_g150) * 200.0 + 200.0)),
     1e-5},
    {"child at 150", 4, 0, 151, 'b', 2, 0, F::Graphic, 12, 0},
    {"child at 150", 4, 0, 151, 'b', 2, 0, F::Grace, 60, 0},
    {"child at 150", 4, 0, 151, 'b', 1, 0, F::Count, 30, 0},
    {"child at 150", 4, 0, 151, '-', 0, 0, F::Sound, 40, 0},
    {"child speeds up", 4, 0, 152, 'b', 2, 0, F::Speed, 0.6, 1e-6},
    {"runners, raw 4: every 25", 4, 4, 26, 'b', 1, 0, F::Count, 2, 0},
    // Phase 5: store1 = the aim pi/2; ring A of 20 at 2 pi k/20 + pi/4, turned +pi/2 at the stroke's start,
    // stepping 10 x 0.0625; a spark at each; the bullet ring of 60 at 3.
    {"ring A", 5, 0, 1, 'l', 1, 0, F::Count, 20, 0},
    {"ring A", 5, 0, 1, 'l', 1, 0, F::Angle, 3 * Pi / 4, 1e-6},
    {"ring A", 5, 0, 1, 'l', 1, 0, F::Speed, 0.625, 0},
    {"ring A", 5, 0, 1, 'l', 1, 0, F::Length, 8.75, 0},
    {"ring A", 5, 0, 1, 'l', 1, 0, F::Width, 5.3125, 0},
    {"ring A", 5, 0, 1, 'l', 1, 0, F::Aux1, 10.0, 0},
    {"ring A", 5, 0, 1, 'l', 1, 0, F::X, 200.0 + 0.625 * std::cos(3 * Pi / 4), 1e-4},
    {"ring A", 5, 0, 1, 'l', 1, 0, F::Y, 100.0 + 0.625 * std::sin(3 * Pi / 4), 1e-4},
    {"ring A", 5, 0, 1, 'l', 1, -1, F::Angle, 19 * Two_pi / 20 + 3 * Pi / 4, 1e-6},
    {"ring A", 5, 0, 1, '-', 0, 0, F::Boss_work0, Half_pi, 1e-6},
    {"sparks", 5, 0, 1, 'b', 1, 0, F::Count, 20, 0},
    {"sparks", 5, 0, 1, 'b', 1, 0, F::X, 200.0, 0},
    {"sparks", 5, 0, 1, 'b', 1, 0, F::Draw_mode, 3.0, 0},
    {"sparks", 5, 0, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"sparks", 5, 0, 1, 'b', 1, 0, F::Scale, 1.0, 0},
    {"sparks", 5, 0, 1, 'b', 1, 0, F::Graphic, 3, 0},
    {"sparks shrink", 5, 0, 2, 'b', 1, 0, F::Scale, 1.0 - 0.10000000149011612, 1e-9},
    {"bullet ring", 5, 0, 1, 'b', 0, 0, F::Count, 60, 0},
    {"bullet ring", 5, 0, 1, 'b', 0, 0, F::X, 203.0},
    {"bullet ring", 5, 0, 1, 'b', 0, 0, F::Speed, 3.0, 0},
    {"bullet ring", 5, 0, 1, 'b', 0, -1, F::Angle, 59 * Two_pi / 60, 1e-9},
    {"stroke", 5, 0, 17, 'l', 1, 0, F::Speed, 7.5, 1e-5},
    {"stroke", 5, 0, 17, 'l', 1, 0, F::Length, 50.0, 1e-4},
    {"stroke", 5, 0, 17, 'l', 1, 0, F::Width, 8.75, 1e-5},
    {"stroke", 5, 0, 17, '-', 0, 0, F::Sound, 82, 0},
    {"second stroke", 5, 0, 21, 'l', 1, 0, F::Angle, Pi / 4, 1e-6},
    {"second stroke", 5, 0, 21, 'l', 1, 0, F::Speed, 0.625, 1e-5},
    {"ring B at 51", 5, 0, 52, 'l', 2, 0, F::Count, 20, 0},
    {"ring B at 51", 5, 0, 52, 'l', 2, 0, F::Angle, Pi / 4, 1e-6},
    {"ring A, raw 4", 5, 4, 1, 'l', 1, 0, F::Count, 10, 0},
    {"bullet ring, raw 4", 5, 4, 1, 'b', 0, 0, F::Count, 30, 0},
};

// Raw 4's branches of phases 0 and 3 (raw 5 takes the other), loads pending.
TEST_F(Kind34_rows, RawFourBranchesOfPhases0And3) {
    static const boss_test::Row rows[] = {
        // Phase 0: a pair every 30 frames (every 5 elsewhere).
        {"34_0 raw 4 t0 pair", 0, 4, 1, 'b', 1, 0, F::Count, 2},
        {"34_0 raw 4 t5 no pair", 0, 4, 6, 'b', 1, 0, F::Count, 2},
        {"34_0 raw 4 t29 no pair", 0, 4, 30, 'b', 1, 0, F::Count, 2},
        {"34_0 raw 4 t30 second pair", 0, 4, 31, 'b', 1, 0, F::Count, 4},
        {"34_0 raw 5 t5 second pair", 0, 5, 6, 'b', 1, 0, F::Count, 4},
        // Phase 3: a spiral laser on a < 100 only, a ring of 10 at a = 200 with aux1 10, and dash steps of 2:
        // at age 0 aux1 0 + 2, speed 2 / 15, length 10 + 2, width 10 + 1/3.
        {"34_3 raw 4 t0 spiral aux1", 3, 4, 1, 'l', 1, 0, F::Aux1, 2.0, 0},
        {"34_3 raw 4 t0 spiral speed", 3, 4, 1, 'l', 1, 0, F::Speed, 2.0 / 15, 1e-6},
        {"34_3 raw 4 t0 spiral length", 3, 4, 1, 'l', 1, 0, F::Length, 12.0, 1e-5},
        {"34_3 raw 4 t0 spiral width", 3, 4, 1, 'l', 1, 0, F::Width, 10.0 + 1.0 / 3, 1e-5},
        {"34_3 raw 4 t99 spiral", 3, 4, 100, 'l', 1, 0, F::Count, 100},
        {"34_3 raw 4 t100 no more", 3, 4, 101, 'l', 1, 0, F::Count, 100},
        {"34_3 raw 4 t199 no ring yet", 3, 4, 200, 'l', 1, 0, F::Count, 100},
        {"34_3 raw 4 t200 ring", 3, 4, 201, 'l', 1, 0, F::Count, 110},
        {"34_3 raw 4 t200 ring aux1", 3, 4, 201, 'l', 1, -1, F::Aux1, 10.0 + 2.0, 0},
        {"34_3 raw 4 t200 ring angle", 3, 4, 201, 'l', 1, -1, F::Angle, Two_pi * 9 / 10, 1e-9},
        {"34_3 raw 5 t100 spiral and ring", 3, 5, 101, 'l', 1, 0, F::Count, 101 + 30},
    };
    Expect_rows(34, rows);
}

TEST_F(Kind34_rows, Phases0To5ByHand) { Expect_rows(34, kind34_rows_0_5); }

// ---------------------------------------------------------------- phases 6 to 11

// What each phase makes on its first frame, with its draws (the draw pass takes none here).
TEST_F(Kind34, FirstFrameOfEachMiddlePhase) {
    const First_frame cases[] = {
        {6, 0, 0, 2, 0, 2},      // two lance values
        {7, 0, 0, 3, 0, 6},      // the star: store1, px, py and three values
        {8, 0, 1, 2, 1, 4},      // the column, one stream value, two lances
        {9, 0, 8, 0, 4, 24},     // four spinners of five draws, each laying a trail at age 0
        {10, 0, 50, 2, 50, 52},  // two lances, a row of 50
        {11, 0, 0, 2, 0, 4},     // per line its tilt and value
    };
    Expect_first_frames(cases);
}

// The lance of phase 6: from (100, -50) at the player at 5 a frame, 20 long growing by 16.666666 to 1020
// by age 60; at 60 it arms (sound 9 each armed frame) and goes ten times faster; widens by K/5 = 1.6 on
// ages 60 .. 64 to 10, harmful on 60 .. 69, thins by 0.4 on 70 .. 89 back to 2 and goes at 90.
TEST_F(Kind34, Phase6LanceRhythm) {
    Start(34, 6, 0);
    Step();
    Laser_rec& l = *Live_lasers()[0];
    const double heading = wrap(aim(100.0f, -50.0f, 200.0f, 400.0f));
    EXPECT_NEAR(l.angle, heading, 1e-6);
    EXPECT_EQ(l.is_protected, 1);
    EXPECT_NEAR(l.pos->x, 100.0 + 5.0 * std::cos(heading), 1e-4);
    float travelled = 5.0f;
    for (int age = 1; age <= 90; ++age) {
        const float x = l.pos->x, y = l.pos->y;
        Step();
        if (age == 90) {
            EXPECT_EQ(l.active, 0);
            break;
        }
        ASSERT_EQ(l.active, 1) << age;
        EXPECT_EQ(l.hits_on, age >= 60 && age <= 69 ? 1 : 0) << age;
        const float moved = dist(l.pos->x, l.pos->y, x, y);
        EXPECT_NEAR(moved, age >= 60 ? 50.0f : 5.0f, 1e-3) << age;
        travelled += moved;
        if (age == 59) {
            EXPECT_NEAR(l.length, 1020.0f, 1e-2);
            EXPECT_EQ(l.width, 2.0f);
            EXPECT_FALSE(Sounded(9));
        }
        if (age == 60) {
            EXPECT_TRUE(Sounded(9));
            EXPECT_NEAR(l.width, 3.6f, 1e-5);
            EXPECT_NEAR(l.length, 1020.0f, 1e-2);  // no more growth
        }
        if (age == 64 || age == 69) {
            EXPECT_NEAR(l.width, 10.0f, 1e-4);
        }
        if (age == 89) {
            EXPECT_NEAR(l.width, 2.0f, 1e-4);
        }
    }
    EXPECT_NEAR(travelled, 60 * 5.0f + 30 * 50.0f, 1e-1);
}

// The burst test: a stream bullet (state 1) on an armed lance becomes raw level + 1 fragments thrown
// upwards at 1 to 3 a frame, in the frame the lance arms (its quad from the last update). A fragment
// (state 2) on the lance is never burst.
TEST_F(Kind34, Phase8BurstGivesRawLevelPlusOneFragments) {
    for (const int raw : {0, 3, 5}) {
        SCOPED_TRACE(raw);
        Start(34, 8, raw);
        Run(60);  // t = 0 .. 59: the first pair is aged 60 in the next call
        Laser_rec& l = *Live_lasers()[0];
        EXPECT_EQ(l.hits_on, 0);
        const float x = l.pos->x, y = l.pos->y;
        Bullet_rec& target = boss->bullets->Rec(boss->bullets->Fire_bullet(x, y, 15));
        target.state = 1;
        target.speed = 0.0f;
        Bullet_rec& chip = boss->bullets->Rec(boss->bullets->Fire_bullet(x, y, 7));
        chip.state = 2;
        chip.speed = 0.0f;
        Step();
        EXPECT_EQ(l.hits_on, 1);
        EXPECT_EQ(target.active, 0);
        EXPECT_EQ(chip.active, 1);
        EXPECT_TRUE(Sounded(40));
        int near = 0;
        for (Bullet_rec* r : Live_bullets()) {
            if (r->state != 2 || r == &chip || dist(r->pos->x, r->pos->y, x, y) > 3.1f) continue;
            ++near;
            EXPECT_EQ(r->graphic, 7);
            EXPECT_EQ(r->colour_override, 0);
            EXPECT_GE(r->speed, 1.0f);
            EXPECT_LE(r->speed, 3.0f);
            // Upwards: between -pi and 0, kept in [0, 2 pi) by the pool.
            EXPECT_TRUE(r->angle >= Pi - 1e-9 || r->angle == 0.0) << r->angle;
        }
        EXPECT_EQ(near, raw + 1);
    }
}

// Phase 10's lances come in pairs on one spot; a row bullet the first bursts is gone for the second,
// so it gives one fragment, not two.
TEST_F(Kind34, Phase10PairBurstsABulletOnce) {
    Start(34, 10, 0);
    Run(60);
    std::vector<Laser_rec*> ls = Live_lasers();
    Laser_rec& first = *ls[0];
    Laser_rec& second = *ls[1];
    EXPECT_EQ(first.pos->x, second.pos->x);
    EXPECT_EQ(first.pos->y, second.pos->y);
    const float x = first.pos->x, y = first.pos->y;  // (0, 300)
    EXPECT_NEAR(y, 300.0f, 1e-3);
    Bullet_rec& target = boss->bullets->Rec(boss->bullets->Fire_bullet(x, y, 3));
    target.state = 1;
    target.speed = 0.0f;
    Step();
    EXPECT_TRUE(Sounded(40));
    EXPECT_EQ(target.active, 0);
    int near = 0;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 2 && dist(r->pos->x, r->pos->y, x, y) < 4.0f) ++near;
    EXPECT_EQ(near, 1);
}

// Phase 10's row comes on two frames running, so it is doubled 1.5 apart, 50 across at W/49 steps.
TEST_F(Kind34, Phase10RowIsDoubled) {
    Start(34, 10, 0);
    Run(2);
    EXPECT_EQ(Bullets(1), 100);
    std::vector<Bullet_rec*> b = Live_bullets();
    EXPECT_NEAR(b[0]->pos->y, 3.0f, 1e-5);
    EXPECT_NEAR(b[50]->pos->y, 1.5f, 1e-5);
    EXPECT_FLOAT_EQ(b[49]->pos->x, 400.0f / 49.0f * 49.0f);
    Run(1);
    EXPECT_EQ(Bullets(1), 100);
}

// Phase 7's polygons: each line sits on its circle at right angles to its own axis, so it is a
// tangent; the centre sinks 2 a frame, the star falls 3 with its own drift.
TEST_F(Kind34, Phase7PolygonLinesAreTangents) {
    Start(34, 7, 0);
    Step();
    std::vector<Laser_rec*> star = Live_lasers();
    ASSERT_EQ(star.size(), 3u);
    const float sy = star[0]->pos->y;
    Run(24);  // t = 1 .. 24
    EXPECT_NEAR(star[0]->pos->y - sy, 24 * 3.0f, 1e-3);
    Step();  // t = 25: the square
    std::vector<Laser_rec*> square;
    for (Laser_rec* l : Live_lasers())
        if (l->state == 2) square.push_back(l);
    ASSERT_EQ(square.size(), 4u);
    const double turn = Pi / 150;
    for (Laser_rec* l : square) {
        EXPECT_EQ(l->orbit, 0);
        EXPECT_EQ(l->orbit_radius, 30.0f);
        const double axis = l->angle - turn * l->aux1;  // the angle it was placed with
        const double dx = l->pos->x - l->anchor_x, dy = l->pos->y - l->anchor_y;
        EXPECT_NEAR(std::hypot(dx, dy), 30.0, 1e-3);
        EXPECT_NEAR(dx * std::cos(axis) + dy * std::sin(axis), 0.0, 1e-3);  // radius across the axis
    }
    const float ay = square[0]->anchor_y;
    Step();
    EXPECT_EQ(square[0]->anchor_y, ay + 2.0f);
}

// Phase 7's lines: 10 long, 200 by age 60, 2200 on the armed frames 60 .. 69, then the width runs a
// little below zero with the hits off; removed at 100.
TEST_F(Kind34, Phase7LineLifeEndsMirroredAndHarmless) {
    Start(34, 7, 0);
    Step();
    Laser_rec& l = *Live_lasers()[0];
    Run(59);
    EXPECT_NEAR(l.length, 200.0f, 1e-3);
    EXPECT_EQ(l.hits_on, 0);
    Step();  // 60
    EXPECT_TRUE(Sounded(9));
    EXPECT_EQ(l.hits_on, 1);
    Run(9);  // 69
    EXPECT_NEAR(l.length, 2200.0f, 1e-2);
    EXPECT_NEAR(l.width, 2.0f + 10 * 0.6666667f, 1e-4);
    Run(30);  // 99
    EXPECT_EQ(l.hits_on, 0);
    EXPECT_LT(l.width, 0.0f);
    EXPECT_EQ(l.active, 1);
    Step();
    EXPECT_EQ(l.active, 0);
}

// Phase 9: a spinner lays a half-size trail bullet every other frame 20 out along its heading; at age
// 120 the trail bullet becomes a full graphic-12 bullet moving off at 1.5 with a flash.
TEST_F(Kind34, Phase9TrailsGrowAt120) {
    Start(34, 9, 4);  // two spinners every 100 frames
    Step();
    std::vector<Bullet_rec*> b = Live_bullets();
    ASSERT_EQ(b.size(), 4u);
    Bullet_rec& spinner = *b[0];
    Bullet_rec& trail = *b[2];
    EXPECT_EQ(trail.state, 2);
    EXPECT_EQ(trail.scale, 0.5);
    EXPECT_EQ(trail.colour_override, 0);
    EXPECT_NEAR(trail.pos->x, 200.0 + 20.0 * std::cos(trail.angle), 1e-3);
    EXPECT_NEAR(trail.pos->y, 100.0 + 20.0 * std::sin(trail.angle), 1e-3);
    EXPECT_NEAR(trail.angle, spinner.angle, 1e-9);
    Step();
    EXPECT_EQ(Bullets(2), 2);  // odd age: no trail
    Step();
    EXPECT_EQ(Bullets(2), 4);
    Run(117);  // t = 119: the first trails aged 119
    EXPECT_EQ(trail.graphic, 7);
    Step();
    EXPECT_EQ(trail.graphic, 12);
    EXPECT_EQ(trail.scale, 1.0);
    EXPECT_EQ(trail.speed, 1.5f);
    EXPECT_GE(flashes.size(), 2u);
}

// Phase 11 lays its lines along the aim (straight down here) 5a either side of the boss: at a = 69 one
// lies at y = 445 and one at -245, both outside the field vertically, so neither asks for a sound, and
// the one more than 100 out is culled by the pool update at once.
TEST_F(Kind34, Phase11OutOfFieldLinesAreSilentAndCulled) {
    Start(34, 11, 0);
    Run(66);  // t = 0 .. 65
    Step();   // t = 66: y = 430 inside
    EXPECT_TRUE(Sounded(8));
    Run(2);
    const int before = Lasers();
    Step();  // t = 69
    EXPECT_FALSE(Sounded(8));
    int fresh = 0;
    for (Laser_rec* l : Live_lasers())
        if (l->frame == 1) {
            ++fresh;
            EXPECT_NEAR(l->pos->y, 445.0f, 1e-3);
        }
    EXPECT_EQ(fresh, 1);
    EXPECT_LE(Lasers(), before + 1);
}

// Phase 11's rows: at age 65 a line leaves ten bullets at offsets 44k - 210 along itself, drifting to
// alternate sides, gaining 0.01 a frame up to 1.
TEST_F(Kind34, Phase11RowAlongTheLine) {
    Start(34, 11, 0);
    Step();
    Laser_rec& l = *Live_lasers()[0];
    Run(65);  // ages 1 .. 65
    std::vector<Bullet_rec*> row;
    for (Bullet_rec* r : Live_bullets())
        if (r->frame == 1 && r->state == 1) row.push_back(r);
    ASSERT_GE(row.size(), 10u);
    const double along = l.angle;
    for (int k = 0; k < 10; ++k) {
        const Bullet_rec& r = *row[static_cast<std::size_t>(k)];
        const double off = 44.0 * k - 210.0;
        const double side = wrap(along + (k % 2 == 0 ? Half_pi : -Half_pi));
        EXPECT_NEAR(r.angle, side, 1e-9) << k;
        EXPECT_EQ(r.speed, 0.01f);
        EXPECT_NEAR(r.pos->x, l.pos->x + std::cos(along) * off + 0.01 * std::cos(side), 1e-3) << k;
        EXPECT_NEAR(r.pos->y, l.pos->y + std::sin(along) * off + 0.01 * std::sin(side), 1e-3) << k;
        EXPECT_EQ(r.colour_override, 0);
    }
}

// ---------------------------------------------------------------- phases 6 to 11 by hand

// Phase 8's weave: from 0.2 pi, each age a adds float(sin(a pi/10) pi/10) (work1 +1), ages 0..last.
double k34_weave(int last) {
    double a = 0.2 * Pi;
    for (int k = 0; k <= last; ++k) a += static_cast<float>(std::sin(k * Pi / 10) * Pi / 10 * 1.0);
    return a;
}
const double k34_lance0 = std::atan2(450.0, 100.0);   // from (100, -50) to the player
const double k34_lance1 = std::atan2(450.0, -100.0);  // from (300, -50)

const boss_test::Row kind34_rows_6_11[] = {
    // Phase 6: lances from (100, -50) and (300, -50) at the player, 5 a frame, lengthening 16.666666.
    {"lances", 6, 0, 1, 'l', 1, 0, F::Count, 2, 0},
    {"lances", 6, 0, 1, 'l', 1, 0, F::Angle, k34_lance0, 1e-6},
    {"lances", 6, 0, 1, 'l', 1, 0, F::X, 100.0 + 5.0 * std::cos(k34_lance0), 1e-4},
    {"lances", 6, 0, 1, 'l', 1, 0, F::Y, -50.0 + 5.0 * std::sin(k34_lance0), 1e-4},
    {"lances", 6, 0, 1, 'l', 1, 0, F::Length, 20.0 + 16.666666, 1e-5},
    {"lances", 6, 0, 1, 'l', 1, 0, F::Width, 2.0, 0},
    {"lances", 6, 0, 1, 'l', 1, 0, F::Speed, 5.0, 0},
    {"lances", 6, 0, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"lances", 6, 0, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"lances", 6, 0, 1, 'l', 1, 0, F::Draw_mode, 1.0, 0},
    {"lances", 6, 0, 1, 'l', 1, 0, F::Hit_ratio, 0.6, 1e-6},
    {"lances", 6, 0, 1, 'l', 1, -1, F::Angle, k34_lance1, 1e-6},
    {"lances", 6, 0, 1, 'l', 1, -1, F::X, 300.0 + 5.0 * std::cos(k34_lance1), 1e-4},
    {"lances", 6, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    {"next pair at 5", 6, 0, 6, 'l', 1, 0, F::Count, 4, 0},
    {"lance armed", 6, 0, 61, 'l', 1, 0, F::Speed, 50.0, 0},
    {"lance armed", 6, 0, 61, 'l', 1, 0, F::Width, 2.0 + 8.0 / 5, 1e-5},
    {"lance armed", 6, 0, 61, 'l', 1, 0, F::Hits_on, 1, 0},
    {"lance armed", 6, 0, 61, 'l', 1, 0, F::X, 100.0 + 350.0 * std::cos(k34_lance0), 1e-2},
    {"lance armed", 6, 0, 61, '-', 0, 0, F::Sound, 9, 0},
    {"lance thins", 6, 0, 71, 'l', 1, 0, F::Width, 2.0 + 8.0 - 8.0 / 20, 1e-4},
    {"lance thins", 6, 0, 71, 'l', 1, 0, F::Hits_on, 0, 0},
    {"lances, raw 4", 6, 4, 6, 'l', 1, 0, F::Count, 2, 0},
    {"lances, raw 4", 6, 4, 61, 'l', 1, 0, F::Width, 2.0 + 13.0 / 5, 1e-5},
    // Phase 7: store1 0, so aux1 -1; the star of 3 at (200, 100) falls 3, the square of b = 25 sinks 2.
    {"star", 7, 0, 1, 'l', 1, 0, F::Count, 3, 0},
    {"star", 7, 0, 1, 'l', 1, 0, F::Angle, -Pi / 150, 1e-9},
    {"star", 7, 0, 1, 'l', 1, 0, F::Length, 10.0 + 3.1666667, 1e-5},
    {"star", 7, 0, 1, 'l', 1, 0, F::X, 200.0, 0},
    {"star", 7, 0, 1, 'l', 1, 0, F::Y, 103.0, 1e-4},
    {"star", 7, 0, 1, 'l', 1, 0, F::Aux1, -1.0, 0},
    {"star", 7, 0, 1, 'l', 1, 0, F::Width, 2.0, 0},
    {"star", 7, 0, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"star", 7, 0, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"star", 7, 0, 1, 'l', 1, -1, F::Angle, 2 * Two_pi / 3 - Pi / 150, 1e-9},
    {"star", 7, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    {"square", 7, 0, 26, 'l', 2, 0, F::Count, 4, 0},
    {"square", 7, 0, 26, 'l', 2, 0, F::Anchor_y, 102.0, 0},
    {"square", 7, 0, 26, 'l', 2, 0, F::Orbit_radius, 30.0, 0},
    {"square", 7, 0, 26, 'l', 2, 0, F::X, 200.0, 1e-4},
    {"square", 7, 0, 26, 'l', 2, 0, F::Y, 132.0, 1e-4},
    {"square", 7, 0, 26, 'l', 2, 0, F::Angle, -Pi / 150, 1e-9},
    {"square", 7, 0, 26, 'l', 2, -1, F::X, 230.0, 1e-4},
    {"square", 7, 0, 26, 'l', 2, -1, F::Y, 102.0, 1e-4},
    {"square", 7, 0, 26, 'l', 1, 0, F::Angle, -26 * Pi / 150, 1e-9},
    {"square", 7, 0, 26, 'l', 1, 0, F::Y, 178.0, 1e-3},
    {"triangle at 50", 7, 0, 51, 'l', 2, 0, F::Count, 7, 0},
    {"star fires at 60", 7, 0, 61, 'l', 1, 0, F::Length, 400.0, 1e-3},
    {"star fires at 60", 7, 0, 61, 'l', 1, 0, F::Width, 2.0 + 0.6666667, 1e-5},
    {"star fires at 60", 7, 0, 61, 'l', 1, 0, F::Hits_on, 1, 0},
    {"star fires at 60", 7, 0, 61, '-', 0, 0, F::Sound, 9, 0},
    {"star, raw 4", 7, 4, 1, 'l', 1, 0, F::Angle, -Pi / 300, 1e-9},
    {"square, raw 4 at 70", 7, 4, 71, 'l', 2, 0, F::Count, 4, 0},
    // Phase 8: store1 = 200; the stream from (200, 0) at 0.2 pi, 6 a frame, weaving; corner lances.
    {"stream", 8, 0, 1, 'b', 1, 0, F::Angle, 0.2 * Pi, 1e-9},
    {"stream", 8, 0, 1, 'b', 1, 0, F::X, 200.0 + 6.0 * std::cos(0.2 * Pi), 1e-4},
    {"stream", 8, 0, 1, 'b', 1, 0, F::Y, 6.0 * std::sin(0.2 * Pi), 1e-4},
    {"stream", 8, 0, 1, 'b', 1, 0, F::Speed, 6.0, 0},
    {"stream", 8, 0, 1, 'b', 1, 0, F::Graphic, 15, 0},
    {"stream", 8, 0, 1, 'b', 1, 0, F::Grace, 100, 0},
    {"stream", 8, 0, 1, 'b', 1, 0, F::Work3, 1.0, 0},
    {"stream", 8, 0, 1, '-', 0, 0, F::Boss_work0, 200.0, 0},
    {"stream", 8, 0, 1, '-', 0, 0, F::Sound, 40, 0},
    {"stream", 8, 0, 1, 'l', 1, 0, F::Angle, std::atan2(450.0, 200.0), 1e-6},
    {"stream", 8, 0, 1, 'l', 1, -1, F::Angle, std::atan2(450.0, -200.0), 1e-6},
    {"stream", 8, 0, 1, 'l', 1, -1, F::X, 400.0 + 5.0 * std::cos(std::atan2(450.0, -200.0)), 1e-4},
    {"weave", 8, 0, 6, 'b', 1, 0, F::Angle, k34_weave(5), 1e-6},
    {"weave", 8, 0, 11, 'b', 1, 0, F::Angle, k34_weave(10), 1e-6},
    {"stream, raw 4", 8, 4, 62, 'b', 1, 0, F::Count, 61, 0},  // t mod 100 <= 60
    // Phase 9: four spinners (vel +-2, -2; sign -1), each laying a half-size trail 20 out every other age.
    {"spinners", 9, 0, 1, 'b', 1, 0, F::Count, 4, 0},
    {"spinners", 9, 0, 1, 'b', 1, 0, F::Vel_x, 2.0, 0},
    {"spinners", 9, 0, 1, 'b', 1, 0, F::Vel_y, -1.9, 1e-6},
    {"spinners", 9, 0, 1, 'b', 1, 0, F::X, 202.0},
    {"spinners", 9, 0, 1, 'b', 1, 0, F::Y, 98.1, 1e-4},
    {"spinners", 9, 0, 1, 'b', 1, 0, F::Angle, -Pi / 10, 1e-9},
    {"spinners", 9, 0, 1, 'b', 1, 0, F::Work3, -1.0, 0},
    {"spinners", 9, 0, 1, 'b', 1, 0, F::Grace, 180, 0},
    {"spinners", 9, 0, 1, 'b', 1, 1, F::Vel_x, -2.0, 0},
    {"spinners", 9, 0, 1, 'b', 1, -1, F::Vel_x, -2.0, 0},
    {"trails", 9, 0, 1, 'b', 2, 0, F::Count, 4, 0},
    {"trails", 9, 0, 1, 'b', 2, 0, F::X, 200.0 + 20.0 * std::cos(-Pi / 10), 1e-4},
    {"trails", 9, 0, 1, 'b', 2, 0, F::Y, 100.0 + 20.0 * std::sin(-Pi / 10), 1e-4},
    {"trails", 9, 0, 1, 'b', 2, 0, F::Scale, 0.5, 0},
    {"trails", 9, 0, 1, 'b', 2, 0, F::Graphic, 7, 0},
    {"trails", 9, 0, 1, 'b', 2, 0, F::Speed, 0.0, 0},
    {"trails", 9, 0, 1, 'b', 2, 0, F::Angle, -Pi / 10, 1e-9},
    {"no trail at odd ages", 9, 0, 2, 'b', 2, 0, F::Count, 4, 0},
    {"trails at age 2", 9, 0, 3, 'b', 2, 0, F::Count, 8, 0},
    {"trail grows at 120", 9, 0, 121, 'b', 2, 0, F::Graphic, 12, 0},
    {"trail grows at 120", 9, 0, 121, 'b', 2, 0, F::Scale, 1.0, 0},
    {"trail grows at 120", 9, 0, 121, 'b', 2, 0, F::Speed, 1.5, 0},
    {"trail grows at 120", 9, 0, 121, 'b', 2, 0, F::X, 200.0 + 21.5 * std::cos(-Pi / 10), 1e-3},
    {"spinners, raw 4", 9, 4, 1, 'b', 1, 0, F::Count, 2, 0},
    // Phase 10: lances from (0, 0) straight down at 5; the double row of 50 across the top at 1.5.
    {"lances", 10, 0, 1, 'l', 1, 0, F::Count, 2, 0},
    {"lances", 10, 0, 1, 'l', 1, 0, F::X, 0.0, 1e-4},
    {"lances", 10, 0, 1, 'l', 1, 0, F::Y, 5.0, 1e-4},
    {"lances", 10, 0, 1, 'l', 1, 0, F::Angle, Half_pi, 1e-9},
    {"lances", 10, 0, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"row", 10, 0, 1, 'b', 1, 0, F::Count, 50, 0},
    {"row", 10, 0, 1, 'b', 1, 0, F::X, 0.0, 1e-4},
    {"row", 10, 0, 1, 'b', 1, 0, F::Y, 1.5, 1e-4},
    {"row", 10, 0, 1, 'b', 1, 0, F::Speed, 1.5, 0},
    {"row", 10, 0, 1, 'b', 1, 0, F::Graphic, 3, 0},
    {"row", 10, 0, 1, 'b', 1, 0, F::Grace, 100, 0},
    {"row", 10, 0, 1, 'b', 1, 1, F::X, 400.0 / 49, 1e-4},
    {"row", 10, 0, 1, 'b', 1, -1, F::X, 400.0, 1e-3},
    {"row", 10, 0, 1, '-', 0, 0, F::Flashes, 50, 0},
    {"row", 10, 0, 1, '-', 0, 0, F::Sound, 40, 0},
    {"second row", 10, 0, 2, 'b', 1, 0, F::Count, 100, 0},
    {"no third row", 10, 0, 3, 'b', 1, 0, F::Count, 100, 0},
    {"sweep from the left", 10, 0, 4, 'l', 1, -1, F::X, 200.0 / 49 * 3, 1e-4},
    {"sweep from the right", 10, 0, 52, 'l', 1, -1, F::X, 400.0 - 200.0 / 49 * 1, 1e-3},
    {"lances, raw 4", 10, 4, 6, 'l', 1, 0, F::Count, 4, 0},
    {"lances, raw 4", 10, 4, 6, 'l', 1, -1, F::X, 200.0 / 99 * 5, 1e-4},
    // Phase 11: store1 = pi/2; laser pairs across the aim line at 5a ahead and behind.
    {"pair", 11, 0, 1, 'l', 1, 0, F::Count, 2, 0},
    {"pair", 11, 0, 1, 'l', 1, 0, F::X, 200.0, 1e-4},
    {"pair", 11, 0, 1, 'l', 1, 0, F::Y, 100.0, 1e-4},
    {"pair", 11, 0, 1, 'l', 1, 0, F::Angle, Pi, 1e-6},
    {"pair", 11, 0, 1, 'l', 1, 0, F::Length, 20.0 + 1.6666666, 1e-5},
    {"pair", 11, 0, 1, 'l', 1, 0, F::Width, 2.0, 0},
    {"pair", 11, 0, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"pair", 11, 0, 1, 'l', 1, 0, F::Speed, 0.0, 0},
    {"pair", 11, 0, 1, '-', 0, 0, F::Boss_work0, Half_pi, 1e-6},
    {"pair", 11, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    {"pair at a = 3", 11, 0, 4, 'l', 1, 2, F::Y, 115.0, 1e-4},
    {"pair at a = 3", 11, 0, 4, 'l', 1, 3, F::Y, 85.0, 1e-4},
    {"row at 65", 11, 0, 66, 'b', 1, 0, F::Count, 20, 0},
    {"row at 65", 11, 0, 66, 'b', 1, 0, F::X, 410.0, 1e-3},  // 200 - (44 x 0 - 210) along pi
    {"row at 65", 11, 0, 66, 'b', 1, 0, F::Y, 99.99, 1e-4},
    {"row at 65", 11, 0, 66, 'b', 1, 0, F::Angle, Pi + Half_pi, 1e-6},
    {"row at 65", 11, 0, 66, 'b', 1, 0, F::Speed, 0.01, 1e-6},
    {"row at 65", 11, 0, 66, 'b', 1, 0, F::Graphic, 7, 0},
    {"row at 65", 11, 0, 66, 'b', 1, 9, F::X, 14.0, 1e-3},
    {"row at 65", 11, 0, 66, 'b', 1, 9, F::Angle, Half_pi, 1e-6},
    {"row at 65", 11, 0, 66, 'l', 1, 0, F::Length, 1320.0, 1e-2},
    {"row at 65", 11, 0, 66, 'l', 1, 0, F::Width, 4.0, 1e-5},
    {"row at 65", 11, 0, 66, 'l', 1, 0, F::Hits_on, 1, 0},
    {"pairs, raw 4: every 6", 11, 4, 7, 'l', 1, 0, F::Count, 4, 0},
};

TEST_F(Kind34_rows, Phases6To11ByHand) { Expect_rows(34, kind34_rows_6_11); }

// ---------------------------------------------------------------- phases 12 to 16

TEST_F(Kind34, FirstFrameOfEachLatePhase) {
    const First_frame cases[] = {
        {12, 0, 1, 2, 1, 3},     // the bullet's value, then its first cross (reach 20) at age 0
        {13, 0, 10, 1, 10, 51},  // ten rain bullets of five draws (x, fall, angle, value, age), the line
        {14, 0, 0, 2, 0, 3},     // the jitter and the cross's two values
        {16, 0, 40, 1, 0,
         83},  // the core's angle and value, then its first ring of 40 (base, speeds, values)
    };
    Expect_first_frames(cases);
}

// The cross of phase 14: two hair lines at -+ pi/4 on the jittered left end of the top edge, L = 1000,
// so 2 + 25 a frame to 1002 at age 40; 2 wider a frame on 40 .. 44 (to 12), harmful on 45 .. 54 with
// sound 40, thin and harmless on 55 .. 59, gone at 60.
TEST_F(Kind34, Phase14CrossStep) {
    Start(34, 14, 0);
    Step();
    std::vector<Laser_rec*> x = Live_lasers();
    ASSERT_EQ(x.size(), 2u);
    const float s = static_cast<float>(boss->body1->work[0]);
    EXPECT_LE(std::fabs(s), 8.0f);
    for (Laser_rec* l : x) {
        EXPECT_EQ(l->pos->x, s);
        EXPECT_EQ(l->pos->y, 0.0f);
        EXPECT_FLOAT_EQ(l->length, 27.0f);
        EXPECT_EQ(l->hits_on, 0);
        EXPECT_EQ(l->is_protected, 1);
    }
    EXPECT_NEAR(x[0]->angle, wrap(-0.78539816339725), 1e-12);
    EXPECT_NEAR(x[1]->angle, 0.78539816339725, 1e-12);
    Laser_rec& l = *x[0];
    Run(39);  // ages 1 .. 39
    EXPECT_NEAR(l.length, 1002.0f, 1e-2);
    Run(5);  // 40 .. 44
    EXPECT_EQ(l.width, 12.0f);
    EXPECT_EQ(l.hits_on, 0);
    Step();  // 45
    EXPECT_EQ(l.hits_on, 1);
    EXPECT_TRUE(Sounded(40));
    Run(9);  // 54
    EXPECT_EQ(l.hits_on, 1);
    Step();  // 55
    EXPECT_EQ(l.hits_on, 0);
    EXPECT_EQ(l.width, 10.0f);
    Run(4);
    EXPECT_EQ(l.width, 2.0f);
    EXPECT_EQ(l.active, 1);
    Step();  // 60
    EXPECT_EQ(l.active, 0);
}

// Phase 14's sweep: the right edge downwards from b = 50, (W, (b - 50) H / 50 + s) with that edge's
// own jitter; a cross every 4 frames.
TEST_F(Kind34, Phase14SweepsDownTheRightEdge) {
    Start(34, 14, 0);
    Run(52);  // t = 0 .. 51
    const float s = static_cast<float>(boss->body1->work[0]);
    Step();  // t = 52
    std::vector<Laser_rec*> fresh;
    for (Laser_rec* l : Live_lasers())
        if (l->frame == 1) fresh.push_back(l);
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0]->pos->x, 400.0f);
    EXPECT_FLOAT_EQ(fresh[0]->pos->y, 2.0f * 440.0f / 50.0f + s);
    Step();
    for (Laser_rec* l : Live_lasers()) EXPECT_NE(l->frame, 1);
}

// Phase 12: the fast aimed bullet lays a cross every 3 frames with a reach of 40 x age + 20, at its own
// heading; the one laid at age 3 reaches 140, so it stretches by 3.5 a frame.
TEST_F(Kind34, Phase12CrossReachGrowsWithTheBulletsAge) {
    Start(34, 12, 0);
    Step();
    Bullet_rec& b = *Live_bullets()[0];
    EXPECT_NEAR(b.angle, Half_pi, 1e-6);
    EXPECT_EQ(b.speed, 8.0f);
    std::vector<Laser_rec*> first = Live_lasers();
    EXPECT_EQ(first[0]->aux1, 20.0f);
    EXPECT_NEAR(first[0]->angle, wrap(b.angle - 0.78539816339725), 1e-6);
    EXPECT_EQ(first[0]->pos->y, 100.0f);
    Run(2);
    EXPECT_EQ(Lasers(), 2);
    Step();  // age 3
    std::vector<Laser_rec*> all = Live_lasers();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2]->aux1, 140.0f);
    EXPECT_NEAR(all[2]->pos->y, 100.0f + 3 * 8.0f, 1e-3);
    EXPECT_FLOAT_EQ(all[2]->length, 2.0f);  // laid in the bullet walk, after this frame's cross steps
    Step();
    EXPECT_FLOAT_EQ(all[2]->length, 5.5f);
}

// Phase 13: the rain starts at ages from -100 to 100; the line below the boss tilts +20 degrees at t = 0
// and -20 at t = 50; armed at 60 (sounds 82 and 7), it bursts every rain bullet it touches into five
// fragments (one at raw 4), in that very call.
TEST_F(Kind34, Phase13LineBurstsTheRain) {
    for (const int raw : {0, 4}) {
        SCOPED_TRACE(raw);
        Start(34, 13, raw);
        Step();
        for (Bullet_rec* r : Live_bullets()) {
            EXPECT_GE(r->frame, -99);
            EXPECT_LE(r->frame, 101);
            EXPECT_EQ(r->grace, 240);
        }
        Laser_rec& l = *Live_lasers()[0];
        EXPECT_NEAR(l.angle, 0.3490658503987778, 1e-12);
        EXPECT_EQ(l.pos->y, 150.0f);
        Run(59);  // to age 59
        EXPECT_NEAR(l.length, 2020.0f, 1e-2);
        const float x = l.pos->x + 100.0f * static_cast<float>(std::cos(l.angle));
        const float y = l.pos->y + 100.0f * static_cast<float>(std::sin(l.angle));
        Bullet_rec& target = boss->bullets->Rec(boss->bullets->Fire_bullet(x, y, 3));
        target.state = 1;
        target.speed = 0.0f;
        Step();
        EXPECT_TRUE(Sounded(82));
        EXPECT_TRUE(Sounded(7));
        EXPECT_EQ(target.active, 0);
        int near = 0;
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 2 && dist(r->pos->x, r->pos->y, x, y) < 3.1f) ++near;
        EXPECT_EQ(near, raw == 4 ? 1 : 5);
    }
    Start(34, 13, 0);
    Run(51);
    EXPECT_NEAR(Live_lasers().back()->angle, wrap(-0.3490658503987778), 1e-12);
}

// Phase 15: a child past the left and the top edge at once takes the later test's angle (down), speed 6
// and state 3; each edge test stands on its own.
TEST_F(Kind34, Phase15ChildPastTwoEdgesTakesTheLaterTest) {
    struct Case {
        float x, y;
        double angle;
    };
    for (const Case c : {Case{-5.0f, -5.0f, Half_pi}, Case{405.0f, 445.0f, wrap(-Half_pi)},
                         Case{-5.0f, 200.0f, 0.0}, Case{405.0f, 200.0f, Pi}}) {
        Start(34, 15, 0);
        Bullet_rec& b = boss->bullets->Rec(boss->bullets->Fire_bullet(c.x, c.y, 12));
        b.state = 2;
        b.speed = 0.0f;
        b.grace = 100;
        Step();
        EXPECT_EQ(b.state, 3);
        EXPECT_NEAR(b.angle, c.angle, 1e-12) << c.x << "," << c.y;
        EXPECT_EQ(b.speed, 6.0f);
    }
}

// Phase 15's emitters: both head the same way at 1, never hurt, pulse their scale as 0.1 cos(age pi/100)
// + 0.2; only the graphic-50 one fires, at ages 40, 120, ..
TEST_F(Kind34, Phase15EmittersPulseAndOnlyOneFires) {
    Start(34, 15, 0);
    Step();
    std::vector<Bullet_rec*> e = Live_bullets();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0]->graphic, 50);
    EXPECT_EQ(e[1]->graphic, 53);
    EXPECT_EQ(e[0]->move_angle, e[1]->move_angle);
    EXPECT_EQ(e[0]->can_hit, 0);
    EXPECT_NEAR(e[0]->scale, 0.3, 1e-6);
    Run(39);  // ages 1 .. 39
    EXPECT_NEAR(e[0]->scale, 0.1 * std::cos(39 * Pi / 100) + 0.2, 1e-6);
    EXPECT_EQ(Bullets(2), 0);
    Step();  // 40
    EXPECT_EQ(Bullets(2), 1);
    Run(80);
    EXPECT_EQ(Bullets(2) + Bullets(3), 2);
}

// Phase 16: the core chases at 0.05 a frame per axis, never faster than 3; it shrinks away over
// u = 1200 .. 1249 on its last velocity, regrows at the field's centre over 1250 .. 1299 and stays.
TEST_F(Kind34, Phase16CoreChasesThenHoldsTheCentre) {
    path = [](int) { return Float_pair{390.0f, 430.0f}; };
    Start(34, 16, 0);
    Step();
    Laser_rec& core = *Live_lasers()[0];
    EXPECT_EQ(core.graphic, 9);
    EXPECT_EQ(core.colour_override, 0);
    EXPECT_FLOAT_EQ(core.vel->x, 0.05f);
    EXPECT_FLOAT_EQ(core.vel->y, 0.05f);
    Run(79);
    EXPECT_NEAR(core.vel->x, 3.0f, 1e-6);  // 60 frames to the cap, then held
    EXPECT_NEAR(core.vel->y, 3.0f, 1e-6);
    const double a = core.angle;
    Step();
    EXPECT_NEAR(wrap(core.angle - a), 0.15707963267945, 1e-9);
    core.frame = 1200;
    core.vel->x = 2.0f;
    core.vel->y = -1.0f;
    const float x0 = core.pos->x;
    Run(50);  // u = 1200 .. 1249
    EXPECT_NEAR(core.length, 0.0f, 1e-3);
    EXPECT_NEAR(core.width, 0.0f, 1e-3);
    EXPECT_NEAR(core.pos->x - x0, 100.0f, 1e-3);
    EXPECT_EQ(core.active, 1);
    Run(50);  // 1250 .. 1299
    EXPECT_EQ(core.pos->x, 200.0f);
    EXPECT_EQ(core.pos->y, 220.0f);
    EXPECT_NEAR(core.length, 128.0f, 1e-3);
    EXPECT_NEAR(core.width, 23.0f, 1e-3);
    core.frame = 1330;
    Run(20);
    EXPECT_EQ(core.pos->x, 200.0f);
}

// Phase 16's bolts: four at the centre at u = 2400, stepped at age 0 in that very call (higher slots);
// they spiral out by 0.7 a frame to 210 by age 300: theta = aux2 pi/200 + n pi/2.
TEST_F(Kind34, Phase16BoltsSpiralOutTo210) {
    Start(34, 16, 0);
    Step();
    Laser_rec& core = *Live_lasers()[0];
    core.frame = 2400;
    Step();
    std::vector<Laser_rec*> bolts;
    for (Laser_rec* l : Live_lasers())
        if (l->state == 3) bolts.push_back(l);
    ASSERT_EQ(bolts.size(), 4u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(bolts[static_cast<std::size_t>(n)]->aux1, static_cast<float>(n));
        EXPECT_EQ(bolts[static_cast<std::size_t>(n)]->aux2, 2.0f);
        EXPECT_EQ(bolts[static_cast<std::size_t>(n)]->pos->x, 200.0f);
    }
    Laser_rec& b = *bolts[1];
    Run(9);                                                     // ages 1 .. 9
    const double theta = 10 * 0.015707963267945 + 1 * Half_pi;  // aux2 was 10 when age 9 placed it
    EXPECT_NEAR(b.pos->x, 200.0 - std::cos(theta) * (9 * 0.7f), 1e-3);
    EXPECT_NEAR(b.pos->y, std::sin(theta) * (9 * 0.7f) + 220.0, 1e-3);
    b.frame = 300;
    Step();
    EXPECT_NEAR(dist(b.pos->x, b.pos->y, 200.0f, 220.0f), 210.0f, 1e-3);
}

// The survival card: 3600 frames, body 1 in its survival state, and the time running out ends it with
// the HP untouched.
TEST_F(Kind34, Phase16IsASurvivalCardOf3600Frames) {
    Start(34, 16, 0);
    EXPECT_EQ(boss->body1->state, 2);
    EXPECT_EQ(boss->body1->time_left, 3600);
    const int hp = boss->body1->hp;
    Step();
    EXPECT_EQ(boss->body1->hp, hp);
}

// ---------------------------------------------------------------- phase 17

// The contact circle: on at t = 0 with sound 6, radius 1.25 m + 10 up to 133.75 at t = 99 and kept,
// centred on the boss; the beam orbits the boss from 25 behind it, 20 + 16.666666 a frame long. At
// a = 100 the first row of ten is laid along the beam at 32.5 + 44j (full length 1020: radius 485).
TEST_F(Kind34, Phase17ContactCircleBeamAndRow) {
    Start(34, 17, 0);
    Step();
    EXPECT_EQ(boss->contact_on, 1);
    EXPECT_TRUE(Sounded(6));
    EXPECT_TRUE(Sounded(8));
    EXPECT_EQ(boss->contact_circle.r, 10.0f);
    EXPECT_EQ(boss->contact_circle.centre->x, 200.0f);
    Laser_rec& beam = *Live_lasers()[0];
    EXPECT_EQ(beam.orbit, 1);
    EXPECT_FLOAT_EQ(beam.length, 36.666666f);
    EXPECT_FLOAT_EQ(beam.orbit_radius, (36.666666f - 50.0f) * 0.5f);
    EXPECT_EQ(beam.hits_on, 0);
    Run(99);  // t = 1 .. 99
    EXPECT_EQ(boss->contact_circle.r, 133.75f);
    EXPECT_NEAR(beam.width, 40.0f, 1e-4);
    EXPECT_EQ(beam.hits_on, 1);
    EXPECT_EQ(Bullets(), 0);
    Step();  // t = 100
    EXPECT_EQ(boss->contact_circle.r, 133.75f);
    EXPECT_TRUE(Sounded(7));
    EXPECT_TRUE(Sounded(39));
    // Beyond x = 450 the row lies outside the cull rectangle and, with no grace, goes at once: j = 0 .. 4
    // stay (232.5 + 44j).
    std::vector<Bullet_rec*> row = Live_bullets();
    ASSERT_EQ(row.size(), 5u);
    EXPECT_NEAR(beam.orbit_radius, 485.0f, 1e-2);
    for (int j = 0; j < 5; ++j) {
        const Bullet_rec& r = *row[static_cast<std::size_t>(j)];
        EXPECT_NEAR(r.pos->x, 200.0f + 32.5f + 44.0f * j, 1e-2) << j;
        EXPECT_NEAR(r.pos->y, 100.0f, 1e-4);
        EXPECT_NEAR(r.angle, j % 2 == 0 ? Half_pi : wrap(-Half_pi), 1e-9);
        EXPECT_EQ(r.speed, 0.0f);
    }
    EXPECT_NEAR(beam.orbit_angle, 0.015707963267945, 1e-12);  // the turn follows the row
    // The player inside the circle: the contact burst fires at once.
    player = Float_pair{200.0f, 150.0f};
    *player_circle.centre = player;
    Step();
    EXPECT_TRUE(Sounded(25));
}

// A row bullet's chain: at age 400 it stops and casts a flash line across itself (sound 8); at 460 it
// bursts into a shard flashed in the row bullet's colour (sound 40); a shard outside the field turns
// into a graphic-12 bullet aimed at the boss; the contact circle catches it (graphic 3, state 4); at
// the bottom edge it casts a last line, upwards within 45 degrees, and goes.
TEST_F(Kind34, Phase17RowBulletChain) {
    Start(34, 17, 0);
    Run(101);
    Bullet_rec& r = *Live_bullets()[0];
    r.frame = 400;
    r.speed = 0.5f;
    Step();
    EXPECT_EQ(r.speed, 0.0f);
    EXPECT_TRUE(Sounded(8));
    Laser_rec* line = nullptr;
    for (Laser_rec* l : Live_lasers())
        if (l->state == 3) line = l;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->length, 10.0f);
    EXPECT_NEAR(line->angle, wrap(r.angle + Half_pi), 1e-9);
    EXPECT_EQ(line->pos->x, r.pos->x);
    Step();
    EXPECT_EQ(line->length, 160.0f);
    r.frame = 460;
    const int colour = r.colour;
    const float x = r.pos->x, y = r.pos->y;
    Step();
    EXPECT_EQ(r.active, 0);
    EXPECT_TRUE(Sounded(40));
    ASSERT_FALSE(flashes.empty());
    EXPECT_EQ(flashes.back().colour, colour);
    EXPECT_EQ(flashes.back().x, x);
    EXPECT_EQ(flashes.back().y, y);
    Bullet_rec* shard = nullptr;
    for (Bullet_rec* b : Live_bullets())
        if (b->state == 2) shard = b;
    ASSERT_NE(shard, nullptr);
    EXPECT_EQ(shard->colour_override, 0);
    EXPECT_LE(std::fabs(shard->vel->x), 1.5f + 1e-6f);
    EXPECT_GE(std::fabs(shard->vel->x), 0.5f - 1e-6f);
    shard->pos->x = -1.0f;
    Step();
    EXPECT_EQ(shard->state, 3);
    EXPECT_EQ(shard->graphic, 12);
    EXPECT_EQ(shard->vel->x, 0.0f);
    EXPECT_GT(std::cos(shard->angle), 0.0);  // back towards the boss, to its right
    *shard->pos = *boss->body1->pos;
    Step();
    EXPECT_EQ(shard->state, 4);
    EXPECT_EQ(shard->graphic, 3);
    shard->pos->y = 440.0f;
    shard->pos->x = 100.0f;
    Step();
    EXPECT_EQ(shard->active, 0);
    Laser_rec* last = nullptr;
    for (Laser_rec* l : Live_lasers())
        if (l->state == 3 && l->frame == 1) last = l;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->length, 0.0f);
    EXPECT_GE(last->angle, 1.25 * Pi - 1e-9);
    EXPECT_LE(last->angle, 1.75 * Pi + 1e-9);
}

// ---------------------------------------------------------------- phases 12 to 17 by hand

// Phase 13's sway: vel x gathers float(sin(a pi/100) x 0.01f) over ages 0..last.
double k34_sway(int last) {
    float v = 0.0f;
    for (int a = 0; a <= last; ++a)
        v += static_cast<float>(std::sin(a * Pi / 100) * static_cast<double>(0.01f));
    return v;
}

const boss_test::Row kind34_rows_12_17[] = {
    // Phase 12: the fast aimed bullet lays a cross where it is at ages 0, 3, 6, ... (after the laser scan,
    // so a cross is first stepped at age 1).
    {"fast bullet", 12, 0, 1, 'b', 1, 0, F::Y, 108.0, 1e-4},
    {"fast bullet", 12, 0, 1, 'b', 1, 0, F::Angle, Half_pi, 1e-6},
    {"fast bullet", 12, 0, 1, 'b', 1, 0, F::Speed, 8.0, 0},
    {"fast bullet", 12, 0, 1, 'b', 1, 0, F::Grace, 120, 0},
    {"fast bullet", 12, 0, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"fast bullet", 12, 0, 1, '-', 0, 0, F::Sound, 40, 0},
    {"first cross", 12, 0, 1, 'l', 1, 0, F::Count, 2, 0},
    {"first cross", 12, 0, 1, 'l', 1, 0, F::Angle, Pi / 4, 1e-6},
    {"first cross", 12, 0, 1, 'l', 1, 0, F::Length, 2.0, 0},
    {"first cross", 12, 0, 1, 'l', 1, 0, F::Width, 2.0, 0},
    {"first cross", 12, 0, 1, 'l', 1, 0, F::Aux1, 20.0, 0},
    {"first cross", 12, 0, 1, 'l', 1, 0, F::Y, 100.0, 0},
    {"first cross", 12, 0, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"first cross", 12, 0, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"first cross", 12, 0, 1, 'l', 1, 1, F::Angle, 3 * Pi / 4, 1e-6},
    {"first cross", 12, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    {"cross at age 3", 12, 0, 4, 'l', 1, -1, F::Y, 124.0, 1e-4},
    {"cross at age 3", 12, 0, 4, 'l', 1, -1, F::Aux1, 140.0, 0},
    {"cross at age 3", 12, 0, 4, 'l', 1, 0, F::Length, 3.5, 1e-6},    // 2 + 3 x 20/40
    {"cross thickens", 12, 0, 41, 'l', 1, 0, F::Length, 21.5, 1e-4},  // 39 steps of 0.5
    {"cross thickens", 12, 0, 41, 'l', 1, 0, F::Width, 3.0, 0},
    {"cross flashes", 12, 0, 46, 'l', 1, 0, F::Hits_on, 1, 0},
    {"cross flashes", 12, 0, 46, 'l', 1, 0, F::Width, 7.0, 0},
    {"cross flashes", 12, 0, 46, '-', 0, 0, F::Sound, 9, 0},
    {"cross thins", 12, 0, 56, 'l', 1, 0, F::Width, 6.0, 0},
    {"cross thins", 12, 0, 56, 'l', 1, 0, F::Hits_on, 0, 0},
    {"cross, raw 4", 12, 4, 41, 'l', 1, 0, F::Width, 4.0, 0},
    {"cross, raw 4: every 7", 12, 4, 8, 'l', 1, 0, F::Count, 4, 0},
    // Phase 13: rows of ten at (40 i, 0) falling 1 (draws 0, start age 0); the tilted line 50 below.
    {"rain", 13, 0, 1, 'b', 1, 0, F::Count, 10, 0},
    {"rain", 13, 0, 1, 'b', 1, 0, F::X, 0.0, 0},
    {"rain", 13, 0, 1, 'b', 1, 0, F::Y, 1.0, 0},
    {"rain", 13, 0, 1, 'b', 1, 0, F::Vel_y, 1.0, 0},
    {"rain", 13, 0, 1, 'b', 1, 0, F::Age, 1, 0},
    {"rain", 13, 0, 1, 'b', 1, 0, F::Grace, 240, 0},
    {"rain", 13, 0, 1, 'b', 1, 0, F::Graphic, 3, 0},
    {"rain", 13, 0, 1, 'b', 1, -1, F::X, 360.0, 1e-4},
    {"rain", 13, 0, 1, '-', 0, 0, F::Sound, 40, 0},
    {"rain", 13, 0, 1, '-', 0, 0, F::Flashes, 10, 0},
    {"sway", 13, 0, 11, 'b', 1, 0, F::Vel_x, k34_sway(10), 1e-7},
    {"line", 13, 0, 1, 'l', 1, 0, F::X, 200.0, 0},
    {"line", 13, 0, 1, 'l', 1, 0, F::Y, 150.0, 0},
    {"line", 13, 0, 1, 'l', 1, 0, F::Angle, 0.3490658503987778, 1e-9},
    {"line", 13, 0, 1, 'l', 1, 0, F::Length, 20.0 + 33.333332, 1e-5},
    {"line", 13, 0, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"line", 13, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    {"second line tilts up", 13, 0, 51, 'l', 1, -1, F::Angle, -0.3490658503987778, 1e-9},
    {"line flashes", 13, 0, 61, 'l', 1, 0, F::Width, 12.0, 1e-5},
    {"line flashes", 13, 0, 61, 'l', 1, 0, F::Hits_on, 1, 0},
    {"line flashes", 13, 0, 61, '-', 0, 0, F::Sound, 82, 0},
    {"line flashes", 13, 0, 61, '-', 0, 0, F::Sound, 7, 0},
    {"line flashes, raw 4", 13, 4, 61, 'l', 1, 0, F::Width, 24.0, 1e-5},
    {"rain, raw 4: every 5", 13, 4, 6, 'b', 1, 0, F::Count, 20, 0},
    // Phase 14: crosses every 4 along the top edge (8 a frame), then down the right edge (8.8 a frame).
    {"edge cross", 14, 0, 1, 'l', 1, 0, F::Count, 2, 0},
    {"edge cross", 14, 0, 1, 'l', 1, 0, F::Angle, -Pi / 4, 1e-9},
    {"edge cross", 14, 0, 1, 'l', 1, 0, F::Length, 27.0, 0},
    {"edge cross", 14, 0, 1, 'l', 1, 0, F::X, 0.0, 0},
    {"edge cross", 14, 0, 1, 'l', 1, 0, F::Y, 0.0, 0},
    {"edge cross", 14, 0, 1, 'l', 1, 0, F::Aux1, 1000.0, 0},
    {"edge cross", 14, 0, 1, 'l', 1, 1, F::Angle, Pi / 4, 1e-9},
    {"edge cross", 14, 0, 1, '-', 0, 0, F::Boss_work0, 0.0, 0},
    {"edge cross", 14, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    {"along the top", 14, 0, 5, 'l', 1, -1, F::X, 32.0, 1e-4},
    {"down the right", 14, 0, 53, 'l', 1, -1, F::X, 400.0, 0},
    {"down the right", 14, 0, 53, 'l', 1, -1, F::Y, 2 * 440.0 / 50, 1e-4},
    {"cross flashes", 14, 0, 46, 'l', 1, 0, F::Hits_on, 1, 0},
    {"cross flashes", 14, 0, 46, 'l', 1, 0, F::Width, 12.0, 0},
    {"cross flashes", 14, 0, 46, 'l', 1, 0, F::Length, 1002.0, 1e-3},
    {"cross flashes", 14, 0, 46, '-', 0, 0, F::Sound, 40, 0},
    {"crosses, raw 4: every 10", 14, 4, 11, 'l', 1, 0, F::Count, 4, 0},
    // Phase 15: two emitters drifting down at 1 (heading 0 + pi/2), pulsing 0.1 cos(a pi/100) + 0.2.
    {"emitters", 15, 0, 1, 'b', 1, 0, F::Count, 2, 0},
    {"emitters", 15, 0, 1, 'b', 1, 0, F::Graphic, 50, 0},
    {"emitters", 15, 0, 1, 'b', 1, 0, F::Move_angle, Half_pi, 1e-9},
    {"emitters", 15, 0, 1, 'b', 1, 0, F::Angle, Two_pi / 15, 1e-9},
    {"emitters", 15, 0, 1, 'b', 1, 0, F::Scale, 0.3, 1e-6},
    {"emitters", 15, 0, 1, 'b', 1, 0, F::Can_hit, 0, 0},
    {"emitters", 15, 0, 1, 'b', 1, 0, F::Y, 101.0, 1e-4},
    {"emitters", 15, 0, 1, 'b', 1, 0, F::Work3, 0.0, 0},
    {"emitters", 15, 0, 1, 'b', 1, 0, F::Protected, 1, 0},
    {"emitters", 15, 0, 1, 'b', 1, -1, F::Graphic, 53, 0},
    {"emitters", 15, 0, 1, 'b', 1, -1, F::Work3, 1.0, 0},
    {"pulse", 15, 0, 51, 'b', 1, 0, F::Scale, 0.2, 1e-6},  // cos(pi/2) 0.1 + 0.2
    {"aimed child at 40", 15, 0, 41, 'b', 2, 0, F::Count, 1, 0},
    {"aimed child at 40", 15, 0, 41, 'b', 2, 0, F::Y, 140.05, 1e-3},
    {"aimed child at 40", 15, 0, 41, 'b', 2, 0, F::Angle, Half_pi, 1e-6},
    {"aimed child at 40", 15, 0, 41, 'b', 2, 0, F::Speed, 0.05, 1e-6},
    {"aimed child at 40", 15, 0, 41, 'b', 2, 0, F::Graphic, 12, 0},
    {"aimed child at 40", 15, 0, 41, '-', 0, 0, F::Sound, 39, 0},
    // 140 + 0.05 k (k + 1) / 2 passes H after 110 steps (445.25); sent back up at 6.
    {"rebound", 15, 0, 151, 'b', 3, 0, F::Count, 1, 0},
    {"rebound", 15, 0, 151, 'b', 3, 0, F::Angle, -Half_pi, 1e-9},
    {"rebound", 15, 0, 151, 'b', 3, 0, F::Speed, 6.0, 0},
    {"rebound", 15, 0, 151, 'b', 3, 0, F::Y, 439.25, 2e-2},
    {"child, raw 4 at 60", 15, 4, 61, 'b', 2, 0, F::Count, 1, 0},
    {"child, raw 4 at 60", 15, 4, 60, 'b', 2, 0, F::Count, 0, 0},
    // Phase 16: the core at the boss, spinning pi/20 and chasing; the ring of 40 at 2 from it.
    {"core", 16, 0, 1, 'l', 1, 0, F::Count, 1, 0},
    {"core", 16, 0, 1, 'l', 1, 0, F::Graphic, 9, 0},
    {"core", 16, 0, 1, 'l', 1, 0, F::Angle, Pi / 20, 1e-9},
    {"core", 16, 0, 1, 'l', 1, 0, F::X, 199.95, 1e-4},
    {"core", 16, 0, 1, 'l', 1, 0, F::Y, 100.05, 1e-4},
    {"core", 16, 0, 1, 'l', 1, 0, F::Length, 128.0, 0},
    {"core", 16, 0, 1, 'l', 1, 0, F::Width, 23.0, 0},
    {"core", 16, 0, 1, 'l', 1, 0, F::Aux1, 128.0, 0},
    {"core", 16, 0, 1, 'l', 1, 0, F::Aux2, 23.0, 0},
    {"core", 16, 0, 1, 'l', 1, 0, F::Colour_override, 0, 0},
    {"core", 16, 0, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"core", 16, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    {"ring", 16, 0, 1, 'b', 1, 0, F::Count, 40, 0},
    {"ring", 16, 0, 1, 'b', 1, 0, F::X, 202.0, 1e-4},
    {"ring", 16, 0, 1, 'b', 1, 0, F::Speed, 2.0, 0},
    {"ring", 16, 0, 1, 'b', 1, 0, F::Graphic, 8, 0},
    {"ring", 16, 0, 1, 'b', 1, 0, F::Grace, 120, 0},
    {"ring", 16, 0, 1, 'b', 1, -1, F::Angle, 39 * Two_pi / 40, 1e-9},
    {"ring", 16, 0, 1, '-', 0, 0, F::Sound, 39, 0},
    {"ring speeds up", 16, 0, 2, 'b', 1, 0, F::Speed, 2.02, 1e-6},
    {"ring speeds up", 16, 0, 2, 'b', 1, 0, F::X, 204.02, 1e-4},
    {"core falls on the player", 16, 0, 11, 'l', 1, 0, F::Y, 100.0 + 0.05 * 66, 1e-3},
    {"core spins", 16, 0, 11, 'l', 1, 0, F::Angle, 11 * Pi / 20, 1e-9},
    {"second ring at 15", 16, 0, 16, 'b', 1, 0, F::Count, 80, 0},
    {"ring, raw 4", 16, 4, 1, 'b', 1, 0, F::Count, 20, 0},
    {"ring, raw 4: every 30", 16, 4, 16, 'b', 1, 0, F::Count, 20, 0},
    // Phase 17: the beam on the boss pointing right, 25 behind its centre; armed at 60; rows from 100.
    {"beam", 17, 0, 1, 'l', 1, 0, F::Count, 1, 0},
    {"beam", 17, 0, 1, 'l', 1, 0, F::Length, 20.0 + 16.666666, 1e-5},
    {"beam", 17, 0, 1, 'l', 1, 0, F::Orbit_radius, (36.666666 - 50.0) * 0.5, 1e-5},
    {"beam", 17, 0, 1, 'l', 1, 0, F::X, 200.0 + (36.666666 - 50.0) * 0.5, 1e-4},
    {"beam", 17, 0, 1, 'l', 1, 0, F::Y, 100.0, 1e-4},
    {"beam", 17, 0, 1, 'l', 1, 0, F::Width, 20.0, 0},
    {"beam", 17, 0, 1, 'l', 1, 0, F::Orbit, 1, 0},
    {"beam", 17, 0, 1, 'l', 1, 0, F::Orbit_angle, 0.0, 1e-9},
    {"beam", 17, 0, 1, 'l', 1, 0, F::Hits_on, 0, 0},
    {"beam", 17, 0, 1, 'l', 1, 0, F::Protected, 1, 0},
    {"beam", 17, 0, 1, '-', 0, 0, F::Sound, 8, 0},
    {"beam", 17, 0, 1, '-', 0, 0, F::Sound, 6, 0},
    {"beam armed", 17, 0, 61, 'l', 1, 0, F::Hits_on, 1, 0},
    {"beam armed", 17, 0, 61, 'l', 1, 0, F::Width, 22.0, 0},
    {"beam armed", 17, 0, 61, 'l', 1, 0, F::Length, 1020.0, 1e-3},
    {"beam armed", 17, 0, 61, 'l', 1, 0, F::X, 200.0 + 485.0, 1e-3},
    {"first row at 100", 17, 0, 101, 'b', 1, 0, F::Count, 5, 0},  // 32.5 + 44 j: j >= 5 off the field
    {"first row at 100", 17, 0, 101, 'b', 1, 0, F::X, 232.5, 1e-3},
    {"first row at 100", 17, 0, 101, 'b', 1, 0, F::Y, 100.0, 1e-4},
    {"first row at 100", 17, 0, 101, 'b', 1, 0, F::Angle, Half_pi, 1e-9},
    {"first row at 100", 17, 0, 101, 'b', 1, 0, F::Speed, 0.0, 0},
    {"first row at 100", 17, 0, 101, 'b', 1, 0, F::Graphic, 3, 0},
    {"first row at 100", 17, 0, 101, 'b', 1, 0, F::Protected, 1, 0},
    {"first row at 100", 17, 0, 101, 'b', 1, 1, F::Angle, -Half_pi, 1e-9},
    {"first row at 100", 17, 0, 101, 'b', 1, -1, F::X, 232.5 + 4 * 44.0, 1e-3},
    {"first row at 100", 17, 0, 101, 'l', 1, 0, F::Orbit_angle, Pi / 200, 1e-9},
    {"first row at 100", 17, 0, 101, '-', 0, 0, F::Sound, 7, 0},
    {"first row at 100", 17, 0, 101, '-', 0, 0, F::Sound, 39, 0},
    {"afterimage at 105", 17, 0, 106, 'l', 2, 0, F::Count, 1, 0},
    {"afterimage at 105", 17, 0, 106, 'l', 2, 0, F::Alpha, 255.0 - 5.1, 1e-4},
    {"afterimage at 105", 17, 0, 106, 'l', 2, 0, F::Orbit_angle, 5 * Pi / 200, 1e-9},
    {"afterimage at 105", 17, 0, 106, 'l', 2, 0, F::Hits_on, 0, 0},
    // The boss sinks from m = 100 to (200, 440) over 200 frames, stepped from t = 101: 49 steps by t = 150.
    {"sinking", 17, 0, 151, '-', 0, 0, F::Boss_y, 100.0 + 3.4 * 49 - 0.0085 * 49 * 49, 1e-3},
    {"sinking", 17, 0, 151, '-', 0, 0, F::Boss_x, 200.0, 1e-4},
    {"sinking", 17, 0, 151, 'l', 1, 0, F::Anchor_y, 100.0 + 3.4 * 49 - 0.0085 * 49 * 49, 1e-3},
};

TEST_F(Kind34_rows, Phases12To17ByHand) { Expect_rows(34, kind34_rows_12_17); }

// Phase 0 with live draws from a seed set at the first fighting frame: for each bullet its drift x, its
// drift y, its spin angle, then its value.
TEST_F(Kind34_rows, Phase0DrawsInOrder) {
    const int seed = 8;
    boss_test::Game_draws k(seed);
    const float x0 = k.Sym_float(1.0f);
    const float y0 = k.Sym_float(1.0f);
    const double a0 = k.Sym_double(Two_pi);
    const int v0 = k.Sym_int(10000);
    const float x1 = k.Sym_float(1.0f);
    const boss_test::Row rows[] = {
        {"side 0", 0, 0, 1, 'b', 1, 0, F::Vel_x, (x0 + 2.0f) * 1.0f, 0},
        {"side 0", 0, 0, 1, 'b', 1, 0, F::Vel_y, y0 - 3.0f + 0.1f, 1e-6},
        {"side 0", 0, 0, 1, 'b', 1, 0, F::Angle, a0 + Pi / 10, 1e-9},
        {"side 0", 0, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
        {"side 1", 0, 0, 1, 'b', 1, 1, F::Vel_x, -(x1 + 2.0f), 0},
        {"draws", 0, 0, 1, '-', 0, 0, F::Draws, 8, 0},
    };
    Expect_rows(34, rows, false, [] { Rnd_Seed(seed); });
}

// ---------------------------------------------------------------- phases 13 to 17: later frames by hand

// Rows read from the fight as it stands, for a fight a test has moved on by hand.
using Kind34_now = Pin_fight;

// Phase 16 on the core's clock u, each stage entered by setting the core's age, with its angle put at 0
// so that the step's pi/20 makes it pi/20, at (200, 220) at rest. Loads pending: every draw 0.
TEST_F(Kind34_now, Phase16CoreStagesAfterTheRings) {
    const double beta = Pi / 20;  // the core's angle when it fires
    for (int raw : {0, 4}) {
        const bool r4 = raw == 4;
        Start(34, 16, raw);
        Set_pending(true);
        Step();
        Laser_rec& core = *Live_lasers()[0];
        const auto at = [&](int u, float x = 200.0f, float y = 220.0f) {
            Clear_pools(1);
            core.frame = u;
            core.angle = 0.0;
            *core.pos = Float_pair{x, y};
            *core.vel = Float_pair{};
            Step();
        };
        // 600 .. 1199: a cross at the core every 8 frames (10 at raw 4), reach 2000, stepped at age 0.
        at(600, 150.0f, 200.0f);
        const boss_test::Row crosses[] = {
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Count, 2, 0},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Angle, beta - Pi / 4, 1e-9},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::X, 150.0, 0},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Y, 200.0, 0},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Length, 2.0 + 2000.0 / 40, 1e-4},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Width, 2.0, 0},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Aux1, 2000.0, 0},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Hits_on, 0, 0},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Hit_ratio, 0.6, 1e-7},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Protected, 1, 0},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Draw_mode, 1.0, 0},
            {"core cross", 16, raw, 600, 'l', 2, 0, F::Speed, 0.0, 0},
            {"core cross", 16, raw, 600, 'l', 2, -1, F::Angle, beta + Pi / 4, 1e-9},
            {"core cross", 16, raw, 600, '-', 0, 0, F::Sound, 8, 0},
            {"no ring after 599", 16, raw, 600, 'b', -1, 0, F::Count, 0, 0},
        };
        Expect_now(crosses);
        Run(7);  // u = 601 .. 607
        const boss_test::Row crosses_607[] = {
            {"no cross at 607", 16, raw, 607, 'l', 2, 0, F::Count, 2, 0},
            {"cross reach grows", 16, raw, 607, 'l', 2, 0, F::Length, 2.0 + 8 * 50.0, 1e-3},  // ages 0 .. 7
        };
        Expect_now(crosses_607);
        Step();  // 608
        const boss_test::Row crosses_608[] = {
            {"second cross at 608", 16, raw, 608, 'l', 2, 0, F::Count, r4 ? 2.0 : 4.0, 0},
        };
        Expect_now(crosses_608);
        Run(2);  // 610
        const boss_test::Row crosses_610[] = {
            {"cross at 610", 16, raw, 610, 'l', 2, 0, F::Count, 4, 0},
        };
        Expect_now(crosses_610);

        // 1300 .. 1599: k = 4 (2) bullets at rest, pi apart, that the next scans speed up by 0.02.
        at(1300);
        const boss_test::Row stream[] = {
            {"stream", 16, raw, 1300, 'b', 1, 0, F::Count, r4 ? 2.0 : 4.0, 0},
            {"stream", 16, raw, 1300, 'b', 1, 0, F::Graphic, 8, 0},
            {"stream", 16, raw, 1300, 'b', 1, 0, F::X, 200.0, 0},
            {"stream", 16, raw, 1300, 'b', 1, 0, F::Y, 220.0, 0},
            {"stream", 16, raw, 1300, 'b', 1, 0, F::Angle, beta, 1e-9},
            {"stream", 16, raw, 1300, 'b', 1, 0, F::Speed, 0.0, 0},
            {"stream", 16, raw, 1300, 'b', 1, 0, F::Draw_mode, 1.0, 0},
            {"stream", 16, raw, 1300, 'b', 1, 1, F::Angle, beta + Pi, 1e-9},
            {"stream", 16, raw, 1300, 'b', 1, -1, F::Angle, beta + (r4 ? 1 : 3) * Pi, 1e-9},
            {"stream", 16, raw, 1300, '-', 0, 0, F::Sound, 39, 0},
        };
        Expect_now(stream);
        Step();  // 1301: the core has turned on by pi/20
        const boss_test::Row stream_1301[] = {
            {"stream speeds up", 16, raw, 1301, 'b', 1, 0, F::Speed, 0.02, 1e-7},
            {"stream speeds up", 16, raw, 1301, 'b', 1, 0, F::X, 200.0 + 0.02 * std::cos(beta), 1e-5},
            {"stream speeds up", 16, raw, 1301, 'b', 1, 0, F::Y, 220.0 + 0.02 * std::sin(beta), 1e-5},
            {"stream speeds up", 16, raw, 1301, 'b', 1, -1, F::Angle, 2 * beta + (r4 ? 1 : 3) * Pi, 1e-9},
            {"stream speeds up", 16, raw, 1301, 'b', 1, -1, F::Speed, 0.0, 0},
        };
        Expect_now(stream_1301);

        // 1600 .. 1899: five graphics at 0.5 every frame (every third, from 1602, at raw 4).
        at(1600);
        const boss_test::Row shower[] = {
            {"shower", 16, raw, 1600, 'b', 1, 0, F::Count, r4 ? 0.0 : 5.0, 0},
        };
        Expect_now(shower);
        at(1602);
        const boss_test::Row shower_1602[] = {
            {"shower", 16, raw, 1602, 'b', 1, 0, F::Count, 5, 0},
            {"shower", 16, raw, 1602, 'b', 1, 0, F::Graphic, 3, 0},
            {"shower", 16, raw, 1602, 'b', 1, 0, F::Angle, 0.0, 0},
            {"shower", 16, raw, 1602, 'b', 1, 0, F::Speed, 0.5, 0},
            {"shower", 16, raw, 1602, 'b', 1, 0, F::X, 200.5, 1e-5},
            {"shower", 16, raw, 1602, 'b', 1, 0, F::Y, 220.0, 1e-5},
            {"shower", 16, raw, 1602, 'b', 1, 1, F::Graphic, 8, 0},
            {"shower", 16, raw, 1602, 'b', 1, 2, F::Graphic, 12, 0},
            {"shower", 16, raw, 1602, 'b', 1, 3, F::Graphic, 10, 0},
            {"shower", 16, raw, 1602, 'b', 1, -1, F::Graphic, 15, 0},
            {"shower", 16, raw, 1602, 'b', 1, -1, F::Draw_mode, 1.0, 0},
        };
        Expect_now(shower_1602);

        // 1900 .. 2399: four-way volleys every 21 (42): 1900 is 10 past a multiple, so the first is at
        // 1911 (1932); each bullet lays a cross every 10 (15) frames of its age, first at that age.
        at(1900);
        const boss_test::Row none_1900[] = {
            {"no four-way at 1900", 16, raw, 1900, 'b', 2, 0, F::Count, 0, 0},
        };
        Expect_now(none_1900);
        const int first = r4 ? 1932 : 1911;
        const int R = r4 ? 15 : 10;
        at(first);
        const boss_test::Row four_way[] = {
            {"four-way", 16, raw, first, 'b', 2, 0, F::Count, 4, 0},
            {"four-way", 16, raw, first, 'b', 2, 0, F::Graphic, 12, 0},
            {"four-way", 16, raw, first, 'b', 2, 0, F::Angle, beta, 1e-9},
            {"four-way", 16, raw, first, 'b', 2, 0, F::Speed, 4.0, 0},
            {"four-way", 16, raw, first, 'b', 2, 0, F::X, 200.0 + 4.0 * std::cos(beta), 1e-4},
            {"four-way", 16, raw, first, 'b', 2, 0, F::Y, 220.0 + 4.0 * std::sin(beta), 1e-4},
            {"four-way", 16, raw, first, 'b', 2, 0, F::Draw_mode, 1.0, 0},
            {"four-way", 16, raw, first, 'b', 2, -1, F::Angle, beta + 3 * Half_pi, 1e-9},
            {"four-way", 16, raw, first, 'l', 2, 0, F::Count, 0, 0},
        };
        Expect_now(four_way);
        Run(R - 1);
        const boss_test::Row no_cross_yet[] = {
            {"no cross before its age", 16, raw, first + R - 1, 'l', 2, 0, F::Count, 0, 0},
        };
        Expect_now(no_cross_yet);
        Step();
        const boss_test::Row bullet_cross[] = {
            {"bullet's cross", 16, raw, first + R, 'l', 2, 0, F::Count, 8, 0},
            {"bullet's cross", 16, raw, first + R, 'l', 2, 0, F::X, 200.0 + 4.0 * R * std::cos(beta), 1e-3},
            {"bullet's cross", 16, raw, first + R, 'l', 2, 0, F::Y, 220.0 + 4.0 * R * std::sin(beta), 1e-3},
            {"bullet's cross", 16, raw, first + R, 'l', 2, 0, F::Angle, beta - Pi / 4, 1e-9},
            {"bullet's cross", 16, raw, first + R, 'l', 2, 0, F::Length, 52.0, 1e-4},
            {"bullet's cross", 16, raw, first + R, 'l', 2, 1, F::Angle, beta + Pi / 4, 1e-9},
        };
        Expect_now(bullet_cross);

        // 2400: four bolts at the field's centre with the core's angle, stepped at age 0 (higher slots):
        // one more pi/20, on the spiral at radius 0, counter 1 + 1, and each drops a bullet at rest.
        at(2400);
        const boss_test::Row bolts[] = {
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Count, 4, 0},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Graphic, 9, 0},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Angle, 2 * beta, 1e-9},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::X, 200.0, 1e-4},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Y, 220.0, 1e-4},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Length, 128.0, 0},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Width, 23.0, 0},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Aux1, 0.0, 0},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Aux2, 2.0, 0},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Colour_override, 0, 0},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Hits_on, 1, 0},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Hit_ratio, 0.6, 1e-7},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Protected, 1, 0},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Draw_mode, 1.0, 0},
            {"bolts", 16, raw, 2400, 'l', 3, 0, F::Speed, 0.0, 0},
            {"bolts", 16, raw, 2400, 'l', 3, -1, F::Aux1, 3.0, 0},
            {"bolts' drops", 16, raw, 2400, 'b', 1, 0, F::Count, 4, 0},
            {"bolts' drops", 16, raw, 2400, 'b', 1, 0, F::Graphic, 8, 0},
            {"bolts' drops", 16, raw, 2400, 'b', 1, 0, F::Angle, 2 * beta, 1e-9},
            {"bolts' drops", 16, raw, 2400, 'b', 1, 0, F::Speed, 0.0, 0},
            {"bolts' drops", 16, raw, 2400, 'b', 1, 0, F::X, 200.0, 1e-4},
            {"bolts' drops", 16, raw, 2400, 'b', 1, 0, F::Draw_mode, 1.0, 0},
            {"bolts", 16, raw, 2400, '-', 0, 0, F::Sound, 8, 0},
            {"bolts", 16, raw, 2400, '-', 0, 0, F::Sound, 39, 0},
        };
        Expect_now(bolts);
        // A bolt at age 600 with counter 100: theta = 100 pi/200 + pi/2 = pi, radius 210, so it stands
        // at (200 + 210, 220); its counter gains (a - 600)/100 + 1 and it lays a cross every 5 (10).
        Laser_rec& bolt = *Live_lasers()[2];
        ASSERT_EQ(bolt.aux1, 1.0f);
        for (Laser_rec* l : Live_lasers())
            if (l->state == 3) l->frame = 600;
        bolt.aux2 = 100.0f;
        bolt.angle = 0.0;
        Clear_pools(5);
        Step();
        const boss_test::Row late_bolt[] = {
            {"bolt at 600", 16, raw, 600, 'l', 3, 1, F::X, 410.0, 1e-3},
            {"bolt at 600", 16, raw, 600, 'l', 3, 1, F::Y, 220.0, 1e-3},
            {"bolt at 600", 16, raw, 600, 'l', 3, 1, F::Aux2, 101.0, 0},
            {"bolt at 600", 16, raw, 600, 'l', 3, 1, F::Angle, beta, 1e-9},
            {"bolt's crosses", 16, raw, 600, 'l', 2, 0, F::Count, 8, 0},
            {"bolt's crosses", 16, raw, 600, 'l', 2, 2, F::X, 410.0, 1e-3},
            {"bolt's crosses", 16, raw, 600, 'l', 2, 2, F::Y, 220.0, 1e-3},
            {"bolt's crosses", 16, raw, 600, 'l', 2, 2, F::Angle, beta - Pi / 4, 1e-9},
            {"bolt's crosses", 16, raw, 600, 'l', 2, 3, F::Angle, beta + Pi / 4, 1e-9},
            {"bolt's crosses", 16, raw, 600, 'l', 2, 2, F::Aux1, 2000.0, 0},
            {"no drops from 600", 16, raw, 600, 'b', 1, 0, F::Count, 0, 0},
        };
        Expect_now(late_bolt);
        Step();  // 601: counter + 1.01, no cross
        const boss_test::Row bolt_601[] = {
            {"bolt at 601", 16, raw, 601, 'l', 3, 1, F::Aux2, 101.0f + (1.0f / 100.0f + 1.0f), 1e-5},
            {"bolt at 601", 16, raw, 601, 'l', 3, 1, F::X, 200.0 - 210.0 * std::cos(101 * Pi / 200 + Half_pi),
             1e-3},
            {"bolt at 601", 16, raw, 601, 'l', 3, 1, F::Y, 220.0 + 210.0 * std::sin(101 * Pi / 200 + Half_pi),
             1e-3},
            {"bolt at 601", 16, raw, 601, 'l', 2, 0, F::Count, 8, 0},
        };
        Expect_now(bolt_601);
        for (Laser_rec* l : Live_lasers())
            if (l->state == 3) l->frame = 605;
        Step();
        const boss_test::Row bolt_605[] = {
            {"bolt at 605", 16, raw, 605, 'l', 2, 0, F::Count, r4 ? 8.0 : 16.0, 0},
        };
        Expect_now(bolt_605);
    }
}

// Phase 17's row bullet at age 400 stops and casts a flash line across itself, which races out 150 a
// frame, is harmful on its ages 60 .. 69 (widening by 1), narrows again and goes at 80; at 460 the row
// bullet bursts into a shard. Loads pending: the shard's side is -1 and its lift -1.
TEST_F(Kind34_now, Phase17FlashLineAndShard) {
    Start(34, 17, 0);
    Set_pending(true);
    Run(101);  // t = 0 .. 100: the first row at (232.5 + 44 j, 100), pointing down for even j
    Bullet_rec& row_bullet = boss->bullets->Rec(0);
    row_bullet.frame = 400;
    Step();
    const boss_test::Row cast[] = {
        {"row bullet stops", 17, 0, 400, 'B', 0, 0, F::Speed, 0.0, 0},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Count, 1, 0},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::X, 232.5, 1e-2},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Y, 100.0, 1e-3},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Angle, Pi, 1e-9},  // pi/2 + pi/2
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Length, 10.0, 0},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Width, 2.0, 0},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Hits_on, 0, 0},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Hit_ratio, 0.6, 1e-7},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Alpha, 255.0, 0},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Protected, 1, 0},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Draw_mode, 1.0, 0},
        {"flash line", 17, 0, 400, 'l', 3, 0, F::Speed, 0.0, 0},
        {"flash line", 17, 0, 400, '-', 0, 0, F::Sound, 8, 0},
    };
    Expect_now(cast);
    Run(59);  // line ages 1 .. 59
    const boss_test::Row line_59[] = {
        {"line races out", 17, 0, 59, 'l', 3, 0, F::Length, 10.0 + 59 * 150.0, 1e-2},
        {"line races out", 17, 0, 59, 'l', 3, 0, F::Hits_on, 0, 0},
        {"line races out", 17, 0, 59, 'l', 3, 0, F::Width, 2.0, 0},
        {"no shard before 460", 17, 0, 459, 'b', 2, 0, F::Count, 0, 0},
    };
    Expect_now(line_59);
    Step();  // line age 60, row bullet age 460
    const boss_test::Row line_60[] = {
        {"line armed", 17, 0, 60, 'l', 3, 0, F::Length, 10.0 + 60 * 150.0, 1e-2},
        {"line armed", 17, 0, 60, 'l', 3, 0, F::Hits_on, 1, 0},
        {"line armed", 17, 0, 60, 'l', 3, 0, F::Width, 3.0, 0},
        {"line armed", 17, 0, 60, '-', 0, 0, F::Sound, 9, 0},
        // The shard, stepped by the same scan (it takes a slot above slot 0): vel y -1 + 0.01.
        {"shard", 17, 0, 460, 'b', 2, 0, F::Count, 1, 0},
        {"shard", 17, 0, 460, 'b', 2, 0, F::Graphic, 7, 0},
        {"shard", 17, 0, 460, 'b', 2, 0, F::Vel_x, -1.0, 0},
        {"shard", 17, 0, 460, 'b', 2, 0, F::Vel_y, -0.99, 1e-6},
        {"shard", 17, 0, 460, 'b', 2, 0, F::X, 232.5 - 1.0, 1e-2},
        {"shard", 17, 0, 460, 'b', 2, 0, F::Y, 100.0 - 0.99, 1e-3},
        {"shard", 17, 0, 460, 'b', 2, 0, F::Angle, 0.0, 0},
        {"shard", 17, 0, 460, 'b', 2, 0, F::Speed, 0.0, 0},
        {"shard", 17, 0, 460, 'b', 2, 0, F::Colour_override, 0, 0},
        {"shard", 17, 0, 460, 'b', 2, 0, F::Protected, 1, 0},
        {"shard", 17, 0, 460, 'b', 2, 0, F::Draw_mode, 1.0, 0},
        {"shard flash in the row's colour", 17, 0, 460, '-', 0, -1, F::Flash_colour, 3, 0},  // value 30000
        {"shard flash", 17, 0, 460, '-', 0, -1, F::Flash_x, 232.5, 1e-2},
        {"shard flash", 17, 0, 460, '-', 0, -1, F::Flash_y, 100.0, 1e-3},
        {"shard", 17, 0, 460, '-', 0, 0, F::Sound, 40, 0},
    };
    Expect_now(line_60);
    EXPECT_LE(row_bullet.active, 0);
    Run(9);
    const boss_test::Row line_69[] = {
        {"line at 69", 17, 0, 69, 'l', 3, 0, F::Width, 12.0, 0},
        {"line at 69", 17, 0, 69, 'l', 3, 0, F::Hits_on, 1, 0},
        {"shard falls back", 17, 0, 469, 'b', 2, 0, F::Vel_y, -1.0 + 10 * 0.01, 1e-5},
    };
    Expect_now(line_69);
    Step();
    const boss_test::Row line_70[] = {
        {"line at 70", 17, 0, 70, 'l', 3, 0, F::Width, 11.0, 0},
        {"line at 70", 17, 0, 70, 'l', 3, 0, F::Hits_on, 0, 0},
    };
    Expect_now(line_70);
    Run(9);
    const boss_test::Row line_79[] = {
        {"line at 79", 17, 0, 79, 'l', 3, 0, F::Count, 1, 0},
        {"line at 79", 17, 0, 79, 'l', 3, 0, F::Width, 2.0, 0},
    };
    Expect_now(line_79);
    Step();
    const boss_test::Row line_80[] = {
        {"line gone at 80", 17, 0, 80, 'l', 3, 0, F::Count, 0, 0},
    };
    Expect_now(line_80);

    // The shard outside the field turns back to the boss, held at (200, 250): atan2(50, 201).
    boss->body1->mover->active = 0;
    *boss->body1->pos = Float_pair{200.0f, 250.0f};
    Bullet_rec* found = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 2) found = r;
    ASSERT_NE(found, nullptr);
    Bullet_rec& shard = *found;
    *shard.pos = Float_pair{-1.0f, 200.0f};
    Step();
    const double back = std::atan2(50.0, 201.0);
    const boss_test::Row turned[] = {
        {"returning", 17, 0, 0, 'b', 3, 0, F::Count, 1, 0},
        {"returning", 17, 0, 0, 'b', 3, 0, F::Graphic, 12, 0},
        {"returning", 17, 0, 0, 'b', 3, 0, F::Angle, back, 1e-6},
        {"returning", 17, 0, 0, 'b', 3, 0, F::Speed, 0.0, 0},
        {"returning", 17, 0, 0, 'b', 3, 0, F::Vel_x, 0.0, 0},
        {"returning", 17, 0, 0, 'b', 3, 0, F::Vel_y, 0.0, 0},
        {"returning", 17, 0, 0, 'b', 3, 0, F::X, -1.0, 0},
        {"returning", 17, 0, 0, '-', 0, 0, F::Sound, 40, 0},
    };
    Expect_now(turned);
    Step();
    const boss_test::Row returning[] = {
        {"returning speeds up", 17, 0, 1, 'b', 3, 0, F::Speed, 0.02, 1e-7},
        {"returning speeds up", 17, 0, 1, 'b', 3, 0, F::X, -1.0 + 0.02 * std::cos(back), 1e-5},
        {"returning speeds up", 17, 0, 1, 'b', 3, 0, F::Y, 200.0 + 0.02 * std::sin(back), 1e-5},
    };
    Expect_now(returning);
    // On the circle it is caught (graphic 3, after this frame's 0.02); caught, it slows by 0.005.
    *shard.pos = Float_pair{200.0f, 250.0f};
    Step();
    Step();
    const boss_test::Row caught[] = {
        {"caught", 17, 0, 2, 'b', 4, 0, F::Count, 1, 0},
        {"caught", 17, 0, 2, 'b', 4, 0, F::Graphic, 3, 0},
        {"caught", 17, 0, 2, 'b', 4, 0, F::Speed, 0.04 - 0.005, 1e-6},
        {"caught", 17, 0, 2, 'b', 4, 0, F::Vel_y, 0.01, 1e-7},
    };
    Expect_now(caught);
    // At the bottom edge: a last line of length 0 straight up (no tilt drawn), and the bullet goes.
    *shard.pos = Float_pair{100.0f, 440.0f};
    Step();
    const boss_test::Row last_line[] = {
        {"caught bullet gone", 17, 0, 3, 'b', 4, 0, F::Count, 0, 0},
        {"last line", 17, 0, 3, 'l', 3, 0, F::Count, 1, 0},
        {"last line", 17, 0, 3, 'l', 3, 0, F::X, 100.0, 0},
        {"last line", 17, 0, 3, 'l', 3, 0, F::Y, 440.0, 0},
        {"last line", 17, 0, 3, 'l', 3, 0, F::Angle, -Half_pi, 1e-9},
        {"last line", 17, 0, 3, 'l', 3, 0, F::Length, 0.0, 0},
        {"last line", 17, 0, 3, 'l', 3, 0, F::Width, 2.0, 0},
        {"last line", 17, 0, 3, 'l', 3, 0, F::Hits_on, 0, 0},
        {"last line", 17, 0, 3, 'l', 3, 0, F::Protected, 1, 0},
        {"last line", 17, 0, 3, '-', 0, 0, F::Sound, 8, 0},
    };
    Expect_now(last_line);
}

// Live draws from a seed set at the first fighting frame, at t = 0 of phases 13 to 16 (raw 0, value
// 30000). Phase 13: per rain bullet its x jitter, fall speed, angle, value and start age, then the
// line's value. Phase 14: the edge jitter, then a value per cross laser. Phase 15: the heading once,
// then per emitter its angle and value. Phase 16: the core's angle and value, then the ring's base and
// per bullet its speed and value.
TEST_F(Kind34_rows, Phases13To16DrawInOrder) {
    const int seed = 14;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k13(seed);
    float x[2], fall[2];
    double angle[2];
    int value[2], age[2];
    for (int i = 0; i < 10; ++i) {
        const float xi = k13.Sym_float(40.0f) + 40.0f * static_cast<float>(i);
        const float fi = k13.Sym_float(0.25f) + 1.0f;
        const double ai = k13.Sym_double(Two_pi);
        const int vi = k13.Sym_int(10000);
        const int gi = k13.Sym_int(100);
        if (i < 2) {
            x[i] = xi, fall[i] = fi, angle[i] = ai, value[i] = vi, age[i] = gi;
        }
    }
    const int line_value = k13.Sym_int(10000);
    // The sway of the first scan, at the start age.
    const auto sway = [](int a) { return static_cast<float>(std::sin(a * Pi / 100) * static_cast<double>(0.01f)); };
    const boss_test::Row rain[] = {
        {"bullet 0", 13, 0, 1, 'b', 1, 0, F::X, x[0] + sway(age[0]), 1e-4},
        {"bullet 0", 13, 0, 1, 'b', 1, 0, F::Y, fall[0], 1e-6},
        {"bullet 0", 13, 0, 1, 'b', 1, 0, F::Vel_y, fall[0], 0},
        {"bullet 0", 13, 0, 1, 'b', 1, 0, F::Angle, angle[0], 1e-9},
        {"bullet 0", 13, 0, 1, 'b', 1, 0, F::Value, 30000.0 + value[0], 0},
        {"bullet 0", 13, 0, 1, 'b', 1, 0, F::Age, age[0] + 1.0, 0},
        {"bullet 1", 13, 0, 1, 'b', 1, 1, F::X, x[1] + sway(age[1]), 1e-4},
        {"bullet 1", 13, 0, 1, 'b', 1, 1, F::Vel_y, fall[1], 0},
        {"bullet 1", 13, 0, 1, 'b', 1, 1, F::Value, 30000.0 + value[1], 0},
        {"bullet 1", 13, 0, 1, 'b', 1, 1, F::Age, age[1] + 1.0, 0},
        {"line", 13, 0, 1, 'l', 1, 0, F::Value, 30000.0 + line_value, 0},
        {"draws", 13, 0, 1, '-', 0, 0, F::Draws, 10 * 5 + 1, 0},
    };
    Expect_rows(34, rain, false, reseed);

    boss_test::Game_draws k14(seed);
    const float jitter = k14.Sym_float(8.0f);
    const int v14a = k14.Sym_int(10000);
    const int v14b = k14.Sym_int(10000);
    const boss_test::Row edge[] = {
        {"jitter kept", 14, 0, 1, '-', 0, 0, F::Boss_work0, jitter, 0},
        {"cross at the jitter", 14, 0, 1, 'l', 1, 0, F::X, jitter, 0},
        {"cross at the jitter", 14, 0, 1, 'l', 1, 0, F::Value, 30000.0 + v14a, 0},
        {"cross at the jitter", 14, 0, 1, 'l', 1, 1, F::Value, 30000.0 + v14b, 0},
        {"draws", 14, 0, 1, '-', 0, 0, F::Draws, 3, 0},
    };
    Expect_rows(34, edge, false, reseed);

    boss_test::Game_draws k15(seed);
    const double heading = k15.Sym_double(Half_pi) + Half_pi;
    const double a15 = k15.Sym_double(Two_pi);
    const int v15a = k15.Sym_int(10000);
    const double b15 = k15.Sym_double(Two_pi);
    const int v15b = k15.Sym_int(10000);
    const boss_test::Row emitters[] = {
        {"emitter 0", 15, 0, 1, 'b', 1, 0, F::Move_angle, heading, 1e-9},
        {"emitter 0", 15, 0, 1, 'b', 1, 0, F::Angle, a15 + Two_pi / 15, 1e-9},
        {"emitter 0", 15, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v15a, 0},
        {"emitter 1", 15, 0, 1, 'b', 1, 1, F::Move_angle, heading, 1e-9},
        {"emitter 1", 15, 0, 1, 'b', 1, 1, F::Angle, b15 + Two_pi / 15, 1e-9},
        {"emitter 1", 15, 0, 1, 'b', 1, 1, F::Value, 30000.0 + v15b, 0},
    };
    Expect_rows(34, emitters, false, reseed);

    boss_test::Game_draws k16(seed);
    const double core = k16.Sym_double(Two_pi);
    const int core_value = k16.Sym_int(10000);
    const double base = k16.Sym_double(Two_pi);
    const float s0 = k16.Sym_float(1.0f) + 2.0f;
    const int v0 = k16.Sym_int(10000);
    const float s1 = k16.Sym_float(1.0f) + 2.0f;
    const int v1 = k16.Sym_int(10000);
    const boss_test::Row blade[] = {
        {"core", 16, 0, 1, 'l', 1, 0, F::Angle, core + Pi / 20, 1e-9},
        {"core", 16, 0, 1, 'l', 1, 0, F::Value, 30000.0 + core_value, 0},
        {"ring bullet 0", 16, 0, 1, 'b', 1, 0, F::Angle, base, 1e-9},
        {"ring bullet 0", 16, 0, 1, 'b', 1, 0, F::Speed, s0, 0},
        {"ring bullet 0", 16, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
        {"ring bullet 0", 16, 0, 1, 'b', 1, 0, F::X, 200.0 + s0 * std::cos(base), 1e-4},
        {"ring bullet 1", 16, 0, 1, 'b', 1, 1, F::Angle, base + Two_pi / 40, 1e-9},
        {"ring bullet 1", 16, 0, 1, 'b', 1, 1, F::Speed, s1, 0},
        {"ring bullet 1", 16, 0, 1, 'b', 1, 1, F::Value, 30000.0 + v1, 0},
        {"draws", 16, 0, 1, '-', 0, 0, F::Draws, 2 + 1 + 40 * 2, 0},
    };
    Expect_rows(34, blade, false, reseed);
}

// Live draws at t = 0 (raw 0, value 30000). Phase 4: the runner's angle, value, sense (+1 when the draw
// is below 0) and its release age. Phase 9: per spinner its vx, vy, angle, value and sense; then in the
// scan a value for each spinner's trail bullet, laid 20 out along its turned angle.
TEST_F(Kind34_rows, Phases4And9DrawInOrder) {
    const int seed = 21;
    const auto reseed = [] { Rnd_Seed(seed); };
    const auto sense = [](int d) { return d < 0 ? 1.0 : -1.0; };
    boss_test::Game_draws k4(seed);
    const double a4 = k4.Sym_double(Two_pi);
    const int v4 = k4.Sym_int(10000);
    const double s4 = sense(k4.Sym_int(100));
    const float release = k4.Sym_float(140.0f) + 150.0f;
    const boss_test::Row runner[] = {
        {"runner", 4, 0, 1, 'b', 1, 0, F::Angle, a4 + s4 * 0.4188790204785333, 1e-9},
        {"runner", 4, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v4, 0},
        {"runner", 4, 0, 1, 'b', 1, 0, F::Work3, s4, 0},
        {"runner", 4, 0, 1, 'b', 1, 0, F::Work4, release, 0},
        {"draws", 4, 0, 1, '-', 0, 0, F::Draws, 4, 0},
    };
    Expect_rows(34, runner, false, reseed);

    boss_test::Game_draws k9(seed);
    const float vx0 = k9.Sym_float(1.0f) + 2.0f;
    const float vy0 = k9.Sym_float(1.0f) - 2.0f;
    const double a0 = k9.Sym_double(Two_pi);
    const int v0 = k9.Sym_int(10000);
    const double s0 = sense(k9.Sym_int(100));
    const float vx1 = k9.Sym_float(1.0f) + 2.0f;
    k9.Skip(4 + 5 * 2);
    const int trail0 = k9.Sym_int(10000);
    const double turned = a0 + s0 * Pi / 10;
    const boss_test::Row spinners[] = {
        {"spinner 0", 9, 0, 1, 'b', 1, 0, F::Vel_x, vx0, 0},
        {"spinner 0", 9, 0, 1, 'b', 1, 0, F::Vel_y, vy0 + 0.1f, 1e-6},
        {"spinner 0", 9, 0, 1, 'b', 1, 0, F::Angle, turned, 1e-9},
        {"spinner 0", 9, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v0, 0},
        {"spinner 0", 9, 0, 1, 'b', 1, 0, F::Work3, s0, 0},
        {"spinner 1", 9, 0, 1, 'b', 1, 1, F::Vel_x, -vx1, 0},
        {"trail 0", 9, 0, 1, 'b', 2, 0, F::Value, 30000.0 + trail0, 0},
        {"trail 0", 9, 0, 1, 'b', 2, 0, F::X, 200.0 + 20.0 * std::cos(turned), 1e-4},
        {"trail 0", 9, 0, 1, 'b', 2, 0, F::Y, 100.0 + 20.0 * std::sin(turned), 1e-4},
        {"trail 0", 9, 0, 1, 'b', 2, 0, F::Angle, turned, 1e-9},
        {"draws", 9, 0, 1, '-', 0, 0, F::Draws, 4 * 5 + 4, 0},
    };
    Expect_rows(34, spinners, false, reseed);
}

// Live draws at t = 0 (raw 0). Phase 12: the fast bullet's value, then the two values of the cross it
// lays in the same call. Phase 17: the beam's value alone.
TEST_F(Kind34_rows, Phases12And17DrawInOrder) {
    const int seed = 33;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k12(seed);
    const int bv = k12.Sym_int(10000);
    const int c0 = k12.Sym_int(10000);
    const int c1 = k12.Sym_int(10000);
    const boss_test::Row fast[] = {
        {"bullet", 12, 0, 1, 'b', 1, 0, F::Value, 30000.0 + bv, 0},
        {"cross", 12, 0, 1, 'l', 1, 0, F::Value, 30000.0 + c0, 0},
        {"cross", 12, 0, 1, 'l', 1, 1, F::Value, 30000.0 + c1, 0},
        {"draws", 12, 0, 1, '-', 0, 0, F::Draws, 3, 0},
    };
    Expect_rows(34, fast, false, reseed);
    boss_test::Game_draws k17(seed);
    const int beam = k17.Sym_int(10000);
    const boss_test::Row card[] = {
        {"beam", 17, 0, 1, 'l', 1, 0, F::Value, 30000.0 + beam, 0},
        {"draws", 17, 0, 1, '-', 0, 0, F::Draws, 1, 0},
    };
    Expect_rows(34, card, false, reseed);
}

// Live draws at t = 0 (raw 0, value 30000). Phase 1: one unused angle, then per guide line its edge
// point and its value. Phase 2: the random move's tries, then the bullet's spin angle, value and sense.
// Phase 3: a value per laser, the ring's after the spiral laser of the same frame.
TEST_F(Kind34_rows, Phases1To3DrawInOrder) {
    const int seed = 41;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k1(seed);
    k1.Skip(1);
    const float left_y = k1.Sym_float(220.0f) + 220.0f;
    const int v_left = k1.Sym_int(10000);
    k1.Skip(2 * 2);
    const float bottom_x = k1.Sym_float(200.0f) + 200.0f;
    const int v_bottom = k1.Sym_int(10000);
    const boss_test::Row lines[] = {
        {"left line", 1, 0, 1, 'l', -1, 0, F::Anchor_x, 0.0, 0},
        {"left line", 1, 0, 1, 'l', -1, 0, F::Anchor_y, left_y, 0},
        {"left line", 1, 0, 1, 'l', -1, 0, F::Orbit_angle, std::atan2(200.0 - left_y, 200.0), 1e-6},
        {"left line", 1, 0, 1, 'l', -1, 0, F::Value, 30000.0 + v_left, 0},
        {"bottom line", 1, 0, 1, 'l', -1, -1, F::Anchor_x, bottom_x, 0},
        {"bottom line", 1, 0, 1, 'l', -1, -1, F::Anchor_y, 440.0, 0},
        {"bottom line", 1, 0, 1, 'l', -1, -1, F::Orbit_angle, std::atan2(200.0 - 440.0, 200.0 - bottom_x), 1e-6},
        {"bottom line", 1, 0, 1, 'l', -1, -1, F::Value, 30000.0 + v_bottom, 0},
        {"draws", 1, 0, 1, '-', 0, 0, F::Draws, 1 + 4 * 2, 0},
    };
    Expect_rows(34, lines, false, reseed);

    // At age 40 every line leaves a ring of 40 on its edge point: per bullet its speed jitter, then its
    // value, the lines in slot order. Nothing draws between t = 1 and t = 39.
    boss_test::Game_draws k40(seed);
    k40.Skip(1 + 4 * 2);
    const float j0 = k40.Sym_float(0.5f);
    const int rv0 = k40.Sym_int(10000);
    k40.Skip(2 * (4 * 40 - 2));
    const float j159 = k40.Sym_float(0.5f);
    const int rv159 = k40.Sym_int(10000);
    const boss_test::Row rings[] = {
        {"left line's ring, bullet 0", 1, 0, 41, 'b', 1, 0, F::Speed, j0 + 1.0f, 0},
        {"left line's ring, bullet 0", 1, 0, 41, 'b', 1, 0, F::Value, 30000.0 + rv0, 0},
        {"left line's ring, bullet 0", 1, 0, 41, 'b', 1, 0, F::X, 0.0 + (j0 + 1.0f), 1e-4},
        {"bottom line's ring, bullet 39", 1, 0, 41, 'b', 1, -1, F::Speed, j159 + 1.0f, 0},
        {"bottom line's ring, bullet 39", 1, 0, 41, 'b', 1, -1, F::Value, 30000.0 + rv159, 0},
        {"bottom line's ring, bullet 39", 1, 0, 41, 'b', 1, -1, F::Angle, Two_pi * 39 / 40, 1e-9},
        {"draws", 1, 0, 41, '-', 0, 0, F::Draws, 9 + 4 * 40 * 2, 0},
    };
    Expect_rows(34, rings, false, reseed);

    // The move tries directions from (200, 100) at distance 100 until one lands in y 50..150 (x always
    // fits). The seed is one whose first try lands just below the box (y in 150..155), so the edge counts.
    int seed2 = 100;
    for (;; ++seed2) {
        boss_test::Game_draws probe(seed2);
        const double y = 100.0 + 100.0 * std::sin(probe.Sym_double(Pi));
        if (y > 150.0 && y <= 155.0) break;
    }
    boss_test::Game_draws k2(seed2);
    int tries = 0;
    for (;;) {
        ++tries;
        const double d = k2.Sym_double(Pi);
        const double y = 100.0 + 100.0 * std::sin(d), x = 200.0 + 100.0 * std::cos(d);
        if (x >= 20.0 && x <= 380.0 && y >= 50.0 && y <= 150.0) break;
    }
    const double spin = k2.Sym_double(Two_pi);
    const int v2 = k2.Sym_int(10000);
    const double sense = k2.Sym_int(100) < 0 ? 1.0 : -1.0;
    const boss_test::Row spinner[] = {
        {"spinner", 2, 0, 1, 'b', 1, 0, F::Angle, spin + sense * Pi / 5, 1e-9},
        {"spinner", 2, 0, 1, 'b', 1, 0, F::Value, 30000.0 + v2, 0},
        {"spinner", 2, 0, 1, 'b', 1, 0, F::Work3, sense, 0},
        {"draws", 2, 0, 1, '-', 0, 0, F::Draws, tries + 3.0, 0},
    };
    Expect_rows(34, spinner, false, [seed2] { Rnd_Seed(seed2); });

    // 100 spiral lasers by t = 99 (none yet out of the field), then at t = 100 the spiral's and the ring's.
    boss_test::Game_draws k3(seed);
    const int first = k3.Sym_int(10000);
    k3.Skip(100);
    const int ring0 = k3.Sym_int(10000);
    k3.Skip(28);
    const int ring29 = k3.Sym_int(10000);
    const boss_test::Row spiral[] = {
        {"first spiral laser", 3, 0, 1, 'l', 1, 0, F::Value, 30000.0 + first, 0},
        {"draws", 3, 0, 1, '-', 0, 0, F::Draws, 1, 0},
        {"ring laser 0", 3, 0, 101, 'l', 1, 101, F::Value, 30000.0 + ring0, 0},
        {"ring laser 0", 3, 0, 101, 'l', 1, 101, F::Angle, 0.0, 1e-9},
        {"ring laser 29", 3, 0, 101, 'l', 1, -1, F::Value, 30000.0 + ring29, 0},
        {"ring laser 29", 3, 0, 101, 'l', 1, -1, F::Angle, Two_pi * 29 / 30, 1e-9},
        {"draws", 3, 0, 101, '-', 0, 0, F::Draws, 100 + 1 + 30, 0},
    };
    Expect_rows(34, spiral, false, reseed);
}

// Live draws at t = 0 (raw 0). Phase 5: a value per ring-A laser, the bullet ring's base, per ring
// bullet its speed and value, then in the laser scan a spark angle per laser (the spark takes the
// laser's value), and each spark, drawn in mode 3, one draw per frame it is drawn. Phases 6 and 8: a
// value per lance; phase 8 first the column and the stream bullet's value.
TEST_F(Kind34_rows, Phases5To8DrawInOrder) {
    const int seed = 43;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k5(seed);
    const int l0 = k5.Sym_int(10000);
    k5.Skip(18);
    const int l19 = k5.Sym_int(10000);
    const double e = k5.Sym_double(Two_pi);
    const float s0 = k5.Sym_float(2.0f) + 3.0f;
    const int b0 = k5.Sym_int(10000);
    k5.Skip(2 * 58);
    const float s59 = k5.Sym_float(2.0f) + 3.0f;
    const int b59 = k5.Sym_int(10000);
    const double spark0 = k5.Sym_double(Two_pi);
    k5.Skip(18);
    const double spark19 = k5.Sym_double(Two_pi);
    const boss_test::Row strokes[] = {
        {"laser 0", 5, 0, 1, 'l', 1, 0, F::Value, 30000.0 + l0, 0},
        {"laser 19", 5, 0, 1, 'l', 1, -1, F::Value, 30000.0 + l19, 0},
        {"ring bullet 0", 5, 0, 1, 'b', 0, 0, F::Angle, e, 1e-9},
        {"ring bullet 0", 5, 0, 1, 'b', 0, 0, F::Speed, s0, 0},
        {"ring bullet 0", 5, 0, 1, 'b', 0, 0, F::Value, 30000.0 + b0, 0},
        {"ring bullet 59", 5, 0, 1, 'b', 0, -1, F::Angle, e + Two_pi * 59 / 60, 1e-9},
        {"ring bullet 59", 5, 0, 1, 'b', 0, -1, F::Speed, s59, 0},
        {"ring bullet 59", 5, 0, 1, 'b', 0, -1, F::Value, 30000.0 + b59, 0},
        {"spark 0", 5, 0, 1, 'b', 1, 0, F::Angle, spark0, 1e-9},
        {"spark 0", 5, 0, 1, 'b', 1, 0, F::Value, 30000.0 + l0, 0},
        {"spark 19", 5, 0, 1, 'b', 1, -1, F::Angle, spark19, 1e-9},
        {"spark 19", 5, 0, 1, 'b', 1, -1, F::Value, 30000.0 + l19, 0},
        {"draws", 5, 0, 1, '-', 0, 0, F::Draws, 20 + 1 + 60 * 2 + 20 + 20, 0},
        // t = 1 fires nothing; the 20 sparks are drawn once more.
        {"sparks drawn", 5, 0, 2, '-', 0, 0, F::Draws, 181 + 20, 0},
    };
    Expect_rows(34, strokes, false, reseed);

    boss_test::Game_draws k6(seed);
    const int left = k6.Sym_int(10000);
    const int right = k6.Sym_int(10000);
    const boss_test::Row lances[] = {
        {"left lance", 6, 0, 1, 'l', 1, 0, F::Value, 30000.0 + left, 0},
        {"right lance", 6, 0, 1, 'l', 1, 1, F::Value, 30000.0 + right, 0},
        {"draws", 6, 0, 1, '-', 0, 0, F::Draws, 2, 0},
    };
    Expect_rows(34, lances, false, reseed);

    boss_test::Game_draws k8(seed);
    const float column = k8.Sym_float(200.0f) + 200.0f;
    const int stream = k8.Sym_int(10000);
    const int lance0 = k8.Sym_int(10000);
    const int lance1 = k8.Sym_int(10000);
    const double slant = Half_pi - 0.9424777960767;  // work1 = +1 while t mod 200 < 100
    const boss_test::Row weave[] = {
        {"column kept", 8, 0, 1, '-', 0, 0, F::Boss_work0, column, 0},
        {"stream bullet", 8, 0, 1, 'b', 1, 0, F::X, column + 6.0 * std::cos(slant), 1e-4},
        {"stream bullet", 8, 0, 1, 'b', 1, 0, F::Y, 6.0 * std::sin(slant), 1e-4},
        {"stream bullet", 8, 0, 1, 'b', 1, 0, F::Value, 30000.0 + stream, 0},
        {"left lance", 8, 0, 1, 'l', 1, 0, F::Value, 30000.0 + lance0, 0},
        {"right lance", 8, 0, 1, 'l', 1, 1, F::Value, 30000.0 + lance1, 0},
        {"draws", 8, 0, 1, '-', 0, 0, F::Draws, 4, 0},
    };
    Expect_rows(34, weave, false, reseed);
}

// Live draws at t = 0 (raw 0). Phase 7: the turn base, the centre's x and y offsets, then a value per
// star line. Phase 10: a value per lance of the pair, then per row bullet; the row again at t = 1.
// Phase 11: per laser of the pair its tilt, then its value.
TEST_F(Kind34_rows, Phases7To11DrawInOrder) {
    const int seed = 47;
    const auto reseed = [] { Rnd_Seed(seed); };
    boss_test::Game_draws k7(seed);
    const double base = k7.Sym_double(Two_pi);
    const float px = k7.Sym_float(150.0f);
    const float py = k7.Sym_float(100.0f);
    const int v0 = k7.Sym_int(10000);
    k7.Skip(1);
    const int v2 = k7.Sym_int(10000);
    const double sense = base < 0.0 ? 1.0 : -1.0;
    const boss_test::Row star[] = {
        {"base kept", 7, 0, 1, '-', 0, 0, F::Boss_work0, base, 0},
        {"line 0", 7, 0, 1, 'l', 1, 0, F::X, 200.0f + px, 0},
        {"line 0", 7, 0, 1, 'l', 1, 0, F::Y, py + 100.0f + 3.0f, 1e-4},
        {"line 0", 7, 0, 1, 'l', 1, 0, F::Angle, base + sense * Pi / 150, 1e-9},
        {"line 0", 7, 0, 1, 'l', 1, 0, F::Aux1, sense, 0},
        {"line 0", 7, 0, 1, 'l', 1, 0, F::Value, 30000.0 + v0, 0},
        {"line 2", 7, 0, 1, 'l', 1, -1, F::Angle, 2 * Two_pi / 3 + base + sense * Pi / 150, 1e-9},
        {"line 2", 7, 0, 1, 'l', 1, -1, F::Value, 30000.0 + v2, 0},
        {"draws", 7, 0, 1, '-', 0, 0, F::Draws, 3 + 3, 0},
    };
    Expect_rows(34, star, false, reseed);

    boss_test::Game_draws k10(seed);
    const int lance0 = k10.Sym_int(10000);
    const int lance1 = k10.Sym_int(10000);
    const int row0 = k10.Sym_int(10000);
    k10.Skip(48);
    const int row49 = k10.Sym_int(10000);
    const boss_test::Row sweep[] = {
        {"lance 0", 10, 0, 1, 'l', 1, 0, F::Value, 30000.0 + lance0, 0},
        {"lance 1", 10, 0, 1, 'l', 1, 1, F::Value, 30000.0 + lance1, 0},
        {"row bullet 0", 10, 0, 1, 'b', 1, 0, F::Value, 30000.0 + row0, 0},
        {"row bullet 49", 10, 0, 1, 'b', 1, -1, F::Value, 30000.0 + row49, 0},
        {"row bullet 49", 10, 0, 1, 'b', 1, -1, F::X, 400.0f / 49.0f * 49.0f, 1e-4},
        {"draws", 10, 0, 1, '-', 0, 0, F::Draws, 2 + 50, 0},
        // t = 1: no lances (t mod 3 is 1), the second row.
        {"second row", 10, 0, 2, '-', 0, 0, F::Draws, 52 + 50, 0},
    };
    Expect_rows(34, sweep, false, reseed);

    // The aim from (200, 100) at the player (200, 400) is the float of pi/2.
    boss_test::Game_draws k11(seed);
    const double aim = static_cast<float>(std::atan2(300.0, 0.0));
    const double tilt0 = k11.Sym_double(Pi / 10);
    const int w0 = k11.Sym_int(10000);
    const double tilt1 = k11.Sym_double(Pi / 10);
    const int w1 = k11.Sym_int(10000);
    const boss_test::Row pair[] = {
        {"ahead", 11, 0, 1, 'l', 1, 0, F::Angle, tilt0 + aim + Half_pi, 1e-6},
        {"ahead", 11, 0, 1, 'l', 1, 0, F::Value, 30000.0 + w0, 0},
        {"behind", 11, 0, 1, 'l', 1, 1, F::Angle, tilt1 + aim + Half_pi, 1e-6},
        {"behind", 11, 0, 1, 'l', 1, 1, F::Value, 30000.0 + w1, 0},
        {"draws", 11, 0, 1, '-', 0, 0, F::Draws, 4, 0},
    };
    Expect_rows(34, pair, false, reseed);
}

// ---------------------------------------------------------------- every phase

const Fight_phase every_phase[] = {
    {34, 0, 250},  {34, 1, 200},  {34, 2, 250},  {34, 3, 250},  {34, 4, 300},  {34, 5, 250},
    {34, 6, 200},  {34, 7, 250},  {34, 8, 250},  {34, 9, 250},  {34, 10, 250}, {34, 11, 250},
    {34, 12, 200}, {34, 13, 250}, {34, 14, 250}, {34, 15, 250}, {34, 16, 250}, {34, 17, 250},
};

// The same seed gives the same frames, and a phase fought after another gives the trace of a fresh
// fight (the kind keeps nothing between phases but body 1's stores).
TEST_F(Kind34, SameSeedSameFramesAfterAnotherPhaseToo) { Expect_same_frames_after_another(every_phase); }

TEST_F(Kind34, RobustnessSweepKeepsEveryObjectFinite) {
    Expect_sound_sweep(every_phase, 150, {.bullet_slots = 6000, .laser_slots = 2000});
}

}  // namespace
