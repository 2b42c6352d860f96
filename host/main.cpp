// The host program: `host [--ini FILE] COMMAND ...`.
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "host/host_app.h"

int main(int argc, char** argv) {
    // Whatever the input, the host ends with its own exit code and a reason, never an uncaught exception.
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        std::error_code ec;
        auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
        const auto bin_dir = ec ? std::filesystem::current_path() : self.parent_path();
        return host::host_main(args, bin_dir, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "host: out of memory\n";
    } catch (const std::exception& e) {
        std::cerr << "host: " << e.what() << "\n";
    }
    return host::kLoadOrUsageError;
}
