#pragma once

#include "window/search_page.h"

#include <chrono>
#include <memory>
#include <string>

namespace versaro {

// Where the window's search stands.
enum class TSearchState {
    Idle,     // Find starts a search
    Reading,  // the engine reads the books
    Stopping, // stopped by the reader, the hit limit or the window's closing: the engine ends at its next
              // check
    Showing,  // the engine has read its last book: the results page is built and shown
};

// A search of the window: what it was started with, where it stands and the hits so far.
struct TSearchRun {
    TSearchState State = TSearchState::Idle;
    TSearchRequest Request;
    TSearchHits Hits;
    int Unlisted = 0; // hits the engine reported that name no place to go to (IsListedHit)
    // The results page just written, in memory: the file command that shows it takes it
    // instead of reading the file back.
    struct TWrittenPage {
        std::string FileName;
        std::string Bytes;
    } WrittenPage;
    // A big page is shown by its first hits while the whole one is built and written.
    std::weak_ptr<const std::string> FirstPartShown;       // the viewer's page of the first hits
    std::chrono::steady_clock::time_point EventsProcessed; // when pending input was last let through
    std::string SavedLabel; // the panel's words before the search, shown again when it is reopened

    // The engine is inside the search, stopped or not: the open module must stay.
    bool EngineReading() const { return State == TSearchState::Reading || State == TSearchState::Stopping; }
};

} // namespace versaro
