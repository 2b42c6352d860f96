// The layout parser.
#include "platform/engine/syntax/parse.h"

#include <algorithm>

#include "platform/engine/layout/attribute_value.h"
#include "platform/engine/layout/attributes.h"
#include "platform/engine/syntax/quote.h"
#include "platform/runtime/value/ascii.h"

namespace dw {
namespace {

bool is_letter(char16_t c) {
    // Above ASCII everything counts as a letter except the listed spaces, the byte order mark and
    // the punctuation ranges. Chinese names pass. The test is per UTF-16 unit, so both halves of a
    // surrogate pair count as letters.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' ||
           (c >= 0x80 && c != 0x3000 && c != 0xFEFF && c != 0xA0 && !(c >= 0x2000 && c <= 0x206F) &&
            !(c >= 0x3000 && c <= 0x303F) && !(c >= 0xFF00 && c <= 0xFF0F));
}

int parse_level(std::u16string_view text) {
    // Four digits at most keep the sum far inside an int. Empty text, signs and letters give -1,
    // while "0" gives 0, so callers test for at least 1.
    if (text.empty() || text.size() > 4) return -1;
    int n = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// Reads the "release N;" statement that may open a layout text.
bool read_preamble(Reader& r, Layout& layout) {
    // Remembered so that a text without the statement can be rewound; parse_layout then reads the
    // same word again as a clause.
    const std::size_t start = r.position();
    const auto word = r.read_word();
    if (!equals_folded(word, u"release")) {
        r.seek(start);
        return false;
    }
    r.skip_space();
    // "release(" is a clause of that name, not the statement, so the reader goes back to its start
    // here too.
    if (r.peek() == u'(') {
        r.seek(start);
        return false;
    }
    while (!r.at_end() && r.peek() != u';' && r.peek() != u'\n') r.seek(r.position() + 1);
    // The loop also stops at a line end or the end of the text, and either one before the ";" is
    // refused.
    if (r.peek() != u';') r.fail(start, kSyntaxMessage);
    r.seek(r.position() + 1);
    layout.preamble = std::u16string(r.text().substr(start, r.position() - start));
    return true;
}

// Reads the values of a data( clause; they are cut into rows once the table's columns are known.
void read_data(Reader& r, std::vector<rt::String>& values, std::size_t start) {
    // The opening bracket has already been consumed by the caller; the loop takes the closing one
    // itself.
    while (true) {
        r.skip_space();
        if (r.at_end()) r.fail(start, kSyntaxMessage);
        const char16_t c = r.peek();
        if (c == u')') {
            r.seek(r.position() + 1);
            break;
        }
        // Commas are only skipped, so "1,,2" gives two values and not an empty one between them.
        if (c == u',') {
            r.seek(r.position() + 1);
            continue;
        }
        if (c == u'"' || c == u'\'') {
            values.push_back(r.read_quoted());
            continue;
        }
        const std::size_t at = r.position();
        const auto bare = r.read_bare(true);
        if (bare.empty()) r.fail(at, kSyntaxMessage);
        // Only a bare null, in any case, becomes a null string; a quoted "null" went the other way
        // above and stays text.
        values.push_back(equals_folded(bare, u"null") ? rt::String::null() : rt::String(bare));
    }
}

void cut_rows(const Reader& r, Layout& layout, const std::vector<rt::String>& values, std::size_t start) {
    const std::size_t columns = layout.table.columns.size();
    // With 3 columns, 6 values make two rows and 7 are refused. Without columns only an empty list
    // passes, which also keeps the loop below from running with a step of 0.
    if (columns == 0 ? !values.empty() : values.size() % columns != 0) r.fail(start, kValueMessage);
    for (std::size_t i = 0; i < values.size(); i += columns) {
        layout.rows.emplace_back(values.begin() + static_cast<std::ptrdiff_t>(i),
                                 values.begin() + static_cast<std::ptrdiff_t>(i + columns));
    }
}

void read_group(Clause& group, const Reader& r, std::size_t start) {
    // A missing level reads as empty text, gives -1 and is refused like 0. parse_layout relies on
    // this when it dereferences the level afterwards.
    if (parse_level(group.get(u"level").value_or(rt::String()).view()) < 1) r.fail(start, kValueMessage);
    if (Attribute* by = group.find(u"by")) {
        // A single value such as by="a" is turned into a list of one, so later code finds one form
        // only. The value is copied into the items before it is cleared.
        if (by->form != ValueForm::List) {
            if (by->form == ValueForm::Raw) r.fail(start, kValueMessage);
            by->items = {by->value};
            by->value = rt::String();
            by->form = ValueForm::List;
        }
    }
    if (Attribute* sort = group.find(u"sort")) {
        sort->value = normal_sort_list(sort->value);
        sort->form = ValueForm::Quoted;
    }
}

// The band of an object whose group had not been read when the object was.
struct PendingBand {
    // Points into the clause of an object held by unique_ptr. Handing the pointer over to the
    // layout does not move the object, so this address stays good, provided it is taken after the
    // clause has been moved into the object.
    Attribute* band;
    std::size_t start;
};

// Where "key=" stands in a clause's text, for a refusal of its value; the clause's start when not found.
std::size_t attribute_position(std::u16string_view text, std::size_t start, std::size_t end, std::u16string_view key) {
    for (std::size_t at = start; at + key.size() <= end; ++at) {
        // Skips a match inside a longer word: looking for "x" in "max=1" must not stop at the last
        // letter of "max".
        if (at > start && is_word_char(text[at - 1])) continue;
        if (!equals_folded(text.substr(at, key.size()), key)) continue;
        std::size_t after = at + key.size();
        while (after < end && is_space(text[after])) ++after;
        // Blanks may stand before the "=", as in "x = 1"; a word without an "=" after it is passed
        // over.
        if (after < end && text[after] == u'=') return at;
    }
    return start;
}

// Every value an object's known attribute holds follows the rule Modify applies to it.
void settle_object_values(Clause& clause, const Reader& r, std::size_t start) {
    for (Attribute& a : clause.attributes) {
        // Lists and other structured forms have no single text to settle.
        if (a.form != ValueForm::Bare && a.form != ValueForm::Quoted) continue;
        const AttributeInfo* info = find_object_info(clause.word, a.key.view());
        // Attributes without an entry, or whose entry is a ".*" pattern, are left as written. Name
        // and band have their own checks in parse_layout.
        if (!info || info->key.ends_with(u".*") || info->key == u"name" || info->key == u"band") continue;
        bool expression = false;
        if (settle_value(*info, a.value, expression)) continue;
        // The refusal names the object and the attribute, as a stored layout is read far from its text.
        const auto name = clause.get(u"name");
        // The result reads like "... (t_1.width)", or with the clause's word in front of the dot
        // when the object has no name.
        std::u16string message = kValueMessage;
        message += u" (";
        message += name ? name->view() : std::u16string_view(clause.word);
        message += u'.';
        message += a.key.view();
        message += u')';
        // The reader still stands right behind this clause, so its position bounds the search. The
        // caller must settle the values before reading on.
        throw SyntaxError{attribute_position(r.text(), start, r.position(), a.key.view()),
                          rt::String(std::move(message))};
    }
}

// Band words match in any case and are kept in lower case, bare.
void settle_band(Attribute& band) {
    for (auto& ch : band.value.str()) ch = rt::ascii_lower(ch);
    band.form = ValueForm::Bare;
}

}  // namespace

bool is_valid_object_name(std::u16string_view name) {
    // The emptiness test comes first so that name[0] exists. A digit may follow but not lead: "a1"
    // passes and "1a" does not.
    if (name.empty() || name.size() > 64 || !is_letter(name[0])) return false;
    return std::all_of(name.begin(), name.end(), [](char16_t c) { return is_letter(c) || (c >= u'0' && c <= u'9'); });
}

bool is_valid_units(std::u16string_view units) { return units == u"0"; }

bool is_band_of(const Layout& layout, std::u16string_view band) {
    static constexpr std::u16string_view kPlain[] = {u"detail", u"header",     u"summary",
                                                     u"footer", u"foreground", u"background"};
    for (std::u16string_view plain : kPlain) {
        if (equals_folded(band, plain)) return true;
    }
    std::u16string_view rest;
    // The length test requires something after the dot. "header.2" leaves "2", while "header."
    // alone is no band.
    if (band.size() > 7 && equals_folded(band.substr(0, 7), u"header.")) rest = band.substr(7);
    else if (band.size() > 8 && equals_folded(band.substr(0, 8), u"trailer.")) rest = band.substr(8);
    else return false;
    const int level = parse_level(rest);
    // The answer depends on the groups the layout holds at the moment of the call, so the same
    // band can fail during reading and pass at the end.
    return level >= 1 && layout.group(level) != nullptr;
}

// For "b D, c A" the tokens are b, D, c, A and the result is "b D c A " with a blank at the end.
// Running it again on that result changes nothing.
rt::String normal_sort_list(const rt::String& list) {
    std::vector<std::u16string_view> tokens;
    const auto v = list.view();
    std::size_t i = 0;
    while (i < v.size()) {
        while (i < v.size() && (is_space(v[i]) || v[i] == u',')) ++i;
        const std::size_t s = i;
        while (i < v.size() && !is_space(v[i]) && v[i] != u',') ++i;
        if (i > s) tokens.push_back(v.substr(s, i - s));
    }
    // Whatever is not plain pairs of a name and a direction, such as a sort expression containing
    // blanks, comes back exactly as given.
    if (tokens.size() % 2 != 0) return list;
    std::u16string out;
    for (std::size_t k = 0; k < tokens.size(); k += 2) {
        const auto dir = tokens[k + 1];
        if (!(equals_folded(dir, u"a") || equals_folded(dir, u"d"))) return list;
        out.append(tokens[k]).append(u" ").append(dir).append(u" ");
    }
    return rt::String(std::move(out));
}

ParseResult parse_layout(std::u16string_view text) {
    ParseResult result;
    // Built apart from the result and moved in only at the very end, so a refused text yields an
    // error and no half-read layout.
    auto layout = std::make_unique<Layout>();
    Reader r(text);
    std::vector<PendingBand> pending;
    bool objects_seen = false;
    // Held back until the loop ends, because cutting rows needs the column count and the table may
    // come after the data. Several data clauses add to the same list.
    std::vector<rt::String> data_values;
    std::size_t data_start = 0;
    try {
        r.skip_space();
        read_preamble(r, *layout);
        while (true) {
            r.skip_space();
            if (r.at_end()) break;
            const std::size_t start = r.position();
            const std::u16string word = fold(r.read_word());
            if (word.empty()) r.fail(start, kSyntaxMessage);
            r.expect(u'(');
            if (word == u"data") {
                read_data(r, data_values, start);
                data_start = start;
                layout->has_data = true;
                continue;
            }
            Clause clause;
            clause.word = word;
            r.read_attributes(clause, word == u"table");
            if (word == u"datawindow") {
                // A repeated clause of this word replaces the earlier one; bands and the table
                // behave the same way.
                layout->report = std::move(clause);
                if (auto units = layout->report.get(u"units"); units && !is_valid_units(units->view()))
                    r.fail(start, kValueMessage);
            } else if (Clause* band = layout->band(word)) {
                *band = std::move(clause);
            } else if (word == u"table") {
                layout->table = std::move(clause);
            } else if (word == u"group") {
                read_group(clause, r, start);
                const int level = parse_level(clause.get(u"level")->view());
                // A second group of the same level is refused, so a level leads to one group.
                if (layout->group(level)) r.fail(start, kValueMessage);
                layout->groups.push_back(std::move(clause));
            } else if (is_object_type(word)) {
                // Done while the clause is still whole and the reader stands at its end; the next
                // lines move the clause away.
                settle_object_values(clause, r, start);
                auto object = std::make_unique<LayoutObject>();
                object->clause = std::move(clause);
                if (const Attribute* name = object->clause.find(u"name")) {
                    const auto n = name->value.view();
                    // Band names with a level, such as "header.1", already fail the first test
                    // because of their dot, so it does not matter here which groups have been
                    // read.
                    if (!is_valid_object_name(n) || equals_folded(n, u"datawindow") || is_band_of(*layout, n))
                        r.fail(start, kValueMessage);
                    object->name = name->value;
                } else {
                    object->known = false;  // an object without a name is kept but cannot be addressed
                }
                // The band is checked while the clause is at hand; one of a group not read yet waits for the end.
                if (Attribute* object_band = object->clause.find(u"band")) {
                    // For "header.1" this succeeds only if group 1 came earlier in the text;
                    // otherwise the band is looked at again after the loop.
                    if (is_band_of(*layout, object_band->value.view())) {
                        settle_band(*object_band);
                    } else {
                        pending.push_back({object_band, start});
                    }
                }
                // The object is handed over here, so the checks on its name and band have to come
                // before.
                if (!layout->add_object(std::move(object))) r.fail(start, kNameTakenMessage);
                objects_seen = true;
            } else if (layout->has_data || !layout->trailing.empty()) {
                // An unknown clause is kept according to where it stood: after the data in
                // trailing, after the first object among the objects at its place in their order,
                // and before both in extra.
                layout->trailing.push_back(std::move(clause));
            } else if (objects_seen) {
                auto other = std::make_unique<LayoutObject>();
                other->clause = std::move(clause);
                other->known = false;
                layout->objects.push_back(std::move(other));
            } else {
                layout->extra.push_back(std::move(clause));
            }
        }
        if (layout->has_data) cut_rows(r, *layout, data_values, data_start);
        // Levels may come in any order in the text; with levels 2 and 1 the group of level 1 ends
        // up first.
        std::stable_sort(layout->groups.begin(), layout->groups.end(),
                         [](const Clause& a, const Clause& b) { return level_of(a) < level_of(b); });
        // All groups are known by now, so a band that still matches nothing is refused, at the
        // start of its object's clause.
        for (const auto& p : pending) {
            if (!is_band_of(*layout, p.band->value.view())) r.fail(p.start, kValueMessage);
            settle_band(*p.band);
        }
    } catch (const SyntaxError& e) {
        // Every refusal thrown while reading, cutting rows or settling bands arrives here, and the
        // unfinished layout is dropped.
        result.error = e;
        return result;
    }
    result.layout = std::move(layout);
    return result;
}

rt::String position_message(std::u16string_view text, const SyntaxError& error) {
    std::size_t line = 1;
    std::size_t line_start = 0;
    const std::size_t end = std::min(error.position, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == u'\n') {
            ++line;
            line_start = i + 1;
        }
    }
    const std::string head = "Line " + std::to_string(line) + " Column " + std::to_string(end - line_start + 1) + ": ";
    // The head holds only ASCII, so widening it unit by unit keeps its text.
    return rt::String(std::u16string(head.begin(), head.end())) + error.message;
}

std::vector<ClauseSpan> clause_spans(std::u16string_view syntax) {
    std::vector<ClauseSpan> spans;
    Reader r(syntax);
    try {
        r.skip_space();
        // Only there to receive the preamble, which read_preamble stores in a layout; the clauses
        // are not parsed into it.
        Layout scratch;
        read_preamble(r, scratch);
        while (true) {
            r.skip_space();
            if (r.at_end()) break;
            const std::size_t start = r.position();
            const auto word = r.read_word();
            // Any failure gives an empty list, not the spans found so far, so callers get all the
            // clauses or none.
            if (word.empty()) return {};
            r.expect(u'(');
            int depth = 1;
            while (depth > 0) {
                if (r.at_end()) return {};
                const char16_t c = r.peek();
                // Quoted text is passed in one go, so the bracket in text(text=")") does not close
                // the clause.
                if (c == u'"' || c == u'\'') {
                    r.read_quoted();
                    continue;
                }
                // In "a(b(1))" the depth runs 1, 2, 1, 0 and the span is 0 to 7, one past the last
                // bracket.
                if (c == u'(') ++depth;
                if (c == u')') --depth;
                r.seek(r.position() + 1);
            }
            spans.push_back({start, r.position()});
        }
    } catch (const SyntaxError&) {
        return {};
    }
    return spans;
}

}  // namespace dw
