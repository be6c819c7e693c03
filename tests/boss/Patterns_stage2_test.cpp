// The stage-2 bosses (kinds 4-8) fought headless through the real boss update, with the stage's
// drawing of the boss pools after every frame.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"

namespace {

using namespace boss_test;

using Stage2 = Boss_fight;

// The turn left between an angle and the one expected, either way (0 when they agree).
double off(double got, double want) { return turn_between(got, want); }

// Where an object fired at (x, y) stands after its first step of `speed` along `angle`.
float step_x(float x, double angle, float speed) { return x + static_cast<float>(std::cos(angle)) * speed; }
float step_y(float y, double angle, float speed) { return y + static_cast<float>(std::sin(angle)) * speed; }

// The line of the boss's last move, from its target back to its start.
double hop_line(const Boss_control& b) {
    const Body_mover_rec& m = *b.body1->mover;
    return std::atan2(m.start_y - m.target_y, m.start_x - m.target_x);
}

// The aim from a point to the player, through float as the game aims.
double aim(float from_x, float from_y, const Float_pair& p) {
    return static_cast<double>(static_cast<float>(std::atan2(double(p.y - from_y), double(p.x - from_x))));
}

// ---------------------------------------------------------------- kind 4

// From the middle of the top a hop of 200 +- 50 px often finds no point in its box; from here every
// reach has points in it.
constexpr Float_pair hop_spot{100.0f, 100.0f};

TEST_F(Stage2, Kind4HopRingsThrowPartnersAlongTheHopLine) {
    struct Case {
        int raw, n;
        float speed_a;
    };
    // Rings of 7 L + 9 pairs; the ring bullets at 2 + 0.25 L, the partners at 3.5.
    for (const Case c : {Case{0, 9, 2.0f}, Case{5, 30, 2.75f}}) {
        Start(4, 0, c.raw, 1, false, hop_spot);
        Step();  // a = 0: the hop comes first, so this ring already throws along the new line
        const Body_mover_rec& m = *boss->body1->mover;
        ASSERT_EQ(m.active, 1);
        EXPECT_EQ(m.start_x, 100.0);
        EXPECT_EQ(m.start_y, 100.0);
        EXPECT_GE(m.target_x, 20.0f);
        EXPECT_LE(m.target_x, 380.0f);
        EXPECT_GE(m.target_y, 30.0f);
        EXPECT_LE(m.target_y, 250.0f);
        const double reach = std::hypot(m.target_x - 100.0, m.target_y - 100.0);
        EXPECT_GE(reach, 150.0 - 1e-3);  // 200 + a draw of up to 50 either way
        EXPECT_LE(reach, 250.0 + 1e-3);
        EXPECT_EQ(m.steps, 20);
        ASSERT_EQ(Bullets(), 2 * c.n);
        const double beta = hop_line(*boss);
        const std::vector<Bullet_rec*> v = Live_bullets();
        for (int i = 0; i < c.n; ++i) {
            const Bullet_rec& a = *v[static_cast<std::size_t>(2 * i)];
            const Bullet_rec& p = *v[static_cast<std::size_t>(2 * i + 1)];
            EXPECT_EQ(a.graphic, 8);
            EXPECT_EQ(p.graphic, 12);
            EXPECT_FLOAT_EQ(a.speed, c.speed_a);
            EXPECT_FLOAT_EQ(p.speed, 3.5f);
            EXPECT_EQ(a.draw_mode, 1.0f);
            // Even partners fly back along the hop, odd ones ahead, scattered by up to pi/50.
            EXPECT_LE(turn_between(p.angle, i % 2 == 0 ? beta : beta + Pi), Pi / 50 + 1e-9) << i;
            if (i > 0) {
                const Bullet_rec& before = *v[static_cast<std::size_t>(2 * i - 2)];
                EXPECT_NEAR(turn_between(a.angle, before.angle), Two_pi / c.n, 1e-9);
            }
        }
        ASSERT_EQ(flashes.size(), 1u);  // on the first partner, at the boss
        EXPECT_EQ(flashes[0].colour, 6);
        EXPECT_EQ(flashes[0].x, 100.0f);
        EXPECT_TRUE(Sounded(39));
        // a = 4: no hop, one base angle and one scatter per ring index.
        Run(3);
        const std::uint64_t before = Draws();
        Step();
        EXPECT_EQ(Draws() - before, 1u + static_cast<unsigned>(c.n)) << c.raw;
        EXPECT_EQ(Bullets(), 4 * c.n);
        Run(15);  // a = 5..19: rings at 8, 12 and 16
        EXPECT_EQ(Bullets(), 10 * c.n);
        const std::uint64_t quiet = Draws();
        Run(40);  // a = 20..59: nothing
        EXPECT_EQ(Draws(), quiet);
    }
}

TEST_F(Stage2, Kind4FailedHopKeepsTheLastLine) {
    // Loads pending: every draw is 0, so the hop tries 200 px straight to the right a thousand times
    // (past the box from x = 300) and the partners fly exactly on the old line.
    Start(4, 0, 0, 1, false, Float_pair{300.0f, 100.0f});
    Body_mover_rec& m = *boss->body1->mover;
    m.start_x = 300.0;
    m.start_y = 200.0;
    m.target_x = 300.0f;
    m.target_y = 100.0f;  // the last move went straight up: back along it is down
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Draws(), 0u);
    EXPECT_EQ(m.active, 0);
    EXPECT_EQ(m.target_y, 100.0f);
    const std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 18u);
    EXPECT_NEAR(v[1]->angle, Pi / 2, 1e-12);      // even partner: back down the hop line
    EXPECT_NEAR(v[3]->angle, 3 * Pi / 2, 1e-12);  // odd partner: ahead, up
    EXPECT_EQ(v[0]->angle, 0.0);                  // ring base 0
    EXPECT_FLOAT_EQ(v[1]->pos->y, 103.5f);
    EXPECT_EQ(boss->body1->pos->x, 300.0f);
    EXPECT_EQ(boss->body1->pos->y, 100.0f);
}

TEST_F(Stage2, Kind4ZigzagRingsSweepingStreamsAndAimedVolleys) {
    for (const int raw : {0, 5}) {
        const int L = raw == 5 ? 3 : 0;
        Start(4, 1, raw, 1, false, hop_spot);
        Step();  // c = 0: a hop and a ring
        EXPECT_EQ(boss->body1->mover->steps, 10);
        EXPECT_EQ(Bullets(), 2 * (2 * L + 6));
        Run(2);
        std::uint64_t before = Draws();
        Step();  // c = 3: a ring without a hop
        EXPECT_EQ(Draws() - before, 1u + static_cast<unsigned>(2 * L + 6));
        Run(116);  // to c = 119; the last hop (c = 70) has ended
        ASSERT_EQ(boss->body1->mover->active, 0);
        const Float_pair at = *boss->body1->pos;
        const double alpha = aim(at.x, at.y, player);
        before = Draws();
        Step();  // c = 120: both streams start straight away from the player
        EXPECT_EQ(Draws(), before);
        std::vector<Bullet_rec*> fresh;
        for (Bullet_rec* r : Live_bullets())
            if (r->frame == 1) fresh.push_back(r);
        ASSERT_EQ(static_cast<int>(fresh.size()), 2 * (L + 3));
        for (const Bullet_rec* r : fresh) EXPECT_NEAR(turn_between(r->angle, alpha + Pi), 0.0, 1e-9);
        EXPECT_FLOAT_EQ(fresh[static_cast<std::size_t>(L + 2)]->speed,
                        3.5f + 0.5f * static_cast<float>(L + 2));
        EXPECT_EQ(static_cast<int>(flashes.size()), L + 3);  // the first stream only
        Run(77);
        Step();  // c = 198: 78 pi/80 round, pi/40 short of the aim on either side
        fresh.clear();
        for (Bullet_rec* r : Live_bullets())
            if (r->frame == 1) fresh.push_back(r);
        ASSERT_EQ(static_cast<int>(fresh.size()), 2 * (L + 3));
        EXPECT_NEAR(turn_between(fresh[0]->angle, alpha - Pi / 40), 0.0, 1e-9);
        EXPECT_NEAR(turn_between(fresh.back()->angle, alpha + Pi / 40), 0.0, 1e-9);
        EXPECT_EQ(fresh[0]->value, boss->Bullet_value() + 10000);
        EXPECT_EQ(fresh.back()->value, boss->Bullet_value());
        Run(31);
        before = Draws();
        Step();  // c = 230: L + 2 aimed bullets, one scatter each
        EXPECT_EQ(Draws() - before, static_cast<unsigned>(L + 2));
        fresh.clear();
        for (Bullet_rec* r : Live_bullets())
            if (r->frame == 1) fresh.push_back(r);
        ASSERT_EQ(static_cast<int>(fresh.size()), L + 2);
        for (const Bullet_rec* r : fresh) EXPECT_LE(turn_between(r->angle, alpha), Pi / 10 + 1e-9);
        EXPECT_EQ(flashes.size(), 1u);
    }
}

TEST_F(Stage2, Kind4ArmBurstsByLevel) {
    struct Case {
        int raw;
        std::vector<int> bursts;
    };
    const Case cases[] = {{0, {0, 95, 190, 285}}, {5, {0, 50, 100, 150, 200, 250, 300}}};
    for (const Case& c : cases) {
        Start(4, 2, c.raw, 1, false, hop_spot);
        std::vector<int> seen;
        for (int t = 0; t < 350; ++t) {
            Step();
            if (Sounded(39)) seen.push_back(t);
            if (t == 0) {
                const int n = c.raw == 0 ? 6 : 12;
                ASSERT_EQ(Bullets(), 5 * n);
                const std::vector<Bullet_rec*> v = Live_bullets();
                const int graphics[5] = {3, 10, 19, 10, 3};
                for (int s = 0; s < 5; ++s) {
                    EXPECT_EQ(v[static_cast<std::size_t>(s)]->graphic, graphics[s]);
                    EXPECT_NEAR(turn_between(v[static_cast<std::size_t>(s)]->angle, v[0]->angle), s * Pi / 20,
                                1e-9);
                }
                EXPECT_NEAR(turn_between(v[5]->angle, v[0]->angle), Two_pi / n, 1e-9);
                EXPECT_EQ(flashes.size(), 5u);
                EXPECT_EQ(boss->body1->mover->steps, 200);
            }
        }
        EXPECT_EQ(seen, c.bursts) << c.raw;
    }
}

TEST_F(Stage2, Kind4FansAccelerateWithoutLimitAndRingsDrawTheirSpeeds) {
    struct Case {
        int raw, ring;
        float gain;
        std::vector<int> fans;  // in the first period
    };
    const Case cases[] = {{0, 15, 0.025f, {0}}, {5, 36, 0.085f, {0, 10, 20, 30}}};
    for (const Case& c : cases) {
        Start(4, 3, c.raw, 1, false, hop_spot);
        std::vector<int> fans;
        Bullet_rec* first = nullptr;
        for (int t = 0; t < 90; ++t) {
            const std::uint64_t before = Draws();
            const int had = Bullets(1);
            Step();
            if (Bullets(1) > had) fans.push_back(t);
            if (t == 0) {
                // Aimed down from the boss, pi/20 apart from aim - pi/10.
                std::vector<Bullet_rec*> fan;
                for (Bullet_rec* r : Live_bullets())
                    if (r->state == 1) fan.push_back(r);
                ASSERT_EQ(fan.size(), 5u);
                const double alpha = aim(hop_spot.x, hop_spot.y, player);
                for (int s = 0; s < 5; ++s)
                    EXPECT_NEAR(fan[static_cast<std::size_t>(s)]->angle, alpha - Pi / 10 + s * Pi / 20, 1e-9);
                first = fan[0];
                EXPECT_EQ(Bullets(0), c.ring);
            }
            if (t == 30) {
                // 1.0 plus one gain for each of the 31 frames lived, the frame it was fired included.
                float expect = 1.0f;
                for (int k = 0; k <= 30; ++k) expect += c.gain;
                EXPECT_FLOAT_EQ(first->speed, expect);
            }
            if (t == 40) {
                EXPECT_EQ(Draws() - before, 1u + static_cast<unsigned>(c.ring)) << c.raw;  // no hop, no fan
                for (const Bullet_rec* r : Live_bullets()) {
                    if (r->state == 0 && r->frame == 1) {
                        EXPECT_GE(r->speed, 1.0f);
                        EXPECT_LE(r->speed, 2.0f);
                    }
                }
            }
        }
        EXPECT_EQ(fans, c.fans) << c.raw;
    }
}

TEST_F(Stage2, Kind4BoltRowsAcrossTheHopLine) {
    struct Case {
        int raw;
        std::vector<int> volleys;
    };
    const Case cases[] = {{0, {33, 44, 55}}, {5, {30, 35, 40, 45, 50, 55}}};
    for (const Case& c : cases) {
        const int L = c.raw == 5 ? 3 : 0;
        Start(4, 4, c.raw, 1, false, hop_spot);
        Step();  // c = 0: a ring of 4 L + 8, no hop yet
        EXPECT_EQ(Bullets(), 4 * L + 8);
        EXPECT_EQ(Draws(), 1u);
        EXPECT_EQ(Lasers(), 0);
        std::vector<int> seen;
        for (int t = 1; t < 60; ++t) {
            const std::uint64_t before = Draws();
            const int had = Lasers();
            Step();
            if (Lasers() > had) {
                seen.push_back(t);
                EXPECT_EQ(Lasers() - had, 30);
                EXPECT_EQ(flashes_in(flashes, 1), 30);
                if (t != 30) {
                    EXPECT_EQ(Draws() - before, 1u);  // the draw that sets nothing
                }
            }
            if (t == c.volleys[0]) {
                // The first row: bolt k = 0 of r = 0 stands 10 (L + 4) px to the left of the hop line
                // (looking back along it), and has flown one step of 1 + 0.07 + 0.01 L along it.
                const Float_pair at = *boss->body1->pos;
                const double beta = hop_line(*boss);
                const std::vector<Laser_rec*> v = Live_lasers();
                const Laser_rec& k0 = *v[static_cast<std::size_t>(v.size() - 30)];
                const Laser_rec& k0r1 = *v[static_cast<std::size_t>(v.size() - 29)];
                const float d = 10.0f * static_cast<float>(L + 4);
                const float step = 1.0f + 0.07f + 0.01f * static_cast<float>(L);
                EXPECT_NEAR(k0.pos->x, at.x + d * std::cos(beta + Pi / 2) + step * std::cos(beta), 1e-3);
                EXPECT_NEAR(k0.pos->y, at.y + d * std::sin(beta + Pi / 2) + step * std::sin(beta), 1e-3);
                EXPECT_NEAR(turn_between(k0r1.angle, beta + Pi), 0.0, 1e-9);
                // Its mirror image through the boss flies the other way.
                EXPECT_NEAR(k0r1.pos->x, at.x - d * std::cos(beta + Pi / 2) - step * std::cos(beta), 1e-3);
                EXPECT_FLOAT_EQ(k0.length, 20.0f + 10.0f * L + 0.7f + 0.1f * L);
                EXPECT_EQ(k0.value, boss->Bullet_value() + 10000);
                EXPECT_EQ(k0r1.value, boss->Bullet_value());
                // The side streams: five speeds at right angles to the line.
                const Laser_rec& side = *v.back();
                EXPECT_NEAR(turn_between(side.angle, beta - Pi / 2), 0.0, 1e-9);
                EXPECT_FLOAT_EQ(side.speed, 3.0f + 0.07f + 0.01f * L);
                EXPECT_EQ(side.grace, 300);
            }
        }
        EXPECT_EQ(seen, c.volleys) << c.raw;
        EXPECT_EQ(boss->body1->mover->steps, 30);
    }
}

// The hop of kind 4 foreseen: its reach base + a float draw of up to 50, then the tries.
Hop foresee_reach_hop(Game_draws& d, Float_pair at, float base, double y1, double y0 = 30.0, double x0 = 20.0) {
    const float reach = d.Sym_float(50.0f);
    return Foresee_hop(d, at.x, at.y, x0, y0, 400.0 - x0, y1, static_cast<double>(base + reach));
}

TEST_F(Stage2, Kind4HopRingsPinned) {
    Start(4, 0, 0, 1, false, hop_spot);
    Rnd_Seed(81);
    Game_draws d(81);
    const Hop h = foresee_reach_hop(d, hop_spot, 200.0f, 250.0);
    const double beta = std::atan2(100.0 - h.y, 100.0 - h.x);
    const double b = d.Sym_double(Two_pi);
    double sc[9];
    for (double& s : sc) s = d.Sym_double(Pi / 50);
    Step();
    const std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 18u);
    const Bullet_rec &a0 = *v[0], &p0 = *v[1], &a8 = *v[16], &p8 = *v[17], &p7 = *v[15];
    Expect_pins({
        {"4_0 t0 hop target x", boss->body1->mover->target_x, h.x, 0},
        {"4_0 t0 hop target y", boss->body1->mover->target_y, h.y, 0},
        {"4_0 t0 A0 graphic", a0.graphic, 8, 0},
        {"4_0 t0 A0 angle", off(a0.angle, b), 0, 1e-9},
        {"4_0 t0 A0 speed", a0.speed, 2, 0},  // 2 + 0.25 x 0
        {"4_0 t0 A0 draw_mode", a0.draw_mode, 1, 0},
        {"4_0 t0 A0 value", a0.value, 40000, 0},
        {"4_0 t0 A0 x", a0.pos->x, step_x(100, b, 2), 1e-4},
        {"4_0 t0 B0 graphic", p0.graphic, 12, 0},
        {"4_0 t0 B0 angle", off(p0.angle, sc[0] + beta), 0, 1e-6},  // back along the hop
        {"4_0 t0 B0 speed", p0.speed, 3.5, 0},
        {"4_0 t0 B0 value", p0.value, 40000, 0},
        {"4_0 t0 B0 y", p0.pos->y, step_y(100, sc[0] + beta, 3.5f), 1e-4},
        {"4_0 t0 B7 angle", off(p7.angle, sc[7] + beta + Pi), 0, 1e-6},  // odd: ahead of it
        {"4_0 t0 A8 angle", off(a8.angle, b + Two_pi * 8 / 9), 0, 1e-9},
        {"4_0 t0 B8 angle", off(p8.angle, sc[8] + beta), 0, 1e-6},
        {"4_0 t0 B8 value", p8.value, 40000, 0},
        {"4_0 t0 flash colour", flashes[0].colour, 6, 0},
        {"4_0 t0 draws", Draws(), 1 + h.tries + 1 + 9, 0},
    });
    // The ring of a = 4 leaves from the boss's fourth step along its 20-frame move.
    Run(3);
    Step();
    Expect_pins({
        {"4_0 t4 boss x", boss->body1->pos->x, Move_at(100.0f, h.x, 20, 3), 1e-3},
        {"4_0 t4 boss y", boss->body1->pos->y, Move_at(100.0f, h.y, 20, 3), 1e-3},
        {"4_0 t4 flash x", flashes[0].x, Move_at(100.0f, h.x, 20, 3), 1e-3},
    });
    Run(15);  // t = 19: step 18
    EXPECT_NEAR(boss->body1->pos->x, Move_at(100.0f, h.x, 20, 18), 1e-3);
    EXPECT_NEAR(boss->body1->pos->y, Move_at(100.0f, h.y, 20, 18), 1e-3);
}

