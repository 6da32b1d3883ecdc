/*
 * Checks how OpenChapter reads one chapter of a book file into Verses and how CountVerses counts
 * it. A chapter runs from its chapter-sign line to the next one, and a verse from its verse-sign
 * line to the next. Plain lines join the verse before them with a space, and tags are filtered
 * unless allowed through. Also checks the exact error text and the state left when a chapter is
 * missing or its file is gone.
 */
#include "engine/bible.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace versaro {
namespace {

using test::TFixtureBook;
using test::TTempFolder;
using Lines = std::vector<std::string>;

// The expectations show that <h4> lines open chapters and <p> lines open verses. The <i> line lies
// before the first verse, and the last chapter's line is the file's last line.
const char* const Genesis = "<html><title>Genesis</title>\r\n"
                            "<h4>Chapter 1</h4>\r\n"
                            "<i>heading dropped</i>\r\n"
                            "<p>1 In the <b>beginning</b>\r\n"
                            "<p>2 And the earth\r\n"
                            "<p>3 And God said\r\n"
                            "let there be light\r\n"
                            "<h4>Chapter 2</h4>\r\n"
                            "<p>1 Thus the heavens\r\n"
                            "<p>2 And on the <font color=red>seventh</font> day\r\n"
                            "<h4><p>3 A line with both signs</h4>\r\n"
                            "<p>1 Only verse of chapter 3\r\n"
                            "trailing line one\r\n"
                            "trailing line two\r\n"
                            "<h4>Chapter 4, the last line</h4>\r\n";

class ChapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Exodus sits in a folder named with a backslash, and its chapter line carries no number.
        std::string ini = WriteModule(Temp, "Mod", test::BibleHeader(2),
                                      {{"01.htm", "Genesis", "Gen", 4, Genesis},
                                       {"books\\ex.htm", "Exodus", "Ex", 1, "<h4>\n<p>1 Exodus one\n"}});
        Bible.LoadIniFile(ini);
    }

    // The exact text thrown for a place not found, built from IniFile and the numbers asked for.
    std::string VerseMessage(int book, int chapter) const {
        return "TBible.OpenChapter: Passage not found.\r\n\r\nIniFile = " + Bible.IniFile +
               "\r\nBook=" + std::to_string(book) + " Chapter=" + std::to_string(chapter);
    }

    TTempFolder Temp;
    TBible Bible;
};

TEST_F(ChapterTest, ChapterOneHasItsVersesFiltered) {
    Bible.OpenChapter(1, 1);
    // <b> survives the default filter here, and the continuation line joins verse 3 with one
    // space.
    EXPECT_EQ(Bible.Verses,
              (Lines{"1 In the <b>beginning</b>", "2 And the earth", "3 And God said let there be light"}));
    EXPECT_EQ(Bible.VerseCount, 3);
    EXPECT_EQ(Bible.CurrentBook, 1);
    EXPECT_EQ(Bible.CurrentChapter, 1);
    // Only the chapter is read: its chapter line and the lines up to the next one.
    EXPECT_EQ(Bible.BookLines,
              (Lines{"<h4>Chapter 1</h4>", "<i>heading dropped</i>", "<p>1 In the <b>beginning</b>",
                     "<p>2 And the earth", "<p>3 And God said", "let there be light"}));
}

TEST_F(ChapterTest, LineWithBothSignsEndsChapterAndIsNoVerse) {
    Bible.OpenChapter(1, 2);
    // "<h4><p>3" opens chapter 3, so chapter 2 ends before it with two verses, and the <font> tags
    // are removed.
    EXPECT_EQ(Bible.Verses, (Lines{"1 Thus the heavens", "2 And on the seventh day"}));
}

TEST_F(ChapterTest, LinesAfterLastVerseJoinIt) {
    Bible.OpenChapter(1, 3);
    // Chapter 3's opening line carries a verse sign but is not taken as a verse, and both trailing
    // lines join verse 1.
    EXPECT_EQ(Bible.Verses, (Lines{"1 Only verse of chapter 3 trailing line one trailing line two"}));
}

