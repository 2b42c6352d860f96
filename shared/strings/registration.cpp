// The string, date and file helpers as the host calls them by name.
#include "shared/strings/registration.h"

#include "platform/runtime/object/class_def.h"
#include "shared/strings/text_helpers.h"

namespace kest {

void register_strings(rt::Registry& registry) {
    registry.add_function(rt::global_function(u"f_split", &f_split));
    registry.add_function(rt::global_function(u"f_replace", &f_replace));
    registry.add_function(rt::global_function(u"f_getdate", &f_getdate));
    registry.add_function(rt::global_function(u"f_strtofile", &f_strtofile));
}

}  // namespace kest
