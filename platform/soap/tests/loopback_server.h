// A SOAP server on 127.0.0.1 for the tests: plain HTTP or HTTPS, records every request, answers as told.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace soap_test {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string soap_action;
    std::string content_type;
    std::string body;
};

enum class Answer {
    Result,           // 200 with the operation's result element holding the result text
    Fault,            // 500 with a SOAP fault
    Http500,          // 500 with an HTML page
    Slow,             // the result, after a wait longer than any test's time-out
    ExternalEntity,   // a result whose text is an external entity
    Huge,             // a result of `huge_bytes` bytes
    HugeUnannounced,  // the same without a Content-Length: the body ends where the connection does
    Raw,              // the result element holding the result text as bytes, unescaped (see answer_raw)
};

/// A self-signed certificate made with openssl in `folder`, by default for 127.0.0.1 and localhost.
struct Certificate {
    std::filesystem::path cert_file;
    std::filesystem::path key_file;
};
Certificate make_certificate(const std::filesystem::path& folder,
                             const std::string& alt_names = "IP:127.0.0.1,DNS:localhost");

class LoopbackServer {
public:
    /// Plain HTTP without a certificate, HTTPS with one.
    explicit LoopbackServer(const Certificate* tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT".
    std::string base_url() const;
    int port() const { return port_; }

    void answer(Answer a, std::string result_text = "ok", std::size_t huge_bytes = 0);
    /// Answers the result element holding `markup` as it stands, after `declaration` (the XML declaration, or
    /// "" for none), with the Content-Type header `content_type`.
    void answer_raw(std::string markup, std::string declaration, std::string content_type);
    std::vector<RecordedRequest> requests() const;

private:
    void serve();
    void handle(int fd);
    std::string response_for(const RecordedRequest& r);

    int listener_ = -1;
    int port_ = 0;
    void* tls_ = nullptr;  // SSL_CTX
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stop_ = false;
    Answer answer_ = Answer::Result;
    std::string result_text_ = "ok";
    std::size_t huge_bytes_ = 0;
    std::string declaration_;
    std::string content_type_;
    std::vector<RecordedRequest> requests_;
    std::thread thread_;
};

}  // namespace soap_test
