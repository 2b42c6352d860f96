// The page-setup dialog's functions of the page tab: the default printer's data, papers, qualities,
// orientation and scale, read into the controls and written back into the report.
#include "platform/runtime/value/number.h"
#include "shared/preview/w_pagesetup.h"
#include "shared/printer/uo_printer.h"

namespace {

// Fills the dialog's page tab and writes it back. The lists of papers and resolutions come from
// the default printer, while the selected paper, the orientation and the zoom come from the
// report's describe answers. wf_init fetches the printer's name, port and settings first because
// the list queries and the quality match use them. The readers leave state for the writers:
// ii_papersize holds the paper code, and ib_orientationknown tells whether an orientation may be
// written.
rt::String decimal(std::int64_t n) { return rt::String::from_utf8(std::to_string(n)); }

}  // namespace

void w_pagesetup::wf_init() {
    lnvo_printer->of_getdefaultprinter(is_printername, is_portname, is_drivername, is_comment);
    lnvo_printer->of_getprintersettings(is_printername, is_printerpapersize, is_printerorientation,
                                        is_printerprintquality, is_printerscale, is_printerdefaultsource);
    wf_getpapers();
    wf_getprintquality();
    wf_getorientation();
    wf_getmargin();
    wf_getpaperbins();
    wf_getscale();
}

void w_pagesetup::wf_getpapers() {
    w_pagesetup_tabpage_1& page = *tab_1->tabpage_1;
    rt::Array<rt::String> names;
    const std::int16_t n = lnvo_printer->of_getpapernamelist(is_printername, is_portname, names);
    lnvo_printer->of_getpapersizelist(is_printername, is_portname, il_paperslength, il_paperswidth);
    lnvo_printer->of_getpapercodelist(is_printername, is_portname, ii_paperslist);
    rt::DropDownListBox& list = *page.ddlb_papernames;
    list.set_redraw(false);
    list.reset();
    for (std::int16_t k = 1; k <= n; ++k) list.add_item(names[k]);
    list.set_redraw(true);
    const std::int16_t code = rt::text::to_int(idw_datawindowtoprint->describe(u"DataWindow.Print.Paper.Size"));
    // The code is kept even if the printer lists no such paper, so applying without a pick writes
    // the report's own code back.
    ii_papersize = code;
    // Names, codes, widths and lengths belong together by position: code k is entry k of the list.
    // The size lists are checked for their own length, and a missing size shows as an empty box.
    for (std::int32_t k = 1; k <= ii_paperslist.upper_bound(); ++k) {
        if (ii_paperslist[k] != code) continue;
        list.select_item(k);
        page.em_paperwidth->set_text(k <= il_paperswidth.upper_bound() ? decimal(il_paperswidth[k]) : rt::String());
        page.em_paperheight->set_text(k <= il_paperslength.upper_bound() ? decimal(il_paperslength[k]) : rt::String());
    }
}

void w_pagesetup::wf_getprintquality() {
    rt::DropDownListBox& list = *tab_1->tabpage_1->ddlb_printquality;
    rt::Array<std::int32_t> x, y;
    const std::int16_t m = lnvo_printer->of_getresolutionslist(is_printername, is_portname, x, y);
    list.set_redraw(false);
    list.reset();
    for (std::int16_t k = 1; k <= m; ++k) list.add_item(decimal(x[k]) + u" 点/英寸");
    list.set_redraw(true);
    // The match is on text, so a setting of 600 finds the entry made from 600, while a word such
    // as HIGH selects nothing.
    for (std::int16_t k = 1; k <= m; ++k)
        if (decimal(x[k]) == is_printerprintquality) list.select_item(k);
}

void w_pagesetup::wf_getorientation() {
    w_pagesetup_tabpage_1& page = *tab_1->tabpage_1;
    const std::int32_t v = rt::text::to_long(idw_datawindowtoprint->describe(u"DataWindow.Print.Orientation"));
    if (v == 1) {
        page.rb_landscape->set_checked(true);
        page.rb_portrait->set_checked(false);
    } else if (v == 2) {
        page.rb_landscape->set_checked(false);
        page.rb_portrait->set_checked(true);
    }
    // Any other value, such as 0, leaves both buttons as they were and the flag untouched.
    if (v == 1 || v == 2) ib_orientationknown = true;
}

// A report left on the printer's own orientation keeps it until the user picks one.
void w_pagesetup::wf_setprintorientation() {
    if (!ib_orientationknown) return;
    w_pagesetup_tabpage_1& page = *tab_1->tabpage_1;
    if (page.rb_landscape->checked()) assign(u"datawindow.print.orientation", rt::Value(std::int16_t{1}));
    else if (page.rb_portrait->checked()) assign(u"datawindow.print.orientation", rt::Value(std::int16_t{2}));
}

void w_pagesetup::wf_setpapersize() { assign(u"datawindow.print.paper.size", rt::Value(ii_papersize)); }

std::int16_t w_pagesetup::wf_getscale() {
    tab_1->tabpage_1->em_scale->set_text(idw_datawindowtoprint->describe(u"DataWindow.Zoom"));
    return 1;
}

void w_pagesetup::wf_setscale() {
    // The zoom goes to 100 first. A report whose Processing is 3 stays there whatever the box
    // holds, and a refused value leaves 100 as well.
    assign(u"datawindow.zoom", rt::Value(std::int16_t{100}));
    const std::int16_t s = rt::text::to_int(tab_1->tabpage_1->em_scale->text());
    if (idw_datawindowtoprint->describe(u"DataWindow.Processing") != u"3") assign(u"datawindow.zoom", rt::Value(s));
}
