// Report primitives as PDF content operators.
#include "platform/render/pdf_painter.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPaintDevice>

#include "platform/render/barcode.h"
#include "platform/render/font.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/colour.h"

namespace render {

namespace {

// Turns layout boxes, pens, brushes, texts and pictures into the operators of one page's content
// stream, collected in out_ until finish_page writes the stream and its page object. Boxes become
// points measured down from the page's top, and point() flips them to PDF's upward axis as they
// are written. The set_ methods write a colour, pen or font only when it differs from the last one
// written, so whatever changes the PDF's own state behind them has to restore or forget those
// fields. Text stays open between BT and ET across calls, and anything that draws a path or a
// picture must close it first through end_text. Drawing also marks the rows it covers, from which
// fill() tells whether a white area would show.
constexpr double kUnitsPerPxAcross = static_cast<double>(rt::kUnitsPerPxXTimes100) / 100.0;
constexpr double kUnitsPerPxDown = static_cast<double>(rt::kUnitsPerPxY);
constexpr double kPtPerPx = 72.0 / 96.0;
// Left lies above right, so the first mark() replaces both through min and max, and the overlap
// test in blank() fails for a row nobody has touched.
const std::pair<double, double> kNothing{1e300, -1e300};  // a row of the page with nothing drawn on it
constexpr double kKappa = 0.5522847498;                   // a quarter circle's control points
constexpr double kHatchStep = 8 * kPtPerPx;               // the distance of a hatch's lines
constexpr std::size_t kMaxFonts = 64;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kLightGrey = 0xC0C0C0;
constexpr std::uint32_t kBlack = 0;

bool transparent(std::uint32_t color) { return rt::decode_colour(color).kind == rt::ColourKind::Transparent; }

// 0xRRGGBB of a colour code.
std::uint32_t rgb_of(std::uint32_t color) {
    const rt::Colour c = rt::decode_colour(color);
    return (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

// Leaves a space after each component, so the caller adds only the operator. 0x808080 gives three
// times 128 / 255, about 0.502.
void append_rgb(std::string& out, std::uint32_t rgb) {
    for (int shift : {16, 8, 0}) {
        append_number(out, static_cast<double>((rgb >> shift) & 0xFF) / 255.0, 4);
        out += ' ';
    }
}

// Looks at the bytes themselves for the JPEG start marker, because they go into the PDF undecoded.
bool is_jpeg(const QByteArray& bytes) {
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8;
}

}  // namespace

// Device dots are used for shaped text only. At 600 dots per inch one dot is 72 / 600 = 0.12 pt,
// and the max keeps a device reporting 0 from dividing by zero.
PdfPainter::PdfPainter(PdfFile& file, PdfFonts& fonts, QPaintDevice& device, double page_width_pt,
                       double page_height_pt)
    : file_(file),
      fonts_(fonts),
      device_(device),
      page_width_(page_width_pt),
      page_height_(page_height_pt),
      pt_per_dot_(72.0 / std::max(1, device.logicalDpiX())),
      shaped_(1024, true) {
    // One row for each point of the page's height: 841.89 pt gives 842 rows. The lower bound of 1
    // keeps rows() from clamping to an empty range, the upper one bounds the memory.
    drawn_.assign(static_cast<std::size_t>(std::clamp(std::ceil(page_height_), 1.0, 20000.0)), kNothing);
    out_.reserve(1 << 16);
}

// A box without width or height gives an empty rectangle, which callers take as nothing to draw.
// The y values still run downwards here; only point() turns them over.
QRectF PdfPainter::rect_of(const rt::ReportRect& box) const {
    if (box.width <= 0 || box.height <= 0) return {};
    return {box.x / kUnitsPerPxAcross * kPtPerPx, box.y / kUnitsPerPxDown * kPtPerPx,
            box.width / kUnitsPerPxAcross * kPtPerPx, box.height / kUnitsPerPxDown * kPtPerPx};
}

// No value means that no outline is drawn: style 5 or a transparent colour. A width of 0 still
// gives one pixel, 0.75 pt. The style is clamped to 0 to 4 because set_stroke uses it as an index
// into its dash table.
std::optional<PdfPainter::Stroke> PdfPainter::stroke_of(const rt::ReportPen& pen) const {
    if (pen.style == 5 || transparent(pen.color)) return std::nullopt;
    // Widths count horizontal layout units; any visible pen is at least one pixel wide.
    const double px = std::max(1.0, std::min(static_cast<double>(pen.width), 1.0e6) / kUnitsPerPxAcross);
    return Stroke{px * kPtPerPx, std::clamp(pen.style, 0, 4), 0, rgb_of(pen.color)};
}

// PDF allows no path, q, Q or cm inside a text object, so this comes before each of them. Calling
// it with no text open does nothing.
void PdfPainter::end_text() {
    if (!in_text_) return;
    out_ += "ET\n";
    in_text_ = false;
}

void PdfPainter::set_fill(std::uint32_t rgb) {
    if (fill_rgb_ == rgb) return;
    append_rgb(out_, rgb);
    out_ += "rg\n";
    fill_rgb_ = rgb;
}

// Writes just the parts that differ from the last stroke written; an empty stroke_ differs in all
// of them.
void PdfPainter::set_stroke(const Stroke& s) {
    if (stroke_ && stroke_->rgb == s.rgb && stroke_->width == s.width && stroke_->style == s.style &&
        stroke_->cap == s.cap)
        return;
    if (!stroke_ || stroke_->rgb != s.rgb) {
        append_rgb(out_, s.rgb);
        out_ += "RG ";
    }
    if (!stroke_ || stroke_->width != s.width) {
        append_number(out_, s.width);
        out_ += " w ";
    }
    if (!stroke_ || stroke_->cap != s.cap) out_ += std::to_string(s.cap) + " J ";
    // Dash lengths are multiples of the pen width, so a new width needs the pattern written again
    // even when the style stays. Style 1 at 0.75 pt becomes dashes of 3 and gaps of 1.5.
    if (!stroke_ || stroke_->style != s.style || stroke_->width != s.width) {
        // Qt's dash patterns, in pen widths.
        static const std::vector<double> kDashes[] = {{}, {4, 2}, {1, 2}, {4, 2, 1, 2}, {4, 2, 1, 2, 1, 2}};
        out_ += '[';
        for (double d : kDashes[s.style]) {
            append_number(out_, d * s.width);
            out_ += ' ';
        }
        out_ += "] 0 d";
    }
    out_ += '\n';
    stroke_ = s;
}

void PdfPainter::set_font(std::size_t font, double size) {
    if (text_font_ == static_cast<long long>(font) && text_size_ == size) return;
    out_ += "/F" + std::to_string(font) + ' ';
    append_number(out_, size);
    out_ += " Tf\n";
    text_font_ = static_cast<long long>(font);
    text_size_ = size;
    // Reached only when the font or size changes. A new page must therefore start with the font
    // forgotten, or a font carried over from the page before would be missing from its resources.
    page_fonts_.insert(font);
}

// Sets values no real colour, font or size equals, so the next set_ calls write everything. Needed
// wherever the PDF's state may no longer be what the fields say, as after a Q or at the start of a
// page.
void PdfPainter::forget_state() {
    fill_rgb_ = -1;
    stroke_.reset();
    text_font_ = -1;
    text_size_ = -1;
}

// The rows of a point's height an area covers, its bottom edge left out: areas that only meet share none.
std::pair<int, int> PdfPainter::rows(const QRectF& area) const {
    const int count = static_cast<int>(drawn_.size());
    const int first = std::clamp(static_cast<int>(std::floor(area.top())), 0, count - 1);
    return {first, std::clamp(static_cast<int>(std::ceil(area.bottom())) - 1, first, count - 1)};
}

// Each row keeps a single span from its leftmost to its rightmost mark. Marks at 10 to 20 and at
// 80 to 90 make 30 to 40 count as drawn too, which costs at most a white fill that was not needed.
void PdfPainter::mark(const QRectF& area) {
    const auto [first, last] = rows(area);
    for (int y = first; y <= last; ++y) {
        auto& [left, right] = drawn_[static_cast<std::size_t>(y)];
        left = std::min(left, area.left());
        right = std::max(right, area.right());
    }
}

bool PdfPainter::blank(const QRectF& area) const {
    const auto [first, last] = rows(area);
    for (int y = first; y <= last; ++y) {
        const auto& [left, right] = drawn_[static_cast<std::size_t>(y)];
        // Strict comparisons: an area that merely touches the span's edge is still blank.
        if (left < area.right() && area.left() < right) return false;
    }
    return true;
}

// PDF's origin is the bottom left corner, so on a page 842 pt high a y of 100 is written as 742.
// The trailing space lets the next number or operator follow directly.
void PdfPainter::point(double x, double y) {
    append_number(out_, x);
    out_ += ' ';
    append_number(out_, page_height_ - y);
    out_ += ' ';
}

void PdfPainter::rect_path(const QRectF& r) {
    // The re operator takes a corner and sizes that grow upwards, hence the bottom left corner
    // with a positive height.
    point(r.left(), r.bottom());
    append_number(out_, r.width());
    out_ += ' ';
    append_number(out_, r.height());
    out_ += " re\n";
}

// Four Bézier quarters, starting at the rightmost point and passing the bottom, the left and the
// top. With a radius of 10 the control points lie about 5.52 from the axes.
void PdfPainter::ellipse_path(const QRectF& r) {
    const double cx = r.center().x(), cy = r.center().y(), rx = r.width() / 2, ry = r.height() / 2;
    const double kx = rx * kKappa, ky = ry * kKappa;
    point(cx + rx, cy);
    out_ += "m\n";
    const auto curve = [this](double x1, double y1, double x2, double y2, double x3, double y3) {
        point(x1, y1);
        point(x2, y2);
        point(x3, y3);
        out_ += "c\n";
    };
    curve(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    curve(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    curve(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    curve(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    out_ += "h\n";
}

// Expects radii of at most half the sides, as draw_round_rectangle clamps them; larger ones would
// make the straight parts run backwards. A zero radius in either direction gives a plain
// rectangle.
void PdfPainter::round_rect_path(const QRectF& r, double rx, double ry) {
    if (rx <= 0 || ry <= 0) {
        rect_path(r);
        return;
    }
    // Distances of the control points from the corner, not from the arc's centre: a radius of 10
    // gives about 4.48.
    const double kx = rx * (1 - kKappa), ky = ry * (1 - kKappa);
    const double l = r.left(), t = r.top(), rt_ = r.right(), b = r.bottom();
    const auto curve = [this](double x1, double y1, double x2, double y2, double x3, double y3) {
        point(x1, y1);
        point(x2, y2);
        point(x3, y3);
        out_ += "c\n";
    };
    point(l + rx, t);
    out_ += "m\n";
    point(rt_ - rx, t);
    out_ += "l\n";
    curve(rt_ - kx, t, rt_, t + ky, rt_, t + ry);
    point(rt_, b - ry);
    out_ += "l\n";
    curve(rt_, b - ky, rt_ - kx, b, rt_ - rx, b);
    point(l + rx, b);
    out_ += "l\n";
    curve(l + kx, b, l, b - ky, l, b - ry);
    point(l, t + ry);
    out_ += "l\n";
    curve(l, t + ky, l + kx, t, l + rx, t);
    out_ += "h\n";
}

// Takes the path as text because it may be needed twice, once to fill or clip and once to stroke:
// painting a path uses it up. The outline comes last, so that the fill does not cover its inner
// half.
void PdfPainter::paint_path(const std::string& path, const rt::ReportBrush& brush, const std::optional<Stroke>& stroke,
                            const QRectF& area) {
    end_text();
    // Hatch 7 means no fill, 0 to 5 are line patterns, and 6 or any number above 7 fills solid.
    const bool filled = brush.hatch != 7 && !transparent(brush.color);
    if (filled && brush.hatch >= 6) {
        set_fill(rgb_of(brush.color));
        out_ += path;
        out_ += "f\n";
    } else if (filled) {
        // A hatch: thin lines of the brush's colour across the shape, cut to it.
        out_ += "q\n";
        out_ += path;
        out_ += "W n\n";
        forget_state();
        set_stroke({kPtPerPx, 0, 0, rgb_of(brush.color)});
        const double l = area.left(), t = area.top(), w = area.width(), h = area.height();
        // Rounded up, so the last line falls on or beyond the far edge, where the clip cuts it. A
        // height of 20 pt gives 4 steps of 6 pt, with lines from 0 to 24.
        const int h_steps = static_cast<int>(std::ceil(h / kHatchStep)),
                  w_steps = static_cast<int>(std::ceil(w / kHatchStep));
        // Diagonals run at 45 degrees and shift sideways by the full height, so their starts must
        // span width plus height to reach both far corners. For 30 by 20 pt that is 9 steps, up to
        // 54 pt.
        const int d_steps = static_cast<int>(std::ceil((w + h) / kHatchStep));
        const auto seg = [this](double x1, double y1, double x2, double y2) {
            point(x1, y1);
            out_ += "m ";
            point(x2, y2);
            out_ += "l\n";
        };
        const bool horizontal = brush.hatch == 0 || brush.hatch == 4, vertical = brush.hatch == 1 || brush.hatch == 4;
        const bool fdiag = brush.hatch == 2 || brush.hatch == 5, bdiag = brush.hatch == 3 || brush.hatch == 5;
        for (int i = 0; horizontal && i <= h_steps; ++i) seg(l, t + i * kHatchStep, l + w, t + i * kHatchStep);
        for (int i = 0; vertical && i <= w_steps; ++i) seg(l + i * kHatchStep, t, l + i * kHatchStep, t + h);
        for (int i = 0; fdiag && i <= d_steps; ++i) seg(l + i * kHatchStep - h, t, l + i * kHatchStep, t + h);
        for (int i = 0; bdiag && i <= d_steps; ++i) seg(l + i * kHatchStep, t, l + i * kHatchStep - h, t + h);
        out_ += "S\nQ\n";
        // Q brings back the stroke from before the q, while stroke_ holds the hatch's pen. Without
        // this the outline below could skip operators it needs.
        forget_state();
    }
    if (stroke) {
        set_stroke(*stroke);
        out_ += path;
        out_ += "S\n";
    }
    // A shape with neither fill nor outline leaves no mark, so a later white fill over it can
    // still be left out.
    if (filled || stroke) mark(area);
}

void PdfPainter::fill_rect(const QRectF& r, std::uint32_t rgb) {
    if (r.isEmpty()) return;
    end_text();
    set_fill(rgb);
    rect_path(r);
    out_ += "f\n";
    mark(r);
}

void PdfPainter::line(QPointF a, QPointF b, const Stroke& s) {
    end_text();
    set_stroke(s);
    point(a.x(), a.y());
    out_ += "m ";
    point(b.x(), b.y());
    out_ += "l S\n";
    const double half = s.width / 2;
    // A horizontal or vertical line spans no area by itself, so half the pen is added on every
    // side. The normalizing allows for ends given in either order.
    mark(QRectF(a, b).normalized().adjusted(-half, -half, half, half));
}

// The index returned also keys the shaped lines. It holds only until a later call finds the table
// full and starts it afresh.
std::size_t PdfPainter::font_for(const rt::ReportFont& font) {
    for (std::size_t i = 0; i < layout_fonts_.size(); ++i) {
        if (same_font(font, layout_fonts_[i].layout)) return i;
    }
    if (layout_fonts_.size() >= kMaxFonts) {
        layout_fonts_.clear();
        // Shaped lines are looked up by font index, and the indexes are about to be given out
        // again. Keeping them would show a text with the glyphs of another font.
        shaped_.clear();
    }
    layout_fonts_.push_back(Font{font, QFont(to_zoomed_font(font, 1.0), &device_)});
    return layout_fonts_.size() - 1;
}

void PdfPainter::draw_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont& font,
                           std::uint32_t color, std::int32_t alignment) {
    const QRectF rect = rect_of(box);
    if (rect.isEmpty() || text.empty() || transparent(color)) return;
    const std::uint32_t rgb = rgb_of(color);
    if (is_barcode_face(font)) {
        if (const auto symbol = encode_code128(text)) {
            // The symbol is stretched to the box's full width: 100 modules in 75 pt make each
            // module 0.75 pt wide. A text that cannot be encoded falls through and is drawn as
            // ordinary text.
            const double module = rect.width() / symbol->width;
            for (const Code128::Bar& bar : symbol->bars)
                fill_rect(QRectF(rect.left() + bar.x * module, rect.top(), bar.width * module, rect.height()), rgb);
            return;
        }
    }
    const std::size_t font_id = font_for(font);
    const QString line = to_qstring(text);
    const ShapedLine& shaped = shaped_.line(line, layout_fonts_[font_id].device, font_id, &device_);
    // In device dots from here, as the glyph runs are.
    const double k = pt_per_dot_;
    const QRectF box_dots(rect.left() / k, rect.top() / k, rect.width() / k, rect.height() / k);
    double x = box_dots.left();
    double extra = 0;
    // Alignment 1 is right, 2 centred, 3 justified, anything else left. Justifying shares the free
    // width among the spaces: 100 dots over 4 spaces add 25 each. Without spaces or free width the
    // text stays at the left.
    if (alignment == 1) x = box_dots.right() - shaped.width;
    else if (alignment == 2) x = box_dots.left() + (box_dots.width() - shaped.width) / 2.0;
    else if (alignment == 3) {
        const auto gaps = static_cast<double>(line.count(u' '));
        if (gaps > 0 && box_dots.width() > shaped.width) extra = (box_dots.width() - shaped.width) / gaps;
    }
    const QPointF at(x, box_dots.top());
    const QRectF ink = shaped.ink.translated(at);
    // Unjustified text goes unclipped if either its layout box or its ink fits the box, which
    // spares a q and Q for most overhangs that would not show. Justified text is clipped whatever
    // its size.
    const bool clip = extra > 0 || (!box_dots.contains(QRectF(x, box_dots.top(), shaped.width, shaped.height)) &&
                                    !box_dots.contains(ink));
    // The font and colour of a clipped text are set before its q, so that they hold after its Q too.
    long long saved_fill = -1, saved_font = -1;
    double saved_size = -1;
    std::optional<Stroke> saved_stroke;
    if (clip) {
        end_text();
        if (!shaped.runs.isEmpty()) {
            const QRawFont raw = shaped.runs.front().rawFont();
            set_font(fonts_.font_of(raw), raw.pixelSize() * k);
        }
        set_fill(rgb);
        saved_fill = fill_rgb_;
        saved_font = text_font_;
        saved_size = text_size_;
        // The stroke is only remembered, not set, since an underline or strikeout drawn inside the
        // q may change it.
        saved_stroke = stroke_;
        out_ += "q\n";
        rect_path(rect);
        out_ += "W n\n";
    }
    show_glyphs(shaped, at, extra, rgb, line);
    if (font.underline || font.strikethrough) {
        const QFontMetricsF metrics(layout_fonts_[font_id].device, &device_);
        const Stroke s{std::max(metrics.lineWidth(), 1.0) * k, 0, 0, rgb};
        // Takes in the width that justifying adds, so the lines run under the spread text and not
        // just its natural width.
        const double right = (x + shaped.width + extra * static_cast<double>(line.count(u' '))) * k;
        const double baseline = (box_dots.top() + metrics.ascent()) * k;
        if (font.underline) {
            const double y = baseline + metrics.underlinePos() * k;
            this->line(QPointF(x * k, y), QPointF(right, y), s);
        }
        if (font.strikethrough) {
            const double y = baseline - metrics.strikeOutPos() * k;
            this->line(QPointF(x * k, y), QPointF(right, y), s);
        }
    }
    if (clip) {
        // A text object has to end inside the q that holds it, so ET must come before Q.
        end_text();
        out_ += "Q\n";
        // What was set inside the q is undone: the state is the one before it again.
        fill_rgb_ = saved_fill;
        text_font_ = saved_font;
        text_size_ = saved_size;
        stroke_ = saved_stroke;
        mark(rect);
    } else {
        // The ink was measured in device dots, while the drawn rows count points.
        mark(QRectF(ink.left() * k, ink.top() * k, ink.width() * k, ink.height() * k));
    }
}

// Writes the runs at `at`, given in device dots, and leaves the text object open. The next
// unclipped text can then go on in it with a short move from line_x_ and line_y_, the start of the
// last line written.
void PdfPainter::show_glyphs(const ShapedLine& shaped, QPointF at, double extra_per_space, std::uint32_t rgb,
                             const QString& text) {
    const double k = pt_per_dot_;
    std::vector<std::uint32_t> glyphs;
    for (const QGlyphRun& run : shaped.runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> ids = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // The shorter of the two lists decides, so that neither is read past its end.
        const qsizetype n = std::min(ids.size(), positions.size());
        if (n == 0) continue;
        const std::size_t font = fonts_.font_of(raw);
        const double size = raw.pixelSize() * k;
        if (!in_text_) {
            out_ += "BT\n";
            in_text_ = true;
            // BT resets the text matrix, so the first move of a text object counts from the page's
            // origin.
            line_x_ = line_y_ = 0;
            slanted_line_ = false;
        }
        set_font(font, size);
        set_fill(rgb);
        // Looked up for each run, since runs may come from different faces and a glyph id means
        // something only within its own.
        quint32 space = 0;
        if (extra_per_space > 0) {
            int one = 1;
            const QChar blank(u' ');
            raw.glyphIndexesForChars(&blank, 1, &space, &one);
        }
        glyphs.assign(ids.begin(), ids.begin() + n);
        fonts_.map_text(font, glyphs.data(), glyphs.size(), text);
        // One Tm for a baseline; TJ numbers where a glyph lies away from where the advance before it ends.
        double pen_x = 0, baseline = 0, spread = 0;
        bool open = false;
        for (qsizetype i = 0; i < n; ++i) {
            const double gx = (at.x() + positions[i].x() + spread) * k;
            const double gy = (at.y() + positions[i].y()) * k;
            double placed = pen_x;
            // A glyph whose baseline differs by more than a thousandth of a point starts a new
            // line of its own.
            if (!open || std::abs(gy - baseline) > 1e-3) {
                if (open) out_ += "> ] TJ\n";
                // Each line from the last one's start, in hundredths of a point: rows repeat their moves. A
                // slanted line, and the one after it, is placed whole, as moves would slant with it.
                const double x_to = std::round(gx * 100) / 100, y_to = std::round((page_height_ - gy) * 100) / 100;
                const bool slant = fonts_.slanted(font);
                if (slant || slanted_line_) {
                    // The 0.3 shifts each point to the right by 0.3 of its height above the
                    // baseline, which leans the glyphs. Upright text after it needs the plain
                    // matrix to end the slant.
                    out_ += slant ? "1 0 0.3 1 " : "1 0 0 1 ";
                    append_number(out_, x_to, 2);
                    out_ += ' ';
                    append_number(out_, y_to, 2);
                    out_ += " Tm [<";
                } else {
                    append_number(out_, x_to - line_x_, 2);
                    out_ += ' ';
                    append_number(out_, y_to - line_y_, 2);
                    out_ += " Td [<";
                }
                slanted_line_ = slant;
                // Keeps the rounded position, the one actually written, so that the rounding of
                // successive moves does not add up.
                line_x_ = x_to;
                line_y_ = y_to;
                open = true;
                baseline = gy;
                placed = gx;
            } else if (const double gap = gx - pen_x; std::abs(gap) > size * 5e-4) {
                out_ += "> ";
                // TJ subtracts its numbers, in thousandths of the size, hence the sign: a gap of
                // 0.5 pt at 10 pt is written as -50.
                append_number(out_, -gap * 1000.0 / size, 2);
                out_ += " <";
                placed = gx;
            }
            static constexpr char kHex[] = "0123456789ABCDEF";
            // Two bytes for each glyph, as four hex digits with leading zeros: glyph 36 becomes
            // 0024.
            const unsigned id = ids[i] & 0xFFFF;
            const char hex[4] = {kHex[id >> 12], kHex[(id >> 8) & 15], kHex[(id >> 4) & 15], kHex[id & 15]};
            out_.append(hex, 4);
            // Advances by the width the font declares, as a viewer will. A width of 556 at 10 pt
            // moves the pen 5.56 pt.
            pen_x = placed + fonts_.width(font, ids[i]) * size / 1000.0;
            // Added after the space itself, so only the glyphs behind it move. pen_x does not
            // include it, which makes it appear as a TJ number before the next glyph.
            if (extra_per_space > 0 && ids[i] == space) spread += extra_per_space;
        }
        if (open) out_ += "> ] TJ\n";
    }
}

void PdfPainter::draw_line(rt::ReportPoint from, rt::ReportPoint to, const rt::ReportPen& pen) {
    const auto s = stroke_of(pen);
    if (!s) return;
    const auto pt = [](rt::ReportPoint p) {
        return QPointF(p.x / kUnitsPerPxAcross * kPtPerPx, p.y / kUnitsPerPxDown * kPtPerPx);
    };
    line(pt(from), pt(to), *s);
}

void PdfPainter::draw_rectangle(const rt::ReportRect& box, const rt::ReportPen& pen, const rt::ReportBrush& brush) {
    const QRectF r = rect_of(box);
    if (r.isEmpty()) return;
    const auto s = stroke_of(pen);
    // The outline is centred on its path, so moving the path in by half the pen keeps the whole
    // line inside the box.
    const double inset = s ? s->width / 2 : 0.0;
    const QRectF inner = r.adjusted(inset, inset, -inset, -inset);
    // The path methods append to out_, so the page's content is set aside while they build the
    // path alone. Everything written between here and its return would end up in the path. The
    // clear is needed because a moved-from string has no definite content.
    std::string before = std::move(out_);
    out_.clear();
    rect_path(inner);
    const std::string path = std::move(out_);
    out_ = std::move(before);
    paint_path(path, brush, s, r);
}

void PdfPainter::draw_round_rectangle(const rt::ReportRect& box, std::int32_t ellipse_width,
                                      std::int32_t ellipse_height, const rt::ReportPen& pen,
                                      const rt::ReportBrush& brush) {
    const QRectF r = rect_of(box);
    if (r.isEmpty()) return;
    const auto s = stroke_of(pen);
    const double inset = s ? s->width / 2 : 0.0;
    const QRectF inner = r.adjusted(inset, inset, -inset, -inset);
    // The corner is given as a full ellipse, so half of it is the radius; a sign is ignored. The
    // inner max keeps the clamp's upper bound from falling below 0 when the pen is wider than the
    // box.
    const double rx = std::clamp(std::abs(ellipse_width) / kUnitsPerPxAcross * kPtPerPx / 2.0, 0.0,
                                 std::max(0.0, inner.width() / 2.0));
    const double ry = std::clamp(std::abs(ellipse_height) / kUnitsPerPxDown * kPtPerPx / 2.0, 0.0,
                                 std::max(0.0, inner.height() / 2.0));
    std::string before = std::move(out_);
    out_.clear();
    round_rect_path(inner, rx, ry);
    const std::string path = std::move(out_);
    out_ = std::move(before);
    paint_path(path, brush, s, r);
}

void PdfPainter::draw_ellipse(const rt::ReportRect& box, const rt::ReportPen& pen, const rt::ReportBrush& brush) {
    const QRectF r = rect_of(box);
    if (r.isEmpty()) return;
    const auto s = stroke_of(pen);
    const double inset = s ? s->width / 2 : 0.0;
    std::string before = std::move(out_);
    out_.clear();
    ellipse_path(r.adjusted(inset, inset, -inset, -inset));
    const std::string path = std::move(out_);
    out_ = std::move(before);
    paint_path(path, brush, s, r);
}

// Each file is embedded once as it is and once inverted, however many pages show it. The object
// number is stored before its stream is written, and later calls return it without looking at
// `picture`.
std::uint32_t PdfPainter::image_object(const rt::String& filename, bool invert, const QImage& picture) {
    const auto key = std::make_pair(filename.str(), invert);
    if (const auto it = images_.find(key); it != images_.end()) return it->second;
    const std::uint32_t object = file_.reserve();
    images_.emplace(key, object);
    // A JPEG file shown as it is read goes in as it is.
    if (!invert) {
        QFile f(picture_path(filename));
        QImageReader reader(picture_path(filename));
        // Turned on so that the reader reports the rotation stored in the file. The raw bytes
        // would be shown unturned in a PDF, so a picture with such a rotation takes the pixel
        // route below.
        reader.setAutoTransform(true);
        if (f.open(QIODevice::ReadOnly) && reader.format() == "jpeg" &&
            reader.transformation() == QImageIOHandler::TransformationNone &&
            (picture.format() == QImage::Format_Grayscale8 || picture.format() == QImage::Format_RGB32)) {
            const QByteArray bytes = f.readAll();
            if (is_jpeg(bytes)) {
                const std::string space = picture.format() == QImage::Format_Grayscale8 ? "/DeviceGray" : "/DeviceRGB";
                file_.stream(object,
                             "/Type /XObject /Subtype /Image /Width " + std::to_string(picture.width()) + " /Height " +
                                 std::to_string(picture.height()) + " /ColorSpace " + space +
                                 " /BitsPerComponent 8 /Filter /DCTDecode",
                             std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), true);
                return object;
            }
        }
    }
    // Alpha is kept unmultiplied, as the colours and the mask go into separate images.
    QImage rgb = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // Inverts the colours only; Qt's default mode leaves alpha as it is.
    if (invert) rgb.invertPixels();
    const auto w = static_cast<std::size_t>(rgb.width()), h = static_cast<std::size_t>(rgb.height());
    std::string colour, alpha;
    colour.reserve(w * h * 3);
    for (std::size_t y = 0; y < h; ++y) {
        // Rows are fetched one by one because Qt pads them to four bytes: 5 pixels of 3 bytes take
        // 16, not 15, and the padding must not reach the stream.
        const uchar* row = rgb.constScanLine(static_cast<int>(y));
        for (std::size_t x = 0; x < w; ++x) {
            if (picture.hasAlphaChannel()) {
                colour.append(reinterpret_cast<const char*>(row + 4 * x), 3);
                alpha += static_cast<char>(row[4 * x + 3]);
            } else {
                colour.append(reinterpret_cast<const char*>(row + 3 * x), 3);
            }
        }
    }
    std::string dictionary = "/Type /XObject /Subtype /Image /Width " + std::to_string(w) + " /Height " +
                             std::to_string(h) + " /ColorSpace /DeviceRGB /BitsPerComponent 8";
    if (!alpha.empty()) {
        // PDF image samples carry no alpha, so it becomes a grey image of the same size that the
        // picture names as its soft mask.
        const std::uint32_t mask = file_.reserve();
        file_.stream(mask,
                     "/Type /XObject /Subtype /Image /Width " + std::to_string(w) + " /Height " + std::to_string(h) +
                         " /ColorSpace /DeviceGray /BitsPerComponent 8",
                     alpha);
        dictionary += " /SMask " + std::to_string(mask) + " 0 R";
    }
    file_.stream(object, dictionary, colour);
    return object;
}

void PdfPainter::draw_image(const rt::ReportRect& box, const rt::String& filename, bool invert) {
    const QRectF r = rect_of(box);
    if (r.isEmpty()) return;
    const QImage& picture = pictures_.find(filename);
    if (picture.isNull()) {
        // An empty grey frame with the file's name.
        const Stroke frame{kPtPerPx, 0, 0, kGrey};
        const double h = kPtPerPx / 2;
        end_text();
        set_stroke(frame);
        rect_path(r.adjusted(h, h, -h, -h));
        out_ += "S\n";
        mark(r);
        QString name = to_qstring(filename);
        // QFileInfo splits at backslashes on Windows only. With them turned, "pics\logo.bmp" gives
        // "logo.bmp" everywhere.
        name.replace(u'\\', u'/');
        rt::ReportFont f;
        f.height = -8;
        // Leaves a margin of 9 units at the sides and 8 above and below. In a box too small for it
        // the size becomes 0, and draw_text then draws nothing.
        const rt::ReportRect inside{box.x + 9, box.y + 8, std::max(0, box.width - 18), std::max(0, box.height - 16)};
        draw_text(inside, from_qstring(QFileInfo(name).fileName()), f, 0, 0);
        return;
    }
    end_text();
    const std::uint32_t object = image_object(filename, invert, picture);
    std::string& name = page_images_[object];
    // The lookup above has already added the entry, so the first picture of a page is Im1. Names
    // are unique within a page only, which is enough as each page lists its own.
    if (name.empty()) name = "Im" + std::to_string(page_images_.size());
    // A picture fills the unit square, so the matrix scales it to the box and moves it to the
    // bottom left corner. Q undoes the matrix alone, and the remembered colours and fonts stay
    // right.
    out_ += "q ";
    append_number(out_, r.width());
    out_ += " 0 0 ";
    append_number(out_, r.height());
    out_ += ' ';
    point(r.left(), r.bottom());
    out_ += "cm /" + name + " Do Q\n";
    mark(r);
}

void PdfPainter::draw_border(const rt::ReportRect& box, std::int32_t code) {
    const QRectF rect = rect_of(box);
    if (rect.isEmpty() || code < 1 || code > 6) return;
    const double px = kPtPerPx;
    // Half a pixel outwards, so that a line one pixel wide runs just outside the box and covers
    // none of its content.
    const QRectF outer = rect.adjusted(-px / 2, -px / 2, px / 2, px / 2);
    const auto frame = [&](std::uint32_t rgb, double width, const QRectF& r) {
        end_text();
        set_stroke({width, 0, 0, rgb});
        rect_path(r);
        out_ += "S\n";
        mark(r.adjusted(-width, -width, width, width));
    };
    const auto edges = [&](std::uint32_t top_left, std::uint32_t bottom_right, const QRectF& r) {
        // Cap 2 extends each end by half the pen, which closes the corners. The bottom right
        // colour is drawn last and so wins where the two meet.
        const Stroke a{px, 0, 2, top_left}, b{px, 0, 2, bottom_right};
        line(r.bottomLeft(), r.topLeft(), a);
        line(r.topLeft(), r.topRight(), a);
        line(r.topRight(), r.bottomRight(), b);
        line(r.bottomRight(), r.bottomLeft(), b);
    };
    switch (code) {
        case 1:  // shadow box
            // Both shadow strips start 3 pixels in and overlap at the bottom right corner. The
            // frame follows them, as it runs over their inner edge.
            fill_rect(QRectF(rect.left() + 3 * px, rect.bottom(), rect.width(), 3 * px), kGrey);
            fill_rect(QRectF(rect.right(), rect.top() + 3 * px, 3 * px, rect.height()), kGrey);
            frame(kBlack, px, outer);
            break;
        case 2:  // box
            frame(kBlack, px, outer);
            break;
        case 3:  // resize frame
            // The 3 pixel line is centred 1.5 pixels outside, so its inner edge lies on the box.
            frame(kLightGrey, 3 * px, rect.adjusted(-1.5 * px, -1.5 * px, 1.5 * px, 1.5 * px));
            break;
        case 4:  // underline
            line(outer.bottomLeft(), outer.bottomRight(), {px, 0, 0, kBlack});
            break;
        case 5:  // lowered
            edges(kGrey, kWhite, outer);
            edges(kBlack, kLightGrey, outer.adjusted(px, px, -px, -px));
            break;
        default:  // raised
            edges(kWhite, kGrey, outer);
            break;
    }
}

void PdfPainter::fill(const rt::ReportRect& box, std::uint32_t color) {
    const QRectF r = rect_of(box);
    if (r.isEmpty() || transparent(color)) return;
    const std::uint32_t rgb = rgb_of(color);
    // The page's own white where nothing is drawn yet shows nothing.
    if (rgb == kWhite && blank(r)) return;
    fill_rect(r, rgb);
}

// Writes the page under the object number the caller gives and resets what belongs to one page.
// Embedded pictures, layout fonts and shaped lines are kept for the next.
void PdfPainter::finish_page(std::uint32_t page, std::uint32_t parent) {
    end_text();
    const std::uint32_t content = file_.reserve();
    file_.stream(content, "", out_);
    std::string p = "<< /Type /Page /Parent " + std::to_string(parent) + " 0 R /MediaBox [0 0 ";
    append_number(p, page_width_);
    p += ' ';
    append_number(p, page_height_);
    p += "] /Resources << /ProcSet [/PDF /Text /ImageB /ImageC]";
    if (!page_fonts_.empty()) {
        p += " /Font <<";
        for (const std::size_t f : page_fonts_)
            p += " /F" + std::to_string(f) + ' ' + std::to_string(fonts_.object(f)) + " 0 R";
        p += " >>";
    }
    if (!page_images_.empty()) {
        p += " /XObject <<";
        for (const auto& [object, name] : page_images_) p += " /" + name + ' ' + std::to_string(object) + " 0 R";
        p += " >>";
    }
    p += " >> /Contents " + std::to_string(content) + " 0 R >>";
    file_.object(page, p);
    out_.clear();
    page_fonts_.clear();
    page_images_.clear();
    std::fill(drawn_.begin(), drawn_.end(), kNothing);
    in_text_ = false;
    // A new content stream starts with PDF's default colours and no font, so nothing remembered
    // from this page holds in the next.
    forget_state();
}

}  // namespace render
