// Painting report primitives onto images: every object's rectangle shows ink, units map per axis,
// and bad input draws what it can.
#include <gtest/gtest.h>

#include <fstream>

#include <QImage>
#include <QPainter>

#include "platform/render/image_surface.h"
#include "platform/render/qt_painter.h"
#include "platform/render/tests/render_test_support.h"
#include "platform/runtime/window/colour.h"

namespace render {
namespace {

// Paints single report primitives onto an ImageSurface and then reads pixels back, either at
// chosen points or by counting all that differ from the white background. Boxes are given in
// layout units, 4.57 to a pixel across and 4 down, so 457 x 400 units are 100 x 100 pixels at full
// size. Picture tests read files from the common output directory, some written once for the suite
// and others by the test itself. Expected points lie just inside or outside an edge, so the
// arithmetic from units to pixels decides whether a test passes.
constexpr QRgb kWhite = 0xFFFFFFFFU;

// A 1 × 1 GIF whose one pixel is red.
const unsigned char kRedGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
                                 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

// Holds the shared picture files and the helpers that name, measure and letter them; each test
// makes its own surfaces.
class PainterTest : public ::testing::Test {
protected:
    // Runs once before the tests. The application is started first, then the same blue square is
    // saved in three formats, so a format Qt cannot write stops the set-up here and not in a later
    // drawing test.
    static void SetUpTestSuite() {
        testing::start();
        const auto dir = testing::output_dir();
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 255));
        ASSERT_TRUE(blue.save(QString::fromStdString((dir / "blue.png").string()), "PNG"));
        ASSERT_TRUE(blue.save(QString::fromStdString((dir / "blue.bmp").string()), "BMP"));
        ASSERT_TRUE(blue.save(QString::fromStdString((dir / "blue.jpg").string()), "JPEG"));
        // Both streams are temporaries, closed and flushed at the end of their statement, so the
        // files are complete before a test opens them. sizeof gives the length of the array, whose
        // zero bytes would end a C string early.
        std::ofstream(dir / "red.gif", std::ios::binary).write(reinterpret_cast<const char*>(kRedGif), sizeof kRedGif);
        std::ofstream(dir / "picture.wmf", std::ios::binary) << "not a picture Qt reads";
    }

    static rt::String path(const char* name) { return rt::String::from_utf8((testing::output_dir() / name).string()); }

    /// Pixels of the layout rectangle that are not the white background.
    static int ink(const QImage& image, const rt::ReportRect& box) {
        // Converts units to pixels, cutting off fractions: the box {46, 40, 1371, 80} covers
        // columns 10 to 309 and rows 10 to 29, as the ends 310 and 30 are excluded.
        const int x0 = static_cast<int>(box.x / 4.57);
        const int y0 = box.y / 4;
        const int x1 = static_cast<int>((box.x + box.width) / 4.57);
        const int y1 = (box.y + box.height) / 4;
        int count = 0;
        // Clamped to the image, so a box reaching beyond it is counted only where there are
        // pixels, and a box of negative size counts as 0.
        for (int y = std::max(y0, 0); y < std::min(y1, image.height()); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, image.width()); ++x)
                if (image.pixel(x, y) != kWhite) ++count;
        return count;
    }

    static rt::ReportFont arial(std::int32_t height = -10) {
        rt::ReportFont f;
        f.face = u"Arial";
        f.height = height;
        return f;
    }
};

