// The engine registers itself as the runtime's report factory.
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include "platform/runtime/report/report.h"

namespace {

TEST(Engine, RegisteredEngineMakesReportsWithoutLayout) {
    dw::register_engine();
    auto report = rt::make_report({});
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->describe(u"datawindow.objects").str(), u"!");
}

}  // namespace
