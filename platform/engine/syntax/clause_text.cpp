// Clauses and attribute values located by the engine's reader.
#include "platform/engine/syntax/clause_text.h"

#include <algorithm>

#include "platform/engine/layout/layout.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/quote.h"
#include "platform/engine/syntax/reader.h"

namespace dw {

const ValueText* ClauseText::find(std::u16string_view key) const {
    // Searches from the back so that a repeated key gives its last value: for "x=1 x=2" the answer
    // is the 2.
    for (auto v = values.rbegin(); v != values.rend(); ++v)
        if (v->key == key) return &*v;
    return nullptr;
}

namespace {

/// The clause at a span of a layout text, its attributes located in that text.
ClauseText read_clause(std::u16string_view syntax, const ClauseSpan& span) {
    ClauseText clause;
    clause.start = span.start;
    clause.end = span.end;
    // The text is cut at the clause's end but not at its start. Positions therefore stay those of
    // the whole layout text, while the reader cannot run into the next clause.
    Reader r(syntax.substr(0, span.end));
    r.seek(span.start);
    clause.word = fold(r.read_word());
    try {
        r.expect(u'(');
        while (true) {
            r.skip_space();
            if (r.at_end() || r.peek() == u')') break;
            const std::size_t key_start = r.position();
            const auto key = r.read_word();
            // Something that is not a key, such as a quoted value, goes through the catch below,
            // which drops the attributes already collected too.
            if (key.empty()) r.fail(key_start, kSyntaxMessage);
            ValueText value;
            value.key = fold(key);
            r.expect(u'=');
            r.skip_space();
            value.start = r.position();
            Attribute attribute;
            Clause nested;
            bool was_nested = false;
            r.read_value(attribute, &nested, &was_nested);
            value.end = r.position();
            // A list or nested clause leaves the value empty, but its span is set, so it can still
            // be replaced as written.
            if (!was_nested && attribute.items.empty()) value.value = std::move(attribute.value);
            clause.values.push_back(std::move(value));
        }
    } catch (const SyntaxError&) {
        clause.values.clear();  // not pairs of keys and values, as in data( ... ): only the span is known
    }
    return clause;
}

}  // namespace

std::vector<ClauseText> clause_texts(std::u16string_view syntax) {
    std::vector<ClauseText> out;
    for (const ClauseSpan& span : clause_spans(syntax)) out.push_back(read_clause(syntax, span));
    return out;
}

std::optional<ClauseText> object_clause(std::u16string_view text) {
    Reader r(text);
    r.skip_space();
    std::size_t start = r.position();
    try {
        if (fold(r.read_word()) == u"create") {
            r.skip_space();
            // Moves past "create", so the scan below begins at the clause's own word.
            start = r.position();
        }
    } catch (const SyntaxError&) {
        return std::nullopt;  // a word the reader refuses
    }
    // The scan covers all the remaining text and gives nothing when any of it fails to read, so
    // text after the first clause can also lead to nullopt.
    const std::vector<ClauseSpan> spans = clause_spans(text.substr(start));
    if (spans.empty()) return std::nullopt;
    // The spans count from the cut text; adding start brings them back to `text`. For "create
    // text(...)" start is 7, so a span from 0 becomes one from 7.
    return read_clause(text, {start + spans.front().start, start + spans.front().end});
}

std::u16string replace_value(std::u16string_view text, const ValueText& value, std::u16string_view replacement) {
    // The span must come from this same text. In "x=10 y=2" replacing the 10 with 7 moves the
    // value of y from position 7 to 6, so several replacements with spans taken beforehand have to
    // run from the last to the first.
    std::u16string out(text.substr(0, value.start));
    out.append(replacement);
    out.append(text.substr(std::min(value.end, text.size())));
    return out;
}

}  // namespace dw
