// A print job whose sheets become one PDF file at a path of the caller's choice (SaveAs as PDF): written
// under the file's temporary name and moved onto it only when whole.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/report/print_service.h"

namespace spool {

/// The job, or nullptr with `error` when the file cannot be started there.
std::unique_ptr<rt::PrintJob> start_pdf_file(const rt::PrintRequest& request, const std::string& path,
                                             rt::String& error);

}  // namespace spool
