// A window's client area telling the model of its new size.
#include "platform/gui/widgets/client_area.h"

#include <QResizeEvent>

#include "platform/gui/widgets/input_dispatch.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/window.h"

namespace gui {

// Turns a Qt resize into a resize of the model: the new sizes are converted to units, compared
// with those the model holds, and dispatched when one of the four differs.
ClientArea::ClientArea(rt::Window& model, InputDispatch& input, QWidget* parent)
    : QScrollArea(parent), model_(rt::ref_of(&model)), input_(input) {}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // While the presenter applies the model to the screen, the resize is its own doing and must
    // not come back as user input.
    if (input_.syncing() || !rt::is_valid(model_) || !model_.get()->is_open()) return;
    const std::int32_t width = rt::px_to_units_x(window()->width());
    const std::int32_t height = rt::px_to_units_y(window()->height());
    const std::int32_t client_width = rt::px_to_units_x(event->size().width());
    const std::int32_t client_height = rt::px_to_units_y(event->size().height());
    rt::Window& w = *model_.get();
    if (w.width() == width && w.height() == height && w.client_width() == client_width &&
        w.client_height() == client_height) {
        return;
    }
    // The closure keeps its own reference and tests it again when it runs.
    const rt::Ref<rt::Window> ref = model_;
    input_.dispatch([ref, width, height, client_width, client_height] {
        if (rt::is_valid(ref) && ref.get()->is_open()) ref.get()->resize_to(width, height, client_width, client_height);
    });
}

}  // namespace gui
