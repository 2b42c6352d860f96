// The designer script's actions as the driver's input and answers, and its readings of the window.
#include "host/script_run.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/presenter/driver.h"
#include "platform/runtime/presenter/key_state.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/tab.h"
#include "platform/runtime/window/window.h"

namespace host {

namespace {

using Kind = ScriptAction::Kind;

/// A text on one printed line: line breaks and tabs written as escapes.
std::string one_line(const std::string& s) {
    std::string out;
    for (const char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    return out;
}

template <class T>
rt::Ref<rt::Control> first_of(const std::vector<rt::Ref<rt::Control>>& list) {
    for (const auto& c : list) {
        if (dynamic_cast<T*>(c.get()) && c->visible()) return c;
        if (auto f = first_of<T>(c->child_controls()); !f.is_null()) return f;
    }
    return {};
}

class Run {
public:
    Run(rt::testing::Driver& driver, const rt::Ref<rt::Window>& window, const Script& script, std::ostream& out,
        std::ostream& err, const ScriptScreen& screen)
        : driver_(driver), window_(window), script_(script), out_(out), err_(err), screen_(screen) {}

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
    void unexpected(const std::string& what) {
        unexpected_ = true;
        out_ << unexpected_line(driver_, what) << "\n";
    }
    void bad(const ScriptAction& a, const std::string& what) {
        if (bad_) return;
        bad_ = true;
        err_ << script_.file << ":" << a.line << ":" << a.column << ": " << what << "\n";
    }
    void say(bool done, const std::string& refusal) { out_ << (done ? std::string("ok") : "refused: " + refusal) << "\n"; }

    void run_block(const std::vector<ScriptAction>& block) {
        for (const auto& a : block) {
            if (bad_ || halted_) return;
            try {
                run_action(a);
                if (screen_.after_action) screen_.after_action();
            } catch (const rt::ScriptError& e) {
                rt::runtime().report(e, u"", u"script");
            } catch (const rt::HaltRequest&) {
                rt::runtime().finish_halt();  // the application ended: nothing more runs
                halted_ = true;
            }
        }
    }

    rt::Ref<rt::Window> active() const { return driver_.active_window(); }

    /// The canvas of the active window: the designer's canvas control, else the first visible DataWindow.
    rt::Ref<rt::Control> canvas() const {
        const auto w = active();
        if (w.is_null()) return {};
        if (auto c = w->find_control(kCanvasControl); !c.is_null()) return c;
        return first_of<rt::DataWindow>(w->control());
    }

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
        if (!a.point.object.empty()) {
            const std::string& n = a.point.object;
            const std::string type = dw.describe(rt::String::from_utf8(n + ".type")).to_utf8();
            if (type.empty() || type == "!" || type == "?") {
                bad(a, "unknown object name: " + n);
                return false;
            }
            std::int32_t left = 0, top = 0, right = 0, bottom = 0;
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
            // From the report's top-left to the visible one (the bands above the detail, less the scrolling),
            // then the centre of what the canvas shows of the object.
            const std::int32_t dx = -number(dw, "DataWindow.HorizontalScrollPosition");
            const std::int32_t dy =
                number(dw, "DataWindow.Header.Height") - number(dw, "DataWindow.VerticalScrollPosition");
            left = std::max(left + dx, 0);
            right = std::min(right + dx, dw.client_width());
            top = std::max(top + dy, 0);
            bottom = std::min(bottom + dy, dw.client_height());
            if (left >= right || top >= bottom) {
                bad(a, "the object " + n + " lies outside the visible canvas");
                return false;
            }
            x = (left + right - 1) / 2;
            y = (top + bottom - 1) / 2;
        } else {
            x = a.point.x;
            y = a.point.y;
        }
        if (x < 0 || y < 0 || x >= dw.client_width() || y >= dw.client_height()) {
            bad(a, "the point " + std::to_string(x) + " " + std::to_string(y) + " lies outside the canvas (" +
                       std::to_string(dw.client_width()) + " x " + std::to_string(dw.client_height()) + ")");
            return false;
        }
        return true;
    }

    void mouse(const ScriptAction& a) {
        const auto c = canvas();
        auto* dw = dynamic_cast<rt::DataWindow*>(c.get());
        if (!dw) return say(false, "the window shows no canvas");
        std::int32_t x = 0, y = 0;
        if (!resolve(a, *dw, x, y)) return;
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
            default: done = driver_.right_click(c, x, y); break;
        }
        if (a.ctrl) keys.set(rt::vk::kControl, false);
        if (a.shift) keys.set(rt::vk::kShift, false);
        say(done, "the canvas takes no input now");
    }

    void key(const ScriptAction& a) {
        if (active().is_null()) return say(false, "no window is open");
        if (a.ctrl) driver_.key_down(rt::vk::kControl);
        if (a.shift) driver_.key_down(rt::vk::kShift);
        driver_.key_down(a.key);
        for (int i = 1; i < a.repeat; ++i) driver_.key_repeat(a.key);
        driver_.key_up(a.key);
        if (a.shift) driver_.key_up(rt::vk::kShift);
        if (a.ctrl) driver_.key_up(rt::vk::kControl);
        say(true, "");
    }

