// Menu item lists, parent links, clicks and popup menus.
#include "platform/runtime/window/menu.h"

#include <string>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/units.h"
#include "platform/runtime/value/script_error.h"
#include "platform/runtime/window/access_keys.h"
#include "platform/runtime/window/window.h"

namespace rt {
// Derives a menu's items from its UI children and finds the owning window through the topmost
// menu, where the window link is kept. User picks and popups both end in `user_click`, which
// raises `clicked`. A popup first waits for the presenter to answer with a chosen item, checks
// that it belongs to this menu, and then clicks it.
RT_CLASS_TABLE_NAMED(Menu, u"menu") { return table; }
RT_CLASS_TABLE_NAMED(MenuCascade, u"menucascade") { return table; }

Menu::~Menu() = default;

// Built anew from the children on each call, skipping those that are not menus, so a position
// counts menus and can shift when children change.
std::vector<Ref<Menu>> Menu::item() const {
    std::vector<Ref<Menu>> out;
    for (const auto& c : children()) {
        if (auto m = ref_cast<Menu>(c); !m.is_null()) out.push_back(m);
    }
    return out;
}

Ref<Menu> Menu::item_at(std::int32_t position) const {
    check_alive("item");
    const auto items = item();
    if (position < 1 || position > static_cast<std::int32_t>(items.size())) {
        throw ScriptError(kErrorArrayBounds,
                          u8s("Array boundary exceeded: item[" + std::to_string(position) + "] of menu " +
                              name().to_utf8() + " with " + std::to_string(items.size()) + " items"));
    }
    return items[static_cast<std::size_t>(position - 1)];
}

// Searches depth first: an item's whole subtree is tried before its next sibling, so with
// duplicate names a deep match under item 1 wins over item 2 itself.
Ref<Menu> Menu::find_item(const String& member) const {
    const auto wanted = fold_name(member.view());
    for (const auto& m : item()) {
        if (fold_name(m.get()->name().view()) == wanted) return m;
        if (auto f = m.get()->find_item(member); !f.is_null()) return f;
    }
    return {};
}

bool Menu::has_parent_menu() const { return dynamic_cast<Menu*>(ui_parent()) != nullptr; }

Ref<Menu> Menu::parent_menu() const {
    if (!has_parent_menu()) throw ScriptError(kErrorMissingParent, u"Missing parent menu of " + name());
    return ref_cast<Menu>(parent());
}

const Menu& Menu::root() const {
    const Menu* r = this;
    while (auto* up = dynamic_cast<Menu*>(r->ui_parent())) r = up;
    return *r;
}

// Reads the link of the root, so one set on a nested item has no effect here. A destroyed window
// counts as none even while references still hold it.
Ref<Window> Menu::parentwindow() const {
    auto w = ref_cast<Window>(Ref<Object>(root().window_.lock()));
    if (w.is_null() || w.get()->destroyed()) return {};
    return w;
}

Window* Menu::window() { return parentwindow().get(); }

void Menu::attach_window(Window* w) { window_ = w ? w->weak_from_this() : std::weak_ptr<Object>(); }

void Menu::user_click() {
    if (destroyed() || !enabled()) return;
    raise(u"clicked");  // the event boundary keeps the item alive while its script runs
}

std::int32_t Menu::popmenu(std::int32_t x, std::int32_t y) {
    check_alive("PopMenu");
    // Holds the menu through the popup and the click, since a script may drop the last other
    // reference meanwhile.
    const auto keep = weak_from_this().lock();
    // A popup made by a script belongs to the active window unless it was given one.
    auto& r = const_cast<Menu&>(root());
    if (!r.window_.lock() && !Ui::current().windows().empty()) r.window_ = Ui::current().windows().back();
    Menu* chosen = Ui::current().presenter().popup_menu(*this, units_to_px_x(x), units_to_px_y(y));
    // Hidden items and separators are refused here; disabled or destroyed ones are refused by
    // `user_click`.
    if (chosen && chosen != this && menu_contains(*this, *chosen) && chosen->visible() && !chosen->is_separator()) {
        chosen->user_click();
    }
    return 1;
}

String Menu::plain_text() const { return caption_shown(text()); }

String Menu::toolbar_tip() const {
    if (!toolbaritemtext().is_null() && !toolbaritemtext().empty()) return toolbaritemtext();
    std::u16string s = plain_text().str();
    // Searching again from `open` after the erase also catches adjacent groups: "Open[A][B]"
    // becomes "Open[B]", then "Open". An unclosed "[" ends the loop and stays in the text.
    for (auto open = s.find(u'['); open != std::u16string::npos; open = s.find(u'[', open)) {
        const auto close = s.find(u']', open);
        if (close == std::u16string::npos) break;
        s.erase(open, close - open + 1);
    }
    return String(std::move(s));
}

bool menu_contains(const Menu& menu, const Menu& item) {
    if (&menu == &item) return true;
    for (const auto& m : menu.item()) {
        if (menu_contains(*m.get(), item)) return true;
    }
    return false;
}

}  // namespace rt
