/*
 * Tests of the reference text helpers: no-break spaces turned into blanks, a work prefix split
 * off, a list split at book names, and OSIS IDs parsed into a TPlace.
 */
#include "tools/import/reference_text.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

TEST(NoBreakSpacesAsBlanks, EveryFormBecomesOneBlank) {
    // The UTF-8 character, the decimal entity and the named entity each become one blank, and two
    // in a row become two blanks. Other entities, such as &#1601;, are left as written.
    const std::pair<const char*, const char*> cases[] = {
        {"Genesis\u00a01:26", "Genesis 1:26"},
        {"Genesis&#160;1:26", "Genesis 1:26"},
        {"Genesis&nbsp;1:26", "Genesis 1:26"},
        {"a\u00a0\u00a0b", "a  b"},
        {"caf\u00e9 \u00a0", "caf\u00e9  "}, // é (C3 A9) is no no-break space
        {"&#1601;", "&#1601;"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(NoBreakSpacesAsBlanks(text), expected) << text;
}

TEST(SplitWorkPrefix, OnlyLettersBeforeTheColonNameAWork) {
    struct TCase {
        const char* Reference;
        const char* Work;
        const char* Rest;
    };
    // A work prefix counts only when the text before the first colon is nonempty and all letters.
    // 1Jo holds a digit and :Gen.1.1 has an empty prefix, so both keep the whole text.
    const TCase cases[] = {
        {"Scofield:Ge 1:26", "Scofield", "Ge 1:26"},
        {"Bible:Gen.1.1", "Bible", "Gen.1.1"},
        {"Ge 1:26", "", "Ge 1:26"},
        {"1:26", "", "1:26"},
        {"1Jo:3", "", "1Jo:3"},
        {":Gen.1.1", "", ":Gen.1.1"},
    };
    for (const TCase& c : cases) {
        auto [work, rest] = SplitWorkPrefix(c.Reference);
        EXPECT_EQ(work, c.Work) << c.Reference;
        EXPECT_EQ(rest, c.Rest) << c.Reference;
    }
}

TEST(SplitReferenceList, ANewReferenceStartsAtABookName) {
    // A blank before a book name starts a new reference, while a chapter and verse such as 17:32
    // stay with their book. Runs of blanks between parts are dropped, and an empty list gives no
    // parts.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Gen.1.5 Gen.1.14", {"Gen.1.5", "Gen.1.14"}},
        {"lu 17:26-29 lu 17:32", {"lu 17:26-29", "lu 17:32"}},
        {"jud 6:17 jud 6:37", {"jud 6:17", "jud 6:37"}},
        {"1jo 3:2  2jo 1", {"1jo 3:2", "2jo 1"}},
        {"Scofield:Ge 1:26 Scofield:Ex 2:1", {"Scofield:Ge 1:26", "Scofield:Ex 2:1"}},
        {"", {}},
    };
    for (const auto& [list, parts] : cases)
        EXPECT_EQ(SplitReferenceList(list), parts) << list;
}

TEST(ParseOsisId, VersesRangesChaptersAndWorks) {
    struct TCase {
        const char* Reference;
        bool Parsed;
        TPlace Place;
    };
    // Gen.4.1-Gen.4.15 gives chapter 4 with verses 1 to 15, and a bare chapter sets WholeChapters.
    // Chapter 0, a missing chapter, the blank-separated form or a missing book make the parse
    // fail.
    const TCase cases[] = {
        {"Gen.4.25", true, {"", "Gen", 4, 25, 0, false}},
        {"Gen.4.1-Gen.4.15", true, {"", "Gen", 4, 1, 15, false}},
        {"Gen.4.25-Gen.5.2", true, {"", "Gen", 4, 25, 0, false}}, // leaves its chapter: the first verse
        {"Ps.23", true, {"", "Ps", 23, 0, 0, true}},
        {"Bible:John.3.16", true, {"Bible", "John", 3, 16, 0, false}},
        {"Gen.0.1", false, {}},
        {"Gen", false, {}},
        {"Ge 1:26", false, {}},
        {".1.1", false, {}},
    };
    for (const TCase& c : cases) {
        TPlace place;
        ASSERT_EQ(ParseOsisId(c.Reference, place), c.Parsed) << c.Reference;
        if (!c.Parsed)
            continue;
        EXPECT_EQ(place.Work, c.Place.Work) << c.Reference;
        EXPECT_EQ(place.Book, c.Place.Book) << c.Reference;
        EXPECT_EQ(place.Chapter, c.Place.Chapter) << c.Reference;
        EXPECT_EQ(place.Verse, c.Place.Verse) << c.Reference;
        EXPECT_EQ(place.EndVerse, c.Place.EndVerse) << c.Reference;
        EXPECT_EQ(place.WholeChapters, c.Place.WholeChapters) << c.Reference;
    }
}

} // namespace
} // namespace versaro
