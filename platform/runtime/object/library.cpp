// dlopen-based loading of the deliverables; each exports rt_library_register.
#include "platform/runtime/object/library.h"

#include <dlfcn.h>

namespace rt {

namespace {
// Only spaces and tabs count as blanks; text made of nothing else gives "", which load_list skips.
std::string trim_blanks(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}
}  // namespace

LoadedLibraries::~LoadedLibraries() {
    // Libraries are unloaded in reverse order; their registrations must be gone with the registry first.
    for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) dlclose(*it);
}

std::string LoadedLibraries::load(Registry& registry, const std::string& name, const std::filesystem::path& dir) {
    // A name with neither a slash nor ".so" is bare: orders with dir /app opens /app/liborders.so
    // and registers as orders. Otherwise the name is itself the path, so x/liba.so registers as
    // liba and dir is not used.
    const bool bare = name.find('/') == std::string::npos && name.find(".so") == std::string::npos;
    const std::filesystem::path file = bare ? dir / ("lib" + name + ".so") : std::filesystem::path(name);
    const std::string library = bare ? name : file.stem().string();
    for (const auto& l : registry.libraries())
        if (l == library) return "library " + library + " is listed twice";
    // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL
    // keeps one library's symbols out of the lookup of those loaded later.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return "cannot load library " + library + " (" + file.string() + "): " + (why ? why : "unknown error");
    }
    using Entry = int (*)(Registry&);
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "rt_library_register"));
    if (!entry) {
        dlclose(handle);
        return "library " + library + " (" + file.string() + ") has no entry point rt_library_register";
    }
    // The registry files each entry under the library begun last, so this must precede the entry
    // call.
    registry.begin_library(library);
    try {
        const int rc = entry(registry);
        if (rc < 0) {
            // Registrations can hold code from the library, so they go before dlclose unmaps it.
            registry.remove_library(library);
            dlclose(handle);
            return "library " + library + " failed to register (code " + std::to_string(rc) + ")";
        }
    } catch (const std::exception& e) {
        registry.remove_library(library);
        dlclose(handle);
        return "library " + library + " failed to load: " + e.what();
    }
    handles_.push_back(handle);
    return {};
}

std::string LoadedLibraries::load_list(Registry& registry, const std::string& list, const std::filesystem::path& dir) {
    std::size_t start = 0;
    // Equality lets a trailing separator through: for "a;" start reaches 2, substr gives "" and
    // the loop ends.
    while (start <= list.size()) {
        const auto end = list.find(';', start);
        const std::string name = trim_blanks(list.substr(start, end == std::string::npos ? end : end - start));
        if (!name.empty()) {
            // Libraries loaded earlier in the list stay loaded and registered when a later one
            // fails.
            if (auto err = load(registry, name, dir); !err.empty()) return err;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

}  // namespace rt
