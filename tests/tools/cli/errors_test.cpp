/*
 * Checks how the tool fails: on bad arguments, on modules that cannot be opened, and on modules
 * built to hang or to read outside their folder. Each case runs the tool through RunCli. It checks
 * the exit status and the exact standard output, then looks for the expected text on standard
 * error. The argument and hostile-module cases expect that text as one newline-terminated line,
 * which for argument errors starts with the tool's name.
 */
#include "tests/support/temp_folder.h"
#include "tests/tools/cli/cli_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace versaro {
namespace {

// Bad arguments and modules that cannot be opened end with status 2 and one line on
// standard error, never with a crash.
TEST(CliErrors, BadArgumentsAndUnreadableModulesExitWithTwo) {
    // The cases cover no command, a missing verse reference or search word, a surplus argument and
    // a missing or broken module. The rest are book ranges that start at zero, run backwards, are
    // no number, exceed the books, or lack a value, plus an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"list", Fixture("other66")},
        {"info"},
        {"info", Fixture("other66"), "extra"},
        {"info", Fixture("no-such-module")},
        {"info", Fixture("broken/bookqty-text")},
        {"read", Fixture("other66")},
        {"read", Fixture("no-such-module"), "Gen 1"},
        {"search", Fixture("other66")},
        {"search", Fixture("other66"), "--books", "0-3", "light"},
        {"search", Fixture("other66"), "--books", "5-2", "light"},
        {"search", Fixture("other66"), "--books", "x", "light"},
        {"search", Fixture("other66"), "--books", "1-257", "light"},
        {"search", Fixture("other66"), "light", "--books"},
        {"search", Fixture("other66"), "--all", "light"},
        {"search", Fixture("broken/bookqty-text"), "light"},
    };
    for (const auto& args : cases) {
        std::string shown;
        // The joined arguments label a failure so the failing case can be told apart.
        for (const auto& a : args)
            shown += a + " ";
        TCliRun run = RunCli(args);
        EXPECT_EQ(run.ExitCode, 2) << shown;
        EXPECT_EQ(run.Out, "") << shown;
        ASSERT_FALSE(run.Err.empty()) << shown;
        // rfind from position 0 only matches at the start, so this checks that the line begins
        // with the tool's name.
        EXPECT_EQ(run.Err.rfind("versaro-cli: ", 0), 0u) << run.Err;
        // The first newline must be the last character, so standard error holds exactly one line.
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    }
}

TEST(CliErrors, FolderWithoutDescriptorExitsWithTwo) {
    // The process id in the name keeps parallel test processes apart. The folder is removed right
    // after the run, before the checks.
    auto dir = std::filesystem::temp_directory_path() / ("versaro-cli-empty-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    TCliRun run = RunCli({"info", dir.string()});
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("versaro.ini"), std::string::npos) << run.Err;
}

// Modules someone else made may hold files that never end or names that lead out of the
// module folder: each command ends at once with one line naming the problem, and no file
// outside the module is read.
TEST(CliErrors, HostileModulesEndEveryCommandAtOnce) {
    test::TTempFolder temp;
    // CRLF line ends; withPathName swaps %s for the book file name of each module.
    const std::string descriptor = "BookQty = 1\r\nChapterSign = <h4>\r\nVerseSign = <p>\r\n"
                                   "PathName = %s\r\nFullName = B\r\nShortName = b\r\nChapterQty = 1\r\n";
    auto withPathName = [&](const std::string& pathName) {
        std::string text = descriptor;
        return text.replace(text.find("%s"), 2, pathName);
    };
    // Each hostile module is a subfolder of the test's own folder and goes away with it.
    ASSERT_EQ(::mkdir(temp.File("fifo").c_str(), 0700), 0);
    // A FIFO as the descriptor blocks any reader until a writer opens it, so the tool must give up
    // with an error instead of waiting.
    ASSERT_EQ(::mkfifo(temp.File("fifo/versaro.ini").c_str(), 0600), 0);
    temp.WriteFile("zero/versaro.ini", withPathName("b.htm"));
    // /dev/zero never ends; the expected error shows the tool judges the book file by where the
    // link leads.
    ASSERT_EQ(::symlink("/dev/zero", temp.File("zero/b.htm").c_str()), 0);
    temp.WriteFile("outside/versaro.ini", withPathName("../../../../../../../../etc/passwd"));
    temp.WriteFile("absolute/versaro.ini", withPathName("/etc/passwd"));

    struct TCase {
        std::string Module;
        std::vector<std::string> Args;
        int ExitCode;
        std::string Err; // part of the one line on standard error; empty: none
        std::string Out;
    };
    // read fails with 1 and names the problem. search over the same modules still ends with 0 and
    // reports 0 verses, with nothing on standard error.
    const std::vector<TCase> cases = {
        {"fifo", {"info"}, 2, "Error loading file", ""},
        {"fifo", {"search", "root"}, 2, "Error loading file", ""},
        {"zero", {"read", "b 1"}, 1, "outside the module folder", ""},
        {"zero", {"search", "root"}, 0, "", "0 verses found\n"},
        {"outside", {"read", "b 1"}, 1, "outside the module folder", ""},
        {"outside", {"search", "root"}, 0, "", "0 verses found\n"},
        {"absolute", {"read", "b 1"}, 1, "outside the module folder", ""},
        {"absolute", {"search", "root"}, 0, "", "0 verses found\n"},
    };
    for (const TCase& c : cases) {
        // The module folder goes right after the command, ahead of the remaining arguments.
        std::vector<std::string> args = {c.Args[0], temp.File(c.Module)};
        args.insert(args.end(), c.Args.begin() + 1, c.Args.end());
        const TCliRun run = RunCli(args);
        const std::string shown = c.Module + " " + c.Args[0];
        EXPECT_EQ(run.ExitCode, c.ExitCode) << shown << ": " << run.Err;
        EXPECT_EQ(run.Out, c.Out) << shown;
        if (c.Err.empty())
            EXPECT_EQ(run.Err, "") << shown;
        else
            EXPECT_NE(run.Err.find(c.Err), std::string::npos) << shown << ": " << run.Err;
    }
}

TEST(CliErrors, HelpPrintsUsage) {
    TCliRun run = RunCli({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out.rfind("usage: versaro-cli", 0), 0u) << run.Out;
}

} // namespace
} // namespace versaro
