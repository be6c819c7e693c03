// The stage-6 bosses of kinds 29 to 31 fought headless through the real boss update, with the stage's
// drawing of the boss pools after every frame. The boss stands at (200, 100) and the player at
// (200, 400) unless a test moves them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"

namespace {

using Stage6b = Boss_fight;
using Stage6b_pin = Pin_fight;
using boss_test::Moved;
using boss_test::Expect_fields;
using boss_test::Want;

constexpr double Pi = pattern_kit::Pi;
constexpr double Two_pi = pattern_kit::Two_pi;

float dist(const Float_pair& p, const Float_pair& q) { return std::hypot(p.x - q.x, p.y - q.y); }

double wrap(double a) {
    while (a < 0.0) a += Two_pi;
    while (a >= Two_pi) a -= Two_pi;
    return a;
}
// The smallest turn between two directions.
double turn_between(double a, double b) {
    const double d = wrap(a - b);
    return std::min(d, Two_pi - d);
}

// ---------------------------------------------------------------- kind 29

// A bullet put into the boss pool by the test, as a routine would fire it.
Bullet_rec& inject(Boss_control& b, float x, float y, int state) {
    Bullet_rec& r = b.bullets->Rec(b.bullets->Fire_bullet(x, y, 3));
    r.state = state;
    r.speed = 0.0f;
    return r;
}

// Phase 0 by level: a laser every other frame while a <= 9L + 23 (12, 17, 21, 26 a cycle), each drawn
// as K, two offsets, the drift, the angle and the value; the cluster sits 6 below H/10 however the
// generator runs (its bound H/10 - 50 = -6 is clamped to +6), laser n within 50 of 14n below it. The
// first laser swells to 15 by age 99, fires L + 3 bullets at age 100 (one unused draw and three for
// each), shrinks back to 2 and goes at age 140, turning by aux1 = 2 pi / (K + 5000) every frame.
TEST_F(Stage6b, Kind29Phase0LaserCyclesByLevel) {
    for (int raw = 0; raw <= 3; ++raw) {
        SCOPED_TRACE(raw);
        const int L = raw;
        Start(29, 0, raw, 3 + raw);
        Step();
        EXPECT_EQ(Draws(), 9u);
        EXPECT_EQ(boss->body1->work[1], 6.0);
        EXPECT_LE(std::fabs(boss->body1->work[0]), 150.0);
        ASSERT_EQ(Lasers(2), 1);
        Laser_rec* first = Live_lasers()[0];
        EXPECT_EQ(first->length, 1500.0f);
        EXPECT_EQ(first->hits_on, 0);
        EXPECT_EQ(first->is_protected, 1);
        const double K = Two_pi / first->aux1 - 5000.0;
        EXPECT_NEAR(K, std::round(K), 0.01);
        EXPECT_LE(std::fabs(K), 500.001);
        double last_angle = first->angle;
        int made = 0;
        for (int t = 1; t < 200; ++t) {
            const std::uint64_t before = Draws();
            Step();
            if (Sounded(8)) {
                ++made;
                // The new laser is the one of age 1; its spot before its one drift step.
                for (const Laser_rec* l : Live_lasers()) {
                    if (l->frame != 1) continue;
                    const double cx = 200.0 + boss->body1->work[0], cy = 50.0 + 7.0 * t;
                    EXPECT_LE(std::fabs(l->pos->x - l->vel->x - cx), 50.001) << t;
                    EXPECT_LE(std::fabs(l->pos->y - l->vel->y - cy), 50.001) << t;
                    EXPECT_EQ(l->state, t % 4 == 0 ? 2 : 1);
                }
            }
            if (t < 140) {
                EXPECT_NEAR(turn_between(first->angle, last_angle), first->aux1, 1e-6) << t;
                last_angle = first->angle;
            }
            if (t == 99) {
                EXPECT_NEAR(first->width, 15.0f, 1e-4);
            }
            if (t == 100) {
                EXPECT_EQ(Draws() - before, static_cast<std::uint64_t>(1 + 3 * (L + 3)));
                EXPECT_EQ(Bullets(1), L + 3);
                EXPECT_TRUE(Sounded(39));
                EXPECT_TRUE(Sounded(40));
                for (const Bullet_rec* r : Live_bullets()) {
                    EXPECT_GE(r->speed, 2.0f);
                    EXPECT_LE(r->speed, 4.0f);
                    EXPECT_TRUE(r->angle == 0.0 || r->angle >= Pi - 1e-9);  // the upper half
                    EXPECT_EQ(r->grace, 200);
                }
            }
            if (t == 139) {
                EXPECT_NEAR(first->width, 2.0f, 1e-3);
                EXPECT_EQ(first->active, 1);
            }
            if (t == 140) {
                EXPECT_EQ(first->active, 0);
            }
        }
        EXPECT_EQ(made + 1, std::vector<int>({12, 17, 21, 26})[static_cast<std::size_t>(L)]);
    }
}

// Phase 1: the aimed fan at t = 0 along S + 2 pi / 15 - i pi / 7 with S the aim straight down; nothing
// at m = 300; the sweeping arms from m = 301; the mirrored fan at m = 800 all along 61 pi / 60.
TEST_F(Stage6b, Kind29Phase1FanWindows) {
    Start(29, 1, 0);
    Step();
    EXPECT_EQ(Draws(), 7u);
    ASSERT_EQ(Bullets(3), 7);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].colour, 5);
    const double S = static_cast<double>(static_cast<float>(std::atan2(300.0, 0.0)));
    const auto first = Live_bullets();
    for (int i = 0; i < 7; ++i) {
        const double a = S + 2.0 * Pi / 15.0 - i * Pi / 7.0;
        EXPECT_NEAR(first[static_cast<std::size_t>(i)]->angle, wrap(a), 1e-9) << i;
        EXPECT_NEAR(first[static_cast<std::size_t>(i)]->pos->x, 200.0 + 4.0 * std::cos(a), 1e-4);
        EXPECT_EQ(first[static_cast<std::size_t>(i)]->speed, 4.0f);
        EXPECT_EQ(first[static_cast<std::size_t>(i)]->alpha, 150.0f);
    }
    const int n = Bullets();
    boss->body1->t = 300;
    Step();
    EXPECT_EQ(Bullets(), n);
    EXPECT_FALSE(Sounded(39));
    Step();  // m = 301
    ASSERT_EQ(Bullets(1), 7);
    const double R = (5.0 * Pi / 4.0) / 130.0;
    int i = 0;
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 1) continue;
        EXPECT_NEAR(r->angle, wrap(-Pi / 60.0 - (R + i * Pi / 700.0)), 1e-9) << i;
        EXPECT_EQ(r->speed, 7.0f);
        ++i;
    }
    boss->body1->t = 800;
    Step();
    ASSERT_EQ(Bullets(2), 7);
    for (const Bullet_rec* r : Live_bullets())
        if (r->state == 2) {
            EXPECT_NEAR(r->angle, wrap(61.0 * Pi / 60.0), 1e-9);
        }
}

// Phase 1: an aimed bullet that leaves the play rectangle halts there as graphic 10 and 50 frames later
// comes back as graphic 15 at 2.5 towards the player, scattered by at most pi / 110 at level 0.
TEST_F(Stage6b, Kind29Phase1HaltedBulletsComeBackAtThePlayer) {
    Start(29, 1, 0);
    Bullet_rec* halted = nullptr;
    for (int t = 0; t < 300 && halted == nullptr; ++t) {
        Step();
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 5 || r->state == 6) halted = r;
    }
    ASSERT_NE(halted, nullptr);
    EXPECT_EQ(halted->graphic, 10);
    EXPECT_EQ(halted->speed, 0.0f);
    EXPECT_EQ(halted->frame, 1);
    const Float_pair p = *halted->pos;
    EXPECT_TRUE(p.x >= 400.0f || p.x < 0.0f || p.y >= 440.0f || p.y < 0.0f);
    for (int k = 1; k < 50; ++k) {
        Step();
        EXPECT_EQ(halted->graphic, 10);
    }
    Step();
    EXPECT_EQ(halted->graphic, 15);
    EXPECT_EQ(halted->speed, 2.5f);
    EXPECT_EQ(halted->alpha, 255.0f);
    EXPECT_TRUE(Sounded(40));
    const double aim = static_cast<double>(static_cast<float>(std::atan2(400.0 - p.y, 200.0 - p.x)));
    EXPECT_LE(turn_between(halted->angle, aim), Pi / 110.0 + 1e-6);
}

// Phase 2 at levels 0 and 3: each laser lies through where the player stood; it swells to 15 by age
// 70 - 7L, fires its ring of L + 2 there at age 71 - 7L, shrinks by 20 x 0.43333334 and goes at 111 - 7L.
TEST_F(Stage6b, Kind29Phase2LasersThroughThePlayer) {
    for (const int L : {0, 3}) {
        SCOPED_TRACE(L);
        player = Float_pair{150.0f, 350.0f};
        Start(29, 2, L);
        Step();
        EXPECT_EQ(Draws(), 2u);
        ASSERT_EQ(Lasers(1), 1);
        Laser_rec* l = Live_lasers()[0];
        EXPECT_EQ(l->pos->x, 150.0f);
        EXPECT_EQ(l->pos->y, 350.0f);
        EXPECT_EQ(l->is_protected, 1);
        const int d = 7 * L;
        for (int t = 1; t <= 111 - d; ++t) {
            Step();
            if (t == 70 - d) {
                EXPECT_EQ(Bullets(), 0);
                EXPECT_NEAR(l->width, 15.0f, 1e-4);
            }
            if (t == 71 - d) {
                ASSERT_EQ(Bullets(0), L + 2);
                const auto ring = Live_bullets();
                for (std::size_t j = 0; j < ring.size(); ++j) {
                    EXPECT_NEAR(dist(*ring[j]->pos, Float_pair{150.0f, 350.0f}), ring[j]->speed, 1e-3);
                    EXPECT_NEAR(turn_between(ring[j]->angle, ring[0]->angle),
                                std::min(wrap(j * Two_pi / (L + 2)), Two_pi - wrap(j * Two_pi / (L + 2))),
                                1e-9);
                }
            }
            if (t == 110 - d) {
                EXPECT_NEAR(l->width, 15.0f - 20.0f * 0.43333334f, 1e-3);
            }
        }
        EXPECT_EQ(l->active, 0);
        player = Float_pair{200.0f, 400.0f};
    }
}

// The contact circle of the phases that keep one: its radius at t = 0 and from t = 99 on, by level.
TEST_F(Stage6b, Kind29ContactRadiusByPhase) {
    struct Case {
        int phase, raw;
        float r0, r99;
    };
    for (const Case c : {Case{3, 0, 10.0f, 109.0f}, Case{4, 0, 10.0f, 71.875f}, Case{5, 0, 10.0f, 121.375f},
                         Case{6, 0, 10.0f, 208.0f}, Case{7, 0, 10.0f, 71.875f}, Case{7, 3, 10.0f, 164.6875f},
                         Case{9, 0, 10.0f, 109.0f}}) {
        SCOPED_TRACE(c.phase * 10 + c.raw);
        player = Float_pair{0.0f, 440.0f};  // out of reach
        Start(29, c.phase, c.raw);
        Step();
        EXPECT_EQ(boss->contact_on, 1);
        EXPECT_TRUE(Sounded(6));
        EXPECT_EQ(boss->contact_circle.r, c.r0);
        Run(99);
        EXPECT_EQ(boss->contact_circle.r, c.r99);
        Run(20);
        EXPECT_EQ(boss->contact_circle.r, c.r99);
        EXPECT_EQ(boss->contact_circle.centre->x, boss->body1->pos->x);
        player = Float_pair{200.0f, 400.0f};
    }
}

// Phase 3's bursts with the player 50 below the boss: the circle (radius t + 10) reaches the player's
// circle (radius 3) at t = 37; bursts at 37 and 62; apart from 70 to 74, so the count restarts and the
// burst comes at once at 75, then at 100.
TEST_F(Stage6b, Kind29ContactBurstsCountWhileTouching) {
    Start(29, 3, 0);
    std::vector<int> bursts;
    for (int t = 0; t <= 100; ++t) {
        player = t >= 70 && t < 75 ? Float_pair{200.0f, 400.0f} : Float_pair{200.0f, 150.0f};
        *player_circle.centre = player;
        Step();
        if (Sounded(25)) bursts.push_back(t);
        if (t == 37) {
            int thin = 0, broad = 0;
            for (const Laser_rec* l : Live_lasers()) {
                thin += l->state == -2 ? 1 : 0;
                broad += l->state == -1 ? 1 : 0;
            }
            EXPECT_EQ(thin, 1);
            EXPECT_EQ(broad, 1);
            for (const Laser_rec* l : Live_lasers())
                if (l->state < 0) {
                    EXPECT_EQ(dist(*l->pos, Float_pair{200.0f, 150.0f}), 0.0f);
                }
        }
    }
    EXPECT_EQ(bursts, (std::vector<int>{37, 62, 75, 100}));
}

// Phase 3's corner lasers at m = 100: seven on the top-right corner, 200 out along pi - (j + 1) pi / 16.
// While they hit (ages 95 to 104) they turn each bullet of state 1 they meet, frozen or not, into a
// graphic-7 bullet of state 0, which no laser converts again; a state-0 bullet on the laser stays.
TEST_F(Stage6b, Kind29Phase3CornerLasersConvertOnce) {
    Start(29, 3, 0);
    boss->body1->t = 100;
    Step();
    ASSERT_EQ(Lasers(0), 7);
    EXPECT_TRUE(Sounded(6));
    const auto beams = Live_lasers();
    for (int j = 0; j < 7; ++j) {
        const Laser_rec& l = *beams[static_cast<std::size_t>(j)];
        const double a = Pi - (j + 1) * Pi / 16.0;
        EXPECT_NEAR(l.orbit_angle, a, 1e-9);
        EXPECT_NEAR(l.angle, a, 1e-9);
        EXPECT_FLOAT_EQ(l.pos->x, static_cast<float>(400.0 + std::cos(a) * 200.0f));
        EXPECT_FLOAT_EQ(l.pos->y, static_cast<float>(0.0 + std::sin(a) * 200.0f));
        EXPECT_FLOAT_EQ(l.hit_ratio, 1.01f);
    }
    Run(94);  // through t = 194
    const Float_pair P = *beams[3]->pos;
    Bullet_rec& a = inject(*boss, P.x, P.y, 1);
    Bullet_rec& f = inject(*boss, P.x, P.y, 1);
    f.frozen = 1;
    Bullet_rec& s = inject(*boss, P.x, P.y, 0);
    Bullet_rec& far = inject(*boss, 10.0f, 430.0f, 1);
    Step();  // t = 195: the lasers hit
    EXPECT_TRUE(Sounded(9));
    EXPECT_TRUE(Sounded(40));
    // The touched slots may already hold a conversion's bullet; none of state 1 is left on the spot.
    (void)a;
    (void)f;
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state == 1) {
            EXPECT_GT(dist(*r->pos, P), 0.01f);
        }
    }
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.graphic, 3);
    EXPECT_EQ(far.active, 1);
    std::vector<Bullet_rec*> made;
    for (Bullet_rec* r : Live_bullets())
        if (r->graphic == 7 && r->frame == 1 && dist(*r->pos, P) <= 3.001f) made.push_back(r);
    ASSERT_GE(made.size(), 2u);
    for (const Bullet_rec* r : made) {
        EXPECT_EQ(r->state, 0);
        EXPECT_EQ(r->colour_override, 0);
        EXPECT_LE(r->pos->y, P.y);
    }
    Run(9);  // the lasers hit through t = 204
    for (const Bullet_rec* r : made) {
        EXPECT_EQ(r->active, 1);
        EXPECT_EQ(r->graphic, 7);
    }
}

// Phase 4 at level 0: at m = 320 every thrown bullet bursts into a laser (angle and value drawn) and
// two graphic-7 bullets (angle and speed each) of state 3 that keep the fired value 10000.
TEST_F(Stage6b, Kind29Phase4ThrownBulletsBurst) {
    Start(29, 4, 0);
    boss->body1->t = 200;
    Step();
    EXPECT_EQ(Bullets(1), 6);
    EXPECT_EQ(Draws(), 18u);
    EXPECT_EQ(flashes.size(), 6u);
    while (boss->body1->t < 320) Step();
    ASSERT_EQ(Bullets(1), 60);
    // Kept inside the field so that no burst lands beyond the cull rectangle.
    for (Bullet_rec* r : Live_bullets()) *r->pos = Float_pair{200.0f, 200.0f};
    const std::uint64_t before = Draws();
    Step();
    EXPECT_EQ(Draws() - before, 360u);
    EXPECT_EQ(Bullets(1), 0);
    EXPECT_EQ(Bullets(3), 120);
    EXPECT_EQ(Lasers(0), 60);
    EXPECT_TRUE(Sounded(40));
    for (const Bullet_rec* r : Live_bullets()) {
        EXPECT_EQ(r->value, 10000);
        EXPECT_EQ(r->colour_override, 0);
        EXPECT_EQ(r->graphic, 7);
    }
    for (const Laser_rec* l : Live_lasers()) {
        EXPECT_EQ(l->length, 200.0f);
        EXPECT_EQ(l->width, 0.5f);
        EXPECT_EQ(l->hits_on, 1);
    }
}

// Phase 4 at level 2: a falling bullet halts at age 200 with a cross of lasers 170 long, keeps still for
// 100 frames and goes on at age 300 with the speed and drift it had (the gravity of that frame is lost).
TEST_F(Stage6b, Kind29Phase4HaltAndResume) {
    Start(29, 4, 2);
    Bullet_rec& r = inject(*boss, 100.0f, 300.0f, 2);
    r.frame = 199;
    r.speed = 1.0f;
    r.vel->y = 0.5f;
    r.grace = 1000;
    Step();
    EXPECT_EQ(r.vel->y, 0.5f + 0.03f);
    const Float_pair held = *r.pos;
    Step();  // age 200
    EXPECT_EQ(r.work3, 1.0f);
    EXPECT_EQ(r.work4, 0.5f + 0.03f);
    EXPECT_EQ(r.speed, 0.0f);
    EXPECT_EQ(r.pos->x, held.x);
    EXPECT_EQ(r.pos->y, held.y);
    ASSERT_EQ(Lasers(1), 2);
    EXPECT_TRUE(Sounded(6));
    const auto cross = Live_lasers();
    EXPECT_NEAR(turn_between(cross[1]->angle, cross[0]->angle), Pi / 2.0, 1e-9);
    for (const Laser_rec* l : cross) {
        EXPECT_EQ(l->length, 170.0f);
        EXPECT_EQ(l->colour_override, 0);
        EXPECT_EQ(l->pos->x, held.x);
    }
    for (int k = 201; k < 300; ++k) {
        Step();
        if (k == 250) {
            EXPECT_EQ(cross[0]->hits_on, 1);
            EXPECT_TRUE(Sounded(40));
        }
        if (k == 295) {
            EXPECT_EQ(cross[0]->active, 0);
        }
    }
    EXPECT_EQ(r.pos->y, held.y);
    Step();  // age 300
    EXPECT_EQ(r.speed, 1.0f);
    EXPECT_EQ(r.vel->y, 0.5f + 0.03f);
    EXPECT_EQ(r.pos->x, held.x + 1.0f);
}

// Phase 5's split tree, counted by state from the first block at t = 200 (left) and the next at 250
// (right), one more each 50 frames. Whole blocks split at age 80, halves at 50, quarters (levels 2, 3)
// and, at level 3 only, eighths at 25. Left tree: halves at 280, quarters at 330, eighths at 355,
// sixteenths at 380; the right tree runs 50 frames behind.
TEST_F(Stage6b, Kind29Phase5SplitTreeByLevel) {
    struct Case {
        int raw, frame;
        int whole, halves, quarters, sixes, sixteenths, cuts;
        float six_size;
    };
    for (const Case c : {
             // L0 at 330: block 300; the right halves; the left halves split into 4 quarters (6/7),
             // cut lines of both splits.
             Case{0, 330, 1, 2, 0, 4, 0, 3, 50.0f},
             // L1 at 355: the quarters never split; blocks 300 and 350 whole.
             Case{1, 355, 2, 2, 0, 4, 0, 0, 50.0f},
             // L2 at 355: 4 quarters split into 16 eighths with 2 cut lines each.
             Case{2, 355, 2, 2, 0, 16, 0, 8, 25.0f},
             // L3 at 380: 16 eighths into 64 sixteenths (32 lines); right halves into 4 quarters (2
             // lines); block 300 into halves (1 line); block 350 whole.
             Case{3, 380, 1, 2, 4, 0, 64, 35, 25.0f},
         }) {
        SCOPED_TRACE(c.raw);
        Start(29, 5, c.raw);
        Step();
        EXPECT_EQ(Lasers(), 0);
        boss->body1->t = 200;
        Step();
        ASSERT_EQ(Lasers(1), 1);
        EXPECT_EQ(Live_lasers()[0]->graphic, 26);
        EXPECT_EQ(Live_lasers()[0]->width, 100.0f);
        while (boss->body1->t <= 280) Step();
        // The halves keep their parent's fall (81 steps) and take their own first one in the same walk.
        const float fall = 0.007f + 0.001f * static_cast<float>(c.raw);
        float v = 0.0f;
        for (int k = 0; k < 82; ++k) v += fall;
        int halves = 0;
        for (const Laser_rec* l : Live_lasers()) {
            if (l->state != 2 && l->state != 3) continue;
            ++halves;
            EXPECT_FLOAT_EQ(l->vel->y, v);
            EXPECT_EQ(l->vel->x, 0.0f);
            EXPECT_EQ(l->length, 100.0f);
            EXPECT_EQ(l->width, 50.0f);
        }
        EXPECT_EQ(halves, 2);
        while (boss->body1->t <= c.frame) Step();
        EXPECT_EQ(Lasers(1), c.whole);
        EXPECT_EQ(Lasers(2) + Lasers(3), c.halves);
        EXPECT_EQ(Lasers(4) + Lasers(5), c.quarters);
        EXPECT_EQ(Lasers(6) + Lasers(7), c.sixes);
        EXPECT_EQ(Lasers(8) + Lasers(9), c.sixteenths);
        EXPECT_EQ(Lasers(0), c.cuts);
        // The children of one parent all spin one way.
        EXPECT_EQ(Lasers(6) % 4, c.raw >= 2 ? 0 : Lasers(6) % 4);
        EXPECT_EQ(Lasers(8) % 4, 0);
        for (const Laser_rec* l : Live_lasers()) {
            if (l->state == 6 || l->state == 7) {
                EXPECT_EQ(l->length, c.six_size);
            }
            if (l->state == 8 || l->state == 9) {
                EXPECT_EQ(l->width, 12.0f);
            }
            if (l->state >= 1) {
                EXPECT_EQ(l->colour_override, 0);
            }
        }
    }
}

// Phase 6: the boss parks on the top edge; from t = 150 bullets rise from just below the field and
// burst on the contact circle into a laser 110 long and 2 splinters (level 0).
TEST_F(Stage6b, Kind29Phase6RisingBulletsBurstOnTheCircle) {
    player = Float_pair{0.0f, 440.0f};
    Start(29, 6, 0);
    Run(60);
    EXPECT_NEAR(boss->body1->pos->x, 200.0f, 0.5f);
    EXPECT_NEAR(boss->body1->pos->y, 0.0f, 0.5f);
    while (boss->body1->t < 150) Step();
    const std::uint64_t before = Draws();
    Step();
    EXPECT_EQ(Draws() - before, 2u);
    ASSERT_EQ(Bullets(1), 1);
    const Bullet_rec& r = *Live_bullets()[0];
    EXPECT_FLOAT_EQ(r.pos->y, 450.0f - 0.03f);
    EXPECT_GE(r.pos->x, 0.0f);
    EXPECT_LE(r.pos->x, 400.0f);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].colour, 2);
    bool burst = false;
    for (int t = 151; t < 600 && !burst; ++t) {
        const int splinters = Bullets(2);
        Step();
        if (Lasers(0) == 0) continue;
        burst = true;
        EXPECT_EQ(Bullets(2) - splinters, 2);
        EXPECT_TRUE(Sounded(40));
        const Laser_rec& l = *Live_lasers()[0];
        EXPECT_EQ(l.length, 110.0f);
        EXPECT_EQ(l.width, 2.5f);
        EXPECT_LE(dist(*l.pos, Float_pair{200.0f, 0.0f}), 208.0f + 3.0f + 10.0f);
    }
    EXPECT_TRUE(burst);
    player = Float_pair{200.0f, 400.0f};
}

