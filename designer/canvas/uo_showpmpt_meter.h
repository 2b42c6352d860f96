// The prompt-and-percentage meter that the designer window places on itself and hands to the canvas.
#pragma once

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/window.h"

class uo_showpmpt_meter : public rt::UserObject {
    RT_CLASS(uo_showpmpt_meter, rt::UserObject)

public:
    rt::Ref<rt::StaticText> st_prompt;      // the prompt area
    rt::Ref<rt::RectangleControl> r_area;   // the bar area
    rt::Ref<rt::RectangleControl> r_bar;    // the filled part of the bar
    rt::Ref<rt::StaticText> st_percent;     // the percentage text

    rt::Ref<rt::Window> iw_parent;          // the parent window; null when the parent is no window

    void constructor();
    /// Centres the meter in its parent window; nothing without one.
    void ue_parentmove();
    /// Lets go of the parent window, which owns the meter.
    void destructor() { iw_parent = nullptr; }
    /// Shows the prompt and the percentage; an empty prompt or a percentage that rounds to 0 or less hides it.
    void uf_showpmpt(rt::String prompt_string, const rt::Decimal& meter_percent);
};
