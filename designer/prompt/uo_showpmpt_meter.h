// The prompt-and-percentage meter: the framed prompt box above a bar DataWindow, centred in its parent window.
#pragma once

#include <cstdint>

#include "designer/prompt/uo_3d_showpmpt.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

class uo_showpmpt_meter : public uo_3d_showpmpt {
    RT_CLASS(uo_showpmpt_meter, uo_3d_showpmpt)

public:
    uo_showpmpt_meter();

    rt::Ref<rt::DataWindow> dw_1;   // the bar, showing d_process
    rt::Ref<rt::Window> iw_parent;  // the parent window; null when the parent is no window

    void constructor();
    /// Centres the meter in its parent window; nothing without one.
    void ue_parentmove();
    /// Lets go of the parent window, which owns the meter.
    void destructor() { iw_parent = nullptr; }

    using uo_3d_showpmpt::uf_showpmpt;
    /// Shows the prompt, then the percentage on the bar; a percentage that rounds to 0 or less hides the meter,
    /// which keeps its bar and text.
    void uf_showpmpt(rt::String prompt_string, const rt::Decimal& meter_percent);
};

/// The bar width for `meter_percent` of `area_width`: the product rounded down, 0 outside 16 bits (and for null).
std::int32_t meter_bar_width(const rt::Decimal& meter_percent, std::int32_t area_width);
