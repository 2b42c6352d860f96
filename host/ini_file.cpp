// The host's checks on host.ini: existence, readability and who may read the passwords it holds.
#include "host/ini_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/database.h"
#include "platform/runtime/file/ini.h"

namespace host {

namespace {

// Judges the ini file in two steps: ini_file_problem asks only the file system and returns the
// first obstacle as text, while ini_password_warning combines the permission bits with what
// holds_password finds through the ini reader. An empty string means nothing to report. The
// warning reads the content without checking size or type, so ini_file_problem should run first.
bool holds_password(const rt::String& ini) {
    for (const char16_t* key : {u"DbPass", u"LogPass"}) {
        const rt::String v = rt::ini_read(ini, kDatabaseSection, key, u"");
        if (!v.is_null() && !v.empty()) return true;
    }
    std::u16string parm = rt::ini_read(ini, kDatabaseSection, u"DBParm", u"").str();
    // Folds ASCII letters only, enough for the two lowercase words sought: "PWD=x" becomes "pwd=x"
    // and matches.
    for (auto& c : parm)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return parm.find(u"password") != std::u16string::npos || parm.find(u"pwd") != std::u16string::npos;
}

}  // namespace

std::string ini_file_problem(const std::filesystem::path& ini) {
    std::error_code ec;
    const auto status = std::filesystem::status(ini, ec);
    // Tested before ec, which may be set for a missing file too and would then give the other
    // message.
    if (status.type() == std::filesystem::file_type::not_found)
        return "the ini file " + ini.string() + " does not exist";
    if (ec) return "the ini file " + ini.string() + " cannot be read: " + ec.message();
    if (status.type() == std::filesystem::file_type::directory)
        return "the ini file " + ini.string() + " cannot be read: it is a directory";
    // The ini reader takes the file whole: a device or a pipe could feed it without end.
    if (status.type() != std::filesystem::file_type::regular)
        return "the ini file " + ini.string() + " cannot be read: it is not a regular file";
    if (const auto size = std::filesystem::file_size(ini, ec); !ec && size > kMostIniBytes)
        return "the ini file " + ini.string() + " cannot be read: it is larger than " +
               std::to_string(kMostIniBytes >> 20) + " MiB";
    // The status query needs no read permission on the file itself; opening it shows whether this
    // process may read it.
    const int fd = ::open(ini.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "the ini file " + ini.string() + " cannot be read: " + std::strerror(errno);
    ::close(fd);
    return {};
}

std::string ini_password_warning(const std::filesystem::path& ini) {
    struct stat st {};
    // Mode 0640 & 0044 leaves 0040 and goes on; 0600 leaves 0 and returns before the ini is
    // parsed.
    if (::stat(ini.c_str(), &st) != 0 || (st.st_mode & (S_IRGRP | S_IROTH)) == 0) return {};
    if (!holds_password(rt::String::from_utf8(ini.string()))) return {};
    return ini.string() +
           " holds database passwords and other users may read it; the passwords are only "
           "obfuscated, not protected: make the file private (chmod 600 " +
           ini.string() + ")";
}

}  // namespace host
