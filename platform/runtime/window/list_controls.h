// List controls: the drop-down list box and the list box, with items addressed by 1-based position.
#pragma once

#include <vector>

#include "platform/runtime/window/control.h"

namespace rt {

/// Items and the selected position shared by both list kinds (0 = nothing selected). A pick by the user raises
/// `selectionchanged(index integer)`, then `modified`.
class ListControl : public Control {
    RT_CLASS(ListControl, Control)

public:
    explicit ListControl(UiKind kind = UiKind::list_box) : Control(kind) {}

    std::int32_t total_items() const { return static_cast<std::int32_t>(items_.size()); }
    const std::vector<String>& items() const { return items_; }
    /// Empties the list; answers 1.
    std::int32_t reset();
    /// Appends; answers the new item's position.
    std::int32_t add_item(const String& item);
    /// Inserts before position `pos` (beyond the end appends); answers the position, -1 when pos < 1.
    std::int32_t insert_item(const String& item, std::int32_t pos);
    /// Selects a position; 0 clears the selection; outside the list answers -1 and changes nothing.
    std::int32_t select_item(std::int32_t pos);
    /// The first item after position `start` equal to `text`, or -1.
    std::int32_t find_item(const String& text, std::int32_t start) const;
    std::int32_t selected_index() const { return selected_; }
    /// The selected item's text, "" when none.
    String selected_item() const;
    /// A pick by the user: selects, then raises `selectionchanged(index)` and `modified`.
    void user_select(std::int32_t pos);

    RT_UI_PROPERTY(bool, sorted) = false;
    RT_UI_PROPERTY(bool, vscrollbar) = true;
    RT_UI_PROPERTY(bool, redraw) = true;

private:
    std::vector<String> items_;
    std::int32_t selected_ = 0;
};

class DropDownListBox : public ListControl {
    RT_CLASS(DropDownListBox, ListControl)

public:
    DropDownListBox() : ListControl(UiKind::drop_down_list_box) {}
    RT_UI_PROPERTY(bool, allowedit) = false;
};

class ListBox : public ListControl {
    RT_CLASS(ListBox, ListControl)

public:
    ListBox() : ListControl(UiKind::list_box) {}
};

}  // namespace rt
