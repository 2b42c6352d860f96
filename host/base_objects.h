// The host's base DataWindow objects: two sales bills over the demo sales table, one of them grouped.
#pragma once

#include <vector>

#include "platform/runtime/object/registry.h"
#include "platform/runtime/value/string.h"

namespace host {

struct BaseObject {
    rt::String name;    // the DataWindow object (basedw)
    rt::String report;  // the report stored on it in the demo database (reportdw)
    rt::String syntax;  // its layout in the engine's normal form
};

/// The base objects, their layouts in the engine's normal form.
std::vector<BaseObject> base_objects();

/// Registers the base objects as named DataWindow objects of the current library.
void register_base_objects(rt::Registry& registry);

}  // namespace host
