// The group clauses of a layout text replaced whole, and the header objects that go back into the foreground
// layer, both on the clauses and values the engine's reader locates.
#include "designer/canvas/group_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/engine/syntax/clause_text.h"

namespace canvas {
namespace {

bool is_report_clause(std::u16string_view word) {
    for (std::u16string_view w : {u"datawindow", u"header", u"summary", u"footer", u"detail", u"table"})
        if (word == w) return true;
    return false;
}

}  // namespace

rt::String replace_group_clauses(const rt::String& syntax, const rt::String& group_text) {
    const std::u16string_view s = syntax.view();
    const std::vector<dw::ClauseText> clauses = dw::clause_texts(s);
    std::u16string out;
    std::size_t insert_at = std::u16string::npos;
    std::size_t copied = 0;
    for (const dw::ClauseText& c : clauses) {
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
        for (const dw::ClauseText& c : clauses) {
            if (!is_report_clause(c.word)) break;
            insert_at = c.end;
        }
    }
    out.insert(insert_at, u"\r\n" + group_text.str() + u"\r\n");
    return rt::String(std::move(out));
}

rt::String header_objects_to_foreground(const rt::String& syntax) {
    const std::u16string_view s = syntax.view();
    // The band values to change, in text order: the first visible clause of each name in the header band.
    std::vector<const dw::ValueText*> bands;
    std::vector<std::u16string_view> done;
    const std::vector<dw::ClauseText> clauses = dw::clause_texts(s);
    for (const dw::ClauseText& c : clauses) {
        const dw::ValueText* name = c.find(u"name");
        const dw::ValueText* visible = c.find(u"visible");
        const dw::ValueText* band = c.find(u"band");
        if (!name || !visible || !band || visible->value.view() != u"1" || band->value.view() != u"header") continue;
        const std::u16string_view n = name->value.view();
        if (n != u"t_right" && n != u"l_left" && n != u"l_right") continue;
        if (std::find(done.begin(), done.end(), n) != done.end()) continue;
        done.push_back(n);
        bands.push_back(band);
    }
    std::u16string out;
    std::size_t copied = 0;
    for (const dw::ValueText* band : bands) {
        out.append(s.substr(copied, band->start - copied)).append(u"foreground ");
        copied = band->end;
    }
    out.append(s.substr(copied));
    return rt::String(std::move(out));
}

}  // namespace canvas
