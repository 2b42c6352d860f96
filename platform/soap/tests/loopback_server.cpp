// The loopback SOAP server: one connection at a time, each request read whole, one answer, then closed.
#include "loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace soap_test {

namespace {

// Runs one background thread that takes connections in turn, records each complete request and
// sends back the reply the test has chosen, over plain TCP or TLS. serve() accepts, handle()
// carries one connection from reading to closing down TLS, and response_for() stores the request
// and builds the reply text. The test's threads and the server thread share the chosen reply, the
// stop flag and the recorded requests, all under mutex_. A reply is picked once its request has
// been read, so answer() or answer_raw() must come before the request it is meant for.
constexpr std::size_t kMaxRequest = std::size_t{4} << 20;

/// Reads and writes over a plain socket or a TLS session.
struct Channel {
    int fd;
    SSL* ssl = nullptr;
    long read(char* buf, std::size_t n) {
        if (ssl) return SSL_read(ssl, buf, static_cast<int>(n));
        return ::recv(fd, buf, n, 0);
    }
    bool write(const std::string& s) {
        std::size_t done = 0;
        while (done < s.size()) {
            // MSG_NOSIGNAL covers only the plain socket; SSL_write has no such flag and relies on
            // the constructor ignoring SIGPIPE. Either call may take part of the text, hence the
            // loop.
            const long n = ssl ? SSL_write(ssl, s.data() + done, static_cast<int>(s.size() - done))
                               : ::send(fd, s.data() + done, s.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }
};

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// `name` must be in lower case, as it is sought in a lower-cased copy. The value is cut from the
// original, so it keeps its case; lower() preserves length, so positions fit both. A missing
// header gives "".
std::string header(const std::string& head, const std::string& name) {
    const std::string l = lower(head);
    const auto at = l.find("\r\n" + name + ":");
    if (at == std::string::npos) return {};
    // The 3 is the CR, the LF and the colon around the name: for "content-length" the value is
    // sought from at + 17.
    auto from = at + 3 + name.size();
    while (from < head.size() && head[from] == ' ') ++from;
    return head.substr(from, head.find("\r\n", from) - from);
}

// Content-Length is taken from the body's bytes, 39 for the Runtime Error page. An empty `type`
// leaves the Content-Type header out altogether.
std::string http(int status, const std::string& reason, const std::string& type, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + (type.empty() ? "" : "\r\nContent-Type: " + type) +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

std::string envelope(const std::string& body,
                     const std::string& declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>") {
    return declaration +
           "<soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
           body + "</soap:Body></soap:Envelope>";
}

// Goes through the input once, so the ampersands it adds are not escaped again: "a<b&c" becomes
// "a&lt;b&amp;c".
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '&') out += "&amp;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

}  // namespace

Certificate make_certificate(const std::filesystem::path& folder, const std::string& alt_names) {
    const std::string stem = alt_names.substr(alt_names.find(':') + 1, alt_names.find(',') - alt_names.find(':') - 1);
    Certificate c{folder / (stem + ".cert.pem"), folder / (stem + ".key.pem")};
    // -nodes leaves the key without a passphrase, so the server can load it unattended.
    const std::string command = std::string(OPENSSL_PROGRAM) +
                                " req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                                " -subj /CN=" +
                                stem + " -addext subjectAltName=" + alt_names + " -keyout '" + c.key_file.string() +
                                "' -out '" + c.cert_file.string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
    return c;
}

LoopbackServer::LoopbackServer(const Certificate* tls) {
    std::signal(SIGPIPE, SIG_IGN);
    if (tls) {
        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        // The certificate is loaded first, so that loading the key also fails when the two do not
        // belong together.
        if (!ctx || SSL_CTX_use_certificate_file(ctx, tls->cert_file.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(ctx, tls->key_file.c_str(), SSL_FILETYPE_PEM) != 1)
            throw std::runtime_error("the server's certificate cannot be used");
        tls_ = ctx;
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reads back below for base_url().
    addr.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0)
        throw std::runtime_error("the loopback server cannot listen");
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, since serve() uses the listener and the TLS context at once. The socket
    // already listens, so clients can connect as soon as the constructor returns.
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopping_.notify_all();
    // The thread must have ended before the listener and the TLS context it uses are released.
    thread_.join();
    ::close(listener_);
    if (tls_) SSL_CTX_free(static_cast<SSL_CTX*>(tls_));
}

std::string LoopbackServer::base_url() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

// Stays in force for later requests until the next call. Leaving out `huge_bytes` sets it back to
// 0.
void LoopbackServer::answer(Answer a, std::string result_text, std::size_t huge_bytes) {
    std::lock_guard lock(mutex_);
    answer_ = a;
    result_text_ = std::move(result_text);
    huge_bytes_ = huge_bytes;
}

void LoopbackServer::answer_raw(std::string markup, std::string declaration, std::string content_type) {
    std::lock_guard lock(mutex_);
    answer_ = Answer::Raw;
    result_text_ = std::move(markup);
    declaration_ = std::move(declaration);
    content_type_ = std::move(content_type);
}

// Returns a copy, because the server thread may be appending. A request is recorded before its
// reply is sent, so a client that has its reply will find it here.
std::vector<RecordedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::serve() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
        }
        pollfd p{listener_, POLLIN, 0};
        // The 50 ms limit brings the loop back to the stop flag even when no client connects.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Bounds each blocking read and write to 5 seconds, so a silent client cannot hold the
        // only thread, and the destructor's join, for good.
        timeval limit{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        handle(fd);
        ::close(fd);
    }
}

void LoopbackServer::handle(int fd) {
    Channel ch{fd};
    if (tls_) {
        ch.ssl = SSL_new(static_cast<SSL_CTX*>(tls_));
        SSL_set_fd(ch.ssl, fd);
        if (SSL_accept(ch.ssl) != 1) {  // e.g. a client that refused the certificate
            SSL_free(ch.ssl);
            // OpenSSL's error queue belongs to the thread and outlives the session, so it is
            // emptied before the next connection.
            ERR_clear_error();
            return;
        }
    }
    std::string data;
    char buf[16384];
    std::size_t head_end = std::string::npos;
    std::size_t wanted = 0;
    // The size is tested before each read, so the data can pass the limit by less than one buffer.
    while (data.size() < kMaxRequest) {
        const long n = ch.read(buf, sizeof buf);
        if (n <= 0) break;
        data.append(buf, static_cast<std::size_t>(n));
        // The blank line may be split between reads, so all the data is searched until it is
        // found. With it at 120 and a Content-Length of 300, `wanted` is 120 + 4 + 300 = 424;
        // without that header the body counts as empty.
        if (head_end == std::string::npos && (head_end = data.find("\r\n\r\n")) != std::string::npos)
            wanted = head_end + 4 +
                     std::strtoul(header(data.substr(0, head_end + 2), "content-length").c_str(), nullptr, 10);
        if (head_end != std::string::npos && data.size() >= wanted) break;
    }
    // Tested again because the loop also ends on a time-out, a closed connection or the size
    // limit; an incomplete request is neither recorded nor answered.
    if (head_end != std::string::npos && data.size() >= wanted) {
        const std::string head = data.substr(0, head_end + 2);
        RecordedRequest r;
        const auto sp1 = head.find(' ');
        const auto sp2 = head.find(' ', sp1 + 1);
        r.method = head.substr(0, sp1);
        // For "POST /svc HTTP/1.1" the spaces are at 4 and 9, so the path is the 4 characters from
        // 5.
        r.path = head.substr(sp1 + 1, sp2 - sp1 - 1);
        r.soap_action = header(head, "soapaction");
        r.content_type = header(head, "content-type");
        r.body = data.substr(head_end + 4, wanted - head_end - 4);
        std::string response = response_for(r);
        if (!response.empty()) ch.write(response);
    }
    if (ch.ssl) {
        // Sends the TLS close notice, which tells the client that a body without a length has
        // really ended.
        SSL_shutdown(ch.ssl);
        SSL_free(ch.ssl);
        ERR_clear_error();
    }
}

std::string LoopbackServer::response_for(const RecordedRequest& r) {
    std::unique_lock lock(mutex_);
    requests_.push_back(r);
    // The operation is the SOAP action's last segment; the namespace what comes before it.
    std::string action = r.soap_action;
    if (action.size() >= 2 && action.front() == '"' && action.back() == '"')
        action = action.substr(1, action.size() - 2);
    const auto cut = action.find_last_of("/#:") + 1;
    const std::string op = action.substr(cut);
    const std::string ns = action.substr(0, cut);
    const auto wrapped = [&](const std::string& text) {
        return "<" + op + "Response xmlns=\"" + ns + "\"><" + op + "Result>" + text + "</" + op + "Result></" + op +
               "Response>";
    };
    const auto result = [&](const std::string& text) {
        return http(200, "OK", "text/xml; charset=utf-8", envelope(wrapped(text)));
    };
    switch (answer_) {
        case Answer::Result: return result(escaped(result_text_));
        case Answer::Fault:
            return http(500, "Internal Server Error", "text/xml; charset=utf-8",
                        envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + escaped(result_text_) +
                                 "</faultstring><detail/></soap:Fault>"));
        case Answer::Http500:
            return http(500, "Internal Server Error", "text/html", "<html><body>Runtime Error</body></html>");
        case Answer::Slow:
            // The wait releases the mutex, so answer(), requests() and the destructor are not held
            // up. Stopping ends it early, and the empty string makes handle() send nothing.
            stopping_.wait_for(lock, std::chrono::seconds(5), [this] { return stop_; });
            return stop_ ? std::string() : result("late");
        case Answer::ExternalEntity: {
            // The entity reference goes in unescaped. The DOCTYPE declaring it must stand between
            // the XML declaration and the root, so the document is taken apart there and sent
            // through http() again for a matching Content-Length.
            std::string response = result("&xxe;");
            const auto body = response.find("<?xml");
            const auto root = response.find("<soap:Envelope");
            std::string doc = response.substr(body, root - body) +
                              "<!DOCTYPE soap:Envelope [<!ENTITY xxe SYSTEM \"file:///etc/hostname\">]>" +
                              response.substr(root);
            return http(200, "OK", "text/xml; charset=utf-8", doc);
        }
        case Answer::Huge: return result(std::string(huge_bytes_, 'x'));
        case Answer::HugeUnannounced: {
            std::string response = result(std::string(huge_bytes_, 'x'));
            const auto length = response.find("\r\nContent-Length:");
            // Erases from the line break before the header up to the one after it, leaving a
            // single break before "Connection: close".
            return response.erase(length, response.find("\r\n", length + 2) - length);
        }
        case Answer::Raw: return http(200, "OK", content_type_, envelope(wrapped(result_text_), declaration_));
    }
    return {};
}

}  // namespace soap_test
