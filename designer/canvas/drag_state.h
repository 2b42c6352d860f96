// The canvas's drag state in the groups that start, move and end together: the rubber band, the move of a
// selected group and the drag of a line. Each is a base of uo_report, so its members keep their names.
#pragma once

#include <algorithm>
#include <cstdint>

namespace canvas {

/// The rubber band of a press on empty canvas: its anchor (none while il_sel_x1 < 0), whether its frame has
/// been drawn, and the direction in which it was drawn.
struct RubberBand {
    std::int32_t il_rectangle = -1;
    std::int32_t il_sel_x1 = -1;
    std::int32_t il_sel_y1 = -1;
    std::int32_t il_sel_direct = -1;

    /// No band any more: no anchor and no frame.
    void drop_rubber_band() {
        il_rectangle = 0;
        il_sel_x1 = -1;
    }
};

/// The move of a selected group: the press point and the box around the objects, drawn once the pointer moves.
struct GroupDrag {
    std::int32_t il_movebeg = 0;
    std::int32_t il_moverect = 0;
    std::int32_t il_moverectx = 999999;
    std::int32_t il_moverecty = 999999;
    std::int32_t il_moverectwidth = -999999;
    std::int32_t il_moverectheight = -999999;
    std::int32_t il_movebegxpos = 0;
    std::int32_t il_movebegypos = 0;
    std::int32_t il_moveendxpos = 0;
    std::int32_t il_moveendypos = 0;

    /// Widens the box (its right and bottom edges kept in width and height) to take in one object.
    void take_into_box(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
        il_moverectx = std::min(il_moverectx, left);
        il_moverecty = std::min(il_moverecty, top);
        il_moverectwidth = std::max(il_moverectwidth, left + width);
        il_moverectheight = std::max(il_moverectheight, top + height);
    }
    /// Turns the box's edges into its size and starts the move from the press point; the box is not drawn yet.
    void start_group_drag(std::int32_t xpos, std::int32_t ypos) {
        il_moverectwidth -= il_moverectx;
        il_moverectheight -= il_moverecty;
        il_movebeg = 1;
        il_moverect = 0;
        il_movebegxpos = xpos;
        il_movebegypos = ypos;
    }
    /// No move any more, and an empty box for the next one.
    void end_group_drag() {
        il_movebeg = 0;
        il_moverect = 0;
        il_moverectx = 999999;
        il_moverecty = 999999;
        il_moverectwidth = -999999;
        il_moverectheight = -999999;
        il_movebegxpos = 0;
        il_movebegypos = 0;
    }
};

/// The drag of a line: where the press lay from the line's top-left end (none while il_mid_x < 0) and
/// whether its preview has been drawn.
struct LineDrag {
    std::int32_t il_line = -1;
    std::int32_t il_mid_x = -1;
    std::int32_t il_mid_y = -1;

    void start_line_drag(std::int32_t mid_x, std::int32_t mid_y) {
        il_mid_x = mid_x;
        il_mid_y = mid_y;
        il_line = 0;
    }
    /// No drag any more and no preview.
    void end_line_drag() {
        il_mid_x = -1;
        il_line = 0;
    }
};

}  // namespace canvas