TEST_F(ChapterTest, UnfilteredKeepsEveryTag) {
    Bible.Filtered = false;
    Bible.OpenChapter(1, 2);
    EXPECT_EQ(Bible.Verses,
              (Lines{"<p>1 Thus the heavens", "<p>2 And on the <font color=red>seventh</font> day"}));
}

TEST_F(ChapterTest, ModuleFilterLetsNamedTagsPass) {
    Bible.SetHTMLFilter("<font></font>");
    Bible.OpenChapter(1, 2);
    EXPECT_EQ(Bible.Verses[1], "2 And on the <font color=red>seventh</font> day");
}

TEST(Chapter, WordsElementsWithStrongsNumbersPassOnlyWhenAsked) {
    TTempFolder temp;
    TBible bible;
    bible.LoadIniFile(WriteModule(
        temp, "M", test::BibleHeader(1),
        {{"a.htm", "A", "a", 1,
          "<h4>1</h4>\r\n<p>1 <font color=red>God</font> so <w s=\"G25\">loved</w> "
          "<w s=\"G2889\">the\r\nworld</w>, <w>that</w> <i><w s=\"H853 H1254\">it</w></i>\r\n"}}));
    bible.OpenChapter(1, 1);
    // By default every <w> element and the <font> tag are reduced to their text while <i> stays,
    // and the break inside a <w> becomes one space.
    EXPECT_EQ(bible.Verses, (Lines{"1 God so loved the world, that <i>it</i>"}));
    // Only <w> elements with an s attribute are kept; the bare <w>that</w> is still reduced to its
    // text.
    bible.KeepStrongsNumbers = true;
    bible.OpenChapter(1, 1);
    EXPECT_EQ(bible.Verses, (Lines{"1 God so <w s=\"G25\">loved</w> <w s=\"G2889\">the world</w>, that "
                                   "<i><w s=\"H853 H1254\">it</w></i>"}));
    bible.SetHTMLFilter("<font></font>");
    bible.OpenChapter(1, 1);
    EXPECT_EQ(bible.Verses[0].substr(0, 40), "1 <font color=red>God</font> so <w s=\"G2");
}

TEST_F(ChapterTest, ChapterWhoseLineIsLastFails) {
    Bible.OpenChapter(1, 1);
    try {
        Bible.OpenChapter(1, 4);
        FAIL() << "no error";
    } catch (const TEngineError& e) {
        EXPECT_EQ(std::string(e.what()), VerseMessage(1, 4));
    }
    // The chapter line was found but holds no verse, so the call fails after moving CurrentChapter
    // to 4.
    EXPECT_TRUE(Bible.Verses.empty());
    EXPECT_EQ(Bible.VerseCount, 0);
    EXPECT_EQ(Bible.CurrentChapter, 4); // the chapter line was found
}

TEST_F(ChapterTest, ChapterBeyondLastFailsAndKeepsCurrentPlace) {
    Bible.OpenChapter(1, 2);
    EXPECT_THROW(Bible.OpenChapter(1, 5), TEngineError);
    EXPECT_TRUE(Bible.Verses.empty());
    EXPECT_EQ(Bible.VerseCount, 0);
    // No chapter line is found here, so the place opened before is kept while Verses and
    // VerseCount are cleared.
    EXPECT_EQ(Bible.CurrentBook, 1);
    EXPECT_EQ(Bible.CurrentChapter, 2);
    EXPECT_THROW(Bible.OpenChapter(1, 0), TEngineError);
    EXPECT_THROW(Bible.OpenChapter(1, -1), TEngineError);
}

TEST_F(ChapterTest, BookFileFoundWithoutCaseAndBackslash) {
    // Both the file and its folder now differ in case from "books\\ex.htm", and the file must
    // still be found.
    std::filesystem::rename(Temp.Path() + "Mod/books/ex.htm", Temp.Path() + "Mod/books/Ex.HTM");
    std::filesystem::rename(Temp.Path() + "Mod/books", Temp.Path() + "Mod/Books");
    Bible.OpenChapter(2, 1);
    EXPECT_EQ(Bible.Verses, (Lines{"1 Exodus one"}));
    EXPECT_EQ(Bible.CurrentBook, 2);
}

