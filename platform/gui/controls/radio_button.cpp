// A radio button: its mark is the model's checked; the model groups radio buttons by parent.
#include <QRadioButton>

#include "platform/gui/controls/bindings.h"
#include "platform/gui/controls/state_button.h"
#include "platform/runtime/window/control.h"

namespace gui {
namespace {

class RadioButtonBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override {
        auto* r = new QRadioButton;
        r->setAutoExclusive(false);  // the model groups radio buttons by parent
        connect_state_click(*r, c, host);
        return r;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        show_state(static_cast<QRadioButton&>(widget), c, static_cast<rt::RadioButton&>(c).checked());
    }
};

}  // namespace

std::unique_ptr<ControlBinding> radio_button_binding() { return std::make_unique<RadioButtonBinding>(); }

}  // namespace gui
