// The band model built from a loaded report: entries, names, captions, bar positions, colours and group lists.
#include "designer/canvas/tests/canvas_fixture.h"

namespace {

using canvas::testing::CanvasTest;
using canvas::testing::golden;
using canvas::testing::utf8;

// The expected values of one band entry as plain literals, in the order of the columns in the
// tables below.
struct Entry {
    const char* bname;
    const char* bcname;
    const char* bband;
    std::int32_t bbpos;
    const char* bcolor;
    const char* bby;
    const char* bsort;
};

void expect_bands(const std::vector<s_dwdyn_bands>& bands, const std::vector<Entry>& expected) {
    // A wrong count ends this helper before the loop can index past the end of the shorter list.
    // It does not end the calling test.
    ASSERT_EQ(bands.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Failures name the entry counted from 1, while the vectors are indexed from 0.
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(utf8(bands[i].bname), expected[i].bname);
        EXPECT_EQ(utf8(bands[i].bcname), expected[i].bcname);
        EXPECT_EQ(utf8(bands[i].bband), expected[i].bband);
        EXPECT_EQ(bands[i].bbpos, expected[i].bbpos);
        EXPECT_EQ(utf8(bands[i].bcolor), expected[i].bcolor);
        EXPECT_EQ(utf8(bands[i].bby), expected[i].bby);
        EXPECT_EQ(utf8(bands[i].bsort), expected[i].bsort);
    }
}

TEST_F(CanvasTest, ReportWithoutGroupsHasFourBandsWithBarsBelowEachBand) {
    auto c = canvas_from(golden("no_group.txt"));
    c->uf_getband();
    // A bar's position is the previous bar's plus 60 for that bar plus the band's own height. The
    // detail bar at 240 below the header bar at 100 thus means a detail band 80 high.
    expect_bands(c->istr_band, {
                                   {"sz__bandheader", "↑表头区↑", "header", 100, "12632256", "", ""},
                                   {"sz__banddetail", "↑明细区↑", "detail", 240, "536870912", "", ""},
                                   {"sz__bandsummary", "↑汇总区↑", "summary", 340, "536870912", "", ""},
                                   {"sz__bandfooter", "↑脚注区↑", "footer", 430, "536870912", "", ""},
                               });
}

TEST_F(CanvasTest, OneGroupKeepsItsByListInBothCaptionsAndItsSortListWithCommas) {
    auto c = canvas_from(golden("one_group.txt"));
    c->uf_getband();
    // The by-list and the sort list are kept only in the group header's entry, although both
    // captions show the by-list. In the sort list each column is followed by a comma and a space,
    // the last one too.
    expect_bands(c->istr_band,
                 {
                     {"sz__bandheader", "↑表头区↑", "header", 200, "536870912", "", ""},
                     {"sz__bandheader_1", "↑1:分组之组头区 \"dept\" \"kind\" ↑", "header.1", 340, "536870912",
                      "\"dept\" \"kind\" ", "dept D, kind A, "},
                     {"sz__banddetail", "↑明细区↑", "detail", 500, "16777215", "", ""},
                     {"sz__bandtrailer_1", "↑1:分组之组尾区 \"dept\" \"kind\" ↑", "trailer.1", 630, "255", "", ""},
                     {"sz__bandsummary", "↑汇总区↑", "summary", 690, "536870912", "", ""},
                     {"sz__bandfooter", "↑脚注区↑", "footer", 800, "536870912", "", ""},
                 });
}

TEST_F(CanvasTest, ThreeGroupsStandOutermostFirstAndTrailersInnermostFirst) {
    auto c = canvas_from(golden("three_groups.txt"));
    c->uf_getband();
    ASSERT_EQ(c->istr_band.size(), 10u);
    // Header 1 is entry 1 and its trailer entry 7, counted from 0, with the inner levels nested
    // between them. The save pairs headers and trailers by this order, so a change here would give
    // groups the wrong trailer heights and colours.
    const char* names[] = {"sz__bandheader",  "sz__bandheader_1",  "sz__bandheader_2",  "sz__bandheader_3",
                           "sz__banddetail",  "sz__bandtrailer_3", "sz__bandtrailer_2", "sz__bandtrailer_1",
                           "sz__bandsummary", "sz__bandfooter"};
    const std::int32_t bars[] = {120, 240, 350, 450, 600, 690, 790, 910, 1050, 1150};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(utf8(c->istr_band[i].bname), names[i]);
        EXPECT_EQ(c->istr_band[i].bbpos, bars[i]) << names[i];
    }
    EXPECT_EQ(utf8(c->istr_band[7].bcname), "↑1:分组之组尾区 \"g1\" ↑");
    EXPECT_EQ(utf8(c->istr_band[1].bsort), "g1 A, ");
    EXPECT_EQ(utf8(c->istr_band[2].bsort), "");  // no sort of its own, though the next group has one
    EXPECT_EQ(utf8(c->istr_band[3].bsort), "g3 D, amount A, ");
    EXPECT_EQ(utf8(c->istr_band[2].bcolor), "65535");
    EXPECT_EQ(utf8(c->istr_band[3].bcolor), "536870912");  // a group band without colour
    EXPECT_EQ(utf8(c->istr_band[8].bcolor), "12632256");
}

TEST_F(CanvasTest, ColourAboveTransparentBecomesTransparentExceptOnTheSummary) {
    // The header and the summary get the same colour, 1073741824, which lies above the transparent
    // value 536870912. The header's is replaced by that value while the summary's stays. The
    // detail band comes last in the text, yet the summary is still entry 2.
    auto c = canvas_from(
        u"datawindow(units=0 )\r\nheader(height=10 color=1073741824 )\r\nsummary(height=0 "
        u"color=1073741824 )\r\nfooter(height=0 )\r\ndetail(height=10 )\r\ntable()\r\n");
    c->uf_getband();
    ASSERT_EQ(c->istr_band.size(), 4u);
    EXPECT_EQ(utf8(c->istr_band[0].bcolor), "536870912");
    EXPECT_EQ(utf8(c->istr_band[2].bcolor), "1073741824");
}

TEST_F(CanvasTest, RebuildingTheModelReplacesEveryEntry) {
    auto c = canvas_from(golden("one_group.txt"));
    c->uf_getband();
    // The second call has to start from an empty list: entries that were merely appended would
    // make 12 instead of 6.
    c->uf_getband();
    EXPECT_EQ(c->istr_band.size(), 6u);
}

}  // namespace
