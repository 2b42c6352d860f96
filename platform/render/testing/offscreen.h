// Start of tests and benchmarks that measure or paint: the shipped face mapping pinned, Qt's offscreen
// platform unless one is chosen, and the application started.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/render/gui_start.h"

namespace render::testing {

inline void start_offscreen() {
    const std::string conf = shipped_font_config();
    if (!conf.empty()) setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ensure_gui();
}

}  // namespace render::testing
