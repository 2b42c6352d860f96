// The property sheet's answers: builders and readers of each of their parts.
#include "designer/sheet_answer/sheet_answer.h"

#include <algorithm>
#include <optional>

#include "platform/engine/layout/layout.h"
#include "platform/engine/syntax/assignment_text.h"
#include "platform/runtime/value/number.h"

namespace sheet {
namespace {

// Builds the pieces of the text a property sheet returns and takes them apart again. The builders
// join plain text; the readers either search for markers and brackets or let the engine's
// assignment parser split the answer, which keeps look-alikes inside quoted values from matching.
// The take_ functions also rewrite the caller's answer, so what later steps see depends on which
// of them ran before. The extracting functions that return a string give an empty one when the
// piece is absent.
constexpr std::u16string_view kSortBegin = u" sz__groupbandsort=";
constexpr std::u16string_view kSortEnd = u" sz__groupbandsort_end ";

/// The key of an assignment to an object's property as the engine's reader gives it: lower case.
std::u16string assignment_key(const rt::String& object, std::u16string_view property) {
    return dw::fold((object + u"." + rt::String(property)).view());
}

rt::String part(std::u16string_view s, std::size_t from, std::size_t to) {
    // An empty or reversed range is answered before substr, which throws when it starts past the
    // end; a `to` beyond the end needs no check, since substr stops at the last character.
    if (from >= s.size() || to <= from) return u"";
    return rt::String(s.substr(from, to - from));
}

/// The answer's assignment to the object's property, if it has one.
std::optional<dw::AssignmentText> assignment_of(const rt::String& answer, const rt::String& object,
                                                std::u16string_view property) {
    const auto assignments = dw::assignment_texts(answer.view());
    const dw::AssignmentText* found = dw::find_assignment(assignments, assignment_key(object, property));
    if (!found) return std::nullopt;
    return *found;
}

/// The answer without its characters from `from` up to `to` (or its end), `joint` in their place.
rt::String cut(const rt::String& answer, std::size_t from, std::size_t to, std::u16string_view joint) {
    const std::u16string_view a = answer.view();
    // take_new_name passes one position past its clause, which can exceed the length when the
    // clause ends the answer; without the clamp substr would throw.
    return rt::String(a.substr(0, from)) + rt::String(joint) + rt::String(a.substr(std::min(a.size(), to)));
}

}  // namespace

rt::String column_list(const std::vector<ChosenColumn>& columns) {
    rt::String out;
    for (const auto& c : columns) out += u"<name=" + c.name + u" id=" + rt::text::to_text(c.id) + u">";
    return out + u"<>";
}

std::vector<ChosenColumn> read_column_list(const rt::String& answer) {
    std::vector<ChosenColumn> out;
    const std::u16string_view a = answer.view();
    std::size_t open = a.find(u'<');
    while (open != std::u16string_view::npos) {
        const std::size_t from = open + 1;
        const std::size_t close = a.find(u'>', from);
        const std::size_t name = a.find(u"name=", from);
        const std::size_t id = a.find(u" id=", from);
        // An entry is read up to its own ">": a later entry's keys never stand in for missing ones.
        const std::size_t limit = close == std::u16string_view::npos ? a.size() : close;
        // In "<name=a id=1>" name is 1, id is 7 and limit is 12, so the name is read from 6 up to
        // 7 and the number from 11 up to 12. The last condition refuses an entry whose keys come
        // in the reverse order.
        if (name != std::u16string_view::npos && id != std::u16string_view::npos && name < limit && id < limit &&
            name + 5 <= id) {
            out.push_back({part(a, name + 5, id), rt::text::to_long(part(a, id + 4, limit))});
        }
        open = a.find(u'<', from);
    }
    return out;
}

rt::String group_key_list(const std::vector<ChosenColumn>& columns) {
    rt::String out;
    for (const auto& c : columns) out += u"\"" + c.name + u"\",";
    if (out.empty()) return out;
    // Every column added a comma, so the last one becomes the closing blank. The return above is
    // needed because back() on an empty string is undefined.
    out.str().back() = u' ';
    return out;
}

rt::String clause(const rt::String& object, const rt::String& property, const rt::String& value) {
    return object + u"." + property + u"=" + value + u" ";
}

bool sets(const rt::String& answer, const rt::String& object, const rt::String& property) {
    return dw::find_assignment(dw::assignment_texts(answer.view()), assignment_key(object, property.view())) != nullptr;
}

rt::String report_colour_to_detail(const rt::String& answer) {
    constexpr std::u16string_view head = u"datawindow.color=";
    if (answer.view().substr(0, head.size()) != head) return answer;
    return u"datawindow.detail.color=" + rt::String(answer.view().substr(head.size()));
}

rt::String sort_part(const rt::String& sort_list) { return rt::String(kSortBegin) + sort_list + rt::String(kSortEnd); }

rt::String take_sort_part(rt::String& answer) {
    const std::u16string_view a = answer.view();
    const std::size_t begin = a.find(kSortBegin);
    if (begin == std::u16string_view::npos) return u"";
    const std::size_t list = begin + kSortBegin.size();
    const std::size_t end = a.find(kSortEnd, list);
    if (end == std::u16string_view::npos) return u"";
    rt::String sort = part(a, list, end);
    // Keeps the first blank of the begin marker and the last blank of the end marker, so the
    // clauses on both sides stay apart. `a` looks into `answer`, so the sort list has to be taken
    // before this assignment.
    answer = rt::String(a.substr(0, begin + 1)) + rt::String(a.substr(end + kSortEnd.size() - 1));
    return sort;
}

rt::String group_caption(const rt::String& present_caption, const rt::String& by_list) {
    const std::u16string_view c = present_caption.view();
    const std::size_t blank = c.find(u' ');
    const rt::String head = blank == std::u16string_view::npos ? present_caption : rt::String(c.substr(0, blank + 1));
    const rt::String tail = c.size() >= 2 ? rt::String(c.substr(c.size() - 2)) : rt::String(u" ↑");
    return head + by_list + tail;
}

rt::String by_list_of_caption(const rt::String& answer) {
    const std::u16string_view a = answer.view();
    const std::size_t arrow = a.find(u'↑');
    if (arrow == std::u16string_view::npos) return u"";
    const std::size_t blank = a.find(u' ', arrow);
    if (blank == std::u16string_view::npos) return u"";
    const std::size_t close = a.find(u'↑', blank);
    if (close == std::u16string_view::npos || close <= blank + 1) return u"";
    // Stops one short of the arrow to drop the blank that group_caption's tail brings along; the
    // list's own last blank stays in the result.
    return part(a, blank + 1, close - 1);
}

rt::String take_new_name(rt::String& answer, const rt::String& object) {
    const auto name = assignment_of(answer, object, u"name");
    if (!name) return u"";
    // The clause goes together with the one character after it, and a single blank takes their
    // place. A clause with an empty value is cut out too, although the caller then gets the same
    // "" as for no clause.
    answer = cut(answer, name->statement, name->end + 1, u" ");
    return name->value;
}

rt::String take_visibility(rt::String& answer, const rt::String& object) {
    const auto visible = assignment_of(answer, object, u"visible");
    if (!visible) return u"";
    // Only a plain "0" or "1" leaves the answer; an expression stays in it for the canvas to apply.
    if (visible->value == u"0" || visible->value == u"1") answer = cut(answer, visible->statement, visible->end, u"");
    return visible->value;
}

}  // namespace sheet
