// The DataWindow control on screen with the project's own engine: a design canvas in definition view whose
// objects are clicked, dragged and sized with the pointer, painted in the mapped faces, scrolled by the user
// or a script, and given arrow keys.
#include <algorithm>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "platform/engine/engine.h"
#include "platform/gui/widgets/report_view.h"
#include "platform/gui/tests/screen_fixture.h"
#include "platform/runtime/units.h"

namespace guitest {
namespace {

// The detail band is 4000 units high, and t_far at y 2000 starts below the visible part, which
// gives the scrolling test something to reach. The title is the one object that can be sized as
// well as moved, and the three Chinese texts each name a different face for the font mapping
// check.
const char* const kCanvas =
    "datawindow(processing=0 units=0 color=16777215 )\r\n"
    "header(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=4000 )\r\n"
    "table(column=(type=char(10) name=amount dbname=\"amount\" ) )\r\n"
    "text(name=t_title visible=\"1\" band=detail x=100 y=100 width=800 height=100 text=\"报表标题\" "
    "font.face=\"宋体\" font.height=\"-12\" moveable=1 resizeable=1 )\r\n"
    "text(name=t_name visible=\"1\" band=detail x=100 y=300 width=600 height=80 text=\"姓名\" "
    "font.face=\"黑体\" font.height=\"-12\" moveable=1 )\r\n"
    "text(name=t_note visible=\"1\" band=detail x=900 y=300 width=800 height=80 text=\"楷体说明\" "
    "font.face=\"楷体\" font.height=\"-12\" moveable=1 )\r\n"
    "column(name=amount visible=\"1\" band=detail id=1 x=100 y=500 width=600 height=80 moveable=1 )\r\n"
    "text(name=t_far visible=\"1\" band=detail x=300 y=2000 width=600 height=80 text=\"far\" moveable=1 )\r\n";

// These tests run on the real engine instead of the fake report. The engine is registered once for
// the suite, and the fake is put back at the end so that suites running later in the same process
// get it again.
class EngineCanvas : public ScreenTest {
protected:
    static void SetUpTestSuite() {
        start_application();
        dw::register_engine();
    }
    static void TearDownTestSuite() { register_fake_engine(); }

    rt::Ref<w_design> open_canvas() {
        auto w = rt::create<w_design>();
        rt::open_window(w);
        rt::String error;
        // EXPECT is used because the ASSERT macros return without a value and so can't stand in a
        // function that returns a window. A failure here is recorded and the function goes on.
        EXPECT_EQ(w->dw_1->create(rt::u8s(kCanvas), &error), 1) << error.to_utf8();
        EXPECT_EQ(w->dw_1->modify(u"DataWindow.ShowDefinition=Yes").to_utf8(), "");
        QApplication::processEvents();
        // The view belongs to the window opened here, so a test uses this pointer while it holds
        // that window. The paint that follows gives the view a first picture and paint log before
        // any pointer event is sent.
        view = presenter.report_view(*w->dw_1);
        paint_now(view->viewport());
        return w;
    }
    // Reads an object's current place back from the report in layout units, one attribute at a
    // time. A reply that isn't a number makes std::stoi throw, which fails the test.
    rt::ReportRect box(const rt::Ref<w_design>& w, const char* name) {
        const std::string n = name;
        auto num = [&](const char* a) { return std::stoi(w->dw_1->describe(rt::u8s(n + "." + a)).to_utf8()); };
        return {num("x"), num("y"), num("width"), num("height")};
    }
    // Takes a box relative to the visible top left, since no scroll offset is applied here. For
    // t_name the middle is 400, 340 in units, which at 4 units a pixel is 85 pixels down.
    QPoint centre(const rt::ReportRect& b) const { return view->to_pixels({b.x + b.width / 2, b.y + b.height / 2}); }

