// Cut, copy and paste through the canvas's own buffer of "create " statements (never the system clipboard).
#include <optional>
#include <vector>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "platform/engine/syntax/clause_text.h"
#include "platform/runtime/presenter/ui.h"

namespace {

// The name value of a "create " statement as the engine reads it; nullopt when the statement names nothing.
std::optional<dw::ValueText> name_value(const rt::String& statement) {
    const std::optional<dw::ClauseText> clause = dw::object_clause(statement.view());
    const dw::ValueText* name = clause ? clause->find(u"name") : nullptr;
    if (!name) return std::nullopt;
    return *name;
}

rt::String name_of(const rt::String& statement) {
    const std::optional<dw::ValueText> name = name_value(statement);
    return name ? name->value : rt::String(u"");
}

}  // namespace

void uo_report::ue_cut(const rt::String& as_action) {
    const bool cut = rt::text::upper(as_action) == u"CUT";
    is_buffer.clear();
    const rt::String syntax = describe(u"datawindow.syntax");
    for (std::size_t i = 0; i < is_obj.size(); ++i) {
        const rt::String name = is_obj[i];
        const rt::String definition = uf_get_properties(syntax, name);
        if (definition.empty()) continue;
        is_buffer.push_back(u"create " + definition);
        if (!cut) continue;
        push_undo(u"剪切对象" + name, is_buffer.back());
        if (uf_modify(u"destroy " + name + u" ", u"剪切对象发生错误") == 1) {
            uf_add_dot(name, deldot);
            is_obj[i] = u"";
        }
    }
}

void uo_report::ue_paste() {
    if (is_buffer.empty()) return;
    // Each entry whose name is taken gets a free one first; a name still taken after a bounded number of
    // tries (a buffer name that reads as a property of an object) fails the whole paste before any change.
    constexpr int kNameTries = 100;
    std::vector<rt::String> names(is_buffer.size());
    for (std::size_t i = 0; i < is_buffer.size(); ++i) {
        if (is_buffer[i].empty() || is_buffer[i].is_null()) continue;
        rt::String name = name_of(is_buffer[i]);
        for (int tries = 0; describe(name + u".type") != u"!"; ++tries) {
            if (tries == kNameTries) {
                rt::message_box(u"系统提示", u"粘贴对象失败：找不到可用的对象名。");
                return;
            }
            name = name + u"_" + canvas::num(rt::random(32765));
        }
        names[i] = name;
    }
    for (const rt::String& name : is_obj) {
        if (!name.empty() && !name.is_null()) uf_add_dot(name, deldot);
    }
    is_obj.clear();
    rt::String ls_modify;
    for (std::size_t i = 0; i < is_buffer.size(); ++i) {
        if (is_buffer[i].empty() || is_buffer[i].is_null()) continue;
        const std::optional<dw::ValueText> value = name_value(is_buffer[i]);
        const rt::String old_name = value ? value->value : rt::String(u"");
        const rt::String& name = names[i];
        if (name != old_name) {
            if (value) is_buffer[i] = rt::String(dw::replace_value(is_buffer[i].view(), *value, name.view()));
            record_object(name);
        } else if (!object_record(name)) {
            record_object(name);
        }
        ls_modify += is_buffer[i] + u" ";
        if (is_obj.size() <= i) is_obj.resize(i + 1);
        is_obj[i] = name;
        push_undo(u"粘贴对象" + name, u"destroy " + name);
    }
    uf_modify(ls_modify, u"粘贴对象");
    for (const rt::String& name : is_obj) {
        if (!name.empty() && !name.is_null()) uf_add_dot(name, adddot);
    }
    uf_bandfront();
}
