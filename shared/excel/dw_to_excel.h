// Export of a DataWindow's rows into a new workbook through the automation object.
#pragma once

#include <cstdint>

#include "platform/office/oleobject.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/datawindow.h"

/// Copies the rows of `dw_data` under the title `tabname` and the subtitle `ls_title2` into a new workbook:
/// 1 when it was handed over, 0 when Excel cannot be reached, -1 when an automation call failed after that.
std::int16_t f_dwtoexcel(const rt::Ref<rt::DataWindow>& dw_data, const rt::String& tabname,
                         const rt::String& ls_title2);

namespace kest {

/// f_dwtoexcel on an automation object the caller gives (which it may watch).
std::int16_t export_to_excel(rt::DataWindow& dw_data, const rt::String& tabname, const rt::String& ls_title2,
                             office::OleObject& ole);

/// The letters of sheet column n in lower case ("a" also for 0, "zz" for 702, "aaa" for 703).
std::u16string column_letters(std::int32_t n);

/// The layout of `dw_colsort`: the names and x positions of the header objects, sorted.
const rt::String& dw_colsort_syntax();

}  // namespace kest
