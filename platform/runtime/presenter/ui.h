// The runtime's user-interface services: the presenter in use, key state, pointer, random numbers and environment.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/object/installed.h"
#include "platform/runtime/presenter/dialogs.h"
#include "platform/runtime/presenter/key_state.h"
#include "platform/runtime/presenter/presenter.h"
#include "platform/runtime/presenter/random.h"

namespace rt {

/// What the operating-system query answers (the NT family, 10.0, unless a test injects another).
struct OsVersion {
    enum class Family : std::uint8_t { nt, win9x } family = Family::nt;
    std::int32_t major = 10;
    std::int32_t minor = 0;
    bool ok = true;
};

/// One set of user-interface services. The host (or a test) installs one with `UiScope`; the runtime reaches it
/// through `Ui::current()`. Without an installed one a silent fallback answers every box with its default button
/// (see InstalledSlot).
class Ui {
public:
    explicit Ui(Presenter& presenter);
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;
    ~Ui();

    static Ui& current();
    /// True when a host or a test installed one (a screen or the headless presenter): someone can see a
    /// dialog. False under the silent fallback.
    static bool is_installed();

    Presenter& presenter() { return *presenter_; }
    KeyState& keys() { return keys_; }
    const KeyState& keys() const { return keys_; }

    RandomSource& random_source() { return *random_; }
    void set_random_source(std::unique_ptr<RandomSource> source);

    OsVersion os_version() const { return os_; }
    void set_os_version(OsVersion v) { os_ = v; }

    PointerShape pointer() const { return pointer_; }
    void set_pointer(PointerShape shape);

    /// Brackets every event the runtime dispatches from input; when the outermost one returns a busy pointer reverts.
    void enter_dispatch() { ++dispatch_depth_; }
    void leave_dispatch();
    int dispatch_depth() const { return dispatch_depth_; }

    /// Mouse capture: one control (by handle) gets every move and release until it lets go; 0 when none.
    /// The presenter learns of every change (a screen grabs the pointer for the holder).
    void set_capture(std::uint32_t handle) {
        if (capture_ == handle) return;
        capture_ = handle;
        presenter_->capture_changed(handle);
    }
    void release_capture() { set_capture(0); }
    std::uint32_t capture() const { return capture_; }

    /// Where the pointer was last seen: the control under it (by handle) and the position relative to that
    /// control's top-left in layout units.
    struct PointerPosition {
        std::uint32_t handle = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    void set_pointer_position(PointerPosition p) { pointer_position_ = p; }
    PointerPosition pointer_position() const { return pointer_position_; }

    /// The open windows, oldest first (maintained by the window model).
    std::vector<std::shared_ptr<Window>>& windows() { return windows_; }
    const std::vector<std::shared_ptr<Window>>& windows() const { return windows_; }

    /// Runs the posted events to idle inside one dispatch, so that windows closed by them go afterwards.
    void run_posted();

    /// Work to run once the outermost dispatched event has returned (destruction of a window closed from inside
    /// its own events); runs at once when nothing is being dispatched.
    void defer(std::function<void()> work);

private:
    Presenter* presenter_;
    KeyState keys_;
    std::unique_ptr<RandomSource> random_;
    OsVersion os_;
    PointerShape pointer_ = PointerShape::arrow;
    int dispatch_depth_ = 0;
    std::uint32_t capture_ = 0;
    PointerPosition pointer_position_;
    std::vector<std::shared_ptr<Window>> windows_;
    std::vector<std::function<void()>> deferred_;
};

/// Installs a Ui for its lifetime and restores the previous one after.
class UiScope {
public:
    explicit UiScope(Ui& ui);
    UiScope(const UiScope&) = delete;
    UiScope& operator=(const UiScope&) = delete;
    ~UiScope();

private:
    InstalledSlot<Ui>::Scope installation_;
};

/// RAII bracket of one input-dispatched event (see `Ui::enter_dispatch`).
class DispatchScope {
public:
    DispatchScope() : ui_(Ui::current()) { ui_.enter_dispatch(); }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    ~DispatchScope() { ui_.leave_dispatch(); }

private:
    Ui& ui_;
};

/// Shows a message box and answers the pressed button (1-based). A default button outside the set becomes 1.
int message_box(const String& title, const String& text, Icon icon = Icon::information, Buttons buttons = Buttons::ok,
                int default_button = 1);

/// The save dialog: `path` carries the proposed name in and the full path out, `name` gets the base name.
/// Answers 1 chosen, 0 cancelled, -1 error (a filter that is not description,pattern pairs).
int save_file_dialog(const String& title, String& path, String& name, const String& default_ext, const String& filter);
/// The open dialog, with the same conventions.
int open_file_dialog(const String& title, String& path, String& name, const String& default_ext, const String& filter);

/// The base name of a path: the part after the last "/" or "\".
String file_base_name(const String& path);
/// The description,pattern pairs of a filter ("a,*.x,b,*.y" or with a trailing comma); empty when malformed.
std::vector<std::pair<String, String>> parse_file_filter(const String& filter);

/// True when the key is down now (the key of the event being handled counts as down).
bool key_down(std::int32_t vk);
/// A uniform whole number 1..n; n below 1 gives 1.
std::int32_t random(std::int32_t n);
/// Sets the pointer by its script name ("HourGlass!", "SizeNS!", "Cross!", "Arrow!").
void set_pointer(PointerShape shape);
PointerShape pointer();

/// Mouse capture by window handle (`SetCapture`, `ReleaseCapture`); answers the previous holder.
std::uint32_t set_capture(std::uint32_t handle);
void release_capture();

std::int32_t screen_width();
std::int32_t screen_height();
OsVersion os_version();

}  // namespace rt
