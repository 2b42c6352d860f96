// Every format and alignment item of the designer menu picked on a small stored layout with a text, a column and
// a rectangle selected: the properties each object has afterwards, read back from the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/canvas/uo_report.h"
#include "designer/menu/m_dwdyntax.h"
#include "designer/window/tests/designer_fixture.h"
#include "designer/window/w_edit.h"

namespace {

// Opens a designer window on the layout below, puts object names straight into the canvas's
// selection, clicks menu items by their names and compares what the canvas then describes. The
// tests share the fixture's window reference: open() must run first, because the clicks and
// describe() go through it. One test walks a table of items over three selected objects. The other
// two cover picks that leave the layout as it was and picks the canvas refuses, where the item's
// check mark moves all the same.
constexpr const char16_t* kLayout =
    u"datawindow(units=0 processing=1 color=16777215 )\r\n"
    u"header(height=100 )\r\n"
    u"summary(height=40 )\r\n"
    u"footer(height=30 )\r\n"
    u"detail(height=200 )\r\n"
    u"table(column=(type=char(20) name=dept dbname=\"dept\" ) retrieve=\"SELECT dept FROM t_bill\" )\r\n"
    u"text(name=t_a band=header x=40 y=10 width=300 height=60 text=\"甲\" border=5 font.face=\"宋体\" "
    u"font.height=-12 font.weight=700 )\r\n"
    u"column(name=dept band=detail id=1 x=10 y=4 width=200 height=60 tabsequence=10 )\r\n"
    u"rectangle(band=detail x=400 y=20 height=100 width=120 name=r_1 brush.hatch=7 brush.color=0 pen.color=0 "
    u"background.mode=1 )\r\n";

// The second string defines the same dept column that the layout's SELECT reads.
class MenuOnLayout : public window::testing::DesignerTest {
protected:
    MenuOnLayout() : DesignerTest({kLayout, "dept VARCHAR(20)"}) {}

    // Closing the earlier windows first lets a loop call this once per case. The new window
    // replaces the one held in w, so a reference kept from an earlier call no longer names the
    // window under test.
    rt::Ref<w_edit> open() {
        close_all();
        return w = open_designer();
    }
    std::string describe(const std::string& path) { return w->uo_1->describe(rt::String::from_utf8(path)).to_utf8(); }

