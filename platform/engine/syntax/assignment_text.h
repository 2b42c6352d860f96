// The assignments "object.property=value" of a Modify text as they stand in it, for callers that take a few
// out and pass the rest on as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value/string.h"

namespace dw {

/// One assignment: its target and property in lower case ("t_1.name"), its value as read (quotes and escapes
/// undone), where the statement starts and where its value ends.
struct AssignmentText {
    std::u16string key;
    rt::String value;
    std::size_t start = 0;
    std::size_t end = 0;
};

/// The assignments of a Modify text in order, their values read as Modify reads them ("key=" before a blank
/// assigns the empty value); "create" and "destroy" statements are passed over, and the reading stops at the
/// first statement that does not read.
std::vector<AssignmentText> assignment_texts(std::u16string_view text);

/// The first assignment of a key (lower case); nullptr when none.
const AssignmentText* find_assignment(const std::vector<AssignmentText>& assignments, std::u16string_view key);

}  // namespace dw
