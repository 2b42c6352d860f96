// The user service's proxy: its members, its registration by name and the envelopes of both operations,
// recorded by a loopback server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/runtime/file/settings.h"
#include "platform/runtime/object/library.h"
#include "platform/runtime/object/runtime.h"
#include "platform/soap/proxy.h"
#include "platform/soap/soap_error.h"
#include "platform/soap/tests/loopback_server.h"
#include "platform/soap/tests/xml_view.h"
#include "service/ws_navrenavreservicesoap.h"

namespace {

using soap_test::Answer;
using soap_test::ElementView;
using soap_test::LoopbackServer;

// Tests the proxy inside the test process, from its initial members to the envelopes it sends. A
// test writes settings through configure, creates a proxy, calls an operation and compares the
// request recorded by a loopback server, element by element, with the expected one. Proxies read
// endpoint and namespace from the runtime's settings when they are constructed, so configure has
// to come before creation. The https test relies on a certificate made once for the whole suite.
const std::string kEnv = "http://schemas.xmlsoap.org/soap/envelope/";
const std::string kTns = "http://tempuri.org/";

// A new fixture object is built for each test, which gives each one its own runtime scope, while
// the static folder and certificate are shared by all of them.
class UserServiceProxy : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::filesystem::temp_directory_path() / ("service_proxy_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // Made after the folder exists, because the certificate's files are written into it.
        certificate_ = std::make_unique<soap_test::Certificate>(soap_test::make_certificate(folder_));
    }
    static void TearDownTestSuite() {
        certificate_.reset();
        std::filesystem::remove_all(folder_);
    }

    /// Puts the [soap] settings in use, as the installation's settings.ini would give them.
    void configure(const std::string& endpoint, const std::string& ns = kTns, bool cleartext = false) {
        const auto file = folder_ / "settings.ini";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // load reads it.
        std::ofstream(file) << "[soap]\nendpoint=" << endpoint << "\ntarget_namespace=" << ns
                            << "\nallow_cleartext_password=" << (cleartext ? "on" : "off") << "\n";
        // Takes effect for proxies created from here on; an existing one keeps the endpoint and
        // namespace it was built with.
        scope_.runtime().configure(rt::Settings::load(rt::String::from_utf8(file.string())));
    }

    /// A proxy bound to a client that trusts the test certificate.
    static rt::Ref<ws_navrenavreservicesoap> proxy() {
        auto p = rt::create<ws_navrenavreservicesoap>();
        soap::ClientOptions options = soap::ClientOptions::from_settings(rt::runtime().settings());
        // The settings written by configure name no certificate authority, so the test's own is
        // added before the client is built from these options.
        options.transport.ca_file = certificate_->cert_file.string();
        p->bind(std::make_shared<soap::Client>(options));
        return p;
    }

    rt::Runtime::Scope scope_;
    static inline std::filesystem::path folder_;
    static inline std::unique_ptr<soap_test::Certificate> certificate_;
};

TEST_F(UserServiceProxy, MembersHoldTheirInitialValues) {
    // The endpoint ends in a slash on purpose: the expected member below has only one slash
    // between the port and the path.
    configure("https://users.example:8443/", "urn:navre/");
    const auto p = rt::create<ws_navrenavreservicesoap>();
    const std::pair<const rt::String*, const char16_t*> cases[] = {
        {&p->xmlns, u""},
        {&p->tm, u"http://microsoft.com/wsdl/mime/textMatching/"},
        {&p->soapenc, u"http://schemas.xmlsoap.org/soap/encoding/"},
        {&p->wsdl, u"http://schemas.xmlsoap.org/wsdl/"},
        {&p->http, u"http://schemas.xmlsoap.org/wsdl/http/"},
        {&p->mime, u"http://schemas.xmlsoap.org/wsdl/mime/"},
        {&p->soap, u"http://schemas.xmlsoap.org/wsdl/soap/"},
        {&p->soap12, u"http://schemas.xmlsoap.org/wsdl/soap12/"},
        {&p->tns, u"urn:navre/"},
        {&p->s, u"http://www.w3.org/2001/XMLSchema"},
        {&p->pb__targetnamespace, u"urn:navre/"},
        {&p->bindingstyle, u""},
        {&p->endpoint, u"https://users.example:8443/navre/navreservice.asmx"},
        {&p->__tns__insertuser,
         u"InsertUser(s:string IID,s:string LoginID,s:string UserName,s:string Pwd,s:string Tel,s:string DeptID,"
         u"s:int SortID,s:int IsCancel)@tns#YES_QUALIFIED"},
    };
    for (const auto& [member, value] : cases) EXPECT_EQ(member->to_utf8(), rt::String(value).to_utf8());
    // A new proxy's request record equals a default one: empty texts and zero for both integers.
    EXPECT_EQ(p->i__tns__insertuser, tns__insertuser{});
    // The namespace appears three times: after the result's name, in front of the operation's name
    // to form the action, and at the end.
    EXPECT_EQ(p->helloworld_descriptor().to_utf8(),
              "HelloWorld() return s:string HelloWorldResult@urn:navre/@urn:navre/HelloWorld*HelloWorld*urn:navre/");
    EXPECT_EQ(p->insertuser_descriptor().to_utf8(),
              "InsertUser([in] s:string IID, [in] s:string LoginID, [in] s:string UserName, [in] s:string Pwd, "
              "[in] s:string Tel, [in] s:string DeptID, [in] s:int SortID, [in] s:int IsCancel) return s:string "
              "InsertUserResult@urn:navre/@urn:navre/InsertUser*InsertUser*urn:navre/");
}

