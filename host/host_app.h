// The host application: reads host.ini, loads the libraries of its library list and runs a command.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/object/library.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/object/runtime.h"

namespace host {
class HostGlobals;
}

namespace host {

/// Exit codes of the host's commands.
enum Exit : int { kSuccess = 0, kScriptError = 1, kLoadOrUsageError = 2, kUnexpectedInteraction = 3 };

class HostApp {
public:
    /// `bin_dir` is where bare library names are looked for (the host's own folder).
    explicit HostApp(std::filesystem::path bin_dir);
    ~HostApp();
    HostApp(const HostApp&) = delete;
    HostApp& operator=(const HostApp&) = delete;

    /// Puts settings.ini of the working directory in use, registers the host's own entries (library "host"),
    /// reads the ini file and loads its library list; answers "" or the error message.
    std::string load(const std::filesystem::path& ini);
    /// Values of settings.ini that could not be used (their defaults are in use), one text each.
    const std::vector<std::string>& warnings() const { return warnings_; }

    /// Connects `sqlca` from the ini's database section (the demo file when it has none) and prepares the
    /// demo database; prints what it did to `out` when `verbose`. Answers the exit code.
    int open_database(std::ostream& out, std::ostream& err, bool verbose);

    /// Runs one command line (without the options); writes results to out, errors to err; answers the exit code.
    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    rt::Registry& registry() { return registry_; }
    HostGlobals& globals() { return *globals_; }
    const std::filesystem::path& ini_path() const { return ini_; }

private:
    int list(std::ostream& out);

    std::filesystem::path bin_dir_;
    std::filesystem::path ini_;
    rt::LoadedLibraries libraries_;  // unloaded last: the registry holds code of the libraries
    rt::Registry registry_;
    rt::Runtime::Scope runtime_;            // freed after the globals: posted events may hold objects of the libraries
    std::unique_ptr<HostGlobals> globals_;  // freed first: withdrawn from the runtime, sqlca disconnected
    std::vector<std::string> warnings_;
};

/// From now on each script error the runtime reports goes to `err` as "script error CODE in CLASS.EVENT: TEXT"
/// (without "in ..." when no class is named).
void print_script_errors(rt::Runtime& runtime, std::ostream& err);

/// The whole program: parses `--ini FILE`, loads, runs the command; answers the exit code.
int host_main(const std::vector<std::string>& argv, const std::filesystem::path& bin_dir, std::ostream& out,
              std::ostream& err);

}  // namespace host
