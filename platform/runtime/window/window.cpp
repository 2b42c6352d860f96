// Opening, closing and destroying windows, their child list, menu, focus and tab order.
#include "platform/runtime/window/window.h"

#include <algorithm>
#include <string>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/units.h"
#include "platform/runtime/window/control.h"
#include "platform/runtime/window/menu.h"

namespace rt {
namespace {

// Frame, title bar and menu bar sizes in window units, for the client area.
constexpr std::int32_t kTitleBarHeight = 76;
constexpr std::int32_t kMenuBarHeight = 80;
// Taken twice from the width but once from the height: a window 1000 wide has an estimated client
// width of 1000 - 36 = 964.
constexpr std::int32_t kFrameWidth = 18;

// Keeps the low 16 bits, because the resize event carries 16-bit sizes: 40000 arrives as -25536.
std::int16_t to_int16(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)); }

[[noreturn]] void not_open(const Window& w, const char* what) {
    throw ScriptError(kErrorNullObject, u8s(std::string("Null object reference: ") + what + " of window " +
                                            w.class_name().to_utf8() + ", which is not open"));
}

}  // namespace

RT_CLASS_TABLE_NAMED(Window, u"window") { return table; }

Window::Window(WindowType type) : UiObject(UiKind::window), type_(type) {
    if (type_ == WindowType::mdi) minbox_ = maxbox_ = resizable_ = true;
}

Window::~Window() = default;

std::vector<Ref<Control>> Window::control() const {
    std::vector<Ref<Control>> out;
    for (const auto& c : children()) {
        // Children need not be controls: a menu is created with the window as its owner too. The
        // cast leaves those out.
        if (auto ctl = ref_cast<Control>(c); !ctl.is_null()) out.push_back(ctl);
    }
    return out;
}

// The first match in child order wins; without a match the answer is an empty reference.
Ref<Control> Window::find_control(const String& member) const {
    for (const auto& c : control()) {
        if (auto found = find_in(c, member); !found.is_null()) return found;
    }
    return {};
}

// The focus is held weakly, so a control that has been freed simply reads as no focus.
Ref<Control> Window::focused() const { return ref_cast<Control>(Ref<Object>(focus_.lock())); }

Ref<Menu> Window::create_menu(const String& class_name) {
    check_alive("menu");
    Ref<Menu> m = ref_cast<Menu>(create(class_name, this));
    // Leaves before anything is replaced, so a failed creation keeps the present menu and its
    // name.
    if (m.is_null()) return {};
    set_menuname(class_name);
    set_menu(m);
    return m;
}

void Window::set_menu(const Ref<Menu>& m) {
    check_alive("menu");
    // Setting the same menu again must not destroy it. An empty reference removes the old menu,
    // and the presenter is told in that case as well.
    if (!menu_.is_null() && menu_ != m) rt::destroy(menu_);
    menu_ = m;
    if (is_valid(menu_)) menu_->attach_window(this);
    changed(Change::menu);
}

Ref<MdiClient> Window::mdi_client() const {
    if (type_ != WindowType::mdi) return {};
    for (const auto& c : control()) {
        if (c.get()->kind() == UiKind::mdi_client) return ref_cast<MdiClient>(c);
    }
    return {};
}

std::int32_t Window::client_width() const {
    // Once a presenter has given real client sizes, the measured difference replaces the estimate.
    return std::max(0, width_ - (shown_frame_width_ >= 0 ? shown_frame_width_ : 2 * kFrameWidth));
}
std::int32_t Window::client_height() const {
    // The measured height already includes title bar and menu bar, so they must not be taken off
    // again. Without it, 2584 with a title bar and no menu gives 2584 - 18 - 76 = 2490.
    if (shown_frame_height_ >= 0) return std::max(0, height_ - shown_frame_height_);
    std::int32_t h = height_ - kFrameWidth;
    if (titlebar_) h -= kTitleBarHeight;
    if (!menu_.is_null()) h -= kMenuBarHeight;
    return std::max(0, h);
}

void Window::move(std::int32_t x, std::int32_t y) {
    check_alive("Move");
    set_x(x);
    set_y(y);
}

void Window::resize_to(std::int32_t width, std::int32_t height, std::int32_t client_width, std::int32_t client_height) {
    check_alive("Resize");
    // Both margins have to be stored before the other overload runs, because it computes the
    // client size for the resize event from them.
    shown_frame_width_ = std::max(0, width - client_width);
    shown_frame_height_ = std::max(0, height - client_height);
    resize_to(width, height);
}

void Window::resize_to(std::int32_t width, std::int32_t height) {
    check_alive("Resize");
    set_width(std::max(0, width));
    set_height(std::max(0, height));
    // Before opening, the size is only kept; opening raises its own resize event with the size set
    // by then.
    if (open_)
        raise(u"resize", {Value(std::uint32_t{0}), Value(to_int16(client_width())), Value(to_int16(client_height()))});
}

