// Code 128 symbols through libzint, drawn as filled bars.
#include "platform/render/barcode.h"

#include <zint.h>

#include <memory>
#include <string>

#include "platform/runtime/value/text.h"

namespace render {
namespace {

constexpr int kQuietModules = 10;  // the quiet zone the symbology asks for on each side

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

}  // namespace

bool is_barcode_face(const rt::ReportFont& font) {
    // Most faces hold no digit 1: told without folding.
    if (font.face.view().find(u'1') == std::u16string_view::npos) return false;
    return rt::text::lower(rt::text::trim(font.face)).str() == u"code 128";
}

std::optional<Code128> encode_code128(const rt::String& text) {
    if (text.is_null() || text.empty()) return std::nullopt;
    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) return std::nullopt;
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;  // UTF-8 in, Latin-1 in the symbol
    symbol->show_hrt = 0;
    symbol->whitespace_width = kQuietModules;
    const std::string utf8 = text.to_utf8();
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(utf8.data()),
                        static_cast<int>(utf8.size())) >= ZINT_ERROR)
        return std::nullopt;
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || symbol->vector == nullptr) return std::nullopt;
    Code128 out;
    // The vector output is scaled: its width is the symbol's modules, quiet zones included, times the scale.
    const double scale = symbol->vector->width / static_cast<double>(symbol->width + 2 * kQuietModules);
    if (!(scale > 0)) return std::nullopt;
    out.width = symbol->width + 2 * kQuietModules;
    for (const zint_vector_rect* r = symbol->vector->rectangles; r != nullptr; r = r->next)
        out.bars.push_back({r->x / scale, r->width / scale});
    if (out.bars.empty()) return std::nullopt;
    return out;
}

void draw_code128(QPainter& painter, const QRectF& box, const Code128& symbol, const QColor& colour) {
    if (box.isEmpty() || symbol.width <= 0) return;
    const double module = box.width() / symbol.width;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    for (const Code128::Bar& bar : symbol.bars)
        painter.fillRect(QRectF(box.left() + bar.x * module, box.top(), bar.width * module, box.height()), colour);
    painter.restore();
}

}  // namespace render
