// The designer window: its controls, opening and loading, the title, resizing, the unsaved-layout guard,
// design mode and data preview, and closing.
#include "designer/window/w_edit.h"

#include "designer/canvas/loading.h"
#include "designer/canvas/uo_report.h"
#include "designer/prompt/uo_showpmpt_meter.h"
#include "designer/menu/m_dwdyntax.h"
#include "platform/db/transaction.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"

RT_CLASS_TABLE(w_edit_saveas) { return table.event(u"clicked", &w_edit_saveas::clicked); }

// The "resize" event leads to resize_event, because `resize` is already the name of the method
// that sets a control's size.
RT_CLASS_TABLE(w_edit) {
    return table.event(u"ue_dwdyn_save", &w_edit::ue_dwdyn_save)
        .event(u"ue_init", &w_edit::ue_init)
        .event(u"ue_retrieve", &w_edit::ue_retrieve)
        .event(u"ue_append", &w_edit::ue_append)
        .event(u"ue_delete", &w_edit::ue_delete)
        .event(u"ue_pop_properties", &w_edit::ue_pop_properties)
        .event(u"ue_pop_cut", &w_edit::ue_pop_cut)
        .event(u"ue_pop_paste", &w_edit::ue_pop_paste)
        .event(u"ue_pop_bringtofront", &w_edit::ue_pop_bringtofront)
        .event(u"ue_pop_sendtoback", &w_edit::ue_pop_sendtoback)
        .event(u"ue_pop_delete", &w_edit::ue_pop_delete)
        .event(u"ue_pop_copy", &w_edit::ue_pop_copy)
        .event(u"ue_dwdyn_saveas", &w_edit::ue_dwdyn_saveas)
        .event(u"ue_move", &w_edit::ue_move)
        .event(u"ue_property", &w_edit::ue_property)
        .event(u"ue_dwdyn_saveasfile", &w_edit::ue_dwdyn_saveasfile)
        .event(u"ue_postopen", &w_edit::ue_postopen)
        .event(u"ue_pop_undo", &w_edit::ue_pop_undo)
        .event(u"ue_pop_selectall", &w_edit::ue_pop_selectall)
        .event(u"ue_dwresort", &w_edit::ue_dwresort)
        .event(u"ue_dwfilter", &w_edit::ue_dwfilter)
        .event(u"ue_dwrepeat", &w_edit::ue_dwrepeat)
        .function(u"wf_dwdyntax_modify", &w_edit::wf_dwdyntax_modify)
        .function(u"wf_multi_modify", &w_edit::wf_multi_modify)
        .function(u"wf_add_object", &w_edit::wf_add_object)
        .function(u"wf_dwdyntax_clickobject", &w_edit::wf_dwdyntax_clickobject)
        .function(u"wf_set_statusbar", &w_edit::wf_set_statusbar)
        .event(u"resize", &w_edit::resize_event)
        .event(u"open", &w_edit::open)
        .event(u"close", &w_edit::close)
        .event(u"activate", &w_edit::activate)
        .event(u"closequery", &w_edit::closequery)
        .event(u"constructor", &w_edit::constructor)
        .child(&w_edit::mdi_1)
        .child(&w_edit::uo_statusbar)
        .child(&w_edit::uo_process)
        .child(&w_edit::dw_saveas)
        .child(&w_edit::uo_1);
}

std::int32_t w_edit_saveas::clicked(std::int16_t, std::int16_t, std::int32_t, const rt::String& dwo) {
    // Reacts to the form's button alone. The copying belongs to the window, so the click is passed
    // on, and it does nothing if the form sits in another kind of window.
    if (dwo == u"cb_1") {
        if (auto* w = dynamic_cast<w_edit*>(window())) w->saveas_clicked();
    }
    return rt::message().return_value;
}

