// The designer command: argument parsing, the report check, the choice of screen, opening, picture and closing.
#include "host/designer_command.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "host/database.h"
#include "host/designer_script.h"
#include "host/globals.h"
#include "host/host_app.h"
#include "host/offscreen_run.h"
#include "host/screen.h"
#include "host/script_run.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/window.h"

namespace host {

namespace {

// Runs the designer window on one stored report, from command line to exit code. Arguments, script
// file and window class are checked first, then the screen is made, the database opened and the
// report looked up, and only then does the window open. From there a script is played by a driver,
// or a session shows the window for a user or a screenshot. Script errors go to a hook on the
// shared runtime, and its error count can turn a successful run into a failing exit code.
constexpr const char* kUsage =
    "usage: host [--ini FILE] designer NAME [--screenshot FILE | --headless [--script FILE] |"
    " --offscreen --script FILE]\n";

// Adds the report name and the picture file to the script switches, which the base parses itself
// through take().
struct Options : ScriptOptions {
    std::string report;
    std::optional<std::filesystem::path> screenshot;
};

/// Answers "" or the usage problem.
std::string parse(const std::vector<std::string>& args, Options& o) {
    // Kept apart from the report text, so an empty argument is reported as an empty name and not
    // as a missing one.
    bool named = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string problem;
        if (args[i] == "--screenshot") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return "--screenshot needs a file name";
            o.screenshot = args[++i];
        } else if (o.take(args, i, problem)) {
            // take() answered that the argument was its own; the problem text then tells whether
            // it was usable.
            if (!problem.empty()) return problem;
        } else if (!named) {
            o.report = args[i];
            named = true;
        } else {
            return "one report name only: " + args[i];
        }
    }
    // Combinations are checked after the loop, so the order of the options on the command line
    // does not matter.
    if (!named) return "the report name is missing";
    if (o.report.empty()) return "the report name is empty";
    if (o.headless && o.screenshot) return "--headless takes no screenshot";
    if (o.headless && o.offscreen) return "--headless and --offscreen exclude each other";
    if (o.offscreen && !o.script) return "--offscreen plays a script: add --script FILE";
    if (o.offscreen && o.screenshot) return "--offscreen takes no screenshot: the script's print picture saves one";
    if (o.script && !o.headless && !o.offscreen)
        return "--script plays on a window without a user: add --headless or --offscreen";
    return {};
}

/// The presenter and the user-interface services for one run; the windows still open go before them.
class Session {
public:
    // Members are initialised in declaration order: the screen must exist before its presenter is
    // handed to the services, and those before the scope refers to them. Reordering the fields
    // would break this.
    explicit Session(std::unique_ptr<Screen> screen)
        : screen_(std::move(screen)), ui_(screen_->presenter()), scope_(ui_) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        // Works on a copy, so the loop does not depend on what destroy() does to the live list.
        // Windows go from the last entry to the first, and the screen settles once the list is
        // empty.
        auto windows = ui_.windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->destroy();
        ui_.windows().clear();
        screen_->settle();
    }
    Screen& screen() { return *screen_; }
    rt::Ui& ui() { return ui_; }

private:
    std::unique_ptr<Screen> screen_;
    rt::Ui ui_;
    rt::UiScope scope_;
};

/// The screen for the options; `note` tells what was chosen when it is not what the user might expect.
std::unique_ptr<Screen> choose_screen(Options& o, std::string& note, std::string& error) {
    if (o.headless) return make_headless_screen();
    const bool display = display_present();
    // Without a display nobody could close the window, so a screenshot run is chosen, which ends
    // by itself. The name is written into the caller's options, where the later picture step finds
    // it.
    if (!display && !o.screenshot) o.screenshot = default_screenshot_name(o.report);
    std::string why;
    if (auto qt = make_qt_screen(!display, o.screenshot.has_value(), why)) return qt;
    // A picture needs the Qt screen, so its failure is an error here. The headless fallback is
    // reached only with a display present and no picture asked for.
    if (o.screenshot) {
        error = "cannot take a screenshot: " + why;
        return nullptr;
    }
    note = "the window runs headless: " + why;
    return make_headless_screen();
}

// The validity test comes first, so the window is not dereferenced when the reference is invalid.
bool gone(const rt::Ref<rt::Window>& w) { return !rt::is_valid(w) || w->is_closed() || w->is_destroyed(); }

/// Opens the designer window on the report and runs what it posted; a script error is reported, not thrown.
rt::Ref<rt::Window> open_designer(const std::string& report) {
    rt::Runtime& runtime = rt::runtime();
    rt::Ref<rt::Window> window;
    try {
        window = rt::open_window(kDesignerWindow, rt::Value(rt::String::from_utf8(report)));
    } catch (const rt::ScriptError& e) {
        runtime.report(e, u"", u"open");
    } catch (const rt::HaltRequest&) {
        runtime.finish_halt();
    }
    // Posted events run even after an error or a halt. The returned reference may then be empty,
    // which callers detect with gone().
    rt::Ui::current().run_posted();
    return window;
}

void say_opened(const rt::Ref<rt::Window>& window, std::ostream& out) {
    out << "opened " << rt::String(kDesignerWindow).to_utf8() << ": " << window->title().to_utf8() << "\n"
        << std::flush;  // seen before the window's loop runs
}

