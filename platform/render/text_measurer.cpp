// Text measurement over Qt's font metrics. Qt sizes glyphs in whole device pixels, so texts are measured on
// a 1200-dpi device and scaled to 96-dpi pixels: widths then grow with the font size as they do in PDF.
#include "platform/render/text_measurer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include "platform/render/direct_shaper.h"
#include "platform/render/font.h"
#include "platform/render/gui_start.h"
#include "platform/runtime/units.h"

namespace render {

namespace {

constexpr int kDotsPerMeter1200 = 47244;  // 1200 dpi
constexpr double kTo96 = 96.0 / 1200.0;

// Characters whose advance in a line is their advance alone, kerning aside: Latin, CJK, kana and full-width
// forms. Marks, surrogates and the scripts that shaping joins or reorders are not.
bool advances_alone(char16_t ch) {
    return (ch >= 0x20 && ch < 0x7F) || (ch >= 0xA0 && ch < 0x0250) || (ch >= 0x3000 && ch < 0x3100) ||
           (ch >= 0x3400 && ch < 0xA000) || (ch >= 0xFF01 && ch < 0xFF61);
}

std::int32_t to_units(double px, double per_px) {
    const double u = std::round(px * per_px);
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(u, -kMax, kMax));
}

}  // namespace

std::int32_t px_to_units_across(double px) {
    return to_units(px, static_cast<double>(rt::kUnitsPerPxXTimes100) / 100.0);
}
std::int32_t px_to_units_down(double px) { return to_units(px, static_cast<double>(rt::kUnitsPerPxY)); }

struct TextMeasurer::Device {
    QImage image{1, 1, QImage::Format_ARGB32_Premultiplied};
    // The metrics of the font last measured by line_width.
    std::mutex mutex;
    rt::ReportFont last_font;
    std::optional<QFontMetricsF> last_metrics;
    std::optional<QFont> last_qfont;  // on the device
    double last_height = 0;
    std::unordered_map<char16_t, double> last_advances;            // of single characters in the last font
    std::unordered_map<std::u16string, std::int32_t> last_widths;  // of the lines measured in the last font
    DirectShaper shaper{true};  // for widths and cursor positions, handing its lines to the painters
    std::vector<double> xs;
    std::vector<std::size_t> ends;

    Device() {
        image.setDotsPerMeterX(kDotsPerMeter1200);
        image.setDotsPerMeterY(kDotsPerMeter1200);
    }

    // The metrics of `font`, made anew when it is not the last font asked for; the mutex is held.
    const QFontMetricsF& metrics_of(const rt::ReportFont& font) {
        if (!last_metrics || !same_font(font, last_font)) {
            const QFont qfont = to_qfont(font);
            last_metrics.emplace(qfont, &image);
            last_qfont.emplace(qfont, &image);
            last_height = last_metrics->height();
            last_font = font;
            last_advances.clear();
            last_widths.clear();
        }
        return *last_metrics;
    }
};

TextMeasurer::TextMeasurer() {
    ensure_gui();
    device_ = std::make_unique<Device>();
}

TextMeasurer::~TextMeasurer() = default;

TextExtent TextMeasurer::measure(const rt::ReportFont& font, const rt::String& text) const {
    const QFontMetricsF metrics(to_qfont(font), &device_->image);
    const QStringList lines = to_qstring(text).split(u'\n');
    double width = 0.0;
    for (const QString& l : lines) {
        QString s = l;
        if (s.endsWith(u'\r')) s.chop(1);
        width = std::max(width, metrics.horizontalAdvance(s));
    }
    width *= kTo96;
    const double height = (metrics.height() + metrics.lineSpacing() * static_cast<double>(lines.size() - 1)) * kTo96;
    return {width, height, px_to_units_across(width), px_to_units_down(height)};
}

