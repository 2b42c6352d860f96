// The actions that show one menu item on screen, in the menu bar and on the toolbar.
#pragma once

#include <vector>

#include <QAction>
#include <QPointer>

namespace gui {

struct MenuViews {
    std::vector<QPointer<QAction>> bar;   // in the menu bar and its drop-downs
    std::vector<QPointer<QAction>> tool;  // on the toolbar (buttons and drop-down group heads)
};

}  // namespace gui
