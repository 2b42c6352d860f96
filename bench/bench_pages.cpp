// Paginating and printing a grouped bill of 10,000 and 100,000 rows: the page breaks alone, every page as
// a display list, and the whole report into PDF; and laying out 10,000 wrapped texts.
//
// Notes, before texts were shaped once and objects planned once per print (busy machine):
//   BM_DisplayListsOfEveryPage 23.8 ms (10,000 rows), 240 ms (100,000); BM_GroupedReportToPdf 341 / 380 ms
//   (10,000, estimate / fonts), 3,383 ms (100,000); BM_ReportRowsToPdf 358 ms. After: display lists 4.6 ms
//   and 54 ms; the PDF figures within the machine's noise (Qt's PDF writer and its deflate dominate them).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/serialise.h"
#include "platform/engine/view/pages.h"
#include "platform/engine/datawindow/report_rows.h"
#include "platform/engine/view/tests/pdf_sink.h"
#include "platform/engine/view/text_layout.h"
#include "platform/render/testing/offscreen.h"
#include "platform/render/pdf_document.h"
#include "platform/render/report_measurer.h"

namespace {

using dw::view::LayoutGeometry;
using dw::view::Pagination;

void start_gui() { render::testing::start_offscreen(); }

class Rows final : public dw::view::RowData {
public:
    const rt::ReportTextMeasurer* measurer = nullptr;  // null: the estimate

    const rt::ReportTextMeasurer& text_measurer() const override {
        return measurer ? *measurer : RowData::text_measurer();
    }
    explicit Rows(std::int32_t count) {
        items_.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 1; i <= count; ++i) {
            items_.push_back(rt::String::from_utf8("商品 " + std::to_string(i)));
            amounts_.push_back(rt::String::from_utf8(std::to_string(i * 37 % 10000) + ".50"));
            depts_.push_back(rt::String::from_utf8("部门 " + std::to_string((i - 1) / 100 + 1)));
        }
    }
    std::int32_t row_count() const override { return static_cast<std::int32_t>(items_.size()); }
    rt::String item_text(std::int32_t row, std::u16string_view column) const override {
        const auto r = static_cast<std::size_t>(row - 1);
        if (column == u"dept") return depts_[r];
        if (column == u"item") return items_[r];
        return amounts_[r];
    }
    rt::String compute_text(const dw::LayoutObject&, std::int32_t, const dw::view::PageInfo& page) const override {
        return rt::String::from_utf8("第 " + std::to_string(page.page) + " 页 共 " + std::to_string(page.page_count) +
                                     " 页");
    }

private:
    std::vector<rt::String> items_, amounts_, depts_;
};

std::unique_ptr<dw::Layout> bill() {
    const char* text =
        "datawindow(processing=0 print.paper.size=9 print.orientation=2 )\r\n"
        "header(height=120 )\r\nsummary(height=60 )\r\nfooter(height=60 )\r\ndetail(height=68 )\r\n"
        "table(column=(type=char(20) name=dept dbname=\"dept\" ) column=(type=char(40) name=item dbname=\"item\" ) "
        "column=(type=decimal(2) name=amount dbname=\"amount\" ) )\r\n"
        "group(level=1 header.height=72 trailer.height=64 by=(\"dept\" ) )\r\n"
        "text(name=title_t visible=\"1\" band=header x=10 y=10 width=2000 height=80 text=\"销售清单\" font.height=-14 )\r\n"
        "line(name=l_1 visible=\"1\" band=header x1=0 y1=110 x2=3300 y2=110 pen.width=5 )\r\n"
        "column(name=dept visible=\"1\" band=header.1 id=1 x=10 y=6 width=1000 height=60 font.weight=700 )\r\n"
        "column(name=item visible=\"1\" band=detail id=2 x=40 y=4 width=1800 height=60 )\r\n"
        "column(name=amount visible=\"1\" band=detail id=3 x=1900 y=4 width=600 height=60 alignment=1 border=4 )\r\n"
        "text(name=sum_t visible=\"1\" band=trailer.1 x=40 y=4 width=800 height=56 text=\"小计\" )\r\n"
        "rectangle(name=r_1 visible=\"1\" band=trailer.1 x=1900 y=2 width=600 height=60 brush.hatch=7 )\r\n"
        "text(name=total_t visible=\"1\" band=summary x=40 y=4 width=800 height=56 text=\"合计\" )\r\n"
        "compute(name=page_t visible=\"1\" band=footer x=10 y=4 width=1200 height=56 expression=\"page()\" )\r\n";
    return std::move(dw::parse_layout(rt::String::from_utf8(text).view()).layout);
}

using dw::view::testing::PdfSink;