// The class settings hold before the controls are made, so the meter centres itself on this size.
w_edit::w_edit() : rt::Window(rt::WindowType::mdi) {
    set_windowstate(rt::WindowState::maximized);
    move(823, 360);
    set_width(2103);
    set_height(1092);
    set_titlebar(true);
    set_controlmenu(true);
    set_minbox(true);
    set_maxbox(true);
    set_resizable(true);
    set_title(u"自定义数据窗口");
    set_backcolor(79741120);
}

// Sets up the controls before a report is known; loading and the database connection follow in
// ue_postopen.
void w_edit::constructor() {
    set_menuname(u"m_dwdyntax");
    set_menu(rt::create<m_dwdyntax>());

    mdi_1->set_name(u"mdi_1");
    mdi_1->set_backcolor(268435456);

    uo_statusbar->set_name(u"uo_statusbar");
    uo_statusbar->move(5, 840);
    uo_statusbar->set_taborder(40);
    uo_statusbar->set_border(false);
    uo_statusbar->set_backcolor(79741120);

    uo_process->set_name(u"uo_process");
    uo_process->set_visible(false);
    uo_process->move(585, 308);
    uo_process->set_taborder(30);
    uo_process->ue_parentmove();  // placed by the window first, then centred by the meter itself

    dw_saveas->set_name(u"dw_saveas");
    // Hidden from the start, like the meter above, so that the window opens with just the canvas
    // and the status bar.
    dw_saveas->set_visible(false);
    dw_saveas->move(425, 260);
    dw_saveas->resize(1472, 500);
    dw_saveas->set_taborder(20);
    dw_saveas->set_titlebar(true);
    dw_saveas->set_title(u"名称输入窗");
    dw_saveas->set_controlmenu(true);
    dw_saveas->set_livescroll(true);
    dw_saveas->set_border(true);
    dw_saveas->set_borderstyle(5);
    // The form needs its data object here; ue_postopen attaches the transaction later, once the
    // report has loaded.
    dw_saveas->set_dataobject(u"d_saveas");

    uo_1->set_name(u"uo_1");
    uo_1->move(9, 108);
    uo_1->resize(827, 652);
    uo_1->set_hscrollbar(false);
}

rt::Ref<db::Transaction> w_edit::sqlca() const {
    // Looked up on every call and not cached, so a transaction the host replaces is picked up by
    // the next load.
    const rt::Value* global = rt::runtime().global(u"sqlca");
    if (!global) return {};
    return rt::ValueTraits<rt::Ref<db::Transaction>>::from(*global);
}

// The host's application setting that must be off while the designer is open: its toolbar user control.
void w_edit::set_application_toolbar(bool on) {
    // A host without an application object, or with one that is no longer valid, is tolerated: the
    // setting is then skipped.
    const rt::Value* global = rt::runtime().global(u"application");
    if (!global) return;
    const auto app = rt::ValueTraits<rt::Ref<rt::Object>>::from(*global);
    if (!rt::is_valid(app)) return;
    std::vector<rt::Value> args{rt::Value(on)};
    app->call_function(u"of_settoolbarusercontrol", args);
}

void w_edit::open() {
    // Paired with close(), which turns the setting on again.
    set_application_toolbar(false);
    is_dwname = rt::message().string_parm;
    // The report's name comes in the message that opened the window. An empty name closes the
    // window at once, while a null one passes this test and goes on to loading.
    if (is_dwname.empty() && !is_dwname.is_null()) {
        rt::close_window(rt::ref_of(this));
        return;
    }
    set_toolbaralignment(1);
    ue_postopen();
}

void w_edit::ue_postopen() {
    // The loader answers with an error text, and an empty text means success. On failure the user
    // sees the text and the window closes; the return keeps the set-up below from running on a
    // canvas without a layout.
    const rt::String ls_err = f_getdataobject(u"SQL_SERVER", uo_1, u"", is_dwname, sqlca(), true);
    if (!ls_err.empty()) {
        rt::message_box(u"", u"\n\r" + ls_err);
        rt::close_window(rt::ref_of(this));
        return;
    }
    dw_saveas->set_trans_object(sqlca().shared());
    set_title(u"澜岳报表设计器--<" + is_dwname + u">");
    // The canvas gets its id and its meter before its own ue_init runs. reload() later uses this
    // id to find the stored layout.
    uo_1->id = is_dwname;
    uo_1->iuo_meter = uo_process;
    uo_1->ue_init();
}

