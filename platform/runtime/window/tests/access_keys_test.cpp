// Access keys: what a caption marks and shows, and where Alt+letter moves the focus.
#include <gtest/gtest.h>

#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/access_keys.h"
#include "platform/runtime/window/edit_controls.h"
#include "platform/runtime/window/list_controls.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/tests/test_classes.h"

namespace aktest {

using wtest::trace;

class u_clicked : public rt::CommandButton {
    RT_CLASS(u_clicked, rt::CommandButton)

public:
    void clicked() { trace().push_back(name().to_utf8() + " clicked"); }
};

// A page like the page-setup tab: the list's own accelerator answers for its disabled label, and a radio button
// marks its own key.
class u_page1 : public rt::UserObject {
    RT_CLASS(u_page1, rt::UserObject)

public:
    rt::Ref<rt::DropDownListBox> ddlb_papernames;
    rt::Ref<rt::StaticText> st_9;
    rt::Ref<rt::RadioButton> rb_portrait;
    rt::Ref<rt::StaticText> st_name;  // labels the edit created after it
    rt::Ref<rt::EditMask> em_name;
    void constructor() {
        ddlb_papernames->set_name(u"ddlb_papernames");
        ddlb_papernames->set_taborder(60);
        ddlb_papernames->set_accelerator(u'z');
        st_9->set_name(u"st_9");
        st_9->set_text(u"纸    型(&Z)：");
        st_9->set_enabled(false);
        rb_portrait->set_name(u"rb_portrait");
        rb_portrait->set_text(u"纵向(&T)");
        st_name->set_name(u"st_name");
        st_name->set_text(u"名称(&N)");
        em_name->set_name(u"em_name");
        em_name->set_taborder(70);
    }
};

class u_page2 : public rt::UserObject {
    RT_CLASS(u_page2, rt::UserObject)

public:
    rt::Ref<rt::EditMask> em_top;
    rt::Ref<rt::StaticText> st_2;
    void constructor() {
        em_top->set_name(u"em_top");
        em_top->set_taborder(40);
        em_top->set_accelerator(u'T');
        st_2->set_name(u"st_2");
        st_2->set_text(u"上边距(&T)");
    }
};

class u_tab : public rt::Tab {
    RT_CLASS(u_tab, rt::Tab)

public:
    rt::Ref<u_page1> tabpage_1;
    rt::Ref<u_page2> tabpage_2;
};

class w_keys : public rt::Window {
    RT_CLASS(w_keys, rt::Window)

public:
    rt::Ref<u_tab> tab_1;
    rt::Ref<u_clicked> cb_option;
    rt::Ref<u_clicked> cb_apply;
    rt::Ref<u_clicked> cb_off;
    rt::Ref<rt::StaticText> st_order;  // has a tab order of its own: labels the next stop after 20
    rt::Ref<rt::StaticText> st_hidden;
    rt::Ref<rt::CheckBox> cbx_grid;
    void constructor() {
        cb_option->set_name(u"cb_option");
        cb_option->set_text(u"选项(&O)");
        cb_option->set_taborder(20);
        cb_apply->set_name(u"cb_apply");
        cb_apply->set_text(u"应用(&A)");
        cb_apply->set_taborder(30);
        cb_off->set_name(u"cb_off");
        cb_off->set_text(u"关闭(&X)");
        cb_off->set_taborder(40);
        cb_off->set_enabled(false);
        st_order->set_name(u"st_order");
        st_order->set_text(u"&Y");
        st_order->set_taborder(20);
        st_hidden->set_name(u"st_hidden");
        st_hidden->set_text(u"&H");
        st_hidden->set_visible(false);
        cbx_grid->set_name(u"cbx_grid");
        cbx_grid->set_text(u"网格[&G]");
        cbx_grid->set_taborder(50);
    }
};

RT_CLASS_TABLE(u_clicked) { return table.event(u"clicked", &u_clicked::clicked); }
RT_CLASS_TABLE(u_page1) {
    return table.event(u"constructor", &u_page1::constructor)
        .child(&u_page1::ddlb_papernames)
        .child(&u_page1::st_9)
        .child(&u_page1::rb_portrait)
        .child(&u_page1::st_name)
        .child(&u_page1::em_name);
}
RT_CLASS_TABLE(u_page2) {
    return table.event(u"constructor", &u_page2::constructor).child(&u_page2::em_top).child(&u_page2::st_2);
}
RT_CLASS_TABLE(u_tab) { return table.child(&u_tab::tabpage_1).child(&u_tab::tabpage_2); }
RT_CLASS_TABLE(w_keys) {
    return table.event(u"constructor", &w_keys::constructor)
        .child(&w_keys::tab_1)
        .child(&w_keys::cb_option)
        .child(&w_keys::cb_apply)
        .child(&w_keys::cb_off)
        .child(&w_keys::st_order)
        .child(&w_keys::st_hidden)
        .child(&w_keys::cbx_grid);
}

TEST(AccessKeys, CaptionMarksOneKeyAndShowsWithoutItsMarks) {
    const struct {
        const char16_t* caption;
        char16_t key;
        const char16_t* shown;
    } cases[] = {
        {u"选项(&O)", u'o', u"选项(O)"},
        {u"文件[&F]", u'f', u"文件[F]"},  // the brackets are text
        {u"A&&B", 0, u"A&B"},             // a literal ampersand
        {u"&&&x", u'x', u"&x"},
        {u"纸    型(&Z)：", u'z', u"纸    型(Z)："},
        {u"end&", 0, u"end"},
        {u"", 0, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::access_key_of(c.caption), c.key) << rt::String(c.caption).to_utf8();
        EXPECT_EQ(rt::caption_shown(c.caption), rt::String(c.shown)) << rt::String(c.caption).to_utf8();
    }
}

class AltKeys : public ::testing::Test {
protected:
    void SetUp() override {
        trace().clear();
        driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
        w = rt::create<w_keys>();
        rt::open_window(w);
        w->tab_1->select_initial();
    }
    void TearDown() override { EXPECT_TRUE(failures.empty()); }
    std::string focused() const {
        auto f = w->focused();
        return f.is_null() ? "" : f.get()->name().to_utf8();
    }
    rt::testing::Driver driver;
    std::vector<std::string> failures;
    rt::Ref<w_keys> w;
};

TEST_F(AltKeys, AltLetterMovesTheFocusToTheControlTheKeyNames) {
    const struct {
        char16_t key;
        const char* focus;
    } cases[] = {
        {u'Z', "ddlb_papernames"},  // its accelerator; the label that shows the key is disabled
        {u'n', "em_name"},          // a static text labels the next stop created after it
        {u'y', "cb_apply"},         // a static text with a tab order labels the next stop in tab order
        {u'o', "cb_option"},        // a button takes the focus and is not pressed
        {u'g', "cbx_grid"},         // "[&G]"
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(driver.press_access_key(c.key)) << static_cast<char>(c.key);
        EXPECT_EQ(focused(), c.focus) << static_cast<char>(c.key);
    }
    EXPECT_TRUE(trace().empty());
    EXPECT_FALSE(static_cast<const rt::CheckBox&>(*w->cbx_grid).checked());
}

TEST_F(AltKeys, KeysOfControlsTheUserCannotReachAreNotTaken) {
    driver.focus(w->cb_option);
    EXPECT_FALSE(driver.press_access_key(u'x'));  // the button is disabled
    EXPECT_FALSE(driver.press_access_key(u'h'));  // the label is hidden
    EXPECT_FALSE(driver.press_access_key(u'q'));  // nobody has it
    EXPECT_EQ(focused(), "cb_option");
}

TEST_F(AltKeys, TheSelectedPageDecidesWhoAnswersAKeyShownOnTwoPages) {
    EXPECT_TRUE(driver.press_access_key(u't'));
    EXPECT_TRUE(w->tab_1->tabpage_1->rb_portrait->checked());  // a radio button is checked, it takes no focus
    EXPECT_EQ(focused(), "");

    driver.select_tab(w->tab_1, 2);
    EXPECT_TRUE(driver.press_access_key(u't'));
    EXPECT_EQ(focused(), "em_top");
}

TEST_F(AltKeys, RepeatedPressesGoRoundTheControlsWithTheSameKey) {
    w->cb_apply->set_text(u"&Option");  // now cb_option and cb_apply both answer to O
    driver.press_access_key(u'o');
    EXPECT_EQ(focused(), "cb_option");
    driver.press_access_key(u'o');
    EXPECT_EQ(focused(), "cb_apply");
    driver.press_access_key(u'o');
    EXPECT_EQ(focused(), "cb_option");
}

}  // namespace aktest
