// A DataWindow control created from a small layout, as the designer window's readers see the canvas.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/datawindow.h"

namespace wintest {

// The objects differ on purpose-relevant points: t_1 ends at 580 + 80 = 660, below the 600-high
// detail band; font heights come negative and positive; t_3 sets no border, alignment or weight;
// the line has end points instead of a width and height. The amount column has no column object
// and is used through c_1 alone.
inline constexpr const char16_t* kCanvasLayout =
    u"datawindow(units=0 color=16777215 processing=0 )\r\n"
    u"header(height=100 )\r\n"
    u"summary(height=0 )\r\n"
    u"footer(height=0 )\r\n"
    u"detail(height=600 )\r\n"
    u"table(column=(type=char(20) name=dept dbname=\"dept\" ) column=(type=decimal(2) name=amount dbname=\"amount\" ) )\r\n"
    u"text(name=t_1 band=detail x=120 y=580 width=300 height=80 text=\"部门\" border=5 alignment=2 "
    u"font.face=\"宋体\" font.height=-12 font.weight=700 font.italic=1 font.underline=0 )\r\n"
    u"text(name=t_2 band=detail x=10 y=10 width=100 height=60 text=\"b\" border=0 alignment=0 "
    u"font.face=\"微软雅黑\" font.height=-72 font.weight=400 )\r\n"
    u"text(name=t_3 band=detail x=10 y=10 width=100 height=60 text=\"c\" font.face=\"Arial\" font.height=118 )\r\n"
    u"column(name=dept band=detail id=1 x=10 y=100 width=200 height=60 )\r\n"
    u"compute(name=c_1 band=detail x=300 y=100 width=200 height=60 expression=\"amount*2\" )\r\n"
    u"line(name=l_1 band=detail x1=5 y1=6 x2=700 y2=8 )\r\n"
    u"rectangle(name=r_1 band=detail x=0 y=0 width=50 height=50 )\r\n";

/// A driver with the engine registered and one DataWindow control created from `kCanvasLayout`.
class CanvasTest : public ::testing::Test {
protected:
    // The engine is registered before the control is created, because create needs it to parse the
    // layout. A failed ASSERT here keeps the test body from running on an empty canvas.
    void SetUp() override {
        dw::register_engine();
        driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        canvas = rt::create<rt::DataWindow>();
        rt::String error;
        ASSERT_EQ(canvas->create(kCanvasLayout, &error), 1) << error.to_utf8();
    }
    // The streamed front() is evaluated only when the expectation fails, so an empty list is not
    // read.
    void TearDown() override { EXPECT_TRUE(failures.empty()) << failures.front(); }

    rt::testing::Driver driver;
    std::vector<std::string> failures;
    // Declared after driver, so this reference is released while the driver still exists.
    rt::Ref<rt::DataWindow> canvas;
};

}  // namespace wintest