// Keeps the canvas above the status bar. For a client area of 3000 by 1500 the canvas becomes 3000
// by 1400 and the bar moves to y 1437 with width 2998; st_empty, at x 2510, gets the remaining
// 490.
void w_edit::resize_event(std::uint32_t, std::int16_t newwidth, std::int16_t newheight) {
    const std::int32_t w = newwidth;
    const std::int32_t h = newheight;
    uo_1->resize(w, h - 100);
    uo_statusbar->move(uo_statusbar->x(), h - 63);
    uo_statusbar->resize(w - 2, uo_statusbar->height());
    uo_statusbar->st_empty->resize(w - uo_statusbar->st_empty->x(), uo_statusbar->st_empty->height());
    uo_1->set_redraw(true);
}

bool w_edit::layout_guard(const char16_t* question) {
    // There is something to lose only in design mode with a modified layout; otherwise the caller
    // goes on without a question.
    if (uo_1->il_design != 1 || uo_1->describe(u"DataWindow.Syntax.Modified") != u"yes") return true;
    // The answers are 1 for yes, 2 for no and 3 for cancel, with cancel as the default button. No
    // lets the caller go on without saving.
    const int answer = rt::message_box(u"系统提示", question, rt::Icon::question, rt::Buttons::yes_no_cancel, 3);
    if (answer == 3) return false;
    if (answer == 1) {
        uo_1->trigger_event(u"ue_save");
        // A layout still marked modified was not saved: the save told why, and the caller stops.
        if (uo_1->describe(u"DataWindow.Syntax.Modified") == u"yes") return false;
    }
    return true;
}

bool w_edit::reload() {
    // An empty answer means that the layout was loaded. The undo entries are dropped in that case
    // only, so a failed load leaves them in place.
    const rt::String ls_err = f_getdataobject(u"SQL_SERVER", uo_1, uo_1->id, uo_1->id, sqlca(), false);
    if (ls_err.empty()) {
        // Undo entries belong to the canvas they were made on, not to the layout loaded anew.
        uo_1->clear_undo();
        return true;
    }
    rt::message_box(u"", u"\n\r" + ls_err);
    return false;
}

void w_edit::ue_init() {
    // Has to run before il_design changes, because the guard asks only when il_design is 1.
    // Setting it first would bring up the question during data preview too.
    if (!layout_guard(u"自定义报表已被修改,重定义前是否保存?")) return;
    const std::int32_t before = uo_1->il_design;
    uo_1->il_design = 1;
    if (!reload()) {
        // A failed load puts the former mode back, so the window does not claim design mode
        // without a fresh layout.
        uo_1->il_design = before;
        return;
    }
    uo_1->trigger_event(u"ue_init");
}

// Preview starts from the stored layout, so edits the user chose not to save are gone after the
// reload. Cancelling, a failed save or a failed load stops before any data is retrieved.
void w_edit::ue_retrieve() {
    if (!layout_guard(u"自定义报表已被修改,检索数据前是否保存?")) return;
    if (!reload()) return;
    uo_1->retrieve();
    // Set last, so that an early return leaves the window in the mode it was in.
    uo_1->il_design = 0;
}

// By the closequery convention 0 lets the window close and 1 keeps it open, so cancelling the
// question or failing to save keeps the designer open.
std::int32_t w_edit::closequery() { return layout_guard(u"自定义报表已被修改,退出前是否保存?") ? 0 : 1; }

// Gives the host its toolbar setting back, also when open() closed the window early for an empty
// name.
void w_edit::close() { set_application_toolbar(true); }
