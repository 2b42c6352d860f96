// The designer window driven as the user drives it, on a seeded embedded database: opening, title, status bar,
// check marks and meter, the unsaved-layout guard, saving, export, and the expression builder on the canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/canvas/uo_report.h"
#include "designer/menu/m_dwdyntax.h"
#include "designer/window/tests/designer_fixture.h"
#include "designer/prompt/uo_showpmpt_meter.h"
#include "designer/window/w_edit.h"
#include "designer/window/w_expression.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/date_text.h"

namespace {

using rt::text::Encoding;

// The tests below calculate with these numbers: the title sits at 10,10 and is 300 wide in a
// 100-high header, and its border, alignment and font values decide which menu items are checked.
// The retrieve statement reads the two columns that the fixture gives t_bill.
constexpr const char16_t* kLayout =
    u"datawindow(units=0 processing=1 color=16777215 )\r\n"
    u"header(height=100 )\r\n"
    u"summary(height=40 )\r\n"
    u"footer(height=30 )\r\n"
    u"detail(height=80 )\r\n"
    u"table(column=(type=char(20) name=dept dbname=\"dept\" ) column=(type=decimal(2) name=amount dbname=\"amount\" ) "
    u"retrieve=\"SELECT dept, amount FROM t_bill\" )\r\n"
    u"text(name=t_title band=header x=10 y=10 width=300 height=60 text=\"月报\" border=5 alignment=2 "
    u"font.face=\"宋体\" font.height=-12 font.weight=700 font.italic=1 )\r\n"
    u"column(name=dept band=detail id=1 x=10 y=4 width=200 height=60 tabsequence=10 )\r\n"
    u"column(name=amount band=detail id=2 x=220 y=4 width=150 height=60 tabsequence=20 )\r\n";

/// The host's application object as far as the designer touches it.
class test_application : public rt::Object {
    RT_CLASS(test_application, rt::Object)

public:
    bool ToolbarUserControl = true;
    std::vector<bool> changes;
    // Keeps the history as well as the last value, so a test can tell "switched off and on again"
    // from "left alone".
    void of_settoolbarusercontrol(bool on) {
        ToolbarUserControl = on;
        changes.push_back(on);
    }
};

}  // namespace

// The table makes the method callable by its name on a plain rt::Object, which is how the object
// is published.
RT_CLASS_TABLE(test_application) {
    return table.function(u"of_settoolbarusercontrol", &test_application::of_settoolbarusercontrol);
}

namespace {

class DesignerWindow : public window::testing::DesignerTest {
protected:
    // Of the three amounts, 120.5 and 300.0 lie above 100 and 80.0 below, which the preview test
    // uses for its filter.
    DesignerWindow()
        : DesignerTest({kLayout, "dept VARCHAR(20), amount DECIMAL(12,2)",
                        "('销售部', 120.5), ('财务部', 80.0), ('采购部', 300.0)"}) {}
    // The base goes first because it prepares the runtime; the application object is published
    // before a test opens its first window.
    void SetUp() override {
        DesignerTest::SetUp();
        app_value = rt::Value(std::static_pointer_cast<rt::Object>(app.shared()));
        driver.runtime().publish_global(u"application", &app_value);
    }
    // Windows are closed here, before the application object is withdrawn, because a closing
    // designer calls it to switch the setting back on. The base closes windows again and then
    // finds none.
    void TearDown() override {
        close_all();
        driver.runtime().publish_global(u"application", nullptr);
        DesignerTest::TearDown();
    }

    // Gives the texts of the checked items in the submenu at `position`, in menu order, so a wrong
    // extra check mark fails a comparison as surely as a missing one.
    std::vector<std::string> checked(const rt::Ref<w_edit>& w, std::int32_t position) {
        std::vector<std::string> out;
        for (const auto& i : w->menu()->item_at(position)->item())
            if (i->checked()) out.push_back(i->text().to_utf8());
        return out;
    }

