// The demo's preview: the grouped sales bill with its rows, in the library list's print preview window.
#pragma once

#include <iosfwd>
#include <string>

namespace host {

class HostApp;

/// Retrieves the grouped demo bill into a DataWindow control and opens it with the library list's
/// `f_printview` on the default printer's paper of that name ("" for A4), on the desktop, until the user
/// closes the preview; answers the exit code.
int preview_demo_bill(HostApp& app, const std::string& paper, std::ostream& out, std::ostream& err);

}  // namespace host
