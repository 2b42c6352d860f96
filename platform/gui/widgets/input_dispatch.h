// What a widget on screen needs of the presenter: the runtime's event boundary for the user's input.
#pragma once

#include <functional>

class QObject;

namespace rt {
class UiObject;
}

namespace gui {

class InputDispatch {
public:
    /// Runs one input from the screen at the runtime's event boundary, then the posted events to idle.
    virtual void dispatch(const std::function<void()>& input) = 0;
    /// True while the presenter itself applies the model to the screen.
    virtual bool syncing() const = 0;
    /// The model object whose widget this is, or null.
    virtual rt::UiObject* model_of(const QObject* widget) const = 0;

protected:
    ~InputDispatch() = default;
};

}  // namespace gui
