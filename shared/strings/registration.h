// Registration of the string, date and file helpers by their own names.
#pragma once

#include "platform/runtime/object/registry.h"

namespace kest {
void register_strings(rt::Registry& registry);
}  // namespace kest
