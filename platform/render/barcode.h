// Code 128 barcodes: the face that asks for one, the symbol's bars, and their drawing into a box.
#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "platform/runtime/report/report.h"

namespace render {

/// True for the face "Code 128" (case and surrounding blanks do not matter): a text in it draws as a barcode.
bool is_barcode_face(const rt::ReportFont& font);

/// A Code 128 symbol across: its bars in modules, quiet zones included in the width.
struct Code128 {
    struct Bar {
        double x;
        double width;
    };
    double width = 0;
    std::vector<Bar> bars;
};

/// The symbol of `text`; nothing when Code 128 cannot encode it (characters outside Latin-1, too long).
std::optional<Code128> encode_code128(const rt::String& text);

/// Draws the symbol stretched over `box` (bars the full height) in `colour`; the background is left as it is.
void draw_code128(QPainter& painter, const QRectF& box, const Code128& symbol, const QColor& colour);

}  // namespace render
