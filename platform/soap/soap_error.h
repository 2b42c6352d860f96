// The SOAP client's script error: a failed connection, an HTTP error, a SOAP fault or an unusable message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/object/script_error.h"

namespace soap {

/// The code of every script error the SOAP client raises.
inline constexpr std::int32_t kErrorSoap = 25020;

/// A name or value from an answer as an error text quotes it: at most `limit` bytes of UTF-8, cut on a
/// character boundary, with "…" when cut.
std::string shown_part(std::string_view text, std::size_t limit = 64);

/// Raises the SOAP script error with a UTF-8 text.
[[noreturn]] void raise_error(const std::string& text);

}  // namespace soap
