// The default text of any value: numbers in their default form, dates "yyyy-mm-dd", date-times
// "yyyy-mm-dd hh:mm:ss", times "hh:mm:ss".
#pragma once

#include "platform/runtime/value/value.h"

namespace rt::text {

/// The default text of a value; null gives null, and booleans give "true" or "false". A blob is read by
/// the stored-text rule; objects and arrays give "".
String to_text(const Value& v);

}  // namespace rt::text
