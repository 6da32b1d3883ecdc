#include "engine/bible.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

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
    for (const auto& c : cases) {
        int book = -9, chapter = -9, verse = -9, endVerse = -9;
        EXPECT_EQ(Bible.ParseReference(c.Text, book, chapter, verse, endVerse), c.Ok) << c.Name;
        EXPECT_EQ(book, c.Book) << c.Name;
        EXPECT_EQ(chapter, c.Chapter) << c.Name;
        EXPECT_EQ(verse, c.Verse) << c.Name;
        EXPECT_EQ(endVerse, c.EndVerse) << c.Name;
    }
}

TEST_F(ParseReferenceTest, BookQtyAboveTableSizeIsSafe) {
    Bible.BookQty = 100000;
    int book, chapter, verse, endVerse;
    EXPECT_FALSE(Bible.ParseReference("Nothing 1", book, chapter, verse, endVerse));
    Bible.BookQty = -4;
    EXPECT_FALSE(Bible.ParseReference("Gen 1", book, chapter, verse, endVerse));
}

} // namespace
} // namespace versaro
