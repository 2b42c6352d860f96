// The band model: istr_band built from the report as loaded, with group levels, captions, colours, bar
// positions and the by-lists and sort lists of the group clauses.
#include <algorithm>
#include <vector>

#include "designer/canvas/canvas_text.h"
#include "designer/canvas/uo_report.h"
#include "designer/records/text_search.h"
#include "platform/engine/syntax/clause_text.h"

namespace {

constexpr char16_t kTransparent[] = u"536870912";
constexpr std::int32_t kTransparentValue = 536870912;

/// A band colour: no colour ("?") and values above the transparent code become transparent.
rt::String colour_rule(const rt::String& answer) {
    if (answer == u"?" || answer.is_null()) return kTransparent;
    if (rt::text::is_number(answer) && rt::text::to_double(answer) > kTransparentValue) return kTransparent;
    return answer;
}

struct GroupLists {
    rt::String by;
    rt::String sort;
};

/// The by-list and sort list of the clause of one group level; both empty when the syntax has no clause.
GroupLists group_lists(const rt::String& syntax, const std::vector<dw::ClauseText>& clauses, std::int32_t level) {
    GroupLists lists;
    const rt::String wanted = canvas::num(level);
    for (const dw::ClauseText& c : clauses) {
        const dw::ValueText* at = c.find(u"level");
        if (c.word != u"group" || !at || at->value != wanted) continue;
        const dw::ValueText* by = c.find(u"by");
        const std::u16string_view s = syntax.view();
        if (by && by->end >= by->start + 2 && s[by->start] == u'(')
            lists.by = rt::String(s.substr(by->start + 1, by->end - by->start - 2));
        if (const dw::ValueText* sort = c.find(u"sort")) {
            rt::String list = sort->value;
            list = f_sys_replace(list, u" A ", u" A, ");
            lists.sort = f_sys_replace(list, u" D ", u" D, ");
        }
        break;
    }
    return lists;
}

}  // namespace

void uo_report::uf_getband() {
    istr_band.clear();
    const rt::String syntax = describe(u"DataWindow.Syntax");
    const std::int32_t header_height = canvas::number(describe(u"DataWindow.header.height"));
    const std::int32_t detail_height = canvas::number(describe(u"DataWindow.detail.height"));
    const std::int32_t summary_height = canvas::number(describe(u"DataWindow.summary.height"));
    const std::int32_t footer_height = canvas::number(describe(u"DataWindow.footer.height"));

    std::vector<std::int32_t> group_heights;  // header height of levels 1..g
    for (std::int32_t n = 1; n <= maxbandnumber; ++n) {
        const rt::String answer = describe(rt::String(u"DataWindow.header.") + canvas::num(n) + u".height");
        if (!rt::text::is_number(answer)) break;
        group_heights.push_back(canvas::number(answer));
    }
    const auto g = static_cast<std::int32_t>(group_heights.size());
    std::vector<GroupLists> lists;
    const std::vector<dw::ClauseText> clauses = dw::clause_texts(syntax.view());
    for (std::int32_t n = 1; n <= g; ++n) lists.push_back(group_lists(syntax, clauses, n));

    const auto add = [&](std::int32_t entry, const rt::String& by, std::int32_t height, const rt::String& colour) {
        s_dwdyn_bands b = records::band_entry(g, entry, by);
        // Added wide and held within the layout's coordinate limit, so that a bar's y plus an object's y
        // (each within it) still fits the canvas's numbers.
        constexpr std::int64_t kLimit = 1'000'000'000;
        const std::int64_t y = (istr_band.empty() ? 0 : std::int64_t{istr_band.back().bbpos} + 60) + height;
        b.bbpos = static_cast<std::int32_t>(std::clamp<std::int64_t>(y, -kLimit, kLimit));
        b.bcolor = colour;
        istr_band.push_back(std::move(b));
    };

    add(1, {}, header_height, colour_rule(describe(u"DataWindow.header.color")));
    for (std::int32_t n = 1; n <= g; ++n) {
        const rt::String level = canvas::num(n);
        add(n + 1, lists[static_cast<std::size_t>(n - 1)].by, group_heights[static_cast<std::size_t>(n - 1)],
            colour_rule(describe(rt::String(u"DataWindow.header.") + level + u".color")));
        istr_band.back().bby = lists[static_cast<std::size_t>(n - 1)].by;
        istr_band.back().bsort = lists[static_cast<std::size_t>(n - 1)].sort;
    }
    add(g + 2, {}, detail_height, colour_rule(describe(u"DataWindow.detail.color")));
    for (std::int32_t k = 1; k <= g; ++k) {
        const std::int32_t j = g - k + 1;
        const rt::String level = canvas::num(j);
        add(g + 2 + k, lists[static_cast<std::size_t>(j - 1)].by,
            canvas::number(describe(rt::String(u"DataWindow.trailer.") + level + u".height")),
            colour_rule(describe(rt::String(u"DataWindow.trailer.") + level + u".color")));
    }
    rt::String summary_colour = describe(u"DataWindow.summary.color");
    if (summary_colour == u"?" || summary_colour.is_null()) summary_colour = kTransparent;
    add(2 * g + 3, {}, summary_height, summary_colour);
    add(2 * g + 4, {}, footer_height, colour_rule(describe(u"DataWindow.footer.color")));
}
