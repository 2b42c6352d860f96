// The DataWindow objects of the property sheet: the five basic-property forms, the free property list and the
// three drop-down lists of colours, pen styles and pen widths.
#pragma once

#include "platform/runtime/object/registry.h"

namespace sheet {

/// Registers the objects by name with the library being registered.
void register_form_objects(rt::Registry& registry);

}  // namespace sheet
