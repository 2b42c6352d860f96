// Choosing the printer of a job: a named CUPS destination, the built-in printer, or the default.
#include "platform/spool/print_spooler.h"

#include "platform/runtime/file/settings.h"
#include "platform/runtime/value/ascii.h"

namespace spool {
namespace {

bool same_name(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (rt::ascii_lower(a[i]) != rt::ascii_lower(b[i])) return false;
    }
    return true;
}

}  // namespace

SpoolSettings spool_settings(const rt::Settings& settings) {
    SpoolSettings out;
    out.builtin_printer = settings.builtin_printer();
    if (!settings.builtin_folder().empty()) out.builtin_folder = settings.builtin_folder().to_utf8();
    return out;
}

PrintSpooler::PrintSpooler(SpoolSettings settings)
    : settings_(std::move(settings)), cups_(settings_.timeout_ms), builtin_(settings_.builtin_folder) {}

bool PrintSpooler::is_builtin_name(const rt::String& name) const {
    return settings_.builtin_printer && same_name(name.view(), kBuiltinPrinterName) &&
           !cups_.has(name.to_utf8());
}

std::vector<PrinterEntry> PrintSpooler::printers() const {
    std::vector<PrinterEntry> out;
    const CupsDestinations cups = cups_.destinations();
    bool shadowed = false;
    for (const std::string& name : cups.names) {
        out.push_back({rt::u8s(name), name == cups.default_name, false});
        shadowed = shadowed || same_name(out.back().name.view(), kBuiltinPrinterName);
    }
    if (settings_.builtin_printer && !shadowed)
        out.push_back({rt::String(kBuiltinPrinterName), cups.default_name.empty(), true});
    return out;
}

rt::String PrintSpooler::default_printer() const {
    const std::string cups = cups_.default_name();
    if (!cups.empty()) return rt::u8s(cups);
    return settings_.builtin_printer ? rt::String(kBuiltinPrinterName) : rt::String();
}

std::unique_ptr<rt::PrintJob> PrintSpooler::start(const rt::PrintRequest& request, rt::String& error) {
    rt::String name = request.printer;
    if (name.empty()) {
        name = default_printer();
        if (name.empty()) {
            error = rt::u8s("No printer is installed.");
            return nullptr;
        }
    }
    if (is_builtin_name(name)) return builtin_.start(request, error);
    return cups_.start(name.to_utf8(), request, error);
}

std::shared_ptr<rt::PrintService> make_print_service(const rt::Settings& settings) {
    return std::make_shared<PrintSpooler>(spool_settings(settings));
}

}  // namespace spool
