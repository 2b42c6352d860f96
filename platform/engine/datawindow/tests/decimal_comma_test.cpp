// Under a decimal-comma locale (as a Qt application adopts it from the user) numbers in machine text still
// read and write with a point: amounts, edit controls, layouts and values to and from the databases.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/db/statement_text.h"
#include "platform/db/tests/test_databases.h"
#include "platform/db/transaction.h"
#include "platform/engine/datawindow/datawindow.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/window/edit_controls.h"

namespace dw {
namespace {

using db::testing::Backend;
using db::testing::TestDatabase;

/// Switches the whole process to de_DE.UTF-8 for the test and back afterwards.
class DecimalCommaLocale {
public:
    // The old name is copied into a string before the second call, since setlocale may reuse the
    // memory its result points to.
    DecimalCommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    // A copy would restore the locale a second time, possibly while another test depends on a
    // different one.
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    /// True when the locale is in force and really writes a comma.
    bool active() const {
        // Formats a number for real instead of relying on the return value of setlocale alone, so
        // the tests cannot pass under a locale that writes 12.5.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 12.5);
        return active_ && std::string(buf) == "12,5";
    }

private:
    std::string previous_;
    // Stays false when the locale is not installed; setlocale then returns null and changes
    // nothing.
    bool active_ = false;
};

constexpr const char* kNoLocale = "the locale de_DE.UTF-8 is not generated (scripts/setup.sh generates it)";

TEST(DecimalComma, AmountsAndEditControlsReadAndWriteAPoint) {
    const DecimalCommaLocale locale;
    // Fails the test instead of skipping it, because under a point locale the checks below would
    // prove nothing.
    ASSERT_TRUE(locale.active()) << kNoLocale;
    EXPECT_EQ(rt::text::to_double(u"12.5"), 12.5);
    EXPECT_EQ(rt::text::to_double(u" -1.25e2"), -125.0);
    EXPECT_EQ(rt::text::to_text(12.5).to_utf8(), "12.5");
    // In binary the sum is 0.30000000000000004, so this also shows that to_text rounds away the
    // noise.
    EXPECT_EQ(rt::text::to_text(0.1 + 0.2).to_utf8(), "0.3");
    // Checks only that no comma appears and leaves the exact form of so large a number open.
    EXPECT_EQ(rt::text::to_text(1.5e300).to_utf8().find(','), std::string::npos);
    EXPECT_EQ(rt::Decimal::from_double(1234.75).to_double(), 1234.75);
    EXPECT_EQ(rt::text::to_dec(u"1234.75").to_double(), 1234.75);

    rt::EditMask amount;
    amount.set_mask(u"###.##");
    amount.set_spin_buttons(true);
    amount.set_increment(0.25);
    // The tilde separates the lower limit from the upper one, and both have to be read with a
    // point.
    amount.set_minmax(u"0.5~99.5");
    amount.set_text(u"12.5");
    // One step up adds the increment: 12.5 + 0.25 = 12.75.
    amount.spin(1);
    EXPECT_EQ(amount.text().to_utf8(), "12.75");
    amount.set_text(u"99.4");
    // 99.4 + 0.25 = 99.65 exceeds the maximum, so the control stops at 99.5, which the mask writes
    // with two decimals.
    amount.spin(1);
    EXPECT_EQ(amount.text().to_utf8(), "99.50");
}

TEST(DecimalComma, DriverTextsOfNumbersKeepThePoint) {
    const DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << kNoLocale;
    EXPECT_EQ(db::value_text(rt::Value(12.5)), "12.5");
    EXPECT_EQ(db::value_text(rt::Value(*rt::Decimal::parse(u"-0.05"))), "-0.05");
    double d = 0;
    // The reverse direction: text as a driver may deliver it, read into a double.
    EXPECT_TRUE(db::assign_into(&d, rt::Value(rt::String(u"12.5"))));
    EXPECT_EQ(d, 12.5);
    rt::Decimal dec;
    EXPECT_TRUE(db::assign_into(&dec, rt::Value(2.75)));
    EXPECT_EQ(dec.to_double(), 2.75);
}

// Decimal points occur here in the expression's 2.5, while the retrieve statement gets its number
// through the bound argument :ar_min.
constexpr const char16_t* kLayout =
    u"datawindow(units=0 color=16777215 )\r\n"
    u"header(height=100 )\r\nsummary(height=40 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    u"table(column=(type=real name=price dbname=\"price\" ) "
    u"column=(type=decimal(2) name=amount dbname=\"amount\" ) "
    u"retrieve=\"SELECT price, amount FROM t_prices WHERE price > :ar_min ORDER BY price\" "
    u"arguments=((\"ar_min\", number)) )\r\n"
    u"column(name=price visible=\"1\" band=detail id=1 x=10 y=4 width=200 height=60 )\r\n"
    u"compute(name=c_total visible=\"1\" band=detail x=220 y=4 width=150 height=60 "
    u"expression=\"price * 2.5 + amount\" )\r\n";

class DecimalCommaDatabase : public ::testing::TestWithParam<Backend> {};

// Sends numbers to a real database and back in several forms, then runs a report over the same
// table, so parsing, binding, evaluation and syntax output all meet the comma locale.
TEST_P(DecimalCommaDatabase, LayoutsAndDatabaseValuesReadAndWriteAPoint) {
    const DecimalCommaLocale locale;
    ASSERT_TRUE(locale.active()) << kNoLocale;
    TestDatabase database(GetParam());
    auto sqlca = std::make_shared<db::Transaction>();
    ASSERT_EQ(database.open(*sqlca), "");
    ASSERT_EQ(sqlca->execute("CREATE TABLE t_prices (price DOUBLE PRECISION, amount DECIMAL(12,2))"), 0)
        << sqlca->SQLErrText().to_utf8();
    ASSERT_EQ(sqlca->execute("INSERT INTO t_prices VALUES (?, ?)", 12.5, *rt::Decimal::parse(u"1.25")), 0)
        << sqlca->SQLErrText().to_utf8();
    // The amount is bound as text here, unlike the decimal bound above, and must arrive as the
    // same kind of number.
    ASSERT_EQ(sqlca->execute("INSERT INTO t_prices VALUES (?, ?)", 0.5, rt::String(u"1000.05")), 0)
        << sqlca->SQLErrText().to_utf8();
    rt::String as_text;
    // The database itself turns the price into text, and the decimal parameter must match the
    // stored amount for the row to be found.
    ASSERT_EQ(sqlca->select_into("SELECT CAST(price AS VARCHAR(20)) FROM t_prices WHERE amount = ?", {&as_text},
                                 *rt::Decimal::parse(u"1.25")),
              0)
        << sqlca->SQLErrText().to_utf8();
    EXPECT_EQ(as_text.to_utf8(), "12.5");
    double price = 0;
    rt::Decimal amount;
    ASSERT_EQ(sqlca->select_into("SELECT price, amount FROM t_prices WHERE price < ?", {&price, &amount}, 1.5), 0);
    EXPECT_EQ(price, 0.5);
    EXPECT_EQ(db::decimal_text(amount), "1000.05");

    DataWindow report{rt::ReportEnvironment{}};
    ASSERT_EQ(report.create(kLayout, nullptr), 1);
    report.set_trans_object(sqlca);
    // The limit 0.75 lets through the price 12.5 but not 0.5, so exactly one row is expected. Were
    // the fraction lost and 0 bound, both would come back.
    const rt::Value args[] = {rt::Value(0.75)};
    ASSERT_EQ(report.retrieve(args), 1) << report.last_error().to_utf8();
    // 12.5 * 2.5 + 1.25 = 31.25 + 1.25 = 32.5.
    EXPECT_EQ(report.get_item_string(1, u"c_total").to_utf8(), "32.5");
    EXPECT_EQ(report.describe(u"Evaluate('price / 4', 1)").to_utf8(), "3.125");
    // The syntax written back from the layout must keep the point as well, or it could not be read
    // in again.
    EXPECT_NE(report.describe(u"DataWindow.Syntax").to_utf8().find("price * 2.5 + amount"), std::string::npos);
    sqlca->rollback();
    sqlca->disconnect();
}

INSTANTIATE_TEST_SUITE_P(Databases, DecimalCommaDatabase, ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         [](const auto& p) { return std::string(db::testing::backend_name(p.param)); });

}  // namespace
}  // namespace dw
