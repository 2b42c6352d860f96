// Controls: radio groups, check boxes, lists, the multi-line edit's selection, edit masks and tab pages.
#include <gtest/gtest.h>

#include "platform/runtime/object/script_error.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/edit_controls.h"
#include "platform/runtime/window/list_controls.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/tests/test_classes.h"

namespace ctest {

using wtest::trace;

// Drives a window holding one of each control through the test driver and compares state, return
// values and a shared trace of script events. The small classes override events only to append a
// line to that trace, and their class tables bind the event names to those methods. The fixture
// clears the trace, creates and opens the window before each test, and collects driver failures
// that must be empty at the end. Tests then act either as the user, through the driver, or as a
// script, by calling the control directly.
class u_list : public rt::DropDownListBox {
    RT_CLASS(u_list, rt::DropDownListBox)

public:
    void selectionchanged(std::int16_t index) { trace().push_back("selectionchanged " + std::to_string(index)); }
    void modified() { trace().push_back("modified"); }
};

class u_tab : public rt::Tab {
    RT_CLASS(u_tab, rt::Tab)

public:
    rt::Ref<rt::UserObject> tabpage_1;
    rt::Ref<rt::UserObject> tabpage_2;
    rt::Ref<rt::UserObject> tabpage_3;
    void selectionchanged(std::int16_t oldindex, std::int16_t newindex) {
        trace().push_back("tab " + std::to_string(oldindex) + "->" + std::to_string(newindex));
    }
};

class u_focus : public rt::CommandButton {
    RT_CLASS(u_focus, rt::CommandButton)

public:
    void getfocus() { trace().push_back("getfocus"); }
    void losefocus() { trace().push_back("losefocus"); }
};

/// A flat button: takes the capture on a press, as a user object does with SetCapture.
class u_flat : public rt::UserObject {
    RT_CLASS(u_flat, rt::UserObject)

public:
    std::int32_t lbuttondown(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos) {
        trace().push_back("down " + std::to_string(flags) + " " + std::to_string(xpos) + "," + std::to_string(ypos));
        // Capturing here, inside the press, is what routes the later moves and the release to this
        // object even when they are aimed at another one; the release handler gives the capture up
        // again.
        rt::set_capture(handle());
        return 0;
    }
    std::int32_t mousemove(std::uint32_t, std::int16_t xpos, std::int16_t ypos) {
        trace().push_back("move " + std::to_string(xpos) + "," + std::to_string(ypos));
        return 0;
    }
    std::int32_t lbuttonup(std::uint32_t, std::int16_t xpos, std::int16_t ypos) {
        trace().push_back("up " + std::to_string(xpos) + "," + std::to_string(ypos));
        rt::release_capture();
        return 0;
    }
};

class w_form : public rt::Window {
    RT_CLASS(w_form, rt::Window)

public:
    rt::Ref<rt::RadioButton> rb_1;
    rt::Ref<rt::RadioButton> rb_2;
    rt::Ref<rt::CheckBox> cbx_1;
    rt::Ref<u_list> ddlb_1;
    rt::Ref<rt::MultiLineEdit> mle_1;
    rt::Ref<rt::EditMask> em_1;
    rt::Ref<u_tab> tab_1;
    rt::Ref<u_focus> cb_focus;
    rt::Ref<u_flat> uo_flat;
    rt::Ref<rt::UserObject> uo_other;
    rt::Ref<rt::DataWindow> dw_1;
};

RT_CLASS_TABLE(u_list) {
    return table.event(u"selectionchanged", &u_list::selectionchanged).event(u"modified", &u_list::modified);
}
RT_CLASS_TABLE(u_tab) {
    return table.event(u"selectionchanged", &u_tab::selectionchanged)
        .child(&u_tab::tabpage_1)
        .child(&u_tab::tabpage_2)
        .child(&u_tab::tabpage_3);
}
RT_CLASS_TABLE(u_focus) {
    return table.event(u"getfocus", &u_focus::getfocus).event(u"losefocus", &u_focus::losefocus);
}
RT_CLASS_TABLE(u_flat) {
    return table.event(u"lbuttondown", &u_flat::lbuttondown)
        .event(u"mousemove", &u_flat::mousemove)
        .event(u"lbuttonup", &u_flat::lbuttonup);
}
RT_CLASS_TABLE(w_form) {
    // The order of these entries is the order of the window's control list: rb_1 ends up at index
    // 0 and tab_1 at index 6. A new entry in the middle shifts those indexes, and any new entry
    // changes the expected count of 11.
    return table.child(&w_form::rb_1)
        .child(&w_form::rb_2)
        .child(&w_form::cbx_1)
        .child(&w_form::ddlb_1)
        .child(&w_form::mle_1)
        .child(&w_form::em_1)
        .child(&w_form::tab_1)
        .child(&w_form::cb_focus)
        .child(&w_form::uo_flat)
        .child(&w_form::uo_other)
        .child(&w_form::dw_1);
}

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        trace().clear();
        // Installed before the window is created, so failures reported during creation and opening
        // are collected too and make TearDown fail the test.
        driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        w = rt::create<w_form>();
        rt::open_window(w);
    }
    void TearDown() override { EXPECT_TRUE(failures.empty()); }
    rt::testing::Driver driver;
    std::vector<std::string> failures;
    rt::Ref<w_form> w;
};

