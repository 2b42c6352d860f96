// How a report measures its texts: the width of one line in a report font and the height of a line, in
// layout units, and the plain estimate a report uses when no measurer is given.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/runtime/report/report.h"

namespace rt {

/// Measures texts the way the painter draws them, in layout units at 100% (4.57 a 96-dpi pixel across,
/// 4 down). Line breaks are the caller's: a text given here is one line.
class ReportTextMeasurer {
public:
    virtual ~ReportTextMeasurer() = default;
    /// The advance width of one line of text.
    virtual std::int32_t line_width(const ReportFont& font, std::u16string_view text) const = 0;
    /// The distance from one line's top to the next line's top; at least 1.
    virtual std::int32_t line_height(const ReportFont& font) const = 0;
    /// The widths of the first `ends[i]` code units of one line of text (ends ascending, none past its
    /// end), where they lie in the whole line; the default measures each part alone.
    virtual std::vector<std::int32_t> prefix_widths(const ReportFont& font, std::u16string_view text,
                                                    const std::vector<std::size_t>& ends) const;
    /// True when one line of text is certainly no wider than `width` (false: it may be wider), answered
    /// without shaping where a measurer can; the default measures.
    virtual bool surely_fits(const ReportFont& font, std::u16string_view text, std::int32_t width) const {
        return line_width(font, text) <= width;
    }
};

/// A font-free estimate from the font's pixel size (em; height 0 is 9 points, 1-2000 px): characters of the wide East
/// Asian ranges (Hangul Jamo, CJK and Kana, Hangul syllables, compatibility ideographs, vertical and full-width forms,
/// supplementary planes) advance one em, combining marks and control characters nothing, every other
/// character half an em; a line is 1.2 em high. Deterministic on every machine.
class EstimatedTextMeasurer final : public ReportTextMeasurer {
public:
    std::int32_t line_width(const ReportFont& font, std::u16string_view text) const override;
    std::int32_t line_height(const ReportFont& font) const override;
    std::vector<std::int32_t> prefix_widths(const ReportFont& font, std::u16string_view text,
                                            const std::vector<std::size_t>& ends) const override;
};

/// The one estimate, shared by every report that has no measurer.
const ReportTextMeasurer& estimated_text_measurer();

/// True for a character that takes a full em in East Asian text (a high surrogate counts for its pair).
bool is_wide_character(char16_t ch);

}  // namespace rt
