// Layout fonts as Qt fonts: the face, the size rule (negative points, positive vertical layout units), style.
#pragma once

#include <cstdint>

#include <QFont>
#include <QStringList>
#include <QString>

#include "platform/runtime/report/report.h"
#include "platform/runtime/value/string.h"

namespace render {

/// The pixel size on a 96-dpi screen of a layout font height: a negative height counts points
/// (px = pt × 96 / 72), a positive one vertical layout units (4 a pixel). A zero height is the default
/// 9 points; sizes are kept between 1 and 2000 pixels.
double font_pixels(std::int32_t height);

/// The Qt font of a layout font at its 96-dpi size. The face goes to fontconfig as written, so the
/// project's face mapping decides the installed font; hinting is off so widths scale alike on every device.
QFont to_qfont(const rt::ReportFont& font);

/// The same font scaled by `zoom` (1 = 100%). Sizes are in points, which the painter turns into dots by
/// the device's own resolution, so one font serves images, screens and PDF alike.
QFont to_zoomed_font(const rt::ReportFont& font, double zoom);

/// True when two layout fonts are the same font.
bool same_font(const rt::ReportFont& a, const rt::ReportFont& b);

QString to_qstring(const rt::String& text);
rt::String from_qstring(const QString& text);

}  // namespace render
