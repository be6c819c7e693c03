// Boss kind 37's last six phases pinned field by field: every field of each phase's first volley
// (graphic, state, place after the pools' first move, speed, angle, value, colour override, grace,
// protection, draw mode, alpha, work values; for lasers length, width, hits and hit ratio), and where a
// phase turns, stops, drops or switches, the frame it does so and the frame before. The numbers a volley
// draws are foreseen by the generator's twin, or are 0 with loads pending. The boss stands at (200, 100)
// and the player at (200, 400): the aim is atan2(300, 0) = pi/2 in float.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"

namespace {

using boss_test::Game_draws;
using boss_test::Want;
using Rows = Pin_fight::Rows;

constexpr double Pi = boss_test::Pi;
constexpr double Two_pi = boss_test::Two_pi;
constexpr double Half_pi = boss_test::Half_pi;

const double aim = static_cast<float>(std::atan2(300.0, 0.0));

float sense_of(int i) { return i % 2 == 0 ? 1.0f : -1.0f; }

class Kind37_late_rows : public Pin_fight {
protected:
    // One frame of a phase from a fresh start with body 1's clock set to t, so the frame meets empty pools:
    // what it makes (new objects in slot order; a negative slot counts from the last), the draws, the
    // sounds (a negative slot: not requested) and the flashes. `want` gets the twin seeded as the game is
    // right before the frame and the boss's bullet value; `then` reads anything else of the frame.
    struct Volley {
        const char* what;
        int phase, raw, t;
        int made;
        int draws = -1;
        std::vector<int> sounds = {};
        std::function<Rows(Game_draws&, int)> want = {};
        bool lasers = false;
        int seed = 21;
        int flashes = -1;
        bool pending = false;
        std::function<void()> then = {};
    };

    void Check_volleys(std::initializer_list<Volley> volleys) {
        for (const Volley& f : volleys) {
            SCOPED_TRACE(::testing::Message() << "37_" << f.phase << " raw " << f.raw << " t " << f.t << ": "
                                              << f.what);
            Start(37, f.phase, f.raw);
            boss->body1->t = f.t;
            if (f.pending) Set_pending(true);
            const std::set<const void*> before = Live_objects();
            Game_draws g = Reseed(f.seed);
            Step();
            Set_pending(false);
            if (f.draws >= 0) {
                EXPECT_EQ(Draws(), static_cast<std::uint64_t>(f.draws)) << "draws";
            }
            for (int s : f.sounds) EXPECT_EQ(Sounded(std::abs(s)), s > 0) << "sound " << s;
            if (f.flashes >= 0) {
                EXPECT_EQ(static_cast<int>(flashes.size()), f.flashes) << "flashes";
            }
            // Each flash takes its bullet's colour as fired, 0, before the frame's recolouring.
            for (const Flash_seen& fl : flashes) EXPECT_EQ(fl.colour, 0) << "flash colour";
            const std::vector<const Move_obj*> made = Made_since(before, f.lasers);
            ASSERT_EQ(static_cast<int>(made.size()), f.made);
            if (f.want) Expect_made(made, f.want(g, Value()), f.lasers);
            if (f.then) f.then();
        }
    }

    // The first seed from 1 whose twin passes the test.
    static int Seed_where(const std::function<bool(Game_draws&)>& fits) {
        for (int seed = 1;; ++seed) {
            Game_draws g(seed);
            if (fits(g)) return seed;
        }
    }

