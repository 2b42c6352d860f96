// The designer window w_edit: the frame that holds the design canvas of one report with its status bar,
// progress meter, save-as name form and menu, and passes every menu and popup command on to the canvas.
#pragma once

#include <cstdint>

#include "designer/window/uo_report_statusbar.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

namespace db {
class Transaction;
}
class uo_report;
class uo_showpmpt_meter;

/// The save-as name form: a click on its button copies the stored layout under the typed name.
class w_edit_saveas : public rt::DataWindow {
    RT_CLASS(w_edit_saveas, rt::DataWindow)

public:
    std::int32_t clicked(std::int16_t xpos, std::int16_t ypos, std::int32_t row, const rt::String& dwo);
};

class w_edit : public rt::Window {
    RT_CLASS(w_edit, rt::Window)

public:
    w_edit();

    rt::String is_dwname;

    // Controls in creation order.
    rt::Ref<rt::MdiClient> mdi_1;
    rt::Ref<uo_report_statusbar> uo_statusbar;
    rt::Ref<uo_showpmpt_meter> uo_process;
    rt::Ref<w_edit_saveas> dw_saveas;
    rt::Ref<uo_report> uo_1;

    void constructor();
    void open();
    void close();
    void activate() {}
    std::int32_t closequery();
    void resize_event(std::uint32_t sizetype, std::int16_t newwidth, std::int16_t newheight);

    void ue_postopen();
    void ue_init();
    void ue_retrieve();
    void ue_dwdyn_save();
    void ue_append();
    void ue_delete();
    void ue_pop_properties();
    void ue_pop_cut();
    void ue_pop_copy();
    void ue_pop_paste();
    void ue_pop_delete();
    void ue_pop_bringtofront();
    void ue_pop_sendtoback();
    void ue_pop_undo();
    void ue_pop_selectall();
    void ue_property();
    std::int32_t ue_move(std::int16_t xpos, std::int16_t ypos);
    void ue_dwfilter();
    void ue_dwresort() {}
    void ue_dwrepeat() {}
    void ue_dwdyn_saveas();
    void ue_dwdyn_saveasfile();

    void wf_dwdyntax_modify(const rt::String& as_string, const rt::String& as_modify, const rt::String& as_value,
                            bool ab_modify);
    void wf_multi_modify(const rt::String& context);
    void wf_add_object(const rt::String& obj);
    void wf_dwdyntax_clickobject();
    void wf_set_statusbar();

    /// The copy of save as, run by the name form's button.
    void saveas_clicked();

private:
    /// The unsaved-layout question; true when the caller goes on.
    bool layout_guard(const char16_t* question);
    /// Reloads the stored layout onto the canvas; false (after telling the loader's answer) when that failed.
    bool reload();
    /// The host's transaction, or null when the host published none.
    rt::Ref<db::Transaction> sqlca() const;
    void set_application_toolbar(bool on);
};
