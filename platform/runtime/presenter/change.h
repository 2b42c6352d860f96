// The kinds of change of a model object that a presenter hears of.
#pragma once

#include <cstdint>

namespace rt {

/// What a change of a model object is: a property, named beside it, or one of the happenings the screen follows.
enum class Change : std::uint8_t {
    property,      // the named property changed ("" for all of them)
    shown,         // a window opened
    hidden,        // a window closed
    menu,          // a window's menu was replaced
    bring_to_top,  // a control came in front of its siblings
    repaint,       // a control is painted afresh
    report,        // a DataWindow control's report changed what it shows
};

}  // namespace rt
