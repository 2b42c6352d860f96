// The kind of object the next press on the canvas adds ("text", "column", "line", ...), empty when none.
#pragma once

#include "platform/runtime/value/string.h"

namespace canvas {

/// A base of uo_report, so that its member keeps its name.
struct ArmedKind {
    rt::String is_add;

    bool armed() const { return !is_add.empty() && !is_add.is_null(); }
    void arm(const rt::String& kind) { is_add = kind; }
    void disarm() { is_add = u""; }
};

}  // namespace canvas
