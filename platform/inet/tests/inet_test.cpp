// The internet service against a loopback server: bodies delivered whole, HTTP errors and refused
// peers as failures, and HTTPS with the certificate checked.
#include "platform/inet/inet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "platform/inet/tests/loopback_server.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"

namespace {

using inet::testing::LoopbackServer;
using inet::testing::Request;
using inet::testing::Response;

// A receiver that keeps every delivery.
class Receiver : public inet::InternetResult {
    RT_CLASS(Receiver, inet::InternetResult)

public:
    // Deliveries are appended and never replaced, so a test can tell one delivery from two and see
    // that a failed transfer made none.
    std::int16_t internetdata(const rt::Blob& data) {
        deliveries.push_back(data);
        return 1;
    }
    std::vector<rt::Blob> deliveries;
};

// Ties the method to the event name through which the service delivers; the text must stay the
// same as the event's name.
RT_CLASS_TABLE(Receiver) { return table.event(u"internetdata", &Receiver::internetdata); }

// Runs on the server's thread and touches nothing but its argument. A path not listed falls
// through to 500, which is how "/missing" becomes an HTTP error in the failure test.
Response canned(const Request& r) {
    if (r.path == "/three") return {200, "abc"};
    if (r.path == "/empty") return {200, ""};
    if (r.path == "/echo") return {200, r.body};
    return {500, "broken"};
}

// Built from the byte range, so a zero byte does not cut the text short.
std::string text(const rt::Blob& b) { return {b.bytes().begin(), b.bytes().end()}; }

class InetTest : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the two objects below and destroyed after them;
    // members go in reverse order.
    rt::Runtime::Scope scope;
    rt::Ref<inet::Inet> net = rt::create<inet::Inet>();
    rt::Ref<Receiver> receiver = rt::create<Receiver>();
};

TEST_F(InetTest, BodiesArriveWholeInOneDelivery) {
    LoopbackServer server(canned);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
    EXPECT_EQ(net->get_url(rt::String::from_utf8(base + "/three"), receiver), 1);
    EXPECT_EQ(net->get_url(rt::String::from_utf8(base + "/empty"), receiver), 1);
    // An assertion that stops the test, because the next lines index into the list. Checking right
    // after the calls also shows that delivery happens before get_url returns.
    ASSERT_EQ(receiver->deliveries.size(), 2u);
    EXPECT_EQ(text(receiver->deliveries[0]), "abc");
    EXPECT_TRUE(receiver->deliveries[1].bytes().empty());
    // An empty body must arrive as an empty blob, not as a null one.
    EXPECT_FALSE(receiver->deliveries[1].is_null());
    // The zero byte in the middle shows up code that treats a body as a C string: only "x" would
    // arrive.
    rt::Blob body(std::vector<std::uint8_t>{'x', 0, 'y'});
    EXPECT_EQ(net->post_url(rt::String::from_utf8(base + "/echo"), body, u"X-Kind: test\r\nContent-Type: text/plain",
                            receiver),
              1);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].method, "POST");
    // The length is given explicitly, since a string made from the bare literal would end at the
    // embedded zero.
    EXPECT_EQ(requests[2].body, std::string("x\0y", 3));
    // The header was sent as "X-Kind"; the server files names in lower case.
    EXPECT_EQ(requests[2].headers.at("x-kind"), "test");
    EXPECT_EQ(requests[2].headers.at("content-type"), "text/plain");
}

TEST_F(InetTest, FailuresAnswerMinusOneAndDeliverNothing) {
    LoopbackServer server(canned);
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
    EXPECT_EQ(net->get_url(rt::String::from_utf8(base + "/missing"), receiver), -1);
    EXPECT_NE(net->last_error.to_utf8().find("500"), std::string::npos) << net->last_error.to_utf8();
    int closed_port = 0;
    {
        // This server exists only to obtain a port and give it up again. Once the block ends
        // nothing listens there, so the next request meets a refused connection.
        LoopbackServer gone(canned);
        closed_port = gone.port();
    }
    EXPECT_EQ(net->get_url(rt::String::from_utf8("http://127.0.0.1:" + std::to_string(closed_port) + "/"), receiver),
              -1);
    EXPECT_FALSE(net->last_error.empty());
    // An empty address and schemes other than http and https must fail, even where a local file
    // could be read.
    for (const char* bad : {"", "file:///etc/passwd", "ftp://127.0.0.1/x"}) {
        EXPECT_EQ(net->get_url(rt::String::from_utf8(bad), receiver), -1) << bad;
    }
    // The address is good here, so the missing receiver alone makes the call fail.
    EXPECT_EQ(net->get_url(rt::String::from_utf8(base + "/three"), rt::Ref<inet::InternetResult>()), -1);
    EXPECT_TRUE(receiver->deliveries.empty());
    // A success after the failures must also clear the error text they left.
    EXPECT_EQ(net->get_url(rt::String::from_utf8(base + "/three"), receiver), 1);
    EXPECT_TRUE(net->last_error.empty());
}

TEST_F(InetTest, HttpsChecksTheCertificate) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("inet_tls_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto cert = inet::testing::make_certificate(dir.string());
    ASSERT_TRUE(cert.made) << "openssl could not make a certificate";
    {
        LoopbackServer server(canned, &cert);
        const std::string port = std::to_string(server.port());
        // not trusted: refused
        net->ca_file = rt::String::from_utf8((dir / "none.pem").string());
        // Nothing in the test creates none.pem, so the server's certificate has no authority to be
        // checked against.
        EXPECT_EQ(net->get_url(rt::String::from_utf8("https://127.0.0.1:" + port + "/three"), receiver), -1);
        EXPECT_TRUE(receiver->deliveries.empty());
        // The certificate is self-signed, so the same file serves as the authority that vouches
        // for it.
        net->ca_file = rt::String::from_utf8(cert.certificate);
        EXPECT_EQ(net->get_url(rt::String::from_utf8("https://127.0.0.1:" + port + "/three"), receiver), 1)
            << net->last_error.to_utf8();
        ASSERT_EQ(receiver->deliveries.size(), 1u);
        EXPECT_EQ(text(receiver->deliveries[0]), "abc");
        // trusted certificate, but not for this host name
        EXPECT_EQ(net->get_url(rt::String::from_utf8("https://localhost:" + port + "/three"), receiver), -1);
        // Still one: the refused transfer added no delivery to the earlier one.
        EXPECT_EQ(receiver->deliveries.size(), 1u);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
