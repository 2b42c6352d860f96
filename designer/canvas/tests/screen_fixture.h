// The canvas's screen tests: one QApplication for the process, the Qt presenter with its ui in scope, and a
// registry with the engine and the canvas classes; windows left on screen are destroyed newest first.
#pragma once

#include <gtest/gtest.h>

#include "designer/canvas/uo_report.h"
#include "platform/gui/qt_presenter.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/window.h"

namespace canvas::testing {

class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    ScreenTest();
    ~ScreenTest() override;

    /// Hands the registry, with the test's own classes added, to the runtime.
    void use_registry();
    /// Creates `c` from a layout text and initialises it as the designer does; the test fails when the engine
    /// refuses the layout.
    static void design(uo_report& c, const rt::String& layout);
    /// Opens a window of class W, whose child uo_1 is the canvas, 4000 by 3000 with the canvas 3800 by 2600
    /// designing `layout`.
    template <class W>
    rt::Ref<W> open_host(const rt::String& layout) {
        auto w = rt::create<W>();
        w->set_width(4000);
        w->set_height(3000);
        rt::open_window(w);
        w->uo_1->resize(3800, 2600);
        design(*w->uo_1, layout);
        return w;
    }

    rt::Registry registry;
    rt::Runtime::Scope runtime;
    gui::QtPresenter presenter;
    rt::Ui ui;
    rt::UiScope ui_scope;
};

}  // namespace canvas::testing
