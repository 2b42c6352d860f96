/*
 * Fixes the behaviour of the decimal type: exact reading and writing, arithmetic with rounding at
 * a digit limit, null handling, and conversion from and to double. Most checks parse short texts,
 * compute, and compare the resulting text, so a wrong digit or a stray trailing zero shows up at
 * once. Arithmetic that leaves the range throws a script error, while parsing refuses with an
 * empty optional and conversion from double gives null.
 */
#include "platform/runtime/value/decimal.h"

#include <gtest/gtest.h>

#include "platform/runtime/value/number.h"
#include "platform/runtime/value/script_error.h"

namespace {

using rt::Decimal;

// Only for text that parse accepts, because the optional is dereferenced without a check.
Decimal dec(std::u16string_view t) { return *Decimal::parse(t); }
std::u16string text(const Decimal& d) { return d.to_u16string(); }

TEST(Decimal, ParsesPlainAndExponentFormsOrRefuses) {
    struct Case {
        std::u16string_view in;
        std::optional<std::u16string> out;
    };
    // Trailing zeros and the sign of zero don't survive parsing. The long fraction has its 5 just
    // past the last kept decimal, so it rounds up instead of vanishing. Blanks are refused here,
    // although is_number allows them around a number.
    const Case cases[] = {
        {u"2.5", u"2.5"},
        {u".5", u"0.5"},
        {u"-3", u"-3"},
        {u"1e3", u"1000"},
        {u"1.", u"1"},
        {u"+0.250", u"0.25"},
        {u"1.5E-2", u"0.015"},
        {u"-0", u"0"},
        {u"0.00000000000000000000000000005", u"0.0000000000000000000000000001"},
        {u"", std::nullopt},
        {u".", std::nullopt},
        {u"abc", std::nullopt},
        {u"1e", std::nullopt},
        {u"1.2.3", std::nullopt},
        {u"1e40", std::nullopt},
        {u" 1", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto d = Decimal::parse(c.in);
        // This must be an ASSERT: it leaves the test on a mismatch, so the expected text below is
        // dereferenced only when it exists.
        ASSERT_EQ(d.has_value(), c.out.has_value()) << std::string(c.in.begin(), c.in.end());
        if (d) {
            EXPECT_EQ(text(*d), *c.out);
        }
    }
}

TEST(Decimal, WorkedExamplesOfTheMeterAndPromptBox) {
    // Characters per row: width / 27.425 rounded down.
    EXPECT_EQ(rt::text::floor_int16(Decimal(1299) / dec(u"27.425")), 47);
    // 27.425 * 40 is 1097, so a width of 1102 holds 40 whole characters and a remainder that
    // flooring drops.
    EXPECT_EQ(rt::text::floor_int16(Decimal(1102) / dec(u"27.425")), 40);
    // Bar width: (percent / 100) * width rounded down; outside 16 bits gives 0.
    struct Case {
        std::int64_t percent;
        std::int16_t bar;
    };
    // 1 percent of 1335 is 13.35 and floors to 13; 150 percent is 2002.5 and floors to 2002. 3000
    // percent is 40050, above 32767, and gives 0 rather than a wrapped or clamped width.
    const Case cases[] = {{1, 13}, {50, 667}, {100, 1335}, {150, 2002}, {3000, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(rt::text::floor_int16(Decimal(c.percent) / Decimal(100) * Decimal(1335)), c.bar) << c.percent;
    }
    EXPECT_EQ(text(Decimal(60) / dec(u"100.0") * Decimal(1486)), u"891.6");
    EXPECT_EQ(text(Decimal(50) / dec(u"100.0") * Decimal(1486)), u"743");
}

TEST(Decimal, DivisionRoundsHalfAwayFromZeroAtTheTwentyEighthDigit) {
    // The first dropped digit decides: for 10 / 3 it is a 3 and goes away, for 2 / 3 it is a 6 and
    // lifts the last kept digit to 7. A negative quotient rounds to the same digits as the
    // positive one.
    EXPECT_EQ(text(Decimal(10) / Decimal(3)), u"3.333333333333333333333333333");
    EXPECT_EQ(text(Decimal(2) / Decimal(3)), u"0.6666666666666666666666666667");
    EXPECT_EQ(text(Decimal(-2) / Decimal(3)), u"-0.6666666666666666666666666667");
    EXPECT_EQ(text(Decimal(1) / Decimal(8)), u"0.125");
    EXPECT_EQ(text(dec(u"45.9") / Decimal(1)), u"45.9");
    EXPECT_THROW(Decimal(1) / Decimal(0), rt::ScriptError);
}

TEST(Decimal, ArithmeticAlignsScalesAndKeepsExactness) {
    EXPECT_EQ(text(dec(u"0.1") + dec(u"0.2")), u"0.3");
    EXPECT_EQ(text(dec(u"0.1") - dec(u"0.25")), u"-0.15");
    EXPECT_EQ(text(dec(u"1.5") * dec(u"-1.5")), u"-2.25");
    // This is the largest value at scale 0. Taking one away stays exact to the last digit, and
    // adding one throws instead of wrapping or losing digits.
    EXPECT_EQ(text(dec(u"99999999999999999999999999999999999999") - Decimal(1)),
              u"99999999999999999999999999999999999998");
    EXPECT_THROW(dec(u"99999999999999999999999999999999999999") + Decimal(1), rt::ScriptError);
    EXPECT_THROW(dec(u"1e30") * dec(u"1e30"), rt::ScriptError);
    // A product with more than 28 decimals rounds.
    EXPECT_EQ(text(dec(u"0.00000000000001") * dec(u"0.000000000000015")), u"0.0000000000000000000000000002");
}

TEST(Decimal, NullOperandsGiveNullAndCompareNever) {
    const Decimal n = Decimal::null();
    EXPECT_TRUE((n + Decimal(1)).is_null());
    EXPECT_TRUE((Decimal(1) * n).is_null());
    // Null wins over the zero divisor: the result is null and nothing is thrown.
    EXPECT_TRUE((n / Decimal(0)).is_null());
    // Every comparison with a null operand is false, != included, so a null can be found only with
    // is_null.
    EXPECT_FALSE(n == n);
    EXPECT_FALSE(n < Decimal(1));
    EXPECT_FALSE(n >= Decimal(1));
    EXPECT_FALSE(n <= n);
    EXPECT_FALSE(n != Decimal(1));
    // Equality goes by value, not by the number of decimals written.
    EXPECT_TRUE(dec(u"1.10") == dec(u"1.1"));
    EXPECT_TRUE(dec(u"-2") < dec(u"-1.5"));
    EXPECT_TRUE(dec(u"0.001") > Decimal(0));
}

TEST(Decimal, RoundTruncateFloorCeiling) {
    struct Case {
        std::u16string_view in;
        int n;
        std::u16string round, truncate;
    };
    // Halves round away from zero, and 2.675 is held exactly, so it gives 2.68. A negative count
    // rounds left of the point: 1250 at -2 becomes 1300, while truncate with the same count leaves
    // 1250 unchanged.
    const Case cases[] = {
        {u"2.5", 0, u"3", u"2"},    {u"-2.5", 0, u"-3", u"-2"},      {u"2.675", 2, u"2.68", u"2.67"},
        {u"-0.004", 2, u"0", u"0"}, {u"1250", -2, u"1300", u"1250"}, {u"7", 3, u"7", u"7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(dec(c.in).round(c.n)), c.round) << std::string(c.in.begin(), c.in.end());
        EXPECT_EQ(text(dec(c.in).truncate(c.n)), c.truncate) << std::string(c.in.begin(), c.in.end());
    }
    // Floor goes down and ceiling goes up whatever the sign, so for negative input ceiling is the
    // one that moves toward zero.
    EXPECT_EQ(text(dec(u"-1.2").floor()), u"-2");
    EXPECT_EQ(text(dec(u"-1.2").ceiling()), u"-1");
    EXPECT_EQ(text(dec(u"1.2").ceiling()), u"2");
    EXPECT_EQ(text(dec(u"3").floor()), u"3");
}

TEST(Decimal, DoubleConversionKeepsFifteenSignificantDigits) {
    EXPECT_EQ(text(Decimal::from_double(100.0 / 3.0)), u"33.3333333333333");
    // The double sum is really 0.30000000000000004; keeping 15 significant digits removes that
    // binary noise.
    EXPECT_EQ(text(Decimal::from_double(0.1 + 0.2)), u"0.3");
    EXPECT_EQ(text(Decimal::from_double(-45.9)), u"-45.9");
    EXPECT_EQ(text(Decimal::from_double(1e20)), u"100000000000000000000");
    // A double too large for the type becomes null, unlike overflow in arithmetic, which throws.
    EXPECT_TRUE(Decimal::from_double(1e300).is_null());
    EXPECT_DOUBLE_EQ(dec(u"27.425").to_double(), 27.425);
}

}  // namespace
