// print, preview and excel of a stored report: its layout read by f_getdataobject, its rows over sqlca, then the
// library list's own entry functions.
#include "host/report_commands.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <set>

#include "host/database.h"
#include "host/desktop_preview.h"
#include "host/designer_script.h"
#include "host/globals.h"
#include "host/host_app.h"
#include "host/offscreen_run.h"
#include "platform/runtime/value/utf8.h"
#include "host/screen.h"
#include "host/script_run.h"
#include "platform/runtime/file/settings.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/presenter/ui.h"
#include "platform/runtime/window/datawindow.h"
#include "platform/runtime/window/window.h"
#include "platform/spool/print_spooler.h"

namespace host {

namespace {

/// The preview window f_printview opens.
constexpr const char16_t* kPreviewWindow = u"w_printview";

/// Answers "" when the library list registers every function named, else which one is missing.
std::string missing_function(HostApp& app, std::initializer_list<const char16_t*> names) {
    // The first missing name ends the search, so a caller that passes several learns of one at a
    // time. Callers test the answer for emptiness, and the text goes into their error line as it
    // stands.
    for (const char16_t* n : names)
        if (app.registry().functions(n).empty())
            return "no library of the library list registers " + rt::String(n).to_utf8();
    return {};
}

/// A text for a layout's quoted value: the layout syntax's escape character before quotes and itself.
rt::String quoted_value(const std::string& text) {
    // Works byte by byte on UTF-8. That holds because the quote and the tilde are ASCII and never
    // occur inside a multi-byte character. The text a"b~c becomes a~"b~~c.
    std::string q;
    for (const char c : text) {
        if (c == '"' || c == '~') q += '~';
        q += c;
    }
    return rt::String::from_utf8(q);
}

/// The report NAME with its rows: the layout f_getdataobject reads onto a canvas of the designer library, in a
/// DataWindow control of its own, retrieved over sqlca. Answers "" or why not (nothing is written).
std::string load_report(HostApp& app, const std::string& name, rt::Ref<rt::DataWindow>& bill, std::int32_t& rows) {
    // These three checks come before any object is made, so their returns have nothing to destroy.
    // The stored report itself is checked last, as it needs the open sqlca.
    if (auto e = missing_function(app, {u"f_getdataobject"}); !e.empty()) return e;
    if (!app.registry().find_class(u"uo_report")) return "no library of the library list registers uo_report";
    if (auto e = stored_report_problem(app.globals().sqlca(), name); !e.empty()) return e;
    // Set before the create and the global calls, which name their class and function only as
    // text.
    rt::runtime().set_registry(&app.registry());

    const rt::Ref<rt::DataWindow> canvas = rt::ref_cast<rt::DataWindow>(rt::create(u"uo_report"));
    if (canvas.is_null()) return "the designer's canvas cannot be made";
    // No database type: a report without a stored layout is never seeded here.
    std::vector<rt::Value> args{rt::Value(rt::String(u"")),
                                rt::Value(std::static_pointer_cast<rt::Object>(canvas.shared())),
                                rt::Value(rt::String(u"")),
                                rt::Value(rt::String::from_utf8(name)),
                                app.globals().sqlca_value(),
                                rt::Value(false)};
    // Failures are collected here instead of returned, so that both the answered problem and the
    // thrown one pass the single destroy of the canvas below.
    std::string problem;
    rt::String syntax;
    try {
        // An empty string is the only answer that means success. An answer of another type is
        // turned into "?", which is not empty and so ends as a failure too. The syntax is read
        // only after success.
        const rt::Value answer = rt::runtime().call_global(u"f_getdataobject", args);
        const rt::String text = answer.holds<rt::String>() ? answer.get<rt::String>() : rt::String(u"?");
        if (!text.empty()) problem = "the stored layout of " + name + " cannot be read: " + rt::excerpt(text.to_utf8());
        else syntax = canvas->describe(u"DataWindow.Syntax");
    } catch (const rt::ScriptError& e) {
        problem = "the stored layout of " + name + " cannot be read: " + e.text.to_utf8();
    }
    // The layout has been copied out as text by now, so the canvas is no longer needed. The rows
    // are loaded into a second control built from that text, not into the designer's own class.
    rt::destroy(canvas);
    if (!problem.empty()) return problem;

    // From here the caller's reference holds a live control. Both later failures destroy it again,
    // so only an empty answer leaves the caller a control to destroy.
    bill = rt::create<rt::DataWindow>();
    rt::String error;
    if (bill->create(syntax, &error) != 1) {
        rt::destroy(bill);
        return "the stored layout of " + name + " cannot be read: " + rt::excerpt(error.to_utf8());
    }
    // A document name in the layout is kept. The report's own name steps in when the property is
    // empty or describe answers "!" (not valid) or "?" (no value). The name is escaped because
    // modify parses it inside quotes: a report a"b is set as "a~"b".
    if (const rt::String named = bill->describe(u"DataWindow.Print.DocumentName");
        named.empty() || named == u"!" || named == u"?")
        bill->modify(u"DataWindow.Print.DocumentName=\"" + quoted_value(name) + u"\"");
    // The transaction must be set before retrieve, which fetches its rows over it.
    bill->set_trans_object(app.globals().sqlca_value().get<std::shared_ptr<rt::Object>>());
    rows = bill->retrieve();
    // Only a negative count is a failure. A report with 0 rows loads normally and is printed,
    // previewed or exported with "(0 rows)" in the message.
    if (rows < 0) {
        const std::string why = app.globals().sqlca().SQLErrText().to_utf8();
        rt::destroy(bill);
        return "the rows of " + name + " cannot be retrieved" + (why.empty() ? std::string() : ": " + rt::excerpt(why));
    }
    return {};
}

/// The regular files of a folder (none when it cannot be read).
std::set<std::filesystem::path> files_in(const std::filesystem::path& folder) {
    // Paths are stored absolute and normalised, so two snapshots of the same folder can be
    // compared by plain equality in new_file.
    std::set<std::filesystem::path> files;
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing: the loop then
    // ends and the files gathered so far are answered. An error on a single entry skips that entry
    // only, as the increment sets ec anew before it is tested.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.insert(std::filesystem::absolute(it->path(), ec).lexically_normal());
    return files;
}

/// The file of `now` that `before` lacks, with the given extension; empty when there is none.
std::filesystem::path new_file(const std::set<std::filesystem::path>& before,
                               const std::set<std::filesystem::path>& now, const std::string& extension) {
    // The comparison is by path alone, so a file written again under a name it already had does
    // not count as new. When several are new, the first in path order is answered. The extension
    // must match exactly, dot and letter case included.
    for (const auto& f : now)
        if (!before.contains(f) && f.extension() == extension) return f;
    return {};
}

/// `NAME [REST...]` with at most `most` further words; answers "" or the usage problem.
std::string name_and_words(const std::vector<std::string>& args, std::size_t most, std::string& name,
                           std::vector<std::string>& words) {
    if (args.empty()) return "the report name is missing";
    if (args[0].empty()) return "the report name is empty";
    // The empty check above keeps this unsigned subtraction from wrapping round. With most = 1 and
    // the arguments r1, A4, x the count is 2 > 1, and args[2], the first word too many, is named.
    if (args.size() - 1 > most) return "too many arguments: " + rt::excerpt(args[most + 1]);
    name = args[0];
    words.assign(args.begin() + 1, args.end());
    return {};
}

// Answers the exit code itself, so a caller can print the problem and leave in one return
// statement. The form is the command's line without the program name.
int usage(std::ostream& err, const std::string& problem, const char* form) {
    err << problem << "\nusage: host [--ini FILE] " << form << "\n";
    return kLoadOrUsageError;
}

/// Connects sqlca and loads the report; answers the exit code (the reason printed).
int open_report(HostApp& app, const char* command, const std::string& name, rt::Ref<rt::DataWindow>& bill,
                std::int32_t& rows, std::ostream& out, std::ostream& err) {
    // The connection comes first, since the report check and the retrieve both use sqlca. Its exit
    // code is passed on unchanged, with no further message from here.
    if (const int rc = app.open_database(out, err, false); rc != kSuccess) return rc;
    if (auto e = load_report(app, name, bill, rows); !e.empty()) {
        err << command << ": " << e << "\n";
        return kLoadOrUsageError;
    }
    // Only on this answer does the caller hold a loaded report, which it must destroy itself.
    return kSuccess;
}

/// A command on a stored report that calls one function of the library list: `NAME [WORD...]`.
struct ReportCommand {
    // Stands in front of each error line, as in "print: ...".
    const char* command;
    const char* form;        // the usage line
    // 1 for print (the paper) and 2 for excel (title and subtitle). One word more is a usage
    // error.
    std::size_t most_words;  // after NAME
    // Looked up before the database is opened. The command calls it by name again later, so the
    // two names must agree.
    const char16_t* function;
};

/// The report a command works on: its name and further words, the layout and its rows.
struct CommandReport {
    std::string name;
    std::vector<std::string> words;
    // Destroyed explicitly by the command once the library function has returned and any reason
    // for a failure has been read from it.
    rt::Ref<rt::DataWindow> bill;
    std::int32_t rows = 0;
};

/// Reads the arguments, checks the command's function and loads the report; answers the exit code (the reason
/// printed).
int open_command_report(HostApp& app, const ReportCommand& c, const std::vector<std::string>& args,
                        CommandReport& report, std::ostream& out, std::ostream& err) {
    // The checks run from cheap to costly: arguments, then the library function, then the
    // connection and the load. A mistyped command line therefore never reaches the database.
    if (auto e = name_and_words(args, c.most_words, report.name, report.words); !e.empty())
        return usage(err, e, c.form);
    if (auto e = missing_function(app, {c.function}); !e.empty()) {
        err << c.command << ": " << e << "\n";
        return kLoadOrUsageError;
    }
    return open_report(app, c.command, report.name, report.bill, report.rows, out, err);
}

// Script functions answer integers of different widths, so the 16-bit and 32-bit types are both
// accepted. A value of any other type counts as a failure, even if it would read as 1.
bool answered_one(const rt::Value& v) {
    if (v.holds<std::int16_t>()) return v.get<std::int16_t>() == 1;
    if (v.holds<std::int32_t>()) return v.get<std::int32_t>() == 1;
    return false;
}

// The script file and the headless and offscreen flags come from the base. An empty paper means
// that none was given.
struct PreviewOptions : ScriptOptions {
    std::string name;
    std::string paper;
};

// Whatever the options do not take is kept as a plain word in its order, so flags may stand
// before, between or after NAME and PAPER. A problem is looked at only for an argument that the
// options did take.
std::string parse_preview(const std::vector<std::string>& args, PreviewOptions& o) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string problem;
        if (!o.take(args, i, problem)) words.push_back(args[i]);
        else if (!problem.empty()) return problem;
    }
    std::vector<std::string> rest;
    if (auto e = name_and_words(words, 1, o.name, rest); !e.empty()) return e;
    if (!rest.empty()) o.paper = rest[0];
    if (o.headless && o.offscreen) return "--headless or --offscreen, not both";
    // Either flag and the script need each other. --headless alone gives true != false and
    // --script alone gives false != true, and both are refused. With neither, the preview goes to
    // the desktop.
    if ((o.headless || o.offscreen) != o.script.has_value()) return "--headless and --offscreen go with --script FILE";
    return {};
}

