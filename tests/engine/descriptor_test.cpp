/*
 * Tests TBible's starting values and LoadIniFile. LoadIniFile reads a module's "Key = Value"
 * descriptor line by line into named fields and into book tables indexed from 1, each book begun
 * by a PathName line. It then takes ModulePath and a lower-cased ShortPath from the descriptor's
 * folder and calls OnChangeModule once per successful load. The tests also show which fields a new
 * load resets and which carry over from the last module. A missing file or a malformed integer
 * throws TEngineError and raises no event.
 */
#include "engine/bible.h"
#include "engine/string_procs.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace versaro {
namespace {

using test::TTempFolder;

// Uses CRLF line ends and a key padded with spaces on both sides to check trimming. It has "y" and
// "yes" to separate true from false, and two book blocks that each start at their PathName line.
const char* const TypicalDescriptor = "BibleName = King James Version\r\n"
                                      "BibleShortName = KJV\r\n"
                                      "Bible = Y\r\n"
                                      "OldTestament = y\r\n"
                                      "NewTestament = yes\r\n"
                                      "Apocrypha = N\r\n"
                                      "ChapterSign = <h4>\r\n"
                                      "VerseSign = <p>\r\n"
                                      "DesiredFontName = Times\r\n"
                                      "DesiredFontCharset = 204\r\n"
                                      "SoundDirectory = Audio\r\n"
                                      "  BookQty  =  2  \r\n"
                                      "PathName = 01.htm\r\n"
                                      "FullName = Genesis\r\n"
                                      "ShortName = Gen Ge Gn\r\n"
                                      "ChapterQty = 50\r\n"
                                      "PathName = 02.htm\r\n"
                                      "FullName = Exodus\r\n"
                                      "ShortName = Ex Exo\r\n"
                                      "ChapterQty = 40\r\n";

// In the default WordCharTable, an alphabet letter maps to itself and any other character, such as
// '1', maps to a space.
TEST(Descriptor, NewEngineHoldsTheValuesAtCreation) {
    TBible bible;
    EXPECT_EQ(bible.HTMLFilter(), DefaultHtmlFilter);
    EXPECT_EQ(bible.Alphabet, DefaultAlphabet);
    EXPECT_EQ(bible.Alphabet.size(), 118u);
    EXPECT_EQ(bible.DesiredFontCharset, -1);
    EXPECT_EQ(bible.BookQty, 0);
    EXPECT_TRUE(bible.Filtered);
    EXPECT_EQ(bible.CurrentBook, 1);
    EXPECT_EQ(bible.CurrentChapter, 1);
    EXPECT_EQ(bible.VersesFound(), 0);
    EXPECT_EQ(bible.WordCharTable['A'], 'A');
    EXPECT_EQ(bible.WordCharTable['1'], ' ');
}

TEST(Descriptor, TypicalDescriptorFillsFieldsAndBookTables) {
    TTempFolder temp;
    std::string ini = temp.WriteFile("KJV/versaro.ini", TypicalDescriptor);
    TBible bible;
    int changes = 0;
    // The handler checks that the event passes the same TBible and counts the calls, so a single
    // load must raise exactly one event.
    bible.OnChangeModule = [&](TBible& sender) {
        EXPECT_EQ(&sender, &bible);
        ++changes;
    };
    bible.LoadIniFile(ini);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bible.IniFile, ini);
    EXPECT_EQ(bible.ModulePath, temp.Path() + "KJV/");
    // ShortPath is the descriptor's folder name lower-cased, so "KJV" becomes "kjv".
    EXPECT_EQ(bible.ShortPath, "kjv");
    EXPECT_EQ(bible.BibleName, "King James Version");
    EXPECT_EQ(bible.BibleShortName, "KJV");
    EXPECT_TRUE(bible.Bible);
    EXPECT_TRUE(bible.OldTestament);
    EXPECT_FALSE(bible.NewTestament); // only "y" in any case is true
    EXPECT_FALSE(bible.Apocrypha);
    EXPECT_EQ(bible.ChapterSign, "<h4>");
    EXPECT_EQ(bible.VerseSign, "<p>");
    EXPECT_EQ(bible.DesiredFontName, "Times");
    EXPECT_EQ(bible.DesiredFontCharset, 204);
    EXPECT_EQ(bible.SoundDirectory, "Audio");
    EXPECT_EQ(bible.BookQty, 2);
    EXPECT_EQ(bible.PathName[1], "01.htm");
    EXPECT_EQ(bible.FullName[1], "Genesis");
    EXPECT_EQ(bible.ShortName[1], "Gen Ge Gn");
    // FirstShortName is the first space-separated word of ShortName, so "Gen Ge Gn" gives "Gen".
    EXPECT_EQ(bible.FirstShortName[1], "Gen");
    EXPECT_EQ(bible.ChapterQty[1], 50);
    EXPECT_EQ(bible.PathName[2], "02.htm");
    EXPECT_EQ(bible.FirstShortName[2], "Ex");
    EXPECT_EQ(bible.ChapterQty[2], 40);
}

