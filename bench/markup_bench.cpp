// The legacy-markup translation on pages that once took quadratic time: runs of bare
// named anchors, and runs of unclosed inline elements broken by <BR> lines.
// Run as: build/bin/markup_bench --benchmark_out=markup.json
#include "platform/legacy_markup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace versaro;

// n anchors with nothing between them, then one line of text.
std::string BareAnchors(int n) {
    std::string page = "<html><body>";
    for (int i = 1; i <= n; ++i)
        page += "<a name=\"" + std::to_string(i) + "\">";
    return page + "text</body></html>";
}

// n lines, each opening a bold element it never closes.
std::string UnclosedBoldLines(int n) {
    std::string page = "<html><body>";
    for (int i = 0; i < n; ++i)
        page += "<b>x<br>\r\n";
    return page + "</body></html>";
}

void TranslateBareAnchors(benchmark::State& state) {
    const std::string page = BareAnchors(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TranslateLegacyMarkup(page));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TranslateBareAnchors)
    ->RangeMultiplier(4)
    ->Range(2500, 40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void TranslateUnclosedBoldLines(benchmark::State& state) {
    const std::string page = UnclosedBoldLines(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TranslateLegacyMarkup(page));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(TranslateUnclosedBoldLines)
    ->RangeMultiplier(4)
    ->Range(2500, 40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