/// The preview played by a script: f_printview opens the preview window, the script runs in it and closes it.
/// With an offscreen run the windows show on its screen and every action is checked against it.
int preview_scripted(HostApp& app, const PreviewOptions& o, const Script& script, OffscreenRun* offscreen,
                     std::ostream& out, std::ostream& err) {
    // The driver and its handlers are in place before the report is loaded, so an interaction
    // raised during the load is caught as well.
    rt::testing::Driver driver(rt::testing::Driver::CurrentRuntime{});
    if (offscreen) offscreen->show(driver);
    // The handler can only record and print what happened. The flag carries it to the exit code at
    // the end.
    bool met = false;
    driver.set_failure_handler([&](const std::string& what) {
        met = true;
        out << unexpected_line(driver, what) << "\n";
    });
    rt::Ref<rt::DataWindow> bill;
    std::int32_t rows = 0;
    if (const int rc = open_report(app, "preview", o.name, bill, rows, out, err); rc != kSuccess) return rc;
    rt::Runtime& runtime = rt::runtime();
    print_script_errors(runtime, err);
    // Errors are counted from here on, so those raised while the report was loading do not change
    // the exit code. With 2 before and 3 after the preview, the answer is kScriptError.
    const auto errors_before = runtime.error_count();
    ScriptEnd end = ScriptEnd::done;
    bool opened = false;
    // Must be registered before f_printview is called. The window is modal, so that call does not
    // return until it closes, and the script has to run from inside this handler. The results
    // leave it through the captured end and opened.
    driver.on_modal_open(kPreviewWindow, [&](rt::Window&) {
        const rt::Ref<rt::Window> window = driver.active_window();
        opened = true;
        out << "opened " << rt::String(kPreviewWindow).to_utf8() << ": " << o.name << " (" << rows << " rows)\n";
        end = run_script(driver, window, script, out, err, offscreen ? offscreen->script_screen(out) : ScriptScreen{});
        // A script that stops on bad input may leave the window open, and the modal call would go
        // on waiting for it. The window is closed here unless the script already closed it. An
        // error of its close event is reported rather than thrown through the driver.
        if (end == ScriptEnd::bad_input && rt::is_valid(window) && window->is_open()) {
            try {
                rt::close_window(window);
            } catch (const rt::ScriptError& e) {
                runtime.report(e, u"", u"close");
            }
        }
    });
    // f_printview takes the paper first and the report second. The paper is an empty text when
    // none was given.
    std::vector<rt::Value> args{rt::String::from_utf8(o.paper),
                                rt::Value(std::static_pointer_cast<rt::Object>(bill.shared()))};
    try {
        runtime.call_global(u"f_printview", args);
    } catch (const rt::ScriptError& e) {
        runtime.report(e, u"", u"preview");
    } catch (const rt::HaltRequest&) {
        runtime.finish_halt();
    }
    // Posted events are run out while the report still exists, as they may still refer to it. Only
    // then is it destroyed.
    driver.run_to_idle();
    rt::destroy(bill);
    // The hook is removed because the runtime is not local to this function and goes on after it
    // returns.
    runtime.set_error_hook(nullptr);
    // The order of these tests ranks the outcomes: no window, bad script input, an unexpected
    // interaction or stale screen, then script errors. A run with both a script error and an
    // unexpected box therefore answers kUnexpectedInteraction.
    if (!opened) {
        err << "preview: the preview window did not open\n";
        return kLoadOrUsageError;
    }
    if (end == ScriptEnd::bad_input) return kLoadOrUsageError;
    if (end == ScriptEnd::unexpected || met || (offscreen && offscreen->stale())) return kUnexpectedInteraction;
    return runtime.error_count() != errors_before ? kScriptError : kSuccess;
}

