// A window's client area. When the user, the window system or a bar shown or hidden changes its size, the
// model learns the window's size and the client's, and raises its resize.
#pragma once

#include <QScrollArea>

#include "platform/runtime/object/ref.h"

namespace rt {
class Window;
}

namespace gui {

class InputDispatch;

class ClientArea final : public QScrollArea {
public:
    ClientArea(rt::Window& model, InputDispatch& input, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    rt::Ref<rt::Window> model_;
    InputDispatch& input_;
};

}  // namespace gui
