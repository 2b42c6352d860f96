// The canvas's keyboard on a 2,000-object layout with 200 objects selected: one arrow key (the move and the
// handles redrawn), a Shift+arrow resize, and 50 repeats of a held arrow.
#include <benchmark/benchmark.h>

#include <string>

#include "designer/canvas/registration.h"
#include "designer/canvas/uo_report.h"
#include "platform/engine/engine.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/presenter/driver.h"
#include "platform/runtime/presenter/key_state.h"

namespace {

rt::String layout(int objects) {
    std::string s =
        "datawindow(units=0 color=16777215 )\r\nheader(height=400 )\r\nsummary(height=400 )\r\nfooter(height=400 )\r\n"
        "detail(height=400 )\r\ntable(column=(type=char(20) name=a dbname=\"a\" ) retrieve=\"SELECT a FROM t\" )\r\n";
    const char* bands[] = {"header", "detail", "summary", "footer"};
    for (int i = 0; i < objects; ++i) {
        const std::string y = std::to_string(100 + (i / 4) % 200);
        const std::string band = bands[i % 4];
        if (i % 10 == 9)
            s += "line(name=o_" + std::to_string(i) + " band=" + band + " x1=1000 y1=" + y + " x2=1100 y2=" + y + " )\r\n";
        else
            s += "text(name=o_" + std::to_string(i) + " band=" + band + " x=" + std::to_string(1000 + i % 500) +
                 " y=" + y + " width=40 height=20 text=\"t\" )\r\n";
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
        c->create(layout(2000));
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
