// Start-up of the render library: the project's face mapping and a Qt application for processes without one.
#pragma once

#include <string>

namespace render {

/// The face-mapping file shipped with the project: beside the library (fonts/), else in the source tree;
/// "" when neither exists.
std::string shipped_font_config();

/// Selects the shipped face mapping through FONTCONFIG_FILE, unless the environment names a configuration
/// already. Takes effect when Qt first reads fontconfig, so a process that makes its own QApplication
/// calls it before that.
void use_shipped_font_config();

/// Makes the process ready to measure and paint. Selects the shipped face mapping through FONTCONFIG_FILE
/// (kept when the environment names one already), picks Qt's offscreen platform when there is no display
/// and no platform is chosen, and creates a QGuiApplication when the process has none (a process that
/// makes its own QApplication calls `use_shipped_font_config()` before making it). Safe to call more than
/// once; called from the main thread, as Qt wants of its application.
void ensure_gui();

}  // namespace render
