// The group clauses of a layout text found with quotes and parentheses balanced, replaced whole, and the
// header objects that go back into the foreground layer.
#include "designer/canvas/group_text.h"

#include <string_view>
#include <vector>

namespace canvas {
namespace {

struct Clause {
    std::size_t start;  // first character of the clause's word
    std::size_t end;    // one past its closing ")"
    std::u16string_view word;
};

bool is_word_char(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'.';
}

/// The top-level clauses "word( ... )" of a layout text; an unbalanced tail ends the list.
std::vector<Clause> top_level_clauses(std::u16string_view s) {
    std::vector<Clause> out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!is_word_char(s[i])) { ++i; continue; }
        const std::size_t start = i;
        while (i < s.size() && is_word_char(s[i])) ++i;
        if (i >= s.size() || s[i] != u'(') continue;
        int depth = 0;
        char16_t quote = 0;
        std::size_t j = i;
        for (; j < s.size(); ++j) {
            const char16_t c = s[j];
            if (quote) {
                if (c == u'~') ++j;
                else if (c == quote) quote = 0;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'(') {
                ++depth;
            } else if (c == u')' && --depth == 0) {
                break;
            }
        }
        if (j >= s.size()) break;
        out.push_back({start, j + 1, s.substr(start, i - start)});
        i = j + 1;
    }
    return out;
}

bool is_report_clause(std::u16string_view word) {
    for (std::u16string_view w : {u"datawindow", u"header", u"summary", u"footer", u"detail", u"table"})
        if (word == w) return true;
    return false;
}

}  // namespace

rt::String replace_group_clauses(const rt::String& syntax, const rt::String& group_text) {
    const std::u16string_view s = syntax.view();
    const std::vector<Clause> clauses = top_level_clauses(s);
    std::u16string out;
    std::size_t insert_at = std::u16string::npos;
    std::size_t copied = 0;
    for (const Clause& c : clauses) {
        if (c.word != u"group") continue;
        std::size_t end = c.end;
        if (s.substr(end, 2) == u"\r\n") end += 2;
        out.append(s.substr(copied, c.start - copied));
        if (insert_at == std::u16string::npos) insert_at = out.size();
        copied = end;
    }
    out.append(s.substr(copied));
    if (insert_at == std::u16string::npos) {
        insert_at = 0;
        for (const Clause& c : clauses) {
            if (!is_report_clause(c.word)) break;
            insert_at = c.end;
        }
    }
    out.insert(insert_at, u"\r\n" + group_text.str() + u"\r\n");
    return rt::String(std::move(out));
}

rt::String header_objects_to_foreground(const rt::String& syntax) {
    std::u16string s = syntax.str();
    for (std::u16string_view name : {u"t_right", u"l_left", u"l_right"}) {
        const std::u16string find = u"name=" + std::u16string(name) + u" visible=\"1\" band=header";
        for (std::size_t p = s.find(find); p != std::u16string::npos; p = s.find(find, p + 1)) {
            const std::size_t after = p + find.size();
            if (after < s.size() && s[after] != u' ' && s[after] != u')') continue;  // header.1 and the like
            s.replace(after - 12, 12, u" band=foreground ");
            break;
        }
    }
    return rt::String(std::move(s));
}

}  // namespace canvas
