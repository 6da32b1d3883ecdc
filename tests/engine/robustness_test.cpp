/*
 * Feeds TBible descriptors and book files at the edges: more books than the tables hold, lines
 * before the first PathName, book numbers outside the tables, empty and random binary files, huge
 * lines and verses, and many lone carriage returns. Each case must end either in a defined result
 * or in a TEngineError, some with an exact message. A fixture writes a one-book module and drives
 * OpenChapter, CountVerses and Search on it.
 */
#include "engine/bible.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace versaro {
namespace {

using test::TFixtureBook;
using test::TTempFolder;

// Builds the exact message OpenChapter gives for a passage it cannot open, with CR LF breaks and
// the descriptor path taken from IniFile.
std::string PassageNotFound(const TBible& bible, int book, int chapter) {
    return "TBible.OpenChapter: Passage not found.\r\n\r\nIniFile = " + bible.IniFile +
           "\r\nBook=" + std::to_string(book) + " Chapter=" + std::to_string(chapter);
}

// BookQty keeps the 300 written. Book 256, the last table entry, holds its own values, so the
// lines for books 257 to 300 are dropped instead of stored past the tables.
TEST(Robustness, PathNameLinesBeyondTheTablesAreIgnored) {
    TTempFolder temp;
    std::string descriptor = "BookQty = 300\r\n";
    for (int b = 1; b <= 300; ++b)
        descriptor += "PathName = " + std::to_string(b) + ".htm\r\nFullName = Book " + std::to_string(b) +
                      "\r\nShortName = b" + std::to_string(b) + "\r\nChapterQty = " + std::to_string(b) +
                      "\r\n";
    std::string ini = temp.WriteFile("M/versaro.ini", descriptor);
    TBible bible;
    bible.LoadIniFile(ini);
    EXPECT_EQ(bible.BookQty, 300);
    EXPECT_EQ(bible.PathName[256], "256.htm");
    EXPECT_EQ(bible.FullName[256], "Book 256");
    EXPECT_EQ(bible.FirstShortName[256], "b256");
    EXPECT_EQ(bible.ChapterQty[256], 256);
}

// Book fields bind to the book opened by the latest PathName. Those before any PathName are
// dropped and entry 0 stays empty. Book 1's ShortName stays empty because its only ShortName line
// came before its PathName.
TEST(Robustness, BookLinesBeforeFirstPathNameAreIgnored) {
    TTempFolder temp;
    std::string ini =
        temp.WriteFile("M/versaro.ini", "FullName = Nobody\r\nShortName = no\r\nChapterQty = 7\r\n"
                                        "Other = x\r\nPathName = a.htm\r\nFullName = A\r\n");
    TBible bible;
    bible.LoadIniFile(ini);
    EXPECT_EQ(bible.FullName[0], "");
    EXPECT_EQ(bible.ShortName[0], "");
    EXPECT_EQ(bible.ChapterQty[0], 0);
    EXPECT_EQ(bible.FullName[1], "A");
    EXPECT_EQ(bible.ShortName[1], "");
}

class RobustModuleTest : public ::testing::Test {
protected:
    // Writes a module named M with one book file, a.htm, holding the given text. A bookQty above
    // one leaves the later books without a PathName.
    void Load(const std::string& text, int bookQty = 1) {
        Bible.LoadIniFile(WriteModule(Temp, "M", test::BibleHeader(bookQty), {{"a.htm", "A", "a", 1, text}}));
    }

    // Opens the chapter; an engine error is an accepted outcome, anything else is not.
    void OpenOrError(int book, int chapter) {
        try {
            Bible.OpenChapter(book, chapter);
        } catch (const TEngineError&) {
        }
    }

    // Counts found verses over all books. Callbacks with chapter 0 are not counted.
    int SearchHits(const std::string& text, std::uint8_t flags) {
        Hits = 0;
        Bible.OnVerseFound = [this](TBible&, int, int, int chapter, int, std::string_view) {
            Hits += chapter != 0;
        };
        // TBookSet().set() selects every book.
        Bible.Search(text, flags, TBookSet().set());
        return Hits;
    }

