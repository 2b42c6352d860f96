// Layout editing on the design canvas, on layouts of 500 to 4,000 objects: aligning and sizing 200 selected
// objects, pasting 100, deleting 200, and undoing these.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/spread_layout.h"
#include "designer/canvas/registration.h"
#include "designer/canvas/uo_report.h"
#include "platform/engine/engine.h"
#include "platform/runtime/headless/driver.h"

namespace {

// Builds a design canvas with a chosen number of objects and times bulk edits and their undoing on
// it. The constructor registers the engine and the canvas classes before it creates the canvas,
// then loads the layout and initialises it. Selections are written straight into is_obj, the list
// the editing calls work from. Benchmarks that paste or delete empty is_undo again, so that the
// layout returns to its starting state and iterations stay comparable.
struct Canvas {
    explicit Canvas(int objects) {
        dw::register_engine();
        registry.begin_library("plandesk");
        canvas::register_canvas(registry);
        driver.runtime().set_registry(&registry);
        c = rt::create<uo_report>();
        c->create(bench::spread_layout({.objects = objects}));
        c->ue_init();
    }
    // Replaces the selection with o_0, o_step, o_2step and so on. The last index, (count - 1) *
    // step, has to stay below the number of objects: 200 out of 500 gives step 2 and ends at
    // o_398.
    void select(int count, int step) {
        c->is_obj.clear();
        for (int i = 0; i < count; ++i) c->is_obj.push_back(u"o_" + rt::String::from_utf8(std::to_string(i * step)));
    }
    // Members are destroyed in reverse order, so the canvas reference is released before the
    // registry and the driver.
    rt::testing::Driver driver;
    rt::Registry registry;
    rt::Ref<uo_report> c;
};

void BM_AlignSelection(benchmark::State& state) {
    Canvas k(static_cast<int>(state.range(0)));
    k.select(200, static_cast<int>(state.range(0)) / 200);
    bool right = false;
    for (auto _ : state) {
        // The argument alternates so that successive iterations do not repeat the same request.
        k.c->uf_multi_modify(right ? u"xpos" : u"x");
        right = !right;
    }
}

void BM_SizeSelection(benchmark::State& state) {
    Canvas k(static_cast<int>(state.range(0)));
    k.select(200, static_cast<int>(state.range(0)) / 200);
    bool tall = false;
    for (auto _ : state) {
        // Swaps the first selected object between o_0 and o_1. With the steps used here, 2, 10 and
        // 20, o_1 is not otherwise in the selection, so no name appears twice.
        k.c->is_obj[0] = tall ? u"o_1" : u"o_0";
        k.c->uf_multi_modify(tall ? u"height" : u"width");
        tall = !tall;
    }
}

void BM_Paste100(benchmark::State& state) {
    Canvas k(static_cast<int>(state.range(0)));
    k.select(100, static_cast<int>(state.range(0)) / 100);
    // The copy is made once, before timing, and every paste in the loop draws on it.
    k.c->ue_cut(u"copy");
    for (auto _ : state) {
        k.c->ue_paste();
        // The pasted objects are undone off the clock; otherwise the layout would grow with each
        // iteration and later pastes would run on a larger canvas.
        state.PauseTiming();
        while (!k.c->is_undo.empty()) k.c->ue_undo();
        state.ResumeTiming();
    }
}

void BM_Delete200(benchmark::State& state) {
    Canvas k(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // The selection is set again before each delete, with the clock stopped.
        k.select(200, static_cast<int>(state.range(0)) / 200);
        state.ResumeTiming();
        k.c->ue_delete();
        state.PauseTiming();
        while (!k.c->is_undo.empty()) k.c->ue_undo();
        state.ResumeTiming();
    }
}

// One undo step on a stack of 200 entries (a delete of 200 objects), the step that brings one object back.
void BM_UndoOneOf200(benchmark::State& state) {
    Canvas k(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // The delete that refills the stack is not timed and happens only once the earlier entries
        // are used up, so the clock covers single undo steps.
        if (k.c->is_undo.empty()) {
            k.select(200, static_cast<int>(state.range(0)) / 200);
            k.c->ue_delete();
        }
        state.ResumeTiming();
        k.c->ue_undo();
    }
}

// Undoing a paste of 100, one object per step, all steps.
void BM_UndoPaste100(benchmark::State& state) {
    Canvas k(static_cast<int>(state.range(0)));
    k.select(100, static_cast<int>(state.range(0)) / 100);
    k.c->ue_cut(u"copy");
    for (auto _ : state) {
        // The reverse of BM_Paste100: here the paste is untimed and the whole run of undo steps is
        // measured.
        state.PauseTiming();
        k.c->ue_paste();
        state.ResumeTiming();
        while (!k.c->is_undo.empty()) k.c->ue_undo();
    }
}

}  // namespace

// The argument is the object count. It must be at least 200, or the integer division that gives
// the step yields 0 and every selected name becomes o_0.
BENCHMARK(BM_AlignSelection)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SizeSelection)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste100)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete200)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoOneOf200)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoPaste100)->Arg(500)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
