// Text extents through the GDI functions: measured in the selected font, every handle given back.
#include <gtest/gtest.h>

#include "platform/render/testing/offscreen.h"
#include "platform/spool/win/ansi.h"
#include "platform/spool/win/system.h"
#include "platform/spool/win/testing/fake_backend.h"

namespace spool::win {
namespace {

// Measures texts through the GDI calls of a System over a fake backend and compares the widths
// across fonts and texts. The helper gets a device context, creates a font, selects it and
// measures. It then undoes this in reverse: the old font goes back before the new one is deleted,
// and the context is released last. That is why the test can expect zero live contexts and fonts
// at the end. The text is converted first, so the length passed is a count of ANSI bytes, not of
// characters.
std::int32_t extent(System& sys, std::int32_t height, const rt::String& text, bool italic = false) {
    LogFont lf;
    lf.set<std::int32_t>(LogFont::lfheight, height);
    lf.set<std::int32_t>(LogFont::lfweight, 400);
    lf.set<std::uint8_t>(LogFont::lfitalic, italic ? 255 : 0);
    lf.set<std::uint8_t>(LogFont::lfcharset, 134);
    lf.set_chars(LogFont::lffacename, 32, ansi_of(u"宋体"));
    const std::uint32_t dc = sys.GetDC(1);
    const std::int32_t font = sys.CreateFontIndirectA(lf);
    const std::int32_t old = sys.SelectObject(static_cast<std::int32_t>(dc), font);
    const std::string bytes = ansi_of(text);
    Size size;
    EXPECT_TRUE(sys.GetTextExtentPoint32A(dc, bytes.data(), static_cast<std::int16_t>(bytes.size()), size));
    EXPECT_NE(old, 0);
    EXPECT_EQ(sys.SelectObject(static_cast<std::int32_t>(dc), old), font);
    EXPECT_EQ(sys.DeleteObject(font), 1);
    EXPECT_EQ(sys.ReleaseDC(1, dc), 1);
    return size.cx();
}

TEST(Gdi, ExtentFollowsTheFontAndLeavesNoHandleBehind) {
    render::testing::start_offscreen();
    System sys(std::make_shared<testing::FakeBackend>());
    EXPECT_EQ(sys.GetDeviceCaps(sys.GetDC(0), kLogPixelsY), 96);
    EXPECT_EQ(sys.live_device_contexts(), 1u);
    // The handle from GetDC(0) was not kept; 0x1000 has to be that handle for the final count of
    // contexts to reach 0.
    sys.ReleaseDC(0, 0x1000);
    const std::int32_t small = extent(sys, -13, u"1111111111");
    const std::int32_t large = extent(sys, -27, u"1111111111");
    EXPECT_GT(small, 0);
    EXPECT_GT(large, small);
    EXPECT_EQ(extent(sys, 13, u"1111111111"), small) << "the height's sign does not matter";
    EXPECT_EQ(extent(sys, -13, u""), 0);
    EXPECT_GT(extent(sys, -13, u"汉字汉字"), extent(sys, -13, u"汉字"));
    EXPECT_EQ(sys.live_device_contexts(), 0u);
    EXPECT_EQ(sys.live_fonts(), 0u);
}

}  // namespace
}  // namespace spool::win
