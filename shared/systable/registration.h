// Registration of the option, right and log functions by their own names.
#pragma once

#include "platform/runtime/object/registry.h"

namespace kest {
void register_systable(rt::Registry& registry);
}  // namespace kest
