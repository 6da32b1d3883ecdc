#include "tests/tools/cli/cli_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace versaro {
namespace {

// Bad arguments and modules that cannot be opened end with status 2 and one line on
// standard error, never with a crash.
TEST(CliErrors, BadArgumentsAndUnreadableModulesExitWithTwo) {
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
        for (const auto& a : args) shown += a + " ";
        TCliRun run = RunCli(args);
        EXPECT_EQ(run.ExitCode, 2) << shown;
        EXPECT_EQ(run.Out, "") << shown;
        ASSERT_FALSE(run.Err.empty()) << shown;
        EXPECT_EQ(run.Err.rfind("versaro-cli: ", 0), 0u) << run.Err;
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << run.Err;
    }
}

TEST(CliErrors, FolderWithoutDescriptorExitsWithTwo) {
    auto dir = std::filesystem::temp_directory_path() / ("versaro-cli-empty-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    TCliRun run = RunCli({"info", dir.string()});
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("versaro.ini"), std::string::npos) << run.Err;
}

TEST(CliErrors, HelpPrintsUsage) {
    TCliRun run = RunCli({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out.rfind("usage: versaro-cli", 0), 0u) << run.Out;
}

} // namespace
} // namespace versaro
