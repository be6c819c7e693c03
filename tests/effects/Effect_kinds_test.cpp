/*
 * Checks effect kinds against the fixture's pool: a case enters an effect, steps the pool a
 * counted number of times and reads the fields of its record, and the last one also draws and
 * reads pixels back. The counts matter to the frame. Apart from the hit spark, which ages by two,
 * n steps work through ages 0 to n - 1, so several cases check both the last step that leaves a
 * record active and the next one, which ends it.
 */
#include <cmath>

#include "Effect_fixture.h"
#include "core/Load_Main.h"
#include "platform/Gfx_test_util.h"

namespace {

using EffectKinds = Effect_test;
// Cut at twelve decimals on purpose of the comparison: EXPECT_DOUBLE_EQ on move_angle below allows
// only 4 units in the last place, while full pi differs from this by about 8e-13 and would fail.
constexpr double pi = 3.141592653589;

// Goes to the singleton directly because fx() is a protected member that a free function cannot
// reach.
void steps(int n) {
    for (int i = 0; i < n; ++i) Singleton<Effect_main>::Get().Update();
}

// The hit spark ages two frames per step: it is drawn eleven times, and the step at age 22 ends it.
TEST_F(EffectKinds, HitSparkAlphaLadder) {
    fx().Enter(15, 50.0f, 60.0f);
    std::vector<int> drawn;
    // The bound of 20 stops the loop if the spark never ends. The inner Live_count test keeps
    // at(0) from throwing on the step that ends it.
    for (int f = 0; f < 20 && Live_count() > 0; ++f) {
        fx().Update();
        if (Live_count() > 0) drawn.push_back(static_cast<int>(Live(15).at(0)->alpha));
    }
    const std::vector<int> expected = {255, 255, 255, 225, 195, 165, 135, 105, 75, 45, 15};
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(fx().high_water, -1);
}

// With c as the second value, stars before index c - 1 are grey, star c - 1 is red and the rest
// are white. For n = 4, c = 2 that gives grey, red, white, white; c = 0 leaves all white. Blue
// equals green in all three colours, so one column serves both.
TEST_F(EffectKinds, StarsAreGreyRedAndWhite) {
    struct Case {
        double n, c;
        std::vector<int> red_channel, green_channel;
    };
    const Case cases[] = {
        {0.0, 0.0, {}, {}},
        {4.0, 0.0, {255, 255, 255, 255}, {255, 255, 255, 255}},
        {4.0, 2.0, {100, 255, 255, 255}, {100, 100, 255, 255}},
        {3.0, 3.0, {100, 100, 255}, {100, 100, 100}},
    };
    for (const Case& c : cases) {
        fx().Reset();
        fx().Set_play_area(&rect);
        fx().boss_pos = &boss;
        fx().Enter(2, 0.0f, 0.0f, c.n, c.c);
        const auto stars = Live(2);
        ASSERT_EQ(stars.size(), c.red_channel.size()) << c.n << " " << c.c;
        for (std::size_t i = 0; i < stars.size(); ++i) {
            EXPECT_EQ(stars[i]->tint_r, c.red_channel[i]) << i;
            EXPECT_EQ(stars[i]->tint_g, c.green_channel[i]) << i;
            EXPECT_EQ(stars[i]->tint_b, c.green_channel[i]) << i;
            // For this kind life holds the number of stars, not a duration.
            EXPECT_EQ(stars[i]->life, static_cast<int>(c.n));
            EXPECT_FLOAT_EQ(stars[i]->x, boss.x);
        }
    }
}

// With four stars, star i starts circling after age 150 + 25 i and spins for 100 frames from then.
TEST_F(EffectKinds, StarsWaitTheirTurnThenCircleTheBoss) {
    fx().Enter(2, 0.0f, 0.0f, 4.0, 1.0);
    const auto stars = Live(2);
    steps(176);  // ages 0-175 stepped
    EXPECT_DOUBLE_EQ(stars[1]->move_angle, pi);
    EXPECT_NEAR(stars[1]->x, 200.0f, 1e-4);
    EXPECT_NEAR(stars[1]->y, 170.0f, 1e-4);
    // Star 0 has circled for 25 frames at pi / 50 each, half of its full turn. Its own spin of pi
    // / 10 per frame already counts age 150, hence 26 there.
    EXPECT_NEAR(stars[0]->move_angle, pi + 25.0 * pi / 50.0, 1e-9);
    EXPECT_NEAR(stars[0]->angle, pi + 25.0 * pi / 50.0 + 26.0 * pi / 10.0, 1e-9);
    // Moving the boss shows that the circle's centre is read afresh on each step. The radius is 70
    // and the position angle is move_angle - pi / 2, so x becomes about 300 - 4.4.
    boss.x = 300.0f;
    steps(1);
    EXPECT_NEAR(stars[1]->move_angle, pi + pi / 50.0, 1e-9);
    EXPECT_NEAR(stars[1]->x, 300.0 + 70.0 * std::cos(pi / 2.0 + pi / 50.0), 1e-3);
    steps(500);
    EXPECT_EQ(Live(2).size(), 4u);  // only the boss control stops them
    // Without a boss they keep their place.
    fx().boss_pos = nullptr;
    const float x = stars[2]->x;
    steps(1);
    EXPECT_EQ(stars[2]->x, x);
}

TEST_F(EffectKinds, StageTitlePlateTintAndPictures) {
    // Distinct numbers let an image value reveal its index: 0 is the plate, the title number its
    // title, and 20 onwards the subtitles.
    for (int i = 0; i < 40; ++i) fx().stage_title_images[static_cast<std::size_t>(i)] = 1000 + i;
    struct Case {
        int title, part;
        int r, g, b;
        int subtitle;
    };
    // With part 0 the title picks the tint; in the other rows the part does. A negative part p
    // gives subtitle -2p (-4 gives 8), parts 1 to 5 give 2p - 1 (4 gives 7), 6 and 11 share 11,
    // and 13 to 15 give their own number.
    const Case cases[] = {
        {1, 0, 150, 150, 150, 0},  {5, 0, 124, 77, 144, 0},    {7, 0, 100, 100, 100, 0},
        {8, 0, 200, 200, 200, 0},  {2, -5, 200, 200, 200, 10}, {2, -4, 131, 112, 189, 8},
        {2, -1, 165, 148, 142, 2}, {2, 1, 99, 157, 184, 1},    {2, 4, 153, 5, 0, 7},
        {3, 5, 216, 199, 0, 9},    {2, 6, 0, 0, 0, 11},        {4, 11, 0, 0, 0, 11},
        {4, 13, 0, 0, 0, 13},      {6, 14, 136, 96, 75, 14},   {6, 15, 231, 156, 229, 15},
    };
    for (const Case& c : cases) {
        fx().Reset();
        fx().Set_play_area(&rect);
        fx().Enter(3, 0.0f, 0.0f, c.title, c.part);
        ASSERT_EQ(Live_count(), 3);
        // One entry makes three records, which take slots 0 to 2 in this order because the pool is
        // empty.
        const Effect_obj& plate = *fx().records[0];
        const Effect_obj& title = *fx().records[1];
        const Effect_obj& sub = *fx().records[2];
        EXPECT_EQ(plate.kind, 5);
        EXPECT_EQ(title.kind, 6);
        EXPECT_EQ(sub.kind, 3);
        EXPECT_EQ(plate.tinted, 1);
        EXPECT_EQ(plate.tint_r, c.r) << c.title << " " << c.part;
        EXPECT_EQ(plate.tint_g, c.g) << c.title << " " << c.part;
        EXPECT_EQ(plate.tint_b, c.b) << c.title << " " << c.part;
        EXPECT_EQ(plate.image, 1000);
        EXPECT_EQ(title.image, 1000 + c.title);
        EXPECT_EQ(sub.image, 1020 + c.subtitle) << c.part;
        EXPECT_EQ(title.tinted, 0);
        EXPECT_FLOAT_EQ(plate.x, 200.0f);
        EXPECT_FLOAT_EQ(plate.y, 20.0f);
        EXPECT_FLOAT_EQ(title.scale, 0.5f);
    }
}

TEST_F(EffectKinds, StageTitleTimeline) {
    fx().Enter(3, 0.0f, 0.0f, 1.0, 0.0);
    // Ending an effect clears active but leaves its record in place, so these references can still
    // be read afterwards.
    const Effect_obj& plate = *fx().records[0];
    const Effect_obj& title = *fx().records[1];
    const Effect_obj& sub = *fx().records[2];
    steps(30);
    EXPECT_NEAR(title.alpha, 230.0f, 1e-3);
    EXPECT_NEAR(plate.alpha, 200.0f, 1e-3);
    EXPECT_EQ(sub.alpha, 0.0f);
    steps(91);  // 121 steps: the title's last
    EXPECT_EQ(title.active, 1);
    steps(1);
    EXPECT_EQ(title.active, 0);
    steps(28);  // 150 steps: the subtitle has faded in
    EXPECT_NEAR(sub.alpha, 230.0f, 1e-3);
    steps(151);  // 301 steps
    EXPECT_EQ(plate.active, 1);
    EXPECT_EQ(sub.active, 1);
    steps(1);
    EXPECT_EQ(Live_count(), 0);
}

TEST_F(EffectKinds, MusicCaptionFadesAndEnds) {
    fx().music_name_images[13] = 555;
    fx().Enter(8, 200.0f, 430.0f, 13.0);
    const Effect_obj& e = *Live(8).at(0);
    EXPECT_EQ(e.image, 555);
    EXPECT_FLOAT_EQ(e.scale, 0.85f);
    steps(11);  // ages 0-10
    EXPECT_NEAR(e.alpha, 51.0f, 1e-4);
    steps(250);  // ages up to 260
    EXPECT_NEAR(e.alpha, 204.0f, 1e-3);
    steps(40);  // age 300 stepped
    EXPECT_EQ(e.active, 1);
    steps(1);
    EXPECT_EQ(e.active, 0);
    // The caption is still created for a bad track. The first one has ended, so at(0) is the new
    // record.
    fx().Enter(8, 0.0f, 0.0f, 99.0);  // no such track: no picture
    EXPECT_EQ(Live(8).at(0)->image, -1);
}

TEST_F(EffectKinds, BulletVanishWalksItsTiles) {
    fx().shot_delete_tiles = {31, 32, 33, 34};
    fx().Enter_vanish(10.0f, 10.0f, pi / 2.0, 1.0f, 0.5f);
    const Effect_obj& e = *Live(9).at(0);
    EXPECT_EQ(e.image, 31);
    EXPECT_EQ(e.blend, 2);
    EXPECT_FLOAT_EQ(e.alpha, 200.0f);
    steps(10);
    EXPECT_EQ(e.image, 31);
    steps(1);
    EXPECT_EQ(e.image, 32);
    // Tiles change every 10 frames: this reaches age 30, so index 3. The 31 moves of 1 pixel
    // downwards take y from 10 to 41.
    steps(20);
    EXPECT_EQ(e.image, 34);
    EXPECT_NEAR(e.y, 41.0f, 1e-3);
    steps(9);  // age 39 stepped
    EXPECT_EQ(e.active, 1);
    steps(1);
    EXPECT_EQ(e.active, 0);
}

TEST_F(EffectKinds, WarningMarkPulsesAndAlwaysSounds) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    fx().Enter(10, -500.0f, -500.0f, 1.0);  // far outside the play area
    EXPECT_EQ(snd.se[62].request, 1);
    EXPECT_EQ(snd.se[62].request_volume, 255);
    const Effect_obj& e = *Live(10).at(0);
    EXPECT_FLOAT_EQ(e.scale, 3.0f);
    steps(10);
    EXPECT_NEAR(e.scale, 4.0f, 1e-5);
    EXPECT_GE(e.alpha, 200.0f);
    EXPECT_LE(e.alpha, 300.0f);
    // The pulse angle is 0.4 pi times the age; whole turns are dropped in the expected values, so
    // 4.8 pi becomes 0.8 pi.
    steps(3);  // age 12: 1 + sin(4.8 pi) / 100
    EXPECT_NEAR(e.scale, 1.0 + std::sin(0.8 * pi) / 100.0, 1e-5);
    steps(6);  // age 18: 1 + sin(7.2 pi) / 5
    EXPECT_NEAR(e.scale, 1.0 + std::sin(1.2 * pi) / 5.0, 1e-5);
    steps(31);  // age 49 stepped
    EXPECT_EQ(e.active, 1);
    steps(1);
    EXPECT_EQ(e.active, 0);
}

