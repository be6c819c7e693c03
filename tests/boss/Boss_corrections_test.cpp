// Single values of several boss kinds, worked out by hand: the order a formula is worked in, the
// precision of a value, a drawn cell, where random draws fall, and the play area's own size.
#include <cmath>
#include <vector>

#include "Boss_fixture.h"
#include "boss/patterns/Pattern_kit.h"
#include "field/Pool_draw.h"

namespace {

using namespace boss_test;

using Corrections = Boss_fight;

double wrapped(double a) {
    Wrap_angle(a);
    return a;
}

// Kind 11 phase 4: each beam turns by sin(a x 0.003141592653589) x pi / (420 - 70L) a frame, the
// product by pi taken before the division.
TEST_F(Corrections, Kind11SwayIsWorkedLeftToRight) {
    for (const int raw : {0, 5}) {
        const int L = raw == 5 ? 3 : 0;
        Start(11, 4, raw);
        Step();  // t = 0: four beams, beam 0 along angle 0; age 0 adds sin 0
        const Laser_rec& beam = boss->lasers->Get_laser(0);
        ASSERT_EQ(beam.state, 0);
        double expect = 0.0;
        bool order_shows = false;
        for (int a = 1; a <= 30; ++a) {
            Step();
            const double s = std::sin(a * 0.003141592653589);
            expect += s * Pi / (420 - 70 * L);
            order_shows = order_shows || s * Pi / (420 - 70 * L) != s * (Pi / (420 - 70 * L));
            ASSERT_EQ(beam.orbit_angle, expect) << raw << " age " << a;
        }
        EXPECT_TRUE(order_shows);
    }
}

// Kind 23 phase 3 at level 0, t = 96: only the right source throws (96 % 7 and 96 % 160 are not 0),
// at x = (jitter + W) - u x W / 100 = (jitter + 400) - 384, the jitter the frame's first draw.
TEST_F(Corrections, Kind23RightSourceIsWorkedLeftToRight) {
    for (const unsigned seed : {3u, 17u, 29u}) {
        Start(23, 3, 0);
        boss->body1->t = 96;
        Rnd_Seed(seed);
        const float jitter = Rand_sym_float(4.0f);
        Rnd_Seed(seed);
        Step();
        ASSERT_EQ(Bullets(), 1);
        const float expect = (jitter + 400.0f) - 384.0f;
        EXPECT_EQ(Live_bullets()[0]->pos->x, expect) << seed;
        if (seed == 3u) {
            ASSERT_NE(expect, jitter + 16.0f);  // the case tells the two orders apart
        }
    }
}

// Kind 33's face volley, face 8 (phases 9 and 11): nine lines of six, line j along b + (j x 2pi) / 9
// with b the volley's one draw. Lines 3, 6 and 7 are where j x (2pi / 9) would differ.
TEST_F(Corrections, Kind33FaceVolleyLinesAreWorkedLeftToRight) {
    Start(33, 9, 0);
    boss->body1->t = 1;  // no new bolt this frame
    Laser_rec& bolt = boss->lasers->Get_laser(boss->lasers->Spawn());
    *bolt.pos = Float_pair{200.0f, 200.0f};
    bolt.state = 1;
    bolt.frame = 90;
    bolt.colour_override = 8;
    Rnd_Seed(5);
    const double b = Rand_sym_double(Two_pi);
    Rnd_Seed(5);
    Step();
    ASSERT_EQ(Bullets(1), 54);
    for (int j = 0; j < 9; ++j) {
        const Bullet_rec& r = boss->bullets->Rec(6 * j);
        EXPECT_EQ(r.angle, wrapped(b + j * Two_pi / 9)) << j;
    }
    bool order_shows = false;
    for (const int j : {3, 6, 7}) order_shows = order_shows || wrapped(b + j * Two_pi / 9) != wrapped(b + j * (Two_pi / 9));
    EXPECT_TRUE(order_shows);
}

// Kind 34 phase 3: the dart of frame a leaves along 0.06283185307178 x a (2 pi / 100 as written).
TEST_F(Corrections, Kind34SpiralUsesItsWrittenConstant) {
    for (const int a : {3, 7, 13}) {
        Start(34, 3, 0);
        boss->body1->t = a;
        Step();
        ASSERT_EQ(Lasers(1), 1);
        EXPECT_EQ(Live_lasers()[0]->angle, 0.06283185307178 * a) << a;
        EXPECT_NE(0.06283185307178 * a, a * Two_pi / 100) << a;
    }
}

// Kind 34 phase 1's guide lines point at (W/2, W/2) through float: with loads pending the left line
// hangs from (0, 220) and the right one from (400, 220), so their directions are the float atan2 of
// (-20, 200) and (-20, -200).
TEST_F(Corrections, Kind34GuideLinesAimThroughFloat) {
    Start(34, 1, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_GE(Lasers(), 4);
    const Laser_rec& left = boss->lasers->Get_laser(0);
    const Laser_rec& right = boss->lasers->Get_laser(2);
    ASSERT_EQ(left.anchor_x, 0.0f);
    ASSERT_EQ(right.anchor_x, 400.0f);
    EXPECT_EQ(left.orbit_angle, wrapped(static_cast<double>(Atan2_float(-20.0f, 200.0f))));
    EXPECT_EQ(right.orbit_angle, wrapped(static_cast<double>(Atan2_float(-20.0f, -200.0f))));
    EXPECT_NE(left.orbit_angle, wrapped(std::atan2(-20.0, 200.0)));
    Singleton<m_ASync>::Get().loads_pending = 0;
}

// Kind 29 phase 3's corner lasers hit over 1.01 - 0.07 L of their size, worked in double and stored
// as a float: 0.8 at level 3, where float arithmetic gives 0.79999995.
TEST_F(Corrections, Kind29CornerLaserHitRatioByLevel) {
    const float ratio[4] = {1.01f, 0.94f, 0.87f, 0.8f};
    for (const int raw : {0, 1, 2, 5}) {
        const int L = raw == 5 ? 3 : raw;
        Start(29, 3, raw);
        boss->body1->t = 100;
        Step();
        int corner = 0;
        for (const Laser_rec* l : Live_lasers()) {
            if (l->anchor_x != 400.0f) continue;
            ++corner;
            EXPECT_EQ(l->hit_ratio, ratio[L]) << raw;
        }
        EXPECT_EQ(corner, 7) << raw;
    }
}

// Kind 24 phase 7's walls of slow bullets are drawn in cell 0 like the phase's other bullets, and are
// left unprotected.
TEST_F(Corrections, Kind24WallBulletsDrawnInCellZero) {
    Start(24, 7, 0);
    Step();  // t = 0: the ten walls of eight
    int walls = 0;
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->graphic != 3 || r->state != 0) continue;
        ++walls;
        EXPECT_EQ(r->colour_override, 0);
        EXPECT_EQ(r->is_protected, 0);
        EXPECT_EQ(r->draw_mode, 1.0f);
    }
    EXPECT_EQ(walls, 80);
}

