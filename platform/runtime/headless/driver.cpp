// The test driver's input: clicks, menu picks, keys, typing and the mouse, each followed by the posted events.
#include "platform/runtime/headless/driver.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/object/registry.h"
#include "platform/runtime/window/access_keys.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/edit_controls.h"
#include "platform/runtime/window/key_press.h"
#include "platform/runtime/window/list_controls.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

namespace rt::testing {
namespace {

// A scroll position a report describes; 0 for a report that answers none.
std::int32_t scroll_position(Report& report, const char16_t* path) {
    // The text is read by hand so that any answer gives a number: "120" gives 120, "-12" gives
    // -12, and text with no leading number gives 0. Capping at 1,000,000,000 after each digit
    // keeps a long run of digits within 32 bits, and the 64-bit n leaves room for the
    // multiplication before the cap.
    std::int64_t n = 0;
    bool negative = false;
    const String text = report.describe(String(path));
    for (char16_t c : text.view()) {
        if (c == u'-' && n == 0 && !negative) negative = true;
        else if (c >= u'0' && c <= u'9') n = std::min<std::int64_t>(n * 10 + (c - u'0'), 1'000'000'000);
        else break;
    }
    return static_cast<std::int32_t>(negative ? -n : n);
}

// Moves what a report paints in view coordinates to the control's own, as the screen shows it.
class OriginPainter final : public ReportPainter {
public:
    // Keeps a reference to the target, so the painter passed in must outlive this object.
    OriginPainter(ReportPainter& target, ReportPoint origin) : target_(target), origin_(origin) {}
    void draw_text(const ReportRect& box, const String& text, const ReportFont& font, std::uint32_t color,
                   std::int32_t alignment) override {
        target_.draw_text(moved(box), text, font, color, alignment);
    }
    void draw_line(ReportPoint from, ReportPoint to, const ReportPen& pen) override {
        target_.draw_line(moved(from), moved(to), pen);
    }
    void draw_rectangle(const ReportRect& box, const ReportPen& pen, const ReportBrush& brush) override {
        target_.draw_rectangle(moved(box), pen, brush);
    }
    void draw_round_rectangle(const ReportRect& box, std::int32_t ellipse_width, std::int32_t ellipse_height,
                              const ReportPen& pen, const ReportBrush& brush) override {
        // The ellipse width and height are sizes, not positions, so they pass through unmoved.
        target_.draw_round_rectangle(moved(box), ellipse_width, ellipse_height, pen, brush);
    }
    void draw_ellipse(const ReportRect& box, const ReportPen& pen, const ReportBrush& brush) override {
        target_.draw_ellipse(moved(box), pen, brush);
    }
    void draw_image(const ReportRect& box, const String& filename, bool invert) override {
        target_.draw_image(moved(box), filename, invert);
    }
    void draw_border(const ReportRect& box, std::int32_t code) override { target_.draw_border(moved(box), code); }
    void fill(const ReportRect& box, std::uint32_t color) override { target_.fill(moved(box), color); }

private:
    static std::int32_t shift(std::int32_t v, std::int32_t by) {
        // The subtraction is done in 64 bits and then clamped, because a coordinate near the end
        // of the 32-bit range would overflow. INT32_MIN shifted by 1 stays INT32_MIN.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{v} - by, INT32_MIN, INT32_MAX));
    }
    ReportPoint moved(ReportPoint p) const { return {shift(p.x, origin_.x), shift(p.y, origin_.y)}; }
    ReportRect moved(const ReportRect& r) const {
        // Only the corner moves. With an origin of (0, 300), a box at y 340 and height 20 is drawn
        // at y 40, still 20 high.
        return {shift(r.x, origin_.x), shift(r.y, origin_.y), r.width, r.height};
    }

    ReportPainter& target_;
    ReportPoint origin_;
};

// Empty steps are kept: "a//b" gives "a", "" and "b", and an empty path gives one empty step. The
// result therefore has at least one entry.
std::vector<std::string> split_path(const std::string& path) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : path) {
        if (c == '/') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last step has no slash after it, so it is added once the loop ends.
    out.push_back(cur);
    return out;
}

// A step matches an item by name in any letter case, or by its exact plain text. The first match
// in item order wins, and a null reference means that none was found.
Ref<Menu> child_named(const Menu& m, const std::string& step) {
    const String s = u8s(step);
    for (const auto& i : m.item()) {
        if (fold_name(i.get()->name().view()) == fold_name(s.view()) || i.get()->plain_text() == s) return i;
    }
    return {};
}

// Keeps the low 16 bits, so values beyond the range wrap around: 40000 becomes -25536. Going
// through the unsigned type makes the cut explicit.
std::int16_t int16_of(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)); }

}  // namespace

