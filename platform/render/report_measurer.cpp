// The engine's text measurer answered by the render measurer.
#include "platform/render/report_measurer.h"

#include <algorithm>

namespace render {

ReportMeasurer::ReportMeasurer(std::shared_ptr<const TextMeasurer> measurer) : measurer_(std::move(measurer)) {}

const TextMeasurer& ReportMeasurer::metrics() const {
    std::call_once(made_, [this] {
        if (!measurer_) measurer_ = std::make_shared<const TextMeasurer>();
    });
    return *measurer_;
}

std::int32_t ReportMeasurer::line_width(const rt::ReportFont& font, std::u16string_view text) const {
    return std::max(0, metrics().line_width(font, text));
}

std::vector<std::int32_t> ReportMeasurer::prefix_widths(const rt::ReportFont& font, std::u16string_view text,
                                                       const std::vector<std::size_t>& ends) const {
    return metrics().prefix_widths(font, text, ends);
}

std::int32_t ReportMeasurer::line_height(const rt::ReportFont& font) const {
    return std::max(1, metrics().line(font).height);
}

}  // namespace render
