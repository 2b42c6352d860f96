// The designer script's actions as the driver's input and answers, and its readings of the window.
#include "host/script_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/runtime/value/utf8.h"
#include "host/script_actions.h"
#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/presenter/key_state.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/list_controls.h"
#include "platform/runtime/window/menu.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

namespace host {

namespace {

using Kind = ScriptAction::Kind;

/// A text on one printed line: line breaks and tabs written as escapes.
std::string one_line(const std::string& s) {
    // Works byte by byte, which leaves UTF-8 text intact because bytes of multi-byte characters
    // never equal these three. A backslash already in the text is copied as it is, not doubled.
    std::string out;
    for (const char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out;
}

/// A caption as the menu shows it: "&" removed, "&&" kept as one "&".
std::string shown_caption(const std::string& caption) {
    // "&Save && E&xit" becomes "Save & Exit": at a pair the index skips the first "&" and the
    // second is copied. A lone "&" at the very end is dropped too.
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') ++i;
        else if (caption[i] == '&') continue;
        out += caption[i];
    }
    return out;
}

/// A menu path with each step's "&" removed, as the driver matches captions.
std::string shown_path(const std::string& path) { return shown_caption(path); }

// Compares names without regard to case, for A to Z only; any other byte, such as part of an
// accented letter, must match exactly.
bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

/// The control a window's class declares as the member `name` (a control whose own name was never set).
rt::Ref<rt::Control> member_control(rt::Window& window, const std::string& name) {
    // Walks from the window's own class up through its ancestors, so a member declared in the
    // derived class is found before one of the same name further up. A slot that holds no control
    // is passed over.
    for (const rt::ClassDef* d = &window.class_def(); d; d = d->ancestor())
        for (const auto& slot : d->children())
            if (same_name(slot.name.to_utf8(), name))
                if (auto* c = dynamic_cast<rt::Control*>(slot.get(window))) return rt::ref_of(c);
    return {};
}

// The first visible control of type T in a depth-first walk: a control is tested before its
// children, and its whole subtree is searched before its next sibling. Null when there is none.
template <class T>
rt::Ref<rt::Control> first_of(const std::vector<rt::Ref<rt::Control>>& list) {
    for (const auto& c : list) {
        if (dynamic_cast<T*>(c.get()) && c->visible()) return c;
        if (auto f = first_of<T>(c->child_controls()); !f.is_null()) return f;
    }
    return {};
}

// Plays one script against the driver. A step ends in one of two ways: a refusal is printed to
// out_ and the script goes on, while bad() writes to err_ and stops everything that is left. Steps
// work on whichever window is active at that moment; window_ is only the one closed at the end.
class Run final : public ScriptSteps {
public:
    // The driver, script, streams and screen are kept as references, so the caller's objects must
    // outlive the run.
    Run(rt::testing::Driver& driver, const rt::Ref<rt::Window>& window, const Script& script, std::ostream& out,
        std::ostream& err, const ScriptScreen& screen)
        : driver_(driver), window_(window), script_(script), out_(out), err_(err), screen_(screen) {}

    // The order matters: the failure handler is in place before the first action, and unused
    // answers are listed only after close(), because the questions asked on closing may still use
    // some. After bad input or a halt the window is not closed here. Bad input outranks an
    // unexpected box in the result.
    ScriptEnd run() {
        driver_.set_failure_handler([this](const std::string& what) { unexpected(what); });
        run_block(script_.actions);
        if (!bad_ && !halted_) close();
        if (!bad_)
            for (const auto& u : driver_.presenter().unused_answers()) out_ << "unused: " << one_line(u) << "\n";
        driver_.set_failure_handler([](const std::string&) {});  // the windows go without asking anything more
        return bad_ ? ScriptEnd::bad_input : unexpected_ ? ScriptEnd::unexpected : ScriptEnd::done;
    }

private:
    // Prints at the moment the driver reports the failure, so the line can stand before the result
    // of the action that caused it. The script goes on; only the final result changes.
    void unexpected(const std::string& what) {
        unexpected_ = true;
        out_ << unexpected_line(driver_, what) << "\n";
    }
    // Only the first error is written, as file:line:column. Setting bad_ makes run_block stop
    // before its next action, in nested blocks as well as the outer one.
    void bad(const ScriptAction& a, const std::string& what) {
        if (bad_) return;
        bad_ = true;
        err_ << script_.file << ":" << a.line << ":" << a.column << ": " << what << "\n";
    }
    // The refusal text is built by the caller even when the step succeeded, and is ignored then.
    void say(bool done, const std::string& refusal) {
        out_ << (done ? std::string("ok") : "refused: " + refusal) << "\n";
    }

