// Window, control and menu classes the screen tests open: a design window with a menu, a toolbar, a DataWindow
// control and a status text, and a small response window.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/edit_controls.h"
#include "platform/runtime/window/list_controls.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

namespace guitest {

/// What the scripts of the test classes ran, in order.
struct Trace {
    std::vector<std::string> lines;
};
/// The trace of the running test (set by the fixture; the classes write into it).
Trace*& current_trace();
void note(const std::string& line);

class m_item : public rt::Menu {
    RT_CLASS(m_item, rt::Menu)

public:
    void clicked();
};

class m_aligns : public rt::MenuCascade {
    RT_CLASS(m_aligns, rt::MenuCascade)

public:
    rt::Ref<m_item> m_alignleft;
    rt::Ref<m_item> m_alignright;
    rt::Ref<m_item> m_aligntop;
    void constructor();
};

class m_borders : public rt::MenuCascade {
    RT_CLASS(m_borders, rt::MenuCascade)

public:
    rt::Ref<m_item> m_none;
    rt::Ref<m_item> m_box;
    void constructor();
};

class m_files : public rt::Menu {
    RT_CLASS(m_files, rt::Menu)

public:
    rt::Ref<m_item> m_save;
    rt::Ref<m_item> m_line;
    rt::Ref<m_item> m_hidden;
    rt::Ref<m_item> m_exit;
    void constructor();
};

class m_design : public rt::Menu {
    RT_CLASS(m_design, rt::Menu)

public:
    rt::Ref<m_files> m_file;
    rt::Ref<m_aligns> m_align;
    rt::Ref<m_borders> m_border;
    void constructor();
};

class u_dw : public rt::DataWindow {
    RT_CLASS(u_dw, rt::DataWindow)

public:
    void clicked(std::int16_t xpos, std::int16_t ypos, std::int32_t row, rt::String dwo);
    void lbuttondown(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
    void lbuttonup(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
    void key(std::int16_t key, std::uint32_t flags);
};

class u_button : public rt::CommandButton {
    RT_CLASS(u_button, rt::CommandButton)

public:
    void clicked();
};

class w_design : public rt::Window {
    RT_CLASS(w_design, rt::Window)

public:
    w_design() : rt::Window(rt::WindowType::main) {}
    rt::Ref<u_dw> dw_1;
    rt::Ref<rt::StaticText> st_status;
    rt::Ref<u_button> cb_ok;
    rt::Ref<rt::MultiLineEdit> mle_1;
    rt::Ref<rt::CheckBox> cbx_1;
    rt::Ref<rt::DropDownListBox> ddlb_1;
    rt::Ref<rt::Picture> p_missing;
    void constructor();
    void open();
};

class w_answer : public rt::Window {
    RT_CLASS(w_answer, rt::Window)

public:
    w_answer() : rt::Window(rt::WindowType::response) {}
    rt::Ref<u_button> cb_ok;
    void constructor();
};

/// A flat button: a user object that follows the mouse itself.
class u_flat : public rt::UserObject {
    RT_CLASS(u_flat, rt::UserObject)

public:
    void lbuttondown(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
    void lbuttonup(std::uint32_t flags, std::int16_t xpos, std::int16_t ypos);
};

class u_page : public rt::UserObject {
    RT_CLASS(u_page, rt::UserObject)
};

class u_tabs : public rt::Tab {
    RT_CLASS(u_tabs, rt::Tab)

public:
    rt::Ref<u_page> tabpage_1;
    rt::Ref<u_page> tabpage_2;
    rt::Ref<u_page> tabpage_3;
    void constructor();
    void selectionchanged(std::int16_t oldindex, std::int16_t newindex);
};

class w_pages : public rt::Window {
    RT_CLASS(w_pages, rt::Window)

public:
    rt::Ref<u_tabs> tab_1;
    rt::Ref<u_flat> uo_flat;
    rt::Ref<rt::EditMask> em_size;
    void constructor();
};

/// A bar of two texts kept at the bottom of its window.
class u_bar : public rt::UserObject {
    RT_CLASS(u_bar, rt::UserObject)

public:
    rt::Ref<rt::StaticText> st_left;
    rt::Ref<rt::StaticText> st_right;
    void constructor();
};

/// A maximized window with a menu and toolbar whose resize keeps a canvas above a bar that it overlaps, the bar made
/// first.
class w_footed : public rt::Window {
    RT_CLASS(w_footed, rt::Window)

public:
    w_footed();
    rt::Ref<u_bar> uo_bar;
    rt::Ref<rt::DataWindow> dw_canvas;
    void open();
    void resize_event(std::uint32_t sizetype, std::int16_t newwidth, std::int16_t newheight);
};

}  // namespace guitest
