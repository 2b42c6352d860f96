// The libcurl transport of the SOAP client.
#include <curl/curl.h>

#include <mutex>

#include "platform/soap/transport.h"

namespace soap {

namespace {

// Keeps one easy handle for its whole life, so connections can be reused between calls. libcurl
// does not allow a handle to be used by two threads at once, so calls to post on one object must
// not overlap.
class CurlTransport final : public Transport {
public:
    explicit CurlTransport(TransportOptions options) : options_(std::move(options)) {
        // The global set-up runs once per process, even when several threads create their first
        // transport together.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        // May be null on failure; post turns that into an error reply.
        handle_ = curl_easy_init();
    }
    ~CurlTransport() override {
        if (handle_) curl_easy_cleanup(handle_);
    }
    // A copy would clean up the same handle twice.
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    HttpReply post(const HttpRequest& request) override;

private:
    struct Sink {
        std::string* body;
        std::size_t limit;
        bool too_large = false;
    };
    // Static because libcurl calls it as a plain C function; the Sink arrives through the user
    // pointer set by CURLOPT_WRITEDATA.
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* sink = static_cast<Sink*>(user);
        const std::size_t n = size * count;
        // Tested before appending, so the body never passes the limit. With a limit of 10 and 8
        // bytes held, 2 more are taken, while 3 set the flag and stop the transfer.
        if (sink->body->size() + n > sink->limit) {
            sink->too_large = true;
            return 0;  // ends the transfer
        }
        sink->body->append(data, n);
        return n;
    }

    TransportOptions options_;
    CURL* handle_ = nullptr;
};

// libcurl keeps the pointer to this list without copying it, so the list must live until the
// transfer has ended.
struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    void add(const std::string& h) { list = curl_slist_append(list, h.c_str()); }
};

HttpReply CurlTransport::post(const HttpRequest& request) {
    HttpReply reply;
    if (!handle_) {
        reply.error = "the HTTP library could not start";
        return reply;
    }
    CURL* h = handle_;
    // Drops the options of the previous call, among them pointers to its locals, but keeps open
    // connections.
    curl_easy_reset(h);
    HeaderList headers;
    headers.add("Content-Type: text/xml; charset=utf-8");
    headers.add("SOAPAction: \"" + request.soap_action + "\"");
    // An empty value removes the header, which libcurl may otherwise add to larger bodies and then
    // wait for an interim answer.
    headers.add("Expect:");
    Sink sink{&reply.body, options_.max_response_bytes};
    char error_text[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as its 3xx status, which Client::invoke reports as an error. Its
    // checks of scheme and password cover just the endpoint it was given.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its timeouts, which matters in a program with threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // The body is not copied; request must stay alive until curl_easy_perform returns.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CurlTransport::write);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    // Refuses an answer whose announced length is over the limit; Sink covers one that announces
    // none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.max_response_bytes));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, options_.connect_timeout_ms);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, options_.total_timeout_ms);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.ca_file.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, options_.ca_file.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_text);

    const CURLcode rc = curl_easy_perform(h);
    // The handle outlives error_text, so it must not keep a pointer to it.
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    // Comes before the general errors, because a transfer stopped by write ends with a plain write
    // error that would hide the reason.
    if (sink.too_large || rc == CURLE_FILESIZE_EXCEEDED) {
        reply.body.clear();
        reply.error = "the response is larger than " + std::to_string(options_.max_response_bytes) + " bytes";
        return reply;
    }
    if (rc != CURLE_OK) {
        reply.body.clear();
        if (rc == CURLE_OPERATION_TIMEDOUT) reply.error = "no answer within the time allowed";
        else if (rc == CURLE_COULDNT_CONNECT) reply.error = "the connection was refused";
        else if (rc == CURLE_PEER_FAILED_VERIFICATION || rc == CURLE_SSL_CACERT_BADFILE)
            reply.error = "the server's certificate was not accepted";
        else reply.error = error_text[0] ? error_text : curl_easy_strerror(rc);
        if (error_text[0] && reply.error != error_text) reply.error += std::string(" (") + error_text + ")";
        return reply;
    }
    // HTTP error statuses also arrive here, as a completed exchange is a success for libcurl
    // whatever its status.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply.status);
    // The string belongs to the handle, so it is copied into the reply.
    const char* type = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) reply.content_type = type;
    return reply;
}

}  // namespace

std::unique_ptr<Transport> make_curl_transport(TransportOptions options) {
    return std::make_unique<CurlTransport>(std::move(options));
}

}  // namespace soap