    rt::Ref<test_application> app = rt::create<test_application>();
    // Published by address, so it is a member that outlives the windows and not a local of SetUp.
    rt::Value app_value;
};

TEST_F(DesignerWindow, OpeningLoadsTheReportUnderItsTitleWithTheMeterDoneAndTheApplicationSettingOff) {
    const auto w = open_designer(u"R1");
    ASSERT_TRUE(w->is_open());
    EXPECT_EQ(w->title().to_utf8(), "澜岳报表设计器--<R1>");
    EXPECT_EQ(w->uo_1->id.to_utf8(), "R1");
    EXPECT_TRUE(w->uo_1->iuo_meter == w->uo_process);
    EXPECT_FALSE(w->uo_process->visible());  // initialisation ended at 0 per cent
    EXPECT_TRUE(w->uo_process->iw_parent == w);
    // Integer division: an odd remainder is rounded down, and the expectation has to be written
    // the same way.
    EXPECT_EQ(w->uo_process->x(), (2103 - w->uo_process->width()) / 2);  // centred in the window
    EXPECT_EQ(w->uo_process->y(), (1092 - w->uo_process->height()) / 2);
    EXPECT_EQ(w->uo_1->il_design, 1);
    EXPECT_EQ(w->uo_1->describe(u"DataWindow.Syntax.Modified").to_utf8(), "no");
    // One call so far. The matching true must not come before the window closes, which the last
    // line checks.
    EXPECT_EQ(app->changes, std::vector<bool>{false});
    // Compares the item itself and not its text: tests and window find the submenu by position, so
    // the constant has to move along with the menu.
    EXPECT_TRUE(w->menu()->item_at(menu::kBorderPosition) == rt::ref_cast<m_dwdyntax>(w->menu())->m_border);

    EXPECT_EQ(rt::close_window(w), 1);  // nothing changed: no question
    driver.run_to_idle();
    EXPECT_EQ(app->changes, (std::vector<bool>{false, true}));
}

TEST_F(DesignerWindow, MeterWithoutAParentWindowStaysWhereItWasPut) {
    auto meter = rt::create<uo_showpmpt_meter>();
    meter->move(7, 9);
    // There is no parent to centre on, so the position set by hand, 7 and 9, must survive the
    // event.
    meter->ue_parentmove();
    EXPECT_FALSE(rt::is_valid(meter->iw_parent));
    EXPECT_EQ(meter->x(), 7);
    EXPECT_EQ(meter->y(), 9);
}

TEST_F(DesignerWindow, OpeningWithoutAHostTransactionIsToldAndClosesTheWindow) {
    // Withdraws the connection that SetUp published, so the window finds no transaction while it
    // loads. The answer has to be registered before the window opens, because the box appears
    // during opening.
    driver.runtime().publish_global(u"sqlca", nullptr);
    driver.answer_message_box(u"创建动态数据窗口失败。", 1);
    open_designer(u"R1");
    EXPECT_EQ(driver.boxes().size(), 1u);
    EXPECT_TRUE(rt::open_windows().empty());
}

TEST_F(DesignerWindow, EmptyReportNameClosesAtOnceWithoutAMessage) {
    const auto w = open_designer(u"");
    // The window may be gone or merely closed by the time the queue is empty; either is accepted,
    // and the next line checks that none is left open.
    EXPECT_TRUE(!rt::is_valid(w) || w->is_closed());
    EXPECT_TRUE(rt::open_windows().empty());
    EXPECT_TRUE(driver.boxes().empty());
    // Even an opening that is given up at once has switched the setting off, so it must also
    // switch it back on.
    EXPECT_EQ(app->changes, (std::vector<bool>{false, true}));
}

TEST_F(DesignerWindow, ReportStoredTwiceIsToldAndClosesTheWindowWithItsTitleUnchanged) {
    // The table accepts two rows with the same report name, and it is the loader that refuses
    // them.
    store(u"R2", kLayout);
    store(u"R2", kLayout);
    // An answer is matched by a part of the box text: the real text starts with a line break that
    // is left out here.
    driver.answer_message_box(u"处理对象在表中重复。", 1);
    auto w = rt::create<w_edit>();
    rt::open_window(w, rt::String(u"R2"));
    driver.run_to_idle();
    EXPECT_TRUE(rt::open_windows().empty());
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes().front().request.text.to_utf8(), "\n\r处理对象在表中重复。");
    EXPECT_TRUE(driver.boxes().front().request.title.empty());
}

TEST_F(DesignerWindow, StatusBarAndCheckMarksFollowTheObjectTheCanvasNames) {
    const auto w = open_designer(u"R1");
    // Sets by hand what a click on the title would leave behind. The status bar goes by is_mouse.
    w->uo_1->is_mouse = u"t_title";
    w->uo_1->is_obj = {u"t_title"};
    std::vector<rt::Value> none;
    w->call_function(u"wf_set_statusbar", none);
    w->call_function(u"wf_dwdyntax_clickobject", none);
    EXPECT_EQ(w->uo_statusbar->st_type->text().to_utf8(), "对象类型:文本");
    EXPECT_EQ(w->uo_statusbar->st_name->text().to_utf8(), "名称:t_title");
    EXPECT_EQ(w->uo_statusbar->st_width->text().to_utf8(), "宽度:300");
    // The marks follow from the layout: border=5, alignment=2, weight 700 with italic=1, and
    // font.height=-12, which is shown as size 12. The title sets no underline, so no third style
    // may be checked.
    EXPECT_EQ(checked(w, menu::kBorderPosition), std::vector<std::string>{"立体凹进边框"});
    EXPECT_EQ(checked(w, menu::kAlignmentPosition), std::vector<std::string>{"居中"});
    EXPECT_EQ(checked(w, menu::kStylePosition), (std::vector<std::string>{"粗体", "斜体"}));
    EXPECT_EQ(checked(w, menu::kFontSizePosition), std::vector<std::string>{"12"});

    // The report itself is no object to describe, so the texts of the title must be cleared and
    // not left standing.
    w->uo_1->is_mouse = u"datawindow";
    w->call_function(u"wf_set_statusbar", none);
    EXPECT_TRUE(w->uo_statusbar->st_type->text().empty());
}

