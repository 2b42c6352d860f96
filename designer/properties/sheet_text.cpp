// The property sheet's texts that need no window.
#include "designer/properties/sheet_text.h"

#include "platform/engine/syntax/quote.h"

namespace sheet {
namespace {

// Turns property values into Modify clauses and reads Describe answers back into plain values,
// lists and flags. An outgoing value passes through quoted_value, which quoted_clause wraps into
// one clause ending in a blank, so clauses can simply be strung together. The list functions come
// in pairs: what by_list_of or sort_list_of writes can be read back by by_list_names or sort_keys.
// No function keeps state between calls, and check_name relies on its caller's callback to learn
// whether a name is in use.
bool is_blank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

std::u16string_view trimmed(std::u16string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds only ASCII A to Z, and only in the text, so the prefix must be given in lower case.
bool begins_with_folded(std::u16string_view s, std::u16string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char16_t c = s[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

rt::String quoted_value(const rt::String& value, char16_t quote) {
    // A value goes out bare only when the caller asked for no quote; with a quote given, even a
    // plain token is quoted.
    if (quote == 0 && dw::is_bare_token(value.view())) return value;
    return dw::quote(value, quote == 0 ? u'"' : quote);
}

rt::String expression_row_value(const rt::String& typed) {
    const std::u16string_view v = typed.view();
    // The ~t separator is what marks the layout notation; without it a ~ is ordinary text and must
    // stay.
    if (v.find(u"~t") == std::u16string_view::npos) return typed;
    std::u16string out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A ~ at the very end has nothing to escape and is kept, which also keeps the ++i below
        // inside the text.
        if (v[i] != u'~' || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        const char16_t next = v[++i];
        switch (next) {
            case u't': out += u'\t'; break;
            case u'r': out += u'\r'; break;
            case u'n': out += u'\n'; break;
            default: out += next; break;  // ~~, ~" and ~' stand for the character itself
        }
    }
    return rt::String(std::move(out));
}

rt::String expression_page_value(const rt::String& property, const rt::String& typed) {
    return property == u"format" ? typed : expression_row_value(typed);
}

rt::String quoted_clause(const rt::String& object, const rt::String& path, const rt::String& value, char16_t quote) {
    return object + u"." + path + u"=" + quoted_value(value, quote) + u" ";
}

std::vector<rt::String> attribute_list(const rt::String& answer) {
    std::u16string_view text = answer.view();
    // For tab, x, tab, y, tab the outer tabs go and two pieces remain. A lone tab is handled apart
    // because size() - 2 would wrap around.
    if (!text.empty() && text.front() == u'\t') text = text.size() >= 2 ? text.substr(1, text.size() - 2) : u"";
    std::vector<rt::String> out;
    while (!text.empty()) {
        const std::size_t tab = text.find(u'\t');
        const std::u16string_view piece = text.substr(0, tab);
        if (piece.empty()) break;
        bool known = false;
        for (const auto& a : out) known = known || a.view() == piece;
        if (!known) out.emplace_back(piece);
        text = tab == std::u16string_view::npos ? std::u16string_view() : text.substr(tab + 1);
    }
    return out;
}

rt::String unquoted(const rt::String& answer) {
    std::u16string_view v = answer.view();
    // The two ends are tested separately, so a text of one single quote character yields an empty
    // value.
    if (!v.empty() && (v.front() == u'\'' || v.front() == u'"')) v.remove_prefix(1);
    if (!v.empty() && (v.back() == u'\'' || v.back() == u'"')) v.remove_suffix(1);
    return rt::String(v);
}

NameVerdict check_name(const rt::String& name, const rt::String& own,
                       const std::function<bool(const rt::String&)>& taken) {
    for (const char16_t c : name.view()) {
        if (is_blank(c) || c == u'\'' || c == u'"' || c == u'.' || c == u',' || c == u'=' || c == u'(' || c == u')' ||
            c == u'~')
            return NameVerdict::bad_character;
    }
    const std::u16string_view n = name.view();
    if (begins_with_folded(n, u"sz__") || (n.size() == 10 && begins_with_folded(n, u"datawindow")))
        return NameVerdict::reserved;
    // An unchanged name belongs to the object itself, so taken is not asked and cannot report it
    // as a duplicate.
    if (n != own.view() && taken(name)) return NameVerdict::duplicate;
    return NameVerdict::ok;
}

const char16_t* name_message(NameVerdict v) {
    switch (v) {
        case NameVerdict::bad_character: return u"名称中不能有空格,逗号,引号!";
        case NameVerdict::reserved: return u"该名称为系统保留名称!";
        case NameVerdict::duplicate: return u"名称不允许重复!";
        case NameVerdict::ok: break;
    }
    return u"";
}

std::vector<rt::String> by_list_names(const rt::String& by_list) {
    std::vector<rt::String> out;
    std::u16string piece;
    auto flush = [&] {
        if (!piece.empty()) out.emplace_back(piece);
        piece.clear();
    };
    for (const char16_t c : by_list.view()) {
        // Dropping the quotes here lets "a","b" and "a" "b" both give a and b.
        if (c == u'"') continue;
        if (is_blank(c) || c == u',') {
            flush();
        } else {
            piece += c;
        }
    }
    flush();
    return out;
}

rt::String by_list_of(const std::vector<rt::String>& names) {
    rt::String out;
    for (const auto& n : names) out += u"\"" + n + u"\" ";
    return out;
}

std::vector<SortKey> sort_keys(const rt::String& sort_list) {
    std::vector<SortKey> out;
    std::u16string_view text = sort_list.view();
    while (!text.empty()) {
        const std::size_t comma = text.find(u", ");
        const std::u16string_view piece = trimmed(text.substr(0, comma));
        if (piece.empty()) break;
        // For "dept A" the last character gives the direction and the rest, trimmed, the name; any
        // letter but a capital A reads as descending.
        out.push_back({rt::String(trimmed(piece.substr(0, piece.size() - 1))), piece.back() == u'A'});
        text = comma == std::u16string_view::npos ? std::u16string_view() : text.substr(comma + 1);
    }
    return out;
}

rt::String sort_list_of(const std::vector<SortKey>& keys) {
    rt::String out;
    for (const auto& k : keys) {
        if (!out.empty()) out += u", ";
        out += k.name + (k.ascending ? u" A" : u" D");
    }
    return out;
}

std::int32_t band_origin(const std::vector<std::int32_t>& bar_ys, std::int32_t top) {
    std::int32_t previous_end = 0;
    for (std::size_t i = 0; i < bar_ys.size(); ++i) {
        const std::int32_t end = bar_ys[i] + 60;
        // With bars at 100 and 300, an object at 200 fails 160 > 200, passes 360 > 200 and gets
        // 160; one at 50 gets 0.
        if (end > top) return i == 0 ? 0 : previous_end;
        previous_end = end;
    }
    return previous_end;
}

}  // namespace sheet
