// Menus: items by position and name, check marks, visibility and enabled state, popups, closing from a menu.
#include <gtest/gtest.h>

#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/value/script_error.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/tests/test_classes.h"

namespace {

using wtest::trace;

// Exercises a window's menu bar and a popup menu through the driver, checking item lookup, state
// changes and the order in which click scripts run. The fixture registers the menu class by name,
// creates the window, attaches the menu and lets posted events finish before a test starts. Menu
// scripts, window scripts and test callbacks write to one trace, so their order can be compared.
// Popup answers are queued in advance, because a popup needs its choice while the call that opened
// it is still running.
class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        trace().clear();
        driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        // create_menu finds the class by its name, so the class must be in the registry, and the
        // registry in the runtime, before the window asks for it.
        registry.add_class(rt::class_info<wtest::m_bar>());
        driver.runtime().set_registry(&registry);
        window = rt::create<wtest::w_main>();
        bar = rt::ref_cast<wtest::m_bar>(window->create_menu(u"m_bar"));
        rt::open_window(window);
        // Opening posts ue_postopen. Running it now and clearing the trace again keeps the opening
        // events out of each test's expected lines.
        driver.run_to_idle();
        trace().clear();
    }
    // The message is built only when the check fails, so front is never called on an empty list.
    void TearDown() override { EXPECT_TRUE(failures.empty()) << failures.front(); }

    // Declared before the driver, and so destroyed after it, because the driver's runtime keeps a
    // pointer to it.
    rt::Registry registry;
    rt::testing::Driver driver;
    std::vector<std::string> failures;
    rt::Ref<wtest::w_main> window;
    rt::Ref<wtest::m_bar> bar;
};

TEST_F(Menus, ItemsKeepTheirPositionsHiddenItemsIncluded) {
    ASSERT_TRUE(rt::is_valid(bar));
    EXPECT_EQ(bar->item_count(), 3);
    EXPECT_TRUE(bar->item_at(2) == bar->m_fontsize);
    EXPECT_TRUE(bar->item_at(1) == bar->m_f);
    EXPECT_FALSE(bar->item_at(1)->visible());
    // The search ignores case and descends into cascades: M_12 finds m_12 inside m_fontsize.
    EXPECT_TRUE(bar->find_item(u"M_12") == bar->m_fontsize->m_12);
    EXPECT_TRUE(bar->m_fontsize->m_12->parent_menu() == bar->m_fontsize);
    EXPECT_TRUE(bar->m_fontsize->m_12->parentwindow() == window);
    // The tip is taken from the item's text with the bracketed access key removed.
    EXPECT_EQ(bar->m_f->toolbar_tip().to_utf8(), "文件");
}

TEST_F(Menus, MissingPositionOrParentIsAScriptError) {
    // Positions run from 1 to 3, so 0 and 4 lie just outside each end.
    for (std::int32_t position : {0, 4, -1}) {
        try {
            bar->item_at(position);
            ADD_FAILURE() << "position " << position;
        } catch (const rt::ScriptError& e) {
            EXPECT_EQ(e.code, rt::kErrorArrayBounds);
            EXPECT_NE(e.text.to_utf8().find("item[" + std::to_string(position) + "]"), std::string::npos);
        }
    }
    try {
        bar->parent_menu();
        ADD_FAILURE() << "root menu has a parent";
    } catch (const rt::ScriptError& e) {
        EXPECT_EQ(e.code, rt::kErrorMissingParent);
    }
}

TEST_F(Menus, CheckMarksVisibilityAndEnabledStateFollowTheCalls) {
    auto sizes = rt::Ref<rt::Menu>(bar->m_fontsize);
    // A call by name takes its arguments as values; the index is wrapped as a 16-bit integer to
    // match the parameter of mf_check_me. The later direct call takes the same path without
    // wrapping.
    std::vector<rt::Value> args{rt::Value(rt::Ref<rt::Object>(sizes).shared()), rt::Value(std::int16_t{2})};
    bar->call_function(u"mf_check_me", args);
    EXPECT_FALSE(bar->m_fontsize->m_9->checked());
    EXPECT_TRUE(bar->m_fontsize->m_10->checked());
    EXPECT_FALSE(bar->m_fontsize->m_12->checked());
    bar->mf_check_me(sizes, 3);
    EXPECT_FALSE(bar->m_fontsize->m_10->checked());
    EXPECT_TRUE(bar->m_fontsize->m_12->checked());

    // A hidden or disabled item cannot be picked; a picked item raises clicked once.
    bar->m_fontsize->m_10->set_enabled(false);
    EXPECT_FALSE(driver.choose_menu(window, "m_fontsize/m_10"));
    // Even a click sent straight to the disabled item raises nothing, as the trace below shows.
    bar->m_fontsize->m_10->user_click();
    bar->m_fontsize->m_12->set_visible(false);
    // A path may use item names or displayed texts, and both forms respect hidden items.
    EXPECT_FALSE(driver.choose_menu(window, "字号/12"));
    EXPECT_TRUE(driver.choose_menu(window, "字号/9"));
    EXPECT_FALSE(driver.choose_menu(window, "m_f/m_9"));  // the hidden top-level item
    const std::vector<std::string> expected{"m_9 clicked"};
    EXPECT_EQ(trace(), expected);
}