TEST_F(UserServiceProxy, LibraryRegistersBothClassesByNameAndHelloWorldGoesThroughIt) {
    LoopbackServer server;
    server.answer(Answer::Result, "Hello World");
    configure(server.base_url());

    rt::Registry registry;
    rt::LoadedLibraries libraries;
    // load answers an error text, and the empty one means success.
    ASSERT_EQ(libraries.load(registry, "service", SERVICE_BIN_DIR), "");
    EXPECT_EQ(registry.entries_of("service"),
              (std::vector<std::string>{"class ws_navrenavreservicesoap", "class tns__insertuser"}));
    // create_proxy looks names up in the runtime's registry, so this has to precede it. The
    // runtime holds only a pointer to a local object, which is why it is cleared again at the end
    // of the test.
    rt::runtime().set_registry(&registry);

    // The record class is registered by name only and makes no instances, so asking for one gives
    // a null reference.
    EXPECT_TRUE(soap::create_proxy(u"tns__insertuser").is_null());
    // The name is found whatever its case; the registry lists it in lower case.
    auto p = soap::create_proxy(u"WS_NavreNavreServiceSoap");
    ASSERT_FALSE(p.is_null());
    // The function is found by name in the class table, and its result comes back as a general
    // value from which the text is taken.
    EXPECT_EQ(p->call_function(u"helloworld").get<rt::String>().to_utf8(), "Hello World");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/navre/navreservice.asmx");
    EXPECT_EQ(requests[0].soap_action, "\"http://tempuri.org/HelloWorld\"");
    EXPECT_EQ(requests[0].content_type, "text/xml; charset=utf-8");
    // The number in each view is the element's depth. HelloWorld is the last entry because it
    // takes no arguments and so has no children.
    const std::vector<ElementView> expected{{kEnv, "Envelope", 0, ""},
                                            {kEnv, "Body", 1, ""},
                                            {kTns, "HelloWorld", 2, ""}};
    EXPECT_EQ(soap_test::elements_of(requests[0].body), expected) << requests[0].body;
    // The proxy is destroyed while the library that registered its class is still loaded and the
    // registry still set.
    rt::destroy(p);
    rt::runtime().set_registry(nullptr);
}

TEST_F(UserServiceProxy, InsertUserSendsEveryFieldQualifiedInOrderOverHttps) {
    // With a certificate the server speaks https, so the password may go out although configure
    // leaves allow_cleartext_password off.
    LoopbackServer server(certificate_.get());
    server.answer(Answer::Result, "1");
    configure(server.base_url());
    // Holds all five characters that XML treats specially, and a text that already looks like an
    // entity. It has to arrive unchanged, so it must be escaped exactly once.
    const rt::String hostile = u"<a href=\"x\">&amp;'</a>";
    EXPECT_EQ(proxy()->insertuser(u"7", u"zs&1", u"张三", hostile, u"010<>", u"\"D\"", 0, 1).to_utf8(), "1");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/navre/navreservice.asmx");
    EXPECT_EQ(requests[0].soap_action, "\"http://tempuri.org/InsertUser\"");
    const std::vector<ElementView> expected{
        {kEnv, "Envelope", 0, ""},           {kEnv, "Body", 1, ""},
        {kTns, "InsertUser", 2, ""},         {kTns, "IID", 3, "7"},
        {kTns, "LoginID", 3, "zs&1"},        {kTns, "UserName", 3, "张三"},
        {kTns, "Pwd", 3, hostile.to_utf8()}, {kTns, "Tel", 3, "010<>"},
        {kTns, "DeptID", 3, "\"D\""},        {kTns, "SortID", 3, "0"},
        {kTns, "IsCancel", 3, "1"},
    };
    // The whole lists are compared, so a missing, extra or reordered element fails as well as a
    // wrong value.
    EXPECT_EQ(soap_test::elements_of(requests[0].body), expected) << requests[0].body;
}

TEST_F(UserServiceProxy, FailuresReachTheCallerAsTheSoapError) {
    LoopbackServer server;
    configure(server.base_url());
    // The password is not sent over http unless the installation allows it.
    try {
        proxy()->insertuser(u"1", u"a", u"b", u"secret", u"", u"", 1, 0);
        ADD_FAILURE() << "insertuser went over http";
    } catch (const rt::ScriptError& e) {
        EXPECT_EQ(e.code, soap::kErrorSoap);
        EXPECT_NE(e.text.to_utf8().find("refused"), std::string::npos) << e.text.to_utf8();
        // The message may reach logs or users, so it must not contain the password.
        EXPECT_EQ(e.text.to_utf8().find("secret"), std::string::npos);
    }
    // No request was recorded, so the refusal came before anything was sent.
    EXPECT_TRUE(server.requests().empty());

    // The same address with clear text allowed. The next call uses a new proxy, whose client is
    // built from these settings.
    configure(server.base_url(), kTns, true);
    EXPECT_EQ(proxy()->insertuser(u"1", u"a", u"b", u"secret", u"", u"", 1, 0).to_utf8(), "ok");
    server.answer(Answer::Fault, "user exists");
    try {
        proxy()->helloworld();
        ADD_FAILURE() << "a fault gave a result";
    } catch (const rt::ScriptError& e) {
        // The operation's name comes first, then the fault's code and its text.
        EXPECT_EQ(e.text.to_utf8(), "HelloWorld: SOAP fault soap:Server: user exists");
    }
}

}  // namespace
