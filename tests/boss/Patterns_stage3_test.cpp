// The stage-3 bosses (kinds 9-13) fought headless through the real boss update, with the stage's drawing
// of the boss pools after every frame.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"

namespace {

using namespace boss_test;

using Stage3 = Boss_fight;

// ---------------------------------------------------------------- kind 9

TEST_F(Stage3, Kind9RowsAimFromBesideTheBossAndGrow) {
    struct Case {
        int raw, ring_bullets;
        float speed, length;
    };
    // Level 0: rings of 8 x 1, bolts 20 long gaining 0.15 speed and 1 px a frame; level 3: 20 x 4,
    // 50 long gaining 0.3 and 2.
    for (const Case c : {Case{0, 8, 1.15f, 21.0f}, Case{5, 80, 1.3f, 52.0f}}) {
        Start(9, 0, c.raw);
        Step();
        EXPECT_EQ(Bullets(0), c.ring_bullets) << c.raw;
        EXPECT_EQ(Draws(), 1u + 2u * static_cast<unsigned>(c.ring_bullets));  // base, then colour and value
        EXPECT_TRUE(Sounded(39));
        Run(29);
        const std::uint64_t before = Draws();
        Step();  // t = 30: the left row, aimed from (100, 100) at the player (200, 400)
        ASSERT_EQ(Lasers(1), 5);
        EXPECT_EQ(Draws() - before, 5u);  // a value per bolt
        EXPECT_TRUE(Sounded(8));
        EXPECT_EQ(flashes_in(flashes, 1), 5);
        // gamma = atan(3): cos 0.316228, sin 0.948683. Bolt 0 sits 20 px across the line, at
        // (100 - 20 sin, 100 + 20 cos) = (81.02633, 106.32456), then flies 1.15 along gamma.
        const Laser_rec& l = *Live_lasers()[0];
        EXPECT_NEAR(l.angle, 1.2490457723982544, 1e-6);
        EXPECT_FLOAT_EQ(l.speed, c.speed);
        EXPECT_FLOAT_EQ(l.length, c.length);
        EXPECT_NEAR(flashes[0].x, 81.02633f, 1e-3);
        EXPECT_NEAR(flashes[0].y, 106.32456f, 1e-3);
        EXPECT_NEAR(l.pos->x, 81.02633f + c.speed * 0.316228f, 1e-3);
        EXPECT_NEAR(l.pos->y, 106.32456f + c.speed * 0.948683f, 1e-3);
        // The last bolt is 12 px the other side: 32 px from the first.
        EXPECT_NEAR(std::hypot(Live_lasers()[4]->pos->x - l.pos->x, Live_lasers()[4]->pos->y - l.pos->y),
                    32.0, 1e-3);
        Run(29);
        Step();  // t = 60: the right row from (300, 100), with the longer grace
        ASSERT_EQ(Lasers(1), 10);
        const Laser_rec& r = *Live_lasers()[5];
        EXPECT_NEAR(r.angle, std::atan2(300.0, -100.0), 1e-6);
        EXPECT_EQ(r.grace, 300);
        EXPECT_EQ(l.grace, 200);
    }
}

TEST_F(Stage3, Kind9CrossTurnsByTheCycleAndLevel3NeverHops) {
    // Level 0: two bullets an arm every 11 frames; the next cross is turned 11 pi / 250.
    Start(9, 1, 0);
    Step();
    ASSERT_EQ(Bullets(1), 8);
    EXPECT_EQ(Draws(), 16u);
    EXPECT_EQ(Live_bullets()[2]->angle, Half_pi);  // arm 1, first speed
    Run(10);
    Step();
    ASSERT_EQ(Bullets(1), 16);
    EXPECT_NEAR(Live_bullets()[8]->angle, 11 * Pi / 250, 1e-12);
    Run(18);
    std::uint64_t before = Draws();
    Step();  // t = 30: the first left row, its angle drawn first
    EXPECT_EQ(Draws() - before, 6u);
    EXPECT_TRUE(Sounded(8));
    for (const Laser_rec* l : Live_lasers()) EXPECT_LE(turn_between(l->angle, Half_pi), Pi / 4 + 1e-9);
    Run(4);
    before = Draws();
    Step();  // t = 35: the next row, same angle, no fresh draw and no sound
    EXPECT_EQ(Draws() - before, 5u);
    EXPECT_FALSE(Sounded(8));
    EXPECT_EQ(Live_lasers()[0]->angle, Live_lasers()[5]->angle);

    // Level 3: a 90-frame cycle that never reaches the hop; five bullets an arm every 8 frames.
    Start(9, 1, 5);
    Step();
    EXPECT_EQ(Bullets(1), 20);
    EXPECT_EQ(Draws(), 40u);
    Run(299);
    EXPECT_EQ(boss->body1->mover->active, 0);
    EXPECT_EQ(boss->body1->pos->x, 200.0f);
    EXPECT_EQ(boss->body1->pos->y, 100.0f);
}

TEST_F(Stage3, Kind9ColumnsAndSideRowsLaidStill) {
    Start(9, 2, 0);
    Step();
    // Five horizontal bolts at x 200, y 150 + 13, 8, 3, -2, -7; a ring of 12.
    ASSERT_EQ(Lasers(1), 5);
    EXPECT_EQ(Bullets(0), 12);
    EXPECT_EQ(Draws(), 5u + 1u + 24u);
    EXPECT_TRUE(Sounded(6) && Sounded(39));
    const float ys[] = {163.0f, 158.0f, 153.0f, 148.0f, 143.0f};
    for (int j = 0; j < 5; ++j) {
        const Laser_rec& l = *Live_lasers()[static_cast<std::size_t>(j)];
        EXPECT_NEAR(l.pos->x, 200.0f, 1e-4);
        EXPECT_NEAR(l.pos->y, ys[j], 1e-4);
        EXPECT_EQ(l.angle, 0.0);
        EXPECT_EQ(l.length, 11.0f);
        EXPECT_EQ(l.width, 15.0f);
    }
    EXPECT_EQ(flashes.size(), 12u);  // the ring's; the bolts have no flash
    Start(9, 2, 5);
    Run(400);
    const std::uint64_t before = Draws();
    Step();  // u = 400: ten vertical bolts at the edges (c = 0), level 3 offsets 25 .. -15, and a ring
    EXPECT_EQ(Draws() - before, 10u + 1u + 2u * 84u);
    std::vector<float> xs;
    for (const Laser_rec* l : Live_lasers())
        if (l->frame == 1) xs.push_back(l->pos->x);
    ASSERT_EQ(xs.size(), 10u);
    EXPECT_NEAR(xs[0], -25.0f, 1e-4);  // j = 0, left side
    EXPECT_NEAR(xs[1], 375.0f, 1e-4);  // j = 0, right side
    EXPECT_NEAR(xs[9], 415.0f, 1e-4);  // j = 4
}

TEST_F(Stage3, Kind9BoltBecomesABeamAndGoesAtAge80) {
    Start(9, 4, 0);
    Step();  // t = 0: a hop and one random bolt pointing into the lower half-turn
    ASSERT_EQ(Lasers(1), 1);
    Laser_rec& l = boss->lasers->Get_laser(0);
    EXPECT_LE(turn_between(l.angle, Half_pi), Half_pi + 1e-9);
    EXPECT_EQ(l.pos->x, 200.0f);
    EXPECT_EQ(l.pos->y, 100.0f);
    EXPECT_EQ(boss->body1->mover->active, 1);
    Run(59);
    EXPECT_EQ(l.length, 70.0f);  // ages 0-59: a pixel a frame
    EXPECT_EQ(l.width, 15.0f);
    Step();  // age 60
    EXPECT_TRUE(Sounded(7));
    EXPECT_EQ(l.length, 170.0f);
    EXPECT_EQ(l.width, 17.5f);
    Run(9);  // ages 61-69
    EXPECT_EQ(l.width, 40.0f);
    EXPECT_EQ(l.length, 1070.0f);
    Run(10);  // ages 70-79
    EXPECT_EQ(l.width, 0.0f);
    EXPECT_EQ(l.active, 1);
    EXPECT_EQ(l.pos->x, 200.0f);  // never moved, though the boss did
    Step();                       // age 80: gone, although its grace of 200 has not run out
    EXPECT_EQ(l.active, 0);
}

TEST_F(Stage3, Kind9Phase5TwoRingsAndBoltsAcrossTheHop) {
    struct Case {
        int raw, n;
        unsigned bolt_at_1;
    };
    for (const Case c : {Case{0, 21, 0u}, Case{5, 42, 1u}}) {
        Start(9, 5, c.raw);
        Step();
        // The hop (a distance, then at least one try), the bolt's value, the ring (one unused angle,
        // then speed, colour and value per bullet).
        const unsigned ring = 1u + 3u * static_cast<unsigned>(c.n);
        EXPECT_GE(Draws(), 1u + 1u + 1u + ring);
        ASSERT_EQ(Bullets(0), c.n);
        EXPECT_EQ(static_cast<int>(flashes.size()), c.n);
        const Body_mover_rec& m = *boss->body1->mover;
        ASSERT_EQ(m.active, 1);
        const double beta = std::atan2(100.0 - m.target_y, 200.0 - m.target_x);
        ASSERT_EQ(Lasers(1), 1);
        EXPECT_NEAR(turn_between(Live_lasers()[0]->angle, beta + Half_pi), 0.0, 1e-9);
        const std::vector<Bullet_rec*> v = Live_bullets();
        EXPECT_EQ(v[0]->graphic, 3);
        EXPECT_EQ(v[1]->graphic, 8);
        EXPECT_EQ(v[2]->graphic, 10);
        EXPECT_EQ(v[0]->angle, 0.0);
        EXPECT_NEAR(v[1]->angle, Two_pi / c.n, 1e-12);
        EXPECT_GE(v[0]->speed, 2.0f);
        EXPECT_LE(v[0]->speed, 3.0f);
        EXPECT_NEAR(v[0]->pos->x, 200.0f + v[0]->speed, 1e-4);
        const std::uint64_t before = Draws();
        Step();  // t = 1: the second ring (and at level 3 a bolt every frame)
        EXPECT_EQ(Draws() - before, c.bolt_at_1 + ring) << c.raw;
        EXPECT_EQ(Bullets(0), 2 * c.n);
        Run(c.raw == 0 ? 118 : 58);
        // Level 3 fires its second pair at u = Q = 60 and 61; level 0's cycle restarts at 120.
        const std::uint64_t at_q = Draws();
        Step();
        EXPECT_GE(Draws() - at_q, ring) << c.raw;
    }
}

TEST_F(Stage3, Kind9Phase5FailedHopKeepsTheLastMovesDirection) {
    // Out of reach of the box (y up to 350 at distances up to 210): 1000 misses, the boss stays, and the
    // bolt lies across the move the record still holds: from (100, 200) to (200, 100), beta = 3 pi / 4.
    Start(9, 5, 0, 1, false, Float_pair{200.0f, 900.0f});
    Body_mover_rec& m = *boss->body1->mover;
    m.start_x = 100.0;
    m.start_y = 200.0;
    m.target_x = 200.0f;
    m.target_y = 100.0f;
    Step();
    EXPECT_EQ(Draws(), 1u + 1000u + 1u + 1u + 3u * 21u);
    EXPECT_EQ(boss->body1->pos->y, 900.0f);
    ASSERT_EQ(Lasers(1), 1);
    EXPECT_NEAR(turn_between(Live_lasers()[0]->angle, 3 * Pi / 4 + Half_pi), 0.0, 1e-12);
    // Start and target on one point: across a move of no direction is pi / 2.
    Start(9, 5, 0, 1, false, Float_pair{200.0f, 900.0f});
    boss->body1->mover->start_x = boss->body1->mover->target_x = 10.0f;
    boss->body1->mover->start_y = boss->body1->mover->target_y = 10.0f;
    Step();
    EXPECT_EQ(Live_lasers()[0]->angle, Half_pi);
}

TEST_F(Stage3, Kind9SpiralThenAimedGroupsOnTheCircle) {
    Start(9, 3, 0);
    Step();
    // The unused angle, five values, then a ring of 9: 1 + 5 + 1 + 18.
    EXPECT_EQ(Draws(), 25u);
    ASSERT_EQ(Lasers(1), 5);
    // b = 0: the group stands 50 px right of the boss, a row across the radius: (250, 100 + d), d = 8 .. -4.
    EXPECT_NEAR(Live_lasers()[0]->pos->x, 250.0f, 1e-4);
    EXPECT_NEAR(Live_lasers()[0]->pos->y, 108.0f, 1e-4);
    EXPECT_NEAR(Live_lasers()[4]->pos->y, 96.0f, 1e-4);
    Run(139);
    std::uint64_t before = Draws();
    Step();  // t = 140: the hop alone
    EXPECT_FALSE(Sounded(6));
    EXPECT_GE(Draws() - before, 2u);
    // Hold the boss still for the aimed groups.
    boss->body1->mover->active = 0;
    *boss->body1->pos = Float_pair{200.0f, 100.0f};
    Run(59);
    before = Draws();
    Step();  // t = 200: the group at (250, 100) aimed at the player (200, 400)
    EXPECT_EQ(Draws() - before, 5u);
    const Laser_rec& l = *Live_lasers().back();
    const double g = std::atan2(300.0, -50.0);
    EXPECT_NEAR(l.angle, g, 1e-6);
    // d = -4 across the aim from (250, 100).
    EXPECT_NEAR(l.pos->x, 250.0 - 4 * std::cos(g + Half_pi), 1e-3);
    EXPECT_NEAR(l.pos->y, 100.0 - 4 * std::sin(g + Half_pi), 1e-3);
}

// The fight of kinds 9 to 11 with the helpers their checks share: the expected values are worked out
// here from the pattern's rules, the draws foreseen by Game_draws.
class Stage3_values : public Boss_fight {
protected:
    // The turn left between an angle and the one expected, either way (0 when they agree).
    static double off(double got, double want) { return turn_between(got, want); }
    // Where an object fired at (x, y) stands after its first step of `speed` along `angle`.
    static float step_x(float x, double angle, float speed) { return x + static_cast<float>(std::cos(angle)) * speed; }
    static float step_y(float y, double angle, float speed) { return y + static_cast<float>(std::sin(angle)) * speed; }
    // The aim from a point to the player, through float as the game aims.
    double aim(float x, float y) const {
        return static_cast<double>(static_cast<float>(std::atan2(double(player.y - y), double(player.x - x))));
    }
    // The hop of these kinds foreseen: its reach base + a float draw of up to `spread`, then the tries.
    static Hop hop(Game_draws& d, Float_pair at, float base, float spread, double x0, double y0, double x1,
                   double y1) {
        const float reach = d.Sym_float(spread);
        return Foresee_hop(d, at.x, at.y, x0, y0, x1, y1, static_cast<double>(base + reach));
    }
};

TEST_F(Stage3_values, Kind9RingsAndAimedRowsPinned) {
    Start(9, 0, 0);
    Game_draws d = Reseed(131);
    const double b = d.Sym_double(Two_pi);
    int col[8], val[8];
    for (int j = 0; j < 8; ++j) {
        col[j] = d.Get(6);
        val[j] = d.Sym_int(10000) + 30000;
    }
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 8u);  // 4 x 0 + 8 directions, one tier
    Expect_pins({
        {"9_0 t0 r0 graphic", v[0]->graphic, 3, 0},
        {"9_0 t0 r0 angle", off(v[0]->angle, b), 0, 1e-9},
        {"9_0 t0 r0 speed", v[0]->speed, 1, 0},
        {"9_0 t0 r0 state", v[0]->state, 0, 0},
        {"9_0 t0 r0 draw_mode", v[0]->draw_mode, 1, 0},
        {"9_0 t0 r0 value", v[0]->value, val[0], 0},
        {"9_0 t0 r0 x", v[0]->pos->x, step_x(200, b, 1), 1e-4},
        {"9_0 t0 r7 angle", off(v[7]->angle, Two_pi / 8 * 7 + b), 0, 1e-9},
        {"9_0 t0 r7 value", v[7]->value, val[7], 0},
        {"9_0 t0 flash0 colour", flashes[0].colour, col[0], 0},
        {"9_0 t0 flash7 colour", flashes[7].colour, col[7], 0},
    });
    // u = 30: five bolts across the line from 100 px left of the boss to the player.
    Run(29);
    Game_draws e = Reseed(132);
    int bv[5];
    for (int& x : bv) x = e.Sym_int(10000) + 30000;
    Step();
    const double a = aim(100, 100);
    std::vector<Laser_rec*> l = Live_lasers();
    ASSERT_EQ(l.size(), 5u);
    auto at = [&](int dd) {
        return Float_pair{100.0f + float(dd) * static_cast<float>(std::cos(a + Half_pi)),
                          100.0f + float(dd) * static_cast<float>(std::sin(a + Half_pi))};
    };
    const float sp = 1.0f + 0.15f;  // 1, then the first gain of 0.05 x 0 + 0.15
    Expect_pins({
        {"9_0 u30 work_a", boss->body1->work[0], a, 0},
        {"9_0 u30 bolt0 graphic", l[0]->graphic, 4, 0},
        {"9_0 u30 bolt0 angle", off(l[0]->angle, a), 0, 1e-9},
        {"9_0 u30 bolt0 speed", l[0]->speed, sp, 1e-6},
        {"9_0 u30 bolt0 length", l[0]->length, 21, 1e-5},  // 10 x 0 + 20, then + 1
        {"9_0 u30 bolt0 width", l[0]->width, 12, 0},
        {"9_0 u30 bolt0 grace", l[0]->grace, 200, 0},
        {"9_0 u30 bolt0 state", l[0]->state, 1, 0},
        {"9_0 u30 bolt0 value", l[0]->value, bv[0], 0},
        {"9_0 u30 bolt0 x", l[0]->pos->x, step_x(at(20).x, a, sp), 1e-3},
        {"9_0 u30 bolt0 y", l[0]->pos->y, step_y(at(20).y, a, sp), 1e-3},
        {"9_0 u30 bolt4 x", l[4]->pos->x, step_x(at(-12).x, a, sp), 1e-3},
        {"9_0 u30 bolt4 value", l[4]->value, bv[4], 0},
        {"9_0 u30 flash x", flashes[0].x, at(20).x, 1e-4},
        {"9_0 u30 flash colour", flashes[0].colour, 1, 0},
    });
    EXPECT_TRUE(Sounded(8));
    Run(29);
    Step();  // u = 60: the row from the right, kept for 300 frames
    l = Spawned_last_frame(*boss);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_NEAR(off(l[0]->angle, aim(300, 100)), 0.0, 1e-9);
    EXPECT_EQ(l[0]->grace, 300);
    // The hop of u = 100, reached in 60 frames.
    Run(39);
    Game_draws f = Reseed(133);
    const Hop h = hop(f, Float_pair{200, 100}, 70.0f, 20.0f, 100.0, 30.0, 300.0, 150.0);
    Step();
    EXPECT_EQ(boss->body1->mover->target_x, h.x);
    EXPECT_EQ(boss->body1->mover->target_y, h.y);
    Run(30);  // step 29
    EXPECT_NEAR(boss->body1->pos->x, Move_at(200.0f, h.x, 60, 29), 1e-3);
    EXPECT_NEAR(boss->body1->pos->y, Move_at(100.0f, h.y, 60, 29), 1e-3);
}

