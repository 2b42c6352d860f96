// Forms edited on screen with the project's engine: the name form's report name typed into a real line edit
// and its grid box toggled in a real check box, Tab between the fields, a drop-down list picked by key, a
// rejected value keeping its editor, a drop-down DataWindow drawing its child rows, a multi-line edit, no
// editor in the definition view, a scrolled form, and keys on the control itself.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionViewItem>
#include <QTest>

#include "platform/engine/engine.h"
#include "platform/gui/widgets/form_editor.h"
#include "platform/gui/widgets/report_view.h"
#include "platform/gui/tests/screen_fixture.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

namespace guitest {
namespace {

// The name form of save as, as the designer registers it.
constexpr const char16_t* kNameForm =
    u"datawindow(units=0 color=79741120 processing=0 )\r\n"
    u"header(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=420 )\r\n"
    u"table(column=(type=char(100) name=reportdw dbname=\"reportdw\" initial=\"\" ) "
    u"column=(type=char(1) name=grid dbname=\"grid\" initial=\"N\" values=\"保存为网格表格式\tY/保存为网格表格式\tN\" ) "
    u"column=(type=char(1) name=border dbname=\"border\" initial=\"0\" values=\"无边框\t0/方框\t2/立体凸出边框\t6/\" ) )\r\n"
    u"text(name=t_1 band=detail x=23 y=16 width=1390 height=60 text=\"将当前编辑的数据窗口的上一次保存格式另存为另一报表。\" )\r\n"
    u"text(name=reportdw_t band=detail x=23 y=100 width=500 height=60 text=\"另存为报表名称：\" )\r\n"
    u"column(name=reportdw band=detail id=1 x=23 y=172 width=1100 height=68 tabsequence=10 border=5 edit.limit=100 )\r\n"
    u"column(name=grid band=detail id=2 x=23 y=264 width=700 height=68 tabsequence=20 checkbox.text=\"保存为网格表格式\" "
    u"checkbox.on=\"Y\" checkbox.off=\"N\" )\r\n"
    u"column(name=border band=detail id=3 x=23 y=350 width=500 height=68 tabsequence=30 ddlb.limit=0 ddlb.allowedit=no )\r\n"
    u"button(name=cb_1 band=detail x=1170 y=172 width=220 height=88 text=\"确定\" action=\"0\" )\r\n";

// A pen-width form and its list, whose rows show only a sample line as wide as the row's value.
constexpr const char16_t* kPenForm =
    u"datawindow(units=0 color=79741120 processing=0 )\r\n"
    u"header(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=200 )\r\n"
    u"table(column=(type=char(10) name=pen_width dbname=\"pen_width\" initial=\"5\" ) "
    u"column=(type=char(500) name=note dbname=\"note\" ) )\r\n"
    u"column(name=pen_width band=detail id=1 x=681 y=60 width=599 height=60 tabsequence=10 "
    u"dddw.name=d_widths dddw.displaycolumn=line_width dddw.datacolumn=line_width dddw.percentwidth=100 )\r\n"
    u"column(name=note band=detail id=2 x=18 y=130 width=1157 height=60 tabsequence=20 edit.autovscroll=yes )\r\n";
// The pen width has a fixed value before the tab and an expression after it, so each row draws its
// line as wide as its own line_width, here 5, 23 or 46. The rows hold no text object, which means
// a list that showed text instead of drawing the row would fail the ink check.
constexpr const char16_t* kWidths =
    u"datawindow(units=0 processing=0 )\r\n"
    u"header(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=68 )\r\n"
    u"table(column=(type=char(10) name=line_width dbname=\"line_width\" ) )\r\n"
    u"line(name=l_1 band=detail x1=18 y1=24 x2=580 y2=24 pen.style=0 pen.width=\"5\tnumber(line_width)\" pen.color=0 )\r\n"
    u"data(\r\n\"5\"\r\n\"23\"\r\n\"46\"\r\n)\r\n";

}  // namespace
}  // namespace guitest

