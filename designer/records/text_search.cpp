// Text search and split helpers: plain searches on UTF-16 code units, exact and case-sensitive.
#include "designer/records/text_search.h"

#include <string_view>

namespace {

const std::u16string& text_or_empty(const rt::String& s) {
    static const std::u16string kEmpty;
    return s.is_null() ? kEmpty : s.str();
}

}  // namespace

rt::String f_sys_replace(const rt::String& source_string, const rt::String& replaced_string,
                         const rt::String& replace_string) {
    const std::u16string& source = text_or_empty(source_string);
    if (source.empty()) return rt::String();
    const std::u16string& find = text_or_empty(replaced_string);
    if (find.empty()) return rt::String(source);
    const std::u16string& put = text_or_empty(replace_string);

    // Built as a copy that takes the text between hits and the replacement: the same left-to-right,
    // non-overlapping hits as replacing in place, in linear time.
    std::u16string out;
    out.reserve(source.size());
    std::size_t from = 0;
    for (std::size_t at = source.find(find); at != std::u16string::npos; at = source.find(find, from)) {
        out.append(source, from, at - from);
        out += put;
        from = at + find.size();
        if (from >= source.size()) break;
    }
    out.append(source, from, std::u16string::npos);
    return rt::String(std::move(out));
}

rt::String f_get_token(rt::String& source, const rt::String& separator) {
    const std::u16string& list = text_or_empty(source);
    const std::u16string& sep = text_or_empty(separator);
    const std::size_t at = sep.empty() ? std::u16string::npos : list.find(sep);
    if (at == std::u16string::npos) {
        rt::String item(list);
        source = rt::String();
        return item;
    }
    rt::String item(list.substr(0, at));
    source = rt::String(list.substr(at + sep.size()));
    return item;
}

std::int32_t f_string_rightpos(const rt::String& as_string1, const rt::String& as_string2, std::int32_t al_start,
                               bool ab_overendpos) {
    if (al_start < 0) return 0;
    const std::u16string& text = text_or_empty(as_string1);
    const std::u16string& find = text_or_empty(as_string2);
    if (find.empty()) return 0;
    const std::size_t length = text.size();
    std::size_t start = static_cast<std::size_t>(al_start);
    if (start == 0 || start > length) start = length;
    std::size_t keep = ab_overendpos ? start + find.size() - 1 : start;
    if (keep > length) keep = length;
    const std::u16string_view cut(text.data(), keep);
    if (cut.size() < find.size()) return 0;
    // The last hit of the forward search from each hit + 1 is the last occurrence, overlaps included.
    const std::size_t last = cut.rfind(find);
    return last == std::u16string_view::npos ? 0 : static_cast<std::int32_t>(last + 1);
}
