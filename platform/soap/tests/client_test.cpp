// The SOAP client against a loopback HTTP and HTTPS server: what goes on the wire and how each failure ends.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "loopback_server.h"
#include "platform/runtime/object/script_error.h"
#include "platform/soap/client.h"
#include "platform/soap/soap_error.h"
#include "xml_view.h"

namespace {

using soap_test::Answer;
using soap_test::LoopbackServer;

// Read by parse_operation as two parameters, the result EchoResult in urn:echo/, the action
// urn:echo/Echo and the wrapper Echo in urn:echo/. The tests below check the wire against these
// parts.
const rt::String kDescriptor =
    u"Echo([in] s:string Text, [in] s:int Count) return s:string EchoResult@urn:echo/@urn:echo/Echo*Echo*urn:echo/";
const soap::PrefixTable kPrefixes{{"s", soap::kSchemaNamespace}};
// The text holds the five characters that XML has predefined entities for, so missing escaping
// would show in the body the server receives.
const std::vector<rt::Value> kArgs{rt::String(u"<&\"'>"), std::int32_t{3}};

// Making a certificate once for the whole suite lets every test share it; the tests that need TLS
// pass it to their server and name its file as the client's CA.
class SoapClient : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() / ("soap_client_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        certificate_ = std::make_unique<soap_test::Certificate>(soap_test::make_certificate(folder_));
    }
    static void TearDownTestSuite() {
        certificate_.reset();
        std::filesystem::remove_all(folder_);
    }

    static soap::ClientOptions trusting_options() {
        soap::ClientOptions o;
        o.transport.ca_file = certificate_->cert_file.string();
        return o;
    }

    /// The SOAP error text of a call that must fail.
    static std::string failure(soap::Client& client, const std::string& endpoint,
                               soap::Carries carries = soap::Carries::Nothing) {
        // Reaching the line after the try block means that invoke returned normally, which is
        // reported as a failure. The empty text returned then also fails the callers' searches for
        // a reason.
        try {
            client.invoke(rt::String::from_utf8(endpoint), kPrefixes, kDescriptor, kArgs, carries);
        } catch (const rt::ScriptError& e) {
            EXPECT_EQ(e.code, soap::kErrorSoap);
            return e.text.to_utf8();
        }
        ADD_FAILURE() << "the call to " << endpoint << " succeeded";
        return {};
    }

    static inline std::filesystem::path folder_;
    static inline std::unique_ptr<soap_test::Certificate> certificate_;
};

TEST_F(SoapClient, PostsTheEnvelopeWithItsActionOverHttpAndHttps) {
    // The same expectations hold for both transports; a null certificate makes the server speak
    // plain HTTP.
    for (const bool tls : {false, true}) {
        LoopbackServer server(tls ? certificate_.get() : nullptr);
        server.answer(Answer::Result, "done <&>");
        soap::Client client(trusting_options());
        const rt::String result =
            client.invoke(rt::String::from_utf8(server.base_url() + "/svc/echo.asmx"), kPrefixes, kDescriptor, kArgs);
        EXPECT_EQ(result.to_utf8(), "done <&>");

        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].path, "/svc/echo.asmx");
        // The action goes out inside double quotes, which are part of the header's value.
        EXPECT_EQ(requests[0].soap_action, "\"urn:echo/Echo\"");
        EXPECT_EQ(requests[0].content_type, "text/xml; charset=utf-8");
        const auto elements = soap_test::elements_of(requests[0].body);
        // The five are Envelope, Body, Echo, Text and Count in document order, so the wrapper is
        // at index 2 and the arguments follow in descriptor order. Depth counts from 0 at the
        // envelope.
        ASSERT_EQ(elements.size(), 5u) << requests[0].body;
        EXPECT_EQ(elements[2], (soap_test::ElementView{"urn:echo/", "Echo", 2, ""}));
        EXPECT_EQ(elements[3], (soap_test::ElementView{"urn:echo/", "Text", 3, "<&\"'>"}));
        EXPECT_EQ(elements[4], (soap_test::ElementView{"urn:echo/", "Count", 3, "3"}));
    }
}