    // Runs nested as well: a block given to `in` comes through here while an outer block may still
    // be in progress. Both flags are therefore checked before each action, so that an error or
    // halt inside the inner block also ends the outer one.
    void run_block(const std::vector<ScriptAction>& block) {
        for (const auto& a : block) {
            if (bad_ || halted_) return;
            try {
                run_action(a);
                if (screen_.after_action) screen_.after_action();
            } catch (const rt::ScriptError& e) {
                // A script error ends only the action that raised it; after the report the loop
                // goes on with the next one.
                rt::runtime().report(e, u"", u"script");
            } catch (const rt::HaltRequest&) {
                rt::runtime().finish_halt();  // the application ended: nothing more runs
                halted_ = true;
            }
        }
    }

    // Asked anew by each step and not remembered, since any action may open or close a window.
    rt::Ref<rt::Window> active() const { return driver_.active_window(); }

    /// The canvas of the active window: the designer's canvas control, else the first visible DataWindow.
    rt::Ref<rt::Control> canvas() const {
        // The result can be null, or a control that is no DataWindow when the named one is of
        // another type, so callers cast it and check.
        const auto w = active();
        if (w.is_null()) return {};
        if (auto c = w->find_control(kCanvasControl); !c.is_null()) return c;
        return first_of<rt::DataWindow>(w->control());
    }

    // Reads a numeric property through describe. Text that does not start with a number, such as
    // "!" or "?", counts as 0, and anything after the leading digits is ignored. Callers that
    // cannot work with 0 raise it to 1 themselves.
    std::int32_t number(rt::DataWindow& dw, const std::string& path) {
        const std::string v = dw.describe(rt::String::from_utf8(path)).to_utf8();
        try {
            return std::stoi(v);
        } catch (...) {
            return 0;
        }
    }

    /// The point in the canvas's own units; false (after the error) for an unknown object or a point outside.
    bool resolve(const ScriptAction& a, rt::DataWindow& dw, std::int32_t& x, std::int32_t& y) {
        // An object name takes precedence over coordinates; x and y of the action are read only
        // when no object is named.
        if (!a.point.object.empty()) {
            const std::string& n = a.point.object;
            // The type is asked first because number() turns a failed describe into 0, which would
            // make an unknown object look like one at the top left.
            const std::string type = dw.describe(rt::String::from_utf8(n + ".type")).to_utf8();
            if (type.empty() || type == "!" || type == "?") {
                bad(a, "unknown object name: " + n);
                return false;
            }
            std::int32_t left = 0, top = 0, right = 0, bottom = 0;
            // A line has two end points in any order instead of a position and size. With x1 = 100
            // and x2 = 40 the span is 40 to 101; the added 1 keeps a horizontal or vertical line
            // from having an empty extent, as right and bottom are exclusive.
            if (type == "line") {
                left = std::min(number(dw, n + ".x1"), number(dw, n + ".x2"));
                right = std::max(number(dw, n + ".x1"), number(dw, n + ".x2")) + 1;
                top = std::min(number(dw, n + ".y1"), number(dw, n + ".y2"));
                bottom = std::max(number(dw, n + ".y1"), number(dw, n + ".y2")) + 1;
            } else {
                left = number(dw, n + ".x");
                top = number(dw, n + ".y");
                right = left + std::max(number(dw, n + ".width"), 1);
                bottom = top + std::max(number(dw, n + ".height"), 1);
            }
            // From the band's top-left to the visible one (the header at the top, the footer at the bottom,
            // the rest below the header less the scrolling), then the centre of what the control shows of it.
            const std::int32_t dx = -number(dw, "DataWindow.HorizontalScrollPosition");
            // With a header 80 high and a vertical scroll of 20, an object at y = 30 in the detail
            // band lands at 80 - 20 + 30 = 90. In a footer 60 high, with 400 of client height, y =
            // 10 lands at 350. Horizontal scrolling shifts objects of every band alike.
            const std::string band = dw.describe(rt::String::from_utf8(n + ".band")).to_utf8();
            const std::int32_t dy = band == "header"   ? 0
                                    : band == "footer" ? dw.client_height() - number(dw, "DataWindow.Footer.Height")
                                                       : number(dw, "DataWindow.Header.Height") -
                                                             number(dw, "DataWindow.VerticalScrollPosition");
            // Clips to the client area before taking the centre, so a partly hidden object can
            // still be hit. An object from 10 to 110 scrolled by 50 shows 0 to 60, and x becomes
            // (0 + 60 - 1) / 2 = 29. Nothing left after clipping is bad input.
            left = std::max(left + dx, 0);
            right = std::min(right + dx, dw.client_width());
            top = std::max(top + dy, 0);
            bottom = std::min(bottom + dy, dw.client_height());
            if (left >= right || top >= bottom) {
                bad(a, "the object " + n + " lies outside the visible canvas");
                return false;
            }
            // The - 1 keeps the centre inside the exclusive edge: a span of 10 to 11 gives 10.
            x = (left + right - 1) / 2;
            y = (top + bottom - 1) / 2;
        } else {
            x = a.point.x;
            y = a.point.y;
        }
        // The centre of a clipped object passes this by construction; the test is for coordinates
        // written in the script.
        if (x < 0 || y < 0 || x >= dw.client_width() || y >= dw.client_height()) {
            bad(a, "the point " + std::to_string(x) + " " + std::to_string(y) + " lies outside the canvas (" +
                       std::to_string(dw.client_width()) + " x " + std::to_string(dw.client_height()) + ")");
            return false;
        }
        return true;
    }

