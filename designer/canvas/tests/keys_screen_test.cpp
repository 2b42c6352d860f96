// The canvas's keys as Qt delivers them on a real screen: modifiers held, a modifier pressed on its own and
// a held arrow's auto-repeat all reach the key event with the keys that are down.
#include <string>

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "designer/canvas/tests/screen_fixture.h"
#include "designer/canvas/uo_report.h"
#include "platform/gui/widgets/report_view.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/window/window.h"

namespace {

class w_keys : public rt::Window {
    RT_CLASS(w_keys, rt::Window)

public:
    w_keys() : rt::Window(rt::WindowType::main) {}
    rt::Ref<uo_report> uo_1;
    int statusbar_calls = 0;
    void wf_set_statusbar() { ++statusbar_calls; }
    void constructor() {
        set_title(u"keys");
        set_width(2400);
        set_height(1600);
        uo_1->set_name(u"uo_1");
        uo_1->move(20, 20);
        uo_1->resize(2200, 1400);
    }
};

}  // namespace

RT_CLASS_TABLE(w_keys) {
    return table.event(u"constructor", &w_keys::constructor)
        .function(u"wf_set_statusbar", &w_keys::wf_set_statusbar)
        .child(&w_keys::uo_1);
}

namespace {

const char16_t* const kLayout =
    u"datawindow(units=0 processing=0 color=16777215 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\n"
    u"footer(height=0 )\r\ndetail(height=2000 )\r\ntable(column=(type=char(10) name=a dbname=\"a\" ) )\r\n"
    u"text(name=t_1 band=detail x=100 y=100 width=300 height=80 text=\"一\" )\r\n"
    u"text(name=t_2 band=detail x=600 y=150 width=300 height=80 text=\"二\" )\r\n";

class KeysScreen : public canvas::testing::ScreenTest {
protected:
    KeysScreen() {
        registry.add_class(rt::class_info<w_keys>());
        use_registry();
        w = rt::create<w_keys>();
        rt::open_window(w);
        design(*w->uo_1, kLayout);
        rt::set_focus(rt::Ref<rt::Control>(w->uo_1));
        QApplication::processEvents();
        view = presenter.report_view(*w->uo_1);
    }
    std::string at(const char16_t* path) { return w->uo_1->describe(path).to_utf8(); }
    void key(QEvent::Type type, int k, Qt::KeyboardModifiers m, bool repeat = false) {
        QKeyEvent e(type, k, m, QString(), repeat);
        QApplication::sendEvent(view, &e);
    }

    rt::Ref<w_keys> w;
    gui::ReportView* view = nullptr;
};

TEST_F(KeysScreen, QtKeysMoveResizeAndWalkTheSelection) {
    ASSERT_NE(view, nullptr);
    w->uo_1->is_obj = {u"t_1"};
    const int y = std::stoi(at(u"t_1.y"));

    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(at(u"t_1.x"), "105");
    EXPECT_EQ(w->statusbar_calls, 1);
    EXPECT_EQ(at(u"sz__dot_t_1_1.x"), "95");

    // Ctrl and Shift held: the move by 100.
    key(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    key(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier);
    key(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    key(QEvent::KeyRelease, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    key(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    key(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(at(u"t_1.y"), std::to_string(y + 100));
    EXPECT_EQ(at(u"t_1.x"), "105");

    // Shift held and Right auto-repeating: the repeats' releases leave Right down, each press resizes once.
    key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    key(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    for (int i = 0; i < 2; ++i) {
        key(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier, true);
        key(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier, true);
    }
    key(QEvent::KeyRelease, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(at(u"t_1.width"), "315");
    // With Right released, Shift's own repeat does nothing.
    key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, true);
    key(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(at(u"t_1.width"), "315");
    EXPECT_EQ(at(u"t_1.x"), "105");

    // The press of Ctrl while Right is held walks: from t_1 to both texts of its row.
    key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(at(u"t_1.x"), "110");
    key(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    key(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    key(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    ASSERT_EQ(w->uo_1->is_obj.size(), 2u);
    EXPECT_EQ(w->uo_1->is_obj[1].to_utf8(), "t_2");
    EXPECT_EQ(at(u"sz__dot_t_2_1.x"), "590");

    // Ctrl+X cuts both; Ctrl+Z twice brings them back.
    QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(at(u"t_2.x"), "!");
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(at(u"t_1.x"), "110");
    EXPECT_EQ(at(u"t_2.x"), "600");
}

}  // namespace
