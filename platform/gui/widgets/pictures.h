// Pictures of toolbars, palettes and picture controls: the stock pictures, picture files, fallbacks.
#pragma once

#include <QImage>
#include <QString>

#include "platform/runtime/value/string.h"

namespace gui {

/// True for a name of the project's own pictures ("save!", "alignleft!", ...); the names are case-sensitive.
bool is_stock_picture(const rt::String& name);

/// A stock picture drawn at `size` pixels square; an unknown stock name draws the fallback picture.
QImage stock_picture(const rt::String& name, int size = 16);

/// The palette swatch of a palette bitmap name ("image\red.bmp", "dark_blue.bmp"); null for other names.
/// "empty" is a white square crossed out.
QImage palette_swatch(const rt::String& name, int size = 16);

/// What a picture name shows: a stock picture, a readable picture file, a palette swatch or one of the
/// project's bitmaps drawn by code; otherwise a null image and `missing` set (the caller warns and shows
/// an empty picture).
QImage load_picture(const rt::String& name, bool* missing = nullptr);

/// The fallback picture of names that show nothing else: a dashed frame.
QImage fallback_picture(int size = 16);

}  // namespace gui
