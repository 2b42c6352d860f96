// The serialiser of the layout text (the form SYNTAX.md describes).
#include "platform/engine/syntax/serialise.h"

#include <vector>

#include "platform/engine/layout/attributes.h"
#include "platform/engine/syntax/quote.h"

namespace dw {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";
// The object types in the order their written orders are built.
constexpr std::u16string_view kObjectWords[] = {u"text",      u"column",   u"compute",        u"line",
                                                u"rectangle", u"ellipse",  u"roundrectangle", u"bitmap",
                                                u"button",    u"groupbox", u"graph",          u"ole",
                                                u"report",    u"tableblob"};

// Wider than is_bare_token in that parentheses and commas pass, so a type such as char(10) stays
// unquoted; a blank or a unit outside ASCII makes write_value quote it.
bool is_type_word(std::u16string_view text) {
    if (text.empty()) return false;
    for (char16_t c : text) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'(' ||
                        c == u')' || c == u',' || c == u'_';
        if (!ok) return false;
    }
    return true;
}

// The form the value was read in decides only for lists, raw text and attributes without an info.
// Otherwise the kind does: under Kind::Number a 12 read in quotes is written bare, while abc is
// written in quotes.
void write_value(std::u16string& out, const Attribute& a, const AttributeInfo* info, bool type_word) {
    switch (a.form) {
        case ValueForm::List:
            out += u'(';
            for (const auto& item : a.items) {
                append_quoted(out, item.view());
                // The blank follows each item, the last one too, so a list of a and b is written
                // as ("a" "b" ).
                out += u' ';
            }
            out += u')';
            return;
        case ValueForm::Raw: out += a.value.view(); return;
        default: break;
    }
    const auto v = a.value.view();
    bool bare = false;
    if (type_word) {
        bare = is_type_word(v);
    } else if (a.key == u"visible") {
        // Tested before the info, so this key is quoted whatever its kind and however it was read.
        bare = false;
    } else if (info) {
        switch (info->kind) {
            case Kind::Number: bare = is_number(v); break;
            case Kind::Word:
            case Kind::Switch: bare = is_bare_token(v); break;
            case Kind::Text: bare = false; break;
        }
    } else {
        // Without an info there is no kind to go by, so a value that was quoted stays quoted, even
        // a plain number.
        bare = a.form == ValueForm::Bare && is_bare_token(v);
    }
    if (bare) {
        out += v;
    } else {
        append_quoted(out, v);
    }
}

void write_attribute(std::u16string& out, const Attribute& a, const AttributeInfo* info, bool type_word = false) {
    out += a.key;
    out += u'=';
    write_value(out, a, info, type_word);
    out += u' ';
}

// The written order of an object type: its leading attributes, then its own (none for the opaque types).
std::span<const AttributeInfo> object_order(std::u16string_view word) {
    struct Order {
        std::u16string_view word;
        std::vector<AttributeInfo> infos;
    };
    static const std::vector<Order> orders = [] {
        std::vector<Order> out;
        for (std::u16string_view w : kObjectWords) {
            Order o{w, {}};
            for (const auto& s : leading_attributes(w)) o.infos.push_back(s);
            if (!is_opaque_type(w)) {
                for (const auto& s : object_attributes(w)) o.infos.push_back(s);
            }
            out.push_back(std::move(o));
        }
        return out;
    }();
    for (const auto& o : orders) {
        if (o.word == word) return o.infos;
    }
    return leading_attributes(word);
}

// The static key of each info of a written order (nullptr for wildcards); an empty span for other lists.
std::span<const std::u16string_view* const> interned_keys(std::span<const AttributeInfo> infos) {
    struct Interned {
        const AttributeInfo* infos;
        std::vector<const std::u16string_view*> keys;
    };
    static const std::vector<Interned> orders = [] {
        std::vector<Interned> out;
        auto add = [&](std::span<const AttributeInfo> list) {
            Interned o{list.data(), {}};
            for (const auto& info : list) o.keys.push_back(known_key(info.key));
            out.push_back(std::move(o));
        };
        for (std::u16string_view w : kObjectWords) add(object_order(w));
        for (auto list :
             {report_attributes(), band_attributes(), group_attributes(), column_attributes(), table_attributes()})
            add(list);
        return out;
    }();
    for (const auto& o : orders) {
        if (o.infos == infos.data() && o.keys.size() == infos.size()) return o.keys;
    }
    return {};
}

