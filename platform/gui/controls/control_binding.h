// One kind of control on screen: how its widget is made and wired to the model, and how the model's
// properties of that kind show on it. The presenter looks the binding up by the control's kind.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QRect>

#include "platform/gui/widgets/input_dispatch.h"

class QObject;
class QWidget;

namespace rt {
class Control;
}

namespace gui {

/// What a binding needs of the presenter beyond the input boundary.
class ControlHost : public InputDispatch {
public:
    /// The object that owns the connections of the widgets' signals: they end with it.
    virtual QObject& receiver() = 0;
    /// Shows the model's state on the control's widget again (after input the model may have refused).
    virtual void reapply(rt::Control& control) = 0;
    /// Dispatches what the user typed into a control; while it runs, applying the model leaves the
    /// widget's text as the user has it.
    virtual void dispatch_typing(const rt::Control* control, const std::function<void()>& input) = 0;
    /// True while the typing into this control is being dispatched.
    virtual bool typing_into(const rt::Control& control) const = 0;
    /// Shows and keeps a warning (a picture that could not be found).
    virtual void warn(std::string message) = 0;

protected:
    ~ControlHost() = default;
};

class ControlBinding {
public:
    virtual ~ControlBinding() = default;
    /// Makes the widget of a control and wires what the user does to it to the model.
    virtual QWidget* make(rt::Control& control, ControlHost& host) const = 0;
    /// Shows the properties of this kind of control on its widget.
    virtual void apply(rt::Control& control, QWidget& widget, ControlHost& host) const = 0;
    /// Where the widget lies in its parent: the control's box, or nothing on a tab page (the page places it).
    virtual std::optional<QRect> geometry(const rt::Control& control, const QWidget& widget, bool on_tab_page) const;
    /// A disabled control of this kind stays enabled on screen and lets the mouse through to what lies under it.
    virtual bool passes_mouse_when_disabled() const { return false; }
};

/// The control's box in pixels.
QRect box_of(const rt::Control& control);

}  // namespace gui
