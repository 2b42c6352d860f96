// The edit style of a column object read from its attributes: the kind of editor, its limits and switches,
// its code table or drop-down object, and the check box values.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/layout/layout.h"
#include "platform/runtime/report/report_edit.h"

namespace dw::edit {

/// The style part of an edit description (no row, box or text): what the column object and its table
/// column say.
rt::ReportEdit style_of(const LayoutObject& column, const Layout& layout);

/// The code table of a table column (`values="display<TAB>value/..."`), in list order.
std::vector<rt::EditChoice> code_table(const Clause& table_column);

/// The rows a drop-down DataWindow lists, read from the child layout's stored rows; nothing when the child
/// lacks one of the two columns.
std::optional<std::vector<rt::EditChoice>> child_choices(const Layout& child, std::u16string_view display_column,
                                                         std::u16string_view data_column);

/// The text a typed text becomes in a style: the case applied, cut at the limit (CR LF only in multi-line edits).
rt::String typed_text(const rt::ReportEdit& style, const rt::String& text);

/// The display text of a stored value among choices; nothing when no entry holds it.
std::optional<rt::String> display_of(const std::vector<rt::EditChoice>& choices, const rt::String& value);

}  // namespace dw::edit
