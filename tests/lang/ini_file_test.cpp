/*
 * Exercises TMultiLanguage reading and writing its file. LoadIniFile splits a file's bytes into
 * Lines and records FileName; GetValue, GetValueDef and SetValue work on Lines in memory;
 * SaveIniFile writes Lines back to FileName. Each test writes its input into a fresh TTempFolder
 * with WriteBytes and checks results with ReadBytes, so no test depends on another's files. A
 * missing file raises nothing and only changes FileName. A folder, FIFO, device or locked file
 * raises TEngineError, and the FIFO and device cases also check that Lines stay as they were.
 * Saving puts CR LF after every line, whatever breaks the file had before.
 */
#include "lang/multi_language.h"

#include "engine/engine_error.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace versaro {
namespace {

using test::ReadBytes;
using test::TTempFolder;
using test::WriteBytes;

using TLines = std::vector<std::string>;

TEST(LoadIniFile, AnyLineBreakEndsALineAndLastLineNeedsNone) {
    TTempFolder folder;
    // CR LF, a lone LF and a lone CR each end one line, and the last line "d = 4" counts without a
    // break, giving four lines with no break bytes left in them.
    WriteBytes(folder.File("a.lng"), "a = 1\r\nb = 2\nc = 3\rd = 4");
    TMultiLanguage lang;
    lang.LoadIniFile(folder.File("a.lng"));
    EXPECT_EQ(lang.Lines, (TLines{"a = 1", "b = 2", "c = 3", "d = 4"}));
    EXPECT_EQ(lang.FileName, folder.File("a.lng"));
}

TEST(LoadIniFile, BytesAreKeptAsTheyAre) {
    TTempFolder folder;
    // The value is high code-page bytes, and GetValue must return the same four bytes, so loading
    // converts no characters.
    WriteBytes(folder.File("ru.lng"), "MainForm.miFile.Caption = \xD4\xE0\xE9\xEB\r\n");
    TMultiLanguage lang;
    lang.LoadIniFile(folder.File("ru.lng"));
    EXPECT_EQ(lang.GetValue("MainForm.miFile.Caption"), "\xD4\xE0\xE9\xEB");
}

TEST(LoadIniFile, SecondLoadReplacesLinesWithoutMerging) {
    TTempFolder folder;
    WriteBytes(folder.File("a.lng"), "a = 1\r\nshared = a\r\n");
    WriteBytes(folder.File("b.lng"), "shared = b\r\n");
    TMultiLanguage lang;
    lang.LoadIniFile(folder.File("a.lng"));
    // The second load drops "a = 1" and the old "shared = a" entirely, so Lines hold only b.lng,
    // not a merge of both files.
    lang.LoadIniFile(folder.File("b.lng"));
    EXPECT_EQ(lang.Lines, (TLines{"shared = b"}));
}

TEST(LoadIniFile, MissingFileKeepsLinesAndRemembersName) {
    TTempFolder folder;
    WriteBytes(folder.File("Russian.lng"), "MainForm.miFile.Caption = File\r\n");
    TMultiLanguage lang;
    lang.LoadIniFile(folder.File("Russian.lng"));
    // English.lng was never written, so the load raises nothing and keeps the lines from
    // Russian.lng, yet FileName now names the missing file; a later SaveIniFile writes there, as
    // CreatesMissingFolders shows.
    lang.LoadIniFile(folder.File("English.lng"));
    EXPECT_EQ(lang.GetValue("MainForm.miFile.Caption"), "File");
    EXPECT_EQ(lang.FileName, folder.File("English.lng"));
}

TEST(LoadIniFile, MissingFileOnEmptyObjectLeavesItEmpty) {
    TTempFolder folder;
    TMultiLanguage lang;
    // Even a missing parent folder counts as a missing file rather than an error, so the object
    // stays empty and lookups fall back to their defaults.
    lang.LoadIniFile(folder.File("no-such-folder/versaro.ini"));
    EXPECT_TRUE(lang.Lines.empty());
    EXPECT_EQ(lang.GetValueDef("alice.DefFontSize", "12"), "12");
}

TEST(LoadIniFile, UnreadableFileRaisesErrorNamingIt) {
    TTempFolder folder;
    // A folder exists under this name but cannot be read as a file, so the load must raise
    // TEngineError, and the message must end with the full path.
    std::filesystem::create_directory(folder.File("folder.lng"));
    TMultiLanguage lang;
    try {
        lang.LoadIniFile(folder.File("folder.lng"));
        FAIL() << "no error raised";
    } catch (const TEngineError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "TMultiLanguage.LoadIniFile: Error loading file " + folder.File("folder.lng"));
    }
}