// Phase 7 at level 3: volleys of 20 every 6 frames at m = 0 (top), 3 (bottom), 1 (left) and 4 (right),
// each bullet i preset to age i so that bullet 19 sets off the next frame; the top one draws X and 20
// values. The boss swallows what reaches it, protected bullets too.
TEST_F(Stage6b, Kind29Phase7InboundVolleysAndSwallowing) {
    player = Float_pair{0.0f, 440.0f};
    Start(29, 7, 3);
    Bullet_rec& kept = inject(*boss, 200.0f, 100.0f, 5);
    kept.is_protected = 1;
    Step();
    EXPECT_EQ(kept.active, 0);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].x, 200.0f);
    EXPECT_EQ(flashes[0].colour, 2);
    EXPECT_TRUE(Sounded(40));
    while (boss->body1->t < 150) Step();
    std::vector<int> counts;
    const std::uint64_t before = Draws();
    Step();
    EXPECT_EQ(Draws() - before, 21u);
    const auto top = Live_bullets();
    ASSERT_EQ(top.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const Bullet_rec& b = *top[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.frame, i + 1);
        EXPECT_EQ(b.graphic, i % 2 == 0 ? 10 : 3);
        EXPECT_EQ(b.is_protected, 1);
        EXPECT_EQ(b.pos->y, -20.0f);
        EXPECT_NEAR(b.angle,
                    wrap(static_cast<double>(static_cast<float>(std::atan2(120.0, 200.0 - b.pos->x)))), 1e-6);
    }
    for (int t = 151; t <= 156; ++t) {
        const int n = Bullets();
        Step();
        counts.push_back(Bullets() - n);
    }
    EXPECT_EQ(counts, (std::vector<int>{20, 0, 20, 20, 0, 20}));
    EXPECT_FLOAT_EQ(top[19]->speed, 0.6f);  // faster by 0.1 each frame from t = 151
    EXPECT_EQ(top[0]->speed, 0.0f);
    player = Float_pair{200.0f, 400.0f};
}

// Phase 8: the boss goes to the centre; fans of orbiting beams follow it; only a fan's first beam makes
// rows, at ages 108, 117, ..., 198 at level 0 and every 3 from 102 to 198 at level 3, with the three
// sounds at its even ages 70 to 218; the beams swell to 102 or 252 and sweep from age 100.
TEST_F(Stage6b, Kind29Phase8FansFollowTheBoss) {
    for (const int L : {0, 3}) {
        SCOPED_TRACE(L);
        Start(29, 8, L);
        Step();
        ASSERT_EQ(Lasers(1), 1);
        Laser_rec* first = Live_lasers()[0];
        EXPECT_EQ(first->aux1, 1.0f);
        EXPECT_EQ(first->hit_ratio, 0.6f);
        EXPECT_EQ(first->alpha, 155.0f);
        EXPECT_TRUE(Sounded(6));
        std::vector<int> rows, expected;
        for (int k = 100; k <= 199; ++k)
            if (k % (9 - 2 * L) == 0) expected.push_back(k);
        for (int t = 1; t < 300; ++t) {
            const int n = Bullets(1);
            Step();
            if (Bullets(1) > n) rows.push_back(t);
            EXPECT_EQ(Sounded(52), t % 2 == 0 && t >= 70 && t <= 218) << t;
            if (t > 30 && t < 250) {
                EXPECT_EQ(first->anchor_x, boss->body1->pos->x);
                EXPECT_EQ(first->anchor_y, boss->body1->pos->y);
            }
            if (t == 59) {
                EXPECT_EQ(first->width, L == 0 ? 102.0f : 252.0f);
            }
            if (t == 108) {
                // Bullet 0 of the row lies on the anchor, the boss having arrived at the centre.
                EXPECT_NEAR(boss->body1->pos->x, 200.0f, 0.5f);
                EXPECT_NEAR(boss->body1->pos->y, 220.0f, 0.5f);
                int on_anchor = 0;
                for (const Bullet_rec* r : Live_bullets())
                    on_anchor +=
                        r->frame == 1 && r->pos->x == first->anchor_x && r->pos->y == first->anchor_y;
                EXPECT_EQ(on_anchor, 1);
            }
            if (t == 199) {
                EXPECT_NEAR(first->orbit_angle, wrap(-11.0 * Pi / 20.0 - 100.0 * (Pi / 80.0)), 1e-9);
            }
            if (t == 249) {
                EXPECT_NEAR(first->width, 2.0f, 1e-3);
            }
            if (t == 250) {
                EXPECT_EQ(first->active, 0);
            }
        }
        EXPECT_EQ(rows, expected);
        boss->body1->t = 600;
        Step();
        for (const Laser_rec* l : Live_lasers())
            if (l->frame == 1) {
                EXPECT_EQ(l->hit_ratio, 0.8f);
            }
    }
}

// Phase 9 at level 0: t = 0 draws six stream values, the line laser's angle and value, and the four
// companions' length, turn and value; a stream bullet under all five hitting lasers is scattered once.
TEST_F(Stage6b, Kind29Phase9LinesScatterOnce) {
    Start(29, 9, 0);
    Step();
    EXPECT_EQ(Draws(), 20u);
    ASSERT_EQ(Lasers(1), 5);
    const auto beams = Live_lasers();
    EXPECT_EQ(beams[0]->length, 15000.0f);
    for (int k = 1; k <= 4; ++k) {
        const Laser_rec& l = *beams[static_cast<std::size_t>(k)];
        EXPECT_GE(l.length, 100.0f);
        EXPECT_LE(l.length, 300.0f);
        const double off = wrap(l.angle - beams[0]->angle);
        EXPECT_GE(off, (k - 1) * Pi / 8.0 - 1e-9);
        EXPECT_LE(off, (k - 1) * Pi / 8.0 + Pi / 2.0 + 1e-9);
        EXPECT_EQ(l.pos->x, 200.0f);
        EXPECT_EQ(l.pos->y, 400.0f);
    }
    Run(59);
    Bullet_rec& r = inject(*boss, 200.0f, 400.0f, 1);
    Step();  // t = 60
    EXPECT_TRUE(Sounded(9));
    EXPECT_TRUE(Sounded(40));
    (void)r;
    int scattered = 0;
    for (const Bullet_rec* b : Live_bullets())
        if (b->state == 3 && dist(*b->pos, Float_pair{200.0f, 400.0f}) <= 1.2f) {
            ++scattered;
            EXPECT_EQ(b->speed, 1.1f);
            EXPECT_EQ(b->colour_override, 0);
        }
    EXPECT_EQ(scattered, 1);
}

// Kind 29's first volley of every phase, the first and last object after the pools' move.
TEST_F(Stage6b_pin, Kind29FirstVolleysByPhase) {
    using Rows = Pin_fight::Rows;
    Check_frames(
        29,
        {
            // The cluster offsets (the second bound -6 gives +6), then K, the jitters, the drift, the angle
            // and the value; a = 0 is a multiple of 4 (state 2), turned by +aux1 in the walk.
            {"cluster laser", 0, 0, 0, 1, 9, {8}, [](boss_test::Game_draws& g, int v) {
                 const double s1 = g.Sym_float(150.0f);
                 g.Skip(1);
                 const int K = g.Sym_int(500);
                 const float x = static_cast<float>(g.Sym_int(50) + (s1 + 200.0));
                 const float y = static_cast<float>(g.Sym_int(50) + (6.0 + 44.0) + 0);
                 const float vx = g.Sym_float(0.5f), vy = g.Sym_float(0.5f);
                 const double a = g.Sym_double(Two_pi);
                 const int value = g.Sym_int(10000) + v;
                 const float turn = static_cast<float>(Two_pi / (K + 5000));
                 return Rows{{0, Want{.state = 2, .x = x + vx, .y = y + vy, .speed = 0.0f, .length = 1500.0f,
                                      .width = 2.0f, .angle = a + turn, .value = value, .hits_on = 0,
                                      .is_protected = 1, .draw_mode = 1.0f, .vx = vx, .vy = vy}}};
             }, true},
            // m = 0: the aim S = pi/2 (float), seven at S + 2pi/15 - i pi/7, speed L + 4, state 3; no weave at
            // age 0.
            {"aimed fan", 1, 0, 0, 7, 7, {39}, [](boss_test::Game_draws& g, int v) {
                 const double S = static_cast<float>(Pi / 2);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a0 = S + Two_pi / 15, a6 = S + Two_pi / 15 - 6 * Pi / 7;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 4.0f), p6 = Moved(200.0f, 100.0f, a6, 4.0f);
                 return Rows{{0, Want{.graphic = 3, .state = 3, .x = p0.x, .y = p0.y, .speed = 4.0f,
                                      .angle = a0, .value = v0, .draw_mode = 1.0f, .alpha = 150.0f}},
                             {-1, Want{.state = 3, .x = p6.x, .y = p6.y, .angle = a6}}};
             }, false, 21, 1, 5},
            // L = 3 at m = 639, the window's last frame: speed 7.
            {"mirrored aimed fan L3", 1, 3, 639, 7, -1, {39}, [](boss_test::Game_draws&, int) {
                 const double a0 = static_cast<float>(Pi / 2) - Two_pi / 15;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 7.0f);
                 return Rows{{0, Want{.state = 4, .x = p0.x, .y = p0.y, .speed = 7.0f, .angle = a0}}};
             }},
            // m = 301: the sweep opens, -pi/60 - (R + i pi/700) with R = (5pi/4)/130.
            {"sweeping fan", 1, 0, 301, 7, -1, {39}, [](boss_test::Game_draws&, int) {
                 const double R = (5 * Pi / 4) / 130;
                 const double a0 = -Pi / 60 - 1 * (R + 0 * Pi / 700), a6 = -Pi / 60 - 1 * (R + 6 * Pi / 700);
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 7.0f), p6 = Moved(200.0f, 100.0f, a6, 7.0f);
                 return Rows{{0, Want{.state = 1, .x = p0.x, .y = p0.y, .speed = 7.0f, .angle = a0}},
                             {-1, Want{.state = 1, .x = p6.x, .y = p6.y, .angle = a6}}};
             }},
            // A hair line through the player at r(pi).
            {"line through the player", 2, 0, 0, 1, 2, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Pi);
                 const int value = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.state = 1, .x = 200.0f, .y = 400.0f, .speed = 0.0f, .length = 1500.0f,
                                      .width = 2.0f, .angle = a, .value = value, .hits_on = 0,
                                      .is_protected = 1, .draw_mode = 1.0f}}};
             }, true},
            // Its ring of L + 2 at age 71 - 7L, from the player's old point, at r(1) + 2.
            {"ring on the line", 2, 0, 71, 2, 5, {39}, [](boss_test::Game_draws& g, int v) {
                 const double b = g.Sym_double(Two_pi);
                 const float s0 = g.Sym_float(1.0f) + 2.0f;
                 const int v0 = g.Sym_int(10000) + v;
                 const float s1 = g.Sym_float(1.0f) + 2.0f;
                 const Float_pair p0 = Moved(200.0f, 400.0f, b, s0), p1 = Moved(200.0f, 400.0f, b + Pi, s1);
                 return Rows{{0, Want{.graphic = 3, .state = 0, .x = p0.x, .y = p0.y, .speed = s0, .angle = b,
                                      .value = v0, .draw_mode = 1.0f}},
                             {-1, Want{.x = p1.x, .y = p1.y, .speed = s1, .angle = b + Pi}}};
             }},
            // L = 3: at age 50 (t = 50, after that frame's new line): five, 2pi/5 apart.
            {"ring on the line L3", 2, 3, 50, 5, 2 + 1 + 10, {39}, [](boss_test::Game_draws& g, int) {
                 g.Skip(2);
                 const double b = g.Sym_double(Two_pi);
                 g.Skip(8);
                 const float s4 = g.Sym_float(1.0f) + 2.0f;
                 const double a4 = b + 4 * Two_pi / 5;
                 const Float_pair p4 = Moved(200.0f, 400.0f, a4, s4);
                 return Rows{{-1, Want{.x = p4.x, .y = p4.y, .speed = s4, .angle = a4}}};
             }},
            // L + 4 at 3pi/20 - m (pi/80 + i pi/700), speed 2, state 1.
            {"spiral fan", 3, 0, 1, 4, 4, {39}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 const double a0 = 3 * Pi / 20 - 1 * (Pi / 80), a3 = 3 * Pi / 20 - 1 * (Pi / 80 + 3 * Pi / 700);
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 2.0f), p3 = Moved(200.0f, 100.0f, a3, 2.0f);
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = p0.x, .y = p0.y, .speed = 2.0f,
                                      .angle = a0, .value = v0, .draw_mode = 1.0f}},
                             {-1, Want{.x = p3.x, .y = p3.y, .angle = a3}}};
             }, false, 21, 1, 5},
            // The mirror from m = 300: 17pi/20 + (m - 300)(...).
            {"spiral fan mirrored", 3, 0, 301, 4, -1, {39}, [](boss_test::Game_draws&, int) {
                 const double a3 = 17 * Pi / 20 + 1 * (Pi / 80 + 3 * Pi / 700);
                 const Float_pair p3 = Moved(200.0f, 100.0f, a3, 2.0f);
                 return Rows{{-1, Want{.x = p3.x, .y = p3.y, .angle = a3}}};
             }},
            // m = 100: seven on the top-right corner, orbit pi - (j + 1) pi/16 at 200 (the hit ratio is left out).
            {"corner lasers", 3, 0, 100, 7, 4 + 7, {6}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(4);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a0 = Pi - Pi / 16, a6 = Pi - 7 * Pi / 16;
                 return Rows{{0, Want{.state = 0, .x = static_cast<float>(400.0 + std::cos(a0) * 200.0f),
                                      .y = static_cast<float>(0.0 + std::sin(a0) * 200.0f), .length = 1500.0f,
                                      .width = 2.0f, .angle = a0, .value = v0, .hits_on = 0,
                                      .is_protected = 1}},
                             {-1, Want{.x = static_cast<float>(400.0 + std::cos(a6) * 200.0f),
                                       .y = static_cast<float>(std::sin(a6) * 200.0f), .angle = a6}}};
             }, true},
            // m = 200: 3 (L + 2) thrown up, r(pi/2) - pi/2 at r(1) + 3, grace 200, falling 0.05; a flash each.
            {"thrown bullets", 4, 0, 200, 6, 18, {39}, [](boss_test::Game_draws& g, int v) {
                 Rows out;
                 for (int i = 0; i < 6; ++i) {
                     const double a = g.Sym_double(Pi / 2) - Pi / 2;
                     const float s = g.Sym_float(1.0f) + 3.0f;
                     const int value = g.Sym_int(10000) + v;
                     const Float_pair p = Moved(200.0f, 100.0f, a, s);
                     if (i == 0 || i == 5)
                         out.push_back({i, Want{.graphic = 3, .state = 1, .x = p.x, .y = p.y + 0.05f,
                                                .speed = s, .angle = a, .value = value, .grace = 200,
                                                .draw_mode = 1.0f, .vy = 0.05f}});
                 }
                 return out;
             }, false, 21, 6, 0},
            // t = 200: a block at the top-left corner along 0 at r(1) + 2, spun pi/100 and falling 0.007.
            {"block", 5, 0, 200, 1, 3, {39}, [](boss_test::Game_draws& g, int v) {
                 const float s = g.Sym_float(1.0f) + 2.0f;
                 const double a = g.Sym_double(Two_pi);
                 const int value = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 26, .state = 1, .x = s, .y = 0.007f, .speed = s,
                                      .length = 100.0f, .width = 100.0f, .angle = a + Pi / 100,
                                      .value = value, .colour_override = 0, .grace = 100, .hits_on = 1,
                                      .is_protected = 0, .draw_mode = 0.0f, .vy = 0.007f}}};
             }, true},
            // t = 150: one bullet below the area at x = r(W/2) + W/2, rising from 0 by 0.03.
            {"rising bullet", 6, 0, 150, 1, 2, {39}, [](boss_test::Game_draws& g, int v) {
                 const float x = g.Sym_float(200.0f) + 200.0f;
                 const int value = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = x, .y = 450.0f - 0.03f, .speed = 0.03f,
                                      .angle = -Pi / 2, .value = value, .draw_mode = 1.0f}}};
             }, false, 21, 1, 2},
            // t = 153 (m = P/2 = 9): twenty from below at (X, H + 20), aimed at the boss, ages preset 0 to 19.
            {"inbound volley", 7, 0, 153, 20, 21, {39}, [](boss_test::Game_draws& g, int v) {
                 const float X = g.Sym_float(200.0f) + 200.0f;
                 const int v0 = g.Sym_int(10000) + v;
                 const double a = std::atan2(static_cast<float>(100.0f - 460.0f), static_cast<float>(200.0f - X));
                 const double af = static_cast<float>(a);
                 return Rows{{0, Want{.graphic = 10, .state = 0, .x = X, .y = 460.0f, .speed = 0.0f,
                                      .angle = af, .value = v0, .is_protected = 1, .age = 1,
                                      .draw_mode = 1.0f, .alpha = 150.0f}},
                             {-1, Want{.graphic = 3, .x = X, .y = 460.0f, .speed = 0.0f, .angle = af,
                                       .age = 20}}};
             }, false, 21, 1, 5},
            // m = 0: the fan's first beam on its orbit of 350 about the boss at -11pi/20, aux1 marking it.
            {"first beam", 8, 0, 0, 1, 1, {6}, [](boss_test::Game_draws& g, int v) {
                 const int value = g.Sym_int(10000) + v;
                 const double a = -11 * Pi / 20;
                 return Rows{{0, Want{.x = static_cast<float>(200.0 + std::cos(a + Two_pi) * 350.0f),
                                      .y = static_cast<float>(100.0 + std::sin(a + Two_pi) * 350.0f),
                                      .length = 800.0f, .width = 2.0f, .angle = a, .value = value,
                                      .hits_on = 0, .is_protected = 1, .draw_mode = 1.0f, .alpha = 155.0f}}};
             }, true},
            // Two triples at 3pi/20 and 17pi/20 (m = 0), speed 1; then the lines through the player.
            {"triples", 9, 0, 0, 6, 20, {39, 6}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 const Float_pair p0 = Moved(200.0f, 100.0f, 3 * Pi / 20, 1.0f);
                 const Float_pair p5 = Moved(200.0f, 100.0f, 17 * Pi / 20, 1.0f);
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.0f,
                                      .angle = 3 * Pi / 20, .value = v0, .draw_mode = 1.0f}},
                             {-1, Want{.x = p5.x, .y = p5.y, .angle = 17 * Pi / 20}}};
             }, false, 21, 2, 5},
            // The line of 15000 at b, then four short ones: length r(100) + 200, angle r(pi/4) + k pi/8 + b + pi/4.
            {"lines through the player", 9, 0, 0, 5, 20, {6}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(6);
                 const double b = g.Sym_double(Two_pi);
                 const int vb = g.Sym_int(10000) + v;
                 g.Skip(9);
                 const float len = g.Sym_float(100.0f) + 200.0f;
                 const double a = g.Sym_double(Pi / 4) + 3 * Pi / 8 + b + Pi / 4;
                 const int v4 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.state = 1, .x = 200.0f, .y = 400.0f, .length = 15000.0f, .width = 2.0f,
                                      .angle = b, .value = vb, .hits_on = 0, .draw_mode = 1.0f}},
                             {-1, Want{.state = 1, .x = 200.0f, .y = 400.0f, .length = len, .width = 2.0f,
                                       .angle = a, .value = v4}}};
             }, true},
        });
}

