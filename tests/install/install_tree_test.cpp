// What `cmake --install` puts under a prefix: the program and its data in the program
// folder, the modules and cross-reference file the build made, the tools, the desktop
// entry, the icon and the manual pages.
#include "installed_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace versaro {
namespace {

// A macro given at compile time that names the build's program folder; installed files are
// compared byte for byte with the files there.
const fs::path BuiltProgramFolder = VERSARO_PROGRAM_DIR;

// A missing file fails is_regular_file first, and the error_code overloads keep each check from
// throwing. Only the others execute bit is tested, and status follows links.
bool IsExecutableFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) &&
           (fs::status(file, error).permissions() & fs::perms::others_exec) != fs::perms::none;
}

// Only the others read bit counts; status follows links to their target.
bool IsWorldReadable(const fs::path& file) {
    std::error_code error;
    return (fs::status(file, error).permissions() & fs::perms::others_read) != fs::perms::none;
}

class InstalledTree : public ::testing::Test {
protected:
    // Get installs the tree once per process, so a failed install fails every test of this fixture
    // and shows the install output. The Tree member is bound before SetUp runs.
    void SetUp() override { ASSERT_EQ(Tree.Install().ExitCode, 0) << Tree.Install().Out; }
    const TInstalledTree& Tree = TInstalledTree::Get();
};

TEST_F(InstalledTree, TheProgramStandsInItsFolderWithALinkInBin) {
    EXPECT_TRUE(IsExecutableFile(Tree.ProgramFolder() / "versaro"));
    const fs::path link = Tree.Usr() / "bin/versaro";
    // ASSERT, because read_symlink on something that is not a link would throw.
    ASSERT_TRUE(fs::is_symlink(link));
    // Relative, so that it holds wherever the tree is unpacked.
    EXPECT_TRUE(fs::read_symlink(link).is_relative()) << fs::read_symlink(link);
    // equivalent follows the link, so this holds only when the link reaches the installed program.
    EXPECT_TRUE(fs::equivalent(link, Tree.ProgramFolder() / "versaro"));
}

TEST_F(InstalledTree, TheToolsStandInBin) {
    for (const char* tool : {"versaro-cli", "versaro-import"})
        EXPECT_TRUE(IsExecutableFile(Tree.Usr() / "bin" / tool)) << tool;
    TProgramRun help = RunCommand(ShellQuoted((Tree.Usr() / "bin/versaro-cli").string()) + " --help");
    EXPECT_EQ(help.ExitCode, 0) << help.Out;
    // The captured output includes standard error, so the usage line counts on either stream.
    EXPECT_NE(help.Out.find("usage: versaro-cli"), std::string::npos) << help.Out;
}

TEST_F(InstalledTree, TheDataFilesStandBesideTheProgram) {
    for (const char* file : {"Russian.lng", "English.lng", "templates/default/text.htm", "help/indexrus.htm",
                             "help/indexeng.htm", "versaro.svg"}) {
        const fs::path installed = Tree.ProgramFolder() / file;
        EXPECT_TRUE(fs::is_regular_file(installed)) << file;
        // Bytes are compared with the build folder's copy, so a stale or altered installed file
        // fails.
        EXPECT_EQ(FileBytes(installed), FileBytes(BuiltProgramFolder / file)) << file;
    }
}

TEST_F(InstalledTree, EveryModuleTheBuildMadeIsInstalledWhole) {
    const std::vector<std::string> built = ModuleFolders(BuiltProgramFolder);
    // Nothing else of the build folder's sub-folders becomes a module.
    EXPECT_EQ(ModuleFolders(Tree.ProgramFolder()), built);
    for (const std::string& module : built) {
        const fs::path from = BuiltProgramFolder / module;
        const fs::path to = Tree.ProgramFolder() / module;
        // ASSERT stops at the first module whose file list differs, before comparing bytes of
        // files that may not exist.
        ASSERT_EQ(FilesBelow(to), FilesBelow(from)) << module;
        for (const std::string& file : FilesBelow(from)) {
            EXPECT_EQ(FileBytes(to / file), FileBytes(from / file)) << module << "/" << file;
            EXPECT_TRUE(IsWorldReadable(to / file)) << module << "/" << file;
        }
    }
}

