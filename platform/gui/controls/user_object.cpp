// A custom visual user object: a frame with the border style of the control that hands it the mouse; any
// kind without a binding of its own shows as such a frame too.
#include "platform/gui/controls/bindings.h"
#include "platform/gui/widgets/user_object_widget.h"
#include "platform/render/qt_painter.h"
#include "platform/runtime/window/control.h"

namespace gui {
namespace {

class UserObjectBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override { return new UserObjectWidget(c, host); }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        auto* frame = dynamic_cast<QFrame*>(&widget);
        if (!frame) return;
        const std::int32_t style = c.border() ? c.borderstyle() : 0;
        frame->setFrameStyle(style == 1   ? QFrame::Panel | QFrame::Raised
                             : style == 2 ? QFrame::Box | QFrame::Plain
                             : style == 5 ? QFrame::Panel | QFrame::Sunken
                                          : QFrame::NoFrame);
        frame->setAutoFillBackground(render::to_qcolor(c.backcolor()).alpha() != 0);
    }
};

class PlainBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override { return new UserObjectWidget(c, host); }
    void apply(rt::Control&, QWidget& widget, ControlHost&) const override { widget.update(); }
};

}  // namespace

std::unique_ptr<ControlBinding> user_object_binding() { return std::make_unique<UserObjectBinding>(); }
std::unique_ptr<ControlBinding> plain_binding() { return std::make_unique<PlainBinding>(); }

}  // namespace gui
