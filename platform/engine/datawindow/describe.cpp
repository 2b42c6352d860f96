// Describe: one property path of the report, a band, an object or a result-set column.
#include "platform/engine/datawindow/datawindow.h"

#include <iterator>
#include <string>

#include "platform/engine/layout/attributes.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/quote.h"
#include "platform/runtime/value/ascii.h"

namespace dw {
namespace {

// These two answers are ordinary text, not errors: "!" when the path leads to nothing that can be
// described, "?" when the target was found but has no such property or no value for it.
constexpr const char16_t* kNoObject = u"!";
constexpr const char16_t* kNoProperty = u"?";

std::u16string_view trim(std::u16string_view s) {
    while (!s.empty() && (s.front() == u' ' || s.front() == u'\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == u' ' || s.back() == u'\t')) s.remove_suffix(1);
    return s;
}

// std::to_string yields plain ASCII digits, so widening them unit by unit is exact.
rt::String number_text(std::size_t n) {
    const std::string s = std::to_string(n);
    return rt::String(std::u16string(s.begin(), s.end()));
}

// A whole number of at most 9 digits, or -1.
long small_number(std::u16string_view s) {
    // Nine digits stop at 999999999, which fits a 32-bit long, so the sum below cannot overflow. A
    // sign is refused like any other non-digit, which leaves -1 free to mean "no number".
    if (s.empty() || s.size() > 9) return -1;
    long n = 0;
    for (char16_t c : s) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The keys that a column object answers from its result-set column.
bool is_table_column_key(std::u16string_view key) {
    // The key must already be folded. "name" and "id" are absent because a column object answers
    // those two itself.
    return key == u"coltype" || key == u"dbname" || key == u"initial" || key == u"values" || key == u"key" ||
           key == u"update" || key == u"updatewhereclause" || key == u"validation" || key == u"validationmsg";
}

// The value written in the clause wins over the table's default. A wildcard entry (key ending in
// ".*") or an empty default gives "?", whereas describe_object hands back an empty default as it
// is.
rt::String clause_value(const Clause& clause, std::span<const AttributeInfo> infos, std::u16string_view key) {
    if (auto v = clause.get(key)) return *v;
    const AttributeInfo* info = find_info(infos, key);
    if (!info || info->key.ends_with(u".*") || info->fallback.empty()) return kNoProperty;
    return rt::String(info->fallback);
}

}  // namespace

// Folds the path once, so later comparisons use lower-case literals, then tries the targets in
// turn: evaluate, the report, "#N", an object name, and last the name of a result-set column.
rt::String DataWindow::describe(const rt::String& path) {
    // Most paths are short: folded on the stack.
    const std::u16string_view trimmed = trim(path.view());
    // key is a view into one of these two buffers, so both must live as long as the function. A
    // path of 64 units still fits the array; one of 65 goes through fold.
    char16_t short_key[64];
    std::u16string long_key;
    std::u16string_view key;
    if (trimmed.size() <= std::size(short_key)) {
        for (std::size_t i = 0; i < trimmed.size(); ++i) short_key[i] = rt::ascii_lower(trimmed[i]);
        key = std::u16string_view(short_key, trimmed.size());
    } else {
        long_key = fold(trimmed);
        key = long_key;
    }
    // This must stay ahead of everything that reads layout_. Without a layout, only the syntax can
    // be asked for.
    if (!layout_) return key == u"datawindow.syntax" ? syntax() : rt::String(kNoObject);
    // Tested before the split at the dot, because an expression may contain dots itself. The
    // unfolded path is passed on so that text inside the expression keeps its case.
    if (key.starts_with(u"evaluate") && trim(key.substr(8)).starts_with(u"("))
        return describe_evaluate(trim(path.view()));
    // Only the first dot splits: "datawindow.header.2.height" gives the target "datawindow" and
    // the rest "header.2.height".
    const std::size_t dot = key.find(u'.');
    if (dot == std::u16string::npos) return kNoObject;
    const std::u16string_view target = key.substr(0, dot);
    const std::u16string_view rest = key.substr(dot + 1);
    if (target == u"datawindow") return describe_report(rest);
    if (target.starts_with(u"#")) {
        const long id = small_number(target.substr(1));
        // Column numbers start at 1 while the vector starts at 0. The -1 of small_number fails the
        // first test.
        if (id < 1 || static_cast<std::size_t>(id) > layout_->table.columns.size()) return kNoObject;
        // These keys come from the result-set column, so they answer even if no object shows it;
        // "#2.name" is the column's name, not the object's. Other keys need a column object.
        if (rest == u"name" || rest == u"id" || rest == u"coltype" || rest == u"dbname")
            return describe_table_column(static_cast<std::size_t>(id - 1), rest);
        const LayoutObject* o = column_object(static_cast<std::size_t>(id));
        return o ? describe_object(*o, rest) : rt::String(kNoObject);
    }
    // An object is looked for first, so it hides a result-set column of the same name.
    if (const LayoutObject* o = layout_->find_object(target)) return describe_object(*o, rest);
    for (std::size_t i = 0; i < layout_->table.columns.size(); ++i) {
        if (auto name = layout_->table.columns[i].get(u"name"); name && fold(name->view()) == target)
            return describe_table_column(i, rest);
    }
    return kNoObject;
}

rt::String DataWindow::describe_table_column(std::size_t index, std::u16string_view key) const {
    const Clause& column = layout_->table.columns[index];
    if (key == u"id") return number_text(index + 1);
    // The clause keeps this under "type". The line must come before the next one, whose key test
    // also accepts "coltype" and would look it up under that name.
    if (key == u"coltype") return column.get(u"type").value_or(rt::String(kNoProperty));
    if (key == u"name" || is_table_column_key(key)) return column.get(key).value_or(rt::String(kNoProperty));
    return kNoObject;  // not an object: no geometry, no display properties
}

rt::String DataWindow::describe_object(const LayoutObject& object, std::u16string_view key) const {
    const Clause& c = object.clause;
    if (key == u"type") return rt::String(c.word);
    if (key == u"name") return object.name;
    if (key == u"attributes") {
        // name and tag are written up front and skipped by add, so they appear once. The list
        // begins with a tab and has one after each key.
        std::u16string out = u"\tname\ttag\t";
        auto add = [&](std::u16string_view k) {
            if (k == u"name" || k == u"tag" || k.ends_with(u".*")) return;
            out += k;
            out += u'\t';
        };
        for (const auto& s : leading_attributes(c.word)) add(s.key);
        for (const auto& s : object_attributes(c.word)) add(s.key);
        // A stored attribute is added here only if its type has no entry for it, or just a
        // wildcard one, whose own key add leaves out.
        for (const auto& a : c.attributes) {
            if (!find_object_info(c.word, a.key) || find_object_info(c.word, a.key)->key.ends_with(u".*")) add(a.key);
        }
        return rt::String(std::move(out));
    }
    if (c.word == u"column") {
        // A missing, malformed or out-of-range id leaves has_column false: "id" then answers "0"
        // and the result-set keys answer "?".
        const long id = small_number(c.get(u"id").value_or(rt::String()).view());
        const bool has_column = id >= 1 && static_cast<std::size_t>(id) <= layout_->table.columns.size();
        if (key == u"id") return has_column ? number_text(static_cast<std::size_t>(id)) : rt::String(u"0");
        if (is_table_column_key(key)) {
            return has_column ? describe_table_column(static_cast<std::size_t>(id - 1), key) : rt::String(kNoProperty);
        }
    }
    if (const Attribute* a = c.find(key)) return a->value;
    if (const AttributeInfo* info = find_object_info(c.word, key)) {
        if (info->key.ends_with(u".*")) return kNoProperty;
        return rt::String(info->fallback);
    }
    return kNoProperty;
}

// Needs a layout: layout_ is dereferenced at once, and describe has checked it before calling.
rt::String DataWindow::describe_report(std::u16string_view key) const {
    const Layout& l = *layout_;
    if (key == u"syntax") return syntax();
    if (key == u"syntax.modified") return modified() ? u"yes" : u"no";
    if (key == u"objects") {
        std::u16string out;
        for (const auto& o : l.objects) {
            if (!o->known) continue;
            if (!out.empty()) out += u'\t';
            out += o->name.view();
        }
        return rt::String(std::move(out));
    }
    if (key == u"column.count" || key == u"table.column.count") return number_text(l.table.columns.size());
    if (key == u"type") return u"datawindow";
    if (key == u"x" || key == u"y") return kNoProperty;
    // Both aliases are replaced before the lookups below, which know only the second name.
    if (key == u"background.color") key = u"color";
    if (key == u"table.select") key = u"table.retrieve";
    if (key == u"attributes") {
        std::u16string out = u"\t";
        for (const auto& s : report_attributes()) {
            out += s.key;
            out += u'\t';
        }
        out += u"background.color\t";
        return rt::String(std::move(out));
    }
    if (key.starts_with(u"table.")) {
        const auto k = key.substr(6);
        if (k == u"retrieve" || k == u"filter" || k == u"sort") return l.table.get(k).value_or(rt::String(kNoProperty));
        return kNoProperty;
    }
    if (is_display_only(key)) {
        // A display setting that was never set falls through to its default; those not named below
        // answer "no".
        if (const rt::String* v = display_->find(key)) return *v;
        if (key == u"pointer") return u"";
        if (key == u"print.preview.zoom") return u"100";
        if (key == u"selected.mouse" || key == u"grid.columnmove") return u"yes";
        if (key == u"horizontalscrollposition" || key == u"verticalscrollposition") return u"0";
        return u"no";
    }
    // Report keys are tried before the band split, so that a report key containing a dot is not
    // taken for a band and its property.
    if (find_info(report_attributes(), key) || l.report.find(key))
        return clause_value(l.report, report_attributes(), key);
    // Bands: header.height, detail.color, header.2.height, trailer.1.color ...
    const std::size_t dot = key.find(u'.');
    if (dot == std::u16string_view::npos) return kNoProperty;
    const auto band = key.substr(0, dot);
    auto prop = key.substr(dot + 1);
    if (band == u"header" || band == u"trailer") {
        const std::size_t dot2 = prop.find(u'.');
        // "header.2.height" gives level 2. "header.height" gives -1 and goes on to the plain band
        // below, while "header.2" has a level but no property and answers "!".
        const long level = small_number(prop.substr(0, dot2));
        if (level >= 0) {
            const Clause* g = l.group(static_cast<int>(level));
            if (!g || dot2 == std::u16string_view::npos) return kNoObject;
            // A group's clause holds the properties of its bands under the band name, so
            // "header.2.height" reads "header.height" from group 2.
            std::u16string k(band);
            k += u'.';
            k += prop.substr(dot2 + 1);
            return clause_value(*g, group_attributes(), k);
        }
    }
    if (const Clause* b = l.band(band)) return clause_value(*b, band_attributes(), prop);
    return kNoProperty;
}

}  // namespace dw
