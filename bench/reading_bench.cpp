// How long the reader waits for the longest chapter of the KJV: "Ps 119" typed into the
// address panel and Enter, through the command, the page and the viewer's layout.
// Needs the imported module (build/bin/kjv, or $VERSARO_MODULES/kjv).
#include "kjv_folder.h"
#include "window_fixture.h"

#include "platform/error_guard.h"
#include "platform/html_viewer.h"

#include <QAbstractTextDocumentLayout>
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
    window.Browser->document()->documentLayout()->documentSize();
    window.Browser->viewport()->repaint();
}

void TypedReferenceOfPsalm119(benchmark::State& state) {
    TMainForm& window = Fixture->Window();
    for (auto _ : state) {
        window.GoEdit->setText(QStringLiteral("Ps 119"));
        QTest::keyClick(window.GoEdit, Qt::Key_Return);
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
            "reading_bench: no kjv module beside the program (run scripts/make-modules); nothing measured");
        return 0;
    }
    Fixture = std::make_unique<TWindowFixture>();
    Fixture->WriteConfigFile("versaro.ini", "tester.SecondPath = " + modules + "\r\n");
    TMainForm& window = Fixture->Open();
    window.ProcessCommand("go kjv 1 1");
    window.GoEdit->setText(QStringLiteral("Ps 119"));
    QTest::keyClick(window.GoEdit, Qt::Key_Return);
    if (window.MainBook.ShortPath != "kjv" || window.PageLastVerse != 176) {
        std::fprintf(stderr, "reading_bench: \"Ps 119\" did not show Psalm 119 of the kjv (last verse %d)\n",
                     window.PageLastVerse);
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Fixture.reset();
    return 0;
}
