// Playing a designer script on an open designer window through the runtime's test driver.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "host/designer_script.h"
#include "platform/runtime/object/ref.h"

namespace rt {
class Window;
namespace testing {
class Driver;
}
}  // namespace rt

namespace host {

/// The control of the designer window that the mouse actions and the readings go to.
inline constexpr const char16_t* kCanvasControl = u"uo_1";
/// The designer window's status bar, whose texts `print status` shows.
inline constexpr const char16_t* kStatusBarControl = u"uo_statusbar";

enum class ScriptEnd {
    done,        // every action ran
    unexpected,  // a box, dialog, popup or modal window came that nothing expected (answered by its default)
    bad_input,   // a line named something the window does not have, or a point outside the canvas
};

/// The line printed for a failure the driver met: "unexpected: TITLE: TEXT" for a message box (the newest the
/// driver recorded), "unexpected: WHAT" for anything else.
std::string unexpected_line(const rt::testing::Driver& driver, const std::string& what);

/// What a run on a real screen adds to the script's actions.
struct ScriptScreen {
    /// Saves what the screen shows of the window now as PNG (`print picture FILE`): "" or why not.
    std::function<std::string(rt::Window&, const std::filesystem::path&)> picture;
    /// Runs after every action, once the screen has caught up with it.
    std::function<void()> after_action;
};

/// How a command plays a script: `--headless`, `--offscreen` and `--script FILE` among its arguments.
struct ScriptOptions {
    std::optional<std::filesystem::path> script;
    bool headless = false;
    bool offscreen = false;

    /// Takes args[i] when it is one of the three (and the file name after --script, moving i to it); answers
    /// whether it took it. A --script without a file name sets `problem`.
    bool take(const std::vector<std::string>& args, std::size_t& i, std::string& problem);
};

/// Runs the script's actions on `window` (one line printed each), then closes the window as the user would
/// ("closed CLASS", or a refusal when it stays open) and prints the answers nothing used. The driver's failure handler
/// is the runner's while it runs.
ScriptEnd run_script(rt::testing::Driver& driver, const rt::Ref<rt::Window>& window, const Script& script,
                     std::ostream& out, std::ostream& err, const ScriptScreen& screen = {});

}  // namespace host
