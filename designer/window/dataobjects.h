// The DataWindow objects of the designer window and its dialogs: the meter's bar, the column list, the function
// list of the expression builder and the save-as name form.
#pragma once

#include <span>

#include "platform/runtime/object/registry.h"
#include "platform/runtime/value/string.h"

namespace window {

const char16_t* d_process();
const char16_t* d_selectcolumns();
const rt::String& d_function();

/// One row of the function list: its caption and the template it inserts.
struct FunctionTemplate {
    const char16_t* caption;
    const char16_t* name;
};
/// The rows of d_function in list order.
std::span<const FunctionTemplate> function_templates();
const char16_t* d_saveas();

/// Registers the four objects by name with the library being registered.
void register_dataobjects(rt::Registry& registry);

}  // namespace window
