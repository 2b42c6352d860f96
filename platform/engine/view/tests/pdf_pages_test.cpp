// A grouped report printed to PDF through the render library, read back with poppler's pdftotext and turned
// into images with pdftoppm.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/view/pages.h"
#include "platform/engine/datawindow/report_rows.h"
#include "platform/engine/view/screen.h"
#include "platform/engine/view/tests/pdf_sink.h"
#include "platform/engine/view/tests/view_fixture.h"
#include "platform/render/pdf_document.h"
#include "platform/render/report_measurer.h"
#include "platform/render/testing/offscreen.h"
#include "platform/render/testing/pdf_images.h"
#include "platform/render/testing/pdf_reading.h"
#include "platform/runtime/value/date_text.h"

namespace dw::view {
namespace {

// Pages count from 1 here, as they do in Pagination. All tests read the text through this one
// call, so they share the same extraction setting.
std::string page_text(const std::filesystem::path& pdf, int page) {
    return render::testing::pdf_page_text(pdf, page, true);
}

using testing::PdfSink;

// The tests share the offscreen start, which runs once for the class, and each writes to a file
// name of its own.
class PdfPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { render::testing::start_offscreen(); }
    static std::filesystem::path output(const std::string& name) { return testing::pdf_output(name); }
};

TEST_F(PdfPagesTest, GroupedReportShowsItsTextsOnTheExpectedPages) {
    struct Case {
        const char* name;
        const char* extra;
        // One number is enough for the page break: the first row of page 2 is the one after it, 48
        // in portrait and 33 in landscape.
        int last_row_page_1;
    };
    const auto rows = testing::grouped_rows(3, 20);
    for (const Case& c :
         {Case{"portrait.pdf", "print.orientation=2 ", 47}, Case{"landscape.pdf", "print.orientation=1 ", 32}}) {
        const auto layout = testing::parse(testing::grouped_layout(c.extra));
        const LayoutGeometry geometry(*layout);
        const Pagination pages(geometry, rows, page_setup(*layout));
        const auto path = output(c.name);
        {
            // The sheet size comes from the pagination's own setup, so the file's pages turn with
            // the orientation in the layout. The enclosing block ends the document's life before
            // the file is read.
            render::PdfDocument pdf(path.string(), pages.setup().paper_width, pages.setup().paper_height);
            ASSERT_TRUE(pdf.ok());
            PdfSink sink(pdf);
            // print draws every page into the sink and returns how many there were.
            EXPECT_EQ(pages.print(sink), 2);
            ASSERT_TRUE(pdf.finish());
        }
        const std::string page1 = page_text(path, 1);
        const std::string page2 = page_text(path, 2);
        for (const std::string& page : {page1, page2}) {
            EXPECT_NE(page.find("Bill of goods"), std::string::npos) << c.name;
        }
        EXPECT_NE(page1.find("Page 1 of 2"), std::string::npos) << c.name;
        EXPECT_NE(page2.find("Page 2 of 2"), std::string::npos) << c.name;
        EXPECT_NE(page1.find("dept A"), std::string::npos) << c.name;
        EXPECT_NE(page1.find("Group end"), std::string::npos) << c.name;
        // The line break after the number makes the match end there, so a longer number starting
        // with the same digits would not count. It also requires the row's text to be the last on
        // its line.
        const std::string last1 = "row " + std::to_string(c.last_row_page_1) + "\n";
        const std::string first2 = "row " + std::to_string(c.last_row_page_1 + 1) + "\n";
        EXPECT_NE(page1.find(last1), std::string::npos) << c.name << page1;
        // The first row of page 2 must be missing from page 1 as well as present on page 2;
        // otherwise a row printed twice at the break would go unnoticed.
        EXPECT_EQ(page1.find(first2), std::string::npos) << c.name;
        EXPECT_NE(page2.find(first2), std::string::npos) << c.name << page2;
        EXPECT_NE(page2.find("row 60"), std::string::npos) << c.name;
        EXPECT_EQ(page1.find("All done"), std::string::npos) << c.name;
        EXPECT_NE(page2.find("All done"), std::string::npos) << c.name;

        // As images, the pages stand the right way up and the texts are inked where the pages place them.
        constexpr int kDpi = 50;
        for (int page = 1; page <= 2; ++page) {
            SCOPED_TRACE(std::string(c.name) + " page " + std::to_string(page));
            const QImage image = render::testing::pdf_page_image(path, page, kDpi);
            ASSERT_FALSE(image.isNull());
            // Portrait has to be higher than wide and landscape the reverse. One comparison covers
            // both, as its expected value is true for the portrait file only.
            EXPECT_EQ(image.height() > image.width(), std::string(c.name) == "portrait.pdf");
            // "Bill" stands in the page header and "Page" in the footer, so one word near the top
            // and one near the bottom must have ink inside the box the text extraction reports for
            // it.
            for (const char* word : {"Bill", "Page"}) {
                const auto box = render::testing::pdf_word_box(path, page, word, kDpi);
                ASSERT_TRUE(box) << word;
                EXPECT_GT(render::testing::ink_in(image, *box), 0) << word;
            }
            // The word comes from the summary, which follows the last row, so it has a box on page
            // 2 and none on page 1. The optional is tested before its box is used.
            const auto done = render::testing::pdf_word_box(path, page, "done", kDpi);
            EXPECT_EQ(done.has_value(), page == 2);
            if (done) {
                EXPECT_GT(render::testing::ink_in(image, *done), 0);
                EXPECT_EQ(render::testing::ink_in(image, {0, done->bottom() + 2 * kDpi, image.width(), kDpi}), 0)
                    << "nothing is drawn an inch below the summary";
            }
        }
    }
}

// Neither the absent picture file nor the unknown font may stop the page or take other objects
// with it: the text in the odd face must still be extractable, and so must the last row.
TEST_F(PdfPagesTest, MissingPictureAndUnknownFontStillPrint) {
    std::string text = testing::grouped_layout();
    text +=
        "bitmap(name=p_1 visible=\"1\" band=header x=1500 y=0 width=400 height=90 filename=\"no/such/file.bmp\" )\r\n";
    text +=
        "text(name=odd_t visible=\"1\" band=header x=2000 y=10 width=900 height=60 text=\"Odd face\" "
        "font.face=\"No Such Face 123\" )\r\n";
    const auto layout = testing::parse(text);
    const LayoutGeometry geometry(*layout);
    const auto rows = testing::grouped_rows(1, 2);
    const Pagination pages(geometry, rows, page_setup(*layout));
    const auto path = output("bad_input.pdf");
    {
        render::PdfDocument pdf(path.string(), pages.setup().paper_width, pages.setup().paper_height);
        PdfSink sink(pdf);
        // The added objects end at 2000 + 900 = 2900 units, within one portrait sheet, so the two
        // rows still give a single page.
        EXPECT_EQ(pages.print(sink), 1);
        ASSERT_TRUE(pdf.finish());
    }
    const std::string page1 = page_text(path, 1);
    EXPECT_NE(page1.find("Odd face"), std::string::npos);
    EXPECT_NE(page1.find("row 2"), std::string::npos);
}

// The lines of a text with runs of white space made one space, blank lines left out.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    // A space is only remembered here and written once another character follows, so runs shrink
    // to one space and those at the end of a line vanish.
    bool space = false;
    // Clearing the pending space along with the line keeps a trailing space from moving to the
    // start of the next line.
    auto flush = [&] {
        if (!line.empty()) out.push_back(line);
        line.clear();
        space = false;
    };
    for (char ch : text) {
        // pdftotext ends a page with a form feed, which has to close a line just as a line break
        // does.
        if (ch == '\n' || ch == '\f') {
            flush();
        } else if (ch == ' ') {
            // Spaces before the first character leave the line empty and are therefore not
            // remembered, which drops the indentation.
            space = !line.empty();
        } else {
            if (space) line += ' ';
            space = false;
            line += ch;
        }
    }
    // The last line may end without a line break and would be lost without this call.
    flush();
    return out;
}

