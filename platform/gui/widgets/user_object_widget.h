// A custom visual user object on screen: a frame that hands the mouse to its events in layout units.
#pragma once

#include <QFrame>

#include "platform/runtime/object/ref.h"

namespace rt {
class Control;
}

namespace gui {

class InputDispatch;

class UserObjectWidget final : public QFrame {
public:
    UserObjectWidget(rt::Control& model, InputDispatch& input);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void send(const char16_t* event, QMouseEvent* e);

    rt::Ref<rt::Control> model_;
    InputDispatch& input_;
};

}  // namespace gui
