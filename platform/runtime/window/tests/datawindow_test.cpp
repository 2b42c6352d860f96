// The DataWindow control over a scripted report: notifications reach the events a class binds them to.
#include <gtest/gtest.h>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/report/testing/empty_report.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"

namespace dwtest {

// Puts scripted reports behind a DataWindow control and checks what the control passes on in each
// direction. The driver's mouse and key input goes to the control, from there to the report, back
// through the report's listener, and ends in script events that append to this shared trace. The
// fixture registers a factory for the pointer report before it creates the window, and removes it
// afterwards. Later tests look at painting, where the control tells the report which part is
// visible and shifts its drawing to the control's corner.
std::vector<std::string>& trace() {
    static std::vector<std::string> lines;
    return lines;
}

// A report that only turns pointer and key input into the notifications an engine raises.
class PointerReport final : public rt::testing::EmptyReport {
public:
    std::int32_t copy_data_from(rt::Report&) override { return 1; }
    void paint(rt::ReportPainter& painter, const rt::ReportRect& visible) override { painter.fill(visible, 16777215); }
    void mouse_press(std::uint32_t flags, std::int32_t x, std::int32_t y) override {
        // The listener is tested before each use, so input that arrives while no control is
        // attached is dropped.
        if (!listener_) return;
        // The button notification goes out before the click, and the expected traces rely on that
        // order. Row 0 and the name t_1 are fixed answers; no hit test is made.
        listener_->on_lbuttondown(flags, x, y);
        listener_->on_clicked(x, y, 0, u"t_1");
    }
    void mouse_release(std::uint32_t flags, std::int32_t x, std::int32_t y) override {
        if (listener_) listener_->on_lbuttonup(flags, x, y);
    }
    void mouse_move(std::uint32_t flags, std::int32_t x, std::int32_t y) override {
        if (listener_) listener_->on_mousemove(flags, x, y);
    }
    void mouse_double_click(std::uint32_t, std::int32_t x, std::int32_t y) override {
        if (listener_) listener_->on_doubleclicked(x, y, 0, u"t_1");
    }
    void right_press(std::uint32_t, std::int32_t x, std::int32_t y) override {
        if (listener_) listener_->on_rbuttondown(x, y, 0, u"datawindow");
    }
    void key_press(std::int32_t key, std::uint32_t keyflags) override {
        if (listener_) listener_->on_keydown(key, keyflags);
    }
    // A retrieve the database refuses, as an engine reports it.
    std::int32_t retrieve() override {
        // Reports the refusal first and then returns -1, so the script's dberror event has run by
        // the time retrieve returns to its caller.
        if (listener_)
            listener_->on_dberror(1, u"no such column: nosuchcol", u" select nosuchcol from t_bill",
                                  rt::ReportBuffer::Primary, 0);
        return -1;
    }
};

// Holds what the dberror event will return. It is static and outlives a test, so a test that
// depends on it sets it before calling retrieve.
std::int32_t& dberror_answer() {
    static std::int32_t answer = 0;
    return answer;
}

class uo_canvas : public rt::DataWindow {
    RT_CLASS(uo_canvas, rt::DataWindow)

public:
    void constructor() {
        // These four notifications reach events with names chosen by the class, so each needs a
        // binding. clicked, rbuttondown, doubleclicked, dragdrop and dberror carry the standard
        // names and work without one. The second name must match an entry in the class table
        // below.
        bind_notification(u"lbuttondown", u"ue_lbuttondown");
        bind_notification(u"lbuttonup", u"ue_lbuttonup");
        bind_notification(u"mousemove", u"ue_mousemove");
        bind_notification(u"key", u"ue_dwnkey");
    }
    // The report sends 32-bit coordinates while the event takes 16-bit ones, as script integers
    // are. Negative positions must survive that step, because a captured mouse can leave the
    // control.
    std::int32_t ue_lbuttondown(std::uint32_t flags, std::int16_t x, std::int16_t y) {
        trace().push_back("ue_lbuttondown " + std::to_string(flags) + " " + std::to_string(x) + "," +
                          std::to_string(y));
        return 0;
    }
    std::int32_t ue_lbuttonup(std::uint32_t flags, std::int16_t x, std::int16_t y) {
        trace().push_back("ue_lbuttonup " + std::to_string(flags) + " " + std::to_string(x) + "," + std::to_string(y));
        return 0;
    }
    std::int32_t ue_mousemove(std::uint32_t flags, std::int16_t x, std::int16_t y) {
        trace().push_back("ue_mousemove " + std::to_string(flags) + " " + std::to_string(x) + "," + std::to_string(y));
        return 0;
    }
    std::int32_t ue_dwnkey(std::int16_t key, std::uint32_t keyflags) {
        trace().push_back("ue_dwnkey " + std::to_string(key) + " " + std::to_string(keyflags));
        return 0;
    }
    std::int32_t clicked(std::int16_t x, std::int16_t y, std::int32_t row, rt::String dwo) {
        trace().push_back("clicked " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(row) + " " +
                          dwo.to_utf8());
        return 0;
    }
    std::int32_t rbuttondown(std::int16_t, std::int16_t, std::int32_t, rt::String dwo) {
        trace().push_back("rbuttondown " + dwo.to_utf8());
        return 0;
    }
    std::int32_t doubleclicked(std::int16_t, std::int16_t, std::int32_t, rt::String dwo) {
        trace().push_back("doubleclicked " + dwo.to_utf8());
        return 0;
    }
    std::int32_t dberror(std::int32_t code, rt::String text, rt::String sql, std::int16_t buffer, std::int32_t row) {
        // The statement is put between bars so that its leading space shows in the trace. The
        // buffer arrives as a number, with Primary as 0.
        trace().push_back("dberror " + std::to_string(code) + " " + text.to_utf8() + " |" + sql.to_utf8() + "| " +
                          std::to_string(buffer) + " " + std::to_string(row));
        // The answer decides what happens next: 1 keeps the control quiet, 0 lets it show the
        // error in a message box.
        return dberror_answer();
    }
    std::int32_t dragdrop(rt::Ref<rt::Object> source, std::int32_t row, rt::String) {
        trace().push_back("dragdrop " + std::string(source.get() ? "source" : "none") + " " + std::to_string(row));
        return 0;
    }
};

class w_edit_like : public rt::Window {
    RT_CLASS(w_edit_like, rt::Window)

public:
    rt::Ref<uo_canvas> uo_1;
    rt::Ref<uo_canvas> dw_2;
};

RT_CLASS_TABLE(uo_canvas) {
    return table.event(u"constructor", &uo_canvas::constructor)
        .event(u"ue_lbuttondown", &uo_canvas::ue_lbuttondown)
        .event(u"ue_lbuttonup", &uo_canvas::ue_lbuttonup)
        .event(u"ue_mousemove", &uo_canvas::ue_mousemove)
        .event(u"ue_dwnkey", &uo_canvas::ue_dwnkey)
        .event(u"clicked", &uo_canvas::clicked)
        .event(u"rbuttondown", &uo_canvas::rbuttondown)
        .event(u"doubleclicked", &uo_canvas::doubleclicked)
        .event(u"dragdrop", &uo_canvas::dragdrop)
        .event(u"dberror", &uo_canvas::dberror);
}
// Both children have the same class and write the same trace lines, so a trace alone does not tell
// which of the two ran an event.
RT_CLASS_TABLE(w_edit_like) { return table.child(&w_edit_like::uo_1).child(&w_edit_like::dw_2); }

class DataWindowControl : public ::testing::Test {
protected:
    void SetUp() override {
        trace().clear();
        // Must come before the window is created, since its controls get their reports from the
        // factory registered at that time.
        rt::set_report_factory([](const rt::ReportEnvironment&) { return std::make_unique<PointerReport>(); });
        w = rt::create<w_edit_like>();
        rt::open_window(w);
    }
    // The factory is global to the process; left in place, it would give an engine to later tests
    // that expect none.
    void TearDown() override { rt::set_report_factory(nullptr); }
    rt::testing::Driver driver;
    rt::Ref<w_edit_like> w;
};

TEST_F(DataWindowControl, NotificationsReachTheBoundEventsInInputOrder) {
    // Control adds 8 to the left button's 1, hence the 9 on the press. The key is let go before
    // the move, which therefore carries 1, and the release carries 0 because the button no longer
    // counts as held.
    driver.key_down(rt::vk::kControl);
    driver.press(w->uo_1, 100, 40);
    driver.key_up(rt::vk::kControl);
    driver.move(w->uo_1, 120, 44);
    driver.release(w->uo_1, 130, 48);
    driver.key_down(rt::vk::kLeft);
    const std::vector<std::string> expected{"ue_lbuttondown 9 100,40", "clicked 100,40 0 t_1", "ue_mousemove 1 120,44",
                                            "ue_lbuttonup 0 130,48", "ue_dwnkey 37 0"};
    EXPECT_EQ(trace(), expected);
}

TEST_F(DataWindowControl, RefusedStatementRaisesDberrorAndTellsTheUserUnlessTheScriptAnswersOne) {
    dberror_answer() = 1;
    EXPECT_EQ(w->uo_1->retrieve(), -1);
    EXPECT_TRUE(driver.boxes().empty());
    const std::vector<std::string> raised{"dberror 1 no such column: nosuchcol | select nosuchcol from t_bill| 0 0"};
    EXPECT_EQ(trace(), raised);

    dberror_answer() = 0;
    // The answer is queued before the call, because the box opens inside retrieve and needs its
    // reply there.
    driver.answer_message_box(u"no such column: nosuchcol", 1);
    EXPECT_EQ(w->uo_1->retrieve(), -1);
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_EQ(driver.boxes()[0].request.title.to_utf8(), "数据窗口错误");
    EXPECT_EQ(driver.boxes()[0].request.text.to_utf8(), "SELECT 语句错误：no such column: nosuchcol");
    // One line came from each retrieve: the event is raised whether or not a box follows it.
    EXPECT_EQ(trace().size(), 2u);
}

TEST_F(DataWindowControl, ThePressingControlKeepsTheMouseUntilTheRelease) {
    driver.press(w->uo_1, 10, 10);
    // The move and the release name dw_2, but uo_1 was pressed and still owns the mouse.
    driver.move(w->dw_2, -20, 500);
    driver.release(w->dw_2, -25, 510);
    const std::vector<std::string> expected{"ue_lbuttondown 1 10,10", "clicked 10,10 0 t_1", "ue_mousemove 1 -20,500",
                                            "ue_lbuttonup 0 -25,510"};
    EXPECT_EQ(trace(), expected);
    // This is the check that tells the two controls apart: the release position was recorded by
    // uo_1, although dw_2 was named.
    EXPECT_EQ(w->uo_1->pointer_x(), -25);
}

TEST_F(DataWindowControl, RightClickDoubleClickAndDrop) {
    driver.right_click(w->uo_1, 5, 5);
    driver.double_click(w->uo_1, 5, 5);
    // A drop is accepted only while a drag is in progress. The first drop ends it, so the second
    // is refused, and a drag that was cancelled leaves nothing to drop.
    w->uo_1->drag(rt::DataWindow::DragMode::begin);
    EXPECT_TRUE(driver.drop(w->dw_2, 3));
    EXPECT_FALSE(driver.drop(w->dw_2, 3));  // drag mode ended with the drop
    w->uo_1->drag(rt::DataWindow::DragMode::begin);
    w->uo_1->drag(rt::DataWindow::DragMode::cancel);
    EXPECT_FALSE(driver.drop(w->dw_2, 1));
    // Stops the test before front and back are called on a trace that is too short. The checks
    // look at the ends and search the middle, so further events raised by a double click do no
    // harm. With the accepted drop as the last line, the refused ones raised nothing.
    ASSERT_GE(trace().size(), 3u);
    EXPECT_EQ(trace().front(), "rbuttondown datawindow");
    EXPECT_NE(std::find(trace().begin(), trace().end(), "doubleclicked t_1"), trace().end());
    EXPECT_EQ(trace().back(), "dragdrop source 3");
}

// A report scrolled to 40, 300 that notes what it was asked to paint.
class ScrolledReport final : public rt::testing::EmptyReport {
public:
    rt::String describe(const rt::String& path) override {
        // The control learns the scroll position by asking for these two properties, which come
        // back as text. Other paths get a question mark.
        if (path == u"DataWindow.HorizontalScrollPosition") return u"40";
        if (path == u"DataWindow.VerticalScrollPosition") return u"300";
        return u"?";
    }
    void paint(rt::ReportPainter& painter, const rt::ReportRect& visible) override {
        asked = visible;
        // Draws relative to the visible part, in report coordinates: with the part starting at 40,
        // 300 the box lies at 50, 320. The control has to take the scroll position off again
        // before the caller's painter sees it.
        painter.fill({visible.x + 10, visible.y + 20, 50, 60}, 255);
    }
    rt::ReportRect asked;
};

class FillRecorder final : public rt::NullReportPainter {
public:
    std::vector<rt::ReportRect> fills;
    void fill(const rt::ReportRect& box, std::uint32_t) override { fills.push_back(box); }
};

TEST_F(DataWindowControl, TestPaintsTheControlThroughItsOwnPainter) {
    w->uo_1->resize(827, 652);
    FillRecorder painter;
    EXPECT_TRUE(driver.paint(w->uo_1, painter));
    // The pointer report fills the visible rectangle once, so the single recorded box has exactly
    // the size given to resize.
    ASSERT_EQ(painter.fills.size(), 1u);
    EXPECT_EQ(painter.fills[0].width, 827);
    EXPECT_EQ(painter.fills[0].height, 652);
}

TEST_F(DataWindowControl, TestPaintShowsThePartAtTheScrollPositionFromTheControlsCorner) {
    // The fixture's window already has its pointer report, so a second window is created after the
    // factory is swapped. TearDown clears this factory as well.
    rt::set_report_factory([](const rt::ReportEnvironment&) { return std::make_unique<ScrolledReport>(); });
    const rt::Ref<w_edit_like> scrolled = rt::create<w_edit_like>();
    rt::open_window(scrolled);
    scrolled->uo_1->resize(827, 652);
    // The pointer is borrowed from the control, so the window reference must stay alive while it
    // is used. The cast also proves that the new factory was the one asked.
    auto* report = dynamic_cast<ScrolledReport*>(scrolled->uo_1->report());
    ASSERT_NE(report, nullptr);
    FillRecorder painter;
    ASSERT_TRUE(driver.paint(scrolled->uo_1, painter));
    EXPECT_EQ(report->asked.x, 40);
    EXPECT_EQ(report->asked.y, 300);
    EXPECT_EQ(report->asked.width, 827);
    EXPECT_EQ(report->asked.height, 652);
    ASSERT_EQ(painter.fills.size(), 1u);
    // The box drawn at 50, 320 in the report arrives at 10, 20, with 40 and 300 taken off.
    EXPECT_EQ(painter.fills[0].x, 10);
    EXPECT_EQ(painter.fills[0].y, 20);
}

}  // namespace dwtest
