// Registration of the Excel export and its DataWindow object.
#pragma once

#include "platform/runtime/object/registry.h"

namespace kest {
void register_excel(rt::Registry& registry);
}  // namespace kest
