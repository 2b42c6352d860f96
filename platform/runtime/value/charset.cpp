// Charset conversions of the runtime over ICU converters.
#include "platform/runtime/value/charset.h"

#include <unicode/ucnv.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

namespace rt::text {
namespace {

// Converts between the runtime's UTF-16 strings and bytes, keeping null as null both ways. UTF-8
// and UTF-16LE are handled without ICU, while the two GB encodings open an ICU converter for each
// call, closed by its unique_ptr. decode_text picks the encoding from the bytes themselves, and
// the one-argument text_of turns its failure into a null string. gb_code looks up a single
// character through the same converters.
const char* converter_name(Encoding enc) {
    switch (enc) {
        case Encoding::Utf8: return "UTF-8";
        case Encoding::Utf16le: return "UTF-16LE";
        case Encoding::Gb18030: return "GB18030";
        case Encoding::Gbk: return "windows-936-2000";
    }
    return "UTF-8";
}

struct ConverterClose {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

Converter open_converter(Encoding enc) {
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open(converter_name(enc), &status));
    if (U_FAILURE(status)) return nullptr;
    return c;
}

int32_t clamp_length(std::size_t n) {
    return n > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(n);
}

String utf16le_to_text(const std::uint8_t* p, std::size_t n) {
    std::u16string out;
    out.reserve(n / 2);
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        out.push_back(static_cast<char16_t>(p[i] | (p[i + 1] << 8)));
    }
    // A leftover odd byte becomes one replacement character: 41 00 42 gives "A" and U+FFFD.
    if (n % 2 != 0) out.push_back(u'\uFFFD');
    return String(std::move(out));
}

Blob text_to_utf16le(const String& s) {
    std::vector<std::uint8_t> out;
    out.reserve(s.size() * 2);
    for (const char16_t c : s.view()) {
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return Blob(std::move(out));
}

// Looks for a zero high byte in the first 64 bytes, as in 41 00 for "A". Text made up only of
// characters from U+0100 up, such as 2D 4E for U+4E2D, has none and isn't recognised.
bool plainly_utf16le(const std::vector<std::uint8_t>& b) {
    if (b.size() % 2 != 0) return false;
    const std::size_t limit = b.size() < 64 ? b.size() : 64;
    for (std::size_t i = 1; i < limit; i += 2) {
        if (b[i] == 0) return true;
    }
    return false;
}

}  // namespace

Blob blob_of(const String& s, Encoding enc) {
    if (s.is_null()) return Blob::null();
    if (enc == Encoding::Utf8) {
        const std::string u = s.to_utf8();
        return Blob(u.data(), u.size());
    }
    if (enc == Encoding::Utf16le) return text_to_utf16le(s);
    Converter c = open_converter(enc);
    if (!c) return Blob::null();
    UErrorCode status = U_ZERO_ERROR;
    // Characters the encoding lacks come out as "?" instead of the converter's own substitute.
    ucnv_setSubstChars(c.get(), "?", 1, &status);
    // ICU calls do nothing when handed a failed status, so a refused substitute must not block the
    // conversion below.
    status = U_ZERO_ERROR;
    const int32_t src_len = clamp_length(s.size());
    const int32_t cap = UCNV_GET_MAX_BYTES_FOR_STRING(src_len, ucnv_getMaxCharSize(c.get()));
    // The extra byte leaves room for the terminator ICU writes; n doesn't count it, so the resize
    // drops it.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(cap) + 1);
    const int32_t n =
        ucnv_fromUChars(c.get(), reinterpret_cast<char*>(out.data()), cap + 1, s.data(), src_len, &status);
    if (U_FAILURE(status)) return Blob::null();
    out.resize(static_cast<std::size_t>(n));
    return Blob(std::move(out));
}

String text_of(const Blob& b, Encoding enc) {
    if (b.is_null()) return String::null();
    if (enc == Encoding::Utf8) {
        return String::from_utf8(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    }
    if (enc == Encoding::Utf16le) return utf16le_to_text(b.data(), b.size());
    Converter c = open_converter(enc);
    if (!c) return String::null();
    UErrorCode status = U_ZERO_ERROR;
    const int32_t src_len = clamp_length(b.size());
    std::u16string out(static_cast<std::size_t>(src_len) * 2 + 1, u'\0');
    const int32_t n = ucnv_toUChars(c.get(), out.data(), clamp_length(out.size()),
                                    reinterpret_cast<const char*>(b.data()), src_len, &status);
    if (U_FAILURE(status)) return String::null();
    out.resize(static_cast<std::size_t>(n));
    return String(std::move(out));
}

// A null blob gives a null String inside the optional, while nullopt means the bytes could not be
// decoded.
std::optional<String> decode_text(const Blob& b) {
    if (b.is_null()) return String::null();
    const auto& bytes = b.bytes();
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        // Stricter than text_of with Utf16le, which accepts an odd length and marks the leftover
        // byte.
        if (bytes.size() % 2 != 0) return std::nullopt;
        return utf16le_to_text(bytes.data() + 2, bytes.size() - 2);
    }
    std::size_t skip = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) skip = 3;
    const std::string_view utf8(reinterpret_cast<const char*>(bytes.data()) + skip, bytes.size() - skip);
    // This has to come before the UTF-8 check, because 41 00 is also valid UTF-8 ("A" and a NUL).
    // A UTF-8 byte order mark rules the guess out.
    if (skip == 0 && plainly_utf16le(bytes)) return utf16le_to_text(bytes.data(), bytes.size());
    if (!is_valid_utf8(utf8)) return std::nullopt;
    return String::from_utf8(utf8);
}

