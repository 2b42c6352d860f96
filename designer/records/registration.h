// Registration of the shared records' global functions with the runtime, so the host can call them by name.
#pragma once

#include "platform/runtime/object/registry.h"

namespace records {

/// Registers the text, error, database, file and window helpers as global functions of the library being
/// registered.
void register_functions(rt::Registry& registry);

}  // namespace records
