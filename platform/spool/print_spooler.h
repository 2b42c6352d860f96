// The printers of the installation as the engine sees them: the CUPS destinations, then the built-in PDF
// printer, which is the default when CUPS has none or cannot be reached.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/runtime/report/print_service.h"
#include "platform/spool/builtin_printer.h"
#include "platform/spool/cups_printers.h"

namespace rt {
class Settings;
}

namespace spool {

struct SpoolSettings {
    bool builtin_printer = true;                     // [printing] builtin_printer
    std::filesystem::path builtin_folder = "print";  // [printing] builtin_folder
    int timeout_ms = 10000;                          // every wait on the print server
};
SpoolSettings spool_settings(const rt::Settings& settings);

struct PrinterEntry {
    rt::String name;
    bool is_default = false;
    bool builtin = false;
};

class PrintSpooler final : public rt::PrintService {
public:
    explicit PrintSpooler(SpoolSettings settings = {});

    /// The CUPS destinations in the server's order, then the built-in printer when it is on and no CUPS
    /// destination has its name.
    std::vector<PrinterEntry> printers() const;
    /// The default printer's name; "" when there is none.
    rt::String default_printer() const;
    std::unique_ptr<rt::PrintJob> start(const rt::PrintRequest& request, rt::String& error) override;
    bool paper_size(const rt::String& printer, std::int32_t paper_code, std::int32_t& width_tenth_mm,
                    std::int32_t& height_tenth_mm) override;

private:
    bool is_builtin_name(const rt::String& name) const;

    SpoolSettings settings_;
    CupsPrinters cups_;
    BuiltinPrinter builtin_;
};

/// The spooler of an installation's settings, for the engine's services.
std::shared_ptr<rt::PrintService> make_print_service(const rt::Settings& settings);

}  // namespace spool
