// The rule that turns a name from outside (a document or report name) into a file name of its own.
#pragma once

#include <string>

#include "platform/runtime/value/string.h"

namespace rt {

/// The file-name stem (UTF-8) of a name: characters that would leave the folder, hide the file or trouble a
/// shell (separators, control characters, quotes, wildcards) are replaced by "_", Unicode format characters
/// (bidi controls, zero-width characters) dropped, leading dots and blanks at the ends dropped, and the stem
/// kept to 200 bytes, cut before a character that would not fit whole; an empty name becomes `fallback`.
std::string file_name_stem(const String& name, const std::string& fallback = "document");

}  // namespace rt
