// The stage-4 bosses (kinds 14-18) fought headless through the real boss update, with the stage's
// drawing of the boss pools after every frame.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"

namespace {

using namespace boss_test;

using Stage4 = Boss_fight;

// A bullet put straight into the boss pool, as if a routine had fired it there.
Bullet_rec& plant(Boss_control& b, float x, float y, int graphic, int state, double angle, float speed) {
    const int i = b.bullets->Fire_bullet(x, y, graphic);
    Bullet_rec& r = b.bullets->Rec(i);
    r.state = state;
    r.angle = angle;
    r.speed = speed;
    return r;
}

// ---------------------------------------------------------------- kind 14

TEST_F(Stage4, Kind14MineLifeByPhase) {
    struct Case {
        int phase;
        bool harmful_at_240;
    };
    // Phase 0's mines stay harmful until they go; phase 1's only from 120 to 239.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        Start(14, c.phase, 0);
        Step();  // t = 0 lays the first mine in slot 0
        Bullet_rec& m = boss->bullets->Rec(0);
        ASSERT_EQ(m.graphic, 11);
        ASSERT_EQ(m.state, 1);
        EXPECT_EQ(m.can_hit, 0);
        EXPECT_EQ(m.colour_override, 0);
        EXPECT_EQ(m.is_protected, 1);
        Run(119);  // the routine has seen ages 0 to 119
        EXPECT_EQ(m.can_hit, 0) << c.phase;
        EXPECT_NEAR(m.alpha, 155.0f, 0.01f);  // 120 steps of 155/120
        const float shown = m.alpha;
        Step();  // age 120: harmful, no alpha step
        EXPECT_EQ(m.can_hit, 1) << c.phase;
        EXPECT_EQ(m.alpha, shown);
        Run(119);  // age 239
        EXPECT_EQ(m.can_hit, 1) << c.phase;
        EXPECT_EQ(m.alpha, shown);
        Step();  // age 240: the fade begins
        EXPECT_EQ(m.can_hit, c.harmful_at_240 ? 1 : 0) << c.phase;
        EXPECT_LT(m.alpha, shown);
        Run(119);  // age 359
        EXPECT_EQ(m.active, 1);
        Step();  // age 360
        EXPECT_EQ(m.active, 0) << c.phase;
    }
}

TEST_F(Stage4, Kind14LoadsPendingLandsMinesOnTheBottomCentre) {
    for (int raw : {0, 5}) {
        Start(14, 0, raw);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Step();
        EXPECT_EQ(Draws(), 0u);
        const int L = raw == 5 ? 3 : 0;
        int mines = 0;
        for (const Bullet_rec* r : Live_bullets()) {
            if (r->state != 1) continue;
            ++mines;
            EXPECT_EQ(r->pos->x, 200.0f);
            EXPECT_EQ(r->pos->y, 440.0f - (20.0f * L + 40.0f));
            EXPECT_EQ(r->value, boss->Bullet_value());
        }
        EXPECT_EQ(mines, 3);
        EXPECT_EQ(Bullets(2), 7 * L + 19);
        EXPECT_EQ(static_cast<int>(flashes.size()), 7 * L + 19);  // the ring flashes, the mines do not
        EXPECT_TRUE(Sounded(40));
    }
    // Phase 5's drifting mines start at age -30, straight down at speed 1.
    Start(14, 5, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    int drifting = 0;
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 1) continue;
        ++drifting;
        EXPECT_EQ(r->frame, -29);
        EXPECT_EQ(r->move_angle, pattern_kit::Half_pi);
        EXPECT_NEAR(r->pos->y, 101.0f, 1e-4);
        EXPECT_EQ(r->alpha, 0.0f);  // not shown before age 0
    }
    EXPECT_EQ(drifting, 2);
}

TEST_F(Stage4, Kind14GuideLineReleasesThirtyBulletsAtAge100) {
    Start(14, 1, 0);
    Step();
    EXPECT_TRUE(Sounded(8));
    ASSERT_EQ(Lasers(1), 1);
    Laser_rec& g = *Live_lasers()[0];
    EXPECT_EQ(g.hits_on, 0);
    EXPECT_FLOAT_EQ(g.length, 13.0f);  // lengthened in its own frame
    Run(99);
    // 10 + 3 x 100, its near end on the boss.
    EXPECT_FLOAT_EQ(g.length, 310.0f);
    EXPECT_NEAR(dist(*g.pos, 200.0f, 100.0f), 155.0f, 1e-3);
    const double beam = g.orbit_angle;
    const std::uint64_t before = Draws();
    Step();  // t = 100: age 100
    EXPECT_EQ(g.active, 0);
    // One mine (base angle, x, y, value), then a value for each of the 30 bullets.
    EXPECT_EQ(Draws() - before, 4u + 30u);
    EXPECT_EQ(static_cast<int>(flashes.size()), 30);
    EXPECT_TRUE(Sounded(39));
    std::map<int, int> by_speed;
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 2) continue;
        ++by_speed[static_cast<int>(r->speed)];
        const double off = turn_between(r->angle, beam);
        EXPECT_TRUE(off < 1e-9 || std::fabs(off - 0.06283185307178) < 1e-9);
        EXPECT_NEAR(dist(*r->pos, 200.0f, 100.0f), r->speed, 1e-3);
        EXPECT_EQ(r->colour_override, 0);  // age 0: (0 / 3) % 6
    }
    ASSERT_EQ(by_speed.size(), 10u);
    for (int s = 3; s <= 30; s += 3) EXPECT_EQ(by_speed[s], 3) << s;
}

TEST_F(Stage4, Kind14ThrownBulletsPointAlongTheirDriftWithTheAxesSwapped) {
    Start(14, 2, 5);
    Step();
    // Five mines (a base angle, then x, y and value each) and three throws (drift x, drift y, value).
    EXPECT_EQ(Draws(), 1u + 5u * 3u + 3u * 3u);
    EXPECT_EQ(Bullets(2), 3);
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 2) continue;
        EXPECT_GE(r->vel->y, -3.0f + 0.05f);
        EXPECT_LE(r->vel->y, -1.0f + 0.05f);
        EXPECT_NEAR(r->angle, wrap(std::atan2(double{r->vel->x}, double{r->vel->y})), 1e-9);
    }
}

TEST_F(Stage4, Kind14StuckBulletLaysSeventeenMinesThenBurstsOnEveryEdge) {
    struct Case {
        float x, y;
        double angle;
        int raw;
        float edge;
        float stuck_x, stuck_y;
        int colour;
    };
    const Case cases[] = {
        {-5.0f, 200.0f, Pi, 0, 1.0f, 0.0f, 200.0f, 0},
        {200.0f, -5.0f, 1.5 * Pi, 0, 2.0f, 200.0f, 0.0f, 0},
        {403.0f, 200.0f, 0.0, 4, 3.0f, 400.0f, 200.0f, 0},
        {200.0f, 443.0f, 0.5 * Pi, 0, 4.0f, 200.0f, 440.0f, 1},
        {-5.0f, -5.0f, 1.25 * Pi, 0, 1.0f, 0.0f, -5.0f, 0},  // a corner sticks to the left edge only
    };
    for (const Case& c : cases) {
        Start(14, 6, c.raw);
        boss->lasers->Deactivate_all();
        Bullet_rec& r = plant(*boss, c.x, c.y, 85, 2, c.angle, 10.0f);
        r.work3 = 0.0f;
        int mines = 0;
        std::vector<int> laid_at;
        for (int t = 0; t <= 299; ++t) {
            Step();
            boss->lasers->Deactivate_all();  // no guide lines: only the planted bullet acts
            const int now = Bullets(1);
            if (now > mines) laid_at.push_back(t);
            mines = now;
        }
        ASSERT_EQ(r.active, 1) << c.edge;
        EXPECT_EQ(r.work3, c.edge);
        EXPECT_EQ(r.pos->x, c.stuck_x);
        EXPECT_EQ(r.pos->y, c.stuck_y);
        EXPECT_EQ(r.speed, 0.0f);
        EXPECT_EQ(r.colour_override, c.colour);
        std::vector<int> expect;
        for (int a = 60; a < 300; a += 15) expect.push_back(a);
        EXPECT_EQ(laid_at, expect) << c.edge;
        for (const Bullet_rec* m : Live_bullets())
            if (m->state == 1) {
                EXPECT_EQ(m->move_angle, (c.edge - 1.0f) * pattern_kit::Half_pi);
            }
        const std::uint64_t before = Draws();
        Step();  // age 300: the 17th mine, then the burst
        const int L = c.raw == 4 ? 2 : 0;
        EXPECT_EQ(Bullets(1), 17) << c.edge;
        EXPECT_EQ(Bullets(3), 2 * L + 6) << c.edge;
        EXPECT_EQ(r.active, 0);
        // The mine: an unused angle, its angle, its value; the burst: an unused angle, then angle and
        // value per bullet (300 is no guide-line frame at either level).
        EXPECT_EQ(Draws() - before, 3u + 1u + 2u * static_cast<unsigned>(2 * L + 6)) << c.edge;
        for (const Bullet_rec* s : Live_bullets()) {
            if (s->state != 3) continue;
            EXPECT_LE(turn_between(s->angle, c.angle + Pi), Pi / 2 + 1e-9);
            EXPECT_NEAR(dist(*s->pos, c.stuck_x, c.stuck_y), 5.0f, 1e-3);
        }
    }
}

// The fan of phase 3 and the stop-and-go ring of phase 4, pinned from a known seed: every field of the
// first and the last bullet of the first volley, then how the routine steers them.
TEST_F(Stage4, Kind14Phase3FanBulletsCurlAndDropSmallMines) {
    Start(14, 3, 0);
    Rnd_Seed(99);
    Game_draws m(99);
    // L = 0: 2L + 6 bullets; per bullet an angle jitter, a speed jitter and a value, in that order.
    double ang[6];
    float spd[6];
    int val[6];
    for (int i = 0; i < 6; ++i) {
        ang[i] = m.Sym_double(Pi / 5) + i * 0.6283185307178;
        spd[i] = (m.Sym_float(1.0f) + 6.0f) - 3.0f;
        val[i] = 30000 + m.Sym_int(10000);
    }
    Step();
    EXPECT_EQ(Draws(), 18u);
    EXPECT_EQ(flashes.size(), 6u);
    EXPECT_EQ(flashes_in(flashes, 0), 6);
    EXPECT_TRUE(Sounded(39));
    const double turn = 0.03141592653589;
    for (int k : {0, 5}) {
        const double sense = k % 2 == 1 ? -1.0 : 1.0;  // s2: -1 for odd i
        const double a = ang[k] + sense * turn;        // turned once at age 0, then moved
        Expect_fields(boss->bullets->Rec(k),
                      {.row = k == 0 ? "14_3 t0 first" : "14_3 t0 last", .graphic = 85, .state = 2,
                       .x = 200.0f + static_cast<float>(std::cos(a)) * spd[k],
                       .y = 100.0f + static_cast<float>(std::sin(a)) * spd[k], .speed = spd[k], .angle = a,
                       .value = val[k], .colour_override = 0, .is_protected = 1, .age = 1, .draw_mode = 0.0f,
                       .w3 = static_cast<float>(sense)});
    }
    Step();  // t = 1: age 1, nothing dropped
    EXPECT_EQ(Bullets(), 6);
    Step();  // t = 2: age 2 % 7 = 2, every bullet drops a small mine beside itself
    ASSERT_EQ(Bullets(1), 6);
    // The mine of bullet 0 lies in slot 6: its angle, then x's and y's offsets, then its value.
    const double mine_angle = m.Sym_double(Two_pi);
    const int dx = m.Sym_int(10);
    const int dy = m.Sym_int(10);
    const int mine_value = 30000 + m.Sym_int(10000);
    const double a1 = ang[0] + turn, a2 = ang[0] + 2 * turn;
    const float bx = 200.0f + static_cast<float>(std::cos(a1)) * spd[0] + static_cast<float>(std::cos(a2)) * spd[0];
    const float by = 100.0f + static_cast<float>(std::sin(a1)) * spd[0] + static_cast<float>(std::sin(a2)) * spd[0];
    Expect_fields(boss->bullets->Rec(6),
                  {.row = "14_3 small mine", .graphic = 11, .state = 1, .x = bx + dx, .y = by + dy, .speed = 0.0f,
                   .angle = mine_angle, .value = mine_value, .colour_override = 0, .is_protected = 1, .can_hit = 0,
                   .age = 1, .draw_mode = 1.0f, .alpha = 1.2916666f, .scale = 0.4000000059604645});
    EXPECT_EQ(Draws(), 18u + 6u * 4u);
    // Turning for ages 0 to 59 only; colour (age / 3) % 6.
    Run(68);  // t = 70: bullet 0 seen at age 70
    Bullet_rec& r = boss->bullets->Rec(0);
    double x = 200.0, y = 100.0;
    for (int g = 0; g <= 70; ++g) {
        const double a = ang[0] + std::min(g + 1, 60) * turn;
        x += static_cast<float>(std::cos(a)) * spd[0];
        y += static_cast<float>(std::sin(a)) * spd[0];
    }
    Expect_fields(r, {.row = "14_3 bullet 0 at age 70", .x = static_cast<float>(x), .y = static_cast<float>(y),
                      .angle = ang[0] + 60 * turn, .colour_override = 5, .pos_tol = 2e-2f});  // 70 / 3 = 23, 23 % 6
    // Level 3 (raw 5): every 30 frames, 12 bullets at 6 + v; with loads pending all draws are 0.
    Start(14, 3, 5);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(Bullets(2), 12);
    const double last = 11 * 0.6283185307178 - turn;
    Expect_fields(boss->bullets->Rec(11),
                  {.row = "14_3 L3 last", .x = 200.0f + static_cast<float>(std::cos(last)) * 6.0f,
                   .y = 100.0f + static_cast<float>(std::sin(last)) * 6.0f, .speed = 6.0f, .angle = last,
                   .value = boss->Bullet_value(), .w3 = -1.0f});
    auto fresh = [&] {
        int n = 0;
        for (const Bullet_rec* b : Live_bullets()) n += b->state == 2 && b->frame == 1 ? 1 : 0;
        return n;
    };
    Run(29);
    EXPECT_EQ(fresh(), 0);
    Step();  // t = 30
    EXPECT_EQ(fresh(), 12);
}

TEST_F(Stage4, Kind14Phase4RingStopsAtAge10AndSetsOffAt120) {
    Start(14, 4, 0);
    Rnd_Seed(5);
    Game_draws m(5);
    // The mine first (angle, x, y, value), then the ring's angle and speed, then 30 values.
    const double mine_a = m.Sym_double(Two_pi);
    const float mx = m.Sym_float(200.0f) + 200.0f;
    const float my = m.Sym_float(220.0f) + 220.0f;
    const int mine_v = 30000 + m.Sym_int(10000);
    const double a = m.Sym_double(Two_pi);
    const float v = m.Sym_float(10.0f) + 15.0f;
    int val[30];
    for (int& x : val) x = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 4u + 2u + 30u);
    EXPECT_EQ(flashes.size(), 30u);  // the ring's; the mine has none
    EXPECT_TRUE(Sounded(40));
    Expect_fields(boss->bullets->Rec(0), {.row = "14_4 mine", .graphic = 11, .state = 1, .x = mx, .y = my,
                                          .speed = 0.0f, .angle = mine_a, .value = mine_v, .colour_override = 0,
                                          .is_protected = 1, .can_hit = 0, .draw_mode = 1.0f, .alpha = 1.2916666f});
    for (int k : {0, 29}) {
        const double ak = Two_pi / 30 * k + a;
        Expect_fields(boss->bullets->Rec(1 + k),
                      {.row = k == 0 ? "14_4 ring first" : "14_4 ring last", .graphic = 85, .state = 2,
                       .x = 200.0f + static_cast<float>(std::cos(ak)) * v,
                       .y = 100.0f + static_cast<float>(std::sin(ak)) * v, .speed = v, .angle = ak, .value = val[k],
                       .colour_override = 0, .grace = 300, .is_protected = 1, .draw_mode = 0.0f, .w3 = v});
    }
    Bullet_rec& r = boss->bullets->Rec(1);
    Run(9);  // ages 1 to 9 move on
    EXPECT_EQ(r.speed, v);
    EXPECT_EQ(r.colour_override, 3);  // age 9: 9 / 3 = 3
    Step();  // age 10: stops before its move
    EXPECT_EQ(r.speed, 0.0f);
    EXPECT_NEAR(r.pos->x, 200.0f + 10.0f * static_cast<float>(std::cos(a)) * v, 1e-2);
    Run(109);  // age 119 still resting
    EXPECT_EQ(r.speed, 0.0f);
    Step();  // age 120: off again at the ring's own speed
    EXPECT_EQ(r.speed, v);
    EXPECT_NEAR(r.pos->x, 200.0f + 11.0f * static_cast<float>(std::cos(a)) * v, 2e-2);
    // Level 3 (raw 5): a mine every 5 frames, a ring of 15 every 15.
    Start(14, 4, 5);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Bullets(1), 1);
    ASSERT_EQ(Bullets(2), 15);
    Expect_fields(boss->bullets->Rec(15), {.row = "14_4 L3 last", .speed = 15.0f, .angle = Two_pi / 15 * 14});
    EXPECT_EQ(boss->bullets->Rec(0).pos->x, 200.0f);  // mine at (W/2, H/2) with no offsets
    EXPECT_EQ(boss->bullets->Rec(0).pos->y, 220.0f);
    Run(4);
    EXPECT_EQ(Bullets(1), 1);
    Step();  // t = 5
    EXPECT_EQ(Bullets(1), 2);
    Run(9);
    EXPECT_EQ(Bullets(2), 15);
    Step();  // t = 15
    EXPECT_EQ(Bullets(2), 30);
}

// The first volleys of the other phases with every draw 0 (loads pending), first and last objects.
struct Volley_row {
    int phase, raw, frames, slot;
    Want want;
};

TEST_F(Stage4, Kind14FirstVolleysOfPhases0125) {
    const double pi100 = 0.03141592653589;
    const double ring19_last = Two_pi / 19 * 18 - pi100;  // i = 18: 18 % 4 = 2, turning back
    const double ring40_last = Two_pi / 40 * 39 - pi100;
    const Volley_row rows[] = {
        // Phase 0: three mines at (W/2, H - 40), then the curling ring of 19 from slot 3.
        {0, 0, 1, 0,
         {.row = "14_0 mine", .graphic = 11, .state = 1, .x = 200.0f, .y = 400.0f, .speed = 0.0f, .angle = 0.0,
          .value = 30000, .colour_override = 0, .is_protected = 1, .can_hit = 0, .draw_mode = 1.0f,
          .alpha = 1.2916666f}},
        {0, 0, 1, 3,
         {.row = "14_0 ring first", .graphic = 3, .state = 2, .x = 200.0f + static_cast<float>(std::cos(pi100)),
          .y = 100.0f + static_cast<float>(std::sin(pi100)), .speed = 1.0f, .angle = pi100, .value = 30000,
          .grace = 300, .draw_mode = 1.0f, .w3 = 1.0f}},
        {0, 0, 1, 21,
         {.row = "14_0 ring last", .graphic = 3, .state = 2, .x = 200.0f + static_cast<float>(std::cos(ring19_last)),
          .y = 100.0f + static_cast<float>(std::sin(ring19_last)), .speed = 1.0f, .angle = ring19_last,
          .grace = 300, .w3 = -1.0f}},
        // Level 3: the band is 2 x 100 high, the ring 40.
        {0, 5, 1, 0, {.row = "14_0 L3 mine", .y = 440.0f - 100.0f}},
        {0, 5, 1, 42, {.row = "14_0 L3 ring last", .graphic = 10, .angle = Two_pi / 40 * 39 - pi100}},
        // Phase 1: a mine at (W/2, H/3), then the ring of 40 (state 3, grace 100).
        {1, 0, 1, 0, {.row = "14_1 mine", .graphic = 11, .state = 1, .x = 200.0f, .y = 440.0f / 3.0f}},
        {1, 0, 1, 40,
         {.row = "14_1 ring last", .graphic = 10, .state = 3, .speed = 1.0f, .angle = ring40_last, .grace = 100,
          .draw_mode = 1.0f, .w3 = -1.0f}},
        // Phase 2: five mines at (W/4, H/2), then three throws falling back: drift (0, -2 + 0.05).
        {2, 0, 1, 4, {.row = "14_2 mine last", .graphic = 11, .state = 1, .x = 100.0f, .y = 220.0f}},
        {2, 0, 1, 5,
         {.row = "14_2 throw first", .graphic = 85, .state = 2, .x = 200.0f, .y = 100.0f - 1.95f, .speed = 0.0f,
          .angle = static_cast<double>(std::atan2(0.0f, -1.95f)), .value = 30000, .colour_override = 0,
          .grace = 300, .is_protected = 1, .draw_mode = 0.0f, .vx = 0.0f, .vy = -1.95f}},
        {2, 0, 7, 5, {.row = "14_2 throw at age 6", .colour_override = 1, .vy = -2.0f + 7 * 0.05f}},
        // Phase 5: the ring of 9 at speed 3 from slot 2, its age drawn 5: colour (5 / 3) % 6 and a
        // small mine dropped at once (slot 11), which steps its alpha in the same walk.
        {5, 0, 1, 2,
         {.row = "14_5 ring first", .graphic = 85, .state = 2, .x = 203.0f, .y = 100.0f, .speed = 3.0f, .angle = 0.0,
          .value = 30000, .colour_override = 1, .grace = 0, .is_protected = 1, .age = 6, .draw_mode = 0.0f,
          .w3 = 3.0f}},
        {5, 0, 1, 10, {.row = "14_5 ring last", .graphic = 85, .speed = 3.0f, .angle = Two_pi / 9 * 8, .w3 = 3.0f}},
        {5, 0, 1, 11,
         {.row = "14_5 small mine", .graphic = 11, .state = 3, .x = 200.1f, .y = 100.0f, .speed = 0.1f,
          .angle = 0.0, .value = 30000, .colour_override = 0, .is_protected = 1, .can_hit = 0, .draw_mode = 1.0f,
          .alpha = 2.5833332538604736f, .scale = 0.20000000298023224, .use_move_angle = 1, .move_angle = 0.0}},
    };
    for (const Volley_row& r : rows) {
        Start(14, r.phase, r.raw);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run(r.frames);
        Expect_fields(boss->bullets->Rec(r.slot), r.want);
    }
}

