/*
 * Fixes how whole numbers and reals are squeezed into 16 and 32 bits. Stores and arithmetic keep
 * the low bits and wrap, and only the function with clamp in its name stops at the limits. Results
 * must match to the bit, also where plain C++ signed arithmetic would be undefined.
 */
#include "platform/runtime/value/integer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(Integer, StoresWrapModulo16Bits) {
    struct Case {
        std::int64_t in;
        std::int16_t i16;
        std::uint16_t u16;
    };
    // 999888 is 15 * 65536 + 16848, so 16848 is what remains. The last case is -5 below a multiple
    // of 65536, which reads as -5 signed and 65531 unsigned.
    const Case cases[] = {
        {999888, 16848, 16848}, {32767, 32767, 32767}, {32768, -32768, 32768}, {65535, -1, 65535},
        {65536, 0, 0},          {-1, -1, 65535},       {-32769, 32767, 32767}, {-65536 * 3 - 5, -5, 65531},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::to_int16(c.in), c.i16) << c.in;
        EXPECT_EQ(rt::to_uint16(c.in), c.u16) << c.in;
    }
}

TEST(Integer, LongArithmeticWrapsWithoutOverflowTraps) {
    EXPECT_EQ(rt::wrap_add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(rt::wrap_sub(INT32_MIN, 1), INT32_MAX);
    EXPECT_EQ(rt::wrap_mul(65536, 65536), 0);
    EXPECT_EQ(rt::wrap_mul(INT32_MAX, 2), -2);
    EXPECT_EQ(rt::wrap_neg(INT32_MIN), INT32_MIN);
    // The true quotient, 2147483648, doesn't fit in 32 bits, and a plain division is undefined
    // behaviour in C++, so this pair needs its own handling.
    EXPECT_EQ(rt::wrap_div(INT32_MIN, -1), INT32_MIN);
    // Division cuts toward zero and the remainder takes the sign of the dividend: -3 * 2 + -1 is
    // -7.
    EXPECT_EQ(rt::wrap_div(-7, 2), -3);
    EXPECT_EQ(rt::wrap_rem(-7, 2), -1);
    EXPECT_EQ(rt::wrap_rem(INT32_MIN, -1), 0);
    EXPECT_EQ(rt::to_int32(0x1'0000'0005LL), 5);
    EXPECT_EQ(rt::to_uint32(-1), 0xFFFFFFFFu);
    // Sums of integers are formed in 32 bits before the store.
    const std::int16_t a = 30000, b = 30000;
    // 60000 - 65536 is -5536. The next line halves the sum before any store, so nothing is lost.
    EXPECT_EQ(rt::to_int16(a + b), -5536);
    EXPECT_EQ((a + b) / 2, 30000);
}

TEST(Integer, RealsMadeWholeWrapExactlyAndClampOnlyWhenAsked) {
    struct Case {
        double in;
        std::uint32_t u32;
        std::int32_t i32;
        std::int16_t i16;
    };
    // The fraction is cut toward zero first, then the low bits are kept: -3.9 becomes -3, which is
    // 4294967293 unsigned. 2^40 and 1e300 are multiples of 2^32 and leave 0; infinity and NaN also
    // give 0.
    const Case cases[] = {
        {3.9, 3, 3, 3},
        {-3.9, 4294967293u, -3, -3},
        {999888.0, 999888, 999888, 16848},
        {4294967296.0 + 5, 5, 5, 5},
        {std::ldexp(1.0, 40), 0, 0, 0},
        {std::ldexp(1.0, 31), 2147483648u, INT32_MIN, 0},
        {1e300, 0, 0, 0},
        {INFINITY, 0, 0, 0},
        {NAN, 0, 0, 0},
        {-0.5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rt::real_to_uint32(c.in), c.u32) << c.in;
        EXPECT_EQ(rt::real_to_int32(c.in), c.i32) << c.in;
        EXPECT_EQ(rt::real_to_int16(c.in), c.i16) << c.in;
    }
    // Wrapping would turn 40050 into -25486; clamping keeps the nearest limit.
    EXPECT_EQ(rt::clamp_to_int16(40050), 32767);
    EXPECT_EQ(rt::clamp_to_int16(-40050), -32768);
    EXPECT_EQ(rt::clamp_to_int16(123), 123);
}

}  // namespace
