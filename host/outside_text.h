// Quoting outside values in messages: never more than a short excerpt of what came from outside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

/// The most characters of an outside value a message quotes.
inline constexpr std::size_t kExcerptCharacters = 200;

/// `text` as a message quotes it: whole when it holds at most `most` characters, else its first `most`
/// characters (cut before a character's first byte, never inside one) followed by "…".
std::string excerpt(std::string_view text, std::size_t most = kExcerptCharacters);

}  // namespace host
