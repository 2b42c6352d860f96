// A command button: a click takes the focus and raises clicked.
#include <QPushButton>

#include "platform/gui/controls/bindings.h"
#include "platform/render/font.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/window.h"
#include "platform/runtime/window/control.h"

namespace gui {
namespace {

class CommandButtonBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control& c, ControlHost& host) const override {
        auto* b = new QPushButton;
        const rt::Ref<rt::Control> ref = rt::ref_of(&c);
        QObject::connect(b, &QPushButton::clicked, &host.receiver(), [&host, ref] {
            host.dispatch([ref] {
                if (!rt::is_valid(ref) || !ref.get()->accepts_input()) return;
                rt::set_focus(ref);
                ref.get()->user_click();
            });
        });
        return b;
    }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        auto& b = static_cast<QPushButton&>(widget);
        b.setText(render::to_qstring(c.text()));
        b.setShortcut(QKeySequence());  // Alt+letter is the model's: it moves the focus, never presses
    }
};

}  // namespace

std::unique_ptr<ControlBinding> command_button_binding() { return std::make_unique<CommandButtonBinding>(); }

}  // namespace gui