TEST_F(Stage2, Kind4ZigzagStreamsAndAimedVolleysPinned) {
    Start(4, 1, 0, 1, false, hop_spot);
    Rnd_Seed(82);
    Game_draws d(82);
    const Hop h = foresee_reach_hop(d, hop_spot, 150.0f, 250.0);
    const double beta = std::atan2(100.0 - h.y, 100.0 - h.x);
    const double b = d.Sym_double(Two_pi);
    double sc[6];
    for (double& s : sc) s = d.Sym_double(Pi / 50);
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 12u);  // 2 x 0 + 6 pairs
    Expect_pins({
        {"4_1 t0 hop steps", boss->body1->mover->steps, 10, 0},
        {"4_1 t0 hop target x", boss->body1->mover->target_x, h.x, 0},
        {"4_1 t0 A0 angle", off(v[0]->angle, b), 0, 1e-9},
        {"4_1 t0 A0 speed", v[0]->speed, 1.5, 0},  // 1.5 + 0.5 x 0
        {"4_1 t0 A0 value", v[0]->value, 40000, 0},
        {"4_1 t0 B0 angle", off(v[1]->angle, sc[0] + beta), 0, 1e-6},
        {"4_1 t0 B0 speed", v[1]->speed, 2.5, 0},
        {"4_1 t0 B5 angle", off(v[11]->angle, sc[5] + beta + Pi), 0, 1e-6},
        {"4_1 t0 B5 value", v[11]->value, 30000, 0},
        {"4_1 t0 A5 angle", off(v[10]->angle, b + Two_pi * 5 / 6), 0, 1e-9},
        {"4_1 t0 flash colour", flashes[0].colour, 4, 0},
    });
    // The streams of c = 120: straight away from the player, three speeds each, k = 0 at the higher value.
    Run(119);
    Step();
    const Float_pair at = *boss->body1->pos;
    const double alpha = aim(at.x, at.y, player);
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 6u);
    Expect_pins({
        {"4_1 c120 s0 graphic", v[0]->graphic, 15, 0},
        {"4_1 c120 s0 angle", off(v[0]->angle, alpha - Pi), 0, 1e-9},
        {"4_1 c120 s0 speed", v[0]->speed, 3.5, 0},
        {"4_1 c120 s0 value", v[0]->value, 40000, 0},
        {"4_1 c120 s0 x", v[0]->pos->x, at.x + static_cast<float>(std::cos(alpha - Pi)) * 3.5f, 1e-4},
        {"4_1 c120 s2 speed", v[2]->speed, 4.5, 0},  // 3.5 + 0.5 x 2
        {"4_1 c120 s5 angle", off(v[5]->angle, alpha - Pi), 0, 1e-9},
        {"4_1 c120 s5 value", v[5]->value, 30000, 0},
        {"4_1 c120 flashes", flashes.size(), 3, 0},
        {"4_1 c120 flash colour", flashes[0].colour, 3, 0},
    });
    Run(1);
    Step();  // c = 122: swung pi/80 either way
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(off(v[0]->angle, alpha - Pi + 2 * Pi / 80), 0.0, 1e-9);
    EXPECT_NEAR(off(v[3]->angle, alpha - Pi - 2 * Pi / 80), 0.0, 1e-9);
    // The aimed volley of c = 230: two speeds, each scattered by one draw.
    Run(107);
    Game_draws e = Reseed(83);
    const double s0 = e.Sym_double(Pi / 10), s1 = e.Sym_double(Pi / 10);
    Step();
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 2u);
    Expect_pins({
        {"4_1 c230 j0 graphic", v[0]->graphic, 10, 0},
        {"4_1 c230 j0 angle", off(v[0]->angle, alpha + s0), 0, 1e-9},
        {"4_1 c230 j0 speed", v[0]->speed, 3.5, 0},
        {"4_1 c230 j0 value", v[0]->value, 40000, 0},
        {"4_1 c230 j1 angle", off(v[1]->angle, alpha + s1), 0, 1e-9},
        {"4_1 c230 j1 speed", v[1]->speed, 4, 0},
        {"4_1 c230 j1 value", v[1]->value, 30000, 0},
        {"4_1 c230 draws", Draws(), 2, 0},
    });
}

TEST_F(Stage2, Kind4ArmsFansAndBoltsPinned) {
    // Phase 2: the drift and a burst of 6 arms of five at t = 0.
    Start(4, 2, 0, 1, false, hop_spot);
    Rnd_Seed(84);
    Game_draws d(84);
    const Hop h = foresee_reach_hop(d, hop_spot, 200.0f, 250.0);
    const double b = d.Sym_double(Two_pi);
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 30u);
    const double last = b + Two_pi * 5 / 6 + 4 * Pi / 20;
    Expect_pins({
        {"4_2 t0 arm0 graphic", v[0]->graphic, 3, 0},
        {"4_2 t0 arm0 angle", off(v[0]->angle, b), 0, 1e-9},
        {"4_2 t0 arm0 speed", v[0]->speed, 2, 0},
        {"4_2 t0 arm0 value", v[0]->value, 40000, 0},
        {"4_2 t0 arm1 graphic", v[1]->graphic, 10, 0},
        {"4_2 t0 arm2 graphic", v[2]->graphic, 19, 0},
        {"4_2 t0 arm2 angle", off(v[2]->angle, b + 2 * Pi / 20), 0, 1e-9},
        {"4_2 t0 arm29 graphic", v[29]->graphic, 3, 0},
        {"4_2 t0 arm29 angle", off(v[29]->angle, last), 0, 1e-9},
        {"4_2 t0 arm29 value", v[29]->value, 30000, 0},
        {"4_2 t0 arm29 x", v[29]->pos->x, step_x(100, last, 2), 1e-4},
        {"4_2 t0 flashes", flashes.size(), 5, 0},
        {"4_2 t0 hop steps", boss->body1->mover->steps, 200, 0},
    });
    Run(94);
    Step();  // t = 95: the second burst (95 - 15 x 0)
    EXPECT_EQ(Fired_last_frame(*boss).size(), 30u);
    Run(4);  // t = 99: step 98 of the 200-frame drift
    EXPECT_NEAR(boss->body1->pos->x, Move_at(100.0f, h.x, 200, 98), 1e-3);
    EXPECT_NEAR(boss->body1->pos->y, Move_at(100.0f, h.y, 200, 98), 1e-3);

    // Phase 3: a fan of five along the aim that gains 0.025 a frame, and a ring at random speeds.
    Start(4, 3, 0, 1, false, hop_spot);
    Rnd_Seed(85);
    Game_draws e(85);
    (void)foresee_reach_hop(e, hop_spot, 200.0f, 200.0);
    const double b3 = e.Sym_double(Two_pi);
    float jit[15];
    for (float& j : jit) j = e.Sym_float(0.5f);
    const double alpha = aim(100, 100, player);
    Step();
    v = Live_bullets();
    ASSERT_EQ(v.size(), 20u);
    Expect_pins({
        {"4_3 t0 fan0 graphic", v[0]->graphic, 3, 0},
        {"4_3 t0 fan0 state", v[0]->state, 1, 0},
        {"4_3 t0 fan0 angle", off(v[0]->angle, alpha - Pi / 10), 0, 1e-9},
        {"4_3 t0 fan0 speed", v[0]->speed, 1.0f + 0.025f, 0},  // gained once in its own frame
        {"4_3 t0 fan0 value", v[0]->value, 40000, 0},
        {"4_3 t0 fan2 graphic", v[2]->graphic, 19, 0},
        {"4_3 t0 fan4 angle", off(v[4]->angle, alpha - Pi / 10 + 4 * Pi / 20), 0, 1e-9},
        {"4_3 t0 fan4 value", v[4]->value, 40000, 0},
        {"4_3 t0 ring0 graphic", v[5]->graphic, 8, 0},
        {"4_3 t0 ring0 state", v[5]->state, 0, 0},
        {"4_3 t0 ring0 angle", off(v[5]->angle, b3), 0, 1e-9},
        {"4_3 t0 ring0 speed", v[5]->speed, 1.5f + jit[0], 0},
        {"4_3 t0 ring14 angle", off(v[19]->angle, b3 + Two_pi * 14 / 15), 0, 1e-9},
        {"4_3 t0 ring14 speed", v[19]->speed, 1.5f + jit[14], 0},
        {"4_3 t0 ring14 value", v[19]->value, 40000, 0},
        {"4_3 t0 flashes", flashes.size(), 2, 0},
    });
    Run(39);  // 40 gains
    float s = 1.0f;
    for (int k = 0; k < 40; ++k) s += 0.025f;
    EXPECT_EQ(v[0]->speed, s);
    EXPECT_EQ(v[5]->speed, 1.5f + jit[0]);  // the ring keeps its speed

    // Phase 4: the ring at t = 0, then at c = 33 two rows and two side streams of bolts across the hop.
    Start(4, 4, 0, 1, false, Float_pair{200.0f, 150.0f});
    Rnd_Seed(86);
    Game_draws f(86);
    const double b4 = f.Sym_double(Two_pi);
    Step();
    v = Live_bullets();
    ASSERT_EQ(v.size(), 8u);  // 4 x 0 + 8
    Expect_pins({
        {"4_4 t0 ring0 graphic", v[0]->graphic, 10, 0},
        {"4_4 t0 ring0 angle", off(v[0]->angle, b4), 0, 1e-9},
        {"4_4 t0 ring0 speed", v[0]->speed, 1, 0},
        {"4_4 t0 ring7 angle", off(v[7]->angle, b4 + Two_pi * 7 / 8), 0, 1e-9},
        {"4_4 t0 ring7 value", v[7]->value, 30000, 0},
    });
    Run(29);
    Game_draws g = Reseed(87);
    const Hop h4 = foresee_reach_hop(g, Float_pair{200.0f, 150.0f}, 110.0f, 300.0, 20.0);
    const double beta = std::atan2(150.0 - h4.y, 200.0 - h4.x);
    Run(3);
    Step();  // c = 33, the boss at its third step
    const Float_pair at{Move_at(200.0f, h4.x, 30, 2), Move_at(150.0f, h4.y, 30, 2)};
    const std::vector<Laser_rec*> l = Spawned_last_frame(*boss);
    ASSERT_EQ(l.size(), 30u);
    const float d0 = 4.0f * 10.0f, d9 = 4.0f * (10.0f - 18.0f);  // (L + 4) (10 - 2 k)
    const float x0 = at.x + d0 * static_cast<float>(std::cos(beta + Half_pi));
    const float y19 = at.y + d9 * static_cast<float>(std::sin(beta - Pi + Half_pi));
    Expect_pins({
        {"4_4 c33 draws", Draws(), 1 + h4.tries + 1, 0},
        {"4_4 c33 row0 graphic", l[0]->graphic, 4, 0},
        {"4_4 c33 row0 angle", off(l[0]->angle, beta), 0, 1e-6},
        {"4_4 c33 row0 speed", l[0]->speed, 1.07f, 1e-6},   // 1 + 0.07
        {"4_4 c33 row0 length", l[0]->length, 20.7f, 1e-5},  // 20 + 10 x 0, + 0.7
        {"4_4 c33 row0 width", l[0]->width, 12, 0},
        {"4_4 c33 row0 grace", l[0]->grace, 300, 0},
        {"4_4 c33 row0 state", l[0]->state, 1, 0},
        {"4_4 c33 row0 value", l[0]->value, 40000, 0},
        {"4_4 c33 row0 x", l[0]->pos->x, x0 + static_cast<float>(std::cos(beta)) * 1.07f, 2e-3},
        {"4_4 c33 row19 angle", off(l[19]->angle, beta - Pi), 0, 1e-6},
        {"4_4 c33 row19 value", l[19]->value, 30000, 0},
        {"4_4 c33 row19 y", l[19]->pos->y, y19 + static_cast<float>(std::sin(beta - Pi)) * 1.07f, 2e-3},
        {"4_4 c33 side0 angle", off(l[20]->angle, beta + Half_pi), 0, 1e-6},
        {"4_4 c33 side0 value", l[20]->value, 40000, 0},
        {"4_4 c33 side4 speed", l[24]->speed, 3.07f, 1e-6},  // 1 + 0.5 x 4, + 0.07
        {"4_4 c33 side9 angle", off(l[29]->angle, beta - Half_pi), 0, 1e-6},
        {"4_4 c33 side9 value", l[29]->value, 40000, 0},  // j = 4
        {"4_4 c33 flashes", flashes.size(), 30, 0},
        {"4_4 c33 flash colour", flashes[0].colour, 1, 0},
    });
    Run(10);  // ten more steps: +0.07 and +0.7 each
    float sp = 1.0f, len = 20.0f;
    for (int k = 0; k < 11; ++k) {
        sp += 0.07f;
        len += 0.7f;
    }
    EXPECT_EQ(l[0]->speed, sp);
    EXPECT_EQ(l[0]->length, len);
}

// Level 3 (raw 3), loads pending so every draw is 0: each window at its last firing frame and the frame
// after, and the counts and steps keyed on L. The pending hops of phases 3 and 4 find no point (200 to
// the right leaves the box every try), so the boss stays at (200, 100) and the aim is A = float(pi / 2).
using Stage2_rows = Pin_fight;

TEST_F(Stage2_rows, Kind4LevelThreeWindowsAtTheirEdges) {
    constexpr double A = 1.57079637050628662;
    static const Row rows[] = {
        // Phase 1: two streams of L + 3 = 6 every even c from 120 to 198, a flash on each of stream 0's.
        {"4_1 c198 stream flashes", 1, 3, 199, '-', 0, 0, F::Flashes, 6},
        {"4_1 c199 odd: none", 1, 3, 200, '-', 0, 0, F::Flashes, 0},
        {"4_1 c200 past the window", 1, 3, 201, '-', 0, 0, F::Flashes, 0},
        // Phase 3: fans when t % ((6 - 3) x 30) <= 30 and t % 10 = 0: t = 0, 10, 20, 30, then none at 40.
        {"4_3 t0 fan", 3, 3, 1, 'b', 1, 0, F::Count, 5},
        {"4_3 t0 fan4 angle", 3, 3, 1, 'b', 1, 4, F::Angle, A - Pi / 10 + 4 * Pi / 20, 1e-9},
        {"4_3 t0 fan0 speed", 3, 3, 1, 'b', 1, 0, F::Speed, 1.085, 1e-6},  // 1 + 0.025 + 0.02 x 3
        {"4_3 t0 ring", 3, 3, 1, 'b', 0, 0, F::Count, 36},  // 7 L + 15
        {"4_3 t0 ring speed", 3, 3, 1, 'b', 0, 35, F::Speed, 1.5, 0},
        {"4_3 t30 four fans", 3, 3, 31, 'b', 1, 0, F::Count, 4 * 5},
        {"4_3 t30 fan0 speed", 3, 3, 31, 'b', 1, 0, F::Speed, 1.0 + 31 * 0.085, 1e-4},  // 31 walks
        {"4_3 t40 no fifth fan", 3, 3, 41, 'b', 1, 0, F::Count, 4 * 5},
        {"4_3 t40 second ring", 3, 3, 41, 'b', 0, 0, F::Count, 2 * 36},
        // Phase 4: a ring of 4 L + 8 = 20 at c = 0; bolt volleys of 2 x 10 + 2 x 5 = 30 when 30 <= c <= 59
        // and c % (11 - 6) = 0: c = 30, 35, ..., 55; c = 60 is a multiple of 5 outside the window.
        {"4_4 t0 ring", 4, 3, 1, 'b', 0, 0, F::Count, 20},
        {"4_4 t29 no bolt", 4, 3, 30, 'l', 1, 0, F::Count, 0},
        {"4_4 t30 first volley", 4, 3, 31, 'l', 1, 0, F::Count, 30},
        {"4_4 t30 bolt length", 4, 3, 31, 'l', 1, 0, F::Length, 50.0 + 1.0, 1e-4},  // 20 + 10 L, then 0.7 + 0.1 L
        {"4_4 t30 bolt speed", 4, 3, 31, 'l', 1, 0, F::Speed, 1.1, 1e-6},           // 1 + 0.07 + 0.01 L
        {"4_4 t34 between", 4, 3, 35, 'l', 1, 0, F::Count, 30},
        {"4_4 t55 six volleys", 4, 3, 56, 'l', 1, 0, F::Count, 6 * 30},
        {"4_4 t60 past the window", 4, 3, 61, 'l', 1, 0, F::Count, 6 * 30},
        {"4_4 t60 second ring", 4, 3, 61, 'b', 0, 0, F::Count, 2 * 20},
    };
    Expect_rows(4, rows);
}

// ---------------------------------------------------------------- kind 5

TEST_F(Stage2, Kind5SpiralTurnsTheOtherWayEachCycle) {
    Start(5, 0, 0);
    Step();  // t = 0: the base angle, the sense turned to -1, four arms and a ring
    EXPECT_EQ(Draws(), 2u);
    EXPECT_EQ(boss->body1->work[1], -1.0);
    ASSERT_EQ(Lasers(1), 4);
    EXPECT_EQ(Bullets(), 11);
    EXPECT_EQ(flashes_in(flashes, 5), 4);  // every bolt
    EXPECT_EQ(flashes_in(flashes, 3), 1);  // the ring's first bullet
    const double base = boss->body1->work[0];
    std::vector<Laser_rec*> v = Live_lasers();
    for (int q = 0; q < 4; ++q)
        EXPECT_NEAR(turn_between(v[static_cast<std::size_t>(q)]->angle, base + q * Pi / 2), 0.0, 1e-9);
    EXPECT_FLOAT_EQ(v[0]->speed, 1.075f);  // sped up in its own frame
    EXPECT_FLOAT_EQ(v[0]->length, 20.75f);
    Run(10);
    Step();  // c = 11: the arms have turned back by 2 pi 11 / 589
    v = Live_lasers();
    EXPECT_NEAR(turn_between(v.back()->angle, base + 3 * Pi / 2 - Two_pi * 11 / 589), 0.0, 1e-9);
    Run(588);
    Step();  // t = 600: a new base, turning forward
    EXPECT_EQ(boss->body1->work[1], 1.0);
    const double next = boss->body1->work[0];
    Run(10);
    Step();  // t = 611
    v = Live_lasers();
    EXPECT_NEAR(turn_between(v.back()->angle, next + 3 * Pi / 2 + Two_pi * 11 / 589), 0.0, 1e-9);
}

TEST_F(Stage2, Kind5TossedBoltsShrinkThroughNothing) {
    Start(5, 0, 5);
    Run(300);
    const std::uint64_t before = Draws();
    Step();  // c = 300 at level 3: two tossed bolts (one push each) and a ring
    EXPECT_EQ(Draws() - before, 3u);
    std::vector<Laser_rec*> tossed;
    for (Laser_rec* l : Live_lasers())
        if (l->state == 2) tossed.push_back(l);
    ASSERT_EQ(tossed.size(), 2u);
    Laser_rec& l = *tossed[0];
    // -4 plus one gravity step of 2/15; pointing where it moves.
    EXPECT_FLOAT_EQ(l.vel->y, -4.0f + 2.0f / 15.0f);
    EXPECT_NEAR(l.angle, wrap(std::atan2(double(l.vel->y), double(l.vel->x))), 1e-6);
    EXPECT_FLOAT_EQ(l.length, 50.0f - 50.0f / 30.0f);
    EXPECT_EQ(l.speed, 0.0f);
    Run(29);  // ages 1..29: thirty steps of 50/30 in all
    EXPECT_NEAR(l.length, 0.0f, 1e-4);
    EXPECT_NEAR(l.vel->y, 0.0f, 1e-5);  // the top of the arc
    Run(5);
    EXPECT_LT(l.length, 0.0f);  // mirrored, growing again as it falls
    EXPECT_GT(l.vel->y, 0.0f);
    EXPECT_TRUE(std::isfinite(l.pos->x));
}

TEST_F(Stage2, Kind5RingTimetableOfItsBoltsAndThreeBulletRings) {
    // The draws of a frame are one base angle per ring that fires: the bolt ring every 30 frames
    // (c < 300), graphic 19 every 60, 10 every 40 and 3 every 20.
    Start(5, 1, 0);
    Step();
    struct Frame_draws {
        int c;
        unsigned draws;
    };
    const Frame_draws rows[] = {{20, 1}, {30, 1}, {40, 2}, {60, 3}, {120, 4}, {330, 0}, {340, 1}, {360, 3}};
    int t = 1;
    for (const Frame_draws& r : rows) {
        Run(r.c - t);
        const std::uint64_t before = Draws();
        Step();
        t = r.c + 1;
        EXPECT_EQ(Draws() - before, r.draws) << r.c;
    }
}

TEST_F(Stage2, Kind5WallStopsWaitAndACornerStopsForGood) {
    struct Case {
        int raw, wait;
    };
    for (const Case c : {Case{0, 50}, Case{5, 80}}) {
        Start(5, 1, c.raw);
        // Two accelerating bullets of the routine's own kind: one on the right wall, one in the
        // bottom-right corner.
        Boss_control& b = *boss;
        auto place = [&](float x, float y) {
            pattern_kit::Shot s = pattern_kit::Fire(b, 3);
            s.r.state = 1;
            s.r.speed = 2.0f;
            s.r.angle = 0.0;
            s.r.pos->x = x;
            s.r.pos->y = y;
            return s.i;
        };
        const int wall = place(b.play_w, 200.0f);
        const int corner = place(b.play_w, b.play_h);
        Step();
        Bullet_rec& w = b.bullets->Rec(wall);
        Bullet_rec& k = b.bullets->Rec(corner);
        ASSERT_EQ(w.state, 2);
        EXPECT_EQ(w.speed, 0.0f);
        EXPECT_FLOAT_EQ(w.work3, 2.01f);  // the speed it stopped with, the frame's gain included
        EXPECT_EQ(w.work4, 0.0f);
        EXPECT_EQ(k.work3, 0.0f);  // stopped twice: the second stop kept the first one's 0
        Run(c.wait - 1);           // ages 1 .. wait - 1: still waiting
        EXPECT_EQ(w.state, 2);
        EXPECT_EQ(w.pos->x, b.play_w);
        Step();  // age = wait: off again at its old speed
        EXPECT_EQ(w.state, 3);
        EXPECT_FLOAT_EQ(w.speed, 2.01f);
        EXPECT_FLOAT_EQ(w.pos->x, b.play_w + 2.01f);
        EXPECT_EQ(k.state, 3);
        EXPECT_EQ(k.speed, 0.0f);
        Run(5);
        EXPECT_EQ(k.pos->x, b.play_w);  // the corner keeps it
        EXPECT_EQ(k.pos->y, b.play_h);
    }
}

