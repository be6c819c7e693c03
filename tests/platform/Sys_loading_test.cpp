/*
 * Checks the life of handles and of background loads, using trivial resources in place of real
 * decoding. With the async switch on, load_resource hands out a positive handle at once while a
 * worker runs the decoder, and handle_get finds the result only after the main thread has
 * collected it through Sys_Process_messages or Finish_loads. The switch and the hold outlast a
 * single call, so the tests turn them off again once their loads are queued or checked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <new>
#include <stdexcept>
#include <thread>

#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"

namespace {

struct Thing : plat::Resource {
    int value = 0;
};

std::shared_ptr<plat::Resource> make_thing() { return std::make_shared<Thing>(); }

int load_now() { return plat::load_resource(plat::Kind::Image, make_thing); }

// Collects until nothing is pending (the worker is real, so this may take a few frames).
void run_frames_until_loaded() {
    // At 200 microseconds a round, 5000 rounds give the worker at least a second. Running out of
    // rounds is not reported here, so callers check the outcome themselves.
    for (int i = 0; i < 5000 && Sys_Async_count() != 0; ++i) {
        Sys_Process_messages();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

TEST(Handles, DeadNumbersDoNothingAnywhere) {
    int live = load_now();
    ASSERT_GT(live, 0);
    int released = load_now();
    ASSERT_EQ(Sys_Delete_handle(released), 0);

    // The hold keeps both loads pending, so the close below is sure to reach its handle while it
    // is still loading.
    test_control::Hold_loads(true);
    Sys_Set_async_load(1);
    int released_pending = load_now();
    // A decoder reports failure with an empty pointer. The handle number has been given out by
    // then, so it goes dead only when the load is collected.
    int failed = plat::load_resource(plat::Kind::Image, [] { return std::shared_ptr<plat::Resource>(); });
    Sys_Set_async_load(0);
    ASSERT_EQ(Sys_Close_handle(released_pending), 0);
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    ASSERT_EQ(Sys_Async_count(), 0);

    struct Case {
        const char* what;
        int h;
    };
    const Case cases[] = {
        {"failure", -1},
        {"nothing", 0},
        {"negative", INT_MIN},
        {"never issued", live + 1000},
        {"never issued, largest", INT_MAX},
        {"released", released},
        {"released while loading", released_pending},
        {"failed in the background", failed},
    };
    // A snapshot taken after the setup: a refused call that released something after all would
    // lower it.
    std::size_t live_count = plat::handle_live_count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Sys_Is_loading(c.h), 0);
        EXPECT_EQ(Sys_Close_handle(c.h), -1);
        EXPECT_EQ(Sys_Delete_handle(c.h), -1);
        EXPECT_EQ(plat::handle_get(c.h, plat::Kind::Image), nullptr);
        EXPECT_EQ(Sys_Async_count(), 0);
        EXPECT_EQ(plat::handle_live_count(), live_count);
    }
    // The one live handle was never disturbed, and either call releases it once.
    EXPECT_NE(plat::handle_get(live, plat::Kind::Image), nullptr);
    EXPECT_EQ(Sys_Close_handle(live), 0);
    EXPECT_EQ(Sys_Delete_handle(live), -1);
}

TEST(Loading, CountGoesToZeroAndStaysThere) {
    test_control::Hold_loads(true);
    Sys_Set_async_load(1);
    int a = load_now();
    int b = load_now();
    int c = load_now();
    Sys_Set_async_load(0);
    EXPECT_EQ(Sys_Async_count(), 3);
    for (int i = 0; i < 3; ++i) Sys_Process_messages();
    EXPECT_EQ(Sys_Async_count(), 3);  // held: the loads finish at the frame the test picks

    // Releasing a pending handle takes it out of the count at once; its decode finishing later
    // must not take it out a second time.
    EXPECT_EQ(Sys_Delete_handle(b), 0);
    EXPECT_EQ(Sys_Async_count(), 2);
    test_control::Hold_loads(false);
    run_frames_until_loaded();
    EXPECT_EQ(Sys_Async_count(), 0);
    // The wait above stops at the first zero. A late second decrement for b would show only in
    // further frames, as -1.
    for (int i = 0; i < 10; ++i) {
        Sys_Process_messages();
        EXPECT_EQ(Sys_Async_count(), 0);
    }
    EXPECT_EQ(Sys_Is_loading(a), 0);
    EXPECT_NE(plat::handle_get(a, plat::Kind::Image), nullptr);
    EXPECT_EQ(plat::handle_get(b, plat::Kind::Image), nullptr);

    // Loads with the switch off are done before the call returns and never counted.
    int inline_h = load_now();
    EXPECT_EQ(Sys_Async_count(), 0);
    EXPECT_NE(plat::handle_get(inline_h, plat::Kind::Image), nullptr);
    for (int h : {a, c, inline_h}) Sys_Delete_handle(h);
}

TEST(Loading, DecodingRunsOffTheMainThreadAndIsReadyOnlyBetweenFrames) {
    // The worker writes decoder before it sets the atomic flag, so once the main thread has seen
    // true it can read the plain thread id without a race.
    std::atomic<bool> decoded{false};
    std::thread::id decoder;
    Sys_Set_async_load(1);
    int h = plat::load_resource(plat::Kind::Sound, [&] {
        decoder = std::this_thread::get_id();
        decoded = true;
        return make_thing();
    });
    Sys_Set_async_load(0);
    for (int i = 0; i < 5000 && !decoded; ++i) std::this_thread::sleep_for(std::chrono::microseconds(200));
    ASSERT_TRUE(decoded);
    // The flag is set inside the decoder, before it returns. The pause gives the worker time to
    // hand the result over, so the checks below see a finished load still waiting for its frame
    // rather than one still running.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(Sys_Is_loading(h), 1);  // decoded, but the frame has not turned yet
    EXPECT_EQ(plat::handle_get(h, plat::Kind::Sound), nullptr);
    EXPECT_EQ(Sys_Async_count(), 1);
    Sys_Process_messages();
    EXPECT_EQ(Sys_Is_loading(h), 0);
    EXPECT_EQ(Sys_Async_count(), 0);
    EXPECT_NE(plat::handle_get(h, plat::Kind::Sound), nullptr);
    EXPECT_NE(decoder, std::this_thread::get_id());
    Sys_Delete_handle(h);
}

// Run inline, the exception turns into a return value of -1. In the background the caller already
// holds a positive handle, so the failure shows only after collection, as a handle that is neither
// loading nor found.
TEST(Loading, ADecoderThatThrowsIsAFailedLoad) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    auto throws = []() -> std::shared_ptr<plat::Resource> { throw std::bad_alloc(); };
    EXPECT_EQ(plat::load_resource(plat::Kind::Image, throws), -1);
    Sys_Set_async_load(1);
    int h = plat::load_resource(
        plat::Kind::Image, []() -> std::shared_ptr<plat::Resource> { throw std::runtime_error("corrupt"); });
    Sys_Set_async_load(0);
    EXPECT_GT(h, 0);
    run_frames_until_loaded();
    EXPECT_EQ(Sys_Async_count(), 0);
    EXPECT_EQ(Sys_Is_loading(h), 0);
    EXPECT_EQ(plat::handle_get(h, plat::Kind::Image), nullptr);
}

TEST(Loading, EndingWaitsForTheWorkerAndLoadingCanStartAgain) {
    std::atomic<int> done{0};
    Sys_Set_async_load(1);
    // Eight decodes of at least 3 ms each take 24 ms or more one after another, so Sys_End is
    // called with work still queued.
    int hs[8];
    for (int& h : hs) {
        h = plat::load_resource(plat::Kind::Image, [&done] {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            ++done;
            return make_thing();
        });
    }
    Sys_Set_async_load(0);
    Sys_End();
    EXPECT_EQ(done.load(), 8);  // every queued decode ran, and the worker has been joined
    Sys_Process_messages();
    EXPECT_EQ(Sys_Async_count(), 0);

    // A load after Sys_End has to get a running worker again, or the wait below would run out and
    // the handle would stay empty.
    Sys_Set_async_load(1);
    int again = load_now();
    Sys_Set_async_load(0);
    run_frames_until_loaded();
    EXPECT_NE(plat::handle_get(again, plat::Kind::Image), nullptr);
    for (int h : hs) Sys_Delete_handle(h);
    Sys_Delete_handle(again);
    // Ends the worker that the last load needed, so it does not run on into later tests.
    Sys_End();
}

}  // namespace
