// The status bar: its seven panes and their clearing.
#include <gtest/gtest.h>

#include "designer/window/uo_report_statusbar.h"
#include "platform/runtime/headless/driver.h"

namespace {

// Checks the place and look of the status bar's seven panes, then fills them all to see which ones
// the clearing empties.
TEST(StatusBar, PanesStandSideBySideAndClearingLeavesTheLastPaneAlone) {
    rt::testing::Driver driver;
    auto bar = rt::create<uo_report_statusbar>();
    EXPECT_EQ(bar->width(), 3250);
    EXPECT_EQ(bar->height(), 80);
    const std::pair<rt::Ref<rt::StaticText>, std::int32_t> panes[] = {
        {bar->st_type, 0},     {bar->st_name, 485},    {bar->st_x, 1175},     {bar->st_y, 1509},
        {bar->st_width, 1842}, {bar->st_height, 2176}, {bar->st_empty, 2510},
    };
    for (const auto& [pane, x] : panes) {
        EXPECT_EQ(pane->x(), x);
        EXPECT_EQ(pane->y(), 4);
        EXPECT_EQ(pane->height(), 68);
        EXPECT_FALSE(pane->enabled());
        EXPECT_EQ(pane->borderstyle(), 5);
        EXPECT_TRUE(pane->text().empty());
        // Without a text in every pane, the clearing below would have nothing to prove.
        pane->set_text(u"x");
    }
    bar->uf_clear_statusbar();
    // Compares two truth values: the first six panes must be empty, and st_empty must still hold
    // its "x".
    for (const auto& [pane, x] : panes) EXPECT_EQ(pane->text().empty(), pane != bar->st_empty) << x;
}

}  // namespace
