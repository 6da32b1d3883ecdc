/*
 * Tests TBible::ParseReference. It turns typed text such as "Rev 3:16-18" into book, chapter,
 * verse and end verse by matching the book name against the blank-separated ShortName lists of
 * books 1 to BookQty. The cases cover letter case, dotted abbreviations, names holding blanks,
 * entries typed with the number glued to a letter in modules that are not Bibles, and BookQty
 * values outside the tables. One shared helper checks all four outputs of every case.
 */
#include "engine/bible.h"

#include "engine/ansi_case.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace versaro {
namespace {

using test::Ansi;

struct TParseCase {
    const char* Name;
    std::string Text;
    bool Ok;
    int Book, Chapter, Verse, EndVerse;
};

// The outputs start at -9 so that any value the parse leaves unwritten shows up. Every failing
// case expects 1, 1, 0, 0, so ParseReference sets all four outputs even when it returns false.
void ExpectParses(const TBible& bible, const std::vector<TParseCase>& cases) {
    for (const auto& c : cases) {
        int book = -9, chapter = -9, verse = -9, endVerse = -9;
        EXPECT_EQ(bible.ParseReference(c.Text, book, chapter, verse, endVerse), c.Ok) << c.Name;
        EXPECT_EQ(book, c.Book) << c.Name;
        EXPECT_EQ(chapter, c.Chapter) << c.Name;
        EXPECT_EQ(verse, c.Verse) << c.Name;
        EXPECT_EQ(endVerse, c.EndVerse) << c.Name;
    }
}

// Books 1 and 2 both list "Ge", book 4 lists nothing, and book 6 lies beyond BookQty. This lets
// the table check the lowest-book rule, the empty name and the BookQty bound.
class ParseReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Bible.BookQty = 5;
        Bible.ShortName[1] = Ansi("Gen Ge Быт");
        Bible.ShortName[2] = "Ex Exo Ge";
        Bible.ShortName[3] = "1Jn 1 Jn. Jn.";
        Bible.ShortName[4] = "";
        Bible.ShortName[5] = "Rev";
        Bible.ShortName[6] = "Hidden"; // beyond BookQty
    }
    TBible Bible;
};

// Some worked cases. "Ge 4" matches books 1 and 2 and gives book 1. "Re 1" fails because only
// whole listed words match, not prefixes. "Gen.3" fails because a dot is accepted only where the
// list names the dotted form, as "Jn." does for book 3. "3:16" with no name gives book 4, whose
// empty list matches the empty name. A comma between verses is read like a dash.
TEST_F(ParseReferenceTest, Table) {
    const std::vector<TParseCase> cases = {
        {"abbreviation and chapter", "Gen 3", true, 1, 3, 0, 0},
        {"chapter and verse", "Ex 3:16", true, 2, 3, 16, 0},
        {"range", "Rev 3:16-18", true, 5, 3, 16, 18},
        {"comma range", "Rev 3:16,18", true, 5, 3, 16, 18},
        {"letter case never matters", "gEN 2:1", true, 1, 2, 1, 0},
        {"cyrillic capitals by Windows-1251", Ansi("БЫТ 1:1"), true, 1, 1, 1, 0},
        {"lowest book wins", "Ge 4", true, 1, 4, 0, 0},
        {"second abbreviation", "Exo 4", true, 2, 4, 0, 0},
        {"dotted abbreviation without blank", "Jn.3:16", true, 3, 3, 16, 0},
        {"number blank dotted abbreviation matches neighbours", "1 Jn.3:16", true, 3, 3, 16, 0},
        {"dot must be listed", "Gen.3", false, 1, 1, 0, 0},
        {"blanks around the text", "   Gen 3:2   ", true, 1, 3, 2, 0},
        {"part of an abbreviation does not match", "Re 1", false, 1, 1, 0, 0},
        {"unknown book", "Xyz 1:1", false, 1, 1, 0, 0},
        {"split failure", "Gen 3:x", false, 1, 1, 0, 0},
        {"book beyond BookQty", "Hidden 1", false, 1, 1, 0, 0},
        {"empty name matches empty list", "3:16", true, 4, 3, 16, 0},
    };
    ExpectParses(Bible, cases);
}

