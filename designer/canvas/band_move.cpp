// Moving a band bar: the Modify text that moves everything below the bar with it, hides what a shrinking band
// passes over and shows it again when the band grows back; with no bar named it opens or closes a gap.
#include <algorithm>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"

rt::String uo_report::uf_bandmove(const rt::String& as_obj, std::int16_t orgpos, std::int16_t newpos) {
    if (newpos == orgpos) return u"";
    if (as_obj == u"sz__bandfooter") return u"";
    const bool gap = as_obj.empty() || as_obj.is_null();
    const std::int32_t lift = as_obj == u"sz__bandheader" ? 0 : 60;
    const std::int32_t o = orgpos + lift;
    const std::int32_t n = newpos + lift;
    const std::int32_t d = n - o;

    rt::String text;
    for (s_dwdyn_objs& r : istr_objs) {
        if (r.obj.empty() || r.obj.is_null() || (!gap && r.obj == as_obj)) continue;
        const bool line = describe(r.obj + u".type") == u"line";
        std::int32_t y = 0, y1 = 0, y2 = 0;
        if (line) {
            y1 = canvas::number(describe(r.obj + u".y1"));
            y2 = canvas::number(describe(r.obj + u".y2"));
        } else {
            y = canvas::number(describe(r.obj + u".y"));
        }
        const std::int32_t top = line ? std::min(y1, y2) : y;
        const rt::String visible = describe(r.obj + u".visible");
        const bool marked = !gap && r.band == as_obj;
        if ((line ? top > o : top >= o) && visible != u"0" && !marked) {
            if (line)
                text += r.obj + u".y1=" + canvas::num(y1 + d) + u" " + r.obj + u".y2=" + canvas::num(y2 + d) + u" ";
            else text += r.obj + u".y=" + canvas::num(std::max(0, y + d)) + u" ";
        }
        if (gap) continue;
        if (newpos < orgpos) {
            if (newpos <= top && top < orgpos && visible == u"1") {
                text += r.obj + u".visible='0' ";
                r.band = as_obj;
            }
        } else if (visible == u"0" && marked && top < n) {
            text += r.obj + u".visible='1' ";
            if (line) text += r.obj + u".y1=" + canvas::num(y1) + u" " + r.obj + u".y2=" + canvas::num(y2) + u" ";
            else text += r.obj + u".y=" + canvas::num(y) + u" ";
            r.band = u"";
        }
    }
    return text;
}
