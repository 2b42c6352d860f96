// An edit mask with spin buttons on screen: each step is the model's own spin within its range.
#pragma once

#include <QAbstractSpinBox>

#include "platform/runtime/object/ref.h"

namespace rt {
class EditMask;
}

namespace gui {

class InputDispatch;

class SpinEdit final : public QAbstractSpinBox {
public:
    SpinEdit(rt::EditMask& model, InputDispatch& input);
    void stepBy(int steps) override;

protected:
    /// The buttons follow the model's range: none that way at its end.
    StepEnabled stepEnabled() const override;

private:
    rt::Ref<rt::EditMask> model_;
    InputDispatch& input_;
};

}  // namespace gui
