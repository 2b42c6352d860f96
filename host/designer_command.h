// The host's `designer NAME` command: the designer window opened on a stored report of sqlca's database.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace host {

class HostApp;

/// The window class the command opens, with the report name as its string parameter.
inline constexpr const char16_t* kDesignerWindow = u"w_edit";

/// `designer NAME [--screenshot FILE | --headless [--script FILE]]`: connects sqlca, opens the designer on NAME and
/// runs it until the window closes. With a screenshot file (the default when there is no display) it saves a
/// picture of the opened window, prints the file's name and closes the window, answering every box with its
/// default button. With a script it plays the script's actions on the headless window and closes it. Answers the
/// exit code: 2 for usage, a bad script, a missing designer class, an unknown report or a window that closes at
/// once; 3 when a script met a box or window it did not expect; 1 after script errors.
int designer_command(HostApp& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// The default screenshot file for a report name: "designer_NAME.png" in the working directory, with every
/// character other than letters, digits, '_' and '-' written as '_'.
std::string default_screenshot_name(const std::string& report);

}  // namespace host
