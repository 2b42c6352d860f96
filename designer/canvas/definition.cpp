// uf_get_properties: one object's definition as the layout syntax holds it.
#include <cstring>

#include "designer/canvas/uo_report.h"
#include "platform/engine/syntax/clause_text.h"

namespace {

// Definitions by object name: each top-level clause of the syntax that names an object, as the engine's reader
// locates it, from its type word to its ")".
void index_definitions(const std::u16string& syntax,
                       std::unordered_map<std::u16string, std::pair<std::size_t, std::size_t>>& out) {
    out.clear();
    for (const dw::ClauseText& clause : dw::clause_texts(syntax)) {
        const dw::ValueText* name = clause.find(u"name");
        if (name && !name->value.empty()) out.try_emplace(name->value.str(), clause.start, clause.end - clause.start);
    }
}

}  // namespace

// The definition is the top-level clause of the object's type word that the object's name value stands in: a
// "name=" inside another object's text or in the table part never stands there.
rt::String uo_report::uf_get_properties(const rt::String& as_dwsyntax, const rt::String& as_obj) {
    if (as_obj.empty() || as_obj.is_null() || as_dwsyntax.is_null()) return u"";
    const rt::String type = describe(as_obj + u".type");
    if (type == u"!" || type.empty()) return u"";
    const std::u16string& syntax = as_dwsyntax.str();
    const bool same = syntax.size() == definitions_of_.size() &&
                      std::memcmp(syntax.data(), definitions_of_.data(), syntax.size() * sizeof(char16_t)) == 0;
    if (!same) {
        definitions_of_ = as_dwsyntax.str();
        index_definitions(definitions_of_, definitions_);
    }
    const auto found = definitions_.find(as_obj.str());
    if (found == definitions_.end()) return u"";
    const auto [at, length] = found->second;
    const std::u16string_view definition = std::u16string_view(definitions_of_).substr(at, length);
    if (definition.substr(0, type.size()) != type.view() || definition.substr(type.size(), 1) != u"(") return u"";
    return rt::String(definition);
}
