// Layout text parse and serialise throughput (MB counted as UTF-8 bytes) at four sizes, and Modify of N
// clauses on a layout of N objects.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "platform/engine/datawindow/datawindow.h"
#include "platform/engine/syntax/parse.h"
#include "platform/engine/syntax/serialise.h"

namespace {

// Generates layout texts with a chosen number of objects and times parsing them, writing them back
// and changing them through Modify. make_layout fills four templates in turn, then sends the text
// through the parser and serialiser, so the benchmarks start from the form the serialiser writes.
// BM_ModifyClauses depends on that same turn of four, because its clauses address objects by the
// name prefix belonging to each index. Parsing and serialising are fitted against bytes, Modify
// against the number of objects.
std::u16string num(std::int64_t n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// The objects of the layout in turn, `@` standing for the object's number.
constexpr std::u16string_view kObjects[] = {
    u"text(name=t_@ visible=\"1\" band=header x=@ y=8 width=300 height=60 text=\"标题 @ ~\"引号~\"\" alignment=2 "
    u"border=0 color=0 background.mode=1 background.color=536870912 font.face=\"宋体\" font.height=-9 "
    u"font.weight=400)\r\n",
    u"column(name=c_@ visible=\"1\" band=detail id=2 x=@ y=4 width=150 height=60 tabsequence=10 "
    u"format=\"#,##0.00\" edit.limit=0 edit.autoselect=yes "
    u"background.color=\"16777215~tif(getrow()=currentrow(),rgb(255,126,0),rgb(255,255,255))\")\r\n",
    u"compute(name=k_@ visible=\"1\" band=trailer.1 x=@ y=4 width=150 height=60 "
    u"expression=\"sum(amount for group 1)\" format=\"[general]\" alignment=1)\r\n",
    u"line(name=l_@ visible=\"1\" band=header x1=0 y1=@ x2=500 y2=@ pen.style=0 pen.width=5 pen.color=0)\r\n",
};

// A layout of `objects` objects of the common types, two groups and a few result-set columns.
rt::String make_layout(std::int64_t objects) {
    std::u16string t =
        u"datawindow(units=0 processing=0 color=16777215 zoom=100)\r\nheader(height=200 color=536870912)\r\n"
        u"summary(height=0)\r\nfooter(height=50)\r\ndetail(height=100)\r\n"
        u"table(column=(type=char(20) name=dept dbname=\"dept\") column=(type=decimal(2) name=amount "
        u"dbname=\"amount\") retrieve=\"SELECT dept, amount FROM t_bill\")\r\n"
        u"group(level=1 header.height=80 trailer.height=70 by=(\"dept\") header.color=536870912 "
        u"trailer.color=536870912 sort=\"dept A \")\r\n";
    for (std::int64_t i = 0; i < objects; ++i) {
        const std::u16string n = num(i);
        // Index 5 takes the second template and yields name=c_5 with x=5; the number keeps the
        // names unique.
        for (const char16_t c : kObjects[i % 4]) {
            if (c == u'@') t += n;
            else t += c;
        }
    }
    auto parsed = dw::parse_layout(t);
    return dw::serialise(*parsed.layout);
}

// Layouts of 250 to 16,000 objects, in milliseconds, linear in their bytes.
void layout_sizes(benchmark::internal::Benchmark* b) {
    // The linear fit uses the value each benchmark hands to SetComplexityN, not the argument
    // listed here.
    b->Arg(250)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

void BM_ParseLayout(benchmark::State& state) {
    const rt::String text = make_layout(state.range(0));
    // Counted once, outside the timing. The parser reads UTF-16, so a Chinese character is one
    // unit to it but three bytes in this figure.
    const auto bytes = static_cast<std::int64_t>(text.to_utf8().size());
    for (auto _ : state) {
        // The result is released at the end of each pass, so the time includes freeing the layout.
        auto parsed = dw::parse_layout(text.view());
        benchmark::DoNotOptimize(parsed.layout);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetComplexityN(bytes);
}
BENCHMARK(BM_ParseLayout)->Apply(layout_sizes);

void BM_SerialiseLayout(benchmark::State& state) {
    const rt::String text = make_layout(state.range(0));
    const auto bytes = static_cast<std::int64_t>(text.to_utf8().size());
    // Parsed once before the loop, leaving only the writing to be timed.
    auto parsed = dw::parse_layout(text.view());
    for (auto _ : state) {
        rt::String out = dw::serialise(*parsed.layout);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetComplexityN(bytes);
}
BENCHMARK(BM_SerialiseLayout)->Apply(layout_sizes);

// One Modify of N assignments and creates on a layout of N objects (the canvas's initialisation).
void BM_ModifyClauses(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    const rt::String layout = make_layout(n);
    std::u16string text;
    for (std::int64_t i = 0; i < n; ++i) {
        const std::u16string k = num(i);
        // The cases follow the template order in make_layout; reordering one without the other
        // would address names that do not exist. Index 4 gives "t_4.x=5 t_4.font.weight='700' ",
        // and the closing space separates it from the next clause. With n = 500 there are 125 of
        // each case and, as the first holds two assignments, 625 clauses.
        switch (i % 4) {
            case 0: text += u"t_" + k + u".x=" + num(i + 1) + u" t_" + k + u".font.weight='700' "; break;
            case 1: text += u"c_" + k + u".background.color='67108864' "; break;
            case 2:
                text += u"create rectangle(band=foreground name=sz__dot_" + k + u" x=1 y=1 width=9 height=9) ";
                break;
            default: text += u"l_" + k + u".y2=" + k + u" "; break;
        }
    }
    const rt::String modify(text);
    for (auto _ : state) {
        // Each pass needs a fresh report, because the text creates named objects and would
        // otherwise meet its own from the pass before. Building it is kept out of the time.
        state.PauseTiming();
        dw::DataWindow report({});
        report.create(layout, nullptr);
        state.ResumeTiming();
        benchmark::DoNotOptimize(report.modify(modify));
        // Reading the whole syntax back is part of the measured work.
        benchmark::DoNotOptimize(report.describe(u"DataWindow.Syntax"));
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ModifyClauses)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
