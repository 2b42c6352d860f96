// The call that hands an edge to the presenter.
#include "platform/runtime/window/draw_edge.h"

#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/ui_object.h"

namespace rt {

bool draw_edge(UiObject& control, const EdgeRect& rect, std::uint32_t edge, std::uint32_t flags) {
    if (control.destroyed()) return false;
    Ui::current().presenter().draw_edge(control, rect, edge, flags);
    return true;
}

}  // namespace rt
