// A printer's document settings through its driver's record: read as texts, one changed and merged, and
// the driver's property dialog.
#include "shared/printer/spooler_calls.h"
#include "shared/printer/uo_printer.h"

#include "platform/runtime/value/number.h"

using printer::AnsiArg;
using printer::OpenedPrinter;
using spool::win::DevMode;
using spool::win::PrinterInfo2;

namespace {

rt::String decimal(std::int32_t n) { return rt::String::from_utf8(std::to_string(n)); }

// The driver's name of an opened printer; nothing when its information record cannot be read.
std::optional<std::string> driver_of(OpenedPrinter& p) {
    const std::optional<PrinterInfo2> r = p.info();
    if (!r) return std::nullopt;
    return spool::win::text_at(r->field(PrinterInfo2::drivername));
}

// The driver's current record: its size asked first, then read. A record smaller than its public part is
// not read at all.
std::int32_t read_record(OpenedPrinter& p, const std::string& driver, std::unique_ptr<spool::win::Buffer>& record) {
    const std::int32_t size = p.system().DocumentPropertiesA(0, p.handle(), driver.c_str(), nullptr, nullptr, 0);
    if (size < uo_printer::devmode_len) return -1;
    record = std::make_unique<spool::win::Buffer>(static_cast<std::size_t>(size));
    return p.system().DocumentPropertiesA(0, p.handle(), driver.c_str(), record.get(), nullptr,
                                          uo_printer::dm_out_buffer);
}

// The settings of_setprintersettings takes as a number, by their code: the field's flag and the field.
struct NumberSetting {
    std::int16_t code;
    std::uint32_t flag;
    DevMode::Offset field;
};
constexpr NumberSetting kNumberSettings[] = {{1, uo_printer::dm_papersize, DevMode::dmpapersize},
                                             {3, uo_printer::dm_printquality, DevMode::dmprintquality},
                                             {4, uo_printer::dm_scale, DevMode::dmscale},
                                             {5, uo_printer::dm_defaultsource, DevMode::dmdefaultsource}};

}  // namespace

std::int16_t uo_printer::of_getprintersettings(const rt::String& printername, rt::String& as_papersize,
                                               rt::String& as_orientation, rt::String& as_printquality,
                                               rt::String& as_scale, rt::String& as_defaultsource) {
    OpenedPrinter p(spool::win::system(), printername, true);
    if (!p.open()) return -1;
    const std::optional<std::string> driver = driver_of(p);
    if (!driver) return -1;
    std::unique_ptr<spool::win::Buffer> record;
    const std::int32_t r = read_record(p, *driver, record);
    if (r <= 0) return static_cast<std::int16_t>(r);
    str_devmode d;
    spool::win::System::RtlMoveMemory(d, *record, devmode_len);
    as_papersize = decimal(d.get<std::uint16_t>(DevMode::dmpapersize));
    const std::uint16_t orientation = d.get<std::uint16_t>(DevMode::dmorientation);
    as_orientation = orientation == 1 ? u"PORTRAIT" : orientation == 2 ? u"LANDSCAPE" : u"UNDEFINED";
    switch (const std::int16_t quality = d.get<std::int16_t>(DevMode::dmprintquality)) {
        case dmres_draft: as_printquality = u"DRAFT"; break;
        case dmres_high: as_printquality = u"HIGH"; break;
        case dmres_low: as_printquality = u"LOW"; break;
        case dmres_medium: as_printquality = u"MEDIUM"; break;
        default: as_printquality = decimal(quality);
    }
    const std::int16_t scale = d.get<std::int16_t>(DevMode::dmscale);
    as_scale = scale == 0 ? rt::String(u"NONE") : decimal(scale);
    as_defaultsource = decimal(d.get<std::int16_t>(DevMode::dmdefaultsource));
    return 1;
}

std::int16_t uo_printer::of_setprintersettings(const rt::String& as_printername, std::int16_t ai_dmfields,
                                               const rt::String& as_printerparameter) {
    OpenedPrinter p(spool::win::system(), as_printername, true);
    if (!p.open()) return -1;
    const std::optional<std::string> driver = driver_of(p);
    if (!driver) return -1;
    std::unique_ptr<spool::win::Buffer> record;
    // A record that could not be read is never changed or handed back.
    if (const std::int32_t r = read_record(p, *driver, record); r <= 0) return static_cast<std::int16_t>(r);
    str_devmode d;
    spool::win::System::RtlMoveMemory(d, *record, devmode_len);
    if (ai_dmfields == 2) {
        d.set<std::uint32_t>(DevMode::dmfields, dm_orientation);
        if (as_printerparameter == u"PORTRAIT") d.set<std::int16_t>(DevMode::dmorientation, dmorient_portrait);
        if (as_printerparameter == u"LANDSCAPE") d.set<std::int16_t>(DevMode::dmorientation, dmorient_landscape);
    }
    for (const NumberSetting& n : kNumberSettings) {
        if (n.code != ai_dmfields) continue;
        d.set<std::uint32_t>(DevMode::dmfields, n.flag);
        d.set<std::int16_t>(n.field, rt::text::to_int(as_printerparameter));
    }
    spool::win::System::RtlMoveMemory(*record, d, devmode_len);
    const std::int32_t r = p.system().DocumentPropertiesA(0, p.handle(), driver->c_str(), record.get(), record.get(),
                                                          dm_in_buffer + dm_out_buffer);
    return r > 0 ? std::int16_t{1} : static_cast<std::int16_t>(r);
}

std::int16_t uo_printer::of_getprinterproperty(std::int32_t al_parentwinhandle, const rt::String& as_printername) {
    OpenedPrinter p(spool::win::system(), as_printername, true);
    if (!p.open()) return -1;
    const std::optional<std::string> driver = driver_of(p);
    if (!driver) return -1;
    const std::int32_t mode =
        uo_numbitoper->of_bitwiseor(uo_numbitoper->of_bitwiseor(dm_in_prompt, dm_in_buffer), dm_out_default)
            .value_or(0);
    const str_devmode none;
    const std::int32_t r = p.system().DocumentPropertiesA(al_parentwinhandle, p.handle(), driver->c_str(), none, mode);
    return r > 0 ? std::int16_t{1} : static_cast<std::int16_t>(r);
}
