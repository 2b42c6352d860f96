// Texts that a page would show cut off: painted texts measured against their boxes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/report_measurer.h"
#include "platform/runtime/report/report.h"

namespace render {

/// A painter that draws nothing and records each text line wider than its box, measured with the fonts the
/// painter of screen, PDF and paper uses (a line is clipped to its box there).
class TextFitCheck final : public rt::NullReportPainter {
public:
    struct Overflow {
        rt::String text;
        rt::ReportRect box;
        std::int32_t width = 0;  // the line's width in layout units
    };

    void draw_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont& font, std::uint32_t color,
                   std::int32_t alignment) override;

    const std::vector<Overflow>& overflows() const { return overflows_; }
    /// Every text painted, in painting order.
    const std::vector<rt::String>& texts() const { return texts_; }

private:
    ReportMeasurer measurer_;
    std::vector<Overflow> overflows_;
    std::vector<rt::String> texts_;
};

}  // namespace render
