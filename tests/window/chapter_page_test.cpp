// The chapter page: heading and captions, verse anchors, separators, the module's font,
// memos and cross-references under the verses, and the module's code page in the viewer.
#include "reading_helpers.h"
#include "study_helpers.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"
#include "platform/text_convert.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

class ChapterPageTest : public ::testing::Test {
protected:
    // SetUp opens a fresh window for every test; Window points into the fixture, so it has to be
    // taken again after every Close and Open, as ShowXrefs does.
    void SetUp() override { Window = &Fixture.Open(); }

    void Show(const std::string& command) { Window->ProcessCommand(command); }
    // The window opened again on this cross-reference table, with the links shown.
    void ShowXrefs(const std::string& table) {
        // The table is written while the window is closed and the window is then opened again, so
        // the window that shows the links is the one opened after the file exists; the old Window
        // pointer is replaced.
        Fixture.Close();
        Fixture.WriteProgramFile("xref.dat", table);
        Window = &Fixture.Open();
        // A chapter is shown before the toggle so the menu item acts on a page. The assertion
        // checks that the toggle ended switched on, but as it sits in a void helper a failure only
        // leaves the helper, not the test.
        Show("go other66 1 1");
        Fixture.Trigger("miXref");
        ASSERT_TRUE(Window->ReaderSettings().ShowXrefs);
    }
    std::string Page() const { return PageHtml(*Window); }
    // The page text from the anchor of verse v to the anchor of the next verse.
    std::string VerseHtml(int v) const {
        const std::string page = Page();
        // The closing quote in the search keeps verse 1 from matching the anchor of verse 10. A
        // verse without an anchor gives an empty string, so a later find on it yields npos.
        const std::size_t from = page.find("<a name=\"" + std::to_string(v) + "\">");
        if (from == std::string::npos)
            return {};
        // For the last verse no further anchor is found; npos minus from is still larger than what
        // remains, so substr runs to the end of the page.
        return page.substr(from, page.find("<a name=\"", from + 1) - from);
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

TEST_F(ChapterPageTest, HeadingAndCaptionsFollowThePassageShown) {
    struct TCase {
        const char* Command;
        const char* Heading; // title and <h1>
        const char* Tab;
        const char* Window; // after the application title and the dash
    };
    // The numbers after the module are book, chapter, first and last verse. The tab joins
    // abbreviation and chapter without a blank, as in TBO John3:5. When the end lies before the
    // start the whole chapter is shown while tab and window keep the start verse. A book of one
    // chapter leaves the chapter out of heading and tab but not out of the window title.
    const TCase cases[] = {
        {"go other66 43 3", "John 3", "TBO John3", "TBO John 3"},
        {"go other66 43 3 5", "John 3", "TBO John3:5", "TBO John 3:5"},
        {"go other66 43 3 3 3", "John 3:3", "TBO John3:3", "TBO John 3:3"},
        {"go other66 43 3 3 4", "John 3:3,4", "TBO John3:3,4", "TBO John 3:3,4"},
        {"go other66 43 3 16 18", "John 3:16-18", "TBO John3:16-18", "TBO John 3:16-18"},
        {"go other66 43 3 5 3", "John 3", "TBO John3:5", "TBO John 3:5"}, // end before start: whole chapter
        {"go other66 31", "Obadiah", "TBO Obad", "TBO Obadiah 1"},        // a book of one chapter
        {"go other66 31 1 2", "Obadiah", "TBO Obad", "TBO Obadiah 1:2"},
        {"go other66 31 1 1 2", "Obadiah 1:1,2", "TBO Obad1:1,2", "TBO Obadiah 1:1,2"},
    };
    for (const TCase& test : cases) {
        Show(test.Command);
        const std::string heading = test.Heading;
        // rfind with position 0 can only match at the very start, so this checks that the page
        // begins with its title.
        EXPECT_EQ(Page().rfind("<title>" + heading + "</title>", 0), 0u) << test.Command;
        EXPECT_NE(Page().find("<h1>" + heading + "</h1>"), std::string::npos) << test.Command;
        EXPECT_EQ(ViewerOf(*Window)->DocumentTitle(), QString::fromLatin1(test.Heading)) << test.Command;
        EXPECT_EQ(CurrentTabText(*Window), QString::fromLatin1(test.Tab)) << test.Command;
        EXPECT_EQ(Window->windowTitle(), QStringLiteral("Versaro — ") + QString::fromLatin1(test.Window))
            << test.Command;
    }
}

TEST_F(ChapterPageTest, EveryVerseHasAnUnclosedAnchorAndABreak) {
    Show("go other66 43 3 16 18");

    const std::string page = Page();
    // The first verse follows a bare line break, while each later verse is preceded by <BR>; the
    // fixture's verse text begins with its own reference.
    EXPECT_NE(page.find("\r\n<a name=\"16\">16 John 3:16 "), std::string::npos);
    EXPECT_NE(page.find("<BR>\r\n<a name=\"17\">17 John 3:17 "), std::string::npos);
    EXPECT_NE(page.find("<BR>\r\n<a name=\"18\">18 John 3:18 "), std::string::npos);
    EXPECT_EQ(page.find("<a name=\"15\">"), std::string::npos);
    // No closing anchor tag appears anywhere, so the verse anchors stay open and no link is closed
    // on this page.
    EXPECT_EQ(page.find("</a>"), std::string::npos);
    // Start is 16 because the command names verse 16 as the first verse.
    EXPECT_EQ(Window->VersesShown().Start, 16);
}

TEST_F(ChapterPageTest, BookThatIsNoBibleSeparatesParagraphsAndShowsNoCrossReferences) {
    // Cross-references are switched on with records for the first verses of book 1, yet the page
    // of the book that is no Bible must carry no small-font block of links.
    ShowXrefs(XrefRecords({{1, 1, 1, 43, 3, 16}, {1, 2, 1, 43, 3, 16}}));
    Show("go book 1 1");

    // A go command with only book and chapter is recorded with start 1, end 0 and the generated
    // comment.
    EXPECT_EQ(Window->ReaderSettings().LastAddress, "go book 1 1 1 0 $$$Letters, Preface 1");
    // Verses of this book are separated by <P> instead of <BR>.
    EXPECT_NE(Page().find("<P>\r\n<a name=\"2\">"), std::string::npos);
    EXPECT_EQ(Page().find("<font size=-1>"), std::string::npos);
    // The viewer text is the rendered page, so this proves the book's content reached the viewer.
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("and kept in a drawer")));
}

