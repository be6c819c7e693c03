/*
 * Checks the ship's side of collisions: the circles it offers for hit tests, the drains on HP and
 * shield, the damage its bombs, beams and shots deal, random bombs, dodges and answering shots.
 * Most tests set the ship's fields, make one call and compare the result with a value worked out
 * by hand. Where a roll decides, Seed_giving finds a seed for the wanted answer, and the test
 * seeds the generator with it right before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Ship_harness.h"
#include "core/m_MATH.h"

using ship_test::Harness;

namespace {

// A seed whose first Rnd_Get(max) answers a value that pred accepts.
template <class Pred>
int Seed_giving(int max, Pred pred) {
    // Searching keeps the tests free of fixed seeds. The seed only helps if the tested code rolls
    // with the same max, and the caller must seed again, since the search has already used up the
    // first answer.
    for (int seed = 1; seed < 100000; ++seed) {
        Rnd_Seed(seed);
        if (pred(Rnd_Get(max))) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

}  // namespace

TEST(Player_hits, Circles_sit_on_the_ship_with_its_radii) {
    Harness h(6, 0, 0);  // hit 4.5, graze 20.5, item 80
    *h.ship().pos = Float_pair{100.0f, 300.0f};
    const Point_obj* c = h.pc->Make_hit_circle();
    EXPECT_FLOAT_EQ(c->r, 4.5f);
    EXPECT_FLOAT_EQ(c->centre->x, 100.0f);
    c = h.pc->Make_mirror_circle();
    // Mirrored in x only: 100 becomes 300, so the two add up to 400, and y is kept.
    EXPECT_FLOAT_EQ(c->centre->x, 300.0f);
    EXPECT_FLOAT_EQ(c->centre->y, 300.0f);
    EXPECT_FLOAT_EQ(h.pc->Make_graze_circle()->r, 20.5f);
    EXPECT_FLOAT_EQ(h.pc->Make_item_circle()->r, 80.0f);
}

TEST(Player_hits, Shot_circle_scales_the_shot_radius) {
    ship_test::Reset_services();
    ship_test::upgrades().shot_radius.up = 2.0f;
    Harness h(0, 0, 0, 1, false);
    const int i = static_cast<int>(h.pc->Spawn_shot());
    h.pc->Get_shot(i).radius = 5.0f;
    const Point_obj* c = h.pc->Make_shot_circle(i);
    // The shot's own radius times the upgrade factor: 5 * 2 = 10.
    EXPECT_FLOAT_EQ(c->r, 10.0f);
    EXPECT_FLOAT_EQ(c->centre->x, h.ship().pos->x);
    EXPECT_EQ(h.pc->Get_shot_end(), i + 1);
    EXPECT_EQ(h.pc->Get_shot(i).value, 10);
}

TEST(Player_hits, Zone_c_swings_from_80_to_0_over_666_frames) {
    Harness h(2, 0, 0);
    Point_obj out(0, 0, 0);
    // Writing ticks directly places the zone anywhere in its swing. 666 frames are the way there
    // and back, so the radius is 0 at the midpoint, 333.
    h.pc->zones[2]->ticks = 0;
    EXPECT_NEAR(h.pc->Zone_circle_c(&out)->r, 80.0f, 1e-4);
    h.pc->zones[2]->ticks = 333;
    EXPECT_NEAR(h.pc->Zone_circle_c(&out)->r, 0.0f, 1e-3);
    h.pc->zones[2]->ticks = 666;
    EXPECT_NEAR(h.pc->Zone_circle_c(&out)->r, 80.0f, 1e-3);
    EXPECT_FLOAT_EQ(h.pc->Zone_circle_a(&out)->r, 20.0f);
    EXPECT_FLOAT_EQ(h.pc->Zone_circle_b(&out)->r, 80.0f);
    EXPECT_FLOAT_EQ(h.pc->Satellite_circle(&out)->r, 25.0f);
}

TEST(Player_hits, Bomb_circle_counts_touching) {
    Harness h(0, 2, 0);
    *h.pc->bomb_circle->centre = Float_pair{100.0f, 100.0f};
    h.pc->bomb_circle->r = 100.0f;
    // Circles that just touch count as a hit: 250 - 100 is 150, the sum of radii 100 and 50, while
    // 150.5 is apart. On the slant, offsets of 60 and 80 give a distance of exactly 100.
    const struct {
        float x, y, r;
        bool hits;
    } cases[] = {
        {250.0f, 100.0f, 50.0f, true}, {250.5f, 100.0f, 50.0f, false},  // touching on the right, then apart
        {100.0f, 230.0f, 30.0f, true}, {100.0f, 230.5f, 30.0f, false},  // below
        {160.0f, 180.0f, 0.0f, true},  {160.5f, 180.0f, 0.0f, false},   // a point at distance 100 on a slant
        {100.0f, 100.0f, 0.0f, true},
    };
    for (const auto& c : cases) {
        const Point_obj other(c.x, c.y, c.r);
        EXPECT_EQ(h.pc->Bomb_circle_hits(other), c.hits) << c.x << ", " << c.y << " r " << c.r;
    }
}

TEST(Player_hits, Drains) {
    Harness h(0, 0, 0);
    Ship_rec& s = h.ship();
    h.pc->Drain_hp(1'000'000, 1);
    // The drain stops at 1, so it cannot kill however large the amount; the shield gauge below has
    // the same floor.
    EXPECT_EQ(s.hp, 1);
    EXPECT_EQ(s.exposed, 1);
    h.pc->Drain_shield_gauge(1'000'000);
    EXPECT_EQ(s.shield_gauge, 1);

    // The stock drain only in the normal state; a drained gauge draws a stock.
    s.state = 4;
    h.pc->Drain_shield_stock(2);
    // State 4 is not the normal state, so the stock keeps both.
    EXPECT_EQ(s.shield_stock, 2);
    h.Reach_normal_state();
    h.pc->Drain_shield_stock(2);
    EXPECT_EQ(s.shield_stock, 0);  // one drained, one drawn into the gauge
    EXPECT_EQ(s.shield_gauge, s.shield_gauge_max);
    EXPECT_EQ(s.state, 4);
    EXPECT_EQ(h.pc->state_timer, 50);
    EXPECT_EQ(Singleton<Delete_en>::Get().tint_b, 115);
}

TEST(Player_hits, Difficulty_factor_and_bomb_damage) {
    struct Case {
        unsigned pick2;
        // Power 7006 tells integer from real division: 7006 / 7 is 1000 in integers and gives
        // 160000, while a fraction kept would add about 34, far beyond the tolerance.
        int difficulty;
        int power;
        int flag;
        int damage;
    } cases[] = {
        {0, 0, 25000, -1, 35000},  // 25000 / 2.5 + 25000
        {0, 3, 25000, -1, 17500},  // x 1/2
        {0, 4, 25000, -1, 23333},  // x 2/3
        {0, 5, 0, -1, 16666},
        {1, 0, 7006, -1, 0},                 // nothing without upgrade 5
        {1, 0, 7006, 5, (1000 + 3000) * 40},  // p / 7 in integers
        {2, 0, 30000, -1, 25000},
        {12, 0, 30000, -1, 55000},
        {3, 0, 30000, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pick " + std::to_string(c.pick2) + " difficulty " + std::to_string(c.difficulty));
        ship_test::Reset_services();
        if (c.flag >= 0) ship_test::upgrades().flag[static_cast<std::size_t>(c.flag)] = 1;
        Harness h(0, c.pick2, 0, c.difficulty, false);
        h.ship().power = c.power;
        // A tolerance of 1 leaves the rounding open: 25000 * 2/3 is 16666.67, and both 16666 and
        // 16667 pass.
        EXPECT_NEAR(h.pc->Bomb_damage(), c.damage, 1);
    }
    Harness beam(0, 1, 0, 0);
    beam.ship().power = 10000;
    EXPECT_EQ(beam.pc->Beam_damage(), 65000);
    Harness other(0, 2, 0, 0);
    EXPECT_EQ(other.pc->Beam_damage(), 0);
}

TEST(Player_hits, Critical_hits_triple_shot_damage) {
    Harness h(0, 0, 0);
    const int i = static_cast<int>(h.pc->Spawn_shot());
    h.pc->Get_shot(i).value = 1000;
    EXPECT_EQ(h.pc->Shot_damage(i, 0, 0), 1000);
    // Set after the ship was built, so the factor is read at the time of the hit.
    ship_test::upgrades().critical.up = 2.0f;  // every roll is critical
    EXPECT_EQ(h.pc->Shot_damage(i, 0, 0), 3000);
    EXPECT_TRUE(ship_test::Sound_requested(81));
    // The unused multipliers read as a whole.
    h.pc->triple_damage = 1;
    h.pc->streak = 1;
    h.pc->streak_count = 20;
    // Three factors of 3 multiply: the critical hit still in force, triple_damage, and the streak
    // at a count of 20. 1000 becomes 27000.
    EXPECT_EQ(h.pc->Shot_damage(i, 0, 0), 1000 * 3 * 3 * 3);
}

TEST(Player_hits, Random_bomb_kinds_cover_the_whole_roll) {
    // Rnd_Get(100) can answer 100, which counts with 98-99.
    const struct {
        int (*pred)(int);
        int kind;
    } cases[] = {
        {[](int r) { return static_cast<int>(r == 100); }, 2},
        {[](int r) { return static_cast<int>(r == 98); }, 2},
        {[](int r) { return static_cast<int>(r == 97); }, 3},
        {[](int r) { return static_cast<int>(r == 85); }, 4},
        {[](int r) { return static_cast<int>(r == 84); }, 1},
    };
    for (const auto& c : cases) {
        // With slots 0 and 1 taken, the new bomb lands in slot 2, which is the one checked.
        Harness h(0, 1, 0);  // two bombs held
        const int seed = Seed_giving(100, c.pred);
        Rnd_Seed(seed);
        h.pc->Add_random_bomb();
        EXPECT_EQ(h.ship().bomb[2], c.kind) << seed;
    }
    Harness pending(0, 1, 0);
    // Pending loads make the roll answer 0, which falls in the range of kind 1, so no seed is
    // needed.
    Singleton<m_ASync>::Get().loads_pending = 1;
    pending.pc->Add_random_bomb();
    EXPECT_EQ(pending.ship().bomb[2], 1);
}

TEST(Player_hits, A_dodge_stays_inside_and_fails_when_boxed_in) {
    ship_test::Reset_services();
    ship_test::upgrades().flag[4] = 1;
    Harness h(1, 0, 0, 1, false);
    *h.ship().pos = Float_pair{0.0f, 0.0f};
    const Point_obj bullet(0.0f, 0.0f, 3.0f);
    // The dodge succeeds on a roll above 39; 39 and below fail, as tested further down.
    Rnd_Seed(Seed_giving(100, [](int r) { return r > 39; }));
    ASSERT_EQ(h.pc->Try_dodge_circle(bullet), 1);
    const Float_pair p = *h.ship().pos;
    // The ship starts in the corner with the bullet on top of it, so a dodge towards negative x or
    // y would leave the field.
    EXPECT_GE(p.x, 0.0f);
    EXPECT_GE(p.y, 0.0f);
    EXPECT_FALSE(Hit_circle_circle(*h.pc->Make_hit_circle(), bullet));
    EXPECT_TRUE(ship_test::Sound_requested(66));

    *h.ship().pos = Float_pair{0.0f, 0.0f};
    // A radius of 500 leaves no free place in reach. The dodge must then fail and put the ship
    // back where it was.
    const Point_obj wall(0.0f, 0.0f, 500.0f);
    Rnd_Seed(Seed_giving(100, [](int r) { return r > 39; }));
    EXPECT_EQ(h.pc->Try_dodge_circle(wall), 0);
    EXPECT_FLOAT_EQ(h.ship().pos->x, 0.0f);

    // A failed first roll, and no upgrade or no load-free frame: no dodge.
    Rnd_Seed(Seed_giving(100, [](int r) { return r <= 39; }));
    EXPECT_EQ(h.pc->Try_dodge_circle(bullet), 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    EXPECT_EQ(h.pc->Try_dodge_circle(bullet), 0);
    // Cleared so that pending loads are not what refuses the last dodge.
    Singleton<m_ASync>::Get().loads_pending = 0;
    Harness other(0, 0, 0);
    EXPECT_EQ(other.pc->Try_dodge_circle(bullet), 0);
}

TEST(Player_hits, Answering_shot_aims_at_its_target) {
    Harness h(0, 0, 0, 0);
    *h.ship().pos = Float_pair{100.0f, 100.0f};
    h.ship().power = 30000;
    h.pc->Fire_shot_at(5, 2, Float_pair{200.0f, 100.0f});
    const Bullet_rec& b = h.pc->Get_shot(0);
    // The target is level with the ship and to its right, which is angle 0.
    EXPECT_NEAR(b.angle, 0.0, 1e-9);
    EXPECT_FLOAT_EQ(b.speed, 20.0f);
    EXPECT_EQ(b.colour, 2);
    EXPECT_EQ(b.value, 17000 * 30);
    EXPECT_GE(b.radius, 20.0f);
}