TEST_F(Stage2, Kind5SpraysDrawPerBulletAndAgainWhenDrawn) {
    Start(5, 2, 0);
    Step();  // t = 0: a tossed bolt (push, value), a spray of 8 (a spare draw and one angle each)
    // and the eight spray bullets drawn in draw mode 3, one draw each.
    EXPECT_EQ(Draws(), 2u + 9u + 8u);
    EXPECT_EQ(Bullets(0), 8);
    EXPECT_EQ(Lasers(2), 1);
    Laser_rec& bolt = *Live_lasers()[0];
    // The player stands right below the boss: level with it counts as left of it.
    const float vx0 = bolt.vel->x + 0.05f;
    EXPECT_GE(vx0, -4.0f);
    EXPECT_LE(vx0, 4.0f);
    EXPECT_FLOAT_EQ(bolt.vel->y, -4.0f + 2.0f / 30.0f);
    EXPECT_GE(bolt.value, boss->Bullet_value() - 10000);
    EXPECT_LE(bolt.value, boss->Bullet_value() + 10000);
    Run(209);
    const std::uint64_t before = Draws();
    Step();  // c = 210: a shower of 19, three draws each, plus the live spray bullets drawn
    EXPECT_EQ(Bullets(1), 19);
    EXPECT_EQ(Draws() - before, 3u * 19u + static_cast<unsigned>(Bullets(0)));
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 1) continue;
        EXPECT_LE(turn_between(r->angle, -Pi / 2), Pi / 10 + 1e-9);
        EXPECT_GE(r->vel->y, -4.5f + 0.05f - 1e-5f);
        EXPECT_LE(r->vel->y, -1.5f + 0.05f + 1e-5f);
    }
}

TEST_F(Stage2, Kind5CurtainPeriodFollowsTheRawDifficulty) {
    struct Case {
        int raw;
        std::vector<int> curtains, wide;
    };
    // The curtain every (9 - raw) x 20 frames at its half; the wide bolts by level.
    const Case cases[] = {{0, {90, 270}, {0, 180}},
                          {4, {50, 150, 250}, {0, 10, 140, 150, 280, 290}},
                          {5, {40, 120, 200, 280}, {0, 5, 10, 15, 120, 125, 130, 135, 240, 245, 250, 255}}};
    for (const Case& c : cases) {
        const int L = c.raw == 5 ? 3 : c.raw == 4 ? 2 : 0;
        Start(5, 3, c.raw);
        std::vector<int> curtains, wide;
        for (int t = 0; t < 300; ++t) {
            Step();
            int top = 0, at_boss = 0;
            for (const auto& f : flashes) {
                top += f.y == 0.0f ? 1 : 0;
                at_boss += f.y == 100.0f && f.colour == 4 ? 1 : 0;
            }
            if (top > 0) {
                curtains.push_back(t);
                EXPECT_EQ(top, 2 * L + 6);
                const std::vector<Laser_rec*> v = Live_lasers();
                // The first at the left edge, the last at the right, falling and speeding up.
                const Laser_rec& last = *v.back();
                EXPECT_FLOAT_EQ(last.pos->x, 400.0f);
                EXPECT_FLOAT_EQ(last.pos->y, 0.075f + L / 120.0f);
                EXPECT_EQ(last.width, 20.0f);
            }
            if (at_boss > 0) {
                wide.push_back(t);
                int wide_bolts = 0;
                for (const Laser_rec* l : Live_lasers())
                    wide_bolts += l->frame == 1 && l->width == 50.0f ? 1 : 0;
                EXPECT_EQ(wide_bolts, 1);
            }
        }
        EXPECT_EQ(curtains, c.curtains) << c.raw;
        EXPECT_EQ(wide, c.wide) << c.raw;
    }
}

TEST_F(Stage2, Kind5FallsReachTheirCaps) {
    Start(5, 3, 0);
    Run(300);
    float bolt_fall = 0.0f, bullet_fall = 0.0f;
    for (const Laser_rec* l : Live_lasers())
        if (l->state == 2) bolt_fall = std::max(bolt_fall, l->vel->y);
    for (const Bullet_rec* r : Live_bullets())
        if (r->state == 1) bullet_fall = std::max(bullet_fall, r->vel->y);
    EXPECT_EQ(bolt_fall, 3.5f);
    EXPECT_EQ(bullet_fall, 3.0f);
}

TEST_F(Stage2, Kind5FanSteersForFiveHundredFramesThenSpeedsUp) {
    player = Float_pair{200.0f, 100.0f};  // on the boss: the bolts circle close by and stay in play
    Start(5, 4, 0);
    Step();  // t = 0: a fan bolt pushed right (its value drawn) and a ring of 11
    EXPECT_EQ(Draws(), 2u);
    EXPECT_EQ(Bullets(), 11);
    const std::vector<Bullet_rec*> ring = Live_bullets();
    EXPECT_EQ(ring[0]->graphic, 12);
    EXPECT_EQ(ring[1]->graphic, 3);
    ASSERT_EQ(Lasers(1), 1);
    Laser_rec& l = *Live_lasers()[0];
    // Level with the player on both axes: pushed towards the negative side of each, (2 - 0.01, -0.01).
    EXPECT_FLOAT_EQ(l.vel->x, 1.99f);
    EXPECT_FLOAT_EQ(l.vel->y, -0.01f);
    EXPECT_FLOAT_EQ(l.length, 20.0f * std::sqrt(1.99f * 1.99f + 0.01f * 0.01f));
    EXPECT_EQ(l.grace, 500);
    EXPECT_EQ(l.width, 25.0f);
    std::vector<int> fans{0};
    for (int t = 1; t < 500; ++t) {
        const int had = Lasers(1);
        Step();
        if (Lasers(1) > had) fans.push_back(t);
    }
    EXPECT_EQ(fans, (std::vector<int>{0, 9, 18, 27, 36, 45, 54, 306, 315, 324, 333, 342, 351}));
    ASSERT_EQ(l.frame, 500);
    ASSERT_EQ(l.active, 1);
    const Float_pair v{l.vel->x, l.vel->y};
    EXPECT_EQ(l.speed, 0.0f);
    Step();  // age 500: the velocity stays, the speed grows
    EXPECT_EQ(l.vel->x, v.x);
    EXPECT_EQ(l.vel->y, v.y);
    EXPECT_FLOAT_EQ(l.speed, 0.01f);
    Step();
    EXPECT_FLOAT_EQ(l.speed, 0.02f);
}

// A velocity's heading as the bolts take it: atan2 of the two floats, rounded to float.
double heading(float vx, float vy) { return static_cast<double>(static_cast<float>(std::atan2(double(vy), double(vx)))); }

TEST_F(Stage2, Kind5SpiralTossedBoltsAndRingPinned) {
    Start(5, 0, 0);
    Game_draws d = Reseed(91);
    const double base = d.Sym_double(Two_pi);
    const double b = d.Sym_double(Two_pi);
    Step();
    std::vector<Laser_rec*> l = Live_lasers();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(l.size(), 4u);
    ASSERT_EQ(v.size(), 11u);
    const double q3 = 3 * Pi / 2 + base;  // 2 pi x 0 / 600 x -1 + 3 pi / 2 + base
    Expect_pins({
        {"5_0 t0 work_b", boss->body1->work[1], -1, 0},
        {"5_0 t0 bolt0 graphic", l[0]->graphic, 4, 0},
        {"5_0 t0 bolt0 angle", off(l[0]->angle, base), 0, 1e-9},
        {"5_0 t0 bolt0 speed", l[0]->speed, 1.075f, 1e-6},   // 1 + 0.075
        {"5_0 t0 bolt0 length", l[0]->length, 20.75f, 1e-5},  // 20 + 0.75
        {"5_0 t0 bolt0 width", l[0]->width, 12, 0},
        {"5_0 t0 bolt0 state", l[0]->state, 1, 0},
        {"5_0 t0 bolt0 grace", l[0]->grace, 300, 0},
        {"5_0 t0 bolt0 value", l[0]->value, 40000, 0},
        {"5_0 t0 bolt0 x", l[0]->pos->x, step_x(200, base, 1.075f), 1e-4},
        {"5_0 t0 bolt3 angle", off(l[3]->angle, q3), 0, 1e-9},
        {"5_0 t0 bolt3 value", l[3]->value, 30000, 0},
        {"5_0 t0 bolt3 y", l[3]->pos->y, step_y(100, q3, 1.075f), 1e-4},
        {"5_0 t0 ring0 graphic", v[0]->graphic, 3, 0},
        {"5_0 t0 ring0 angle", off(v[0]->angle, b), 0, 1e-9},
        {"5_0 t0 ring0 speed", v[0]->speed, 1, 0},
        {"5_0 t0 ring0 draw_mode", v[0]->draw_mode, 0, 0},
        {"5_0 t0 ring10 angle", off(v[10]->angle, b + Two_pi * 10 / 11), 0, 1e-9},
        {"5_0 t0 ring10 value", v[10]->value, 40000, 0},
        {"5_0 t0 flashes", flashes.size(), 5, 0},
        {"5_0 t0 bolt flash colour", flashes[0].colour, 5, 0},
        {"5_0 t0 ring flash colour", flashes[4].colour, 3, 0},
    });
    Run(10);
    Step();  // c = 11: the arms have turned by 2 pi 11 / 589 backwards
    l = Spawned_last_frame(*boss);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_NEAR(off(l[0]->angle, Two_pi * 11 / 589 * -1.0 + base), 0.0, 1e-9);
    // The tossed pair of c = 304 (304 % 8 = 0), pushed sideways and pulled down by 2/15 a frame.
    Run(292);
    Game_draws e = Reseed(92);
    const float vx0 = e.Sym_float(4.0f), vx1 = e.Sym_float(4.0f);
    Step();
    l = Spawned_last_frame(*boss, 2);
    ASSERT_EQ(l.size(), 2u);
    const float vy = -4.0f + 2.0f / 15.0f;
    Expect_pins({
        {"5_0 c304 toss0 vel x", l[0]->vel->x, vx0, 0},
        {"5_0 c304 toss0 vel y", l[0]->vel->y, vy, 1e-6},
        {"5_0 c304 toss0 speed", l[0]->speed, 0, 0},
        {"5_0 c304 toss0 angle", off(l[0]->angle, heading(vx0, vy)), 0, 1e-6},
        {"5_0 c304 toss0 length", l[0]->length, 20.0f - 20.0f / 30.0f, 1e-5},
        {"5_0 c304 toss0 value", l[0]->value, 40000, 0},
        {"5_0 c304 toss0 x", l[0]->pos->x, 200.0f + vx0, 1e-4},
        {"5_0 c304 toss0 y", l[0]->pos->y, 100.0f + vy, 1e-4},
        {"5_0 c304 toss1 vel x", l[1]->vel->x, vx1, 0},
        {"5_0 c304 toss1 value", l[1]->value, 30000, 0},
        {"5_0 c304 flash colour", flashes[0].colour, 4, 0},
    });
    Laser_rec& toss = *l[0];
    Run(29);  // thirty pulls: at the top of its arc with its length run down to about 0
    float y = -4.0f, len = 20.0f;
    for (int k = 0; k < 30; ++k) {
        y += 2.0f / 15.0f;
        len -= 20.0f / 30.0f;
    }
    EXPECT_EQ(toss.vel->y, y);
    EXPECT_EQ(toss.length, len);
}

TEST_F(Stage2, Kind5DriftBoltRingAndThreeRingsPinned) {
    Start(5, 1, 0);
    Game_draws d = Reseed(93);
    const float reach = d.Sym_float(50.0f);
    const Hop h = Foresee_hop(d, 200.0f, 100.0f, 20.0, 30.0, 380.0, 350.0, static_cast<double>(150.0f + reach));
    const double bb = d.Sym_double(Two_pi), b19 = d.Sym_double(Two_pi), b10 = d.Sym_double(Two_pi),
                 b3 = d.Sym_double(Two_pi);
    Step();
    const std::vector<Laser_rec*> l = Live_lasers();
    const std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(l.size(), 4u);
    ASSERT_EQ(v.size(), 12u);
    Expect_pins({
        {"5_1 t0 draws", Draws(), 1 + h.tries + 4, 0},
        {"5_1 t0 move target x", boss->body1->mover->target_x, h.x, 0},
        {"5_1 t0 move steps", boss->body1->mover->steps, 300, 0},
        {"5_1 t0 bolt0 angle", off(l[0]->angle, bb), 0, 1e-9},
        {"5_1 t0 bolt0 speed", l[0]->speed, 1.05f, 1e-6},  // 1 + 0.05
        {"5_1 t0 bolt0 length", l[0]->length, 20.5f, 1e-5},
        {"5_1 t0 bolt3 angle", off(l[3]->angle, bb + Two_pi * 3 / 4), 0, 1e-9},
        {"5_1 t0 bolt3 value", l[3]->value, 30000, 0},
        {"5_1 t0 ring19 graphic", v[0]->graphic, 19, 0},
        {"5_1 t0 ring19 state", v[0]->state, 1, 0},
        {"5_1 t0 ring19 angle", off(v[0]->angle, b19), 0, 1e-9},
        {"5_1 t0 ring19 speed", v[0]->speed, 1.01f, 1e-6},  // gains 0.01 in its own frame
        {"5_1 t0 ring19 draw_mode", v[0]->draw_mode, 1, 0},
        {"5_1 t0 ring10 graphic", v[4]->graphic, 10, 0},
        {"5_1 t0 ring10 angle", off(v[4]->angle, b10), 0, 1e-9},
        {"5_1 t0 ring3 graphic", v[11]->graphic, 3, 0},
        {"5_1 t0 ring3 angle", off(v[11]->angle, b3 + Two_pi * 3 / 4), 0, 1e-9},
        {"5_1 t0 ring3 value", v[11]->value, 30000, 0},
        {"5_1 t0 flashes", flashes.size(), 4 + 3, 0},
    });
    Run(150);  // t = 150: step 149 of the long drift
    EXPECT_NEAR(boss->body1->pos->x, Move_at(200.0f, h.x, 300, 149), 1e-3);
    EXPECT_NEAR(boss->body1->pos->y, Move_at(100.0f, h.y, 300, 149), 1e-3);
}

TEST_F(Stage2, Kind5DriftingBoltsSpraysAndShowersPinned) {
    // Phase 2 at t = 0: a tossed bolt level with the player (pulled to the negative side), then a spray.
    Start(5, 2, 0);
    Game_draws d = Reseed(94);
    const float vx = d.Sym_float(4.0f);
    const int value = d.Sym_int(10000) + 30000;
    d.Skip(1);  // the spray's unused draw
    double sa[8];
    for (double& a : sa) a = d.Sym_double(Two_pi);
    Step();
    std::vector<Laser_rec*> l = Live_lasers();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(v.size(), 8u);
    const float fvx = vx - 0.05f, fvy = -4.0f + 2.0f / 30.0f;
    Expect_pins({
        {"5_2 t0 bolt vel x", l[0]->vel->x, fvx, 1e-6},
        {"5_2 t0 bolt vel y", l[0]->vel->y, fvy, 1e-6},
        {"5_2 t0 bolt angle", off(l[0]->angle, heading(fvx, fvy)), 0, 1e-6},
        {"5_2 t0 bolt length", l[0]->length, 20.0f - 20.0f / 30.0f, 1e-5},
        {"5_2 t0 bolt state", l[0]->state, 2, 0},
        {"5_2 t0 bolt value", l[0]->value, value, 0},
        {"5_2 t0 bolt x", l[0]->pos->x, 200.0f + fvx, 1e-4},
        {"5_2 t0 spray0 graphic", v[0]->graphic, 12, 0},
        {"5_2 t0 spray0 angle", off(v[0]->angle, sa[0]), 0, 1e-9},
        {"5_2 t0 spray0 speed", v[0]->speed, 2, 0},
        {"5_2 t0 spray0 draw_mode", v[0]->draw_mode, 3, 0},
        {"5_2 t0 spray7 angle", off(v[7]->angle, sa[7]), 0, 1e-9},
        {"5_2 t0 spray7 value", v[7]->value, 30000, 0},
        {"5_2 t0 spray7 y", v[7]->pos->y, step_y(100, sa[7], 2), 1e-4},
    });
    // The shower of c = 210: each bullet tossed up and pulled down by 0.05 in its own frame.
    Run(209);
    Game_draws e = Reseed(95);
    float svx[19], svy[19];
    double sang[19];
    for (int i = 0; i < 19; ++i) {
        svx[i] = e.Sym_float(4.0f);
        svy[i] = e.Sym_float(1.5f) - 3.0f;
        sang[i] = e.Sym_double(Pi / 10) - Pi / 2;
    }
    Step();
    v = Fired_last_frame(*boss, 1);
    ASSERT_EQ(v.size(), 19u);
    Expect_pins({
        {"5_2 c210 shower0 graphic", v[0]->graphic, 3, 0},
        {"5_2 c210 shower0 angle", off(v[0]->angle, sang[0]), 0, 1e-9},
        {"5_2 c210 shower0 speed", v[0]->speed, 0, 0},
        {"5_2 c210 shower0 vel x", v[0]->vel->x, svx[0], 0},
        {"5_2 c210 shower0 vel y", v[0]->vel->y, svy[0] + 0.05f, 1e-6},
        {"5_2 c210 shower0 x", v[0]->pos->x, 200.0f + svx[0], 1e-4},
        {"5_2 c210 shower18 angle", off(v[18]->angle, sang[18]), 0, 1e-9},
        {"5_2 c210 shower18 y", v[18]->pos->y, 100.0f + svy[18] + 0.05f, 1e-4},
        {"5_2 c210 shower18 value", v[18]->value, 40000, 0},
    });
}

TEST_F(Stage2, Kind5WideBoltsCurtainsAndFanPinned) {
    Start(5, 3, 0);
    Game_draws d = Reseed(96);
    const float vx = d.Sym_float(2.0f);
    const int value = d.Sym_int(10000) + 30000;
    Step();
    std::vector<Laser_rec*> l = Live_lasers();
    ASSERT_EQ(l.size(), 1u);
    const float fvx = vx - 0.025f, fvy = -4.0f + 2.0f / 30.0f;
    Expect_pins({
        {"5_3 t0 wide width", l[0]->width, 50, 0},
        {"5_3 t0 wide vel x", l[0]->vel->x, fvx, 1e-6},
        {"5_3 t0 wide vel y", l[0]->vel->y, fvy, 1e-6},
        {"5_3 t0 wide value", l[0]->value, value, 0},
        {"5_3 t0 spray count", Bullets(0), 11, 0},
        {"5_3 t0 shower count", Bullets(1), 19, 0},
    });
    // The curtain at mid-period, from the top edge: at raw 0 P = 180, so t = 90 with 6 bolts.
    struct Case {
        int raw, at, n;
    };
    for (const Case c : {Case{0, 90, 5}, Case{4, 50, 9}}) {
        SCOPED_TRACE(c.raw);
        Start(5, 3, c.raw);
        Run(c.at);
        Step();
        l = Spawned_last_frame(*boss, 1);
        ASSERT_EQ(static_cast<int>(l.size()), c.n + 1);
        const float faster = c.raw == 0 ? 0.075f : 0.075f + (1.0f / 120.0f) * 2.0f;
        Expect_pins({
            {"5_3 curtain0 x", l[0]->pos->x, 0, 1e-4},
            {"5_3 curtain0 y", l[0]->pos->y, faster, 1e-6},  // straight down at its first speed
            {"5_3 curtain0 width", l[0]->width, 20, 0},
            {"5_3 curtain0 angle", l[0]->angle, Half_pi, 0},
            {"5_3 curtain0 speed", l[0]->speed, faster, 1e-6},
            {"5_3 curtain last x", l.back()->pos->x, 400.0f / float(c.n) * float(c.n), 1e-3},
            {"5_3 curtain1 x", l[1]->pos->x, 400.0f / float(c.n), 1e-4},
            {"5_3 curtain1 value", l[1]->value, c.raw == 0 ? 30000 : 79998, 0},
        });
    }
    // Phase 4 at t = 0: the fan's first bolt, level with the player in x, and the ring.
    Start(5, 4, 0);
    Game_draws e = Reseed(97);
    const int fv = e.Sym_int(10000) + 30000;
    const double b = e.Sym_double(Two_pi);
    Step();
    l = Live_lasers();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(v.size(), 11u);
    const float wx = 2.0f - 0.01f, wy = 0.01f;  // pushed left (level counts as past) and down
    Expect_pins({
        {"5_4 t0 fan vel x", l[0]->vel->x, wx, 1e-6},
        {"5_4 t0 fan vel y", l[0]->vel->y, wy, 1e-6},
        {"5_4 t0 fan angle", off(l[0]->angle, heading(wx, wy)), 0, 1e-6},
        {"5_4 t0 fan length", l[0]->length, 20.0f * std::sqrt(wx * wx + wy * wy), 1e-4},
        {"5_4 t0 fan width", l[0]->width, 25, 0},
        {"5_4 t0 fan grace", l[0]->grace, 500, 0},
        {"5_4 t0 fan value", l[0]->value, fv, 0},
        {"5_4 t0 fan x", l[0]->pos->x, 200.0f + wx, 1e-4},
        {"5_4 t0 ring0 graphic", v[0]->graphic, 12, 0},
        {"5_4 t0 ring0 angle", off(v[0]->angle, b), 0, 1e-9},
        {"5_4 t0 ring0 speed", v[0]->speed, 2, 0},
        {"5_4 t0 ring1 graphic", v[1]->graphic, 3, 0},
        {"5_4 t0 ring10 graphic", v[10]->graphic, 12, 0},
        {"5_4 t0 ring10 angle", off(v[10]->angle, b + Two_pi * 10 / 11), 0, 1e-9},
    });
    Run(8);
    Step();  // t = 9: the fan has turned by 9 pi / 30
    l = Spawned_last_frame(*boss, 1);
    ASSERT_EQ(l.size(), 1u);
    const float cx = 2.0f * static_cast<float>(std::cos(9 * Pi / 30));
    EXPECT_NEAR(l[0]->vel->x, cx - 0.01f, 1e-6);  // spawned level with the player again
    EXPECT_NEAR(l[0]->vel->y, 2.0f * static_cast<float>(std::sin(9 * Pi / 30)) + 0.01f, 1e-6);
}

