// A list file is read line by line: a few damaged lines cost only themselves, and a file
// that is no file of lines is refused at once, never waited on or read without end.
#include "engine/file_names.h"
#include "lang/list_file.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace versaro {
namespace {

namespace fs = std::filesystem;
using test::TTempFolder;
using Lines = std::vector<std::string>;

// Each case writes raw bytes and expects the good lines kept in order, with each bad line counted
// once however many bad bytes it holds.
TEST(ReadListFile, DamagedLinesAreLeftOutAndCounted) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        Lines Kept;
        std::size_t Damaged;
    };
    // The NUL is built as a one-character string, because a NUL inside a C string literal would
    // end it there when it is added to a std::string.
    const std::string nul(1, '\0');
    // Tabs and high bytes are allowed, while NUL, 0x01 and 0x7F damage their line. MaxListLine
    // bytes are allowed and one more damages the line. A last line without a break still counts,
    // and 4096 NULs with no break are one damaged line.
    const TCase cases[] = {
        {"sound file", "go kjv 1 1 $$$a\r\ngo kjv 2 1 $$$b\r\n", {"go kjv 1 1 $$$a", "go kjv 2 1 $$$b"}, 0},
        {"tabs and letters of any code page", "a\tb\r\n\xC0\xFF\r\n", {"a\tb", "\xC0\xFF"}, 0},
        {"three NUL bytes in one line",
         "one\r\ntw" + nul + nul + nul + "o\r\nthree\r\n",
         {"one", "three"},
         1},
        {"control bytes in two lines", "\x01one\ntwo\n\x7Fthree\nfour", {"two", "four"}, 2},
        {"a line longer than any entry", "a\n" + std::string(MaxListLine + 1, 'x') + "\nb\n", {"a", "b"}, 1},
        {"the longest line an entry may have",
         std::string(MaxListLine, 'x'),
         {std::string(MaxListLine, 'x')},
         0},
        {"nothing but NUL bytes", std::string(4096, '\0'), {}, 1},
        {"empty", "", {}, 0},
    };
    for (const TCase& c : cases) {
        TTempFolder folder;
        test::WriteBytes(folder.File("list.ini"), c.Bytes);
        // The result carries both the kept Lines and the count of DamagedLines, so a damaged line
        // costs only itself.
        const TListFile list = ReadListFile(folder.File("list.ini"));
        EXPECT_EQ(list.Lines, c.Kept) << c.Name;
        EXPECT_EQ(list.DamagedLines, c.Damaged) << c.Name;
    }
}

TEST(ReadListFile, WhatIsNoRegularFileOfBoundedSizeIsRefusedAtOnce) {
    struct TCase {
        const char* Name;
        void (*Make)(const std::string& fileName);
        TReadRefusal Refusal;
    };
    // Links are followed, so a link to a device is refused as NotRegular, while a link to nothing
    // is refused as Unreadable.
    const TCase cases[] = {
        {"FIFO", [](const std::string& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); },
         TReadRefusal::NotRegular},
        {"link to /dev/zero", [](const std::string& name) { fs::create_symlink("/dev/zero", name); },
         TReadRefusal::NotRegular},
        {"folder", [](const std::string& name) { fs::create_directory(name); }, TReadRefusal::NotRegular},
        {"over-large file",
         [](const std::string& name) {
             // The size is set to MaxFileSize + 1, one byte over the limit, so the size check
             // alone refuses it.
             test::WriteBytes(name, "");
             fs::resize_file(name, MaxFileSize + 1); // sparse: takes no room on the disk
         },
         TReadRefusal::TooLarge},
        {"dangling link", [](const std::string& name) { fs::create_symlink("nowhere.ini", name); },
         TReadRefusal::Unreadable},
    };
    for (const TCase& c : cases) {
        TTempFolder folder;
        c.Make(folder.File("list.ini"));
        try {
            ReadListFile(folder.File("list.ini"));
            // ADD_FAILURE is used instead of FAIL so the loop goes on to the remaining cases.
            ADD_FAILURE() << c.Name << ": read";
        } catch (const TFileReadError& error) {
            // Each refusal must report its kind and include the path in the message.
            EXPECT_EQ(error.Refusal, c.Refusal) << c.Name << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(folder.File("list.ini")), std::string::npos) << c.Name;
        }
    }
}

} // namespace
} // namespace versaro