// Names with a blank are tried at the last blank before the chapter when the name up to the
// first blank finds no book; what that first rule finds stays as it was.
TEST(ParseReferenceNamesWithBlanks, Table) {
    TBible bible;
    bible.BookQty = 6;
    // Lists as the imported KJV writes them, and as the test modules do.
    bible.ShortName[1] = "Song SS Sng Cant SOS Song. SS. Sng. Cant. SOS.";
    bible.ShortName[2] = "2Kgs 2Ki 2Kin 2Kg 2 Kgs 2 Kgs. 2 Ki 2 Ki. 2 Kin 2 Kin. 2 Kg 2 Kg.";
    bible.ShortName[3] = "1Cor 1Co 1 Cor 1 Cor. 1 Co 1 Co.";
    bible.ShortName[4] = "1John 1Jn 1Jo 1Jhn 1 John 1 John. 1 Jn 1 Jn. 1 Jo 1 Jo. 1 Jhn 1 Jhn.";
    bible.ShortName[5] = "Song of Solomon";
    bible.ShortName[6] = Ansi("1Кор");
    // "Song of Solomon 2" finds book 5, whose list holds the blanked name whole, by cutting at the
    // last blank before the chapter. "1 Кор 13" fails because book 6 lists only the form without a
    // blank. "1 Cor" fails with nothing after the name to read as a chapter.
    const std::vector<TParseCase> cases = {
        {"number blank abbreviation", "1 Cor 13", true, 3, 13, 0, 0},
        {"with verse", "1 Jn 4:8", true, 4, 4, 8, 0},
        {"with range", "1 John 4:7-8", true, 4, 4, 7, 8},
        {"kings", "2 Ki 3", true, 2, 3, 0, 0},
        {"letter case", "1 cOR 13:1", true, 3, 13, 1, 0},
        {"several blanks", "Song of Solomon 2", true, 5, 2, 0, 0},
        {"first rule finds it: unchanged", "Song 2:1", true, 1, 2, 1, 0},
        {"first rule with a dot: unchanged", "1 Cor.13", true, 3, 13, 0, 0},
        {"first rule without blank: unchanged", "1Jn 4:8", true, 4, 4, 8, 0},
        {"unknown name with blank", "1 Xyz 3", false, 1, 1, 0, 0},
        {"chapter missing", "1 Cor", false, 1, 1, 0, 0},
        {"verse not a number", "1 Cor 13:x", false, 1, 1, 0, 0},
        {"cyrillic without blank", Ansi("1Кор 13"), true, 6, 13, 0, 0},
        {"cyrillic with a blank the list lacks", Ansi("1 Кор 13"), false, 1, 1, 0, 0},
    };
    ExpectParses(bible, cases);
}

// Every name the test modules list, typed with a chapter, finds the lowest book listing it
// exactly as before: the second cut never changes what the first one finds.
TEST(ParseReferenceNamesWithBlanks, EveryNameOfTheTestModulesFindsItsBook) {
    // Each fixture module is loaded, and every listed word is typed with " 12:3-4" after it. A
    // word shared by several books must resolve to the lowest of them.
    for (const char* module : {"canon66", "other66", "ntonly", "book"}) {
        TBible bible;
        bible.LoadIniFile(std::string(VERSARO_FIXTURES) + "/" + module + "/versaro.ini");
        int names = 0;
        for (int b = 1; b <= bible.BookQty; ++b) {
            std::istringstream words(bible.ShortName[b]);
            // names counts the words checked, so the check after the loop catches a module whose
            // lists came back empty.
            for (std::string word; words >> word; ++names) {
                int expected = b;
                // Walking down from b - 1 leaves expected at the lowest earlier book whose list
                // holds the same word, ignoring letter case.
                for (int earlier = b - 1; earlier >= 1; --earlier) {
                    std::istringstream others(bible.ShortName[earlier]);
                    for (std::string other; others >> other;)
                        if (AnsiLowerCase(other) == AnsiLowerCase(word))
                            expected = earlier;
                }
                int book = 0, chapter = 0, verse = 0, endVerse = 0;
                const std::string typed = word + " 12:3-4";
                ASSERT_TRUE(bible.ParseReference(typed, book, chapter, verse, endVerse))
                    << module << " " << typed;
                EXPECT_EQ(book, expected) << module << " " << typed;
                EXPECT_EQ(chapter, 12) << module << " " << typed;
                EXPECT_EQ(verse, 3) << module << " " << typed;
                EXPECT_EQ(endVerse, 4) << module << " " << typed;
            }
        }
        EXPECT_GT(names, 0) << module;
    }
}

