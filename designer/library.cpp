// Registration entry of plandesk: every class, global function and DataWindow object it contributes.
#include "designer/canvas/registration.h"
#include "designer/menu/m_dwdyntax.h"
#include "designer/properties/registration.h"
#include "designer/records/registration.h"
#include "designer/window/registration.h"
#include "platform/runtime/object/registry.h"

extern "C" __attribute__((visibility("default"))) int rt_library_register(rt::Registry& registry) {
    records::register_functions(registry);
    canvas::register_canvas(registry);
    menu::register_classes(registry);
    window::register_classes(registry);
    sheet::register_classes(registry);
    return 1;
}