    // The bullets of one tag whose value is v, in slot order (a copy carries its parent's value).
    std::vector<Bullet_rec*> Valued(int state, int v) const {
        std::vector<Bullet_rec*> out;
        for (Bullet_rec* r : Live_bullets())
            if (r->state == state && r->value == v) out.push_back(r);
        return out;
    }
};

// ---------------------------------------------------------------- phase 6

TEST_F(Kind37_late_rows, Phase6BurstEveryField) {
    // Bullet i draws vx = r(5), vy = r(2.5) - 2.5, then its value; graphic 12, state 1, facing down,
    // speed 0, mode 1, spin sense +1 even / -1 odd. The age-0 scan adds 0.05 to vy and turns it by
    // sense x 4 pi/25; with speed 0 the move is the velocity alone: (200 + vx, 100 + vy + 0.05).
    auto burst = [](int n) {
        return [n](Game_draws& g, int v) {
            Rows rows;
            for (int i = 0; i < n; ++i) {
                const float vx = g.Sym_float(5.0f);
                const float up = g.Sym_float(2.5f);
                const float vy = up - 2.5f + 0.05f;
                const int val = g.Sym_int(10000) + v;
                const float s = sense_of(i);
                rows.push_back({i, Want{.graphic = 12, .state = 1, .x = 200.0f + vx, .y = 100.0f + vy, .speed = 0.0f,
                                        .angle = Half_pi + s * 0.50265482457424, .value = val,
                                        .colour_override = -1, .grace = 0, .is_protected = 0, .can_hit = 1,
                                        .draw_mode = 1.0f, .alpha = 255.0f, .w3 = s, .vx = vx, .vy = vy}});
            }
            return rows;
        };
    };
    Check_volleys({
        // 40 of three draws each: 120; a flash each, the shot sound, no copy yet (sound 40 silent).
        {"burst of 40", 6, 5, 0, 40, 120, {39, -40}, burst(40), false, 21, 40},
        {"raw 4: burst of 30", 6, 4, 0, 30, 90, {39}, burst(30), false, 21, 30},
        // Loads pending: vx 0, vy -2.5 + 0.05 = -2.45, so all stand at (200, 97.55).
        {"pending", 6, 5, 0, 40, 0, {39}, [](Game_draws&, int v) {
             return Rows{{39, Want{.x = 200.0f, .y = 97.55f, .angle = Half_pi - 0.50265482457424, .value = v,
                                   .w3 = -1.0f, .vx = 0.0f, .vy = -2.45f}}};
         }, false, 21, -1, true},
        // The period: 80 at raw 5, 100 at raw 4.
        {"t 80", 6, 5, 80, 40, 120},
        {"t 79", 6, 5, 79, 0, 0, {-39}},
        {"raw 4 t 80", 6, 4, 80, 0, 0},
        {"raw 4 t 100", 6, 4, 100, 30, 90},
    });
}

TEST_F(Kind37_late_rows, Phase6StopsAtFiftyLaysCopiesAndShootsOffAtHundred) {
    // A seed whose bullet 0 stays well inside: |vx| < 2 and vy > -2, so after 50 frames it stands within
    // 100 px of x = 200 and above y = 100 - 100 + 63.75.
    const int seed = Seed_where([](Game_draws& g) {
        const float vx = g.Sym_float(5.0f);
        const float vy = g.Sym_float(2.5f) - 2.5f;
        return std::fabs(vx) < 2.0f && vy > -2.0f;
    });
    Game_draws g(seed);
    const float vx = g.Sym_float(5.0f);
    const float vy = g.Sym_float(2.5f) - 2.5f;
    const int drawn = g.Sym_int(10000);
    Start(37, 6, 5);
    Reseed(seed);
    Step();  // age 0
    const int v = drawn + Value();
    Bullet_rec& r = boss->bullets->Rec(0);
    ASSERT_EQ(r.value, v);
    Run(49);  // ages 1 ... 49: 50 turns of 4 pi/25 make 8 pi, so it faces down again
    // Fifty gravity steps: vy + 50 x 0.05; moved 50 vx across and 50 vy + 0.05 (1 + ... + 50) = 50 vy +
    // 63.75 down.
    const float x50 = 200.0f + 50.0f * vx, y50 = 100.0f + 50.0f * vy + 63.75f;
    boss_test::Expect_pins({
        {"age 49: vy", r.vel->y, vy + 2.5f, 1e-4},
        {"age 49: vx", r.vel->x, vx, 0},
        {"age 49: angle", boss_test::turn_between(r.angle, Half_pi), 0.0, 1e-9},
        {"age 49: x", r.pos->x, x50, 1e-2},
        {"age 49: y", r.pos->y, y50, 1e-2},
        {"age 49: no copies", Bullets(2), 0, 0},
        {"age 49: no copy sound", Sounded(40), 0, 0},
    });
    const float rx = r.pos->x, ry = r.pos->y;
    Step();  // age 50: stops where it is and drops its first copy, scanned in the same pass
    const std::vector<Bullet_rec*> copies = Valued(2, v);
    ASSERT_EQ(copies.size(), 1u);
    boss_test::Expect_pins({
        {"age 50: vx", r.vel->x, 0.0f, 0},
        {"age 50: vy", r.vel->y, 0.0f, 0},
        {"age 50: x", r.pos->x, rx, 0},
        {"age 50: y", r.pos->y, ry, 0},
        {"age 50: copy sound", Sounded(40), 1, 0},
    });
    // The copy: own graphic, state 2, its parent's angle (down) and value, speed 0 + 0.2 and alpha 0 + 2 in
    // the same pass, then one step of 0.2 down.
    boss_test::Expect_fields(*copies[0], Want{.row = "first copy", .graphic = 12, .state = 2, .x = rx, .y = ry + 0.2f,
                                              .speed = 0.2f, .angle = Half_pi, .value = v, .colour_override = -1,
                                              .grace = 0, .draw_mode = 1.0f, .alpha = 2.0f});
    Step();  // age 51: odd, no copy
    EXPECT_EQ(Valued(2, v).size(), 1u);
    EXPECT_FALSE(Sounded(40));
    Run(48);  // ages 52 ... 99: still, a copy every even age (52 ... 98: 24 more)
    EXPECT_EQ(Valued(2, v).size(), 25u);
    EXPECT_EQ(r.speed, 0.0f);
    Step();  // age 100: the 26th copy, then 0.8 faster, one step of 0.8 down
    EXPECT_EQ(Valued(2, v).size(), 26u);
    EXPECT_EQ(r.speed, 0.8f);
    EXPECT_NEAR(r.pos->x, rx, 1e-3);
    EXPECT_NEAR(r.pos->y, ry + 0.8f, 1e-3);
}

// ---------------------------------------------------------------- phase 7

TEST_F(Kind37_late_rows, Phase7RingEveryField) {
    // The base, then per bullet its value and w = r(5) + 10; graphic 12, state 1, speed 3, mode 1, grace
    // 100, w1 = w, w2 = +1 even / -1 odd. The age-0 scan curls it by w2 x pi/100 and adds 0.015 to the
    // speed before the move; no drop at age 0 (0 mod w = 0, w/2 >= 2). Every bullet is read, so the 30
    // draws of w show the whole of 5..15.
    auto ring = [](int n) {
        return [n](Game_draws& g, int v) {
            const double base = g.Sym_double(Two_pi);
            Rows rows;
            for (int i = 0; i < n; ++i) {
                const int val = g.Sym_int(10000) + v;
                const int w = g.Sym_int(5) + 10;
                const float s = sense_of(i);
                const double a = base + Two_pi / n * i + s * 0.03141592653589;
                const Float_pair p = boss_test::Moved(200.0f, 100.0f, a, 3.015f);
                rows.push_back({i, Want{.graphic = 12, .state = 1, .x = p.x, .y = p.y, .speed = 3.015f, .angle = a,
                                        .value = val, .colour_override = -1, .grace = 100, .is_protected = 0,
                                        .can_hit = 1, .draw_mode = 1.0f, .alpha = 255.0f,
                                        .w3 = static_cast<float>(w), .w4 = s}});
            }
            return rows;
        };
    };
    Check_volleys({
        {"ring of 30", 7, 5, 0, 30, 1 + 2 * 30, {39, -40}, ring(30), false, 21, 30},
        {"raw 4: ring of 20", 7, 4, 0, 20, 1 + 2 * 20, {39}, ring(20), false, 21, 20},
        // Loads pending: w = 10 for all.
        {"pending", 7, 5, 0, 30, 0, {39}, [](Game_draws&, int v) {
             return Rows{{1, Want{.angle = Two_pi / 30 - 0.03141592653589, .value = v, .w3 = 10.0f, .w4 = -1.0f}}};
         }, false, 21, -1, true},
        // The period: 50 at raw 5, 100 at raw 4.
        {"t 50", 7, 5, 50, 30, 61},
        {"t 49", 7, 5, 49, 0, 0},
        {"raw 4 t 50", 7, 4, 50, 0, 0},
        {"raw 4 t 100", 7, 4, 100, 20, 41},
    });
}

TEST_F(Kind37_late_rows, Phase7FirstCopyAtHalfItsInterval) {
    // A seed whose bullet 0 draws w = 5: it drops at ages with a mod 5 = 2, the first at age 2, and so do
    // the other bullets with w = 5 (2 mod w = w/2 only for w = 5 in 5..15); no bullet drops at age 1. The
    // seed has a second w = 5, and the first two copies' relaunch ages r(100) + 200 lie near the two ends
    // of 100..300 (at most 130, at least 270), so a narrower range shows.
    auto ws = [](Game_draws& g) {
        std::vector<int> out;
        g.Skip(1);
        for (int i = 0; i < 30; ++i) {
            g.Skip(1);
            out.push_back(g.Sym_int(5) + 10);
        }
        return out;
    };
    auto count_fives = [](const std::vector<int>& w) {
        int n = 0;
        for (int x : w) n += x == 5 ? 1 : 0;
        return n;
    };
    const int seed = Seed_where([&](Game_draws& g) {
        const std::vector<int> w = ws(g);
        if (w[0] != 5 || count_fives(w) < 2) return false;
        const int first = g.Sym_int(100) + 200;
        const int second = g.Sym_int(100) + 200;
        return first <= 130 && second >= 270;
    });
    Game_draws g(seed);
    const int fives = count_fives(ws(g));
    const int wait = g.Sym_int(100) + 200;  // bullet 0's copy draws first at age 2
    const int wait1 = g.Sym_int(100) + 200;
    Game_draws h(seed);
    const double base = h.Sym_double(Two_pi);

    Start(37, 7, 5);
    Reseed(seed);
    Step();  // age 0
    Step();  // age 1
    EXPECT_EQ(Bullets(2), 0);
    EXPECT_FALSE(Sounded(39));
    EXPECT_EQ(Draws(), 61u);
    const Bullet_rec& p = boss->bullets->Rec(0);
    // Two moves: at 3.015 after one curl, at 3.03 after two.
    const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, base + 0.03141592653589, 3.015f);
    const Float_pair p2 = boss_test::Moved(p1.x, p1.y, base + 2 * 0.03141592653589, 3.03f);
    Step();  // age 2
    EXPECT_EQ(Bullets(2), fives);
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(61 + fives));
    EXPECT_TRUE(Sounded(39));
    const std::vector<Bullet_rec*> copies = boss_test::Fired_last_frame(*boss, 2);
    ASSERT_FALSE(copies.empty());
    // Dropped where the parent stood after two moves, after its third curl and speed step: angle base +
    // 3 pi/100, kept speed 3 + 3 x 0.015 = 3.045; at age 0 it is short of its relaunch age and rests.
    boss_test::Expect_fields(*copies[0], Want{.row = "copy of bullet 0", .graphic = 12, .state = 2, .x = p2.x,
                                              .y = p2.y, .speed = 0.0f, .angle = base + 3 * 0.03141592653589,
                                              .value = p.value, .colour_override = -1, .grace = 200,
                                              .is_protected = 0, .draw_mode = 1.0f, .alpha = 255.0f, .w3 = 2.0f,
                                              .w4 = 1.0f, .w5 = 3.045f, .w6 = static_cast<float>(wait)});
    EXPECT_NEAR(p.speed, 3.045f, 1e-5);
    ASSERT_GE(copies.size(), 2u);
    boss_test::Expect_fields(*copies[1], Want{.row = "second copy", .state = 2, .speed = 0.0f, .w3 = 2.0f, .w5 = 3.045f,
                                              .w6 = static_cast<float>(wait1)});

    // The relaunch at the copy's age w4 exactly (the copy moved on by hand to the frame before): it rests
    // at w4 - 1, takes the kept 3.045 and sounds 40 at w4, then curls by +pi/100 and gains 0.015 a frame
    // while w4 + 100 > w3 + e, that is up to e = w4 + 97 (2 + w4 + 97 < w4 + 100), not at w4 + 98.
    Bullet_rec& c = *copies[0];
    const double ca = c.angle;
    const float cx = c.pos->x, cy = c.pos->y;
    c.frame = wait - 1;
    Step();
    EXPECT_EQ(c.speed, 0.0f);
    EXPECT_FALSE(Sounded(40));
    Step();  // e = w4
    EXPECT_NEAR(c.speed, 3.045f, 1e-5);
    EXPECT_TRUE(Sounded(40));
    const Float_pair off = boss_test::Moved(cx, cy, ca, 3.045f);
    EXPECT_NEAR(c.pos->x, off.x, 1e-3);
    EXPECT_NEAR(c.pos->y, off.y, 1e-3);
    EXPECT_NEAR(boss_test::turn_between(c.angle, ca), 0.0, 1e-9);
    Step();  // e = w4 + 1
    EXPECT_NEAR(c.speed, 3.06f, 1e-5);
    EXPECT_NEAR(boss_test::turn_between(c.angle, ca + Pi / 100), 0.0, 1e-9);
    c.frame = wait + 97;
    Step();
    EXPECT_NEAR(boss_test::turn_between(c.angle, ca + 2 * Pi / 100), 0.0, 1e-9);
    Step();  // e = w4 + 98: no curl, still faster
    EXPECT_NEAR(boss_test::turn_between(c.angle, ca + 2 * Pi / 100), 0.0, 1e-9);
    EXPECT_NEAR(c.speed, 3.09f, 1e-4);
}

