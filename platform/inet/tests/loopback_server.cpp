// The loopback test server: blocking sockets with a poll time-out, OpenSSL for HTTPS.
#include "platform/inet/tests/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cctype>
#include <cstdlib>

namespace inet::testing {

// Runs the openssl command line tool through the shell and judges success by its exit status
// alone. The folder must already exist; the paths are quoted, so it may contain spaces.
TestCertificate make_certificate(const std::string& folder) {
    TestCertificate c;
    c.key = folder + "/server.key";
    c.certificate = folder + "/server.crt";
    // The key is left unencrypted so that no passphrase is asked for. The alternative name lists
    // only the IP address, so a client that connects to "localhost" finds no match.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
        c.key + "' -out '" + c.certificate + "' >/dev/null 2>&1";
    c.made = std::system(command.c_str()) == 0;
    return c;
}

// When the constructor returns, the socket is listening and the port is known, so a client may
// connect at once even if the thread has not yet reached its loop.
LoopbackServer::LoopbackServer(Handler handler, const TestCertificate* tls) : handler_(std::move(handler)) {
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up (refusing the certificate) ends no test
    if (tls) {
        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate_file(ctx, tls->certificate.c_str(), SSL_FILETYPE_PEM);
        SSL_CTX_use_PrivateKey_file(ctx, tls->key.c_str(), SSL_FILETYPE_PEM);
        tls_ = ctx;
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, so parallel tests do not collide; getsockname
    // below reads back which it was.
    addr.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because serve() reads the handler, the TLS context and the listening socket
    // without a lock.
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: the flag ends the loop, the join waits for a connection in progress, and
    // only then are the socket and the TLS context released, which the thread uses until it ends.
    stop_ = true;
    thread_.join();
    ::close(listener_);
    if (tls_) SSL_CTX_free(static_cast<SSL_CTX*>(tls_));
}

std::vector<Request> LoopbackServer::requests() const {
    // The list is copied under the lock, so the caller's copy stays steady while the thread goes
    // on adding requests.
    std::lock_guard lock(mutex_);
    return requests_;
}

namespace {

// One connection, plain or TLS.
class Stream {
public:
    // Borrows both handles; serve() creates and releases them.
    Stream(int fd, SSL* ssl) : fd_(fd), ssl_(ssl) {}
    // Gives the number of bytes read, or zero or less when the peer closed, an error occurred or
    // nothing came within five seconds.
    long read(char* buf, int n) {
        pollfd p{fd_, POLLIN, 0};
        // TLS may hold decrypted bytes that were already taken off the socket. Polling then could
        // wait for data that has arrived long ago, so the poll is skipped.
        if (!(ssl_ && SSL_pending(ssl_) > 0) && ::poll(&p, 1, 5000) <= 0) return -1;
        return ssl_ ? SSL_read(ssl_, buf, n) : ::read(fd_, buf, static_cast<std::size_t>(n));
    }
    void write(const std::string& s) {
        if (ssl_) SSL_write(ssl_, s.data(), static_cast<int>(s.size()));
        else (void)!::write(fd_, s.data(), s.size());
    }

private:
    int fd_;
    SSL* ssl_;
};

// Reads up to the blank line, splits the head, then reads on until the body has its announced
// length. False on a time-out, an early close or a head that outgrows the limit; the request may
// then be partly filled.
bool read_request(Stream& in, Request& req) {
    std::string data;
    char buf[4096];
    std::size_t header_end = std::string::npos;
    while ((header_end = data.find("\r\n\r\n")) == std::string::npos) {
        const long n = in.read(buf, sizeof buf);
        if (n <= 0 || data.size() > (1u << 20)) return false;
        data.append(buf, static_cast<std::size_t>(n));
    }
    const std::string head = data.substr(0, header_end);
    const auto line_end = head.find("\r\n");
    const std::string first = head.substr(0, line_end);
    // For "POST /echo HTTP/1.1" the spaces are at 4 and 10, so the method is the first 4
    // characters and the path the 5 characters from position 5.
    const auto sp1 = first.find(' '), sp2 = first.find(' ', sp1 + 1);
    req.method = first.substr(0, sp1);
    req.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
    // Without header lines line_end is npos, and adding 2 wraps round to 1; the second condition
    // keeps the loop from reading the request line as a header.
    for (std::size_t at = line_end + 2; at < head.size() && line_end != std::string::npos;) {
        auto end = head.find("\r\n", at);
        if (end == std::string::npos) end = head.size();
        const std::string line = head.substr(at, end - at);
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            for (auto& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            std::string value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.erase(0, 1);
            // A name sent twice keeps its last value.
            req.headers[name] = value;
        }
        at = end + 2;
    }
    const std::size_t length =
        req.headers.count("content-length") ? std::strtoul(req.headers["content-length"].c_str(), nullptr, 10) : 0;
    // The read that completed the head may have brought part of the body along; it starts after
    // the four characters of the blank line.
    req.body = data.substr(header_end + 4);
    while (req.body.size() < length) {
        const long n = in.read(buf, sizeof buf);
        if (n <= 0) return false;
        req.body.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

void LoopbackServer::serve() {
    // Each accepted connection counts towards the 64, failed handshakes included; idle polls do
    // not.
    for (int served = 0; served < 64 && !stop_;) {
        pollfd p{listener_, POLLIN, 0};
        // The short time-out bounds how long the destructor waits for an idle server to notice the
        // flag.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        ++served;
        SSL* ssl = nullptr;
        if (tls_) {
            ssl = SSL_new(static_cast<SSL_CTX*>(tls_));
            SSL_set_fd(ssl, fd);
            if (SSL_accept(ssl) <= 0) {  // the client refused the certificate
                SSL_free(ssl);
                ::close(fd);
                continue;
            }
        }
        Stream stream(fd, ssl);
        Request req;
        if (read_request(stream, req)) {
            {
                // Stored before the answer is sent, so a client that has its answer finds its
                // request in requests(). The lock is released before the handler runs.
                std::lock_guard lock(mutex_);
                requests_.push_back(req);
            }
            const Response r = handler_(req);
            stream.write("HTTP/1.1 " + std::to_string(r.status) + (r.status < 400 ? " OK" : " Error") +
                         "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                         std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body);
        }
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        ::close(fd);
    }
}

}  // namespace inet::testing