// Where a line wraps depends on measured text widths. Screen and PDF receive the same rows with
// the same measurer, so they must break at the same characters, between words for the Latin text
// and between characters for the Chinese one.
TEST_F(PdfPagesTest, WrappedTextsBreakOnTheSameLinesInPdfAsOnScreen) {
    const std::string text =
        "datawindow(processing=0 units=0 color=16777215 )\r\n"
        "header(height=900 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=0 )\r\n"
        "table(column=(type=char(10) name=item dbname=\"item\" ) )\r\n"
        "text(name=latin_t visible=\"1\" band=header x=100 y=0 width=640 height=400 font.face=\"Arial\" "
        "font.height=\"-10\" text=\"The quick brown fox jumps over the lazy dog and runs far away~r~nNew line\" )\r\n"
        "text(name=cjk_t visible=\"1\" band=header x=100 y=500 width=420 height=300 font.face=\"宋体\" "
        "font.height=\"-10\" text=\"合计数额报表，数据统计分析汇总结果清单\" )\r\n";
    const auto layout = testing::parse(text);
    const LayoutGeometry geometry(*layout);
    const render::ReportMeasurer measurer;
    testing::MemoryRows rows;
    // The rows only point to the measurer, so it is declared before them and lives until the last
    // page is printed.
    rows.measurer = &measurer;

    // Each text run of the screen view is one wrapped line, which makes this list directly
    // comparable with the lines read from the PDF.
    std::vector<std::string> screen;
    for (const rt::String& run : ScreenView(geometry, rows, false).render({0, 0, 4000, 4000}).texts())
        screen.push_back(run.to_utf8());
    // Without wrapping there would be three lines at most, two from the break before "New line"
    // and one Chinese, and equal lists would say nothing about wrapping.
    ASSERT_GE(screen.size(), 6u);  // both texts wrap

    const Pagination pages(geometry, rows, page_setup(*layout));
    const auto path = output("wrapped.pdf");
    {
        render::PdfDocument pdf(path.string(), pages.setup().paper_width, pages.setup().paper_height);
        PdfSink sink(pdf);
        EXPECT_EQ(pages.print(sink), 1);
        ASSERT_TRUE(pdf.finish());
    }
    // The whole lists are compared, in order. This works because the two boxes lie one below the
    // other, 0 to 400 and 500 to 800, so no line of the PDF mixes both texts.
    EXPECT_EQ(lines_of(page_text(path, 1)), screen);
}

