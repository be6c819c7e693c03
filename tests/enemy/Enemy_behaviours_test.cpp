/*
 * Places single bullets and lasers in the enemy controller's pools, runs its update pass a set
 * number of times and compares speed, angle, position and lifetime with values worked out by hand.
 * Bullets and lasers advance in the same pass, and behaviours are called from age 0, so after n
 * frames the last call was at age n - 1. Nearly every off-by-one in the tables below turns on that
 * count. Tests that loop over cases call SetUp and Make again, so each case starts with fresh
 * pools and its own difficulty.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Enemy_fixture.h"

namespace {

using enemy_test::Clear_sounds;
using enemy_test::Enemy_test;
using enemy_test::Probe;
using enemy_test::Sound_requested;

constexpr double pi = 3.141592653589;

class Behaviours : public Enemy_test {
protected:
    // A bullet of the given kind at (200, 200) that the pool keeps however far it goes.
    int Fire(int kind, float speed, double angle = 0.0, int state = 0) {
        // The bullet is fired by enemy 0, so one must exist. A test that needs to move or remove
        // the owner adds it before calling Fire, and then no second one is made here.
        if (ec->Enemy_count() == 0) Add(200.0f, 200.0f);
        const int b = ec->Fire_from_enemy(0);
        // The fields are overwritten after firing, so the test's values replace whatever the enemy
        // gave the bullet. The work values are not touched here; a test that needs them sets them
        // before the first frame.
        Bullet_rec& r = Bullet(b);
        r.kind = kind;
        r.speed = speed;
        r.angle = angle;
        r.state = state;
        r.grace = 100000;
        return b;
    }
    // On a bullet just fired, n passes call its behaviour at ages 0 to n - 1. To see what happens
    // at age 60, ask for 61.
    void Frames(int n) {
        for (int k = 0; k < n; ++k) ec->Update_bullets();
    }
};

// Speeds after a number of frames, by kind and difficulty.
TEST_F(Behaviours, Bullet_speeds_by_kind) {
    // The frame counts follow from the step sizes. Kind 12 goes from 10 to -5 in ten frames, 1.5 a
    // frame, waits until age 50, then gains 0.1 a frame: 59 steps to 0.9 at d 0 and 74 steps to
    // 2.4 at d 5, so 200 and 300 frames are well past the climb. Kind 18 starts at the age in
    // work1: ages 10 to 19 are ten steps of 0.01, giving 1.1.
    struct Case {
        const char* what;
        int kind, d;
        float start, work1;
        int frames;
        float speed;
    } cases[] = {
        {"kind 1 raised to its floor", 1, 5, 2.0f, 0, 1, 11.0f},
        {"kind 1 floor at d 4", 1, 4, 2.0f, 0, 1, 5.0f},
        {"kind 1 brakes by halves", 1, 0, 4.0f, 0, 1, 3.5f},
        {"kind 1 holds its floor", 1, 0, 4.0f, 0, 10, 3.0f},
        {"kind 2 brakes to backwards", 2, 0, 5.0f, 0, 10, -5.0f},
        {"kind 2 then keeps it", 2, 0, 5.0f, 0, 40, -5.0f},
        {"kind 9 as kind 2", 9, 3, 5.0f, 0, 40, -5.0f},
        {"kind 7", 7, 0, 5.0f, 0, 40, -9.0f},
        {"kind 11 as kind 7", 11, 0, 5.0f, 0, 40, -9.0f},
        {"kind 12 after its brake", 12, 0, 10.0f, 0, 10, -5.0f},
        {"kind 12 waits to age 50", 12, 0, 10.0f, 0, 50, -5.0f},
        {"kind 12 cruise at d 0", 12, 0, 10.0f, 0, 200, 0.9f},
        {"kind 12 cruise at d 5", 12, 5, 10.0f, 0, 300, 2.4f},
        {"kind 20 stops at 60", 20, 0, 3.0f, 0.0f, 61, 0.0f},
        {"kind 20 before 60", 20, 0, 3.0f, 0.0f, 60, 3.0f},
        {"kind 20 reverses", 20, 0, 3.0f, -2.0f, 80, -2.0f},
        {"kind 22 drops at once", 22, 0, 8.0f, 3.0f, 61, 3.0f},
        {"kind 22 eases up", 22, 0, 1.0f, 3.0f, 62, 1.2f},
        {"kind 18 from its start age", 18, 0, 1.0f, 10.0f, 20, 1.1f},
        {"kind 0 plain", 0, 5, 2.0f, 0, 30, 2.0f},
        {"kind 25 plain", 25, 5, 2.0f, 0, 30, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is set up again for each case, before Make picks the difficulty, so no
        // bullet or enemy of the previous row is left to act in this one.
        SetUp();
        Make(c.d);
        const int b = Fire(c.kind, c.start);
        Bullet(b).work1 = c.work1;
        Frames(c.frames);
        EXPECT_NEAR(Bullet(b).speed, c.speed, 1e-4f);
    }
}

// Every rule at the difficulty branch where its terms differ (the line a + b d at d 3, the values
// of its own at 4 and 5), at the frame a window or a switch ends and the frame before, and a cap
// reached. `frames` passes call the behaviours at ages 0 to frames - 1. An angle of 99 is not checked.
TEST_F(Behaviours, Bullet_rules_at_their_difficulty_branches_and_switch_frames) {
    constexpr double no_angle = 99.0;
    // Some rules look at the speed they find and only then act, so a step can pass its limit for
    // one frame. Kind 1 at d 3 starts at 6.4, above its floor of 6, and goes to 5.9; the next call
    // finds it below and puts it at 6.0. The rows that differ by one frame pin this order down.
    struct Case {
        const char* what;
        int kind, d, state;
        float start, work1;
        int frames;
        float speed;
        double angle;
    } cases[] = {
        {"kind 1 floor d + 3 at d 3", 1, 3, 0, 2.0f, 0, 1, 6.0f, no_angle},
        {"kind 1 one step above its d 3 floor", 1, 3, 0, 6.4f, 0, 1, 5.9f, no_angle},
        {"kind 1 then held at the floor", 1, 3, 0, 6.4f, 0, 2, 6.0f, no_angle},
        {"kind 5 state 2 brakes ten frames", 5, 0, 2, 5.0f, 0, 10, -5.0f, no_angle},
        {"kind 10 state 2 not an eleventh", 10, 0, 2, 5.0f, 0, 11, -5.0f, no_angle},
        {"kind 5 state 0 does not brake", 5, 0, 0, 5.0f, 0, 10, 5.0f, no_angle},
        // 306: (0.4 x 3 + 1.3) / 70 = 2.5 / 70 a frame for ages 0-69, turning +pi/25 each:
        // 70 x pi/25 = 2.8 pi, kept in [0, 2 pi) as 0.8 pi.
        {"kind 6 d 3 at the window's last frame", 6, 3, 1, 1.0f, 0, 70, 3.5f, 0.8 * 3.141592653589},
        {"kind 6 d 3 one frame before", 6, 3, 1, 1.0f, 0, 69, 1.0f + 69 * 2.5f / 70, 0.76 * 3.141592653589},
        {"kind 6 d 3 past the window", 6, 3, 1, 1.0f, 0, 71, 3.5f, 0.8 * 3.141592653589},
        {"kind 6 state 2 turns the other way", 6, 3, 2, 1.0f, 0, 70, 3.5f, 1.2 * 3.141592653589},
        {"kind 6 at d 5: 3.3 / 70", 6, 5, 1, 1.0f, 0, 70, 4.3f, no_angle},
        {"kind 6 state 0 does nothing", 6, 5, 0, 1.0f, 0, 70, 1.0f, 0.0},
        {"kind 8: 1 / 28 whatever d", 8, 5, 1, 1.0f, 0, 70, 3.5f, 0.8 * 3.141592653589},
        // 312: cruise 0.3 x 3 + 0.9 = 1.8; turns +pi/100 at ages 50-149, pi in all.
        {"kind 12 cruise at d 3", 12, 3, 1, 10.0f, 0, 200, 1.8f, 3.141592653589},
        {"kind 12 no turn before age 50", 12, 3, 1, 10.0f, 0, 50, -5.0f, 0.0},
        {"kind 12 first turn at age 50", 12, 3, 1, 10.0f, 0, 51, -4.9f, 3.141592653589 / 100},
        {"kind 12 last turn at age 149", 12, 3, 1, 10.0f, 0, 150, 1.8f, 3.141592653589},
        {"kind 12 state 2 turns back", 12, 3, 2, 10.0f, 0, 100, 0.0f, 1.5 * 3.141592653589},  // -50 pi/100; -5 + 50 x 0.1
        // 314: from age 50, + 0.04 d + 0.02 (0.14 at d 3), 0.1 at d 4, 0.42 at d 5.
        {"kind 14 still at age 49", 14, 3, 0, 0.0f, 0, 50, 0.0f, no_angle},
        {"kind 14 first step at age 50", 14, 3, 0, 0.0f, 0, 51, 0.14f, no_angle},
        {"kind 14 ten steps at d 3", 14, 3, 0, 0.0f, 0, 60, 1.4f, no_angle},
        {"kind 15 ten steps at d 4", 15, 4, 0, 0.0f, 0, 60, 1.0f, no_angle},
        {"kind 14 ten steps at d 5", 14, 5, 0, 0.0f, 0, 60, 4.2f, no_angle},
        // 316 at age 100: d + 8 (11 at d 3), 10 at d 4.
        {"kind 16 unchanged at age 99", 16, 3, 0, 1.0f, 0, 100, 1.0f, no_angle},
        {"kind 16 speed at d 3", 16, 3, 0, 1.0f, 0, 101, 11.0f, no_angle},
        {"kind 16 speed at d 4", 16, 4, 0, 1.0f, 0, 101, 10.0f, no_angle},
        // 317: + 0.003 and + pi/120 a frame: ten frames give 0.03 and pi/12.
        {"kind 17 speeds up and curves", 17, 0, 0, 0.0f, 0, 10, 0.03f, 3.141592653589 / 12},
        // 318 from the age in its work value (10): + 0.005 d + 0.01 (0.025 at d 3), 0.02 at d 4, 0.06 at d 5.
        {"kind 18 not before its age", 18, 3, 0, 1.0f, 10.0f, 10, 1.0f, no_angle},
        {"kind 18 ten steps at d 3", 18, 3, 0, 1.0f, 10.0f, 20, 1.25f, no_angle},
        {"kind 18 ten steps at d 4", 18, 4, 0, 1.0f, 10.0f, 20, 1.2f, no_angle},
        {"kind 18 ten steps at d 5", 18, 5, 0, 1.0f, 10.0f, 20, 1.6f, no_angle},
        {"kind 18 a fractional start waits a frame more", 18, 5, 0, 1.0f, 10.5f, 20, 1.54f, no_angle},
        // 322: + 0.1 from age 60 while below its work value, then the value itself: 1.3 overshoots 1.25.
        {"kind 22 not before age 60", 22, 0, 0, 1.0f, 3.0f, 60, 1.0f, no_angle},
        {"kind 22 overshoots by one step", 22, 0, 0, 1.0f, 1.25f, 63, 1.3f, no_angle},
        {"kind 22 then drops to its cap", 22, 0, 0, 1.0f, 1.25f, 64, 1.25f, no_angle},
        // 323: + 0.07 + 0.02 (d - 3) from age 50: 0.01 at d 0, 0.07 at d 3, 0.11 at d 5.
        {"kind 23 ten steps at d 0", 23, 0, 0, 0.0f, 0, 60, 0.1f, no_angle},
        {"kind 24 ten steps at d 3", 24, 3, 0, 0.0f, 0, 60, 0.7f, no_angle},
        {"kind 23 ten steps at d 5", 23, 5, 0, 0.0f, 0, 60, 1.1f, no_angle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Make(c.d);
        const int b = Fire(c.kind, c.start, 0.0, c.state);
        Bullet(b).work1 = c.work1;
        Frames(c.frames);
        EXPECT_NEAR(Bullet(b).speed, c.speed, 1e-4f);
        if (c.angle != no_angle) {
            // Cosine and sine are compared instead of the angle, so values a whole turn apart
            // count as equal: 2.8 pi matches 0.8 pi. Both are needed, since either one alone fits
            // two directions.
            EXPECT_NEAR(std::cos(Bullet(b).angle), std::cos(c.angle), 1e-9);
            EXPECT_NEAR(std::sin(Bullet(b).angle), std::sin(c.angle), 1e-9);
        }
    }
}

// Kind 19 once its enemy is gone: d + 1 for d 0 to 3, 2 at d 4, 11 at d 5, from the first frame.
TEST_F(Behaviours, Kind_19_leaves_at_its_difficulty_speed) {
    const float speed[6] = {1.0f, 2.0f, 3.0f, 4.0f, 2.0f, 11.0f};
    for (int d = 0; d < 6; ++d) {
        SCOPED_TRACE(d);
        SetUp();
        Make(d);
        // The owner is added before Fire so that the test holds the record the bullet belongs to
        // and can take it away.
        Enemy_rec& e = Add(200.0f, 200.0f);
        const int b = Fire(19, 0.0f, 0.0, 2);
        Bullet(b).work1 = 0.0f;
        Bullet(b).work2 = 50.0f;
        // A state of -1 is how the bullet sees that its enemy is gone. It is set before the first
        // pass, so the orbit is never entered and the leaving speed shows at once.
        e.state = -1;
        Frames(1);
        EXPECT_FLOAT_EQ(Bullet(b).speed, speed[d]);
    }
}

// States 0 and 1 weave in opposite senses. Starting from 1 and -1, the two headings stay mirrored
// about the x axis, so their cosines agree and their sines are opposite on each frame. State 2
// does not weave and keeps its angle of 1.0.
TEST_F(Behaviours, Weaving_bullets_mirror_each_other_and_kind_4_is_kind_3) {
    const int a = Fire(3, 0.0f, 1.0, 0);
    const int b = Fire(3, 0.0f, -1.0, 1);
    const int c = Fire(4, 0.0f, 1.0, 0);
    const int still = Fire(3, 0.0f, 1.0, 2);
    for (int f = 0; f < 37; ++f) {
        Frames(1);
        EXPECT_NEAR(std::cos(Bullet(a).angle), std::cos(Bullet(b).angle), 1e-9) << f;
        EXPECT_NEAR(std::sin(Bullet(a).angle), -std::sin(Bullet(b).angle), 1e-9) << f;
        EXPECT_DOUBLE_EQ(Bullet(a).angle, Bullet(c).angle) << f;
    }
    EXPECT_DOUBLE_EQ(Bullet(still).angle, 1.0);
}

// Kinds 14 and 15 step 80 pixels to opposite sides of their heading and end with no drift.
TEST_F(Behaviours, Side_steps_of_kinds_14_and_15) {
    for (int kind : {14, 15, 23, 24}) {
        SCOPED_TRACE(kind);
        SetUp();
        const int b = Fire(kind, 0.0f);
        Frames(101);
        // The heading is 0, along x, so the whole side step shows in y: +80 for kinds 14 and 23,
        // -80 for 15 and 24. The y velocity must be back at zero by frame 101, or the bullet would
        // go on sliding sideways.
        const float side = kind == 14 || kind == 23 ? 80.0f : -80.0f;
        EXPECT_NEAR(Bullet(b).pos->y - 200.0f, side, 1e-3f);
        EXPECT_NEAR(Bullet(b).vel->y, 0.0f, 1e-5f);
    }
}

TEST_F(Behaviours, Kind_13_falls_and_kind_16_turns_on_the_player_at_100) {
    Make(5);
    const int fall = Fire(13, 0.0f);
    const int aim = Fire(16, 1.0f);
    // This stops after the call at age 99, the last one before kind 16 turns. The falling bullet
    // has gained 100 steps of 0.08666666 by then, about 8.67.
    Frames(100);
    EXPECT_NEAR(Bullet(fall).vel->y, 100 * 0.08666666f, 1e-3f);
    EXPECT_FLOAT_EQ(Bullet(aim).speed, 1.0f);
    EXPECT_EQ(Bullet(aim).graphic, ec->enemies[0]->bullet_graphic);
    // Copied before the turning frame, because the bullet aims from where it stands and then moves
    // 14 pixels in the same pass. Working the angle out from the later position would start from a
    // different point.
    const Float_pair at = *Bullet(aim).pos;
    Frames(1);
    EXPECT_FLOAT_EQ(Bullet(aim).speed, 14.0f);
    EXPECT_EQ(Bullet(aim).graphic, 15);
    const double expected =
        std::atan2(static_cast<double>(target.y - at.y), static_cast<double>(target.x - at.x));
    EXPECT_NEAR(Bullet(aim).angle, expected, 1e-6);
}

// Kind 13's fall, by difficulty: d / 150 + 0.02 for d 0 to 3, then its own values for 4 and 5.
TEST_F(Behaviours, Kind_13_gravity_by_difficulty) {
    const float gravity[6] = {0.02f, 0.0266667f, 0.0333333f, 0.04f, 0.026666665f, 0.08666666f};
    for (int d = 0; d < 6; ++d) {
        SCOPED_TRACE(d);
        SetUp();
        Make(d);
        const int b = Fire(13, 0.0f);
        Frames(1);
        EXPECT_NEAR(Bullet(b).vel->y, gravity[d], 1e-6f);
        // With the frame above this makes ten calls. Ten times the first gain shows that the pull
        // is the same on each frame, and x stays at zero because the bullet's own speed is 0.
        Frames(9);
        EXPECT_NEAR(Bullet(b).vel->y, 10.0f * gravity[d], 1e-5f);
        EXPECT_FLOAT_EQ(Bullet(b).vel->x, 0.0f);
    }
}

TEST_F(Behaviours, Kind_19_circles_its_enemy_then_flies_off) {
    Make(5);
    Enemy_rec& e = Add(200.0f, 200.0f);
    const int b = Fire(19, 0.0f, 0.0, 2);
    Bullet(b).work1 = 0.0f;
    Bullet(b).work2 = 50.0f;
    Frames(10);  // last orbit call at age 9
    // The place on the circle advances by pi/80 a frame around the enemy, with work2 = 50 as the
    // radius. At age 9 that gives 0.4 pi + 0.1125 pi = 0.5125 pi, almost straight below the enemy,
    // as y grows downwards.
    const double phi = 2 * pi / 5 + 9 * pi / 80;
    EXPECT_NEAR(Bullet(b).pos->x, 200.0f + 50.0f * static_cast<float>(std::cos(phi)), 1e-3f);
    EXPECT_NEAR(Bullet(b).pos->y, 200.0f + 50.0f * static_cast<float>(std::sin(phi)), 1e-3f);
    // The heading advances by pi/100 a frame, slower than the place on the circle, so it is not
    // the exact tangent: 0.4 pi + 0.09 pi - 0.5 pi = -0.01 pi, where the tangent would be 0.0125
    // pi. The bullet leaves along this last heading.
    const double heading = 2 * pi / 5 + 9 * pi / 100 - pi / 2;
    e.state = -1;
    const Float_pair at = *Bullet(b).pos;
    Frames(1);
    EXPECT_FLOAT_EQ(Bullet(b).speed, 11.0f);
    EXPECT_NEAR(Bullet(b).pos->x, at.x + 11.0f * static_cast<float>(std::cos(heading)), 1e-3f);
    EXPECT_NEAR(Bullet(b).pos->y, at.y + 11.0f * static_cast<float>(std::sin(heading)), 1e-3f);
}

// At age 60 a kind-21 bullet becomes three plain ones; they are reached in the same pass.
TEST_F(Behaviours, Kind_21_splits_into_three) {
    // Entry 300 is the behaviour of kind 0, the kind the three pieces get. Putting a probe there
    // logs which bullets are called and in what order, without changing how they move.
    ec->table[300] = static_cast<Enemy_control::Routine>(&Probe::Mark<300>);
    const int parent = Fire(21, 0.0f, 1.0);
    Bullet(parent).colour = 5;
    Frames(60);
    // The logs are emptied just before the pass at age 60, so the calls and the sound checked
    // below belong to the splitting frame alone.
    ec->calls.clear();
    Clear_sounds();
    Frames(1);
    EXPECT_EQ(Bullet(parent).active, 0);
    EXPECT_TRUE(Sound_requested(39));
    ASSERT_EQ(ec->calls.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // The pieces take the indices after the parent, which the running pass has yet to reach.
        // So each has its behaviour called, moves one pixel and has a frame count of 1 before the
        // pass is over.
        const int n = parent + 1 + k;
        EXPECT_EQ(ec->calls[static_cast<std::size_t>(k)].second, static_cast<unsigned>(n));
        const Bullet_rec& c = Bullet(n);
        EXPECT_EQ(c.graphic, 3);
        EXPECT_EQ(c.kind, 0);
        EXPECT_EQ(c.owner, 0);
        EXPECT_FLOAT_EQ(c.speed, 1.0f);
        EXPECT_FLOAT_EQ(c.draw_mode, 1.0f);
        const double a = 1.0 - pi / 3 + k * pi / 3;
        EXPECT_NEAR(std::cos(c.angle), std::cos(a), 1e-9);
        EXPECT_NEAR(c.pos->x, 200.0f + static_cast<float>(std::cos(a)), 1e-4f);  // moved once already
        EXPECT_EQ(c.frame, 1);
    }

    SetUp();
    const int kept = Fire(21, 0.0f);
    // A protected parent outlives its split. It stays at index 0 through ages 61 to 69, and a
    // highest index of 3 shows that only the three pieces from age 60 were made.
    Bullet(kept).is_protected = 1;
    Frames(70);
    EXPECT_EQ(Bullet(kept).active, 1);
    EXPECT_EQ(ec->bullets->Highest_used(), 3);  // one split only
}

// --- lasers

class Lasers : public Behaviours {
protected:
    // Puts a laser owned by enemy 0 in the pool, adding that enemy if there is none. Speed starts
    // at 0, so a beam moves by itself only when the test gives it a speed; length, step and orbit
    // are left for the test to set.
    int Laser_of(int kind, float x, float y) {
        if (ec->Enemy_count() == 0) Add(200.0f, 200.0f);
        const int l = ec->lasers->Spawn();
        Laser_rec& r = Laser(l);
        *r.pos = Float_pair{x, y};
        r.kind = kind;
        r.owner = 0;
        r.speed = 0.0f;
        return l;
    }
};

TEST_F(Lasers, Held_beam_breaks_into_a_row_of_bullets) {
    struct Case {
        int d, count;
        float speed;
    } cases[] = {{0, 5, 2.5f}, {1, 6, 2.5f}, {3, 8, 2.5f}, {4, 15, 2.5f}, {5, 15, 5.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        SetUp();
        Make(c.d);
        Enemy_rec& e = Add(50.0f, 60.0f);
        e.bullet_graphic = 9;
        const int l = Laser_of(1, 100.0f, 100.0f);
        Laser(l).length = 200.0f;
        Laser(l).turn_divisor = 100.0f;
        Laser(l).step = 1;
        Laser(l).orbit = 1;
        Frames(3);
        EXPECT_FLOAT_EQ(Laser(l).anchor_x, 50.0f);
        // The beam turns by pi over turn_divisor a frame, starting from pi/2. Three passes are
        // ages 0, 1 and 2, and the first adds nothing, so the sum is two steps.
        EXPECT_NEAR(Laser(l).orbit_angle, pi / 100 * 2 + pi / 2, 1e-12);
        // Orbit is switched off and the beam laid flat at a known place before its enemy goes, so
        // that the positions of the bullets it breaks into can be worked out by hand.
        Laser(l).orbit = 0;
        Laser(l).angle = 0.0;
        *Laser(l).pos = Float_pair{100.0f, 100.0f};
        e.state = -1;
        Frames(1);
        EXPECT_EQ(Laser(l).active, 0);
        // The bullet pool was empty, so the highest index plus one is the number of bullets made:
        // d + 5 at d 0, 1 and 3, and 15 at d 4 and 5.
        EXPECT_EQ(ec->bullets->Highest_used() + 1, c.count);
        for (int b = 0; b < c.count; ++b) {
            const Bullet_rec& r = Bullet(b);
            EXPECT_FLOAT_EQ(r.speed, c.speed);
            EXPECT_EQ(r.grace, 200);
            EXPECT_EQ(r.graphic, 9);
            EXPECT_NEAR(r.pos->y, 100.0f + c.speed, 1e-4f);  // fired across the beam, moved once
            EXPECT_GE(r.value, ec->Bullet_value() - 10000);
        }
        if (c.d == 0) {
            // The offsets fall by 40, which is the length 200 over 5 bullets, from 50 to -110, so
            // the row is not centred on the beam's position.
            const float offsets[] = {50, 10, -30, -70, -110};
            for (int b = 0; b < 5; ++b) EXPECT_NEAR(Bullet(b).pos->x, 100.0f + offsets[b], 1e-4f);
        }
    }
}

TEST_F(Lasers, Beams_of_kinds_0_and_2_end_with_their_enemy) {
    Enemy_rec& e = Add(100.0f, 100.0f);
    const int plain = Laser_of(0, 10.0f, 10.0f);
    const int turning = Laser_of(2, 10.0f, 10.0f);
    Laser(turning).step = 5;
    Laser(turning).orbit = 1;
    const int straight = Laser_of(3, 10.0f, 10.0f);
    Laser(straight).speed = 2.0f;
    Frames(1);
    // Step 5 starts 100 below its enemy and points along -x.
    EXPECT_NEAR(Laser(turning).pos->x, 100.0f, 1e-4f);
    EXPECT_NEAR(Laser(turning).pos->y, 200.0f, 1e-4f);
    EXPECT_NEAR(Laser(turning).angle, pi, 1e-9);
    e.state = -1;
    Frames(1);
    EXPECT_EQ(Laser(plain).active, 0);
    EXPECT_EQ(Laser(turning).active, 0);
    EXPECT_EQ(Laser(straight).active, 1);
    // Two passes at speed 2 take it from 10 to 14: it kept moving on the pass that ended the other
    // two beams.
    EXPECT_FLOAT_EQ(Laser(straight).pos->x, 14.0f);
}

TEST_F(Lasers, Event_laser_strikes_only_for_ten_frames) {
    ec->Spawn_event_laser();
    // The spawn call hands back no index here, so the new laser is taken from the top of the pool.
    const int l = ec->lasers->Get_top_index();
    float widest = 0.0f;
    for (int f = 0; f < 120; ++f) {
        // Sounds are cleared on each frame, so the request at age 100 cannot be counted again on
        // the frames after it.
        Clear_sounds();
        Frames(1);
        EXPECT_EQ(Laser(l).hits_on != 0, f >= 100 && f < 110) << f;
        EXPECT_EQ(Sound_requested(9), f == 100) << f;
        widest = std::max(widest, Laser(l).width);
    }
    EXPECT_FLOAT_EQ(widest, 22.0f);
    // The beam narrows again before it ends: the widest value seen is 22, but after the call at
    // age 119 it is down to 2, and the next pass removes it.
    EXPECT_FLOAT_EQ(Laser(l).width, 2.0f);
    EXPECT_EQ(Laser(l).active, 1);
    Frames(1);
    EXPECT_EQ(Laser(l).active, 0);
}

TEST_F(Lasers, Growing_shot_lengthens_for_sixty_frames_and_ends_at_1000) {
    const int l = Laser_of(5, 200.0f, 200.0f);
    Laser(l).speed = 8.0f;
    Laser(l).length = 10.0f;
    // The protected flag does not hold off the age limit, which is what ends the shot here. The
    // length gains 240 in 60 frames, 4 a frame or half its speed, then stays at 250. After 1000
    // passes it is still live, and the call at age 1000 ends it.
    Laser(l).is_protected = 1;
    Frames(60);
    EXPECT_FLOAT_EQ(Laser(l).length, 250.0f);
    Frames(940);
    EXPECT_FLOAT_EQ(Laser(l).length, 250.0f);
    EXPECT_EQ(Laser(l).active, 1);
    Frames(1);
    EXPECT_EQ(Laser(l).active, 0);
}

}  // namespace