    /// A point inside row `row` of a DataWindow control as it shows now; false (after the error) when the
    /// row is not in view.
    bool row_point(const ScriptAction& a, rt::DataWindow& dw, int row, std::int32_t& x, std::int32_t& y) {
        // Rows count from 1, and each is taken to be as high as the detail band. With a header of
        // 80, a height of 20 and row 5 first on the page, row 7 starts at 80 + 2 * 20 = 120 and is
        // hit at y = 130. Raising first and height to at least 1 covers properties that read as 0.
        const std::int32_t first = std::max(number(dw, "DataWindow.FirstRowOnPage"), 1);
        const std::int32_t height = std::max(number(dw, "DataWindow.Detail.Height"), 1);
        const std::int32_t top = number(dw, "DataWindow.Header.Height") + (row - first) * height;
        // A row counts as in view when its middle lies above the bottom of the client area,
        // because the middle is where the press goes. A control without rows fails on the first
        // test.
        if (row > dw.row_count() || row < first || top + height / 2 >= dw.client_height()) {
            bad(a, "row " + std::to_string(row) + " is not in view in " + rt::excerpt(dw.name().to_utf8()) + " (" +
                       std::to_string(dw.row_count()) + " rows)");
            return false;
        }
        // 40 units in from the left, or the last column inside a narrower control.
        x = std::min<std::int32_t>(40, std::max(dw.client_width() - 1, 0));
        y = top + height / 2;
        return true;
    }

    /// A click on an object inside a DataWindow control of the active window (a dialog's button object).
    void click_in_control(const ScriptAction& a) {
        // named_control and resolve have already reported their own errors when they fail, so both
        // early returns stay silent.
        const auto c = named_control(a.text, a);
        if (c.is_null()) return;
        auto* dw = dynamic_cast<rt::DataWindow*>(c.get());
        if (!dw) return bad(a, rt::excerpt(a.text) + " is not a DataWindow control");
        std::int32_t x = 0, y = 0;
        if (!resolve(a, *dw, x, y)) return;
        // The release is sent only when the press was accepted.
        say(driver_.press(c, x, y) && driver_.release(c, x, y), a.text + " takes no input now");
    }

