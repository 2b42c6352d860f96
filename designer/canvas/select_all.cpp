// Select all: every object named by the canvas's records, helper objects left out, with its handles.
#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"

#include <unordered_set>

void uo_report::ue_selectall() {
    std::unordered_set<std::u16string> written;
    std::size_t next = 0;
    for (const auto& record : istr_objs) {
        const rt::String name = record.obj;
        if (canvas::starts_with(name, u"sz__")) continue;
        if (!written.insert(std::u16string(name.view())).second) continue;
        if (next < is_obj.size()) {
            is_obj[next] = name;
        } else {
            is_obj.push_back(name);
        }
        ++next;
        uf_add_dot(name, adddot);
    }
}
