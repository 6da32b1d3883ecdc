/*
 * Checks WriteFileAtomically and LeftoverTempFiles on real files, each test in its own
 * TTempFolder. Each test sets up files, links or limits, writes, then inspects the bytes, the
 * permission bits and the folder listing; a listing holding only the target shows that no
 * temporary file was left. Failure cases check the runtime_error message through
 * ExpectFailureNaming and check that the old entry survives. Leftover detection is tried against
 * look-alike names and against a write killed in a forked child.
 */
#include "lang/atomic_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace versaro {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TTempFolder;
using test::WriteBytes;

// Lists every name, dotfiles included, so a leftover temporary file would show up in the
// comparisons.
std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    // A failed stat leaves the zeroed struct, so a missing file reads as mode 0.
    stat(path.c_str(), &info);
    // 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the file type.
    return info.st_mode & 07777;
}

// Runs write and expects it to fail with a message that names path.
template <class F> void ExpectFailureNaming(const std::string& path, F write) {
    try {
        write();
        // Reached only when write returns normally. An exception of another type escapes this
        // function and fails the test.
        ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

TEST(WriteFileAtomically, NewFileHoldsExactlyTheBytes) {
    TTempFolder folder;
    // The length is given because the bytes hold a NUL: a, CR, LF, NUL and 0xFF make 5.
    std::string bytes("a\r\n\0\xFF", 5);
    WriteFileAtomically(folder.File("list.ini"), bytes);
    EXPECT_EQ(ReadBytes(folder.File("list.ini")), bytes);
    EXPECT_EQ(ModeOf(folder.File("list.ini")), 0644u);
}

TEST(WriteFileAtomically, AFileOfThisRunIsWrittenAndReplacedTheSameWay) {
    TTempFolder folder;
    // The old file is longer than the new bytes, so a write that did not truncate would leave a
    // tail.
    WriteBytes(folder.File("12_00_00.htm"), "a much longer old page\r\n");
    // 22 bytes: 18 of markup, then CR, LF, NUL and 0xFF.
    std::string bytes("<title>t<h1>t</h1>\r\n\0\xFF", 22);
    WriteFileAtomically(folder.File("12_00_00.htm"), bytes, TDurability::ThisRun);
    EXPECT_EQ(ReadBytes(folder.File("12_00_00.htm")), bytes);
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"12_00_00.htm"}));
}

TEST(WriteFileAtomically, ReplacesOldFileAndLeavesNoTemporaryFile) {
    TTempFolder folder;
    WriteBytes(folder.File("list.ini"), "a much longer old content\r\n");
    WriteFileAtomically(folder.File("list.ini"), "new\r\n");
    EXPECT_EQ(ReadBytes(folder.File("list.ini")), "new\r\n");
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"list.ini"}));
}

TEST(WriteFileAtomically, KeepsPermissionsOfOldFile) {
    TTempFolder folder;
    WriteBytes(folder.File("list.ini"), "old");
    // Mode 0600 must carry over to the replacement, in place of the 0644 of a new file.
    chmod(folder.File("list.ini").c_str(), 0600);
    WriteFileAtomically(folder.File("list.ini"), "new");
    EXPECT_EQ(ModeOf(folder.File("list.ini")), 0600u);
}

TEST(WriteFileAtomically, CreatesMissingParentFolders) {
    TTempFolder folder;
    WriteFileAtomically(folder.File("a/b/list.ini"), "x");
    EXPECT_EQ(ReadBytes(folder.File("a/b/list.ini")), "x");
}

TEST(WriteFileAtomically, WritesThroughSymbolicLinkToItsTarget) {
    TTempFolder folder;
    fs::create_directory(folder.File("real"));
    WriteBytes(folder.File("real/versaro.ini"), "old");
    fs::create_symlink(folder.File("real/versaro.ini"), folder.File("versaro.ini"));
    WriteFileAtomically(folder.File("versaro.ini"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.File("versaro.ini")));
    EXPECT_EQ(ReadBytes(folder.File("real/versaro.ini")), "new");
}

// A link the reader made into a folder of dotfiles stays a link when its file is missing.
TEST(WriteFileAtomically, WritesThroughALinkWhoseFileIsMissingToWhereItLeads) {
    TTempFolder folder;
    fs::create_directory(folder.File("dotfiles"));
    // The relative link resolves against its own folder. None of the three targets exists yet, and
    // chained.ini reaches dotfiles/other.ini through absolute.ini.
    fs::create_symlink("dotfiles/list.ini", folder.File("relative.ini"));
    fs::create_symlink(folder.File("dotfiles/other.ini"), folder.File("absolute.ini"));
    fs::create_symlink(folder.File("absolute.ini"), folder.File("chained.ini"));
    WriteFileAtomically(folder.File("relative.ini"), "one");
    WriteFileAtomically(folder.File("chained.ini"), "two");
    for (const char* link : {"relative.ini", "absolute.ini", "chained.ini"})
        EXPECT_TRUE(fs::is_symlink(folder.File(link))) << link;
    EXPECT_EQ(ReadBytes(folder.File("dotfiles/list.ini")), "one");
    EXPECT_EQ(ReadBytes(folder.File("dotfiles/other.ini")), "two");
}

