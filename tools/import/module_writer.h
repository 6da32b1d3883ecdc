#pragma once

#include "tools/import/bible_text.h"
#include "tools/import/book_file.h"

#include <string>
#include <vector>

namespace versaro {

// The books that hold text, in the order the module gets them: the Old Testament, then the
// New Testament (in canonical order when synodalOrder is set), then the other books, each
// group in the source's order. Books 1 to 39 and 40 to 66 thus keep the numbering that
// cross-references and the switch between modules rely on.
std::vector<const TBookText*> ModuleBookOrder(const TBibleText& bible, bool synodalOrder);

// Windows character set for the text: 204 (Windows-1251) when Cyrillic letters outnumber
// Latin ones, 161 (Windows-1253) for Greek, else 0 (Windows-1252).
int ChooseCharset(const TBibleText& bible);

// The letters of the code page of a Windows character set (ASCII, Latin, Greek and
// Cyrillic letters), which the search treats as parts of words.
std::string AlphabetOf(int charset);

// What a module folder received.
struct TModuleSummary {
    int Books = 0;
    int Chapters = 0;
    int Verses = 0; // verse lines
};

// Writes a module folder: one book file per book with text, then versaro.ini. Creates the
// folder when needed; throws TImportError when it cannot be written.
TModuleSummary WriteVersaroModule(const TBibleText& bible, const std::string& folder, bool synodalOrder);

} // namespace versaro
