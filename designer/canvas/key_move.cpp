// Arrow-key moves and resizes of the selection: one Modify text per key press, then the handles follow.
#include "designer/canvas/canvas_text.h"
#include "designer/canvas/key_commands.h"
#include "designer/canvas/uo_report.h"

namespace canvas {

namespace {

bool skipped(const rt::String& name) { return name.empty() || name.is_null() || starts_with(name, u"sz__"); }

}  // namespace

std::optional<rt::String> key_move_text(uo_report& canvas, std::size_t bound, bool horizontal, std::int32_t step) {
    const auto& sel = canvas.is_obj;
    const std::u16string_view axis = horizontal ? u"x" : u"y";
    rt::String ls_modify;
    // True when a new value leaves the canvas in the direction of travel.
    auto outside = [&](std::int32_t v) { return step > 0 ? v > uo_report::maxwidth : v < 0; };
    for (std::size_t i = 0; i < bound && i < sel.size(); ++i) {
        const rt::String name = sel[i];
        if (skipped(name)) continue;
        if (canvas.describe(name + u".type") == u"line") {
            for (const char16_t* end : {u"1", u"2"}) {
                const rt::String path = name + u"." + axis + end;
                const std::int32_t v = add32(number(canvas.describe(path)), step);
                if (outside(v)) return std::nullopt;
                ls_modify += path + u"=" + num(v) + u" ";
            }
        } else {
            const rt::String path = name + u"." + axis;
            const std::int32_t v = add32(number(canvas.describe(path)), step);
            if (outside(v)) return std::nullopt;
            ls_modify += path + u"=" + num(v) + u" ";
        }
    }
    return ls_modify;
}

rt::String key_resize_text(uo_report& canvas, std::size_t bound, bool horizontal, std::int32_t step) {
    const auto& sel = canvas.is_obj;
    rt::String ls_modify;
    for (std::size_t i = 0; i < bound && i < sel.size(); ++i) {
        const rt::String name = sel[i];
        if (skipped(name)) continue;
        const bool line = canvas.describe(name + u".type") == u"line";
        const rt::String path = name + (line ? (horizontal ? u".x2" : u".y2") : (horizontal ? u".width" : u".height"));
        ls_modify += path + u"=" + num(add32(number(canvas.describe(path)), step)) + u" ";
    }
    return ls_modify;
}

void key_apply(uo_report& canvas, const rt::String& modify) {
    if (canvas.uf_modify(modify, u"移动失败") > 0) canvas.ue_lbuttondown(uo_report::redrawdots, 0, 0);
}

}  // namespace canvas
