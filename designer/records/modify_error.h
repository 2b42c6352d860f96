// The message shown when the DataWindow engine refuses a Modify command: the command text around the failing
// position with an arrow at it.
#pragma once

#include "platform/runtime/value/string.h"

/// The message for a refused Modify: `dwsyntax` is the command text, `errmessage` the engine's answer. The
/// failing position is the number between the first "Column " and the next ": " of the answer; without one
/// the result is the empty text.
rt::String f_get_err(const rt::String& dwsyntax, const rt::String& errmessage);
