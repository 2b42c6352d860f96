// The HTTP exchange of the SOAP client, behind a small interface.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace soap {

struct HttpRequest {
    std::string url;
    std::string soap_action;  // sent quoted in the SOAPAction header
    std::string body;         // the envelope
};

struct HttpReply {
    std::string error;  // non-empty when no answer came (refused, timed out, too large, certificate refused)
    long status = 0;
    std::string content_type;  // the Content-Type header ("" when none)
    std::string body;
};

/// Posts one SOAP request and answers what came back. Never logs the request or the reply.
class Transport {
public:
    virtual ~Transport() = default;
    virtual HttpReply post(const HttpRequest& request) = 0;
};

struct TransportOptions {
    std::string ca_file;  // certificates to trust for https ("" = the system's)
    long connect_timeout_ms = 10'000;
    long total_timeout_ms = 60'000;
    std::size_t max_response_bytes = std::size_t{16} << 20;
};

/// The libcurl transport: http and https only, certificate and host name verified, no redirects followed.
std::unique_ptr<Transport> make_curl_transport(TransportOptions options);

}  // namespace soap
