// What a flat button needs of the screen: edges drawn on its widget that show until the control is repainted,
// and the mouse capture that brings it the moves outside its face.
#include <QTest>

#include "platform/gui/edge_overlay.h"
#include "platform/gui/tests/screen_fixture.h"
#include "platform/runtime/window/draw_edge.h"
#include "platform/runtime/units.h"

namespace guitest {
namespace {

// Takes the capture when the pointer comes over it and lets go at the first move outside, as the flat button does.
class u_hover : public rt::UserObject {
    RT_CLASS(u_hover, rt::UserObject)

public:
    // Remembers that this control holds the capture, so the moves after the first don't take it
    // again.
    bool captured = false;
    std::int32_t mousemove(std::uint32_t, std::int16_t xpos, std::int16_t ypos) {
        // The coordinates are relative to the control and in layout units, like width() and
        // height(). Positions left of it or above it are negative, which needs the signed types. A
        // move exactly on the far edge still counts as inside.
        const bool outside = xpos < 0 || ypos < 0 || xpos > width() || ypos > height();
        if (!captured) {
            rt::set_capture(handle());
            captured = true;
            note("capture");
        } else if (outside) {
            // This is reached only on a move after the one that took the capture, so a single move
            // can't both take it and let it go. Without the capture a move outside wouldn't arrive
            // here at all.
            rt::release_capture();
            captured = false;
            note("release " + std::to_string(xpos) + " " + std::to_string(ypos));
        }
        return 1;
    }
};

class w_bar : public rt::Window {
    RT_CLASS(w_bar, rt::Window)

public:
    rt::Ref<u_hover> uo_button;
    void constructor() {
        uo_button->set_name(u"uo_button");
        uo_button->move(40, 40);
        uo_button->resize(338, 90);
        // The same grey as 0xF0F0F0, which the test samples as (240, 240, 240).
        uo_button->set_backcolor(15790320);
    }
};

// The runtime finds the handler by the event name, so the string has to stay "mousemove" for the
// capture to work.
RT_CLASS_TABLE(u_hover) { return table.event(u"mousemove", &u_hover::mousemove); }
RT_CLASS_TABLE(w_bar) { return table.event(u"constructor", &w_bar::constructor).child(&w_bar::uo_button); }

using FlatButtonOnScreen = ScreenTest;

TEST_F(FlatButtonOnScreen, RaisedEdgeInkShowsOverTheButtonUntilItsNextRepaint) {
    auto w = rt::create<w_bar>();
    rt::open_window(w);
    QApplication::processEvents();
    QWidget* button = presenter.widget_of(*w->uo_button);
    ASSERT_NE(button, nullptr);
    const int right = rt::units_to_px_x(338), bottom = rt::units_to_px_y(90);
    const QColor face(240, 240, 240), highlight(255, 255, 255), shadow(160, 160, 160);

    // The raised edge is light on the left and top and dark on the right and bottom. It has no
    // fill, so the middle must keep the face colour.
    rt::draw_edge(*w->uo_button, {0, 0, right, bottom}, rt::edge::kRaisedInner, rt::edge::kRect);
    QImage shot = button->grab().toImage();
    shot.save(QString::fromStdString((screenshot_dir() / "edge_raised.png").string()));
    EXPECT_EQ(shot.pixelColor(0, bottom / 2), highlight);
    EXPECT_EQ(shot.pixelColor(right / 2, 0), highlight);
    EXPECT_EQ(shot.pixelColor(right - 1, bottom / 2), shadow);
    EXPECT_EQ(shot.pixelColor(right / 2, bottom - 1), shadow);
    EXPECT_EQ(shot.pixelColor(right / 2, bottom / 2), face);

    // The control's repaint drops the recorded edges, so both the list of shown edges and the
    // picture are checked.
    w->uo_button->repaint();
    shot = button->grab().toImage();
    EXPECT_TRUE(gui::EdgeOverlay::shown(*button).empty());
    EXPECT_EQ(shot.pixelColor(0, bottom / 2), face);
    EXPECT_EQ(shot.pixelColor(right - 1, bottom / 2), face);
}

TEST_F(FlatButtonOnScreen, CaptureBringsTheButtonTheMovesOutsideItsFaceUntilItLetsGo) {
    auto w = rt::create<w_bar>();
    rt::open_window(w);
    QApplication::processEvents();
    QWidget* top = presenter.widget_of(*w);
    QWidget* button = presenter.widget_of(*w->uo_button);
    // The moves below are sent to the native window, which exists once the window has been shown.
    ASSERT_NE(top->windowHandle(), nullptr);

    // Sending the move to the window lets Qt choose the receiving widget, including one that has
    // grabbed the mouse. Sent straight to the button, it would arrive with or without a capture
    // and prove nothing.
    QTest::mouseMove(top->windowHandle(), button->mapTo(top, QPoint(10, 10)));
    EXPECT_TRUE(traced("capture"));
    EXPECT_EQ(QWidget::mouseGrabber(), button);

    const QPoint beside = button->mapTo(top, QPoint(button->width() + 30, 10));  // over the window, off the button
    QTest::mouseMove(top->windowHandle(), beside);
    // The position is still measured from the button's corner although the pointer is 30 pixels
    // beyond its right side. The 10 pixels down are 40 units.
    EXPECT_TRUE(traced("release " + std::to_string(rt::px_to_units_x(button->width() + 30)) + " 40"));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // Both layers have to let go: Qt has no grabbing widget, and the runtime's capture handle is
    // back to 0.
    EXPECT_EQ(rt::Ui::current().capture(), 0u);
}

}  // namespace
}  // namespace guitest
