// A window on screen: closing from the frame asks the model, which closes (or keeps) the window itself.
#pragma once

#include <QMainWindow>

#include "platform/runtime/object/ref.h"

namespace rt {
class Window;
}

namespace gui {

class InputDispatch;

class WindowWidget final : public QMainWindow {
public:
    WindowWidget(rt::Window& model, InputDispatch& input);
    /// Set when the model itself hides or destroys the window: the frame closes without asking.
    bool may_close = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    rt::Ref<rt::Window> model_;
    InputDispatch& input_;
};

}  // namespace gui
