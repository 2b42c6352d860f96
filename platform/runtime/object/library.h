// Loading the libraries of a library list and calling their registration entry points.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/object/registry.h"

namespace rt {

/// The libraries a host loaded; they stay loaded as long as this lives.
class LoadedLibraries {
public:
    LoadedLibraries() = default;
    LoadedLibraries(const LoadedLibraries&) = delete;
    LoadedLibraries& operator=(const LoadedLibraries&) = delete;
    ~LoadedLibraries();

    /// Loads one library and registers what it contributes. A bare name means lib<name>.so in `dir`.
    /// Answers "" on success, else a message naming the library and what failed; a failed load registers nothing.
    std::string load(Registry& registry, const std::string& name, const std::filesystem::path& dir);
    /// Loads every entry of a ';'-separated list in order; stops at the first failure and answers its message.
    std::string load_list(Registry& registry, const std::string& list, const std::filesystem::path& dir);

private:
    std::vector<void*> handles_;
};

}  // namespace rt
