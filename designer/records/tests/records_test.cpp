// The records' defaults and value copies, the fixed order, names and captions of the band entries, and the
// centring position of a window.
#include <gtest/gtest.h>

#include <vector>

#include "designer/records/s_dwdyn_bands.h"
#include "designer/records/s_dwdyn_objs.h"
#include "designer/records/window_centre.h"
#include "platform/runtime/value/array.h"

namespace {

// Checks the plain design records, the layout of band entries and the arithmetic that centres a
// window. Entries are numbered from 1: header, group headers from level 1 up, detail, group
// trailers from the highest level down, summary, footer. That makes 4 + 2 × groups entries, and
// the band helpers must agree on this numbering because the result of one is passed to another.
// Window positions are checked as pure numbers, with no window created.
TEST(DesignRecords, NewRecordsAreEmptyAndArraysCopyByValue) {
    rt::Array<s_dwdyn_objs> objs;
    objs.at(3).obj = u"t_1";  // writing past the end fills the gap with empty records
    EXPECT_TRUE(objs[1].obj.empty());
    EXPECT_EQ(objs[2].position, 0);
    EXPECT_EQ(objs[2], s_dwdyn_objs{});
    rt::Array<s_dwdyn_objs> copy = objs;
    copy.at(3).obj = u"";
    EXPECT_EQ(objs[3].obj.str(), u"t_1");
    EXPECT_EQ(s_dwdyn_bands{}.bbpos, 0);
}

struct BandCase {
    std::int32_t groups, entry;
    const char16_t* bband;
    const char16_t* bname;
    const char16_t* bcname;
};

TEST(DesignRecords, BandEntriesFollowTheFixedOrder) {
    const std::vector<BandCase> cases = {
        {0, 1, u"header", u"sz__bandheader", u"↑表头区↑"},
        {0, 2, u"detail", u"sz__banddetail", u"↑明细区↑"},
        {0, 3, u"summary", u"sz__bandsummary", u"↑汇总区↑"},
        {0, 4, u"footer", u"sz__bandfooter", u"↑脚注区↑"},
        {1, 2, u"header.1", u"sz__bandheader_1", u"↑1:分组之组头区 L1↑"},
        {1, 4, u"trailer.1", u"sz__bandtrailer_1", u"↑1:分组之组尾区 L1↑"},
        {3, 2, u"header.1", u"sz__bandheader_1", u"↑1:分组之组头区 L1↑"},
        {3, 4, u"header.3", u"sz__bandheader_3", u"↑3:分组之组头区 L3↑"},
        {3, 5, u"detail", u"sz__banddetail", u"↑明细区↑"},
        {3, 6, u"trailer.3", u"sz__bandtrailer_3", u"↑3:分组之组尾区 L3↑"},
        {3, 8, u"trailer.1", u"sz__bandtrailer_1", u"↑1:分组之组尾区 L1↑"},
        {3, 9, u"summary", u"sz__bandsummary", u"↑汇总区↑"},
        {3, 10, u"footer", u"sz__bandfooter", u"↑脚注区↑"},
    };
    for (const auto& c : cases) {
        const std::int32_t level = records::entry_level(c.groups, c.entry);
        // Turns the level into a single digit character, which works for levels 1 to 9; the cases
        // go up to 3. Bands outside a group have no level above 0 and pass an empty text.
        const rt::String by =
            level > 0 ? rt::String(u"L") + rt::String(std::u16string(1, static_cast<char16_t>(u'0' + level))) : u"";
        const s_dwdyn_bands b = records::band_entry(c.groups, c.entry, by);
        EXPECT_EQ(b.bband.str(), c.bband) << c.groups << "/" << c.entry;
        EXPECT_EQ(b.bname.str(), c.bname) << c.groups << "/" << c.entry;
        EXPECT_EQ(b.bcname.str(), c.bcname) << c.groups << "/" << c.entry;
    }
    // One group gives 6 entries, so 7 and 0 lie just outside the range and yield an empty record.
    EXPECT_EQ(records::band_entry(1, 7, u"x"), s_dwdyn_bands{});
    EXPECT_EQ(records::band_entry(1, 0, u"x"), s_dwdyn_bands{});
}

TEST(DesignRecords, GroupCountAndTrailerEntryComeFromTheEntryCount) {
    EXPECT_EQ(records::group_count(4), 0);
    EXPECT_EQ(records::group_count(6), 1);
    // (10 - 4) / 2 = 3 groups. A count of 0 must give 0, not a negative number.
    EXPECT_EQ(records::group_count(10), 3);
    EXPECT_EQ(records::group_count(0), 0);
    // The second argument is the entry of a group header. Trailers mirror headers, so with 10
    // entries the header at 2 pairs with the trailer at 10 - 2 = 8.
    EXPECT_EQ(records::trailer_entry(6, 2), 4u);
    EXPECT_EQ(records::trailer_entry(10, 2), 8u);
    EXPECT_EQ(records::entry_level(3, records::trailer_entry(10, 2)), 1);
}

}  // namespace

namespace {

TEST(WindowCentre, PositionHalvesTheDifferencesTowardZero) {
    struct Case {
        std::int16_t sw, sh, w, h, x, y;
    };
    // Odd differences drop the half toward zero: 5000 - 2001 = 2999 gives 1499, and 3000 - 3003 =
    // -3 gives -1, where a right shift would give -2. In the last case -32768 - 32767 = -65535
    // does not fit 16 bits, but its half, -32767, does.
    const std::vector<Case> cases = {
        {5000, 3000, 2001, 1000, 1499, 1000},
        {3000, 3000, 3003, 1000, -1, 1000},
        {3000, 2000, 4000, 3001, -500, -500},
        {-32768, 0, 32767, 0, -32767, 0},  // 32-bit difference, halved, fits 16 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(records::centred_position(c.sw, c.sh, c.w, c.h), (records::WindowPosition{c.x, c.y}))
            << c.sw << "x" << c.sh << " " << c.w << "x" << c.h;
}

}  // namespace
