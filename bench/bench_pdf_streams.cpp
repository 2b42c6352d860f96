// The compression of PDF page streams: the streams of 50 report pages (a grouped bill's worth of texts,
// lines and fills), inflated from the file PdfDocument wrote, deflated again at no compression, the fastest
// level and zlib's default level, with the bytes each leaves.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/pdf_document.h"
#include "platform/render/testing/offscreen.h"

namespace {

// Writes the sample pages to a temporary file, reads it back whole and cuts out what lies between
// each "stream" and "endstream". Only pieces that inflate and then begin with "/" are kept, so
// fonts and other streams of the file stay out of the measurement.
std::vector<std::string> page_streams() {
    render::testing::start_offscreen();
    const auto path = std::filesystem::temp_directory_path() / "bench_pdf_streams.pdf";
    {
        render::PdfDocument pdf(path.string(), 3627, 4490);
        rt::ReportFont font;
        font.face = u"黑体";
        font.height = -9;
        for (int page = 0; page < 50; ++page) {
            // The document starts with its first page open, so only later pages ask for a new one.
            if (page > 0) pdf.new_page();
            rt::ReportPainter& p = pdf.painter();
            for (int row = 0; row < 60; ++row) {
                const int y = 200 + row * 68;
                // Runs from 1 to 3,000 over the pages (page 49, row 59 gives 49 * 60 + 59 + 1), so
                // no page repeats another's numbers.
                const int n = page * 60 + row + 1;
                p.fill({40, y, 3000, 64}, 16777215);
                p.draw_text({40, y, 300, 56}, rt::String::from_utf8(std::to_string(n)), font, 0, 0);
                p.draw_text({360, y, 1300, 56}, rt::String::from_utf8("商品 " + std::to_string(n) + " Widget"), font, 0,
                            0);
                p.draw_text({1900, y, 500, 56}, rt::String::from_utf8(std::to_string(n % 500) + ".25"), font, 0, 0);
                p.draw_text({2400, y, 600, 56}, rt::String::from_utf8(std::to_string(n * 37 % 10000) + ".50"), font, 0,
                            0);
                p.draw_line({40, y + 64}, {3000, y + 64}, {0, 5, 0});
            }
        }
        // The file must be complete and the document gone before it is read below, hence the
        // enclosing block.
        pdf.finish();
    }
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    std::vector<std::string> streams;
    for (std::size_t at = file.find("stream\n"); at != std::string::npos; at = file.find("stream\n", at)) {
        const std::size_t begin = at + 7;
        const std::size_t end = file.find("endstream", begin);
        if (end == std::string::npos) break;
        // Room for 16 MiB inflated; a stream that needs more makes uncompress fail and is left
        // out. size goes in as this capacity and comes back as the inflated length.
        std::string out(16 << 20, '\0');
        uLongf size = static_cast<uLongf>(out.size());
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(file.data() + begin),
                       static_cast<uLong>(end - begin)) == Z_OK &&
            out.compare(0, 1, "/") == 0) {
            out.resize(size);
            streams.push_back(std::move(out));  // page contents start with their graphics state
        }
        // Searching on from begin instead would match the "stream" inside "endstream" and take the
        // bytes between two objects for a stream.
        at = end + 9;  // past "endstream"
    }
    return streams;
}

void BM_DeflatePageStreams(benchmark::State& state) {
    // Made on the first call only and shared by the three levels, so they all pack the same bytes
    // and the making is never timed.
    static const std::vector<std::string> streams = page_streams();
    const int level = static_cast<int>(state.range(0));
    // Zeroed at the start of each round, so the counters give the bytes of one round however many
    // are run.
    double in = 0, out = 0;
    for (auto _ : state) {
        in = out = 0;
        for (const std::string& s : streams) {
            // compressBound is zlib's worst case, so even level 0, which leaves slightly more than
            // it was given, fits. The buffer is allocated anew for each stream, inside the timed
            // part.
            std::vector<Bytef> packed(compressBound(static_cast<uLong>(s.size())));
            uLongf size = static_cast<uLongf>(packed.size());
            compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(s.data()), static_cast<uLong>(s.size()),
                      level);
            in += static_cast<double>(s.size());
            out += static_cast<double>(size);
        }
        benchmark::DoNotOptimize(out);
    }
    state.counters["pages"] = static_cast<double>(streams.size());
    state.counters["MiB_in"] = in / (1 << 20);
    state.counters["MiB_out"] = out / (1 << 20);
}
BENCHMARK(BM_DeflatePageStreams)->Arg(0)->Arg(1)->Arg(Z_DEFAULT_COMPRESSION)->Unit(benchmark::kMillisecond);

}  // namespace
