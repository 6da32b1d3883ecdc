/*
 * Runs the read command on fixture modules and checks the printed lines. Each verse shown gets one
 * line, starting with its number and a tab, and a last line gives the passage as the tool
 * understood it. A table of reference shapes drives a parameterized test. Further tests check the
 * place markers in two book orders and the failures that exit with 1.
 */
#include "tests/tools/cli/cli_runner.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

// One read case: the reference given, the verse numbers of the first and last printed lines, a
// prefix of the first verse's text and the exact passage line.
struct TReadCase {
    const char* Name;
    const char* Module;
    const char* Reference;
    int FirstVerse;        // first verse number printed
    int LastVerse;         // last verse number printed
    const char* FirstText; // text of the first verse printed
    const char* Passage;   // the closing full reference
};

// Reference shapes and the corrections a chapter page makes.
const TReadCase ReadCases[] = {
    {"ChapterOnly", "other66", "Gen 1", 1, 5,
     "Genesis 1:1 In the beginning of this fixture the light was made [Gen 1:1]", "Genesis 1"},
    {"LowerCaseAbbreviation", "other66", "jn 3", 1, 18, "John 3:1 ", "John 3"},
    {"VerseShowsWholeChapter", "other66", "Ps 23:4", 1, 6, "Psalms 23:1 ", "Psalms 23:4"},
    {"Range", "other66", "Ps 23:1-3", 1, 3, "Psalms 23:1 the shepherd ", "Psalms 23:1-3"},
    {"CommaRange", "other66", "ps 23:2,3", 2, 3, "Psalms 23:2 ", "Psalms 23:2,3"},
    {"SingleVerseRange", "other66", "Rom 8:28-28", 28, 28, "Romans 8:28 ", "Romans 8:28"},
    {"ChapterAboveLastIsLast", "other66", "Ps 200:2-4", 2, 4, "Psalms 23:2 ", "Psalms 23:2-4"},
    {"ChapterZeroIsFirst", "other66", "Ps 0:1-2", 1, 2, "Psalms 1:1 ", "Psalms 1:1,2"},
    {"EndBeyondChapterShowsWholeChapter", "other66", "Ps 23:2-40", 1, 6, "Psalms 23:1 ", "Psalms 23:2"},
    {"EndBeforeStartShowsWholeChapter", "other66", "Ps 23:5-3", 1, 6, "Psalms 23:1 ", "Psalms 23:5"},
    {"StartBeyondChapterStartsAtOne", "other66", "Ps 23:9", 1, 6, "Psalms 23:1 ", "Psalms 23"},
    {"OneChapterBook", "other66", "Jude 1", 1, 2, "Jude 1:1 ", "Jude 1"},
    {"ContinuationLineJoinsVerse", "other66", "Gen 1:3-3", 3, 3,
     "Genesis 1:3 the first half of a long verse goes on in a second line [Gen 1:3]", "Genesis 1:3"},
    {"FilteredTagsAreGone", "other66", "Gen 1:2-2", 2, 2,
     "Genesis 1:2 the green field lay under the sky [Gen 1:2]", "Genesis 1:2"},
    {"Windows1252AndEntities", "other66", "Gen 1:4-4", 4, 4,
     "Genesis 1:4 salt & light, 3 < 4, a café in Zoë's street [Gen 1:4]", "Genesis 1:4"},
    {"Windows1251Reference", "canon66", "рим 8:28-28", 28, 28, "Римлянам 8:28 ", "Римлянам 8:28"},
    {"Windows1251AndBracketedWord", "canon66", "Быт 1:4-4", 4, 4, "Бытие 1:4 соль & свет <ёлка> [Gen 1:4]",
     "Бытие 1:4"},
    {"CanonicalOrderBook45IsJames", "canon66", "Иак 1:5-5", 5, 5, "Иакова 1:5 ", "Иакова 1:5"},
    {"NewTestamentOnly", "ntonly", "Jas 1:5-5", 5, 5, "James 1:5 ", "James 1:5"},
    {"BookWithOwnFilter", "book", "Pref 2", 1, 2, "A word on seeds", "Preface 2"},
};

