// The host's entry functions for printing and previewing a report on a named paper.
#pragma once

#include <cstdint>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/window/datawindow.h"

namespace printer {

/// Prints on the default printer's paper of that name (the printer's own paper when it lists none):
/// 1, or -1 when the print failed.
std::int16_t f_print(const rt::String& ps_paper, rt::Ref<rt::DataWindow> dw_print);
std::int16_t f_printds(const rt::String& ps_paper, rt::Ref<rt::DataWindow> dw_print);
std::int16_t f_printds(const rt::String& ps_paper, rt::Ref<rt::DataStore> dw_print);
/// Records the paper and opens the preview window on the report; always 1.
std::int16_t f_printview(const rt::String& ps_paper, rt::Ref<rt::DataWindow> dw_print);

}  // namespace printer
