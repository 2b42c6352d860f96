// Test helpers: golden texts from tests/golden and a report loaded from one.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/datawindow/datawindow.h"

namespace dw::testing {

inline std::string read_golden(const std::string& name) {
    std::ifstream in(std::string(PLANDESK_ENGINE_GOLDEN) + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline rt::String golden(const std::string& name) { return rt::String::from_utf8(read_golden(name)); }

/// A report created from a golden text; the test fails when the text is refused.
inline std::unique_ptr<DataWindow> load(const std::string& name) {
    auto report = std::make_unique<DataWindow>(rt::ReportEnvironment{});
    rt::String error;
    EXPECT_EQ(report->create(golden(name), &error), 1) << error.to_utf8();
    return report;
}

inline std::string utf8(const rt::String& s) { return s.to_utf8(); }

}  // namespace dw::testing
