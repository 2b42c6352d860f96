// Windows driven as a user would: response windows and their close text, close queries, posted events, closing.
#include <gtest/gtest.h>

#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/tests/test_classes.h"

namespace {

using wtest::trace;

// Opens windows through the runtime and plays the user through the driver, then checks the event
// trace, the window state and the message object. The trace is shared between tests, so it is
// cleared before each one. A response window blocks in open_window until it closes, so its input
// has to come from a callback registered beforehand with on_modal_open. Driver failures are
// collected in a list, which lets a test demand none or exactly one.
class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        trace().clear();
        driver.set_failure_handler([this](const std::string& m) { failures.push_back(m); });
    }
    rt::testing::Driver driver;
    std::vector<std::string> failures;
};

TEST_F(Windows, ResponseWindowOpenedWithObjectParameterHandsBackItsCloseText) {
    auto canvas = rt::create<wtest::u_canvas>();
    auto w = rt::create<wtest::w_pick>();
    bool saw_canvas = false;
    driver.on_modal_open(u"w_pick", [&](rt::Window& win) {
        auto& pick = static_cast<wtest::w_pick&>(win);
        // Checked inside the callback, while the window is still alive; the result is carried out
        // in a local because the window is destroyed by the time open_window returns.
        saw_canvas = pick.adw == canvas;
        EXPECT_TRUE(pick.postopen_ran);  // posted from open, run inside the modal loop before any input
        EXPECT_TRUE(driver.click_button(pick.cb_ok));
    });
    const rt::String answer = rt::open_window(w, rt::Ref<rt::Object>(canvas));
    EXPECT_TRUE(saw_canvas);
    EXPECT_EQ(answer.to_utf8(), "2");
    // The close text arrives twice, as the result of open_window and in the message object, and
    // both have to agree.
    EXPECT_EQ(rt::message().string_parm.to_utf8(), "2");
    EXPECT_FALSE(rt::is_valid(w));  // closed and destroyed once the modal loop ended
    EXPECT_TRUE(failures.empty());
}

TEST_F(Windows, ResponseWindowClosedByItsCloseBoxHandsBackEmptyText) {
    auto w = rt::create<wtest::w_pick>();
    driver.on_modal_open(u"w_pick", [&](rt::Window& win) { EXPECT_TRUE(driver.close_box(rt::ref_of(&win))); });
    // The close box supplies no text, and opening reset the return text, so the answer is empty.
    EXPECT_EQ(rt::open_window(w, rt::Ref<rt::Object>(rt::create<wtest::u_canvas>())).to_utf8(), "");
    EXPECT_TRUE(failures.empty());
}

TEST_F(Windows, ResponseWindowBlocksInputToItsOpener) {
    auto opener = rt::create<wtest::w_main>();
    rt::open_window(opener);
    // Starts as true, so the test also fails if the callback never runs.
    bool opener_clickable = true;
    driver.on_modal_open(u"w_pick", [&](rt::Window& win) {
        opener_clickable = driver.click_button(opener->cb_1);
        // Without this click the window would still be open when the callback returns.
        driver.click_button(static_cast<wtest::w_pick&>(win).cb_cancel);
    });
    rt::open_window(rt::create<wtest::w_pick>());
    EXPECT_FALSE(opener_clickable);
    // The same button works again once the response window has gone, so the block lasts no longer
    // than the modal loop.
    EXPECT_TRUE(driver.click_button(opener->cb_1));
}

TEST_F(Windows, ResponseWindowWithoutScriptFailsTheTestAndDoesNotHang) {
    auto w = rt::create<wtest::w_pick>();
    // No callback is registered for this window, so nothing would ever close it; the driver has to
    // end the loop and report a failure.
    EXPECT_EQ(rt::open_window(w).to_utf8(), "");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("w_pick"), std::string::npos);
    EXPECT_NE(failures[0].find("删除分组窗"), std::string::npos);
}