TEST_F(Stage3_values, Kind9CrossAndFallingRowsPinned) {
    Start(9, 1, 0);
    Game_draws d = Reseed(134);
    int col[8], val[8];
    for (int k = 0; k < 8; ++k) {
        col[k] = d.Get(6);
        val[k] = d.Sym_int(10000) + 30000;
    }
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 8u);  // four arms of L + 2
    Expect_pins({
        {"9_1 t0 c0 angle", v[0]->angle, 0, 0},
        {"9_1 t0 c0 speed", v[0]->speed, 1, 0},
        {"9_1 t0 c0 state", v[0]->state, 1, 0},
        {"9_1 t0 c0 value", v[0]->value, val[0], 0},
        {"9_1 t0 c1 speed", v[1]->speed, 1.5, 0},
        {"9_1 t0 c7 angle", off(v[7]->angle, 3 * Half_pi), 0, 1e-9},
        {"9_1 t0 c7 speed", v[7]->speed, 1.5, 0},
        {"9_1 t0 c7 value", v[7]->value, val[7], 0},
        {"9_1 t0 flash7 colour", flashes[7].colour, col[7], 0},
    });
    Run(10);
    Step();  // u = 11: turned by 11 pi/250
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 8u);
    EXPECT_NEAR(off(v[0]->angle, 11 * Pi / 250), 0.0, 1e-9);
    // u = 30: the first falling row from the left: offsets 11, 7, 3, -1, -5 across its line.
    Run(18);
    Game_draws e = Reseed(135);
    const double w = e.Sym_double(Pi / 4);
    Step();
    const std::vector<Laser_rec*> l = Live_lasers();
    ASSERT_EQ(l.size(), 5u);
    const double a = w + Half_pi;
    const float sp = 1.15f;
    const float x4 = 100.0f + -5.0f * static_cast<float>(std::cos(a + Half_pi));
    Expect_pins({
        {"9_1 u30 work_a", boss->body1->work[0], w, 0},
        {"9_1 u30 bolt0 angle", off(l[0]->angle, a), 0, 1e-9},
        {"9_1 u30 bolt0 x", l[0]->pos->x, step_x(100.0f + 11.0f * static_cast<float>(std::cos(a + Half_pi)), a, sp), 1e-3},
        {"9_1 u30 bolt0 grace", l[0]->grace, 200, 0},
        {"9_1 u30 bolt4 x", l[4]->pos->x, step_x(x4, a, sp), 1e-3},
        {"9_1 u30 flashes", flashes.size(), 5, 0},
    });
    EXPECT_TRUE(Sounded(8));
    Run(4);
    Step();  // u = 35: the same angle, no sound of its own
    EXPECT_NEAR(off(Spawned_last_frame(*boss)[0]->angle, a), 0.0, 1e-9);
    EXPECT_FALSE(Sounded(8));
}

TEST_F(Stage3_values, Kind9ColumnsSideRowsAndBeamsPinned) {
    Start(9, 2, 0);
    Game_draws d = Reseed(136);
    int bv[5];
    for (int& x : bv) x = d.Sym_int(10000) + 30000;
    const double b = d.Sym_double(Two_pi);
    Step();
    std::vector<Laser_rec*> l = Live_lasers();
    ASSERT_EQ(l.size(), 5u);
    Expect_pins({
        {"9_2 t0 bolt0 x", l[0]->pos->x, 200, 1e-4},
        {"9_2 t0 bolt0 y", l[0]->pos->y, 150 + 13, 1e-4},  // d = 13 - 5 j
        {"9_2 t0 bolt0 angle", l[0]->angle, 0, 0},
        {"9_2 t0 bolt0 length", l[0]->length, 11, 0},  // 10, grown by 1
        {"9_2 t0 bolt0 width", l[0]->width, 15, 0},
        {"9_2 t0 bolt0 speed", l[0]->speed, 0, 0},
        {"9_2 t0 bolt0 value", l[0]->value, bv[0], 0},
        {"9_2 t0 bolt4 y", l[4]->pos->y, 150 - 7, 1e-4},
        {"9_2 t0 bolt4 value", l[4]->value, bv[4], 0},
        {"9_2 t0 ring count", Bullets(), 12, 0},
        {"9_2 t0 ring0 angle", off(Live_bullets()[0]->angle, b), 0, 1e-9},
    });
    EXPECT_TRUE(Sounded(6));
    Laser_rec& bolt = *l[0];
    Run(60);  // age 60: the flare
    EXPECT_EQ(bolt.length, 10.0f + 60.0f + 100.0f);
    EXPECT_EQ(bolt.width, 17.5f);
    EXPECT_TRUE(Sounded(7));
    Run(9);  // age 69
    EXPECT_EQ(bolt.width, 40.0f);
    Run(10);  // age 79
    EXPECT_EQ(bolt.width, 0.0f);
    EXPECT_EQ(bolt.active, 1);
    Step();  // age 80
    EXPECT_EQ(bolt.active, 0);
    // u = 400: vertical bolts at height 150 from both edges.
    Run(319);
    Step();
    l = Spawned_last_frame(*boss);
    ASSERT_EQ(l.size(), 10u);
    Expect_pins({
        {"9_2 u400 left0 x", l[0]->pos->x, -13, 1e-4},  // 0 + 13 cos pi
        {"9_2 u400 left0 y", l[0]->pos->y, 150, 1e-4},
        {"9_2 u400 left0 angle", l[0]->angle, Half_pi, 0},
        {"9_2 u400 right0 x", l[1]->pos->x, 400 - 13, 1e-4},
        {"9_2 u400 right4 x", l[9]->pos->x, 400 + 7, 1e-4},
    });
}

TEST_F(Stage3_values, Kind9CircleGroupsAndTrailsPinned) {
    Start(9, 3, 0);
    Game_draws d = Reseed(137);
    d.Skip(1);  // the draw nothing reads
    int bv[5];
    for (int& x : bv) x = d.Sym_int(10000) + 30000;
    Step();
    std::vector<Laser_rec*> l = Live_lasers();
    ASSERT_EQ(l.size(), 5u);
    Expect_pins({
        {"9_3 t0 bolt0 x", l[0]->pos->x, 250, 1e-4},  // 50 out along angle 0
        {"9_3 t0 bolt0 y", l[0]->pos->y, 100 + 8, 1e-4},  // d = 8 - 3 j
        {"9_3 t0 bolt0 angle", l[0]->angle, 0, 0},
        {"9_3 t0 bolt0 value", l[0]->value, bv[0], 0},
        {"9_3 t0 bolt4 y", l[4]->pos->y, 100 - 4, 1e-4},
        {"9_3 t0 ring", Bullets(), 9, 0},
        {"9_3 t0 draws", Draws(), 1 + 5 + 1 + 18, 0},
    });
    Run(9);
    Step();  // u = 10: an eighth of a turn on
    l = Spawned_last_frame(*boss);
    ASSERT_EQ(l.size(), 5u);
    const double b = 10 * Pi / 40;
    EXPECT_NEAR(l[0]->pos->x, 200.0 + 50 * std::cos(b) + 8 * std::cos(b + Half_pi), 1e-4);
    EXPECT_NEAR(off(l[0]->angle, b), 0.0, 1e-9);
    // u = 200: the groups aimed at the player from the same places (the hop of 140 has moved the boss).
    Run(189);
    Step();
    const Float_pair at = *boss->body1->pos;
    const float cx = static_cast<float>(at.x + 50 * std::cos(0.0)), cy = static_cast<float>(at.y + 50 * std::sin(0.0));
    const double g = aim(cx, cy);
    l = Spawned_last_frame(*boss);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_NEAR(off(l[0]->angle, g), 0.0, 1e-9);
    EXPECT_NEAR(l[0]->pos->x, at.x + 50 + 8 * std::cos(g + Half_pi), 1e-3);

    // Phase 4: the long hop and a bolt thrown anywhere in the lower half-turn, where the boss stood.
    Start(9, 4, 0);
    Game_draws e = Reseed(138);
    const Hop h = hop(e, Float_pair{200, 100}, 150.0f, 50.0f, 20.0, 20.0, 380.0, 250.0);
    const double ang = e.Sym_double(Half_pi) + Half_pi;
    const int val = e.Sym_int(10000) + 30000;
    Step();
    l = Live_lasers();
    ASSERT_EQ(l.size(), 1u);
    Expect_pins({
        {"9_4 t0 hop x", boss->body1->mover->target_x, h.x, 0},
        {"9_4 t0 bolt angle", off(l[0]->angle, ang), 0, 1e-9},
        {"9_4 t0 bolt x", l[0]->pos->x, 200, 0},
        {"9_4 t0 bolt value", l[0]->value, val, 0},
        {"9_4 t0 bolt width", l[0]->width, 15, 0},
        {"9_4 t0 ring", Bullets(), 0, 0},
    });
    Run(10);
    Step();  // u = 11: the next bolt at the boss's step 10
    l = Spawned_last_frame(*boss);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0]->pos->x, Move_at(200.0f, h.x, 60, 10), 1e-3);
    EXPECT_NEAR(l[0]->pos->y, Move_at(100.0f, h.y, 60, 10), 1e-3);

    // Phase 5: the fast hop, a bolt across it and the first ring of 21.
    Start(9, 5, 0);
    Game_draws f = Reseed(139);
    const Hop h5 = hop(f, Float_pair{200, 100}, 110.0f, 100.0f, 20.0, 20.0, 380.0, 350.0);
    const int bval = f.Sym_int(10000) + 30000;
    f.Skip(1);
    const float s0 = f.Sym_float(0.5f) + 2.5f;
    const int c0 = f.Get(6);
    Step();
    l = Live_lasers();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(v.size(), 21u);
    const double beta = std::atan2(100.0 - h5.y, 200.0 - h5.x);
    Expect_pins({
        {"9_5 t0 hop steps", boss->body1->mover->steps, 30, 0},
        {"9_5 t0 bolt angle", off(l[0]->angle, beta + Half_pi), 0, 1e-6},
        {"9_5 t0 bolt value", l[0]->value, bval, 0},
        {"9_5 t0 r0 graphic", v[0]->graphic, 3, 0},
        {"9_5 t0 r0 angle", v[0]->angle, 0, 0},
        {"9_5 t0 r0 speed", v[0]->speed, s0, 0},
        {"9_5 t0 r1 graphic", v[1]->graphic, 8, 0},
        {"9_5 t0 r20 graphic", v[20]->graphic, 10, 0},
        {"9_5 t0 r20 angle", off(v[20]->angle, Two_pi / 21 * 20), 0, 1e-9},
        {"9_5 t0 flash colour", flashes[0].colour, c0, 0},
    });
    Step();  // t = 1: the second ring
    EXPECT_EQ(Fired_last_frame(*boss).size(), 21u);
    Step();  // t = 2: none
    EXPECT_EQ(Fired_last_frame(*boss).size(), 0u);
}

// ---------------------------------------------------------------- kind 10

// The angle a bullet moving by vel is drawn at.
double facing(const Bullet_rec& r) { return static_cast<double>(Atan2_float(r.vel->y, r.vel->x)); }

TEST_F(Stage3, Kind10SprayFacesItsVelocityAndBouncesOnce) {
    struct Case {
        int raw, n;
        float fall, after;
    };
    // 19 bullets at level 0 (gravity 0.05, then 0.15), 40 at level 3 (0.1, then 0.3).
    for (const Case c : {Case{0, 19, 0.05f, 0.15f}, Case{5, 40, 0.1f, 0.3f}}) {
        Start(10, 0, c.raw);
        Step();
        ASSERT_EQ(Bullets(1), c.n) << c.raw;
        EXPECT_EQ(Draws(), 3u * static_cast<unsigned>(c.n));
        EXPECT_EQ(flashes.size(), 1u);  // the first bullet only
        EXPECT_TRUE(Sounded(39));
        const std::vector<Bullet_rec*> v = Live_bullets();
        EXPECT_EQ(v[0]->graphic, 12);
        EXPECT_EQ(v[1]->graphic, 3);
        for (const Bullet_rec* r : v) {
            EXPECT_EQ(r->speed, 0.0f);
            EXPECT_EQ(r->angle, wrap(facing(*r)));
            EXPECT_NEAR(r->pos->x, 200.0f + r->vel->x, 1e-4);
            EXPECT_NEAR(r->pos->y, 100.0f + r->vel->y, 1e-4);
            EXPECT_GE(r->vel->y, -6.0f + c.fall - 1e-5f);  // thrown up at 2 to 6
            EXPECT_LE(r->vel->y, -2.0f + c.fall + 1e-5f);
        }
        // On the floor, falling at 3: the bounce frame adds the stronger pull at once.
        Bullet_rec& r = *v[0];
        *r.pos = Float_pair{100.0f, 440.0f};
        *r.vel = Float_pair{0.0f, 3.0f};
        Step();
        EXPECT_EQ(r.state, 2);
        EXPECT_NEAR(r.vel->y, -(3.0f + c.fall) + c.after, 1e-5);
        EXPECT_NEAR(r.pos->y, 440.0f - (3.0f + c.fall) + c.after, 1e-4);
        EXPECT_NEAR(r.angle, wrap(facing(r)), 1e-7);
    }
}

TEST_F(Stage3, Kind10CrossReboundsAtCornersAndBurstsStopThenLeap) {
    Start(10, 1, 0);
    Step();
    ASSERT_EQ(Bullets(0), 4);
    EXPECT_EQ(Draws(), 4u);
    EXPECT_EQ(flashes.size(), 1u);
    EXPECT_NEAR(Live_bullets()[1]->vel->y, 3.0f, 1e-6);  // arm 1 straight down
    // A bullet out past the top-left corner: both axes reflected in one frame.
    Bullet_rec& r = *Live_bullets()[0];
    *r.pos = Float_pair{-1.0f, -1.0f};
    *r.vel = Float_pair{-3.0f, -2.0f};
    Step();
    EXPECT_EQ(r.state, 1);
    EXPECT_EQ(r.vel->x, 3.0f);
    EXPECT_EQ(r.vel->y, 2.0f);

    Start(10, 1, 0);
    Run(300);
    std::uint64_t before = Draws();
    Step();  // u = 300: a burst of 20 on one random base
    EXPECT_EQ(Draws() - before, 1u + 20u);
    EXPECT_EQ(Bullets(2), 20);
    Run(30);  // to age 30: 30 pool steps of 1 and 31 of a tenth, then still
    std::vector<Bullet_rec*> burst;
    for (Bullet_rec* b : Live_bullets())
        if (b->state == 3 && b->frame == 31) burst.push_back(b);
    ASSERT_EQ(burst.size(), 20u);
    for (const Bullet_rec* b : burst)
        EXPECT_NEAR(std::hypot(b->pos->x - 200.0f, b->pos->y - 100.0f), 33.1f, 1e-3);
    Run(69);
    before = Draws();
    Step();  // u = 400: the first burst at age 100 leaps, two draws a bullet and nothing else
    EXPECT_EQ(Draws() - before, 40u);
    for (const Bullet_rec* b : burst) {
        EXPECT_EQ(b->state, 1);
        EXPECT_GE(b->vel->y, -5.0f);
        EXPECT_LE(b->vel->y, -1.0f);
        EXPECT_LE(std::fabs(b->vel->x), 2.0f);
    }
}

TEST_F(Stage3, Kind10WallRunEntersRightAndTurnsAtTheFloor) {
    Start(10, 2, 0);
    Step();
    // The entry height, the stream bullet's value, a ring of 12, then the draw pass's opacity for
    // the one bullet in draw mode 3.
    EXPECT_EQ(Draws(), 1u + 1u + 1u + 12u + 1u);
    ASSERT_EQ(Bullets(1), 1);
    ASSERT_EQ(Bullets(10), 12);
    Bullet_rec& s = *Live_bullets()[0];
    const float y0 = static_cast<float>(boss->body1->work[0]);
    EXPECT_LE(std::fabs(y0), 50.0f);
    EXPECT_NEAR(s.pos->x, 400.0f - 5.8f, 1e-4);  // pulled right by 0.2 in its first frame
    EXPECT_NEAR(s.pos->y, y0 + 2.0f, 1e-4);
    EXPECT_EQ(s.draw_mode, 3.0f);
    const Bullet_rec& ring = *Live_bullets()[1];
    EXPECT_NEAR(std::hypot(ring.pos->x - 200.0f, ring.pos->y - 100.0f), 0.1f, 1e-5);
    EXPECT_EQ(ring.angle, 0.0);

    // Found below the floor: thrown up, then at once clamped and turned back down for one more frame.
    *s.pos = Float_pair{300.0f, 441.0f};
    *s.vel = Float_pair{1.0f, 1.0f};
    Step();
    EXPECT_EQ(s.state, 2);
    EXPECT_NEAR(s.vel->x, -2.0f, 1e-6);
    EXPECT_NEAR(s.vel->y, 5.8f, 1e-5);
    EXPECT_NEAR(s.pos->y, 445.8f, 1e-4);
    Step();
    EXPECT_NEAR(s.vel->y, -6.0f, 1e-5);
    EXPECT_NEAR(s.pos->y, 434.0f, 1e-4);
    // Exactly on the floor: it turns away in that frame.
    Bullet_rec& e = *Live_bullets()[0];
    e.state = 1;
    *e.pos = Float_pair{300.0f, 440.0f};
    *e.vel = Float_pair{0.0f, 1.0f};
    Step();
    EXPECT_NEAR(e.pos->y, 434.2f, 1e-4);
    // A ring bullet past the left edge: its zero vel becomes a negative zero, and it faces pi.
    Bullet_rec& r = *Live_bullets()[1];
    r.pos->x = -0.5f;
    Step();
    EXPECT_EQ(r.state, 11);
    EXPECT_EQ(r.angle, static_cast<double>(static_cast<float>(std::atan2(0.0, -0.0))));
}

TEST_F(Stage3, Kind10EntriesAndTheSweepingFloorSource) {
    Start(10, 3, 5);  // a 30-frame cycle: graphics 3, 8, 10, 12 at u = 0, 7, 15, 22
    std::vector<int> graphics;
    for (int t = 0; t < 30; ++t) {
        Step();
        for (const Bullet_rec* r : Live_bullets())
            if (r->frame == 1) graphics.push_back(r->graphic);
    }
    EXPECT_EQ(graphics, (std::vector<int>{3, 8, 10, 12}));

    Start(10, 4, 0);
    Step();
    ASSERT_EQ(Bullets(1), 1);
    EXPECT_EQ(Draws(), 3u);
    const Bullet_rec& r = *Live_bullets()[0];
    EXPECT_NEAR(r.pos->x, 400.0f + r.vel->x, 1e-4);  // cos 0: the right end of the floor
    EXPECT_NEAR(r.pos->y, 440.0f + r.vel->y, 1e-4);
    Run(11);
    Step();  // t = 12: cos(12 pi / 200) x 200 + 200
    ASSERT_EQ(Bullets(1), 2);
    const Bullet_rec& q = *Live_bullets()[1];
    EXPECT_NEAR(q.pos->x - q.vel->x, 200.0f * std::cos(12 * Pi / 200) + 200.0f, 1e-3);
}

TEST_F(Stage3, Kind10HoldsANearBulletForSixtyFramesWithAWarning) {
    // The player on the boss: the bullet is held in the frame it is fired, where it was fired.
    player = Float_pair{200.0f, 100.0f};
    Start(10, 5, 0);
    Step();
    EXPECT_EQ(Draws(), 3u);
    EXPECT_TRUE(Sounded(62));
    Bullet_rec& r = *Live_bullets()[0];
    EXPECT_EQ(r.state, 2);
    EXPECT_EQ(r.colour_override, 0);
    EXPECT_EQ(r.draw_mode, 0.0f);
    EXPECT_EQ(r.frame, 1);
    const float vx = r.work3, vy = r.work4;
    for (int t = 1; t < 60; ++t) {
        Step();
        EXPECT_EQ(r.pos->x, 200.0f);
        EXPECT_EQ(r.pos->y, 100.0f);
        EXPECT_EQ(r.state, 2);
    }
    Step();  // age 60: on again with the velocity it had, and this frame's gravity
    EXPECT_EQ(r.state, 3);
    EXPECT_EQ(r.colour_override, -1);
    EXPECT_EQ(r.draw_mode, 1.0f);
    EXPECT_EQ(r.vel->x, vx);
    EXPECT_FLOAT_EQ(r.vel->y, vy + 0.25f);
    EXPECT_NEAR(r.pos->x, 200.0f + vx, 1e-4);

    // The test on the edge: within r + 50 of the player it holds, just beyond it does not.
    struct Case {
        float beyond;
        int state;
    };
    for (const Case c : {Case{-0.25f, 2}, Case{0.5f, 1}}) {
        player = Float_pair{200.0f, 300.0f};
        Start(10, 5, 0);
        Step();
        Bullet_rec& b = *Live_bullets()[0];
        ASSERT_EQ(b.state, 1);
        const float reach = boss->bullets->Radius_of_graphic(12) + 50.0f;
        *b.pos = Float_pair{200.0f, 300.0f - reach - c.beyond};
        Step();
        EXPECT_EQ(b.state, c.state) << c.beyond;
        EXPECT_EQ(Sounded(62), c.state == 2);
    }

    // The player far above the field: nothing is ever held.
    player = Float_pair{200.0f, -1000.0f};
    Start(10, 5, 5);
    bool warned = false;
    for (int t = 0; t < 300; ++t) {
        Step();
        warned = warned || Sounded(62);
    }
    EXPECT_FALSE(warned);
    EXPECT_EQ(Bullets(2) + Bullets(3), 0);
    EXPECT_GT(Bullets(1), 0);
}