// ---------------------------------------------------------------- kind 15

TEST_F(Stage4, Kind15FormationRadiusByGrowthLawAndMirror) {
    struct Case {
        int phase, age_before;
        float radius_before, radius_at;
    };
    // Two-thirds growth: 299 x 0.6666667 (float) at 299, 200 from 300; unit growth: 199, then 200.
    for (const Case c : {Case{0, 299, 299.0f * 0.6666667f, 200.0f}, Case{2, 199, 199.0f, 200.0f}}) {
        Start(15, c.phase, 0);
        Step();
        Bullet_rec& r = boss->bullets->Rec(0);
        ASSERT_EQ(r.state, 1);
        const double heading = r.move_angle;
        Run(c.age_before);  // the routine has now placed it at age age_before
        const int n = 11;
        auto check = [&](int g, float radius) {
            const double theta = r.work3 * (6.283185307178 / n) + g * 0.006981317007975556 + r.work7;
            const double dx = r.pos->x - r.work4, dy = r.pos->y - r.work5;
            EXPECT_NEAR(std::hypot(dx, dy), radius, 2e-3) << c.phase << " age " << g;
            EXPECT_NEAR(dx, r.work6 * radius * std::cos(theta), 2e-3);
            EXPECT_NEAR(dy, radius * std::sin(theta), 2e-3);
            // The centre has come g + 1 pixels along its heading.
            EXPECT_NEAR(std::hypot(r.work4 - (c.phase == 0 ? 0.0f : 200.0f),
                                   r.work5 - (c.phase == 0 ? 0.0f : 100.0f)),
                        g + 1.0f, 1e-2);
            EXPECT_NEAR(turn_between(std::atan2(r.work5 - (c.phase == 0 ? 0.0 : 100.0),
                                                r.work4 - (c.phase == 0 ? 0.0 : 200.0)),
                                     heading),
                        0.0, 1e-4);
        };
        check(c.age_before, c.radius_before);
        Step();
        check(c.age_before + 1, c.radius_at);
    }
    // Phase 0 at level 0: t = 0 from the top-left corner turning one way, t = 135 from the top-right
    // mirrored, heading down-left.
    Start(15, 0, 0);
    Step();
    EXPECT_EQ(Bullets(1), 11);
    EXPECT_EQ(boss->bullets->Rec(0).work6, 1.0f);
    EXPECT_EQ(Draws(), 1u + 11u);
    EXPECT_EQ(static_cast<int>(flashes.size()), 11);
    Run(134);
    EXPECT_EQ(Bullets(1), 11);
    Step();  // t = 135 = (270 - 0) / 2
    ASSERT_EQ(Bullets(1), 22);
    const Bullet_rec& m = boss->bullets->Rec(11);
    EXPECT_EQ(m.work6, -1.0f);
    EXPECT_NEAR(m.move_angle, 2.3561944901917498, 1e-12);
    EXPECT_NEAR(m.work4, 400.0f + static_cast<float>(std::cos(2.3561944901917498)), 1e-4);
}

TEST_F(Stage4, Kind15GravityLegsByTheirExactComparisons) {
    struct Case {
        float leg, x, y, vx, vy;
        float leg_after, vx_after, vy_after, y_after;
    };
    const Case cases[] = {
        // Leg 0 is kicked on reaching the floor (y >= H), and leg 1 runs in the same frame.
        {0.0f, 200.0f, 440.0f, -6.0f, 2.0f, 1.0f, -2.0f, -6.0f + 0.2f, 440.0f + (-6.0f + 0.2f)},
        {0.0f, 200.0f, 439.99f, -6.0f, 2.0f, 0.0f, -6.0f + 0.2f, 2.0f, 439.99f + 2.0f},
        // Leg 1 bounces only below the floor (y > H).
        {1.0f, 200.0f, 440.0f, -2.0f, 3.0f, 1.0f, -2.0f, 3.0f + 0.2f, 440.0f + (3.0f + 0.2f)},
        {1.0f, 200.0f, 441.0f, -2.0f, 3.0f, 1.0f, -2.0f, -(3.0f + 0.2f), 440.0f - (3.0f + 0.2f)},
        // Leg 1 on the left wall (x <= 0) is kicked up and right, and leg 2 runs in the same frame.
        {1.0f, 0.0f, 300.0f, -2.0f, -1.0f, 2.0f, 6.0f - 0.2f, -2.0f, 300.0f - 2.0f},
    };
    for (const Case& c : cases) {
        Start(15, 3, 0);
        Bullet_rec& r = plant(*boss, c.x, c.y, 8, 1, 0.0, 0.0f);
        r.work3 = c.leg;
        *r.vel = Float_pair{c.vx, c.vy};
        Step();
        EXPECT_EQ(r.work3, c.leg_after) << c.leg << " " << c.y;
        EXPECT_FLOAT_EQ(r.vel->x, c.vx_after) << c.leg << " " << c.y;
        EXPECT_FLOAT_EQ(r.vel->y, c.vy_after) << c.leg << " " << c.y;
        EXPECT_FLOAT_EQ(r.pos->y, c.y_after) << c.leg << " " << c.y;
    }
    // The burst: eleven bullets from the right wall at the height drawn at t % p = 0, one every other frame.
    Start(15, 3, 0);
    int thrown = 0;
    for (int t = 0; t <= 21; ++t) {
        Step();
        if (t == 0) {
            EXPECT_FLOAT_EQ(boss->bullets->Rec(0).pos->x,
                            400.0f + (-6.0f + 0.2f));  // steered in its own frame
            EXPECT_EQ(flashes_in(flashes, 1), 1);
        }
        thrown += flashes_in(flashes, 1);
    }
    EXPECT_EQ(thrown, 11);
}

TEST_F(Stage4, Kind15CentreRebounds) {
    struct Case {
        int state;
        float cx, cy;
        double heading, heading_after;
        int state_after, graphic_after, flashes;
    };
    const Case cases[] = {
        // Out across the top-left corner: both rebounds in one frame, from state 2 to 4.
        {2, 0.5f, 0.5f, 1.25 * Pi, 0.25 * Pi, 4, 10, 2},
        // A second rebound, off the right wall.
        {3, 399.5f, 200.0f, 0.0, Pi, 4, 19, 1},
        // Still inside after the move: nothing.
        {2, 1.5f, 1.5f, 1.25 * Pi, 1.25 * Pi, 2, 3, 0},
    };
    for (const Case& c : cases) {
        Start(15, 3, 0);
        Bullet_rec& r = plant(*boss, c.cx, c.cy, 3, c.state, 0.0, 0.0f);
        r.work3 = 0.0f;
        r.work4 = c.cx;
        r.work5 = c.cy;
        r.work6 = 1.0f;
        r.work7 = 0.0f;
        r.move_angle = c.heading;
        Step();
        EXPECT_EQ(r.state, c.state_after) << c.cx;
        EXPECT_EQ(r.graphic, c.graphic_after) << c.cx;
        EXPECT_NEAR(turn_between(r.move_angle, c.heading_after), 0.0, 1e-9) << c.cx;
        int here = 0;
        for (const auto& f : flashes) here += f.x == r.pos->x && f.y == r.pos->y ? 1 : 0;
        EXPECT_EQ(here, c.flashes) << c.cx;
    }
}

TEST_F(Stage4, Kind15MoveWithNoFittingPointTakesAThousandDrawsAndStays) {
    Start(15, 2, 0, 1, false, Float_pair{200.0f, 300.0f});  // every point 100 away lies below y = 100
    Step();
    // A thousand tries, then the ring's base angle, its mirror draw and eleven values.
    EXPECT_EQ(Draws(), 1000u + 2u + 11u);
    EXPECT_EQ(boss->body1->mover->active, 0);
    Run(5);
    EXPECT_EQ(boss->body1->pos->x, 200.0f);
    EXPECT_EQ(boss->body1->pos->y, 300.0f);
    Start(15, 2, 0);
    Step();
    EXPECT_EQ(boss->body1->mover->active, 1);
    EXPECT_NEAR(std::hypot(boss->body1->mover->target_x - 200.0f, boss->body1->mover->target_y - 100.0f),
                100.0f, 1e-3);
}

TEST_F(Stage4, Kind15NeedleShrinksThroughZeroAndStillHits) {
    Start(15, 1, 1);  // level 1: 30 long, a pixel shorter each frame
    Step();
    Laser_rec& l = boss->lasers->Get_laser(0);
    ASSERT_EQ(l.state, 1);
    EXPECT_EQ(l.grace, 300);
    EXPECT_FLOAT_EQ(l.length, 29.0f);
    Run(29);
    EXPECT_FLOAT_EQ(l.length, 0.0f);
    Run(30);
    EXPECT_FLOAT_EQ(l.length, -30.0f);
    ASSERT_EQ(l.active, 1);
    const Point_obj on(l.pos->x, l.pos->y, 3.0f);
    EXPECT_TRUE(Hit_circle_quad(*l.hit_quad, on));
    const Point_obj off(l.pos->x + 40.0f, l.pos->y + 40.0f, 3.0f);
    EXPECT_FALSE(Hit_circle_quad(*l.hit_quad, off));
    // While loads are pending the sign draw gives 0, so the needle leans left: drift -2 before its steer.
    Start(15, 1, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Draws(), 0u);
    const Laser_rec& p = boss->lasers->Get_laser(0);
    EXPECT_EQ(p.aux1, -2.0f);
    EXPECT_FLOAT_EQ(p.vel->x, -2.0f - 0.05f);  // it stands on the player's column
    EXPECT_FLOAT_EQ(p.vel->y, -4.0f + 2.0f / 30.0f);
}

TEST_F(Stage4, Kind15WideBoltDropsByLevel) {
    struct Case {
        int raw;
        std::vector<int> dropped;  // resting bullets after t = 0, 1, 2, 3
    };
    const Case cases[] = {{0, {1, 1, 1, 2}}, {1, {1, 1, 2, 2}}, {2, {1, 2, 3, 4}}, {5, {2, 4, 6, 8}}};
    for (const Case& c : cases) {
        Start(15, 5, c.raw);
        std::vector<int> seen;
        for (int t = 0; t < 4; ++t) {
            Step();
            seen.push_back(Bullets(1));
        }
        EXPECT_EQ(seen, c.dropped) << c.raw;
    }
    // The bolt sweeps the ellipse once in 200 frames and goes at age 200; the second starts then.
    Start(15, 5, 0);
    Step();
    Laser_rec& l = boss->lasers->Get_laser(0);
    EXPECT_EQ(static_cast<int>(flashes.size()), 1);
    EXPECT_NEAR(flashes[0].x, 200.0f, 1e-3);
    EXPECT_NEAR(flashes[0].y, 220.0f - 0.9f * 220.0f, 1e-3);
    Run(199);
    EXPECT_EQ(l.active, 1);
    Step();  // t = 200: the mirrored bolt comes, then age 200 removes the first
    EXPECT_EQ(l.active, 0);
    EXPECT_EQ(Lasers(1), 1);
    EXPECT_EQ(boss->lasers->Get_laser(1).aux1, -1.0f);
}

TEST_F(Stage4, Kind15Phase4TwinFormationsTurnApartAndTheRandomRing) {
    Start(15, 4, 0);
    Rnd_Seed(3);
    Game_draws m(3);
    // t = 0, L = 0: the shared base angle, 2 x 12 formation values, then the ring (t % 180 = 0): its
    // angle and 19 values.
    const double a = m.Sym_double(Two_pi);
    int fval[24];
    for (int& v : fval) v = 30000 + m.Sym_int(10000);
    const double ra = m.Sym_double(Two_pi);
    int rval[19];
    for (int& v : rval) v = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 1u + 24u + 1u + 19u);
    EXPECT_EQ(flashes.size(), 24u + 19u);
    EXPECT_TRUE(Sounded(39));
    const float cos_h = static_cast<float>(std::cos(1.5707963267945));
    struct Row {
        const char* name;
        int slot, i;
        float cx, mirror;
    };
    // Formation k = 0 from (0, 0) turning one way, k = 1 from (W, 0) the other (t % 200 = 0).
    const Row rows[] = {{"15_4 k0 first", 0, 0, 0.0f, 1.0f}, {"15_4 k1 last", 23, 11, 400.0f, -1.0f}};
    for (const Row& w : rows) {
        // Age 0: the centre has come one pixel down, the radius is 0.
        Expect_fields(boss->bullets->Rec(w.slot),
                      {.row = w.name, .graphic = 3, .state = 1, .x = w.cx + cos_h, .y = 1.0f, .speed = 0.0f,
                       .angle = 0.0, .value = fval[w.slot], .grace = 999, .draw_mode = 1.0f,
                       .w3 = static_cast<float>(w.i), .w4 = w.cx + cos_h, .w5 = 1.0f, .w6 = w.mirror,
                       .w7 = static_cast<float>(a), .move_angle = 1.5707963267945});
    }
    for (int k : {0, 18}) {
        const double ak = Two_pi / 19 * k + ra;
        Expect_fields(boss->bullets->Rec(24 + k),
                      {.row = k == 0 ? "15_4 ring first" : "15_4 ring last", .graphic = 8, .state = 0,
                       .x = 200.0f + static_cast<float>(std::cos(ak)), .y = 100.0f + static_cast<float>(std::sin(ak)),
                       .speed = 1.0f, .angle = ak, .value = rval[k], .draw_mode = 1.0f});
    }
    // Age 30: centre 31 px down, radius 30 x 2/3 (float), turned by 30 w.
    Run(30);
    for (const Row& w : rows) {
        const float r = 30.0f * 0.6666667f;
        const double theta = w.i * (6.283185307178 / 12) + 30 * 0.00483321946706 + static_cast<float>(a);
        float cx = w.cx;
        for (int g = 0; g <= 30; ++g) cx += cos_h;
        Expect_fields(boss->bullets->Rec(w.slot),
                      {.row = w.name, .x = static_cast<float>(cx + w.mirror * r * std::cos(theta)),
                       .y = static_cast<float>(31.0f + r * std::sin(theta))});
    }
    // The second pair at t % 290 = 145: t % 200 is not 0, so both mirror signs flip.
    Run(114);
    EXPECT_EQ(Bullets(1), 24);
    Step();  // t = 145
    ASSERT_EQ(Bullets(1), 48);
    std::vector<float> signs;
    for (const Bullet_rec* r : Live_bullets())
        if (r->state == 1 && r->frame == 1) signs.push_back(r->work6);
    ASSERT_EQ(signs.size(), 24u);
    EXPECT_EQ(signs.front(), -1.0f);
    EXPECT_EQ(signs.back(), 1.0f);
    // g = 200: graphic 10 with a flash and e_shot_01.
    Run(54);
    EXPECT_EQ(boss->bullets->Rec(0).graphic, 3);
    Step();  // t = 200
    EXPECT_EQ(boss->bullets->Rec(0).graphic, 10);
    EXPECT_TRUE(Sounded(40));
    // Level 3 (raw 5): p = 200, formations of 21 at t = 0 and 100, rings of 40 every 90.
    Start(15, 4, 5);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Bullets(1), 42);
    EXPECT_EQ(Bullets(0), 40);
    Run(89);
    Step();  // t = 90
    EXPECT_EQ(Bullets(0), 80);
    Run(9);
    Step();  // t = 100
    EXPECT_EQ(Bullets(1), 84);
}

TEST_F(Stage4, Kind15Phase6WideBoltSpinsDropsNeedlesAndTurnsBackAt150) {
    Start(15, 6, 0);
    Rnd_Seed(8);
    Game_draws m(8);
    // The bolt: its angle, its value, the sign; then phase value 0, the gravity bullet's value, the
    // needle's value; the draw pass takes one for the gravity bullet (draw mode 3).
    const double bolt_a = m.Sym_double(Half_pi);
    const int bolt_v = 30000 + m.Sym_int(10000);
    const float s0 = m.Sym_int(10) < 0 ? 1.0f : -1.0f;
    const float y0 = m.Sym_float(50.0f);
    const int grav_v = 30000 + m.Sym_int(10000);
    const int needle_v = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 7u);
    EXPECT_TRUE(Sounded(39));
    // The bolt's flash and the gravity bullet's, both in colour 0 (phase 6 leaves the colour alone).
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes_in(flashes, 0), 2);
    EXPECT_EQ(flashes[1].x, 400.0f);
    ASSERT_EQ(Lasers(1), 1);
    ASSERT_EQ(Lasers(2), 1);
    const double spun = bolt_a + s0 * 0.20943951023926666;
    const double aim = static_cast<double>(Atan2_float(300.0f, 0.0f));
    Expect_fields(boss->lasers->Get_laser(0),
                  {.row = "15_6 wide bolt", .graphic = 9, .state = 1, .x = 200.0f, .y = 102.0f, .speed = 2.0f,
                   .length = 128.0f, .width = 26.0f, .hit_ratio = 0.8f, .angle = spun, .value = bolt_v,
                   .colour_override = 0, .hits_on = 1, .is_protected = 1, .draw_mode = 0.0f,
                   .use_move_angle = 1, .move_angle = aim, .a1 = s0});
    Expect_fields(boss->lasers->Get_laser(1),
                  {.row = "15_6 needle", .graphic = 4, .state = 2,
                   .x = static_cast<float>(200.0 + 64.0 * std::cos(spun)),
                   .y = static_cast<float>(100.0 + 64.0 * std::sin(spun)), .speed = 0.0f, .length = 12.0f,
                   .width = 12.0f, .hit_ratio = 0.6f, .angle = spun, .value = needle_v, .hits_on = 1,
                   .is_protected = 0, .draw_mode = 1.0f});
    EXPECT_EQ(boss->lasers->Get_laser(1).grace, 300);
    const float vx = -6.0f + 0.2f;
    Expect_fields(boss->bullets->Rec(0),
                  {.row = "15_6 gravity", .graphic = 8, .state = 2, .x = 400.0f + vx, .y = y0 + 2.0f, .speed = 0.0f,
                   .angle = static_cast<double>(Atan2_float(2.0f, vx)), .value = grav_v, .grace = 0,
                   .draw_mode = 3.0f, .w3 = 0.0f, .vx = vx, .vy = 2.0f});
    // A needle every 4 frames of the bolt's age; from needle age 100 speed +0.02 and length +0.6 a frame.
    Run(3);
    EXPECT_EQ(Lasers(2), 1);
    Step();  // bolt age 4
    EXPECT_EQ(Lasers(2), 2);
    Laser_rec& needle = boss->lasers->Get_laser(1);
    Run(96);  // needle age 100 seen in this frame
    EXPECT_NEAR(needle.speed, 0.02f, 1e-7);
    EXPECT_NEAR(needle.length, 12.0f + 0.6f, 1e-5);
    Run(10);
    EXPECT_NEAR(needle.speed, 11 * 0.02f, 1e-6);
    // The bolt turns back at age 150: 150 steps down, then back up 2 a frame.
    Laser_rec& bolt = boss->lasers->Get_laser(0);
    Run(39);  // bolt age 149
    EXPECT_NEAR(bolt.pos->y, 100.0f + 150 * 2.0f * static_cast<float>(std::sin(aim)), 1e-2);
    Step();
    EXPECT_NEAR(turn_between(bolt.move_angle, aim + Pi), 0.0, 1e-9);
    EXPECT_NEAR(bolt.pos->y, 100.0f + 149 * 2.0f * static_cast<float>(std::sin(aim)), 2e-2);
    EXPECT_NEAR(turn_between(bolt.angle, bolt_a + 151 * s0 * 0.20943951023926666), 0.0, 1e-6);
}

