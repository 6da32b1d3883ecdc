/*
 * Builds a results page on a worker thread, writes it to a file, then keeps a coloured copy to
 * show. Start first finishes any earlier run, so one worker fills Written at a time. Finish joins
 * the worker and hands Written over, and the destructor joins a worker still running.
 */
#include "window/results_writer.h"

#include "engine/string_procs.h"
#include "lang/atomic_file.h"

#include <utility>

namespace versaro {

TResultsWriter::~TResultsWriter() {
    if (Worker.joinable())
        Worker.join();
}

void TResultsWriter::Start(std::unique_ptr<const TResultsPageBuilder> builder, TSearchHits hits,
                           std::string fileName, std::string colour, std::function<void()> ready) {
    Finish();
    Written = {std::move(fileName), {}, {}, {}};
    Ready = false;
    Worker = std::thread([this, builder = std::move(builder), hits = std::move(hits),
                          colour = std::move(colour), ready = std::move(ready)]() mutable {
        try {
            TResultsPage page = builder->Page(hits, hits.Size());
            hits.Clear(); // the texts are in the page now
            WriteFileAtomically(Written.FileName, page.Bytes, TDurability::ThisRun);
            // The colouring comes after the file is written, so the file holds the plain page and
            // only Lines and Shown carry the colours.
            ColourFoundForms(page.Bytes, colour);
            Written.Lines = SplitLines(page.Bytes);
            Written.Shown = std::move(page.Bytes);
        } catch (...) {
            // A failure is stored for Finish's caller. Ready is still set, and ready is still
            // called, on the worker thread.
            Written.Error = std::current_exception();
        }
        Ready = true;
        ready();
    });
}

TResultsWriter::TWrittenPage TResultsWriter::Finish() {
    if (!Worker.joinable())
        return {};
    Worker.join();
    // The exchange leaves Written empty, so a second Finish after the join returns an empty page.
    return std::exchange(Written, {});
}

} // namespace versaro
