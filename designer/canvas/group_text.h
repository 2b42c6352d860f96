// The group clauses of a layout text: finding them whole (quotes and parentheses balanced) and putting a new
// group text in their place.
#pragma once

#include "platform/runtime/value/string.h"

namespace canvas {

/// `syntax` with every "group(" clause removed whole and `group_text` placed, between two CR LF, where the
/// first one stood; without group clauses it goes directly after the clause that precedes the first object
/// (the table clause, or the last band clause).
rt::String replace_group_clauses(const rt::String& syntax, const rt::String& group_text);

/// `syntax` with the header objects `t_right`, `l_left` and `l_right` put into the foreground layer: only where
/// the clause names that whole object, is visible and lies in the header band itself.
rt::String header_objects_to_foreground(const rt::String& syntax);

}  // namespace canvas
