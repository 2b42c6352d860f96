// The assignments "object.property=value" of a Modify text as they stand in it, for callers that take a few
// out and pass the rest on as written.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/syntax/clause_text.h"

namespace dw {

/// One assignment: its key is the target and property in lower case ("t_1.name"), its value and value span as
/// in a clause, and `statement` where the assignment starts.
struct AssignmentText : ValueText {
    std::size_t statement = 0;
};

/// The assignments of a Modify text in order, their values read as Modify reads them ("key=" before a blank
/// assigns the empty value); "create" and "destroy" statements are passed over, and the reading stops at the
/// first statement that does not read.
std::vector<AssignmentText> assignment_texts(std::u16string_view text);

/// The first assignment of a key (lower case); nullptr when none.
const AssignmentText* find_assignment(const std::vector<AssignmentText>& assignments, std::u16string_view key);

}  // namespace dw