TEST_F(Windows, RefusingCloseQueryKeepsTheWindowOpen) {
    auto w = rt::create<wtest::w_main>();
    rt::open_window(w);
    // Runs whatever opening left in the queue, so that it cannot land in the trace behind
    // closequery.
    driver.run_to_idle();
    w->refuse_close = true;
    EXPECT_FALSE(driver.close_box(w));
    EXPECT_TRUE(w->is_open());
    EXPECT_TRUE(rt::is_valid(w));
    EXPECT_EQ(trace().back(), "closequery");
    // A refused close resets the closing state, so the second attempt asks again and can succeed.
    w->refuse_close = false;
    EXPECT_TRUE(driver.close_box(w));
    EXPECT_FALSE(rt::is_valid(w));
    EXPECT_EQ(trace().back(), "close");
}

TEST_F(Windows, PostedEventRunsAfterTheCurrentEventHasReturned) {
    auto w = rt::create<wtest::w_main>();
    rt::open_window(w);
    driver.run_to_idle();
    trace().clear();
    w->cb_1->on_click = [&] {
        // Posting just queues the event. Had it run at once, ue_later would stand before "click
        // end" in the trace.
        w->post_event(u"ue_later");
        trace().push_back("click end");
    };
    driver.click_button(w->cb_1);
    const std::vector<std::string> expected{"cb_1 clicked", "click end", "ue_later"};
    EXPECT_EQ(trace(), expected);
}

TEST_F(Windows, WindowClosedInsideOpenNeverShowsAndDropsItsPostedEvents) {
    auto w = rt::create<wtest::w_main>();
    w->close_in_open = true;
    rt::open_window(w);
    driver.run_to_idle();
    // The close happens within the open event, so its two events follow directly. Showing, resize
    // and activate are skipped, and the queue run by run_to_idle adds nothing for a destroyed
    // window.
    const std::vector<std::string> expected{"open", "closequery", "close"};
    EXPECT_EQ(trace(), expected);
    EXPECT_FALSE(rt::is_valid(w));
}

TEST_F(Windows, ClosingAWindowTwiceIsAScriptErrorNotACrash) {
    auto w = rt::create<wtest::w_main>();
    rt::open_window(w);
    EXPECT_EQ(rt::close_window(w), 1);
    // The reference still points at the object after it was destroyed, so this call reaches the
    // runtime's own check and raises a script error.
    try {
        rt::close_window(w);
        ADD_FAILURE() << "second close did not raise";
    } catch (const rt::ScriptError& e) {
        EXPECT_EQ(e.code, rt::kErrorNullObject);
    }
    // Events of the destroyed window do nothing.
    EXPECT_EQ(w.get()->trigger_event(u"ue_later").type(), rt::Type::None);
}

TEST_F(Windows, HaltClosesEveryWindowWithoutAskingAndRunsNothingAfter) {
    auto w = rt::create<wtest::w_main>();
    rt::open_window(w);
    driver.run_to_idle();
    // Set to prove that halt does not ask: a close query would be refused here and would show up
    // in the trace.
    w->refuse_close = true;
    trace().clear();
    w->cb_1->on_click = [&] {
        // Queued before the halt, yet missing from the expected trace: halting also drops events
        // already posted.
        w->post_event(u"ue_later");
        rt::halt();
    };
    driver.click_button(w->cb_1);
    const std::vector<std::string> expected{"cb_1 clicked", "close"};
    EXPECT_EQ(trace(), expected);
    EXPECT_FALSE(rt::is_valid(w));
}

TEST_F(Windows, StringAndNumberParametersReachTheMessageObject) {
    auto w = rt::create<wtest::w_main>();
    rt::open_window(w, rt::String(u"R1"));
    EXPECT_EQ(rt::message().string_parm.to_utf8(), "R1");
    auto w2 = rt::create<wtest::w_main>();
    // The number travels in a field of its own, number_parm, next to the string_parm used above.
    rt::open_window(w2, 42.0);
    EXPECT_EQ(rt::message().number_parm, 42.0);
}