// Creates a runtime of its own, and runtime_ points into it, so own_runtime_ has to be built
// first. The other constructor borrows the runtime that is already current and leaves own_runtime_
// empty.
Driver::Driver(std::uint32_t seed)
    : own_runtime_(std::in_place), runtime_(&own_runtime_->runtime()), ui_(presenter_), scope_(ui_) {
    // A fixed seed gives the same random numbers on every run, so a test that depends on them can
    // be repeated.
    ui_.set_random_source(std::make_unique<TwisterRandom>(seed));
}

Driver::Driver(CurrentRuntime, std::uint32_t seed) : runtime_(&rt::runtime()), ui_(presenter_), scope_(ui_) {
    ui_.set_random_source(std::make_unique<TwisterRandom>(seed));
}

Driver::~Driver() {
    // What the test left open goes without a close query, as when the host ends.
    auto windows = ui_.windows();
    // The loop walks a copy of the list from last to first, so destroy() may change the ui's own
    // list without disturbing it.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->destroy();
    ui_.windows().clear();
}

// The input methods call this after their DispatchScope has closed, so posted events run once the
// direct handling of the input is over. When an input method returns, a test can look at the
// settled state.
void Driver::run_to_idle() { ui_.run_posted(); }

// Two conditions must hold: the control itself accepts input, and the presenter currently lets its
// window receive any.
bool Driver::reaches(Control& c) const { return c.accepts_input() && presenter_.takes_input(c.window()); }

// Searches from the end of the window list and skips closed and hidden windows, so the latest
// entry still showing counts as active. The result is null when there is none.
Ref<Window> Driver::active_window() const {
    const auto& list = ui_.windows();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->is_open() && (*it)->visible()) return Ref<Window>(*it);
    }
    return {};
}

// True means that the click was delivered, whatever its handlers then did. False means that the
// control could not have been clicked, and nothing was raised.
bool Driver::click_button(const Ref<Control>& c) {
    if (!is_valid(c) || !reaches(*c.get())) return false;
    {
        DispatchScope scope;
        // Focus moves before the click, so the focus handlers of the old and new control run ahead
        // of the click handler. Controls that take no focus are clicked without moving it.
        if (c.get()->takes_focus()) set_focus(c);
        c.get()->user_click();
    }
    run_to_idle();
    return true;
}

// The path lists menu steps from the top, separated by slashes, such as "File/Open". Only the menu
// of the active window can be used, so a window behind another one gives false.
bool Driver::choose_menu(const Ref<Window>& w, const std::string& path) {
    if (!is_valid(w) || !w.get()->is_open() || w.get()->menu().is_null() || active_window() != w) return false;
    Ref<Menu> m = w.get()->menu();
    for (const auto& step : split_path(path)) {
        m = child_named(*m.get(), step);
        // Checked at every step and not just the last, because a hidden or disabled parent keeps
        // its children out of reach. The null test must come first, as the others use the item.
        if (m.is_null() || !m.get()->visible() || !m.get()->enabled()) return false;
    }
    {
        DispatchScope scope;
        m.get()->user_click();
    }
    run_to_idle();
    return true;
}

// Finds the item directly by its name, without a path, and applies the visible and enabled tests
// to that item alone. An item with no toolbar item name has no button to click and gives false.
bool Driver::toolbar_click(const Ref<Window>& w, const String& item) {
    if (!is_valid(w) || !w.get()->is_open() || w.get()->menu().is_null() || active_window() != w) return false;
    Ref<Menu> m = w.get()->menu().get()->find_item(item);
    if (m.is_null() || !m.get()->visible() || !m.get()->enabled() || m.get()->toolbaritemname().empty()) return false;
    {
        DispatchScope scope;
        m.get()->user_click();
    }
    run_to_idle();
    return true;
}