// Writes the attributes the infos list in their order (`always` ones with their fallback when unset),
// then the others in stored order. `skip` leaves keys out entirely.
template <class Always, class Skip>
void write_ordered(std::u16string& out, const Clause& clause, std::span<const AttributeInfo> infos, Always always,
                   Skip skip, bool column_types = false) {
    // Marks what has been written, so that the closing loop adds only the attributes no info has
    // claimed.
    std::vector<bool> written(clause.attributes.size(), false);
    // Known keys share one static text, so an attribute of a known key is found by its key's address.
    const std::span<const std::u16string_view* const> known_keys = interned_keys(infos);
    auto index_of = [&](std::size_t info, std::u16string_view key) -> std::ptrdiff_t {
        const std::u16string_view* known = info < known_keys.size() ? known_keys[info] : nullptr;
        for (std::size_t i = 0; i < clause.attributes.size(); ++i) {
            const Key& k = clause.attributes[i].key;
            // A null entry means the key has no shared text, and then the texts themselves are
            // compared.
            if (known ? k.known() == known : k == key) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    };
    for (std::size_t n = 0; n < infos.size(); ++n) {
        const AttributeInfo& info = infos[n];
        if (info.key.ends_with(u".*")) {
            // Drops the "*" but keeps the point, so "a.*" matches "a.b" and not "ab".
            const auto prefix = info.key.substr(0, info.key.size() - 1);
            for (std::size_t i = 0; i < clause.attributes.size(); ++i) {
                const auto& a = clause.attributes[i];
                if (written[i] || !a.key.starts_with(prefix) || skip(a.key)) continue;
                if (find_info(infos, a.key) != &info) continue;  // a key of its own comes at its place
                write_attribute(out, a, nullptr);                // a wildcard key is written as it was read
                written[i] = true;
            }
            continue;
        }
        const std::ptrdiff_t i = index_of(n, info.key);
        if (i >= 0) {
            const auto& a = clause.attributes[static_cast<std::size_t>(i)];
            // Only the "type" of a table column is judged by is_type_word; a "type" elsewhere
            // follows its info.
            write_attribute(out, a, &info, column_types && info.key == u"type");
            written[static_cast<std::size_t>(i)] = true;
        } else if (always(info.key)) {
            // The fallback goes through the same quoting as a stored value, so an empty one comes
            // out as a pair of quotes and not as nothing, which read_value would refuse.
            write_attribute(out, Attribute{std::u16string(info.key), rt::String(info.fallback), ValueForm::Bare, {}},
                            &info);
        }
    }
    // Attributes that no info lists are kept, after the listed ones, so a key the engine does not
    // know is not lost on writing.
    for (std::size_t i = 0; i < clause.attributes.size(); ++i) {
        if (written[i] || skip(clause.attributes[i].key)) continue;
        write_attribute(out, clause.attributes[i], nullptr);
    }
}

auto never = [](std::u16string_view) { return false; };

// With no infos there is no order to impose: the attributes come out as stored, and no fallback is
// added.
void write_plain(std::u16string& out, const Clause& clause) {
    out += clause.word;
    out += u'(';
    write_ordered(out, clause, {}, never, never);
    out += u')';
}

void write_object(std::u16string& out, const LayoutObject& object) {
    const Clause& c = object.clause;
    // Both tests must fail for the plain form: an object marked as known gets the ordered form
    // even if its word is no object type.
    if (!object.known && !is_object_type(c.word)) {
        write_plain(out, c);
        return;
    }
    out += c.word;
    out += u'(';
    // The leading attributes, then the type's own, then the others in stored order.
    const std::span<const AttributeInfo> infos = object_order(c.word);
    const bool named = object.known;
    write_ordered(
        out, c, infos,
        [&](std::u16string_view key) {
            if (key == u"name") return false;
            // A fallback is written only for a key the type's own list holds, so naming both kinds
            // of coordinates here does not give every object both. An unset name is left out, not
            // made up.
            return key == u"visible" || key == u"band" || key == u"x" || key == u"y" || key == u"width" ||
                   key == u"height" || key == u"x1" || key == u"y1" || key == u"x2" || key == u"y2";
        },
        [&](std::u16string_view key) { return !named && key == u"name"; });
    out += u')';
}

}  // namespace

