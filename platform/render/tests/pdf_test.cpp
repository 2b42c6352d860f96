// Report pages into PDF: page count, paper size and the texts on each page, read back with poppler's tools.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/render/font.h"
#include "platform/render/pdf_document.h"
#include "platform/render/testing/pdf_fidelity.h"
#include "platform/render/testing/pdf_images.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/render/tests/render_test_support.h"

namespace render {
namespace {

using testing::command_output;
using testing::pdf_page_count;
using testing::pdf_page_text;
using testing::quoted;

// A4 in layout units: 210 mm across at 438.72 units an inch, 297 mm down at 384.
constexpr std::int32_t kA4Width = 3627;
constexpr std::int32_t kA4Height = 4490;

class PdfTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::start(); }
    static rt::ReportFont face(const char16_t* name) {
        rt::ReportFont f;
        f.face = name;
        f.height = -12;
        return f;
    }
};

TEST_F(PdfTest, TwoPagesHoldTheirOwnTexts) {
    const auto file = testing::output_dir() / "two_pages.pdf";
    {
        PdfDocument pdf(file.string(), kA4Width, kA4Height, rt::u8s("Two pages"));
        ASSERT_TRUE(pdf.ok());
        pdf.painter().draw_text({400, 400, 2500, 100}, rt::u8s("Alpha first page"), face(u"Arial"), 0, 0);
        pdf.painter().draw_text({400, 600, 2500, 100}, rt::u8s("合计数据报表"), face(u"宋体"), 0, 0);
        pdf.painter().draw_rectangle({400, 800, 1000, 400}, {0, 5, 0}, {6, 12632256});
        ASSERT_TRUE(pdf.new_page());
        pdf.painter().draw_text({400, 400, 2500, 100}, rt::u8s("Beta second page"), face(u"Times New Roman"), 0, 0);
        pdf.painter().draw_image({400, 800, 800, 400}, rt::u8s("missing.bmp"), false);
        EXPECT_EQ(pdf.page_count(), 2);
        EXPECT_TRUE(pdf.finish());
        EXPECT_TRUE(pdf.finish()) << "finishing again answers the same";
    }
    EXPECT_EQ(pdf_page_count(file), 2);
    const std::string first = pdf_page_text(file, 1);
    const std::string second = pdf_page_text(file, 2);
    EXPECT_NE(first.find("Alpha first page"), std::string::npos) << first;
    EXPECT_NE(first.find("合计数据报表"), std::string::npos) << first;
    EXPECT_EQ(first.find("Beta"), std::string::npos);
    EXPECT_NE(second.find("Beta second page"), std::string::npos) << second;
    EXPECT_NE(second.find("missing.bmp"), std::string::npos) << "the empty frame names its file";
    EXPECT_EQ(second.find("Alpha"), std::string::npos);
}

TEST_F(PdfTest, PaperSizeFollowsTheLayoutUnitsAndFallsBackToA4) {
    struct Case {
        const char* name;
        std::int32_t width, height;
        const char* size;  // as pdfinfo prints it, in points
    };
    const Case cases[] = {
        {"a4.pdf", kA4Width, kA4Height, "595 x 842"},
        {"landscape.pdf", 5130, 3175, "842 x 595"},
        {"zero.pdf", 0, 0, "595 x 842"},
        {"negative.pdf", -100, 4490, "595 x 842"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = testing::output_dir() / c.name;
        {
            PdfDocument pdf(file.string(), c.width, c.height);
            ASSERT_TRUE(pdf.ok());
            pdf.painter().fill({0, 0, 100, 100}, 0);
        }
        const std::string info = command_output("pdfinfo " + quoted(file));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(info, m, std::regex("Page size:\\s+(\\d+)(\\.\\d+)? x (\\d+)")));
        EXPECT_EQ(m[1].str() + " x " + m[3].str(), c.size);
    }
}

