// Face mapping, the size rule and measurement of texts.
#include <gtest/gtest.h>

#include <cmath>

#include <QGuiApplication>
#include <QImage>

#include "platform/render/font.h"
#include "platform/render/image_surface.h"
#include "platform/render/report_measurer.h"
#include "platform/render/tests/render_test_support.h"
#include "platform/render/text_measurer.h"

namespace render {
namespace {

// Checks the way from a report font to measured sizes: the face name is mapped to an installed
// family, the height becomes pixels, and the text is measured in pixels and in layout units. The
// same numbers are then compared with what an image surface really paints and with what
// ReportMeasurer answers. The tests share no state beyond the started application; each gets its
// own fixture and with it a new measurer. The expected family names hold only where those fonts
// are installed.
class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::start(); }
    // The default height of -9 means 9 points, which is 12 pixels at 96 dots per inch.
    static rt::ReportFont font(const char* face, std::int32_t height = -9) {
        rt::ReportFont f;
        f.face = rt::u8s(face);
        f.height = height;
        return f;
    }
    TextMeasurer measurer;
};

TEST_F(FontTest, StartUpMakesAnOffscreenApplicationAndFindsTheMappingBesideTheLibrary) {
    ASSERT_NE(QGuiApplication::instance(), nullptr);
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    // The mapping is expected in a fonts directory next to the library: for
    // x/fonts/plandesk-fonts.conf, going up twice gives x, where librender.so must lie.
    const std::filesystem::path conf = shipped_font_config();
    EXPECT_EQ(conf.filename(), "plandesk-fonts.conf");
    EXPECT_EQ(conf.parent_path().filename(), "fonts");
    EXPECT_TRUE(std::filesystem::exists(conf.parent_path().parent_path() / "librender.so"));
    ensure_gui();  // a second start changes nothing
    // Fontconfig takes its configuration from this variable, so it must still name the shipped
    // file after the second start.
    EXPECT_EQ(std::getenv("FONTCONFIG_FILE"), conf.string());
}

// A face as a layout names it, a sample in a script the face is meant for, and the installed
// family that must come first for that sample.
struct FaceCase {
    const char* face;
    const char* text;
    const char* family;
};

TEST_F(FontTest, LayoutFacesResolveToTheMappedInstalledFonts) {
    // Several faces share a family, for example both 楷体 names and 隶书. "Code 128" has one as well,
    // because texts the barcode cannot carry are drawn as ordinary text.
    const FaceCase cases[] = {
        {"宋体", "宋体样本文字", "Noto Serif CJK SC"},    {"黑体", "黑体样本文字", "Noto Sans CJK SC"},
        {"楷体", "楷体样本文字", "AR PL UKai CN"},        {"楷体_GB2312", "楷体样本文字", "AR PL UKai CN"},
        {"仿宋", "仿宋样本文字", "Noto Serif CJK SC"},    {"微软雅黑", "雅黑样本文字", "Noto Sans CJK SC"},
        {"隶书", "隶书样本文字", "AR PL UKai CN"},        {"幼圆", "幼圆样本文字", "Noto Sans CJK SC"},
        {"Arial", "Alpha Beta", "Liberation Sans"},       {"Times New Roman", "Alpha Beta", "Liberation Serif"},
        {"Courier New", "Alpha Beta", "Liberation Mono"}, {"Code 128", "12345678", "Liberation Mono"},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.face);
        const auto families = measurer.resolved_families(font(c.face), rt::u8s(c.text));
        ASSERT_FALSE(families.empty());
        // Only the first family is compared; further ones may follow where the sample needs them.
        EXPECT_EQ(families.front().to_utf8(), c.family);
        EXPECT_GT(measurer.measure(font(c.face), rt::u8s(c.text)).width, 0);
    }
    // Without a text, the family is resolved from the face alone.
    EXPECT_EQ(measurer.resolved_family(font("Arial")).to_utf8(), "Liberation Sans");
}

TEST_F(FontTest, ChineseTextInALatinFaceIsDrawnByACjkFont) {
    const auto families = measurer.resolved_families(font("Arial"), rt::u8s("合计 Total"));
    ASSERT_GE(families.size(), 2U);
    bool latin = false;
    bool other = false;
    // The conditional picks one of the two flags and sets it. Liberation Sans sets latin and every
    // other family sets other, so both become true only when the text is split between fonts.
    for (const rt::String& f : families) (f.to_utf8() == "Liberation Sans" ? latin : other) = true;
    EXPECT_TRUE(latin);
    EXPECT_TRUE(other);
}

