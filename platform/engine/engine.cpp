// Registers the DataWindow engine with the runtime.
#include "platform/engine/engine.h"

#include "platform/engine/datawindow/datawindow.h"

namespace dw {

void register_engine(EngineServices services) {
    rt::set_report_factory([services](const rt::ReportEnvironment& environment) -> std::unique_ptr<rt::Report> {
        return std::make_unique<DataWindow>(environment, services);
    });
}

}  // namespace dw
