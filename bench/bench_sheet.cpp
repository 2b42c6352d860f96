// The property sheet opened on one object of a 2,000-object layout: the working copy made from the canvas, the
// pages chosen, the forms read, and the sheet closed again.
#include <benchmark/benchmark.h>

#include <string>

#include "designer/canvas/registration.h"
#include "designer/canvas/uo_report.h"
#include "designer/properties/registration.h"
#include "designer/properties/w_dwdyn_properties.h"
#include "designer/window/registration.h"
#include "platform/engine/engine.h"
#include "platform/runtime/presenter/driver.h"
#include "platform/runtime/window/window.h"

namespace {

constexpr int kObjects = 2000;

rt::String large_layout() {
    std::string s =
        "datawindow(units=0 color=16777215 )\r\nheader(height=400 )\r\nsummary(height=400 )\r\nfooter(height=400 )\r\n"
        "detail(height=400 )\r\ntable(column=(type=char(20) name=a dbname=\"a\" ) retrieve=\"SELECT a FROM t\" )\r\n"
        "group(level=1 header.height=400 trailer.height=400 by=(\"a\" ) sort=\"a A \" )\r\n";
    const char* bands[] = {"header", "header.1", "detail", "trailer.1", "summary", "footer"};
    for (int i = 0; i < kObjects; ++i) {
        const std::string band = bands[i % 6];
        const std::string y = std::to_string((i / 6) % 300);
        if (i % 10 == 9)
            s += "line(name=l_" + std::to_string(i) + " band=" + band + " x1=0 y1=" + y + " x2=100 y2=" + y + " )\r\n";
        else
            s += "text(name=t_" + std::to_string(i) + " band=" + band + " x=" + std::to_string(i % 500) + " y=" + y +
                 " width=40 height=20 text=\"t\" )\r\n";
    }
    return rt::String::from_utf8(s);
}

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
    if (c->create(large_layout()) != 1) {
        state.SkipWithError("layout refused");
        return;
    }
    c->ue_init();
    const rt::String target = state.range(0) == 0 ? rt::String(u"t_1000") : rt::String(u"rbutton_sz__bandheader_1");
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
