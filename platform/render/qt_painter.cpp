// Report primitives onto QPainter: unit conversion, pens, brushes, texts, pictures and borders.
#include "platform/render/qt_painter.h"

#include <algorithm>
#include <cmath>

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintEngine>

#include "platform/render/barcode.h"
#include "platform/render/font.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/colour.h"

namespace render {

namespace {

// The across constant is stored in hundredths, hence the division. Across and down have separate
// scales, so a width must not be converted with the factor for heights.
constexpr double kUnitsPerPxAcross = static_cast<double>(rt::kUnitsPerPxXTimes100) / 100.0;
constexpr double kUnitsPerPxDown = static_cast<double>(rt::kUnitsPerPxY);

bool transparent(std::uint32_t color) { return rt::decode_colour(color).kind == rt::ColourKind::Transparent; }

const QColor kFrameGrey(128, 128, 128);
const QColor kShadowGrey(128, 128, 128);
const QColor kLightGrey(192, 192, 192);

// A style outside 1 to 5 gives a solid line.
Qt::PenStyle qt_pen_style(std::int32_t style) {
    switch (style) {
        case 1: return Qt::DashLine;
        case 2: return Qt::DotLine;
        case 3: return Qt::DashDotLine;
        case 4: return Qt::DashDotDotLine;
        case 5: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

QBrush qt_brush(const rt::ReportBrush& brush) {
    // Hatch 7 and a transparent colour both mean no fill. Any other hatch outside 0 to 5 ends in
    // the solid pattern below.
    if (brush.hatch == 7 || transparent(brush.color)) return Qt::NoBrush;
    const QColor colour = to_qcolor(brush.color);
    switch (brush.hatch) {
        case 0: return {colour, Qt::HorPattern};
        case 1: return {colour, Qt::VerPattern};
        case 2: return {colour, Qt::FDiagPattern};
        case 3: return {colour, Qt::BDiagPattern};
        case 4: return {colour, Qt::CrossPattern};
        case 5: return {colour, Qt::DiagCrossPattern};
        default: return {colour, Qt::SolidPattern};
    }
}

// Alignment 3, justified, comes out as left here. draw_text tries draw_justified first, and a line
// that cannot be stretched is drawn with these flags on raster devices.
int text_flags(std::int32_t alignment) {
    const int flags = Qt::AlignTop | Qt::TextSingleLine;
    switch (alignment) {
        case 1: return flags | Qt::AlignRight;
        case 2: return flags | Qt::AlignHCenter;
        default: return flags | Qt::AlignLeft;
    }
}

// QRectF::intersects, inline: the held texts are tested against every shape drawn.
bool overlaps(const QRectF& a, const QRectF& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap. An empty
    // rectangle overlaps nothing, which lets the reset totals held_ink_ and held_shape_area_ turn
    // every test away at once.
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom() &&
           !a.isEmpty() && !b.isEmpty();
}

// Runs of texts, and shapes, held at most at once: what comes is tested against each.
constexpr std::size_t kMaxHeld = 2048;
constexpr std::size_t kShapesPerBatch = 64;

// Fonts a painter keeps at once; a report uses a handful.
constexpr std::size_t kMaxFonts = 64;

}  // namespace

QColor to_qcolor(std::uint32_t color) {
    const rt::Colour decoded = rt::decode_colour(color);
    if (decoded.kind == rt::ColourKind::Transparent) return Qt::transparent;
    return {decoded.r, decoded.g, decoded.b};
}

// One layout pixel is 1/96 inch times the zoom: at 192 dpi and 150 percent, dots_per_px_ is 192 /
// 96 * 1.5 = 3. The limits keep it above zero for any input. zoom_ is kept apart because fonts are
// scaled by the zoom alone.
QtPainter::QtPainter(QPainter& painter, double device_dpi, double zoom_percent, QPaintDevice* restart_device)
    : painter_(painter),
      restart_device_(restart_device),
      dots_per_px_(std::max(device_dpi, 1.0) / 96.0 * std::clamp(zoom_percent, 1.0, 10000.0) / 100.0),
      zoom_(std::clamp(zoom_percent, 1.0, 10000.0) / 100.0) {}

// Called first by the drawing methods. It starts a painter that is not active on the restart
// device; with no such device, or if begin fails, the caller draws nothing. The hint is set again
// because begin resets the painter's state.
bool QtPainter::ready() {
    if (painter_.isActive()) return true;
    if (restart_device_ == nullptr || !painter_.begin(restart_device_)) return false;
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    return true;
}

void QtPainter::set_origin(rt::ReportPoint origin) { origin_ = origin; }

// The coordinate becomes a double before the origin is subtracted, so points far apart cannot
// overflow an integer.
QPointF QtPainter::device_point(rt::ReportPoint point) const {
    return {(static_cast<double>(point.x) - origin_.x) / kUnitsPerPxAcross * dots_per_px_,
            (static_cast<double>(point.y) - origin_.y) / kUnitsPerPxDown * dots_per_px_};
}

QRectF QtPainter::device_rect(const rt::ReportRect& box) const {
    // A box without width or height gives a null rectangle, which the drawing methods test with
    // isEmpty to draw nothing.
    if (box.width <= 0 || box.height <= 0) return {};
    const QPointF top_left = device_point({box.x, box.y});
    return {top_left,
            QSizeF(box.width / kUnitsPerPxAcross * dots_per_px_, box.height / kUnitsPerPxDown * dots_per_px_)};
}

QPen QtPainter::qt_pen(const rt::ReportPen& pen) const {
    const Qt::PenStyle style = qt_pen_style(pen.style);
    if (style == Qt::NoPen || transparent(pen.color)) return Qt::NoPen;
    // Widths count horizontal layout units; any visible pen is at least one pixel wide.
    const double px = std::max(1.0, std::min(static_cast<double>(pen.width), 1.0e6) / kUnitsPerPxAcross);
    // With 3 dots per pixel, a pen thinner than a pixel is still 3 dots wide. The flat cap ends a
    // line exactly at its end points.
    QPen qpen(to_qcolor(pen.color), px * dots_per_px_, style, Qt::FlatCap, Qt::MiterJoin);
    return qpen;
}

// What is still held reaches the painter only now, so the painter must outlive this object and
// still be active; flush drops the held items of an inactive one.
QtPainter::~QtPainter() { flush(); }

// Returns an index into fonts_, which also serves as the font's id in the cache of shaped lines.
// The font of the previous call is tried first, as texts in a row often share it.
std::size_t QtPainter::font_for(const rt::ReportFont& font) {
    if (last_font_ < fonts_.size() && same_font(font, fonts_[last_font_].layout)) return last_font_;
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        if (same_font(font, fonts_[i].layout)) return last_font_ = i;
    }
    // Both caches must go together: shaped lines are looked up by font index, and after the clear
    // the same indexes stand for other fonts.
    if (fonts_.size() >= kMaxFonts) {
        fonts_.clear();
        shaped_.clear();
    }
    fonts_.push_back(Font{font, to_zoomed_font(font, zoom_), std::nullopt});
    return last_font_ = fonts_.size() - 1;
}

// QPainter resolves a font against its device when it is set, so the font is set and read back
// once, then kept. The reference is good until font_for adds fonts or clears them.
const QFont& QtPainter::device_font(std::size_t font_id) {
    Font& f = fonts_[font_id];
    if (!f.device) {
        painter_.setFont(f.qt);
        f.device = painter_.font();
    }
    return *f.device;
}

// Only a PDF engine holds texts and shapes back to join them; on any other device both are painted
// at once and the held lists stay empty.
bool QtPainter::holds() const {
    const QPaintEngine* engine = painter_.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Pdf;
}

// Must run before anything is painted directly, so that held items lying under the new drawing get
// there first. A touched text flushes everything, while a touched shape flushes the shapes alone
// and leaves the texts held. A given colour lets texts of that same colour stay held.
void QtPainter::before_drawing(const QRectF& area, std::optional<QRgb> colour) {
    // A pixel's margin: edges that share a pixel are drawn in their order.
    const QRectF around = area.adjusted(-dots_per_px_, -dots_per_px_, dots_per_px_, dots_per_px_);
    if (touches_held_text(around, colour)) {
        flush();
        return;
    }
    if (!overlaps(around, held_shape_area_)) return;
    for (const HeldShapes& shapes : held_shapes_) {
        if (!overlaps(around, shapes.area)) continue;
        for (const QRectF& r : shapes.areas) {
            if (overlaps(around, r)) {
                flush_shapes();
                return;
            }
        }
    }
}

// The union of all held ink is tested first, so most of the work is saved when the area lies clear
// of the texts. An empty area touches nothing, so callers widen theirs by a pixel.
bool QtPainter::touches_held_text(const QRectF& area, std::optional<QRgb> colour) const {
    if (!overlaps(area, held_ink_)) return false;
    // By runs: a band's texts lie close together.
    for (const HeldRun& run : held_) {
        // Two opaque layers of one colour look the same in either order. With a translucent colour
        // the overlap could show, so the run counts as touched.
        if (colour && *colour == run.colour && qAlpha(run.colour) == 255) continue;
        if (overlaps(area, run.ink)) return true;
    }
    return false;
}

// Adds a shaped text to the held runs so that texts of one font and colour go out as a single
// glyph run. No held shape needs flushing for it, because flush paints shapes before texts.
void QtPainter::hold(const ShapedLine& shaped, QPointF at, const QColor& colour, const QRectF& ink,
                     const std::optional<QRectF>& clip) {
    if (held_.size() >= kMaxHeld) flush();
    const QRgb rgb = colour.rgba();
    // Only top and bottom must agree, since draw_text holds a cut text only if its ink stays
    // within the left and right of its box. Clips of 0 to 100 and 200 to 300 across, both 10 to 20
    // down, can then join as 0 to 300 without uncovering ink.
    const auto same_band = [&clip](const std::optional<QRectF>& other) {
        if (clip.has_value() != other.has_value()) return false;
        return !clip || (clip->top() == other->top() && clip->bottom() == other->bottom());
    };
    // One text can have several runs, for instance when a fallback font supplies some characters,
    // and each is placed on its own.
    for (const QGlyphRun& run : shaped.runs) {
        const QRawFont font = run.rawFont();
        // A text joins the latest run of its font, colour and band unless a later run lies under its ink.
        HeldRun* into = nullptr;
        for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
            if (it->colour == rgb && same_band(it->clip) && it->font == font) {
                into = &*it;
                break;
            }
            if (overlaps(it->ink, ink)) break;
        }
        if (into == nullptr) into = &held_.emplace_back(HeldRun{font, rgb, clip, {}, {}, {}});
        else if (clip) into->clip = into->clip->united(*clip);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // Indexes and positions must stay paired in the joined run, so only as many are taken as
        // both lists have.
        const qsizetype n = std::min(glyphs.size(), positions.size());
        into->glyphs.append(glyphs.first(n));
        into->positions.reserve(into->positions.size() + n);
        // Positions are made absolute here, which lets texts from different places share one run
        // that flush draws at (0, 0).
        for (qsizetype i = 0; i < n; ++i) into->positions.append(at + positions[i]);
        into->ink |= ink;
    }
    held_ink_ |= ink;
}

// Holds a line when `pen` is given, otherwise a filled rectangle in `colour`. The caller must
// first have flushed any held text the shape touches, as flush would otherwise paint the shape
// under that text. Batches are searched from the latest back; passing one is allowed only if the
// shape touches nothing in it, so their order cannot show.
void QtPainter::hold_shape(const QRectF& area, const QPen* pen, QRgb colour, const QRectF& rect, const QLineF& line) {
    const QRectF around = area.adjusted(-dots_per_px_, -dots_per_px_, dots_per_px_, dots_per_px_);
    const auto touches = [&around](const HeldShapes& shapes) {
        if (!overlaps(around, shapes.area)) return false;
        for (const QRectF& r : shapes.areas) {
            if (overlaps(around, r)) return true;
        }
        return false;
    };
    if (held_shape_count_ >= kMaxHeld) flush_shapes();
    HeldShapes* into = nullptr;
    for (auto it = held_shapes_.rbegin(); it != held_shapes_.rend(); ++it) {
        const bool same = pen ? it->pen && *it->pen == *pen : !it->pen && it->colour == colour;
        // Shapes drawn as one path would paint where they meet once, not twice; a batch is kept short, as
        // each shape that joins it is tested against all of its shapes.
        if (same) {
            if (it->areas.size() < kShapesPerBatch && !touches(*it)) into = &*it;
            break;
        }
        if (touches(*it)) break;
    }
    // A new batch goes to the end and is therefore painted after every shape it may touch.
    if (into == nullptr) {
        into = &held_shapes_.emplace_back();
        if (pen) into->pen = *pen;
        into->colour = colour;
    }
    if (pen) into->lines.append(line);
    else into->rects.append(rect);
    into->areas.push_back(area);
    into->area |= area;
    held_shape_area_ |= area;
    ++held_shape_count_;
}

// Paints each batch with one call, in the order the batches were begun. The list is emptied first,
// so the shapes are gone even if the painter turns out to be inactive.
void QtPainter::flush_shapes() {
    if (held_shapes_.empty()) return;
    std::vector<HeldShapes> shapes;
    shapes.swap(held_shapes_);
    held_shape_area_ = QRectF();
    held_shape_count_ = 0;
    if (!painter_.isActive()) return;
    const QPen pen = painter_.pen();
    const QBrush brush = painter_.brush();
    for (const HeldShapes& held : shapes) {
        if (held.pen) {
            painter_.setPen(*held.pen);
            painter_.drawLines(held.lines.constData(), static_cast<int>(held.lines.size()));
        } else {
            painter_.setPen(Qt::NoPen);
            painter_.setBrush(QColor::fromRgba(held.colour));
            painter_.drawRects(held.rects.constData(), static_cast<int>(held.rects.size()));
        }
    }
    painter_.setPen(pen);
    painter_.setBrush(brush);
}

void QtPainter::flush() {
    // The shapes first: a text held before a shape that touches it was drawn then.
    flush_shapes();
    if (held_.empty()) return;
    std::vector<HeldRun> runs;
    runs.swap(held_);
    held_ink_ = QRectF();
    if (!painter_.isActive()) return;
    for (const HeldRun& held : runs) {
        QGlyphRun run;
        run.setRawFont(held.font);
        run.setGlyphIndexes(held.glyphs);
        run.setPositions(held.positions);
        // The pen is not put back afterwards, so a method that needs its own pen has to set it
        // after calling before_drawing or flush.
        painter_.setPen(QColor::fromRgba(held.colour));
        if (held.clip) {
            painter_.save();
            painter_.setClipRect(*held.clip, Qt::IntersectClip);
        }
        painter_.drawGlyphRun(QPointF(0, 0), run);
        if (held.clip) painter_.restore();
    }
}

// Takes one of four ways: bars for a barcode face, word by word for justified lines, drawText on
// raster devices and for underlined or struck-out texts, and shaped glyphs on PDF, which are held
// where possible.
void QtPainter::draw_text(const rt::ReportRect& box, const rt::String& text, const rt::ReportFont& font,
                          std::uint32_t color, std::int32_t alignment) {
    if (!ready()) return;
    const QRectF rect = device_rect(box);
    if (rect.isEmpty() || text.empty() || transparent(color)) return;
    if (is_barcode_face(font)) {
        // A text that cannot be encoded falls through and is drawn as ordinary characters in the
        // same font.
        if (const auto symbol = encode_code128(text)) {
            before_drawing(rect);
            draw_code128(painter_, rect, *symbol, to_qcolor(color));
            return;
        }
    }
    // One line, never wrapped: the engine has broken the lines.
    const std::size_t font_id = font_for(font);
    const QString line = to_qstring(text);
    // Into PDF, a text is drawn from its shaped glyphs, placed as drawText places a single line at the
    // box's top and clipped to the box only where some ink would cross it (drawText clips whenever the
    // line's extent does). Raster devices keep drawText, whose glyph placement differs from drawn glyph
    // runs by fractions of a pixel, and so do underlined and struck-out texts, whose lines drawText draws
    // across the whole line.
    const bool glyphs = holds() && !font.underline && !font.strikethrough;
    // A justified PDF text comes in here too. If draw_justified finds nothing to stretch, it goes
    // on to the glyph path below and is placed at the left edge.
    if (!glyphs || alignment == 3) {
        before_drawing(rect);
        painter_.setFont(fonts_[font_id].qt);
        painter_.setPen(to_qcolor(color));
        if (alignment == 3 && draw_justified(rect, line)) return;
        if (!glyphs) {
            painter_.drawText(rect, text_flags(alignment), line);
            return;
        }
    }
    const ShapedLine& shaped = shaped_.line(line, device_font(font_id), font_id, painter_.device());
    double x = rect.left();
    if (alignment == 1) x = rect.right() - shaped.width;
    else if (alignment == 2) x = rect.left() + (rect.width() - shaped.width) / 2.0;
    const QPointF at(x, rect.top());
    const QRectF ink = shaped.ink.translated(at);
    const bool clip = !rect.contains(QRectF(x, rect.top(), shaped.width, shaped.height)) && !rect.contains(ink);
    // A text cut only at its box's top or bottom is held with the texts of the same band.
    bool plain = !clip || (ink.left() >= rect.left() && ink.right() <= rect.right());
    // A held run keeps no glyph run flags, so a run that has some must be drawn directly from its
    // original.
    for (const QGlyphRun& run : shaped.runs) plain = plain && run.flags() == QGlyphRun::GlyphRunFlags();
    if (plain) {
        // What shows of a cut text is its ink inside the box.
        if (clip) hold(shaped, at, to_qcolor(color), ink.intersected(rect), rect);
        else hold(shaped, at, to_qcolor(color), ink, std::nullopt);
        return;
    }
    before_drawing(rect);
    painter_.setPen(to_qcolor(color));
    if (clip) {
        painter_.save();
        painter_.setClipRect(rect, Qt::IntersectClip);
    }
    for (const QGlyphRun& run : shaped.runs) painter_.drawGlyphRun(at, run);
    if (clip) painter_.restore();
}

// Uses the font already set on the painter. Returns false, with nothing drawn, when the line has
// no spaces or already fills the box; the caller then draws it unstretched.
bool QtPainter::draw_justified(const QRectF& rect, const QString& line) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    const auto gaps = static_cast<double>(line.count(u' '));
    const double extra = gaps > 0 ? (rect.width() - metrics.horizontalAdvance(line)) / gaps : 0.0;
    if (extra <= 0.0) return false;
    // Each word where it lies in the line, moved right by the extra space of the gaps before it.
    painter_.save();
    painter_.setClipRect(rect, Qt::IntersectClip);
    // drawText at a point takes the baseline, not the top, so the ascent is added.
    const double baseline = rect.top() + metrics.ascent();
    qsizetype spaces = 0;
    for (qsizetype i = 0; i < line.size();) {
        if (line[i] == u' ') {
            ++spaces;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < line.size() && line[end] != u' ') ++end;
        const double x = rect.left() + metrics.horizontalAdvance(line.left(i)) + extra * static_cast<double>(spaces);
        painter_.drawText(QPointF(x, baseline), line.mid(i, end - i));
        i = end;
    }
    painter_.restore();
    return true;
}

