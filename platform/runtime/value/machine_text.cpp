// Machine text of numbers over std::from_chars / std::to_chars, which never consult the locale.
#include "platform/runtime/value/machine_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace rt {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The start of the number: past blanks, and past a '+' that from_chars does not take.
std::size_t number_start(std::string_view s, bool& plus) {
    std::size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    plus = i < s.size() && s[i] == '+';
    if (plus && i + 1 < s.size() && s[i + 1] == '-') plus = false;  // "+-1" is no number
    return plus ? i + 1 : i;
}

template <typename Format>
std::string chars(double v, Format format, int precision) {
    char buf[400];  // the widest fixed form of a double with the precisions used here
    const auto r = std::to_chars(buf, buf + sizeof buf, v, format, precision);
    if (r.ec != std::errc()) return std::string();
    return std::string(buf, r.ptr);
}

}  // namespace

std::optional<double> read_real(std::string_view s, std::size_t* used) {
    if (used) *used = 0;
    bool plus = false;
    const std::size_t start = number_start(s, plus);
    double v = 0;
    const auto r = std::from_chars(s.data() + start, s.data() + s.size(), v, std::chars_format::general);
    if (r.ptr == s.data() + start) return std::nullopt;
    if (used) *used = static_cast<std::size_t>(r.ptr - s.data());
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the doubles: an infinity of its sign for a large value, a zero for a tiny one.
        const std::string_view t = s.substr(start, static_cast<std::size_t>(r.ptr - (s.data() + start)));
        const bool negative = !t.empty() && t.front() == '-';
        const auto e = t.find_first_of("eE");
        const std::string_view whole = t.substr(negative ? 1 : 0, std::min(t.find('.'), e) - (negative ? 1 : 0));
        const bool tiny = e != std::string_view::npos ? e + 1 < t.size() && t[e + 1] == '-'
                                                      : whole.find_first_not_of('0') == std::string_view::npos;
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -v : v;
    }
    return v;
}

std::optional<long long> read_whole(std::string_view s, std::size_t* used) {
    if (used) *used = 0;
    bool plus = false;
    const std::size_t start = number_start(s, plus);
    long long v = 0;
    const auto r = std::from_chars(s.data() + start, s.data() + s.size(), v, 10);
    if (r.ec != std::errc()) return std::nullopt;
    if (used) *used = static_cast<std::size_t>(r.ptr - s.data());
    return v;
}

std::string real_text(double v, int significant) { return chars(v, std::chars_format::general, significant); }

std::string fixed_text(double v, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 30) decimals = 30;
    // A value too wide for the buffer falls back to the exponent form.
    std::string t = chars(v, std::chars_format::fixed, decimals);
    return t.empty() ? exponent_text(v, decimals) : t;
}

std::string exponent_text(double v, int decimals) { return chars(v, std::chars_format::scientific, decimals); }

std::string whole_text(long long v, int width) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string digits(buf, r.ptr);
    const bool negative = v < 0;
    std::string body = negative ? digits.substr(1) : digits;
    if (width > 0 && body.size() < static_cast<std::size_t>(width))
        body.insert(0, static_cast<std::size_t>(width) - body.size(), '0');
    return negative ? "-" + body : body;
}

}  // namespace rt
