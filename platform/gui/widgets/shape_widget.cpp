// A line from its begin to its end point, a rectangle inside its box, with the model's pen and fill.
#include "platform/gui/widgets/shape_widget.h"

#include <algorithm>

#include <QPainter>

#include "platform/render/qt_painter.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/control.h"

namespace gui {

ShapeWidget::ShapeWidget(rt::Control& model) : model_(rt::ref_of(&model)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Asks the model for its colours and sizes at each paint and keeps none of them; a model that is
// gone, or is neither a line nor a rectangle, paints nothing.
void ShapeWidget::paintEvent(QPaintEvent*) {
    if (!rt::is_valid(model_)) return;
    QPainter p(this);
    if (auto* line = dynamic_cast<rt::LineControl*>(model_.get())) {
        QPen pen(render::to_qcolor(line->linecolor()));
        // Thickness is divided by 4.57 to get pixels, with 1 as the least: 9.14 gives 2, while 2
        // would give 0.44 and is drawn at 1.
        pen.setWidthF(std::max(1.0, line->linethickness() / 4.57));
        p.setPen(pen);
        const QPoint origin = pos();
        // The end points are in the parent's coordinates: with the widget at (40, 10), a point at
        // (50, 20) is drawn at (10, 10).
        p.drawLine(QPoint(rt::units_to_px_x(line->beginx()), rt::units_to_px_y(line->beginy())) - origin,
                   QPoint(rt::units_to_px_x(line->endx()), rt::units_to_px_y(line->endy())) - origin);
    } else if (auto* rect = dynamic_cast<rt::RectangleControl*>(model_.get())) {
        QPen pen(render::to_qcolor(rect->linecolor()));
        pen.setWidthF(std::max(1.0, rect->linethickness() / 4.57));
        p.setPen(pen);
        p.setBrush(render::to_qcolor(rect->fillcolor()));
        p.drawRect(rect_of(pen.widthF()));
    }
}

// The pen is centred on the outline, so the box shrinks by half a pen on each side: 100 x 50 with
// a pen of 4 gives 96 x 46 at (2, 2).
QRectF ShapeWidget::rect_of(double pen_width) const {
    const double h = pen_width / 2;
    return QRectF(h, h, width() - pen_width, height() - pen_width);
}

}  // namespace gui