TEST_F(Controls, ChildListHoldsTheControlsInCreationOrder) {
    const auto list = w->control();
    ASSERT_EQ(list.size(), 11u);
    EXPECT_TRUE(list[0] == w->rb_1);
    EXPECT_TRUE(list[6] == w->tab_1);
    // Pages count from 1, unlike the zero-based C++ list above. With three pages, asking for the
    // fourth gives a null reference and no error.
    EXPECT_TRUE(w->tab_1->page(2) == w->tab_1->tabpage_2);
    EXPECT_TRUE(w->tab_1->page(4).is_null());
}

TEST_F(Controls, RadioButtonsOfOneParentExcludeEachOther) {
    EXPECT_TRUE(driver.click_button(w->rb_1));
    EXPECT_TRUE(w->rb_1->checked());
    EXPECT_TRUE(driver.click_button(w->rb_2));
    EXPECT_FALSE(w->rb_1->checked());
    EXPECT_TRUE(w->rb_2->checked());
}

TEST_F(Controls, CheckBoxTogglesAndDisabledControlsTakeNoInput) {
    EXPECT_TRUE(driver.click_button(w->cbx_1));
    EXPECT_TRUE(w->cbx_1->checked());
    w->cbx_1->set_enabled(false);
    // The disabled box refuses the click, so it keeps the check mark set by the first one instead
    // of toggling back.
    EXPECT_FALSE(driver.click_button(w->cbx_1));
    EXPECT_TRUE(w->cbx_1->checked());
}

TEST_F(Controls, ListItemsByPositionAndTheUsersPick) {
    auto& l = *w->ddlb_1;
    EXPECT_EQ(l.add_item(u"A4"), 1);
    EXPECT_EQ(l.add_item(u"B5"), 2);
    // Inserting at 1 pushes the others down, giving Letter, A4, B5. Position 0 is refused with -1,
    // because list positions start at 1.
    EXPECT_EQ(l.insert_item(u"Letter", 1), 1);
    EXPECT_EQ(l.insert_item(u"x", 0), -1);
    // The second argument is the position after which the search starts: from 0 the whole list is
    // searched and B5 is found at 3, while from 3 nothing is left to look at and the search does
    // not wrap round.
    EXPECT_EQ(l.find_item(u"B5", 0), 3);
    EXPECT_EQ(l.find_item(u"B5", 3), -1);
    EXPECT_EQ(l.find_item(u"none", 0), -1);
    // An out-of-range selection fails and leaves nothing selected. It raises no event either, as
    // the trace compared below holds just the two lines from the user's pick.
    EXPECT_EQ(l.select_item(9), -1);
    EXPECT_EQ(l.selected_item().to_utf8(), "");
    EXPECT_TRUE(driver.select_item(w->ddlb_1, 2));
    EXPECT_EQ(l.selected_item().to_utf8(), "A4");
    const std::vector<std::string> expected{"selectionchanged 2", "modified"};
    EXPECT_EQ(trace(), expected);
    EXPECT_FALSE(driver.select_item(w->ddlb_1, 7));
}

