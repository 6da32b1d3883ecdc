#include "engine/passage.h"

#include <algorithm>

namespace versaro {

void ClampPlace(const TBible& bible, int& book, int& chapter) {
    // Only described books count whatever BookQty says, and a module without books
    // still gets book 1, whose opening then fails in the usual way.
    book = std::clamp(book, 1, std::max(bible.BooksDescribed(), 1));
    if (chapter > bible.ChapterQty[book])
        chapter = bible.ChapterQty[book];
    if (chapter < 1)
        chapter = 1;
}

TPassage FitVerses(int book, int chapter, int fromVerse, int toVerse, int verseCount) {
    TPassage p;
    p.Book = book;
    p.Chapter = chapter;
    if (fromVerse > verseCount)
        fromVerse = 1;
    p.StartVerse = std::max(fromVerse, 1);
    // Measured against the start actually shown, so a negative start cannot reach
    // below verse 1 and a negative end always means the whole chapter.
    if (toVerse > verseCount || toVerse < p.StartVerse)
        toVerse = 0;
    p.FromVerse = fromVerse;
    p.ToVerse = toVerse;
    p.FirstVerse = toVerse > 0 ? p.StartVerse : 1;
    p.LastVerse = toVerse != 0 ? toVerse : verseCount;
    return p;
}

TPassage OpenPassage(TBible& bible, int book, int chapter, int fromVerse, int toVerse) {
    ClampPlace(bible, book, chapter);
    bible.OpenChapter(book, chapter);
    return FitVerses(book, chapter, fromVerse, toVerse, bible.VerseCount);
}

TPassage OpenPassageOrStart(TBible& bible, int book, int chapter, int fromVerse, int toVerse) {
    try {
        return OpenPassage(bible, book, chapter, fromVerse, toVerse);
    } catch (const TEngineError&) {
        // A missing chapter or book file is not reported: the reader sees the start instead.
    }
    bible.OpenChapter(1, 1);
    return FitVerses(1, 1, 1, 0, bible.VerseCount);
}

} // namespace versaro
