// What the demo and the report commands share of a print preview on the desktop.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/runtime/object/ref.h"

namespace rt {
class DataWindow;
class Ui;
}  // namespace rt

namespace host {

class Screen;

/// The desktop's screen for a preview, or null with the reason on `err` (`who` names the command, `hint` says
/// what else the command takes when there is no display).
std::unique_ptr<Screen> desktop_screen(const std::string& who, const std::string& hint, std::ostream& err);

/// Shows `bill` with the library list's `f_printview` on the paper of that name until the user closes the
/// preview; a script error is told on `err` after `who`. Answers the exit code.
int preview_until_closed(const std::string& paper, const rt::Ref<rt::DataWindow>& bill, const std::string& who,
                         std::ostream& out, std::ostream& err);

/// Closes every window the preview left, newest first, and lets the screen settle.
void close_preview_windows(rt::Ui& ui, Screen& screen);

}  // namespace host
