// The bands of the data view in reading order: group headers at group breaks, the detail rows, group
// trailers (innermost first) and the summary after the last row.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/view/geometry.h"
#include "platform/engine/view/row_data.h"

namespace dw::view {

/// One band as shown once: a detail for a row, a group header for the group's first row, a trailer for
/// its last row, the summary for the last row.
struct BandInstance {
    BandId band;
    std::int32_t row = 0;
    std::int32_t height = 0;
};
static_assert(sizeof(BandInstance) == 12, "the body flow holds one for every row");

/// The body of the data view, without the header and the footer. Bands of height 0 are left out.
std::vector<BandInstance> body_flow(const LayoutGeometry& geometry, const RowData& rows);

}  // namespace dw::view
