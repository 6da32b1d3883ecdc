#pragma once

// The frame of the benchmarks that drive the window: the window of the test fixture
// reading the imported KJV, the benchmarks run on it, then the window closed.
#include "window_fixture.h"

#include <functional>
#include <memory>
#include <string>

namespace versaro {

// Runs the benchmarks registered in this program on a window showing Genesis 1 of the KJV,
// held by fixture while they run. beforeOpen may write program files before the window
// opens; check prepares the window and returns what went wrong, empty when all is ready.
// Returns the program's exit code; without the module nothing is measured and it is 0.
int RunOnKjvWindow(int argc, char** argv, const char* name, std::unique_ptr<TWindowFixture>& fixture,
                   const std::function<void(TWindowFixture&)>& beforeOpen,
                   const std::function<std::string(TMainForm&)>& check);

} // namespace versaro
