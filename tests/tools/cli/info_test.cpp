/*
 * Checks the info command. It prints two title lines, then one tab-separated line per book: its
 * number, name, short names and a count. The tests cover modules in different book orders, and one
 * whose descriptor promises more books than it describes.
 */
#include "tests/tools/cli/cli_runner.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

TEST(CliInfo, ListsTitlesThenEveryBookInUtf8) {
    TCliRun run = RunCli({"info", Fixture("canon66")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    auto lines = run.OutLines();
    // Two title lines plus 66 books; book n sits at index 1 + n, so book 1 is lines[2].
    ASSERT_EQ(lines.size(), 2u + 66u);
    EXPECT_EQ(lines[0], "Тестовая Библия (канонический порядок)");
    EXPECT_EQ(lines[1], "ТБК");
    EXPECT_EQ(lines[2], "1\tБытие\tБыт Бт\t3");
    // In this module's order book 45 is James and Romans is 52, while other66 numbers them the
    // other way round.
    EXPECT_EQ(lines[1 + 45], "45\tИакова\tИак\t5");
    EXPECT_EQ(lines[1 + 52], "52\tРимлянам\tРим\t16");
    EXPECT_EQ(lines[1 + 66], "66\tОткровение\tОткр\t2");
}

TEST(CliInfo, ShowsTheBooksInTheModulesOwnOrder) {
    struct TCase {
        const char* Module;
        size_t Books;
        const char* Line;
        int Index;
    };
    const TCase cases[] = {
        {"other66", 66, "45\tRomans\tRom Ro\t16", 45},
        {"other66", 66, "59\tJames\tJas Jam\t5", 59},
        {"ntonly", 27, "6\tRomans\tRom Ro\t16", 6},
        {"book", 2, "2\tLetters\tLet Letters\t2", 2},
    };
    for (const auto& c : cases) {
        TCliRun run = RunCli({"info", Fixture(c.Module)});
        ASSERT_EQ(run.ExitCode, 0) << c.Module << ": " << run.Err;
        auto lines = run.OutLines();
        // The count follows the module's own books: 27 for the New Testament module gives 29
        // lines.
        ASSERT_EQ(lines.size(), 2 + c.Books) << c.Module;
        EXPECT_EQ(lines[1 + c.Index], c.Line) << c.Module;
    }
}

TEST(CliInfo, BooksPromisedButNotDescribedAreLeftOut) {
    TCliRun run = RunCli({"info", Fixture("broken/bookqty-large")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    auto lines = run.OutLines();
    // The missing books are left out rather than printed empty, and the status stays 0.
    ASSERT_EQ(lines.size(), 2u + 2u); // BookQty says 5, the descriptor describes 2
    EXPECT_EQ(lines[2], "1\tBook 1\tb1\t1");
    EXPECT_EQ(lines[3], "2\tBook 2\tb2\t1");
}

} // namespace
} // namespace versaro
