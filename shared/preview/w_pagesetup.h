// The page-setup dialog: paper, quality, orientation and scale, margins with their preview, and paper source
// of the DataWindow it is opened with; Apply, OK, Cancel, the driver's options and the best scale.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/array.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/edit_controls.h"
#include "platform/runtime/window/list_controls.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

class uo_printer;

/// The dialog's command buttons: a click runs the dialog's script for it.
class w_pagesetup_button : public rt::CommandButton {
    RT_CLASS(w_pagesetup_button, rt::CommandButton)

public:
    std::function<void()> on_clicked;
    void clicked() {
        if (on_clicked) on_clicked();
    }
};

/// The orientation buttons: a click is remembered by the dialog.
class w_pagesetup_radio : public rt::RadioButton {
    RT_CLASS(w_pagesetup_radio, rt::RadioButton)

public:
    std::function<void()> on_clicked;
    void clicked() {
        if (on_clicked) on_clicked();
    }
};

/// The paper list and the bin list: the user's pick goes to the dialog with its position.
class w_pagesetup_ddlb : public rt::DropDownListBox {
    RT_CLASS(w_pagesetup_ddlb, rt::DropDownListBox)

public:
    std::function<void(std::int16_t)> on_selectionchanged;
    void selectionchanged(std::int16_t index) {
        if (on_selectionchanged) on_selectionchanged(index);
    }
};

class w_pagesetup_lb : public rt::ListBox {
    RT_CLASS(w_pagesetup_lb, rt::ListBox)

public:
    std::function<void(std::int16_t)> on_selectionchanged;
    void selectionchanged(std::int16_t index) {
        if (on_selectionchanged) on_selectionchanged(index);
    }
};

/// A margin edit: its focus shows the guide line of its margin in the preview.
class w_pagesetup_margin : public rt::EditMask {
    RT_CLASS(w_pagesetup_margin, rt::EditMask)

public:
    std::function<void()> on_getfocus;
    std::function<void()> on_losefocus;
    void getfocus() {
        if (on_getfocus) on_getfocus();
    }
    void losefocus() {
        if (on_losefocus) on_losefocus();
    }
};

/// "页面": orientation, scale, paper and quality.
class w_pagesetup_tabpage_1 : public rt::UserObject {
    RT_CLASS(w_pagesetup_tabpage_1, rt::UserObject)

public:
    rt::Ref<rt::StaticText> st_6;
    rt::Ref<rt::GroupBox> gb_3;
    rt::Ref<rt::Picture> p_1;
    rt::Ref<w_pagesetup_radio> rb_portrait;
    rt::Ref<rt::Picture> p_2;
    rt::Ref<w_pagesetup_radio> rb_landscape;
    rt::Ref<rt::StaticText> st_7;
    rt::Ref<rt::GroupBox> gb_4;
    rt::Ref<rt::StaticText> st_14;
    rt::Ref<rt::EditMask> em_scale;
    rt::Ref<rt::StaticText> st_8;
    rt::Ref<w_pagesetup_button> cb_1;
    rt::Ref<rt::StaticText> st_21;
    rt::Ref<rt::GroupBox> gb_5;
    rt::Ref<rt::StaticText> st_9;
    rt::Ref<w_pagesetup_ddlb> ddlb_papernames;
    rt::Ref<rt::StaticText> st_10;
    rt::Ref<rt::EditMask> em_paperwidth;
    rt::Ref<rt::StaticText> st_13;
    rt::Ref<rt::StaticText> st_11;
    rt::Ref<rt::EditMask> em_paperheight;
    rt::Ref<rt::StaticText> st_15;
    rt::Ref<rt::StaticText> st_22;
    rt::Ref<rt::GroupBox> gb_6;
    rt::Ref<rt::StaticText> st_12;
    rt::Ref<w_pagesetup_ddlb> ddlb_printquality;

    void constructor();
};