// ---------------------------------------------------------------- phase 8

TEST_F(Kind37_late_rows, Phase8FiveRingsEveryField) {
    // Each ring: its base, its offset w = r(50) + 50, then n bullets k at base + k step, speed 1.5, mode 1,
    // a value each, w1 = w. The age-0 beat b = w mod 100 sets can-hit and alpha.
    struct Ring {
        int n, graphic;
        double step;
    };
    auto ring = [](Ring r, int can_hit, float alpha) {
        return [r, can_hit, alpha](Game_draws& g, int v) {
            const double base = g.Sym_double(Two_pi);
            const float w = static_cast<float>(g.Sym_int(50) + 50);
            const int v0 = g.Sym_int(10000) + v;
            const int v1 = g.Sym_int(10000) + v;
            const double last = base + (r.n - 1) * r.step;
            const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, base, 1.5f);
            const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, base + r.step, 1.5f);
            const Float_pair pl = boss_test::Moved(200.0f, 100.0f, last, 1.5f);
            Want first{.graphic = r.graphic, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.5f, .angle = base,
                       .value = v0, .colour_override = -1, .grace = 0, .is_protected = 0, .draw_mode = 1.0f,
                       .w3 = w};
            if (can_hit >= 0) {
                first.can_hit = can_hit;
                first.alpha = alpha;
            }
            return Rows{{0, first},
                        {1, Want{.graphic = r.graphic, .x = p1.x, .y = p1.y, .angle = base + r.step, .value = v1, .w3 = w}},
                        {-1, Want{.graphic = r.graphic, .x = pl.x, .y = pl.y, .angle = last, .w3 = w}}};
        };
    };
    const Ring fine3{200, 3, 0.03141592653589}, mid10{100, 10, 0.06283185307178}, wide19{50, 19, 0.12566370614356},
        fine8{200, 8, 0.03141592653589}, fine13{200, 13, 0.03141592653589};
    // Seeds whose ring offset starts its beat in the fade (50..74) and in the return (75..99).
    auto offset = [](Game_draws& g) {
        g.Skip(1);
        return g.Sym_int(50) + 50;
    };
    const int fading = Seed_where([&offset](Game_draws& g) { const int w = offset(g); return w >= 50 && w < 75; });
    // The last two near the range's ends (0..100), so a narrower range shows.
    const int back = Seed_where([&offset](Game_draws& g) { const int w = offset(g); return w >= 95 && w < 100; });
    const int harmful = Seed_where([&offset](Game_draws& g) { return offset(g) <= 5; });
    Check_volleys({
        // b in 50..74: harmless at once and 10.2 fainter; b in 75..99: can-hit as fired, alpha capped at
        // 255; b below 50: harmful.
        {"c 0 fading", 8, 5, 0, 200, 2 + 200, {39}, ring(fine3, 0, 255.0f - 10.2f), false, fading, 200},
        {"c 0 coming back", 8, 5, 0, 200, 2 + 200, {39}, ring(fine3, 1, 255.0f), false, back},
        {"c 0 harmful", 8, 5, 0, 200, 2 + 200, {39}, ring(fine3, 1, 255.0f), false, harmful},
        // Loads pending: w = 50, b = 50: the fade at once.
        {"c 0 pending", 8, 5, 0, 200, 0, {39}, [](Game_draws&, int v) {
             return Rows{{0, Want{.angle = 0.0, .value = v, .can_hit = 0, .alpha = 244.8f, .w3 = 50.0f}}};
         }, false, 21, -1, true},
        // Raw 5, P = 300: the rings at P/5 steps.
        {"c 60", 8, 5, 60, 100, 2 + 100, {39}, ring(mid10, -1, 0.0f)},
        {"c 59", 8, 5, 59, 0, 0},
        {"c 120", 8, 5, 120, 50, 2 + 50, {39}, ring(wide19, -1, 0.0f)},
        {"c 180", 8, 5, 180, 200, 2 + 200, {39}, ring(fine8, -1, 0.0f)},
        {"c 240", 8, 5, 240, 200, 2 + 200, {39}, ring(fine13, -1, 0.0f)},
        {"t 300 starts the cycle again", 8, 5, 300, 200, 2 + 200, {39}, ring(fine3, -1, 0.0f)},
        // Raw 4, P = 500: the same rings at 100-frame steps, and none at 60.
        {"raw 4 c 60", 8, 4, 60, 0, 0},
        {"raw 4 c 100", 8, 4, 100, 100, 2 + 100, {39}, ring(mid10, -1, 0.0f)},
        {"raw 4 c 400", 8, 4, 400, 200, 2 + 200, {39}, ring(fine13, -1, 0.0f)},
    });
}

