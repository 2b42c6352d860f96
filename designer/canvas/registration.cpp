// Registration of the design canvas's classes, its loader function and the delete-group DataWindow object.
#include "designer/canvas/registration.h"

#include "designer/canvas/loading.h"
#include "designer/canvas/uo_report.h"
#include "designer/prompt/uo_showpmpt_meter.h"
#include "designer/canvas/w_del_group.h"
#include "platform/db/transaction.h"
#include "platform/runtime/object/class_def.h"

namespace canvas {

void register_canvas(rt::Registry& registry) {
    registry.add_class(rt::class_info<uo_report>());
    registry.add_class(rt::class_info<uo_showpmpt_meter>());
    registry.add_class(rt::class_info<w_del_group_button>());
    registry.add_class(rt::class_info<w_del_group>());
    registry.add_function(rt::global_function(u"f_getdataobject", &f_getdataobject));
    registry.add_dataobject(u"d_del_group", d_del_group_syntax());
}

}  // namespace canvas
