// The tab control: pages (user objects) numbered by position, hidden pages included, one of them selected.
#pragma once

#include "platform/runtime/window/control.h"

namespace rt {

/// Raises `selectionchanged(oldindex integer, newindex integer)`.
class Tab : public Control {
    RT_CLASS(Tab, Control)

public:
    Tab() : Control(UiKind::tab) {}
    bool takes_focus() const override { return false; }

    /// The pages are the tab's user-object children, in creation order.
    Ref<UserObject> page(std::int32_t index) const;
    std::int32_t page_count() const { return static_cast<std::int32_t>(pages().size()); }
    std::vector<Ref<UserObject>> pages() const;
    std::int32_t selected_tab() const { return selected_; }

    /// Selects a page; a hidden or missing page is refused (-1). Raises `selectionchanged(old, new)`, also when the
    /// handler itself selects again. Answers 1.
    std::int32_t select_tab(std::int32_t index);
    /// Selects the first page when the window opens (`selectionchanged` with old index 0).
    void select_initial();
    /// Hides or shows a page; hiding the selected page selects the first visible one.
    void set_page_visible(std::int32_t index, bool visible);

private:
    std::int32_t selected_ = 0;
};

}  // namespace rt
