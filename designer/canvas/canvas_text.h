// Small text helpers of the canvas code: numbers read from Describe answers and written into Modify texts.
#pragma once

#include <cstdint>

#include "platform/runtime/value/number.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/value/text.h"

namespace canvas {

/// A Describe answer as a whole number; an answer that is no number counts as 0.
inline std::int32_t number(const rt::String& answer) { return rt::text::to_long(answer); }

/// A whole number in plain decimal.
inline rt::String num(std::int32_t v) { return rt::text::to_text(v); }

/// True when `name` begins with `prefix`.
inline bool starts_with(const rt::String& name, std::u16string_view prefix) {
    return !name.is_null() && name.view().substr(0, prefix.size()) == prefix;
}

}  // namespace canvas
