// What every kind of control shares on screen: its widget lies at the control's box.
#include "platform/gui/controls/control_binding.h"

#include <algorithm>

#include "platform/runtime/units.h"
#include "platform/runtime/window/control.h"

namespace gui {

QRect box_of(const rt::Control& c) {
    return QRect(rt::units_to_px_x(c.x()), rt::units_to_px_y(c.y()), std::max(0, rt::units_to_px_x(c.width())),
                 std::max(0, rt::units_to_px_y(c.height())));
}

std::optional<QRect> ControlBinding::geometry(const rt::Control& control, const QWidget&, bool on_tab_page) const {
    if (on_tab_page) return std::nullopt;
    return box_of(control);
}

}  // namespace gui
