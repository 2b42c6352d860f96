// DeviceCapabilitiesA: a printer's papers, bins and resolutions, never more than the caller's buffer holds.
#include <algorithm>
#include <cstring>

#include "platform/spool/win/ansi.h"
#include "platform/spool/win/system.h"

namespace spool::win {
namespace {

// Answers queries about one printer, with an overload for each kind of output. Each overload first
// finds the printer by device and port through capability_printer, then accepts only the
// capabilities that suit its output type, and gives this value for anything else. The lists are
// copied from the start of the model and cut to what the output can hold.
constexpr std::int32_t kUnknown = -1;

// The result is both the loop limit and the answer, so a caller with room for 3 of 5 entries gets
// 3, not the full count. An empty output gives 0, which differs from the answer for an unknown
// printer.
std::int32_t fitted(std::size_t count, std::size_t capacity) {
    return static_cast<std::int32_t>(std::min(count, capacity));
}

}  // namespace

// The port must match as well as the name. Both arrive as ANSI bytes and are converted first,
// since the model holds its texts as rt::String.
std::optional<PrinterModel> System::capability_printer(const char* device, const char* port) {
    if (!device || !port) return std::nullopt;
    std::optional<PrinterModel> printer = backend_->printer(text_of_ansi(device));
    if (!printer || printer->port != text_of_ansi(port)) return std::nullopt;
    return printer;
}

std::int32_t System::DeviceCapabilitiesA(const char* device, const char* port, std::int32_t capability,
                                         std::span<std::int16_t> output) {
    const std::optional<PrinterModel> p = capability_printer(device, port);
    if (!p) return kUnknown;
    // Codes are written in the model's order, as are the sizes and names in the other overloads,
    // so entry k describes the same paper in all three lists.
    if (capability == kDcPapers) {
        const std::int32_t n = fitted(p->papers.size(), output.size());
        for (std::int32_t k = 0; k < n; ++k)
            output[static_cast<std::size_t>(k)] = p->papers[static_cast<std::size_t>(k)].code;
        return n;
    }
    if (capability == kDcBins) {
        const std::int32_t n = fitted(p->bins.size(), output.size());
        for (std::int32_t k = 0; k < n; ++k)
            output[static_cast<std::size_t>(k)] = p->bins[static_cast<std::size_t>(k)].code;
        return n;
    }
    return kUnknown;
}

std::int32_t System::DeviceCapabilitiesA(const char* device, const char* port, std::int32_t capability,
                                         std::span<Point> output) {
    const std::optional<PrinterModel> p = capability_printer(device, port);
    if (!p || capability != kDcPaperSize) return kUnknown;
    const std::int32_t n = fitted(p->papers.size(), output.size());
    for (std::int32_t k = 0; k < n; ++k) {
        const PaperModel& paper = p->papers[static_cast<std::size_t>(k)];
        output[static_cast<std::size_t>(k)].set_xy(paper.width_tenth_mm, paper.length_tenth_mm);
    }
    return n;
}

std::int32_t System::DeviceCapabilitiesA(const char* device, const char* port, std::int32_t capability,
                                         std::span<std::int32_t> output) {
    const std::optional<PrinterModel> p = capability_printer(device, port);
    if (!p || capability != kDcEnumResolutions) return kUnknown;
    // Each resolution takes two numbers, x then y, so an output of 5 holds two pairs and its last
    // element stays untouched.
    const std::int32_t n = fitted(p->resolutions.size(), output.size() / 2);
    for (std::int32_t k = 0; k < n; ++k) {
        output[2 * static_cast<std::size_t>(k)] = p->resolutions[static_cast<std::size_t>(k)].x_dpi;
        output[2 * static_cast<std::size_t>(k) + 1] = p->resolutions[static_cast<std::size_t>(k)].y_dpi;
    }
    return n;
}

std::int32_t System::DeviceCapabilitiesA(const char* device, const char* port, std::int32_t capability,
                                         Buffer* output) {
    const std::optional<PrinterModel> p = capability_printer(device, port);
    if (!p || (capability != kDcPaperNames && capability != kDcBinNames)) return kUnknown;
    const bool papers = capability == kDcPaperNames;
    const std::size_t slot = papers ? kPaperNameSlot : kBinNameSlot;
    const std::size_t count = papers ? p->papers.size() : p->bins.size();
    // Only this overload can be asked for the full count, by passing no buffer; the caller can
    // then provide count times slot bytes.
    if (!output) return static_cast<std::int32_t>(count);
    // Only whole slots count: a buffer of two and a half slots receives two names.
    const std::int32_t n = fitted(count, output->size() / slot);
    for (std::int32_t k = 0; k < n; ++k) {
        const rt::String& name =
            papers ? p->papers[static_cast<std::size_t>(k)].name : p->bins[static_cast<std::size_t>(k)].name;
        // A name that fills its slot whole has no zero; a longer one is cut between characters.
        const std::string bytes = ansi_cut(name, slot);
        std::uint8_t* at = output->data() + static_cast<std::size_t>(k) * slot;
        // Clears the slot first, so a shorter name ends in zeros and nothing of the buffer's
        // earlier content shows behind it.
        std::memset(at, 0, slot);
        std::memcpy(at, bytes.data(), bytes.size());
    }
    return n;
}

}  // namespace spool::win
