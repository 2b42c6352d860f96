// Rows of a report: buffers, items and their status, filter, sort, find, moving rows, shared data, the row
// events, Describe("Evaluate(...)"), the expression check of Modify and the rows a layout stores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/expression/expression.h"
#include "platform/runtime/object/registry.h"
#include "platform/runtime/value/value_text.h"

namespace dw {
namespace {

// Drives a DataWindow through its public calls and checks the return codes and the rows it then
// shows. The Rows fixture builds a fresh report from this layout for each of its tests, add()
// fills it, and column() reads the visible rows back in their present order. Tests that need
// another environment, a registry or stored rows build their own objects. The layout groups rows
// by region and puts the computed fields in the group trailer and the summary, so the same
// aggregate can be checked over a group and over the whole report.
constexpr const char16_t* kLayout =
    u"datawindow(units=0 color=16777215 )\r\n"
    u"header(height=100 )\r\nsummary(height=40 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    u"table(column=(type=char(10) name=region dbname=\"region\" ) "
    u"column=(type=decimal(2) name=amount dbname=\"amount\" ) "
    u"column=(type=long name=qty dbname=\"qty\" initial=\"5\" ) "
    u"column=(type=date name=day dbname=\"day\" ) "
    u"retrieve=\"SELECT region, amount, qty, day FROM t_sales WHERE qty >= :al_min ORDER BY region\" "
    u"arguments=((\"al_min\", number)) )\r\n"
    u"group(level=1 header.height=60 trailer.height=60 by=(\"region\" ) header.color=536870912 "
    u"trailer.color=536870912 )\r\n"
    u"column(name=region visible=\"1\" band=detail id=1 x=10 y=4 width=200 height=60 )\r\n"
    u"column(name=amount visible=\"1\" band=detail id=2 x=220 y=4 width=150 height=60 )\r\n"
    u"compute(name=c_sum visible=\"1\" band=trailer.1 x=220 y=4 width=150 height=60 "
    u"expression=\"sum(amount for group 1)\" )\r\n"
    u"compute(name=c_count visible=\"1\" band=trailer.1 x=400 y=4 width=150 height=60 expression=\"count(qty)\" )\r\n"
    u"compute(name=c_all visible=\"1\" band=summary x=220 y=4 width=150 height=40 expression=\"sum(amount)\" )\r\n";

// Maps null to a visible marker, so a comparison can tell a null string from an empty one and a
// failure message shows which it was.
std::string utf8(const rt::String& s) { return s.is_null() ? "<null>" : s.to_utf8(); }

// Writes the events down as text in the order they arrive, so a test can compare the whole
// sequence at once. The two answer fields let a test steer the report in the middle of a run. The
// report is given only the address of this object, so a test detaches it before it goes out of
// scope.
struct Events : rt::ReportListener {
    std::vector<std::string> log;
    // With 0 the typed value is stored. With 1 it is refused, accept_text() returns -1 and the
    // edit stays pending. With 2 the old value stays but accept_text() still returns 1.
    std::int32_t itemchanged_answer = 0;
    // A 1 keeps the current row where it is; 0 lets the change go ahead.
    std::int32_t focus_answer = 0;
    std::int32_t on_clicked(std::int32_t, std::int32_t, std::int32_t row, const rt::String& dwo) override {
        log.push_back("clicked " + std::to_string(row) + " " + utf8(dwo));
        return 0;
    }
    std::int32_t on_itemchanged(std::int32_t row, const rt::String& dwo, const rt::String& data) override {
        log.push_back("itemchanged " + std::to_string(row) + " " + utf8(dwo) + " " + utf8(data));
        return itemchanged_answer;
    }
    std::int32_t on_rowfocuschanging(std::int32_t current, std::int32_t next) override {
        log.push_back("rowfocuschanging " + std::to_string(current) + " " + std::to_string(next));
        return focus_answer;
    }
    std::int32_t on_rowfocuschanged(std::int32_t current) override {
        log.push_back("rowfocuschanged " + std::to_string(current));
        return 0;
    }
    std::int32_t on_retrieveend(std::int32_t count) override {
        log.push_back("retrieveend " + std::to_string(count));
        return 0;
    }
};

class Rows : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a report
    // without a layout; the parser's message is printed as the reason.
    void SetUp() override {
        rt::String error;
        ASSERT_EQ(report.create(kLayout, &error), 1) << utf8(error);
    }
    // Appends (region, amount) rows.
    void add(std::initializer_list<std::pair<const char16_t*, const char16_t*>> rows) {
        // The ASSERTs leave only this helper, not the calling test, which would go on with fewer
        // rows than it expects.
        for (const auto& [region, amount] : rows) {
            // Row 0 as the position means append, and the call returns the number of the new row.
            const std::int32_t r = report.insert_row(0);
            ASSERT_GT(r, 0);
            ASSERT_EQ(report.set_item(r, u"region", rt::Value(rt::String(region))), 1);
            // The amount goes in as text and is converted to the column's decimal type, so test
            // data can be written as plain strings.
            ASSERT_EQ(report.set_item(r, u"amount", rt::Value(rt::String(amount))), 1);
        }
    }
    // Joins the items of the visible rows in row order, with a comma after the last one too. One
    // string therefore checks which rows are there and how they are ordered: "1,3," means two
    // rows, 1 before 3.
    std::string column(const char16_t* name) {
        std::string out;
        for (std::int32_t r = 1; r <= report.row_count(); ++r) out += utf8(report.get_item_string(r, name)) + ",";
        return out;
    }
    DataWindow report{rt::ReportEnvironment{}};
};

TEST_F(Rows, InsertDeleteAndItemsByColumnType) {
    EXPECT_EQ(report.insert_row(0), 1);
    EXPECT_EQ(report.insert_row(1), 1);  // before row 1
    // With two rows, position 9 names no row to insert before; the call is refused and the count
    // stays 2.
    EXPECT_EQ(report.insert_row(9), -1);
    EXPECT_EQ(report.row_count(), 2);
    EXPECT_EQ(utf8(report.get_item_string(1, u"qty")), "5");  // initial value
    // Column names are matched without regard to case, and the value is rounded to the two places
    // of decimal(2): 12.345 is read back as 12.35.
    EXPECT_EQ(report.set_item(1, u"AMOUNT", rt::Value(rt::String(u"12.345"))), 1);
    EXPECT_EQ(utf8(report.get_item_string(1, u"amount")), "12.35");
    EXPECT_EQ(report.set_item(1, u"qty", rt::Value(rt::String(u"abc"))), -1);  // no number: refused
    EXPECT_EQ(report.set_item(1, u"day", rt::Value(rt::String(u"2024-03-09"))), 1);
    EXPECT_EQ(utf8(report.get_item_string(1, u"day")), "2024-03-09");
    EXPECT_EQ(report.get_item_datetime(1, u"day").date.day, 9);
    EXPECT_EQ(report.get_item_decimal(1, u"amount").to_u16string(), u"12.35");
    EXPECT_TRUE(report.get_item_number(1, u"region").is_null());
    // unknown columns and rows out of range answer null, never crash
    EXPECT_TRUE(report.get_item_string(1, u"nosuch").is_null());
    EXPECT_TRUE(report.get_item_string(7, u"amount").is_null());
    EXPECT_TRUE(report.get_item_decimal(0, u"amount").is_null());
    // Unlike insert_row(), set_item() has no append position: row 3 of 2 is an error, not a new
    // row.
    EXPECT_EQ(report.set_item(3, u"amount", rt::Value(1.0)), -1);
    EXPECT_EQ(report.delete_row(2), 1);
    // The delete above left a single row, so the same number is now out of range.
    EXPECT_EQ(report.delete_row(2), -1);
    EXPECT_EQ(report.deleted_count(), 0);  // a new row leaves no trace
}

TEST_F(Rows, ItemAndRowStatus) {
    add({{u"east", u"1"}});
    // An empty column name asks for the status of the row as a whole instead of one item.
    EXPECT_EQ(report.get_item_status(1, u""), rt::ItemStatus::NewModified);
    EXPECT_EQ(report.get_item_status(1, u"amount"), rt::ItemStatus::DataModified);
    // qty holds its initial value 5, which was not set through set_item(), so the item does not
    // count as modified.
    EXPECT_EQ(report.get_item_status(1, u"qty"), rt::ItemStatus::NotModified);
    // Clears the modified marks and turns the new row into an existing one. The delete further
    // down depends on this: without it the row would vanish without reaching the delete buffer.
    EXPECT_EQ(report.reset_update(), 1);
    EXPECT_EQ(report.get_item_status(1, u""), rt::ItemStatus::NotModified);
    // SetItem marks the item even for an equal value
    EXPECT_EQ(report.set_item(1, u"region", rt::Value(rt::String(u"east"))), 1);
    EXPECT_EQ(report.get_item_status(1, u"region"), rt::ItemStatus::DataModified);
    EXPECT_EQ(report.delete_row(1), 1);
    EXPECT_EQ(report.deleted_count(), 1);  // an existing row goes to the delete buffer
}

TEST_F(Rows, FilterMovesRowsBetweenBuffersAndRefusesBadText) {
    add({{u"east", u"1"}, {u"west", u"2"}, {u"east", u"3"}});
    // set_filter() compiles the text at once, so an unknown column is refused here and no filter
    // is stored; describe() then answers "?".
    EXPECT_EQ(report.set_filter(u"amount > nosuch"), -1);
    EXPECT_EQ(utf8(report.describe(u"datawindow.table.filter")), "?");
    EXPECT_EQ(report.set_filter(u"region = 'east'"), 1);
    EXPECT_EQ(report.row_count(), 3);  // applied by the next filter run
    EXPECT_EQ(utf8(report.describe(u"datawindow.table.filter")), "region = 'east'");
    // A filter set through set_filter() does not mark the layout's syntax as modified.
    EXPECT_EQ(utf8(report.describe(u"DataWindow.Syntax.Modified")), "no");
    EXPECT_EQ(report.filter(), 1);
    EXPECT_EQ(column(u"amount"), "1,3,");
    EXPECT_EQ(report.filtered_count(), 1);
    // An empty filter is how rows come back: the next run returns the filtered row to the visible
    // ones, behind those that stayed, giving 1,3,2.
    EXPECT_EQ(report.set_filter(u""), 1);
    EXPECT_EQ(report.filter(), 1);
    EXPECT_EQ(report.row_count(), 3);
    EXPECT_EQ(utf8(report.modify(u"DataWindow.Table.Filter='amount >= 2'")), "");
    EXPECT_EQ(report.filter(), 1);
    // Traced from 1,3,2: the run drops amount 1 and leaves 3 before 2, not the order of insertion.
    EXPECT_EQ(column(u"amount"), "3,2,");  // rows back from the filter buffer follow the others
    EXPECT_EQ(utf8(report.modify(u"DataWindow.Table.Filter='amount >='")), "");  // stored as text, refused by the run
    EXPECT_EQ(report.filter(), -1);
    EXPECT_EQ(report.set_filter(u""), 1);
    EXPECT_EQ(report.filter(), 1);
    EXPECT_EQ(report.set_filter(u"region * 2 > 1"), 1);  // compiles, fails on the values
    // The text is valid, but multiplying a region name fails once the rows are evaluated. The run
    // reports -1 and the three visible rows stay as they were.
    EXPECT_EQ(report.filter(), -1);
    EXPECT_EQ(report.row_count(), 3);
}

TEST_F(Rows, SortIsStableAndTakesBothListForms) {
    // The amounts number the rows in the order they were added, so the expected strings show
    // directly how far a sort moved them.
    add({{u"west", u"1"}, {u"east", u"2"}, {u"west", u"3"}, {u"east", u"4"}, {u"north", u"5"}});
    EXPECT_EQ(report.set_sort(u"region A"), 1);
    EXPECT_EQ(report.sort(), 1);
    EXPECT_EQ(column(u"amount"), "2,4,5,1,3,");  // equal keys keep their order
    // The second key decides inside equal regions: west gives 3,1, north 5, east 4,2.
    EXPECT_EQ(report.set_sort(u"region D, amount D"), 1);
    EXPECT_EQ(report.sort(), 1);
    EXPECT_EQ(column(u"amount"), "3,1,5,4,2,");
    // A number sign with a position names the column by its place in the table, here the second
    // one, amount.
    EXPECT_EQ(report.set_sort(u"#2 A"), 1);
    EXPECT_EQ(report.sort(), 1);
    EXPECT_EQ(column(u"amount"), "1,2,3,4,5,");
    EXPECT_EQ(report.set_sort(u"nosuch A"), -1);
}

TEST_F(Rows, FindSearchesARangeInEitherDirection) {
    add({{u"east", u"1"}, {u"west", u"2"}, {u"east", u"3"}});
    EXPECT_EQ(report.find(u"region='east'", 1, report.row_count()), 1);
    EXPECT_EQ(report.find(u"region='east'", 2, 3), 3);
    // A start greater than the end searches backwards, and the start row itself is tested first,
    // so row 3 matches at once.
    EXPECT_EQ(report.find(u"region='east'", 3, 1), 3);
    // 0 means nothing was found, while -1 is kept for an expression that cannot be compiled, as in
    // the next check.
    EXPECT_EQ(report.find(u"region='south'", 1, 3), 0);
    EXPECT_EQ(report.find(u"region=", 1, 3), -1);
    // A range that lies wholly past the last row is an empty search, not an error.
    EXPECT_EQ(report.find(u"amount = 2", 5, 9), 0);
}

TEST_F(Rows, RowsMoveInsertsBeforeTheOldRowNumber) {
    add({{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}, {u"d", u"4"}});
    // The target is a row number from before the move. Rows a and b go before old row 4, which is
    // d, so the result is c,a,b,d.
    EXPECT_EQ(report.rows_move(1, 2, rt::ReportBuffer::Primary, report, 4, rt::ReportBuffer::Primary), 1);
    EXPECT_EQ(column(u"region"), "c,a,b,d,");
    EXPECT_EQ(report.rows_move(3, 4, rt::ReportBuffer::Primary, report, 1, rt::ReportBuffer::Primary), 1);
    EXPECT_EQ(column(u"region"), "b,d,c,a,");
    // Row count plus one means the end, so moving the last row there changes nothing but still
    // succeeds.
    EXPECT_EQ(report.rows_move(4, 4, rt::ReportBuffer::Primary, report, 5, rt::ReportBuffer::Primary), 1);
    EXPECT_EQ(column(u"region"), "b,d,c,a,");
    EXPECT_EQ(report.rows_move(1, 1, rt::ReportBuffer::Primary, report, 5, rt::ReportBuffer::Primary), 1);
    EXPECT_EQ(column(u"region"), "d,c,a,b,");
    // The range ends past the last row. The call is refused as a whole instead of moving the part
    // that exists.
    EXPECT_EQ(report.rows_move(3, 9, rt::ReportBuffer::Primary, report, 1, rt::ReportBuffer::Primary), -1);
    // An explicit move to the delete buffer keeps even a new row there, whereas delete_row() drops
    // a new row without trace.
    EXPECT_EQ(report.rows_move(1, 1, rt::ReportBuffer::Primary, report, 1, rt::ReportBuffer::Delete), 1);
    EXPECT_EQ(report.row_count(), 3);
    EXPECT_EQ(report.deleted_count(), 1);
}

TEST_F(Rows, RowsCopyShareDataAndCopyData) {
    add({{u"a", u"1"}, {u"b", u"2"}});
    DataWindow other{rt::ReportEnvironment{}};
    ASSERT_EQ(other.create(kLayout, nullptr), 1);
    // Copying leaves the source rows in place, so both objects show two rows afterwards.
    EXPECT_EQ(report.rows_copy(1, 2, rt::ReportBuffer::Primary, other, 1, rt::ReportBuffer::Primary), 1);
    EXPECT_EQ(other.row_count(), 2);
    EXPECT_EQ(report.row_count(), 2);
    EXPECT_EQ(other.get_item_status(1, u""), rt::ItemStatus::NewModified);

    DataWindow shared{rt::ReportEnvironment{}};
    ASSERT_EQ(shared.create(kLayout, nullptr), 1);
    // After this both objects work on one set of rows: a value set or a row inserted through
    // either object is seen by the other.
    EXPECT_EQ(report.share_data(shared), 1);
    EXPECT_EQ(shared.row_count(), 2);
    EXPECT_EQ(shared.set_item(2, u"region", rt::Value(rt::String(u"z"))), 1);
    EXPECT_EQ(utf8(report.get_item_string(2, u"region")), "z");
    EXPECT_EQ(report.insert_row(0), 3);
    EXPECT_EQ(shared.row_count(), 3);
    EXPECT_EQ(shared.scroll_to_row(3), 1);
    EXPECT_EQ(report.delete_row(3), 1);  // the shared rows shrink under the secondary's current row
    // The secondary stood on row 3, which is gone, so its current row is pulled back to the last
    // remaining one.
    EXPECT_EQ(shared.get_row(), 2);
    EXPECT_EQ(report.insert_row(0), 3);
    // Ending the share leaves the secondary empty; the rows stay with the primary.
    EXPECT_EQ(shared.share_data_off(), 1);
    EXPECT_EQ(shared.row_count(), 0);
    EXPECT_EQ(report.row_count(), 3);

    // In contrast to sharing, this gives the object rows of its own: changing region in the copy
    // leaves "a" in the source.
    EXPECT_EQ(shared.copy_data_from(report), 1);
    EXPECT_EQ(shared.row_count(), 3);
    EXPECT_EQ(shared.set_item(1, u"region", rt::Value(rt::String(u"copy"))), 1);
    EXPECT_EQ(utf8(report.get_item_string(1, u"region")), "a");
}

TEST_F(Rows, CurrentRowEventsAndTheirAnswers) {
    Events events;
    report.set_listener(&events);
    // Only the first insert moves the focus, from 0 to 1. The later rows raise no focus event, and
    // set_item() raises no itemchanged.
    add({{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}});
    EXPECT_EQ(report.get_row(), 1);  // the first row got focus
    EXPECT_EQ(report.scroll_to_row(3), 1);
    events.focus_answer = 1;
    // The call answers 1 although the handler stops the move, so the return value does not tell
    // whether the row changed; get_row() does.
    EXPECT_EQ(report.scroll_to_row(2), 1);
    EXPECT_EQ(report.get_row(), 3);  // the handler kept the row
    events.focus_answer = 0;
    // A click reports itself first and then moves the focus to the clicked row, which the order of
    // the last three log entries fixes.
    EXPECT_EQ(report.click(10, 20, 2, u"amount"), 0);
    EXPECT_EQ(report.get_clicked_row(), 2);
    EXPECT_EQ(report.get_row(), 2);
    // The first "rowfocuschanging 3 2" has no "rowfocuschanged" after it, which is the refused
    // scroll; the second pair comes from the click.
    const std::vector<std::string> expected{"rowfocuschanging 0 1", "rowfocuschanged 1",    "rowfocuschanging 1 3",
                                            "rowfocuschanged 3",    "rowfocuschanging 3 2", "clicked 2 amount",
                                            "rowfocuschanging 3 2", "rowfocuschanged 2"};
    EXPECT_EQ(events.log, expected);
    // The fixture's report outlives the local listener, so it must not keep a pointer to it.
    report.set_listener(nullptr);
}

TEST_F(Rows, SelectionOfRows) {
    add({{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}});
    EXPECT_EQ(report.select_row(2, true), 1);
    EXPECT_EQ(report.select_row(3, true), 1);
    EXPECT_TRUE(report.is_selected(2));
    EXPECT_EQ(report.get_selected_row(0), 2);
    // The search starts after the given row, so passing the last result walks through the
    // selection and 0 ends the walk.
    EXPECT_EQ(report.get_selected_row(2), 3);
    EXPECT_EQ(report.get_selected_row(3), 0);
    // Row 0 applies the change to every row, here clearing the whole selection.
    EXPECT_EQ(report.select_row(0, false), 1);
    EXPECT_EQ(report.get_selected_row(0), 0);
    EXPECT_EQ(report.select_row(9, true), -1);
}

TEST_F(Rows, AcceptTextRaisesItemchangedAndHonoursItsAnswer) {
    Events events;
    report.set_listener(&events);
    add({{u"a", u"1"}});
    // Drops the focus events raised by the first insert, so that the count further down covers
    // itemchanged alone.
    events.log.clear();
    struct Case {
        std::int32_t answer;
        std::int32_t result;
        const char* value_after;
    };
    for (const Case c : {Case{1, -1, "1"}, Case{2, 1, "1"}, Case{0, 1, "7.5"}}) {
        // Puts the old value back before each case. set_item() raises no event, so it does not
        // disturb the count.
        ASSERT_EQ(report.set_item(1, u"amount", rt::Value(rt::String(u"1"))), 1);
        events.itemchanged_answer = c.answer;
        // The typed text is only held as a pending edit; accept_text() is what converts it, raises
        // the event and stores the value.
        ASSERT_EQ(report.set_text(1, u"amount", u"7.5"), 1);
        EXPECT_EQ(report.accept_text(), c.result) << c.answer;
        EXPECT_EQ(utf8(report.get_item_string(1, u"amount")), c.value_after) << c.answer;
        if (c.answer == 1) {
            EXPECT_EQ(report.accept_text(), -1);  // the rejected edit stays pending
        }
    }
    // Three cases raise one event each, and the second accept_text() after the rejection raises
    // the event again, which makes four.
    EXPECT_EQ(events.log.size(), 4u);
    events.log.clear();
    ASSERT_EQ(report.set_text(1, u"region", u"a"), 1);  // the same value: no event
    EXPECT_EQ(report.accept_text(), 1);
    ASSERT_EQ(report.set_text(1, u"qty", u"many"), 1);  // no number: refused without an event
    EXPECT_EQ(report.accept_text(), -1);
    EXPECT_TRUE(events.log.empty());
    report.set_listener(nullptr);
}

TEST_F(Rows, DescribeEvaluateAndComputedItems) {
    EXPECT_EQ(utf8(report.describe(u"evaluate('1+1', 1)")), "!");  // no rows
    add({{u"east", u"1.5"}, {u"east", u"2"}, {u"west", u"4"}});
    // A leading blank and a capital letter in the call are accepted. Without a range the sum
    // covers the whole report: 1.5 + 2 + 4.
    EXPECT_EQ(utf8(report.describe(u" Evaluate('sum(amount)', 1)")), "7.5");
    EXPECT_EQ(utf8(report.describe(u"evaluate(\"upper(region) + '!'\", 3)")), "WEST!");
    EXPECT_EQ(utf8(report.describe(u"evaluate('sum(amount for group 1)', 2)")), "3.5");
    EXPECT_EQ(utf8(report.describe(u"evaluate('nosuch', 1)")), "!");
    // Only three rows exist, so evaluating at row 4 is an error.
    EXPECT_EQ(utf8(report.describe(u"evaluate('amount', 4)")), "!");
    EXPECT_EQ(utf8(report.describe(u"evaluate('region * 2', 1)")), "!");
    EXPECT_EQ(utf8(report.describe(u"evaluate('describe(\"c_sum.type\")', 1)")), "compute");
    // a computed field read as an item takes its band's range
    EXPECT_EQ(utf8(report.get_item_string(3, u"c_sum")), "4");
    // The text "count(qty)" names no range. The trailer band supplies it, giving the two east
    // rows, while the summary field below covers the report.
    EXPECT_EQ(utf8(report.get_item_string(1, u"c_count")), "2");
    EXPECT_EQ(utf8(report.get_item_string(1, u"c_all")), "7.5");
    // a computed field named in an expression stands for its expression
    EXPECT_EQ(utf8(report.describe(u"evaluate('c_all * 2 + c_count', 1)")), "17");  // c_count counts its group
    EXPECT_EQ(utf8(report.modify(u"create compute(band=trailer.1 name=c_share x=1 y=1 width=1 height=1 "
                                 u"expression='c_sum / c_all')")),
              "");
    // For the west row this is 4 / 7.5, and only the leading digits are compared.
    EXPECT_EQ(utf8(report.get_item_string(3, u"c_share")).substr(0, 6), "0.5333");
    EXPECT_NE(utf8(report.modify(u"c_all.expression='sum(c_sum)'")), "");   // an aggregate inside an aggregate
    // Modify accepts this even though c_all and c_share now refer to each other; the loop shows up
    // only when a value is asked for.
    EXPECT_EQ(utf8(report.modify(u"c_all.expression='c_share + 1'")), "");  // c_share still reads the old c_all
    EXPECT_TRUE(report.get_item_string(1, u"c_all").is_null());             // now a cycle: null, never a crash
    EXPECT_EQ(utf8(report.describe(u"evaluate('c_all * 2', 1)")), "!");
    // Replacing the expression breaks the loop. Three amounts are counted, so c_all * 2 gives 6.
    EXPECT_EQ(utf8(report.modify(u"c_all.expression='count(amount for all)'")), "");
    EXPECT_EQ(utf8(report.describe(u"evaluate('c_all * 2', 1)")), "6");  // the changed field counts
}

TEST_F(Rows, TextsBeyondTheEngineBoundAreAnEvaluationError) {
    add({{u"east", u"1"}});
    // The default bound refuses these before building them (they would take gigabytes).
    EXPECT_EQ(utf8(report.describe(u"Evaluate('space(2147483647)',1)")), "!");
    EXPECT_EQ(utf8(report.describe(u"evaluate('len(fill(\"a\", 2000000000))', 1)")), "!");
    // The filter text compiles, as the length is only known when it runs; the run then fails and
    // the row stays visible.
    EXPECT_EQ(report.set_filter(u"len(space(2000000000)) > 0"), 1);
    EXPECT_EQ(report.filter(), -1);
    EXPECT_EQ(report.row_count(), 1);

    EngineServices bounded;
    // The bound is inclusive: "east" plus two blanks is exactly 6 characters and passes, while
    // three blanks make 7 and fail.
    bounded.max_text_length = 6;
    DataWindow small(rt::ReportEnvironment{}, bounded);
    ASSERT_EQ(small.create(kLayout, nullptr), 1);
    ASSERT_EQ(small.insert_row(0), 1);
    ASSERT_EQ(small.set_item(1, u"region", rt::Value(rt::String(u"east"))), 1);
    EXPECT_EQ(utf8(small.describe(u"evaluate('len(region + space(2))', 1)")), "6");
    EXPECT_EQ(utf8(small.describe(u"evaluate('region + space(3)', 1)")), "!");
}

TEST_F(Rows, EvaluationAtARowFollowsChangesOfTheRows) {
    add({{u"east", u"1"}, {u"east", u"2"}, {u"west", u"4"}});
    // The group argument sets the range of an aggregate that names none: 1 stands for the group of
    // the row, 0 for the whole report.
    auto text = [&](const char16_t* expression, std::int32_t row, int group, expr::PageNumbers pages = {}) {
        return utf8(rt::text::to_text(report.evaluate_at(expression, row, group, pages)));
    };
    EXPECT_EQ(text(u"sum(amount)", 1, 1), "3");
    EXPECT_EQ(text(u"sum(amount)", 3, 1), "4");
    EXPECT_EQ(text(u"sum(amount)", 3, 0), "7");
    ASSERT_EQ(report.set_item(3, u"amount", rt::Value(rt::String(u"10"))), 1);
    // 1 + 2 + 10: a total worked out before the item changed must not be used again.
    EXPECT_EQ(text(u"sum(amount)", 3, 0), "13");
    ASSERT_EQ(report.delete_row(1), 1);
    // Deleting the first row leaves one east row with amount 2, so the rows of the group have to
    // be worked out afresh as well.
    EXPECT_EQ(text(u"sum(amount)", 1, 1), "2");
    EXPECT_EQ(text(u"'第 ' + page() + ' 页 共 ' + pageCount() + ' 页'", 1, 0, expr::PageNumbers{2, 5, 1}),
              "第 2 页 共 5 页");
    // One function follows the row being evaluated and the other the row with the focus. They
    // agree on row 1 until the scroll moves the focus to row 2.
    EXPECT_EQ(text(u"if(getrow() = currentrow(), 1, 0)", 1, 0), "1");
    ASSERT_EQ(report.scroll_to_row(2), 1);
    EXPECT_EQ(text(u"if(getrow() = currentrow(), 1, 0)", 1, 0), "0");
    EXPECT_TRUE(report.evaluate_at(u"nosuch + 1", 1, 0, {}).is_null());
    auto all = report.evaluate_rows(u"count(region for group 1)", 0);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 2u);
    // The results are indexed from zero while rows count from one, so index 1 is row 2, the only
    // row of the west group.
    EXPECT_EQ(utf8(rt::text::to_text((*all)[1])), "1");
}

TEST_F(Rows, ModifyRefusesABadExpressionAndChangesNothing) {
    // Taken before the failing call, so that the comparison of the whole syntax afterwards reveals
    // a half-applied change.
    const rt::String before = report.describe(u"DataWindow.Syntax");
    const rt::String answer = report.modify(u"c_sum.x=5 c_sum.expression='sum(amount for group 1) + nosuch'");
    // The column points to the second assignment, which starts after the ten characters of
    // "c_sum.x=5 ". The position counts inside the expression, where the unknown name begins at
    // character 27.
    EXPECT_EQ(utf8(answer), "Line 1 Column 11: 表达式错误: 未知列 nosuch (位置 27)");
    EXPECT_TRUE(report.describe(u"DataWindow.Syntax").same_as(before));
    EXPECT_EQ(utf8(report.describe(u"DataWindow.Syntax.Modified")), "no");
    // A property can hold a plain value, a tab and then an expression. The part after the tab is
    // compiled too, and this if() lacks its third argument.
    EXPECT_NE(utf8(report.modify(u"region.background.color='16777215\tif(getrow()=currentrow(),rgb(255,126,0)')")), "");
    EXPECT_NE(utf8(report.modify(
                  u"create compute(band=detail name=c_new x=1 y=1 width=1 height=1 expression='lefttrime(region)')")),
              "");
    // The unknown function made the create fail, so no object of that name was left behind.
    EXPECT_EQ(utf8(report.describe(u"c_new.type")), "!");
    EXPECT_EQ(utf8(report.modify(
                  u"region.background.color='16777215\tif(getrow()=currentrow(),rgb(255,126,0),rgb(255,255,255))'")),
              "");
    EXPECT_EQ(utf8(report.modify(u"c_sum.expression=\"'共 ' + pageCount() + ' 页'\"")), "");
    // expressions of band and group colours are checked alike
    EXPECT_NE(utf8(report.modify(u"DataWindow.Detail.Color='536870912\tif(nosuch = 1, 1, 2)'")), "");
    EXPECT_NE(utf8(report.modify(u"DataWindow.header.1.color='536870912\tif(region = , 1, 2)'")), "");
    // Only the start of the answer is compared, which is enough to show that the expression was
    // refused with a position.
    EXPECT_EQ(utf8(report.modify(u"DataWindow.Detail.Color='536870912\tif(mod(getrow(), 2) = 0, 1, 2)'")).substr(0, 14),
              "Line 1 Column ");
    EXPECT_EQ(utf8(report.modify(u"DataWindow.Detail.Color='536870912\tif(getrow() > 2, rgb(1,2,3), 16777215)'")), "");
}

TEST(RowsHost, GlobalFunctionsOfTheRegistryAreCalledByName) {
    // Declared before the report that holds its address, so it is destroyed after it.
    rt::Registry registry;
    registry.begin_library("host");
    rt::FunctionInfo f;
    f.name = u"f_sys_chineseamount";
    // The declared parameter list is what calls are checked against when an expression is
    // compiled.
    f.params = {rt::Param{u"ad_amount", rt::Type::Decimal}};
    f.result = rt::Type::String;
    f.body = [](std::vector<rt::Value>& args) { return rt::Value(rt::String(u"人民币") + rt::text::to_text(args[0])); };
    registry.add_function(f);
    DataWindow report{rt::ReportEnvironment{&registry, true}};
    ASSERT_EQ(report.create(kLayout, nullptr), 1);
    ASSERT_EQ(report.insert_row(0), 1);
    ASSERT_EQ(report.set_item(1, u"amount", rt::Value(rt::String(u"12.5"))), 1);
    // The function name is found without regard to case, and the item of row 1 is passed as its
    // argument.
    EXPECT_EQ(utf8(report.describe(u"evaluate('F_Sys_ChineseAmount(amount)', 1)")), "人民币12.5");
    // An aggregate may be an argument: the sum is formed first and the function receives the
    // result, 12.5.
    EXPECT_EQ(utf8(report.modify(u"c_all.expression='f_sys_chineseamount(sum(amount))'")), "");
    EXPECT_EQ(utf8(report.get_item_string(1, u"c_all")), "人民币12.5");
    // One argument too many for the declared list, so Modify refuses the expression before it is
    // ever evaluated.
    EXPECT_NE(utf8(report.modify(u"c_all.expression='f_sys_chineseamount(amount, 2)'")), "");
    DataWindow bare{rt::ReportEnvironment{}};
    ASSERT_EQ(bare.create(kLayout, nullptr), 1);
    // An environment built without the registry does not know the function, so the same kind of
    // expression is refused.
    EXPECT_NE(utf8(bare.modify(u"c_all.expression='f_sys_chineseamount(amount)'")), "");
}

TEST_F(Rows, RetrieveWithoutTransactionAnswersMinusOne) {
    // No transaction was given to the report, so the call fails and leaves a message in
    // last_error().
    EXPECT_EQ(report.retrieve(), -1);
    EXPECT_FALSE(report.last_error().empty());
}

// An external object whose rows are stored in the layout: text, decimal, long and date columns.
constexpr const char16_t* kStored =
    u"datawindow(units=0 processing=0 )\r\n"
    u"header(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    u"table(column=(type=char(10) name=region dbname=\"region\" ) "
    u"column=(type=decimal(2) name=amount dbname=\"amount\" ) "
    u"column=(type=long name=qty dbname=\"qty\" ) "
    u"column=(type=date name=day dbname=\"day\" ) )\r\n"
    u"column(name=region visible=\"1\" band=detail id=1 x=10 y=4 width=200 height=60 )\r\n"
    u"data(\r\n\"east\" \"12.345\" \"3\" \"2024-03-09\"\r\n\"west\" null \"x\" \"2024-12-31\"\r\n)\r\n";

// Builds the same layout once from its text and once by its registered name, and holds both to the
// same checks, since rows must load alike on either path.
TEST(StoredRows, LoadAsUnmodifiedPrimaryRowsInColumnTypesOnCreateAndDataObject) {
    rt::Registry registry;
    registry.add_dataobject(u"d_stored", kStored);
    DataWindow created{rt::ReportEnvironment{&registry, true}};
    ASSERT_EQ(created.create(kStored, nullptr), 1);
    DataWindow loaded{rt::ReportEnvironment{&registry, true}};
    ASSERT_EQ(loaded.set_dataobject(u"d_stored"), 1);
    for (DataWindow* report : {&created, &loaded}) {
        ASSERT_EQ(report->row_count(), 2);
        // Loading stored rows also makes the first one current, without a scroll.
        EXPECT_EQ(report->get_row(), 1);
        EXPECT_EQ(utf8(report->get_item_string(1, u"region")), "east");
        EXPECT_EQ(report->get_item_decimal(1, u"amount").to_u16string(), u"12.35");
        // The stored text "3" has become the integer type of the long column, not a string.
        EXPECT_TRUE(report->get_item(1, u"qty").holds<std::int32_t>());
        EXPECT_EQ(report->get_item_datetime(2, u"day").date.month, 12);
        // A stored null, and a value its column cannot take, are null items.
        EXPECT_TRUE(report->get_item(2, u"amount").is_null());
        EXPECT_TRUE(report->get_item(2, u"qty").is_null());
        // The empty name checks the row itself along with two items: stored rows count as existing
        // data, not as new input.
        for (const char16_t* column : {u"", u"region", u"amount"})
            EXPECT_EQ(report->get_item_status(1, column), rt::ItemStatus::NotModified);
        EXPECT_EQ(utf8(report->describe(u"DataWindow.Syntax.Modified")), "no");
        EXPECT_EQ(report->deleted_count(), 0);
    }
    // The stored rows stay part of the layout: a new object from its syntax has them again.
    ASSERT_EQ(created.reset(), 1);
    DataWindow again{rt::ReportEnvironment{}};
    ASSERT_EQ(again.create(created.describe(u"DataWindow.Syntax"), nullptr), 1);
    EXPECT_EQ(again.row_count(), 2);
}

TEST(StoredRows, MalformedRowsAreRefusedWithTheirPosition) {
    DataWindow report{rt::ReportEnvironment{}};
    ASSERT_EQ(report.create(kStored, nullptr), 1);
    std::u16string bad = kStored;
    // Cuts the quoted x and the blank after it, so the second row has three values for four
    // columns.
    bad.replace(bad.find(u"\"x\" "), 4, u"");  // the second row one value short
    rt::String error;
    EXPECT_EQ(report.create(rt::String(bad), &error), -1);
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // message begins with the line.
    EXPECT_EQ(utf8(error).rfind("Line ", 0), 0u) << utf8(error);
    EXPECT_EQ(report.row_count(), 2);  // the previous object and its rows stay
    rt::Registry registry;
    registry.add_dataobject(u"d_bad", rt::String(bad));
    DataWindow named{rt::ReportEnvironment{&registry, true}};
    // The named path refuses the same text, and since this object had no earlier layout to keep,
    // it is left without rows.
    EXPECT_EQ(named.set_dataobject(u"d_bad"), -1);
    EXPECT_EQ(named.row_count(), 0);
}

}  // namespace
}  // namespace dw
