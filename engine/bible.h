#pragma once

#include "engine/chapter_index.h"
#include "engine/engine_error.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace versaro {

class TBible;

constexpr int MaxBooks = 256;

// Tags allowed in chapter text when a module names no others.
extern const char* const DefaultHtmlFilter;
// Latin and Russian letters in Windows-1251, the alphabet of a module that names none.
extern const char* const DefaultAlphabet;

// Search flags: only the low four bits are read.
enum TSearchFlag : std::uint8_t {
    sfParts = 1,      // words may be parts of longer words
    sfAllWords = 2,   // every word must occur (else any one)
    sfAnyOrder = 4,   // with sfAllWords: the words may come in any order
    sfIgnoreCase = 8, // letter case is ignored
};

// Book k is bit k-1.
using TBookSet = std::bitset<MaxBooks>;

// (sender, hits so far, book, chapter, verse, unit text); chapter 0 is a progress report. The
// text lies in the engine's buffers and is valid during the call only.
using TBibleSearchEvent = std::function<void(TBible& sender, int numVersesFound, int book, int chapter,
                                             int verse, std::string_view s)>;
using TNotifyEvent = std::function<void(TBible& sender)>;

// A module: its descriptor, the open chapter, references and the search.
class TBible {
public:
    TBible();

    // Reads the descriptor at fileName and makes it the open module.
    void LoadIniFile(const std::string& fileName);
    // Reads and filters one chapter into Verses.
    void OpenChapter(int book, int chapter);

    // "Gen3:5-9": compact reference on the first abbreviation.
    std::string ShortReference(int book, int chapter, int fromVerse, int toVerse) const;
    // "Genesis 3:5-9": full reference on the full name.
    std::string FullReference(int book, int chapter, int fromVerse, int toVerse) const;
    // Module numbering to the canonical 66-book numbering.
    bool ToCanonical(int book, int chapter, int verse, int& outBook, int& outChapter, int& outVerse) const;
    // Canonical numbering to the module's numbering.
    bool FromCanonical(int book, int chapter, int verse, int& outBook, int& outChapter, int& outVerse) const;
    // Verse lines of one chapter, counted straight from the book file.
    int CountVerses(int book, int chapter) const;
    // A typed reference such as "Jn 3:16-18" to numbers of the open module.
    bool ParseReference(const std::string& text, int& book, int& chapter, int& verse, int& endVerse) const;
    // The lowest book whose abbreviations hold name, ignoring case; 0 when none does.
    int FindBookName(const std::string& name) const;

    // Searches the chosen books, reporting through OnVerseFound and OnSearchComplete. In a Bible,
    // a query of Strong's numbers alone ("G25", "H430 H1254") finds the verses whose words carry them.
    void Search(const std::string& text, std::uint8_t flags, const TBookSet& books);
    // Asks a running search to stop at its next check.
    void StopSearch();
    // Empties BookLines and Verses.
    void ClearBuffers();

    const std::string& HTMLFilter() const { return FilterText; }
    // The default tags are always allowed: the value is appended to them.
    void SetHTMLFilter(const std::string& value);
    int VersesFound() const { return FoundCount; }
    // The New Testament follows Romans..Hebrews after Acts (recognised by chapter counts).
    bool InOtherNtOrder() const;
    // The module holds only the New Testament.
    bool NtOnly() const { return !OldTestament && NewTestament; }
    // The books the module really has: BookQty, but no more than the last descriptor read
    // describes (one PathName line each) and the tables hold. Walk books 1..BooksDescribed(),
    // never 1..BookQty.
    int BooksDescribed() const { return std::clamp(std::min(BookQty, PathNameLines), 0, MaxBooks); }

    std::string IniFile;
    std::string ModulePath;
    std::string ShortPath;
    std::string BibleName;
    std::string BibleShortName;
    bool Bible = false;
    bool OldTestament = false;
    bool NewTestament = false;
    bool Apocrypha = false;
    int BookQty = 0;
    std::string ChapterSign;
    std::string VerseSign;
    std::string DesiredFontName;
    int DesiredFontCharset = -1;
    std::string Alphabet;
    std::string SoundDirectory;
    bool Filtered = true;
    // OpenChapter's filter lets the elements of words carrying Strong's numbers pass, for a page
    // that shows the numbers; off, the verses read as the words alone.
    bool KeepStrongsNumbers = false;
    std::vector<std::string> Verses;
    std::vector<std::string> BookLines;
    // Whether a search leaves the units of the last book it read in BookLines. A caller that
    // never reads them (a count on the command line) turns it off: BookLines is then emptied.
    bool KeepSearchUnits = true;
    int CurrentBook = 1;
    int CurrentChapter = 1;
    int VerseCount = 0;

    // Per-book tables, indexed by book number 1..MaxBooks (entry 0 unused).
    std::array<int, MaxBooks + 1> ChapterQty{};
    std::array<std::string, MaxBooks + 1> FullName;
    std::array<std::string, MaxBooks + 1> ShortName;
    std::array<std::string, MaxBooks + 1> FirstShortName;
    std::array<std::string, MaxBooks + 1> PathName;

    // Every character of Alphabet maps to itself, every other one to a blank.
    std::array<unsigned char, 256> WordCharTable{};

    TBibleSearchEvent OnVerseFound;
    TNotifyEvent OnSearchComplete;
    TNotifyEvent OnChangeModule;

private:
    struct TSearchState;
    // Reads book as text units and reports the matching verses; the units of the last book
    // chosen go into BookLines.
    void SearchBook(int book, bool lastChosen, TSearchState& state);
    // The same with every unit made a text in BookLines and tested alone.
    void SearchBookByUnitTexts(int book, const std::string& fileName, TSearchState& state);
    // Reads the units of book into BookLines.
    void CollectUnits(int book, TSearchState& state);

    std::string FilterText;
    // Where the chapters of the book files start; a cache, hence written by const reads too.
    mutable TChapterIndex ChapterStarts;
    // PathName lines of the last descriptor read; tables filled without one count in full.
    int PathNameLines = MaxBooks;
    int FoundCount = 0;
    bool StopRequested = false;
};

} // namespace versaro
