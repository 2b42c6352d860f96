// The project's own toolbar pictures, drawn on a 16-unit grid, and the lookup of picture names.
#include "platform/gui/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "platform/render/font.h"
#include "platform/render/picture.h"

namespace gui {
namespace {

using Draw = std::function<void(QPainter&)>;

// One small palette shared by the drawings keeps the pictures alike; a colour changed here changes
// every picture that uses the constant.
const QColor kInk(40, 40, 48);
const QColor kBlue(36, 92, 180);
const QColor kRed(196, 40, 40);
const QColor kGreen(40, 140, 60);
const QColor kPaper(252, 252, 244);
const QColor kGold(220, 170, 40);

// Square caps run half the pen width past each end of a line, and mitre joins keep box corners
// sharp. A drawing that wants soft ends builds its own QPen, as the tick of compile! does.
QPen pen(const QColor& c, double w = 1.0) { return QPen(c, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

// Replaces the painter's font and pen, so a caller that draws more afterwards must set its own pen
// again. The text is centred in the whole 16-unit cell.
void glyph(QPainter& p, const QString& text, bool bold = false, bool italic = false, bool underline = false,
           const QColor& colour = kInk) {
    QFont f(QStringLiteral("Liberation Serif"));
    // The size is in grid units, not device pixels, because draw() has scaled the painter: in a
    // 32-pixel picture the 13 units come out 26 pixels high.
    f.setPixelSize(13);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
}

// Leaves the ink pen and the paper brush set on the painter; new! relies on this when it changes
// only the brush for the folded corner.
void page(QPainter& p, const QRectF& r = QRectF(3, 1, 10, 14)) {
    p.setPen(pen(kInk));
    p.setBrush(kPaper);
    p.drawRect(r);
}

// Draws four lines at heights 3.5, 6.5, 9.5 and 12.5. A value other than 0, 1 or 3 is drawn
// centred.
void text_lines(QPainter& p, int align) {  // 0 left, 1 right, 2 centre, 3 justified
    p.setPen(pen(kInk, 1.2));
    const int widths[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        // Justified lines all take the full 12 units, from 2 to 14; the other alignments need
        // uneven lengths, or they would look the same.
        const double w = align == 3 ? 12 : widths[i];
        // For the second line, 8 units wide, this gives 2 when left, 14 - 8 = 6 when right and (16
        // - 8) / 2 = 4 when centred.
        const double x = align == 0 || align == 3 ? 2 : align == 1 ? 14 - w : (16 - w) / 2;
        p.drawLine(QPointF(x, 3.5 + 3 * i), QPointF(x + w, 3.5 + 3 * i));
    }
}

// In both directions x is the left edge of a shape 5 units wide, so a caller places it the same
// way whichever way it points. The height runs from 3 to 13, the same as bar().
void triangle(QPainter& p, bool left, double x) {
    QPolygonF t;
    if (left) t << QPointF(x + 5, 3) << QPointF(x, 8) << QPointF(x + 5, 13);
    else t << QPointF(x, 3) << QPointF(x + 5, 8) << QPointF(x, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(t);
}

// Shares the brush, top and height of triangle(), so that the two join into one sign in the first
// and last pictures.
void bar(QPainter& p, double x) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(x, 3, 1.6, 10));
}

// Two boxes and the reference line they are aligned to.
void align(QPainter& p, char side) {
    p.setPen(pen(kRed));
    p.setBrush(Qt::NoBrush);
    // For these three letters the reference line is vertical and the boxes lie one above the
    // other; for the rest it is horizontal and they stand side by side. A letter that is none of
    // the six gets the two boxes without a line.
    const bool vertical_line = side == 'l' || side == 'r' || side == 'h';
    if (side == 'l') p.drawLine(QPointF(2, 1), QPointF(2, 15));
    if (side == 'r') p.drawLine(QPointF(14, 1), QPointF(14, 15));
    if (side == 'h') p.drawLine(QPointF(8, 1), QPointF(8, 15));
    if (side == 't') p.drawLine(QPointF(1, 2), QPointF(15, 2));
    if (side == 'b') p.drawLine(QPointF(1, 14), QPointF(15, 14));
    if (side == 'v') p.drawLine(QPointF(1, 8), QPointF(15, 8));
    p.setPen(pen(kInk));
    p.setBrush(kBlue);
    if (vertical_line) {
        const double x1 = side == 'l' ? 3 : side == 'r' ? 5 : 3;
        const double x2 = side == 'l' ? 3 : side == 'r' ? 9 : 5;
        p.drawRect(QRectF(x1, 3, 10 - (x1 - 3), 4));
        p.drawRect(QRectF(x2, 9, side == 'r' ? 5 : 6, 4));
    } else {
        // With 't' both boxes start at 3, just under the line at 2. With 'b' they both end at 13,
        // as 5 + 8 and 9 + 4. With 'v' they span 3 to 13 and 5 to 11, so both have their middle on
        // the line at 8.
        const double y1 = side == 't' ? 3 : side == 'b' ? 5 : 3;
        const double y2 = side == 't' ? 3 : side == 'b' ? 9 : 5;
        p.drawRect(QRectF(3, y1, 4, side == 'b' ? 8 : 10));
        p.drawRect(QRectF(9, y2, 4, side == 'b' ? 4 : 6));
    }
}

// Draws a shaft from a to b and a filled head whose tip is b. It leaves the brush set to ink, so a
// shape drawn after it needs its own brush.
void arrow(QPainter& p, QPointF a, QPointF b) {
    p.setPen(pen(kInk));
    p.drawLine(a, b);
    const QPointF d = b - a;
    // The lower bound of 1 keeps the divisions below from dividing by zero when both points are
    // the same.
    const double len = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u(d.x() / len, d.y() / len);
    // The unit vector turned by a quarter, which gives the two rear corners of the head their
    // sideways offset.
    const QPointF n(-u.y(), u.x());
    p.setBrush(kInk);
    // The head is 3 units long and 4 wide. From (8,8) to (8,1) the direction is (0,-1) and the
    // normal (1,0), so the corners are (8,1), (10,4) and (6,4).
    p.drawPolygon(QPolygonF() << b << b - 3 * u + 2 * n << b - 3 * u - 2 * n);
}

// Chooses the look by the name that drawings() puts between "border" and "!". A kind that none of
// the comparisons names falls to the last branch and is drawn as a 3D box.
void border_box(QPainter& p, const std::string& kind) {
    const QRectF r(3, 3, 10, 10);
    p.setBrush(Qt::white);
    if (kind == "none") {
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
        p.drawRect(r);
    } else if (kind == "shadowbox") {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The shadow goes down first, at 5 to 15, and the white box at 3 to 13 then covers all of
        // it but a strip along the right and the bottom. In the other order the shadow would hide
        // the box.
        p.drawRect(r.translated(2, 2));
        p.setPen(pen(kInk));
        p.setBrush(Qt::white);
        p.drawRect(r);
    } else if (kind == "box") {
        p.setPen(pen(kInk));
        p.drawRect(r);
    } else if (kind == "resize") {
        p.setPen(pen(kInk, 2));
        p.drawRect(r);
    } else if (kind == "underline") {
        p.setPen(pen(kInk, 1.5));
        // The line must come before the letter, since glyph() replaces the pen set for it.
        p.drawLine(QPointF(2, 13), QPointF(14, 13));
        glyph(p, QStringLiteral("a"));
    } else {
        // Only this kind swaps the two edge colours: a lowered box is dark at the top and left and
        // light at the bottom and right, a raised one the reverse.
        const bool lowered = kind == "3dlowered";
        const QColor dark(100, 100, 100), light(255, 255, 255);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(r);
        p.setPen(pen(lowered ? dark : light, 1.5));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pen(lowered ? light : dark, 1.5));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

// A tile for pictures whose look is only a sign: a rounded square in a colour and a short text.
void tile(QPainter& p, const QColor& colour, const QString& sign) {
    p.setPen(pen(colour.darker(140)));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    QFont f(QStringLiteral("Liberation Sans"));
    // A sign of up to two characters gets 9 units of height; a longer one drops to 6 to stay
    // within the 14-unit tile.
    f.setPixelSize(sign.size() > 2 ? 6 : 9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, sign);
}

// Maps a picture name to the function that paints it. The names are compared exactly, letter case
// and closing "!" included, so "Database!" is found only with its capital. Each function may count
// on a fresh painter from draw() and sets the pen and brush it needs itself.
const std::map<std::string, Draw>& drawings() {
    // A static local is filled once, on the first call, and the initialisation is thread-safe by
    // the language. Later calls only return the reference.
    static const std::map<std::string, Draw> table = [] {
        std::map<std::string, Draw> t;
        t["save!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(kBlue);
            p.drawRect(QRectF(2, 2, 12, 12));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 2, 8, 5));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(5, 10, 6, 4));
        };
        t["new!"] = [](QPainter& p) {
            page(p);
            p.setBrush(kGold);
            // The corner triangle takes the ink outline that page() left behind.
            p.drawPolygon(QPolygonF() << QPointF(10, 1) << QPointF(13, 1) << QPointF(13, 4));
        };
        t["tab!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1, 5, 14, 9));
            p.setBrush(kBlue);
            p.drawRect(QRectF(1, 2, 5, 3));
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(6, 2, 5, 3));
        };
        t["datawindow!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1, 2, 14, 12));
            p.setBrush(kBlue);
            p.drawRect(QRectF(1, 2, 14, 3));
            for (int y : {8, 11}) p.drawLine(QPointF(1, y), QPointF(15, y));
            // The column line starts at 5, below the blue header band, which ends there.
            p.drawLine(QPointF(6, 5), QPointF(6, 14));
        };
        t["Database!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(kGold);
            p.drawRect(QRectF(3, 4, 10, 9));
            // The bottom ellipse spans 11 to 15, so its lower half bulges out below the body,
            // which ends at 13.
            p.drawEllipse(QRectF(3, 11, 10, 4));
            p.setPen(Qt::NoPen);
            // Painted without an outline over the body, this hides the body's bottom edge at 13
            // and the upper arc of the ellipse, which would otherwise cross the cylinder. It is
            // inset by half a unit to spare the side lines.
            p.drawRect(QRectF(3.5, 5, 9, 8));
            p.setPen(pen(kInk));
            p.setBrush(QColor(250, 220, 120));
            p.drawEllipse(QRectF(3, 2, 10, 4));
        };
        t["listview!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            for (int i = 0; i < 4; ++i) {
                p.setBrush(kBlue);
                p.drawRect(QRectF(2, 2 + 3.5 * i, 2, 2));
                // The line runs at the middle of its 2-unit square: the second row has its square
                // at 5.5 to 7.5 and its line at 6.5.
                p.drawLine(QPointF(6, 3 + 3.5 * i), QPointF(14, 3 + 3.5 * i));
            }
        };
        t["preview!"] = [](QPainter& p) {
            page(p, QRectF(2, 1, 9, 12));
            p.setPen(pen(kInk, 1.5));
            p.setBrush(QColor(200, 230, 255));
            p.drawEllipse(QRectF(7, 7, 6, 6));
            // The lens has its centre at (10,10) and a radius of 3, so its rim crosses the
            // diagonal near (12.1,12.1), and the handle starts there without a gap.
            p.drawLine(QPointF(12, 12), QPointF(15, 15));
        };
        t["print!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 1, 8, 5));
            p.setBrush(QColor(170, 170, 170));
            p.drawRect(QRectF(1, 6, 14, 6));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 10, 8, 5));
        };
        t["movemode!"] = [](QPainter& p) {
            arrow(p, QPointF(8, 8), QPointF(8, 1));
            arrow(p, QPointF(8, 8), QPointF(8, 15));
            arrow(p, QPointF(8, 8), QPointF(1, 8));
            arrow(p, QPointF(8, 8), QPointF(15, 8));
        };
        t["insert5!"] = [](QPainter& p) {
            page(p);
            p.setPen(pen(kGreen, 2));
            p.drawLine(QPointF(8, 5), QPointF(8, 11));
            p.drawLine(QPointF(5, 8), QPointF(11, 8));
        };
        t["vcrfirst!"] = [](QPainter& p) {
            // The bar covers 3 to 4.6 and the triangles 5 to 10 and 9 to 14, overlapping by one
            // unit. vcrlast! is the mirror image about the middle of the grid, which is why its
            // bar starts at 11.4 and ends at 13.
            bar(p, 3);
            triangle(p, true, 5);
            triangle(p, true, 9);
        };
        t["vcrprior!"] = [](QPainter& p) { triangle(p, true, 5); };
        t["vcrnext!"] = [](QPainter& p) { triangle(p, false, 6); };
        t["vcrlast!"] = [](QPainter& p) {
            triangle(p, false, 2);
            triangle(p, false, 6);
            bar(p, 11.4);
        };
        t["commandbutton!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(QColor(215, 215, 215));
            p.drawRoundedRect(QRectF(1, 4, 14, 8), 2, 2);
            p.drawLine(QPointF(4, 8), QPointF(12, 8));
        };
        t["statictext!"] = [](QPainter& p) { glyph(p, QStringLiteral("A"), true); };
        t["picture5!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(QColor(200, 230, 255));
            p.drawRect(QRectF(1, 2, 14, 12));
            p.setBrush(kGreen);
            p.drawPolygon(QPolygonF() << QPointF(2, 13) << QPointF(6, 7) << QPointF(9, 11) << QPointF(11, 9)
                                      << QPointF(14, 13));
            p.setBrush(kGold);
            p.drawEllipse(QRectF(10, 3, 3, 3));
        };
        t["groupbox!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(1, 4, 14, 10));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            // The white patch wipes out the frame's top edge from 3 to 9, and the blue caption
            // line is then drawn in the gap. It must follow the frame and precede the caption.
            p.drawRect(QRectF(3, 2, 6, 4));
            p.setPen(pen(kBlue, 1.5));
            p.drawLine(QPointF(4, 4), QPointF(8, 4));
        };
        t["justify!"] = [](QPainter& p) { text_lines(p, 3); };
        t["left!"] = [](QPainter& p) { text_lines(p, 0); };
        t["right!"] = [](QPainter& p) { text_lines(p, 1); };
        t["center!"] = [](QPainter& p) { text_lines(p, 2); };
        t["singlelineedit1!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1, 4, 14, 8));
            p.drawLine(QPointF(4, 6), QPointF(4, 10));
        };
        t["line!"] = [](QPainter& p) {
            p.setPen(pen(kInk, 1.5));
            p.drawLine(QPointF(2, 14), QPointF(14, 2));
        };
        t["oval!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(QColor(200, 230, 255));
            p.drawEllipse(QRectF(1, 3, 14, 10));
        };
        t["rectangle!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(QColor(200, 230, 255));
            p.drawRect(QRectF(1, 3, 14, 10));
        };
        t["roundrectangle!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(QColor(200, 230, 255));
            p.drawRoundedRect(QRectF(1, 3, 14, 10), 4, 4);
        };
        t["placecolumn5!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4, 1, 8, 14));
            p.setBrush(kBlue);
            p.drawRect(QRectF(4, 1, 8, 3));
        };
        t["compute5!"] = [](QPainter& p) { glyph(p, QStringLiteral("fx"), false, true, false, kBlue); };
        t["computesum!"] = [](QPainter& p) { glyph(p, QString(QChar(0x03A3)), true, false, false, kBlue); };
        // U+0304 is a combining macron: it is set over the x before it and gives the x with a bar
        // that stands for a mean.
        t["average!"] = [](QPainter& p) { glyph(p, QStringLiteral("x\u0304"), true, false, false, kBlue); };
        t["count!"] = [](QPainter& p) { glyph(p, QStringLiteral("#"), true, false, false, kBlue); };
        t["blob!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(QColor(160, 110, 200));
            QPainterPath path;
            path.moveTo(3, 8);
            path.cubicTo(2, 1, 14, 1, 13, 7);
            // The second curve ends at (3,8), where the path began, so the outline closes without
            // an explicit closing step.
            path.cubicTo(15, 14, 4, 15, 3, 8);
            p.drawPath(path);
        };
        t["compile!"] = [](QPainter& p) {
            p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF() << QPointF(2, 8) << QPointF(6, 12) << QPointF(14, 3));
        };
        t["notfound!"] = [](QPainter& p) { glyph(p, QStringLiteral("?"), true, false, false, kRed); };
        t["exit!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(QColor(170, 120, 70));
            p.drawRect(QRectF(2, 1, 7, 14));
            arrow(p, QPointF(7, 8), QPointF(15, 8));
        };
        t["bold!"] = [](QPainter& p) { glyph(p, QStringLiteral("B"), true); };
        t["italic!"] = [](QPainter& p) { glyph(p, QStringLiteral("I"), false, true); };
        t["underline!"] = [](QPainter& p) { glyph(p, QStringLiteral("U"), false, false, true); };
        t["alignleft!"] = [](QPainter& p) { align(p, 'l'); };
        t["alignright!"] = [](QPainter& p) { align(p, 'r'); };
        t["alignhcenter!"] = [](QPainter& p) { align(p, 'h'); };
        t["alignvcenter!"] = [](QPainter& p) { align(p, 'v'); };
        t["aligntop!"] = [](QPainter& p) { align(p, 't'); };
        t["alignbottom!"] = [](QPainter& p) { align(p, 'b'); };
        t["spacevertical!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(kBlue);
            // The bars lie at 1 to 4, 6 to 9 and 11 to 14, which leaves equal gaps of 2 units.
            for (int i = 0; i < 3; ++i) p.drawRect(QRectF(4, 1 + 5 * i, 8, 3));
        };
        t["spacehorizontal!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(kBlue);
            for (int i = 0; i < 3; ++i) p.drawRect(QRectF(1 + 5 * i, 4, 3, 8));
        };
        t["sizehorizontal!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(3, 4, 10, 8));
            arrow(p, QPointF(8, 8), QPointF(1, 8));
            arrow(p, QPointF(8, 8), QPointF(15, 8));
        };
        t["sizevertical!"] = [](QPainter& p) {
            p.setPen(pen(kInk));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(4, 3, 8, 10));
            arrow(p, QPointF(8, 8), QPointF(8, 1));
            arrow(p, QPointF(8, 8), QPointF(8, 15));
        };
        for (const char* kind : {"none", "shadowbox", "box", "resize", "underline", "3dlowered", "3draised"}) {
            // The lambda keeps its own copy of the string, because it runs long after the loop has
            // ended. "box", for example, is stored as "borderbox!".
            const std::string k = kind;
            t["border" + k + "!"] = [k](QPainter& p) { border_box(p, k); };
        }
        // Pictures of the designer's own commands that have no drawn likeness: tiles with a sign.
        const std::array<std::pair<const char*, const char*>, 14> tiles{{
            {"custom008!", "8"}, {"custom009!", "9"}, {"custom039!", "39"}, {"custom047!", "47"},
            {"custom059!", "59"}, {"custom060!", "60"}, {"custom061!", "61"}, {"custom073!", "73"},
            {"custom087!", "87"}, {"custom091!", "91"}, {"custom092!", "92"}, {"custom094!", "94"},
            {"custom096!", "96"}, {"custom000!", "0"},
        }};
        int hue = 0;
        for (const auto& [name, sign] : tiles) {
            // A step of 47 degrees gives neighbouring tiles clearly different hues, and fromHsv
            // needs a hue below 360: the ninth tile has 8 * 47 = 376, which becomes 16. The 14
            // hues are all different.
            const QColor colour = QColor::fromHsv(hue % 360, 150, 170);
            hue += 47;
            const QString s = QString::fromLatin1(sign);
            // Colour and sign are captured by value, since both are locals of this loop and the
            // function outlives it.
            t[name] = [colour, s](QPainter& p) { tile(p, colour, s); };
        }
        return t;
    }();
    return table;
}

