// The runtime's script error: a code and a message, thrown where a script step cannot go on.
#pragma once

#include <cstdint>
#include <exception>

#include "platform/runtime/value/string.h"

namespace rt {

struct ScriptError : std::exception {
    ScriptError(std::int32_t error_code, String error_text) : code(error_code), text(std::move(error_text)) {}
    const char* what() const noexcept override { return "script error"; }

    std::int32_t code;
    String text;
};

/// Codes of the script errors that the value layer raises.
inline constexpr std::int32_t kErrorDivideByZero = 3;
inline constexpr std::int32_t kErrorArrayBounds = 2;
inline constexpr std::int32_t kErrorDecimalOverflow = 4;

}  // namespace rt
