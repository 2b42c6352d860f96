// A check box: its mark is the model's checked.
#include <QCheckBox>

#include "platform/gui/controls/bindings.h"
#include "platform/gui/controls/state_button.h"
#include "platform/runtime/window/control.h"

namespace gui {
namespace {

// Holds no state of its own, so one binding can serve many check boxes.
class CheckBoxBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override {
        auto* b = new QCheckBox;
        connect_state_click(*b, c, host);
        return b;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        // Neither cast is checked: the widget must come from make() and the control must be an
        // rt::CheckBox. The mark is read afresh from the model here.
        show_state(static_cast<QCheckBox&>(widget), c, static_cast<rt::CheckBox&>(c).checked());
    }
};

}  // namespace

std::unique_ptr<ControlBinding> check_box_binding() { return std::make_unique<CheckBoxBinding>(); }

}  // namespace gui
