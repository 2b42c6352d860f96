// Transfers over libcurl: one request, the whole answer in memory, delivered in one internetdata event.
#include "platform/inet/inet.h"

#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"

namespace inet {

RT_CLASS_TABLE_NAMED(InternetResult, u"internetresult") { return table; }

RT_CLASS_TABLE_NAMED(Inet, u"inet") {
    return table.function(u"get_url", &Inet::get_url).function(u"post_url", &Inet::post_url);
}

namespace {

// The body of an answer is kept up to this size; a larger one fails the transfer.
constexpr std::size_t kMaxBody = 256u * 1024u * 1024u;

// The write callback libcurl calls for each piece of the answer. Returning fewer bytes than were
// handed over makes libcurl stop with a write error, so a piece that would pass the limit ends the
// transfer and is not stored.
std::size_t keep(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::vector<std::uint8_t>*>(user);
    const std::size_t n = size * count;
    if (body->size() + n > kMaxBody) return 0;
    body->insert(body->end(), data, data + n);
    return n;
}

struct EasyCleanup {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListCleanup {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

std::int32_t Inet::get_url(const rt::String& url, const rt::Ref<InternetResult>& receiver) {
    // A null body is what makes the transfer a GET; an empty blob still makes a POST.
    return transfer(url, nullptr, rt::String(), receiver);
}

std::int32_t Inet::post_url(const rt::String& url, const rt::Blob& body, const rt::String& headers,
                            const rt::Ref<InternetResult>& receiver) {
    return transfer(url, &body, headers, receiver);
}

// Runs the request to its end before returning: 1 once the event has been raised, -1 with the
// reason in `last_error`. The receiver gets no event for a failed transfer.
std::int32_t Inet::transfer(const rt::String& url, const rt::Blob* body, const rt::String& headers,
                            const rt::Ref<InternetResult>& receiver) {
    last_error = rt::String();
    const auto fail = [this](const std::string& why) {
        last_error = rt::String::from_utf8(why);
        return -1;
    };
    if (url.is_null() || url.empty()) return fail("no address");
    if (!rt::is_valid(receiver)) return fail("no receiver");
    // Set up once, at the first transfer that gets this far; the result is kept, so a failed start
    // is not tried again.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) return fail("the transfer library cannot start");
    std::unique_ptr<CURL, EasyCleanup> curl(curl_easy_init());
    if (!curl) return fail("the transfer library cannot start");
    CURL* c = curl.get();
    const std::string address = url.to_utf8();
    const std::string ca = ca_file.is_null() ? std::string() : ca_file.to_utf8();
    std::vector<std::uint8_t> answer;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two protocols, so an answer cannot send the transfer on to a
    // file or another kind of address.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a file of its own the transfer uses libcurl's default certificates.
    if (!ca.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
    // Seconds for the whole transfer, including the 10 allowed for connecting; a slow but steady
    // answer is cut off too.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // An HTTP status of 400 or more fails the transfer instead of delivering the error page as
    // data.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &keep);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer);
    std::unique_ptr<curl_slist, ListCleanup> header_list;
    if (body) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl does not copy these bytes, so the blob must stay unchanged until the transfer
        // ends. An empty body passes "" because a null pointer would make libcurl ask a read
        // callback for the data.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS,
                         body->bytes().empty() ? "" : reinterpret_cast<const char*>(body->data()));
        // The size is given outright, so zero bytes inside the body do not end it.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->bytes().size()));
        std::string all = headers.is_null() ? std::string() : headers.to_utf8();
        std::size_t start = 0;
        // Takes one header per line, with or without a carriage return, and skips empty lines: "A:
        // 1\r\nB: 2" gives two headers. After the last line `start` is one past the size, which
        // ends the loop.
        while (start <= all.size()) {
            std::size_t end = all.find('\n', start);
            if (end == std::string::npos) end = all.size();
            std::string line = all.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) header_list.reset(curl_slist_append(header_list.release(), line.c_str()));
            start = end + 1;
        }
        // libcurl keeps only the pointer, so the list has to live until the transfer is done.
        if (header_list) curl_easy_setopt(c, CURLOPT_HTTPHEADER, header_list.get());
    }
    const CURLcode done = curl_easy_perform(c);
    // libcurl does not fill the error text for every failure; the general text of the code stands
    // in when it is empty.
    if (done != CURLE_OK) return fail(error[0] ? error : curl_easy_strerror(done));
    std::vector<rt::Value> args{rt::Value(rt::Blob(std::move(answer)))};
    rt::runtime().raise_event(*receiver, u"internetdata", args);
    return 1;
}

}  // namespace inet