TEST_F(Stage4, Kind15FirstVolleysOfPhases01235) {
    const float c_down = static_cast<float>(std::cos(1.5707963267945));
    const float aim = Atan2_float(300.0f, 0.0f);
    const float c_aim = static_cast<float>(std::cos(static_cast<double>(aim)));
    const float s_aim = static_cast<float>(std::sin(static_cast<double>(aim)));
    const float c45 = static_cast<float>(std::cos(0.78539816339725));
    const float s45 = static_cast<float>(std::sin(0.78539816339725));
    const float vx = -6.0f + 0.2f;
    const Volley_row rows[] = {
        // Phase 0: the formation of 11 from the top-left corner, one pixel along pi/4, radius 0.
        {0, 0, 1, 10,
         {.row = "15_0 formation last", .graphic = 3, .state = 1, .x = c45, .y = s45, .speed = 0.0f, .angle = 0.0,
          .value = 30000, .grace = 999, .draw_mode = 1.0f, .w3 = 10.0f, .w4 = c45, .w5 = s45, .w6 = 1.0f,
          .w7 = 0.0f, .move_angle = 0.78539816339725}},
        // Phase 1: the formation of 12 from (W/2, 0) heading down, m = +1 at e = 0.
        {1, 0, 1, 11,
         {.row = "15_1 formation last", .graphic = 3, .state = 1, .x = 200.0f + c_down, .y = 1.0f, .grace = 999,
          .w3 = 11.0f, .w4 = 200.0f + c_down, .w5 = 1.0f, .w6 = 1.0f, .move_angle = 1.5707963267945}},
        // Phase 2: on the boss heading along the aim; the sign draw 0 gives m = -1.
        {2, 0, 1, 0,
         {.row = "15_2 formation first", .graphic = 3, .state = 1, .x = 200.0f + c_aim, .y = 100.0f + s_aim,
          .grace = 999, .w3 = 0.0f, .w6 = -1.0f, .move_angle = static_cast<double>(aim)}},
        {2, 0, 1, 10, {.row = "15_2 formation last", .w3 = 10.0f, .w6 = -1.0f}},
        // Phase 3: the gravity bullet from (W, 0) after its first leg step, then the formation of 9 in
        // state 2 on the boss.
        {3, 0, 1, 0,
         {.row = "15_3 gravity", .graphic = 8, .state = 1, .x = 400.0f + vx, .y = 2.0f, .speed = 0.0f,
          .angle = static_cast<double>(Atan2_float(2.0f, vx)), .value = 30000, .grace = 0, .draw_mode = 3.0f,
          .w3 = 0.0f, .vx = vx, .vy = 2.0f}},
        {3, 0, 1, 9,
         {.row = "15_3 formation last", .graphic = 3, .state = 2, .x = 200.0f + c_aim, .y = 100.0f + s_aim,
          .w3 = 8.0f, .w6 = -1.0f}},
    };
    for (const Volley_row& r : rows) {
        Start(15, r.phase, r.raw);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run(r.frames);
        Expect_fields(boss->bullets->Rec(r.slot), r.want);
    }
    // Phase 3's gravity bullet flashes in colour 1.
    Start(15, 3, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_FALSE(flashes.empty());
    EXPECT_EQ(flashes[0].colour, 1);
    EXPECT_EQ(flashes[0].x, 400.0f);
    EXPECT_EQ(flashes[0].y, 0.0f);
    // Phase 5: the wide bolt at the top of the ellipse (0.9 of the half sizes), spun by pi/10 and moved
    // 2.5 along its angle; at age 0 it leaves a resting bullet at its front end, turned back.
    Start(15, 5, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    const float top_x = static_cast<float>(200.0 + 0.9f * 200.0f * std::cos(-1.5707963267945));
    const float top_y = static_cast<float>(220.0 + 0.9f * 220.0f * std::sin(-1.5707963267945));
    const double spun = 0.3141592653589;
    ASSERT_EQ(Lasers(1), 1);
    Expect_fields(boss->lasers->Get_laser(0),
                  {.row = "15_5 bolt", .graphic = 9, .state = 1, .x = top_x + 2.5f * static_cast<float>(std::cos(spun)),
                   .y = top_y + 2.5f * static_cast<float>(std::sin(spun)), .speed = 2.5f, .length = 128.0f,
                   .width = 26.0f, .hit_ratio = 0.8f, .angle = spun, .value = 30000, .colour_override = 0, .hits_on = 1,
                   .is_protected = 1, .draw_mode = 0.0f, .a1 = 1.0f});
    ASSERT_EQ(Bullets(1), 1);
    Expect_fields(boss->bullets->Rec(0),
                  {.row = "15_5 resting", .graphic = 3, .state = 1,
                   .x = static_cast<float>(top_x + 64.0 * std::cos(spun)), .y = static_cast<float>(top_y + 64.0 * std::sin(spun)),
                   .speed = 0.0f, .angle = spun + Pi, .value = 30000, .grace = 400, .draw_mode = 1.0f, .scale = 0.75});
    EXPECT_TRUE(Sounded(39));
    // At L = 0 a drop every third frame of the bolt's age; the second bolt at e = 200 turns the other way.
    Run(2);
    EXPECT_EQ(Bullets(1), 1);
    Step();
    EXPECT_EQ(Bullets(1), 2);
    Run(197);  // t = 200
    ASSERT_EQ(Lasers(1), 1);  // the first removed at age 200 as the second comes
    EXPECT_EQ(Live_lasers()[0]->aux1, -1.0f);
}

// ---------------------------------------------------------------- kind 16

TEST_F(Stage4, Kind16FirstFrameAndTheStreamWindows) {
    Start(16, 0, 0);
    Step();
    ASSERT_EQ(Bullets(), 2);
    const Bullet_rec& spiral = boss->bullets->Rec(0);
    const Bullet_rec& stream = boss->bullets->Rec(1);
    EXPECT_EQ(spiral.state, 0);
    EXPECT_EQ(spiral.angle, 0.0);
    EXPECT_EQ(spiral.speed, 2.0f);
    EXPECT_EQ(stream.state, 1);
    EXPECT_NEAR(stream.angle, Pi, 1e-12);
    EXPECT_EQ(stream.speed, 3.0f);
    EXPECT_EQ(Draws(), 2u);                          // one value each
    EXPECT_EQ(static_cast<int>(flashes.size()), 1);  // the stream bullet does not flash
    EXPECT_TRUE(Sounded(39));
    // The second window is 401 to 500: nothing at 400, a bullet at 500 with a' = 100.
    struct Case {
        int t, streams;
    };
    for (const Case c : {Case{400, 0}, Case{401, 0}, Case{404, 1}, Case{500, 1}, Case{504, 0}}) {
        Start(16, 0, 0);
        boss->body1->t = c.t;
        Step();
        EXPECT_EQ(Bullets(1), c.streams) << c.t;
        if (c.t == 500) {
            const Bullet_rec& s = *Live_bullets().back();
            EXPECT_FLOAT_EQ(s.speed, 100.0f / 20.0f + 3.0f);
            EXPECT_NEAR(turn_between(s.angle, 100.0 * 100.0 / 25 * 0.08377580409570666), 0.0, 1e-9);
        }
    }
}

TEST_F(Stage4, Kind16SweeperHaltsWhatItPassesAndTheIgniterBurstsIt) {
    Start(16, 2, 5);
    // Reach 28: the radius fields are -1, plus 30, plus -1.
    Bullet_rec& sweeper = plant(*boss, 280.0f, 100.0f, 19, 0, 0.0, 4.0f);
    Bullet_rec& near = plant(*boss, 307.9f, 100.0f, 15, 2, 0.0, 0.0f);
    Bullet_rec& edge = plant(*boss, 308.0f, 100.0f, 15, 2, 0.0, 0.0f);
    Bullet_rec& beside = plant(*boss, 262.0f, 120.0f, 15, 2, 0.0, 0.0f);  // 26.9 from the head
    Step();
    EXPECT_EQ(near.state, 3);
    EXPECT_EQ(near.graphic, 3);
    EXPECT_EQ(near.speed, 0.0f);
    EXPECT_EQ(near.colour_override, 0);
    EXPECT_EQ(edge.state, 2);
    EXPECT_EQ(beside.state, 3);
    EXPECT_TRUE(Sounded(40));
    EXPECT_EQ(sweeper.state, 0);
    boss->bullets->Remove(0);  // the sweeper has done its part
    // The igniter's path of 4 is shorter than its reach, so only its head is tested: 22.9 from the
    // first rested bullet, 30.5 from the other.
    Bullet_rec& igniter = plant(*boss, 285.0f, 100.0f, 10, 1, 0.0, 4.0f);
    const Float_pair rest = *near.pos;
    const std::uint64_t before = Draws();
    Step();  // t = 1, odd: no drifting ring
    EXPECT_EQ(Bullets(3), 1);
    EXPECT_EQ(beside.state, 3);
    EXPECT_EQ(edge.state, 2);
    EXPECT_EQ(igniter.active, 1);
    EXPECT_EQ(Bullets(4), 4);              // L + 1 sparks
    EXPECT_EQ(Draws() - before, 4u * 2u);  // angle and value per spark; age 0 makes no smoke
    int at_rest = 0;
    for (const Bullet_rec* s : Live_bullets())
        if (s->state == 4 && std::fabs(dist(*s->pos, rest.x, rest.y) - 2.5f) < 1e-3) ++at_rest;
    EXPECT_EQ(at_rest, 4);
}

TEST_F(Stage4, Kind16ScanBandsHaltThenShatter) {
    struct Case {
        int raw, t;
        float y;
        int state, graphic;
        int state_after, shards;
    };
    // At a = 170 the first band is 185 < y <= 195; at a = 370 the second band is the same.
    const Case cases[] = {
        {0, 170, 195.0f, 0, 3, 1, 0},   {0, 170, 185.0f, 0, 3, 0, 0},   {0, 170, 190.0f, 1, 3, 1, 0},
        {0, 370, 195.0f, 1, 10, -1, 2}, {5, 370, 186.0f, 1, 10, -1, 5}, {5, 370, 190.0f, 1, 3, -1, 2},
        {0, 370, 185.0f, 1, 10, 1, 0},
    };
    for (const Case& c : cases) {
        Start(16, 4, c.raw);
        boss->body1->t = c.t;
        Bullet_rec& r = plant(*boss, 20.0f, c.y, c.graphic, c.state, 0.0, 0.0f);
        Step();
        if (c.state_after < 0) {
            EXPECT_EQ(r.active, 0) << c.t << " " << c.y;
        } else {
            EXPECT_EQ(r.state, c.state_after) << c.t << " " << c.y;
        }
        int shards = 0;
        for (const Bullet_rec* s : Live_bullets())
            if (s->state == 2 && std::fabs(dist(*s->pos, 20.0f, c.y) - 1.5f) < 1e-3) ++shards;
        EXPECT_EQ(shards, c.shards) << c.t << " " << c.y;
    }
}

TEST_F(Stage4, Kind16OneBreakerBurstsTwoTargetsInOneFrame) {
    Start(16, 5, 0);
    // Slots 0 to 3: the breaker, two targets within its reach of 18 and one beyond it.
    Bullet_rec& breaker = plant(*boss, 200.0f, 300.0f, 10, 0, 0.0, 0.0f);
    plant(*boss, 217.0f, 300.0f, 10, 1, 0.0, 0.0f);
    plant(*boss, 200.0f, 283.0f, 10, 1, 0.0, 0.0f);
    Bullet_rec& far = plant(*boss, 200.0f, 319.0f, 10, 1, 0.0, 0.0f);
    Step();
    // The first burst's 30 sparks take slots 4-33, then the breaker and the first target go (slots 0
    // and 1). The second burst's sparks take slots 0, 1 and 34-61; removing the breaker again then
    // takes its spark 0 out of slot 0, and the second target frees slot 2.
    EXPECT_EQ(breaker.active, 0);
    EXPECT_EQ(boss->bullets->Rec(2).active, 0);
    EXPECT_EQ(far.state, 1);
    EXPECT_EQ(Bullets(0), 0);
    EXPECT_EQ(Bullets(1), 1);
    EXPECT_EQ(Bullets(2), 59);
    EXPECT_EQ(boss->bullets->Highest_used(), 61);
    // Spark i leaves at i x 2pi/25 give or take 2pi/50, so its angle names it.
    struct Slot {
        int slot, spark;
    };
    for (const Slot s : {Slot{4, 0}, Slot{5, 1}, Slot{33, 29}, Slot{1, 1}, Slot{34, 2}, Slot{61, 29}}) {
        const Bullet_rec& r = boss->bullets->Rec(s.slot);
        ASSERT_EQ(r.active, 1) << s.slot;
        EXPECT_EQ(r.state, 2) << s.slot;
        EXPECT_LE(turn_between(r.angle, s.spark * Two_pi / 25), Two_pi / 50 + 1e-9) << s.slot;
    }
    for (const Bullet_rec* s : Live_bullets()) {
        if (s->state != 2) continue;
        EXPECT_LE(std::fabs(s->pos->x - 200.0f), 10.0f + s->speed + 1e-3f);
        EXPECT_LE(std::fabs(s->pos->y - 300.0f), 10.0f + s->speed + 1e-3f);
    }
    // A spark halts once (age / 10)^2 passes its height, and splits 400 later by the same measure.
    Start(16, 5, 5);
    Bullet_rec& s = plant(*boss, 50.0f, 100.0f, 3, 2, 0.0, 0.0f);
    Run(100);  // ages 0 to 99: 99^2 / 100 = 98.01 is not above 100
    EXPECT_EQ(s.state, 2);
    Step();  // age 100: 100 > 100 is false too
    EXPECT_EQ(s.state, 2);
    Step();  // age 101
    EXPECT_EQ(s.state, 3);
    EXPECT_EQ(s.frame, 1);
    Run(223);  // ages 0 to 222 after the halt: 222^2 / 100 - 400 = 92.84
    EXPECT_EQ(s.active, 1);
    Step();  // age 223: 497.29 - 400 = 97.29
    Step();  // age 224: 501.76 - 400 = 101.76 > 100: one shot down and one up at level 3
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(Bullets(4), 2);
}

TEST_F(Stage4, Kind16RingBulletsDeflectOffTheBoss) {
    Start(16, 6, 0);
    Bullet_rec& small = plant(*boss, 210.0f, 100.0f, 3, 2, 0.0, 0.0f);
    small.frame = -3;  // a waiting copy is tested as well
    Bullet_rec& large = plant(*boss, 200.0f, 90.0f, 10, 2, 0.0, 0.0f);
    Bullet_rec& away = plant(*boss, 200.0f, 200.0f, 10, 2, 0.0, 0.0f);
    Step();
    EXPECT_EQ(small.state, 3);
    EXPECT_EQ(small.graphic, 7);
    EXPECT_EQ(large.state, 3);
    EXPECT_EQ(large.graphic, 3);
    EXPECT_EQ(large.colour_override, 0);
    EXPECT_EQ(large.alpha, 255.0f);
    EXPECT_EQ(large.frame, 1);
    EXPECT_EQ(away.state, 2);
    EXPECT_TRUE(Sounded(63));
    EXPECT_TRUE(Sounded(34));  // the bar laser of d = 0
    EXPECT_EQ(flashes_in(flashes, 2), 2);
    // The ring's base angle and 5 x 11 values, the bar's value, two draws per deflection.
    EXPECT_EQ(Draws(), 1u + 55u + 1u + 2u * 2u);
    EXPECT_EQ(Bullets(2), 55 + 1);
    // The stacked copies wait 5 r frames each.
    std::map<int, int> by_age;
    for (const Bullet_rec* r : Live_bullets())
        if (r->state == 2 && r != &away) ++by_age[r->frame];
    EXPECT_EQ(by_age, (std::map<int, int>{{-19, 11}, {-14, 11}, {-9, 11}, {-4, 11}, {1, 11}}));
}

TEST_F(Stage4, Kind16Phase1SprayBrakesToRestAndBurstsAt300) {
    Start(16, 1, 0);
    Rnd_Seed(4);
    Game_draws m(4);
    const int v0 = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 1u);
    const double g = static_cast<double>(Atan2_float(300.0f, 0.0f));
    // a = 0: g + pi, 3.5 less its first brake of 0.07, colour 4 in its flash.
    Expect_fields(boss->bullets->Rec(0),
                  {.row = "16_1 t0", .graphic = 10, .state = 0, .x = 200.0f, .y = 100.0f - (3.5f - 0.07f),
                   .speed = 3.5f - 0.07f, .angle = g + Pi, .value = v0, .colour_override = -1, .grace = 0,
                   .is_protected = 0, .draw_mode = 1.0f});
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].colour, 4);
    EXPECT_TRUE(Sounded(39));
    Run(6);
    EXPECT_EQ(Bullets(), 1);
    Step();  // t = 7: the next one, swung on by 7 pi / 100
    ASSERT_EQ(Bullets(), 2);
    Expect_fields(boss->bullets->Rec(1), {.row = "16_1 t7", .angle = g + Pi + 7 * 0.03141592653589});
    // The second sixth (a = 203, the first multiple of 7 from 200) swings back at speed 5.
    Singleton<m_ASync>::Get().loads_pending = 1;
    boss->body1->t = 203;
    Step();
    Expect_fields(boss->bullets->Rec(2), {.row = "16_1 a203", .speed = 5.0f - 0.07f,
                                          .angle = g + Pi - 203 * 0.03141592653589, .value = 30000});
    // Bullet 0: brakes for ages 0 to 100, resting (drawn colour 3) once its speed would pass 0:
    // 3.5 - 0.07 k summed over the 50 steps that move it, 175 - 0.07 x 1275 = 85.75 px up.
    Bullet_rec& r = boss->bullets->Rec(0);
    Run(60);  // age 68
    Expect_fields(r, {.row = "16_1 rest", .x = 200.0f, .y = 100.0f - 85.75f, .speed = 0.0f, .colour_override = 3,
                      .pos_tol = 2e-3f});
    Run(201);  // age 269
    EXPECT_EQ(r.colour_override, 3);
    Step();  // age 270
    EXPECT_EQ(r.colour_override, 1);
    Run(29);  // age 299
    ASSERT_EQ(r.active, 1);
    Step();  // age 300: six pieces on it (no draws while loads are pending), then it goes
    EXPECT_EQ(r.active, 0);
    std::vector<const Bullet_rec*> pieces;
    for (const Bullet_rec* b : Live_bullets())
        if (b->state == 1) pieces.push_back(b);
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_TRUE(Sounded(40));
    for (std::size_t k : {std::size_t{0}, std::size_t{5}}) {
        const double a = Two_pi / 6 * static_cast<double>(k);
        Expect_fields(*pieces[k], {.row = k == 0 ? "16_1 piece first" : "16_1 piece last", .graphic = 3, .state = 1,
                                   .x = 200.0f + 1.5f * static_cast<float>(std::cos(a)),
                                   .y = 100.0f - 85.75f + 1.5f * static_cast<float>(std::sin(a)), .speed = 1.5f,
                                   .angle = a, .value = 30000, .grace = 0, .is_protected = 0, .age = 1,
                                   .draw_mode = 1.0f, .pos_tol = 3e-3f});
    }
    // Level 3 (raw 5): a spray bullet every 7 - L = 4 frames.
    Start(16, 1, 5);
    Run(4);
    EXPECT_EQ(Bullets(), 1);
    Step();
    EXPECT_EQ(Bullets(), 2);
}

