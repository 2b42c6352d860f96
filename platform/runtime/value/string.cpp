// UTF-8 conversions of the runtime's string.
#include "platform/runtime/value/string.h"

#include <cstdint>

namespace rt {

String String::from_utf8(std::string_view in) {
    std::u16string out;
    // Each input byte yields at most one UTF-16 unit (four bytes make two), so this reservation is
    // enough.
    out.reserve(in.size());
    std::size_t i = 0;
    const std::size_t n = in.size();
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(in[k]); };
    while (i < n) {
        const unsigned char c = byte(i);
        // These defaults stand when no branch below matches: one U+FFFD is written and decoding
        // resumes at the very next byte. Each branch checks the remaining length before it looks
        // at continuation bytes.
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            // Lead bytes C0 and C1 could only start overlong forms, so the range begins at C2.
            cp = c;
        } else if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (byte(i + 1) & 0xC0) == 0x80) {
            cp = static_cast<char32_t>(((c & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu));
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF && i + 2 < n && (byte(i + 1) & 0xC0) == 0x80 &&
                   (byte(i + 2) & 0xC0) == 0x80) {
            cp = static_cast<char32_t>(((c & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu));
            // Overlong forms and encoded surrogates are found after decoding: E0 80 AF gives 0x2F
            // and ED A0 80 gives 0xD800. All three bytes then count as one U+FFFD.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
            len = 3;
        } else if (c >= 0xF0 && c <= 0xF4 && i + 3 < n && (byte(i + 1) & 0xC0) == 0x80 &&
                   (byte(i + 2) & 0xC0) == 0x80 && (byte(i + 3) & 0xC0) == 0x80) {
            cp = static_cast<char32_t>(((c & 0x07u) << 18) | ((byte(i + 1) & 0x3Fu) << 12) |
                                       ((byte(i + 2) & 0x3Fu) << 6) | (byte(i + 3) & 0x3Fu));
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
            len = 4;
        }
        i += len;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits 0x200
            // give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return String(std::move(out));
}

std::string String::to_utf8() const {
    std::string out;
    out.reserve(s_.size());
    const std::size_t n = s_.size();
    for (std::size_t i = 0; i < n; ++i) {
        char32_t cp = s_[i];
        // A high surrogate counts only with a low one right after it; the pair is joined and the
        // extra increment skips its second unit.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && s_[i + 1] >= 0xDC00 && s_[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s_[i + 1] - 0xDC00u);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        // The size of the code point picks one to four bytes: U+7CFB takes three, E7 B3 BB.
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace rt
