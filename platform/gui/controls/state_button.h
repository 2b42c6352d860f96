// Check boxes and radio buttons share how a click reaches the model and how the mark shows.
#pragma once

#include <QAbstractButton>

#include "platform/gui/controls/control_binding.h"

namespace gui {

/// A click takes the focus (when the control takes it) and goes to the model; the model decides the mark.
void connect_state_click(QAbstractButton& button, rt::Control& control, ControlHost& host);
/// The control's text and mark, without Qt's own Alt+letter.
void show_state(QAbstractButton& button, const rt::Control& control, bool checked);

}  // namespace gui
