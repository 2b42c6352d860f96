// The printers of the CUPS server that libcups chooses (CUPS_SERVER, client.conf, the local socket): their
// names, the default, and jobs whose PDF pages go to a queue.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/report/print_service.h"

namespace spool {

/// The destinations the server answered with (instances left out) and its default; `reachable` false when
/// no server answered.
struct CupsDestinations {
    bool reachable = false;
    std::vector<std::string> names;
    std::string default_name;  // "" without a default
};

class CupsPrinters {
public:
    /// Every wait on the server (connecting, each answer, sending the document) ends after `timeout_ms`.
    explicit CupsPrinters(int timeout_ms = 10000);

    CupsDestinations destinations() const;
    /// The default destination: the user's lpoptions default, else the server's; "" without one or when
    /// no server answers.
    std::string default_name() const;
    /// True when the server knows a destination of that name.
    bool has(const std::string& name) const;
    /// A job for a destination; its pages go to the queue when it finishes. nullptr with `error` when no
    /// server answers or the destination is unknown.
    std::unique_ptr<rt::PrintJob> start(const std::string& name, const rt::PrintRequest& request,
                                        rt::String& error) const;

private:
    int timeout_ms_;
};

/// The options a request gives a CUPS job: media (PWG name of the laid-out paper), media-source,
/// orientation-requested and copies; each only when the request sets it.
std::vector<std::pair<std::string, std::string>> cups_job_options(const rt::PrintRequest& request);

}  // namespace spool
