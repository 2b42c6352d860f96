// The printer layer: listing 50 CUPS queues with their papers and bins through the spooler functions
// against the same libcups calls made directly, and the best-zoom search on a report of 100 columns.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include <cups/cups.h>
#include <sys/socket.h>

#include "platform/engine/engine.h"
#include "platform/render/testing/offscreen.h"
#include "platform/runtime/object/object.h"
#include "platform/runtime/headless/driver.h"
#include "platform/spool/cups_backend.h"
#include "platform/spool/win/system.h"
#include "platform/spool/win/testing/fake_backend.h"
#include "platform/spool/win/testing/private_cupsd.h"
#include "shared/printer/uo_printer.h"

namespace {

constexpr int kQueues = 50;

// One private cupsd with 50 queues of the bill printer, for the whole run.
spool::win::testing::PrivateCupsd& server(std::string& failure) {
    // Both benchmarks share this server. It is started by the first call, and the outcome is kept
    // in started: empty on success, else the reason, which later calls get again without a second
    // attempt.
    static spool::win::testing::PrivateCupsd cupsd;
    static const std::string started = [] {
        std::vector<spool::win::testing::Queue> queues;
        for (int i = 1; i <= kQueues; ++i) queues.push_back({"Q" + std::to_string(i), BENCH_BILL_PPD});
        std::string why = cupsd.start(queues, "Q1");
        // Registered after cupsd is constructed, so at exit the handler runs before the destructor
        // of cupsd and stops a live object. It is registered even when the start failed.
        std::atexit([] { cupsd.stop(); });
        return why;
    }();
    failure = started;
    return cupsd;
}

// The baseline for the benchmark below: connect, list the queues, then ask each for its papers and
// bins. The connection is opened and closed in every round, so its cost is part of the figure.
void BM_ListQueuesDirectly(benchmark::State& state) {
    std::string failure;
    server(failure);
    if (!failure.empty()) return state.SkipWithError(failure.c_str());
    for (auto _ : state) {
        http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 10000, nullptr);
        cups_dest_t* dests = nullptr;
        const int n = cupsGetDests2(http, &dests);
        // Only gives the compiler a result it can't drop. It adds up the lengths of paper names
        // and the number of bins, so it is not comparable with the total of the other benchmark.
        std::size_t entries = 0;
        for (int i = 0; i < n; ++i) {
            cups_dinfo_t* info = cupsCopyDestInfo(http, &dests[i]);
            const int media = cupsGetDestMediaCount(http, &dests[i], info, CUPS_MEDIA_FLAGS_DEFAULT);
            for (int m = 0; m < media; ++m) {
                cups_size_t size{};
                if (cupsGetDestMediaByIndex(http, &dests[i], info, m, CUPS_MEDIA_FLAGS_DEFAULT, &size))
                    entries +=
                        std::strlen(cupsLocalizeDestMedia(http, &dests[i], info, CUPS_MEDIA_FLAGS_DEFAULT, &size));
            }
            // Null when the queue offers no such option, and then nothing is added. The attribute
            // belongs to info, so it is counted before info is freed and is not freed itself.
            if (ipp_attribute_t* bins = cupsFindDestSupported(http, &dests[i], info, "media-source"))
                entries += static_cast<std::size_t>(ippGetCount(bins));
            cupsFreeDestInfo(info);
        }
        cupsFreeDests(n, dests);
        httpClose(http);
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_ListQueuesDirectly)->Unit(benchmark::kMillisecond);

void BM_ListQueuesThroughTheLayer(benchmark::State& state) {
    std::string failure;
    spool::win::testing::PrivateCupsd& cupsd = server(failure);
    if (!failure.empty()) return state.SkipWithError(failure.c_str());
    spool::SpoolSettings settings;
    // Kept under the private server's own root, apart from any folder of the machine.
    settings.builtin_folder = cupsd.root() / "builtin";
    for (auto _ : state) {
        // A fresh system each round: nothing the print system answered before is reused.
        spool::win::System sys(std::make_shared<spool::win::CupsBackend>(settings));
        std::int32_t needed = 0, returned = 0;
        // The usual pair of calls: the first has no buffer and only reports the bytes needed, the
        // second fills a buffer of that size and sets returned to the number of records.
        sys.EnumPrintersA(6, nullptr, 2, nullptr, 0, needed, returned);
        spool::win::Buffer list(static_cast<std::size_t>(needed));
        sys.EnumPrintersA(6, nullptr, 2, &list, needed, needed, returned);
        std::size_t entries = 0;
        for (std::int32_t k = 0; k < returned; ++k) {
            spool::win::PrinterInfo2 r;
            // The records lie one after another, 84 bytes each, so the third (k = 2) starts at
            // byte 168. Each is copied out before its fields are read.
            std::memcpy(r.data(), list.data() + 84 * static_cast<std::size_t>(k), 84);
            const std::string name = spool::win::text_at(r.field(spool::win::PrinterInfo2::printername));
            const std::string port = spool::win::text_at(r.field(spool::win::PrinterInfo2::portname));
            // Each name takes a slot of fixed width, 64 bytes for a paper and 24 for a bin, so 30
            // papers need a buffer of 1,920 bytes.
            for (const auto& [capability, slot] : {std::pair{spool::win::kDcPaperNames, std::size_t{64}},
                                                   std::pair{spool::win::kDcBinNames, std::size_t{24}}}) {
                const std::int32_t n = sys.DeviceCapabilitiesA(name.c_str(), port.c_str(), capability, nullptr);
                // A negative count means the call failed. Without the clamp, its conversion to an
                // unsigned size would ask for an enormous buffer; the clamp on the second call
                // keeps a failure from lowering the total.
                spool::win::Buffer names(slot * static_cast<std::size_t>(std::max(n, 0)));
                entries += static_cast<std::size_t>(
                    std::max(0, sys.DeviceCapabilitiesA(name.c_str(), port.c_str(), capability, &names)));
            }
        }
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_ListQueuesThroughTheLayer)->Unit(benchmark::kMillisecond);

// A report of 100 columns, one page across only at 33 % in portrait: the whole search runs and the
// landscape retry with it.
std::string hundred_columns() {
    std::string s =
        "datawindow(processing=0 units=0 print.margin.left=110 print.margin.right=110 print.paper.size=9 "
        "print.orientation=2 )\r\nheader(height=80 )\r\nsummary(height=0 )\r\nfooter(height=0 )\r\n"
        "detail(height=80 )\r\ntable(";
    // The table has to be closed before the objects that show its columns, hence two loops. The id
    // given to a column object below is the place of its column in this list.
    for (int i = 1; i <= 100; ++i)
        s += "column=(type=char(20) name=c" + std::to_string(i) + " dbname=\"c" + std::to_string(i) + "\" ) ";
    s += ")\r\n";
    for (int i = 1; i <= 100; ++i) {
        // Columns stand 100 units apart and are 90 wide: the first starts at 10, the last at 9,910
        // and ends at 10,000.
        const std::string x = std::to_string(10 + (i - 1) * 100);
        s += "text(name=c" + std::to_string(i) + "_t band=header x=" + x + " y=4 width=90 height=60 text=\"C\" )\r\n";
        s += "column(name=c" + std::to_string(i) + " band=detail id=" + std::to_string(i) + " x=" + x +
             " y=4 width=90 height=60 )\r\n";
    }
    return s;
}

// Runs on a fake print backend, so it needs no cupsd. The locals are destroyed in reverse order:
// the printer object goes before the system it was used with, and the driver goes last.
void BM_BetterScaleOf100Columns(benchmark::State& state) {
    render::testing::start_offscreen();
    rt::testing::Driver driver;
    dw::register_engine();
    spool::win::ScopedSystem scope(std::make_shared<spool::win::testing::FakeBackend>());
    const rt::Ref<uo_printer> printer = rt::create<uo_printer>();
    const std::string syntax = hundred_columns();
    for (auto _ : state) {
        // Each round gets a newly built report, so nothing one search changes in it reaches the
        // next. Parsing the syntax and adding the 50 rows are kept out of the time.
        state.PauseTiming();
        const auto report = rt::create<rt::DataWindow>();
        report->create(rt::String::from_utf8(syntax));
        for (int r = 0; r < 50; ++r) report->insert_row(0);
        state.ResumeTiming();
        benchmark::DoNotOptimize(printer->of_getbetterscale(report, 40));
    }
}
BENCHMARK(BM_BetterScaleOf100Columns)->Unit(benchmark::kMillisecond);

}  // namespace
