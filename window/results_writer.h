#pragma once

#include "window/search_page.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace versaro {

// Whether a step of the window waits for the whole of a big results page being written.
enum class TResultsWait { IfWritten, Whole };

// The whole page of a big search is built, written to its file and made ready for the
// viewer on a thread of its own, while the window shows the page of the first hits.
class TResultsWriter {
public:
    // The page as the viewer shows it, its found words coloured, and its lines.
    struct TWrittenPage {
        std::string FileName;
        std::string Shown;
        std::vector<std::string> Lines;
        std::exception_ptr Error; // the page could not be written: nothing else is set
    };

    TResultsWriter() = default;
    TResultsWriter(const TResultsWriter&) = delete;
    TResultsWriter& operator=(const TResultsWriter&) = delete;
    ~TResultsWriter(); // waits for the work

    // Builds the page of all the hits, writes it to fileName as it is, then colours its found
    // words in colour. ready is called on the writer's thread when it is done.
    void Start(std::unique_ptr<const TResultsPageBuilder> builder, TSearchHits hits, std::string fileName,
               std::string colour, std::function<void()> ready);
    // Started and not yet finished.
    bool Busy() const { return Worker.joinable(); }
    // Started, and done: Finish takes the page without waiting.
    bool Done() const { return Busy() && Ready.load(); }
    // Waits for the work, and gives its page.
    TWrittenPage Finish();

private:
    std::thread Worker;
    TWrittenPage Written;
    std::atomic<bool> Ready = false;
};

} // namespace versaro
