// Opening the designer canvas on layouts of 2,000 to 16,000 objects: reading the stored layout and
// initialising the canvas, headless. The goal: 16,000 objects open within 10x the time of 2,000.
//
// Notes (release build, shared machine, mean of three):
//   before: 2,000 17.4 ms   8,000 152 ms   16,000 528 ms   (30x: each move to the front searched and
//           shifted the whole stacking order, and the name list was copied once a name)
//   after:  2,000 13.4 ms   8,000 50.5 ms  16,000 125 ms   (9.3x)
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/spread_layout.h"
#include "designer/canvas/loading.h"
#include "designer/canvas/registration.h"
#include "designer/canvas/uo_report.h"
#include "platform/db/tests/test_databases.h"
#include "platform/db/transaction.h"
#include "platform/engine/engine.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/value/charset.h"

namespace {

struct Fixture {
    explicit Fixture(int objects) : database(db::testing::Backend::SQLite) {
        dw::register_engine();
        registry.begin_library("plandesk");
        canvas::register_canvas(registry);
        driver.runtime().set_registry(&registry);
        error = database.open(*sqlca);
        const rt::Blob layout = rt::text::blob_of(bench::spread_layout({.objects = objects, .grouped = true}));
        if (error.empty() &&
            sqlca->execute("INSERT INTO T_Bill_Style VALUES ( :reportdw, :basedw, '', '', '', NULL, :blob )",
                           rt::String(u"r"), rt::String(u"d_base"), layout) != 0)
            error = sqlca->SQLErrText().to_utf8();
        if (error.empty()) sqlca->commit();
    }
    rt::testing::Driver driver;
    rt::Registry registry;
    db::testing::TestDatabase database;
    rt::Ref<db::Transaction> sqlca = rt::create<db::Transaction>();
    std::string error;
};

void BM_DesignerOpen(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    if (!f.error.empty()) return state.SkipWithError(f.error.c_str());
    for (auto _ : state) {
        auto c = rt::create<uo_report>();
        if (!f_getdataobject(u"SQL_SERVER", c, u"", u"r", f.sqlca, true).empty())
            return state.SkipWithError("the layout did not load");
        c->id = u"r";
        c->ue_init();
        benchmark::DoNotOptimize(c->istr_objs.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DesignerOpen)->Arg(2000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
