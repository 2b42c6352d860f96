// The printer list, the Windows version and the default printer, each by the method of its version.
#include <algorithm>

#include "platform/runtime/object/object.h"
#include "shared/printer/spooler_calls.h"
#include "shared/printer/uo_printer.h"

using printer::AnsiArg;
using printer::OpenedPrinter;
using printer::text_field;
using spool::win::PrinterInfo2;

namespace {

rt::String trimmed(const rt::String& s) {
    const std::u16string_view v = s.view();
    const auto first = v.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return rt::String();
    return rt::String(v.substr(first, v.find_last_not_of(u' ') - first + 1));
}

}  // namespace

std::int16_t uo_printer::of_getprinterlist(rt::Array<rt::String>& as_printernamelist,
                                           rt::Array<rt::String>& as_portnamelist,
                                           rt::Array<rt::String>& as_drivernamelist,
                                           rt::Array<rt::String>& as_commentlist) {
    spool::win::System& sys = spool::win::system();
    std::int32_t returned = 0;
    const auto buffer = printer::grown([&](spool::win::Buffer& b, std::int32_t size, std::int32_t& needed) {
        return sys.EnumPrintersA(static_cast<std::uint32_t>(printer_enum_connections) + printer_enum_local, nullptr, 2,
                                 &b, size, needed, returned);
    });
    if (!buffer || returned < 1) return -1;
    for (std::int32_t k = 1; k <= returned; ++k) {
        const PrinterInfo2 r = printer::record_of(*buffer, k);
        as_printernamelist.set(k, text_field(r.field(PrinterInfo2::printername)));
        as_portnamelist.set(k, text_field(r.field(PrinterInfo2::portname)));
        as_drivernamelist.set(k, text_field(r.field(PrinterInfo2::drivername)));
        as_commentlist.set(k, text_field(r.field(PrinterInfo2::comment)));
    }
    return static_cast<std::int16_t>(returned);
}

bool uo_printer::of_isprinterinstalled() {
    const rt::Ref<uo_printer> lnvo_printer = rt::create<uo_printer>();
    rt::Array<rt::String> names, ports, drivers, comments;
    const bool installed = lnvo_printer->of_getprinterlist(names, ports, drivers, comments) > 0;
    rt::destroy(lnvo_printer);
    return installed;
}

rt::String uo_printer::of_getwindowsversion() {
    const spool::win::OsVersion os = spool::win::system().os_version();
    if (!os.known) return u"无法确定Windows版本";
    switch (os.family) {
        case spool::win::OsFamily::Windows9x:
            if (os.minor == 0) return u"Windows 95";
            if (os.minor == 10) return u"Windows 98";
            return u"";
        case spool::win::OsFamily::WindowsNT:
            if (os.major == 3) return u"Windows NT 3.51";
            if (os.major == 4) return u"Windows NT 4.0";
            if (os.major >= 5) return u"Windows 2000 Or Later";
            return u"";
        default: return u"无法确定Windows版本";
    }
}

std::int16_t uo_printer::of_getdefaultprinter(rt::String& as_defaultprintername, rt::String& as_portname,
                                              rt::String& as_drivername, rt::String& as_comment) {
    spool::win::System& sys = spool::win::system();
    const rt::String version = of_getwindowsversion();
    if (version == u"Windows 95" || version == u"Windows 98") {
        std::int32_t returned = 0;
        const auto buffer = printer::grown(
            [&](spool::win::Buffer& b, std::int32_t size, std::int32_t& needed) {
                return sys.EnumPrintersA(printer_enum_default, nullptr, 2, &b, size, needed, returned);
            },
            1);
        if (!buffer || returned < 1) return -1;
        const PrinterInfo2 r = printer::record_of(*buffer, 1);
        as_defaultprintername = text_field(r.field(PrinterInfo2::printername));
        as_portname = text_field(r.field(PrinterInfo2::portname));
        as_drivername = text_field(r.field(PrinterInfo2::drivername));
        as_comment = text_field(r.field(PrinterInfo2::comment));
        return 1;
    }
    if (version == u"Windows 2000 Or Later") {
        std::int32_t pcch = 0;
        spool::win::Buffer empty(0);
        sys.GetDefaultPrinterA(&empty, pcch);
        spool::win::Buffer name(static_cast<std::size_t>(std::max(pcch, 0)));
        if (pcch > 0) sys.GetDefaultPrinterA(&name, pcch);
        as_defaultprintername = trimmed(text_field(name.size() > 0 ? name.address_of(0) : 0));
        OpenedPrinter p(sys, as_defaultprintername, true);
        if (!p.open()) return -1;
        const std::optional<PrinterInfo2> r = p.info();
        if (!r) return -1;
        as_drivername = text_field(r->field(PrinterInfo2::drivername));
        as_portname = text_field(r->field(PrinterInfo2::portname));
        as_comment = text_field(r->field(PrinterInfo2::comment));
        return 1;
    }
    if (version == u"Windows NT 3.51" || version == u"Windows NT 4.0") {
        std::string value(256, '\0');
        if (sys.GetProfileStringA("windows", "device", ",,,", value, 256) == 0) return -1;
        const rt::String text = spool::win::text_of_ansi(value.c_str());
        const std::u16string_view v = text.view();
        const auto first = v.find(u',');
        const auto second = first == std::u16string_view::npos ? first : v.find(u',', first + 1);
        // A value with fewer than two commas gives what stands before and between them.
        as_defaultprintername = rt::String(v.substr(0, first));
        as_drivername =
            first == std::u16string_view::npos
                ? rt::String()
                : rt::String(v.substr(first + 1, second == std::u16string_view::npos ? std::u16string_view::npos
                                                                                     : second - first - 1));
        as_portname = second == std::u16string_view::npos ? rt::String() : rt::String(v.substr(second + 1));
        as_comment = rt::String();
        return 1;
    }
    return -1;
}

std::int16_t uo_printer::of_setprintertodefault(const rt::String& as_printername) {
    spool::win::System& sys = spool::win::system();
    const rt::String version = of_getwindowsversion();
    if (version == u"Windows 2000 Or Later") return sys.SetDefaultPrinterA(AnsiArg(as_printername).get()) ? 1 : -1;
    const bool nine_x = version == u"Windows 95" || version == u"Windows 98";
    const bool nt4 = version == u"Windows NT 3.51" || version == u"Windows NT 4.0";
    if (!nine_x && !nt4) return -1;
    OpenedPrinter p(sys, as_printername, false);
    if (!p.open()) return -1;
    std::optional<PrinterInfo2> r = p.info();
    if (!r) return -1;
    if (nine_x) {
        r->set_field(PrinterInfo2::attributes, r->field(PrinterInfo2::attributes) | printer_attribute_default);
        return sys.SetPrinterA(p.handle(), 2, *r, 0) ? 1 : -1;
    }
    const rt::String value = text_field(r->field(PrinterInfo2::printername)) + u"," +
                             text_field(r->field(PrinterInfo2::drivername)) + u"," +
                             text_field(r->field(PrinterInfo2::portname));
    const std::int32_t written = sys.WriteProfileStringA("Windows", "device", AnsiArg(value).get());
    sys.SendMessageTimeoutA(hwnd_broadcast, wm_wininichange, 0, 0, smto_normal, 1000, 0);
    return written == 0 ? -1 : 1;
}
