// The option, right and log functions as the host calls them by name.
#include "shared/systable/registration.h"

#include "platform/runtime/object/class_def.h"
#include "shared/systable/system_tables.h"

namespace kest {

void register_systable(rt::Registry& registry) {
    registry.add_function(rt::global_function(u"f_getoption", &f_getoption));
    registry.add_function(rt::global_function(u"f_getcs", &f_getcs));
    registry.add_function(rt::global_function(u"f_getkey", &f_getkey));
    registry.add_function(rt::global_function(u"f_getright", &f_getright));
    registry.add_function(rt::global_function(u"f_getuser", &f_getuser));
    registry.add_function(rt::global_function(u"f_log", &f_log));
}

}  // namespace kest