/// The preview on the desktop until the user closes it.
int preview_on_desktop(HostApp& app, const PreviewOptions& o, std::ostream& out, std::ostream& err) {
    // Only the exit code is answered when there is no screen, because desktop_screen was given err
    // for the reason.
    std::unique_ptr<Screen> screen = desktop_screen("preview", ", or --headless --script FILE", err);
    if (!screen) return kLoadOrUsageError;
    // Declared outside the block so that it outlives the ui. The ui works through the presenter
    // that the screen owns, and the block ends it before the screen goes.
    int rc = kSuccess;
    {
        rt::Ui ui(screen->presenter());
        rt::UiScope scope(ui);
        rt::Ref<rt::DataWindow> bill;
        std::int32_t rows = 0;
        rc = open_report(app, "preview", o.name, bill, rows, out, err);
        if (rc == kSuccess) {
            // Flushed because the next call lasts until the user closes the preview, and a
            // buffered line might not appear before then.
            out << "previewing " << o.name << " (" << rows << " rows); close the preview to end\n" << std::flush;
            rc = preview_until_closed(o.paper, bill, "preview", out, err);
            rt::destroy(bill);
        }
        // Runs after a failed load too, while the ui and the screen both still exist.
        close_preview_windows(ui, *screen);
    }
    return rc;
}

}  // namespace

