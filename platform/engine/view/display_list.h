// The display list: what a view or a page draws, as primitives in layout units, painted onto any painter.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/runtime/report/report.h"

namespace dw::view {

/// One line of text, clipped to its box: drawn from the box's left edge (alignment 0), against its right
/// edge (1) or centred in it (2) by the width the painter shapes it to; alignment 3 spreads the line's
/// spaces over the box's width (see text_layout.h).
struct TextItem {
    rt::ReportRect box;
    rt::String text;
    rt::ReportFont font;
    std::uint32_t color = 0;
    std::int32_t alignment = 0;
};
struct LineItem {
    rt::ReportPoint from, to;
    rt::ReportPen pen;
};
struct RectangleItem {
    rt::ReportRect box;
    rt::ReportPen pen;
    rt::ReportBrush brush;
    bool round = false;
    std::int32_t ellipse_width = 0, ellipse_height = 0;
};
struct EllipseItem {
    rt::ReportRect box;
    rt::ReportPen pen;
    rt::ReportBrush brush;
};
struct PictureItem {
    rt::ReportRect box;
    rt::String filename;
    bool invert = false;
};
struct BorderItem {
    rt::ReportRect box;
    std::int32_t code = 0;
};
struct FillItem {
    rt::ReportRect box;
    std::uint32_t color = 0;
};

using DisplayItem = std::variant<TextItem, LineItem, RectangleItem, EllipseItem, PictureItem, BorderItem, FillItem>;

class DisplayList {
public:
    std::vector<DisplayItem> items;

    /// Paints every item in order (back to front).
    void paint(rt::ReportPainter& painter) const;
    /// Moves every item by (dx, dy).
    void translate(std::int32_t dx, std::int32_t dy);
    /// Scales every item by percent / 100: boxes, pen widths and font sizes.
    void scale(std::int32_t percent);
    /// The texts in drawing order (what a reader of the page would find).
    std::vector<rt::String> texts() const;
};

}  // namespace dw::view
