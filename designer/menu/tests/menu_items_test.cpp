// Every item of the designer menu clicked on a window that records what reaches it: the events and calls each
// item hands over, in order, and the check marks it leaves; then the same menu on windows that lack them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "designer/menu/m_dwdyntax.h"
#include "designer/menu/tests/recorder.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/window.h"

namespace {

class MenuItems : public ::testing::Test {
protected:
    void SetUp() override {
        driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        menu::register_classes(registry);
        driver.runtime().set_registry(&registry);
        window = rt::create<w_recorder>();
        rt::open_window(window);
        bar = rt::ref_cast<m_dwdyntax>(window->create_menu(u"m_dwdyntax"));
        ASSERT_TRUE(rt::is_valid(bar));
    }

    rt::Ref<rt::Menu> item(const char16_t* name) {
        auto i = bar->find_item(name);
        EXPECT_TRUE(rt::is_valid(i)) << rt::String(name).to_utf8();
        return i;
    }
    /// The texts of the checked items of the cascade that holds `i`.
    static std::vector<std::string> marked(const rt::Ref<rt::Menu>& cascade) {
        std::vector<std::string> out;
        for (const auto& c : cascade->item())
            if (c->checked()) out.push_back(c->text().to_utf8());
        return out;
    }

    rt::Registry registry;
    rt::testing::Driver driver;
    std::vector<std::string> failures;
    rt::Ref<w_recorder> window;
    rt::Ref<m_dwdyntax> bar;
};

using Calls = std::vector<std::string>;

TEST_F(MenuItems, EachItemHandsItsRequestToTheWindowAndLeavesItsMarks) {
    struct Case {
        const char16_t* item;
        Calls calls;
        std::vector<std::string> marks;  // checked items of the item's cascade afterwards
    };
    const Case cases[] = {
        // file, record and edit: one event each, or nothing
        {u"m_new", {}, {}},
        {u"m_open1", {}, {}},
        {u"m_edit", {"ue_init"}, {}},
        {u"m_save", {"ue_dwdyn_save"}, {}},
        {u"m_saveas", {"ue_dwdyn_saveas"}, {}},
        {u"m_saveasfile", {"ue_dwdyn_saveasfile"}, {}},
        {u"m_tab", {}, {}},
        {u"m_preview", {}, {}},
        {u"m_retrieve", {"ue_retrieve"}, {}},
        {u"m_add", {"ue_append"}, {}},
        {u"m_delete", {"ue_delete"}, {}},
        {u"m_save1", {}, {}},  // ue_save: the window has no such event
        {u"m_print", {}, {}},
        {u"m_print_preview", {}, {}},
        {u"m_", {"ue_property"}, {}},
        {u"m_pop_line1", {}, {}},
        {u"m_pop_cut", {"ue_pop_cut"}, {}},
        {u"m_pop_copy", {"ue_pop_copy"}, {}},
        {u"m_pop_delete", {"ue_pop_delete"}, {}},
        {u"m_pop_paste", {"ue_pop_paste"}, {}},
        {u"m_pop_bringtofront", {"ue_pop_bringtofront"}, {}},
        {u"m_pop_sendtoback", {"ue_pop_sendtoback"}, {}},
        {u"m_pop_undo", {"ue_pop_undo"}, {}},
        {u"m_pop_selectall", {"ue_pop_selectall"}, {}},
        {u"m_o", {}, {}},
        {u"m_d", {}, {}},
        // insert: the kind word, which is not the item's name
        {u"m_button", {"add button"}, {}},
        {u"m_graph", {"add bitmap"}, {}},
        {u"m_oval", {"add ellipse"}, {}},
        {u"m_average", {"add avg"}, {}},
        {u"m_deletegroup", {"add deletegroupband"}, {}},
        {u"m_page", {"add page"}, {}},
        // colours: the mark first, the background made opaque before its colour
        {u"m_red", {"modify [] .color=255 apply"}, {"红"}},
        {u"m_brown", {"modify [] .color=328896 apply"}, {"棕"}},
        {u"m_empty", {"modify [] .background.mode=1 apply"}, {"透明"}},
        {u"m_black1", {"modify [] .background.mode=0 apply", "modify [] .background.color=0 apply"}, {"黑"}},
        {u"m_yellow1", {"modify [] .background.mode=0 apply", "modify [] .background.color=65535 apply"}, {"黄"}},
        {u"m_empty1", {"modify [] .background.mode=1 apply"}, {"透明"}},
        // several objects: the context word, no marks
        {u"m_left", {"multi x"}, {}},
        {u"m_right", {"multi xpos"}, {}},
        {u"m_center_v", {"multi xcenter"}, {}},
        {u"m_center_h", {"multi ycenter"}, {}},
        {u"m_up", {"multi y"}, {}},
        {u"m_down", {"multi ypos"}, {}},
        {u"m_mid_h", {"multi ymid"}, {}},
        {u"m_mid_v", {"multi xmid"}, {}},
        {u"m_width", {"multi width"}, {}},
        {u"m_height", {"multi height"}, {}},
        // borders, text alignment, sizes: the code of the position
        {u"m_none", {"modify [] .border=0 apply"}, {"无边框"}},
        {u"m_3d_raised", {"modify [] .border=6 apply"}, {"立体凸出边框"}},
        {u"m_center", {"modify [] .alignment=2 apply"}, {"居中"}},
        {u"m_justified", {"modify [] .alignment=3 apply"}, {"两端对齐"}},
        {u"m_1", {"modify [] .font.height=-6 apply"}, {"6"}},
        {u"m_72", {"modify [] .font.height=-72 apply"}, {"72"}},
        // faces: family and quoted face, the barcode face also its character set
        {u"m_arial", {"modify [] .font.family=2 apply", "modify [] .font.face='Arial' apply"}, {"Arial"}},
        {u"m_timesnewroman",
         {"modify [] .font.family=0 apply", "modify [] .font.face='Times New Roman' apply"},
         {"Times New Roman"}},
        {u"m_条码",
         {"modify [] .font.family=1 apply", "modify [] .font.face='Code 128' apply", "modify [] .font.charset=0 apply"},
         {"Code 128"}},
        {u"m_华文", {"modify [] .font.family=1 apply", "modify [] .font.face='华文隶书' apply"}, {"华文隶书"}},
        // style toggles: switch on from unchecked
        {u"m_bold", {"modify [] .font.weight='700' apply"}, {"粗体"}},
        {u"m_italic", {"modify [] .font.italic='1' apply"}, {"斜体"}},
        {u"m_underline1", {"modify [] .font.underline='1' apply"}, {"下划线"}},
    };
    for (const Case& c : cases) {
        const auto i = item(c.item);
        if (!rt::is_valid(i)) continue;
        const auto cascade = i->parent_menu();
        for (const auto& sibling : cascade->item()) sibling->set_checked(false);
        window->calls.clear();
        i->user_click();
        const std::string name = rt::String(c.item).to_utf8();
        EXPECT_EQ(window->calls, c.calls) << name;
        EXPECT_EQ(marked(cascade), c.marks) << name;
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(MenuItems, RadioItemsMoveTheMarkWithinTheirOwnCascadeAndRepeatTheirRequest) {
    item(u"m_green")->user_click();
    item(u"m_dark_blue1")->user_click();
    item(u"m_shadow")->user_click();
    item(u"m_resize")->user_click();
    item(u"m_resize")->user_click();
    EXPECT_EQ(marked(bar->m_forecolor), (std::vector<std::string>{"绿"}));
    EXPECT_EQ(marked(bar->m_backgroundcolor), (std::vector<std::string>{"深兰"}));
    EXPECT_EQ(marked(bar->m_border), (std::vector<std::string>{"可变大小边框"}));
    EXPECT_EQ(std::count(window->calls.begin(), window->calls.end(), "modify [] .border=3 apply"), 2);
}

TEST_F(MenuItems, StyleTogglesSendTheOppositeOfTheirMarkAndLeaveTheOthers) {
    item(u"m_italic")->user_click();
    item(u"m_italic")->user_click();
    item(u"m_underline1")->set_checked(true);  // as the window sets it after a click on an underlined text
    item(u"m_underline1")->user_click();
    bar->m_style->item_at(1)->set_checked(true);
    item(u"m_bold")->user_click();
    EXPECT_EQ(window->calls, (Calls{"modify [] .font.italic='1' apply", "modify [] .font.italic='0' apply",
                                    "modify [] .font.underline='0' apply", "modify [] .font.weight='400' apply"}));
    EXPECT_EQ(marked(bar->m_style), std::vector<std::string>{});
}

TEST_F(MenuItems, AboutItemShowsItsMessageAndCloseItemClosesTheWindow) {
    driver.answer_message_box(u"著作权", 1);
    item(u"m_r")->user_click();
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes().back().request.title.to_utf8(), "著作权说明");
    ASSERT_TRUE(window->is_open());
    bar->m_return->user_click();
    driver.run_to_idle();
    EXPECT_TRUE(rt::open_windows().empty());
    EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST_F(MenuItems, HiddenCloseItemHaltsTheApplication) {
    item(u"m_x")->user_click();
    EXPECT_TRUE(driver.runtime().halted());
    EXPECT_TRUE(rt::open_windows().empty());
}

TEST(MenuItemsWithoutTheirWindow, MissingEventsAreIgnoredMissingFunctionsAndNoWindowAreScriptErrors) {
    rt::Registry registry;
    rt::testing::Driver driver;
    std::vector<std::int32_t> failures;  // the codes of the script errors the clicks ended with
    driver.runtime().set_error_hook([&](const rt::ErrorReport& e) { failures.push_back(e.code); });
    menu::register_classes(registry);
    driver.runtime().set_registry(&registry);
    const auto plain = rt::create<rt::Window>();
    const auto bar = rt::ref_cast<m_dwdyntax>(plain->create_menu(u"m_dwdyntax"));
    ASSERT_TRUE(rt::is_valid(bar));

    bar->find_item(u"m_save")->user_click();
    bar->find_item(u"m_pop_undo")->user_click();
    EXPECT_TRUE(failures.empty());
    bar->find_item(u"m_text")->user_click();
    EXPECT_EQ(failures, (std::vector<std::int32_t>{rt::kErrorFailedCall}));
    // The mark moves before the request that fails; the toggle keeps its mark when its request fails.
    bar->find_item(u"m_rectangle")->user_click();
    bar->find_item(u"m_bold")->user_click();
    EXPECT_EQ(failures.size(), 3u);
    EXPECT_TRUE(bar->find_item(u"m_rectangle")->checked());
    EXPECT_FALSE(bar->find_item(u"m_bold")->checked());

    const auto loose = rt::create<m_dwdyntax>();  // a menu that belongs to no window
    loose->find_item(u"m_edit")->user_click();
    loose->find_item(u"m_left")->user_click();
    EXPECT_EQ(failures, (std::vector<std::int32_t>{rt::kErrorFailedCall, rt::kErrorFailedCall, rt::kErrorFailedCall,
                                                   rt::kErrorNullObject, rt::kErrorNullObject}));
}

}  // namespace
