// How long a reader waits for a results page of the KJV: a query typed into the search
// panel and Enter, through the search, the page file and the viewer, to the first screen
// drawn and to the whole page scrollable to its end, with the memory the page takes, the
// longest time the window did not answer, and the way back to the page.
// Needs the imported module (build/bin/kjv, or $VERSARO_MODULES/kjv).
#include "kjv_window_bench.h"

#include "platform/html_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace versaro {
namespace {

std::unique_ptr<TWindowFixture> Fixture;

// Resident memory of the process in kilobytes.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The longest time the window went without handling its events, watched by a timer that
// asks to run every millisecond.
class TStallWatch {
public:
    TStallWatch() {
        Ticks.setInterval(1);
        QObject::connect(&Ticks, &QTimer::timeout, [this] { Longest = std::max(Longest, Since.restart()); });
        Since.start();
        Ticks.start();
    }
    qint64 LongestMs() {
        Longest = std::max(Longest, Since.elapsed());
        return Longest;
    }

private:
    QTimer Ticks;
    QElapsedTimer Since;
    qint64 Longest = 0;
};

// Types the query into the panel with the hit-limit item given (the last: no limit) and
// presses Enter: the search runs and the page is shown before this returns.
void Find(TMainForm& window, const QString& query, int limitItem) {
    if (window.SearchPanel->isHidden())
        window.SearchButtonClick();
    window.MaxCB->setCurrentIndex(limitItem < 0 ? window.MaxCB->count() - 1 : limitItem);
    window.CBParts->setChecked(true); // whole words
    window.SearchCB->setEditText(query);
    QTest::keyClick(window.SearchCB->lineEdit(), Qt::Key_Return);
}

void ShowChapter(TMainForm& window) {
    window.ProcessCommand("go kjv 1 1");
    window.Browser->ShownViewport()->repaint();
}

// The whole page laid out: a full document lays out every block; the light view of lines
// has its end at once, shown by scrolling there.
void ScrollToEnd(TMainForm& window) {
    if (!window.Browser->LinesShown())
        window.Browser->document()->documentLayout()->documentSize();
    QTest::keyClick(window.Browser->ShownViewport(), Qt::Key_End, Qt::ControlModifier);
    window.Browser->ShownViewport()->repaint();
}

// From pressing Enter to the first screen drawn (and, with toEnd, to the last screen
// drawn), with the memory the results page holds above the chapter page shown before it.
void Search(benchmark::State& state, const QString& query, int limitItem, bool toEnd) {
    TMainForm& window = Fixture->Window();
    long grown = 0;
    qint64 stall = 0;
    const std::string colour = window.SelTextColor;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Another shade of the found-text colour each time makes a page the viewer has not
        // read before: what is measured is a new search, not one shown again.
        char shade[8];
        std::snprintf(shade, sizeof shade, "#FF00%02X", round++ % 256);
        window.SelTextColor = shade;
        ShowChapter(window);
        const long before = ResidentKb();
        TStallWatch watch;
        state.ResumeTiming();
        Find(window, query, limitItem);
        window.Browser->ShownViewport()->repaint();
        if (toEnd)
            ScrollToEnd(window);
        state.PauseTiming();
        stall = std::max(stall, watch.LongestMs());
        grown = std::max(grown, ResidentKb() - before);
        state.ResumeTiming();
    }
    window.SelTextColor = colour;
    state.counters["hits"] = window.MainBook.VersesFound();
    state.counters["grownMB"] = static_cast<double>(grown) / 1024.0;
    state.counters["stallMs"] = static_cast<double>(stall);
    state.counters["lines"] = window.Browser->LinesShown() ? 1 : 0;
}

// Coming back to the results page: another page, then the results page again from the
// history, to its first screen.
void BackToResults(benchmark::State& state, const QString& query) {
    TMainForm& window = Fixture->Window();
    ShowChapter(window);
    Find(window, query, -1);
    for (auto _ : state) {
        state.PauseTiming();
        ShowChapter(window);
        state.ResumeTiming();
        window.miGoBackClick();
        window.Browser->ShownViewport()->repaint();
    }
    state.counters["hits"] = window.MainBook.VersesFound();
}

// Coming back to the results page in its tab from a chapter page in another tab.
void TabToResults(benchmark::State& state, const QString& query) {
    TMainForm& window = Fixture->Window();
    ShowChapter(window);
    Find(window, query, -1);
    const int results = window.MainTabs->currentIndex();
    window.NewButtonClick();
    ShowChapter(window);
    const int chapter = window.MainTabs->currentIndex();
    for (auto _ : state) {
        state.PauseTiming();
        window.MainTabs->setCurrentIndex(chapter);
        window.MainTabsChange();
        window.Browser->ShownViewport()->repaint();
        state.ResumeTiming();
        window.MainTabs->setCurrentIndex(results);
        window.MainTabsChange();
        window.Browser->ShownViewport()->repaint();
    }
    window.CloseButtonClick();
}

// About a hundred hits: "hope" as a whole word, no limit; and "the" stopped by the 100 limit.
void FindHopeToFirstScreen(benchmark::State& state) {
    Search(state, QStringLiteral("hope"), -1, false);
}
BENCHMARK(FindHopeToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

void FindHopeToEnd(benchmark::State& state) {
    Search(state, QStringLiteral("hope"), -1, true);
}
BENCHMARK(FindHopeToEnd)->Unit(benchmark::kMillisecond)->Iterations(10);

void FindTheLimit100ToFirstScreen(benchmark::State& state) {
    Search(state, QStringLiteral("the"), 0, false);
}
BENCHMARK(FindTheLimit100ToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

void FindLoveToFirstScreen(benchmark::State& state) {
    Search(state, QStringLiteral("love"), -1, false);
}
BENCHMARK(FindLoveToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every verse with "the": 24,123 hits.
void FindTheToFirstScreen(benchmark::State& state) {
    Search(state, QStringLiteral("the"), -1, false);
}
BENCHMARK(FindTheToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

void FindTheToEnd(benchmark::State& state) {
    Search(state, QStringLiteral("the"), -1, true);
}
BENCHMARK(FindTheToEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

void BackToTheResults(benchmark::State& state) {
    BackToResults(state, QStringLiteral("the"));
}
BENCHMARK(BackToTheResults)->Unit(benchmark::kMillisecond)->Iterations(5);

void TabToTheResults(benchmark::State& state) {
    TabToResults(state, QStringLiteral("the"));
}
BENCHMARK(TabToTheResults)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace versaro

int main(int argc, char** argv) {
    using namespace versaro;
    return RunOnKjvWindow(
        argc, argv, "search_bench", Fixture, [](TWindowFixture&) {},
        [](TMainForm& window) {
            return window.MainBook.ShortPath == "kjv" ? std::string()
                                                      : std::string("the kjv module did not open");
        });
}
