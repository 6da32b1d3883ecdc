/*
 * Builds the "go" commands that links carry: BibleCommand picks a chapter, range or verse command
 * for a place, OsisRefCommand parses the first reference of a list into one, and StrongsCommand
 * addresses a dictionary entry. KjvBookNumber renumbers CanonicalBookNumber's books into the order
 * of an imported Bible.
 */
#include "tools/import/study_links.h"

#include "engine/nav_command.h"
#include "tools/import/book_names.h"
#include "tools/import/reference_text.h"

#include <cctype>

namespace versaro {

int KjvBookNumber(const std::string& osisName) {
    int canonical = CanonicalBookNumber(osisName);
    // Traces: canonical 45 gives 59 and 51 gives 65; 52 gives 45 and 65 gives 58; any number above
    // 65 gives 66.
    if (canonical <= 44)
        return canonical; // the Old Testament, the Gospels and Acts, or 0
    if (canonical <= 51)
        return canonical + 14; // James to Jude follow Hebrews
    if (canonical <= 65)
        return canonical - 7; // Romans to Hebrews follow Acts
    return 66;
}

std::string BibleCommand(const TPlace& place, const std::string& bibleToken) {
    int book = KjvBookNumber(place.Book);
    // A place without a book of the 66 or without a chapter yields no command.
    if (book == 0 || place.Chapter < 1)
        return {};
    if (place.WholeChapters || place.Verse < 1)
        return GoChapter(bibleToken, book, place.Chapter);
    // A range only when EndVerse lies after Verse; otherwise the single verse.
    if (place.EndVerse > place.Verse)
        return GoRange(bibleToken, book, place.Chapter, place.Verse, place.EndVerse);
    return GoVerse(bibleToken, book, place.Chapter, place.Verse);
}

std::string OsisRefCommand(const std::string& osisRef, const std::string& bibleToken) {
    TPlace place;
    // Only the text before the first blank: "Gen.1.1 Gen.1.2" gives the command of "Gen.1.1".
    if (!ParseOsisId(osisRef.substr(0, osisRef.find(' ')), place))
        return {};
    return BibleCommand(place, bibleToken);
}

std::string StrongsCommand(const std::string& text, const std::string& greekToken,
                           const std::string& hebrewToken) {
    std::string t;
    // Blanks go first, so "g 26" reads as "g26".
    for (char c : text)
        if (c != ' ')
            t += c;
    if (t.size() < 2)
        return {};
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    std::string digits = t.substr(1);
    // The letter is upper-cased; "H0175" gives 175 through std::stoi, while zero and more than six
    // digits give no command.
    if ((letter != 'G' && letter != 'H') || !IsShortNumber(digits) || std::stoi(digits) < 1)
        return {};
    // A dictionary entry is addressed as book 1, with the Strong's number as the chapter.
    return GoChapter(letter == 'G' ? greekToken : hebrewToken, 1, std::stoi(digits));
}

} // namespace versaro
