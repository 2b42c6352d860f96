// The canvas's mouse through real Qt input on the Qt presenter: click, Ctrl+click, rubber band, group drag,
// band-bar drag with its pointer shape, double-click into the property sheet and the right button's popup.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "designer/canvas/tests/canvas_fixture.h"
#include "designer/canvas/tests/screen_fixture.h"
#include "designer/canvas/uo_report.h"
#include "designer/window/m_dwdyn_pop.h"
#include "platform/gui/widgets/report_view.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/window/window.h"

// The designer window's stand-in: the canvas, and a note of each window function and popup command.
class w_screen_canvas : public rt::Window {
    RT_CLASS(w_screen_canvas, rt::Window)

public:
    rt::Ref<uo_report> uo_1;
    std::vector<std::string> calls;
    void wf_set_statusbar() { calls.push_back("status"); }
    void wf_dwdyntax_clickobject() { calls.push_back("menus"); }
    void ue_pop_cut() {
        calls.push_back("cut");
        uo_1->ue_cut(u"cut");
    }
};
RT_CLASS_TABLE(w_screen_canvas) {
    return table.function(u"wf_set_statusbar", &w_screen_canvas::wf_set_statusbar)
        .function(u"wf_dwdyntax_clickobject", &w_screen_canvas::wf_dwdyntax_clickobject)
        .event(u"ue_pop_cut", &w_screen_canvas::ue_pop_cut)
        .child(&w_screen_canvas::uo_1);
}

// The property sheet closes as it opens, with the answer the test sets.
class w_dwdyn_properties : public rt::Window {
    RT_CLASS(w_dwdyn_properties, rt::Window)

public:
    w_dwdyn_properties() : rt::Window(rt::WindowType::response) {}
    static inline rt::String answer;
    static inline std::string seen;
    void open() {
        auto canvas = rt::ref_cast<uo_report>(rt::message().object_parm);
        seen = rt::is_valid(canvas) ? canvas->is_mouse.to_utf8() : std::string("?");
        rt::close_with_return(rt::ref_of(this), answer);
    }
};
RT_CLASS_TABLE(w_dwdyn_properties) { return table.event(u"open", &w_dwdyn_properties::open); }

namespace {

void send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, modifiers);
    QApplication::sendEvent(w, &e);
}

// Runs `answer` once a popup is up, from inside its own event loop.
void when_popup(std::function<void(QMenu&)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        timer->stop();
        timer->deleteLater();
        answer(*menu);
    });
    timer->start();
}

class MouseScreen : public canvas::testing::ScreenTest {
protected:
    MouseScreen() {
        registry.add_class(rt::class_info<w_screen_canvas>());
        registry.add_class(rt::class_info<w_dwdyn_properties>());
        registry.add_class(rt::class_info<m_dwdyn_pop>());
        registry.add_class(rt::class_info<m_pop>());
        registry.add_class(rt::class_info<m_dwdyn_pop_item>());
        use_registry();
        w = open_host<w_screen_canvas>(canvas::testing::golden("edit.txt"));
        c = w->uo_1;
        view = presenter.report_view(*c);
        port = view ? view->viewport() : nullptr;
        w->calls.clear();
    }

