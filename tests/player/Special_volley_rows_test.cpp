// The special volleys' objects as they leave the routine: where each one starts, its heading and
// size, its tag, flags and work values, and its start age, object by object in firing order, on a
// ship at (200, 300) of the 400 x 440 play area. Random values come from the independent generator.
#include <gtest/gtest.h>

#include <cmath>

#include "Weapons_fixture.h"
#include "boss/Game_draws.h"

namespace {

using weapons_test::Ship;

constexpr double pi = 3.141592653589;
constexpr double two_pi = 6.283185307178;
constexpr float ship_x = 200.0f, ship_y = 300.0f;

// The ship points at its Ship's play area: the Ship is made in place, then moved to (200, 300).
void place(Ship& s) { *s.ship().pos = Float_pair{ship_x, ship_y}; }

// Headings compared as directions: the pools keep angles in [0, 2 pi) only once they move them.
void expect_heading(double got, double want) {
    EXPECT_NEAR(std::cos(got), std::cos(want), 1e-9);
    EXPECT_NEAR(std::sin(got), std::sin(want), 1e-9);
}

}  // namespace

// Second pick 4: ten shots on a circle of 50 at k pi/5 (pi/5 as 0.6283185307178), facing down,
// each holding the ship's position as its centre and k as its phase.
TEST(Special_volley_rows, Pick_4_rings_the_ship) {
    Ship s(0, 4);
    place(s);
    s.pc->Special_volley4();
    ASSERT_EQ(s.Live_shots(), 10);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const Bullet_rec& b = s.pc->shots->Rec(k);
        EXPECT_FLOAT_EQ(b.pos->x, static_cast<float>(ship_x + 50 * std::cos(k * 0.6283185307178)));
        EXPECT_FLOAT_EQ(b.pos->y, static_cast<float>(ship_y + 50 * std::sin(k * 0.6283185307178)));
        EXPECT_DOUBLE_EQ(b.angle, pi / 2);
        EXPECT_FLOAT_EQ(b.speed, 0.0f);
        EXPECT_EQ(b.graphic, 52);
        EXPECT_EQ(b.state, -1);
        EXPECT_FLOAT_EQ(b.draw_mode, 3.0f);
        EXPECT_EQ(b.is_protected, 1);
        EXPECT_FLOAT_EQ(b.work1, ship_x);
        EXPECT_FLOAT_EQ(b.work2, ship_y);
        EXPECT_FLOAT_EQ(b.work3, static_cast<float>(k));
        EXPECT_FLOAT_EQ(b.work4, 0.0f);
    }
}

// Second pick 5: four arms of four circles, arm by arm; circle c of arm j lies at 20 + 40c along
// S c x 20 degrees + j pi/2 + a, waits until frame 20 - 5c. S is +1 when the second draw is below 0:
// two seeds give both senses.
TEST(Special_volley_rows, Pick_5_arms_curl_in_the_drawn_sense) {
    int senses_seen = 0;
    for (int seed = 1; senses_seen != 3 && seed < 50; ++seed) {
        boss_test::Game_draws g(seed);
        const double a = g.Sym_double(two_pi);
        const int sense = g.Sym_int(10000) < 0 ? 1 : -1;
        const int bit = sense > 0 ? 1 : 2;
        if (senses_seen & bit) continue;
        senses_seen |= bit;
        SCOPED_TRACE(seed);
        Ship s(0, 5);
        place(s);
        Rnd_Seed(seed);
        s.pc->Special_volley5();
        ASSERT_EQ(s.Live_shots(), 16);
        for (int j = 0; j < 4; ++j)
            for (int c = 0; c < 4; ++c) {
                SCOPED_TRACE(testing::Message() << "arm " << j << " circle " << c);
                const Bullet_rec& b = s.pc->shots->Rec(4 * j + c);
                const double r = 20 + 40 * c;
                const double p = sense * c * 0.3490658503987778 + (j * pi / 2 + a);
                EXPECT_FLOAT_EQ(b.pos->x, static_cast<float>(ship_x + r * std::cos(p)));
                EXPECT_FLOAT_EQ(b.pos->y, static_cast<float>(ship_y + r * std::sin(p)));
                EXPECT_EQ(b.graphic, -100);
                EXPECT_DOUBLE_EQ(b.scale, 0.0);
                EXPECT_FLOAT_EQ(b.alpha, 255.0f);
                EXPECT_EQ(b.state, -100);
                EXPECT_EQ(b.is_protected, 1);
                EXPECT_FLOAT_EQ(b.work1, static_cast<float>(20 - 5 * c));
                EXPECT_EQ(b.value, 0);
            }
    }
    EXPECT_EQ(senses_seen, 3);
}

