/*
 * Checks that a descriptor promising far more books than it lists never leads the engine past the
 * books it describes. Book counts, search, clamping of places, opening of passages, canonical
 * mapping and typed references all stop at the described book. Each fixture writes one Genesis
 * file of two chapters under a header promising 1000, 5000 or 100000 books.
 */
#include "engine/bible.h"
#include "engine/passage.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

using test::TFixtureBook;
using test::TTempFolder;

// A descriptor may promise more books than it describes or the tables hold: every walk
// over the books ends at the books described.
class BookCountTest : public ::testing::TestWithParam<int> {
protected:
    // The header promises GetParam() books, but only one PathName, gen.htm with two chapters,
    // follows it.
    void SetUp() override {
        Bible.LoadIniFile(test::WriteModule(
            Temp, "M", test::BibleHeader(GetParam()),
            {{"gen.htm", "Genesis", "Gen Ge", 2, "<h4>1\r\n<p>1 light one\r\n<h4>2\r\n<p>1 light two\r\n"}}));
    }

    TTempFolder Temp;
    TBible Bible;
};

TEST_P(BookCountTest, OnlyTheDescribedBookCounts) {
    // BookQty keeps the promised number, and only BooksDescribed is cut to the single book.
    EXPECT_EQ(Bible.BookQty, GetParam());
    EXPECT_EQ(Bible.BooksDescribed(), 1);
}

TEST_P(BookCountTest, SearchOfAllBooksReadsOnlyTheDescribedOne) {
    std::vector<int> books;
    Bible.OnVerseFound = [&](TBible&, int, int book, int chapter, int, std::string_view) {
        // Calls with chapter 0 are not counted. The two verse hits, one per chapter, must both
        // name book 1.
        if (chapter != 0)
            books.push_back(book);
    };
    Bible.Search("light", sfParts, TBookSet().set());
    EXPECT_EQ(books, (std::vector<int>{1, 1}));
}

TEST_P(BookCountTest, PlacesBeyondTheDescribedBookComeBackToIt) {
    // Each of these books lies past the described one. Each must clamp to book 1 with chapter 2
    // kept, and opening that place must read chapter 2 of book 1.
    for (int book : {2, 66, 256, 257, GetParam()}) {
        int clampedBook = book;
        int chapter = 2;
        ClampPlace(Bible, clampedBook, chapter);
        EXPECT_EQ(clampedBook, 1) << book;
        EXPECT_EQ(chapter, 2) << book;
        const TPassage passage = OpenPassage(Bible, book, 2, 1, 0);
        EXPECT_EQ(passage.Book, 1) << book;
        EXPECT_EQ(Bible.Verses, (std::vector<std::string>{"1 light two"})) << book;
    }
}

TEST_P(BookCountTest, CanonicalMappingKnowsOnlyTheDescribedBook) {
    int book = 0, chapter = 0, verse = 0;
    EXPECT_TRUE(Bible.ToCanonical(1, 2, 1, book, chapter, verse));
    EXPECT_EQ(book, 1);
    EXPECT_TRUE(Bible.FromCanonical(1, 2, 1, book, chapter, verse));
    EXPECT_EQ(book, 1);
    for (int other : {2, 40, 66}) {
        EXPECT_FALSE(Bible.ToCanonical(other, 1, 1, book, chapter, verse)) << other;
        EXPECT_FALSE(Bible.FromCanonical(other, 1, 1, book, chapter, verse)) << other;
    }
}

TEST_P(BookCountTest, TypedReferencesFindOnlyTheDescribedBook) {
    int book = 0, chapter = 0, verse = 0, endVerse = 0;
    EXPECT_TRUE(Bible.ParseReference("Ge 2:1", book, chapter, verse, endVerse));
    EXPECT_EQ(book, 1);
    // Exodus is never described, so "Ex" matches no book and parsing fails.
    EXPECT_FALSE(Bible.ParseReference("Ex 2:1", book, chapter, verse, endVerse));
}

INSTANTIATE_TEST_SUITE_P(BookQty, BookCountTest, ::testing::Values(1000, 5000, 100000));

TEST(BookCount, IsTheSmallestOfBookQtyPathNamesAndTables) {
    struct TCase {
        const char* Name;
        int BookQty;
        int PathNames;
        int Expected;
    };
    // The count is the least of BookQty, the PathName count and MaxBooks, and never below 0. For
    // example, 2 promised with 3 names gives 2, -5 gives 0, and 300 of each gives MaxBooks.
    const std::vector<TCase> cases = {
        {"as many as described", 3, 3, 3},
        {"fewer than described", 2, 3, 2},
        {"none", 0, 3, 0},
        {"negative", -5, 3, 0},
        {"more than the tables", 300, 300, MaxBooks},
    };
    for (const TCase& c : cases) {
        TTempFolder temp;
        std::string descriptor = "BookQty = " + std::to_string(c.BookQty) + "\r\n";
        for (int b = 1; b <= c.PathNames; ++b)
            descriptor += "PathName = " + std::to_string(b) + ".htm\r\n";
        TBible bible;
        bible.LoadIniFile(temp.WriteFile("M/versaro.ini", descriptor));
        EXPECT_EQ(bible.BooksDescribed(), c.Expected) << c.Name;
    }
}

TEST(BookCount, NextDescriptorReplacesTheCount) {
    TTempFolder temp;
    TBible bible;
    bible.LoadIniFile(temp.WriteFile("A/versaro.ini", "BookQty = 2\r\nPathName = a\r\nPathName = b\r\n"));
    EXPECT_EQ(bible.BooksDescribed(), 2);
    // The second load must not keep the first load's two names: one PathName under the same
    // BookQty gives 1.
    bible.LoadIniFile(temp.WriteFile("B/versaro.ini", "BookQty = 2\r\nPathName = a\r\n"));
    EXPECT_EQ(bible.BooksDescribed(), 1);
}

} // namespace
} // namespace versaro