int print_command(HostApp& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandReport r;
    if (const int rc = open_command_report(app, {"print", "print NAME [PAPER]", 1, u"f_print"}, args, r, out, err);
        rc != kSuccess)
        return rc;
    const std::string paper = r.words.empty() ? std::string() : r.words[0];

    const spool::PrintSpooler spooler(spool::spool_settings(rt::runtime().settings()));
    // The printer is found by comparing names. If the list does not hold the default printer,
    // builtin stays false and no file is named below.
    const rt::String printer = spooler.default_printer();
    bool builtin = false;
    for (const auto& p : spooler.printers())
        if (p.name == printer) builtin = p.builtin;
    // The snapshot has to be taken before f_print runs. The new PDF is recognised only by its
    // absence from this set.
    const std::filesystem::path folder = rt::runtime().settings().builtin_folder().to_utf8();
    const auto before = files_in(folder);

    std::vector<rt::Value> call{rt::String::from_utf8(paper),
                                rt::Value(std::static_pointer_cast<rt::Object>(r.bill.shared()))};
    int rc = kSuccess;
    try {
        // Any answer but 1 is a failure. The reason is read from the report's own property, so
        // this must happen before the report is destroyed. An empty text or "!" gives no reason,
        // and the line then ends after "was not printed".
        if (!answered_one(rt::runtime().call_global(u"f_print", call))) {
            const std::string why = r.bill->describe(u"DataWindow.Print.Error").to_utf8();
            err << "print: " << r.name << " was not printed" << (why.empty() || why == "!" ? "" : ": " + why) << "\n";
            rc = kLoadOrUsageError;
        }
    } catch (const rt::ScriptError& e) {
        err << "print: " << e.text.to_utf8() << "\n";
        rc = kLoadOrUsageError;
    }
    // Success, a refusal and a script error all arrive here, so this one destroy serves the three.
    rt::destroy(r.bill);
    if (rc != kSuccess) return rc;
    out << "printed " << r.name << " (" << r.rows << " rows) to the default printer " << printer.to_utf8();
    if (!paper.empty()) out << " on paper \"" << paper << "\"";
    // The file is named only for the built-in printer, even if a PDF appeared in the folder
    // meanwhile. If the folder held a.pdf and now holds a.pdf and b.pdf, the line ends with the
    // path of b.pdf.
    if (const auto file = new_file(before, files_in(folder), ".pdf"); builtin && !file.empty())
        out << ": " << file.string();
    out << "\n";
    return kSuccess;
}

