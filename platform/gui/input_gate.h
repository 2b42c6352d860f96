// A filter over the whole application that lets the user's input reach one top-level widget only, for as
// long as it lives (the other windows wait while a long operation runs).
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class QWidget;

namespace gui {

/// Mouse, wheel, key and context-menu events: what a user types or points with.
bool is_pointer_or_key_event(QEvent::Type type);

class InputGate final : public QObject {
public:
    /// Installs itself on the application; `open` (and what it holds) alone gets input. A null `open` lets
    /// no input through.
    explicit InputGate(QWidget* open);
    ~InputGate() override;
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> open_;
};

}  // namespace gui