TEST_F(DesignerWindow, ResizeKeepsTheCanvasAndStatusBarAlongTheClientArea) {
    const auto w = open_designer(u"R1");
    // The arguments are the kind of resize, then the client width and height. For 1000 by 800 the
    // canvas gets 800 - 100 = 700 in height, and the status bar starts at 800 - 63 = 737 and is
    // 1000 - 2 = 998 wide.
    w->trigger_event(u"resize",
                     {rt::Value(std::uint32_t{0}), rt::Value(std::int16_t{1000}), rt::Value(std::int16_t{800})});
    EXPECT_EQ(w->uo_1->width(), 1000);
    EXPECT_EQ(w->uo_1->height(), 700);
    EXPECT_EQ(w->uo_statusbar->y(), 737);
    EXPECT_EQ(w->uo_statusbar->width(), 998);
    // The filler panel takes what is left after 2510 units, so it needs a wide window: 4000 leaves
    // 1490, while 1000 would leave nothing.
    w->trigger_event(u"resize",
                     {rt::Value(std::uint32_t{0}), rt::Value(std::int16_t{4000}), rt::Value(std::int16_t{800})});
    EXPECT_EQ(w->uo_statusbar->st_empty->width(), 4000 - 2510);
}

TEST_F(DesignerWindow, CloseOfAModifiedLayoutAsksAndCancelKeepsTheWindowOpen) {
    const auto w = open_designer(u"R1");
    // An empty answer from modify means it succeeded. The change marks the layout as modified,
    // which is what makes closing ask.
    ASSERT_EQ(w->uo_1->modify(u"t_title.x=50").to_utf8(), "");
    // Button 3 cancels. The window then refuses to close with -1, and the fixture closes it later
    // without asking again.
    driver.answer_message_box(u"自定义报表已被修改,退出前是否保存?", 3);
    EXPECT_EQ(rt::close_window(w), -1);
    EXPECT_TRUE(w->is_open());
    EXPECT_EQ(driver.boxes().back().request.default_button, 3);
}

TEST_F(DesignerWindow, CloseAnsweredYesSavesTheLayoutFirst) {
    const auto w = open_designer(u"R1");
    ASSERT_EQ(w->uo_1->modify(u"t_title.x=50").to_utf8(), "");
    // Two boxes follow each other inside close_window, the question and the success message, so
    // both answers are registered beforehand.
    driver.answer_message_box(u"退出前是否保存", 1);
    driver.answer_message_box(u"保存报表成功！", 1);
    EXPECT_EQ(rt::close_window(w), 1);
    driver.run_to_idle();
    // Reads the database and not the canvas, so it proves that the save took place before the
    // window went away.
    EXPECT_NE(stored(u"R1").find("x=50"), std::string::npos) << stored(u"R1");
}

TEST_F(DesignerWindow, TitleDraggedWithTheMouseIsSavedWhereItWasDropped) {
    const auto w = open_designer(u"R1");
    const auto num = [&](const char16_t* path) { return std::stoi(w->uo_1->describe(path).to_utf8()); };
    const std::int32_t x = num(u"t_title.x"), y = num(u"t_title.y");
    // The grab point lies 20 units inside the title, and the release is 80 units to the right of
    // it, so x goes from 10 to 90 whatever the steps in between. The pointer's y does not change.
    ASSERT_TRUE(driver.press(w->uo_1, x + 20, y + 20));
    ASSERT_TRUE(driver.move(w->uo_1, x + 60, y + 20));
    ASSERT_TRUE(driver.move(w->uo_1, x + 100, y + 20));
    ASSERT_TRUE(driver.release(w->uo_1, x + 100, y + 20));
    driver.run_to_idle();
    EXPECT_EQ(num(u"t_title.x"), x + 80);
    EXPECT_EQ(num(u"t_title.y"), y) << "a level drag keeps the band";
    EXPECT_EQ(w->uo_1->describe(u"DataWindow.Syntax.Modified").to_utf8(), "yes");

    driver.answer_message_box(u"退出前是否保存", 1);
    driver.answer_message_box(u"保存报表成功！", 1);
    EXPECT_EQ(rt::close_window(w), 1);
    driver.run_to_idle();
    const std::string saved = stored(u"R1");
    const auto title = saved.find("name=t_title");
    ASSERT_NE(title, std::string::npos) << saved;
    // Cuts out the title's own clause, from the last "text(" before its name up to the closing
    // bracket at the line end, since other objects have x and y values too.
    const std::string clause =
        saved.substr(saved.rfind("text(", title), saved.find(")\r\n", title) - saved.rfind("text(", title));
    // The spaces around the pair keep a longer number, such as y=100, from matching.
    EXPECT_NE(clause.find(" x=" + std::to_string(10 + 80) + " y=10 "), std::string::npos) << clause;
    EXPECT_NE(clause.find("moveable=0"), std::string::npos) << "stored fixed, as the canvas found it";
}