void QtPainter::draw_line(rt::ReportPoint from, rt::ReportPoint to, const rt::ReportPen& pen) {
    if (!ready()) return;
    const QPen qpen = qt_pen(pen);
    if (qpen.style() == Qt::NoPen) return;
    const QPointF a = device_point(from);
    const QPointF b = device_point(to);
    const double half = qpen.widthF() / 2.0;
    // A patterned pen passes no colour, so any held text it touches is flushed, even one of the
    // same colour.
    const std::optional<QRgb> solid =
        qpen.style() == Qt::SolidLine ? std::optional<QRgb>(qpen.color().rgba()) : std::nullopt;
    // Half the pen's width is added on all sides. A level line at 50 with a pen of 3 covers 48.5
    // to 51.5; without this its area would be empty and later overlap tests would miss it.
    const QRectF area = QRectF(a, b).normalized().adjusted(-half, -half, half, half);
    if (holds()) {
        if (touches_held_text(area.adjusted(-dots_per_px_, -dots_per_px_, dots_per_px_, dots_per_px_), solid)) flush();
        hold_shape(area, &qpen, 0, QRectF(), QLineF(a, b));
        return;
    }
    painter_.setPen(qpen);
    painter_.drawLine(a, b);
}

// Shared start of the closed shapes: orders the drawing after held items, sets pen and brush, and
// returns the rectangle to draw. The pen is set after before_drawing because a flush changes it.
std::optional<QRectF> QtPainter::shape_rect(const rt::ReportRect& box, const rt::ReportPen& pen,
                                            const rt::ReportBrush& brush) {
    const QRectF rect = device_rect(box);
    if (rect.isEmpty()) return std::nullopt;
    const QPen qpen = qt_pen(pen);
    before_drawing(rect.adjusted(-qpen.widthF(), -qpen.widthF(), qpen.widthF(), qpen.widthF()));
    // The outline is centred on its path, so the path moves in by half the pen to keep the stroke
    // inside the box: a box from 0 to 100 with a pen of 4 is drawn from 2 to 98.
    const double inset = qpen.style() == Qt::NoPen ? 0.0 : qpen.widthF() / 2.0;
    painter_.setPen(qpen);
    painter_.setBrush(qt_brush(brush));
    return rect.adjusted(inset, inset, -inset, -inset);
}

