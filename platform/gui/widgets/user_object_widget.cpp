// The mouse over a user object raised as its lbuttondown, lbuttonup, rbuttondown and mousemove.
#include "platform/gui/widgets/user_object_widget.h"

#include <string_view>

#include <QMouseEvent>

#include "platform/gui/widgets/input_dispatch.h"
#include "platform/gui/widgets/keys.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/control.h"

namespace gui {
namespace {

// Keeps the low 16 bits and reads them as signed: 65535 becomes -1. A position left of or above
// the object stays negative this way.
std::int16_t int16_of(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)); }

}  // namespace

UserObjectWidget::UserObjectWidget(rt::Control& model, InputDispatch& input)
    : model_(rt::ref_of(&model)), input_(input) {
    setMouseTracking(true);
}

void UserObjectWidget::mousePressEvent(QMouseEvent* e) {
    send(e->button() == Qt::RightButton ? u"rbuttondown" : u"lbuttondown", e);
}

void UserObjectWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) send(u"lbuttonup", e);
}

void UserObjectWidget::mouseMoveEvent(QMouseEvent* e) { send(u"mousemove", e); }

// Reads the event before dispatching, so the step does not depend on it later. `event` is held as
// a bare pointer and must point to text that lives on, as the callers' literals do.
void UserObjectWidget::send(const char16_t* event, QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // Qt no longer lists the released button among the held ones, so a release is known by its
    // event name.
    const bool release = std::u16string_view(event) == u"lbuttonup";
    const std::uint32_t flags = mouse_flags(e->buttons(), e->modifiers());
    const rt::Ref<rt::Control> c = model_;
    // A held left button, its release, or a capture set on this control lets the event through
    // even when the control takes no input now.
    const bool captured = (e->buttons() & Qt::LeftButton) != 0 || release ||
                          (rt::is_valid(model_) && rt::Ui::current().capture() == model_.get()->handle());
    input_.dispatch([c, event, flags, p, captured] {
        if (!rt::is_valid(c) || (!captured && !c.get()->accepts_input())) return;
        c.get()->raise(event, {rt::Value(flags), rt::Value(int16_of(rt::px_to_units_x(p.x()))),
                               rt::Value(int16_of(rt::px_to_units_y(p.y())))});
    });
    e->accept();
}

}  // namespace gui
