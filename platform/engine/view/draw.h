// Drawing one object of a layout into a display list.
#pragma once

#include "platform/engine/view/display_list.h"
#include "platform/engine/view/geometry.h"

namespace dw::view {

/// Appends the primitives of one object. `origin` is where its band starts (layers: the view's origin);
/// `content` is what a column or computed field shows (null: the object's own text where it has one).
void draw_object(const PlacedObject& placed, rt::ReportPoint origin, const rt::String& content, DisplayList& out);

/// The font an object's attributes give.
rt::ReportFont font_of(const LayoutObject& object);

}  // namespace dw::view