QImage blank(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before drawing; whatever a
    // picture leaves unpainted stays transparent.
    img.fill(Qt::transparent);
    return img;
}

// Every picture made here goes through this function, which lets the drawings work in 16 units
// whatever the requested size is. Each call has its own image and painter, so no pen, brush or
// font carries over from one picture to the next.
QImage draw(const Draw& d, int size) {
    QImage img = blank(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 24 one unit is 1.5 pixels, so a box 10 units wide comes out 15 pixels wide. Pen
    // widths scale along with the shapes.
    p.scale(size / 16.0, size / 16.0);
    d(p);
    return img;
}

struct Swatch {
    const char* name;
    QRgb colour;
};
// The colours are written as alpha, red, green, blue, with alpha FF for opaque. The names must be
// lower case, because stem() lowers the name they are compared with.
constexpr std::array<Swatch, 16> kSwatches{{
    {"black", 0xFF000000}, {"white", 0xFFFFFFFF}, {"light_gray", 0xFFC0C0C0}, {"dark_gray", 0xFF808080},
    {"red", 0xFFFF0000}, {"dark_red", 0xFF800000}, {"green", 0xFF00FF00}, {"dark_green", 0xFF008000},
    {"blue", 0xFF0000FF}, {"dark_blue", 0xFF000080}, {"magenta", 0xFFFF00FF}, {"dark_magenta", 0xFF800080},
    {"cyan", 0xFF00FFFF}, {"dark_cyan", 0xFF008080}, {"yellow", 0xFFFFFF00}, {"brown", 0xFF808000},
}};

// The base name of a picture name, lower case and without its extension ("image\Dark_Red.BMP" -> "dark_red").
QString stem(const rt::String& name) {
    QString s = render::to_qstring(name);
    // Names may use backslashes, which QFileInfo takes as a separator only on Windows; without
    // this step the folder would stay part of the base name elsewhere.
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // completeBaseName cuts at the last dot only, so "a.b.bmp" gives "a.b".
    return QFileInfo(s).completeBaseName().toLower();
}

// The project's bitmaps of the print preview that are drawn like a stock picture.
const char* drawn_bitmap(const QString& base) {
    if (base == QLatin1String("vcrfst")) return "vcrfirst!";
    if (base == QLatin1String("vcrpri")) return "vcrprior!";
    if (base == QLatin1String("vcrnxt")) return "vcrnext!";
    if (base == QLatin1String("vcrlst")) return "vcrlast!";
    if (base == QLatin1String("print")) return "print!";
    if (base == QLatin1String("exit")) return "exit!";
    if (base == QLatin1String("pagesetup2")) return "preview!";
    return nullptr;
}

}  // namespace