bool Driver::select_tab(const Ref<Tab>& tab, std::int32_t index) {
    if (!is_valid(tab) || !reaches(*tab.get())) return false;
    // Starts as a failure, and only an answer of 1 from the tab counts as a change. Posted events
    // run in either case, since the attempt may have raised some.
    std::int32_t answer = -1;
    {
        DispatchScope scope;
        answer = tab.get()->select_tab(index);
    }
    run_to_idle();
    return answer == 1;
}

// Items are numbered from 1, so 0 and anything above total_items() are refused before focus moves.
bool Driver::select_item(const Ref<ListControl>& list, std::int32_t index) {
    if (!is_valid(list) || !reaches(*list.get()) || index < 1 || index > list.get()->total_items()) return false;
    {
        DispatchScope scope;
        set_focus(list);
        list.get()->user_select(index);
    }
    run_to_idle();
    return true;
}

bool Driver::focus(const Ref<Control>& c) {
    if (!is_valid(c) || !reaches(*c.get()) || !c.get()->takes_focus()) return false;
    {
        DispatchScope scope;
        set_focus(c);
    }
    run_to_idle();
    return true;
}

// Focusing comes first and runs its posted events, so the handlers for entering the control have
// finished before any text arrives.
bool Driver::type(const Ref<Control>& c, const String& text) {
    if (!focus(c)) return false;
    bool typed = true;
    {
        DispatchScope scope;
        // The text must go through each control's own entry point, so that its editing rules and
        // events apply. Only the DataWindow branch can report a refusal, so typed stays true for
        // the others.
        if (auto* m = dynamic_cast<MultiLineEdit*>(c.get())) m->type_text(text);
        else if (auto* e = dynamic_cast<EditMask*>(c.get())) e->type_text(text);
        else if (auto* dw = dynamic_cast<DataWindow*>(c.get())) typed = type_into(*dw, text);
        else c.get()->set_text(text);
    }
    run_to_idle();
    return typed;
}

bool Driver::spin(const Ref<Control>& c, int direction) {
    auto* e = dynamic_cast<EditMask*>(c.get());
    // The order of the tests matters: without spin buttons the method ends before focus() could
    // move the focus.
    if (!e || !e->spin_buttons() || !focus(c)) return false;
    {
        DispatchScope scope;
        e->spin(direction);
    }
    run_to_idle();
    return true;
}

bool Driver::type_into(DataWindow& dw, const String& text) {
    // Typing replaces the edit text of the current column, as a user who selected it all would.
    return dw.edit_text(text) == 1;
}

// Sends the key to the active window along with its focused control. Bit 1 stands for Shift and
// bit 2 for Control, so both together give 3. The flags come from the stored key state, which the
// caller must have updated already.
void Driver::dispatch_key(std::int32_t vk) {
    Ref<Window> w = active_window();
    if (w.is_null()) return;
    std::uint32_t flags = 0;
    if (ui_.keys().is_down(vk::kShift)) flags |= 1u;
    if (ui_.keys().is_down(vk::kControl)) flags |= 2u;
    DispatchScope scope;
    press_key(*w.get(), w.get()->focused(), vk, flags);
}

void Driver::key_down(std::int32_t vk) {
    // The key is marked as down before it is dispatched, so handlers that ask for its state see it
    // pressed. Pressing Shift itself therefore already carries flag 1.
    ui_.keys().set(vk, true);
    dispatch_key(vk);
    run_to_idle();
}

// A held key is a series of presses with no key_up between them.
void Driver::key_repeat(std::int32_t vk) { key_down(vk); }

// Only the stored state changes; no key event is dispatched for a release.
void Driver::key_up(std::int32_t vk) {
    ui_.keys().set(vk, false);
    run_to_idle();
}

// The bits differ from those of dispatch_key: 1 is the left button, 4 is Shift and 8 is Control. A
// press with Shift held gives 5.
std::uint32_t Driver::mouse_flags() const {
    std::uint32_t flags = left_down_ ? 1u : 0u;
    if (ui_.keys().is_down(vk::kShift)) flags |= 4u;
    if (ui_.keys().is_down(vk::kControl)) flags |= 8u;
    return flags;
}

