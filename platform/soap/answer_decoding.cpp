// Decoding SOAP answers with ICU converters, stopping at the first byte that does not decode.
#include "platform/soap/answer_decoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <climits>
#include <memory>

#include "platform/runtime/value/string.h"
#include "platform/runtime/value/utf8.h"
#include "platform/soap/soap_error.h"

namespace soap {

namespace {

// Lets the unique_ptr in decode_answer close the ICU converter on every return path, the early
// ones for a problem included.
struct ConverterClose {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Folds ASCII letters only and does not depend on the C locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// The value of `name="..."` (or '...') in a run of pseudo-attributes, "" when absent.
std::string pseudo_attribute(std::string_view text, std::string_view name) {
    // Each pass reads one name, its equals sign and its quoted value. With version="1.0"
    // encoding="utf-8" the first pass reads version, does not match and moves i past the closing
    // quote; the second matches encoding and returns utf-8.
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && blank(text[i])) ++i;
        const std::size_t key = i;
        while (i < text.size() && text[i] != '=' && !blank(text[i])) ++i;
        const std::string_view k = text.substr(key, i - key);
        while (i < text.size() && blank(text[i])) ++i;
        // A name without an equals sign ends the whole search, so a matching attribute after a
        // malformed one is not found.
        if (i >= text.size() || text[i] != '=') return {};
        ++i;
        while (i < text.size() && blank(text[i])) ++i;
        if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return {};
        // The value runs to the same kind of quote that opened it, so the other kind may stand
        // inside.
        const char quote = text[i++];
        const std::size_t end = text.find(quote, i);
        if (end == std::string_view::npos) return {};
        if (k == name) return std::string(text.substr(i, end - i));
        i = end + 1;
    }
    return {};
}

std::string hex(unsigned v) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // The loop runs at least once, so 0 still gets a digit; padding then brings it to four. 0x0B
    // becomes 000B.
    do {
        out.insert(out.begin(), digits[v % 16]);
        v /= 16;
    } while (v != 0);
    while (out.size() < 4) out.insert(out.begin(), '0');
    return out;
}

}  // namespace

std::size_t forbidden_character_at(std::u16string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) return i;
        if (c == 0xFFFE || c == 0xFFFF) return i;
        // A high surrogate counts only together with the low one after it. D83D DE00 is stepped
        // over as a pair, while D83D 0041 answers the offset of D83D.
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return i;
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            // Pairs were consumed above, so a low surrogate met here has no high one before it.
            return i;
        }
    }
    return std::u16string_view::npos;
}

std::string charset_of(std::string_view content_type) {
    // The media type before the first semicolon is skipped; parameters are compared without regard
    // to case. For text/xml; Charset="utf-8" the key becomes charset and the answer is utf-8
    // without its quotes.
    std::size_t i = content_type.find(';');
    while (i != std::string_view::npos) {
        std::size_t from = i + 1;
        while (from < content_type.size() && blank(content_type[from])) ++from;
        const std::size_t end = content_type.find(';', from);
        const std::string_view param = content_type.substr(from, end == std::string_view::npos ? end : end - from);
        const auto eq = param.find('=');
        if (eq != std::string_view::npos) {
            std::string key(param.substr(0, eq));
            while (!key.empty() && blank(key.back())) key.pop_back();
            for (char& c : key) c = lower(c);
            if (key == "charset") {
                std::string_view value = param.substr(eq + 1);
                while (!value.empty() && blank(value.front())) value.remove_prefix(1);
                while (!value.empty() && blank(value.back())) value.remove_suffix(1);
                // The length test keeps a single quote character from being taken as both the
                // opening and the closing one.
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                    value = value.substr(1, value.size() - 2);
                return std::string(value);
            }
        }
        i = end;
    }
    return {};
}

std::string declared_encoding(std::string_view bytes) {
    // The blank after the five characters is required, so a processing instruction such as
    // xml-stylesheet is not mistaken for the declaration. It also puts the closing mark at offset
    // 6 or later, so end - 5 below cannot wrap.
    if (bytes.substr(0, 5) != "<?xml" || bytes.size() < 6 || !blank(bytes[5])) return {};
    const auto end = bytes.find("?>");
    if (end == std::string_view::npos) return {};
    return pseudo_attribute(bytes.substr(5, end - 5), "encoding");
}

DecodedAnswer decode_answer(std::string_view bytes, std::string_view content_type) {
    DecodedAnswer out;
    std::string encoding;
    // A byte order mark outranks both the declaration and the header. The UTF-8 mark is cut off
    // here so that it does not become a character of the text.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        encoding = "UTF-8";
        bytes.remove_prefix(3);
    } else if (bytes.substr(0, 2) == "\xFE\xFF" || bytes.substr(0, 2) == "\xFF\xFE") {
        encoding = "UTF-16";  // the converter reads and drops the mark
    } else {
        encoding = declared_encoding(bytes);
        if (encoding.empty()) encoding = charset_of(content_type);
        if (encoding.empty()) encoding = "UTF-8";
    }
    // Keeps the sizes handled below well within the 32-bit lengths ICU works with.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX / 2)) {
        out.problem = "the response is too large to decode";
        return out;
    }

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, ConverterClose> converter(ucnv_open(encoding.c_str(), &status));
    if (U_FAILURE(status) || !converter) {
        out.problem =
            "the response is in the encoding \"" + rt::excerpt(encoding, kShownCharacters) + "\", which is not known";
        return out;
    }
    // By default ICU puts a substitution character in place of bytes it cannot decode; the stop
    // callback makes the conversion fail instead.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);

    // One UTF-16 unit per byte is enough for UTF-8 and the usual single-byte sets; the loop below
    // grows the buffer for anything else. The extra two units keep it non-empty for an empty body.
    std::u16string text(bytes.size() + 2, u'\0');
    const char* source = bytes.data();
    UChar* target = reinterpret_cast<UChar*>(text.data());
    for (;;) {
        // ICU functions return at once when handed a failure status, so the overflow of the
        // previous round must be cleared.
        status = U_ZERO_ERROR;
        UChar* target_end = reinterpret_cast<UChar*>(text.data()) + text.size();
        // The flush argument is true because the whole input is present: a multi-byte character
        // cut off at the end is then reported as an error.
        ucnv_toUnicode(converter.get(), &target, target_end, &source, bytes.data() + bytes.size(), nullptr, true,
                       &status);
        if (status != U_BUFFER_OVERFLOW_ERROR) break;
        // The resize may move the buffer, so the position is kept as a count and target is rebuilt
        // from it.
        const std::size_t used = static_cast<std::size_t>(target - reinterpret_cast<UChar*>(text.data()));
        text.resize(text.size() * 2);
        target = reinterpret_cast<UChar*>(text.data()) + used;
    }
    if (U_FAILURE(status)) {
        // The source stands just past the bytes that did not decode.
        const std::size_t at = static_cast<std::size_t>(source - bytes.data());
        out.problem = "the response holds bytes that are not " + rt::excerpt(encoding, kShownCharacters) +
                      " text (near byte " + std::to_string(at == 0 ? 0 : at - 1) + ")";
        return out;
    }
    // Cuts off the unused tail. Its zero units would otherwise be found as forbidden characters
    // just below.
    text.resize(static_cast<std::size_t>(target - reinterpret_cast<UChar*>(text.data())));

    const std::size_t bad = forbidden_character_at(text);
    if (bad != std::u16string_view::npos) {
        out.problem = "the response holds the character U+" + hex(text[bad]) + ", which XML forbids";
        return out;
    }

    out.utf8 = rt::String(std::move(text)).to_utf8();
    return out;
}

}  // namespace soap
