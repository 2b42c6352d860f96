// The platform services a report of the engine works through: the one text measurer and the printers.
#pragma once

#include <memory>

namespace rt {
class ReportTextMeasurer;
class PrintService;
}  // namespace rt

namespace dw {

/// What the host hands the engine at start-up; every report it makes shares them.
struct EngineServices {
    /// Measures texts as the painter draws them; null leaves the engine's own estimate.
    std::shared_ptr<const rt::ReportTextMeasurer> measurer;
    /// The printers Print sends pages to; null makes Print answer -1.
    std::shared_ptr<rt::PrintService> printing;
};

}  // namespace dw
