// The control's screen views: the object under the pointer in a data view of 10,000 and 100,000 rows, and
// the drawing of one screenful of the design canvas and of the data view.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/syntax/parse.h"
#include "platform/engine/view/screen.h"

namespace {

// Feeds generated rows to screen views and times finding the object at a point and rendering one
// screenful. Row texts are computed from the row number on request, so a large row count takes no
// storage. A layout gives a geometry, and geometry and rows give a view; the benchmarks differ in
// which of these steps they repeat inside the timed loop.
class Rows final : public dw::view::RowData {
public:
    explicit Rows(std::int32_t count) : count_(count) {}
    std::int32_t row_count() const override { return count_; }
    rt::String item_text(std::int32_t row, std::u16string_view column) const override {
        // Rows count from 1: rows 1 to 100 give number 0 and row 101 gives 1, so the grouping
        // column changes every 100 rows.
        if (column == u"dept") return rt::String::from_utf8("部门 " + std::to_string((row - 1) / 100));
        return rt::String::from_utf8("商品 " + std::to_string(row));
    }

private:
    std::int32_t count_;
};

std::unique_ptr<dw::Layout> layout(int extra_objects) {
    std::string text =
        "datawindow(processing=0 )\r\nheader(height=100 )\r\nsummary(height=60 )\r\nfooter(height=50 )\r\n"
        "detail(height=80 )\r\ntable(column=(type=char(10) name=dept dbname=\"dept\" ) "
        "column=(type=char(20) name=item dbname=\"item\" ) )\r\n"
        "group(level=1 header.height=80 trailer.height=60 by=(\"dept\" ) )\r\n"
        "column(name=dept visible=\"1\" band=header.1 id=1 x=10 y=10 width=800 height=60 )\r\n"
        "column(name=item visible=\"1\" band=detail id=2 x=10 y=10 width=1200 height=60 )\r\n";
    for (int i = 0; i < extra_objects; ++i) {
        // Places 100 texts across, then steps down: index 250 lands at x = 1000, y = 180. The
        // remainder applies to the whole product and keeps y below 32000.
        text += "text(name=t_" + std::to_string(i) + " visible=\"1\" band=detail x=" + std::to_string(20 * (i % 100)) +
                " y=" + std::to_string(90 * (i / 100) % 32000) + " width=300 height=60 text=\"标签\" )\r\n";
    }
    return std::move(dw::parse_layout(rt::String::from_utf8(text).view()).layout);
}

void BM_DataViewObjectAtPointer(benchmark::State& state) {
    const auto l = layout(0);
    const dw::view::LayoutGeometry geometry(*l);
    const Rows rows(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        // What one click costs: the view is built for the layout and rows of the moment, then hit.
        const dw::view::ScreenView view(geometry, rows, false);
        // x = 50 lies inside both columns, and half the height aims at the middle of the data
        // whatever the row count.
        benchmark::DoNotOptimize(view.hit({50, view.height() / 2}).object);
    }
}
BENCHMARK(BM_DataViewObjectAtPointer)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DataViewScreenful(benchmark::State& state) {
    const auto l = layout(0);
    const dw::view::LayoutGeometry geometry(*l);
    const Rows rows(static_cast<std::int32_t>(state.range(0)));
    // Built once, so only the rendering is timed. Starting halfway down makes any walk from the
    // first row show as time that grows with the count.
    const dw::view::ScreenView view(geometry, rows, false);
    for (auto _ : state) benchmark::DoNotOptimize(view.render({0, view.height() / 2, 4000, 3000}).items.size());
}
BENCHMARK(BM_DataViewScreenful)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_DesignCanvasPointerAndScreenful(benchmark::State& state) {
    const auto l = layout(static_cast<int>(state.range(0)));
    const dw::view::NoRows rows;
    for (auto _ : state) {
        // Geometry is rebuilt on each pass here, unlike in the data view benchmarks, so its cost
        // over all objects is counted.
        const dw::view::LayoutGeometry geometry(*l);
        const dw::view::ScreenView view(geometry, rows, true);
        benchmark::DoNotOptimize(view.hit({1000, 200}).object);
        benchmark::DoNotOptimize(view.render({0, 0, 4000, 3000}).items.size());
    }
}
// The arguments are numbers of extra text objects, not rows.
BENCHMARK(BM_DesignCanvasPointerAndScreenful)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
