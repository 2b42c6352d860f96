// Registration entry of service: every class, global function and DataWindow object it contributes.
#include "platform/runtime/object/registry.h"

extern "C" __attribute__((visibility("default"))) int rt_library_register(rt::Registry& registry) {
    (void)registry;
    return 1;
}