// ---------------------------------------------------------------- phase 9

TEST_F(Kind37_late_rows, Phase9FourVolleysEveryField) {
    // Each bullet: state 1, mode 1, a value, w1 = its speed; the age-0 beat (0 < 100) keeps the speed and
    // can-hit 1, then the move.
    auto bullet = [](int graphic, double a, float s, int val) {
        const Float_pair p = boss_test::Moved(200.0f, 100.0f, a, s);
        return Want{.graphic = graphic, .state = 1, .x = p.x, .y = p.y, .speed = s, .angle = a, .value = val,
                    .colour_override = -1, .grace = 0, .is_protected = 0, .can_hit = 1, .draw_mode = 1.0f,
                    .alpha = 255.0f, .w3 = s};
    };
    // A ring of n, graphic g, at 1.5: bullets 0, 1 and the last.
    auto ring = [&bullet](int n, int graphic, double step) {
        return [=](Game_draws& g, int v) {
            const double base = g.Sym_double(Two_pi);
            const int v0 = g.Sym_int(10000) + v;
            const int v1 = g.Sym_int(10000) + v;
            g.Skip(n - 3);
            const int vl = g.Sym_int(10000) + v;
            return Rows{{0, bullet(graphic, base, 1.5f, v0)},
                        {1, bullet(graphic, base + step, 1.5f, v1)},
                        {-1, bullet(graphic, base + (n - 1) * step, 1.5f, vl)}};
        };
    };
    // Streams j of m bullets k (slot m j + k) at 0.5 + 0.15 k: the first, the last of the first stream and
    // the last of all.
    auto streams = [&bullet](int count, int m, int graphic, double first, double apart) {
        return [=](Game_draws& g, int v) {
            const int v0 = g.Sym_int(10000) + v;
            g.Skip(m - 2);
            const int vk = g.Sym_int(10000) + v;
            g.Skip(count * m - m - 1);
            const int vl = g.Sym_int(10000) + v;
            const float fast = 0.5f + 0.15f * static_cast<float>(m - 1);
            return Rows{{0, bullet(graphic, aim - first, 0.5f, v0)},
                        {m - 1, bullet(graphic, aim - first, fast, vk)},
                        {-1, bullet(graphic, aim - first + (count - 1) * apart, fast, vl)}};
        };
    };
    Check_volleys({
        // Raw 5, P = 150: c = 0, 37, 75, 112.
        {"c 0: ring of 200", 9, 5, 0, 200, 1 + 200, {39}, ring(200, 3, 0.03141592653589), false, 21, 200},
        // Three streams of 30 at aim - pi/4 + j pi/4; the last at 0.5 + 0.15 x 29 = 4.85.
        {"c 37: three streams", 9, 5, 37, 90, 90, {39}, streams(3, 30, 12, 0.78539816339725, 0.78539816339725)},
        {"c 36", 9, 5, 36, 0, 0},
        // Five streams of 30 at aim - pi/80 + j pi/160.
        {"c 75: five streams", 9, 5, 75, 150, 150, {39},
         streams(5, 30, 8, 0.0392699081698625, 0.01963495408493125)},
        {"c 112: ring of 20", 9, 5, 112, 20, 1 + 20, {39}, ring(20, 19, Two_pi / 20)},
        {"c 111", 9, 5, 111, 0, 0},
        // Raw 4, P = 300: c = 75, 150, 225; streams of 20 (last at 0.5 + 0.15 x 19 = 3.35), a ring of 10.
        {"raw 4 c 37", 9, 4, 37, 0, 0},
        {"raw 4 c 75", 9, 4, 75, 60, 60, {39}, streams(3, 20, 12, 0.78539816339725, 0.78539816339725)},
        {"raw 4 c 150", 9, 4, 150, 100, 100, {39}, streams(5, 20, 8, 0.0392699081698625, 0.01963495408493125)},
        {"raw 4 c 225", 9, 4, 225, 10, 1 + 10, {39}, ring(10, 19, Two_pi / 10)},
    });
}

TEST_F(Kind37_late_rows, Phase9RingAnglesToTheLastBit) {
    // Bullet k of the 200-ring at base + k x pi/100, worked left to right as written ((k pi)/100, with pi
    // as 3.141592653589): for 111 of the 200 k it differs in the last bit from k x 0.03141592653589, and a
    // replay keeps every bit. The pools' move brings it into [0, 2 pi) by whole turns of 6.283185307178.
    Game_draws g(21);
    const double base = g.Sym_double(Two_pi);
    Start(37, 9, 5);
    Reseed(21);
    Step();
    const std::vector<Bullet_rec*> ring = boss_test::Fired_last_frame(*boss);
    ASSERT_EQ(ring.size(), 200u);
    int apart = 0;
    for (int k = 0; k < 200; ++k) apart += ring[static_cast<std::size_t>(k)]->angle != boss_test::wrap(base + k * Pi / 100);
    EXPECT_EQ(apart, 0);
}

// ---------------------------------------------------------------- phase 10

