// The rubber band's selection: what a dragged rectangle catches, and the alignment reference it puts first.
#include <algorithm>
#include <limits>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"

// Replaces the selection with every recorded object the rectangle catches, in the order of
// `istr_objs`, and gives each one handles. The corners may come in any order.
void uo_report::uf_sel_range(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    is_obj.clear();
    const std::int32_t left = std::min<std::int32_t>(x1, x2), top = std::min<std::int32_t>(y1, y2);
    const std::int32_t right = std::max<std::int32_t>(x1, x2), bottom = std::max<std::int32_t>(y1, y2);
    for (std::size_t i = 0; i < istr_objs.size(); ++i) {
        const rt::String n = istr_objs[i].obj;
        // Blank names stand for removed objects, and `sz__` names are the canvas's own helpers,
        // which must not become part of the selection.
        if (n.empty() || n.is_null() || canvas::starts_with(n, u"sz__")) continue;
        canvas::ObjectPaths path(n.view());
        const rt::String type = describe(path(u"type"));
        auto v = [&](const char16_t* p) { return canvas::number(describe(path(p))); };
        bool caught;
        if (type == u"line") {
            const std::int32_t ax = v(u"x1"), ay = v(u"y1"), bx = v(u"x2"), by = v(u"y2");
            auto inside = [&](std::int32_t x, std::int32_t y) {
                return left <= x && x <= right && top <= y && y <= bottom;
            };
            // Catches a line that runs through the rectangle from side to side with neither end
            // inside. For a rectangle from 100 to 200 both ways, a line from (50,150) to (250,160)
            // is caught here.
            const bool across = ((ax < left && bx > right) || (bx < left && ax > right)) && top < ay && ay < bottom &&
                                top < by && by < bottom;
            const bool down = left < ax && ax < right && left < bx && bx < right &&
                              ((ay < top && by > bottom) || (by < top && ay > bottom));
            caught = inside(ax, ay) || inside(bx, by) || across || down;
        } else if (type == u"!") {
            // `describe` answers "!" for an object the report does not have, so a leftover record
            // is passed over.
            caught = false;
        } else {
            const std::int32_t x = v(u"x"), y = v(u"y"), w = v(u"width"), h = v(u"height");
            // Partial overlap is enough, but touching is not: with the left edge at 100, an object
            // at x 60 and width 40 ends exactly at 100 and is not caught.
            caught = x < right && x + w > left && y + h > top && y < bottom;
        }
        if (!caught) continue;
        is_obj.push_back(n);
        uf_add_dot(n, adddot);
    }
}

// Moves the alignment reference to the front, where `uf_multi_modify` looks for it: the leftmost
// object after a drag to the right, the one with the rightmost edge after a drag to the left.
void uo_report::uf_resort_selectedobjs(std::int16_t ai_begx, std::int16_t ai_begy, std::int16_t ai_endx,
                                       std::int16_t ai_endy) {
    if (is_obj.size() < 2) return;
    // A drag without extent on an axis counts as one unit right or down, so begin and end always
    // differ and exactly one of the four directions below applies.
    std::int32_t endx = ai_endx == ai_begx ? ai_endx + 1 : ai_endx;
    std::int32_t endy = ai_endy == ai_begy ? ai_endy + 1 : ai_endy;
    if (ai_begx <= endx && ai_begy < endy) il_sel_direct = rightdown;
    if (ai_begx < endx && ai_begy >= endy) il_sel_direct = rightup;
    if (ai_begx >= endx && ai_begy < endy) il_sel_direct = leftdown;
    if (ai_begx > endx && ai_begy >= endy) il_sel_direct = leftup;

    const bool rightwards = il_sel_direct == rightdown || il_sel_direct == rightup;
    std::size_t chosen = is_obj.size();
    std::int32_t best =
        rightwards ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    for (std::size_t i = 0; i < is_obj.size(); ++i) {
        const rt::String& n = is_obj[i];
        canvas::ObjectPaths path(n.view());
        // Lines are never made the reference. If only lines were caught, `chosen` keeps its
        // starting value and the order is left alone.
        if (describe(path(u"type")) == u"line") continue;
        const std::int32_t x = canvas::number(describe(path(u"x")));
        if (rightwards) {
            // The comparison is strict, so of several objects at the same x the earliest one stays
            // chosen.
            if (chosen == is_obj.size() || x < best) best = x, chosen = i;
        } else {
            const std::int32_t edge = x + canvas::number(describe(path(u"width")));
            if (chosen == is_obj.size() || edge > best) best = edge, chosen = i;
        }
    }
    if (chosen == is_obj.size() || chosen == 0) return;
    // The name is copied because the erase shifts the entries; the other objects keep their
    // relative order.
    const rt::String reference = is_obj[chosen];
    is_obj.erase(is_obj.begin() + static_cast<std::ptrdiff_t>(chosen));
    is_obj.insert(is_obj.begin(), reference);
}
