// The mouse on a design canvas of 2,000 objects: a press that selects, one pointer-move step of a 200-object
// group drag with its outline, the release that moves the group, a rubber band over every object and the
// deselection of them all.
#include <benchmark/benchmark.h>

#include <string>

#include "designer/canvas/registration.h"
#include "designer/canvas/uo_report.h"
#include "platform/engine/engine.h"
#include "platform/runtime/headless/driver.h"
#include "platform/runtime/value/number.h"

namespace {

constexpr int kObjects = 2000;

// Texts on a grid of 40 columns, 60 units apart, and rows 40 apart, in the detail band.
rt::String layout() {
    std::string s =
        "datawindow(units=0 color=16777215 )\r\nheader(height=0 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\n"
        "detail(height=2200 )\r\ntable(column=(type=char(20) name=a dbname=\"a\" ) retrieve=\"SELECT a FROM t\" )\r\n";
    for (int i = 0; i < kObjects; ++i) {
        s += "text(name=o_" + std::to_string(i) + " band=detail x=" + std::to_string((i % 40) * 60 + 10) +
             " y=" + std::to_string((i / 40) * 40 + 5) + " width=50 height=30 text=\"t\" )\r\n";
    }
    return rt::String::from_utf8(s);
}

struct Canvas {
    Canvas() {
        dw::register_engine();
        registry.begin_library("plandesk");
        canvas::register_canvas(registry);
        driver.runtime().set_registry(&registry);
        c = rt::create<uo_report>();
        c->create(layout());
        c->ue_init();
    }
    /// The centre of object i on the canvas.
    std::pair<std::int32_t, std::int32_t> at(int i) {
        const rt::String n = u"o_" + rt::String::from_utf8(std::to_string(i));
        return {rt::text::to_long(c->describe(n + u".x")) + 25, rt::text::to_long(c->describe(n + u".y")) + 15};
    }
    /// Objects 0, 10, 20, ... selected, 200 of them, with their handles.
    void select_group() {
        c->uf_dealwithdot(uo_report::deldot);
        c->is_obj.clear();
        for (int i = 0; i < 200; ++i) c->is_obj.push_back(u"o_" + rt::String::from_utf8(std::to_string(i * 10)));
        c->uf_dealwithdot(uo_report::adddot);
    }
    rt::Report& r() { return *c->report(); }

    rt::testing::Driver driver;
    rt::Registry registry;
    rt::Ref<uo_report> c;
};

void BM_PressSelectsAnObject(benchmark::State& state) {
    Canvas k;
    const auto a = k.at(1001), b = k.at(1502);
    bool first = true;
    for (auto _ : state) {
        const auto& p = first ? a : b;
        k.r().mouse_press(1, p.first, p.second);
        first = !first;
    }
}

void BM_GroupDragMoveStep(benchmark::State& state) {
    Canvas k;
    k.select_group();
    const auto p = k.at(100);
    k.r().mouse_press(1, p.first, p.second);
    k.r().mouse_move(1, p.first + 5, p.second);  // the outline is made by the first step
    std::int32_t dx = 0;
    for (auto _ : state) {
        dx = (dx + 7) % 300;
        k.r().mouse_move(1, p.first + dx, p.second + dx / 2);
    }
    state.counters["outline_x"] = static_cast<double>(rt::text::to_long(k.c->describe(u"sz__sel_range.x")));
}

void BM_GroupDragRelease(benchmark::State& state) {
    Canvas k;
    k.select_group();
    std::int32_t shift = 20;
    for (auto _ : state) {
        state.PauseTiming();
        const auto p = k.at(100);
        k.r().mouse_press(1, p.first, p.second);
        k.r().mouse_move(1, p.first + shift, p.second);
        state.ResumeTiming();
        k.r().mouse_release(1, p.first + shift, p.second);
        shift = -shift;
    }
    state.counters["moved_x"] = static_cast<double>(rt::text::to_long(k.c->describe(u"o_0.x")));
}

void BM_RubberBandOverEveryObject(benchmark::State& state) {
    Canvas k;
    for (auto _ : state) {
        state.PauseTiming();
        k.c->uf_dealwithdot(uo_report::deldot);
        k.c->is_obj.clear();
        state.ResumeTiming();
        k.c->uf_sel_range(2, 2, 2500, 2300);
    }
    state.counters["selected"] = static_cast<double>(k.c->is_obj.size());
}

// Every object's handles taken away again, as a click on the empty canvas does after a rubber band over them.
void BM_DeselectEveryObject(benchmark::State& state) {
    Canvas k;
    for (auto _ : state) {
        state.PauseTiming();
        k.c->uf_sel_range(2, 2, 2500, 2300);
        state.ResumeTiming();
        k.c->uf_dealwithdot(uo_report::deldot);
    }
    state.counters["left"] = static_cast<double>(rt::text::to_long(k.c->describe(u"sz__dot_o_0_1.x")));
}

// The same through the mouse: a press on the empty canvas, one move drawing the band, the release that selects.
void BM_RubberBandReleaseOverEveryObject(benchmark::State& state) {
    Canvas k;
    for (auto _ : state) {
        state.PauseTiming();
        k.c->uf_dealwithdot(uo_report::deldot);
        k.c->is_obj.clear();
        k.r().mouse_press(1, 2500, 2190);
        k.r().mouse_move(1, 1200, 1000);
        state.ResumeTiming();
        k.r().mouse_release(1, 3, 3);
    }
    state.counters["selected"] = static_cast<double>(k.c->is_obj.size());
}

}  // namespace

BENCHMARK(BM_PressSelectsAnObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupDragMoveStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupDragRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubberBandOverEveryObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubberBandReleaseOverEveryObject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeselectEveryObject)->Unit(benchmark::kMillisecond);
