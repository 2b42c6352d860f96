// The runtime's boxes and dialogs as modal Qt dialogs over the window the user acts on.
#pragma once

#include <QPoint>

#include "platform/runtime/presenter/dialogs.h"

class QWidget;

namespace rt {
class Menu;
}

namespace gui {

/// A message box with the request's buttons: the 1-based number of the button pressed (Escape and the
/// close box answer Cancel or No when there is one).
int run_message_box(const rt::MessageBoxRequest& request, QWidget* owner);
/// An open or save dialog with the request's filters: 1 and the path, 0 when cancelled, -1 for a bad filter.
rt::FileDialogAnswer run_file_dialog(const rt::FileDialogRequest& request, QWidget* owner);
/// A popup of a menu's visible items at a point of the screen: the leaf picked, or null.
rt::Menu* run_popup_menu(rt::Menu& menu, QPoint at);

}  // namespace gui
