// One line of a designer script as the action parsers read it: its tokens and a cursor over them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/value/utf8.h"

namespace host {

struct Token {
    std::string text;
    int column = 1;
    bool quoted = false;
};

/// A whole number of at most nine digits with an optional sign, or nothing.
inline std::optional<int> whole_number(const std::string& s) {
    if (s.empty() || s.size() > 9) return std::nullopt;
    std::size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    int n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        n = n * 10 + (s[i] - '0');
    }
    return s[0] == '-' ? -n : n;
}

/// The tokens after the action's name, a cursor and the first error with its column.
class LineParser {
public:
    LineParser(std::vector<Token> tokens, int end_column) : tokens_(std::move(tokens)), end_(end_column) {}

    bool done() const { return next_ >= tokens_.size(); }
    int column() const { return done() ? end_ : tokens_[next_].column; }
    const Token* peek(std::size_t ahead = 0) const {
        return next_ + ahead < tokens_.size() ? &tokens_[next_ + ahead] : nullptr;
    }
    /// The next token, or an error naming what is missing.
    const Token* take(const std::string& what) {
        if (done()) return fail(end_, "missing argument: " + what), nullptr;
        return &tokens_[next_++];
    }
    std::optional<int> number(const std::string& what, int lowest) {
        const int at = column();
        const Token* t = take(what);
        if (!t) return std::nullopt;
        const auto n = whole_number(t->text);
        if (!n || *n < lowest) {
            fail(at, what + " must be a whole number" + (lowest > 0 ? " from " + std::to_string(lowest) : "") + ": " +
                         rt::excerpt(t->text));
            return std::nullopt;
        }
        return n;
    }
    /// True when no argument is left, else the error.
    bool end() {
        if (done()) return true;
        fail(tokens_[next_].column, "too many arguments: " + rt::excerpt(tokens_[next_].text));
        return false;
    }
    bool fail(int column, std::string message) {
        if (error_.empty()) {
            error_ = std::move(message);
            error_column_ = column;
        }
        return false;
    }
    const std::string& error() const { return error_; }
    int error_column() const { return error_column_; }

private:
    std::vector<Token> tokens_;
    std::size_t next_ = 1;  // after the action
    int end_;
    std::string error_;
    int error_column_ = 1;
};

}  // namespace host
