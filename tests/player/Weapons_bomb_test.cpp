/*
 * Checks bombs, specials, volleys and the per-frame behaviour of fired objects by setting a few
 * ship fields, calling one Player_control routine and reading the ship, the pools and the sounds
 * played. Start_bomb sets the state and the timer, Step_bomb handles the current timer value and
 * counts it down, and the volleys decide from that timer what to fire. Update_shots then moves and
 * ends the objects, one frame per call, with an object's first update being its frame 0. Upgrade
 * flags and singletons lie outside the Ship, so tests that change them put them back. Where one
 * Ship fires several volleys, Clear_pools must come between them for the counts to hold.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Weapons_fixture.h"
#include "player/Player_weapons.h"

using weapons_test::Ship;
using weapons_test::Sounds;
using weapons_test::upgrades;

namespace {

// Keep these digits: the fan test compares angles with -pi / 2 by EXPECT_DOUBLE_EQ, and a constant
// with more digits would differ by far more than that allows.
constexpr double pi = 3.141592653589;

// The angle between two directions, brought into (-pi, pi].
double turn(double from, double to) {
    // fmod leaves a result strictly between -2 pi and 2 pi, so one correction either way is
    // enough. From 3 to -3 the difference is -6, which becomes about 0.283, the short way round.
    double d = std::fmod(to - from, 2 * pi);
    if (d > pi) d -= 2 * pi;
    if (d <= -pi) d += 2 * pi;
    return d;
}

TEST(Bomb, Timer_and_move_flag_by_second_pick) {
    // Indexed by second pick.
    const int timers[15] = {350, 250, 300, 220, 400, 300, 450, 250, 333, 300, 400, 333, 100, 100, 100};
    for (unsigned p = 0; p < 15; ++p) {
        Ship s(0, p);
        s.ship().bomb[0] = 1;
        s.pc->Start_bomb(0);
        EXPECT_EQ(s.ship().state, 7) << p;
        EXPECT_EQ(s.ship().bomb_timer, timers[p]) << p;
        EXPECT_EQ(s.ship().bomb_move, p == 8 ? 1 : 0) << p;
        EXPECT_EQ(s.pc->bomb_started, 1);
        // The full-screen flash on layer 1, except for second pick 1's upgraded bomb.
        EXPECT_EQ(Singleton<FLASH_SCREEN>::Get().active, 1) << p;
    }
    Ship s(0, 0);
    // 15 is one past the last pick. Start_bomb must then leave the timer alone and write a debug
    // line.
    s.pc->pick2 = 15;
    s.ship().bomb_timer = 77;
    s.pc->Start_bomb(0);
    EXPECT_EQ(s.ship().bomb_timer, 77);
    // Has to be an ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(test_control::Debug_lines().empty());
    EXPECT_NE(test_control::Debug_lines().back().find(L"自機の種類が異常です"), std::wstring::npos);

    Ship up(0, 1);
    upgrades().flag[5] = 1;
    up.pc->Start_bomb(0);
    EXPECT_EQ(Singleton<FLASH_SCREEN>::Get().active, 0);
    upgrades().flag[5] = 0;
}

// A bomb slot holds the kind of the bomb, and using it applies that kind's effects. The factor
// starts at 1.25 so that three outcomes can be told apart: kinds 2 and 3 set 1.5, kinds 1 and 4
// set 1.0, and the automatic bomb leaves 1.25 and gives none of the kind's effects.
TEST(Bomb, Kinds_act_on_shield_power_and_factor) {
    struct Case {
        int kind;
        bool automatic;
        bool refills, full_power;
        float factor;
    };
    const Case cases[] = {
        {1, false, false, false, 1.0f}, {2, false, true, true, 1.5f}, {3, false, false, true, 1.5f},
        {4, false, true, false, 1.0f},  {2, true, false, false, 1.25f},  // the automatic bomb keeps the factor
    };
    for (const Case& c : cases) {
        Ship s(0, 0);
        // Read before the stock is emptied, because this is the amount a refill must restore.
        const int full_stock = s.ship().shield_stock;
        s.ship().shield_stock = 0;
        s.ship().power = 1234;
        s.ship().bomb_power = 1.25f;
        // Two slots are filled because the automatic bomb takes two.
        s.ship().bomb = {c.kind, c.kind, 0, 0, 0, 0, 0, 0, 0, 0};
        s.pc->Start_bomb(c.automatic ? 1 : 0);
        EXPECT_EQ(s.ship().shield_stock, c.refills ? full_stock : 0) << c.kind;
        EXPECT_EQ(s.ship().power, c.full_power ? 50000 : 1234) << c.kind;
        EXPECT_FLOAT_EQ(s.ship().bomb_power, c.factor) << c.kind;
    }
}

TEST(Bomb, Used_bombs_shift_down_within_the_capacity) {
    Ship s(0, 0);
    // The arrays below rely on a capacity of 5: only the first five slots take part, and those
    // freed at the end become 0. Using one bomb turns 2, 3, 4, 1, 1 into 3, 4, 1, 1, 0, and using
    // two more leaves 1, 1.
    ASSERT_EQ(upgrades().Value(upgrades().bomb_capacity), 5);
    s.ship().bomb = {2, 3, 4, 1, 1, 0, 0, 0, 0, 0};
    s.pc->Start_bomb(0);
    EXPECT_EQ(s.ship().bomb, (std::array<std::int32_t, 10>{3, 4, 1, 1, 0, 0, 0, 0, 0, 0}));
    s.pc->Start_bomb(1);  // the automatic bomb uses two
    EXPECT_EQ(s.ship().bomb, (std::array<std::int32_t, 10>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Upgrade 28 (any pick 9) saves a bomb on one draw in five, and always while loads are pending.
TEST(Bomb, Upgrade_28_saves_a_bomb) {
    {
        Ship s(9, 0);
        upgrades().flag[28] = 1;
        Singleton<m_ASync>::Get().loads_pending = 1;
        s.ship().bomb = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
        s.pc->Start_bomb(0);
        Singleton<m_ASync>::Get().loads_pending = 0;
        // Slot 2 still being filled shows that nothing shifted; a used bomb would have left 1, 1,
        // 0.
        EXPECT_EQ(s.ship().bomb[2], 1);
    }
    int saved = 0, expected = 0;
    Ship s(9, 0);
    upgrades().flag[28] = 1;
    // The draws are recorded first and the generator is then reseeded, so Start_bomb meets the
    // same numbers. This holds only while each call takes exactly one draw from this generator; an
    // extra draw anywhere in Start_bomb would put the two sequences out of step.
    Rnd_Seed(99);
    int draws[200];
    for (int& d : draws) d = Rnd_Get(100);
    Rnd_Seed(99);
    for (int i = 0; i < 200; ++i) {
        // Restocked on every pass. A spent bomb shifts 1, 1 to 1, 0, so slot 1 tells whether it
        // was saved.
        s.ship().bomb = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        s.pc->Start_bomb(0);
        saved += s.ship().bomb[1] == 1 ? 1 : 0;
        expected += draws[i] < 20 ? 1 : 0;
    }
    EXPECT_EQ(saved, expected);
    // Without this the test would also pass if both counts were 0.
    EXPECT_GT(saved, 0);
    upgrades().flag[28] = 0;
}

TEST(Bomb, Hurting_flags_shakes_and_circle) {
    {
        Ship s(0, 0);
        s.ship().bomb[0] = 1;
        s.pc->Start_bomb(0);
        int hurting = 0;
        while (s.ship().bomb_timer >= 0) {
            // Taken before the step, because Step_bomb acts on this value and then lowers it.
            const int t = s.ship().bomb_timer;
            s.pc->Step_bomb();
            hurting += s.pc->bomb_hurting;
            // The flag is up from t = 209 down to t = 10, which makes the 200 frames counted
            // below. The shake starts one step earlier, at 210.
            EXPECT_EQ(s.pc->bomb_hurting, (t >= 10 && t < 210) ? 1 : 0) << t;
            if (t == 210) {
                EXPECT_EQ(Singleton<SCREEN_IMPACT>::Get().active, 1);
                EXPECT_FLOAT_EQ(Singleton<SCREEN_IMPACT>::Get().amp_x, 3.0f);
                EXPECT_EQ(Singleton<SCREEN_IMPACT>::Get().frames_left, 80);
            }
        }
        EXPECT_EQ(hurting, 200);
    }
    {
        Ship s(0, 2);
        s.ship().bomb[0] = 1;
        s.pc->Start_bomb(0);
        s.pc->Step_bomb();
        // The radius falls from 600 at T = 300 to 100 at T = 150, which is 500 / 150 or 3.3333 a
        // step, and stays at 100 from there. At T = 151 it is therefore 103.3333.
        EXPECT_FLOAT_EQ(s.pc->bomb_circle->r, 600.0f);
        EXPECT_FLOAT_EQ(s.pc->bomb_circle->centre->x, s.ship().pos->x);
        while (s.ship().bomb_timer > 150) s.pc->Step_bomb();
        EXPECT_NEAR(s.pc->bomb_circle->r, 100.0f + 3.3333333f, 1e-3);  // T = 151
        s.pc->Step_bomb();
        s.pc->Step_bomb();
        EXPECT_FLOAT_EQ(s.pc->bomb_circle->r, 100.0f);
        while (s.ship().bomb_timer > 10) s.pc->Step_bomb();
        s.pc->Step_bomb();
        EXPECT_EQ(s.pc->bomb_hurting, 1);  // T = 10
        s.pc->Step_bomb();
        EXPECT_EQ(s.pc->bomb_hurting, 0);  // T = 9
    }
}

// Second pick 8 carries the ship to (W/2, 350), (W/2, 450) and (W/2, 350), then hands it back at T = 30.
TEST(Bomb, Pick_8_moves_the_ship_and_gives_control_back) {
    // Runs the whole bomb through Update with the right button held, so a push that got through
    // during the carried part would show in x. The start at (60, 100) is well away from the first
    // target, so that move is a real one.
    Ship s(0, 8);
    s.ship().pos->x = 60.0f;
    s.ship().pos->y = 100.0f;
    s.ship().bomb[0] = 1;
    s.pc->Start_bomb(0);
    struct Stop {
        // The timer value before the update in which the ship arrives.
        int after_t;
        float y;
    };
    // Each move ends one step short of its target (the law's last step is taken at t = n - 1).
    const Stop stops[] = {{274, 350.0f}, {154, 450.0f}, {84, 350.0f}};
    std::size_t next = 0;
    while (s.ship().state == 7) {
        const int t = s.ship().bomb_timer;
        s.Hold(2, true);  // the player pushes right all along
        s.pc->game_state = 2;
        s.pc->Update();
        if (next < 3 && t == stops[next].after_t) {
            EXPECT_NEAR(s.ship().pos->x, 200.0f, 0.5f) << t;
            EXPECT_NEAR(s.ship().pos->y, stops[next].y, 0.5f) << t;
            ++next;
        }
        if (t > 30) {
            EXPECT_EQ(s.ship().bomb_move, 1) << t;
            // While the ship is still on its first move x has no fixed value, so it is compared
            // with itself; from t = 272 down it must stay at the middle.
            EXPECT_NEAR(s.ship().pos->x, t < 273 ? 200.0f : s.ship().pos->x, 0.5f) << t;
        }
        if (t == 30) {
            EXPECT_EQ(s.ship().bomb_move, 0);
        }
    }
    // Shows that all three stops were met, since a stop that is never reached would fail no check
    // in the loop.
    EXPECT_EQ(next, 3u);
    EXPECT_GT(s.ship().pos->x, 200.0f);  // moved by the player again
    EXPECT_EQ(s.ship().state, 4);
}

TEST(Special, Start_by_second_pick) {
    Ship s(0, 0);
    s.ship().special_gauge = 4000;
    s.ship().pos->x = 123.0f;
    s.pc->Start_special(0);
    EXPECT_EQ(s.ship().state, 4);
    EXPECT_EQ(s.ship().special_on, 1);
    EXPECT_EQ(s.ship().special_gauge, 0);
    EXPECT_FLOAT_EQ(s.ship().special_pos->x, 123.0f);
    // The timer is the upgrade factor times 20, cut to a whole number.
    EXPECT_EQ(s.pc->state_timer, static_cast<int>(upgrades().Get_special_invincibility_factor() * 20.0f));
    EXPECT_EQ(Sounds(), (std::set<int>{26}));

    // Kept: second pick 8's free special after a death changes neither state nor gauge nor timer.
    Ship k(0, 8);
    // Values that a normal start would change, so that the kept ones can be recognised.
    k.ship().state = 1;
    k.ship().special_gauge = 1500;
    k.pc->state_timer = 42;
    k.pc->Start_special(1);
    EXPECT_EQ(k.ship().state, 1);
    EXPECT_EQ(k.ship().special_gauge, 1500);
    EXPECT_EQ(k.pc->state_timer, 42);

    Ship q(0, 5);
    q.pc->Start_special(0);
    EXPECT_TRUE(Sounds().empty());  // second pick 5's special is silent

    Ship t(0, 3);
    t.pc->state_timer = 9;
    t.pc->Start_special(0);
    // Second pick 3 does not set the state timer, so the 9 survives.
    EXPECT_EQ(t.pc->state_timer, 9);
}

// Second picks 12-14 keep their gauge at the start and drain it by 50 a frame while the button is held.
TEST(Special, Picks_12_to_14_drain_the_gauge_while_held) {
    Ship s(0, 13);
    // Not a multiple of 50, so that the floor is tested: 120, 70, 20, then 0 and not -30. The step
    // that reaches 0 leaves the special on, and the next one, finding the gauge empty, turns it
    // off.
    s.ship().special_gauge = 120;
    s.pc->Start_special(0);
    EXPECT_EQ(s.ship().special_gauge, 120);
    EXPECT_EQ(s.pc->state_timer, 1);
    EXPECT_EQ(Sounds(), (std::set<int>{76}));
    s.Hold(5, true);
    s.pc->Step_special();
    EXPECT_EQ(s.ship().special_gauge, 70);
    s.pc->Step_special();
    s.pc->Step_special();
    EXPECT_EQ(s.ship().special_gauge, 0);  // not below 0
    EXPECT_EQ(s.ship().special_on, 1);
    s.pc->Step_special();
    EXPECT_EQ(s.ship().special_on, 0);  // empty
    s.Hold(5, false);
}

TEST(Special, Beam_rectangles_close_on_the_33rd_frame) {
    Ship s(0, 1);
    s.ship().special_pos->x = 100.0f;
    s.ship().special_pos->y = 200.0f;
    for (int i = 0; i < 2; ++i) {
        s.ship().special_timer = 32;
        const Area_rect a = *s.pc->Make_beam_rect(i);
        // Rectangle 0 closes in width and rectangle 1 in height, so each is measured along its own
        // closing side. From frame 33 that side is zero or negative, which makes the rectangle
        // empty.
        EXPECT_GT(i == 0 ? a.right - a.left : a.bottom - a.top, 0.0f) << i;
        s.ship().special_timer = 33;
        const Area_rect b = *s.pc->Make_beam_rect(i);
        EXPECT_LE(i == 0 ? b.right - b.left : b.bottom - b.top, 0.0f) << i;
    }
    s.ship().special_timer = 0;
    const Area_rect v = *s.pc->Make_beam_rect(0);
    EXPECT_FLOAT_EQ(v.left, 85.0f);
    EXPECT_FLOAT_EQ(v.top, -10.0f);
    EXPECT_FLOAT_EQ(v.bottom, 450.0f);
    const Area_rect f = *s.pc->Make_front_rect();
    EXPECT_FLOAT_EQ(f.left, 0.0f);
    EXPECT_FLOAT_EQ(f.top, -100.0f);
    EXPECT_FLOAT_EQ(f.bottom, 150.0f);
}

// Volleys read the bomb timer t.
TEST(Volley, Pick_1_fan_closes_to_straight_beams) {
    Ship s(0, 1);
    // The half-width is pi / 4 x (t - 60) / 190, which is 0 at t = 60, so every beam points
    // straight up.
    s.ship().bomb_timer = 60;
    s.pc->Bomb_volley1();
    ASSERT_EQ(s.Live_lasers(), 10);
    for (int k = 0; k < 10; ++k) {
        const Laser_rec& l = s.pc->lasers->Get_laser(k);
        EXPECT_DOUBLE_EQ(l.angle, -pi / 2);
        EXPECT_FLOAT_EQ(l.width, 5.0f);
        EXPECT_EQ(l.colour_override, k % 2 == 1 ? 7 : 0);
        EXPECT_EQ(l.state, -1);
    }
    // At t = 109 the fan's half-width is pi/4 x 49/190 by the fan's own formula.
    s.Clear_pools();
    s.ship().bomb_timer = 109;
    double widest = 0.0;
    // The angles vary within the fan, so the widest of twenty volleys is taken. The upper bound is
    // the formula's limit, and the lower one, 40 / 190 against 49 / 190, shows that the fan really
    // opens that far.
    for (int n = 0; n < 20; ++n) {
        s.pc->Bomb_volley1();
        for (int i = 0; i <= s.pc->lasers->Get_top_index(); ++i)
            widest = std::max(widest, std::fabs(s.pc->lasers->Get_laser(i).angle + pi / 2));
        s.Clear_pools();
    }
    EXPECT_LE(widest, pi / 4 * 49 / 190 + 1e-9);
    EXPECT_GT(widest, pi / 4 * 40 / 190);
}

TEST(Volley, Pick_3_lasers_only_at_100_and_their_life) {
    Ship s(0, 3);
    s.ship().power = 20000;
    // 101 and 99 enclose the laser volley at 100, and 220 lies just before the shots at 219, so a
    // schedule that is off by one is noticed.
    for (int t : {101, 99, 159, 220}) {
        s.ship().bomb_timer = t;
        s.pc->Bomb_volley3();
        EXPECT_EQ(s.Live_lasers() + s.Live_shots(), 0) << t;
    }
    s.ship().bomb_timer = 219;
    s.pc->Bomb_volley3();
    EXPECT_EQ(s.Live_shots(), 2);
    EXPECT_EQ(Sounds(), (std::set<int>{3, 4, 39, 40}));
    // Integer division: 20000 / 7 is 2857, so the base is 9857. For the lasers at 100 it is 2000 +
    // 7000 = 9000.
    EXPECT_EQ(s.pc->shots->Rec(0).value, weapons::bomb_value(20000 / 7 + 7000, 0, 1.0f));
    s.Clear_pools();

    s.ship().bomb_timer = 100;
    s.pc->Bomb_volley3();
    ASSERT_EQ(s.Live_lasers(), 60);
    const Laser_rec& l = s.pc->lasers->Get_laser(0);
    EXPECT_EQ(l.value, weapons::bomb_value(20000 / 10 + 7000, 0, 1.0f));
    // Full height in 10 frames, thinning until frame 60, gone at 60.
    for (int f = 0; f < 10; ++f) s.pc->Update_shots();
    EXPECT_FLOAT_EQ(l.length, 2100.0f);
    EXPECT_FLOAT_EQ(l.width, 20.0f);
    // Frames 10 to 59, after which all 60 lasers still live; the next update is frame 60 and
    // removes them.
    for (int f = 10; f < 60; ++f) s.pc->Update_shots();
    EXPECT_EQ(s.Live_lasers(), 60);
    s.pc->Update_shots();
    EXPECT_EQ(s.Live_lasers(), 0);
}

TEST(Volley, Pick_4_columns_and_the_closing_row) {
    struct Case {
        int t;
        int shots;
        std::set<int> sounds;
    };
    const Case cases[] = {
        {10, 20, {3, 4, 39, 40}},  // only the row
        {80, 10, {3, 40}},         // columns 0 and 3
        {399, 10, {3, 40}},
        {374, 10, {3, 4}},
        {0, 20, {3, 4, 39, 40}},
        {60, 10, {3, 4}},
        {300, 10, {39, 40}},
    };
    for (const Case& c : cases) {
        Ship s(0, 4);
        s.ship().power = 40000;
        s.ship().bomb_timer = c.t;
        s.pc->Bomb_volley4();
        EXPECT_EQ(s.Live_shots(), c.shots) << c.t;
        EXPECT_EQ(Sounds(), c.sounds) << c.t;
        const Bullet_rec& b = s.pc->shots->Rec(0);
        EXPECT_FLOAT_EQ(b.pos->y, 440.0f);
        EXPECT_FLOAT_EQ(b.radius, 10.0f);
        // Same steps as the expected result needs: bomb_value is cut to an int first, then
        // multiplied by 0.7 in single precision and cut again. Merging the two steps could change
        // the last digit.
        EXPECT_EQ(b.value, static_cast<int>(static_cast<float>(weapons::bomb_value(8000.0f, 0, 1.0f)) * 0.7f));
    }
    // Every column position lies within 50 pixels of the sides after a fresh draw.
    Ship s(0, 4);
    s.ship().bomb_timer = 0;
    s.pc->Bomb_volley4();
    for (int c : s.pc->bomb_columns) {
        EXPECT_GE(c, 50);
        EXPECT_LE(c, 350);
    }
}

TEST(Volley, Pick_2_ladder_opens_rung_by_rung) {
    Ship s(0, 2);
    s.pc->Special_beams2();
    ASSERT_EQ(s.Live_lasers(), 10);
    // A reference into the pool, so the later checks see the same record as the updates change it.
    const Laser_rec& rung = s.pc->lasers->Get_laser(1);  // opens at frame 5
    EXPECT_FLOAT_EQ(rung.aux1, 5.0f);
    EXPECT_NEAR(std::hypot(rung.pos->x - s.ship().pos->x, rung.pos->y - s.ship().pos->y), 75.0, 1e-3);
    // Five updates cover frames 0 to 4, before the rung opens. Going by the numbers, hits_on is 1
    // while it is closed and 0 once it is open.
    for (int f = 0; f < 5; ++f) s.pc->Update_shots();
    EXPECT_EQ(rung.hits_on, 1);
    s.pc->Update_shots();  // f = 5
    EXPECT_EQ(rung.hits_on, 0);
    EXPECT_NEAR(rung.length, 5.0f + 133.33333f, 1e-3);
    // The rung has thinned to nothing by frame 24 and is freed at frame 25, 20 frames after it
    // opened.
    for (int f = 6; f < 25; ++f) s.pc->Update_shots();
    EXPECT_EQ(rung.active, 1);
    EXPECT_NEAR(rung.width, 0.0f, 1e-4);
    s.pc->Update_shots();  // f = 25
    EXPECT_EQ(rung.active, 0);
}

TEST(Tags, Per_frame_behaviours) {
    {  // Ship type 1's laser follows the ship through its frame 10.
        Ship s(1, 0);
        s.ship().power = 30000;
        s.pc->Fire_by_type(0);
        const Laser_rec& l = s.pc->lasers->Get_laser(0);
        for (int f = 0; f <= 10; ++f) {
            ASSERT_EQ(l.active, 1) << f;
            // The ship moves before the update, so the laser must take the position of the same
            // frame. At f = 10 the record is freed, and its position is no longer checked.
            s.ship().pos->x = 100.0f + f;
            s.pc->Update_shots();
            if (f < 10) {
                EXPECT_NEAR(l.pos->x, 100.0f + f, 1e-3);
            }
        }
        EXPECT_EQ(l.active, 0);
    }
    {  // Second pick 4's circling shot grows by 1 percent a frame, truncated: 99 never grows.
        Ship s(0, 4);
        // 99 x 1.01 is 99.99, cut back to 99 on every frame, while 1000 becomes 1010.
        for (int v : {99, 1000}) {
            Bullet_rec& b = s.pc->shots->Rec(static_cast<int>(s.pc->Spawn_shot()));
            b.state = -1;
            b.value = v;
            b.speed = 0.0f;
            b.grace = 1000;
            b.work1 = 100.0f;
            b.work2 = 200.0f;
        }
        s.pc->Update_shots();
        EXPECT_EQ(s.pc->shots->Rec(0).value, 99);
        EXPECT_EQ(s.pc->shots->Rec(1).value, 1010);
        EXPECT_FLOAT_EQ(s.pc->shots->Rec(1).pos->x, 150.0f);  // the centre plus 50 at phase 0
        for (int f = 1; f < 5; ++f) s.pc->Update_shots();
        EXPECT_EQ(s.pc->shots->Rec(0).value, 99);
        // Five updates of 0.25 each; the first one placed the shot before the phase advanced.
        EXPECT_FLOAT_EQ(s.pc->shots->Rec(1).work4, 1.25f);
    }
    {  // Upgrade 45's lasers turn by r x pi / (50 - f), then r x pi / 10, and go after frame 149.
        Ship s(0, 0);
        upgrades().flag[45] = 1;
        Laser_rec& l = s.pc->lasers->Get_laser(s.pc->lasers->Spawn());
        l.state = -111;
        l.aux1 = -1.0f;
        l.is_protected = 1;
        for (int f = 0; f < 29; ++f) s.pc->Update_shots();
        double before = l.angle;
        s.pc->Update_shots();  // f = 29
        // At f = 29 the divisor is 50 - 29 = 21, and from f = 30 it is fixed at 10. The sign comes
        // from aux1 = -1, and turn() keeps a wrapped angle from spoiling the difference.
        EXPECT_NEAR(turn(before, l.angle), -pi / 21, 1e-9);
        before = l.angle;
        s.pc->Update_shots();  // f = 30
        EXPECT_NEAR(turn(before, l.angle), -pi / 10, 1e-9);
        for (int f = 31; f < 150; ++f) s.pc->Update_shots();
        EXPECT_EQ(l.active, 1);
        s.pc->Update_shots();  // f = 150
        EXPECT_EQ(l.active, 0);
        upgrades().flag[45] = 0;
    }
    {  // Ship type 4's side shots drift for 50 frames and all of them climb faster and fade in.
        Ship s(4, 0);
        s.ship().frame = 0;
        s.ship().power = 10000;
        s.pc->Fire_by_type(0);
        ASSERT_EQ(s.Live_shots(), 3);
        for (int i = 0; i < 3; ++i) s.pc->shots->Rec(i).grace = 1000;
        for (int f = 0; f < 60; ++f) s.pc->Update_shots();
        const Bullet_rec& centre = s.pc->shots->Rec(0);
        const Bullet_rec& right = s.pc->shots->Rec(1);
        // Of the 60 updates only the first 50 add 0.15, so the sideways speed ends at 8.5.
        EXPECT_NEAR(right.vel->x, 1.0f + 50 * 0.15f, 1e-3);
        EXPECT_NEAR(centre.vel->y, -24.0f, 1e-3);
        EXPECT_FLOAT_EQ(centre.alpha, 80.0f);
        EXPECT_FLOAT_EQ(right.alpha, 70.0f);
    }
    {  // Ship type 2's lasers throw two sideways shots worth twice their value every third frame.
        Ship s(2, 0);
        s.ship().power = 10000;
        s.pc->Fire_by_type(0);
        s.Clear_pools();
        Laser_rec& l = s.pc->lasers->Get_laser(s.pc->lasers->Spawn());
        // Set up by hand with tag 1 and no speed, so only the sideways shots are tested. They
        // appear on the third update, and 2 x 700 gives 1400.
        l.state = 1;
        l.value = 700;
        l.speed = 0.0f;
        l.pos->x = 50.0f;
        l.pos->y = 60.0f;
        s.pc->Update_shots();
        s.pc->Update_shots();
        EXPECT_EQ(s.Live_shots(), 0);
        s.pc->Update_shots();  // f = 2
        ASSERT_EQ(s.Live_shots(), 2);
        EXPECT_EQ(s.pc->shots->Rec(0).value, 1400);
        EXPECT_EQ(s.pc->shots->Rec(0).graphic, 46);
    }
}

}  // namespace
