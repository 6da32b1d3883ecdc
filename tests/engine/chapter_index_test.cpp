// Chapters are read through an index of where they start, so that a chapter of a large book
// is read alone; what is read is always the chapter of the file as it is now.
#include "engine/bible.h"
#include "engine/file_names.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace versaro {
namespace {

namespace fs = std::filesystem;
using test::TTempFolder;
using Lines = std::vector<std::string>;

// Line breaks of every kind, a line before the first chapter, a sign in the middle of a line,
// a line with both signs, and a last line without a break.
const char* const Book = "<title>Book</title>\r\n"
                         "x <h4>1\n"
                         "<p>1 one\r"
                         "<p>2 two\r\n"
                         "more of two\n"
                         "<h4>2 <p>not a verse\r\n"
                         "<p>1 three\r\n"
                         "<h4>3\r\n"
                         "<p>1 four\r"
                         "\r"
                         "<p>2 five";

// The index is trusted only for a file that was not written just before it was read.
void MakeOld(const std::string& fileName) {
    fs::last_write_time(fileName, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

Lines ChapterOfFreshEngine(const std::string& ini, int chapter) {
    TBible bible;
    bible.LoadIniFile(ini);
    bible.OpenChapter(1, chapter);
    return bible.Verses;
}

int CountOfFreshEngine(const std::string& ini, int chapter) {
    TBible bible;
    bible.LoadIniFile(ini);
    return bible.CountVerses(1, chapter);
}

class ChapterIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ini = test::WriteModule(Temp, "M", test::BibleHeader(1), {{"b.htm", "Book", "B", 3, Book}});
        BookFile = Temp.Path() + "M/b.htm";
        MakeOld(BookFile);
        Bible.LoadIniFile(Ini);
    }

    TTempFolder Temp;
    std::string Ini;
    std::string BookFile;
    TBible Bible;
};

TEST_F(ChapterIndexTest, ChaptersReadAgainInAnyOrderAreThoseOfTheFile) {
    const std::vector<Lines> expected = {{"1 one", "2 two more of two"}, {"1 three"}, {"1 four ", "2 five"}};
    for (int chapter : {2, 1, 3, 3, 1, 2}) {
        Bible.OpenChapter(1, chapter);
        EXPECT_EQ(Bible.Verses, expected[chapter - 1]) << chapter;
        EXPECT_EQ(Bible.Verses, ChapterOfFreshEngine(Ini, chapter)) << chapter;
    }
    EXPECT_EQ(Bible.CountVerses(1, 2), 2); // its chapter line holds the verse sign too
    EXPECT_EQ(Bible.CountVerses(1, 3), 2);
    EXPECT_THROW(Bible.OpenChapter(1, 4), TEngineError);
    EXPECT_EQ(Bible.CountVerses(1, 4), 0);
}

TEST_F(ChapterIndexTest, BookFileChangedSinceItWasReadIsReadAgain) {
    struct TCase {
        const char* Name;
        void (*Change)(const std::string& fileName);
        int Chapter;
        Lines Verses;
    };
    const TCase cases[] = {
        {"rewritten in place, same size, same time, a chapter line moved",
         [](const std::string& name) {
             const auto time = fs::last_write_time(name);
             std::string text = Book;
             const std::string moved = "more of two\n<h4>2 <p>not a verse\r\n";
             text.replace(text.find(moved), moved.size(), "<h4>2 <p>not a verse\r\nmore of two\n");
             test::WriteBytes(name, text);
             fs::last_write_time(name, time);
         },
         1,
         {"1 one", "2 two"}},
        {"replaced by another file",
         [](const std::string& name) {
             test::WriteBytes(name + ".new", "<h4>1\r\n<p>1 new\r\n<h4>2\r\n<p>1 other\r\n");
             fs::rename(name + ".new", name);
             MakeOld(name);
         },
         2,
         {"1 other"}},
        {"grown by a chapter",
         [](const std::string& name) {
             test::WriteBytes(name, std::string(Book) + "\r\n<h4>4\r\n<p>1 six\r\n");
             MakeOld(name);
         },
         4,
         {"1 six"}},
    };
    for (const TCase& c : cases) {
        SetUp();
        Bible.OpenChapter(1, 1);
        Bible.OpenChapter(1, 3);
        // Times on disk move in coarse steps: the change must fall in a later one.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        c.Change(BookFile);
        Bible.OpenChapter(1, c.Chapter);
        EXPECT_EQ(Bible.Verses, c.Verses) << c.Name;
        EXPECT_EQ(Bible.CountVerses(1, c.Chapter), CountOfFreshEngine(Ini, c.Chapter)) << c.Name;
    }
}

TEST_F(ChapterIndexTest, BookFileThatBecameUnreadableIsAnError) {
    for (const char* change : {"removed", "fifo"}) {
        SetUp();
        Bible.OpenChapter(1, 2);
        fs::remove(BookFile);
        if (std::string(change) == "fifo") {
            ASSERT_EQ(::mkfifo(BookFile.c_str(), 0600), 0);
        }
        EXPECT_THROW(Bible.OpenChapter(1, 1), TFileReadError) << change;
        EXPECT_THROW(Bible.CountVerses(1, 1), TFileReadError) << change;
        EXPECT_EQ(Bible.CurrentChapter, 2) << change;
    }
}

} // namespace
} // namespace versaro
