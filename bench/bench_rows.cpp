// Retrieving rows from SQLite into a grouped report and evaluating its grouped sum, at four row counts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/db/tests/test_databases.h"
#include "platform/db/transaction.h"
#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/expression/expression.h"

namespace {

using db::testing::Backend;

// Fills one sales table on first use and times two things against it: retrieving its first rows
// into a grouped report, and evaluating the group sum over rows already retrieved. Both benchmarks
// reach the table through sales(), so it is filled once and outside the timed loops. A failure
// while filling is kept as text in the shared object, and each benchmark checks it before building
// a report. The size under test is passed as the retrieval argument; ids run from 1 without gaps,
// so the row count returned must equal it.
constexpr std::int32_t kRows = 100000;
constexpr std::int32_t kRegions = 100;

// The columns stand in the order of the SELECT, and ORDER BY region keeps the rows of one group
// next to each other, which the group on region depends on.
constexpr const char16_t* kLayout =
    u"datawindow(units=0 )\r\nheader(height=100 )\r\nsummary(height=40 )\r\nfooter(height=0 )\r\ndetail(height=80 )\r\n"
    u"table(column=(type=char(10) name=region dbname=\"region\" ) column=(type=decimal(2) name=amount dbname=\"amount\" ) "
    u"retrieve=\"SELECT region, amount FROM t_sales WHERE id <= :al_rows ORDER BY region, id\" "
    u"arguments=((\"al_rows\", number)) )\r\n"
    u"group(level=1 header.height=60 trailer.height=60 by=(\"region\" ) header.color=536870912 "
    u"trailer.color=536870912 )\r\n"
    u"compute(name=c_sum visible=\"1\" band=trailer.1 x=220 y=4 width=150 height=60 "
    u"expression=\"sum(amount for group 1)\" )\r\n";

// One database with 100,000 rows, shared by every size.
struct Sales {
    Sales() : database(Backend::SQLite) {
        error = database.open(*sqlca);
        if (!error.empty()) return;
        if (sqlca->execute("CREATE TABLE t_sales (id INTEGER, region VARCHAR(10), amount DECIMAL(12,2))") != 0) {
            error = sqlca->SQLErrText().to_utf8();
            return;
        }
        for (std::int32_t id = 1; id <= kRows; ++id) {
            // Ids 1 and 101 both give "r1" and id 100 gives "r0", so 12,500 rows put 125 in each
            // of the 100 regions.
            const rt::String region = rt::u8s("r" + std::to_string(id % kRegions));
            const rt::Decimal amount(static_cast<std::int64_t>(id % 9973), 2);
            if (sqlca->execute("INSERT INTO t_sales VALUES (?, ?, ?)", id, region, amount) != 0) {
                error = sqlca->SQLErrText().to_utf8();
                return;
            }
        }
        sqlca->commit();
    }
    // Declared before sqlca, so it is destroyed after this object has let go of the transaction.
    db::testing::TestDatabase database;
    std::shared_ptr<db::Transaction> sqlca = std::make_shared<db::Transaction>();
    std::string error;
};

Sales& sales() {
    // Built on the first call, which comes before the timed loop of whichever benchmark runs
    // first.
    static Sales s;
    return s;
}

void BM_RetrieveRows(benchmark::State& state) {
    Sales& s = sales();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    dw::DataWindow report{rt::ReportEnvironment{}};
    report.create(kLayout, nullptr);
    report.set_trans_object(s.sqlca);
    const rt::Value args[] = {rt::Value(static_cast<std::int32_t>(state.range(0)))};
    for (auto _ : state) {
        if (report.retrieve(args) != state.range(0)) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError(report.last_error().to_utf8().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GroupedSum(benchmark::State& state) {
    Sales& s = sales();
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    dw::DataWindow report{rt::ReportEnvironment{}};
    report.create(kLayout, nullptr);
    report.set_trans_object(s.sqlca);
    const rt::Value args[] = {rt::Value(static_cast<std::int32_t>(state.range(0)))};
    if (report.retrieve(args) != state.range(0)) {
        state.SkipWithError(report.last_error().to_utf8().c_str());
        return;
    }
    // The trailer's sum at every row, as a report asks it row by row.
    for (auto _ : state) {
        auto values = report.evaluate_rows(u"sum(amount for group 1)", 1);
        if (!values) {
            state.SkipWithError("the expression was refused");
            break;
        }
        benchmark::DoNotOptimize(values->data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// The largest size equals kRows; a larger one would return fewer rows than asked for and end in
// the error branch.
BENCHMARK(BM_RetrieveRows)->Arg(12500)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupedSum)->Arg(12500)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
