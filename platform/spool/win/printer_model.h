// What the spooler functions know of a printer: its papers, bins and resolutions in the driver's order,
// its current document settings, and the print system behind them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/value/string.h"

namespace spool::win {

struct PaperModel {
    rt::String name;
    std::int16_t code = 0;            // the paper code (256 + k for a printer's own forms)
    std::int32_t width_tenth_mm = 0;  // across the paper, portrait
    std::int32_t length_tenth_mm = 0;
    std::string media;  // what the print system calls it (PPD key or PWG name)
};

struct BinModel {
    rt::String name;
    std::int16_t code = 0;
    std::string source;  // the print system's name of the bin
};

struct ResolutionModel {
    std::int32_t x_dpi = 0, y_dpi = 0;
};

/// Document settings in the device-mode codes: paper code, bin code, orientation 1 portrait / 2 landscape,
/// quality (dpi, or -1 draft .. -4 high), scale in percent, copies.
struct DeviceSettings {
    std::int16_t paper = 0;
    std::int16_t source = 0;
    std::int16_t orientation = 1;
    std::int16_t quality = 0;
    std::int16_t scale = 100;
    std::int16_t copies = 1;
};

struct PrinterModel {
    rt::String name;
    rt::String port;  // never the device's address, which may hold credentials
    rt::String driver;
    rt::String comment;
    rt::String location;
    bool is_default = false;
    std::int32_t status = 0;
    std::int32_t jobs = 0;
    std::vector<PaperModel> papers;
    std::vector<BinModel> bins;
    std::vector<ResolutionModel> resolutions;
    DeviceSettings defaults;

    const PaperModel* paper(std::int16_t code) const;
    const BinModel* bin(std::int16_t code) const;
};

/// The print system the spooler functions stand on: CUPS with the built-in printer, or an in-memory fake.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    /// Every printer in the print system's order.
    virtual std::vector<PrinterModel> printers() = 0;
    /// One printer by its exact name; nothing when it is unknown.
    virtual std::optional<PrinterModel> printer(const rt::String& name) = 0;
    /// The default printer's name; "" when there is none.
    virtual rt::String default_printer() = 0;
    /// Makes a printer the user's default; false when it is unknown or the change is refused.
    virtual bool set_default(const rt::String& name) = 0;
    /// Jobs waiting in a printer's queue, at most `most`; nothing when the queue cannot be read.
    virtual std::optional<std::int32_t> queued_jobs(const rt::String& name, std::int32_t most) = 0;
    /// Stores settings as the user's defaults of a printer; false when refused.
    virtual bool store_defaults(const rt::String& name, const DeviceSettings& settings) = 0;

    /// Failures a fake print system shows on purpose; a real one has none.
    struct Quirks {
        bool open_fails = false;
        bool info_fails = false;       // the information record cannot be read
        std::int32_t grows = 0;        // times the needed size of an answer grows before it fits
        bool jobs_fail = false;        // the job list fails without asking for more bytes
        std::int32_t record_size = 0;  // the driver's record answers this size (0: its own)
    };
    virtual Quirks quirks(const rt::String& /*name*/) { return {}; }
};

/// The Windows paper code of a paper by its size in tenths of a millimetre (portrait); 0 when it has none.
std::int16_t standard_paper_code(std::int32_t width_tenth_mm, std::int32_t length_tenth_mm);

}  // namespace spool::win