TEST_F(Stage4, Kind16Phase3RainRowsBreakersAfterTheHopAndTheHaltedDropFallsAgain) {
    Start(16, 3, 0);
    Rnd_Seed(6);
    Game_draws m(6);
    float x[6];
    int v[6];
    for (int i = 0; i < 6; ++i) {
        x[i] = m.Sym_float(400.0f / 6.0f) + 400.0f / 6.0f * static_cast<float>(i);
        v[i] = 30000 + m.Sym_int(10000);
    }
    Step();
    EXPECT_EQ(Draws(), 12u);
    ASSERT_EQ(Bullets(1), 6);
    ASSERT_EQ(flashes.size(), 1u);  // for the first drop only
    EXPECT_EQ(flashes[0].x, x[0]);
    EXPECT_EQ(flashes[0].y, 0.0f);
    EXPECT_TRUE(Sounded(39));
    for (int k : {0, 5}) {
        Expect_fields(boss->bullets->Rec(k),
                      {.row = k == 0 ? "16_3 drop first" : "16_3 drop last", .graphic = 3, .state = 1, .x = x[k],
                       .y = 2.5f, .speed = 2.5f, .angle = Half_pi, .value = v[k], .colour_override = k == 0 ? 4 : 3,
                       .grace = 0, .is_protected = 0, .draw_mode = 1.0f});
    }
    // Rows at a = 0, 5, .. 75; none at 80.
    Run(74);
    Step();  // t = 75
    EXPECT_EQ(Bullets(1), 16 * 6);
    Run(4);
    Step();  // t = 80
    EXPECT_EQ(Bullets(1), 16 * 6);
    // a = 100: the hop (loads pending: the first try, 100 px to the right, fits); a = 105: three
    // breakers aimed from where the boss stands after the steps n = 0 .. 4 of its move, at
    // n v - a n^2 / 2 with v = 2 x 100 / 80 and a = 2 x 100 / 80^2: 4 x 2.5 - 0.03125 x 16 / 2 = 9.75.
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(19);
    Step();  // t = 100
    EXPECT_EQ(boss->body1->mover->target_x, 300.0f);
    EXPECT_EQ(boss->body1->mover->target_y, 100.0f);
    Run(4);
    Step();  // t = 105
    const float bx = 200.0f + 9.75f;
    EXPECT_NEAR(boss->body1->pos->x, bx, 1e-3);
    std::vector<const Bullet_rec*> breakers;
    for (const Bullet_rec* b : Live_bullets())
        if (b->state == 0) breakers.push_back(b);
    ASSERT_EQ(breakers.size(), 3u);
    EXPECT_TRUE(Sounded(40));
    const double g = static_cast<double>(Atan2_float(300.0f, 200.0f - bx));
    for (const Bullet_rec* b : {breakers.front(), breakers.back()}) {
        Expect_fields(*b, {.row = "16_3 breaker", .graphic = 19, .state = 0,
                           .x = bx + 7.0f * static_cast<float>(std::cos(g)),
                           .y = 100.0f + 7.0f * static_cast<float>(std::sin(g)), .speed = 7.0f, .angle = g,
                           .value = 30000, .colour_override = 3, .grace = 0, .is_protected = 1, .draw_mode = 1.0f,
                           .pos_tol = 2e-3f});
    }
    Run(40);
    EXPECT_NEAR(boss->body1->pos->x, 200.0f + (44 * 2.5f - 0.03125f * 44 * 44 / 2), 1e-3);  // n = 44 at t = 145

    // A breaker halts a drop within 38 px (40 - 2L, less the two radius fields of -1) and not beyond.
    struct Case {
        float dx;
        int state_after;
    };
    for (const Case c : {Case{37.5f, 2}, Case{38.5f, 1}}) {
        Start(16, 3, 0);
        boss->body1->t = 1;
        Singleton<m_ASync>::Get().loads_pending = 1;
        Bullet_rec& breaker = plant(*boss, 100.0f, 200.0f, 19, 0, Half_pi, 7.0f);
        breaker.frame = 1;  // no halt flash
        Bullet_rec& drop = plant(*boss, 100.0f + c.dx, 200.0f, 3, 1, Half_pi, 2.5f);
        drop.frame = 40;
        Step();
        EXPECT_EQ(drop.state, c.state_after) << c.dx;
        if (c.state_after == 2) {
            Expect_fields(drop, {.row = "16_3 halted", .y = 200.0f, .speed = 0.0f, .colour_override = 0, .age = 1,
                                 .draw_mode = 1.0f});
            EXPECT_TRUE(Sounded(40));
        }
    }
    // A halted drop falls again 100 frames after the halt: at age 100, not 99.
    Start(16, 3, 0);
    boss->body1->t = 1;
    Bullet_rec& rest = plant(*boss, 100.0f, 200.0f, 3, 2, 0.0, 0.0f);
    rest.frame = 99;
    rest.colour_override = 0;
    Step();
    EXPECT_EQ(rest.state, 2);
    Step();
    Expect_fields(rest, {.row = "16_3 falls again", .state = 1, .x = 100.0f, .y = 203.1f, .speed = 3.1f,
                         .angle = Half_pi, .colour_override = -1, .draw_mode = 1.0f});
    EXPECT_TRUE(Sounded(40));
}

