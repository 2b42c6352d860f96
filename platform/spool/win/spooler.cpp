// The spooler functions: printer lists and information records, handles, the default printer and the
// job count, each answer written into the caller's buffer only when it fits whole.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/spool/win/ansi.h"
#include "platform/spool/win/system.h"

namespace spool::win {
namespace {

// Answers spooler calls from the backend's printer models, encoded as fixed-size records with
// texts and device modes behind them. A handle from OpenPrinterA is a key into printers_, which
// keeps the printer's name and a growth count; the model itself is fetched from the backend again
// on each call. The list and record calls compute the full size first, and when the buffer is too
// small they return false with that size so the caller can retry. A needed size of 0 together with
// false means a real failure. printer_bytes() and write_printers() must agree on the layout,
// because the writer does not check bounds.
constexpr std::int32_t kJobRecordSize = 64;

// Counts the converted ANSI bytes plus the terminator, not the characters of the string.
std::size_t text_bytes(const rt::String& s) { return ansi_of(s).size() + 1; }

// Has to count exactly what write_printers() stores for one printer. With five empty texts that is
// 84 + 5 + kDevModeSize bytes. A text field added to the writer must be added here too.
std::size_t printer_bytes(const PrinterModel& p) {
    return PrinterInfo2::size() + text_bytes(p.name) + text_bytes(p.port) + text_bytes(p.driver) +
           text_bytes(p.comment) + text_bytes(p.location) + static_cast<std::size_t>(System::kDevModeSize);
}

// The bytes a caller's buffer can take: the size it names, never more than the buffer holds.
std::size_t room(const Buffer* buffer, std::int32_t cb) {
    if (!buffer || cb <= 0) return 0;
    return std::min(buffer->size(), static_cast<std::size_t>(cb));
}

}  // namespace

// Gives nothing for an unknown handle, and also when the backend no longer knows the name behind
// an open one.
std::optional<PrinterModel> System::model_of(std::int32_t hprinter) {
    const auto it = printers_.find(hprinter);
    if (it == printers_.end()) return std::nullopt;
    return backend_->printer(it->second.name);
}

// Replaces stored defaults that the printer does not offer: an unknown paper or bin becomes the
// first one listed, and an orientation other than 1 or 2 becomes 1. Without any papers the paper
// code stays as it is, while without bins the source becomes 0.
DeviceSettings System::settings_of(const PrinterModel& printer) const {
    DeviceSettings s = printer.defaults;
    if (!printer.paper(s.paper) && !printer.papers.empty()) s.paper = printer.papers.front().code;
    if (!printer.bin(s.source)) s.source = printer.bins.empty() ? 0 : printer.bins.front().code;
    if (s.orientation != 1 && s.orientation != 2) s.orientation = 1;
    return s;
}

// Needs kDevModeSize writable bytes at `at` and returns that size, by which write_printers() moves
// on. The record is built locally, so fields not set below are zero.
std::int32_t System::write_devmode(std::uint8_t* at, const PrinterModel& printer, const DeviceSettings& s) const {
    DevMode d;
    d.set_chars(DevMode::dmdevicename, 32, ansi_cut(printer.name, 31));
    d.set<std::uint16_t>(DevMode::dmspecversion, 0x0401);
    d.set<std::uint16_t>(DevMode::dmdriverversion, 1);
    d.set<std::uint16_t>(DevMode::dmsize, static_cast<std::uint16_t>(DevMode::kPublicSize));
    d.set<std::uint16_t>(DevMode::dmdriverextra, static_cast<std::uint16_t>(kDriverExtra));
    d.set<std::uint32_t>(DevMode::dmfields, kDmOrientation | kDmPaperSize | kDmScale | 256u | kDmDefaultSource |
                                                kDmPrintQuality | 8192u | 65536u);
    d.set<std::int16_t>(DevMode::dmorientation, s.orientation);
    d.set<std::int16_t>(DevMode::dmpapersize, s.paper);
    // For a paper code the model does not list, the length, width and form name stay zero.
    if (const PaperModel* paper = printer.paper(s.paper)) {
        d.set<std::int16_t>(DevMode::dmpaperlength, static_cast<std::int16_t>(paper->length_tenth_mm));
        d.set<std::int16_t>(DevMode::dmpaperwidth, static_cast<std::int16_t>(paper->width_tenth_mm));
        d.set_chars(DevMode::dmformname, 32, ansi_cut(paper->name, 31));
    }
    d.set<std::int16_t>(DevMode::dmscale, s.scale);
    d.set<std::int16_t>(DevMode::dmcopies, s.copies);
    d.set<std::int16_t>(DevMode::dmdefaultsource, s.source);
    d.set<std::int16_t>(DevMode::dmprintquality, s.quality);
    // Stays 0 when no resolution has this x value, as with the named qualities -1 to -4. For
    // quality 600 and a 600 x 1200 resolution it becomes 1200.
    std::int16_t y = 0;
    for (const ResolutionModel& r : printer.resolutions)
        if (r.x_dpi == s.quality) y = static_cast<std::int16_t>(r.y_dpi);
    d.set<std::int16_t>(DevMode::dmyresolution, y);
    std::memcpy(at, d.data(), DevMode::kPublicSize);
    // The private part: the layer's mark, then nothing the public part does not say.
    std::memset(at + DevMode::kPublicSize, 0, kDriverExtra);
    // Exactly eight bytes, without a terminator. It comes after the zero fill, which would
    // otherwise wipe it out.
    std::memcpy(at + DevMode::kPublicSize, "plandesk", 8);
    return kDevModeSize;
}

// Writes the records at the start of the buffer and their texts and device modes after them.
static void write_printers(const std::vector<PrinterModel>& printers, Buffer& buffer,
                           const std::function<std::int32_t(std::uint8_t*, const PrinterModel&)>& devmode) {
    // Texts begin behind the whole row of records: for 3 printers at 3 * 84 = 252. From there
    // `tail` is the offset of the next free byte.
    std::size_t tail = PrinterInfo2::size() * printers.size();
    // Takes the address before moving `tail`, so the result points at the first byte of the text
    // just stored.
    auto put_text = [&](const rt::String& s) {
        const std::string bytes = ansi_of(s);
        std::memcpy(buffer.data() + tail, bytes.data(), bytes.size());
        buffer.data()[tail + bytes.size()] = 0;
        const std::int32_t address = buffer.address_of(tail);
        tail += bytes.size() + 1;
        return address;
    };
    for (std::size_t k = 0; k < printers.size(); ++k) {
        const PrinterModel& p = printers[k];
        // Starts out all zero, so fields not set below, such as servername and sharename, hold 0
        // instead of an address.
        PrinterInfo2 r;
        r.set_field(PrinterInfo2::printername, put_text(p.name));
        r.set_field(PrinterInfo2::portname, put_text(p.port));
        r.set_field(PrinterInfo2::drivername, put_text(p.driver));
        r.set_field(PrinterInfo2::comment, put_text(p.comment));
        r.set_field(PrinterInfo2::location, put_text(p.location));
        // The address must be taken before the next line moves `tail` past the device mode.
        r.set_field(PrinterInfo2::devmode, buffer.address_of(tail));
        tail += static_cast<std::size_t>(devmode(buffer.data() + tail, p));
        r.set_field(PrinterInfo2::attributes, p.is_default ? kPrinterAttributeDefault : 0);
        r.set_field(PrinterInfo2::priority, 1);
        r.set_field(PrinterInfo2::defaultpriority, 1);
        r.set_field(PrinterInfo2::status, p.status);
        r.set_field(PrinterInfo2::cjobs, p.jobs);
        std::memcpy(buffer.data() + k * PrinterInfo2::size(), r.data(), PrinterInfo2::size());
    }
}

bool System::EnumPrintersA(std::uint32_t flags, const char* /*name*/, std::int32_t level, Buffer* buffer,
                           std::int32_t cbbuf, std::int32_t& cbneeded, std::int32_t& returned) {
    returned = 0;
    // Only level 2 is served, and at least one of the three lowest flag bits must be set.
    if (level != 2 || (flags & 7u) == 0) {
        cbneeded = 0;
        return false;
    }
    std::vector<PrinterModel> printers = backend_->printers();
    // Flag value 1 alone narrows the list to the default printer; with 2 or 4 set, all printers
    // stay in.
    if (!(flags & 6u)) std::erase_if(printers, [](const PrinterModel& p) { return !p.is_default; });
    std::size_t need = 0;
    for (const PrinterModel& p : printers) need += printer_bytes(p);
    // A fake print system may let the answer grow between calls; a fresh enumeration starts at size 0 or 1.
    if (cbbuf <= 1 || enum_grows_left_ < 0) enum_grows_left_ = backend_->quirks(rt::String()).grows;
    const std::size_t have = room(buffer, cbbuf);
    // A buffer that is large enough is still refused while growth steps remain. With a need of 300
    // and one step, a call with 300 bytes is told 332, and the retry with 332 succeeds. A buffer
    // that is too small uses up no step.
    if (have < need || enum_grows_left_ > 0) {
        if (have >= need) --enum_grows_left_;
        cbneeded = static_cast<std::int32_t>(std::max(need, have + (have >= need ? 32 : 0)));
        return false;
    }
    // A negative count marks the enumeration as finished, so the next call loads the count afresh
    // whatever its buffer size.
    enum_grows_left_ = -1;
    write_printers(printers, *buffer,
                   [&](std::uint8_t* at, const PrinterModel& p) { return write_devmode(at, p, settings_of(p)); });
    cbneeded = static_cast<std::int32_t>(need);
    returned = static_cast<std::int32_t>(printers.size());
    return true;
}

// The name has to be known to the backend at this moment. On failure `hprinter` is left untouched,
// and on success it comes from a counter that moves up, so the next open does not get a number
// just closed.
bool System::OpenPrinterA(const char* printername, std::int32_t& hprinter, const PrinterDefaults* /*defaults*/) {
    if (!printername || !*printername) return false;
    const rt::String name = text_of_ansi(printername);
    const PrinterBackend::Quirks quirks = backend_->quirks(name);
    if (quirks.open_fails || !backend_->printer(name)) return false;
    hprinter = next_handle_++;
    printers_[hprinter] = OpenPrinter{name, quirks.grows};
    return true;
}

// Closing an unknown handle, or the same one twice, answers false.
bool System::ClosePrinter(std::int32_t hprinter) { return printers_.erase(hprinter) == 1; }

bool System::GetPrinterA(std::int32_t hprinter, std::int32_t level, Buffer* printerinfo, std::int32_t cbbuf,
                         std::int32_t& cbneeded) {
    const auto it = printers_.find(hprinter);
    const std::optional<PrinterModel> printer =
        it == printers_.end() ? std::nullopt : backend_->printer(it->second.name);
    // The test for a missing printer must come first: the quirks look-up dereferences the model,
    // and the code below relies on `it` being a valid entry.
    if (!printer || level != 2 || backend_->quirks(printer->name).info_fails) {
        cbneeded = 0;
        return false;
    }
    const std::size_t need = printer_bytes(*printer);
    const std::size_t have = room(printerinfo, cbbuf);
    // Works like the growth in EnumPrintersA, but the count belongs to the handle and is not
    // reloaded after a success; opening the printer again sets a new one.
    if (have < need || it->second.grows_left > 0) {
        if (have >= need) --it->second.grows_left;
        cbneeded = static_cast<std::int32_t>(std::max(need, have + (have >= need ? 32 : 0)));
        return false;
    }
    write_printers({*printer}, *printerinfo,
                   [&](std::uint8_t* at, const PrinterModel& p) { return write_devmode(at, p, settings_of(p)); });
    cbneeded = static_cast<std::int32_t>(need);
    return true;
}

// Without the default attribute, a valid call changes nothing and still answers true.
bool System::SetPrinterA(std::int32_t hprinter, std::int32_t level, const PrinterInfo2& printer, std::int32_t command) {
    const auto it = printers_.find(hprinter);
    if (it == printers_.end() || level != 2 || command != 0) return false;
    // Of the record, the print system takes only the default attribute.
    if (printer.field(PrinterInfo2::attributes) & kPrinterAttributeDefault)
        return backend_->set_default(it->second.name);
    return true;
}

// `pcchbuffer` carries the caller's room in and the needed size out, terminator included: a 9-byte
// name needs 10. With no default printer it becomes 0, which tells that case apart from a buffer
// that is too small.
bool System::GetDefaultPrinterA(Buffer* pszbuffer, std::int32_t& pcchbuffer) {
    const rt::String name = backend_->default_printer();
    if (name.empty()) {
        pcchbuffer = 0;
        return false;
    }
    const std::string bytes = ansi_of(name);
    const auto need = static_cast<std::int32_t>(bytes.size() + 1);
    if (!pszbuffer || pcchbuffer < need || pszbuffer->size() < bytes.size() + 1) {
        pcchbuffer = need;
        return false;
    }
    std::memcpy(pszbuffer->data(), bytes.data(), bytes.size());
    pszbuffer->data()[bytes.size()] = 0;
    pcchbuffer = need;
    return true;
}

bool System::SetDefaultPrinterA(const char* pszprinter) {
    if (!pszprinter || !*pszprinter) return false;
    return backend_->set_default(text_of_ansi(pszprinter));
}

bool System::EnumJobsA(std::int32_t hprinter, std::int32_t firstjob, std::int32_t nojobs, std::int32_t level,
                       Buffer* pjob, std::int32_t cdbuf, std::int32_t& pcbneeded, std::int32_t& pcreturned) {
    pcreturned = 0;
    const auto it = printers_.find(hprinter);
    if (it == printers_.end() || level != 1 || firstjob < 0 || nojobs < 0 ||
        backend_->quirks(it->second.name).jobs_fail) {
        pcbneeded = 0;
        return false;
    }
    // Asks for no more jobs than the end of the requested window, since later ones cannot change
    // the answer.
    const std::optional<std::int32_t> queued = backend_->queued_jobs(it->second.name, firstjob + nojobs);
    if (!queued) {
        pcbneeded = 0;
        return false;
    }
    // With firstjob 2, nojobs 5 and 4 jobs queued, 2 remain, which need 128 bytes. A start beyond
    // the queue gives 0 and succeeds even without a buffer. The earlier check for a negative
    // nojobs keeps the clamp's bounds in order.
    const std::int32_t n = std::clamp(*queued - firstjob, 0, nojobs);
    const std::size_t need = static_cast<std::size_t>(n) * kJobRecordSize;
    if (room(pjob, cdbuf) < need) {
        pcbneeded = static_cast<std::int32_t>(need);
        return false;
    }
    // Job records: the job's number in the first long, the rest left empty (no caller reads them).
    for (std::int32_t k = 0; k < n; ++k) {
        std::uint8_t* at = pjob->data() + static_cast<std::size_t>(k) * kJobRecordSize;
        std::memset(at, 0, kJobRecordSize);
        // The number is the job's place in the queue counted from 1, so the window starting at
        // firstjob 2 begins with 3.
        const auto id = static_cast<std::uint32_t>(firstjob + k + 1);
        for (int b = 0; b < 4; ++b) at[b] = static_cast<std::uint8_t>(id >> (8 * b));
    }
    pcbneeded = static_cast<std::int32_t>(need);
    pcreturned = n;
    return true;
}

}  // namespace spool::win
