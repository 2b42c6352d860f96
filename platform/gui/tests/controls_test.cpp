// Tabs with hidden pages, user objects that follow the mouse, spinning edit masks, zoom, and the screen
// session a program runs its windows in.
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "platform/gui/widgets/report_view.h"
#include "platform/gui/screen_session.h"
#include "platform/gui/tests/screen_fixture.h"
#include "platform/runtime/units.h"

namespace guitest {
namespace {

using Controls = ScreenTest;

// Draining the event queue after opening lets pending show and layout events run, so the tests
// look at widgets in their final state.
rt::Ref<w_pages> open_pages() {
    auto w = rt::create<w_pages>();
    rt::open_window(w);
    QApplication::processEvents();
    return w;
}

TEST_F(Controls, TabsHideTheirHiddenPagesAndReportPicksByPosition) {
    auto w = open_pages();
    auto* tabs = qobject_cast<QTabWidget*>(presenter.widget_of(*w->tab_1));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);  // hidden pages keep their place
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_TRUE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("边框"));
    // The trace counts pages from 1 and shows 0 for the state before a first selection, while Qt's
    // current index counts from 0. Page 1 in the trace is therefore index 0 here, and index 2
    // further down comes back as page 3.
    w->tab_1->select_initial();
    EXPECT_TRUE(traced("tab 0 -> 1"));
    EXPECT_EQ(tabs->currentIndex(), 0);

    tabs->setCurrentIndex(2);  // the user picks the third tab
    EXPECT_EQ(w->tab_1->selected_tab(), 3);
    EXPECT_TRUE(traced("tab 1 -> 3"));

    w->tab_1->tabpage_2->set_visible(true);
    EXPECT_TRUE(tabs->isTabVisible(1));
    // A script selects by the one-based number, so page 2 must land on Qt index 1, the page just
    // made visible.
    w->tab_1->select_tab(2);
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST_F(Controls, UserObjectGetsTheMouseInLayoutUnits) {
    auto w = open_pages();
    QWidget* flat = presenter.widget_of(*w->uo_flat);
    ASSERT_NE(flat, nullptr);
    send_mouse(flat, QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    send_mouse(flat, QEvent::MouseButtonRelease, QPoint(-4, 7), Qt::LeftButton, Qt::NoButton);
    // The 5 combines 1 for the held left button with 4 for Shift. Vertically a pixel is 4 units,
    // so y 5 becomes 20, and the release at y 7 becomes 28 with flags 0 because nothing is held
    // any more.
    EXPECT_TRUE(traced("flat down 5 " + std::to_string(rt::px_to_units_x(10)) + " 20"));
    EXPECT_TRUE(traced("flat up 0 " + std::to_string(rt::px_to_units_x(-4)) + " 28"));  // captured: outside too
}

TEST_F(Controls, EditMaskSpinsWithinItsRangeAndTypingReachesTheModel) {
    auto w = open_pages();
    auto* spin = qobject_cast<QAbstractSpinBox*>(presenter.widget_of(*w->em_size));
    ASSERT_NE(spin, nullptr);
    spin->stepUp();
    EXPECT_EQ(w->em_size->text().to_utf8(), "105");
    auto* line = spin->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("105"));
    // The selection makes the typed digits replace 105 instead of being added to it. No Enter or
    // focus change follows the typing, so the model has to take the text as it is typed.
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("498"));
    EXPECT_EQ(w->em_size->text().to_utf8(), "498");
    spin->stepUp();
    EXPECT_EQ(w->em_size->text().to_utf8(), "500");  // kept within the range
}

TEST_F(Controls, ZoomScalesWhatTheCanvasDraws) {
    auto w = rt::create<w_design>();
    rt::open_window(w);
    auto* view = presenter.report_view(*w->dw_1);
    ASSERT_NE(view, nullptr);
    const QPoint at100 = view->to_pixels({457, 400});
    EXPECT_EQ(at100, QPoint(100, 100));
    view->set_zoom(200);
    EXPECT_EQ(view->to_pixels({457, 400}), QPoint(200, 200));
    // The way back divides the zoom out again, so a report coordinate stays 457 whatever the zoom
    // is.
    EXPECT_EQ(view->to_units(QPoint(200, 200)).x, 457);
    view->set_zoom(0);  // out of range is kept within 10..1000
    EXPECT_DOUBLE_EQ(view->zoom(), 10.0);
}

TEST(ScreenSession, RunsUntilTheLastWindowHasClosed) {
    start_application();
    register_fake_engine();
    // The runtime is given a bare pointer to this registry. Declared before the scope, it is
    // destroyed after it and outlives its user.
    rt::Registry registry;
    registry.add_class(rt::class_info<m_design>());
    rt::Runtime::Scope runtime;
    runtime.runtime().set_registry(&registry);
    int argc = 1;
    char name[] = "gui_tests";
    char* argv[] = {name, nullptr};
    gui::ScreenSession session(argc, argv);
    auto w = rt::create<w_design>();
    rt::open_window(w);
    // The timer is set before run() because run() blocks in the event loop, and closing the window
    // is what lets it return. The captured session and window are locals that outlive the loop.
    QTimer::singleShot(100, [&] { session.presenter().widget_of(*w)->close(); });  // the close box
    EXPECT_EQ(session.run(), 0);
    // Validity is tested first, so is_closed() is not asked of a window that went away when it
    // closed.
    EXPECT_TRUE(!rt::is_valid(w) || w->is_closed());
}

}  // namespace
}  // namespace guitest
