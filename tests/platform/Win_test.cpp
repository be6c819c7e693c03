#include "platform/Win.h"

#include <gtest/gtest.h>

#include "platform/Sys.h"
#include "platform/Test_control.h"

namespace {

// Without a display the start-up question cannot be asked: the answer is the window (No), and
// the log says why, both before and after the game window exists.
TEST(Question_box, AnswersNoAndSaysSoWhenItCannotBeShown) {
    test_control::Set_headless(true);
    for (bool window : {false, true}) {
        SCOPED_TRACE(window ? "with the window" : "before the window");
        if (window) {
            ASSERT_EQ(Sys_Init(), 0);
        }
        test_control::Clear_debug_log();
        EXPECT_EQ(Win_Message_box_yes_no_cancel(L"フルスクリーンで起動しますか？", L"起動"), IDNO);
        EXPECT_EQ(Win_Message_box_yes_no_cancel(nullptr, nullptr), IDNO);
        auto lines = test_control::Debug_lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find(L"answering No"), std::wstring::npos);
    }
    Sys_End();
}

}  // namespace
