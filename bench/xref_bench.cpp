// How long the reader waits for Psalm 119 of the KJV with cross-references shown, from a
// table of 300,000 records (ten times the size of the usual one), and for the same page
// without them. Needs the imported module (build/bin/kjv, or $VERSARO_MODULES/kjv).
// Run with --benchmark_out=FILE to keep the figures.
#include "kjv_window_bench.h"

#include "platform/html_viewer.h"

#include <QAbstractTextDocumentLayout>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace versaro {
namespace {

std::unique_ptr<TWindowFixture> Fixture;
constexpr int TableRecords = 300000;

// A table in key order: two targets for each verse of 150 chapters of 40 verses in every
// book, and for all 176 verses of Psalm 119, cut at TableRecords.
std::string LargeTable() {
    std::string bytes;
    int records = 0;
    for (int book = 1; book <= 66 && records < TableRecords; ++book)
        for (int chapter = 1; chapter <= 150 && records < TableRecords; ++chapter) {
            const int verses = book == 19 && chapter == 119 ? 176 : 40;
            for (int verse = 1; verse <= verses && records < TableRecords; ++verse)
                for (int target = 0; target < 2 && records < TableRecords; ++target, ++records) {
                    const std::array<std::uint8_t, 6> record{
                        static_cast<std::uint8_t>(book),       static_cast<std::uint8_t>(chapter),
                        static_cast<std::uint8_t>(verse),      static_cast<std::uint8_t>(43),
                        static_cast<std::uint8_t>(1 + target), static_cast<std::uint8_t>(verse % 25 + 1)};
                    bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
                }
        }
    return bytes;
}

void WaitUntilShown(TMainForm& window) {
    ViewerOf(window)->document()->documentLayout()->documentSize();
    ViewerOf(window)->viewport()->repaint();
}

void ShowPsalm119(benchmark::State& state, bool xrefs) {
    TMainForm& window = Fixture->Window();
    if (window.ReaderSettings().ShowXrefs != xrefs)
        Fixture->Trigger("miXref");
    for (auto _ : state) {
        window.ProcessCommand("go kjv 19 119");
        WaitUntilShown(window);
    }
}

void Psalm119WithCrossReferences(benchmark::State& state) {
    ShowPsalm119(state, true);
}
BENCHMARK(Psalm119WithCrossReferences)->Unit(benchmark::kMillisecond);

void Psalm119WithoutCrossReferences(benchmark::State& state) {
    ShowPsalm119(state, false);
}
BENCHMARK(Psalm119WithoutCrossReferences)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace versaro

int main(int argc, char** argv) {
    using namespace versaro;
    return RunOnKjvWindow(
        argc, argv, "xref_bench", Fixture,
        [](TWindowFixture& fixture) { fixture.WriteProgramFile("xref.dat", LargeTable()); },
        [](TMainForm& window) {
            window.ProcessCommand("go kjv 19 119");
            Fixture->Trigger("miXref");
            // The table is read whole and Psalm 119 shows its links.
            if (window.ReaderSettings().ShowXrefs && window.VersesShown().Last == 176 &&
                ViewerOf(window)->PageText().find("<a name=\"176\">") != std::string::npos &&
                ViewerOf(window)->PageText().find("<a href=\"go kjv 43 2 2\">") != std::string::npos)
                return std::string();
            return "Psalm 119 with " + std::to_string(TableRecords) + " cross-references was not shown";
        });
}
