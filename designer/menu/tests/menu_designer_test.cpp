// The designer window driven through its own menu on a seeded embedded database: reload, save, export, the
// record items on the preview rows, insert picks, and the close item with the unsaved-layout question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/canvas/uo_report.h"
#include "designer/menu/m_dwdyntax.h"
#include "designer/window/tests/designer_fixture.h"
#include "designer/window/w_edit.h"
#include "platform/runtime/value/charset.h"

namespace {

using rt::text::Encoding;

// The objects differ in border, alignment and font so that each gives its own set of menu marks;
// amount leaves these attributes out and so shows the defaults. No object has x=50 or x=70, which
// lets the tests search the stored text for those strings to tell whether a change was saved.
constexpr const char16_t* kLayout =
    u"datawindow(units=0 processing=1 color=16777215 )\r\n"
    u"header(height=100 )\r\n"
    u"summary(height=40 )\r\n"
    u"footer(height=30 )\r\n"
    u"detail(height=80 )\r\n"
    u"table(column=(type=char(20) name=dept dbname=\"dept\" ) column=(type=decimal(2) name=amount dbname=\"amount\" ) "
    u"retrieve=\"SELECT dept, amount FROM t_bill\" )\r\n"
    u"text(name=t_title band=header x=10 y=10 width=300 height=60 text=\"月报\" border=5 alignment=2 "
    u"font.face=\"宋体\" font.height=-12 font.weight=700 )\r\n"
    u"column(name=dept band=detail id=1 x=10 y=4 width=200 height=60 tabsequence=10 border=2 alignment=1 "
    u"font.face=\"Arial\" font.height=-9 font.italic=1 font.underline=1 )\r\n"
    u"column(name=amount band=detail id=2 x=220 y=4 width=150 height=60 tabsequence=20 )\r\n";

// Each test starts with a freshly opened designer window on the seeded layout and reaches its
// commands through pick(), which finds a menu item by name and clicks it as a user would.
class DesignerThroughMenu : public window::testing::DesignerTest {
protected:
    // The two rows seeded here are the base for the row counts expected in the preview: 2 after a
    // retrieve, 3 after an add, 2 again after a delete.
    DesignerThroughMenu()
        : DesignerTest({kLayout, "dept VARCHAR(20), amount DECIMAL(12,2)", "('销售部', 120.5), ('财务部', 80.0)"}) {}
    void SetUp() override {
        DesignerTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked here before a window is opened.
        if (HasFatalFailure()) return;
        w = open_designer();
        ASSERT_TRUE(w->is_open());
    }

    // Answers for message boxes and file dialogs must be queued before this call, because it runs
    // the driver to idle and the dialog comes up on the way. A missing item ends only this helper,
    // not the calling test.
    void pick(const char16_t* item) {
        const auto i = w->menu()->find_item(item);
        ASSERT_TRUE(rt::is_valid(i)) << rt::String(item).to_utf8();
        i->user_click();
        driver.run_to_idle();
    }
    std::string modified() { return w->uo_1->describe(u"DataWindow.Syntax.Modified").to_utf8(); }

