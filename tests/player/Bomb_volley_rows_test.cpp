// The bomb volleys' objects as they leave the routine, object by object in firing order, on a ship at
// (200, 300) of the 400 x 440 play area: places, headings, sizes, tags, flags and values. Random values
// come from the independent generator, so a narrowed or one-sided range shows.
#include <gtest/gtest.h>

#include <cmath>

#include "Weapons_fixture.h"
#include "boss/Game_draws.h"

namespace {

using weapons_test::Ship;

constexpr double pi = 3.141592653589;
constexpr float ship_x = 200.0f, ship_y = 300.0f;

void place(Ship& s) { *s.ship().pos = Float_pair{ship_x, ship_y}; }

}  // namespace

// Second pick 1 at t = 109, difficulty 5, power 35000: B = 35000 / 7 + 3000 = 8000, two thirds at
// d 5: int(8000 x 0.6666666) = 5333. Half-width A = pi/4 - 141 x (pi/4) / 190, width 30 - 141 x 25 / 190.
TEST(Bomb_volley_rows, Pick_1_fan_at_the_top_difficulty) {
    const int seed = 901;
    Ship s(0, 1, 5);
    place(s);
    s.ship().power = 35000;
    s.ship().bomb_timer = 109;
    Rnd_Seed(seed);
    boss_test::Game_draws g(seed);
    s.pc->Bomb_volley1();
    ASSERT_EQ(s.Live_lasers(), 10);
    const double half = pi / 4 - 141 * (pi / 4) / 190;
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const int r = g.Sym_int(20);
        const double a = g.Sym_double(half);
        const Laser_rec& l = s.pc->lasers->Get_laser(k);
        EXPECT_FLOAT_EQ(l.pos->x, ship_x);
        EXPECT_FLOAT_EQ(l.pos->y, ship_y + static_cast<float>(r));
        EXPECT_DOUBLE_EQ(l.angle, -pi / 2 + a);
        EXPECT_FLOAT_EQ(l.speed, 48.0f);
        EXPECT_FLOAT_EQ(l.length, 100.0f);
        EXPECT_NEAR(l.width, 30.0f - 141.0f * 25.0f / 190.0f, 1e-4f);  // 11.447368
        EXPECT_EQ(l.graphic, 16);
        EXPECT_EQ(l.hits_on, 1);
        EXPECT_EQ(l.state, -1);
        EXPECT_EQ(l.is_protected, 0);
        EXPECT_EQ(l.colour_override, k % 2 == 1 ? 7 : 0);
        EXPECT_EQ(l.value, 5333);
    }
}

