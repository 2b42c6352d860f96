// The designer menu on a real Qt screen: a cascade opened from the menu bar with the mouse and an item picked in
// its drop-down reach the window, and the drawn check mark follows the item's.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "designer/menu/m_dwdyntax.h"
#include "designer/menu/tests/recorder.h"
#include "platform/gui/qt_presenter.h"
#include "platform/gui/tests/test_application.h"
#include "platform/render/gui_start.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"

namespace {

QAction* action_named(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions)
        if (a->text() == text) return a;
    return nullptr;
}

class MenuOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { guitest::start_application(); }
    MenuOnScreen() : ui(presenter), ui_scope(ui) {
        menu::register_classes(registry);
        runtime.runtime().set_registry(&registry);
    }
    ~MenuOnScreen() override {
        for (const auto& w : rt::open_windows()) w->destroy();
        ui.windows().clear();
        QApplication::processEvents();
    }

    rt::Registry registry;
    rt::Runtime::Scope runtime;
    gui::QtPresenter presenter;
    rt::Ui ui;
    rt::UiScope ui_scope;
};

TEST_F(MenuOnScreen, CascadeOpenedWithTheMouseAndItemPickedReachTheWindowAndShowTheMark) {
    auto w = rt::create<w_recorder>();
    w->set_width(2400);
    w->set_height(1600);
    w->create_menu(u"m_dwdyntax");
    rt::open_window(w);
    QApplication::processEvents();
    QMenuBar* bar = presenter.menu_bar_of(*w);
    ASSERT_NE(bar, nullptr);
    // Every toolbar picture of the menu, the palettes' swatches included, is found.
    for (const std::string& warning : presenter.warnings()) ADD_FAILURE() << warning;
    // The hidden file item keeps its place but the bar shows "文件" first.
    QAction* first_shown = nullptr;
    for (QAction* a : bar->actions())
        if (a->isVisible() && !first_shown) first_shown = a;
    ASSERT_NE(first_shown, nullptr);
    EXPECT_EQ(first_shown->text(), QStringLiteral("文件"));

    QAction* border = action_named(bar->actions(), QStringLiteral("边框"));
    ASSERT_NE(border, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(border).center());
    QApplication::processEvents();
    auto* drop = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop, border->menu());
    QAction* box = action_named(drop->actions(), QStringLiteral("方框"));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(drop, Qt::LeftButton, {}, drop->actionGeometry(box).center());
    QApplication::processEvents();

    EXPECT_EQ(w->calls, (std::vector<std::string>{"modify [] .border=2 apply"}));
    const auto bar_menu = rt::ref_cast<m_dwdyntax>(w->menu());
    ASSERT_TRUE(rt::is_valid(bar_menu));
    EXPECT_TRUE(bar_menu->m_border->item_at(3)->checked());
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(action_named(drop->actions(), QStringLiteral("无边框"))->isChecked());
}

}  // namespace
