// f_dwtoexcel by its own name, and dw_colsort, the object that orders its headings.
#include "shared/excel/registration.h"

#include "platform/runtime/object/class_def.h"
#include "shared/excel/dw_to_excel.h"

namespace kest {

void register_excel(rt::Registry& registry) {
    registry.add_dataobject(u"dw_colsort", dw_colsort_syntax());
    registry.add_function(rt::global_function(u"f_dwtoexcel", &f_dwtoexcel));
}

}  // namespace kest