String text_of(const Blob& b) {
    auto t = decode_text(b);
    return t ? std::move(*t) : String::null();
}

bool is_valid_utf8(std::string_view in) {
    std::size_t i = 0;
    const std::size_t n = in.size();
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(in[k]); };
    // The bounds check makes a sequence cut off at the end of the input invalid, and lets the code
    // below read byte(i + 1) once this has passed.
    auto cont = [&](std::size_t k) { return k < n && (byte(k) & 0xC0) == 0x80; };
    while (i < n) {
        const unsigned char c = byte(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only start overlong forms of ASCII, so they fall through to the final
        // rejection.
        if (c >= 0xC2 && c <= 0xDF) {
            if (!cont(i + 1)) return false;
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            if (!cont(i + 1) || !cont(i + 2)) return false;
            const unsigned char c1 = byte(i + 1);
            if (c == 0xE0 && c1 < 0xA0) return false;  // overlong
            if (c == 0xED && c1 > 0x9F) return false;  // surrogate
            i += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return false;
            const unsigned char c1 = byte(i + 1);
            if (c == 0xF0 && c1 < 0x90) return false;  // overlong
            if (c == 0xF4 && c1 > 0x8F) return false;  // above U+10FFFF
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

std::optional<std::uint16_t> gb_code(char16_t ch) {
    // ASCII has no two-byte code, and half a surrogate pair is no character on its own.
    if (ch < 0x80 || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
    Converter c = open_converter(Encoding::Gbk);
    if (!c) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // Stopping on an unmappable character turns it into a failure; by default ICU would write a
    // substitute that could pass for a real code.
    ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    status = U_ZERO_ERROR;
    char out[8] = {};
    const int32_t n = ucnv_fromUChars(c.get(), out, sizeof out, &ch, 1, &status);
    if (U_FAILURE(status) || n != 2) return std::nullopt;
    const auto hi = static_cast<unsigned char>(out[0]);
    const auto lo = static_cast<unsigned char>(out[1]);
    // Accepts only codes with both bytes in A1 to FE, a part of what the converter can produce:
    // U+4E2D converts to D6 D0 and returns 0xD6D0.
    if (hi < 0xA1 || hi > 0xFE || lo < 0xA1 || lo > 0xFE) return std::nullopt;
    return static_cast<std::uint16_t>((hi << 8) | lo);
}

}  // namespace rt::text
