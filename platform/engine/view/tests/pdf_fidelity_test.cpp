// The PDF writer of the render library against Qt's, over the same pages: the same words at the same places
// (pdftotext -bbox, within half a point), page images at 150 dpi equal but for antialiasing, files qpdf
// finds clean, and every font embedded as a subset.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QPainter>

#include "platform/engine/view/pages.h"
#include "platform/engine/view/tests/pdf_sink.h"
#include "platform/engine/view/tests/view_fixture.h"
#include "platform/render/pdf_document.h"
#include "platform/render/testing/offscreen.h"
#include "platform/render/testing/pdf_fidelity.h"

namespace dw::view {
namespace {

namespace rtest = render::testing;

using testing::PdfSink;

// Each test builds a layout and rows and hands them to compare, which writes <name>_own.pdf and
// <name>_qt.pdf. The tests open these files again by the same names to compare sizes.
class PdfFidelityTest : public ::testing::Test {
protected:
    // This runs once before the first test of the class, ahead of anything that paints or writes a
    // PDF.
    static void SetUpTestSuite() { rtest::start_offscreen(); }
    static std::filesystem::path output(const std::string& name) { return testing::pdf_output(name); }
    // Prints the rows with both writers and compares the files: words on every page, images of `imaged`.
    static void compare(const std::string& name, const std::string& layout_text, const RowData& rows,
                        const std::vector<int>& imaged) {
        // A failed ASSERT in here returns from compare only; the test that called it goes on with
        // its next statement.
        const auto layout = testing::parse(layout_text);
        ASSERT_TRUE(layout);
        const LayoutGeometry geometry(*layout);
        // One pagination serves both writers, so a difference between the files can only come from
        // the writing and not from the page breaks.
        const Pagination pages(geometry, rows, page_setup(*layout));
        const auto own = output(name + "_own.pdf"), qt = output(name + "_qt.pdf");
        int count = 0;
        for (const auto& [path, writer] :
             {std::pair(own, render::PdfWriter::Own), std::pair(qt, render::PdfWriter::Qt)}) {
            // The document lives for one turn of the loop, so the first file is finished and its
            // writer gone before the second one starts. Reading begins after both.
            render::PdfDocument pdf(path.string(), pages.setup().paper_width, pages.setup().paper_height, rt::String(),
                                    writer);
            ASSERT_TRUE(pdf.ok());
            PdfSink sink(pdf);
            count = pages.print(sink);
            ASSERT_TRUE(pdf.finish());
        }
        // With no pages the loop below would run zero times and the comparison would pass without
        // comparing anything.
        ASSERT_GT(count, 0);
        ASSERT_EQ(rtest::pdf_page_count(own), count);
        for (int page = 1; page <= count; ++page) {
            SCOPED_TRACE(name + " page " + std::to_string(page));
            // Two pages without words would also count as equal, so the own file must first be
            // shown to have some.
            const auto words = rtest::pdf_words(own, page);
            EXPECT_FALSE(words.empty());
            // The helper answers with a text that describes the difference, empty when there is
            // none, so a failure prints what differs.
            EXPECT_EQ(rtest::word_difference(words, rtest::pdf_words(qt, page)), "");
        }
        // Images are compared only for the pages the caller names, each of which has to exist in
        // the report. Words are compared on every page.
        for (int page : imaged) {
            SCOPED_TRACE(name + " image of page " + std::to_string(page));
            EXPECT_EQ(rtest::image_difference(rtest::pdf_page_image(own, page, 150),
                                              rtest::pdf_page_image(qt, page, 150)),
                      "");
        }
        // These two checks look at the own writer's file alone; the one from Qt serves as the
        // reference for words and images.
        EXPECT_EQ(rtest::qpdf_problems(own), "");
        EXPECT_EQ(rtest::font_not_embedded_as_subset(own), "");
    }
};

// A bill: a title, group headers and trailers, detail rows, page numbers, in Latin and CJK faces.
TEST_F(PdfFidelityTest, BillGivesTheSameWordsAndImages) {
    std::string layout = testing::grouped_layout();
    layout +=
        "text(name=cn_t visible=\"1\" band=header x=1300 y=10 width=1600 height=80 text=\"销售单 合计金额\" "
        "font.face=\"黑体\" font.height=-14 font.weight=700 )\r\n";
    // The expression is a quoted constant, so all 60 rows show the same amount without needing a
    // column for it in the rows.
    layout +=
        "compute(name=amount_c visible=\"1\" band=detail x=1300 y=10 width=900 height=60 "
        "expression=\"'12,345.67'\" alignment=1 border=4 )\r\n";
    layout += "line(name=l_1 visible=\"1\" band=header x1=0 y1=95 x2=3000 y2=95 pen.width=5 )\r\n";
    // The 60 rows fill two pages, as worked out in the pagination test, so both are compared as
    // images. The added objects reach x = 3000 at most and stay within one sheet across.
    compare("bill", layout, testing::grouped_rows(3, 20), {1, 2});
    // Beyond looking the same, the own file may not be larger than Qt's. For the large report
    // below it has to be strictly smaller.
    EXPECT_LE(std::filesystem::file_size(output("bill_own.pdf")), std::filesystem::file_size(output("bill_qt.pdf")));
}

// The large report: 10,000 rows over many pages.
TEST_F(PdfFidelityTest, LargeReportGivesTheSameWordsOnEveryPage) {
    // A group takes 80 + 100 × 80 + 60 = 8140 units and a portrait page holds about 4148, so the
    // 100 groups run to roughly 200 pages. Page 60, compared as an image, lies well inside.
    const auto rows = testing::grouped_rows(100, 100);
    compare("large", testing::grouped_layout(), rows, {1, 60});
    EXPECT_LT(std::filesystem::file_size(output("large_own.pdf")), std::filesystem::file_size(output("large_qt.pdf")));
}

// Every kind of object: texts in several faces, sizes and alignments, CJK, lines, rectangles, ellipses,
// pictures, a barcode, a group box, a button and borders.
TEST_F(PdfFidelityTest, EveryObjectKindGivesTheSameWordsAndImages) {
    // The pictures are written first because the layout names them by path and they must exist
    // when the pages are drawn.
    const auto png = output("every_kind.png"), jpeg = output("every_kind.jpg");
    QImage picture(120, 80, QImage::Format_RGB32);
    // Red grows with x up to 2 × 119 = 238 and green with y up to 3 × 79 = 237, both within 255.
    // As the two directions differ, a mirrored or turned picture shows up in the image comparison.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(2 * x, 3 * y, 128));
    // A picture that cannot be read does not stop printing, so without these checks both files
    // could lack it and still agree.
    ASSERT_TRUE(picture.save(QString::fromStdString(png.string()), "PNG"));
    ASSERT_TRUE(picture.save(QString::fromStdString(jpeg.string()), "JPEG", 90));
    // All objects but the column stand in the header, whose 1200 units hold the lowest one, ending
    // at 1060. With two rows of 80 the report takes 1360 units and stays on one page. The bitmaps
    // are 548 by 320 because units across are finer than units down: this keeps the 120 to 80
    // shape of the picture.
    std::string layout =
        "datawindow(processing=0 units=0 color=16777215 )\r\n"
        "header(height=1200 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
        "table(column=(type=char(20) name=item dbname=\"item\" ) )\r\n"
        "text(name=a_t band=header x=20 y=10 width=1500 height=60 text=\"Plain Arial nine\" font.face=\"Arial\" font.height=-9 )\r\n"
        "text(name=b_t band=header x=20 y=80 width=1500 height=90 text=\"宋体 十二 italic\" font.face=\"宋体\" font.height=-12 font.italic=1 )\r\n"
        "text(name=c_t band=header x=20 y=180 width=1500 height=100 text=\"黑体 bold 合计\" font.face=\"黑体\" font.height=-16 font.weight=700 )\r\n"
        "text(name=d_t band=header x=20 y=290 width=1500 height=60 text=\"right aligned\" alignment=1 )\r\n"
        "text(name=e_t band=header x=20 y=360 width=1500 height=60 text=\"centred text\" alignment=2 font.underline=1 )\r\n"
        "text(name=f_t band=header x=20 y=430 width=700 height=130 text=\"a justified text that wraps over two lines\" alignment=3 )\r\n"
        "text(name=g_t band=header x=1700 y=10 width=1300 height=120 text=\"PD-2026/001 Ab\" font.face=\"Code 128\" font.height=-12 )\r\n"
        "line(name=l_1 band=header x1=20 y1=580 x2=1600 y2=580 pen.width=9 pen.color=255 )\r\n"
        "line(name=l_2 band=header x1=20 y1=600 x2=1600 y2=600 pen.style=2 pen.width=1 )\r\n"
        "rectangle(name=r_1 band=header x=1700 y=150 width=500 height=200 brush.hatch=6 brush.color=65280 pen.width=5 pen.color=0 )\r\n"
        "roundrectangle(name=r_2 band=header x=2300 y=150 width=500 height=200 brush.hatch=6 brush.color=16776960 "
        "pen.width=5 pen.color=16711680 ellipsewidth=60 ellipseheight=60 )\r\n"
        "ellipse(name=o_1 band=header x=1700 y=380 width=500 height=200 brush.hatch=6 brush.color=255 pen.width=5 )\r\n"
        "bitmap(name=p_1 band=header x=20 y=640 width=548 height=320 filename=\"" +
        png.string() +
        "\" )\r\n"
        "bitmap(name=p_2 band=header x=700 y=640 width=548 height=320 filename=\"" +
        jpeg.string() +
        "\" )\r\n"
        "groupbox(name=gb_1 band=header x=1400 y=660 width=900 height=300 text=\"Group box\" )\r\n"
        "button(name=cb_1 band=header x=2400 y=660 width=500 height=100 text=\"Button\" )\r\n"
        "text(name=h_t band=header x=2400 y=800 width=500 height=60 text=\"shadow box\" border=1 )\r\n"
        "text(name=i_t band=header x=2400 y=900 width=500 height=60 text=\"lowered\" border=5 )\r\n"
        "text(name=j_t band=header x=2400 y=1000 width=500 height=60 text=\"raised\" border=6 background.mode=0 background.color=12632256 )\r\n"
        "column(name=item band=detail id=1 x=20 y=10 width=1500 height=60 )\r\n";
    // One row mixes Chinese and Latin in a single text and the other is Latin only, so the detail
    // band also covers a change of script within a line.
    testing::MemoryRows rows;
    rows.rows.push_back({{u"item", rt::String(u"第一行 first row")}});
    rows.rows.push_back({{u"item", rt::String(u"second row")}});
    compare("every_kind", layout, rows, {1});
}

}  // namespace
}  // namespace dw::view
