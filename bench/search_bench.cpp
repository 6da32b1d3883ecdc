// How long a reader waits for a results page of the KJV: a query typed into the search
// panel and Enter, through the search, the page file and the viewer, to the first screen
// drawn and to the whole page scrollable to its end, with the memory the page takes, the
// longest time the window did not answer, and the way back to the page. For each shape
// of query, the window against the bare search of the engine in the same run, side by side
// with their ratio; and the first search of the process on its own.
// Needs the imported module (build/bin/kjv, or $VERSARO_MODULES/kjv).
#include "kjv_window_bench.h"
#include "reading_helpers.h"

#include "platform/html_viewer.h"
#include "window/search_page.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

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

// Processor time of this process in milliseconds: on a machine shared with other work the
// time a step would take alone.
double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Processor time of the calling thread in milliseconds: the window's own, without the
// thread that writes a big results page beside it.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The longest time the window went without handling its events, watched by a timer that
// asks to run every millisecond: in real time, and in the window thread's processor time
// (what the stall would be on a machine doing nothing else).
class TStallWatch {
public:
    TStallWatch() {
        Ticks.setInterval(1);
        QObject::connect(&Ticks, &QTimer::timeout, [this] { Tick(); });
        Since.start();
        CpuSince = ThreadCpuMs();
        Ticks.start();
    }
    qint64 LongestMs() {
        Tick();
        return Longest;
    }
    double LongestCpuMs() {
        Tick();
        return LongestCpu;
    }

private:
    void Tick() {
        Longest = std::max(Longest, Since.restart());
        const double now = ThreadCpuMs();
        LongestCpu = std::max(LongestCpu, now - CpuSince);
        CpuSince = now;
    }

    QTimer Ticks;
    QElapsedTimer Since;
    qint64 Longest = 0;
    double CpuSince = 0;
    double LongestCpu = 0;
};

// The query as Find gives it to the engine with the boxes set.
struct TShape {
    QString Query;
    bool AnyWord = false;
    bool InOrder = false;
    bool WholeWords = true;
    bool MatchCase = false;
};

void SetBoxes(TMainForm& window, const TShape& shape) {
    Child<QCheckBox>(window, "CBAll")->setChecked(shape.AnyWord);
    Child<QCheckBox>(window, "CBPhrase")->setChecked(shape.InOrder);
    Child<QCheckBox>(window, "CBParts")->setChecked(shape.WholeWords);
    Child<QCheckBox>(window, "CBCase")->setChecked(shape.MatchCase);
}

// Types the query into the panel with the hit-limit item given (the last: no limit) and
// presses Enter: the search runs and the page is shown before this returns.
void Find(TMainForm& window, const QString& query, int limitItem) {
    if (Child<QFrame>(window, "SearchPanel")->isHidden())
        ClickButton(window, "SearchButton");
    Child<QComboBox>(window, "MaxCB")
        ->setCurrentIndex(limitItem < 0 ? Child<QComboBox>(window, "MaxCB")->count() - 1 : limitItem);
    SetBoxes(window, TShape{query});
    Child<QComboBox>(window, "SearchCB")->setEditText(query);
    QTest::keyClick(Child<QComboBox>(window, "SearchCB")->lineEdit(), Qt::Key_Return);
}

// Types the query with the boxes of its shape, no hit limit, and presses Enter.
void FindShape(TMainForm& window, const TShape& shape) {
    if (Child<QFrame>(window, "SearchPanel")->isHidden())
        ClickButton(window, "SearchButton");
    Child<QComboBox>(window, "MaxCB")->setCurrentIndex(Child<QComboBox>(window, "MaxCB")->count() - 1);
    SetBoxes(window, shape);
    Child<QComboBox>(window, "SearchCB")->setEditText(shape.Query);
    QTest::keyClick(Child<QComboBox>(window, "SearchCB")->lineEdit(), Qt::Key_Return);
}