TEST_F(Controls, MultiLineEditReplacesTheSelectionOrInsertsAtTheCaret) {
    auto& m = *w->mle_1;
    m.set_text(u"if (a) b");
    // Positions count characters from 1, so the fifth character of "if (a) b" is the a. The eight
    // characters of getrow() then fill positions 5 to 12, which leaves the caret at 13, where the
    // next replacement is a plain insert.
    EXPECT_EQ(m.select_text(5, 1), 1);
    EXPECT_EQ(m.selected_text().to_utf8(), "a");
    m.replace_selection(u"getrow()");
    EXPECT_EQ(m.text().to_utf8(), "if (getrow()) b");
    EXPECT_EQ(m.selected_start(), 13);
    m.replace_selection(u"=1");
    EXPECT_EQ(m.text().to_utf8(), "if (getrow()=1) b");
    EXPECT_EQ(m.select_text(100, 5), 0);  // clamped to the end, nothing selected
    // The text now has 17 characters, so the furthest caret position is 18, just behind the last
    // one.
    EXPECT_EQ(m.selected_start(), 18);
}

TEST_F(Controls, EditMaskSpinsWithinItsRange) {
    auto& e = *w->em_1;
    e.set_mask(u"###.#");
    e.set_spin_buttons(true);
    e.set_increment(0.1);
    e.set_minmax(u"0.1~100");
    e.set_text(u"99.95");
    // 99.95 plus 0.1 would be 100.05, which is past the maximum, so the value stops at 100 and the
    // mask prints it with one decimal. A further spin changes nothing.
    e.spin(1);
    EXPECT_EQ(e.text().to_utf8(), "100.0");
    e.spin(1);
    EXPECT_EQ(e.text().to_utf8(), "100.0");
    e.set_text(u"abc");
    // Text that is no number does not stop the spin; the result still lands inside the range, here
    // on its minimum.
    e.spin(-1);
    EXPECT_EQ(e.text().to_utf8(), "0.1");
}

TEST_F(Controls, TabSelectionRaisesSelectionChangedAndNeverSelectsAHiddenPage) {
    auto& t = *w->tab_1;
    // Selecting the initial page counts as a change from 0, meaning no page, to 1, and accounts
    // for the first line in the expected trace.
    t.select_initial();
    t.tabpage_3->set_visible(false);
    EXPECT_TRUE(driver.select_tab(w->tab_1, 2));
    EXPECT_FALSE(driver.select_tab(w->tab_1, 3));
    EXPECT_EQ(t.selected_tab(), 2);
    // Hiding the selected page forces a move to another one. Page 3 is already hidden, so page 1
    // is the one left, and the move raises selectionchanged like any other.
    t.set_page_visible(2, false);
    EXPECT_EQ(t.selected_tab(), 1);
    const std::vector<std::string> expected{"tab 0->1", "tab 1->2", "tab 2->1"};
    EXPECT_EQ(trace(), expected);
}

TEST_F(Controls, ControlsOnAPageThatIsNotSelectedTakeNoInput) {
    // Creating the button with the page as parent puts it on page 2, so whether it takes clicks
    // depends on the tab's selection as well as on its own state.
    auto button = rt::create<rt::CommandButton>(w->tab_1->tabpage_2.get());
    w->tab_1->select_initial();
    EXPECT_FALSE(driver.click_button(button));
    w->tab_1->select_tab(2);
    EXPECT_TRUE(driver.click_button(button));
}

