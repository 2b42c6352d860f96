// The DataWindow control's title bar: the client area below it, and its close box.
#include <gtest/gtest.h>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/report/testing/empty_report.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

namespace tbtest {

// Remembers the area it was asked to paint.
class AreaReport final : public rt::testing::EmptyReport {
public:
    // Keeps only the latest rectangle, so a test reads back what the last paint call was given.
    void paint(rt::ReportPainter&, const rt::ReportRect& visible) override { painted = visible; }
    rt::ReportRect painted{};
};

// Two controls of the same size, one with title bar, title and control menu and one with none of
// them, so that a difference between them comes from those settings.
class w_named : public rt::Window {
    RT_CLASS(w_named, rt::Window)

public:
    rt::Ref<rt::DataWindow> dw_saveas;
    rt::Ref<rt::DataWindow> dw_plain;
    void constructor() {
        dw_saveas->set_titlebar(true);
        dw_saveas->set_title(u"名称输入窗");
        dw_saveas->set_controlmenu(true);
        dw_saveas->resize(1472, 500);
        dw_plain->resize(1472, 500);
    }
};

// The constructor script dereferences both members, so the children listed here have to exist
// before it runs.
RT_CLASS_TABLE(w_named) {
    return table.event(u"constructor", &w_named::constructor).child(&w_named::dw_saveas).child(&w_named::dw_plain);
}

class TitleBar : public ::testing::Test {
protected:
    void SetUp() override {
        // Every report made through this factory is an AreaReport, which is what makes the
        // static_cast in the paint test valid.
        rt::set_report_factory([](const rt::ReportEnvironment&) { return std::make_unique<AreaReport>(); });
        w = rt::create<w_named>();
        rt::open_window(w);
    }
    // The factory is set through a free function and outlives the fixture, so it is cleared for
    // the tests that follow.
    void TearDown() override { rt::set_report_factory(nullptr); }
    // Declared before w, so it is destroyed after w: members go in reverse order, and the window
    // reference is released while the driver still exists.
    rt::testing::Driver driver;
    rt::Ref<w_named> w;
};

TEST_F(TitleBar, ClientAreaLiesBelowTheTitleBar) {
    // The last case is lower than its title bar: the client height stops at 0 instead of going
    // negative.
    const struct {
        bool titlebar;
        std::int32_t height;
        std::int32_t client;
    } cases[] = {{true, 500, 500 - rt::DataWindow::kTitleBarHeight}, {false, 500, 500}, {true, 40, 0}};
    for (const auto& c : cases) {
        // The same control is switched on, off and on again, so the second case also shows that
        // removing the title bar gives the full 500 back.
        w->dw_plain->set_titlebar(c.titlebar);
        w->dw_plain->resize(1472, c.height);
        EXPECT_EQ(w->dw_plain->client_height(), c.client) << c.titlebar << " " << c.height;
        EXPECT_EQ(w->dw_plain->client_width(), 1472);
    }
}

TEST_F(TitleBar, WhatThePresenterPaintsIsTheClientArea) {
    const auto painted = [&](const rt::Ref<rt::DataWindow>& dw) {
        rt::NullReportPainter painter;
        EXPECT_TRUE(driver.paint(dw, painter));
        return static_cast<AreaReport*>(dw->report())->painted;
    };
    EXPECT_EQ(painted(w->dw_saveas).height, 500 - rt::DataWindow::kTitleBarHeight);
    EXPECT_EQ(painted(w->dw_plain).height, 500);
}

TEST_F(TitleBar, CloseBoxHidesTheControlAndOnlyAControlMenuHasOne) {
    EXPECT_TRUE(driver.title_close_box(w->dw_saveas));
    EXPECT_FALSE(w->dw_saveas->visible());
    // Closing the control by its box hides just the control; the window around it stays open.
    EXPECT_TRUE(w->is_open());
    EXPECT_FALSE(driver.title_close_box(w->dw_saveas));  // hidden: nothing to press

    w->dw_plain->set_titlebar(true);  // a title bar without the control menu has no close box
    EXPECT_FALSE(driver.title_close_box(w->dw_plain));
    EXPECT_TRUE(w->dw_plain->visible());
}

}  // namespace tbtest
