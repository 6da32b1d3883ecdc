#include "tools/import/import_progress.h"

#include "tools/import/import_error.h"

#include <gtest/gtest.h>

#include <csignal>

namespace versaro {
namespace {

TEST(ImportProgress, EachNewWholePercentIsReportedOnceAndNeverTheHundredth) {
    std::vector<int> shown;
    TProgress progress([&](int percent) { shown.push_back(percent); });
    for (long done = 0; done <= 400; ++done)
        progress.Step(done, 400);
    ASSERT_EQ(shown.size(), 100u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 99); // a module is done only when its folder is in place
    TProgress silent;
    silent.Step(5, 0); // no total: nothing to say
}

// The stop request stays for the rest of the process: no other test of this program takes
// steps after it (ctest runs each test in a process of its own anyway).
TEST(ImportProgress, StopSignalMakesTheNextStepThrowCancelled) {
    CatchStopSignals();
    TProgress progress;
    progress.Step(1, 10);
    std::raise(SIGTERM); // handled: the test program goes on
    EXPECT_TRUE(StopRequested());
    try {
        progress.Step(2, 10);
        ADD_FAILURE() << "the step went on";
    } catch (const TImportError& e) {
        EXPECT_EQ(e.Failure, TFailure::Cancelled);
    }
}

} // namespace
} // namespace versaro