TEST_F(Stage4, Kind16FirstVolleysOfPhases0246) {
    const double w150 = 0.04188790204785333, w75 = 0.08377580409570666;
    const double g = static_cast<double>(Atan2_float(300.0f, 0.0f));
    struct Row {
        int phase, t;
        Want want;
    };
    // The newest bullet of the frame, fired at t with every draw 0.
    const Row rows[] = {
        // Phase 0: the spiral winds with the square of the cycle frame, a fresh start each quarter.
        {0, 104, {.row = "16_0 spiral a104", .graphic = 3, .state = 0, .speed = 2.0f, .angle = 104.0 * 104.0 / 50 * w150,
                .value = 30000, .grace = 0, .is_protected = 1, .draw_mode = 1.0f}},
        {0, 212, {.row = "16_0 spiral a212", .graphic = 3, .state = 0, .angle = 144.0 / 50 * w150}},
        {0, 412, {.row = "16_0 spiral a412", .graphic = 8, .state = 1, .speed = 12.0f / 20.0f + 3.0f,
                  .angle = 144.0 / 25 * w75, .grace = 0, .is_protected = 1, .draw_mode = 1.0f}},
        {0, 96, {.row = "16_0 stream a96", .graphic = 8, .state = 1, .speed = 96.0f / 20.0f + 3.0f,
                 .angle = Pi - 96.0 * 96.0 / 25 * w75}},
        // Phase 2: the drifting ring of L + 1 = 1 at speed 1.5 (a even, outside the gaps).
        {2, 0, {.row = "16_2 ring", .graphic = 15, .state = 2, .x = 201.5f, .y = 100.0f, .speed = 1.5f, .angle = 0.0,
                .value = 30000, .grace = 0, .is_protected = 0, .draw_mode = 1.0f}},
        // Phase 4: ring A at t = 0, g + pi/10 + i pi/5, graphics 10 and 3 in turn.
        {4, 0, {.row = "16_4 ring A last", .graphic = 3, .state = 0, .speed = 3.0f,
                .angle = g + 0.3141592653589 + 9 * 0.6283185307178, .value = 30000, .grace = 0, .is_protected = 0,
                .draw_mode = 1.0f}},
        // The needle at b = 102 (from b = 100, every 3 frames): g - pi/80 + 2 pi/80.
        {4, 102, {.row = "16_4 needle last", .graphic = 3, .state = 0, .speed = 5.0f,
                  .angle = g - 0.0392699081698625 + 2 * 0.0392699081698625}},
        // Ring B at b = 250 (t % 50 = 0): g + 9 pi/5; the stream at b = 204 (t % 6 = 0).
        {4, 250, {.row = "16_4 ring B last", .graphic = 3, .speed = 3.0f, .angle = g + 9 * 0.6283185307178}},
        {4, 204, {.row = "16_4 stream last", .graphic = 15, .speed = 5.0f,
                  .angle = g - 0.01963495408493125 - 0.0392699081698625 + 3 * 0.0392699081698625}},
        // The wheel at b = 300 (t % 10 = 0): 0 - pi/240 - pi/60 + 3 pi/120.
        {4, 300, {.row = "16_4 wheel last", .graphic = 15, .speed = 4.0f,
                  .angle = -0.013089969389954166 - 0.052359877559816664 + 3 * 0.026179938779908332}},
    };
    for (const Row& r : rows) {
        Start(16, r.phase, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        boss->body1->t = r.t;
        Step();
        const Bullet_rec* last = nullptr;
        for (const Bullet_rec* b : Live_bullets())
            if (b->frame == 1) last = b;
        ASSERT_NE(last, nullptr) << r.want.row;
        Expect_fields(*last, r.want);
    }
    // Phase 4's ring A first bullet, and its flash with the sound.
    Start(16, 4, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(Bullets(0), 10);
    Expect_fields(boss->bullets->Rec(0), {.row = "16_4 ring A first", .graphic = 10,
                                          .x = 200.0f + 3.0f * static_cast<float>(std::cos(g + 0.3141592653589)),
                                          .y = 100.0f + 3.0f * static_cast<float>(std::sin(g + 0.3141592653589)),
                                          .angle = g + 0.3141592653589});
    EXPECT_EQ(flashes.size(), 10u);
    EXPECT_TRUE(Sounded(39));
    // Phase 0's stream bullet halts at age 40 (drawn colour 0) and sets off at 220 along the aim from
    // where it rests, at 0.5 L + 2.5.
    Start(16, 0, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    Bullet_rec& s = boss->bullets->Rec(1);
    Run(39);
    EXPECT_EQ(s.speed, 3.0f);
    Step();  // age 40
    Expect_fields(s, {.row = "16_0 halted", .x = 200.0f - 3.0f * 40, .y = 100.0f, .speed = 0.0f, .colour_override = 0,
                      .draw_mode = 1.0f});
    EXPECT_TRUE(Sounded(40));
    Run(179);  // age 219
    EXPECT_EQ(s.speed, 0.0f);
    Step();  // age 220
    const double aim = static_cast<double>(Atan2_float(300.0f, 200.0f - 80.0f));
    Expect_fields(s, {.row = "16_0 set off", .x = 80.0f + 2.5f * static_cast<float>(std::cos(aim)),
                      .y = 100.0f + 2.5f * static_cast<float>(std::sin(aim)), .speed = 2.5f, .angle = aim,
                      .colour_override = -1});
    // Phase 2's sweepers at a = 100: g - pi/5 + i pi/5, speed 4, drawn colour 3.
    Start(16, 2, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    boss->body1->t = 100;
    Step();
    ASSERT_EQ(Bullets(0), 3);
    for (int i : {0, 2}) {
        const double a = g - 0.6283185307178 + i * 0.6283185307178;
        Expect_fields(boss->bullets->Rec(i),
                      {.row = i == 0 ? "16_2 sweeper first" : "16_2 sweeper last", .graphic = 19, .state = 0,
                       .x = 200.0f + 4.0f * static_cast<float>(std::cos(a)), .y = 100.0f + 4.0f * static_cast<float>(std::sin(a)),
                       .speed = 4.0f, .angle = a, .value = 30000, .colour_override = 3, .grace = 0, .is_protected = 1,
                       .draw_mode = 1.0f});
    }
    boss->body1->t = 300;
    Step();
    ASSERT_EQ(Bullets(1), 3);
    Expect_fields(boss->bullets->Rec(3), {.row = "16_2 igniter first", .graphic = 10, .state = 1, .speed = 4.0f,
                                          .angle = g - 0.6283185307178, .colour_override = 1, .is_protected = 1});
    // Phase 6 at d = 0: five stacked rings of 11 at 400 px, copy r waiting 5 r frames, and the bar.
    Start(16, 6, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(Bullets(2), 55);
    EXPECT_EQ(flashes.size(), 11u);
    EXPECT_EQ(flashes_in(flashes, 5), 11);
    EXPECT_TRUE(Sounded(34));
    const double in0 = static_cast<double>(Atan2_float(0.0f, -400.0f));
    Expect_fields(boss->bullets->Rec(0),
                  {.row = "16_6 copy 0 first", .graphic = 10, .state = 2, .x = 600.0f - 0.02f, .y = 100.0f, .speed = 0.02f,
                   .angle = in0, .value = 30000, .grace = 1000, .is_protected = 1, .age = 1, .draw_mode = 1.0f,
                   .alpha = 150.0f});
    const double a10 = Two_pi / 11 * 10;
    const float x10 = 200.0f + static_cast<float>(std::cos(a10)) * 400.0f;
    const float y10 = 100.0f + static_cast<float>(std::sin(a10)) * 400.0f;
    Expect_fields(boss->bullets->Rec(54),
                  {.row = "16_6 copy 4 last", .graphic = 10, .state = 2, .x = x10, .y = y10, .speed = 0.0f,
                   .angle = static_cast<double>(Atan2_float(100.0f - y10, 200.0f - x10)), .grace = 1000, .age = -19,
                   .alpha = 150.0f});
    Expect_fields(boss->lasers->Get_laser(0),
                  {.row = "16_6 bar", .graphic = 78, .state = 2, .x = 200.0f, .y = 50.0f, .speed = 0.0f, .length = 2.0f,
                   .width = 20.0f, .hit_ratio = 0.6f, .angle = 0.0, .value = 30000, .colour_override = 0, .hits_on = 1,
                   .is_protected = 1, .draw_mode = 1.0f});
}

// ---------------------------------------------------------------- kind 17

TEST_F(Stage4, Kind17WarningLineIsHarmfulOnlyInItsWindow) {
    for (int raw : {0, 2, 5}) {
        const int L = raw == 5 ? 3 : raw;
        Start(17, 0, raw);
        Run(60);  // e = 0 to 59: the move's 59th step leaves it on its way
        EXPECT_EQ(boss->body1->mover->active, 1);
        Step();  // e = 60: the last step, then the first pair
        EXPECT_EQ(boss->body1->mover->active, 0);
        Laser_rec& l = boss->lasers->Get_laser(0);
        ASSERT_EQ(l.state, 1);
        // Anchored where the boss stands in that frame, and it stays there while the boss moves on.
        const Float_pair at{l.anchor_x, l.anchor_y};
        EXPECT_EQ(at.x, boss->body1->pos->x);
        EXPECT_EQ(at.y, boss->body1->pos->y);
        // From (200, 100) to (W/4, H/5) = (100, 88): it stops d/60^2 short on each axis.
        EXPECT_NEAR(at.x, 100.0f + 100.0f / 3600.0f, 1e-4f);
        EXPECT_NEAR(at.y, 88.0f + 12.0f / 3600.0f, 1e-4f);
        const double aim = static_cast<double>(Atan2_float(player.y - at.y, player.x - at.x));
        EXPECT_TRUE(Sounded(6));
        std::vector<int> harmful;
        float widest = 0.0f;
        int age = 0;
        for (; l.active == 1 && age < 400;) {
            if (l.hits_on == 1) harmful.push_back(age);
            widest = std::max(widest, l.width);
            if (age == 49) {
                // Two thirds of a turn closed in 50 steps: on the aim line the pair was laid for.
                EXPECT_NEAR(turn_between(l.orbit_angle, aim), 0.0, 1e-9) << raw;
            }
            if (age == 10 * L + 99) {
                EXPECT_EQ(l.width, 2.0f);
            }
            Step();
            ++age;
            EXPECT_EQ(l.anchor_x, at.x);
        }
        EXPECT_EQ(age, 10 * L + 150) << raw;  // removed by the step at that age
        std::vector<int> expect;
        for (int a = 10 * L + 110; a <= 10 * L + 139; ++a) expect.push_back(a);
        EXPECT_EQ(harmful, expect) << raw;
        EXPECT_EQ(widest, 12.0f);
    }
}

TEST_F(Stage4, Kind17WallSplitsAtWButNotAt0AndCopiesWaitTwentyFrames) {
    Start(17, 2, 5);
    Bullet_rec& right = plant(*boss, 400.0f, 300.0f, 7, 1, 0.0, 0.0f);
    Bullet_rec& left = plant(*boss, 0.0f, 300.0f, 7, 1, Pi, 0.0f);
    Step();
    EXPECT_EQ(right.active, 0);
    EXPECT_EQ(left.state, 1);
    EXPECT_TRUE(Sounded(40));
    // Four copies (L + 1) where the parent was, turned back from the wall within pi/5.
    int copies = 0;
    for (const Bullet_rec* c : Live_bullets()) {
        if (c->state != 2) continue;
        ++copies;
        EXPECT_EQ(c->pos->x, 400.0f);
        EXPECT_EQ(c->graphic, 3);
        EXPECT_LE(turn_between(c->angle, Pi), 0.6283185307178 + 1e-9);
        EXPECT_FLOAT_EQ(c->vel->y, 0.03f + 0.03f);  // the parent's pull copied, then its own
    }
    EXPECT_EQ(copies, 4);
    Run(19);  // copy ages 1 to 19 on the wall
    EXPECT_EQ(Bullets(2), 4);
    EXPECT_EQ(Bullets(3), 0);
    EXPECT_EQ(left.state, 1);
    Step();  // age 20
    EXPECT_EQ(Bullets(2), 0);
    EXPECT_EQ(Bullets(3), 16);
}

TEST_F(Stage4, Kind17CornerSplitsTwiceFromTheParentAsItWas) {
    struct Case {
        int raw, copies;
    };
    for (const Case c : {Case{1, 2}, Case{2, 3}}) {
        Start(17, 3, c.raw);
        // The parent is in slot 0, so it is the first free slot once removed: every copy must still come
        // from the parent as it was.
        Bullet_rec& parent = plant(*boss, 401.0f, -1.0f, 3, 1, 0.3, 1.0f);
        Step();
        EXPECT_EQ(boss->bullets->Rec(0).active, 0);
        const double pa = 0.3 + 0.015707963267945;
        int sideways = 0, upright = 0;
        for (const Bullet_rec* k : Live_bullets()) {
            if (k->state != 0) continue;
            EXPECT_EQ(k->graphic, 21);
            EXPECT_NEAR(dist(*k->pos, 401.0f, -1.0f), 1.0f, 1e-4);
            EXPECT_EQ(k->speed, 1.0f);
            if (turn_between(k->angle, Pi - pa) <= 0.6283185307178 + 1e-9) ++sideways;
            if (turn_between(k->angle, -pa) <= 0.6283185307178 + 1e-9) ++upright;
        }
        EXPECT_EQ(sideways, c.copies) << c.raw;
        EXPECT_EQ(upright, c.copies) << c.raw;
        (void)parent;
    }
}

TEST_F(Stage4, Kind17ReaimsOncePerFrameAndLPlusOneTimes) {
    for (int raw : {0, 5}) {
        const int L = raw == 5 ? 3 : 0;
        Start(17, 5, raw);
        Bullet_rec& r = plant(*boss, -5.0f, -5.0f, 7, L + 1, 0.0, 0.0f);  // beyond two edges
        r.colour_override = 0;
        std::vector<int> states;
        std::vector<int> graphics;
        for (int f = 0; f < L + 4; ++f) {
            Step();
            states.push_back(r.state);
            graphics.push_back(r.graphic);
        }
        std::vector<int> expect_states, expect_graphics;
        const int seq[4] = {3, 10, 19, 19};
        for (int f = 0; f < L + 4; ++f) {
            expect_states.push_back(std::max(L - f, 0));
            expect_graphics.push_back(seq[std::min(f, std::min(L, 3))]);
        }
        EXPECT_EQ(states, expect_states) << raw;
        EXPECT_EQ(graphics, expect_graphics) << raw;
        EXPECT_FLOAT_EQ(r.speed, 0.4f * static_cast<float>(L + 1));
        EXPECT_EQ(r.colour_override, -1);
        EXPECT_LT(r.pos->x, 0.0f);  // still outside, done re-aiming
    }
}

TEST_F(Stage4, Kind17ColumnsAndLoadsPendingOrbiters) {
    Start(17, 6, 0);
    Step();
    // 14 rows of two, d = H / 13: the left column's last row on the bottom edge.
    ASSERT_EQ(Bullets(1), 28);
    EXPECT_EQ(static_cast<int>(flashes.size()), 2);
    EXPECT_TRUE(sounds.empty());
    const float d = 440.0f / 13.0f;
    EXPECT_FLOAT_EQ(boss->bullets->Rec(26).pos->y, 13.0f * d);
    EXPECT_FLOAT_EQ(boss->bullets->Rec(27).pos->y, 13.0f * d + d * 0.5f);
    EXPECT_FLOAT_EQ(boss->bullets->Rec(26).pos->x, 1.5f);
    EXPECT_FLOAT_EQ(boss->bullets->Rec(27).pos->x, 398.5f);
    // While loads are pending the orbiter's draw is 0: it fires its ring at age 0, and its trail.
    Start(17, 1, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Draws(), 0u);
    EXPECT_EQ(Bullets(1), 1);
    EXPECT_EQ(Bullets(2), 9 + 1);
    const Bullet_rec& o = boss->bullets->Rec(0);
    // Angle parameter 0, radius parameter 0: 150 to the right of the player.
    EXPECT_FLOAT_EQ(o.pos->x, 350.0f);
    EXPECT_FLOAT_EQ(o.pos->y, 400.0f);
}

TEST_F(Stage4, Kind17Phase4ThrowsFallBounceIntoCopiesAndReflectOffTheWalls) {
    Start(17, 4, 0);
    Rnd_Seed(12);
    Game_draws m(12);
    // e = 0, L = 0: two throws, each an angle then a value.
    double ang[2];
    int val[2];
    for (int i = 0; i < 2; ++i) {
        ang[i] = m.Sym_double(1.0471975511963334) - Half_pi;
        val[i] = 30000 + m.Sym_int(10000);
    }
    Step();
    EXPECT_EQ(Draws(), 4u);
    EXPECT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes_in(flashes, 0), 2);
    EXPECT_TRUE(Sounded(39));
    const float pull = 0.0f * 0.003f + 0.041f;
    for (int k : {0, 1}) {
        Expect_fields(boss->bullets->Rec(k),
                      {.row = k == 0 ? "17_4 throw first" : "17_4 throw last", .graphic = 7, .state = 1,
                       .x = 200.0f + static_cast<float>(std::cos(ang[k])) * 2.5f,
                       .y = 100.0f + static_cast<float>(std::sin(ang[k])) * 2.5f + pull, .speed = 2.5f, .angle = ang[k],
                       .value = val[k], .colour_override = 0, .vy = pull});
    }
    // The pull: 0.041 more each frame, added before the move.
    Run(29);
    float y = 100.0f, vy = 0.0f;
    for (int g = 0; g < 30; ++g) {
        vy += pull;
        y += static_cast<float>(std::sin(ang[0])) * 2.5f + vy;
    }
    Expect_fields(boss->bullets->Rec(0), {.row = "17_4 falling", .y = y, .vy = vy, .pos_tol = 2e-3f});
    // The second volley at e = 200, none between.
    Run(170);  // t = 30 .. 199
    EXPECT_TRUE(flashes.empty());
    Step();  // t = 200
    EXPECT_EQ(flashes.size(), 2u);

    // Floor bounces at level 3 (raw 5): the pull is 3 x 0.003 + 0.041; a thrown bullet of age 10 at the
    // floor splits into L + 1 copies of state 2 rising as fast as it fell; one of age 9 does not.
    struct Case {
        int state, age;
        float y;
        int copies, copy_state, copy_graphic;
    };
    const Case cases[] = {
        {1, 10, 440.0f, 4, 2, 3}, {1, 9, 441.0f, 0, 0, 0}, {1, 10, 439.9f, 0, 0, 0},
        {2, 10, 440.0f, 1, 3, 10}, {3, 10, 440.0f, 1, 0, 19},
    };
    for (const Case& c : cases) {
        Start(17, 4, 5);
        boss->body1->t = 1;
        Rnd_Seed(21);
        Game_draws mc(21);
        Bullet_rec& p = plant(*boss, 100.0f, c.y, 7, c.state, 0.3, 2.5f);
        p.frame = c.age;
        p.vel->y = 1.0f;
        const float pull3 = 3.0f * 0.003f + 0.041f;
        Step();
        SCOPED_TRACE(testing::Message() << "state " << c.state << " age " << c.age << " y " << c.y);
        if (c.copies == 0) {
            EXPECT_EQ(p.active, 1);
            EXPECT_FLOAT_EQ(p.vel->y, 1.0f + pull3);
            continue;
        }
        EXPECT_EQ(p.active, 0);
        EXPECT_TRUE(Sounded(40));
        EXPECT_TRUE(flashes.empty());
        ASSERT_EQ(Bullets(c.copy_state), c.copies);
        for (int k = 0; k < c.copies; ++k) {
            const double a = mc.Sym_double(0.6283185307178) - 0.3;
            const int v = boss->Bullet_value() + mc.Sym_int(10000);
            if (k != 0 && k != c.copies - 1) continue;
            // The copy: on the parent, rising at minus its pull-raised fall, then seen by the same walk.
            const float cvy = -(1.0f + pull3) + (c.copy_state == 0 ? 0.0f : pull3);
            Expect_fields(boss->bullets->Rec(1 + k),
                          {.row = "17_4 copy", .graphic = c.copy_graphic, .state = c.copy_state,
                           .x = 100.0f + static_cast<float>(std::cos(a)) * 2.5f,
                           .y = c.y + static_cast<float>(std::sin(a)) * 2.5f + cvy, .speed = 2.5f, .angle = a,
                           .value = v, .draw_mode = 1.0f, .vy = cvy});
        }
    }
    // Side walls reflect every bullet, even one of state 0 that no longer falls.
    Start(17, 4, 0);
    boss->body1->t = 1;
    Bullet_rec& w = plant(*boss, 401.0f, 300.0f, 19, 0, 0.2, 1.0f);
    Bullet_rec& w2 = plant(*boss, -1.0f, 300.0f, 19, 0, 2.9, 1.0f);
    Step();
    EXPECT_NEAR(w.angle, Pi - 0.2, 1e-12);
    EXPECT_NEAR(w2.angle, Pi - 2.9, 1e-12);
    EXPECT_EQ(w.vel->y, 0.0f);
}

TEST_F(Stage4, Kind17FirstVolleysOfPhases01235) {
    // Phase 0 at e = 60: the ring of 16 from 150 px right of the boss, braked once to 11.5.
    Start(17, 0, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(61);
    ASSERT_EQ(Bullets(1), 16);
    const Float_pair b = *boss->body1->pos;
    for (int i : {0, 15}) {
        const double a = Two_pi / 16 * i;
        Expect_fields(boss->bullets->Rec(1 + i),  // slot 0 holds the marker of the first line pair
                      {.row = i == 0 ? "17_0 ring first" : "17_0 ring last", .graphic = 3, .state = 1,
                       .x = b.x + 150.0f + 11.5f * static_cast<float>(std::cos(a)),
                       .y = b.y + 11.5f * static_cast<float>(std::sin(a)), .speed = 11.5f, .angle = a, .value = 30000,
                       .draw_mode = 1.0f, .pos_tol = 2e-3f});
    }
    Expect_fields(boss->bullets->Rec(0), {.row = "17_0 marker", .graphic = 3, .state = 2, .x = b.x, .y = b.y,
                                          .speed = 0.0f, .angle = Half_pi, .grace = 0, .is_protected = 1,
                                          .draw_mode = 3.0f});
    Run(8);  // ages 1 to 8
    EXPECT_FLOAT_EQ(boss->bullets->Rec(1).speed, 3.5f);
    Step();  // age 9: the tenth and last brake
    EXPECT_FLOAT_EQ(boss->bullets->Rec(1).speed, 2.5f);
    // e = 70: phi = pi/10; the first ring brakes no more.
    Step();
    EXPECT_FLOAT_EQ(boss->bullets->Rec(1).speed, 2.5f);
    const Float_pair b70 = *boss->body1->pos;
    std::vector<const Bullet_rec*> ring;
    for (const Bullet_rec* r : Live_bullets())
        if (r->state == 1 && r->frame == 1) ring.push_back(r);
    ASSERT_EQ(ring.size(), 16u);
    EXPECT_NEAR(ring[0]->pos->x, b70.x + 150.0f * static_cast<float>(std::cos(0.3141592653589)) + 11.5f, 2e-3);
    EXPECT_NEAR(ring[0]->pos->y, b70.y + 150.0f * static_cast<float>(std::sin(0.3141592653589)), 2e-3);

    // Phase 1 at t = 0: the orbiter 150 px right of the player, its ring of 9 (the draw 0 meets
    // age 0 % 50) and its trail, both braked once in the same walk.
    Start(17, 1, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    Expect_fields(boss->bullets->Rec(0), {.row = "17_1 orbiter", .graphic = 13, .state = 1, .x = 350.0f, .y = 400.0f,
                                          .speed = 0.0f, .angle = Pi, .grace = 9999999, .is_protected = 1,
                                          .draw_mode = 1.0f});
    for (int i : {0, 8}) {
        const double a = Pi + (i - 1) * (Two_pi / 9);
        Expect_fields(boss->bullets->Rec(1 + i),
                      {.row = i == 0 ? "17_1 ring first" : "17_1 ring last", .graphic = 20, .state = 2,
                       .x = 350.0f + 10.5f * static_cast<float>(std::cos(a)),
                       .y = 400.0f + 10.5f * static_cast<float>(std::sin(a)), .speed = 10.5f, .angle = a, .value = 30000,
                       .grace = 200, .draw_mode = 0.0f});
    }
    Expect_fields(boss->bullets->Rec(10), {.row = "17_1 trail", .graphic = 20, .state = 2, .x = 348.5f, .y = 400.0f,
                                           .speed = 1.5f, .angle = Pi, .draw_mode = 0.0f});
    EXPECT_TRUE(Sounded(39));
    EXPECT_TRUE(Sounded(40));
    // The next orbiter at t = 25 is placed by its own age 0 as well: on the same point.
    Run(24);
    Step();  // t = 25
    const Bullet_rec* o2 = nullptr;
    for (const Bullet_rec* r : Live_bullets())
        if (r->state == 1 && r->frame == 1) o2 = r;
    ASSERT_NE(o2, nullptr);
    EXPECT_NEAR(o2->pos->x, 350.0f, 1e-3);
    EXPECT_NEAR(o2->pos->y, 400.0f, 1e-3);

    // Phase 2: the fan of four at e = 0 (up-right), pulled 0.03 down in its first frame; at e = 100 the
    // mirror.
    struct Row {
        int t, slot;
        double angle;
    };
    for (const Row& w : {Row{0, 0, -0.78539816339725}, Row{0, 3, 3 * 0.392699081698625 - 0.78539816339725},
                         Row{100, 3, 3.92699081698625 - 3 * 0.392699081698625}}) {
        Start(17, 2, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        boss->body1->t = w.t;
        Step();
        Expect_fields(boss->bullets->Rec(w.slot),
                      {.row = "17_2 throw", .graphic = 7, .state = 1,
                       .x = 200.0f + 4.5f * static_cast<float>(std::cos(w.angle)),
                       .y = 100.0f + 4.5f * static_cast<float>(std::sin(w.angle)) + 0.03f, .speed = 4.5f,
                       .angle = w.angle, .value = 30000, .colour_override = 0, .vy = 0.03f});
        EXPECT_EQ(flashes.size(), 4u);
    }
    // Phase 3: rings of 30 at e = 0 (speed 0.5, turning +pi/200) and e = 200 (1.5, turning back).
    for (const Row& w : {Row{0, 29, Two_pi / 30 * 29 + 0.015707963267945},
                         Row{200, 29, Two_pi / 30 * 29 - 0.015707963267945}}) {
        Start(17, 3, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        boss->body1->t = w.t;
        Step();
        const float s = w.t == 0 ? 0.5f : 1.5f;
        Expect_fields(boss->bullets->Rec(w.slot),
                      {.row = "17_3 ring last", .graphic = 3, .state = w.t == 0 ? 1 : 2,
                       .x = 200.0f + s * static_cast<float>(std::cos(w.angle)),
                       .y = 100.0f + s * static_cast<float>(std::sin(w.angle)), .speed = s, .angle = w.angle,
                       .value = 30000, .draw_mode = 1.0f});
        EXPECT_EQ(flashes.size(), 1u);
    }
    // Phase 5: the ring of 11 about the aim, state L + 1, never culled.
    Start(17, 5, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    *boss->body1->pos = Float_pair{200.0f, 220.0f};
    Step();
    const double aim5 = static_cast<double>(Atan2_float(180.0f, 0.0f));
    const double a10 = Two_pi / 11 * 10 + aim5;
    Expect_fields(boss->bullets->Rec(10),
                  {.row = "17_5 ring last", .graphic = 7, .state = 1, .x = 200.0f + 1.5f * static_cast<float>(std::cos(a10)),
                   .y = 220.0f + 1.5f * static_cast<float>(std::sin(a10)), .speed = 1.5f, .angle = a10, .value = 30000,
                   .colour_override = 0, .grace = 9999999, .is_protected = 1});
    EXPECT_EQ(flashes.size(), 11u);
}

// ---------------------------------------------------------------- kind 18

// The frames (u) in which the survival phase starts a corner dash, and the corner each one heads for.
struct Dash_seen {
    std::vector<int> at;
    std::vector<int> corner;
};

TEST_F(Stage4, Kind18DashesSpeedUpFromTheSameStartEveryTime) {
    std::vector<int> expect;
    int u = 2650;
    for (int gap = 47; gap >= 8; gap -= 3) {
        expect.push_back(u);
        u += gap;
    }
    while (u < 3300) {
        expect.push_back(u);
        u += 6;
    }
    auto run = [&](int raw) {
        Dash_seen seen;
        Start(18, 5, raw);
        for (int t = 0; t < 3300; ++t) {
            Step();
            for (const Laser_rec* l : Live_lasers()) {
                if (l->state != 3 || l->frame != 1) continue;
                seen.at.push_back(t);
                const float x = boss->body1->mover->target_x, y = boss->body1->mover->target_y;
                seen.corner.push_back(x < 200.0f ? (y < 220.0f ? 0 : 3) : (y < 220.0f ? 2 : 1));
                EXPECT_NEAR(x < 200.0f ? x : 400.0f - x, 50.0f, 50.0f);
            }
        }
        return seen;
    };
    const Dash_seen first = run(0);
    EXPECT_EQ(first.at, expect);
    ASSERT_EQ(first.corner.size(), expect.size());
    for (std::size_t i = 0; i < first.corner.size(); ++i)
        EXPECT_EQ(first.corner[i], static_cast<int>(i % 4)) << i;
    // A second fight starts from the same clock, whatever the first left behind; so does another level.
    EXPECT_EQ(run(0).at, expect);
    EXPECT_EQ(run(5).at, expect);
    // While loads are pending the offsets are 0: the dashes end 50 pixels in from both edges.
    Start(18, 5, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(2651);
    EXPECT_EQ(boss->body1->mover->target_x, 50.0f);
    EXPECT_EQ(boss->body1->mover->target_y, 50.0f);
    Run(47);
    EXPECT_EQ(boss->body1->mover->target_x, 350.0f);
    EXPECT_EQ(boss->body1->mover->target_y, 390.0f);
    EXPECT_EQ(Draws(), 0u);
}

TEST_F(Stage4, Kind18SurvivalEndsByTimeWithHpUntouched) {
    Start(18, 5, 2);
    const int full = boss->body1->max_hp;
    EXPECT_EQ(boss->body1->hp, full);
    EXPECT_EQ(boss->body1->state, 2);
    int frames = 0;
    while (boss->Phase_state() == 2 && frames < 4000) {
        Step();
        ++frames;
        ASSERT_EQ(boss->body1->hp, full) << frames;
    }
    // Ended by its clock, not by damage: the whole 3600 frames of time were used up.
    EXPECT_EQ(boss->body1->time_left, 0);
    EXPECT_GE(frames, 3600);
    EXPECT_LE(frames, 3601);
}

TEST_F(Stage4, Kind18EdgeBulletSpraysFiftyFramesThenGoes) {
    struct Case {
        float x, y;
        int per_frame;
    };
    for (const Case c : {Case{-1.0f, 200.0f, 1}, Case{400.0f, 200.0f, 1}, Case{-1.0f, -1.0f, 2}}) {
        Start(18, 2, 0);
        boss->body1->t = 1;  // between the rings
        Bullet_rec& r = plant(*boss, c.x, c.y, 15, 1, 0.0, 4.0f);
        std::vector<int> emitted;
        for (int f = 0; f <= 50; ++f) {
            Step();
            int fresh = 0;
            for (const Bullet_rec* s : Live_bullets()) fresh += s->state == 2 && s->frame == 1 ? 1 : 0;
            emitted.push_back(fresh);
            if (f < 50) {
                ASSERT_EQ(r.active, 1) << f;
                EXPECT_EQ(r.speed, 0.0f);
                EXPECT_EQ(r.work3, 0.0f);  // stopped at age 0
            }
        }
        std::vector<int> expect(50, c.per_frame);
        expect.push_back(0);
        EXPECT_EQ(emitted, expect) << c.x << " " << c.y;
        EXPECT_EQ(r.active, 0);
    }
}

TEST_F(Stage4, Kind18BurstHeightFollowsTheDamageDone) {
    struct Case {
        int hp, max_hp;
        float height;
    };
    // z = (1 - HP / max HP) x 14 x H / 20 at t = 0 and level 0; with loads pending the random half
    // is 0, so the burst height is z / 2 exactly.
    const Case cases[] = {
        {1000, 1000, 0.0f},
        {500, 1000, 77.0f},
        {250, 1000, 115.5f},
        {1000, 0, 154.0f},  // no max HP: taken as no HP left rather than a division by zero
    };
    for (const Case& c : cases) {
        Start(18, 6, 0);
        boss->body1->hp = c.hp;
        boss->body1->max_hp = c.max_hp;
        Singleton<m_ASync>::Get().loads_pending = 1;
        Step();
        ASSERT_EQ(Bullets(1), 2);
        for (const Bullet_rec* r : Live_bullets()) {
            EXPECT_FLOAT_EQ(r->work4, c.height) << c.hp << "/" << c.max_hp;
            EXPECT_EQ(r->work3, 5.0f);
            EXPECT_EQ(r->pos->x, 200.0f);
        }
    }
    // Live draws: the height lies in [0, z], here z = 154; four draws per bullet.
    Start(18, 6, 0);
    Singleton<m_ASync>::Get().loads_pending = 0;
    boss->body1->hp = boss->body1->max_hp / 2;
    Step();
    for (const Bullet_rec* r : Live_bullets()) {
        EXPECT_GE(r->work4, 0.0f);
        EXPECT_LE(r->work4, 154.0f + 1e-3f);
    }
    EXPECT_EQ(Draws(), 2u * 4u);
    // A bullet above its burst height becomes two slashes that do its damage.
    Start(18, 6, 0);
    boss->body1->t = 1;
    Bullet_rec& r = plant(*boss, 100.0f, 299.0f, 15, 1, -pattern_kit::Half_pi, 0.0f);
    r.work3 = 5.0f;
    r.work4 = 300.0f;
    r.value = 54321;
    Step();
    EXPECT_EQ(r.active, 0);
    ASSERT_EQ(Lasers(1), 2);
    for (const Laser_rec* l : Live_lasers()) {
        EXPECT_EQ(l->value, 54321);
        EXPECT_EQ(l->hits_on, 0);
        EXPECT_FLOAT_EQ(l->width, 2.0f + 1.6f);
        EXPECT_LE(turn_between(l->angle, 0.0), 0.20943951023926666 + 1e-9);
    }
    EXPECT_TRUE(Sounded(39));
}

TEST_F(Stage4, Kind18RingsWaitAndMarksHitFrom70To199) {
    Start(18, 1, 0);
    Step();
    EXPECT_EQ(Bullets(), 12);       // the fan alone: L + 4 directions of three
    EXPECT_EQ(Draws(), 12u + 12u);  // their values, then one each for drawing them (draw mode 3)
    Run(26);
    const std::uint64_t before = Draws();
    Step();  // t = 27: the first small ring, a base angle then a colour and a value per bullet
    EXPECT_EQ(Draws() - before, 1u + 15u * 2u + static_cast<unsigned>(Bullets()));
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_GE(flashes[0].colour, 1);
    EXPECT_LE(flashes[0].colour, 6);
    // The colour's bare draw gives 0 while loads are pending, like every other draw: colour 1.
    Start(18, 1, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(27);
    Step();
    EXPECT_EQ(Draws(), 0u);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].colour, 1);

    Start(18, 3, 0);
    Step();
    ASSERT_EQ(Lasers(1), 8);
    Laser_rec& l = boss->lasers->Get_laser(0);
    std::vector<int> harmful;
    int sound_at = -1;
    int age = 0;
    while (l.active == 1 && age < 400) {
        if (l.hits_on == 1) harmful.push_back(age);
        if (age == 50) {
            EXPECT_FLOAT_EQ(l.length, 2010.0f);
        }
        Step();
        ++age;
        if (Sounded(7) && sound_at < 0) sound_at = age;
    }
    EXPECT_EQ(age, 250);
    EXPECT_EQ(sound_at, 70);
    std::vector<int> expect;
    for (int a = 70; a < 200; ++a) expect.push_back(a);
    EXPECT_EQ(harmful, expect);
}

TEST_F(Stage4, Kind18Phase0ColumnsWeaveUpAndComeBackDownOverTheTop) {
    Start(18, 0, 0);
    Rnd_Seed(14);
    Game_draws m(14);
    const float p0 = m.Sym_float(200.0f);
    const int v0 = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 2u);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].colour, 5);
    EXPECT_EQ(flashes[0].x, p0 + 200.0f);
    EXPECT_EQ(flashes[0].y, 440.0f);
    EXPECT_TRUE(Sounded(40));
    const double left = -2.5132741228712;
    Expect_fields(boss->bullets->Rec(0),
                  {.row = "18_0 c0", .graphic = 3, .state = 1,
                   .x = p0 + 200.0f + static_cast<float>(std::cos(left)) * 5.0f,
                   .y = 440.0f + static_cast<float>(std::sin(left)) * 5.0f, .speed = 5.0f, .angle = left,
                   .value = v0, .draw_mode = 1.0f});
    // One a frame to c = 49, sharing the column; the weave adds sin(age pi/10) (float) x pi/10.
    Run(49);
    EXPECT_EQ(Bullets(1), 50);
    EXPECT_EQ(boss->bullets->Rec(49).pos->x - static_cast<float>(std::cos(left)) * 5.0f, p0 + 200.0f);
    double want = left;
    for (int g = 0; g <= 49; ++g) want += static_cast<float>(std::sin(g * 0.3141592653589)) * 3.141592653589 / 10;
    Expect_fields(boss->bullets->Rec(0), {.row = "18_0 weave at 49", .angle = want, .angle_tol = 1e-9});
    Step();  // c = 50: nothing
    EXPECT_EQ(Bullets(1), 50);
    // c = 70: a new column drawn, turning the other way (after the values of c = 1 .. 49).
    Run(19);
    m.Skip(49);
    const float p1 = m.Sym_float(200.0f);
    const int v1 = 30000 + m.Sym_int(10000);
    Step();
    ASSERT_EQ(Bullets(2), 1);
    const double right = -0.6283185307178;
    Expect_fields(boss->bullets->Rec(50),
                  {.row = "18_0 c70", .graphic = 3, .state = 2,
                   .x = p1 + 200.0f + static_cast<float>(std::cos(right)) * 5.0f,
                   .y = 440.0f + static_cast<float>(std::sin(right)) * 5.0f, .speed = 5.0f, .angle = right,
                   .value = v1, .draw_mode = 1.0f});
    // Over the top (y < 0, not y = 0) a weaving bullet comes back as a falling one.
    Start(18, 0, 0);
    boss->body1->t = 60;  // between the columns
    Rnd_Seed(15);
    Game_draws mf(15);
    Bullet_rec& over = plant(*boss, 100.0f, -0.5f, 3, 1, 1.0, 5.0f);
    over.vel->y = 0.25f;
    Bullet_rec& edge = plant(*boss, 150.0f, 0.0f, 3, 1, 1.0, 5.0f);
    const double fa = mf.Sym_double(Half_pi) + Half_pi;
    const float fs = mf.Sym_float(0.5f) + 2.0f;
    const int fv = 30000 + mf.Sym_int(10000);
    Step();
    EXPECT_EQ(over.active, 0);
    EXPECT_EQ(edge.state, 1);
    EXPECT_TRUE(Sounded(39));
    EXPECT_TRUE(flashes.empty());
    EXPECT_EQ(Draws(), 3u + 1u);  // and one for drawing it in draw mode 3
    const float vy = 0.25f + 0.02f;  // the parent's drift, then its first fall step
    Expect_fields(boss->bullets->Rec(2),
                  {.row = "18_0 falling", .graphic = 3, .state = 3,
                   .x = 100.0f + static_cast<float>(std::cos(fa)) * fs,
                   .y = -0.5f + static_cast<float>(std::sin(fa)) * fs + vy, .speed = fs, .angle = fa, .value = fv,
                   .draw_mode = 3.0f, .vy = vy});
    Run(10);
    EXPECT_NEAR(boss->bullets->Rec(2).vel->y, 0.25f + 11 * 0.02f, 1e-5);
    // Level 3 (raw 5): speed 11, falling pull 0.05.
    Start(18, 0, 5);
    Step();
    EXPECT_EQ(boss->bullets->Rec(0).speed, 11.0f);
}

TEST_F(Stage4, Kind18Phase4RingStopsOnTheLineAndSpraysTenWeavers) {
    Start(18, 4, 0);
    Rnd_Seed(16);
    Game_draws m(16);
    double ang[11];
    float spd[11];
    int val[11];
    for (int i = 0; i < 11; ++i) {
        ang[i] = m.Sym_double(Two_pi / 11) + Two_pi / 11 * i;
        spd[i] = m.Sym_float(1.0f) + 12.0f;
        val[i] = 30000 + m.Sym_int(10000);
    }
    Step();
    EXPECT_EQ(Draws(), 33u);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].colour, 3);
    EXPECT_TRUE(Sounded(39));
    for (int k : {0, 10}) {
        Expect_fields(boss->bullets->Rec(k),
                      {.row = k == 0 ? "18_4 first" : "18_4 last", .graphic = 15, .state = k % 2 == 0 ? 1 : 2,
                       .x = 200.0f + static_cast<float>(std::cos(ang[k])) * spd[k],
                       .y = 100.0f + static_cast<float>(std::sin(ang[k])) * spd[k], .speed = spd[k], .angle = ang[k],
                       .value = val[k], .draw_mode = 1.0f});
    }
    Run(50);
    EXPECT_TRUE(flashes.empty());
    Step();
    EXPECT_EQ(static_cast<int>(flashes.size()), 1);  // t = 51, the next ring
    // The line at y = 50 L + H / 2: a bullet exactly on it stops, one just above does not.
    struct Case {
        int raw, state;
        float y;
        bool stops;
        double spray;
    };
    const Case cases[] = {
        {0, 1, 220.0f, true, 0.6283185307178},  {0, 1, 219.9f, false, 0.0},
        {0, 2, 221.0f, true, 2.5132741228712},  {5, 1, 370.0f, true, 0.6283185307178},
        {5, 1, 369.9f, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "raw " << c.raw << " y " << c.y);
        Start(18, 4, c.raw);
        boss->body1->t = 1;
        Singleton<m_ASync>::Get().loads_pending = 1;
        Bullet_rec& r = plant(*boss, 100.0f, c.y, 15, c.state, Half_pi, 12.0f);
        r.frame = 5;
        Step();
        if (!c.stops) {
            EXPECT_EQ(r.speed, 12.0f);
            EXPECT_EQ(Bullets(), 1);
            continue;
        }
        EXPECT_EQ(r.speed, 0.0f);
        EXPECT_EQ(r.work3, 5.0f);
        EXPECT_TRUE(Sounded(40));
        ASSERT_EQ(Bullets(c.state + 2), 1);
        Expect_fields(boss->bullets->Rec(1),
                      {.row = "18_4 spray", .graphic = 3, .state = c.state + 2,
                       .x = 100.0f + 4.0f * static_cast<float>(std::cos(c.spray)),
                       .y = c.y + 4.0f * static_cast<float>(std::sin(c.spray)), .speed = 4.0f, .angle = c.spray,
                       .value = boss->Bullet_value(), .draw_mode = 1.0f});
        // One a frame at ages 5 to 14, then it goes at 15.
        Run(9);
        EXPECT_EQ(Bullets(c.state + 2), 10);
        EXPECT_EQ(r.active, 1);
        Step();
        EXPECT_EQ(r.active, 0);
        EXPECT_EQ(Bullets(c.state + 2), 10);
        // The first spray bullet has woven for ages 0 to 10, the sense by its state.
        double want = c.spray;
        const double sense = c.state == 1 ? 1.0 : -1.0;
        for (int g = 0; g <= 10; ++g)
            want += sense * static_cast<float>(std::sin(g * 0.3141592653589)) * 3.141592653589 / 10;
        Expect_fields(boss->bullets->Rec(1), {.row = "18_4 weave", .angle = want, .angle_tol = 1e-9});
    }
}

TEST_F(Stage4, Kind18FirstVolleysOfPhases12356) {
    // Phase 1 at c = 0: L + 4 = 4 directions of three (straight, weaving either way) at speed 10.
    Start(18, 1, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(Bullets(), 12);
    Expect_fields(boss->bullets->Rec(0), {.row = "18_1 fan first", .graphic = 8, .state = 0, .x = 200.0f, .y = 110.0f,
                                          .speed = 10.0f, .angle = Half_pi, .value = 30000, .draw_mode = 3.0f});
    Expect_fields(boss->bullets->Rec(11), {.row = "18_1 fan last", .graphic = 8, .state = 2, .x = 210.0f, .y = 100.0f,
                                           .speed = 10.0f, .angle = Two_pi / 4 * 3 + Half_pi, .draw_mode = 3.0f});
    EXPECT_EQ(flashes_in(flashes, 0), 12);
    EXPECT_TRUE(Sounded(40));
    // c = 10: the colour (c / 10) % 7 = 1 in the flash; c = 200 the fan turned by half a step.
    Run(9);
    Step();
    EXPECT_EQ(flashes_in(flashes, 1), 12);
    boss->body1->t = 200;
    Step();
    const Bullet_rec* turned = nullptr;
    for (const Bullet_rec* b : Live_bullets())
        if (b->frame == 1 && turned == nullptr) turned = b;
    ASSERT_NE(turned, nullptr);
    EXPECT_NEAR(turn_between(turned->angle, Two_pi / 4 * 0.5 + Half_pi), 0.0, 1e-9);
    // Phase 2 at c = 0: the edge ring of 4 at speed 4, colour 5 in every flash.
    Start(18, 2, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(Bullets(1), 4);
    Expect_fields(boss->bullets->Rec(3), {.row = "18_2 ring last", .graphic = 15, .state = 1, .x = 200.0f, .y = 96.0f,
                                          .speed = 4.0f, .angle = 3 * Half_pi, .value = 30000, .draw_mode = 1.0f});
    EXPECT_EQ(flashes_in(flashes, 5), 4);
    boss->body1->t = 100;
    Step();  // c = 100: the plain ring of 11 at speed 3, one flash
    ASSERT_EQ(Bullets(0), 11);
    EXPECT_EQ(flashes.size(), 1u);
    const Bullet_rec* plain = nullptr;
    for (const Bullet_rec* b : Live_bullets())
        if (b->state == 0) plain = b;
    Expect_fields(*plain, {.row = "18_2 plain last", .graphic = 19, .state = 0, .speed = 3.0f, .angle = Two_pi / 11 * 10});
    // Phase 3 at c = 0: the mark row through (W/4, 0) across p1 = 2 pi / 5, marks 12 apart from 90 on.
    Start(18, 3, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(Lasers(1), 8);
    EXPECT_TRUE(Sounded(6));
    const double p1 = 1.2566370614356;
    for (int j : {0, 7}) {
        const float d = static_cast<float>(90 - 12 * j);
        Expect_fields(boss->lasers->Get_laser(j),
                      {.row = j == 0 ? "18_3 mark first" : "18_3 mark last", .graphic = 86, .state = 1,
                       .x = static_cast<float>(std::cos(p1 + Half_pi)) * d + 100.0f,
                       .y = static_cast<float>(std::sin(p1 + Half_pi)) * d, .speed = 0.0f, .length = 50.0f,
                       .width = 2.0f, .angle = p1, .value = 30000, .colour_override = 0, .hits_on = 0, .is_protected = 1,
                       .draw_mode = 1.0f});
    }
    EXPECT_EQ(boss->lasers->Get_laser(2).colour_override, 6);
    EXPECT_EQ(boss->lasers->Get_laser(6).colour_override, 2);
    // Its falling bullets: two of graphic 15 in colours 3 and 4, then one of graphic 7 drawn in colour 0;
    // s2 = 4 x 0.7, the first step 0.01 of that.
    ASSERT_EQ(Bullets(1), 3);
    const float s2 = 4.0f * (0.1f * 0.0f + 0.7f);
    Expect_fields(boss->bullets->Rec(0), {.row = "18_3 drop first", .graphic = 15, .state = 1, .x = 200.0f,
                                          .y = s2 * 0.01f, .speed = s2 * 0.01f, .angle = Half_pi, .value = 30000,
                                          .draw_mode = 3.0f, .w3 = s2});
    Expect_fields(boss->bullets->Rec(2), {.row = "18_3 drop last", .graphic = 7, .state = 1, .colour_override = 0,
                                          .w3 = s2});
    ASSERT_EQ(flashes.size(), 3u);
    EXPECT_EQ(flashes[0].colour, 3);
    EXPECT_EQ(flashes[1].colour, 4);
    EXPECT_EQ(flashes[2].colour, 0);
    // c = 225: the second row through (3 W / 4, 0) across 3 pi / 5.
    boss->body1->t = 225;
    Step();
    ASSERT_EQ(Lasers(1), 16);
    const Laser_rec& m2 = *Live_lasers()[8];
    Expect_fields(m2, {.row = "18_3 second row first",
                       .x = static_cast<float>(std::cos(1.8849555921534 + Half_pi)) * 90.0f + 300.0f,
                       .angle = 1.8849555921534});
    // Phase 5 at u = 0: a lunge of 150 px along the aim over 100 frames, and the slow ring of 8.
    Start(18, 5, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    const float g = Atan2_float(300.0f, 0.0f);
    EXPECT_NEAR(boss->body1->mover->target_x, 200.0f + 150.0f * static_cast<float>(std::cos(g)), 1e-4);
    EXPECT_NEAR(boss->body1->mover->target_y, 250.0f, 1e-4);
    ASSERT_EQ(Bullets(0), 8);
    Expect_fields(boss->bullets->Rec(7), {.row = "18_5 ring last", .graphic = 3, .state = 0,
                                          .x = 200.0f + 0.5f * static_cast<float>(std::cos(Two_pi / 8 * 7)),
                                          .y = 100.0f + 0.5f * static_cast<float>(std::sin(Two_pi / 8 * 7)),
                                          .speed = 0.5f, .angle = Two_pi / 8 * 7, .value = 30000, .draw_mode = 1.0f});
    EXPECT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].colour, 5);
    // The lunge after the steps n = 0 .. 49 (t = 50): 49 v - a 49^2 / 2 with v = 300 / 100, a = 300 / 10^4.
    Run(50);
    EXPECT_NEAR(boss->body1->pos->y, 100.0f + (49 * 3.0f - 0.03f * 49 * 49 / 2), 1e-3);
    // Phase 6 at t = 0: the rise to the top edge, and two rising bullets from (W/2, H), speed s2 / 100.
    Start(18, 6, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(boss->body1->mover->target_x, 200.0f);
    EXPECT_EQ(boss->body1->mover->target_y, 0.0f);
    ASSERT_EQ(Bullets(1), 2);
    Expect_fields(boss->bullets->Rec(1), {.row = "18_6 riser last", .graphic = 15, .state = 1, .x = 200.0f,
                                          .y = 440.0f - 0.05f, .speed = 0.05f, .angle = -Half_pi, .value = 30000,
                                          .draw_mode = 1.0f, .w3 = 5.0f, .w4 = 0.0f});
    EXPECT_EQ(flashes_in(flashes, 3), 2);
    EXPECT_TRUE(Sounded(40));
}

// How the other phases steer what they fired, worked out from their rules with every draw 0.
TEST_F(Stage4, SteeringOfTheOtherPhases) {
    auto loads_pending = [] { Singleton<m_ASync>::Get().loads_pending = 1; };
    const double pi100 = 0.03141592653589;
    // Kind 14 phase 0: the ring curls by pi/100 for ages 0 to 99, pairs in opposite senses, then flies
    // straight; phase 1's state-3 ring the same.
    struct Curl {
        int phase, slot;
        double start, sense;
    };
    for (const Curl c : {Curl{0, 3, 0.0, 1.0}, Curl{0, 5, 2 * Two_pi / 19, -1.0}, Curl{1, 1, 0.0, 1.0}}) {
        Start(14, c.phase, 0);
        loads_pending();
        Run(100);  // ages 0 to 99
        Bullet_rec& r = boss->bullets->Rec(c.slot);
        EXPECT_NEAR(turn_between(r.angle, c.start + c.sense * 100 * pi100), 0.0, 1e-9) << c.phase << " " << c.slot;
        Run(20);
        EXPECT_NEAR(turn_between(r.angle, c.start + c.sense * 100 * pi100), 0.0, 1e-9) << c.phase << " " << c.slot;
    }
    // Kind 17 phase 1: the orbiter of t = 0 at age 20, on its orbit about the player with u = 20.
    Start(17, 1, 0);
    loads_pending();
    Run(21);
    const double u = 20 * 0.06283185307178;
    const double r = 30 * std::sin(20 * 0.010134169850287096) + 150;
    Expect_fields(boss->bullets->Rec(0),
                  {.row = "17_1 orbiter age 20", .x = 200.0f + static_cast<float>(r * std::cos(u)),
                   .y = 400.0f + static_cast<float>(r * std::sin(u)), .angle = u + Pi, .pos_tol = 2e-3f});
    // Kind 18 phase 1: a weaving fan bullet (state 1) turns by sin(age pi/10) (float) x pi/10.
    Start(18, 1, 0);
    loads_pending();
    Run(21);  // ages 0 to 20
    double want = Half_pi;
    for (int g = 0; g <= 20; ++g) want += static_cast<float>(std::sin(g * 0.3141592653589)) * 3.141592653589 / 10;
    Expect_fields(boss->bullets->Rec(1), {.row = "18_1 weave age 20", .state = 1, .angle = want, .angle_tol = 1e-9});
    want = Half_pi;
    for (int g = 0; g <= 20; ++g) want -= static_cast<float>(std::sin(g * 0.3141592653589)) * 3.141592653589 / 10;
    Expect_fields(boss->bullets->Rec(2), {.row = "18_1 weave back age 20", .state = 2, .angle = want, .angle_tol = 1e-9});
    // Kind 18 phase 3: a falling bullet gains s2 / 100 a frame: 4 x 0.7 / 100 over ages 0 to 49.
    Start(18, 3, 0);
    loads_pending();
    Run(50);
    float s = 0.0f;
    for (int g = 0; g < 50; ++g) s += (4.0f * 0.7f) * 0.01f;
    EXPECT_FLOAT_EQ(boss->bullets->Rec(0).speed, s);
}

// ---------------------------------------------------------------- steering and draws, loads done

// Kind 15 phase 1 at t = 0 draws the needle bolt's sign, kick and value, then the formation's base
// angle, its centre and one value per bullet; the formation then grows and turns as it falls.
TEST_F(Stage4, Kind15Phase1FormationSteeredWithItsDrawsInOrder) {
    Start(15, 1, 0);
    Game_draws d = Reseed(131);
    const int s = d.Sym_int(10);
    const float kick = d.Sym_float(1.0f);
    const int bolt_value = 30000 + d.Sym_int(10000);
    const double a = d.Sym_double(Two_pi);
    const float cx = d.Sym_float(200.0f) + 200.0f;
    int values[12];
    for (int& v : values) v = 30000 + d.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 3u + 2u + 12u);
    const float vx = (s < 0 ? 1.0f : -1.0f) * (kick + 2.0f);
    ASSERT_EQ(Lasers(1), 1);
    const Laser_rec& bolt = *Live_lasers()[0];
    Expect_pins({
        {"15_1 bolt kept drift", bolt.aux1, vx, 0},
        {"15_1 bolt drift x after a lean", bolt.vel->x, vx - 0.05f, 1e-6},  // x 200 >= px 200: leans left
        {"15_1 bolt value", bolt.value, bolt_value, 0},
    });
    // Bullet i at age g: the centre has come g + 1 straight down, radius g x 0.6666667 (float),
    // theta = i 2 pi / 12 + g x 2 pi / 1300 + a (a kept as a float).
    auto place = [&](int i, int g) {
        const float radius = static_cast<float>(g) * 0.6666667f;
        const double theta = i * (6.283185307178 / 12) + g * 0.00483321946706 + static_cast<double>(static_cast<float>(a));
        return Float_pair{static_cast<float>(cx + radius * std::cos(theta)),
                          static_cast<float>(g + 1.0 + radius * std::sin(theta))};
    };
    for (const int i : {0, 11}) {
        const Float_pair at = place(i, 0);
        Expect_fields(boss->bullets->Rec(i),
                      {.row = i == 0 ? "15_1 formation first" : "15_1 formation last", .graphic = 3, .state = 1,
                       .x = at.x, .y = at.y, .speed = 0.0f, .value = values[i], .grace = 999, .draw_mode = 1.0f,
                       .w3 = static_cast<float>(i), .w4 = cx, .w5 = 1.0f, .w6 = 1.0f, .w7 = static_cast<float>(a),
                       .move_angle = Half_pi});
    }
    Run(59);  // t = 59: steering draws nothing
    EXPECT_EQ(Draws(), 17u);
    const int s2 = d.Sym_int(10);
    const float kick2 = d.Sym_float(1.0f);
    const int bolt2_value = 30000 + d.Sym_int(10000);
    Step();  // t = 60: the next bolt, its three draws; the formation at age 60 (radius 40)
    EXPECT_EQ(Draws(), 20u);
    const std::vector<Laser_rec*> bolts = Spawned_last_frame(*boss, 1);
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts[0]->aux1, (s2 < 0 ? 1.0f : -1.0f) * (kick2 + 2.0f));
    EXPECT_EQ(bolts[0]->value, bolt2_value);
    for (const int i : {0, 11}) {
        const Float_pair at = place(i, 60);
        Expect_fields(boss->bullets->Rec(i), {.row = "15_1 formation age 60", .graphic = 3, .x = at.x, .y = at.y,
                                              .w4 = cx, .w5 = 61.0f});
    }
    Run(139);  // age 199
    EXPECT_EQ(boss->bullets->Rec(0).graphic, 3);
    Step();  // age 200: the first change of picture, flashed
    for (const int i : {0, 11}) {
        const Float_pair at = place(i, 200);
        Expect_fields(boss->bullets->Rec(i), {.row = "15_1 formation age 200", .graphic = 10, .x = at.x, .y = at.y,
                                              .w5 = 201.0f, .pos_tol = 2e-3f});
    }
    EXPECT_EQ(flashes.size(), 12u);
    EXPECT_TRUE(Sounded(40));
}

// Kind 16 phase 2: a drifting bullet that a sweeper's path reaches rests where it was caught.
TEST_F(Stage4, Kind16Phase2CaughtBulletRestsWhereItWasCaught) {
    Start(16, 2, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    boss->body1->t = 90;  // inside the ring's gap
    Bullet_rec& k = plant(*boss, 300.0f, 100.0f, 15, 2, Half_pi, 1.5f);
    Bullet_rec& sweeper = plant(*boss, 270.0f, 101.5f, 19, 0, 0.0, 4.0f);
    Step();  // 30.04 from the sweeper's head: free; it drifts 1.5 down
    EXPECT_EQ(k.state, 2);
    EXPECT_NEAR(k.pos->y, 101.5f, 1e-4);
    Step();  // the head at 274 is 26 from it, inside the reach of 28
    Expect_fields(k, {.row = "16_2 caught", .graphic = 3, .state = 3, .x = 300.0f, .y = 101.5f, .speed = 0.0f,
                      .angle = Half_pi, .colour_override = 0, .draw_mode = 1.0f});
    EXPECT_TRUE(Sounded(40));
    Run(8);
    Expect_fields(k, {.row = "16_2 resting", .state = 3, .x = 300.0f, .y = 101.5f, .speed = 0.0f, .angle = Half_pi});
    EXPECT_NEAR(sweeper.pos->x, 270.0f + 4.0f * 10, 1e-3);
}

// Kind 16 phase 4: ring A's bullet that flies straight left from t = 144 is halted by the first scan
// band at a = 161 (95 < 100 <= 105) where it is, and shattered by the second at a = 361 into L + 2
// shards 2 pi / 5 apart.
TEST_F(Stage4, Kind16Phase4ScanHaltsAFlyingBulletThenShattersIt) {
    Start(16, 4, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    boss->body1->t = 144;
    Step();
    Bullet_rec& r = boss->bullets->Rec(2);  // i = 2: g + pi/10 + 2 pi/5 = pi, graphic 10
    const double left = static_cast<double>(Atan2_float(300.0f, 0.0f)) + 0.3141592653589 + 2 * 0.6283185307178;
    Expect_fields(r, {.row = "16_4 ring A i2", .graphic = 10, .state = 0, .x = 197.0f, .y = 100.0f, .speed = 3.0f,
                      .angle = left});
    Run(16);  // t = 160, age 16: the band is 85 < y <= 95
    Expect_fields(r, {.row = "16_4 before the band", .state = 0, .x = 200.0f - 3.0f * 17, .y = 100.0f, .speed = 3.0f});
    Step();  // t = 161, age 17
    Expect_fields(r, {.row = "16_4 halted", .state = 1, .x = 149.0f, .y = 100.0f, .speed = 0.0f, .angle = left,
                      .colour_override = 0, .draw_mode = 1.0f});
    Run(199);  // t = 360
    Expect_fields(r, {.row = "16_4 still halted", .state = 1, .x = 149.0f, .y = 100.0f, .speed = 0.0f});
    Step();  // t = 361, age 217 (217 % 3 = 1: no flash)
    // It is gone (its slot may already hold a shard of a bullet that shattered after it in the walk).
    for (const Bullet_rec* b : Live_bullets()) EXPECT_FALSE(b->state == 1 && dist(*b->pos, 149.0f, 100.0f) < 1e-3f);
    std::vector<Bullet_rec*> shards;
    for (Bullet_rec* s : Fired_last_frame(*boss, 2))
        if (std::fabs(dist(*s->pos, 149.0f, 100.0f) - 1.5f) < 1e-3) shards.push_back(s);
    ASSERT_EQ(shards.size(), 2u);
    const double second = 6.283185307178 / 5;
    Expect_fields(*shards[0], {.row = "16_4 shard 0", .graphic = 8, .state = 2, .x = 150.5f, .y = 100.0f, .speed = 1.5f,
                               .angle = 0.0, .value = 30000, .colour_override = -1, .grace = 0, .draw_mode = 1.0f});
    Expect_fields(*shards[1], {.row = "16_4 shard 1", .graphic = 8, .state = 2,
                               .x = 149.0f + 1.5f * static_cast<float>(std::cos(second)),
                               .y = 100.0f + 1.5f * static_cast<float>(std::sin(second)), .angle = second});
}

// Kind 16 phase 6: an orb spins by pi/10 a frame, swells by 0.0375 for 20 frames and then by
// 0.005 sin(A pi/100), sheds a ring of 4 L + 6 shots every tenth frame, fades from 190 and goes at 220.
TEST_F(Stage4, Kind16Phase6OrbSpinsSwellsShedsAndFades) {
    Start(16, 6, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    boss->body1->t = 300;  // d = 300: no rings and no lasers
    Bullet_rec& orb = plant(*boss, 150.0f, 200.0f, 54, 1, 0.0, 0.0f);
    orb.work3 = 1.0f;
    orb.scale = static_cast<double>(0.1f);
    orb.draw_mode = 3.0f;
    orb.alpha = 100.0f;
    Run(25);  // ages 0 to 24
    double scale = static_cast<double>(0.1f);
    for (int A = 0; A < 25; ++A) {
        if (A < 20) scale += 0.0375;
        if (A >= 10) scale += 0.005f * static_cast<float>(std::sin(A * 3.141592653589 / 100));
    }
    Expect_fields(orb, {.row = "16_6 orb age 24", .graphic = 54, .state = 1, .x = 150.0f, .y = 200.0f, .speed = 0.0f,
                        .angle = 25 * 0.3141592653589, .draw_mode = 3.0f, .alpha = 200.0f, .scale = scale});
    // The shots of age 20 (slots 13 to 18), five steps of 2 along 2 pi/6 i + 20 pi/400.
    const double m5 = 6.283185307178 / 6 * 5 + 20 * 3.141592653589 / 400;
    Expect_fields(boss->bullets->Rec(18),
                  {.row = "16_6 orb shot", .graphic = 49, .state = 4, .x = 150.0f + 10.0f * static_cast<float>(std::cos(m5)),
                   .y = 200.0f + 10.0f * static_cast<float>(std::sin(m5)), .speed = 2.0f, .value = 10000,
                   .colour_override = 0, .draw_mode = 2.0f, .use_move_angle = 1, .move_angle = m5});
    EXPECT_EQ(Bullets(4), 18);
    Run(165);  // age 189
    EXPECT_EQ(orb.alpha, 200.0f);
    Step();  // age 190: no new alpha, then 12 off it
    EXPECT_EQ(orb.alpha, 188.0f);
    EXPECT_EQ(orb.draw_mode, 2.0f);
    Run(29);  // age 219
    EXPECT_EQ(orb.active, 1);
    EXPECT_EQ(orb.alpha, 200.0f - 12 * 30);
    Step();
    EXPECT_EQ(orb.active, 0);
}

// The draws of kind 16's random volleys, in order, with the loads done.
TEST_F(Stage4, Kind16VolleyDrawsInOrder) {
    // Phase 2 at L = 3: a ring of 4, each bullet its offset in 2 pi / 8, then its value.
    {
        Start(16, 2, 5);
        Game_draws d = Reseed(132);
        double ang[4];
        int val[4];
        for (int i = 0; i < 4; ++i) {
            ang[i] = d.Sym_double(6.283185307178 / 8) + Two_pi / 4 * i;
            val[i] = 129996 + d.Sym_int(10000);
        }
        Step();
        EXPECT_EQ(Draws(), 8u);
        for (int i : {0, 3})
            Expect_fields(boss->bullets->Rec(i),
                          {.row = "16_2 L3 ring", .graphic = 15, .state = 2,
                           .x = 200.0f + 1.5f * static_cast<float>(std::cos(ang[i])),
                           .y = 100.0f + 1.5f * static_cast<float>(std::sin(ang[i])), .speed = 1.5f, .angle = ang[i],
                           .value = val[i]});
    }
    // Phase 4 at t = 0: ring A, each bullet its offset in pi/10, then its value.
    {
        Start(16, 4, 0);
        Game_draws d = Reseed(133);
        const double g = static_cast<double>(Atan2_float(300.0f, 0.0f));
        double ang[10];
        int val[10];
        for (int i = 0; i < 10; ++i) {
            ang[i] = d.Sym_double(0.3141592653589) + g + 0.3141592653589 + i * 0.6283185307178;
            val[i] = 30000 + d.Sym_int(10000);
        }
        Step();
        EXPECT_EQ(Draws(), 20u);
        for (int i : {0, 9})
            Expect_fields(boss->bullets->Rec(i), {.row = "16_4 ring A", .graphic = i == 0 ? 10 : 3, .speed = 3.0f,
                                                  .angle = ang[i], .value = val[i]});
    }
    // Phase 6 at d = 0: one base angle for the five stacked rings, a value per bullet, then the bar's.
    {
        Start(16, 6, 0);
        Game_draws d = Reseed(134);
        const double a0 = d.Sym_double(Two_pi);
        int val[56];
        for (int& v : val) v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 57u);
        const double a10 = Two_pi / 11 * 10 + a0;
        Expect_fields(boss->bullets->Rec(54),
                      {.row = "16_6 copy 4 last", .graphic = 10, .x = 200.0f + static_cast<float>(std::cos(a10)) * 400.0f,
                       .y = 100.0f + static_cast<float>(std::sin(a10)) * 400.0f, .speed = 0.0f, .value = val[54]});
        EXPECT_EQ(boss->bullets->Rec(0).value, val[0]);
        EXPECT_EQ(boss->lasers->Get_laser(0).value, val[55]);
    }
    // An orb's first frame: its swell and its alpha, the shot ring's whole-radian turn, then each shot's
    // spin in the same walk, and one draw as the orb is drawn in mode 3.
    {
        Start(16, 6, 0);
        boss->body1->t = 300;
        Bullet_rec& orb = plant(*boss, 150.0f, 200.0f, 54, 1, 0.0, 0.0f);
        orb.work3 = -1.0f;
        orb.scale = static_cast<double>(0.1f);
        orb.draw_mode = 3.0f;
        Game_draws d = Reseed(135);
        const float swell = d.Sym_float(0.01f);
        const float alpha = d.Sym_float(50.0f) + 200.0f;
        const int turn = d.Sym_int(3);
        double spin[6];
        for (double& s : spin) s = d.Sym_double(Two_pi);
        Step();
        EXPECT_EQ(Draws(), 3u + 6u + 1u);
        Expect_fields(orb, {.row = "16_6 orb first frame", .angle = -0.3141592653589, .alpha = alpha,
                            .scale = static_cast<double>(0.1f) + swell + 0.0375});
        for (int i : {0, 5})
            Expect_fields(boss->bullets->Rec(1 + i), {.row = "16_6 orb shot", .state = 4, .angle = spin[i],
                                                      .move_angle = Two_pi / 6 * i + turn});
    }
}

// The first frame of kinds 14 and 15 with the loads done: how many numbers each volley draws, in which
// order, and where they land (a mine's point and angle, a ring's base, a formation's mirror sign).
TEST_F(Stage4, Kind14And15FirstFrameDrawsInOrder) {
    const double pi100 = 0.03141592653589;
    {  // 14_0: the volley's angle, three mines (x, y, value), then the ring's base and its 19 values
        Start(14, 0, 0);
        Game_draws d = Reseed(171);
        const double a = d.Sym_double(Two_pi);
        const float x = d.Sym_float(200.0f) + 200.0f;
        const float y = d.Sym_float(40.0f) + 400.0f;
        const int mine = 30000 + d.Sym_int(10000);
        d.Skip(6);
        const double b = d.Sym_double(Two_pi);
        const int ring = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 1u + 9u + 1u + 19u);
        Expect_fields(boss->bullets->Rec(0), {.row = "14_0 mine 0", .graphic = 11, .state = 1, .x = x, .y = y,
                                              .speed = 0.0f, .angle = a, .value = mine});
        Expect_fields(boss->bullets->Rec(3), {.row = "14_0 ring 0", .graphic = 3, .state = 2, .angle = b + pi100,
                                              .value = ring});
    }
    {  // 14_1: a mine (angle, x, y, value), the ring of 40 (base, values), the guide laser (two draws)
        Start(14, 1, 0);
        Game_draws d = Reseed(172);
        const double a = d.Sym_double(Two_pi);
        const float x = d.Sym_float(200.0f) + 200.0f;
        const float y = d.Sym_float(440.0f / 3.0f) + 440.0f / 3.0f;
        const int mine = 30000 + d.Sym_int(10000);
        const double b = d.Sym_double(Two_pi);
        const int ring = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 4u + 41u + 2u);
        Expect_fields(boss->bullets->Rec(0), {.row = "14_1 mine", .graphic = 11, .x = x, .y = y, .angle = a, .value = mine});
        Expect_fields(boss->bullets->Rec(1), {.row = "14_1 ring 0", .state = 3, .angle = b + pi100, .value = ring});
    }
    {  // 14_2: five mines in the left half after their angle, then three throws (drift x, drift y, value)
        Start(14, 2, 0);
        Game_draws d = Reseed(173);
        d.Skip(1);
        const float x = d.Sym_float(100.0f) + 100.0f;
        const float y = d.Sym_float(220.0f) + 220.0f;
        d.Skip(1 + 4 * 3);
        const float vx = d.Sym_float(3.0f);
        const float vy = d.Sym_float(1.0f) - 2.0f + 0.05f;  // pulled once by the walk
        const int throw_value = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 16u + 9u);
        Expect_fields(boss->bullets->Rec(0), {.row = "14_2 mine 0", .x = x, .y = y});
        Expect_fields(boss->bullets->Rec(5),
                      {.row = "14_2 throw 0", .graphic = 85, .state = 2, .x = 200.0f + vx, .y = 100.0f + vy, .speed = 0.0f,
                       .angle = static_cast<double>(std::atan2(vx, vy)), .value = throw_value, .vx = vx, .vy = vy,
                       .angle_tol = 1e-6});
    }
    {  // 14_3: the fan of 2L + 6, per bullet its angle term, its speed, its value
        Start(14, 3, 0);
        Game_draws d = Reseed(174);
        const double a = d.Sym_double(0.6283185307178);
        const float s = (d.Sym_float(1.0f) + 6.0f) - 3.0f;
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 6u * 3u);
        Expect_fields(boss->bullets->Rec(0),
                      {.row = "14_3 fan 0", .graphic = 85, .state = 2, .x = 200.0f + s * static_cast<float>(std::cos(a + pi100)),
                       .y = 100.0f + s * static_cast<float>(std::sin(a + pi100)), .speed = s, .angle = a + pi100, .value = v});
    }
    {  // 14_4: a mine (angle, x, y, value), then the ring's base, its one speed and 30 values
        Start(14, 4, 0);
        Game_draws d = Reseed(175);
        d.Skip(4);
        const double b = d.Sym_double(Two_pi);
        const float v = d.Sym_float(10.0f) + 15.0f;
        const int ring = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 4u + 2u + 30u);
        Expect_fields(boss->bullets->Rec(1), {.row = "14_4 ring 0", .graphic = 85, .state = 2, .speed = v, .angle = b,
                                              .value = ring, .w3 = v});
    }
    {  // 14_5: two drifting mines (direction, speed, start age, angle, value), the ring (base, speed, then
       // value and age per bullet), and a small mine (direction, angle, value) from each ring bullet whose
       // drawn age is 5
        Start(14, 5, 0);
        Game_draws d = Reseed(176);
        const double dir = d.Sym_double(1.5707963267945) + 1.5707963267945;
        const float v = d.Sym_float(0.5f) + 1.0f;
        const int a0 = d.Sym_int(30) - 30;
        const double turn = d.Sym_double(Two_pi);
        d.Skip(1 + 5);
        const double b = d.Sym_double(Two_pi);
        const float rv = d.Sym_float(1.0f) + 3.0f;
        int ages[9], drops = 0;
        for (int& g : ages) {
            d.Skip(1);
            g = d.Sym_int(5) + 5;
            drops += g == 5 ? 1 : 0;
        }
        Step();
        EXPECT_EQ(Draws(), 10u + 2u + 18u + 3u * static_cast<unsigned>(drops));
        Expect_fields(boss->bullets->Rec(0), {.row = "14_5 drifting mine 0", .graphic = 11, .state = 1, .speed = v,
                                              .angle = turn, .age = a0 + 1, .use_move_angle = 1, .move_angle = dir});
        Expect_fields(boss->bullets->Rec(2), {.row = "14_5 ring 0", .graphic = 85, .state = 2, .speed = rv, .angle = b,
                                              .age = ages[0] + 1, .w3 = rv});
    }
    {  // 14_6: one guide laser, its angle term and its value
        Start(14, 6, 0);
        Reseed(177);
        Step();
        EXPECT_EQ(Draws(), 2u);
    }
    {  // 15_2: the move's tries, then the ring's base, the mirror draw and 11 values
        Start(15, 2, 0);
        Game_draws d = Reseed(178);
        const Hop h = Foresee_hop(d, 200.0f, 100.0f, 20.0, 20.0, 380.0, 100.0, 100.0);
        const double a = d.Sym_double(Two_pi);
        const int s = d.Sym_int(10);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(h.tries) + 2u + 11u);
        EXPECT_EQ(boss->body1->mover->target_x, h.x);
        Expect_fields(boss->bullets->Rec(0), {.row = "15_2 formation 0", .state = 1, .value = v,
                                              .w6 = s < 0 ? 1.0f : -1.0f, .w7 = static_cast<float>(a)});
    }
    {  // 15_3: the burst height, the gravity bullet's value, then the ring's base (in pi/2), mirror and 9
       // values; the gravity bullet, drawn in mode 3, takes one more as it is drawn
        Start(15, 3, 0);
        Game_draws d = Reseed(179);
        const float y0 = d.Sym_float(50.0f);
        const int gv = 30000 + d.Sym_int(10000);
        const double a = d.Sym_double(1.5707963267945);
        const int s = d.Sym_int(10);
        Step();
        EXPECT_EQ(Draws(), 2u + 11u + 1u);
        Expect_fields(boss->bullets->Rec(0), {.row = "15_3 gravity", .graphic = 8, .state = 1, .x = 400.0f - 6.0f + 0.2f,
                                              .y = y0 + 2.0f, .speed = 0.0f, .value = gv, .draw_mode = 3.0f,
                                              .vx = -6.0f + 0.2f, .vy = 2.0f});
        Expect_fields(boss->bullets->Rec(1),
                      {.row = "15_3 formation 0", .state = 2, .w6 = s < 0 ? 1.0f : -1.0f, .w7 = static_cast<float>(a),
                       .move_angle = static_cast<double>(Atan2_float(300.0f, 0.0f)) + a});
    }
    {  // 15_4: one base for both formations and 2 x 12 values, then the random ring's base and 19 values
        Start(15, 4, 0);
        Game_draws d = Reseed(180);
        const double a = d.Sym_double(Two_pi);
        d.Skip(24);
        const double b = d.Sym_double(Two_pi);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 25u + 20u);
        Expect_fields(boss->bullets->Rec(12), {.row = "15_4 right formation 0", .state = 1, .w6 = -1.0f,
                                               .w7 = static_cast<float>(a)});
        Expect_fields(boss->bullets->Rec(24), {.row = "15_4 ring 0", .graphic = 8, .state = 0, .speed = 1.0f, .angle = b,
                                               .value = v});
    }
    {  // 15_5: the wide bolt's angle and value, then the value of the bullet it drops at age 0
        Start(15, 5, 0);
        Game_draws d = Reseed(181);
        const double a = d.Sym_double(1.5707963267945);
        const int v = 30000 + d.Sym_int(10000);
        const int rest = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 3u);
        Expect_fields(boss->lasers->Get_laser(0), {.row = "15_5 wide bolt", .graphic = 9, .state = 1,
                                                   .angle = a + 0.3141592653589, .value = v});
        Expect_fields(boss->bullets->Rec(0), {.row = "15_5 resting", .graphic = 3, .state = 1, .value = rest});
    }
    {  // 15_6: the wide bolt (angle, value, sense), the burst height, the gravity bullet's value, the first
       // needle's value, and one more as the gravity bullet is drawn
        Start(15, 6, 0);
        Game_draws d = Reseed(182);
        const double a = d.Sym_double(1.5707963267945);
        const int v = 30000 + d.Sym_int(10000);
        const int s = d.Sym_int(10);
        Step();
        EXPECT_EQ(Draws(), 3u + 1u + 1u + 1u + 1u);
        Expect_fields(boss->lasers->Get_laser(0),
                      {.row = "15_6 wide bolt", .state = 1, .angle = a + (s < 0 ? 1.0 : -1.0) * 0.20943951023926666,
                       .value = v});
    }
}

