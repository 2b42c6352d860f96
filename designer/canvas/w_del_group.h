// The delete-group dialog: lists the canvas's group levels with their by-lists and hands back the number of
// the one chosen, or "" when cancelled.
#pragma once

#include <functional>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

class uo_report;

/// The layout text of the DataWindow object d_del_group (group number and by-list, external data).
const rt::String& d_del_group_syntax();

/// A command button of the dialog; its click runs the dialog's script for it.
class w_del_group_button : public rt::CommandButton {
    RT_CLASS(w_del_group_button, rt::CommandButton)

public:
    std::function<void()> on_clicked;
    void clicked() {
        if (on_clicked) on_clicked();
    }
};

class w_del_group : public rt::Window {
    RT_CLASS(w_del_group, rt::Window)

public:
    w_del_group() : rt::Window(rt::WindowType::response) {}

    rt::Ref<uo_report> adw;
    rt::String id;

    rt::Ref<rt::StaticText> st_2;
    rt::Ref<rt::StaticText> st_1;
    rt::Ref<rt::DataWindow> dw_1;
    rt::Ref<w_del_group_button> cb_2;
    rt::Ref<w_del_group_button> cb_1;

    void constructor();
    void open();
    void close();
    void cb_1_clicked();
    void cb_2_clicked();
};
