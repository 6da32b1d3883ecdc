/*
 * Checks ShortReference and FullReference, which write a book, chapter and verse range as text.
 * The short form glues the first short name to the chapter, and the full form puts a blank between
 * the full name and the chapter.
 */
#include "engine/bible.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

struct TReferenceCase {
    const char* Name;
    int Chapter, FromVerse, ToVerse;
    std::string Short, Full;
};

// A From of 0 or 1 with To 0 gives the chapter alone, and another From with To 0 adds that verse.
// Equal ends give one verse. Ends one apart join with a comma, and all others with a dash,
// whatever their order. The limit values print unchanged, and 2147483646 with 2147483647 still
// count as neighbours.
TEST(References, Table) {
    TBible bible;
    bible.FirstShortName[2] = "Gen";
    bible.FullName[2] = "Genesis";
    const std::vector<TReferenceCase> cases = {
        {"whole chapter from verse 1", 3, 1, 0, "Gen3", "Genesis 3"},
        {"whole chapter without verse", 3, 0, 0, "Gen3", "Genesis 3"},
        {"chapter scrolled to a verse", 3, 5, 0, "Gen3:5", "Genesis 3:5"},
        {"one verse", 3, 5, 5, "Gen3:5", "Genesis 3:5"},
        {"verse 1 alone", 3, 1, 1, "Gen3:1", "Genesis 3:1"},
        {"two neighbouring verses", 3, 5, 6, "Gen3:5,6", "Genesis 3:5,6"},
        {"range", 3, 5, 9, "Gen3:5-9", "Genesis 3:5-9"},
        {"reversed range", 3, 9, 5, "Gen3:9-5", "Genesis 3:9-5"},
        {"range from verse 1", 3, 1, 2, "Gen3:1,2", "Genesis 3:1,2"},
        {"start at the largest verse number", 3, 2147483647, 5, "Gen3:2147483647-5",
         "Genesis 3:2147483647-5"},
        {"end at the largest verse number", 3, 2147483646, 2147483647, "Gen3:2147483646,2147483647",
         "Genesis 3:2147483646,2147483647"},
        {"end at the smallest number", 3, 5, -2147483647 - 1, "Gen3:5--2147483648",
         "Genesis 3:5--2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bible.ShortReference(2, c.Chapter, c.FromVerse, c.ToVerse), c.Short) << c.Name;
        EXPECT_EQ(bible.FullReference(2, c.Chapter, c.FromVerse, c.ToVerse), c.Full) << c.Name;
    }
}

// With no names set, the short form starts with the chapter and the full form keeps its separating
// blank.
TEST(References, EmptyNameStartsWithChapter) {
    TBible bible;
    EXPECT_EQ(bible.ShortReference(5, 3, 5, 9), "3:5-9");
    EXPECT_EQ(bible.FullReference(5, 3, 0, 0), " 3");
}

// Books 0, 257 and -3 lie outside the name tables and get an empty name.
TEST(References, BookOutsideTablesHasNoName) {
    TBible bible;
    bible.FirstShortName[1] = "Gen";
    EXPECT_EQ(bible.ShortReference(0, 1, 1, 0), "1");
    EXPECT_EQ(bible.ShortReference(257, 1, 2, 0), "1:2");
    EXPECT_EQ(bible.FullReference(-3, 1, 2, 0), " 1:2");
}

} // namespace
} // namespace versaro
