/*
 * Table tests for SplitReference and SplitReferenceAtLastBlank. Both take a reference apart into
 * book name, chapter, verse and end verse, and return whether it parsed. Each case starts the
 * outputs at junk values, so the table pins down what every output is set to, failures included.
 * Some failures set the chapter to 1 with verse and end verse 0. Others keep what was read before
 * the fault, as "Jn 3:" keeps chapter 3. The two functions differ in where the book name ends.
 */
#include "engine/reference_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

struct TSplitCase {
    const char* Name;
    std::string Text;
    // The expected return value.
    bool Ok;
    std::string BookName;
    // A verse or end verse of 0 stands for a part the text does not give.
    int Chapter, Verse, EndVerse;
};

TEST(SplitReference, Table) {
    // The failing rows show how far parsing got: "Jn 3:16-18,20" keeps verse 16 while its end part
    // "18,20" fails, and "1 Jn 3:16" stops with "1" as the name because the first cut ends the
    // name at its first blank.
    const std::vector<TSplitCase> cases = {
        {"chapter only", "Jn 3", true, "Jn", 3, 0, 0},
        {"chapter and verse", "Jn 3:16", true, "Jn", 3, 16, 0},
        {"hyphen range", "Jn 3:16-18", true, "Jn", 3, 16, 18},
        {"comma range", "Jn 3:16,18", true, "Jn", 3, 16, 18},
        {"hyphen wins over comma, end part not integer", "Jn 3:16-18,20", false, "Jn", 3, 16, 0},
        {"blanks around parts", "  Jn   3 : 16 - 18  ", true, "Jn", 3, 16, 18},
        {"dot directly before digits", "Jn.3:16", true, "Jn.", 3, 16, 0},
        {"dot directly followed by blank", "Jn. 3:16", true, "Jn.", 3, 16, 0},
        {"number, blank and dotted abbreviation", "1 Jn.3:16", true, "1 Jn.", 3, 16, 0},
        {"two dots split at the second", "1.Jn.3", true, "1.Jn.", 3, 0, 0},
        {"dots after the second play no part", "a.b.3.4", false, "a.b.", 1, 0, 0},
        {"number, blank and abbreviation without dot", "1 Jn 3:16", false, "1", 1, 0, 0},
        {"hyphen in book name before colon", "Ab-cd 3:16", false, "Ab-cd", 3, 0, 0},
        {"abbreviation alone has no blank: empty name", "Jn", false, "", 1, 0, 0},
        {"colon without verse", "Jn 3:", false, "Jn", 3, 0, 0},
        {"chapter range without colon", "Jn 3-4", false, "Jn", 1, 0, 0},
        {"no blank or dot gives empty name", "3:16", true, "", 3, 16, 0},
        {"signed numbers are integers", "Jn -3", true, "Jn", -3, 0, 0},
        {"abbreviation and blank alone", "Jn ", false, "", 1, 0, 0},
        {"empty text", "", false, "", 1, 0, 0},
        {"cyrillic abbreviation", "\xC8\xEE\xE0\xED 3:16", true, "\xC8\xEE\xE0\xED", 3, 16, 0},
    };
    for (const auto& c : cases) {
        // The junk values cannot match any expected row, so each check proves the function wrote
        // that output itself.
        std::string name = "junk";
        int chapter = -99, verse = -99, endVerse = -99;
        // A failure message names the row, since the table loop otherwise gives no hint which case
        // failed.
        EXPECT_EQ(SplitReference(c.Text, name, chapter, verse, endVerse), c.Ok) << c.Name;
        EXPECT_EQ(name, c.BookName) << c.Name;
        EXPECT_EQ(chapter, c.Chapter) << c.Name;
        EXPECT_EQ(verse, c.Verse) << c.Name;
        EXPECT_EQ(endVerse, c.EndVerse) << c.Name;
    }
}

// The second cut, tried when the first finds no book: the name runs to the last blank before
// the chapter number.
TEST(SplitReferenceAtLastBlank, Table) {
    // Here "1 Jn 4:8" succeeds where the first cut fails. In "1 Cor" the last blank leaves "1" as
    // the name and "Cor" where the chapter belongs, so the call fails with chapter 1.
    const std::vector<TSplitCase> cases = {
        {"number, blank and abbreviation", "1 Cor 13", true, "1 Cor", 13, 0, 0},
        {"with verse", "1 Jn 4:8", true, "1 Jn", 4, 8, 0},
        {"with range", "2 Ki 3:1-5", true, "2 Ki", 3, 1, 5},
        {"several blanks in the name", "Song of Solomon 2", true, "Song of Solomon", 2, 0, 0},
        {"blanks around the parts", "  Song of  Solomon   2 : 1 , 3 ", true, "Song of  Solomon", 2, 1, 3},
        {"one word name", "Jn 3:16", true, "Jn", 3, 16, 0},
        {"hyphen in the name is not the range", "Ab-cd ef 3:16-18", true, "Ab-cd ef", 3, 16, 18},
        {"no blank: empty name", "3:16", true, "", 3, 16, 0},
        {"chapter missing", "1 Cor", false, "1", 1, 0, 0},
        {"verse not a number", "1 Cor 13:x", false, "1 Cor", 13, 0, 0},
        {"empty text", "", false, "", 1, 0, 0},
    };
    for (const auto& c : cases) {
        std::string name = "junk";
        int chapter = -99, verse = -99, endVerse = -99;
        // The same junk starting values as the first table, so failing rows also pin down what is
        // written.
        EXPECT_EQ(SplitReferenceAtLastBlank(c.Text, name, chapter, verse, endVerse), c.Ok) << c.Name;
        EXPECT_EQ(name, c.BookName) << c.Name;
        EXPECT_EQ(chapter, c.Chapter) << c.Name;
        EXPECT_EQ(verse, c.Verse) << c.Name;
        EXPECT_EQ(endVerse, c.EndVerse) << c.Name;
    }
}

} // namespace
} // namespace versaro