TEST_F(DesignerWindow, SaveRefusedByDatabaseKeepsTheWindowOpenAndTheLayoutModified) {
    const auto w = open_designer(u"R1");
    ASSERT_EQ(w->uo_1->modify(u"t_title.x=50").to_utf8(), "");
    // With AutoCommit on, the rename stands by itself, so a rollback during the failing save
    // cannot bring the table back.
    sqlca->AutoCommit = true;
    ASSERT_EQ(sqlca->execute("ALTER TABLE T_Bill_Style RENAME TO T_Gone"), 0);
    driver.answer_message_box(u"退出前是否保存", 1);
    driver.answer_message_box(u"保存报表时，数据库返回错误信息：", 1);
    // A refused save has to count as a refused close; otherwise the only copy of the change would
    // be lost with the window.
    EXPECT_EQ(rt::close_window(w), -1);
    EXPECT_TRUE(w->is_open());
    EXPECT_EQ(w->uo_1->describe(u"DataWindow.Syntax.Modified").to_utf8(), "yes");
}

TEST_F(DesignerWindow, ReloadAnsweredNoDropsTheUnsavedChange) {
    const auto w = open_designer(u"R1");
    ASSERT_EQ(w->uo_1->modify(u"t_title.text='改'").to_utf8(), "");
    // Button 2 answers no: the layout is read from the database again, so the old title text
    // returns and the canvas is back in design mode.
    driver.answer_message_box(u"重定义前是否保存", 2);
    w->trigger_event(u"ue_init");
    EXPECT_EQ(w->uo_1->describe(u"t_title.text").to_utf8(), "月报");
    EXPECT_EQ(w->uo_1->il_design, 1);
}

TEST_F(DesignerWindow, ReloadThatTheLoaderRefusesIsToldAndChangesNoMode) {
    const auto w = open_designer(u"R1");
    // The second row is added after the window has loaded, so opening succeeds and only the
    // reloads below fail.
    store(u"R1", kLayout);  // now stored twice
    driver.answer_message_box(u"处理对象在表中重复。", 1);
    w->trigger_event(u"ue_retrieve");
    EXPECT_EQ(w->uo_1->il_design, 1);
    // The other direction: ue_retrieve would have gone from 1 to 0 and ue_init goes from 0 to 1. A
    // refused load must leave the mode as it was in both.
    w->uo_1->il_design = 0;
    driver.answer_message_box(u"处理对象在表中重复。", 1);
    w->trigger_event(u"ue_init");
    EXPECT_EQ(w->uo_1->il_design, 0);  // given back
    ASSERT_EQ(driver.boxes().size(), 2u);
    EXPECT_EQ(driver.boxes().back().request.text.to_utf8(), "\n\r处理对象在表中重复。");
    EXPECT_TRUE(w->is_open());
}

TEST_F(DesignerWindow, FilterCommandHandsTheBuilderAnEmptyFilterAndEndsOutOfFilterMode) {
    const auto w = open_designer(u"R1");
    rt::String action_while_open, value_while_open;
    // The builder is modal, so trigger_event does not return until it closes. The callback plays
    // the user and must close it itself.
    driver.on_modal_open(u"w_expression", [&](rt::Window& win) {
        auto& b = dynamic_cast<w_expression&>(win);
        action_while_open = b.adw->is_action;
        // The values are copied while the builder is open, because the window is gone when they
        // are compared.
        value_while_open = b.mle_1->text();
        b.cb_2->user_click();
    });
    w->trigger_event(u"ue_dwfilter");
    EXPECT_EQ(action_while_open.to_utf8(), "F");
    EXPECT_EQ(value_while_open.to_utf8(), "");
    // The action code is set for the time the dialog is open; left behind, it would make the next
    // use of the builder look like a filter.
    EXPECT_TRUE(w->uo_1->is_action.empty());
}

