// Clauses and attribute values located by the engine's reader.
#include "platform/engine/syntax/clause_text.h"

#include "platform/engine/layout/layout.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/quote.h"
#include "platform/engine/syntax/reader.h"

namespace dw {

const ValueText* ClauseText::find(std::u16string_view key) const {
    for (auto v = values.rbegin(); v != values.rend(); ++v)
        if (v->key == key) return &*v;
    return nullptr;
}

std::vector<ClauseText> clause_texts(std::u16string_view syntax) {
    std::vector<ClauseText> out;
    for (const ClauseSpan& span : clause_spans(syntax)) {
        ClauseText clause;
        clause.start = span.start;
        clause.end = span.end;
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
                if (!was_nested && attribute.items.empty()) value.value = std::move(attribute.value);
                clause.values.push_back(std::move(value));
            }
        } catch (const SyntaxError&) {
            clause.values.clear();  // not pairs of keys and values, as in data( ... ): only the span is known
        }
        out.push_back(std::move(clause));
    }
    return out;
}

}  // namespace dw
