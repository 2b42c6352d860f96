// Undo: the newest entry of the undo stack applied and dropped.
#include <optional>

#include "designer/canvas/uo_report.h"
#include "platform/engine/syntax/clause_text.h"

// Takes back the latest change by sending its stored inverse text through uf_modify. The text's
// first word decides whether the object records then lose or gain a name, and a refused text
// leaves them alone. The entry is dropped either way.
void uo_report::ue_undo() {
    const std::size_t n = is_undoaction.size();
    if (n == 0 || is_undo.size() < n) return;
    const rt::String inverse = is_undo[n - 1];
    const std::u16string_view t = inverse.view();
    const bool destroys = t.substr(0, 7) == u"destroy";
    const bool creates = t.substr(0, 7) == u"create ";
    rt::String name;
    if (destroys) {
        // "destroy " is eight characters, so "destroy t_1" yields "t_1".
        name = rt::String(t.size() > 8 ? t.substr(8) : std::u16string_view());
        for (auto& entry : is_obj) {
            if (entry == name) {
                // The handles go while their object still exists; the slot is blanked, and
                // uf_selected_objects skips blanks.
                uf_add_dot(name, deldot);
                entry = u"";
                break;
            }
        }
    } else if (creates) {
        const std::optional<dw::ClauseText> clause = dw::object_clause(t);
        if (const dw::ValueText* value = clause ? clause->find(u"name") : nullptr) name = value->value;
    }
    if (uf_modify(inverse, u"恢复对象失败") > 0) {
        if (destroys) {
            rename_record(name, u"");
        } else if (creates) {
            record_object(name);
        }
    }
    drop_newest_undo();
}
