// The canvas class itself: its table of events and functions, painter properties, the meter calls and the one
// Modify path through which it reports refusals.
#include "designer/canvas/uo_report.h"

#include "designer/canvas/canvas_text.h"
#include "designer/prompt/uo_showpmpt_meter.h"
#include "designer/records/modify_error.h"
#include "platform/db/transaction.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/presenter/ui.h"

// Registers the canvas's events and functions by name, sets up the control and holds helpers that
// the other canvas code calls. The constructor binds mouse and key notifications to event names
// from this table, so the two must agree in spelling. Modify texts pass through uf_modify, whose
// sign tells a caller such as ue_undo whether its own records may follow the change. The meter and
// band helpers do nothing or answer 0 when their target is absent.
RT_CLASS_TABLE(uo_report) {
    return table.event(u"doubleclicked", &uo_report::doubleclicked)
        .event(u"losefocus", &uo_report::losefocus)
        .event(u"rbuttondown", &uo_report::rbuttondown_event)
        .event(u"ue_lbuttonup", &uo_report::ue_lbuttonup)
        .event(u"ue_lbuttondown", &uo_report::ue_lbuttondown)
        .event(u"ue_init", &uo_report::ue_init)
        .event(u"ue_mousemove", &uo_report::ue_mousemove)
        .event(u"ue_save", &uo_report::ue_save)
        .event(u"ue_dwnkey", &uo_report::ue_dwnkey)
        .event(u"ue_cut", &uo_report::ue_cut)
        .event(u"ue_paste", &uo_report::ue_paste)
        .event(u"ue_delete", &uo_report::ue_delete)
        .event(u"ue_bringtofront", &uo_report::ue_bringtofront)
        .event(u"ue_undo", &uo_report::ue_undo)
        .event(u"ue_selectall", &uo_report::ue_selectall)
        .function(u"uf_dwsyntax_init", &uo_report::uf_dwsyntax_init)
        .function(u"uf_bandfront", &uo_report::uf_bandfront)
        .function(u"uf_bandmove", &uo_report::uf_bandmove)
        .function(u"uf_delete_groupband", &uo_report::uf_delete_groupband)
        .function(u"uf_getband", &uo_report::uf_getband)
        .function(u"uf_modify", &uo_report::uf_modify)
        .function(u"uf_add_band", &uo_report::uf_add_band)
        .function(u"uf_add_groupband", &uo_report::uf_add_groupband)
        .function(u"uf_dwsyntax_modify", &uo_report::uf_dwsyntax_modify)
        .function(u"uf_get_properties", &uo_report::uf_get_properties)
        .function(u"uf_multi_modify", &uo_report::uf_multi_modify)
        .function(u"uf_add_obj", &uo_report::uf_add_obj)
        .function(u"uf_add_dot", &uo_report::uf_add_dot)
        .function(u"uf_dealwithdot", &uo_report::uf_dealwithdot)
        .function(u"uf_resort_selectedobjs", &uo_report::uf_resort_selectedobjs)
        .function(u"uf_sel_range", &uo_report::uf_sel_range)
        .function(u"uf_selected_objects", &uo_report::uf_selected_objects);
}

// Walks is_obj in order and leaves out null and blank slots, such as the one ue_undo leaves
// behind. The tab is written before every name but the first kept one, so "a", "", "b" gives a,
// one tab, b, and an empty selection gives an empty text.
rt::String uo_report::uf_selected_objects() const {
    std::u16string names;
    for (const rt::String& name : is_obj) {
        if (name.is_null() || name.empty()) continue;
        if (!names.empty()) names += u'\t';
        names += name.view();
    }
    return rt::String(std::move(names));
}

uo_report::uo_report() {
    set_width(494);
    set_height(360);
    set_taborder(10);
    set_hscrollbar(true);
    set_vscrollbar(true);
    set_borderstyle(5);
    // The second name is looked up as an event, so it has to match an entry of the class table
    // exactly.
    bind_notification(u"lbuttondown", u"ue_lbuttondown");
    bind_notification(u"lbuttonup", u"ue_lbuttonup");
    bind_notification(u"mousemove", u"ue_mousemove");
    bind_notification(u"key", u"ue_dwnkey");
    // Handles, the rubber band and the line preview are the designer's own: they never mark the layout changed.
    if (rt::Report* r = report()) r->set_transient_object_prefixes({u"sz__dot_", u"sz__sel_range", u"sz__line_move"});
}

uo_report::~uo_report() = default;

// Applies one Modify text to the canvas and reports a failure with the text around its position.
std::int16_t uo_report::uf_modify(const rt::String& as_modify, rt::String as_errtitle) {
    // An empty text counts as success, so a caller can pass on a command that turned out to have
    // nothing to do.
    if (as_modify.empty()) return 1;
    const rt::String answer = modify(as_modify);
    // An empty answer means the text was accepted; anything else is the error that f_get_err
    // combines with the sent text.
    if (answer.empty()) return 1;
    // as_errtitle is taken by value, so the default title can be filled in here without touching
    // the caller's string.
    if (as_errtitle.empty() || as_errtitle.is_null()) as_errtitle = u"系统提示";
    rt::message_box(as_errtitle, f_get_err(as_modify, answer));
    return -1;
}

bool uo_report::meter_valid() const { return rt::is_valid(iuo_meter); }

// The validity test runs on each call, so long operations can report progress without checking
// whether a meter was handed over.
void uo_report::meter(const rt::String& prompt, double percent) {
    if (meter_valid()) iuo_meter->uf_showpmpt(prompt, rt::Decimal::from_double(percent));
}

std::int32_t uo_report::bar_y(std::size_t entry) {
    // An index past the records answers 0, which a caller cannot tell from a bar that really lies
    // at y 0.
    if (entry >= istr_band.size()) return 0;
    return canvas::number(describe(istr_band[entry].bname + u".y"));
}
