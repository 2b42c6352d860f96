// The designer menu's frame: fixed top-level order, format cascades by position and name, common item style,
// and the radio check helper.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "designer/menu/m_dwdyntax.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/window.h"

namespace {

// Each test gets a fresh window with its own menu, built by class name as a running program would
// request it. Failures reported to the driver are collected and make the test fail at the end.
class DesignerMenu : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed first, so that failures reported during the rest of the setup are collected
        // too.
        driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        menu::register_classes(registry);
        // The runtime receives only the address of the registry, and it must have it before
        // create_menu asks for a class by name.
        driver.runtime().set_registry(&registry);
        window = rt::create<rt::Window>();
        bar = rt::ref_cast<m_dwdyntax>(window->create_menu(u"m_dwdyntax"));
        // A fatal failure here keeps the test body from running, so the tests can use bar without
        // checking it.
        ASSERT_TRUE(rt::is_valid(bar));
    }
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    void TearDown() override { EXPECT_TRUE(failures.empty()) << failures.front(); }

    std::vector<std::string> texts(const rt::Ref<rt::Menu>& m) {
        std::vector<std::string> out;
        for (const auto& i : m->item()) out.push_back(i->text().to_utf8());
        return out;
    }
    std::vector<bool> marks(const rt::Ref<rt::Menu>& m) {
        std::vector<bool> out;
        for (const auto& i : m->item()) out.push_back(i->checked());
        return out;
    }

    // Members are destroyed in reverse order: the menu and window references go before the driver,
    // and the registry whose address the runtime holds goes last.
    rt::Registry registry;
    rt::testing::Driver driver;
    std::vector<std::string> failures;
    rt::Ref<rt::Window> window;
    rt::Ref<m_dwdyntax> bar;
};

TEST_F(DesignerMenu, TopLevelItemsStandInTheirFixedOrderWithTheHiddenFileItemFirst) {
    const std::vector<std::string> expected{"文件[&F]",   "文件", "记录", "编辑", "创建对象", "前景色", "背景色",
                                            "多对齐方式", "边框", "对齐", "字型", "字体",     "字号",   "返回"};
    EXPECT_EQ(texts(bar), expected);
    // The hidden item still answers at position 1, which is what keeps the later positions fixed.
    EXPECT_FALSE(bar->item_at(1)->visible());
    for (std::int32_t i = 2; i <= 14; ++i) EXPECT_TRUE(bar->item_at(i)->visible()) << i;
    // Exactly the items 2 to 11 are cascades.
    for (std::int32_t i = 1; i <= 14; ++i)
        EXPECT_EQ(bar->item_at(i)->kind() == rt::UiKind::menu_cascade, i >= 2 && i <= 11) << i;
    // These five checks tie the position constants to the members, so a change in the child order
    // shows up here.
    EXPECT_TRUE(bar->item_at(menu::kBorderPosition) == bar->m_border);
    EXPECT_TRUE(bar->item_at(menu::kAlignmentPosition) == bar->m_alignment);
    EXPECT_TRUE(bar->item_at(menu::kStylePosition) == bar->m_style);
    EXPECT_TRUE(bar->item_at(menu::kFontPosition) == bar->m_font);
    EXPECT_TRUE(bar->item_at(menu::kFontSizePosition) == bar->m_fontsize);
    // The requests of the items depend on this link, since window_of starts from parentwindow.
    EXPECT_TRUE(bar->m_border->parentwindow() == window);
}

