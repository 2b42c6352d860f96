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

/// An object's stored attributes as drawing reads them, resolved and parsed once (a print compiles one per
/// object). When any attribute is given with an expression, drawing reads the object at each row instead.
struct ObjectPlan {
    bool by_row = true;  // some attribute is an expression: no plan
    bool hidden = false;
    rt::ReportFont font;
    std::int64_t background_mode = 0, background_color = 0, color = 0, alignment = 0, border = 0;
    std::int64_t pen_style = 0, pen_width = 0, pen_color = 0, brush_hatch = 0, brush_color = 0;
    std::int64_t ellipse_width = 0, ellipse_height = 0, invert = 0;
    rt::String text, filename;
    // Of the band's object list: whether it is a check box and the folded column name it shows.
    bool listed = false, check_box = false;
    std::u16string column;
};
ObjectPlan plan_of(const LayoutObject& object);

/// Appends the primitives of one object. `origin` is where its band starts (layers: the view's origin);
/// `content` is what a column or computed field shows (null: the object's own text where it has one).
/// Attributes given with an expression (colours, visibility) take its value at the context's row.
void draw_object(const PlacedObject& placed, rt::ReportPoint origin, const rt::String& content,
                 const DrawContext& context, DisplayList& out);
/// The same with the object's plan.
void draw_object(const PlacedObject& placed, const ObjectPlan& plan, rt::ReportPoint origin, const rt::String& content,
                 const DrawContext& context, DisplayList& out);

/// The font an object's attributes give.
rt::ReportFont font_of(const LayoutObject& object);

}  // namespace dw::view
