// The canvas popup menu: its items as created, and the window events its items raise by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/window/m_dwdyn_pop.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/window.h"

namespace {

// Gives the popup menu a host window that records the events raised on it, then checks which items
// are shown and which events a choice raises. The class table makes the two recording methods
// reachable by event name. The fixture opens the window, attaches the menu to it and collects
// runtime failures, which TearDown turns into a test failure.
class w_popup_host : public rt::Window {
    RT_CLASS(w_popup_host, rt::Window)

public:
    std::vector<std::string> raised;
    void ue_pop_sendtoback() { raised.push_back("ue_pop_sendtoback"); }
    void ue_pop_cut() { raised.push_back("ue_pop_cut"); }
};

}  // namespace

RT_CLASS_TABLE(w_popup_host) {
    // Just these two names are known to the window. The last step of the second test relies on
    // that: the event of m_undo must find no entry here.
    return table.event(u"ue_pop_sendtoback", &w_popup_host::ue_pop_sendtoback)
        .event(u"ue_pop_cut", &w_popup_host::ue_pop_cut);
}

namespace {

class Popup : public ::testing::Test {
protected:
    void SetUp() override {
        driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        window = rt::create<w_popup_host>();
        rt::open_window(window);
        driver.run_to_idle();
        menu = rt::create<m_dwdyn_pop>();
        menu->attach_window(window.get());
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    void TearDown() override { EXPECT_TRUE(failures.empty()) << failures.front(); }

    rt::testing::Driver driver;
    std::vector<std::string> failures;
    rt::Ref<w_popup_host> window;
    rt::Ref<m_dwdyn_pop> menu;
};

TEST_F(Popup, FreshInstanceShowsEightCommandsTwoSeparatorsAndTheUndoItem) {
    ASSERT_EQ(menu->item_count(), 1);
    EXPECT_TRUE(menu->item_at(1) == menu->m_pop);
    // The answer has to be in place before popmenu, which consults it. An empty answer chooses no
    // item, so no event may be raised.
    driver.answer_popup(u"");
    menu->m_pop->popmenu(10, 10);
    ASSERT_EQ(driver.presenter().popups().size(), 1u);
    std::vector<std::string> shown;
    for (const auto& t : driver.presenter().popups().front().shown) shown.push_back(t.to_utf8());
    EXPECT_EQ(shown, (std::vector<std::string>{"属性...", "-", "剪切", "复制", "删除", "粘贴", "-", "置于前", "置于后",
                                               "取消上次操作"}));
    // The third separator is hidden, which is why the list above has only two dashes.
    EXPECT_FALSE(menu->m_pop->m_line3->visible());
    EXPECT_TRUE(menu->m_pop->m_undo->visible());
    EXPECT_TRUE(window->raised.empty());
}

TEST_F(Popup, ChosenItemRaisesItsWindowEventAndADisabledOneRaisesNothing) {
    driver.answer_popup(u"m_sendtoback");
    menu->m_pop->popmenu(10, 10);
    EXPECT_EQ(window->raised, (std::vector<std::string>{"ue_pop_sendtoback"}));

    menu->m_pop->m_cut->set_enabled(false);
    // Clicks the item directly, without opening the popup. The count stays at the 1 left by
    // m_sendtoback.
    menu->m_pop->m_cut->user_click();
    EXPECT_EQ(window->raised.size(), 1u);

    // an event the window lacks is passed over
    menu->m_pop->m_undo->user_click();
    EXPECT_EQ(window->raised.size(), 1u);
}

}  // namespace