// A velocity's heading as these bullets take it: atan2 of the two floats, rounded to float.
double heading_of(float vx, float vy) { return static_cast<double>(static_cast<float>(std::atan2(double(vy), double(vx)))); }

TEST_F(Stage3_values, Kind10SprayAndCrossesPinned) {
    Start(10, 0, 0);
    Game_draws d = Reseed(141);
    float vx[19], vy[19];
    int val[19];
    for (int i = 0; i < 19; ++i) {
        vx[i] = d.Sym_float(3.0f);
        vy[i] = d.Sym_float(2.0f) - 4.0f;
        val[i] = d.Sym_int(10000) + 30000;
    }
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 19u);  // 7 x 0 + 18, counted from 0
    const float g0 = vy[0] + 0.05f, g18 = vy[18] + 0.05f;
    Expect_pins({
        {"10_0 t0 s0 graphic", v[0]->graphic, 12, 0},
        {"10_0 t0 s0 speed", v[0]->speed, 0, 0},
        {"10_0 t0 s0 state", v[0]->state, 1, 0},
        {"10_0 t0 s0 vel x", v[0]->vel->x, vx[0], 0},
        {"10_0 t0 s0 vel y", v[0]->vel->y, g0, 1e-6},
        {"10_0 t0 s0 angle", off(v[0]->angle, heading_of(vx[0], g0)), 0, 1e-6},
        {"10_0 t0 s0 draw_mode", v[0]->draw_mode, 1, 0},
        {"10_0 t0 s0 value", v[0]->value, val[0], 0},
        {"10_0 t0 s0 x", v[0]->pos->x, 200.0f + vx[0], 1e-4},
        {"10_0 t0 s0 y", v[0]->pos->y, 100.0f + g0, 1e-4},
        {"10_0 t0 s1 graphic", v[1]->graphic, 3, 0},
        {"10_0 t0 s18 graphic", v[18]->graphic, 12, 0},
        {"10_0 t0 s18 vel y", v[18]->vel->y, g18, 1e-6},
        {"10_0 t0 s18 y", v[18]->pos->y, 100.0f + g18, 1e-4},
        {"10_0 t0 s18 value", v[18]->value, val[18], 0},
        {"10_0 t0 flashes", flashes.size(), 1, 0},
        {"10_0 t0 flash colour", flashes[0].colour, 6, 0},
    });
    Run(9);  // ten pulls of 0.05
    float y = vy[0];
    for (int k = 0; k < 10; ++k) y += 0.05f;
    EXPECT_EQ(v[0]->vel->y, y);

    // Phase 1: the first cross, four ways at 3 px a frame.
    Start(10, 1, 0);
    Game_draws e = Reseed(142);
    const int cv = e.Sym_int(10000) + 30000;
    Step();
    v = Live_bullets();
    ASSERT_EQ(v.size(), 4u);
    const float c1x = 3.0f * static_cast<float>(std::cos(Half_pi)), c1y = 3.0f * static_cast<float>(std::sin(Half_pi));
    Expect_pins({
        {"10_1 t0 c0 vel x", v[0]->vel->x, 3, 0},
        {"10_1 t0 c0 angle", v[0]->angle, 0, 0},
        {"10_1 t0 c0 x", v[0]->pos->x, 203, 1e-4},
        {"10_1 t0 c0 state", v[0]->state, 0, 0},
        {"10_1 t0 c0 value", v[0]->value, cv, 0},
        {"10_1 t0 c1 vel y", v[1]->vel->y, c1y, 0},
        {"10_1 t0 c1 angle", off(v[1]->angle, heading_of(c1x, c1y)), 0, 1e-6},
        {"10_1 t0 c3 y", v[3]->pos->y, 100.0f + 3.0f * static_cast<float>(std::sin(3 * Half_pi)), 1e-4},
        {"10_1 t0 flash colour", flashes[0].colour, 6, 0},
    });
    Run(4);
    Step();  // t = 5: turned by 5 pi/30
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0]->vel->x, 3.0f * static_cast<float>(std::cos(5 * Pi / 30)), 1e-6);
    // u = 300: a burst of 20 spreading at 1.1 px a frame, at rest from age 30.
    Run(294);
    Game_draws f = Reseed(143);
    const double b = f.Sym_double(Two_pi);
    Step();
    v = Fired_last_frame(*boss, 2);
    ASSERT_EQ(v.size(), 20u);
    const double d0 = b, d19 = 19 * Pi / 10 + b;
    Expect_pins({
        {"10_1 u300 b0 graphic", v[0]->graphic, 8, 0},
        {"10_1 u300 b0 vel x", v[0]->vel->x, static_cast<float>(std::cos(d0)), 0},
        {"10_1 u300 b0 x", v[0]->pos->x, 200.0f + 1.1f * static_cast<float>(std::cos(d0)), 1e-4},
        {"10_1 u300 b0 draw_mode", v[0]->draw_mode, 0, 0},
        {"10_1 u300 b19 y", v[19]->pos->y, 100.0f + 1.1f * static_cast<float>(std::sin(d19)), 1e-4},
    });
    Bullet_rec& burst = *v[0];
    Run(30);  // age 30: the last spread step, then at rest
    EXPECT_EQ(burst.state, 3);
    EXPECT_EQ(burst.vel->x, 0.0f);
    EXPECT_NEAR(burst.pos->x, 200.0f + 33.1f * static_cast<float>(std::cos(d0)), 1e-3);
}

TEST_F(Stage3_values, Kind10StreamsRingsFountainsAndHoldsPinned) {
    Start(10, 2, 0);
    Game_draws d = Reseed(144);
    const float entry = d.Sym_float(50.0f);
    const int sv = d.Sym_int(10000) + 30000;
    const double b = d.Sym_double(Two_pi);
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 1u + 12u);
    const float dx11 = 0.1f * static_cast<float>(std::cos(Two_pi / 12 * 11 + b));
    Expect_pins({
        {"10_2 t0 work_a", boss->body1->work[0], entry, 0},
        {"10_2 t0 stream graphic", v[0]->graphic, 8, 0},
        {"10_2 t0 stream state", v[0]->state, 1, 0},
        {"10_2 t0 stream vel x", v[0]->vel->x, -6.0f + 0.2f, 1e-6},
        {"10_2 t0 stream angle", off(v[0]->angle, heading_of(-6.0f + 0.2f, 2.0f)), 0, 1e-6},
        {"10_2 t0 stream draw_mode", v[0]->draw_mode, 3, 0},
        {"10_2 t0 stream value", v[0]->value, sv, 0},
        {"10_2 t0 stream x", v[0]->pos->x, 400.0f - 5.8f, 1e-4},
        {"10_2 t0 stream y", v[0]->pos->y, entry + 2.0f, 1e-4},
        {"10_2 t0 ring0 state", v[1]->state, 10, 0},
        {"10_2 t0 ring0 angle", v[1]->angle, 0, 0},
        {"10_2 t0 ring0 memo_a", v[1]->work3, 0.1f * static_cast<float>(std::cos(b)), 0},
        {"10_2 t0 ring0 x", v[1]->pos->x, 200.0f + 0.1f * static_cast<float>(std::cos(b)), 1e-5},
        {"10_2 t0 ring11 x", v[12]->pos->x, 200.0f + dx11, 1e-5},
        {"10_2 t0 flashes", flashes.size(), 13, 0},
        {"10_2 t0 flash colour", flashes[0].colour, 1, 0},
    });
    // Phase 3: the graphic-3 bullet at u = 0, the graphic-8 one at u = 150 / 4 = 37.
    Start(10, 3, 0);
    Game_draws e = Reseed(145);
    const float y3 = e.Sym_float(100.0f) + 50.0f;
    Step();
    v = Live_bullets();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->graphic, 3);
    EXPECT_NEAR(v[0]->pos->y, y3 + 2.0f, 1e-4);
    EXPECT_NEAR(v[0]->vel->x, -6.0f + 0.075f, 1e-6);
    Run(36);
    Step();
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->graphic, 8);
    // Phase 4: thrown up from the bottom edge at x = W at t = 0, then at the swept point at t = 12.
    Start(10, 4, 0);
    Game_draws f = Reseed(146);
    const float fx = f.Sym_float(1.0f), fy = f.Sym_float(1.0f) - 6.0f;
    Step();
    v = Live_bullets();
    ASSERT_EQ(v.size(), 1u);
    Expect_pins({
        {"10_4 t0 x", v[0]->pos->x, 400.0f + fx, 1e-4},
        {"10_4 t0 y", v[0]->pos->y, 440.0f + fy + 0.05f, 1e-4},
        {"10_4 t0 vel y", v[0]->vel->y, fy + 0.05f, 1e-6},
        {"10_4 t0 graphic", v[0]->graphic, 12, 0},
    });
    Run(11);
    Game_draws g = Reseed(147);
    const float gx = g.Sym_float(1.0f);
    Step();
    v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 1u);
    const float sx = static_cast<float>(std::cos(12 * Pi / 200)) * 400.0f * 0.5f + 200.0f;
    EXPECT_NEAR(v[0]->pos->x, sx + gx, 1e-4);
    // Phase 5: thrown at random; with the player 30 px below the boss it is held where it was fired.
    player = Float_pair{200.0f, 130.0f};
    Start(10, 5, 0);
    Game_draws h = Reseed(148);
    const float hx = h.Sym_float(8.0f), hy = h.Sym_float(5.0f) - 5.0f;
    Step();
    v = Live_bullets();
    ASSERT_EQ(v.size(), 1u);
    Bullet_rec& held = *v[0];
    Expect_pins({
        {"10_5 t0 held state", held.state, 2, 0},
        {"10_5 t0 held colour_override", held.colour_override, 0, 0},
        {"10_5 t0 held draw_mode", held.draw_mode, 0, 0},
        {"10_5 t0 held memo_a", held.work3, hx, 0},
        {"10_5 t0 held memo_b", held.work4, hy + 0.25f, 1e-6},
        {"10_5 t0 held x", held.pos->x, 200, 0},
        {"10_5 t0 held y", held.pos->y, 100, 0},
        {"10_5 t0 held age", held.frame, 1, 0},
    });
    EXPECT_TRUE(Sounded(62));
    Run(59);  // t = 59: still held
    EXPECT_EQ(held.state, 2);
    EXPECT_EQ(held.pos->x, 200.0f);
    Step();  // t = 60: released with its old velocity and pulled once more
    EXPECT_EQ(held.state, 3);
    EXPECT_EQ(held.colour_override, -1);
    EXPECT_NEAR(held.pos->x, 200.0f + hx, 1e-4);
    EXPECT_NEAR(held.pos->y, 100.0f + hy + 0.25f + 0.25f, 1e-4);
}

// ---------------------------------------------------------------- kind 11

TEST_F(Stage3, Kind11StreamsAccelerateAndACornerCostsTwoRebounds) {
    struct Case {
        int raw, streams, rebounds;
        float faster;
    };
    for (const Case c : {Case{0, 3, 2, 0.025f}, Case{5, 6, 5, 0.03f}}) {
        Start(11, 0, c.raw);
        Step();
        ASSERT_EQ(Bullets(c.rebounds), c.streams) << c.raw;
        EXPECT_EQ(Draws(), 1u + static_cast<unsigned>(c.streams));  // the cycle's angle, then values
        EXPECT_EQ(flashes_in(flashes, 6), c.streams);
        EXPECT_TRUE(Sounded(39));
        Bullet_rec& r = *Live_bullets()[0];
        EXPECT_NEAR(r.speed, 1.0f + c.faster, 1e-6);
        EXPECT_NEAR(turn_between(Live_bullets()[1]->angle, r.angle), Two_pi / c.streams, 1e-9);
        // Out past the top-left corner heading 5 pi / 4: x rebounds to 1 (pi - a = -pi / 4), then y
        // rebounds to 1 (a := pi / 4), two rebounds in one frame.
        *r.pos = Float_pair{-1.0f, -1.0f};
        r.angle = 5 * Pi / 4;
        Step();
        EXPECT_EQ(r.state, c.rebounds - 2);
        EXPECT_TRUE(Sounded(63));
        EXPECT_NEAR(turn_between(r.angle, Pi / 4), 0.0, 1e-9);
        EXPECT_NEAR(r.pos->x, 1.0f + r.speed * std::cos(Pi / 4), 1e-4);
        // With no rebound left it passes the wall and keeps accelerating.
        r.state = 0;
        *r.pos = Float_pair{-1.0f, 200.0f};
        r.angle = Pi;
        const float v = r.speed;
        Step();
        EXPECT_NEAR(r.pos->x, -1.0f - (v + c.faster), 1e-4);
        EXPECT_EQ(r.state, 0);
    }
    // One rebound left and a corner: the count goes to -1, which ends the rebounds too.
    Start(11, 0, 0);
    Step();
    Bullet_rec& r = *Live_bullets()[0];
    r.state = 1;
    *r.pos = Float_pair{401.0f, 441.0f};
    Step();
    EXPECT_EQ(r.state, -1);
}

TEST_F(Stage3, Kind11CornerCrossesFallTurnAndEndAt300) {
    Start(11, 1, 0);
    Step();
    // Drift and turn, then per corner four laser values, then angle and value of each core.
    EXPECT_EQ(Draws(), 2u + 2u * (4u + 2u * 2u));
    ASSERT_EQ(Lasers(1), 4);
    ASSERT_EQ(Lasers(2), 4);
    ASSERT_EQ(Bullets(1), 4);
    EXPECT_EQ(flashes.size(), 2u);  // on each dropping core
    const std::vector<Laser_rec*> v = Live_lasers();
    const Laser_rec& moving = *v[0];
    const Laser_rec& dropping = *v[1];
    const float c0 = moving.vel->x;
    EXPECT_GE(c0, 0.2f);
    EXPECT_LE(c0, 2.2f);
    EXPECT_EQ(v[4]->vel->x, -c0);  // the right corner drifts left
    EXPECT_EQ(dropping.vel->x, 0.0f);
    EXPECT_NEAR(moving.pos->x, c0, 1e-5);
    EXPECT_NEAR(moving.pos->y, -50.0f + 0.02f, 1e-5);
    const float tau = moving.aux1;  // 2 pi / (250 + r), r within 50
    EXPECT_GE(tau, static_cast<float>(Two_pi / 300) - 1e-7f);
    EXPECT_LE(tau, static_cast<float>(Two_pi / 200) + 1e-7f);
    EXPECT_NEAR(turn_between(moving.angle, -static_cast<double>(tau)), 0.0, 1e-12);  // left: turned back
    EXPECT_NEAR(turn_between(v[4]->angle, static_cast<double>(tau)), 0.0, 1e-12);    // right: forward
    EXPECT_EQ(moving.length, 90.0f);
    EXPECT_EQ(moving.is_protected, 1);
    Laser_rec& first = boss->lasers->Get_laser(0);
    Run(299);
    EXPECT_EQ(first.active, 1);
    Step();  // age 300
    EXPECT_EQ(first.active, 0);
}

TEST_F(Stage3, Kind11BeamsGrowFromTheBossAndTheSideOnesSwing) {
    Start(11, 2, 0);
    Step();
    // Six idle lasers and three beams, a value each.
    EXPECT_EQ(Lasers(0), 6);
    EXPECT_EQ(Lasers(1) + Lasers(2) + Lasers(3), 3);
    EXPECT_EQ(Draws(), 9u);
    EXPECT_TRUE(Sounded(8));
    Laser_rec& side = *Live_lasers()[6];
    const Laser_rec& middle = *Live_lasers()[8];
    Run(49);  // ages 0-49: 550 long, centred 180 below the anchor
    EXPECT_FLOAT_EQ(side.length, 550.0f);
    EXPECT_NEAR(side.pos->y, 280.0f, 1e-3);
    EXPECT_NEAR(side.pos->x, 200.0f, 1e-3);
    EXPECT_EQ(side.hits_on, 0);
    Step();
    EXPECT_TRUE(Sounded(7));
    Run(25);  // to age 75
    EXPECT_NEAR(side.width, 22.0f, 1e-4);
    EXPECT_EQ(side.hits_on, 1);
    Run(74);  // to age 149: the side beam swings pi / 5, the middle one stays down
    EXPECT_NEAR(turn_between(side.orbit_angle, Half_pi + Pi / 5), 0.0, 1e-9);
    EXPECT_NEAR(turn_between(middle.orbit_angle, Half_pi), 0.0, 1e-12);
    Run(61);  // t = 210: the first gravity spray
    EXPECT_EQ(Bullets(1), 10);
    Run(39);  // ages 200-249 narrow back to 2 without hitting; removed at 250
    EXPECT_NEAR(side.width, 2.0f, 1e-3);
    EXPECT_EQ(side.hits_on, 0);
    EXPECT_EQ(side.active, 1);
    Step();
    EXPECT_EQ(side.active, 0);
    EXPECT_EQ(Lasers(0), 6);  // the idle ones stay

    Start(11, 2, 0);
    Run(210);
    std::uint64_t before = Draws();
    Step();  // c = 210: one unused angle, then three draws a bullet
    EXPECT_EQ(Draws() - before, 1u + 30u);
    EXPECT_EQ(flashes.size(), 1u);  // on the last bullet
    EXPECT_EQ(flashes_in(flashes, 4), 1);
    Start(11, 2, 0);
    Run(110);
    before = Draws();
    Step();  // c = 110: the centre source and the two running out 50 px
    EXPECT_EQ(Draws() - before, 9u);
    ASSERT_EQ(flashes.size(), 3u);
    EXPECT_EQ(flashes[0].x, 200.0f);
    EXPECT_EQ(flashes[1].x, 250.0f);
    EXPECT_EQ(flashes[2].x, 150.0f);
    EXPECT_EQ(flashes[2].y, 440.0f);
}

TEST_F(Stage3, Kind11LinesBurstWithShakeAndFlashOnSchedule) {
    Start(11, 3, 0);
    SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
    FLASH_SCREEN& flash = Singleton<FLASH_SCREEN>::Get();
    std::vector<int> bursts;
    for (int t = 0; t <= 520; ++t) {
        flash.active = 0;
        shake.active = 0;
        const std::uint64_t before = Draws();
        Step();
        if (t == 0) {
            // The boss at the centre; a ring of 15, the cycle's angle, the first line.
            EXPECT_EQ(boss->body1->pos->x, 200.0f);
            EXPECT_EQ(boss->body1->pos->y, 220.0f);
            EXPECT_EQ(Draws() - before, 1u + 30u + 1u + 1u);
            EXPECT_EQ(Bullets(1), 15);
            EXPECT_EQ(flashes.size(), 1u);
        }
        if (t == 50) {
            EXPECT_EQ(shake.active, 1);
            EXPECT_EQ(shake.amp_x, 1.0f);
            EXPECT_EQ(shake.frames_left, 100);
        }
        if (t == 360) {
            EXPECT_EQ(Draws() - before, 5u);  // the fan's values
        }
        if (flash.active == 1) {
            bursts.push_back(t);
            EXPECT_EQ(flash.duration, 40);
            EXPECT_EQ(flash.fade_in, 13);
            EXPECT_EQ(flash.fade_out, 13);
            EXPECT_EQ(shake.amp_x, 15.0f);
            EXPECT_EQ(shake.frames_left, 30);
            EXPECT_TRUE(Sounded(10));
        }
        if (t == 159) {
            const Laser_rec& l = *Live_lasers()[0];
            EXPECT_NEAR(l.width, 202.0f, 1e-4);
            EXPECT_EQ(l.hits_on, 1);
            EXPECT_EQ(l.hit_ratio, 0.3f);
        }
        if (t == 180) {
            EXPECT_EQ(shake.amp_x, 5.0f);
        }
        if (t == 409) {
            // Fanned out about the aim (straight down): +-pi/10 and +-pi/5 at level 0.
            std::vector<double> fan;
            for (const Laser_rec* l : Live_lasers())
                if (l->frame == 50) fan.push_back(l->orbit_angle);
            ASSERT_EQ(fan.size(), 5u);
            const double aim = static_cast<double>(Atan2_float(180.0f, 0.0f));  // rounded through float
            const double want[] = {aim, aim + Pi / 10, aim - Pi / 10, aim + Pi / 5, aim - Pi / 5};
            for (int k = 0; k < 5; ++k) EXPECT_NEAR(turn_between(fan[k], want[k]), 0.0, 1e-9) << k;
        }
    }
    EXPECT_EQ(bursts, (std::vector<int>{150, 210, 270, 330, 510}));
}

