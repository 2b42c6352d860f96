// The texts of the property sheet that need no window: value quoting, the attribute list, Describe answers
// without their quotes, name checks, key and sort lists, and the band origin of an object.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/value/string.h"

namespace sheet {

/// A value as a Modify clause writes it: between `quote` (u'\'' or u'"') with the escapes of the layout text,
/// or bare (`quote` 0) when it is one bare token, else between double quotes.
rt::String quoted_value(const rt::String& value, char16_t quote);
/// A value typed on an expression row in the layout's own notation, DEFAULT~tEXPRESSION, as the value a
/// stored layout holds for it (the notation's ~ escapes undone, so the tab separates default and expression);
/// any value without "~t" as it was typed.
rt::String expression_row_value(const rt::String& typed);
/// The value an expression-page row sends: expression_row_value, but for the format row, a text.
rt::String expression_page_value(const rt::String& property, const rt::String& typed);
/// "OBJECT.PATH=VALUE " with the value quoted by quoted_value.
rt::String quoted_clause(const rt::String& object, const rt::String& path, const rt::String& value, char16_t quote);

/// The distinct property paths of an ".attributes" answer: a leading tab takes the last character with it,
/// and the list ends at the first empty piece.
std::vector<rt::String> attribute_list(const rt::String& answer);
/// A Describe answer with one quote (either kind) dropped at each end.
rt::String unquoted(const rt::String& answer);

/// What the name check says about a new object name.
enum class NameVerdict : std::uint8_t { ok, bad_character, reserved, duplicate };
/// `taken` tells whether another object bears the name already.
NameVerdict check_name(const rt::String& name, const rt::String& own,
                       const std::function<bool(const rt::String&)>& taken);
/// The message box text of a refused name.
const char16_t* name_message(NameVerdict v);

/// The key columns of a by-list: names between blanks or commas, quotes dropped, empty pieces skipped.
std::vector<rt::String> by_list_names(const rt::String& by_list);
/// "\"a\" \"b\" " for the names.
rt::String by_list_of(const std::vector<rt::String>& names);

struct SortKey {
    rt::String name;
    bool ascending = true;
    friend bool operator==(const SortKey&, const SortKey&) = default;
};
/// The entries of a sort list "a A, b D": each ends in its direction letter.
std::vector<SortKey> sort_keys(const rt::String& sort_list);
/// "a A, b D" for the keys ("" without any).
rt::String sort_list_of(const std::vector<SortKey>& keys);

/// The canvas y at which the band of an object with reference y `top` begins, given the bars' y in band
/// order: 0 in the first band, the previous bar's y + 60 in a later one, the last bar's y + 60 below all bars.
std::int32_t band_origin(const std::vector<std::int32_t>& bar_ys, std::int32_t top);

}  // namespace sheet