// The handlers write what happened to the trace, where the tests look for it. itemchanged is the
// one whose result steers the control. The class stands outside guitest, hence the qualified calls
// to note().
class u_form : public rt::DataWindow {
    RT_CLASS(u_form, rt::DataWindow)

public:
    // A name "bad" is refused and keeps the focus.
    std::int32_t itemchanged(std::int32_t, rt::String dwo, rt::String data) {
        // The note is written before the value is judged, so a refused value leaves a trace as
        // well.
        guitest::note("itemchanged " + dwo.to_utf8() + " " + data.to_utf8());
        return data == u"bad" ? 1 : 0;
    }
    void ue_keydown(std::int16_t key, std::uint32_t flags) {
        guitest::note("ue_keydown " + std::to_string(key) + " " + std::to_string(flags));
    }
    // The pointer position is left out of the trace line, so tests can compare whole lines such as
    // "clicked 1 reportdw" without knowing where in the cell the click fell.
    void clicked(std::int16_t, std::int16_t, std::int32_t row, rt::String dwo) {
        guitest::note("clicked " + std::to_string(row) + " " + dwo.to_utf8());
    }
};

class w_form : public rt::Window {
    RT_CLASS(w_form, rt::Window)

public:
    w_form() : rt::Window(rt::WindowType::main) {}
    rt::Ref<u_form> dw_saveas;
    void constructor() {
        set_title(u"名称输入窗");
        set_width(1800);
        set_height(900);
        dw_saveas->move(20, 20);
        // At 500 units the control is higher than the form's 420 unit detail band, so the form
        // shows without scrolling until a test makes the control smaller.
        dw_saveas->resize(1472, 500);
        dw_saveas->set_taborder(20);
        dw_saveas->set_borderstyle(5);
        // Routes the control's key notification to the handler by name, so this name and the one
        // in the class table below have to match.
        dw_saveas->bind_notification(u"key", u"ue_keydown");
    }
};

RT_CLASS_TABLE(u_form) {
    return table.event(u"itemchanged", &u_form::itemchanged)
        .event(u"ue_keydown", &u_form::ue_keydown)
        .event(u"clicked", &u_form::clicked);
}
RT_CLASS_TABLE(w_form) { return table.event(u"constructor", &w_form::constructor).child(&w_form::dw_saveas); }

namespace guitest {
namespace {

// Gives each test a window whose form has one row and the focus, with the editor already open on
// its first field. The real engine is registered for the suite and the fake put back afterwards,
// because the factory setting outlasts a single test.
class FormOnScreen : public ScreenTest {
protected:
    static void SetUpTestSuite() {
        start_application();
        dw::register_engine();
    }
    static void TearDownTestSuite() { register_fake_engine(); }

    rt::Ref<w_form> open_form() {
        auto w = rt::create<w_form>();
        rt::open_window(w);
        rt::String error;
        EXPECT_EQ(w->dw_saveas->create(kNameForm, &error), 1) << error.to_utf8();
        presenter.dispatch([&] {
            // The new form has no rows, so this makes row 1, the row that item() reads and the
            // editor edits.
            w->dw_saveas->insert_row(0);
            rt::set_focus(w->dw_saveas);
        });
        QApplication::processEvents();
        view = presenter.report_view(*w->dw_saveas);
        // Brings the editor in line with the report's current cell at once, so a test can use it
        // straight away. The null check leaves a missing view to be reported by the test's own
        // assertion.
        if (view) view->form_editor().sync();
        return w;
    }
    // Moving to another field can replace the widget, so tests ask again after such a key instead
    // of keeping the old pointer. It is null when nothing is being edited.
    QWidget* editor() const { return view->form_editor().editor(); }
    // Reads the value stored in row 1. Text still being typed isn't part of it and is found in the
    // report's current_edit().
    std::string item(const rt::Ref<w_form>& w, const char16_t* column) {
        return w->dw_saveas->get_item_string(1, column).to_utf8();
    }

    // Delivers text the way an input method does, which key clicks can't do for Chinese. The text
    // goes in at the caret, so two calls in a row join up. sendEvent() handles the event before
    // returning and doesn't take ownership, so a local event is enough.
    static void commit_text(QWidget* w, const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(w, &e);
    }