Ref<Control> Driver::control_by_handle(std::uint32_t handle) const {
    // Searches depth first through nested controls. It is a std::function because the lambda has
    // to call itself by name.
    std::function<Ref<Control>(const Ref<Control>&)> search = [&](const Ref<Control>& c) -> Ref<Control> {
        if (c.get()->handle() == handle) return c;
        for (const auto& child : c.get()->child_controls()) {
            if (auto f = search(child); !f.is_null()) return f;
        }
        return {};
    };
    for (const auto& w : ui_.windows()) {
        for (const auto& c : w->control()) {
            if (auto f = search(c); !f.is_null()) return f;
        }
    }
    return {};
}

// Every mouse action passes through here. A DataWindow hands the event to its report, a UserObject
// raises it as a script event, and other controls give false. needs_input tells whether the
// control must be able to take input at this moment.
bool Driver::mouse(const Ref<Control>& given, const char16_t* event, std::int32_t x, std::int32_t y, bool needs_input) {
    // While a control holds the capture, moves and releases reach it wherever they happen; the position is then
    // taken relative to the capturing control (the test gives it so).
    Ref<Control> c = given;
    const std::u16string e = event;
    if (ui_.capture() != 0 && (e == u"mousemove" || e == u"lbuttonup")) {
        if (auto holder = control_by_handle(ui_.capture()); is_valid(holder)) {
            c = holder;
            // A control that holds the capture gets the event even if it stopped accepting input
            // after the press.
            needs_input = false;
        }
    }
    if (!is_valid(c)) return false;
    // Stored before any handler runs, so a handler that asks for the pointer sees the position of
    // this event.
    ui_.set_pointer_position({c.get()->handle(), x, y});
    if (auto* dw = dynamic_cast<DataWindow*>(c.get())) {
        if (dw->destroyed() || (needs_input && !reaches(*dw)) || !dw->report()) return false;
        {
            DispatchScope scope;
            Report& r = *dw->report();
            if (e == u"lbuttondown") {
                set_focus(c);
                ui_.set_capture(dw->handle());  // the control keeps the mouse until the release
                r.mouse_press(mouse_flags(), x, y);
            } else if (e == u"lbuttonup") {
                // A handler may have handed the capture to another control, so it is given up only
                // if this DataWindow still holds it. Doing so before mouse_release means that a
                // capture taken by the release handlers is kept.
                if (ui_.capture() == dw->handle()) ui_.release_capture();
                r.mouse_release(mouse_flags(), x, y);
            } else if (e == u"mousemove") {
                r.mouse_move(mouse_flags(), x, y);
            } else if (e == u"doubleclicked") {
                r.mouse_double_click(mouse_flags(), x, y);
            } else if (e == u"rbuttondown") {
                // Bit 2 marks the right button and is added here because mouse_flags() tracks only
                // the left one. A right press while the left button is held gives 3.
                r.right_press(mouse_flags() | 2u, x, y);
            }
        }
        run_to_idle();
        return true;
    }
    auto* u = dynamic_cast<UserObject*>(c.get());
    if (!u || u->destroyed() || (needs_input && !reaches(*u))) return false;
    {
        DispatchScope scope;
        // The script event takes 16-bit coordinates, so positions outside that range wrap as in
        // int16_of.
        u->raise(event, {Value(mouse_flags()), Value(int16_of(x)), Value(int16_of(y))});
    }
    run_to_idle();
    return true;
}

bool Driver::press(const Ref<Control>& c, std::int32_t x, std::int32_t y) {
    if (!is_valid(c) || !reaches(*c.get())) return false;
    // Set before the event is sent, so that the flags of the press already report the left button
    // as down.
    left_down_ = true;
    return mouse(c, u"lbuttondown", x, y, true);
}

bool Driver::release(const Ref<Control>& c, std::int32_t x, std::int32_t y) {
    // The control that got the press keeps the mouse until the release, wherever it happens; the release
    // itself no longer reports the left button as down.
    const bool needs_input = !left_down_;
    // Cleared only after needs_input has read it, and before the event goes out. With the order
    // swapped, a control disabled by its own press handler would miss the release.
    left_down_ = false;
    return mouse(c, u"lbuttonup", x, y, needs_input);
}

// While the left button is down, a move reaches the control even if it no longer accepts input, so
// a drag under way can go on.
bool Driver::move(const Ref<Control>& c, std::int32_t x, std::int32_t y) {
    return mouse(c, u"mousemove", x, y, !left_down_);
}

