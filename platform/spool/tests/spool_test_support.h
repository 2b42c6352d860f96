// Shared set-up of the printer tests: Qt ready to paint, a fresh folder per test, the grouped bill report
// with rows printing through a given service, and poppler's tools to read the PDF files back.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/view/tests/view_fixture.h"
#include "platform/render/gui_start.h"
#include "platform/runtime/report/print_service.h"

namespace spool::testing {

inline void start_gui() {
    const std::string conf = render::shipped_font_config();
    if (!conf.empty()) setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    render::ensure_gui();
}

/// A new empty folder under the system's temporary folder; removed by the caller.
inline std::filesystem::path fresh_folder(const std::string& label) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("plandesk-" + label + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

inline std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

inline std::string page_text(const std::filesystem::path& pdf, int page) {
    return run("pdftotext -q -enc UTF-8 -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
               quoted(pdf) + " -");
}

inline int page_count(const std::filesystem::path& pdf) {
    std::smatch m;
    const std::string info = run("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    if (!std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) return -1;
    return std::stoi(m[1]);
}

/// The grouped bill of three departments with 20 rows each, printing through `printing`.
inline std::unique_ptr<dw::DataWindow> grouped_bill(std::shared_ptr<rt::PrintService> printing,
                                                    const std::string& extra = "print.orientation=2 ") {
    dw::EngineServices services;
    services.printing = std::move(printing);
    auto report = std::make_unique<dw::DataWindow>(rt::ReportEnvironment{}, services);
    rt::String error;
    EXPECT_EQ(report->create(rt::String::from_utf8(dw::view::testing::grouped_layout(extra)), &error), 1)
        << error.to_utf8();
    for (const auto& row : dw::view::testing::grouped_rows(3, 20).rows) {
        const std::int32_t r = report->insert_row(0);
        report->set_item(r, u"dept", row.at(u"dept"));
        report->set_item(r, u"item", row.at(u"item"));
    }
    return report;
}

}  // namespace spool::testing
