// Registration entry of kest_public: every class, global function and DataWindow object it contributes.
#include "platform/runtime/object/registry.h"
#include "shared/chinese/registration.h"
#include "shared/excel/registration.h"
#include "shared/internet/receivers.h"
#include "shared/preview/registration.h"
#include "shared/printer/registration.h"
#include "shared/strings/registration.h"
#include "shared/systable/registration.h"

// Hands one registry to the registration function of each part in turn and answers 1. C linkage
// and default visibility keep the name unmangled and exported, so it can be looked up by name in
// the built shared library.
extern "C" __attribute__((visibility("default"))) int rt_library_register(rt::Registry& registry) {
    kest::register_strings(registry);
    kest::register_chinese(registry);
    kest::register_systable(registry);
    kest::register_excel(registry);
    kest::register_receivers(registry);
    printer::register_printing(registry);
    preview::register_preview(registry);
    return 1;
}