TEST_F(Windows, ResizeReportsTheClientAreaAndCentringUsesTheScreen) {
    auto w = rt::create<wtest::w_main>();
    w->set_center(true);
    w->set_width(4453);
    w->set_height(2584);
    rt::open_window(w);
    // With 1920 pixels as 8774 units, x is (8774 - 4453) / 2 = 2160; with 1080 pixels as 4320
    // units, y is (4320 - 2584) / 2 = 868.
    EXPECT_EQ(w->x(), (rt::px_to_units_x(1920) - 4453) / 2);
    EXPECT_EQ(w->y(), (rt::px_to_units_y(1080) - 2584) / 2);
    EXPECT_LT(w->client_height(), w->height());
}

TEST_F(Windows, FocusMovesInTabOrderWithTiesInCreationOrder) {
    auto w = rt::create<wtest::w_main>();
    rt::open_window(w);
    driver.focus(w->cb_1);
    EXPECT_TRUE(w->focused() == w->cb_1);
    driver.key_down(rt::vk::kTab);
    EXPECT_TRUE(w->focused() == w->cb_2);
    // From the last stop the order wraps round to the first.
    driver.key_down(rt::vk::kTab);
    EXPECT_TRUE(w->focused() == w->cb_1);
    // With cb_2 hidden, cb_1 is the sole stop left, so Tab comes back to it.
    w->cb_2->set_visible(false);
    driver.key_down(rt::vk::kTab);
    EXPECT_TRUE(w->focused() == w->cb_1);
}

// Records the size carried by each resize event, so that a test can compare both the number of
// events and their values with the client area.
class w_frame : public rt::Window {
    RT_CLASS(w_frame, rt::Window)

public:
    w_frame() : rt::Window(rt::WindowType::mdi) {}
    rt::Ref<rt::MdiClient> mdi_1;
    rt::Ref<wtest::u_button> cb_side;
    std::vector<std::pair<int, int>> sizes;
    void resize(std::uint32_t, std::int16_t newwidth, std::int16_t newheight) {
        sizes.emplace_back(newwidth, newheight);
    }
};

RT_CLASS_TABLE(w_frame) {
    return table.event(u"resize", &w_frame::resize).child(&w_frame::mdi_1).child(&w_frame::cb_side);
}

TEST_F(Windows, MdiFrameHasItsClientAreaAndReportsClientSizesOnResize) {
    rt::Registry registry;
    registry.add_class(rt::class_info<w_frame>());
    driver.runtime().set_registry(&registry);
    // The class is registered as w_frame and asked for in capitals, so the lookup has to ignore
    // case.
    auto w = rt::ref_cast<w_frame>(rt::open_window(u"W_FRAME", rt::Value(rt::String(u"R1"))));
    ASSERT_TRUE(rt::is_valid(w));
    EXPECT_TRUE(w->mdi_client() == w->mdi_1);
    EXPECT_EQ(w->mdi_1->backcolor(), 268435456u);
    // Never set by the test: the window constructor turns it on for the mdi type.
    EXPECT_TRUE(w->maxbox());
    w->resize_to(2103, 1092);
    ASSERT_EQ(w->sizes.size(), 2u);  // once at open, once for the new size
    EXPECT_EQ(w->sizes[1].first, w->client_width());
    EXPECT_EQ(w->sizes[1].second, w->client_height());
    // A presenter's client size holds, and what lies around it stays for a later resize by script.
    w->resize_to(3000, 2000, 2990, 1700);
    ASSERT_EQ(w->sizes.size(), 3u);
    EXPECT_EQ(w->sizes[2], std::make_pair(2990, 1700));
    // The earlier call left 3000 - 2990 = 10 across and 2000 - 1700 = 300 down around the client,
    // hence 3100 - 10 = 3090 and 2100 - 300 = 1800.
    w->resize_to(3100, 2100);
    EXPECT_EQ(w->client_width(), 3090);
    EXPECT_EQ(w->client_height(), 1800);
    EXPECT_TRUE(driver.click_button(w->cb_side));  // controls on the frame outside the client take input
    // An unknown class name raises an error; it does not answer an empty reference.
    EXPECT_THROW(rt::open_window(u"w_none", rt::Value()), rt::ScriptError);
    rt::close_window(w);
}

}  // namespace
