// The page-setup dialog's functions of the margins and paper-source tabs: the bins of the printer, and the
// four print margins shown in centimetres at 38 pixels to the centimetre.
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/units.h"
#include "platform/runtime/value/number.h"
#include "shared/preview/w_pagesetup.h"
#include "shared/printer/uo_printer.h"

namespace {

// Moves printer bins and print margins between the dialog's controls and the DataWindow to be
// printed. wf_getpaperbins fills the list, and wf_setpapersource later turns the selected position
// into a bin code, so the two must agree on the extra entry at the top. wf_getmargin shows the
// margins through margin_text, and the four wf_setmargin functions write them back through
// set_margin, which reverses that conversion.
constexpr std::int32_t kPixelsPerCm = 38;

// Goes from the DataWindow's units to pixels and then to centimetres with at most one decimal: 95
// pixels / 38 give 2.5. Units convert differently across and down, hence `horizontal`.
rt::String margin_text(rt::DataWindow& dw, const char16_t* path, bool horizontal) {
    const std::int32_t units = rt::text::to_long(dw.describe(path));
    const std::int32_t px = horizontal ? rt::units_to_px_x(units) : rt::units_to_px_y(units);
    return rt::text::to_text(static_cast<double>(px) / kPixelsPerCm, u"###.#");
}

}  // namespace

void w_pagesetup::wf_getpaperbins() {
    rt::ListBox& list = *tab_1->tabpage_4->lb_paperbins;
    rt::Array<rt::String> names;
    const std::int16_t n = lnvo_printer->of_getpaperbinnameslist(is_printername, is_portname, names);
    list.set_redraw(false);
    list.reset();
    for (std::int16_t i = 1; i <= n; ++i) list.add_item(names[i]);
    // The first bin is selected just to read its name for the default entry, which then goes in
    // above it and moves each bin down by one.
    list.select_item(1);
    const rt::String first = list.selected_item();
    list.insert_item(rt::String(u"默认纸盒 (") + first + u")", 1);
    list.select_item(1);
    list.set_redraw(true);
    // Filling the list is not a choice by the user, so wf_setpapersource leaves the report alone
    // after it.
    ib_binchosen = false;
}

// The report keeps its own paper source until the user picks a bin.
void w_pagesetup::wf_setpapersource() {
    if (!ib_binchosen) return;
    rt::Array<std::int16_t> codes;
    const std::int16_t answer = lnvo_printer->of_getpaperbincodelist(is_printername, is_portname, codes);
    // A negative answer counts as no codes.
    const std::int32_t m = answer < 0 ? 0 : answer;
    const std::int32_t k = tab_1->tabpage_4->lb_paperbins->selected_index();
    // Undoes the shift by the default entry: position 3 is bin 2. The default entry itself, or no
    // selection, means bin 1.
    const std::int32_t at = k <= 1 ? 1 : k - 1;
    if (m == 0 || at > m) return;
    assign(u"datawindow.print.paper.source", rt::Value(codes[at]));
}

void w_pagesetup::wf_getmargin() {
    rt::DataWindow& dw = *idw_datawindowtoprint;
    w_pagesetup_tabpage_2& page = *tab_1->tabpage_2;
    const rt::String top = margin_text(dw, u"DataWindow.Print.Margin.Top", false);
    const rt::String bottom = margin_text(dw, u"DataWindow.Print.Margin.Bottom", false);
    const rt::String left = margin_text(dw, u"DataWindow.Print.Margin.Left", true);
    const rt::String right = margin_text(dw, u"DataWindow.Print.Margin.Right", true);
    page.em_top->set_text(top);
    page.em_bottom->set_text(bottom);
    page.em_left->set_text(left);
    page.em_right->set_text(right);
}

void w_pagesetup::set_margin(const rt::Ref<w_pagesetup_margin>& edit, const char16_t* prefix, bool horizontal) {
    if (!rt::is_valid(idw_datawindowtoprint)) throw rt::ScriptError(rt::kErrorNullObject, u"Null object reference.");
    const rt::Decimal px = (rt::text::to_dec(edit->text()) * rt::Decimal(kPixelsPerCm, 0)).round(0);
    const std::int32_t whole = rt::text::to_long(rt::text::to_text(px));
    const std::int32_t units = horizontal ? rt::px_to_units_x(whole) : rt::px_to_units_y(whole);
    const rt::String answer = idw_datawindowtoprint->modify(rt::String(prefix) + rt::text::to_text(units));
    // modify answers an empty string on success, so a text here means that the margin was refused.
    if (!answer.empty()) rt::message_box(u"输入错误！", answer + u"不是一个有效的数字！");
}

void w_pagesetup::wf_setmarginleft() { set_margin(tab_1->tabpage_2->em_left, u"datawindow.print.margin.left=", true); }
void w_pagesetup::wf_setmarginright() {
    set_margin(tab_1->tabpage_2->em_right, u"DataWindow.Print.Margin.Right = ", true);
}
void w_pagesetup::wf_setmargintop() { set_margin(tab_1->tabpage_2->em_top, u"DataWindow.Print.Margin.Top = ", false); }
void w_pagesetup::wf_setmarginbottom() {
    set_margin(tab_1->tabpage_2->em_bottom, u"DataWindow.Print.Margin.Bottom = ", false);
}
