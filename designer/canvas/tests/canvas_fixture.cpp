// Test fixture of the design canvas.
#include "designer/canvas/tests/canvas_fixture.h"

#include <fstream>
#include <sstream>

#include "designer/canvas/registration.h"
#include "platform/engine/engine.h"
#include "platform/runtime/value/number.h"

namespace canvas::testing {

// The file is read in binary mode so that the "\r\n" ends of the layout lines arrive as they stand
// on disk. A file that cannot be opened gives an empty string and no failure at this point.
std::string golden_utf8(const std::string& name) {
    std::ifstream in(std::string(PLANDESK_CANVAS_GOLDEN) + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

rt::String golden(const std::string& name) { return rt::String::from_utf8(golden_utf8(name)); }

std::string utf8(const rt::String& s) { return s.to_utf8(); }

CanvasTest::CanvasTest() {
    dw::register_engine();
    registry.begin_library("plandesk");
    canvas::register_canvas(registry);
    // The runtime gets the address of the fixture's own registry, filled just before, so a test
    // can create the canvas classes as soon as this constructor is done.
    driver.runtime().set_registry(&registry);
    // A failure the runtime reports is added to the running test without stopping it.
    driver.set_failure_handler([](const std::string& m) { ADD_FAILURE() << m; });
}

CanvasTest::~CanvasTest() = default;

rt::Ref<uo_report> CanvasTest::canvas_from(const rt::String& syntax) {
    auto c = rt::create<uo_report>();
    rt::String error;
    // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT; the
    // canvas is handed back even after a refusal.
    EXPECT_EQ(c->create(syntax, &error), 1) << error.to_utf8();
    return c;
}

rt::Ref<uo_report> CanvasTest::designed(const std::string& name) {
    auto c = canvas_from(golden(name));
    c->ue_init();
    return c;
}

std::int32_t CanvasTest::y_of(const rt::Ref<uo_report>& c, const rt::String& object) {
    return rt::text::to_long(c->describe(object + u".y"));
}

std::string CanvasTest::describe(const rt::Ref<uo_report>& c, const rt::String& path) {
    return c->describe(path).to_utf8();
}

std::vector<std::string> CanvasTest::boxes() const {
    std::vector<std::string> out;
    for (const auto& b : driver.boxes()) out.push_back(b.request.title.to_utf8() + "|" + b.request.text.to_utf8());
    return out;
}

}  // namespace canvas::testing
