// The one text measurer of reports: widths and heights of texts in a layout font, on a 96-dpi device.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/report/report.h"
#include "platform/runtime/value/string.h"

namespace render {

/// The size of a text: pixels of a 96-dpi screen and layout units (4.57 a pixel across, 4 down).
struct TextExtent {
    double width_px = 0.0;
    double height_px = 0.0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// Measures texts as the painter draws them (same fonts, no hinting), so layout, pagination, screen and
/// paper agree. Lines are broken at line feeds; the width is the widest line's.
class TextMeasurer {
public:
    TextMeasurer();
    ~TextMeasurer();
    TextMeasurer(const TextMeasurer&) = delete;
    TextMeasurer& operator=(const TextMeasurer&) = delete;

    TextExtent measure(const rt::ReportFont& font, const rt::String& text) const;
    /// The height of one line of the font, in the same two units.
    TextExtent line(const rt::ReportFont& font) const;
    /// The width of one line (line feeds not broken) in layout units, as `measure` gives it; the metrics
    /// of the last font asked for are kept, so measuring many texts of one font is cheap.
    std::int32_t line_width(const rt::ReportFont& font, std::u16string_view text) const;
    /// Where the first `ends[i]` code units of one line end, in layout units from its start: the line is
    /// shaped once, as the painter draws it whole.
    std::vector<std::int32_t> prefix_widths(const rt::ReportFont& font, std::u16string_view text,
                                            const std::vector<std::size_t>& ends) const;
    /// An upper bound of line_width from the font's advances of single characters, kept per font, with room
    /// for kerning; -1 for a text with characters that shaping may join or reorder.
    std::int32_t advance_bound(const rt::ReportFont& font, std::u16string_view text) const;
    /// The installed families that draw the text, in order of first use: the face the mapping resolved
    /// and any fallback for characters it lacks.
    std::vector<rt::String> resolved_families(const rt::ReportFont& font, const rt::String& text) const;
    /// The installed family the face of the font resolves to for Latin text.
    rt::String resolved_family(const rt::ReportFont& font) const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

/// Pixels of a 96-dpi screen to layout units, half away from zero (4.57 across, 4 down).
std::int32_t px_to_units_across(double px);
std::int32_t px_to_units_down(double px);

}  // namespace render
