// Reading the designer script: UTF-8 check, tokens (quoted with backslash escapes), one action a line.
#include "host/designer_script.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace host {

namespace {

struct Token {
    std::string text;
    int column = 1;
    bool quoted = false;
};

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
                    static const std::map<char, char> escapes{{'n', '\n'}, {'t', '\t'}, {'r', '\r'},
                                                              {'\\', '\\'}, {'"', '"'}, {'0', '\0'}};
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

std::optional<int> whole_number(const std::string& s) {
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

std::string lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

/// One line's parse: the tokens, a cursor and the error with its column.
class LineParser {
public:
    LineParser(std::vector<Token> tokens, int end_column) : tokens_(std::move(tokens)), end_(end_column) {}

    bool done() const { return next_ >= tokens_.size(); }
    int column() const { return done() ? end_ : tokens_[next_].column; }
    const Token* peek() const { return done() ? nullptr : &tokens_[next_]; }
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
            fail(at, what + " must be a whole number" + (lowest > 0 ? " from " + std::to_string(lowest) : "") +
                         ": " + t->text);
            return std::nullopt;
        }
        return n;
    }
    bool end() {
        if (done()) return true;
        fail(tokens_[next_].column, "too many arguments: " + tokens_[next_].text);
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

using Kind = ScriptAction::Kind;

const std::map<std::string, Kind>& actions() {
    static const std::map<std::string, Kind> m{
        {"press", Kind::press},         {"move", Kind::move},     {"release", Kind::release},
        {"click", Kind::click},         {"dblclick", Kind::dblclick}, {"rclick", Kind::rclick},
        {"key", Kind::key},             {"menu", Kind::menu},     {"toolbar", Kind::toolbar},
        {"button", Kind::button},       {"tab", Kind::tab},       {"type", Kind::type},
        {"answer", Kind::answer},       {"save-dialog", Kind::save_dialog}, {"open-dialog", Kind::open_dialog},
        {"popup", Kind::popup},         {"in", Kind::in},         {"print", Kind::print},
        {"wait", Kind::wait}};
    return m;
}

bool parse_point(LineParser& p, ScriptAction& a) {
    const int at = p.column();
    const Token* first = p.peek();
    if (!first) return p.fail(at, "missing argument: X Y or @NAME"), false;
    if (!first->quoted && first->text.size() > 1 && first->text[0] == '@') {
        a.point.object = first->text.substr(1);
        p.take("@NAME");
    } else {
        const auto x = p.number("X", -1000000);
        if (!x) return false;
        const auto y = p.number("Y", -1000000);
        if (!y) return false;
        a.point.x = *x;
        a.point.y = *y;
    }
    while (const Token* m = p.peek()) {
        if (m->quoted || (m->text != "ctrl" && m->text != "shift")) break;
        (m->text == "ctrl" ? a.ctrl : a.shift) = true;
        p.take("");
    }
    return p.end();
}

bool parse_key(LineParser& p, ScriptAction& a) {
    const int at = p.column();
    const Token* t = p.take("KEY");
    if (!t) return false;
    std::string chord = lower(t->text);
    std::size_t plus;
    while ((plus = chord.find('+')) != std::string::npos && plus + 1 < chord.size()) {
        const std::string mod = chord.substr(0, plus);
        if (mod == "ctrl") a.ctrl = true;
        else if (mod == "shift") a.shift = true;
        else return p.fail(at, "unknown modifier: " + mod + " (ctrl or shift)");
        chord = chord.substr(plus + 1);
    }
    const auto code = key_code(chord);
    if (!code) return p.fail(at, "unknown key: " + chord);
    a.key = *code;
    if (const Token* r = p.peek(); r && !r->quoted && r->text == "repeat") {
        p.take("");
        const auto n = p.number("the repeat count", 1);
        if (!n) return false;
        a.repeat = *n;
    }
    return p.end();
}

/// An unquoted `word` given instead of the argument means "none" (answers an empty text).
bool parse_or(LineParser& p, ScriptAction& a, const std::string& what, const char* word) {
    const Token* t = p.take(what);
    if (!t) return false;
    a.text = !t->quoted && t->text == word ? std::string() : t->text;
    return p.end();
}

bool parse_print(LineParser& p, ScriptAction& a) {
    const int at = p.column();
    const Token* t =
        p.take("what to print (syntax, describe EXPR, title, status, selection, boxes, modified, picture FILE)");
    if (!t) return false;
    a.text = t->text;
    if (a.text == "describe" || a.text == "picture") {
        const Token* e = p.take(a.text == "describe" ? "EXPR" : "FILE");
        if (!e) return false;
        a.value = e->text;
    } else if (a.text != "syntax" && a.text != "title" && a.text != "status" && a.text != "selection" &&
               a.text != "boxes" && a.text != "modified") {
        return p.fail(at, "cannot print " + a.text +
                              " (syntax, describe EXPR, title, status, selection, boxes, modified or picture FILE)");
    }
    return p.end();
}

bool parse_arguments(LineParser& p, ScriptAction& a) {
    switch (a.kind) {
        case Kind::press:
        case Kind::move:
        case Kind::release:
        case Kind::click:
        case Kind::dblclick:
        case Kind::rclick: return parse_point(p, a);
        case Kind::key: return parse_key(p, a);
        case Kind::menu:
        case Kind::toolbar:
        case Kind::button:
        case Kind::in: {
            const Token* t = p.take(a.kind == Kind::menu ? "PATH" : a.kind == Kind::in ? "CLASS" : "ITEM");
            if (!t) return false;
            a.text = t->text;
            return p.end();
        }
        case Kind::tab: {
            const auto n = p.number("N", 1);
            if (!n) return false;
            a.number = *n;
            return p.end();
        }
        case Kind::type: {
            const Token* c = p.take("CONTROL");
            if (!c) return false;
            a.text = c->text;
            const Token* t = p.take("TEXT");
            if (!t) return false;
            a.value = t->text;
            return p.end();
        }
        case Kind::answer: {
            const Token* t = p.take("TEXT-PART");
            if (!t) return false;
            a.text = t->text;
            const auto n = p.number("BUTTON", 1);
            if (!n) return false;
            a.number = *n;
            return p.end();
        }
        case Kind::save_dialog:
        case Kind::open_dialog: return parse_or(p, a, "PATH or cancel", "cancel");
        case Kind::popup: return parse_or(p, a, "ITEM or none", "none");
        case Kind::print: return parse_print(p, a);
        case Kind::wait: return p.end();
    }
    return false;
}

}  // namespace

std::optional<int> key_code(const std::string& name) {
    static const std::map<std::string, int> named{
        {"backspace", 8}, {"tab", 9},       {"enter", 13},   {"escape", 27}, {"esc", 27},   {"space", 32},
        {"pageup", 33},   {"pagedown", 34}, {"end", 35},     {"home", 36},   {"left", 37},  {"up", 38},
        {"right", 39},    {"down", 40},     {"insert", 45},  {"delete", 46}, {"del", 46}};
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
        std::vector<Token> tokens;
        int at = 1;
        if (auto e = tokenize(line, tokens, at); !e.empty()) return where(number, at) + e;
        if (tokens.empty() || (!tokens[0].quoted && tokens[0].text[0] == '#')) continue;
        const Token& head = tokens[0];
        int end_column = 1;
        for (const char c : line)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\r') ++end_column;
        if (!head.quoted && head.text == "end") {
            if (tokens.size() > 1) return where(number, tokens[1].column) + "too many arguments: " + tokens[1].text;
            if (open.size() == 1) return where(number, head.column) + "end without in";
            open.pop_back();
            opened_at.pop_back();
            continue;
        }
        const auto kind = actions().find(head.text);
        if (head.quoted || kind == actions().end()) return where(number, head.column) + "unknown action: " + head.text;
        ScriptAction a;
        a.kind = kind->second;
        a.line = number;
        LineParser p(std::move(tokens), end_column);
        a.column = p.column();
        if (!parse_arguments(p, a)) return where(number, p.error_column()) + p.error();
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
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.string() + ": the script file cannot be read";
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return file.string() + ": the script file cannot be read";
    return parse_script(file.string(), text, script);
}

}  // namespace host
