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
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    rt::Ref<rt::EditMask> model_;
    InputDispatch& input_;
};

}  // namespace gui