// A DataWindow gets press, release, double click and a second release, while other controls get
// the first pair only. The button no longer counts as down at the last release, so without a
// capture the answer is false if the double-click handler closed the control.
bool Driver::double_click(const Ref<Control>& c, std::int32_t x, std::int32_t y) {
    if (!press(c, x, y) || !release(c, x, y)) return false;
    if (dynamic_cast<DataWindow*>(c.get())) {
        mouse(c, u"doubleclicked", x, y, true);
        return release(c, x, y);
    }
    return true;
}

bool Driver::right_click(const Ref<Control>& c, std::int32_t x, std::int32_t y) {
    if (!is_valid(c) || !reaches(*c.get())) return false;
    if (dynamic_cast<DataWindow*>(c.get())) return mouse(c, u"rbuttondown", x, y, true);
    return mouse(c, u"rbuttondown", x, y, true);
}

// The test names just the target; the source is the first DataWindow found to be dragging, at any
// depth in any window. With no drag under way nothing happens and the answer is false.
bool Driver::drop(const Ref<Control>& target, std::int32_t row) {
    auto* to = dynamic_cast<DataWindow*>(target.get());
    if (!to || to->destroyed()) return false;
    std::function<DataWindow*(const Ref<Control>&)> dragging = [&](const Ref<Control>& c) -> DataWindow* {
        if (auto* dw = dynamic_cast<DataWindow*>(c.get()); dw && dw->dragging()) return dw;
        for (const auto& child : c.get()->child_controls()) {
            if (auto* f = dragging(child)) return f;
        }
        return nullptr;
    };
    DataWindow* source = nullptr;
    for (const auto& w : ui_.windows()) {
        for (const auto& c : w->control()) {
            // Once a source is found, the remaining controls are skipped, so a later one cannot
            // replace it.
            if (!source) source = dragging(c);
        }
    }
    if (!source) return false;
    {
        DispatchScope scope;
        source->drop_on(*to, row, u"");
    }
    run_to_idle();
    return true;
}

// The report is asked for the area that is scrolled into view, and its drawing is moved back to
// the control's corner. With a vertical position of 300 the area starts at y 300, and what lies
// there reaches the painter at y 0.
bool Driver::paint(const Ref<Control>& datawindow, ReportPainter& painter) {
    auto* dw = dynamic_cast<DataWindow*>(datawindow.get());
    if (!dw || dw->destroyed() || !dw->report()) return false;
    Report& report = *dw->report();
    const ReportPoint origin{scroll_position(report, u"DataWindow.HorizontalScrollPosition"),
                             scroll_position(report, u"DataWindow.VerticalScrollPosition")};
    // Lives only for the paint call below, during which the caller's painter exists.
    OriginPainter moved(painter, origin);
    report.paint(moved, ReportRect{origin.x, origin.y, dw->client_width(), dw->client_height()});
    return true;
}

bool Driver::close_box(const Ref<Window>& w) {
    // A window without a control menu has no close box, and one that is not active cannot be
    // reached by the mouse.
    if (!is_valid(w) || !w.get()->is_open() || !w.get()->controlmenu() || active_window() != w) return false;
    std::int32_t closed = -1;
    {
        DispatchScope scope;
        closed = close_window(w);
    }
    run_to_idle();
    // The close may be refused, so the answer tells whether the window really closed, not whether
    // the box was clicked.
    return closed == 1;
}

// --- access keys and title bars ---

bool Driver::press_access_key(char16_t key) {
    Ref<Window> w = active_window();
    if (w.is_null()) return false;
    // The Alt key counts as held while the access key is handled and is let go before the posted
    // events run, so those no longer see it as down.
    ui_.keys().set(vk::kMenu, true);
    bool taken = false;
    {
        DispatchScope scope;
        // The rt:: prefix is needed, since the bare name would find this method instead of the
        // free function.
        taken = rt::press_access_key(*w.get(), key);
    }
    ui_.keys().set(vk::kMenu, false);
    run_to_idle();
    return taken;
}

// Closes a DataWindow by the box in its own title bar, which is separate from close_box() for
// whole windows. The answer is the control's own report of whether it closed.
bool Driver::title_close_box(const Ref<Control>& datawindow) {
    auto* dw = dynamic_cast<DataWindow*>(datawindow.get());
    if (!dw || !reaches(*dw)) return false;
    bool closed = false;
    {
        DispatchScope scope;
        closed = dw->close_box();
    }
    run_to_idle();
    return closed;
}

}  // namespace rt::testing
