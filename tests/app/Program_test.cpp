#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../Menu_script.h"
#include "app/Load_first_window.h"
#include "data/Game_constants.h"
#include "platform/Inp.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/Win.h"

int WinMain();

namespace {

namespace fs = std::filesystem;

// A game folder of its own for each run: the program writes under save_dat/ relative to it.
class Program : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("game_run_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "save_dat");
        fs::create_directories(dir / "text_dat");
        old = fs::current_path();
        fs::current_path(dir);
        test_control::Set_headless(true);
        test_control::Set_game_root(dir.string());
        test_control::Use_manual_clock(true);
        // Through the title and the main menu to the exit scene with the cancel key.
        // The script's count runs on across runs; each run counts from its own first frame.
        test_control::Set_frame_script([this](int frame) {
            if (run_first < 0) run_first = frame - 1;
            test_control::Set_key(KEY_INPUT_X, menu_script::Cancel_held(frame - run_first, 60));
        });
        test_control::Clear_debug_log();
    }
    void TearDown() override {
        test_control::Set_frame_script({});
        test_control::Set_question_answer(0);
        test_control::Clear_keys();
        test_control::Use_manual_clock(false);
        fs::current_path(old);
        fs::remove_all(dir);
    }
    // Frames the run took, from the paced clock.
    double Run() {
        run_first = -1;
        const std::int64_t start = test_control::Clock_us();
        EXPECT_EQ(WinMain(), 0);
        return (test_control::Clock_us() - start) / (1e6 / 60.0);
    }
    void Write_config(std::int32_t window_mode, std::int32_t color_mode, std::int32_t display_mode) {
        std::int32_t v[3] = {window_mode, color_mode, display_mode};
        auto* b = reinterpret_cast<std::uint8_t*>(v);
        for (int i = 0; i < 4; ++i) b[i] ^= static_cast<std::uint8_t>(game_constants::Save_scramble_key & 0xFF);
        std::FILE* f = std::fopen("save_dat/save_config_07_1_10.vxd", "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(v, 1, sizeof v, f);
        std::fclose(f);
    }
    void Write_first_window(const std::u16string& text) {
        std::FILE* f = std::fopen("text_dat/first_window.txt", "wb");
        ASSERT_NE(f, nullptr);
        for (char16_t c : text) {
            const unsigned char b[2] = {static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>(c >> 8)};
            std::fwrite(b, 1, 2, f);
        }
        std::fclose(f);
    }

    fs::path dir, old;
    int run_first = -1;
};

TEST_F(Program, RunsHeadlessThroughFirstLoadToExit) {
    const double frames = Run();
    // Frame 1 loads, frame 2 opens the title; the cancels from frame 60 leave 40 frames later.
    EXPECT_GE(frames, 60.0 + menu_script::Exit_frames - 2);
    EXPECT_LT(frames, 60.0 + menu_script::Exit_frames + 3);
    EXPECT_EQ(test_control::Settings_seen().bits, 32);
}

TEST_F(Program, StaysInTheMenuForHundredsOfFramesThenLeaves) {
    test_control::Clear_keys();
    int last_frame = 0;
    test_control::Set_frame_script([&](int frame) {
        last_frame = frame;
        test_control::Set_key(KEY_INPUT_X, menu_script::Cancel_held(frame, 400));
    });
    const double frames = Run();
    test_control::Set_frame_script({});
    // The title ended by itself at its 240th frame: the first cancel puts the main menu's cursor on
    // the exit, the second (frame 405) chooses it, and the exit scene ends the loop 30 frames later.
    EXPECT_GE(last_frame, 433);
    EXPECT_LT(last_frame, 438);
    EXPECT_NEAR(frames, last_frame, 2.0);
}

TEST_F(Program, CancelOnTheQuestionEndsBeforeTheWindow) {
    Write_first_window(u"\uFEFFCaption\r\nWindow or full screen?\r\nShooter %s\r\n");
    test_control::Set_question_answer(IDCANCEL);
    EXPECT_EQ(Run(), 0.0);
    EXPECT_EQ(test_control::Last_question_caption(), L"Caption");  // the mark is dropped
    EXPECT_EQ(test_control::Last_question(), L"Window or full screen?");
}

TEST_F(Program, AnswersAndStoredModesChooseTheWindow) {
    Write_first_window(u"C\nQ\nShooter %s %d\n");
    test_control::Set_question_answer(IDYES);
    Run();
    EXPECT_FALSE(test_control::Settings_seen().windowed);
    EXPECT_EQ(test_control::Settings_seen().title, L"Shooter 1.20f %d");  // the line is not a format

    Write_config(1, 1, 1);
    test_control::Set_question_answer(IDCANCEL);  // would end the run at once if it were asked
    EXPECT_GT(Run(), 0.0);
    EXPECT_TRUE(test_control::Settings_seen().windowed);
    EXPECT_EQ(test_control::Settings_seen().bits, 16);
    EXPECT_EQ(test_control::Settings_seen().fullscreen_mode, 1);
}

// Without a file, or with blank lines, the box still says what its buttons do; a UTF-8 file is
// read as UTF-8.
TEST_F(Program, QuestionHasBuiltInTextWhenTheFileGivesNone) {
    test_control::Set_question_answer(IDCANCEL);
    EXPECT_EQ(Run(), 0.0);
    EXPECT_EQ(test_control::Last_question_caption(), Builtin_caption);
    EXPECT_EQ(test_control::Last_question(), Builtin_question);

    Write_first_window(u"\uFEFF \r\n\r\nShooter %s\r\n");
    EXPECT_EQ(Run(), 0.0);
    EXPECT_EQ(test_control::Last_question_caption(), Builtin_caption);
    EXPECT_EQ(test_control::Last_question(), Builtin_question);

    std::FILE* f = std::fopen("text_dat/first_window.txt", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("\xEF\xBB\xBF\xE8\xB5\xB7\xE5\x8B\x95\r\nFull screen?\nShooter %s", f);
    std::fclose(f);
    EXPECT_EQ(Run(), 0.0);
    EXPECT_EQ(test_control::Last_question_caption(), L"起動");
    EXPECT_EQ(test_control::Last_question(), L"Full screen?");
}

// A save file of the right size full of random bytes: the game starts, plays a run with the values
// brought back into their ranges, and leaves when the window is closed.
TEST_F(Program, PlaysARunWithASaveOfRandomBytes) {
    std::vector<unsigned char> b(10'856'432);
    std::uint32_t x = 99;
    for (auto& v : b) {
        x = x * 1103515245u + 12345u;
        v = static_cast<unsigned char>(x >> 16);
    }
    std::FILE* f = std::fopen("save_dat/save_Vx07_1_20a.vxd", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
    test_control::Clear_keys();
    test_control::Set_frame_script([](int frame) {
        test_control::Set_key(KEY_INPUT_Z, frame < 400);
        if (frame == 600) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    const double frames = Run();
    test_control::Set_frame_script({});
    EXPECT_GT(frames, 590.0);
}

TEST(First_window, MissingFileLeavesBlanks) {
    test_control::Set_game_root(fs::temp_directory_path().string() + "/no_such_game_folder");
    test_control::Clear_debug_log();
    First_window_text t = Load_first_window();
    EXPECT_EQ(std::wstring(t.caption.data()), L" ");
    EXPECT_EQ(std::wstring(t.title_format.data()), L" ");
    EXPECT_TRUE(test_control::Debug_lines().empty());  // silent
    EXPECT_EQ(Format_title(t.title_format.data(), L"1.20f"), L" ");
    test_control::Set_game_root(".");
}

}  // namespace