// Kind 7 phase 4: each warning mark's jitters are drawn just before it starts, so the frame's draws are
// R1, R2, mark A's own angle, R3, R4, mark B's angle.
TEST_F(Corrections, Kind7WarningMarksDrawInTurn) {
    Start(7, 4, 0);
    Rnd_Seed(11);
    const int r1 = Rand_sym_int(10), r2 = Rand_sym_int(10);
    const double angle_a = Rand_sym_double(Two_pi);
    const int r3 = Rand_sym_int(10), r4 = Rand_sym_int(10);
    const double angle_b = Rand_sym_double(Two_pi);
    Rnd_Seed(11);
    Effect_main& fx = Singleton<Effect_main>::Get();
    Frame(*boss);  // t = 0, looked at before the effects are cleared
    std::vector<const Effect_obj*> marks;
    for (const auto& e : fx.records)
        if (e->active != 0 && e->kind == 10) marks.push_back(e.get());
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->x, 200.0f + static_cast<float>(r2));
    EXPECT_EQ(marks[0]->y, 460.0f + static_cast<float>(r1));
    EXPECT_NEAR(marks[0]->angle, angle_a, 1e-9);
    EXPECT_EQ(marks[1]->x, 420.0f + static_cast<float>(r4));
    EXPECT_EQ(marks[1]->y, 220.0f + static_cast<float>(r3));
    EXPECT_NEAR(marks[1]->angle, angle_b, 1e-9);
    fx.Reset();
}

// Kind 8 phase 3: a bullet rebounds within its speed-up step, so in the frame it rebounds it gains
// 0.1 once (0.5 to 0.6), and the next frame 0.1 again as a rebounded bullet.
TEST_F(Corrections, Kind8RebounderSpeedsUpOncePerFrame) {
    Start(8, 3, 0);
    boss->body1->t = 1;  // no volley this frame
    pattern_kit::Shot s = pattern_kit::Fire(*boss, 3);
    s.r.state = 1;
    s.r.frame = 40;
    s.r.speed = 0.5f;
    s.r.angle = 0.3;
    *s.r.pos = Float_pair{401.0f, 200.0f};
    Step();
    EXPECT_EQ(s.r.state, 2);
    EXPECT_EQ(s.r.speed, 0.5f + 0.1f);
    Step();
    EXPECT_EQ(s.r.speed, 0.5f + 0.1f + 0.1f);
}

// Kinds 36 and 37 take the play area's size from the boss, not fixed numbers: on a field 300 x 400,
// kind 37 phase 0 rises to (W/2, -H) = (150, -400), and kind 36 phase 8's jolt box ends at
// W - 20 = 280, so the one point loads pending allow, 100 right of (200, 100), lies outside it.
TEST_F(Corrections, Kinds36And37ReadThePlayArea) {
    rect = Area_rect{120.0f, 20.0f, 420.0f, 420.0f};
    Start(37, 0, 0);
    Step();
    EXPECT_EQ(boss->body1->mover->target_x, 150.0f);
    EXPECT_EQ(boss->body1->mover->target_y, -400.0f);
    struct Case {
        Area_rect area;
        bool moves;
    };
    for (const Case c : {Case{{120.0f, 20.0f, 420.0f, 420.0f}, false}, Case{{120.0f, 20.0f, 520.0f, 460.0f}, true}}) {
        rect = c.area;
        Start(36, 8, 0);
        boss->body1->t = 50;
        Singleton<m_ASync>::Get().loads_pending = 1;
        Step();
        Singleton<m_ASync>::Get().loads_pending = 0;
        EXPECT_EQ(boss->body1->mover->active, c.moves ? 1 : 0) << c.area.right;
        if (c.moves) {
            EXPECT_EQ(boss->body1->mover->target_x, 300.0f);
        }
    }
}

}  // namespace
