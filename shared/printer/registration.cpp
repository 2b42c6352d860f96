// The printer service's classes and global functions, by their own names.
#include "shared/printer/registration.h"

#include "platform/runtime/object/class_def.h"
#include "shared/printer/print_entry.h"
#include "shared/printer/uo_printer.h"

namespace printer {

// Enters two script classes and three function names in the registry it is given. The name
// f_printds goes in twice, once for a window control and once for a data store.
void register_printing(rt::Registry& registry) {
    registry.add_class(rt::class_info<uo_numericbitoperation>());
    registry.add_class(rt::class_info<uo_printer>());
    registry.add_function(rt::global_function(u"f_print", &f_print));
    using OnControl = std::int16_t (*)(const rt::String&, rt::Ref<rt::DataWindow>);
    using OnStore = std::int16_t (*)(const rt::String&, rt::Ref<rt::DataStore>);
    // The address of an overloaded function is ambiguous, so the cast picks the overload by
    // parameter type.
    registry.add_function(rt::global_function(u"f_printds", static_cast<OnControl>(&f_printds)));
    registry.add_function(rt::global_function(u"f_printds", static_cast<OnStore>(&f_printds)));
    registry.add_function(rt::global_function(u"f_printview", &f_printview));
}

}  // namespace printer