// Keys match only in their exact case, so "booKQty" is ignored. An empty value such as "Bible ="
// changes nothing, so the earlier Y stays. A section header and a line with no '=' are skipped,
// leaving BibleName empty.
TEST(Descriptor, KeysAreCaseSensitiveAndEmptyValuesSkipped) {
    TTempFolder temp;
    std::string ini = temp.WriteFile("M/versaro.ini", "BookQty = 3\r\nbooKQty = 9\r\nBible = Y\r\nBible =\r\n"
                                                      "[Section]\r\nBibleName\r\n");
    TBible bible;
    bible.LoadIniFile(ini);
    EXPECT_EQ(bible.BookQty, 3);
    EXPECT_TRUE(bible.Bible);
    EXPECT_EQ(bible.BibleName, "");
}

// The line is split only at its first '=', so "size=+1" stays inside the value.
TEST(Descriptor, HtmlFilterValueWithEqualsStaysWhole) {
    TTempFolder temp;
    std::string ini = temp.WriteFile("M/versaro.ini", "HTMLFilter = <font size=+1></font>\r\n");
    TBible bible;
    bible.LoadIniFile(ini);
    EXPECT_EQ(bible.HTMLFilter(), std::string(DefaultHtmlFilter) + "<font size=+1></font>");
}

// Setting the filter appends the given tags to DefaultHtmlFilter instead of replacing it.
TEST(Descriptor, HtmlFilterPropertyAppendsToDefault) {
    TBible bible;
    bible.SetHTMLFilter("<p></p>");
    EXPECT_EQ(bible.HTMLFilter(), std::string(DefaultHtmlFilter) + "<p></p>");
}

// The empty "PathName =" is skipped like any empty value, so no second book begins and B's lines
// overwrite book 1's name and chapters.
TEST(Descriptor, EmptyPathNameDoesNotStartABook) {
    TTempFolder temp;
    std::string ini =
        temp.WriteFile("M/versaro.ini", "PathName = a.htm\r\nFullName = A\r\nPathName =\r\n"
                                        "FullName = B\r\nShortName = b bb\r\nChapterQty = 4\r\n");
    TBible bible;
    bible.LoadIniFile(ini);
    EXPECT_EQ(bible.FullName[1], "B");
    EXPECT_EQ(bible.ShortName[1], "b bb");
    EXPECT_EQ(bible.FirstShortName[1], "b");
    EXPECT_EQ(bible.ChapterQty[1], 4);
    EXPECT_EQ(bible.PathName[2], "");
}

// Book 1 reaches ChapterQty before it has a ShortName and gets no first abbreviation. Book 2's
// unknown "Comment" key comes after its ShortName and takes "p".
TEST(Descriptor, FirstShortNameDerivedOnlyAtChapterQtyOrUnknownKeys) {
    TTempFolder temp;
    // ChapterQty before ShortName: the first abbreviation is taken before the book's own ones.
    std::string ini =
        temp.WriteFile("M/versaro.ini", "PathName = a.htm\r\nChapterQty = 2\r\nShortName = x y\r\n"
                                        "PathName = b.htm\r\nShortName = p q\r\nComment = z\r\n");
    TBible bible;
    bible.LoadIniFile(ini);
    EXPECT_EQ(bible.FirstShortName[1], "");
    EXPECT_EQ(bible.FirstShortName[2], "p");
}