// The first volleys of kinds 17 and 18 with the loads done: the numbers drawn and where they land.
TEST_F(Stage4, Kind17And18FirstVolleyDrawsInOrder) {
    {  // 17_0 at e = 60: the two lines' values (the marker takes the first), then the ring's base and 16
       // values; the marker, drawn in mode 3, takes one more
        Start(17, 0, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run(60);  // t = 59
        Singleton<m_ASync>::Get().loads_pending = 0;
        Game_draws d = Reseed(183);
        const int line = 30000 + d.Sym_int(10000);
        d.Skip(1);
        const double a = d.Sym_double(Two_pi);
        const int ring = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 2u + 17u + 1u);
        std::vector<Bullet_rec*> marker = Fired_last_frame(*boss, 2), ring_bullets = Fired_last_frame(*boss, 1);
        ASSERT_EQ(marker.size(), 1u);
        ASSERT_EQ(ring_bullets.size(), 16u);
        EXPECT_EQ(marker[0]->value, line);
        Expect_fields(*ring_bullets[0], {.row = "17_0 ring 0", .graphic = 3, .speed = 11.5f, .angle = a, .value = ring});
    }
    {  // 17_1 at t = 0: the orbiter's value, its ring draw (a ring of 9 values only if it gives 0), the trail's
        Start(17, 1, 0);
        Game_draws d = Reseed(184);
        const int orbiter = 30000 + d.Sym_int(10000);
        const int s = d.Sym_int(50);
        Step();
        EXPECT_EQ(Draws(), 3u + (s == 0 ? 9u : 0u));
        EXPECT_EQ(boss->bullets->Rec(0).value, orbiter);
    }
    {  // 17_2: four throws, each its spread then its value
        Start(17, 2, 0);
        Game_draws d = Reseed(185);
        double ang[4];
        int val[4];
        for (int i = 0; i < 4; ++i) {
            ang[i] = d.Sym_double(0.6283185307178) + i * 0.392699081698625 - 0.78539816339725;
            val[i] = 30000 + d.Sym_int(10000);
        }
        Step();
        EXPECT_EQ(Draws(), 8u);
        for (int i : {0, 3})
            Expect_fields(boss->bullets->Rec(i), {.row = "17_2 throw", .graphic = 7, .state = 1, .speed = 4.5f, .angle = ang[i],
                                                  .value = val[i], .colour_override = 0, .vy = 0.029999999329447746f});
    }
    {  // 17_3: the ring's base and 30 values; it turns pi/200 in its first walk
        Start(17, 3, 0);
        Game_draws d = Reseed(186);
        const double a = d.Sym_double(Two_pi);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 31u);
        Expect_fields(boss->bullets->Rec(0), {.row = "17_3 ring 0", .state = 1, .speed = 0.5f, .angle = a + 0.015707963267945,
                                              .value = v});
    }
    {  // 17_4: L + 2 throws upwards, each its spread then its value
        Start(17, 4, 0);
        Game_draws d = Reseed(187);
        const double a = d.Sym_double(1.0471975511963334) - 1.5707963267945;
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 4u);
        Expect_fields(boss->bullets->Rec(0), {.row = "17_4 throw 0", .graphic = 7, .state = 1, .speed = 2.5f, .angle = a,
                                              .value = v});
    }
    {  // 17_5 and 17_6: values only (11, and 2 x 14)
        Start(17, 5, 0);
        Game_draws d = Reseed(188);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 11u);
        EXPECT_EQ(boss->bullets->Rec(0).value, v);
        Start(17, 6, 0);
        Reseed(189);
        Step();
        EXPECT_EQ(Draws(), 28u);
    }
    {  // 18_0: the column's x, then the bullet's value
        Start(18, 0, 0);
        Game_draws d = Reseed(190);
        const float p0 = d.Sym_float(200.0f);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 2u);
        const double up_left = -2.5132741228712;
        Expect_fields(boss->bullets->Rec(0), {.row = "18_0 riser", .graphic = 3, .state = 1,
                                              .x = p0 + 200.0f + 5.0f * static_cast<float>(std::cos(up_left)),
                                              .y = 440.0f + 5.0f * static_cast<float>(std::sin(up_left)), .speed = 5.0f,
                                              .angle = up_left, .value = v});
    }
    {  // 18_1: the triple fan's 12 values, and 12 more as they are drawn in mode 3
        Start(18, 1, 0);
        Game_draws d = Reseed(191);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 12u + 12u);
        Expect_fields(boss->bullets->Rec(0), {.row = "18_1 fan 0", .graphic = 8, .state = 0, .speed = 10.0f,
                                              .angle = 1.5707963267945, .value = v, .draw_mode = 3.0f});
    }
    {  // 18_2: the ring's base and its 4 values
        Start(18, 2, 0);
        Game_draws d = Reseed(192);
        const double a = d.Sym_double(Two_pi);
        d.Skip(3);
        const double a3 = Two_pi / 4 * 3 + a;
        const int v3 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 5u);
        Expect_fields(boss->bullets->Rec(3), {.row = "18_2 ring last", .graphic = 15, .state = 1, .speed = 4.0f,
                                              .angle = a3, .value = v3});
    }
    {  // 18_4: per bullet its jitter, its speed and its value
        Start(18, 4, 0);
        Game_draws d = Reseed(193);
        const double a = d.Sym_double(Two_pi / 11);
        const float s = d.Sym_float(1.0f) + 12.0f;
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 33u);
        Expect_fields(boss->bullets->Rec(0), {.row = "18_4 ring 0", .graphic = 15, .state = 1,
                                              .x = 200.0f + s * static_cast<float>(std::cos(a)),
                                              .y = 100.0f + s * static_cast<float>(std::sin(a)), .speed = s, .angle = a,
                                              .value = v});
    }
}

