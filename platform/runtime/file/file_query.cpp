// File existence, length and deletion by name.
#include "platform/runtime/file/file_query.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/file/path.h"

namespace rt {

namespace {

// Leaves the resolved path and the stat result with the caller, so length and deletion need no
// second lookup. stat follows symbolic links: a link to a regular file counts as a file.
bool regular_file(const String& name, std::string& path, struct stat& st) {
    auto resolved = resolve_path(name);
    if (!resolved) return false;
    path = std::move(*resolved);
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool file_exists(const String& name) {
    std::string path;
    struct stat st {};
    return regular_file(name, path, st);
}

std::int64_t file_length(const String& name) {
    std::string path;
    struct stat st {};
    // -1 keeps a missing file apart from an empty one, whose length is 0.
    if (!regular_file(name, path, st)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool file_delete(const String& name) {
    std::string path;
    struct stat st {};
    return regular_file(name, path, st) && ::unlink(path.c_str()) == 0;
}

}  // namespace rt
