// The one quoting rule of the layout text and of Modify: "~" escapes, either quote character.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value/string.h"

namespace dw {

/// The text between `quote_char` quotes, with ~ escapes for that quote, "~", tab, CR and LF.
rt::String quote(const rt::String& text, char16_t quote_char = u'"');
/// Appends `text` quoted with `quote_char` to `out`.
void append_quoted(std::u16string& out, std::u16string_view text, char16_t quote_char = u'"');

/// True for an optional "-" and digits with at most one decimal point ("12", "-9", "0.5").
bool is_number(std::u16string_view text);
/// True for a text that can stand unquoted: not empty, no blank, quote, parenthesis, "=", "~" or control.
bool is_bare_token(std::u16string_view text);
/// True when a text holds a character no layout text may hold: NUL or another control character but tab,
/// CR and LF, or half of a surrogate pair (it has no UTF-8 form, so a stored layout could not keep it).
bool holds_refused_character(std::u16string_view text);
/// True for a unit that holds_refused_character must look at (tab, CR and LF included); false for the rest.
inline bool may_be_refused(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0xD800 && c <= 0xDFFF); }
/// True for white space between tokens: blank, tab, CR, LF.
inline bool is_space(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace dw