TEST_F(FontTest, UnknownOrEmptyFaceStillMeasuresAndResolvesAFont) {
    // The name that no font has, the empty name and the name of blanks must all end in some usable
    // font instead of zero sizes.
    for (const char* face : {"No Such Face 42", "", "   "}) {
        SCOPED_TRACE(face);
        const TextExtent e = measurer.measure(font(face), rt::u8s("Alpha 中文"));
        EXPECT_GT(e.width_px, 0.0);
        EXPECT_GT(e.height_px, 0.0);
        EXPECT_FALSE(measurer.resolved_families(font(face), rt::u8s("Alpha")).empty());
    }
}

TEST_F(FontTest, NegativeHeightCountsPointsAndPositiveHeightVerticalUnits) {
    struct Case {
        std::int32_t height;
        double px;
    };
    // Negative heights are points times 96/72, so -12 gives 16 pixels; positive ones are vertical
    // units, 4 to a pixel, so 48 gives 12. Zero counts as the 9 point default. The result is held
    // between 1 and 2000 pixels: height 1 would be a quarter of a pixel and becomes 1.
    const Case cases[] = {{-9, 12.0}, {48, 12.0}, {-12, 16.0},          {-72, 96.0},
                          {0, 12.0},  {1, 1.0},   {2000000000, 2000.0}, {-2000000000, 2000.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(font_pixels(c.height), c.px) << c.height;

    // Both heights come to 12 pixels, so the sizes must be identical and not merely close.
    const rt::String text = rt::u8s("Quarterly total 合计");
    const TextExtent points = measurer.measure(font("Arial", -9), text);
    const TextExtent units = measurer.measure(font("Arial", 48), text);
    EXPECT_DOUBLE_EQ(points.width_px, units.width_px);
    EXPECT_DOUBLE_EQ(points.height_px, units.height_px);
}

TEST_F(FontTest, MeasuredSizesScaleWithTheFontAndConvertPerAxis) {
    const rt::String text = rt::u8s("The quick brown fox 一二三四");
    const TextExtent small = measurer.measure(font("Arial", -10), text);
    const TextExtent large = measurer.measure(font("Arial", -20), text);
    // Twice the points should give twice the width; one per cent is left for rounding in the
    // fonts.
    EXPECT_NEAR(large.width_px / small.width_px, 2.0, 0.01);
    // A pixel is 4.57 units wide but 4 units high, and the result is rounded to the nearest unit:
    // 100 px across become 457, 10 px down become 40. Using one factor for both axes would fail
    // here.
    EXPECT_EQ(small.width, static_cast<std::int32_t>(std::lround(small.width_px * 4.57)));
    EXPECT_EQ(small.height, static_cast<std::int32_t>(std::lround(small.height_px * 4.0)));
    EXPECT_EQ(measurer.measure(font("Arial"), rt::u8s("")).width, 0);
}

TEST_F(FontTest, MeasuredWidthHoldsThePaintedText) {
    for (const char* face : {"Arial", "宋体", "Courier New"}) {
        // Heights -12 and 64 are both 16 pixels, so the positive and the negative rule are each
        // painted.
        for (const std::int32_t height : {-9, -12, 64}) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(height));
            const rt::String text = rt::u8s("Total 合计 1234.50");
            const TextExtent e = measurer.measure(font(face, height), text);
            // The surface is 1000 x 100 pixels, wide enough that its edge does not cut the text
            // and hide a width measured too small.
            ImageSurface surface(4570, 400);
            surface.painter().draw_text({0, 0, 4570, 400}, text, font(face, height), 0, 0);
            const QImage& image = surface.image();
            // Stays -1 if nothing is painted, which the lower bound below then reports.
            int right = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != 0xFFFFFFFFU) right = std::max(right, x);
            // The last inked pixel may pass the measured width by one, but must reach nine tenths
            // of it. For a width of 200 it has to lie between 180 and 201, so a width that is far
            // too generous fails as well.
            EXPECT_LE(right, e.width_px + 1.0);
            EXPECT_GE(right, e.width_px * 0.9);
        }
    }
}