TEST_F(PainterTest, EveryObjectOfASmallListPutsInkInItsRectangle) {
    // 1000 x 600 pixels, with the objects laid out apart from one another so that the ink in one
    // box cannot come from its neighbour.
    ImageSurface surface(4570, 2400);
    rt::ReportPainter& p = surface.painter();
    // A pen is style, width and colour, a brush is style and colour. Style 0 draws a solid line
    // and 6 a solid filling; 12632256 is 0xC0C0C0, a light grey.
    const rt::ReportPen pen{0, 5, 0};
    const rt::ReportBrush grey{6, 12632256};
    struct Object {
        const char* name;
        rt::ReportRect box;
    };
    // The calls below take these boxes by index, so a new entry belongs at the end, or the indices
    // have to be moved along.
    const Object objects[] = {
        {"text", {46, 40, 1371, 80}},       {"chinese", {1600, 40, 1371, 80}},  {"line", {46, 200, 1371, 40}},
        {"rectangle", {46, 400, 914, 320}}, {"round", {1200, 400, 914, 320}},   {"ellipse", {2400, 400, 914, 320}},
        {"png", {46, 900, 457, 200}},       {"bmp", {600, 900, 457, 200}},      {"jpeg", {1200, 900, 457, 200}},
        {"gif", {1800, 900, 457, 200}},     {"missing", {2400, 900, 914, 200}}, {"unsupported", {3500, 900, 914, 200}},
        {"fill", {46, 1300, 457, 200}},     {"border", {1200, 1300, 914, 200}},
    };
    p.draw_text(objects[0].box, rt::u8s("Invoice total"), arial(), 0, 0);
    rt::ReportFont song = arial();
    song.face = u"宋体";
    p.draw_text(objects[1].box, rt::u8s("合计金额"), song, 128, 0);
    // The line runs through the middle of its box, at 220 between 200 and 240, so it is found even
    // though it has hardly any height itself.
    p.draw_line({46, 220}, {1417, 220}, pen);
    p.draw_rectangle(objects[3].box, pen, grey);
    p.draw_round_rectangle(objects[4].box, 80, 80, pen, grey);
    p.draw_ellipse(objects[5].box, pen, grey);
    p.draw_image(objects[6].box, path("blue.png"), false);
    p.draw_image(objects[7].box, path("blue.bmp"), false);
    p.draw_image(objects[8].box, path("blue.jpg"), false);
    p.draw_image(objects[9].box, path("red.gif"), false);
    // A missing file and one in an unreadable format must still leave a mark, so that the gap is
    // visible in the report.
    p.draw_image(objects[10].box, path("no-such-picture.bmp"), false);
    p.draw_image(objects[11].box, path("picture.wmf"), false);
    p.fill(objects[12].box, 65280);
    p.draw_border(objects[13].box, 5);
    const QImage& image = surface.image();
    image.save(QString::fromStdString((testing::output_dir() / "small_list.png").string()));
    for (const Object& o : objects) EXPECT_GT(ink(image, o.box), 0) << o.name;
    // An area no object touches, which shows that the ink counts above do not come from a
    // background that is not white.
    EXPECT_EQ(ink(image, {3500, 1300, 900, 400}), 0);
}

TEST_F(PainterTest, PicturesFillTheirBoxAndAMissingOneShowsOnlyAFrameWithItsName) {
    ImageSurface surface(2285, 800);
    rt::ReportPainter& p = surface.painter();
    // The one red pixel is stretched over 200 x 100 pixels. The point (199, 99) is the last one in
    // the box, so a picture drawn one pixel short would be noticed.
    p.draw_image({0, 0, 914, 400}, path("red.gif"), false);
    p.draw_image({1371, 0, 914, 400}, path("gone.png"), false);
    const QImage& image = surface.image();
    EXPECT_EQ(image.pixelColor(100, 50), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(199, 99), QColor(255, 0, 0));
    // The frame of the missing picture is drawn, its middle right side stays empty.
    EXPECT_NE(image.pixel(300, 50), kWhite);
    // The box runs from column 300 to 499; this point is inside the frame, right of and below the
    // place of the name.
    EXPECT_EQ(image.pixel(480, 80), kWhite);
    // Starts 8 pixels right of the frame's left edge and 5 below its top, so the frame itself does
    // not count as the name's ink.
    EXPECT_GT(ink(image, {1371 + 40, 20, 400, 60}), 0) << "the file name is written in the frame";
}

