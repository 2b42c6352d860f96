// PDF files read back in tests with poppler's tools: the text of a page and the page count.
#pragma once

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace render::testing {

/// What a shell command writes to its standard output; "" when it cannot run.
inline std::string command_output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

/// The text of one page (1-based), in reading order or, with `layout`, kept in its columns.
inline std::string pdf_page_text(const std::filesystem::path& pdf, int page, bool layout = false) {
    return command_output(std::string("pdftotext -q -enc UTF-8 ") + (layout ? "-layout " : "") + "-f " +
                          std::to_string(page) + " -l " + std::to_string(page) + " " + quoted(pdf) + " -");
}

/// The text of the whole file.
inline std::string pdf_text(const std::filesystem::path& pdf) {
    return command_output("pdftotext -q -enc UTF-8 " + quoted(pdf) + " -");
}

/// The page count pdfinfo reports; -1 for a file it cannot read.
inline int pdf_page_count(const std::filesystem::path& pdf) {
    std::smatch m;
    const std::string info = command_output("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    if (!std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) return -1;
    return std::stoi(m[1]);
}

}  // namespace render::testing
