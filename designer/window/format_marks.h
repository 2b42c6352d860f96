// The check marks of the designer menu's format cascades, set from the objects selected on the canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/value/string.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/menu.h"

namespace window {

/// Sets the marks of the border, alignment, style, face and size cascades (top-level positions 9 to 13 of
/// `menu`) from each non-empty entry of `is_obj` in turn, so the last one decides; nothing in data preview.
void set_format_marks(rt::Menu& menu, rt::DataWindow& canvas, std::int32_t il_design,
                      const std::vector<rt::String>& is_obj);

}  // namespace window
