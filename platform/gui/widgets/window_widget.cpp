// A window's frame: a close from the frame goes to the model as the close box's close.
#include "platform/gui/widgets/window_widget.h"

#include <QCloseEvent>

#include "platform/gui/widgets/input_dispatch.h"
#include "platform/runtime/window/window.h"

namespace gui {

WindowWidget::WindowWidget(rt::Window& model, InputDispatch& input) : model_(rt::ref_of(&model)), input_(input) {}

void WindowWidget::closeEvent(QCloseEvent* event) {
    if (may_close || !rt::is_valid(model_) || !model_.get()->is_open()) {
        event->accept();
        return;
    }
    event->ignore();
    const rt::Ref<rt::Window> w = model_;
    if (!w.get()->controlmenu()) return;
    input_.dispatch([w] {
        if (rt::is_valid(w) && w.get()->is_open()) rt::close_window(w);
    });
}

}  // namespace gui
