// Codes of the script errors that the value functions raise; the error type is the runtime's one.
#pragma once

#include <cstdint>

#include "platform/runtime/object/script_error.h"

namespace rt {

inline constexpr std::int32_t kErrorArrayBounds = 2;      // an array read outside its bounds
inline constexpr std::int32_t kErrorDivideByZero = 3;     // a division or remainder by zero
inline constexpr std::int32_t kErrorDecimalOverflow = 4;  // a decimal result beyond 38 digits

}  // namespace rt