    rt::Ref<rt::Control> named_control(const ScriptAction& a) {
        const auto w = active();
        auto c = w.is_null() ? rt::Ref<rt::Control>() : w->find_control(rt::String::from_utf8(a.text));
        if (c.is_null()) bad(a, "the window has no control named " + a.text);
        return c;
    }

    void print(const ScriptAction& a) {
        const auto c = canvas();
        auto* dw = dynamic_cast<rt::DataWindow*>(c.get());
        if (a.text == "title") {
            const auto w = active();
            out_ << (w.is_null() ? std::string() : one_line(w->title().to_utf8())) << "\n";
        } else if (a.text == "boxes") {
            const auto& boxes = driver_.boxes();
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
            const std::string e = screen_.picture(*w.get(), a.value);
            say(e.empty(), e);
        } else if (a.text == "status") {
            const auto w = active();
            auto bar = w.is_null() ? rt::Ref<rt::Control>()
                                   : w->find_control(kStatusBarControl);
            std::string line;
            if (!bar.is_null())
                for (const auto& part : bar->child_controls())
                    if (!part->text().empty()) line += (line.empty() ? "" : " | ") + part->text().to_utf8();
            out_ << one_line(line) << "\n";
        } else if (!dw) {
            out_ << "refused: the window shows no canvas\n";
        } else if (a.text == "syntax") {
            std::string syntax = dw->describe(u"DataWindow.Syntax").to_utf8();
            std::string line;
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
        } else {  // selection: the objects that carry the canvas's handles, in the order they were selected
            const std::string objects = dw->describe(u"DataWindow.Objects").to_utf8();
            std::string names, name;
            const auto take = [&] {
                const std::string prefix = "sz__dot_", suffix = "_1";
                if (name.size() > prefix.size() + suffix.size() && name.rfind(prefix, 0) == 0 &&
                    name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                    names += (names.empty() ? "" : " ") +
                             name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
                name.clear();
            };
            for (const char ch : objects) {
                if (ch == '\t') take();
                else name += ch;
            }
            take();
            out_ << (names.empty() ? "none" : names) << "\n";
        }
    }

    void run_action(const ScriptAction& a) {
        switch (a.kind) {
            case Kind::press:
            case Kind::move:
            case Kind::release:
            case Kind::click:
            case Kind::dblclick:
            case Kind::rclick: return mouse(a);
            case Kind::key: return key(a);
            case Kind::menu:
                return say(driver_.choose_menu(active(), a.text), "no visible and enabled menu item " + a.text);
            case Kind::toolbar:
                return say(driver_.toolbar_click(active(), rt::String::from_utf8(a.text)),
                           "no visible and enabled toolbar item " + a.text);
            case Kind::button: {
                const auto c = named_control(a);
                if (c.is_null()) return;
                if (!dynamic_cast<rt::CommandButton*>(c.get())) return bad(a, a.text + " is not a command button");
                return say(driver_.click_button(c), "the button " + a.text + " takes no input now");
            }
            case Kind::tab: {
                const auto w = active();
                const auto t = w.is_null() ? rt::Ref<rt::Control>() : first_of<rt::Tab>(w->control());
                if (t.is_null()) return say(false, "the window has no tab control");
                return say(driver_.select_tab(rt::ref_cast<rt::Tab>(t), a.number),
                           "the tab control has no page " + std::to_string(a.number) + " to select");
            }
            case Kind::type: {
                const auto c = named_control(a);
                if (c.is_null()) return;
                return say(driver_.type(c, rt::String::from_utf8(a.value)), a.text + " takes no typing now");
            }
            case Kind::answer:
                driver_.answer_message_box(rt::String::from_utf8(a.text), a.number);
                return say(true, "");
            case Kind::save_dialog:
                driver_.answer_save_dialog(rt::String::from_utf8(a.text));
                return say(true, "");
            case Kind::open_dialog:
                driver_.answer_open_dialog(rt::String::from_utf8(a.text));
                return say(true, "");
            case Kind::popup:
                driver_.answer_popup(rt::String::from_utf8(a.text));
                return say(true, "");
            case Kind::in: {
                const std::vector<ScriptAction>* block = &a.block;
                driver_.on_modal_open(rt::String::from_utf8(a.text), [this, block](rt::Window&) { run_block(*block); });
                return say(true, "");
            }
            case Kind::print: return print(a);
            case Kind::wait:
                driver_.run_to_idle();
                return say(true, "");
        }
    }

    /// The close box, as the user ends; its questions need answers like any other.
    void close() {
        if (!rt::is_valid(window_) || !window_->is_open()) return;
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

std::string unexpected_line(const rt::testing::Driver& driver, const std::string& what) {
    const auto& boxes = driver.boxes();
    if (what.rfind("unexpected message box", 0) == 0 && !boxes.empty()) {
        const auto& r = boxes.back().request;
        return "unexpected: " + one_line(r.title.to_utf8()) + ": " + one_line(r.text.to_utf8());
    }
    return "unexpected: " + one_line(what.rfind("unexpected ", 0) == 0 ? what.substr(11) : what);
}

ScriptEnd run_script(rt::testing::Driver& driver, const rt::Ref<rt::Window>& window, const Script& script,
                     std::ostream& out, std::ostream& err, const ScriptScreen& screen) {
    return Run(driver, window, script, out, err, screen).run();
}

}  // namespace host
