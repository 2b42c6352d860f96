// What the designer window's status bar shows for the canvas object named by the canvas's current object.
#pragma once

#include "designer/window/uo_report_statusbar.h"
#include "platform/runtime/value/string.h"
#include "platform/runtime/window/datawindow.h"

namespace window {

/// Fills `bar` with the kind, name, position and size of `is_mouse` on `canvas`, read through Describe; clears it
/// for no object, the report itself, designer helpers ("sz__") and kinds without a caption.
void show_object(uo_report_statusbar& bar, rt::DataWindow& canvas, const rt::String& is_mouse);

}  // namespace window
