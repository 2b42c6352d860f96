// Reading and writing numbers in machine text: signs, blanks, where the number ends, and values out of range.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/value/machine_text.h"

namespace rt {
namespace {

TEST(MachineText, RealsAreReadToWhereTheNumberEnds) {
    const double inf = std::numeric_limits<double>::infinity();
    // The used count includes leading blanks and the sign: two blanks and +1.5e2 make 8. Values
    // out of range are still numbers and give infinity or zero, whereas text without a number
    // gives no value.
    struct Case {
        const char* text;
        std::optional<double> value;
        std::size_t used;
    } cases[] = {
        {"12.5", 12.5, 4},        {"  +1.5e2x", 150.0, 8}, {"-0.25", -0.25, 5},      {".5", 0.5, 2},
        {"1e999", inf, 5},        {"-1e999", -inf, 6},     {"1e-999", 0.0, 6},       {"12,5", 12.0, 2},
        {"abc", std::nullopt, 0}, {"", std::nullopt, 0},   {"+-1", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a refused read must itself set the count to
        // 0.
        std::size_t used = 99;
        EXPECT_EQ(read_real(c.text, &used), c.value) << c.text;
        EXPECT_EQ(used, c.used) << c.text;
    }
}

TEST(MachineText, WholeNumbersAndTextsOfNumbers) {
    EXPECT_EQ(read_whole(" +42"), 42);
    EXPECT_EQ(read_whole("-7x"), -7);
    // Too large for 64 bits, and refused rather than clamped, unlike a real out of range.
    EXPECT_EQ(read_whole("99999999999999999999"), std::nullopt);
    EXPECT_EQ(read_whole("x"), std::nullopt);
    EXPECT_EQ(real_text(12.5, 15), "12.5");
    EXPECT_EQ(real_text(1e20, 15), "1e+20");
    // The digit count is of significant digits; 17 of them reveal that 0.1 has no exact binary
    // form.
    EXPECT_EQ(real_text(0.1, 17), "0.10000000000000001");
    EXPECT_EQ(fixed_text(12.5, 2), "12.50");
    // The sign stays even when every written digit is zero.
    EXPECT_EQ(fixed_text(-0.004, 2), "-0.00");
    EXPECT_EQ(exponent_text(12.5, 3), "1.250e+01");
    // The width is a minimum and counts digits without the sign, so -5 at width 3 takes four
    // characters.
    EXPECT_EQ(whole_text(7, 4), "0007");
    EXPECT_EQ(whole_text(-5, 3), "-005");
    EXPECT_EQ(whole_text(12345, 2), "12345");
}

}  // namespace
}  // namespace rt
