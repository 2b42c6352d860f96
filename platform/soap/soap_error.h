// The SOAP client's script error: a failed connection, an HTTP error, a SOAP fault or an unusable message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/object/script_error.h"

namespace soap {

/// The code of every script error the SOAP client raises.
inline constexpr std::int32_t kErrorSoap = 25020;

/// The most characters of a name or encoding from an answer that an error text quotes.
inline constexpr std::size_t kShownCharacters = 64;

/// Raises the SOAP script error with a UTF-8 text.
[[noreturn]] void raise_error(const std::string& text);

}  // namespace soap