/// The script's run: the driver plays the user on the window, shown on the offscreen screen where there is
/// one; answers the exit code.
int run_scripted(const Options& options, const Script& script, OffscreenRun* offscreen, std::ostream& out,
                 std::ostream& err) {
    rt::testing::Driver driver(rt::testing::Driver::CurrentRuntime{});
    if (offscreen) offscreen->show(driver);
    bool met = false;  // what came up while the window opened: nothing could answer it yet
    // Installed before the window opens, so that a box raised by its opening is noted. The run
    // then continues, but can no longer end with success.
    driver.set_failure_handler([&](const std::string& what) {
        met = true;
        out << unexpected_line(driver, what) << "\n";
    });
    const rt::Ref<rt::Window> window = open_designer(options.report);
    if (gone(window)) {
        err << "the designer closed at once on report " << options.report << "\n";
        return kLoadOrUsageError;
    }
    say_opened(window, out);
    const ScriptEnd end =
        run_script(driver, window, script, out, err, offscreen ? offscreen->script_screen(out) : ScriptScreen{});
    // Bad input decides the exit code before unexpected boxes or a stale screen are considered.
    if (end == ScriptEnd::bad_input) return kLoadOrUsageError;  // the window goes without its questions
    const bool stale = offscreen && offscreen->stale();
    return end == ScriptEnd::unexpected || met || stale ? kUnexpectedInteraction : kSuccess;
}

}  // namespace

std::string default_screenshot_name(const std::string& report) {
    std::string safe;
    // Works byte by byte, so a character of three UTF-8 bytes becomes three underscores. "a b"
    // gives "designer_a_b.png", the same file as "a_b".
    for (const char c : report) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        safe += plain ? c : '_';
    }
    return "designer_" + safe + ".png";
}

// Returns early for each failed check, before the registry and the error hook are set on the
// runtime, so those exits have nothing to undo there.
int designer_command(HostApp& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    if (auto e = parse(args, options); !e.empty()) {
        err << e << "\n" << kUsage;
        return kLoadOrUsageError;
    }
    Script script;
    if (options.script) {
        if (auto e = read_script(*options.script, script); !e.empty()) {
            err << e << "\n";
            return kLoadOrUsageError;
        }
    }
    if (!app.registry().find_class(kDesignerWindow)) {
        err << "no window class " << rt::String(kDesignerWindow).to_utf8() << " is registered: the library list of "
            << app.ini_path().string() << " loads no designer\n";
        return kLoadOrUsageError;
    }
    // The screen comes first: Qt's widgets application must be made before anything draws text.
    std::string note, error;
    std::unique_ptr<OffscreenRun> offscreen;
    if (options.offscreen) {
        offscreen = OffscreenRun::start(error);
        if (!offscreen) {
            err << "cannot play the script offscreen: " << error << "\n";
            return kLoadOrUsageError;
        }
    }
    // With --offscreen the pictures come from the separate offscreen run, so a headless screen is
    // enough here. Otherwise the choice may also fill in the screenshot option.
    auto screen = options.offscreen ? make_headless_screen() : choose_screen(options, note, error);
    if (!screen) {
        err << error << "\n";
        return kLoadOrUsageError;
    }
    if (!note.empty()) out << note << "\n";

    if (const int rc = app.open_database(out, err, false); rc != kSuccess) return rc;
    if (auto e = stored_report_problem(app.globals().sqlca(), options.report); !e.empty()) {
        err << e << "\n";
        return kLoadOrUsageError;
    }

    rt::Runtime& runtime = rt::runtime();
    runtime.set_registry(&app.registry());
    print_script_errors(runtime, err);
    // The count is compared with this starting value and not with zero, so errors from before this
    // point do not affect the exit code.
    const auto errors_before = runtime.error_count();
    int rc = kSuccess;
    if (options.script) {
        // The scripted run brings its own driver, so the screen made above is released first.
        screen.reset();
        rc = run_scripted(options, script, offscreen.get(), out, err);
    } else {
        // Lives only in this block: its destructor destroys windows still open before the error
        // hook is removed.
        Session session(std::move(screen));
        Screen& on = session.screen();
        const rt::Ref<rt::Window> window = open_designer(options.report);
        on.settle();

        if (gone(window)) {
            err << "the designer closed at once on report " << options.report << "\n";
            rc = kLoadOrUsageError;
        } else {
            say_opened(window, out);
            if (options.screenshot) {
                const auto file = std::filesystem::absolute(*options.screenshot);
                if (auto e = on.save_picture(*window.get(), file); !e.empty()) {
                    // A failed picture only sets the exit code; the window is still closed in the
                    // normal way below.
                    err << "screenshot: " << e << "\n";
                    rc = kLoadOrUsageError;
                } else {
                    out << "screenshot saved to " << file.string() << "\n";
                }
            } else {
                on.run_until([&window] { return gone(window); });
            }
            // True after a screenshot, which leaves the window open; after the user's loop it has
            // normally gone already.
            if (!gone(window)) {
                try {
                    // A refusal is only reported. The session's destructor then destroys the
                    // window without asking.
                    if (rt::close_window(window) != 1) err << "the designer kept its window open; closing it anyway\n";
                } catch (const rt::ScriptError& e) {
                    runtime.report(e, u"", u"close");
                }
                session.ui().run_posted();
            }
            out << "closed " << rt::String(kDesignerWindow).to_utf8() << "\n";
        }
        // Failures gathered by the screen are printed in either case, but change the exit code
        // only when nothing failed earlier.
        if (auto f = on.failures(); !f.empty()) {
            err << f << "\n";
            if (rc == kSuccess) rc = kScriptError;
        }
    }
    // Cleared after the session has ended, so errors raised while its windows are destroyed still
    // reach the hook.
    runtime.set_error_hook(nullptr);
    // Script errors count only when no more specific code was set: an unexpected box keeps its own
    // code even if scripts failed too.
    if (rc == kSuccess && runtime.error_count() != errors_before) rc = kScriptError;
    return rc;
}

}  // namespace host
