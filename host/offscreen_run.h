// A script played on a real Qt screen: Qt's offscreen platform, its widgets painted as on a desktop.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "host/script_run.h"

namespace rt::testing {
class Driver;
}

namespace host {

class Screen;

/// The driver plays the user as in a headless run and answers what comes up; the Qt Widgets presenter shows
/// every window on the offscreen screen. `print picture FILE` saves what the screen shows, and after every
/// action each open window on screen is compared with a fresh render of it: a difference prints
/// "stale: WINDOW (N pixels differ)".
class OffscreenRun {
public:
    /// Starts Qt's offscreen platform; call it before anything draws text. Null with the reason in `why`.
    static std::unique_ptr<OffscreenRun> start(std::string& why);
    ~OffscreenRun();
    OffscreenRun(const OffscreenRun&) = delete;
    OffscreenRun& operator=(const OffscreenRun&) = delete;

    /// Shows the driver's windows on the screen from now on: before the first window opens. The run outlives
    /// the driver.
    void show(rt::testing::Driver& driver);
    /// What the script's run adds for this screen; the stale lines go to `out`.
    ScriptScreen script_screen(std::ostream& out);
    /// The texts of the window's controls that the screen cuts off or covers (see Screen::clipped_texts).
    std::vector<std::string> clipped_texts(rt::Window& window);
    /// True once an action left a window on screen behind what it holds.
    bool stale() const { return stale_; }

private:
    explicit OffscreenRun(std::unique_ptr<Screen> screen);
    void check(std::ostream& out);

    std::unique_ptr<Screen> screen_;
    rt::testing::Driver* driver_ = nullptr;
    bool stale_ = false;
};

}  // namespace host