    rt::Ref<w_edit> w;
};

TEST_F(MenuOnLayout, EachItemChangesTheSelectedObjectsAsTheirKindsTakeIt) {
    struct Case {
        std::vector<const char16_t*> items;  // picked in this order
        std::vector<std::pair<std::string, std::string>> after;
    };
    // Expected values follow from kLayout. For m_right the right edge of t_a is 40 + 300 = 340, so
    // dept (width 200) goes to x 140 and r_1 (width 120) to x 220. t_a starts at weight 700 and
    // dept has none, yet one m_bold gives 700 to both and a second gives 400 to both: the toggle
    // does not work from each object's own weight.
    const Case cases[] = {
        {{u"m_underline1"}, {{"t_a.font.underline", "1"}, {"dept.font.underline", "1"}}},
        {{u"m_bold"}, {{"t_a.font.weight", "700"}, {"dept.font.weight", "700"}}},
        {{u"m_bold", u"m_bold"}, {{"t_a.font.weight", "400"}, {"dept.font.weight", "400"}}},
        {{u"m_14"}, {{"t_a.font.height", "-14"}, {"dept.font.height", "-14"}}},
        {{u"m_right1"}, {{"t_a.alignment", "1"}, {"dept.alignment", "1"}}},
        {{u"m_shadow"}, {{"t_a.border", "1"}, {"dept.border", "1"}}},
        {{u"m_red"}, {{"t_a.color", "255"}, {"r_1.brush.hatch", "6"}, {"r_1.brush.color", "255"}}},
        {{u"m_brown"}, {{"t_a.color", "328896"}}},
        {{u"m_empty"}, {{"t_a.background.mode", "1"}, {"r_1.brush.hatch", "7"}}},
        {{u"m_yellow1"}, {{"t_a.background.mode", "0"}, {"t_a.background.color", "65535"}, {"r_1.pen.color", "65535"}}},
        {{u"m_white1", u"m_empty1"}, {{"t_a.background.mode", "1"}, {"t_a.background.color", "16777215"}}},
        {{u"m_arial"}, {{"t_a.font.face", "Arial"}, {"t_a.font.family", "2"}, {"dept.font.face", "Arial"}}},
        {{u"m_条码"}, {{"t_a.font.face", "Code 128"}, {"t_a.font.charset", "0"}, {"dept.font.charset", "0"}}},
        // several objects after the first: the text is the reference
        {{u"m_left"}, {{"dept.x", "40"}, {"r_1.x", "40"}}},
        {{u"m_right"}, {{"dept.x", "140"}, {"r_1.x", "220"}}},
        {{u"m_width"}, {{"dept.width", "300"}, {"r_1.width", "300"}}},
        {{u"m_height"}, {{"dept.height", "60"}, {"r_1.height", "60"}}},
    };
    // Each case starts from a newly opened layout, so the changes and marks of one case do not
    // reach the next.
    for (const Case& c : cases) {
        open();
        // Order matters: t_a comes first and is the object that the alignment and size items copy
        // from.
        w->uo_1->is_obj = {u"t_a", u"dept", u"r_1"};
        for (const char16_t* item : c.items) {
            w->menu()->find_item(item)->user_click();
            // Pending work finishes before the next pick, so the second m_bold of a pair acts on
            // the result of the first.
            driver.run_to_idle();
        }
        // Only the last item labels a failure, so the case with one m_bold and the case with two
        // print the same name.
        const std::string name = rt::String(c.items.back()).to_utf8();
        for (const auto& [path, value] : c.after) EXPECT_EQ(describe(path), value) << name << " " << path;
        // The rectangle takes no font, character set, alignment or border.
        EXPECT_EQ(describe("r_1.font.weight"), "?") << name;
        EXPECT_EQ(describe("r_1.font.charset"), "?") << name;
        EXPECT_EQ(describe("r_1.border"), "?") << name;
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(failures.empty()) << name << ": " << failures.front();
    }
}

TEST_F(MenuOnLayout, NothingSelectedOrThePreviewLeavesTheLayoutAndStillMovesTheMarks) {
    open();
    // The full syntax is kept as text, so a change to any object or band would show in the
    // comparison.
    const rt::String before = w->uo_1->describe(u"DataWindow.Syntax");
    w->menu()->find_item(u"m_3d_raised")->user_click();
    w->menu()->find_item(u"m_mid_v")->user_click();
    EXPECT_EQ(w->uo_1->describe(u"DataWindow.Syntax"), before);
    EXPECT_TRUE(w->menu()->find_item(u"m_3d_raised")->checked());
    w->menu()->find_item(u"m_retrieve")->user_click();
    driver.run_to_idle();
    w->uo_1->is_obj = {u"t_a"};
    w->menu()->find_item(u"m_bold")->user_click();
    EXPECT_EQ(describe("t_a.font.weight"), "700");
    EXPECT_TRUE(w->menu()->find_item(u"m_bold")->checked());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(MenuOnLayout, ARefusedChangeIsToldByTheCanvasAndTheMarkStaysMoved) {
    open();
    // The answer is registered before the click, since the message box comes up while the pick is
    // being handled.
    driver.answer_message_box([](const rt::MessageBoxRequest& r) { return r.title == u"修改属性"; }, 1);
    w->uo_1->is_obj = {u"no_such_object"};
    w->menu()->find_item(u"m_none")->user_click();
    driver.run_to_idle();
    // This has to be an ASSERT: the next line calls back(), which needs at least one box.
    ASSERT_FALSE(driver.boxes().empty());
    EXPECT_EQ(driver.boxes().back().request.title.to_utf8(), "修改属性");
    EXPECT_TRUE(w->menu()->find_item(u"m_none")->checked());
    // A style toggle inverts its mark all the same.
    const std::size_t told = driver.boxes().size();
    driver.answer_message_box([](const rt::MessageBoxRequest& r) { return r.title == u"修改属性"; }, 1);
    w->menu()->find_item(u"m_bold")->user_click();
    driver.run_to_idle();
    // Exactly one more box than before: the refused toggle is told once.
    EXPECT_EQ(driver.boxes().size(), told + 1);
    EXPECT_TRUE(w->menu()->find_item(u"m_bold")->checked());
    EXPECT_TRUE(w->is_open());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

}  // namespace
