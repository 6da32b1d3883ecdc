/*
 * Tests of the link helpers: KJV book numbers for OSIS book names, and go commands built from OSIS
 * references or from Strong's numbers.
 */
#include "tools/import/study_links.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

TEST(KjvBookNumber, NewTestamentInTheSourceOrder) {
    // Books outside the 66, such as Tob, and unknown names give 0.
    const std::pair<const char*, int> cases[] = {{"Gen", 1},  {"Mal", 39}, {"Matt", 40},  {"Acts", 44},
                                                 {"Rom", 45}, {"Heb", 58}, {"Jas", 59},   {"Jude", 65},
                                                 {"Rev", 66}, {"Tob", 0},  {"Nothing", 0}};
    for (const auto& [osis, number] : cases)
        EXPECT_EQ(KjvBookNumber(osis), number) << osis;
}

TEST(OsisRefCommand, VersesRangesAndChapters) {
    // The command is go, the module, the book number, the chapter and the verse, then an end verse
    // for a range within one chapter. Anything that does not parse gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"Gen.4.25", "go kjv 1 4 25"},
        {"Gen.4.1-Gen.4.15", "go kjv 1 4 1 15"},
        {"Rom.8.28", "go kjv 45 8 28"},
        {"Ps.23", "go kjv 19 23"},
        {"Bible:John.3.16", "go kjv 43 3 16"},
        {"Gen.4.25-Gen.5.2", "go kjv 1 4 25"}, // leaves the chapter: its first verse
        {"Gen.1.5 Gen.1.14", "go kjv 1 1 5"},  // a list: its first reference
        {"mt 19:4-6", ""},
        {"Tob.1.1", ""},
        {"Gen.0.1", ""},
        {"Gen", ""},
    };
    for (const auto& [ref, command] : cases)
        EXPECT_EQ(OsisRefCommand(ref, "kjv"), command) << ref;
}

TEST(StrongsCommand, GreekAndHebrewNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"G25", "go gr 1 25"},
        {"H0175", "go he 1 175"},
        {"g 26", "go gr 1 26"},
        {"G0", ""},
        {"X25", ""},
        {"G25a", ""},
        {"G", ""},
    };
    for (const auto& [text, command] : cases)
        EXPECT_EQ(StrongsCommand(text, "gr", "he"), command) << text;
}

} // namespace
} // namespace versaro
