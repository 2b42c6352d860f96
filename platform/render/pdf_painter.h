// The painter of report pages straight into PDF content: the texts' shaped glyph runs as text objects,
// shapes as path operators, pictures as image objects.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QFont>
#include <QRectF>

#include "platform/render/pdf_fonts.h"
#include "platform/render/picture.h"
#include "platform/render/shaped_text.h"
#include "platform/runtime/report/report.h"

class QPaintDevice;

namespace render {

/// Paints report primitives as PDF page content, placed as QtPainter places them on a PDF device: texts
/// shaped once on `device` (the resolution glyph positions are given in), one text object for a row of
/// texts, a font, size and colour set only where they change, a clip only round a text whose ink leaves
/// its box, and no fill of the page's white over a part of the page where nothing is drawn yet.
class PdfPainter final : public rt::ReportPainter {
public:
    PdfPainter(PdfFile& file, PdfFonts& fonts, QPaintDevice& device, double page_width_pt, double page_height_pt);

    /// Writes the page painted since the last one (its content stream and page object `page`, a kid of
    /// `parent`) and starts a blank page.
    void finish_page(std::uint32_t page, std::uint32_t parent);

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
    struct Stroke {
        double width = 0;  // points
        std::int32_t style = 0;
        int cap = 0;  // 0 butt, 2 square
        std::uint32_t rgb = 0;
    };
    // Geometry in points, y down from the page's top.
    QRectF rect_of(const rt::ReportRect& box) const;
    std::optional<Stroke> stroke_of(const rt::ReportPen& pen) const;
    void end_text();
    void set_fill(std::uint32_t rgb);
    void set_stroke(const Stroke& s);
    void forget_state();
    void set_font(std::size_t font, double size);
    std::pair<int, int> rows(const QRectF& area) const;
    void mark(const QRectF& area);
    bool blank(const QRectF& area) const;
    void point(double x, double y);
    void rect_path(const QRectF& r);
    void ellipse_path(const QRectF& r);
    void round_rect_path(const QRectF& r, double rx, double ry);
    // Fills the path just written with `brush` (its hatch clipped to the path), strokes it with `stroke`.
    void paint_path(const std::string& path, const rt::ReportBrush& brush, const std::optional<Stroke>& stroke,
                    const QRectF& area);
    void fill_rect(const QRectF& r, std::uint32_t rgb);
    void line(QPointF a, QPointF b, const Stroke& s);
    void show_glyphs(const ShapedLine& shaped, QPointF at_dots, double extra_per_space, std::uint32_t rgb,
                     const QString& text);
    std::size_t font_for(const rt::ReportFont& font);
    std::uint32_t image_object(const rt::String& filename, bool invert, const QImage& picture);

    PdfFile& file_;
    PdfFonts& fonts_;
    QPaintDevice& device_;
    double page_width_, page_height_;
    double pt_per_dot_;  // points a device dot
    std::string out_;
    std::set<std::size_t> page_fonts_;
    std::map<std::uint32_t, std::string> page_images_;  // object, name
    // The state of the content stream; negative or empty: not known.
    bool in_text_ = false;
    double line_x_ = 0, line_y_ = 0;  // where the text object's current line starts, in points
    bool slanted_line_ = false;
    long long fill_rgb_ = -1;
    std::optional<Stroke> stroke_;
    long long text_font_ = -1;
    double text_size_ = -1;
    // For each point-high row of the page, from where to where across something is drawn on it.
    std::vector<std::pair<double, double>> drawn_;

    struct Font {
        rt::ReportFont layout;
        QFont device;
    };
    std::vector<Font> layout_fonts_;
    ShapedTexts shaped_;
    PictureCache pictures_;
    std::map<std::pair<std::u16string, bool>, std::uint32_t> images_;
};

}  // namespace render
