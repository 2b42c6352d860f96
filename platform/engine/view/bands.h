// The objects of each band, and the drawing of one band with what its columns and computed fields show.
#pragma once

#include <vector>

#include "platform/engine/view/display_list.h"
#include "platform/engine/view/draw.h"
#include "platform/engine/view/geometry.h"
#include "platform/engine/view/row_data.h"

namespace dw::view {

/// What columns and computed fields show: their names and expressions, or their values.
enum class Content : std::uint8_t { Definition, Data };

/// The objects of every band and layer in stacking order, indexed once, with each object's plan.
class BandObjects {
public:
    explicit BandObjects(const LayoutGeometry& geometry);
    const std::vector<const PlacedObject*>& of(BandId band) const;
    /// The plan of an object of the geometry.
    const ObjectPlan& plan(const PlacedObject& placed) const;

private:
    const PlacedObject* first_ = nullptr;
    std::vector<ObjectPlan> plans_;  // by the object's place in the geometry
    std::vector<const PlacedObject*> header_, detail_, summary_, footer_, foreground_, background_, none_;
    std::vector<std::vector<const PlacedObject*>> group_headers_, group_trailers_;
};

/// What an object shows at a row (null for the object's own caption).
rt::String content_of(const LayoutGeometry& geometry, const PlacedObject& placed, std::int32_t row, const RowData& rows,
                      const PageInfo& page, Content content);

/// True for a column shown as a check box.
bool is_check_box(const LayoutObject& object);
/// The side of a check box's square (13 px).
inline constexpr std::int32_t kCheckSideX = 59;
inline constexpr std::int32_t kCheckSideY = 52;
/// Draws a check box column: its field, the square, ticked when `value` is the "on" value, and its text.
void draw_check_box(const PlacedObject& placed, rt::ReportPoint origin, const rt::String& value,
                    const DrawContext& context, DisplayList& out);

/// The cell lines of a grid report: 1 px, grey.
inline constexpr std::int32_t kGridPenWidth = 5;
inline constexpr std::uint32_t kGridColour = 12632256;

/// The lines of a grid report's header or detail band: under the band and after each detail cell.
void draw_grid_lines(const LayoutGeometry& geometry, const BandObjects& bands, BandId band, rt::ReportPoint origin,
                     DisplayList& out);

/// Draws every object of a band whose top edge is at `origin`; a grid report adds its cell lines.
void draw_band(const LayoutGeometry& geometry, const BandObjects& bands, BandId band, std::int32_t row,
               rt::ReportPoint origin, const RowData& rows, const PageInfo& page, Content content, DisplayList& out);

}  // namespace dw::view
