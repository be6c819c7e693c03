#include <gtest/gtest.h>

#include <string>

#include "Hits_stage_fixture.h"
#include "play/STG_main_hits.h"

namespace {

Point_obj circle(float x, float y, float r) { return Point_obj(x, y, r); }

TEST(HitsSweep, SweptPointWalksBackAlongTheAngle) {
    const Point_obj target = circle(100.0f, 100.0f, 2.0f);
    // Moving right at 20 a frame, now at x 110: it passed over the target since last frame.
    EXPECT_TRUE(Hit_swept_point(110.0f, 100.0f, target, 20.0f, 1.0, 0.0));
    // The same point without the walk misses.
    EXPECT_FALSE(Hit_swept_point(110.0f, 100.0f, target, 0.0f, 1.0, 0.0));
    // Moving left: the path behind it lies to the right, away from the target.
    EXPECT_FALSE(Hit_swept_point(110.0f, 100.0f, target, 20.0f, 1.0, 3.141592653589));
}

TEST(HitsSweep, StrictTestsLeaveTouchingCirclesApart) {
    const Point_obj a = circle(0.0f, 0.0f, 5.0f);
    const Point_obj b = circle(10.0f, 0.0f, 5.0f);
    EXPECT_FALSE(Hit_circle_circle_strict(a, b));
    EXPECT_TRUE(Hit_circle_circle(a, b));  // the plain test counts touching
    const Point_obj c = circle(9.9f, 0.0f, 5.0f);
    EXPECT_TRUE(Hit_circle_circle_strict(a, c));
    EXPECT_TRUE(Hit_swept_circle_c(0.0f, a, c, 0.0));
}

// The judgement's plain circle test, exactly touching (gap 0) and a quarter pixel apart, straight to
// the right of the ship at (200, 300): hit radius 3.5, graze radius 3.5 + 15.
struct Touch_case {
    const char* what;
    int kind;  // 0 enemy contact, 1 enemy bullet, 2 graze, 3 item
    float gap;
    bool counts;
};

class HitsTouchJudge : public ::testing::TestWithParam<Touch_case> {};

TEST_P(HitsTouchJudge, PlainTestCountsTouching) {
    const Touch_case& c = GetParam();
    Test_stage s;
    ASSERT_FLOAT_EQ(s.player->hit_r[0], 3.5f);
    ASSERT_FLOAT_EQ(s.player->graze_r[0], 18.5f);
    const float y = 300.0f;
    Item_main& items = Singleton<Item_main>::Get();
    int bullet = -1;
    switch (c.kind) {
        case 0:
            s.Add_enemy(200.0f + 3.5f + 10.0f + c.gap, y, 10.0f, 1 << 30);
            break;
        case 1:
            bullet = s.Add_enemy_bullet(200.0f + 3.5f + 2.0f + c.gap, y, 2.0f);
            break;
        case 2:
            bullet = s.Add_enemy_bullet(200.0f + 18.5f + 1.0f + c.gap, y, 1.0f);
            break;
        case 3: {
            const int kinds[1] = {0};
            items.Spawn(200.0f + 3.5f + 10.0f + c.gap, y, kinds, 1);  // items are circles of radius 10
            break;
        }
    }
    Judge_frame(s);
    switch (c.kind) {
        case 0:
            EXPECT_EQ(s.ship_hit, c.counts ? 1 : 0) << c.what;
            break;
        case 1:
            EXPECT_EQ(s.ship_hit, c.counts ? 1 : 0) << c.what;
            EXPECT_EQ(s.enemy->bullets->Rec(bullet).active == 0, c.counts) << c.what;
            break;
        case 2:
            EXPECT_EQ(s.Ship().graze, c.counts ? 1 : 0) << c.what;
            EXPECT_EQ(s.enemy->bullets->Rec(bullet).grazed, c.counts ? 1 : 0) << c.what;
            EXPECT_EQ(s.ship_hit, 0) << c.what;
            break;
        case 3:
            EXPECT_EQ(items.Get_item(0).active == 0, c.counts) << c.what;
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitsTouchJudge,
    ::testing::Values(Touch_case{"ContactTouching", 0, 0.0f, true},
                      Touch_case{"ContactApart", 0, 0.25f, false},
                      Touch_case{"BulletTouching", 1, 0.0f, true}, Touch_case{"BulletApart", 1, 0.25f, false},
                      Touch_case{"GrazeTouching", 2, 0.0f, true}, Touch_case{"GrazeApart", 2, 0.25f, false},
                      Touch_case{"ItemTouching", 3, 0.0f, true}, Touch_case{"ItemApart", 3, 0.25f, false}),
    [](const ::testing::TestParamInfo<Touch_case>& i) { return std::string(i.param.what); });

struct Sweep_case {
    const char* what;
    float shot_x, speed, shot_r, enemy_r;
    bool hits;
};

class HitsSweepJudge : public ::testing::TestWithParam<Sweep_case> {};

TEST_P(HitsSweepJudge, ShotAgainstSmallEnemy) {
    const Sweep_case& c = GetParam();
    Test_stage s;
    const int e = s.Add_enemy(100.0f, 100.0f, c.enemy_r, 1000000);
    const int j = s.Add_shot(c.shot_x, 100.0f, c.shot_r, c.speed, 0.0);
    Judge_frame(s);
    EXPECT_EQ(s.enemy->enemies[0]->hp < 1000000, c.hits) << c.what;
    EXPECT_EQ(s.Shot(j).active == 0, c.hits) << c.what;
    EXPECT_EQ(s.Shot(j).hit_mark, c.hits ? 1 : 0) << c.what;
    EXPECT_EQ(s.hit_results.size(), c.hits ? 1u : 0u) << c.what;
    if (c.hits) {
        EXPECT_EQ(s.hit_results[0], std::make_pair(e, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitsSweepJudge,
    ::testing::Values(
        // A speed-20 shot that jumped over the enemy between two frames is caught by the walk.
        Sweep_case{"FastShotPassedTheEnemy", 112.0f, 20.0f, 2.0f, 2.0f, true},
        // The walk only looks behind the shot: one that has not reached it yet misses.
        Sweep_case{"FastShotStillShort", 90.0f, 5.0f, 2.0f, 2.0f, false},
        // Radii summing to at least the speed: only the current position counts.
        Sweep_case{"SlowShotBeyondTheEnemy", 112.0f, 8.0f, 4.0f, 4.0f, false},
        Sweep_case{"SlowShotOnTheEnemy", 106.0f, 8.0f, 4.0f, 4.0f, true}),
    [](const ::testing::TestParamInfo<Sweep_case>& info) { return std::string(info.param.what); });

}  // namespace
