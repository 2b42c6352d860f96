// PopMenu on screen: a Qt popup of a menu's visible items; the leaf picked goes back to the runtime.
#include <functional>
#include <unordered_map>

#include <QMenu>

#include "platform/gui/dialogs/dialogs.h"
#include "platform/render/font.h"
#include "platform/runtime/window/menu.h"

namespace gui {

// Builds a temporary QMenu from the visible items, runs it and maps the chosen action back to its
// menu item. Only leaves enter chosen_of, so dismissing the popup, which yields a null action,
// finds no entry and returns null. The actions live only as long as the popup.
rt::Menu* run_popup_menu(rt::Menu& menu, QPoint at) {
    QMenu popup;
    std::unordered_map<const QAction*, rt::Menu*> chosen_of;
    // A std::function, so that the lambda can call itself for submenus.
    std::function<void(QMenu&, rt::Menu&)> fill = [&](QMenu& into, rt::Menu& parent) {
        for (const auto& ref : parent.item()) {
            if (!rt::is_valid(ref) || !ref.get()->visible()) continue;
            rt::Menu& item = *ref.get();
            if (item.is_separator()) {
                into.addSeparator();
            } else if (item.item_count() > 0) {
                QMenu* sub = into.addMenu(render::to_qstring(item.text()));
                sub->setEnabled(item.enabled());
                fill(*sub, item);
            } else {
                QAction* a = into.addAction(render::to_qstring(item.text()));
                a->setEnabled(item.enabled());
                // Qt ignores setChecked(true) on an action that is not checkable, so this comes
                // first.
                a->setCheckable(item.checked());
                a->setChecked(item.checked());
                chosen_of[a] = &item;
            }
        }
    };
    fill(popup, menu);
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    QAction* picked = popup.exec(at);
    const auto it = chosen_of.find(picked);
    return it == chosen_of.end() ? nullptr : it->second;
}

}  // namespace gui
