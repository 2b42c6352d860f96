// Delete: the selected objects destroyed in one Modify, with one undo entry each.
#include "designer/canvas/uo_report.h"

void uo_report::ue_delete() {
    const rt::String syntax = describe(u"datawindow.syntax");
    rt::String ls_modify;
    std::vector<std::pair<rt::String, rt::String>> noted;  // caption and inverse of each deleted object
    std::vector<std::pair<std::size_t, rt::String>> cleared_records, cleared_selection;
    for (std::size_t i = 0; i < is_obj.size(); ++i) {
        const rt::String name = is_obj[i];
        if (name.empty() || name.is_null()) continue;
        uf_add_dot(name, deldot);
        const rt::String definition = uf_get_properties(syntax, name);
        if (definition.empty()) continue;
        noted.emplace_back(u"删除对象" + name, u"create " + definition);
        ls_modify += u"destroy " + name + u" ";
        for (std::size_t r = 0; r < istr_objs.size(); ++r) {
            if (istr_objs[r].obj == name) {
                cleared_records.emplace_back(r, name);
                istr_objs[r].obj = u"";
            }
        }
        cleared_selection.emplace_back(i, name);
        is_obj[i] = u"";
    }
    if (uf_modify(ls_modify, u"删除对象发生错误") == 1) {
        for (const auto& [caption, inverse] : noted) push_undo(caption, inverse);
        return;
    }
    // The engine kept every object: they keep their records and stay selected.
    for (const auto& [r, name] : cleared_records) istr_objs[r].obj = name;
    for (const auto& [i, name] : cleared_selection) is_obj[i] = name;
}