TEST_F(Stage3, Kind11SwayingBeamsShootAlongThemselvesAndScatterAtWalls) {
    Start(11, 4, 0);
    Step();
    EXPECT_EQ(Draws(), 4u);
    ASSERT_EQ(Lasers(), 4);
    const Laser_rec& l = *Live_lasers()[1];
    EXPECT_EQ(l.hit_ratio, 0.6f);
    // A bullet in the bottom-right corner scatters off both walls: two sets of three draws.
    const int i = boss->bullets->Fire_bullet(401.0f, 441.0f, 3);
    Bullet_rec& r = boss->bullets->Rec(i);
    r.state = 1;
    r.speed = 50.0f;
    const std::uint64_t before = Draws();
    Step();
    EXPECT_EQ(Draws() - before, 6u);
    EXPECT_EQ(r.state, 0);
    EXPECT_GE(r.speed, 0.6f);
    EXPECT_LE(r.speed, 1.6f);
    EXPECT_TRUE(r.graphic == 3 || r.graphic == 10);
    Run(98);  // ages to 99: 1000 long, 320 out
    EXPECT_FLOAT_EQ(l.length, 1000.0f);
    EXPECT_NEAR(l.orbit_radius, 320.0f, 1e-3);
    Run(25);  // to age 124: 32 wide, not yet hitting
    EXPECT_NEAR(l.width, 32.0f, 1e-4);
    EXPECT_EQ(l.hits_on, 0);
    Run(3);  // ages 125-127
    EXPECT_EQ(l.hits_on, 1);
    const int fired = Bullets(1);
    Step();  // age 128: one fast bullet along each beam
    EXPECT_EQ(Bullets(1) - fired, 4);
    EXPECT_TRUE(Sounded(40));
    EXPECT_TRUE(flashes.empty());
}

TEST_F(Stage3, Kind11RingOfLasersSpinsDownAndBarsSlideAlongIt) {
    Start(11, 5, 0);
    Step();
    EXPECT_EQ(Draws(), 1u + 30u);
    Run(2);
    // Two frames of the move to the centre stop a quarter short: 100 + 0.75 x 120.
    EXPECT_EQ(boss->body1->pos->x, 200.0f);
    EXPECT_EQ(boss->body1->pos->y, 190.0f);
    Run(7);
    const std::uint64_t before = Draws();
    Step();  // t = 10
    EXPECT_EQ(Draws() - before, 4u);
    ASSERT_EQ(Lasers(1), 4);
    const Laser_rec& ring = *Live_lasers()[0];
    EXPECT_NEAR(turn_between(ring.orbit_angle, Pi / 10), 0.0, 1e-12);  // k = 0, the first spin step
    EXPECT_EQ(ring.orbit_radius, 201.0f);
    Run(199);  // ages to 199
    EXPECT_EQ(ring.orbit_radius, 390.0f);
    EXPECT_EQ(ring.width, 22.0f);
    EXPECT_EQ(ring.hits_on, 0);
    Step();  // age 200
    EXPECT_EQ(ring.hits_on, 1);
    EXPECT_TRUE(Sounded(7));
    Run(39);
    Step();  // t = 250: two bars on each ring laser
    ASSERT_EQ(Lasers(2), 8);
    const std::vector<Laser_rec*> v = Live_lasers();
    const Laser_rec& near = *v[4];
    const Laser_rec& far = *v[5];
    // Side 0 at d = 0, 37 px across the ring laser; side 1 at d = 300, 0.5 px the other side.
    EXPECT_NEAR(std::hypot(near.pos->x - 200.0f, near.pos->y - 190.0f), 37.0, 1e-3);
    EXPECT_NEAR(std::hypot(far.pos->x - 200.0f, far.pos->y - 190.0f), std::hypot(300.0, 0.5), 1e-2);
    EXPECT_NEAR(turn_between(near.angle, ring.orbit_angle + Half_pi), 0.0, 1e-6);
    EXPECT_EQ(near.length, 75.0f);
}

TEST_F(Stage3_values, Kind11StreamsAndCornerCrossesPinned) {
    Start(11, 0, 0);
    Game_draws d = Reseed(151);
    const double w = d.Sym_double(Two_pi);
    int val[3];
    for (int& x : val) x = d.Sym_int(10000) + 30000;
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 3u);  // L + 3
    const float s1 = 1.0f + 0.025f;
    const double a2 = w + 2 * Two_pi / 3;
    Expect_pins({
        {"11_0 t0 work_a", boss->body1->work[0], w, 0},
        {"11_0 t0 s0 graphic", v[0]->graphic, 12, 0},
        {"11_0 t0 s0 angle", off(v[0]->angle, w), 0, 1e-9},
        {"11_0 t0 s0 speed", v[0]->speed, s1, 1e-7},
        {"11_0 t0 s0 state", v[0]->state, 2, 0},  // L + 2 rebounds
        {"11_0 t0 s0 value", v[0]->value, val[0], 0},
        {"11_0 t0 s0 x", v[0]->pos->x, step_x(200, w, s1), 1e-4},
        {"11_0 t0 s2 angle", off(v[2]->angle, a2), 0, 1e-9},
        {"11_0 t0 s2 y", v[2]->pos->y, step_y(100, a2, s1), 1e-4},
        {"11_0 t0 s2 value", v[2]->value, val[2], 0},
        {"11_0 t0 flashes", flashes.size(), 3, 0},
        {"11_0 t0 flash colour", flashes[0].colour, 6, 0},
    });
    Run(19);  // twenty gains of 0.025
    float s = 1.0f;
    for (int k = 0; k < 20; ++k) s += 0.025f;
    EXPECT_EQ(v[0]->speed, s);
    Run(30);
    Step();  // c = 50: the streams stop
    EXPECT_EQ(Fired_last_frame(*boss).size(), 0u);

    // Phase 1: from each top corner two crosses and two cores, one drifting by c0 and one dropping.
    Start(11, 1, 0);
    Game_draws e = Reseed(152);
    const float c0 = e.Sym_float(1.0f) + 1.2f;
    const int r = e.Sym_int(50);
    const float tau = static_cast<float>(Two_pi / (r + 250));
    e.Skip(4);
    const double core = e.Sym_double(Two_pi);
    Step();
    std::vector<Laser_rec*> l = Live_lasers();
    v = Live_bullets();
    ASSERT_EQ(l.size(), 8u);
    ASSERT_EQ(v.size(), 4u);
    Expect_pins({
        {"11_1 t0 L0 vel x", l[0]->vel->x, c0, 0},
        {"11_1 t0 L0 vel y", l[0]->vel->y, 0.02, 1e-7},
        {"11_1 t0 L0 x", l[0]->pos->x, c0, 1e-5},
        {"11_1 t0 L0 y", l[0]->pos->y, -50.0f + 0.02f, 1e-5},
        {"11_1 t0 L0 length", l[0]->length, 90, 0},  // 30 x 0 + 90
        {"11_1 t0 L0 width", l[0]->width, 20, 0},
        {"11_1 t0 L0 state", l[0]->state, 1, 0},
        {"11_1 t0 L0 protected", l[0]->is_protected, 1, 0},
        {"11_1 t0 L0 memo_a", l[0]->aux1, tau, 0},
        {"11_1 t0 L0 angle", off(l[0]->angle, -static_cast<double>(tau)), 0, 1e-7},  // turned once
        {"11_1 t0 L1 vel x", l[1]->vel->x, 0, 0},  // the dropping one
        {"11_1 t0 L2 angle", off(l[2]->angle, Half_pi - static_cast<double>(tau)), 0, 1e-7},
        {"11_1 t0 L4 x", l[4]->pos->x, 400.0f - c0, 1e-4},  // the right corner drifts left
        {"11_1 t0 L4 state", l[4]->state, 2, 0},
        {"11_1 t0 L4 angle", off(l[4]->angle, static_cast<double>(tau)), 0, 1e-7},
        {"11_1 t0 core0 graphic", v[0]->graphic, 19, 0},
        {"11_1 t0 core0 angle", off(v[0]->angle, core), 0, 1e-9},
        {"11_1 t0 core0 x", v[0]->pos->x, c0, 1e-5},
        {"11_1 t0 core0 vel y", v[0]->vel->y, 0.02, 1e-7},
        {"11_1 t0 core0 protected", v[0]->is_protected, 1, 0},
        {"11_1 t0 core1 x", v[1]->pos->x, 0, 0},
        {"11_1 t0 flashes", flashes.size(), 2, 0},  // on the dropping cores
        {"11_1 t0 flash y", flashes[0].y, -50, 0},
    });
}

TEST_F(Stage3_values, Kind11GrowingBeamsAndSpraysPinned) {
    Start(11, 2, 0);
    Game_draws d = Reseed(153);
    int val[9];
    for (int& x : val) x = d.Sym_int(10000) + 30000;
    Step();
    std::vector<Laser_rec*> l = Live_lasers();
    ASSERT_EQ(l.size(), 9u);
    Expect_pins({
        {"11_2 t0 idle state", l[0]->state, 0, 0},
        {"11_2 t0 idle length", l[0]->length, 0, 0},
        {"11_2 t0 idle radius", l[0]->orbit_radius, 0, 0},
        {"11_2 t0 idle value", l[0]->value, val[0], 0},
        {"11_2 t0 beam1 state", l[6]->state, 1, 0},
        {"11_2 t0 beam1 length", l[6]->length, 11, 0},
        {"11_2 t0 beam1 radius", l[6]->orbit_radius, 3.6f, 0},
        {"11_2 t0 beam1 width", l[6]->width, 2, 0},
        {"11_2 t0 beam1 hits_on", l[6]->hits_on, 0, 0},
        {"11_2 t0 beam1 y", l[6]->pos->y, 100.0f + 3.6f, 1e-4},
        {"11_2 t0 beam1 angle", off(l[6]->angle, Half_pi), 0, 1e-12},
        {"11_2 t0 beam3 value", l[8]->value, val[8], 0},
    });
    EXPECT_TRUE(Sounded(8));
    Laser_rec &b1 = *l[6], &b2 = *l[7], &b3 = *l[8];
    Run(49);  // a = 49: 550 long, 180 out
    float len = 0.0f, rad = 0.0f;
    for (int k = 0; k < 50; ++k) {
        len += 11.0f;
        rad += 3.6f;
    }
    EXPECT_EQ(b1.length, len);
    EXPECT_EQ(b1.orbit_radius, rad);
    Run(100);  // a = 149: the side beams swung pi/5 either way, the middle one still down
    EXPECT_NEAR(off(b1.orbit_angle, Half_pi + 50 * Pi / 250), 0.0, 1e-9);
    EXPECT_NEAR(off(b2.orbit_angle, Half_pi - 50 * Pi / 250), 0.0, 1e-9);
    EXPECT_NEAR(off(b3.orbit_angle, Half_pi), 0.0, 1e-12);
    EXPECT_EQ(b1.hits_on, 1);
    float wd = 2.0f;
    for (int k = 0; k < 25; ++k) wd += 0.8f;
    EXPECT_EQ(b1.width, wd);
    // c = 80: the bottom source's first bullet at (W / 2, H) (c % 10 = 0 from c = 75 on).
    Start(11, 2, 0);
    Run(80);
    Game_draws e = Reseed(154);
    const double sa = e.Sym_double(Half_pi) - Half_pi;
    const float ss = e.Sym_float(0.5f) + 0.6f;
    Step();
    std::vector<Bullet_rec*> v = Fired_last_frame(*boss);
    ASSERT_EQ(v.size(), 1u);
    Expect_pins({
        {"11_2 c80 source graphic", v[0]->graphic, 10, 0},
        {"11_2 c80 source angle", off(v[0]->angle, sa), 0, 1e-9},
        {"11_2 c80 source speed", v[0]->speed, ss, 0},
        {"11_2 c80 source x", v[0]->pos->x, step_x(200, sa, ss), 1e-4},
        {"11_2 c80 source y", v[0]->pos->y, step_y(440, sa, ss), 1e-4},
        {"11_2 c80 flash colour", flashes[0].colour, 6, 0},
    });
    // c = 210: the first spray of ten upwards, under a gravity of 0.03.
    Run(129);
    Game_draws f = Reseed(155);
    f.Skip(1);
    const double pa = f.Sym_double(Half_pi) - Half_pi;
    const float ps = f.Sym_float(2.0f) + 3.0f;
    Step();
    v = Fired_last_frame(*boss, 1);
    ASSERT_EQ(v.size(), 10u);
    Expect_pins({
        {"11_2 c210 spray0 graphic", v[0]->graphic, 3, 0},
        {"11_2 c210 spray0 angle", off(v[0]->angle, pa), 0, 1e-9},
        {"11_2 c210 spray0 speed", v[0]->speed, ps, 0},
        {"11_2 c210 spray0 grace", v[0]->grace, 200, 0},
        {"11_2 c210 spray0 vel y", v[0]->vel->y, 0.03, 1e-7},
        {"11_2 c210 spray0 y", v[0]->pos->y, step_y(100, pa, ps) + 0.03f, 1e-4},
        {"11_2 c210 flashes", flashes.size(), 1, 0},
        {"11_2 c210 flash colour", flashes[0].colour, 4, 0},
    });
}

TEST_F(Stage3_values, Kind11LinesRingsBeamsAndSpinningRingPinned) {
    Start(11, 3, 0);
    Game_draws d = Reseed(156);
    const double b = d.Sym_double(Two_pi);
    float spd[15];
    for (int i = 0; i < 15; ++i) {
        spd[i] = d.Sym_float(0.5f) + 1.5f;
        d.Skip(1);
    }
    const double w = d.Sym_double(Two_pi);
    Step();
    std::vector<Bullet_rec*> v = Live_bullets();
    std::vector<Laser_rec*> l = Live_lasers();
    ASSERT_EQ(v.size(), 15u);
    ASSERT_EQ(l.size(), 1u);
    const double a14 = b + 14 * Two_pi / 5;
    Expect_pins({
        {"11_3 t0 boss y", boss->body1->pos->y, 220, 0},
        {"11_3 t0 r0 graphic", v[0]->graphic, 3, 0},
        {"11_3 t0 r0 angle", off(v[0]->angle, b), 0, 1e-9},
        {"11_3 t0 r0 speed", v[0]->speed, spd[0], 0},
        {"11_3 t0 r0 grace", v[0]->grace, 200, 0},
        {"11_3 t0 r1 graphic", v[1]->graphic, 10, 0},
        {"11_3 t0 r14 angle", off(v[14]->angle, a14), 0, 1e-9},
        {"11_3 t0 r14 x", v[14]->pos->x, step_x(200, a14, spd[14]), 1e-4},
        {"11_3 t0 flashes", flashes.size(), 1, 0},
        {"11_3 t0 flash y", flashes[0].y, 220, 0},
        {"11_3 t0 line length", l[0]->length, 800, 0},
        {"11_3 t0 line width", l[0]->width, 2, 0},
        {"11_3 t0 line hit_ratio", l[0]->hit_ratio, 0.3f, 0},
        {"11_3 t0 line radius", l[0]->orbit_radius, 250, 0},
        {"11_3 t0 line orbit_angle", off(l[0]->orbit_angle, w), 0, 1e-9},
        {"11_3 t0 line x", l[0]->pos->x, 200.0 + 250.0 * std::cos(w), 1e-3},
        {"11_3 t0 line hits_on", l[0]->hits_on, 0, 0},
        {"11_3 t0 work_a", boss->body1->work[0], w, 0},
    });
    Laser_rec& line = *l[0];
    Run(150);  // a = 150: bursts by (120 x 0 + 200) / 10
    EXPECT_EQ(line.width, 22.0f);
    EXPECT_EQ(line.hits_on, 1);
    EXPECT_EQ(Singleton<SCREEN_IMPACT>::Get().amp_x, 15.0f);
    Run(9);  // a = 159
    float wd = 2.0f;
    for (int k = 0; k < 10; ++k) wd += 200.0f / 10.0f;
    EXPECT_EQ(line.width, wd);
    Step();  // a = 160: fading back without hitting
    EXPECT_EQ(line.width, wd - 200.0f / 90.0f);
    EXPECT_EQ(line.hits_on, 0);
    // c = 360: five lines on the player that fan out over 50 frames.
    Run(199);
    Step();
    l = Spawned_last_frame(*boss);
    ASSERT_EQ(l.size(), 5u);
    const double aim0 = aim(200, 220);
    Run(49);
    Expect_pins({
        {"11_3 c409 fan0", off(l[0]->orbit_angle, aim0), 0, 1e-9},
        {"11_3 c409 fan1", off(l[1]->orbit_angle, aim0 + 50 * (Pi / 10 / 50)), 0, 1e-9},
        {"11_3 c409 fan2", off(l[2]->orbit_angle, aim0 - 50 * (Pi / 10 / 50)), 0, 1e-9},
        {"11_3 c409 fan3", off(l[3]->orbit_angle, aim0 + 50 * (Pi / 5 / 50)), 0, 1e-9},
        {"11_3 c409 fan4", off(l[4]->orbit_angle, aim0 - 50 * (Pi / 5 / 50)), 0, 1e-9},
    });

    // Phase 4: four beams from the centre that grow for 100 frames; bullets along them from a = 128.
    Start(11, 4, 0);
    Game_draws e = Reseed(157);
    int bv[4];
    for (int& x : bv) x = e.Sym_int(10000) + 30000;
    Step();
    l = Live_lasers();
    ASSERT_EQ(l.size(), 4u);
    Expect_pins({
        {"11_4 t0 beam0 length", l[0]->length, 10, 0},
        {"11_4 t0 beam0 radius", l[0]->orbit_radius, 3.2f, 0},
        {"11_4 t0 beam0 hit_ratio", l[0]->hit_ratio, 0.6f, 0},
        {"11_4 t0 beam0 x", l[0]->pos->x, 200.0f + 3.2f, 1e-4},
        {"11_4 t0 beam0 value", l[0]->value, bv[0], 0},
        {"11_4 t0 beam3 state", l[3]->state, 3, 0},
        {"11_4 t0 beam3 y", l[3]->pos->y, 220.0f - 3.2f, 1e-4},  // at 3 pi/2 (no sway at age 0)
        {"11_4 t0 beam3 value", l[3]->value, bv[3], 0},
    });
    Run(127);  // a = 127
    EXPECT_EQ(l[0]->length, 1000.0f);
    float wd4 = 2.0f;
    for (int k = 0; k < 25; ++k) wd4 += 1.2f;
    EXPECT_EQ(l[0]->width, wd4);
    Step();  // a = 128: one bullet along each beam at 50 px a frame
    v = Fired_last_frame(*boss, 1);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0]->speed, 50.0f);
    EXPECT_NEAR(dist(*v[0]->pos, 200.0f, 220.0f), 50.0f, 1e-3);
    // A bullet found past the right wall only: put on the wall and scattered once, about pi.
    Start(11, 4, 0);
    const int i = boss->bullets->Fire_bullet(401.0f, 300.0f, 3);
    Bullet_rec& r = boss->bullets->Rec(i);
    r.state = 1;
    r.speed = 50.0f;
    Game_draws g = Reseed(159);
    g.Skip(4);  // the beams' values
    const double sa = g.Sym_double(Pi) + Pi;
    const float ss = g.Sym_float(0.5f) + 1.1f;
    const int pick = g.Sym_int(100);
    Step();
    Expect_pins({
        {"11_4 wall state", r.state, 0, 0},
        {"11_4 wall angle", off(r.angle, sa), 0, 1e-9},
        {"11_4 wall speed", r.speed, ss, 0},
        {"11_4 wall graphic", r.graphic, pick < 0 ? 3 : 10, 0},
        {"11_4 wall x", r.pos->x, step_x(400, sa, ss), 1e-4},
        {"11_4 wall y", r.pos->y, step_y(300, sa, ss), 1e-4},
        {"11_4 wall draws", Draws(), 4 + 3, 0},
    });

    // Phase 5: the 2-frame move to the centre stops 30 px short; the ring lasers come at t = 10.
    Start(11, 5, 0);
    Run(10);
    EXPECT_NEAR(boss->body1->pos->y, Move_at(100.0f, 220.0f, 2, 1), 1e-4);  // 190
    Game_draws f = Reseed(158);
    int rv[4];
    for (int& x : rv) x = f.Sym_int(10000) + 30000;
    Step();
    l = Spawned_last_frame(*boss, 1);
    ASSERT_EQ(l.size(), 4u);
    const double o1 = Two_pi / 4 + Pi / 10;
    Expect_pins({
        {"11_5 t10 ring0 length", l[0]->length, 1000, 0},
        {"11_5 t10 ring0 radius", l[0]->orbit_radius, 201, 0},
        {"11_5 t10 ring0 orbit_angle", off(l[0]->orbit_angle, Pi / 10), 0, 1e-9},
        {"11_5 t10 ring0 anchor y", l[0]->anchor_y, 190, 1e-4},
        {"11_5 t10 ring0 value", l[0]->value, rv[0], 0},
        {"11_5 t10 ring1 memo_a", l[1]->aux1, 1, 0},
        {"11_5 t10 ring1 x", l[1]->pos->x, 200.0 + 201.0 * std::cos(o1), 1e-3},
        {"11_5 t10 ring3 value", l[3]->value, rv[3], 0},
    });
    // t = 250 (age 240): the bars beside and across ring laser 0, from its spin worked out.
    Run(239);
    double beta = 0.0;
    for (int a = 0; a <= 240; ++a)
        beta += a < 190 ? Pi / (static_cast<float>(a * a) * 0.021883657f + 10.0f) : Pi / 800;
    Step();
    l = Spawned_last_frame(*boss, 2);
    ASSERT_EQ(l.size(), 8u);
    const float cb = static_cast<float>(std::cos(beta)), sb = static_cast<float>(std::sin(beta));
    const float cn = static_cast<float>(std::cos(beta + Half_pi)), sn = static_cast<float>(std::sin(beta + Half_pi));
    const float by = Move_at(100.0f, 220.0f, 2, 1);
    Expect_pins({
        {"11_5 t250 bar0 length", l[0]->length, 75, 0},
        {"11_5 t250 bar0 width", l[0]->width, 10, 0},
        {"11_5 t250 bar0 x", l[0]->pos->x, 200.0f + 0.0f * cb + 37.0f * cn, 1e-3},  // d = 0, e = 37
        {"11_5 t250 bar0 y", l[0]->pos->y, by + 0.0f * sb + 37.0f * sn, 1e-3},
        {"11_5 t250 bar0 angle", off(l[0]->angle, beta + Half_pi), 0, 1e-6},
        {"11_5 t250 bar1 x", l[1]->pos->x, 200.0f + 300.0f * cb + (37.0f - 37.5f) * cn, 1e-3},  // d = 300
        {"11_5 t250 bar1 y", l[1]->pos->y, by + 300.0f * sb + (37.0f - 37.5f) * sn, 1e-3},
        {"11_5 t250 bar1 memo_b", l[1]->aux2, 1, 0},
    });
}

