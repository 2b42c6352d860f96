// Bring to front and send to back: the engine's stacking order and the records' stacking keys, by which the
// save orders the objects.
#include <algorithm>
#include <limits>

#include "designer/canvas/uo_report.h"

void uo_report::ue_bringtofront(bool ab_bringtofront) {
    const std::size_t n = is_obj.size();
    for (std::size_t i = 0; i < n && i < is_obj.size(); ++i) {
        const rt::String name = is_obj[i];
        if (name.empty() || name.is_null()) continue;
        set_position(name, u"detail", ab_bringtofront);
        std::int32_t key = 0;
        if (ab_bringtofront) {
            uf_bandfront();
            key = -2147483647;
            for (const auto& r : istr_objs) key = std::max(key, r.position);
        } else {
            key = std::numeric_limits<std::int32_t>::max();
            for (const auto& r : istr_objs) key = std::min(key, r.position);
        }
        for (auto r = istr_objs.rbegin(); r != istr_objs.rend(); ++r) {
            if (r->obj == name) {
                r->position = ab_bringtofront ? key + 1 : key - 1;
                break;
            }
        }
    }
}