// Second pick 6: two lasers from the ship along the drawn a, 50 and 100 long, turning +1 when a > 0.
TEST(Special_volley_rows, Pick_6_pair_takes_its_sense_from_the_drawn_angle) {
    int senses_seen = 0;
    for (int seed = 1; senses_seen != 3 && seed < 50; ++seed) {
        boss_test::Game_draws g(seed);
        const double a = g.Sym_double(two_pi);
        const int bit = a > 0 ? 1 : 2;
        if (senses_seen & bit) continue;
        senses_seen |= bit;
        SCOPED_TRACE(seed);
        Ship s(0, 6);
        place(s);
        Rnd_Seed(seed);
        s.pc->Special_volley6();
        ASSERT_EQ(s.Live_lasers(), 2);
        for (int k = 0; k < 2; ++k) {
            const Laser_rec& l = s.pc->lasers->Get_laser(k);
            EXPECT_FLOAT_EQ(l.pos->x, ship_x);
            EXPECT_FLOAT_EQ(l.pos->y, ship_y);
            EXPECT_DOUBLE_EQ(l.angle, a);
            EXPECT_FLOAT_EQ(l.length, 50.0f + 50.0f * k);
            EXPECT_FLOAT_EQ(l.width, 5.0f);
            EXPECT_EQ(l.hits_on, 1);
            EXPECT_FLOAT_EQ(l.hit_ratio, 1.0f);
            EXPECT_EQ(l.state, -100);
            EXPECT_EQ(l.is_protected, 1);
            EXPECT_EQ(l.graphic, 61);
            EXPECT_FLOAT_EQ(l.aux1, static_cast<float>(k));
            EXPECT_FLOAT_EQ(l.aux2, 190.0f);
            EXPECT_FLOAT_EQ(l.aux3, a > 0 ? 1.0f : -1.0f);
        }
    }
    EXPECT_EQ(senses_seen, 3);
}

// Second pick 7: one shot up from the ship at 10, its speed kept in its first work value.
TEST(Special_volley_rows, Pick_7_fires_one_shot_up) {
    Ship s(0, 7);
    place(s);
    s.pc->Special_volley7();
    ASSERT_EQ(s.Live_shots(), 1);
    const Bullet_rec& b = s.pc->shots->Rec(0);
    EXPECT_FLOAT_EQ(b.pos->x, ship_x);
    EXPECT_FLOAT_EQ(b.pos->y, ship_y);
    expect_heading(b.angle, -pi / 2);
    EXPECT_FLOAT_EQ(b.speed, 10.0f);
    EXPECT_EQ(b.graphic, 67);
    EXPECT_EQ(b.state, -100);
    EXPECT_EQ(b.is_protected, 1);
    EXPECT_EQ(b.grace, 0);
    EXPECT_FLOAT_EQ(b.work1, 10.0f);
    EXPECT_FLOAT_EQ(b.work2, 0.0f);
}

// Second pick 8: four diagonals from the side edges at y 300 and 500 (-pi/4 from the left edge,
// +pi/4 from the right, x 0 and W = 400); the upgraded ladder: ten rows of two at
// (H x 2 / 9) a + 200 (H = 440: 97.777779 a + 200), row a starting 3a frames late.
TEST(Special_volley_rows, Pick_8_lattice_and_ladder) {
    {
        Ship s(0, 8);
        place(s);
        s.pc->Special_volley8();
        ASSERT_EQ(s.Live_lasers(), 4);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                SCOPED_TRACE(testing::Message() << "row " << i << " edge " << j);
                const Laser_rec& l = s.pc->lasers->Get_laser(2 * i + j);
                EXPECT_FLOAT_EQ(l.pos->x, j == 0 ? 0.0f : 400.0f);
                EXPECT_FLOAT_EQ(l.pos->y, i == 0 ? 300.0f : 500.0f);
                EXPECT_DOUBLE_EQ(l.angle, j == 0 ? -pi / 4 : pi / 4);
                EXPECT_FLOAT_EQ(l.length, 10000.0f);
                EXPECT_FLOAT_EQ(l.width, 2.0f);
                EXPECT_EQ(l.hits_on, 0);
                EXPECT_FLOAT_EQ(l.hit_ratio, 0.4f);
                EXPECT_EQ(l.state, -101);
                EXPECT_EQ(l.is_protected, 1);
                EXPECT_EQ(l.graphic, 27);
                EXPECT_EQ(l.colour_override, 1);
            }
    }
    Ship s(0, 8);
    place(s);
    s.pc->Special_volley8_up();
    ASSERT_EQ(s.Live_lasers(), 20);
    const float rows[10] = {200.0f, 297.77778f, 395.55556f, 493.33333f, 591.11111f,
                            688.88889f, 786.66667f, 884.44444f, 982.22222f, 1080.0f};
    for (int a = 0; a < 10; ++a)
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << "row " << a << " edge " << i);
            const Laser_rec& l = s.pc->lasers->Get_laser(2 * a + i);
            EXPECT_FLOAT_EQ(l.pos->x, i == 0 ? 0.0f : 400.0f);
            EXPECT_NEAR(l.pos->y, rows[a], 2e-4f);
            EXPECT_DOUBLE_EQ(l.angle, i == 0 ? -pi / 4 : pi / 4);
            EXPECT_FLOAT_EQ(l.length, 0.0f);
            EXPECT_FLOAT_EQ(l.width, 20.0f);
            EXPECT_EQ(l.state, -100);
            EXPECT_EQ(l.graphic, 57);
            EXPECT_EQ(l.colour_override, 0);
            EXPECT_EQ(l.frame, -3 * a);
            EXPECT_EQ(l.is_protected, 1);
        }
}