TEST_F(Controls, CaptureSendsMovesAndTheReleaseToTheHolderWherever) {
    w->uo_flat->move(100, 50);
    driver.key_down(rt::vk::kShift);
    // The flags add up the held inputs: 1 for the left button and 4 for Shift make the 5 in the
    // trace.
    EXPECT_TRUE(driver.press(w->uo_flat, 10, 12));
    driver.key_up(rt::vk::kShift);
    // While uo_flat holds the capture, the control named here does not matter. The coordinates
    // arrive as given, including negative ones outside the holder's area.
    EXPECT_TRUE(driver.move(w->uo_other, -5, -7));
    EXPECT_TRUE(driver.release(w->uo_other, -6, 300));
    EXPECT_TRUE(driver.move(w->uo_other, 1, 1));  // no capture now: the move reaches the other object, unscripted
    const std::vector<std::string> expected{"down 5 10,12", "move -5,-7", "up -6,300"};
    EXPECT_EQ(trace(), expected);
    EXPECT_EQ(rt::Ui::current().capture(), 0u);
}

TEST_F(Controls, PointerPositionIsReadRelativeToTheAskingControl) {
    w->uo_flat->move(100, 50);
    driver.move(w->uo_flat, 7, 9);
    EXPECT_EQ(w->uo_flat->pointer_x(), 7);
    EXPECT_EQ(w->uo_flat->pointer_y(), 9);
    // The pointer was moved over uo_flat, so the other object reads 0 and not a position worked
    // out from where uo_flat stands.
    EXPECT_EQ(w->uo_other->pointer_x(), 0);
}

TEST_F(Controls, ResponseWindowTakesTheFocusAndGivesItBack) {
    driver.focus(w->cb_focus);
    // The handler has to be registered before the window opens, because opening a response window
    // does not return until it is closed, and this handler is what closes it. The trace shows that
    // the posted ue_postopen runs before the handler.
    driver.on_modal_open(u"w_pick", [&](rt::Window& win) {
        trace().push_back("modal");
        driver.click_button(static_cast<wtest::w_pick&>(win).cb_cancel);
    });
    rt::open_window(rt::create<wtest::w_pick>());
    const std::vector<std::string> expected{"getfocus", "losefocus",         "ue_postopen",
                                            "modal",    "cb_cancel clicked", "getfocus"};
    EXPECT_EQ(trace(), expected);
    EXPECT_TRUE(w->focused() == w->cb_focus);
}

TEST_F(Controls, DataWindowWithoutAnEngineAnswersAsWithoutALayout) {
    auto& dw = *w->dw_1;
    // The report factory is shared by the whole process, so this test is meaningful only while no
    // engine has been registered.
    if (dw.report()) GTEST_SKIP() << "an engine is registered in this process";
    EXPECT_EQ(dw.describe(u"DataWindow.Syntax.Modified").to_utf8(), "!");
    EXPECT_EQ(dw.create(u"release 6;"), -1);
    EXPECT_EQ(dw.retrieve(), -1);
    EXPECT_EQ(dw.row_count(), 0);
    EXPECT_TRUE(dw.get_item_string(1, u"id").is_null());
    EXPECT_FALSE(dw.modify(u"x.visible=0").empty());
    auto store = rt::create<rt::DataStore>();
    // A DataStore has no window around it, but without an engine it fails the same way, with -1.
    EXPECT_EQ(store->insert_row(0), -1);
    EXPECT_FALSE(driver.press(w->dw_1, 1, 1));
}

TEST_F(Controls, DestroyedControlRefusesOperationsAndEventsWithAScriptError) {
    rt::Ref<rt::CommandButton> button = rt::create<rt::CommandButton>(w.get());
    rt::destroy(button);
    // The reference still points at the destroyed object. The driver answers a click on it with
    // false, while direct calls throw, whether they go through the reference or through the
    // pointer from get().
    EXPECT_FALSE(driver.click_button(button));
    EXPECT_THROW(button->trigger_event(u"clicked"), rt::ScriptError);
    EXPECT_THROW(button.get()->move(1, 1), rt::ScriptError);
}

}  // namespace ctest