// ---------------------------------------------------------------- kind 6

TEST_F(Stage2, Kind6RingsAndWeavingPairsBesideTheStoredAim) {
    Start(6, 0, 0);
    Step();  // t = 0: the aim stored, ring A (24, drawn values), ring B (8), the first pair
    EXPECT_EQ(Draws(), 24u + 2u);
    EXPECT_EQ(Bullets(2), 32);
    ASSERT_EQ(Bullets(0), 1);
    ASSERT_EQ(Bullets(1), 1);
    EXPECT_EQ(flashes.size(), 3u + 1u + 1u);
    EXPECT_TRUE(Sounded(39) && Sounded(40));
    const double aim0 = aim(200.0f, 100.0f, player);
    EXPECT_EQ(boss->body1->work[0], aim0);
    Bullet_rec* left = nullptr;
    Bullet_rec* right = nullptr;
    for (Bullet_rec* r : Live_bullets()) {
        if (r->state == 0) left = r;
        if (r->state == 1) right = r;
    }
    // At age 0 the weave's sine is sin(pi), next to nothing.
    EXPECT_NEAR(left->angle, wrap(aim0 - Pi / 2 + Pi / 13), 1e-9);
    EXPECT_NEAR(right->angle, aim0 + Pi / 2 - Pi / 13, 1e-9);
    EXPECT_FLOAT_EQ(left->speed, 4.0f);
    EXPECT_FLOAT_EQ(right->speed, 6.0f);
    const double start = left->angle;
    Run(39);  // ages 1..39: a whole period of the weave, back on the mean line
    EXPECT_NEAR(turn_between(left->angle, start), 0.0, 1e-9);
    Run(10);
    EXPECT_GT(turn_between(left->angle, start), 0.1);  // mid-swing

    // Pair windows open one per level: at s = 45 windows 1 and 2, at s = 70 windows 2 to 4.
    struct Case {
        int raw, t;
        unsigned pairs;
    };
    for (const Case c : {Case{0, 45, 1}, Case{5, 45, 2}, Case{5, 70, 3}, Case{5, 120, 0}}) {
        Start(6, 0, c.raw);
        Run(c.t);
        const std::uint64_t before = Draws();
        Step();
        EXPECT_EQ(Draws() - before, 2 * c.pairs) << c.raw << " " << c.t;
    }
    // With the player on the boss the aim is 0: straight up and down, each leaning right.
    player = Float_pair{200.0f, 100.0f};
    Start(6, 0, 0);
    Step();
    for (const Bullet_rec* r : Live_bullets()) {
        const double expect = r->state == 0 ? wrap(-Pi / 2 + Pi / 13) : Pi / 2 - Pi / 13;
        if (r->state <= 1) {
            EXPECT_NEAR(r->angle, expect, 1e-9);
        }
    }
}

TEST_F(Stage2, Kind6SpiralsFromTheCentreCurlAndFlashOnlyWhileTurningForward) {
    struct Case {
        int raw, bullets;
    };
    for (const Case c : {Case{0, 5}, Case{5, 20}}) {
        Start(6, 1, c.raw);
        Step();  // t = 0: the boss jumps to the centre; every set fires its dense five
        EXPECT_EQ(boss->body1->pos->x, 200.0f);
        EXPECT_EQ(boss->body1->pos->y, 220.0f);
        ASSERT_EQ(Bullets(0), c.bullets);
        // One value each, and one draw each as they are drawn in draw mode 3.
        EXPECT_EQ(Draws(), 2u * static_cast<unsigned>(c.bullets));
        EXPECT_EQ(static_cast<int>(flashes.size()), c.bullets);
        EXPECT_TRUE(Sounded(40));
        const std::vector<Bullet_rec*> v = Live_bullets();
        for (int i = 0; i < 5; ++i)  // curled pi/50 in their own frame
            EXPECT_NEAR(v[static_cast<std::size_t>(i)]->angle, Two_pi * i / 5 + Pi / 50, 1e-9);
        EXPECT_FLOAT_EQ(v[0]->speed, 3.02f);
        Bullet_rec& r = *v[0];
        Run(49);  // ages 1..49: half a turn in all
        EXPECT_NEAR(turn_between(r.angle, Pi), 0.0, 1e-9);
        Run(21);  // ages 50..70: back by pi/75 each
        EXPECT_NEAR(turn_between(r.angle, Pi - 21 * Pi / 75), 0.0, 1e-9);
        EXPECT_EQ(r.graphic, 3);
        Step();  // age 71
        EXPECT_EQ(r.graphic, 10);
    }
    // The second half: tag 1, and only set 0's sparse volleys flash.
    Start(6, 1, 5);
    Run(600);
    Step();  // t = 600: dense
    EXPECT_TRUE(flashes.empty());
    Run(104);
    Step();  // t = 705: sparse
    EXPECT_EQ(flashes.size(), 5u);
    EXPECT_TRUE(Sounded(39));
    int fresh_tag1 = 0;
    for (const Bullet_rec* r : Live_bullets()) fresh_tag1 += r->frame == 1 && r->state == 1 ? 1 : 0;
    EXPECT_EQ(fresh_tag1, 20);
}

TEST_F(Stage2, Kind6JitteredRingsOffsetRingsAndSweeps) {
    struct Case {
        int raw, ring, d_from_level;
    };
    for (const Case c : {Case{0, 10, 0}, Case{5, 40, 1}}) {
        const int L = c.raw == 5 ? 3 : 0;
        Start(6, 2, c.raw);
        Step();  // u = 0: a jittered ring, three draws a bullet
        EXPECT_EQ(Bullets(2), c.ring);
        EXPECT_EQ(Draws(), 3u * static_cast<unsigned>(c.ring));
        EXPECT_EQ(flashes.size(), 1u);
        EXPECT_TRUE(flashes[0].colour == 3 || flashes[0].colour == 4);
        Run(129);
        const double stored_before = boss->body1->work[0];
        EXPECT_EQ(stored_before, 0.0);
        std::uint64_t before = Draws();
        Step();  // u = 130: the aim stored, ring C (and D from level 1)
        const double a = boss->body1->work[0];
        EXPECT_EQ(a, aim(boss->body1->pos->x, boss->body1->pos->y, player));
        EXPECT_EQ(Draws() - before, L >= 1 ? 20u : 10u);
        EXPECT_EQ(Bullets(0), 10);
        EXPECT_EQ(Bullets(1), L >= 1 ? 10 : 0);
        Run(69);
        before = Draws();
        Step();  // u = 200: doubled rings only from level 2
        EXPECT_EQ(Draws() - before, L >= 2 ? 40u : 0u);
        const double a2 = boss->body1->work[0];
        Run(79);
        before = Draws();
        Step();  // u = 280: the first sweep starts on the aim stored at u = 200
        EXPECT_EQ(Draws() - before, 10u);
        EXPECT_EQ(flashes.size(), 10u);
        std::vector<Bullet_rec*> fresh;
        for (Bullet_rec* r : Live_bullets())
            if (r->frame == 1) fresh.push_back(r);
        ASSERT_EQ(fresh.size(), 10u);
        EXPECT_NEAR(turn_between(fresh[0]->angle, a2), 0.0, 1e-9);
        EXPECT_NEAR(turn_between(fresh[1]->angle, a2 + Pi / 5), 0.0, 1e-9);
        Run(99);
        Step();  // u = 380: the turn-back starts from the full swing
        fresh.clear();
        for (Bullet_rec* r : Live_bullets())
            if (r->frame == 1) fresh.push_back(r);
        ASSERT_EQ(fresh.size(), 10u);
        EXPECT_NEAR(turn_between(fresh[0]->angle, a2 + 100 * Two_pi / (750 - 100 * L)), 0.0, 1e-9);
    }
}

TEST_F(Stage2, Kind6CurtainsFollowThePlayerTakenAtTheirHalfCycle) {
    // The player stands at x 100, then at 300 from the second half of the cycle (s = 240 at level 0).
    path = [](int f) { return Float_pair{f < 240 ? 100.0f : 300.0f, 400.0f}; };
    Start(6, 3, 0);
    Step();                  // t = 0: stream 1 above x 95
    EXPECT_EQ(Draws(), 6u);  // per bullet the tint, then the value
    ASSERT_EQ(flashes.size(), 3u);
    EXPECT_EQ(flashes[0].x, 91.0f);
    EXPECT_EQ(flashes[0].y, -20.0f);
    EXPECT_EQ(flashes[1].x, 101.0f);
    EXPECT_EQ(flashes[1].y, -10.0f);
    EXPECT_EQ(flashes[2].x, 111.0f);
    const Bullet_rec& fast = *Live_bullets()[0];
    EXPECT_FLOAT_EQ(fast.speed, 3.1f);
    EXPECT_FLOAT_EQ(fast.pos->y, -20.0f + 3.1f);
    Run(27);  // t = 27: curtain 1 (27 % 3 = 0), four bullets above the top
    std::vector<Bullet_rec*> curtain;
    for (Bullet_rec* r : Live_bullets())
        if ((r->state == 0 || r->state == 1) && r->frame == 1) curtain.push_back(r);
    ASSERT_EQ(curtain.size(), 4u);
    // Bullet a: (95 - 15, -4 x 27), then one sway of 10 sin(10 pi/20) = 10 and a fall of 8.
    EXPECT_FLOAT_EQ(curtain[0]->pos->x, 90.0f);
    EXPECT_FLOAT_EQ(curtain[0]->pos->y, -108.0f + 8.0f);
    // Bullet b: (95 + 15, -3 x 27) swaying the other way by 5.
    EXPECT_FLOAT_EQ(curtain[1]->pos->x, 105.0f);
    EXPECT_EQ(curtain[0]->grace, 500);
    EXPECT_EQ(curtain[1]->grace, 100);
    Run(212);
    Step();  // t = 240 = G: stream 2 above the player's x taken now
    std::vector<float> xs;
    for (const auto& f : flashes) xs.push_back(f.x);
    EXPECT_EQ(xs, (std::vector<float>{291.0f, 301.0f, 311.0f}));
    Run(26);
    Step();  // t = 267: s' = 27, curtain 2 above x 295
    bool found = false;
    for (const Bullet_rec* r : Live_bullets())
        found = found || (r->frame == 1 && r->state == 0 && r->pos->x == 290.0f && r->pos->y == -100.0f);
    EXPECT_TRUE(found);
}

TEST_F(Stage2, Kind6CurtainRingsAfterFrame100) {
    struct Case {
        int raw, q, first, second;
    };
    // Rings of 3 (L + 2) directions at t % Q = 0, of 4 L + 8 at Q / 2; three bullets each.
    for (const Case c : {Case{0, 100, 18, 24}, Case{5, 70, 45, 60}}) {
        Start(6, 3, c.raw);
        Run(c.q * 2);
        int ring = 0;
        for (const Bullet_rec* r : Live_bullets()) ring += r->state == 2 ? 1 : 0;
        // t = 100 does not count (only t > 100): the one ring so far is the half-step one (150, 105).
        EXPECT_EQ(ring, c.second) << c.raw;
        Step();
        int fresh = 0;
        for (const Bullet_rec* r : Live_bullets()) fresh += r->state == 2 && r->frame == 1 ? 1 : 0;
        EXPECT_EQ(fresh, c.first) << c.raw;
        int at_boss = 0;
        for (const auto& f : flashes) at_boss += f.y == 100.0f ? 1 : 0;
        EXPECT_EQ(at_boss, 3);
    }
}

TEST_F(Stage2, Kind6RowsFromFixedColumnsSlantsFansAndFountain) {
    Start(6, 4, 0);
    Step();  // t = 0: bullets 1, 2, 7 and 8 of the row, one value each
    EXPECT_EQ(Draws(), 4u);
    ASSERT_EQ(Bullets(), 4);
    const std::vector<Bullet_rec*> v = Live_bullets();
    // One sway step at age 0 (sin(pi/2) = 1) and one fall.
    EXPECT_FLOAT_EQ(v[0]->pos->x, 43.0f);   // 38, tag 7: +5
    EXPECT_FLOAT_EQ(v[1]->pos->x, 18.0f);   // 28, tag 4: -10
    EXPECT_FLOAT_EQ(v[2]->pos->x, 335.0f);  // 340, tag 6: -5
    EXPECT_FLOAT_EQ(v[3]->pos->x, 360.0f);  // 350, tag 5: +10
    EXPECT_FLOAT_EQ(v[3]->pos->y, -17.0f);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].x, 350.0f);
    EXPECT_EQ(flashes[0].y, -20.0f);
    Run(19);
    Step();  // t = 20: the middle columns join, m = 20 higher
    int fresh = 0;
    for (const Bullet_rec* r : Live_bullets()) fresh += r->frame == 1 ? 1 : 0;
    EXPECT_EQ(fresh, 8);
    Run(79);
    // t = 100 at level 0: a slanting bullet (position, speed, value); every bullet in draw mode 3
    // adds its draw.
    const std::uint64_t before = Draws();
    Step();
    int mode3_after = 0;
    for (const Bullet_rec* r : Live_bullets()) mode3_after += r->draw_mode == 3.0f ? 1 : 0;
    // 100 % 4 = 0: a row of eight too.
    EXPECT_EQ(Draws() - before, 8u + 3u + static_cast<unsigned>(mode3_after));
    Bullet_rec* slant = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->frame == 1 && r->graphic == 12) slant = r;
    ASSERT_NE(slant, nullptr);
    // Towards the middle whichever side it starts.
    const float x0 = slant->pos->x - static_cast<float>(std::cos(slant->angle)) * slant->speed;
    EXPECT_EQ(slant->angle, x0 < 200.0f ? Pi / 4 : 3 * Pi / 4);
    Run(9);
    Step();  // t = 110: the fountain (11 - L frames apart)
    Bullet_rec* fountain = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->frame == 1 && r->state == 3) fountain = r;
    ASSERT_NE(fountain, nullptr);
    EXPECT_EQ(fountain->vel->y, 0.0f);  // gravity from the next frame on
    EXPECT_LE(turn_between(fountain->angle, -Pi / 2), Pi / 10 + 1e-9);
    Step();
    EXPECT_FLOAT_EQ(fountain->vel->y, 0.05f);
    Run(200);
    EXPECT_EQ(fountain->vel->y, 6.0f);  // capped
}

// The weave's turn at an age: sin((age + 20) f) x pi/15.
double weave(int age, double f) { return std::sin((age + 20) * f) * Pi / 15; }

TEST_F(Stage2, Kind6RingsAndPairsPinned) {
    Start(6, 0, 0);
    Game_draws d = Reseed(101);
    int va[24];
    for (int& x : va) x = d.Sym_int(10000) + 30000;
    const int p0 = d.Sym_int(10000) + 30000, p1 = d.Sym_int(10000) + 30000;
    const double a = aim(200, 100, player);
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 24u + 8u + 2u);
    const Bullet_rec &ra0 = *v[0], &ra23 = *v[23], &rb0 = *v[24], &rb7 = *v[31], &q0 = *v[32], &q1 = *v[33];
    const double w0 = a - Pi / 2 + Pi / 13 - weave(0, Pi / 20), w1 = a + Pi / 2 - Pi / 13 + weave(0, Pi / 20);
    Expect_pins({
        {"6_0 t0 work_a", boss->body1->work[0], a, 0},
        {"6_0 t0 A0 graphic", ra0.graphic, 12, 0},
        {"6_0 t0 A0 state", ra0.state, 2, 0},
        {"6_0 t0 A0 angle", off(ra0.angle, 0.0), 0, 1e-12},
        {"6_0 t0 A0 speed", ra0.speed, 2, 0},
        {"6_0 t0 A0 grace", ra0.grace, 100, 0},
        {"6_0 t0 A0 value", ra0.value, va[0], 0},
        {"6_0 t0 A0 x", ra0.pos->x, 202, 1e-4},
        {"6_0 t0 A23 angle", off(ra23.angle, Two_pi * 7 / 8), 0, 1e-9},
        {"6_0 t0 A23 speed", ra23.speed, 3, 0},  // 2 + 0.5 x 2
        {"6_0 t0 A23 value", ra23.value, va[23], 0},
        {"6_0 t0 B0 graphic", rb0.graphic, 3, 0},
        {"6_0 t0 B0 angle", off(rb0.angle, Pi / 20), 0, 1e-9},
        {"6_0 t0 B0 speed", rb0.speed, 2.5, 0},
        {"6_0 t0 B0 value", rb0.value, 40000, 0},
        {"6_0 t0 B7 angle", off(rb7.angle, Two_pi * 7 / 8 + Pi / 20), 0, 1e-9},
        {"6_0 t0 B7 value", rb7.value, 30000, 0},
        {"6_0 t0 pair0 graphic", q0.graphic, 15, 0},
        {"6_0 t0 pair0 state", q0.state, 0, 0},
        {"6_0 t0 pair0 angle", off(q0.angle, w0), 0, 1e-9},
        {"6_0 t0 pair0 speed", q0.speed, 4, 0},
        {"6_0 t0 pair0 value", q0.value, p0, 0},
        {"6_0 t0 pair0 x", q0.pos->x, step_x(200, w0, 4), 1e-4},
        {"6_0 t0 pair1 state", q1.state, 1, 0},
        {"6_0 t0 pair1 angle", off(q1.angle, w1), 0, 1e-9},
        {"6_0 t0 pair1 speed", q1.speed, 6, 0},
        {"6_0 t0 pair1 value", q1.value, p1, 0},
        {"6_0 t0 flashes", flashes.size(), 3 + 1 + 1, 0},
        {"6_0 t0 pair flash colour", flashes.back().colour, 4, 0},
        {"6_0 t0 ring flash colour", flashes[0].colour, 5, 0},
    });
    // The weave over ten frames: the turns of ages 0 to 9 summed.
    Run(9);
    double turn = 0.0;
    for (int age = 0; age < 10; ++age) turn += weave(age, Pi / 20);
    EXPECT_NEAR(off(q0.angle, a - Pi / 2 + Pi / 13 - turn), 0.0, 1e-9);
    EXPECT_NEAR(off(q1.angle, a + Pi / 2 - Pi / 13 + turn), 0.0, 1e-9);
    // The hop of s = 80: 80 px into the upper band over 80 frames.
    Run(70);
    Game_draws e = Reseed(102);
    const Hop h = Foresee_hop(e, 200.0f, 100.0f, 30.0, 50.0, 370.0, 120.0, 80.0);
    Step();
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(h.tries));
    Run(40);  // step 39
    EXPECT_NEAR(boss->body1->pos->x, Move_at(200.0f, h.x, 80, 39), 1e-3);
    EXPECT_NEAR(boss->body1->pos->y, Move_at(100.0f, h.y, 80, 39), 1e-3);
}

TEST_F(Stage2, Kind6SpiralSetsPinned) {
    Start(6, 1, 0);
    Game_draws d = Reseed(103);
    int val[5];
    for (int& x : val) x = d.Sym_int(10000) + 30000;
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 5u);
    const double a4 = Two_pi * 4 / 5 + Pi / 50;
    Expect_pins({
        {"6_1 t0 boss x", boss->body1->pos->x, 200, 0},  // put at the centre
        {"6_1 t0 boss y", boss->body1->pos->y, 220, 0},
        {"6_1 t0 s0 graphic", v[0]->graphic, 3, 0},
        {"6_1 t0 s0 state", v[0]->state, 0, 0},
        {"6_1 t0 s0 angle", off(v[0]->angle, Pi / 50), 0, 1e-9},  // curled once
        {"6_1 t0 s0 speed", v[0]->speed, 3.02f, 1e-6},            // 3 + 0.02
        {"6_1 t0 s0 draw_mode", v[0]->draw_mode, 3, 0},
        {"6_1 t0 s0 value", v[0]->value, val[0], 0},
        {"6_1 t0 s0 x", v[0]->pos->x, step_x(200, Pi / 50, 3.02f), 1e-4},
        {"6_1 t0 s4 angle", off(v[4]->angle, a4), 0, 1e-9},
        {"6_1 t0 s4 value", v[4]->value, val[4], 0},
        {"6_1 t0 s4 y", v[4]->pos->y, step_y(220, a4, 3.02f), 1e-4},
        {"6_1 t0 flashes", flashes.size(), 5, 0},
        {"6_1 t0 flash colour", flashes[0].colour, 3, 0},
    });
    EXPECT_TRUE(Sounded(40));
    Run(4);
    Step();  // t = 5: the arms have turned by 5 pi/1000
    const std::vector<Bullet_rec*> w = Fired_last_frame(*boss);
    ASSERT_EQ(w.size(), 5u);
    EXPECT_NEAR(off(w[0]->angle, 5 * Pi / 1000 + Pi / 50), 0.0, 1e-9);
    // Age 71: fifty curls forward, twenty-one back by pi/75, 72 speed-ups; the graphic changes.
    Run(66);  // through age 71
    float s = 3.0f;
    for (int k = 0; k < 72; ++k) s += 0.02f;
    EXPECT_NEAR(off(v[0]->angle, 50 * Pi / 50 - 22 * Pi / 75), 0.0, 1e-9);
    EXPECT_EQ(v[0]->speed, s);
    EXPECT_EQ(v[0]->graphic, 10);
    // Level 3: four sets from t = 0, set 3 turning at pi/400.
    Start(6, 1, 5);
    Run(5);
    Step();
    const std::vector<Bullet_rec*> u = Fired_last_frame(*boss);
    ASSERT_EQ(u.size(), 20u);
    EXPECT_NEAR(off(u[15]->angle, 5 * Pi / 400 + Pi / 50), 0.0, 1e-9);
}

