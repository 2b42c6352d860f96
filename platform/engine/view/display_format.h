// The display format of a column or computed field: the text its value shows on screen and on paper.
#pragma once

#include "platform/runtime/value/value.h"

namespace dw::view {

/// The text a value shows under a display format: date and time masks for dates, date-times and times,
/// number masks for numbers. "[general]" (any letter case), an empty format, and a format that is malformed
/// or does not fit the value's type give the value's default text. Null gives null.
rt::String display_text(const rt::Value& value, const rt::String& format);

}  // namespace dw::view
