// Packed row items give back every value exactly as it was set, and keep their changed flags.
#include "platform/engine/rows/row_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <variant>

namespace dw {
namespace {

// The same alternative, null state and payload, bit for bit where the payload is a number.
bool same(const rt::Value& a, const rt::Value& b) {
    // Runs before the visit because the lambda asks b for the alternative a holds; with different
    // indexes b.get<T>() would be asked for a kind of payload b does not have. The type is
    // compared too, so a null of one type does not pass for a null of another.
    if (a.storage().index() != b.storage().index() || a.is_null() != b.is_null() || a.type() != b.type()) return false;
    return std::visit(
        [&](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            const T& y = b.get<T>();
            if constexpr (std::is_same_v<T, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<T, double>) {
                // Bytes are compared because == fails both ways here: a NaN is unequal to itself,
                // and -0.0 equals 0.0. With memcmp the NaN case matches its own copy, and a lost
                // sign on zero shows.
                return std::memcmp(&x, &y, sizeof x) == 0;
            } else if constexpr (std::is_same_v<T, rt::Decimal>) {
                // Scale counts as well as amount: coefficient 10 at scale 1 and 100 at scale 2 are
                // the same number but not the same value here.
                return x.is_null() == y.is_null() && x.coefficient() == y.coefficient() && x.scale() == y.scale();
            } else if constexpr (std::is_same_v<T, rt::String> || std::is_same_v<T, rt::Blob>) {
                return x.same_as(y);
            } else if constexpr (std::is_same_v<T, rt::Date>) {
                return x.null == y.null && x.year == y.year && x.month == y.month && x.day == y.day;
            } else if constexpr (std::is_same_v<T, rt::Time>) {
                return x.null == y.null && x.hour == y.hour && x.minute == y.minute && x.second == y.second &&
                       x.microsecond == y.microsecond;
            } else if constexpr (std::is_same_v<T, rt::DateTime>) {
                return x.null == y.null && x.date.null == y.date.null && x.date.year == y.date.year &&
                       x.date.month == y.date.month && x.date.day == y.date.day && x.time.null == y.time.null &&
                       x.time.hour == y.time.hour && x.time.microsecond == y.time.microsecond;
            } else if constexpr (std::is_same_v<T, std::shared_ptr<rt::ValueArray>>) {
                // Falls back to comparing pointers when the elements cannot be paired: two null
                // pointers are equal, one null pointer is not, and arrays of different lengths are
                // different objects, so the answer is false.
                if (!x || !y || x->size() != y->size()) return x == y;
                for (std::size_t i = 0; i < x->size(); ++i)
                    if (!same((*x)[i], (*y)[i])) return false;
                return true;
            } else {
                return x == y;
            }
        },
        a.storage());
}

rt::Value null_string_with_text() {
    // Writes text directly into a string that began as null(), a state the other strings in the
    // case list do not have.
    rt::String s = rt::String::null();
    s.str() = u"kept";
    return rt::Value(s);
}

rt::Value payload_without_null(rt::Value::Storage s) {
    // Replaces the storage under a default value instead of constructing the value from the
    // payload, so that the value's own null state and that of its payload can disagree.
    rt::Value v;
    v.storage() = std::move(s);
    return v;
}

TEST(RowItems, EveryKindOfValueComesBackExactly) {
    rt::DateTime stamp{{2026, 12, 31, false}, {23, 59, 58, 999999, false}, false};
    rt::DateTime half_null = stamp;
    // Only the time part becomes null; the date and the whole stamp stay set. The three null marks
    // therefore have to be kept apart, not folded into one.
    half_null.time.null = true;
    // The cases sit on limits: the ends of the integer widths, a coefficient of the 64-bit maximum
    // times 1000 that needs a wider type, and texts of 0, 7, 15 and 70000 units, the last too long
    // for a 16-bit length. The 32-bit minimum is written as a subtraction because 2147483648 does
    // not fit a 32-bit int.
    const rt::Value cases[] = {
        rt::Value(),
        rt::Value(std::int16_t{-32768}),
        rt::Value(std::int32_t{-2147483647 - 1}),
        rt::Value(std::uint16_t{65535}),
        rt::Value(std::uint32_t{4294967295u}),
        rt::Value(-0.0),
        rt::Value(std::numeric_limits<double>::quiet_NaN()),
        rt::Value(1.0e308),
        rt::Value(rt::Decimal(-1234567, 2)),
        rt::Value(
            rt::Decimal(static_cast<rt::Decimal::Coefficient>(std::numeric_limits<std::int64_t>::max()) * 1000, 28)),
        rt::Value(rt::Decimal::null()),
        rt::Value(true),
        rt::Value(rt::String(u"")),
        rt::Value(rt::String(u"部门 1000")),  // seven units: the longest held in place
        rt::Value(rt::String(u"商品 12345 Widget")),
        rt::Value(rt::String(std::u16string(70000, u'x'))),
        rt::Value(rt::String::null()),
        null_string_with_text(),
        rt::Value(rt::Date{1, 2, 3, false}),
        rt::Value(rt::Date::null_date()),
        rt::Value(rt::Time{1, 2, 3, 456789, false}),
        rt::Value(rt::Time::null_time()),
        rt::Value(stamp),
        rt::Value(half_null),
        rt::Value(rt::DateTime::null_datetime()),
        rt::Value(rt::Blob(std::vector<std::uint8_t>{0, 1, 255})),
        rt::Value(rt::ValueArray{rt::Value(std::int32_t{1}), rt::Value(rt::String(u"a long array text"))}),
        payload_without_null(rt::Decimal::null()),  // a null payload in a value that is not null itself
        payload_without_null(rt::String::null()),
    };
    std::vector<rt::Value> typed_nulls;
    for (rt::Type t : {rt::Type::Any, rt::Type::Integer, rt::Type::Long, rt::Type::UInt, rt::Type::ULong,
                       rt::Type::Real, rt::Type::Decimal, rt::Type::Boolean, rt::Type::String, rt::Type::Blob,
                       rt::Type::Date, rt::Type::Time, rt::Type::DateTime, rt::Type::Object, rt::Type::Array})
        typed_nulls.push_back(rt::Value::null_of(t));
    std::vector<rt::Value> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), typed_nulls.begin(), typed_nulls.end());

