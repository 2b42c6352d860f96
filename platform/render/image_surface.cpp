// Report areas painted onto QImage.
#include "platform/render/image_surface.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gui_start.h"

namespace render {

namespace {

constexpr int kMaxSide = 16384;
constexpr int kDotsPerMeter96 = 3780;

int side(std::int32_t units, double units_per_px, double zoom_percent) {
    const double px = std::round(static_cast<double>(units) / units_per_px * std::clamp(zoom_percent, 1.0, 10000.0) / 100.0);
    return static_cast<int>(std::clamp(px, 1.0, static_cast<double>(kMaxSide)));
}

QImage make_image(std::int32_t width, std::int32_t height, double zoom_percent) {
    ensure_gui();
    QImage image(side(width, 4.57, zoom_percent), side(height, 4.0, zoom_percent), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMeter96);
    image.setDotsPerMeterY(kDotsPerMeter96);
    return image;
}

}  // namespace

ImageSurface::ImageSurface(std::int32_t width, std::int32_t height, std::uint32_t background, double zoom_percent)
    : image_(make_image(width, height, zoom_percent)),
      background_(background),
      painter_(qpainter_, 96.0, zoom_percent, &image_) {
    clear();
}

void ImageSurface::clear() {
    if (qpainter_.isActive()) qpainter_.end();
    image_.fill(to_qcolor(background_));
}

const QImage& ImageSurface::image() {
    if (qpainter_.isActive()) qpainter_.end();
    return image_;
}

}  // namespace render
