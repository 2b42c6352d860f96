// An image of a report area: the area's size in 96-dpi pixels, a background, and the report painter on it.
#pragma once

#include <cstdint>

#include <QImage>
#include <QPainter>

#include "platform/render/qt_painter.h"
#include "platform/runtime/report/report.h"

namespace render {

/// Paints a report area of `width` × `height` layout units onto an image (4.57 units a pixel across,
/// 4 down, times the zoom). Sizes are kept between 1 and 16384 pixels, so a zero, negative or huge area
/// still gives an image; a transparent background gives an image with an alpha channel. The painter stays valid for the
/// surface's life; drawing after `image()` goes on painting the same image.
class ImageSurface {
public:
    ImageSurface(std::int32_t width, std::int32_t height, std::uint32_t background = 16777215U,
                 double zoom_percent = 100.0);
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    /// The painter of the image; coordinates are layout units from the area's top-left.
    rt::ReportPainter& painter() { return painter_; }
    /// The same painter with its Qt operations (the origin).
    QtPainter& qt_painter() { return painter_; }
    /// Paints the whole image in the background colour again.
    void clear();
    /// Ends the current painting pass and answers the picture.
    const QImage& image();

private:
    QImage image_;
    std::uint32_t background_;
    QPainter qpainter_;
    QtPainter painter_;
};

}  // namespace render
