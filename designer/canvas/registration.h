// Registration of the design canvas's classes, its loader function and the delete-group DataWindow object.
#pragma once

#include "platform/runtime/object/registry.h"

namespace canvas {

/// Registers uo_report, uo_showpmpt_meter, w_del_group, f_getdataobject and d_del_group with the library
/// being registered.
void register_canvas(rt::Registry& registry);

}  // namespace canvas
