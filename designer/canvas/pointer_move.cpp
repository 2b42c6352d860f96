// The pointer move: the preview of the drag the press armed (group outline, band bar, line, rubber band), or,
// with no drag under way, the undo stack's bound.
#include <algorithm>
#include <cstdlib>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "platform/runtime/object/runtime.h"

namespace {

// The group outline and the rubber band share the name `sz__sel_range`, so the same destroy
// statement clears either of them.
rt::String rectangle_command(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    return u"create rectangle(name=sz__sel_range band=detail x='" + canvas::num(x) + u"' y='" + canvas::num(y) +
           u"' height='" + canvas::num(height) + u"' width='" + canvas::num(width) +
           u"' brush.hatch='7' brush.color='553648127' pen.style='0' pen.width='5' "
           u"pen.color='8421504' background.mode='2' background.color='8421504')";
}

rt::String line_command(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return u"create line(name=sz__line_move band=detail x1='" + canvas::num(x1) + u"' y1='" + canvas::num(y1) +
           u"' x2='" + canvas::num(x2) + u"' y2='" + canvas::num(y2) +
           u"' pen.style='0' pen.width='5' pen.color='8421504' background.mode='2' background.color='8421504') ";
}

}  // namespace

rt::String uo_report::dragged_line() {
    // Only the line the press took hold of is dragged, and only while it is selected and still a line.
    if (drag_line_.empty() || drag_line_.is_null()) return rt::String();
    // The selection can change between the press and a later move or release, so both handlers ask
    // here again before they use the line.
    if (!is_selected(drag_line_)) return rt::String();
    if (describe(drag_line_ + u".type") != u"line") return rt::String();
    return drag_line_;
}

// `left` and `top` are the new upper left corner of the line's box; size and direction are kept. A
// line from (100,50) to (40,80) moved to left 10, top 20 has w 60 and h 30 and becomes (70,20) to
// (10,50).
uo_report::LineEnds uo_report::moved_line_ends(const rt::String& line, std::int32_t left, std::int32_t top) {
    const std::int32_t x1 = canvas::number(describe(line + u".x1")), y1 = canvas::number(describe(line + u".y1"));
    const std::int32_t x2 = canvas::number(describe(line + u".x2")), y2 = canvas::number(describe(line + u".y2"));
    const std::int32_t w = std::abs(x1 - x2), h = std::abs(y1 - y2);
    return {x1 < x2 ? left : left + w, y1 < y2 ? top : top + h, x1 < x2 ? left + w : left, y1 < y2 ? top + h : top};
}

std::int32_t uo_report::ue_mousemove(std::uint32_t, std::int16_t xpos, std::int16_t ypos) {
    if (il_design == 0 || armed()) return rt::message().return_value;
    if (xpos <= 0) xpos = 2;
    if (ypos <= 0) ypos = 2;
    // The position is changed in place by the scroll offsets, so `x` and `y` must be read after
    // this call.
    uf_absoluteposition(xpos, ypos);
    const std::int32_t x = xpos, y = ypos;

    if (il_movebeg == 1) {
        if (il_moverect == 0) {
            modify(rectangle_command(il_moverectx, il_moverecty, il_moverectwidth, il_moverectheight));
            // Besides marking the outline as created, this flag tells the release that the group
            // was really dragged; without it the release only restores `moveable`.
            il_moverect = 1;
        } else {
            // The outline keeps its distance from the pointer: a box at x 100 pressed at 130
            // stands at 120 once the pointer is at 150.
            modify(u"sz__sel_range.x=" + canvas::num(il_moverectx + x - il_movebegxpos) + u" sz__sel_range.y=" +
                   canvas::num(il_moverecty + y - il_movebegypos) + u" ");
        }
    } else if (canvas::starts_with(is_mouse, u"sz__band")) {
        modify(u"datawindow.pointer='SizeNS!'");
        std::int32_t bound = 0;
        for (std::size_t i = 0; i < istr_band.size(); ++i) {
            if (istr_band[i].bname != is_mouse) continue;
            // A bar stops 60 units below the one before it in `istr_band`, and the first stops at
            // 2. With the previous bar at y 200, a drag to 230 is held at 260.
            bound = i == 0 ? 2 : canvas::number(describe(istr_band[i - 1].bname + u".y")) + 60;
            break;
        }
        // Only the bar moves during the drag. The release reads its y back and has `uf_bandmove`
        // work out the change to the bands.
        modify(is_mouse + u".y=" + canvas::num(y <= bound ? bound : y));
    } else if (il_mid_x >= 0) {
        const rt::String line = dragged_line();
        if (line.empty()) {  // the line is gone or no longer selected: the drag ends, its preview with it
            // `il_line` is 1 only once the preview has been created, so there is nothing to
            // destroy before that.
            if (il_line == 1) modify(u"destroy sz__line_move");
            end_line_drag();
            return rt::message().return_value;
        }
        // `il_mid_x` and `il_mid_y` hold how far inside the line's box it was grabbed. Grabbed 15
        // from the left edge, with the pointer at 200, the box starts at 185.
        const auto [ax, ay, bx, by] = moved_line_ends(line, x - il_mid_x, y - il_mid_y);
        if (il_line == 0) {
            modify(u"datawindow.pointer='Cross!' ");
            modify(line_command(ax, ay, bx, by));
            il_line = 1;
        } else {
            modify(u"sz__line_move.x1=" + canvas::num(ax) + u" sz__line_move.y1=" + canvas::num(ay) +
                   u" sz__line_move.x2=" + canvas::num(bx) + u" sz__line_move.y2=" + canvas::num(by) + u" ");
        }
    } else if (il_sel_x1 > 0) {
        // The band can be pulled in any direction from its anchor: an anchor at x 300 and a
        // pointer at 120 give x 120 and width 180.
        const std::int32_t fx = std::min(il_sel_x1, x), fy = std::min(il_sel_y1, y);
        const std::int32_t fw = std::abs(x - il_sel_x1), fh = std::abs(y - il_sel_y1);
        if (il_rectangle == 0) {
            modify(rectangle_command(fx, fy, fw, fh));
            il_rectangle = 1;
        } else {
            modify(u"sz__sel_range.x=" + canvas::num(fx) + u" sz__sel_range.y=" + canvas::num(fy) +
                   u" sz__sel_range.width=" + canvas::num(fw) + u" sz__sel_range.height=" + canvas::num(fh) + u" ");
        }
    } else {
        trim_undo();
    }
    return rt::message().return_value;
}
