// Benchmarks of the runtime's value functions on the paths the designer runs per object and per row.
#include <benchmark/benchmark.h>

#include "platform/runtime/value/charset.h"
#include "platform/runtime/value/decimal.h"
#include "platform/runtime/value/number.h"
#include "platform/runtime/value/text.h"

namespace {

// Times five value operations singly: decimal division, decimal multiply and add, formatting by a
// mask, substring search and decoding bytes to text. Operands are built before each loop so that
// only the operation counts, and results go to DoNotOptimize so that the compiler cannot drop the
// work.
void bench_value_decimal_divide(benchmark::State& state) {
    const rt::Decimal a(1299);
    const rt::Decimal b = *rt::Decimal::parse(u"27.425");
    for (auto _ : state) benchmark::DoNotOptimize(a / b);
}
BENCHMARK(bench_value_decimal_divide);

void bench_value_decimal_multiply_add(benchmark::State& state) {
    const rt::Decimal a = *rt::Decimal::parse(u"1335.25");
    const rt::Decimal b = *rt::Decimal::parse(u"0.01");
    // Exactly, 13.3525 + 1335.25 = 1348.6025: the addends differ in their number of decimals.
    for (auto _ : state) benchmark::DoNotOptimize(a * b + a);
}
BENCHMARK(bench_value_decimal_multiply_add);

void bench_value_mask(benchmark::State& state) {
    const rt::Decimal v = *rt::Decimal::parse(u"1234.567");
    const rt::String mask(u"############0.00");
    for (auto _ : state) benchmark::DoNotOptimize(rt::text::to_text(v, mask));
}
BENCHMARK(bench_value_mask);

void bench_value_pos_in_layout(benchmark::State& state) {
    std::u16string text;
    // The repeated piece has 52 characters and never contains the searched text, so the one match
    // lies behind 104,000 characters.
    for (int i = 0; i < 2000; ++i) text += u"text(band=detail alignment=\"0\" x=\"10\" y=\"20\" name=t_";
    text += u"group(level=1";
    const rt::String s(text), find(u"group(level=");
    for (auto _ : state) benchmark::DoNotOptimize(rt::text::pos(s, find));
}
BENCHMARK(bench_value_pos_in_layout);

void bench_value_decode_stored_text(benchmark::State& state) {
    std::string layout;
    // Each line mixes ASCII with four Chinese characters, so decoding cannot treat the bytes as
    // plain ASCII.
    for (int i = 0; i < 2000; ++i) layout += "text(band=detail text=\"系统提示\" x=\"10\" y=\"20\")\r\n";
    const rt::Blob b(layout.data(), layout.size());
    for (auto _ : state) benchmark::DoNotOptimize(rt::text::decode_text(b));
}
BENCHMARK(bench_value_decode_stored_text);

}  // namespace
