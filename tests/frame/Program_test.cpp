#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/Fps_main.h"
#include "platform/Inp.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"

int WinMain();

namespace {

// Runs the real program with no data folder: first load, the menu, then the exit scene on Escape.
TEST(Program, RunsHeadlessThroughFirstLoadToExit) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("game_run_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    test_control::Set_headless(true);
    test_control::Set_game_root(dir.string());
    test_control::Use_manual_clock(true);
    const std::int64_t start = test_control::Clock_us();
    test_control::Set_key(KEY_INPUT_ESCAPE, true);
    test_control::Clear_debug_log();
    EXPECT_EQ(WinMain(), 0);
    const double frames = (test_control::Clock_us() - start) / (1e6 / 60.0);
    // Frame 1 loads, frame 2 opens the menu, which waits 30 frames before it reads a key.
    EXPECT_GE(frames, 30.0);
    EXPECT_LT(frames, 40.0);
    EXPECT_EQ(Singleton<Fps_main>::Get().frame_count > 0, true);
    bool asked = false;
    for (const auto& l : test_control::Debug_lines()) asked |= l.find(L"question") != std::wstring::npos;
    EXPECT_TRUE(asked);  // no configuration file: the window-mode question was asked (and answered No)
    test_control::Clear_keys();
    test_control::Use_manual_clock(false);
    fs::current_path(old);
    fs::remove_all(dir);
}

}  // namespace
