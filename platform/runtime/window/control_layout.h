// Creation steps that the windows' own code repeats for its controls: place and the dialog font.
#pragma once

#include <cstdint>

#include "platform/runtime/window/control.h"

namespace rt {

/// Sets the control's position and size as a creation step does: directly, with no move or resize event.
inline void place(Control& c, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    c.set_x(x);
    c.set_y(y);
    c.set_width(width);
    c.set_height(height);
}

/// The dialogs' font: 宋体 at 9 points, normal weight, the GB2312 character set, variable pitch.
inline void set_dialog_font(Control& c) {
    c.set_facename(u"宋体");
    c.set_textsize(-9);
    c.set_weight(400);
    c.set_charset(134);
    c.set_pitch(2);
}

}  // namespace rt