TEST_F(ChapterPageTest, VerseWithoutLeadingNumberKeepsItsAnchorAndABlank) {
    // The descriptor sets Bible=n and one book of one chapter; chapters begin with <h4> and verses
    // with <p>.
    Fixture.WriteProgramFile(
        "plain/versaro.ini",
        "BibleName=Plain\r\nBibleShortName=P\r\nBible=n\r\nDesiredFontName=DejaVu Sans\r\n"
        "ChapterSign=<h4>\r\nVerseSign=<p>\r\nBookQty=1\r\n\r\n"
        "PathName=one.htm\r\nFullName=One\r\nShortName=One\r\n"
        "ChapterQty=1\r\n");
    Fixture.WriteProgramFile("plain/one.htm",
                             "<h4>1\r\n<p>words without a number\r\n<p>7 numbered words\r\n");
    Show("go plain");

    // The first verse has no number of its own, so a blank stands where the number would be.
    EXPECT_NE(VerseHtml(1).find("<a name=\"1\"><font name=\"DejaVu Sans\"> words without a number</font>"),
              std::string::npos)
        << VerseHtml(1);
    // The second paragraph keeps its own number 7, while its anchor counts the verse by position
    // as 2.
    EXPECT_NE(VerseHtml(2).find("<a name=\"2\"><font name=\"DejaVu Sans\">7 numbered words</font>"),
              std::string::npos)
        << VerseHtml(2);
}

