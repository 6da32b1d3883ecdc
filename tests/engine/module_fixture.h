#pragma once

#include "tests/support/temp_folder.h"

#include <string>
#include <vector>

// Small module folders built inside a test's own temporary folder.
namespace versaro::test {

// One book of a fixture module: its descriptor block and the text of its file.
struct TFixtureBook {
    std::string PathName;
    std::string FullName;
    std::string ShortName;
    int ChapterQty = 1;
    std::string Text;
};

// Writes folder/versaro.ini (the header lines, then one block per book) and the book
// files; returns the descriptor's full name.
std::string WriteModule(const TTempFolder& temp, const std::string& folder, const std::string& header,
                        const std::vector<TFixtureBook>& books);

// A descriptor header with the given signs and book count, a Bible of both testaments.
std::string BibleHeader(int bookQty, const std::string& chapterSign = "<h4>",
                        const std::string& verseSign = "<p>");

// UTF-8 text in Windows-1251, the engine's ANSI code page, so tests can be written readably.
std::string Ansi(const std::string& utf8);

} // namespace versaro::test
