#include "engine/bible.h"

#include "engine/bible_internal.h"
#include "engine/file_names.h"
#include "engine/line_split.h"
#include "engine/search_matcher.h"
#include "engine/unit_reader.h"

#include <algorithm>

namespace versaro {

// The words of one search and the buffers reused from book to book.
struct TBible::TSearchState {
    TSearchState(const std::string& text, std::uint8_t flags, const TBible& bible)
        : Matcher(text, flags, bible.WordCharTable, bible.Bible), Reader(bible.ChapterSign, bible.VerseSign) {
    }

    TSearchMatcher Matcher;
    TUnitReader Reader;
    // A sign holding a blank can appear across the join of two lines (and one holding a line
    // break only there): such units are classified and matched as whole texts.
    bool SignsInUnits = false;
    int LastBook = 0;            // the book searched last
    bool UnitsCollected = false; // and BookLines holds all its units
    std::size_t UnitCount = 0;   // units put into BookLines so far
    std::vector<unsigned char> Matched;
    // The text of the hit last reported, its room reused from hit to hit.
    std::string HitText;

    // Searching by unit texts: the book file and the places of its units.
    std::vector<char> FileBuffer;
    std::string_view File;
    std::vector<TUnitKind> Kinds;
    std::vector<TUnitSpan> Spans;
    // Lines came before the first sign: the first unit joins them each after a blank.
    bool LeadingLines = false;

