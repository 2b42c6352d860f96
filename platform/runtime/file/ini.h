// Ini files: read a key with a default, write a key.
#pragma once

#include "platform/runtime/value/string.h"

namespace rt {

/// The value of `key` in `section` of `file`, or `default_value` when the file, section or key is missing.
/// Sections and keys match case-insensitively; the value is the text after the first "=" with leading
/// blanks removed; lines starting ";" or "#" are comments. The file is UTF-8 (BOM optional), UTF-16LE
/// with its BOM, or else read as GB18030.
String ini_read(const String& file, const String& section, const String& key, const String& default_value);

/// Sets `key` in `section` of `file`, creating the file, section or key as needed, in the encoding the
/// file already has (UTF-8 for a new file); answers 1 or -1. Refused (-1, file untouched): a line break
/// in any argument, "=" in the key, "]" in the section, an empty key, or an existing file that cannot be
/// read.
int ini_write(const String& file, const String& section, const String& key, const String& value);

}  // namespace rt
