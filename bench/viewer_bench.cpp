// Load times of large pages: the viewer against Qt given the same page as it is.
#include "viewer_fixture.h"

#include "platform/legacy_markup.h"
#include "platform/line_page.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

using namespace versaro;

// Qt is given the page with only what it needs to show it at all, and the module's
// font as Qt reads it: what remains is the cost of long blocks of <BR> lines.
QString QtReadable(std::string page) {
    if (page.find("</title>") == std::string::npos)
        page.insert(page.find("<h1>"), "</title>");
    for (size_t at = 0; (at = page.find("<font name=", at)) != std::string::npos;)
        page.replace(at, 11, "<font face=");
    return QString::fromStdString(page);
}

// Lays the whole document out, as scrolling to its end would.
void LayOut(QTextEdit& view) {
    view.document()->documentLayout()->blockBoundingRect(view.document()->lastBlock());
}

using TPageMaker = std::string (*)(int);

std::string ChapterOf(int verses) {
    return test::ChapterPage(verses);
}

// Our viewer: the legacy markup translated, then laid out.
void ViewerLoads(benchmark::State& state, TPageMaker makePage) {
    const std::string page = makePage(static_cast<int>(state.range(0)));
    THtmlViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    for (auto _ : state) {
        viewer.LoadText(page);
        LayOut(viewer);
    }
}

// Qt given the page as it is, with only what it needs to show anything at all.
void QtLoadsAsItIs(benchmark::State& state, TPageMaker makePage) {
    const QString html = QtReadable(makePage(static_cast<int>(state.range(0))));
    QTextBrowser browser;
    browser.resize(800, 600);
    browser.show();
    for (auto _ : state) {
        browser.setHtml(html);
        LayOut(browser);
    }
}

BENCHMARK_CAPTURE(ViewerLoads, ResultsPage, test::ResultsPage)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtLoadsAsItIs, ResultsPage, test::ResultsPage)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ViewerLoads, ChapterPage, ChapterOf)
    ->Arg(50)
    ->Arg(176)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(QtLoadsAsItIs, ChapterPage, ChapterOf)
    ->Arg(50)
    ->Arg(176)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

void TranslateResultsPage(benchmark::State& state) {
    const std::string page = test::ResultsPage(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TranslateLegacyMarkup(page));
}
BENCHMARK(TranslateResultsPage)->Arg(5000)->Unit(benchmark::kMillisecond);

// A results page read as lines for the light view, the first time it is shown.
void ReadResultsPageAsLines(benchmark::State& state) {
    const std::string page = test::ResultsPage(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadLinePage(page, 1252));
}
BENCHMARK(ReadResultsPageAsLines)->Arg(1000)->Arg(24000)->Unit(benchmark::kMillisecond);

// The viewer given a results page it has not shown before, to its first screen drawn.
void ViewerShowsNewResultsPage(benchmark::State& state) {
    const int hits = static_cast<int>(state.range(0));
    std::string pages[2] = {test::ResultsPage(hits), test::ResultsPage(hits)};
    pages[1].replace(pages[1].find("light"), 5, "LIGHT"); // another page, the same size
    THtmlViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    int round = 0;
    for (auto _ : state) {
        // Each round shows a page the viewer has not read yet: a third page in between
        // pushes the other out of what the viewer keeps.
        state.PauseTiming();
        for (int other = 0; other < 5; ++other)
            viewer.LoadText(test::ResultsPage(MinPageLines + other));
        state.ResumeTiming();
        viewer.LoadText(pages[round++ % 2]);
        viewer.ShownViewport()->repaint();
    }
}
BENCHMARK(ViewerShowsNewResultsPage)->Arg(100)->Arg(24000)->Unit(benchmark::kMillisecond);

} // namespace
