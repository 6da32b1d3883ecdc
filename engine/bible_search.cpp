#include "engine/bible.h"

#include "engine/bible_internal.h"
#include "engine/file_names.h"
#include "engine/line_split.h"
#include "engine/search_matcher.h"

#include <algorithm>

namespace versaro {

namespace {

enum TUnitKind : unsigned char { ukText, ukChapter, ukVerse };

} // namespace

// The words of one search and the buffers reused from book to book.
struct TBible::TSearchState {
    TSearchState(const std::string& text, std::uint8_t flags, const std::array<unsigned char, 256>& table)
        : Matcher(text, flags, table) {}

    TSearchMatcher Matcher;
    // A sign holding a blank can appear across the join of two lines: such units are
    // classified and matched as whole texts.
    bool SignsInUnits = false;
    std::vector<char> FileBuffer;
    std::vector<TUnitKind> Kinds;
    std::vector<TUnitSpan> Spans;
    std::vector<unsigned char> Matched;
    std::vector<std::string> SpareUnits; // strings of BookLines kept for the next book

    // Cuts file into text units: a sign line with the lines after it that hold no sign,
    // joined by blanks; text before the first sign is a unit of its own.
    void ReadUnits(std::string_view file, const std::string& chapterSign, const std::string& verseSign,
                   std::vector<std::string>& units);

private:
    std::string& NextUnit(std::vector<std::string>& units, TUnitKind kind, std::size_t start);
};

std::string& TBible::TSearchState::NextUnit(std::vector<std::string>& units, TUnitKind kind,
                                            std::size_t start) {
    const std::size_t index = Kinds.size();
    if (index == units.size()) {
        // Strings of an earlier book are reused, their room with them.
        if (SpareUnits.empty()) {
            units.emplace_back();
        } else {
            units.push_back(std::move(SpareUnits.back()));
            SpareUnits.pop_back();
        }
    }
    Kinds.push_back(kind);
    Spans.push_back({start, start});
    units[index].clear();
    return units[index];
}

void TBible::TSearchState::ReadUnits(std::string_view file, const std::string& chapterSign,
                                     const std::string& verseSign, std::vector<std::string>& units) {
    Kinds.clear();
    Spans.clear();
    std::string* pending = &NextUnit(units, ukText, 0);
    ForEachLine(file, [&](std::string_view line) {
        const std::size_t start = static_cast<std::size_t>(line.data() - file.data());
        const bool chapterLine = HasSign(line, chapterSign);
        if (chapterLine || HasSign(line, verseSign)) {
            pending = &NextUnit(units, chapterLine ? ukChapter : ukVerse, start);
            pending->assign(line);
        } else {
            pending->push_back(' ');
            pending->append(line);
        }
        Spans.back().End = start + line.size();
    });
    while (units.size() > Kinds.size()) {
        SpareUnits.push_back(std::move(units.back()));
        units.pop_back();
    }
}

void TBible::Search(const std::string& text, std::uint8_t flags, const TBookSet& books) {
    Verses.clear();
    FoundCount = 0;
    StopRequested = false;

    TSearchState state(text, flags, WordCharTable);
    state.SignsInUnits =
        ChapterSign.find(' ') != std::string::npos || VerseSign.find(' ') != std::string::npos;
    if (state.Matcher.HasWords()) {
        const int lastBook = std::min(BookQty, MaxBooks);
        for (int book = 1; book <= lastBook; ++book) {
            if (!books.test(static_cast<std::size_t>(book - 1)))
                continue;
            if (StopRequested)
                break;
            if (OnVerseFound)
                OnVerseFound(*this, FoundCount, book, 0, 0, std::string());
            SearchBook(book, state);
        }
    }
    if (OnSearchComplete)
        OnSearchComplete(*this);
}

void TBible::SearchBook(int book, TSearchState& state) {
    const std::string_view file = ReadWholeFile(ModulePath + PathName[book], state.FileBuffer);

    state.ReadUnits(file, ChapterSign, VerseSign, BookLines);

    const bool wholeBook = !state.SignsInUnits && state.Matcher.CanMatchBook();
    if (wholeBook)
        state.Matcher.MatchBook(file, state.Spans, state.Matched);

    int chapter = 0;
    int verse = 0;
    for (std::size_t i = 0; i < BookLines.size() && !StopRequested; ++i) {
        const std::string& unit = BookLines[i];
        TUnitKind kind = state.Kinds[i];
        if (state.SignsInUnits)
            kind = HasSign(unit, ChapterSign) ? ukChapter : HasSign(unit, VerseSign) ? ukVerse : ukText;
        if (kind == ukChapter) {
            ++chapter;
            verse = 0;
            continue;
        }
        if (kind != ukVerse)
            continue;
        ++verse;
        // Verses before the first chapter sign are counted but never reported.
        if (chapter > 0 && (wholeBook ? state.Matched[i] != 0 : state.Matcher.UnitMatches(unit))) {
            ++FoundCount;
            if (OnVerseFound)
                OnVerseFound(*this, FoundCount, book, chapter, verse, unit);
        }
    }
}

void TBible::StopSearch() {
    StopRequested = true;
}

void TBible::ClearBuffers() {
    BookLines.clear();
    Verses.clear();
}

} // namespace versaro
