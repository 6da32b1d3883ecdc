/*
 * Runs the search command and checks its report. Each hit gets one line starting with book number,
 * chapter and verse, separated by tabs, followed by the verse. A last line gives the count as "N
 * verses found". A parameterized table drives the option combinations: whole words, case, any
 * word, phrase, book ranges and two charsets. Further tests check the hit text, one-letter words,
 * --count and a book file that cannot be read.
 */
#include "tests/tools/cli/cli_runner.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

// Hits lists book, chapter and verse as numbers joined by blanks, in the order the tool prints
// them.
struct TSearchCase {
    const char* Name;
    const char* Module;
    std::vector<std::string> Args; // options and words
    std::vector<std::string> Hits; // "book chapter verse" in the order reported
};

// The fixtures hold "shepherd" in Ps 23:1 (with "flock" after it), "shepherds" in Luke 2:2
// and "Shepherd" in John 3:3; the Russian Bible has "Пастырь", "пастыри" and "пастырь" there.
const TSearchCase SearchCases[] = {
    {"PartsIgnoringCaseByDefault", "other66", {"shepherd"}, {"19 23 1", "42 2 2", "43 3 3"}},
    {"WholeWords", "other66", {"--whole", "shepherd"}, {"19 23 1", "43 3 3"}},
    {"MatchCase", "other66", {"--case", "shepherd"}, {"19 23 1", "42 2 2"}},
    {"WholeWordsMatchingCase", "other66", {"--whole", "--case", "shepherd"}, {"19 23 1"}},
    {"AllWords", "other66", {"shepherd", "flock"}, {"19 23 1"}},
    {"AnyWord", "other66", {"--any", "shepherd", "flock"}, {"19 23 1", "42 2 2", "43 3 3"}},
    {"AnyOrderByDefault", "other66", {"flock", "shepherd"}, {"19 23 1"}},
    {"PhraseNeedsTheOrder", "other66", {"--phrase", "flock", "shepherd"}, {}},
    {"PhraseInOrder", "other66", {"--phrase", "shepherd", "flock"}, {"19 23 1"}},
    {"BookRange", "other66", {"--books", "40-66", "shepherd"}, {"42 2 2", "43 3 3"}},
    {"SingleBook", "other66", {"--books", "19", "shepherd"}, {"19 23 1"}},
    {"Windows1252Word", "other66", {"--whole", "CAFÉ"}, {"1 1 4"}},
    {"Windows1251WholeWords", "canon66", {"--whole", "пастырь"}, {"19 23 1", "43 3 3"}},
    {"Windows1251MatchCase", "canon66", {"--case", "пастырь"}, {"43 3 3"}},
    {"NothingFound", "other66", {"--whole", "shepherdess"}, {}},
    {"NewTestamentNumbering", "ntonly", {"shepherd"}, {"3 2 2", "4 3 3"}},
    {"NonBible", "book", {"--whole", "seeds"}, {"1 2 1"}},
};

// Keeps a hit line up to its third tab and turns the tabs into blanks: 19 TAB 23 TAB 1 TAB text
// gives 19 23 1.
std::string Place(const std::string& line) {
    // The nested finds locate the first, second and third tab; substr stops just before the third.
    std::string place = line.substr(0, line.find('\t', line.find('\t', line.find('\t') + 1) + 1));
    for (char& c : place)
        if (c == '\t')
            c = ' ';
    return place;
}

void PrintTo(const TSearchCase& c, std::ostream* os) {
    *os << c.Module;
    for (const auto& a : c.Args)
        *os << ' ' << a;
}

class CliSearch : public testing::TestWithParam<TSearchCase> {};

TEST_P(CliSearch, ReportsTheVersesTheEngineFindsThenTheirNumber) {
    const TSearchCase& c = GetParam();
    std::vector<std::string> args{"search", Fixture(c.Module)};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    TCliRun run = RunCli(args);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    auto lines = run.OutLines();
    // Hit lines plus the count line, which is printed even for no hits.
    ASSERT_EQ(lines.size(), c.Hits.size() + 1) << run.Out;
    for (size_t i = 0; i < c.Hits.size(); ++i)
        EXPECT_EQ(Place(lines[i]), c.Hits[i]);
    // The count must equal the number of hit lines, as in 0 verses found for NothingFound.
    EXPECT_EQ(lines.back(), std::to_string(c.Hits.size()) + " verses found");
}

INSTANTIATE_TEST_SUITE_P(Options, CliSearch, testing::ValuesIn(SearchCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A hit line carries the three place fields, then the verse as read shows it: full reference,
// plain text and marker.
TEST(CliSearchText, HitShowsTheVerseWithoutTagsOrNumber) {
    struct TCase {
        const char* Module;
        const char* Word;
        const char* Line;
    };
    const TCase cases[] = {
        {"other66", "fixture",
         "1\t1\t1\tGenesis 1:1 In the beginning of this fixture the light was made [Gen 1:1]"},
        {"other66", "Zoë", "1\t1\t4\tGenesis 1:4 salt & light, 3 < 4, a café in Zoë's street [Gen 1:4]"},
        {"canon66", "ёлка", "1\t1\t4\tБытие 1:4 соль & свет <ёлка> [Gen 1:4]"},
    };
    for (const auto& c : cases) {
        TCliRun run = RunCli({"search", Fixture(c.Module), c.Word});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        auto lines = run.OutLines();
        // Each word appears in exactly one verse, so one hit line plus the count.
        ASSERT_EQ(lines.size(), 2u) << run.Out;
        EXPECT_EQ(lines[0], c.Line);
    }
}

TEST(CliSearchText, OneLetterWordsAreLeftOutWithANote) {
    // One-letter a is dropped with a note on standard error, so only shepherd counts. The result
    // then matches the WholeWords case: 2 verses.
    TCliRun run = RunCli({"search", Fixture("other66"), "--whole", "a", "shepherd"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Err.find("one-letter"), std::string::npos);
    EXPECT_EQ(run.OutLines().back(), "2 verses found");
}

TEST(CliSearchText, CountPrintsOnlyTheNumberOfVersesFound) {
    TCliRun run = RunCli({"search", Fixture("other66"), "--count", "shepherd"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // With --count the hit lines are left out entirely.
    EXPECT_EQ(run.Out, "3 verses found\n");
}

TEST(CliSearchText, UnreadableBookFileExitsWithOne) {
    TCliRun run = RunCli({"search", Fixture("broken/missing-file"), "first"});
    EXPECT_EQ(run.ExitCode, 1);
    // Hits printed before the unreadable book file stay on standard output, while the status
    // becomes 1.
    EXPECT_NE(run.Out.find("1\t1\t1\tfirst one"), std::string::npos) << "hits before the failure stay";
    EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
}

} // namespace
} // namespace versaro
