// Edges drawn on a user object's widget: their ink shows until the control is repainted.
#include "platform/gui/edge_overlay.h"
#include "platform/gui/tests/screen_fixture.h"
#include "platform/runtime/presenter/edge.h"
#include "platform/runtime/units.h"

namespace guitest {
namespace {

class w_bar : public rt::Window {
    RT_CLASS(w_bar, rt::Window)

public:
    rt::Ref<rt::UserObject> uo_button;
    void constructor() {
        uo_button->set_name(u"uo_button");
        uo_button->move(40, 40);
        uo_button->resize(338, 90);
        // 15790320 is 0xF0F0F0, the grey (240, 240, 240) that the test expects as the face. With
        // three equal channels the byte order makes no difference.
        uo_button->set_backcolor(15790320);
    }
};

// The constructor handler uses uo_button without creating it, so the child entry in this table has
// to be there for the member to be filled in.
RT_CLASS_TABLE(w_bar) { return table.event(u"constructor", &w_bar::constructor).child(&w_bar::uo_button); }

using EdgesOnScreen = ScreenTest;

TEST_F(EdgesOnScreen, RaisedEdgeInkShowsOverTheButtonUntilItsNextRepaint) {
    auto w = rt::create<w_bar>();
    rt::open_window(w);
    QApplication::processEvents();
    QWidget* button = presenter.widget_of(*w->uo_button);
    ASSERT_NE(button, nullptr);
    // The edge is drawn in pixels while the control was sized in units. Right and bottom are
    // exclusive, which is why the far edges are sampled at right - 1 and bottom - 1.
    const int right = rt::units_to_px_x(338), bottom = rt::units_to_px_y(90);
    const QColor face(240, 240, 240), highlight(255, 255, 255), shadow(160, 160, 160);

    rt::draw_edge(*w->uo_button, {0, 0, right, bottom}, rt::edge::kRaisedInner, rt::edge::kRect);
    // grab() makes the widget paint itself into the picture, so the ink has to survive that
    // painting and go only with the control's own repaint().
    QImage shot = button->grab().toImage();
    shot.save(QString::fromStdString((screenshot_dir() / "edge_raised.png").string()));
    EXPECT_EQ(shot.pixelColor(0, bottom / 2), highlight);
    EXPECT_EQ(shot.pixelColor(right / 2, 0), highlight);
    EXPECT_EQ(shot.pixelColor(right - 1, bottom / 2), shadow);
    EXPECT_EQ(shot.pixelColor(right / 2, bottom - 1), shadow);
    EXPECT_EQ(shot.pixelColor(right / 2, bottom / 2), face);

    w->uo_button->repaint();
    shot = button->grab().toImage();
    EXPECT_TRUE(gui::EdgeOverlay::shown(*button).empty());
    EXPECT_EQ(shot.pixelColor(0, bottom / 2), face);
    EXPECT_EQ(shot.pixelColor(right - 1, bottom / 2), face);
}

}  // namespace
}  // namespace guitest
