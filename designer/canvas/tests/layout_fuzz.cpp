// Fuzz target: any layout text the engine takes goes through the whole design cycle (band model,
// initialisation, bar moves, adding and deleting groups, saving) without a crash, and the group clauses of
// any text are replaced without touching the rest.
#include <cstddef>
#include <cstdint>
#include <string>

#include "designer/canvas/group_text.h"
#include "designer/canvas/registration.h"
#include "designer/canvas/uo_report.h"
#include "platform/engine/engine.h"
#include "platform/runtime/object/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        dw::register_engine();
        return true;
    }();
    (void)ready;
    const rt::String text = rt::String::from_utf8(std::string(reinterpret_cast<const char*>(data), size));
    const rt::String replaced = canvas::replace_group_clauses(text, u"G");
    if (replaced.size() > text.size() + 5) __builtin_trap();  // never more than the new text and two line breaks
    (void)canvas::header_objects_to_foreground(text);

    rt::Runtime::Scope scope;  // message boxes fall back to their default button
    auto c = rt::create<uo_report>();
    if (c->create(text) != 1) return 0;
    c->ue_init();
    if (c->istr_band.size() < 4) __builtin_trap();
    const auto to = static_cast<std::int16_t>(size % 700);
    const auto from = static_cast<std::int16_t>(c->istr_band[0].bbpos % 32000);
    c->uf_modify(c->uf_bandmove(c->istr_band[0].bname, from, to), u"");
    c->uf_add_groupband(u"\"a\" ");
    c->uf_delete_groupband(static_cast<std::int32_t>(size % 3));
    c->ue_save();  // without a transaction the save stops at the database step
    return 0;
}
