// Centring a window: the screen's pixels converted to window units along each axis, then one Move.
#include "designer/records/window_centre.h"

#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/window.h"

void f_sys_centerwindow(rt::Ref<rt::Window> targetwin) {
    const auto screen_width = static_cast<std::int16_t>(rt::px_to_units_x(rt::screen_width()));
    const auto screen_height = static_cast<std::int16_t>(rt::px_to_units_y(rt::screen_height()));
    const records::WindowPosition at =
        records::centred_position(screen_width, screen_height, static_cast<std::int16_t>(targetwin->width()),
                                  static_cast<std::int16_t>(targetwin->height()));
    targetwin->move(at.x, at.y);
}
