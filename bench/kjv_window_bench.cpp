/*
 * Prepares the shared window before any benchmark runs. It starts an application, offscreen unless
 * a platform is already set, and finds the KJV modules. It opens the fixture's window with those
 * modules as the second folder and shows Genesis 1, then lets check prepare the window before
 * handing control to Google Benchmark. The fixture lives in the caller's pointer so benchmark
 * functions can reach the window.
 */
#include "kjv_window_bench.h"

#include "kjv_folder.h"

#include "platform/error_guard.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace versaro {

int RunOnKjvWindow(int argc, char** argv, const char* name, std::unique_ptr<TWindowFixture>& fixture,
                   const std::function<void(TWindowFixture&)>& beforeOpen,
                   const std::function<std::string(TMainForm&)>& check) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TGuardedApplication app(argc, argv);
    const std::string modules = KjvModulesFolder();
    // Without modules the run counts as a success that measured nothing.
    if (modules.empty()) {
        std::printf("%s: no kjv module beside the program (run scripts/make-modules); nothing measured\n",
                    name);
        return 0;
    }
    fixture = std::make_unique<TWindowFixture>();
    fixture->WriteConfigFile("versaro.ini", "tester.SecondPath = " + modules + "\r\n");
    beforeOpen(*fixture);
    TMainForm& window = fixture->Open();
    window.ProcessCommand("go kjv 1 1");
    if (const std::string error = check(window); !error.empty()) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Destroys the window while the application object still exists.
    fixture.reset();
    return 0;
}

} // namespace versaro
