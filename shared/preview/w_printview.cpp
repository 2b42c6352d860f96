// The print preview window: its controls, the copy of the report built when it opens, the paper look-up
// and the toolbar commands.
#include "shared/preview/w_printview.h"

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/value/text.h"
#include "shared/globals/host_globals.h"
#include "shared/printer/uo_printer.h"

// Routes the runtime's event to on_modified, which the window's constructor() points at
// set_zoom().
RT_CLASS_TABLE(w_printview_zoomlist) { return table.event(u"modified", &w_printview_zoomlist::modified); }

RT_CLASS_TABLE(w_printview) {
    return table.event(u"constructor", &w_printview::constructor)
        .event(u"open", &w_printview::open)
        .function(u"fu_setpaper", &w_printview::fu_setpaper)
        .child(&w_printview::uo_export, u"uo_export")
        .child(&w_printview::uo_exit, u"uo_exit")
        .child(&w_printview::uo_print, u"uo_print")
        .child(&w_printview::uo_setup, u"uo_setup")
        .child(&w_printview::ddlb_pre, u"ddlb_pre")
        .child(&w_printview::uo_role, u"uo_role")
        .child(&w_printview::uo_end, u"uo_end")
        .child(&w_printview::uo_next, u"uo_next")
        .child(&w_printview::uo_prev, u"uo_prev")
        .child(&w_printview::uo_first, u"uo_first")
        .child(&w_printview::dw_print, u"dw_print")
        .child(&w_printview::ln_1, u"ln_1")
        .child(&w_printview::ln_2, u"ln_2")
        .child(&w_printview::ln_3, u"ln_3");
}

namespace {

void line(rt::LineControl& l, std::uint32_t colour, std::int32_t thickness, std::int32_t x1, std::int32_t y1,
          std::int32_t x2, std::int32_t y2) {
    l.set_linecolor(colour);
    l.set_linethickness(thickness);
    l.set_beginx(x1);
    l.set_beginy(y1);
    l.set_endx(x2);
    l.set_endy(y2);
}

}  // namespace

// Lays out the toolbar, the zoom list and the preview, then connects each button to its command.
// No report exists yet at this point; open() creates it, so the callbacks look it up when they
// run.
void w_printview::constructor() {
    set_title(u"打印预览");
    set_width(4453);
    set_height(2584);
    set_backcolor(67108864);
    set_titlebar(true);
    set_controlmenu(true);
    set_center(true);
    set_icon(u"AppIcon!");

    uo_first->setup(u"首页", u"res\\vcrfst.bmp", 46, 338);
    uo_prev->setup(u"上一页", u"res\\vcrpri.bmp", 402, 338);
    uo_next->setup(u"下一页", u"res\\vcrnxt.bmp", 777, 338);
    uo_end->setup(u"末页", u"res\\vcrlst.bmp", 1143, 338);
    // The one button set up with an extra 1; it is also the one whose ib_buttonchecked is read, in
    // rulers().
    uo_role->setup(u"标尺", u"res\\RULE.BMP", 1499, 238, 1);
    uo_setup->setup(u"页面设置", u"res\\pagesetup2.BMP", 2062, 375);
    uo_print->setup(u"打印", u"res\\print.bmp", 2478, 302);
    uo_export->setup(u"导出", u"res\\RULE.BMP", 2802, 338);
    uo_exit->setup(u"关闭", u"res\\exit.bmp", 3163, 338);

    ddlb_pre->move(1751, 24);
    ddlb_pre->set_width(274);
    ddlb_pre->set_height(740);
    ddlb_pre->set_facename(u"宋体");
    ddlb_pre->set_textsize(-10);
    ddlb_pre->set_weight(400);
    ddlb_pre->set_charset(134);
    ddlb_pre->set_borderstyle(5);
    // Keeps the zoom steps in falling order; sorted as text, "100%" would come before "25%".
    ddlb_pre->set_sorted(false);
    // set_zoom() cuts the text at the percent sign, so a new entry must be a whole number followed
    // by one.
    for (const char16_t* item : {u"500%", u"200%", u"150%", u"125%", u"100%", u"75%", u"50%", u"25%", u"10%"})
        ddlb_pre->add_item(item);

    dw_print->move(14, 164);
    dw_print->set_width(4411);
    dw_print->set_height(2160);
    dw_print->set_hscrollbar(true);
    dw_print->set_vscrollbar(true);
    dw_print->set_livescroll(true);
    dw_print->set_borderstyle(5);

    // The first two lines bound the toolbar above and below, at y 4 and 144, and the third is its
    // left edge; the preview starts beneath them at 164.
    line(*ln_1, 16777215, 6, 9, 4, 4439, 4);
    line(*ln_2, 33554432, 4, 9, 144, 4439, 144);
    line(*ln_3, 16777215, 7, 14, 4, 14, 140);

    uo_first->on_release = [this] { scroll(&rt::Report::scroll_to_row, 1); };
    uo_prev->on_release = [this] { scroll(nullptr, -1); };
    uo_next->on_release = [this] { scroll(nullptr, 1); };
    // The row count is read at the click, not here, where the report has no rows yet.
    uo_end->on_release = [this] { scroll(&rt::Report::scroll_to_row, dw_print->row_count()); };
    uo_role->on_release = [this] { rulers(); };
    uo_setup->on_press = [this] { page_setup(); };
    uo_print->on_release = [this] { print_and_close(); };
    uo_export->on_release = [this] {
        if (rt::Report* r = dw_print->report()) r->save_as();
    };
    uo_exit->on_release = [this] { rt::close_window(rt::ref_of<rt::Window>(this)); };
    ddlb_pre->on_modified = [this] { set_zoom(); };
}