    // Presses on the source and then drops on the target, without moves in between. Both controls
    // are checked before the press, so a wrong target name leaves no button held down.
    void drag(const ScriptAction& a) override {
        const auto from = named_control(a.text, a);
        if (from.is_null()) return;
        const auto to = named_control(a.target, a);
        if (to.is_null()) return;
        auto* source = dynamic_cast<rt::DataWindow*>(from.get());
        if (!source) return bad(a, rt::excerpt(a.text) + " is not a DataWindow control");
        if (!dynamic_cast<rt::DataWindow*>(to.get()))
            return bad(a, rt::excerpt(a.target) + " is not a DataWindow control");
        std::int32_t x = 0, y = 0;
        // Without an object name the drag starts from a row, otherwise from the named object.
        // Either helper has written the error when it answers false.
        if (a.point.object.empty() ? !row_point(a, *source, a.point.row, x, y) : !resolve(a, *source, x, y)) return;
        if (!driver_.press(from, x, y)) return say(false, a.text + " takes no input now");
        say(driver_.drop(to, a.target_row), "nothing is dragged from " + a.text);
    }

    void select(const ScriptAction& a) override {
        const auto c = named_control(a.text, a);
        if (c.is_null()) return;
        const auto list = rt::ref_cast<rt::ListControl>(c);
        if (list.is_null()) return bad(a, rt::excerpt(a.text) + " is not a list box or drop-down list");
        // Items count from 1, so anything lower means not found. That is a refusal, as the list's
        // contents may differ from run to run, while a wrong control name or type above is bad
        // input.
        const std::int32_t index = list->find_item(rt::String::from_utf8(a.value), 0);
        if (index < 1) return say(false, a.text + " has no item " + rt::excerpt(a.value));
        say(driver_.select_item(list, index), a.text + " takes no input now");
    }

    /// The menu item of the active window at a path of member names or captions (with or without their &).
    rt::Ref<rt::Menu> menu_item(const std::string& path) const {
        const auto w = active();
        rt::Ref<rt::Menu> m = w.is_null() ? rt::Ref<rt::Menu>() : w->menu();
        std::size_t from = 0;
        // Takes one step per "/": for "File/Save" the first round cuts 0 to 4 and goes on from 5,
        // and after "Save" from is 10, past the size of 9, which ends the loop. A step that
        // matches nothing makes m null and so the result too.
        while (!m.is_null() && from <= path.size()) {
            std::size_t end = path.find('/', from);
            if (end == std::string::npos) end = path.size();
            const std::string step = path.substr(from, end - from);
            const rt::String shown = rt::String::from_utf8(shown_caption(step));
            rt::Ref<rt::Menu> next;
            for (const auto& item : m->item())
                if (same_name(item->name().to_utf8(), step) || item->plain_text() == shown) next = item;
            m = next;
            from = end + 1;
        }
        return m;
    }

    void mouse(const ScriptAction& a) override {
        // A control name in the action means a click on an object in that control; the rest of
        // this step is for the canvas.
        if (!a.text.empty()) return click_in_control(a);
        const auto c = canvas();
        auto* dw = dynamic_cast<rt::DataWindow*>(c.get());
        if (!dw) return say(false, "the window shows no canvas");
        std::int32_t x = 0, y = 0;
        if (!resolve(a, *dw, x, y)) return;
        // Ctrl and Shift are set in the key state, without key events, just for this action. This
        // comes after resolve so that its early return cannot leave a key held.
        auto& keys = driver_.ui().keys();
        if (a.ctrl) keys.set(rt::vk::kControl, true);
        if (a.shift) keys.set(rt::vk::kShift, true);
        bool done = false;
        switch (a.kind) {
            case Kind::press: done = driver_.press(c, x, y); break;
            case Kind::move: done = driver_.move(c, x, y); break;
            case Kind::release: done = driver_.release(c, x, y); break;
            case Kind::click: done = driver_.press(c, x, y) && driver_.release(c, x, y); break;
            case Kind::dblclick: done = driver_.double_click(c, x, y); break;
            // Any kind not listed above is played as a right click.
            default: done = driver_.right_click(c, x, y); break;
        }
        if (a.ctrl) keys.set(rt::vk::kControl, false);
        if (a.shift) keys.set(rt::vk::kShift, false);
        say(done, "the canvas takes no input now");
    }