// The ring of 20 of graphic 8 at 2.5 (state 1, mode 1, a value each) from (bx, by), and the copy each
// drops at age 0 in the slot 20 above it: state 2, same angle and value, speed 0 + 0.05 and alpha 0 + 2
// in the same pass, then moved 0.05. Bullets 0 and 19 and their copies.
std::function<Rows(Game_draws&, int)> Phase10_ring(float bx, float by) {
    return [bx, by](Game_draws& g, int v) {
        const double base = g.Sym_double(Two_pi);
        const int v0 = g.Sym_int(10000) + v;
        g.Skip(18);
        const int v19 = g.Sym_int(10000) + v;
        const double a19 = base + Two_pi / 20 * 19;
        const Float_pair p0 = boss_test::Moved(bx, by, base, 2.5f), p19 = boss_test::Moved(bx, by, a19, 2.5f);
        const Float_pair c0 = boss_test::Moved(bx, by, base, 0.05f), c19 = boss_test::Moved(bx, by, a19, 0.05f);
        return Rows{{0, Want{.graphic = 8, .state = 1, .x = p0.x, .y = p0.y, .speed = 2.5f, .angle = base, .value = v0,
                             .colour_override = -1, .grace = 0, .is_protected = 0, .can_hit = 1, .draw_mode = 1.0f,
                             .alpha = 255.0f}},
                    {19, Want{.graphic = 8, .state = 1, .x = p19.x, .y = p19.y, .angle = a19, .value = v19}},
                    {20, Want{.graphic = 8, .state = 2, .x = c0.x, .y = c0.y, .speed = 0.05f, .angle = base, .value = v0,
                              .colour_override = -1, .grace = 0, .is_protected = 0, .draw_mode = 1.0f, .alpha = 2.0f}},
                    {39, Want{.graphic = 8, .state = 2, .x = c19.x, .y = c19.y, .speed = 0.05f, .angle = a19,
                              .value = v19, .alpha = 2.0f}}};
    };
}

// The laser set after the ring's 21 draws: its angle, the long laser's value, then per short laser its
// length r(100) + 200, its spread r(pi/4) and its value. All at the player (200, 400), speed 0, width 2,
// harmless, hit ratio 1, state 1, mode 1, work value 1 = the length; the spawn's graphic 3, no colour of
// its own, not protected; age 1 after the pool's move.
Rows Phase10_set(Game_draws& g, int v) {
    g.Skip(21);
    const double theta = g.Sym_double(Two_pi);
    const int lv = g.Sym_int(10000) + v;
    Rows rows{{0, Want{.graphic = 3, .state = 1, .x = 200.0f, .y = 400.0f, .speed = 0.0f, .length = 15000.0f,
                       .width = 2.0f, .hit_ratio = 1.0f, .angle = theta, .value = lv, .colour_override = -1,
                       .grace = 0, .hits_on = 0, .is_protected = 0, .age = 1, .draw_mode = 1.0f,
                       .alpha = 255.0f, .a1 = 15000.0f}}};
    for (int i = 0; i < 4; ++i) {
        const float length = g.Sym_float(100.0f) + 200.0f;
        const double spread = g.Sym_double(Pi / 4);
        const int val = g.Sym_int(10000) + v;
        rows.push_back({i + 1, Want{.graphic = 3, .state = 1, .x = 200.0f, .y = 400.0f, .speed = 0.0f, .length = length,
                                    .width = 2.0f, .hit_ratio = 1.0f,
                                    .angle = theta + Half_pi - Pi / 4 + i * 0.392699081698625 + spread, .value = val,
                                    .colour_override = -1, .hits_on = 0, .draw_mode = 1.0f, .a1 = length}});
    }
    return rows;
}

TEST_F(Kind37_late_rows, Phase10FirstFrameEveryField) {
    // t = 0 (raw 5): the ring of 20 and the laser set (1 + 20 + 1 + 1 + 3 x 4 = 35 draws), sounds 6 and 39;
    // the contact circle shows, radius 10 + 0, centred on the boss; the dash heads 200 px at the player,
    // to (200 + 200 cos(pi/2), 100 + 200) = (200, 300).
    auto contact = [this](float target_y) {
        return [this, target_y] {
            boss_test::Expect_pins({
                {"contact shown", boss->contact_on, 1, 0},
                {"contact radius", boss->contact_circle.r, 10.0f, 0},
                {"contact x", boss->contact_circle.centre->x, 200.0f, 0},
                {"contact y", boss->contact_circle.centre->y, 100.0f, 0},
                {"dash on", boss->body1->mover->active, 1, 0},
                {"dash x", boss->body1->mover->target_x, 200.0f, 1e-3},
                {"dash y", boss->body1->mover->target_y, target_y, 1e-3},
            });
        };
    };
    Check_volleys({
        {"ring and copies", 10, 5, 0, 40, 35, {6, 39, -9}, Phase10_ring(200.0f, 100.0f), false, 21, 20, false,
         contact(300.0f)},
        {"laser set", 10, 5, 0, 5, 35, {6}, Phase10_set, true},
        // Raw 4: a dash of 100, to (200, 200); the ring of 10, the set as at raw 5 (1 + 10 + 14 draws).
        {"raw 4", 10, 4, 0, 20, 25, {6, 39}, {}, false, 21, 10, false, contact(200.0f)},
    });
}

TEST_F(Kind37_late_rows, Phase10RingDropsACopyEveryTenAges) {
    // Loads pending: the ring's base 0, bullet 0 heads right at 2.5. Its copies gain 0.05 and 2 of alpha
    // a frame: after ages 0 ... 9 the first has 10 x 0.05 = 0.5 and 10 x 2 = 20. Ages 1 to 9 drop none;
    // age 10 drops the second copies, bullet 0's where it stands after ten moves, (200 + 25, 100), moved
    // 0.05 in its first pass.
    Start(37, 10, 5);
    Set_pending(true);
    Step();
    Run(9);
    EXPECT_EQ(Bullets(2), 20);
    const Bullet_rec& first = boss->bullets->Rec(20);
    EXPECT_EQ(first.state, 2);
    EXPECT_NEAR(first.speed, 0.5f, 1e-5);
    EXPECT_NEAR(first.alpha, 20.0f, 1e-4);
    Step();
    EXPECT_EQ(Bullets(2), 40);
    const std::vector<Bullet_rec*> second = boss_test::Fired_last_frame(*boss, 2);
    ASSERT_EQ(second.size(), 20u);
    boss_test::Expect_fields(*second[0], Want{.row = "age-10 copy of bullet 0", .graphic = 8, .state = 2, .x = 225.05f,
                                              .y = 100.0f, .speed = 0.05f, .angle = 0.0, .value = Value(),
                                              .draw_mode = 1.0f, .alpha = 2.0f});
    Set_pending(false);
}

TEST_F(Kind37_late_rows, Phase10ContactRadiusGrowsToItsRawFiveSize) {
    // (raw x 0.5 + 1) x 25 / 100 x t + 10 at raw 5: 3.5 x 0.25 = 0.875 a frame; 10.875 at t = 1, 96.625
    // at t = 99, kept from then on.
    Start(37, 10, 5);
    Step();
    Step();
    EXPECT_FLOAT_EQ(boss->contact_circle.r, 10.875f);
    Start(37, 10, 5);
    boss->body1->t = 99;
    Step();
    EXPECT_FLOAT_EQ(boss->contact_circle.r, 96.625f);
    Step();
    EXPECT_FLOAT_EQ(boss->contact_circle.r, 96.625f);
}

