/*
 * Turns SIGINT, SIGTERM and SIGHUP into a flag that import steps poll, and sends progress to the
 * report only when the whole percent changes. A stop is raised as a Cancelled TImportError.
 */
#include "tools/import/import_progress.h"

#include "tools/import/import_error.h"

#include <algorithm>
#include <csignal>

namespace versaro {
namespace {

// A signal handler may only set a flag of this type.
volatile std::sig_atomic_t StopSignal = 0;

extern "C" void AskToStop(int) {
    StopSignal = 1;
}

} // namespace

void CatchStopSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, AskToStop);
}

bool StopRequested() {
    return StopSignal != 0;
}

void TProgress::CheckStop() const {
    if (StopRequested())
        throw TImportError("stopped on request; nothing of it was written", TFailure::Cancelled);
}

void TProgress::Step(long done, long total) {
    // The stop check comes before the report check, so a stop is noticed even by a progress that
    // has no report.
    CheckStop();
    if (!Report || total <= 0)
        return;
    // Capped at 99 so that 100 stays with the caller. Done 250 of total 1000 gives 25; done equal
    // to total still gives 99. Shown starts at -1, so the first step always reports, even at 0.
    int percent = static_cast<int>(std::clamp(done * 100 / total, 0L, 99L));
    if (percent != Shown) {
        Shown = percent;
        Report(percent);
    }
}

} // namespace versaro
