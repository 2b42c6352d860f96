// Select all: every object of the report, once each and in record order, with its handles.
#include <unordered_set>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"

void uo_report::ue_selectall() {
    const std::size_t count = istr_objs.size();
    is_obj.clear();
    std::unordered_set<std::u16string> written;
    for (std::size_t i = 0; i < count && i < istr_objs.size(); ++i) {
        const rt::String name = istr_objs[i].obj;
        if (canvas::starts_with(name, u"sz__")) continue;
        if (!written.insert(std::u16string(name.view())).second) continue;
        is_obj.push_back(name);
        uf_add_dot(name, adddot);
    }
}
