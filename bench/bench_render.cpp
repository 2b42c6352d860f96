// Rendering 10,000 texts of a report (50 A4 pages of 50 rows by 4 columns) to images and to PDF, and
// measuring them as pagination does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/image_surface.h"
#include "platform/render/pdf_document.h"
#include "platform/render/text_measurer.h"

namespace {

constexpr std::int32_t kPageWidth = 3627;   // A4 across, layout units
constexpr std::int32_t kPageHeight = 4490;  // A4 down
// 10,000 texts at 4 * 50 a page fill exactly 50 pages.
constexpr int kTexts = 10000;
constexpr int kColumns = 4;
constexpr int kRowsPerPage = 50;

struct Cell {
    rt::ReportRect box;
    rt::String text;
};

// Lays the texts out row by row, starting again at the top after each 200. Text 203 is in row (203
// / 4) % 50 = 0 and column 3, so its box starts at 2600, 200 on the second page. There must be a
// word for each column.
std::vector<Cell> cells() {
    std::vector<Cell> list;
    list.reserve(kTexts);
    const char* const words[] = {"合计金额", "Invoice", "客户名称", "12,345.67"};
    for (int i = 0; i < kTexts; ++i) {
        const int row = (i / kColumns) % kRowsPerPage;
        const int column = i % kColumns;
        list.push_back({{200 + column * 800, 200 + row * 80, 780, 76},
                        rt::String::from_utf8(std::string(words[column]) + " " + std::to_string(i))});
    }
    return list;
}

// Even columns hold the Chinese words and odd ones the Latin, so each text gets a face that suits
// its script.
rt::ReportFont font(int column) {
    rt::ReportFont f;
    f.face = column % 2 == 0 ? u"宋体" : u"Arial";
    f.height = -9;
    return f;
}

// first has to be a multiple of kColumns, as the column, and with it the font, is worked out from
// the index alone. The second bound in the loop allows for a last page that is not full.
void paint_page(rt::ReportPainter& painter, const std::vector<Cell>& list, std::size_t first) {
    const std::size_t per_page = static_cast<std::size_t>(kColumns * kRowsPerPage);
    for (std::size_t i = first; i < first + per_page && i < list.size(); ++i)
        painter.draw_text(list[i].box, list[i].text, font(static_cast<int>(i % kColumns)), 0, 0);
    painter.draw_line({200, 196}, {3400, 196}, {0, 5, 0});
}

void BM_TextsToImage(benchmark::State& state) {
    const std::vector<Cell> list = cells();
    // One surface serves all pages, so its allocation is not timed. Each page must clear it first,
    // or it would be drawn over the one before.
    render::ImageSurface surface(kPageWidth, kPageHeight);
    for (auto _ : state) {
        for (std::size_t first = 0; first < list.size(); first += kColumns * kRowsPerPage) {
            surface.clear();
            paint_page(surface.painter(), list, first);
            benchmark::DoNotOptimize(surface.image().constBits());
        }
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_TextsToImage)->Unit(benchmark::kMillisecond);

void BM_TextsToPdf(benchmark::State& state) {
    const std::vector<Cell> list = cells();
    const std::string path = (std::filesystem::temp_directory_path() / "bench_render.pdf").string();
    for (auto _ : state) {
        // A new document in each round, written over the same path, so opening and finishing the
        // file count towards the time.
        render::PdfDocument pdf(path, kPageWidth, kPageHeight);
        for (std::size_t first = 0; first < list.size(); first += kColumns * kRowsPerPage) {
            if (first > 0) pdf.new_page();
            paint_page(pdf.painter(), list, first);
        }
        benchmark::DoNotOptimize(pdf.finish());
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_TextsToPdf)->Unit(benchmark::kMillisecond);

// Measures the same texts in the same fonts as the drawing benchmarks, without drawing. The widths
// are summed only to keep the calls from being optimised away.
void BM_MeasureTexts(benchmark::State& state) {
    const std::vector<Cell> list = cells();
    const render::TextMeasurer measurer;
    for (auto _ : state) {
        std::int64_t total = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            total += measurer.measure(font(static_cast<int>(i % kColumns)), list[i].text).width;
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}
BENCHMARK(BM_MeasureTexts)->Unit(benchmark::kMillisecond);

}  // namespace
