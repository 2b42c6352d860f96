// Capital amounts and pinyin initials over a megabyte of text, in MB/s of input text.
#include <benchmark/benchmark.h>

#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/value/string.h"
#include "shared/chinese/capital_amount.h"
#include "shared/chinese/gb_codes.h"

namespace {

// Amounts whose texts ("123456.78") add up to about 1 MB.
const std::vector<rt::Decimal>& amounts(std::int64_t& text_bytes) {
    static std::int64_t bytes = 0;
    static const std::vector<rt::Decimal> list = [] {
        std::vector<rt::Decimal> out;
        std::uint64_t x = 88172645463325252ull;
        while (bytes < (1 << 20)) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            const rt::Decimal d(static_cast<std::int64_t>(x % 99999999999ull), 2);
            bytes += static_cast<std::int64_t>(rt::text::to_text(d).size());
            out.push_back(d);
        }
        return out;
    }();
    text_bytes = bytes;
    return list;
}

void bench_chinese_capital_amounts(benchmark::State& state) {
    std::int64_t bytes = 0;
    const auto& list = amounts(bytes);
    for (auto _ : state)
        for (const auto& d : list) benchmark::DoNotOptimize(kest::capital_amount(d, u'万'));
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(bench_chinese_capital_amounts)->Unit(benchmark::kMillisecond);

void bench_chinese_pinyin_initials(benchmark::State& state) {
    // 1 MB of UTF-16 text: Chinese names and words with Latin letters, digits and punctuation between them.
    const std::u16string piece = u"张三 北京市朝阳区 ABC-123，销售清单：微波炉、电冰箱 ";
    std::u16string text;
    while (text.size() * 2 < (1u << 20)) text += piece;
    const rt::String s(text);
    f_getpy(u"中");  // the code table is built once, before timing
    for (auto _ : state) benchmark::DoNotOptimize(f_getpy(s));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * 2));
}
BENCHMARK(bench_chinese_pinyin_initials)->Unit(benchmark::kMillisecond);

void bench_chinese_area_codes(benchmark::State& state) {
    std::u16string text;
    while (text.size() * 2 < (1u << 20)) text += u"中华人民共和国北京上海广州";
    const rt::String s(text);
    gf_quweima(u"中");
    for (auto _ : state) benchmark::DoNotOptimize(gf_quweima(s));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * 2));
}
BENCHMARK(bench_chinese_area_codes)->Unit(benchmark::kMillisecond);

}  // namespace