// The values go the whole way here: set in a DataWindow, formatted by the layout's masks,
// paginated and read back from the file. The other tests take their texts from rows held in
// memory.
TEST_F(PdfPagesTest, FormattedColumnsAndComputedFieldsLandOnThePageAsFormatted) {
    DataWindow dw{rt::ReportEnvironment{}};
    ASSERT_EQ(dw.create(u"datawindow(processing=0 units=0 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\n"
                        u"footer(height=0 )\r\ndetail(height=100 )\r\n"
                        u"table(column=(type=date name=due dbname=\"due\" ) "
                        u"column=(type=decimal(2) name=amount dbname=\"amount\" ) )\r\n"
                        u"column(name=due band=detail id=1 x=100 y=10 width=800 height=60 font.face=\"宋体\" "
                        u"format=\"YYYY年M月D日\" )\r\n"
                        u"column(name=amount band=detail id=2 x=1000 y=10 width=400 height=60 format=\"##0.00\" )\r\n"
                        u"compute(name=share_c band=detail x=1500 y=10 width=400 height=60 expression=\"amount / 4\" "
                        u"format=\"##0%\" )\r\n",
                        nullptr),
              1);
    // The returned row number is what the two set_item calls need.
    const std::int32_t row = dw.insert_row(0);
    dw.set_item(row, u"due", rt::Value(rt::text::date_of(2026, 3, 5)));
    dw.set_item(row, u"amount", rt::Value(rt::Decimal(3)));
    const LayoutGeometry geometry(*dw.layout());
    // ReportRows puts the DataWindow behind the row interface that Pagination reads, so the values
    // are set before any page is made.
    ReportRows rows(dw);
    const Pagination pages(geometry, rows, page_setup(*dw.layout()));
    const auto path = output("formatted.pdf");
    {
        render::PdfDocument pdf(path.string(), pages.setup().paper_width, pages.setup().paper_height);
        PdfSink sink(pdf);
        EXPECT_EQ(pages.print(sink), 1);
        ASSERT_TRUE(pdf.finish());
    }
    // The font draws 月 and 日 with the glyphs of the Kangxi radicals ⽉ and ⽇, which the text extraction may name.
    std::string page = page_text(path, 1);
    // Each search resumes at the place just replaced. This ends, because the ideograph put there
    // is a different character from the radical being searched.
    for (const auto& [radical, ideograph] : {std::pair<std::string, std::string>{"⽉", "月"}, {"⽇", "日"}}) {
        for (auto at = page.find(radical); at != std::string::npos; at = page.find(radical, at))
            page.replace(at, radical.size(), ideograph);
    }
    // The date mask writes month and day without leading zeros, 3 becomes 3.00, and 3 / 4 = 0.75
    // becomes 75%. All three fields stand at y = 10 of the single row, so they form one line, and
    // lines_of shrinks the gaps between them to one space.
    EXPECT_EQ(lines_of(page), (std::vector<std::string>{"2026年3月5日 3.00 75%"}));
}

}  // namespace
}  // namespace dw::view
