// DocumentPropertiesA: the driver's record of a printer's settings, its merge and the property dialog.
#include <cstring>

#include "platform/spool/win/system.h"

namespace spool::win {
namespace {

constexpr std::int32_t kOk = 1, kCancel = 2, kRefused = -1;

// Merges the fields the input record flags, each checked against the printer; false for a value the
// printer does not have.
bool merge(const PrinterModel& printer, const DevMode& in, DeviceSettings& s) {
    const auto fields = in.get<std::uint32_t>(DevMode::dmfields);
    DeviceSettings out = s;
    if (fields & kDmOrientation) {
        out.orientation = in.get<std::int16_t>(DevMode::dmorientation);
        if (out.orientation != 1 && out.orientation != 2) return false;
    }
    if (fields & kDmPaperSize) {
        out.paper = in.get<std::int16_t>(DevMode::dmpapersize);
        if (!printer.paper(out.paper)) return false;
    }
    if (fields & kDmScale) {
        out.scale = in.get<std::int16_t>(DevMode::dmscale);
        if (out.scale < 1 || out.scale > 1000) return false;
    }
    if (fields & kDmDefaultSource) {
        out.source = in.get<std::int16_t>(DevMode::dmdefaultsource);
        if (!printer.bin(out.source) && !(printer.bins.empty() && out.source == 0)) return false;
    }
    if (fields & kDmPrintQuality) {
        out.quality = in.get<std::int16_t>(DevMode::dmprintquality);
        bool known = out.quality >= -4 && out.quality <= -1;
        for (const ResolutionModel& r : printer.resolutions) known = known || r.x_dpi == out.quality;
        if (!known) return false;
    }
    s = out;
    return true;
}

// The public part of an input buffer; nothing when it is shorter than the record says it must be.
std::optional<DevMode> public_part(const std::uint8_t* bytes, std::size_t size) {
    if (!bytes || size < DevMode::kPublicSize) return std::nullopt;
    DevMode d;
    std::memcpy(d.data(), bytes, DevMode::kPublicSize);
    if (d.get<std::uint16_t>(DevMode::dmsize) < DevMode::kPublicSize) return std::nullopt;
    return d;
}

}  // namespace

std::int32_t System::DocumentPropertiesA(std::int32_t hwnd, std::int32_t hprinter, const char* /*devicename*/,
                                         Buffer* output, const Buffer* input, std::int32_t mode) {
    const std::optional<PrinterModel> printer = model_of(hprinter);
    if (!printer) return kRefused;
    if (mode == 0) {
        const std::int32_t size = backend_->quirks(printer->name).record_size;
        return size != 0 ? size : kDevModeSize;
    }
    DeviceSettings s = settings_of(*printer);
    // The input first: it may be the output buffer itself.
    if ((mode & kDmInBuffer) && input) {
        if (const std::optional<DevMode> in = public_part(input->data(), input->size()); in && !merge(*printer, *in, s))
            return kRefused;
    }
    std::int32_t answer = kOk;
    if (mode & kDmInPrompt) {
        const std::optional<DeviceSettings> chosen = dialog_ ? dialog_(hwnd, *printer, s) : std::nullopt;
        if (!chosen) {
            answer = kCancel;
        } else {
            s = *chosen;
            if ((mode & kDmOutDefault) && !backend_->store_defaults(printer->name, s)) return kRefused;
        }
    }
    if (mode & kDmOutBuffer) {
        if (!output || output->size() < static_cast<std::size_t>(kDevModeSize)) return kRefused;
        write_devmode(output->data(), *printer, s);
    }
    return answer;
}

std::int32_t System::DocumentPropertiesA(std::int32_t hwnd, std::int32_t hprinter, const char* devicename,
                                         const DevMode& input, std::int32_t mode) {
    Buffer in(DevMode::kPublicSize);
    std::memcpy(in.data(), input.data(), DevMode::kPublicSize);
    return DocumentPropertiesA(hwnd, hprinter, devicename, nullptr, &in, mode & ~kDmOutBuffer);
}

}  // namespace spool::win
