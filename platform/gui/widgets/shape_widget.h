// Lines and rectangles on screen: painted from the model, never in the pointer's way.
#pragma once

#include <QWidget>

#include "platform/runtime/object/ref.h"

namespace rt {
class Control;
}

namespace gui {

class ShapeWidget final : public QWidget {
public:
    explicit ShapeWidget(rt::Control& model);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRectF rect_of(double pen_width) const;

    rt::Ref<rt::Control> model_;
};

}  // namespace gui