// Kind 29's steering by phase.
TEST_F(Stage6b_pin, Kind29SteeringByPhase) {
    {
        SCOPED_TRACE("phase 1: the weave adds float(sin(k pi/10)) pi/10 at age k (state 1)");
        Start(29, 1, 0);
        Run_to(301);
        Run(4);  // ages 0 to 3 of the first sweeping volley
        const double R = (5 * Pi / 4) / 130;
        double a = -Pi / 60 - (R + 0 * Pi / 700);
        Float_pair p{200.0f, 100.0f};
        for (int k = 0; k < 4; ++k) {
            a += static_cast<double>(static_cast<float>(std::sin(k * Pi / 10))) * (Pi / 10);
            p = Moved(p.x, p.y, a, 7.0f);
        }
        const Bullet_rec* first = nullptr;
        for (const Bullet_rec* r : Live_bullets())
            if (r->state == 1 && r->frame == 4 && first == nullptr) first = r;
        ASSERT_NE(first, nullptr);
        Expect_fields(*first, Want{.x = p.x, .y = p.y, .angle = a});
    }
    {
        SCOPED_TRACE("phase 2: the line swells 2.6 a frame at ages 66-70, hits from 71, shrinks 0.43333334 at 91-110");
        Start(29, 2, 0);
        Run_to(70);
        Step();
        const Laser_rec& l = boss->lasers->Get_laser(0);
        Expect_fields(l, Want{.width = 15.0f, .hits_on = 0});
        Step();
        EXPECT_EQ(l.hits_on, 1);
        EXPECT_TRUE(Sounded(40));
        Run_to(110);
        Step();
        EXPECT_NEAR(l.width, 15.0f - 20 * 0.43333334f, 1e-4f);
        EXPECT_EQ(l.active, 1);
        Step();
        EXPECT_EQ(l.active, 0);
    }
    {
        SCOPED_TRACE("phase 5: a block spins pi/100 and falls 0.007 + 0.001 L a frame");
        Start(29, 5, 3);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run_to(200);
        Run(3);
        // Speed 2 along 0; falls 0.01, 0.02, 0.03.
        Expect_fields(boss->lasers->Get_laser(0), Want{.state = 1, .x = 6.0f, .y = 0.06f,
                                                       .angle = 3 * Pi / 100, .vy = 0.03f});
    }
    {
        SCOPED_TRACE("phase 6: a bullet from below rises ever faster, 0.03 a frame");
        Start(29, 6, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run_to(150);
        Run(3);
        Expect_fields(boss->bullets->Rec(0), Want{.state = 1, .x = 200.0f, .y = 450.0f - 0.18f, .speed = 0.09f});
    }
    {
        SCOPED_TRACE("phase 7: bullet i of an inbound volley starts 20 - i frames on, gaining 0.1 a frame");
        Start(29, 7, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run_to(153);
        Run(3);  // the last (age 19 at t = 153) gains at t = 154 and 155
        const Bullet_rec& last = boss->bullets->Rec(19);
        const Bullet_rec& first = boss->bullets->Rec(0);
        const double a = static_cast<float>(std::atan2(100.0f - 460.0f, 0.0f));
        const Float_pair p = Moved(Moved(200.0f, 460.0f, a, 0.1f).x, Moved(200.0f, 460.0f, a, 0.1f).y, a, 0.2f);
        Expect_fields(last, Want{.x = p.x, .y = p.y, .speed = 0.2f});
        Expect_fields(first, Want{.x = 200.0f, .y = 460.0f, .speed = 0.0f});
    }
    {
        SCOPED_TRACE("phase 8: a beam widens (L + 2) 50/20 a frame at ages 40-59 and sweeps pi/80 at 100-199");
        Start(29, 8, 0);
        Run_to(59);
        Step();
        const Laser_rec& l = boss->lasers->Get_laser(0);
        Expect_fields(l, Want{.width = 2.0f + 20 * 5.0f, .hits_on = 1});
        Run_to(110);
        Step();
        EXPECT_NEAR(boss_test::turn_between(l.orbit_angle, -11 * Pi / 20 - 11 * Pi / 80), 0.0, 1e-9);
    }
    {
        SCOPED_TRACE("phase 9: the lines swell 2 a frame at ages 60-64");
        Start(29, 9, 0);
        Run_to(64);
        Step();
        Expect_fields(boss->lasers->Get_laser(0), Want{.width = 12.0f, .hits_on = 1});
        Run(5);  // 65 to 69 hold
        Step();  // 70: narrows and stops hitting
        Expect_fields(boss->lasers->Get_laser(0), Want{.width = 11.0f, .hits_on = 0});
    }
}

// Phases 3 and 4: the fans at the ends of their windows and by level, the top-left corner lasers, and the
// thrown volleys after the first.
TEST_F(Stage6b_pin, Kind29Phase3And4VolleyWindows) {
    using Rows = Pin_fight::Rows;
    Check_frames(
        29,
        {
            // m = 0 at L = 3: seven, all along 3pi/20 (m = 0 adds no sweep), one value each; the circle's sound.
            {"spiral fan m0 L3", 3, 3, 0, 7, 7, {39, 6}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(5);
                 const int v6 = g.Sym_int(10000) + v;
                 const Float_pair p = Moved(200.0f, 100.0f, 3 * Pi / 20, 2.0f);
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = p.x, .y = p.y, .speed = 2.0f,
                                      .angle = 3 * Pi / 20, .value = v0, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 3, .state = 1, .x = p.x, .y = p.y, .speed = 2.0f,
                                       .angle = 3 * Pi / 20, .value = v6}}};
             }, false, 21, 1, 5},
            // m = 149, the window's last frame: 3pi/20 - 149 (pi/80 + 6 pi/700) for bullet 6.
            {"spiral fan m149 L3", 3, 3, 149, 7, 7, {39}, [](boss_test::Game_draws&, int) {
                 const double a6 = 3 * Pi / 20 - 149 * (Pi / 80 + 6 * Pi / 700);
                 const Float_pair p = Moved(200.0f, 100.0f, a6, 2.0f);
                 return Rows{{-1, Want{.x = p.x, .y = p.y, .angle = a6}}};
             }},
            {"no fan at m150", 3, 3, 150, 0, 0},
            // m = 449, the mirror's last frame: 17pi/20 + 149 (pi/80 + 3 pi/700) for bullet 3 at L = 0.
            {"mirrored fan m449", 3, 0, 449, 4, 4, {39}, [](boss_test::Game_draws&, int) {
                 const double a3 = 17 * Pi / 20 + 149 * (Pi / 80 + 3 * Pi / 700);
                 const double a0 = 17 * Pi / 20 + 149 * (Pi / 80);
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 2.0f), p3 = Moved(200.0f, 100.0f, a3, 2.0f);
                 return Rows{{0, Want{.x = p0.x, .y = p0.y, .angle = a0}}, {-1, Want{.x = p3.x, .y = p3.y, .angle = a3}}};
             }},
            {"no fan at m450", 3, 0, 450, 0, 0},
            // m = 400: the mirror's four (m - 300 = 100), then seven lasers on the top-left corner, orbit
            // pi/2 - (j + 1) pi/16 at 200.
            {"top-left corner lasers", 3, 0, 400, 7, 4 + 7, {6, 39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(4);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(5);
                 const int v6 = g.Sym_int(10000) + v;
                 const double a0 = Pi / 2 - Pi / 16, a6 = Pi / 2 - 7 * Pi / 16;
                 return Rows{{0, Want{.state = 0, .x = static_cast<float>(std::cos(a0) * 200.0f),
                                      .y = static_cast<float>(std::sin(a0) * 200.0f), .speed = 0.0f,
                                      .length = 1500.0f, .width = 2.0f, .angle = a0, .value = v0,
                                      .hits_on = 0, .is_protected = 1, .draw_mode = 1.0f}},
                             {-1, Want{.x = static_cast<float>(std::cos(a6) * 200.0f),
                                       .y = static_cast<float>(std::sin(a6) * 200.0f), .angle = a6,
                                       .value = v6}}};
             }, true},
            // Phase 4, m = 205: the second volley of six, three draws each.
            {"thrown m205", 4, 0, 205, 6, 18, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a0 = g.Sym_double(Pi / 2) - Pi / 2;
                 const float s0 = g.Sym_float(1.0f) + 3.0f;
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(12);
                 const double a5 = g.Sym_double(Pi / 2) - Pi / 2;
                 const float s5 = g.Sym_float(1.0f) + 3.0f;
                 const int v5 = g.Sym_int(10000) + v;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, s0), p5 = Moved(200.0f, 100.0f, a5, s5);
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = p0.x, .y = p0.y + 0.05f, .speed = s0,
                                      .angle = a0, .value = v0, .grace = 200, .draw_mode = 1.0f, .vy = 0.05f}},
                             {-1, Want{.state = 1, .x = p5.x, .y = p5.y + 0.05f, .speed = s5, .angle = a5,
                                       .value = v5, .vy = 0.05f}}};
             }, false, 21, 6, 0},
            // L = 3, m = 245, the last volley of the cycle: 3 (3 + 2) = 15.
            {"thrown m245 L3", 4, 3, 245, 15, 45, {39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(42);
                 const double a = g.Sym_double(Pi / 2) - Pi / 2;
                 const float s = g.Sym_float(1.0f) + 3.0f;
                 const int value = g.Sym_int(10000) + v;
                 const Float_pair p = Moved(200.0f, 100.0f, a, s);
                 return Rows{{-1, Want{.graphic = 3, .state = 1, .x = p.x, .y = p.y + 0.05f, .speed = s,
                                       .angle = a, .value = value}}};
             }, false, 21, 15, 0},
            {"none at m250", 4, 3, 250, 0, 0},
            {"none at m195", 4, 3, 195, 0, 0},
        });
}

// Phase 3's corner laser lives 115 frames, and a bullet it converts falls 0.03 a frame from the next frame;
// phase 4's burst laser and cross laser by age.
TEST_F(Stage6b_pin, Kind29Phase3And4LaserLivesAndFalls) {
    {
        SCOPED_TRACE("phase 3: corner laser swells 2.6 at ages 90-94, hits 95-104, shrinks 1.3 at 105-114");
        Start(29, 3, 0);
        boss->body1->t = 100;
        Step();
        const Laser_rec& l = *Live_lasers()[3];
        Run_to(194);
        Step();
        Expect_fields(l, Want{.width = 15.0f, .hits_on = 0});
        // Laser 3 lies along pi - 4 pi/16 from (W, 0), centred 200 out: (400 - 200 cos(pi/4), 200 sin(pi/4)).
        const float px = static_cast<float>(400.0 + std::cos(Pi - Pi / 4) * 200.0f);
        const float py = static_cast<float>(std::sin(Pi - Pi / 4) * 200.0f);
        for (int i = 0; i <= boss->bullets->Highest_used(); ++i)
            if (boss->bullets->Rec(i).active > 0) boss->bullets->Remove(i);
        ASSERT_EQ(Bullets(), 0);
        inject(*boss, px, py, 1);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Step();  // t = 195, age 95
        EXPECT_EQ(l.hits_on, 1);
        EXPECT_TRUE(Sounded(9));
        EXPECT_TRUE(Sounded(40));
        ASSERT_EQ(Bullets(), 1);
        // Every draw 0: straight up at 2, no fall in the frame it is made.
        const Bullet_rec& c = *Live_bullets()[0];
        Expect_fields(c, Want{.graphic = 7, .state = 0, .x = px, .y = py - 2.0f, .speed = 2.0f,
                              .angle = -Pi / 2, .value = Value(), .colour_override = 0, .draw_mode = 0.0f,
                              .vy = 0.0f});
        Step();
        Step();
        Expect_fields(c, Want{.state = 0, .x = px, .y = py - 6.0f + 0.03f + 0.06f, .vy = 0.06f});
        Run_to(205);
        Step();
        Expect_fields(l, Want{.width = 15.0f - 1.3f, .hits_on = 0});
        Run_to(214);
        Step();
        EXPECT_NEAR(l.width, 2.0f, 1e-4f);
        EXPECT_EQ(l.active, 1);
        Step();
        EXPECT_EQ(l.active, 0);
    }
    {
        SCOPED_TRACE("phase 4: burst laser opens 0.5 to 5 by age 9, stops hitting at 15, closes 1 a frame, goes at 20");
        Start(29, 4, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run_to(320);
        Step();
        const Laser_rec& l = *Live_lasers()[0];
        Run_to(329);
        Step();
        Expect_fields(l, Want{.width = 5.0f, .hits_on = 1});
        Run_to(335);
        Step();
        Expect_fields(l, Want{.width = 4.0f, .hits_on = 0});
        Run_to(339);
        Step();
        EXPECT_NEAR(l.width, 0.0f, 1e-5f);
        EXPECT_EQ(l.active, 1);
        Step();
        EXPECT_EQ(l.active, 0);
    }
    {
        SCOPED_TRACE("phase 4 L2: the halt's cross at b and b + pi/2, 170 long, widens 0.6 at 40-49, hits at 50, "
                     "narrows 1.2 at 90-94, goes at 95");
        Start(29, 4, 2);
        Bullet_rec& r = inject(*boss, 100.0f, 300.0f, 2);
        r.frame = 199;
        r.grace = 1000;
        Step();
        boss_test::Game_draws g = Reseed(21);
        Step();  // age 200
        EXPECT_EQ(Draws(), 3u);
        const double b = g.Sym_double(Two_pi);
        const int v0 = g.Sym_int(10000) + Value();
        const int v1 = g.Sym_int(10000) + Value();
        ASSERT_EQ(Lasers(1), 2);
        const Laser_rec& a = *Live_lasers()[0];
        Expect_fields(a, Want{.state = 1, .x = 100.0f, .y = 300.0f + 0.03f, .speed = 0.0f, .length = 170.0f,
                              .width = 1.0f, .angle = b, .value = v0, .colour_override = 0, .hits_on = 0});
        Expect_fields(*Live_lasers()[1], Want{.length = 170.0f, .angle = b + Pi / 2, .value = v1});
        Run_to(1 + 49);
        Step();
        Expect_fields(a, Want{.width = 7.0f, .hits_on = 0});
        Step();
        EXPECT_EQ(a.hits_on, 1);
        EXPECT_TRUE(Sounded(40));
        Run_to(1 + 94);
        Step();
        Expect_fields(a, Want{.width = 1.0f, .hits_on = 0});
        Step();
        EXPECT_EQ(a.active, 0);
    }
}

// Phase 1: a halted bullet at age 50 comes back as graphic 15 at 2.5 along the aim from it plus r(pi/(110 - 30L));
// at t = 0 the aimed fan's seven values come first, then that one draw.
TEST_F(Stage6b_pin, Kind29Phase1HaltedBulletDrawsItsScatterAfterTheFan) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        Start(29, 1, raw);
        Bullet_rec& r = inject(*boss, 100.0f, 300.0f, 5);
        r.graphic = 10;
        r.frame = 50;
        r.alpha = 150.0f;
        boss_test::Game_draws g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), 7u + 1u);
        EXPECT_TRUE(Sounded(40));
        g.Skip(7);
        const double a = static_cast<double>(static_cast<float>(std::atan2(400.0f - 300.0f, 200.0f - 100.0f))) +
                         g.Sym_double(Pi / (110 - 30 * raw));
        const Float_pair p = Moved(100.0f, 300.0f, a, 2.5f);
        Expect_fields(r, Want{.graphic = 15, .state = 5, .x = p.x, .y = p.y, .speed = 2.5f, .angle = a,
                              .alpha = 255.0f});
    }
}

// Phase 0 from a reseed before t = 0: the first line (its cluster offsets, K, jitters, drift, angle and value drawn
// at t = 0) has drifted 100 times by its velocity at age 100 (t = 100), where it first draws one unused angle and
// then, for each of its L + 3 bullets, r(pi/2) - pi/2, r(1) + 3 and a value.
TEST_F(Stage6b_pin, Kind29Phase0LineBulletsDrawAfterTheUnusedAngle) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        Start(29, 0, raw);
        boss_test::Game_draws g = Reseed(21);
        const double s1 = g.Sym_float(150.0f);
        g.Skip(1);
        (void)g.Sym_int(500);
        float x = static_cast<float>(g.Sym_int(50) + (s1 + 200.0));
        float y = static_cast<float>(g.Sym_int(50) + (6.0 + 44.0));
        const float vx = g.Sym_float(0.5f), vy = g.Sym_float(0.5f);
        for (int k = 0; k < 100; ++k) {
            x += vx;
            y += vy;
        }
        Run_to(100);
        g = Reseed(22);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + 3 * (raw + 3)));
        g.Skip(1);
        std::vector<const Bullet_rec*> made;
        for (const Bullet_rec* r : Live_bullets())
            if (r->frame == 1) made.push_back(r);
        ASSERT_EQ(static_cast<int>(made.size()), raw + 3);
        for (int i = 0; i < raw + 3; ++i) {
            SCOPED_TRACE(i);
            const double a = g.Sym_double(Pi / 2) - Pi / 2;
            const float s = g.Sym_float(1.0f) + 3.0f;
            const int value = g.Sym_int(10000) + Value();
            const Float_pair p = Moved(x, y, a, s);
            Expect_fields(*made[static_cast<std::size_t>(i)],
                          Want{.graphic = 3, .state = 1, .x = p.x, .y = p.y, .speed = s, .angle = a,
                               .value = value, .grace = 200, .draw_mode = 1.0f, .vy = 0.0f});
        }
    }
}

// Phase 0 with every draw 0: the cluster point is (W/2, H/10) (the vertical offset draws 0 too), so the first
// line lies at (200, 44); it swells 2.6 a frame at ages 95-99 and at 100 throws L + 3 bullets straight up at
// 3. The bullets' gravity step comes before the lasers' in the frame, so they first fall in the next one.
TEST_F(Stage6b_pin, Kind29Phase0LineThrowsAtAgeHundred) {
    Start(29, 0, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run_to(99);
    Step();
    const Laser_rec& l = boss->lasers->Get_laser(0);
    Expect_fields(l, Want{.x = 200.0f, .y = 44.0f, .width = 15.0f, .hits_on = 0});
    Step();
    EXPECT_EQ(l.hits_on, 1);
    EXPECT_TRUE(Sounded(39));
    EXPECT_TRUE(Sounded(40));
    ASSERT_EQ(Bullets(1), 3);
    for (const Bullet_rec* r : Live_bullets())
        Expect_fields(*r, Want{.graphic = 3, .state = 1, .x = 200.0f, .y = 44.0f - 3.0f, .speed = 3.0f,
                               .angle = -Pi / 2, .grace = 200, .draw_mode = 1.0f, .vy = 0.0f});
    Step();
    Expect_fields(*Live_bullets()[0], Want{.y = 41.0f - 3.0f + 0.04f, .vy = 0.04f});
}

// Phase 4 with every draw 0: at m = 320 each thrown bullet bursts into a short laser (200 long, opening 0.5 a
// frame and hitting at once) and two graphic-7 bullets straight up at 2 that keep the fired value of 10000
// (state 3 below level 2); the ten volleys of six give 60 of each.
TEST_F(Stage6b_pin, Kind29Phase4BurstAtThreeHundredTwenty) {
    Start(29, 4, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run_to(320);
    Step();
    EXPECT_TRUE(Sounded(40));
    EXPECT_EQ(Bullets(1), 0);
    ASSERT_EQ(Bullets(3), 120);
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 3) continue;
        Expect_fields(*r, Want{.graphic = 7, .speed = 2.0f, .angle = -Pi / 2, .value = 10000,
                               .colour_override = 0, .draw_mode = 0.0f});
        break;
    }
    ASSERT_EQ(Lasers(0), 60);
    Expect_fields(*Live_lasers()[0], Want{.state = 0, .length = 200.0f, .width = 0.5f, .angle = 0.0,
                                          .hits_on = 1, .is_protected = 0});
}

// ---------------------------------------------------------------- kind 30

// Phase 0 at level 0: the ring of 40 at t = 0 (the offset and 40 values, a flash each) and no disc; the
// disc at t = 50, radius 50 less 0.1 in its first scan, aimed straight down.
TEST_F(Stage6b, Kind30Phase0RingThenDisc) {
    Start(30, 0, 0);
    Step();
    EXPECT_EQ(Draws(), 41u);
    EXPECT_EQ(Bullets(2), 40);
    EXPECT_EQ(Bullets(1), 0);
    EXPECT_EQ(flashes.size(), 40u);
    while (boss->body1->t < 50) Step();
    Step();
    ASSERT_EQ(Bullets(1), 1);
    EXPECT_TRUE(Sounded(6));
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 1) continue;
        EXPECT_EQ(r->graphic, -200);
        EXPECT_EQ(r->scale, 50.0 - static_cast<double>(0.1f));
        EXPECT_EQ(r->angle, static_cast<double>(static_cast<float>(std::atan2(300.0, 0.0))));
        EXPECT_EQ(r->speed, 3.0f);
    }
}

// The conversion pass under a disc: 2 becomes 3 and 3 becomes 4 only from age 60, each change restarting
// the age, so a bullet inside the disc changes at most once a frame; 4 stays.
TEST_F(Stage6b, Kind30DiscConvertsStepByStep) {
    Start(30, 0, 0);
    boss->body1->t = 50;  // the disc comes at once, and no ring
    struct Case {
        int state, age;
        int state_after, graphic_after, age_after;
    };
    const Case cases[] = {{2, 60, 3, 3, 1}, {2, 59, 2, 10, 60}, {3, 60, 4, 7, 1}, {4, 60, 4, 10, 61}};
    std::vector<Bullet_rec*> rs;
    for (const Case& c : cases) {
        Bullet_rec& r = inject(*boss, 200.0f, 110.0f, c.state);
        r.graphic = 10;
        r.frame = c.age;
        rs.push_back(&r);
    }
    Step();
    for (std::size_t k = 0; k < rs.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rs[k]->state, cases[k].state_after);
        EXPECT_EQ(rs[k]->graphic, cases[k].graphic_after);
        EXPECT_EQ(rs[k]->frame, cases[k].age_after);
    }
    EXPECT_EQ(rs[2]->colour_override, 0);
    EXPECT_EQ(rs[2]->draw_mode, 0.0f);
    Step();  // still under the disc: the changed one waits, the one that was 59 changes now
    EXPECT_EQ(rs[0]->state, 3);
    EXPECT_EQ(rs[0]->graphic, 3);
    EXPECT_EQ(rs[1]->state, 3);
    EXPECT_EQ(rs[1]->frame, 1);
}

// Phase 1: the zones open at 200 beside the boss; a ring keeps its spacing along the rim, so its count
// is the radius over (2L + 6) x 5, the last bullet while j is below it: 167 and 125 at radius 200
// (levels 0 and 1), 25, 19, 15, 13 at the floor 30. Nothing is fired before t = 100.
TEST_F(Stage6b, Kind30Phase1RingsSizedByTheZones) {
    struct Case {
        int raw;
        float radius;
        int per_zone;
    };
    for (const Case c : {Case{0, 200.0f, 167}, Case{1, 200.0f, 125}, Case{0, 30.0f, 25}, Case{1, 30.0f, 19},
                         Case{2, 30.0f, 15}, Case{3, 30.0f, 13}}) {
        SCOPED_TRACE(c.raw * 1000 + static_cast<int>(c.radius));
        Start(30, 1, c.raw);
        Step();
        EXPECT_EQ(boss->zone_on[0], 1);
        EXPECT_EQ(boss->zone_on[1], 1);
        EXPECT_TRUE(Sounded(6));
        EXPECT_EQ(boss->zone_circle[0].r, 200.0f - 0.6f);
        EXPECT_EQ(boss->zone_circle[0].centre->x, 400.0f);
        EXPECT_EQ(boss->zone_circle[1].centre->x, 0.0f);
        const int P = 190 - 30 * c.raw;
        while (boss->body1->t < P) Step();
        EXPECT_EQ(Bullets(), 0);
        boss->zone_circle[0].r = c.radius;
        boss->zone_circle[1].r = c.radius;
        Step();
        EXPECT_EQ(Bullets(1), 2 * c.per_zone);
        // Bullet 0 of zone 0 lies on its rim straight to the right of its centre.
        const Bullet_rec& b0 = *Live_bullets()[0];
        EXPECT_NEAR(b0.pos->x - std::cos(b0.angle) * b0.speed, 400.0f + c.radius, 1e-3);
    }
}

// Phase 2: the disc's radius stops at 5; the thrown bullets slow by 0.1 to rest and drift down by
// 0.01 more a frame up to 1.5.
TEST_F(Stage6b, Kind30Phase2DiscFloorAndThrownBullets) {
    Start(30, 2, 0);
    Step();
    EXPECT_EQ(Bullets(1), 3);
    EXPECT_EQ(Bullets(2), 45);
    Bullet_rec* d = nullptr;
    Bullet_rec* thrown = nullptr;
    for (Bullet_rec* r : Live_bullets()) {
        if (r->state == 1 && d == nullptr) d = r;
        if (r->state == 2 && thrown == nullptr) thrown = r;
    }
    ASSERT_NE(d, nullptr);
    ASSERT_NE(thrown, nullptr);
    const float s0 = thrown->speed;
    EXPECT_GE(s0, 4.0f - 0.1f);
    EXPECT_EQ(thrown->vel->y, 0.01f);
    d->scale = 5.02;
    Step();
    EXPECT_EQ(d->scale, 5.0);
    Step();
    EXPECT_EQ(d->scale, 5.0);
    for (int k = 0; k < 200; ++k) Step();
    EXPECT_EQ(thrown->speed, 0.0f);
    EXPECT_EQ(thrown->vel->y, 1.5f);
}

// Phase 3: a rim bullet starts on the red area's edge, so its first scan turns it straight away from R.
TEST_F(Stage6b, Kind30Phase3RimBulletsFleeTheRedArea) {
    Start(30, 3, 0);
    boss->body1->t = 100;
    Step();
    const double a = 100 * Pi / 750.0 - Pi / 2.0;
    const Float_pair R{200.0f + 500.0f * static_cast<float>(std::cos(a)),
                       220.0f + 500.0f * static_cast<float>(std::sin(a))};
    int seen = 0;
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 1) continue;
        ++seen;
        // Moved once along its new angle, straight out from R.
        EXPECT_LT(turn_between(r->angle, std::atan2(r->pos->y - R.y, r->pos->x - R.x)), 1e-4);
        EXPECT_EQ(r->speed, 1.5f);
    }
    EXPECT_GT(seen, 0);
    EXPECT_LT(seen, 80);  // most of the rim lies beyond the cull rectangle
}

// Phase 4: the ring of 15 from offset 0 and the one protected disc, both at t = 0 only; the disc swells by
// 0.75 sin(age pi / 100) and heads for the player at 0.9 (level 0) or 1.5 (level 3).
TEST_F(Stage6b, Kind30Phase4OneDiscFollowsThePlayer) {
    for (const int L : {0, 3}) {
        SCOPED_TRACE(L);
        path = [](int f) { return Float_pair{100.0f + static_cast<float>(f), 400.0f}; };
        Start(30, 4, L);
        Step();
        const int n = 5 * L + 15;
        // A speed and a value a ring bullet, the disc's value, and the disc's two flicker draws when drawn.
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(2 * n + 1 + 2));
        EXPECT_EQ(Bullets(2), n);
        Bullet_rec* d = nullptr;
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 1) d = r;
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->is_protected, 1);
        EXPECT_EQ(d->speed, 0.2f * static_cast<float>(L) + 0.9f);
        EXPECT_EQ(d->scale, 20.0);
        double scale = 20.0;
        for (int f = 1; f <= 120; ++f) {
            const Float_pair at = *d->pos;
            Step();
            scale += 0.75 * std::sin(f * Pi / 100.0);
            EXPECT_NEAR(d->scale, scale, 1e-9);
            const Float_pair p = path(f);
            const double aim = static_cast<double>(static_cast<float>(std::atan2(p.y - at.y, p.x - at.x)));
            EXPECT_NEAR(d->angle, wrap(aim), 1e-6) << f;
        }
        int discs = 0;
        for (const Bullet_rec* r : Live_bullets()) discs += r->graphic == -200 ? 1 : 0;
        EXPECT_EQ(discs, 1);
        path = nullptr;
    }
}