// A FIFO or a device as a language, settings or list file would block the start-up or
// be read without end: it is an error at once, and the lines stay as they were.
TEST(LoadIniFile, FileThatNeverEndsRaisesErrorAtOnce) {
    TTempFolder folder;
    // Opening a FIFO for reading while it has no writer would wait, so the expected error shows
    // that the loader refuses it instead of blocking.
    ASSERT_EQ(mkfifo(folder.File("fifo.ini").c_str(), 0600), 0);
    for (const std::string& name : {folder.File("fifo.ini"), std::string("/dev/zero")}) {
        TMultiLanguage lang;
        // A non-empty starting state makes it visible if a failed load cleared or changed Lines.
        lang.Lines = {"kept = 1"};
        try {
            lang.LoadIniFile(name);
            ADD_FAILURE() << name << ": no error raised";
        } catch (const TEngineError& error) {
            EXPECT_EQ(std::string(error.what()), "TMultiLanguage.LoadIniFile: Error loading file " + name);
        }
        EXPECT_EQ(lang.Lines, TLines{"kept = 1"}) << name;
    }
}

TEST(LoadIniFile, FileWithoutReadPermissionRaisesError) {
    // The superuser ignores file mode bits, so chmod 0 would not stop the read and the expected
    // throw would never come.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    TTempFolder folder;
    WriteBytes(folder.File("locked.lng"), "a = 1\r\n");
    // Mode 0 clears every permission bit, so an ordinary user cannot open the file for reading.
    chmod(folder.File("locked.lng").c_str(), 0);
    TMultiLanguage lang;
    EXPECT_THROW(lang.LoadIniFile(folder.File("locked.lng")), TEngineError);
}

TEST(SaveIniFile, WritesEveryLineWithCrLfAndKeepsWhatItDoesNotKnow) {
    // Each row starts from an optional file, applies one change through the public members and
    // compares the saved bytes exactly.
    const struct {
        const char* Name;
        const char* Before; // null: no file
        std::function<void(TMultiLanguage&)> Change;
        std::string After;
    } rows[] = {
        {"CR LF after every line, bytes as they are", nullptr,
         [](TMultiLanguage& lang) {
             // Lines are set directly, bypassing SetValue, so the empty line and the raw high
             // bytes reach the writer unchanged; the expected output has CR LF after each of the
             // three lines, the empty one included.
             lang.Lines = {"a = 1", "", "\xC0 = \xFF"};
         },
         "a = 1\r\n\r\n\xC0 = \xFF\r\n"},
        {"no lines give an empty file", "old = 1\r\n", [](TMultiLanguage& lang) { lang.Lines.clear(); }, ""},
        {"a new key after a last line without a break gets its own line", "alice.DefFontSize = 12",
         [](TMultiLanguage& lang) { lang.SetValue("alice.Charset", "204"); },
         "alice.DefFontSize = 12\r\nalice.Charset = 204\r\n"},
        {"lines the program does not know survive",
         "bob.DefFontSize = 16\nhand-written remark\nalice.DefFontSize = 12\n",
         [](TMultiLanguage& lang) { lang.SetValue("alice.DefFontSize", "14"); },
         "bob.DefFontSize = 16\r\nhand-written remark\r\nalice.DefFontSize = 14\r\n"},
    };
    for (const auto& row : rows) {
        TTempFolder folder;
        const std::string file = folder.File("versaro.ini");
        // A null Before leaves no file, so LoadIniFile takes the missing-file path and only sets
        // FileName.
        if (row.Before != nullptr)
            WriteBytes(file, row.Before);
        TMultiLanguage lang;
        lang.LoadIniFile(file);
        row.Change(lang);
        lang.SaveIniFile();
        EXPECT_EQ(ReadBytes(file), row.After) << row.Name;
    }
}

TEST(SaveIniFile, CreatesMissingFolders) {
    TTempFolder folder;
    TMultiLanguage lang;
    // The file and both parent folders are missing, so the load only records the name, and
    // SaveIniFile must create config/versaro/ before writing.
    lang.LoadIniFile(folder.File("config/versaro/versaro.ini"));
    lang.SetValue("alice.DefFontSize", "12");
    lang.SaveIniFile();
    EXPECT_EQ(ReadBytes(folder.File("config/versaro/versaro.ini")), "alice.DefFontSize = 12\r\n");
}

TEST(SaveIniFile, FailureRaisesErrorNamingFileAndKeepsOldFile) {
    TTempFolder folder;
    // A folder under the target name makes the write fail; afterwards it must still be a folder,
    // so a failed save does not remove what was there.
    std::filesystem::create_directory(folder.File("versaro.ini"));
    TMultiLanguage lang;
    // FileName and Lines are set by hand instead of through LoadIniFile, because loading this name
    // would itself raise.
    lang.FileName = folder.File("versaro.ini");
    lang.Lines = {"a = 1"};
    try {
        lang.SaveIniFile();
        FAIL() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(folder.File("versaro.ini")), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("versaro.ini")));
}

} // namespace
} // namespace versaro
