// An empty (null) item reads as null through every reader, whatever the column's type.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/expression/expression.h"
#include "platform/engine/view/display_format.h"
#include "platform/runtime/value/value_text.h"

namespace dw {
namespace {

// One column for each item type under test. No objects are placed on the bands, since the tests
// read items and expressions directly.
constexpr const char16_t* kLayout =
    u"datawindow(units=0 color=16777215 )\r\n"
    u"header(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    u"table(column=(type=char(10) name=c_char dbname=\"c_char\" ) "
    u"column=(type=decimal(2) name=c_decimal dbname=\"c_decimal\" ) "
    u"column=(type=number name=c_number dbname=\"c_number\" ) "
    u"column=(type=real name=c_real dbname=\"c_real\" ) "
    u"column=(type=long name=c_long dbname=\"c_long\" ) "
    u"column=(type=ulong name=c_ulong dbname=\"c_ulong\" ) "
    u"column=(type=int name=c_int dbname=\"c_int\" ) "
    u"column=(type=date name=c_date dbname=\"c_date\" ) "
    u"column=(type=datetime name=c_datetime dbname=\"c_datetime\" ) "
    u"column=(type=time name=c_time dbname=\"c_time\" ) )\r\n";

// Shows null as a visible word, so a failed comparison tells null from an empty string.
std::string utf8(const rt::String& s) { return s.is_null() ? "<null>" : s.to_utf8(); }

// One test run per column. The value is given as text for every type, and set_item has to convert
// it to the column's type.
struct Case {
    const char16_t* column;
    const char16_t* value;   // the value of the filled row
    const char16_t* format;  // a display format of the column's kind
};

constexpr Case kCases[] = {
    {u"c_char", u"x", u"[general]"},
    {u"c_decimal", u"12.5", u"#,##0.00"},
    {u"c_number", u"3", u"0.0"},
    {u"c_real", u"4.25", u"0.00"},
    {u"c_long", u"7", u"#,##0"},
    {u"c_ulong", u"8", u"0"},
    {u"c_int", u"9", u"0"},
    {u"c_date", u"2024-03-09", u"yyyy-mm-dd"},
    {u"c_datetime", u"2024-03-09 10:11:12", u"yyyy-mm-dd hh:mm"},
    {u"c_time", u"10:11:12", u"hh:mm"},
};

class NullItems : public ::testing::TestWithParam<Case> {
protected:
    // Builds the three rows the tests rely on. insert_row(0) appends, so the rows are numbered 1,
    // 2 and 3 in the order they are made.
    void SetUp() override {
        rt::String error;
        ASSERT_EQ(report.create(kLayout, &error), 1) << utf8(error);
        // row 1 filled, row 2 set to null explicitly, row 3 never set
        ASSERT_EQ(report.insert_row(0), 1);
        ASSERT_EQ(report.set_item(1, GetParam().column, rt::Value(rt::String(GetParam().value))), 1);
        ASSERT_EQ(report.insert_row(0), 2);
        // Row 2 is filled first, so that setting null has to clear a real value and not merely
        // leave an untouched item alone.
        ASSERT_EQ(report.set_item(2, GetParam().column, rt::Value(rt::String(GetParam().value))), 1);
        ASSERT_EQ(report.set_item(2, GetParam().column, rt::Value(rt::String::null())), 1);
        ASSERT_EQ(report.insert_row(0), 3);
    }
    DataWindow report{rt::ReportEnvironment{}};
};

// Reads the null rows through the typed getters, the display format and expressions. Getters that
// do not fit the column's type are called too, for example the number getter on c_char, and must
// also answer null.
TEST_P(NullItems, EveryReaderSeesNull) {
    const rt::String column(GetParam().column);
    for (std::int32_t row : {2, 3}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(report.get_item(row, column).is_null());
        EXPECT_TRUE(report.get_item_string(row, column).is_null());
        EXPECT_TRUE(report.get_item_number(row, column).is_null());
        EXPECT_TRUE(report.get_item_decimal(row, column).is_null());
        EXPECT_TRUE(report.get_item_datetime(row, column).is_null());
        EXPECT_TRUE(view::display_text(report.get_item(row, column), GetParam().format).is_null());
        const rt::Value isnull = report.evaluate_at(u"isnull(" + column + u")", row, 0, {});
        // An assertion, because the get<bool> that follows needs the value to hold a bool.
        ASSERT_TRUE(isnull.holds<bool>());
        EXPECT_TRUE(isnull.get<bool>());
        EXPECT_TRUE(report.evaluate_at(u"string(" + column + u")", row, 0, {}).is_null());
    }
    // the filled row is not null
    EXPECT_FALSE(report.get_item_string(1, column).is_null());
    // The counter-check: an isnull that was always true would pass the loop above but fail here.
    EXPECT_FALSE(report.evaluate_at(u"isnull(" + column + u")", 1, 0, {}).get<bool>());
}

// Sorting puts rows 2 and 3 before the filled row, which becomes row 3.
TEST_P(NullItems, SortPutsNullFirstAndFilterKeepsNullOnlyWhenAsked) {
    const rt::String column(GetParam().column);
    ASSERT_EQ(report.set_sort(column + u" A"), 1);
    ASSERT_EQ(report.sort(), 1);
    EXPECT_TRUE(report.get_item(1, column).is_null());
    EXPECT_TRUE(report.get_item(2, column).is_null());
    EXPECT_FALSE(report.get_item(3, column).is_null());
    // Leaves just the filled row; the two null rows move out of the primary buffer.
    ASSERT_EQ(report.set_filter(u"not isnull(" + column + u")"), 1);
    ASSERT_EQ(report.filter(), 1);
    ASSERT_EQ(report.row_count(), 1);
    EXPECT_EQ(utf8(report.get_item_string(1, column)), utf8(rt::text::to_text(report.get_item(1, column))));
    // The rows wanted now are the ones hidden by the previous filter, so this also shows that a
    // new filter looks at hidden rows again and does not merely narrow the visible ones.
    ASSERT_EQ(report.set_filter(u"isnull(" + column + u")"), 1);
    ASSERT_EQ(report.filter(), 1);
    EXPECT_EQ(report.row_count(), 2);
}

// Uses the column name as the test's suffix, so a failure names the item type.
INSTANTIATE_TEST_SUITE_P(ItemTypes, NullItems, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return rt::String(p.param.column).to_utf8(); });

}  // namespace
}  // namespace dw