    // Cuts File into text units: a sign line with the lines after it that hold no sign;
    // text before the first sign is a unit of its own. Only their places are noted.
    void ReadUnits(const std::string& chapterSign, const std::string& verseSign);
    // All units of File as texts.
    void UnitTexts(std::vector<std::string>& units) const;
    // Adds the units of the reader's batch to units, as texts.
    void AddUnitTexts(std::vector<std::string>& units);
};

namespace {

bool IsSingleLine(std::string_view span) {
    return span.find('\n') == std::string_view::npos && span.find('\r') == std::string_view::npos;
}

// The text of a unit whose lines are span: its lines joined by single blanks.
void JoinUnitLines(std::string_view span, bool leadingBlank, std::string& text) {
    text.assign(leadingBlank ? 1 : 0, ' ');
    // Most units are a single line: their text is the line itself.
    if (IsSingleLine(span)) {
        text.append(span);
        return;
    }
    // Inside a unit every line break (CR LF, LF or a lone CR) separates two of its lines.
    std::size_t from = 0;
    for (std::size_t k = 0; k < span.size(); ++k) {
        if (span[k] != '\r' && span[k] != '\n')
            continue;
        text.append(span.substr(from, k - from));
        text.push_back(' ');
        if (span[k] == '\r' && k + 1 < span.size() && span[k + 1] == '\n')
            ++k;
        from = k + 1;
    }
    text.append(span.substr(from));
}

std::string_view SpanText(std::string_view text, const TUnitSpan& span) {
    return text.substr(span.Start, span.End - span.Start);
}

bool HasLineBreak(const std::string& sign) {
    return sign.find_first_of("\r\n") != std::string::npos;
}

} // namespace

void TBible::TSearchState::ReadUnits(const std::string& chapterSign, const std::string& verseSign) {
    Kinds.assign(1, ukText);
    Spans.assign(1, TUnitSpan{0, 0});
    LeadingLines = false;
    TSignScanner chapterLines(File, chapterSign);
    TSignScanner verseLines(File, verseSign);
    ForEachLine(File, [&](std::string_view line) {
        const std::size_t start = static_cast<std::size_t>(line.data() - File.data());
        const bool chapterLine = chapterLines.InLine(line);
        if (chapterLine || verseLines.InLine(line)) {
            Kinds.push_back(chapterLine ? ukChapter : ukVerse);
            Spans.push_back({start, start});
        } else if (Kinds.size() == 1) {
            LeadingLines = true;
        }
        Spans.back().End = start + line.size();
    });
}

void TBible::TSearchState::UnitTexts(std::vector<std::string>& units) const {
    units.resize(Spans.size());
    for (std::size_t i = 0; i < Spans.size(); ++i)
        JoinUnitLines(SpanText(File, Spans[i]), i == 0 && LeadingLines, units[i]);
}

void TBible::TSearchState::AddUnitTexts(std::vector<std::string>& units) {
    const std::vector<TUnitSpan>& spans = Reader.Spans();
    // The strings already there keep their room.
    if (units.size() < UnitCount + spans.size())
        units.resize(UnitCount + spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i)
        JoinUnitLines(SpanText(Reader.Text(), spans[i]),
                      i == 0 && Reader.FirstOfBook() && Reader.LeadingLines(), units[UnitCount++]);
}

void TBible::Search(const std::string& text, std::uint8_t flags, const TBookSet& books) {
    Verses.clear();
    FoundCount = 0;
    StopRequested = false;

    TSearchState state(text, flags, *this);
    state.SignsInUnits = ChapterSign.find(' ') != std::string::npos ||
                         VerseSign.find(' ') != std::string::npos || HasLineBreak(ChapterSign) ||
                         HasLineBreak(VerseSign);
    if (state.Matcher.HasWords()) {
        // A book without a file of its own (no PathName, or one outside the folder) has no text.
        std::vector<int> chosen;
        for (int book = 1; book <= BooksDescribed(); ++book)
            if (books.test(static_cast<std::size_t>(book - 1)) && HasBookFile(*this, book))
                chosen.push_back(book);
        for (int book : chosen) {
            if (StopRequested)
                break;
            if (OnVerseFound)
                OnVerseFound(*this, FoundCount, book, 0, 0, std::string_view());
            SearchBook(book, KeepSearchUnits && book == chosen.back(), state);
        }
        // The units of the last book searched stay in BookLines, as after a chapter read.
        if (!KeepSearchUnits)
            BookLines.clear();
        else if (state.LastBook != 0 && !state.UnitsCollected)
            CollectUnits(state.LastBook, state);
    }
    if (OnSearchComplete)
        OnSearchComplete(*this);
}

void TBible::SearchBook(int book, bool lastChosen, TSearchState& state) {
    state.LastBook = book;
    state.UnitsCollected = false;
    const std::string fileName = ModulePath + PathName[book];
    if (state.SignsInUnits || !state.Matcher.CanMatchBook()) {
        SearchBookByUnitTexts(book, fileName, state);
        state.UnitsCollected = true;
        return;
    }
    // The book is read a batch of units at a time. The units of the last book chosen go into
    // BookLines as they come, to its end even when the search is stopped in it.
    TUnitReader& reader = state.Reader;
    reader.Open(fileName);
    state.UnitCount = 0;
    int chapter = 0;
    int verse = 0;
    while ((!StopRequested || lastChosen) && reader.Next()) {
        const std::string_view text = reader.Text();
        const std::vector<TUnitSpan>& spans = reader.Spans();
        const std::vector<TUnitKind>& kinds = reader.Kinds();
        if (!StopRequested)
            state.Matcher.MatchBook(text, spans, reader.Counts(), state.Matched);
        for (std::size_t i = 0; i < spans.size() && !StopRequested; ++i) {
            if (kinds[i] == ukChapter) {
                ++chapter;
                verse = 0;
                continue;
            }
            if (kinds[i] != ukVerse)
                continue;
            ++verse;
            // Verses before the first chapter sign are counted but never reported.
            if (chapter > 0 && state.Matched[i] != 0) {
                ++FoundCount;
                if (OnVerseFound) {
                    // A unit of one line is reported where it lies, without a copy.
                    std::string_view unit = SpanText(text, spans[i]);
                    if (!IsSingleLine(unit)) {
                        JoinUnitLines(unit, false, state.HitText);
                        unit = state.HitText;
                    }
                    OnVerseFound(*this, FoundCount, book, chapter, verse, unit);
                }
            }
        }
        if (lastChosen)
            state.AddUnitTexts(BookLines);
    }
    if (lastChosen) {
        BookLines.resize(state.UnitCount);
        state.UnitsCollected = true;
    }
}

void TBible::CollectUnits(int book, TSearchState& state) {
    state.Reader.Open(ModulePath + PathName[book]);
    state.UnitCount = 0;
    while (state.Reader.Next())
        state.AddUnitTexts(BookLines);
    BookLines.resize(state.UnitCount);
}

void TBible::SearchBookByUnitTexts(int book, const std::string& fileName, TSearchState& state) {
    state.File = ReadWholeFile(fileName, state.FileBuffer);
    state.ReadUnits(ChapterSign, VerseSign);
    state.UnitTexts(BookLines);
    int chapter = 0;
    int verse = 0;
    for (std::size_t i = 0; i < BookLines.size() && !StopRequested; ++i) {
        TUnitKind kind = state.Kinds[i];
        if (state.SignsInUnits)
            kind = HasSign(BookLines[i], ChapterSign) ? ukChapter
                   : HasSign(BookLines[i], VerseSign) ? ukVerse
                                                      : ukText;
        if (kind == ukChapter) {
            ++chapter;
            verse = 0;
            continue;
        }
        if (kind != ukVerse)
            continue;
        ++verse;
        // Verses before the first chapter sign are counted but never reported.
        if (chapter > 0 && state.Matcher.UnitMatches(BookLines[i])) {
            ++FoundCount;
            if (OnVerseFound)
                OnVerseFound(*this, FoundCount, book, chapter, verse, BookLines[i]);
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