void BM_PaginateGrouped(benchmark::State& state) {
    const auto layout = bill();
    const LayoutGeometry geometry(*layout);
    const Rows rows(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        const Pagination pages(geometry, rows, dw::view::page_setup(*layout));
        benchmark::DoNotOptimize(pages.page_count());
    }
}
BENCHMARK(BM_PaginateGrouped)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DisplayListsOfEveryPage(benchmark::State& state) {
    const auto layout = bill();
    const LayoutGeometry geometry(*layout);
    const Rows rows(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        const Pagination pages(geometry, rows, dw::view::page_setup(*layout));
        std::size_t items = 0;
        for (std::int32_t p = 1; p <= pages.page_count(); ++p) items += pages.render(p, 0).items.size();
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_DisplayListsOfEveryPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The bill into PDF; argument 2 lays its texts out with the fonts' own metrics, else with the estimate.
void BM_GroupedReportToPdf(benchmark::State& state) {
    start_gui();
    const auto layout = bill();
    const LayoutGeometry geometry(*layout);
    Rows rows(static_cast<std::int32_t>(state.range(0)));
    const render::ReportMeasurer measurer;
    if (state.range(1) != 0) rows.measurer = &measurer;
    const auto path = std::filesystem::temp_directory_path() / "bench_pages.pdf";
    for (auto _ : state) {
        const Pagination pages(geometry, rows, dw::view::page_setup(*layout));
        render::PdfDocument pdf(path.string(), pages.setup().paper_width, pages.setup().paper_height);
        PdfSink sink(pdf);
        state.counters["pages"] = pages.print(sink);
        pdf.finish();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_GroupedReportToPdf)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// 10,000 texts of some 90 characters, Latin and Chinese (of some 45) in turn.
std::vector<rt::String> long_texts() {
    std::vector<rt::String> texts;
    for (int i = 0; i < 10000; ++i) {
        texts.push_back(rt::String::from_utf8(
            i % 2 == 0
                ? "Invoice " + std::to_string(i) +
                      " for goods delivered to the customer's second warehouse"
                      " before the end of the month"
                : "客户 " + std::to_string(i) + " 号的货物已于本月月底之前送达第二仓库，请核对数量与金额并签字确认"));
    }
    return texts;
}

// The font they are set in.
rt::ReportFont long_texts_font() {
    rt::ReportFont font;
    font.face = u"宋体";
    return font;
}

// 10,000 texts of some 90 characters wrapped into boxes of about three lines, Latin and Chinese in turn;
// argument 1 measures with the fonts' own metrics, 0 with the estimate.
void BM_LayOutWrappedTexts(benchmark::State& state) {
    start_gui();
    const render::ReportMeasurer fonts;
    const rt::ReportTextMeasurer& measurer =
        state.range(0) != 0 ? static_cast<const rt::ReportTextMeasurer&>(fonts) : rt::estimated_text_measurer();
    const std::vector<rt::String> texts = long_texts();
    const rt::ReportFont font = long_texts_font();
    std::size_t runs = 0;
    for (auto _ : state) {
        dw::view::DisplayList out;
        out.items.reserve(50000);
        for (const rt::String& t : texts) dw::view::lay_out_text({0, 0, 1200, 240}, t, font, 0, 0, measurer, out);
        runs = out.items.size();
        benchmark::DoNotOptimize(out.items.data());
    }
    state.counters["runs"] = static_cast<double>(runs);
}
BENCHMARK(BM_LayOutWrappedTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor of the wrapping above: the same 10,000 texts each shaped once whole, in the same font.
void BM_ShapeLongTextsOnce(benchmark::State& state) {
    start_gui();
    const render::ReportMeasurer fonts;
    const std::vector<rt::String> texts = long_texts();
    const rt::ReportFont font = long_texts_font();
    std::int64_t total = 0;
    for (auto _ : state) {
        for (const rt::String& t : texts) total += fonts.line_width(font, t.view());
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ShapeLongTextsOnce)->Unit(benchmark::kMillisecond);

// The wrapped texts above laid out and drawn into PDF, ten boxes a page (A4 in layout units): each line is
// drawn from the glyphs the measurer shaped its paragraph into.
void BM_WrappedTextsToPdf(benchmark::State& state) {
    start_gui();
    const render::ReportMeasurer measurer;
    const std::vector<rt::String> texts = long_texts();
    const rt::ReportFont font = long_texts_font();
    const auto path = std::filesystem::temp_directory_path() / "bench_wrapped.pdf";
    for (auto _ : state) {
        render::PdfDocument pdf(path.string(), 3627, 4490);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0 && i % 10 == 0) pdf.new_page();
            dw::view::DisplayList out;
            const auto top = static_cast<std::int32_t>(100 + (i % 10) * 400);
            dw::view::lay_out_text({100, top, 1200, 240}, texts[i], font, 0, 0, measurer, out);
            out.paint(pdf.painter());
        }
        pdf.finish();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_WrappedTextsToPdf)->Unit(benchmark::kMillisecond);

// The same bill held by a report: items read from its rows, the page footer evaluated as an expression.
void BM_ReportRowsToPdf(benchmark::State& state) {
    start_gui();
    dw::DataWindow report{rt::ReportEnvironment{}, {std::make_shared<render::ReportMeasurer>(), nullptr}};
    if (report.create(dw::serialise(*bill()), nullptr) != 1 ||
        !report.modify(u"page_t.expression=\"'第 ' + string(page()) + ' 页 共 ' + string(pageCount()) + ' 页'\"")
             .empty()) {
        state.SkipWithError("the bill does not load");
        return;
    }
    const Rows source(static_cast<std::int32_t>(state.range(0)));
    for (std::int32_t r = 1; r <= source.row_count(); ++r) {
        report.insert_row(0);
        report.set_item(r, u"dept", source.item_text(r, u"dept"));
        report.set_item(r, u"item", source.item_text(r, u"item"));
        report.set_item(r, u"amount", rt::Value(static_cast<double>(r % 10000) + 0.5));
    }
    const auto path = std::filesystem::temp_directory_path() / "bench_pages_report.pdf";
    for (auto _ : state) {
        const LayoutGeometry geometry(*report.layout());
        const dw::view::ReportRows rows(report);
        const Pagination pages(geometry, rows, dw::view::page_setup(*report.layout()));
        render::PdfDocument pdf(path.string(), pages.setup().paper_width, pages.setup().paper_height);
        PdfSink sink(pdf);
        state.counters["pages"] = pages.print(sink);
        pdf.finish();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReportRowsToPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
