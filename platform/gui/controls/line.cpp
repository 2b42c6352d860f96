// A line: a shape widget over the box from its begin to its end point, also on a tab page.
#include "platform/gui/controls/bindings.h"
#include "platform/gui/widgets/shape_widget.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/control.h"

namespace gui {
namespace {

class LineBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost&) const override { return new ShapeWidget(c); }
    void apply(rt::Control&, QWidget& widget, ControlHost&) const override { widget.update(); }
    std::optional<QRect> geometry(const rt::Control& c, const QWidget&, bool) const override {
        const auto& l = static_cast<const rt::LineControl&>(c);
        return QRect(QPoint(rt::units_to_px_x(l.beginx()), rt::units_to_px_y(l.beginy())),
                     QPoint(rt::units_to_px_x(l.endx()), rt::units_to_px_y(l.endy())))
            .normalized()
            .adjusted(-2, -2, 2, 2);
    }
};

}  // namespace

std::unique_ptr<ControlBinding> line_binding() { return std::make_unique<LineBinding>(); }

}  // namespace gui
