// One InsertUser round trip to a loopback server: through the user service's proxy and the SOAP client, and the
// same POST made with libcurl and pugixml directly.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/runtime/file/settings.h"
#include "platform/runtime/object/runtime.h"
#include "platform/soap/tests/loopback_server.h"
#include "service/ws_navrenavreservicesoap.h"

namespace {

// Times one InsertUser call in two ways, each against a loopback server that the benchmark starts
// itself: through the proxy object, configured from a settings file, and through XML built by hand
// and posted with libcurl. Both send the same eight values, so the gap between the two times is
// what the proxy and its client add.
constexpr const char* kTns = "http://tempuri.org/";

void BM_InsertUserThroughProxy(benchmark::State& state) {
    soap_test::LoopbackServer server;
    rt::Runtime::Scope scope;
    const auto file = std::filesystem::temp_directory_path() / "bench_soap_settings.ini";
    // The endpoint is known only once the server runs, so the settings are written here. The
    // unnamed stream closes at the end of the statement, which flushes the file before it is
    // loaded.
    std::ofstream(file) << "[soap]\nendpoint=" << server.base_url() << "\ntarget_namespace=" << kTns
                        << "\nallow_cleartext_password=on\n";
    scope.runtime().configure(rt::Settings::load(rt::String::from_utf8(file.string())));
    std::filesystem::remove(file);

    auto proxy = rt::create<ws_navrenavreservicesoap>();
    for (auto _ : state) {
        const rt::String result =
            proxy->insertuser(u"1001", u"zhangsan", u"张三", u"pass<&>", u"010-6666", u"D01", 3, 0);
        benchmark::DoNotOptimize(result);
    }
    rt::destroy(proxy);
}
BENCHMARK(BM_InsertUserThroughProxy)->Unit(benchmark::kMicrosecond);

// libcurl may deliver one reply in several pieces, so each is appended. Returning any other number
// than the bytes received would abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

struct StringWriter final : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

void BM_InsertUserDirect(benchmark::State& state) {
    soap_test::LoopbackServer server;
    const std::string url = server.base_url() + "/navre/navreservice.asmx";
    // One handle serves every iteration: curl_easy_reset clears its options but keeps open
    // connections for reuse.
    CURL* curl = curl_easy_init();
    const char* fields[][2] = {{"IID", "1001"},     {"LoginID", "zhangsan"}, {"UserName", "张三"}, {"Pwd", "pass<&>"},
                               {"Tel", "010-6666"}, {"DeptID", "D01"},       {"SortID", "3"},      {"IsCancel", "0"}};
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_node decl = doc.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "utf-8";
        pugi::xml_node env = doc.append_child("soap:Envelope");
        env.append_attribute("xmlns:soap") = "http://schemas.xmlsoap.org/soap/envelope/";
        pugi::xml_node op = env.append_child("soap:Body").append_child("InsertUser");
        op.append_attribute("xmlns") = kTns;
        // The text is escaped on saving, so pass<&> travels as pass&lt;&amp;&gt;.
        for (const auto& f : fields) op.append_child(f[0]).text().set(f[1]);
        StringWriter body;
        doc.save(body, "", pugi::format_raw, pugi::encoding_utf8);

        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
        headers = curl_slist_append(headers, "SOAPAction: \"http://tempuri.org/InsertUser\"");
        std::string reply;
        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        // libcurl keeps only the pointer, so body must live until the transfer ends; the explicit
        // size spares it from looking for a terminator.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.out.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.out.size()));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
        curl_easy_perform(curl);
        curl_slist_free_all(headers);

        pugi::xml_document answer;
        answer.load_buffer(reply.data(), reply.size());
        // Matching on local-name() finds the element whatever its namespace or prefix. Without a
        // match the node is empty and the result is an empty string.
        std::string result = answer.select_node("//*[local-name()='InsertUserResult']").node().text().get();
        benchmark::DoNotOptimize(result);
    }
    curl_easy_cleanup(curl);
}
BENCHMARK(BM_InsertUserDirect)->Unit(benchmark::kMicrosecond);

}  // namespace
