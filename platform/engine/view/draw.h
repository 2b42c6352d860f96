// Drawing one object of a layout into a display list.
#pragma once

#include "platform/engine/view/display_list.h"
#include "platform/engine/view/geometry.h"
#include "platform/engine/view/row_data.h"

namespace dw::view {

/// Where an object is drawn: the row and page its attributes' expressions are evaluated at.
struct DrawContext {
    const RowData& rows;
    std::int32_t row = 0;
    PageInfo page;
};

/// Appends the primitives of one object. `origin` is where its band starts (layers: the view's origin);
/// `content` is what a column or computed field shows (null: the object's own text where it has one).
/// Attributes given with an expression (colours, visibility) take its value at the context's row.
void draw_object(const PlacedObject& placed, rt::ReportPoint origin, const rt::String& content,
                 const DrawContext& context, DisplayList& out);

/// The font an object's attributes give.
rt::ReportFont font_of(const LayoutObject& object);

}  // namespace dw::view
