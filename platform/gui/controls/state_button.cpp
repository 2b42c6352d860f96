// A click on a check box or radio button, and its text and mark.
#include "platform/gui/controls/state_button.h"

#include "platform/render/font.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/window.h"
#include "platform/runtime/window/control.h"

namespace gui {

void connect_state_click(QAbstractButton& button, rt::Control& control, ControlHost& host) {
    const rt::Ref<rt::Control> ref = rt::ref_of(&control);
    QObject::connect(&button, &QAbstractButton::clicked, &host.receiver(), [&host, ref] {
        host.dispatch([ref] {
            if (!rt::is_valid(ref) || !ref.get()->accepts_input()) return;
            if (ref.get()->takes_focus()) rt::set_focus(ref);
            ref.get()->user_click();
        });
        // The model decides the mark; a click it ignored leaves the mark as it was.
        if (rt::is_valid(ref)) host.reapply(*ref.get());
    });
}

void show_state(QAbstractButton& button, const rt::Control& control, bool checked) {
    button.setText(render::to_qstring(control.text()));
    button.setShortcut(QKeySequence());
    button.setChecked(checked);
}

}  // namespace gui
