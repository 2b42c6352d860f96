// A DataWindow control's title bar on screen: the strip over the client with its title, and the close box.
#include <QTest>

#include "platform/gui/widgets/report_view.h"
#include "platform/gui/tests/screen_fixture.h"
#include "platform/gui/title_strip.h"
#include "platform/runtime/units.h"

namespace guitest {
namespace {

// Opens a window whose DataWindow control has a title bar and a control menu, and follows the
// strip from layout to closing. The test first compares the strip's and the view's pixel geometry,
// then counts title pixels in a grabbed image, and last presses and releases the mouse in the
// close box. That click hides the control and makes the presenter give up the strip, so all
// reading of the strip has to come before it.
class w_named : public rt::Window {
    RT_CLASS(w_named, rt::Window)

public:
    rt::Ref<rt::DataWindow> dw_saveas;
    void constructor() {
        set_width(2400);
        set_height(1200);
        dw_saveas->set_name(u"dw_saveas");
        // The test repeats this position and the size below in its expected rectangles, so change
        // them together.
        dw_saveas->move(425, 260);
        dw_saveas->resize(1472, 500);
        dw_saveas->set_titlebar(true);
        dw_saveas->set_title(u"名称输入窗");
        // Without the control menu close_box_rect() is empty, and the test would have no box to
        // click.
        dw_saveas->set_controlmenu(true);
        dw_saveas->set_borderstyle(5);
        dw_saveas->set_backcolor(16777215);
    }
};

RT_CLASS_TABLE(w_named) { return table.event(u"constructor", &w_named::constructor).child(&w_named::dw_saveas); }

// Pixels inside `area` that are neither of the two given colours.
int ink(const QImage& image, const QRect& area, QColor a, QColor b) {
    int n = 0;
    // Both loops include their end, because bottom() and right() of a QRect are the last pixels
    // inside it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c != a && c != b) ++n;
        }
    }
    return n;
}

using TitleBarOnScreen = ScreenTest;

TEST_F(TitleBarOnScreen, StripAboveTheClientShowsTheTitleAndItsCloseBoxHidesTheControl) {
    auto w = rt::create<w_named>();
    rt::open_window(w);
    QApplication::processEvents();
    auto* strip = dynamic_cast<gui::TitleStrip*>(presenter.title_strip_of(*w->dw_saveas));
    QWidget* view = presenter.widget_of(*w->dw_saveas);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(view, nullptr);
    const int strip_px = rt::units_to_px_y(rt::DataWindow::kTitleBarHeight);
    EXPECT_EQ(strip->geometry(),
              QRect(rt::units_to_px_x(425), rt::units_to_px_y(260), rt::units_to_px_x(1472), strip_px));
    EXPECT_EQ(view->geometry().top(), strip->geometry().bottom() + 1);
    // The control's 500 units include the strip, so the view gets what is left below it.
    EXPECT_EQ(view->height(), rt::units_to_px_y(500) - strip_px);

    const QImage shot = presenter.client_of(*w)->grab().toImage();
    shot.save(QString::fromStdString((screenshot_dir() / "title_bar.png").string()));
    // The box is in the strip's coordinates; moving it by the strip's position brings it into
    // those of the grabbed client area.
    const QRect box = strip->close_box_rect().translated(strip->pos());
    const QRect title_area(strip->x() + 2, strip->y() + 2, box.left() - strip->x() - 6, strip_px - 4);
    // One pixel in from the corner lies left of where the title starts, so it shows the bare
    // caption colour.
    const QColor caption = shot.pixelColor(strip->x() + 1, strip->y() + 1);
    EXPECT_GT(ink(shot, title_area, caption, caption), 20);  // the title's glyphs

    const QPoint on_box = strip->close_box_rect().center();
    send_mouse(strip, QEvent::MouseButtonPress, on_box, Qt::LeftButton, Qt::LeftButton);
    send_mouse(strip, QEvent::MouseButtonRelease, on_box, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w->dw_saveas->visible());
    EXPECT_EQ(presenter.title_strip_of(*w->dw_saveas), nullptr);
    EXPECT_TRUE(view->isHidden());
}

}  // namespace
}  // namespace guitest
