// uf_multi_modify: the selected objects aligned, spaced or sized against the reference object, in one Modify.
#include <cstdlib>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"

namespace {

// Rounds down to a 16-bit whole number; beyond its range the value is 0.
std::int32_t floor16(double v) { return rt::text::floor_int16(v); }

}  // namespace

// The first non-empty entry of `is_obj` is the reference and is never changed itself. Every later
// entry adds its clauses to `ls_modify`, and the whole text is applied once after the loop. Until
// then `describe` still returns the old positions and sizes, so no object's result depends on a
// clause written for an earlier one.
void uo_report::uf_multi_modify(const rt::String& context) {
    if (il_design == 0) return;
    if (is_obj.size() <= 1) return;
    using canvas::num;
    auto get = [&](const rt::String& n, const char16_t* p) { return describe(n + u"." + p); };
    auto val = [&](const rt::String& n, const char16_t* p) { return canvas::number(get(n, p)); };
    const std::u16string_view c = context.view();
    const bool spacing = c == u"xmid" || c == u"ymid" || c == u"ycenter" || c == u"xcenter";
    // For an unlisted context the loop does not run. `ls_modify` then stays empty, and only the
    // closing calls after the loop are made.
    const bool known =
        spacing || c == u"x" || c == u"y" || c == u"width" || c == u"height" || c == u"xpos" || c == u"ypos";
    rt::String ls_modify;
    bool have_reference = false;
    bool have_second = false;
    rt::String value;       // a reference value carried over as text
    std::int32_t edge = 0;  // a computed reference value
    std::int32_t gap = 0, prev_pos = 0, prev_size = 0;
    for (std::size_t i = 0; known && i < is_obj.size(); ++i) {
        const rt::String& n = is_obj[i];
        // A Ctrl press on a selected object blanks its entry instead of erasing it, so gaps are
        // normal here. The size test above counts them as well: with one real object left, that
        // object becomes the reference and no clause is written.
        if (n.empty() || n.is_null()) continue;
        const bool line = describe(n + u".type") == u"line";
        // Lines are skipped before the reference is chosen, so a line that stands first in the
        // selection cannot serve as the reference for spacing or centring.
        if (spacing && line) continue;
        auto clause = [&](const char16_t* p, const rt::String& v) { ls_modify += n + u"." + p + u"=" + v + u" "; };
        if (!have_reference) {
            have_reference = true;
            if (c == u"x") value = line ? get(n, u"x1") : get(n, u"x");
            else if (c == u"y") value = line ? get(n, u"y1") : get(n, u"y");
            // A line's horizontal extent counts as a width whichever way it runs, as its height does.
            else if (c == u"width") edge = line ? std::abs(val(n, u"x2") - val(n, u"x1")) : val(n, u"width");
            else if (c == u"height") edge = line ? std::abs(val(n, u"y2") - val(n, u"y1")) : val(n, u"height");
            else if (c == u"xpos") {
                value = line ? get(n, u"x2") : num(val(n, u"x") + val(n, u"width"));
            } else if (c == u"ypos") {
                // The lower end of a line is whichever y is larger, because a line may run
                // upwards.
                if (line) value = val(n, u"y2") >= val(n, u"y1") ? get(n, u"y2") : get(n, u"y1");
                else value = num(val(n, u"y") + val(n, u"height"));
            } else if (c == u"xmid") {
                prev_pos = val(n, u"x");
                prev_size = val(n, u"width");
            } else if (c == u"ymid") {
                prev_pos = val(n, u"y");
                prev_size = val(n, u"height");
            } else if (c == u"ycenter") {
                // The centre is rounded down: x 10 and width 25 give 22.5, kept as 22.
                edge = floor16(val(n, u"x") + val(n, u"width") / 2.0);
            } else if (c == u"xcenter") {
                edge = floor16(val(n, u"y") + val(n, u"height") / 2.0);
            }
            continue;
        }
        if (c == u"x") {
            if (!line) clause(u"x", value);
            else {
                // Both ends shift by the same amount, so the line keeps its length and slope. With
                // a reference of 100 and a line from x1 40 to x2 90, `d` is 60 and x2 becomes 150.
                const std::int32_t d = canvas::number(value) - val(n, u"x1");
                clause(u"x1", value);
                clause(u"x2", num(val(n, u"x2") + d));
            }
        } else if (c == u"y") {
            // The upper end is the one aligned, so which y receives the reference value depends on
            // the direction the line runs.
            if (!line) clause(u"y", value);
            else if (val(n, u"y1") <= val(n, u"y2")) {
                const std::int32_t d = canvas::number(value) - val(n, u"y1");
                clause(u"y1", value);
                clause(u"y2", num(val(n, u"y2") + d));
            } else {
                const std::int32_t d = canvas::number(value) - val(n, u"y2");
                clause(u"y2", value);
                clause(u"y1", num(val(n, u"y1") + d));
            }
        } else if (c == u"width") {
            if (line) clause(u"x2", num(val(n, u"x1") + edge));
            else clause(u"width", num(edge));
        } else if (c == u"height") {
            if (line) clause(u"y2", num(val(n, u"y1") + edge));
            else clause(u"height", num(edge));
        } else if (c == u"xpos") {
            const std::int32_t e = canvas::number(value);
            // Right edges are matched by moving the object, not by resizing it: an edge of 150 and
            // a width of 30 give x 120.
            if (!line) clause(u"x", num(e - val(n, u"width")));
            else {
                const std::int32_t d = e - val(n, u"x2");
                clause(u"x2", value);
                clause(u"x1", num(val(n, u"x1") + d));
            }
        } else if (c == u"ypos") {
            const std::int32_t e = canvas::number(value);
            if (!line) clause(u"y", num(e - val(n, u"height")));
            else if (val(n, u"y2") >= val(n, u"y1")) {
                const std::int32_t d = e - val(n, u"y2");
                clause(u"y2", value);
                clause(u"y1", num(val(n, u"y1") + d));
            } else {
                const std::int32_t d = e - val(n, u"y1");
                clause(u"y1", value);
                clause(u"y2", num(val(n, u"y2") + d));
            }
        } else if (c == u"xmid" || c == u"ymid") {
            const bool horizontal = c == u"xmid";
            const std::int32_t pos = val(n, horizontal ? u"x" : u"y");
            const std::int32_t size = val(n, horizontal ? u"width" : u"height");
            // The second object only fixes the gap and stays where it is. With the first at x 10,
            // width 20, and the second at x 50, width 30, the gap is 20, so a third goes to 20 +
            // 50 + 30 = 100. Overlapping objects give a negative gap, which is repeated in the
            // same way.
            if (!have_second) {
                have_second = true;
                gap = pos - (prev_pos + prev_size);
                prev_pos = pos;
                prev_size = size;
                continue;
            }
            const std::int32_t placed = gap + prev_pos + prev_size;
            clause(horizontal ? u"x" : u"y", num(placed));
            // The computed position is carried on, because `describe` would still return the one
            // from before the pending Modify.
            prev_pos = placed;
            prev_size = size;
        } else if (c == u"ycenter") {
            clause(u"x", num(floor16(edge - val(n, u"width") / 2.0)));
        } else if (c == u"xcenter") {
            clause(u"y", num(floor16(edge - val(n, u"height") / 2.0)));
        }
    }
    uf_modify(ls_modify, u"多对齐方式");
    // With `redrawdots` the press handler returns before its selection rules, so this only takes
    // the handles off and puts them back at the objects' new places; the selection stays.
    ue_lbuttondown(redrawdots, 0, 0);
}