TEST(Chapter, TextBeforeFirstChapterIsSkippedAndPlainLineJoinsLastVerse) {
    TTempFolder temp;
    std::string ini =
        WriteModule(temp, "M", test::BibleHeader(1),
                    {{"a.htm", "A", "a", 1, "Heading\n<h4>1\n<p>one\n<p>two\n<p>three\nplain\n"}});
    TBible bible;
    bible.LoadIniFile(ini);
    bible.OpenChapter(1, 1);
    EXPECT_EQ(bible.Verses, (Lines{"one", "two", "three plain"}));
    EXPECT_THROW(bible.OpenChapter(1, 2), TEngineError);
}

TEST(Chapter, RemovedTagSpanningLineBreakJoinsVerses) {
    TTempFolder temp;
    // The verse sign "#" is plain text and stays in each verse. The tag from "<span" to "two>" is
    // removed across the break, taking the "# two" sign with it, so only two verses remain.
    std::string ini = WriteModule(temp, "M", test::BibleHeader(1, "<h4>", "#"),
                                  {{"a.htm", "A", "a", 1, "<h4>\n# one <span\n# two>still\n# three\n"}});
    TBible bible;
    bible.LoadIniFile(ini);
    bible.OpenChapter(1, 1);
    EXPECT_EQ(bible.Verses, (Lines{"# one still", "# three"}));
    EXPECT_EQ(bible.VerseCount, 2);
}

TEST(Chapter, EmptySignsFindNoPassage) {
    TTempFolder temp;
    const std::string text = "<h4>\n<p>one\n";
    std::string noChapterSign = WriteModule(temp, "A", "ChapterSign =\r\nVerseSign = <p>\r\nBookQty = 1\r\n",
                                            {{"a.htm", "A", "a", 1, text}});
    std::string noVerseSign = WriteModule(temp, "B", "ChapterSign = <h4>\r\nVerseSign =\r\nBookQty = 1\r\n",
                                          {{"a.htm", "A", "a", 1, text}});
    TBible bible;
    bible.LoadIniFile(noChapterSign);
    EXPECT_THROW(bible.OpenChapter(1, 1), TEngineError);
    EXPECT_EQ(bible.CountVerses(1, 1), 0);
    TBible other;
    other.LoadIniFile(noVerseSign);
    EXPECT_THROW(other.OpenChapter(1, 1), TEngineError);
    // With an empty VerseSign the chapter is still taken as current.
    EXPECT_EQ(other.CurrentChapter, 1);
    EXPECT_EQ(other.CountVerses(1, 1), 0);
}

TEST_F(ChapterTest, CountVersesCountsVerseLinesFromTheChapterLine) {
    // CountVerses needs no prior OpenChapter, and missing or non-positive chapters give 0 rather
    // than an error.
    EXPECT_EQ(Bible.CountVerses(1, 1), 3);
    EXPECT_EQ(Bible.CountVerses(1, 2), 2);
    EXPECT_EQ(Bible.CountVerses(1, 3), 2); // the chapter line itself holds the verse sign
    EXPECT_EQ(Bible.CountVerses(1, 4), 0);
    EXPECT_EQ(Bible.CountVerses(1, 5), 0);
    EXPECT_EQ(Bible.CountVerses(1, 0), 0);
}

TEST_F(ChapterTest, CountVersesLeavesBookLinesAlone) {
    Bible.OpenChapter(1, 1);
    Lines before = Bible.BookLines;
    // Counting in another book must leave BookLines holding book 1's chapter 1.
    Bible.CountVerses(2, 1);
    EXPECT_EQ(Bible.BookLines, before);
}

TEST_F(ChapterTest, UnreadableBookFileNamesTheFileAndKeepsState) {
    Bible.OpenChapter(1, 2);
    std::filesystem::remove(Temp.Path() + "Mod/01.htm");
    try {
        Bible.OpenChapter(1, 1);
        FAIL() << "no error";
    } catch (const TEngineError& e) {
        EXPECT_NE(std::string(e.what()).find("01.htm"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Bible.Verses.empty());
    // VerseCount keeps the 2 of chapter 2 even though Verses is cleared.
    EXPECT_EQ(Bible.VerseCount, 2);
    EXPECT_EQ(Bible.CurrentChapter, 2);
    EXPECT_THROW(Bible.CountVerses(1, 1), TEngineError);
}

} // namespace
} // namespace versaro
