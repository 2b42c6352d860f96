// Creating and seeding the demo database; every value is bound, nothing spliced into the statements.
#include "host/demo_database.h"

#include "host/base_objects.h"
#include "platform/db/schema.h"

namespace host {

namespace {

// Brings a connected database to a usable demo state in one transaction: system tables, sales
// table, sample rows, then the stored bills. Each step checks what is already there, so a repeated
// run keeps existing rows and layouts. The first refused statement ends the run through a helper
// that rolls back and fills the error, and only the last step commits. Progress lines gathered
// before a failure stay in the outcome, so callers must look at the error first.
struct Sale {
    const char16_t* bill_no;
    const char16_t* sale_date;
    const char16_t* customer;
    const char16_t* dept;
    const char16_t* item;
    std::int32_t qty;
    double price;
};

// The row count comes from the header: an extra row here does not compile, while a missing one
// would leave a zeroed entry with null text pointers. Change both together. Rows sharing a bill
// number are items of one bill.
constexpr Sale kSales[kDemoSalesRows] = {
    {u"XS20261201", u"2026-12-01", u"华北商贸", u"家电部", u"电冰箱", 2, 2999.00},
    {u"XS20261201", u"2026-12-01", u"华北商贸", u"家电部", u"微波炉", 3, 459.50},
    {u"XS20261202", u"2026-12-03", u"东方百货", u"服装部", u"羊毛衫", 10, 268.00},
    {u"XS20261202", u"2026-12-03", u"东方百货", u"服装部", u"牛仔裤", 12, 199.90},
    {u"XS20261203", u"2026-12-05", u"南方超市", u"食品部", u"大米", 40, 56.80},
    {u"XS20261203", u"2026-12-05", u"南方超市", u"食品部", u"食用油", 24, 78.00},
    {u"XS20261204", u"2026-12-08", u"西城电器", u"家电部", u"洗衣机", 1, 2450.00},
    {u"XS20261204", u"2026-12-08", u"西城电器", u"家电部", u"电饭煲", 5, 329.00},
    {u"XS20261205", u"2026-12-10", u"华北商贸", u"服装部", u"羽绒服", 6, 899.00},
    {u"XS20261205", u"2026-12-10", u"华北商贸", u"食品部", u"茶叶", 8, 168.00},
    {u"XS20261206", u"2026-12-12", u"东方百货", u"食品部", u"饼干", 30, 12.50},
    {u"XS20261206", u"2026-12-12", u"东方百货", u"家电部", u"电风扇", 4, 189.00},
};

constexpr const char* kCreateSales =
    "CREATE TABLE IF NOT EXISTS T_Sales (bill_no VARCHAR(20), sale_date VARCHAR(10), customer VARCHAR(50), "
    "dept VARCHAR(30), item VARCHAR(50), qty INTEGER, price NUMERIC(12,2), amount NUMERIC(12,2))";

// The message is built before the rollback, so the rollback cannot replace the error text it
// reports.
std::string failed(db::Transaction& t, const std::string& step) {
    std::string why = step + ": " + t.SQLErrText().to_utf8();
    t.rollback();
    return why;
}

}  // namespace

DemoOutcome prepare_demo_database(db::Transaction& sqlca) {
    DemoOutcome out;
    // Returns without the rollback helper, because no statement has run yet.
    if (!sqlca.connected()) {
        out.error = "the transaction is not connected";
        return out;
    }
    if (db::create_schema(sqlca) != 0) {
        out.error = failed(sqlca, "creating the system tables");
        return out;
    }
    if (sqlca.execute(kCreateSales) != 0) {
        out.error = failed(sqlca, "creating T_Sales");
        return out;
    }
    out.lines.push_back("tables T_Bill_Style, T_Sys_Option, T_Sys_User_Right, T_Sys_Log, T_Sales ready");

    std::int32_t rows = 0;
    if (sqlca.select_into("SELECT count(*) FROM T_Sales", {&rows}) != 0) {
        out.error = failed(sqlca, "counting T_Sales");
        return out;
    }
    // Only an empty table is seeded. A table holding a single row is left as it is and reported
    // with "1 rows kept".
    if (rows == 0) {
        for (const Sale& s : kSales) {
            // The amount is stored, not computed by queries: 3 pieces at 459.50 give 1378.50.
            const double amount = static_cast<double>(s.qty) * s.price;
            if (sqlca.execute("INSERT INTO T_Sales (bill_no, sale_date, customer, dept, item, qty, price, amount) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                              rt::String(s.bill_no), rt::String(s.sale_date), rt::String(s.customer),
                              rt::String(s.dept), rt::String(s.item), s.qty, s.price, amount) != 0) {
                out.error = failed(sqlca, "seeding T_Sales");
                return out;
            }
        }
        out.lines.push_back("T_Sales: " + std::to_string(kDemoSalesRows) + " sales rows added");
    } else {
        out.lines.push_back("T_Sales: " + std::to_string(rows) + " rows kept");
    }

    for (const BaseObject& o : base_objects()) {
        std::int32_t stored = 0;
        // Looks the bill up by report name first, so a layout already stored under that name is
        // kept even when its syntax differs from the base object's.
        if (sqlca.select_into("SELECT Count ( reportdw ) FROM T_Bill_Style WHERE reportdw = ?", {&stored}, o.report) !=
            0) {
            out.error = failed(sqlca, "looking up " + o.report.to_utf8());
            return out;
        }
        const std::string what = "T_Bill_Style: " + o.report.to_utf8() + " (base " + o.name.to_utf8() + ")";
        if (stored > 0) {
            out.lines.push_back(what + " kept");
            continue;
        }
        // The syntax is stored as UTF-8 bytes with an explicit length. The local string owns those
        // bytes and must stay alive while the blob is built from it.
        const std::string utf8 = o.syntax.to_utf8();
        // There is no column list, so the seven values must match the table's columns in number
        // and order.
        if (sqlca.execute("INSERT INTO T_Bill_Style VALUES ( ?, ?, '', '', '', CURRENT_TIMESTAMP, ? )", o.report,
                          o.name, rt::Blob(utf8.data(), utf8.size())) != 0) {
            out.error = failed(sqlca, "storing " + o.report.to_utf8());
            return out;
        }
        out.lines.push_back(what + " stored");
    }
    // A failed commit is rolled back as well, so the steps listed in the outcome did not last in
    // that case.
    if (sqlca.commit() != 0) out.error = failed(sqlca, "committing the demo database");
    return out;
}

}  // namespace host
