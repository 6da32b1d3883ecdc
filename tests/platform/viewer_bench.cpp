// Load times of large pages: the viewer against Qt given the same page as it is.
#include "viewer_fixture.h"

#include "platform/legacy_markup.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBrowser>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

using namespace versaro;

// Lays the whole document out, as scrolling to its end would.
void LayOut(QTextEdit& view) {
    // The last block's rectangle can only be known once every block before it is laid out, so this
    // one call makes the timing include layout, not parsing alone.
    view.document()->documentLayout()->blockBoundingRect(view.document()->lastBlock());
}

// Times the viewer's LoadText plus full layout on a results page whose size comes from the
// benchmark argument. The page is built once, outside the timed loop.
void ViewerLoadsResultsPage(benchmark::State& state) {
    const std::string page = test::ResultsPage(static_cast<int>(state.range(0)));
    THtmlViewer viewer;
    viewer.resize(800, 600);
    for (auto _ : state) {
        viewer.LoadText(page);
        LayOut(viewer);
    }
}
// Runs at each listed size and reports results in milliseconds; the other benchmarks follow the
// same pattern.
BENCHMARK(ViewerLoadsResultsPage)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The baseline: Qt's QTextBrowser gets the same page, changed only by a closing title tag placed
// before the first <h1>.
void QtLoadsResultsPageAsItIs(benchmark::State& state) {
    std::string page = test::ResultsPage(static_cast<int>(state.range(0)));
    page.insert(page.find("<h1>"), "</title>"); // else Qt shows nothing at all
    const QString html = QString::fromStdString(page);
    QTextBrowser browser;
    browser.resize(800, 600);
    for (auto _ : state) {
        // setHtml parses the whole string again on every pass, so each pass measures parsing and
        // layout together, just as LoadText does.
        browser.setHtml(html);
        LayOut(browser);
    }
}
BENCHMARK(QtLoadsResultsPageAsItIs)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void ViewerLoadsChapterPage(benchmark::State& state) {
    const std::string page = test::ChapterPage(static_cast<int>(state.range(0)));
    THtmlViewer viewer;
    viewer.resize(800, 600);
    for (auto _ : state) {
        viewer.LoadText(page);
        LayOut(viewer);
    }
}
BENCHMARK(ViewerLoadsChapterPage)->Arg(50)->Arg(176)->Arg(1000)->Unit(benchmark::kMillisecond);

void QtLoadsChapterPageAsItIs(benchmark::State& state) {
    const QString html = QString::fromStdString(test::ChapterPage(static_cast<int>(state.range(0))));
    QTextBrowser browser;
    browser.resize(800, 600);
    for (auto _ : state) {
        browser.setHtml(html);
        LayOut(browser);
    }
}
BENCHMARK(QtLoadsChapterPageAsItIs)->Arg(50)->Arg(176)->Arg(1000)->Unit(benchmark::kMillisecond);

// Times TranslateLegacyMarkup alone, with no widget involved. DoNotOptimize keeps the compiler
// from dropping the unused result.
void TranslateResultsPage(benchmark::State& state) {
    const std::string page = test::ResultsPage(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(TranslateLegacyMarkup(page));
}
BENCHMARK(TranslateResultsPage)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform so the widgets can be created without a display, unless the
    // caller has already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any benchmark builds a widget.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
