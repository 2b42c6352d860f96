// The runtime's one script error: a code and a text, caught at the nearest event boundary.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/runtime/value/string.h"

namespace rt {

/// Codes of the script errors the runtime raises itself.
inline constexpr std::int32_t kErrorNullObject = 20502;     // a null or destroyed object reference
inline constexpr std::int32_t kErrorMissingParent = 20543;  // a parent that does not exist
inline constexpr std::int32_t kErrorFailedCall = 25015;     // a call by name that found nothing or failed
inline constexpr std::int32_t kErrorEventDepth = 25016;     // events nested deeper than the runtime allows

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
