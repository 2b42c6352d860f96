// A function called by name through the object runtime against the same function called directly.
#include <benchmark/benchmark.h>

#include "platform/runtime/object/class_def.h"
#include "platform/runtime/object/runtime.h"

namespace {

// Times a small addition reached as a direct member call, as a member function by name, as an
// event by name and as a global function by name, plus a by-name call that carries a string. The
// class holds the member targets, and its table binds them to the names used at the call sites.
// Each benchmark opens a runtime scope before anything else. The by-name loops build their
// argument vector inside the timed region, so packing and unpacking values is part of the measured
// cost.
class u_bench : public rt::Object {
    RT_CLASS(u_bench, rt::Object)
    std::int32_t uf_add(std::int32_t al_a, std::int32_t al_b) { return al_a + al_b; }
    rt::String uf_text(const rt::String& as_a, std::int16_t ai_n) { return ai_n > 0 ? as_a : rt::String(); }
    std::int32_t ue_add(std::int32_t al_a, std::int32_t al_b) { return al_a + al_b; }
};

RT_CLASS_TABLE(u_bench) {
    // These strings are what the benchmarks look up, so a renamed entry needs the same change at
    // its call site. ue_add is bound as an event because it is reached through trigger_event
    // rather than call_function.
    return table.function(u"uf_add", &u_bench::uf_add)
        .function(u"uf_text", &u_bench::uf_text)
        .event(u"ue_add", &u_bench::ue_add);
}

std::int32_t f_bench_add(std::int32_t al_a, std::int32_t al_b) { return al_a + al_b; }

void DirectCall(benchmark::State& state) {
    rt::Runtime::Scope scope;
    auto o = rt::create<u_bench>();
    std::int32_t n = 0;
    for (auto _ : state) {
        // Together with the second DoNotOptimize, this keeps the compiler from folding the
        // additions of many iterations into one.
        benchmark::DoNotOptimize(o.get());
        n = o->uf_add(n, 1);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(DirectCall);

void FunctionByName(benchmark::State& state) {
    rt::Runtime::Scope scope;
    auto o = rt::create<u_bench>();
    std::int32_t n = 0;
    for (auto _ : state) {
        std::vector<rt::Value> args{rt::Value(n), rt::Value(std::int32_t{1})};
        n = o->call_function(u"uf_add", args).get<std::int32_t>();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(FunctionByName);

void StringFunctionByName(benchmark::State& state) {
    rt::Runtime::Scope scope;
    auto o = rt::create<u_bench>();
    const rt::String text(u"a short text of the canvas");
    for (auto _ : state) {
        // The count is built as a 16-bit value to match ai_n, and being positive it makes uf_text
        // return the text instead of an empty string.
        std::vector<rt::Value> args{rt::Value(text), rt::Value(std::int16_t{1})};
        benchmark::DoNotOptimize(o->call_function(u"uf_text", args));
    }
}
BENCHMARK(StringFunctionByName);

void EventByName(benchmark::State& state) {
    rt::Runtime::Scope scope;
    auto o = rt::create<u_bench>();
    std::int32_t n = 0;
    for (auto _ : state) {
        std::vector<rt::Value> args{rt::Value(n), rt::Value(std::int32_t{1})};
        n = o->trigger_event(u"ue_add", args).get<std::int32_t>();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(EventByName);

void GlobalFunctionByName(benchmark::State& state) {
    rt::Runtime::Scope scope;
    rt::Registry registry;
    registry.begin_library("bench");
    registry.add_function(rt::global_function(u"f_bench_add", &f_bench_add));
    // call_global is given only a name, so the registry holding f_bench_add has to be attached to
    // the runtime before the loop starts.
    scope.runtime().set_registry(&registry);
    std::int32_t n = 0;
    for (auto _ : state) {
        std::vector<rt::Value> args{rt::Value(n), rt::Value(std::int32_t{1})};
        n = rt::call_global(u"f_bench_add", args).get<std::int32_t>();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(GlobalFunctionByName);

}  // namespace
