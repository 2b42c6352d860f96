// The host's `call FUNCTION ARG...` command: a global function, or a function of a new instance of a class
// (`CLASS.FUNCTION`), called by name with arguments from the command line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/object/registry.h"

namespace host {

/// Converts one command-line text to a parameter's type: numbers by the runtime's conversions, booleans from
/// "true"/"false". Answers nothing when the text is not a value of that type.
std::optional<rt::Value> argument_from_text(const std::string& text, rt::Type type);

/// The text the host prints for a value.
std::string value_text(const rt::Value& value);

/// Calls the function (for `CLASS.FUNCTION` on a new instance of the class, destroyed afterwards), runs posted
/// events to idle, prints the result and then the by-reference values, one a line. Answers the exit code (0, 1
/// after any script error, 2 for a missing class or function or unusable arguments).
int call_command(const rt::Registry& registry, const std::vector<std::string>& args, std::ostream& out,
                 std::ostream& err);

}  // namespace host
