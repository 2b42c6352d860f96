// The plain text estimate reports use without a measurer.
#include "platform/runtime/report/text_measurer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/units.h"

namespace rt {
namespace {

// Estimates text sizes without a font by giving each UTF-16 code unit zero, half or one em. The
// sum is multiplied by the em in pixels, converted to layout units and only then rounded by
// clamped_units. At 9 points the em is 12 pixels, so "AB" is 1 em, 54.84 units, and measures 55.
std::int32_t clamped_units(double units) {
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // Clamping happens while the value is still a double, because casting one outside the int32
    // range is undefined.
    return static_cast<std::int32_t>(std::clamp(std::round(units), 0.0, kMax));
}

// As the painter sizes fonts: height 0 is the default 9 points, sizes stay within 1-2000 pixels.
double em_px(const ReportFont& font) {
    return std::clamp(font_size_to_px(font.height == 0 ? -9 : font.height), 1.0, 2000.0);
}

bool is_zero_width(char16_t ch) {
    // Low surrogates count as nothing because the high one already takes the full em for the pair.
    return ch < 0x20 || (ch >= 0x7F && ch < 0xA0) || (ch >= 0x0300 && ch <= 0x036F) || ch == 0x200B || ch == 0x200C ||
           ch == 0x200D || ch == 0xFEFF || (ch >= 0xDC00 && ch <= 0xDFFF);
}

// The advance of a character in ems.
double ems_of(char16_t ch) {
    if (is_zero_width(ch)) return 0.0;
    return is_wide_character(ch) ? 1.0 : 0.5;
}

}  // namespace

std::vector<std::int32_t> ReportTextMeasurer::prefix_widths(const ReportFont& font, std::u16string_view text,
                                                            const std::vector<std::size_t>& ends) const {
    std::vector<std::int32_t> widths;
    widths.reserve(ends.size());
    // Every prefix is measured again from the start of the line, and an end past the text is cut
    // to its length.
    for (std::size_t end : ends) widths.push_back(line_width(font, text.substr(0, std::min(end, text.size()))));
    return widths;
}

bool is_wide_character(char16_t ch) {
    return (ch >= 0x1100 && ch <= 0x115F) || (ch >= 0x2E80 && ch <= 0xA4CF) || (ch >= 0xAC00 && ch <= 0xD7A3) ||
           (ch >= 0xD800 && ch <= 0xDBFF) || (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFE10 && ch <= 0xFE19) ||
           (ch >= 0xFE30 && ch <= 0xFE6F) || (ch >= 0xFF00 && ch <= 0xFF60) || (ch >= 0xFFE0 && ch <= 0xFFE6);
}

std::int32_t EstimatedTextMeasurer::line_width(const ReportFont& font, std::u16string_view text) const {
    double ems = 0.0;
    for (char16_t ch : text) ems += ems_of(ch);
    return clamped_units(ems * em_px(font) * static_cast<double>(kUnitsPerPxXTimes100) / 100.0);
}

std::vector<std::int32_t> EstimatedTextMeasurer::prefix_widths(const ReportFont& font, std::u16string_view text,
                                                               const std::vector<std::size_t>& ends) const {
    const double units_per_em = em_px(font) * static_cast<double>(kUnitsPerPxXTimes100) / 100.0;
    std::vector<std::int32_t> widths;
    widths.reserve(ends.size());
    double ems = 0.0;
    std::size_t at = 0;
    for (std::size_t end : ends) {
        // The position and the sum carry over from one end to the next, so the text is walked once
        // and ends must ascend; a repeated end adds nothing and repeats the width.
        for (end = std::min(end, text.size()); at < end; ++at) ems += ems_of(text[at]);
        widths.push_back(clamped_units(ems * units_per_em));
    }
    return widths;
}

std::int32_t EstimatedTextMeasurer::line_height(const ReportFont& font) const {
    // At 9 points this is 1.2 × 12 × 4 = 57.6, rounded to 58.
    return std::max(1, clamped_units(1.2 * em_px(font) * static_cast<double>(kUnitsPerPxY)));
}

const ReportTextMeasurer& estimated_text_measurer() {
    static const EstimatedTextMeasurer estimate;
    return estimate;
}

}  // namespace rt