// Objects exactly on an edge, where >= and > (or < and <=) part: a bullet planted at x = W, x = 0,
// y = H or y = 0 before the routine's walk. Loads pending, so the scatter draws are 0.
using Stage3_rows = Pin_fight;

TEST_F(Stage3_rows, Kind11BulletsExactlyOnTheWalls) {
    auto plant = [&](float x, float y, double angle, float speed, int state) {
        const int i = boss->bullets->Fire_bullet(x, y, 3);
        Bullet_rec& r = boss->bullets->Rec(i);
        r.angle = angle;
        r.speed = speed;
        r.state = state;
        return i;
    };
    // Phase 0 (L = 0): every bullet first gains 0.025; x >= W and y >= H rebound to W - 1 and H - 1, while
    // x = 0 and y = 0 are not below 0 and pass; then the pool's step of 1.025.
    Start(11, 0, 0);
    Set_pending(true);
    Step();
    const int r0 = plant(400.0f, 200.0f, 0.0, 1.0f, 2), l0 = plant(0.0f, 200.0f, Pi, 1.0f, 2);
    const int b0 = plant(200.0f, 440.0f, Pi / 2, 1.0f, 2), t0 = plant(200.0f, 0.0f, 3 * Pi / 2, 1.0f, 2);
    Step();
    const Row walls[] = {
        {"11_0 x = W rebounds", 0, 0, 2, 'B', 0, r0, F::State, 1, 0},
        {"11_0 x = W to W - 1, then back", 0, 0, 2, 'B', 0, r0, F::X, 399.0 - 1.025, 1e-4},
        {"11_0 x = W angle pi - 0", 0, 0, 2, 'B', 0, r0, F::Angle, Pi, 1e-9},
        {"11_0 x = 0 passes", 0, 0, 2, 'B', 0, l0, F::State, 2, 0},
        {"11_0 x = 0 goes on out", 0, 0, 2, 'B', 0, l0, F::X, -1.025, 1e-4},
        {"11_0 y = H rebounds", 0, 0, 2, 'B', 0, b0, F::State, 1, 0},
        {"11_0 y = H to H - 1, then up", 0, 0, 2, 'B', 0, b0, F::Y, 439.0 - 1.025, 1e-4},
        {"11_0 y = H angle -pi/2", 0, 0, 2, 'B', 0, b0, F::Angle, -Pi / 2, 1e-9},
        {"11_0 y = 0 passes", 0, 0, 2, 'B', 0, t0, F::State, 2, 0},
        {"11_0 y = 0 goes on out", 0, 0, 2, 'B', 0, t0, F::Y, -1.025, 1e-4},
        {"11_0 the rebound sound", 0, 0, 2, '-', 0, 0, F::Sound, 63},
    };
    Expect_now(walls);
    // Phase 4: a bullet on its beam scatters at x >= W (x := W, angle 0 + pi) and y >= H (y := H, angle
    // 0 - pi/2), speed 0 + 1.1 and graphic 10 (the draw 0 is not negative); x = 0 and y = 0 fly on at 50.
    Start(11, 4, 0);
    Set_pending(true);
    Step();
    const int r4 = plant(400.0f, 200.0f, 0.0, 50.0f, 1), l4 = plant(0.0f, 200.0f, Pi, 50.0f, 1);
    const int b4 = plant(200.0f, 440.0f, Pi / 2, 50.0f, 1), t4 = plant(200.0f, 0.0f, 3 * Pi / 2, 50.0f, 1);
    Step();
    const Row scatter[] = {
        {"11_4 x = W scatters", 4, 0, 2, 'B', 0, r4, F::State, 0, 0},
        {"11_4 x = W angle", 4, 0, 2, 'B', 0, r4, F::Angle, Pi, 1e-9},
        {"11_4 x = W speed", 4, 0, 2, 'B', 0, r4, F::Speed, 1.1, 1e-6},
        {"11_4 x = W graphic", 4, 0, 2, 'B', 0, r4, F::Graphic, 10, 0},
        {"11_4 x = W kept at W, then a step", 4, 0, 2, 'B', 0, r4, F::X, 400.0 - 1.1, 1e-4},
        {"11_4 x = 0 flies on", 4, 0, 2, 'B', 0, l4, F::State, 1, 0},
        {"11_4 x = 0 at 50", 4, 0, 2, 'B', 0, l4, F::X, -50.0, 1e-3},
        {"11_4 y = H scatters", 4, 0, 2, 'B', 0, b4, F::State, 0, 0},
        {"11_4 y = H angle", 4, 0, 2, 'B', 0, b4, F::Angle, -Pi / 2, 1e-9},
        {"11_4 y = H kept at H, then a step", 4, 0, 2, 'B', 0, b4, F::Y, 440.0 - 1.1, 1e-4},
        {"11_4 y = 0 flies on", 4, 0, 2, 'B', 0, t4, F::Y, -50.0, 1e-3},
    };
    Expect_now(scatter);
    Set_pending(false);
}

// Phase 4's scatter with real draws: per wall met, in slot order, Rand_sym_double(pi) for the angle,
// Rand_sym_float(0.5) + 1.1 for the speed and Rand_sym_int(100) for the graphic (3 when negative).
TEST_F(Stage3_rows, Kind11ScatterDrawsAngleSpeedAndGraphicPerWall) {
    Start(11, 4, 0);
    Step();
    const int i = boss->bullets->Fire_bullet(400.0f, 200.0f, 3), j = boss->bullets->Fire_bullet(200.0f, 440.0f, 3);
    for (const int k : {i, j}) {
        boss->bullets->Rec(k).state = 1;
        boss->bullets->Rec(k).speed = 50.0f;
    }
    Game_draws g = Reseed(53);
    Step();
    EXPECT_EQ(Draws(), 6u);  // the beams fire nothing before age 125
    const double a1 = g.Sym_double(Pi) + Pi;
    const float s1 = g.Sym_float(0.5f) + 1.1f;
    const int g1 = g.Sym_int(100) < 0 ? 3 : 10;
    const double a2 = g.Sym_double(Pi) - Pi / 2;
    const float s2 = g.Sym_float(0.5f) + 1.1f;
    const int g2 = g.Sym_int(100) < 0 ? 3 : 10;
    const Float_pair p1 = Moved(400.0f, 200.0f, a1, s1), p2 = Moved(200.0f, 440.0f, a2, s2);
    Expect_fields(boss->bullets->Rec(i), {.row = "11_4 right wall", .graphic = g1, .state = 0, .x = p1.x,
                                          .y = p1.y, .speed = s1, .angle = a1});
    Expect_fields(boss->bullets->Rec(j), {.row = "11_4 bottom wall", .graphic = g2, .state = 0, .x = p2.x,
                                          .y = p2.y, .speed = s2, .angle = a2});
}

// Kind 13 at level 3 (raw 3), loads pending so every draw is 0: the spacings, periods, swings and
// counts keyed on L, each where level 0 gives another number.
TEST_F(Stage3_rows, Kind13LevelThreeSpacingsPeriodsAndSwings) {
    static const Row rows[] = {
        // Phase 0: triples every (9 - 3) x 5 = 30 frames at boss x - 4 (L + 2) + 4 (L + 2) k: 180, 200, 220;
        // upwards at 3 + 0 with a gravity step of 0.05 in the frame they are fired.
        {"13_0 t0 triple", 0, 3, 1, 'b', 5, 0, F::Count, 3},
        {"13_0 t0 triple2 x", 0, 3, 1, 'b', 5, 2, F::X, 220.0, 1e-3},
        {"13_0 t0 triple2 y", 0, 3, 1, 'b', 5, 2, F::Y, 100.0 - 3.0 + 0.05, 1e-3},
        {"13_0 t29 one triple", 0, 3, 30, 'b', 5, 0, F::Count, 3},
        {"13_0 t30 second triple", 0, 3, 31, 'b', 5, 0, F::Count, 6},
        // The emitters at age 50 swing 5 (L + 15) = 90 px: emitter 1 at 90 - 90 sin(pi/2) = 0, emitter 2
        // at 310 - 90 sin(3 pi/2) = 400, each then moved 1 px right by the pool.
        {"13_0 t50 emitter 1 x", 0, 3, 51, 'b', 1, 0, F::X, 0.0 + 1.0, 1e-3},
        {"13_0 t50 emitter 2 x", 0, 3, 51, 'b', 2, 0, F::X, 400.0 + 1.0, 1e-3},
        {"13_0 t50 emitter 1 y", 0, 3, 51, 'b', 1, 0, F::Y, 50.0, 1e-3},  // 50 + 35 cos(3 pi/2)
        // Phase 2: the first row at work_a - 40 + (4 L + 8) k with work_a = 0 + W/2, speed L + 7 = 10 along
        // pi/5 (no turn at age 0), plus the 1 px of its vel.
        {"13_2 t0 row", 2, 3, 1, 'b', 1, 0, F::Count, 5},
        {"13_2 t0 row k4 x", 2, 3, 1, 'b', 1, 4, F::X, 240.0 + 8.09017, 1e-3},  // 160 + 20 x 4, 10 cos(pi/5)
        {"13_2 t0 row k4 y", 2, 3, 1, 'b', 1, 4, F::Y, 5.877853 + 1.0, 1e-3},   // 10 sin(pi/5)
        {"13_2 t0 row k4 speed", 2, 3, 1, 'b', 1, 4, F::Speed, 10.0, 0},
        // Phase 5: the block 260 - 20 L = 200 long and 65 - 5 L = 50 wide.
        {"13_5 t0 block length", 5, 3, 1, 'l', 1, 0, F::Length, 200.0, 1e-4},
        {"13_5 t0 block width", 5, 3, 1, 'l', 1, 0, F::Width, 50.0, 1e-4},
        // t = 100: a ring of 8 L + 16 = 40 at 2 pi i / 40, tags 3 (even i) and 4, braked 12 - 1 and turned
        // pi/150 either way at age 0.
        {"13_5 t100 ring even", 5, 3, 101, 'b', 3, 0, F::Count, 20},
        {"13_5 t100 ring odd", 5, 3, 101, 'b', 4, 0, F::Count, 20},
        {"13_5 t100 ring0 speed", 5, 3, 101, 'b', 3, 0, F::Speed, 11.0, 0},
        {"13_5 t100 ring0 angle", 5, 3, 101, 'b', 3, 0, F::Angle, Pi / 150, 1e-9},
        {"13_5 t100 ring1 angle", 5, 3, 101, 'b', 4, 0, F::Angle, Two_pi / 40 - Pi / 150, 1e-9},
        // From age 200 the block swings (pi/2) sin(pi (a - 200) / ((6 - L) x 100)): a quarter of its
        // 600-frame period after 150 frames, straight down at age 350.
        {"13_5 t350 block angle", 5, 3, 351, 'l', 1, 0, F::Angle, Pi / 2, 1e-6},
    };
    Expect_rows(13, rows);
}

// ---------------------------------------------------------------- kind 12

TEST_F(Stage3, Kind12TossedBoltsSpinBySchedule) {
    Start(12, 0, 0);
    Step();
    EXPECT_EQ(Draws(), 2u);  // the drift, then the value
    ASSERT_EQ(Lasers(1), 1);
    const Laser_rec& l = *Live_lasers()[0];
    EXPECT_LE(std::fabs(l.vel->x), 1.0f);
    EXPECT_FLOAT_EQ(l.vel->y, -5.0f + 0.05f);
    EXPECT_NEAR(turn_between(l.angle, -Half_pi + Pi / 20), 0.0, 1e-12);
    EXPECT_EQ(l.graphic, 51);
    EXPECT_EQ(l.hit_ratio, 0.6f);
    Run(59);
    Step();  // t = 60: not a multiple of 40, so it spins backwards
    EXPECT_EQ(Lasers(2), 1);
    // Level 2: every toss (each 40 frames) spins forwards.
    Start(12, 0, 4);
    Run(200);
    EXPECT_EQ(Lasers(1), 5);
    EXPECT_EQ(Lasers(2), 0);
}

TEST_F(Stage3, Kind12BarsDrawNothingEverSlideAndSpray) {
    for (int raw = 0; raw <= 5; ++raw) {
        Start(12, 1, raw);
        Run(600);
        EXPECT_EQ(Draws(), 0u) << raw;
    }
    Start(12, 1, 0);
    Step();
    ASSERT_EQ(Lasers(1), 2);
    const Laser_rec& bar = *Live_lasers()[0];
    Run(100);  // ages 0-99 slide 400 - 0.055 x 5050 = 122.25 px down, then it stops
    EXPECT_NEAR(bar.pos->y, 100.0f + 122.25f, 1e-2);
    EXPECT_EQ(bar.speed, 0.0f);
    EXPECT_EQ(Bullets(), 0);
    Run(7);
    Step();  // age 108, the first multiple of 9 from 100: two bullets each, back to back
    ASSERT_EQ(Bullets(3), 4);
    const std::vector<Bullet_rec*> v = Live_bullets();
    EXPECT_NEAR(turn_between(v[0]->angle, v[1]->angle), Pi, 1e-6);
    EXPECT_EQ(v[0]->graphic, 3);
    EXPECT_EQ(v[1]->graphic, 12);
    EXPECT_TRUE(Sounded(40));
    // Level 2: four bars, the two kinds swaying in mirror image; a quarter period after age 150 they
    // stand 150 px either side of the centre.
    Start(12, 1, 4);
    Step();
    ASSERT_EQ(Lasers(2), 2);
    ASSERT_EQ(Lasers(3), 2);
    Run(400);
    for (const Laser_rec* l : Live_lasers()) EXPECT_NEAR(l->pos->x, l->state == 2 ? 350.0f : 50.0f, 1e-3);
}

TEST_F(Stage3, Kind12CopiesOfOneCircleBrakeToTheirSpeed) {
    struct Case {
        int raw, copies, points;
        float settled;
    };
    for (const Case c : {Case{0, 5, 4, 1.0f}, Case{5, 8, 10, 2.5f}}) {
        Start(12, 2, c.raw);
        Step();
        EXPECT_EQ(Draws(), 1u);
        ASSERT_EQ(Bullets(3), c.copies * c.points) << c.raw;
        // Point 0 of the circle stands at angle 0, 100 px right of the boss; one braked step out.
        const Bullet_rec& r = *Live_bullets()[0];
        EXPECT_NEAR(std::hypot(r.pos->x - 300.0f, r.pos->y - 100.0f),
                    0.5f * (c.raw == 0 ? 0.0f : 3.0f) + 5.0f, 1e-3);
        Run(4);
        EXPECT_FLOAT_EQ(r.speed, c.settled);
        Run(10);
        EXPECT_FLOAT_EQ(r.speed, c.settled);
    }
}

TEST_F(Stage3, Kind12LinesPulseThreeTimesAndEndBelowZero) {
    struct Case {
        int raw, L;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{4, 2}, Case{5, 3}}) {
        Start(12, 3, c.raw);
        Step();
        ASSERT_EQ(Lasers(), 11);  // six thin lasers, five lines
        EXPECT_EQ(Draws(), 5u);
        EXPECT_TRUE(Sounded(82) && Sounded(6));
        const Laser_rec& line = *Live_lasers()[6];
        const Laser_rec& thin = *Live_lasers()[0];
        EXPECT_EQ(line.state, 10);
        EXPECT_EQ(thin.colour_override, 0);
        const float L = static_cast<float>(c.L);
        struct Mark {
            int age;
            float width;
        };
        const Mark marks[] = {
            {149, 2.0f},           {159, 72.0f + 10 * L},  {249, 22.0f + 10 * L},  {259, 112.0f + 30 * L},
            {349, 12.0f + 30 * L}, {359, 122.0f + 60 * L}, {409, 122.0f + 60 * L}, {449, 10 * L - 28.0f},
        };
        int age = 0;
        for (const Mark m : marks) {
            for (; age < m.age; ++age) {
                const std::uint64_t before = Draws();
                Step();
                if (age + 1 == 150) {
                    // The first pulse: shake, flash, the kick up and a trail of 5 (L + 6) still bullets
                    // a line, each with its own random angle.
                    EXPECT_EQ(Singleton<SCREEN_IMPACT>::Get().amp_x, 15.0f);
                    EXPECT_EQ(Singleton<FLASH_SCREEN>::Get().duration, 40);
                    EXPECT_TRUE(Sounded(10));
                    EXPECT_EQ(boss->body1->mover->target_y, 30.0f);
                    // (the pool culls at once those of the trail that lie off the field).
                    EXPECT_EQ(static_cast<int>(flashes.size()), 5 * 5 * (c.L + 6));
                    EXPECT_EQ(Draws() - before, 5u * 5u * static_cast<unsigned>(c.L + 6));
                    // d = -250 puts the first trail bullet on the anchor.
                    EXPECT_NEAR(Live_bullets()[0]->pos->x, 200.0f, 1e-3);
                    EXPECT_NEAR(Live_bullets()[0]->pos->y, 100.0f, 1e-3);
                }
                if (age + 1 == 180) {
                    EXPECT_EQ(boss->body1->mover->target_y, 150.0f);
                }
            }
            EXPECT_NEAR(line.width, m.width, 2e-3) << c.raw << " age " << m.age;
        }
        EXPECT_EQ(line.hits_on, 0);
        EXPECT_EQ(line.active, 1);
        EXPECT_FLOAT_EQ(thin.length, 450.0f);
        Step();  // age 450
        EXPECT_EQ(line.active, 0);
    }
}

