// The property sheet on real canvases: start-up per request word, reading into the forms, the clause of each
// changed field and row with its quoting, the name and expression checks, group pages and the three buttons.
#include <functional>

#include "designer/canvas/tests/canvas_fixture.h"
#include "designer/properties/registration.h"
#include "designer/properties/w_dwdyn_properties.h"
#include "designer/window/registration.h"
#include "designer/window/w_expression.h"
#include "platform/runtime/object/value_traits.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::golden;
using canvas::testing::utf8;

// Opens the real property sheet on canvases loaded from layout texts, plays the user in it and
// compares the text it closes with. Most tests go through open, which names the object to edit,
// runs a callback inside the modal window and returns the answer. In that callback, set writes a
// value into a form, changed raises the check that typing would raise, and ok, apply or cancel
// ends the step. The answer is a string of Modify clauses, or a list of chosen columns, and the
// canvas itself changes only through apply or when the caller uses the answer.
class PropertySheetTest : public CanvasTest {
protected:
    // The window classes are registered beside the sheet's because a test here also opens the
    // expression builder from within the sheet.
    PropertySheetTest() {
        window::register_classes(registry);
        sheet::register_classes(registry);
    }

    /// Opens the sheet on `what`; `act` plays the user in it. Answers what the sheet closed with.
    std::string open(const rt::Ref<uo_report>& c, const rt::String& what,
                     const std::function<void(w_dwdyn_properties&)>& act) {
        c->is_mouse = what;
        // The callback must be in place before the sheet opens, because open_property_sheet
        // returns only after the modal window has closed.
        driver.on_modal_open(u"w_dwdyn_properties", [&act](rt::Window& w) {
            auto& sheet = static_cast<w_dwdyn_properties&>(w);
            act(sheet);
            // A callback that only looks, or whose ok was refused, leaves the sheet open;
            // cancelling it here lets the modal call return, with an empty answer.
            if (!sheet.is_closed()) sheet.cancel();
        });
        return utf8(c->open_property_sheet());
    }
    static std::string pages(w_dwdyn_properties& s) {
        std::string out;
        // The result lists the visible page numbers, so "16" means that pages 1 and 6 are shown
        // and 2 to 5 are hidden.
        for (std::int32_t i = 1; i <= 6; ++i)
            if (s.tab_1->page(i)->visible()) out += std::to_string(i);
        return out;
    }
    // Stores the value without the checks of itemchanged; a test that wants those calls changed as
    // well.
    static void set(rt::DataWindow& dw, std::int32_t row, const char16_t* column, const rt::String& value) {
        dw.set_item(row, column, rt::Value(value));
    }
    /// The itemchanged event of row 1 as typing `data` into `column` raises it; answers the event's verdict.
    static std::int32_t changed(rt::DataWindow& dw, const char16_t* column, const char16_t* data) {
        // Raising the event does not by itself store the data. A verdict of 0 accepts the value
        // and 2 refuses it, so tests store an accepted value with set unless the event handler
        // writes the field itself.
        return rt::ValueTraits<std::int32_t>::from(
            dw.trigger_event(u"itemchanged",
                             {rt::Value(1), rt::Value(rt::String(column)), rt::Value(rt::String(data))}));
    }
    // Answers 0, which is no valid row, when the expression page does not list the property.
    static std::int32_t row_of(w_dwdyn_properties& s, const char16_t* property) {
        for (std::int32_t r = 1; r <= s.dw_6->row_count(); ++r)
            if (s.dw_6->get_item_string(r, u"obj_properties") == property) return r;
        return 0;
    }
};