// gtest uses this to print a case in failure messages, showing module and reference instead of the
// struct's bytes.
void PrintTo(const TReadCase& c, std::ostream* os) {
    *os << c.Module << " \"" << c.Reference << "\"";
}

// An empty fixture is enough for TEST_P; the cases come from ValuesIn below.
class CliRead : public testing::TestWithParam<TReadCase> {};

TEST_P(CliRead, PrintsTheVersesThePageShowsThenThePassage) {
    const TReadCase& c = GetParam();
    TCliRun run = RunCli({"read", Fixture(c.Module), c.Reference});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    auto lines = run.OutLines();
    // Verse lines plus the passage line: FirstVerse 2 and LastVerse 4 give 3 + 1 = 4 lines.
    ASSERT_EQ(lines.size(), static_cast<size_t>(c.LastVerse - c.FirstVerse + 2)) << run.Out;
    for (int v = c.FirstVerse; v <= c.LastVerse; ++v)
        EXPECT_EQ(lines[v - c.FirstVerse].substr(0, std::to_string(v).size() + 1), std::to_string(v) + "\t");
    // The text after the first tab; it starts with the full reference, such as Genesis 1:1, so
    // FirstText includes it.
    std::string firstText = lines[0].substr(lines[0].find('\t') + 1);
    // Only a prefix is compared, so a case may give just the reference and a blank.
    EXPECT_EQ(firstText.substr(0, std::string(c.FirstText).size()), c.FirstText);
    // The passage line shows the corrections. Ps 200:2-4 becomes Psalms 23:2-4 and Ps 0:1-2
    // becomes Psalms 1:1,2. An end past the chapter or before the start leaves only the start
    // verse, yet the whole chapter is printed.
    EXPECT_EQ(lines.back(), c.Passage);
}

// The case name becomes the test name, as in Shapes/CliRead.Range.
INSTANTIATE_TEST_SUITE_P(Shapes, CliRead, testing::ValuesIn(ReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CliReadOrders, SamePlaceHasSameMarkerInBothOrders) {
    for (const char* module : {"canon66", "other66"}) {
        // The first letter tells the two modules apart; canon66 takes Cyrillic book names.
        TCliRun romans = RunCli({"read", Fixture(module), module[0] == 'c' ? "Рим 8:28-28" : "Rom 8:28-28"});
        TCliRun james = RunCli({"read", Fixture(module), module[0] == 'c' ? "Иак 1:5-5" : "Jas 1:5-5"});
        ASSERT_EQ(romans.ExitCode, 0) << romans.Err;
        ASSERT_EQ(james.ExitCode, 0) << james.Err;
        // The marker in the text names the same place in both modules, though the book numbers
        // differ between the two orders.
        EXPECT_NE(romans.Out.find("[Rom 8:28]"), std::string::npos) << module;
        EXPECT_NE(james.Out.find("[Jas 1:5]"), std::string::npos) << module;
    }
}

TEST(CliReadFailures, NoReferenceOrNoPassageExitsWithOne) {
    struct TCase {
        const char* Module;
        const char* Reference;
    };
    const TCase cases[] = {
        {"other66", "Xyz 1"},            // no such book
        {"other66", "Gen"},              // no chapter
        {"other66", "Gen 1:2-x"},        // end verse is no number
        {"canon66", "Gen 1"},            // a book of another module
        {"broken/missing-file", "b2 1"}, // book file missing
        {"broken/garbage", "b1 1"},      // book file without signs
        {"broken/empty-signs", "b1 1"},  // descriptor without signs
    };
    for (const auto& c : cases) {
        TCliRun run = RunCli({"read", Fixture(c.Module), c.Reference});
        // These failures exit with 1, unlike argument errors, which exit with 2.
        EXPECT_EQ(run.ExitCode, 1) << c.Module << " " << c.Reference;
        EXPECT_EQ(run.Out, "") << c.Module << " " << c.Reference;
        ASSERT_FALSE(run.Err.empty());
        // The error is one line: its only newline is the last character.
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    }
}

} // namespace
} // namespace versaro
