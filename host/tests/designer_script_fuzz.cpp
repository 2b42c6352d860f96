// Feeds arbitrary bytes to the designer script reader: it answers a script or an error naming a line, never a
// crash or a read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/designer_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    host::Script script;
    const std::string error = host::parse_script("f.txt", text, script);
    if (!error.empty() && error.rfind("f.txt:", 0) != 0) std::abort();  // every error names the file and line
    return 0;
}
