// Ini file reading and writing (UTF-8, optional BOM).
#include "platform/runtime/file/ini.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/runtime/object/registry.h"

namespace rt {

namespace {

std::string read_all(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
    return s;
}

std::vector<std::string> split_lines(const std::string& s) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < s.size()) {
        auto end = s.find('\n', start);
        std::string line = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::u16string folded(const std::string& s) { return fold_name(String::from_utf8(s).view()); }

// The section name of a "[name]" line, or nothing.
bool section_of(const std::string& line, std::string& name) {
    const std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    name = trim(t.substr(1, t.size() - 2));
    return true;
}

// Splits "key = value" (value keeps trailing blanks); false for comments and other lines.
bool key_of(const std::string& line, std::string& key, std::string& value) {
    const std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') return false;
    const auto eq = line.find('=');
    if (eq == std::string::npos) return false;
    key = trim(line.substr(0, eq));
    std::string v = line.substr(eq + 1);
    v.erase(0, v.find_first_not_of(" \t") == std::string::npos ? v.size() : v.find_first_not_of(" \t"));
    value = v;
    return !key.empty();
}

}  // namespace

String ini_read(const String& file, const String& section, const String& key, const String& default_value) {
    bool ok = false;
    const std::string text = read_all(file.to_utf8(), ok);
    if (!ok) return default_value;
    const auto want_section = fold_name(section.view());
    const auto want_key = fold_name(key.view());
    bool in_section = false;
    for (const auto& line : split_lines(text)) {
        std::string name, k, v;
        if (section_of(line, name)) {
            in_section = folded(name) == want_section;
        } else if (in_section && key_of(line, k, v) && folded(k) == want_key) {
            return String::from_utf8(v);
        }
    }
    return default_value;
}

int ini_write(const String& file, const String& section, const String& key, const String& value) {
    bool ok = false;
    const std::string text = read_all(file.to_utf8(), ok);
    std::vector<std::string> lines = ok ? split_lines(text) : std::vector<std::string>{};
    const auto want_section = fold_name(section.view());
    const auto want_key = fold_name(key.view());
    const std::string entry = key.to_utf8() + "=" + value.to_utf8();
    bool in_section = false;
    std::size_t section_end = lines.size();
    bool found_section = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string name, k, v;
        if (section_of(lines[i], name)) {
            if (in_section) { section_end = i; break; }
            in_section = folded(name) == want_section;
            found_section = found_section || in_section;
        } else if (in_section && key_of(lines[i], k, v) && folded(k) == want_key) {
            lines[i] = entry;
            section_end = lines.size() + 1;  // written in place
            break;
        }
    }
    if (section_end <= lines.size()) {
        if (!found_section) {
            lines.push_back("[" + section.to_utf8() + "]");
            lines.push_back(entry);
        } else {
            // Insert after the last non-blank line of the section.
            std::size_t at = section_end;
            while (at > 0 && trim(lines[at - 1]).empty()) --at;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
        }
    }
    const std::string path = file.to_utf8();
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return -1;
        for (const auto& l : lines) out << l << "\r\n";
        if (!out.flush()) return -1;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return -1;
    }
    return 1;
}

}  // namespace rt
