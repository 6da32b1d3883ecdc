// A chapter of several modules side by side: the module token, each module's column found
// through the canonical book numbers, and the rows of the table.
#include "window/parallel_page.h"

#include "platform/code_page.h"
#include "tests/window/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

// One to four names joined by single plus signs are split in order; five names, an empty name
// between, before or after a plus, or an empty token all give no names.
TEST(ParallelModuleNames, TwoToFourFoldersJoinedByPlus) {
    const struct {
        const char* Token;
        std::vector<std::string> Names;
    } rows[] = {
        {"kjv", {"kjv"}},
        {"kjv+web", {"kjv", "web"}},
        {"kjv+web+sparv+rst", {"kjv", "web", "sparv", "rst"}},
        {"a+b+c+d+e", {}}, // five are more than a page shows
        {"kjv++web", {}},
        {"+kjv", {}},
        {"kjv+", {}},
        {"", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ParallelModuleNames(row.Token), row.Names) << row.Token;
}

class ParallelColumnTest : public ::testing::Test {
protected:
    // The module's descriptor is read from the program folder; the result of LoadIniFile is not
    // checked here.
    TBible Load(const char* module) {
        TBible bible;
        bible.LoadIniFile(Fixture.ProgramFolder() + module + "/versaro.ini");
        return bible;
    }

    // A verse containing the part more than once still counts once, so a count equal to the number
    // of verses means every verse has it.
    static int Count(const std::vector<std::string>& verses, const std::string& part) {
        int found = 0;
        for (const std::string& verse : verses)
            found += verse.find(part) != std::string::npos ? 1 : 0;
        return found;
    }

    TWindowFixture Fixture;
};

TEST_F(ParallelColumnTest, EachModuleShowsItsOwnBookOfTheChapterInItsOwnLetters) {
    TBible russian = Load("canon66");  // Romans after the letters of James, Peter, John and Jude
    TBible western = Load("other66");  // Romans right after Acts
    TBible testament = Load("ntonly"); // no Old Testament
    int romans = 0, chapter = 0, verse = 0;
    // Book 52 of canon66 is turned into canonical numbers, and that canonical book number is then
    // used to read the chapter from each of the three modules, whatever their own book order.
    ASSERT_TRUE(russian.ToCanonical(52, 1, 1, romans, chapter, verse));
    const TParallelColumn columns[] = {ReadParallelColumn(russian, romans, 1, 204),
                                       ReadParallelColumn(western, romans, 1, 0),
                                       ReadParallelColumn(testament, romans, 1, 204)};
    for (const TParallelColumn& column : columns) {
        ASSERT_FALSE(column.Verses.empty()) << column.Heading;
        EXPECT_NE(column.Verses[0].find("[Rom 1:1]"), std::string::npos) << column.Heading;
        // Every verse of each column must belong to Romans 1, so no verse of another book lands in
        // a column.
        EXPECT_EQ(Count(column.Verses, "[Rom 1:"), static_cast<int>(column.Verses.size())) << column.Heading;
    }
    EXPECT_EQ(columns[0].Heading, ToUtf8(russian.BibleName, 204));
    EXPECT_NE(columns[0].Heading, russian.BibleName); // Cyrillic, now in UTF-8
    // rfind with position 0 is a prefix test: the first verse must begin with "1 " and then the
    // given bytes converted by ToUtf8 with the same argument.
    EXPECT_EQ(columns[0].Verses[0].rfind("1 " + ToUtf8("\xD0\xE8\xEC", 204), 0), 0u) << columns[0].Verses[0];
    EXPECT_EQ(columns[0].FontName, "Times New Roman");
    EXPECT_EQ(columns[1].Heading, "Versaro Test Bible (Romans after Acts)");
}

// No book, no such chapter, and a module without canonical numbers each give an empty column,
// while Matthew in the same New Testament module still gives verses.
TEST_F(ParallelColumnTest, AModuleWithoutTheBookOrTheChapterGivesAnEmptyColumn) {
    TBible testament = Load("ntonly");
    TBible book = Load("book");                                           // not a Bible: no canonical numbers
    EXPECT_TRUE(ReadParallelColumn(testament, 1, 1, 204).Verses.empty()); // Genesis
    EXPECT_TRUE(ReadParallelColumn(testament, 40, 999, 204).Verses.empty()); // no such chapter
    EXPECT_TRUE(ReadParallelColumn(book, 1, 1, 204).Verses.empty());
    EXPECT_FALSE(ReadParallelColumn(testament, 40, 1, 204).Verses.empty()); // Matthew
}

// The longest column sets the row count, here 3: the KJV lacks verse 3, so its third cell holds
// only the anchor and no valign, while a column with a FontName wraps each verse in a font tag and
// the heading's ampersand is escaped.
TEST(ParallelTable, ARowPerVerseUpToTheLongestColumnWithEmptyCellsForWhatAModuleLacks) {
    // Each row a table of its own, its columns of equal shares, so that all stay in line.
    const std::vector<TParallelColumn> columns = {
        {"KJV", "", {"<p>1 In the beginning", "<p>2 And the earth"}, "KJV"},
        {"R&V", "Gentium", {"<p>1 En el principio", "<p>2 Y la tierra", "<p>3 Y dijo Dios"}, "RV"},
    };
    // Each row, the heading row as well, begins a table of its own with this markup.
    const std::string row = "\r\n<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr>";
    EXPECT_EQ(ParallelTable(columns, 1, 3),
              row + "<th width=\"50%\">KJV</th><th width=\"50%\">R&amp;V</th></tr></table>" + row +
                  "<td width=\"50%\" valign=\"top\"><a name=\"1\"></a><p>1 In the beginning</td>"
                  "<td width=\"50%\" valign=\"top\"><font face=\"Gentium\"><p>1 En el principio</font></td>"
                  "</tr></table>" +
                  row +
                  "<td width=\"50%\" valign=\"top\"><a name=\"2\"></a><p>2 And the earth</td>"
                  "<td width=\"50%\" valign=\"top\"><font face=\"Gentium\"><p>2 Y la tierra</font></td>"
                  "</tr></table>" +
                  row +
                  "<td width=\"50%\"><a name=\"3\"></a></td>"
                  "<td width=\"50%\" valign=\"top\"><font face=\"Gentium\"><p>3 Y dijo Dios</font></td>"
                  "</tr></table>");
    // A range: only its rows.
    const std::string range = ParallelTable(columns, 2, 2);
    // Rows 2 to 2 leave out the anchor of verse 1 and the Spanish verse 3.
    EXPECT_EQ(range.find("name=\"1\""), std::string::npos);
    EXPECT_NE(range.find("<a name=\"2\"></a><p>2 And the earth"), std::string::npos);
    EXPECT_EQ(range.find("dijo"), std::string::npos);
}

TEST(ParallelHeadings, AFullNameWhoseWordsFitElseTheShortNameElseNone) {
    // A column holds words of up to eight letters.
    const auto wordFits = [](const std::string& word) { return word.size() <= 8; };
    const struct {
        const char* Name;
        TParallelColumn Column;
        std::string Heading;
    } rows[] = {
        {"every word fits", {"King James Version", "", {}, "KJV"}, "King James Version"},
        {"blanks around words", {"  Reina  Valera 1909 ", "", {}, "RV1909"}, "  Reina  Valera 1909 "},
        {"one word too long", {"World English Bible with Deuterocanon", "", {}, "WEB"}, "WEB"},
        {"the short name too long as well", {"Deuterocanonical", "", {}, "Deuterocanon"}, ""},
    };
    // "Deuterocanon" has 12 letters, so the World English name falls back to WEB, and for the last
    // row both "Deuterocanonical" and the short name fail, leaving the heading empty; blanks
    // around words are kept as they are.
    for (const auto& row : rows)
        EXPECT_EQ(FittedHeadings({row.Column}, wordFits), std::vector<std::string>{row.Heading}) << row.Name;
    // Each column is fitted on its own.
    EXPECT_EQ(FittedHeadings({rows[0].Column, rows[2].Column}, wordFits),
              (std::vector<std::string>{"King James Version", "WEB"}));
}

} // namespace
} // namespace versaro