TEST_F(Stage3, Kind12CrossedBoltsBrakeRestAndLaunchInwards) {
    Start(12, 4, 0);
    Step();
    EXPECT_EQ(Draws(), 1u);
    ASSERT_EQ(Lasers(1), 2);
    ASSERT_EQ(Lasers(2), 2);
    Laser_rec& right = *Live_lasers()[0];
    EXPECT_EQ(right.move_angle, 0.0);
    EXPECT_EQ(right.value, 30000);  // k = 0: no alternate
    EXPECT_EQ(Live_lasers()[1]->value, 40000);
    Run(49);  // to age 49: 4 less fifty steps of 0.055
    EXPECT_NEAR(right.speed, 1.25f, 1e-4);
    Run(30);  // ages 50-79 rest
    EXPECT_EQ(right.speed, 0.0f);
    Step();  // age 80: down and to the left
    EXPECT_EQ(right.speed, 3.0f);
    EXPECT_EQ(right.move_angle, 2.1991148575123);
    EXPECT_EQ(Lasers(0), 4);  // the up-and-down pair of t = 50, never removed
    Run(219);
    EXPECT_EQ(right.active, 1);
    Step();  // age 300
    EXPECT_EQ(right.active, 0);
}

TEST_F(Stage3, Kind12TwoCirclesFarOutTurnApart) {
    Start(12, 5, 0);
    Step();
    EXPECT_EQ(Draws(), 4u);  // colour then value, for two bullets
    ASSERT_EQ(Bullets(1), 2);
    const std::vector<Bullet_rec*> v = Live_bullets();
    // phi = 0: 500 px right of (50, 100) and of (350, 100), heading back towards them.
    EXPECT_NEAR(v[0]->pos->x, 550.0f - 0.01f, 1e-4);
    EXPECT_NEAR(v[1]->pos->x, 850.0f - 0.01f, 1e-4);
    EXPECT_NEAR(v[0]->pos->y, 100.0f, 1e-4);
    EXPECT_NEAR(turn_between(v[0]->angle, Pi), 0.0, 1e-9);
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes[0].x, 550.0f);
    EXPECT_TRUE(flashes[0].colour >= 0 && flashes[0].colour <= 6);
    Run(6);
    Step();  // t = 7: phi = +-49 pi / 10000
    const std::vector<Bullet_rec*> w = Live_bullets();
    ASSERT_EQ(w.size(), 4u);
    EXPECT_NEAR(turn_between(w[2]->angle, 49 * Pi / 10000 + Pi), 0.0, 1e-6);
    EXPECT_NEAR(turn_between(w[3]->angle, -49 * Pi / 10000 + Pi), 0.0, 1e-6);
    Run(300);
    EXPECT_FLOAT_EQ(v[0]->speed, 2.0f);  // accelerated to 0.5 L + 2 and held there
}

// ---------------------------------------------------------------- kind 13

TEST_F(Stage3, Kind13EmittersSwingCycleColoursAndDrip) {
    Start(13, 0, 0);
    Step();
    // Two emitters, a triple (angle, speed, three values), then per emitter an unused angle and its
    // drop's value; the draw pass takes one for each of the three triples in draw mode 3.
    EXPECT_EQ(Draws(), 2u + 5u + 4u + 3u);
    EXPECT_TRUE(Sounded(40));
    EXPECT_TRUE(flashes.empty());
    const std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 7u);
    // Emitter 1 at x = 90 - 75 sin 0, y = 50 + 35 cos(pi/2), then 1 px right; emitter 2 at 310.
    EXPECT_NEAR(v[0]->pos->x, 91.0f, 1e-3);
    EXPECT_NEAR(v[0]->pos->y, 50.0f, 1e-3);
    EXPECT_NEAR(v[1]->pos->x, 311.0f, 1e-3);
    EXPECT_EQ(v[0]->colour_override, 1);
    EXPECT_EQ(v[0]->angle, 3 * Half_pi);  // -pi/2, turned into range by the pool
    // The drops took higher slots than their emitters, so they fell a first step at once.
    EXPECT_EQ(v[5]->state, 3);
    EXPECT_EQ(v[6]->state, 4);
    EXPECT_FLOAT_EQ(v[5]->speed, 0.05f);
    EXPECT_NEAR(v[5]->pos->x, 90.0f, 1e-3);
    EXPECT_NEAR(v[5]->pos->y, 50.05f, 1e-3);
    Run(5);
    EXPECT_EQ(v[0]->colour_override, 2);  // a step every five frames of age
}

TEST_F(Stage3, Kind13ColumnsPickGraphicsStrokeAndWrap) {
    for (int seed = 1; seed <= 6; ++seed) {
        Start(13, 1, 0, seed);
        Step();
        ASSERT_EQ(Bullets(1), 1);
        // A second number is drawn only when the first falls below 20 L; it then decides 19 or 10.
        const int g = Live_bullets()[0]->graphic;
        EXPECT_EQ(Draws() == 3u, g != 3) << seed;
        EXPECT_TRUE(Draws() == 2u || Draws() == 3u);
    }
    Start(13, 1, 0);
    Step();
    const Bullet_rec& r = *Live_bullets()[0];
    Run(125);  // age 125: the top of the stroke
    EXPECT_NEAR(r.pos->x, 300.0f, 1e-3);
    Run(124);  // age 249, the stroke's last frame: it stays there until age 500
    const float kept = r.pos->x;
    EXPECT_NEAR(kept, 300.0 * std::sin(249 * Pi / 250), 1e-3);
    Run(200);
    EXPECT_EQ(r.pos->x, kept);
    Run(200);  // to t = 650: both columns complete
    const int n = Bullets();
    EXPECT_EQ(n, 21 + 20);  // every 22 frames: t = 0 .. 440 and t = 220 .. 638
    bool in_field = true;
    for (int t = 650; t < 1000; ++t) {
        Step();
        // Once both columns slide (t = 800), everything wraps within the field.
        if (t < 800) continue;
        for (const Bullet_rec* b : Live_bullets())
            in_field = in_field && b->pos->y >= 0.0f && b->pos->y < 440.0f;
    }
    EXPECT_TRUE(in_field);
    EXPECT_EQ(Bullets(), n);  // none was ever culled
}

TEST_F(Stage3, Kind13RowsWeaveAndTheSecondStartsAt41) {
    Start(13, 2, 0);
    Step();
    EXPECT_EQ(Draws(), 6u);
    ASSERT_EQ(flashes.size(), 5u);
    const float x0 = static_cast<float>(boss->body1->work[0]);
    EXPECT_GE(x0, 50.0f);
    EXPECT_LE(x0, 350.0f);
    EXPECT_NEAR(flashes[1].x, x0 - 40.0f + 8.0f, 1e-4);
    EXPECT_EQ(flashes[0].y, 0.0f);
    EXPECT_EQ(flashes_in(flashes, 3), 3);
    Run(39);
    Step();  // t = 40: the second row's place is drawn, but only the first row fires
    EXPECT_EQ(flashes.size(), 5u);
    Step();  // t = 41
    EXPECT_EQ(flashes.size(), 10u);
    EXPECT_EQ(Bullets(2), 0);  // both rows weave alike, under tag 1
    // The weave: angle pi/5 plus a tenth of pi times the float sine of age x pi / 10.
    const Bullet_rec& b = *Live_bullets()[0];
    double want = Pi / 5;
    for (int a = 0; a <= 41; ++a) want += static_cast<float>(std::sin(a * Pi / 10)) * Pi / 10;
    EXPECT_NEAR(turn_between(b.angle, want), 0.0, 1e-9);
}

TEST_F(Stage3, Kind13RosetteOfEmittersComesDownAndStays) {
    struct Case {
        int raw, m;
    };
    for (const Case c : {Case{0, 8}, Case{5, 20}}) {
        Start(13, 3, c.raw);
        Step();
        int emitters = 0, mode3 = 0;
        for (const Bullet_rec* r : Live_bullets()) {
            emitters += r->state < 100 ? 1 : 0;
            mode3 += r->draw_mode == 3.0f ? 1 : 0;
        }
        EXPECT_EQ(emitters, 4 * c.m) << c.raw;
        // Two stream values, the unused angle, a value per emitter, and the draw pass's one a bullet.
        EXPECT_EQ(Draws(), 2u + 1u + static_cast<unsigned>(4 * c.m) + static_cast<unsigned>(mode3));
        // Tag 0: group 0, index 0, both angles 0: (W/2 + 240, H/2 - 300).
        const Bullet_rec& e = *Live_bullets()[2];
        EXPECT_EQ(e.state, 0);
        EXPECT_NEAR(e.pos->x, 440.0f, 1e-3);
        EXPECT_NEAR(e.pos->y, -80.0f, 1e-3);
        Run(399);
        emitters = 0;
        for (const Bullet_rec* r : Live_bullets()) emitters += r->state < 100 ? 1 : 0;
        EXPECT_EQ(emitters, 4 * c.m);  // never culled
    }
}

TEST_F(Stage3, Kind13PairsDropRingsWhereTheyAreFired) {
    Start(13, 4, 0);
    Step();
    int mode3 = 0;
    for (const Bullet_rec* r : Live_bullets()) mode3 += r->draw_mode == 3.0f ? 1 : 0;
    // The unused angle, per emitter its height and value, then per emitter a ring: angle and six values.
    EXPECT_EQ(Draws(), 1u + 4u + 2u * 7u + static_cast<unsigned>(mode3));
    ASSERT_EQ(Bullets(3), 12);
    const std::vector<Bullet_rec*> v = Live_bullets();
    // Emitter 0 at x = 50 heading down, its ring still where it was fired.
    EXPECT_EQ(v[0]->move_angle, Half_pi);
    EXPECT_NEAR(v[0]->pos->x, 50.0f, 1e-4);
    EXPECT_EQ(v[2]->pos->x, 50.0f);
    EXPECT_NEAR(v[2]->pos->y, v[0]->pos->y - 3.0f, 1e-4);
    // A ring of emitter 0 at age 30, well inside the field: it rests until age 100, then speeds up to
    // 0.6 while turning a quarter over 50 frames.
    Run(29);
    Step();
    Bullet_rec* ring = nullptr;
    for (Bullet_rec* b : Live_bullets())
        if (b->state == 3 && b->frame == 1 && ring == nullptr) ring = b;
    ASSERT_NE(ring, nullptr);
    Run(99);
    EXPECT_EQ(ring->speed, 0.0f);
    const double a0 = ring->angle;
    Run(50);
    EXPECT_NEAR(ring->speed, 50 * 0.012f, 1e-4);
    EXPECT_NEAR(turn_between(ring->angle, a0 + Half_pi), 0.0, 1e-9);
}

TEST_F(Stage3, Kind13BlockErasesTouchingRainAndLetsRingsThrough) {
    // The boss near the top: the block (260 x 65, hitting over 0.8: 208 x 52) covers the row where
    // the rain appears, from x = 96 to 304.
    Start(13, 5, 0, 1, false, Float_pair{200.0f, 10.0f});
    Step();
    EXPECT_EQ(Draws(), 1u);
    EXPECT_TRUE(Sounded(39));
    ASSERT_EQ(Lasers(1), 1);
    const Laser_rec& block = *Live_lasers()[0];
    EXPECT_EQ(block.length, 260.0f);
    EXPECT_EQ(block.width, 65.0f);
    Run(99);
    EXPECT_EQ(Bullets(), 0);  // nothing but the block before t = 100
    Step();                   // t = 100: rain and a ring, both in their first frame
    const float r = boss->bullets->Radius_of_graphic(8);
    int expect_kept = 0, rain_flashes = 0;
    for (const auto& f : flashes) {
        if (f.colour == 1) continue;  // the ring's
        ++rain_flashes;
        const bool touches = f.x >= 96.0f - r && f.x <= 304.0f + r;
        expect_kept += touches ? 0 : 1;
    }
    EXPECT_EQ(rain_flashes, 20);
    EXPECT_EQ(Bullets(5) + Bullets(6), expect_kept);  // t % 200 = 100: the left-slanting tags
    EXPECT_LE(expect_kept, 12);
    EXPECT_EQ(Bullets(3) + Bullets(4), 16);  // fired on the boss, inside the block, and left alone
    // Later contacts too: a rain bullet whose circle touches the block's hit rectangle as the last
    // frame left them both is gone after the next frame, wherever the boss has taken the block.
    int erased = 0;
    for (int t = 101; t <= 200; ++t) {
        const Quad_shape q = *block.hit_quad;
        std::vector<const Bullet_rec*> touching;
        for (const Bullet_rec* b : Live_bullets()) {
            if (b->state == 3 || b->state == 4) continue;
            const Point_obj c(b->pos->x, b->pos->y, r);
            if (Hit_circle_quad(q, c)) touching.push_back(b);
        }
        Step();
        for (const Bullet_rec* b : touching) EXPECT_TRUE(b->active == 0 || b->frame == 1) << t;
        erased += static_cast<int>(touching.size());
    }
    EXPECT_GT(erased, 0);
}

// The first volleys of every phase of kinds 12 and 13 with every draw 0 (loads pending), first and last
// objects by value.
TEST_F(Stage3, Kind12FirstVolleysOfEveryPhase) {
    auto loads_pending = [] { Singleton<m_ASync>::Get().loads_pending = 1; };
    // Phase 0: the bolt tossed up at (0, -5), pulled 0.05 in its first frame, spun forwards (t % 40 = 0).
    Start(12, 0, 0);
    loads_pending();
    Step();
    Expect_fields(boss->lasers->Get_laser(0),
                  {.row = "12_0 bolt", .graphic = 51, .state = 1, .x = 200.0f, .y = 100.0f - 4.95f, .speed = 0.0f,
                   .length = 120.0f, .width = 30.0f, .hit_ratio = 0.6f, .angle = -Half_pi + Pi / 20, .value = 30000,
                   .hits_on = 1, .is_protected = 1, .draw_mode = 1.0f});
    EXPECT_TRUE(Sounded(39));
    // Phase 1 at level 0: two bars down the middle, the first with the alternate value.
    Start(12, 1, 0);
    loads_pending();
    Step();
    for (int k : {0, 1}) {
        Expect_fields(boss->lasers->Get_laser(k),
                      {.row = k == 0 ? "12_1 bar 0" : "12_1 bar 1", .graphic = 51, .state = 1, .x = 200.0f,
                       .y = 100.0f + (4.0f - 0.055f), .speed = 4.0f - 0.055f, .length = 100.0f,
                       .width = 20.0f, .hit_ratio = 0.6f, .angle = k * Half_pi,
                       .value = k == 0 ? 40000 : 30000, .hits_on = 1, .is_protected = 1, .draw_mode = 1.0f,
                       .use_move_angle = 1, .move_angle = Half_pi, .a1 = 0.0f});
    }
    // Age 108: two bullets from each bar along its axis, 3 then 12, the even one with the alternate value.
    Run(108);
    const Laser_rec& bar = boss->lasers->Get_laser(0);
    std::vector<Bullet_rec*> v = Live_bullets();
    ASSERT_EQ(v.size(), 4u);
    Expect_fields(*v[0], {.row = "12_1 spray first", .graphic = 3, .state = 3,
                          .x = bar.pos->x + 2.5f * static_cast<float>(std::cos(v[0]->angle)), .speed = 2.5f,
                          .value = 40000, .draw_mode = 1.0f});
    Expect_fields(*v[1], {.row = "12_1 spray second", .graphic = 12, .state = 3, .speed = 2.5f, .angle = v[0]->angle + Pi,
                          .value = 30000});
    // Phase 2: five copies of four bullets 100 px round the boss at 25 pi/50 steps, braked once to 5.
    Start(12, 2, 0);
    loads_pending();
    Step();
    ASSERT_EQ(Bullets(3), 20);
    Expect_fields(boss->bullets->Rec(0), {.row = "12_2 first", .graphic = 3, .state = 3, .x = 305.0f, .y = 100.0f,
                                          .speed = 5.0f, .angle = 0.0, .value = 40000, .draw_mode = 1.0f});
    const double th3 = 75 * 0.06283185307178, a4 = 4 * (Two_pi / 5);
    Expect_fields(boss->bullets->Rec(19),
                  {.row = "12_2 last", .graphic = 12, .state = 3,
                   .x = 200.0f + 100.0f * static_cast<float>(std::cos(th3)) + 5.0f * static_cast<float>(std::cos(a4)),
                   .y = 100.0f + 100.0f * static_cast<float>(std::sin(th3)) + 5.0f * static_cast<float>(std::sin(a4)),
                   .speed = 5.0f, .angle = a4, .value = 40000, .pos_tol = 2e-3f});
    EXPECT_EQ(boss->bullets->Rec(7).value, 30000);  // j = 1
    // Phase 3: six thin lasers on the boss (trios at -pi/8, 0, pi/8 and their mirror) and five lines.
    Start(12, 3, 0);
    loads_pending();
    Step();
    Expect_fields(boss->lasers->Get_laser(0), {.row = "12_3 thin first", .graphic = 57, .state = 1, .speed = 0.0f,
                                               .length = 0.0f, .width = 15.0f, .angle = -Pi / 8, .value = 40000,
                                               .colour_override = 0, .hits_on = 1, .is_protected = 1, .orbit = 1,
                                               .draw_mode = 0.0f, .anchor_x = 200.0f, .anchor_y = 100.0f,
                                               .orbit_radius = 0.0f, .orbit_angle = -Pi / 8});
    Expect_fields(boss->lasers->Get_laser(5), {.row = "12_3 thin last", .state = 6, .angle = Pi / 8 + Pi,
                                               .value = 30000, .orbit_angle = Pi / 8 + Pi});
    const double aim = static_cast<double>(Atan2_float(300.0f, 0.0f));
    Expect_fields(boss->lasers->Get_laser(6), {.row = "12_3 line 10", .state = 10, .x = 200.0f, .y = 350.0f,
                                               .speed = 0.0f, .length = 800.0f, .width = 2.0f, .hit_ratio = 0.3f,
                                               .angle = aim, .value = 30000, .hits_on = 0, .is_protected = 1,
                                               .orbit = 1, .draw_mode = 1.0f, .orbit_radius = 250.0f,
                                               .orbit_angle = aim});
    Expect_fields(boss->lasers->Get_laser(10), {.row = "12_3 line 14", .state = 14,
                                                .orbit_angle = aim - Pi / (2 * 10) / 50});
    EXPECT_TRUE(Sounded(82));
    // Phase 4 at c = 0: two crossed pairs sideways, braked once, spun by pi/15.
    Start(12, 4, 0);
    loads_pending();
    Step();
    Expect_fields(boss->lasers->Get_laser(0), {.row = "12_4 bolt first", .graphic = 51, .state = 1,
                                               .x = 203.945f, .y = 100.0f, .speed = 3.945f, .length = 90.0f,
                                               .width = 20.0f, .hit_ratio = 0.8f,
                                               .angle = 0.20943951023926666, .value = 30000, .hits_on = 1,
                                               .is_protected = 1, .draw_mode = 1.0f, .use_move_angle = 1,
                                               .move_angle = 0.0});
    Expect_fields(boss->lasers->Get_laser(3), {.row = "12_4 bolt last", .state = 2, .x = 196.055f, .y = 100.0f,
                                               .angle = Half_pi + 0.20943951023926666, .value = 40000,
                                               .move_angle = Pi});
    // c = 50: the up-and-down pair keeps speed 4 (state 0), 10 L + 70 long.
    boss->body1->t = 50;
    Step();
    Expect_fields(boss->lasers->Get_laser(4), {.row = "12_4 c50 first", .state = 0, .x = 200.0f, .y = 104.0f,
                                               .speed = 4.0f, .length = 70.0f, .move_angle = Half_pi});
    // Phase 5 at t = 7: phi = -+ 49 pi / 10000 for the two centres (W/2 -+ 150, 100), 500 px out.
    Start(12, 5, 0);
    loads_pending();
    Run(8);
    const double phi = 7 * 0.0003141592653589 * 7;
    const Bullet_rec& b1 = boss->bullets->Rec(3);
    const float x1 = 500.0f * static_cast<float>(std::cos(-phi)) + 200.0f - 150.0f + 300.0f;
    const float y1 = 500.0f * static_cast<float>(std::sin(-phi)) + 100.0f;
    Expect_fields(b1, {.row = "12_5 t7 m1", .graphic = 3, .state = 1,
                       .x = x1 + 0.01f * static_cast<float>(std::cos(-phi + Pi)),
                       .y = y1 + 0.01f * static_cast<float>(std::sin(-phi + Pi)), .speed = 0.01f, .angle = -phi + Pi,
                       .value = 30000, .grace = 300, .draw_mode = 1.0f});
}