TEST_F(DesignerWindow, PreviewFetchesRowsAddsAndDeletesThemAndFiltersWithTheBuilder) {
    const auto w = open_designer(u"R1");
    // Switches from design to preview, so il_design drops to 0 and the three seeded rows arrive.
    // Adding gives 4, deleting brings back 3.
    w->trigger_event(u"ue_retrieve");
    EXPECT_EQ(w->uo_1->il_design, 0);
    ASSERT_EQ(w->uo_1->row_count(), 3);
    w->trigger_event(u"ue_append");
    EXPECT_EQ(w->uo_1->row_count(), 4);
    w->trigger_event(u"ue_delete");
    EXPECT_EQ(w->uo_1->row_count(), 3);

    driver.on_modal_open(u"w_expression", [&](rt::Window& win) {
        auto& b = dynamic_cast<w_expression&>(win);
        // The builder opens with its text selected, so replacing the selection replaces the whole
        // expression.
        b.mle_1->replace_selection(u"amount > 100");
        b.cb_1->user_click();  // verified by a trial filter, then closed with the text
    });
    w->trigger_event(u"ue_dwfilter");
    EXPECT_EQ(w->uo_1->describe(u"datawindow.table.filter").to_utf8(), "amount > 100");
    ASSERT_NE(w->uo_1->report(), nullptr);
    // Applies the stored filter before counting: 120.5 and 300.0 stay and 80.0 drops out, which
    // leaves 2 rows.
    w->uo_1->report()->filter();
    EXPECT_EQ(w->uo_1->row_count(), 2);

    driver.answer_message_box(u"过滤表达式非法!", 1);
    driver.on_modal_open(u"w_expression", [&](rt::Window& win) {
        auto& b = dynamic_cast<w_expression&>(win);
        // An expression without its right-hand side fails the trial filter. The builder stays open
        // for correction, so the callback has to cancel it or the modal call would not end.
        b.mle_1->replace_selection(u"amount >");
        b.cb_1->user_click();  // refused: the builder stays open
        EXPECT_TRUE(b.is_open());
        b.cb_2->user_click();
    });
    w->trigger_event(u"ue_dwfilter");
    // The refused text and the cancel leave the earlier filter in force, so the count is still 2.
    EXPECT_EQ(w->uo_1->row_count(), 2);
}

TEST_F(DesignerWindow, PreviewOfARetrieveTheDatabaseRefusesShowsTheDatabaseText) {
    std::u16string layout = kLayout;
    const std::u16string select = u"SELECT dept, amount FROM t_bill";
    // Changes just the SELECT in a copy of the layout. The layout itself remains valid, so the
    // window opens and the error comes from the database on retrieval.
    layout.replace(layout.find(select), select.size(), u"SELECT nosuchcol, dept, amount FROM t_bill");
    store(u"R2", rt::String(layout));
    const auto w = open_designer(u"R2");
    driver.answer_message_box(u"nosuchcol", 1);
    w->trigger_event(u"ue_retrieve");
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes()[0].request.title.to_utf8(), "数据窗口错误");
    const std::string text = driver.boxes()[0].request.text.to_utf8();
    // rfind with position 0 matches at the very start only, so this checks the prefix.
    EXPECT_EQ(text.rfind("SELECT 语句错误：", 0), 0u) << text;
    // This is SQLite's own wording and holds for the embedded database that the fixture opens.
    EXPECT_NE(text.find("no such column: nosuchcol"), std::string::npos) << text;
    EXPECT_EQ(w->uo_1->row_count(), 0);
    // The mode has changed although no rows came, unlike a load that the loader refuses, which
    // gives the old mode back.
    EXPECT_EQ(w->uo_1->il_design, 0);
    // The first answer was used up by ue_retrieve; calling retrieve directly shows the box again
    // and returns -1.
    driver.answer_message_box(u"nosuchcol", 1);
    EXPECT_EQ(w->uo_1->retrieve(), -1);
}

