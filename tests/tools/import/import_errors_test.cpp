/*
 * Runs the import tool on input it must refuse and checks how it fails: one versaro-import line on
 * stderr, nothing on stdout and a non-zero exit. A bad command line must instead exit with 2 and
 * print the usage text. It also checks that an unknown module leaves no output folder, and that
 * module names match regardless of case or by short name.
 */
#include "tests/tools/import/fixture_modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace versaro {
namespace {

// A failure is one line naming the problem, and a non-zero exit.
void ExpectOneLineFailure(const TToolRun& run, const std::string& message) {
    EXPECT_NE(run.ExitCode, 0);
    // The whole of stderr is compared, so an extra line or a missing final newline fails.
    EXPECT_EQ(run.Err, "versaro-import: " + message + "\n");
    EXPECT_EQ(run.Out, "");
}

TEST(ImportFailures, UnknownModuleNamesIt) {
    TTempFolder out;
    ExpectOneLineFailure(
        RunImport({"--sword-path", FixtureLibrary(), "bible", "NoSuchBible", out.Path() + "m"}),
        "no installed SWORD module named NoSuchBible");
    // Failing on the module name must leave the requested output folder uncreated.
    EXPECT_FALSE(std::filesystem::exists(out.Path() + "m"));
}

TEST(ImportFailures, ModuleThatIsNotABibleIsRefused) {
    TTempFolder out;
    // The refusal names the module's kind in parentheses, here Commentaries.
    ExpectOneLineFailure(
        RunImport({"--sword-path", FixtureLibrary(), "bible", "TinyNotes", out.Path() + "m"}),
        "TinyNotes is not a Bible (Commentaries)");
}

TEST(ImportFailures, UnwritableFolderIsReported) {
    TTempFolder out;
    // A regular file where a folder must go makes creating file/m fail. The end of the message is
    // the system's reason, so only its start is compared, along with its being one line.
    std::ofstream(out.Path() + "file") << "a file, not a folder";
    TToolRun run = RunImport({"--sword-path", FixtureLibrary(), "bible", "Fixture", out.Path() + "file/m"});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_EQ(run.Err.rfind("versaro-import: cannot create folder " + out.Path() + "file/m: ", 0), 0u)
        << run.Err;
    EXPECT_EQ(TextLines(run.Err).size(), 1u);
}

TEST(ImportFailures, ModuleNameMatchesWithoutRegardToCaseOrByAbbreviation) {
    // "fixture" differs from the module name only in case, and FXB is the Bible's short name.
    for (const char* name : {"fixture", "FXB"}) {
        TTempFolder out;
        TToolRun run = RunImport({"--sword-path", FixtureLibrary(), "bible", name, out.Path() + "m"});
        EXPECT_EQ(run.ExitCode, 0) << name << ": " << run.Err;
        EXPECT_TRUE(std::filesystem::exists(out.Path() + "m/versaro.ini")) << name;
    }
}

TEST(ImportFailures, BadCommandLineShowsUsage) {
    // The cases cover missing operands, too many operands, --all with names, a stray operand after
    // list, an unknown option and an option without its value. Each must exit with 2 and print the
    // usage text.
    const std::vector<std::vector<std::string>> cases = {{},
                                                         {"bible"},
                                                         {"bible", "KJV", "out", "more"},
                                                         {"xrefs"},
                                                         {"--all", "psalms"},
                                                         {"list", "psalms"},
                                                         {"bible", "KJV", "out", "--sideways"},
                                                         {"--sword-path"}};
    for (const auto& args : cases) {
        TToolRun run = RunImport(args);
        EXPECT_EQ(run.ExitCode, 2) << testing::PrintToString(args);
        EXPECT_NE(run.Err.find("usage: versaro-import"), std::string::npos) << testing::PrintToString(args);
    }
}

} // namespace
} // namespace versaro
