// The painter of reports over QPainter: primitives in layout units drawn onto any Qt paint device.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QFont>
#include <QPainter>

#include "platform/render/picture.h"
#include "platform/render/shaped_text.h"
#include "platform/runtime/report/report.h"

namespace render {

/// Paints report primitives onto an active QPainter. Layout units become device dots by one fixed factor
/// per axis (4.57 units a 96-dpi pixel across, 4 down), times the device's resolution and the zoom.
/// Empty or negative boxes draw nothing; a picture that cannot be read draws an empty frame with its name.
/// A text is one line, never wrapped, clipped to its box; alignment 3 spreads its spaces over the box.
class QtPainter final : public rt::ReportPainter {
public:
    /// `device_dpi` is the resolution of the painter's device; `zoom_percent` scales the whole report.
    /// With a `restart_device`, a painter that was ended begins on that device again at the next drawing;
    /// without one, drawing on an ended painter draws nothing.
    explicit QtPainter(QPainter& painter, double device_dpi = 96.0, double zoom_percent = 100.0,
                       QPaintDevice* restart_device = nullptr);

    /// The layout point drawn at the device's top-left (scroll positions, page origins).
    void set_origin(rt::ReportPoint origin);

    void draw_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont& font,
                   std::uint32_t color, std::int32_t alignment) override;
    void draw_line(rt::ReportPoint from, rt::ReportPoint to, const rt::ReportPen& pen) override;
    void draw_rectangle(const rt::ReportRect& box, const rt::ReportPen& pen, const rt::ReportBrush& brush) override;
    void draw_round_rectangle(const rt::ReportRect& box, std::int32_t ellipse_width, std::int32_t ellipse_height,
                              const rt::ReportPen& pen, const rt::ReportBrush& brush) override;
    void draw_ellipse(const rt::ReportRect& box, const rt::ReportPen& pen, const rt::ReportBrush& brush) override;
    void draw_image(const rt::ReportRect& box, const rt::String& filename, bool invert) override;
    void draw_border(const rt::ReportRect& box, std::int32_t code) override;
    void fill(const rt::ReportRect& box, std::uint32_t color) override;

private:
    bool ready();
    QRectF device_rect(const rt::ReportRect& box) const;
    QPointF device_point(rt::ReportPoint point) const;
    QPen qt_pen(const rt::ReportPen& pen) const;
    /// Takes up the pen and brush of a shape and answers its box inside the pen's half width; nothing for a
    /// box that draws nothing.
    std::optional<QRectF> shape_rect(const rt::ReportRect& box, const rt::ReportPen& pen, const rt::ReportBrush& brush);
    /// The Qt font of a layout font and its number in the painter's font table.
    std::size_t font_for(const rt::ReportFont& font);
    void draw_missing_picture(const QRectF& box, const rt::String& filename);
    // Draws a line with its spaces widened to fill the box; false when there is nothing to widen.
    bool draw_justified(const QRectF& rect, const QString& line);

    QPainter& painter_;
    QPaintDevice* restart_device_ = nullptr;
    double dots_per_px_ = 1.0;  // device dots for one 96-dpi pixel, zoom included
    double zoom_ = 1.0;
    rt::ReportPoint origin_{};
    PictureCache pictures_;
    std::vector<std::pair<rt::ReportFont, QFont>> fonts_;
    std::size_t last_font_ = 0;
    ShapedTexts shaped_;
};

/// The colour of a colour code (RGB as R + 256·G + 65536·B, system and transparent codes as the runtime
/// decodes them); transparent codes give a transparent colour.
QColor to_qcolor(std::uint32_t color);

}  // namespace render