TEST_F(DesignerWindow, SaveAsCopiesUnderATypedNameAndRefusesOneThatExists) {
    const auto w = open_designer(u"R1");
    w->trigger_event(u"ue_dwdyn_saveas");
    ASSERT_TRUE(w->dw_saveas->visible());
    ASSERT_EQ(w->dw_saveas->row_count(), 1);
    EXPECT_EQ(w->dw_saveas->get_item_string(1, u"reportdw").to_utf8(), "");
    w->dw_saveas->set_item(1, u"reportdw", rt::Value(rt::String(u"R9")));
    // Triggers the event with x, y, row and object name. The handler goes by the name cb_1, so the
    // coordinates can be 0.
    const auto click_ok = [&] {
        w->dw_saveas->trigger_event(u"clicked", {rt::Value(std::int16_t{0}), rt::Value(std::int16_t{0}),
                                                 rt::Value(std::int32_t{1}), rt::Value(rt::String(u"cb_1"))});
    };
    click_ok();
    EXPECT_FALSE(w->dw_saveas->visible());
    // The copy is made from the stored row, so both texts must be equal.
    EXPECT_EQ(stored(u"R9"), stored(u"R1"));

    w->trigger_event(u"ue_dwdyn_saveas");
    EXPECT_EQ(w->dw_saveas->get_item_string(1, u"reportdw").to_utf8(), "");  // each save as starts empty
    click_ok();                                                              // no name: nothing happens
    // With no name or a taken one the dialog stays open, so that the user can type another.
    EXPECT_TRUE(w->dw_saveas->visible());
    w->dw_saveas->set_item(1, u"reportdw", rt::Value(rt::String(u"R1")));
    driver.answer_message_box(u"另存为报表名称重复！", 1);
    click_ok();
    EXPECT_TRUE(w->dw_saveas->visible());
    // Saving under another name does not move the canvas to the copy; later saves still go to R1.
    EXPECT_EQ(w->uo_1->id.to_utf8(), "R1");
}

TEST_F(DesignerWindow, ExportWritesTheStoredLayoutToTheChosenFile) {
    const auto w = open_designer(u"R1");
    ASSERT_EQ(w->uo_1->modify(u"t_title.x=50").to_utf8(), "");  // unsaved: not exported
    // Registers the file to be chosen before the command runs, since the dialog opens inside it.
    driver.answer_save_dialog(path("R1.srd"));
    w->trigger_event(u"ue_dwdyn_saveasfile");
    const std::string bytes = get("R1.srd");
    // The encoding is named because the file has no byte-order mark. Comparing with kLayout also
    // shows that x is still 10 and the unsaved 50 was left out.
    EXPECT_EQ(rt::text::text_of(rt::Blob(bytes.data(), bytes.size()), Encoding::Utf16le),
              u"$PBExportHeader$R1.srd\r\n" + rt::String(kLayout));
    // The proposal carries the date, while the header line inside the file carries the name that
    // was chosen, R1.srd.
    EXPECT_EQ(driver.presenter().dialogs().front().request.path.to_utf8(),
              "R1" + rt::text::to_text(rt::text::today(), u"YYYYMMDD").to_utf8() + ".srd");
}

TEST_F(DesignerWindow, AddObjectArmsTheKindOnlyInDesignMode) {
    const auto w = open_designer(u"R1");
    w->call_function(u"wf_add_object", {rt::Value(rt::String(u"text"))});
    EXPECT_EQ(w->uo_1->is_add.to_utf8(), "text");
    w->uo_1->il_design = 0;
    // In preview the call is ignored, so the kind armed before, "text", is still there and not
    // "line".
    w->call_function(u"wf_add_object", {rt::Value(rt::String(u"line"))});
    EXPECT_EQ(w->uo_1->is_add.to_utf8(), "text");
}

TEST_F(DesignerWindow, ExpressionBuilderTriesATextAsOneValueAndRestoresTheProperty) {
    const auto w = open_designer(u"R1");
    const rt::String before = w->uo_1->describe(u"t_title.text");
    w->uo_1->is_mouse = u"t_title";
    w->uo_1->is_property = u"text";
    // The quotes in this text would end a quoted property value early and let the words after them
    // count as a clause of their own; the builder has to treat the whole as one value.
    w->uo_1->is_value = u"a\" destroy dept \"";
    rt::String shown;
    driver.answer_message_box(u"校验正确。", 1);
    driver.on_modal_open(u"w_expression", [&](rt::Window& win) {
        auto& builder = dynamic_cast<w_expression&>(win);
        shown = builder.mle_1->text();
        EXPECT_EQ(builder.mle_1->selected_length(), static_cast<std::int32_t>(shown.size()));
        // The check writes the text into the property as a trial. It must answer 1 and then put
        // the old value back, which is compared after the dialog.
        EXPECT_EQ(builder.wf_verify(true), 1);
        rt::close_window(rt::ref_of(&builder));
    });
    const rt::String answer = rt::open_window(rt::create<w_expression>(), rt::Ref<rt::Object>(w->uo_1));
    EXPECT_EQ(shown, w->uo_1->is_value);
    EXPECT_EQ(answer, w->uo_1->is_value);  // the close box returns the text as it stands
    EXPECT_EQ(w->uo_1->describe(u"t_title.text"), before);
    EXPECT_NE(w->uo_1->describe(u"dept.x").to_utf8(), "!");  // the typed "destroy" added no clause
}

