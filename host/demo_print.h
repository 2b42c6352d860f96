// The demo's print: the grouped sales bill with its rows, sent to the default printer.
#pragma once

#include <iosfwd>
#include <string>

namespace host {

class HostApp;

/// Retrieves the grouped demo bill over `sqlca` (connected by the caller) and prints it; answers the exit code.
int print_demo_bill(HostApp& app, std::ostream& out, std::ostream& err);
/// The same bill in a DataWindow control, printed by the library list's `f_print` on the default printer's
/// paper of that name; answers the exit code.
int print_demo_bill_on(HostApp& app, const std::string& paper, std::ostream& out, std::ostream& err);

}  // namespace host
