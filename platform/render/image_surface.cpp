// Report areas painted onto QImage.
#include "platform/render/image_surface.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gui_start.h"
#include "platform/runtime/units.h"

namespace render {

namespace {

constexpr int kMaxSide = 16384;
constexpr int kDotsPerMeter96 = 3780;

// The pixels of a side at the zoom, kept between 1 and kMaxSide.
template <typename ToPx>
int side(std::int32_t units, double zoom_percent, ToPx to_px) {
    const double zoomed = static_cast<double>(units) * std::clamp(zoom_percent, 1.0, 10000.0) / 100.0;
    const double limit = static_cast<double>(kMaxSide) * 5.0;  // beyond every side, in units of either axis
    return std::clamp(to_px(std::clamp(zoomed, -limit, limit)), 1, kMaxSide);
}

// Opaque images paint fastest; a transparent background keeps an alpha channel.
QImage make_image(std::int32_t width, std::int32_t height, std::uint32_t background, double zoom_percent) {
    ensure_gui();
    const QImage::Format format =
        to_qcolor(background).alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage image(side(width, zoom_percent, [](double u) { return rt::units_to_px_x(u); }),
                 side(height, zoom_percent, [](double u) { return rt::units_to_px_y(u); }), format);
    image.setDotsPerMeterX(kDotsPerMeter96);
    image.setDotsPerMeterY(kDotsPerMeter96);
    return image;
}

}  // namespace

ImageSurface::ImageSurface(std::int32_t width, std::int32_t height, std::uint32_t background, double zoom_percent)
    : image_(make_image(width, height, background, zoom_percent)),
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
