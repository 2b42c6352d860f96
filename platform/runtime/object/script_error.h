// Codes of the script errors the object runtime raises; the error type is the one the values raise too.
#pragma once

#include <cstdint>

#include "platform/runtime/value/script_error.h"

namespace rt {

/// Codes of the script errors the runtime raises itself.
inline constexpr std::int32_t kErrorNullObject = 20502;     // a null or destroyed object reference
inline constexpr std::int32_t kErrorMissingParent = 20543;  // a parent that does not exist
inline constexpr std::int32_t kErrorFailedCall = 25015;     // a call by name that found nothing or failed
inline constexpr std::int32_t kErrorEventDepth = 25016;     // events nested deeper than the runtime allows

}  // namespace rt
