// Reading the designer script: UTF-8 check, tokens (quoted with backslash escapes), one action a line.
#include "host/designer_script.h"

#include <cstdio>
#include <new>

#include "platform/runtime/value/utf8.h"
#include "host/script_actions.h"
#include "host/script_line.h"

#include <map>
#include <sstream>

namespace host {

namespace {

using Kind = ScriptAction::Kind;

/// Where a script's text stops being UTF-8: line and column (characters) of the first bad byte, or nothing.
std::optional<std::pair<int, int>> first_bad_byte(const std::string& text) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) n = 1, cp = b;
        else if ((b & 0xE0) == 0xC0) n = 2, cp = b & 0x1Fu;
        else if ((b & 0xF0) == 0xE0) n = 3, cp = b & 0x0Fu;
        else if ((b & 0xF8) == 0xF0) n = 4, cp = b & 0x07u;
        else return std::pair{line, column};
        if (i + n > text.size()) return std::pair{line, column};
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return std::pair{line, column};
            cp = (cp << 6) | (c & 0x3Fu);
        }
        const bool overlong = (n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::pair{line, column};
        if (cp == '\n') ++line, column = 1;
        else ++column;
        i += n;
    }
    return std::nullopt;
}

/// Splits a line into tokens; answers "" or the error with its column in `at`.
std::string tokenize(const std::string& line, std::vector<Token>& tokens, int& at) {
    int column = 1;
    std::size_t i = 0;
    const auto advance = [&](std::size_t n) {
        for (std::size_t k = 0; k < n && i < line.size(); ++k, ++i)
            if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
    };
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            advance(1);
            continue;
        }
        Token t;
        t.column = column;
        if (line[i] == '"') {
            t.quoted = true;
            advance(1);
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i];
                if (c == '"') {
                    advance(1);
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i + 1 >= line.size()) break;
                    const char e = line[i + 1];
                    static const std::map<char, char> escapes{{'n', '\n'},  {'t', '\t'}, {'r', '\r'},
                                                              {'\\', '\\'}, {'"', '"'},  {'0', '\0'}};
                    const auto found = escapes.find(e);
                    if (found == escapes.end()) {
                        at = column;
                        return std::string("unknown escape \\") + e;
                    }
                    t.text += found->second;
                    advance(2);
                    continue;
                }
                t.text += c;
                ++i;
                if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
            }
            if (!closed) {
                at = t.column;
                return "the quoted text is not closed";
            }
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                at = column;
                return "a blank must follow the closing quote";
            }
        } else {
            const std::size_t from = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') advance(1);
            t.text = line.substr(from, i - from);
        }
        tokens.push_back(std::move(t));
    }
    return {};
}

std::string lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

/// True for a line whose first character after blanks is `#`.
bool comment_line(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] == '#';
}

}  // namespace

std::optional<int> key_code(const std::string& name) {
    static const std::map<std::string, int> named{{"backspace", 8}, {"tab", 9},    {"enter", 13},  {"escape", 27},
                                                  {"esc", 27},      {"space", 32}, {"pageup", 33}, {"pagedown", 34},
                                                  {"end", 35},      {"home", 36},  {"left", 37},   {"up", 38},
                                                  {"right", 39},    {"down", 40},  {"insert", 45}, {"delete", 46},
                                                  {"del", 46}};
    const std::string n = lower(name);
    if (const auto f = named.find(n); f != named.end()) return f->second;
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return 'A' + (n[0] - 'a');
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return n[0];
    if (n.size() >= 2 && n[0] == 'f') {
        const auto f = whole_number(n.substr(1));
        if (f && *f >= 1 && *f <= 12 && n[1] != '+' && n[1] != '-') return 111 + *f;
    }
    return std::nullopt;
}

std::string parse_script(const std::string& file, const std::string& text, Script& script) {
    script.file = file;
    script.actions.clear();
    const auto where = [&file](int line, int column) {
        return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
    };
    if (const auto bad = first_bad_byte(text)) return where(bad->first, bad->second) + "the script is not UTF-8";
    std::string body = text;
    if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);

    std::vector<std::vector<ScriptAction>*> open{&script.actions};
    std::vector<int> opened_at;
    std::istringstream lines(body);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (comment_line(line)) continue;  // skipped whole, whatever it holds
        std::vector<Token> tokens;
        int at = 1;
        if (auto e = tokenize(line, tokens, at); !e.empty()) return where(number, at) + e;
        if (tokens.empty()) continue;
        const Token& head = tokens[0];
        int end_column = 1;
        for (const char c : line)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\r') ++end_column;
        if (!head.quoted && head.text == "end") {
            if (tokens.size() > 1)
                return where(number, tokens[1].column) + "too many arguments: " + rt::excerpt(tokens[1].text);
            if (open.size() == 1) return where(number, head.column) + "end without in";
            open.pop_back();
            opened_at.pop_back();
            continue;
        }
        const ActionEntry* entry = head.quoted ? nullptr : find_script_action(head.text);
        if (!entry) return where(number, head.column) + "unknown action: " + rt::excerpt(head.text);
        if (entry->kind == Kind::in && open.size() > kMostNestedBlocks)
            return where(number, head.column) + "more than " + std::to_string(kMostNestedBlocks) +
                   " nested in ... end blocks";
        ScriptAction a;
        a.kind = entry->kind;
        a.entry = entry;
        a.line = number;
        LineParser p(std::move(tokens), end_column);
        a.column = p.column();
        if (!entry->parse(p, a)) return where(number, p.error_column()) + p.error();
        open.back()->push_back(std::move(a));
        if (open.back()->back().kind == Kind::in) {
            open.push_back(&open.back()->back().block);
            opened_at.push_back(number);
        }
    }
    if (open.size() > 1) return where(opened_at.back(), 1) + "in without end";
    return {};
}

std::string read_script(const std::filesystem::path& file, Script& script) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return file.string() + ": the script file does not exist";
    if (std::filesystem::is_directory(file, ec)) return file.string() + ": the script is a directory, not a file";
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return file.string() + ": the script file cannot be read";
    // Read in chunks up to one byte past the bound: an endless source (a device, a pipe) ends there.
    std::string text;
    char chunk[65536];
    bool failed = false;
    while (text.size() <= kMostScriptBytes) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, in);
        text.append(chunk, n);
        if (n < sizeof chunk) {
            failed = std::ferror(in) != 0;
            break;
        }
    }
    std::fclose(in);
    if (failed) return file.string() + ": the script file cannot be read";
    if (text.size() > kMostScriptBytes)
        return file.string() + ": the script is larger than " + std::to_string(kMostScriptBytes >> 20) + " MiB";
    try {
        return parse_script(file.string(), text, script);
    } catch (const std::bad_alloc&) {
        script.actions.clear();
        return file.string() + ": the script is too large to be held in memory";
    }
}

}  // namespace host
