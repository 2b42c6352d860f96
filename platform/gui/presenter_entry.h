// The widgets that show one window or control on screen.
#pragma once

#include <QPointer>
#include <QToolBar>
#include <QWidget>

namespace rt {
class UiObject;
}

namespace gui {

struct PresenterEntry {
    rt::UiObject* object = nullptr;
    QPointer<QWidget> widget;
    QPointer<QWidget> client;    // a window's control area; a user object's own frame
    QPointer<QToolBar> toolbar;  // a window's toolbar
    QPointer<QWidget> title;     // a DataWindow control's title strip
};

}  // namespace gui
