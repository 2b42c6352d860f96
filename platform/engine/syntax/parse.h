// The layout parser: a layout text into the model, or an error with its line and column.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/layout/layout.h"
#include "platform/engine/syntax/reader.h"

namespace dw {

struct ParseResult {
    std::unique_ptr<Layout> layout;  // nullptr on failure
    SyntaxError error;
};

/// Reads a whole layout text.
ParseResult parse_layout(std::u16string_view text);

/// "Line L Column C: MESSAGE" for an offset into a text (lines counted by LF, columns in UTF-16 units).
rt::String position_message(std::u16string_view text, const SyntaxError& error);

/// Start and end (one past the ")") of a clause of a layout text.
struct ClauseSpan {
    std::size_t start = 0;
    std::size_t end = 0;
};
/// The spans of every clause of a layout text, quotes and parentheses balanced; empty when it does not parse.
std::vector<ClauseSpan> clause_spans(std::u16string_view syntax);

/// True for a valid object name: a letter or "_" first, then letters, digits and "_", at most 64 units.
bool is_valid_object_name(std::u16string_view name);
/// True for the one value of the report's units the engine takes: "0", layout units.
bool is_valid_units(std::u16string_view units);
/// True for a band or layer name of the layout ("header", "trailer.2", "foreground", ...).
bool is_band_of(const Layout& layout, std::u16string_view band);
/// The blank form "c1 D c2 A " of a group sort list given in the comma or the blank form.
rt::String normal_sort_list(const rt::String& list);

}  // namespace dw
