// Menus: the menu object with its items and cascades, their texts, marks and toolbar settings, clicks and popups.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/window/ui_object.h"

namespace rt {

/// One menu or menu item (the runtime's `menu`); items hold items, so a menu bar, a drop-down and a popup are all
/// menus. An item class declares its items as child members; the create step appends them to `item` in declared
/// order. Positions are 1-based and count hidden items. An item raises `clicked` (no arguments).
class Menu : public UiObject {
    RT_CLASS(Menu, UiObject)

public:
    Menu() : Menu(UiKind::menu) {}
    ~Menu() override;

    /// The ordered child list (`item`).
    std::vector<Ref<Menu>> item() const;
    /// The upper bound of `item`.
    std::int32_t item_count() const { return static_cast<std::int32_t>(item().size()); }
    /// The item at a position; a position outside the list is a script error.
    Ref<Menu> item_at(std::int32_t position) const;
    /// The item with this member or class name at any depth below (ASCII-case-insensitive), or null.
    Ref<Menu> find_item(const String& member) const;

    /// The menu this item belongs to; a script error (missing parent) when it has none.
    Ref<Menu> parent_menu() const;
    bool has_parent_menu() const;
    /// The window the menu belongs to (through the root of the menu), or null.
    Ref<Window> parentwindow() const;
    Window* window() override;
    /// Links a root menu to its window (a window's menu, or a popup created by one of its controls).
    void attach_window(Window* w);

    bool is_separator() const { return text() == u"-"; }

    /// A pick by the user (menu bar, drop-down, toolbar button): a disabled or destroyed item raises nothing.
    void user_click();
    /// Shows this item's children as a popup at (x, y) in its window's units. The chosen item's `clicked` runs
    /// after the popup has closed and before this returns; nothing chosen raises nothing. Answers 1.
    std::int32_t popmenu(std::int32_t x, std::int32_t y);

    RT_UI_PROPERTY(String, text);
    RT_UI_PROPERTY(bool, visible) = true;
    RT_UI_PROPERTY(bool, enabled) = true;
    RT_UI_PROPERTY(bool, checked) = false;
    RT_UI_PROPERTY(String, toolbaritemname);
    RT_UI_PROPERTY(String, toolbaritemtext);
    RT_UI_PROPERTY(std::int32_t, toolbaritemspace) = 0;
    RT_UI_PROPERTY(std::int32_t, toolbaritembarindex) = 1;
    RT_UI_PROPERTY(std::int32_t, mergeoption) = 0;
    RT_UI_PROPERTY(String, shortcut);
    // The common item style.
    RT_UI_PROPERTY(std::uint32_t, menutextcolor) = 134217735;
    RT_UI_PROPERTY(std::uint32_t, menubackcolor) = 134217732;
    RT_UI_PROPERTY(std::uint32_t, menuhighlightcolor) = 134217741;
    RT_UI_PROPERTY(std::int32_t, textsize) = -9;
    RT_UI_PROPERTY(std::int32_t, weight) = 400;
    RT_UI_PROPERTY(String, facename) = u"宋体";
    RT_UI_PROPERTY(std::uint32_t, titlebackcolor) = 134217730;
    RT_UI_PROPERTY(std::uint32_t, bitmapbackcolor) = 12632256;
    RT_UI_PROPERTY(std::uint32_t, toolbartextcolor) = 134217746;
    RT_UI_PROPERTY(std::uint32_t, toolbarbackcolor) = 67108864;
    RT_UI_PROPERTY(std::uint32_t, toolbarhighlightcolor) = 134217741;
    RT_UI_PROPERTY(bool, toolbargradient) = true;

public:
    /// The toolbar tooltip: `toolbaritemtext`, else the caption without "&" and without "[...]" brackets.
    String toolbar_tip() const;
    /// The caption as shown: "&" removed ("&&" stays one "&").
    String plain_text() const;

protected:
    explicit Menu(UiKind kind) : UiObject(kind) {}

private:
    const Menu& root() const;
    std::weak_ptr<Object> window_;
};

/// A top-level item whose pictured children also stand on the toolbar as one drop-down group in `columns` columns.
class MenuCascade : public Menu {
    RT_CLASS(MenuCascade, Menu)

public:
    MenuCascade() : Menu(UiKind::menu_cascade) {}
    RT_UI_PROPERTY(std::int32_t, columns) = 1;
    RT_UI_PROPERTY(bool, dropdown) = true;
};

/// Whether `item` is `menu` itself or lies below it.
bool menu_contains(const Menu& menu, const Menu& item);

}  // namespace rt
