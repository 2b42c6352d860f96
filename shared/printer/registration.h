// Registration of the printer service: its classes and its entry functions.
#pragma once

#include "platform/runtime/object/registry.h"

namespace printer {

void register_printing(rt::Registry& registry);

}  // namespace printer
