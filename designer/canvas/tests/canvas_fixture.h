// Test fixture of the design canvas: a headless runtime with the engine, the canvas classes registered, and
// canvases loaded from the layouts under tests/golden.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "designer/canvas/uo_report.h"
#include "designer/prompt/uo_showpmpt_meter.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/headless/driver.h"

namespace canvas::testing {

/// A file of tests/golden as text.
rt::String golden(const std::string& name);
/// The same as UTF-8.
std::string golden_utf8(const std::string& name);
std::string utf8(const rt::String& s);

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest();
    ~CanvasTest() override;

    /// A new canvas created from a layout text; the test fails when the engine refuses it.
    rt::Ref<uo_report> canvas_from(const rt::String& syntax);
    /// A canvas from a file of tests/golden, initialised with ue_init.
    rt::Ref<uo_report> designed(const std::string& name);

    std::int32_t y_of(const rt::Ref<uo_report>& c, const rt::String& object);
    std::string describe(const rt::Ref<uo_report>& c, const rt::String& path);
    /// The texts of the message boxes shown so far, "title|text" each.
    std::vector<std::string> boxes() const;

    rt::testing::Driver driver;
    rt::Registry registry;
};

}  // namespace canvas::testing
