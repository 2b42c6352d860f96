// The stand-alone percentage bar u_3d_meter: a filled rectangle growing from the left under a percentage text
// whose colours invert once the bar reaches it.
#pragma once

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/window/control.h"

class u_3d_meter : public rt::UserObject {
    RT_CLASS(u_3d_meter, rt::UserObject)

public:
    u_3d_meter();

    rt::Ref<rt::StaticText> st_1;
    rt::Ref<rt::RectangleControl> rc_2;
    bool ib_invert = false;

    void constructor();
    /// Shows a percentage on the bar and in the text.
    void uf_set_position(const rt::Decimal& ac_pct_complete);
};
