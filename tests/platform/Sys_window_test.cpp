#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/Win.h"
#include "platform/detail/Core.h"

namespace {

void push_window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = plat::window_id();
    e.window.event = what;
    SDL_PushEvent(&e);
}

void push_quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// Pushes an event from another thread after a delay and records that it did, so a test can tell
// whether a call returned before or after it.
struct Later {
    std::atomic<bool> fired{false};
    std::thread thread;
    template <class F>
    Later(int ms, F f)
        : thread([this, ms, f] {
              std::this_thread::sleep_for(std::chrono::milliseconds(ms));
              fired = true;
              f();
          }) {}
    ~Later() { thread.join(); }
};

class Window_test : public ::testing::Test {
protected:
    void SetUp() override {
        test_control::Set_headless(true);
        ASSERT_EQ(Sys_Init(), 0);
        ASSERT_TRUE(plat::window_open());
    }
    void TearDown() override {
        Sys_Set_always_run(0);
        Sys_End();
        ChangeWindowMode(1);
    }
};

// Full screen is made at the display's rectangle, not at 640 x 480 left for a window manager to
// stretch: without one nobody would, and SDL would scale the picture to a size the window never got.
// Back in a window it is 640 x 480 in the middle again.
TEST(Window_rect, FullScreenIsMadeAtTheDisplaysBounds) {
    test_control::Set_headless(true);
    ChangeWindowMode(0);
    ASSERT_EQ(Sys_Init(), 0);
    SDL_Rect b{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &b), 0);
    const auto rect = [] {
        const test_control::Start_settings seen = test_control::Settings_seen();
        return std::vector<int>(std::begin(seen.window_rect), std::end(seen.window_rect));
    };
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED);
    EXPECT_EQ(rect(), (std::vector<int>{b.x, b.y, b.w, b.h}));
    ChangeWindowMode(1);
    EXPECT_EQ(rect(), (std::vector<int>{centred, centred, 640, 480}));
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(plat::window_id()), &w, &h);
    EXPECT_EQ(std::vector<int>({w, h}), (std::vector<int>{640, 480}));
    ChangeWindowMode(0);
    EXPECT_EQ(rect(), (std::vector<int>{b.x, b.y, b.w, b.h}));
    Sys_End();
    ChangeWindowMode(1);
    ASSERT_EQ(Sys_Init(), 0);
    EXPECT_EQ(rect(), (std::vector<int>{centred, centred, 640, 480}));
    Sys_End();
}

TEST_F(Window_test, HeadlessLifeCycleRunsAndCanStartAgain) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Sys_Process_messages(), 0);
    std::vector<std::uint32_t> frame(640 * 480, 0xFF102030u);
    plat::present_frame(frame.data(), 640, 480);
    plat::present_frame(nullptr, 640, 480);  // nothing to show: ignored
    Sys_End();
    EXPECT_FALSE(plat::window_open());
    EXPECT_EQ(Sys_Process_messages(), 0);  // without a window the loop still runs
    Sys_End();                             // twice is harmless
    ASSERT_EQ(Sys_Init(), 0);
    EXPECT_TRUE(plat::window_open());
    EXPECT_EQ(Sys_Process_messages(), 0);
}

