// The property sheet opened on one object of a 2,000-object layout: the working copy made from the canvas, the
// pages chosen, the forms read, and the sheet closed again.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/spread_layout.h"
#include "designer/canvas/registration.h"
#include "designer/canvas/uo_report.h"
#include "designer/properties/registration.h"
#include "designer/properties/w_dwdyn_properties.h"
#include "designer/window/registration.h"
#include "platform/engine/engine.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/window/window.h"

namespace {

void BM_SheetOpensOnLargeLayout(benchmark::State& state) {
    dw::register_engine();
    rt::testing::Driver driver;
    rt::Registry registry;
    registry.begin_library("plandesk");
    canvas::register_canvas(registry);
    window::register_classes(registry);
    sheet::register_classes(registry);
    driver.runtime().set_registry(&registry);
    auto c = rt::create<uo_report>();
    if (c->create(bench::spread_layout({.grouped = true})) != 1) {
        state.SkipWithError("layout refused");
        return;
    }
    c->ue_init();
    const rt::String target = state.range(0) == 0 ? rt::String(u"o_1000") : rt::String(u"rbutton_sz__bandheader_1");
    std::int64_t opened = 0;
    for (auto _ : state) {
        driver.on_modal_open(u"w_dwdyn_properties", [&opened](rt::Window& w) {
            // Counted only when the start-up has read the properties into the form.
            if (static_cast<w_dwdyn_properties&>(w).dw_1->row_count() == 1) ++opened;
            rt::close_window(rt::ref_of(&w));
        });
        c->is_mouse = target;
        benchmark::DoNotOptimize(c->open_property_sheet());
    }
    if (opened != static_cast<std::int64_t>(state.iterations())) state.SkipWithError("the sheet did not start up");
}
BENCHMARK(BM_SheetOpensOnLargeLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
