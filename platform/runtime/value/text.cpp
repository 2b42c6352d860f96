// String and blob functions of the runtime.
#include "platform/runtime/value/text.h"

#include <unicode/uchar.h>

#include <climits>

#include "platform/runtime/value/integer.h"

namespace rt::text {
namespace {

std::int32_t size32(std::size_t n) {
    return n > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<std::int32_t>(n);
}

// Maps each code point; a result that would change the number of code units keeps the original.
template <class Map>
String map_code_points(const String& s, Map map) {
    if (s.is_null()) return s;
    std::u16string out = s.str();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char16_t c = out[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < out.size() && out[i + 1] >= 0xDC00 && out[i + 1] <= 0xDFFF) {
            const UChar32 cp = 0x10000 + ((c - 0xD800) << 10) + (out[i + 1] - 0xDC00);
            const UChar32 m = map(cp);
            if (m >= 0x10000) {
                out[i] = static_cast<char16_t>(0xD800 + ((m - 0x10000) >> 10));
                out[i + 1] = static_cast<char16_t>(0xDC00 + ((m - 0x10000) & 0x3FF));
            }
            ++i;
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // a lone surrogate keeps its code
        const UChar32 m = map(static_cast<UChar32>(c));
        if (m <= 0xFFFF) out[i] = static_cast<char16_t>(m);
    }
    return String(std::move(out));
}

}  // namespace

std::int32_t len(const String& s) { return size32(s.size()); }
std::int32_t len(const Blob& b) { return size32(b.size()); }

std::int32_t pos(const String& s, const String& t, std::int32_t start) {
    if (s.is_null() || t.is_null() || t.size() == 0) return 0;
    if (start < 1) start = 1;
    const auto from = static_cast<std::size_t>(start - 1);
    if (from >= s.size()) return 0;
    const auto p = s.view().find(t.view(), from);
    return p == std::u16string_view::npos ? 0 : size32(p + 1);
}

String mid(const String& s, std::int32_t start, std::int32_t n) {
    if (s.is_null()) return s;
    if (start < 1 || n == 0) return String();
    const auto from = static_cast<std::size_t>(start - 1);
    if (from >= s.size()) return String();
    const std::size_t count = n < 0 ? std::u16string_view::npos : static_cast<std::size_t>(n);
    return String(s.view().substr(from, count));
}

String left(const String& s, std::int32_t n) {
    if (s.is_null()) return s;
    if (n <= 0) return String();
    return String(s.view().substr(0, static_cast<std::size_t>(n)));
}

String right(const String& s, std::int32_t n) {
    if (s.is_null()) return s;
    if (n <= 0) return String();
    const auto k = static_cast<std::size_t>(n);
    if (k >= s.size()) return s;
    return String(s.view().substr(s.size() - k));
}

String replace(const String& s, std::int32_t start, std::int32_t n, const String& t) {
    if (s.is_null() || t.is_null()) return String::null();
    if (start < 1) start = 1;
    if (n < 0) n = 0;
    std::u16string out = s.str();
    const auto from = static_cast<std::size_t>(start - 1);
    if (from >= out.size()) {
        out += t.view();
    } else {
        out.replace(from, static_cast<std::size_t>(n), t.view());
    }
    return String(std::move(out));
}

String upper(const String& s) {
    return map_code_points(s, [](UChar32 c) { return u_toupper(c); });
}
String lower(const String& s) {
    return map_code_points(s, [](UChar32 c) { return u_tolower(c); });
}

String left_trim(const String& s) {
    if (s.is_null()) return s;
    const auto v = s.view();
    const auto b = v.find_first_not_of(u' ');
    return b == std::u16string_view::npos ? String() : String(v.substr(b));
}

String right_trim(const String& s) {
    if (s.is_null()) return s;
    const auto v = s.view();
    const auto e = v.find_last_not_of(u' ');
    return e == std::u16string_view::npos ? String() : String(v.substr(0, e + 1));
}

String trim(const String& s) { return left_trim(right_trim(s)); }

String fill(const String& s, std::int32_t n) {
    if (s.is_null()) return s;
    if (n <= 0 || s.size() == 0) return String();
    std::u16string out;
    out.reserve(static_cast<std::size_t>(n));
    while (out.size() < static_cast<std::size_t>(n)) out += s.view();
    out.resize(static_cast<std::size_t>(n));
    return String(std::move(out));
}

String space(std::int32_t n) {
    if (n <= 0) return String();
    return String(std::u16string(static_cast<std::size_t>(n), u' '));
}

String char_of(std::int32_t code) { return String(std::u16string(1, static_cast<char16_t>(to_uint16(code)))); }

std::int32_t code_of(const String& s) { return s.size() == 0 ? 0 : static_cast<std::int32_t>(s[0]); }

Blob blob_mid(const Blob& b, std::int32_t start, std::int32_t n) {
    if (b.is_null()) return b;
    if (start < 1 || n == 0) return Blob();
    const auto from = static_cast<std::size_t>(start - 1);
    if (from >= b.size()) return Blob();
    std::size_t count = b.size() - from;
    if (n > 0 && static_cast<std::size_t>(n) < count) count = static_cast<std::size_t>(n);
    return Blob(b.data() + from, count);
}

void append(Blob& a, const Blob& b) { a += b; }

}  // namespace rt::text
