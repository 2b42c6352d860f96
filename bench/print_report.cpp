// A whole process printing a grouped sales report: rows made in memory, DataWindow::print to the built-in
// PDF printer; prints the wall time of the print and the process's peak memory.
//
//   print_report [ROWS=10000] [FOLDER=/tmp/print_report]
//
// The report: 6 columns, a group by department with header and trailer (count and sum), a grand total,
// a page footer "第 N 页 / 共 M 页", A4, 黑体 (Noto Sans CJK) 9 pt.
//
// Notes (release build, a shared 15-core machine under load 12-33, so wall times wander; the process's CPU
// time of the print is the steadier figure). The path before texts were shaped once, built from main and
// run alternately with this one (same binary source):
//   10,000 rows, 8 runs of each: before 0.99-1.58 s CPU (median 1.04 s), 43.6 MiB peak (30.5 MiB of it
//     before printing); after 0.82-1.31 s CPU (median 0.96 s), 44.4 MiB; the same 160 pages and 1.9 MiB of PDF, every
//     word at the same place (pdftotext -bbox) and the same page images.
//   100,000 rows: before 11.7 s CPU, 102.1 MiB peak; after 8.7 s CPU, 103.3 MiB, 18.5 MiB of PDF. 86 MiB of
//     the peak are the rows before printing; printing itself adds 13-17 MiB at either size.
//   Instructions under callgrind, 10,000 rows: 10.46 G before, 8.25 G after. Shares of the process after
//   (before): display lists 12.2 % (25.5 %), of it laying out texts 8.4 % (14.3 %) and measuring lines
//   6.5 % (11.2 %); attribute look-ups by name 0 % (5.6 %); painting 58.3 % (51.2 %), of it texts drawn
//   whole by Qt 32.2 % (43.9 %), Qt's shaping 13.2 % (19.3 %), clipping a text to its box 13.1 % (10.3 %)
//   and its restore 5.6 % (4.4 %), filling backgrounds 5.0 % (4.0 %); deflating page streams 25.1 %
//   (19.8 %), at zlib's default level, which Qt's writer cannot be told to change.
// Row buffers packed (16 bytes an item, texts of up to 7 units in place, the changed flags inside), against
// the rows as vectors of values and flags, the same machine, runs alternated:
//   100,000 rows: peak 103.0 MiB before, 58.8 MiB after (/usr/bin/time: 58.3 MiB); before printing 86.2 MiB
//     before, 42.0 MiB after, of which about 24 MiB are the process without rows: the rows take 18 MiB
//     instead of 62 MiB (186 bytes a row instead of 650); print 9.8 s before, 9.4 s after.
//   10,000 rows: peak 44.4 MiB before, 40.0 MiB after (30.5 and 26.2 before printing); CPU of the print
//     in 5 alternated runs 0.85-1.37 s before (median 1.32 s), 1.06-1.52 s after (median 1.27 s), the
//     load at 9-11. Instructions under callgrind: print 8.023 G before, 8.040 G after (+0.2 %); the same
//     PDF (pdftotext -bbox identical but for the creation time).
// Every text drawn into PDF from its shaped glyphs and held back, a band's texts of one font and colour
// drawn as one glyph run under one cut, fills and lines held and drawn together, page streams deflated at
// zlib's fastest level; against the build just above (the same binary, the render library of that build
// swapped in), runs alternated, the machine under load 19-23 (so both take about twice the CPU of an idle
// machine):
//   10,000 rows, 3 runs of each: print CPU 2.38-2.63 s before (median 2.54 s), 1.19-1.24 s after (median
//     1.23 s), 2.07x; peak 39.8-39.9 MiB before, 39.6-39.7 MiB after; PDF 1.9 MiB before, 1.1 MiB after
//     (0.9 MiB with the default level); the same 160 pages, pdftotext -bbox the same but one coordinate in
//     its sixth decimal, page images at 150 dpi the same but for some hundred antialiased edge pixels one
//     level (1/255) apart.
//   100,000 rows, 3 runs of each: print CPU 23.8-26.1 s before (median 25.1 s), 11.7-12.6 s after (median
//     12.5 s), 2.0x; peak 58.5-58.9 MiB before, 58.4-58.5 MiB after; PDF 18.5 MiB before, 11.1 MiB after.
//   Instructions under callgrind, whole process, 10,000 rows: 8.18 G before, 4.24 G after (1.93x); by
//     steps: glyph runs held by band 6.18 G, layouts keeping their glyphs and held texts looked up by run
//     4.95 G, fills and lines held 4.71 G, the fastest deflate level 4.19 G, held shapes in short batches
//     4.24 G.
//   Shares of the process after: display lists 22.7 % (laying out texts 16.2 %, of it measuring lines
//     12.6 %); painting 62.0 %: shaping texts for their glyphs 26.7 %, Qt's writer turning the held glyph
//     runs into PDF 16.1 % (a position and a glyph written out one by one for every glyph), cutting runs to
//     their bands 4.4 %, held fills and lines 4.2 %; deflating page streams 7.8 %; the rows and the rest
//     7.5 %. What is left is mostly shaping twice: the measurer shapes a text for its width and the painter
//     shapes it again for its glyphs, both at 1200 dpi.
// The own PDF writer (page content from the shaped glyph runs, one text object for a row of texts, moves
// by Td, no white fill over nothing drawn, fonts embedded as HarfBuzz subsets with ToUnicode maps, a CJK
// face as its bare CFF subset, streams deflated at level 3) against Qt's writer as main has it, and the
// floor (bench/print_floor.cpp: HarfBuzz shaping once, one operator a text, deflate, the font not
// embedded), runs alternated in one session, the machine under load 9-18:
//   10,000 rows, 7 runs of each: print CPU main 0.447-0.753 s (median 0.507 s), own writer 0.250-0.460 s
//     (median 0.263 s), 1.93x; the floor's whole process 0.142-0.231 s CPU (median 0.156 s); peak 39.8 MiB
//     main, 45.3 MiB own (the fonts' files are mapped to subset them); PDF 1.1 MiB main, 0.8 MiB own.
//   Whole process (/usr/bin/time, 5 runs of each, load 6-14): main 0.45-0.56 s wall (median 0.49 s), own
//     writer 0.28-0.37 s (median 0.29 s), 1.69x; the floor 0.14-0.18 s (median 0.15 s), 1.93x under it.
//   Instructions under callgrind, whole process, 10,000 rows: main 4.23 G, own writer 2.60 G (1.63x), the
//     floor 1.62 G (the own writer is 1.60x the floor). By steps: the own writer 3.30 G, bare CFF subsets
//     3.12 G, right-aligned and centred texts that surely fit placed by the painter (shaped once) 2.60 G.
//     Of the last: Qt shaping the painted texts 1.17 G (45 %), deflating 0.21 G, subsetting 0.10 G.
//   100,000 rows (before the bare CFF subsets): print 3.11 s own, 4.48 s main; PDF 8.6 MiB own, 11.1 MiB
//     main. 1,000,000 rows: print 31.3 s (linear), peak 249.7 MiB of which 200 MiB are the rows before
//     printing, PDF 84.6 MiB.
//   cairo's PDF surface (print_floor ... cairo: the same shaped texts through cairo_show_text_glyphs, its
//     own subsetting) took 0.54-0.66 s for what the floor writes in 0.21-0.23 s: 2.6x, far from the 10 %
//     that would make it the writer.
//   Wrapping (bench_pages BM_LayOutWrappedTexts/1, 10,000 texts of ~90 characters, half of them Chinese of
//     ~45): 420 ms before; 337 ms with a text over 64 characters shaped once for all its breaks, not
//     measured whole first; 251 ms with the shaped glyphs kept for the break positions (Qt shaped the line
//     again for them); 219 ms with texts over 32 characters shaped once. Shaping each once whole
//     (BM_ShapeLongTextsOnce) takes 99 ms: wrapping is 2.2x that.
// Painted texts shaped with HarfBuzz straight over the faces' files the writer embeds (each run of one
// script alone, advances cut to 64ths of a dot as Qt's engine gives them; Qt's layout kept for texts in
// italics, with a character the face lacks, right to left, or with ink past their end), against the own
// writer above (its render library swapped in), runs alternated in one session, load 7-14:
//   Instructions under callgrind, whole process, 10,000 rows: 2.60 G before, 2.16 G after, 2.10 G with
//     the face looked up only for characters HarfBuzz could stand in for (main 4.23 G: 2.02x; the floor
//     1.62 G: 1.29x under it). Shaping the painted texts 0.64 G (HarfBuzz itself 0.46 G) instead of
//     1.17 G; no text of the report is laid out by Qt for painting any more.
//   Whole process (/usr/bin/time, 7 runs of each): main 0.42-0.51 s wall (median 0.43 s), before
//     0.26-0.29 s (median 0.26 s), after 0.22-0.23 s (median 0.22 s): 1.95x main; the floor 0.13-0.14 s
//     (median 0.13 s), 1.69x under it; again at 2.10 G, load 10-12: main median 0.46 s, before 0.31 s,
//     after 0.26 s (1.77x main), the floor 0.17 s (1.53x under it). Print CPU 0.189 s after, 0.253 s before; peak 48.8
//     MiB after, 45.6 MiB before (the face's file mapped for shaping too); PDF 0.84 MiB after, 0.84 MiB before, the
//     same words at the same places but a text of two scripts placed as one run (0.004 pt apart).
//   Wrapping (bench_pages, same session, 3 runs of each): the cursor positions of a long line measured
//     with HarfBuzz directly where they match Qt's layout: BM_LayOutWrappedTexts/1 180-185 ms before,
//     103-118 ms after; BM_ShapeLongTextsOnce (Qt shaping each text once whole) 89-93 ms: wrapping is
//     1.2x that (2.0x before).
// Each text shaped once per print: the measurer's widths shaped with HarfBuzz directly where it gives Qt's
// width, and the lines it shapes handed to the painter, which draws a line from them whole or cut out of a
// shaped paragraph where HarfBuzz finds both ends safe to break; a run of one script shaped once per face
// once it is seen twice (the items' "Widget"); a run of printable ASCII or CJK ideographs none of whose
// glyphs a lookup of its script's shaping starts at placed as its own glyphs without HarfBuzz (the row
// numbers); advances and ink boxes kept by glyph; a clipped text's font and colour set before its q, not
// again inside it; numbers written without libm's rounding; a bare CFF subset planned over the face's CFF
// table alone, not its whole character map; check boxes, column names and barcode faces told once an
// object, not once a row. Against the build just above (its binary and libraries kept aside) and old main
// (Qt's writer: the commit before the own writer, built in /tmp), runs alternated in one session, load 1-2
// (this machine took some 1.5x the times above for the same binary):
//   Instructions under callgrind, whole process, 10,000 rows: before 2.10 G, after 1.63 G (1.29x); old main
//     4.26 G: 2.61x; the floor 1.62 G (after is 1.01x it). By steps: runs shaped once and the measurer's
//     lines kept 2.01 G; clipped texts' state before their q, plans, barcode faces, the line height 1.86 G;
//     runs kept once seen twice, numbers, bare CFF subsets 1.72 G; the painter's barcode faces 1.70 G; ink
//     boxes by glyph 1.68 G; plain runs 1.63 G. Shares at 1.68 G: painting 51.7 % (shaping 32.1 %, HarfBuzz
//     itself 18.4 %, writing the glyphs 8.3 %, clip paths 3.3 %), display lists 21.5 % (the items' texts
//     10.0 %, laying texts out 8.8 %), deflating 12.5 %, the rows 7.4 %, start-up (linking, fontconfig,
//     Qt's font database) about 7 %.
//   Whole process (/usr/bin/time, 11 runs of each): old main 0.63-0.81 s wall (median 0.69 s), before
//     0.31-0.42 s (median 0.34 s), after 0.26-0.47 s (median 0.29 s), the floor 0.19-0.30 s (median 0.22
//     s); paired by round: old main / after 1.72-2.54x (median 2.39x), before / after median 1.17x, after /
//     floor median 1.37x. Print CPU medians: old main 0.63 s, before 0.28 s, after 0.23 s. An earlier
//     series at 1.68 G, load 1-2: old main / after median 2.55x, before / after 1.14x. The wall falls less
//     than the instructions: what is left is mostly HarfBuzz over the CJK face's tables (cache misses more
//     than instructions), page faults and start-up (0.07 s for a report of no rows, 0.04 s of it linking
//     Qt and reading fontconfig's files). Peak 48.7 MiB, the same; 4,650 page faults (4,950 before).
//   The same PDF: pdftotext -bbox identical, page images at 150 dpi identical on all 160 pages, qpdf --check
//     clean, both faces embedded as subsets; the content streams differ only where a clipped text's font
//     and colour now stand before its q (0.81 MiB of PDF, 0.84 MiB before).
//   Wrapped texts (bench_pages BM_WrappedTextsToPdf: the 10,000 long texts laid out and drawn into PDF), at
//     1.68 G above: 2.87 G instructions before, 2.19 G after (1.31x); the painter's drawing 0.90 G before,
//     0.33 G after (no line shaped again: HarfBuzz 1.73 G before, 1.10 G after, all of it the measurer's).
//     BM_ShapeLongTextsOnce (widths now shaped with HarfBuzz directly) 1.61 G before, 1.37 G after.
// Page streams deflated on a thread beside the painter (each written when the next stream comes), against
// the build just above, old main and the floor, 2 series of 11 rounds alternated, load 2-10:
//   Whole process wall, medians: old main 0.83 s and 0.87 s, before 0.31 s and 0.31 s, after 0.28 s and
//     0.29 s, the floor 0.22 s and 0.23 s; paired by round: old main / after 2.88x and 2.68x (before: 2.39x
//     and 2.52x), before / after 1.07x in both, after / floor 1.30x and 1.29x. User CPU median 0.31 s after,
//     0.28 s before (the deflating thread's start and its copy of the page). The same PDF (pdftotext -bbox
//     identical, qpdf --check clean, 847,208 bytes). 1,000,000 rows: peak 251.0 MiB (250.2 MiB before), 200.4
//     MiB of it before printing.
// A band's group level in two bytes, so a band instance of the body flow takes 12 bytes instead of 16:
//   1,000,000 rows: peak 246.3 MiB (251.0 MiB before), print CPU 35.3 s (33.8 s before, the machine busier);
//     the same PDF at 10,000 rows.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/process_usage.h"
#include "platform/engine/datawindow/datawindow.h"
#include "platform/render/report_measurer.h"
#include "platform/render/testing/offscreen.h"
#include "platform/spool/builtin_printer.h"