void QtPainter::draw_rectangle(const rt::ReportRect& box, const rt::ReportPen& pen, const rt::ReportBrush& brush) {
    if (!ready()) return;
    if (const auto inner = shape_rect(box, pen, brush)) painter_.drawRect(*inner);
}

void QtPainter::draw_round_rectangle(const rt::ReportRect& box, std::int32_t ellipse_width, std::int32_t ellipse_height,
                                     const rt::ReportPen& pen, const rt::ReportBrush& brush) {
    if (!ready()) return;
    const auto inner = shape_rect(box, pen, brush);
    if (!inner) return;
    // The ellipse sizes are whole diameters, so they are halved, and a radius stops at half the
    // inner side: a diameter of 80 dots on a side of 60 gives 30, not 40. A thick pen can turn the
    // inner rectangle inside out; the inner max then keeps the upper limit from falling below the
    // lower, which std::clamp does not allow.
    const double rx = std::clamp(std::abs(ellipse_width) / kUnitsPerPxAcross * dots_per_px_ / 2.0, 0.0,
                                 std::max(0.0, inner->width() / 2.0));
    const double ry = std::clamp(std::abs(ellipse_height) / kUnitsPerPxDown * dots_per_px_ / 2.0, 0.0,
                                 std::max(0.0, inner->height() / 2.0));
    painter_.drawRoundedRect(*inner, rx, ry, Qt::AbsoluteSize);
}

