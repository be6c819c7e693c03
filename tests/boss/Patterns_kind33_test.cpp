// Boss kind 33 fought headless through the real boss update, with the stage's drawing of the boss pools
// after every frame. The boss stands at (200, 100) and the player at (200, 400) unless a test moves them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"

namespace {

using boss_test::Expect_fields;

constexpr double Pi = pattern_kit::Pi;
constexpr double Two_pi = pattern_kit::Two_pi;

class Kind33 : public Boss_fight {
protected:
    int sparks = 0;  // effect-99 starts of the last frame
    std::vector<Float_pair> spark_at;

    // A frame as Step runs it, counting the sparks started in it before the effect pool is emptied.
    void Step_sparks() {
        Effect_main& fx = Singleton<Effect_main>::Get();
        fx.Reset();
        if (path) player = path(frames_run);
        Frame(*boss);
        boss->bullets->Draw(1, 0);
        boss->lasers->Draw();
        boss->bullets->Draw(0, 0);
        sparks = 0;
        spark_at.clear();
        for (const auto& e : fx.records)
            if (e->active != 0 && e->kind == 99) {
                ++sparks;
                spark_at.push_back(Float_pair{e->x, e->y});
            }
        fx.Reset();
        sounds.clear();
        auto& se = Singleton<Sound_control>::Get().se;
        for (std::size_t i = 0; i < se.size(); ++i)
            if (se[i].request != 0) sounds.push_back(static_cast<int>(i));
        Clear_sounds();
        ++frames_run;
    }

    // Lasers of one state that were made in the last frame (age 1 after the pool update).
    int Fresh_lasers(int state) const {
        int n = 0;
        for (const Laser_rec* l : Live_lasers()) n += l->state == state && l->frame == 1 ? 1 : 0;
        return n;
    }

    // Keeps the phase's own spawns away for a while: phase 5's volley waits for t = 150, phase 1's gap is
    // made endless.
    void Quiet() {
        boss->body1->t = 1;
        boss->body1->work[0] = 1e9;
        boss->body1->work[1] = 1.0;
    }

