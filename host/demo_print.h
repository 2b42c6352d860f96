// The demo's print: the grouped sales bill with its rows, sent to the default printer.
#pragma once

#include <iosfwd>

namespace host {

class HostApp;

/// Retrieves the grouped demo bill over `sqlca` (connected by the caller) and prints it; answers the exit code.
int print_demo_bill(HostApp& app, std::ostream& out, std::ostream& err);

}  // namespace host
