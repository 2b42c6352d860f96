// The report text measurer the engine lays texts out with, over the render library's font metrics.
#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/render/text_measurer.h"
#include "platform/runtime/report/text_measurer.h"

namespace render {

/// Widths and line heights as render::TextMeasurer gives them, so the engine breaks lines where the
/// painter's fonts need it on screen, in PDF and on paper. Made without a measurer, it makes its own at
/// the first measurement, so a host can hand it over before it starts its own Qt application.
class ReportMeasurer final : public rt::ReportTextMeasurer {
public:
    ReportMeasurer() = default;
    explicit ReportMeasurer(std::shared_ptr<const TextMeasurer> measurer);

    std::int32_t line_width(const rt::ReportFont& font, std::u16string_view text) const override;
    std::int32_t line_height(const rt::ReportFont& font) const override;
    std::vector<std::int32_t> prefix_widths(const rt::ReportFont& font, std::u16string_view text,
                                            const std::vector<std::size_t>& ends) const override;
    bool surely_fits(const rt::ReportFont& font, std::u16string_view text, std::int32_t width) const override;

private:
    const TextMeasurer& metrics() const;

    mutable std::once_flag made_;
    mutable std::mutex heights_mutex_;
    mutable std::vector<std::pair<rt::ReportFont, std::int32_t>> heights_;  // line heights by font
    mutable std::shared_ptr<const TextMeasurer> measurer_;
};

}  // namespace render
