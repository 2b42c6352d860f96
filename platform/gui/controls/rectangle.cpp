// A rectangle: a shape widget over the control's box.
#include "platform/gui/controls/bindings.h"
#include "platform/gui/widgets/shape_widget.h"

namespace gui {
namespace {

class RectangleBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost&) const override { return new ShapeWidget(c); }
    void apply(rt::Control&, QWidget& widget, ControlHost&) const override { widget.update(); }
};

}  // namespace

std::unique_ptr<ControlBinding> rectangle_binding() { return std::make_unique<RectangleBinding>(); }

}  // namespace gui
