// The one interface through which the runtime's window model reaches a screen (Qt) or the headless test presenter.
#pragma once

#include <functional>
#include <string_view>

#include "platform/runtime/presenter/change.h"
#include "platform/runtime/presenter/dialogs.h"
#include "platform/runtime/presenter/edge.h"

namespace rt {

class UiObject;
class Window;
class Menu;

/// The runtime's side of a modal loop: the presenter runs it until `done()` holds.
class ModalLoop {
public:
    virtual ~ModalLoop() = default;
    /// Runs the posted events to idle.
    virtual void run_posted() = 0;
    /// True once the modal window has closed.
    virtual bool done() const = 0;
    /// Closes the window as its close box would (used when nobody can answer it).
    virtual void cancel() = 0;
};

class Presenter {
public:
    virtual ~Presenter() = default;

    /// A window, control or menu came into being, changed (a property, named, or another kind of change),
    /// or is going away.
    virtual void created(UiObject&) {}
    virtual void changed(UiObject&, Change /*change*/, std::string_view /*property*/) {}
    virtual void destroyed(UiObject&) {}

    /// Shows a modal message box and answers the 1-based number of the pressed button.
    virtual int message_box(const MessageBoxRequest& request) = 0;
    /// Shows a modal file dialog.
    virtual FileDialogAnswer file_dialog(const FileDialogRequest& request) = 0;
    /// True when the save dialog itself asks before an existing file is chosen (the screen's does).
    virtual bool save_dialog_confirms_overwrite() const { return false; }
    /// Shows `menu`'s items as a popup at a screen point (pixels) and answers the chosen item, or null.
    virtual Menu* popup_menu(Menu& menu, int x_px, int y_px) = 0;
    /// Runs the nested loop of a response window until it has closed.
    virtual void run_modal(Window& window, ModalLoop& loop) = 0;

    /// Lets the user act on `window` (a print's cancel dialog) while a long operation runs: handles the input
    /// that waits now and returns. Input for other windows is dropped: they wait for the operation.
    virtual void process_pending(Window& /*window*/) {}

    /// Draws an edge on the object's surface, shown until the object is next repainted (changed).
    virtual void draw_edge(UiObject&, const EdgeRect& /*rect*/, std::uint32_t /*edge*/, std::uint32_t /*flags*/) {}

    virtual void pointer_changed(PointerShape) {}
    /// The mouse capture went to the object with this handle (0: released).
    virtual void capture_changed(std::uint32_t /*handle*/) {}
    virtual ScreenSize screen_size() const = 0;
};

}  // namespace rt