// The bare search of the engine over the whole Bible, as a count: no event, no page. It runs
// on an engine of its own reading the window's module, loaded once, so the window's is untouched.
int BareSearch(const TMainForm& window, const TShape& shape) {
    static TBible engine;
    const TBible& shown = window.OpenModule();
    if (engine.IniFile != shown.IniFile) {
        engine.LoadIniFile(shown.IniFile);
        engine.Filtered = shown.Filtered;
    }
    const TSearchOptions options{shape.AnyWord, shape.InOrder, shape.WholeWords, shape.MatchCase, true};
    engine.Search(shape.Query.toStdString(), options.Flags(), SearchBookSet(engine, 0));
    engine.ClearBuffers();
    return engine.VersesFound();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void ShowChapter(TMainForm& window) {
    window.ProcessCommand("go kjv 1 1");
    ViewerOf(window)->ShownViewport()->repaint();
}

// The whole page laid out: a full document lays out every block; the light view of lines
// has its end at once, shown by scrolling there.
void ScrollToEnd(TMainForm& window) {
    if (!ViewerOf(window)->LinesShown())
        ViewerOf(window)->document()->documentLayout()->documentSize();
    QTest::keyClick(ViewerOf(window)->ShownViewport(), Qt::Key_End, Qt::ControlModifier);
    ViewerOf(window)->ShownViewport()->repaint();
}

// The found-text colour chosen in its dialog, as the reader does.
void ChooseFoundTextColour(TMainForm& window, const QColor& colour) {
    AnswerDialog(window, &TDialogAnswers::Color, [colour](QWidget*, const QColor&) { return colour; });
    Fixture->Trigger("miFoundTextConfig");
}

// From pressing Enter to the first screen drawn (and, with toEnd, to the last screen
// drawn), with the memory the results page holds above the chapter page shown before it.
void Search(benchmark::State& state, const QString& query, int limitItem, bool toEnd) {
    TMainForm& window = Fixture->Window();
    long grown = 0;
    qint64 stall = 0;
    const QColor colour(QString::fromStdString(window.ReaderSettings().SelTextColor));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Another shade of the found-text colour each time makes a page the viewer has not
        // read before: what is measured is a new search, not one shown again.
        ChooseFoundTextColour(window, QColor(0xFF, 0x00, round++ % 256));
        ShowChapter(window);
        const long before = ResidentKb();
        TStallWatch watch;
        state.ResumeTiming();
        Find(window, query, limitItem);
        ViewerOf(window)->ShownViewport()->repaint();
        if (toEnd)
            ScrollToEnd(window);
        state.PauseTiming();
        WaitForSearchEnd(window);
        stall = std::max(stall, watch.LongestMs());
        grown = std::max(grown, ResidentKb() - before);
        state.ResumeTiming();
    }
    ChooseFoundTextColour(window, colour);
    state.counters["hits"] = window.OpenModule().VersesFound();
    state.counters["grownMB"] = static_cast<double>(grown) / 1024.0;
    state.counters["stallMs"] = static_cast<double>(stall);
    state.counters["lines"] = ViewerOf(window)->LinesShown() ? 1 : 0;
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
        Fixture->Trigger("miGoBack");
        ViewerOf(window)->ShownViewport()->repaint();
    }
    state.counters["hits"] = window.OpenModule().VersesFound();
}

// Coming back to the results page in its tab from a chapter page in another tab.
void TabToResults(benchmark::State& state, const QString& query) {
    TMainForm& window = Fixture->Window();
    ShowChapter(window);
    Find(window, query, -1);
    const int results = Child<QTabBar>(window, "MainTabs")->currentIndex();
    ClickButton(window, "NewButton");
    ShowChapter(window);
    const int chapter = Child<QTabBar>(window, "MainTabs")->currentIndex();
    for (auto _ : state) {
        state.PauseTiming();
        ClickTab(window, chapter);
        ViewerOf(window)->ShownViewport()->repaint();
        state.ResumeTiming();
        ClickTab(window, results);
        ViewerOf(window)->ShownViewport()->repaint();
    }
    ClickButton(window, "CloseButton");
}

// The first search of the process: "the" from the panel to the results page's first
// screen, with the longest time input waited and the memory the page took above the
// chapter page. Registered first, so that nothing has searched or shown a results page
// before it.
bool Searched = false;