// True for the border and tile names too, but not for the bitmap names that drawn_bitmap()
// translates.
bool is_stock_picture(const rt::String& name) { return drawings().count(name.to_utf8()) != 0; }

QImage fallback_picture(int size) {
    return draw(
        [](QPainter& p) {
            p.setPen(QPen(QColor(140, 140, 140), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // The half-unit offset puts a line one unit wide exactly on a pixel row at size 16,
            // where antialiasing would otherwise smear it over two.
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
        },
        size);
}

QImage stock_picture(const rt::String& name, int size) {
    const auto& table = drawings();
    const auto it = table.find(name.to_utf8());
    // An unknown name still gives a visible picture. A caller that must tell the difference asks
    // is_stock_picture() first, as load_picture() does.
    if (it == table.end()) return fallback_picture(size);
    return draw(it->second, size);
}

// Goes by the base name alone, so folder, extension and letter case do not matter. A name that is
// no swatch gives a null image, which load_picture() takes as the signal to go on looking.
QImage palette_swatch(const rt::String& name, int size) {
    const QString base = stem(name);
    if (base == QLatin1String("empty")) {
        return draw(
            [](QPainter& p) {
                p.setPen(pen(kInk));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(1, 1, 14, 14));
                p.drawLine(QPointF(1, 1), QPointF(15, 15));
                p.drawLine(QPointF(15, 1), QPointF(1, 15));
            },
            size);
    }
    for (const Swatch& s : kSwatches) {
        if (base == QLatin1String(s.name)) {
            const QColor colour = QColor::fromRgba(s.colour);
            return draw(
                [colour](QPainter& p) {
                    p.setPen(pen(QColor(64, 64, 64)));
                    p.setBrush(colour);
                    p.drawRect(QRectF(1, 1, 14, 14));
                },
                size);
        }
    }
    return {};
}

// Tries the sources in a fixed order: a name ending in "!" can only be a stock picture; any other
// is looked for as a file, then as a colour swatch, then as a bitmap with a drawn counterpart. A
// null image comes back when nothing fits.
QImage load_picture(const rt::String& name, bool* missing) {
    // Cleared at once, so the early returns below leave a definite answer. An empty name gives a
    // null image but does not count as missing.
    if (missing) *missing = false;
    if (name.empty()) return {};
    if (name.view().back() == u'!') {
        if (is_stock_picture(name)) return stock_picture(name);
        if (missing) *missing = true;
        return {};
    }
    const QString path = render::picture_path(name);
    if (!path.isEmpty()) {
        QImage img(path);
        // A file that exists but cannot be decoded is passed over, and the drawn substitutes below
        // still get their turn.
        if (!img.isNull()) return img;
    }
    if (QImage swatch = palette_swatch(name); !swatch.isNull()) return swatch;
    if (const char* stock = drawn_bitmap(stem(name))) return stock_picture(rt::u8s(stock), 16);
    if (missing) *missing = true;
    return {};
}

}  // namespace gui