    void key(const ScriptAction& a) override {
        if (active().is_null()) return say(false, "no window is open");
        // Unlike the mouse step, this sends the modifiers as real key events: down before the key,
        // up after it in reverse order.
        if (a.ctrl) driver_.key_down(rt::vk::kControl);
        if (a.shift) driver_.key_down(rt::vk::kShift);
        driver_.key_down(a.key);
        // Starts at 1 because the first key_down counts: a repeat of 3 gives one key_down, two
        // key_repeat and one key_up.
        for (int i = 1; i < a.repeat; ++i) driver_.key_repeat(a.key);
        driver_.key_up(a.key);
        if (a.shift) driver_.key_up(rt::vk::kShift);
        if (a.ctrl) driver_.key_up(rt::vk::kControl);
        say(true, "");
    }

    // Tries the control's own name first, then the member name in the window's class. Failure,
    // including no active window, is reported here as bad input, so callers just return on null.
    rt::Ref<rt::Control> named_control(const std::string& name, const ScriptAction& a) {
        const auto w = active();
        auto c = w.is_null() ? rt::Ref<rt::Control>() : w->find_control(rt::String::from_utf8(name));
        if (c.is_null() && !w.is_null()) c = member_control(*w, name);
        if (c.is_null()) bad(a, "the window has no control named " + rt::excerpt(name));
        return c;
    }

    /// What a file the window wrote holds: its lines and the first of them, or that there is none.
    void print_file(const std::string& path) {
        // The error code keeps a path that cannot be examined from throwing; it is printed as no
        // file, and so is a directory.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            out_ << "no file " << rt::excerpt(path) << "\n";
            return;
        }
        std::ifstream in(path, std::ios::binary);
        std::string line, first;
        std::size_t lines = 0;
        // A line break at the end of the file starts no further line: "a\r\nb\r\n" counts as 2
        // lines with "a" as the first. An empty file prints 0 lines and an empty text.
        while (std::getline(in, line)) {
            if (lines++ == 0) first = line;
        }
        if (first.starts_with("\xEF\xBB\xBF")) first.erase(0, 3);  // the encoding mark is no text
        if (!first.empty() && first.back() == '\r') first.pop_back();
        out_ << rt::excerpt(path) << ": " << lines << " lines, the first: " << one_line(rt::excerpt(first)) << "\n";
    }

