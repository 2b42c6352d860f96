// The runtime's SOAP client: calls one operation of a proxy at its endpoint and answers the result's text.
#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/file/settings.h"
#include "platform/runtime/value/value.h"
#include "platform/soap/envelope.h"
#include "platform/soap/transport.h"

namespace soap {

struct ClientOptions {
    TransportOptions transport;
    /// A call that carries a password may go to an http endpoint.
    bool allow_cleartext_password = false;

    static ClientOptions from_settings(const rt::Settings& settings);
};

/// What a call carries beyond ordinary texts.
enum class Carries { Nothing, Password };

class Client {
public:
    /// A client over libcurl.
    explicit Client(ClientOptions options);
    Client(ClientOptions options, std::unique_ptr<Transport> transport);

    /// Sends the operation of `descriptor` with `args` to `endpoint` and answers the result element's text.
    /// A refused or failed connection, an HTTP error, a SOAP fault or an unusable message raises the SOAP
    /// script error; no result is given then.
    rt::String invoke(const rt::String& endpoint, const PrefixTable& prefixes, const rt::String& descriptor,
                      const std::vector<rt::Value>& args, Carries carries = Carries::Nothing);

private:
    ClientOptions options_;
    std::unique_ptr<Transport> transport_;
};

}  // namespace soap