// A dictionary of one book whose chapters are its entries, as Strong's is imported, and a
// topical index of several books: entries may be typed the short way.
TEST(ParseReferenceOtherBooks, EntriesTypedTheShortWay) {
    // The module has one book, so a bare number names that book. A letter glued to the number is
    // split off and matched against the list.
    TBible greek;
    greek.BookQty = 1;
    greek.ShortName[1] = "Gr G Grk Greek Gr. G. Grk. Greek.";
    // "G26x" fails because what follows the letter must be a whole integer. "H430" fails because
    // no list holds H. Blanks around the text are trimmed first.
    const std::vector<TParseCase> dictionary = {
        {"number glued to its letter", "G26", true, 1, 26, 0, 0},
        {"small letter, blanks around", "  g26 ", true, 1, 26, 0, 0},
        {"glued to another abbreviation", "Grk5624", true, 1, 5624, 0, 0},
        {"the number alone", "26", true, 1, 26, 0, 0},
        {"as before: letter, blank, number", "G 26", true, 1, 26, 0, 0},
        {"a letter the book does not list", "H430", false, 1, 1, 0, 0},
        {"a word without number", "love", false, 1, 1, 0, 0},
        {"a number that is none", "G26x", false, 1, 1, 0, 0},
    };
    ExpectParses(greek, dictionary);

    // With two books a bare number names no book and fails, while "B12" still finds book 2 through
    // its letter.
    TBible topics;
    topics.BookQty = 2;
    topics.ShortName[1] = "A";
    topics.ShortName[2] = "B";
    const std::vector<TParseCase> index = {
        {"letter glued to the number", "B12", true, 2, 12, 0, 0},
        {"the number alone names no book of several", "12", false, 1, 1, 0, 0},
    };
    ExpectParses(topics, index);
}

// Setting Bible to true turns off the glued and bare-number forms, leaving only name, blank and
// chapter.
TEST(ParseReferenceOtherBooks, BiblesReadOnlyReferencesAsBefore) {
    TBible bible;
    bible.Bible = true;
    bible.BookQty = 1;
    bible.ShortName[1] = "G Gen";
    const std::vector<TParseCase> cases = {
        {"glued", "G26", false, 1, 1, 0, 0},
        {"number alone", "26", false, 1, 1, 0, 0},
        {"with a blank", "Gen 26", true, 1, 26, 0, 0},
    };
    ExpectParses(bible, cases);
}

// BookQty far above the table size, or below zero, must not reach past ShortName. 100000 finds
// nothing for an unknown name, and -4 makes even "Gen 1" fail.
TEST_F(ParseReferenceTest, BookQtyAboveTableSizeIsSafe) {
    Bible.BookQty = 100000;
    int book, chapter, verse, endVerse;
    EXPECT_FALSE(Bible.ParseReference("Nothing 1", book, chapter, verse, endVerse));
    Bible.BookQty = -4;
    EXPECT_FALSE(Bible.ParseReference("Gen 1", book, chapter, verse, endVerse));
}

} // namespace
} // namespace versaro
