// Bind markers, DBParm, procedure declarations and value texts of the database layer.
#include "platform/db/statement_text.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/db/bind_markers.h"
#include "platform/db/secret_text.h"
#include "platform/runtime/value/ascii.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/machine_text.h"

namespace db {
namespace {

// Rewrites SQL and connection-parameter text for the drivers and converts runtime values to and
// from text. The statement functions scan a string_view by position and return new strings, while
// the yes/no tests look at leading words after trimming. The parsers return nullopt on malformed
// input; the DBParm and procedure parsers also fill an error text. Dates and times are read by
// small readers that share one advancing position, and the public parse functions then require
// that the whole text was consumed. Nothing here keeps state between calls.
bool ident_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool ident_char(char c) {
    // Bytes from 0x80 up count as name characters, so a multi-byte UTF-8 name is not cut in the
    // middle.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
std::string lower(std::string_view s) { return rt::ascii_folded(s); }
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
// `word` must be given in lower case, because just `s` is folded. The character after the word
// must not continue a name, so "selected" does not match "select".
bool starts_with_word(std::string_view s, std::string_view word) {
    if (s.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (rt::ascii_lower(s[i]) != word[i]) return false;
    return s.size() == word.size() || !ident_char(s[word.size()]);
}

}  // namespace

// Copies the text between markers unchanged and numbers the markers from 1 in order of appearance.
// With Dollar, "b = :id AND c = ?" becomes "b = $1 AND c = $2". A name used twice gets two
// numbers, so values must be supplied per place, not per name.
MarkedSql mark_binds(std::string_view sql, MarkerStyle style) {
    MarkedSql out;
    out.sql.reserve(sql.size() + 8);
    std::size_t copied = 0;
    for (const BindMarker& m : bind_markers(sql)) {
        // `copied` is the end of the previous marker. The subtraction is unsigned, so it relies on
        // bind_markers returning ascending markers that do not overlap.
        out.sql.append(sql.substr(copied, m.begin - copied));
        ++out.markers;
        if (style == MarkerStyle::Question) out.sql += '?';
        else out.sql += '$' + std::to_string(out.markers);
        copied = m.end;
    }
    // The tail after the last marker; with no markers at all this copies the whole statement.
    out.sql.append(sql.substr(copied));
    return out;
}

std::string without_into(std::string_view sql) {
    const std::size_t n = sql.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {  // skip quoted text
            // A doubled quote inside a text reads as one text closing and the next opening at
            // once, so 'it''s' is skipped correctly. An unclosed quote ends the search and the
            // statement comes back unchanged.
            const std::size_t close = sql.find(c, i + 1);
            if (close == std::string_view::npos) break;
            i = close + 1;
            continue;
        }
        // Both sides of the word are checked: the character before it here, the one after it in
        // starts_with_word. A column called "pinto" therefore does not match.
        if ((i == 0 || !ident_char(sql[i - 1])) && starts_with_word(sql.substr(i), "into")) {
            std::size_t j = i + 4;
            bool any = false;
            for (;;) {
                while (j < n && std::isspace(static_cast<unsigned char>(sql[j]))) ++j;
                // INTO counts as a host variable list just when a colon and a name follow. In
                // "INSERT INTO t" this breaks at once with `any` still false, and the scan moves
                // on.
                if (j >= n || sql[j] != ':' || j + 1 >= n || !ident_start(sql[j + 1])) break;
                ++j;
                while (j < n && ident_char(sql[j])) ++j;
                any = true;
                // `k` looks ahead for a comma without moving `j`, so blanks after the last
                // variable stay in the result. "b into :x , :y from t" becomes "b  from t", with
                // the blanks from both sides kept.
                std::size_t k = j;
                while (k < n && std::isspace(static_cast<unsigned char>(sql[k]))) ++k;
                if (k < n && sql[k] == ',') {
                    j = k + 1;
                    continue;
                }
                break;
            }
            if (any) return std::string(sql.substr(0, i)) + std::string(sql.substr(j));
        }
        ++i;
    }
    return std::string(sql);
}

bool reads_only(std::string_view sql) {
    // Leading parentheses are peeled off below so that "(select ...) union (select ...)" is judged
    // by its first word. A statement starting with WITH is not accepted, since it can contain a
    // DELETE or another write.
    std::string_view t = trim(sql);
    while (!t.empty() && t.front() == '(') t = trim(t.substr(1));
    if (!starts_with_word(t, "select") && !starts_with_word(t, "values") && !starts_with_word(t, "show")) return false;
    // Words are compared outside quotes only roughly: a quoted " for update " keeps the transaction, which is safe.
    std::string folded;
    for (const char c : t) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        // Each run of white space becomes one blank, so "for\n  share" is found by the search for
        // " for share".
        if (space && !folded.empty() && folded.back() == ' ') continue;
        folded += space ? ' ' : rt::ascii_lower(c);
    }
    // The leading blank keeps the match at the start of a word. The lock phrases have no trailing
    // blank because they may end the statement, and " for no key" also covers " for no key
    // update".
    for (std::string_view w : {" for update", " for share", " for no key", " for key share", " into "})
        if (folded.find(w) != std::string::npos) return false;
    return true;
}

bool locks_tables(std::string_view sql) { return starts_with_word(trim(sql), "lock"); }

std::string plain_blob_statement(std::string_view sql) {
    // Both keywords are ten characters long, so substr(10) starts right after them. Leading blanks
    // are lost when a keyword is replaced, whereas other statements are returned untrimmed.
    const std::string_view t = trim(sql);
    if (starts_with_word(t, "selectblob")) return "SELECT" + std::string(t.substr(10));
    if (starts_with_word(t, "updateblob")) return "UPDATE" + std::string(t.substr(10));
    return std::string(sql);
}

// Reads key, '=' and value in turn until the text ends. Empty text gives an empty list, which is a
// success and differs from nullopt. Keys are neither checked against a known set nor tested for
// duplicates, and `error` is not touched on success.
std::optional<std::vector<Parm>> parse_dbparm(std::string_view text, std::string& error) {
    std::vector<Parm> out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skip_space = [&] {
        while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    };
    skip_space();
    while (i < n) {
        const std::size_t k = i;
        while (i < n && (ident_char(text[i]))) ++i;
        Parm p;
        p.key = lower(text.substr(k, i - k));
        skip_space();
        if (p.key.empty() || i >= n || text[i] != '=') {
            // The text can carry a password, so it goes through masked_parameters before it enters
            // an error message.
            error = "DBParm 格式错误: " + masked_parameters(text);
            return std::nullopt;
        }
        ++i;
        skip_space();
        if (i < n && text[i] == '\'') {
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == '\'') {
                    // A doubled quote stands for one quote within the value: 'a=b;c=''d'';' yields
                    // a=b;c='d'; and the scan continues behind the pair.
                    if (i + 1 < n && text[i + 1] == '\'') {
                        p.value += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                p.value += text[i++];
            }
            if (!closed) {
                error = "DBParm 格式错误: " + masked_parameters(text);
                return std::nullopt;
            }
        } else {
            // An unquoted value runs to the next comma and is trimmed, so a value containing a
            // comma must be quoted. "key=" gives an empty value.
            const std::size_t v = i;
            while (i < n && text[i] != ',') ++i;
            p.value = std::string(trim(text.substr(v, i - v)));
        }
        out.push_back(std::move(p));
        skip_space();
        if (i < n) {
            // Pairs must be separated by a comma, so "a='1' b='2'" is refused. A comma at the very
            // end is accepted, because the loop then finds no further text.
            if (text[i] != ',') {
                error = "DBParm 格式错误: " + masked_parameters(text);
                return std::nullopt;
            }
            ++i;
            skip_space();
        }
    }
    return out;
}

std::optional<ProcedureText> parse_procedure(std::string_view text, std::string& error) {
    // Set before parsing so that every early return already carries the message; it is cleared
    // once the whole text has been accepted.
    error = "存储过程声明无法识别: " + std::string(text);
    std::string_view t = trim(text);
    if (starts_with_word(t, "execute")) t.remove_prefix(7);
    else if (starts_with_word(t, "exec")) t.remove_prefix(4);
    else return std::nullopt;
    t = trim(t);
    ProcedureText p;
    std::size_t i = 0;
    while (i < t.size() && (ident_char(t[i]) || t[i] == '.')) ++i;
    p.name = std::string(t.substr(0, i));
    // The name may contain dots, as in schema.name, but has to begin with a letter or an
    // underscore.
    if (p.name.empty() || !ident_start(p.name[0])) return std::nullopt;
    t = trim(t.substr(i));
    while (!t.empty()) {
        if (t[0] != '@') return std::nullopt;
        std::size_t j = 1;
        while (j < t.size() && ident_char(t[j])) ++j;
        if (j == 1) return std::nullopt;
        // The name is stored without its '@'. One entry goes into `output` later in the same
        // round, so both vectors have equal length and share an index.
        p.params.emplace_back(t.substr(1, j - 1));
        t = trim(t.substr(j));
        if (t.empty() || t[0] != '=') return std::nullopt;
        // The placeholder after '=' is checked for form and then skipped; its content is not
        // returned.
        t = trim(t.substr(1));
        // The place of the bound value: a quoted text, `?` or `:name`.
        if (!t.empty() && t[0] == '\'') {
            const std::size_t close = t.find('\'', 1);
            if (close == std::string_view::npos) return std::nullopt;
            t = trim(t.substr(close + 1));
        } else if (!t.empty() && t[0] == '?') {
            t = trim(t.substr(1));
        } else if (!t.empty() && t[0] == ':') {
            std::size_t k = 1;
            while (k < t.size() && ident_char(t[k])) ++k;
            t = trim(t.substr(k));
        } else {
            return std::nullopt;
        }
        bool out = false;
        // OUTPUT and OUT are matched as whole words in any letter case, so "OutPut" marks the
        // parameter as an output.
        if (starts_with_word(t, "output")) {
            out = true;
            t = trim(t.substr(6));
        } else if (starts_with_word(t, "out")) {
            out = true;
            t = trim(t.substr(3));
        }
        p.output.push_back(out);
        if (!t.empty()) {
            if (t[0] != ',') return std::nullopt;
            t = trim(t.substr(1));
            // A comma promises another parameter, so a declaration ending in one is refused.
            if (t.empty()) return std::nullopt;
        }
    }
    error.clear();
    return p;
}

std::string date_text(const rt::Date& v) {
    return rt::whole_text(v.year, 4) + "-" + rt::whole_text(v.month, 2) + "-" + rt::whole_text(v.day, 2);
}
std::string time_text(const rt::Time& v) {
    return rt::whole_text(v.hour, 2) + ":" + rt::whole_text(v.minute, 2) + ":" + rt::whole_text(v.second, 2);
}
std::string datetime_text(const rt::DateTime& v) { return date_text(v.date) + " " + time_text(v.time); }

namespace {

// Reads `width` digits at `pos` (or up to `width` when `exact` is false).
bool read_number(std::string_view s, std::size_t& pos, std::size_t width, int& out, bool exact = true) {
    std::size_t j = pos;
    int v = 0;
    while (j < s.size() && j - pos < width && std::isdigit(static_cast<unsigned char>(s[j]))) {
        v = v * 10 + (s[j] - '0');
        ++j;
    }
    // With `exact` one digit is not enough for a width of two; without it, one to `width` digits
    // pass. On failure `pos` and `out` keep their old values.
    if (j == pos || (exact && j - pos != width)) return false;
    pos = j;
    out = v;
    return true;
}

// The year check refuses 0000, which four digits could otherwise spell.
bool valid_date(int y, int m, int d) { return y >= 1 && y <= 9999 && rt::text::is_calendar_day(y, m, d); }

std::optional<rt::Date> read_date(std::string_view s, std::size_t& pos) {
    int y = 0, m = 0, d = 0;
    // The conditions run left to right, and each separator is read after checking that `pos` is
    // inside the text. The year needs four digits, month and day take one or two, so "2026-1-5" is
    // accepted.
    if (!read_number(s, pos, 4, y) || pos >= s.size() || s[pos++] != '-' || !read_number(s, pos, 2, m, false) ||
        pos >= s.size() || s[pos++] != '-' || !read_number(s, pos, 2, d, false) || !valid_date(y, m, d))
        return std::nullopt;
    rt::Date out;
    out.year = static_cast<std::int16_t>(y);
    out.month = static_cast<std::int8_t>(m);
    out.day = static_cast<std::int8_t>(d);
    return out;
}

std::optional<rt::Time> read_time(std::string_view s, std::size_t& pos) {
    int h = 0, mi = 0, se = 0;
    if (!read_number(s, pos, 2, h, false) || pos >= s.size() || s[pos++] != ':' || !read_number(s, pos, 2, mi))
        return std::nullopt;
    // Seconds are optional: "8:30" reads as 08:30:00.
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        if (!read_number(s, pos, 2, se)) return std::nullopt;
    }
    // Checked before the casts below, so the values fit the narrow fields.
    if (h > 23 || mi > 59 || se > 59) return std::nullopt;
    rt::Time t;
    t.hour = static_cast<std::int8_t>(h);
    t.minute = static_cast<std::int8_t>(mi);
    t.second = static_cast<std::int8_t>(se);
    if (pos < s.size() && s[pos] == '.') {  // a fraction, kept to microseconds
        ++pos;
        int us = 0, digits = 0;
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
            // Digits past the sixth are consumed but dropped, not rounded. Shorter fractions are
            // scaled up afterwards: ".250" gives 250, then three multiplications by ten make
            // 250000.
            if (digits < 6) {
                us = us * 10 + (s[pos] - '0');
                ++digits;
            }
            ++pos;
        }
        while (digits++ < 6) us *= 10;
        t.microsecond = us;
    }
    // A zone suffix (+08, Z) is accepted and ignored: values are local.
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-' || s[pos] == 'Z')) pos = s.size();
    return t;
}

}  // namespace

