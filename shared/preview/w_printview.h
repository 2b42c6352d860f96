// The print preview window: a copy of the host's report on the host's paper, in preview with rulers, and a
// toolbar of flat buttons for paging, rulers, zoom, page setup, print, export and close.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/array.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/list_controls.h"
#include "platform/runtime/window/window.h"
#include "shared/preview/toolbar_button.h"

/// The zoom list: its modified event sets the preview zoom.
class w_printview_zoomlist : public rt::DropDownListBox {
    RT_CLASS(w_printview_zoomlist, rt::DropDownListBox)

public:
    std::function<void()> on_modified;
    void modified() {
        if (on_modified) on_modified();
    }
};

class w_printview : public rt::Window {
    RT_CLASS(w_printview, rt::Window)

public:
    w_printview() : rt::Window(rt::WindowType::response) {}

    rt::Ref<w_toolbar_button> uo_export;
    rt::Ref<w_toolbar_button> uo_exit;
    rt::Ref<w_toolbar_button> uo_print;
    rt::Ref<w_toolbar_button> uo_setup;
    rt::Ref<w_printview_zoomlist> ddlb_pre;
    rt::Ref<w_toolbar_button> uo_role;
    rt::Ref<w_toolbar_button> uo_end;
    rt::Ref<w_toolbar_button> uo_next;
    rt::Ref<w_toolbar_button> uo_prev;
    rt::Ref<w_toolbar_button> uo_first;
    rt::Ref<rt::DataWindow> dw_print;
    rt::Ref<rt::LineControl> ln_1;
    rt::Ref<rt::LineControl> ln_2;
    rt::Ref<rt::LineControl> ln_3;

    std::int16_t ii_papersize = 0;
    rt::String is_printername;
    rt::String is_portname;
    rt::String is_drivername;
    rt::String is_comment;
    rt::Array<std::int16_t> ii_paperslist;

    void constructor();
    void open();
    std::int16_t fu_setpaper(const rt::String& ps_paper);

private:
    void assign(const rt::String& path, const rt::Value& value);
    void set_zoom();
    void scroll(std::int32_t (rt::Report::*to_row)(std::int32_t), std::int32_t arg);
    void rulers();
    void page_setup();
    void print_and_close();
};