    // A die put straight into its attack, as a resting die hands over: age 1 at its first visit.
    Laser_rec& Attacking_die(int state, Float_pair at, double angle) {
        const int i = boss->lasers->Spawn();
        Laser_rec& l = boss->lasers->Get_laser(i);
        *l.pos = at;
        l.graphic = 80;
        l.length = l.width = 32.0f;
        l.use_move_angle = 1;
        l.angle = angle;
        l.speed = 0.0f;
        l.state = state;
        l.is_protected = 1;
        l.colour_override = state - 1;
        l.frame = 1;
        return l;
    }
};

float dist(const Float_pair& p, const Float_pair& q) { return std::hypot(p.x - q.x, p.y - q.y); }

// ---------------------------------------------------------------- the phase table

// Kind 33's row: 18 phases, HP 16000 on 3, 7000 on 8, 14000 on 13, bonuses from 100000 by 50000 that
// start again at 600000 on phase 8 (times 5 after the scaling), survival phases 15 and 16 of 3600 frames,
// phases 3 and 5 starting in the centre.
TEST_F(Kind33, PhaseTableRow) {
    boss = Make(7, 0);
    boss->Init_phase_table(6, 33, 0);
    const auto hp_ratio = [&](int p) {
        return static_cast<double>(boss->phase_hp[static_cast<std::size_t>(p)]) / boss->phase_hp[0];
    };
    EXPECT_NEAR(hp_ratio(3), 1.6, 1e-4);
    EXPECT_NEAR(hp_ratio(8), 0.7, 1e-4);
    EXPECT_NEAR(hp_ratio(13), 1.4, 1e-4);
    EXPECT_NEAR(hp_ratio(17), 1.0, 1e-9);
    for (int p = 0; p < 18; ++p) {
        SCOPED_TRACE(p);
        const std::size_t i = static_cast<std::size_t>(p);
        const int bonus = p < 8 ? 100000 + 50000 * p : 600000 + 50000 * (p - 8);
        EXPECT_EQ(boss->phase_bonus[i], 5 * bonus);
        EXPECT_EQ(boss->phase_survival[i], p == 15 || p == 16 ? 1 : 0);
        EXPECT_EQ(boss->phase_time[i], p == 15 || p == 16 ? 3600 : 4200);
        EXPECT_EQ(boss->phase_x[i], 200.0f);
        EXPECT_EQ(boss->phase_y[i], p == 3 || p == 5 ? 220.0f : 100.0f);
        EXPECT_NE(boss->phase_pattern[i], &Boss_control::Pattern_none);
    }
}

// ---------------------------------------------------------------- phases 0 to 5

// Phase 0's fan: 13 bolts (5 at raw 4) in the middles of 13 sectors of 120 degrees about the aim, every
// 30 frames (90 at raw 4); each bolt gains 0.1 speed a frame and flips with width 50 sin(a pi/40).
TEST_F(Kind33, Phase0FanOfFlippingBolts) {
    struct Case {
        int raw, n, period;
    };
    for (const Case c : {Case{0, 13, 30}, Case{4, 5, 90}, Case{5, 13, 30}}) {
        SCOPED_TRACE(c.raw);
        Start(33, 0, c.raw);
        Step();
        ASSERT_EQ(Lasers(1), c.n);
        EXPECT_TRUE(Sounded(40));
        // Aim straight down (pi/2 through float); sector s = (2 pi/3)/n; bolt 0 at aim - pi/3 + s/2.
        const double aim = static_cast<double>(static_cast<float>(Pi / 2));
        const double s = (Two_pi / 3) / c.n;
        const Laser_rec& b0 = *Live_lasers()[0];
        EXPECT_NEAR(b0.angle, aim - Pi / 3 + s / 2, 1e-12);
        EXPECT_EQ(b0.graphic, 81);
        EXPECT_EQ(b0.length, 64.0f);
        EXPECT_EQ(b0.width, 0.0f);  // 50 sin 0
        EXPECT_FLOAT_EQ(b0.speed, 1.1f);
        EXPECT_GE(b0.colour_override, 0);
        EXPECT_LE(b0.colour_override, 9);
        // Moved once by 1.1 along its angle.
        EXPECT_NEAR(b0.pos->x, 200.0 + 1.1 * std::cos(b0.angle), 1e-4);
        EXPECT_NEAR(b0.pos->y, 100.0 + 1.1 * std::sin(b0.angle), 1e-4);
        Step();
        EXPECT_NEAR(b0.width, 50.0 * std::sin(Pi / 40), 1e-5);
        EXPECT_FLOAT_EQ(b0.speed, 1.2f);
        // At a = 60 the card is mirrored: 50 sin(1.5 pi) = -50.
        for (int t = 2; t <= 60; ++t) Step();
        EXPECT_NEAR(b0.width, -50.0f, 1e-4);
        // The next fan's frame: value and face for each bolt, nothing else draws.
        boss->body1->t = 2 * c.period;
        const std::uint64_t before = Draws();
        const int lasers = Lasers(1);
        Step();
        EXPECT_EQ(Draws() - before, static_cast<std::uint64_t>(2 * c.n));
        EXPECT_EQ(Lasers(1), lasers + c.n);
    }
}

// Phase 1: dice at t = 0, 150, 270, 360, 420, 450, then every 20; at raw 4 by 10 less each time down to
// a gap of 40.
TEST_F(Kind33, Phase1DieTimesByRawLevel) {
    struct Case {
        int raw, until;
        std::vector<int> times;
    };
    const std::vector<int> fast = {0, 150, 270, 360, 420, 450, 470, 490, 510};
    const Case cases[] = {
        {0, 520, fast},
        {5, 520, fast},
        {4, 1230, {0, 150, 290, 420, 540, 650, 750, 840, 920, 990, 1050, 1100, 1140, 1180, 1220}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        Start(33, 1, c.raw);
        std::vector<int> seen;
        for (int t = 0; t <= c.until; ++t) {
            Step();
            if (Fresh_lasers(10) > 0) seen.push_back(t);
        }
        EXPECT_EQ(seen, c.times);
    }
}

// A die's roll: tumbling pictures (42 px, 6 or 7) at ages 0, 2, 5, 9, ..., faces (32 px, 0..5, the dice
// sound) at 1, 3, 7, 11, ...; the speed falls from 4 by 0.04 a frame, rest at 100 with a drawn face, the
// attack state face + 1 from 160 on with its age restarted.
TEST_F(Kind33, Phase1DieRollsRestsAndTurnsToItsFace) {
    const std::set<int> tumbles = {0, 2, 5, 9, 14, 20, 27, 35, 44, 54, 65, 77, 90};
    const std::set<int> faces = {1, 3, 7, 11, 17, 23, 31, 39, 49, 59, 71, 83, 97};
    Start(33, 1, 0);
    Step();
    ASSERT_EQ(Lasers(10), 1);
    Laser_rec& die = *Live_lasers()[0];
    EXPECT_EQ(die.graphic, 80);
    EXPECT_EQ(die.is_protected, 1);
    EXPECT_TRUE(Sounded(84));  // the spawn
    EXPECT_EQ(die.length, 42.0f);
    EXPECT_TRUE(die.colour_override == 6 || die.colour_override == 7);
    // The course stays within 60 degrees of straight down plus the bend of pi/8 of the first tumble.
    EXPECT_LE(std::fabs(die.move_angle - Pi / 2), Pi / 3 + Pi / 8 + 1e-9);
    for (int a = 1; a < 100; ++a) {
        SCOPED_TRACE(a);
        const std::uint64_t before = Draws();
        const int face = die.colour_override;
        Step();
        EXPECT_EQ(Sounded(84), faces.count(a) == 1);
        if (tumbles.count(a) == 1) {
            EXPECT_EQ(die.length, 42.0f);
            EXPECT_TRUE(die.colour_override == 6 || die.colour_override == 7);
            EXPECT_EQ(Draws() - before, 3u);  // tile, bend, picture
        } else if (faces.count(a) == 1) {
            EXPECT_EQ(die.width, 32.0f);
            EXPECT_GE(die.colour_override, 0);
            EXPECT_LE(die.colour_override, 5);
            EXPECT_EQ(Draws() - before, 3u);  // tile, bend, face
        } else {
            EXPECT_EQ(die.colour_override, face);
            EXPECT_EQ(Draws() - before, 0u);
        }
        EXPECT_NEAR(die.speed, 4.0f - 0.04f * static_cast<float>(a + 1), 1e-4);
    }
    const std::uint64_t before = Draws();
    Step();  // a = 100
    EXPECT_EQ(Draws() - before, 1u);
    EXPECT_EQ(die.speed, 0.0f);
    EXPECT_EQ(die.length, 32.0f);
    const int rest = die.colour_override;
    const Float_pair at = *die.pos;
    for (int a = 101; a <= 160; ++a) Step();
    EXPECT_TRUE(at.x == die.pos->x && at.y == die.pos->y);
    EXPECT_EQ(die.state, rest + 1);
    EXPECT_EQ(die.frame, 1);
}

// Phase 5 with loads pending: every draw is 0, so the volley's face is 0 and the five dice (raw 4) roll
// out along 0, 72, ... degrees without a bend, come to rest 148.5 px out (3 - 0.03k summed), burst and
// leave two orbs each. An orb throws 34 rings of ten sparks at ages 20 .. 185 (10 px out while the
// offsets draw 0), fades from 190 by 12 a frame and goes at 220.
TEST_F(Kind33, Phase5FaceZeroOrbsThrowSparkRingsThenGo) {
    Start(33, 5, 4);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step_sparks();
    ASSERT_EQ(Lasers(10), 5);
    for (int t = 1; t <= 100; ++t) Step_sparks();
    const Laser_rec& d0 = *Live_lasers()[0];
    EXPECT_NEAR(d0.pos->x, 200.0f + 148.5f, 0.01f);
    EXPECT_NEAR(d0.pos->y, 100.0f, 0.01f);
    for (const Laser_rec* l : Live_lasers()) EXPECT_EQ(l->colour_override, 0);
    for (int t = 101; t <= 160; ++t) Step_sparks();
    EXPECT_EQ(Lasers(1), 5);
    for (int t = 161; t <= 220; ++t) Step_sparks();  // burst ages 1 .. 60
    EXPECT_TRUE(Sounded(55));
    for (int t = 221; t <= 279; ++t) Step_sparks();
    EXPECT_EQ(Lasers(), 5);
    EXPECT_EQ(Bullets(), 0);
    Step_sparks();  // t = 280: burst age 120
    EXPECT_EQ(Lasers(), 0);
    ASSERT_EQ(Bullets(1), 10);
    EXPECT_TRUE(Sounded(11));
    const Bullet_rec& orb = *Live_bullets()[0];
    EXPECT_EQ(orb.graphic, 54);
    EXPECT_EQ(orb.draw_mode, 3.0f);
    EXPECT_EQ(orb.grace, 999);
    EXPECT_NEAR(orb.scale, 0.01 + 0.0225, 1e-9);
    EXPECT_NEAR(orb.pos->x, 348.5f, 0.01f);
    int rings = 0;
    for (int t = 281; t <= 499; ++t) {
        Step_sparks();
        const int a = t - 280;
        const bool ring = a >= 20 && a <= 185 && a % 5 == 0;
        ASSERT_EQ(sparks, ring ? 100 : 0) << a;
        if (ring && rings++ == 0) {
            EXPECT_NEAR(spark_at[0].x, orb.pos->x + 10.0f, 1e-3);
            EXPECT_NEAR(spark_at[0].y, orb.pos->y, 1e-3);
        }
        if (a == 190) {
            EXPECT_EQ(orb.draw_mode, 2.0f);
            EXPECT_EQ(orb.alpha, 188.0f);  // 200 + 0, then the first fade
        }
    }
    EXPECT_EQ(rings, 34);
    EXPECT_EQ(Bullets(1), 10);
    Step_sparks();  // age 220
    EXPECT_EQ(Bullets(), 0);
}

// Phase 5 with live draws: the dice of a volley tumble through their own faces but all rest on the
// volley's face and begin the same attack.
TEST_F(Kind33, Phase5VolleySharesItsFace) {
    for (const int seed : {1, 2, 3}) {
        Start(33, 5, 0, seed);
        Step();
        ASSERT_EQ(Lasers(10), 8);
        const int f = static_cast<int>(Live_lasers()[0]->aux3);
        for (int t = 1; t <= 160; ++t) Step();
        ASSERT_EQ(Lasers(f + 1), 8) << seed;
        for (const Laser_rec* l : Live_lasers())
            if (l->state != 10) {
                EXPECT_EQ(l->colour_override, f);
            }
    }
}

// The attacks of a resting die, started by hand at age 1, against the rows of phases 1 and 5.
TEST_F(Kind33, DieAttacksByFace) {
    const Float_pair at{200.0f, 300.0f};
    // Face 1, twin streams: the first pair at a = 3 (phase 1) or 4 (phase 5), opposite ways along the
    // tile, at 1 + a/150 or 0.5 + a/300; the die goes after its pair at 300.
    for (const int phase : {1, 5}) {
        SCOPED_TRACE(phase);
        Start(33, phase, 0);
        Quiet();
        Laser_rec& die = Attacking_die(2, at, 0.0);
        const int first = phase == 1 ? 3 : 4;
        for (int a = 1; a < first; ++a) Step();
        EXPECT_EQ(Bullets(), 0);
        Step();
        ASSERT_EQ(Bullets(), 2);
        const float speed = phase == 1 ? 1.0f + 3.0f * (1.0f / 150.0f) : 0.5f + 4.0f * (1.0f / 300.0f);
        EXPECT_EQ(Live_bullets()[0]->speed, speed);
        EXPECT_NEAR(std::fabs(std::remainder(Live_bullets()[1]->angle - Live_bullets()[0]->angle, Two_pi)),
                    Pi, 1e-9);
        for (int a = first + 1; a < 300; ++a) Step();
        EXPECT_EQ(die.active, 1);
        Step();
        EXPECT_EQ(die.active, 0);
    }
    // Face 2: aim fixed at a = 1 (straight down at the player 100 px below), fifteen triples at
    // a = 10 .. 150 at 1 + 0.02a, one pi/10 apart about the aim.
    {
        Start(33, 1, 0);
        Quiet();
        Laser_rec& die = Attacking_die(3, at, 0.0);
        Step();
        EXPECT_FLOAT_EQ(die.aux4, static_cast<float>(Pi / 2));
        int triples = 0;
        for (int a = 2; a <= 150; ++a) {
            Step();
            if (a == 10) {
                ASSERT_EQ(Bullets(), 3);
                EXPECT_FLOAT_EQ(Live_bullets()[0]->speed, 1.2f);
                EXPECT_NEAR(Live_bullets()[1]->angle, static_cast<double>(die.aux4), 1e-9);
                EXPECT_NEAR(Live_bullets()[0]->angle, static_cast<double>(die.aux4) - Pi / 10, 1e-9);
                EXPECT_TRUE(Sounded(39));
            }
            triples += Sounded(39) ? 1 : 0;
        }
        EXPECT_EQ(triples, 15);
        EXPECT_EQ(die.active, 0);
    }
    // Face 3: the pulse leaves the die 34 wide and 30 long; at 60 two beams as wide as the die, which
    // (in later slots) already grow to 32 in their first frame; they go at their age 60, the die at 150.
    {
        Start(33, 1, 0);
        Quiet();
        Laser_rec& die = Attacking_die(4, at, 0.0);
        for (int a = 1; a <= 39; ++a) Step();
        EXPECT_EQ(die.width, 34.0f);
        EXPECT_EQ(die.length, 30.0f);
        for (int a = 40; a <= 60; ++a) Step();
        ASSERT_EQ(Lasers(11), 2);
        EXPECT_TRUE(Sounded(7));
        const Laser_rec& beam = *Live_lasers()[1];
        EXPECT_EQ(beam.length, 32.0f);
        EXPECT_EQ(beam.width, 34.0f);
        EXPECT_EQ(beam.graphic, 3);
        for (int a = 61; a <= 90; ++a) Step();  // beam ages 1 .. 30: the thinning starts at 30
        EXPECT_NEAR(beam.width, 34.0f - 34.0f / 30.0f, 1e-4);
        for (int a = 91; a <= 119; ++a) Step();
        EXPECT_EQ(Lasers(11), 2);
        Step();  // beam age 60
        EXPECT_EQ(Lasers(11), 0);
        for (int a = 121; a <= 150; ++a) Step();
        EXPECT_EQ(die.active, 0);
    }
    // Face 4: five ellipse bullets a frame, each drawn in two frames; rx = 80 a/120, ry = 80 a/160.
    {
        Start(33, 1, 0);
        Quiet();
        Laser_rec& die = Attacking_die(5, Float_pair{200.0f, 200.0f}, 0.0);
        Step();
        EXPECT_FLOAT_EQ(static_cast<float>(die.move_angle), static_cast<float>(Pi / 2));
        for (int a = 2; a <= 60; ++a) Step();
        EXPECT_EQ(Bullets(3), 10);
        // Bullet 0 of a = 60 about the die's place in that frame (it moved 1 px down after placing it):
        // phi = pi/2 + 60 pi/80, rx 40, ry 30.
        const double phi = static_cast<double>(static_cast<float>(Pi / 2)) + 60 * Pi / 80;
        const double x = die.pos->x + 40.0 * std::cos(phi), y = die.pos->y - 1.0 + 30.0 * std::sin(phi);
        int matches = 0;
        for (const Bullet_rec* r : Live_bullets())
            matches +=
                r->frame == 1 && std::fabs(r->pos->x - x) < 1e-3 && std::fabs(r->pos->y - y) < 1e-3 ? 1 : 0;
        EXPECT_EQ(matches, 1);
        for (int a = 61; a < 600; ++a) Step();
        EXPECT_EQ(die.active, 1);
        Step();
        EXPECT_EQ(die.active, 0);
    }
    // Face 5: thirty volleys of four at a = 10 .. 300 from 20 px either side along the tile, the last at
    // 4 (phase 1) or 5 (phase 5).
    for (const int phase : {1, 5}) {
        SCOPED_TRACE(phase);
        Start(33, phase, 0);
        Quiet();
        Laser_rec& die = Attacking_die(6, at, 0.0);
        int volleys = 0;
        for (int a = 1; a <= 300; ++a) {
            Step();
            volleys += Sounded(39) ? 1 : 0;
            if (a == 10) {
                ASSERT_EQ(Bullets(), 4);
                const Bullet_rec& r0 = *Live_bullets()[0];
                const Bullet_rec& r1 = *Live_bullets()[1];
                const float s = phase == 1 ? 0.5f + 10.0f * (7.0f / 600.0f) : 1.0f + 10.0f * (1.0f / 75.0f);
                EXPECT_EQ(r0.speed, s);
                // Point +20 along the tile, fired at pi/2, moved once.
                EXPECT_NEAR(r0.pos->x, 220.0f, 1e-3);
                EXPECT_NEAR(r0.pos->y, 300.0f + s, 1e-3);
                EXPECT_NEAR(r1.pos->x, 180.0f, 1e-3);
            }
            if (a == 300) {
                for (const Bullet_rec* r : Live_bullets())
                    if (r->frame == 1) {
                        EXPECT_EQ(r->speed, phase == 1 ? 4.0f : 5.0f);
                    }
            }
        }
        EXPECT_EQ(volleys, 30);
        EXPECT_EQ(die.active, 0);
    }
}

// Phase 2: the bolt row centred on the boss (7 at 50 px from x - 150; 5 from x - 100 at raw 4), the
// 60-bullet ring at t = 0 and the 120 curling bullets at t = 15 whose odd half turns pi/100 a frame.
TEST_F(Kind33, Phase2RowRingsAndCurl) {
    struct Case {
        int raw, bolts;
        float first_x;
        int ring, curl, curl_t;
    };
    for (const Case c : {Case{0, 7, 50.0f, 60, 120, 15}, Case{4, 5, 100.0f, 30, 60, 50}}) {
        SCOPED_TRACE(c.raw);
        Start(33, 2, c.raw);
        Step();
        ASSERT_EQ(Lasers(1), c.bolts);
        EXPECT_EQ(Bullets(0), c.ring);
        EXPECT_TRUE(Sounded(39));
        EXPECT_TRUE(Sounded(40));
        const std::vector<Laser_rec*> row = Live_lasers();
        for (int k = 0; k < c.bolts; ++k) {
            EXPECT_NEAR(row[static_cast<std::size_t>(k)]->pos->x, c.first_x + 50.0f * static_cast<float>(k),
                        1e-3);
            EXPECT_NEAR(row[static_cast<std::size_t>(k)]->pos->y, 101.1f, 1e-4);
        }
        boss->body1->t = c.curl_t;
        const std::uint64_t before = Draws();
        Step();
        EXPECT_EQ(Draws() - before, static_cast<std::uint64_t>(c.curl + 1));  // base, then values
        ASSERT_EQ(Bullets(1), c.curl);
        std::vector<const Bullet_rec*> curl;
        for (const Bullet_rec* r : Live_bullets())
            if (r->state == 1) curl.push_back(r);
        const double base = curl[0]->angle;
        EXPECT_FLOAT_EQ(curl[0]->speed, 1.51f);
        EXPECT_NEAR(std::remainder(curl[1]->angle - base - Two_pi / c.curl - Pi / 100, Two_pi), 0.0, 1e-9);
        for (int k = 1; k < 100; ++k) Step();
        EXPECT_NEAR(curl[0]->speed, 2.5f, 1e-4);
        EXPECT_NEAR(std::remainder(curl[1]->angle - base - Two_pi / c.curl - Pi, Two_pi), 0.0, 1e-9);
        Step();  // age 100: no more curl
        EXPECT_NEAR(curl[0]->speed, 2.5f, 1e-4);
    }
}

// Phase 3: the large die circles the field's centre from straight above, passing the left first; the
// crosses grow harmless to 402 and 252 long, then thicken to 15 and 10 and hit; the three resting rings
// open to radii 100, 150 and 250 about the boss; the closing ring comes at 150 (100 at raw 4).
TEST_F(Kind33, Phase3DieCrossesRingsAndClosingRing) {
    struct Case {
        int raw, inner, middle, outer, close_t, close_n, die_period;
        std::uint64_t first_draws;
    };
    // First-frame draws: the die's angle and value, four bar values, an angle and a value per bullet.
    for (const Case c : {Case{0, 30, 20, 15, 150, 30, 300, 2 + 4 + 2 * 65},
                         Case{4, 25, 15, 10, 100, 15, 900, 2 + 4 + 2 * 50}}) {
        SCOPED_TRACE(c.raw);
        Start(33, 3, c.raw);
        Step();
        EXPECT_EQ(Draws(), c.first_draws);
        EXPECT_TRUE(Sounded(8));
        EXPECT_TRUE(Sounded(6));
        EXPECT_EQ(Lasers(2), 1);
        EXPECT_EQ(Lasers(1), 2);
        EXPECT_EQ(Lasers(3), 2);
        EXPECT_EQ(Bullets(1), c.inner);
        EXPECT_EQ(Bullets(2), c.middle);
        EXPECT_EQ(Bullets(3), c.outer);
        Laser_rec& die = *Live_lasers()[0];
        EXPECT_NEAR(die.pos->x, 200.0f, 1e-3);
        EXPECT_NEAR(die.pos->y, 20.0f, 1e-3);
        const Laser_rec& bar1 = *Live_lasers()[1];
        const Laser_rec& bar3 = *Live_lasers()[3];
        int first_close = -1;
        for (int t = 1; t <= 250; ++t) {
            Step();
            if (t == c.die_period / 4) {
                // A quarter of its period later it stands left of the centre.
                EXPECT_NEAR(die.pos->x, 0.0f, 1e-3);
                EXPECT_NEAR(die.pos->y, 220.0f, 1e-3);
                EXPECT_NEAR(die.length, 150.0f, 1e-3);
            }
            if (t == 119) {
                EXPECT_NEAR(bar1.length, 402.0f, 1e-3);
                EXPECT_NEAR(bar3.length, 252.0f, 1e-3);
                EXPECT_EQ(bar1.hits_on, 0);
            }
            if (t == 129) {
                EXPECT_EQ(bar1.hits_on, 1);
                EXPECT_NEAR(bar1.width, 15.0f, 1e-4);
                EXPECT_NEAR(bar3.width, 10.0f, 1e-4);
                // Ring places (boss at (200, 100)): inner bullet 0, middle bullet 5, outer bullet 0.
                const double turn[3] = {c.raw == 4 ? 800.0 : 400.0, c.raw == 4 ? 600.0 : 300.0,
                                        c.raw == 4 ? 400.0 : 200.0};
                const int n[3] = {c.inner, c.middle, c.outer};
                const double radius[3] = {100.0, 150.0, 250.0};
                const double side[3] = {-1.0, 1.0, -1.0};
                for (int s = 0; s < 3; ++s) {
                    const int place = s == 1 ? 5 : 0;
                    const Bullet_rec* r = nullptr;
                    for (const Bullet_rec* b : Live_bullets())
                        if (b->state == s + 1 && b->work3 == static_cast<float>(place)) r = b;
                    ASSERT_NE(r, nullptr);
                    const double ang = t * Pi / turn[s] + place * Two_pi / n[s];
                    EXPECT_NEAR(r->pos->x, 200.0 + side[s] * radius[s] * std::cos(ang), 1e-3);
                    EXPECT_NEAR(r->pos->y, 100.0 + radius[s] * std::sin(ang), 1e-3);
                }
            }
            if (first_close < 0 && Bullets(0) > 0) {
                first_close = t;
                ASSERT_EQ(Bullets(0), c.close_n);
                EXPECT_TRUE(Sounded(39));
                // Moved once by 0.5 towards the centre; the grace keeps those far outside the field.
                for (const Bullet_rec* r : Live_bullets())
                    if (r->state == 0) {
                        EXPECT_NEAR(dist(*r->pos, Float_pair{200.0f, 220.0f}), 299.5f, 1e-3);
                        EXPECT_EQ(r->grace, 300);
                    }
            }
        }
        EXPECT_EQ(first_close, c.close_t);
    }
}

// Phase 4: bolts from both edges at t = 10 (25 at raw 4), the pair's sound once; the curling ring is
// steered twice a frame: 0.02 speed and 2 work pi/100 of turn.
TEST_F(Kind33, Phase4EdgeBoltsAndDoubleCurl) {
    struct Case {
        int raw, bolt_t, ring, curl, curl_t;
    };
    for (const Case c : {Case{0, 10, 50, 120, 25}, Case{4, 25, 30, 60, 50}}) {
        SCOPED_TRACE(c.raw);
        Start(33, 4, c.raw);
        Step();
        EXPECT_EQ(Bullets(0), c.ring);
        EXPECT_TRUE(Sounded(39));
        EXPECT_EQ(Lasers(), 0);
        while (frames_run < c.bolt_t) Step();
        const std::uint64_t before = Draws();
        Step();
        EXPECT_EQ(Draws() - before, 6u);  // height, value, face for each
        ASSERT_EQ(Lasers(1), 2);
        EXPECT_TRUE(Sounded(40));
        const Laser_rec& left = *Live_lasers()[0];
        const Laser_rec& right = *Live_lasers()[1];
        EXPECT_NEAR(left.angle, Pi / 4, 1e-12);
        EXPECT_NEAR(right.angle, Pi / 4 + Pi / 2, 1e-12);
        EXPECT_EQ(left.grace, 200);
        EXPECT_FLOAT_EQ(left.speed, 2.05f);
        EXPECT_NEAR(left.pos->x, 2.05 * std::cos(Pi / 4), 1e-4);
        EXPECT_NEAR(right.pos->x, 400.0 + 2.05 * std::cos(3 * Pi / 4), 1e-3);
        EXPECT_LE(std::fabs(left.pos->y - 2.05f * std::sin(Pi / 4)), 220.0f + 1e-3f);
        boss->body1->t = c.curl_t;
        Step();
        std::vector<const Bullet_rec*> curl;
        for (const Bullet_rec* r : Live_bullets())
            if (r->state == 1) curl.push_back(r);
        ASSERT_EQ(curl.size(), static_cast<std::size_t>(c.curl));
        EXPECT_FLOAT_EQ(curl[0]->speed, 1.52f);
        EXPECT_NEAR(std::remainder(curl[1]->angle - curl[0]->angle - Two_pi / c.curl - 2 * Pi / 100, Two_pi),
                    0.0, 1e-9);
        for (int k = 1; k < 100; ++k) Step();
        EXPECT_NEAR(curl[0]->speed, 3.5f, 1e-4);
    }
}

// The face bolts' negative width still hits: the card mirrored at a = 60 is met by a player on its line.
TEST_F(Kind33, MirroredBoltStillHits) {
    Start(33, 2, 0);
    boss->body1->t = 1;  // a frame without a volley; the bolt is placed by hand at its age 60
    const int i = boss->lasers->Spawn();
    Laser_rec& l = boss->lasers->Get_laser(i);
    *l.pos = Float_pair{100.0f, 300.0f};
    l.graphic = 81;
    l.length = 64.0f;
    l.angle = Pi / 2;
    l.speed = 0.0f;
    l.state = 1;
    l.hit_ratio = 1.0f;
    l.frame = 60;
    l.width = 2.0f;
    Step();
    EXPECT_LT(l.width, -49.0f);
    Point_obj on{100.0f, 300.0f, 3.0f};
    EXPECT_TRUE(Hit_circle_quad(*l.hit_quad, on));
    Point_obj off{140.0f, 300.0f, 3.0f};
    EXPECT_FALSE(Hit_circle_quad(*l.hit_quad, off));
}

// Phases 0 to 5 by worked values: the first volley of each, first and last object after the pools' move, at
// raw levels 0 and 4 where the counts differ. The aim from (200, 100) to the player at (200, 400) is pi/2 in
// float; a random move's tries come first where the phase moves.
using boss_test::Moved;
using boss_test::Want;

class Kind33_pin : public Pin_fight {
protected:
    // The first point `d` away along r(pi) that lies in the box; the tries are the generator's draws.
    static int Tries(boss_test::Game_draws& g, double d, double x0, double y0, double x1, double y1) {
        for (int k = 1; k <= 1000; ++k) {
            const double th = g.Sym_double(Pi);
            const double x = 200.0f + d * std::cos(th), y = 100.0f + d * std::sin(th);
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1) return k;
        }
        return 1000;
    }
};

TEST_F(Kind33_pin, FirstVolleysOfPhasesZeroToFive) {
    using Rows = Pin_fight::Rows;
    constexpr double G = static_cast<float>(1.5707963267945);
    Check_frames(
        33,
        {
            // A fan of 13 face bolts in the middles of 13 sectors of 2pi/3 about the aim; sped up 0.1 at once,
            // the card's width 50 sin(0) = 0; the face drawn after the value.
            {"fan of bolts", 0, 0, 0, 13, -1, {40}, [](boss_test::Game_draws& g, int v) {
                 Tries(g, 100, 20, 50, 380, 150);
                 const double s = (6.283185307178 / 3) / 13;
                 const int v0 = g.Sym_int(10000) + v;
                 const int f0 = g.Get(9);
                 g.Skip(22);
                 const int v12 = g.Sym_int(10000) + v;
                 const int f12 = g.Get(9);
                 const double a0 = G - Pi / 3 + s / 2, a12 = G - Pi / 3 + s / 2 + 12 * s;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 1.1f), p12 = Moved(200.0f, 100.0f, a12, 1.1f);
                 return Rows{{0, Want{.graphic = 81, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.1f,
                                      .length = 64.0f, .width = 0.0f, .angle = a0, .value = v0,
                                      .colour_override = f0, .hits_on = 1, .is_protected = 0,
                                      .draw_mode = 0.0f}},
                             {-1, Want{.x = p12.x, .y = p12.y, .angle = a12, .value = v12,
                                       .colour_override = f12}}};
             }, true},
            // Raw level 4: five bolts, sectors of (2pi/3)/5.
            {"fan of bolts raw 4", 0, 4, 0, 5, -1, {40}, [](boss_test::Game_draws& g, int) {
                 Tries(g, 100, 20, 50, 380, 150);
                 const double s = (6.283185307178 / 3) / 5;
                 const double a4 = G - Pi / 3 + s / 2 + 4 * s;
                 const Float_pair p4 = Moved(200.0f, 100.0f, a4, 1.1f);
                 return Rows{{-1, Want{.x = p4.x, .y = p4.y, .angle = a4}}};
             }, true},
            // A die rolling down within pi/3 of straight down at 4 - 0.04, its first tumble picture (42 wide).
            {"rolling die", 1, 0, 0, 1, 6, {84}, [](boss_test::Game_draws& g, int v) {
                 const double m = Pi / 2 - g.Sym_double(Pi / 3);
                 g.Skip(1);
                 const int value = g.Sym_int(10000) + v;
                 const double a = g.Sym_double(Two_pi);
                 const double m2 = m + g.Sym_double(Pi / 8);
                 const int pic = g.Sym_int(10) < 0 ? 6 : 7;
                 const Float_pair p = Moved(200.0f, 100.0f, m2, 4.0f - 0.04f);
                 return Rows{{0, Want{.graphic = 80, .state = 10, .x = p.x, .y = p.y, .speed = 3.96f,
                                      .length = 42.0f, .width = 42.0f, .angle = a, .value = value,
                                      .colour_override = pic, .hits_on = 1, .is_protected = 1,
                                      .draw_mode = 0.0f}}};
             }, true},
            // The row of seven bolts 50 apart from bx - 150, straight down.
            {"row of bolts", 2, 0, 0, 7, -1, {39}, [](boss_test::Game_draws& g, int v) {
                 Tries(g, 50, 20, 0, 380, 50);
                 const int v0 = g.Sym_int(10000) + v;
                 const int f0 = g.Get(9);
                 return Rows{{0, Want{.graphic = 81, .state = 1, .x = 50.0f, .y = 101.1f, .speed = 1.1f,
                                      .length = 64.0f, .width = 0.0f, .angle = Pi / 2, .value = v0,
                                      .colour_override = f0}},
                             {-1, Want{.x = 350.0f, .y = 101.1f, .angle = Pi / 2}}};
             }, true},
            // The ring of 60 (30 at raw level 4) at 2, graphic 3 and 10 in turn.
            {"ring", 2, 0, 0, 60, -1, {40}, [](boss_test::Game_draws& g, int v) {
                 Tries(g, 50, 20, 0, 380, 50);
                 g.Skip(14);
                 const double b = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a59 = b + Two_pi * 59 / 60;
                 const Float_pair p0 = Moved(200.0f, 100.0f, b, 2.0f), p59 = Moved(200.0f, 100.0f, a59, 2.0f);
                 return Rows{{0, Want{.graphic = 3, .state = 0, .x = p0.x, .y = p0.y, .speed = 2.0f,
                                      .angle = b, .value = v0, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 10, .x = p59.x, .y = p59.y, .angle = a59}}};
             }},
            {"ring raw 4", 2, 4, 0, 30, -1, {40}, [](boss_test::Game_draws& g, int) {
                 Tries(g, 50, 20, 0, 380, 50);
                 g.Skip(10);
                 const double b = g.Sym_double(Two_pi);
                 const double a29 = b + Two_pi * 29 / 30;
                 const Float_pair p29 = Moved(200.0f, 100.0f, a29, 2.0f);
                 return Rows{{-1, Want{.graphic = 10, .x = p29.x, .y = p29.y, .angle = a29}}};
             }},
            // The curling ring at t = 15 (P2/2): 120 of graphic 15 at 1.5 + 0.01, the odd ones turned pi/100.
            {"curling ring", 2, 0, 15, 120, -1, {40}, [](boss_test::Game_draws& g, int v) {
                 const double b = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a1 = b + Two_pi / 120 + Pi / 100;
                 const Float_pair p0 = Moved(200.0f, 100.0f, b, 1.51f), p1 = Moved(200.0f, 100.0f, a1, 1.51f);
                 return Rows{{0, Want{.graphic = 15, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.51f,
                                      .angle = b, .value = v0, .grace = 200, .draw_mode = 1.0f}},
                             {1, Want{.x = p1.x, .y = p1.y, .angle = a1}}};
             }},
            // At the centre: the large die, four bars, then the three resting rings (30, 20, 15).
            {"bars and die", 3, 0, 0, 5, 136, {8, 6}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const int vd = g.Sym_int(10000) + v;
                 const int vb = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 80, .state = 2, .x = 200.0f, .y = 20.0f, .speed = 0.0f,
                                      .length = 10.0f + 7.0f / 3.0f, .width = 10.0f + 7.0f / 3.0f,
                                      .angle = a + Pi / 100, .value = vd, .colour_override = 0, .hits_on = 1,
                                      .is_protected = 1}},
                             {1, Want{.graphic = 3, .state = 1, .x = 200.0f, .y = 220.0f,
                                      .length = 2.0f + 20.0f / 3.0f, .width = 2.0f, .angle = Pi / 700,
                                      .value = vb, .colour_override = 0, .hits_on = 0, .is_protected = 1,
                                      .draw_mode = 1.0f}},
                             {-1, Want{.state = 3, .length = 2.0f + 250.0f / 60.0f, .angle = Pi / 2 - Pi / 500}}};
             }, true, 21, -1, -1, {200.0f, 220.0f}},
            {"resting rings", 3, 4, 0, 25 + 15 + 10, -1, {}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(6);
                 const double a0 = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = 200.0f, .y = 220.0f, .speed = 0.0f,
                                      .angle = a0, .value = v0, .grace = 999999, .is_protected = 1,
                                      .draw_mode = 1.0f}},
                             {25, Want{.graphic = 10, .state = 2}},
                             {-1, Want{.graphic = 19, .state = 3, .x = 200.0f, .y = 220.0f}}};
             }, false, 21, -1, -1, {200.0f, 220.0f}},
            // t = 10 (P1/2): two bolts from the edges at heights r(H/2), down and inwards at 2 + 0.05.
            {"edge bolts", 4, 0, 10, 2, 6, {40}, [](boss_test::Game_draws& g, int v) {
                 const float y0 = g.Sym_float(220.0f);
                 const int v0 = g.Sym_int(10000) + v;
                 const int f0 = g.Get(9);
                 const float y1 = g.Sym_float(220.0f);
                 const Float_pair p0 = Moved(0.0f, y0, Pi / 4, 2.05f), p1 = Moved(400.0f, y1, 3 * Pi / 4, 2.05f);
                 return Rows{{0, Want{.graphic = 81, .state = 1, .x = p0.x, .y = p0.y, .speed = 2.05f,
                                      .length = 64.0f, .width = 0.0f, .angle = Pi / 4, .value = v0,
                                      .colour_override = f0, .grace = 200}},
                             {-1, Want{.x = p1.x, .y = p1.y, .angle = 3 * Pi / 4}}};
             }, true},
            // t = 25 (P2/2): the curling ring of 120, walked twice: 1.5 + 0.02, the odd ones turned 2 pi/100.
            // The boss is on its random move here: the ring leaves from where the move has brought it.
            {"curling ring twice", 4, 0, 25, 120, 121, {39}, [this](boss_test::Game_draws& g, int) {
                 const Float_pair at = *boss->body1->pos;
                 const double b = g.Sym_double(Two_pi);
                 const double a119 = b + Two_pi * 119 / 120 + 2 * Pi / 100;
                 const Float_pair p119 = Moved(at.x, at.y, a119, 1.52f);
                 return Rows{{-1, Want{.graphic = 15, .state = 1, .x = p119.x, .y = p119.y, .speed = 1.52f,
                                       .angle = a119}}};
             }},
            // Eight dice in a star about b from the centre at 3 - 0.03; the face f of the volley drawn first.
            {"star of dice", 5, 0, 0, 8, 42, {}, [](boss_test::Game_draws& g, int v) {
                 (void)g.Get(5);
                 const double b = g.Sym_double(Two_pi);
                 g.Skip(1);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(14);
                 const double m0 = b + g.Sym_double(Pi / 10);
                 const double a0 = g.Sym_double(Two_pi);
                 const int pic = g.Sym_int(10) < 0 ? 6 : 7;
                 const Float_pair p0 = Moved(200.0f, 220.0f, m0, 2.97f);
                 return Rows{{0, Want{.graphic = 80, .state = 10, .x = p0.x, .y = p0.y, .speed = 2.97f,
                                      .length = 42.0f, .width = 42.0f, .angle = a0, .value = v0,
                                      .colour_override = pic, .is_protected = 1}}};
             }, true, 21, -1, -1, {200.0f, 220.0f}},
        });
}

