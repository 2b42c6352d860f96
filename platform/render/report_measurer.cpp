// The engine's text measurer answered by the render measurer.
#include "platform/render/report_measurer.h"

#include <algorithm>

#include "platform/render/font.h"

namespace render {

// Answers a layout engine's questions about text from one shared TextMeasurer, which the methods
// reach through metrics() so that it exists before its first use. Line widths are floored at 0 and
// line heights at 1, the heights being remembered by font under a mutex.
ReportMeasurer::ReportMeasurer(std::shared_ptr<const TextMeasurer> measurer) : measurer_(std::move(measurer)) {}

const TextMeasurer& ReportMeasurer::metrics() const {
    // Threads that arrive together wait here for one measurer; it isn't replaced afterwards, so
    // the reference returned lives as long as this object.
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

bool ReportMeasurer::surely_fits(const rt::ReportFont& font, std::u16string_view text, std::int32_t width) const {
    const std::int32_t bound = metrics().advance_bound(font, text);
    // A negative bound proves nothing and gives false: for width 100, a bound of 80 gives true, -1
    // false.
    return bound >= 0 && bound <= width;
}

std::int32_t ReportMeasurer::line_height(const rt::ReportFont& font) const {
    {
        const std::lock_guard lock(heights_mutex_);
        for (const auto& [f, h] : heights_)
            if (same_font(f, font)) return h;
    }
    const std::int32_t height = std::max(1, metrics().line(font).height);
    // The lock isn't held while measuring, so two threads may both add a font; the lookup takes
    // the first entry.
    const std::lock_guard lock(heights_mutex_);
    if (heights_.size() >= 64) heights_.clear();
    heights_.emplace_back(font, height);
    return height;
}

}  // namespace render
