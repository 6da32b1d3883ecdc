/*
 * Tests of the book-name tables used by the importer: canonical numbers for OSIS book codes,
 * testament membership and common abbreviations per language. They also test the short-name list
 * built from abbreviations and a full name.
 */
#include "tools/import/book_names.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

struct TCanonicalCase {
    const char* Osis;
    int Number;
};

TEST(CanonicalBookNumber, FollowsTheOrderWithTheGeneralEpistlesAfterActs) {
    // Books outside the 66, such as Tob, give 0, and so do the lower-case gen and the empty
    // string; lookup is case-sensitive.
    const TCanonicalCase cases[] = {{"Gen", 1},  {"Ps", 19},    {"Mal", 39}, {"Matt", 40}, {"Acts", 44},
                                    {"Jas", 45}, {"Jude", 51},  {"Rom", 52}, {"Heb", 65},  {"Rev", 66},
                                    {"Tob", 0},  {"EsthGr", 0}, {"gen", 0},  {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CanonicalBookNumber(c.Osis), c.Number) << c.Osis;
}

TEST(Testaments, SplitAtMatthewAndLeaveOutOtherBooks) {
    // Malachi is the last Old Testament book and Matthew the first New Testament book; Sir belongs
    // to neither.
    EXPECT_TRUE(IsOldTestamentBook("Mal"));
    EXPECT_FALSE(IsOldTestamentBook("Matt"));
    EXPECT_TRUE(IsNewTestamentBook("Matt"));
    EXPECT_FALSE(IsOldTestamentBook("Sir"));
    EXPECT_FALSE(IsNewTestamentBook("Sir"));
}

TEST(CommonAbbreviations, GivesTheReadersLanguageWithTheCompactFormFirst) {
    EXPECT_EQ(CommonAbbreviations("John", "en").front(), "John");
    EXPECT_EQ(CommonAbbreviations("John", "es").front(), "Jn");
    EXPECT_EQ(CommonAbbreviations("Gen", "es").front(), "Gn");
    // Spanish Bibles with apocrypha fall back to the English list.
    EXPECT_EQ(CommonAbbreviations("Tob", "es").front(), "Tob");
    // A language without a list and an unknown code both give an empty list, not the English one.
    EXPECT_TRUE(CommonAbbreviations("John", "ru").empty());
    EXPECT_TRUE(CommonAbbreviations("Unknown", "en").empty());
}

TEST(ShortNameList, AddsBlankAndDotFormsAndTheOneWordName) {
    // Abbreviations come first, then their dotted forms, then the full name when it is one word.
    // For 1 Corinthians, forms with a blank after the digit are added instead. Job adds nothing.
    EXPECT_EQ(ShortNameList({"Gen", "Ge"}, "Genesis"), "Gen Ge Gen. Ge. Genesis");
    EXPECT_EQ(ShortNameList({"1Cor", "1Co"}, "1 Corinthians"), "1Cor 1Co 1 Cor 1 Cor. 1 Co 1 Co.");
    EXPECT_EQ(ShortNameList({"Job"}, "Job"), "Job");
}

TEST(ShortNameList, AddsUnaccentedSpanishForms) {
    // Forms with accents are followed by unaccented copies of the abbreviation, its dotted form
    // and the name.
    EXPECT_EQ(ShortNameList({"Gn", "Gén"}, "Génesis"), "Gn Gén Gn. Gén. Génesis Gen Gen. Genesis");
}

} // namespace
} // namespace versaro
