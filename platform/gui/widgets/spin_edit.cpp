// A spin button press sent to the edit mask as one step up or down.
#include "platform/gui/widgets/spin_edit.h"

#include "platform/gui/widgets/input_dispatch.h"
#include "platform/runtime/window/edit_controls.h"

namespace gui {

SpinEdit::SpinEdit(rt::EditMask& model, InputDispatch& input) : model_(rt::ref_of(&model)), input_(input) {}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    if (!rt::is_valid(model_)) return StepNone;
    StepEnabled on = StepNone;
    if (model_.get()->can_spin(1)) on |= StepUpEnabled;
    if (model_.get()->can_spin(-1)) on |= StepDownEnabled;
    return on;
}

void SpinEdit::stepBy(int steps) {
    const rt::Ref<rt::EditMask> e = model_;
    input_.dispatch([e, steps] {
        if (rt::is_valid(e) && e.get()->accepts_input()) e.get()->spin(steps > 0 ? 1 : -1);
    });
}

}  // namespace gui