void QtPainter::draw_ellipse(const rt::ReportRect& box, const rt::ReportPen& pen, const rt::ReportBrush& brush) {
    if (!ready()) return;
    if (const auto inner = shape_rect(box, pen, brush)) painter_.drawEllipse(*inner);
}

void QtPainter::draw_image(const rt::ReportRect& box, const rt::String& filename, bool invert) {
    if (!ready()) return;
    const QRectF rect = device_rect(box);
    if (rect.isEmpty()) return;
    before_drawing(rect);
    const QImage& picture = pictures_.find(filename);
    if (picture.isNull()) {
        draw_missing_picture(rect, filename);
        return;
    }
    if (invert) {
        // The conversion makes a separate image, so the cached picture stays as read for later
        // uses. The format has no alpha channel, so only the colours are inverted.
        QImage inverted = picture.convertToFormat(QImage::Format_RGB32);
        inverted.invertPixels();
        painter_.drawImage(rect, inverted);
    } else {
        painter_.drawImage(rect, picture);
    }
}

// Stands in for a picture that could not be read: a grey frame one pixel wide just inside the box,
// and the file's name in the default font at 8/9 of its size, wrapped anywhere and clipped to the
// box.
void QtPainter::draw_missing_picture(const QRectF& box, const rt::String& filename) {
    painter_.save();
    painter_.setClipRect(box, Qt::IntersectClip);
    const double px = dots_per_px_;
    painter_.setPen(QPen(kFrameGrey, px));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box.adjusted(px / 2, px / 2, -px / 2, -px / 2));
    QString name = to_qstring(filename);
    // QFileInfo cuts the folders off at "/", so "pics\logo.bmp" must become "pics/logo.bmp" to
    // show as "logo.bmp".
    name.replace(u'\\', u'/');
    QFont f = to_zoomed_font(rt::ReportFont{}, zoom_);
    f.setPointSizeF(f.pointSizeF() * 8.0 / 9.0);
    painter_.setFont(f);
    painter_.drawText(box.adjusted(2 * px, 2 * px, -2 * px, -2 * px),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, QFileInfo(name).fileName());
    painter_.restore();
}