TEST_F(InstalledTree, TheCrossReferenceFileIsInstalledWhenMade) {
    const fs::path built = BuiltProgramFolder / "xref.dat";
    const fs::path installed = Tree.ProgramFolder() / "xref.dat";
    // Both present or both absent; the bytes and mode are checked only when the build made one.
    ASSERT_EQ(fs::exists(installed), fs::exists(built));
    if (fs::exists(built)) {
        EXPECT_EQ(FileBytes(installed), FileBytes(built));
        EXPECT_TRUE(IsWorldReadable(installed));
    }
}

TEST_F(InstalledTree, AnInstalledModuleReadsWithTheInstalledTool) {
    const std::vector<std::string> modules = ModuleFolders(Tree.ProgramFolder());
    // Skips rather than fails, since a tree without modules is a valid install.
    if (modules.empty())
        GTEST_SKIP() << "no module made; scripts/make-modules makes them";
    for (const std::string& module : modules) {
        TProgramRun info = RunCommand(ShellQuoted((Tree.Usr() / "bin/versaro-cli").string()) + " info " +
                                      ShellQuoted((Tree.ProgramFolder() / module).string()));
        EXPECT_EQ(info.ExitCode, 0) << module << ": " << info.Out;
    }
}

TEST_F(InstalledTree, TheDesktopEntryIsValidAndFindsItsIcon) {
    const fs::path entry = Tree.Usr() / "share/applications/versaro.desktop";
    ASSERT_TRUE(fs::is_regular_file(entry));
    TProgramRun check = RunCommand("desktop-file-validate " + ShellQuoted(entry.string()));
    EXPECT_EQ(check.ExitCode, 0) << check.Out;
    // Any text from the validator, warnings included, fails the test even when it exits with 0.
    EXPECT_EQ(check.Out, "");
    const std::string text = FileBytes(entry);
    // The command and the icon name the files installed under the same prefix.
    EXPECT_NE(text.find("\nExec=versaro\n"), std::string::npos);
    // The newlines on both sides make each find match a whole line, so Icon=versaro-old would not
    // pass.
    EXPECT_NE(text.find("\nIcon=versaro\n"), std::string::npos);
    // The Exec name is then checked against the link in bin.
    EXPECT_TRUE(fs::exists(Tree.Usr() / "bin/versaro"));
    const fs::path icon = Tree.Usr() / "share/icons/hicolor/scalable/apps/versaro.svg";
    EXPECT_TRUE(fs::is_regular_file(icon));
    EXPECT_NE(FileBytes(icon).find("<svg"), std::string::npos);
}

TEST_F(InstalledTree, ManualPagesAreInstalledCompressed) {
    for (const char* page : {"versaro.1", "versaro-cli.1", "versaro-import.1"}) {
        const fs::path file = Tree.Usr() / "share/man/man1" / (std::string(page) + ".gz");
        ASSERT_TRUE(fs::is_regular_file(file)) << page;
        // gzip -dc proves the file really is gzip data and yields the page text.
        TProgramRun text = RunCommand("gzip -dc " + ShellQuoted(file.string()));
        EXPECT_EQ(text.ExitCode, 0) << page << ": " << text.Out;
        // rfind from position 0 is a prefix test: the page must open with its .TH header.
        EXPECT_EQ(text.Out.rfind(".TH ", 0), 0u) << page;
        EXPECT_NE(text.Out.find(".SH SYNOPSIS"), std::string::npos) << page;
    }
}

TEST_F(InstalledTree, TheLicenceIsTheCopyrightFile) {
    const std::string licence = FileBytes(fs::path(VERSARO_SOURCE_DIR) / "LICENSE");
    ASSERT_FALSE(licence.empty());
    EXPECT_EQ(FileBytes(Tree.Usr() / "share/doc/versaro/copyright"), licence);
}

} // namespace
} // namespace versaro
