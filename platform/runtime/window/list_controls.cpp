// Items, selection and the user's pick in list controls.
#include "platform/runtime/window/list_controls.h"

#include "platform/runtime/object/class_def.h"

namespace rt {

// Keeps a list's items and one selected position, counted from 1 with 0 for none. Changes made by
// code only notify the display, while a pick by the user also raises events.
RT_CLASS_TABLE_NAMED(ListControl, u"listcontrol") { return table; }
RT_CLASS_TABLE_NAMED(DropDownListBox, u"dropdownlistbox") { return table; }
RT_CLASS_TABLE_NAMED(ListBox, u"listbox") { return table; }

std::int32_t ListControl::reset() {
    check_alive("Reset");
    items_.clear();
    selected_ = 0;
    changed("items");
    return 1;
}

std::int32_t ListControl::add_item(const String& item) {
    check_alive("AddItem");
    items_.push_back(item);
    changed("items");
    return total_items();
}

std::int32_t ListControl::insert_item(const String& item, std::int32_t pos) {
    check_alive("InsertItem");
    if (pos < 1) return -1;
    if (pos > total_items()) return add_item(item);
    items_.insert(items_.begin() + (pos - 1), item);
    // An item inserted at or before the selection pushes it down: inserting at 2 moves selection 3
    // to 4. No selection, 0, is never shifted.
    if (selected_ >= pos) ++selected_;
    changed("items");
    return pos;
}

std::int32_t ListControl::select_item(std::int32_t pos) {
    check_alive("SelectItem");
    // Position 0 is accepted and clears the selection.
    if (pos < 0 || pos > total_items()) return -1;
    selected_ = pos;
    changed("selected");
    return pos;
}

std::int32_t ListControl::find_item(const String& text, std::int32_t start) const {
    // The start counts the items to skip, while the answer is a position from 1, so passing the
    // last hit as start continues after it.
    for (std::int32_t i = start < 0 ? 0 : start; i < total_items(); ++i) {
        if (items_[static_cast<std::size_t>(i)] == text) return i + 1;
    }
    return -1;
}

String ListControl::selected_item() const {
    if (selected_ < 1 || selected_ > total_items()) return String();
    return items_[static_cast<std::size_t>(selected_ - 1)];
}

void ListControl::user_select(std::int32_t pos) {
    if (pos < 1 || pos > total_items() || pos == selected_) return;
    // The selection is stored before either event, so both scripts read the new item.
    select_item(pos);
    raise(u"selectionchanged", {Value(static_cast<std::int16_t>(pos))});
    raise(u"modified");
}

}  // namespace rt
