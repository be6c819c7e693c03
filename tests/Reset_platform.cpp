// The state of the library that the drawing, model, text and loading tests touch, put back as a
// fresh process has it before and after every test: what tests/Reset_singletons.h does for the
// library, for the test binary that holds only those tests and no game (the ThreadSanitizer run).
#include <gtest/gtest.h>

#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"

namespace {

void reset_platform() {
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    Sys_Set_async_load(0);
    test_control::Set_draw_workers(0);  // one drawing thread per core, as at start-up
    plat::pacing_reset_spin();
    test_control::Set_game_root(".");
    test_control::Record_draws(false);
    Rnd_Seed(4357);
    test_control::Clear_debug_log();
}

class Reset_listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { reset_platform(); }
    void OnTestEnd(const ::testing::TestInfo&) override { reset_platform(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Reset_listener);
    return true;
}();

}  // namespace
