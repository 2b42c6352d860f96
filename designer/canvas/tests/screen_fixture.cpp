/*
 * Builds and clears away a canvas on the Qt presenter. The constructor registers the engine and
 * canvas classes; a test then adds its own and calls use_registry before it opens windows.
 */
#include "designer/canvas/tests/screen_fixture.h"

#include <QApplication>

#include "designer/canvas/registration.h"
#include "platform/engine/engine.h"
#include "platform/gui/tests/test_application.h"

namespace canvas::testing {

void ScreenTest::SetUpTestSuite() { guitest::start_application(); }

ScreenTest::ScreenTest() : ui(presenter), ui_scope(ui) {
    dw::register_engine();
    registry.begin_library("plandesk");
    canvas::register_canvas(registry);
}

ScreenTest::~ScreenTest() {
    // A copy is walked, so destroying a window can't disturb the loop if the ui's own list
    // changes.
    auto windows = ui.windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->destroy();
    ui.windows().clear();
    QApplication::processEvents();
}

void ScreenTest::use_registry() { runtime.runtime().set_registry(&registry); }

void ScreenTest::design(uo_report& c, const rt::String& layout) {
    rt::String error;
    EXPECT_EQ(c.create(layout, &error), 1) << error.to_utf8();
    c.ue_init();
    QApplication::processEvents();
}

}  // namespace canvas::testing