namespace {

const char* const kReport =
    "datawindow(processing=0 print.paper.size=9 print.orientation=2 print.documentname=\"sales\" )\r\n"
    "header(height=120 )\r\nsummary(height=64 )\r\nfooter(height=64 )\r\ndetail(height=64 )\r\n"
    "table(column=(type=char(20) name=dept dbname=\"dept\" ) column=(type=long name=no dbname=\"no\" ) "
    "column=(type=char(40) name=item dbname=\"item\" ) column=(type=char(10) name=unit dbname=\"unit\" ) "
    "column=(type=decimal(2) name=price dbname=\"price\" ) column=(type=decimal(2) name=amount dbname=\"amount\" ) )\r\n"
    "group(level=1 header.height=68 trailer.height=68 by=(\"dept\" ) )\r\n"
    "text(name=title_t band=header x=10 y=10 width=2000 height=80 text=\"销售清单\" font.face=\"黑体\" font.height=-14 )\r\n"
    "line(name=l_1 band=header x1=0 y1=110 x2=3300 y2=110 pen.width=5 )\r\n"
    "column(name=dept band=header.1 id=1 x=10 y=6 width=1000 height=56 font.face=\"黑体\" font.height=-9 font.weight=700 )\r\n"
    "column(name=no band=detail id=2 x=10 y=4 width=300 height=56 font.face=\"黑体\" font.height=-9 alignment=1 )\r\n"
    "column(name=item band=detail id=3 x=340 y=4 width=1300 height=56 font.face=\"黑体\" font.height=-9 )\r\n"
    "column(name=unit band=detail id=4 x=1660 y=4 width=200 height=56 font.face=\"黑体\" font.height=-9 alignment=2 )\r\n"
    "column(name=price band=detail id=5 x=1880 y=4 width=500 height=56 font.face=\"黑体\" font.height=-9 alignment=1 format=\"#,##0.00\" )\r\n"
    "column(name=amount band=detail id=6 x=2400 y=4 width=600 height=56 font.face=\"黑体\" font.height=-9 alignment=1 format=\"#,##0.00\" border=4 )\r\n"
    "column(name=dept_d band=detail id=1 x=3020 y=4 width=280 height=56 font.face=\"黑体\" font.height=-9 )\r\n"
    "text(name=sum_t band=trailer.1 x=340 y=6 width=400 height=56 text=\"小计\" font.face=\"黑体\" font.height=-9 )\r\n"
    "compute(name=cnt_c band=trailer.1 x=760 y=6 width=400 height=56 expression=\"count(item for group 1)\" font.face=\"黑体\" font.height=-9 alignment=1 )\r\n"
    "compute(name=sum_c band=trailer.1 x=2400 y=6 width=600 height=56 expression=\"sum(amount for group 1)\" format=\"#,##0.00\" font.face=\"黑体\" font.height=-9 alignment=1 )\r\n"
    "text(name=total_t band=summary x=340 y=6 width=400 height=56 text=\"合计\" font.face=\"黑体\" font.height=-9 )\r\n"
    "compute(name=total_c band=summary x=2400 y=6 width=600 height=56 expression=\"sum(amount for all)\" format=\"#,##0.00\" font.face=\"黑体\" font.height=-9 alignment=1 )\r\n"
    "compute(name=page_c band=footer x=1000 y=4 width=1200 height=56 expression=\"'第 ' + string(page()) + ' 页 / 共 ' + string(pageCount()) + ' 页'\" font.face=\"黑体\" font.height=-9 alignment=2 )\r\n";

class BuiltinService final : public rt::PrintService {
public:
    explicit BuiltinService(std::filesystem::path folder) : printer_(std::move(folder)) {}
    std::unique_ptr<rt::PrintJob> start(const rt::PrintRequest& request, rt::String& error) override {
        return printer_.start(request, error);
    }

private:
    spool::BuiltinPrinter printer_;
};

}  // namespace

