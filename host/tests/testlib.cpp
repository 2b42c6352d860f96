// A library for the host's tests: global functions with integer, string, boolean and by-reference parameters,
// overloads, a failing function and one that leaves a posted event behind; a stand-in for the designer window.
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/window/window.h"

namespace {

/// Posts an event that fails, so a caller sees posted events run after the call.
class u_test_poster : public rt::Object {
    RT_CLASS(u_test_poster, rt::Object)
    void ue_later(rt::Ref<rt::Object>) { throw rt::ScriptError(rt::kErrorFailedCall, u"posted event failed"); }
};

RT_CLASS_TABLE(u_test_poster) { return table.event(u"ue_later", &u_test_poster::ue_later); }

/// Stands in for the designer window: titled after the report it is opened on; an empty name closes it at once.
class w_edit : public rt::Window {
    RT_CLASS(w_edit, rt::Window)

public:
    void open() {
        const rt::String report = rt::message().string_parm;
        if (report.empty()) {
            rt::close_window(rt::ref_of(this));
            return;
        }
        set_title(u"test designer - " + report);
    }
};

RT_CLASS_TABLE(w_edit) { return table.event(u"open", &w_edit::open); }

rt::String f_test_concat(rt::String as_a, rt::String as_b) { return as_a + as_b; }

/// The text before the first separator; the source keeps what follows it.
rt::String f_test_token(rt::String& as_source, rt::String as_sep) {
    const auto at = as_source.view().find(as_sep.view());
    if (as_sep.empty() || at == std::u16string_view::npos) {
        rt::String all = as_source;
        as_source = u"";
        return all;
    }
    rt::String token(as_source.view().substr(0, at));
    as_source = rt::String(as_source.view().substr(at + as_sep.size()));
    return token;
}

rt::String f_test_kind_integer(std::int16_t) { return u"integer"; }
rt::String f_test_kind_string(rt::String) { return u"string"; }
bool f_test_not(bool ab_value) { return !ab_value; }

std::int32_t f_test_fail(std::int32_t al_code) {
    throw rt::ScriptError(al_code, u"failure asked for");
}

std::int32_t f_test_post() {
    auto poster = rt::create<u_test_poster>();
    poster->post_event(u"ue_later", {rt::Value(poster.shared())});  // the queued argument keeps it alive
    return 1;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int rt_library_register(rt::Registry& registry) {
    registry.add_function(rt::FunctionInfo{
        u"f_test_add", {{u"ai_a", rt::Type::Integer, false}, {u"ai_b", rt::Type::Integer, false}}, rt::Type::Integer,
        [](std::vector<rt::Value>& a) -> rt::Value {
            return static_cast<std::int16_t>(a[0].get<std::int16_t>() + a[1].get<std::int16_t>());
        }});
    registry.add_function(rt::global_function(u"f_test_concat", &f_test_concat));
    registry.add_function(rt::global_function(u"f_test_token", &f_test_token));
    registry.add_function(rt::global_function(u"f_test_kind", &f_test_kind_integer));
    registry.add_function(rt::global_function(u"f_test_kind", &f_test_kind_string));
    registry.add_function(rt::global_function(u"f_test_not", &f_test_not));
    registry.add_function(rt::global_function(u"f_test_fail", &f_test_fail));
    registry.add_function(rt::global_function(u"f_test_post", &f_test_post));
    registry.add_class(rt::class_info<u_test_poster>());
    registry.add_class(rt::class_info<w_edit>());
    return 1;
}