std::optional<rt::DateTime> parse_datetime(std::string_view s) {
    s = trim(s);
    std::size_t pos = 0;
    auto d = read_date(s, pos);
    if (!d) return std::nullopt;
    rt::DateTime out;
    out.date = *d;
    // A date alone is enough; the time then stays as rt::DateTime initialises it.
    if (pos < s.size()) {
        if (s[pos] != ' ' && s[pos] != 'T') return std::nullopt;
        ++pos;
        auto t = read_time(s, pos);
        // Leftover text after the time makes the whole value invalid.
        if (!t || pos != s.size()) return std::nullopt;
        out.time = *t;
    }
    return out;
}

// A time part is allowed and dropped, but it must be valid: "2026-01-01 25:00:00" gives nullopt.
std::optional<rt::Date> parse_date(std::string_view s) {
    auto dt = parse_datetime(s);
    if (!dt) return std::nullopt;
    return dt->date;
}

std::optional<rt::Time> parse_time(std::string_view s) {
    s = trim(s);
    std::size_t pos = 0;
    auto t = read_time(s, pos);
    if (!t || pos != s.size()) return std::nullopt;
    return t;
}

std::string decimal_text(const rt::Decimal& d) {
    using C = rt::Decimal::Coefficient;
    C c = d.coefficient();
    const bool neg = c < 0;
    std::string digits;
    // The body runs at least once, so zero produces "0" and not an empty text.
    do {
        const C q = c / 10;
        // Division truncates toward zero, so a negative coefficient gives negative remainders.
        // Flipping each digit avoids negating the coefficient, which could overflow at the type's
        // minimum.
        const int r = static_cast<int>(c - q * 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (r < 0 ? -r : r)));
        c = q;
    } while (c != 0);
    // Zeros are added in front until one digit precedes the point. Coefficient 1 with scale 3 goes
    // from "1" to "0001" and then to "0.001".
    const auto scale = static_cast<std::size_t>(d.scale() < 0 ? 0 : d.scale());
    while (digits.size() <= scale) digits.insert(digits.begin(), '0');
    if (scale > 0) digits.insert(digits.end() - static_cast<std::ptrdiff_t>(scale), '.');
    return neg ? "-" + digits : digits;
}