TEST_F(ChapterPageTest, ModuleFontWrapsHeadingAndVersesOnlyWhenTheModuleNamesOne) {
    Show("go canon66 1 1");
    const std::string font = "<font name=\"Times New Roman\">";
    // canon66 names Times New Roman, so the heading text is wrapped in that font. QToAnsi is
    // applied because the page holds the module's code page and not Unicode.
    EXPECT_NE(Page().find("<h1>" + font + QToAnsi(QStringLiteral("Бытие 1")) + "</font></h1>"),
              std::string::npos);
    EXPECT_NE(
        VerseHtml(1).find("<a name=\"1\">" + font + "1 " + QToAnsi(QStringLiteral("Бытие 1:1 В начале"))),
        std::string::npos);
    // No <F> placeholder may survive into the page.
    EXPECT_EQ(Page().find("<F>"), std::string::npos);
}

// A test of its own, because the module must be removed before the window opens.
TEST(ChapterPageFontTest, EmptyFontNameLeavesNoFontTags) {
    TWindowFixture fixture;
    fixture.RemoveProgramFile("canon66"); // the only module that names a font
    TMainForm& window = fixture.Open();
    window.ProcessCommand("go other66 1 1");

    // The assertion guards the premise: if another module named a font, the checks below would
    // prove nothing.
    ASSERT_TRUE(window.OpenModule().DesiredFontName.empty());
    const std::string page = PageHtml(window);
    EXPECT_EQ(page.find("<F>"), std::string::npos);
    EXPECT_EQ(page.find("</F>"), std::string::npos);
    EXPECT_EQ(page.find("<font name="), std::string::npos);
    EXPECT_NE(page.find("<h1>Genesis 1</h1>"), std::string::npos);
}

TEST_F(ChapterPageTest, ViewerDecodesTheModulesCodePage) {
    Show("go canon66 1 1");
    // The page bytes are in the module's code page, yet the viewer text reads as Cyrillic, so the
    // viewer decodes them; tab and window title are decoded too.
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("В начале этого образца был создан свет")));
    EXPECT_EQ(CurrentTabText(*Window), QStringLiteral("ТБК Быт1"));
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Versaro — ТБК Бытие 1"));

    Show("go other66 1 1");
    // After switching modules, accented Latin letters come out right, so the decoding follows the
    // module that is open.
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("a café in Zoë's street")));
}

TEST_F(ChapterPageTest, MemosAppearUnderTheirVersesInTheHighlightColour) {
    std::string memos;
    // Ten memo records, one for each of John 3:1–10, in the form reference, $$$, text.
    for (int v = 1; v <= 10; ++v)
        memos += "TBO John3:" + std::to_string(v) + " $$$ memo " + std::to_string(v) + "\r\n";
    Fixture.Close();
    // The file is written while the window is closed, so the window reads it when it opens again.
    Fixture.WriteConfigFile(MemosFile, memos); // sorted as text: verse 10 comes before verse 2
    Window = &Fixture.Open();
    Show("go other66 43 3");
    Fixture.Trigger("miMemo");
    ASSERT_TRUE(Window->ReaderSettings().ShowMemos);

    for (int v = 1; v <= 10; ++v) {
        const std::string expected = "<BR><font color=\"" + Window->ReaderSettings().SelTextColor +
                                     "\">memo " + std::to_string(v) + "</font><BR>";
        // Each memo must appear under its own verse, between breaks and in the highlight colour.
        EXPECT_NE(VerseHtml(v).find(expected), std::string::npos) << VerseHtml(v);
        // The second search starts one character past the first "memo", so any second memo under
        // the same verse is found; for example verse 1 must not also carry memo 10.
        EXPECT_EQ(VerseHtml(v).find("memo", VerseHtml(v).find("memo") + 1), std::string::npos) << v;
    }
    // Verse 11 has no record and gets no memo.
    EXPECT_EQ(VerseHtml(11).find("memo"), std::string::npos);
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("memo 10")));

    Fixture.Trigger("miMemo");
    // The second trigger switches memos off again and every memo leaves the page.
    EXPECT_EQ(Page().find("memo"), std::string::npos);
}

