// The one quoting rule of the layout text and of Modify.
#include "platform/engine/syntax/quote.h"

namespace dw {

// Only the quote in use gets a "~"; the other kind passes unchanged, so a"b becomes "a~"b" between
// double quotes and 'a"b' between single ones. "~" itself is doubled, or a "t", "r" or "n" after
// it would read back as an escape.
void append_quoted(std::u16string& out, std::u16string_view text, char16_t quote_char) {
    out += quote_char;
    for (char16_t c : text) {
        switch (c) {
            case u'~': out += u"~~"; break;
            case u'\t': out += u"~t"; break;
            case u'\r': out += u"~r"; break;
            case u'\n': out += u"~n"; break;
            default:
                if (c == quote_char) out += u'~';
                out += c;
        }
    }
    out += quote_char;
}

rt::String quote(const rt::String& text, char16_t quote_char) {
    std::u16string out;
    out.reserve(text.size() + 2);
    append_quoted(out, text.view(), quote_char);
    return rt::String(std::move(out));
}

// A digit is required, so "", "-" and "." fail while ".5" and "5." pass; a second point or a
// leading "+" fails.
bool is_number(std::u16string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == u'-') ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

bool holds_refused_character(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x20) {
            if (c != u'\t' && c != u'\r' && c != u'\n') return true;
        } else if (c == 0x7F || (c >= 0x80 && c <= 0x9F)) {
            return true;
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return true;
            // Steps over the low half of a valid pair, which the last branch would otherwise
            // refuse as a lone half.
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return true;
        }
    }
    return false;
}

bool is_bare_token(std::u16string_view text) {
    if (text.empty()) return false;
    for (char16_t c : text) {
        // The first comparison covers the blank and every unit below it, so tabs, line ends and
        // NUL are refused too.
        if (c <= u' ' || c == u'"' || c == u'\'' || c == u'(' || c == u')' || c == u'=' || c == u'~' || c == u',' ||
            c == 0x7F)
            return false;
    }
    return true;
}

}  // namespace dw
