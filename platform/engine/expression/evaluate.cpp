// Evaluating a compiled expression at a row: operators, built-in functions, host functions and aggregates
// over all rows or over a group. Faults of a value (a wrong type, an overflow) end the evaluation with an
// error; a division by zero gives null.
#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <unordered_map>

#include "platform/engine/expression/node.h"
#include "platform/runtime/object/script_error.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/value/text.h"
#include "platform/runtime/value/value_text.h"

namespace dw::expr {

// Walks a compiled expression tree for one row and returns a value or an error text.
// Evaluator::evaluate starts a Run, whose eval recurses through the nodes, handing operators to
// arithmetic and order, built-in functions to call, and aggregates to aggregate, which gets its
// rows from group_range and folds the argument over them. A Run lives for one evaluation, while
// this Cache belongs to the Evaluator, so group bounds and aggregate results found for one row
// serve later rows. A fault deep in the tree throws Stop, which evaluate turns into Result::error;
// null is no fault and travels on as a value.
struct Evaluator::Cache {
    // The groups of one level: first and last row of the group that holds each row (index row - 1), 0 for a
    // row whose group is not found yet.
    struct Groups {
        std::vector<std::size_t> columns;
        std::vector<std::int32_t> start, end;
    };
    std::map<int, Groups> groups;  // by level
    // (aggregate node, first row of its range) -> value
    std::map<std::pair<const Node*, std::int32_t>, rt::Value> aggregates;
};

namespace {

// Not derived from std::exception, so it needs its own handler: evaluate turns it into
// Result::error, and compare_values falls back to comparing texts.
struct Stop {
    rt::String message;
};

[[noreturn]] void stop(std::u16string message) { throw Stop{rt::String(std::move(message))}; }

// The kinds that convert to Decimal without loss. double is left out, so one double operand moves
// a calculation to floating point; bool is left out, so true + 1 is a type error.
bool is_decimal_like(const rt::Value& v) {
    return v.holds<rt::Decimal>() || v.holds<std::int16_t>() || v.holds<std::int32_t>() || v.holds<std::uint16_t>() ||
           v.holds<std::uint32_t>();
}

rt::Decimal to_decimal(const rt::Value& v) {
    if (v.holds<rt::Decimal>()) return v.get<rt::Decimal>();
    if (v.holds<std::int16_t>()) return rt::Decimal(v.get<std::int16_t>());
    if (v.holds<std::int32_t>()) return rt::Decimal(v.get<std::int32_t>());
    if (v.holds<std::uint16_t>()) return rt::Decimal(v.get<std::uint16_t>());
    if (v.holds<std::uint32_t>()) return rt::Decimal(static_cast<std::int64_t>(v.get<std::uint32_t>()));
    if (v.holds<double>()) return rt::Decimal::from_double(v.get<double>());
    if (v.holds<bool>()) return rt::Decimal(v.get<bool>() ? 1 : 0);
    return rt::Decimal::null();
}

double number(const rt::Value& v) {
    auto d = as_double(v);
    if (!d) stop(u"类型不匹配: 需要数值");
    return *d;
}

// Drops the fraction, so 2.9 gives 2 and -2.9 gives -2. The range is tested before the cast,
// because converting an out-of-range double to an integer is undefined in C++; writing the test
// negated also catches NaN.
std::int32_t whole(const rt::Value& v) {
    const double d = number(v);
    if (!(d > -2147483648.0 && d < 2147483648.0)) stop(u"数值超出范围");
    return static_cast<std::int32_t>(d);
}

const rt::String& text_of(const rt::Value& v) {
    if (!v.holds<rt::String>()) stop(u"类型不匹配: 需要字符串");
    return v.get<rt::String>();
}

// Overflow and undefined results become null here rather than an error: exp(1000) is infinite, and
// a negative base with a fractional power gives NaN.
rt::Value real(double d) {
    if (!std::isfinite(d)) return rt::Value::null_of(rt::Type::Real);
    return rt::Value(d);
}

// A text of `length` units is only built within the bound of the rows.
void check_length(std::size_t length, std::size_t max_length) {
    if (length > max_length) stop(u"文本超出最大长度");
}

// Tries text joining, then Decimal, then double. Types are checked before nulls, so 'a' - null
// stops while 1 - null is null. Two whole numbers meet as Decimal, so 7 / 2 is not cut down by C++
// integer division; a double operand, or Pow, takes the double path.
rt::Value arithmetic(Op op, const rt::Value& a, const rt::Value& b, std::size_t max_length) {
    if (op == Op::Add && (a.holds<rt::String>() || b.holds<rt::String>())) {
        // a string joins a string, or a number in its text ('共 ' + pageCount() + ' 页')
        auto joinable = [](const rt::Value& v) { return v.is_null() || v.holds<rt::String>() || is_numeric(v); };
        if (!joinable(a) || !joinable(b)) stop(u"类型不匹配: 无法连接");
        if (a.is_null() || b.is_null()) return rt::Value(rt::String::null());
        const rt::String left = rt::text::to_text(a);
        const rt::String right = rt::text::to_text(b);
        check_length(left.size() + right.size(), max_length);
        return rt::Value(left + right);
    }
    if ((!a.is_null() && !is_numeric(a)) || (!b.is_null() && !is_numeric(b))) stop(u"类型不匹配: 需要数值");
    if (a.is_null() || b.is_null()) return rt::Value::null_of(rt::Type::Decimal);
    if (is_decimal_like(a) && is_decimal_like(b) && op != Op::Pow) {
        const rt::Decimal x = to_decimal(a), y = to_decimal(b);
        switch (op) {
            case Op::Add: return rt::Value(x + y);
            case Op::Sub: return rt::Value(x - y);
            case Op::Mul: return rt::Value(x * y);
            case Op::Div:
                // Tested before dividing, so a zero divisor gives null without Decimal being asked
                // to divide.
                if (y.sign() == 0) return rt::Value::null_of(rt::Type::Decimal);
                return rt::Value(x / y);
            default: break;
        }
    }
    const double x = number(a), y = number(b);
    switch (op) {
        case Op::Add: return real(x + y);
        case Op::Sub: return real(x - y);
        case Op::Mul: return real(x * y);
        case Op::Div: return y == 0 ? rt::Value::null_of(rt::Type::Real) : real(x / y);
        case Op::Pow: return real(std::pow(x, y));
        default: return {};
    }
}

/// Orders two non-null values of one kind; a mismatch stops.
int order(const rt::Value& a, const rt::Value& b) {
    if (is_numeric(a) && is_numeric(b)) {
        // Compared as Decimal because a double cannot hold every decimal fraction or long row of
        // digits, and could make unequal values look equal.
        if (is_decimal_like(a) && is_decimal_like(b)) {
            const auto x = to_decimal(a), y = to_decimal(b);
            return x < y ? -1 : (y < x ? 1 : 0);
        }
        const double x = number(a), y = number(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.holds<rt::String>() && b.holds<rt::String>()) {
        // Compares UTF-16 units, not by the rules of a language: case matters, and 'B' comes
        // before 'a'.
        const auto c = a.get<rt::String>().view().compare(b.get<rt::String>().view());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.holds<bool>() && b.holds<bool>()) return int(a.get<bool>()) - int(b.get<bool>());
    auto key = [](const rt::Value& v) -> std::optional<std::int64_t> {
        // The factors 13 and 32 leave room for months up to 12 and days up to 31, so a later date
        // gets a larger key: 2024-01-31 gives 842047 and 2024-02-01 gives 842049. One day apart is
        // 2 here, so the keys serve for ordering, not for counting days.
        auto date_key = [](const rt::Date& d) { return (std::int64_t{d.year} * 13 + d.month) * 32 + d.day; };
        auto time_key = [](const rt::Time& t) {
            return ((std::int64_t{t.hour} * 60 + t.minute) * 60 + t.second) * 1000000 + t.microsecond;
        };
        // Scaled by the microseconds in a day (24 * 60 * 60 * 1000000), more than a time of day
        // can reach, so a date compares with a date-time as its own midnight.
        if (v.holds<rt::Date>()) return date_key(v.get<rt::Date>()) * 86400000000LL;
        if (v.holds<rt::DateTime>())
            return date_key(v.get<rt::DateTime>().date) * 86400000000LL + time_key(v.get<rt::DateTime>().time);
        return std::nullopt;
    };
    // Times have their own branch, since key gives nothing for them: a time set against a date or
    // a date-time ends in the stop below.
    if (a.holds<rt::Time>() && b.holds<rt::Time>()) {
        const auto& x = a.get<rt::Time>();
        const auto& y = b.get<rt::Time>();
        const auto kx = ((x.hour * 60 + x.minute) * 60 + x.second) * 1000000LL + x.microsecond;
        const auto ky = ((y.hour * 60 + y.minute) * 60 + y.second) * 1000000LL + y.microsecond;
        return kx < ky ? -1 : (ky < kx ? 1 : 0);
    }
    auto ka = key(a), kb = key(b);
    if (ka && kb) return *ka < *kb ? -1 : (*kb < *ka ? 1 : 0);
    stop(u"类型不匹配: 无法比较");
}

// An empty optional stands for unknown, the third state that And, Or and Not work with. Numbers
// are true unless 0; text stops, even 'true'.
std::optional<bool> truth(const rt::Value& v) {
    if (v.is_null()) return std::nullopt;
    if (v.holds<bool>()) return v.get<bool>();
    if (is_numeric(v)) return number(v) != 0;
    stop(u"类型不匹配: 需要逻辑值");
}

rt::Value boolean(std::optional<bool> b) { return b ? rt::Value(*b) : rt::Value::null_of(rt::Type::Boolean); }

rt::Value decimal_whole(double d) {
    if (!(d > -9.2e18 && d < 9.2e18)) stop(u"数值超出范围");
    return rt::Value(rt::Decimal(static_cast<std::int64_t>(d)));
}

class Run {
public:
    Run(Evaluator& evaluator, Evaluator::Cache& cache) : ev_(evaluator), cache_(cache) {}

    // Operands are evaluated at the same row as their node; only an aggregate changes the row, as
    // fold runs its argument over a range. Faults leave by exception, so no case has to check its
    // operands for errors.
    rt::Value eval(const Node& n, std::int32_t row) {
        switch (n.op) {
            case Op::Literal: return n.literal;
            case Op::Column: return ev_.rows().item(row, n.column);
            case Op::Neg: {
                rt::Value v = eval(*n.args[0], row);
                if (v.is_null()) return v;
                // Goes through Decimal first, so an unsigned 5 becomes -5 instead of wrapping
                // round.
                if (is_decimal_like(v)) return rt::Value(-to_decimal(v));
                return real(-number(v));
            }
            case Op::Not: {
                auto t = truth(eval(*n.args[0], row));
                return boolean(t ? std::optional<bool>(!*t) : std::nullopt);
            }
            case Op::Add:
            case Op::Sub:
            case Op::Mul:
            case Op::Div:
            case Op::Pow:
                return arithmetic(n.op, eval(*n.args[0], row), eval(*n.args[1], row), ev_.rows().max_text_length());
            case Op::Eq:
            case Op::Ne:
            case Op::Lt:
            case Op::Le:
            case Op::Gt:
            case Op::Ge: {
                const rt::Value a = eval(*n.args[0], row), b = eval(*n.args[1], row);
                // A comparison with null is unknown, null = null included; compare_values, by
                // contrast, takes two nulls as equal.
                if (a.is_null() || b.is_null()) return boolean(std::nullopt);
                const int c = order(a, b);
                switch (n.op) {
                    case Op::Eq: return rt::Value(c == 0);
                    case Op::Ne: return rt::Value(c != 0);
                    case Op::Lt: return rt::Value(c < 0);
                    case Op::Le: return rt::Value(c <= 0);
                    case Op::Gt: return rt::Value(c > 0);
                    default: return rt::Value(c >= 0);
                }
            }
            case Op::And: {
                auto a = truth(eval(*n.args[0], row));
                // A false left side settles the answer, so the right side is not evaluated and its
                // faults do not show. An unknown left side does evaluate the right: null and false
                // is false, null and true is null.
                if (a && !*a) return rt::Value(false);
                auto b = truth(eval(*n.args[1], row));
                if (b && !*b) return rt::Value(false);
                return boolean(a && b ? std::optional<bool>(true) : std::nullopt);
            }
            case Op::Or: {
                auto a = truth(eval(*n.args[0], row));
                if (a && *a) return rt::Value(true);
                auto b = truth(eval(*n.args[1], row));
                if (b && *b) return rt::Value(true);
                return boolean(a && b ? std::optional<bool>(false) : std::nullopt);
            }
            case Op::If: {
                auto c = truth(eval(*n.args[0], row));
                // An unknown condition takes the else branch. The branch not chosen is not
                // evaluated, so a type error in it goes unnoticed for this row.
                return eval(*n.args[c && *c ? 1 : 2], row);
            }
            case Op::Host: {
                std::vector<rt::Value> args;
                args.reserve(n.args.size());
                for (const auto& a : n.args) args.push_back(eval(*a, row));
                // A node without a callable gives an empty value, not an error. Null arguments are
                // passed on to the host, unlike in call, where a null argument decides the result.
                if (!n.host.call) return {};
                rt::Value answer = n.host.call(args);
                if (answer.holds<rt::String>())
                    check_length(answer.get<rt::String>().size(), ev_.rows().max_text_length());
                return answer;
            }
            case Op::Aggregate: return aggregate(n, row);
            case Op::Call: return call(n, row);
        }
        return {};
    }

private:
    rt::Value aggregate(const Node& n, std::int32_t row) {
        // A negative range falls back on the evaluator's default group; group_range reads 0 as the
        // whole report.
        const int level = n.range < 0 ? ev_.default_group() : n.range;
        const auto total = ev_.rows().row_count();
        // Has to come before the clamp, whose upper bound must not be below 1. Without rows a
        // count is 0 and the other aggregates are null.
        if (total == 0) return n.fn == Fn::Count ? rt::Value(rt::Decimal(0)) : rt::Value::null_of(rt::Type::Decimal);
        const auto [first, last] = ev_.group_range(level, std::clamp(row, 1, total));
        // first identifies the group within the node's level, so its rows share one entry: with a
        // group of rows 3 to 5, a sum asked for at row 4 is folded once and read back for 3 and 5.
        // If fold throws, nothing is stored.
        const auto key = std::make_pair(&n, first);
        if (auto it = cache_.aggregates.find(key); it != cache_.aggregates.end()) return it->second;
        rt::Value result = fold(n, first, last);
        cache_.aggregates.emplace(key, result);
        return result;
    }

    // Nulls are left out, from the count too: for 4, null, 8 the count is 2 and the average 6. A
    // range of nulls alone gives a count of 0 and null for the rest.
    rt::Value fold(const Node& n, std::int32_t first, std::int32_t last) {
        const Node& arg = *n.args[0];
        std::int64_t count = 0;
        rt::Decimal dsum(0);
        double fsum = 0;
        bool real_sum = false;
        rt::Value best;
        for (std::int32_t r = first; r <= last; ++r) {
            rt::Value v = eval(arg, r);
            if (v.is_null()) continue;
            ++count;
            switch (n.fn) {
                case Fn::Sum:
                case Fn::Avg:
                    if (!is_numeric(v)) stop(u"类型不匹配: 需要数值");
                    // Sums stay in Decimal until the first double arrives, then move over for
                    // good. For decimals 1 and 2 followed by a double 0.5, dsum reaches 3, fsum
                    // starts from 3.0 and ends at 3.5; a later decimal is added to fsum as well.
                    if (!real_sum && is_decimal_like(v)) {
                        dsum = dsum + to_decimal(v);
                    } else {
                        if (!real_sum) {
                            fsum = dsum.to_double();
                            real_sum = true;
                        }
                        fsum += number(v);
                    }
                    break;
                case Fn::Max:
                    if (best.is_null() || order(v, best) > 0) best = v;
                    break;
                case Fn::Min:
                    if (best.is_null() || order(v, best) < 0) best = v;
                    break;
                default: break;
            }
        }
        switch (n.fn) {
            case Fn::Count: return rt::Value(rt::Decimal(count));
            case Fn::Sum:
                if (count == 0) return rt::Value::null_of(rt::Type::Decimal);
                return real_sum ? real(fsum) : rt::Value(dsum);
            case Fn::Avg:
                if (count == 0) return rt::Value::null_of(rt::Type::Decimal);
                return real_sum ? real(fsum / static_cast<double>(count)) : rt::Value(dsum / rt::Decimal(count));
            default: return best;
        }
    }

    std::vector<rt::Value> args(const Node& n, std::int32_t row) {
        std::vector<rt::Value> out;
        out.reserve(n.args.size());
        for (const auto& a : n.args) out.push_back(eval(*a, row));
        return out;
    }

    rt::Value call(const Node& n, std::int32_t row) {
        switch (n.fn) {
            case Fn::GetRow: return rt::Value(rt::Decimal(row));
            case Fn::CurrentRow: return rt::Value(rt::Decimal(ev_.rows().current_row()));
            case Fn::Page: return rt::Value(rt::Decimal(ev_.rows().page(row)));
            case Fn::PageCount: return rt::Value(rt::Decimal(ev_.rows().page_count()));
            case Fn::PageCountAcross: return rt::Value(rt::Decimal(ev_.rows().page_count_across()));
            case Fn::Today: return rt::Value(rt::text::today());
            case Fn::Now: return rt::Value(rt::text::now().time);
            default: break;
        }
        const std::vector<rt::Value> a = args(n, row);
        // A null argument makes the whole call null, so the cases below may read their arguments
        // without null checks. IsNull is the exception, as it has to see the null.
        for (const auto& v : a)
            if (v.is_null() && n.fn != Fn::IsNull) return rt::Value::null_of(result_type(n.fn));
        using namespace rt::text;
        switch (n.fn) {
            case Fn::Abs:
                return is_decimal_like(a[0])
                           ? rt::Value(to_decimal(a[0]).sign() < 0 ? -to_decimal(a[0]) : to_decimal(a[0]))
                           : real(std::fabs(number(a[0])));
            case Fn::Asc: return rt::Value(rt::Decimal(code_of(text_of(a[0]))));
            case Fn::Char: {
                if (a[0].holds<rt::String>()) return rt::Value(left(a[0].get<rt::String>(), 1));
                return rt::Value(char_of(whole(a[0])));
            }
            case Fn::Cos: return real(std::cos(number(a[0])));
            case Fn::Sin: return real(std::sin(number(a[0])));
            case Fn::Tan: return real(std::tan(number(a[0])));
            case Fn::Exp: return real(std::exp(number(a[0])));
            case Fn::Sqrt: {
                const double x = number(a[0]);
                return x < 0 ? rt::Value::null_of(rt::Type::Real) : real(std::sqrt(x));
            }
            case Fn::Log:
            case Fn::LogTen: {
                const double x = number(a[0]);
                if (x <= 0) return rt::Value::null_of(rt::Type::Real);
                return real(n.fn == Fn::Log ? std::log(x) : std::log10(x));
            }
            case Fn::Date:
                if (a.size() == 3) return rt::Value(date_of(whole(a[0]), whole(a[1]), whole(a[2])));
                if (a.size() == 2) stop(u"参数个数错误 date");
                return date(a[0]);
            case Fn::DateTime: {
                if (a.size() == 2) {
                    const rt::Value d = date(a[0]);
                    if (!a[1].holds<rt::Time>()) stop(u"类型不匹配: 需要时间");
                    return rt::Value(datetime_of(d.get<rt::Date>(), a[1].get<rt::Time>()));
                }
                if (a[0].holds<rt::DateTime>()) return a[0];
                if (a[0].holds<rt::Date>()) return rt::Value(datetime_of(a[0].get<rt::Date>(), rt::Time{}));
                return rt::Value(to_datetime(text_of(a[0])));
            }
            case Fn::Day:
            case Fn::Month:
            case Fn::Year: {
                // date() stops for a kind that is no date but gives a null date for text it cannot
                // read, so that case is caught before a part is taken.
                const rt::Date d = date(a[0]).get<rt::Date>();
                if (d.is_null()) return rt::Value::null_of(rt::Type::Decimal);
                const int part = n.fn == Fn::Day ? d.day : (n.fn == Fn::Month ? d.month : d.year);
                return rt::Value(rt::Decimal(part));
            }
            case Fn::Describe: return rt::Value(ev_.rows().describe(text_of(a[0])));
            case Fn::Fill: {
                const rt::String& pattern = text_of(a[0]);
                const std::int32_t count = whole(a[1]);
                // Counts of zero or less skip the check, since -1 turned into size_t would be a
                // huge length and be refused.
                if (!pattern.empty() && count > 0)
                    check_length(static_cast<std::size_t>(count), ev_.rows().max_text_length());
                return rt::Value(fill(pattern, count));
            }
            case Fn::Space: {
                const std::int32_t count = whole(a[0]);
                if (count > 0) check_length(static_cast<std::size_t>(count), ev_.rows().max_text_length());
                return rt::Value(space(count));
            }
            case Fn::Integer:
            case Fn::Long: {
                double x = 0;
                if (a[0].holds<rt::String>()) {
                    x = n.fn == Fn::Integer ? to_int(a[0].get<rt::String>()) : to_long(a[0].get<rt::String>());
                } else {
                    x = std::trunc(number(a[0]));
                }
                // Keeps the low 16 bits as a signed number: 40000 becomes -25536 and 70000 becomes
                // 4464. fmod comes first to bring the value within reach of the casts.
                if (n.fn == Fn::Integer)
                    x = static_cast<double>(
                        static_cast<std::int16_t>(static_cast<std::int64_t>(std::fmod(x, 65536.0))));
                return decimal_whole(x);
            }
            case Fn::Number:
            case Fn::Real: {
                if (a[0].holds<rt::String>()) {
                    // Text that is no number counts as 0, not as null or an error.
                    if (!is_number(a[0].get<rt::String>())) return rt::Value(rt::Decimal(0));
                    return n.fn == Fn::Real ? real(to_double(a[0].get<rt::String>()))
                                            : rt::Value(to_dec(a[0].get<rt::String>()));
                }
                if (n.fn == Fn::Real) return real(number(a[0]));
                return is_decimal_like(a[0]) ? rt::Value(to_decimal(a[0])) : real(number(a[0]));
            }
            case Fn::IsNull: return rt::Value(a[0].is_null());
            case Fn::Left: return rt::Value(left(text_of(a[0]), whole(a[1])));
            case Fn::Right: return rt::Value(right(text_of(a[0]), whole(a[1])));
            case Fn::Mid: return rt::Value(mid(text_of(a[0]), whole(a[1]), a.size() > 2 ? whole(a[2]) : -1));
            case Fn::Pos:
                return rt::Value(rt::Decimal(pos(text_of(a[0]), text_of(a[1]), a.size() > 2 ? whole(a[2]) : 1)));
            case Fn::Len: return rt::Value(rt::Decimal(len(text_of(a[0]))));
            case Fn::LeftTrim: return rt::Value(left_trim(text_of(a[0])));
            case Fn::RightTrim: return rt::Value(right_trim(text_of(a[0])));
            case Fn::Trim: return rt::Value(trim(text_of(a[0])));
            case Fn::Lower: return rt::Value(lower(text_of(a[0])));
            case Fn::Upper: return rt::Value(upper(text_of(a[0])));
            case Fn::Rgb: {
                auto part = [](std::int32_t v) { return std::clamp(v, 0, 255); };
                // Red is lowest, and each part is first held to 0 to 255 so that it cannot spill
                // into the next: rgb(300, -5, 1) gives 255 + 0 + 65536 = 65791.
                const std::int64_t c = part(whole(a[0])) + 256LL * part(whole(a[1])) + 65536LL * part(whole(a[2]));
                return rt::Value(rt::Decimal(c));
            }
            case Fn::Round: {
                const std::int32_t places = a.size() > 1 ? std::clamp(whole(a[1]), -18, 18) : 0;
                if (is_decimal_like(a[0])) return rt::Value(rt::text::round(to_decimal(a[0]), places));
                return real(rt::text::round(number(a[0]), places));
            }
            case Fn::String: return rt::Value(string(a));
            default: return {};
        }
    }

    // Types the null that a null argument produces. Functions not listed, the floating-point ones
    // included, get a decimal null.
    static rt::Type result_type(Fn fn) {
        switch (fn) {
            case Fn::Char:
            case Fn::Describe:
            case Fn::Fill:
            case Fn::Space:
            case Fn::Left:
            case Fn::Right:
            case Fn::Mid:
            case Fn::LeftTrim:
            case Fn::RightTrim:
            case Fn::Trim:
            case Fn::Lower:
            case Fn::Upper:
            case Fn::String: return rt::Type::String;
            case Fn::Date: return rt::Type::Date;
            case Fn::DateTime: return rt::Type::DateTime;
            default: return rt::Type::Decimal;
        }
    }

    // Each return holds an rt::Date, possibly a null one, which the get<rt::Date>() calls in call
    // rely on. A number or a time stops.
    static rt::Value date(const rt::Value& v) {
        if (v.holds<rt::Date>()) return v;
        if (v.holds<rt::DateTime>()) return rt::Value(v.get<rt::DateTime>().date);
        if (v.holds<rt::String>()) {
            const rt::DateTime d = rt::text::to_datetime(v.get<rt::String>());
            return d.is_null() ? rt::Value(rt::Date::null_date()) : rt::Value(d.date);
        }
        stop(u"类型不匹配: 需要日期");
    }

    // A mask shapes dates, date-times, times and numbers; numbers go through Decimal for it,
    // unless the mask is empty or general. Text and booleans ignore the mask, though it must still
    // be text itself.
    static rt::String string(const std::vector<rt::Value>& a) {
        const rt::Value& v = a[0];
        if (a.size() < 2) return rt::text::to_text(v);
        const rt::String& mask = text_of(a[1]);
        if (v.holds<rt::Date>()) return rt::text::to_text(v.get<rt::Date>(), mask);
        if (v.holds<rt::DateTime>()) return rt::text::to_text(v.get<rt::DateTime>(), mask);
        if (v.holds<rt::Time>()) return rt::text::to_text(v.get<rt::Time>(), mask);
        if (is_numeric(v)) {
            if (mask.empty() || mask.view() == u"[general]" || mask.view() == u"[General]") return rt::text::to_text(v);
            return rt::text::to_text(to_decimal(v), mask);
        }
        return rt::text::to_text(v);
    }

    Evaluator& ev_;
    Evaluator::Cache& cache_;
};

}  // namespace

// Null equals null and comes before other values (0 - 1 = -1), and kinds that order refuses are
// compared by their text. group_range depends on this: a null or mixed key must not end the
// evaluation with a type error.
int compare_values(const rt::Value& a, const rt::Value& b) {
    if (a.is_null() || b.is_null()) return int(!a.is_null()) - int(!b.is_null());
    try {
        return order(a, b);
    } catch (const Stop&) {
        const auto c = rt::text::to_text(a).view().compare(rt::text::to_text(b).view());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
}

bool is_numeric(const rt::Value& v) { return is_decimal_like(v) || v.holds<double>(); }

std::optional<double> as_double(const rt::Value& v) {
    if (v.is_null()) return std::nullopt;
    if (v.holds<double>()) return v.get<double>();
    if (v.holds<rt::Decimal>()) return v.get<rt::Decimal>().to_double();
    if (v.holds<std::int16_t>()) return v.get<std::int16_t>();
    if (v.holds<std::int32_t>()) return v.get<std::int32_t>();
    if (v.holds<std::uint16_t>()) return v.get<std::uint16_t>();
    if (v.holds<std::uint32_t>()) return v.get<std::uint32_t>();
    return std::nullopt;
}

Evaluator::Evaluator(const RowAccess& rows, int default_group)
    : rows_(rows), default_group_(default_group), cache_(std::make_unique<Cache>()) {}

Evaluator::~Evaluator() = default;

// Stop keeps its own message; the runtime's ScriptError and standard exceptions, those thrown by a
// host call among them, are replaced by general ones.
Result Evaluator::evaluate(const Expression& expression, std::int32_t row) {
    Result result;
    if (!expression.valid()) {
        result.error = rt::String(u"表达式无效");
        return result;
    }
    try {
        Run run(*this, *cache_);
        result.value = run.eval(*expression.root(), row);
    } catch (const Stop& s) {
        result.error = s.message;
    } catch (const rt::ScriptError&) {
        result.error = rt::String(u"数值运算错误");
    } catch (const std::exception&) {
        result.error = rt::String(u"函数调用失败");
    }
    return result;
}

// Three outcomes: true, false, and empty for a fault. Null counts as false, in line with If. error
// may be null and is written only on a fault, so the return value has to be looked at first.
std::optional<bool> Evaluator::condition(const Expression& expression, std::int32_t row, rt::String* error) {
    Result r = evaluate(expression, row);
    if (!r.ok()) {
        if (error) *error = *r.error;
        return std::nullopt;
    }
    if (r.value.is_null()) return false;
    if (r.value.holds<bool>()) return r.value.get<bool>();
    if (auto d = as_double(r.value)) return *d != 0;
    if (error) *error = rt::String(u"类型不匹配: 需要逻辑值");
    return std::nullopt;
}

std::pair<std::int32_t, std::int32_t> Evaluator::group_range(int level, std::int32_t row) {
    const std::int32_t total = rows_.row_count();
    // Without rows the range is {1, 0}, which a loop from first to last passes over.
    if (level <= 0 || total <= 0) return {1, total};
    Cache::Groups& groups = cache_->groups[level];
    if (groups.start.size() != static_cast<std::size_t>(total)) {
        groups.columns = rows_.group_columns(level);
        groups.start.assign(static_cast<std::size_t>(total), 0);
        groups.end.assign(static_cast<std::size_t>(total), 0);
    }
    const auto index = static_cast<std::size_t>(std::clamp(row, 1, total) - 1);
    if (groups.start[index] == 0) {
        // A group is found from the row outwards, once for all its rows: drawing a few pages reads the
        // rows of their groups only. Each row's keys are read once.
        std::vector<rt::Value> keys, next;
        const auto read = [&](std::int32_t r, std::vector<rt::Value>& out) {
            out.clear();
            for (std::size_t c : groups.columns) out.push_back(rows_.item(r, c));
        };
        const auto same = [](const std::vector<rt::Value>& after, const std::vector<rt::Value>& before) {
            for (std::size_t k = 0; k < after.size(); ++k) {
                if (compare_values(after[k], before[k]) != 0) return false;
            }
            return true;
        };
        const std::int32_t at = static_cast<std::int32_t>(index) + 1;
        std::int32_t first = at, last = at;
        read(at, keys);
        // Walks up, comparing each row with the one below it. With keys A A B B B and row 4, it
        // passes row 3, reads A at row 2 and stops with first = 3; the walk down ends at last = 5,
        // and rows 3 to 5 are then marked with both bounds.
        for (std::vector<rt::Value> own = keys; first > 1; --first) {
            read(first - 1, next);
            // Neighbours are compared, so equal keys parted by other rows form separate groups: A
            // B A makes three. The rows must be sorted by the keys for a group to be whole.
            if (!same(own, next)) break;
            own.swap(next);
        }
        for (; last < total; ++last) {
            read(last + 1, next);
            if (!same(next, keys)) break;
            keys.swap(next);
        }
        for (std::int32_t r = first; r <= last; ++r) {
            groups.start[static_cast<std::size_t>(r - 1)] = first;
            groups.end[static_cast<std::size_t>(r - 1)] = last;
        }
    }
    return {groups.start[index], groups.end[index]};
}

}  // namespace dw::expr
