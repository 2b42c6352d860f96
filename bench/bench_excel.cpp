// f_dwtoexcel of 100,000 rows by 8 columns beside libxlsxwriter writing the same cells and formats
// directly: the export's cost over the writer itself.
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/engine/engine.h"
#include "platform/runtime/file/settings.h"
#include "platform/runtime/object/runtime.h"
#include "platform/runtime/value/date_text.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/window/datawindow.h"
#include "shared/excel/dw_to_excel.h"
#include "shared/excel/registration.h"

namespace {

// Exports a 100,000-row report to a workbook and, for comparison, writes a matching sheet directly
// with libxlsxwriter. Both benchmarks share one Fixture, which holds the filled report and a
// temporary directory that receives the output. A settings file in that directory names it as the
// export's output folder. The direct version repeats the report's values and layout by hand, so a
// change to the columns or the row data has to be made in both places.
constexpr int kRows = 100000;
// Names and ids are formed by adding the index to a single character, so this cannot exceed 9: a
// tenth column would get ':' as its id instead of 10.
constexpr int kColumns = 8;

// Four text, two decimal, one long and one date-time column, each with its heading.
std::u16string layout() {
    // Indexed by column number. The order has to agree with the values set in Fixture: text in c0
    // to c3, decimals in c4 and c5, a long in c6 and a date-time in c7.
    static const char16_t* types[kColumns] = {u"char(20)",   u"char(30)",   u"char(30)", u"char(10)",
                                              u"decimal(2)", u"decimal(2)", u"long",     u"datetime"};
    std::u16string s =
        u"datawindow(units=0 )\r\nheader(height=100 )\r\nsummary(height=80 )\r\nfooter(height=0 )\r\n"
        u"detail(height=80 )\r\ntable(";
    for (int c = 0; c < kColumns; ++c)
        s += u"column=(type=" + std::u16string(types[c]) + u" name=c" + char16_t(u'0' + c) + u" dbname=\"c" +
             char16_t(u'0' + c) + u"\" ) ";
    s += u")\r\n";
    for (int c = 0; c < kColumns; ++c) {
        const std::u16string n(1, char16_t(u'0' + c));
        // Columns start 200 apart and are 190 wide, which leaves a gap of 10: c3 covers 610 to 800
        // and c4 starts at 810.
        const std::u16string x = rt::text::to_text(std::int32_t{10 + c * 200}).str();
        s += u"text(name=c" + n + u"_t band=header x=" + x + u" y=10 width=190 height=60 text=\"列" + n + u"\" )\r\n";
        // Ids count from 1 while names count from 0, so c0 has id 1 and c7 has id 8.
        s += u"column(name=c" + n + u" band=detail id=" + std::u16string(1, char16_t(u'1' + c)) + u" x=" + x +
             u" y=8 width=190 height=60 )\r\n";
    }
    s += u"text(name=s_c0 band=summary x=10 y=10 width=190 height=60 text=\"合计\" )\r\n";
    return s;
}

struct Fixture {
    Fixture() {
        dw::register_engine();
        registry.begin_library("kest_public");
        kest::register_excel(registry);
        scope.runtime().set_registry(&registry);
        // The process id in the name keeps runs going on at the same time out of each other's
        // directory.
        dir = std::filesystem::temp_directory_path() / ("bench_excel_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before the next line loads it.
        std::ofstream(dir / "settings.ini") << "[office]\noutput_folder=" << dir.string() << "\n";
        scope.runtime().configure(rt::Settings::load(rt::String::from_utf8((dir / "settings.ini").string())));
        report = rt::create<rt::DataWindow>();
        report->create(layout());
        for (int r = 1; r <= kRows; ++r) {
            // Rows count from 1, and the row just added is filled as number r, so this relies on
            // the argument 0 adding it at the end.
            report->insert_row(0);
            const rt::String n = rt::text::to_text(std::int32_t{r});
            report->set_item(r, u"c0", rt::Value(u"XS" + n));
            report->set_item(r, u"c1", rt::Value(rt::u8s("东方百货")));
            report->set_item(r, u"c2", rt::Value(rt::u8s("微波炉")));
            report->set_item(r, u"c3", rt::Value(rt::u8s("家电部")));
            report->set_item(r, u"c4", rt::Value(rt::Decimal(r * 7, 2)));
            // The first argument is the amount in hundredths: r = 100 gives 7.00, the same value
            // as r * 0.07 in the direct version.
            report->set_item(r, u"c5", rt::Value(rt::Decimal(r * 13, 2)));
            report->set_item(r, u"c6", rt::Value(std::int32_t{r % 50}));
            // The day is 1 + r % 28, so it runs from 1 to 28 and stays valid: r = 27 gives 28 and
            // r = 28 gives 1.
            report->set_item(r, u"c7", rt::Value(rt::text::datetime_of(rt::text::date_of(2026, 12, 1 + r % 28), {})));
        }
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
    // Removes only workbooks, so settings.ini stays in place for later iterations.
    void clear() const {
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().extension() == ".xlsx") std::filesystem::remove(e.path());
    }

    rt::Runtime::Scope scope;
    rt::Registry registry;
    std::filesystem::path dir;
    rt::Ref<rt::DataWindow> report;
};

// Built on the first call and shared from then on, so the rows are filled once. Both benchmarks
// call it before their loop, which keeps that cost out of the timing.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void bench_excel_dwtoexcel(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        auto ole = rt::create<office::OleObject>();
        benchmark::DoNotOptimize(kest::export_to_excel(*f.report, u"bench", u"sub", *ole));
        // Deleting the output is not timed, and doing it every iteration keeps workbooks from
        // piling up in the directory.
        state.PauseTiming();
        f.clear();
        state.ResumeTiming();
    }
    // Counts data cells only, 800,000 per iteration; titles, headings and the summary row are left
    // out in both benchmarks, so their rates compare directly.
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(bench_excel_dwtoexcel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same sheet written straight with libxlsxwriter: titles, headings, typed cells, borders, widths.
void bench_excel_libxlsxwriter_direct(benchmark::State& state) {
    Fixture& f = fixture();
    const std::string path = (f.dir / "direct.xlsx").string();
    const rt::String names[4] = {u"c0", u"c1", u"c2", u"c3"};
    for (auto _ : state) {
        lxw_workbook* book = workbook_new(path.c_str());
        lxw_worksheet* ws = workbook_add_worksheet(book, nullptr);
        // Formats belong to their workbook and are freed with it, so they are created anew in each
        // iteration.
        lxw_format* title = workbook_add_format(book);
        format_set_align(title, LXW_ALIGN_CENTER);
        format_set_align(title, LXW_ALIGN_VERTICAL_CENTER);
        format_set_font_size(title, 20);
        lxw_format* heading = workbook_add_format(book);
        format_set_border(heading, LXW_BORDER_THIN);
        format_set_align(heading, LXW_ALIGN_CENTER);
        lxw_format* text = workbook_add_format(book);
        format_set_border(text, LXW_BORDER_THIN);
        // "@" is Excel's text format, which keeps cell contents as typed instead of reading them
        // as numbers.
        format_set_num_format(text, "@");
        lxw_format* cell = workbook_add_format(book);
        format_set_border(cell, LXW_BORDER_THIN);
        lxw_format* date = workbook_add_format(book);
        format_set_border(date, LXW_BORDER_THIN);
        format_set_num_format(date, "yyyy-mm-dd");
        worksheet_merge_range(ws, 0, 0, 0, kColumns - 1, "bench", title);
        worksheet_merge_range(ws, 1, 0, 1, kColumns - 1, "sub", nullptr);
        for (lxw_col_t c = 0; c < kColumns; ++c) {
            // The first four columns also get the text format as their default; a null format
            // leaves the others at the workbook default.
            worksheet_set_column(ws, c, c, 10, c < 4 ? text : nullptr);
            worksheet_write_string(ws, 2, c, "列", heading);
        }
        for (int r = 1; r <= kRows; ++r) {
            // Sheet rows count from 0, with titles in 0 and 1 and headings in 2, so r = 1 lands in
            // row 3 and the last data row is 100,002.
            const auto row = static_cast<lxw_row_t>(r + 2);
            for (int c = 0; c < 4; ++c)
                worksheet_write_string(ws, row, static_cast<lxw_col_t>(c),
                                       f.report->get_item_string(r, names[c]).to_utf8().c_str(), text);
            worksheet_write_number(ws, row, 4, r * 0.07, cell);
            worksheet_write_number(ws, row, 5, r * 0.13, cell);
            worksheet_write_number(ws, row, 6, r % 50, cell);
            lxw_datetime dt{2026, 12, 1 + r % 28, 0, 0, 0};
            worksheet_write_datetime(ws, row, 7, &dt, date);
        }
        // The summary row follows the data, at 100,003. Its cells are empty and are written only
        // to carry their borders.
        for (lxw_col_t c = 0; c < kColumns; ++c) worksheet_write_blank(ws, kRows + 3, c, c ? cell : text);
        // Closing is what assembles and writes the file, so it has to stay inside the timed loop.
        // It also frees the workbook with its sheets and formats.
        workbook_close(book);
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(bench_excel_libxlsxwriter_direct)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