// One object without a line end; serialise adds that itself after each object.
std::u16string serialise_object(const LayoutObject& object) {
    std::u16string out;
    write_object(out, object);
    return out;
}

rt::String serialise(const Layout& layout) {
    return serialise(layout, [](const LayoutObject&) { return true; });
}

// Writes the clauses in a fixed order, whatever order they were read in. `keep` decides on objects
// alone: the report, bands, table, groups, other clauses and data are written regardless.
rt::String serialise(const Layout& layout, const std::function<bool(const LayoutObject&)>& keep) {
    std::u16string out;
    // Only a rough guess to save reallocations; a longer text still grows as needed.
    out.reserve(256 + layout.objects.size() * 200);
    if (!layout.preamble.empty()) {
        out += layout.preamble;
        out += kLineEnd;
    }
    out += u"datawindow(";
    write_ordered(
        out, layout.report, report_attributes(), [](std::u16string_view) { return true; },
        [](std::u16string_view key) { return is_display_only(key); });
    out += u')';
    out += kLineEnd;
    // The sequence of this list is the written order of the bands. Each is written even when it
    // has no attributes, with at least its height.
    for (const Clause* band : {&layout.header, &layout.summary, &layout.footer, &layout.detail}) {
        out += band->word;
        out += u'(';
        write_ordered(
            out, *band, band_attributes(), [](std::u16string_view key) { return key == u"height"; }, never);
        out += u')';
        out += kLineEnd;
    }
    out += u"table(";
    for (const auto& column : layout.table.columns) {
        out += u"column=(";
        // The last argument lets the column's type stand unquoted. The columns come before the
        // table's own attributes, which follow inside the same parentheses.
        write_ordered(out, column, column_attributes(), never, never, true);
        out += u") ";
    }
    write_ordered(out, layout.table, table_attributes(), never, never);
    out += u')';
    out += kLineEnd;
    for (const auto& group : layout.groups) {
        out += u"group(";
        write_ordered(
            out, group, group_attributes(),
            [](std::u16string_view key) { return key == u"header.height" || key == u"trailer.height"; }, never);
        out += u')';
        out += kLineEnd;
    }
    for (const auto& clause : layout.extra) {
        write_plain(out, clause);
        out += kLineEnd;
    }
    for (const auto& object : layout.objects) {
        if (!keep(*object)) continue;
        write_object(out, *object);
        out += kLineEnd;
    }
    // Depends on the flag and not on the rows, so a layout with data but no rows still writes an
    // empty data clause.
    if (layout.has_data) {
        out += u"data(";
        out += kLineEnd;
        for (const auto& row : layout.rows) {
            for (const auto& value : row) {
                if (value.is_null()) {
                    // Unquoted, which keeps a null apart from a text that reads "null", since
                    // texts are quoted here.
                    out += u"null";
                } else {
                    append_quoted(out, value.view());
                }
                out += u' ';
            }
            out += kLineEnd;
        }
        out += u')';
        out += kLineEnd;
    }
    // Kept apart from the `extra` clauses because these are written after the data, not before the
    // objects.
    for (const auto& clause : layout.trailing) {
        write_plain(out, clause);
        out += kLineEnd;
    }
    return rt::String(std::move(out));
}

}  // namespace dw
