// Opening the designer canvas on layouts of 2,000 to 16,000 objects: reading the stored layout and
// initialising the canvas, headless. The goal: 16,000 objects open within 10x the time of 2,000.
//
// Notes (release build, shared machine, mean of three):
//   before: 2,000 17.4 ms   8,000 152 ms   16,000 528 ms   (30x: each move to the front searched and
//           shifted the whole stacking order, and the name list was copied once a name)
//   after:  2,000 13.4 ms   8,000 50.5 ms  16,000 125 ms   (9.3x)
#include <benchmark/benchmark.h>

#include "bench/bench_canvas_fixture.h"

namespace {

void BM_DesignerOpen(benchmark::State& state) {
    bench::time_opening(state, {.objects = static_cast<int>(state.range(0)), .grouped = true});
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DesignerOpen)->Arg(2000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