    void print(const ScriptAction& a) override {
        // The canvas is looked up for every reading but required only by those after the `!dw`
        // branch. Title, boxes, picture, status, checked, rows and file are tested before it and
        // work in windows without a canvas.
        const auto c = canvas();
        auto* dw = dynamic_cast<rt::DataWindow*>(c.get());
        if (a.text == "title") {
            const auto w = active();
            out_ << (w.is_null() ? std::string() : one_line(w->title().to_utf8())) << "\n";
        } else if (a.text == "boxes") {
            const auto& boxes = driver_.boxes();
            // boxes_seen_ stays across actions, so each box is printed once and a second `print
            // boxes` shows only those that came since.
            if (boxes_seen_ == boxes.size()) out_ << "no boxes\n";
            for (; boxes_seen_ < boxes.size(); ++boxes_seen_) {
                const auto& b = boxes[boxes_seen_];
                out_ << "box " << one_line(b.request.title.to_utf8()) << ": " << one_line(b.request.text.to_utf8())
                     << ": " << rt::button_caption(b.request.buttons, b.answer) << "\n";
            }
        } else if (a.text == "picture") {
            const auto w = active();
            if (w.is_null()) return say(false, "no window is open");
            if (!screen_.picture) return say(false, "a picture needs a screen: run with --offscreen");
            // An empty text from the callback means the picture was saved; otherwise it is the
            // reason and is printed as the refusal.
            const std::string e = screen_.picture(*w.get(), a.value);
            say(e.empty(), e);
        } else if (a.text == "status") {
            const auto w = active();
            auto bar = w.is_null() ? rt::Ref<rt::Control>() : w->find_control(kStatusBarControl);
            std::string line;
            // Joins the texts of the bar's parts with " | " and skips empty ones. Without a status
            // bar an empty line is printed, not a refusal.
            if (!bar.is_null())
                for (const auto& part : bar->child_controls())
                    if (!part->text().empty()) line += (line.empty() ? "" : " | ") + part->text().to_utf8();
            out_ << one_line(line) << "\n";
        } else if (a.text == "checked") {
            const auto item = menu_item(a.value);
            if (item.is_null()) out_ << "refused: no menu item " << rt::excerpt(a.value) << "\n";
            else out_ << (item->checked() ? "yes" : "no") << "\n";
        } else if (a.text == "rows") {
            const auto control = named_control(a.value, a);
            if (control.is_null()) return;
            if (auto* list = dynamic_cast<rt::DataWindow*>(control.get())) out_ << list->row_count() << "\n";
            else if (auto* items = dynamic_cast<rt::ListControl*>(control.get())) out_ << items->total_items() << "\n";
            else bad(a, rt::excerpt(a.value) + " has no rows: it is neither a DataWindow nor a list control");
        } else if (a.text == "file") {
            print_file(a.value);
        } else if (!dw) {
            out_ << "refused: the window shows no canvas\n";
        } else if (a.text == "syntax") {
            std::string syntax = dw->describe(u"DataWindow.Syntax").to_utf8();
            std::string line;
            // Prints the syntax over several real lines, unlike the other readings. Dropping "\r"
            // makes both styles of line break come out alike, and the check after the loop prints
            // a last line that has no break.
            for (const char ch : syntax) {
                if (ch == '\n') {
                    out_ << line << "\n";
                    line.clear();
                } else if (ch != '\r') {
                    line += ch;
                }
            }
            if (!line.empty()) out_ << line << "\n";
        } else if (a.text == "describe") {
            out_ << one_line(dw->describe(rt::String::from_utf8(a.value)).to_utf8()) << "\n";
        } else if (a.text == "modified") {
            out_ << dw->describe(u"DataWindow.Syntax.Modified").to_utf8() << "\n";
        } else {  // selection: in the canvas's own order, the alignment reference first
            std::vector<rt::Value> none;
            rt::Value answer;
            // The function is called only if the canvas class has it. Otherwise the answer holds
            // no string and the output is "none", the same as for an empty selection.
            if (!dw->class_def().functions(u"uf_selected_objects").empty())
                answer = dw->call_function(u"uf_selected_objects", none);
            std::string names = answer.holds<rt::String>() ? answer.get<rt::String>().to_utf8() : std::string();
            std::replace(names.begin(), names.end(), '\t', ' ');
            out_ << (names.empty() ? "none" : names) << "\n";
        }
    }

    void run_action(const ScriptAction& a) {
        // The table entry's run function calls back into one of the overrides of this class. An
        // action without an entry does nothing and prints nothing.
        if (a.entry) a.entry->run(*this, a);
    }

    void menu(const ScriptAction& a) override {
        // Only the driver gets the path without its "&"; the refusal quotes it as the script wrote
        // it.
        say(driver_.choose_menu(active(), shown_path(a.text)), "no visible and enabled menu item " + a.text);
    }
    void toolbar(const ScriptAction& a) override {
        say(driver_.toolbar_click(active(), rt::String::from_utf8(a.text)),
            "no visible and enabled toolbar item " + a.text);
    }
    void button(const ScriptAction& a) override {
        const auto c = named_control(a.text, a);
        if (c.is_null()) return;
        auto* control = c.get();
        if (dynamic_cast<rt::UserObject*>(control)) {
            // A toolbar button drawn by a user object answers the mouse: pressed and released inside its face.
            constexpr std::int32_t kInside = 10;
            return say(driver_.press(c, kInside, kInside) && driver_.release(c, kInside, kInside),
                       "the button " + a.text + " takes no input now");
        }
        // Of the remaining controls only these three kinds can be clicked; naming another kind is
        // an error in the script, not a refusal.
        if (!dynamic_cast<rt::CommandButton*>(control) && !dynamic_cast<rt::CheckBox*>(control) &&
            !dynamic_cast<rt::RadioButton*>(control))
            return bad(a, a.text + " is not a button");
        say(driver_.click_button(c), "the button " + a.text + " takes no input now");
    }
    void tab(const ScriptAction& a) override {
        const auto w = active();
        // Searches the whole window for the first visible tab control, so the script names only
        // the page number.
        const auto t = w.is_null() ? rt::Ref<rt::Control>() : first_of<rt::Tab>(w->control());
        if (t.is_null()) return say(false, "the window has no tab control");
        say(driver_.select_tab(rt::ref_cast<rt::Tab>(t), a.number),
            "the tab control has no page " + std::to_string(a.number) + " to select");
    }
    void type(const ScriptAction& a) override {
        const auto c = named_control(a.text, a);
        if (c.is_null()) return;
        say(driver_.type(c, rt::String::from_utf8(a.value)), a.text + " takes no typing now");
    }
    void answer(const ScriptAction& a) override {
        // Hands the answer to the driver and prints ok at once, whether or not a box ever asks for
        // it. One that stays unused is listed at the end of the run.
        driver_.answer_message_box(rt::String::from_utf8(a.text), a.number);
        say(true, "");
    }
    void file_dialog(const ScriptAction& a) override {
        if (a.kind == Kind::save_dialog) driver_.answer_save_dialog(rt::String::from_utf8(a.text));
        else driver_.answer_open_dialog(rt::String::from_utf8(a.text));
        say(true, "");
    }
    void popup(const ScriptAction& a) override {
        driver_.answer_popup(rt::String::from_utf8(a.text));
        say(true, "");
    }
    void in(const ScriptAction& a) override {
        // The pointer reaches into script_, which outlives the run, so the block is not copied.
        // The ok below confirms only that the block is registered; its actions print their own
        // lines when the driver calls back.
        const std::vector<ScriptAction>* block = &a.block;
        driver_.on_modal_open(rt::String::from_utf8(a.text), [this, block](rt::Window&) { run_block(*block); });
        say(true, "");
    }
    void wait(const ScriptAction&) override {
        driver_.run_to_idle();
        say(true, "");
    }

