// Start-up entry of the DataWindow engine.
#pragma once

namespace dw {

/// Registers the engine as the runtime's report factory; the host calls it once at start-up.
void register_engine();

}  // namespace dw
