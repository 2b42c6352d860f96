// Writing through a temporary name, and clearing the temporaries that ended processes left behind.
#include "platform/runtime/file/temporary_file.h"

#include <fcntl.h>
#include <csignal>  // kill
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace rt {
namespace {

constexpr std::string_view kMark = ".part-";

// The process id of a temporary's name, or 0 when the name is no temporary.
pid_t owner_of(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    // Searching from the end finds the mark that temporary_name appended, even when the target's
    // own name holds one: ".a.part-1.part-77" belongs to 77.
    const auto at = name.rfind(kMark);
    if (at == std::string::npos || at == 0) return 0;
    const char* first = name.data() + at + kMark.size();
    const char* last = name.data() + name.size();
    long pid = 0;
    const auto [end, ec] = std::from_chars(first, last, pid);
    // Zero and negative ids must not reach kill, where they address process groups; the upper
    // bound keeps the cast to pid_t exact.
    if (ec != std::errc() || end != last || first == last || pid <= 0 || pid > 0x3fffffff) return 0;
    return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and just tests the id. EPERM means the process exists but belongs to
// someone else. A reused id also counts as alive, so such a file stays.
bool alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::string reason(int code) { return std::generic_category().message(code); }

}  // namespace

// Staying in the target's folder keeps both names on one file system, which rename needs.
std::filesystem::path temporary_name(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    return folder / ("." + target.filename().string() + std::string(kMark) + std::to_string(::getpid()));
}

void remove_stale_temporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const pid_t pid = owner_of(it->path().filename().string());
        // Files with this process's own id may still be in the middle of being written.
        if (pid == 0 || pid == ::getpid() || alive(pid)) continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored)) std::filesystem::remove(it->path(), ignored);
    }
}

std::string publish_temporary(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (!ec) return {};
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return ec.message();
}

std::string write_file_whole(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    // Checked first, because renaming a file onto a folder would fail only after all the content
    // was written.
    if (std::filesystem::is_directory(target, ec)) return reason(EISDIR);
    remove_stale_temporaries(folder);
    const std::filesystem::path temporary = temporary_name(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return reason(errno);
    std::string why;
    // write may take fewer bytes than asked, so the loop goes on from `done`. An interrupted call
    // is repeated, and a result of 0 becomes EIO rather than an endless loop. Empty content skips
    // the loop and publishes an empty file.
    for (std::size_t done = 0; done < bytes.size() && why.empty();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) why = reason(n < 0 ? errno : EIO);
        else done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (why.empty() && ::fsync(fd) != 0) why = reason(errno);
    // close can report a late write error; an earlier reason takes precedence.
    if (::close(fd) != 0 && why.empty()) why = reason(errno);
    if (!why.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return why;
    }
    return publish_temporary(temporary, target);
}

}  // namespace rt
