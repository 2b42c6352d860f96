// An HTTP or HTTPS server on 127.0.0.1 for tests: a thread answering canned responses by path and keeping
// what each request sent. It serves a bounded number of connections and stops with its owner.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace inet::testing {

struct Request {
    std::string method, path, body;
    std::map<std::string, std::string> headers;  // names in lower case
};

struct Response {
    int status = 200;
    std::string body;
};

/// A certificate for 127.0.0.1 alone, made with openssl in a folder; `certificate` is also the file to trust.
struct TestCertificate {
    std::string key, certificate;
    bool made = false;
};
TestCertificate make_certificate(const std::string& folder);

class LoopbackServer {
public:
    using Handler = std::function<Response(const Request&)>;
    /// Serves plain HTTP, or HTTPS with the given key and certificate.
    explicit LoopbackServer(Handler handler, const TestCertificate* tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::vector<Request> requests() const;

private:
    void serve();

    Handler handler_;
    void* tls_ = nullptr;  // SSL_CTX
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

}  // namespace inet::testing