// Phase 3's rings and large die after 30 frames: radii a 5/3 (inner, middle) and a 250/120 (outer), turning
// a pi/R; the die on its circle of 200 about the centre, grown 31 times by 7/3.
TEST_F(Kind33_pin, Phase3RingsOpenAndTheDieCircles) {
    Start(33, 3, 0, 1, false, Float_pair{200.0f, 220.0f});
    Run_to(30);
    Step();
    auto& B = *boss->bullets;
    const double in = 30 * Pi / 400, mid = 30 * Pi / 300, out = 30 * Pi / 200 + 14 * Two_pi / 15;
    const float r = 30.0f * (5.0f / 3.0f), ro = 30.0f * (250.0f / 120.0f);
    Expect_fields(B.Rec(0), Want{.x = static_cast<float>(200.0f - r * std::cos(in)),
                          .y = static_cast<float>(220.0f + r * std::sin(in))});
    Expect_fields(B.Rec(30), Want{.x = static_cast<float>(200.0f + r * std::cos(mid)),
                           .y = static_cast<float>(220.0f + r * std::sin(mid))});
    Expect_fields(B.Rec(64), Want{.x = static_cast<float>(200.0f - ro * std::cos(out)),
                           .y = static_cast<float>(220.0f + ro * std::sin(out))});
    const double th = Two_pi * 30 / 300 - Pi / 2;
    const Laser_rec& die = boss->lasers->Get_laser(0);
    Expect_fields(die, Want{.x = static_cast<float>(200.0f - 200.0f * std::cos(th)),
                     .y = static_cast<float>(220.0f + 200.0f * std::sin(th)), .length = 10.0f + 31 * (7.0f / 3.0f)});
    // The bars: 2 + 60 x 20/3 = 402 after age 59, and from age 120 ten frames of 1.3 wider.
    Run_to(129);
    Step();
    Expect_fields(boss->lasers->Get_laser(1), Want{.length = 402.0f, .width = 2.0f + 13.0f, .hits_on = 1});
    Expect_fields(boss->lasers->Get_laser(3), Want{.length = 2.0f + 250.0f, .width = 10.0f, .hits_on = 1});
}

// ---------------------------------------------------------------- phases 6 to 11

// Phase 6: ten bolts 50 px apart on one shared (dx, dy) every 40 frames (200 at raw 4), falling faster by
// 0.02 a frame.
TEST_F(Kind33, Phase6RowSharesItsOffset) {
    for (const int raw : {0, 4}) {
        SCOPED_TRACE(raw);
        Start(33, 6, raw);
        Step();
        ASSERT_EQ(Lasers(1), 10);
        EXPECT_TRUE(Sounded(40));
        const std::vector<Laser_rec*> row = Live_lasers();
        for (int c = 1; c < 10; ++c) {
            EXPECT_NEAR(row[static_cast<std::size_t>(c)]->pos->x - row[0]->pos->x,
                        50.0f * static_cast<float>(c), 1e-3);
            EXPECT_EQ(row[static_cast<std::size_t>(c)]->pos->y, row[0]->pos->y);
        }
        EXPECT_LE(std::fabs(row[0]->pos->x), 25.0f + 1e-3f);
        EXPECT_LE(std::fabs(row[0]->pos->y - 1.02f), 32.0f + 1e-3f);
        EXPECT_FLOAT_EQ(row[0]->speed, 1.02f);
        boss->body1->t = 40;
        const std::uint64_t before = Draws();
        Step();
        // dx, dy, then value and face for each bolt; nothing at raw 4.
        EXPECT_EQ(Draws() - before, raw == 4 ? 0u : 22u);
        EXPECT_EQ(Lasers(1), raw == 4 ? 10 : 20);
    }
}

// Phase 7: the ring period 10 x raw + 70; 100 bullets (60 at raw 4), the odd ones curling pi/210 a frame
// for exactly 200 frames; the guide lines grow to 602/302 (502/202 at raw 4) and arm at 120; the dice
// start straight above their corners and circle them, large and small the opposite ways.
TEST_F(Kind33, Phase7RingsGuidesAndCirclingDice) {
    for (int raw = 0; raw <= 5; ++raw) {
        SCOPED_TRACE(raw);
        const int period = 10 * raw + 70;
        const int n = raw == 4 ? 60 : 100;
        Start(33, 7, raw);
        Step();
        EXPECT_EQ(Bullets(1), n);
        EXPECT_TRUE(Sounded(39));
        EXPECT_TRUE(Sounded(6));
        EXPECT_TRUE(Sounded(8));
        ASSERT_EQ(Lasers(1), 8);
        EXPECT_EQ(Lasers(2), 2);
        EXPECT_EQ(Lasers(3), 2);
        const std::vector<Laser_rec*> l = Live_lasers();
        // Slots: 8 guides, the two large dice, the two small ones. At age 0: straight above the corners.
        EXPECT_NEAR(l[8]->pos->x, 50.0f, 1e-3);
        EXPECT_NEAR(l[8]->pos->y, 190.0f, 1e-3);
        EXPECT_NEAR(l[9]->pos->x, 350.0f, 1e-3);
        EXPECT_NEAR(l[10]->pos->y, 290.0f, 1e-3);
        Bullet_rec* odd = Live_bullets()[1];
        Bullet_rec* even = Live_bullets()[2];
        EXPECT_NEAR(odd->angle, Two_pi / n + Pi / 210, 1e-12);
        EXPECT_NEAR(even->angle, Two_pi * 2 / n, 1e-12);
        std::vector<int> rings;
        for (int t = 1; t <= 200; ++t) {
            Step();
            if (Sounded(39)) rings.push_back(t);
            if (t == 5) {
                // Clockwise for the large die of the left corner, mirrored on the right.
                EXPECT_GT(l[8]->pos->x, 50.0f);
                EXPECT_LT(l[9]->pos->x, 350.0f);
                EXPECT_LT(l[10]->pos->x, 50.0f);
                EXPECT_GT(l[11]->pos->x, 350.0f);
            }
            if (t == 60) {
                EXPECT_NEAR(l[0]->length, raw == 4 ? 502.0f : 602.0f, 1e-2);
                EXPECT_NEAR(l[1]->length, raw == 4 ? 202.0f : 302.0f, 1e-2);
                EXPECT_NEAR(l[8]->length, 60.0f, 1e-3);
                EXPECT_NEAR(l[10]->length, 40.0f, 1e-3);
            }
            if (t == 119) {
                EXPECT_EQ(l[0]->hits_on, 0);
            }
            if (t == 130) {
                EXPECT_EQ(l[0]->hits_on, 1);
                EXPECT_NEAR(l[0]->width, 15.0f, 1e-4);
                EXPECT_NEAR(l[1]->width, 10.0f, 1e-4);
            }
        }
        EXPECT_EQ(rings.front(), period);
        EXPECT_NEAR(odd->angle, Two_pi / n + 200 * Pi / 210, 1e-9);
        if (even->active) {
            EXPECT_NEAR(even->angle, Two_pi * 2 / n, 1e-12);
        }
    }
}

// Phase 8: the tumble every 3 frames (42 px picture 6 or 7 on multiples of 6, a 32 px face on 3 mod 6),
// the dice sound on multiples of 13, the rebound before age 600 and none from 600.
TEST_F(Kind33, Phase8DiceTumbleAndRebound) {
    Start(33, 8, 0);
    Step();
    ASSERT_EQ(Lasers(10), 1);
    Laser_rec& die = *Live_lasers()[0];
    EXPECT_TRUE(Sounded(84));
    EXPECT_EQ(die.length, 42.0f);
    EXPECT_EQ(die.is_protected, 0);
    for (int a = 1; a <= 26; ++a) {
        SCOPED_TRACE(a);
        const std::uint64_t before = Draws();
        Step();
        EXPECT_EQ(Sounded(84), a % 13 == 0);
        if (a % 6 == 0) {
            EXPECT_EQ(die.length, 42.0f);
            EXPECT_TRUE(die.colour_override == 6 || die.colour_override == 7);
        }
        if (a % 6 == 3) {
            EXPECT_EQ(die.length, 32.0f);
            EXPECT_LE(die.colour_override, 5);
        }
        // The boss's next move (t = 50) and spawn (t = 30) are later; only the die draws.
        EXPECT_EQ(Draws() - before, a % 3 == 0 ? 3u : 0u);
    }
    // Dice put by hand just past the left edge, heading left, at ages without a tumble: at 598 it comes
    // back, at 601 it leaves.
    for (const int age : {598, 601}) {
        SCOPED_TRACE(age);
        Start(33, 8, 0);
        boss->body1->t = 1;
        const int i = boss->lasers->Spawn();
        Laser_rec& l = boss->lasers->Get_laser(i);
        *l.pos = Float_pair{-1.0f, 200.0f};
        l.use_move_angle = 1;
        l.move_angle = Pi;
        l.speed = 3.5f;
        l.state = 10;
        l.frame = age;
        Step();
        EXPECT_NEAR(l.pos->x, age == 598 ? 3.5f : -4.5f, 1e-4);
    }
}

// The face volley table of phases 9 and 11, fired by a bolt at age 90 (a bolt put by hand at (200, 200)).
TEST_F(Kind33, FaceVolleysByFace) {
    struct Case {
        int face, bullets, graphic;
        bool base;  // one base angle drawn before the volley
    };
    const Case cases[] = {{0, 1, 12, false}, {1, 20, 8, false}, {2, 24, 15, false},
                          {3, 4, 19, false}, {4, 10, 10, true}, {5, 18, 13, true},
                          {6, 28, 15, true}, {7, 40, 19, true}, {8, 54, 10, true}};
    for (const int phase : {9, 11}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(phase * 100 + c.face);
            Start(33, phase, 0);
            boss->body1->t = 1;
            const int i = boss->lasers->Spawn();
            Laser_rec& l = boss->lasers->Get_laser(i);
            *l.pos = Float_pair{200.0f, 200.0f};
            l.graphic = 81;
            l.speed = 0.0f;
            l.state = 1;
            l.colour_override = c.face;
            l.frame = 90;
            const std::uint64_t before = Draws();
            Step();
            ASSERT_EQ(Bullets(1), c.bullets);
            EXPECT_EQ(Draws() - before, static_cast<std::uint64_t>(c.bullets + (c.base ? 1 : 0)));
            const Bullet_rec& first = *Live_bullets()[0];
            EXPECT_EQ(first.graphic, c.graphic);
            EXPECT_EQ(first.draw_mode, 1.0f);
            if (phase == 9) {
                EXPECT_TRUE(Sounded(40));
            }
            if (phase == 11) {
                EXPECT_EQ(Sounded(39), c.face != 0);
            }
            if (c.face == 0) {
                // Aimed straight down at the player, at 5.
                EXPECT_EQ(first.speed, 5.0f);
                EXPECT_NEAR(first.angle, static_cast<double>(static_cast<float>(Pi / 2)), 1e-12);
                EXPECT_NEAR(first.pos->y, 205.0f, 1e-3);
            }
            if (c.face == 1) {
                // Line 0 at aim - pi/20, bullet k at 1 + 0.2k; line 1 pi/10 further.
                EXPECT_NEAR(first.angle, static_cast<float>(Pi / 2) - Pi / 20, 1e-9);
                EXPECT_FLOAT_EQ(Live_bullets()[9]->speed, 1.0f + 0.2f * 9.0f);
                EXPECT_NEAR(Live_bullets()[10]->angle, static_cast<float>(Pi / 2) - Pi / 20 + Pi / 10, 1e-9);
            }
        }
    }
}

// Face 9 rings instead: seven rings of ten at ages 92 .. 116 in phase 9; in phase 11 at 90, 120, 150 ...
TEST_F(Kind33, FaceNineRings) {
    struct Case {
        int phase, from, to;
        std::vector<int> ages;
        int sound;
    };
    const Case cases[] = {{9, 85, 130, {92, 96, 100, 104, 108, 112, 116}, 39},
                          {11, 85, 155, {90, 120, 150}, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Start(33, c.phase, 0);
        boss->body1->t = 1;
        const int i = boss->lasers->Spawn();
        Laser_rec& l = boss->lasers->Get_laser(i);
        *l.pos = Float_pair{200.0f, 200.0f};
        l.graphic = 81;
        l.speed = 0.0f;
        l.state = 1;
        l.colour_override = 9;
        l.frame = c.from;
        boss->body1->t = c.phase == 9 ? 1 : 1;
        std::vector<int> seen;
        for (int a = c.from; a <= c.to; ++a) {
            const int before = Bullets(1);
            const std::uint64_t draws = Draws();
            Step();
            // Phase 9 spawns its own bolts every 15 frames; count only rings of graphic 17.
            int fresh = 0;
            for (const Bullet_rec* r : Live_bullets()) fresh += r->graphic == 17 && r->frame == 1 ? 1 : 0;
            if (fresh > 0) {
                seen.push_back(a);
                EXPECT_EQ(fresh, 10);
                EXPECT_TRUE(Sounded(c.sound));
                EXPECT_GE(Draws() - draws, 11u);  // the unused draw, then ten values
                for (const Bullet_rec* r : Live_bullets())
                    if (r->graphic == 17 && r->frame == 1) {
                        EXPECT_NEAR(std::remainder(r->angle - a * Pi / 100, Two_pi / 10), 0.0, 1e-9);
                    }
            }
            (void)before;
        }
        EXPECT_EQ(seen, c.ages);
    }
}

// Phase 9's bolt lives 180 frames: harmless opening, armed 60 .. 119, harmless closing, removed at 180.
TEST_F(Kind33, Phase9BoltLife) {
    Start(33, 9, 0);
    Step();
    ASSERT_EQ(Lasers(1), 1);
    Laser_rec& bolt = *Live_lasers()[0];
    EXPECT_EQ(bolt.hits_on, 0);
    EXPECT_EQ(bolt.is_protected, 1);
    EXPECT_TRUE(Sounded(39));
    for (int a = 1; a <= 180; ++a) {
        Step();
        if (a == 59) {
            EXPECT_NEAR(bolt.width, 50.0 * std::sin(59 * Pi / 120), 1e-4);
        }
        if (a == 60) {
            EXPECT_EQ(bolt.hits_on, 1);
        }
        if (a == 100) {
            EXPECT_NEAR(bolt.width, 50.0 * std::sin(59 * Pi / 120), 1e-4);
        }
        if (a == 120) {
            EXPECT_EQ(bolt.hits_on, 0);
            EXPECT_EQ(bolt.width, 50.0f);
        }
        if (a == 179) {
            EXPECT_EQ(bolt.active, 1);
        }
    }
    EXPECT_EQ(bolt.active, 0);
}

// Phase 10: dice every 5 frames (50 at raw 4) drawn with the dice sheet, under gravity; a die out on two
// sides bounces on both in one frame with one dice sound.
TEST_F(Kind33, Phase10DiceBounceOnBothSides) {
    for (const int raw : {0, 4}) {
        Start(33, 10, raw);
        Step();
        ASSERT_EQ(Lasers(1), 1);
        EXPECT_EQ(Live_lasers()[0]->graphic, 80);
        EXPECT_TRUE(Sounded(39));
        for (int t = 1; t <= 5; ++t) Step();
        EXPECT_EQ(Lasers(1), raw == 4 ? 1 : 2);
    }
    Start(33, 10, 0);
    boss->body1->t = 1;
    const int i = boss->lasers->Spawn();
    Laser_rec& l = boss->lasers->Get_laser(i);
    *l.pos = Float_pair{-1.0f, -1.0f};
    *l.vel = Float_pair{-1.0f, -1.0f};
    l.speed = 0.0f;
    l.state = 1;
    l.frame = 10;  // 10 mod 6 = 4: no nudge
    Step();
    EXPECT_TRUE(Sounded(84));
    EXPECT_FLOAT_EQ(l.vel->x, 1.0f);
    EXPECT_FLOAT_EQ(l.vel->y, 0.9f);
    EXPECT_FLOAT_EQ(l.pos->x, 1.0f);
    EXPECT_FLOAT_EQ(l.pos->y, 0.9f);
}

// Phase 11: the five bolts coast to a stop by 60, hit from 60, swing from 120 and speed up again.
TEST_F(Kind33, Phase11FanCoastsAndSwings) {
    Start(33, 11, 0);
    Step();
    ASSERT_EQ(Lasers(1), 5);
    EXPECT_TRUE(Sounded(40));
    Laser_rec& b0 = *Live_lasers()[0];
    EXPECT_NEAR(b0.angle, Pi / 6, 1e-12);
    EXPECT_EQ(b0.hits_on, 0);
    for (int a = 1; a <= 60; ++a) Step();
    EXPECT_NEAR(b0.speed, 0.0f, 1e-4);
    EXPECT_EQ(b0.hits_on, 1);
    while (frames_run <= 120) Step();
    EXPECT_NEAR(b0.width, 50.0 * std::sin(30 * Pi / 40), 1e-4);
    EXPECT_NEAR(b0.speed, 1.0f / 15.0f, 1e-4);
}

// Phases 6 to 11 by worked values: the first volley of each, first and last object after the pools' move.
TEST_F(Kind33_pin, FirstVolleysOfPhasesSixToEleven) {
    using Rows = Pin_fight::Rows;
    Check_frames(
        33,
        {
            // Ten bolts from (c + dx, dy), c = 0 .. 450, falling at 1 + 0.02.
            {"curtain of bolts", 6, 0, 0, 10, -1, {40}, [](boss_test::Game_draws& g, int v) {
                 Tries(g, 100, 20, 50, 380, 150);
                 const float dx = g.Sym_float(25.0f), dy = g.Sym_float(32.0f);
                 const int v0 = g.Sym_int(10000) + v;
                 const int f0 = g.Get(9);
                 return Rows{{0, Want{.graphic = 81, .state = 1, .x = dx, .y = dy + 1.02f, .speed = 1.02f,
                                      .length = 64.0f, .width = 0.0f, .angle = Pi / 2, .value = v0,
                                      .colour_override = f0, .hits_on = 1, .is_protected = 0,
                                      .draw_mode = 0.0f}},
                             {-1, Want{.x = 450.0f + dx, .y = dy + 1.02f}}};
             }, true},
            // Eight guide lines on the bottom corners (50, H - 50) and (W - 50, H - 50), sides 0 and 1 turning
            // either way and growing G/60; the dice on their circles, straight above the corners.
            {"guides and dice", 7, 0, 0, 12, 116, {6, 8, 39}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(7);
                 const double a8 = g.Sym_double(Two_pi);
                 const int v8 = g.Sym_int(10000) + v;
                 g.Skip(4);
                 const double a11 = g.Sym_double(Two_pi);
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = 50.0f, .y = 390.0f, .length = 12.0f,
                                      .width = 2.0f, .angle = Pi / 900, .value = v0, .colour_override = 0,
                                      .hits_on = 0, .is_protected = 1, .draw_mode = 1.0f}},
                             {1, Want{.x = 50.0f, .y = 390.0f, .length = 7.0f, .angle = -Pi / 900}},
                             {7, Want{.x = 350.0f, .y = 390.0f, .length = 7.0f, .angle = Pi / 2 - Pi / 900}},
                             {8, Want{.graphic = 80, .state = 2, .x = 50.0f, .y = 190.0f,
                                      .length = 10.0f + 0.8333333f, .angle = a8 + Pi / 60, .value = v8}},
                             {-1, Want{.graphic = 80, .state = 3, .x = 350.0f, .y = 290.0f, .length = 10.5f,
                                       .angle = a11 + Pi / 30}}};
             }, true},
            // The ring of 100 at 1, graphic 10 for i % 4 in 0, 1; the odd ones curl pi/210 a frame.
            {"curling ring", 7, 0, 0, 100, 116, {39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(16);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a1 = Two_pi / 100 + Pi / 210, a99 = Two_pi * 99 / 100 + Pi / 210;
                 const Float_pair p1 = Moved(200.0f, 100.0f, a1, 1.0f), p99 = Moved(200.0f, 100.0f, a99, 1.0f);
                 return Rows{{0, Want{.graphic = 10, .state = 1, .x = 201.0f, .y = 100.0f, .speed = 1.0f,
                                      .angle = 0.0, .value = v0, .draw_mode = 1.0f}},
                             {1, Want{.graphic = 10, .x = p1.x, .y = p1.y, .angle = a1}},
                             {-1, Want{.graphic = 3, .x = p99.x, .y = p99.y, .angle = a99}}};
             }},
            // A tumbling die at 3.5 along r(2pi), re-aimed within pi/8 at age 0 with a new picture.
            {"bouncing die", 8, 0, 0, 1, -1, {84}, [](boss_test::Game_draws& g, int v) {
                 Tries(g, 100, 20, 50, 380, 250);
                 double m = g.Sym_double(Two_pi);
                 g.Skip(1);
                 const int value = g.Sym_int(10000) + v;
                 const double a = g.Sym_double(Two_pi);
                 m += g.Sym_double(Pi / 8);
                 const int pic = g.Sym_int(10) < 0 ? 6 : 7;
                 const Float_pair p = Moved(200.0f, 100.0f, m, 3.5f);
                 return Rows{{0, Want{.graphic = 80, .state = 10, .x = p.x, .y = p.y, .speed = 3.5f,
                                      .length = 42.0f, .width = 42.0f, .angle = a, .value = value,
                                      .colour_override = pic, .is_protected = 0}}};
             }, true},
            // A still bolt at (W/2 + r(W/2), H/2 + r(H/2)), harmless, closed (width 50 sin 0).
            {"still bolt", 9, 0, 0, 1, 4, {39}, [](boss_test::Game_draws& g, int v) {
                 const float x = 200.0f + g.Sym_float(200.0f);
                 const float y = 220.0f + g.Sym_float(220.0f);
                 const int value = g.Sym_int(10000) + v;
                 const int f = g.Get(9);
                 return Rows{{0, Want{.graphic = 81, .state = 1, .x = x, .y = y, .speed = 0.0f,
                                      .length = 64.0f, .width = 0.0f, .angle = Pi / 2, .value = value,
                                      .colour_override = f, .hits_on = 0, .is_protected = 1}}};
             }, true},
            // A die thrown with vel (r(3), r(3)), gravity 0.1 then the age-0 nudges r(0.5) each.
            {"thrown die", 10, 0, 0, 1, -1, {39}, [](boss_test::Game_draws& g, int v) {
                 Tries(g, 100, 20, 50, 380, 150);
                 float vx = g.Sym_float(3.0f), vy = g.Sym_float(3.0f);
                 g.Skip(1);
                 const int value = g.Sym_int(10000) + v;
                 vy += 0.1f;
                 vx += g.Sym_float(0.5f);
                 vy += g.Sym_float(0.5f);
                 const double a = g.Sym_double(Two_pi);
                 const int pic = g.Sym_int(10) < 0 ? 6 : 7;
                 return Rows{{0, Want{.state = 1, .x = 200.0f + vx, .y = 100.0f + vy, .speed = 0.0f,
                                      .length = 42.0f, .width = 42.0f, .angle = a, .value = value,
                                      .colour_override = pic, .vx = vx, .vy = vy}}};
             }, true},
            // Five bolts in a downward fan pi/6 .. 5pi/6 at 4, coasting 1/15 a frame.
            {"coasting fan", 11, 0, 0, 5, 10, {40}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 const float s = 4.0f - 0.06666667f;
                 const Float_pair p0 = Moved(200.0f, 100.0f, Pi / 6, s), p4 = Moved(200.0f, 100.0f, 5 * Pi / 6, s);
                 return Rows{{0, Want{.graphic = 81, .state = 1, .x = p0.x, .y = p0.y, .speed = s,
                                      .width = 0.0f, .angle = Pi / 6, .value = v0, .hits_on = 0}},
                             {-1, Want{.x = p4.x, .y = p4.y, .angle = 5 * Pi / 6}}};
             }, true},
        });
}