    TTempFolder Temp;
    TBible Bible;
    int Hits = 0;
};

// Each out-of-range book gives the same "Passage not found" message naming the requested book, and
// CountVerses throws for it too.
TEST_F(RobustModuleTest, BookNumberOutsideTablesIsPassageNotFound) {
    Load("<h4>\n<p>one\n");
    for (int book : {0, -1, 257, 100000}) {
        try {
            Bible.OpenChapter(book, 1);
            ADD_FAILURE() << "no error for book " << book;
        } catch (const TEngineError& e) {
            EXPECT_EQ(std::string(e.what()), PassageNotFound(Bible, book, 1));
        }
        EXPECT_THROW(Bible.CountVerses(book, 1), TEngineError) << book;
    }
}

// Book 2 falls within BookQty but has no PathName, so opening it fails, while the search still
// finds the one verse of book 1.
TEST_F(RobustModuleTest, BookWithoutPathNameIsPassageNotFound) {
    Load("<h4>\n<p>one\n", 3);
    try {
        Bible.OpenChapter(2, 1);
        FAIL() << "no error";
    } catch (const TEngineError& e) {
        EXPECT_EQ(std::string(e.what()), PassageNotFound(Bible, 2, 1));
    }
    EXPECT_THROW(Bible.CountVerses(3, 1), TEngineError);
    // A search has nothing to read there and goes on with the books that have files.
    EXPECT_EQ(SearchHits("one", 0), 1);
}

// An empty file opens no chapter, counts zero verses and yields no hits.
TEST_F(RobustModuleTest, EmptyBookFile) {
    Load("");
    EXPECT_THROW(Bible.OpenChapter(1, 1), TEngineError);
    EXPECT_EQ(Bible.CountVerses(1, 1), 0);
    EXPECT_EQ(SearchHits("x", sfParts), 0);
}

// A megabyte of seeded random bytes, with some signs added at the end, must give either a result
// or a TEngineError. The fixed seed makes a failure repeatable. All 16 flag sets are searched, and
// the last open runs with Filtered turned off.
TEST_F(RobustModuleTest, BinaryGarbageGivesErrorOrResultNeverCrash) {
    std::mt19937 random(12345);
    std::string garbage(1 << 20, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random() & 0xFF);
    // The explicit length of 20 keeps the embedded NUL and the text after it in the string.
    garbage += std::string("<h4>\0<p>\r<p>\n<h4<p>>", 20); // some signs in the noise
    Load(garbage);
    for (int chapter : {1, 2, 5, 1000})
        OpenOrError(1, chapter);
    Bible.CountVerses(1, 1);
    for (std::uint8_t flags = 0; flags < 16; ++flags)
        SearchHits("p h4", flags);
    Bible.Filtered = false;
    OpenOrError(1, 1);
}

TEST_F(RobustModuleTest, OneTenMegabyteLine) {
    std::string line = "<h4><p>" + std::string(10 * 1024 * 1024, 'a') + " <b>love</b>";
    Load(line);
    EXPECT_THROW(Bible.OpenChapter(1, 1), TEngineError); // a chapter line alone holds no verse
    // On this line CountVerses counts one verse, while the search finds none.
    EXPECT_EQ(Bible.CountVerses(1, 1), 1);
    EXPECT_EQ(SearchHits("love", sfParts), 0);
}

// The verse holds every byte after the 8 of "<h4>\n<p>", stray < characters included. Both a plain
// search and an ignore-case all-words search must find it.
TEST_F(RobustModuleTest, TenMegabyteVerse) {
    std::string text = "<h4>\n<p>" + std::string(10 * 1024 * 1024, 'a') + " <x<y<z love";
    Load(text);
    Bible.OpenChapter(1, 1);
    ASSERT_EQ(Bible.VerseCount, 1);
    EXPECT_EQ(Bible.Verses[0].size(), text.size() - 8);
    EXPECT_EQ(SearchHits("love", 0), 1);
    EXPECT_EQ(SearchHits("LOVE", sfIgnoreCase | sfAllWords), 1);
}

TEST_F(RobustModuleTest, ManyLoneCarriageReturnsSplitQuickly) {
    // Every line ends in a lone CR, and all 200000 verses must be split apart and each one found.
    std::string text = "<h4>\r";
    for (int v = 0; v < 200000; ++v)
        text += "<p>verse\r";
    Load(text);
    Bible.OpenChapter(1, 1);
    EXPECT_EQ(Bible.VerseCount, 200000);
    EXPECT_EQ(SearchHits("verse", 0), 200000);
}

TEST_F(RobustModuleTest, BookQtyAboveTableSizeSearchesOnlyTheDescribedBooks) {
    Load("<h4>\n<p>one\n", 100000);
    // Books 2..256 are not described: the search reads book 1 only, never beyond the tables.
    EXPECT_EQ(SearchHits("one", 0), 1);
    // VersesFound reports the count from the latest search.
    EXPECT_EQ(Bible.VersesFound(), 1);
    TBookSet firstOnly;
    // Bit 0 of a TBookSet stands for book 1.
    firstOnly.set(0);
    Bible.Search("one", 0, firstOnly);
    EXPECT_EQ(Bible.VersesFound(), 1);
}

TEST_F(RobustModuleTest, NegativeBookQtySearchesNothing) {
    Load("<h4>\n<p>one\n", -5);
    // With a negative BookQty no book is searched at all.
    EXPECT_EQ(SearchHits("one", 0), 0);
}

} // namespace
} // namespace versaro