// Phase 5 at level 0: lasers at t = 0, 22, 44, 110, 132, 154 (t mod 22 = 0 in the first 61 frames of
// each 100), the first across the line of the move started in the same frame; it stretches to 1500,
// thickens to 24, and at age 100 sheds 14 bullets, one to each side at n x 105 - 250 along it.
TEST_F(Stage6b, Kind30Phase5GrowingLasersShed) {
    Start(30, 5, 0);
    Step();
    ASSERT_EQ(Lasers(1), 1);
    Laser_rec* l = Live_lasers()[0];
    const Body_mover_rec& m = *boss->body1->mover;
    const double across =
        static_cast<double>(static_cast<float>(std::atan2(m.target_y - 100.0f, m.target_x - 200.0f))) +
        Pi / 2.0;
    EXPECT_NEAR(l->angle, wrap(across), 1e-6);
    EXPECT_EQ(l->pos->x, 200.0f);
    EXPECT_EQ(l->length, 25.0f);
    EXPECT_EQ(l->is_protected, 1);
    std::vector<int> made{0};
    for (int t = 1; t <= 160; ++t) {
        Step();
        if (Sounded(8)) made.push_back(t);
        if (t == 69) {
            EXPECT_EQ(l->length, 1500.0f);
            EXPECT_EQ(l->width, 24.0f);
        }
        if (t == 70) {
            EXPECT_TRUE(Sounded(7));
            EXPECT_EQ(l->hits_on, 1);
            EXPECT_EQ(l->width, 24.0f);
        }
        if (t == 100) {
            EXPECT_EQ(Bullets(1), 14);
            EXPECT_TRUE(Sounded(40));
            const Bullet_rec& b0 = *Live_bullets()[0];
            EXPECT_NEAR(b0.pos->x, l->pos->x - 250.0 * std::cos(l->angle), 1e-3);
            EXPECT_NEAR(b0.pos->y, l->pos->y - 250.0 * std::sin(l->angle), 1e-3);
            EXPECT_EQ(b0.speed, 0.0f);
            EXPECT_EQ(b0.grace, 300);
        }
        if (t == 150) {
            EXPECT_EQ(l->active, 0);
        }
    }
    EXPECT_EQ(made, (std::vector<int>{0, 22, 44, 110, 132, 154}));
}

// Phase 6: a disc falls from (0, -200) from t = 0 and from (W, -200) at t = 150; the first thrown volley
// of 55 comes at t = 100.
TEST_F(Stage6b, Kind30Phase6FallingDiscs) {
    Start(30, 6, 0);
    Step();
    ASSERT_EQ(Bullets(1), 1);
    const Bullet_rec& d = *Live_bullets()[0];
    EXPECT_NEAR(d.pos->x, 0.0f, 1e-6);  // cos of the game's pi / 2 is not quite 0
    EXPECT_EQ(d.pos->y, -199.0f);
    EXPECT_EQ(d.scale, 150.0);
    EXPECT_EQ(d.grace, 1000);
    EXPECT_TRUE(Sounded(6));
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].y, -200.0f);
    while (boss->body1->t < 100) Step();
    EXPECT_EQ(Bullets(2), 0);
    Step();
    EXPECT_EQ(Bullets(2), 55);
    while (boss->body1->t <= 150) Step();
    EXPECT_EQ(Bullets(1), 2);
}

// Phase 7 at level 0, t = 0: 60 marks (a draw each), then the two rings (19 and 3 shots, an offset and a
// value each).
TEST_F(Stage6b, Kind30Phase7MarksAndRings) {
    Start(30, 7, 0);
    Step();
    EXPECT_EQ(Draws(), 60u + 1u + 19u + 1u + 3u);
    EXPECT_EQ(Bullets(1), 19);
    EXPECT_EQ(Bullets(2), 3);
    for (const Bullet_rec* r : Live_bullets()) {
        EXPECT_EQ(r->draw_mode, 2.0f);
        EXPECT_EQ(r->speed, 1.5f);
    }
}

// Phase 8's stages from HP and time against the stored limit 5940: full HP and time give stage 0 and no
// banner; time starting halved (2970 < 3 x 5940 / 5) is stage 2 at once, banner slot 11 at t = 0 and
// slot 10 never; HP below a fifth is stage 4 with slot 13.
TEST_F(Stage6b, Kind30Phase8StagesAndBanners) {
    struct Case {
        int time_left;
        bool low_hp;
        int slot;
    };
    for (const Case c : {Case{5940, false, -1}, Case{2970, false, 11}, Case{5940, true, 13}}) {
        SCOPED_TRACE(c.slot);
        Start(30, 8, 0);
        EXPECT_EQ(boss->phase_time[8], 5940);
        boss->body1->time_left = c.time_left;
        if (c.low_hp) boss->body1->hp = boss->body1->max_hp / 5 - 1;
        Step();
        EXPECT_EQ(Sounded(44), c.slot >= 0);
        for (int s = 10; s <= 13; ++s) {
            EXPECT_EQ(boss->banners[static_cast<std::size_t>(s)].on, s == c.slot ? 1 : 0) << s;
        }
        Step();
        EXPECT_FALSE(Sounded(44));  // once a stage
    }
    // A ring fired in stage 0 keeps state 0.
    Start(30, 8, 0);
    boss->body1->t = 100;
    Step();
    EXPECT_EQ(Bullets(0), 22);
    boss->body1->time_left = 100;
    Step();
    EXPECT_EQ(Bullets(0), 22);
}

// Phase 9: a disc that sweeps over a resting bullet swallows it and grows by 1, capped at 100.
TEST_F(Stage6b, Kind30Phase9DiscsSwallowRestingBullets) {
    Start(30, 9, 0);
    Step();
    Bullet_rec* d = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 1 && d == nullptr) d = r;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Bullets(1), 10);
    EXPECT_EQ(d->scale, 10.0);
    d->scale = 99.8;
    const Float_pair at = *d->pos;
    inject(*boss, at.x, at.y, 2);
    const int resting = Bullets(2);
    Step();
    EXPECT_EQ(d->scale, 100.0);
    EXPECT_EQ(Bullets(2), resting - 1);
    // Guide lasers never hit; they start at right angles to the aim.
    ASSERT_EQ(Lasers(1), 1);
    ASSERT_EQ(Lasers(2), 1);
    for (const Laser_rec* l : Live_lasers()) {
        EXPECT_EQ(l->hits_on, 0);
        EXPECT_EQ(l->orbit_radius, 650.0f);
    }
}

// Kind 30's first volley of every phase, first and last object after the pools' move; the aim from
// (200, 100) to the player at (200, 400) is pi/2 in float.
TEST_F(Stage6b_pin, Kind30FirstVolleysByPhase) {
    using Rows = Pin_fight::Rows;
    constexpr double G = static_cast<float>(1.5707963267945);
    Check_frames(
        30,
        {
            // A ring of 20L + 40 graphic-10 bullets at 1 about o.
            {"ring", 0, 0, 0, 40, 41, {39}, [](boss_test::Game_draws& g, int v) {
                 const double o = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a39 = Two_pi * 39 / 40 + o;
                 const Float_pair p0 = Moved(200.0f, 100.0f, o, 1.0f), p39 = Moved(200.0f, 100.0f, a39, 1.0f);
                 return Rows{{0, Want{.graphic = 10, .state = 2, .x = p0.x, .y = p0.y, .speed = 1.0f,
                                      .angle = o, .value = v0, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 10, .x = p39.x, .y = p39.y, .angle = a39}}};
             }, false, 21, 40, 0},
            // t = 50: the disc of radius 50 at the aim, 3 a frame, shrinking 0.1. Drawing a disc takes two draws.
            {"disc", 0, 0, 50, 1, 1 + 2, {6}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = -200, .state = 1, .x = 200.0f, .y = 103.0f, .speed = 3.0f,
                                      .angle = G, .value = v0, .draw_mode = 1.0f,
                                      .scale = 50.0 - static_cast<double>(0.1f)}}};
             }},
            // 15L + 45 thrown up: r(pi/2) - pi/2 at r(2) + 6, slowed 0.1 and falling 0.01 in the walk; then three
            // discs at the aim - pi/4 + k pi/4. Every draw-mode-3 bullet draws once more when drawn.
            {"thrown and discs", 2, 0, 0, 48, 45 * 3 + 3 + 45 + 3 * 2, {39, 6}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Pi / 2) - Pi / 2;
                 const float s = g.Sym_float(2.0f) + 6.0f - 0.1f;
                 const int v0 = g.Sym_int(10000) + v;
                 const Float_pair p = Moved(200.0f, 100.0f, a, s);
                 const Float_pair d0 = Moved(200.0f, 100.0f, G - Pi / 4, 3.0f);
                 const Float_pair d2 = Moved(200.0f, 100.0f, G + Pi / 4, 3.0f);
                 return Rows{{0, Want{.graphic = 10, .state = 2, .x = p.x, .y = p.y + 0.01f, .speed = s,
                                      .angle = a, .value = v0, .grace = 200, .draw_mode = 3.0f, .vy = 0.01f}},
                             {45, Want{.graphic = -200, .state = 1, .x = d0.x, .y = d0.y, .speed = 3.0f,
                                       .angle = G - Pi / 4, .scale = 50.0 - static_cast<double>(0.1f)}},
                             {-1, Want{.graphic = -200, .x = d2.x, .y = d2.y, .angle = G + Pi / 4}}};
             }},
            // A ring of 5L + 15 from offset 0 at r(0.5) + 1, then the protected disc of radius 20 at 0.9.
            {"ring and follower", 4, 0, 0, 16, 31 + 2, {39, 6}, [](boss_test::Game_draws& g, int v) {
                 const float s0 = g.Sym_float(0.5f) + 1.0f;
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(28);
                 const int vd = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 10, .state = 2, .x = 200.0f + s0, .y = 100.0f, .speed = s0,
                                      .angle = 0.0, .value = v0, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = -200, .state = 1, .x = 200.0f, .y = 100.9f, .speed = 0.9f,
                                       .angle = G, .value = vd, .is_protected = 1, .draw_mode = 1.0f,
                                       .scale = 20.0}}};
             }},
            // A disc of radius 150 from (0, -200) straight down at 1, grace 1000.
            {"falling disc", 6, 0, 0, 1, 1 + 2, {6}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = -200, .state = 1, .x = 0.0f, .y = -199.0f, .speed = 1.0f,
                                      .angle = Pi / 2, .value = v0, .grace = 1000, .is_protected = 1,
                                      .draw_mode = 1.0f, .scale = 150.0}}};
             }, false, 21, 1, 0},
            // At the centre: 60 mark draws, then the rings of 7L + 19 (graphic 3, turning pi/100 by the parity of
            // j) and 3L + 3 (graphic 10) at 1.5 - 0.2L.
            {"fading rings", 7, 0, 0, 22, 84, {39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(60);
                 const double o = g.Sym_double(Pi / 10);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(18);
                 const double o2 = g.Sym_double(Pi / 10);
                 const double a0 = o + Pi / 100, a1 = Two_pi / 19 + o - Pi / 100, a21 = Two_pi * 2 / 3 + o2;
                 const Float_pair p0 = Moved(200.0f, 220.0f, a0, 1.5f), p1 = Moved(200.0f, 220.0f, a1, 1.5f),
                                  p21 = Moved(200.0f, 220.0f, a21, 1.5f);
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.5f,
                                      .angle = a0, .value = v0, .grace = 0, .draw_mode = 2.0f,
                                      .alpha = 255.0f}},
                             {1, Want{.x = p1.x, .y = p1.y, .angle = a1}},
                             {-1, Want{.graphic = 10, .state = 2, .x = p21.x, .y = p21.y, .angle = a21}}};
             }, false, 21, -1, -1, {200.0f, 220.0f}},
            // The first graphic-7 shot 40 from the player along c at r(3) + 6, braked 0.5 at once; ten discs of
            // radius 10 at the aim + k pi/5 (the guide lasers take two values). Drawn: the shot and the two
            // lasers (draw mode 3) one draw each, the discs two each.
            {"resting shots and discs", 9, 0, 0, 11, 2 + 1 + 10 + 2 + 1 + 2 + 10 * 2, {39, 8}, [](boss_test::Game_draws& g, int v) {
                 const double c = g.Sym_double(Two_pi);
                 const float s = g.Sym_float(3.0f) + 6.0f - 0.5f;
                 const int v0 = g.Sym_int(10000) + v;
                 const Float_pair p = Moved(static_cast<float>(200.0f + 40.0 * std::cos(c)),
                                            static_cast<float>(400.0f + 40.0 * std::sin(c)), c, s);
                 const Float_pair d9 = Moved(200.0f, 100.0f, G + 9 * Pi / 5, 1.0f);
                 return Rows{{0, Want{.graphic = 7, .state = 2, .x = p.x, .y = p.y, .speed = s, .angle = c,
                                      .value = v0, .colour_override = 0, .draw_mode = 3.0f}},
                             {-1, Want{.graphic = -200, .state = 1, .x = d9.x, .y = d9.y, .speed = 1.0f,
                                       .angle = G + 9 * Pi / 5, .is_protected = 1, .scale = 10.0}}};
             }},
            // The guide lasers: rays of 1300 from the boss, orbit aim + pi/2 - g pi, closing pi/200 a frame.
            {"guide lasers", 9, 0, 0, 2, -1, {8}, [](boss_test::Game_draws&, int) {
                 const double o0 = G + Pi / 2 - Pi / 200, o1 = G + Pi / 2 - Pi + Pi / 200;
                 return Rows{{0, Want{.state = 1, .x = static_cast<float>(200.0 + std::cos(o0) * 650.0f),
                                      .y = static_cast<float>(100.0 + std::sin(o0) * 650.0f), .speed = 0.0f,
                                      .length = 1300.0f, .width = 4.0f, .angle = o0, .colour_override = 1,
                                      .hits_on = 0, .is_protected = 1, .draw_mode = 3.0f}},
                             {-1, Want{.state = 2, .x = static_cast<float>(200.0 + std::cos(o1 + Two_pi) * 650.0f),
                                       .y = static_cast<float>(100.0 + std::sin(o1 + Two_pi) * 650.0f), .angle = o1}}};
             }, true},
        });
}

// Phase 6's thrown bullets at t = 100: 15L + 55 into the upper half, slowed 0.1 and falling 0.01 at once.
TEST_F(Stage6b_pin, Kind30Phase6ThrownBullets) {
    using Rows = Pin_fight::Rows;
    Check_frames(30, {{"thrown", 6, 0, 100, 55, -1, {39}, [](boss_test::Game_draws& g, int v) {
                           const double a = g.Sym_double(Pi / 2) - Pi / 2;
                           const float s = g.Sym_float(2.0f) + 6.0f - 0.1f;
                           const int v0 = g.Sym_int(10000) + v;
                           const Float_pair p = Moved(200.0f, 100.0f, a, s);
                           return Rows{{0, Want{.graphic = 10, .state = 2, .x = p.x, .y = p.y + 0.01f,
                                                .speed = s, .angle = a, .value = v0, .grace = 200,
                                                .draw_mode = 3.0f, .vy = 0.01f}}};
                       }}});
}

// Kind 30's other volleys and steering, worked by hand.
TEST_F(Stage6b_pin, Kind30VolleysAndSteeringByPhase) {
    {
        SCOPED_TRACE("phase 1: the outward rings at t = P (190 at L = 0) are sized by each zone's radius");
        Start(30, 1, 0);
        Run_to(190);
        const float r0 = boss->zone_circle[0].r, r1 = boss->zone_circle[1].r;
        const int before = Bullets();
        boss_test::Game_draws g = Reseed(6);
        Step();
        const float n0 = r0 / 6.0f * 5.0f, n1 = r1 / 6.0f * 5.0f;
        const int c0 = static_cast<int>(std::ceil(n0)), c1 = static_cast<int>(std::ceil(n1));
        EXPECT_EQ(Bullets(1) - before, c0 + c1);
        const double o = g.Sym_double(Pi / 50);
        const auto all = Live_bullets();
        std::vector<const Bullet_rec*> ring;
        for (const Bullet_rec* r : all)
            if (r->state == 1 && r->frame == 1) ring.push_back(r);
        ASSERT_EQ(static_cast<int>(ring.size()), c0 + c1);
        // Zone 0 about (400, 100): bullet 0 on its right; zone 1 about (0, 100): its last bullet.
        const Float_pair p0 = Moved(400.0f + r0, 100.0f, o + Pi / 200, 1.0f);
        Expect_fields(*ring[0], Want{.graphic = 3, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.0f,
                                     .angle = o + Pi / 200, .grace = 200, .draw_mode = 1.0f});
        const double aj = Two_pi * (c1 - 1) / static_cast<double>(n1);
        const Float_pair pl = Moved(static_cast<float>(0.0f + r1 * std::cos(aj)),
                                    static_cast<float>(100.0f + r1 * std::sin(aj)), aj + o + Pi / 200, 1.0f);
        Expect_fields(*ring.back(), Want{.x = pl.x, .y = pl.y, .angle = aj + o + Pi / 200});
    }
    {
        SCOPED_TRACE("phase 3: at t = 150 the boss's ring of 5L + 15 (graphic 12) comes before the rim's");
        Start(30, 3, 0);
        Run_to(150);
        boss_test::Game_draws g = Reseed(8);
        Step();
        const Float_pair b = *boss->body1->pos;
        const double o = g.Sym_double(Pi / 15);
        const int v0 = g.Sym_int(10000) + Value();
        std::vector<const Bullet_rec*> made;
        for (const Bullet_rec* r : Live_bullets())
            if (r->frame == 1) made.push_back(r);
        ASSERT_GE(made.size(), 15u);
        const Float_pair p0 = Moved(b.x, b.y, o, 1.0f);
        const double a14 = Two_pi * 14 / 15 + o;
        const Float_pair p14 = Moved(b.x, b.y, a14, 1.0f);
        Expect_fields(*made[0], Want{.graphic = 12, .state = 0, .x = p0.x, .y = p0.y, .speed = 1.0f,
                                     .angle = o, .value = v0, .draw_mode = 1.0f});
        Expect_fields(*made[14], Want{.graphic = 12, .x = p14.x, .y = p14.y, .angle = a14});
    }
    {
        SCOPED_TRACE("phase 5: the laser across the boss's course grows 25 a frame to 1500, then 2 a frame to 24");
        Start(30, 5, 0);
        boss_test::Game_draws g = Reseed(10);
        Step();
        // The random move's tries: the first point 200 away inside x 20..380, y 20..2H/3.
        double tx = 200.0, ty = 100.0;
        for (int k = 0; k < 1000; ++k) {
            const double th = g.Sym_double(Pi);
            const double x = 200.0f + 200.0f * std::cos(th), y = 100.0f + 200.0f * std::sin(th);
            if (x >= 20.0f && x <= 380.0f && y >= 20.0f && y <= 2.0f * 440.0f / 3.0f) {
                tx = x;
                ty = y;
                break;
            }
        }
        const int v0 = g.Sym_int(10000) + Value();
        const double a = static_cast<double>(static_cast<float>(std::atan2(static_cast<float>(ty) - 100.0f,
                                                                           static_cast<float>(tx) - 200.0f))) +
                         Pi / 2;
        const Laser_rec& l = boss->lasers->Get_laser(0);
        Expect_fields(l, Want{.state = 1, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .length = 25.0f,
                              .width = 4.0f, .angle = a, .value = v0, .hits_on = 0, .is_protected = 1,
                              .draw_mode = 3.0f});
        Run_to(69);
        Step();
        Expect_fields(l, Want{.length = 1500.0f, .width = 24.0f, .hits_on = 0});
        Step();
        EXPECT_EQ(l.hits_on, 1);
        EXPECT_TRUE(Sounded(7));
    }
    {
        SCOPED_TRACE("phase 8: the first ring at t = 100 of 6L + 22 at 1, protected, grace 100");
        Start(30, 8, 0);
        Run_to(100);
        boss_test::Game_draws g = Reseed(12);
        Step();
        const Float_pair b = *boss->body1->pos;
        const double o = g.Sym_double(Two_pi / 22);
        const int v0 = g.Sym_int(10000) + Value();
        const auto all = Live_bullets();
        ASSERT_EQ(all.size(), 22u);
        const Float_pair p0 = Moved(b.x, b.y, o, 1.0f);
        const double a21 = Two_pi * 21 / 22 + o;
        const Float_pair p21 = Moved(b.x, b.y, a21, 1.0f);
        Expect_fields(*all[0], Want{.graphic = 3, .state = 0, .x = p0.x, .y = p0.y, .speed = 1.0f, .angle = o,
                                    .value = v0, .grace = 100, .is_protected = 1, .draw_mode = 1.0f});
        Expect_fields(*all[21], Want{.x = p21.x, .y = p21.y, .angle = a21});
    }
    {
        SCOPED_TRACE("phase 2: a thrown bullet slows 0.1 a frame and falls 0.01 more a frame");
        Start(30, 2, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run(5);
        // angle -pi/2, speed 6: 5.9 .. 5.5 after the walks; drift 0.01 .. 0.05.
        const float up = 5.9f + 5.8f + 5.7f + 5.6f + 5.5f, fall = 0.01f + 0.02f + 0.03f + 0.04f + 0.05f;
        Expect_fields(boss->bullets->Rec(0), Want{.x = 200.0f, .y = 100.0f - up + fall, .speed = 5.5f, .vy = 0.05f});
    }
}

// Phase 0's conversion pass: a disc (t = 50, at the boss, 3 a frame down) changes a graphic-10 bullet of age
// 60 or more that its move passes to graphic 3 (state 3, age 0), and one of state 3 to graphic 7 drawn in
// colour 0 (state 4); a bullet of age 59 on the same spot is left alone.
TEST_F(Stage6b_pin, Kind30DiscConvertsBulletsOfAgeSixty) {
    Start(30, 0, 0);
    Run_to(51);
    auto place = [&](int state, int age, int graphic) -> Bullet_rec& {
        Bullet_rec& r = pattern_kit::Fire_onto(*boss, graphic, 200.0f, 130.0f);
        r.state = state;
        r.frame = age;
        r.speed = 0.0f;
        return r;
    };
    Bullet_rec& once = place(2, 60, 10);
    Bullet_rec& twice = place(3, 60, 3);
    Bullet_rec& young = place(2, 59, 10);
    Step();
    Expect_fields(once, Want{.graphic = 3, .state = 3, .age = 1});
    Expect_fields(twice, Want{.graphic = 7, .state = 4, .colour_override = 0, .age = 1, .draw_mode = 0.0f});
    Expect_fields(young, Want{.graphic = 10, .state = 2, .age = 60});
}

// Phase 7: a ring bullet wholly outside the circle of radius 350 - 0.3t about the boss fades 10 a frame; in
// the frame its alpha falls below 60 - 10L it is held there and turns state 10, and from the next frame it
// pulses as 50 sin(t pi/50) + 60 - 10L.
TEST_F(Stage6b_pin, Kind30Phase7BulletsFadeOutsideTheCircle) {
    Start(30, 7, 0, 1, false, Float_pair{200.0f, 220.0f});
    Run_to(10);
    Bullet_rec& r = pattern_kit::Fire_onto(*boss, 3, -45.0f, -45.0f);  // 360.9 from the boss
    r.state = 1;
    r.frame = 100;  // past its turning
    r.speed = 0.0f;
    r.alpha = 255.0f;
    r.grace = 100000;
    Run(19);
    Expect_fields(r, Want{.state = 1, .alpha = 255.0f - 190.0f});
    Step();
    Expect_fields(r, Want{.state = 10, .alpha = 60.0f});
    const int t = boss->body1->t;
    Step();
    EXPECT_NEAR(r.alpha, static_cast<float>(50.0 * std::sin(t * Pi / 50) + 60.0), 1e-3f);
}

// Phase 9: the first disc in slot order whose move passes a resting graphic-7 bullet swallows it and grows by 1
// on top of its swing of 0.5 sin(a pi/30); the disc beside it, which reaches the bullet too, finds it gone.
TEST_F(Stage6b_pin, Kind30Phase9DiscSwallowsAndGrows) {
    Start(30, 9, 0);
    Step();  // t = 0: the shot beside the player (slot 0) and ten discs (slots 1 to 10)
    Bullet_rec& rest = pattern_kit::Fire_onto(*boss, 7, 200.0f, 105.0f);
    rest.state = 2;
    rest.speed = 0.0f;
    Step();
    EXPECT_EQ(rest.active, 0);
    const double swing = 0.5 * std::sin(1 * Pi / 30);
    Expect_fields(boss->bullets->Rec(1), Want{.graphic = -200, .state = 1, .scale = 10.0 + swing + 1.0});
    Expect_fields(boss->bullets->Rec(2), Want{.graphic = -200, .state = 1, .scale = 10.0 + swing});
}

// The boss's random move as the toolkit makes it: tries of r(pi) at `distance` from (x, y) until one lies in
// the box; the count of draws and the target (narrowed to float).
struct Random_move {
    int draws = 0;
    Float_pair target{};
};
Random_move random_move(boss_test::Game_draws& g, float x, float y, float distance, float x0, float y0, float x1,
                        float y1) {
    Random_move out;
    while (out.draws < 1000) {
        const double a = g.Sym_double(3.141592653589);
        ++out.draws;
        const double cx = x + std::cos(a) * distance, cy = y + std::sin(a) * distance;
        if (x0 <= cx && cx <= x1 && y0 <= cy && cy <= y1) {
            out.target = Float_pair{static_cast<float>(cx), static_cast<float>(cy)};
            break;
        }
    }
    return out;
}

// Phase 3's two areas at t = 0: R = (200, 220 - 500) and B = (200, 220 + 500). A state-1 bullet (hit radius 2)
// whose circle reaches R's rim (distance <= 402) is turned straight away from R; one whose circle reaches B's rim
// (distance <= 552) straight at B, 0.01L + 0.03 faster. Exactly on the rim counts as inside.
TEST_F(Stage6b_pin, Kind30Phase3RimsTurnTheBulletsOnThem) {
    struct Case {
        const char* what;
        float y;
        double angle;
        float speed;
    };
    const double away_from_R = static_cast<double>(static_cast<float>(-Pi / 2)) + Pi;
    const double at_B = static_cast<float>(Pi / 2);
    for (const int raw : {0, 3}) {
        const float gain = 0.01f * static_cast<float>(raw) + 0.03f;
        const Case cases[] = {
            {"just inside R's rim", 121.5f, away_from_R, 0.0f},
            {"on R's rim", 122.0f, away_from_R, 0.0f},
            {"just outside R's rim", 122.5f, 0.0, 0.0f},
            {"just outside B's rim", 167.5f, 0.0, 0.0f},
            {"on B's rim", 168.0f, at_B, gain},
            {"just inside B's rim", 168.5f, at_B, gain},
        };
        Start(30, 3, raw);
        std::vector<Bullet_rec*> made;
        for (const Case& c : cases) {
            Bullet_rec& r = inject(*boss, 200.0f, c.y, 1);
            r.radius = 2.0f;
            made.push_back(&r);
        }
        Bullet_rec& other = inject(*boss, 200.0f, 121.5f, 2);  // not state 1: never turned
        other.radius = 2.0f;
        Step();
        for (std::size_t k = 0; k < made.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "raw " << raw << ": " << cases[k].what);
            const Float_pair p = Moved(200.0f, cases[k].y, cases[k].angle, cases[k].speed);
            Expect_fields(*made[k], Want{.state = 1, .x = p.x, .y = p.y, .speed = cases[k].speed,
                                         .angle = cases[k].angle});
        }
        Expect_fields(other, Want{.state = 2, .speed = 0.0f, .angle = 0.0});
    }
}

