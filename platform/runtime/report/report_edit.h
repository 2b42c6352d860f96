// What an in-place editor needs to know of the column a user edits in a form: its edit style, where it stands
// and the text it shows, without any toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/runtime/value/string.h"

namespace rt {

/// The edit styles of a column.
enum class EditKind : std::uint8_t { edit, multi_line, drop_down_list, drop_down_datawindow, check_box };

/// How an edit changes the case of what is typed.
enum class EditCase : std::uint8_t { any, upper, lower };

/// One entry of a drop-down list: the text shown and the value stored.
struct EditChoice {
    String display;
    String value;
    /// The colours a drop-down DataWindow's row gives its display column (its own expressions), when it has them.
    std::optional<std::uint32_t> color;
    std::optional<std::uint32_t> background;
    friend bool operator==(const EditChoice&, const EditChoice&) = default;
};

/// The cell being edited. Boxes are layout units from the control's visible top-left (as pointer events).
struct ReportEdit {
    std::int32_t row = 0;
    String column;  // the column's name
    std::int32_t column_number = 0;
    EditKind kind = EditKind::edit;
    std::int32_t limit = 0;  // most characters; 0 = no limit
    EditCase text_case = EditCase::any;
    bool autoselect = false;
    bool autohscroll = true;
    bool autovscroll = false;
    bool protect = false;  // shown, never changed
    std::int32_t tab_order = 0;
    std::vector<EditChoice> choices;  // a drop-down list's code table or a drop-down DataWindow's rows
    String dddw_name;                 // a drop-down DataWindow: the child object and its two columns
    String display_column;
    String data_column;
    std::int32_t percent_width = 100;
    String on_value;  // a check box: the values of its two states and its text
    String off_value;
    String check_text;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    String font_face = u"Arial";
    std::int32_t font_height = -9;  // negative = points
    std::int32_t font_weight = 400;
    bool italic = false;
    std::int32_t alignment = 0;  // 0 left, 1 right, 2 centre
    std::uint32_t color = 0;
    std::uint32_t background = 16777215;
    String text;  // the edit text now: what is typed, else the item's value
};

}  // namespace rt
