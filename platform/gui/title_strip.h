// The title bar of a DataWindow control on screen: a strip above the control's client with its title and,
// when the control has a control menu, a close box that hides the control.
#pragma once

#include <QWidget>

#include "platform/runtime/object/ref.h"

namespace rt {
class DataWindow;
}

namespace gui {

class InputDispatch;

class TitleStrip final : public QWidget {
public:
    TitleStrip(rt::DataWindow& model, InputDispatch& input, QWidget* parent);

    /// Where the close box lies; empty when the control has no control menu.
    QRect close_box_rect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    rt::Ref<rt::DataWindow> model_;
    InputDispatch& input_;
    bool pressed_ = false;  // the close box is held down
};

}  // namespace gui
