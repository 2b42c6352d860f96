// Layout fonts as Qt fonts.
#include "platform/render/font.h"

#include <algorithm>

#include "platform/runtime/units.h"

namespace render {

namespace {

constexpr double kDefaultPoints = 9.0;
constexpr double kMinPixels = 1.0;
constexpr double kMaxPixels = 2000.0;

QFont::Weight qt_weight(std::int32_t weight) {
    // A weight of zero or less counts as unset and gives Normal; others are held to 100 to 900, so
    // 950 becomes 900.
    if (weight <= 0) return QFont::Normal;
    return static_cast<QFont::Weight>(std::clamp(weight, 100, 900));
}

}  // namespace

double font_pixels(std::int32_t height) {
    // Zero height takes 9 points, 9 × 96 / 72 = 12 pixels, before the clamp.
    const double px = height == 0 ? kDefaultPoints * rt::kScreenDpi / 72.0 : rt::font_size_to_px(height);
    return std::clamp(px, kMinPixels, kMaxPixels);
}

QFont to_qfont(const rt::ReportFont& font) {
    QFont f;
    const QString face = to_qstring(font.face).trimmed();
    // With a blank face no family is set, which leaves Qt's default one.
    if (!face.isEmpty()) f.setFamilies(QStringList{face});
    // Points on a 96-dpi device; QPainter converts points by each device's resolution.
    f.setPointSizeF(font_pixels(font.height) * 72.0 / 96.0);
    f.setWeight(qt_weight(font.weight));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QFont to_zoomed_font(const rt::ReportFont& font, double zoom) {
    QFont f = to_qfont(font);
    // Zoom applies after the pixel clamp, so a large zoom may pass 2000 pixels: 12 pixels at zoom
    // 2 give 18 points. The 0.1 floor keeps the size positive, as Qt requires.
    f.setPointSizeF(std::max(font_pixels(font.height) * std::max(zoom, 0.01) * 72.0 / 96.0, 0.1));
    return f;
}

bool same_font(const rt::ReportFont& a, const rt::ReportFont& b) {
    // Raw fields are compared, so fonts differing only in charset are unequal though to_qfont
    // ignores it.
    return a.height == b.height && a.weight == b.weight && a.charset == b.charset && a.italic == b.italic &&
           a.underline == b.underline && a.strikethrough == b.strikethrough && a.face.same_as(b.face);
}

QString to_qstring(const rt::String& text) {
    // The explicit length keeps embedded zero characters.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

rt::String from_qstring(const QString& text) {
    return rt::String(
        std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

}  // namespace render
