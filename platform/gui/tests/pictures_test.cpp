// The project's drawn pictures: every stock name draws its own picture, palette names their colours, and names
// that show nothing fall back without failing.
#include <set>

#include <gtest/gtest.h>

#include "platform/gui/widgets/pictures.h"
#include "platform/gui/tests/screen_fixture.h"

namespace guitest {
namespace {

class Pictures : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the Qt application already exists when
    // pictures are painted.
    static void SetUpTestSuite() { start_application(); }
};

// The picture of a name that is expected to show something.
QImage load_shown(const char* name) {
    // Starts as true, so a loader that never writes the flag fails the check. The image is
    // returned even then, and it may be null.
    bool missing = true;
    QImage img = gui::load_picture(rt::u8s(name), &missing);
    EXPECT_FALSE(missing);
    return img;
}

TEST_F(Pictures, EveryStockNameDrawsItsOwnPicture) {
    // Spelling is part of a stock name: Database! has its capital here, while the others are in
    // lower case.
    const char* names[] = {"save!",
                           "new!",
                           "tab!",
                           "datawindow!",
                           "Database!",
                           "custom039!",
                           "listview!",
                           "preview!",
                           "movemode!",
                           "insert5!",
                           "custom009!",
                           "custom008!",
                           "vcrfirst!",
                           "vcrprior!",
                           "vcrnext!",
                           "vcrlast!",
                           "print!",
                           "custom094!",
                           "custom091!",
                           "custom092!",
                           "custom096!",
                           "custom087!",
                           "custom059!",
                           "custom060!",
                           "custom061!",
                           "custom047!",
                           "commandbutton!",
                           "statictext!",
                           "picture5!",
                           "groupbox!",
                           "justify!",
                           "singlelineedit1!",
                           "line!",
                           "oval!",
                           "rectangle!",
                           "roundrectangle!",
                           "placecolumn5!",
                           "compute5!",
                           "average!",
                           "count!",
                           "computesum!",
                           "blob!",
                           "custom073!",
                           "notfound!",
                           "compile!",
                           "alignleft!",
                           "alignright!",
                           "alignhcenter!",
                           "alignvcenter!",
                           "aligntop!",
                           "alignbottom!",
                           "spacevertical!",
                           "spacehorizontal!",
                           "sizehorizontal!",
                           "sizevertical!",
                           "bordernone!",
                           "bordershadowbox!",
                           "borderbox!",
                           "borderresize!",
                           "borderunderline!",
                           "border3dlowered!",
                           "border3draised!",
                           "left!",
                           "right!",
                           "center!",
                           "bold!",
                           "italic!",
                           "underline!",
                           "exit!"};
    // Holds the pixel bytes of the pictures drawn so far, so a name is compared with all those
    // before it and not just with its neighbour.
    std::set<QByteArray> seen;
    const QImage fallback = gui::fallback_picture();
    for (const char* n : names) {
        SCOPED_TRACE(n);
        const rt::String name = rt::u8s(n);
        EXPECT_TRUE(gui::is_stock_picture(name));
        const QImage img = gui::stock_picture(name);
        ASSERT_EQ(img.size(), QSize(16, 16));
        // A name that is accepted as stock but has no drawing of its own would come out as the
        // fallback, and this catches it.
        EXPECT_NE(img, fallback);
        // The byte array makes its own copy, so the set stays valid after the image is destroyed
        // at the end of the round. All pictures have passed the 16 by 16 check, so the same
        // drawing in the same format gives the same bytes.
        const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), static_cast<int>(img.sizeInBytes()));
        // insert reports false in second when equal bytes are already present; the scoped trace
        // then tells which name repeated an earlier picture.
        EXPECT_TRUE(seen.insert(bytes).second) << "drawn like another picture";
    }
    EXPECT_FALSE(gui::is_stock_picture(u"Save!"));  // names are case-sensitive
}

TEST_F(Pictures, PaletteNamesDrawTheirColoursWhereNoFileExists) {
    struct Case {
        const char* name;
        QRgb colour;
    };
    // The rows mix names with and without a folder and in different letter case, and each must
    // still find its colour. Colours are opaque ARGB: 0xFF808000 is red and green at 128 with no
    // blue.
    const Case cases[] = {{"image\\black.bmp", 0xFF000000},
                          {"red.bmp", 0xFFFF0000},
                          {"dark_blue.bmp", 0xFF000080},
                          {"image\\Dark_Cyan.BMP", 0xFF008080},
                          {"image\\brown.bmp", 0xFF808000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = load_shown(c.name);
        ASSERT_FALSE(img.isNull());
        // One pixel near the middle stands for the fill, clear of any frame along the edge.
        EXPECT_EQ(img.pixel(8, 8), c.colour);
    }
    // Called without the flag, which is optional; a caller that only wants the image can leave it
    // out.
    const QImage empty = gui::load_picture(u"image\\empty.bmp");
    ASSERT_FALSE(empty.isNull());
    EXPECT_NE(empty.pixel(8, 8), 0xFFFFFFFFu);   // the cross meets in the middle
    EXPECT_EQ(empty.pixel(12, 4), 0xFFFFFFFFu);  // on white
}

TEST_F(Pictures, NamesThatShowNothingAreReportedAsMissing) {
    // Three shapes of name are tried: an unknown stock name, a bitmap in a relative folder and an
    // absolute path.
    for (const char* n : {"nosuch!", "res\\page_nowhere.bmp", "C:\\x\\y.gif"}) {
        SCOPED_TRACE(n);
        // Starts as false, the reverse of load_shown, so the loader itself has to set it.
        bool missing = false;
        EXPECT_TRUE(gui::load_picture(rt::u8s(n), &missing).isNull());
        EXPECT_TRUE(missing);
    }
    EXPECT_FALSE(load_shown("res\\vcrfst.bmp").isNull());  // drawn like "vcrfirst!"
}

// The preview's and the page setup's bitmaps are drawn when no file of that name is there, at their sizes.
TEST_F(Pictures, PreviewAndPageSetupBitmapsAreDrawn) {
    // One number per row is enough because these pictures are square; it is compared with both
    // width and height.
    const struct {
        const char* name;
        int size;
    } cases[] = {{"res\\RULE.BMP", 16},
                 {"res\\page_portrait.bmp", 32},
                 {"res\\page_landscape.bmp", 32},
                 {"res\\page_default.bmp", 128},
                 {"res\\page_table.bmp", 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = load_shown(c.name);
        // A null image has width and height 0, so a failed load shows up here as a wrong size and
        // needs no separate check.
        EXPECT_EQ(image.width(), c.size);
        EXPECT_EQ(image.height(), c.size);
    }
}

}  // namespace
}  // namespace guitest