// One opening or closing of a window.
class WindowOpening {
public:
    // Runs one opening from parameters to events. Other types return an empty text after their
    // events; a response window stays in the modal loop until it is closed, then answers its
    // return text.
    static String open(const Ref<Window>& ref, const Value& parm) {
        if (ref.is_null()) throw ScriptError(kErrorNullObject, u"Null object reference: Open of a null window");
        Window& w = *ref;  // a destroyed window is the null-object error
        if (w.destroyed()) throw ScriptError(kErrorNullObject, u"Null object reference: Open of a destroyed window");
        // Closing is final: a closed window cannot be opened again, even while its destruction is
        // still waiting.
        if (w.closed_) not_open(w, "Open");
        // Opening an open window merely activates it; the new parameter is ignored and the message
        // object stays as it was.
        if (w.open_) {
            w.raise(u"activate");
            return String();
        }
        Ui& ui = Ui::current();
        Message& msg = message();
        // All three fields are cleared first, so a script cannot read a parameter left by an
        // earlier opening.
        msg.string_parm = String();
        msg.number_parm = 0;
        msg.object_parm = Ref<Object>();
        if (parm.holds<String>()) msg.string_parm = parm.get<String>();
        else if (parm.holds<double>()) msg.number_parm = parm.get<double>();
        else if (parm.holds<std::shared_ptr<Object>>())
            msg.object_parm = Ref<Object>(parm.get<std::shared_ptr<Object>>());
        // A null string has to reach the script as null, apart from an empty one.
        if (parm.holds<String>() && parm.is_null()) msg.string_parm = String::null();
        w.return_text_ = String();
        // Has to come before the window joins the list, since the last window listed is taken as
        // the opener.
        if (w.type_ == WindowType::response) leave_opener(ui, w);
        w.open_ = true;
        ui.windows().push_back(std::static_pointer_cast<Window>(ref.shared()));
        // A halt closes every open window (close events, no close query) once it has unwound every event.
        Runtime::current().set_halt_hook([] { close_all_after_halt(); });
        // Centred before the open event, so the script sees the final position and can still
        // change it.
        if (w.center_) center(w);
        {
            DispatchScope scope;
            w.raise(u"open");
            // The open script may have closed the window; it is then neither shown nor given
            // further events.
            if (w.open_) {
                w.changed(Change::shown);
                w.raise(u"resize", {Value(std::uint32_t{0}), Value(to_int16(w.client_width())),
                                    Value(to_int16(w.client_height()))});
                w.raise(u"activate");
            }
        }
        if (w.type_ != WindowType::response) return String();
        if (w.open_) {
            Loop loop(ref);
            ui.presenter().run_modal(w, loop);
            // The loop can end with the window still open, for instance after a halt. It is then
            // closed without a close query.
            if (w.open_) force_close(w);
        }
        // Written again after the loop, because windows opened in the meantime will have reset the
        // message object.
        message().string_parm = w.return_text_;
        return w.return_text_;
    }

    // Answers 1 when the window closes and -1 when closequery refuses by returning 1.
    static std::int32_t close(const Ref<Window>& ref, const String* text) {
        if (ref.is_null()) throw ScriptError(kErrorNullObject, u"Null object reference: Close of a null window");
        Window& w = *ref;
        if (w.destroyed() || !w.open_) not_open(w, "Close");
        // A close called from the closequery or close script gets here: it may still replace the
        // return text, but starts no second round of events.
        if (w.closing_) {
            if (text) w.return_text_ = *text;
            return 1;
        }
        DispatchScope scope;
        w.closing_ = true;
        if (w.raise_long(u"closequery") == 1) {
            w.closing_ = false;
            return -1;
        }
        // Stored after the query has passed, so a refused close leaves the earlier text alone.
        if (text) w.return_text_ = *text;
        finish_close(w);
        return 1;
    }

    // A response window takes the mouse capture and the focus from the window that was active.
    static void leave_opener(Ui& ui, Window& response) {
        ui.release_capture();
        if (ui.windows().empty()) return;
        Window& opener = *ui.windows().back();
        if (auto f = opener.focused(); !f.is_null()) {
            // Remembered on the response window, so that finish_close can hand the focus back. The
            // opener's focus is cleared before losefocus is raised, so that script already finds
            // no focused control.
            response.opener_focus_ = f.shared();
            opener.focus_.reset();
            f.get()->raise(u"losefocus");
        }
    }

    static void close_all_after_halt() {
        // Works on a copy, because each close removes its window from the real list. Going
        // backwards closes the newest window first.
        auto windows = Ui::current().windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) force_close(**it);
    }

    static void force_close(Window& w) {
        // A window already closing is left to the call that began it, so its close event is not
        // raised twice.
        if (!w.open_ || w.closing_) return;
        DispatchScope scope;
        w.closing_ = true;
        finish_close(w);
    }

