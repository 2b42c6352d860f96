// Ini files: read a key with a default, write a key.
#pragma once

#include <string>

#include "platform/runtime/value/string.h"

namespace rt {

/// The value of `key` in `section` of `file`, or `default_value` when the file, section or key is missing.
/// Sections and keys match case-insensitively; the value is the text after the first "=" with leading
/// blanks removed; lines starting ";" or "#" are comments.
String ini_read(const String& file, const String& section, const String& key, const String& default_value);

/// Sets `key` in `section` of `file`, creating the file, section or key as needed; answers 1 or -1.
int ini_write(const String& file, const String& section, const String& key, const String& value);

}  // namespace rt