// Unlike modify(), whose result open() ignores, this reports a missing report or a refused
// property as a script error naming the path.
void w_printview::assign(const rt::String& path, const rt::Value& value) {
    rt::Report* report = dw_print->report();
    if (!report || !report->set_property(path, value).ok)
        throw rt::ScriptError(rt::kErrorFailedCall, rt::String(u"The property ") + path + u" cannot be set.");
}

void w_printview::open() {
    // Kept for the whole function, because source below is a plain pointer to the same object,
    // while store and control end with the if statement.
    const rt::Ref<rt::Object> parm = rt::message().object_parm;
    rt::ReportFunctions* source = nullptr;
    if (const auto store = rt::ref_cast<rt::DataStore>(parm); rt::is_valid(store)) source = store.get();
    else if (const auto control = rt::ref_cast<rt::DataWindow>(parm); rt::is_valid(control)) source = control.get();
    // Anything but a report to preview is the null-object error of a failed conversion.
    if (!source) throw rt::ScriptError(rt::kErrorNullObject, u"The preview needs a DataWindow or a DataStore.");

    // The preview gets its own report built from the source's syntax, so zoom, paper and page
    // setup change this copy and not the caller's report. It has to come first, as the steps below
    // work on the new report.
    dw_print->create(source->describe(u"datawindow.syntax"));
    if (const rt::Ref<db::Transaction> sqlca = kest::host_sqlca(); rt::is_valid(sqlca))
        dw_print->set_trans_object(sqlca.shared());
    // Rows are copied, not retrieved again, so the preview shows what the source holds at this
    // moment. An empty source is skipped, and both reports are tested before they are
    // dereferenced.
    if (source->row_count() > 0 && dw_print->report() && source->report())
        dw_print->report()->copy_data_from(*source->report());
    ii_papersize = fu_setpaper(kest::host_string(u"gs_paper"));
    // Written even when no paper matched and the size is 0. If create() produced no report, this
    // is where open() ends with an error.
    assign(u"datawindow.print.paper.size", rt::Value(ii_papersize));
    dw_print->modify(u"datawindow.print.preview=yes datawindow.print.preview.rulers=yes");
}

// Looks the name up in the default printer's paper list and returns the code at the same position.
// With names A4, A5 and codes 9, 11, "A5" gives 11; no match gives 0.
std::int16_t w_printview::fu_setpaper(const rt::String& ps_paper) {
    const rt::Ref<uo_printer> lnvo_printer = rt::create<uo_printer>();
    lnvo_printer->of_getdefaultprinter(is_printername, is_portname, is_drivername, is_comment);
    rt::Array<rt::String> names;
    const std::int16_t n = lnvo_printer->of_getpapernamelist(is_printername, is_portname, names);
    lnvo_printer->of_getpapercodelist(is_printername, is_portname, ii_paperslist);
    // Released before the first return, so no path out of the function misses it.
    rt::destroy(lnvo_printer);
    // Tested only now, so the printer names and ii_paperslist are filled even when no paper is
    // given.
    if (ps_paper.is_null()) return 0;
    for (std::int16_t k = 1; k <= n; ++k) {
        // The first match wins when two papers share a name. Null names are passed over before the
        // comparison.
        if (names[k].is_null() || names[k] != ps_paper) continue;
        return k <= ii_paperslist.upper_bound() ? ii_paperslist[k] : std::int16_t{0};
    }
    return 0;
}

// Row-wise scrolling with a row, or page-wise by one sheet forward (1) or back (-1).
void w_printview::scroll(std::int32_t (rt::Report::*to_row)(std::int32_t), std::int32_t arg) {
    // Without a report a click on a scroll button does nothing, whereas rulers() and set_zoom()
    // raise an error.
    rt::Report* report = dw_print->report();
    if (!report) return;
    if (to_row) (report->*to_row)(arg);
    else if (arg > 0) report->scroll_next_page();
    else report->scroll_prior_page();
}

void w_printview::rulers() {
    // Depends on the button having switched its checked state before it calls on_release;
    // otherwise the rulers would lag one click behind.
    assign(u"datawindow.print.preview.rulers", rt::Value(rt::String(uo_role->ib_buttonchecked ? u"Yes" : u"No")));
}

void w_printview::set_zoom() {
    const rt::String text = ddlb_pre->selected_item();
    // The position counts from 1, so one less is the number of digits: in "125%" the sign is at 4,
    // the first 3 characters are taken and the zoom becomes 125.
    const std::int32_t p = rt::text::pos(text, u"%");
    assign(u"datawindow.print.preview.zoom", rt::Value(rt::text::to_long(rt::text::left(text, p - 1))));
}

void w_printview::page_setup() {
    // Passes the preview control itself, which w_pagesetup::open() takes from the message and
    // casts back to a DataWindow. Apply there therefore acts directly on the report shown here.
    rt::open_window(u"w_pagesetup", rt::Value(std::static_pointer_cast<rt::Object>(dw_print.shared())));
}

// The window closes with "P" only after a print that succeeded; a failed or cancelled one closes it without.
void w_printview::print_and_close() {
    const std::int32_t result = dw_print->print();
    const rt::Ref<rt::Window> self = rt::ref_of<rt::Window>(this);
    if (result == 1) rt::close_with_return(self, u"P");
    else rt::close_window(self);
}
