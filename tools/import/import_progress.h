#pragma once

#include <functional>

namespace versaro {

// Lets SIGINT, SIGTERM and SIGHUP ask a running import to stop at its next step instead of
// ending the process, so that what it has half written is removed.
void CatchStopSignals();
// One of those signals has come.
bool StopRequested();

// How far the reading of one module has come. Each step checks for a stop request; a new
// whole percent goes to the report. The last percent, 100, is left to the caller: a module
// is done only when its folder is in place.
class TProgress {
public:
    using TReport = std::function<void(int percent)>;

    explicit TProgress(TReport report = {}) : Report(std::move(report)) {}

    // done steps of total are behind; throws TImportError (Cancelled) when a stop was asked.
    void Step(long done, long total);
    // Throws TImportError (Cancelled) when a stop was asked.
    void CheckStop() const;

private:
    TReport Report;
    int Shown = -1;
};

} // namespace versaro
