// Every window class the libraries register, opened on the offscreen screen with its default texts: no text of
// a shown control is cut off by its control or covered by another.
#include "host/tests/offscreen_host.h"

#include <string>
#include <vector>

#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

namespace {

class WindowTexts : public OffscreenHostTest {
protected:
    WindowTexts() : OffscreenHostTest("host_window_texts") {}
};

bool is_window_class(const rt::Registry& registry, rt::String name) {
    for (int depth = 0; depth < 32; ++depth) {
        if (rt::fold_name(name.view()) == u"window") return true;
        const rt::ClassInfo* c = registry.find_class(name);
        if (!c) return false;
        name = c->ancestor;
    }
    return false;
}

TEST_F(WindowTexts, EveryRegisteredWindowShowsItsTextsWhole) {
#ifndef HOST_QT_SCREEN
    GTEST_SKIP() << "this build has no Qt presenter";
#else
    ASSERT_NO_FATAL_FAILURE(start_host());

    std::vector<std::string> classes;
    for (const auto& library : app_->registry().libraries())
        for (const auto& entry : app_->registry().entries_of(library))
            if (entry.rfind("class ", 0) == 0 &&
                is_window_class(app_->registry(), rt::String::from_utf8(entry.substr(6))))
                classes.push_back(entry.substr(6));
    ASSERT_FALSE(classes.empty());

    std::vector<std::string> problems;
    rt::testing::Driver driver(rt::testing::Driver::CurrentRuntime{});
    driver.set_failure_handler([](const std::string&) {});  // boxes a window raises on opening are no texts
    screen_->show(driver);
    // Every page of every tab control is shown in turn: what is on a page not selected is not on screen.
    const auto check = [&](const std::string& name, rt::Window& w) {
        for (const auto& p : screen_->clipped_texts(w)) problems.push_back(name + ": " + p);
        std::vector<rt::Ref<rt::Control> > stack = w.control();
        while (!stack.empty()) {
            const rt::Ref<rt::Control> c = stack.back();
            stack.pop_back();
            for (const auto& child : c->child_controls()) stack.push_back(child);
            const rt::Ref<rt::Tab> tab = rt::ref_cast<rt::Tab>(c);
            if (tab.is_null()) continue;
            const std::int32_t selected = tab->selected_tab();
            for (std::int32_t page = 1; page <= static_cast<std::int32_t>(tab->child_controls().size()); ++page) {
                if (page == selected || !driver.select_tab(tab, page)) continue;
                for (const auto& p : screen_->clipped_texts(w))
                    problems.push_back(name + " (page " + std::to_string(page) + "): " + p);
            }
            if (selected > 0) driver.select_tab(tab, selected);
        }
    };
    // The designer first: its canvas is what the property sheet and the expression window work on, and its
    // save-as form shows on its menu.
    const rt::Ref<rt::Window> designer = rt::open_window(u"w_edit", rt::Value(rt::String(u"sales_bill")));
    driver.run_to_idle();
    ASSERT_TRUE(rt::is_valid(designer) && designer->is_open());
    check("w_edit", *designer.get());
    ASSERT_TRUE(driver.choose_menu(designer, "文件/另存为..."));
    check("w_edit with its save-as form", *designer.get());
    const rt::Ref<rt::Control> canvas = designer->find_control(u"uo_1");
    ASSERT_FALSE(canvas.is_null());

    // The report a window works on: by name, as a control, as the designer's canvas.
    auto report = rt::create<rt::DataWindow>();
    report->set_dataobject(u"d_sales_bill");
    const rt::Value parameters[] = {rt::Value(rt::String(u"sales_bill")),
                                    rt::Value(std::static_pointer_cast<rt::Object>(report.shared())),
                                    rt::Value(std::static_pointer_cast<rt::Object>(canvas.shared()))};
    for (const auto& name : classes) {
        if (name == "w_edit") continue;
        SCOPED_TRACE(name);
        bool opened = false;
        const auto seen = [&](rt::Window& w) {
            opened = true;
            check(name, w);
        };
        if (name == "w_dwdyn_properties") {  // the property sheet of the object double-clicked on the canvas
            driver.on_modal_open(u"w_dwdyn_properties", [&](rt::Window& w) {
                seen(w);
                rt::close_window(rt::ref_of(&w));
            });
            driver.double_click(canvas, 1140, 50);  // the bill's title
        }
        for (const auto& parameter : parameters) {
            if (opened) break;
            driver.on_modal_open(rt::String::from_utf8(name), [&](rt::Window& w) {
                seen(w);
                rt::close_window(rt::ref_of(&w));
            });
            try {
                const rt::Ref<rt::Window> w = rt::open_window(rt::String::from_utf8(name), parameter);
                driver.run_to_idle();
                if (rt::is_valid(w) && w->is_open() && !opened) seen(*w.get());
                if (rt::is_valid(w) && w->is_open()) rt::close_window(w);
            } catch (const rt::ScriptError&) {
            } catch (const rt::HaltRequest&) {
                rt::runtime().finish_halt();
            }
            driver.run_to_idle();
        }
        EXPECT_TRUE(opened) << name << " did not open";
    }
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
#endif
}

}  // namespace
