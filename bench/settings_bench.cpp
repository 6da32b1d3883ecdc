// Key lookups in a large settings file: start-up reads some fifty keys, each a pass over the
// lines. Run as: build/bin/settings_bench --benchmark_out=settings.json
#include "lang/multi_language.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace versaro;

// About state.range(0) megabytes of other users' settings, then the keys looked up.
TMultiLanguage LargeSettings(long megabytes) {
    TMultiLanguage settings;
    const std::string filler = std::string(40, 'x');
    for (long size = 0, i = 0; size < megabytes << 20; ++i) {
        settings.Lines.push_back("user" + std::to_string(i) + ".LastAddress = go kjv 1 1 1 " + filler);
        size += static_cast<long>(settings.Lines.back().size()) + 2;
    }
    settings.Lines.push_back("alice.DefFontSize = 12");
    return settings;
}

void LookUpFiftyKeys(benchmark::State& state) {
    const TMultiLanguage settings = LargeSettings(state.range(0));
    for (auto _ : state)
        for (int key = 0; key < 50; ++key)
            benchmark::DoNotOptimize(settings.GetValueDef("alice.DefFontSize", "10"));
}
BENCHMARK(LookUpFiftyKeys)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
