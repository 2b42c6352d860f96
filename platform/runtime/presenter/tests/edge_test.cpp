// Edges drawn for the moment on a control: their lines, and the headless records that a repaint clears.
#include <gtest/gtest.h>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/presenter/edge.h"
#include "platform/runtime/window/draw_edge.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/window.h"

namespace edgetest {

// Checks the edge geometry on its own and then the drawing of edges on a control. The first two
// tests compare whole line lists, so the order of the lines counts as well as their coordinates
// and colours. The last test opens a window under a headless driver and follows two records: the
// edges now showing on a control, which a repaint clears, and the history of all draws, which it
// does not.
constexpr std::uint32_t kShadow = 134217744, kHighlight = 134217748;

TEST(EdgeLines, RaisedInnerIsLightAboveAndSunkenOuterTheReverse) {
    const rt::EdgeRect r{0, 0, 74, 20};
    // Right and bottom are exclusive: a rectangle of 74 by 20 has its last lines at x 73 and y 19.
    // The order is left, top, right, bottom.
    const std::vector<rt::EdgeLine> raised{{0, 0, 0, 19, kHighlight},
                                           {0, 0, 73, 0, kHighlight},
                                           {73, 0, 73, 19, kShadow},
                                           {0, 19, 73, 19, kShadow}};
    EXPECT_EQ(rt::edge_lines(r, rt::edge::kRaisedInner, rt::edge::kRect), raised);
    const std::vector<rt::EdgeLine> sunken{{0, 0, 0, 19, kShadow},
                                           {0, 0, 73, 0, kShadow},
                                           {73, 0, 73, 19, kHighlight},
                                           {0, 19, 73, 19, kHighlight}};
    EXPECT_EQ(rt::edge_lines(r, rt::edge::kSunkenOuter, rt::edge::kRect), sunken);
}

TEST(EdgeLines, SidesFollowTheFlagsAndTheInnerBorderLiesInsideTheOuter) {
    const auto lines = rt::edge_lines({10, 10, 30, 20}, rt::edge::kSunkenOuter | rt::edge::kRaisedInner,
                                      rt::edge::kTop | rt::edge::kBottom);
    // The outer border comes first, at y 10 and 19, then the inner one a unit further in, at 11
    // and 18. With left and right not asked for, the inner lines still span x 10 to 29.
    const std::vector<rt::EdgeLine> expected{{10, 10, 29, 10, kShadow},
                                             {10, 19, 29, 19, kHighlight},
                                             {10, 11, 29, 11, kHighlight},
                                             {10, 18, 29, 18, kShadow}};
    EXPECT_EQ(lines, expected);
    // A rectangle of no width (5 to 5), or with its bottom above its top (40 to 2), yields no
    // lines at all.
    EXPECT_TRUE(rt::edge_lines({5, 5, 5, 40}, rt::edge::kRaisedInner, rt::edge::kRect).empty());
    EXPECT_TRUE(rt::edge_lines({5, 40, 9, 2}, rt::edge::kRaisedInner, rt::edge::kRect).empty());
}

class w_bar : public rt::Window {
    RT_CLASS(w_bar, rt::Window)

public:
    rt::Ref<rt::UserObject> uo_button;
};
// The test never creates uo_button itself, yet dereferences it after open_window, so it depends on
// this entry.
RT_CLASS_TABLE(w_bar) { return table.child(&w_bar::uo_button); }

TEST(DrawEdge, HeadlessRecordsEachEdgeAndTheNextRepaintTakesItAway) {
    rt::testing::Driver driver;
    auto w = rt::create<w_bar>();
    rt::open_window(w);
    rt::UserObject& button = *w->uo_button;
    // The record identifies the control by name, which is compared below.
    button.set_name(u"uo_button");

    EXPECT_TRUE(rt::draw_edge(button, {0, 0, 74, 21}, rt::edge::kRaisedInner, rt::edge::kRect));
    ASSERT_EQ(driver.presenter().edges_shown(button).size(), 1u);
    const auto& drawn = driver.presenter().edges().back();
    EXPECT_EQ(drawn.control, rt::String(u"uo_button"));
    EXPECT_EQ(drawn.rect, (rt::EdgeRect{0, 0, 74, 21}));
    EXPECT_EQ(drawn.edge, rt::edge::kRaisedInner);
    EXPECT_EQ(drawn.flags, rt::edge::kRect);
    EXPECT_EQ(drawn.lines.size(), 4u);

    button.repaint();
    EXPECT_TRUE(driver.presenter().edges_shown(button).empty());
    rt::draw_edge(button, {0, 0, 74, 21}, rt::edge::kSunkenOuter, rt::edge::kRect);
    button.set_borderstyle(2);  // any change repaints the control
    EXPECT_TRUE(driver.presenter().edges_shown(button).empty());
    EXPECT_EQ(driver.presenter().edges().size(), 2u);  // the record stays

    button.destroy();
    // The 4 by 4 rectangle is not empty, so the refusal is due to the destroyed control.
    EXPECT_FALSE(rt::draw_edge(button, {0, 0, 4, 4}, rt::edge::kRaisedInner, rt::edge::kRect));
}

}  // namespace edgetest
