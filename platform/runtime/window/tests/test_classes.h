// Small window, control and menu classes the window tests drive; their scripts record what ran.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/window/window.h"

namespace wtest {

inline std::vector<std::string>& trace() {
    static std::vector<std::string> lines;
    return lines;
}

/// A button whose click runs whatever the test put in `on_click`.
class u_button : public rt::CommandButton {
    RT_CLASS(u_button, rt::CommandButton)

public:
    std::function<void()> on_click;
    void clicked() {
        trace().push_back(name().to_utf8() + " clicked");
        if (on_click) on_click();
    }
};

/// A nonvisual object passed as an open parameter.
class u_canvas : public rt::Object {
    RT_CLASS(u_canvas, rt::Object)

public:
    std::vector<std::string> groups{"g1", "g2", "g3"};
};

/// A response window: lists the canvas's groups at open, hands back the chosen one (or "") on close.
class w_pick : public rt::Window {
    RT_CLASS(w_pick, rt::Window)

public:
    w_pick() : rt::Window(rt::WindowType::response) {}
    rt::Ref<u_button> cb_ok;
    rt::Ref<u_button> cb_cancel;
    rt::Ref<u_canvas> adw;
    rt::String id;
    bool postopen_ran = false;

    void constructor() {
        cb_ok->set_name(u"cb_ok");
        cb_ok->set_text(u"确定");
        cb_ok->set_taborder(20);
        cb_cancel->set_name(u"cb_cancel");
        cb_cancel->set_text(u"取消");
        cb_cancel->set_taborder(30);
    }

    void open() {
        set_title(u"删除分组窗");
        adw = rt::ref_cast<u_canvas>(rt::message().object_parm);
        cb_ok->on_click = [this] {
            id = u"2";
            rt::close_window(rt::ref_of(this));
        };
        cb_cancel->on_click = [this] {
            id = u"";
            rt::close_window(rt::ref_of(this));
        };
        post_event(u"ue_postopen");
    }
    void ue_postopen() {
        postopen_ran = true;
        trace().push_back("ue_postopen");
    }
    void close() { rt::set_return_text(*this, id); }
};

/// A main window with a close guard, a user event and two buttons.
class w_main : public rt::Window {
    RT_CLASS(w_main, rt::Window)

public:
    rt::Ref<u_button> cb_1;
    rt::Ref<u_button> cb_2;
    bool refuse_close = false;
    bool close_in_open = false;

    void constructor() {
        cb_1->set_name(u"cb_1");
        cb_1->set_taborder(10);
        cb_2->set_name(u"cb_2");
        cb_2->set_taborder(10);
    }

    void open() {
        trace().push_back("open");
        post_event(u"ue_postopen");
        if (close_in_open) rt::close_window(rt::ref_of(this));
    }
    void ue_postopen() { trace().push_back("ue_postopen"); }
    void ue_later() { trace().push_back("ue_later"); }
    std::int32_t closequery() {
        trace().push_back("closequery");
        return refuse_close ? 1 : 0;
    }
    void close() { trace().push_back("close"); }
    void ue_pop_cut() { trace().push_back("ue_pop_cut"); }
};

/// A plain menu item that records its click.
class m_item : public rt::Menu {
    RT_CLASS(m_item, rt::Menu)

public:
    std::function<void()> on_click;
    void clicked() {
        trace().push_back(name().to_utf8() + " clicked");
        if (on_click) on_click();
    }
};

class m_sizes : public rt::MenuCascade {
    RT_CLASS(m_sizes, rt::MenuCascade)

public:
    rt::Ref<m_item> m_9;
    rt::Ref<m_item> m_10;
    rt::Ref<m_item> m_12;

    void constructor() {
        set_text(u"字号");
        m_9->set_name(u"m_9");
        m_9->set_text(u"9");
        m_10->set_name(u"m_10");
        m_10->set_text(u"10");
        m_12->set_name(u"m_12");
        m_12->set_text(u"12");
    }
};

/// A window menu: a hidden first item, a cascade, and a return item.
class m_bar : public rt::Menu {
    RT_CLASS(m_bar, rt::Menu)

public:
    rt::Ref<m_item> m_f;
    rt::Ref<m_sizes> m_fontsize;
    rt::Ref<m_item> m_return;

    void constructor() {
        m_f->set_name(u"m_f");
        m_f->set_text(u"文件[&F]");
        m_f->set_visible(false);
        m_fontsize->set_name(u"m_fontsize");
        m_return->set_name(u"m_return");
        m_return->set_text(u"返回");
        m_return->set_toolbaritemname(u"exit!");
    }

    /// Puts a radio-style check mark on one item of `parent_menu`.
    void mf_check_me(rt::Ref<rt::Menu> parent_menu, std::int16_t index) {
        const std::int32_t count = parent_menu->item_count();
        for (std::int32_t i = 1; i <= count; ++i) parent_menu->item_at(i)->set_checked(i == index);
    }
};

/// The popup: one top item whose items raise window events by name.
class m_popitems : public rt::Menu {
    RT_CLASS(m_popitems, rt::Menu)

public:
    rt::Ref<m_item> m_cut;
    rt::Ref<m_item> m_line3;
    rt::Ref<m_item> m_undo;

    void constructor() {
        set_text(u"弹出菜单");
        m_cut->set_name(u"m_cut");
        m_cut->set_text(u"剪切");
        m_line3->set_name(u"m_line3");
        m_line3->set_text(u"-");
        m_line3->set_visible(false);
        m_undo->set_name(u"m_undo");
        m_undo->set_text(u"取消上次操作");
        auto* self = this;
        m_cut->on_click = [self] {
            auto w = self->parentwindow();
            if (rt::is_valid(w)) w->trigger_event(u"ue_pop_cut");
        };
    }
};

class m_popup : public rt::Menu {
    RT_CLASS(m_popup, rt::Menu)

public:
    rt::Ref<m_popitems> m_pop;

    void constructor() { m_pop->set_name(u"m_pop"); }
};

}  // namespace wtest
