// The DataWindow objects of the designer window and its dialogs: the meter's bar, the column list, the function
// list of the expression builder and the save-as name form.
#pragma once

#include "platform/runtime/object/registry.h"

namespace window {

const char16_t* d_process();
const char16_t* d_selectcolumns();
const char16_t* d_function();
const char16_t* d_saveas();

/// Registers the four objects by name with the library being registered.
void register_dataobjects(rt::Registry& registry);

}  // namespace window