TEST_F(Kind37_late_rows, Phase10FadeAndFlickerOfTheBossAndItsCircle) {
    // From a fresh start at each frame (strength 70, alpha 255): 2700 to 2899 the strength 70 - 0.35 (t -
    // 2700) and one step of -1.275 on the alpha; 2900 to 3199 both from s = sin((t - 2900) pi/120 - pi/2),
    // strength 20 s and alpha 50 s; outside those frames neither is touched.
    auto s_at = [](int t) { return std::sin((t - 2900) * 0.026179938779908332 - Half_pi); };
    struct Case {
        int t;
        double strength, alpha;
    };
    const Case cases[] = {
        {2699, 70.0, 255.0},
        {2700, 70.0, 255.0 - 1.275},
        {2899, 70.0 - 0.35 * 199, 255.0 - 1.275},
        {2900, -20.0, -50.0},
        {3020, 20.0, 50.0},
        {3199, 20.0 * s_at(3199), 50.0 * s_at(3199)},
        {3200, 70.0, 255.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Start(37, 10, 5);
        boss->body1->t = c.t;
        Set_pending(true);
        Step();
        Set_pending(false);
        EXPECT_NEAR(boss->contact_alpha, c.strength, 1e-4);
        EXPECT_NEAR(boss->body1->alpha, c.alpha, 1e-4);
    }
    // At 3199 both are just below 0: s = sin(299 pi/120 - pi/2) = -sin(pi/120) = -0.02618.
    EXPECT_NEAR(s_at(3199), -0.0261769, 1e-6);
}

TEST_F(Kind37_late_rows, Phase10CourseAndWhereItsVolleysLeave) {
    // The dashes every 120 frames before 1200: at 120 but not at 119; at 1200 and 2600 the move to the
    // middle (200, 220) instead; none at 2640; from 2700 at 2760 but not at 2700 (2700 mod 120 = 60).
    struct Dash {
        int t;
        int on;
        float x, y;
    };
    const Dash dashes[] = {{120, 1, 200.0f, 300.0f},  {119, 0, 0.0f, 0.0f},  {1200, 1, 200.0f, 220.0f},
                           {2600, 1, 200.0f, 220.0f}, {2640, 0, 0.0f, 0.0f}, {2700, 0, 0.0f, 0.0f},
                           {2760, 1, 200.0f, 300.0f}};
    for (const Dash& d : dashes) {
        SCOPED_TRACE(d.t);
        Start(37, 10, 5);
        boss->body1->t = d.t;
        Step();
        EXPECT_EQ(boss->body1->mover->active, d.on);
        if (d.on == 1) {
            EXPECT_NEAR(boss->body1->mover->target_x, d.x, 1e-3);
            EXPECT_NEAR(boss->body1->mover->target_y, d.y, 1e-3);
        }
    }
    // The course sets body 1's place before the volleys, so the ring leaves from there. t = 1500: the
    // spiral at f = 100, phi = 2 pi: (200 + 200/600 x 100, 220 + 0) = (233.333, 220).
    // t = 2100: the first sweep, (400 - 400/300 x 100, 220 + 220 cos(100 x 0.0465421133865037 - pi/2)).
    // t = 2400: the second sweep, (200 - 200 sin(1100 x 2 pi/100 + pi/2), 440 - 100 x 440/300) = (0, 293.333).
    const float wave_y = static_cast<float>(220.0 + 220.0 * std::cos(100 * 0.0465421133865037 - Half_pi));
    const float side_x = static_cast<float>(200.0 - 200.0 * std::sin(1100 * 0.06283185307178 + Half_pi));
    Check_volleys({
        {"spiral", 10, 5, 1500, 40, 35, {39, 6}, Phase10_ring(233.3333f, 220.0f)},
        {"first sweep", 10, 5, 2100, 40, 35, {39, 6}, Phase10_ring(266.6667f, wave_y)},
        {"second sweep", 10, 5, 2400, 40, 35, {39, 6}, Phase10_ring(side_x, 293.3333f)},
        // 1200 to 2599 the ring every 100 and the set every 150: at 1600 the ring alone (21 draws), at 1650
        // the set alone (14), at 1550 neither.
        {"ring alone", 10, 5, 1600, 40, 21, {39, -6}},
        {"set alone", 10, 5, 1650, 5, 14, {6, -39}, {}, true},
        {"neither", 10, 5, 1550, 0, 0, {-6, -39}},
    });
}

TEST_F(Kind37_late_rows, Phase10CornerRingsAndGlowEveryField) {
    const Float_pair corners[4] = {{0.0f, 0.0f}, {400.0f, 0.0f}, {0.0f, 440.0f}, {400.0f, 440.0f}};
    // Four rings of n, one per corner in order, each its base then its values; graphic 3, state 0, speed
    // 0.5, mode 1, fired at the boss and moved onto its corner, flashed there. Slot first + n c + i; the
    // twin first skips `skip` draws. The first and second bullet of each corner and the last of all.
    auto corner_rings = [corners](int n, int first, int skip) {
        return [=](Game_draws& g, int v) {
            g.Skip(skip);
            Rows rows;
            for (int c = 0; c < 4; ++c) {
                const double base = g.Sym_double(Two_pi);
                const int v0 = g.Sym_int(10000) + v;
                const int v1 = g.Sym_int(10000) + v;
                g.Skip(n - 3);
                const int vl = g.Sym_int(10000) + v;
                const Float_pair k = corners[c];
                const double a1 = base + Two_pi / n, al = base + Two_pi / n * (n - 1);
                const Float_pair p0 = boss_test::Moved(k.x, k.y, base, 0.5f);
                const Float_pair p1 = boss_test::Moved(k.x, k.y, a1, 0.5f);
                const Float_pair pl = boss_test::Moved(k.x, k.y, al, 0.5f);
                rows.push_back({first + n * c, Want{.graphic = 3, .state = 0, .x = p0.x, .y = p0.y, .speed = 0.5f,
                                                    .angle = base, .value = v0, .colour_override = -1, .grace = 0,
                                                    .is_protected = 0, .can_hit = 1, .draw_mode = 1.0f,
                                                    .alpha = 255.0f}});
                rows.push_back({first + n * c + 1, Want{.x = p1.x, .y = p1.y, .angle = a1, .value = v1}});
                rows.push_back({first + n * c + n - 1, Want{.x = pl.x, .y = pl.y, .angle = al, .value = vl}});
            }
            return rows;
        };
    };
    // The flash of each corner's first bullet stands on the corner.
    auto flashed_at_corners = [this, corners](int n, int first) {
        return [=, this] {
            for (int c = 0; c < 4; ++c) {
                const std::size_t k = static_cast<std::size_t>(first + n * c);
                ASSERT_LT(k, flashes.size());
                EXPECT_EQ(flashes[k].x, corners[c].x) << c;
                EXPECT_EQ(flashes[k].y, corners[c].y) << c;
            }
        };
    };
    Check_volleys({
        // From 2600 every 60 (raw 5): the first at 2640, 4 x (1 + 40) = 164 draws; not at 2639.
        {"t 2640", 10, 5, 2640, 160, 164, {39}, corner_rings(40, 0, 0), false, 21, 160, false,
         flashed_at_corners(40, 0)},
        {"t 2639", 10, 5, 2639, 0, 0},
        {"raw 4 t 2640", 10, 4, 2640, 80, 84, {39}, corner_rings(20, 0, 0)},
        // From 3200 also every 80 at 40 (raw 5): at 3240 the first kind, then four of 25 (4 x 26 more).
        {"t 3240", 10, 5, 3240, 160 + 100, 164 + 104, {39}, corner_rings(25, 160, 164), false, 21, 260, false,
         flashed_at_corners(25, 160)},
        // Raw 4: every 120 at 60, four of 20; 3300 is not a first-kind frame (3300 mod 120 = 60).
        {"raw 4 t 3300", 10, 4, 3300, 80, 84, {39}, corner_rings(20, 0, 0)},
        {"t 3280", 10, 5, 3280, 0, 0},
        // t = 3200: one unused draw, then the glow over the whole field, brightened 0.6375 by its age-0 scan;
        // nothing else fires (3200 mod 60 = 20, 3200 mod 80 = 0).
        {"glow", 10, 5, 3200, 1, 1, {6, -39}, [](Game_draws&, int) {
             return Rows{{0, Want{.graphic = 3, .state = 2, .x = 200.0f, .y = 220.0f, .speed = 0.0f, .length = 800.0f,
                                  .width = 880.0f, .hit_ratio = 1.0f, .angle = 0.0, .value = 0, .colour_override = 7,
                                  .grace = 0, .hits_on = 0, .is_protected = 0, .age = 1, .draw_mode = 2.0f,
                                  .alpha = 0.6375f}}};
         }, true},
        {"t 3200 fires no bullet", 10, 5, 3200, 0, 1},
        {"t 3199 no glow", 10, 5, 3199, 0, 0, {}, {}, true},
    });
}

// ---------------------------------------------------------------- phase 11

TEST_F(Kind37_late_rows, Phase11SixVolleysEveryField) {
    // Every bullet: mode 1, a value, a flash; the scan sets its alpha to the meter, 0 on the first frame
    // (the player at (200, 400) counts as moved).
    auto bullet = [](int graphic, int state, double a, float s, int val) {
        const Float_pair p = boss_test::Moved(200.0f, 100.0f, a, s);
        return Want{.graphic = graphic, .state = state, .x = p.x, .y = p.y, .speed = s, .angle = a, .value = val,
                    .colour_override = -1, .grace = 0, .is_protected = 0, .can_hit = 1, .draw_mode = 1.0f,
                    .alpha = 0.0f};
    };
    // A ring of n: base, then values; bullets 0, 1 and the last, turned at age 0 by sense x turn.
    auto ring = [&bullet](int n, int even, int odd, int state, float s, double turn) {
        return [=](Game_draws& g, int v) {
            const double base = g.Sym_double(Two_pi);
            const int v0 = g.Sym_int(10000) + v;
            const int v1 = g.Sym_int(10000) + v;
            g.Skip(n - 3);
            const int vl = g.Sym_int(10000) + v;
            Want w0 = bullet(even, state, base + turn, s, v0);
            Want w1 = bullet(odd, state, base + Two_pi / n - turn, s, v1);
            const bool last_odd = (n - 1) % 2 == 1;
            Want wl = bullet(last_odd ? odd : even, state, base + Two_pi / n * (n - 1) + (last_odd ? -turn : turn), s,
                             vl);
            if (turn != 0.0) {
                w0.w3 = 1.0f;
                w1.w3 = -1.0f;
            }
            return Rows{{0, w0}, {1, w1}, {-1, wl}};
        };
    };
    // The state-3 ring of 18 (raw 5) and its side pairs: bullet i curls by sense x pi/120 at age 0, then
    // drops copies 18 + 2i + j at its place, graphic 3, state 4, angle its angle + pi/2 + j pi, speed 0,
    // a value each after the ring's; the copies rest, so they stay at (200, 100).
    auto shedding = [&bullet](int n) {
        return [=](Game_draws& g, int v) {
            const double base = g.Sym_double(Two_pi);
            const int v0 = g.Sym_int(10000) + v;
            const int v1 = g.Sym_int(10000) + v;
            g.Skip(n - 2);
            const int c00 = g.Sym_int(10000) + v;
            const int c01 = g.Sym_int(10000) + v;
            g.Skip(1);
            const int c11 = g.Sym_int(10000) + v;
            const double a0 = base + 0.026179938779908332, a1 = base + Two_pi / n - 0.026179938779908332;
            Want w0 = bullet(13, 3, a0, 2.0f, v0);
            w0.w3 = 1.0f;
            Want w1 = bullet(13, 3, a1, 2.0f, v1);
            w1.w3 = -1.0f;
            auto side = [](double a, int val) {
                return Want{.graphic = 3, .state = 4, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = a, .value = val,
                            .colour_override = -1, .grace = 0, .is_protected = 0, .draw_mode = 1.0f, .alpha = 0.0f};
            };
            return Rows{{0, w0},
                        {1, w1},
                        {n, side(a0 + Half_pi, c00)},
                        {n + 1, side(a0 + Half_pi + Pi, c01)},
                        {n + 3, side(a1 + Half_pi + Pi, c11)}};
        };
    };
    // Falling bullets: vx = r(3), vy = r(1.5) - 1.5, angle r(2 pi), value; graphic 7, state 5, speed 0,
    // override 0; the age-0 scan adds 0.01 to vy (below 2), then the velocity moves it. Bullets 0 and last.
    auto falling = [](int n) {
        return [=](Game_draws& g, int v) {
            auto one = [&g, v] {
                const float vx = g.Sym_float(3.0f);
                const float drop = g.Sym_float(1.5f);
                const float vy = drop - 1.5f + 0.01f;
                const double a = g.Sym_double(Two_pi);
                const int val = g.Sym_int(10000) + v;
                return Want{.graphic = 7, .state = 5, .x = 200.0f + vx, .y = 100.0f + vy, .speed = 0.0f, .angle = a,
                            .value = val, .colour_override = 0, .grace = 0, .is_protected = 0, .can_hit = 1,
                            .draw_mode = 1.0f, .alpha = 0.0f, .vx = vx, .vy = vy};
            };
            const Want first = one();
            g.Skip(4 * (n - 2));
            return Rows{{0, first}, {-1, one()}};
        };
    };
    // Five streams j of m (slot m j + k), graphic 8, state 1, speed 1 + k x 0.1666666716337204, angle
    // aim - pi/100 + j pi/200: the first, the last of stream 0, the last of all (aim + pi/100).
    auto streams = [&bullet](int m) {
        return [=](Game_draws& g, int v) {
            const int v0 = g.Sym_int(10000) + v;
            g.Skip(m - 2);
            const int vk = g.Sym_int(10000) + v;
            g.Skip(4 * m - 1);
            const int vl = g.Sym_int(10000) + v;
            const float fast = 1.0f + static_cast<float>(m - 1) * 0.1666666716337204f;
            return Rows{{0, bullet(8, 1, aim - Pi / 100, 1.0f, v0)},
                        {m - 1, bullet(8, 1, aim - Pi / 100, fast, vk)},
                        {-1, bullet(8, 1, aim - Pi / 100 + 4 * Pi / 200, fast, vl)}};
        };
    };
    const double curl2 = 0.03490658503987778;
    auto meter = [this] {
        boss_test::Expect_pins({
            {"player x kept", boss->body1->work[0], 200.0, 0},
            {"player y kept", boss->body1->work[1], 400.0, 0},
            {"meter", boss->body1->work[2], 0.0, 0},
        });
    };
    Check_volleys({
        // Raw 5, P = 150: c = 0, 25, 50, 75, 100, 125.
        {"c 0: ring of 40", 11, 5, 0, 40, 41, {39, -40}, ring(40, 12, 12, 1, 2.0f, 0.0), false, 21, 40, false, meter},
        {"c 25: curling ring of 100", 11, 5, 25, 100, 101, {40, -39}, ring(100, 15, 15, 2, 1.5f, curl2)},
        {"c 24", 11, 5, 24, 0, 0},
        {"c 50: ring of 30", 11, 5, 50, 30, 31, {39}, ring(30, 10, 19, 1, 1.0f, 0.0)},
        // 18 + 2 x 18 copies; 1 + 18 + 36 draws; flashes for the ring only.
        {"c 75: shedding ring", 11, 5, 75, 18 + 36, 1 + 18 + 36, {40, -39}, shedding(18), false, 21, 18},
        {"c 100: falling", 11, 5, 100, 80, 4 * 80, {39}, falling(80), false, 21, 80},
        {"c 125: five streams", 11, 5, 125, 150, 150, {40}, streams(30)},
        {"c 126", 11, 5, 126, 0, 0},
        // Raw 4, P = 300: c = 0, 50, ..., 250 with the smaller counts; nothing at 25.
        {"raw 4 c 0", 11, 4, 0, 20, 21, {39}, ring(20, 12, 12, 1, 2.0f, 0.0)},
        {"raw 4 c 25", 11, 4, 25, 0, 0},
        {"raw 4 c 50", 11, 4, 50, 60, 61, {40}, ring(60, 15, 15, 2, 1.5f, curl2)},
        {"raw 4 c 100", 11, 4, 100, 15, 16, {39}, ring(15, 10, 19, 1, 1.0f, 0.0)},
        {"raw 4 c 150", 11, 4, 150, 8 + 16, 1 + 8 + 16, {40}, shedding(8)},
        {"raw 4 c 200", 11, 4, 200, 40, 160, {39}, falling(40)},
        {"raw 4 c 250", 11, 4, 250, 75, 75, {40}, streams(15)},
    });
}

TEST_F(Kind37_late_rows, Phase11MeterOnTheFirstFrames) {
    // Held still from the first frame: 0, then 8.5 on the second, every bullet's alpha with it.
    Start(37, 11, 5);
    Step();
    Step();
    EXPECT_EQ(boss->body1->work[2], 8.5);
    EXPECT_EQ(boss->bullets->Rec(0).alpha, 8.5f);
    // A player at (0, 0) matches the kept (0, 0) on the first frame: still, 0 + 8.5 at once.
    Start(37, 11, 5);
    player = Float_pair{0.0f, 0.0f};
    Step();
    EXPECT_EQ(boss->body1->work[2], 8.5);
    EXPECT_EQ(boss->bullets->Rec(0).alpha, 8.5f);
    player = Float_pair{200.0f, 400.0f};
}

TEST_F(Kind37_late_rows, Phase11TurnsDropsAndCapsAtTheirAges) {
    // Each case a fresh fight at a volley's frame with loads pending (base 0), bullet 0 (sense +1) moved on
    // by hand to the age before a switch.
    auto at = [this](int t) {
        Start(37, 11, 5);
        boss->body1->t = t;
        Set_pending(true);
        Step();
        return &boss->bullets->Rec(0);
    };
    // State 2 curls pi/90 a frame while its age is below 100.
    Bullet_rec* r = at(25);
    r->frame = 99;
    double a = r->angle;
    Step();
    EXPECT_NEAR(boss_test::turn_between(r->angle, a + 0.03490658503987778), 0.0, 1e-9);
    a = r->angle;
    Step();
    EXPECT_NEAR(boss_test::turn_between(r->angle, a), 0.0, 1e-12);

    // State 3 drops its pair at every age that is a multiple of 20 (none at 19), at its angle after the
    // turn + pi/2 and + 3 pi/2; the turn (pi/120) stops at 100, the drops do not.
    r = at(75);
    r->frame = 19;
    a = r->angle;
    Step();
    EXPECT_TRUE(boss_test::Fired_last_frame(*boss, 4).empty());
    EXPECT_NEAR(boss_test::turn_between(r->angle, a + 0.026179938779908332), 0.0, 1e-9);
    a = r->angle;
    Step();  // age 20
    std::vector<Bullet_rec*> pair = boss_test::Fired_last_frame(*boss, 4);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_TRUE(Sounded(40));
    const double turned = a + 0.026179938779908332;
    EXPECT_NEAR(boss_test::turn_between(pair[0]->angle, turned + Half_pi), 0.0, 1e-9);
    EXPECT_NEAR(boss_test::turn_between(pair[1]->angle, turned + Half_pi + Pi), 0.0, 1e-9);
    r->frame = 100;
    a = r->angle;
    Step();
    EXPECT_NEAR(boss_test::turn_between(r->angle, a), 0.0, 1e-12);
    EXPECT_EQ(boss_test::Fired_last_frame(*boss, 4).size(), 2u);

    // State 4 rests until 100, then gains 0.01 a frame up to 1.0.
    r = at(75);
    Bullet_rec& side = boss->bullets->Rec(18);
    ASSERT_EQ(side.state, 4);
    side.frame = 99;
    Step();
    EXPECT_EQ(side.speed, 0.0f);
    Step();
    EXPECT_EQ(side.speed, 0.01f);
    side.speed = 0.995f;
    Step();
    EXPECT_EQ(side.speed, 1.0f);

    // State 5's vy gains 0.01 a frame up to 2.0.
    r = at(100);
    r->vel->y = 1.985f;
    Step();
    EXPECT_NEAR(r->vel->y, 1.995f, 1e-6);
    Step();
    EXPECT_EQ(r->vel->y, 2.0f);
    Set_pending(false);
}

}  // namespace