std::optional<rt::Decimal> parse_decimal(std::string_view s) {
    s = trim(s);
    using C = rt::Decimal::Coefficient;
    std::size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    C coef = 0;
    int scale = 0;
    bool any = false, point = false;
    // Ten to the 36th, multiplied in C because it does not fit a long long. The coefficient is
    // compared with it before growing, so it stays below ten to the 37th.
    constexpr C kLimit = static_cast<C>(1000000000000000000LL) * static_cast<C>(1000000000000000000LL);
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A second point also lands here and fails, which refuses "1.2.3".
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        any = true;
        if (coef >= kLimit || (point && scale >= rt::Decimal::kMaxScale)) continue;  // beyond the precision kept
        coef = coef * 10 + (c - '0');
        // Trailing zeros count toward the scale: "-12.50" becomes coefficient -1250 with scale 2
        // and prints back the same.
        if (point) ++scale;
    }
    // A sign or a point without any digit is not a number.
    if (!any) return std::nullopt;
    return rt::Decimal(neg ? -coef : coef, scale);
}

rt::Value integer_value(long long v) {
    // 2147483647 stays a 32-bit integer, while 2147483648 becomes a decimal with scale 0.
    if (v >= INT32_MIN && v <= INT32_MAX) return rt::Value(static_cast<std::int32_t>(v));
    return rt::Value(rt::Decimal(static_cast<rt::Decimal::Coefficient>(v), 0));
}

