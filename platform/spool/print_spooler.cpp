// Choosing the printer of a job: a named CUPS destination, the built-in printer, or the default.
#include "platform/spool/print_spooler.h"

#include "platform/runtime/file/settings.h"
#include "platform/runtime/value/ascii.h"
#include "platform/spool/cups_backend.h"
#include "platform/spool/user_default.h"

namespace spool {
// An empty folder setting keeps the default "print", and timeout_ms keeps its default because no
// setting is read for it.
SpoolSettings spool_settings(const rt::Settings& settings) {
    SpoolSettings out;
    out.builtin_printer = settings.builtin_printer();
    if (!settings.builtin_folder().empty()) out.builtin_folder = settings.builtin_folder().to_utf8();
    return out;
}

// The parameter is moved away first, so the other members read settings_. This relies on settings_
// being declared before cups_ and builtin_.
PrintSpooler::PrintSpooler(SpoolSettings settings)
    : settings_(std::move(settings)), cups_(settings_.timeout_ms), builtin_(settings_.builtin_folder) {}

// CUPS is asked last, so other names cost no query. A queue that has the name as given wins over
// the built-in printer.
bool PrintSpooler::is_builtin_name(const rt::String& name) const {
    return settings_.builtin_printer && rt::ascii_equal(name.view(), kBuiltinPrinterName) && !cups_.has(name.to_utf8());
}

std::vector<PrinterEntry> PrintSpooler::printers() const {
    std::vector<PrinterEntry> out;
    const CupsDestinations cups = cups_.destinations();
    bool shadowed = false;
    for (const std::string& name : cups.names) {
        out.push_back({rt::u8s(name), name == cups.default_name, false});
        // The comparison ignores case, so a queue called "pdf" also keeps the built-in printer off
        // the list.
        shadowed = shadowed || rt::ascii_equal(out.back().name.view(), kBuiltinPrinterName);
    }
    if (settings_.builtin_printer && !shadowed) {
        const bool chosen = builtin_is_user_default();
        // Keeps a single default: if the server's default is P1 and the user chose the built-in
        // printer, P1 loses its mark here.
        if (chosen)
            for (PrinterEntry& e : out) e.is_default = false;
        out.push_back({rt::String(kBuiltinPrinterName), chosen || cups.default_name.empty(), true});
    }
    return out;
}

rt::String PrintSpooler::default_printer() const {
    // The user's choice of the built-in printer comes first, then the CUPS default, then the
    // built-in printer as a last resort. The name check drops the choice when a queue has taken
    // that name.
    if (settings_.builtin_printer && builtin_is_user_default() && is_builtin_name(rt::String(kBuiltinPrinterName)))
        return rt::String(kBuiltinPrinterName);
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
    // The queue's own names of the paper and the bin, for codes only its model knows.
    rt::PrintRequest queued = request;
    // Without a model, or with a code the model lacks, the request's own values go on unchanged.
    // An unknown queue is left for cups_.start() to report.
    if (const auto model = win::CupsBackend(settings_).printer(name)) {
        if (const win::PaperModel* paper = model->paper(static_cast<std::int16_t>(request.paper_code))) {
            queued.media = rt::u8s(paper->media);
            queued.paper_width_tenth_mm = paper->width_tenth_mm;
            queued.paper_height_tenth_mm = paper->length_tenth_mm;
        }
        if (const win::BinModel* bin = model->bin(static_cast<std::int16_t>(request.paper_source)))
            queued.media_source = rt::u8s(bin->source);
    }
    return cups_.start(name.to_utf8(), queued, error);
}

bool PrintSpooler::paper_size(const rt::String& printer, std::int32_t paper_code, std::int32_t& width_tenth_mm,
                              std::int32_t& height_tenth_mm) {
    const rt::String name = printer.empty() ? default_printer() : printer;
    // The model looks papers up by a 16-bit code. Without the range check 65545 would wrap to 9
    // and be answered with the size of another paper. On false the two outputs are left untouched.
    if (name.empty() || paper_code < -32768 || paper_code > 32767) return false;
    const std::optional<win::PrinterModel> model =
        is_builtin_name(name) ? std::optional(win::builtin_model()) : win::CupsBackend(settings_).printer(name);
    const win::PaperModel* paper = model ? model->paper(static_cast<std::int16_t>(paper_code)) : nullptr;
    if (!paper) return false;
    width_tenth_mm = paper->width_tenth_mm;
    height_tenth_mm = paper->length_tenth_mm;
    return true;
}

std::shared_ptr<rt::PrintService> make_print_service(const rt::Settings& settings) {
    return std::make_shared<PrintSpooler>(spool_settings(settings));
}

}  // namespace spool
