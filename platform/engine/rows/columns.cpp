// Column types of the table clause and the conversions of values into them.
#include "platform/engine/rows/columns.h"

#include <cmath>

#include "platform/engine/expression/expression.h"
#include "platform/engine/layout/layout.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/value/text.h"
#include "platform/runtime/value/value_text.h"

namespace dw {
namespace {

// Gives the runtime type that a typed null carries, so a null in a long column still knows it is a
// Long. Several column types share one value type: Number with Real, and DateTime with Timestamp.
rt::Type value_type(ColumnType t) {
    switch (t) {
        case ColumnType::Char: return rt::Type::String;
        case ColumnType::Decimal: return rt::Type::Decimal;
        case ColumnType::Number:
        case ColumnType::Real: return rt::Type::Real;
        case ColumnType::Long: return rt::Type::Long;
        case ColumnType::ULong: return rt::Type::ULong;
        case ColumnType::Int: return rt::Type::Integer;
        case ColumnType::Date: return rt::Type::Date;
        case ColumnType::DateTime:
        case ColumnType::Timestamp: return rt::Type::DateTime;
        case ColumnType::Time: return rt::Type::Time;
    }
    return rt::Type::String;
}

// Common path to a decimal for the Decimal column and the three integer columns. Text is trimmed
// and parsed exactly first. Text that Decimal::parse refuses but is_number accepts goes through a
// double instead, and other text gives nothing.
std::optional<rt::Decimal> decimal_of(const rt::Value& v) {
    if (v.holds<rt::Decimal>()) return v.get<rt::Decimal>();
    if (v.holds<rt::String>()) {
        const rt::String t = rt::text::trim(v.get<rt::String>());
        auto d = rt::Decimal::parse(t.view());
        if (d) return d;
        if (rt::text::is_number(t)) return rt::Decimal::from_double(rt::text::to_double(t));
        return std::nullopt;
    }
    if (v.holds<double>()) {
        // Infinity and NaN have no decimal form, so they count as a failed conversion.
        if (!std::isfinite(v.get<double>())) return std::nullopt;
        return rt::Decimal::from_double(v.get<double>());
    }
    if (v.holds<bool>()) return rt::Decimal(v.get<bool>() ? 1 : 0);
    if (auto d = expr::as_double(v)) return rt::Decimal(static_cast<std::int64_t>(*d));
    return std::nullopt;
}

// Reads hours, minutes and optional seconds after leading blanks. "12:30" gives 12, 30 and 0. "12"
// alone gives nothing, because at least two parts are required. Reading stops at the first part
// not followed by a colon, and what comes after it is ignored. Range checking is left to time_of,
// whose null answer becomes nothing here.
std::optional<rt::Time> time_of_text(std::u16string_view s) {
    int parts[3] = {0, 0, 0};
    int n = 0;
    std::size_t i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    for (; n < 3 && i < s.size(); ++n) {
        // A part takes at most three digits, which keeps v small. In "1234:5" the part ends at
        // 123, the next character is no colon, and the text fails with one part.
        int v = 0, digits = 0;
        while (i < s.size() && s[i] >= u'0' && s[i] <= u'9' && digits < 3) v = v * 10 + (s[i++] - u'0'), ++digits;
        if (digits == 0) return std::nullopt;
        parts[n] = v;
        if (i < s.size() && s[i] == u':') ++i;
        else {
            // The loop's own increment is skipped by the break, so the part just read is counted
            // here.
            ++n;
            break;
        }
    }
    if (n < 2) return std::nullopt;
    rt::Time t = rt::text::time_of(parts[0], parts[1], parts[2]);
    if (t.is_null()) return std::nullopt;
    return t;
}

}  // namespace

// Splits the folded word at the parenthesis: "decimal(2)" gives the head "decimal" and the size 2.
// Without a parenthesis the size is 0. The size is written even when the type word is unknown, so
// a caller must not take a filled size as a sign of success.
std::optional<ColumnType> parse_column_type(std::u16string_view word, std::int32_t* size) {
    const std::u16string w = fold(word);
    std::u16string_view head = w;
    std::int32_t n = 0;
    if (auto open = w.find(u'('); open != std::u16string::npos) {
        head = std::u16string_view(w).substr(0, open);
        // The limit on n stops reading before another digit could overflow 32 bits; the largest
        // possible result is 999999.
        for (std::size_t i = open + 1; i < w.size() && w[i] >= u'0' && w[i] <= u'9' && n < 100000; ++i)
            n = n * 10 + (w[i] - u'0');
    }
    if (size) *size = n;
    if (head == u"char" || head == u"varchar" || head == u"string") return ColumnType::Char;
    if (head == u"decimal" || head == u"dec") return ColumnType::Decimal;
    if (head == u"number") return ColumnType::Number;
    if (head == u"long") return ColumnType::Long;
    if (head == u"ulong") return ColumnType::ULong;
    if (head == u"int" || head == u"integer") return ColumnType::Int;
    if (head == u"real") return ColumnType::Real;
    if (head == u"date") return ColumnType::Date;
    if (head == u"datetime") return ColumnType::DateTime;
    if (head == u"time") return ColumnType::Time;
    if (head == u"timestamp") return ColumnType::Timestamp;
    return std::nullopt;
}

std::vector<ColumnDef> columns_of(const Clause& table) {
    std::vector<ColumnDef> out;
    out.reserve(table.columns.size());
    for (const Clause& c : table.columns) {
        ColumnDef d;
        d.name = c.get(u"name").value_or(rt::String(u""));
        // A column without a dbname uses its own name.
        d.dbname = c.get(u"dbname").value_or(d.name);
        if (auto type = c.get(u"type")) d.type = parse_column_type(type->view(), &d.size).value_or(ColumnType::Char);
        if (auto initial = c.get(u"initial")) {
            d.has_initial = true;
            d.initial = *initial;
        }
        out.push_back(std::move(d));
    }
    return out;
}

// A null is answered before the switch, so it succeeds for every column type. An empty optional
// therefore means only that a non-null value does not fit, and callers choose between refusing it
// and storing a null.
std::optional<rt::Value> convert(const rt::Value& value, const ColumnDef& column) {
    if (value.is_null()) return rt::Value::null_of(value_type(column.type));
    switch (column.type) {
        case ColumnType::Char: return rt::Value(rt::text::to_text(value));
        case ColumnType::Decimal: {
            auto d = decimal_of(value);
            if (!d) return std::nullopt;
            // Rounds only when the value has more places than the column: with size 2, 3.14159
            // becomes 3.14 while 3.1 is left as it is. A size of 0, or one above 18, leaves the
            // scale alone.
            return rt::Value(column.size > 0 && column.size <= 18 && d->scale() > column.size ? d->round(column.size)
                                                                                              : *d);
        }
        case ColumnType::Number:
        case ColumnType::Real: {
            if (value.holds<rt::String>()) {
                if (!rt::text::is_number(value.get<rt::String>())) return std::nullopt;
                return rt::Value(rt::text::to_double(value.get<rt::String>()));
            }
            auto d = expr::as_double(value);
            if (!d) return std::nullopt;
            return rt::Value(*d);
        }
        case ColumnType::Long:
        case ColumnType::ULong:
        case ColumnType::Int: {
            auto d = decimal_of(value);
            if (!d) return std::nullopt;
            // The fraction is cut toward zero before the range checks, so "12.9" becomes 12 and
            // 32767.9 still fits an Int. The checks must stay ahead of the casts, since casting an
            // out-of-range double to an integer is undefined in C++.
            const double x = std::trunc(d->to_double());
            if (column.type == ColumnType::Long) {
                if (x < -2147483648.0 || x > 2147483647.0) return std::nullopt;
                return rt::Value(static_cast<std::int32_t>(x));
            }
            if (column.type == ColumnType::ULong) {
                if (x < 0 || x > 4294967295.0) return std::nullopt;
                return rt::Value(static_cast<std::uint32_t>(x));
            }
            if (x < -32768.0 || x > 32767.0) return std::nullopt;
            return rt::Value(static_cast<std::int16_t>(x));
        }
        case ColumnType::Date: {
            if (value.holds<rt::Date>()) return value;
            if (value.holds<rt::DateTime>()) return rt::Value(value.get<rt::DateTime>().date);
            if (value.holds<rt::String>()) {
                const rt::DateTime d = rt::text::to_datetime(value.get<rt::String>());
                if (d.is_null()) return std::nullopt;
                return rt::Value(d.date);
            }
            return std::nullopt;
        }
        case ColumnType::DateTime:
        case ColumnType::Timestamp: {
            if (value.holds<rt::DateTime>()) return value;
            // A date becomes a datetime by pairing it with a default-constructed time.
            if (value.holds<rt::Date>()) return rt::Value(rt::text::datetime_of(value.get<rt::Date>(), rt::Time{}));
            if (value.holds<rt::String>()) {
                const rt::DateTime d = rt::text::to_datetime(value.get<rt::String>());
                if (d.is_null()) return std::nullopt;
                return rt::Value(d);
            }
            return std::nullopt;
        }
        case ColumnType::Time: {
            if (value.holds<rt::Time>()) return value;
            if (value.holds<rt::DateTime>()) return rt::Value(value.get<rt::DateTime>().time);
            if (value.holds<rt::String>()) {
                auto t = time_of_text(value.get<rt::String>().view());
                if (!t) return std::nullopt;
                return rt::Value(*t);
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The keywords "empty" and "today" are recognised in any case, and other text is taken as the
// value itself. All three go through convert, so "today" yields a date, a time or a datetime
// according to the column. A value the column cannot take becomes a typed null rather than an
// error.
rt::Value initial_value(const ColumnDef& column) {
    if (!column.has_initial) return rt::Value::null_of(value_type(column.type));
    if (equals_folded(column.initial.view(), u"empty")) {
        auto v = convert(rt::Value(rt::String(u"")), column);
        return v ? *v : rt::Value::null_of(value_type(column.type));
    }
    if (equals_folded(column.initial.view(), u"today")) {
        auto v = convert(rt::Value(rt::text::now()), column);
        return v ? *v : rt::Value::null_of(value_type(column.type));
    }
    auto v = convert(rt::Value(column.initial), column);
    return v ? *v : rt::Value::null_of(value_type(column.type));
}

}  // namespace dw
