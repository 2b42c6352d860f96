// The texts the property sheet closes with, built and read in one place: the clause list, the group sort
// markers, the group captions and the add-column list.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/value/string.h"

namespace sheet {

// --- the add-column list: "<name=NAME id=NUMBER>" per chosen column in list order, then "<>" ---

struct ChosenColumn {
    rt::String name;
    std::int32_t id = 0;
    friend bool operator==(const ChosenColumn&, const ChosenColumn&) = default;
};

rt::String column_list(const std::vector<ChosenColumn>& columns);
/// The entries that hold both "name=" and " id=", in answer order; the closing "<>" and anything else is
/// passed over. A number that is not one reads 0.
std::vector<ChosenColumn> read_column_list(const rt::String& answer);
/// The group key list of the chosen columns: each name in double quotes, joined by commas, one blank after
/// the last; "" without columns.
rt::String group_key_list(const std::vector<ChosenColumn>& columns);

// --- the clause list: "OBJECT.PROPERTY=VALUE " per changed property ---

rt::String clause(const rt::String& object, const rt::String& property, const rt::String& value);
/// True when the answer holds a clause of that object and property ("OBJECT.PROPERTY=").
bool sets(const rt::String& answer, const rt::String& object, const rt::String& property);

/// The report colour clause at the very start of an answer becomes the detail band's colour.
rt::String report_colour_to_detail(const rt::String& answer);

/// A group header's sort list between its two markers.
rt::String sort_part(const rt::String& sort_list);
/// Takes the sort part out of `answer` (the blanks around it stay) and answers its sort list ("" without one).
rt::String take_sort_part(rt::String& answer);

/// The caption of a group's header or trailer bar for its by-list ("\"a\" \"b\" "): the bar's caption up to and
/// including its first blank, the list, and the caption's last two characters.
rt::String group_caption(const rt::String& present_caption, const rt::String& by_list);
/// The by-list that the first caption of an answer shows ("" when it holds none).
rt::String by_list_of_caption(const rt::String& answer);

/// Takes the name clause of `object` out of `answer` (it leaves one blank) and answers the new name ("" when
/// the answer renames nothing).
rt::String take_new_name(rt::String& answer, const rt::String& object);
/// The value of the visibility clause of `object` ("" when there is none); a clause of "0" or "1" is taken out
/// of `answer`, any other value (an expression) stays in it.
rt::String take_visibility(rt::String& answer, const rt::String& object);

}  // namespace sheet