TEST_F(Stage2, Kind6JitteredOffsetAndSweepPinned) {
    Start(6, 2, 0);
    Game_draws d = Reseed(104);
    int tint[10], val[10];
    double ang[10];
    for (int i = 0; i < 10; ++i) {
        tint[i] = d.Get(1);
        ang[i] = d.Sym_double(Pi / 30) + Two_pi * i / 10;
        val[i] = d.Sym_int(10000) + 30000;
    }
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 10u);
    Expect_pins({
        {"6_2 t0 r0 graphic", v[0]->graphic, 10, 0},
        {"6_2 t0 r0 state", v[0]->state, 2, 0},
        {"6_2 t0 r0 angle", off(v[0]->angle, ang[0]), 0, 1e-9},
        {"6_2 t0 r0 speed", v[0]->speed, 3, 0},
        {"6_2 t0 r0 value", v[0]->value, val[0], 0},
        {"6_2 t0 r0 x", v[0]->pos->x, step_x(200, ang[0], 3), 1e-4},
        {"6_2 t0 r1 graphic", v[1]->graphic, 3, 0},
        {"6_2 t0 r9 graphic", v[9]->graphic, 10, 0},
        {"6_2 t0 r9 angle", off(v[9]->angle, ang[9]), 0, 1e-9},
        {"6_2 t0 r9 value", v[9]->value, val[9], 0},
        {"6_2 t0 flash colour", flashes[0].colour, 3 + tint[0], 0},
        {"6_2 t0 flashes", flashes.size(), 1, 0},
    });
    Run(9);
    Step();  // t = 10: the next ring
    EXPECT_EQ(Fired_last_frame(*boss).size(), 10u);
    // u = 130: ring C of ten on one side of the aim taken now, from wherever the hop left the boss.
    Run(119);
    Step();
    const Float_pair at = *boss->body1->pos;
    const double a = aim(at.x, at.y, player);
    v = Fired_last_frame(*boss, 0);
    ASSERT_EQ(v.size(), 10u);
    const double c0 = a - Pi / 2 + Pi / 13 - weave(0, Pi / 20), c9 = a - Pi / 2 + Pi / 13 + 9 * Pi / 5 - weave(0, Pi / 20);
    Expect_pins({
        {"6_2 u130 work_a", boss->body1->work[0], a, 0},
        {"6_2 u130 C0 graphic", v[0]->graphic, 8, 0},
        {"6_2 u130 C0 angle", off(v[0]->angle, c0), 0, 1e-9},
        {"6_2 u130 C0 speed", v[0]->speed, 6, 0},
        {"6_2 u130 C9 angle", off(v[9]->angle, c9), 0, 1e-9},
        {"6_2 u130 no ring D at level 0", Fired_last_frame(*boss, 1).size(), 0, 0},
        {"6_2 u130 flash colour", flashes[0].colour, 4, 0},
    });
    // The sweep: ten ways from the aim of u = 200, turning by 2 pi / 750 a frame, then back.
    Run(69);
    Step();  // u = 200
    const Float_pair at2 = *boss->body1->pos;
    const double a2 = aim(at2.x, at2.y, player);
    Run(80);
    Step();  // u = 281
    v = Fired_last_frame(*boss, 2);
    ASSERT_EQ(v.size(), 10u);
    EXPECT_NEAR(off(v[0]->angle, a2 + 1 * Two_pi / 750), 0.0, 1e-9);
    EXPECT_NEAR(off(v[9]->angle, a2 + 9 * Pi / 5 + 1 * Two_pi / 750), 0.0, 1e-9);
    EXPECT_EQ(v[9]->graphic, 10);
    Run(99);
    Step();  // u = 381: on the way back
    v = Fired_last_frame(*boss, 2);
    ASSERT_EQ(v.size(), 10u);
    EXPECT_NEAR(off(v[0]->angle, a2 + 100 * Two_pi / 750 - 1 * Two_pi / 750), 0.0, 1e-9);
    // Level 2: ring D on the other side, weaving by pi/15 from its own frame; at u = 200 both rings
    // are 20 strong on ten directions.
    Start(6, 2, 2);
    Run(130);
    Step();
    const Float_pair at3 = *boss->body1->pos;
    const double a3 = aim(at3.x, at3.y, player);
    const std::vector<Bullet_rec*> cd = Fired_last_frame(*boss);
    ASSERT_EQ(cd.size(), 20u);
    Expect_pins({
        {"6_2 L2 u130 C0 state", cd[0]->state, 0, 0},
        {"6_2 L2 u130 D0 state", cd[10]->state, 1, 0},
        {"6_2 L2 u130 D0 angle", off(cd[10]->angle, a3 + Pi / 2 - Pi / 13 + weave(0, Pi / 15)), 0, 1e-9},
        {"6_2 L2 u130 D9 angle", off(cd[19]->angle, a3 + Pi / 2 - Pi / 13 + 9 * Pi / 5 + weave(0, Pi / 15)), 0, 1e-9},
        {"6_2 L2 u130 D0 speed", cd[10]->speed, 6, 0},
    });
    Run(69);
    Step();  // u = 200: the aim taken again, then rings of 20
    const Float_pair at4 = *boss->body1->pos;
    const double a4 = aim(at4.x, at4.y, player);
    const std::vector<Bullet_rec*> twenty = Fired_last_frame(*boss);
    ASSERT_EQ(twenty.size(), 40u);
    EXPECT_NEAR(off(twenty[10]->angle, twenty[0]->angle), 0.0, 1e-9);  // bullet 10 on bullet 0's line
    EXPECT_NEAR(off(twenty[0]->angle, a4 - Pi / 2 + Pi / 13 - weave(0, Pi / 20)), 0.0, 1e-9);
    EXPECT_NEAR(off(twenty[39]->angle, a4 + Pi / 2 - Pi / 13 + 19 * Pi / 5 + weave(0, Pi / 15)), 0.0, 1e-9);
}

TEST_F(Stage2, Kind6CurtainsStreamsAndRingsPinned) {
    Start(6, 3, 0);
    Game_draws d = Reseed(105);
    int tint[3], val[3];
    for (int i = 0; i < 3; ++i) {
        tint[i] = d.Get(2);
        val[i] = d.Sym_int(10000) + 30000;
    }
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 3u);  // stream 1 only: its curtain starts at s = 27
    Expect_pins({
        {"6_3 t0 stream0 graphic", v[0]->graphic, 10, 0},
        {"6_3 t0 stream0 state", v[0]->state, 3, 0},
        {"6_3 t0 stream0 angle", v[0]->angle, Half_pi, 0},
        {"6_3 t0 stream0 speed", v[0]->speed, 3.1f, 1e-6},  // 3 + 0 x 0.125, then + 0.1
        {"6_3 t0 stream0 grace", v[0]->grace, 100, 0},
        {"6_3 t0 stream0 value", v[0]->value, val[0], 0},
        {"6_3 t0 stream0 x", v[0]->pos->x, 195.0f - 4.0f, 1e-4},  // player x - 5 - 4
        {"6_3 t0 stream0 y", v[0]->pos->y, -20.0f + 3.1f, 1e-4},
        {"6_3 t0 stream1 y", v[1]->pos->y, -10.0f + 3.1f, 1e-4},
        {"6_3 t0 stream2 x", v[2]->pos->x, 195.0f - 4.0f + 20.0f, 1e-4},
        {"6_3 t0 stream2 value", v[2]->value, val[2], 0},
        {"6_3 t0 flash colour 0", flashes[0].colour, 3 + tint[0], 0},
        {"6_3 t0 flash colour 2", flashes[2].colour, 3 + tint[2], 0},
    });
    // s = 27: the first curtain row, each bullet swaying and falling in its own frame.
    Run(26);
    Step();
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 4u + 3u);
    const double rock = weave(0, Pi / 20);
    Expect_pins({
        {"6_3 s27 a x", v[0]->pos->x, 195.0f - 15.0f + 10.0f, 1e-4},  // + 10 sin(pi/2)
        {"6_3 s27 a y", v[0]->pos->y, -4.0f * 27.0f + 8.0f, 1e-4},
        {"6_3 s27 a state", v[0]->state, 0, 0},
        {"6_3 s27 a grace", v[0]->grace, 500, 0},
        {"6_3 s27 a angle", off(v[0]->angle, 0.0 - rock), 0, 1e-9},
        {"6_3 s27 b x", v[1]->pos->x, 195.0f + 15.0f - 5.0f, 1e-4},
        {"6_3 s27 b y", v[1]->pos->y, -3.0f * 27.0f + 8.0f, 1e-4},
        {"6_3 s27 b angle", off(v[1]->angle, Pi + rock), 0, 1e-9},
        {"6_3 s27 b grace", v[1]->grace, 100, 0},
        {"6_3 s27 c y", v[2]->pos->y, -100.0f - 2.0f * 27.0f + 8.0f, 1e-4},
        {"6_3 s27 d x", v[3]->pos->x, 195.0f - 15.0f - 5.0f, 1e-4},
        {"6_3 s27 d y", v[3]->pos->y, -60.0f - 3.0f * 27.0f + 8.0f, 1e-4},
        {"6_3 s27 d state", v[3]->state, 1, 0},
        {"6_3 s27 flash x", flashes[0].x, 195.0f - 15.0f, 0},
        {"6_3 s27 flash y", flashes[0].y, -60.0f - 81.0f, 0},
        {"6_3 s27 stream speed", v[4]->speed, 3.0f + 27.0f * 0.125f + 0.1f, 1e-5},
    });
    // t = 150 (Q / 2 past t = 100): 8 directions of three, half a step off the aim.
    Run(122);
    Game_draws e = Reseed(106);
    const int w0 = e.Sym_int(10000) + 30000;
    Step();
    v = Fired_last_frame(*boss, 2);
    ASSERT_EQ(v.size(), 24u);
    const double a = aim(200, 100, player);
    Expect_pins({
        {"6_3 t150 ring0 graphic", v[0]->graphic, 10, 0},
        {"6_3 t150 ring0 angle", off(v[0]->angle, a + Two_pi * 0.5 / 8 - Pi / 100), 0, 1e-9},
        {"6_3 t150 ring0 speed", v[0]->speed, 2, 0},
        {"6_3 t150 ring0 value", v[0]->value, w0, 0},
        {"6_3 t150 ring23 angle", off(v[23]->angle, a + Two_pi * 7.5 / 8 - Pi / 100 + 2 * Pi / 100), 0, 1e-9},
        {"6_3 t150 flash colours", flashes[0].colour * 100 + flashes[1].colour * 10 + flashes[2].colour, 20, 0},
        {"6_3 t150 draws", Draws(), 24, 0},
    });
    Run(49);
    Step();  // t = 200: 6 directions of three in colours 3, 4, 5
    v = Fired_last_frame(*boss, 2);
    ASSERT_EQ(v.size(), 18u);
    EXPECT_EQ(v[0]->graphic, 19);
    EXPECT_NEAR(off(v[17]->angle, a + Two_pi * 5 / 6 - Pi / 100 + 2 * Pi / 100), 0.0, 1e-9);
    EXPECT_EQ(flashes[2].colour, 5);
}

TEST_F(Stage2, Kind6RowsSlantsFansAndFountainPinned) {
    Start(6, 4, 0);
    Game_draws d = Reseed(107);
    int val[4];
    for (int& x : val) x = d.Sym_int(10000) + 30000;
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 4u);  // the outer columns only before t = 20
    Expect_pins({
        {"6_4 t0 row1 x", v[0]->pos->x, 38.0f + 5.0f, 1e-4},  // state 7: + 5 sin(pi/2)
        {"6_4 t0 row1 y", v[0]->pos->y, -20.0f + 3.0f, 1e-4},
        {"6_4 t0 row1 state", v[0]->state, 7, 0},
        {"6_4 t0 row1 grace", v[0]->grace, 500, 0},
        {"6_4 t0 row1 value", v[0]->value, val[0], 0},
        {"6_4 t0 row2 x", v[1]->pos->x, 28.0f - 10.0f, 1e-4},  // state 4: - 10
        {"6_4 t0 row2 angle", off(v[1]->angle, Pi + weave(0, Pi / 20)), 0, 1e-9},
        {"6_4 t0 row7 x", v[2]->pos->x, 340.0f - 5.0f, 1e-4},  // state 6
        {"6_4 t0 row8 x", v[3]->pos->x, 350.0f + 10.0f, 1e-4},  // state 5
        {"6_4 t0 row8 grace", v[3]->grace, 500, 0},
        {"6_4 t0 row8 value", v[3]->value, val[3], 0},
        {"6_4 t0 flash x", flashes[0].x, 350, 0},
        {"6_4 t0 flash y", flashes[0].y, -20, 0},
    });
    // t = 100: a row of eight, then the first slanting bullet.
    Run(99);
    Game_draws e = Reseed(108);
    e.Skip(8);
    const float dx = e.Sym_float(200.0f), dv = e.Sym_float(1.0f);
    const int sv = e.Sym_int(10000) + 30000;
    Step();
    v = Fired_last_frame(*boss, 2);
    ASSERT_EQ(v.size(), 1u);
    const double slant = 200.0f + dx < 200.0f ? Pi / 4 : 3 * Pi / 4;
    Expect_pins({
        {"6_4 t100 slant graphic", v[0]->graphic, 12, 0},
        {"6_4 t100 slant angle", off(v[0]->angle, slant), 0, 1e-12},
        {"6_4 t100 slant speed", v[0]->speed, 2.5f + dv, 0},
        {"6_4 t100 slant draw_mode", v[0]->draw_mode, 3, 0},
        {"6_4 t100 slant value", v[0]->value, sv, 0},
        {"6_4 t100 slant x", v[0]->pos->x, step_x(200.0f + dx, slant, 2.5f + dv), 1e-4},
        {"6_4 t100 slant y", v[0]->pos->y, step_y(-20.0f, slant, 2.5f + dv), 1e-4},
        {"6_4 t100 flash colour", flashes.back().colour, 4, 0},  // 100 % 8 != 0
        {"6_4 t100 row count", Fired_last_frame(*boss).size(), 9, 0},
    });
    // t = 110: the fountain, straight from the boss within pi/10 of up; the walk comes before it.
    Run(9);
    Game_draws f = Reseed(109);
    f.Skip(3);  // the slanting bullet
    const double tilt = f.Sym_double(Pi / 10);
    const int fv = f.Sym_int(10000) + 30000;
    Step();
    v = Fired_last_frame(*boss, 3);
    ASSERT_EQ(v.size(), 1u);
    Expect_pins({
        {"6_4 t110 fountain angle", off(v[0]->angle, tilt - Pi / 2), 0, 1e-9},
        {"6_4 t110 fountain speed", v[0]->speed, 3, 0},
        {"6_4 t110 fountain vel y", v[0]->vel->y, 0, 0},
        {"6_4 t110 fountain value", v[0]->value, fv, 0},
        {"6_4 t110 fountain x", v[0]->pos->x, step_x(200, tilt - Pi / 2, 3), 1e-4},
        {"6_4 t110 flash colour", flashes.back().colour, 0, 0},  // 110 % 10 = 0
    });
    Bullet_rec& fountain = *v[0];
    Run(10);
    float vy = 0.0f;
    for (int k = 0; k < 10; ++k) vy += 0.05f;
    EXPECT_EQ(fountain.vel->y, vy);
    // t = 200: twelve fans of two about the aim.
    Run(79);
    Step();
    v = Fired_last_frame(*boss, 2);
    ASSERT_EQ(v.size(), 1u + 24u);
    const double a = aim(200, 100, player);
    EXPECT_NEAR(off(v[1]->angle, a - 2 * Pi / 100), 0.0, 1e-9);
    EXPECT_NEAR(off(v[24]->angle, a + 11 * Pi / 6 - 2 * Pi / 100 + Pi / 50), 0.0, 1e-9);
    EXPECT_EQ(v[24]->draw_mode, 3.0f);
}

// ---------------------------------------------------------------- kind 7

TEST_F(Stage2, Kind7BulletsHangStillForFiftyStepsThenDropAndBrake) {
    Start(7, 0, 0);
    Step();  // t = 0: the point (one draw), ten bullets of three draws each
    EXPECT_EQ(Draws(), 1u + 30u);
    ASSERT_EQ(Bullets(), 10);
    EXPECT_EQ(flashes_in(flashes, 6), 10);
    EXPECT_TRUE(Sounded(39));
    EXPECT_EQ(boss->body1->work[0], 200.0);
    const double y0 = boss->body1->work[1];
    EXPECT_GE(y0, 50.0);
    EXPECT_LE(y0, 150.0);
    const std::vector<Bullet_rec*> v = Live_bullets();
    EXPECT_EQ(v[0]->graphic, 10);
    EXPECT_EQ(v[1]->graphic, 19);
    EXPECT_EQ(v[2]->graphic, 3);
    EXPECT_EQ(v[0]->grace, 150);
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_LE(std::fabs(flashes[i].x - 200.0f), 50.0f);
        EXPECT_LE(std::fabs(flashes[i].y - static_cast<float>(y0)), 70.0f);
        EXPECT_EQ(v[i]->pos->x, flashes[i].x);  // it has not moved
        EXPECT_EQ(v[i]->pos->y, flashes[i].y);
    }
    Bullet_rec& r = *v[0];
    const Float_pair at = *r.pos;
    Run(49);  // ages 1..49
    EXPECT_EQ(r.pos->y, at.y);
    EXPECT_EQ(r.vel->y, 0.0f);
    const std::uint64_t before = Draws();
    Step();  // t = 50: the ten bullets of t = 0 reach age 50, one start speed each
    EXPECT_EQ(Draws() - before, 10u);
    // 5 + up to 3 either way, less one brake step already in this frame.
    EXPECT_GE(r.vel->y, 1.9f - 1e-5f);
    EXPECT_LE(r.vel->y, 7.9f + 1e-5f);
    EXPECT_FLOAT_EQ(r.pos->y, at.y + r.vel->y);
    EXPECT_EQ(r.pos->x, at.x);
    Run(60);  // braked down to the floor: 2 and 1.9 in turn
    const float v1 = r.vel->y;
    Step();
    const float v2 = r.vel->y;
    EXPECT_EQ(std::min(v1, v2), 2.0f - 0.1f);
    EXPECT_EQ(std::max(v1, v2), 2.0f);
}

TEST_F(Stage2, Kind7PointsAroundThePlayerAvoidItsHole) {
    struct Case {
        int raw;
        float hole;
    };
    for (const Case c : {Case{0, 50.0f}, Case{5, 32.0f}}) {
        const int n = c.raw == 5 ? 6 : 3;
        Start(7, 1, c.raw);
        for (int t = 0; t < 50; ++t) {
            const std::uint64_t before = Draws();
            Step();
            if (t % 2 != 0) continue;
            // Pairs of draws until the point lies outside the hole, then the value.
            const std::uint64_t d = Draws() - before;
            EXPECT_GE(d, 3u * static_cast<unsigned>(n));
            EXPECT_EQ((d - static_cast<unsigned>(n)) % 2, 0u);
            ASSERT_EQ(static_cast<int>(flashes.size()), n);
            for (const auto& f : flashes) {
                const bool in_hole = player.x - c.hole <= f.x && f.x < player.x + c.hole &&
                                     player.y - c.hole <= f.y && f.y < player.y + c.hole;
                EXPECT_FALSE(in_hole) << f.x << "," << f.y;
                EXPECT_LE(std::fabs(f.x - player.x), 250.0f);
                EXPECT_LE(std::fabs(f.y - player.y), 250.0f);
            }
        }
    }
}

