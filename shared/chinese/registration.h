// Registration of the Chinese text functions by their own names.
#pragma once

#include "platform/runtime/object/registry.h"

namespace kest {
void register_chinese(rt::Registry& registry);
}  // namespace kest
