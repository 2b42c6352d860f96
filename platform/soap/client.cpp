// One SOAP call: descriptor, envelope, the HTTP exchange and the reading of the answer.
#include "platform/soap/client.h"

#include "platform/runtime/value/ascii.h"
#include "platform/runtime/value/utf8.h"
#include "platform/soap/soap_error.h"

namespace soap {

namespace {

/// The endpoint as error texts name it: without any user name or password it carries.
std::string shown(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const auto host = scheme + 3;
    const auto end = url.find_first_of("/?#", host);
    // The search runs backwards from the end of the host part, so an @ in the path or query is
    // ignored and one inside the password is removed with it.
    const auto at = url.rfind('@', end == std::string::npos ? url.size() : end);
    if (at == std::string::npos || at < host) return url;
    return url.substr(0, host) + url.substr(at + 1);
}

}  // namespace

ClientOptions ClientOptions::from_settings(const rt::Settings& settings) {
    // The transport options keep their defaults; just the password rule comes from the settings.
    ClientOptions o;
    o.allow_cleartext_password = settings.soap_allow_cleartext_password();
    return o;
}

// options is copied, not moved, into the first argument, because the second reads
// options.transport and the order of evaluation is unspecified.
Client::Client(ClientOptions options) : Client(options, make_curl_transport(options.transport)) {}

Client::Client(ClientOptions options, std::unique_ptr<Transport> transport)
    : options_(std::move(options)), transport_(std::move(transport)) {}

rt::String Client::invoke(const rt::String& endpoint, const PrefixTable& prefixes, const rt::String& descriptor,
                          const std::vector<rt::Value>& args, Carries carries) {
    const auto op = parse_operation(descriptor.to_utf8());
    if (!op) raise_error("the operation descriptor cannot be read: " + descriptor.to_utf8());

    const std::string url = endpoint.to_utf8();
    // Without a separator this takes the whole address, and the next test refuses it. Folding lets
    // HTTPS pass as https.
    const std::string scheme = rt::ascii_folded(url.substr(0, url.find("://")));
    if (url.find("://") == std::string::npos || (scheme != "http" && scheme != "https"))
        raise_error(op->name + ": the endpoint " + shown(url) + " is not an http or https address");
    // A password goes in clear over http only where the installation allows it.
    if (carries == Carries::Password && scheme == "http" && !options_.allow_cleartext_password)
        raise_error(op->name + ": connection to " + shown(url) +
                    " refused: the call carries a password and the endpoint is not https");
    // The transport writes the action between quotes on one header line, which a quote or a line
    // break would end early. The cast keeps bytes from 0x80 up from counting as negative, and so
    // as below 0x20.
    for (const char c : op->soap_action)
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == 0x7F)
            raise_error(op->name + ": the SOAP action holds a character a header cannot carry");

    // build_request raises on bad arguments before anything is sent.
    const HttpReply reply = transport_->post({url, op->soap_action, build_request(*op, prefixes, args)});
    if (!reply.error.empty()) raise_error(op->name + ": " + shown(url) + ": " + reply.error);

    // The body is read before the status is judged, because SOAP 1.1 sends faults with HTTP status
    // 500 and the fault says more than the number. A 404 with an HTML page is still reported as
    // status 404, since the reading's own problem comes last.
    const Reading reading = read_response(reply.body, *op, reply.content_type);
    if (reading.kind == Reading::Kind::Fault)
        raise_error(op->name + ": SOAP fault " + rt::excerpt(reading.fault_code) + ": " +
                    rt::excerpt(reading.fault_text));
    if (reply.status < 200 || reply.status > 299)
        raise_error(op->name + ": " + shown(url) + " answered HTTP status " + std::to_string(reply.status));
    if (reading.kind != Reading::Kind::Result) raise_error(op->name + ": " + reading.problem);
    return reading.result;
}

}  // namespace soap
