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
void FilterVerses(std::vector<std::string>& verses, const std::string& filter) {
    std::size_t size = 0;
    for (const std::string& verse : verses)
        size += verse.size() + 2;
    std::string joined;
    joined.reserve(size);
    for (const std::string& verse : verses) {
        joined += verse;
        joined += "\r\n";
    }
    verses = SplitLines(FilterTags(joined, filter));
}

} // namespace

void TBible::OpenChapter(int book, int chapter) {
    Verses.clear();
    std::string content;
    ReadWholeFile(BookFileName(*this, book, chapter), content);
    BookLines = SplitLines(content);
    if (BookLines.empty())
        ThrowPassageNotFound(*this, book, chapter);

    // The chapter begins after its chapter line, the chapter-th line holding ChapterSign.
    std::size_t line = 0;
    int count = 0;
    for (; line < BookLines.size() && count < chapter; ++line)
        if (HasSign(BookLines[line], ChapterSign))
            ++count;
    if (chapter >= 1 && count == chapter) {
        for (; line < BookLines.size(); ++line) {
            const std::string& text = BookLines[line];
            if (HasSign(text, ChapterSign))
                break;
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
        FilterVerses(Verses, FilterText);
    VerseCount = static_cast<int>(Verses.size());
    if (VerseCount == 0)
        ThrowPassageNotFound(*this, book, chapter);
}

int TBible::CountVerses(int book, int chapter) const {
    std::string content;
    ReadWholeFile(BookFileName(*this, book, chapter), content);
    if (chapter < 1)
        return 0;
    int chapters = 0;
    int verses = 0;
    TSignScanner chapterLines(content, ChapterSign);
    TSignScanner verseLines(content, VerseSign);
    ForEachLine(content, [&](std::string_view line) {
        if (chapterLines.InLine(line))
            ++chapters;
        // Counting starts with the chapter line itself and stops at the next one.
        if (chapters == chapter && verseLines.InLine(line))
            ++verses;
    });
    return verses;
}

} // namespace versaro
