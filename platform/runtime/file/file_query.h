// Questions about files by name and their deletion, without opening them.
#pragma once

#include <cstdint>

#include "platform/runtime/value/string.h"

namespace rt {

/// True when `name` (resolved as resolve_path does) is an existing file; folders do not count.
bool file_exists(const String& name);

/// The length of the file in bytes; -1 when it is missing, a folder, or the name is bad.
std::int64_t file_length(const String& name);

/// Deletes the file; false when it is missing, a folder, or cannot be removed.
bool file_delete(const String& name);

}  // namespace rt