    gui::ReportView* view = nullptr;
};

TEST_F(FormOnScreen, NameIsTypedIntoALineEditAndTheGridBoxToggledInACheckBox) {
    auto w = open_form();
    ASSERT_NE(view, nullptr);
    auto* line = qobject_cast<QLineEdit*>(editor());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->objectName(), QStringLiteral("reportdw"));
    // The length limit comes from edit.limit=100 in the form's syntax.
    EXPECT_EQ(line->maxLength(), 100);
    EXPECT_TRUE(line->isVisible());
    // Over the column's box as painted.
    EXPECT_EQ(line->geometry().topLeft(), view->to_pixels({23, 172}));

    commit_text(line, QString::fromUtf8("销售单"));  // Chinese comes through the input method
    commit_text(line, QString::fromUtf8("副本"));
    // Typed text lives in the report's current edit first and reaches the item when the field is
    // left. The two checks before Tab and the one after it tell these states apart.
    EXPECT_EQ(w->dw_saveas->report()->current_edit()->text.to_utf8(), "销售单副本");
    EXPECT_EQ(item(w, u"reportdw"), "");  // typed, not yet committed
    QTest::keyClick(line, Qt::Key_Tab);
    EXPECT_EQ(item(w, u"reportdw"), "销售单副本");
    EXPECT_TRUE(traced("itemchanged reportdw 销售单副本"));

    // Tab follows the tabsequence values, from 10 on reportdw to 20 on grid, whose checkbox style
    // calls for another kind of widget.
    auto* box = qobject_cast<QCheckBox*>(editor());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QString::fromUtf8("保存为网格表格式"));
    // The column starts as "N", which is its value for unchecked.
    EXPECT_FALSE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    // A toggle is stored at once, without Tab. Click, Space and click take the value from N to Y,
    // back to N and to Y again.
    EXPECT_EQ(item(w, u"grid"), "Y");
    EXPECT_TRUE(box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(item(w, u"grid"), "N");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(item(w, u"grid"), "Y");

    // Shift+Tab goes back to the name, which the line edit shows again.
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    // The editor is fetched again because the check box took the line edit's place in between, and
    // the earlier pointer may no longer be good.
    line = qobject_cast<QLineEdit*>(editor());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QString::fromUtf8("销售单副本"));
    presenter.widget_of(*w)->grab().save(QString::fromStdString((screenshot_dir() / "name_form.png").string()));
}

TEST_F(FormOnScreen, RejectedValueKeepsItsEditorAndTheListIsPickedByDisplayText) {
    auto w = open_form();
    ASSERT_NE(view, nullptr);
    auto* line = qobject_cast<QLineEdit*>(editor());
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("bad"));
    QTest::keyClick(line, Qt::Key_Tab);
    // itemchanged returned 1 for "bad", so Tab must not move on. Comparing the pointers shows that
    // the widget was kept and not built again with the same text.
    EXPECT_EQ(editor(), line);  // refused: the same editor on the same field, the text kept
    EXPECT_EQ(line->text(), QStringLiteral("bad"));
    EXPECT_EQ(item(w, u"reportdw"), "");
    // The refused text is still in the field, so it is selected for the new value to replace it.
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("R9"));
    QTest::keyClick(line, Qt::Key_Return);  // Enter accepts
    EXPECT_EQ(item(w, u"reportdw"), "R9");

    // Two steps forward take the edit from tab position 10 over 20 to 30, the border column. They
    // go directly to the report, so the editor has to be synced by hand afterwards.
    ASSERT_EQ(w->dw_saveas->report()->tab_move(false), 1);
    ASSERT_EQ(w->dw_saveas->report()->tab_move(false), 1);
    view->form_editor().sync();
    auto* combo = qobject_cast<QComboBox*>(editor());
    ASSERT_NE(combo, nullptr);
    // The code table lists three pairs of display text and data value, and the slash after the
    // last one must not make a fourth, empty entry.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("无边框"));
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
    // One step down from the first entry picks the second, whose display text stands for the data
    // value 2. The item holds that data value and not the text shown in the list.
    EXPECT_EQ(item(w, u"border"), "2");

    // The definition view edits nothing.
    presenter.dispatch([&] { w->dw_saveas->modify(u"DataWindow.ShowDefinition=Yes"); });
    // The editor follows the report's mode when it syncs, so the check for no editor comes after
    // this call.
    view->form_editor().sync();
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(FormOnScreen, ScrolledFormPlacesItsEditorAndTakesClicksWhereTheCellsShow) {
    auto w = open_form();
    ASSERT_NE(view, nullptr);
    // Shorter than the form, so that it can scroll.
    presenter.dispatch([&] { w->dw_saveas->resize(1472, 250); });
    // The detail band is 420 units high and the control is now 250, so a position of 100 lies
    // within the range. Painting before the script scrolls lets the view take in the new size.
    paint_now(view->viewport());
    presenter.dispatch([&] { w->dw_saveas->modify(u"DataWindow.VerticalScrollPosition=100"); });
    paint_now(view->viewport());
    view->form_editor().sync();
    ASSERT_NE(editor(), nullptr);
    // The column's y of 172 less the scrolled 100 is 72 units, or 18 pixels from the top of the
    // port.
    EXPECT_EQ(editor()->geometry().topLeft(), view->to_pixels({23, 172 - 100}));
    const auto& texts = view->last_paint().texts;
    const auto prompt = std::find_if(texts.begin(), texts.end(), [](const gui::PaintLog::Text& t) {
        return t.text == QString::fromUtf8("另存为报表名称：");
    });
    ASSERT_NE(prompt, texts.end());
    // Unscrolled, the prompt at y 100 would be drawn 25 pixels down. The limit of 30 units is
    // about 7 pixels, so the check holds only if the text moved up with the scroll.
    EXPECT_LT(prompt->rect.top(), view->to_pixels({23, 100 - 100 + 30}).y());  // drawn scrolled up

    // A click where the grid box shows toggles it and opens its editor there.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->to_pixels({23 + 40, 264 - 100 + 30}));
    EXPECT_EQ(item(w, u"grid"), "Y");
    auto* box = qobject_cast<QCheckBox*>(editor());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry().topLeft(), view->to_pixels({23, 264 - 100}));
}

