// File names with "\" separators and case-insensitive fallback lookup.
#include "platform/runtime/file/path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/runtime/value/ascii.h"

namespace rt {

namespace {

// lstat does not follow links, so a symbolic link whose target is gone still counts as existing
// and keeps its spelling.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool same_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

// The entry of `dir` that equals `name` ignoring ASCII case; the smallest such name when several do.
std::optional<std::string> find_ignoring_case(const std::string& dir, const std::string& name) {
    // A folder that cannot be opened counts as holding no match; the handle is closed on either
    // way out.
    const std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.empty() ? "." : dir.c_str()), ::closedir);
    if (!d) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* e = ::readdir(d.get())) {
        const std::string entry = e->d_name;
        // readdir gives no fixed order, so the bytewise smallest match is taken to keep the answer
        // stable: with "A.txt" and "a.txt" present, "A.TXT" gives "A.txt".
        if (same_ignoring_case(entry, name) && (!best || entry < *best)) best = entry;
    }
    return best;
}

}  // namespace

std::optional<std::string> resolve_path(const String& name) {
    if (name.is_null() || name.empty() || name.view().find(u'\0') != std::u16string_view::npos) return std::nullopt;
    std::string path = name.to_utf8();
    std::replace(path.begin(), path.end(), '\\', '/');
    if (exists(path)) return path;

    std::vector<std::string> parts;
    // The "<=" admits an empty last part after a trailing slash; empty parts, also from "a//b",
    // are skipped below.
    for (std::size_t start = 0; start <= path.size();) {
        const auto slash = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    std::string built = path.front() == '/' ? "/" : "";
    bool found = true;  // every component so far exists
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty()) continue;
        std::string next = built.empty() || built.back() == '/' ? built + part : built + "/" + part;
        // After the first component without a match the lookups stop, since nothing can exist
        // beneath it: "RES\new\x.bmp" with a folder "res" becomes "res/new/x.bmp".
        if (found && !exists(next) && part != "." && part != "..") {
            if (auto match = find_ignoring_case(built, part))
                next = built.empty() || built.back() == '/' ? built + *match : built + "/" + *match;
            else found = false;
        }
        built = std::move(next);
    }
    // The split lost a trailing slash, so it is put back.
    if (!path.empty() && path.back() == '/') built += '/';
    return built;
}

}  // namespace rt