// Second pick 10: two beams anchored on the ship, up-right (-pi/4) then up-left (-3 pi/4), in
// colours 1 and 4, each with its swing sense k.
TEST(Special_volley_rows, Pick_10_beams_anchor_on_the_ship) {
    Ship s(0, 10);
    place(s);
    s.pc->Special_volley10();
    ASSERT_EQ(s.Live_lasers(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Laser_rec& l = s.pc->lasers->Get_laser(k);
        EXPECT_EQ(l.orbit, 1);
        EXPECT_FLOAT_EQ(l.anchor_x, ship_x);
        EXPECT_FLOAT_EQ(l.anchor_y, ship_y);
        EXPECT_DOUBLE_EQ(l.orbit_angle, k == 0 ? -pi / 4 : -3 * pi / 4);
        EXPECT_FLOAT_EQ(l.orbit_radius, 0.0f);
        EXPECT_FLOAT_EQ(l.length, 0.0f);
        EXPECT_FLOAT_EQ(l.width, 15.0f);
        EXPECT_EQ(l.hits_on, 0);
        EXPECT_FLOAT_EQ(l.hit_ratio, 1.0f);
        EXPECT_EQ(l.state, -100);
        EXPECT_FLOAT_EQ(l.draw_mode, 1.0f);
        EXPECT_EQ(l.colour, k == 0 ? 1 : 4);
        EXPECT_EQ(l.colour_override, k == 0 ? 1 : 4);
        EXPECT_FLOAT_EQ(l.aux1, static_cast<float>(k));
    }
}

// Second pick 11: two shots 100 to the right of the ship and 100 below it, each with a heading
// drawn in firing order, circling the ship's position by phase k.
TEST(Special_volley_rows, Pick_11_pair_starts_right_and_below) {
    boss_test::Game_draws g(1234);
    const double a0 = g.Sym_double(two_pi);
    const double a1 = g.Sym_double(two_pi);
    Ship s(0, 11);
    place(s);
    Rnd_Seed(1234);
    s.pc->Special_volley11();
    ASSERT_EQ(s.Live_shots(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Bullet_rec& b = s.pc->shots->Rec(k);
        EXPECT_FLOAT_EQ(b.pos->x, static_cast<float>(ship_x + 100 * std::cos(k * pi / 2)));
        EXPECT_FLOAT_EQ(b.pos->y, static_cast<float>(ship_y + 100 * std::sin(k * pi / 2)));
        EXPECT_DOUBLE_EQ(b.angle, k == 0 ? a0 : a1);
        EXPECT_EQ(b.graphic, 73);
        EXPECT_FLOAT_EQ(b.draw_mode, 3.0f);
        EXPECT_DOUBLE_EQ(b.scale, 0.5);
        EXPECT_EQ(b.state, -100);
        EXPECT_EQ(b.is_protected, 1);
        EXPECT_EQ(b.grace, 200);
        EXPECT_FLOAT_EQ(b.work1, ship_x);
        EXPECT_FLOAT_EQ(b.work2, ship_y);
        EXPECT_FLOAT_EQ(b.work3, static_cast<float>(k));
        EXPECT_EQ(b.value, 0);
    }
}