TEST_F(Stage2, Kind7HoleRedrawsEndWhileLoadsArePending) {
    // Every draw is 0: each point is the player itself, so the redraws give up after their bound and
    // keep the last point; nothing is drawn from the generator.
    Start(7, 1, 5);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Draws(), 0u);
    ASSERT_EQ(Bullets(), 6);
    for (const Bullet_rec* r : Live_bullets()) {
        EXPECT_EQ(r->pos->x, player.x);
        EXPECT_EQ(r->pos->y, player.y);
        EXPECT_EQ(r->value, boss->Bullet_value());
    }
}

TEST_F(Stage2, Kind7SweepingPointDropsGroups) {
    Start(7, 2, 5);
    Step();  // c = 0: the height, then six bullets near x = 20
    EXPECT_EQ(Draws(), 1u + 3u * 6u);
    const double y0 = boss->body1->work[1];
    ASSERT_EQ(flashes.size(), 6u);
    for (const auto& f : flashes) {
        EXPECT_LE(std::fabs(f.x - 20.0f), 50.0f);
        EXPECT_LE(std::fabs(f.y - static_cast<float>(y0)), 50.0f);
    }
    EXPECT_EQ(Live_bullets()[0]->grace, 0);
    EXPECT_EQ(Live_bullets()[0]->draw_mode, 0.0f);
    Run(17);
    Step();  // c = 18: the point at 380 / 20 x 18 + 20 = 362
    EXPECT_EQ(boss->body1->work[0], 362.0);
    for (const auto& f : flashes) EXPECT_LE(std::fabs(f.x - 362.0f), 50.0f);
    Run(2);  // c = 20: at the right edge, where it stays for the cycle
    EXPECT_EQ(boss->body1->work[0], 400.0);
    Run(40);
    EXPECT_EQ(boss->body1->work[0], 400.0);
}

TEST_F(Stage2, Kind7RunnersGoRoundThePlayAreaThenWeaveUp) {
    Start(7, 3, 0);
    Step();  // t = 0: the third leg drawn, one runner from the top centre
    EXPECT_EQ(Draws(), 2u);
    ASSERT_EQ(Bullets(3), 1);
    Bullet_rec& r = *Live_bullets()[0];
    const float leg = r.work3;
    EXPECT_EQ(leg, static_cast<float>(boss->body1->work[1]));
    EXPECT_GE(leg, 5.0f);
    EXPECT_LE(leg, 55.0f);
    Run(31);  // ages 1..31: 32 steps of 6 to the right
    EXPECT_FLOAT_EQ(r.pos->x, 392.0f);
    EXPECT_FLOAT_EQ(r.pos->y, 20.0f);
    Run(70);  // ages 32..101: down the whole height
    EXPECT_NEAR(r.pos->x, 392.0f, 1e-3);
    EXPECT_NEAR(r.pos->y, 440.0f, 1e-3);
    Step();  // age 102: back towards the middle
    EXPECT_NEAR(r.pos->x, 386.0f, 1e-3);
    const int turn = static_cast<int>(std::ceil(leg + 102.0f));
    while (r.frame < turn) {
        EXPECT_EQ(r.state, 3);
        Step();
    }
    Step();  // age = turn, the first at or past the leg's end
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(r.angle, Pi);  // weaving up only from the next frame on
    Step();
    EXPECT_NEAR(r.angle, wrap(-Pi / 2 + Pi / 2 * std::sin((turn + 1) * Pi / 20)), 1e-9);
    // The draw at c = 100 (level 0 only) is the second half's leg.
    Start(7, 3, 0);
    Run(100);
    const std::uint64_t before = Draws();
    Step();
    EXPECT_EQ(Draws() - before, 1u);  // 100 % 3 = 1: no runner this frame
    Start(7, 3, 5);                   // level 3: c never reaches 100
    Run(50);
    EXPECT_EQ(Bullets(4), 8);  // c = 25 .. 48 every 3, running left
}

TEST_F(Stage2, Kind7WarningMarksThenBarsThatSwing) {
    Start(7, 4, 0);
    Effect_main& fx = Singleton<Effect_main>::Get();
    Frame(*boss);  // t = 0, looked at before the effects are cleared
    std::vector<const Effect_obj*> marks;
    for (const auto& e : fx.records)
        if (e->active != 0 && e->kind == 10) marks.push_back(e.get());
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_LE(std::fabs(marks[0]->x - 200.0f), 10.0f);  // from the bottom edge up the middle
    EXPECT_LE(std::fabs(marks[0]->y - 460.0f), 10.0f);
    EXPECT_LE(std::fabs(marks[1]->x - 420.0f), 10.0f);  // from the right edge along the middle
    EXPECT_LE(std::fabs(marks[1]->y - 220.0f), 10.0f);
    // Four jitters of the routine's own and one draw of each mark as it starts.
    EXPECT_EQ(Draws(), 4u + 2u);
    fx.Reset();
    Clear_sounds();
    ++frames_run;
    Run(49);
    EXPECT_EQ(Lasers(), 0);
    std::uint64_t before = Draws();
    Step();  // t = 50: the first four bars
    EXPECT_EQ(Draws() - before, 12u);
    ASSERT_EQ(Lasers(), 4);
    EXPECT_FALSE(Sounded(62));
    ASSERT_EQ(flashes.size(), 1u);  // on bar 4
    EXPECT_EQ(flashes[0].x, 394.0f);
    EXPECT_EQ(flashes[0].y, 210.0f);
    const std::vector<Laser_rec*> v = Live_lasers();
    Laser_rec& bar = *v[0];
    EXPECT_EQ(bar.pos->x, 210.0f);
    EXPECT_EQ(bar.pos->y, 0.0f);
    EXPECT_EQ(v[2]->angle, pattern_kit::Half_pi);
    EXPECT_EQ(bar.is_protected, 1);
    const float wait = bar.aux1, half = bar.aux2;
    EXPECT_GE(wait, 200.0f);
    EXPECT_LE(wait, 300.0f);
    EXPECT_GE(half, 350.0f);
    EXPECT_LE(half, 450.0f);
    Run(199);  // to t = 249: forty volleys, bars beyond the far edge kept too
    EXPECT_EQ(Lasers(), 160);
    while (static_cast<float>(bar.frame) < wait) Step();
    EXPECT_EQ(bar.pos->x, 210.0f);  // still waiting
    Step();                         // u = 0: onto the centre line
    EXPECT_EQ(bar.pos->x, 200.0f);
    EXPECT_EQ(bar.length, 25.0f);
    Run(40);  // u = 40
    const float s = static_cast<float>(std::sin(40.0 * (Pi / half)));
    EXPECT_FLOAT_EQ(bar.pos->x, 200.0f + 200.0f * s);
    EXPECT_FLOAT_EQ(bar.length, 25.0f + 35.0f * s);
    EXPECT_EQ(Lasers(), 160);
}

TEST_F(Stage2, Kind7HangingBulletsPinned) {
    // Phase 0: ten bullets in a box about (player x, 100 + a draw), hanging until age 50.
    Start(7, 0, 0);
    Game_draws d = Reseed(111);
    const float y0 = 100.0f + d.Sym_float(50.0f);
    int dx[10], dy[10], val[10];
    for (int i = 0; i < 10; ++i) {
        dx[i] = d.Sym_int(50);
        dy[i] = d.Sym_int(70);
        val[i] = d.Sym_int(10000) + 30000;
    }
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 10u);
    Expect_pins({
        {"7_0 t0 b0 graphic", v[0]->graphic, 10, 0},
        {"7_0 t0 b0 angle", v[0]->angle, Half_pi, 0},
        {"7_0 t0 b0 speed", v[0]->speed, 0, 0},
        {"7_0 t0 b0 draw_mode", v[0]->draw_mode, 1, 0},
        {"7_0 t0 b0 grace", v[0]->grace, 150, 0},
        {"7_0 t0 b0 value", v[0]->value, val[0], 0},
        {"7_0 t0 b0 x", v[0]->pos->x, 200.0f + float(dx[0]), 0},
        {"7_0 t0 b0 y", v[0]->pos->y, y0 + float(dy[0]), 1e-4},
        {"7_0 t0 b1 graphic", v[1]->graphic, 19, 0},
        {"7_0 t0 b2 graphic", v[2]->graphic, 3, 0},
        {"7_0 t0 b9 graphic", v[9]->graphic, 10, 0},
        {"7_0 t0 b9 x", v[9]->pos->x, 200.0f + float(dx[9]), 0},
        {"7_0 t0 b9 y", v[9]->pos->y, y0 + float(dy[9]), 1e-4},
        {"7_0 t0 b9 value", v[9]->value, val[9], 0},
        {"7_0 t0 flashes", flashes.size(), 10, 0},
        {"7_0 t0 flash colour", flashes[0].colour, 6, 0},
        {"7_0 t0 work_b", boss->body1->work[1], y0, 1e-5},
    });
    // Age 50: each drops from 5 + a draw, already braked once; the floor is 2.
    Run(49);
    EXPECT_NEAR(v[0]->pos->y, y0 + float(dy[0]), 1e-4);  // still where it appeared at age 49
    Game_draws e = Reseed(112);
    const float r0 = e.Sym_float(3.0f);
    Step();
    EXPECT_NEAR(v[0]->vel->y, 5.0f + r0 - 0.1f, 1e-6);
    EXPECT_NEAR(v[0]->pos->y, y0 + float(dy[0]) + (5.0f + r0 - 0.1f), 1e-3);
    EXPECT_EQ(Draws(), 10u);  // one per bullet of age 50, nothing else at c = 50
}

TEST_F(Stage2, Kind7PointsRoundThePlayerAndTheSweepPinned) {
    Start(7, 1, 0);
    Game_draws d = Reseed(113);
    float px[3], py[3];
    int val[3];
    for (int i = 0; i < 3; ++i) {
        for (;;) {
            const int dx = d.Sym_int(250), dy = d.Sym_int(250);
            px[i] = 200.0f + float(dx);
            py[i] = 400.0f + float(dy);
            const bool hole = 150.0f <= px[i] && px[i] < 250.0f && 350.0f <= py[i] && py[i] < 450.0f;
            if (!hole) break;
        }
        val[i] = d.Sym_int(10000) + 30000;
    }
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 3u);
    Expect_pins({
        {"7_1 t0 b0 x", v[0]->pos->x, px[0], 0},
        {"7_1 t0 b0 y", v[0]->pos->y, py[0], 0},
        {"7_1 t0 b0 grace", v[0]->grace, 200, 0},
        {"7_1 t0 b0 draw_mode", v[0]->draw_mode, 0, 0},
        {"7_1 t0 b0 value", v[0]->value, val[0], 0},
        {"7_1 t0 b2 graphic", v[2]->graphic, 3, 0},
        {"7_1 t0 b2 x", v[2]->pos->x, px[2], 0},
        {"7_1 t0 b2 y", v[2]->pos->y, py[2], 0},
        {"7_1 t0 b2 value", v[2]->value, val[2], 0},
    });
    // Phase 2: the point starts at x = 20 and runs 19 px a frame; groups every 3 frames.
    Start(7, 2, 0);
    Game_draws e = Reseed(114);
    const float y0 = 50.0f + e.Sym_float(50.0f);
    const int dx0 = e.Sym_int(50), dy0 = e.Sym_int(50), v0 = e.Sym_int(10000) + 30000;
    Step();
    v = Live_bullets();
    ASSERT_EQ(v.size(), 3u);
    Expect_pins({
        {"7_2 t0 b0 x", v[0]->pos->x, 20.0f + float(dx0), 0},
        {"7_2 t0 b0 y", v[0]->pos->y, y0 + float(dy0), 1e-4},
        {"7_2 t0 b0 graphic", v[0]->graphic, 10, 0},
        {"7_2 t0 b0 grace", v[0]->grace, 0, 0},
        {"7_2 t0 b0 value", v[0]->value, v0, 0},
    });
    Run(2);
    Game_draws f = Reseed(115);
    const int dx3 = f.Sym_int(50);
    Step();  // c = 3: the point at (400 - 20) / 20 x 3 + 20 = 77
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0]->pos->x, 77.0f + float(dx3));
    // The drop of phase 2 from 6 + a draw, less 0.25, at age 50 of the first group.
    Run(46);
    Game_draws g = Reseed(116);
    const float r = g.Sym_float(2.0f);
    Step();  // t = 50
    const Bullet_rec& first = *Live_bullets()[0];
    EXPECT_NEAR(first.vel->y, 6.0f + r - 0.25f, 1e-6);
}

TEST_F(Stage2, Kind7RunnersPinned) {
    Start(7, 3, 0);
    Game_draws d = Reseed(117);
    const float leg = 30.0f + d.Sym_float(25.0f);
    const int val = d.Sym_int(10000) + 30000;
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 1u);
    Bullet_rec& r = *v[0];
    Expect_pins({
        {"7_3 t0 graphic", r.graphic, 3, 0},
        {"7_3 t0 state", r.state, 3, 0},
        {"7_3 t0 angle", r.angle, 0, 0},
        {"7_3 t0 speed", r.speed, 6, 0},
        {"7_3 t0 draw_mode", r.draw_mode, 1, 0},
        {"7_3 t0 memo_a", r.work3, leg, 0},
        {"7_3 t0 value", r.value, val, 0},
        {"7_3 t0 x", r.pos->x, 206, 1e-4},  // from (W / 2, 20)
        {"7_3 t0 y", r.pos->y, 20, 1e-4},
        {"7_3 t0 work_a", boss->body1->work[0], -Half_pi, 0},
        {"7_3 t0 flash x", flashes[0].x, 200, 0},
    });
    Run(40);  // age 40: 32 steps right, then 9 down
    EXPECT_NEAR(r.pos->x, 200.0f + 32 * 6.0f, 1e-3);
    EXPECT_NEAR(r.pos->y, 20.0f + 9 * 6.0f, 1e-3);
    EXPECT_EQ(r.angle, Half_pi);
    Run(62);  // age 102: back towards the middle
    EXPECT_NEAR(off(r.angle, Pi), 0.0, 1e-12);
    const int turn_age = static_cast<int>(std::ceil(leg + 102.0f));
    Run(turn_age - 102);  // the age at which the third leg ends: weaving from the next frame
    EXPECT_EQ(r.state, 1);
    Step();
    EXPECT_NEAR(off(r.angle, -Half_pi + Half_pi * std::sin((turn_age + 1) * Pi / 20)), 0.0, 1e-9);
    // A weaving bullet found above the top edge stops, drifts sideways and falls back under 0.03.
    Start(7, 3, 0);
    const int i = boss->bullets->Fire_bullet(150.0f, -1.0f, 3);
    Bullet_rec& w = boss->bullets->Rec(i);
    w.state = 1;
    w.speed = 6.0f;
    Game_draws e = Reseed(119);
    e.Skip(2);  // the phase's leg and its first bullet's value
    const float drift = e.Sym_float(2.0f);
    Step();
    Expect_pins({
        {"7_3 top state", w.state, 5, 0},
        {"7_3 top speed", w.speed, 0, 0},
        {"7_3 top angle", off(w.angle, -Half_pi), 0, 1e-12},  // age 0: sin 0
        {"7_3 top vel x", w.vel->x, drift, 0},
        {"7_3 top vel y", w.vel->y, 0.030000001f, 0},
        {"7_3 top x", w.pos->x, 150.0f + drift, 1e-4},
        {"7_3 top y", w.pos->y, -1.0f + 0.030000001f, 1e-5},
    });
    float fall = 0.030000001f;
    for (int k = 0; k < 99; ++k) {
        fall += 0.030000001f;
        if (fall >= 2.5f) fall = 2.5f;
    }
    Run(99);  // the fall reaches its cap of 2.5
    EXPECT_EQ(w.vel->y, fall);
    EXPECT_EQ(fall, 2.5f);
}

TEST_F(Stage2, Kind7SwingingBarsPinned) {
    Start(7, 4, 0);
    Run(50);  // the warning marks' own draws are left out here
    Game_draws d = Reseed(118);
    int wait[4], half[4], val[4];
    for (int k = 0; k < 4; ++k) {
        wait[k] = d.Sym_int(50);
        half[k] = d.Sym_int(50);
        val[k] = d.Sym_int(10000) + 30000;
    }
    Step();  // t = 50: n = 0
    std::vector<Laser_rec*> l = Live_lasers();
    ASSERT_EQ(l.size(), 4u);
    Expect_pins({
        {"7_4 t50 bar1 x", l[0]->pos->x, 210, 0},  // W / 2 + 10
        {"7_4 t50 bar1 y", l[0]->pos->y, 0, 0},
        {"7_4 t50 bar1 length", l[0]->length, 25, 0},
        {"7_4 t50 bar1 angle", l[0]->angle, 0, 0},
        {"7_4 t50 bar1 width", l[0]->width, 10, 0},
        {"7_4 t50 bar1 graphic", l[0]->graphic, 15, 0},
        {"7_4 t50 bar1 protected", l[0]->is_protected, 1, 0},
        {"7_4 t50 bar1 state", l[0]->state, 1, 0},
        {"7_4 t50 bar1 memo_a", l[0]->aux1, 250 + wait[0], 0},
        {"7_4 t50 bar1 memo_b", l[0]->aux2, 400 + half[0], 0},
        {"7_4 t50 bar1 value", l[0]->value, val[0], 0},
        {"7_4 t50 bar2 y", l[1]->pos->y, 443, 0},  // H - 0 + 3
        {"7_4 t50 bar2 length", l[1]->length, 20, 0},
        {"7_4 t50 bar3 x", l[2]->pos->x, 0, 0},
        {"7_4 t50 bar3 y", l[2]->pos->y, 230, 0},
        {"7_4 t50 bar3 angle", l[2]->angle, Half_pi, 0},
        {"7_4 t50 bar4 x", l[3]->pos->x, 394, 0},  // W - 0 - 6
        {"7_4 t50 bar4 y", l[3]->pos->y, 210, 0},
        {"7_4 t50 bar4 state", l[3]->state, 4, 0},
        {"7_4 t50 bar4 memo_b", l[3]->aux2, 400 + half[3], 0},
        {"7_4 t50 bar4 value", l[3]->value, val[3], 0},
        {"7_4 t50 flash x", flashes[0].x, 394, 0},
        {"7_4 t50 flash colour", flashes[0].colour, 6, 0},
    });
    Laser_rec& bar = *l[0];
    Run(4);
    Step();  // t = 55: n = 1, bar 1 one step of 24 lower
    EXPECT_EQ(Spawned_last_frame(*boss, 1)[0]->pos->y, 24.0f);
    // Ten frames into its swing: x = W / 2 + W / 2 sin(10 pi / memo_b), length 25 + |35 s|.
    Run(250 + wait[0] + 11 - 6);  // its walk at age memo_a + 10
    ASSERT_EQ(bar.frame, 250 + wait[0] + 11);
    const float s = static_cast<float>(std::sin(10.0f * (Pi / static_cast<float>(400 + half[0]))));
    EXPECT_NEAR(bar.pos->x, 200.0f + 200.0f * s, 1e-3);
    EXPECT_NEAR(bar.length, 25.0f + std::fabs(35.0f * s), 1e-4);
    EXPECT_EQ(bar.pos->y, 0.0f);
}

// ---------------------------------------------------------------- kind 8

TEST_F(Stage2, Kind8SwaysTiltsAndThrowsFountains) {
    struct Case {
        int raw, n;
        float gravity;
    };
    for (const Case c : {Case{0, 15, 0.02f}, Case{5, 30, 0.05f}}) {
        Start(8, 0, c.raw);
        Step();  // t = 0: on the centre line, upright, a fountain of three draws a bullet
        EXPECT_EQ(boss->body1->pos->x, 200.0f);
        EXPECT_EQ(boss->body1->angle, 0.0);
        EXPECT_EQ(Draws(), 3u * static_cast<unsigned>(c.n));
        ASSERT_EQ(Bullets(1), c.n);
        EXPECT_TRUE(Sounded(40));
        EXPECT_FALSE(Sounded(39));
        EXPECT_TRUE(flashes.empty());
        for (const Bullet_rec* r : Live_bullets()) {
            EXPECT_LE(turn_between(r->angle, -Pi / 2), Pi / 10 + 1e-9);
            EXPECT_GE(r->speed, 2.0f);
            EXPECT_LE(r->speed, 4.0f);
            EXPECT_FLOAT_EQ(r->vel->y, c.gravity);
        }
        Run(49);
        Step();  // t = 50: sin(pi/2) = 1, full swing right, tilted a quarter turn
        EXPECT_EQ(boss->body1->pos->x, 350.0f);
        EXPECT_EQ(boss->body1->pos->y, 100.0f);
        EXPECT_EQ(boss->body1->angle, Pi * 0.5);
    }
}

