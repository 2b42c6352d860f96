// Shared set-up of the printer tests: Qt ready to paint, a fresh folder per test, the grouped bill report
// with rows printing through a given service, and poppler's tools to read the PDF files back.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/view/tests/view_fixture.h"
#include "platform/render/testing/offscreen.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/runtime/report/print_service.h"

namespace spool::testing {

using render::testing::command_output;
using render::testing::pdf_page_count;
using render::testing::pdf_page_text;
using render::testing::quoted;

inline void start_gui() { render::testing::start_offscreen(); }

/// A new empty folder under the system's temporary folder; removed by the caller.
inline std::filesystem::path fresh_folder(const std::string& label) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("plandesk-" + label + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

/// A request for a sheet of 3627 x 4490 layout units on `printer` ("" for the default).
inline rt::PrintRequest sheet_request(rt::String printer = {}, rt::String document_name = {}) {
    rt::PrintRequest request;
    request.printer = std::move(printer);
    request.page_width = 3627;
    request.page_height = 4490;
    request.document_name = std::move(document_name);
    return request;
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