TEST_F(EffectKinds, SpawnFlashByMode) {
    const int* g33 = Singleton<Load_Main>::Get().Get_bullet_graph(33, 4);
    ASSERT_NE(g33, nullptr);
    fx().Enter(11, 5.0f, 6.0f, 1.0, 4.0);
    fx().Enter(11, 5.0f, 6.0f, 0.0, 2.0, 3.0);
    const Effect_obj& one = *fx().records[0];
    const Effect_obj& zero = *fx().records[1];
    EXPECT_EQ(one.image, *g33);
    EXPECT_EQ(zero.image, *Singleton<Load_Main>::Get().Get_bullet_graph(2, 3));
    steps(10);  // ages 0-9
    EXPECT_FLOAT_EQ(one.alpha, 200.0f);
    EXPECT_FLOAT_EQ(zero.alpha, 250.0f);
    EXPECT_NEAR(one.scale, 1.0f, 1e-5);
    EXPECT_EQ(Live_count(), 2);
    steps(1);
    EXPECT_EQ(Live_count(), 0);

    // Any other mode starts nothing and draws no random number.
    Rnd_Seed(3);
    // Keeps the first number from seed 3. Had either refused entry drawn one, the final Rnd_Get
    // would return a later number of the sequence.
    const int next = Rnd_Get(10000);
    Rnd_Seed(3);
    fx().Enter(11, 5.0f, 6.0f, 2.0, 1.0, 1.0);
    fx().Enter(11, 5.0f, 6.0f, -1.0, 1.0, 1.0);
    EXPECT_EQ(Live_count(), 0);
    EXPECT_EQ(Rnd_Get(10000), next);
}