std::int32_t TextMeasurer::line_width(const rt::ReportFont& font, std::u16string_view text) const {
    if (text.empty()) return 0;
    const std::lock_guard lock(device_->mutex);
    const QFontMetricsF& metrics = device_->metrics_of(font);
    // Short lines repeat (units, prices, captions): each is measured once while its font lasts.
    constexpr std::size_t kShortLine = 64, kMaxWidths = 4096;
    const bool keep = text.size() <= kShortLine;
    if (keep) {
        if (const auto found = device_->last_widths.find(std::u16string(text)); found != device_->last_widths.end())
            return found->second;
    }
    const QString line =
        QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
    // Shaped with HarfBuzz where it gives Qt's width: the painter then draws the glyphs shaped here.
    device_->ends.assign(1, text.size());
    const std::int32_t width =
        device_->shaper.cursor_positions(line, *device_->last_qfont, &device_->image, device_->ends, device_->xs)
            ? px_to_units_across(device_->xs[0] * kTo96)
            : px_to_units_across(metrics.horizontalAdvance(line) * kTo96);
    if (keep) {
        if (device_->last_widths.size() >= kMaxWidths) device_->last_widths.clear();
        device_->last_widths.emplace(text, width);
    }
    return width;
}

std::int32_t TextMeasurer::advance_bound(const rt::ReportFont& font, std::u16string_view text) const {
    if (text.empty()) return 0;
    const std::lock_guard lock(device_->mutex);
    const QFontMetricsF& metrics = device_->metrics_of(font);
    double sum = 0.0;
    for (const char16_t ch : text) {
        if (!advances_alone(ch)) return -1;
        auto [it, added] = device_->last_advances.try_emplace(ch, 0.0);
        if (added) it->second = metrics.horizontalAdvance(QChar(ch));
        sum += it->second;
    }
    // Kerning rarely widens a line; a quarter of the line's height covers it, and rounding.
    sum += device_->last_height / 4.0 + 1.0;
    return px_to_units_across(sum * kTo96) + 1;
}

std::vector<std::int32_t> TextMeasurer::prefix_widths(const rt::ReportFont& font, std::u16string_view text,
                                                      const std::vector<std::size_t>& ends) const {
    std::vector<std::int32_t> widths;
    widths.reserve(ends.size());
    {
        const std::lock_guard lock(device_->mutex);
        device_->metrics_of(font);
        const QString line =
            QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
        if (device_->shaper.cursor_positions(line, *device_->last_qfont, &device_->image, ends, device_->xs)) {
            for (std::size_t i = 0; i < ends.size(); ++i)
                widths.push_back(ends[i] > 0 ? px_to_units_across(device_->xs[i] * kTo96) : 0);
            return widths;
        }
    }
    QTextLayout layout(QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                            static_cast<qsizetype>(text.size())),
                       to_qfont(font), &device_->image);
    const QTextLine line = unwrapped_line(layout);
    for (std::size_t end : ends) {
        const auto at = static_cast<int>(std::min(end, text.size()));
        widths.push_back(line.isValid() && at > 0 ? px_to_units_across(line.cursorToX(at) * kTo96) : 0);
    }
    return widths;
}

TextExtent TextMeasurer::line(const rt::ReportFont& font) const {
    const QFontMetricsF metrics(to_qfont(font), &device_->image);
    const double height = metrics.height() * kTo96;
    return {0.0, height, 0, px_to_units_down(height)};
}

std::vector<rt::String> TextMeasurer::resolved_families(const rt::ReportFont& font, const rt::String& text) const {
    QTextLayout layout(to_qstring(text), to_qfont(font), &device_->image);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    std::vector<rt::String> families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        rt::String family = from_qstring(run.rawFont().familyName());
        if (std::none_of(families.begin(), families.end(), [&](const rt::String& f) { return f.same_as(family); }))
            families.push_back(std::move(family));
    }
    return families;
}

rt::String TextMeasurer::resolved_family(const rt::ReportFont& font) const {
    return from_qstring(QFontInfo(to_qfont(font)).family());
}

}  // namespace render
