// The top-level clauses of a layout text as they stand in it: where each clause and each attribute value is,
// for callers that change a few values and keep the rest of the text exactly as written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value/string.h"

namespace dw {

/// One attribute of a clause: its key in lower case, its value as read (quotes and escapes undone; empty for
/// lists and nested clauses) and the span of the value as written.
struct ValueText {
    std::u16string key;
    rt::String value;
    std::size_t start = 0;
    std::size_t end = 0;
};

/// One top-level clause: from its word to one past its ")", the word in lower case, its attributes in order
/// (none for a clause that does not hold key=value pairs, such as data( ... )).
struct ClauseText {
    std::size_t start = 0;
    std::size_t end = 0;
    std::u16string word;
    std::vector<ValueText> values;

    /// The attribute of a key (lower case) that the engine would take: the last one; nullptr when absent.
    const ValueText* find(std::u16string_view key) const;
};

/// Every top-level clause of a layout text, read by the engine's reader; empty when the text does not read.
std::vector<ClauseText> clause_texts(std::u16string_view syntax);

/// The first clause of an object's text "word( ... )" or of its statement "create word( ... )", its values
/// located in `text`; nullopt when no clause reads there.
std::optional<ClauseText> object_clause(std::u16string_view text);

/// `text` with the value at `value`'s span written as `replacement`.
std::u16string replace_value(std::u16string_view text, const ValueText& value, std::u16string_view replacement);

}  // namespace dw
