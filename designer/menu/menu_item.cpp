// The designer menu's item class and the requests its items hand to the window: events and functions by name,
// format changes and radio check marks.
#include "designer/menu/menu_item.h"

#include "designer/menu/m_dwdyntax.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/window/window.h"

RT_CLASS_TABLE(m_dwdyntax_item) { return table.event(u"clicked", &m_dwdyntax_item::clicked); }

void m_dwdyntax_item::clicked() {
    // Calling an empty std::function would throw, hence the test. The item passes itself so that
    // the action can read its caption and mark.
    if (action) action(*this);
}

namespace menu {

rt::Ref<m_dwdyntax_item> add_item(rt::Menu& cascade, const ItemDef& def) {
    auto item = rt::create<m_dwdyntax_item>(&cascade);
    item->set_name(def.name);
    item->set_text(def.text);
    // A null picture or text, or a space of 0, skips the setter and leaves the item's own default
    // in place.
    if (def.picture) item->set_toolbaritemname(def.picture);
    if (def.tip) item->set_toolbaritemtext(def.tip);
    if (def.space != 0) item->set_toolbaritemspace(def.space);
    apply_common_style(*item);
    return item;
}

rt::Ref<rt::Window> window_of(const rt::Menu& item) {
    rt::Ref<rt::Window> w = item.parentwindow();
    // The window is looked up at each request and not stored, so the answer fits the moment of the
    // click.
    if (!rt::is_valid(w)) rt::throw_null_object();
    return w;
}

void raise_window_event(const rt::Menu& item, const rt::String& event) { window_of(item)->trigger_event(event); }

void call_window_function(const rt::Menu& item, const rt::String& function, std::vector<rt::Value> args) {
    window_of(item)->call_function(function, args);
}

void modify_selection(const rt::Menu& item, const rt::String& path, const rt::String& value) {
    // Clicking m_center, for example, arrives at the window with the path ".alignment" and the
    // value "2".
    call_window_function(item, u"wf_dwdyntax_modify",
                         {rt::Value(rt::String(u"")), rt::Value(path), rt::Value(value), rt::Value(true)});
}

void check_me(const rt::Menu& item, std::int16_t index) {
    // Two steps up lead from the item to its cascade and on to the bar, so the item must sit
    // directly in a top-level cascade; if the second step finds no m_dwdyntax, the null-object
    // error is raised.
    const rt::Ref<rt::Menu> cascade = item.parent_menu();
    const rt::Ref<m_dwdyntax> bar = rt::ref_cast<m_dwdyntax>(cascade->parent_menu());
    if (!rt::is_valid(bar)) rt::throw_null_object();
    bar->mf_check_me(cascade, index);
}

}  // namespace menu
