// The registration point of the report engine.
#include "platform/runtime/report/report.h"

#include <gtest/gtest.h>

namespace {

// Checks that make_report gives nullptr without a factory, and otherwise passes its environment to
// the registered one and returns that result.
TEST(ReportFactory, MakeReportUsesTheRegisteredFactoryAndItsEnvironment) {
    rt::set_report_factory(nullptr);
    EXPECT_FALSE(rt::has_report_factory());
    EXPECT_EQ(rt::make_report({}), nullptr);

    bool headless_seen = false;
    rt::set_report_factory([&](const rt::ReportEnvironment& env) -> std::unique_ptr<rt::Report> {
        headless_seen = env.headless;
        return nullptr;
    });
    EXPECT_TRUE(rt::has_report_factory());
    rt::ReportEnvironment env;
    env.headless = true;
    EXPECT_EQ(rt::make_report(env), nullptr);
    EXPECT_TRUE(headless_seen);
    // The lambda holds headless_seen by reference, so it must be unregistered before that local
    // goes out of scope.
    rt::set_report_factory(nullptr);
}

}  // namespace
