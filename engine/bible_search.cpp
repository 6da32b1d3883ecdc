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
};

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

    // A unit is a sign line with the lines after it that hold no sign, joined by blanks;
    // text before the first sign is a unit of its own. Strings of BookLines are reused.
    std::size_t units = 0;
    state.Kinds.clear();
    state.Spans.clear();
    auto nextUnit = [&](TUnitKind kind, std::size_t start) -> std::string& {
        if (units == BookLines.size()) {
            if (state.SpareUnits.empty()) {
                BookLines.emplace_back();
            } else {
                BookLines.push_back(std::move(state.SpareUnits.back()));
                state.SpareUnits.pop_back();
            }
        }
        state.Kinds.push_back(kind);
        state.Spans.push_back({start, start});
        std::string& unit = BookLines[units++];
        unit.clear();
        return unit;
    };
    std::string* pending = &nextUnit(ukText, 0);
    const char* fileStart = file.data();
    ForEachLine(file, [&](std::string_view line) {
        const std::size_t start = static_cast<std::size_t>(line.data() - fileStart);
        const bool chapterLine = HasSign(line, ChapterSign);
        if (chapterLine || HasSign(line, VerseSign)) {
            pending = &nextUnit(chapterLine ? ukChapter : ukVerse, start);
            pending->assign(line);
        } else {
            pending->push_back(' ');
            pending->append(line);
        }
        state.Spans.back().End = start + line.size();
    });
    while (BookLines.size() > units) {
        state.SpareUnits.push_back(std::move(BookLines.back()));
        BookLines.pop_back();
    }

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
