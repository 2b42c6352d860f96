// The window's menu bar and toolbar on screen: actions kept in step with the menu items, a click raising
// the item's clicked, drop-down groups of toolbar buttons for cascades of pictured items.
#include <algorithm>

#include <QGridLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "platform/gui/menu_views.h"
#include "platform/gui/widgets/pictures.h"
#include "platform/gui/qt_presenter.h"
#include "platform/render/font.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/window/window.h"

namespace gui {
namespace {

using render::to_qstring;

// Turns the runtime's menu tree into Qt actions and keeps them in step with it. build_menus
// empties both bars and refills them through add_menu_items and add_toolbar_items, which record an
// item's actions in menu_views_. apply_menu uses that record to copy text, state and picture to
// the actions. A triggered action dispatches user_click and then applies its item again, so the
// model decides the check mark. The records hold QPointers, so an action Qt has deleted reads as
// null and is skipped.
bool has_pictured_child(const rt::Menu& m) {
    for (const auto& c : m.item()) {
        if (c.get()->visible() && !c.get()->toolbaritemname().empty()) return true;
    }
    return false;
}

// The first of the actions that still exists.
QAction* first_alive(const std::vector<QPointer<QAction>>& actions) {
    for (const auto& a : actions) {
        if (a) return a.data();
    }
    return nullptr;
}

}  // namespace

QAction* QtPresenter::menu_action(const rt::Menu& item) const {
    const auto it = menu_views_.find(&item);
    return it == menu_views_.end() ? nullptr : first_alive(it->second->bar);
}

QAction* QtPresenter::toolbar_action(const rt::Menu& item) const {
    const auto it = menu_views_.find(&item);
    return it == menu_views_.end() ? nullptr : first_alive(it->second->tool);
}

void QtPresenter::build_menus(rt::Window& window) {
    auto* w = dynamic_cast<QMainWindow*>(widget_of(window));
    if (!w) return;
    QToolBar* toolbar = toolbar_of(window);
    QMenuBar* bar = w->menuBar();
    bar->clear();
    if (toolbar) toolbar->clear();
    const rt::Ref<rt::Menu> menu = window.menu();
    // Both bars were emptied above, so a window without a valid menu shows nothing of an earlier
    // one.
    if (!rt::is_valid(menu)) {
        bar->hide();
        if (toolbar) toolbar->hide();
        return;
    }
    for (const auto& item : menu.get()->item()) {
        // Otherwise the new actions would queue behind the old ones, and menu_action could return
        // one from the previous build.
        if (rt::is_valid(item)) menu_views_.erase(item.get());
    }
    add_menu_items(nullptr, bar, *menu.get());
    bar->show();
    if (toolbar) {
        add_toolbar_items(*toolbar, *menu.get());
        toolbar->setVisible(!toolbar->actions().isEmpty());
    }
}

// Exactly one of `into` and `bar` is set: the bar for the top level, a drop-down for the levels
// below it.
void QtPresenter::add_menu_items(QMenu* into, QMenuBar* bar, rt::Menu& parent) {
    for (const auto& ref : parent.item()) {
        if (!rt::is_valid(ref)) continue;
        rt::Menu& item = *ref.get();
        // This reference is used again after the recursion has added entries, so menu_views_ must
        // be a container whose references survive insertion.
        auto& views = menu_views_[&item];
        if (!views) views = std::make_unique<MenuViews>();
        QAction* action = nullptr;
        if (item.item_count() > 0) {
            QMenu* sub = into ? into->addMenu(to_qstring(item.text())) : bar->addMenu(to_qstring(item.text()));
            add_menu_items(sub, nullptr, item);
            // A submenu is represented by its menu action, so apply_menu can treat it like any
            // other entry.
            action = sub->menuAction();
        } else {
            action = into ? into->addAction(to_qstring(item.text())) : bar->addAction(to_qstring(item.text()));
            // The handler keeps a Ref and tests it on each use, because a click may destroy the
            // item.
            const rt::Ref<rt::Menu> m = ref;
            connect(action, &QAction::triggered, this, [this, m] {
                dispatch([m] {
                    if (rt::is_valid(m)) m.get()->user_click();
                });
                // Qt toggles a checkable action before it emits triggered; this puts the mark back
                // if the model still has the item checked.
                if (rt::is_valid(m)) apply_menu(*m.get());
            });
        }
        views->bar.emplace_back(action);
        // Separators are added as ordinary actions and become separators here.
        apply_menu(item);
    }
}

// The action has no text, icon or state yet, so callers follow up with apply_menu. `owner` is its
// Qt parent and deletes it.
QAction* QtPresenter::make_tool_action(rt::Menu& item, QObject* owner) {
    auto* action = new QAction(owner);
    const rt::Ref<rt::Menu> m = rt::ref_of(&item);
    connect(action, &QAction::triggered, this, [this, m] {
        dispatch([m] {
            if (rt::is_valid(m)) m.get()->user_click();
        });
        if (rt::is_valid(m)) apply_menu(*m.get());
    });
    auto& views = menu_views_[&item];
    if (!views) views = std::make_unique<MenuViews>();
    views->tool.emplace_back(action);
    return action;
}

// Walks the items in order and handles three shapes: a cascade with pictured children becomes one
// drop-down group, any other item with children is flattened onto the bar, and a leaf gets a
// button if it has a picture.
void QtPresenter::add_toolbar_items(QToolBar& bar, rt::Menu& parent) {
    for (const auto& ref : parent.item()) {
        if (!rt::is_valid(ref)) continue;
        rt::Menu& item = *ref.get();
        if (item.toolbaritemspace() > 0) {
            auto* gap = new QWidget(&bar);
            // Six pixels per unit, at most 64: a space of 2 gives 12 pixels, and 11 would give 66
            // but is cut to 64.
            gap->setFixedWidth(std::min(64, 6 * item.toolbaritemspace()));
            bar.addWidget(gap);
        }
        auto* cascade = dynamic_cast<rt::MenuCascade*>(&item);
        if (cascade && has_pictured_child(item)) {
            // One drop-down group: a button that opens a grid of the children's buttons in `columns` columns.
            auto* head = new QToolButton(&bar);
            head->setPopupMode(QToolButton::InstantPopup);
            auto* popup = new QMenu(head);
            auto* grid_host = new QWidget(popup);
            auto* grid = new QGridLayout(grid_host);
            grid->setContentsMargins(2, 2, 2, 2);
            grid->setSpacing(1);
            // At least one column, since n is divided by it below.
            const int columns = std::max(1, cascade->columns());
            int n = 0;
            for (const auto& child : item.item()) {
                if (!rt::is_valid(child) || child.get()->toolbaritemname().empty()) continue;
                QAction* a = make_tool_action(*child.get(), grid_host);
                auto* b = new QToolButton(grid_host);
                b->setDefaultAction(a);
                b->setAutoRaise(true);
                b->setIconSize(QSize(16, 16));
                // A tool button embedded in a menu does not close it when clicked, so the popup is
                // closed explicitly.
                connect(a, &QAction::triggered, popup, &QMenu::close);
                // Filled row by row: with three columns the fifth button has n = 4 and lands in
                // row 1, column 1, both counted from 0.
                grid->addWidget(b, n / columns, n % columns);
                ++n;
                apply_menu(*child.get());
            }
            // A QMenu holds actions rather than widgets, so the grid goes in wrapped in a widget
            // action, which takes ownership of it.
            auto* host_action = new QWidgetAction(popup);
            host_action->setDefaultWidget(grid_host);
            popup->addAction(host_action);
            head->setMenu(popup);
            // A widget on a toolbar is shown and hidden through this action, so the action is what
            // gets recorded.
            QAction* in_bar = bar.addWidget(head);
            auto& views = menu_views_[&item];
            if (!views) views = std::make_unique<MenuViews>();
            views->tool.emplace_back(in_bar);
            apply_menu(item);
            continue;
        }
        if (item.item_count() > 0) {
            add_toolbar_items(bar, item);
            continue;
        }
        if (item.toolbaritemname().empty()) continue;
        bar.addAction(make_tool_action(item, &bar));
        apply_menu(item);
    }
}

void QtPresenter::apply_menu(rt::Menu& item) {
    const auto it = menu_views_.find(&item);
    if (it == menu_views_.end()) return;
    const bool leaf = item.item_count() == 0;
    for (const auto& a : it->second->bar) {
        if (!a) continue;
        if (item.is_separator()) {
            a->setSeparator(true);
        } else {
            a->setSeparator(false);
            a->setText(to_qstring(item.text()));
        }
        a->setVisible(item.visible());
        a->setEnabled(item.enabled());
        if (leaf) {
            // Checkable only while checked, so an unchecked item shows no empty box.
            a->setCheckable(item.checked());
            a->setChecked(item.checked());
        }
    }
    const bool pictured = !item.toolbaritemname().empty();
    QIcon icon;
    if (pictured) {
        bool missing = false;
        QImage img = load_picture(item.toolbaritemname(), &missing);
        if (missing) img = fallback_picture();
        icon = QIcon(QPixmap::fromImage(img));
    }
    const bool group = dynamic_cast<rt::MenuCascade*>(&item) && has_pictured_child(item);
    for (const auto& a : it->second->tool) {
        if (!a) continue;
        a->setVisible(item.visible() && (pictured || group));
        a->setEnabled(item.enabled());
        // Group heads are recorded as widget actions. Their tip and icon must be set on the button
        // itself, as the action does not pass them on.
        if (auto* wa = qobject_cast<QWidgetAction*>(a.data())) {
            if (auto* head = qobject_cast<QToolButton*>(wa->defaultWidget())) {
                head->setToolTip(to_qstring(item.toolbar_tip()));
                if (pictured) {
                    head->setIcon(icon);
                } else {
                    // A head without a picture of its own borrows the first one found among its
                    // children.
                    for (const auto& c : item.item()) {
                        if (rt::is_valid(c) && !c.get()->toolbaritemname().empty()) {
                            head->setIcon(QIcon(QPixmap::fromImage(load_picture(c.get()->toolbaritemname()))));
                            break;
                        }
                    }
                }
            }
            continue;
        }
        a->setText(to_qstring(item.plain_text()));
        a->setToolTip(to_qstring(item.toolbar_tip()));
        a->setIcon(icon);
        a->setCheckable(item.checked());
        a->setChecked(item.checked());
    }
}

}  // namespace gui
