// The canvas's own clipboard: the "create " statements of the objects cut or copied last.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/runtime/value/string.h"

namespace canvas {

/// A base of uo_report, so that its member keeps its name.
struct ClipBuffer {
    std::vector<rt::String> is_buffer;

    /// True when a paste has a statement to make.
    bool buffered() const {
        return std::any_of(is_buffer.begin(), is_buffer.end(),
                           [](const rt::String& e) { return !e.empty() && !e.is_null(); });
    }
};

}  // namespace canvas