TEST_F(FormOnScreen, ClicksInsideTheEditorRaiseClickedOnItsCellAndKeepTheTyping) {
    auto w = open_form();
    ASSERT_NE(view, nullptr);
    auto* line = qobject_cast<QLineEdit*>(editor());
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("R1"));
    // The lines are counted because one click must raise the event once, although both the editor
    // and the control are involved in it.
    const auto clicks = [&] { return std::count(trace.lines.begin(), trace.lines.end(), "clicked 1 reportdw"); };
    // Typing left the caret behind "R1". A click 5 pixels from the left puts it in front of the
    // text, which shows that the line edit handled the click as well as the control.
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(5, line->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(clicks(), 1) << "as a click on the cell itself";
    EXPECT_EQ(editor(), line);
    EXPECT_EQ(line->cursorPosition(), 0) << "the editor placed its caret";
    EXPECT_EQ(w->dw_saveas->report()->current_edit()->text.to_utf8(), "R1");
    QTest::mouseClick(line, Qt::RightButton, Qt::NoModifier, QPoint(5, line->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(clicks(), 1) << "the right button is the editor's own";
}

TEST_F(FormOnScreen, KeysOnTheControlGoThroughTheReportAndRaiseItsNotificationOnce) {
    auto w = open_form();
    ASSERT_NE(view, nullptr);
    // Counts whole matching lines. The trace keeps growing through the test, so the expected
    // numbers below are running totals.
    const auto notes = [&](const std::string& line) {
        return std::count(trace.lines.begin(), trace.lines.end(), line);
    };
    // Enter in the editor accepts the edit; the bound notification runs once.
    QTest::keyClicks(qobject_cast<QLineEdit*>(editor()), QStringLiteral("R1"));
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(item(w, u"reportdw"), "R1");
    // 13 is the key code for Enter and 0 means no modifier. A count of 2 here would mean that both
    // the editor and the control had passed the key on.
    EXPECT_EQ(notes("ue_keydown 13 0"), 1);

    // Keys that reach the control itself, with no editor between, take the same way.
    presenter.dispatch([&] { w->dw_saveas->edit_text(u"R2"); });
    // The key goes to the view itself although an editor is open, so it takes the control's own
    // key path.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(item(w, u"reportdw"), "R2");
    // Enter in the editor gave the first line and Enter on the control adds exactly one more.
    EXPECT_EQ(notes("ue_keydown 13 0"), 2);
    QTest::keyClick(view, Qt::Key_Tab);  // the form's next column, the focus stays
    EXPECT_EQ(w->dw_saveas->report()->current_edit()->column.to_utf8(), "grid");
    // Tab moves between the form's columns while a next one exists, so the window's focus must not
    // leave the control here.
    EXPECT_TRUE(w->focused() == w->dw_saveas);
    QTest::keyClick(view, Qt::Key_Space);  // toggles the check box
    EXPECT_EQ(item(w, u"grid"), "Y");
    EXPECT_EQ(notes("ue_keydown 32 0"), 1);
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->dw_saveas->report()->current_edit()->column.to_utf8(), "reportdw");
}

TEST_F(FormOnScreen, DropDownDataWindowDrawsTheChildRowsAndMultiLineEditKeepsItsLines) {
    // The pen form refers to its list by the name d_widths, so the list is registered before the
    // form is created and has its first row.
    registry.add_dataobject(u"d_widths", kWidths);
    auto w = open_form();
    ASSERT_NE(view, nullptr);
    presenter.dispatch([&] {
        ASSERT_EQ(w->dw_saveas->create(kPenForm, nullptr), 1);
        // The new form replaces the name form and its row, so a row is added before there is a
        // cell to edit.
        w->dw_saveas->insert_row(0);
    });
    view->form_editor().sync();
    auto* combo = qobject_cast<QComboBox*>(editor());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("5"));

    // Each entry is the child's row: a black line, wider for a wider pen.
    const auto ink_rows = [&](int entry) {
        const QStyleOptionViewItem option = [&] {
            QStyleOptionViewItem o;
            o.rect = QRect(QPoint(0, 0), combo->itemDelegate()->sizeHint(o, combo->model()->index(entry, 0)));
            // The width is fixed so that the column sampled below, x 80, crosses the line. At
            // about 4.57 units a pixel the line runs from x 4 to 127.
            o.rect.setWidth(160);
            o.palette = combo->palette();
            return o;
        }();
        QImage image(option.rect.size(), QImage::Format_RGB32);
        // A new QImage has undefined contents, so it is made white before the dark rows are
        // counted.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read, so the drawing is
            // complete by then.
            QPainter painter(&image);
            combo->itemDelegate()->paint(&painter, option, combo->model()->index(entry, 0));
        }
        int rows = 0;
        // Counts how many pixels of one column are nearly black, which measures the line's
        // thickness. Grey levels of 64 and above, such as a softened border of the line, don't
        // count.
        for (int y = 0; y < image.height(); ++y) rows += qGray(image.pixel(80, y)) < 64;
        return rows;
    };
    EXPECT_GT(ink_rows(0), 0);
    EXPECT_GT(ink_rows(2), ink_rows(0));

    // Setting the index from code doesn't emit activated(), which Qt keeps for a user's choice, so
    // the signal is sent by hand. The index is set first so that the combo already shows the new
    // entry when the signal is handled.
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1);  // the user's pick in the list
    // The pick is the current edit's text at this point and isn't in the item until Tab commits
    // it.
    EXPECT_EQ(w->dw_saveas->report()->current_edit()->text.to_utf8(), "23");

    // Tab commits the pick and opens the multi-line edit, whose lines the report holds with CR LF.
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_EQ(item(w, u"pen_width"), "23");
    auto* text = qobject_cast<QPlainTextEdit*>(editor());
    ASSERT_NE(text, nullptr);
    commit_text(text, QStringLiteral("first\nsecond"));
    // The widget separates lines with a single line feed, and the report's text has CR LF. The
    // same check after the click shows that clicking neither loses nor doubles the line break.
    EXPECT_EQ(w->dw_saveas->report()->current_edit()->text.to_utf8(), "first\r\nsecond");
    // A QPlainTextEdit gets its mouse events on its viewport, so the click is sent there and not
    // to the edit itself.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QApplication::processEvents();
    EXPECT_TRUE(traced("clicked 1 note")) << "a click among the lines is a click on the note";
    EXPECT_EQ(w->dw_saveas->report()->current_edit()->text.to_utf8(), "first\r\nsecond");
}

}  // namespace
}  // namespace guitest
