// The Modify text that creates one band bar, shared by the bar creation and the new group levels.
#pragma once

#include <cstdint>

#include "platform/runtime/value/string.h"

namespace canvas {

/// "create text(...)" of one bar in `band` with its name, background colour, y and caption.
rt::String bar_definition(const rt::String& band, const rt::String& name, const rt::String& colour, std::int32_t y,
                          const rt::String& caption);

/// A text for a single-quoted Modify value: single quotes, "~" and line breaks escaped with "~".
rt::String quoted(const rt::String& value);

}  // namespace canvas
