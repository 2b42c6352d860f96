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
    if (text.empty()) return 0;
    return std::max(0, metrics().measure(font, rt::String(text)).width);
}

std::int32_t ReportMeasurer::line_height(const rt::ReportFont& font) const {
    return std::max(1, metrics().line(font).height);
}

}  // namespace render
