// Registration entry of kest_public: every class, global function and DataWindow object it contributes.
#include "platform/runtime/object/registry.h"
#include "shared/printer/registration.h"

extern "C" __attribute__((visibility("default"))) int rt_library_register(rt::Registry& registry) {
    printer::register_printing(registry);
    return 1;
}