// With upgrade 5: two protected beams falling from above, x in [0, 400], y in [-900, -300], width 10-20.
// Power 14000 at d 0: B = 2000 + 3000 = 5000.
TEST(Bomb_volley_rows, Pick_1_with_upgrade_5_drops_two_beams) {
    const int seed = 902;
    Ship s(0, 1);
    place(s);
    s.ship().power = 14000;
    Rnd_Seed(seed);
    boss_test::Game_draws g(seed);
    s.pc->Bomb_volley1_up();
    ASSERT_EQ(s.Live_lasers(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const float x = 200.0f + g.Sym_float(200.0f);
        const float y = -600.0f + g.Sym_float(300.0f);
        const float w = 15.0f + g.Sym_float(5.0f);
        const Laser_rec& l = s.pc->lasers->Get_laser(k);
        EXPECT_FLOAT_EQ(l.pos->x, x);
        EXPECT_FLOAT_EQ(l.pos->y, y);
        EXPECT_FLOAT_EQ(l.width, w);
        EXPECT_DOUBLE_EQ(l.angle, pi / 2);
        EXPECT_FLOAT_EQ(l.speed, 60.0f);
        EXPECT_FLOAT_EQ(l.length, 600.0f);
        EXPECT_EQ(l.state, -2);
        EXPECT_EQ(l.is_protected, 1);
        EXPECT_EQ(l.colour_override, 7);
        EXPECT_EQ(l.value, 5000);
    }
}

// Second pick 3: the two sprays of its first row (t in [160, 220)), then the 60 lasers of t = 100.
// Power 21000 at d 0: sprays B = 3000 + 7000, lasers B = 2100 + 7000.
TEST(Bomb_volley_rows, Pick_3_sprays_and_the_curtain) {
    const int seed = 903;
    Ship s(0, 3);
    place(s);
    s.ship().power = 21000;
    s.ship().bomb_timer = 160;  // the first row's last frame as t falls
    Rnd_Seed(seed);
    boss_test::Game_draws g(seed);
    s.pc->Bomb_volley3();
    ASSERT_EQ(s.Live_shots(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const int r1 = g.Sym_int(10);
        const int r2 = g.Sym_int(10);
        const double a = g.Sym_double(pi / 10);
        const Bullet_rec& b = s.pc->shots->Rec(k);
        EXPECT_FLOAT_EQ(b.pos->x, ship_x + static_cast<float>(r1));
        EXPECT_FLOAT_EQ(b.pos->y, ship_y + static_cast<float>(r2));
        EXPECT_DOUBLE_EQ(b.angle, -pi / 2 + a);
        EXPECT_FLOAT_EQ(b.speed, 30.0f);
        EXPECT_EQ(b.graphic, 63);
        EXPECT_EQ(b.state, -100);
        EXPECT_FLOAT_EQ(b.draw_mode, 1.0f);
        EXPECT_FLOAT_EQ(b.alpha, 50.0f);
        EXPECT_EQ(b.is_protected, 1);
        EXPECT_EQ(b.value, 10000);
    }
    s.Clear_pools();
    s.ship().bomb_timer = 100;
    s.pc->Bomb_volley3();
    ASSERT_EQ(s.Live_lasers(), 60);
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        const float x = 200.0f + g.Sym_float(190.0f);
        const double a = g.Sym_double(pi / 5);
        const Laser_rec& l = s.pc->lasers->Get_laser(k);
        EXPECT_FLOAT_EQ(l.pos->x, x);
        EXPECT_FLOAT_EQ(l.pos->y, 0.0f);
        EXPECT_DOUBLE_EQ(l.angle, -pi / 2 + a);
        EXPECT_FLOAT_EQ(l.speed, 0.0f);
        EXPECT_EQ(l.graphic, 18);
        EXPECT_FLOAT_EQ(l.length, 100.0f);
        EXPECT_FLOAT_EQ(l.width, 10.0f);
        EXPECT_FLOAT_EQ(l.hit_ratio, 1.0f);
        EXPECT_EQ(l.state, -1);
        EXPECT_EQ(l.is_protected, 1);
        EXPECT_EQ(l.colour_override, k % 2 == 0 ? 1 : 5);
        EXPECT_EQ(l.value, 9100);
    }
}

// Second pick 4, power 40000 at d 0: V = int(int(40000 x 0.125 + 3000) x 0.7) = int(8000 x 0.7) = 5600.
TEST(Bomb_volley_rows, Pick_4_columns_and_row_shot_by_shot) {
    const int seed = 904;
    {
        SCOPED_TRACE("t = 0: four fresh columns, then the row of 20 across the width");
        Ship s(0, 4);
        place(s);
        s.ship().power = 40000;
        s.ship().bomb_timer = 0;
        Rnd_Seed(seed);
        boss_test::Game_draws g(seed);
        s.pc->Bomb_volley4();
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(s.pc->bomb_columns[static_cast<std::size_t>(j)], static_cast<int>(200.0f + g.Sym_float(150.0f))) << j;
        ASSERT_EQ(s.Live_shots(), 20);
        for (int k = 0; k < 20; ++k) {
            SCOPED_TRACE(k);
            const Bullet_rec& b = s.pc->shots->Rec(k);
            EXPECT_FLOAT_EQ(b.pos->x, 400.0f / 20 * k);  // W / 20 x k
            EXPECT_FLOAT_EQ(b.pos->y, 440.0f);
            EXPECT_FLOAT_EQ(b.vel->x, 0.0f);
            EXPECT_FLOAT_EQ(b.vel->y, 1.0f);
            EXPECT_NEAR(b.angle, k % 2 == 0 ? -0.7 * pi : -0.3 * pi, 1e-12);
            EXPECT_EQ(b.state, k % 2 == 0 ? -10 : -11);
            EXPECT_EQ(b.colour, k % 2 == 0 ? 3 : 4);
            EXPECT_FLOAT_EQ(b.speed, 30.0f);
            EXPECT_EQ(b.graphic, 3);
            EXPECT_FLOAT_EQ(b.radius, 10.0f);
            EXPECT_EQ(b.value, 5600);
        }
    }
    {
        // t = 99: column 0 starts a burst (99 % 100 = 99) and is drawn afresh; column 3 is in its burst
        // ((99 + 75) % 100 = 74) on its kept place; columns 1 (24) and 2 (49) rest.
        SCOPED_TRACE("t = 99");
        Ship s(0, 4);
        place(s);
        s.ship().power = 40000;
        s.pc->bomb_columns = {111, 222, 333, 300};
        s.ship().bomb_timer = 99;
        Rnd_Seed(seed);
        boss_test::Game_draws g(seed);
        s.pc->Bomb_volley4();
        const int c0 = static_cast<int>(200.0f + g.Sym_float(150.0f));
        EXPECT_EQ(s.pc->bomb_columns[0], c0);
        EXPECT_EQ(s.pc->bomb_columns[3], 300);
        ASSERT_EQ(s.Live_shots(), 10);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            const Bullet_rec& b0 = s.pc->shots->Rec(k);
            EXPECT_FLOAT_EQ(b0.pos->x, static_cast<float>(c0 - 40 + 20 * k));
            EXPECT_NEAR(b0.angle, -0.7 * pi, 1e-12);
            EXPECT_EQ(b0.state, -10);
            const Bullet_rec& b3 = s.pc->shots->Rec(5 + k);
            EXPECT_FLOAT_EQ(b3.pos->x, static_cast<float>(300 - 40 + 20 * k));
            EXPECT_NEAR(b3.angle, -0.7 * pi, 1e-12);
            EXPECT_EQ(b3.colour, k % 2 == 0 ? 3 : 4);
        }
    }
    {
        // t = 74: column 1 ((74 + 25) % 100 = 99) starts its burst, turned the other way (-0.3 pi, tag -11).
        SCOPED_TRACE("t = 74");
        Ship s(0, 4);
        place(s);
        s.ship().power = 40000;
        s.pc->bomb_columns = {111, 222, 333, 300};
        s.ship().bomb_timer = 74;
        Rnd_Seed(seed);
        boss_test::Game_draws g(seed);
        s.pc->Bomb_volley4();
        const int c1 = static_cast<int>(200.0f + g.Sym_float(150.0f));
        EXPECT_EQ(s.pc->bomb_columns[1], c1);
        // Column 0: 74 >= 50, in its burst at 111; column 2: (74 + 50) % 100 = 24, resting; column 3 is
        // only live from t > 74.
        ASSERT_EQ(s.Live_shots(), 10);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            EXPECT_FLOAT_EQ(s.pc->shots->Rec(k).pos->x, static_cast<float>(111 - 40 + 20 * k));
            const Bullet_rec& b1 = s.pc->shots->Rec(5 + k);
            EXPECT_FLOAT_EQ(b1.pos->x, static_cast<float>(c1 - 40 + 20 * k));
            EXPECT_NEAR(b1.angle, -0.3 * pi, 1e-12);
            EXPECT_EQ(b1.state, -11);
        }
    }
}

