// The design canvas on a layout of 2,000 objects: loading it from T_Bill_Style and initialising the canvas,
// and saving it back.
#include <benchmark/benchmark.h>

#include "bench/bench_canvas_fixture.h"

namespace {

void BM_CanvasLoadAndInit(benchmark::State& state) { bench::time_opening(state, {.grouped = true}); }
BENCHMARK(BM_CanvasLoadAndInit)->Unit(benchmark::kMillisecond);

void BM_CanvasSave(benchmark::State& state) {
    bench::StoredCanvas f({.grouped = true});
    if (!f.error.empty()) return state.SkipWithError(f.error.c_str());
    auto c = f.open();
    if (!rt::is_valid(c)) return state.SkipWithError("the layout did not load");
    for (auto _ : state) {
        f.driver.answer_message_box(u"保存报表成功！", 1);
        c->ue_save();
    }
}
BENCHMARK(BM_CanvasSave)->Unit(benchmark::kMillisecond);

}  // namespace
