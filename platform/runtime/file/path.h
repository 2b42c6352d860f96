// Resolution of the system's file names to paths of this machine.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/value/string.h"

namespace rt {

/// The local path (UTF-8) for a file name as scripts give it: "\" reads as "/", relative names are relative
/// to the working directory, and a component that does not exist as written is looked up ignoring ASCII
/// case ("res\RULE.BMP" finds res/rule.bmp). Components found nowhere stay as written, so a new file can
/// be created. Nothing for a null or empty name or one holding a zero character.
std::optional<std::string> resolve_path(const String& name);

}  // namespace rt