TEST_F(Stage2, Kind8CirclesEverFasterAndNeverSlowsDown) {
    Start(8, 1, 0);
    Step();  // t = 0: phase 1 + 0.03, rate 0.03, a ring of twelve
    EXPECT_EQ(boss->body1->work[1], static_cast<double>(0.03f));
    EXPECT_EQ(boss->body1->work[0], 1.0 + static_cast<double>(0.03f));
    const double phi = boss->body1->work[0] * Pi / 600;
    EXPECT_EQ(boss->body1->angle, phi);
    EXPECT_FLOAT_EQ(boss->body1->pos->x, 200.0f - 120.0f * static_cast<float>(std::cos(phi)));
    EXPECT_EQ(Bullets(1), 12);
    EXPECT_EQ(Draws(), 12u);
    const std::vector<Bullet_rec*> v = Live_bullets();
    EXPECT_NEAR(v[1]->angle, Pi / 6, 1e-12);
    EXPECT_NEAR(v[11]->angle, 11 * Pi / 6, 1e-12);
    Run(999);  // to t = 999: 200 frames at each of the four rates
    EXPECT_NEAR(boss->body1->work[1], 60.0, 1e-4);
    EXPECT_NEAR(dist(*boss->body1->pos, 200.0f, 220.0f), 120.0f, 1e-3);
    Run(1000);  // the rate is never set back
    EXPECT_NEAR(boss->body1->work[1], 120.0, 1e-4);
    // Rings every 8 - L frames.
    Start(8, 1, 5);
    Run(20);
    EXPECT_EQ(Bullets(1), 12 * 4);  // t = 0, 5, 10, 15
}

TEST_F(Stage2, Kind8UFacesThePlayerAndLeavesTowardsIt) {
    Start(8, 2, 0);
    Step();  // t = 0: the aim, one jitter, 48 values
    EXPECT_EQ(Draws(), 1u + 48u);
    ASSERT_EQ(Bullets(1), 48);
    EXPECT_TRUE(flashes.empty());
    EXPECT_TRUE(Sounded(40));
    const std::vector<Bullet_rec*> v = Live_bullets();
    const double alpha = v[0]->angle;
    EXPECT_LE(turn_between(alpha, aim(200.0f, 100.0f, player)), Pi / 5 + 1e-9);
    // Where each was laid: one step of 0.1 along alpha back.
    auto laid = [&](const Bullet_rec* r) {
        return Float_pair{r->pos->x - 0.1f * static_cast<float>(std::cos(alpha)),
                          r->pos->y - 0.1f * static_cast<float>(std::sin(alpha))};
    };
    for (int i = 0; i < 20; ++i) {
        const Float_pair p = laid(v[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(dist(p, 200.0f, 100.0f), 50.0f, 1e-3) << i;
        EXPECT_EQ(v[static_cast<std::size_t>(i)]->angle, alpha);
        EXPECT_FLOAT_EQ(v[static_cast<std::size_t>(i)]->speed, 0.1f);
    }
    // The arc's first bullet at alpha - pi/2, the middle one towards the player.
    const Float_pair a0 = laid(v[0]);
    EXPECT_NEAR(a0.x, 200.0 + 50.0 * std::cos(alpha - Pi / 2), 1e-3);
    EXPECT_NEAR(a0.y, 100.0 + 50.0 * std::sin(alpha - Pi / 2), 1e-3);
    // Side 0 runs straight back from that end, 5 px a bullet, 14 of them.
    const Float_pair s14 = laid(v[33]);
    EXPECT_NEAR(s14.x, a0.x - 70.0 * std::cos(alpha), 1e-3);
    EXPECT_NEAR(s14.y, a0.y - 70.0 * std::sin(alpha), 1e-3);
    // Side 1 from the other end.
    const Float_pair b1 = laid(v[34]);
    EXPECT_NEAR(b1.x, 200.0 + 50.0 * std::cos(alpha + Pi / 2) - 5.0 * std::cos(alpha), 1e-3);
    Run(9);
    EXPECT_FLOAT_EQ(v[0]->speed, 1.0f);
    // Volleys every 46 - 7 L frames.
    Start(8, 2, 5);
    Run(51);
    EXPECT_EQ(Bullets(1), 48 * 3);  // t = 0, 25, 50
}

TEST_F(Stage2, Kind8CagesRoundThePlayerWithStaggeredAges) {
    player = Float_pair{200.0f, 220.0f};  // every cage well inside the cull rectangle
    Start(8, 3, 5);
    Step();  // level 3: seven cages of 48 in one frame
    EXPECT_EQ(Bullets(1), 336);
    EXPECT_EQ(Draws(), 1u + 48u * 7u);
    EXPECT_EQ(flashes.size(), 336u);
    EXPECT_TRUE(Sounded(40));
    const std::vector<Bullet_rec*> v = Live_bullets();
    for (int j = 0; j < 7; ++j) {
        // Ages 0, -5, ... -30, each one frame older now; at rest about the player, radius 45.
        const Bullet_rec& first = *v[static_cast<std::size_t>(48 * j)];
        EXPECT_EQ(first.frame, 1 - 5 * j) << j;
        EXPECT_EQ(v[static_cast<std::size_t>(48 * j + 47)]->frame, 1 - 5 * j) << j;
        EXPECT_NEAR(dist(*first.pos, player.x, player.y), 45.0f, 1e-3) << j;
        EXPECT_EQ(first.speed, 0.0f);
        if (j > 0) {
            EXPECT_NEAR(turn_between(first.angle, v[static_cast<std::size_t>(48 * (j - 1))]->angle),
                        Two_pi / 7, 1e-9);
        }
    }
    Bullet_rec& r = *v[0];
    Run(29);  // cage 0 at age 30 is first sped up
    EXPECT_EQ(r.speed, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(r.speed, 0.1f);
    Run(100);
    EXPECT_EQ(r.speed, 4.0f);  // capped at L + 1
}

TEST_F(Stage2, Kind8CageOutsideTheCullKeepsItsBulletsWhileYoung) {
    player = Float_pair{0.0f, 440.0f};  // the bottom-left corner: parts of every cage lie outside
    Start(8, 3, 5);
    Step();
    auto cage = [&](int j, int age_now) {
        int n = 0;
        for (const Bullet_rec* r : Live_bullets()) n += r->frame == age_now - 5 * j ? 1 : 0;
        return n;
    };
    EXPECT_LT(cage(0, 1), 48);  // age 0: culled at once where it lies outside
    for (int j = 1; j < 7; ++j) EXPECT_EQ(cage(j, 1), 48) << j;
    Run(5);
    EXPECT_LT(cage(1, 6), 48);  // cage 1 has reached age 0
    for (int j = 2; j < 7; ++j) EXPECT_EQ(cage(j, 6), 48) << j;
}

TEST_F(Stage2, Kind8BulletBeyondACornerReflectsTwice) {
    Start(8, 3, 0);
    Step();
    Boss_control& b = *boss;
    pattern_kit::Shot s = pattern_kit::Fire(b, 3);
    s.r.state = 1;
    s.r.speed = 0.0f;
    s.r.angle = 0.3;
    *s.r.pos = Float_pair{b.play_w + 1.0f, b.play_h + 1.0f};
    Step();
    // pi - a, then the negative of that.
    EXPECT_EQ(s.r.state, 2);
    EXPECT_NEAR(s.r.angle, wrap(-(Pi - 0.3)), 1e-12);
    const double kept = s.r.angle;
    Step();
    EXPECT_EQ(s.r.angle, kept);  // never reflected again
}

TEST_F(Stage2, Kind8RingsSpiralInOntoTheSpinningBossAndBurst) {
    Start(8, 4, 0);
    Step();  // t = 0: off to the centre in 30 frames
    EXPECT_EQ(boss->body1->mover->active, 1);
    EXPECT_EQ(boss->body1->mover->target_x, 200.0f);
    EXPECT_EQ(boss->body1->mover->target_y, 220.0f);
    EXPECT_EQ(boss->body1->mover->steps, 30);
    EXPECT_EQ(Draws(), 0u);
    Run(30);  // t = 30: the spin starts
    EXPECT_EQ(boss->body1->angle, Pi / 100);
    Run(69);
    EXPECT_EQ(Bullets(), 0);
    const Float_pair at = *boss->body1->pos;
    const std::uint64_t before = Draws();
    Step();  // t = 100 = P / 2: volley B, nine bullets, mirrored
    EXPECT_EQ(Draws() - before, 1u + 9u);
    ASSERT_EQ(Bullets(), 9);
    EXPECT_TRUE(Sounded(40));
    const std::vector<Bullet_rec*> v = Live_bullets();
    // On the orbit at radius 300, K = 410 / 9 = 45 steps of 2 pi / 410 apart.
    for (const Bullet_rec* r : v) EXPECT_NEAR(dist(*r->pos, at.x, at.y), 300.0f, 1e-3);
    auto bearing = [&](const Bullet_rec* r) { return std::atan2(r->pos->y - at.y, r->pos->x - at.x); };
    // Mirrored: the x offset is flipped, so the bearing steps the other way.
    EXPECT_NEAR(turn_between(bearing(v[1]), bearing(v[0])), 45 * Two_pi / 410, 1e-4);
    EXPECT_EQ(v[0]->work4, -1.0f);
    EXPECT_EQ(v[0]->grace, 500);
    Bullet_rec& r = *v[0];
    Run(99);  // age 100
    EXPECT_NEAR(dist(*r.pos, at.x, at.y), 300.0f - 0.5f * 99.0f, 1e-3);
    while (r.frame < 600) Step();
    // Age 599 seen: on the boss, half a pixel out.
    EXPECT_NEAR(dist(*r.pos, at.x, at.y), 0.5f, 1e-3);
    Step();  // age 600: released on the boss, not yet moving
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(r.graphic, 10);
    EXPECT_EQ(r.speed, 0.0f);
    EXPECT_NEAR(dist(*r.pos, at.x, at.y), 0.0f, 1e-3);
    Step();  // and off at 2 along the angle it was fired with
    EXPECT_EQ(r.speed, 2.0f);
    EXPECT_NEAR(dist(*r.pos, at.x, at.y), 2.0f, 1e-3);
}

TEST_F(Stage2, Kind8FountainSwayAndCirclePinned) {
    Start(8, 0, 0);
    Game_draws d = Reseed(121);
    double ang[15];
    float spd[15];
    int val[15];
    for (int i = 0; i < 15; ++i) {
        ang[i] = d.Sym_double(Pi / 10) - Pi / 2;
        spd[i] = d.Sym_float(1.0f) + 3.0f;
        val[i] = d.Sym_int(10000) + 30000;
    }
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 15u);
    Expect_pins({
        {"8_0 t0 boss x", boss->body1->pos->x, 200, 0},
        {"8_0 t0 boss angle", boss->body1->angle, 0, 0},
        {"8_0 t0 f0 graphic", v[0]->graphic, 3, 0},
        {"8_0 t0 f0 angle", off(v[0]->angle, ang[0]), 0, 1e-9},
        {"8_0 t0 f0 speed", v[0]->speed, spd[0], 0},
        {"8_0 t0 f0 state", v[0]->state, 1, 0},
        {"8_0 t0 f0 draw_mode", v[0]->draw_mode, 1, 0},
        {"8_0 t0 f0 vel y", v[0]->vel->y, 0.02, 1e-7},
        {"8_0 t0 f0 value", v[0]->value, val[0], 0},
        {"8_0 t0 f0 y", v[0]->pos->y, step_y(100, ang[0], spd[0]) + 0.02f, 1e-4},
        {"8_0 t0 f14 angle", off(v[14]->angle, ang[14]), 0, 1e-9},
        {"8_0 t0 f14 speed", v[14]->speed, spd[14], 0},
        {"8_0 t0 f14 value", v[14]->value, val[14], 0},
        {"8_0 t0 f14 x", v[14]->pos->x, step_x(200, ang[14], spd[14]), 1e-4},
        {"8_0 t0 flashes", flashes.size(), 0, 0},
    });
    EXPECT_TRUE(Sounded(40));
    Run(24);
    Step();  // t = 25: sin(pi/4) of the swing
    const float s = static_cast<float>(std::sin(25 * Pi / 100));
    EXPECT_NEAR(boss->body1->pos->x, 200.0f + s * 150.0f, 1e-4);
    EXPECT_NEAR(boss->body1->angle, static_cast<double>(s) * Pi * 0.5, 1e-12);
    Run(25);  // t = 50: the far right
    EXPECT_NEAR(boss->body1->pos->x, 350.0f, 1e-4);
    // Phase 1: the boss on its circle, the rate 0.03 a frame, and a twelve-way ring from there.
    Start(8, 1, 0);
    Game_draws e = Reseed(122);
    const int r0 = e.Sym_int(10000) + 30000;
    Step();
    double phase = 1.0, rate = 0.0;
    rate += 0.03f;
    phase += rate;
    const double phi = phase * Pi / 600;
    const float bx = 200.0f - 120.0f * static_cast<float>(std::cos(phi));
    const float by = 220.0f - 120.0f * static_cast<float>(std::sin(phi));
    v = Live_bullets();
    ASSERT_EQ(v.size(), 12u);
    Expect_pins({
        {"8_1 t0 boss x", boss->body1->pos->x, bx, 1e-4},
        {"8_1 t0 boss y", boss->body1->pos->y, by, 1e-4},
        {"8_1 t0 boss angle", boss->body1->angle, phi, 1e-12},
        {"8_1 t0 ring0 graphic", v[0]->graphic, 15, 0},
        {"8_1 t0 ring0 angle", v[0]->angle, 0, 0},
        {"8_1 t0 ring0 speed", v[0]->speed, 1, 0},
        {"8_1 t0 ring0 value", v[0]->value, r0, 0},
        {"8_1 t0 ring0 x", v[0]->pos->x, bx + 1.0f, 1e-4},
        {"8_1 t0 ring11 angle", off(v[11]->angle, 11 * Pi / 6), 0, 1e-9},
        {"8_1 t0 ring11 y", v[11]->pos->y, step_y(by, 11 * Pi / 6, 1), 1e-4},
    });
    Run(7);
    Step();  // t = 8: the next ring, turned by 8 pi/100
    for (int k = 1; k <= 8; ++k) {
        rate += 0.03f;
        phase += rate;
    }
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 12u);
    EXPECT_NEAR(off(v[0]->angle, 8 * Pi / 100), 0.0, 1e-9);
    EXPECT_NEAR(boss->body1->pos->x, 200.0f - 120.0f * static_cast<float>(std::cos(phase * Pi / 600)), 1e-4);
}

TEST_F(Stage2, Kind8UAndCagesPinned) {
    Start(8, 2, 0);
    Game_draws d = Reseed(123);
    const double alpha = aim(200, 100, player) + d.Sym_double(Pi / 5);
    int val[48];
    for (int& x : val) x = d.Sym_int(10000) + 30000;
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 48u);
    const double b0 = 0 * Pi / 19 + alpha - Pi / 2, b19 = 19 * Pi / 19 + alpha - Pi / 2;
    const float ex = static_cast<float>(std::cos(alpha + Pi / 2)), dx = static_cast<float>(std::cos(alpha));
    const float ey = static_cast<float>(std::sin(alpha + Pi / 2));
    const float dy1 = static_cast<float>(std::sin(alpha + Pi));
    const float mv_x = static_cast<float>(std::cos(alpha)) * 0.1f, mv_y = static_cast<float>(std::sin(alpha)) * 0.1f;
    Expect_pins({
        {"8_2 t0 arc0 x", v[0]->pos->x, 200.0f + 50.0f * static_cast<float>(std::cos(b0)) + mv_x, 1e-4},
        {"8_2 t0 arc0 y", v[0]->pos->y, 100.0f + 50.0f * static_cast<float>(std::sin(b0)) + mv_y, 1e-4},
        {"8_2 t0 arc0 angle", off(v[0]->angle, alpha), 0, 1e-9},
        {"8_2 t0 arc0 speed", v[0]->speed, 0.1f, 1e-7},  // 0, then the first 0.1
        {"8_2 t0 arc0 state", v[0]->state, 1, 0},
        {"8_2 t0 arc0 graphic", v[0]->graphic, 3, 0},
        {"8_2 t0 arc0 value", v[0]->value, val[0], 0},
        {"8_2 t0 arc19 x", v[19]->pos->x, 200.0f + 50.0f * static_cast<float>(std::cos(b19)) + mv_x, 1e-4},
        {"8_2 t0 side0 m1 x", v[20]->pos->x, (200.0f - 50.0f * ex) - 5.0f * dx + mv_x, 1e-4},
        {"8_2 t0 side0 m1 y", v[20]->pos->y, (100.0f - 50.0f * ey) - 5.0f * static_cast<float>(std::sin(alpha)) + mv_y, 1e-4},
        {"8_2 t0 side1 m14 y", v[47]->pos->y, (100.0f + 50.0f * ey) + 70.0f * dy1 + mv_y, 1e-3},
        {"8_2 t0 side1 m14 value", v[47]->value, val[47], 0},
        {"8_2 t0 draws", Draws(), 49, 0},
    });
    Run(9);
    float s = 0.0f;
    for (int k = 0; k < 10; ++k) s += 0.1f;
    EXPECT_EQ(v[0]->speed, s);
    // Phase 3 with the player in the middle: four cages of radius 60, aged 0, -5, -10, -15.
    player = Float_pair{200.0f, 220.0f};
    Start(8, 3, 0);
    Game_draws e = Reseed(124);
    const double beta = e.Sym_double(Two_pi);
    Step();
    v = Live_bullets();
    ASSERT_EQ(v.size(), 4u * 48u);
    const double th3 = Two_pi / 4 * 3 + beta;
    const double c0 = beta - Pi / 2;
    Expect_pins({
        {"8_3 t0 cage0 arc0 x", v[0]->pos->x, 200.0f + 60.0f * static_cast<float>(std::cos(c0)), 1e-4},
        {"8_3 t0 cage0 arc0 y", v[0]->pos->y, 220.0f + 60.0f * static_cast<float>(std::sin(c0)), 1e-4},
        {"8_3 t0 cage0 arc0 angle", off(v[0]->angle, beta), 0, 1e-9},
        {"8_3 t0 cage0 arc0 age", v[0]->frame, 1, 0},
        {"8_3 t0 cage0 arc0 speed", v[0]->speed, 0, 0},
        {"8_3 t0 cage3 age", v[191]->frame, -15 + 1, 0},
        {"8_3 t0 cage3 angle", off(v[191]->angle, th3), 0, 1e-9},
        {"8_3 t0 cage3 last x", v[191]->pos->x,
         (200.0f + 60.0f * static_cast<float>(std::cos(th3 + Pi / 2))) + 70.0f * static_cast<float>(std::cos(th3 + Pi)), 1e-3},
        {"8_3 t0 flashes", flashes.size(), 192, 0},
        {"8_3 t0 flash colour", flashes[0].colour, 0, 0},
        {"8_3 t0 draws", Draws(), 1 + 192, 0},
    });
    Run(30);  // t = 30: cage 0 at age 30 gains its first 0.1, cage 1 (age 25) none
    EXPECT_EQ(v[0]->speed, 0.1f);
    EXPECT_EQ(v[48]->speed, 0.0f);
    Run(9);  // ten gains reach the cap of L + 1 = 1
    EXPECT_EQ(v[0]->speed, 1.0f);
}

TEST_F(Stage2, Kind8SpiralRingsPinned) {
    Start(8, 4, 0);
    Step();
    EXPECT_EQ(boss->body1->mover->active, 1);
    EXPECT_EQ(boss->body1->mover->steps, 30);
    Run(29);  // t = 29: step 28
    EXPECT_NEAR(boss->body1->pos->y, Move_at(100.0f, 220.0f, 30, 28), 1e-3);
    EXPECT_EQ(boss->body1->angle, 0.0);
    Run(70);  // t = 99
    Game_draws d = Reseed(125);
    const double beta = d.Sym_double(Two_pi);
    const int v0 = d.Sym_int(10000) + 30000;
    Step();  // t = 100 = P / 2: volley B, mirrored
    const float by = Move_at(100.0f, 220.0f, 30, 29);
    std::vector<Bullet_rec*> v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 9u);
    const double phi0 = (45 * 10 + 0) * Two_pi / 410 + static_cast<double>(static_cast<float>(beta));
    const double phi8 = (45 * 18 + 0) * Two_pi / 410 + static_cast<double>(static_cast<float>(beta));
    Expect_pins({
        {"8_4 t100 boss angle", off(boss->body1->angle, 71 * Pi / 100), 0, 1e-9},
        {"8_4 t100 r0 state", v[0]->state, 10, 0},
        {"8_4 t100 r0 angle", off(v[0]->angle, beta), 0, 1e-9},
        {"8_4 t100 r0 speed", v[0]->speed, 0, 0},
        {"8_4 t100 r0 grace", v[0]->grace, 500, 0},
        {"8_4 t100 r0 memo_b", v[0]->work4, -1, 0},
        {"8_4 t100 r0 value", v[0]->value, v0, 0},
        {"8_4 t100 r0 x", v[0]->pos->x, 200.0 - std::cos(phi0) * 300.0, 1e-3},
        {"8_4 t100 r0 y", v[0]->pos->y, by + std::sin(phi0) * 300.0, 1e-3},
        {"8_4 t100 r8 state", v[8]->state, 18, 0},
        {"8_4 t100 r8 angle", off(v[8]->angle, Two_pi / 9 * 8 + beta), 0, 1e-9},
        {"8_4 t100 r8 x", v[8]->pos->x, 200.0 - std::cos(phi8) * 300.0, 1e-3},
    });
    Run(10);  // age 10: five steps round, 5 px closer
    const double phi = (45 * 10 + 5) * Two_pi / 410 + static_cast<double>(static_cast<float>(beta));
    EXPECT_NEAR(v[0]->pos->x, 200.0 - std::cos(phi) * 295.0, 1e-3);
    EXPECT_NEAR(v[0]->pos->y, by + std::sin(phi) * 295.0, 1e-3);
}