int preview_command(HostApp& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr const char* form = "preview NAME [PAPER] [--headless --script FILE | --offscreen --script FILE]";
    PreviewOptions o;
    if (auto e = parse_preview(args, o); !e.empty()) return usage(err, e, form);
    // The function and the window class are checked separately. A scripted run waits for the
    // window by this very name, so having the function alone would not be enough.
    if (auto e = missing_function(app, {u"f_printview"}); !e.empty()) {
        err << "preview: " << e << "\n";
        return kLoadOrUsageError;
    }
    if (!app.registry().find_class(kPreviewWindow)) {
        err << "preview: no library of the library list registers " << rt::String(kPreviewWindow).to_utf8() << "\n";
        return kLoadOrUsageError;
    }
    // parse_preview has made sure that no flag comes without a script, so the lack of a script
    // alone means the desktop.
    if (!o.script) return preview_on_desktop(app, o, out, err);
    // The script is read in full before Qt starts or the database opens, so a mistake in it costs
    // nothing else.
    Script script;
    if (auto e = read_script(*o.script, script); !e.empty()) {
        err << e << "\n";
        return kLoadOrUsageError;
    }
    // Qt's offscreen screen comes before anything draws text.
    std::unique_ptr<OffscreenRun> offscreen;
    // The run is owned here and outlives preview_scripted, which gets a plain pointer. For a
    // headless run that pointer is null, and the screen checks are left out there.
    if (o.offscreen) {
        std::string why;
        offscreen = OffscreenRun::start(why);
        if (!offscreen) {
            err << "preview: cannot play the script offscreen: " << why << "\n";
            return kLoadOrUsageError;
        }
    }
    return preview_scripted(app, o, script, offscreen.get(), out, err);
}

