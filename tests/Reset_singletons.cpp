#include "Reset_singletons.h"

#include <gtest/gtest.h>

namespace {

// Every test starts from the services of a fresh process and hands them back that way, whether its
// fixture thought of them or not.
class Reset_listener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { test_support::Reset_singletons(); }
    void OnTestEnd(const ::testing::TestInfo&) override { test_support::Reset_singletons(); }
};

// Registered before main runs the tests; gtest owns the listener from here on.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Reset_listener);
    return true;
}();

}  // namespace
