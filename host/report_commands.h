// The host's commands on a stored report: print it, preview it, export it to a workbook.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace host {

class HostApp;

/// `print NAME [PAPER]`: the stored layout of NAME with its rows, printed by f_print on the default printer
/// (on its paper PAPER); prints where it went.
int print_command(HostApp& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// `preview NAME [PAPER] [--headless --script FILE | --offscreen --script FILE]`: NAME in the print preview of
/// f_printview, on the desktop until it is closed, or played by the script on a headless preview window, or on
/// Qt's offscreen screen with the stale check after every action.
int preview_command(HostApp& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// `excel NAME [TITLE [SUBTITLE]]`: f_dwtoexcel of NAME with its rows; prints the workbook's full name.
int excel_command(HostApp& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace host
