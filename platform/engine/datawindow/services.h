// The platform services a report of the engine works through: the one text measurer, the printers and the
// bound of the texts its expressions build.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/expression/expression.h"

namespace rt {
class ReportTextMeasurer;
class PrintService;
class PrintJob;
struct PrintRequest;
class String;
}  // namespace rt

namespace dw {

/// What the host hands the engine at start-up; every report it makes shares them.
struct EngineServices {
    /// Measures texts as the painter draws them; null leaves the engine's own estimate.
    std::shared_ptr<const rt::ReportTextMeasurer> measurer;
    /// The printers Print sends pages to; null makes Print answer -1.
    std::shared_ptr<rt::PrintService> printing;
    /// Starts a job whose sheets become the PDF file at `path`, written whole (SaveAs as PDF); null leaves
    /// SaveAs without that format.
    std::function<std::unique_ptr<rt::PrintJob>(const rt::PrintRequest&, const std::string& path, rt::String& error)>
        pdf_file;
    /// The longest text in UTF-16 units an expression may build (settings.ini [engine] max_text_length).
    std::size_t max_text_length = expr::kDefaultMaxTextLength;
};

}  // namespace dw
