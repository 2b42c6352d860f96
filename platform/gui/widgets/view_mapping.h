// Layout units to viewport pixels of a report on screen at its zoom, and back.
#pragma once

#include <cmath>

#include <QPoint>

#include "platform/runtime/report/report.h"
#include "platform/runtime/units.h"

namespace gui {

struct ViewMapping {
    double scale = 1.0;  // the zoom as a factor

    /// The zoom in percent.
    double zoom() const { return scale * 100.0; }
    /// The viewport pixel of a layout point relative to the visible top-left.
    QPoint to_pixels(rt::ReportPoint units) const {
        return QPoint(static_cast<int>(std::lround(rt::units_to_px_x(static_cast<double>(units.x)) * scale)),
                      static_cast<int>(std::lround(rt::units_to_px_y(static_cast<double>(units.y)) * scale)));
    }
    /// The layout point of a viewport pixel.
    rt::ReportPoint to_units(QPoint px) const {
        return {rt::px_to_units_x(static_cast<std::int32_t>(std::lround(px.x() / scale))),
                rt::px_to_units_y(static_cast<std::int32_t>(std::lround(px.y() / scale)))};
    }
};

}  // namespace gui