    gui::ReportView* view = nullptr;
};

TEST_F(EngineCanvas, ObjectsAreClickedAndDraggedAsTheEngineSays) {
    auto w = open_canvas();
    ASSERT_NE(view, nullptr);
    QWidget* port = view->viewport();

    const QPoint name_at = centre(box(w, "t_name"));
    send_mouse(port, QEvent::MouseButtonPress, name_at, Qt::LeftButton, Qt::LeftButton);
    send_mouse(port, QEvent::MouseButtonRelease, name_at, Qt::LeftButton, Qt::NoButton);
    // rfind with position 0 can match only at the start of the line, so it works as a prefix test.
    // The name may stand anywhere after it, which leaves the coordinates in the line out of the
    // comparison.
    const bool clicked_name = std::any_of(trace.lines.begin(), trace.lines.end(), [](const std::string& l) {
        return l.rfind("dw clicked", 0) == 0 && l.find("t_name") != std::string::npos;
    });
    EXPECT_TRUE(clicked_name);
    EXPECT_EQ(w->dw_1->report()->get_object_at_pointer().to_utf8(), "t_name\t0");

    // A drag from inside the title moves it by what the pointer moved.
    const rt::ReportRect before = box(w, "t_title");
    const QPoint from = centre(before);
    send_mouse(port, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // A move event names no button of its own and carries the held left button in the second
    // argument. Both offsets count from the press point, so the drag ends 60, 20 pixels away and
    // not at the sum of the two moves.
    send_mouse(port, QEvent::MouseMove, from + QPoint(30, 10), Qt::NoButton, Qt::LeftButton);
    send_mouse(port, QEvent::MouseMove, from + QPoint(60, 20), Qt::NoButton, Qt::LeftButton);
    send_mouse(port, QEvent::MouseButtonRelease, from + QPoint(60, 20), Qt::LeftButton, Qt::NoButton);
    const rt::ReportRect after = box(w, "t_title");
    // 60 pixels are about 274 units across and 20 pixels are 80 units down. The tolerance of 6
    // units is a little more than one pixel in either direction and absorbs rounding between
    // pixels and units.
    EXPECT_NEAR(after.x - before.x, rt::px_to_units_x(60), 6);
    EXPECT_NEAR(after.y - before.y, rt::px_to_units_y(20), 6);
    // The title can also be sized, so an unchanged width shows that a grab in its middle moves it
    // instead.
    EXPECT_EQ(after.width, before.width);

    // A menu pick and a question box on the same window.
    when_modal([] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The buttons are looked up by their exact text, so the answer depends on the label
        // staying "No" without a mnemonic sign.
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QStringLiteral("No")) b->click();
        }
    });
    // The handler above has to be in place first, because the pick opens a modal question and
    // control doesn't come back here until it is answered.
    presenter.menu_action(*w->menu()->find_item(u"m_exit"))->trigger();
    EXPECT_TRUE(traced("answered no"));

