// Retrieve over a transaction on SQLite and PostgreSQL: bound retrieval arguments, rows ordered by the
// group's sort list, grouped computed sums and counts equal to a GROUP BY of the same rows, and a refused
// statement.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/tests/test_databases.h"
#include "platform/db/transaction.h"
#include "platform/engine/datawindow/datawindow.h"
#include "platform/runtime/value/value_text.h"

namespace dw {
namespace {

using db::testing::Backend;
using db::testing::TestDatabase;

// The statement orders by id while the group sorts by region, so grouped rows can only come from
// the report's own sort. c_sum names its group in the expression; c_count has no range and relies
// on standing in the group's trailer band.
constexpr const char16_t* kLayout =
    u"datawindow(units=0 color=16777215 )\r\n"
    u"header(height=100 )\r\nsummary(height=40 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    u"table(column=(type=char(10) name=region dbname=\"region\" ) "
    u"column=(type=decimal(2) name=amount dbname=\"amount\" ) "
    u"column=(type=long name=qty dbname=\"qty\" ) "
    u"retrieve=\"SELECT region, amount, qty FROM t_sales WHERE qty >= :al_min AND region <> :as_skip ORDER BY id\" "
    u"arguments=((\"al_min\", number),(\"as_skip\", string)) )\r\n"
    u"group(level=1 header.height=60 trailer.height=60 by=(\"region\" ) header.color=536870912 "
    u"trailer.color=536870912 sort=\"region A \" )\r\n"
    u"column(name=region visible=\"1\" band=detail id=1 x=10 y=4 width=200 height=60 )\r\n"
    u"compute(name=c_sum visible=\"1\" band=trailer.1 x=220 y=4 width=150 height=60 "
    u"expression=\"sum(amount for group 1)\" )\r\n"
    u"compute(name=c_count visible=\"1\" band=trailer.1 x=400 y=4 width=150 height=60 expression=\"count(qty)\" )\r\n";

// Records what the report raises, so tests can check which events came and with what values.
struct Events : rt::ReportListener {
    // -2 is neither a row count nor the failure answer -1, so finding it afterwards means the
    // event was never raised.
    std::int32_t retrieved = -2;
    std::vector<std::string> dberrors;  // "code|text|statement|buffer|row"
    std::int32_t on_retrieveend(std::int32_t count) override {
        retrieved = count;
        return 0;
    }
    std::int32_t on_dberror(std::int32_t code, const rt::String& text, const rt::String& sql, rt::ReportBuffer buffer,
                            std::int32_t row) override {
        dberrors.push_back(std::to_string(code) + "|" + text.to_utf8() + "|" + sql.to_utf8() + "|" +
                           std::to_string(static_cast<int>(buffer)) + "|" + std::to_string(row));
        return 1;
    }
};

class Retrieve : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        db_ = std::make_unique<TestDatabase>(GetParam());
        ASSERT_EQ(db_->open(*sqlca), "");
        ASSERT_EQ(sqlca->execute(
                      "CREATE TABLE t_sales (id INTEGER, region VARCHAR(10), amount DECIMAL(12,2), qty INTEGER)"),
                  0)
            << sqlca->SQLErrText().to_utf8();
        int id = 0;
        // Seven rounds of four regions give 28 rows, and each region gets every qty from 0 to 6
        // once.
        for (int i = 0; i < 7; ++i) {  // the regions interleave by id
            for (const char* region : {"north", "east", "west", "south"}) {
                ++id;
                // Makes varied amounts with two decimals: for id 8, 8 * 13 = 104, 104 % 97 = 7 and
                // 8 % 10 = 8, which gives 7.85.
                const std::string amount = std::to_string(id * 13 % 97) + "." + std::to_string(id % 10) + "5";
                ASSERT_EQ(sqlca->execute("INSERT INTO t_sales VALUES (?, ?, ?, ?)", id, rt::u8s(region),
                                         rt::u8s(amount), std::int32_t{i}),
                          0)
                    << sqlca->SQLErrText().to_utf8();
            }
        }
        // Committed so that the rollback in TearDown, or one after a refused statement, does not
        // decide whether the table exists.
        ASSERT_EQ(sqlca->commit(), 0);
        ASSERT_EQ(report.create(kLayout, nullptr), 1);
        report.set_trans_object(sqlca);
        report.set_listener(&events);
    }
    void TearDown() override {
        // events is declared after report and so is destroyed first; detaching it keeps the report
        // from pointing at a dead listener.
        report.set_listener(nullptr);
        sqlca->rollback();
        sqlca->disconnect();
        db_.reset();
    }
    std::unique_ptr<TestDatabase> db_;
    std::shared_ptr<db::Transaction> sqlca = std::make_shared<db::Transaction>();
    DataWindow report{rt::ReportEnvironment{}};
    Events events;
};

// Compares the report's group sums and counts with those the database computes over the same rows.
TEST_P(Retrieve, GroupedSumsAndCountsEqualAGroupBy) {
    const rt::Value args[] = {rt::Value(std::int32_t{2}), rt::Value(rt::String(u"south"))};
    const std::int32_t count = report.retrieve(args);
    // qty of at least 2 leaves five rows per region, and skipping south leaves three regions: 5 *
    // 3 = 15.
    ASSERT_EQ(count, 15) << report.last_error().to_utf8();
    EXPECT_EQ(events.retrieved, 15);
    EXPECT_EQ(report.get_row(), 1);
    // Rows loaded from the database start as unmodified, although their items were just filled in.
    EXPECT_EQ(report.get_item_status(1, u""), rt::ItemStatus::NotModified);

    db::ResultSet expected;
    ASSERT_EQ(sqlca->retrieve("SELECT region, SUM(amount), COUNT(qty) FROM t_sales WHERE qty >= ? AND region <> ? "
                              "GROUP BY region ORDER BY region",
                              expected, std::int32_t{2}, rt::String(u"south")),
              0);
    ASSERT_EQ(expected.rows.size(), 3u);
    std::map<std::string, std::pair<std::string, std::string>> by_region;
    for (std::int32_t r = 1; r <= count; ++r) {
        // Each row overwrites its region's entry, so the last row of a region supplies the values
        // compared below.
        by_region[report.get_item_string(r, u"region").to_utf8()] = {report.get_item_string(r, u"c_sum").to_utf8(),
                                                                     report.get_item_string(r, u"c_count").to_utf8()};
    }
    ASSERT_EQ(by_region.size(), 3u);
    std::string order;
    for (std::int32_t r = 1; r <= count; ++r) {
        const std::string region = report.get_item_string(r, u"region").to_utf8();
        // Adds a region only when it differs from the last one noted. A region split into two runs
        // would therefore appear twice and fail the comparison.
        if (order.empty() || order.substr(order.rfind(' ') + 1) != region) order += " " + region;
    }
    EXPECT_EQ(order, " east north west");  // sorted by the group's list, each group together
    for (const auto& row : expected.rows) {
        const std::string region = rt::text::to_text(row[0]).to_utf8();
        // Both sums are compared as decimals, because the texts may differ in trailing zeros while
        // the numbers are equal.
        const rt::Decimal sum = *rt::Decimal::parse(rt::text::to_text(row[1]).view());
        EXPECT_EQ(*rt::Decimal::parse(rt::String::from_utf8(by_region[region].first).view()) == sum, true) << region;
        EXPECT_EQ(by_region[region].second, rt::text::to_text(row[2]).to_utf8()) << region;
    }
}

TEST_P(Retrieve, ArgumentsAreBoundNotSpliced) {
    // The quotes are part of the value, which equals no region, so together with a minimum of 0
    // all 28 rows pass.
    const rt::Value args[] = {rt::Value(std::int32_t{0}), rt::Value(rt::String(u"x' OR '1'='1"))};
    EXPECT_EQ(report.retrieve(args), 28);
    // No qty reaches 99. An empty result is a success: it answers 0, still raises the retrieve end
    // event and leaves no current row.
    const rt::Value none[] = {rt::Value(std::int32_t{99}), rt::Value(rt::String(u""))};
    EXPECT_EQ(report.retrieve(none), 0);
    EXPECT_EQ(events.retrieved, 0);
    EXPECT_EQ(report.get_row(), 0);
}

// Only the :al_min and the :as_skip outside the comments may be bound. Taking :x from the alias
// for a marker would refuse the statement as undeclared, and counting one inside a comment would
// add a value the database has no place for.
TEST_P(Retrieve, MarkersInCommentsAndQuotedOrBracketedNamesAreNotBound) {
    // SQLite reads [r:x] as a name; PostgreSQL quotes names in double quotes only.
    const std::u16string alias = GetParam() == Backend::SQLite ? u"[r:x]" : u"\"r:x\"";
    // The newline ends the line comment, so the condition on region after it is live and the count
    // stays 15, as with the plain statement.
    const std::u16string select = u"SELECT region AS " + alias +
                                  u", amount, qty FROM t_sales /* :as_skip ? */ WHERE qty >= :al_min "
                                  u"-- and :as_skip\n AND region <> :as_skip ORDER BY id";
    ASSERT_EQ(report.modify(u"DataWindow.Table.Retrieve='" + select + u"'"), u"");
    const rt::Value args[] = {rt::Value(std::int32_t{2}), rt::Value(rt::String(u"south"))};
    EXPECT_EQ(report.retrieve(args), 15) << report.last_error().to_utf8();
}

TEST_P(Retrieve, RefusedStatementAnswersMinusOneAndTheDatabaseText) {
    ASSERT_EQ(report.modify(u"DataWindow.Table.Retrieve='SELECT region, amount, qty FROM no_such_table'"), u"");
    // Gives the report a row beforehand, so the test can see that a failed retrieve does not clear
    // it.
    report.insert_row(0);
    EXPECT_EQ(report.retrieve(), -1);
    EXPECT_NE(report.last_error().to_utf8().find("no_such_table"), std::string::npos) << report.last_error().to_utf8();
    EXPECT_EQ(report.row_count(), 1);  // the rows stay as they were
    EXPECT_EQ(events.retrieved, -2);
    // The event must carry the transaction's own code and text and the full statement; the two
    // zeros are the primary buffer and no particular row.
    const std::vector<std::string> raised{std::to_string(sqlca->SQLDBCode()) + "|" + sqlca->SQLErrText().to_utf8() +
                                          "|SELECT region, amount, qty FROM no_such_table|0|0"};
    EXPECT_EQ(events.dberrors, raised);
    EXPECT_NE(sqlca->SQLDBCode(), 0);
}

// :al_min is declared but :al_max is not, so one good marker is not enough for the statement to
// run.
TEST_P(Retrieve, AMarkerWithoutADeclaredArgumentIsRefusedBeforeTheStatementRuns) {
    const char16_t* select = u"SELECT region, amount, qty FROM t_sales WHERE qty >= :al_min AND qty < :al_max";
    ASSERT_EQ(report.modify(u"DataWindow.Table.Retrieve='" + std::u16string(select) + u"'"), u"");
    report.insert_row(0);
    const rt::Value args[] = {rt::Value(std::int32_t{2}), rt::Value(rt::String(u"south"))};
    EXPECT_EQ(report.retrieve(args), -1);
    const std::string text = "检索语句中的参数 :al_max 没有声明为检索参数";
    EXPECT_EQ(report.last_error().to_utf8(), text);
    // The code is -1 from the report itself and not a database code, since the transaction was
    // never asked.
    EXPECT_EQ(events.dberrors, std::vector<std::string>{"-1|" + text + "|" + rt::String(select).to_utf8() + "|0|0"});
    EXPECT_EQ(events.retrieved, -2);
    EXPECT_EQ(report.row_count(), 1);  // the rows stay as they were
}

// Runs the tests above once for each database and ends their names with the backend's name.
INSTANTIATE_TEST_SUITE_P(Databases, Retrieve, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& p) { return std::string(db::testing::backend_name(p.param)); });

}  // namespace
}  // namespace dw