TEST_F(FontTest, LinesBreakAtLineFeedsAndTheWidestLineCounts) {
    const TextExtent one = measurer.measure(font("Arial"), rt::u8s("wide line here"));
    // The carriage return must add neither width nor a line of its own: the pair counts as one
    // break, and the longer second line decides the width.
    const TextExtent two = measurer.measure(font("Arial"), rt::u8s("short\r\nwide line here"));
    EXPECT_DOUBLE_EQ(two.width_px, one.width_px);
    // The second line adds about one line height; 2 pixels of difference are allowed.
    EXPECT_NEAR(two.height_px, one.height_px + measurer.line(font("Arial")).height_px, 2.0);
}

TEST_F(FontTest, ReportMeasurerAnswersWhatTheTextMeasurerMeasures) {
    const ReportMeasurer own;  // makes its own measurer at the first use
    // This one is handed a measurer; both ways of construction must give the same numbers.
    const ReportMeasurer shared(std::make_shared<const TextMeasurer>());
    const struct {
        const char* face;
        std::int32_t height;
        const char* text;
    } cases[] = {{"Arial", -9, "Invoice total 1,234.50"},
                 {"宋体", -12, "合计金额报表"},
                 {"Times New Roman", 48, "Mixed 合计 text"},
                 {"Courier New", -1, "x"},
                 {"Arial", -9, "AVATAR Wave To office affine fluffy"},
                 {"黑体", -9, "商品 1234 Widget 第 12 页 / 共 160 页"},
                 {"黑体", -14, "销售清单 WAV.ToYou 1,234.56"},
                 {"NoSuchFace", 0, "Zero"}};
    // Whole layout units are compared, so a shortcut in ReportMeasurer that rounds differently by
    // a single unit shows up. The cases include kerned pairs, ligatures and lines mixing Chinese
    // with Latin, where adding up single characters would go wrong.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const rt::ReportFont f = font(c.face, c.height);
        const rt::String text = rt::u8s(c.text);
        EXPECT_EQ(own.line_width(f, text.view()), measurer.measure(f, text).width);
        EXPECT_EQ(shared.line_width(f, text.view()), measurer.measure(f, text).width);
        EXPECT_EQ(own.line_height(f), measurer.line(f).height);
        EXPECT_GT(own.line_width(f, text.view()), 0);
    }
    EXPECT_EQ(own.line_width(font("Arial"), u""), 0);
}

TEST_F(FontTest, AdvanceBoundNeverFallsShortOfTheShapedWidth) {
    const ReportMeasurer report;
    const struct {
        const char* face;
        std::int32_t height;
        const char* text;
    } cases[] = {{"Arial", -9, "AVAVAV WAY To Yo LT"},       {"Times New Roman", -48, "AWAY Te Vo"},
                 {"黑体", -9, "商品 1234 Widget，（合计）"}, {"宋体", -12, "第 12 页 / 共 240 页"},
                 {"Courier New", -9, "fi fl ffi"},           {"Arial", 200, "1,234,567.89"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const rt::ReportFont f = font(c.face, c.height);
        const rt::String text = rt::u8s(c.text);
        // The shaped width is the truth against which both the bound and the quick answer are
        // tested.
        const std::int32_t width = measurer.line_width(f, text.view());
        EXPECT_GE(measurer.advance_bound(f, text.view()), width);
        // For a width of 400, a room of 399 must never be reported as surely enough, while 900
        // must be. Between these the quick answer may be no even if the line fits, because a no
        // only leads to measuring.
        EXPECT_FALSE(report.surely_fits(f, text.view(), width - 1)) << "a line that does not fit is measured";
        EXPECT_TRUE(report.surely_fits(f, text.view(), 2 * width + 100));
    }
    // Scripts that shaping joins or reorders, and marks, have no bound.
    for (const char* text : {"مرحبا", "नमस्ते", "e\u0301", "\U0001F600"})
        EXPECT_EQ(measurer.advance_bound(font("Arial"), rt::u8s(text).view()), -1) << text;
}

TEST_F(FontTest, BoldAndItalicAreAppliedToTheQtFont) {
    rt::ReportFont f = font("Arial");
    f.weight = 700;
    f.italic = true;
    f.underline = true;
    const QFont q = to_qfont(f);
    EXPECT_EQ(q.weight(), QFont::Bold);
    EXPECT_TRUE(q.italic());
    EXPECT_TRUE(q.underline());
    // The greater width shows that the weight reaches the measuring too, and not only the QFont.
    EXPECT_GT(measurer.measure(f, rt::u8s("Alpha")).width_px,
              measurer.measure(font("Arial"), rt::u8s("Alpha")).width_px);
}

}  // namespace
}  // namespace render
