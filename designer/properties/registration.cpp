// Registration of the property sheet's classes and DataWindow objects.
#include "designer/properties/registration.h"

#include "designer/properties/form_objects.h"
#include "designer/properties/w_dwdyn_properties.h"
#include "platform/runtime/object/class_def.h"

namespace sheet {

// Makes the sheet's window, its tab, pages and controls known to the registry, then adds the
// layouts they display. Both go into the same registry, so one call supplies the classes together
// with the DataWindow objects that are looked up by name.
void register_classes(rt::Registry& registry) {
    registry.add_class(rt::class_info<w_dwdyn_properties_form>());
    registry.add_class(rt::class_info<w_dwdyn_properties_list>());
    registry.add_class(rt::class_info<w_dwdyn_properties_button>());
    registry.add_class(rt::class_info<w_dwdyn_properties_formpage>());
    registry.add_class(rt::class_info<w_dwdyn_properties_listpage>());
    registry.add_class(rt::class_info<w_dwdyn_properties_tab>());
    registry.add_class(rt::class_info<w_dwdyn_properties>());
    register_form_objects(registry);
}

}  // namespace sheet
