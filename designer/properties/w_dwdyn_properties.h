// The property sheet w_dwdyn_properties: a modal window with six tab pages that edits one object, one band bar
// or the whole report on an invisible working copy of the canvas and closes with the Modify clauses of what
// was changed, or, in add-column mode, with the chosen columns.
#pragma once

#include <cstdint>
#include <functional>

#include "designer/canvas/uo_report.h"
#include "designer/window/uo_dw.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/edit_controls.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

/// A form of the sheet (dw_1, dw_6 and the two unused pages' controls); its events go to the window.
class w_dwdyn_properties_form : public rt::DataWindow {
    RT_CLASS(w_dwdyn_properties_form, rt::DataWindow)

public:
    std::function<std::int32_t(std::int32_t, const rt::String&, const rt::String&)> on_itemchanged;
    std::function<void(std::int32_t, const rt::String&)> on_clicked;
    std::function<void(std::int32_t)> on_doubleclicked;
    std::function<std::int32_t(std::int32_t, std::int32_t)> on_rowfocuschanging;

    std::int32_t itemchanged(std::int32_t row, const rt::String& dwo, const rt::String& data);
    std::int32_t clicked(std::int16_t xpos, std::int16_t ypos, std::int32_t row, const rt::String& dwo);
    std::int32_t doubleclicked(std::int16_t xpos, std::int16_t ypos, std::int32_t row, const rt::String& dwo);
    std::int32_t rowfocuschanging(std::int32_t currentrow, std::int32_t newrow);
};

/// A column list of the sheet: uo_dw's drop handling, then the sheet's.
class w_dwdyn_properties_list : public uo_dw {
    RT_CLASS(w_dwdyn_properties_list, uo_dw)

public:
    std::function<void(const rt::Ref<rt::Object>&)> on_drop;
    std::int32_t dragdrop(rt::Ref<rt::Object> source, rt::Value row, const rt::String& dwo);
};

class w_dwdyn_properties_button : public rt::CommandButton {
    RT_CLASS(w_dwdyn_properties_button, rt::CommandButton)

public:
    std::function<void()> on_clicked;
    void clicked();
};

/// A page with one form.
class w_dwdyn_properties_formpage : public rt::UserObject {
    RT_CLASS(w_dwdyn_properties_formpage, rt::UserObject)

public:
    rt::Ref<w_dwdyn_properties_form> dw;
};

/// A page with a source list on the left and a chosen list on the right.
class w_dwdyn_properties_listpage : public rt::UserObject {
    RT_CLASS(w_dwdyn_properties_listpage, rt::UserObject)

public:
    rt::Ref<w_dwdyn_properties_list> left;
    rt::Ref<w_dwdyn_properties_list> right;
};

class w_dwdyn_properties_tab : public rt::Tab {
    RT_CLASS(w_dwdyn_properties_tab, rt::Tab)

public:
    rt::Ref<w_dwdyn_properties_formpage> tabpage_1;
    rt::Ref<w_dwdyn_properties_formpage> tabpage_2;
    rt::Ref<w_dwdyn_properties_formpage> tabpage_3;
    rt::Ref<w_dwdyn_properties_listpage> tabpage_4;
    rt::Ref<w_dwdyn_properties_listpage> tabpage_5;
    rt::Ref<w_dwdyn_properties_formpage> tabpage_6;
    std::function<void(std::int16_t, std::int16_t)> on_selectionchanged;
    std::int32_t selectionchanged(std::int16_t oldindex, std::int16_t newindex);
};

class w_dwdyn_properties : public rt::Window {
    RT_CLASS(w_dwdyn_properties, rt::Window)

public:
    w_dwdyn_properties();

    rt::String is_modify;
    bool ib_allowclose = true;
    rt::Ref<uo_report> adw_apply;

    // Controls in creation order.
    rt::Ref<w_dwdyn_properties_button> cb_1;
    rt::Ref<w_dwdyn_properties_button> cb_2;
    rt::Ref<w_dwdyn_properties_button> cb_3;
    rt::Ref<w_dwdyn_properties_button> cb_4;
    rt::Ref<w_dwdyn_properties_tab> tab_1;
    rt::Ref<uo_report> adw;

    // The forms and lists on the pages.
    rt::Ref<w_dwdyn_properties_form> dw_1;
    rt::Ref<w_dwdyn_properties_form> dw_6;
    rt::Ref<w_dwdyn_properties_list> dw_10;
    rt::Ref<w_dwdyn_properties_list> dw_4;
    rt::Ref<w_dwdyn_properties_list> dw_11;
    rt::Ref<w_dwdyn_properties_list> dw_5;

    void constructor();
    void open();
    void close();
    void ue_postopen();
    void ue_getproperties();
    void ue_getmodify();
    std::int16_t wf_expressionverify(const rt::String& as_expression, bool ab_messagebox);

    void ok();
    void cancel();
    void apply();

private:
    // Start-up steps.
    void make_y_band_relative(const rt::String& kind);
    void fill_column_list(w_dwdyn_properties_list& list);
    void fill_group_pages();
    // Reading and writing of the basic form and the expression page.
    void read_basic_form();
    void fill_expression_page();
    void basic_form_clauses();
    void expression_page_clauses();
    void group_clauses();
    // The checks while the user types.
    std::int32_t form_itemchanged(std::int32_t row, const rt::String& column, const rt::String& data);
    void form_clicked(std::int32_t row, const rt::String& dwo);
    void list_doubleclicked(std::int32_t row);
    std::int32_t list_rowfocuschanging(std::int32_t currentrow);
    void list_drop(w_dwdyn_properties_list& target, w_dwdyn_properties_list& source, bool keep_last,
                   const rt::Ref<rt::Object>& from);
    void list_remove(w_dwdyn_properties_list& chosen, bool keep_last, const rt::Ref<rt::Object>& from);
    /// The pending input of both forms accepted and the expression of a computed field verified.
    bool accepted();
    bool add_column_mode() const;
    /// The origin of the edited object's band on the canvas when the sheet opened.
    std::int32_t origin_ = 0;
    rt::String kind_;
};
