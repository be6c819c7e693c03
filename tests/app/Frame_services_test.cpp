#include <gtest/gtest.h>

#include "core/Game_spd.h"

namespace {

TEST(GameSpd, RunsThisFrameTable) {
    struct Case {
        int on, mode, counter, divisor;
        bool runs;
    };
    const Case cases[] = {
        {0, 0, 1, 3, true}, {1, 0, 150, 3, true}, {1, 0, 149, 3, false}, {1, 0, 148, 3, false},
        {1, 1, 2, 3, false}, {1, 1, 1, 3, true},  {1, 1, 0, 3, true},    {1, 2, 0, 3, false},
        {1, -1, 0, 3, false},
    };
    for (const Case& k : cases) {
        Game_spd g;
        g.on = static_cast<std::uint8_t>(k.on);
        g.mode = k.mode;
        g.counter = k.counter;
        g.divisor = k.divisor;
        EXPECT_EQ(g.Runs_this_frame(), k.runs) << k.on << " " << k.mode << " " << k.counter;
    }
}

TEST(GameSpd, SlowMotionRunsOneFrameInThreeAndEnds) {
    Game_spd g;
    g.Start();
    EXPECT_EQ(g.counter, 150);
    g.counter = 100;
    g.Start();  // ignored while on
    EXPECT_EQ(g.counter, 100);
    g.counter = 150;
    int runs = 0;
    for (int f = 0; f < 151; ++f) {
        runs += g.Runs_this_frame();
        g.Count_down();
    }
    EXPECT_EQ(runs, 51);  // counters 150, 147, ..., 0
    EXPECT_EQ(g.on, 0);
    EXPECT_EQ(g.divisor, 3);
}

}  // namespace

#include "core/Fps_main.h"
#include "platform/Test_control.h"

namespace {

TEST(FpsMain, MeasuresOverSixtyFramesAndAverages) {
    test_control::Use_manual_clock(true);
    Fps_main fps;
    for (int f = 0; f < 60; ++f) {
        fps.Step();
        test_control::Advance_clock_us(1'000'000 / 60);
        EXPECT_EQ(fps.fps, 0.0f);
    }
    fps.Step();  // the 61st step closes the first window
    EXPECT_NEAR(fps.fps, 60.0f, 0.1f);
    fps.averaging = 1;
    fps.average = 50.0f;
    fps.previous = 70.0f;
    for (int f = 0; f < 59; ++f) {
        test_control::Advance_clock_us(1'000'000 / 30);
        fps.Step();
    }
    test_control::Advance_clock_us(1'000'000 / 30);
    fps.Step();
    EXPECT_FLOAT_EQ(fps.average, 60.0f);  // (previous + average) / 2, taken before previous moves on
    EXPECT_NEAR(fps.previous, 60.0f, 0.1f);
    EXPECT_NEAR(fps.fps, 30.0f, 0.1f);
    test_control::Use_manual_clock(false);
}

}  // namespace

#include "core/m_SCREEN_SPD.h"
#include "platform/Sys.h"

namespace {

TEST(ScreenSpd, PacingByReplaySpeed) {
    test_control::Use_manual_clock(true);
    m_SCREEN_SPD& spd = Singleton<m_SCREEN_SPD>::Get();
    struct Case {
        int playing, mode;
        double min_ms, max_ms;
        int mode_after;
    };
    const Case cases[] = {
        {0, 0, 16.0, 17.5, 0},  // one retrace
        {0, 2, 16.0, 17.5, 0},  // no playback: back to normal speed
        {1, 1, 4.0, 4.01, 1},   // fast playback sleeps 4 ms
        {1, 2, 0.0, 0.01, 2},   // fastest: no wait
        {1, 0, 16.0, 17.5, 0},
    };
    for (const Case& c : cases) {
        Sys_Wait_vsync(1);  // start each case on a fresh frame boundary
        spd.playing = static_cast<std::uint8_t>(c.playing);
        spd.speed_mode = c.mode;
        const std::int64_t t0 = test_control::Clock_us();
        spd.Present_and_pace();
        const double ms = (test_control::Clock_us() - t0) / 1000.0;
        EXPECT_GE(ms, c.min_ms) << c.playing << " " << c.mode;
        EXPECT_LE(ms, c.max_ms) << c.playing << " " << c.mode;
        EXPECT_EQ(spd.speed_mode, c.mode_after);
    }
    spd.playing = 0;
    spd.speed_mode = 0;
    test_control::Use_manual_clock(false);
}

}  // namespace

#include "core/m_LOAD_SCENE.h"
#include "platform/Rnd.h"

namespace {

TEST(LoadScene, SnowWrapsInsideItsCorner) {
    m_LOAD_SCENE& scene = Singleton<m_LOAD_SCENE>::Get();
    struct Case {
        float x, y, speed;
        int phase;
        float want_x, want_y;
    };
    // phase 0: no sideways drift; phase 125: sin = 1, drift speed / 1.2 to the left.
    const Case cases[] = {
        {500.0f, 429.0f, 0.5f, 0, 500.0f, 429.5f},  // not past 430 yet
        {500.0f, 429.8f, 0.5f, 0, 500.0f, 370.0f},  // below the corner: back to its top
        {400.5f, 380.0f, 1.2f, 125, 600.0f, 381.2f},  // drifts out on the left: enters on the right
        {600.5f, 380.0f, 0.0f, 0, 400.0f, 380.0f},  // out on the right: enters on the left
    };
    const auto saved = scene.flakes;
    for (const Case& c : cases) {
        for (auto& f : scene.flakes) f = {c.x, c.y, c.speed, c.phase, 0, 0.5f};
        scene.Move_snow();
        EXPECT_FLOAT_EQ(scene.flakes[0].x, c.want_x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(scene.flakes[0].y, c.want_y) << c.x << "," << c.y;
        EXPECT_EQ(scene.flakes[0].phase, c.phase + 1);
    }
    scene.flakes = saved;
}

TEST(LoadScene, NothingPendingShowsNoLoadingFrame) {
    m_LOAD_SCENE& scene = Singleton<m_LOAD_SCENE>::Get();
    const auto before = scene.flakes;
    Rnd_Seed(0);
    scene.Run();
    EXPECT_EQ(Rnd_Get(10000), 1111);  // no flake was drawn: the first value of seed 0 is still next
    EXPECT_EQ(scene.frame, 0);
    EXPECT_FLOAT_EQ(scene.flakes[3].y, before[3].y);  // the snow did not move
}

}  // namespace
