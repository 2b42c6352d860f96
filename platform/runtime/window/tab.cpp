// Page selection of the tab control.
#include "platform/runtime/window/tab.h"

#include "platform/runtime/object/class_def.h"

namespace rt {

// Keeps one selected page position, 0 for none, over the tab's user-object children. Opening the
// window and hiding the selected page both go through `select_tab`, which stores the position
// before raising the event.
RT_CLASS_TABLE_NAMED(Tab, u"tab") { return table; }

std::vector<Ref<UserObject>> Tab::pages() const {
    std::vector<Ref<UserObject>> out;
    for (const auto& c : children()) {
        if (auto p = ref_cast<UserObject>(c); !p.is_null()) out.push_back(p);
    }
    return out;
}

Ref<UserObject> Tab::page(std::int32_t index) const {
    const auto all = pages();
    if (index < 1 || index > static_cast<std::int32_t>(all.size())) return {};
    return all[static_cast<std::size_t>(index - 1)];
}

std::int32_t Tab::select_tab(std::int32_t index) {
    check_alive("SelectTab");
    auto p = page(index);
    if (p.is_null() || !p.get()->visible()) return -1;
    const auto old = static_cast<std::int16_t>(selected_);
    // Stored before the event, so a handler sees the new page and its own selection is not
    // overwritten afterwards.
    selected_ = index;
    changed("selectedtab");
    raise(u"selectionchanged", {Value(old), Value(static_cast<std::int16_t>(index))});
    return 1;
}

void Tab::select_initial() {
    for (std::int32_t i = 1; i <= page_count(); ++i) {
        if (page(i).get()->visible()) {
            // Makes the event report 0 as the old index.
            selected_ = 0;
            select_tab(i);
            return;
        }
    }
}

void Tab::set_page_visible(std::int32_t index, bool visible) {
    auto p = page(index);
    if (p.is_null()) return;
    p.get()->set_visible(visible);
    // Hiding selected page 2 while page 1 is visible raises (2, 1). With no visible page left, the
    // selection becomes 0 without an event.
    if (!visible && index == selected_) {
        for (std::int32_t i = 1; i <= page_count(); ++i) {
            if (page(i).get()->visible()) {
                select_tab(i);
                return;
            }
        }
        selected_ = 0;
    }
}

}  // namespace rt