// Kind 16 phases 1 and 3 at t = 0 with the loads done: the spray bullet's value only; six raindrops, each
// its x in W/6 and then its value.
TEST_F(Stage4, Kind16Phases1And3FirstFrameDraws) {
    Start(16, 1, 0);
    Game_draws d = Reseed(261);
    const int v = 30000 + d.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 1u);
    EXPECT_EQ(boss->bullets->Rec(0).value, v);
    Start(16, 3, 0);
    Game_draws e = Reseed(262);
    const float x0 = e.Sym_float(400.0f / 6.0f);
    const int v0 = 30000 + e.Sym_int(10000);
    e.Skip(8);
    const float x5 = e.Sym_float(400.0f / 6.0f) + 400.0f / 6.0f * 5;
    Step();
    EXPECT_EQ(Draws(), 12u);
    Expect_fields(boss->bullets->Rec(0), {.row = "16_3 raindrop 0", .graphic = 3, .state = 1, .x = x0, .y = 2.5f,
                                          .speed = 2.5f, .angle = 1.5707963267945, .value = v0, .colour_override = 4});
    Expect_fields(boss->bullets->Rec(5), {.row = "16_3 raindrop 5", .x = x5, .y = 2.5f, .colour_override = 3});
    // Phase 5 fires nothing at t = 0; at c = 1 the four breakers draw their values and, drawn in mode 3, one
    // more each.
    Start(16, 5, 0);
    Step();
    Game_draws f = Reseed(263);
    const int b0 = 30000 + f.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 4u + 4u);
    Expect_fields(boss->bullets->Rec(0), {.row = "16_5 breaker 0", .graphic = 10, .state = 0, .speed = 2.0f,
                                          .angle = 1.5707963267945, .value = b0, .colour_override = 3, .draw_mode = 3.0f});
}