// Each case gives the visible pages, the form in dw_1, the number of expression rows and the
// window title. The title keeps the name as requested, rbutton_ included, although the sheet works
// with the shortened name afterwards.
TEST_F(PropertySheetTest, StartUpChoosesPagesAndFormByWhatIsEdited) {
    auto c = designed("edit.txt");
    struct Case {
        const char16_t* what;
        const char* pages;
        const char* form;
        std::int32_t rows;
        const char* title;
    } cases[] = {
        {u"t_1", "16", "d_dwdyn_text_1", 6, "属性设置窗<t_1>"},
        {u"l_b", "16", "d_dwdyn_line_1", 9, "属性设置窗<l_b>"},
        {u"r_box", "16", "d_dwdyn_line_1", 11, "属性设置窗<r_box>"},
        {u"dept", "16", "d_dwdyn_text_1", 10, "属性设置窗<dept>"},
        {u"p_logo", "16", "d_dwdyn_bitmap_1", 6, "属性设置窗<p_logo>"},
        {u"rbutton_sz__banddetail", "16", "d_color", 1, "属性设置窗<rbutton_sz__banddetail>"},
        {u"datawindow", "1", "d_color", 6, "属性设置窗<datawindow>"},
        {u"sz__addcolumn", "4", "d_dwdyn_text_1", 0, "属性设置窗<sz__addcolumn>"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(utf8(k.what));
        open(c, k.what, [&](w_dwdyn_properties& s) {
            EXPECT_EQ(pages(s), k.pages);
            EXPECT_EQ(utf8(s.dw_1->dataobject()), k.form);
            EXPECT_EQ(s.dw_6->row_count(), k.rows);
            EXPECT_EQ(utf8(s.title()), k.title);
            // Zero expression rows occur only in the add-column case, so the count also tells
            // which tab must be selected and whether dw_1 has its one row.
            EXPECT_EQ(s.tab_1->selected_tab(), k.rows == 0 ? 4 : 1);
            EXPECT_EQ(s.dw_1->row_count(), k.rows == 0 ? 0 : 1);
        });
    }
    // The column form hides its text; the group box's alignment cannot be edited.
    open(c, u"dept", [](w_dwdyn_properties& s) { EXPECT_EQ(utf8(s.dw_1->describe(u"text.visible")), "0"); });
    // The group box keeps the default text form; only its alignment field is locked, by a Modify
    // on that form.
    open(c, u"g_box", [](w_dwdyn_properties& s) { EXPECT_EQ(utf8(s.dw_1->describe(u"alignment.protect")), "1"); });
}

TEST_F(PropertySheetTest, ReadsAttributesIntoTheFormsAndYRelativeToTheBand) {
    auto c = designed("edit.txt");
    open(c, u"t_1", [](w_dwdyn_properties& s) {
        EXPECT_EQ(utf8(s.dw_1->get_item_string(1, u"name")), "t_1");
        EXPECT_EQ(utf8(s.dw_1->get_item_string(1, u"text")), "一");
        EXPECT_EQ(utf8(s.dw_6->get_item_string(row_of(s, u"x"), u"obj_value")), "100");
        // t_1 lies in the first band, whose origin is 0, so its y reads the same as on the canvas.
        EXPECT_EQ(utf8(s.dw_6->get_item_string(row_of(s, u"y"), u"obj_value")), "200");
    });
    open(c, u"l_b", [](w_dwdyn_properties& s) {
        EXPECT_EQ(utf8(s.dw_1->get_item_string(1, u"pen_width")), "1");
        // A line has no single y but y1 and y2, so no row named y may turn up.
        EXPECT_EQ(row_of(s, u"y"), 0);
    });
    // The header's bar is read from the canvas before the sheet opens and serves as the reference
    // for the relative y.
    const std::int32_t bar = y_of(c, u"sz__bandheader");
    open(c, u"dept", [&](w_dwdyn_properties& s) {
        // The detail band starts 60 below the header's bar.
        EXPECT_EQ(utf8(s.dw_6->get_item_string(row_of(s, u"y"), u"obj_value")),
                  std::to_string(y_of(c, u"dept") - bar - 60));
        // The format row carries a double quote as its mark, which is the quote its clause is
        // later written with.
        EXPECT_EQ(utf8(s.dw_6->get_item_string(row_of(s, u"format"), u"obj_dot")), "\"");
    });
    // Nothing the sheet did reached the canvas.
    EXPECT_EQ(describe(c, u"t_1.y"), "200");
}

// A field's mark decides the quote. Without a mark, 2 goes out bare, but "2 t_10.visible=0" is no
// bare token and is put between double quotes, so it cannot break up into a second clause. With a
// mark the value is quoted even when short, as in invert='1'. Inside quotes, ~ becomes ~~ and the
// enclosing quote gets a ~ before it. The last case empties the x row, and an empty row sends no
// clause.
TEST_F(PropertySheetTest, EachChangedFieldGivesOneClauseQuotedByTheOneRule) {
    auto c = designed("edit.txt");
    struct Case {
        const char16_t* what;
        const char16_t* column;  // of dw_1, or "=" + a property of the expression page
        const char16_t* value;
        const char* answer;
    } cases[] = {
        {u"t_1", u"tag", u"合计", "t_1.tag='合计' "},
        {u"t_1", u"border", u"2", "t_1.border=2 "},
        {u"t_1", u"text", u"it's ~ x.visible=0", "t_1.text='it~'s ~~ x.visible=0' "},
        {u"t_1", u"border", u"2 t_10.visible=0", "t_1.border=\"2 t_10.visible=0\" "},
        {u"p_logo", u"tag", u"a", "p_logo.tag=a "},
        {u"p_logo", u"invert", u"1", "p_logo.invert='1' "},
        {u"l_b", u"pen_width", u"9", "l_b.pen.width=9 "},
        {u"rbutton_sz__banddetail", u"background_color", u"12632255", "sz__banddetail.background.color=12632255 "},
        {u"datawindow", u"background_color", u"16777215", "datawindow.color=16777215 "},
        {u"t_1", u"=background.color", u"255", "t_1.background.color='255' "},
        {u"t_1", u"=x", u"1 destroy t_10", "t_1.x=\"1 destroy t_10\" "},
        {u"dept", u"=format", u"0.00\"", "dept.format=\"0.00~\"\" "},
        {u"t_1", u"=x", u"", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(utf8(k.what) + " " + utf8(k.column));
        const std::string answer = open(c, k.what, [&](w_dwdyn_properties& s) {
            const rt::String column(k.column);
            // A leading = sends the value to the expression page; k.column + 1 then skips that
            // sign to get the property name.
            if (column.view().front() == u'=') {
                set(*s.dw_6, row_of(s, k.column + 1), u"obj_value", k.value);
            } else {
                set(*s.dw_1, 1, k.column, k.value);
            }
            s.ok();
        });
        EXPECT_EQ(answer, k.answer);
    }
    // Nothing changed: nothing to do.
    EXPECT_EQ(open(c, u"t_1", [](w_dwdyn_properties& s) { s.ok(); }), "");
}

// The cases cover all three refusals of check_name. DataWindow is caught despite its capitals
// because the comparison folds case, and t_10 because another object on the canvas has that name.
TEST_F(PropertySheetTest, RefusedNamesKeepTheOldNameAndHoldTheSheetOpen) {
    auto c = designed("edit.txt");
    struct Case {
        const char16_t* name;
        const char* message;
    } cases[] = {
        {u"a b", "名称中不能有空格,逗号,引号!"},  {u"a'b", "名称中不能有空格,逗号,引号!"},
        {u"a.b", "名称中不能有空格,逗号,引号!"},  {u"a,b", "名称中不能有空格,逗号,引号!"},
        {u"a=b", "名称中不能有空格,逗号,引号!"},  {u"sz__x", "该名称为系统保留名称!"},
        {u"DataWindow", "该名称为系统保留名称!"}, {u"t_10", "名称不允许重复!"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(utf8(k.name));
        // The answer is queued by message text, so the box expected is the one belonging to this
        // kind of refusal.
        driver.answer_message_box(rt::String::from_utf8(k.message), 1);
        const std::string answer = open(c, u"t_1", [&](w_dwdyn_properties& s) {
            EXPECT_EQ(changed(*s.dw_1, u"name", k.name), 2);
            // The refused check clears ib_allowclose, and that is why the following ok leaves the
            // sheet open.
            EXPECT_FALSE(s.ib_allowclose);
            s.ok();
            EXPECT_FALSE(s.is_closed());
        });
        EXPECT_EQ(answer, "");
    }
    // One box for each case: the ok after a refused name does not show another.
    EXPECT_EQ(boxes().size(), std::size(cases));
    // Its own name and a new free one pass.
    const std::string renamed = open(c, u"t_1", [](w_dwdyn_properties& s) {
        // t_1 passes although it exists, because check_name does not look for duplicates when the
        // name is the object's own.
        for (const char16_t* n : {u"t_1", u"t_new"}) EXPECT_EQ(changed(*s.dw_1, u"name", n), 0);
        set(*s.dw_1, 1, u"name", u"t_new");
        s.ok();
    });
    // A plain name is a bare token and the name field has no quote mark, so the new name goes out
    // without quotes.
    EXPECT_EQ(renamed, "t_1.name=t_new ");
}

TEST_F(PropertySheetTest, ExpressionsAreCheckedOnTheWorkingCopy) {
    auto c = canvas_from(golden("edit.txt"));
    c->modify(u"create compute(band=detail name=c_1 x=400 y=4 width=100 height=60 expression=\"1\" )");
    // The canvas is initialised again after the create, before the sheet is opened on the new
    // object.
    c->ue_init();
    driver.answer_message_box(u"表达式非法!", 1);
    // Two boxes are expected: one from the direct call of wf_expressionverify, one from ok, which
    // checks the stored expression again.
    driver.answer_message_box(u"表达式非法!", 1);
    const std::string refused = open(c, u"c_1", [](w_dwdyn_properties& s) {
        EXPECT_EQ(utf8(s.dw_1->dataobject()), "d_dwdyn_compute_1");
        EXPECT_EQ(s.wf_expressionverify(u"1 +", false), -1);
        set(*s.dw_1, 1, u"expression", u"1 +");
        s.ok();
        EXPECT_FALSE(s.is_closed());
    });
    EXPECT_EQ(refused, "");
    const std::string answer = open(c, u"c_1", [](w_dwdyn_properties& s) {
        // A typed double quote becomes a single one.
        changed(*s.dw_1, u"expression", u"\"a\" + string(page())");
        s.ok();
    });
    EXPECT_EQ(answer, "c_1.expression=\"'a' + string(page())\" ");
}

TEST_F(PropertySheetTest, TheExpressionBuilderEditsTheComputedFieldsExpression) {
    auto c = canvas_from(golden("edit.txt"));
    c->modify(u"create compute(band=detail name=c_1 x=400 y=4 width=100 height=60 expression=\"1\" )");
    c->ue_init();
    std::string shown;
    // The builder opens from inside the sheet's own callback, so its handler has to be registered
    // before the sheet is opened.
    driver.on_modal_open(u"w_expression", [&](rt::Window& w) {
        auto& builder = static_cast<w_expression&>(w);
        shown = utf8(builder.mle_1->text());
        EXPECT_TRUE(driver.type(builder.mle_1, u"sum(amount for all) + 1"));
        EXPECT_TRUE(driver.click_button(builder.cb_1));
    });
    const std::string answer = open(c, u"c_1", [&](w_dwdyn_properties& s) {
        // The click is recognised by the last argument, the name of the object under the pointer;
        // the numbers before it are the position and the row.
        s.dw_1->trigger_event(u"clicked", {rt::Value(std::int16_t(0)), rt::Value(std::int16_t(0)), rt::Value(1),
                                           rt::Value(rt::String(u"cb_expression_edit"))});
        EXPECT_EQ(utf8(s.dw_1->get_item_string(1, u"expression")), "sum(amount for all) + 1");
        s.ok();
    });
    // The builder must start from the field's present expression, not from an empty text.
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(answer, "c_1.expression=\"sum(amount for all) + 1\" ");
    EXPECT_EQ(describe(c, u"c_1.expression"), "1");  // the canvas changes only by the answer
}

TEST_F(PropertySheetTest, ChecksWhileTypingSetTheirFieldsAndRowsAsChanges) {
    auto c = designed("edit.txt");
    // A pen style other than plain sets the width back to 5; a width other than 5 makes the style plain.
    const std::string pen = open(c, u"l_b", [&](w_dwdyn_properties& s) {
        set(*s.dw_1, 1, u"pen_width", u"9");
        EXPECT_EQ(changed(*s.dw_1, u"pen_style", u"2"), 0);
        EXPECT_EQ(utf8(s.dw_1->get_item_string(1, u"pen_width")), "5");
        set(*s.dw_1, 1, u"pen_style", u"2");
        EXPECT_EQ(changed(*s.dw_1, u"pen_width", u"14"), 0);
        EXPECT_EQ(utf8(s.dw_1->get_item_string(1, u"pen_style")), "0");
        s.ok();
    });
    // Fields set by a check count as changed just like typed ones, so both clauses are sent.
    EXPECT_EQ(pen, "l_b.pen.style=0 l_b.pen.width=5 ");
    // A missing picture file is refused.
    driver.answer_message_box(u"指定文件未找到。", 1);
    open(c, u"p_logo", [&](w_dwdyn_properties& s) {
        EXPECT_EQ(changed(*s.dw_1, u"filename", u"/no/such/file.bmp"), 2);
        // After the refusal the field still holds the picture name read from the layout.
        EXPECT_EQ(utf8(s.dw_1->get_item_string(1, u"filename")), "logo.bmp");
    });
    // Leaving a row tries its value on the working copy and puts the old one back; a refused value keeps the row.
    driver.answer_message_box(u"表达式非法!", 1);
    driver.answer_message_box(u"检验不正确", 1);
    const std::string rows = open(c, u"dept", [&](w_dwdyn_properties& s) {
        const std::int32_t x = row_of(s, u"x");
        set(*s.dw_6, x, u"obj_value", u"55");
        // A verdict of 0 lets the focus move on. The trial with 55 is undone on the working copy,
        // where x is 10 again, but the row keeps 55 for the answer.
        EXPECT_EQ(rt::ValueTraits<std::int32_t>::from(
                      s.dw_6->trigger_event(u"rowfocuschanging", {rt::Value(x), rt::Value(x + 1)})),
                  0);
        EXPECT_EQ(describe(s.adw, u"dept.x"), "10");
        const std::int32_t protect = row_of(s, u"protect");
        set(*s.dw_6, protect, u"obj_value", u"if(");
        // A verdict of 1 holds the focus on the row, because "if(" is no complete expression.
        EXPECT_EQ(rt::ValueTraits<std::int32_t>::from(
                      s.dw_6->trigger_event(u"rowfocuschanging", {rt::Value(protect), rt::Value(1)})),
                  1);
        const std::int32_t scroll = row_of(s, u"edit.AutoHScroll");
        set(*s.dw_6, scroll, u"obj_value", u"1");
        // A double click on a yes/no row switches its value: the 1 stored above counts as yes and
        // turns into no.
        s.dw_6->trigger_event(u"doubleclicked", {rt::Value(std::int16_t(0)), rt::Value(std::int16_t(0)),
                                                 rt::Value(scroll), rt::Value(rt::String())});
        EXPECT_EQ(utf8(s.dw_6->get_item_string(scroll, u"obj_value")), "no");
        set(*s.dw_6, protect, u"obj_value", u"1");
        s.ok();
    });
    // The refused "if(" leaves no trace, as protect was given the valid value 1 before ok.
    EXPECT_EQ(rows, "dept.x=55 dept.edit.AutoHScroll=no dept.protect=1 ");
}

TEST_F(PropertySheetTest, GroupPagesListKeysAndSortAndAnswerMarkerAndCaptions) {
    auto c = designed("one_group.txt");
    // Index 0 is the page header, so index 1 holds the header band of the outermost group.
    const rt::String header = c->istr_band[1].bname;
    ASSERT_EQ(utf8(header), "sz__bandheader_1");
    const std::string answer = open(c, u"rbutton_" + header, [](w_dwdyn_properties& s) {
        // For a group header, pages 4 and 5 join the usual 1 and 6; they hold the group's keys and
        // its sorting.
        EXPECT_EQ(pages(s), "1456");
        EXPECT_EQ(s.dw_10->row_count(), 3);
        ASSERT_EQ(s.dw_4->row_count(), 2);
        EXPECT_EQ(utf8(s.dw_4->get_item_string(2, u"column_name")), "kind");
        ASSERT_EQ(s.dw_5->row_count(), 2);
        EXPECT_EQ(utf8(s.dw_5->get_item_string(1, u"indw_flag")), "0");
        // Removing kind from the keys affects only the captions below; the sort list is kept
        // separately and still names kind.
        s.dw_4->delete_row(2);
        // Flag 1 stands for ascending, so the entry for dept, read as 0, is answered as "dept A".
        s.dw_5->set_item(1, u"indw_flag", rt::Value(1));
        s.ok();
    });
    // The marker stands among ordinary clauses, so the test searches for it instead of comparing
    // the whole answer.
    EXPECT_NE(answer.find(" sz__groupbandsort=dept A, kind A sz__groupbandsort_end "), std::string::npos) << answer;
    EXPECT_NE(answer.find("sz__bandheader_1.text='↑1:分组之组头区 \"dept\"  ↑' "), std::string::npos) << answer;
    EXPECT_NE(answer.find("sz__bandtrailer_1.text='↑1:分组之组尾区 \"dept\"  ↑' "), std::string::npos) << answer;
}

TEST_F(PropertySheetTest, AddColumnModeAnswersTheChosenColumnsInOrder) {
    auto c = designed("one_group.txt");
    const std::string answer = open(c, u"sz__addcolumn", [](w_dwdyn_properties& s) {
        ASSERT_EQ(s.dw_10->row_count(), 3);
        EXPECT_EQ(utf8(s.dw_10->get_item_string(2, u"indw_flag")), "0");  // kind has no object
        EXPECT_FALSE(s.cb_3->enabled());
        s.tab_1->select_tab(1);
        // In this mode page 4 is the only one, and an attempt to select another tab leaves it
        // selected.
        EXPECT_EQ(s.tab_1->selected_tab(), 4);
        for (std::int32_t row : {3, 2, 3}) {
            // The drop takes the current row of the source list, so that row has to be made
            // current first. Dropping row 3 a second time adds nothing.
            s.dw_10->report()->scroll_to_row(row);
            s.dw_4->dragdrop(rt::Ref<rt::Object>(s.dw_10), rt::Value(0), rt::String());
        }
        s.ok();
    });
    // The entries follow the order of dropping, not the column numbers, and an empty <> closes the
    // list.
    EXPECT_EQ(answer, "<name=amount id=3><name=kind id=2><>");
}

TEST_F(PropertySheetTest, ColumnsAreChosenAndGivenBackByDraggingRowsWithTheMouse) {
    auto c = designed("one_group.txt");
    const std::string answer = open(c, u"sz__addcolumn", [&](w_dwdyn_properties& s) {
        auto number = [](rt::DataWindow& dw, const char16_t* path) { return std::stoi(utf8(dw.describe(path))); };
        auto drag = [&](rt::Ref<w_dwdyn_properties_list> from, std::int32_t row, rt::Ref<w_dwdyn_properties_list> to) {
            const std::int32_t header = number(*from, u"DataWindow.Header.Height");
            const std::int32_t detail = number(*from, u"DataWindow.Detail.Height");
            // Aims at the middle of the row. With a header of 80 and rows of 60, row 3 gives 80 +
            // 120 + 30 = 230.
            const std::int32_t y = header + (row - 1) * detail + detail / 2;
            // Press, drop and release run in the order of a real drag, so the list's own mouse
            // handling is exercised too, not only its dragdrop event.
            EXPECT_TRUE(driver.press(from, 40, y));
            EXPECT_TRUE(driver.drop(to, 0));
            driver.release(to, 40, 10);
        };
        drag(s.dw_10, 1, s.dw_4);
        drag(s.dw_10, 3, s.dw_4);
        drag(s.dw_10, 3, s.dw_4);  // a column already chosen is not taken twice
        ASSERT_EQ(s.dw_4->row_count(), 2);
        // The chosen list holds dept and amount at this point, so dragging row 1 back removes
        // dept.
        drag(s.dw_4, 1, s.dw_10);  // dragged back: no longer chosen
        ASSERT_EQ(s.dw_4->row_count(), 1);
        drag(s.dw_4, 1, s.dw_10);  // the last one stays
        EXPECT_EQ(s.dw_4->row_count(), 1);
        s.ok();
    });
    // Only amount is left, since the attempt to drag away the last chosen column had no effect.
    EXPECT_EQ(answer, "<name=amount id=3><>");
}

TEST_F(PropertySheetTest, ApplyChangesTheCanvasAndOkAnswersOnlyWhatChangedSince) {
    auto c = designed("edit.txt");
    const std::string answer = open(c, u"t_1", [&](w_dwdyn_properties& s) {
        // A value with quotes and clause words stays the value of its one property.
        set(*s.dw_1, 1, u"text", u"二' t_10.visible='0");
        s.apply();
        EXPECT_EQ(describe(c, u"t_1.text"), "二' t_10.visible='0");
        // Had the quote in the text ended the value early, the rest would have hidden t_10; it
        // must still be visible.
        EXPECT_EQ(describe(c, u"t_10.visible"), "1");
        EXPECT_FALSE(s.is_closed());
        // A rename applied is not sent again, and later clauses name the object as it is called now.
        set(*s.dw_1, 1, u"name", u"t_new");
        s.apply();
        // The object is found under its new name and kept the text from the first apply.
        EXPECT_EQ(describe(c, u"t_new.text"), "二' t_10.visible='0");
        set(*s.dw_1, 1, u"border", u"2");
        s.ok();
    });
    // The text and the name were already applied, so only the border is left for ok to answer.
    EXPECT_EQ(answer, "t_new.border=2 ");
    // The sheet is opened on t_new because apply has renamed the object on the canvas itself.
    const std::string cancelled = open(c, u"t_new", [](w_dwdyn_properties& s) {
        set(*s.dw_1, 1, u"border", u"5");
        s.cancel();
    });
    EXPECT_EQ(cancelled, "");
    // Without anything to edit the sheet closes at once with nothing to do.
    c->is_mouse = u"";
    EXPECT_EQ(utf8(c->open_property_sheet()), "");
}

TEST_F(PropertySheetTest, CanvasModesThatAskTheSheetTakeItsAnswer) {
    auto c = designed("one_group.txt");
    // A new computed field is kept with the expression given in the sheet.
    c->is_add = u"compute";
    c->is_mouse = u"";
    // uf_add_obj opens the sheet on its own, so the handler is registered directly here and must
    // close the window itself.
    driver.on_modal_open(u"w_dwdyn_properties", [](rt::Window& w) {
        auto& s = static_cast<w_dwdyn_properties&>(w);
        EXPECT_EQ(utf8(s.dw_1->dataobject()), "d_dwdyn_compute_1");
        s.dw_1->set_item(1, u"expression", rt::Value(rt::String(u"today()")));
        s.ok();
    });
    c->uf_add_obj(300, 20);
    ASSERT_EQ(c->is_obj.size(), 1u);
    // The object is looked up by the name the canvas recorded in is_obj, as the test does not
    // choose one.
    EXPECT_EQ(describe(c, c->is_obj[0] + u".expression"), "today()");
    // New columns come from the sheet's column chooser, in the order chosen.
    c->is_add = u"column";
    driver.on_modal_open(u"w_dwdyn_properties", [](rt::Window& w) {
        auto& s = static_cast<w_dwdyn_properties&>(w);
        s.dw_10->report()->scroll_to_row(2);
        s.dw_4->dragdrop(rt::Ref<rt::Object>(s.dw_10), rt::Value(0), rt::String());
        s.ok();
    });
    c->uf_add_obj(100, 20);
    ASSERT_EQ(c->is_obj.size(), 1u);
    // Row 2 of the chooser is the column with id 2, so the new object must be bound to that id.
    EXPECT_EQ(describe(c, c->is_obj[0] + u".id"), "2");
    // A cancelled sheet adds nothing.
    c->is_add = u"compute";
    driver.on_modal_open(u"w_dwdyn_properties", [](rt::Window& w) { static_cast<w_dwdyn_properties&>(w).cancel(); });
    // Counts computed fields by their opening text in the layout syntax, so a leftover object
    // would be noticed even if the canvas did not list it.
    auto computes = [&] {
        const std::string syntax = describe(c, u"datawindow.syntax");
        std::size_t n = 0;
        for (std::size_t at = syntax.find("compute("); at != std::string::npos; at = syntax.find("compute(", at + 1))
            ++n;
        return n;
    };
    const std::size_t before = computes();
    c->uf_add_obj(600, 20);
    EXPECT_EQ(computes(), before);
    // A new group level is keyed by the columns dragged into the chooser, in that order; none, no level.
    const std::size_t bands = c->istr_band.size();
    c->is_add = u"groupband";
    driver.on_modal_open(u"w_dwdyn_properties", [](rt::Window& w) {
        auto& s = static_cast<w_dwdyn_properties&>(w);
        EXPECT_EQ(utf8(s.adw->is_mouse), "sz__addcolumn");
        // Rows 3 and 1 are amount and dept, and the key list must keep that order.
        for (std::int32_t row : {3, 1}) {
            s.dw_10->report()->scroll_to_row(row);
            s.dw_4->dragdrop(rt::Ref<rt::Object>(s.dw_10), rt::Value(0), rt::String());
        }
        s.ok();
    });
    c->uf_add_obj(0, 0);
    // Stops the test if the bands are missing, because the lines below index into the list.
    ASSERT_EQ(c->istr_band.size(), bands + 2);
    EXPECT_EQ(utf8(c->istr_band[1].bby), "\"dept\" \"kind\" ");  // the level there stays the outer one
    // The new level separates its keys by a comma and the stored one by a blank; by_list_names
    // reads both forms.
    EXPECT_EQ(utf8(c->istr_band[2].bby), "\"amount\",\"dept\" ");
    c->is_add = u"groupband";
    driver.on_modal_open(u"w_dwdyn_properties", [](rt::Window& w) { static_cast<w_dwdyn_properties&>(w).ok(); });
    c->uf_add_obj(0, 0);
    // Confirming without having chosen a column leaves the number of bands as it was.
    EXPECT_EQ(c->istr_band.size(), bands + 2);
}

}  // namespace
