// The print preview on the offscreen screen: a zoom, the rulers, a page turn and a page-setup answer each show
// at once, the screen never left behind what the window holds.
#include "host/tests/offscreen_host.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "host/globals.h"
#include "platform/db/transaction.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/list_controls.h"
#include "platform/runtime/window/window.h"

namespace {

// Drives the print preview and the report designer through a headless driver on the offscreen
// screen, and after an action lets a ScriptScreen check write to a `stale` stream when the screen
// is behind its window. The first test wants that stream empty after every step; the second falls
// behind on purpose, to show that the check does report. Both keep one order: start_host(), a
// driver on the current runtime, show(driver), then script_screen(stale), and windows are opened
// only after that.
class OffscreenPreview : public OffscreenHostTest {
protected:
    OffscreenPreview() : OffscreenHostTest("host_offscreen_preview") {}
};

TEST_F(OffscreenPreview, ZoomRulersPagesAndPageSetupShowAtOnce) {
#ifndef HOST_QT_SCREEN
    GTEST_SKIP() << "this build has no Qt presenter";
#else
    // start_host() uses ASSERT, which only returns from start_host() itself; this wrapper ends the
    // test too, before screen_ is used while still null.
    ASSERT_NO_FATAL_FAILURE(start_host());
    rt::testing::Driver driver(rt::testing::Driver::CurrentRuntime{});
    std::string failures;
    // Failures are gathered, not raised here, so the checks at the end can print them beside a
    // preview that never opened.
    driver.set_failure_handler([&](const std::string& what) { failures += what + "\n"; });
    screen_->show(driver);
    std::ostringstream stale;
    const host::ScriptScreen check = screen_->script_screen(stale);

    auto bill = rt::create<rt::DataWindow>();
    bill->set_dataobject(u"d_sales_bill");
    bill->set_trans_object(rt::ref_of(&app_->globals().sqlca()).shared());
    ASSERT_GT(bill->retrieve(), 0);
    // The preview is a response window: the steps run while it is open.
    bool shown = false;
    // Must be registered before open_window below, which is what opens the preview. `shown` proves
    // the handler ran; without it a preview that never opened would skip every step unnoticed.
    driver.on_modal_open(u"w_printview", [&](rt::Window& window) {
        shown = true;
        const rt::Ref<rt::Window> preview = rt::ref_of(&window);
        check.after_action();
        // Controls by class or caption: the zoom list, and the toolbar button holding a caption.
        const auto control_of = [](rt::Window& in, const char16_t* what, bool holder = false) {
            // A depth-first walk with its own stack. A class match returns the control itself,
            // even with `holder` set; only a caption match goes up to the parent, or stays on the
            // match when the parent is no Control.
            std::vector<rt::Ref<rt::Control> > stack = in.control();
            while (!stack.empty()) {
                const rt::Ref<rt::Control> c = stack.back();
                stack.pop_back();
                if (c->class_name() == rt::String(what)) return c;
                if (c->text() == rt::String(what)) {
                    auto* parent = holder ? dynamic_cast<rt::Control*>(c->ui_parent()) : nullptr;
                    return parent ? rt::ref_of(parent) : c;
                }
                for (const auto& child : c->child_controls()) stack.push_back(child);
            }
            ADD_FAILURE() << "no control " << rt::String(what).to_utf8();
            return rt::Ref<rt::Control>();
        };
        const auto control = [&](const char16_t* what) { return control_of(window, what, true); };
        const auto button = [&](const char16_t* caption) {
            const rt::Ref<rt::Control> c = control(caption);
            // A null control stops the chain before the press, so a missing caption fails the step
            // and nothing is dereferenced.
            return !c.is_null() && driver.press(c, 10, 10) && driver.release(c, 10, 10);
        };
        const auto zoom = [&](std::int32_t item) {
            return driver.select_item(rt::ref_cast<rt::ListControl>(control(u"w_printview_zoomlist")), item);
        };
        struct Step {
            const char* what;
            std::function<bool()> act;
        };
        const Step steps[] = {
            {"zoom 50 %", [&] { return zoom(7); }},
            {"zoom 10 %", [&] { return zoom(9); }},
            {"rulers", [&] { return button(u"标尺"); }},
            {"next page", [&] { return button(u"下一页"); }},
            {"first page", [&] { return button(u"首页"); }},
            {"page setup, OK",
             [&] {
                 // Registered before the button is pressed, because the press opens the page
                 // setup. Here control_of runs without `holder`: the button with the caption is
                 // itself the one to click.
                 driver.on_modal_open(u"w_pagesetup", [&](rt::Window& w) {
                     EXPECT_TRUE(driver.click_button(control_of(w, u"横向(&L)")));
                     EXPECT_TRUE(driver.click_button(control_of(w, u"确定")));
                     if (w.is_open()) ADD_FAILURE() << "page setup stayed open";
                 });
                 return button(u"页面设置");
             }},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            EXPECT_TRUE(step.act());
            check.after_action();
            EXPECT_EQ(stale.str(), "");
            // Emptied after each step, so one stale step does not fail those after it.
            stale.str("");
        }
        rt::close_window(preview);
    });
    rt::open_window(u"w_printview", rt::Value(std::static_pointer_cast<rt::Object>(bill.shared())));
    driver.run_to_idle();
    EXPECT_TRUE(shown) << failures;
    EXPECT_FALSE(screen_->stale());
    EXPECT_EQ(failures, "");
#endif
}

// A change the screen is not told of (drawing switched off) leaves the screen behind: the check names the window.
TEST_F(OffscreenPreview, StaleCheckNamesTheWindowWhoseScreenIsBehind) {
#ifndef HOST_QT_SCREEN
    GTEST_SKIP() << "this build has no Qt presenter";
#else
    ASSERT_NO_FATAL_FAILURE(start_host());
    rt::testing::Driver driver(rt::testing::Driver::CurrentRuntime{});
    driver.set_failure_handler([](const std::string&) {});
    screen_->show(driver);
    std::ostringstream stale;
    const host::ScriptScreen check = screen_->script_screen(stale);

    const rt::Ref<rt::Window> designer = rt::open_window(u"w_edit", rt::Value(rt::String(u"sales_bill")));
    driver.run_to_idle();
    ASSERT_TRUE(rt::is_valid(designer) && designer->is_open());
    // A baseline: the screen is up to date after opening, so the report expected below can only
    // come from the change made in between.
    check.after_action();
    EXPECT_EQ(stale.str(), "");
    auto* canvas = dynamic_cast<rt::DataWindow*>(designer->find_control(u"uo_1").get());
    ASSERT_NE(canvas, nullptr);
    canvas->set_redraw(false);
    // An empty answer means the change was accepted; a refused one would leave nothing to differ.
    EXPECT_EQ(canvas->modify(u"title.x=600"), u"");
    check.after_action();
    // rfind with position 0 matches only at the start, so the text must begin with this window's
    // name.
    EXPECT_EQ(stale.str().rfind("stale: w_edit (", 0), 0u) << stale.str();
    EXPECT_NE(stale.str().find(" pixels differ)\n"), std::string::npos) << stale.str();
    EXPECT_TRUE(screen_->stale());
    // The earlier message is still in the stream and would fail the last check.
    stale.str("");
    canvas->set_redraw(true);  // drawing on again paints what changed meanwhile
    check.after_action();
    EXPECT_EQ(stale.str(), "");
    designer->destroy();
#endif
}

}  // namespace