TEST(WriteFileAtomically, FailedRenameKeepsOldEntryAndNamesFile) {
    TTempFolder folder;
    // The target is a non-empty folder, so the final rename fails; its contents and the listing
    // show that nothing was removed or left behind.
    fs::create_directory(folder.File("list.ini"));
    WriteBytes(folder.File("list.ini/inside"), "kept");
    ExpectFailureNaming(folder.File("list.ini"), [&] { WriteFileAtomically(folder.File("list.ini"), "x"); });
    EXPECT_EQ(ReadBytes(folder.File("list.ini/inside")), "kept");
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"list.ini"}));
}

TEST(WriteFileAtomically, ParentThatIsAFileFailsNamingFile) {
    TTempFolder folder;
    WriteBytes(folder.File("plain"), "kept");
    // plain is a regular file, so the parent folder cannot be made.
    ExpectFailureNaming(folder.File("plain/list.ini"),
                        [&] { WriteFileAtomically(folder.File("plain/list.ini"), "x"); });
    EXPECT_EQ(ReadBytes(folder.File("plain")), "kept");
}

TEST(WriteFileAtomically, EmptyNameFails) {
    EXPECT_THROW(WriteFileAtomically("", "x"), std::runtime_error);
}

// A write cut short (here by the file size limit, which binds the superuser too)
// must not leave a truncated file behind.
TEST(WriteFileAtomically, WriteCutShortKeepsOldFileIntact) {
    TTempFolder folder;
    WriteBytes(folder.File("history.ini"), "old content\r\n");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // 8 bytes, well below the 64 written.
    small.rlim_cur = 8;
    // Ignoring SIGXFSZ makes the oversized write fail with EFBIG instead of ending the test
    // process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    try {
        WriteFileAtomically(folder.File("history.ini"), std::string(64, 'x'));
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    // The limit and handler are restored before any check, so later output and tests run
    // unlimited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(error.find(folder.File("history.ini")), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(folder.File("history.ini")), "old content\r\n");
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"history.ini"}));
}

TEST(WriteFileAtomically, ReadOnlyFolderKeepsOldFileIntact) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    TTempFolder folder;
    fs::create_directory(folder.File("ro"));
    WriteBytes(folder.File("ro/versaro.ini"), "old");
    // A folder without write permission blocks creating the temporary file beside the target.
    chmod(folder.File("ro").c_str(), 0555);
    ExpectFailureNaming(folder.File("ro/versaro.ini"),
                        [&] { WriteFileAtomically(folder.File("ro/versaro.ini"), "new"); });
    // Restored before the check, so the file can be read and the folder removed afterwards.
    chmod(folder.File("ro").c_str(), 0755);
    EXPECT_EQ(ReadBytes(folder.File("ro/versaro.ini")), "old");
}

// The files a write leaves when the program is killed in the middle of it are found again,
// and nothing else is: not the reader's own files of similar names.
TEST(LeftoverTempFiles, OnlyTheWritesOwnTemporaryFilesAreFound) {
    TTempFolder folder;
    WriteBytes(folder.File("list.ini"), "entries\r\n");
    // Names that should be found: a dot, the file name, a dot and six letters or digits.
    const char* const leftovers[] = {".list.ini.Ab3dE9", ".list.ini.000000"};
    const char* const others[] = {".list.ini.tmp",    ".list.ini.backup1", "list.ini.Ab3dE9",
                                  ".list.ini.Ab-dE9", ".other.ini.Ab3dE9", ".list.ini.Ab3dE9.old"};
    for (const char* name : leftovers)
        WriteBytes(folder.File(name), "partial");
    // None of these fits: a word suffix, seven characters, no leading dot, a hyphen, another
    // file's name, an extra suffix.
    for (const char* name : others)
        WriteBytes(folder.File(name), "the reader's");
    // A folder and a link with fitting names must not be found either; only regular files count.
    fs::create_directory(folder.File(".list.ini.Zz9Zz9"));
    fs::create_symlink("list.ini", folder.File(".list.ini.Qq1Qq1"));

    // Full paths in sorted order: .list.ini.000000 comes first because '0' sorts before 'A'.
    EXPECT_EQ(LeftoverTempFiles(folder.File("list.ini")),
              (std::vector<std::string>{folder.File(leftovers[1]), folder.File(leftovers[0])}));
}

// A write killed half-way (the file size limit's signal ends the process as kill would).
TEST(LeftoverTempFiles, WriteKilledHalfWayLeavesOneFoundBesideTheLinksTarget) {
    TTempFolder folder;
    fs::create_directory(folder.File("dotfiles"));
    WriteBytes(folder.File("dotfiles/list.ini"), "old\r\n");
    fs::create_symlink(folder.File("dotfiles/list.ini"), folder.File("list.ini"));
    // The write runs in a forked child, so the signal kills the child and not the test process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        // Soft and hard limits of 8, with the default SIGXFSZ action restored just before.
        rlimit small{8, 8};
        setrlimit(RLIMIT_FSIZE, &small);
        WriteFileAtomically(folder.File("list.ini"), std::string(64, 'x'));
        // Reached only if the write was not cut off; _exit skips the test framework's exit
        // handlers in the child.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut short";

    const std::vector<std::string> found = LeftoverTempFiles(folder.File("list.ini"));
    ASSERT_EQ(found.size(), 1u);
    // The temporary file lies in dotfiles, beside the link's target and not beside the link.
    EXPECT_EQ(fs::path(found[0]).parent_path(), fs::path(folder.File("dotfiles")));
    EXPECT_EQ(ReadBytes(folder.File("dotfiles/list.ini")), "old\r\n");
}

} // namespace
} // namespace versaro
