// An in-memory print system with fixture printer models, for tests of the spooler functions and of what
// stands on them.
#pragma once

#include <map>

#include "platform/spool/win/printer_model.h"

namespace spool::win::testing {

class FakeBackend final : public PrinterBackend {
public:
    FakeBackend() = default;
    explicit FakeBackend(std::vector<PrinterModel> printers) : printers_(std::move(printers)) {}

    std::vector<PrinterModel> printers() override;
    std::optional<PrinterModel> printer(const rt::String& name) override;
    rt::String default_printer() override;
    bool set_default(const rt::String& name) override;
    std::optional<std::int32_t> queued_jobs(const rt::String& name, std::int32_t most) override;
    bool store_defaults(const rt::String& name, const DeviceSettings& settings) override;
    Quirks quirks(const rt::String& name) override;

    /// Failures of one printer ("" for the enumeration).
    void set_quirks(const rt::String& name, Quirks quirks) { quirks_[std::u16string(name.view())] = quirks; }
    /// A default-printer answer of size 0 even while a printer is marked default.
    void hide_default(bool hide) { hide_default_ = hide; }
    std::vector<PrinterModel>& models() { return printers_; }

private:
    std::vector<PrinterModel> printers_;
    std::map<std::u16string, Quirks> quirks_;
    bool hide_default_ = false;
};

/// The fixture models: a printer of standard papers, bins A/B/C, resolutions 600 and 300.
PrinterModel office_printer(const rt::String& name = u"Office");
/// One bin, resolutions 600 x 600 and 600 x 1200, duplicate paper names, a 64-byte name, blanks after a bin name.
PrinterModel odd_printer(const rt::String& name = u"Odd");
/// No bins, 230 papers.
PrinterModel wide_printer(const rt::String& name = u"Wide");

}  // namespace spool::win::testing
