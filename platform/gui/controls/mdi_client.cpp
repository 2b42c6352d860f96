// An MDI client: the area of the frame's sheets, in the control's background colour.
#include <QMdiArea>

#include "platform/gui/controls/bindings.h"
#include "platform/render/qt_painter.h"
#include "platform/runtime/window/control.h"

namespace gui {
namespace {

class MdiClientBinding final : public ControlBinding {
public:
    QWidget* make(rt::Control&, ControlHost&) const override { return new QMdiArea; }
    void apply(rt::Control& c, QWidget& widget, ControlHost&) const override {
        static_cast<QMdiArea&>(widget).setBackground(render::to_qcolor(c.backcolor()));
    }
};

}  // namespace

std::unique_ptr<ControlBinding> mdi_client_binding() { return std::make_unique<MdiClientBinding>(); }

}  // namespace gui
