// Reading the host's published globals by name.
#include "shared/globals/host_globals.h"

#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/value_traits.h"

namespace kest {

// Looks a name up in the current runtime on each call and keeps nothing, so a later change by the
// host is seen. The pointer is tested first, as nothing may be published there.
rt::Ref<db::Transaction> host_sqlca() {
    const rt::Value* global = rt::runtime().global(u"sqlca");
    if (!global) return {};
    return rt::ValueTraits<rt::Ref<db::Transaction>>::from(*global);
}

rt::String host_string(const char16_t* name) {
    const rt::Value* global = rt::runtime().global(name);
    if (!global || !global->holds<rt::String>()) return rt::String::null();
    return global->get<rt::String>();
}

}  // namespace kest