    QPoint at(std::int32_t x, std::int32_t y) const { return view->to_pixels({x, y}); }
    QPoint centre(const char16_t* name) {
        const rt::String n = name;
        return at(num(n + u".x") + num(n + u".width") / 2, num(n + u".y") + num(n + u".height") / 2);
    }
    std::int32_t num(const rt::String& path) { return rt::text::to_long(c->describe(path)); }
    void click(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier) {
        send(port, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, m);
        send(port, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, m);
    }
    void drag(QPoint from, QPoint to) {
        send(port, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(port, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(port, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(port, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    std::vector<std::string> selection() const {
        std::vector<std::string> out;
        for (const auto& e : c->is_obj) out.push_back(e.to_utf8());
        return out;
    }
    bool has_handles(const char16_t* name) {
        return rt::text::is_number(c->describe(u"sz__dot_" + rt::String(name) + u"_1.x"));
    }

    rt::Ref<w_screen_canvas> w;
    rt::Ref<uo_report> c;
    gui::ReportView* view = nullptr;
    QWidget* port = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(MouseScreen, ClicksBandsAndDragsSelectAndMoveAsOnTheCanvas) {
    ASSERT_NE(port, nullptr);
    click(centre(u"t_1"));
    EXPECT_EQ(selection(), (Names{"t_1"}));
    EXPECT_EQ(w->calls, (Names{"menus", "status", "status"}));
    EXPECT_TRUE(has_handles(u"t_1"));
    click(centre(u"r_box"), Qt::ControlModifier);
    EXPECT_EQ(selection(), (Names{"t_1", "r_box"}));
    EXPECT_EQ(c->is_mouse.to_utf8(), "");

    // A rubber band from the empty canvas over three objects.
    drag(at(5, 5), at(760, 290));
    EXPECT_EQ(selection(), (Names{"t_10", "t_1", "r_box"}));
    EXPECT_EQ(c->describe(u"sz__sel_range.type").to_utf8(), "!");

    // One of the three dragged: all move by the pointer's way, in one step at the release.
    const std::int32_t x1 = num(u"t_1.x"), x2 = num(u"r_box.x"), x3 = num(u"t_10.x");
    const QPoint from = centre(u"t_1");
    drag(from, from + QPoint(40, 0));
    const std::int32_t dx = num(u"t_1.x") - x1;
    EXPECT_GT(dx, 0);
    EXPECT_EQ(num(u"r_box.x") - x2, dx);
    EXPECT_EQ(num(u"t_10.x") - x3, dx);
    EXPECT_EQ(c->describe(u"sz__sel_range.type").to_utf8(), "!");

    // A band bar shows the vertical-resize pointer while it is dragged, and takes the band along.
    const std::int32_t bar = num(u"sz__banddetail.y"), summary = num(u"sz__bandsummary.y");
    const QPoint grab = at(1500, bar + 30);
    send(port, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    send(port, QEvent::MouseMove, grab + QPoint(0, 25), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(port->cursor().shape(), Qt::SizeVerCursor);
    send(port, QEvent::MouseButtonRelease, grab + QPoint(0, 25), Qt::LeftButton, Qt::NoButton);
    EXPECT_GT(num(u"sz__banddetail.y"), bar);
    EXPECT_EQ(num(u"sz__bandsummary.y") - summary, num(u"sz__banddetail.y") - bar);
    EXPECT_EQ(c->is_mouse.to_utf8(), "rbutton_sz__banddetail");
    send(port, QEvent::MouseMove, at(1500, 350), Qt::NoButton, Qt::NoButton);  // off the bar: the arrow
    EXPECT_NE(port->cursor().shape(), Qt::SizeVerCursor);
}

TEST_F(MouseScreen, DoubleClickOpensTheSheetAndTheRightButtonItsPopup) {
    ASSERT_NE(port, nullptr);
    w_dwdyn_properties::answer = u"t_1.text='改' ";
    const QPoint p = centre(u"t_1");
    send(port, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    send(port, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    send(port, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    send(port, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w_dwdyn_properties::seen, "t_1");
    EXPECT_EQ(c->describe(u"t_1.text").to_utf8(), "改");

    // The right button on another object: it alone is selected, and the popup offers cut but not paste.
    std::vector<std::pair<std::string, bool>> items;
    when_popup([&items](QMenu& menu) {
        QAction* cut = nullptr;
        for (QAction* a : menu.actions()) {
            if (a->isSeparator()) continue;
            items.emplace_back(a->text().toStdString(), a->isEnabled());
            if (a->text() == QString::fromUtf8("剪切")) cut = a;
        }
        if (!cut) {
            menu.close();
            return;
        }
        const QPoint on = menu.actionGeometry(cut).center();  // the user clicks the item
        send(&menu, QEvent::MouseButtonPress, on, Qt::LeftButton, Qt::LeftButton);
        send(&menu, QEvent::MouseButtonRelease, on, Qt::LeftButton, Qt::NoButton);
    });
    send(port, QEvent::MouseButtonPress, centre(u"g_box"), Qt::RightButton, Qt::RightButton);
    send(port, QEvent::MouseButtonRelease, centre(u"g_box"), Qt::RightButton, Qt::NoButton);
    QApplication::processEvents();
    const std::vector<std::pair<std::string, bool>> expected{{"属性...", true}, {"剪切", true},  {"复制", true},
                                                             {"删除", true},    {"粘贴", false}, {"置于前", true},
                                                             {"置于后", true}};
    EXPECT_EQ(items, expected);
    EXPECT_NE(std::find(w->calls.begin(), w->calls.end(), "cut"), w->calls.end());
    EXPECT_EQ(c->describe(u"g_box.type").to_utf8(), "!");  // cut from the layout
}

TEST_F(MouseScreen, LineDragShowsItsPreviewAndADragOffTheCanvasEndsAtItsEdge) {
    ASSERT_NE(port, nullptr);
    // A line grabbed near its left end: the cross pointer and the grey preview while it moves, one move at the
    // release, the preview gone.
    const std::int32_t x1 = num(u"l_a.x1"), y1 = num(u"l_a.y1"), x2 = num(u"l_a.x2"), y2 = num(u"l_a.y2");
    const QPoint grab = at(x1 + 20, y1);
    send(port, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(selection(), (Names{"l_a"}));
    send(port, QEvent::MouseMove, grab + QPoint(0, 5), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(port->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(c->describe(u"sz__line_move.type").to_utf8(), "line");
    send(port, QEvent::MouseMove, grab + QPoint(0, 10), Qt::NoButton, Qt::LeftButton);
    send(port, QEvent::MouseButtonRelease, grab + QPoint(0, 10), Qt::LeftButton, Qt::NoButton);
    const std::int32_t dy = num(u"l_a.y1") - y1;
    EXPECT_GT(dy, 0);
    EXPECT_LT(y1 + dy, 350);  // still above the band's anchor below
    EXPECT_EQ(num(u"l_a.y2") - y2, dy);
    EXPECT_EQ(num(u"l_a.x1"), x1);
    EXPECT_EQ(num(u"l_a.x2"), x2);
    EXPECT_EQ(c->describe(u"sz__line_move.type").to_utf8(), "!");
    EXPECT_NE(port->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(has_handles(u"l_a"));

    // A rubber band drawn while the pointer moves, then dragged out past the canvas's top-left corner and
    // released there: the canvas keeps the pointer and the band ends at the edge, catching what lies between.
    const QPoint anchor = at(1500, 350);
    send(port, QEvent::MouseButtonPress, anchor, Qt::LeftButton, Qt::LeftButton);
    send(port, QEvent::MouseMove, at(1200, 300), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(c->describe(u"sz__sel_range.type").to_utf8(), "rectangle");
    send(port, QEvent::MouseMove, QPoint(-30, -30), Qt::NoButton, Qt::LeftButton);
    send(port, QEvent::MouseButtonRelease, QPoint(-30, -30), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(c->describe(u"sz__sel_range.type").to_utf8(), "!");
    Names picked = selection();
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (Names{"g_box", "l_a", "l_b", "p_logo", "r_box", "t_1", "t_10"}));
    for (const char16_t* n : {u"t_10", u"g_box", u"l_b"}) EXPECT_TRUE(has_handles(n));
}

}  // namespace
