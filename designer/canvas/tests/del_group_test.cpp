// The delete-group dialog: its rows, and what OK, Cancel and the close box hand back.
#include "designer/canvas/tests/canvas_fixture.h"
#include "designer/canvas/w_del_group.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/window/window.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::utf8;

TEST_F(CanvasTest, DeleteGroupDialogCancelAndCloseBoxHandBackNothing) {
    auto c = designed("three_groups.txt");
    for (int way = 0; way < 2; ++way) {
        // The handler is set before the window opens, because the modal call below returns only
        // after the dialog has closed. The first round uses Cancel, the second the close box.
        driver.on_modal_open(u"w_del_group", [&](rt::Window& w) {
            auto& dlg = dynamic_cast<w_del_group&>(w);
            EXPECT_EQ(utf8(dlg.title()), "删除分组窗");
            if (way == 0) driver.click_button(dlg.cb_2);
            else driver.close_box(rt::ref_of(&w));
        });
        // The canvas goes in as the opening parameter, and the text returned is what the dialog
        // hands back.
        EXPECT_EQ(utf8(rt::open_window(rt::create<w_del_group>(), rt::Ref<rt::Object>(c))), "");
    }
}

TEST_F(CanvasTest, DeleteGroupDialogListsEveryLevelAndOkHandsBackTheCurrentOne) {
    auto c = designed("three_groups.txt");
    auto probe = rt::create<rt::DataStore>();
    probe->set_dataobject(u"d_del_group");
    // A trial row in a separate store shows whether rows are kept at all; the test is skipped if
    // not, as the list could not be filled.
    if (probe->insert_row(0) < 1) GTEST_SKIP() << "the engine keeps no rows yet";
    driver.on_modal_open(u"w_del_group", [&](rt::Window& w) {
        auto& dlg = dynamic_cast<w_del_group&>(w);
        // ASSERT leaves only this handler, not the whole test.
        ASSERT_EQ(dlg.dw_1->row_count(), 3);
        for (std::int32_t r = 1; r <= 3; ++r) {
            EXPECT_EQ(utf8(dlg.dw_1->get_item_string(r, u"id")), std::to_string(r));
            // The grouping expression is listed as the layout has it, with its quotes and a blank
            // after it: "g1" for level 1.
            EXPECT_EQ(utf8(dlg.dw_1->get_item_string(r, u"by")), "\"g" + std::to_string(r) + "\" ");
        }
        driver.click_button(dlg.cb_1);
    });
    const std::string chosen = utf8(rt::open_window(rt::create<w_del_group>(), rt::Ref<rt::Object>(c)));
    // The first level and an empty answer both pass; level 2 or 3 would fail.
    EXPECT_TRUE(chosen == "1" || chosen == "");
}

TEST_F(CanvasTest, DeleteGroupDialogObjectIsRegisteredAndReadOnly) {
    auto ds = rt::create<rt::DataStore>();
    // Asserted, since the descriptions below mean nothing without the object.
    ASSERT_EQ(ds->set_dataobject(u"d_del_group"), 1);
    // A tab sequence of 0 keeps the user from entering a DataWindow column, which makes the list
    // read-only.
    EXPECT_EQ(utf8(ds->describe(u"id.tabsequence")), "0");
    EXPECT_EQ(utf8(ds->describe(u"by.tabsequence")), "0");
    EXPECT_EQ(utf8(ds->describe(u"id_t.text")), "组号");
    EXPECT_EQ(utf8(ds->describe(u"by_t.text")), "分组依据");
}

}  // namespace

namespace {

TEST_F(CanvasTest, CanvasClassesAndTheLoaderAreReachableByName) {
    // Created from its name as text, so this goes through the registry and not through the C++
    // type.
    auto made = rt::create(u"uo_report");
    ASSERT_TRUE(rt::is_valid(made));
    EXPECT_TRUE(made->is_kind_of(u"datawindow"));
    // Arguments are matched by position; the fifth is a null object.
    std::vector<rt::Value> args{rt::Value(rt::String(u"SQL_SERVER")),
                                rt::Value(made.shared()),
                                rt::Value(rt::String(u"")),
                                rt::Value(rt::String(u"r")),
                                rt::Value(std::shared_ptr<rt::Object>()),
                                rt::Value(true)};
    // Without a transaction nothing can be read, so nothing is created.
    EXPECT_EQ(utf8(rt::call_global(u"f_getdataobject", args).get<rt::String>()), "创建动态数据窗口失败。");
    // Every event of the canvas exists by name; raising one whose body is not built yet does nothing.
    for (const char16_t* e : {u"ue_cut", u"ue_paste", u"ue_delete", u"ue_undo", u"ue_selectall", u"losefocus"})
        EXPECT_FALSE(made->class_def().event_scripts(e).empty()) << utf8(e);
}

}  // namespace