TEST_F(Stage3, Kind13FirstVolleysOfEveryPhase) {
    auto loads_pending = [] { Singleton<m_ASync>::Get().loads_pending = 1; };
    // Phase 0: the triple at t = 0, 4 (L + 2) apart, upwards at 3, falling back 0.05.
    Start(13, 0, 0);
    loads_pending();
    Step();
    for (int k : {0, 2}) {
        Expect_fields(boss->bullets->Rec(2 + k),
                      {.row = k == 0 ? "13_0 triple first" : "13_0 triple last", .graphic = 10, .state = 5,
                       .x = 192.0f + 8.0f * k, .y = 100.0f - 3.0f + 0.05f, .speed = 3.0f, .angle = -Half_pi,
                       .value = 30000, .grace = 300, .draw_mode = 3.0f, .vy = 0.05f});
    }
    Expect_fields(boss->bullets->Rec(0), {.row = "13_0 emitter 1", .graphic = 52, .state = 1, .speed = 1.0f,
                                          .angle = -Half_pi, .colour_override = 1, .grace = 100, .is_protected = 1,
                                          .draw_mode = 1.0f, .use_move_angle = 1, .move_angle = 0.0});
    // Phase 1: the left column's first bullet at (0, 0): graphic 3 at level 0, 19 at level 3 (both
    // draws 0: 0 < 20 L, then 0 < 20 L - 50).
    for (const int raw : {0, 5}) {
        Start(13, 1, raw);
        loads_pending();
        Step();
        Expect_fields(boss->bullets->Rec(0), {.row = raw == 0 ? "13_1 L0" : "13_1 L3", .graphic = raw == 0 ? 3 : 19,
                                              .state = 1, .x = 0.0f, .y = 0.0f, .speed = 0.0f, .angle = 0.0,
                                              .value = boss->Bullet_value(), .grace = 0, .is_protected = 1,
                                              .draw_mode = 1.0f});
    }
    // Phase 2: the first row of five from (W/2 - 40, 0), 8 apart, at L + 7 along pi/5, carried 1 down.
    Start(13, 2, 0);
    loads_pending();
    Step();
    for (int k : {0, 4}) {
        Expect_fields(boss->bullets->Rec(k),
                      {.row = k == 0 ? "13_2 row first" : "13_2 row last", .graphic = 3, .state = 1,
                       .x = 160.0f + 8.0f * k + 7.0f * static_cast<float>(std::cos(Pi / 5)),
                       .y = 7.0f * static_cast<float>(std::sin(Pi / 5)) + 1.0f, .speed = 7.0f, .angle = Pi / 5,
                       .value = 30000, .draw_mode = 1.0f, .vy = 1.0f});
    }
    EXPECT_EQ(flashes_in(flashes, 3), 3);
    EXPECT_EQ(flashes_in(flashes, 4), 2);
    // Phase 3: the edge streams at the corners (c = 0, outside the wiggle), down the left and up the right.
    Start(13, 3, 0);
    loads_pending();
    Step();
    Expect_fields(boss->bullets->Rec(0), {.row = "13_3 stream left", .graphic = 10, .state = 100, .x = 0.0f, .y = 10.0f,
                                          .speed = 10.0f, .angle = Half_pi, .value = 30000, .grace = 100,
                                          .is_protected = 1, .draw_mode = 3.0f});
    Expect_fields(boss->bullets->Rec(1), {.row = "13_3 stream right", .graphic = 10, .state = 100, .x = 400.0f,
                                          .y = 430.0f, .angle = Pi + Half_pi});
    // Phase 4: the pairs of c = 0, 150 and 300, each emitter then moved 3 along its second angle.
    struct Pair_row {
        int c, j;
        float x, y;
        double dir;
    };
    const Pair_row pairs[] = {
        {0, 0, 50.0f, -30.0f, Half_pi},          {0, 1, 350.0f, -30.0f, Half_pi},
        {150, 0, 0.0f, -30.0f, Pi / 4},          {150, 1, 400.0f, -30.0f, Pi / 4 + Half_pi},
        {300, 0, -30.0f, 150.0f, 0.0},           {300, 1, 430.0f, 250.0f, Pi},
    };
    for (const Pair_row& w : pairs) {
        Start(13, 4, 0);
        loads_pending();
        boss->body1->t = w.c;
        Step();
        Expect_fields(boss->bullets->Rec(w.j),
                      {.row = "13_4 emitter", .graphic = 52, .state = w.j + 1,
                       .x = w.x + 3.0f * static_cast<float>(std::cos(w.dir)), .y = w.y + 3.0f * static_cast<float>(std::sin(w.dir)),
                       .speed = 3.0f, .angle = -Half_pi, .value = 30000, .colour_override = 1, .grace = 100,
                       .is_protected = 1, .draw_mode = 3.0f, .use_move_angle = 1, .move_angle = w.dir});
        // Its ring of 2 L + 6 on it at age 0, resting (emitter 0's in slots 2 to 7, emitter 1's after).
        Expect_fields(boss->bullets->Rec(w.j == 0 ? 7 : 13),
                      {.row = "13_4 ring last", .graphic = 3, .state = 3, .x = w.x, .y = w.y, .speed = 0.0f,
                       .angle = Two_pi / 6 * 5, .grace = 100, .draw_mode = 3.0f});
    }
    // Phase 5 at t = 100 (t % 200 = 100): rain of 20 from (25 k - 30, 0) slanting left at speed 10, colour 4
    // in the flash (the sign draw 0 counts as not negative).
    Start(13, 5, 0);
    loads_pending();
    boss->body1->t = 100;
    Step();
    std::vector<const Bullet_rec*> rain;
    for (const Bullet_rec* b : Live_bullets())
        if (b->graphic == 8) rain.push_back(b);
    ASSERT_EQ(rain.size(), 20u);
    const double left = 4 * Pi / 5;
    Expect_fields(*rain.front(), {.row = "13_5 rain first", .state = 5, .x = -30.0f + 10.0f * static_cast<float>(std::cos(left)),
                                  .y = 10.0f * static_cast<float>(std::sin(left)) + 1.0f, .speed = 10.0f, .angle = left,
                                  .value = 30000, .grace = 50, .draw_mode = 3.0f, .vy = 1.0f});
    Expect_fields(*rain.back(), {.row = "13_5 rain last", .state = 6, .x = 445.0f + 10.0f * static_cast<float>(std::cos(left)),
                                 .angle = left});
    EXPECT_EQ(flashes_in(flashes, 4), 20);
}

// ---------------------------------------------------------------- steering rows, loads done

// Kind 9 phase 1 at level 3: the first falling row (u = 30) lies across its line at 20, 12, 4, -4, -12 from
// (boss x - 100, boss y), 50 long, and grows by 3 x 0.33333334 + 1 and speeds up by 0.3 every frame;
// it draws its angle and then one value per bolt.
TEST_F(Stage3_values, Kind9Phase1Level3RowFallsFasterAndLonger) {
    Start(9, 1, 5);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(30);  // t = 29
    Singleton<m_ASync>::Get().loads_pending = 0;
    Game_draws d = Reseed(163);
    const double w = d.Sym_double(Pi / 4);
    int val[5];
    for (int& v : val) v = d.Sym_int(10000) + 129996;
    Step();  // u = 30
    EXPECT_EQ(Draws(), 6u);
    const std::vector<Laser_rec*> l = Spawned_last_frame(*boss);
    ASSERT_EQ(l.size(), 5u);
    const double a = w + Half_pi;
    const float across[5] = {20.0f, 12.0f, 4.0f, -4.0f, -12.0f};
    float speed = 1.0f, length = 50.0f, moved[12] = {};
    for (int k = 1; k <= 11; ++k) {
        speed += 0.05f * 3 + 0.15f;
        length += 3 * 0.33333334f + 1.0f;
        moved[k] = moved[k - 1] + speed;
    }
    for (int j : {0, 4}) {
        const float x0 = 100.0f + across[j] * static_cast<float>(std::cos(a + Half_pi));
        const float y0 = 100.0f + across[j] * static_cast<float>(std::sin(a + Half_pi));
        Expect_fields(*l[static_cast<std::size_t>(j)],
                      {.row = j == 0 ? "9_1 L3 row first" : "9_1 L3 row last", .state = 1,
                       .x = step_x(x0, a, 1.3f), .y = step_y(y0, a, 1.3f), .speed = 1.3f, .length = 52.0f,
                       .width = 12.0f, .angle = a, .value = val[j]});
    }
    Run(10);  // eleven growths
    const float x4 = 100.0f + -12.0f * static_cast<float>(std::cos(a + Half_pi));
    const float y4 = 100.0f + -12.0f * static_cast<float>(std::sin(a + Half_pi));
    Expect_fields(*l[4], {.row = "9_1 L3 row last after 11 frames", .x = x4 + moved[11] * static_cast<float>(std::cos(a)),
                          .y = y4 + moved[11] * static_cast<float>(std::sin(a)), .speed = speed, .length = length,
                          .angle = a, .pos_tol = 2e-3f});
    EXPECT_NEAR(length, 72.0f, 1e-4);
}

// The first frames of kinds 12 and 13 with the loads done: how many numbers each draws and in which order.
TEST_F(Stage3_values, Kind12And13FirstFrameDrawsInOrder) {
    {  // 12_0: the bolt's sideways drift, then its value
        Start(12, 0, 0);
        Game_draws d = Reseed(231);
        d.Skip(1);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 2u);
        ASSERT_EQ(Live_lasers().size(), 1u);
        EXPECT_EQ(Live_lasers()[0]->value, v);
    }
    {  // 12_2, 12_3: one base angle; the five warning lines' values in k order
        const struct {
            int phase;
            unsigned draws;
        } rows[] = {{2, 1u}, {3, 5u}};
        for (const auto& r : rows) {
            Start(12, r.phase, 0);
            Reseed(232 + r.phase);
            Step();
            EXPECT_EQ(Draws(), r.draws) << r.phase;
        }
    }
    {  // 12_5: per bullet (m = 0 first) its colour by Rnd_Get(6), then its value; the flashes show the colours
        Start(12, 5, 0);
        Game_draws d = Reseed(236);
        const int c0 = d.Get(6), v0 = 30000 + d.Sym_int(10000);
        const int c1 = d.Get(6), v1 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 4u);
        ASSERT_EQ(flashes.size(), 2u);
        EXPECT_EQ(flashes[0].colour, c0);
        EXPECT_EQ(flashes[1].colour, c1);
        // At (500 + W/2 - 150 + 300 m, 100), fired at rest and given 0.01 towards the centre (angle pi) at once.
        Expect_fields(boss->bullets->Rec(0), {.row = "12_5 m0", .graphic = 3, .state = 1, .x = 550.0f - 0.01f, .y = 100.0f,
                                              .speed = 0.01f, .angle = 3.141592653589, .value = v0, .grace = 300});
        Expect_fields(boss->bullets->Rec(1), {.row = "12_5 m1", .x = 850.0f - 0.01f, .y = 100.0f, .value = v1});
    }
    {  // 13_2: the first row's place, then its five values
        Start(13, 2, 0);
        Game_draws d = Reseed(237);
        d.Skip(1);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 6u);
        EXPECT_EQ(boss->bullets->Rec(0).value, v);
    }
    {  // 13_4: the pair's idle draw, then per emitter its height and value; in the walk each emitter (age 0)
       // its ring's base and 6 values; and one draw for each of the 14 bullets drawn in mode 3
        Start(13, 4, 0);
        Game_draws d = Reseed(239);
        d.Skip(1);
        const int h0 = d.Sym_int(30) - 30;
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(2);
        const double b0 = d.Sym_double(Two_pi);
        Step();
        EXPECT_EQ(Draws(), 5u + 14u + 14u);
        Expect_fields(boss->bullets->Rec(0), {.row = "13_4 emitter 0", .graphic = 52, .state = 1, .x = 50.0f,
                                              .y = static_cast<float>(h0) + 3.0f, .speed = 3.0f, .value = v0,
                                              .draw_mode = 3.0f, .move_angle = Half_pi});
        Expect_fields(boss->bullets->Rec(2), {.row = "13_4 ring 0", .graphic = 3, .state = 3, .x = 50.0f,
                                              .y = static_cast<float>(h0), .speed = 0.0f, .angle = b0});
    }
    {  // 13_3: the two edge streams' values, then the rosette's base and one value per emitter (32), and
       // one more for each of those 34 bullets as it is drawn in mode 3
        Start(13, 3, 0);
        Reseed(238);
        Step();
        EXPECT_EQ(Draws(), 2u + 1u + 32u + 34u);
    }
}

// Kind 12 phase 4 and kind 13 phases 0, 1 and 5 with the loads done: the numbers each volley draws and
// where the first and the last object take them.
TEST_F(Stage3_values, Kind12Phase4And13Phases015DrawsInOrder) {
    {  // 12_4 at c = 0 and c = 50: one ring base each, the crossed pair at b and b + pi/2, spun pi/15 at once
        Start(12, 4, 0);
        Game_draws d = Reseed(301);
        const double b = d.Sym_double(Two_pi);
        Step();
        EXPECT_EQ(Draws(), 1u);
        Expect_fields(boss->lasers->Get_laser(0), {.row = "12_4 c0 first", .state = 1, .angle = b + 0.20943951023926666,
                                                   .value = 30000, .move_angle = 0.0});
        Expect_fields(boss->lasers->Get_laser(3), {.row = "12_4 c0 last", .state = 2,
                                                   .angle = b + Half_pi + 0.20943951023926666, .value = 40000,
                                                   .move_angle = Pi});
        boss->body1->t = 50;
        Game_draws e = Reseed(302);
        const double b2 = e.Sym_double(Two_pi);
        Step();
        EXPECT_EQ(Draws(), 1u);
        Expect_fields(boss->lasers->Get_laser(4), {.row = "12_4 c50 first", .state = 0, .angle = b2 + 0.20943951023926666,
                                                   .move_angle = Half_pi});
        Expect_fields(boss->lasers->Get_laser(7), {.row = "12_4 c50 last", .state = 0,
                                                   .angle = b2 + Half_pi + 0.20943951023926666,
                                                   .move_angle = Pi + Half_pi});
    }
    {  // 13_0 at t = 0: the emitters' values; the triple's tilt, speed and three values; in the walk each
       // emitter's idle draw and its drop's value; then one draw per triple bullet drawn in mode 3
        Start(13, 0, 0);
        Game_draws d = Reseed(303);
        const int e0 = 30000 + d.Sym_int(10000);
        d.Skip(1);
        const double th = d.Sym_double(Pi / 10);
        const float s = d.Sym_float(1.5f);
        const int t0 = 30000 + d.Sym_int(10000);
        d.Skip(1);
        const int t2 = 30000 + d.Sym_int(10000);
        d.Skip(1);
        const int drop0 = 30000 + d.Sym_int(10000);
        d.Skip(1);
        const int drop1 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 2u + 5u + 4u + 3u);
        EXPECT_EQ(boss->bullets->Rec(0).value, e0);
        const double up = th - Half_pi;
        const float sp = 3.0f + s;
        for (int k : {0, 2}) {
            // 4 (L + 2) = 8 apart from boss x - 8, one step along the tilt, gravity 0.05 already on
            Expect_fields(boss->bullets->Rec(2 + k),
                          {.row = k == 0 ? "13_0 triple first" : "13_0 triple last", .graphic = 10, .state = 5,
                           .x = 192.0f + 8.0f * k + sp * static_cast<float>(std::cos(up)),
                           .y = 100.0f + sp * static_cast<float>(std::sin(up)) + 0.05f, .speed = sp, .angle = up,
                           .value = k == 0 ? t0 : t2});
        }
        Expect_fields(boss->bullets->Rec(5), {.row = "13_0 drop of emitter 1", .graphic = 3, .state = 3, .value = drop0});
        Expect_fields(boss->bullets->Rec(6), {.row = "13_0 drop of emitter 2", .graphic = 3, .state = 4, .value = drop1});
    }
    {  // 13_1 at t = 220 (both columns): per bullet r1, r2 only when r1 < 20 L, then the value; left first
        // the seeds give, at level 0, graphic 10 (two picks) then 3 (one); at level 3, 19 then 10
        struct Row {
            int raw, L, seed, g0, g1;
        };
        for (const Row r : {Row{0, 0, 322, 10, 3}, Row{5, 3, 307, 19, 10}}) {
            Start(13, 1, r.raw);
            boss->body1->t = 220;
            Game_draws d = Reseed(r.seed);
            int graphic[2], value[2];
            const int base = boss->Bullet_value();  // 30000 at raw 0, 129996 at raw 5
            unsigned draws = 0;
            for (int k = 0; k < 2; ++k) {
                const int r1 = d.Sym_int(100);
                graphic[k] = 3;
                ++draws;
                if (r1 < 20 * r.L) {
                    const int r2 = d.Sym_int(100);
                    graphic[k] = r2 < 20 * r.L - 50 ? 19 : 10;
                    ++draws;
                }
                value[k] = base + d.Sym_int(10000);
                ++draws;
            }
            Step();
            SCOPED_TRACE(r.L);
            ASSERT_EQ(graphic[0], r.g0);  // the seed still reaches the branches the row is for
            ASSERT_EQ(graphic[1], r.g1);
            EXPECT_EQ(Draws(), draws);
            // left at (0, 220), stroke at p = 0 keeps x = 0; right at (W, 20), x = W + 300 sin(pi)
            Expect_fields(boss->bullets->Rec(0), {.row = "13_1 t220 left", .graphic = graphic[0], .state = 1, .x = 0.0f,
                                                  .y = 220.0f, .value = value[0]});
            Expect_fields(boss->bullets->Rec(1), {.row = "13_1 t220 right", .graphic = graphic[1], .state = 2,
                                                  .x = 400.0f, .y = 20.0f, .value = value[1]});
        }
    }
    {  // 13_5 at t = 0: the block's value only
        Start(13, 5, 0);
        Game_draws d = Reseed(308);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 1u);
        ASSERT_EQ(Live_lasers().size(), 1u);
        EXPECT_EQ(Live_lasers()[0]->value, v);
    }
    {  // 13_5 at t = 150: the move's reach and tries, then per raindrop x, colour sign and value, then 16 ring
       // values; the 36 bullets drawn in mode 3 take one more each
        Start(13, 5, 0);
        boss->body1->t = 150;
        Game_draws d = Reseed(309);
        const Hop h = hop(d, Float_pair{200.0f, 100.0f}, 150.0f, 100.0f, 30.0, 50.0, 370.0, 200.0);
        const int x0 = d.Sym_int(10);
        const int c0 = 3 + (d.Sym_int(10000) >= 0 ? 1 : 0);
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(3 * 18);
        const int x19 = d.Sym_int(10);
        const int c19 = 3 + (d.Sym_int(10000) >= 0 ? 1 : 0);
        const int v19 = 30000 + d.Sym_int(10000);
        const int ring0 = 30000 + d.Sym_int(10000);
        d.Skip(14);
        const int ring15 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 1u + static_cast<unsigned>(h.tries) + 60u + 16u + 36u);
        EXPECT_NEAR(boss->body1->mover->target_x, h.x, 1e-3);
        EXPECT_NEAR(boss->body1->mover->target_y, h.y, 1e-3);
        std::vector<Bullet_rec*> rain, ring;
        for (Bullet_rec* b : Live_bullets()) (b->graphic == 8 ? rain : ring).push_back(b);
        ASSERT_EQ(rain.size(), 20u);
        ASSERT_EQ(ring.size(), 16u);
        const double left = 4 * Pi / 5;  // t % 200 = 150, not below 100: slanting left, tags 5 and 6
        Expect_fields(*rain.front(), {.row = "13_5 t150 rain first", .state = 5,
                                      .x = static_cast<float>(x0 - 30) + 10.0f * static_cast<float>(std::cos(left)),
                                      .y = 10.0f * static_cast<float>(std::sin(left)) + 1.0f, .angle = left, .value = v0});
        Expect_fields(*rain.back(), {.row = "13_5 t150 rain last", .state = 6,
                                     .x = static_cast<float>(x19 + 475 - 30) + 10.0f * static_cast<float>(std::cos(left)),
                                     .value = v19});
        ASSERT_GE(flashes.size(), 20u);
        EXPECT_EQ(flashes[0].colour, c0);
        EXPECT_EQ(flashes[19].colour, c19);
        // ring bullet 0 at angle 0 braked once to 11 and turned pi/150; the last (odd) the other way
        Expect_fields(*ring.front(), {.row = "13_5 t150 ring first", .graphic = 3, .state = 3, .speed = 11.0f,
                                      .angle = Pi / 150, .value = ring0});
        Expect_fields(*ring.back(), {.row = "13_5 t150 ring last", .graphic = 3, .state = 4, .speed = 11.0f,
                                     .angle = Two_pi / 16 * 15 - Pi / 150, .value = ring15});
    }
}