TEST_F(SoapClient, EveryFailedAnswerIsTheSoapErrorWithoutResult) {
    struct Case {
        Answer answer;
        const char* says;
    };
    // Each row pairs an answer with a piece of the error text, so a call that fails for a
    // different reason does not pass.
    const Case cases[] = {
        {Answer::Fault, "SOAP fault soap:Server: no such user <x>"},
        {Answer::Http500, "answered HTTP status 500"},
        {Answer::Slow, "no answer within the time allowed"},
        {Answer::ExternalEntity, "document type declaration"},
        {Answer::Huge, "larger than 65536 bytes"},
        {Answer::HugeUnannounced, "larger than 65536 bytes"},
    };
    for (const Case& c : cases) {
        LoopbackServer server;
        // 1 << 20 is 1,048,576, sixteen times the 65,536 bytes the client accepts below.
        server.answer(c.answer, "no such user <x>", 1 << 20);
        soap::ClientOptions options;
        // The short limit lets the slow answer run out of time after half a second instead of
        // holding up the suite.
        options.transport.total_timeout_ms = 500;
        options.transport.max_response_bytes = 65536;
        soap::Client client(options);
        const std::string text = failure(client, server.base_url() + "/s");
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find(R"(xxe)"), std::string::npos) << text;
        // Exactly one request arrived, so a failed call is not posted again.
        EXPECT_EQ(server.requests().size(), 1u) << c.says;
    }
}

TEST_F(SoapClient, ALongFaultTextIsQuotedAsAnExcerpt) {
    LoopbackServer server;
    // The first character takes three bytes in UTF-8, which tells a cut counted in characters from
    // one counted in bytes.
    const std::string long_text = "错" + std::string(300, 'x');
    server.answer(Answer::Fault, long_text, 1 << 20);
    soap::Client client(soap::ClientOptions{});
    const std::string text = failure(client, server.base_url() + "/s");
    // The excerpt is 200 characters, one Chinese character and 199 x, followed by the ellipsis.
    // The next check finds no run of 200 x, so the cut is no later than that.
    EXPECT_NE(text.find("SOAP fault soap:Server: 错" + std::string(199, 'x') + "…"), std::string::npos) << text;
    EXPECT_EQ(text.find(std::string(200, 'x')), std::string::npos) << text;
}

TEST_F(SoapClient, AnswersAreDecodedByTheirDeclaredEncodingOrRefusedWhole) {
    const std::string gbk_decl = "<?xml version=\"1.0\" encoding=\"gbk\"?>";
    const std::string utf8_decl = "<?xml version='1.0' encoding='UTF-8'?>";
    struct Case {
        std::string markup;  // inside the result element, as bytes
        std::string declaration;
        std::string content_type;
        std::string result;  // the result text, or "" when the call must fail
        std::string says;    // an excerpt of the failure's reason
    };
    // The first three rows carry the same GBK bytes: the XML declaration decides, the Content-Type
    // charset serves when there is no declaration, and the declaration wins when they disagree.
    // Without either, the text is read as UTF-8. Malformed bytes, forbidden characters and bad
    // references must fail the call, not yield a repaired text. Literals such as "a\xFF" "b" are
    // split because a hex escape would otherwise take the b as another digit.
    const Case cases[] = {
        {"\xCD\xF5\xCE\xE5", gbk_decl, "text/xml", "王五", ""},
        {"\xCD\xF5\xCE\xE5", "", "text/xml; charset=\"GBK\"", "王五", ""},
        {"\xCD\xF5\xCE\xE5", gbk_decl, "text/xml; charset=utf-8", "王五", ""},
        {"王五 &#x4E94;&#20116;&amp;&lt;", "", "", "王五 五五&<", ""},
        {"a\xFF"
         "b",
         utf8_decl, "text/xml", "", "not UTF-8 text"},
        {"a\xFF"
         "b",
         "", "text/xml", "", "not UTF-8 text"},
        {"\xCD\xF5\x81 ", gbk_decl, "text/xml", "", "not gbk text"},
        {"x", "<?xml version=\"1.0\" encoding=\"x-nonesuch\"?>", "text/xml", "", "not known"},
        {"a&#0;b", "", "text/xml", "", "#0, which XML forbids"},
        {"a&#xD800;b", "", "text/xml", "", "#xD800, which XML forbids"},
        {"a&#x110000;b", "", "text/xml", "", "#x110000, which XML forbids"},
        {"a\x01"
         "b",
         "", "text/xml", "", "U+0001, which XML forbids"},
        {"a&unknown;b", "", "text/xml", "", "undefined entity &unknown;"},
        {"a & b", "", "text/xml", "", "starts no reference"},
        {"a<b>x</b>", "", "text/xml", "", "holds the element b"},
    };
    // One server and one client serve all rows; answer_raw sets the reply before each call, so a
    // row that failed must leave the client usable for the next.
    LoopbackServer server;
    soap::Client client{soap::ClientOptions{}};
    for (const Case& c : cases) {
        server.answer_raw(c.markup, c.declaration, c.content_type);
        // An empty expected result marks a row that must fail, so this table cannot describe a
        // successful empty answer.
        if (c.result.empty()) {
            const std::string text = failure(client, server.base_url() + "/s");
            EXPECT_NE(text.find(c.says), std::string::npos) << c.markup << ": " << text;
            // The error text also names the operation that was called.
            EXPECT_NE(text.find("Echo: "), std::string::npos) << text;
            continue;
        }
        // Catching the error here reports the row and lets the remaining ones run.
        try {
            EXPECT_EQ(
                client.invoke(rt::String::from_utf8(server.base_url() + "/s"), kPrefixes, kDescriptor, kArgs).to_utf8(),
                c.result);
        } catch (const rt::ScriptError& e) {
            ADD_FAILURE() << c.markup << ": " << e.text.to_utf8();
        }
    }
}