int excel_command(HostApp& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandReport r;
    if (const int rc =
            open_command_report(app, {"excel", "excel NAME [TITLE [SUBTITLE]]", 2, u"f_dwtoexcel"}, args, r, out, err);
        rc != kSuccess)
        return rc;
    // The title falls back to the report name, the subtitle to an empty text: "excel r1" exports
    // under the title r1, while "excel r1 Sales May" uses Sales and May.
    const std::string title = r.words.empty() ? r.name : r.words[0];
    const std::string subtitle = r.words.size() > 1 ? r.words[1] : std::string();
    const std::filesystem::path folder = rt::runtime().settings().office_output_folder().to_utf8();
    // Taken before the export for the same reason as in print_command: the workbook is found as
    // the file this set lacks.
    const auto before = files_in(folder);
    // The report comes first here, then the title and subtitle, whereas f_print and f_printview
    // take it last.
    std::vector<rt::Value> call{rt::Value(std::static_pointer_cast<rt::Object>(r.bill.shared())),
                                rt::Value(rt::String::from_utf8(title)), rt::Value(rt::String::from_utf8(subtitle))};
    int rc = kSuccess;
    try {
        const rt::Value answer = rt::runtime().call_global(u"f_dwtoexcel", call);
        if (!answered_one(answer)) {
            // The code only chooses the wording. A 16-bit 0 gives the message about the output
            // folder, any other code the one about the refused call. An answer of another type is
            // shown as -1.
            const int code = answer.holds<std::int16_t>() ? answer.get<std::int16_t>() : -1;
            err << "excel: " << r.name << " was not exported: "
                << (code == 0 ? "no workbook can be made in the output folder " + folder.string()
                              : std::string("the workbook refused a call of the export"))
                << " (f_dwtoexcel answered " << code << ")\n";
            rc = kLoadOrUsageError;
        }
    } catch (const rt::ScriptError& e) {
        err << "excel: " << e.text.to_utf8() << "\n";
        rc = kLoadOrUsageError;
    }
    rt::destroy(r.bill);
    if (rc != kSuccess) return rc;
    // When no new .xlsx turns up, the message names the output folder instead of a file, and the
    // command still succeeds.
    const auto file = new_file(before, files_in(folder), ".xlsx");
    out << "exported " << r.name << " (" << r.rows << " rows) to " << (file.empty() ? folder.string() : file.string())
        << "\n";
    return kSuccess;
}

}  // namespace host
