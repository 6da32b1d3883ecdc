/*
 * Tests the passage helpers. ClampPlace keeps a book and chapter inside the module. FitVerses,
 * given book, chapter, from, to and the chapter's verse count, decides which verses a TPassage
 * shows and where it starts. OpenPassage and OpenPassageOrStart work on a real module written to a
 * temporary folder: they correct the place, load the chapter into the TBible, and fit the verses
 * to its VerseCount.
 */
#include "engine/passage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace versaro {
namespace {

// Chapter counts are given from book 1 upward. Books past the vector keep whatever count a new
// TBible holds.
TBible BibleOfChapters(int bookQty, std::vector<int> chapters) {
    TBible bible;
    bible.BookQty = bookQty;
    for (size_t i = 0; i < chapters.size(); ++i)
        bible.ChapterQty[i + 1] = chapters[i];
    return bible;
}

// With counts 5, 1 and 0, book 4 clamps to 3 and chapter 9 of book 1 clamps to 5. Any chapter of
// book 2 becomes 1. Book 3, with no chapters, still gets chapter 1 rather than 0.
TEST(ClampPlace, BookAndChapterEndInsideTheModule) {
    struct TCase {
        const char* Name;
        int Book, Chapter, WantBook, WantChapter;
    };
    const TCase cases[] = {
        {"zeros become one", 0, 0, 1, 1},
        {"negative book becomes first", -4, 2, 1, 2},
        {"book above count becomes last", 4, 1, 3, 1},
        {"chapter above count becomes last", 1, 9, 1, 5},
        {"one-chapter book", 2, 3, 2, 1},
        {"book without chapters still gets chapter 1", 3, 2, 3, 1},
        {"inside stays", 1, 3, 1, 3},
    };
    TBible bible = BibleOfChapters(3, {5, 1, 0});
    for (const auto& c : cases) {
        int book = c.Book, chapter = c.Chapter;
        ClampPlace(bible, book, chapter);
        EXPECT_EQ(book, c.WantBook) << c.Name;
        EXPECT_EQ(chapter, c.WantChapter) << c.Name;
    }
}

// The book is bounded by MaxBooks as well as by BookQty. With BookQty 300, book 999 ends at
// MaxBooks. With BookQty 0, any book becomes 1.
TEST(ClampPlace, BookStaysInsideTheTablesWhateverBookQtySays) {
    TBible many = BibleOfChapters(300, {});
    int book = 999, chapter = 1;
    ClampPlace(many, book, chapter);
    EXPECT_EQ(book, MaxBooks);

    TBible none = BibleOfChapters(0, {});
    book = 5;
    ClampPlace(none, book, chapter);
    EXPECT_EQ(book, 1);
}

// For a ten-verse chapter, StartVerse is where to scroll, FirstVerse to LastVerse is what is
// shown, and ToVerse 0 marks the whole chapter. A To that is negative, before From or beyond 10
// falls back to the whole chapter. A From beyond 10 resets to 1 but keeps an end inside the
// chapter, so 11, 4 shows 1 to 4. FromVerse keeps the value given unless it lies beyond the
// chapter.
TEST(FitVerses, RangesThatDoNotFitShowTheWholeChapter) {
    struct TCase {
        const char* Name;
        int From, To;
        int WantFrom, WantStart, WantTo, WantFirst, WantLast;
    };
    const TCase cases[] = {
        {"chapter from its start", 0, 0, 0, 1, 0, 1, 10},
        {"whole chapter from verse 1", 1, 0, 1, 1, 0, 1, 10},
        {"whole chapter scrolled to a verse", 5, 0, 5, 5, 0, 1, 10},
        {"one verse", 3, 3, 3, 3, 3, 3, 3},
        {"range", 3, 7, 3, 3, 7, 3, 7},
        {"range to the last verse", 8, 10, 8, 8, 10, 8, 10},
        {"end before start", 5, 3, 5, 5, 0, 1, 10},
        {"end beyond the chapter", 3, 11, 3, 3, 0, 1, 10},
        {"start beyond the chapter", 11, 0, 1, 1, 0, 1, 10},
        {"start beyond, end inside", 11, 4, 1, 1, 4, 1, 4},
        {"start 0 with an end", 0, 3, 0, 1, 3, 1, 3},
        {"negative start never reaches below verse 1", -2, 3, -2, 1, 3, 1, 3},
        {"negative end is the whole chapter", -5, -3, -5, 1, 0, 1, 10},
        {"negative end after a start", 2, -1, 2, 2, 0, 1, 10},
    };
    for (const auto& c : cases) {
        TPassage p = FitVerses(7, 2, c.From, c.To, 10);
        EXPECT_EQ(p.Book, 7) << c.Name;
        EXPECT_EQ(p.Chapter, 2) << c.Name;
        EXPECT_EQ(p.FromVerse, c.WantFrom) << c.Name;
        EXPECT_EQ(p.StartVerse, c.WantStart) << c.Name;
        EXPECT_EQ(p.ToVerse, c.WantTo) << c.Name;
        EXPECT_EQ(p.FirstVerse, c.WantFirst) << c.Name;
        EXPECT_EQ(p.LastVerse, c.WantLast) << c.Name;
    }
}

// A module of two books; the descriptor promises book 2 a chapter its file lacks.
class OpenPassageTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps separate test processes from sharing one folder.
        Dir = std::filesystem::temp_directory_path() / ("versaro-passage-" + std::to_string(getpid()));
        std::filesystem::create_directories(Dir);
        // The descriptor gives each book two chapters, but two.htm holds only chapter 1, so
        // opening book 2 chapter 2 must fail.
        Write("versaro.ini", {"BibleName=Passages", "ChapterSign=<h4>", "VerseSign=<p>", "BookQty=2",
                              "PathName=one.htm", "FullName=One", "ShortName=One", "ChapterQty=2",
                              "PathName=two.htm", "FullName=Two", "ShortName=Two", "ChapterQty=2"});
        Write("one.htm",
              {"<h4>1", "<p>1 a", "<p>2 b", "<p>3 c", "<h4>2", "<p>1 d", "<p>2 e", "<p>3 f", "<p>4 g"});
        Write("two.htm", {"<h4>1", "<p>1 h", "<p>2 i"});
        Bible.LoadIniFile((Dir / "versaro.ini").string());
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }
    void Write(const std::string& name, const std::vector<std::string>& lines) {
        // The file is opened in binary so the CR LF endings are written exactly as given.
        std::ofstream out(Dir / name, std::ios::binary);
        for (const auto& line : lines)
            out << line << "\r\n";
    }
    std::filesystem::path Dir;
    TBible Bible;
};