// Kinds 10 and 11 at their first volley frames with the loads done: how many numbers each volley draws
// and the first and the last object's drawn values.
TEST_F(Stage3_values, Kind10And11FirstVolleyDrawsInOrder) {
    {  // 10_0: per bullet vx, vy, value (19 at level 0); the last one (i = 18) pulled 0.05 and moved by vel
        Start(10, 0, 0);
        Game_draws d = Reseed(331);
        const float vx0 = d.Sym_float(3.0f), vy0 = d.Sym_float(2.0f) - 4.0f;
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(3 * 17);
        const float vx = d.Sym_float(3.0f), vy = d.Sym_float(2.0f) - 4.0f + 0.05f;
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 3u * 19u);
        Expect_fields(boss->bullets->Rec(0), {.row = "10_0 first", .graphic = 12, .value = v0, .vx = vx0, .vy = vy0 + 0.05f});
        Expect_fields(boss->bullets->Rec(18), {.row = "10_0 last", .graphic = 12, .state = 1, .x = 200.0f + vx,
                                               .y = 100.0f + vy, .speed = 0.0f,
                                               .angle = static_cast<double>(std::atan2(vy, vx)), .value = v,
                                               .vx = vx, .vy = vy});
    }
    {  // 10_1 at t = 0: the cross's four values; at u = 300 the burst's base and 20 values (level 0: one a
       // direction), each bullet along its direction at speed 1
        Start(10, 1, 0);
        Game_draws d = Reseed(332);
        const int c0 = 30000 + d.Sym_int(10000);
        d.Skip(2);
        const int c3 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 4u);
        Expect_fields(boss->bullets->Rec(0), {.row = "10_1 cross first", .graphic = 12, .state = 0, .value = c0});
        Expect_fields(boss->bullets->Rec(3), {.row = "10_1 cross last", .graphic = 12, .state = 0, .value = c3});
        Start(10, 1, 0);
        boss->body1->t = 300;
        Game_draws e = Reseed(333);
        const double b = e.Sym_double(Two_pi);
        const int m0 = 30000 + e.Sym_int(10000);
        e.Skip(18);
        const int m19 = 30000 + e.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 21u);
        const float cx = static_cast<float>(std::cos(19 * Pi / 10 + b)), cy = static_cast<float>(std::sin(19 * Pi / 10 + b));
        Expect_fields(boss->bullets->Rec(0), {.row = "10_1 burst first", .graphic = 8, .state = 2, .value = m0,
                                              .vx = static_cast<float>(std::cos(b)), .vy = static_cast<float>(std::sin(b))});
        Expect_fields(boss->bullets->Rec(19), {.row = "10_1 burst last", .graphic = 8, .state = 2,
                                               .x = 200.0f + cx / 10.0f + cx, .y = 100.0f + cy / 10.0f + cy,
                                               .value = m19, .draw_mode = 0.0f, .vx = cx, .vy = cy});
    }
    {  // 10_2 at t = 0: the entry height, the stream bullet's value, the ring's base and 12 values; the
       // stream bullet is drawn in mode 3
        Start(10, 2, 0);
        Game_draws d = Reseed(334);
        const float h = d.Sym_float(50.0f);
        const int sv = 30000 + d.Sym_int(10000);
        const double b = d.Sym_double(Two_pi);
        const int r0 = 30000 + d.Sym_int(10000);
        d.Skip(10);
        const int r11 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 1u + 1u + 1u + 12u + 1u);
        // at (W, h) with vel (-6, 2) pulled 0.2 right, then moved
        Expect_fields(boss->bullets->Rec(0), {.row = "10_2 stream", .graphic = 8, .state = 1, .x = 400.0f - 5.8f,
                                              .y = h + 2.0f, .value = sv, .draw_mode = 3.0f, .vx = -5.8f, .vy = 2.0f});
        Expect_fields(boss->bullets->Rec(1), {.row = "10_2 ring first", .graphic = 12, .state = 10, .value = r0,
                                              .w3 = 0.1f * static_cast<float>(std::cos(b)),
                                              .w4 = 0.1f * static_cast<float>(std::sin(b))});
        const double a11 = Two_pi / 12 * 11 + b;
        Expect_fields(boss->bullets->Rec(12), {.row = "10_2 ring last", .graphic = 12, .state = 10, .value = r11,
                                               .w3 = 0.1f * static_cast<float>(std::cos(a11)),
                                               .w4 = 0.1f * static_cast<float>(std::sin(a11))});
    }
    {  // 10_3, 10_4, 10_5 at t = 0: one bullet each, its two numbers then its value (10_3's drawn in mode 3)
        Start(10, 3, 0);
        Game_draws d = Reseed(335);
        const float y = d.Sym_float(100.0f) + 50.0f;
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 3u);
        Expect_fields(boss->bullets->Rec(0), {.row = "10_3 entry", .graphic = 3, .state = 1, .x = 400.0f - 5.925f,
                                              .y = y + 2.0f, .value = v, .vx = -6.0f + 0.075f});
        Start(10, 4, 0);
        Game_draws e = Reseed(336);
        const float ex = e.Sym_float(1.0f), ey = e.Sym_float(1.0f) - 6.0f + 0.05f;
        const int ev = 30000 + e.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 3u);
        // from (cos 0 x W/2 + W/2, H)
        Expect_fields(boss->bullets->Rec(0), {.row = "10_4 throw", .graphic = 12, .state = 1, .x = 400.0f + ex,
                                              .y = 440.0f + ey, .value = ev, .vx = ex, .vy = ey});
        Start(10, 5, 0);
        Game_draws f = Reseed(337);
        const float fx = f.Sym_float(8.0f), fy = f.Sym_float(5.0f) - 5.0f + 0.25f;
        const int fv = 30000 + f.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 3u);
        Expect_fields(boss->bullets->Rec(0), {.row = "10_5 throw", .graphic = 12, .state = 1, .x = 200.0f + fx,
                                              .y = 100.0f + fy, .value = fv, .vx = fx, .vy = fy});
    }
    {  // 11_0 at c = 0: the streams' direction, then L + 3 values; each bullet sped up once by 0.025
        Start(11, 0, 0);
        Game_draws d = Reseed(338);
        const double w = d.Sym_double(Two_pi);
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(1);
        const int v2 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 4u);
        Expect_fields(boss->bullets->Rec(0), {.row = "11_0 first", .graphic = 12, .state = 2, .speed = 1.025f,
                                              .angle = w, .value = v0});
        Expect_fields(boss->bullets->Rec(2), {.row = "11_0 last", .graphic = 12, .state = 2, .speed = 1.025f,
                                              .angle = w + 2 * Two_pi / 3, .value = v2});
    }
    {  // 11_1 at t = 0: the drift and the turn, then per corner the four lasers' values (moving and dropping
       // of arm 0, then of arm 1) and per core bullet its angle and value
        Start(11, 1, 0);
        Game_draws d = Reseed(339);
        const float c0 = d.Sym_float(1.0f) + 1.2f;
        const float tau = static_cast<float>(Two_pi / (d.Sym_int(50) + 250));
        const int l0 = 30000 + d.Sym_int(10000);
        d.Skip(3);
        const double a0 = d.Sym_double(Two_pi);
        const int b0 = 30000 + d.Sym_int(10000);
        d.Skip(2 + 3);
        const int l7 = 30000 + d.Sym_int(10000);
        d.Skip(2);
        const double a3 = d.Sym_double(Two_pi);
        const int b3 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 2u + 2u * (4u + 4u));
        // moving arm 0 of the left corner and dropping arm 1 of the right one: pulled 0.02 and turned by tau
        // (back for tag 1, on for tag 2) in their first walk
        Expect_fields(boss->lasers->Get_laser(0), {.row = "11_1 laser first", .state = 1, .x = c0, .y = -50.0f + 0.02f,
                                                   .angle = -static_cast<double>(tau), .value = l0, .a1 = tau});
        Expect_fields(boss->lasers->Get_laser(7), {.row = "11_1 laser last", .state = 2, .x = 400.0f, .y = -50.0f + 0.02f,
                                                   .angle = Half_pi + static_cast<double>(tau), .value = l7, .a1 = tau});
        Expect_fields(boss->bullets->Rec(0), {.row = "11_1 core first", .graphic = 19, .state = 1, .x = c0,
                                              .y = -50.0f + 0.02f, .angle = a0, .value = b0});
        Expect_fields(boss->bullets->Rec(3), {.row = "11_1 core last", .graphic = 19, .state = 1, .x = 400.0f,
                                              .y = -50.0f + 0.02f, .angle = a3, .value = b3});
    }
    {  // 11_2 at t = 0: six idle lasers' values, then the three beams'; at c = 210 the spray's unused draw,
       // then per bullet its angle, its speed and its value (10 at level 0)
        Start(11, 2, 0);
        Game_draws d = Reseed(340);
        const int i0 = 30000 + d.Sym_int(10000);
        d.Skip(7);
        const int beam3 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 9u);
        Expect_fields(boss->lasers->Get_laser(0), {.row = "11_2 idle first", .state = 0, .value = i0});
        Expect_fields(boss->lasers->Get_laser(8), {.row = "11_2 beam last", .state = 3, .value = beam3});
        Start(11, 2, 0);
        boss->body1->t = 210;
        Game_draws e = Reseed(341);
        e.Skip(1);
        const double s0 = e.Sym_double(Half_pi) - Half_pi;
        const float p0 = e.Sym_float(2.0f) + 3.0f;
        const int v0 = 30000 + e.Sym_int(10000);
        e.Skip(3 * 8);
        const double s9 = e.Sym_double(Half_pi) - Half_pi;
        const float p9 = e.Sym_float(2.0f) + 3.0f;
        const int v9 = 30000 + e.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 1u + 30u);
        Expect_fields(boss->bullets->Rec(0), {.row = "11_2 spray first", .graphic = 3, .state = 1, .speed = p0,
                                              .angle = s0, .value = v0, .grace = 200, .vy = 0.03f});
        Expect_fields(boss->bullets->Rec(9), {.row = "11_2 spray last", .graphic = 3, .state = 1, .speed = p9,
                                              .angle = s9, .value = v9});
        EXPECT_EQ(flashes.size(), 1u);  // on the last bullet only
    }
}

// Kind 9 phases 0 and 2 with the loads done: the ring's base and per bullet its colour then its value;
// the bolts' values in row order.
TEST_F(Stage3_values, Kind9Phases0And2DrawsInOrder) {
    {  // 9_0 at t = 0: a ring of 4 L + 8 = 8 directions, one tier
        Start(9, 0, 0);
        Game_draws d = Reseed(351);
        const double b = d.Sym_double(Two_pi);
        const int c0 = d.Get(6), v0 = 30000 + d.Sym_int(10000);
        d.Skip(2 * 6);
        const int c7 = d.Get(6), v7 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 1u + 2u * 8u);
        Expect_fields(boss->bullets->Rec(0), {.row = "9_0 ring first", .graphic = 3, .state = 0, .speed = 1.0f,
                                              .angle = b, .value = v0});
        Expect_fields(boss->bullets->Rec(7), {.row = "9_0 ring last", .graphic = 3, .state = 0, .speed = 1.0f,
                                              .angle = Two_pi / 8 * 7 + b, .value = v7});
        ASSERT_EQ(flashes.size(), 8u);
        EXPECT_EQ(flashes.front().colour, c0);
        EXPECT_EQ(flashes.back().colour, c7);
        // u = 30: the left row's five values, nothing else
        boss->body1->t = 30;
        Game_draws e = Reseed(352);
        const int l0 = 30000 + e.Sym_int(10000);
        e.Skip(3);
        const int l4 = 30000 + e.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 5u);
        const std::vector<Laser_rec*> row = Spawned_last_frame(*boss);
        ASSERT_EQ(row.size(), 5u);
        Expect_fields(*row.front(), {.row = "9_0 u30 bolt first", .value = l0});
        Expect_fields(*row.back(), {.row = "9_0 u30 bolt last", .value = l4});
    }
    {  // 9_2 at t = 0: the column's five values, then the ring of 3 L + 12 = 12, colour before value
        Start(9, 2, 0);
        Game_draws d = Reseed(353);
        const int l0 = 30000 + d.Sym_int(10000);
        d.Skip(3);
        const int l4 = 30000 + d.Sym_int(10000);
        const double b = d.Sym_double(Two_pi);
        const int c0 = d.Get(6), v0 = 30000 + d.Sym_int(10000);
        d.Skip(2 * 10);
        const int c11 = d.Get(6), v11 = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 5u + 1u + 2u * 12u);
        Expect_fields(boss->lasers->Get_laser(0), {.row = "9_2 column first", .value = l0});
        Expect_fields(boss->lasers->Get_laser(4), {.row = "9_2 column last", .value = l4});
        Expect_fields(boss->bullets->Rec(0), {.row = "9_2 ring first", .graphic = 3, .state = 0, .speed = 1.0f,
                                              .angle = b, .value = v0});
        Expect_fields(boss->bullets->Rec(11), {.row = "9_2 ring last", .graphic = 3, .angle = Two_pi / 12 * 11 + b,
                                               .value = v11});
        ASSERT_EQ(flashes.size(), 12u);  // the column has none
        EXPECT_EQ(flashes.front().colour, c0);
        EXPECT_EQ(flashes.back().colour, c11);
    }
}

// Kind 12 phases 2 and 3 with the loads done: phase 2 draws one ring base a volley; phase 3 draws the five
// warning lines' values at c = 0, in k order.
TEST_F(Stage3_values, Kind12Phases2And3DrawsInOrder) {
    Start(12, 2, 0);
    Game_draws d = Reseed(361);
    const double b = d.Sym_double(Two_pi);
    Step();
    EXPECT_EQ(Draws(), 1u);
    // copy j flies along b + j 2 pi / 5: the first bullet on copy 0, the last (j = 4, i = 3) on copy 4
    Expect_fields(boss->bullets->Rec(0), {.row = "12_2 first", .graphic = 3, .state = 3, .speed = 5.0f, .angle = b,
                                          .value = 40000});
    Expect_fields(boss->bullets->Rec(19), {.row = "12_2 last", .graphic = 12, .state = 3, .speed = 5.0f,
                                           .angle = b + 4 * Two_pi / 5, .value = 40000});
    Start(12, 3, 0);
    Game_draws e = Reseed(362);
    const int w10 = 30000 + e.Sym_int(10000);
    e.Skip(3);
    const int w14 = 30000 + e.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 5u);
    Expect_fields(boss->lasers->Get_laser(6), {.row = "12_3 line 10", .state = 10, .value = w10});
    Expect_fields(boss->lasers->Get_laser(10), {.row = "12_3 line 14", .state = 14, .value = w14});
}

// ---------------------------------------------------------------- every phase

const std::vector<Fight_phase> every_phase = {
    {9, 0, 160},  {9, 1, 240},  {9, 2, 500},  {9, 3, 400},  {9, 4, 200},  {9, 5, 120},
    {10, 0, 180}, {10, 1, 560}, {10, 2, 190}, {10, 3, 150}, {10, 4, 200}, {10, 5, 200},
    {11, 0, 200}, {11, 1, 320}, {11, 2, 450}, {11, 3, 600}, {11, 4, 400}, {11, 5, 400},
    {12, 0, 120}, {12, 1, 400}, {12, 2, 100}, {12, 3, 600}, {12, 4, 400}, {12, 5, 200},
    {13, 0, 200}, {13, 1, 900}, {13, 2, 160}, {13, 3, 320}, {13, 4, 450}, {13, 5, 400},
};

class Stage3_runs : public Boss_fight {
protected:
    // The fingerprints of the next frames, from wherever the fight stands.
    std::vector<std::uint64_t> Trace(int frames) {
        std::vector<std::uint64_t> out;
        for (int f = 0; f < frames; ++f) {
            Step();
            out.push_back(Frame_digest());
        }
        return out;
    }
};

TEST_F(Stage3_runs, SameSeedSameFrames) {
    path = [](int f) { return Float_pair{200.0f + 100.0f * static_cast<float>(std::sin(f * 0.02)), 380.0f}; };
    for (const Fight_phase& p : every_phase) {
        Start(p.kind, p.phase, 2, 11);
        const auto first = Trace(p.frames);
        Start(p.kind, p.phase, 2, 11);
        EXPECT_EQ(first, Trace(p.frames)) << p.kind << "_" << p.phase;
        // Another seed changes every phase that draws; kind 12's sliding bars draw nothing at all.
        Start(p.kind, p.phase, 2, 12);
        if (p.kind == 12 && p.phase == 1) {
            EXPECT_EQ(first, Trace(p.frames));
        } else {
            EXPECT_NE(first, Trace(p.frames)) << p.kind << "_" << p.phase;
        }
    }
}

TEST_F(Stage3, LoadsPendingDrawNothingAndColoursFallBackToZero) {
    // Kind 9's ring colours and kind 12's spiral colours come from Rand_upto: 0 and no draw while
    // loads are pending, like every other random helper.
    for (const int kind : {9, 12}) {
        Start(kind, kind == 9 ? 0 : 5, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Step();
        EXPECT_EQ(Draws(), 0u) << kind;
        ASSERT_FALSE(flashes.empty());
        EXPECT_EQ(flashes_in(flashes, 0), static_cast<int>(flashes.size()));
        EXPECT_EQ(Live_bullets()[0]->value, 30000);  // a random value of 0 on top of the bullet value
    }
}

TEST_F(Stage3_runs, RestartedPhaseRunsAsAFreshOne) { Expect_restarted_phases_run_fresh(every_phase); }

TEST_F(Stage3_runs, RobustnessSweepKeepsEveryObjectFinite) { Expect_sound_sweep(every_phase); }

TEST_F(Stage3_runs, WholeFightsRunEveryPhaseToTheEnd) {
    for (int kind = 9; kind <= 13; ++kind) {
        Start(kind, 0, 4, 5, true);
        int seen_phase = 0, guard = 0;
        while (boss->body1->state != 0 && guard < 8000) {
            if (boss->Phase_state() == 2 && boss->body1->t == 90) boss->body1->hp = 0;
            seen_phase = std::max(seen_phase, boss->Body_phase());
            Step();
            ++guard;
        }
        EXPECT_EQ(seen_phase, 5) << kind;
        EXPECT_EQ(boss->body1->state, 0) << kind;
    }
}

}  // namespace
