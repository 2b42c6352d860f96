// The designer command: argument parsing, the report check, the choice of screen, opening, picture and closing.
#include "host/designer_command.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "host/globals.h"
#include "host/host_app.h"
#include "host/screen.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/window.h"

namespace host {

namespace {

constexpr const char* kUsage = "usage: host [--ini FILE] designer NAME [--screenshot FILE] [--headless]\n";

struct Options {
    std::string report;
    std::optional<std::filesystem::path> screenshot;
    bool headless = false;
};

/// Answers "" or the usage problem.
std::string parse(const std::vector<std::string>& args, Options& o) {
    bool named = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--screenshot") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return "--screenshot needs a file name";
            o.screenshot = args[++i];
        } else if (args[i] == "--headless") {
            o.headless = true;
        } else if (!named) {
            o.report = args[i];
            named = true;
        } else {
            return "one report name only: " + args[i];
        }
    }
    if (!named) return "the report name is missing";
    if (o.report.empty()) return "the report name is empty";
    if (o.headless && o.screenshot) return "--headless takes no screenshot";
    return {};
}

/// Answers "" when T_Bill_Style holds the report, else why not.
std::string check_report(db::Transaction& sqlca, const std::string& report) {
    std::int32_t stored = 0;
    if (sqlca.select_into("SELECT Count ( reportdw ) FROM T_Bill_Style WHERE reportdw = ?", {&stored},
                          rt::String::from_utf8(report)) != 0)
        return "cannot look up report " + report + ": " + sqlca.SQLErrText().to_utf8();
    if (stored == 0) return "no report named " + report + " is stored in T_Bill_Style";
    return {};
}

/// The presenter and the user-interface services for one run; the windows still open go before them.
class Session {
public:
    explicit Session(std::unique_ptr<Screen> screen)
        : screen_(std::move(screen)), ui_(screen_->presenter()), scope_(ui_) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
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
    if (!display && !o.screenshot) o.screenshot = default_screenshot_name(o.report);
    std::string why;
    if (auto qt = make_qt_screen(!display, why)) return qt;
    if (o.screenshot) {
        error = "cannot take a screenshot: " + why;
        return nullptr;
    }
    note = "the window runs headless: " + why;
    return make_headless_screen();
}

bool gone(const rt::Ref<rt::Window>& w) { return !rt::is_valid(w) || w->is_closed() || w->is_destroyed(); }

}  // namespace

std::string default_screenshot_name(const std::string& report) {
    std::string safe;
    for (const char c : report) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        safe += plain ? c : '_';
    }
    return "designer_" + safe + ".png";
}

int designer_command(HostApp& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    if (auto e = parse(args, options); !e.empty()) {
        err << e << "\n" << kUsage;
        return kLoadOrUsageError;
    }
    if (!app.registry().find_class(kDesignerWindow)) {
        err << "no window class " << rt::String(kDesignerWindow).to_utf8()
            << " is registered: the library list of " << app.ini_path().string() << " loads no designer\n";
        return kLoadOrUsageError;
    }
    // The screen comes first: Qt's widgets application must be made before anything draws text.
    std::string note, error;
    auto screen = choose_screen(options, note, error);
    if (!screen) {
        err << error << "\n";
        return kLoadOrUsageError;
    }
    if (!note.empty()) out << note << "\n";

    if (const int rc = app.open_database(out, err, false); rc != kSuccess) return rc;
    if (auto e = check_report(app.globals().sqlca(), options.report); !e.empty()) {
        err << e << "\n";
        return kLoadOrUsageError;
    }

    rt::Runtime& runtime = rt::runtime();
    runtime.set_registry(&app.registry());
    runtime.set_error_hook([&err](const rt::ErrorReport& r) {
        err << "script error " << r.code;
        if (!r.class_name.empty()) err << " in " << r.class_name.to_utf8() << "." << r.event_name.to_utf8();
        err << ": " << r.text.to_utf8() << "\n";
    });
    const auto errors_before = runtime.error_count();
    int rc = kSuccess;
    {
        Session session(std::move(screen));
        Screen& on = session.screen();
        rt::Ref<rt::Window> window;
        try {
            window = rt::open_window(kDesignerWindow, rt::Value(rt::String::from_utf8(options.report)));
        } catch (const rt::ScriptError& e) {
            runtime.report(e, u"", u"open");
        } catch (const rt::HaltRequest&) {
            runtime.finish_halt();
        }
        session.ui().run_posted();
        on.settle();

        if (gone(window)) {
            err << "the designer closed at once on report " << options.report << "\n";
            rc = kLoadOrUsageError;
        } else {
            out << "opened " << rt::String(kDesignerWindow).to_utf8() << ": " << window->title().to_utf8() << "\n";
            if (options.screenshot) {
                const auto file = std::filesystem::absolute(*options.screenshot);
                if (auto e = on.save_picture(*window.get(), file); !e.empty()) {
                    err << "screenshot: " << e << "\n";
                    rc = kLoadOrUsageError;
                } else {
                    out << "screenshot saved to " << file.string() << "\n";
                }
            } else {
                on.run_until([&window] { return gone(window); });
            }
            if (!gone(window)) {
                try {
                    if (rt::close_window(window) != 1) err << "the designer kept its window open; closing it anyway\n";
                } catch (const rt::ScriptError& e) {
                    runtime.report(e, u"", u"close");
                }
                session.ui().run_posted();
            }
            out << "closed " << rt::String(kDesignerWindow).to_utf8() << "\n";
        }
        if (auto f = on.failures(); !f.empty()) {
            err << f << "\n";
            if (rc == kSuccess) rc = kScriptError;
        }
    }
    runtime.set_error_hook(nullptr);
    if (rc == kSuccess && runtime.error_count() != errors_before) rc = kScriptError;
    return rc;
}

}  // namespace host