// Alphabet is not reset between loads, but WordCharTable is rebuilt from it each time. Under
// "abc", 'A' maps to a space and the hand-set 'z' is cleared.
TEST(Descriptor, AlphabetKeptFromPreviousModuleAndTableRebuilt) {
    TTempFolder temp;
    std::string first = temp.WriteFile("A/versaro.ini", "Alphabet = abc\r\nBibleName = A\r\n");
    std::string second = temp.WriteFile("B/versaro.ini", "BookQty = 1\r\n");
    TBible bible;
    bible.LoadIniFile(first);
    EXPECT_EQ(bible.WordCharTable['a'], 'a');
    EXPECT_EQ(bible.WordCharTable['A'], ' ');
    bible.WordCharTable['z'] = 'z'; // rebuilt on the next load
    bible.LoadIniFile(second);
    EXPECT_EQ(bible.Alphabet, "abc");
    EXPECT_EQ(bible.BibleName, "A"); // fields the descriptor does not set keep their values
    EXPECT_EQ(bible.WordCharTable['z'], ' ');
    EXPECT_EQ(bible.WordCharTable['c'], 'c');
}

// After a second, sparse descriptor, only BookQty, SoundDirectory, the HTML filter and chapter
// counts are back at their defaults. Path and book names and BibleName keep the first module's
// values, and ShortPath follows the new folder.
TEST(Descriptor, LoadResetsOnlyBookQtySoundFilterAndChapterCounts) {
    TTempFolder temp;
    std::string first =
        temp.WriteFile("A/versaro.ini", TypicalDescriptor + std::string("HTMLFilter = <p></p>\r\n"));
    std::string second = temp.WriteFile("B/versaro.ini", "BibleShortName = B\r\n");
    TBible bible;
    bible.LoadIniFile(first);
    bible.LoadIniFile(second);
    EXPECT_EQ(bible.BookQty, 0);
    EXPECT_EQ(bible.SoundDirectory, "");
    EXPECT_EQ(bible.HTMLFilter(), DefaultHtmlFilter);
    EXPECT_EQ(bible.ChapterQty[1], 0);
    EXPECT_EQ(bible.PathName[1], "01.htm");
    EXPECT_EQ(bible.FullName[2], "Exodus");
    EXPECT_EQ(bible.BibleName, "King James Version");
    EXPECT_EQ(bible.ShortPath, "b");
}

// Reloading the same descriptor is repeatable: the fields come out the same and each load raises
// its own event.
TEST(Descriptor, LoadingTwiceGivesSameStateAndTwoEvents) {
    TTempFolder temp;
    std::string ini = temp.WriteFile("KJV/versaro.ini", TypicalDescriptor);
    TBible bible;
    int changes = 0;
    bible.OnChangeModule = [&](TBible&) { ++changes; };
    bible.LoadIniFile(ini);
    bible.LoadIniFile(ini);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(bible.BookQty, 2);
    EXPECT_EQ(bible.FirstShortName[2], "Ex");
}

// ShortPath lowering also covers Windows-1251 capitals. The bytes D0 D1 D2 become F0 F1 F2, each
// raised by 0x20.
TEST(Descriptor, ShortPathIsFolderNameInLowerCase) {
    TTempFolder temp;
    std::string ini = temp.WriteFile("MyBible/versaro.ini", "BookQty = 1\r\n");
    TBible bible;
    bible.LoadIniFile(ini);
    EXPECT_EQ(bible.ShortPath, "mybible");
    std::string rst = temp.WriteFile("\xD0\xD1\xD2/versaro.ini", "BookQty = 1\r\n"); // РСТ
    bible.LoadIniFile(rst);
    EXPECT_EQ(bible.ShortPath, "\xF0\xF1\xF2");
}

