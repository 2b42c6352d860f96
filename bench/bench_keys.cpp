// The canvas's keyboard on a 2,000-object layout with 200 objects selected: one arrow key (the move and the
// handles redrawn), a Shift+arrow resize, and 50 repeats of a held arrow.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/spread_layout.h"
#include "designer/canvas/registration.h"
#include "designer/canvas/uo_report.h"
#include "platform/engine/engine.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/presenter/key_state.h"

namespace {

struct Canvas {
    Canvas() {
        dw::register_engine();
        registry.begin_library("plandesk");
        canvas::register_canvas(registry);
        driver.runtime().set_registry(&registry);
        c = rt::create<uo_report>();
        c->create(bench::spread_layout({.x0 = 1000, .y0 = 100, .rows = 200}));
        c->ue_init();
        for (int i = 0; i < 200; ++i) c->is_obj.push_back(u"o_" + rt::String::from_utf8(std::to_string(i * 10)));
        c->uf_dealwithdot(uo_report::adddot);
    }
    rt::testing::Driver driver;
    rt::Registry registry;
    rt::Ref<uo_report> c;
};

// Right and Left in turn, so the selection stays where it is.
void BM_ArrowKeyOn200Of2000(benchmark::State& state) {
    Canvas k;
    bool right = true;
    for (auto _ : state) {
        k.c->ue_dwnkey(right ? rt::vk::kRight : rt::vk::kLeft, 0);
        right = !right;
    }
}

void BM_ShiftArrowResizeOn200Of2000(benchmark::State& state) {
    Canvas k;
    k.driver.key_down(rt::vk::kShift);
    bool wider = true;
    for (auto _ : state) {
        const std::int16_t arrow = wider ? rt::vk::kRight : rt::vk::kLeft;
        k.driver.key_down(arrow);
        k.c->ue_dwnkey(arrow, 1);
        k.driver.key_up(arrow);
        wider = !wider;
    }
}

// A held arrow: 50 repeated key events, then 50 back.
void BM_FiftyRepeatedArrowKeys(benchmark::State& state) {
    Canvas k;
    bool right = true;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) k.c->ue_dwnkey(right ? rt::vk::kRight : rt::vk::kLeft, 0);
        right = !right;
    }
}

}  // namespace

BENCHMARK(BM_ArrowKeyOn200Of2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShiftArrowResizeOn200Of2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiftyRepeatedArrowKeys)->Unit(benchmark::kMillisecond);