TEST_F(DesignerWindow, ExpressionBuilderOpenedWithoutACanvasClosesWithAnEmptyText) {
    // The builder receives a null canvas, so it has nothing to read or to try a text on, and must
    // close itself with an empty answer.
    const rt::String answer = rt::open_window(rt::create<w_expression>(), rt::Ref<rt::Object>());
    EXPECT_TRUE(answer.empty());
    EXPECT_TRUE(rt::open_windows().empty());
}

TEST_F(DesignerWindow, ExpressionBuilderInsertsTemplatesAndSelectsTheirArgument) {
    const auto w = open_designer(u"R1");
    w->uo_1->is_value = u"";
    struct Case {
        std::int32_t row;
        std::string text;
        std::int32_t start, length;
    };
    std::vector<Case> seen;
    driver.on_modal_open(u"w_expression", [&](rt::Window& win) {
        auto& b = dynamic_cast<w_expression&>(win);
        // Rows count from 1: the first, one with a two-character argument, and the last of the 41.
        for (std::int32_t row : {1, 5, 41}) {
            b.mle_1->set_text(u"");
            // Empties the text and puts the caret at the start, so that one template is not
            // inserted into the one before.
            b.mle_1->select_text(1, 0);
            b.dw_2->trigger_event(u"clicked", {rt::Value(std::int16_t{0}), rt::Value(std::int16_t{0}), rt::Value(row),
                                               rt::Value(rt::String(u"f_name"))});
            seen.push_back({row, b.mle_1->text().to_utf8(), b.mle_1->selected_start(), b.mle_1->selected_length()});
        }
        b.cb_2->user_click();  // cancel: the answer is empty
    });
    const rt::String answer = rt::open_window(rt::create<w_expression>(), rt::Ref<rt::Object>(w->uo_1));
    EXPECT_TRUE(answer.empty());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "ABS(x)");
    // Positions count from 1: the x in "ABS(x)" is character 5. In "COUNT(#x)" the argument starts
    // at 7 and is two characters long, so typing replaces all of it.
    EXPECT_EQ(seen[0].start, 5);
    EXPECT_EQ(seen[0].length, 1);
    EXPECT_EQ(seen[1].text, "COUNT(#x)");
    EXPECT_EQ(seen[1].start, 7);
    EXPECT_EQ(seen[1].length, 2);
    EXPECT_EQ(seen[2].text, "f_sys_chineseamount()");
    // The name has 19 characters and the brackets are 20 and 21. There is no argument to select,
    // so the caret stands at 21, between the brackets, with length 0.
    EXPECT_EQ(seen[2].start, 21);
    EXPECT_EQ(seen[2].length, 0);
}

TEST_F(DesignerWindow, NameDialogTakesATypedNameAndACheckedGridBoxThenSavesOnItsButton) {
    const auto w = open_designer(u"R1");
    w->trigger_event(u"ue_dwdyn_saveas");
    const rt::Ref<rt::Control> dialog(w->dw_saveas);
    // Works out an object's middle from its described position and size, so the clicks keep
    // hitting it when the dialog layout is rearranged.
    const auto centre = [&](const char16_t* object) {
        const auto n = [&](const char16_t* key) {
            return std::stoi(w->dw_saveas->describe(rt::String(object) + u"." + key).to_utf8());
        };
        return std::pair{n(u"x") + n(u"width") / 2, n(u"y") + n(u"height") / 2};
    };
    const auto click = [&](const char16_t* object) {
        const auto [x, y] = centre(object);
        return driver.press(dialog, x, y) && driver.release(dialog, x, y);
    };
    ASSERT_TRUE(click(u"reportdw"));
    ASSERT_TRUE(driver.type(dialog, u"销售单副本"));
    driver.key_down(rt::vk::kTab);  // on to the check box, committing the name
    driver.key_up(rt::vk::kTab);
    EXPECT_EQ(w->dw_saveas->get_item_string(1, u"reportdw").to_utf8(), "销售单副本");
    // Space toggles the focused check box, which shows that Tab has moved the focus there.
    driver.key_down(rt::vk::kSpace);
    driver.key_up(rt::vk::kSpace);
    EXPECT_EQ(w->dw_saveas->get_item_string(1, u"grid").to_utf8(), "Y");
    ASSERT_TRUE(click(u"grid"));  // a click toggles it off, and on again
    EXPECT_EQ(w->dw_saveas->get_item_string(1, u"grid").to_utf8(), "N");
    ASSERT_TRUE(click(u"grid"));
    EXPECT_EQ(w->dw_saveas->get_item_string(1, u"grid").to_utf8(), "Y");
    EXPECT_TRUE(w->dw_saveas->visible());
    // Typing and checking change the dialog's row alone; the report is written when the button is
    // pressed.
    EXPECT_TRUE(stored(u"销售单副本").empty());

    ASSERT_TRUE(click(u"cb_1"));
    EXPECT_FALSE(w->dw_saveas->visible());
    EXPECT_EQ(stored(u"销售单副本"), stored(u"R1"));

    // The next save as starts empty in the name field; a name typed and not yet committed is taken by the button.
    w->trigger_event(u"ue_dwdyn_saveas");
    const auto edit = w->dw_saveas->current_edit();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->column.to_utf8(), "reportdw");
    EXPECT_EQ(edit->text.to_utf8(), "");
    // No Tab this time: the button has to accept the open edit before it reads the name, or it
    // would find the field empty and do nothing.
    ASSERT_TRUE(driver.type(dialog, u"R7"));
    ASSERT_TRUE(click(u"cb_1"));
    EXPECT_FALSE(w->dw_saveas->visible());
    EXPECT_EQ(stored(u"R7"), stored(u"R1"));
}

}  // namespace