void FirstFindOfTheProcess(benchmark::State& state) {
    TMainForm& window = Fixture->Window();
    if (Searched) {
        state.SkipWithError("another search ran before: run this benchmark alone or first");
        return;
    }
    Searched = true;
    const TShape shape{QStringLiteral("the")};
    for (auto _ : state) {
        ShowChapter(window);
        const long before = ResidentKb();
        TStallWatch watch;
        QElapsedTimer real;
        real.start();
        const double start = ThreadCpuMs();
        FindShape(window, shape);
        ViewerOf(window)->ShownViewport()->repaint();
        const double windowMs = ThreadCpuMs() - start;
        state.counters["windowRealMs"] = static_cast<double>(real.nsecsElapsed()) / 1e6;
        WaitForSearchEnd(window);
        state.counters["wholePageRealMs"] = static_cast<double>(real.nsecsElapsed()) / 1e6;
        state.counters["windowCpuMs"] = windowMs;
        state.counters["stallMs"] = static_cast<double>(watch.LongestMs());
        state.counters["stallCpuMs"] = watch.LongestCpuMs();
        state.counters["grownMB"] = static_cast<double>(ResidentKb() - before) / 1024.0;
        state.counters["hits"] = window.OpenModule().VersesFound();
        const double bareStart = CpuMs();
        BareSearch(window, shape);
        const double bareMs = CpuMs() - bareStart;
        state.counters["bareCpuMs"] = bareMs;
        state.counters["ratio"] = bareMs > 0 ? windowMs / bareMs : 0;
    }
}
BENCHMARK(FirstFindOfTheProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

// Find to the results page's first screen against the bare search of the same query, in
// turn, in processor time: both sides (medians) and the median of their ratios, with the
// longest stall of input and the memory the page took above the chapter page. The window's
// side is its own thread's time: the whole of a big page is built and written beside it on
// another thread, and the real times to the first screen and to the whole page are given too.
void AgainstBareSearch(benchmark::State& state, const TShape& shape) {
    TMainForm& window = Fixture->Window();
    Searched = true;
    std::vector<double> bare, shown, ratios, shownReal, whole;
    double stall = 0;
    double stallCpu = 0;
    long grown = 0;
    int bareHits = 0;
    for (auto _ : state) {
        const double bareStart = CpuMs();
        bareHits = BareSearch(window, shape);
        bare.push_back(CpuMs() - bareStart);
        ShowChapter(window);
        const long before = ResidentKb();
        TStallWatch watch;
        QElapsedTimer real;
        real.start();
        const double start = ThreadCpuMs();
        FindShape(window, shape);
        ViewerOf(window)->ShownViewport()->repaint();
        shown.push_back(ThreadCpuMs() - start);
        shownReal.push_back(static_cast<double>(real.nsecsElapsed()) / 1e6);
        ratios.push_back(bare.back() > 0 ? shown.back() / bare.back() : 0);
        WaitForSearchEnd(window);
        whole.push_back(static_cast<double>(real.nsecsElapsed()) / 1e6);
        stall = std::max(stall, static_cast<double>(watch.LongestMs()));
        stallCpu = std::max(stallCpu, watch.LongestCpuMs());
        grown = std::max(grown, ResidentKb() - before);
        state.SetIterationTime(shown.back() / 1e3);
    }
    state.counters["bareCpuMs"] = Median(bare);
    state.counters["windowCpuMs"] = Median(shown);
    state.counters["windowRealMs"] = Median(shownReal);
    state.counters["wholePageRealMs"] = Median(whole);
    state.counters["ratio"] = Median(ratios);
    state.counters["stallMs"] = stall;
    state.counters["stallCpuMs"] = stallCpu;
    state.counters["grownMB"] = static_cast<double>(grown) / 1024.0;
    state.counters["hits"] = window.OpenModule().VersesFound();
    if (bareHits != window.OpenModule().VersesFound())
        state.SkipWithError("the window found another number of verses than the bare search");
}

const TShape Shapes[] = {
    {QStringLiteral("cedar")},
    {QStringLiteral("love")},
    {QStringLiteral("the")},
    {QStringLiteral("faith hope")},
    {QStringLiteral("faith hope"), true},
    {QStringLiteral("the LORD"), false, true, true, true},
    {QStringLiteral("LORD"), false, false, true, true},
    {QStringLiteral("the"), false, false, false},
};
const char* const ShapeNames[] = {
    "rare word: cedar",   "frequent word: love", "most frequent word: the",
    "all of: faith hope", "any of: faith hope",  "phrase, case: the LORD",
    "case: LORD",         "parts of words: the",
};

void RegisterShapes() {
    for (std::size_t i = 0; i < std::size(Shapes); ++i)
        benchmark::RegisterBenchmark((std::string("AgainstBareSearch/") + ShapeNames[i]).c_str(),
                                     [i](benchmark::State& state) { AgainstBareSearch(state, Shapes[i]); })
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(7);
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
    RegisterShapes();
    return RunOnKjvWindow(
        argc, argv, "search_bench", Fixture, [](TWindowFixture&) {},
        [](TMainForm& window) {
            return window.OpenModule().ShortPath == "kjv" ? std::string()
                                                          : std::string("the kjv module did not open");
        });
}
