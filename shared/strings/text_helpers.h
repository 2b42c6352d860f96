// Small string, date and file helpers of the library: split, replace, the time stamp and a line to a file.
#pragma once

#include <cstdint>

#include "platform/runtime/value/array.h"
#include "platform/runtime/value/datetime.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/value/value.h"

/// The pieces of a text between its separators, as an array of texts in an any.
rt::Value f_split(const rt::String& ps_allchar, const rt::String& ps_char);
/// The text with every occurrence of `ls_a` replaced by `ls_b`, cascading from the start.
rt::String f_replace(const rt::String& ls_str, const rt::String& ls_a, const rt::String& ls_b);
/// Now by the local clock, to the whole second.
rt::DateTime f_getdate();
/// Appends the text as one line to the file: 1 once written, -1 when the file cannot be opened or written.
std::int16_t f_strtofile(const rt::String& ls_str, const rt::String& ls_file);

namespace kest {
/// The pieces of f_split as a C++ array.
rt::Array<rt::String> split_text(const rt::String& ps_allchar, const rt::String& ps_char);
}  // namespace kest
