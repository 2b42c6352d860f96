// A group box: a titled frame around its controls.
#include <QGroupBox>

#include "platform/gui/controls/bindings.h"
#include "platform/render/font.h"
#include "platform/runtime/window/control.h"

namespace gui {
namespace {

// Shows the control as a QGroupBox whose title is set again from the control's text on each apply;
// it connects no signals, so nothing goes back to the model from here.
class GroupBoxBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control&, ControlHost&) const override { return new QGroupBox; }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        static_cast<QGroupBox&>(widget).setTitle(render::to_qstring(c.text()));
    }
    bool passes_mouse_when_disabled() const override { return true; }
};

}  // namespace

std::unique_ptr<ControlBinding> group_box_binding() { return std::make_unique<GroupBoxBinding>(); }

}  // namespace gui
