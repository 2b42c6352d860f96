// The runtime's internet service: `inet` fetches or posts over HTTP and HTTPS and delivers what came back
// to an `internetresult` object through its event `internetdata`.
#pragma once

#include <cstdint>

#include "platform/runtime/object/nonvisualobject.h"
#include "platform/runtime/object/ref.h"
#include "platform/runtime/value/blob.h"
#include "platform/runtime/value/string.h"

namespace inet {

/// The receiver of a transfer; descendants script `internetdata(data)`, which gets the whole body.
class InternetResult : public rt::NonVisualObject {
    RT_CLASS(InternetResult, rt::NonVisualObject)
};

class Inet : public rt::NonVisualObject {
    RT_CLASS(Inet, rt::NonVisualObject)

public:
    /// Fetches `url` (http or https, certificate and host name checked) and raises `internetdata` on the
    /// receiver once with the whole body: 1, or -1 with `last_error` set (an HTTP error status included).
    std::int32_t get_url(const rt::String& url, const rt::Ref<InternetResult>& receiver);
    /// Posts `body` with the header lines of `headers` (separated by CR LF or LF), delivering the answer.
    std::int32_t post_url(const rt::String& url, const rt::Blob& body, const rt::String& headers,
                          const rt::Ref<InternetResult>& receiver);

    /// Why the last transfer failed; "" after a success.
    rt::String last_error;
    /// A file of CA certificates that HTTPS peers are checked against; "" uses the system's.
    rt::String ca_file;

private:
    std::int32_t transfer(const rt::String& url, const rt::Blob* body, const rt::String& headers,
                          const rt::Ref<InternetResult>& receiver);
};

}  // namespace inet