// Second pick 5, power 35000 at d 0: int(1.0 x (35000 / 70 + 600) x 1.0) = 1100; three shots each drawing
// its angle, then its colour.
TEST(Bomb_volley_rows, Pick_5_sprays_three_with_drawn_colours) {
    const int seed = 905;
    Ship s(0, 5);
    place(s);
    s.ship().power = 35000;
    Rnd_Seed(seed);
    boss_test::Game_draws g(seed);
    s.pc->Bomb_volley5();
    ASSERT_EQ(s.Live_shots(), 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const double a = -pi / 2 + g.Sym_double(0.6283185307178);
        const int colour = 1 + g.Get(5);
        const Bullet_rec& b = s.pc->shots->Rec(k);
        EXPECT_FLOAT_EQ(b.pos->x, ship_x);
        EXPECT_FLOAT_EQ(b.pos->y, ship_y);
        EXPECT_DOUBLE_EQ(b.angle, a);
        EXPECT_EQ(b.colour, colour);
        EXPECT_FLOAT_EQ(b.speed, 5.0f);
        EXPECT_EQ(b.graphic, 3);
        EXPECT_FLOAT_EQ(b.draw_mode, 1.0f);
        EXPECT_FLOAT_EQ(b.alpha, 250.0f);
        EXPECT_EQ(b.state, -10);
        EXPECT_EQ(b.is_protected, 1);
        EXPECT_EQ(b.value, 1100);
    }
}