int main(int argc, char** argv) {
    const long rows = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    const std::filesystem::path folder = argc > 2 ? argv[2] : "/tmp/print_report";
    render::testing::start_offscreen();
    std::filesystem::remove_all(folder);
    auto service = std::make_shared<BuiltinService>(folder);
    dw::DataWindow report{rt::ReportEnvironment{}, {std::make_shared<render::ReportMeasurer>(), service}};
    if (report.create(rt::String::from_utf8(kReport), nullptr) != 1) {
        std::fprintf(stderr, "the report does not load\n");
        return 1;
    }
    const char* const units[] = {"件", "箱", "kg", "米"};
    for (long r = 1; r <= rows; ++r) {
        report.insert_row(0);
        const auto row = static_cast<std::int32_t>(r);
        report.set_item(row, u"dept", rt::String::from_utf8("部门 " + std::to_string((r - 1) / 100 + 1)));
        report.set_item(row, u"no", rt::Value(static_cast<std::int32_t>(r)));
        report.set_item(row, u"item", rt::String::from_utf8("商品 " + std::to_string(r) + " Widget"));
        report.set_item(row, u"unit", rt::String::from_utf8(units[r % 4]));
        report.set_item(row, u"price", rt::Value(static_cast<double>(r % 500) + 0.25));
        report.set_item(row, u"amount", rt::Value(static_cast<double>(r * 37 % 10000) + 0.5));
    }
    const double before = bench::peak_mib();
    const double cpu_before = bench::cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    const std::int32_t answer = report.print(false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = bench::cpu_seconds() - cpu_before;
    std::uintmax_t bytes = 0;
    for (const auto& f : std::filesystem::directory_iterator(folder)) bytes += f.file_size();
    std::printf("rows %ld  print %d  %.3f s (cpu %.3f s)  peak %.1f MiB (%.1f before printing)  pdf %.1f MiB\n", rows,
                answer, seconds, cpu, bench::peak_mib(), before, static_cast<double>(bytes) / (1024.0 * 1024.0));
    if (answer != 1) std::fprintf(stderr, "%s\n", report.print_error().to_utf8().c_str());
    return answer == 1 ? 0 : 1;
}
