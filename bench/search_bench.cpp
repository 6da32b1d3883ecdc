// How long a reader waits for a results page of the KJV: a query typed into the search
// panel and Enter, through the search, the page file and the viewer, to the first screen
// drawn and to the whole page laid out, with the memory the page takes.
// Needs the imported module (build/bin/kjv, or $VERSARO_MODULES/kjv).
#include "kjv_folder.h"
#include "window_fixture.h"

#include "platform/error_guard.h"
#include "platform/html_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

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

// Types the query into the panel, with the last hit-limit item (no limit), and presses Enter.
void Find(TMainForm& window, const QString& query) {
    if (window.SearchPanel->isHidden())
        window.SearchButtonClick();
    window.MaxCB->setCurrentIndex(window.MaxCB->count() - 1);
    window.CBParts->setChecked(true); // whole words
    window.SearchCB->setEditText(query);
    QTest::keyClick(window.SearchCB->lineEdit(), Qt::Key_Return);
}

void Search(benchmark::State& state, const QString& query, bool wholeLayout) {
    TMainForm& window = Fixture->Window();
    long grown = 0;
    for (auto _ : state) {
        window.ProcessCommand("go kjv 1 1");
        window.Browser->viewport()->repaint();
        const long before = ResidentKb();
        Find(window, query);
        if (wholeLayout)
            window.Browser->document()->documentLayout()->documentSize();
        window.Browser->viewport()->repaint();
        grown = std::max(grown, ResidentKb() - before);
    }
    state.counters["hits"] = window.MainBook.VersesFound();
    state.counters["grownMB"] = static_cast<double>(grown) / 1024.0;
}

void FindLoveToFirstScreen(benchmark::State& state) {
    Search(state, QStringLiteral("love"), false);
}
BENCHMARK(FindLoveToFirstScreen)->Unit(benchmark::kMillisecond);

void FindTheToFirstScreen(benchmark::State& state) {
    Search(state, QStringLiteral("the"), false);
}
BENCHMARK(FindTheToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

void FindTheToWholeLayout(benchmark::State& state) {
    Search(state, QStringLiteral("the"), true);
}
BENCHMARK(FindTheToWholeLayout)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace versaro

int main(int argc, char** argv) {
    using namespace versaro;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TGuardedApplication app(argc, argv);
    const std::string modules = KjvModulesFolder();
    if (modules.empty()) {
        std::puts(
            "search_bench: no kjv module beside the program (run scripts/make-modules); nothing measured");
        return 0;
    }
    Fixture = std::make_unique<TWindowFixture>();
    Fixture->WriteConfigFile("versaro.ini", "tester.SecondPath = " + modules + "\r\n");
    TMainForm& window = Fixture->Open();
    window.ProcessCommand("go kjv 1 1");
    if (window.MainBook.ShortPath != "kjv") {
        std::fputs("search_bench: the kjv module did not open\n", stderr);
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Fixture.reset();
    return 0;
}
