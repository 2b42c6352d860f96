// Finding password values in DBParm and connection strings, and masking them in shown texts.
#include "platform/db/secret_text.h"

#include <algorithm>

#include "platform/runtime/value/ascii.h"

namespace db {
namespace {

bool key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// One `key = value` pair found in a parameter text: where its value stands.
struct Pair {
    std::string key;          // lower case
    std::size_t value_begin;  // the value's text, quotes and braces included
    std::size_t value_end;
    std::string value;  // without quotes or braces
};

bool is_secret_key(const std::string& k) {
    return k == "pwd" || k == "passwd" || ends_with(k, "password") || ends_with(k, "pass");
}

// Reads the password pairs of DBParm (`a='x', password='y'`) or of a connection string (`A=x;PWD={y}`).
// Other values are read on, so a connection string quoted inside DBParm gives its pairs as well.
std::vector<Pair> secret_pairs(std::string_view t) {
    std::vector<Pair> out;
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n) {
        if (!key_char(t[i])) {
            ++i;
            continue;
        }
        Pair p;
        while (i < n && key_char(t[i])) p.key += rt::ascii_lower(t[i++]);
        std::size_t j = i;
        while (j < n && blank(t[j])) ++j;
        if (j >= n || t[j] != '=') {
            i = j;
            continue;
        }
        ++j;
        while (j < n && blank(t[j])) ++j;
        if (!is_secret_key(p.key)) {
            i = j;
            continue;
        }
        p.value_begin = j;
        if (j < n && (t[j] == '\'' || t[j] == '"' || t[j] == '{')) {
            const char close = t[j] == '{' ? '}' : t[j];
            ++j;
            while (j < n) {
                if (t[j] == close) {
                    if (j + 1 < n && t[j + 1] == close) {
                        p.value += close;
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                p.value += t[j++];
            }
        } else {
            while (j < n && t[j] != ',' && t[j] != ';' && !blank(t[j])) p.value += t[j++];
        }
        p.value_end = j;
        i = j;
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

bool secret_key(std::string_view key) {
    std::string k;
    for (char c : key) k += rt::ascii_lower(c);
    return is_secret_key(k);
}

std::string masked_parameters(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (const Pair& p : secret_pairs(text)) {
        out.append(text.substr(copied, p.value_begin - copied));
        out += "***";
        copied = p.value_end;
    }
    out.append(text.substr(copied));
    return out;
}

std::vector<std::string> connection_secrets(std::string_view db_pass, std::string_view log_pass,
                                            std::string_view dbparm) {
    std::vector<std::string> out;
    for (std::string_view s : {db_pass, log_pass})
        if (!s.empty()) out.emplace_back(s);
    for (const Pair& p : secret_pairs(dbparm))
        if (!p.value.empty()) out.push_back(p.value);
    return out;
}

std::string without_secrets(std::string text, const std::vector<std::string>& secrets) {
    std::vector<std::string> longest_first = secrets;
    std::sort(longest_first.begin(), longest_first.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& secret : longest_first) {
        if (secret.empty()) continue;
        for (std::size_t p = text.find(secret); p != std::string::npos; p = text.find(secret, p + 3))
            text.replace(p, secret.size(), "***");
    }
    return text;
}

}  // namespace db
