// Shared set-up of the render tests: the shipped face mapping pinned, the application started,
// and an output folder under the build tree.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/render/testing/offscreen.h"

namespace render::testing {

inline void start() { start_offscreen(); }

/// The output folder of this test process: ctest runs tests in parallel processes that write files of the
/// same names, so each process has a folder of its own.
inline std::filesystem::path output_dir() {
    std::filesystem::path dir = std::filesystem::path(RENDER_TEST_OUTPUT_DIR) / std::to_string(getpid());
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace render::testing