TEST_F(SoapClient, UnreachableOrUntrustedServersAreSoapErrors) {
    // A port that was just free: nothing listens there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the address leaves port 0, which asks the system to choose a free port at bind;
    // getsockname then reads back the choice. The socket is closed without ever listening, so a
    // connection there is refused.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), len), 0);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // The port is stored in network byte order and has to be converted before it is printed into
    // the address.
    const int port = ntohs(addr.sin_port);
    ::close(fd);
    soap::Client plain{soap::ClientOptions{}};
    EXPECT_NE(failure(plain, "http://127.0.0.1:" + std::to_string(port) + "/s").find("refused"), std::string::npos);

    // A certificate that the client was not given is not trusted, and nothing is posted.
    LoopbackServer server(certificate_.get());
    // The default options name no CA file, so the handshake fails before any HTTP is sent, as the
    // empty request list confirms.
    EXPECT_NE(failure(plain, server.base_url() + "/s").find("certificate"), std::string::npos);
    EXPECT_TRUE(server.requests().empty());

    // Trusted, but issued for another name than the one the client asked for.
    const auto other = soap_test::make_certificate(folder_, "DNS:users.example");
    LoopbackServer misnamed(&other);
    soap::ClientOptions options;
    // The certificate is given as its own CA, which rules out missing trust as the cause and
    // leaves the name mismatch.
    options.transport.ca_file = other.cert_file.string();
    soap::Client trusting(options);
    const std::string text = failure(trusting, misnamed.base_url() + "/s");
    EXPECT_NE(text.find("certificate was not accepted"), std::string::npos) << text;
    EXPECT_TRUE(misnamed.requests().empty());
}

TEST_F(SoapClient, OnlyHttpAndHttpsEndpointsAreCalled) {
    soap::Client client{soap::ClientOptions{}};
    // Two other schemes, an address without a scheme and an empty one all end with the same
    // reason.
    for (const char* endpoint : {"file:///etc/passwd", "ftp://127.0.0.1/s", "127.0.0.1/s", ""})
        EXPECT_NE(failure(client, endpoint).find("not an http or https address"), std::string::npos) << endpoint;
}

TEST_F(SoapClient, PasswordGoesInClearOnlyWhereAllowed) {
    LoopbackServer http_server;
    soap::Client strict{soap::ClientOptions{}};
    // "refused" could also describe a failed connection, but this server is listening; the empty
    // request list below shows that the client stopped before posting the password.
    EXPECT_NE(failure(strict, http_server.base_url() + "/s", soap::Carries::Password).find("refused"),
              std::string::npos);
    EXPECT_TRUE(http_server.requests().empty());

    soap::ClientOptions allowing;
    allowing.allow_cleartext_password = true;
    soap::Client lenient(allowing);
    // No answer was set on this server, so "ok" is its default reply.
    EXPECT_EQ(lenient
                  .invoke(rt::String::from_utf8(http_server.base_url() + "/s"), kPrefixes, kDescriptor, kArgs,
                          soap::Carries::Password)
                  .to_utf8(),
              "ok");

    LoopbackServer https_server(certificate_.get());
    // These options leave allow_cleartext_password at its default: over HTTPS the password needs
    // no permission.
    soap::Client trusting(trusting_options());
    EXPECT_EQ(trusting
                  .invoke(rt::String::from_utf8(https_server.base_url() + "/s"), kPrefixes, kDescriptor, kArgs,
                          soap::Carries::Password)
                  .to_utf8(),
              "ok");
}

}  // namespace
