// Checks on host.ini before it is read: that it can be read at all, and that a file holding passwords is private.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace host {

/// The largest ini file the host reads.
inline constexpr std::uintmax_t kMostIniBytes = std::uintmax_t{16} << 20;

/// "" when the file exists, is a regular file of at most kMostIniBytes and can be read, else why not
/// ("... does not exist", "... cannot be read: ...").
std::string ini_file_problem(const std::filesystem::path& ini);

/// The warning for an ini whose database section holds a password (DbPass, LogPass or a password in DBParm)
/// while other users may read the file; "" when there is nothing to warn of. The scramble of the passwords
/// hides them from a glance only, so such a file should have mode 0600.
std::string ini_password_warning(const std::filesystem::path& ini);

}  // namespace host
