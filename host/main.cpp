// The host program: `host [--ini FILE] COMMAND ...`.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "host/host_app.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto bin_dir = ec ? std::filesystem::current_path() : self.parent_path();
    return host::host_main(args, bin_dir, std::cout, std::cerr);
}
