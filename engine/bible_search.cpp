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
    std::string_view File; // the book file last read, in FileBuffer
    std::vector<TUnitKind> Kinds;
    std::vector<TUnitSpan> Spans;
    std::vector<unsigned char> Matched;
    // Lines came before the first sign: the first unit joins them each after a blank.
    bool LeadingLines = false;

    // Cuts File into text units: a sign line with the lines after it that hold no sign;
    // text before the first sign is a unit of its own. Only their places are noted.
    void ReadUnits(const std::string& chapterSign, const std::string& verseSign);
    // The text of unit i: its lines joined by single blanks.
    std::string UnitText(std::size_t i) const;
    void UnitText(std::size_t i, std::string& text) const;
    // The text of the hit last reported, its room reused from hit to hit.
    std::string HitText;
    // All units of the book as texts.
    void UnitTexts(std::vector<std::string>& units) const;
};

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

std::string TBible::TSearchState::UnitText(std::size_t i) const {
    std::string text;
    UnitText(i, text);
    return text;
}

void TBible::TSearchState::UnitText(std::size_t i, std::string& text) const {
    const std::string_view span = File.substr(Spans[i].Start, Spans[i].End - Spans[i].Start);
    text.assign(i == 0 && LeadingLines ? 1 : 0, ' ');
    // Most units are a single line: their text is the line itself.
    if (span.find('\n') == std::string_view::npos && span.find('\r') == std::string_view::npos) {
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

void TBible::TSearchState::UnitTexts(std::vector<std::string>& units) const {
    units.clear();
    units.reserve(Spans.size());
    for (std::size_t i = 0; i < Spans.size(); ++i)
        units.push_back(UnitText(i));
}

void TBible::Search(const std::string& text, std::uint8_t flags, const TBookSet& books) {
    Verses.clear();
    FoundCount = 0;
    StopRequested = false;

    TSearchState state(text, flags, WordCharTable);
    state.SignsInUnits =
        ChapterSign.find(' ') != std::string::npos || VerseSign.find(' ') != std::string::npos;
    if (state.Matcher.HasWords()) {
        for (int book = 1; book <= BooksDescribed(); ++book) {
            // A book without a file of its own (no PathName, or one outside the folder) has no text.
            if (!books.test(static_cast<std::size_t>(book - 1)) || !HasBookFile(*this, book))
                continue;
            if (StopRequested)
                break;
            if (OnVerseFound)
                OnVerseFound(*this, FoundCount, book, 0, 0, std::string());
            SearchBook(book, state);
        }
        // The units of the last book searched stay in BookLines, as after a chapter read.
        if (!state.File.empty() || !state.Spans.empty())
            state.UnitTexts(BookLines);
    }
    if (OnSearchComplete)
        OnSearchComplete(*this);
}

void TBible::SearchBook(int book, TSearchState& state) {
    state.File = ReadWholeFile(ModulePath + PathName[book], state.FileBuffer);
    state.ReadUnits(ChapterSign, VerseSign);

    // Texts of units are made only where a hit needs one, unless every unit is tested as a text.
    const bool wholeBook = !state.SignsInUnits && state.Matcher.CanMatchBook();
    if (wholeBook)
        state.Matcher.MatchBook(state.File, state.Spans, state.Matched);
    else
        state.UnitTexts(BookLines);

    int chapter = 0;
    int verse = 0;
    for (std::size_t i = 0; i < state.Spans.size() && !StopRequested; ++i) {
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
        if (chapter > 0 && (wholeBook ? state.Matched[i] != 0 : state.Matcher.UnitMatches(BookLines[i]))) {
            ++FoundCount;
            if (OnVerseFound && wholeBook)
                state.UnitText(i, state.HitText);
            if (OnVerseFound)
                OnVerseFound(*this, FoundCount, book, chapter, verse,
                             wholeBook ? state.HitText : BookLines[i]);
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
