// The script error type.
#include "platform/runtime/value/script_error.h"

namespace rt {

// Members are initialised in declaration order, so what_ reads the filled member text, not the
// moved-from parameter.
ScriptError::ScriptError(std::int32_t error_code, String error_text)
    : code(error_code), text(std::move(error_text)), what_(std::to_string(error_code) + ": " + text.to_utf8()) {}

const char* ScriptError::what() const noexcept { return what_.c_str(); }

}  // namespace rt
