// UTF-8 helpers for texts that cross the edges: encoding one character, and quoting an outside value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

/// Appends the UTF-8 bytes of the character `c` (a scalar value) to `out`.
void append_utf8(std::string& out, char32_t c);

/// The most characters of an outside value a message quotes.
inline constexpr std::size_t kExcerptCharacters = 200;

/// `text` as a message quotes it: whole when it holds at most `most` characters, else its first `most`
/// characters (cut before a character's first byte, never inside one) followed by "…".
std::string excerpt(std::string_view text, std::size_t most = kExcerptCharacters);

}  // namespace rt