TEST_F(EffectKinds, SpawnFlashOfAnUnknownVariantComplainsEveryFrame) {
    fx().Enter(11, 5.0f, 6.0f, 0.0, 1.0, 1.0);
    // The entry itself is valid; only the stored variant is spoilt. A normal flash would be gone
    // after 11 steps, but this one stays active and logs on all 20.
    fx().records[0]->variant = 5;
    steps(20);
    int lines = 0;
    for (const auto& l : test_control::Debug_lines())
        lines += l.find(L"ショットエフェの種類が異常です") != std::wstring::npos;
    EXPECT_EQ(lines, 20);
    EXPECT_EQ(fx().records[0]->active, 1);
}

TEST_F(EffectKinds, BossNameBannerFadesAndEnds) {
    // A real 40 by 20 picture is needed because half its width and height enter the banner's
    // position.
    fx().boss_name_frames[0] = gfx_test::picture(40, 20, std::vector<std::uint32_t>(800, 0xFFFFFFFFu));
    fx().boss_name_image = 77;
    fx().Enter(0, 0.0f, 0.0f, 10.0, 20.0, 30.0);
    const Effect_obj& e = *Live(0).at(0);
    EXPECT_FLOAT_EQ(e.x, 375.0f);  // 400 - 5 - 20
    EXPECT_FLOAT_EQ(e.y, 340.0f);  // 440 - 90 - 10
    EXPECT_EQ(e.image, 77);
    EXPECT_EQ(e.tint_g, 20);
    EXPECT_EQ(e.life, 480);
    steps(15);
    EXPECT_FLOAT_EQ(e.alpha, 255.0f);
    steps(450);  // age 464 stepped
    EXPECT_FLOAT_EQ(e.alpha, 255.0f);
    steps(15);  // ages 465-479 fade out
    EXPECT_FLOAT_EQ(e.alpha, 0.0f);
    EXPECT_EQ(e.active, 1);
    steps(1);
    EXPECT_EQ(e.active, 0);
    Sys_Delete_handle(fx().boss_name_frames[0]);
}

