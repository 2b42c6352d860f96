// The runtime's one script error: a code and a text, caught at the nearest event boundary; and the codes of the
// script errors that the value functions raise.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/runtime/value/string.h"

namespace rt {

inline constexpr std::int32_t kErrorArrayBounds = 2;      // an array read outside its bounds
inline constexpr std::int32_t kErrorDivideByZero = 3;     // a division or remainder by zero
inline constexpr std::int32_t kErrorDecimalOverflow = 4;  // a decimal result beyond 38 digits

/// A script error; it ends the event it happens in, never the host.
class ScriptError : public std::exception {
public:
    ScriptError(std::int32_t error_code, String error_text);
    const char* what() const noexcept override;

    std::int32_t code = 0;
    String text;

private:
    std::string what_;
};

}  // namespace rt
