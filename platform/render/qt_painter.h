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
/// Into PDF, texts, fills and lines are held back and drawn together (a font's texts in one colour and
/// one band of the page as one run, a colour's fills at once, a pen's lines at once) before anything
/// that would touch them and at flush(): the owner of the PDF flushes before each new page.
class QtPainter final : public rt::ReportPainter {
public:
    /// `device_dpi` is the resolution of the painter's device; `zoom_percent` scales the whole report.
    /// With a `restart_device`, a painter that was ended begins on that device again at the next drawing;
    /// without one, drawing on an ended painter draws nothing.
    explicit QtPainter(QPainter& painter, double device_dpi = 96.0, double zoom_percent = 100.0,
                       QPaintDevice* restart_device = nullptr);

    ~QtPainter() override;
    QtPainter(const QtPainter&) = delete;
    QtPainter& operator=(const QtPainter&) = delete;

    /// The layout point drawn at the device's top-left (scroll positions, page origins).
    void set_origin(rt::ReportPoint origin);
    /// Draws the texts, fills and lines held back.
    void flush();

    void draw_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont& font, std::uint32_t color,
                   std::int32_t alignment) override;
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
    /// The font of the table's entry as the painter holds it for its device.
    const QFont& device_font(std::size_t font_id);
    /// True when drawing goes into PDF, where texts and fills are held back.
    bool holds() const;
    /// Draws what is held first when `area` (device dots) touches it: the fills and lines alone when it
    /// touches no held text. Held texts of `colour`, the one colour of what comes, may stay: either order
    /// paints the same.
    void before_drawing(const QRectF& area, std::optional<QRgb> colour = std::nullopt);
    bool touches_held_text(const QRectF& area, std::optional<QRgb> colour) const;
    // Holds a fill (no pen) or a line (a pen) back with the latest of its kind that nothing held since
    // lies under; `area` is what it covers.
    void hold_shape(const QRectF& area, const QPen* pen, QRgb colour, const QRectF& rect, const QLineF& line);
    void flush_shapes();
    // Holds a shaped line back, its top-left at `at`, cut to the band of `clip` when it has one.
    void hold(const ShapedLine& shaped, QPointF at, const QColor& colour, const QRectF& ink,
              const std::optional<QRectF>& clip);
    void draw_missing_picture(const QRectF& box, const rt::String& filename);
    // Draws a line with its spaces widened to fill the box; false when there is nothing to widen.
    bool draw_justified(const QRectF& rect, const QString& line);

    QPainter& painter_;
    QPaintDevice* restart_device_ = nullptr;
    double dots_per_px_ = 1.0;  // device dots for one 96-dpi pixel, zoom included
    double zoom_ = 1.0;
    rt::ReportPoint origin_{};
    PictureCache pictures_;
    struct Font {
        rt::ReportFont layout;
        QFont qt;
        std::optional<QFont> device;
    };
    std::vector<Font> fonts_;
    std::size_t last_font_ = 0;
    ShapedTexts shaped_;
    // Glyphs of one font in one colour waiting to be drawn, with the union of their ink; those cut to
    // their boxes share the boxes' top and bottom, and their ink lies inside their boxes across.
    struct HeldRun {
        QRawFont font;
        QRgb colour = 0;
        std::optional<QRectF> clip;
        QList<quint32> glyphs;
        QList<QPointF> positions;
        QRectF ink;
    };
    // Fills of one colour, or lines of one pen, none of the lines touching another.
    struct HeldShapes {
        std::optional<QPen> pen;
        QRgb colour = 0;
        QList<QRectF> rects;
        QList<QLineF> lines;
        std::vector<QRectF> areas;
        QRectF area;
    };
    std::vector<HeldRun> held_;
    std::vector<HeldShapes> held_shapes_;
    QRectF held_ink_;         // the union of the held texts' ink
    QRectF held_shape_area_;  // the union of the held shapes
    std::size_t held_shape_count_ = 0;
};

/// The colour of a colour code (RGB as R + 256·G + 65536·B, system and transparent codes as the runtime
/// decodes them); transparent codes give a transparent colour.
QColor to_qcolor(std::uint32_t color);

}  // namespace render