/// "页边距": the four margins and their preview.
class w_pagesetup_tabpage_2 : public rt::UserObject {
    RT_CLASS(w_pagesetup_tabpage_2, rt::UserObject)

public:
    rt::Ref<rt::StaticText> st_19;
    rt::Ref<rt::StaticText> st_18;
    rt::Ref<rt::StaticText> st_17;
    rt::Ref<rt::StaticText> st_16;
    rt::Ref<rt::Picture> p_vr;
    rt::Ref<rt::Picture> p_hb;
    rt::Ref<rt::Picture> p_ht;
    rt::Ref<rt::Picture> p_vl;
    rt::Ref<rt::Picture> p_paper_center;
    rt::Ref<rt::Picture> p_paper_location;
    rt::Ref<rt::CheckBox> cbx_2;
    rt::Ref<rt::CheckBox> cbx_1;
    rt::Ref<w_pagesetup_margin> em_right;
    rt::Ref<rt::StaticText> st_5;
    rt::Ref<w_pagesetup_margin> em_left;
    rt::Ref<rt::StaticText> st_4;
    rt::Ref<w_pagesetup_margin> em_bottom;
    rt::Ref<rt::StaticText> st_3;
    rt::Ref<w_pagesetup_margin> em_top;
    rt::Ref<rt::StaticText> st_2;
    rt::Ref<rt::GroupBox> gb_1;

    void constructor();
    /// Shows the guide line of one margin (or none: null) and hides the others.
    void show_guide(const rt::Ref<rt::Picture>& line);
};

/// "纸张来源": the printer's paper bins.
class w_pagesetup_tabpage_4 : public rt::UserObject {
    RT_CLASS(w_pagesetup_tabpage_4, rt::UserObject)

public:
    rt::Ref<rt::StaticText> st_20;
    rt::Ref<w_pagesetup_lb> lb_paperbins;

    void constructor();
};

class w_pagesetup_tab : public rt::Tab {
    RT_CLASS(w_pagesetup_tab, rt::Tab)

public:
    rt::Ref<w_pagesetup_tabpage_1> tabpage_1;
    rt::Ref<w_pagesetup_tabpage_2> tabpage_2;
    rt::Ref<w_pagesetup_tabpage_4> tabpage_4;

    void constructor();
};

class w_pagesetup : public rt::Window {
    RT_CLASS(w_pagesetup, rt::Window)

public:
    w_pagesetup() : rt::Window(rt::WindowType::response) {}

    rt::Ref<w_pagesetup_button> cb_apply;
    rt::Ref<w_pagesetup_button> cb_option;
    rt::Ref<w_pagesetup_tab> tab_1;
    rt::Ref<w_pagesetup_button> cb_cancel;
    rt::Ref<w_pagesetup_button> cb_ok;
    rt::Ref<rt::GroupBox> gb_7;

    rt::Ref<rt::DataWindow> idw_datawindowtoprint;
    rt::Ref<uo_printer> lnvo_printer;
    rt::String is_printername;
    rt::String is_portname;
    rt::String is_drivername;
    rt::String is_comment;
    rt::Array<std::int32_t> il_paperslength;
    rt::Array<std::int32_t> il_paperswidth;
    rt::Array<std::int16_t> ii_paperslist;
    std::int16_t ii_papersize = 0;
    rt::String is_printerpapersize;
    rt::String is_printerorientation;
    rt::String is_printerprintquality;
    rt::String is_printerscale;
    rt::String is_printerdefaultsource;

    void constructor();
    void open();

    void wf_getorientation();
    void wf_getpapers();
    void wf_getprintquality();
    void wf_getpaperbins();
    void wf_setprintorientation();
    void wf_setscale();
    void wf_setpapersize();
    std::int16_t wf_getscale();
    void wf_init();
    void wf_setmarginleft();
    void wf_setmarginbottom();
    void wf_setmarginright();
    void wf_setmargintop();
    void wf_getmargin();
    void wf_setpapersource();

    void cb_apply_clicked();
    void cb_ok_clicked();
    void cb_cancel_clicked();
    void cb_option_clicked();
    void cb_1_clicked();
    void ddlb_papernames_selectionchanged(std::int16_t index);

private:
    void assign(const rt::String& path, const rt::Value& value);
    void set_margin(const rt::Ref<w_pagesetup_margin>& edit, const char16_t* prefix, bool horizontal);

    // An orientation or a paper source is written only when the user chose one (or the report had one).
    bool ib_orientationknown = false;
    bool ib_binchosen = false;
};