// Phase 9's bolt with every draw 0 (face 0, at the centre): it opens as 50 sin(a pi/120) to age 59, hits
// from 60, and at 90 fires the face-0 shot, graphic 12 at 5 straight at the player below.
TEST_F(Kind33_pin, Phase9BoltOpensHitsAndFiresItsFace) {
    Start(33, 9, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run_to(59);
    Step();
    const Laser_rec& bolt = boss->lasers->Get_laser(0);
    Expect_fields(bolt, Want{.x = 200.0f, .y = 220.0f,
                             .width = static_cast<float>(50.0 * std::sin(59 * Pi / 120)),
                             .colour_override = 0, .hits_on = 0});
    Step();
    EXPECT_EQ(bolt.hits_on, 1);
    Run_to(90);
    const int before = Bullets();
    Step();
    ASSERT_EQ(Bullets(1) - before, 1);
    EXPECT_TRUE(Sounded(40));
    Bullet_rec* shot = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->frame == 1) shot = r;
    ASSERT_NE(shot, nullptr);
    Expect_fields(*shot, Want{.graphic = 12, .state = 1, .x = 200.0f, .y = 225.0f, .speed = 5.0f,
                              .angle = static_cast<float>(Pi / 2), .draw_mode = 1.0f});
}

// ---------------------------------------------------------------- phases 12 to 14

// Phase 12 with loads pending: X = W/2 and s = -1, so the flower falls from (200, 0) and its inner bullet
// 0 sits at (200 + r cos phi, 1.5 (a + 1) + r sin phi); the drop point is drawn every frame.
TEST_F(Kind33, Phase12FlowerSinksAndOpens) {
    Start(33, 12, 0);
    Step();
    // X, s, four line values, 45 bullets of an angle and a value each.
    EXPECT_EQ(Draws(), 2u + 4u + 90u);
    EXPECT_EQ(Lasers(1), 2);
    EXPECT_EQ(Lasers(3), 2);
    EXPECT_EQ(Bullets(1), 30);
    EXPECT_EQ(Bullets(2), 15);
    EXPECT_TRUE(Sounded(6));
    EXPECT_TRUE(Sounded(40));
    const std::uint64_t before = Draws();
    Step();
    EXPECT_EQ(Draws() - before, 2u);

    Start(33, 12, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    for (int t = 0; t <= 60; ++t) Step();
    const Bullet_rec* inner = nullptr;
    const Bullet_rec* outer = nullptr;
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->frame == 61 && r->state == 1 && r->work3 == 0.0f) inner = r;
        if (r->frame == 61 && r->state == 2 && r->work3 == 1.0f) outer = r;
    }
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    const double phi = 60 * Pi / 800;
    EXPECT_NEAR(inner->pos->x, 200.0 + 100.0 * std::cos(phi), 1e-3);
    EXPECT_NEAR(inner->pos->y, 1.5 * 61 + 100.0 * std::sin(phi), 1e-3);
    // Outer bullet 1: phi = 2 pi/15 + 60 pi/600, r = 60 x 5/3 = 100, mirrored by s = -1.
    const double psi = Two_pi / 15 + 60 * Pi / 600;
    EXPECT_NEAR(outer->pos->x, 200.0 - 100.0 * std::cos(psi), 1e-3);
    EXPECT_NEAR(outer->pos->y, 1.5 * 61 + 100.0 * std::sin(psi), 1e-3);
    const Laser_rec& line = *Live_lasers()[0];
    EXPECT_NEAR(line.length, 302.0f, 1e-3);
    EXPECT_NEAR(line.pos->y, 1.5f * 61.0f, 1e-3);
    EXPECT_EQ(line.grace, 600);
}

