// Texts in the face "Code 128" draw as Code 128 symbols that a scanner reads back, on images and in PDF.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/render/barcode.h"
#include "platform/render/image_surface.h"
#include "platform/render/pdf_document.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/render/tests/render_test_support.h"

namespace render {
namespace {

using testing::command_output;
using testing::quoted;

constexpr QRgb kWhite = 0xFFFFFFFFU;

class BarcodeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::start(); }
    static rt::ReportFont code128() {
        rt::ReportFont f;
        f.face = u"Code 128";
        f.height = -12;
        return f;
    }
    /// What zbarimg reads in a picture file, one symbol a line.
    static std::string scanned(const std::filesystem::path& picture) {
        return command_output("zbarimg --quiet --raw " + quoted(picture) + " 2>/dev/null");
    }
};

TEST_F(BarcodeTest, TextObjectDrawsASymbolThatScansBackToItsTextInsideTheBox) {
    const rt::ReportRect box{229, 40, 2000, 160};  // 50 px in, 10 px down, 438 x 40 px
    ImageSurface surface(2500, 240);
    surface.painter().draw_text(box, u"PD-2026/0042 x", code128(), 0, 0);
    const QImage& image = surface.image();
    const auto file = testing::output_dir() / "code128.png";
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    EXPECT_EQ(scanned(file), "PD-2026/0042 x\n");
    // The bars reach from the top of the box to its bottom, and nothing is drawn outside it.
    int inked_columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool bar = image.pixel(x, 25) != kWhite;
        if (bar) {
            ++inked_columns;
            EXPECT_TRUE(x >= 50 && x < 488) << x;
            EXPECT_NE(image.pixel(x, 11), kWhite) << x;
            EXPECT_NE(image.pixel(x, 48), kWhite) << x;
        }
        EXPECT_EQ(image.pixel(x, 5), kWhite) << x;
        EXPECT_EQ(image.pixel(x, 55), kWhite) << x;
    }
    EXPECT_GT(inked_columns, 100);
}

TEST_F(BarcodeTest, PdfPageHoldsTheSymbolNotTheText) {
    const auto file = testing::output_dir() / "code128.pdf";
    {
        PdfDocument pdf(file.string(), 3627, 4490);
        ASSERT_TRUE(pdf.ok());
        pdf.painter().draw_text({439, 384, 2000, 192}, u"BILL-20261231", code128(), 0, 0);
    }
    EXPECT_EQ(testing::pdf_page_text(file, 1).find("BILL"), std::string::npos);
    const auto prefix = testing::output_dir() / "code128_page";
    command_output("pdftoppm -r 150 -png -singlefile " + quoted(file) + " " + quoted(prefix));
    EXPECT_EQ(scanned(prefix.string() + ".png"), "BILL-20261231\n");
}

TEST_F(BarcodeTest, TextsCode128CannotCarryStayText) {
    EXPECT_TRUE(encode_code128(u"abc 123"));
    EXPECT_TRUE(is_barcode_face(rt::ReportFont{u" code 128 "}));
    EXPECT_FALSE(is_barcode_face(rt::ReportFont{u"Code 39"}));
    for (const rt::String& text : {rt::String(u"单号"), rt::String(), rt::String::null()})
        EXPECT_FALSE(encode_code128(text)) << text.to_utf8();
    // Refused by the symbology, the text is drawn in the face's font instead of vanishing.
    ImageSurface surface(1000, 120);
    surface.painter().draw_text({0, 0, 1000, 120}, u"单号", code128(), 0, 0);
    int ink = 0;
    const QImage& image = surface.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != kWhite;
    EXPECT_GT(ink, 20);
}

}  // namespace
}  // namespace render
