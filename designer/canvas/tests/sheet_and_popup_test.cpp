// The double-click's property sheet and its answer applied to the canvas, and the right button's popup menu
// with the items that fit what was pressed, the paste buffer and the undo stack.
#include <algorithm>
#include <tuple>

#include "designer/canvas/tests/mouse_fixture.h"

namespace {

using canvas::testing::MouseTest;
using canvas::testing::utf8;
using Names = std::vector<std::string>;

// The pointer leads into istr_objs itself and is null when no record has the name, so look the
// record up again after anything that may change the list.
const s_dwdyn_objs* record_of(const rt::Ref<uo_report>& c, const char16_t* name) {
    for (const auto& o : c->istr_objs)
        if (o.obj == name) return &o;
    return nullptr;
}

// The sheet's answer is a list of assignments whose y counts from the top of the object's band,
// while the canvas counts y from the top of the whole design surface. Both a band that begins at 0
// and one that begins lower are tried.
TEST_F(MouseTest, DoubleClickAppliesTheSheetsAnswerWithBandRelativeY) {
    std::string seen;
    sheet_answers(u"t_1.y=20 t_1.visible=0 t_1.text='二' ", &seen);
    auto [x, y] = centre(u"t_1");
    EXPECT_TRUE(driver.double_click(c, x, y));
    EXPECT_EQ(seen, "t_1");
    EXPECT_EQ(num(u"t_1.y"), 20);  // the first band begins at 0
    EXPECT_EQ(describe(c, u"t_1.text"), "二");
    EXPECT_EQ(describe(c, u"t_1.visible"), "1");  // shown while designing, stored hidden
    EXPECT_EQ(utf8(record_of(c, u"t_1")->visible), "0");
    // The handles must follow the object: its top is now 20 and the first handle stands 10 above
    // it.
    EXPECT_EQ(describe(c, u"sz__dot_t_1_1.y"), "10");

    // A band begins under the bar of the band before it, and a bar is 60 high, so the sheet's y=10
    // must land at the header bar's y + 60 + 10.
    const std::int32_t origin = num(u"sz__bandheader.y") + 60;
    sheet_answers(u"dept.y=10 ");
    std::tie(x, y) = centre(u"dept");
    EXPECT_TRUE(driver.double_click(c, x, y));
    EXPECT_EQ(num(u"dept.y"), origin + 10);

    // Renaming must reach every place that holds the name: the canvas object, the selection,
    // is_mouse, the record and the handles. The x and y were taken before the sheet moved dept, so
    // the press goes 10 lower instead of being measured again.
    sheet_answers(u"dept.name=dept_no ");
    EXPECT_TRUE(driver.double_click(c, x, y + 10));
    EXPECT_EQ(describe(c, u"dept.type"), "!");
    EXPECT_EQ(describe(c, u"dept_no.type"), "column");
    EXPECT_EQ(selection(), (Names{"dept_no"}));
    EXPECT_EQ(utf8(c->is_mouse), "dept_no");
    EXPECT_NE(record_of(c, u"dept_no"), nullptr);
    EXPECT_TRUE(has_handles(u"dept_no"));
    EXPECT_FALSE(has_handles(u"dept"));
    EXPECT_TRUE(c->is_undo.empty());
}

// The handler is called directly with the object's name, so the point 10, 10 need not lie on t_1.
TEST_F(MouseTest, DoubleClickOpensNoSheetForSeveralObjectsAndACancelChangesNothing) {
    select({u"t_1", u"r_box"});
    c->doubleclicked(10, 10, 0, u"t_1");  // no sheet is scripted: one opening would fail the test
    EXPECT_TRUE(w->calls.empty());

    select({u"t_1"});
    // The whole syntax is compared, so a change to an object other than t_1 would show as well.
    const std::string before = describe(c, u"datawindow.syntax");
    sheet_answers(u"");
    c->doubleclicked(10, 10, 0, u"t_1");
    EXPECT_EQ(describe(c, u"datawindow.syntax"), before);
    EXPECT_TRUE(w->calls.empty());

    c->il_design = 0;  // in data preview nothing opens
    c->doubleclicked(10, 10, 0, u"t_1");
}

// The cases run on one canvas, so each sets selection, is_mouse and paste buffer itself before the
// press.
TEST_F(MouseTest, RightPressSelectsAndOffersTheItemsThatFit) {
    const std::int32_t bar = num(u"sz__banddetail.y");
    // The shown items: 属性..., -, 剪切, 复制, 删除, 粘贴, -, 置于前, 置于后 (then -, undo when there is one).
    struct Case {
        const char* what;
        // Names selected before the press; the last one also becomes is_mouse.
        std::vector<const char16_t*> before;
        const char16_t* hit;  // "" the background, "bar" the detail bar
        bool buffered;
        // The selection keeps its length when it is replaced: with two names before, a press on
        // g_box leaves "g_box" and an empty second entry.
        Names after;
        const char* mouse;
        // One flag per shown item in the order above, separators included, so index 5 is paste. A
        // band bar disables paste even with a filled buffer.
        std::vector<bool> enabled;
    } cases[] = {
        {"an object not selected",
         {},
         u"t_1",
         false,
         {"t_1"},
         "t_1",
         {true, true, true, true, true, false, true, true, true}},
        {"one of several",
         {u"t_1", u"r_box"},
         u"t_1",
         true,
         {"t_1", "r_box"},
         "r_box",
         {false, true, true, true, true, true, true, true, true}},
        {"another object",
         {u"t_1", u"r_box"},
         u"g_box",
         true,
         {"g_box", ""},
         "g_box",
         {true, true, true, true, true, true, true, true, true}},
        {"the background",
         {u"t_1"},
         u"",
         true,
         {""},
         "datawindow",
         {true, true, false, false, false, true, true, false, false}},
        {"a band bar",
         {u"t_1"},
         u"bar",
         true,
         {"t_1"},
         "rbutton_sz__banddetail",
         {true, true, false, false, false, false, true, false, false}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        select(k.before);
        c->is_mouse = k.before.empty() ? u"" : k.before.back();
        c->is_buffer = {u"", k.buffered ? u"create text(name=x )" : u""};
        std::int32_t x = 1500, y = 350;
        // 30 below the bar's top is the middle of its height of 60.
        if (rt::String(k.hit) == u"bar") y = bar + 30;
        else if (*k.hit) std::tie(x, y) = centre(k.hit);
        // An empty answer closes the menu without choosing an item, so what follows shows the
        // effect of the press alone.
        driver.answer_popup(u"");
        EXPECT_TRUE(driver.right_click(c, x, y));
        EXPECT_EQ(selection(), k.after);
        EXPECT_EQ(utf8(c->is_mouse), k.mouse);
        EXPECT_EQ(c->ll_popx, x);
        EXPECT_EQ(c->ll_popy, y);
        EXPECT_EQ(w->calls.back(), "status");
        ASSERT_FALSE(driver.presenter().popups().empty());
        const auto& popup = driver.presenter().popups().back();
        EXPECT_EQ(popup.shown.size(), 9u);  // no undo step yet: no third separator, no undo item
        EXPECT_EQ(popup.enabled, k.enabled);
        // Handles must match the selection both ways, which also catches handles left over from
        // the case before.
        for (const char16_t* n : {u"t_1", u"r_box", u"g_box"}) {
            const bool selected = std::find(k.after.begin(), k.after.end(), utf8(n)) != k.after.end();
            EXPECT_EQ(has_handles(n), selected) << utf8(n);
        }
    }
}

TEST_F(MouseTest, PopupOffersTheNewestUndoStepAndItsPropertiesItemOpensTheSheet) {
    c->is_add = u"text";
    driver.answer_popup(u"");
    EXPECT_TRUE(driver.right_click(c, 1500, 350));  // the armed kind is created at the pressed point
    const std::string made = utf8(c->is_obj.at(0));
    EXPECT_EQ(made.rfind("text_", 0), 0u);
    EXPECT_EQ(num(rt::String::from_utf8(made) + u".x"), 1500);
    const auto& popup = driver.presenter().popups().back();
    // The nine usual items, a separator and the undo item make 11, which puts undo at index 10.
    ASSERT_EQ(popup.shown.size(), 11u);
    EXPECT_EQ(popup.shown[10].to_utf8(), "取消创建文本对象" + made);

    c->modify(u"DataWindow.VerticalScrollPosition=100");
    std::string seen;
    sheet_answers(u"", &seen);
    driver.answer_popup(u"m_properties");
    const auto [x, y] = centre(u"t_1");
    // With the canvas scrolled by 100, a press at y - 100 in the window hits canvas position y,
    // and ll_popy must hold the canvas position.
    EXPECT_TRUE(driver.right_click(c, x, y - 100));
    EXPECT_EQ(c->ll_popy, y);
    EXPECT_EQ(seen, "t_1");
    EXPECT_EQ(w->calls.back(), "properties");
}

}  // namespace