TEST_F(Window_test, ClosingGivesMinusOneFromThenOn) {
    EXPECT_EQ(Sys_Process_messages(), 0);
    push_window_event(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(Sys_Process_messages(), -1);
    EXPECT_EQ(Sys_Process_messages(), -1);
    Sys_End();
    ASSERT_EQ(Sys_Init(), 0);  // a new window starts open
    EXPECT_EQ(Sys_Process_messages(), 0);
    push_quit();
    EXPECT_EQ(Sys_Process_messages(), -1);
    EXPECT_EQ(Sys_Process_messages(), -1);
    Sys_End();
    EXPECT_EQ(Sys_Process_messages(), 0);  // without the window its close is gone too
}

TEST_F(Window_test, PausesWhileInactiveUnlessAlwaysRun) {
    // Inactive: the call does not return before the focus comes back.
    push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    {
        Later back(60, [] { push_window_event(SDL_WINDOWEVENT_FOCUS_GAINED); });
        EXPECT_EQ(Sys_Process_messages(), 0);
        EXPECT_TRUE(back.fired);
    }
    // Minimised counts as inactive too.
    push_window_event(SDL_WINDOWEVENT_MINIMIZED);
    {
        Later back(60, [] { push_window_event(SDL_WINDOWEVENT_RESTORED); });
        EXPECT_EQ(Sys_Process_messages(), 0);
        EXPECT_TRUE(back.fired);
    }
    // Always-run: it returns at once although the window stays inactive.
    Sys_Set_always_run(1);
    push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    {
        Later guard(500, [] { push_window_event(SDL_WINDOWEVENT_FOCUS_GAINED); });
        EXPECT_EQ(Sys_Process_messages(), 0);
        EXPECT_EQ(Sys_Process_messages(), 0);
        EXPECT_FALSE(guard.fired);
    }
    EXPECT_EQ(Sys_Process_messages(), 0);
    // Closed while paused: the pause ends with -1.
    Sys_Set_always_run(0);
    push_window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    {
        Later close(60, [] { push_quit(); });
        EXPECT_EQ(Sys_Process_messages(), -1);
        EXPECT_TRUE(close.fired);
    }
}

TEST_F(Window_test, BackgroundLoadsAreCollectedByTheMessageLoop) {
    struct R : plat::Resource {};
    Sys_Set_async_load(1);
    int h = plat::load_resource(plat::Kind::Image, [] { return std::make_shared<R>(); });
    Sys_Set_async_load(0);
    ASSERT_GT(h, 0);
    for (int i = 0; i < 2000 && Sys_Async_count() != 0; ++i) {
        Sys_Process_messages();
        SDL_Delay(1);
    }
    EXPECT_EQ(Sys_Async_count(), 0);
    EXPECT_NE(plat::handle_get(h, plat::Kind::Image), nullptr);
    Sys_Delete_handle(h);
}

// The 640 x 480 frame keeps its aspect in any window; what is left over is black.
TEST_F(Window_test, FrameIsScaledIntoTheWindowWithBlackBorders) {
    SDL_Window* w = SDL_GetWindowFromID(plat::window_id());
    ASSERT_NE(w, nullptr);
    std::vector<std::uint32_t> frame(640 * 480, 0xFF2040F0u);
    struct Case {
        int win_w, win_h;
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {640, 480, 5, 5, true},        {640, 480, 634, 474, true},
        {1280, 480, 100, 240, false},  // pillar boxes left and right
        {1280, 480, 1200, 240, false}, {1280, 480, 640, 240, true},
        {640, 960, 320, 100, false},  // letter boxes above and below
        {640, 960, 320, 900, false},   {640, 960, 320, 480, true},
        {1280, 960, 10, 10, true},  // exactly twice the size: no border
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.win_w << "x" << c.win_h << " at " << c.x << "," << c.y);
        SDL_SetWindowSize(w, c.win_w, c.win_h);
        Sys_Process_messages();
        plat::present_frame(frame.data(), 640, 480);
        SDL_Surface* s = SDL_GetWindowSurface(w);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, c.win_w);
        Uint32 px = static_cast<const Uint32*>(s->pixels)[c.y * (s->pitch / 4) + c.x];
        Uint8 r, g, b;
        SDL_GetRGB(px, s->format, &r, &g, &b);
        if (c.inside) {
            EXPECT_EQ((r << 16) | (g << 8) | b, 0x2040F0);
        } else {
            EXPECT_EQ((r << 16) | (g << 8) | b, 0);
        }
    }
}

TEST(Window_mode, FullScreenChosenBeforeInitIsBorderlessDesktop) {
    test_control::Set_headless(true);
    ChangeWindowMode(0);
    ASSERT_EQ(Sys_Init(), 0);
    SDL_Window* w = SDL_GetWindowFromID(plat::window_id());
    ASSERT_NE(w, nullptr);
    Uint32 flags = SDL_GetWindowFlags(w);
    EXPECT_EQ(flags & SDL_WINDOW_FULLSCREEN_DESKTOP, static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
    EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
    ChangeWindowMode(1);  // after Sys_Init it applies to the open window
    EXPECT_EQ(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    Sys_End();
}

}  // namespace
