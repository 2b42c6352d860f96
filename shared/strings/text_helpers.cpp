// f_split, f_replace, f_getdate and f_strtofile.
#include "shared/strings/text_helpers.h"

#include "platform/runtime/file/file_table.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/text.h"

namespace kest {

rt::Array<rt::String> split_text(const rt::String& ps_allchar, const rt::String& ps_char) {
    rt::Array<rt::String> pieces;
    if (ps_allchar.is_null() || ps_char.is_null()) return pieces;
    const std::u16string& all = ps_allchar.str();
    const std::u16string& sep = ps_char.str();
    std::size_t start = 0;
    if (!sep.empty()) {
        // The rest starts behind the whole separator, however many characters it has.
        for (auto p = all.find(sep); p != std::u16string::npos; p = all.find(sep, start)) {
            pieces.append(rt::String(all.substr(start, p - start)));
            start = p + sep.size();
        }
    }
    if (start < all.size()) pieces.append(rt::String(all.substr(start)));
    return pieces;
}

}  // namespace kest

rt::Value f_split(const rt::String& ps_allchar, const rt::String& ps_char) {
    const rt::Array<rt::String> pieces = kest::split_text(ps_allchar, ps_char);
    rt::ValueArray out;
    out.reserve(static_cast<std::size_t>(pieces.upper_bound()));
    for (std::int32_t i = 1; i <= pieces.upper_bound(); ++i) out.emplace_back(pieces[i]);
    return rt::Value(std::move(out));
}

rt::String f_replace(const rt::String& ls_str, const rt::String& ls_a, const rt::String& ls_b) {
    if (ls_str.is_null() || ls_a.is_null() || ls_a.empty()) return ls_str;
    std::u16string s = ls_str.str();
    const std::u16string& a = ls_a.str();
    auto p = s.find(a);
    if (p == std::u16string::npos) return ls_str;
    if (ls_b.is_null()) return rt::String::null();
    const std::u16string& b = ls_b.str();
    // A replacement holding the search text would be found again for ever: the search then resumes
    // behind each inserted replacement. Otherwise every search starts again at the beginning.
    // A cascade that keeps forming new occurrences past any reasonable count goes on the same way; one whose
    // replacements grow the text can form them for ever, so it goes on so after as many as the text's length.
    bool resume_behind = b.find(a) != std::u16string::npos;
    const std::size_t cascade_limit = b.size() > a.size() ? s.size() : s.size() + 1000000;
    for (std::size_t replaced = 0; p != std::u16string::npos; ++replaced) {
        s.replace(p, a.size(), b);
        if (replaced >= cascade_limit) resume_behind = true;
        p = resume_behind ? s.find(a, p + b.size()) : s.find(a);
    }
    return rt::String(std::move(s));
}

rt::DateTime f_getdate() { return rt::text::to_datetime(rt::text::to_text(rt::text::now(), u"yyyy-MM-dd HH:mm:ss")); }

std::int16_t f_strtofile(const rt::String& ls_str, const rt::String& ls_file) {
    rt::FileTable& files = rt::runtime().files();
    const std::int16_t li_file = rt::file_open(files, ls_file, rt::FileMode::Line, rt::FileAccess::Write,
                                               rt::FileShare::LockReadWrite, rt::WriteMode::Append);
    if (li_file <= 0) return -1;
    const std::int32_t written = rt::file_write(files, li_file, ls_str);
    rt::file_close(files, li_file);
    return written < 0 ? -1 : 1;
}
