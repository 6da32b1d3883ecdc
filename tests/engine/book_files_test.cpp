#include "engine/bible.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace versaro {
namespace {

using test::TFixtureBook;
using test::TTempFolder;

const char* const Chapter = "<h4>1\r\n<p>1 light\r\n";

// A module is a folder someone else made and shared: its PathName lines cannot reach
// files outside it.
TEST(BookFiles, PathNamesLeadingOutOfTheModuleFolderAreRefused) {
    const std::vector<std::string> pathNames = {
        "../../../../etc/passwd", "/etc/passwd", "..\\secret.htm", "sub/../../secret.htm",
        "\\etc\\passwd",          "..",          "sub/..",
    };
    for (const std::string& pathName : pathNames) {
        TTempFolder temp;
        temp.WriteFile("secret.htm", Chapter);
        temp.WriteFile("M/sub/secret.htm", Chapter);
        TBible bible;
        bible.LoadIniFile(temp.WriteFile("M/versaro.ini", test::BibleHeader(1) + "PathName = " + pathName +
                                                              "\r\nChapterQty = 1\r\n"));
        try {
            bible.OpenChapter(1, 1);
            ADD_FAILURE() << pathName << ": opened";
        } catch (const TEngineError& e) {
            EXPECT_NE(std::string(e.what()).find("outside the module folder"), std::string::npos)
                << pathName << ": " << e.what();
        }
        EXPECT_THROW(bible.CountVerses(1, 1), TEngineError) << pathName;
        int hits = 0;
        bible.OnVerseFound = [&](TBible&, int, int, int chapter, int, const std::string&) {
            hits += chapter != 0;
        };
        bible.Search("light", sfParts, TBookSet().set());
        EXPECT_EQ(hits, 0) << pathName;
    }
}

TEST(BookFiles, NamesInsideTheFolderAreRead) {
    for (const char* pathName : {"sub/a.htm", "sub\\a.htm", "./sub/a.htm", "..a.htm", "a..htm"}) {
        TTempFolder temp;
        TBible bible;
        bible.LoadIniFile(
            test::WriteModule(temp, "M", test::BibleHeader(1), {{pathName, "A", "a", 1, Chapter}}));
        bible.OpenChapter(1, 1);
        EXPECT_EQ(bible.Verses, (std::vector<std::string>{"1 light"})) << pathName;
    }
}

// Files that never end: a FIFO or a device in place of a descriptor or book file is an
// error at once, never a wait or a read without end.
TEST(BookFiles, NonRegularDescriptorOrBookFileIsAnError) {
    TTempFolder temp;
    ASSERT_EQ(::mkdir((temp.Path() + "M").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((temp.Path() + "M/versaro.ini").c_str(), 0600), 0);
    TBible bible;
    EXPECT_THROW(bible.LoadIniFile(temp.Path() + "M/versaro.ini"), TEngineError);

    const std::string ini =
        temp.WriteFile("N/versaro.ini", test::BibleHeader(2) + "PathName = zero.htm\r\nChapterQty = 1\r\n"
                                                               "PathName = fifo.htm\r\nChapterQty = 1\r\n");
    ASSERT_EQ(::symlink("/dev/zero", (temp.Path() + "N/zero.htm").c_str()), 0);
    ASSERT_EQ(::mkfifo((temp.Path() + "N/fifo.htm").c_str(), 0600), 0);
    bible.LoadIniFile(ini);
    for (int book : {1, 2}) {
        EXPECT_THROW(bible.OpenChapter(book, 1), TEngineError) << book;
        EXPECT_THROW(bible.CountVerses(book, 1), TEngineError) << book;
        TBookSet one;
        one.set(static_cast<std::size_t>(book - 1));
        EXPECT_THROW(bible.Search("light", sfParts, one), TEngineError) << book;
    }
}

} // namespace
} // namespace versaro
