#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"

namespace {

struct Dummy : plat::Resource {
    int value = 0;
};

std::wstring fmt(const wchar_t* f, ...) {
    va_list ap;
    va_start(ap, f);
    std::wstring s = plat::format_wide(f, ap);
    va_end(ap);
    return s;
}

TEST(Format, WideMeaningOfDirectives) {
    EXPECT_EQ(fmt(L"read_error:%s\n", L"text_dat/a.txt"), L"read_error:text_dat/a.txt\n");
    EXPECT_EQ(fmt(L"%c%c", L'Ｍ', L'A'), L"ＭA");
    EXPECT_EQ(fmt(L"%09d|%4.2f|%02d", 1234, 3.14159, 7), L"000001234|3.14|07");
    EXPECT_EQ(fmt(L"100%"), L"100%");
    EXPECT_EQ(fmt(L"a %y b"), L"a %y b");
    EXPECT_EQ(fmt(L"＋%d", 5), L"＋5");
}

TEST(Handles, NumbersAreNeverZeroAndNeverReused) {
    int a = plat::handle_create(plat::Kind::Image, std::make_shared<Dummy>());
    int b = plat::handle_create(plat::Kind::Image, std::make_shared<Dummy>());
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(plat::handle_release(a));
    EXPECT_FALSE(plat::handle_release(a));
    EXPECT_EQ(plat::handle_get(a, plat::Kind::Image), nullptr);
    EXPECT_EQ(plat::handle_get(b, plat::Kind::Sound), nullptr);
    int c = plat::handle_create(plat::Kind::Image, std::make_shared<Dummy>());
    EXPECT_NE(c, a);
    for (int h : {-1, 0}) {
        EXPECT_EQ(Sys_Delete_handle(h), -1);
        EXPECT_EQ(Sys_Close_handle(h), -1);
        EXPECT_EQ(Sys_Is_loading(h), 0);
    }
    plat::handle_release(b);
    plat::handle_release(c);
}

// The quick lookup a draw uses never answers for a handle that is gone, of another kind, or not
// loaded yet, however recently the same number was looked up.
TEST(Handles, QuickLookupFollowsEveryChange) {
    auto first = std::make_shared<Dummy>();
    const int a = plat::handle_create(plat::Kind::Image, first);
    EXPECT_EQ(plat::handle_peek(a, plat::Kind::Image), first.get());
    EXPECT_EQ(plat::handle_peek(a, plat::Kind::Sound), nullptr);
    EXPECT_EQ(plat::handle_peek(a, plat::Kind::Image), first.get());
    EXPECT_TRUE(plat::handle_release(a));
    EXPECT_EQ(plat::handle_peek(a, plat::Kind::Image), nullptr);

    test_control::Hold_loads(true);
    Sys_Set_async_load(1);
    const int later = plat::load_resource(plat::Kind::Image, [] { return std::make_shared<Dummy>(); });
    Sys_Set_async_load(0);
    EXPECT_EQ(plat::handle_peek(later, plat::Kind::Image), nullptr);  // still loading
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    EXPECT_NE(plat::handle_peek(later, plat::Kind::Image), nullptr);
    EXPECT_TRUE(plat::handle_release(later));
    EXPECT_EQ(plat::handle_peek(later, plat::Kind::Image), nullptr);

    // Numbers that share a place in the memory of recent lookups each find their own.
    std::vector<std::shared_ptr<Dummy>> made;
    std::vector<int> hs;
    for (int i = 0; i < 130; ++i) {
        made.push_back(std::make_shared<Dummy>());
        hs.push_back(plat::handle_create(plat::Kind::Image, made.back()));
    }
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < hs.size(); ++i) EXPECT_EQ(plat::handle_peek(hs[i], plat::Kind::Image), made[i].get());
    EXPECT_TRUE(plat::handle_release(hs[0]));
    EXPECT_EQ(plat::handle_peek(hs[0], plat::Kind::Image), nullptr);
    for (std::size_t i = 1; i < hs.size(); ++i) {
        EXPECT_EQ(plat::handle_peek(hs[i], plat::Kind::Image), made[i].get());
        plat::handle_release(hs[i]);
    }
}

TEST(Loading, BackgroundLoadsBecomeReadyOnlyWhenCollected) {
    test_control::Hold_loads(true);
    Sys_Set_async_load(1);
    int h = plat::load_resource(plat::Kind::Sound, [] {
        auto d = std::make_shared<Dummy>();
        d->value = 7;
        return d;
    });
    int bad = plat::load_resource(plat::Kind::Sound, [] { return std::shared_ptr<plat::Resource>(); });
    Sys_Set_async_load(0);
    EXPECT_EQ(Sys_Async_count(), 2);
    EXPECT_EQ(Sys_Is_loading(h), 1);
    EXPECT_EQ(plat::handle_get(h, plat::Kind::Sound), nullptr);
    Sys_Process_messages();  // held: nothing becomes ready
    EXPECT_EQ(Sys_Async_count(), 2);
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    EXPECT_EQ(Sys_Async_count(), 0);
    EXPECT_EQ(Sys_Is_loading(h), 0);
    auto d = plat::handle_get_as<Dummy>(h, plat::Kind::Sound);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->value, 7);
    EXPECT_EQ(plat::handle_get(bad, plat::Kind::Sound), nullptr);
    Sys_Process_messages();
    EXPECT_EQ(Sys_Async_count(), 0);
    Sys_Delete_handle(h);
}

// Several loads decode side by side, but one finished before those asked for ahead of it waits for
// them: the game sees its loads become ready in the order it asked for them.
TEST(Loading, LoadsFinishedOutOfTurnWaitForTheOnesAskedBefore) {
    using namespace std::chrono_literals;
    std::atomic<bool> first_may_end{false};
    std::atomic<int> later_done{0};
    Sys_Set_async_load(1);
    std::vector<int> hs;
    hs.push_back(plat::load_resource(plat::Kind::Sound, [&] {
        // Bounded, so that a single loading thread (which reaches the others only after this one)
        // goes on.
        for (int i = 0; i < 200 && !first_may_end; ++i) std::this_thread::sleep_for(5ms);
        return std::make_shared<Dummy>();
    }));
    for (int i = 0; i < 3; ++i)
        hs.push_back(plat::load_resource(plat::Kind::Sound, [&] {
            ++later_done;
            return std::make_shared<Dummy>();
        }));
    Sys_Set_async_load(0);
    for (int i = 0; i < 200 && later_done < 3; ++i) std::this_thread::sleep_for(5ms);
    if (later_done == 3) {  // decoded beside the first, which is still at work
        Sys_Process_messages();
        for (int h : hs) EXPECT_EQ(Sys_Is_loading(h), 1) << h;
        EXPECT_EQ(Sys_Async_count(), 4);
    }
    first_may_end = true;
    test_control::Finish_loads();
    EXPECT_EQ(Sys_Async_count(), 0);
    for (int h : hs) {
        EXPECT_NE(plat::handle_get(h, plat::Kind::Sound), nullptr) << h;
        Sys_Delete_handle(h);
    }
}

TEST(DebugLog, OneCallOneLine) {
    test_control::Clear_debug_log();
    Sys_Print_debug(L"read_error:%s\n", L"x.txt");
    Sys_Print_debug(L"no newline %d", 3);
    auto lines = test_control::Debug_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], L"read_error:x.txt");
    EXPECT_EQ(lines[1], L"no newline 3");
}

}  // namespace