std::string value_text(const rt::Value& v) {
    // Null gives an empty text, as do an empty string, an object and an array, so a caller that
    // must tell null apart has to test is_null itself.
    if (v.is_null()) return {};
    struct Visit {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int16_t x) const { return std::to_string(x); }
        std::string operator()(std::int32_t x) const { return std::to_string(x); }
        std::string operator()(std::uint16_t x) const { return std::to_string(x); }
        std::string operator()(std::uint32_t x) const { return std::to_string(x); }
        std::string operator()(double x) const { return rt::real_text(x, 17); }
        std::string operator()(const rt::Decimal& x) const { return decimal_text(x); }
        std::string operator()(bool x) const { return x ? "1" : "0"; }
        std::string operator()(const rt::String& x) const { return x.to_utf8(); }
        std::string operator()(const rt::Blob& x) const {
            // The bytes are copied by length, so zero bytes inside the blob survive.
            return std::string(reinterpret_cast<const char*>(x.data()), x.size());
        }
        std::string operator()(const rt::Date& x) const { return date_text(x); }
        std::string operator()(const rt::Time& x) const { return time_text(x); }
        std::string operator()(const rt::DateTime& x) const { return datetime_text(x); }
        std::string operator()(const std::shared_ptr<rt::Object>&) const { return {}; }
        std::string operator()(const std::shared_ptr<rt::ValueArray>&) const { return {}; }
    };
    return std::visit(Visit{}, v.storage());
}

}  // namespace db