TEST_F(Menus, ToolbarButtonRaisesTheSameClick) {
    EXPECT_TRUE(driver.toolbar_click(window, u"m_return"));
    EXPECT_FALSE(driver.toolbar_click(window, u"m_9"));  // no picture, no button
    const std::vector<std::string> expected{"m_return clicked"};
    EXPECT_EQ(trace(), expected);
}

TEST_F(Menus, ClosingTheWindowFromItsOwnMenuIsSafe) {
    bool item_usable_after_close = false;
    bar->m_return->on_click = [&] {
        // Closes the window from inside the click, so closequery and close run before the item's
        // script returns.
        EXPECT_EQ(rt::close_window(rt::Ref<rt::Window>(bar->parentwindow())), 1);
        // The running item and its menu stay until the click has returned.
        bar->m_return->set_checked(true);
        item_usable_after_close = rt::is_valid(bar->m_return) && bar->m_return->checked();
    };
    // A reference of its own lets the test ask about the item after the menu has gone with its
    // window.
    rt::Ref<rt::Menu> item = bar->m_return;
    EXPECT_TRUE(driver.choose_menu(window, "返回"));
    EXPECT_TRUE(item_usable_after_close);
    EXPECT_FALSE(rt::is_valid(window));
    EXPECT_FALSE(rt::is_valid(item));
    const std::vector<std::string> expected{"m_return clicked", "closequery", "close"};
    EXPECT_EQ(trace(), expected);
}

TEST_F(Menus, CloseFromMenuThatTheCloseQueryRefusesKeepsEverything) {
    window->refuse_close = true;
    bar->m_return->on_click = [&] { EXPECT_EQ(rt::close_window(rt::Ref<rt::Window>(bar->parentwindow())), -1); };
    EXPECT_TRUE(driver.choose_menu(window, "m_return"));
    EXPECT_TRUE(rt::is_valid(window));
    EXPECT_TRUE(window->is_open());
    EXPECT_TRUE(rt::is_valid(bar));
}

TEST_F(Menus, PopupChosenItemRunsAfterThePopupClosesAndBeforePopMenuReturns) {
    auto popup = rt::create<wtest::m_popup>();
    popup->m_pop->m_undo->set_text(u"取消移动");
    // The choice has to be queued before the click, because popmenu runs the chosen item's script
    // before it returns.
    driver.answer_popup(u"m_cut");
    window->cb_1->on_click = [&] {
        popup->m_pop->popmenu(457, 400);
        trace().push_back("after popmenu");
    };
    driver.click_button(window->cb_1);
    const std::vector<std::string> expected{"cb_1 clicked", "m_cut clicked", "ue_pop_cut", "after popmenu"};
    EXPECT_EQ(trace(), expected);
    ASSERT_EQ(driver.presenter().popups().size(), 1u);
    const auto& shown = driver.presenter().popups()[0];
    // The position is given in window units and shown in pixels: 457 across at 4.57 units per
    // pixel and 400 down at 4 both give 100.
    EXPECT_EQ(shown.x_px, 100);
    EXPECT_EQ(shown.y_px, 100);
    ASSERT_EQ(shown.shown.size(), 2u);  // the hidden separator is not shown
    EXPECT_EQ(shown.shown[1].to_utf8(), "取消移动");
}

TEST_F(Menus, PopupWithNothingChosenRaisesNothing) {
    auto popup = rt::create<wtest::m_popup>();
    driver.answer_popup(u"");
    EXPECT_EQ(popup->m_pop->popmenu(0, 0), 1);
    EXPECT_TRUE(trace().empty());
}

TEST_F(Menus, UnexpectedPopupFailsTheTest) {
    auto popup = rt::create<wtest::m_popup>();
    popup->m_pop->popmenu(0, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("m_pop"), std::string::npos);
    // The failure was expected, so it is removed here; otherwise TearDown would fail the test.
    failures.clear();
}

}  // namespace
