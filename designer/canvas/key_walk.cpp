// Ctrl+arrow: the selection walks from its last object to every object that lies that way and overlaps it
// across the direction of travel, in record order.
#include "designer/canvas/canvas_text.h"
#include "designer/canvas/key_commands.h"
#include "designer/canvas/uo_report.h"

namespace canvas {

namespace {

struct Place {
    std::int32_t x = 0, y = 0, extent = 0;
};

}  // namespace

void key_walk(uo_report& canvas, std::size_t bounds, Walk direction) {
    const bool across_rows = direction == Walk::right || direction == Walk::left;
    const char16_t* extent = across_rows ? u".height" : u".width";
    rt::String anchor;
    for (std::size_t i = canvas.is_obj.size(); i-- > 0;) {
        if (!canvas.is_obj[i].empty() && !canvas.is_obj[i].is_null()) {
            anchor = canvas.is_obj[i];
            break;
        }
    }
    if (anchor.empty()) return;
    Place a;
    a.x = number(canvas.describe(anchor + u".x"));
    a.y = number(canvas.describe(anchor + u".y"));
    a.extent = number(canvas.describe(anchor + extent));
    const bool anchor_helper = starts_with(anchor, u"sz__");

    canvas.uf_dealwithdot(uo_report::deldot);
    canvas.is_obj.clear();

    for (std::size_t r = 0; r < bounds && r < canvas.istr_objs.size(); ++r) {
        const rt::String name = canvas.istr_objs[r].obj;
        if (name.empty() || name.is_null() || starts_with(name, u"sz__")) continue;
        Place c;
        c.y = number(canvas.describe(name + u".y"));
        c.x = number(canvas.describe(name + u".x"));
        c.extent = number(canvas.describe(name + extent));
        bool that_way = false;
        switch (direction) {
            case Walk::right: that_way = c.x >= a.x; break;
            case Walk::left: that_way = c.x <= a.x; break;
            case Walk::up: that_way = c.y <= a.y; break;
            case Walk::down: that_way = c.y >= a.y; break;
        }
        // Across the direction of travel: y spans for a row, x spans for a column; touching edges count.
        const std::int32_t cp = across_rows ? c.y : c.x, ap = across_rows ? a.y : a.x;
        const bool overlaps = (cp >= ap && cp <= add32(ap, a.extent)) || (cp <= ap && add32(cp, c.extent) >= ap);
        if (anchor_helper || !that_way || !overlaps) continue;
        canvas.is_obj.push_back(name);
        canvas.uf_add_dot(name, uo_report::adddot);
    }
}

}  // namespace canvas