TEST_F(PdfTest, PaperPlacesObjectsWhereTheScreenDoes) {
    // A red block at 1 inch across (438.72 units) and 1 inch down (384 units), 1/2 inch square, on a page
    // turned back into a 96-dpi image: it covers pixels 96 to 144 both ways, as on the screen.
    const auto file = testing::output_dir() / "placed.pdf";
    {
        PdfDocument pdf(file.string(), kA4Width, kA4Height);
        ASSERT_TRUE(pdf.ok());
        pdf.painter().fill({439, 384, 219, 192}, 255);
        pdf.painter().draw_rectangle({1316, 384, 439, 384}, {0, 5, 0}, {7, 0});
    }
    const auto prefix = testing::output_dir() / "placed";
    command_output("pdftoppm -r 96 -png -singlefile " + quoted(file) + " " + quoted(prefix));
    QImage page(QString::fromStdString(prefix.string() + ".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 794, 1);
    EXPECT_EQ(page.pixelColor(120, 120), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(98, 98), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(142, 142), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(93, 120), QColor(255, 255, 255));
    EXPECT_EQ(page.pixelColor(147, 120), QColor(255, 255, 255));
    // The outline of the second box runs along x = 288 px; its inside stays white.
    EXPECT_LT(page.pixelColor(288, 150).lightness(), 128);
    EXPECT_EQ(page.pixelColor(340, 150), QColor(255, 255, 255));
}

// Into PDF a text that repeats is drawn from glyphs shaped once; it must land, and be cut, exactly where
// Qt's own single-line drawText puts it: alignments, boxes shorter than the line, texts wider than the box.
// The second page repeats the first, so all its texts come from the painter's cache.
TEST_F(PdfTest, ShapedTextPaintsAsQtDrawsTheLine) {
    struct Case {
        const char* text;
        rt::ReportRect box;
        std::int32_t alignment;
        const char* face;
        bool underline = false;
    };
    const Case cases[] = {
        {"Invoice AVAWAY 12,345.67", {200, 100, 1600, 80}, 0, "Arial"},
        {"合计金额 商品 Widget", {200, 200, 1600, 56}, 0, "黑体"},  // shorter than the line: cut at the bottom
        {"12,345.67", {200, 300, 900, 80}, 1, "Arial"},
        {"件", {200, 400, 300, 56}, 2, "黑体"},
        {"A text much wider than its narrow box", {200, 500, 300, 80}, 0, "宋体"},
        {"Right and too wide for the box", {200, 600, 300, 80}, 1, "Arial"},
        {"Invoice AVAWAY 12,345.67", {200, 700, 1600, 80}, 0, "Arial"},
        {"小计 underlined", {200, 800, 1600, 80}, 0, "宋体", true},
    };
    const auto font = [](const Case& c) {
        rt::ReportFont f;
        f.face = rt::String::from_utf8(c.face);
        f.height = -9;
        f.underline = c.underline;
        return f;
    };
    const auto shaped = testing::output_dir() / "shaped.pdf";
    const auto drawn = testing::output_dir() / "drawn.pdf";
    const auto own = testing::output_dir() / "shaped_own.pdf";
    for (const auto& [file, writer] : {std::pair(shaped, PdfWriter::Qt), std::pair(own, PdfWriter::Own)}) {
        PdfDocument pdf(file.string(), 0, 0, rt::String(), writer);
        for (int page = 0; page < 2; ++page) {
            if (page > 0) {
                ASSERT_TRUE(pdf.new_page());
            }
            for (const Case& c : cases)
                pdf.painter().draw_text(c.box, rt::String::from_utf8(c.text), font(c), 0, c.alignment);
        }
        ASSERT_TRUE(pdf.finish());
    }
    {
        QPdfWriter writer(QString::fromStdString(drawn.string()));
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter qp(&writer);
        qp.setRenderHint(QPainter::TextAntialiasing, true);
        qp.setPen(Qt::black);
        const double dots = 1200.0 / 96.0;
        for (const Case& c : cases) {
            qp.setFont(to_zoomed_font(font(c), 1.0));
            const QRectF rect(c.box.x / 4.57 * dots, c.box.y / 4.0 * dots, c.box.width / 4.57 * dots,
                              c.box.height / 4.0 * dots);
            const int align = c.alignment == 1 ? Qt::AlignRight : c.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
            qp.drawText(rect, Qt::AlignTop | Qt::TextSingleLine | align, to_qstring(rt::String::from_utf8(c.text)));
        }
    }
    const QImage expected = testing::pdf_page_image(drawn, 1, 300);
    ASSERT_FALSE(expected.isNull());
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(testing::pdf_page_image(shaped, page, 300), expected);
        EXPECT_EQ(testing::pdf_page_text(shaped, page, true), testing::pdf_page_text(drawn, 1, true));
        // The own writer: the same words at the same places, the same image but for antialiasing.
        EXPECT_EQ(testing::word_difference(testing::pdf_words(own, page), testing::pdf_words(drawn, 1)), "");
        EXPECT_EQ(testing::image_difference(testing::pdf_page_image(own, page, 150),
                                            testing::pdf_page_image(drawn, 1, 150)),
                  "");
    }
    EXPECT_EQ(testing::font_not_embedded_as_subset(own), "");
    EXPECT_EQ(testing::qpdf_problems(own), "");
}

// Into PDF texts and fills are held back and drawn together; what is drawn over them must still cover
// them, and what they are drawn over must stay under them, on the page they were drawn on.
TEST_F(PdfTest, HeldTextsAndFillsKeepTheirOrderWithWhatIsDrawnAfter) {
    const std::uint32_t kRed = 255;
    struct Case {
        const char* name;
        rt::ReportRect box;
        bool fill_after;       // a red fill over the black text, or under it
        std::uint32_t second;  // the colour of the same text drawn again on top, or none
        bool dark_expected;    // black ink left in the box
    };
    const Case cases[] = {
        {"fill over the text hides it", {400, 400, 1400, 80}, true, 0xFFFFFFFF, false},
        {"text over the fill shows", {400, 600, 1400, 80}, false, 0xFFFFFFFF, true},
        {"red text over the black one covers it", {400, 800, 1400, 80}, false, kRed, false},
        {"cut text then a fill over it hides it", {400, 1000, 1400, 56}, true, 0xFFFFFFFF, false},
    };
    const auto file = testing::output_dir() / "held.pdf";
    rt::ReportFont font = face(u"黑体");
    font.height = -9;
    {
        PdfDocument pdf(file.string(), kA4Width, kA4Height);
        ASSERT_TRUE(pdf.ok());
        for (int page = 0; page < 2; ++page) {
            if (page > 0) {
                ASSERT_TRUE(pdf.new_page());
            }
            for (const Case& c : cases) {
                if (!c.fill_after && c.second == 0xFFFFFFFF) pdf.painter().fill(c.box, kRed);
                pdf.painter().draw_text(c.box, rt::u8s("WWWW 商品合计 Widget"), font, 0, 0);
                if (c.second != 0xFFFFFFFF)
                    pdf.painter().draw_text(c.box, rt::u8s("WWWW 商品合计 Widget"), font, c.second, 0);
                if (c.fill_after) pdf.painter().fill(c.box, kRed);
            }
            // A line drawn after the texts of the first page crosses them there only.
            if (page == 0) pdf.painter().draw_line({300, 1300}, {2000, 1300}, {0, 20, 0});
            // A thick black line over a red text, and a red text over such a line.
            pdf.painter().draw_text({400, 1500, 1400, 80}, rt::u8s("WWWWWWWWWWWW"), font, kRed, 0);
            pdf.painter().draw_line({300, 1530}, {2000, 1530}, {0, 40, 0});
            pdf.painter().draw_line({300, 1730}, {2000, 1730}, {0, 40, 0});
            pdf.painter().draw_text({400, 1700, 1400, 80}, rt::u8s("WWWWWWWWWWWW"), font, kRed, 0);
        }
        ASSERT_TRUE(pdf.finish());
    }
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QImage image = testing::pdf_page_image(file, page, 96);
        ASSERT_FALSE(image.isNull());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const QRect box(static_cast<int>(c.box.x / 4.57) + 1, c.box.y / 4 + 1,
                            static_cast<int>(c.box.width / 4.57) - 2, c.box.height / 4 - 2);
            int dark = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor px = image.pixelColor(x, y);
                    dark += px.red() < 100 && px.green() < 100;
                }
            }
            EXPECT_EQ(dark > 0, c.dark_expected) << dark;
        }
        const bool line = image.pixelColor(200, 325).lightness() < 128;
        EXPECT_EQ(line, page == 1);
        const auto red_on = [&image](int y) {
            int red = 0;
            for (int x = 90; x < 390; ++x) {
                const QColor px = image.pixelColor(x, y);
                red += px.red() > 160 && px.green() < 100;
            }
            return red;
        };
        EXPECT_EQ(red_on(1530 / 4), 0) << "the line covers the text";
        EXPECT_GT(red_on(1730 / 4), 0) << "the text covers the line";
    }
    EXPECT_EQ(pdf_page_count(file), 2);
}

