/*
 * Drives the helpers the boss routines are built on: body moves, bullet values, aiming, contact
 * sparks and zones. The tests set the state by hand and call the step functions themselves, so the
 * order of calls stands in for the frame loop. Where a helper draws random numbers, a test either
 * replays the same seed or checks only the range of the result.
 */
#include <cmath>

#include "Boss_fixture.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "core/m_MATH.h"

namespace {

using BossToolkit = Boss_test;

// With 100 to cover in 10 frames, the place after step n is 20n - n^2: 0, 19, 36 and so on up to
// 99 at n = 9. Steps count from 0, so the tenth call is n = 9 and the move ends one unit short.
TEST_F(BossToolkit, BodyMoveDeceleratesAndStopsShort) {
    Boss_body body;
    *body.pos = Float_pair{0.0f, 50.0f};
    Start_body_move(100.0f, 50.0f, 10, body);
    Step_body_move(body);
    EXPECT_FLOAT_EQ(body.pos->x, 0.0f);  // the first step stays put
    EXPECT_EQ(body.anim_row, 0);
    float last = 0.0f;
    for (int k = 1; k < 10; ++k) {
        Step_body_move(body);
        EXPECT_GT(body.pos->x, last);
        EXPECT_EQ(body.anim_row, 1);
        last = body.pos->x;
    }
    EXPECT_EQ(body.mover->active, 0);
    EXPECT_FLOAT_EQ(body.pos->x, 99.0f);  // short by (start - target) / N^2

    Start_body_move(50.0f, 50.0f, 4, body);
    // Two steps are needed, since the first leaves the body where it is and shows no direction
    // yet.
    Step_body_move(body);
    Step_body_move(body);
    EXPECT_EQ(body.anim_row, 2);  // moving left
    *body.pos = Float_pair{50.0f, 0.0f};
    Start_body_move(50.0f, 80.0f, 4, body);
    Step_body_move(body);
    Step_body_move(body);
    EXPECT_EQ(body.anim_row, 2);  // only vertically

    // A frame count of 0 is raised to 1, which keeps the division by N defined; the single step is
    // then also the last.
    Start_body_move(300.0f, 300.0f, 0, body);  // no frames counts as one
    EXPECT_EQ(body.mover->steps, 1);
    Step_body_move(body);
    EXPECT_EQ(body.mover->active, 0);
}

TEST_F(BossToolkit, RandomMoveGivesUpAfterAThousandDraws) {
    Boss_body body;
    *body.pos = Float_pair{200.0f, 200.0f};
    Rnd_Seed(11);
    // No point 20 away from (200, 200) lies in the box 0..10, so every try fails and the body is
    // left without a move.
    EXPECT_EQ(Start_random_move(0.0f, 0.0f, 10.0f, 10.0f, 20.0f, 30, body), -1);
    EXPECT_EQ(body.mover->active, 0);
    const int after = Rnd_Get(1000000);
    Rnd_Seed(11);
    // Replays the seed with one draw per try. The next number matches only if the failed search
    // used exactly 1000 draws, so a change in the number of tries or draws shows here.
    for (int i = 0; i < 1000; ++i) Rnd_Get(10000);
    EXPECT_EQ(after, Rnd_Get(1000000));

    // This box holds the whole circle of radius 20 round the body, so any angle drawn is accepted.
    EXPECT_EQ(Start_random_move(0.0f, 0.0f, 400.0f, 440.0f, 20.0f, 30, body), 0);
    EXPECT_EQ(body.mover->active, 1);
    const double d = std::hypot(body.mover->target_x - 200.0f, body.mover->target_y - 200.0f);
    EXPECT_NEAR(d, 20.0, 1e-3);
}

TEST_F(BossToolkit, BulletValues) {
    struct Case {
        int raw, e0, e1, value;
    };
    // The values fit 30000 plus 16666 a step: three steps give 79998, for raw 3 and 4 alike, and
    // six give 129996. On that scale raw 2 has 63332, leaving 50000 for events 10 and 13, and raw
    // 1 has 46666, leaving 40000 for the two events 11.
    const Case cases[] = {
        {0, -1, -1, 30000}, {3, -1, -1, 79998}, {4, -1, -1, 79998}, {5, -1, -1, 129996},
        {2, 10, 13, 113332}, {1, 11, 11, 86666},
    };
    for (const Case& c : cases) {
        auto b = Make(2, c.raw);
        b->stage_events = {c.e0, -1, c.e1, -1};
        EXPECT_EQ(b->Bullet_value(), c.value) << c.raw;
        // Only the spread is checked, at most 10000 either way with both ends allowed, since the
        // draw is not seeded here.
        const int r = b->Random_bullet_value();
        EXPECT_GE(r, c.value - 10000);
        EXPECT_LE(r, c.value + 10000);
    }
}

TEST_F(BossToolkit, FreshBulletAimsAndRunPhase) {
    auto b = Make();
    b->Start_boss(0, 1, 0, 1);
    b->body1->phase_state = 2;
    *b->body1->pos = Float_pair{100.0f, 100.0f};
    const int i = b->Fire_from_body(3);
    // The aim is the double arctangent rounded to float, then widened again.
    EXPECT_EQ(b->Angle_bullet_to_player(i), static_cast<double>(static_cast<float>(std::atan2(300.0, 100.0))));
    // The point is straight above the bullet at (100, 100), and y grows downwards, hence minus a
    // quarter turn.
    EXPECT_EQ(b->Angle_bullet_to_point(100.0f, 0.0f, i), static_cast<double>(static_cast<float>(-3.141592653589793 / 2)));
    // Differences where the float arctangent of the C library lands one bit away.
    *b->body1->pos = Float_pair{0.0f, 0.0f};
    struct Diff {
        float dy, dx;
    };
    // The body stands at the origin, so each dx, dy pair is also the target point itself.
    for (const Diff d : {Diff{-400.0f, -396.0f}, Diff{-400.0f, -377.0f}, Diff{-400.0f, -339.0f}}) {
        const int k = b->Fire_from_body(3);
        const double want = static_cast<float>(std::atan2(static_cast<double>(d.dy), static_cast<double>(d.dx)));
        // Guards the samples: if the float arctangent gave the same bits, the equalities below
        // could not tell the two roundings apart. It depends on the C library in use.
        EXPECT_NE(want, static_cast<double>(std::atan2(d.dy, d.dx)));
        EXPECT_EQ(b->Angle_bullet_to_point(d.dx, d.dy, k), want);
        EXPECT_EQ(Atan2_float(d.dy, d.dx), static_cast<float>(want));
        // Frees the slot again, so that these extra bullets are gone before Run_phase below.
        b->bullets->Remove(k);
    }
    *b->body1->pos = Float_pair{100.0f, 100.0f};
    EXPECT_EQ(Atan2_float(0.0f, 0.0f), 0.0f);  // standing on the point: to the right
    // Colour 9 is deliberately not the one that belongs to 85000, so the 2 found after Run_phase
    // shows that the colour was worked out again.
    b->Bullet_at(i).value = 85000;
    b->Bullet_at(i).colour = 9;
    b->Run_phase();
    EXPECT_FLOAT_EQ(b->Bullet_at(i).pos->x, 101.0f);  // speed 1 along angle 0
    EXPECT_FLOAT_EQ(b->Bullet_at(i).pos->y, 100.0f);
    EXPECT_EQ(b->Bullet_at(i).colour, 2);  // regraded from its value
    EXPECT_EQ(b->body1->t, 1);
    // A slot outside the pool: a debug line and an inactive record of no slot, never a throw.
    EXPECT_EQ(b->Bullet_at(5000).active, 0);
    EXPECT_TRUE(Logged(L"outside the pool"));
    EXPECT_EQ(b->Zone_active(2), 0);
    EXPECT_EQ(b->Zone_circle(-1).r, 0.0f);
    EXPECT_TRUE(Logged(L"zone -1 does not exist"));
}

TEST_F(BossToolkit, ContactSparksEveryTwentyFiveFramesAndFade) {
    auto b = Make();
    *b->contact_circle.centre = player;
    b->contact_circle.r = 10.0f;
    Laser_control& lasers = *b->lasers;
    std::vector<int> spawn_frames;
    for (int f = 0; f < 60; ++f) {
        b->Contact_burst();
        int fresh = 0;
        // Age 0 picks out the lasers made by this frame's burst. The count has to come before
        // Update, which ages them.
        for (int i = 0; i <= lasers.Get_top_index(); ++i)
            if (lasers.Get_laser(i).active == 1 && lasers.Get_laser(i).frame == 0) ++fresh;
        if (fresh > 0) spawn_frames.push_back(f);
        EXPECT_TRUE(fresh == 0 || fresh == 2);
        lasers.Update();
    }
    EXPECT_EQ(spawn_frames, (std::vector<int>{0, 25, 50}));

    // One pair on its own, aged frame by frame.
    auto c = Make();
    *c->contact_circle.centre = player;
    c->contact_circle.r = 10.0f;
    c->Contact_burst();
    *c->contact_circle.centre = Float_pair{0.0f, 0.0f};  // contact lost
    // The pool of a new boss is empty, so the pair takes slots 0 and 1.
    Laser_rec& a = c->lasers->Get_laser(0);
    Laser_rec& s = c->lasers->Get_laser(1);
    EXPECT_EQ(a.state, -2);
    EXPECT_EQ(s.state, -1);
    EXPECT_FLOAT_EQ(a.length, 300.0f);
    EXPECT_FLOAT_EQ(s.length, 1000.0f);
    EXPECT_FLOAT_EQ(a.width, 4.0f);  // 2, grown at age 0
    // Together with the first call this makes 20 calls, ages 0 to 19. The widths end at 2 + 10 - 5
    // = 7 and 10 + 10 - 10 = 10.
    for (int age = 1; age < 20; ++age) {
        c->lasers->Update();
        c->Contact_burst();
    }
    EXPECT_EQ(a.hits_on, 0);
    EXPECT_FLOAT_EQ(a.width, 2.0f + 2.0f * 5 - 1.0f * 5);
    EXPECT_FLOAT_EQ(s.width, 10.0f + 2.0f * 5 - 2.0f * 5);
    // At age 20 both lasers are removed. The timer reads 0 after 21 calls, short of the 25 frames
    // between bursts, contact having been lost since the first.
    c->lasers->Update();
    c->Contact_burst();
    EXPECT_EQ(a.active, 0);
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(c->contact_timer, 0);
}

TEST_F(BossToolkit, ZonesShrinkResizeAndStayInBounds) {
    auto b = Make();
    b->zone_circle[0].r = 100.0f;
    b->zone_circle[1].r = 30.2f;
    // One update takes 0.6 off a radius but stops at 30: 100 becomes 99.4, while 30.2 would become
    // 29.6 and is held at 30.
    b->Update_zones();
    EXPECT_FLOAT_EQ(b->zone_circle[0].r, 99.4f);
    EXPECT_FLOAT_EQ(b->zone_circle[1].r, 30.0f);
    // Kinds 0 and 1 add 0.3 to the zone of that number and set its flicker to 10; kinds 2 and 3
    // grow and shrink zone 0, with 300 as the upper limit.
    b->Resize_zones(0);
    EXPECT_NEAR(b->zone_circle[0].r, 99.7f, 1e-4);
    EXPECT_FLOAT_EQ(b->zone_circle[1].r, 30.0f);
    EXPECT_EQ(b->zone_flicker[0], 10);
    b->Resize_zones(1);
    EXPECT_NEAR(b->zone_circle[1].r, 30.3f, 1e-4);
    EXPECT_EQ(b->zone_flicker[1], 10);
    b->zone_circle[0].r = 299.95f;
    b->Resize_zones(2);
    EXPECT_FLOAT_EQ(b->zone_circle[0].r, 300.0f);
    b->Resize_zones(3);
    EXPECT_NEAR(b->zone_circle[0].r, 299.4f, 1e-4);
    b->Resize_zones(7);  // unknown kinds change nothing
    EXPECT_NEAR(b->zone_circle[0].r, 299.4f, 1e-4);
    // No update has run since the flicker was set, so these ten use it up one by one, with the
    // alpha staying within 50 of 70. The next update finds it at 0 and gives the steady 70.
    for (int f = 0; f < 10; ++f) {
        b->Update_zones();
        EXPECT_GE(b->zone_alpha[0], 20);
        EXPECT_LE(b->zone_alpha[0], 120);
    }
    EXPECT_EQ(b->zone_flicker[0], 0);
    b->Update_zones();
    EXPECT_EQ(b->zone_alpha[0], 70);
}

}  // namespace