TEST_F(DesignerMenu, FormatCascadesHoldTheirItemsByPositionAndName) {
    EXPECT_EQ(texts(bar->m_border), (std::vector<std::string>{"无边框", "带阴影边框", "方框", "可变大小边框",
                                                              "带下划线边框", "立体凹进边框", "立体凸出边框"}));
    EXPECT_EQ(texts(bar->m_alignment), (std::vector<std::string>{"左对齐", "右对齐", "居中", "两端对齐"}));
    EXPECT_EQ(texts(bar->m_style), (std::vector<std::string>{"粗体", "斜体", "下划线"}));
    EXPECT_EQ(texts(bar->m_fontsize), (std::vector<std::string>{"6", "8", "9", "10", "11", "12", "14", "16", "18", "20",
                                                                "22", "24", "26", "28", "36", "48", "72"}));
    const auto faces = texts(bar->m_font);
    ASSERT_EQ(faces.size(), 27u);
    EXPECT_EQ(faces.front(), "Arial");
    // Index 8 counted from 0 is position 9, the one at which the font cascade also sends the
    // character set.
    EXPECT_EQ(faces[8], "Code 128");
    EXPECT_EQ(faces[25], "微软雅黑");
    EXPECT_EQ(faces.back(), "幼圆");
    EXPECT_TRUE(bar->find_item(u"m_3d_lowered") == bar->m_border->item_at(6));
    // The name has to match as a whole: m_华文仿宋 stands earlier, at position 15, and begins with the
    // same characters.
    EXPECT_TRUE(bar->find_item(u"m_华文") == bar->m_font->item_at(19));
    EXPECT_TRUE(bar->find_item(u"m_1") == bar->m_fontsize->item_at(1));
    EXPECT_EQ(bar->m_border->toolbaritemname().to_utf8(), "bordernone!");
    EXPECT_EQ(bar->m_border->item_at(7)->toolbaritemname().to_utf8(), "border3draised!");
    // The border table gives no toolbar text; it is the caption that add_coded_items copied.
    EXPECT_EQ(bar->m_border->item_at(7)->toolbaritemtext().to_utf8(), "立体凸出边框");
    EXPECT_EQ(bar->m_style->item_at(1)->toolbaritemspace(), 2);
    // Faces are created without a picture, so the setter is skipped and the name stays empty.
    EXPECT_TRUE(bar->m_font->item_at(1)->toolbaritemname().empty());
}

TEST_F(DesignerMenu, EveryItemCarriesTheCommonItemStyleAndNoCheckMark) {
    // A std::function lets the lambda call itself by name. It visits the given menu first and then
    // everything below it, so the bar's own style is checked too.
    std::function<void(const rt::Ref<rt::Menu>&)> walk = [&](const rt::Ref<rt::Menu>& m) {
        EXPECT_EQ(m->facename().to_utf8(), "宋体") << m->name().to_utf8();
        EXPECT_EQ(m->textsize(), -9);
        EXPECT_EQ(m->weight(), 400);
        EXPECT_EQ(m->menutextcolor(), 134217735u);
        EXPECT_EQ(m->bitmapbackcolor(), 12632256u);
        EXPECT_EQ(m->toolbarbackcolor(), 67108864u);
        EXPECT_TRUE(m->toolbargradient());
        EXPECT_FALSE(m->checked()) << m->name().to_utf8();
        for (const auto& i : m->item()) walk(i);
    };
    walk(bar);
}

TEST_F(DesignerMenu, CheckMeLeavesExactlyTheIndexedItemChecked) {
    struct Case {
        std::int16_t index;
        std::vector<bool> expected;
    };
    // The border cascade has seven items, so 3 and 7 are inside, 7 being the upper edge, while 0,
    // -1 and 8 lie just outside and must leave no mark.
    const Case cases[] = {
        {3, {false, false, true, false, false, false, false}},  {7, {false, false, false, false, false, false, true}},
        {0, {false, false, false, false, false, false, false}}, {-1, {false, false, false, false, false, false, false}},
        {8, {false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Without this mark the cases -1 and 8 would start from a cascade that is already clear,
        // and a helper that did nothing would pass them.
        bar->m_border->item_at(1)->set_checked(true);  // a mark left from before is cleared
        bar->mf_check_me(bar->m_border, c.index);
        EXPECT_EQ(marks(bar->m_border), c.expected) << c.index;
    }
    // The second call with the same index must keep the mark, which shows that the helper sets and
    // does not toggle.
    bar->mf_check_me(bar->m_border, 3);
    bar->mf_check_me(bar->m_border, 3);
    EXPECT_EQ(marks(bar->m_border), cases[0].expected);
}

TEST_F(DesignerMenu, CheckMeOnAnItemWithoutItemsChangesNothingAndOnNoMenuIsTheNullObjectError) {
    // m_return has no items, so even index 1 finds nothing to mark and no error is raised.
    bar->mf_check_me(bar->m_return, 1);
    EXPECT_EQ(bar->m_return->item_count(), 0);
    EXPECT_THROW(bar->mf_check_me(rt::Ref<rt::Menu>(), 1), rt::ScriptError);
    // A call by name takes its arguments as values: the cascade goes in as a plain object and has
    // to arrive as a menu reference again.
    std::vector<rt::Value> args{rt::Value(std::static_pointer_cast<rt::Object>(bar->m_alignment.shared())),
                                rt::Value(std::int16_t{2})};
    // This route depends on the mf_check_me entry in the class table, unlike the direct calls
    // above. Index 2 marks the second alignment only.
    bar->call_function(u"mf_check_me", args);
    EXPECT_EQ(marks(bar->m_alignment), (std::vector<bool>{false, true, false, false}));
}

}  // namespace