// Phase 5 at t = 0: the random move (from (200, 100), 200 away, in the box 20..380 by 20..2H/3) and the laser
// across its course, grown 25 in its first scan; a draw-mode-3 laser takes one draw when drawn.
TEST_F(Stage6b_pin, Kind30Phase5LaserAcrossTheFirstMove) {
    Start(30, 5, 0);
    boss_test::Game_draws g = Reseed(21);
    Step();
    const Random_move m = random_move(g, 200.0f, 100.0f, 200.0f, 20.0f, 20.0f, 380.0f, 2.0f * 440.0f / 3.0f);
    const int v = g.Sym_int(10000) + Value();
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(m.draws + 1 + 1));
    EXPECT_NEAR(boss->body1->mover->target_x, m.target.x, 1e-4f);
    EXPECT_NEAR(boss->body1->mover->target_y, m.target.y, 1e-4f);
    EXPECT_TRUE(Sounded(8));
    const double across =
        static_cast<double>(static_cast<float>(std::atan2(m.target.y - 100.0f, m.target.x - 200.0f))) + Pi / 2;
    ASSERT_EQ(Lasers(), 1);
    Expect_fields(*Live_lasers()[0], Want{.state = 1, .x = 200.0f, .y = 100.0f, .speed = 0.0f,
                                          .length = 25.0f, .width = 4.0f, .angle = across, .value = v,
                                          .hits_on = 0, .is_protected = 1, .draw_mode = 3.0f});
}

// Phase 5's shed at the first laser's age 100 (t = 100), by level: 2 (L + 7) bullets, one to each side at
// l S - 250 along it, S = (740 - 80 L) div (L + 7) (105 at L = 0, 50 at L = 3), a flash for each m = 0; they
// wait 100 frames, then gain 0.03 a frame up to 2 + 0.6666667 L.
TEST_F(Stage6b_pin, Kind30Phase5LaserShedsAndTheShedSpeedsUp) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        const int L = raw, n = L + 7, S = (740 - 80 * L) / (L + 7);
        Start(30, 5, raw);
        Step();
        const double A = Live_lasers()[0]->angle;
        Run_to(100);
        const Float_pair b = *boss->body1->pos;
        const int lasers_before = Lasers();
        boss_test::Game_draws g = Reseed(21);
        Step();
        // The move at t mod 100 = 0, at L = 3 a new laser's value (t mod 10 = 0), then the shed's values.
        const Random_move m = random_move(g, b.x, b.y, 200.0f, 20.0f, 20.0f, 380.0f, 2.0f * 440.0f / 3.0f);
        if (L == 3) g.Skip(1);
        const int v0 = g.Sym_int(10000) + Value();
        g.Skip(2 * n - 2);
        const int v_last = g.Sym_int(10000) + Value();
        const int lasers = lasers_before + (L == 3 ? 1 : 0);
        // The drawing: each shed bullet and each laser (all draw mode 3) one draw.
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(m.draws + (L == 3 ? 1 : 0) + 2 * n + 2 * n + lasers));
        EXPECT_TRUE(Sounded(40));
        EXPECT_EQ(static_cast<int>(flashes.size()), n);
        std::vector<Bullet_rec*> shed;
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 1) shed.push_back(r);
        ASSERT_EQ(static_cast<int>(shed.size()), 2 * n);
        const float d0 = -250.0f, d_last = static_cast<float>((L + 6) * S - 250);
        const Float_pair p0{static_cast<float>(200.0f + d0 * std::cos(A)), static_cast<float>(100.0f + d0 * std::sin(A))};
        const Float_pair pl{static_cast<float>(200.0f + d_last * std::cos(A)),
                            static_cast<float>(100.0f + d_last * std::sin(A))};
        Expect_fields(*shed[0], Want{.graphic = 3, .state = 1, .x = p0.x, .y = p0.y, .speed = 0.0f,
                                     .angle = A + Pi / 2, .value = v0, .grace = 300, .draw_mode = 3.0f});
        Expect_fields(*shed[1], Want{.x = p0.x, .y = p0.y, .angle = A + Pi / 2 + Pi});
        Expect_fields(*shed.back(), Want{.graphic = 3, .x = pl.x, .y = pl.y, .speed = 0.0f,
                                         .angle = A + Pi / 2 + Pi, .value = v_last});
        Bullet_rec& r = *shed[0];
        Run_to(199);
        Step();  // age 99: still at rest
        EXPECT_EQ(r.speed, 0.0f);
        Step();  // age 100: the first gain
        Expect_fields(r, Want{.x = static_cast<float>(p0.x + std::cos(A + Pi / 2) * 0.03f),
                              .y = static_cast<float>(p0.y + std::sin(A + Pi / 2) * 0.03f), .speed = 0.03f});
        // The cap 2 + 0.6666667 L is reached after ceil(cap / 0.03) gains: by age 166 at L = 0, 233 at L = 3.
        const float cap = 2.0f + 0.6666667f * static_cast<float>(L);
        Run_to(100 + (L == 0 ? 167 : 234));
        EXPECT_NEAR(r.speed, cap, 1e-6f);
        Step();
        EXPECT_NEAR(r.speed, cap, 1e-6f);
    }
}

// Phase 6: a thrown bullet needs three disc touches 60 frames apart: 2 -> 3 keeps graphic 10, 3 -> 4 is graphic
// 3, 4 -> 5 graphic 7 drawn in colour 0 with draw mode 1; each restarts the age. Meanwhile it slows 0.1 a frame
// to rest and falls 0.01 more a frame up to 1.5; the disc swells by 0.5 sin(age pi/300).
TEST_F(Stage6b_pin, Kind30Phase6ThreeTouchesChain) {
    Start(30, 6, 0);
    Bullet_rec& r = inject(*boss, 10.0f, -100.0f, 2);
    r.graphic = 10;
    r.frame = 60;
    r.speed = 0.25f;
    r.draw_mode = 3.0f;  // as the volley fires them
    r.grace = 100000;
    Step();  // t = 0: the disc from (0, -200) touches it at once
    Expect_fields(r, Want{.graphic = 10, .state = 3, .x = 10.15f, .y = -100.0f + 0.01f, .speed = 0.15f,
                          .age = 1, .vy = 0.01f});
    Bullet_rec* disc = nullptr;
    for (Bullet_rec* c : Live_bullets())
        if (c->state == 1) disc = c;
    ASSERT_NE(disc, nullptr);
    Step();
    Step();
    // Ages 1 and 2 of the disc: 150 + 0.5 (sin(pi/300) + sin(2 pi/300)).
    EXPECT_NEAR(disc->scale, 150.0 + 0.5 * (std::sin(Pi / 300) + std::sin(2 * Pi / 300)), 1e-9);
    Expect_fields(r, Want{.state = 3, .x = 10.2f, .speed = 0.0f, .age = 3, .vy = 0.03f});
    Run_to(59);
    Step();  // age 59: no touch yet
    EXPECT_EQ(r.state, 3);
    Step();  // t = 60, age 60
    Expect_fields(r, Want{.graphic = 3, .state = 4, .age = 1, .draw_mode = 3.0f});
    Run_to(120);
    Step();
    Expect_fields(r, Want{.graphic = 7, .state = 5, .colour_override = 0, .age = 1, .draw_mode = 1.0f});
    Run_to(180);
    Step();  // a fourth touch changes nothing
    Expect_fields(r, Want{.graphic = 7, .state = 5, .age = 61, .vy = 1.5f});
}

// Phase 8's later stages on bullets placed by hand (the boss kept at (200, 100), from t = 1 so that it does not
// move): a stage-1 bullet swings pi/200 for its first 100 frames (the sign by work1); from stage 2 a bullet
// outside the field is sent back at the boss once; from stage 3 a sent-back one turns graphic 12 at age 150;
// while the stage is 4 a sent-back one of age 150 or more outside the field becomes a short laser there.
TEST_F(Stage6b_pin, Kind30Phase8LaterStagesOnTheirBullets) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        Start(30, 8, raw);
        boss->body1->t = 1;
        boss->body1->hp = boss->body1->max_hp / 5 - 1;  // stage 4
        Singleton<m_ASync>::Get().loads_pending = 1;
        auto place = [&](float x, float y, int state, int age, float work1, float work2) -> Bullet_rec& {
            Bullet_rec& r = inject(*boss, x, y, state);
            r.frame = age;
            r.speed = 1.0f;
            r.grace = 100000;
            r.work3 = work1;
            r.work4 = work2;
            return r;
        };
        Bullet_rec& s0 = place(150.0f, 200.0f, 0, 0, 0.0f, 0.0f);
        Bullet_rec& even = place(250.0f, 200.0f, 1, 0, 0.0f, 0.0f);
        Bullet_rec& odd = place(250.0f, 300.0f, 1, 99, 1.0f, 0.0f);
        Bullet_rec& old = place(300.0f, 300.0f, 1, 100, 0.0f, 0.0f);
        Bullet_rec& out1 = place(300.0f, -5.0f, 1, 100, 0.0f, 0.0f);
        Bullet_rec& out2 = place(200.0f, -5.0f, 2, 100, 0.0f, 0.0f);
        Bullet_rec& back3 = place(100.0f, 300.0f, 3, 150, 0.0f, 1.0f);
        Bullet_rec& back4 = place(390.0f, 445.0f, 4, 150, 0.0f, 1.0f);
        back4.angle = 0.3;
        Step();
        EXPECT_TRUE(Sounded(44));
        EXPECT_TRUE(Sounded(62));
        EXPECT_TRUE(Sounded(8));
        Expect_fields(s0, Want{.x = 151.0f, .y = 200.0f, .angle = 0.0});
        const Float_pair pe = Moved(250.0f, 200.0f, Pi / 200, 1.0f), po = Moved(250.0f, 300.0f, -Pi / 200, 1.0f);
        Expect_fields(even, Want{.x = pe.x, .y = pe.y, .angle = Pi / 200});
        Expect_fields(odd, Want{.x = po.x, .y = po.y, .angle = -Pi / 200});
        Expect_fields(old, Want{.x = 301.0f, .angle = 0.0});
        Expect_fields(out1, Want{.state = 1, .x = 301.0f, .y = -5.0f, .angle = 0.0, .age = 101});
        // Straight back at the boss 105 below: atan2(105, 0), age restarted.
        Expect_fields(out2, Want{.state = 2, .x = 200.0f, .y = -4.0f, .angle = static_cast<float>(Pi / 2),
                                 .age = 1});
        EXPECT_EQ(out2.work4, 1.0f);
        Expect_fields(back3, Want{.graphic = 12, .state = 3});
        EXPECT_EQ(back4.active, 0);
        // The flashes of the two graphic-12 turns and the laser's.
        EXPECT_EQ(static_cast<int>(flashes.size()), 3);
        ASSERT_EQ(Lasers(1), 1);
        const Laser_rec& l = *Live_lasers()[0];
        Expect_fields(l, Want{.state = 1, .x = 390.0f, .y = 445.0f, .speed = 0.0f,
                              .length = 30.0f * static_cast<float>(raw) + 60.0f, .width = 4.0f, .angle = 0.3,
                              .value = Value(), .hits_on = 0, .is_protected = 1, .draw_mode = 3.0f});
        Step();  // sent back only once
        EXPECT_NEAR(boss_test::turn_between(out2.angle, static_cast<float>(Pi / 2)), 0.0, 1e-6);
        // The laser by age: 1 wider a frame at 60-69, hits at 70-79, 0.2 narrower at 80-129, gone at 130.
        Run_to(1 + 69);
        Step();
        Expect_fields(l, Want{.width = 14.0f, .hits_on = 0});
        Step();
        EXPECT_EQ(l.hits_on, 1);
        EXPECT_TRUE(Sounded(9));
        Run_to(1 + 80);
        Step();
        Expect_fields(l, Want{.width = 13.8f, .hits_on = 0});
        Run_to(1 + 129);
        Step();
        EXPECT_NEAR(l.width, 4.0f, 1e-4f);
        EXPECT_EQ(l.active, 1);
        Step();
        EXPECT_EQ(l.active, 0);
    }
}

// Phase 8's ring at t = 100 by level and stage: 6L + 22 at 1, colour 3 below stage 2 and 1 from it, its state the
// stage; a stage-1 ring swings at once (even index +pi/200, odd -pi/200).
TEST_F(Stage6b_pin, Kind30Phase8RingByLevelAndStage) {
    struct Case {
        int raw, stage;
    };
    for (const Case c : {Case{0, 1}, Case{3, 1}, Case{3, 2}}) {
        SCOPED_TRACE(::testing::Message() << "raw " << c.raw << " stage " << c.stage);
        const int n = 6 * c.raw + 22;
        Start(30, 8, c.raw);
        boss->body1->t = 100;
        boss->body1->hp = c.stage == 1 ? boss->body1->max_hp * 4 / 5 - 1 : boss->body1->max_hp * 3 / 5 - 1;
        boss_test::Game_draws g = Reseed(21);
        Step();
        const double o = g.Sym_double(Two_pi / n);
        const int v0 = g.Sym_int(10000) + Value();
        ASSERT_EQ(Bullets(c.stage), n);
        const auto ring = Live_bullets();
        const double swing = c.stage >= 1 ? Pi / 200 : 0.0;
        const double a0 = o + swing, al = Two_pi * (n - 1) / n + o - swing;
        const Float_pair p0 = Moved(200.0f, 100.0f, a0, 1.0f), pl = Moved(200.0f, 100.0f, al, 1.0f);
        Expect_fields(*ring[0], Want{.graphic = 3, .state = c.stage, .x = p0.x, .y = p0.y, .speed = 1.0f,
                                     .angle = a0, .value = v0, .grace = 100, .is_protected = 1,
                                     .draw_mode = 1.0f});
        EXPECT_EQ(ring[0]->work3, 0.0f);
        EXPECT_EQ(ring[0]->work4, 0.0f);
        Expect_fields(*ring.back(), Want{.state = c.stage, .x = pl.x, .y = pl.y, .angle = al});
        EXPECT_EQ(ring.back()->work3, 1.0f);
        // The ring's flash shows the colour written before the value's recolouring.
        ASSERT_FALSE(flashes.empty());
        EXPECT_EQ(flashes[0].colour, c.stage < 2 ? 3 : 1);
    }
}

// 30_1's rings at two levels, both zones set to radius 200 right before the frame: the offset is drawn first,
// then a value for every shot, zone 0 (about (400, 100)) before zone 1 (about (0, 100)). Outward rings of
// 200 / (2L + 6) x 5 a zone come at t % P = 0 from t = 100, inward ones of 200 / (6L + 18) x 5 at t % P = P / 2,
// P = 190 - 30 L; L = 3: 83.3 gives 84 at t = 100, 27.8 gives 28 at t = 150; L = 0: 55.6 gives 56 at t = 285.
TEST_F(Stage6b_pin, Kind30Phase1RingsByLevel) {
    struct Case {
        int raw, t, spacing, graphic, state;
        bool outward;
    };
    for (const Case c : {Case{3, 100, 12, 3, 1, true}, Case{3, 150, 36, 10, 0, false}, Case{0, 285, 18, 10, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << "raw " << c.raw << " t " << c.t);
        Start(30, 1, c.raw);
        Run_to(c.t - 1);
        const int quiet = Bullets();
        Step();
        EXPECT_EQ(Bullets(), quiet) << "nothing the frame before";
        const auto standing = Live_bullets();
        const std::set<const void*> before(standing.begin(), standing.end());
        boss->zone_circle[0].r = 200.0f;
        boss->zone_circle[1].r = 200.0f;
        boss_test::Game_draws g = Reseed(17);
        Step();
        const float n = 200.0f / static_cast<float>(c.spacing) * 5.0f;
        const int per_zone = static_cast<int>(std::ceil(n));
        std::vector<const Bullet_rec*> made;
        for (const Bullet_rec* r : Live_bullets())
            if (before.count(r) == 0) made.push_back(r);
        ASSERT_EQ(static_cast<int>(made.size()), 2 * per_zone);
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + 2 * per_zone));
        EXPECT_TRUE(Sounded(39));
        const double o = g.Sym_double(Pi / 50);
        const int v0 = g.Sym_int(10000) + Value();
        g.Skip(2 * per_zone - 2);
        const int v_last = g.Sym_int(10000) + Value();
        // Outward bullets of age 0 turn pi/200 in the same frame; inward ones point at their zone's centre.
        const double extra = c.outward ? o + Pi / 200 : o + Pi;
        const Float_pair p0 = Moved(600.0f, 100.0f, extra, 1.0f);
        Expect_fields(*made.front(), Want{.graphic = c.graphic, .state = c.state, .x = p0.x, .y = p0.y,
                                          .speed = 1.0f, .angle = extra, .value = v0, .grace = 200,
                                          .draw_mode = 1.0f});
        const double aj = Two_pi * (per_zone - 1) / static_cast<double>(n);
        const Float_pair pl = Moved(static_cast<float>(0.0f + 200.0f * std::cos(aj)),
                                    static_cast<float>(100.0f + 200.0f * std::sin(aj)), aj + extra, 1.0f);
        Expect_fields(*made.back(), Want{.graphic = c.graphic, .state = c.state, .x = pl.x, .y = pl.y,
                                         .angle = aj + extra, .value = v_last});
    }
}

// 30_2's two schedules at two levels: the thrown volley every 190 - 30 L frames (190; 100 at L = 3), the three
// discs every (6 - L) x 20 (120; 60 at L = 3); apart they come alone, each drawing as at t = 0.
TEST_F(Stage6b_pin, Kind30Phase2ThrownAndDiscPeriodsByLevel) {
    using Rows = Pin_fight::Rows;
    constexpr double G = static_cast<float>(1.5707963267945);
    auto discs = [](boss_test::Game_draws& g, int v) {
        const int v0 = g.Sym_int(10000) + v;
        (void)g.Sym_int(10000);
        const int v2 = g.Sym_int(10000) + v;
        const Float_pair d0 = Moved(200.0f, 100.0f, G - Pi / 4, 3.0f), d2 = Moved(200.0f, 100.0f, G + Pi / 4, 3.0f);
        const double scale = 50.0 - static_cast<double>(0.1f);
        return Rows{{0, Want{.graphic = -200, .state = 1, .x = d0.x, .y = d0.y, .speed = 3.0f,
                             .angle = G - Pi / 4, .value = v0, .draw_mode = 1.0f, .scale = scale}},
                    {-1, Want{.graphic = -200, .state = 1, .x = d2.x, .y = d2.y, .speed = 3.0f,
                              .angle = G + Pi / 4, .value = v2, .scale = scale}}};
    };
    auto thrown = [](int n) {
        return [n](boss_test::Game_draws& g, int v) {
            Rows out;
            for (int i = 0; i < n; ++i) {
                const double a = g.Sym_double(Pi / 2) - Pi / 2;
                const float s = g.Sym_float(2.0f) + 6.0f - 0.1f;
                const int value = g.Sym_int(10000) + v;
                if (i != 0 && i != n - 1) continue;
                const Float_pair p = Moved(200.0f, 100.0f, a, s);
                out.push_back({i, Want{.graphic = 10, .state = 2, .x = p.x, .y = p.y + 0.01f, .speed = s,
                                       .angle = a, .value = value, .grace = 200, .draw_mode = 3.0f,
                                       .vy = 0.01f}});
            }
            return out;
        };
    };
    Check_frames(30, {
                         {"discs alone L3", 2, 3, 60, 3, -1, {6}, discs},
                         {"none at 59 L3", 2, 3, 59, 0},
                         {"thrown alone L3", 2, 3, 100, 90, -1, {39}, thrown(90)},
                         {"none at 99 L3", 2, 3, 99, 0},
                         {"discs alone L0", 2, 0, 120, 3, -1, {6}, discs},
                         {"none at 119 L0", 2, 0, 119, 0},
                         {"thrown alone L0", 2, 0, 190, 45, -1, {39}, thrown(45)},
                         {"none at 189 L0", 2, 0, 189, 0},
                     });
}

