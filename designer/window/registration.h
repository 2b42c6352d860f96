// Registration of the designer window's classes and DataWindow objects with the runtime.
#pragma once

#include "platform/runtime/object/registry.h"

namespace window {

/// Registers the window's classes and DataWindow objects with the library being registered.
void register_classes(rt::Registry& registry);

}  // namespace window