std::string deflated(const std::string& data, int level) {
    z_stream z{};
    EXPECT_EQ(deflateInit(&z, level), Z_OK);
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Page streams are deflated by the writer itself; deflating anywhere else in the process keeps zlib's own
// default level.
TEST_F(PdfTest, PageStreamsAreDeflatedByTheWriterAndOtherDeflatingKeepsTheDefault) {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += std::to_string(i * 37 % 1000) + " 0 Td <00" + std::to_string(i % 90) + "> Tj\n";
    EXPECT_EQ(deflated(text, Z_DEFAULT_COMPRESSION), deflated(text, 6));

    const auto file = testing::output_dir() / "deflated.pdf";
    {
        PdfDocument pdf(file.string(), kA4Width, kA4Height);
        ASSERT_TRUE(pdf.ok());
        for (int row = 0; row < 60; ++row)
            pdf.painter().draw_text({200, 200 + row * 64, 1600, 56}, rt::u8s("商品 " + std::to_string(row) + " Widget"),
                                    face(u"黑体"), 0, 0);
        ASSERT_TRUE(pdf.finish());
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The page's stream: the longest one that inflates to drawing operators.
    std::string page, stored;
    for (std::size_t at = bytes.find("stream\n"); at != std::string::npos; at = bytes.find("stream\n", at + 1)) {
        const std::size_t start = at + 7;
        const std::size_t end = bytes.find("endstream", start);
        if (end == std::string::npos) break;
        std::string out(1 << 20, '\0');
        uLongf size = static_cast<uLongf>(out.size());
        const std::string raw = bytes.substr(start, end - start);
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                       static_cast<uLong>(raw.size())) != Z_OK)
            continue;
        out.resize(size);
        if (out.find(" TJ") != std::string::npos && out.size() > page.size()) {
            page = out;
            stored = raw;
        }
    }
    ASSERT_FALSE(page.empty());
    EXPECT_LT(stored.size(), page.size() / 2);
    EXPECT_EQ(deflated(text, Z_DEFAULT_COMPRESSION), deflated(text, 6));
    EXPECT_NE(pdf_page_text(file, 1).find("商品 59 Widget"), std::string::npos);
}

TEST_F(PdfTest, UnwritablePathIsReportedAndPaintingStillSafe) {
    for (const std::string& path : {std::string("/nonexistent-folder/x/out.pdf"), std::string()}) {
        PdfDocument pdf(path, kA4Width, kA4Height);
        EXPECT_FALSE(pdf.ok());
        pdf.painter().draw_text({0, 0, 400, 100}, rt::u8s("nowhere"), face(u"Arial"), 0, 0);
        EXPECT_FALSE(pdf.new_page());
        EXPECT_FALSE(pdf.finish());
    }
}

}  // namespace
}  // namespace render