// 30_9's guide lasers of t = 0 fire from age 150 (t = 150 at L = 0, no other volley then): each, in slot order,
// spits two short lasers, every spit drawing its x offset r(2), its y offset r(2), its turn r(pi/80) and then
// its value; sixteen draws in the routine. By then both guides have closed on the aim (pi/2 + 100 x pi/200 less),
// so a spit flies at 30 along the aim plus its turn, 2 + 50 long after its first walk.
TEST_F(Stage6b_pin, Kind30Phase9GuidesSpitFromAgeHundredFifty) {
    constexpr double G = static_cast<float>(1.5707963267945);
    Start(30, 9, 0);
    Run_to(150);
    const auto standing = Live_lasers();
    ASSERT_EQ(standing.size(), 2u);
    const std::set<const void*> before(standing.begin(), standing.end());
    boss_test::Game_draws g = Reseed(19);
    Frame(*boss);  // the routine's draws alone, before the pools are drawn
    EXPECT_EQ(Draws(), 16u);
    std::vector<const Laser_rec*> spits;
    for (const Laser_rec* l : Live_lasers())
        if (before.count(l) == 0) spits.push_back(l);
    ASSERT_EQ(spits.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int dx = g.Sym_int(2), dy = g.Sym_int(2);
        const double turn = g.Sym_double(Pi / 80);
        const int value = g.Sym_int(10000) + Value();
        const Float_pair p = Moved(200.0f + static_cast<float>(dx), 100.0f + static_cast<float>(dy), G + turn, 30.0f);
        Expect_fields(*spits[static_cast<std::size_t>(k)],
                      Want{.graphic = 16, .state = 3, .x = p.x, .y = p.y, .speed = 30.0f, .length = 52.0f,
                           .width = 10.0f, .angle = G + turn, .value = value,
                           .colour_override = k % 2 == 0 ? 2 : 4, .hits_on = 1, .draw_mode = 3.0f});
    }
}

// ---------------------------------------------------------------- kind 31

// Phase 0: the squares at t = 0 (two gate lasers, nothing fired). A fired bullet 150 below the entry
// square, wholly outside it, comes out 150 below the exit square: d = 150, a = atan2(-150, 0) - entry
// angle, at exit - d (cos, sin)(exit angle + a), heading away; it never passes again. Its echo heads
// back into the exit square and goes in the first frame from age 10 that it is clear of it.
TEST_F(Stage6b, Kind31Phase0GatesPassBulletsOnce) {
    Start(31, 0, 0);
    Step();
    EXPECT_EQ(Draws(), 2u);
    ASSERT_EQ(Lasers(1), 1);
    ASSERT_EQ(Lasers(2), 1);
    EXPECT_EQ(Bullets(), 0);
    const auto gates = Live_lasers();
    const Laser_rec& entry = *gates[0];
    const Laser_rec& out = *gates[1];
    EXPECT_EQ(entry.graphic, 61);
    EXPECT_EQ(entry.hits_on, 0);
    EXPECT_EQ(out.pos->y, 300.0f);
    Bullet_rec& r = inject(*boss, 200.0f, 250.0f, 1);
    r.frame = 40;  // past its slowing and turning
    const double exit_angle = out.angle;
    Step();
    const double a = static_cast<double>(static_cast<float>(std::atan2(-150.0, 0.0))) - entry.angle;
    EXPECT_EQ(r.state, 3);
    EXPECT_NEAR(r.pos->x, 200.0 - std::cos(exit_angle + a) * 150.0, 1e-3);
    EXPECT_NEAR(r.pos->y, 300.0 - std::sin(exit_angle + a) * 150.0, 1e-3);
    EXPECT_NEAR(turn_between(r.angle, exit_angle + a + Pi), 0.0, 1e-9);
    ASSERT_EQ(Bullets(4), 1);
    Bullet_rec* echo = nullptr;
    for (Bullet_rec* b : Live_bullets())
        if (b->state == 4) echo = b;
    ASSERT_NE(echo, nullptr);
    EXPECT_NEAR(turn_between(echo->angle, r.angle + Pi), 0.0, 1e-9);
    const Float_pair kept = *r.pos;
    for (int k = 1; k < 10; ++k) {
        Step();
        EXPECT_EQ(echo->active, 1) << k;
    }
    Step();  // age 10, well clear of the small exit square
    EXPECT_EQ(echo->active, 0);
    EXPECT_EQ(r.state, 3);
    EXPECT_EQ(r.pos->x, kept.x);
    EXPECT_NEAR(entry.width, 2.0f + 12.0f * 1.98f, 1e-3);  // twelve frames of growth so far
}

// Phase 1 at level 0, t = 0: the row (its offset and 70 values) and the ring (its base and 11 values);
// a bullet reaching the bottom edge turns back up at 0.5 and goes at age 110.
TEST_F(Stage6b, Kind31Phase1RowsTurnBackAtTheBottom) {
    Start(31, 1, 0);
    Step();
    EXPECT_EQ(Draws(), 83u);
    EXPECT_EQ(Bullets(1), 81);
    Bullet_rec& r = inject(*boss, 100.0f, 440.0f, 1);
    Step();
    EXPECT_EQ(r.state, 2);
    EXPECT_EQ(r.speed, 0.5f);
    EXPECT_EQ(r.draw_mode, 3.0f);
    EXPECT_EQ(r.frame, 1);
    EXPECT_NEAR(r.angle, wrap(-Pi / 2.0), 1e-12);
    for (int k = 1; k < 110; ++k) Step();
    EXPECT_EQ(r.active, 1);
    Step();
    EXPECT_EQ(r.active, 0);
}

// Phase 2, t = 0: fourteen bars on the belt and a volley from all of them; the bars at 480 and 640 jump to
// -320 after the volley, then slide down 1 a frame.
TEST_F(Stage6b, Kind31Phase2BeltOfBars) {
    Start(31, 2, 0);
    Step();
    ASSERT_EQ(Lasers(1), 14);
    EXPECT_EQ(Bullets(), 14);
    const auto bars = Live_lasers();
    EXPECT_EQ(bars[4]->pos->y, 320.0f + 1.0f);
    EXPECT_EQ(bars[5]->pos->y, -320.0f + 1.0f);
    EXPECT_EQ(bars[6]->pos->y, -320.0f + 1.0f);
    for (const Bullet_rec* b : Live_bullets()) {
        EXPECT_EQ(b->vel->y, 1.0f);
        EXPECT_EQ(b->grace, 300);
    }
}

// The test generator is the game's: seed 0 starts 1111, 8539, 5191 on a bound of 10000.
TEST(Pin_rows, ReferenceGeneratorRepeatsTheRunsSequence) {
    boss_test::Game_draws g(0);
    EXPECT_EQ(g.Get(10000), 1111);
    EXPECT_EQ(g.Get(10000), 8539);
    EXPECT_EQ(g.Get(10000), 5191);
}

// Phase 2's belt volley every 4 (7 - L) frames: 28 at L = 0, 16 at L = 3. At the second volley (t = P) the
// bars of rows 0, 5 and 6 stand at -320 + P (rows 5 and 6 jumped to -320 at t = 0), row 1 at -160 + P; each
// bullet leaves the bar's centre square to it into the field at 1.5, drifting down 1 a frame with the belt.
TEST_F(Stage6b_pin, Kind31Phase2BeltVolleyPeriodByLevel) {
    struct Case {
        int raw, period;
    };
    for (const Case c : {Case{0, 28}, Case{3, 16}}) {
        SCOPED_TRACE(c.raw);
        Start(31, 2, c.raw);
        Step();
        ASSERT_EQ(Bullets(), 14);
        for (int t = 1; t < c.period; ++t) {
            Step();
            EXPECT_EQ(Bullets(), 14) << t;
        }
        boss_test::Game_draws g = Reseed(9);
        Step();  // t = P
        ASSERT_EQ(Bullets(), 28);
        EXPECT_EQ(Draws(), 14u);  // one value a bullet
        EXPECT_TRUE(Sounded(39));
        ASSERT_EQ(flashes.size(), 14u);
        EXPECT_EQ(boss_test::flashes_in(flashes, 6), 14);
        const auto all = Live_bullets();
        const float P = static_cast<float>(c.period);
        const int v0 = g.Sym_int(10000) + Value();
        g.Skip(1);
        const int v2 = g.Sym_int(10000) + Value();
        g.Skip(10);
        const int v13 = g.Sym_int(10000) + Value();
        struct Row {
            const char* what;
            int slot;
            float x0, y0;
            double a;
            Want w;
        };
        const Row rows[] = {
            // Row 0, left bar: 3pi/4 - pi/2.
            {"row 0 left", 14, 0.0f, -320.0f + P, Pi / 4, {.graphic = 3, .state = 1, .value = v0,
                                                           .grace = 300, .is_protected = 0}},
            // Row 1, left bar (-160 + P): the odd rows are tagged 2.
            {"row 1 left", 16, 0.0f, -160.0f + P, Pi / 4, {.state = 2, .value = v2}},
            // Row 6, right bar: pi/4 + pi/2, on the line of row 0.
            {"row 6 right", 27, 400.0f, -320.0f + P, 3 * Pi / 4, {.graphic = 3, .state = 1, .value = v13,
                                                                  .grace = 300}},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            const Bullet_rec& b = *all[static_cast<std::size_t>(r.slot)];
            Want w = r.w;
            const Float_pair p = Moved(r.x0, r.y0, r.a, 1.5f);
            w.x = p.x;
            w.y = p.y + 1.0f;
            w.angle = r.a;
            w.speed = 1.5f;
            w.draw_mode = 2.0f;
            w.vx = 0.0f;
            w.vy = 1.0f;
            Expect_fields(b, w);
        }
        EXPECT_NEAR(flashes[0].x, 0.0f, boss_test::Pos_tol);
        EXPECT_NEAR(flashes[0].y, -320.0f + P, boss_test::Pos_tol);
    }
}

// The belt: row 4's bar (320 at t = 0) stands on the bottom edge (440) after t = 119 and is carried to -320
// at t = 120, before its slide of the frame.
TEST_F(Stage6b_pin, Kind31Phase2BarWrapsAtTheBottomEdge) {
    Start(31, 2, 0);
    Run_to(119);
    Step();
    const Laser_rec& bar = *Live_lasers()[4];
    EXPECT_EQ(bar.pos->y, 440.0f);
    EXPECT_NEAR(bar.pos->x, 0.0f, 1e-6f);
    EXPECT_NEAR(bar.angle, 3 * Pi / 4, 1e-12);
    EXPECT_EQ(bar.length, 100.0f);
    EXPECT_EQ(bar.width, 10.0f);
    Step();
    EXPECT_EQ(bar.pos->y, -319.0f);
}

// Kind 31's first volleys of phases 1, 3, 5, 6, 8 and 9, first and last object after the pools' move.
TEST_F(Stage6b_pin, Kind31FirstVolleysByPhase) {
    using Rows = Pin_fight::Rows;
    Check_frames(
        31,
        {
            // The row's offset c, 70 row bullets falling at 1.5 (half ellipse, spiral, mirror), then the ring
            // of 3L + 11 after its base.
            {"rows and ring", 1, 0, 0, 81, 83, {39}, [](boss_test::Game_draws& g, int v) {
                 const float c = g.Sym_float(200.0f);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(68);
                 const int v69 = g.Sym_int(10000) + v;
                 const double b = g.Sym_double(Two_pi);
                 const double a = -Pi / 2 - 3.0 * 29 * Pi / 29;
                 const float x69 = static_cast<float>(200.0f + c - 90.0f + 3.5 * 29 * std::cos(a));
                 const float y69 = static_cast<float>(-90.0 + 3.0 * 29 * std::sin(a));
                 const float x9 = static_cast<float>(200.0f + c + 80.0 * std::cos(9 * Pi / 9));
                 const double a80 = b + 10 * Two_pi / 11;
                 const Float_pair p80 = Moved(200.0f, 100.0f, a80, 1.5f);
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = 280.0f + c, .y = 1.5f, .speed = 1.5f,
                                      .angle = Pi / 2, .value = v0, .grace = 100, .draw_mode = 2.0f}},
                             {9, Want{.x = x9, .y = static_cast<float>(60.0 * std::sin(Pi)) + 1.5f}},
                             {10, Want{.x = 290.0f + c, .y = -88.5f}},
                             {69, Want{.x = x69, .y = y69 + 1.5f, .value = v69}},
                             {-1, Want{.graphic = 10, .state = 1, .x = p80.x, .y = p80.y, .speed = 1.5f,
                                       .angle = a80, .grace = 0, .draw_mode = 2.0f}}};
             }, false, 21, 81, 0},
            // The first spiral arm's bullet: an unused draw, then its value; angle t pi/150, speed 0.3L + 1.1.
            {"spiral arm", 3, 0, 16, 1, 2, {39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(1);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a = 16 * Pi / 150;
                 const Float_pair p = Moved(200.0f, 100.0f, a, 1.1f);
                 return Rows{{0, Want{.graphic = 12, .state = 1, .x = p.x, .y = p.y, .speed = 1.1f,
                                      .angle = a, .value = v0, .grace = 9999, .draw_mode = 1.0f}}};
             }, false, 21, 1, 0},
            // L = 3 at t = 10 (period 10): speed 2.
            {"spiral arm L3", 3, 3, 10, 1, 2, {}, [](boss_test::Game_draws&, int) {
                 const double a = 10 * Pi / 150;
                 const Float_pair p = Moved(200.0f, 100.0f, a, 2.0f);
                 return Rows{{0, Want{.x = p.x, .y = p.y, .speed = 2.0f, .angle = a}}};
             }},
            // The second arm turns back: -t pi/150 at 0.4L + 0.8 (t = 304 is a multiple of 16).
            {"spiral arm back", 3, 0, 304, 1, -1, {}, [](boss_test::Game_draws&, int) {
                 const double a = -304 * Pi / 150;
                 return Rows{{0, Want{.graphic = 12, .speed = 0.79999995f, .angle = a}}};
             }},
            // Two squares at (W/3, 0) and (2W/3, 0) drifting down at 0.3L + 1.1, grown 3.9 and turned pi/1500.
            {"drifting squares", 6, 0, 0, 2, 204, {6, 39}, [](boss_test::Game_draws& g, int v) {
                 const double a1 = g.Sym_double(Two_pi);
                 const int v1 = g.Sym_int(10000) + v;
                 const double a2 = g.Sym_double(Two_pi);
                 return Rows{{0, Want{.graphic = 61, .state = 1, .x = 400.0f / 3.0f, .y = 1.1f, .speed = 1.1f,
                                      .length = 13.9f, .width = 13.9f, .angle = a1 + Pi / 1500, .value = v1,
                                      .colour_override = 0, .hits_on = 0, .is_protected = 1}},
                             {-1, Want{.state = 2, .x = 2.0f * 400.0f / 3.0f, .y = 1.1f, .angle = a2 - Pi / 1500}}};
             }, true},
            // Streams from (300, 100) and (100, 100): w = sin(5j pi/50); the weave's first turn
            // sin(20 pi/16) pi/12; then the bullet rings of 2L + 4 from the left emitter and the right.
            {"streams and rings", 8, 0, 0, 20, 22, {39}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(11);
                 g.Skip(5);
                 const double b = g.Sym_double(Two_pi);
                 g.Skip(3);
                 const int v19 = g.Sym_int(10000) + v;
                 const double turn = std::sin(20 * Pi / 16) * Pi / 12;
                 const double a0 = -67 * Pi / 72 - 0.0 - turn;
                 const double w2 = std::sin(10 * Pi / 50);
                 const double a11 = (3 * Pi / 4) * w2 - Pi / 18 + turn;
                 const double a19 = b + 3 * Two_pi / 4;
                 const Float_pair p0 = Moved(300.0f, 100.0f, a0, 8.0f), p11 = Moved(100.0f, 100.0f, a11, 8.0f),
                                  p19 = Moved(300.0f, 100.0f, a19, 1.5f);
                 return Rows{{0, Want{.graphic = 15, .state = 2, .x = p0.x, .y = p0.y, .speed = 8.0f,
                                      .angle = a0, .value = v0, .colour_override = 0, .grace = 100,
                                      .is_protected = 1, .draw_mode = 1.0f}},
                             {11, Want{.state = 3, .x = p11.x, .y = p11.y, .angle = a11}},
                             {-1, Want{.graphic = 3, .state = 1, .x = p19.x, .y = p19.y, .speed = 1.5f,
                                       .angle = a19, .value = v19, .colour_override = 7, .grace = 0,
                                       .draw_mode = 0.0f}}};
             }},
            // A bar from the top edge at x = r(W/2) + W/2, width r(40) + 50, aimed at the player, lengthened 4 and
            // sped up 0.08 at once; its value, then its volley period r(10) + 20.
            {"bar", 9, 0, 0, 1, 4, {6}, [](boss_test::Game_draws& g, int v) {
                 const float x = g.Sym_float(200.0f) + 200.0f;
                 const float w = g.Sym_float(40.0f) + 50.0f;
                 const int v0 = g.Sym_int(10000) + v;
                 (void)g.Sym_int(10);
                 const double a = static_cast<float>(std::atan2(400.0f - 0.0f, 200.0f - x));
                 const Float_pair p = Moved(x, 0.0f, a, 1.08f);
                 return Rows{{0, Want{.graphic = 61, .state = 1, .x = p.x, .y = p.y, .speed = 1.08f,
                                      .length = 6.0f, .width = w, .angle = a, .value = v0, .hits_on = 0,
                                      .is_protected = 1}}};
             }, true},
        });
}

// Phase 0's first volley (t = 50): 3L + 11 pairs at 11, slowed 1 and turned pi/200 either way at once, still
// inside the entry square; phase 7's centre ring and first edge beam at t = 0.
TEST_F(Stage6b_pin, Kind31Phase0PairsAndPhase7FirstFrame) {
    using Rows = Pin_fight::Rows;
    Check_frames(
        31,
        {
            {"pairs", 0, 0, 50, 22, 23, {39}, [](boss_test::Game_draws& g, int v) {
                 const double b = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a0 = b + Pi / 200, a1 = b - Pi / 200, a21 = b + 10 * Two_pi / 11 - Pi / 200;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 10.0f), p1 = Moved(200.0f, 100.0f, a1, 10.0f),
                                  p21 = Moved(200.0f, 100.0f, a21, 10.0f);
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = p0.x, .y = p0.y, .speed = 10.0f,
                                      .angle = a0, .value = v0, .grace = 0, .draw_mode = 1.0f}},
                             {1, Want{.state = 2, .x = p1.x, .y = p1.y, .angle = a1}},
                             {-1, Want{.state = 2, .x = p21.x, .y = p21.y, .angle = a21}}};
             }, false, 21, 22, 6},
            {"centre ring", 7, 0, 0, 11, -1, {39}, [](boss_test::Game_draws& g, int v) {
                 const double b = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a10 = b + 10 * Two_pi / 11;
                 const Float_pair p0 = Moved(200.0f, 220.0f, b, 1.0f), p10 = Moved(200.0f, 220.0f, a10, 1.0f);
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.0f,
                                      .angle = b, .value = v0, .grace = 0, .draw_mode = 1.0f}},
                             {-1, Want{.x = p10.x, .y = p10.y, .angle = a10}}};
             }, false, 21, -1, 0},
            // The first edge beam: 10 above the top-left corner, across the field, W/14 wide, grown aux1/10.
            {"edge beam", 7, 0, 0, 1, -1, {}, [](boss_test::Game_draws&, int) {
                 return Rows{{0, Want{.state = 1, .x = 0.0f, .y = -10.0f, .length = 10.0f + 55.0f,
                                      .width = 400.0f / 14.0f, .angle = Pi / 2}}};
             }, true},
        });
}

// Phase 8's first ring of lines at t = 100, after that frame's stream values: 4L + 13 lines through each
// emitter, the right one first, 1500 long and 3 wide in colour 7, harmless for now.
TEST_F(Stage6b_pin, Kind31Phase8FirstRingOfLines) {
    using Rows = Pin_fight::Rows;
    Check_frames(31, {{"ring of lines", 8, 0, 100, 26, -1, {}, [](boss_test::Game_draws& g, int v) {
                           g.Skip(12);
                           const double b = g.Sym_double(Two_pi);
                           const int v0 = g.Sym_int(10000) + v;
                           return Rows{{0, Want{.graphic = 16, .state = 1, .x = 300.0f, .y = 100.0f,
                                                .speed = 0.0f, .length = 1500.0f, .width = 3.0f, .angle = b,
                                                .value = v0, .colour_override = 7, .hits_on = 0,
                                                .is_protected = 1, .draw_mode = 0.0f}},
                                       {1, Want{.x = 100.0f, .y = 100.0f, .angle = b}},
                                       {-1, Want{.x = 100.0f, .y = 100.0f, .angle = b + 12 * Two_pi / 13}}};
                       }, true}});
}

// Phase 9: the bar's first grid at its age P div 2 (P = r(10) + 20, drawn last at its spawn): nx and ny from
// r(1) + 3 each, and bullet (0, 0) at the bar's corner A/2 along it and B/2 across, A its length then. The bar
// has flown along its aim at 1 + 0.08 (i + 1) and grown 4 a frame.
TEST_F(Stage6b_pin, Kind31Phase9FirstGridOfTheBar) {
    Start(31, 9, 0);
    boss_test::Game_draws g = Reseed(33);
    Step();
    const float x0 = g.Sym_float(200.0f) + 200.0f;
    const float B = g.Sym_float(40.0f) + 50.0f;
    (void)g.Sym_int(10000);
    const int P = g.Sym_int(10) + 20;
    const double th = static_cast<float>(std::atan2(400.0f - 0.0f, 200.0f - x0));
    const int k = P / 2;
    Float_pair at{x0, 0.0f};
    float v = 1.0f;
    for (int i = 0; i < k; ++i) {
        v += 0.08f;
        at = Moved(at.x, at.y, th, v);
    }
    Run_to(k);
    boss_test::Game_draws h = Reseed(35);
    Step();
    const int nx = h.Sym_int(1) + 3, ny = h.Sym_int(1) + 3;
    const int v0 = h.Sym_int(10000) + Value();
    ASSERT_EQ(Bullets(1), nx * ny);
    const float A = 2.0f + 4.0f * static_cast<float>(k + 1);
    const Bullet_rec& first = *Live_bullets()[0];
    Expect_fields(first, Want{.graphic = 3, .state = 1,
                              .x = static_cast<float>(at.x + std::cos(th) * (A / 2) + std::cos(th + Pi / 2) * (B / 2)),
                              .y = static_cast<float>(at.y + std::sin(th) * (A / 2) + std::sin(th + Pi / 2) * (B / 2)),
                              .speed = 0.0f, .angle = 0.0, .value = v0, .is_protected = 0, .draw_mode = 1.0f});
    EXPECT_TRUE(Sounded(39));
    EXPECT_TRUE(flashes.empty());
}

// Phase 5's first outline at the square's age 50 (t = 100): A = 450 sin(50 pi/750), theta = 4 pi sin(...);
// the first point at the corner, aimed at the centre, with a colour of six drawn before its value.
TEST_F(Stage6b_pin, Kind31Phase5OutlineOfTheMirroredSquare) {
    Start(31, 5, 0);
    Run_to(100);
    boss_test::Game_draws g = Reseed(14);
    Step();
    const float s = static_cast<float>(std::sin(50 * Pi / 750));
    const float A = 450.0f * s;
    const double th = 4 * Pi * s;
    const auto all = Live_bullets();
    ASSERT_EQ(all.size(), 28u);
    const int colour = g.Get(6);
    const int v0 = g.Sym_int(10000) + Value();
    const float x = static_cast<float>(200.0f + std::sin(th + Pi / 2) * (A / 2) + std::sin(th) * (A / 2));
    const float y = static_cast<float>(220.0f + std::cos(th + Pi / 2) * (A / 2) + std::cos(th) * (A / 2));
    Expect_fields(*all[0], Want{.graphic = 3, .state = 1, .x = x, .y = y, .speed = 0.0f,
                                .angle = static_cast<float>(std::atan2(220.0f - y, 200.0f - x)), .value = v0,
                                .grace = 200, .draw_mode = 1.0f});
    EXPECT_EQ(flashes[0].colour, colour);
    // The last: side 3, i = 6, p = A/2 - 6A/7.
    const double al = th + 3 * Pi / 2;
    const double p = A / 2 - 6 * A / 7;
    const float xl = static_cast<float>(200.0f + std::sin(al + Pi / 2) * p + std::sin(al) * (A / 2));
    const float yl = static_cast<float>(220.0f + std::cos(al + Pi / 2) * p + std::cos(al) * (A / 2));
    Expect_fields(*all[27], Want{.x = xl, .y = yl});
    // The square itself: 450 s on both sides, turned 4 pi s.
    Expect_fields(*Live_lasers()[0], Want{.length = A, .width = A, .angle = th});
    // From age 50 the bullets gain 0.01 a frame.
    Run_to(150);
    Step();
    EXPECT_NEAR(all[0]->speed, 0.01f, 1e-6f);
}

