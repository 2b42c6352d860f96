// The rulers of the print preview: centimetres of the paper along the top and the left edge of the view.
#pragma once

#include <cstdint>

#include "platform/engine/view/display_list.h"

namespace dw::view {

/// The rulers over the visible part of the preview at `zoom` percent: a strip along its top edge marked in
/// centimetres across from the paper's left edge, and one along its left edge marked down from `sheet_top`,
/// the top of the sheet in view; both stay on the view's edges as it scrolls.
DisplayList preview_rulers(const rt::ReportRect& visible, std::int32_t sheet_top, std::int32_t zoom);

}  // namespace dw::view