    // On screen: the Chinese texts in their mapped faces, every object's rectangle inked.
    const QImage shot = paint_now(port);
    presenter.widget_of(*w)->grab().save(QString::fromStdString((screenshot_dir() / "engine_canvas.png").string()));
    struct Expect {
        const char* text;
        const char* family;
    };
    for (const Expect& e : {Expect{"报表标题", "Noto Serif CJK SC"}, Expect{"姓名", "Noto Sans CJK SC"},
                            Expect{"楷体说明", "AR PL UKai CN"}}) {
        SCOPED_TRACE(e.text);
        const auto& texts = view->last_paint().texts;
        // The paint log is searched by the text drawn, and the first family in its list is the
        // preferred one, which has to be the mapped face and not the Chinese name from the report
        // syntax.
        const auto it = std::find_if(texts.begin(), texts.end(),
                                     [&](const gui::PaintLog::Text& t) { return t.text == QString::fromUtf8(e.text); });
        ASSERT_NE(it, texts.end());
        ASSERT_FALSE(it->families.isEmpty());
        EXPECT_EQ(it->families.front(), QString::fromUtf8(e.family));
    }
    for (const char* name : {"t_title", "t_name", "t_note", "amount"}) {
        SCOPED_TRACE(name);
        const rt::ReportRect b = box(w, name);
        // QRect built from two points includes its bottom right corner, so one pixel is taken off
        // to leave out the row and column just past the object.
        const QRect r(view->to_pixels({b.x, b.y}), view->to_pixels({b.x + b.width, b.y + b.height}) - QPoint(1, 1));
        int ink = 0;
        // The bounds are clipped to the picture because reading a pixel outside a QImage is
        // invalid, and an object may reach past the visible port.
        for (int y = std::max(0, r.top()); y <= std::min(shot.height() - 1, r.bottom()); ++y) {
            for (int x = std::max(0, r.left()); x <= std::min(shot.width() - 1, r.right()); ++x) {
                // Setting the alpha bits first makes the comparison depend on colour alone. The
                // canvas colour 16777215 is white, so each pixel that differs from white adds 1 to
                // the count.
                ink += (shot.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu;
            }
        }
        EXPECT_GT(ink, 0);
    }
}

TEST_F(EngineCanvas, ScrolledViewPaintsAndClicksWhereTheReportScrolled) {
    auto w = open_canvas();
    ASSERT_NE(view, nullptr);
    QWidget* port = view->viewport();
    // This is the report's own position in layout units, while the scroll bar counts pixels. The
    // checks below convert one into the other to show that the two agree.
    const auto scroll = [&] { return std::stoi(w->dw_1->describe(u"DataWindow.VerticalScrollPosition").to_utf8()); };
    const auto click_centre = [&](const char* name) {  // where the user sees it
        const rt::ReportRect b = box(w, name);
        // The bar's pixel value is turned into units and taken off the object's y, because box()
        // gives report coordinates and centre() expects visible ones.
        const std::int32_t shown = view->to_units({0, view->verticalScrollBar()->value()}).y;
        const QPoint at = centre({b.x, b.y - shown, b.width, b.height});
        send_mouse(port, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send_mouse(port, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        return w->dw_1->report()->get_object_at_pointer().to_utf8();
    };
    // Paints first so that the log belongs to the current scroll position. The result is the top
    // left of the first matching text, or (-1, -1) when the text wasn't drawn.
    const auto painted_at = [&](const char* text) {
        paint_now(view->viewport());
        for (const auto& t : view->last_paint().texts)
            if (t.text == QString::fromUtf8(text)) return t.rect.topLeft();
        return QPoint(-1, -1);
    };

    // The user scrolls to the end, where the far text shows: the report's scroll position follows the bar.
    const rt::ReportRect far = box(w, "t_far");
    const int down = view->verticalScrollBar()->maximum();
    ASSERT_GT(view->to_pixels({0, far.y}).y(), port->height());  // out of sight before
    view->verticalScrollBar()->setValue(down);
    // The position is compared in units after converting the bar's value, so whatever rounding the
    // view applies is on both sides.
    EXPECT_EQ(scroll(), view->to_units({0, down}).y);
    EXPECT_EQ(click_centre("t_far"), "t_far\t0");
    EXPECT_EQ(painted_at("far"), view->to_pixels({far.x, far.y - scroll()}));

    // A script scrolls: the bar follows, and painting and clicks agree with it.
    presenter.dispatch([&] { w->dw_1->modify(u"DataWindow.VerticalScrollPosition=250"); });
    EXPECT_EQ(view->verticalScrollBar()->value(), view->to_pixels({0, 250}).y());
    // 250 units are 62.5 pixels, which the bar can't hold. Whole pixels would stand for 248 or 252
    // units, so the exact 250 shows that the bar's rounded value isn't written back into the
    // report when a script scrolls.
    EXPECT_EQ(scroll(), 250);
    EXPECT_EQ(click_centre("t_name"), "t_name\t0");
    const rt::ReportRect name = box(w, "t_name");
    EXPECT_EQ(painted_at("姓名"), view->to_pixels({name.x, name.y - 250}));

    // Arrows are the canvas's own keys: they reach its key event once and scroll nothing.
    const int bar = view->verticalScrollBar()->value();
    QTest::keyClick(view, Qt::Key_Down);
    // 40 is the key code for Down. The exact count catches a key that is handled by the view and
    // then delivered a second time.
    EXPECT_EQ(std::count(trace.lines.begin(), trace.lines.end(), "dw key 40 0"), 1);
    EXPECT_EQ(view->verticalScrollBar()->value(), bar);
    EXPECT_EQ(scroll(), 250);
}

TEST_F(EngineCanvas, ScrollRangeIsTheWholeListAndShrinksWithItsRows) {
    auto w = rt::create<w_design>();
    rt::open_window(w);
    rt::String error;
    ASSERT_EQ(w->dw_1->create(u"datawindow(units=0 processing=0 )\r\nheader(height=100 )\r\nsummary(height=0 )\r\n"
                              u"footer(height=0 )\r\ndetail(height=80 )\r\n"
                              u"table(column=(type=char(20) name=item dbname=\"item\" ) )\r\n"
                              u"column(name=item band=detail id=1 x=10 y=10 width=600 height=60 )\r\n",
                              &error),
              1)
        << error.to_utf8();
    rt::Report& report = *w->dw_1->report();
    for (int r = 1; r <= 60; ++r) {
        // Row 0 means append, so the new row's number equals the loop counter and set_item can
        // address it directly.
        report.insert_row(0);
        report.set_item(r, u"item", rt::Value(rt::String::from_utf8("row " + std::to_string(r))));
    }
    QApplication::processEvents();
    view = presenter.report_view(*w->dw_1);
    ASSERT_NE(view, nullptr);
    QScrollBar* bar = view->verticalScrollBar();
    const auto scroll = [&] { return std::stoi(w->dw_1->describe(u"DataWindow.VerticalScrollPosition").to_utf8()); };

    // From the first paint the bar spans every row, not only those painted so far.
    paint_now(view->viewport());
    // The header takes 100 units and 60 rows of 80 take 4800. The 4900 units together are 1225
    // pixels, and the bar's maximum is that less the height of the port.
    const int whole = view->to_pixels({0, 100 + 60 * 80}).y();
    EXPECT_EQ(bar->maximum(), whole - view->viewport()->height());
    bar->setValue(bar->maximum());
    EXPECT_EQ(scroll(), view->to_units({0, bar->maximum()}).y);

    // Rows go while the view shows the end: the range shrinks and the report's position comes back with it.
    presenter.dispatch([&] {
        // Deleting from the end keeps the numbers of the remaining rows valid. Rows 1 and 2 stay,
        // which with the header need 260 units or 65 pixels, so everything fits and the range
        // drops to 0.
        for (int r = 60; r > 2; --r) report.delete_row(r);
    });
    paint_now(view->viewport());
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(scroll(), 0);
    paint_now(view->viewport());  // once more, at the position the report came back to
    const auto& log = view->last_paint().texts;
    const auto first = std::find_if(log.begin(), log.end(),
                                    [](const gui::PaintLog::Text& t) { return t.text == QStringLiteral("row 1"); });
    ASSERT_NE(first, log.end());
    // 110 is the header's 100 plus the column's own y of 10 within the first row. No scroll offset
    // is taken off, since the report is back at the top.
    EXPECT_EQ(first->rect.top(), view->to_pixels({0, 110}).y());
}

}  // namespace
}  // namespace guitest
