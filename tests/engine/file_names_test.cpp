/*
 * Tests ResolvePathNoCase, which walks a path component by component and matches each one against
 * the folder contents without regard to case, using Windows-1251 case pairs for Cyrillic and
 * treating a backslash as a separator. It also tests the readers built on it: ReadFileLines splits
 * a file into lines, ReadTextFile returns CRLF text or an empty string, and ReadWholeFile fills a
 * string. A fixture of FIFO, endless device, folder and oversized sparse file checks that each
 * reader refuses these inputs instead of blocking or reading without end.
 */
#include "engine/engine_error.h"
#include "engine/file_names.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace versaro {
namespace {

using test::TTempFolder;

// A path that already exists comes back character for character.
TEST(FileNames, ExactPathIsReturnedAsItIs) {
    TTempFolder temp;
    std::string name = temp.WriteFile("KJV/Versaro.ini", "x");
    EXPECT_EQ(ResolvePathNoCase(name), name);
}

TEST(FileNames, EveryComponentIsMatchedWithoutCase) {
    TTempFolder temp;
    temp.WriteFile("KJV/Versaro.ini", "x");
    EXPECT_EQ(ResolvePathNoCase(temp.Path() + "kjv/versaro.INI"), temp.Path() + "KJV/Versaro.ini");
}

TEST(FileNames, BackslashIsAFolderSeparator) {
    TTempFolder temp;
    temp.WriteFile("Mod/books/gen.htm", "x");
    EXPECT_EQ(ResolvePathNoCase(temp.Path() + "Mod/Books\\Gen.HTM"), temp.Path() + "Mod/books/gen.htm");
    EXPECT_EQ(ResolvePathNoCase(temp.Path() + "mod\\books\\gen.htm"), temp.Path() + "Mod/books/gen.htm");
}

// A path that cannot be resolved comes back with backslashes turned into slashes and its case
// untouched, and an empty path stays empty.
TEST(FileNames, MissingPathComesBackWithSlashes) {
    TTempFolder temp;
    temp.WriteFile("Mod/a.htm", "x");
    EXPECT_EQ(ResolvePathNoCase(temp.Path() + "mod\\nothing.htm"), temp.Path() + "mod/nothing.htm");
    EXPECT_EQ(ResolvePathNoCase(""), "");
}

// A trailing slash survives the resolution, so a folder path can still be joined to a file name.
TEST(FileNames, FolderWithTrailingSlashResolves) {
    TTempFolder temp;
    temp.WriteFile("Mod/a.htm", "x");
    EXPECT_EQ(ResolvePathNoCase(temp.Path() + "MOD/"), temp.Path() + "Mod/");
}

// 0xC1 and 0xE1 are the capital and small form of the same letter in Windows-1251, so the
// differently-cased folder still matches.
TEST(FileNames, CyrillicNamesMatchByWindows1251Case) {
    TTempFolder temp;
    temp.WriteFile("\xC1\xE8\xE1\xEB\xE8\xFF/x.htm", "x"); // Библия in Windows-1251 bytes
    EXPECT_EQ(ResolvePathNoCase(temp.Path() + "\xE1\xE8\xE1\xEB\xE8\xFF/X.HTM"),
              temp.Path() + "\xC1\xE8\xE1\xEB\xE8\xFF/x.htm");
}

// Both CRLF and bare LF end a line, and a last line without a line end still counts as a line.
TEST(FileNames, ReadFileLinesFindsFileWithoutCase) {
    TTempFolder temp;
    temp.WriteFile("Mod/Gen.htm", "one\r\ntwo\nthree");
    EXPECT_EQ(ReadFileLines(temp.Path() + "mod/gen.htm"), (std::vector<std::string>{"one", "two", "three"}));
}

// The error text must contain the full path so the user can tell which file failed.
TEST(FileNames, ReadFileLinesOfMissingFileNamesIt) {
    TTempFolder temp;
    std::string name = temp.Path() + "missing.htm";
    try {
        ReadFileLines(name);
        FAIL() << "no error";
    } catch (const TEngineError& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
    EXPECT_THROW(ReadFileLines(temp.Path()), TEngineError); // a folder is no file
}

// Every line, including an unterminated last one, comes back ending in CRLF. An empty or missing
// file gives "" rather than an error.
TEST(FileNames, ReadTextFileEndsEveryLineWithCrLf) {
    TTempFolder temp;
    temp.WriteFile("t.htm", "a\nb\r\nc");
    EXPECT_EQ(ReadTextFile(temp.Path() + "t.htm"), "a\r\nb\r\nc\r\n");
    temp.WriteFile("empty.htm", "");
    EXPECT_EQ(ReadTextFile(temp.Path() + "empty.htm"), "");
    EXPECT_EQ(ReadTextFile(temp.Path() + "missing.htm"), "");
}

// Files that never end or never answer: each is refused at once with an error naming it.
class NonRegularFileTest : public ::testing::Test {
protected:
    // With no writer, opening the FIFO for reading would block, so the reader has to notice the
    // file type before it reads.
    void SetUp() override {
        Fifo = Temp.Path() + "fifo.htm";
        ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
        // Larger than any file read, without taking the room: a sparse file.
        Huge = Temp.WriteFile("huge.htm", "");
        // Setting the length to MaxFileSize+1 puts the file one byte over the limit without
        // writing any data.
        ASSERT_EQ(::truncate(Huge.c_str(), static_cast<off_t>(MaxFileSize) + 1), 0);
    }

    std::vector<std::pair<std::string, std::string>> Cases() const {
        return {{"a FIFO without writer", Fifo},
                {"an endless device", "/dev/zero"},
                {"a folder", Temp.Path()},
                {"a file over the size limit", Huge}};
    }

    TTempFolder Temp;
    std::string Fifo;
    std::string Huge;
};

TEST_F(NonRegularFileTest, ReadingThrowsAnErrorNamingTheFile) {
    // Each case must make ReadFileLines throw with the path in the message, and ReadWholeFile must
    // throw as well.
    for (const auto& [what, name] : Cases()) {
        try {
            ReadFileLines(name);
            ADD_FAILURE() << what << ": no error";
        } catch (const TEngineError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << what << ": " << e.what();
        }
        std::string content = "kept";
        EXPECT_THROW(ReadWholeFile(name, content), TEngineError) << what;
    }
}

// ReadTextFile gives every one of these inputs back as an empty string instead of throwing.
TEST_F(NonRegularFileTest, TextFileReadsAsEmpty) {
    for (const auto& [what, name] : Cases())
        EXPECT_EQ(ReadTextFile(name), "") << what;
}

} // namespace
} // namespace versaro
