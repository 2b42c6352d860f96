// The host's library loading and its commands.
#include "host/host_app.h"

#include <ostream>

#include "host/call_command.h"
#include "platform/runtime/file/ini.h"
#include "platform/runtime/object/runtime.h"

namespace host {

HostApp::HostApp(std::filesystem::path bin_dir) : bin_dir_(std::move(bin_dir)) {}

HostApp::~HostApp() = default;

std::string HostApp::load(const std::filesystem::path& ini) {
    ini_ = ini;
    const rt::String file = rt::String::from_utf8(ini.string());
    const rt::String missing = rt::String::null();
    const rt::String list = rt::ini_read(file, u"host", u"libraries", missing);
    if (list.is_null()) return "no library list: key libraries of section [host] is missing in " + ini.string();
    runtime_.runtime().set_registry(&registry_);
    return libraries_.load_list(registry_, list.to_utf8(), bin_dir_);
}

int HostApp::list(std::ostream& out) {
    for (const auto& lib : registry_.libraries()) {
        const auto entries = registry_.entries_of(lib);
        out << lib << ": " << (entries.empty() ? "registers nothing" : std::to_string(entries.size()) + " entries")
            << "\n";
        for (const auto& e : entries) out << "  " << e << "\n";
    }
    return kSuccess;
}

int HostApp::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "usage: host [--ini FILE] list | call FUNCTION ARG...\n";
        return kLoadOrUsageError;
    }
    if (args[0] == "list") return list(out);
    if (args[0] == "call") return call_command(registry_, {args.begin() + 1, args.end()}, out, err);
    err << "unknown command: " << args[0] << "\n";
    return kLoadOrUsageError;
}

int host_main(const std::vector<std::string>& argv, const std::filesystem::path& bin_dir, std::ostream& out,
              std::ostream& err) {
    std::filesystem::path ini = "host.ini";
    std::vector<std::string> args;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        if (argv[i] == "--ini") {
            if (i + 1 >= argv.size()) {
                err << "--ini needs a file name\n";
                return kLoadOrUsageError;
            }
            ini = argv[++i];
        } else {
            args.push_back(argv[i]);
        }
    }
    HostApp app(bin_dir);
    if (auto e = app.load(ini); !e.empty()) {
        err << e << "\n";
        return kLoadOrUsageError;
    }
    return app.run(args, out, err);
}

}  // namespace host
