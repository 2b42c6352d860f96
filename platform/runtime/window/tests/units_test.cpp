// Units to pixels and back along each axis, with the worked values of the print dialogs.
#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/units.h"

namespace {

// Tables of pixels and units pin down the two axis factors, 4.57 units per pixel across and 4
// down, in both directions. Zero and negative values in each table show that rounding is symmetric
// about zero. The remaining tests cover fractional units, font sizes, and values at or beyond the
// 32-bit range.
struct AxisCase {
    std::int32_t px;
    std::int32_t units_x;
    std::int32_t units_y;
};

TEST(Units, PixelsToUnitsRoundHalfAwayFromZeroOnEachAxis) {
    const AxisCase cases[] = {
        {0, 0, 0},      {1, 5, 4},    {2, 9, 8},         {10, 46, 40},       {95, 434, 380},
        {96, 439, 384}, {-1, -5, -4}, {-95, -434, -380}, {1920, 8774, 7680},
    };
    // For 95 pixels, 95 * 4.57 = 434.15 gives 434 across, and 95 * 4 = 380 down.
    for (const auto& c : cases) {
        EXPECT_EQ(rt::px_to_units_x(c.px), c.units_x) << c.px;
        EXPECT_EQ(rt::px_to_units_y(c.px), c.units_y) << c.px;
    }
}

TEST(Units, UnitsToPixelsRoundHalfAwayFromZeroOnEachAxis) {
    struct Case {
        std::int32_t units;
        std::int32_t px_x;
        std::int32_t px_y;
    };
    const Case cases[] = {
        {434, 95, 109}, {380, 83, 95}, {4453, 974, 1113}, {2584, 565, 646}, {2, 0, 1},
        {-2, 0, -1},    {3, 1, 1},     {-3, -1, -1},      {0, 0, 0},
    };
    // The value 2 separates the axes: 2 / 4.57 = 0.44 rounds to 0, while 2 / 4 = 0.5 rounds up to
    // 1.
    for (const auto& c : cases) {
        EXPECT_EQ(rt::units_to_px_x(c.units), c.px_x) << c.units;
        EXPECT_EQ(rt::units_to_px_y(c.units), c.px_y) << c.units;
    }
}

TEST(Units, FractionalUnitsAndFontSizesConvert) {
    EXPECT_EQ(rt::units_to_px_x(27.425), 6);
    EXPECT_EQ(rt::units_to_px_y(10.0), 3);
    // A negative size is in points, 9 * 96 / 72 = 12; a positive one is in vertical units, 48 / 4
    // = 12.
    EXPECT_DOUBLE_EQ(rt::font_size_to_px(-9), 12.0);
    EXPECT_DOUBLE_EQ(rt::font_size_to_px(48), 12.0);
}

TEST(Units, ExtremeValuesDoNotOverflow) {
    // Results outside the 32-bit range stick at its limits, while NaN becomes 0.
    EXPECT_EQ(rt::px_to_units_x(2147483647), 2147483647);
    EXPECT_EQ(rt::px_to_units_y(-2147483647 - 1), -2147483647 - 1);
    EXPECT_EQ(rt::units_to_px_x(1e300), 2147483647);
    EXPECT_EQ(rt::units_to_px_x(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
