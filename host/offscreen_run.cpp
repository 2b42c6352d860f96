// The offscreen run: the Qt screen as the driver's second presenter, the picture and the stale check.
#include "host/offscreen_run.h"

#include <ostream>

#include "host/screen.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/window.h"

namespace host {

// Ties a script's driver to a Qt screen: start builds the run, show hands the screen to the
// driver, and script_screen supplies callbacks that save pictures and run check after an action.
// check walks the driver's windows and keeps its verdict in stale_.
std::unique_ptr<OffscreenRun> OffscreenRun::start(std::string& why) {
    auto screen = make_offscreen_qt_screen(why);
    if (!screen) return nullptr;
    return std::unique_ptr<OffscreenRun>(new OffscreenRun(std::move(screen)));
}

OffscreenRun::OffscreenRun(std::unique_ptr<Screen> screen) : screen_(std::move(screen)) {}

OffscreenRun::~OffscreenRun() = default;

void OffscreenRun::show(rt::testing::Driver& driver) {
    driver_ = &driver;
    driver.presenter().show_on(&screen_->presenter());
}

void OffscreenRun::check(std::ostream& out) {
    if (!driver_) return;
    // Pending repaints are let through first; one still queued would count as a difference.
    screen_->settle();
    for (const auto& w : driver_->ui().windows()) {
        if (!w->is_open() || !w->visible()) continue;
        if (const long n = screen_->stale_pixels(*w); n > 0) {
            // Not reset here, so one stale window marks the whole run.
            stale_ = true;
            out << "stale: " << w->class_name().to_utf8() << " (" << n << " pixels differ)\n";
        }
    }
}

std::vector<std::string> OffscreenRun::clipped_texts(rt::Window& window) { return screen_->clipped_texts(window); }

ScriptScreen OffscreenRun::script_screen(std::ostream& out) {
    ScriptScreen s;
    s.picture = [this](rt::Window& window, const std::filesystem::path& file) {
        return screen_->save_shown(window, file);
    };
    // Captures this and a reference to out, so both must outlive the returned ScriptScreen.
    s.after_action = [this, &out] { check(out); };
    return s;
}

}  // namespace host
