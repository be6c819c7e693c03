#include <gtest/gtest.h>

#include <string>

#include "platform/Sys.h"
#include "platform/Test_control.h"

namespace {

// Every debug message reaches the terminal as one UTF-8 line, and the overlay keeps it as before.
TEST(Debug_log, EachMessageIsOneUtf8LineOnStderr) {
    test_control::Clear_debug_log();
    testing::internal::CaptureStderr();
    Sys_Print_debug(L"セーブ %d\n", 7);
    Sys_Print_debug(L"two\nlines");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "game: \xE3\x82\xBB\xE3\x83\xBC\xE3\x83\x96 7\ngame: two lines\n");
    ASSERT_EQ(test_control::Debug_lines().size(), 2u);
    EXPECT_EQ(test_control::Debug_lines()[0], L"セーブ 7");
}

}  // namespace
