// A pointer position on the visible part of the canvas turned into one on the whole canvas.
#include "designer/canvas/uo_report.h"
#include "platform/runtime/value/number.h"

void uo_report::uf_absoluteposition(std::int16_t& xpos, std::int16_t& ypos) {
    ypos = static_cast<std::int16_t>(ypos + rt::text::to_int(describe(u"DataWindow.VerticalScrollPosition")));
    xpos = static_cast<std::int16_t>(xpos + rt::text::to_int(describe(u"DataWindow.HorizontalScrollPosition")));
}
