// Bit operations: the arithmetic answers, null in, null out, and bit numbers outside 1 to 32 refused.
#include <gtest/gtest.h>

#include "platform/runtime/object/object.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/value/script_error.h"
#include "shared/printer/uo_numericbitoperation.h"

namespace {

using Long = std::optional<std::int32_t>;
constexpr Long kNull = std::nullopt;

// Gives each test a runtime driver and a fresh operations object. The driver is declared first, so
// it exists before the object is created and outlives it.
class BitOperations : public ::testing::Test {
protected:
    rt::testing::Driver driver;
    rt::Ref<uo_numericbitoperation> bits = rt::create<uo_numericbitoperation>();
};

// Bits count from 1 at the low end. 5 is 101 in binary, so bits 1 to 3 answer true, false, true,
// and 1073741824 is 2 to the 30th, which is bit 31. Negative numbers answer false even where two's
// complement has the bit set, as for -1 and bit 1.
TEST_F(BitOperations, GetBitReadsDigitsOfNonNegativeNumbersOnly) {
    struct Case {
        Long value;
        std::optional<std::uint16_t> bit;
        std::optional<bool> want;
    };
    for (const Case& c :
         {Case{5, 1, true}, Case{5, 2, false}, Case{5, 3, true}, Case{1073741824, 31, true}, Case{2147483647, 31, true},
          Case{2147483647, 32, false}, Case{-1, 1, false}, Case{-3, 2, false}, Case{INT32_MIN, 32, false},
          Case{kNull, 3, std::nullopt}, Case{5, std::nullopt, std::nullopt}}) {
        EXPECT_EQ(bits->of_getbit(c.value, c.bit), c.want) << c.value.value_or(-99) << " bit " << c.bit.value_or(0);
    }
    // 0 and 33 lie just outside the range. Reaching ADD_FAILURE means the call returned instead of
    // throwing.
    for (const std::uint16_t bit : {std::uint16_t{0}, std::uint16_t{33}}) {
        try {
            bits->of_getbit(5, bit);
            ADD_FAILURE() << "bit " << bit << " answered";
        } catch (const rt::ScriptError& e) {
            EXPECT_EQ(e.code, rt::kErrorDivideByZero);
        }
    }
}

TEST_F(BitOperations, BinaryAndDecimalTexts) {
    EXPECT_EQ(bits->of_binary(0), u"0");
    EXPECT_EQ(bits->of_binary(6), u"110");
    EXPECT_EQ(bits->of_binary(1073741824), rt::String(u"1" + std::u16string(30, u'0')));
    EXPECT_EQ(bits->of_binary(2147483647), rt::String(std::u16string(31, u'1')));
    EXPECT_TRUE(bits->of_binary(-1).is_null());
    EXPECT_TRUE(bits->of_binary(kNull).is_null());

    struct Case {
        rt::String text;
        Long want;
    };
    // Leading zeros do not count towards the length: 40 zeros and a 1 still give 1. A text with a
    // character other than 0 and 1 gives -1, while empty and null text give null. From 32 digits
    // on the value leaves the positive range, and 1 followed by 31 or by 32 zeros gives INT32_MIN.
    for (const Case& c :
         {Case{u"101", 5}, Case{u"00101", 5}, Case{u"0", 0}, Case{rt::String(std::u16string(31, u'1')), 2147483647},
          Case{rt::String(std::u16string(40, u'0') + u"1"), 1}, Case{u"102", -1}, Case{u" 1", -1}, Case{u"-1", -1},
          Case{rt::String(std::u16string(32, u'1')), -1}, Case{rt::String(u"1" + std::u16string(31, u'0')), INT32_MIN},
          Case{rt::String(u"1" + std::u16string(32, u'0')), INT32_MIN}, Case{u"", kNull},
          Case{rt::String::null(), kNull}}) {
        EXPECT_EQ(bits->of_decimal(c.text), c.want) << c.text.to_utf8();
    }
}

TEST_F(BitOperations, TwoOperandsAndNotCountNegativesAsNoBits) {
    struct Case {
        Long a, b, and_, or_, xor_;
    };
    // 12 is 1100 and 10 is 1010, so and gives 1000 (8), or gives 1110 (14) and xor gives 0110 (6).
    // A negative operand acts as 0: -1 with 7 gives 0, 7 and 7.
    for (const Case& c : {Case{12, 10, 8, 14, 6}, Case{4, 8, 0, 12, 12}, Case{12, 1, 0, 13, 13}, Case{-1, 7, 0, 7, 7},
                          Case{-5, -3, 0, 0, 0}, Case{2147483647, 2147483647, 2147483647, 2147483647, 0},
                          Case{kNull, 1, kNull, kNull, kNull}, Case{1, kNull, kNull, kNull, kNull}}) {
        SCOPED_TRACE(::testing::Message() << c.a.value_or(-99) << ", " << c.b.value_or(-99));
        EXPECT_EQ(bits->of_bitwiseand(c.a, c.b), c.and_);
        EXPECT_EQ(bits->of_bitwiseor(c.a, c.b), c.or_);
        EXPECT_EQ(bits->of_bitwisexor(c.a, c.b), c.xor_);
    }
    struct Not {
        Long value, want;
    };
    // Only the digits up to the highest set bit are flipped: 5 is 101 and becomes 010, which is 2.
    // Zero counts as one digit and gives 1. A negative number gives null here, unlike in the
    // two-operand functions.
    for (const Not& c : {Not{0, 1}, Not{1, 0}, Not{5, 2}, Not{6, 1}, Not{8, 7}, Not{1073741824, 1073741823},
                         Not{2147483647, 0}, Not{-3, kNull}, Not{kNull, kNull}}) {
        EXPECT_EQ(bits->of_bitwisenot(c.value), c.want) << c.value.value_or(-99);
    }
}

}  // namespace
