// Registration entry of service: the proxy class of the user service and its request record, each through
// an export of its own.
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/registry.h"
#include "service/ws_navrenavreservicesoap.h"

#define SERVICE_EXPORT extern "C" __attribute__((visibility("default")))

SERVICE_EXPORT int rt_register_class_ws_navrenavreservicesoap(rt::Registry& registry) {
    registry.add_class(rt::class_info<ws_navrenavreservicesoap>());
    return 1;
}

// A record has no instances of its own to make; it is registered by name only.
SERVICE_EXPORT int rt_register_class_tns__insertuser(rt::Registry& registry) {
    registry.add_class(rt::ClassInfo{u"tns__insertuser", u"", nullptr});
    return 1;
}

SERVICE_EXPORT int rt_library_register(rt::Registry& registry) {
    return rt_register_class_ws_navrenavreservicesoap(registry) == 1 && rt_register_class_tns__insertuser(registry) == 1
               ? 1
               : -1;
}
