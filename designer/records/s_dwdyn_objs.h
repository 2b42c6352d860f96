// The design canvas's record of one report object: what the stored layout had before design mode changed it.
#pragma once

#include <cstdint>

#include "platform/runtime/value/string.h"

/// One object of the report on the canvas; the canvas keeps them in `istr_objs`. An entry whose `obj` is
/// empty stands for a removed object and every loop skips it. A new record has empty texts and 0.
struct s_dwdyn_objs {
    rt::String obj;             // name on the canvas; "" once the object was removed
    rt::String objtype;         // "type" as Describe answered it at initialisation
    rt::String band;            // band in the stored layout, or the bar whose shrunk band hides the object
    rt::String tabsequence;     // tab order of a column before design mode set it to 0
    rt::String visible;         // visibility in the stored layout; "0" is restored by saving
    std::int32_t position = 0;  // stacking key: higher lies in front

    friend bool operator==(const s_dwdyn_objs&, const s_dwdyn_objs&) = default;
};