// The file is found whatever the case of its folder and name, but IniFile and ModulePath keep the
// spelling the caller passed.
TEST(Descriptor, DescriptorFoundWithoutCaseButIniFileKeptAsPassed) {
    TTempFolder temp;
    temp.WriteFile("KJV/Versaro.INI", TypicalDescriptor);
    TBible bible;
    std::string passed = temp.Path() + "kjv/versaro.ini";
    bible.LoadIniFile(passed);
    EXPECT_EQ(bible.IniFile, passed);
    EXPECT_EQ(bible.ModulePath, temp.Path() + "kjv/");
    EXPECT_EQ(bible.ShortPath, "kjv");
    EXPECT_EQ(bible.BookQty, 2);
}

// A backslash counts as a folder separator, and ModulePath always ends in a forward slash.
TEST(Descriptor, BackslashPathGivesModulePathWithSlash) {
    TTempFolder temp;
    temp.WriteFile("Mod/versaro.ini", "BookQty = 1\r\n");
    TBible bible;
    bible.LoadIniFile(temp.Path() + "Mod\\versaro.ini");
    EXPECT_EQ(bible.ModulePath, temp.Path() + "Mod/");
    EXPECT_EQ(bible.ShortPath, "mod");
}

// A missing descriptor throws a message naming the path, raises no event and leaves the loaded
// module's fields as they were.
TEST(Descriptor, MissingFileRaisesAndKeepsModule) {
    TTempFolder temp;
    std::string ini = temp.WriteFile("KJV/versaro.ini", TypicalDescriptor);
    TBible bible;
    bible.LoadIniFile(ini);
    int changes = 0;
    bible.OnChangeModule = [&](TBible&) { ++changes; };
    std::string missing = temp.Path() + "none/versaro.ini";
    try {
        bible.LoadIniFile(missing);
        FAIL() << "no error";
    } catch (const TEngineError& e) {
        EXPECT_EQ(std::string(e.what()), "TBible.LoadIniFile: Error loading file " + missing);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bible.IniFile, ini);
    EXPECT_EQ(bible.BookQty, 2);
    EXPECT_EQ(bible.ChapterQty[1], 50);
}

// Parsing stops at the bad integer. The lines before it have already been applied, BookQty was
// already reset to 0, and IniFile and ShortPath still name the good module, so those two are set
// only after the whole file parses.
TEST(Descriptor, BadIntegerStopsLoadAtThatLine) {
    TTempFolder temp;
    std::string good = temp.WriteFile("Good/versaro.ini", TypicalDescriptor);
    std::string bad =
        temp.WriteFile("Bad/versaro.ini", "BibleName = Broken\r\nBookQty = abc\r\nBibleShortName = X\r\n");
    TBible bible;
    bible.LoadIniFile(good);
    int changes = 0;
    bible.OnChangeModule = [&](TBible&) { ++changes; };
    try {
        bible.LoadIniFile(bad);
        FAIL() << "no error";
    } catch (const TEngineError& e) {
        EXPECT_EQ(std::string(e.what()), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bible.BibleName, "Broken");   // lines before the bad one took effect
    EXPECT_EQ(bible.BibleShortName, "KJV"); // lines after it did not
    EXPECT_EQ(bible.IniFile, good);
    EXPECT_EQ(bible.ShortPath, "good");
    EXPECT_EQ(bible.BookQty, 0);
}

// A trailing letter makes ChapterQty "5x" an error rather than 5, and a word for
// DesiredFontCharset is rejected as well.
TEST(Descriptor, BadChapterQtyAndCharsetAreErrorsToo) {
    TTempFolder temp;
    std::string chapters = temp.WriteFile("A/versaro.ini", "PathName = a.htm\r\nChapterQty = 5x\r\n");
    std::string charset = temp.WriteFile("B/versaro.ini", "DesiredFontCharset = cyr\r\n");
    TBible bible;
    EXPECT_THROW(bible.LoadIniFile(chapters), TEngineError);
    EXPECT_THROW(bible.LoadIniFile(charset), TEngineError);
}

} // namespace
} // namespace versaro
