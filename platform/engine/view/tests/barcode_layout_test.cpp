// A text in the barcode face laid out by the engine and painted on an image and into PDF: one symbol of the
// whole text over the whole box, which a scanner reads back as the text, blanks included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <QImage>

#include "platform/engine/view/text_layout.h"
#include "platform/render/image_surface.h"
#include "platform/render/pdf_document.h"
#include "platform/render/report_measurer.h"
#include "platform/render/testing/offscreen.h"
#include "platform/render/testing/pdf_reading.h"

namespace dw::view {
namespace {

using render::testing::command_output;
using render::testing::quoted;

std::filesystem::path output(const std::string& name) {
    std::filesystem::path dir = VIEW_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    return dir / name;
}

// What zbarimg reads in a picture, one symbol a line.
std::string scanned(const std::filesystem::path& picture) {
    return command_output("zbarimg --quiet --raw " + quoted(picture) + " 2>/dev/null");
}

TEST(BarcodeLayoutTest, WholeTextIsOneSymbolThatScansBackOnImagesAndInPdf) {
    render::testing::start_offscreen();
    const render::ReportMeasurer measurer;
    rt::ReportFont face;
    face.face = u"Code 128";
    face.height = -12;
    const std::int32_t line = measurer.line_height(face);
    struct Case {
        const char* text;
        std::int32_t height;  // the box's, in lines
    };
    int n = 0;
    for (const Case& c :
         {Case{"PD-2026/001 Ab", 1}, Case{"PD-2026/001 Ab", 3}, Case{"order 42 of 2026 for the north store, desk 7", 1},
          Case{"order 42 of 2026 for the north store, desk 7", 4}, Case{"A  B", 2}}) {
        const std::string label = std::string(c.text) + " in " + std::to_string(c.height) + " lines";
        const rt::String text = rt::String::from_utf8(c.text);
        // Half as wide as the text is as letters, so a text would wrap; at a scale of 3 dots a module.
        const std::int32_t width = std::max(200, measurer.line_width(face, text.view()) / 2);
        const rt::ReportRect box{40, 40, width, c.height * line};
        const double modules = 11.0 * static_cast<double>(text.size()) + 55.0;
        const double zoom = std::ceil(3.0 * modules / (width / 4.57)) * 100.0;
        const int dpi = static_cast<int>(std::ceil(3.0 * modules / (width / 438.72)));
        DisplayList list;
        lay_out_text(box, text, face, 0, 0, measurer, list);
        ASSERT_EQ(list.items.size(), 1U) << label;
        const auto& item = std::get<TextItem>(list.items.front());
        EXPECT_EQ(item.text, text) << label;
        EXPECT_EQ(item.box.height, box.height) << label;

        const std::string expected = std::string(c.text) + "\n";
        render::ImageSurface surface(width + 80, box.height + 80, 16777215U, zoom);
        list.paint(surface.painter());
        const auto png = output("barcode_" + std::to_string(n) + ".png");
        ASSERT_TRUE(surface.image().save(QString::fromStdString(png.string()), "PNG"));
        EXPECT_EQ(scanned(png), expected) << label << " on an image";

        const auto pdf = output("barcode_" + std::to_string(n) + ".pdf");
        {
            render::PdfDocument document(pdf.string(), width + 80, box.height + 80);
            ASSERT_TRUE(document.ok());
            list.paint(document.painter());
            ASSERT_TRUE(document.finish());
        }
        const auto page = output("barcode_" + std::to_string(n) + "_page");
        command_output("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile " + quoted(pdf) + " " + quoted(page));
        EXPECT_EQ(scanned(page.string() + ".png"), expected) << label << " in PDF";
        ++n;
    }
}

TEST(BarcodeLayoutTest, TextTheSymbolCannotCarryIsLaidOutAsText) {
    rt::ReportFont face;
    face.face = u" code 128 ";
    EXPECT_TRUE(is_barcode_face(face));
    DisplayList list;
    lay_out_text({0, 0, 200, 400}, rt::String(u"单号 单号 单号 单号 单号 单号"), face, 0, 0,
                 rt::estimated_text_measurer(), list);
    EXPECT_GT(list.items.size(), 1U);  // wrapped like any text, as the painter draws it as text
}

}  // namespace
}  // namespace dw::view
