// The one rule for an attribute's value, used by Create, Modify and Describe alike: whatever the layout
// text holds, Modify takes back.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/layout/attributes.h"
#include "platform/runtime/value/string.h"

namespace dw {

/// Coordinates and sizes of objects lie within this many layout units either side of zero.
inline constexpr std::int64_t kCoordinateLimit = 1'000'000'000;

/// The engine's reading of a whole number: an optional "-", at most twelve digits, and a fraction that is
/// dropped ("10.5" and "10." read 10, "-0.5" reads 0); nothing for any other text.
std::optional<std::int64_t> read_whole_number(std::u16string_view text);

/// Checks a value against its attribute and settles it as the layout holds it: a number as its whole
/// number's digits, a switch as yes or no. False when the value is refused (no number, out of the range,
/// an unknown word). `expression` tells whether the value is DEFAULT<TAB>EXPRESSION.
bool settle_value(const AttributeInfo& info, rt::String& value, bool& expression);

}  // namespace dw
