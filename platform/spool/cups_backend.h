// The print system of the installation for the spooler functions: the CUPS destinations with their
// papers, bins and resolutions as the server reports them, then the built-in printer "PDF".
#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "platform/spool/print_spooler.h"
#include "platform/spool/win/printer_model.h"

namespace spool::win {

class CupsBackend final : public PrinterBackend {
public:
    explicit CupsBackend(SpoolSettings settings);

    std::vector<PrinterModel> printers() override;
    std::optional<PrinterModel> printer(const rt::String& name) override;
    rt::String default_printer() override;
    bool set_default(const rt::String& name) override;
    std::optional<std::int32_t> queued_jobs(const rt::String& name, std::int32_t most) override;
    bool store_defaults(const rt::String& name, const DeviceSettings& settings) override;

private:
    // What the server answered to the last listing, for a moment: the questions that follow a listing (a
    // count, then the entries) see the same state of the server, and cost no further round of requests.
    struct Snapshot {
        std::chrono::steady_clock::time_point taken;
        bool reachable = false;
        std::vector<PrinterModel> printers;  // the CUPS destinations only
    };
    static constexpr std::chrono::milliseconds kFreshFor{2000};
    const Snapshot& snapshot();
    void forget() { snapshot_.reset(); }
    /// True when a CUPS queue has the built-in printer's name (and so stands for it).
    bool shadows_builtin();

    SpoolSettings settings_;
    DeviceSettings builtin_defaults_;
    std::optional<Snapshot> snapshot_;
};

/// The built-in printer's model.
PrinterModel builtin_model();
/// The bin code of an IPP media-source keyword; 256 + `position` for one the table lacks.
std::int16_t bin_code(const std::string& source, std::size_t position);

}  // namespace spool::win