void QtPainter::draw_border(const rt::ReportRect& box, std::int32_t code) {
    if (!ready()) return;
    const QRectF rect = device_rect(box);
    if (rect.isEmpty() || code < 1 || code > 6) return;
    const double px = dots_per_px_;
    // The border lies outside the box: with 2 dots per pixel and a box from 10 to 110, the path
    // runs from 9 to 111 and its left stroke covers 8 to 10.
    const QRectF outer = rect.adjusted(-px / 2, -px / 2, px / 2, px / 2);
    if (code == 4 && holds()) {
        // The underline is a black line like those of line objects, held with them.
        const QPen underline(Qt::black, px, Qt::SolidLine, Qt::FlatCap);
        // The strip the underline covers, from the box's bottom edge to one pixel below it.
        const QRectF area(outer.left(), outer.bottom() - px / 2, outer.width(), px);
        if (touches_held_text(area.adjusted(-px, -px, px, px), underline.color().rgba())) flush();
        hold_shape(area, &underline, 0, QRectF(), QLineF(outer.bottomLeft(), outer.bottomRight()));
        return;
    }
    // The margins follow what each border covers beyond the box. The shadow reaches 3 pixels to
    // the right and down, so 4 are allowed there, and the resize frame is 3 pixels wide on all
    // sides.
    switch (code) {
        case 1: before_drawing(rect.adjusted(-px, -px, 4 * px, 4 * px)); break;
        case 3: before_drawing(rect.adjusted(-3 * px, -3 * px, 3 * px, 3 * px)); break;
        default: before_drawing(outer.adjusted(-px, -px, px, px)); break;
    }
    // Pen and brush put back by hand: a saved state costs the PDF its whole graphics state again.
    const QPen pen = painter_.pen();
    const QBrush brush = painter_.brush();
    painter_.setBrush(Qt::NoBrush);
    // Draws a frame in two halves to look lit from the top left. Square caps carry each stroke
    // half a pixel past its ends, which fills the corners; the second colour is painted later and
    // wins where the halves meet.
    auto edges = [&](const QColor& top_left, const QColor& bottom_right, const QRectF& r) {
        painter_.setPen(QPen(top_left, px, Qt::SolidLine, Qt::SquareCap));
        painter_.drawLine(r.bottomLeft(), r.topLeft());
        painter_.drawLine(r.topLeft(), r.topRight());
        painter_.setPen(QPen(bottom_right, px, Qt::SolidLine, Qt::SquareCap));
        painter_.drawLine(r.topRight(), r.bottomRight());
        painter_.drawLine(r.bottomRight(), r.bottomLeft());
    };
    switch (code) {
        case 1:  // shadow box
            // The strips start 3 pixels in from the corner and meet at the bottom right. For a box
            // of 100 by 50 at one dot per pixel, they cover 3 to 103 across by 50 to 53 down, and
            // 100 to 103 by 3 to 53.
            painter_.fillRect(QRectF(rect.left() + 3 * px, rect.bottom(), rect.width(), 3 * px), kShadowGrey);
            painter_.fillRect(QRectF(rect.right(), rect.top() + 3 * px, 3 * px, rect.height()), kShadowGrey);
            painter_.setPen(QPen(Qt::black, px));
            painter_.drawRect(outer);
            break;
        case 2:  // box
            painter_.setPen(QPen(Qt::black, px));
            painter_.drawRect(outer);
            break;
        case 3:  // resize frame
            painter_.setPen(QPen(kLightGrey, 3 * px));
            // The path lies 1.5 pixels out, so the 3 pixel pen starts at the box's edge and leaves
            // its inside free.
            painter_.drawRect(rect.adjusted(-1.5 * px, -1.5 * px, 1.5 * px, 1.5 * px));
            break;
        case 4:  // underline
            painter_.setPen(QPen(Qt::black, px, Qt::SolidLine, Qt::FlatCap));
            painter_.drawLine(outer.bottomLeft(), outer.bottomRight());
            break;
        case 5:  // lowered
            edges(kShadowGrey, Qt::white, outer);
            // The second frame is one pixel further in and so covers the outermost pixel inside
            // the box.
            edges(Qt::black, kLightGrey, outer.adjusted(px, px, -px, -px));
            break;
        default:  // raised
            edges(Qt::white, kShadowGrey, outer);
            break;
    }
    painter_.setPen(pen);
    painter_.setBrush(brush);
}

void QtPainter::fill(const rt::ReportRect& box, std::uint32_t color) {
    if (!ready()) return;
    const QRectF rect = device_rect(box);
    if (rect.isEmpty() || transparent(color)) return;
    if (!holds()) {
        painter_.fillRect(rect, to_qcolor(color));
        return;
    }
    // Over a held text the text is drawn first; fills of one colour in a row are drawn together.
    const QRgb rgb = to_qcolor(color).rgba();
    if (touches_held_text(rect.adjusted(-dots_per_px_, -dots_per_px_, dots_per_px_, dots_per_px_), rgb)) flush();
    // The null pen marks a filled rectangle, which joins a batch by its colour alone.
    hold_shape(rect, nullptr, rgb, rect, QLineF());
}

}  // namespace render
