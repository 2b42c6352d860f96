// Start-up entry of the DataWindow engine.
#pragma once

#include "platform/engine/datawindow/services.h"

namespace dw {

/// Registers the engine as the runtime's report factory; the host calls it once at start-up with the
/// platform services its reports work through.
void register_engine(EngineServices services = {});

}  // namespace dw
