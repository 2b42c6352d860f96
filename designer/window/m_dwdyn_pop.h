// The canvas's right-click menu m_dwdyn_pop: one top item m_pop whose items raise designer-window events by name.
#pragma once

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/menu.h"

/// One item of the popup: its click raises `event_name` on the menu's parent window, without arguments.
class m_dwdyn_pop_item : public rt::Menu {
    RT_CLASS(m_dwdyn_pop_item, rt::Menu)

public:
    rt::String event_name;  // empty for a separator
    void clicked();
};

class m_pop : public rt::Menu {
    RT_CLASS(m_pop, rt::Menu)

public:
    rt::Ref<m_dwdyn_pop_item> m_properties;
    rt::Ref<m_dwdyn_pop_item> m_line1;
    rt::Ref<m_dwdyn_pop_item> m_cut;
    rt::Ref<m_dwdyn_pop_item> m_copy;
    rt::Ref<m_dwdyn_pop_item> m_delete;
    rt::Ref<m_dwdyn_pop_item> m_paste;
    rt::Ref<m_dwdyn_pop_item> m_line2;
    rt::Ref<m_dwdyn_pop_item> m_bringtofront;
    rt::Ref<m_dwdyn_pop_item> m_sendtoback;
    rt::Ref<m_dwdyn_pop_item> m_line3;
    rt::Ref<m_dwdyn_pop_item> m_undo;

    void constructor();
};

class m_dwdyn_pop : public rt::Menu {
    RT_CLASS(m_dwdyn_pop, rt::Menu)

public:
    rt::Ref<::m_pop> m_pop;
    void constructor();
};
