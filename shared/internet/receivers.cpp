// n_inet and n_ir, registered by their own names.
#include "shared/internet/receivers.h"

#include "platform/runtime/object/class_def.h"

RT_CLASS_TABLE(n_inet) { return table; }

RT_CLASS_TABLE(n_ir) { return table.event(u"internetdata", &n_ir::internetdata); }

std::int16_t n_ir::internetdata(const rt::Blob& data) {
    lb_data = data;
    return 1;
}

namespace kest {

void register_receivers(rt::Registry& registry) {
    registry.add_class(rt::class_info<n_inet>());
    registry.add_class(rt::class_info<n_ir>());
}

}  // namespace kest
