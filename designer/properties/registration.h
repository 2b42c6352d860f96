// Registration of the property sheet's classes and DataWindow objects.
#pragma once

#include "platform/runtime/object/registry.h"

namespace sheet {

void register_classes(rt::Registry& registry);

}  // namespace sheet