// Chapter 5 of book 1 is corrected to 2, which has four verses. The range 2 to 9 runs past them,
// so the whole chapter is shown from verse 2. In chapter 1, start verse 4 lies past its three
// verses and becomes 1.
TEST_F(OpenPassageTest, OpensTheCorrectedChapterAndFitsItsVerses) {
    TPassage p = OpenPassage(Bible, 1, 5, 2, 9);
    EXPECT_EQ(p.Chapter, 2);
    EXPECT_EQ(Bible.CurrentChapter, 2);
    EXPECT_EQ(Bible.VerseCount, 4);
    EXPECT_EQ(p.StartVerse, 2);
    EXPECT_EQ(p.ToVerse, 0);
    EXPECT_EQ(p.FirstVerse, 1);
    EXPECT_EQ(p.LastVerse, 4);

    p = OpenPassage(Bible, 1, 1, 4, 0); // chapter 1 has 3 verses
    EXPECT_EQ(p.StartVerse, 1);
    EXPECT_EQ(p.LastVerse, 3);
}

// Book 9 is corrected to book 2, whose chapter 2 is missing. OpenPassage throws, while
// OpenPassageOrStart opens book 1 chapter 1 from its start and leaves that as the TBible's current
// book.
TEST_F(OpenPassageTest, MissingChapterFailsOrFallsBackToTheStart) {
    EXPECT_THROW(OpenPassage(Bible, 9, 2, 2, 3), TEngineError);

    TPassage p = OpenPassageOrStart(Bible, 9, 2, 2, 3);
    EXPECT_EQ(p.Book, 1);
    EXPECT_EQ(p.Chapter, 1);
    EXPECT_EQ(p.StartVerse, 1);
    EXPECT_EQ(p.ToVerse, 0);
    EXPECT_EQ(p.FirstVerse, 1);
    EXPECT_EQ(p.LastVerse, 3);
    EXPECT_EQ(Bible.CurrentBook, 1);
}

} // namespace
} // namespace versaro
