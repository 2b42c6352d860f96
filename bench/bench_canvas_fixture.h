// The designer canvas over a test database whose T_Bill_Style holds one large stored layout, report "r".
#pragma once

#include <benchmark/benchmark.h>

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

namespace bench {

struct StoredCanvas {
    explicit StoredCanvas(const SpreadLayout& shape) : database(db::testing::Backend::SQLite) {
        dw::register_engine();
        registry.begin_library("plandesk");
        canvas::register_canvas(registry);
        driver.runtime().set_registry(&registry);
        error = database.open(*sqlca);
        if (error.empty() &&
            sqlca->execute("INSERT INTO T_Bill_Style VALUES ( :reportdw, :basedw, '', '', '', NULL, :blob )",
                           rt::String(u"r"), rt::String(u"d_base"), rt::text::blob_of(spread_layout(shape))) != 0)
            error = sqlca->SQLErrText().to_utf8();
        if (error.empty()) sqlca->commit();
    }
    /// The stored layout read onto a new canvas and initialised; null when it did not load.
    rt::Ref<uo_report> open() {
        auto c = rt::create<uo_report>();
        if (!f_getdataobject(u"SQL_SERVER", c, u"", u"r", sqlca, true).empty()) return {};
        c->id = u"r";
        c->ue_init();
        return c;
    }

    rt::testing::Driver driver;
    rt::Registry registry;
    db::testing::TestDatabase database;
    rt::Ref<db::Transaction> sqlca = rt::create<db::Transaction>();
    std::string error;  // why the layout could not be stored, or ""
};

/// Times reading the stored layout onto a canvas and initialising it, once an iteration.
inline void time_opening(benchmark::State& state, const SpreadLayout& shape) {
    StoredCanvas f(shape);
    if (!f.error.empty()) return state.SkipWithError(f.error.c_str());
    for (auto _ : state) {
        auto c = f.open();
        if (!rt::is_valid(c)) return state.SkipWithError("the layout did not load");
        benchmark::DoNotOptimize(c->istr_objs.size());
    }
}

}  // namespace bench
