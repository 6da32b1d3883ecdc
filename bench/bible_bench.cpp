// Timings of the engine on the generated module.
#include "bench/bench_module.h"
#include "engine/bible.h"

#include <benchmark/benchmark.h>

namespace versaro {
namespace {

TBible& BenchBible() {
    static TBible bible = [] {
        TBible b;
        b.LoadIniFile(EnsureBenchModule(VERSARO_BENCH_MODULE));
        return b;
    }();
    return bible;
}

void OpenChapter(benchmark::State& state) {
    TBible& bible = BenchBible();
    for (auto _ : state) {
        bible.OpenChapter(LongChapterBook, LongChapterNumber);
        benchmark::DoNotOptimize(bible.VerseCount);
    }
    state.counters["verses"] = bible.VerseCount;
}
BENCHMARK(OpenChapter)->Unit(benchmark::kMillisecond);

// Whole words, letter case ignored, over every book: the search panel with only
// "whole words" checked.
void Search(benchmark::State& state) {
    TBible& bible = BenchBible();
    int hits = 0;
    bible.OnVerseFound = [&](TBible&, int, int, int chapter, int, std::string_view) { hits += chapter > 0; };
    TBookSet books;
    for (int b = 0; b < 66; ++b)
        books.set(b);
    for (auto _ : state) {
        hits = 0;
        bible.Search("shepherd", sfAllWords | sfAnyOrder | sfIgnoreCase, books);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(Search)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace versaro

BENCHMARK_MAIN();
