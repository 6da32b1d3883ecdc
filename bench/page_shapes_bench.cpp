// Pages of the shapes whose layout once took Qt minutes, shown by the viewer: elements nested
// thousands deep, and a single line of hundreds of kilobytes or megabytes. Each is timed from
// the page's text to the whole document laid out and the first screen drawn.
// Run as: build/bin/page_shapes_bench --benchmark_out=page_shapes.json
#include "platform/html_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace versaro;

std::string Repeat(const std::string& text, std::size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

// A chapter page whose one verse holds the given text.
std::string ChapterHolding(const std::string& verse) {
    return "<title>Psalms 1</title><h1>Psalms 1</h1>\r\n\r\n<font size=+1>\r\n<a name=\"1\">"
           "<font name=\"Arial\">1 Blessed is the man " +
           verse +
           "</font><BR>\r\n<a name=\"2\"><font name=\"Arial\">2 But his delight</font><BR>\r\n</font>" +
           Repeat("<BR>", 30);
}

// levels elements, each opened with a word inside the one before, then all closed.
std::string Nested(const std::string& open, const std::string& close, std::size_t levels) {
    return ChapterHolding(Repeat(open + "word ", levels) + Repeat(close, levels));
}

void ShowPage(benchmark::State& state, const std::string& page) {
    THtmlViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    for (auto _ : state) {
        viewer.LoadText(page);
        QTextDocument* document = viewer.document();
        document->documentLayout()->blockBoundingRect(document->lastBlock()); // as scrolling to the end
        viewer.ShownViewport()->repaint();
    }
    state.counters["page_bytes"] = static_cast<double>(page.size());
}

void NestedFonts(benchmark::State& state) {
    ShowPage(state, Nested("<font color=\"#800000\">", "</font>", static_cast<std::size_t>(state.range(0))));
}

void NestedBlocks(benchmark::State& state) {
    ShowPage(state, Nested("<div>", "</div>", static_cast<std::size_t>(state.range(0))));
}

// One line of state.range(0) bytes without a single blank.
void LineOfOneWord(benchmark::State& state) {
    ShowPage(state, ChapterHolding(std::string(static_cast<std::size_t>(state.range(0)), 'w')));
}

// One line of state.range(0) bytes of words, without a line break.
void LineOfWords(benchmark::State& state) {
    ShowPage(state, ChapterHolding(Repeat("blessed ", static_cast<std::size_t>(state.range(0)) / 8)));
}

constexpr long Kilobyte = 1024;

BENCHMARK(NestedFonts)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(NestedBlocks)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(LineOfOneWord)
    ->Arg(300 * Kilobyte)
    ->Arg(5 * Kilobyte * Kilobyte)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// 32 MB: past what the viewer lays out, so refused at once.
BENCHMARK(LineOfWords)
    ->Arg(300 * Kilobyte)
    ->Arg(5 * Kilobyte * Kilobyte)
    ->Arg(32 * Kilobyte * Kilobyte)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
