// ASCII letters folded to lower case: names, keys and keywords compare without case, whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace rt {

constexpr char16_t ascii_lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}
constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// True when two texts are the same but for the case of ASCII letters.
constexpr bool ascii_equal(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    }
    return true;
}

/// The text with its ASCII letters in lower case; every other character as it stands.
inline std::u16string ascii_folded(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = ascii_lower(c);
    return out;
}
inline std::string ascii_folded(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii_lower(c);
    return out;
}

}  // namespace rt