// Second pick 7 at d 5, power 10000: int(0.6666666 x 13000 x 2.5) / 2 = 21666 / 2 = 10833. One start a,
// then per shot its picture's angle; the shots move along k pi/4 + a.
TEST(Bomb_volley_rows, Pick_7_spokes_from_a_drawn_start) {
    const int seed = 907;
    Ship s(0, 7, 5);
    place(s);
    s.ship().power = 10000;
    Rnd_Seed(seed);
    boss_test::Game_draws g(seed);
    s.pc->Bomb_volley7();
    ASSERT_EQ(s.Live_shots(), 8);
    const double a = g.Sym_double(6.283185307178);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const double face = g.Sym_double(6.283185307178);
        const Bullet_rec& b = s.pc->shots->Rec(k);
        EXPECT_DOUBLE_EQ(b.angle, face);
        EXPECT_EQ(b.use_move_angle, 1);
        EXPECT_NEAR(b.move_angle, k * pi / 4 + a, 1e-12);
        EXPECT_FLOAT_EQ(b.speed, 7.0f);
        EXPECT_EQ(b.graphic, 49);
        EXPECT_EQ(b.state, -2);
        EXPECT_FLOAT_EQ(b.draw_mode, 3.0f);
        EXPECT_EQ(b.is_protected, 1);
        EXPECT_EQ(b.grace, 9999);
        EXPECT_EQ(b.value, 10833);
    }
}

// Second pick 8 at t = 250 (below 332, from 213 on): one needle hung at the ship, its beam angle, length,
// anchor distance and swell width drawn in that order.
TEST(Bomb_volley_rows, Pick_8_needle_draws_in_order) {
    const int seed = 908;
    Ship s(0, 8);
    place(s);
    s.ship().bomb_timer = 250;
    Rnd_Seed(seed);
    boss_test::Game_draws g(seed);
    s.pc->Bomb_volley8();
    ASSERT_EQ(s.Live_lasers(), 1);
    const double r = g.Sym_double(pi / 4);
    const float length = 100.0f + g.Sym_float(100.0f);
    const float distance = 300.0f + g.Sym_float(200.0f);
    const float swell = 4.0f + g.Sym_float(2.0f);
    const Laser_rec& l = s.pc->lasers->Get_laser(0);
    EXPECT_EQ(l.state, -220);
    EXPECT_DOUBLE_EQ(l.angle, pi / 2);
    EXPECT_EQ(l.orbit, 1);
    EXPECT_FLOAT_EQ(l.anchor_x, ship_x);
    EXPECT_FLOAT_EQ(l.anchor_y, ship_y);
    EXPECT_DOUBLE_EQ(l.orbit_angle, r - pi / 2);
    EXPECT_FLOAT_EQ(l.length, length);
    EXPECT_FLOAT_EQ(l.width, 0.0f);
    EXPECT_FLOAT_EQ(l.orbit_radius, distance);
    EXPECT_FLOAT_EQ(l.aux1, swell);
    EXPECT_EQ(l.graphic, 23);
    EXPECT_EQ(l.hits_on, 0);
    EXPECT_EQ(l.is_protected, 1);
    EXPECT_EQ(l.value, 0);
}

// Second pick 11 at d 4, power 9000: 9000 / 2.25 + 14000 = 18000; int(0.6666666 x 18000 x 2.5) =
// int(29999.998) = 29999, / 2 = 14999. One shot from the top centre at a drawn angle, its phase the
// ship's frame.
TEST(Bomb_volley_rows, Pick_11_shot_from_the_top_centre) {
    const int seed = 911;
    Ship s(0, 11, 4);
    place(s);
    s.ship().power = 9000;
    s.ship().frame = 37;
    Rnd_Seed(seed);
    boss_test::Game_draws g(seed);
    s.pc->Bomb_volley11();
    ASSERT_EQ(s.Live_shots(), 1);
    const Bullet_rec& b = s.pc->shots->Rec(0);
    EXPECT_FLOAT_EQ(b.pos->x, 200.0f);
    EXPECT_FLOAT_EQ(b.pos->y, 0.0f);
    EXPECT_DOUBLE_EQ(b.angle, g.Sym_double(6.283185307178));
    EXPECT_FLOAT_EQ(b.speed, 0.0f);
    EXPECT_EQ(b.graphic, 73);
    EXPECT_DOUBLE_EQ(b.scale, 0.5);
    EXPECT_EQ(b.state, -200);
    EXPECT_EQ(b.grace, 100);
    EXPECT_FLOAT_EQ(b.work1, 37.0f);
    EXPECT_EQ(b.value, 14999);
}
