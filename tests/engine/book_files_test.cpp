/*
 * Checks how the book files named by a module's descriptor are opened. Names that resolve outside
 * the module folder are refused with an "outside the module folder" error, whether they get there
 * by "..", an absolute path, a backslash form or a symbolic link. Names and links that stay inside
 * are read. A descriptor or book file that is a FIFO or a folder fails at once. Each case builds a
 * fresh temporary folder with secret.htm beside the module, so a name that escaped would find a
 * readable chapter.
 */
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

// One chapter with one verse holding "light", the word each search looks for, so a file that is
// read shows as exactly one hit.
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
        // The error must carry the refusal's own message, not just any failure such as a missing
        // file.
        try {
            bible.OpenChapter(1, 1);
            ADD_FAILURE() << pathName << ": opened";
        } catch (const TEngineError& e) {
            EXPECT_NE(std::string(e.what()).find("outside the module folder"), std::string::npos)
                << pathName << ": " << e.what();
        }
        EXPECT_THROW(bible.CountVerses(1, 1), TEngineError) << pathName;
        int hits = 0;
        bible.OnVerseFound = [&](TBible&, int, int, int chapter, int, std::string_view) {
            hits += chapter != 0;
        };
        // For a refused name, Search reports no hit instead of throwing, while OpenChapter and
        // CountVerses throw.
        bible.Search("light", sfParts, TBookSet().set());
        EXPECT_EQ(hits, 0) << pathName;
    }
}

TEST(BookFiles, NamesInsideTheFolderAreRead) {
    // Backslashes, a leading "./" and ".." inside a longer name all stay within the folder and
    // must be read.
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
    // Opening a FIFO to read waits for a writer, so the descriptor must be refused before any such
    // open.
    EXPECT_THROW(bible.LoadIniFile(temp.Path() + "M/versaro.ini"), TEngineError);

    const std::string ini =
        temp.WriteFile("N/versaro.ini", test::BibleHeader(2) + "PathName = fifo.htm\r\nChapterQty = 1\r\n"
                                                               "PathName = folder.htm\r\nChapterQty = 1\r\n");
    ASSERT_EQ(::mkfifo((temp.Path() + "N/fifo.htm").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((temp.Path() + "N/folder.htm").c_str(), 0700), 0);
    bible.LoadIniFile(ini);
    // Book 1 is a FIFO and book 2 is a folder. All three reads must throw TFileReadError, Search
    // included, unlike the refused names above.
    for (int book : {1, 2}) {
        EXPECT_THROW(bible.OpenChapter(book, 1), TFileReadError) << book;
        EXPECT_THROW(bible.CountVerses(book, 1), TFileReadError) << book;
        TBookSet one;
        // Bits of TBookSet start at 0, so book 1 is bit 0.
        one.set(static_cast<std::size_t>(book - 1));
        EXPECT_THROW(bible.Search("light", sfParts, one), TFileReadError) << book;
    }
}

// A module shared as an archive may carry symbolic links: a book file that leads out of the
// module folder, by itself or through a folder on its way, is refused as a ".." name is; links
// that stay inside, and a module folder that is itself a link, are read.
TEST(BookFiles, LinksAreFollowedOnlyWhileTheyStayInsideTheModuleFolder) {
    struct TCase {
        const char* Name;
        const char* PathName;
        const char* Link;   // made at M/<Link>
        const char* Target; // where it points
        bool Read;
    };
    // Only where a name finally resolves counts. "up" points to "..", so "up/M/real.htm" goes out
    // and comes back to M/real.htm and is read. "sub" points to "..", so "sub/secret.htm" is the
    // file beside M and is refused.
    const TCase cases[] = {
        {"book file linked to a file beside the module", "book.htm", "book.htm", "../secret.htm", false},
        {"book file linked to a system file", "book.htm", "book.htm", "/etc/passwd", false},
        {"book file linked by an absolute name", "book.htm", "book.htm", "@/secret.htm", false},
        {"folder on the way linked out", "sub/secret.htm", "sub", "..", false},
        {"link to the module's parent folder and back", "up/M/real.htm", "up", "..", true},
        {"book file linked to another file of the module", "book.htm", "book.htm", "real.htm", true},
        {"folder linked inside the module", "more/real.htm", "more", ".", true},
    };
    for (const TCase& c : cases) {
        TTempFolder temp;
        temp.WriteFile("secret.htm", Chapter);
        temp.WriteFile("M/real.htm", Chapter);
        // A leading '@' marks a name under the temporary folder: "@/secret.htm" skips two
        // characters and becomes Path() + "secret.htm".
        const std::string target = c.Target[0] == '@' ? temp.Path() + (c.Target + 2) : c.Target;
        ASSERT_EQ(::symlink(target.c_str(), (temp.Path() + "M/" + c.Link).c_str()), 0) << c.Name;
        TBible bible;
        bible.LoadIniFile(temp.WriteFile("M/versaro.ini", test::BibleHeader(1) + "PathName = " + c.PathName +
                                                              "\r\nChapterQty = 1\r\n"));
        int hits = 0;
        bible.OnVerseFound = [&](TBible&, int, int, int chapter, int, std::string_view) {
            hits += chapter != 0;
        };
        // The three reads must agree: an inside case gives one hit and reads its verse, and an
        // outside case gives no hit while both direct reads throw.
        bible.Search("light", sfParts, TBookSet().set());
        EXPECT_EQ(hits, c.Read ? 1 : 0) << c.Name;
        if (c.Read) {
            bible.OpenChapter(1, 1);
            EXPECT_EQ(bible.Verses, (std::vector<std::string>{"1 light"})) << c.Name;
            EXPECT_EQ(bible.CountVerses(1, 1), 1) << c.Name;
            continue;
        }
        try {
            bible.OpenChapter(1, 1);
            ADD_FAILURE() << c.Name << ": opened";
        } catch (const TEngineError& e) {
            EXPECT_NE(std::string(e.what()).find("outside the module folder"), std::string::npos)
                << c.Name << ": " << e.what();
        }
        EXPECT_THROW(bible.CountVerses(1, 1), TEngineError) << c.Name;
    }
}

TEST(BookFiles, ModuleFolderThatIsALinkIsReadThroughIt) {
    TTempFolder temp;
    test::WriteModule(temp, "elsewhere/M", test::BibleHeader(1), {{"a.htm", "A", "a", 1, Chapter}});
    // M is itself a link to elsewhere/M, and reading through it must not count as leaving the
    // folder.
    ASSERT_EQ(::symlink((temp.Path() + "elsewhere/M").c_str(), (temp.Path() + "M").c_str()), 0);
    TBible bible;
    bible.LoadIniFile(temp.Path() + "M/versaro.ini");
    bible.OpenChapter(1, 1);
    EXPECT_EQ(bible.Verses, (std::vector<std::string>{"1 light"}));
}

} // namespace
} // namespace versaro