// The banner opens from its middle row: at age A only the rows within A of its centre show.
TEST_F(EffectKinds, BossNameBannerOpensInABand) {
    fx().boss_name_frames[0] = gfx_test::picture(40, 20, std::vector<std::uint32_t>(800, 0xFFFFFFFFu));
    fx().Enter(0, 0.0f, 0.0f, 255.0, 255.0, 255.0);
    steps(5);  // age 5, alpha 85; the banner's centre is (495, 360) on screen
    fx().Draw_kind(0, 1, 0);
    EXPECT_NE(gfx_test::rgb(495, 356), 0u);
    EXPECT_NE(gfx_test::rgb(495, 364), 0u);
    EXPECT_EQ(gfx_test::rgb(495, 353), 0u);
    EXPECT_EQ(gfx_test::rgb(495, 366), 0u);
    // Alpha 85 and 85 / 3 over black.
    const int expected = 85 + (255 - 85) * 28 / 255;
    // The first white layer gives 85; white at alpha 28 over it adds 170 * 28 / 255 = 18, making
    // 103.
    EXPECT_NEAR(static_cast<int>(gfx_test::rgb(495, 360) & 0xFF), expected, 2);
    // Drawing the band narrows the clip, so the full height and the sampling mode must be back
    // afterwards.
    const plat::Draw_state& st = plat::draw_state();
    EXPECT_EQ(st.clip_y1, 0);
    EXPECT_EQ(st.clip_y2, 480);
    EXPECT_EQ(st.sampling, 1);
    Gfx_Clear_screen();
    // At age 105 the band far exceeds the picture's half height of 10, so its outer rows show too.
    steps(100);  // fully open
    fx().Draw_kind(0, 1, 0);
    EXPECT_NE(gfx_test::rgb(495, 351), 0u);
    EXPECT_NE(gfx_test::rgb(495, 369), 0u);
    Sys_Delete_handle(fx().boss_name_frames[0]);
}

}  // namespace
