// Pagination: group breaks, pages down and across for paper, orientation, margins and zoom, first rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/view/flow.h"
#include "platform/engine/view/pages.h"
#include "platform/engine/view/tests/view_fixture.h"

namespace dw::view {
namespace {

using testing::grouped_layout;
using testing::grouped_rows;

// Each text item becomes one entry in drawing order, with duplicates kept. The str() call gives
// plain UTF-16 strings, so the tests can compare them with u"" literals.
std::vector<std::u16string> texts_of(const DisplayList& list) {
    std::vector<std::u16string> out;
    for (const auto& t : list.texts()) out.push_back(t.str());
    return out;
}

// The match is on a whole text and not on a part of one: asking for "row 1" does not find "row
// 10". The checks that a row is absent from a page rest on this.
bool has(const std::vector<std::u16string>& texts, std::u16string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The flow is the body of the report before it is cut into pages, so the expected list holds no
// page header or footer.
TEST(BodyFlow, GroupHeadersAndTrailersStandAtEveryBreak) {
    const auto layout = testing::parse(grouped_layout());
    const LayoutGeometry geometry(*layout);
    const auto rows = grouped_rows(2, 2);
    const auto flow = body_flow(geometry, rows);
    // A header carries the first row of its group, a trailer the last one. With two groups of two
    // rows the second header therefore stands at row 3 and its trailer at row 4, and the summary
    // also carries row 4, the last row of all.
    const std::vector<std::pair<BandKind, int>> expected = {{BandKind::GroupHeader, 1}, {BandKind::Detail, 1},
                                                            {BandKind::Detail, 2},      {BandKind::GroupTrailer, 2},
                                                            {BandKind::GroupHeader, 3}, {BandKind::Detail, 3},
                                                            {BandKind::Detail, 4},      {BandKind::GroupTrailer, 4},
                                                            {BandKind::Summary, 4}};
    // The sizes must agree before the loop runs, because it indexes the expected list by positions
    // of the flow.
    ASSERT_EQ(flow.size(), expected.size());
    for (std::size_t i = 0; i < flow.size(); ++i) {
        EXPECT_EQ(flow[i].band.kind, expected[i].first) << i;
        EXPECT_EQ(flow[i].row, expected[i].second) << i;
    }
}

// Two levels, the inner one by two columns: a change of the outer key closes both groups, a change of
// either inner key the inner one only; a null key differs from the empty text.
TEST(BodyFlow, EachLevelBreaksWhereOneOfItsColumnsChanges) {
    std::string text = grouped_layout();
    // A replace of length 0 inserts the level 2 group in front of level 1, so the layout text
    // names the inner level first. The level numbers and not this order must decide the nesting.
    // If the fixture no longer held the searched text, find would give npos and replace would
    // throw std::out_of_range.
    text.replace(text.find("group(level=1"), 0,
                 "group(level=2 header.height=40 trailer.height=30 by=(\"item\" \"code\" ) )\r\n");
    // The inner group names the column code, so the table has to gain that column too. It goes in
    // front of item by the same zero-length insert.
    text.replace(text.find("column=(type=char(20) name=item"), 0, "column=(type=char(5) name=code dbname=\"code\" ) ");
    const auto layout = testing::parse(text);
    const LayoutGeometry geometry(*layout);
    testing::MemoryRows rows;
    // The code is optional so that a row can hold a null, which is kept apart from the empty text:
    // nullopt becomes a null string, "" an empty one.
    const auto row = [](const char* dept, const char* item, std::optional<const char*> code) {
        return std::map<std::u16string, rt::String>{{u"dept", rt::String::from_utf8(dept)},
                                                    {u"item", rt::String::from_utf8(item)},
                                                    {u"code",
                                                     code ? rt::String::from_utf8(*code) : rt::String::null()}};
    };
    // Each neighbouring pair tests one case: rows 1 and 2 agree in every key, 3 changes code, 4
    // item, 5 dept alone, 6 turns the code empty and 7 turns it null.
    rows.rows = {row("A", "x", "1"), row("A", "x", "1"), row("A", "x", "2"),         row("A", "y", "2"),
                 row("B", "y", "2"), row("B", "y", ""),  row("B", "y", std::nullopt)};
    // Both lists grow together, so entry i of one belongs to entry i of the other.
    std::vector<std::pair<BandKind, int>> breaks;  // group bands with their level, by row
    std::vector<int> rows_of;
    for (const auto& b : body_flow(geometry, rows)) {
        // Details and the summary are left out, which keeps the expected list down to where groups
        // open and close.
        if (b.band.kind != BandKind::GroupHeader && b.band.kind != BandKind::GroupTrailer) continue;
        breaks.emplace_back(b.band.kind, b.band.level);
        rows_of.push_back(b.row);
    }
    using K = BandKind;
    // Trailers close from the inside out and headers open from the outside in. At the step from
    // row 4 to row 5 item and code stay "y" and "2", yet level 2 still closes and opens again,
    // because the outer key changed from A to B.
    const std::vector<std::pair<BandKind, int>> expected = {
        {K::GroupHeader, 1}, {K::GroupHeader, 2},  {K::GroupTrailer, 2},   // rows 1-2
        {K::GroupHeader, 2}, {K::GroupTrailer, 2},                         // row 3
        {K::GroupHeader, 2}, {K::GroupTrailer, 2}, {K::GroupTrailer, 1},   // row 4
        {K::GroupHeader, 1}, {K::GroupHeader, 2},  {K::GroupTrailer, 2},   // row 5
        {K::GroupHeader, 2}, {K::GroupTrailer, 2},                         // row 6
        {K::GroupHeader, 2}, {K::GroupTrailer, 2}, {K::GroupTrailer, 1}};  // row 7
    EXPECT_EQ(breaks, expected);
    // Rows 1 and 2 share one inner group, so its header stands at 1 and its trailer at 2. Each
    // later row is an inner group of its own, with header and trailer at the same row.
    EXPECT_EQ(rows_of, (std::vector<int>{1, 1, 2, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 7, 7, 7}));
}

// In portrait 4490 - 192 - 150 = 4148 units are left for the body. Two groups take 2 × 1740 =
// 3480, the third header 80, and of the remaining 588 units seven rows use 560, so page 1 ends at
// row 40 + 7 = 47. In landscape 2833 units are left: one group and a header leave 1013, which is
// room for 12 rows, so it ends at row 32.
TEST(Pagination, GroupedRowsBreakAsThePaperAllowsInBothOrientations) {
    // Three groups of 20 rows: 3 × (80 + 20 × 80 + 60) + 60 = 5280 units of body.
    const auto rows = grouped_rows(3, 20);
    struct Case {
        const char* orientation;
        std::int32_t paper_height, first_row_page_2, last_row_page_1;
    };
    // A4 is 4490 units down portrait, 3175 landscape; margins 96 + 96, header 100 and footer 50 come off.
    for (const Case& c : {Case{"print.orientation=2 ", 4490, 48, 47}, Case{"print.orientation=1 ", 3175, 33, 32}}) {
        // The same 60 rows are used for both cases. Only the orientation in the layout text
        // differs, where 2 gives the upright sheet and 1 the one on its side.
        const auto layout = testing::parse(grouped_layout(c.orientation));
        const LayoutGeometry geometry(*layout);
        const Pagination pages(geometry, rows, page_setup(*layout));
        EXPECT_EQ(pages.setup().paper_height, c.paper_height) << c.orientation;
        EXPECT_EQ(pages.page_count(), 2) << c.orientation;
        EXPECT_EQ(pages.page_count_across(), 1) << c.orientation;
        EXPECT_EQ(pages.first_row_on_page(1), 1) << c.orientation;
        EXPECT_EQ(pages.last_row_on_page(1), c.last_row_page_1) << c.orientation;
        EXPECT_EQ(pages.first_row_on_page(2), c.first_row_page_2) << c.orientation;
        EXPECT_EQ(pages.page_of_row(c.last_row_page_1), 1) << c.orientation;
        EXPECT_EQ(pages.page_of_row(c.first_row_page_2), 2) << c.orientation;
        EXPECT_EQ(pages.page_of_row(60), 2) << c.orientation;
        // A row past the last one belongs to no page and answers 0, which cannot be mistaken for a
        // page since pages count from 1.
        EXPECT_EQ(pages.page_of_row(61), 0) << c.orientation;

        // The first argument counts pages down from 1, the second pages across from 0.
        const auto page1 = texts_of(pages.render(1, 0));
        const auto page2 = texts_of(pages.render(2, 0));
        EXPECT_TRUE(has(page1, u"Bill of goods") && has(page2, u"Bill of goods")) << "header on every page";
        EXPECT_TRUE(has(page1, u"Page 1 of 2") && has(page2, u"Page 2 of 2")) << "footer on every page";
        EXPECT_TRUE(has(page1, u"dept A") && has(page1, u"row 1"));
        EXPECT_FALSE(has(page1, u"All done"));
        EXPECT_TRUE(has(page2, u"All done")) << "summary after the last row";
        // The number is built from the case, so the test looks for "row 48" in portrait and "row
        // 33" in landscape. The row has to be on page 2 and must not be repeated from page 1.
        const std::u16string first2 = u"row " + rt::String::from_utf8(std::to_string(c.first_row_page_2)).str();
        EXPECT_TRUE(has(page2, first2) && !has(page1, first2));
    }
}

// The added text ends at 3000 + 1000 = 4000 units, which sets the report's width. That needs two
// sheets of 3407 but one of 4910; at zoom 50 it shrinks to 2000 and fits portrait, at zoom 200 it
// grows to 8000 and needs two sheets even in landscape. Paper 8 is as wide upright as the A4 sheet
// on its side.
TEST(Pagination, PagesAcrossFollowTheReportWidthAndTheZoom) {
    struct Case {
        const char* extra;
        std::int32_t across;
    };
    // A4 portrait prints 3627 - 220 = 3407 units across; landscape 5130 - 220 = 4910.
    const Case cases[] = {{"", 2},
                          {"print.orientation=1 ", 1},
                          {"zoom=50 ", 1},
                          {"zoom=200 print.orientation=1 ", 2},
                          {"print.paper.size=8 ", 1}};
    for (const Case& c : cases) {
        std::string text = grouped_layout(c.extra);
        // In portrait this text runs from 3000 to 4000 across the sheet's edge at 3407, so the
        // second sheet must draw it although it starts on the first.
        text += "text(name=wide_t visible=\"1\" band=header x=3000 y=10 width=1000 height=60 text=\"Far right\" )\r\n";
        const auto layout = testing::parse(text);
        const LayoutGeometry geometry(*layout);
        const auto rows = grouped_rows(1, 3);
        const Pagination pages(geometry, rows, page_setup(*layout));
        EXPECT_EQ(pages.page_count_across(), c.across) << c.extra;
        // Page 1 down is asked for its second sheet across. The header object that reaches there
        // must be drawn, while the row texts further left must not come along.
        if (c.across == 2) {
            EXPECT_TRUE(has(texts_of(pages.render(1, 1)), u"Far right")) << c.extra;
            EXPECT_FALSE(has(texts_of(pages.render(1, 1)), u"row 1")) << c.extra;
        }
    }
}

// The margins are not scaled, only the report is: x is 200 + 5 and y is 300 + 5, where the 5 is
// the title's own offset at half size. Scaling the margins as well would put the title near 100
// and 150.
TEST(Pagination, ZoomScalesWhatIsDrawnAndMarginsPlaceIt) {
    const auto layout = testing::parse(grouped_layout("zoom=50 print.margin.left=200 print.margin.top=300 "));
    const LayoutGeometry geometry(*layout);
    const auto rows = grouped_rows(1, 1);
    const Pagination pages(geometry, rows, page_setup(*layout));
    const DisplayList page = pages.render(1, 0);
    // A page mixes kinds of items, and get_if gives null for the ones that are not texts, so these
    // are passed over before the text is compared.
    const auto title = std::find_if(page.items.begin(), page.items.end(), [](const DisplayItem& i) {
        const auto* t = std::get_if<TextItem>(&i);
        return t && t->text == u"Bill of goods";
    });
    // The iterator is dereferenced next, so a missing title has to end the test here.
    ASSERT_NE(title, page.items.end());
    const auto& t = std::get<TextItem>(*title);
    EXPECT_EQ(t.box.x, 205);
    EXPECT_EQ(t.box.y, 305);
    EXPECT_EQ(t.box.width, 600);
    EXPECT_EQ(t.font.height, -5);  // -9 points at half size, rounded away from zero
}

TEST(Pagination, BadSizesStillGivePagesThatDrawWhatTheyCan) {
    // A band taller than the page, margins larger than the paper, a zoom out of range, no rows at all,
    // zero object sizes (a negative one is refused at Create), an unknown paper code: every case paginates
    // without a crash.
    const std::string cases[] = {
        "print.margin.top=9000 print.margin.bottom=9000 ",
        "zoom=0 ",
        "print.paper.size=31000 ",
        "print.margin.left=-50 ",
    };
    for (const std::string& extra : cases) {
        std::string text = grouped_layout(extra);
        // A box without width or height has no area to draw in, so its text must be missing from
        // every page while the rest of the report still prints.
        text += "text(name=zero_t visible=\"1\" band=detail x=10 y=10 width=0 height=0 text=\"gone\" )\r\n";
        const auto layout = testing::parse(text);
        const LayoutGeometry geometry(*layout);
        const auto rows = grouped_rows(2, 3);
        const Pagination pages(geometry, rows, page_setup(*layout));
        // Even margins of 9000 + 9000 on a sheet 4490 units high must leave at least one page.
        EXPECT_GE(pages.page_count(), 1) << extra;
        for (std::int32_t p = 1; p <= pages.page_count(); ++p) {
            const auto texts = texts_of(pages.render(p, 0));
            EXPECT_FALSE(has(texts, u"gone")) << extra;
        }
    }
    // With the other bands at height 0, only the detail band of 90000 units matters. It is far
    // taller than a sheet, so a rule that waits for a page with enough room would never place it.
    auto tall = testing::parse(
        "datawindow(processing=0 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\n"
        "detail(height=90000 )\r\ntable(column=(type=char(10) name=item dbname=\"item\" ) )\r\n"
        "column(name=item visible=\"1\" band=detail id=1 x=10 y=10 width=500 height=60 )\r\n");
    const LayoutGeometry geometry(*tall);
    testing::MemoryRows rows;
    for (int i = 1; i <= 3; ++i) rows.rows.push_back({{u"item", rt::String::from_utf8("tall " + std::to_string(i))}});
    const Pagination pages(geometry, rows, page_setup(*tall));
    ASSERT_EQ(pages.page_count(), 3) << "each band taller than a page prints on a page of its own";
    // The third page shows the third row, so a band that is too tall uses up one page and is
    // neither split over several nor dropped.
    EXPECT_TRUE(has(texts_of(pages.render(3, 0)), u"tall 3"));

    const auto empty_layout = testing::parse(grouped_layout());
    const LayoutGeometry empty_geometry(*empty_layout);
    const testing::MemoryRows none;
    // With no rows there is still one page carrying the summary, and its first row is 0 because no
    // row stands on it.
    const Pagination empty(empty_geometry, none, page_setup(*empty_layout));
    EXPECT_EQ(empty.page_count(), 1);
    EXPECT_EQ(empty.first_row_on_page(1), 0);
    EXPECT_TRUE(has(texts_of(empty.render(1, 0)), u"All done"));
}

// Units across are not the same length as units down, so a turned sheet does not simply swap its
// two numbers: the A4 edge of 3627 across becomes 3175 down. Orientations 0 and 2 both give the
// upright sheet, and code 0 gives the same sheet as code 9.
TEST(PageSetup, PaperCodesAndOrientationGiveTheSheet) {
    struct Case {
        std::int32_t code, orientation, width, height;
    };
    const Case cases[] = {{9, 0, 3627, 4490}, {9, 1, 5130, 3175},   {0, 2, 3627, 4490},  {8, 0, 5130, 6350},
                          {1, 0, 3729, 4224}, {256, 0, 4163, 4233}, {257, 1, 4163, 2117}};
    for (const Case& c : cases) {
        const PageSetup s = make_page_setup(c.code, c.orientation, 0, 0, 0, 0, 100);
        EXPECT_EQ(s.paper_width, c.width) << c.code << "/" << c.orientation;
        EXPECT_EQ(s.paper_height, c.height) << c.code << "/" << c.orientation;
    }
}

}  // namespace
}  // namespace dw::view

namespace dw::view {
namespace {

TEST(Pagination, GridReportsDrawCellLinesUnderEveryRowAndAfterEveryCell) {
    const std::string text =
        "datawindow(processing=1 )\r\nheader(height=80 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\n"
        "detail(height=70 )\r\ntable(column=(type=char(10) name=a dbname=\"a\" ) column=(type=char(10) name=b dbname=\"b\" ) )\r\n"
        "text(name=a_t visible=\"1\" band=header x=0 y=0 width=400 height=70 text=\"A\" )\r\n"
        "column(name=a visible=\"1\" band=detail id=1 x=0 y=0 width=400 height=60 )\r\n"
        "column(name=b visible=\"1\" band=detail id=2 x=400 y=0 width=300 height=60 )\r\n";
    const auto layout = testing::parse(text);
    const LayoutGeometry geometry(*layout);
    testing::MemoryRows rows;
    // The three rows hold no values. The cell lines come from the layout and the row count, so
    // they must be there even where no text is drawn.
    rows.rows.resize(3);
    const Pagination pages(geometry, rows, make_page_setup(9, 0, 0, 0, 0, 0, 100));
    std::vector<std::int32_t> horizontal, vertical;
    for (const DisplayItem& item : pages.render(1, 0).items) {
        const auto* line = std::get_if<LineItem>(&item);
        if (!line) continue;
        // A line with equal y at both ends is horizontal. Upright ones count only at 400 and 700,
        // the right edges of the cells (0 + 400 and 400 + 300), and lines at other places are
        // ignored.
        if (line->from.y == line->to.y) horizontal.push_back(line->from.y);
        else if (line->from.x == 400 || line->from.x == 700) vertical.push_back(line->from.x);
    }
    // Each line lies on the last unit of its band: the heading of 80 ends at 79, and every row
    // adds 70, giving 149, 219 and 289.
    EXPECT_EQ(horizontal, (std::vector<std::int32_t>{79, 149, 219, 289}));  // under the heading and each row
    EXPECT_EQ(vertical.size(), 8U);                                         // two cells on four bands

    // Character 22 is the digit after "processing=", since "datawindow(" and "processing=" are 11
    // characters each. Swapping it for 0 turns the grid into a free form and leaves all else
    // equal. An edit to the start of the text has to keep this position.
    auto free_form = testing::parse(text.substr(0, 22) + "0" + text.substr(23));
    const LayoutGeometry plain(*free_form);
    const Pagination plain_pages(plain, rows, make_page_setup(9, 0, 0, 0, 0, 0, 100));
    const auto items = plain_pages.render(1, 0).items;
    EXPECT_TRUE(std::none_of(items.begin(), items.end(),
                             [](const DisplayItem& i) { return std::holds_alternative<LineItem>(i); }));
}

}  // namespace
}  // namespace dw::view
