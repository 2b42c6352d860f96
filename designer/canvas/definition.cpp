// uf_get_properties: one object's definition as the layout syntax holds it.
#include <cstring>

#include "designer/canvas/uo_report.h"

namespace {

// Definitions by object name: each line of the syntax that begins with a type word, "(" and "name=" holds one,
// from the type word up to the line's carriage return.
void index_definitions(const std::u16string& syntax,
                       std::unordered_map<std::u16string, std::pair<std::size_t, std::size_t>>& out) {
    out.clear();
    std::size_t line = 0;
    while (line < syntax.size()) {
        std::size_t end = syntax.find(u'\n', line);
        if (end == std::u16string::npos) end = syntax.size();
        std::size_t i = line;
        while (i < end && ((syntax[i] >= u'a' && syntax[i] <= u'z') || (syntax[i] >= u'A' && syntax[i] <= u'Z'))) ++i;
        constexpr std::u16string_view key = u"(name=";
        if (i > line && std::u16string_view(syntax).substr(i, key.size()) == key) {
            const std::size_t name_at = i + key.size();
            const std::size_t blank = syntax.find(u' ', name_at);
            if (blank != std::u16string::npos && blank < end) {
                std::size_t stop = end;
                if (stop > line && syntax[stop - 1] == u'\r') --stop;
                out.try_emplace(syntax.substr(name_at, blank - name_at), line, stop - line);
            }
        }
        line = end + 1;
    }
}

}  // namespace

// The definition is the line of the syntax that begins with the object's type word, "(" and "name=" + name +
// " ": a "name=" inside another object's text or in the table part never stands there.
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
