#pragma once

#include "tools/import/reference_text.h"

#include <string>

// The "go" commands that links in other books carry: to a verse of the Bible module, and to
// an entry of a Strong's dictionary module. Knows nothing of SWORD.
namespace versaro {

// The book's number in a Bible imported in the source's order: 1 to 39 for the Old
// Testament, then 40 Matthew to 66 Revelation with Romans at 45; 0 for other books.
int KjvBookNumber(const std::string& osisName);

// "go TOKEN BOOK CHAPTER [VERSE [END]]" for a place in one of the 66 books, a whole chapter
// when the place names chapters; empty for other books.
std::string BibleCommand(const TPlace& place, const std::string& bibleToken);

// The command of an OSIS reference ("Gen.4.25", "Gen.4.1-Gen.4.15", "Ps.23",
// "Bible:Gen.1.1"); of a list, its first reference. Empty when the text is no OSIS
// reference to one of the 66 books.
std::string OsisRefCommand(const std::string& osisRef, const std::string& bibleToken);

// "go TOKEN 1 NUMBER" for a Strong's number as written ("G25", "H0175", "g 26"): the Greek
// module for G, the Hebrew one for H. Empty when the text is no such number.
std::string StrongsCommand(const std::string& text, const std::string& greekToken,
                           const std::string& hebrewToken);

} // namespace versaro
