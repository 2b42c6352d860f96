// The control's views on screen: the definition view (each band once, no rows) and the data view (header,
// group headers, rows, group trailers, summary, footer), with what lies under a point of either.
#pragma once

#include <vector>

#include "platform/engine/view/bands.h"
#include "platform/engine/view/display_list.h"
#include "platform/engine/view/geometry.h"
#include "platform/engine/view/row_data.h"

namespace dw::view {

/// One band on screen: where it starts, its height and the row it shows (0 for none).
struct BandSpan {
    BandId band;
    std::int32_t top = 0;
    std::int32_t height = 0;
    std::int32_t row = 0;
};

/// The object under a point and its row; `object` null over no object.
struct Hit {
    const LayoutObject* object = nullptr;
    std::int32_t row = 0;
};

/// True when a point lies on an object placed with its band at `origin`; lines within max(pen width, 3 px).
bool object_contains(const PlacedObject& placed, rt::ReportPoint origin, rt::ReportPoint point);

/// One view of the control in view coordinates (scroll positions not applied).
class ScreenView {
public:
    ScreenView(const LayoutGeometry& geometry, const RowData& rows, bool definition);

    const std::vector<BandSpan>& bands() const { return spans_; }
    /// The height of the whole view.
    std::int32_t height() const;
    /// What the part of the view inside `visible` draws, in view coordinates.
    DisplayList render(const rt::ReportRect& visible) const;
    /// The topmost object under a point: the foreground layer, then the band's objects front to back, then
    /// the background layer.
    Hit hit(rt::ReportPoint point) const;
    /// Where the band of an object starts on screen, for the instance that holds a point (or the first one).
    std::optional<BandSpan> span_at(std::int32_t y) const;

private:
    const LayoutGeometry& geometry_;
    const RowData& rows_;
    bool definition_;
    BandObjects objects_;
    std::vector<BandSpan> spans_;
};

}  // namespace dw::view