// Phase 13 with loads pending: J = 0 and every spin and stop gives face 0, so at raw 0 each reel pays
// 2 coins per matching reel (4) on multiples of 10 in f 75 .. 149, else one coin on multiples of 19.
TEST_F(Kind33, Phase13PayoutOnFaceZero) {
    Start(33, 13, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    std::vector<int> per_frame(150, 0);
    for (int t = 0; t < 150; ++t) {
        Step();
        for (const Bullet_rec* r : Live_bullets())
            per_frame[static_cast<std::size_t>(t)] += r->frame == 1 ? 1 : 0;
        if (t == 9) {
            ASSERT_EQ(Lasers(1), 3);
            EXPECT_NEAR(Live_lasers()[0]->length, 64.0f, 1e-4);
            EXPECT_NEAR(Live_lasers()[0]->pos->x, 150.0f, 1e-4);
            EXPECT_NEAR(Live_lasers()[0]->pos->y, 50.0f, 1e-4);
        }
        if (t == 15) {
            EXPECT_TRUE(Sounded(86));
        }
        if (t == 60) {
            EXPECT_TRUE(Sounded(38));
            EXPECT_TRUE(Sounded(75));
        }
    }
    for (int t = 0; t < 150; ++t) {
        int expected = 0;
        if (t >= 75 && t % 10 == 0)
            expected = 12;
        else if (t >= 75 && t % 19 == 0)
            expected = 3;
        EXPECT_EQ(per_frame[static_cast<std::size_t>(t)], expected) << t;
    }
    // A coin pops up at 3 and falls under gravity: vel y = -3 + 0.05 a frame.
    const Bullet_rec* coin = Live_bullets()[0];
    EXPECT_EQ(coin->graphic, 82);
    EXPECT_EQ(coin->draw_mode, 3.0f);
    EXPECT_EQ(coin->is_protected, 1);
}

// Phase 13 with live draws: every reel stops on the frame's common face at raw levels other than 4, and
// with face F on all three each reel pays 2 (floor(F/2) + 2) coins every 10 - F frames.
TEST_F(Kind33, Phase13ReelsMatchAndPayByFace) {
    for (const int raw : {0, 5}) {
        Start(33, 13, raw, 3);
        for (int t = 0; t <= 60; ++t) Step();
        const std::vector<Laser_rec*> reels = Live_lasers();
        ASSERT_EQ(reels.size(), 3u);
        EXPECT_EQ(reels[0]->colour_override, reels[1]->colour_override);
        EXPECT_EQ(reels[0]->colour_override, reels[2]->colour_override);
    }
    struct Case {
        int face, t, coins;
    };
    // Face 9: every frame, 6 coins per matching reel; face 0 at a multiple of 10: 2 per matching reel.
    for (const Case c : {Case{9, 81, 36}, Case{0, 80, 12}, Case{4, 84, 24}}) {
        SCOPED_TRACE(c.face);
        Start(33, 13, 0);
        while (frames_run < 61) Step();
        for (Laser_rec* l : Live_lasers()) l->colour_override = c.face;
        boss->body1->t = c.t;
        Step();
        int fresh = 0;
        for (const Bullet_rec* r : Live_bullets()) fresh += r->graphic == 82 ? 1 : 0;
        EXPECT_EQ(fresh, c.coins);
        EXPECT_TRUE(Sounded(87));
    }
    // At raw 5 a lone face 9 meets a zero single-coin period: it pays nothing and nothing breaks.
    Start(33, 13, 5);
    while (frames_run < 61) Step();
    std::vector<Laser_rec*> reels = Live_lasers();
    reels[0]->colour_override = 9;
    reels[1]->colour_override = 0;
    reels[2]->colour_override = 1;
    boss->body1->t = 81;  // f = 81; reel 1 (face 0): 81 mod 9 = 0 pays one, reel 2 (face 1): 81 mod 8 = 1
    Step();
    int coins = 0;
    for (const Bullet_rec* r : Live_bullets()) coins += r->graphic == 82 ? 1 : 0;
    EXPECT_EQ(coins, 1);
}

// A coin's picture flips every 4 frames by its age mod 3, negative ages included.
TEST_F(Kind33, Phase13CoinPicturesFromNegativeAges) {
    Start(33, 13, 0);
    boss->body1->t = 1;
    Step();
    const int i = boss->bullets->Fire_bullet(100.0f, 200.0f, 82);
    Bullet_rec& coin = boss->bullets->Rec(i);
    coin.state = 1;
    coin.speed = 0.0f;
    coin.colour_override = 0;
    coin.frame = -8;
    Step();
    EXPECT_EQ(coin.colour_override, 1);
    for (int k = 0; k < 4; ++k) Step();
    EXPECT_EQ(coin.colour_override, 2);
    for (int k = 0; k < 4; ++k) Step();
    EXPECT_EQ(coin.colour_override, 0);
    EXPECT_FLOAT_EQ(coin.vel->y, 0.45f);  // nine frames of 0.05
}

// Phase 14 at t = 0: a flower of 25 + 15, a die, five falling bolts; the bolts swing with period 100.
TEST_F(Kind33, Phase14FlowerDieAndBolts) {
    Start(33, 14, 0);
    Step();
    EXPECT_EQ(Lasers(1), 2);
    EXPECT_EQ(Lasers(3), 2);
    EXPECT_EQ(Lasers(10), 1);
    ASSERT_EQ(Lasers(4), 5);
    EXPECT_EQ(Bullets(1), 25);
    EXPECT_EQ(Bullets(2), 15);
    EXPECT_TRUE(Sounded(39));
    EXPECT_TRUE(Sounded(40));
    EXPECT_TRUE(Sounded(6));
    const Laser_rec* bolt = nullptr;
    for (const Laser_rec* l : Live_lasers())
        if (l->state == 4 && bolt == nullptr) bolt = l;
    EXPECT_NEAR(bolt->pos->x, 100.0f, 1e-3);
    EXPECT_FLOAT_EQ(bolt->speed, 1.02f);
    for (int a = 1; a <= 25; ++a) Step();
    EXPECT_NEAR(bolt->width, 50.0f, 1e-4);  // 50 sin(25 pi/50)
}

// A phase-14 die past a bottom corner turns both velocity components in one frame (gravity first).
TEST_F(Kind33, Phase14DieBouncesOffACorner) {
    Start(33, 14, 0);
    boss->body1->t = 1;
    const int i = boss->lasers->Spawn();
    Laser_rec& l = boss->lasers->Get_laser(i);
    *l.pos = Float_pair{-1.0f, 441.0f};
    *l.vel = Float_pair{-1.0f, 1.0f};
    l.speed = 0.0f;
    l.state = 10;
    l.frame = 10;  // no nudge
    Step();
    EXPECT_TRUE(Sounded(84));
    EXPECT_FLOAT_EQ(l.vel->x, 1.0f);
    EXPECT_FLOAT_EQ(l.vel->y, -1.1f);
    EXPECT_FLOAT_EQ(l.pos->x, 1.0f);
    EXPECT_FLOAT_EQ(l.pos->y, 438.9f);
}

// ---------------------------------------------------------------- phases 15 to 17

// Phase 15's dice by t window (3.5 before 1000, none in the pause, 2.5 from 1200, 1.5 on the multiples
// of 125 from 2200: 2250 and 2375, not 2200 itself), the fan bolts with the middle windows and from 2400, and
// the reels at 2400 after the bolts.
TEST_F(Kind33, Phase15TimelineByWindow) {
    struct Case {
        int t;
        float die_speed;  // 0: no die
        int fans, reels;
    };
    const Case cases[] = {{0, 3.5f, 0, 0},    {950, 3.5f, 0, 0},  {1000, 0.0f, 0, 0}, {1100, 0.0f, 0, 0},
                          {1200, 2.5f, 3, 0}, {2100, 2.5f, 3, 0}, {2200, 0.0f, 0, 0}, {2250, 1.5f, 0, 0},
                          {2375, 1.5f, 0, 0}, {2300, 0.0f, 0, 0}, {2400, 0.0f, 3, 3}, {2550, 0.0f, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Start(33, 15, 0);
        boss->body1->t = c.t;
        Step();
        EXPECT_EQ(Lasers(10), c.die_speed > 0.0f ? 1 : 0);
        for (const Laser_rec* l : Live_lasers())
            if (l->state == 10) {
                EXPECT_FLOAT_EQ(l->aux3, c.die_speed);
                EXPECT_EQ(l->is_protected, 1);
            }
        EXPECT_EQ(Sounded(84), c.die_speed > 0.0f);
        EXPECT_EQ(Lasers(20), c.fans);
        EXPECT_EQ(Sounded(11), c.fans > 0);
        EXPECT_EQ(Lasers(1), c.reels);
        if (c.reels > 0) {
            // Bolts first, then the reels at (W/2 - 50 + 50k, 50).
            const std::vector<Laser_rec*> l = Live_lasers();
            ASSERT_EQ(l.size(), 6u);
            EXPECT_EQ(l[0]->state, 20);
            EXPECT_EQ(l[3]->state, 1);
            EXPECT_NEAR(l[3]->pos->x, 150.0f, 1e-4);
            EXPECT_NEAR(l[5]->pos->y, 50.0f, 1e-4);
        }
    }
}

// A phase-15 die rolls 300 frames (slowing by a hundredth of its speed a frame from 200), rests 60 on a
// drawn face and then plays it under state 11 + face.
TEST_F(Kind33, Phase15DieLife) {
    Start(33, 15, 0);
    Step();
    Laser_rec& die = *Live_lasers()[0];
    ASSERT_EQ(die.state, 10);
    for (int a = 1; a < 300; ++a) Step();
    EXPECT_NEAR(die.speed, 0.0f, 1e-4);
    Step();  // a = 300
    EXPECT_EQ(die.speed, 0.0f);
    EXPECT_EQ(die.length, 32.0f);
    const int face = die.colour_override;
    EXPECT_LE(face, 5);
    for (int a = 301; a <= 360; ++a) Step();
    EXPECT_EQ(die.state, 11 + face);
    EXPECT_EQ(die.frame, 1);
}

// Phase 15's reels at raw 0 with loads pending (every face 0): spin sound at f = 25, stop at 100, and
// no coin before the payout half (t = 2400 + 125); at raw 4 the spin sound plays at 50 and 125.
TEST_F(Kind33, Phase15ReelsPayFromHalfCycle) {
    for (const int raw : {0, 4}) {
        SCOPED_TRACE(raw);
        Start(33, 15, raw);
        Singleton<m_ASync>::Get().loads_pending = 1;
        boss->body1->t = 2400;
        std::vector<int> spin;
        int first_coin = -1;
        for (int a = 0; a <= 260; ++a) {
            Step();
            if (Sounded(raw == 4 ? 85 : 86)) spin.push_back(a);
            if (first_coin < 0 && Bullets(1) > 0) first_coin = a;
            if (a == (raw == 4 ? 200 : 100)) {
                EXPECT_TRUE(Sounded(38));
                EXPECT_TRUE(Sounded(75));
            }
        }
        if (raw == 4) {
            EXPECT_EQ(spin, (std::vector<int>{50, 125}));
            EXPECT_EQ(first_coin, 255);  // f from 250, the first multiple of 15 - 0
        } else {
            EXPECT_EQ(spin, (std::vector<int>{25}));
            EXPECT_EQ(first_coin, 130);  // f from 125, the first multiple of 10 - 0
        }
    }
}

// Phase 16: n + 1 lines each way through the cell borders per stage, armed from 120; the last stage has
// 9 each way.
TEST_F(Kind33, Phase16GridByStage) {
    struct Case {
        int t, lines;
        float first_x;
    };
    for (const Case c : {Case{0, 1, 200.0f}, Case{600, 2, 400.0f / 3.0f}, Case{3000, 9, 40.0f}}) {
        SCOPED_TRACE(c.t);
        Start(33, 16, 0);
        boss->body1->t = c.t;
        Step();
        ASSERT_EQ(Lasers(1), 2 * c.lines);
        EXPECT_TRUE(Sounded(6));
        const Laser_rec& first = *Live_lasers()[0];
        EXPECT_NEAR(first.pos->x, c.first_x, 1e-3);
        EXPECT_EQ(first.hits_on, 0);
        EXPECT_EQ(first.angle, 0.0);
        EXPECT_NEAR(Live_lasers()[static_cast<std::size_t>(c.lines)]->angle, Pi / 2, 1e-12);
    }
    Start(33, 16, 0);
    for (int t = 0; t <= 129; ++t) Step();
    const Laser_rec& line = *Live_lasers()[0];
    EXPECT_EQ(line.hits_on, 1);
    EXPECT_NEAR(line.width, 10.0f, 1e-4);
    EXPECT_NEAR(line.length, 2.0f + 120.0f * 33.333332f, 1e-1);
}

// Phase 16's cursor tile: 22 steps on ages 0, 2, 4, 7, ..., 142, then at 150 it lands on the player's
// cell (the last matching cell on a border) with sound 38 at volume 255; rings at 200, 280, 360 and 440
// converge on it (22 bullets in the first stage) until it goes at 480.
TEST_F(Kind33, Phase16CursorStepsAndLandsOnThePlayer) {
    const std::vector<int> steps = {0,  2,  4,  7,  10, 14, 18, 23,  28,  34,  40,
                                    47, 54, 62, 70, 79, 88, 98, 108, 119, 130, 142};
    struct Case {
        Float_pair player, lands;
    };
    // The first stage: 2 x 2 cells of 200 x 220.
    const Case cases[] = {{{50.0f, 400.0f}, {100.0f, 330.0f}},
                          {{200.0f, 220.0f}, {300.0f, 330.0f}},
                          {{0.0f, 0.0f}, {100.0f, 110.0f}},
                          {{399.0f, 10.0f}, {300.0f, 110.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player.x * 1000 + c.player.y);
        Start(33, 16, 0);
        player = c.player;
        for (int t = 0; t < 120; ++t) Step();
        Step();  // t = 120: the tile and the shade
        ASSERT_EQ(Lasers(2), 1);
        ASSERT_EQ(Lasers(3), 1);
        Laser_rec* tile = nullptr;
        for (Laser_rec* l : Live_lasers())
            if (l->state == 2) tile = l;
        EXPECT_EQ(tile->draw_mode, 4.0f);
        EXPECT_EQ(tile->hits_on, 0);
        std::vector<int> seen;
        if (tile->aux2 == 1.0f) seen.push_back(0);
        for (int a = 1; a < 150; ++a) {
            const float before = tile->aux2;
            Step();
            if (tile->aux2 != before) seen.push_back(a);
        }
        EXPECT_EQ(seen, steps);
        Singleton<Sound_control>::Get().se[38].request_volume = 0;
        Step();  // a = 150
        EXPECT_TRUE(Sounded(38));
        // Requested at the top of the volume range, never above it.
        EXPECT_EQ(Singleton<Sound_control>::Get().se[38].request_volume, 255);
        EXPECT_FLOAT_EQ(tile->pos->x, c.lands.x);
        EXPECT_FLOAT_EQ(tile->pos->y, c.lands.y);
        while (tile->frame < 200) Step();
        Step();  // a = 200
        EXPECT_EQ(Bullets(0), 22);
        EXPECT_TRUE(Sounded(39));
        // Each ring bullet started on the ellipse 0.7 cw by 0.7 ch about the tile, facing its centre.
        for (const Bullet_rec* r : Live_bullets()) {
            const double x = r->pos->x - r->speed * std::cos(r->angle),
                         y = r->pos->y - r->speed * std::sin(r->angle);
            const double u = (x - tile->pos->x) / 140.0, v = (y - tile->pos->y) / 154.0;
            EXPECT_NEAR(u * u + v * v, 1.0, 1e-3);
            EXPECT_FLOAT_EQ(r->speed, 0.075f * 22.0f);
        }
        // The next rings at 280, 360 and 440, none at 480 when the tile goes.
        std::vector<int> rings;
        while (tile->active == 1) {
            const int a = tile->frame;
            Step();
            if (Sounded(39)) rings.push_back(a);
        }
        EXPECT_EQ(rings, (std::vector<int>{280, 360, 440}));
        EXPECT_EQ(tile->frame, 480);  // removed in its scan, not aged again
    }
}

// Phase 17: nothing before t = 150 (the falling sparks open at 150); the shade on the half away from the
// player, the left half for a player exactly at W/2.
TEST_F(Kind33, Phase17ShadeAwayFromThePlayer) {
    for (const int raw : {0, 4}) {
        Start(33, 17, raw);
        Step();
        EXPECT_EQ(Lasers(1), 1);
        EXPECT_EQ(Lasers(2), 1);
        EXPECT_TRUE(Sounded(6));
        for (int t = 1; t < 150; ++t) Step();
        EXPECT_EQ(Bullets(), 0);
        const std::uint64_t before = Draws();
        Step();
        const int n = raw == 4 ? 20 : 30;
        ASSERT_EQ(Bullets(2), n);
        EXPECT_EQ(Draws() - before,
                  static_cast<std::uint64_t>(1 + 4 * n));  // the unused draw, then vx, vy, angle, value
        EXPECT_TRUE(Sounded(40));
        for (const Bullet_rec* r : Live_bullets()) {
            EXPECT_LE(std::fabs(r->vel->x), 3.0f);
            EXPECT_LE(r->vel->y, 0.01f + 1e-6f);
            EXPECT_GE(r->vel->y, -3.0f + 0.01f - 1e-6f);
        }
    }
    struct Case {
        float px, shade_x;
    };
    for (const Case c :
         {Case{100.0f, 300.0f}, Case{300.0f, 100.0f}, Case{200.0f, 100.0f}, Case{199.9f, 300.0f}}) {
        SCOPED_TRACE(c.px);
        Start(33, 17, 0);
        player = Float_pair{c.px, 400.0f};
        Step();
        const Laser_rec* shade = Live_lasers()[1];
        EXPECT_EQ(shade->state, 2);
        EXPECT_EQ(shade->pos->x, c.shade_x);
        EXPECT_EQ(shade->pos->y, 220.0f);
        EXPECT_EQ(shade->length, 200.0f);
        EXPECT_EQ(shade->hits_on, 0);
    }
}

// Both survival cards run their full 3600 frames with the body untouchable and end by time with HP as
// it started and the whole bonus.
TEST_F(Kind33, SurvivalPhasesEndByTimeWithHpUntouched) {
    for (const int phase : {15, 16}) {
        SCOPED_TRACE(phase);
        Start(33, phase, 0);
        EXPECT_EQ(boss->body1->state, 2);
        EXPECT_EQ(boss->body1->time_left, 3600);
        const int hp = boss->body1->hp;
        Run(300);
        EXPECT_EQ(boss->body1->hp, hp);
        boss->body1->time_left = 1;
        int n = 0;
        while (boss->body1->state != 0 && n < 400) {
            Step();
            ++n;
        }
        EXPECT_EQ(boss->body1->state, 0);
        EXPECT_EQ(boss->body1->hp, hp);
        EXPECT_EQ(boss->bonus_award, boss->phase_bonus[static_cast<std::size_t>(phase)]);
    }
}

// Phase 17's five volleys from t = 150 on their own cycles (100, 150, 150, 160, 210 with offsets 0, 50,
// 100, 150, 200); at raw 4 all on one 250-frame cycle, 50 frames apart.
TEST_F(Kind33, Phase17VolleySchedule) {
    struct Case {
        int raw;
        std::vector<std::vector<int>> times;  // volleys 1 .. 5
    };
    const Case cases[] = {
        {0, {{200, 300, 400}, {200, 350}, {250, 400}, {150, 310}, {200, 410}}},
        {4, {{250}, {300}, {350}, {150, 400}, {200, 450}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        Start(33, 17, c.raw);
        std::vector<std::vector<int>> seen(5);
        for (int t = 0; t <= 450; ++t) {
            Step();
            bool fresh[5] = {};
            for (const Bullet_rec* r : Live_bullets()) {
                if (r->frame != 1) continue;
                const int v = r->graphic == 15   ? 1
                              : r->graphic == 19 ? 2
                              : r->graphic == 7  ? 3
                              : r->graphic == 12 ? 4
                                                 : 0;
                fresh[v] = true;
            }
            for (int v = 0; v < 5; ++v)
                if (fresh[v]) seen[static_cast<std::size_t>(v)].push_back(t);
        }
        EXPECT_EQ(seen, c.times);
    }
}

// Phases 12 to 17 by worked values: the first volley of each, first and last object after the pools' move.
TEST_F(Kind33_pin, FirstVolleysOfPhasesTwelveToSeventeen) {
    using Rows = Pin_fight::Rows;
    Check_frames(
        33,
        {
            // X = W/2 + r(W/2) and the sense s, every frame first; the flower's four crosses at (X, 0), sinking
            // 1.5 and growing 5 or 2.5, turned s pi/700 and -s pi/1000.
            {"flower crosses", 12, 0, 0, 4, 96, {6, 40}, [](boss_test::Game_draws& g, int v) {
                 const float X = 200.0f + g.Sym_float(200.0f);
                 const double sense = g.Sym_int(100) < 0 ? 1.0 : -1.0;
                 const int v0 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.state = 1, .x = X, .y = 1.5f, .length = 7.0f, .width = 2.0f,
                                      .angle = sense * Pi / 700, .value = v0, .colour_override = 0,
                                      .grace = 600, .hits_on = 0, .is_protected = 0, .draw_mode = 1.0f}},
                             {-1, Want{.state = 3, .x = X, .y = 1.5f, .length = 4.5f,
                                       .angle = Pi / 2 - sense * Pi / 1000}}};
             }, true},
            // The rings: 30 (graphic 3) and 15 (graphic 10) resting at the flower's centre, sunk 1.5.
            {"flower rings", 12, 0, 0, 45, 96, {}, [](boss_test::Game_draws& g, int v) {
                 const float X = 200.0f + g.Sym_float(200.0f);
                 g.Skip(5);
                 const double a0 = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = X, .y = 1.5f, .speed = 0.0f, .angle = a0,
                                      .value = v0, .grace = 600, .is_protected = 1, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 10, .state = 2, .x = X, .y = 1.5f}}};
             }},
            // Three reels at (bx - 50 + 50k, by - 50), rolling open 6.4 a frame, face 0, after the frame's J.
            {"reels", 13, 0, 0, 3, 4, {}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(1);
                 const int v0 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 81, .state = 1, .x = 150.0f, .y = 50.0f, .speed = 0.0f,
                                      .length = 6.4f, .width = 50.0f, .angle = Pi / 2, .value = v0,
                                      .colour_override = 0, .hits_on = 1}},
                             {-1, Want{.x = 250.0f, .y = 50.0f, .length = 6.4f}}};
             }, true},
            // The flower (four lasers), the die, then five falling bolts from bx - 100 + c, state 4, at 1 + 0.02.
            {"flower, die and bolts", 14, 0, 0, 10, -1, {6, 39, 40}, [](boss_test::Game_draws&, int) {
                 return Rows{{5, Want{.graphic = 81, .state = 4, .x = 100.0f, .y = 101.02f, .speed = 1.02f,
                                      .length = 64.0f, .width = 0.0f, .angle = Pi / 2}},
                             {-1, Want{.state = 4, .x = 300.0f, .y = 101.02f}}};
             }, true},
            // After the frame's J and the move's tries, a rule-1 die down within pi/3 at 3.5, its first tumble.
            {"first die", 15, 0, 0, 1, -1, {84}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(1);
                 Tries(g, 100, 20, 50, 380, 150);
                 double m = Pi / 2 - g.Sym_double(Pi / 3);
                 g.Skip(1);
                 const int value = g.Sym_int(10000) + v;
                 const double a = g.Sym_double(Two_pi);
                 m += g.Sym_double(Pi / 8);
                 const int pic = g.Sym_int(10) < 0 ? 6 : 7;
                 const Float_pair p = Moved(200.0f, 100.0f, m, 3.5f);
                 return Rows{{0, Want{.graphic = 80, .state = 10, .x = p.x, .y = p.y, .speed = 3.5f,
                                      .length = 42.0f, .width = 42.0f, .angle = a, .value = value,
                                      .colour_override = pic, .is_protected = 1}}};
             }, true},
            // Stage 0's grid (n = 0): one horizontal and one vertical line through the centre, 33.333332 longer.
            {"grid lines", 16, 0, 0, 2, 2, {6}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = 200.0f, .y = 220.0f,
                                      .length = 2.0f + 33.333332f, .width = 2.0f, .angle = 0.0, .value = v0,
                                      .colour_override = 0, .hits_on = 0, .is_protected = 1}},
                             {-1, Want{.x = 200.0f, .y = 220.0f, .angle = Pi / 2}}};
             }, true},
            // t = 120: the cursor tile on cell 0 (its first step), a cell of W/2 by H/2, and the shade.
            {"cursor and shade", 16, 0, 120, 2, 2, {74, 35, 36}, [](boss_test::Game_draws&, int) {
                 return Rows{{0, Want{.graphic = 1, .state = 2, .x = 100.0f, .y = 110.0f, .length = 200.0f,
                                      .width = 220.0f, .angle = 0.0, .colour_override = 0, .hits_on = 0,
                                      .is_protected = 1, .draw_mode = 4.0f}},
                             {-1, Want{.graphic = 1, .state = 3, .x = 200.0f, .y = 220.0f, .length = 400.0f,
                                       .width = 440.0f, .draw_mode = 4.0f}}};
             }, true},
            // The centre line, and the shade over the half the player is not in (x = 200: the left half).
            {"centre line and shade", 17, 0, 0, 2, 2, {6}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = 200.0f, .y = 220.0f,
                                      .length = 2.0f + 33.333332f, .width = 4.0f, .angle = Pi / 2,
                                      .value = v0, .colour_override = 0, .hits_on = 0, .is_protected = 1,
                                      .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 0, .state = 2, .x = 100.0f, .y = 220.0f, .length = 200.0f,
                                       .width = 440.0f, .draw_mode = 2.0f, .alpha = 100.0f}}};
             }, true},
            // t = 150: volley 4, an unused draw, then 30 thrown bullets: vel x, vel y, angle, value each.
            {"thrown bullets", 17, 0, 150, 30, 1 + 30 * 4, {40}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(1);
                 const float vx = g.Sym_float(3.0f), vy = g.Sym_float(1.5f) - 1.5f;
                 const double a = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 7, .state = 2, .x = 200.0f + vx, .y = 100.0f + vy + 0.01f,
                                      .speed = 0.0f, .angle = a, .value = v0, .colour_override = 0,
                                      .is_protected = 1, .draw_mode = 1.0f, .vx = vx, .vy = vy + 0.01f}}};
             }},
            // t = 200: volley 1 (50 at 2), volley 2 (60 of graphic 15 at 1.5, grace 200), volley 5 (15 pairs at
            // the aim and pi - aim, 1 + 0.2k).
            {"three volleys", 17, 0, 200, 140, 143, {39, 40}, [](boss_test::Game_draws& g, int v) {
                 const double b = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(49);
                 const double b2 = g.Sym_double(Two_pi);
                 constexpr double G = static_cast<float>(1.5707963267945);
                 const Float_pair p0 = Moved(200.0f, 100.0f, b, 2.0f), p50 = Moved(200.0f, 100.0f, b2, 1.5f);
                 const Float_pair pl = Moved(200.0f, 100.0f, Pi - G, 3.8f);
                 return Rows{{0, Want{.graphic = 3, .state = 0, .x = p0.x, .y = p0.y, .speed = 2.0f,
                                      .angle = b, .value = v0, .is_protected = 1, .draw_mode = 1.0f}},
                             {49, Want{.graphic = 10}},
                             {50, Want{.graphic = 15, .state = 1, .x = p50.x, .y = p50.y, .speed = 1.5f,
                                       .angle = b2, .grace = 200}},
                             {-1, Want{.graphic = 12, .state = 0, .x = pl.x, .y = pl.y, .speed = 3.8f, .angle = Pi - G}}};
             }},
        });
}

// Phase 12's inner ring after 30 frames: its centre has sunk 1.5 a frame (31 times), radius 30 x 5/3, turned
// 30 pi/800, mirrored by the sense s drawn at t = 0.
TEST_F(Kind33_pin, Phase12RingOpensAsItSinks) {
    Start(33, 12, 0);
    boss_test::Game_draws g = Reseed(17);
    Step();
    const float X = 200.0f + g.Sym_float(200.0f);
    const double sense = g.Sym_int(100) < 0 ? 1.0 : -1.0;
    Run_to(30);
    Step();
    const double phi = 3 * Two_pi / 30 + 30 * Pi / 800;
    const float r = 30.0f * (5.0f / 3.0f);
    Expect_fields(boss->bullets->Rec(3), Want{.x = static_cast<float>(X - r * std::cos(phi) * sense),
                                       .y = static_cast<float>(46.5f + r * std::sin(phi))});
    const Laser_rec& cross = boss->lasers->Get_laser(0);
    Expect_fields(cross, Want{.x = X, .y = 46.5f, .length = 2.0f + 31 * 5.0f, .angle = 31 * sense * Pi / 700});
}

