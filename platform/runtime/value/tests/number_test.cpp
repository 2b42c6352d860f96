/*
 * Covers the script-level number functions: testing and converting text, flooring to 16 bits,
 * rounding and remainders, and writing numbers with or without a mask. Conversions from text never
 * fail loudly; text that is no number, or is out of range, becomes 0, so callers who must tell the
 * two apart need is_number first. A zero divisor does throw a script error. Doubles and decimals
 * are expected to round and print alike, which is why many cases use values that binary fractions
 * hold only nearly.
 */
#include "platform/runtime/value/number.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/value/script_error.h"

namespace {

using rt::Decimal;
using rt::String;
namespace t = rt::text;

TEST(Number, IsNumberAcceptsSignDigitsOnePointAndExponent) {
    struct Case {
        const char16_t* s;
        bool number;
    };
    // Blanks may surround a number but not split it or follow its sign. At least one digit is
    // needed before an exponent and one after it, and the full-width zero doesn't count as a
    // digit.
    const Case cases[] = {
        {u"12", true},   {u" 12 ", true},   {u"-1.5", true},   {u"+.5", true}, {u"5.", true},
        {u"1e3", true},  {u"1.5E-2", true}, {u"0", true},      {u"", false},   {u"!", false},
        {u"?", false},   {u".", false},     {u"1.2.3", false}, {u"1e", false}, {u"12a", false},
        {u"- 1", false}, {u"1 2", false},   {u"   ", false},   {u"０", false}, {u"e3", false},
    };
    for (const auto& c : cases) EXPECT_EQ(t::is_number(String(c.s)), c.number) << String(c.s).to_utf8();
    EXPECT_FALSE(t::is_number(String::null()));
}

TEST(Number, ConversionsGiveZeroForNonNumbersAndOutOfRange) {
    struct Case {
        const char16_t* s;
        std::int32_t as_long;
        std::int16_t as_int;
    };
    // Each target has its own range check after the fraction is cut: 32768 is a valid long, but as
    // an int it gives 0 and doesn't wrap to -32768. Exponent forms convert too, so 1e3 is 1000.
    const Case cases[] = {
        {u"42", 42, 42},
        {u" -7 ", -7, -7},
        {u"3.9", 3, 3},
        {u"-3.9", -3, -3},
        {u"1e3", 1000, 1000},
        {u"32767", 32767, 32767},
        {u"32768", 32768, 0},
        {u"-32768", -32768, -32768},
        {u"-32769", -32769, 0},
        {u"2147483647", 2147483647, 0},
        {u"2147483648", 0, 0},
        {u"-2147483648", INT32_MIN, 0},
        {u"abc", 0, 0},
        {u"", 0, 0},
        {u"12a", 0, 0},
        {u"1e99", 0, 0},
        {u"-", 0, 0},
        {u"-0", 0, 0},
        {u"+5", 5, 5},
        {u"007", 7, 7},
        {u"999999999", 999999999, 0},
        {u"-999999999", -999999999, 0},
        {u"1234567890", 1234567890, 0},
        {u"12 ", 12, 12},
        {u"1-2", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t::to_long(String(c.s)), c.as_long) << String(c.s).to_utf8();
        EXPECT_EQ(t::to_int(String(c.s)), c.as_int) << String(c.s).to_utf8();
    }
    EXPECT_EQ(t::to_dec(u"2.5").to_u16string(), u"2.5");
    EXPECT_EQ(t::to_dec(u".5").to_u16string(), u"0.5");
    // Unlike Decimal::parse, which returns an empty optional, this conversion turns unreadable
    // text into 0.
    EXPECT_EQ(t::to_dec(u"x").to_u16string(), u"0");
    EXPECT_DOUBLE_EQ(t::to_double(u" 2.5"), 2.5);
    EXPECT_DOUBLE_EQ(t::to_double(u".5"), 0.5);
    // An overflowing exponent gives 0 here, not the infinity that read_real returns.
    EXPECT_DOUBLE_EQ(t::to_double(u"1e999"), 0.0);
    EXPECT_DOUBLE_EQ(t::to_double(u"?"), 0.0);
    EXPECT_EQ(t::to_long(String::null()), 0);
}

TEST(Number, FloorInt16GivesZeroOutsideTheRangeBeforeFlooring) {
    struct Case {
        double x;
        std::int16_t out;
    };
    // The range is tested on the unfloored value: 32767.5 gives 0 although its floor would fit.
    // Inside the range the floor goes down, so -0.5 gives -1.
    const Case cases[] = {{13.35, 13},        {-0.5, -1},    {32767.0, 32767}, {32767.5, 0}, {32768.0, 0},
                          {-32768.0, -32768}, {-32768.5, 0}, {40050.0, 0},     {0.0, 0}};
    for (const auto& c : cases) EXPECT_EQ(t::floor_int16(c.x), c.out) << c.x;
    // NaN fails every ordered comparison, so it needs care in a range test; it must end as 0, as a
    // null decimal does.
    EXPECT_EQ(t::floor_int16(std::nan("")), 0);
    EXPECT_EQ(t::floor_int16(Decimal::null()), 0);
    // 77 * (80 / 77) falls just short of 80 in double precision.
    EXPECT_EQ(10 + t::floor_int16(77.0 * (80.0 / 77.0)), 89);
}

TEST(Number, RoundingFunctions) {
    EXPECT_DOUBLE_EQ(t::round(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(t::round(-2.5, 0), -3.0);
    // The nearest double to 2.675 lies slightly below it, and so does the one for 1.005. Rounding
    // must go by the decimal value as written, or these would give 2.67 and 1.00.
    EXPECT_DOUBLE_EQ(t::round(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(t::round(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(t::round(2.6 * 38, 0), 99.0);
    EXPECT_DOUBLE_EQ(t::truncate(-2.79, 1), -2.7);
    // Truncation does no such mending: the product is just under 80 and is cut to 79.
    EXPECT_DOUBLE_EQ(t::truncate(77.0 * (80.0 / 77.0), 0), 79.0);
    EXPECT_DOUBLE_EQ(t::ceiling(-1.5), -1.0);
    EXPECT_DOUBLE_EQ(t::floor(-1.5), -2.0);
    EXPECT_EQ(t::round(Decimal(5) / Decimal(2), 0).to_u16string(), u"3");
    EXPECT_DOUBLE_EQ(t::mod(7.5, 2.0), 1.5);
    // The remainder has the sign of the dividend: -7.5 is -3 * 2 - 1.5.
    EXPECT_DOUBLE_EQ(t::mod(-7.5, 2.0), -1.5);
    EXPECT_EQ(t::mod(-7, 3), -1);
    // A plain % on this pair is undefined behaviour in C++, as the matching quotient doesn't fit.
    EXPECT_EQ(t::mod(INT32_MIN, -1), 0);
    EXPECT_EQ(t::mod(*Decimal::parse(u"-7.5"), Decimal(2)).to_u16string(), u"-1.5");
    EXPECT_THROW(t::mod(1, 0), rt::ScriptError);
    // Doubles throw here as well, where std::fmod would quietly return NaN.
    EXPECT_THROW(t::mod(1.0, 0.0), rt::ScriptError);
    EXPECT_DOUBLE_EQ(t::pow(2.0, 10.0), 1024.0);
    EXPECT_DOUBLE_EQ(t::pow(2.0, 0.5), std::sqrt(2.0));
}

TEST(Number, DefaultTextForms) {
    EXPECT_TRUE(t::to_text(std::int32_t{-42}).same_as(u"-42"));
    EXPECT_TRUE(t::to_text(std::int32_t{1234567}).same_as(u"1234567"));
    EXPECT_TRUE(t::to_text(INT32_MIN).same_as(u"-2147483648"));
    EXPECT_TRUE(t::to_text(Decimal(10)).same_as(u"10"));
    EXPECT_TRUE(t::to_text(*Decimal::parse(u"45.90")).same_as(u"45.9"));
    EXPECT_TRUE(t::to_text(*Decimal::parse(u"-0.5")).same_as(u"-0.5"));
    EXPECT_TRUE(t::to_text(Decimal::from_double(100.0 / 3)).same_as(u"33.3333333333333"));
    EXPECT_TRUE(t::to_text(Decimal::null()).is_null());
    // Doubles are written with 15 significant digits, which gives the same text as the decimal
    // made from this double above.
    EXPECT_TRUE(t::to_text(100.0 / 3).same_as(u"33.3333333333333"));
    EXPECT_TRUE(t::to_text(0.1 + 0.2).same_as(u"0.3"));
    EXPECT_TRUE(t::to_text(-2.0).same_as(u"-2"));
    EXPECT_TRUE(t::to_text(1e300).same_as(u"1e+300"));
}

TEST(Number, CommasInTheWholePartGroupThousands) {
    struct Case {
        const char* value;
        const char16_t* mask;
        const char16_t* out;
    };
    // A percent sign multiplies by 100 before the digits are grouped, so 123456 becomes
    // 12,345,600. With only # before the point, a whole part of zero is left out, giving .50.
    const Case cases[] = {
        {"1234567", u"#,##0", u"1,234,567"},   {"459.5", u"#,##0.00", u"459.50"},
        {"2999", u"#,##0.00", u"2,999.00"},    {"0", u"#,##0.00", u"0.00"},
        {"0.5", u"#,###.00", u".50"},          {"-1234.5", u"#,##0.00", u"-1,234.50"},
        {"123456", u"#,##0%", u"12,345,600%"}, {"1234", u"$#,##0", u"$1,234"},
    };
    for (const auto& c : cases) {
        // The temporary String lives to the end of this statement, so its text still exists while
        // parse reads the view.
        const auto d = Decimal::parse(String::from_utf8(c.value).view());
        EXPECT_TRUE(t::to_text(*d, String(c.mask)).same_as(String(c.out)))
            << c.value << " " << String(c.mask).to_utf8() << " -> " << t::to_text(*d, String(c.mask)).to_utf8();
    }
}

TEST(Number, MasksWriteZerosAlwaysAndDropLeadingHashes) {
    struct Case {
        const char* value;
        const char16_t* mask;
        const char16_t* out;
    };
    // From the first 0 in the whole part on, every place is written, so 0# turns 3 into 03. Places
    // in a mask are a minimum: 12345 under 0000 keeps all its digits. Rounding comes before the
    // sign and the width are settled, so -0.004 loses its minus and 9.999 grows to 10.00. With
    // ##0%, 0.005 is first 0.5 and then rounds to 1%.
    const Case cases[] = {
        {"0.5", u"############0.00", u"0.50"},
        {"1234.567", u"############0.00", u"1234.57"},
        {"0.5", u"##########.00", u".50"},
        {"0", u"##########.00", u".00"},
        {"2", u"###.#", u"2.0"},
        {"0.5", u"###.#", u".5"},
        {"2.65", u"###.#", u"2.7"},
        {"-2.65", u"###.#", u"-2.7"},
        {"0.46", u"##0%", u"46%"},
        {"0.01", u"##0%", u"1%"},
        {"0", u"##0%", u"0%"},
        {"1.5", u"##0%", u"150%"},
        {"0.005", u"##0%", u"1%"},
        {"7", u"0000", u"0007"},
        {"12345", u"0000", u"12345"},
        {"5", u"00", u"05"},
        {"12", u"##", u"12"},
        {"123", u"##", u"123"},
        {"-5", u"00", u"-05"},
        {"-0.004", u"0.00", u"0.00"},
        {"3", u"0#", u"03"},
        {"9.999", u"0.00", u"10.00"},
    };
    for (const auto& c : cases) {
        const auto d = Decimal::parse(String::from_utf8(c.value).view());
        EXPECT_TRUE(t::to_text(*d, String(c.mask)).same_as(String(c.out)))
            << c.value << " " << String(c.mask).to_utf8() << " -> " << t::to_text(*d, String(c.mask)).to_utf8();
    }
    EXPECT_TRUE(t::to_text(0.46, String(u"##0%")).same_as(u"46%"));
    // Doubles and whole numbers take the same masks as decimals.
    EXPECT_TRUE(t::to_text(std::int32_t{5}, String(u"0000")).same_as(u"0005"));
    EXPECT_TRUE(t::to_text(Decimal::null(), String(u"0")).is_null());
}

}  // namespace
