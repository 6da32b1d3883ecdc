// How long the reader waits for the longest chapter of the KJV: "Ps 119" typed into the
// address panel and Enter, through the command, the page and the viewer's layout; the same in
// three Bibles side by side; and the next chapter with the companion pane open and without it.
// Needs the imported modules (build/bin/kjv, web, sparv and scofield, or $VERSARO_MODULES/...).
#include "kjv_window_bench.h"

#include "platform/html_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace versaro {
namespace {

std::unique_ptr<TWindowFixture> Fixture;

// The page has been laid out and drawn as the reader sees it.
void WaitUntilShown(TMainForm& window) {
    ViewerOf(window)->document()->documentLayout()->documentSize();
    ViewerOf(window)->viewport()->repaint();
}

void TypedReferenceOfPsalm119(benchmark::State& state) {
    TMainForm& window = Fixture->Window();
    for (auto _ : state) {
        Child<QLineEdit>(window, "GoEdit")->setText(QStringLiteral("Ps 119"));
        QTest::keyClick(Child<QLineEdit>(window, "GoEdit"), Qt::Key_Return);
        WaitUntilShown(window);
    }
}
BENCHMARK(TypedReferenceOfPsalm119)->Unit(benchmark::kMillisecond);

// The same without the address panel: the command and the page alone.
void GoCommandOfPsalm119(benchmark::State& state) {
    TMainForm& window = Fixture->Window();
    for (auto _ : state) {
        window.ProcessCommand("go kjv 19 119");
        WaitUntilShown(window);
    }
}
BENCHMARK(GoCommandOfPsalm119)->Unit(benchmark::kMillisecond);

// Psalm 119 of three Bibles side by side: the page of each module composed and laid out as
// one table.
void GoCommandOfPsalm119InThreeBibles(benchmark::State& state) {
    TMainForm& window = Fixture->Window();
    for (auto _ : state) {
        window.ProcessCommand("go kjv+web+sparv 19 119");
        WaitUntilShown(window);
    }
}
BENCHMARK(GoCommandOfPsalm119InThreeBibles)->Unit(benchmark::kMillisecond);

// The same page composed, without the viewer's layout: what the table's layout costs.
void PageOfPsalm119InThreeBibles(benchmark::State& state) {
    TMainForm& window = Fixture->Window();
    for (auto _ : state)
        window.ProcessCommand("go kjv+web+sparv 19 119");
}
BENCHMARK(PageOfPsalm119InThreeBibles)->Unit(benchmark::kMillisecond);

// The next chapter, from John 3 to John 4 of the KJV, with the companion pane showing Scofield's
// notes beside the page (argument 1) and without it (0): both pages laid out and drawn.
void NextChapter(benchmark::State& state) {
    TMainForm& window = Fixture->Window();
    const bool paneShown = state.range(0) == 1;
    if (Child<QWidget>(window, "CompanionPane")->isVisible() != paneShown)
        Child<QAction>(window, "miCompanion")->trigger();
    auto* chooser = Child<QComboBox>(window, "CompanionCB");
    chooser->setCurrentIndex(chooser->findText(QStringLiteral("Scofield Reference Notes, 1917 Edition")));
    emit chooser->activated(chooser->currentIndex());
    THtmlViewer* pane = Child<THtmlViewer>(window, "CompanionBrowser");
    for (auto _ : state) {
        state.PauseTiming();
        window.ProcessCommand("go kjv 43 3");
        WaitUntilShown(window);
        state.ResumeTiming();
        Child<QAction>(window, "miNextChapter")->trigger();
        WaitUntilShown(window);
        pane->document()->documentLayout()->documentSize();
        pane->viewport()->repaint();
    }
    if (paneShown && !pane->ShownText().contains(QStringLiteral("John 4")))
        state.SkipWithError("the pane does not show Scofield's notes on John 4");
}
BENCHMARK(NextChapter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace versaro

int main(int argc, char** argv) {
    using namespace versaro;
    return RunOnKjvWindow(
        argc, argv, "reading_bench", Fixture, [](TWindowFixture&) {},
        [](TMainForm& window) {
            Child<QLineEdit>(window, "GoEdit")->setText(QStringLiteral("Ps 119"));
            QTest::keyClick(Child<QLineEdit>(window, "GoEdit"), Qt::Key_Return);
            if (window.OpenModule().ShortPath != "kjv" || window.VersesShown().Last != 176)
                return "\"Ps 119\" did not show Psalm 119 of the kjv (last verse " +
                       std::to_string(window.VersesShown().Last) + ")";
            window.ProcessCommand("go kjv+web+sparv 19 119");
            if (window.ModuleToken() != "kjv+web+sparv")
                return std::string("the web and sparv modules are missing (run scripts/make-modules)");
            window.ProcessCommand("go kjv 19 119");
            return std::string();
        });
}
