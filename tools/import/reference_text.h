#pragma once

#include <string>
#include <utility>
#include <vector>

// References as commentaries and dictionaries write them, taken apart without libsword.
namespace versaro {

// A place a reference names.
struct TPlace {
    std::string Work; // the work named before a colon ("Scofield:Ge 1:26"); empty: the Bible
    std::string Book; // OSIS name, "Gen"
    int Chapter = 0;
    int Verse = 0;              // 0: the chapter as a whole
    int EndVerse = 0;           // the last verse of a range within the chapter; 0: none
    bool WholeChapters = false; // "Ps 3", "Gen 29-31": chapters rather than verses
};

// One to six digits and nothing else: a chapter, verse or entry number.
bool IsShortNumber(const std::string& text);

// The text with every no-break space (U+00A0, in UTF-8 or as "&#160;" or "&nbsp;") as a
// blank: "Genesis 1:26" is written with one between the book and the chapter.
std::string NoBreakSpacesAsBlanks(const std::string& text);

// "Scofield:Ge 1:26" as the work "Scofield" and the reference "Ge 1:26". A colon after
// anything but letters belongs to the reference ("1:26"): the work is then empty.
std::pair<std::string, std::string> SplitWorkPrefix(const std::string& reference);

// "Gen.1.5 Gen.1.14" or "lu 17:26-29 lu 17:32": one text per reference, so that a range
// is never read across into the next one. A new reference starts at a word that begins
// with a book name ("lu", "1jo", "Gen.1.5"); each keeps its work prefix.
std::vector<std::string> SplitReferenceList(const std::string& list);

// An OSIS reference ("Gen.4.25", "Gen.4.1-Gen.4.15", "Ps.23", "Bible:John.3.16") as a place;
// a range that leaves its chapter is cut to its first verse. False when the text has
// another shape; the numbers are not checked against any versification.
bool ParseOsisId(const std::string& reference, TPlace& place);

} // namespace versaro