// How the bolts, dice and lines of phases 0 to 17 move after their first frame.
TEST_F(Kind33_pin, SteeringOfBoltsDiceAndLines) {
    // A size grown n times by a single-precision step.
    auto grown = [](float from, float step, int n) {
        for (int k = 0; k < n; ++k) from += step;
        return from;
    };
    {
        SCOPED_TRACE("phases 0 and 6: a bolt gains 0.1 (0.02) a frame and its width is 50 sin(a pi/40)");
        for (const auto& [phase, gain] : {std::pair{0, 0.1f}, std::pair{6, 0.02f}}) {
            Start(33, phase, 0);
            Run_to(20);
            Step();
            Expect_fields(boss->lasers->Get_laser(0),
                   Want{.speed = 1.0f + gain * 21, .width = static_cast<float>(50.0 * std::sin(20 * Pi / 40))});
        }
    }
    {
        SCOPED_TRACE("phase 1: a die's first face at age 1 (32 wide), rest at 100 and its attack from 160");
        Start(33, 1, 0);
        boss_test::Game_draws g = Reseed(19);
        Step();
        const double m = Pi / 2 - g.Sym_double(Pi / 3);
        g.Skip(2);
        (void)g.Sym_double(Two_pi);
        const double m1 = m + g.Sym_double(Pi / 8);
        (void)g.Sym_int(10);
        Step();
        const double a2 = g.Sym_double(Two_pi);
        const double m2 = m1 + g.Sym_double(Pi / 8);
        const int face = g.Get(5);
        const Float_pair p0 = Moved(200.0f, 100.0f, m1, 3.96f);
        const Float_pair p1 = Moved(p0.x, p0.y, m2, 3.92f);
        const Laser_rec& die = boss->lasers->Get_laser(0);
        Expect_fields(die, Want{.state = 10, .x = p1.x, .y = p1.y, .speed = 3.92f, .length = 32.0f,
                                .width = 32.0f, .angle = a2, .colour_override = face});
        EXPECT_TRUE(Sounded(84));
        Singleton<m_ASync>::Get().loads_pending = 1;  // the face at rest is 0
        Run_to(100);
        Step();
        Expect_fields(die, Want{.state = 10, .speed = 0.0f, .length = 32.0f, .colour_override = 0});
        Run_to(160);
        Step();
        Expect_fields(die, Want{.state = 1, .age = 1});
    }
    {
        SCOPED_TRACE("phase 4: an edge bolt gains 0.05 a frame");
        Start(33, 4, 0);
        Run_to(20);
        Step();  // the bolts of t = 10 at age 10
        Expect_fields(boss->lasers->Get_laser(0),
               Want{.speed = 2.0f + 0.05f * 11, .width = static_cast<float>(50.0 * std::sin(10 * Pi / 40))});
    }
    {
        SCOPED_TRACE("phase 7: the dice circle the bottom corners, the large one at 200 once in 450 frames");
        Start(33, 7, 0);
        Run_to(30);
        Step();
        const double th = Two_pi * 30 / 450 - Pi / 2, ts = Two_pi * 30 / 250 - Pi / 2;
        Expect_fields(boss->lasers->Get_laser(8),
               Want{.state = 2, .x = static_cast<float>(50.0 + 200.0 * std::cos(th)),
                    .y = static_cast<float>(390.0 + 200.0 * std::sin(th)), .length = grown(10.0f, 0.8333333f, 31)});
        // The small one of the right corner (aux1 1, s = -1): x = W - 50 - 100 cos(theta) x (-1).
        Expect_fields(boss->lasers->Get_laser(11),
               Want{.state = 3, .x = static_cast<float>(350.0 + 100.0 * std::cos(ts)),
                    .y = static_cast<float>(390.0 + 100.0 * std::sin(ts)), .length = grown(10.0f, 0.5f, 31)});
    }
    {
        SCOPED_TRACE("phase 14: a falling bolt gains 0.02 a frame and swings as 50 sin(a pi/50)");
        Start(33, 14, 0);
        Run_to(25);
        Step();
        Expect_fields(boss->lasers->Get_laser(5), Want{.state = 4, .speed = 1.0f + 0.02f * 26,
                                                .width = static_cast<float>(50.0 * std::sin(25 * Pi / 50))});
    }
    {
        SCOPED_TRACE("phase 11: a fan bolt coasts to a stop at age 60 and speeds up again from 120");
        Start(33, 11, 0);
        Run_to(59);
        Step();
        Float_pair p{200.0f, 100.0f};
        float v = 4.0f;
        for (int a = 0; a < 60; ++a) {
            v -= 0.06666667f;
            p = Moved(p.x, p.y, Pi / 6, v);
        }
        const Laser_rec& bolt = boss->lasers->Get_laser(0);
        Expect_fields(bolt, Want{.x = p.x, .y = p.y, .speed = v,
                                 .width = static_cast<float>(50.0 * std::sin(59 * Pi / 120)), .hits_on = 0});
        Step();
        EXPECT_EQ(bolt.hits_on, 1);
        Run_to(121);
        Step();
        EXPECT_NEAR(bolt.speed, v + 2 * 0.06666667f, 1e-5f);
    }
    {
        SCOPED_TRACE("phase 16: a grid line reaches 4000 in 120 frames, then thickens 0.8 a frame to 10");
        Start(33, 16, 0);
        Run_to(129);
        Step();
        Expect_fields(boss->lasers->Get_laser(0), Want{.length = grown(2.0f, 33.333332f, 120), .width = 10.0f,
                                                       .hits_on = 1});
    }
    {
        SCOPED_TRACE("phase 17: the centre line reaches 2000 in 60 frames and from 120 thickens 1.3 a frame to 17");
        Start(33, 17, 0);
        Run_to(129);
        Step();
        Expect_fields(boss->lasers->Get_laser(0), Want{.length = grown(2.0f, 33.333332f, 60), .width = 17.0f,
                                                       .hits_on = 1});
        // A thrown bullet of t = 150 falls 0.01 more a frame: after 11 walks its vel.y has gained 0.11.
        Run_to(150);
        boss_test::Game_draws g = Reseed(23);
        Step();
        g.Skip(1);
        const float vx = g.Sym_float(3.0f), vy = g.Sym_float(1.5f) - 1.5f;
        Run(10);
        const Bullet_rec& r = boss->bullets->Rec(0);
        Expect_fields(r, Want{.state = 2, .age = 11, .vx = vx, .vy = grown(vy, 0.01f, 11)});
    }
}

// The edges, with every draw 0 while loads are pending: phase 8's die (along 0 at 3.5) rebounds at x = W in the
// walk of age 58 (403 > 400) and turns back; phase 10's die falls by gravity alone and bounces at y = H in the
// walk of age 82, where its speed of 8.3 turns upwards.
TEST_F(Kind33_pin, DiceReboundAndBounceAtTheEdges) {
    Start(33, 8, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run_to(58);
    Step();
    Expect_fields(boss->lasers->Get_laser(0), Want{.state = 10, .x = 396.5f, .y = 100.0f});
    Start(33, 10, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    float y = 100.0f, vy = 0.0f;
    for (int a = 0; a <= 81; ++a) {
        vy += 0.1f;
        y += vy;
    }
    ASSERT_GT(y, 440.0f);
    vy += 0.1f;
    Run_to(82);
    Step();
    EXPECT_TRUE(Sounded(84));
    Expect_fields(boss->lasers->Get_laser(0), Want{.x = 200.0f, .y = 440.0f - vy, .vx = 0.0f, .vy = -vy});
}

// Phase 5 with every draw 0: the volley's face is 0, so every die of the star rests at age 100 (speed 0, 32
// wide, face 0) and at 160 starts the face-0 attack (state 1, its age from 1).
TEST_F(Kind33_pin, Phase5DiceRestOnTheVolleysFace) {
    Start(33, 5, 0, 1, false, Float_pair{200.0f, 220.0f});
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run_to(100);
    Step();
    for (int k = 0; k < 8; ++k)
        Expect_fields(boss->lasers->Get_laser(k), Want{.state = 10, .speed = 0.0f, .length = 32.0f,
                                                       .width = 32.0f, .colour_override = 0});
    Run_to(160);
    Step();
    Expect_fields(boss->lasers->Get_laser(7), Want{.state = 1, .age = 1});
}

// Phase 13 at raw level 0: at f = 60 every reel stops on the frame's face J (its draw of 0 to 100 is always
// below 110); in the payout the first reel fires on the first frame that t mod (10 - J) or t mod (19 - J) is 0,
// its first coin at the reel with vel (r(3), r(1) - 3) and gravity 0.05, a start age of r(10).
TEST_F(Kind33_pin, Phase13ReelsStopOnTheCommonFaceAndPay) {
    Start(33, 13, 0);
    Run_to(60);
    boss_test::Game_draws g = Reseed(29);
    Step();
    const int J = g.Get(9);
    EXPECT_EQ(Draws(), 4u);
    EXPECT_TRUE(Sounded(38));
    EXPECT_TRUE(Sounded(75));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(boss->lasers->Get_laser(k).colour_override, J) << k;
    int t = 75;
    while (t % (10 - J) != 0 && t % (19 - J) != 0) ++t;
    Run_to(t);
    boss_test::Game_draws h = Reseed(31);
    const int before = Bullets(1);
    Step();
    EXPECT_GT(Bullets(1), before);
    EXPECT_TRUE(Sounded(87));
    (void)h.Get(9);
    const float vx = h.Sym_float(3.0f), vy = h.Sym_float(1.0f) - 3.0f + 0.05f;
    const int value = h.Sym_int(10000) + Value();
    const int age = h.Sym_int(10);
    const Bullet_rec* coin = nullptr;
    for (const Bullet_rec* r : Live_bullets())
        if (r->value == value) coin = r;
    ASSERT_NE(coin, nullptr);
    // The coin scan sees it at its start age: on a multiple of 4 its picture becomes age mod 3.
    const int picture = age % 4 == 0 ? ((age % 3) + 3) % 3 : 0;
    Expect_fields(*coin, Want{.graphic = 82, .state = 1, .x = 150.0f + vx, .y = 50.0f + vy, .speed = 0.0f,
                              .colour_override = picture, .grace = 100, .is_protected = 1, .age = age + 1,
                              .draw_mode = 3.0f, .vx = vx, .vy = vy});
}

// Phase 15 at t = 1200 (the clock moved on): after the frame's J, the move's tries and the rule-2 die (2.5),
// the first fan of three bolts at the aim - pi/3 + i pi/3, 2.5 less 1/24 at once, harmless, state 20.
TEST_F(Kind33_pin, Phase15FanBoltsFromTwelveHundred) {
    Start_from(33, 15, 0, 1, 1200);
    player = Float_pair{200.0f, 400.0f};
    boss_test::Game_draws g = Reseed(37);
    Step();
    (void)g.Get(9);
    Tries(g, 100, 20, 50, 380, 150);
    g.Skip(3);  // the die's course, picture angle and value
    const int v0 = g.Sym_int(10000) + Value();
    const int f0 = g.Get(9);
    constexpr double G = static_cast<float>(1.5707963267945);
    const auto lasers = Live_lasers();
    ASSERT_EQ(lasers.size(), 4u);
    const float s = 2.5f - 1.0f / 24.0f;
    const Float_pair p0 = Moved(200.0f, 100.0f, G - Pi / 3, s), p2 = Moved(200.0f, 100.0f, G + Pi / 3, s);
    Expect_fields(*lasers[0], Want{.graphic = 80, .state = 10, .speed = 2.5f});
    Expect_fields(*lasers[1], Want{.graphic = 81, .state = 20, .x = p0.x, .y = p0.y, .speed = s,
                                   .length = 64.0f, .width = 0.0f, .angle = G - Pi / 3, .value = v0,
                                   .colour_override = f0, .hits_on = 0, .is_protected = 0});
    Expect_fields(*lasers[3], Want{.x = p2.x, .y = p2.y, .angle = G + Pi / 3});
    EXPECT_TRUE(Sounded(11));
    EXPECT_TRUE(Sounded(84));
}

// How many numbers the first frames of the moving phases draw: the move's tries first, then what each
// volley draws (phase 0: per bolt its value and face; phase 2 then the ring's base and 60 values).
TEST_F(Kind33_pin, MovingPhasesFirstFrameDrawCounts) {
    using Rows = Pin_fight::Rows;
    Check_frames(33, {
                         {"fan of bolts", 0, 0, 0, 13, -1, {40}, [](boss_test::Game_draws& g, int) {
                              const int tries = Tries(g, 100, 20, 50, 380, 150);
                              EXPECT_EQ(Boss_fight::Draws(), static_cast<std::uint64_t>(tries + 13 * 2));
                              return Rows{};
                          }, true},
                         {"bolts and ring", 2, 0, 0, 60, -1, {39, 40}, [](boss_test::Game_draws& g, int) {
                              const int tries = Tries(g, 50, 20, 0, 380, 50);
                              EXPECT_EQ(Boss_fight::Draws(), static_cast<std::uint64_t>(tries + 7 * 2 + 1 + 60));
                              return Rows{};
                          }},
                         // Phase 6: the tries, the volley's dx and dy, ten bolts' values and faces.
                         {"row of ten", 6, 0, 0, 10, -1, {40}, [](boss_test::Game_draws& g, int) {
                              const int tries = Tries(g, 100, 20, 50, 380, 150);
                              EXPECT_EQ(Boss_fight::Draws(), static_cast<std::uint64_t>(tries + 2 + 10 * 2));
                              return Rows{};
                          }, true},
                         // Phase 8: the tries, the die's course, tile and value, its first tumble's three.
                         {"thrown die", 8, 0, 0, 1, -1, {}, [](boss_test::Game_draws& g, int) {
                              const int tries = Tries(g, 100, 20, 50, 380, 250);
                              EXPECT_EQ(Boss_fight::Draws(), static_cast<std::uint64_t>(tries + 3 + 3));
                              return Rows{};
                          }, true},
                         // Phase 10: the tries, the die's velocity pair, tile and value, then its first
                         // tumble: two nudges, tile, picture.
                         {"falling die", 10, 0, 0, 1, -1, {39}, [](boss_test::Game_draws& g, int) {
                              const int tries = Tries(g, 100, 20, 50, 380, 150);
                              EXPECT_EQ(Boss_fight::Draws(), static_cast<std::uint64_t>(tries + 4 + 4));
                              return Rows{};
                          }, true},
                     });
}

// Phase 14 with live draws at t = 0: X and s, the move's tries, the flower (four guide values, then an
// angle and a value per ring bullet), the die (velocity x, velocity y, tile, value), five bolts (value,
// face), then the die's first tumble (two nudges, tile, picture).
TEST_F(Kind33_pin, Phase14FirstFrameDrawsInOrder) {
    using Rows = Pin_fight::Rows;
    Check_frames(
        33, {
                {"flower, die and bolts", 14, 0, 0, 10, -1, {6, 39, 40}, [](boss_test::Game_draws& g, int v) {
                     g.Skip(2);
                     const int tries = Tries(g, 100, 20, 50, 380, 150);
                     g.Skip(4 + 2 * (25 + 15));
                     const float vx = g.Sym_float(3.0f);
                     const float vy = g.Sym_float(3.0f);
                     (void)g.Sym_double(Two_pi);
                     const int die_value = g.Sym_int(10000) + v;
                     const int bolt_value = g.Sym_int(10000) + v;
                     const int bolt_face = g.Get(9);
                     g.Skip(2 * 4);
                     const float nx = g.Sym_float(0.5f);
                     const float ny = g.Sym_float(0.5f);
                     const double tile = g.Sym_double(Two_pi);
                     const int picture = g.Sym_int(10) < 0 ? 6 : 7;
                     const float fx = vx + nx, fy = vy + 0.1f + ny;
                     EXPECT_EQ(Boss_fight::Draws(), static_cast<std::uint64_t>(2 + tries + 4 + 80 + 4 + 10 + 4));
                     return Rows{{4, Want{.graphic = 80, .state = 10, .x = 200.0f + fx, .y = 100.0f + fy,
                                          .length = 42.0f, .width = 42.0f, .angle = tile, .value = die_value,
                                          .colour_override = picture, .vx = fx, .vy = fy}},
                                 {5, Want{.state = 4, .value = bolt_value, .colour_override = bolt_face}}};
                 }, true},
            });
}

// ---------------------------------------------------------------- the face attacks by hand

using boss_test::F;

// A die put straight into an attack state at (200, 300), tile angle 0, as a resting die hands over (age
// 1 at its first visit), with the phase's own spawns kept away and loads pending (draws give 0, values
// 30000). The player stands 100 below it.
class Kind33_rows : public Pin_fight {
protected:
    // Phase 15 keeps quiet from t = 1001 (the pause between its first two dice windows).
    std::function<void()> die_in(int state, int t = 1, int face = -1) {
        return [this, state, t, face] {
            boss->body1->t = t;
            boss->body1->work[0] = 1e9;
            boss->body1->work[1] = 1.0;
            const int i = boss->lasers->Spawn();
            Laser_rec& l = boss->lasers->Get_laser(i);
            *l.pos = Float_pair{200.0f, 300.0f};
            l.graphic = 80;
            l.length = l.width = 32.0f;
            l.use_move_angle = 1;
            l.angle = 0.0;
            l.speed = 0.0f;
            l.state = state;
            l.is_protected = 1;
            l.colour_override = face < 0 ? state - 1 : face;
            l.frame = 1;
        };
    }
};

// Sum of a per-frame turn over the ages from..to.
template <class Turn>
double turned(int from, int to, Turn turn) {
    double s = 0.0;
    for (int a = from; a <= to; ++a) s += turn(a);
    return s;
}

// A size grown n times by a single-precision step.
float grown(float from, float step, int n) {
    for (int k = 0; k < n; ++k) from += step;
    return from;
}

// Raw level 4 takes the other branch of every period and count of phases 0, 2 and 4 (raw 5 does not);
// loads pending, so the faces are 0, the random offsets 0, and phase 2's move finds no point at y 100.
TEST_F(Kind33_rows, RawFourBranchesByHand) {
    constexpr double A = 1.57079637050628662;  // the aim straight down, through float
    constexpr double s = (2 * Pi / 3) / 5;
    static const boss_test::Row rows[] = {
        // Phase 0: 5 bolts every 90 frames in a 120-degree fan: bolt 4 at A - pi/3 + s/2 + 4 s = A + 4 pi/15.
        {"33_0 raw 4 t0 bolts", 0, 4, 1, 'l', 1, 0, F::Count, 5},
        {"33_0 raw 4 t0 bolt4 angle", 0, 4, 1, 'l', 1, 4, F::Angle, A - Pi / 3 + s / 2 + 4 * s, 1e-6},
        {"33_0 raw 4 t0 bolt speed", 0, 4, 1, 'l', 1, 0, F::Speed, 1.1, 1e-6},  // 1, then 0.1 in the scan
        {"33_0 raw 4 t30 silent", 0, 4, 31, '-', 0, 0, F::Sound, -40},
        {"33_0 raw 4 t89 silent", 0, 4, 90, '-', 0, 0, F::Sound, -40},
        {"33_0 raw 4 t90 second fan", 0, 4, 91, '-', 0, 0, F::Sound, 40},
        {"33_0 raw 5 t0 bolts", 0, 5, 1, 'l', 1, 0, F::Count, 13},
        // Phase 2: a row of 5 bolts at boss x - 100 + 50 k every 150, a ring of 30 every 100 and one of 60
        // at t mod 100 = 50 (none at 15), curling bullets sped up by 0.01 at age 0.
        {"33_2 raw 4 t0 row", 2, 4, 1, 'l', 1, 0, F::Count, 5},
        {"33_2 raw 4 t0 row first x", 2, 4, 1, 'l', 1, 0, F::X, 100.0, 1e-4},
        {"33_2 raw 4 t0 row last x", 2, 4, 1, 'l', 1, 4, F::X, 300.0, 1e-4},
        {"33_2 raw 4 t0 row y", 2, 4, 1, 'l', 1, 4, F::Y, 100.0 + 1.1, 1e-4},
        {"33_2 raw 4 t0 ring", 2, 4, 1, 'b', 0, 0, F::Count, 30},
        {"33_2 raw 4 t15 no curling ring", 2, 4, 16, 'b', 1, 0, F::Count, 0},
        {"33_2 raw 4 t49 no curling ring", 2, 4, 50, 'b', 1, 0, F::Count, 0},
        {"33_2 raw 4 t50 curling ring", 2, 4, 51, 'b', 1, 0, F::Count, 60},
        {"33_2 raw 4 t50 curling speed", 2, 4, 51, 'b', 1, 0, F::Speed, 1.51, 1e-6},
        {"33_2 raw 5 t0 row", 2, 5, 1, 'l', 1, 0, F::Count, 7},
        {"33_2 raw 5 t0 ring", 2, 5, 1, 'b', 0, 0, F::Count, 60},
        // Phase 4: two edge bolts at t mod 50 = 25 (none at 10), a ring of 30 at t = 0.
        {"33_4 raw 4 t10 no bolts", 4, 4, 11, 'l', 1, 0, F::Count, 0},
        {"33_4 raw 4 t25 bolts", 4, 4, 26, 'l', 1, 0, F::Count, 2},
        {"33_4 raw 4 t25 bolt1 angle", 4, 4, 26, 'l', 1, 1, F::Angle, Pi / 4 + Pi / 2, 1e-6},
        {"33_4 raw 4 t0 ring", 4, 4, 1, 'b', 0, 0, F::Count, 30},
    };
    Expect_rows(33, rows);
}

TEST_F(Kind33_rows, FaceAttacksByHand) {
    {
        // Face 0: pi/(70 - a) a frame to age 59 while it lengthens by 1/3, then pi/10; from 60 to 89 it
        // widens by 2/3; at 90 the glow (graphic 78, 70 square); at 120 two orbs spinning apart, the die
        // gone. The orbs' first scan: spin pi/10, alpha 200, scale 0.01 + 0.0225.
        const double spun59 = turned(1, 59, [](int a) { return Pi / (70 - a); });
        const boss_test::Row rows[] = {
            {"spins up", 1, 0, 59, 'l', 1, 0, F::Angle, spun59, 1e-9},
            {"spins up", 1, 0, 59, 'l', 1, 0, F::Length, grown(32.0f, 1.0f / 3.0f, 59), 1e-4},
            {"spins up", 1, 0, 59, 'l', 1, 0, F::Width, 32.0, 0},
            {"charges", 1, 0, 60, 'l', 1, 0, F::Angle, spun59 + Pi / 10, 1e-9},
            {"charges", 1, 0, 60, 'l', 1, 0, F::Width, 32.0f + 2.0f / 3.0f, 1e-5},
            {"charges", 1, 0, 60, '-', 0, 0, F::Sound, 55, 0},
            {"swollen", 1, 0, 89, 'l', 1, 0, F::Width, grown(32.0f, 2.0f / 3.0f, 30), 1e-4},
            {"swollen", 1, 0, 89, 'l', 1, 0, F::Graphic, 80, 0},
            {"glow", 1, 0, 90, 'l', 1, 0, F::Graphic, 78, 0},
            {"glow", 1, 0, 90, 'l', 1, 0, F::Length, 70.0, 0},
            {"glow", 1, 0, 90, 'l', 1, 0, F::Width, 70.0, 0},
            {"glow", 1, 0, 90, 'l', 1, 0, F::Draw_mode, 1.0, 0},
            {"glow", 1, 0, 90, 'l', 1, 0, F::Colour_override, 0, 0},
            {"glow", 1, 0, 90, 'l', 1, 0, F::Angle, spun59 + 31 * Pi / 10, 1e-9},
            {"still there at 119", 1, 0, 119, 'l', 1, 0, F::Count, 1, 0},
            {"orbs", 1, 0, 120, 'l', -1, 0, F::Count, 0, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Count, 2, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Graphic, 54, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::X, 200.0, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Y, 300.0, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Speed, 0.0, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Angle, Pi / 10, 1e-9},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Work3, 1.0, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Scale, 0.01f + 0.0225f, 1e-7},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Alpha, 200.0, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Draw_mode, 3.0, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Grace, 999, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Protected, 1, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Colour_override, 0, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Value, 30000, 0},
            {"orbs", 1, 0, 120, 'b', 1, 0, F::Age, 1, 0},
            {"orbs", 1, 0, 120, 'b', 1, -1, F::Angle, -Pi / 10, 1e-9},
            {"orbs", 1, 0, 120, 'b', 1, -1, F::Work3, -1.0, 0},
            {"orbs", 1, 0, 120, '-', 0, 0, F::Sound, 11, 0},
        };
        Expect_rows(33, rows, true, die_in(1));
    }
    {
        // Face 1: the tile turns pi/(2 (65 - a)) (phase 5: pi/(133 - 2a)); a pair along it and against
        // it every 3 (4) frames at 1 + a/150 (0.5 + a/300), with the shot sound only when a mod 6 = 0.
        const double t3 = turned(1, 3, [](int a) { return Pi / (2 * (65 - a)); });
        const double t6 = turned(1, 6, [](int a) { return Pi / (2 * (65 - a)); });
        const double t5 = turned(1, 4, [](int a) { return Pi / (133 - 2 * a); });
        const float s3 = 1.0f + 3.0f * (1.0f / 150.0f);
        const float s5 = 0.5f + 4.0f * (1.0f / 300.0f);
        const boss_test::Row rows[] = {
            {"first pair", 1, 0, 3, 'l', 2, 0, F::Angle, t3, 1e-9},
            {"first pair", 1, 0, 3, 'b', 0, 0, F::Count, 2, 0},
            {"first pair", 1, 0, 3, 'b', 0, 0, F::Angle, t3, 1e-9},
            {"first pair", 1, 0, 3, 'b', 0, 0, F::Speed, s3, 0},
            {"first pair", 1, 0, 3, 'b', 0, 0, F::X, 200.0 + s3 * std::cos(t3), 1e-4},
            {"first pair", 1, 0, 3, 'b', 0, 0, F::Y, 300.0 + s3 * std::sin(t3), 1e-4},
            {"first pair", 1, 0, 3, 'b', 0, 0, F::Graphic, 3, 0},
            {"first pair", 1, 0, 3, 'b', 0, 0, F::Draw_mode, 1.0, 0},
            {"first pair", 1, 0, 3, 'b', 0, 0, F::Grace, 100, 0},
            {"first pair", 1, 0, 3, 'b', 0, 0, F::Value, 30000, 0},
            {"first pair", 1, 0, 3, 'b', 0, -1, F::Angle, t3 + Pi, 1e-9},
            {"first pair", 1, 0, 3, 'b', 0, -1, F::X, 200.0 - s3 * std::cos(t3), 1e-4},
            {"first pair", 1, 0, 3, '-', 0, 0, F::Sound, -40, 0},
            {"second pair", 1, 0, 6, 'b', 0, -1, F::Angle, t6 + Pi, 1e-9},
            {"second pair", 1, 0, 6, 'b', 0, -1, F::Speed, 1.0f + 6.0f * (1.0f / 150.0f), 0},
            {"second pair", 1, 0, 6, '-', 0, 0, F::Sound, 40, 0},
            {"fast turn from 60", 1, 0, 61, 'l', 2, 0, F::Angle,
             turned(1, 59, [](int a) { return Pi / (2 * (65 - a)); }) + 2 * Pi / 10, 1e-9},
            {"first pair, phase 5", 5, 0, 4, 'l', 2, 0, F::Angle, t5, 1e-9},
            {"first pair, phase 5", 5, 0, 4, 'b', 0, 0, F::Count, 2, 0},
            {"first pair, phase 5", 5, 0, 4, 'b', 0, 0, F::Angle, t5, 1e-9},
            {"first pair, phase 5", 5, 0, 4, 'b', 0, 0, F::Speed, s5, 0},
            {"fast turn from 60, phase 5", 5, 0, 61, 'l', 2, 0, F::Angle,
             turned(1, 59, [](int a) { return Pi / (133 - 2 * a); }) + 2 * Pi / 13, 1e-9},
        };
        Expect_rows(33, rows, true, die_in(2));
    }
    {
        // Face 2: the tile turns back by pi/(2 (65 - a)); the aim at a = 1 is straight down (pi/2 in
        // float); the first triple at a = 10 at 1.2, pi/10 apart.
        const double back = -turned(1, 10, [](int a) { return Pi / (2 * (65 - a)); });
        const double aim = static_cast<float>(Pi / 2);
        const boss_test::Row rows[] = {
            {"triple", 1, 0, 10, 'l', 3, 0, F::Angle, back, 1e-9},
            {"triple", 1, 0, 10, 'l', 3, 0, F::Aux4, aim, 1e-7},
            {"triple", 1, 0, 10, 'b', 0, 0, F::Count, 3, 0},
            {"triple", 1, 0, 10, 'b', 0, 0, F::Graphic, 15, 0},
            {"triple", 1, 0, 10, 'b', 0, 0, F::Angle, aim - Pi / 10, 1e-7},
            {"triple", 1, 0, 10, 'b', 0, 0, F::X, 200.0 + 1.2 * std::cos(aim - Pi / 10), 1e-4},
            {"triple", 1, 0, 10, 'b', 0, 0, F::Y, 300.0 + 1.2 * std::sin(aim - Pi / 10), 1e-4},
            {"triple", 1, 0, 10, 'b', 0, -1, F::Angle, aim + Pi / 10, 1e-7},
            {"triple", 1, 0, 10, 'b', 0, -1, F::Speed, 1.2, 1e-6},
            {"triple", 1, 0, 10, 'b', 0, -1, F::Grace, 100, 0},
            {"triple", 1, 0, 10, '-', 0, 0, F::Sound, 39, 0},
        };
        Expect_rows(33, rows, true, die_in(3));
    }
    {
        // Face 3: at 60 two beams at the die (34 wide after the pulse) along 0 and pi/2, in later slots
        // and so lengthened by 30 in the same frame; thinned by 34/30 a frame from their age 30.
        const boss_test::Row rows[] = {
            {"beams", 1, 0, 60, 'l', 11, 0, F::Count, 2, 0},
            {"beams", 1, 0, 60, 'l', 11, 0, F::Angle, 0.0, 1e-12},
            {"beams", 1, 0, 60, 'l', 11, 0, F::X, 200.0, 0},
            {"beams", 1, 0, 60, 'l', 11, 0, F::Y, 300.0, 0},
            {"beams", 1, 0, 60, 'l', 11, 0, F::Length, 32.0, 0},
            {"beams", 1, 0, 60, 'l', 11, 0, F::Width, 34.0, 0},
            {"beams", 1, 0, 60, 'l', 11, 0, F::Aux1, 34.0, 0},
            {"beams", 1, 0, 60, 'l', 11, 0, F::Hits_on, 1, 0},
            {"beams", 1, 0, 60, 'l', 11, 0, F::Hit_ratio, 0.6, 1e-6},
            {"beams", 1, 0, 60, 'l', 11, 0, F::Draw_mode, 1.0, 0},
            {"beams", 1, 0, 60, 'l', 11, 0, F::Graphic, 3, 0},
            {"beams", 1, 0, 60, 'l', 11, 0, F::Value, 30000, 0},
            {"beams", 1, 0, 60, 'l', 11, -1, F::Angle, Pi / 2, 1e-12},
            {"beams", 1, 0, 60, '-', 0, 0, F::Sound, 7, 0},
            {"beams grow", 1, 0, 90, 'l', 11, 0, F::Length, 32.0 + 30 * 30.0, 1e-3},  // ages 1 .. 30
            {"beams grow", 1, 0, 90, 'l', 11, 0, F::Width, 34.0f - 34.0f / 30.0f, 1e-4},
        };
        Expect_rows(33, rows, true, die_in(4));
    }
    {
        // Face 4: at a = 1 the die takes the aim (pi/2) as its course, turns pi/13 a frame and drifts 1 a
        // frame; five ellipse bullets about the die's place before its move: phi = pi/2 + 2 pi k/5 +
        // a pi/80, rx = 80 a/120, ry = 80 a/160; gone at age 2.
        const double aim = static_cast<float>(Pi / 2);
        const double phi0 = aim + Pi / 80;
        const double phi4 = aim + 2 * Pi * 4 / 5 + Pi / 80;
        const float rx = 80.0f * (1.0f * (1.0f / 120.0f));
        const float ry = 80.0f * (1.0f * (1.0f / 160.0f));
        const boss_test::Row rows[] = {
            {"drifts", 1, 0, 1, 'l', 5, 0, F::Move_angle, aim, 1e-7},
            {"drifts", 1, 0, 1, 'l', 5, 0, F::Angle, Pi / 13, 1e-9},
            {"drifts", 1, 0, 1, 'l', 5, 0, F::Speed, 1.0, 0},
            {"drifts", 1, 0, 1, 'l', 5, 0, F::Y, 301.0, 1e-4},
            {"ellipse", 1, 0, 1, 'b', 3, 0, F::Count, 5, 0},
            {"ellipse", 1, 0, 1, 'b', 3, 0, F::X, 200.0 + rx * std::cos(phi0), 1e-4},
            {"ellipse", 1, 0, 1, 'b', 3, 0, F::Y, 300.0 + ry * std::sin(phi0), 1e-4},
            {"ellipse", 1, 0, 1, 'b', 3, 0, F::Speed, 0.0, 0},
            {"ellipse", 1, 0, 1, 'b', 3, 0, F::Graphic, 10, 0},
            {"ellipse", 1, 0, 1, 'b', 3, 0, F::Protected, 1, 0},
            {"ellipse", 1, 0, 1, 'b', 3, 0, F::Grace, 100, 0},
            {"ellipse", 1, 0, 1, 'b', 3, -1, F::X, 200.0 + rx * std::cos(phi4), 1e-4},
            {"ellipse", 1, 0, 1, 'b', 3, -1, F::Y, 300.0 + ry * std::sin(phi4), 1e-4},
            {"ellipse", 1, 0, 1, '-', 0, 0, F::Sound, -40, 0},
            {"two frames of it", 1, 0, 2, 'b', 3, 0, F::Count, 10, 0},
            {"two frames of it", 1, 0, 3, 'b', 3, 0, F::Count, 10, 0},
            {"drifted", 1, 0, 50, 'l', 5, 0, F::Y, 350.0, 1e-3},
            {"drifted", 1, 0, 50, 'l', 5, 0, F::Angle, 50 * Pi / 13, 1e-9},
        };
        Expect_rows(33, rows, true, die_in(5));
    }
    {
        // Face 5: the tile stays; at a = 10 four shots from 20 either side along it, each way across it,
        // at 0.5 + 10 x 7/600 (phase 5: 1 + 10/75).
        const float s1 = 0.5f + 10.0f * (7.0f / 600.0f);
        const float s5 = 1.0f + 10.0f * (1.0f / 75.0f);
        const boss_test::Row rows[] = {
            {"side shots", 1, 0, 10, 'l', 6, 0, F::Angle, 0.0, 1e-12},
            {"side shots", 1, 0, 10, 'b', 0, 0, F::Count, 4, 0},
            {"side shots", 1, 0, 10, 'b', 0, 0, F::Graphic, 8, 0},
            {"side shots", 1, 0, 10, 'b', 0, 0, F::Angle, Pi / 2, 1e-12},
            {"side shots", 1, 0, 10, 'b', 0, 0, F::X, 220.0, 1e-4},
            {"side shots", 1, 0, 10, 'b', 0, 0, F::Y, 300.0 + s1, 1e-4},
            {"side shots", 1, 0, 10, 'b', 0, 1, F::X, 180.0, 1e-4},
            {"side shots", 1, 0, 10, 'b', 0, 1, F::Angle, Pi / 2, 1e-12},
            {"side shots", 1, 0, 10, 'b', 0, 2, F::X, 220.0, 1e-4},
            {"side shots", 1, 0, 10, 'b', 0, 2, F::Angle, 3 * Pi / 2, 1e-12},
            {"side shots", 1, 0, 10, 'b', 0, -1, F::X, 180.0, 1e-4},
            {"side shots", 1, 0, 10, 'b', 0, -1, F::Y, 300.0 - s1, 1e-4},
            {"side shots", 1, 0, 10, 'b', 0, -1, F::Grace, 100, 0},
            {"side shots", 1, 0, 10, '-', 0, 0, F::Sound, 39, 0},
            {"side shots, phase 5", 5, 0, 10, 'b', 0, 0, F::Speed, s5, 0},
            {"side shots, phase 5", 5, 0, 10, 'b', 0, 0, F::Y, 300.0 + s5, 1e-4},
        };
        Expect_rows(33, rows, true, die_in(6));
    }
}

