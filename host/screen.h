// Where the designer command shows its window: on screen through Qt, or headless with no screen at all.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/presenter/presenter.h"

namespace rt {
class Window;
}

namespace host {

class Screen {
public:
    virtual ~Screen() = default;
    virtual rt::Presenter& presenter() = 0;
    /// Lets the screen catch up with what the window did (layout, painting).
    virtual void settle() = 0;
    /// Saves a picture of the window as PNG; answers "" or what went wrong.
    virtual std::string save_picture(rt::Window& window, const std::filesystem::path& file) = 0;
    /// Saves as PNG what the screen shows of the window now (its flushed backing store, not a fresh render):
    /// "" or what went wrong.
    virtual std::string save_shown(rt::Window&, const std::filesystem::path&) {
        return "a picture of what the screen shows needs the Qt presenter";
    }
    /// The pixels of what the screen shows of the window that differ from a fresh render of it: 0 when the
    /// screen is up to date or shows nothing of it.
    virtual long stale_pixels(rt::Window&) { return 0; }
    /// The texts of the window's shown controls that do not fit the room their control gives them, or that
    /// another control in front covers, one "CONTROL: what" each; empty when every text fits.
    virtual std::vector<std::string> clipped_texts(rt::Window&) { return {}; }
    /// Runs the user's input until `closed()` holds.
    virtual void run_until(const std::function<bool()>& closed) = 0;
    /// What went wrong on screen that the window did not report itself (unanswered boxes and dialogs).
    virtual std::string failures() const { return {}; }
};

/// True when the process has a desktop to draw on (an X or Wayland display).
bool display_present();

/// True when this build has the Qt presenter.
bool qt_screen_available();

/// The Qt screen; on Qt's offscreen platform when `offscreen`. When `unattended` (a screenshot run) nobody answers
/// it: boxes take their default button, dialogs, popups and response windows are cancelled, and each one is a
/// failure. Null with the reason in `why` when Qt cannot start (no presenter in this build, or the process runs
/// a Qt application without widgets).
std::unique_ptr<Screen> make_qt_screen(bool offscreen, bool unattended, std::string& why);

/// The Qt screen of a scripted run on Qt's offscreen platform: the script's driver is its only user, so no
/// input of the platform's own (the pointer it places, the mouse grab) reaches the windows. Null with the reason
/// in `why` when Qt cannot start.
std::unique_ptr<Screen> make_offscreen_qt_screen(std::string& why);

/// The headless screen: the window lives as model state only; every box or dialog it raises is a failure.
std::unique_ptr<Screen> make_headless_screen();

}  // namespace host
