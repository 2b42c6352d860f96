// Number conversions and rounding of the runtime.
#include "platform/runtime/value/number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime/value/script_error.h"
#include "platform/runtime/value/text.h"
#include "platform/runtime/value/machine_text.h"

namespace rt::text {
namespace {

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The text between surrounding blanks when it is a number, else nothing.
std::optional<std::u16string_view> number_text(const String& s) {
    // Null, "" and text of blanks alone all end as nothing; only the space character counts as a
    // blank here, so a tab makes the text no number.
    if (s.is_null()) return std::nullopt;
    std::u16string_view v = s.view();
    const auto b = v.find_first_not_of(u' ');
    if (b == std::u16string_view::npos) return std::nullopt;
    v = v.substr(b, v.find_last_not_of(u' ') - b + 1);
    std::size_t i = 0;
    const std::size_t n = v.size();
    if (i < n && (v[i] == u'+' || v[i] == u'-')) ++i;
    std::size_t digits = 0;
    while (i < n && is_digit(v[i])) {
        ++i;
        ++digits;
    }
    if (i < n && v[i] == u'.') {
        ++i;
        while (i < n && is_digit(v[i])) {
            ++i;
            ++digits;
        }
    }
    // The count covers both sides of the point, so "5." and ".5" pass while "." and "-" fail.
    if (digits == 0) return std::nullopt;
    if (i < n && (v[i] == u'e' || v[i] == u'E')) {
        ++i;
        if (i < n && (v[i] == u'+' || v[i] == u'-')) ++i;
        std::size_t exp_digits = 0;
        while (i < n && is_digit(v[i])) {
            ++i;
            ++exp_digits;
        }
        if (exp_digits == 0) return std::nullopt;
    }
    // Anything left over refuses the whole text: "12abc" and "1 2" are not read as 12 or 1.
    if (i != n) return std::nullopt;
    return v;
}

// A plain whole number of at most nine digits with an optional minus sign, the common case, read directly.
bool small_whole(const String& s, std::int32_t& out) {
    const std::u16string_view v = s.view();
    const std::size_t sign = !v.empty() && v[0] == u'-' ? 1 : 0;
    // Nine digits reach at most 999999999, which fits 32 bits, so the loop below cannot overflow.
    // A lone "-" has no digits and is refused.
    if (s.is_null() || v.size() == sign || v.size() - sign > 9) return false;
    std::int32_t n = 0;
    for (std::size_t i = sign; i < v.size(); ++i) {
        if (!is_digit(v[i])) return false;
        n = n * 10 + (v[i] - u'0');
    }
    out = sign ? -n : n;
    return true;
}

// Cuts the fraction before the callers test their range, so "32767.9" still fits to_int as 32767.
std::optional<Decimal> whole_part(const String& s) {
    const auto t = number_text(s);
    if (!t) return std::nullopt;
    auto d = Decimal::parse(*t);
    if (!d) return std::nullopt;
    return d->truncate(0);
}

// Narrowing loses nothing for text that passed number_text, which holds only digits, signs, a
// point and an exponent letter.
std::string ascii(std::u16string_view v) {
    std::string out;
    out.reserve(v.size());
    for (const char16_t c : v) out.push_back(static_cast<char>(c));
    return out;
}

}  // namespace

bool is_number(const String& s) { return number_text(s).has_value(); }

std::int32_t to_long(const String& s) {
    // Text such as "-12.7" or "1e3" fails the quick read and takes the decimal path, which gives
    // -12 for the first.
    if (std::int32_t n = 0; small_whole(s, n)) return n;
    const auto d = whole_part(s);
    if (!d || *d < Decimal(INT32_MIN) || *d > Decimal(INT32_MAX)) return 0;
    return static_cast<std::int32_t>(d->coefficient());
}

std::int16_t to_int(const String& s) {
    // A quick read outside 16 bits, such as "40000", falls through to the decimal path, whose
    // range test turns it into 0 instead of wrapping.
    if (std::int32_t n = 0; small_whole(s, n) && n >= -32768 && n <= 32767) return static_cast<std::int16_t>(n);
    const auto d = whole_part(s);
    if (!d || *d < Decimal(-32768) || *d > Decimal(32767)) return 0;
    return static_cast<std::int16_t>(d->coefficient());
}

Decimal to_dec(const String& s) {
    const auto t = number_text(s);
    if (!t) return Decimal();
    const auto d = Decimal::parse(*t);
    return d ? *d : Decimal();
}

double to_double(const String& s) {
    const auto t = number_text(s);
    if (!t) return 0.0;
    const double v = read_real(ascii(*t)).value_or(0.0);
    // number_text has already refused "inf" and "nan", so this catches overflow: "1e999" reads as
    // infinity and becomes 0.
    return std::isfinite(v) ? v : 0.0;
}

std::int16_t floor_int16(double x) {
    // The range is tested on x itself, so 32767.5 gives 0 although its floor would fit. The
    // negated form matters because comparisons with NaN are false.
    if (!(x >= -32768.0 && x <= 32767.0)) return 0;  // NaN too
    return static_cast<std::int16_t>(std::floor(x));
}

std::int16_t floor_int16(const Decimal& x) {
    if (x.is_null() || x < Decimal(-32768) || x > Decimal(32767)) return 0;
    return static_cast<std::int16_t>(x.floor().coefficient());
}

double round(double x, int n) {
    if (!std::isfinite(x)) return x;
    // Going through decimal digits lets 1.005 round to 1.01 at two decimals, though the stored
    // double lies slightly below 1.005. A double for which from_double gives null comes back
    // unrounded.
    const Decimal d = Decimal::from_double(x);
    if (d.is_null()) return x;
    return d.round(n).to_double();
}
Decimal round(const Decimal& x, int n) { return x.round(n); }

double ceiling(double x) { return std::ceil(x); }
Decimal ceiling(const Decimal& x) { return x.ceiling(); }
double floor(double x) { return std::floor(x); }
Decimal floor(const Decimal& x) { return x.floor(); }

double truncate(double x, int n) {
    if (!std::isfinite(x)) return x;
    // Through 15 digits 0.9999999999999999 would first become 1; cutting the double directly gives
    // 0.
    if (n == 0) return std::trunc(x);  // exact, like floor and ceiling
    const Decimal d = Decimal::from_double(x);
    if (d.is_null()) return std::trunc(x);
    return d.truncate(n).to_double();
}
Decimal truncate(const Decimal& x, int n) { return x.truncate(n); }

std::int32_t mod(std::int32_t a, std::int32_t b) {
    if (b == 0) throw ScriptError(kErrorDivideByZero, String(u"Divide by zero"));
    // INT32_MIN % -1 overflows in 32 bits; widening the dividend makes it a plain 0.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) % b);
}

double mod(double a, double b) {
    // The test also catches -0.0, which compares equal to 0.0.
    if (b == 0.0) throw ScriptError(kErrorDivideByZero, String(u"Divide by zero"));
    return std::fmod(a, b);
}

Decimal mod(const Decimal& a, const Decimal& b) {
    if (a.is_null() || b.is_null()) return Decimal::null();
    // For -7 and 2 the quotient -3.5 is cut to -3, and -7 + 6 leaves -1, with the dividend's sign.
    return a - (a / b).truncate(0) * b;
}

double pow(double x, double y) { return std::pow(x, y); }

String to_text(std::int32_t v) { return String::from_utf8(std::to_string(v)); }
String to_text(std::int64_t v) { return String::from_utf8(std::to_string(v)); }

String to_text(const Decimal& v) {
    if (v.is_null()) return String::null();
    return String(v.to_u16string());
}

String to_text(double v) {
    // NaN is answered first, so the fallback below handles only the other values that from_double
    // turns into null, written with 15 significant digits.
    if (std::isnan(v)) return String(u"NaN");
    const Decimal d = Decimal::from_double(v);
    if (!d.is_null()) return to_text(d);
    return String::from_utf8(real_text(v, 15));
}

}  // namespace rt::text
