// One item of the designer menu and the requests its click hands to the window that carries the menu.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/value/value.h"
#include "platform/runtime/window/menu.h"

/// A plain item of the designer menu; its click runs `action`, and an item without one does nothing.
class m_dwdyntax_item : public rt::Menu {
    RT_CLASS(m_dwdyntax_item, rt::Menu)

public:
    std::function<void(m_dwdyntax_item&)> action;
    void clicked();
};

namespace menu {

/// What the table of a cascade gives for one item. `tip` is the toolbar text (null: none).
struct ItemDef {
    const char16_t* name;
    const char16_t* text;
    const char16_t* picture = nullptr;
    const char16_t* tip = nullptr;
    std::int32_t space = 0;
};

/// Creates an item under `cascade` (it takes the next position of `item`) with its caption, toolbar settings and
/// the common item style.
rt::Ref<m_dwdyntax_item> add_item(rt::Menu& cascade, const ItemDef& def);

/// The window the item's menu belongs to; none is the null-object script error.
rt::Ref<rt::Window> window_of(const rt::Menu& item);
/// Raises a window event by name without arguments; a window without that event ignores it.
void raise_window_event(const rt::Menu& item, const rt::String& event);
/// Calls a window function by name; a missing function is the failed-call script error.
void call_window_function(const rt::Menu& item, const rt::String& function, std::vector<rt::Value> args);
/// One format change through the window: `wf_dwdyntax_modify("", path, value, true)`.
void modify_selection(const rt::Menu& item, const rt::String& path, const rt::String& value);
/// Moves the radio mark of the item's cascade to `index` through the menu's own `mf_check_me`.
void check_me(const rt::Menu& item, std::int16_t index);

}  // namespace menu
