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
#include "boss/patterns/Pattern_kit.h"

namespace {

using Stage4 = Boss_fight;

constexpr double Pi = pattern_kit::Pi;
constexpr double Two_pi = pattern_kit::Two_pi;

double wrap(double a) {
    while (a < 0.0) a += Two_pi;
    while (a >= Two_pi) a -= Two_pi;
    return a;
}

double turn_between(double a, double b) {
    const double d = wrap(a - b);
    return std::min(d, Two_pi - d);
}

float dist(const Float_pair& p, float x, float y) { return std::hypot(p.x - x, p.y - y); }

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

// ---------------------------------------------------------------- every phase

struct Phase_id {
    int kind, phase, frames;
};
const Phase_id every_phase[] = {
    {14, 0, 400}, {14, 1, 400}, {14, 2, 450}, {14, 3, 300}, {14, 4, 300}, {14, 5, 420}, {14, 6, 500},
};

std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 1099511628211ull; }
template <class T>
std::uint64_t bits(T v) {
    std::uint64_t out = 0;
    std::memcpy(&out, &v, sizeof(T));
    return out;
}

TEST_F(Stage4, SameSeedSameFrames) {
    path = [](int f) { return Float_pair{200.0f + 100.0f * static_cast<float>(std::sin(f * 0.02)), 380.0f}; };
    auto digests = [&](const Phase_id& p, int seed) {
        std::vector<std::uint64_t> out;
        Start(p.kind, p.phase, 2, seed);
        for (int f = 0; f < p.frames; ++f) {
            Step();
            std::uint64_t h = 1469598103934665603ull;
            for (const Bullet_rec* r : Live_bullets()) {
                h = mix(h, bits(r->pos->x));
                h = mix(h, bits(r->pos->y));
                h = mix(h, bits(r->angle));
                h = mix(h, bits(r->speed));
                h = mix(h, static_cast<std::uint64_t>(r->state));
            }
            for (const Laser_rec* l : Live_lasers()) {
                h = mix(h, bits(l->pos->x));
                h = mix(h, bits(l->angle));
                h = mix(h, bits(l->length));
            }
            h = mix(h, Draws());
            h = mix(h, bits(boss->body1->pos->x));
            h = mix(h, bits(boss->body1->pos->y));
            out.push_back(h);
        }
        return out;
    };
    for (const Phase_id& p : every_phase) {
        const auto first = digests(p, 11);
        EXPECT_EQ(first, digests(p, 11)) << p.kind << "_" << p.phase;
        EXPECT_NE(first, digests(p, 12)) << p.kind << "_" << p.phase;
    }
}

TEST_F(Stage4, RobustnessSweepKeepsEveryObjectFinite) {
    const std::function<Float_pair(int)> paths[] = {
        [](int) {
            return Float_pair{0.0f, 440.0f};
        },
        [](int f) {
            return Float_pair{static_cast<float>(f % 400), 200.0f + static_cast<float>(f % 240)};
        },
    };
    for (const Phase_id& p : every_phase) {
        for (int raw = 0; raw <= 5; ++raw) {
            path = paths[static_cast<std::size_t>(raw % 2)];
            Start(p.kind, p.phase, raw, raw + 1);
            bool ok = true;
            for (int f = 0; f < 400 && ok; ++f) {
                Step();
                for (const Bullet_rec* r : Live_bullets()) {
                    ok = ok && std::isfinite(r->pos->x) && std::isfinite(r->pos->y) &&
                         std::isfinite(r->speed) && std::isfinite(r->alpha) &&
                         (r->frozen || (r->angle >= 0.0 && r->angle < Two_pi));
                }
                for (const Laser_rec* l : Live_lasers()) {
                    ok = ok && std::isfinite(l->pos->x) && std::isfinite(l->pos->y) &&
                         std::isfinite(l->length) && std::isfinite(l->width) && l->angle >= 0.0 &&
                         l->angle < Two_pi;
                }
                ok = ok && boss->bullets->Highest_used() < 6000 && boss->lasers->Get_top_index() < 2000 &&
                     std::isfinite(boss->body1->pos->x) && std::isfinite(boss->body1->pos->y);
            }
            EXPECT_TRUE(ok) << p.kind << "_" << p.phase << " raw " << raw;
        }
    }
}

}  // namespace