// Phase 3 at level 0: at t = 0 the boss's disc has radius 0 and the spiral bullet (one unused draw and its
// value) stays; the first bullet to leave the disc reappears on the player's disc, flying at the player.
TEST_F(Stage6b, Kind31Phase3PassToThePlayersDisc) {
    Start(31, 3, 0);
    Step();
    EXPECT_EQ(Draws(), 2u);
    EXPECT_EQ(Bullets(1), 1);
    EXPECT_TRUE(Sounded(6));
    bool passed = false;
    for (int t = 1; t < 400 && !passed; ++t) {
        Step();
        for (const Bullet_rec* b : Live_bullets()) {
            if (b->state != 2) continue;
            passed = true;
            const double u = (t - 60) * Pi / 750.0;
            const float r2 = static_cast<float>(50.0 * std::cos(u) + 100.0);
            // Moved once towards the player after landing on the rim.
            EXPECT_NEAR(dist(*b->pos, Float_pair{200.0f, 400.0f}), r2 - b->speed, 1e-2);
            EXPECT_EQ(b->grace, 200);
            EXPECT_EQ(b->frame, 1);
        }
    }
    EXPECT_TRUE(passed);
}

// Phase 4 at level 0: the ring of twenty bars opens 2.5 a frame and turns pi / 150 a frame; all bars
// fire together first at age 106.
TEST_F(Stage6b, Kind31Phase4RingOfBars) {
    Start(31, 4, 0);
    std::vector<int> volleys;
    for (int t = 0; t <= 160; ++t) {
        const int n = Bullets();
        Step();
        if (Bullets() > n) volleys.push_back(t);
        if (t == 50) {
            ASSERT_EQ(Lasers(1), 20);
            const Laser_rec& l = *Live_lasers()[0];
            const double theta = 50 * Pi / 150.0;
            EXPECT_FLOAT_EQ(l.pos->x, static_cast<float>(200.0f + 125.0f * std::cos(theta)));
            EXPECT_FLOAT_EQ(l.pos->y, static_cast<float>(220.0f + 125.0f * std::sin(theta)));
        }
    }
    EXPECT_EQ(volleys, (std::vector<int>{106, 159}));
}

// Phase 4's volley every 53 - 10 L frames of the bars' age from 100: 106 and 159 at L = 0, 115 and 138 at
// L = 3. At the first, bar n stands at radius 250 on theta = n pi/10 + k pi/150 and fires inwards (theta + pi)
// at 0.1 L + 0.7; the bar lies across its radius (theta + 3 pi/2).
TEST_F(Stage6b_pin, Kind31Phase4RingVolleyTimingByLevel) {
    struct Case {
        int raw, first, second;
        float speed;
    };
    for (const Case c : {Case{0, 106, 159, 0.7f}, Case{3, 115, 138, 1.0f}}) {
        SCOPED_TRACE(c.raw);
        Start(31, 4, c.raw);
        std::vector<int> volleys;
        for (int t = 0; t < c.first; ++t) {
            Step();
            if (Bullets() > 0 && volleys.empty()) volleys.push_back(t);
        }
        EXPECT_TRUE(volleys.empty());
        boss_test::Game_draws g = Reseed(4);
        Step();  // t = first
        ASSERT_EQ(Bullets(1), 20);
        EXPECT_EQ(Draws(), 20u);
        EXPECT_TRUE(Sounded(39));
        EXPECT_EQ(boss_test::flashes_in(flashes, 6), 20);
        const int v0 = g.Sym_int(10000) + Value();
        g.Skip(18);
        const int v19 = g.Sym_int(10000) + Value();
        const auto bars = Live_lasers();
        const auto shots = Live_bullets();
        for (const int n : {0, 19}) {
            SCOPED_TRACE(n);
            const double theta = n * Pi / 10.0 + c.first * Pi / 150.0;
            const float bx = static_cast<float>(200.0f + 250.0f * std::cos(theta));
            const float by = static_cast<float>(220.0f + 250.0f * std::sin(theta));
            Expect_fields(*bars[static_cast<std::size_t>(n)],
                   Want{.graphic = 61, .state = 1, .x = bx, .y = by, .length = 50.0f, .width = 10.0f,
                        .angle = theta + 3 * Pi / 2, .hits_on = 0});
            const Float_pair p = Moved(bx, by, theta + Pi, c.speed);
            Expect_fields(*shots[static_cast<std::size_t>(n)],
                   Want{.graphic = 3, .state = 1, .x = p.x, .y = p.y, .speed = c.speed, .angle = theta + Pi,
                        .value = n == 0 ? v0 : v19, .grace = 100, .is_protected = 0, .draw_mode = 2.0f});
        }
        for (int t = c.first + 1; t < c.second; ++t) {
            Step();
            EXPECT_EQ(Bullets(), 20) << t;
        }
        Step();
        EXPECT_EQ(Bullets(1), 40);
    }
}

// Phase 5 at level 0: the boss glides to the centre, the square comes at t = 50 and first fires at its age
// 50 (t = 100): 4 x 7 bullets on its outline, none before.
TEST_F(Stage6b, Kind31Phase5SquareFiresAtAge50) {
    Start(31, 5, 0);
    while (boss->body1->t < 100) Step();
    EXPECT_EQ(Bullets(), 0);
    ASSERT_EQ(Lasers(1), 1);
    EXPECT_NEAR(boss->body1->pos->x, 200.0f, 0.5f);
    EXPECT_NEAR(boss->body1->pos->y, 220.0f, 0.5f);
    Step();
    EXPECT_EQ(Bullets(1), 28);
    for (const Bullet_rec* r : Live_bullets()) {
        EXPECT_EQ(r->speed, 0.0f);
        EXPECT_EQ(r->grace, 200);
    }
}

// Phase 6: each square's lattice follows its position, growth and turn; when the square goes, its 99
// lattice bullets go in the same frame and the place-0 bullet stays at the square's first centre.
TEST_F(Stage6b, Kind31Phase6LatticesFollowTheirSquares) {
    Start(31, 6, 0);
    Step();
    ASSERT_EQ(Lasers(1), 1);
    ASSERT_EQ(Lasers(2), 1);
    EXPECT_EQ(Bullets(), 200);
    EXPECT_EQ(Bullets(0), 2);
    Run(30);
    const auto squares = Live_lasers();
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state == 0) {
            EXPECT_NEAR(r->pos->y, 0.0f, 1e-6);
            continue;
        }
        const Laser_rec& l = *squares[static_cast<std::size_t>(r->work3)];
        // The routine placed it before the pool moved the square down by its speed.
        const double a = l.length / 2.0f - static_cast<float>(r->state / 10) * l.length / 9.0f;
        const double b = l.width / 2.0f - static_cast<float>(r->state % 10) * l.width / 9.0f;
        const double x = l.pos->x + std::cos(l.angle) * a + std::cos(l.angle + Pi / 2.0) * b;
        const double y = l.pos->y - l.speed + std::sin(l.angle) * a + std::sin(l.angle + Pi / 2.0) * b;
        EXPECT_NEAR(r->pos->x, x, 1e-2);
        EXPECT_NEAR(r->pos->y, y, 1e-2);
    }
    squares[0]->pos->y = 2000.0f;  // well below the field: it goes in the next frame
    Step();
    EXPECT_EQ(squares[0]->active, 0);
    EXPECT_EQ(Bullets(), 101);
    EXPECT_EQ(Bullets(0), 2);
}

// Phase 8's wait between laser rings from whole seconds s of body 1's frame: 2 (100 - s) while s is
// below 10 (9 - L), else 10 (9 - L): 200 at s = 0, 82 at s = 59, and at level 3 60 from s = 60. Each
// ring is 4L + 13 lines through each emitter.
TEST_F(Stage6b, Kind31Phase8RingWait) {
    struct Case {
        int raw, s, wait;
    };
    for (const Case c : {Case{0, 0, 200}, Case{0, 59, 82}, Case{3, 59, 82}, Case{3, 60, 60}}) {
        SCOPED_TRACE(c.raw * 100 + c.s);
        Start(31, 8, c.raw);
        Step();
        boss->body1->t = 100;
        boss->body1->frame = 60 * c.s;
        Step();
        EXPECT_TRUE(Sounded(6));
        EXPECT_EQ(Lasers(1), 2 * (4 * c.raw + 13));
        int gap = 0;
        do {
            Step();
            ++gap;
        } while (!Sounded(6) && gap < 400);
        EXPECT_EQ(gap, c.wait);
    }
}

// Phase 9 at level 0: a bar's grid has 2 to 4 bullets along each side; the grid fades from age 120 by
// 2.125 a frame and is gone at 240.
TEST_F(Stage6b, Kind31Phase9GridsFadeAndGo) {
    Start(31, 9, 0);
    Step();
    ASSERT_EQ(Lasers(1), 1);
    EXPECT_EQ(Live_lasers()[0]->graphic, 61);
    int n = 0;
    while (n == 0 && boss->body1->t < 40) {
        Step();
        n = Bullets(1);
    }
    EXPECT_TRUE(std::set<int>({4, 6, 8, 9, 12, 16}).count(n) == 1) << n;
    Bullet_rec* r = Live_bullets()[0];
    for (int k = 1; k < 240; ++k) Step();
    EXPECT_NEAR(r->alpha, 255.0f - 120.0f * 2.125f, 1e-3);
    Step();
    EXPECT_TRUE(r->active == 0 || r->frame < 240);
}

// Phase 7 (survival), stage ends: the beams of stage A still out at t = 1200 go in the frame that makes
// stage B's forty side rows, and the clearing leaves only the new centre ring (11 at level 0).
TEST_F(Stage6b, Kind31Phase7StageEndsClearInTheNextStagesFirstFrame) {
    Start(31, 7, 0);
    EXPECT_EQ(boss->Survival_flag(7), 1);
    boss->body1->t = 1100;
    Run(100);
    EXPECT_GT(Lasers(1), 0);
    EXPECT_EQ(Bullets(), 11);  // the ring of t = 1100
    const int items = Active_items();
    Step();  // t = 1200
    EXPECT_EQ(Lasers(1), 0);
    EXPECT_EQ(Lasers(2), 40);
    EXPECT_EQ(Bullets(), 11);
    for (const Bullet_rec* r : Live_bullets()) {
        EXPECT_EQ(r->frame, 1);  // only the new ring
    }
    EXPECT_GT(Active_items(), items);
}

// Stage C at level 0: the first bar pair at t = 2500, then gaps of 96 (spawn_wait int(100 - 60 x 100 /
// 1200) = 95, plus the frame it hits 0) and 91 (int(100 - 60 x 196 / 1200) = 90); rows r and r + 5 flash
// together.
TEST_F(Stage6b, Kind31Phase7StageCBarPairs) {
    Start(31, 7, 0);
    boss->body1->t = 2400;
    std::vector<int> pairs;
    for (int t = 2400; t <= 2700; ++t) {
        Step();
        if (Sounded(6)) pairs.push_back(t);
        if (t == 2500) {
            std::set<float> rows;
            for (const Laser_rec* l : Live_lasers())
                if (l->state == 3) rows.insert(l->pos->y);
            EXPECT_EQ(rows, (std::set<float>{0.0f, 5.0f * 440.0f / 9.0f}));
            EXPECT_EQ(Lasers(3), 4);
        }
    }
    EXPECT_EQ(pairs, (std::vector<int>{2500, 2596, 2687}));
}

// Stage D: with live draws no cross lies within 50 of the player on both axes; with loads pending every
// draw is 0, the point is the centre on the player, and the redraw still ends after its 1000 tries.
TEST_F(Stage6b, Kind31Phase7StageDCrossesAwayFromThePlayer) {
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending);
        player = Float_pair{200.0f, 220.0f};
        Start(31, 7, 3);
        boss->body1->t = 3600;
        Singleton<m_ASync>::Get().loads_pending = pending ? 1 : 0;
        int crosses = 0;
        for (int f = 0; f < 700; ++f) {
            Step();
            for (const Laser_rec* l : Live_lasers()) {
                if (l->state != 4 || l->frame != 1) continue;
                ++crosses;
                const float dx = l->pos->x - 200.0f, dy = l->pos->y - 220.0f;
                if (pending) {
                    EXPECT_EQ(dx, 0.0f);
                    EXPECT_EQ(dy, 0.0f);
                } else {
                    EXPECT_FALSE(dx * dx < 2500.0f && dy * dy < 2500.0f);
                }
            }
        }
        EXPECT_GE(crosses, 2 * 5);
        Singleton<m_ASync>::Get().loads_pending = 0;
        player = Float_pair{200.0f, 400.0f};
    }
}

// Phase 3 from m = 700: the aimed bursts (a new aim at 700, 750, 800, 850, then r(pi/10) per bullet), the ring
// of 2L + 3 at m = 1000 on the step of a ring of L + 2, the single shots every 6 - L frames from 1100 and the
// ring of L + 2 at 1400. Every bullet flies out from the boss with grace 9999, a flash in colour 0.
TEST_F(Stage6b_pin, Kind31Phase3LateVolleys) {
    using Rows = Pin_fight::Rows;
    auto shot = [](int graphic, double a, float s, int value) {
        const Float_pair p = Moved(200.0f, 100.0f, a, s);
        return Want{.graphic = graphic, .state = 1, .x = p.x, .y = p.y, .speed = s, .angle = a,
                    .value = value, .grace = 9999, .is_protected = 0, .draw_mode = 1.0f};
    };
    Check_frames(
        31,
        {
            {"burst m700", 3, 0, 700, 1, 3, {39}, [&](boss_test::Game_draws& g, int v) {
                 const double aim = g.Sym_double(Two_pi);
                 const double a = aim + g.Sym_double(Pi / 10);
                 const int value = g.Sym_int(10000) + v;
                 return Rows{{0, shot(3, a, 1.1f, value)}};
             }, false, 21, 1, 0},
            {"burst m700 L3", 3, 3, 700, 4, 9, {39}, [&](boss_test::Game_draws& g, int v) {
                 const double aim = g.Sym_double(Two_pi);
                 const double a0 = aim + g.Sym_double(Pi / 10);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(4);
                 const double a3 = aim + g.Sym_double(Pi / 10);
                 const int v3 = g.Sym_int(10000) + v;
                 return Rows{{0, shot(3, a0, 2.0f, v0)}, {-1, shot(3, a3, 2.0f, v3)}};
             }, false, 21, 4, 0},
            // Between the bursts' frames (m mod 4 = 1) nothing, and no new aim.
            {"none m701", 3, 0, 701, 0, 0},
            // m = 750 is no burst frame at L = 0 (750 mod 4 = 2), yet the new aim is drawn; the burst at 752 draws
            // only the spread and the value.
            {"new aim m750", 3, 0, 750, 0, 1},
            {"burst m752", 3, 0, 752, 1, 2, {39}, [&](boss_test::Game_draws&, int) {
                 return Rows{{0, Want{.graphic = 3, .state = 1, .speed = 1.1f}}};
             }},
            // L = 0: three at b, b + pi, b + 2 pi.
            {"ring m1000", 3, 0, 1000, 3, 4, {39}, [&](boss_test::Game_draws& g, int v) {
                 const double b = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const int v1 = g.Sym_int(10000) + v;
                 const int v2 = g.Sym_int(10000) + v;
                 return Rows{{0, shot(15, b, 1.4f, v0)}, {1, shot(15, b + Pi, 1.4f, v1)},
                             {2, shot(15, b + Two_pi, 1.4f, v2)}};
             }, false, 21, 3, 0},
            // L = 3: nine on the step 2 pi/5, the last at b + 8 (2 pi/5), at 0.2 x 3 + 1.4.
            {"ring m1000 L3", 3, 3, 1000, 9, 10, {39}, [&](boss_test::Game_draws& g, int v) {
                 const double b = g.Sym_double(Two_pi);
                 g.Skip(8);
                 const int v8 = g.Sym_int(10000) + v;
                 return Rows{{-1, shot(15, b + 8 * Two_pi / 5, 2.0f, v8)}};
             }},
            {"none m1100", 3, 0, 1100, 0, 0},
            {"single m1104", 3, 0, 1104, 1, 2, {39}, [&](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const int value = g.Sym_int(10000) + v;
                 return Rows{{0, shot(3, a, 0.9f, value)}};
             }},
            {"none m1100 L3", 3, 3, 1100, 0, 0},
            {"single m1101 L3", 3, 3, 1101, 1, 2, {39}, [&](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const int value = g.Sym_int(10000) + v;
                 return Rows{{0, shot(3, a, 1.5f, value)}};
             }},
            {"ring m1400", 3, 0, 1400, 2, 3, {39}, [&](boss_test::Game_draws& g, int v) {
                 const double b = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const int v1 = g.Sym_int(10000) + v;
                 return Rows{{0, shot(10, b, 1.4f, v0)}, {-1, shot(10, b + Pi, 1.4f, v1)}};
             }, false, 21, 2, 0},
        });
}

// Phase 6's lattices at t = 0: 100 bullets for each square, q = 0 at the square's centre, q = 10r + c moved to
// centre + (l/2 - r l/9) along the square's angle + (w/2 - c w/9) across it, l = w = 10 + 3.9 as grown; the
// squares come again every 100 (6 - L) frames, at 0.3L + 1.1.
TEST_F(Stage6b_pin, Kind31Phase6LatticeValues) {
    using Rows = Pin_fight::Rows;
    auto lattice = [](float cx, double th, int q, int value) {
        const float l = 13.9f, w = 13.9f;
        Float_pair p{cx, 0.0f};
        if (q >= 1) {
            const float along = l / 2.0f - static_cast<float>(q / 10) * l / 9.0f;
            const float across = w / 2.0f - static_cast<float>(q % 10) * w / 9.0f;
            p.x = static_cast<float>(cx + std::cos(th) * along + std::cos(th + Pi / 2) * across);
            p.y = static_cast<float>(0.0 + std::sin(th) * along + std::sin(th + Pi / 2) * across);
        }
        return Want{.graphic = 3, .state = q, .x = p.x, .y = p.y, .speed = 0.0f, .angle = 0.0, .value = value,
                    .grace = 99999, .is_protected = 1, .draw_mode = 2.0f};
    };
    Check_frames(
        31,
        {
            {"lattices", 6, 0, 0, 200, 204, {6, 39}, [&](boss_test::Game_draws& g, int v) {
                 const double a1 = g.Sym_double(Two_pi) + Pi / 1500;
                 g.Skip(1);
                 const double a2 = g.Sym_double(Two_pi) - Pi / 1500;
                 g.Skip(1);
                 const int q0 = g.Sym_int(10000) + v;
                 const int q1 = g.Sym_int(10000) + v;
                 g.Skip(97);
                 const int q99 = g.Sym_int(10000) + v;
                 const int r0 = g.Sym_int(10000) + v;
                 g.Skip(98);
                 const int r99 = g.Sym_int(10000) + v;
                 return Rows{{0, lattice(400.0f / 3.0f, a1, 0, q0)},
                             {1, lattice(400.0f / 3.0f, a1, 1, q1)},
                             
                             {99, lattice(400.0f / 3.0f, a1, 99, q99)},
                             {100, lattice(800.0f / 3.0f, a2, 0, r0)},
                             {-1, lattice(800.0f / 3.0f, a2, 99, r99)}};
             }, false, 21, 0},
            {"no squares at t299 L3", 6, 3, 299, 0, -1, {}, {}, true},
            {"squares at t300 L3", 6, 3, 300, 2, 204, {6}, [](boss_test::Game_draws& g, int v) {
                 const double a1 = g.Sym_double(Two_pi) + Pi / 1500;
                 const int v1 = g.Sym_int(10000) + v;
                 const double a2 = g.Sym_double(Two_pi) - Pi / 1500;
                 return Rows{{0, Want{.graphic = 61, .state = 1, .x = 400.0f / 3.0f, .y = 2.0f, .speed = 2.0f,
                                      .length = 13.9f, .width = 13.9f, .angle = a1, .value = v1}},
                             {-1, Want{.state = 2, .x = 800.0f / 3.0f, .y = 2.0f, .speed = 2.0f, .angle = a2}}};
             }, true},
            {"squares at t600", 6, 0, 600, 2, -1, {6}, [](boss_test::Game_draws& g, int) {
                 const double a1 = g.Sym_double(Two_pi) + Pi / 1500;
                 return Rows{{0, Want{.state = 1, .x = 400.0f / 3.0f, .y = 1.1f, .speed = 1.1f, .angle = a1}}};
             }, true},
        });
}

// Each lattice bullet keeps its square's index in work1: 0 for the first square's hundred, 1 for the second's.
TEST_F(Stage6b_pin, Kind31Phase6LatticeKeepsItsSquare) {
    Start(31, 6, 0);
    Step();
    const auto all = Live_bullets();
    ASSERT_EQ(all.size(), 200u);
    EXPECT_EQ(all[0]->work3, 0.0f);
    EXPECT_EQ(all[99]->work3, 0.0f);
    EXPECT_EQ(all[100]->work3, 1.0f);
    EXPECT_EQ(all[199]->work3, 1.0f);
}

// Phase 7's stage B at t = 1200 (clock moved on): the centre ring (base and 3L + 11 values), then forty side rows,
// row r and side c at (c W, r H/19), width H/19, age -5r - 100c, each grown by aux1/100 while its age k mod 200
// is below 100 and shrunk after.
TEST_F(Stage6b_pin, Kind31Phase7StageBSideRows) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        const int n = 3 * raw + 11;
        const float full = 450.0f + 50.0f * static_cast<float>(raw);
        Start(31, 7, raw);
        boss->body1->t = 1200;
        boss_test::Game_draws g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + n + 40));
        EXPECT_TRUE(Sounded(6));
        g.Skip(1 + n);
        const int v0 = g.Sym_int(10000) + Value();
        g.Skip(38);
        const int v39 = g.Sym_int(10000) + Value();
        const auto rows = Live_lasers();
        ASSERT_EQ(rows.size(), 40u);
        Expect_fields(*rows[0], Want{.graphic = 62, .state = 2, .x = 0.0f, .y = 0.0f, .speed = 0.0f,
                                     .length = full / 100.0f, .width = 440.0f / 19.0f, .angle = 0.0,
                                     .value = v0, .colour_override = 0, .hits_on = 1, .is_protected = 1,
                                     .age = 1, .draw_mode = 0.0f});
        EXPECT_EQ(rows[0]->aux1, full);
        Expect_fields(*rows[1], Want{.state = 2, .x = 400.0f, .y = 0.0f, .length = 0.0f, .age = -99});
        Expect_fields(*rows[2], Want{.x = 0.0f, .y = 440.0f / 19.0f, .length = 0.0f, .age = -4});
        Expect_fields(*rows[39], Want{.state = 2, .x = 400.0f, .y = 440.0f, .length = 0.0f,
                                      .width = 440.0f / 19.0f, .value = v39, .age = -194});
        Run_to(1299);
        Step();  // row 0 left at age 99: 100 steps of aux1/100; the right side not started
        EXPECT_NEAR(rows[0]->length, full, 1e-3f);
        EXPECT_EQ(rows[1]->length, 0.0f);
        Step();  // age 100: it draws back; the right side starts
        EXPECT_NEAR(rows[0]->length, full - full / 100.0f, 1e-3f);
        EXPECT_NEAR(rows[1]->length, full / 100.0f, 1e-4f);
        EXPECT_NEAR(rows[2]->length, 96 * full / 100.0f, 1e-3f);  // row 1 left, 5 behind: age 95
    }
}

