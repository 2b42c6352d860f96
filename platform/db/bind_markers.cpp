// The one scanner of bind markers, shared by the drivers' marker rewriting and the reports' retrieval.
#include "platform/db/bind_markers.h"

namespace db {
namespace {

// Names are ASCII letters, digits and '_', or any character beyond ASCII (UTF-8 bytes).
bool name_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool name_char(char c) { return name_start(c) || (c >= '0' && c <= '9'); }

// The end of the quoted part that opens at `i` with `open`.
std::size_t quoted_end(std::string_view sql, std::size_t i, char open) {
    const char close = open == '[' ? ']' : open;
    std::size_t j = i + 1;
    while (j < sql.size()) {
        if (sql[j] == close) {
            if (close != ']' && j + 1 < sql.size() && sql[j + 1] == close) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return sql.size();
}

}  // namespace

std::vector<BindMarker> bind_markers(std::string_view sql) {
    std::vector<BindMarker> out;
    const std::size_t n = sql.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = sql[i];
        const char next = i + 1 < n ? sql[i + 1] : '\0';
        if (c == '\'' || c == '"' || c == '[') {
            i = quoted_end(sql, i, c);
        } else if (c == '-' && next == '-') {
            const std::size_t eol = sql.find('\n', i);
            i = eol == std::string_view::npos ? n : eol;
        } else if (c == '/' && next == '*') {
            const std::size_t close = sql.find("*/", i + 2);
            i = close == std::string_view::npos ? n : close + 2;
        } else if (c == ':' && next == ':') {
            i += 2;
        } else if (c == ':' && name_start(next)) {
            std::size_t j = i + 1;
            while (j < n && name_char(sql[j])) ++j;
            out.push_back({i, j, std::string(sql.substr(i + 1, j - i - 1))});
            i = j;
        } else if (c == '?') {
            out.push_back({i, i + 1, {}});
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

}  // namespace db