private:
    class Loop final : public ModalLoop {
    public:
        explicit Loop(Ref<Window> w) : w_(std::move(w)) {}
        void run_posted() override { Ui::current().run_posted(); }
        // A halt ends the loop even though the window is still open; open then force-closes it.
        bool done() const override { return !w_.get()->open_ || Runtime::current().halted(); }
        void cancel() override { force_close(*w_.get()); }

    private:
        Ref<Window> w_;
    };

    // The shared end of asked and forced closing. During losefocus and close the window still
    // counts as open and closing, so another Close from those scripts has no further effect.
    static void finish_close(Window& w) {
        if (auto f = w.focused(); !f.is_null()) {
            w.focus_.reset();
            f.get()->raise(u"losefocus");
        }
        w.raise(u"close");
        w.open_ = false;
        w.closed_ = true;
        w.closing_ = false;
        auto& list = Ui::current().windows();
        // Taken off the list before the focus goes back, so scripts run by that step no longer
        // find this window among the open ones.
        std::erase_if(list, [&](const auto& p) { return p.get() == &w; });
        w.changed(Change::hidden);
        // The opener's control or its window may have gone in the meantime; the focus returns only
        // if both are still usable.
        if (auto back = ref_cast<Control>(Ref<Object>(w.opener_focus_.lock())); is_valid(back)) {
            if (Window* opener = back.get()->window(); opener && opener->is_open()) set_focus(back);
        }
        // The window, its controls and its menu (with an item whose script is running) go once the running
        // events have returned.
        std::weak_ptr<Object> weak = w.weak_from_this();
        // Holds the window weakly, so the waiting task does not keep it alive and does nothing if
        // it has already been freed.
        Ui::current().defer([weak] {
            if (auto o = weak.lock()) o->destroy();
        });
    }

    static void center(Window& w) {
        const ScreenSize s = Ui::current().presenter().screen_size();
        // A window larger than the screen starts at 0: 10000 units on a screen of 8774 would give
        // -613.
        w.set_x(std::max(0, (px_to_units_x(s.width) - w.width_) / 2));
        w.set_y(std::max(0, (px_to_units_y(s.height) - w.height_) / 2));
    }
};

String open_window(const Ref<Window>& w) { return WindowOpening::open(w, Value()); }
String open_window(const Ref<Window>& w, const String& parm) { return WindowOpening::open(w, Value(parm)); }
String open_window(const Ref<Window>& w, double parm) { return WindowOpening::open(w, Value(parm)); }
String open_window(const Ref<Window>& w, const Ref<Object>& parm) {
    return WindowOpening::open(w, Value(parm.shared()));
}

// The close text is not returned here; for a response window it is left in the message object. The
// window handed back may already be closed, either by its open script or at the end of the modal
// loop.
Ref<Window> open_window(const String& class_name, const Value& parm) {
    Ref<Window> w = ref_cast<Window>(create(class_name));
    // Also reached when the class exists but is no window, since the cast then gives null.
    if (w.is_null()) throw ScriptError(kErrorFailedCall, u"Cannot open window " + class_name + u": no such class");
    WindowOpening::open(w, parm);
    return w;
}

std::int32_t close_window(const Ref<Window>& w) { return WindowOpening::close(w, nullptr); }
std::int32_t close_with_return(const Ref<Window>& w, const String& text) { return WindowOpening::close(w, &text); }
// Opening clears this text, so a value set before the window is opened is lost.
void set_return_text(Window& w, const String& text) { w.return_text_ = text; }

std::vector<Ref<Window>> open_windows() {
    std::vector<Ref<Window>> out;
    // Builds a separate list, so a caller can close windows while walking through it.
    for (const auto& w : Ui::current().windows()) out.emplace_back(w);
    return out;
}

void set_focus(const Ref<Control>& c) {
    if (!is_valid(c) || c.get()->destroyed()) throw ScriptError(kErrorNullObject, u"Null object reference: SetFocus");
    Window* w = c.get()->window();
    // A control whose window is missing or not open is passed over without an error.
    if (!w || !w->is_open()) return;
    Ref<Control> old = w->focused();
    if (old == c) return;
    // The new focus is in place before losefocus is raised, so that script already sees the new
    // control as focused.
    w->focus_ = c.shared();
    if (!old.is_null()) old.get()->raise(u"losefocus");
    // The losefocus script may have moved the focus elsewhere; getfocus is then not raised for a
    // control that no longer has it.
    if (w->focused() == c) c.get()->raise(u"getfocus");
}

Ref<Control> next_in_tab_order(const Window& w, const Ref<Control>& from) {
    std::vector<Ref<Control>> order;
    for (const auto& c : w.control()) collect_tab_stops(c, order);
    // A stable sort keeps ties in the order they were collected: tab orders 10, 20, 10 visit the
    // first, the third, then the second.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.get()->taborder() < b.get()->taborder(); });
    if (order.empty()) return {};
    auto it = std::find(order.begin(), order.end(), from);
    // Starts at the front when from is the last stop, and also when it is no stop at all, such as
    // a hidden or empty one.
    if (it == order.end() || ++it == order.end()) return order.front();
    return *it;
}

}  // namespace rt
