// The host's print and preview entry functions: the paper name recorded in gs_paper, its code looked up
// among the default printer's papers, and the report printed at once.
#include "shared/printer/print_entry.h"

#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/window/window.h"
#include "shared/printer/uo_printer.h"

namespace printer {
namespace {

void record_paper(const rt::String& ps_paper) {
    rt::Value* gs_paper = rt::runtime().global(u"gs_paper");
    if (!gs_paper) return;
    if (ps_paper.is_null()) *gs_paper = rt::Value::null_of(rt::Type::String);
    else *gs_paper = ps_paper.view().empty() ? rt::String(u"A4") : ps_paper;
}

// The code of the named paper on the default printer; 0 when it lists no such name or no code for it.
std::int16_t paper_code(const rt::String& ps_paper) {
    const rt::Ref<uo_printer> lnvo_printer = rt::create<uo_printer>();
    rt::String name, port, driver, comment;
    lnvo_printer->of_getdefaultprinter(name, port, driver, comment);
    rt::Array<rt::String> names;
    rt::Array<std::int16_t> codes;
    const std::int16_t count = lnvo_printer->of_getpapernamelist(name, port, names);
    lnvo_printer->of_getpapercodelist(name, port, codes);
    rt::destroy(lnvo_printer);
    if (ps_paper.is_null()) return 0;
    for (std::int16_t k = 1; k <= count; ++k) {
        if (names[k].is_null() || names[k] != ps_paper) continue;
        return k <= codes.upper_bound() ? codes[k] : std::int16_t{0};
    }
    return 0;
}

rt::String paper_size_text(std::int16_t code) {
    return rt::String(u"DataWindow.Print.Paper.Size=") + rt::String::from_utf8(std::to_string(code));
}

// A failed print answers -1, so the host hears of it.
template <class Report>
std::int16_t print_on_paper(const rt::String& ps_paper, Report& report) {
    record_paper(ps_paper);
    report.modify(paper_size_text(paper_code(ps_paper)));
    return report.print(false) == -1 ? std::int16_t{-1} : std::int16_t{1};
}

}  // namespace

std::int16_t f_print(const rt::String& ps_paper, rt::Ref<rt::DataWindow> dw_print) {
    return print_on_paper(ps_paper, *dw_print);
}

std::int16_t f_printds(const rt::String& ps_paper, rt::Ref<rt::DataWindow> dw_print) {
    return print_on_paper(ps_paper, *dw_print);
}

std::int16_t f_printds(const rt::String& ps_paper, rt::Ref<rt::DataStore> dw_print) {
    return print_on_paper(ps_paper, *dw_print);
}

std::int16_t f_printview(const rt::String& ps_paper, rt::Ref<rt::DataWindow> dw_print) {
    record_paper(ps_paper);
    // The preview window comes from whichever library registers it; without one nothing opens.
    if (const rt::Registry* registry = rt::runtime().registry(); registry && registry->find_class(u"w_printview"))
        rt::open_window(u"w_printview", rt::Value(std::static_pointer_cast<rt::Object>(dw_print.shared())));
    return 1;
}

}  // namespace printer
