// Reading and writing a 1 MB layout blob in T_Bill_Style through each driver.
#include <benchmark/benchmark.h>

#include "platform/db/tests/test_databases.h"
#include "platform/db/transaction.h"

namespace {

using db::testing::Backend;

// Times replacing and reading back a 1 MiB blob in one stored row, once per database backend.
// Bench opens a test database and inserts and commits the row under the key "r", which both
// benchmarks then use to find it. A set-up failure is kept as text in error and must be checked
// before the loop; a failure inside a loop skips the benchmark with the transaction's own message.
constexpr std::size_t kLayoutBytes = 1024 * 1024;

rt::Blob layout_blob() {
    std::vector<std::uint8_t> bytes(kLayoutBytes);
    // The literal has 13 characters before its terminating zero, so the index runs over 0 to 12
    // and the zero is never copied: byte 13 is 'r' again.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>("release 10;\r\n"[i % 13]);
    return rt::Blob(std::move(bytes));
}

struct Bench {
    explicit Bench(Backend b) : database(b) {
        error = database.open(sqlca);
        if (error.empty() &&
            sqlca.execute("INSERT INTO T_Bill_Style VALUES ( :reportdw, :basedw, '', '', '', NULL, :blob )",
                          rt::String(u"r"), rt::String(u"d_base"), layout_blob()) != 0)
            error = sqlca.SQLErrText().to_utf8();
        if (error.empty()) sqlca.commit();
    }
    db::testing::TestDatabase database;
    db::Transaction sqlca;
    std::string error;
};

void BM_WriteLayoutBlob(benchmark::State& state) {
    Bench b(static_cast<Backend>(state.range(0)));
    if (!b.error.empty()) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    const rt::Blob blob = layout_blob();
    for (auto _ : state) {
        // The commit is part of the timed work, and the short-circuit means it is reached only
        // when the update returned 0.
        if (b.sqlca.update_blob("UPDATEBLOB T_Bill_Style SET dwsyntax = :blob WHERE reportdw = :name", blob,
                                rt::String(u"r")) != 0 ||
            b.sqlca.commit() != 0) {
            state.SkipWithError(b.sqlca.SQLErrText().to_utf8().c_str());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kLayoutBytes));
    state.SetLabel(db::testing::backend_name(static_cast<Backend>(state.range(0))));
}

void BM_ReadLayoutBlob(benchmark::State& state) {
    Bench b(static_cast<Backend>(state.range(0)));
    if (!b.error.empty()) {
        state.SkipWithError(b.error.c_str());
        return;
    }
    rt::Blob blob;
    for (auto _ : state) {
        if (b.sqlca.select_blob("SELECTBLOB dwsyntax FROM T_Bill_Style WHERE reportdw = :name", blob,
                                rt::String(u"r")) != 0) {
            state.SkipWithError(b.sqlca.SQLErrText().to_utf8().c_str());
            break;
        }
        benchmark::DoNotOptimize(blob.data());
    }
    // Ends the transaction the selects ran in, after the loop so that it is not timed.
    b.sqlca.commit();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kLayoutBytes));
    state.SetLabel(db::testing::backend_name(static_cast<Backend>(state.range(0))));
}

// DenseRange includes both ends, so the argument takes the values 0, 1 and 2, each cast to a
// Backend.
BENCHMARK(BM_WriteLayoutBlob)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLayoutBlob)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
