#include "engine/bible.h"

#include "engine/bible_internal.h"
#include "engine/file_names.h"
#include "engine/line_split.h"
#include "engine/string_procs.h"
#include "engine/tag_filter.h"

namespace versaro {
namespace {

// Runs the verses through the HTML filter as one text, so a removed tag that spans
// a line break joins the verses on either side.
void FilterVerses(std::vector<std::string>& verses, const std::string& filter, bool keepStrongs) {
    std::string filtered;
    FilterTags(JoinLines(verses), filter, filtered, keepStrongs);
    verses = SplitLines(filtered);
}

} // namespace

void TBible::OpenChapter(int book, int chapter) {
    Verses.clear();
    // Only the chapter is read: in a large book, every chapter change would otherwise read
    // and split the whole file.
    std::string bytes;
    const bool found =
        ChapterStarts.ChapterBytes(BookFileName(*this, book, chapter), ChapterSign, chapter, bytes);
    BookLines = SplitLines(bytes);
    if (found) {
        // The first line is the chapter line; the chapter ends where the next one begins.
        for (std::size_t line = 1; line < BookLines.size(); ++line) {
            const std::string& text = BookLines[line];
            if (HasSign(text, VerseSign)) {
                Verses.push_back(text);
            } else if (!Verses.empty()) {
                Verses.back() += ' ';
                Verses.back() += text;
            }
        }
        CurrentBook = book;
        CurrentChapter = chapter;
    }

    if (Filtered && !Verses.empty())
        FilterVerses(Verses, FilterText, KeepStrongsNumbers);
    VerseCount = static_cast<int>(Verses.size());
    if (VerseCount == 0)
        ThrowPassageNotFound(*this, book, chapter);
}

int TBible::CountVerses(int book, int chapter) const {
    std::string bytes;
    if (!ChapterStarts.ChapterBytes(BookFileName(*this, book, chapter), ChapterSign, chapter, bytes))
        return 0;
    int verses = 0;
    TSignScanner verseLines(bytes, VerseSign);
    // The chapter line itself counts when it holds the verse sign too.
    ForEachLine(bytes, [&](std::string_view line) { verses += verseLines.InLine(line) ? 1 : 0; });
    return verses;
}

} // namespace versaro