namespace {

TEST_F(DesignerWindow, EditsThroughTheWindowAreStoredAsTheCanvasShowsThem) {
    const auto w = open_designer(u"R1");
    // Adds an object as a user does: arm the kind, then press and release on the canvas. The new
    // object becomes the only selected one, which is how its name is found; an empty name avoids
    // reading past the end after a failed expectation.
    auto add = [&](const char16_t* kind, std::int32_t x, std::int32_t y) {
        w->call_function(u"wf_add_object", {rt::Value(rt::String(kind))});
        EXPECT_TRUE(driver.press(w->uo_1, x, y));
        EXPECT_TRUE(driver.release(w->uo_1, x, y));
        driver.run_to_idle();
        EXPECT_EQ(w->uo_1->is_obj.size(), 1u);
        return w->uo_1->is_obj.empty() ? rt::String() : w->uo_1->is_obj[0];
    };
    const rt::String text = add(u"text", 400, 20);
    const rt::String box = add(u"rectangle", 600, 20);
    EXPECT_EQ(w->uo_1->describe(text + u".y").to_utf8(), "20");
    // The selection handle sits 10 units left of the rectangle, 600 - 10 = 590, and its name is
    // made from the object's name.
    EXPECT_EQ(w->uo_1->describe(u"sz__dot_" + box + u"_1.x").to_utf8(), "590");  // the new object is selected
    EXPECT_EQ(w->uo_statusbar->st_name->text().to_utf8(), "名称:" + box.to_utf8());

    // The handles of the old selection go first, since they are tied to the object that is about
    // to leave is_obj.
    w->uo_1->uf_dealwithdot(uo_report::deldot);  // the selection changes as a Ctrl+click would change it
    w->uo_1->is_obj = {u"t_title", text};
    // The first selected object sets the value: t_title is at x=10, so the new text moves from 400
    // to 10 and keeps its y of 20.
    w->call_function(u"wf_multi_modify", {rt::Value(rt::String(u"x"))});
    w->call_function(u"wf_dwdyntax_modify", {rt::Value(rt::String(u"")), rt::Value(rt::String(u".color")),
                                             rt::Value(rt::String(u"255")), rt::Value(true)});
    EXPECT_EQ(w->uo_1->describe(text + u".x").to_utf8(), "10");
    EXPECT_EQ(w->uo_1->describe(text + u".color").to_utf8(), "255");
    // Undo takes back the adding of the rectangle although the alignment and the colour came
    // later, so those two made no entries of their own.
    w->trigger_event(u"ue_pop_undo");  // takes the rectangle away again
    EXPECT_EQ(w->uo_1->describe(box + u".type").to_utf8(), "!");

    driver.answer_message_box(u"保存报表成功！", 1);
    w->trigger_event(u"ue_dwdyn_save");
    const std::string saved = stored(u"R1");
    // The space after the name keeps a longer name that begins the same from matching.
    const auto at = saved.find("text(name=" + text.to_utf8() + " ");
    ASSERT_NE(at, std::string::npos) << saved;
    const std::string clause = saved.substr(at, saved.find("\r\n", at) - at);
    EXPECT_NE(clause.find("band=header x=10 y=20 "), std::string::npos) << clause;
    EXPECT_NE(clause.find("color=255 "), std::string::npos) << clause;
    EXPECT_EQ(saved.find(box.to_utf8()), std::string::npos) << saved;

    // A layout loaded anew keeps no undo entry made on the one before.
    ASSERT_EQ(w->uo_1->is_undo.size(), 1u);
    w->trigger_event(u"ue_init");
    EXPECT_TRUE(w->uo_1->is_undo.empty());
    EXPECT_TRUE(w->uo_1->is_undoaction.empty());
}

}  // namespace
