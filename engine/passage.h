#pragma once

#include "engine/bible.h"

// Which verses a chapter page shows and how the numbers of a "go" command are corrected.
namespace versaro {

// A passage with its numbers corrected to the open module.
struct TPassage {
    int Book = 1;
    int Chapter = 1;
    int FromVerse = 1;  // start verse fitted to the chapter, may still be 0 (the heading uses it)
    int StartVerse = 1; // the verse the page starts at: FromVerse, at least 1
    int ToVerse = 0;    // last verse asked for; 0 = the whole chapter
    int FirstVerse = 1; // first verse shown
    int LastVerse = 0;  // last verse shown
};

// Clamps book to the module's books and chapter to that book's chapters; both end at least 1.
void ClampPlace(const TBible& bible, int& book, int& chapter);
// Fits a verse range to a chapter of verseCount verses: a start beyond the chapter becomes 1,
// an end beyond it or before the start becomes 0 (the whole chapter).
TPassage FitVerses(int book, int chapter, int fromVerse, int toVerse, int verseCount);
// Clamps the place, opens its chapter and fits the verses; the engine's error when the
// chapter cannot be opened.
TPassage OpenPassage(TBible& bible, int book, int chapter, int fromVerse, int toVerse);
// As OpenPassage, but a chapter that cannot be opened gives chapter 1 of book 1 from its
// start, as a chapter page does; the error of that second opening goes to the caller.
TPassage OpenPassageOrStart(TBible& bible, int book, int chapter, int fromVerse, int toVerse);

} // namespace versaro