// Stage C: at t = 2400 the waits are set (no bar), the first pair of bars (rows 0 and 5, left then right) at
// 2500, each out by W/10 a frame to W at age 9, the flash sound at 10 and back to 0 by 19; the next pair after
// int(100 - (10L + 60) 100/1200) + 1 frames: 96 at L = 0, 93 at L = 3 (rows 1 and 6).
TEST_F(Stage6b_pin, Kind31Phase7StageCBars) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        const int n = 3 * raw + 11;
        Start(31, 7, raw);
        boss->body1->t = 2400;
        Step();
        EXPECT_EQ(Lasers(), 0);
        Run_to(2500);
        boss_test::Game_draws g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + n + 4));
        g.Skip(1 + n);
        const int v0 = g.Sym_int(10000) + Value();
        const auto bars = Live_lasers();
        ASSERT_EQ(bars.size(), 4u);
        const float row5 = 5.0f * 440.0f / 9.0f;
        Expect_fields(*bars[0], Want{.graphic = 62, .state = 3, .x = 0.0f, .y = 0.0f, .speed = 0.0f,
                                     .length = 40.0f, .width = 440.0f / 9.0f, .angle = 0.0, .value = v0,
                                     .colour_override = 0, .hits_on = 1, .is_protected = 1, .age = 1});
        EXPECT_EQ(bars[0]->aux1, 400.0f);
        Expect_fields(*bars[1], Want{.state = 3, .x = 400.0f, .y = 0.0f, .length = 40.0f});
        Expect_fields(*bars[2], Want{.x = 0.0f, .y = row5});
        Expect_fields(*bars[3], Want{.x = 400.0f, .y = row5, .length = 40.0f});
        Run_to(2509);
        Step();
        EXPECT_NEAR(bars[0]->length, 400.0f, 1e-3f);
        EXPECT_FALSE(Sounded(26));
        Step();
        EXPECT_TRUE(Sounded(26));
        EXPECT_NEAR(bars[0]->length, 360.0f, 1e-3f);
        Run_to(2519);
        Step();
        EXPECT_NEAR(bars[0]->length, 0.0f, 1e-3f);
        int next = -1;
        while (next < 0 && boss->body1->t < 2700) {
            const int t = boss->body1->t;
            Step();
            if (Lasers() > 4) next = t;
        }
        EXPECT_EQ(next, raw == 0 ? 2596 : 2593);
        const auto now = Live_lasers();
        ASSERT_EQ(now.size(), 8u);
        EXPECT_NEAR(now[4]->pos->y, 440.0f / 9.0f, 1e-3f);
        EXPECT_NEAR(now[6]->pos->y, 6.0f * 440.0f / 9.0f, 1e-3f);
    }
}

// Stage D at level 0: the first cross at t = 3700 on a point (r(175) + 200, r(195) + 220) drawn again while it lies
// within 50 of the player on both axes; two beams at 0 and pi/2, spun pi/30 and grown 5/6 a frame for 60 frames,
// the sound at age 100, arms out 20 a frame at 101-149 to 1030, back 21 a frame at 200-249 to -20, gone at 250.
// The next crosses at 3796 and 3887 (waits int(100 - 60 x 100/1200) = 95 and int(100 - 60 x 196/1200) = 90).
TEST_F(Stage6b_pin, Kind31Phase7StageDCrossLife) {
    Start(31, 7, 0);
    boss->body1->t = 3600;
    Step();
    Run_to(3700);
    boss_test::Game_draws g = Reseed(21);
    Step();
    g.Skip(1 + 11);
    int tries = 0;
    float x = 0.0f, y = 0.0f;
    do {
        x = g.Sym_float(175.0f) + 200.0f;
        y = g.Sym_float(195.0f) + 220.0f;
        ++tries;
    } while ((x - 200.0f) * (x - 200.0f) < 2500.0f && (y - 400.0f) * (y - 400.0f) < 2500.0f);
    const int v0 = g.Sym_int(10000) + Value();
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + 11 + 2 * tries + 2));
    EXPECT_TRUE(Sounded(6));
    const auto arms = Live_lasers();
    ASSERT_EQ(arms.size(), 2u);
    const float grow = 0.8333333f;
    Expect_fields(*arms[0], Want{.graphic = 62, .state = 4, .x = x, .y = y, .speed = 0.0f, .length = grow,
                                 .width = grow, .angle = Pi / 30, .value = v0, .colour_override = 0,
                                 .hits_on = 1, .is_protected = 1, .age = 1});
    EXPECT_EQ(arms[0]->aux1, 50.0f);
    Expect_fields(*arms[1], Want{.state = 4, .x = x, .y = y, .length = grow, .angle = Pi / 2 + Pi / 30});
    std::vector<int> crosses{3700};
    int count = 2;
    for (int t = 3701; t < 3950; ++t) {
        Step();
        if (Lasers() > count) {
            crosses.push_back(t);
            count = Lasers();
        }
        if (t == 3759) {
            EXPECT_NEAR(arms[0]->length, 50.0f, 1e-3f);
            EXPECT_NEAR(arms[0]->width, 50.0f, 1e-3f);
            EXPECT_NEAR(boss_test::turn_between(arms[0]->angle, 60 * Pi / 30), 0.0, 1e-6);
        }
        if (t == 3800) {
            EXPECT_TRUE(Sounded(34));
            EXPECT_NEAR(arms[0]->length, 50.0f, 1e-3f);
        }
        if (t == 3849) {
            EXPECT_NEAR(arms[0]->length, 1030.0f, 1e-2f);
        }
        if (t == 3899) {
            EXPECT_NEAR(arms[0]->length, 1030.0f, 1e-2f);
        }
        if (t == 3900) {
            EXPECT_NEAR(arms[0]->length, 1009.0f, 1e-2f);
        }
    }
    EXPECT_NEAR(arms[0]->length, -20.0f, 1e-2f);
    EXPECT_EQ(arms[0]->active, 1);
    Step();  // age 250
    EXPECT_EQ(arms[0]->active, 0);
    EXPECT_EQ(crosses, (std::vector<int>{3700, 3796, 3887}));
}

// Stage E at t = 4800: forty bars 600 from the centre at m 2 pi/39 pointing at it, length 2, width 100, age -3m;
// at k mod 120 = 0 aux1 := (t - 4800)/(5.1 - 0.7L) + 700 and the sound; out by aux1/30 for 30 frames, in by
// aux1/20 at 80-99.
TEST_F(Stage6b_pin, Kind31Phase7StageERing) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        const int n = 3 * raw + 11;
        Start(31, 7, raw);
        boss->body1->t = 4800;
        boss_test::Game_draws g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + n + 40));
        EXPECT_TRUE(Sounded(39));
        g.Skip(1 + n);
        const int v0 = g.Sym_int(10000) + Value();
        const auto bars = Live_lasers();
        ASSERT_EQ(bars.size(), 40u);
        Expect_fields(*bars[0], Want{.graphic = 62, .state = 5, .x = 800.0f, .y = 220.0f, .speed = 0.0f,
                                     .length = 2.0f + 700.0f / 30.0f, .width = 100.0f,
                                     .angle = static_cast<float>(Pi), .value = v0, .colour_override = 0,
                                     .hits_on = 1, .is_protected = 1, .age = 1});
        EXPECT_EQ(bars[0]->aux1, 700.0f);
        const double a1 = Two_pi / 39;
        const float x1 = static_cast<float>(200.0 + 600.0 * std::cos(a1)), y1 = static_cast<float>(220.0 + 600.0 * std::sin(a1));
        Expect_fields(*bars[1], Want{.state = 5, .x = x1, .y = y1, .length = 2.0f, .width = 100.0f,
                                     .angle = static_cast<float>(std::atan2(220.0f - y1, 200.0f - x1)),
                                     .age = -2});
        Expect_fields(*bars[39], Want{.x = 800.0f, .y = 220.0f, .length = 2.0f,
                                      .angle = static_cast<float>(Pi), .age = -116});
        Run_to(4829);
        Step();
        EXPECT_NEAR(bars[0]->length, 702.0f, 1e-2f);
        Run_to(4880);
        Step();
        EXPECT_NEAR(bars[0]->length, 702.0f - 35.0f, 1e-2f);
        Run_to(4899);
        Step();
        EXPECT_NEAR(bars[0]->length, 2.0f, 1e-2f);
        Run_to(4920);
        Step();
        const float aux = 120.0f / (5.1f - 0.7f * static_cast<float>(raw)) + 700.0f;
        EXPECT_TRUE(Sounded(39));
        EXPECT_NEAR(bars[0]->aux1, aux, 1e-3f);
        EXPECT_NEAR(bars[0]->length, 2.0f + aux / 30.0f, 1e-2f);
    }
}

// Phase 8: a stream bullet of age 40 whose slot is a multiple of 22 - 4L drops a loose graphic-15 bullet where it
// is, anim 0 in an even slot and 7 in an odd one, at r(0.5) + 1.2 along r(2 pi), grace 0. Stream bullets leave
// along -67 pi/72 - (3 pi/4) sin((t + 5j) pi/50) and weave by sin((k + 20) pi/16) pi/12 a frame. Slot 0 (the
// t = 0 bullet of the right emitter) is above the culling rectangle at age 40, so its loose bullet is drawn for
// and goes in the same frame; slot 10 (t = 0, sway phase 2, left emitter) and slot 66 (t = 8, the same) are
// inside.
TEST_F(Stage6b_pin, Kind31Phase8LooseBullets) {
    using Rows = Pin_fight::Rows;
    auto weaved = [](float x, float y, double a) {
        for (int k = 0; k < 40; ++k) {
            a -= std::sin((k + 20) * Pi / 16) * Pi / 12;
            const Float_pair p = Moved(x, y, a, 8.0f);
            x = p.x;
            y = p.y;
        }
        return Float_pair{x, y};
    };
    auto loose = [](const Float_pair& at, double a, float s, int value, int anim) {
        const Float_pair p = Moved(at.x, at.y, a, s);
        return Want{.graphic = 15, .state = 1, .x = p.x, .y = p.y, .speed = s, .angle = a, .value = value,
                    .colour_override = anim, .draw_mode = 0.0f};
    };
    Check_frames(
        31,
        {
            // 12 stream values, two rings of 4 (a base and 4 values each), then the loose one's three draws.
            {"loose L0 culled", 8, 0, 40, 12 + 8, 12 + 10 + 3, {39}},
            {"loose L0", 8, 0, 48, 12 + 8 + 1, 12 + 10 + 3, {39}, [&](boss_test::Game_draws& g, int v) {
                 g.Skip(22);
                 const double a = g.Sym_double(Two_pi);
                 const float s = g.Sym_float(0.5f) + 1.2f;
                 const int value = g.Sym_int(10000) + v;
                 const double start66 = -67 * Pi / 72 - (3 * Pi / 4) * std::sin(18 * Pi / 50);
                 Want w = loose(weaved(100.0f, 100.0f, start66), a, s, value, 0);
                 w.colour_override = std::nullopt;
                 return Rows{{-1, w}};
             }},
            // L = 3 at t = 50: no bullet ring (50 mod 14 is not 0); slots 80 and 90 (t = 10, j = 0 right and j = 2
            // left, both of state 2) are 40 old and drop one each.
            {"loose L3", 8, 3, 50, 12 + 2, 12 + 6, {39}, [&](boss_test::Game_draws& g, int v) {
                 g.Skip(12);
                 const double a0 = g.Sym_double(Two_pi);
                 const float s0 = g.Sym_float(0.5f) + 1.2f;
                 const int v0 = g.Sym_int(10000) + v;
                 const double a1 = g.Sym_double(Two_pi);
                 const float s1 = g.Sym_float(0.5f) + 1.2f;
                 const int v1 = g.Sym_int(10000) + v;
                 const double sway = (3 * Pi / 4) * std::sin(10 * Pi / 50);
                 const double start80 = -67 * Pi / 72 - sway, start90 = -67 * Pi / 72 - (3 * Pi / 4) * std::sin(20 * Pi / 50);
                 Want w0 = loose(weaved(300.0f, 100.0f, start80), a0, s0, v0, 0);
                 Want w1 = loose(weaved(100.0f, 100.0f, start90), a1, s1, v1, 0);
                 w0.colour_override = std::nullopt;
                 w1.colour_override = std::nullopt;
                 return Rows{{-2, w0}, {-1, w1}};
             }},
        });
}

// The loose bullet's anim by the parity of its slot: a state-2 bullet of age 40 put in slot 0 at t = 0 (L = 0)
// drops it after the frame's 12 stream and 8 ring bullets, in slot 21 (odd: anim 7); with one more bullet put in
// slot 1 it lands in slot 22 (even: anim 0). It stands where the old one is, at (200, 200), before its move.
TEST_F(Stage6b_pin, Kind31Phase8LooseBulletAnimBySlot) {
    for (const int fillers : {0, 1}) {
        SCOPED_TRACE(::testing::Message() << "fillers " << fillers);
        Start(31, 8, 0);
        Bullet_rec& old = inject(*boss, 200.0f, 200.0f, 2);
        old.frame = 40;
        old.grace = 1000;
        for (int k = 0; k < fillers; ++k) inject(*boss, 10.0f, 400.0f, 0).grace = 1000;
        boss_test::Game_draws g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), 12u + 10u + 3u);
        g.Skip(22);
        const double a = g.Sym_double(Two_pi);
        const float s = g.Sym_float(0.5f) + 1.2f;
        const int value = g.Sym_int(10000) + Value();
        const int slot = 21 + fillers;
        ASSERT_EQ(boss->bullets->Highest_used(), slot);
        const Float_pair p = Moved(200.0f, 200.0f, a, s);
        Expect_fields(boss->bullets->Rec(slot), Want{.graphic = 15, .state = 1, .x = p.x, .y = p.y,
                                                     .speed = s, .angle = a, .value = value,
                                                     .colour_override = fillers == 0 ? 7 : 0, .grace = 0,
                                                     .draw_mode = 0.0f});
    }
}

// Schedules that follow the level, at level 3 where the tests above keep to level 0: 30_0's ring of 20L + 40 every
// (6 - L) 20 frames, 30_5's lasers every 22 - 4L frames in the first 61 of each 100, 30_6's thrown volley of 15L + 55,
// 30_7's rings of 7L + 19 and 3L + 3 at 1.5 - 0.2L, 31_1's rows every 20 (6 - L) and rings of 3L + 11 every
// 10 (8 - L) frames.
TEST_F(Stage6b_pin, SchedulesAtLevelThree) {
    using Rows = Pin_fight::Rows;
    Check_frames(
        30,
        {
            // The disc of t = 50 takes its two drawing draws after the routine's.
            {"30_0 second ring", 0, 3, 60, 100, 101 + 2, {39}, [](boss_test::Game_draws& g, int v) {
                 const double o = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a99 = Two_pi * 99 / 100 + o;
                 const Float_pair p0 = Moved(200.0f, 100.0f, o, 1.0f), p99 = Moved(200.0f, 100.0f, a99, 1.0f);
                 return Rows{{0, Want{.graphic = 10, .state = 2, .x = p0.x, .y = p0.y, .speed = 1.0f,
                                      .angle = o, .value = v0, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 10, .x = p99.x, .y = p99.y, .angle = a99}}};
             }},
            {"30_0 none at 59", 0, 3, 59, 0, 2},
            {"30_5 laser at 60", 5, 3, 60, 1, -1, {8}, {}, true},
            {"30_5 none at 70", 5, 3, 70, 0, -1, {}, {}, true},
            {"30_6 thrown", 6, 3, 100, 100, -1, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Pi / 2) - Pi / 2;
                 const float s = g.Sym_float(2.0f) + 6.0f - 0.1f;
                 const int v0 = g.Sym_int(10000) + v;
                 const Float_pair p = Moved(200.0f, 100.0f, a, s);
                 return Rows{{0, Want{.graphic = 10, .state = 2, .x = p.x, .y = p.y + 0.01f, .speed = s,
                                      .angle = a, .value = v0, .grace = 200, .draw_mode = 3.0f, .vy = 0.01f}}};
             }},
            {"30_7 rings", 7, 3, 0, 52, 60 + 1 + 40 + 1 + 12, {39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(60);
                 const double o = g.Sym_double(Pi / 10);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(39);
                 const double o2 = g.Sym_double(Pi / 10);
                 const double a0 = o + Pi / 100, a51 = Two_pi * 11 / 12 + o2;
                 const Float_pair p0 = Moved(200.0f, 220.0f, a0, 0.9f), p51 = Moved(200.0f, 220.0f, a51, 0.9f);
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = p0.x, .y = p0.y, .speed = 0.9f,
                                      .angle = a0, .value = v0}},
                             {-1, Want{.graphic = 10, .state = 2, .x = p51.x, .y = p51.y, .speed = 0.9f, .angle = a51}}};
             }, false, 21, -1, -1, {200.0f, 220.0f}},
        });
    Check_frames(
        31,
        {
            {"31_1 ring at 50", 1, 3, 50, 20, 21, {39}, [](boss_test::Game_draws& g, int v) {
                 const double b = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const Float_pair p = Moved(200.0f, 100.0f, b, 1.5f);
                 return Rows{{0, Want{.graphic = 10, .state = 1, .x = p.x, .y = p.y, .speed = 1.5f,
                                      .angle = b, .value = v0}}};
             }},
            {"31_1 rows at 60", 1, 3, 60, 70, 71, {39}, [](boss_test::Game_draws& g, int v) {
                 const float c = g.Sym_float(200.0f);
                 const int v0 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = 280.0f + c, .y = 1.5f, .speed = 1.5f,
                                      .angle = Pi / 2, .value = v0, .grace = 100, .draw_mode = 2.0f}}};
             }},
            {"31_1 none at 59", 1, 3, 59, 0, 0},
        });
}

// 31_9's bars come every 90 - 20 L frames (90 at L = 0, 30 at L = 3) and not the frame before: the new bar draws
// x r(W/2) + W/2, its width r(40) + 50, its value and its period r(10) + 20, first in its frame; it starts at
// (x, 0) towards the player and after its first walk is 6 long at 1.08.
TEST_F(Stage6b_pin, Kind31Phase9BarPeriodByLevel) {
    using Rows = Pin_fight::Rows;
    auto bar = [](boss_test::Game_draws& g, int v) {
        const float x0 = g.Sym_float(200.0f) + 200.0f;
        const float B = g.Sym_float(40.0f) + 50.0f;
        const int v0 = g.Sym_int(10000) + v;
        const double th = static_cast<float>(std::atan2(400.0f - 0.0f, 200.0f - x0));
        const Float_pair p = Moved(x0, 0.0f, th, 1.08f);
        return Rows{{0, Want{.graphic = 61, .state = 1, .x = p.x, .y = p.y, .speed = 1.08f, .length = 6.0f,
                             .width = B, .angle = th, .value = v0, .hits_on = 0, .draw_mode = 0.0f}}};
    };
    Frame_rows rows[] = {
        {.what = "second bar L0", .phase = 9, .raw = 0, .t = 90, .made = 1, .want = bar, .lasers = true},
        {.what = "none at 89 L0", .phase = 9, .raw = 0, .t = 89, .made = 0, .lasers = true},
        {.what = "second bar L3", .phase = 9, .raw = 3, .t = 30, .made = 1, .want = bar, .lasers = true},
        {.what = "none at 29 L3", .phase = 9, .raw = 3, .t = 29, .made = 0, .lasers = true},
    };
    for (const Frame_rows& r : rows) Check_frames(31, {r});
}

// 31_9's grids with live draws: the first bar's volleys at its ages P/2 and (at L = 0) P + P/2 draw nx, then ny
// (each r((L + 3) div 2) + L + 3), then a value per bullet, a = 0.. outer and b = 0.. inner, and nothing else:
// 2 + nx ny draws. The last bullet lies at the bar's far corner, -A/2 along the bar and -B/2 across it.
TEST_F(Stage6b_pin, Kind31Phase9GridDrawsAndFarCorner) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(raw);
        const int L = raw;
        Start(31, 9, raw);
        boss_test::Game_draws g = Reseed(33);
        Step();
        const float x0 = g.Sym_float(200.0f) + 200.0f;
        const float B = g.Sym_float(40.0f) + 50.0f;
        (void)g.Sym_int(10000);
        const int P = g.Sym_int(10) + 20;
        const double th = static_cast<float>(std::atan2(400.0f - 0.0f, 200.0f - x0));
        std::vector<int> volleys{P / 2};
        if (L == 0) volleys.push_back(P + P / 2);  // still before the second bar at t = 90
        Float_pair at{x0, 0.0f};
        float v = 1.0f;
        int moved = 0;
        for (const int k : volleys) {
            SCOPED_TRACE(k);
            for (; moved < k; ++moved) {
                v += 0.08f;
                at = Moved(at.x, at.y, th, v);
            }
            Run_to(k);
            const auto standing = Live_bullets();
            const std::set<const void*> before(standing.begin(), standing.end());
            boss_test::Game_draws h = Reseed(35);
            Step();
            const int nx = h.Sym_int((L + 3) / 2) + L + 3, ny = h.Sym_int((L + 3) / 2) + L + 3;
            EXPECT_EQ(Draws(), static_cast<std::uint64_t>(2 + nx * ny));
            std::vector<const Bullet_rec*> grid;
            for (const Bullet_rec* r : Live_bullets())
                if (before.count(r) == 0) grid.push_back(r);
            ASSERT_EQ(static_cast<int>(grid.size()), nx * ny);
            h.Skip(nx * ny - 1);
            const int v_last = h.Sym_int(10000) + Value();
            const float A = 2.0f + 4.0f * static_cast<float>(k + 1);
            Expect_fields(*grid.back(),
                          Want{.graphic = 3, .state = 1,
                               .x = static_cast<float>(at.x - std::cos(th) * (A / 2) - std::cos(th + Pi / 2) * (B / 2)),
                               .y = static_cast<float>(at.y - std::sin(th) * (A / 2) - std::sin(th + Pi / 2) * (B / 2)),
                               .speed = 0.0f, .angle = 0.0, .value = v_last, .is_protected = 0,
                               .draw_mode = 1.0f});
        }
    }
}

// ---------------------------------------------------------------- every phase

const Fight_phase every_phase[] = {
    {29, 0, 250}, {29, 1, 400}, {29, 2, 200}, {29, 3, 250}, {29, 4, 350},
    {29, 5, 400}, {29, 6, 300}, {29, 7, 250}, {29, 8, 300}, {29, 9, 200},
    {30, 0, 250}, {30, 1, 300}, {30, 2, 250}, {30, 3, 250}, {30, 4, 250},
    {30, 5, 250}, {30, 6, 250}, {30, 7, 250}, {30, 8, 250}, {30, 9, 250},
    // Kind 31 also from frames past those its routines reset their kept values at: a fight started
    // there sees the defaults, never what the last fight left (its laser slots included).
    {31, 0, 250}, {31, 0, 100, 20}, {31, 1, 250}, {31, 2, 250}, {31, 2, 100, 20}, {31, 3, 250},
    {31, 4, 250}, {31, 5, 250}, {31, 6, 250}, {31, 7, 250}, {31, 7, 150, 2450}, {31, 7, 150, 3650},
    {31, 8, 250}, {31, 8, 150, 120}, {31, 9, 250},
};

// The same seed gives the same frames, and a phase fought after another gives the trace of a fresh
// fight (the kinds keep nothing between phases that a later one reads).
TEST_F(Stage6b, SameSeedSameFramesAfterAnotherPhaseToo) { Expect_same_frames_after_another(every_phase); }

TEST_F(Stage6b, RobustnessSweepKeepsEveryObjectFinite) {
    Expect_sound_sweep(every_phase, 150, {.bullet_slots = 6000, .laser_slots = 2000});
}

}  // namespace
