// The scripted test driver: plays the user against the headless presenter by raising the events the screen would,
// answers boxes and dialogs from a script, and fails the test on anything it was not told to expect.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/object/ref.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/headless/headless.h"
#include "platform/runtime/presenter/ui.h"

namespace rt {
class Control;
class DataWindow;
class ReportPainter;
class Menu;
class Tab;
class ListControl;
}  // namespace rt

namespace rt::testing {

class Driver {
public:
    /// Installs a fresh runtime, a headless presenter and fresh services for the driver's lifetime (random numbers
    /// seeded by `seed`).
    explicit Driver(std::uint32_t seed = 1);
    /// Drives the runtime already installed (a host's, with its registry and globals) instead of a fresh one.
    struct CurrentRuntime {};
    explicit Driver(CurrentRuntime, std::uint32_t seed = 1);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    HeadlessPresenter& presenter() { return presenter_; }
    Ui& ui() { return ui_; }
    Runtime& runtime() { return *runtime_; }
    /// Where failures go (unexpected boxes, dialogs, popups, modal windows, input the user could not give).
    void set_failure_handler(HeadlessPresenter::FailureHandler h) { presenter_.set_failure_handler(std::move(h)); }

    // --- scripted answers ---
    void answer_message_box(const String& text_part, int button) { presenter_.answer_message_box(text_part, button); }
    void answer_message_box(HeadlessPresenter::BoxPredicate p, int button) {
        presenter_.answer_message_box(std::move(p), button);
    }
    void answer_save_dialog(const String& path) { presenter_.answer_save_dialog(path); }
    void answer_open_dialog(const String& path) { presenter_.answer_open_dialog(path); }
    void answer_popup(const String& item) { presenter_.answer_popup(item); }
    void on_modal_open(const String& window_class, HeadlessPresenter::ModalScript s) {
        presenter_.on_modal_open(window_class, std::move(s));
    }
    const std::vector<HeadlessPresenter::BoxRecord>& boxes() const { return presenter_.boxes(); }
    /// Input for while a long operation runs (a print sending its sheets): `action` (clicks and the like
    /// through this driver) runs the next time the operation lets the user act.
    void while_busy(std::function<void()> action) { presenter_.post_input(std::move(action)); }

    // --- input; each call runs the posted events to idle and answers false when the user could not do it ---
    bool click_button(const Ref<Control>& c);
    /// Picks a menu item of the window's menu by a path of member names or captions ("m_file1/m_save",
    /// "文件/保存"); every step must be visible and enabled.
    bool choose_menu(const Ref<Window>& w, const std::string& path);
    /// Clicks the toolbar button of an item (it must be visible and have a picture).
    bool toolbar_click(const Ref<Window>& w, const String& item);
    bool select_tab(const Ref<Tab>& tab, std::int32_t index);
    bool select_item(const Ref<ListControl>& list, std::int32_t index);
    /// Gives the focus to a control and types text into it; into a DataWindow control it is the edit of the
    /// current column (false when that column cannot be edited).
    bool type(const Ref<Control>& c, const String& text);
    bool focus(const Ref<Control>& c);
    /// A spin button of an edit mask, up (+1) or down (-1); false when the mask shows none or takes no input.
    bool spin(const Ref<Control>& c, int direction);
    /// Keys go to the focused control of the active window; Tab moves the focus in tab order, and inside a form
    /// DataWindow between its editable columns (Shift+Tab back).
    void key_down(std::int32_t vk);
    void key_repeat(std::int32_t vk);
    void key_up(std::int32_t vk);
    /// Mouse on a user object or a DataWindow control, in layout units relative to its visible top-left.
    bool press(const Ref<Control>& c, std::int32_t x, std::int32_t y);
    bool release(const Ref<Control>& c, std::int32_t x, std::int32_t y);
    bool move(const Ref<Control>& c, std::int32_t x, std::int32_t y);
    /// Press, release, double click, release (a DataWindow control gets no second press notification).
    bool double_click(const Ref<Control>& c, std::int32_t x, std::int32_t y);
    bool right_click(const Ref<Control>& c, std::int32_t x, std::int32_t y);
    /// A release over a DataWindow control while another is in drag mode: raises `dragdrop` on `target`.
    bool drop(const Ref<Control>& target, std::int32_t row);
    /// The close box: close query first.
    bool close_box(const Ref<Window>& w);

    /// Alt+`key` on the active window: the control that the key reaches takes the focus (the Alt key counts as
    /// down meanwhile). Answers false when no control answers to the key.
    bool press_access_key(char16_t key);
    /// The close box on a DataWindow control's title bar; false when the control shows none.
    bool title_close_box(const Ref<Control>& datawindow);

    /// Paints what a DataWindow control shows at its report's scroll positions onto a painter the test gives,
    /// in layout units from the control's visible top-left; false when the control has no report.
    bool paint(const Ref<Control>& datawindow, ReportPainter& painter);

    /// Runs the posted events to idle.
    void run_to_idle();

    /// The active window (the newest open one), or null.
    Ref<Window> active_window() const;

private:
    /// The user can reach the control now: it accepts input and, while a long operation lets the user act
    /// on one window only, stands on that window.
    bool reaches(Control& c) const;
    std::uint32_t mouse_flags() const;
    bool type_into(DataWindow& dw, const String& text);
    void dispatch_key(std::int32_t vk);
    Ref<Control> control_by_handle(std::uint32_t handle) const;
    bool mouse(const Ref<Control>& c, const char16_t* event, std::int32_t x, std::int32_t y, bool needs_input);

    std::optional<Runtime::Scope> own_runtime_;
    Runtime* runtime_;
    HeadlessPresenter presenter_;
    Ui ui_;
    UiScope scope_;
    bool left_down_ = false;
};

}  // namespace rt::testing
