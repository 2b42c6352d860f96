// The double-click: the property sheet opened on the current object, band bar or report, and its answer
// applied to the canvas.
#include <algorithm>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "platform/runtime/object/runtime.h"

std::int32_t uo_report::doubleclicked(std::int16_t xpos, std::int16_t ypos, std::int32_t, const rt::String&) {
    if (il_design == 0 || is_mouse.empty() || is_mouse.is_null()) return rt::message().return_value;
    if (selected_count() > 1) return rt::message().return_value;
    uf_absoluteposition(xpos, ypos);

    const rt::String type = describe(is_mouse + u".type");
    std::int32_t top;
    if (type == u"line") {
        top = std::min(canvas::number(describe(is_mouse + u".y1")), canvas::number(describe(is_mouse + u".y2")));
    } else {
        top = canvas::number(describe(is_mouse + u".y"));
    }
    const std::int32_t origin = band_origin(top);

    const rt::String answer = open_property_sheet();
    if (answer.empty()) return rt::message().return_value;
    apply_sheet_answer(answer, type, origin, u"");
    ue_lbuttondown(redrawdots, xpos, ypos);
    return rt::message().return_value;
}
