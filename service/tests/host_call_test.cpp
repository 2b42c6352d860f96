// The host reaches the proxy's operations by name: `host call ws_navrenavreservicesoap.helloworld` and
// `.insertuser` against a loopback server, configured through host.ini and settings.ini.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "platform/soap/tests/loopback_server.h"

namespace {

// Runs the host program as a child process and compares its exit code and output with what a
// loopback server in the test process was told to answer. Each test starts the server first,
// because its address goes into settings.ini, then writes both ini files into a temporary folder
// and runs the host there. The process id in the folder's name keeps parallel runs apart. The code
// stays -1 when the command could not be started or did not exit normally.
struct HostRun {
    int code = -1;
    std::string out;
};

/// Runs the host in `folder` and answers its exit code and what it wrote (standard error included).
HostRun host(const std::filesystem::path& folder, const std::string& args) {
    // The host runs inside the folder that holds its two ini files. The arguments are left
    // unquoted, so the shell splits them and removes the quotes around a value such as '张三'.
    const std::string command = "cd '" + folder.string() + "' && '" HOST_BIN_DIR "/host' " + args + " 2>&1";
    HostRun r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (const std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) r.out.append(buf.data(), n);
    // The output has been read to its end by now, so the child cannot be blocked on a full pipe
    // while pclose waits for it.
    const int status = ::pclose(pipe);
    // A child ended by a signal has no exit code; -1 keeps it from passing for the 0 or 1 the
    // tests expect.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(HostCallsUserService, OperationsAnswerThroughTheHost) {
    soap_test::LoopbackServer server;
    server.answer(soap_test::Answer::Result, "Hello World");
    const auto folder = std::filesystem::temp_directory_path() / ("service_host_call_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the host reads it.
    std::ofstream(folder / "host.ini") << "[host]\nlibraries=service\n";
    // The server speaks plain http and insertuser carries a password, so the call needs
    // allow_cleartext_password. The other test calls only helloworld and does without it.
    std::ofstream(folder / "settings.ini")
        << "[soap]\nendpoint=" << server.base_url() << "\ntarget_namespace=urn:navre/\nallow_cleartext_password=on\n";

    HostRun r = host(folder, "call ws_navrenavreservicesoap.helloworld");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, "Hello World\n");
    // Eight values in the order of the operation's parameters; the last two are read as integers.
    r = host(folder, "call ws_navrenavreservicesoap.insertuser 7 zs '张三' pw 010 D1 0 1");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.out, "Hello World\n");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The action is the configured namespace followed directly by the operation's name, sent
    // inside double quotes.
    EXPECT_EQ(requests[0].soap_action, "\"urn:navre/HelloWorld\"");
    EXPECT_EQ(requests[1].soap_action, "\"urn:navre/InsertUser\"");
    EXPECT_NE(requests[1].body.find("<UserName>张三</UserName>"), std::string::npos) << requests[1].body;

    // A fault is the script error, exit code 1, and no result is printed.
    server.answer(soap_test::Answer::Fault, "user exists");
    r = host(folder, "call ws_navrenavreservicesoap.insertuser 7 zs x pw 010 D1 0 1");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(
        r.out,
        "script error 25020 in ws_navrenavreservicesoap.insertuser: InsertUser: SOAP fault soap:Server: user exists\n");
    std::filesystem::remove_all(folder);
}

TEST(HostCallsUserService, AnAnswerIsDecodedByItsEncodingOrRefusedWithItsReasonAndNothingPrinted) {
    soap_test::LoopbackServer server;
    const auto folder = std::filesystem::temp_directory_path() / ("service_host_answer_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "host.ini") << "[host]\nlibraries=service\n";
    std::ofstream(folder / "settings.ini")
        << "[soap]\nendpoint=" << server.base_url() << "\ntarget_namespace=urn:navre/\n";
    struct Case {
        std::string markup;  // the result element's content, as bytes
        std::string declaration;
        std::string content_type;
        int code;
        std::string out;
    };
    const std::string refused = "script error 25020 in ws_navrenavreservicesoap.helloworld: HelloWorld: ";
    // The first two cases hold the same four GBK bytes, with the encoding named in the declaration
    // and header, then in the header alone. A byte 0xFF cannot occur in UTF-8. Its literal is
    // split because the b after it would be read as part of the hex escape. The offset 139 also
    // counts the envelope text before the markup, as the markup itself has only three bytes.
    const Case cases[] = {
        {"\xC4\xE3\xBA\xC3", "<?xml version=\"1.0\" encoding=\"gbk\"?>", "text/xml; charset=gbk", 0, "你好\n"},
        {"\xC4\xE3\xBA\xC3", "", "text/xml; charset=gbk", 0, "你好\n"},
        {"a\xFF"
         "b",
         "", "text/xml; charset=utf-8", 1,
         refused + "the response holds bytes that are not utf-8 text (near byte 139)\n"},
        {"a&#0;b", "", "text/xml", 1, refused + "the response refers to the character #0, which XML forbids\n"},
        {"a&unknown;b", "", "text/xml", 1, refused + "the response uses the undefined entity &unknown;\n"},
        {"a<b>x</b>", "", "text/xml", 1,
         refused + "the result HelloWorldResult holds the element b where a text was expected\n"},
    };
    // One server serves all cases with its answer replaced each time, while the host starts anew
    // for each.
    for (const Case& c : cases) {
        server.answer_raw(c.markup, c.declaration, c.content_type);
        const HostRun r = host(folder, "call ws_navrenavreservicesoap.helloworld");
        EXPECT_EQ(r.code, c.code) << c.markup;
        EXPECT_EQ(r.out, c.out) << c.markup;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
