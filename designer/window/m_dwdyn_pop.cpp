// The canvas popup menu: eleven items under m_pop, each raising its designer-window event by name.
#include "designer/window/m_dwdyn_pop.h"

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/window/window.h"

// Sets up the canvas popup and turns a click into an event on the parent window. The class tables
// tie the handlers and child items to their classes; m_pop's constructor then gives each item its
// name, its caption and the event it raises. A click reads that stored event name, so the items
// share one handler.
RT_CLASS_TABLE(m_dwdyn_pop_item) { return table.event(u"clicked", &m_dwdyn_pop_item::clicked); }

RT_CLASS_TABLE(m_pop) {
    return table.event(u"constructor", &m_pop::constructor)
        .child(&m_pop::m_properties)
        .child(&m_pop::m_line1)
        .child(&m_pop::m_cut)
        .child(&m_pop::m_copy)
        .child(&m_pop::m_delete)
        .child(&m_pop::m_paste)
        .child(&m_pop::m_line2)
        .child(&m_pop::m_bringtofront)
        .child(&m_pop::m_sendtoback)
        .child(&m_pop::m_line3)
        .child(&m_pop::m_undo);
}

RT_CLASS_TABLE(m_dwdyn_pop) {
    return table.event(u"constructor", &m_dwdyn_pop::constructor).child(&m_dwdyn_pop::m_pop);
}

void m_dwdyn_pop_item::clicked() {
    // Separators carry an empty event name and end here.
    if (event_name.empty()) return;
    const auto w = parentwindow();
    // The parent is checked first, so a click without a valid window does nothing.
    if (rt::is_valid(w)) w->trigger_event(event_name);
}

namespace {
void pop_item(rt::Ref<m_dwdyn_pop_item>& i, const char16_t* name, const char16_t* text, const char16_t* event) {
    // Writes through the reference, so the item must already exist when m_pop's constructor runs.
    i->set_name(name);
    i->set_text(text);
    i->event_name = event;
}
}  // namespace

void m_pop::constructor() {
    set_name(u"m_pop");
    set_text(u"弹出菜单");
    pop_item(m_properties, u"m_properties", u"属性...", u"ue_pop_properties");
    pop_item(m_line1, u"m_line1", u"-", u"");
    pop_item(m_cut, u"m_cut", u"剪切", u"ue_pop_cut");
    pop_item(m_copy, u"m_copy", u"复制", u"ue_pop_copy");
    pop_item(m_delete, u"m_delete", u"删除", u"ue_pop_delete");
    pop_item(m_paste, u"m_paste", u"粘贴", u"ue_pop_paste");
    pop_item(m_line2, u"m_line2", u"-", u"");
    pop_item(m_bringtofront, u"m_bringtofront", u"置于前", u"ue_pop_bringtofront");
    pop_item(m_sendtoback, u"m_sendtoback", u"置于后", u"ue_pop_sendtoback");
    pop_item(m_line3, u"m_line3", u"-", u"");
    // With this separator hidden, the undo item follows the send-to-back item without a line
    // between them.
    m_line3->set_visible(false);
    pop_item(m_undo, u"m_undo", u"取消上次操作", u"ue_pop_undo");
}

void m_dwdyn_pop::constructor() { set_name(u"m_dwdyn_pop"); }