TEST_F(PainterTest, CorruptPictureFilesDrawAnEmptyFrame) {
    const auto dir = testing::output_dir();
    // The length is given because the bytes contain zeros; without it the string would end at the
    // first one. The file stops within the header, after the signature and the beginning of the
    // first chunk.
    const std::string png_head("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x10\0", 20);
    // Keeps the 13 bytes of header and screen description, so the file is recognised as a GIF but
    // has no picture in it.
    const std::string gif_head(reinterpret_cast<const char*>(kRedGif), 13);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated.png", png_head},
        {"header-only.gif", gif_head},
        {"garbage.bmp", "BM\xff\xff\xff\x7f garbage"},
        {"garbage.jpg", "\xff\xd8\xff\xe0 not really"},
        {"empty.png", ""},
    };
    // The files differ in how far a reader gets: some have a valid beginning, some only a matching
    // signature, and one has no bytes at all. The outcome must be the same as for a missing
    // picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        ImageSurface surface(914, 400);
        surface.painter().draw_image({0, 0, 914, 400}, path(c.name), false);
        const QImage& image = surface.image();
        // Column 0 is the left side of the frame, while (150, 80) lies in the free space below the
        // name.
        EXPECT_NE(image.pixel(0, 50), kWhite) << "the frame";
        EXPECT_EQ(image.pixel(150, 80), kWhite) << "nothing inside but the name";
    }
}

TEST_F(PainterTest, InvertedPictureDrawsTheComplementColour) {
    ImageSurface surface(914, 400);
    surface.painter().draw_image({0, 0, 914, 400}, path("red.gif"), true);
    // Each channel is taken from 255, so red (255, 0, 0) turns into cyan (0, 255, 255).
    EXPECT_EQ(surface.image().pixelColor(100, 50), QColor(0, 255, 255));
}

