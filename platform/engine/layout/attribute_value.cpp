// Reading and settling attribute values.
#include "platform/engine/layout/attribute_value.h"

#include <string>

#include "platform/engine/layout/layout.h"

namespace dw {
namespace {

using namespace std::string_view_literals;

// Reads whole numbers and brings attribute values to one settled form, or refuses them.
// settle_value looks for a tab first, which marks a default followed by an expression, and
// otherwise decides by the attribute's kind. Numbers go through settle_number, which parses with
// read_whole_number and then applies the attribute's own range. A value is rewritten only when its
// settled form differs.
bool is_switch_word(std::u16string_view v) {
    return equals_folded(v, u"yes"sv) || equals_folded(v, u"no"sv) || equals_folded(v, u"true"sv) ||
           equals_folded(v, u"false"sv);
}

rt::String whole_text(std::int64_t n) {
    const std::string digits = std::to_string(n);
    return rt::String(std::u16string(digits.begin(), digits.end()));
}

// A number of the attribute's range, settled to its digits; false when it is none or out of range.
bool settle_number(const AttributeInfo& info, std::u16string_view text, rt::String* settled) {
    const auto n = read_whole_number(text);
    if (!n || *n < info.min || *n > info.max) return false;
    if (settled) {
        rt::String digits = whole_text(*n);
        // "007" becomes "7", "10.5" becomes "10" and "-0" becomes "0".
        if (digits.view() != text) *settled = std::move(digits);
    }
    return true;
}

}  // namespace

std::optional<std::int64_t> read_whole_number(std::u16string_view s) {
    bool negative = false;
    if (!s.empty() && s.front() == u'-') {
        negative = true;
        s.remove_prefix(1);
    }
    const std::size_t point = s.find(u'.');
    const std::u16string_view whole = s.substr(0, point);
    // Leading zeros count toward the twelve digits, and the cap keeps n from overflowing. The
    // empty check refuses "", "-" and ".5".
    if (whole.empty() || whole.size() > 12) return std::nullopt;
    std::int64_t n = 0;
    for (char16_t c : whole) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    if (point != std::u16string_view::npos) {
        // The fraction is dropped but still has to be digits, so "10.5x" is refused.
        for (char16_t c : s.substr(point + 1))
            if (c < u'0' || c > u'9') return std::nullopt;
    }
    return negative ? -n : n;
}

bool settle_value(const AttributeInfo& info, rt::String& value, bool& expression) {
    const auto v = value.view();
    const std::size_t tab = v.find(u'\t');
    expression = tab != std::u16string_view::npos;
    if (expression) {
        // The default must fit and is settled; the expression is stored as given.
        const auto def = v.substr(0, tab);
        // Only a number's default is checked; other kinds and an empty default pass as given.
        if (info.kind != Kind::Number || def.empty()) return true;
        rt::String settled(def);
        if (!settle_number(info, def, &settled)) return false;
        // The rest is taken from the tab on, so the separator is kept.
        if (settled.view() != def) value = settled + rt::String(v.substr(tab));
        return true;
    }
    switch (info.kind) {
        case Kind::Number: return settle_number(info, v, &value);
        case Kind::Switch: {
            if (!is_switch_word(v)) return false;
            const bool on = equals_folded(v, u"yes"sv) || equals_folded(v, u"true"sv);
            if (v != (on ? u"yes"sv : u"no"sv)) value = rt::String(on ? u"yes"sv : u"no"sv);
            return true;
        }
        case Kind::Word:
            // Only edit.case has a fixed list of words; its spelling is kept as given.
            return !(info.key == u"edit.case"sv &&
                     !(equals_folded(v, u"any"sv) || equals_folded(v, u"upper"sv) || equals_folded(v, u"lower"sv)));
        case Kind::Text: return true;
    }
    return true;
}

}  // namespace dw