    // One container holds all the kinds side by side, so a set that spilled into a neighbouring
    // item would show when everything is read back after the last set.
    RowItems items(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) items.set(i, all[i]);
    const RowItems copy = items;
    RowItems moved = RowItems(items);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Adds the index to a failure's output, which would otherwise not tell which case
        // differed.
        SCOPED_TRACE(i);
        EXPECT_TRUE(same(items.get(i), all[i]));
        EXPECT_TRUE(same(copy.get(i), all[i]));
        EXPECT_TRUE(same(moved.get(i), all[i]));
    }
    // The index one past the last item answers a default value.
    EXPECT_TRUE(same(items.get(all.size()), rt::Value()));
}

TEST(RowItems, ChangedFlagsStayThroughSetsAndCopies) {
    RowItems items(3);
    EXPECT_FALSE(items.changed(0));
    items.set_changed(1, true);
    // The flag is set first, then the item goes from a long text to a number. Both sets replace
    // the payload, and neither may touch the flag.
    items.set(1, rt::Value(rt::String(u"a text longer than seven")));
    items.set(1, rt::Value(std::int32_t{5}));
    EXPECT_TRUE(items.changed(1));
    EXPECT_FALSE(items.changed(0));
    // Index 3 is past the end of three items and reads as unchanged.
    EXPECT_FALSE(items.changed(3));

    RowItems copy = items;
    // Changes value and flag in the copy only; the checks on items below fail if the two still
    // share the text or the flags.
    copy.set(1, rt::Value(rt::String(u"another long text value")));
    copy.set_changed(1, false);
    EXPECT_TRUE(items.changed(1));
    EXPECT_EQ(items.get(1).get<std::int32_t>(), 5);
    EXPECT_EQ(copy.get(1).get<rt::String>().view(), u"another long text value");

    // Assigns over a container that already holds values: item 1 goes from the number 5 with its
    // flag set to the long text with its flag clear.
    items = copy;
    // Flags the first and last items, so clearing has to reach both ends.
    items.set_changed(0, true);
    items.set_changed(2, true);
    items.clear_changed();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(items.changed(i));
    // Clearing the flags leaves the values as they were.
    EXPECT_EQ(items.get(1).get<rt::String>().view(), u"another long text value");
}

}  // namespace
}  // namespace dw
