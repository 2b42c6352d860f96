// The screen's pointer and keys: focus, key presses and modifiers sent to the model, the pointer grabbed for
// the model's capture, and the pointer shape the model asks for.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "platform/gui/widgets/keys.h"
#include "platform/gui/presenter_entry.h"
#include "platform/gui/qt_presenter.h"
#include "platform/gui/widgets/report_view.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/key_press.h"
#include "platform/runtime/window/window.h"

namespace gui {
namespace {

// Sets the keys the scripts can ask about (shift, control) from the modifiers of an input event.
void note_modifiers(Qt::KeyboardModifiers modifiers) {
    auto& keys = rt::Ui::current().keys();
    keys.set(rt::vk::kShift, (modifiers & Qt::ShiftModifier) != 0);
    keys.set(rt::vk::kControl, (modifiers & Qt::ControlModifier) != 0);
}

}  // namespace

// The control that holds the model's capture grabs the pointer: moves outside its face reach it too.
void QtPresenter::capture_changed(std::uint32_t handle) {
    QWidget* holder = nullptr;
    for (const auto& [object, e] : entries_) {
        if (handle != 0 && object->handle() == handle && e->widget && !dynamic_cast<rt::Window*>(e->object)) {
            holder = e->widget.data();
        }
    }
    // A DataWindow control takes the mouse on its view's viewport, where its input arrives.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(holder)) holder = area->viewport();
    if (grabbed_ && grabbed_ != holder && QWidget::mouseGrabber() == grabbed_) grabbed_->releaseMouse();
    grabbed_ = nullptr;
    if (holder && holder->isVisible()) {
        holder->grabMouse();
        grabbed_ = holder;
    }
}

void QtPresenter::pointer_changed(rt::PointerShape shape) {
    if (shape == rt::PointerShape::arrow) {
        if (override_cursor_) QApplication::restoreOverrideCursor();
        override_cursor_ = false;
        return;
    }
    const Qt::CursorShape cursor = shape == rt::PointerShape::busy      ? Qt::WaitCursor
                                   : shape == rt::PointerShape::size_ns ? Qt::SizeVerCursor
                                                                        : Qt::CrossCursor;
    if (override_cursor_) {
        QApplication::changeOverrideCursor(QCursor(cursor));
    } else {
        QApplication::setOverrideCursor(QCursor(cursor));
        override_cursor_ = true;
    }
}

rt::ScreenSize QtPresenter::screen_size() const {
    if (QScreen* s = QGuiApplication::primaryScreen()) return {s->geometry().width(), s->geometry().height()};
    return {};
}

bool QtPresenter::eventFilter(QObject* watched, QEvent* event) {
    const auto owner = owners_.find(watched);
    if (owner == owners_.end()) return false;
    auto* control = dynamic_cast<rt::Control*>(owner->second);
    if (!control) return false;
    const rt::Ref<rt::Control> c = rt::ref_of(control);
    switch (event->type()) {
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::ShortcutFocusReason) return false;
            rt::Window* w = control->window();
            if (!w || w->focused() == c || !control->takes_focus()) return false;
            dispatch([c] {
                if (rt::is_valid(c) && c.get()->accepts_input()) rt::set_focus(c);
            });
            return false;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            note_modifiers(key->modifiers());
            const std::int16_t vk = virtual_key(key->key());
            if (vk == 0) return false;
            rt::Ui::current().keys().set(vk, true);
            std::uint32_t flags = key_flags(key->modifiers());
            if (key->key() == Qt::Key_Backtab) flags |= 1u;
            dispatch([c, vk, flags] {
                rt::Window* w = rt::is_valid(c) ? c.get()->window() : nullptr;
                if (!w) return;
                rt::Ref<rt::Control> target = w->focused();
                if (!rt::is_valid(target)) target = c;
                rt::press_key(*w, target, vk, flags);
            });
            // Arrows belong to a report (the design canvas moves objects with them), never to Qt's scrolling.
            const bool arrow = vk >= rt::vk::kLeft && vk <= rt::vk::kDown;
            return vk == rt::vk::kTab || (arrow && dynamic_cast<ReportView*>(watched) != nullptr);
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat()) return false;
            note_modifiers(key->modifiers());
            if (const std::int16_t vk = virtual_key(key->key()); vk != 0) rt::Ui::current().keys().set(vk, false);
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove: note_modifiers(static_cast<QMouseEvent*>(event)->modifiers()); return false;
        default: return false;
    }
}

}  // namespace gui