// ---------------------------------------------------------------- steering rows, loads done

// Kind 4 phase 4: the draws of a cycle in order (the ring's base at c = 0; the hop's reach and tries at
// c = 30; one idle draw per volley at c = 33, 44, 55; the ring's base at c = 60), and the ring of c = 60
// leaving from where the 30-frame hop has brought the boss.
TEST_F(Stage2, Kind4Phase4RingAtC60LeavesFromTheHopsEnd) {
    Start(4, 4, 0, 1, false, Float_pair{200.0f, 150.0f});
    Game_draws d = Reseed(161);
    d.Skip(1);
    const Hop h = foresee_reach_hop(d, Float_pair{200.0f, 150.0f}, 110.0f, 300.0, 20.0);
    d.Skip(3);
    const double b = d.Sym_double(Two_pi);
    Run(60);  // t = 59
    EXPECT_EQ(Draws(), 1u + 1u + static_cast<std::uint64_t>(h.tries) + 3u);
    Step();  // c = 60: thirty steps of the move done
    EXPECT_EQ(Draws(), 1u + 1u + static_cast<std::uint64_t>(h.tries) + 3u + 1u);
    const Float_pair at{Move_at(200.0f, h.x, 30, 29), Move_at(150.0f, h.y, 30, 29)};
    EXPECT_NEAR(boss->body1->pos->x, at.x, 1e-3);
    EXPECT_NEAR(boss->body1->pos->y, at.y, 1e-3);
    const std::vector<Bullet_rec*> v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 8u);
    const double a7 = b + Two_pi * 7 / 8;
    Expect_fields(*v[0], {.row = "4_4 c60 ring first", .graphic = 10, .state = 0, .x = step_x(at.x, b, 1.0f),
                          .y = step_y(at.y, b, 1.0f), .speed = 1.0f, .angle = b, .value = 40000, .draw_mode = 1.0f,
                          .pos_tol = 2e-3f});
    Expect_fields(*v[7], {.row = "4_4 c60 ring last", .graphic = 10, .x = step_x(at.x, a7, 1.0f),
                          .y = step_y(at.y, a7, 1.0f), .speed = 1.0f, .angle = a7, .value = 30000, .pos_tol = 2e-3f});
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].colour, 3);
    Run(20);  // rings are not steered: 21 steps in a straight line
    Expect_fields(*v[7], {.row = "4_4 c60 ring last flies on", .x = at.x + 21 * static_cast<float>(std::cos(a7)),
                          .y = at.y + 21 * static_cast<float>(std::sin(a7)), .angle = a7, .pos_tol = 2e-3f});
}

// Kind 7 phase 3: the third leg is memo_a frames long (30 + a draw of up to 25, made at c = 0 for the
// first half and again at c = 100 for the second): a runner goes back 6 px a frame from age 102 through
// the age ceil(memo_a + 102) at which it starts to weave, the second half's mirrored from the left.
TEST_F(Stage2, Kind7Phase3ThirdLegLengthByTheLegDraws) {
    Start(7, 3, 0);
    Game_draws d = Reseed(162);
    const float leg0 = 30.0f + d.Sym_float(25.0f);
    d.Skip(34);  // the values of the runners of c = 0, 3, .., 99
    const float leg1 = 30.0f + d.Sym_float(25.0f);
    Step();
    Bullet_rec& first = boss->bullets->Rec(0);
    ASSERT_EQ(first.state, 3);
    EXPECT_EQ(first.work3, leg0);
    const int turn0 = static_cast<int>(std::ceil(leg0 + 102.0f));
    Run(turn0 - 1);  // age turn0 - 1: still on its third leg
    Expect_fields(first, {.row = "7_3 third leg", .state = 3, .x = 392.0f - 6.0f * (turn0 - 102), .y = 440.0f,
                          .angle = Pi});
    Step();  // age turn0: the last step back, then state 1
    Expect_fields(first, {.row = "7_3 third leg ends", .state = 1, .x = 392.0f - 6.0f * (turn0 - 101), .y = 440.0f,
                          .angle = Pi});
    // The second half's first runner (c = 102) carries the leg drawn at c = 100.
    Start(7, 3, 0);
    Reseed(162);
    Run(102);  // t = 101
    EXPECT_EQ(Draws(), 1u + 34u + 1u);
    Step();  // t = 102
    const std::vector<Bullet_rec*> v = Fired_last_frame(*boss, 4);
    ASSERT_EQ(v.size(), 1u);
    Bullet_rec& second = *v[0];
    EXPECT_EQ(second.work3, leg1);
    const int turn1 = static_cast<int>(std::ceil(leg1 + 102.0f));
    Run(turn1);  // age turn1
    Expect_fields(second, {.row = "7_3 mirrored third leg ends", .state = 2, .x = 8.0f + 6.0f * (turn1 - 101),
                           .y = 440.0f, .angle = 0.0});
    // Level 1 (P = 150, G = 75): the redraw at c = 100 falls inside the second half, so the runner of c = 99
    // still carries the leg of c = 0 and the one of c = 102 the new leg (25 + 9 values between the draws).
    Start(7, 3, 1);
    Game_draws e = Reseed(163);
    const float early = 30.0f + e.Sym_float(25.0f);
    e.Skip(34);
    const float late = 30.0f + e.Sym_float(25.0f);
    Run(100);  // t = 99
    std::vector<Bullet_rec*> w = Fired_last_frame(*boss, 4);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0]->work3, early);
    Run(3);  // t = 102
    w = Fired_last_frame(*boss, 4);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0]->work3, late);
}

// Kind 8 phases 0, 1 and 4 with the loads done: the numbers each volley draws, in firing order, and the
// first and the last bullet's drawn values.
TEST_F(Stage2, Kind8Phases014DrawsInOrder) {
    {  // 8_0 at t = 0: 5 L + 15 = 15 bullets, each its tilt, its speed and its value
        Start(8, 0, 0);
        Game_draws d = Reseed(371);
        const double a0 = d.Sym_double(Pi / 10) - Half_pi;
        const float s0 = d.Sym_float(1.0f) + 3.0f;
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(3 * 13);
        const double a14 = d.Sym_double(Pi / 10) - Half_pi;
        const float s14 = d.Sym_float(1.0f) + 3.0f;
        const int v14 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 45u);
        Expect_fields(boss->bullets->Rec(0), {.row = "8_0 first", .graphic = 3, .state = 1, .speed = s0, .angle = a0,
                                              .value = v0, .vy = 0.02f});
        Expect_fields(boss->bullets->Rec(14), {.row = "8_0 last", .graphic = 3, .state = 1, .speed = s14, .angle = a14,
                                               .value = v14, .vy = 0.02f});
    }
    {  // 8_1 at t = 0: the ring's 12 values only (its angles are fixed)
        Start(8, 1, 0);
        Game_draws d = Reseed(372);
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(10);
        const int v11 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 12u);
        Expect_fields(boss->bullets->Rec(0), {.row = "8_1 first", .graphic = 15, .state = 1, .speed = 1.0f, .angle = 0.0,
                                              .value = v0});
        Expect_fields(boss->bullets->Rec(11), {.row = "8_1 last", .graphic = 15, .state = 1, .speed = 1.0f,
                                               .angle = 11 * Pi / 6, .value = v11});
    }
    {  // 8_4 at t = P/2 = 100 (volley B): beta, then n = 9 values; every bullet keeps beta and the sense -1
        Start(8, 4, 0);
        boss->body1->t = 100;
        Game_draws d = Reseed(373);
        const double beta = d.Sym_double(Two_pi);
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(7);
        const int v8 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 10u);
        Expect_fields(boss->bullets->Rec(0), {.row = "8_4 B first", .graphic = 3, .value = v0, .grace = 500,
                                              .w3 = static_cast<float>(beta), .w4 = -1.0f});
        Expect_fields(boss->bullets->Rec(8), {.row = "8_4 B last", .graphic = 3, .value = v8, .grace = 500,
                                              .w3 = static_cast<float>(beta), .w4 = -1.0f});
    }
}

// Kind 6 phases 1 and 4 with the loads done: the values in firing order, the slanting bullet's place and
// speed draws, and the draws of the bullets drawn in mode 3.
TEST_F(Stage2, Kind6Phases1And4DrawsInOrder) {
    {  // 6_1 at t = 0 (level 0, set 0 only): five bullets' values, then one draw each as they are drawn in mode 3;
       // each curled pi/50 and sped up 0.02 in its first walk
        Start(6, 1, 0);
        Game_draws d = Reseed(381);
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(3);
        const int v4 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 5u + 5u);
        Expect_fields(boss->bullets->Rec(0), {.row = "6_1 first", .graphic = 3, .state = 0, .speed = 3.02f,
                                              .angle = Pi / 50, .value = v0, .draw_mode = 3.0f});
        Expect_fields(boss->bullets->Rec(4), {.row = "6_1 last", .graphic = 3, .state = 0, .speed = 3.02f,
                                              .angle = Two_pi * 4 / 5 + Pi / 50, .value = v4, .draw_mode = 3.0f});
    }
    {  // 6_4 at t = 0: the four outer columns' values (bullets 3 to 6 wait for t = 20)
        Start(6, 4, 0);
        Game_draws d = Reseed(382);
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(2);
        const int v3 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 4u);
        Expect_fields(boss->bullets->Rec(0), {.row = "6_4 t0 first", .graphic = 10, .state = 7, .value = v0, .grace = 500});
        Expect_fields(boss->bullets->Rec(3), {.row = "6_4 t0 last", .graphic = 10, .state = 5, .value = v3, .grace = 500});
    }
    {  // 6_4 at t = 100: eight row values, then the slanting bullet's x, speed and value; the four middle row
       // bullets and the slanting one are drawn in mode 3
        Start(6, 4, 0);
        boss->body1->t = 100;
        Game_draws d = Reseed(383);
        const int r0 = 30000 + d.Sym_int(10000);
        d.Skip(6);
        const int r7 = 30000 + d.Sym_int(10000);
        const float x = 200.0f + d.Sym_float(200.0f);
        const float sp = 2.5f + d.Sym_float(1.0f);
        const int sv = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 8u + 3u + 5u);
        Expect_fields(boss->bullets->Rec(0), {.row = "6_4 t100 row first", .state = 7, .value = r0});
        Expect_fields(boss->bullets->Rec(7), {.row = "6_4 t100 row last", .state = 5, .value = r7});
        const double a = x < 200.0f ? Pi / 4 : 3 * Pi / 4;  // towards the middle
        Expect_fields(boss->bullets->Rec(8), {.row = "6_4 t100 slanting", .graphic = 12, .state = 2,
                                              .x = x + sp * static_cast<float>(std::cos(a)),
                                              .y = -20.0f + sp * static_cast<float>(std::sin(a)), .speed = sp, .angle = a,
                                              .value = sv, .grace = 0, .draw_mode = 3.0f});
        ASSERT_FALSE(flashes.empty());
        EXPECT_EQ(flashes.back().colour, 4);  // t % 8 = 4
        // While loads are pending the draw gives 0 and the bullet stands exactly on W/2: not left of the
        // middle, so it slants down to the left.
        Start(6, 4, 0);
        boss->body1->t = 100;
        Singleton<m_ASync>::Get().loads_pending = 1;
        Step();
        Expect_fields(boss->bullets->Rec(8), {.row = "6_4 t100 slanting on the middle", .graphic = 12, .state = 2,
                                              .x = 200.0f + 2.5f * static_cast<float>(std::cos(3 * Pi / 4)),
                                              .speed = 2.5f, .angle = 3 * Pi / 4});
    }
}

// Kind 7 phases 2 and 4 with the loads done: the numbers drawn in order and where they put the first and
// the last object.
TEST_F(Stage2, Kind7Phases2And4DrawsInOrder) {
    {  // 7_2 at c = 0: the row height, then per bullet (L + 3 = 3) its x and y offsets and its value, at the
       // point's x of 20
        Start(7, 2, 0);
        Game_draws d = Reseed(391);
        const float wb = 50.0f + d.Sym_float(50.0f);
        const int x0 = d.Sym_int(50), y0 = d.Sym_int(50);
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(3);
        const int x2 = d.Sym_int(50), y2 = d.Sym_int(50);
        const int v2 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 1u + 3u * 3u);
        Expect_fields(boss->bullets->Rec(0), {.row = "7_2 first", .x = 20.0f + static_cast<float>(x0),
                                              .y = wb + static_cast<float>(y0), .speed = 0.0f, .angle = Half_pi,
                                              .value = v0});
        Expect_fields(boss->bullets->Rec(2), {.row = "7_2 last", .x = 20.0f + static_cast<float>(x2),
                                              .y = wb + static_cast<float>(y2), .speed = 0.0f, .angle = Half_pi,
                                              .value = v2});
    }
    {  // 7_4 at t = 0: the marks' jitters R1 and R2, mark A's own angle as it enters the effect pool, then R3
       // and R4 and mark B's angle; nothing else
        Start(7, 4, 0);
        Game_draws d = Reseed(392);
        const int r1 = d.Sym_int(10), r2 = d.Sym_int(10);
        d.Skip(1);
        const int r3 = d.Sym_int(10), r4 = d.Sym_int(10);
        Step();
        EXPECT_EQ(Draws(), 4u + 2u);
        std::vector<Fx_seen> marks;
        for (const Fx_seen& e : effects)
            if (e.kind == 10) marks.push_back(e);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_NEAR(marks[0].x, 200.0f + static_cast<float>(r2), 1e-4);  // A: (W/2 + R2, H + 20 + R1)
        EXPECT_NEAR(marks[0].y, 460.0f + static_cast<float>(r1), 1e-4);
        EXPECT_NEAR(marks[1].x, 420.0f + static_cast<float>(r4), 1e-4);  // B: (W + 20 + R4, H/2 + R3)
        EXPECT_NEAR(marks[1].y, 220.0f + static_cast<float>(r3), 1e-4);
        EXPECT_TRUE(Lasers() == 0);
    }
    {  // 7_4 at t = 50 (n = 0): per bar its wait, its half period and its value
        Start(7, 4, 0);
        boss->body1->t = 50;
        Game_draws d = Reseed(393);
        const int w1 = 250 + d.Sym_int(50), p1 = 400 + d.Sym_int(50);
        const int v1 = 30000 + d.Sym_int(10000);
        d.Skip(6);
        const int w4 = 250 + d.Sym_int(50), p4 = 400 + d.Sym_int(50);
        const int v4 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 12u);
        Expect_fields(boss->lasers->Get_laser(0), {.row = "7_4 bar 1", .graphic = 15, .state = 1, .x = 210.0f, .y = 0.0f,
                                                   .speed = 0.0f, .length = 25.0f, .width = 10.0f, .angle = 0.0,
                                                   .value = v1, .is_protected = 1, .a1 = static_cast<float>(w1)});
        Expect_fields(boss->lasers->Get_laser(3), {.row = "7_4 bar 4", .graphic = 15, .state = 4, .x = 394.0f,
                                                   .y = 210.0f, .length = 20.0f, .angle = Half_pi, .value = v4,
                                                   .a1 = static_cast<float>(w4)});
        EXPECT_EQ(boss->lasers->Get_laser(0).aux2, static_cast<float>(p1));
        EXPECT_EQ(boss->lasers->Get_laser(3).aux2, static_cast<float>(p4));
    }
}

// Kind 5 phases 0 and 4 with the loads done: the draws of a frame in order and the angles and values they
// give the first and the last object.
TEST_F(Stage2, Kind5Phases0And4DrawsInOrder) {
    {  // 5_0 at t = 0: the spiral's base, then the ring's; the spiral (work_b = -1, c = 0) and the ring take
       // their values by parity, no draw
        Start(5, 0, 0);
        Game_draws d = Reseed(401);
        const double w = d.Sym_double(Two_pi);
        const double b = d.Sym_double(Two_pi);
        Step();
        EXPECT_EQ(Draws(), 2u);
        Expect_fields(boss->lasers->Get_laser(0), {.row = "5_0 spiral first", .state = 1, .angle = w, .value = 40000});
        Expect_fields(boss->lasers->Get_laser(3), {.row = "5_0 spiral last", .state = 1, .angle = w + 3 * Half_pi,
                                                   .value = 30000});
        Expect_fields(boss->bullets->Rec(0), {.row = "5_0 ring first", .graphic = 3, .state = 0, .speed = 1.0f,
                                              .angle = b, .value = 40000});
        Expect_fields(boss->bullets->Rec(10), {.row = "5_0 ring last", .graphic = 3, .state = 0, .speed = 1.0f,
                                               .angle = b + Two_pi * 10 / 11, .value = 40000});
    }
    {  // 5_0 at c = 304 (304 % 8 = 0, no ring): the tossed pair's sideways speeds, q = 0 first; each faces
       // its velocity after the first pull of 2/15
        Start(5, 0, 0);
        boss->body1->t = 304;
        Game_draws d = Reseed(402);
        const float f0 = d.Sym_float(4.0f), f1 = d.Sym_float(4.0f);
        Step();
        EXPECT_EQ(Draws(), 2u);
        const std::vector<Laser_rec*> pair = Spawned_last_frame(*boss, 2);
        ASSERT_EQ(pair.size(), 2u);
        const float vy = -4.0f + 2.0f / 15.0f;
        for (int q : {0, 1}) {
            const float f = q == 0 ? f0 : f1;
            SCOPED_TRACE(q);
            EXPECT_EQ(pair[static_cast<std::size_t>(q)]->vel->x, f);
            Expect_fields(*pair[static_cast<std::size_t>(q)],
                          {.row = "5_0 tossed", .state = 2, .speed = 0.0f,
                           .angle = static_cast<double>(std::atan2(vy, f)), .value = q == 0 ? 40000 : 30000,
                           .angle_tol = 1e-5});
        }
    }
    {  // 5_4 at t = 0: the fan bolt's value, then the ring's base; the ring's values go by parity
        Start(5, 4, 0);
        Game_draws d = Reseed(403);
        const int v = 30000 + d.Sym_int(10000);
        const double b = d.Sym_double(Two_pi);
        Step();
        EXPECT_EQ(Draws(), 2u);
        Expect_fields(boss->lasers->Get_laser(0), {.row = "5_4 fan bolt", .state = 1, .value = v});
        Expect_fields(boss->bullets->Rec(0), {.row = "5_4 ring first", .graphic = 12, .state = 0, .speed = 2.0f,
                                              .angle = b, .value = 40000});
        Expect_fields(boss->bullets->Rec(10), {.row = "5_4 ring last", .graphic = 12, .state = 0, .speed = 2.0f,
                                               .angle = b + Two_pi * 10 / 11, .value = 40000});
    }
}

// ---------------------------------------------------------------- every phase

TEST_F(Stage2, WholeFightsRunThroughAllFivePhases) { Expect_whole_fights({4, 5, 6, 7, 8}, 4, 6000); }

// One cycle of each phase, or the first few hundred frames of the long ones.
const Fight_phase every_phase[] = {
    {4, 0, 120}, {4, 1, 350}, {4, 2, 350}, {4, 3, 200}, {4, 4, 200}, {5, 0, 620}, {5, 1, 500}, {5, 2, 300},
    {5, 3, 300}, {5, 4, 300}, {6, 0, 150}, {6, 1, 400}, {6, 2, 500}, {6, 3, 480}, {6, 4, 300},
    {7, 0, 210}, {7, 1, 300}, {7, 2, 120}, {7, 3, 200}, {7, 4, 300}, {8, 0, 200}, {8, 1, 200}, {8, 2, 100},
    {8, 3, 230}, {8, 4, 300},
};

TEST_F(Stage2, SameSeedSameFramesWhateverRanBefore) {
    path = [](int f) { return Float_pair{200.0f + 100.0f * static_cast<float>(std::sin(f * 0.02)), 380.0f}; };
    // Every phase of a kind, then all of them again in the reverse order: a phase that kept anything
    // from an earlier phase or fight would show a different trace the second time.
    std::vector<std::vector<std::uint64_t>> first;
    for (const Fight_phase& p : every_phase) first.push_back(Digests(p.kind, p.phase, 4, 11, p.frames));
    for (std::size_t k = std::size(every_phase); k-- > 0;) {
        const Fight_phase& p = every_phase[k];
        EXPECT_EQ(first[k], Digests(p.kind, p.phase, 4, 11, p.frames)) << p.kind << "_" << p.phase;
        EXPECT_NE(first[k], Digests(p.kind, p.phase, 4, 12, p.frames)) << p.kind << "_" << p.phase;
    }
}

TEST_F(Stage2, RobustnessSweepKeepsEveryObjectFinite) { Expect_sound_sweep(every_phase); }

TEST_F(Stage2, SameSeedSameFramesAfterAnotherPhaseToo) { Expect_same_frames_after_another(every_phase); }

TEST_F(Stage2, RestartedPhaseRunsAsAFreshOne) { Expect_restarted_phases_run_fresh(every_phase); }

}  // namespace
