// Where the canvas's popup menu was asked for: the point of the right press and the object under it.
#pragma once

#include <cstdint>

#include "platform/runtime/value/string.h"

namespace canvas {

/// A base of uo_report, so that its members keep their names.
struct PopupPoint {
    std::int32_t ll_popx = -1;
    std::int32_t ll_popy = -1;
    rt::String idw_dwo;  // name of the object under the last right press

    void note_popup(std::int32_t x, std::int32_t y, const rt::String& dwo) {
        ll_popx = x;
        ll_popy = y;
        idw_dwo = dwo;
    }
};

}  // namespace canvas
