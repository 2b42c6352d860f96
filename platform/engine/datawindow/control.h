// The control's own handling of the pointer: the last pointer position, and the moving and sizing of
// objects that are moveable or resizeable, applied as Modify texts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/layout/layout.h"
#include "platform/engine/view/row_data.h"
#include "platform/runtime/report/report.h"

namespace dw {
class DataWindow;
}

namespace dw::view {

/// Edges a resize moves; none is a move.
enum Edge : std::uint8_t { kEdgeLeft = 1, kEdgeRight = 2, kEdgeTop = 4, kEdgeBottom = 8 };

/// The edges of a box within 3 px of a point inside or on it.
std::uint8_t grips_at(const rt::ReportRect& box, rt::ReportPoint point);

/// A move or resize of one object under the pointer.
struct Drag {
    rt::String object;
    std::uint8_t edges = 0;
    rt::ReportPoint press;
    rt::ReportRect start;  // the object's own x, y, width, height when the drag began
};

/// The box a drag gives with the pointer at `point`; sizes never go below 0.
rt::ReportRect dragged_box(const Drag& drag, rt::ReportPoint point);

/// The Modify text that gives an object a new box: only the values that change; "" when none does.
rt::String geometry_modify(const rt::String& name, const rt::ReportRect& from, const rt::ReportRect& to);

struct PageBreaks;

/// The pointer state of one control, and the page breaks it keeps between paints.
struct ControlState {
    rt::ReportPoint pointer;  // view coordinates (scroll positions added)
    std::optional<Drag> drag;
    rt::ReportRect applied;           // the box last applied during the drag
    std::int32_t visible_height = 0;  // of the last paint of the data view; 0 before the first
    // The breaks, and the layout revision, rows and row version they were made of.
    std::shared_ptr<const PageBreaks> breaks;
    std::uint64_t breaks_layout = 0;
    std::weak_ptr<const void> breaks_rows;
    std::uint64_t breaks_rows_version = 0;
};

/// Where a row of the report prints with its print setup: page, page count and pages across (the
/// answers of page(), pageCount() and PageCountAcross() for that row).
PageInfo page_info_of_row(DataWindow& report, std::int32_t row);
/// The first row on a page of the report as printed; 0 without rows.
std::int32_t first_row_on_page(DataWindow& report, std::int32_t page);
/// The first row of the page the control shows: in print preview the sheet at the vertical scroll
/// position, else the first page.
std::int32_t first_row_on_page(DataWindow& report);
/// The pointer shape the control shows at the last pointer position: the report's own `pointer` when it
/// names one, else the `pointer` of the object under the pointer, else "" (the default arrow).
rt::String pointer_shape(DataWindow& report);
/// Sheets in print preview stand one below the other with this gap (vertical units, before the zoom).
inline constexpr std::int32_t kSheetGap = 80;
/// The top of a preview sheet (0-based, pages across counted) at a preview zoom.
std::int64_t sheet_top(std::int32_t paper_height, std::int32_t sheet, std::int32_t zoom);

}  // namespace dw::view
