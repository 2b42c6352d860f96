// The built-in printer as the user's default: a one-line file that names it.
#include "platform/spool/user_default.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/runtime/file/temporary_file.h"
#include "platform/spool/builtin_printer.h"

namespace spool {
namespace {

// Keeps the choice as the content of one small file: the built-in printer is the default exactly
// when the first line equals this name. Reading and writing both ask builtin_default_file() for
// the path, so they agree as long as the environment stays the same.
constexpr char kBuiltinName[] = "PDF";

}  // namespace

std::filesystem::path builtin_default_file() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value is passed over and HOME is tried instead.
    if (config && *config == '/') return std::filesystem::path(config) / "plandesk" / "default-printer";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".config" / "plandesk" / "default-printer";
    return {};
}

bool builtin_is_user_default() {
    const std::filesystem::path file = builtin_default_file();
    if (file.empty()) return false;
    std::ifstream in(file);
    std::string line;
    return std::getline(in, line) && line == kBuiltinName;
}

bool set_builtin_user_default(bool on) {
    const std::filesystem::path file = builtin_default_file();
    // Without a path nothing can be recorded, so clearing succeeds and setting fails.
    if (file.empty()) return !on;
    std::error_code ec;
    if (!on) {
        // Removing a file that does not exist sets no error, so clearing twice still answers true.
        std::filesystem::remove(file, ec);
        return !ec;
    }
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return false;
    return rt::write_file_whole(file, std::string(kBuiltinName) + "\n").empty();
}

}  // namespace spool