// Canonical John 3:16 refers to Romans 8:28 and James 1:5, 3:17 to Genesis 1:1 only,
// 3:18 to Genesis 1:1 and Revelation 1:1.
class CrossReferencesTest : public ChapterPageTest {
protected:
    void SetUp() override {
        ChapterPageTest::SetUp();
        // Records are source book, chapter, verse and target book, chapter, verse, all in the
        // canonical numbering.
        ShowXrefs(XrefRecords({{43, 3, 16, 52, 8, 28},
                               {43, 3, 16, 45, 1, 5},
                               {43, 3, 17, 1, 1, 1},
                               {43, 3, 18, 1, 1, 1},
                               {43, 3, 18, 66, 1, 1}}));
    }
    static std::string Block(const std::string& links) {
        // Links are passed without their final </a>; Block supplies it, so links are joined by
        // ";</a> " and the last one is closed here.
        return "<BR>&nbsp;&nbsp;&nbsp;&nbsp;<font size=-1>" + links + "</a></font><BR>";
    }
};

TEST_F(CrossReferencesTest, LinksAreConvertedIntoTheCanonicalOrder) {
    Show("go canon66 43 3");
    const std::string romans = QToAnsi(QStringLiteral("Рим"));
    const std::string james = QToAnsi(QStringLiteral("Иак"));
    // In canon66 the targets keep their canonical numbers 52 and 45, with the Russian
    // abbreviations converted to the module's code page.
    EXPECT_NE(VerseHtml(16).find(Block("<a href=\"go canon66 52 8 28\">" + romans +
                                       "8:28;</a> <a href=\"go canon66 45 1 5\">" + james + "1:5")),
              std::string::npos)
        << VerseHtml(16);
}

TEST_F(CrossReferencesTest, LinksAreConvertedIntoTheOtherOrder) {
    Show("go other66 43 3");
    // other66 orders its books differently: Romans becomes 45 and James 59, while John stays 43.
    EXPECT_NE(VerseHtml(16).find(
                  Block("<a href=\"go other66 45 8 28\">Rom8:28;</a> <a href=\"go other66 59 1 5\">Jas1:5")),
              std::string::npos)
        << VerseHtml(16);
    EXPECT_NE(VerseHtml(17).find(Block("<a href=\"go other66 1 1 1\">Gen1:1")), std::string::npos)
        << VerseHtml(17);
    // Verse 15 has no record, so it gets no link block at all.
    EXPECT_EQ(VerseHtml(15).find("<font size=-1>"), std::string::npos);
}

TEST_F(CrossReferencesTest, TargetsOutsideTheModuleAreLeftOutAndThePageStaysWellFormed) {
    Show("go ntonly 4 3");
    // In ntonly, John is book 4, Romans 6, James 20 and Revelation 27.
    EXPECT_NE(VerseHtml(16).find(
                  Block("<a href=\"go ntonly 6 8 28\">Rom8:28;</a> <a href=\"go ntonly 20 1 5\">Jas1:5")),
              std::string::npos)
        << VerseHtml(16);
    // Genesis is not in the module, so verse 17 gets no block at all rather than an empty one.
    EXPECT_EQ(VerseHtml(17).find("<font size=-1>"), std::string::npos)
        << VerseHtml(17); // every target failed
    // Verse 18 keeps only Revelation; the block starts straight with that link, with no separator
    // left behind by the dropped Genesis.
    EXPECT_NE(VerseHtml(18).find(Block("<a href=\"go ntonly 27 1 1\">Rev1:1")), std::string::npos)
        << VerseHtml(18);
    EXPECT_EQ(VerseHtml(18).find("Gen"), std::string::npos);
}

TEST_F(CrossReferencesTest, ClickOnACrossReferenceOpensThePlace) {
    Show("go other66 43 3");
    // The page is scrolled to verse 16 before the link is looked up by its text and clicked.
    ViewerOf(*Window)->ScrollToAnchor("16");
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Rom8:28")));

    // The link's address gets start verse 28, end 0 and the generated comment; without an end
    // verse the whole chapter is shown, hence the title Romans 8.
    EXPECT_EQ(Window->ReaderSettings().LastAddress, "go other66 45 8 28 0 $$$TBO, Romans 8:28");
    EXPECT_EQ(ViewerOf(*Window)->DocumentTitle(), QStringLiteral("Romans 8"));
}

} // namespace
} // namespace versaro
