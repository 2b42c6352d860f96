// Registration of the designer window's classes and DataWindow objects.
#include "designer/window/registration.h"

#include "designer/window/dataobjects.h"
#include "designer/window/m_dwdyn_pop.h"
#include "designer/window/u_3d_meter.h"
#include "designer/prompt/uo_3d_showpmpt.h"
#include "designer/window/uo_dw.h"
#include "designer/window/uo_report_statusbar.h"
#include "designer/window/w_edit.h"
#include "designer/window/w_expression.h"
#include "platform/runtime/object/class_def.h"

namespace window {

// Hands the registry the class information of the designer window's classes, its dialogs and their
// controls, then its DataWindow objects. The popup menu takes three entries, because the menu, its
// top item and the item type are separate classes. A class added to the window needs its own line
// here.
void register_classes(rt::Registry& registry) {
    registry.add_class(rt::class_info<uo_report_statusbar>());
    registry.add_class(rt::class_info<uo_3d_showpmpt>());
    registry.add_class(rt::class_info<u_3d_meter>());
    registry.add_class(rt::class_info<m_dwdyn_pop>());
    registry.add_class(rt::class_info<m_pop>());
    registry.add_class(rt::class_info<m_dwdyn_pop_item>());
    registry.add_class(rt::class_info<uo_dw>());
    registry.add_class(rt::class_info<w_expression>());
    registry.add_class(rt::class_info<w_expression_button>());
    registry.add_class(rt::class_info<w_expression_list>());
    registry.add_class(rt::class_info<w_edit>());
    registry.add_class(rt::class_info<w_edit_saveas>());
    // The layouts are added through the same registry, so callers need just this one function.
    register_dataobjects(registry);
}

}  // namespace window
