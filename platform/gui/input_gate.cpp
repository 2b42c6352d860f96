// The input gate: user input and close requests aimed at other windows are dropped.
#include "platform/gui/input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace gui {

// Filters events for the whole application while an InputGate exists. eventFilter returns true to
// drop an event and false to let it go on to its receiver. The gate's own list extends this one
// with shortcut, touch and close events.
bool is_pointer_or_key_event(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu: return true;
        default: return false;
    }
}

namespace {

bool is_user_input(QEvent::Type type) {
    switch (type) {
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Close: return true;
        default: return is_pointer_or_key_event(type);
    }
}

}  // namespace

// With several gates alive, an event must pass each of them.
InputGate::InputGate(QWidget* open) : open_(open) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

InputGate::~InputGate() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    // Events for objects that are not widgets pass, as do paints, timers and the like.
    if (!is_user_input(event->type()) || !watched->isWidgetType()) return false;
    const QWidget* target = static_cast<QWidget*>(watched);
    // Comparing top-level windows lets children at any depth keep their input. open_ turns null
    // when its widget is destroyed, and from then on all filtered input is dropped.
    return !open_ || target->window() != open_->window();
}

}  // namespace gui
