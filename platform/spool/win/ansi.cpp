// The installation's ANSI code page ([text] code_page, GB18030 by default) both ways, through the
// runtime's code-page conversions.
#include "platform/spool/win/ansi.h"

#include "platform/runtime/file/settings.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/value/charset.h"

namespace spool::win {
namespace {

// Asks the running runtime for the code page at each conversion, so the functions below need a
// runtime in place. ansi_cut builds on ansi_of, encoding one character at a time to find where it
// may stop.
rt::text::Encoding code_page() { return rt::runtime().settings().code_page(); }

}  // namespace

std::string ansi_of(const rt::String& text) {
    const rt::Blob b = rt::text::blob_of(text.is_null() ? rt::String() : text, code_page());
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

rt::String text_of_ansi(std::string_view bytes) {
    return rt::text::text_of(rt::Blob(bytes.data(), bytes.size()), code_page());
}

std::string ansi_cut(const rt::String& text, std::size_t most) {
    std::string out;
    const std::u16string_view v = text.view();
    for (std::size_t i = 0; i < v.size();) {
        // A surrogate pair is encoded as one character; its halves mean nothing alone.
        const std::size_t n = (i + 1 < v.size() && v[i] >= 0xD800 && v[i] < 0xDC00) ? 2 : 1;
        const std::string one = ansi_of(rt::String(std::u16string(v.substr(i, n))));
        // Stops before the character that would not fit: two double-byte characters with `most` at
        // 3 give 2 bytes.
        if (out.size() + one.size() > most) break;
        out += one;
        i += n;
    }
    return out;
}

}  // namespace spool::win
