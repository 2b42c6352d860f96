// The built-in printer "PDF": every job becomes a PDF file of its own in one folder, and its fixed model of
// papers, bins and resolutions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/runtime/report/print_service.h"

namespace spool {

/// The name under which the built-in printer is listed.
inline constexpr char16_t kBuiltinPrinterName[] = u"PDF";

struct BuiltinPaper {
    const char16_t* name;
    std::int32_t code;
    std::int32_t width_tenth_mm, height_tenth_mm;  // portrait
};
struct BuiltinBin {
    const char16_t* name;
    std::int32_t code;
};
struct BuiltinResolution {
    std::int32_t x_dpi, y_dpi;
};

/// The built-in printer's papers, bins and resolutions, in its own order.
std::span<const BuiltinPaper> builtin_papers();
std::span<const BuiltinBin> builtin_bins();
std::span<const BuiltinResolution> builtin_resolutions();

/// The most copies the built-in printer writes into one file.
inline constexpr std::int32_t kBuiltinMaxCopies = 999;

class BuiltinPrinter {
public:
    /// Writes into `folder` (relative names from the working directory), made when missing.
    explicit BuiltinPrinter(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    /// A job whose file appears in the folder, under a name of its own, only once it is finished whole;
    /// nullptr with `error` when the folder cannot take it.
    std::unique_ptr<rt::PrintJob> start(const rt::PrintRequest& request, rt::String& error) const;

private:
    std::filesystem::path folder_;
};

/// The file-name stem of a document name, by the runtime's file-name rule (rt::file_name_stem).
std::string file_stem(const rt::String& document_name);

}  // namespace spool