TEST_F(PainterTest, LayoutUnitsBecomePixelsByOneFactorPerAxisAndByZoom) {
    // One point inside the filled square and, for each side, a column or row that must still be
    // white.
    struct Case {
        double zoom;
        int inside_x, inside_y, left_x, right_x, above_y, below_y;
    };
    // At 100 per cent the square covers pixels 100 to 199, so 99 and 200 are outside. At 200 per
    // cent it covers 200 to 399, and 198 and 400 are outside.
    const Case cases[] = {{100.0, 150, 150, 99, 200, 99, 200}, {200.0, 300, 300, 198, 400, 198, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        ImageSurface surface(2285, 1200, 16777215U, c.zoom);
        surface.painter().fill({457, 400, 457, 400}, 255);
        const QImage& image = surface.image();
        // The image grows with the zoom as well: 2285 / 4.57 is 500 and 1200 / 4 is 300, doubled
        // at 200 per cent.
        EXPECT_EQ(image.width(), static_cast<int>(500 * c.zoom / 100));
        EXPECT_EQ(image.height(), static_cast<int>(300 * c.zoom / 100));
        EXPECT_EQ(image.pixelColor(c.inside_x, c.inside_y), QColor(255, 0, 0));
        EXPECT_EQ(image.pixel(c.left_x, c.inside_y), kWhite);
        EXPECT_EQ(image.pixel(c.right_x, c.inside_y), kWhite);
        EXPECT_EQ(image.pixel(c.inside_x, c.above_y), kWhite);
        EXPECT_EQ(image.pixel(c.inside_x, c.below_y), kWhite);
    }
}

TEST_F(PainterTest, OriginShiftsWhatIsDrawn) {
    ImageSurface surface(2285, 1200);
    // The origin is subtracted from what is drawn afterwards, so it has to be set first. The
    // square at (457, 400) moves to pixel (0, 0), and (150, 150), where it would otherwise lie,
    // stays white.
    surface.qt_painter().set_origin({457, 400});
    surface.painter().fill({457, 400, 457, 400}, 255);
    const QImage& image = surface.image();
    EXPECT_EQ(image.pixelColor(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(image.pixel(150, 150), kWhite);
}

TEST_F(PainterTest, TextFollowsItsAlignmentInsideTheBox) {
    struct Case {
        std::int32_t alignment;
        int min_x, max_x;  // where the ink of a short text must lie (pixels)
    };
    // The box is 400 pixels wide. Alignment 0 keeps the text at the left, 1 at the right and 2 in
    // the middle, around column 200.
    const Case cases[] = {{0, 0, 150}, {1, 250, 400}, {2, 125, 275}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        ImageSurface surface(1828, 200);
        surface.painter().draw_text({0, 0, 1828, 200}, rt::u8s("Sum"), arial(), 0, c.alignment);
        const QImage& image = surface.image();
        // Starting values that cross each other: with no ink at all, first stays 400 and last -1,
        // and the assertion below fails instead of the bounds being compared with meaningless
        // numbers.
        int first = image.width();
        int last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != kWhite) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_LE(first, last);
        EXPECT_GE(first, c.min_x);
        EXPECT_LE(last, c.max_x);
    }
}

TEST_F(PainterTest, TextIsClippedToItsBox) {
    ImageSurface surface(2285, 400);
    // The box is 100 x 25 pixels, far too narrow for this text at 14 points.
    surface.painter().draw_text({0, 0, 457, 100}, rt::u8s("A rather long text that does not fit"), arial(-14), 0, 0);
    const QImage& image = surface.image();
    EXPECT_GT(ink(image, {0, 0, 457, 100}), 0);
    // The checks to the right and below begin a little past the box, at column 102 and row 26, so
    // the pixels right at its edge are not judged.
    EXPECT_EQ(ink(image, {470, 0, 1800, 400}), 0);
    EXPECT_EQ(ink(image, {0, 104, 457, 296}), 0);
}

TEST_F(PainterTest, TextStaysOnOneLineInATallBox) {
    ImageSurface surface(2285, 800);
    surface.painter().draw_text({0, 0, 457, 800}, rt::u8s("A rather long text that does not fit"), arial(-14), 0, 0);
    // A line feed does not start a second line when drawing, although the measurer counts one. The
    // text must stay in the top 25 pixels of a box 200 pixels high.
    surface.painter().draw_text({914, 0, 1371, 800}, rt::u8s("Two\nlines"), arial(-14), 0, 0);
    const QImage& image = surface.image();
    EXPECT_GT(ink(image, {0, 0, 457, 100}), 0);
    EXPECT_EQ(ink(image, {0, 100, 2285, 700}), 0);
}

TEST_F(PainterTest, JustifiedLineSpreadsItsSpacesOverTheBox) {
    // The rightmost ink of the same line, justified and left-aligned, in a box 200 px wide.
    auto right_edge = [&](std::int32_t alignment, const char* text) {
        // A new surface for each call, so that ink of an earlier text cannot shift the right edge.
        ImageSurface surface(914, 100);
        surface.painter().draw_text({0, 0, 914, 100}, rt::u8s(text), arial(), 0, alignment);
        const QImage& image = surface.image();
        int last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != kWhite) last = std::max(last, x);
        // -1 if nothing was drawn.
        return last;
    };
    EXPECT_LT(right_edge(0, "aa bb cc"), 100);
    // Alignment 3 widens the spaces until the last word ends at the right edge of the 200 pixel
    // box, where the left-aligned line ends before column 100.
    EXPECT_GE(right_edge(3, "aa bb cc"), 190);
    EXPECT_LE(right_edge(3, "aa bb cc"), 200);
    EXPECT_EQ(right_edge(3, "single"), right_edge(0, "single"));  // no space to widen
}

TEST_F(PainterTest, NoPenAndTransparentBrushLeaveTheBackground) {
    ImageSurface surface(2285, 800);
    rt::ReportPainter& p = surface.painter();
    p.draw_rectangle({0, 0, 914, 400}, {5, 5, 0}, {6, 255});     // filled, no outline
    p.draw_rectangle({1371, 0, 914, 400}, {0, 5, 0}, {7, 255});  // outline only
    // Pen style 5 draws nothing, whatever its width and colour say.
    p.draw_line({0, 600}, {2285, 600}, {5, 5, 0});
    // A colour code that stands for no colour, so the fill leaves the background as it was.
    p.fill({0, 700, 400, 100}, 0x20000000U);
    const QImage& image = surface.image();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    // Column 400 is in the middle of the second rectangle, which spans 300 to 500: the inside
    // stays white and only the outline at column 300 is inked.
    EXPECT_EQ(image.pixel(400, 50), kWhite);
    EXPECT_NE(image.pixel(300, 0), kWhite);
    // Covers rows 125 to 199, where both the line without a pen and the transparent fill would
    // have shown.
    EXPECT_EQ(ink(image, {0, 500, 2285, 300}), 0);
}

TEST_F(PainterTest, ColourCodesPaintAsTheRuntimeDecodesThem) {
    const std::uint32_t codes[] = {255U,       328896U,    rt::kColourButtonFace, 79741120U, rt::kColourWindowText,
                                   134217741U, 3248341240U};
    for (const std::uint32_t code : codes) {
        SCOPED_TRACE(code);
        ImageSurface surface(457, 400);
        surface.painter().fill({0, 0, 457, 400}, code);
        // The expected colour comes from the runtime's own decoder and not from fixed numbers, so
        // the painter must agree with it also for system colours.
        const rt::Colour c = rt::decode_colour(code);
        EXPECT_EQ(surface.image().pixelColor(50, 50), QColor(c.r, c.g, c.b));
    }
    // With these codes each kind of painting has to leave nothing: the fill, the outline and
    // filling of a rectangle, and the text. 553648127 is 0x20FFFFFF, so the lower three bytes do
    // not make it visible.
    for (const std::uint32_t code : {rt::kColourTransparent, 553648127U}) {
        ImageSurface surface(457, 400);
        surface.painter().fill({0, 0, 457, 400}, code);
        surface.painter().draw_rectangle({0, 0, 457, 400}, {0, 5, code}, {6, code});
        surface.painter().draw_text({0, 0, 457, 400}, rt::u8s("Hidden"), arial(), code, 0);
        EXPECT_EQ(ink(surface.image(), {0, 0, 457, 400}), 0) << code;
    }
}

TEST_F(PainterTest, TransparentBackgroundLeavesUnpaintedPixelsClear) {
    // The third argument replaces the white background. Unpainted pixels then have alpha 0, which
    // needs an image format with an alpha channel.
    ImageSurface surface(914, 400, rt::kColourTransparent);
    surface.painter().fill({0, 0, 457, 400}, 255);
    const QImage& image = surface.image();
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(image.pixelColor(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(150, 50).alpha(), 0);
}

TEST_F(PainterTest, BadInputDrawsWhatItCanAndNeverFails) {
    ImageSurface surface(2285, 800);
    rt::ReportPainter& p = surface.painter();
    rt::ReportFont unknown = arial();
    unknown.face = u"Nonexistent Face";
    rt::ReportFont zero = arial(0);
    // The size rule limits the font to 2000 pixels, so the letter drawn with it is much larger
    // than its box and is clipped.
    rt::ReportFont huge = arial(-2000000000);
    rt::ReportFont heavy = arial();
    heavy.weight = 123456;
    // Nothing to draw: empty and negative boxes, empty and null texts, bad codes.
    p.draw_text({0, 0, 0, 100}, rt::u8s("x"), arial(), 0, 0);
    p.draw_text({0, 0, -457, -100}, rt::u8s("x"), arial(), 0, 0);
    p.draw_text({0, 0, 457, 100}, rt::String::null(), arial(), 0, 0);
    p.draw_rectangle({0, 0, -10, 100}, {0, 5, 0}, {6, 0});
    p.draw_ellipse({0, 0, 100, 0}, {0, 5, 0}, {6, 0});
    p.draw_round_rectangle({0, 0, 100, -1}, -5, 900000, {0, 5, 0}, {6, 0});
    p.draw_image({0, 0, 0, 0}, rt::u8s("x.bmp"), false);
    p.draw_image({0, 0, -4, 10}, rt::String::null(), false);
    p.draw_border({0, 0, -100, 100}, 2);
    // An unknown border style draws nothing, even though the box is valid.
    p.draw_border({0, 0, 100, 100}, 99);
    p.fill({0, 0, -100, 100}, 0);
    // Must be checked before the drawing below, which puts ink on the same surface.
    EXPECT_EQ(ink(surface.image(), {0, 0, 2285, 800}), 0);
    // Odd values that still draw.
    p.draw_text({0, 0, 914, 200}, rt::u8s("Face 字"), unknown, 0, 7);
    p.draw_text({1000, 0, 914, 200}, rt::u8s("Zero"), zero, 0, -3);
    p.draw_text({0, 300, 2285, 500}, rt::u8s("H"), huge, 0, 0);
    p.draw_text({1000, 200, 914, 100}, rt::u8s("Heavy"), heavy, 0, 0);
    // Ends far outside the surface, an unknown pen style and a negative width; the coordinates go
    // close to the limit of 32-bit integers, so adding to them in that type can overflow.
    p.draw_line({-100000, -100000}, {2000000000, 2000000000}, {9, -5, 0});
    p.draw_rectangle({1500, 600, 400, 100}, {0, 2000000000, 0}, {42, 0});
    p.draw_image({0, 600, 457, 100}, rt::u8s("..\\\\..\\nowhere\\x.png"), false);
    const QImage& image = surface.image();
    EXPECT_GT(ink(image, {0, 0, 914, 200}), 0);
    EXPECT_GT(ink(image, {1000, 0, 914, 200}), 0);
    EXPECT_GT(ink(image, {0, 300, 2285, 500}), 0);
    EXPECT_GT(ink(image, {1000, 200, 914, 100}), 0);
}

TEST_F(PainterTest, ZeroOrNegativeSurfaceStillGivesAnImage) {
    // Sizes of zero and below must still give at least one pixel each way, since a QImage without
    // pixels is null and cannot be painted on. The largest would be over 437 million pixels wide
    // and is limited to 16384 instead of failing for lack of memory.
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{-500, 400}, std::pair{2000000000, 2000000000}}) {
        ImageSurface surface(w, h);
        surface.painter().fill({0, 0, 457, 400}, 0);
        const QImage& image = surface.image();
        EXPECT_GE(image.width(), 1);
        EXPECT_LE(image.width(), 16384);
        EXPECT_GE(image.height(), 1);
    }
}

TEST_F(PainterTest, BackslashNamesAndOtherCaseFindTheFile) {
    const auto dir = testing::output_dir() / "Res";
    std::filesystem::create_directories(dir);
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    ASSERT_TRUE(green.save(QString::fromStdString((dir / "Rule.bmp").string()), "BMP"));
    // Asks for res\RULE.BMP while the file is Res/Rule.bmp, so the directory, the name and the
    // separator all differ from what is on disk.
    const std::string wanted = (testing::output_dir() / "res").string() + "\\RULE.BMP";
    // The answer must be the spelling on disk, as a file system that tells cases apart opens
    // nothing else.
    EXPECT_EQ(picture_path(rt::String::from_utf8(wanted)), QString::fromStdString((dir / "Rule.bmp").string()));
    EXPECT_TRUE(picture_path(rt::u8s("")).isEmpty());
    ImageSurface surface(457, 400);
    surface.painter().draw_image({0, 0, 457, 400}, rt::String::from_utf8(wanted), false);
    // Green instead of a white middle proves that drawing finds the file by the same rule and did
    // not fall back to the empty frame.
    EXPECT_EQ(surface.image().pixelColor(50, 50), QColor(0, 255, 0));
}

}  // namespace
}  // namespace render
