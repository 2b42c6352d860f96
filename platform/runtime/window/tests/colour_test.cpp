// Colour codes decoded by their top byte.
#include <gtest/gtest.h>

#include "platform/runtime/window/colour.h"

namespace {

// Feeds packed 32-bit colour codes to the decoder and compares the kind and channels it returns.
// One table covers plain, named and unrecognised top bytes; a second test covers system colours,
// whose low part is an index, and packs one colour back.
TEST(Colour, CodesDecodeByTopByte) {
    struct Case {
        std::uint32_t code;
        rt::ColourKind kind;
        int r, g, b;
    };
    using K = rt::ColourKind;
    // 328896 is 0x000504C0, so red 192 sits in the lowest byte, then green 4 and blue 5. Named
    // kinds ignore the low bytes: 553648127 is 0x20FFFFFF yet gives 0, 0, 0. Top bytes 7 and 193
    // fall back to Rgb.
    const Case cases[] = {
        {328896, K::Rgb, 192, 4, 5},
        {0, K::Rgb, 0, 0, 0},
        {16777215, K::Rgb, 255, 255, 255},
        {12632256, K::Rgb, 192, 192, 192},
        {536870912, K::Transparent, 0, 0, 0},
        {553648127, K::Transparent, 0, 0, 0},
        {67108864, K::ButtonFace, 240, 240, 240},
        {79741120, K::ButtonFace, 240, 240, 240},
        {33554432, K::WindowText, 0, 0, 0},
        {268435456, K::AppWorkspace, 171, 171, 171},
        {126322561, K::Rgb, 129, 135, 135},
        {3248341240u, K::Rgb, 248, 192, 157},
    };
    for (const auto& c : cases) {
        const rt::Colour col = rt::decode_colour(c.code);
        EXPECT_EQ(col.kind, c.kind) << c.code;
        EXPECT_EQ(col.r, c.r) << c.code;
        EXPECT_EQ(col.g, c.g) << c.code;
        EXPECT_EQ(col.b, c.b) << c.code;
    }
}

TEST(Colour, SystemColoursKeepTheirNumber) {
    const std::uint32_t codes[] = {134217730, 134217732, 134217735, 134217741, 134217746};
    const int numbers[] = {2, 4, 7, 13, 18};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        const rt::Colour c = rt::decode_colour(codes[i]);
        EXPECT_EQ(c.kind, rt::ColourKind::System);
        EXPECT_EQ(c.system_index, numbers[i]);
    }
    EXPECT_EQ(rt::rgb(192, 4, 5), 328896u);
}

}  // namespace
