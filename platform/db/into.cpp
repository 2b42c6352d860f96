// The conversion of fetched values into host variables: numbers wrap like the runtime's integer types, a null
// gives 0 to a number and a null to a text, blob, date or any, and a value that does not convert writes nothing.
#include "platform/db/into.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/db/statement_text.h"
#include "platform/runtime/value/machine_text.h"

namespace db {
namespace {

// Turns one rt::Value into the type a host variable points at, in two passes: a dry run that only
// checks, then a run that writes. assign_into and assign_row both go through convert, which picks
// an as_ helper by the target's type; a helper answers an empty optional when the value does not
// fit. The numeric helpers fall back on whole_number, which visits the value's storage with
// WholeNumber, and they settle nulls before asking it. No state is kept between calls.
struct WholeNumber {
    std::optional<long long> operator()(std::int16_t x) const { return x; }
    std::optional<long long> operator()(std::int32_t x) const { return x; }
    std::optional<long long> operator()(std::uint16_t x) const { return x; }
    std::optional<long long> operator()(std::uint32_t x) const { return x; }
    std::optional<long long> operator()(bool x) const { return x ? 1 : 0; }
    std::optional<long long> operator()(double x) const {
        // The bound lies just inside the 64-bit limits (about 9.22e18), because casting a double
        // beyond them is undefined; NaN and infinities are refused for the same reason. The cast
        // drops the fraction: -2.7 gives -2.
        if (!std::isfinite(x) || std::fabs(x) > 9.2e18) return std::nullopt;
        return static_cast<long long>(x);
    }
    std::optional<long long> operator()(const rt::Decimal& x) const {
        auto c = x.coefficient();
        // Drops the decimals one digit at a time, cutting toward zero: 12.99 is 1299 at scale 2,
        // then 129, then 12. The range test comes after, so a long fraction does not make a
        // fitting number fail.
        for (int i = 0; i < x.scale(); ++i) c /= 10;
        if (c > std::numeric_limits<long long>::max() || c < std::numeric_limits<long long>::min()) return std::nullopt;
        return static_cast<long long>(c);
    }
    std::optional<long long> operator()(const rt::String& x) const {
        const std::string t = x.to_utf8();
        long long out = 0;
        const char* b = t.data();
        const char* e = t.data() + t.size();
        while (b < e && *b == ' ') ++b;
        while (e > b && e[-1] == ' ') --e;
        // from_chars accepts a minus but no plus, so a leading plus is stepped over here.
        if (b < e && *b == '+') ++b;
        const auto r = std::from_chars(b, e, out);
        // The whole text must be a number: "12abc" stops early and an empty text has no digits, so
        // both are refused.
        if (r.ec != std::errc() || r.ptr != e) return std::nullopt;
        return out;
    }
    template <class T>
    std::optional<long long> operator()(const T&) const {
        return std::nullopt;
    }
};

std::optional<long long> whole_number(const rt::Value& v) { return std::visit(WholeNumber{}, v.storage()); }

// Goes through long long and then narrows: 70000 stored into a 16-bit integer becomes 4464 (70000
// - 65536).
template <class T>
std::optional<T> as_integer(const rt::Value& v) {
    if (v.is_null()) return T{0};
    auto n = whole_number(v);
    if (!n) return std::nullopt;
    return static_cast<T>(*n);  // stores wrap like the runtime's integer types
}

std::optional<double> as_double(const rt::Value& v) {
    if (v.is_null()) return 0.0;
    if (v.holds<double>()) return v.get<double>();
    if (v.holds<rt::Decimal>()) {
        const auto d = v.get<rt::Decimal>();
        return rt::read_real(decimal_text(d)).value_or(0.0);
    }
    if (v.holds<rt::String>()) {
        const std::string t = v.get<rt::String>().to_utf8();
        std::size_t used = 0;
        const auto d = rt::read_real(t, &used);
        // Text left over after the number makes the conversion fail instead of being cut off.
        if (!d || used != t.size()) return std::nullopt;
        return *d;
    }
    auto n = whole_number(v);
    if (!n) return std::nullopt;
    return static_cast<double>(*n);
}

std::optional<rt::Decimal> as_decimal(const rt::Value& v) {
    if (v.is_null()) return rt::Decimal::null();
    if (v.holds<rt::Decimal>()) return v.get<rt::Decimal>();
    if (v.holds<double>()) {
        // A double is written as text and parsed back, so the decimal takes the digits of that
        // text and not the full binary fraction.
        return parse_decimal(rt::real_text(v.get<double>(), 15));
    }
    if (v.holds<rt::String>()) return parse_decimal(v.get<rt::String>().to_utf8());
    auto n = whole_number(v);
    if (!n) return std::nullopt;
    return rt::Decimal(static_cast<std::int64_t>(*n));
}

std::optional<rt::String> as_string(const rt::Value& v) {
    if (v.is_null()) return rt::String::null();
    if (v.holds<rt::String>()) return v.get<rt::String>();
    if (v.holds<rt::Blob>()) {
        const auto& b = v.get<rt::Blob>();
        // The bytes are read as UTF-8, the counterpart of as_blob, which stores a text as its
        // UTF-8 bytes.
        return rt::String::from_utf8(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    }
    if (v.holds<std::shared_ptr<rt::Object>>() || v.holds<std::shared_ptr<rt::ValueArray>>()) return std::nullopt;
    return rt::String::from_utf8(value_text(v));
}

std::optional<rt::Blob> as_blob(const rt::Value& v) {
    if (v.is_null()) return rt::Blob::null();
    if (v.holds<rt::Blob>()) return v.get<rt::Blob>();
    if (v.holds<rt::String>()) {
        const std::string t = v.get<rt::String>().to_utf8();
        return rt::Blob(t.data(), t.size());
    }
    return std::nullopt;
}

std::optional<rt::DateTime> as_datetime(const rt::Value& v) {
    if (auto d = rt::held_datetime(v)) return d;
    if (v.holds<rt::String>()) return parse_datetime(v.get<rt::String>().to_utf8());
    return std::nullopt;
}

std::optional<rt::Time> as_time(const rt::Value& v) {
    if (v.is_null()) return rt::Time::null_time();
    if (v.holds<rt::Time>()) return v.get<rt::Time>();
    // A datetime gives its time of day and drops the date.
    if (v.holds<rt::DateTime>()) return v.get<rt::DateTime>().time;
    if (v.holds<rt::String>()) return parse_time(v.get<rt::String>().to_utf8());
    return std::nullopt;
}

// Converts `v` for `target`; `write` false only checks.
bool convert(const Into& target, const rt::Value& v, bool write) {
    return std::visit(
        [&](auto* p) -> bool {
            using T = std::remove_pointer_t<decltype(p)>;
            // A target of the any type takes the value as it is, nulls included, so only a null
            // pointer can fail.
            if constexpr (std::is_same_v<T, rt::Value>) {
                if (p && write) *p = v;
                return p != nullptr;
            }
            std::optional<T> out;
            if constexpr (std::is_same_v<T, bool>) {
                // Decides by the whole number, so 2 gives true while 0.5 is cut to 0 and gives
                // false.
                auto n = as_integer<long long>(v);
                if (n) out = *n != 0;
            } else if constexpr (std::is_integral_v<T>) out = as_integer<T>(v);
            else if constexpr (std::is_same_v<T, double>) out = as_double(v);
            else if constexpr (std::is_same_v<T, rt::Decimal>) out = as_decimal(v);
            else if constexpr (std::is_same_v<T, rt::String>) out = as_string(v);
            else if constexpr (std::is_same_v<T, rt::Blob>) out = as_blob(v);
            else if constexpr (std::is_same_v<T, rt::DateTime>) out = as_datetime(v);
            else if constexpr (std::is_same_v<T, rt::Date>) {
                auto d = as_datetime(v);
                if (d) out = d->is_null() ? rt::Date::null_date() : d->date;
            } else if constexpr (std::is_same_v<T, rt::Time>) out = as_time(v);
            // The pointer is tested in the dry run too, so a null target is found before anything
            // is written.
            if (!out || p == nullptr) return false;
            if (write) *p = std::move(*out);
            return true;
        },
        target);
}

}  // namespace

bool assign_into(const Into& target, const rt::Value& v) {
    if (!convert(target, v, false)) return false;
    return convert(target, v, true);
}

// Surplus columns are ignored. A row shorter than the list is refused first, because both loops
// index it by INTO position.
bool assign_row(std::span<const Into> into, const Row& row, std::string& error) {
    if (row.size() < into.size()) {
        error = "INTO 变量个数多于查询的列数";
        return false;
    }
    for (std::size_t i = 0; i < into.size(); ++i)
        if (!convert(into[i], row[i], false)) {
            error = "第 " + std::to_string(i + 1) + " 列的值无法转换为 INTO 变量的类型";
            return false;
        }
    // Reached only when all columns have passed. With two integer targets and the row 5, "abc",
    // the check stops at column 2 and the first variable keeps its old value.
    for (std::size_t i = 0; i < into.size(); ++i) convert(into[i], row[i], true);
    return true;
}

}  // namespace db