// Kind 18 phases 3, 5 and 6 with the loads done: the numbers each volley draws, in order, and where the
// first and the last object take them.
TEST_F(Stage4, Kind18Phases3To6DrawsInOrder) {
    {  // 18_3 at c = 0: the row's point and slant, the eight marks' values; then three drops, each its x, its
       // acceleration factor and its value; the drops are drawn in mode 3, one draw each
        Start(18, 3, 0);
        Game_draws d = Reseed(311);
        const float p0 = d.Sym_float(400.0f * 0.25f) + 400.0f * 0.25f;
        const double p1 = d.Sym_double(0.3141592653589) + 1.2566370614356;
        const int m0 = 30000 + d.Sym_int(10000);
        d.Skip(6);
        const int m7 = 30000 + d.Sym_int(10000);
        const float x0 = d.Sym_float(200.0f) + 200.0f;
        const float s0 = (d.Sym_float(2.0f) + 4.0f) * 0.7f;  // L = 0: 0.1 L + 0.7
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(3);
        const float x2 = d.Sym_float(200.0f) + 200.0f;
        const float s2 = (d.Sym_float(2.0f) + 4.0f) * 0.7f;
        const int v2 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 2u + 8u + 9u + 3u);
        const float ax = static_cast<float>(std::cos(p1 + 1.5707963267945));
        const float ay = static_cast<float>(std::sin(p1 + 1.5707963267945));
        // d = 90 - 12 j; grown by 40 in its first walk
        Expect_fields(boss->lasers->Get_laser(0), {.row = "18_3 mark 0", .graphic = 86, .state = 1, .x = ax * 90.0f + p0,
                                                   .y = ay * 90.0f, .length = 50.0f, .width = 2.0f, .angle = p1,
                                                   .value = m0, .colour_override = 0});
        Expect_fields(boss->lasers->Get_laser(7), {.row = "18_3 mark 7", .state = 1, .x = ax * 6.0f + p0, .y = ay * 6.0f,
                                                   .angle = p1, .value = m7, .colour_override = 0});
        EXPECT_EQ(boss->lasers->Get_laser(2).colour_override, 6);
        // the drops at (x, 0) given s2 x 0.01 at once and moved down by it
        Expect_fields(boss->bullets->Rec(0), {.row = "18_3 drop first", .graphic = 15, .state = 1, .x = x0,
                                              .y = s0 * 0.01f, .speed = s0 * 0.01f, .angle = Half_pi, .value = v0,
                                              .draw_mode = 3.0f, .w3 = s0});
        Expect_fields(boss->bullets->Rec(2), {.row = "18_3 drop last", .graphic = 7, .state = 1, .x = x2,
                                              .y = s2 * 0.01f, .speed = s2 * 0.01f, .value = v2, .colour_override = 0,
                                              .w3 = s2});
    }
    {  // 18_3 at c = 225: the second row's point and slant on the other half
        Start(18, 3, 0);
        boss->body1->t = 225;
        Game_draws d = Reseed(312);
        const float p0 = d.Sym_float(100.0f) + 400.0f * 3.0f * 0.25f;
        const double p1 = d.Sym_double(0.3141592653589) + 1.8849555921534;
        const int m0 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 2u + 8u);  // 225 % 8 = 1: no drops
        Expect_fields(boss->lasers->Get_laser(0),
                      {.row = "18_3 c225 mark 0", .x = static_cast<float>(std::cos(p1 + 1.5707963267945)) * 90.0f + p0,
                       .y = static_cast<float>(std::sin(p1 + 1.5707963267945)) * 90.0f, .angle = p1, .value = m0});
    }
    {  // 18_5 at t = 0: the lunge draws nothing; the ring's base and its 4 L + 8 values
        Start(18, 5, 0);
        Game_draws d = Reseed(313);
        const double a = d.Sym_double(Two_pi);
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(6);
        const int v7 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 9u);
        Expect_fields(boss->bullets->Rec(0), {.row = "18_5 ring first", .graphic = 3, .state = 0, .speed = 0.5f,
                                              .angle = a, .value = v0});
        Expect_fields(boss->bullets->Rec(7), {.row = "18_5 ring last", .graphic = 3, .state = 0, .speed = 0.5f,
                                              .angle = Two_pi / 8 * 7 + a, .value = v7});
        // u = 1000 (no lunge: 1000 % 120 = 40): one unused draw, then 3 L + 6 = 6 ring beams, each its value
        boss->body1->t = 1000;
        Game_draws e = Reseed(314);
        e.Skip(1);
        const int b0 = 30000 + e.Sym_int(10000);
        e.Skip(4);
        const int b5 = 30000 + e.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 7u);
        std::vector<Laser_rec*> beams = Spawned_last_frame(*boss, 1);
        ASSERT_EQ(beams.size(), 6u);
        Expect_fields(*beams.front(), {.row = "18_5 beam first", .length = 1000.0f, .value = b0, .a1 = 0.0f});
        Expect_fields(*beams.back(), {.row = "18_5 beam last", .length = 1000.0f, .value = b5});
        // The first corner dash at u = 2650 (the wait of 50 counted down from 2600): ry, rx, then the beam's
        // value; the beam from (200, 100) through (50 + rx, 50 + ry) and 200 beyond.
        boss->body1->t = 2600;
        Run(50);
        *boss->body1->pos = Float_pair{200.0f, 100.0f};
        boss->body1->mover->active = 0;
        Game_draws f = Reseed(315);
        const float ry = f.Sym_float(50.0f);
        const float rx = f.Sym_float(50.0f);
        const int dv = 30000 + f.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 3u);
        EXPECT_NEAR(boss->body1->mover->target_x, 50.0f + rx, 1e-4);
        EXPECT_NEAR(boss->body1->mover->target_y, 50.0f + ry, 1e-4);
        std::vector<Laser_rec*> dash = Spawned_last_frame(*boss, 3);
        ASSERT_EQ(dash.size(), 1u);
        const float dx = 50.0f + rx - 200.0f, dy = 50.0f + ry - 100.0f;
        const float len = std::sqrt(dx * dx + dy * dy) + 200.0f;
        const double g = static_cast<double>(static_cast<float>(std::atan2(double(dy), double(dx))));
        Expect_fields(*dash[0], {.row = "18_5 dash beam", .state = 3, .length = len, .width = 2.0f, .angle = g,
                                 .value = dv, .anchor_x = 200.0f, .anchor_y = 100.0f, .orbit_radius = len * 0.5f,
                                 .orbit_angle = g, .angle_tol = 1e-5});
    }
    {  // 18_6 at t = 0 at full HP (z = 0): per riser its x, its acceleration, its burst height (a draw of
       // Rand_sym_float(0), so 0) and its value
        Start(18, 6, 0);
        ASSERT_EQ(boss->body1->hp, boss->body1->max_hp);
        Game_draws d = Reseed(316);
        const float x0 = d.Sym_float(200.0f) + 200.0f;
        const float a0 = d.Sym_float(3.0f) + 5.0f;
        d.Skip(1);
        const int v0 = 30000 + d.Sym_int(10000);
        const float x1 = d.Sym_float(200.0f) + 200.0f;
        const float a1 = d.Sym_float(3.0f) + 5.0f;
        d.Skip(1);
        const int v1 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 8u);
        Expect_fields(boss->bullets->Rec(0), {.row = "18_6 riser first", .graphic = 15, .state = 1, .x = x0,
                                              .y = 440.0f - a0 * 0.01f, .speed = a0 * 0.01f, .angle = -Half_pi,
                                              .value = v0, .w3 = a0, .w4 = 0.0f});
        Expect_fields(boss->bullets->Rec(1), {.row = "18_6 riser last", .graphic = 15, .state = 1, .x = x1,
                                              .y = 440.0f - a1 * 0.01f, .speed = a1 * 0.01f, .value = v1, .w3 = a1,
                                              .w4 = 0.0f});
    }
}

// ---------------------------------------------------------------- every phase

const Fight_phase every_phase[] = {
    {14, 0, 400}, {14, 1, 400}, {14, 2, 450}, {14, 3, 300}, {14, 4, 300}, {14, 5, 420}, {14, 6, 500},
    {15, 0, 400}, {15, 1, 300}, {15, 2, 400}, {15, 3, 400}, {15, 4, 300}, {15, 5, 400}, {15, 6, 640},
    {16, 0, 400}, {16, 1, 400}, {16, 2, 400}, {16, 3, 300}, {16, 4, 500}, {16, 5, 700}, {16, 6, 1000},
    {17, 0, 400}, {17, 1, 300}, {17, 2, 300}, {17, 3, 500}, {17, 4, 400}, {17, 5, 400}, {17, 6, 600},
    {18, 0, 300}, {18, 1, 400}, {18, 2, 400}, {18, 3, 450}, {18, 4, 300}, {18, 5, 400}, {18, 6, 600},
};

// The same seed gives the same frames, also when the phase is fought again after another phase (the
// next one of the list), so nothing a fight leaves behind reaches a later one; another seed differs.
TEST_F(Stage4, SameSeedSameFramesAfterAnotherPhaseToo) {
    path = [](int f) { return Float_pair{200.0f + 100.0f * static_cast<float>(std::sin(f * 0.02)), 380.0f}; };
    const std::size_t n = std::size(every_phase);
    for (std::size_t k = 0; k < n; ++k) {
        const Fight_phase& p = every_phase[k];
        const Fight_phase& other = every_phase[(k + 1) % n];
        const auto first = Digests(p.kind, p.phase, 2, 11, p.frames);
        EXPECT_NE(first, Digests(p.kind, p.phase, 2, 12, p.frames)) << p.kind << "_" << p.phase;
        Digests(other.kind, other.phase, 2, 5, other.frames);
        EXPECT_EQ(first, Digests(p.kind, p.phase, 2, 11, p.frames)) << p.kind << "_" << p.phase;
    }
}

TEST_F(Stage4, RobustnessSweepKeepsEveryObjectFinite) { Expect_sound_sweep(every_phase, 400); }

}  // namespace
