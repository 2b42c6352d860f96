// The papers, bins and resolutions of a printer in the driver's order, and the jobs in its queue.
#include <array>
#include <cmath>

#include "shared/printer/spooler_calls.h"
#include "shared/printer/uo_printer.h"

using printer::AnsiArg;
using printer::OpenedPrinter;

namespace {

// The names of a name capability: counted first, then read in slots of `slot` bytes.
std::int16_t name_list(const rt::String& printer_name, const rt::String& port, std::int32_t capability,
                       std::size_t slot, rt::Array<rt::String>& out) {
    spool::win::System& sys = spool::win::system();
    const AnsiArg device(printer_name), port_arg(port);
    const std::int32_t m = sys.DeviceCapabilitiesA(device.get(), port_arg.get(), capability, nullptr);
    if (m < 1) return -1;
    spool::win::Buffer names(slot * static_cast<std::size_t>(m));
    const std::int32_t n = sys.DeviceCapabilitiesA(device.get(), port_arg.get(), capability, &names);
    if (n < 1) return -1;
    for (std::int32_t k = 1; k <= n; ++k) {
        const auto* at = reinterpret_cast<const char*>(names.data()) + static_cast<std::size_t>(k - 1) * slot;
        std::size_t length = 0;
        while (length < slot && at[length] != 0) ++length;
        out.set(k, spool::win::text_of_ansi(std::string_view(at, length)));
    }
    return static_cast<std::int16_t>(n);
}

std::int16_t code_list(const rt::String& printer_name, const rt::String& port, std::int32_t capability,
                       rt::Array<std::int16_t>& out) {
    std::array<std::int16_t, 200> buffer{};
    const std::int32_t n = spool::win::system().DeviceCapabilitiesA(AnsiArg(printer_name).get(), AnsiArg(port).get(),
                                                                    capability, std::span<std::int16_t>(buffer));
    if (n < 1) return -1;
    for (std::int32_t k = 1; k <= n; ++k) out.set(k, buffer[static_cast<std::size_t>(k - 1)]);
    return static_cast<std::int16_t>(n);
}

std::int32_t whole_mm(std::int32_t tenths) { return static_cast<std::int32_t>(std::ceil(tenths / 10.0)); }

}  // namespace

std::int16_t uo_printer::of_getpapernamelist(const rt::String& as_printername, const rt::String& as_portname,
                                             rt::Array<rt::String>& as_papernameslist) {
    return name_list(as_printername, as_portname, dc_papernames, spool::win::kPaperNameSlot, as_papernameslist);
}

std::int16_t uo_printer::of_getpaperbinnameslist(const rt::String& as_printername, const rt::String& as_portname,
                                                 rt::Array<rt::String>& as_paperbinnameslist) {
    return name_list(as_printername, as_portname, dc_binnames, spool::win::kBinNameSlot, as_paperbinnameslist);
}

std::int16_t uo_printer::of_getpapercodelist(const rt::String& as_printername, const rt::String& as_portname,
                                             rt::Array<std::int16_t>& ai_papercodelist) {
    return code_list(as_printername, as_portname, dc_papers, ai_papercodelist);
}

std::int16_t uo_printer::of_getpaperbincodelist(const rt::String& as_printername, const rt::String& as_portname,
                                                rt::Array<std::int16_t>& ai_paperbincodelist) {
    return code_list(as_printername, as_portname, dc_bins, ai_paperbincodelist);
}

std::int16_t uo_printer::of_getpapersizelist(const rt::String& as_printername, const rt::String& as_portname,
                                             rt::Array<std::int32_t>& ai_paperlength,
                                             rt::Array<std::int32_t>& ai_paperwidth) {
    std::array<str_point, 200> sizes{};
    const std::int32_t n =
        spool::win::system().DeviceCapabilitiesA(AnsiArg(as_printername).get(), AnsiArg(as_portname).get(),
                                                 dc_papersize, std::span<str_point>(sizes));
    if (n < 1) return -1;
    for (std::int32_t k = 1; k <= n; ++k) {
        ai_paperwidth.set(k, whole_mm(sizes[static_cast<std::size_t>(k - 1)].x()));
        ai_paperlength.set(k, whole_mm(sizes[static_cast<std::size_t>(k - 1)].y()));
    }
    return static_cast<std::int16_t>(n);
}

std::int16_t uo_printer::of_getresolutionslist(const rt::String& as_printername, const rt::String& as_portname,
                                               rt::Array<std::int32_t>& al_resolutionslist_x,
                                               rt::Array<std::int32_t>& al_resolutionslist_y) {
    std::array<std::int32_t, 200> buffer{};
    const std::int32_t n =
        spool::win::system().DeviceCapabilitiesA(AnsiArg(as_printername).get(), AnsiArg(as_portname).get(),
                                                 dc_enumresolutions, std::span<std::int32_t>(buffer));
    if (n < 1) return -1;
    for (std::int32_t k = 1; k <= n; ++k) {
        al_resolutionslist_x.set(k, buffer[static_cast<std::size_t>(2 * k - 2)]);
        al_resolutionslist_y.set(k, buffer[static_cast<std::size_t>(2 * k - 1)]);
    }
    return static_cast<std::int16_t>(n);
}

std::int16_t uo_printer::of_getprinterjobs(const rt::String& as_printername) {
    OpenedPrinter p(spool::win::system(), as_printername, false);
    if (!p.open()) return -1;
    std::int32_t returned = 0;
    const auto jobs = printer::grown([&](spool::win::Buffer& b, std::int32_t size, std::int32_t& needed) {
        return p.system().EnumJobsA(p.handle(), 0, 99, 1, &b, size, needed, returned);
    });
    // A job list that cannot be read is a failure, not an empty queue.
    if (!jobs) return -1;
    return static_cast<std::int16_t>(returned);
}
