// The print preview of the grouped bill of 100,000 rows (about 1,700 sheets): the first sheet drawn once the
// rows are there, and the repaint after a turn to the next or the prior sheet and after a change of zoom.
#include <benchmark/benchmark.h>

#include <string>

#include <QImage>
#include <QPainter>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/render/qt_painter.h"
#include "platform/render/report_measurer.h"
#include "platform/render/testing/offscreen.h"

namespace {

constexpr std::int32_t kRows = 100000;
// The preview window's report control: 4411 by 2160 layout units, some 965 by 540 pixels.
constexpr int kWidthPx = 965;
constexpr int kHeightPx = 540;

const char* kBill =
    "datawindow(processing=0 units=0 print.paper.size=9 print.orientation=2 print.margin.left=110 "
    "print.margin.right=110 print.margin.top=96 print.margin.bottom=96 )\r\n"
    "header(height=120 )\r\nsummary(height=60 )\r\nfooter(height=60 )\r\ndetail(height=68 )\r\n"
    "table(column=(type=char(20) name=dept dbname=\"dept\" ) column=(type=char(40) name=item dbname=\"item\" ) "
    "column=(type=decimal(2) name=amount dbname=\"amount\" ) )\r\n"
    "group(level=1 header.height=72 trailer.height=64 by=(\"dept\" ) )\r\n"
    "text(name=title_t band=header x=10 y=10 width=2000 height=80 text=\"销售清单\" font.height=-14 )\r\n"
    "line(name=l_1 band=header x1=0 y1=110 x2=3300 y2=110 pen.width=5 )\r\n"
    "column(name=dept band=header.1 id=1 x=10 y=6 width=1000 height=60 font.weight=700 )\r\n"
    "column(name=item band=detail id=2 x=40 y=4 width=1800 height=60 )\r\n"
    "column(name=amount band=detail id=3 x=1900 y=4 width=600 height=60 alignment=1 border=4 )\r\n"
    "text(name=sum_t band=trailer.1 x=40 y=4 width=800 height=56 text=\"小计\" )\r\n"
    "compute(name=sum_c band=trailer.1 x=1900 y=4 width=600 height=56 expression=\"sum(amount for group 1)\" )\r\n"
    "text(name=total_t band=summary x=40 y=4 width=800 height=56 text=\"合计\" )\r\n"
    "compute(name=page_t band=footer x=10 y=4 width=1200 height=56 "
    "expression=\"'第 ' + string(page()) + ' 页 共 ' + string(pageCount()) + ' 页'\" )\r\n";

// The bill with its rows, made once for all the benchmarks.
dw::DataWindow& bill() {
    static dw::DataWindow* report = [] {
        render::testing::start_offscreen();
        auto* r = new dw::DataWindow{rt::ReportEnvironment{}, {std::make_shared<render::ReportMeasurer>(), nullptr}};
        r->create(rt::String::from_utf8(kBill), nullptr);
        for (std::int32_t row = 1; row <= kRows; ++row) {
            r->insert_row(0);
            r->set_item(row, u"dept", rt::String::from_utf8("部门 " + std::to_string((row - 1) / 100 + 1)));
            r->set_item(row, u"item", rt::String::from_utf8("商品 " + std::to_string(row)));
            r->set_item(row, u"amount", rt::Value(static_cast<double>(row * 37 % 10000) + 0.5));
        }
        return r;
    }();
    return *report;
}

// One repaint of the control's face, as the screen does it: the visible part at the scroll position.
void repaint(dw::DataWindow& report, QImage& face) {
    QPainter painter(&face);
    painter.fillRect(face.rect(), Qt::white);
    render::QtPainter qt(painter, 96.0, 100.0);
    const rt::ReportPoint origin{0, std::stoi(report.describe(u"DataWindow.VerticalScrollPosition").to_utf8())};
    qt.set_origin(origin);
    report.paint(qt, {origin.x, origin.y, kWidthPx * 457 / 100, kHeightPx * 4});
}

QImage face() {
    QImage image(kWidthPx, kHeightPx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Preview on, at the first sheet, and drawn, with rows that have just changed: the pages are broken anew.
void BM_PreviewFirstSheet(benchmark::State& state) {
    dw::DataWindow& report = bill();
    QImage image = face();
    for (auto _ : state) {
        state.PauseTiming();
        report.modify(u"DataWindow.Print.Preview=no DataWindow.VerticalScrollPosition=0");
        report.set_item(1, u"amount", rt::Value(37.5));  // the item it holds
        state.ResumeTiming();
        report.modify(u"DataWindow.Print.Preview=yes DataWindow.Print.Preview.Rulers=yes");
        repaint(report, image);
    }
}
BENCHMARK(BM_PreviewFirstSheet)->Unit(benchmark::kMillisecond);

// A turn to the next or the prior sheet, in turn, with its repaint.
void BM_PreviewTurnSheet(benchmark::State& state) {
    dw::DataWindow& report = bill();
    report.modify(u"DataWindow.Print.Preview=yes DataWindow.Print.Preview.Zoom=100");
    report.scroll_to_row(kRows / 2);
    QImage image = face();
    bool forward = false;
    for (auto _ : state) {
        forward = !forward;
        if (forward) report.scroll_next_page();
        else report.scroll_prior_page();
        repaint(report, image);
    }
}
BENCHMARK(BM_PreviewTurnSheet)->Unit(benchmark::kMillisecond);

// A change of the preview zoom from the list, with its repaint; the zoom goes between 75 and 150.
void BM_PreviewZoom(benchmark::State& state) {
    dw::DataWindow& report = bill();
    report.modify(u"DataWindow.Print.Preview=yes");
    report.scroll_to_row(kRows / 2);
    QImage image = face();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        report.set_property(u"datawindow.print.preview.zoom", rt::Value(std::int32_t{wide ? 150 : 75}));
        repaint(report, image);
    }
}
BENCHMARK(BM_PreviewZoom)->Unit(benchmark::kMillisecond);

}  // namespace