    rt::Ref<w_edit> w;
};

TEST_F(DesignerThroughMenu, FileSaveStoresTheLayoutAndTheRecordSaveChangesNothing) {
    ASSERT_EQ(w->uo_1->modify(u"t_title.x=50").to_utf8(), "");
    pick(u"m_save1");
    // The record save leaves the change pending: still absent from the stored text and still
    // flagged as modified.
    EXPECT_EQ(stored().find("x=50"), std::string::npos);
    EXPECT_EQ(modified(), "yes");
    driver.answer_message_box(u"保存报表成功", 1);
    pick(u"m_save");
    EXPECT_NE(stored().find("x=50"), std::string::npos) << stored();
}

TEST_F(DesignerThroughMenu, ExportWritesTheStoredLayoutToTheChosenFile) {
    driver.answer_save_dialog(path("R1.srd"));
    pick(u"m_saveasfile");
    const std::string bytes = get("R1.srd");
    // The export is UTF-16LE text: one header line naming the file, then the layout unchanged.
    EXPECT_EQ(rt::text::text_of(rt::Blob(bytes.data(), bytes.size()), Encoding::Utf16le),
              u"$PBExportHeader$R1.srd\r\n" + rt::String(kLayout));
}

TEST_F(DesignerThroughMenu, RecordItemsWorkOnThePreviewRowsAndEditGoesBackToTheStoredLayout) {
    pick(u"m_retrieve");
    EXPECT_EQ(w->uo_1->il_design, 0);
    EXPECT_EQ(w->uo_1->row_count(), 2);
    pick(u"m_add");
    EXPECT_EQ(w->uo_1->row_count(), 3);
    pick(u"m_delete");
    EXPECT_EQ(w->uo_1->row_count(), 2);
    pick(u"m_print");  // the row navigation items have no effect
    pick(u"m_print_preview");
    EXPECT_EQ(w->uo_1->row_count(), 2);
    pick(u"m_edit");
    EXPECT_EQ(w->uo_1->il_design, 1);
    EXPECT_EQ(w->uo_1->describe(u"t_title.x").to_utf8(), "10");
}

TEST_F(DesignerThroughMenu, InsertPicksArmTheLastKindOnlyInDesignMode) {
    pick(u"m_button");
    pick(u"m_text");
    // One kind is armed at a time, so the second pick replaced button with text.
    EXPECT_EQ(w->uo_1->is_add.to_utf8(), "text");
    pick(u"m_retrieve");
    pick(u"m_oval");
    EXPECT_EQ(w->uo_1->is_add.to_utf8(), "text");  // a pick in the preview is dropped
    pick(u"m_edit");
    EXPECT_EQ(w->uo_1->is_add.to_utf8(), "text");
    for (const auto& i : w->menu()->find_item(u"m_new1")->item()) EXPECT_FALSE(i->checked());
}

TEST_F(DesignerThroughMenu, MarksFollowTheObjectClickedLastAndStayInThePreview) {
    struct Case {
        std::vector<const char16_t*> selection;  // the last entry is the object clicked
        std::vector<std::string> border, alignment, style, face, size;
    };
    // The third case has an empty entry and another object before t_title, and must give the same
    // marks as t_title alone. Font heights are negative in the layout, so -12 marks size 12.
    const Case cases[] = {
        {{u"t_title"}, {"立体凹进边框"}, {"居中"}, {"粗体"}, {"宋体"}, {"12"}},
        {{u"dept"}, {"方框"}, {"右对齐"}, {"斜体", "下划线"}, {"Arial"}, {"9"}},
        {{u"dept", u"", u"t_title"}, {"立体凹进边框"}, {"居中"}, {"粗体"}, {"宋体"}, {"12"}},
        {{u"amount"}, {"无边框"}, {"左对齐"}, {}, {"Arial"}, {"9"}},  // the defaults
    };
    // Captions come back in menu order, so a case with several marks must list them in that order.
    const auto marks = [&](std::int32_t position) {
        std::vector<std::string> out;
        for (const auto& i : w->menu()->item_at(position)->item())
            if (i->checked()) out.push_back(i->text().to_utf8());
        return out;
    };
    for (const Case& c : cases) {
        // The selection is set directly in place of a mouse click, so the window's click function
        // has to be called by hand.
        w->uo_1->is_obj.assign(c.selection.begin(), c.selection.end());
        w->wf_dwdyntax_clickobject();
        const std::string last = rt::String(c.selection.back()).to_utf8();
        EXPECT_EQ(marks(menu::kBorderPosition), c.border) << last;
        EXPECT_EQ(marks(menu::kAlignmentPosition), c.alignment) << last;
        EXPECT_EQ(marks(menu::kStylePosition), c.style) << last;
        EXPECT_EQ(marks(menu::kFontPosition), c.face) << last;
        EXPECT_EQ(marks(menu::kFontSizePosition), c.size) << last;
    }
    // In the preview the window leaves the marks as they are.
    w->uo_1->is_obj = {u"t_title"};
    pick(u"m_retrieve");
    w->wf_dwdyntax_clickobject();
    // This mark is left from amount, the last case; t_title, with border=5, would have moved it to
    // 立体凹进边框.
    EXPECT_EQ(marks(menu::kBorderPosition), std::vector<std::string>{"无边框"});
}

TEST_F(DesignerThroughMenu, CloseItemAsksForAModifiedLayoutCancelKeepsItOpenAndNoCloses) {
    ASSERT_EQ(w->uo_1->modify(u"t_title.x=70").to_utf8(), "");
    // Button 3 is Cancel and button 2, used below, is No.
    driver.answer_message_box(u"退出前是否保存", 3);
    pick(u"m_return");
    ASSERT_TRUE(w->is_open());
    EXPECT_EQ(modified(), "yes");
    driver.answer_message_box(u"退出前是否保存", 2);
    pick(u"m_return");
    // Checked through the list of open windows, since a closed window is destroyed and w can no
    // longer be asked.
    EXPECT_TRUE(rt::open_windows().empty());
    EXPECT_EQ(stored().find("x=70"), std::string::npos);
}

}  // namespace
