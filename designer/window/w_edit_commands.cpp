// The designer window's commands: each menu or popup command passed on to the canvas, the preview-row
// commands, the filter command, and the status bar and check marks that the canvas asks for.
#include "designer/canvas/uo_report.h"
#include "designer/window/format_marks.h"
#include "designer/window/status_text.h"
#include "designer/window/w_edit.h"
#include "designer/window/w_expression.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/window/menu.h"

// Hands each command of the designer window on to the canvas uo_1, mostly as a direct call or a
// named event. The exceptions do a little work here: the row commands check row numbers, and the
// filter command brackets a dialog with two calls on the canvas. The last functions run the other
// way, copying the canvas's selection state into the menu's check marks and the status bar.
void w_edit::ue_dwdyn_save() { uo_1->trigger_event(u"ue_save"); }

void w_edit::ue_append() {
    // Row 0 asks for a row after the last one; the answer is the new row's number, below 1 when
    // the insert failed.
    const std::int32_t row = uo_1->insert_row(0);
    if (row > 0 && uo_1->report()) uo_1->report()->scroll_to_row(row);
}

void w_edit::ue_delete() {
    const std::int32_t row = uo_1->get_row();
    if (row < 1) return;
    uo_1->delete_row(row);
}

void w_edit::ue_pop_properties() {
    uo_1->doubleclicked(static_cast<std::int16_t>(uo_1->ll_popx), static_cast<std::int16_t>(uo_1->ll_popy), 0,
                        uo_1->idw_dwo);
}

void w_edit::ue_pop_cut() { uo_1->ue_cut(u"cut"); }
void w_edit::ue_pop_copy() { uo_1->ue_cut(u"copy"); }
void w_edit::ue_pop_paste() { uo_1->trigger_event(u"ue_paste"); }
void w_edit::ue_pop_delete() { uo_1->trigger_event(u"ue_delete"); }
void w_edit::ue_pop_bringtofront() { uo_1->ue_bringtofront(true); }
void w_edit::ue_pop_sendtoback() { uo_1->ue_bringtofront(false); }
void w_edit::ue_pop_undo() { uo_1->trigger_event(u"ue_undo"); }
void w_edit::ue_pop_selectall() { uo_1->trigger_event(u"ue_selectall"); }
void w_edit::ue_property() { uo_1->trigger_event(u"doubleclicked"); }
std::int32_t w_edit::ue_move(std::int16_t, std::int16_t) { return rt::message().return_value; }

// The dialog takes its starting text and mode from the canvas's is_value and is_action, so
// ask_filter has to come before the window opens and end_filter_ask after it has closed.
void w_edit::ue_dwfilter() {
    rt::String filter = uo_1->describe(u"datawindow.table.filter");
    // Describe answers "?" for a filter it cannot give as a plain value; the user then starts from
    // an empty text.
    if (filter == u"?") filter = u"";
    uo_1->ask_filter(filter);
    const rt::String ls_filter = rt::open_window(rt::create<w_expression>(), rt::Ref<rt::Object>(uo_1));
    // Cancel clears the dialog's text before closing, so an empty answer sets no filter here.
    if (!ls_filter.empty()) uo_1->set_filter(ls_filter);
    uo_1->end_filter_ask();
}

void w_edit::wf_dwdyntax_modify(const rt::String& as_string, const rt::String& as_modify, const rt::String& as_value,
                                bool ab_modify) {
    uo_1->uf_dwsyntax_modify(as_string, as_modify, as_value, ab_modify);
}

void w_edit::wf_multi_modify(const rt::String& context) { uo_1->uf_multi_modify(context); }

void w_edit::wf_add_object(const rt::String& obj) {
    if (uo_1->il_design == 0) return;
    uo_1->arm(obj);
}

void w_edit::wf_dwdyntax_clickobject() {
    const auto bar = menu();
    if (!rt::is_valid(bar)) return;
    window::set_format_marks(*bar, *uo_1, uo_1->il_design, uo_1->is_obj);
}

void w_edit::wf_set_statusbar() { window::show_object(*uo_statusbar, *uo_1, uo_1->is_mouse); }