    /// The close box, as the user ends; its questions need answers like any other.
    void close() {
        // Prints nothing when the script itself has already closed the window.
        if (!rt::is_valid(window_) || !window_->is_open()) return;
        // Read before the close box is used, because the window may be gone afterwards.
        const std::string name = window_->class_name().to_utf8();
        if (!driver_.close_box(window_)) out_ << "refused: the window stayed open\n";
        else out_ << "closed " << name << "\n";
    }

    rt::testing::Driver& driver_;
    rt::Ref<rt::Window> window_;
    const Script& script_;
    std::ostream& out_;
    std::ostream& err_;
    const ScriptScreen& screen_;
    bool bad_ = false;
    bool unexpected_ = false;
    bool halted_ = false;
    std::size_t boxes_seen_ = 0;
};

}  // namespace

// Needs a valid i. For "--script a.txt" at 3 it stores args[4] and leaves i at 4, so a caller's
// loop steps past both. A missing or empty file name still answers true, with i unmoved, so
// callers must look at problem as well.
bool ScriptOptions::take(const std::vector<std::string>& args, std::size_t& i, std::string& problem) {
    if (args[i] == "--headless") {
        headless = true;
    } else if (args[i] == "--offscreen") {
        offscreen = true;
    } else if (args[i] != "--script") {
        return false;
    } else if (i + 1 >= args.size() || args[i + 1].empty()) {
        problem = "--script needs a file name";
    } else {
        script = args[++i];
    }
    return true;
}

std::string unexpected_line(const rt::testing::Driver& driver, const std::string& what) {
    const auto& boxes = driver.boxes();
    // Takes the newest recorded box, which relies on the driver recording a box before it reports
    // the failure. With no box recorded the general form below is used.
    if (what.rfind("unexpected message box", 0) == 0 && !boxes.empty()) {
        const auto& r = boxes.back().request;
        return "unexpected: " + one_line(r.title.to_utf8()) + ": " + one_line(r.text.to_utf8());
    }
    // Cuts the 11 characters of "unexpected " so the word is not printed twice: "unexpected popup"
    // becomes "unexpected: popup".
    return "unexpected: " + one_line(what.rfind("unexpected ", 0) == 0 ? what.substr(11) : what);
}

ScriptEnd run_script(rt::testing::Driver& driver, const rt::Ref<rt::Window>& window, const Script& script,
                     std::ostream& out, std::ostream& err, const ScriptScreen& screen) {
    // The Run is a temporary that ends with this statement; run() has replaced the failure
    // handler, which points to it, before then.
    return Run(driver, window, script, out, err, screen).run();
}

}  // namespace host