// Phase 15's dice play the same six attacks under states 11 to 16: the burst's orbs are state 2 there
// (state 1 is the coin), the cross lasers state 17, and the side shots speed up by 7/600 a frame. From
// t = 1001 nothing else is made until t = 1200.
TEST_F(Kind33_rows, SurvivalFaceAttacksByHand) {
    const double spun59 = turned(1, 59, [](int a) { return Pi / (70 - a); });
    const double t3 = turned(1, 3, [](int a) { return Pi / (2 * (65 - a)); });
    const double aim = static_cast<float>(Pi / 2);
    const float s10 = 0.5f + 10.0f * (7.0f / 600.0f);
    const struct {
        int state;
        std::vector<boss_test::Row> rows;
    } cases[] = {
        {11,
         {{"charges", 15, 0, 60, 'l', 11, 0, F::Angle, spun59 + Pi / 10, 1e-9},
          {"charges", 15, 0, 60, '-', 0, 0, F::Sound, 55, 0},
          {"glow", 15, 0, 90, 'l', 11, 0, F::Graphic, 78, 0},
          {"glow", 15, 0, 90, 'l', 11, 0, F::Width, 70.0, 0},
          {"orbs", 15, 0, 120, 'l', -1, 0, F::Count, 0, 0},
          {"orbs", 15, 0, 120, 'b', 2, 0, F::Count, 2, 0},
          {"orbs", 15, 0, 120, 'b', 1, 0, F::Count, 0, 0},
          {"orbs", 15, 0, 120, 'b', 2, 0, F::Graphic, 54, 0},
          {"orbs", 15, 0, 120, 'b', 2, 0, F::Angle, Pi / 10, 1e-9},
          {"orbs", 15, 0, 120, 'b', 2, 0, F::Scale, 0.01f + 0.0225f, 1e-7},
          {"orbs", 15, 0, 120, 'b', 2, 0, F::Alpha, 200.0, 0},
          {"orbs", 15, 0, 120, 'b', 2, 0, F::Grace, 999, 0},
          {"orbs", 15, 0, 120, 'b', 2, 0, F::Work3, 1.0, 0},
          {"orbs", 15, 0, 120, 'b', 2, -1, F::Angle, -Pi / 10, 1e-9},
          {"orbs", 15, 0, 120, '-', 0, 0, F::Sound, 11, 0}}},
        {12,
         {{"first pair", 15, 0, 3, 'l', 12, 0, F::Angle, t3, 1e-9},
          {"first pair", 15, 0, 3, 'b', 0, 0, F::Count, 2, 0},
          {"first pair", 15, 0, 3, 'b', 0, 0, F::Angle, t3, 1e-9},
          {"first pair", 15, 0, 3, 'b', 0, 0, F::Speed, 1.0f + 3.0f * (1.0f / 150.0f), 0},
          {"first pair", 15, 0, 3, 'b', 0, -1, F::Angle, t3 + Pi, 1e-9},
          {"first pair", 15, 0, 3, '-', 0, 0, F::Sound, -40, 0}}},
        {13,
         {{"triple", 15, 0, 10, 'l', 13, 0, F::Aux4, aim, 1e-7},
          {"triple", 15, 0, 10, 'b', 0, 0, F::Count, 3, 0},
          {"triple", 15, 0, 10, 'b', 0, 0, F::Angle, aim - Pi / 10, 1e-7},
          {"triple", 15, 0, 10, 'b', 0, 0, F::Speed, 1.2, 1e-6},
          {"triple", 15, 0, 10, 'b', 0, 0, F::Graphic, 15, 0},
          {"triple", 15, 0, 10, 'b', 0, -1, F::Angle, aim + Pi / 10, 1e-7},
          {"triple", 15, 0, 10, '-', 0, 0, F::Sound, 39, 0}}},
        {14,
         {{"cross", 15, 0, 60, 'l', 17, 0, F::Count, 2, 0},
          {"cross", 15, 0, 60, 'l', 17, 0, F::Angle, 0.0, 1e-12},
          {"cross", 15, 0, 60, 'l', 17, 0, F::Length, 32.0, 0},
          {"cross", 15, 0, 60, 'l', 17, 0, F::Width, 34.0, 0},
          {"cross", 15, 0, 60, 'l', 17, 0, F::Aux1, 34.0, 0},
          {"cross", 15, 0, 60, 'l', 17, -1, F::Angle, Pi / 2, 1e-12},
          {"cross", 15, 0, 60, '-', 0, 0, F::Sound, 7, 0},
          {"cross thins", 15, 0, 90, 'l', 17, 0, F::Length, 32.0 + 30 * 30.0, 1e-3},
          {"cross thins", 15, 0, 90, 'l', 17, 0, F::Width, 34.0f - 34.0f / 30.0f, 1e-4}}},
        {15,
         {{"drifts", 15, 0, 1, 'l', 15, 0, F::Move_angle, aim, 1e-7},
          {"drifts", 15, 0, 1, 'l', 15, 0, F::Angle, Pi / 13, 1e-9},
          {"drifts", 15, 0, 1, 'l', 15, 0, F::Y, 301.0, 1e-4},
          {"ellipse", 15, 0, 1, 'b', 3, 0, F::Count, 5, 0},
          {"ellipse", 15, 0, 1, 'b', 3, 0, F::X, 200.0 + 80.0f * (1.0f / 120.0f) * std::cos(aim + Pi / 80), 1e-4},
          {"ellipse", 15, 0, 1, 'b', 3, 0, F::Y, 300.0 + 80.0f * (1.0f / 160.0f) * std::sin(aim + Pi / 80), 1e-4},
          {"ellipse", 15, 0, 1, 'b', 3, 0, F::Protected, 1, 0}}},
        {16,
         {{"side shots", 15, 0, 10, 'l', 16, 0, F::Angle, 0.0, 1e-12},
          {"side shots", 15, 0, 10, 'b', 0, 0, F::Count, 4, 0},
          {"side shots", 15, 0, 10, 'b', 0, 0, F::Speed, s10, 0},
          {"side shots", 15, 0, 10, 'b', 0, 0, F::X, 220.0, 1e-4},
          {"side shots", 15, 0, 10, 'b', 0, 0, F::Y, 300.0 + s10, 1e-4},
          {"side shots", 15, 0, 10, 'b', 0, -1, F::X, 180.0, 1e-4},
          {"side shots", 15, 0, 10, 'b', 0, -1, F::Y, 300.0 - s10, 1e-4},
          {"side shots", 15, 0, 10, 'b', 0, 0, F::Graphic, 8, 0},
          // From t = 1200 the second window's dice and fan bolts join in; the die's own end is still its.
          {"still there at 299", 15, 0, 299, 'l', 16, 0, F::Count, 1, 0},
          {"gone after its volley at 300", 15, 0, 300, 'l', 16, 0, F::Count, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Expect_rows(33, c.rows, true, die_in(c.state, 1001, c.state - 11));
    }
}

// Phase 14, loads pending (X = 200, s = -1, every nudge and face 0). The die of t = 0 falls from the
// boss by 0.1 more a frame (y 100 + 0.05 k (k + 1) after k frames), drawn tumbling (42, picture 7) at
// ages 0 mod 6 and on face 0 (32) at 3 mod 6; past H after 82 frames (440.3), it bounces at age 82 with
// 8.3 and rises. The five bolts fall from (100 .. 300, 100), 0.02 faster a frame, their width
// 50 sin(a pi/50). The inner ring has 25 bullets at every level, turning by pi/800 a frame, mirrored by
// s = -1.
const boss_test::Row kind33_phase14_rows[] = {
    {"die", 14, 0, 1, 'l', 10, 0, F::Count, 1, 0},
    {"die", 14, 0, 1, 'l', 10, 0, F::X, 200.0, 1e-4},
    {"die", 14, 0, 1, 'l', 10, 0, F::Y, 100.1, 1e-4},
    {"die", 14, 0, 1, 'l', 10, 0, F::Length, 42.0, 0},
    {"die", 14, 0, 1, 'l', 10, 0, F::Width, 42.0, 0},
    {"die", 14, 0, 1, 'l', 10, 0, F::Colour_override, 7, 0},
    {"die", 14, 0, 1, 'l', 10, 0, F::Graphic, 80, 0},
    {"die", 14, 0, 1, 'l', 10, 0, F::Hits_on, 1, 0},
    {"die", 14, 0, 1, 'l', 10, 0, F::Hit_ratio, 0.6, 1e-6},
    {"die", 14, 0, 1, 'l', 10, 0, F::Protected, 0, 0},
    {"die", 14, 0, 1, 'l', 10, 0, F::Speed, 0.0, 0},
    {"die", 14, 0, 1, 'l', 10, 0, F::Value, 30000, 0},
    {"die", 14, 0, 1, '-', 0, 0, F::Sound, 39, 0},
    {"die on a face", 14, 0, 4, 'l', 10, 0, F::Length, 32.0, 0},
    {"die on a face", 14, 0, 4, 'l', 10, 0, F::Colour_override, 0, 0},
    {"die on a face", 14, 0, 4, 'l', 10, 0, F::Y, 101.0, 1e-4},
    {"die below the edge", 14, 0, 82, 'l', 10, 0, F::Y, 440.3, 2e-3},
    {"die bounces", 14, 0, 83, 'l', 10, 0, F::Y, 440.0 - 8.3, 2e-3},
    {"die bounces", 14, 0, 83, '-', 0, 0, F::Sound, 84, 0},
    {"die rises", 14, 0, 84, 'l', 10, 0, F::Y, 440.0 - 8.3 - 8.2, 2e-3},
    {"bolts", 14, 0, 1, 'l', 4, 0, F::Count, 5, 0},
    {"bolts", 14, 0, 1, 'l', 4, 0, F::X, 100.0, 1e-4},
    {"bolts", 14, 0, 1, 'l', 4, 0, F::Y, 101.02, 1e-4},
    {"bolts", 14, 0, 1, 'l', 4, 0, F::Speed, 1.02, 1e-6},
    {"bolts", 14, 0, 1, 'l', 4, 0, F::Width, 0.0, 0},
    {"bolts", 14, 0, 1, 'l', 4, 0, F::Length, 64.0, 0},
    {"bolts", 14, 0, 1, 'l', 4, 0, F::Graphic, 81, 0},
    {"bolts", 14, 0, 1, 'l', 4, 0, F::Hit_ratio, 1.0, 0},
    {"bolts", 14, 0, 1, 'l', 4, -1, F::X, 300.0, 1e-4},
    {"bolts", 14, 0, 1, '-', 0, 0, F::Sound, 40, 0},
    {"bolts swing", 14, 0, 26, 'l', 4, 0, F::Width, 50.0, 1e-4},
    {"bolts swing", 14, 0, 26, 'l', 4, 0, F::Speed, 1.52, 1e-5},
    {"bolts swing", 14, 0, 26, 'l', 4, 0, F::Y, 100.0 + 26 + 0.02 * 26 * 27 / 2, 1e-3},
    {"inner ring", 14, 0, 1, 'b', 1, 0, F::Count, 25, 0},
    {"outer ring", 14, 0, 1, 'b', 2, 0, F::Count, 15, 0},
    {"inner ring turns", 14, 0, 41, 'b', 1, 1, F::X,
     200.0 + 40.0 * 5.0 / 3.0 * std::cos(Two_pi / 25 + 40 * Pi / 800), 1e-3},
    {"inner ring turns", 14, 0, 41, 'b', 1, 1, F::Y,
     1.5 * 41 + 40.0 * 5.0 / 3.0 * std::sin(Two_pi / 25 + 40 * Pi / 800), 1e-3},
    {"inner ring turns", 14, 0, 41, 'b', 1, 1, F::Work5, 1.5 * 41, 1e-4},
    // Schedules by raw level: dice every 40 (150 at raw 4), bolts every 60 (200), flowers every 150 (250).
    {"second die", 14, 0, 41, 'l', 10, 0, F::Count, 2, 0},
    {"second die, raw 4", 14, 4, 41, 'l', 10, 0, F::Count, 1, 0},
    {"second row of bolts", 14, 0, 61, 'l', 4, 0, F::Count, 10, 0},
    {"second row of bolts, raw 4", 14, 4, 61, 'l', 4, 0, F::Count, 5, 0},
    {"second flower", 14, 0, 151, 'l', 1, 0, F::Count, 4, 0},
    {"second flower, raw 4", 14, 4, 151, 'l', 1, 0, F::Count, 2, 0},
};

TEST_F(Kind33_rows, Phase14DiceBoltsAndFlowersByHand) { Expect_rows(33, kind33_phase14_rows); }

// Phase 15's reels from t = 2400, loads pending: they roll open by 6.4 a frame to 64 at t = 2409; at
// every frame of the payout half whose age is a multiple of 10 - 0 each pays 2 coins for every other
// laser on face 0: the two other reels, the three fan bolts of t = 2400 and the die of t = 2500 (on face
// 0 since its age 27), so 3 x 6 x 2 coins at t = 2530, popping up at 3 less the first frame's 0.05.
const boss_test::Row kind33_reel_rows[] = {
    {"reels", 15, 0, 1, 'l', 1, 0, F::Count, 3, 0, 2400},
    {"reels", 15, 0, 1, 'l', 1, 0, F::X, 150.0, 1e-4, 2400},
    {"reels", 15, 0, 1, 'l', 1, 0, F::Y, 50.0, 1e-4, 2400},
    {"reels", 15, 0, 1, 'l', 1, 0, F::Length, 6.4, 1e-5, 2400},
    {"reels", 15, 0, 1, 'l', 1, 0, F::Width, 50.0, 0, 2400},
    {"reels", 15, 0, 1, 'l', 1, 0, F::Angle, Pi / 2, 1e-12, 2400},
    {"reels", 15, 0, 1, 'l', 1, 0, F::Hits_on, 1, 0, 2400},
    {"reels", 15, 0, 1, 'l', 1, 0, F::Hit_ratio, 1.0, 0, 2400},
    {"reels", 15, 0, 1, 'l', 1, 0, F::Graphic, 81, 0, 2400},
    {"reels", 15, 0, 1, 'l', 1, 0, F::Protected, 0, 0, 2400},
    {"reels", 15, 0, 1, 'l', 1, 0, F::Colour_override, 0, 0, 2400},
    {"reels", 15, 0, 1, 'l', 1, -1, F::X, 250.0, 1e-4, 2400},
    {"open", 15, 0, 10, 'l', 1, 0, F::Length, 64.0, 1e-4, 2400},
    {"open", 15, 0, 11, 'l', 1, 0, F::Length, 64.0, 1e-4, 2400},
    {"spin sound", 15, 0, 26, '-', 0, 0, F::Sound, 86, 0, 2400},
    {"no coin before", 15, 0, 130, 'b', 1, 0, F::Count, 0, 0, 2400},
    {"first payout", 15, 0, 131, 'b', 1, 0, F::Count, 36, 0, 2400},
    {"first payout", 15, 0, 131, 'b', 1, 0, F::X, 150.0, 1e-4, 2400},
    {"first payout", 15, 0, 131, 'b', 1, 0, F::Y, 50.0 - 2.95, 1e-4, 2400},
    {"first payout", 15, 0, 131, 'b', 1, 0, F::Vel_y, -2.95, 1e-6, 2400},
    {"first payout", 15, 0, 131, 'b', 1, 0, F::Graphic, 82, 0, 2400},
    {"first payout", 15, 0, 131, 'b', 1, 0, F::Draw_mode, 3.0, 0, 2400},
    {"first payout", 15, 0, 131, 'b', 1, 0, F::Grace, 200, 0, 2400},
    {"first payout", 15, 0, 131, 'b', 1, 0, F::Protected, 1, 0, 2400},
    {"first payout", 15, 0, 131, 'b', 1, 0, F::Age, 1, 0, 2400},
    {"first payout", 15, 0, 131, 'b', 1, -1, F::X, 250.0, 1e-4, 2400},
    {"first payout", 15, 0, 131, '-', 0, 0, F::Sound, 87, 0, 2400},
};

TEST_F(Kind33_rows, Phase15ReelsOpenAndPayByHand) { Expect_rows(33, kind33_reel_rows); }

// Phase 15 with live draws at the reels' stop (t = 2500, seed set right before it): J first, the rule-3
// die's course, tile and value, then each reel's Rand_upto(100) (every value below 110 stops it on J),
// then the new die's first tumble (tile, course, picture).
TEST_F(Kind33_rows, Phase15ReelsStopOnTheFramesCommonFace) {
    Start_from(33, 15, 0, 1, 2400);
    Run(100);
    ASSERT_EQ(boss->body1->t, 2500);
    const int seed = 31;
    Rnd_Seed(seed);
    test_control::Reset_rnd_draws();
    boss_test::Game_draws k(seed);
    const int J = k.Get(9);
    const double course = Pi / 2 - k.Sym_double(Pi / 3);
    const double tile = k.Sym_double(Two_pi);
    (void)k.Sym_int(10000);
    k.Skip(3);
    const double tumble = k.Sym_double(Two_pi);
    const double course1 = course + k.Sym_double(Pi / 8);
    const int picture = k.Sym_int(10) < 0 ? 6 : 7;
    (void)tile;
    Step();
    EXPECT_EQ(Draws(), 10u);  // J, the die's three, the reels' three, its tumble's three
    int reels = 0;
    for (const Laser_rec* l : Live_lasers()) {
        if (l->state == 1) {
            ++reels;
            EXPECT_EQ(l->colour_override, J);
        }
        if (l->state == 10) {
            EXPECT_NEAR(boss_test::turn_between(l->angle, tumble), 0.0, 1e-9);
            EXPECT_NEAR(boss_test::turn_between(l->move_angle, course1), 0.0, 1e-9);
            EXPECT_EQ(l->colour_override, picture);
            EXPECT_EQ(l->length, 42.0f);
            EXPECT_FLOAT_EQ(l->aux3, 1.5f);
        }
    }
    EXPECT_EQ(reels, 3);
    EXPECT_TRUE(Sounded(38));
    EXPECT_TRUE(Sounded(75));
    EXPECT_TRUE(Sounded(84));
}

// Phase 16's cursor tile of the first stage (2 x 2 cells of 200 x 220), loads pending: its own count
// aux4, the frames per step aux3 (0.25 more whenever the count is a multiple of it) and the cells
// stepped aux2, after the steps at ages 0, 2, 4, 7 and 10: cells 0 (100, 110), 1 (300, 110), 2 (100,
// 330), 3 (300, 330), then 4 = cell 0 again. At 150 it lands on the player's cell (the last match on
// the border x = 200: (300, 330)); at 200 a ring of 22 (11 at raw 4) about it, 0.7 of the cell out, at
// 0.075 x m towards it.
const boss_test::Row kind33_tile_rows[] = {
    {"first step", 16, 0, 121, 'l', 2, 0, F::X, 100.0, 0},
    {"first step", 16, 0, 121, 'l', 2, 0, F::Y, 110.0, 0},
    {"first step", 16, 0, 121, 'l', 2, 0, F::Length, 200.0, 0},
    {"first step", 16, 0, 121, 'l', 2, 0, F::Width, 220.0, 0},
    {"first step", 16, 0, 121, 'l', 2, 0, F::Aux1, 2.0, 0},
    {"first step", 16, 0, 121, 'l', 2, 0, F::Aux2, 1.0, 0},
    {"first step", 16, 0, 121, 'l', 2, 0, F::Aux3, 1.25, 0},
    {"first step", 16, 0, 121, 'l', 2, 0, F::Aux4, 0.0, 0},
    {"first step", 16, 0, 121, 'l', 2, 0, F::Graphic, 1, 0},
    {"first step", 16, 0, 121, 'l', 2, 0, F::Draw_mode, 4.0, 0},
    {"first step", 16, 0, 121, 'l', 2, 0, F::Hit_ratio, 1.0, 0},
    {"shade", 16, 0, 121, 'l', 3, 0, F::X, 200.0, 0},
    {"shade", 16, 0, 121, 'l', 3, 0, F::Y, 220.0, 0},
    {"shade", 16, 0, 121, 'l', 3, 0, F::Length, 400.0, 0},
    {"shade", 16, 0, 121, 'l', 3, 0, F::Width, 440.0, 0},
    {"age 1: no step", 16, 0, 122, 'l', 2, 0, F::X, 100.0, 0},
    {"age 1: no step", 16, 0, 122, 'l', 2, 0, F::Aux4, 1.0, 0},
    {"age 1: no step", 16, 0, 122, 'l', 2, 0, F::Aux3, 1.5, 0},
    {"second step", 16, 0, 123, 'l', 2, 0, F::X, 300.0, 0},
    {"second step", 16, 0, 123, 'l', 2, 0, F::Y, 110.0, 0},
    {"second step", 16, 0, 123, 'l', 2, 0, F::Aux2, 2.0, 0},
    {"second step", 16, 0, 123, 'l', 2, 0, F::Aux3, 1.75, 0},
    {"third step: next row", 16, 0, 125, 'l', 2, 0, F::X, 100.0, 0},
    {"third step: next row", 16, 0, 125, 'l', 2, 0, F::Y, 330.0, 0},
    {"third step: next row", 16, 0, 125, 'l', 2, 0, F::Aux3, 2.25, 0},
    {"before the fourth", 16, 0, 127, 'l', 2, 0, F::X, 100.0, 0},
    {"before the fourth", 16, 0, 127, 'l', 2, 0, F::Aux3, 2.5, 0},
    {"fourth step", 16, 0, 128, 'l', 2, 0, F::X, 300.0, 0},
    {"fourth step", 16, 0, 128, 'l', 2, 0, F::Y, 330.0, 0},
    {"fourth step", 16, 0, 128, 'l', 2, 0, F::Aux2, 4.0, 0},
    {"over again", 16, 0, 131, 'l', 2, 0, F::X, 100.0, 0},
    {"over again", 16, 0, 131, 'l', 2, 0, F::Y, 110.0, 0},
    {"over again", 16, 0, 131, 'l', 2, 0, F::Aux2, 5.0, 0},
    {"over again", 16, 0, 131, 'l', 2, 0, F::Aux3, 3.25, 0},
    {"ring", 16, 0, 321, 'l', 2, 0, F::X, 300.0, 0},
    {"ring", 16, 0, 321, 'b', 0, 0, F::Count, 22, 0},
    {"ring", 16, 0, 321, 'b', 0, 0, F::X, 300.0 + 140.0 - 1.65, 1e-3},
    {"ring", 16, 0, 321, 'b', 0, 0, F::Y, 330.0, 1e-3},
    {"ring", 16, 0, 321, 'b', 0, 0, F::Angle, -Pi, 1e-9},
    {"ring", 16, 0, 321, 'b', 0, 0, F::Speed, 1.65, 1e-6},
    {"ring", 16, 0, 321, 'b', 0, 0, F::Grace, 100, 0},
    {"ring", 16, 0, 321, 'b', 0, 0, F::Protected, 1, 0},
    {"ring", 16, 0, 321, 'b', 0, 0, F::Graphic, 3, 0},
    {"ring", 16, 0, 321, 'b', 0, -1, F::X,
     300.0 + 140.0 * std::cos(21 * Two_pi / 22) - 1.65 * std::cos(21 * Two_pi / 22), 1e-3},
    {"ring", 16, 0, 321, 'b', 0, -1, F::Y,
     330.0 + 154.0 * std::sin(21 * Two_pi / 22) - 1.65 * std::sin(21 * Two_pi / 22), 1e-3},
    {"ring, raw 4", 16, 4, 321, 'b', 0, 0, F::Count, 11, 0},
    {"ring, raw 4", 16, 4, 321, 'b', 0, 0, F::Speed, 0.825, 1e-6},
    {"ring, raw 4", 16, 4, 321, 'b', 0, -1, F::Y,
     330.0 + 154.0 * std::sin(10 * Two_pi / 11) - 0.825 * std::sin(10 * Two_pi / 11), 1e-3},
};

TEST_F(Kind33_rows, Phase16TileStepsAndRingsByHand) { Expect_rows(33, kind33_tile_rows); }

// ---------------------------------------------------------------- every phase

// A phase from its frame `from` (0, or a late window of a survival card: phase 15's reels and phase
// 16's finest grid).
const Fight_phase every_phase[] = {{33, 0, 250},        {33, 1, 500},  {33, 2, 250},        {33, 3, 250},
                                   {33, 4, 250},        {33, 5, 450},  {33, 6, 250},        {33, 7, 250},
                                   {33, 8, 300},        {33, 9, 250},  {33, 10, 250},       {33, 11, 250},
                                   {33, 12, 250},       {33, 13, 300}, {33, 14, 250},       {33, 15, 400},
                                   {33, 15, 500, 2350}, {33, 16, 300}, {33, 16, 300, 2950}, {33, 17, 300}};

// The same seed gives the same frames, and a phase fought after another gives the trace of a fresh
// fight (the kind keeps nothing between phases).
TEST_F(Kind33, SameSeedSameFramesAfterAnotherPhaseToo) {
    Expect_same_frames_after_another(every_phase, {2, 4});
}

TEST_F(Kind33, RobustnessSweepKeepsEveryObjectFinite) {
    Expect_sound_sweep(every_phase, Own_frames, {.bullet_slots = 6000, .laser_slots = 2000, .scale = true});
}

}  // namespace
