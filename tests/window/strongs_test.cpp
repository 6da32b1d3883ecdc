// Strong's numbers on a chapter page: off, the page is as it always was; on, each numbered
// word is followed by links that open its entry, and the choice is kept across restarts.
#include "tests/window/reading_helpers.h"
#include "tests/window/window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>
#include <QToolTip>

#include <filesystem>
#include <string>

namespace versaro {
namespace {

// Each test opens a new window on the fixture's folders. Ctrl+F8 toggles the numbers through the
// miStrongs action, and Ctrl+F3 opens the companion pane.
class StrongsTest : public ::testing::Test {
protected:
    // The book is written before Open, so the window starts on a chapter 3 whose verse 3 tags
    // loved with one Greek number and world with two. The command "go ntonly 4 3" reaches it.
    void SetUp() override {
        // John 3 of the New Testament fixture, its verse 16 with numbers on two words.
        Fixture.WriteProgramFile(
            "ntonly/john.htm",
            "<h4>Chapter 1\r\n<p>1 In the beginning\r\n<h4>Chapter 2\r\n<p>1 a wedding\r\n"
            "<h4>Chapter 3\r\n<p>1 a man\r\n<p>2 came by night\r\n"
            "<p>3 For God so <w s=\"G25\">loved</w> the <w s=\"G2889 G3588\">world</w>\r\n");
        Window = &Fixture.Open();
    }

    // A Greek dictionary whose chapter N is entry N, entry 25 with a head and lines as
    // Strong's entries have them.
    void WriteGreekDictionary() {
        // The entries run only from 1 to 30, and entry 25 has a head shaped like a real one. The
        // word world carries 2889 and 3588, which fall past ChapterQty=30, so those numbers have
        // no entry at all.
        std::string entries;
        for (int entry = 1; entry <= 30; ++entry)
            entries +=
                "<h4>" + std::to_string(entry) + "\r\n<p>" +
                (entry == 25 ? std::string("<b>agapao</b> A)GAPA/W <b>agap&#225;&#333;</b> <i>ag-ap-ah'-o</i>"
                                           "<br>perhaps from agan (much);<br>to love")
                             : "entry " + std::to_string(entry)) +
                "\r\n";
        // The folder name matches the path in the link commands, so "go strongsgreek 1 25" opens
        // chapter 25, the entry for G25.
        Fixture.WriteProgramFile("strongsgreek/greek.htm", entries);
        Fixture.WriteProgramFile("strongsgreek/versaro.ini",
                                 "BibleName=Strong's Greek\r\nBibleShortName=SG\r\n"
                                 "Bible=n\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n"
                                 "HTMLFilter=<a></a><br>\r\nBookQty=1\r\n\r\nPathName=greek.htm\r\n"
                                 "FullName=Greek\r\nShortName=G Gr\r\nChapterQty=30\r\n");
    }

    // The tool tip shown when the mouse rests on the page inside the first appearance of
    // text, at its offset-th character.
    std::string TipOver(const QString& text, int offset = 2) const {
        // A negative result means the text is not shown. The default offset of 2 lands inside any
        // word of three letters or more, so the tip read is that word's.
        const int at = ViewerOf(*Window)->FindShown(text);
        return at < 0 ? "(not shown)" : TipAt(at + offset);
    }

    // The tool tip shown when the mouse rests on the page over the character at a display position.
    std::string TipAt(int position) const {
        THtmlViewer* viewer = ViewerOf(*Window);
        // The point is the centre of the character's rectangle, and the ToolTip help event is sent
        // straight to the viewport, as happens when the mouse rests there.
        const QPoint point = viewer->ShowCharacter(position).center();
        QHelpEvent rest(QEvent::ToolTip, point, viewer->viewport()->mapToGlobal(point));
        QApplication::sendEvent(viewer->viewport(), &rest);
        // A tip that never became visible reads as an empty string.
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        // The next rest starts from no tip shown.
        QToolTip::hideText();
        // The test waits for the tip to go, because a tip still showing would be read by the next
        // TipAt as its own.
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            ADD_FAILURE() << "the tip stays";
        return tip.toStdString();
    }

    std::string Page() const { return JoinedPage(); }
    // The page lines are joined with a newline after each, so two pages can be compared whole with
    // EXPECT_EQ.
    std::string JoinedPage() const {
        std::string page;
        for (const std::string& line : Window->PageText())
            page += line + "\n";
        return page;
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

TEST_F(StrongsTest, OffThePageIsTodaysOnEachNumberFollowsItsWord) {
    Window->ProcessCommand("go ntonly 4 3");
    // With the numbers off, no number text appears anywhere in the page.
    const std::string off = Page();
    EXPECT_NE(off.find("For God so loved the world"), std::string::npos) << off;
    EXPECT_EQ(off.find("G25"), std::string::npos);

    // Ctrl+F8 checks miStrongs and redraws the page with links. In the viewer's plain text each
    // number then runs straight after its word, as in "lovedG25" and "worldG2889 G3588".
    QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
    EXPECT_TRUE(Fixture.Find<QAction>("miStrongs")->isChecked());
    const QString shown = Fixture.ViewerText();
    EXPECT_TRUE(shown.contains(QStringLiteral("loved") + QStringLiteral("G25"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("worldG2889 G3588"))) << shown.toStdString();
    // The page's HTML holds the link itself: dictionary path, book 1, and chapter 25.
    EXPECT_NE(Page().find("<a href=\"go strongsgreek 1 25\">G25</a>"), std::string::npos);

    QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
    // Turning the numbers off again must give back exactly the page first shown.
    EXPECT_EQ(Page(), off);

    // Off, the page is byte for byte that of the same book without any numbers.
    Fixture.WriteProgramFile("ntonly/john.htm", "<h4>Chapter 1\r\n<p>1 In the beginning\r\n<h4>Chapter 2\r\n"
                                                "<p>1 a wedding\r\n<h4>Chapter 3\r\n<p>1 a man\r\n"
                                                "<p>2 came by night\r\n<p>3 For God so loved the world\r\n");
    // Going to the same address again reads the rewritten book, whose page must match the earlier
    // one with numbers off.
    Window->ProcessCommand("go ntonly 4 3");
    EXPECT_EQ(Page(), off);
}

TEST_F(StrongsTest, ANumberOpensItsEntryInATabOfItsOwn) {
    // A dictionary whose chapter N is entry N.
    std::string entries;
    for (int entry = 1; entry <= 30; ++entry)
        entries += "<h4>" + std::to_string(entry) + "\r\n<p>entry " + std::to_string(entry) + "\r\n";
    Fixture.WriteProgramFile("strongsgreek/greek.htm", entries);
    Fixture.WriteProgramFile("strongsgreek/versaro.ini",
                             "BibleName=Strong's Greek\r\nBibleShortName=SG\r\n"
                             "Bible=n\r\nChapterSign=<h4>\r\nVerseSign=<p>\r\n"
                             "BookQty=1\r\n\r\nPathName=greek.htm\r\n"
                             "FullName=Greek\r\nShortName=G Gr\r\nChapterQty=30\r\n");
    Window->ProcessCommand("go ntonly 4 3");
    QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
    // The tab count is taken before the click, so the +1 shows the link opened a new tab instead
    // of replacing the page.
    const int tabs = Child<QTabBar>(*Window, "MainTabs")->count();
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("G25")));
    EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), tabs + 1);
    // rfind with position 0 checks only that the newest history line starts with the link's
    // command. The line may carry more text after it.
    EXPECT_EQ(std::string(Window->HistoryEntries().FromNewest(0)).rfind("go strongsgreek 1 25", 0), 0u)
        << Window->HistoryEntries().FromNewest(0);
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("entry 25")));
}

TEST_F(StrongsTest, WithTheCommentaryPaneOpenANumberOpensItsEntryThere) {
    WriteGreekDictionary();
    Window->ProcessCommand("go ntonly 4 3");
    QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
    QTest::keyClick(Window, Qt::Key_F3, Qt::ControlModifier); // the pane
    ASSERT_TRUE(Child<QWidget>(*Window, "CompanionPane")->isVisible());
    const int tabs = Child<QTabBar>(*Window, "MainTabs")->count();
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("G25")));

    // With the pane visible, the tab count does not change. The entry goes into CompanionBrowser,
    // and the reading page keeps its chapter.
    EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), tabs);
    THtmlViewer* pane = Child<THtmlViewer>(*Window, "CompanionBrowser");
    // "to love" is the last line of entry 25, so the pane shows the whole entry and not only its
    // head.
    EXPECT_TRUE(pane->toPlainText().contains(QStringLiteral("to love")));
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("For God so"))); // the page read stays
}

// The entry in the pane ends with the link that finds its number in the KJV, in the letters of
// the language, and the link shows the verses in the page.
TEST_F(StrongsTest, AnEntryInThePaneEndsWithItsSearchInTheKjv) {
    WriteGreekDictionary();
    // Copying the ntonly folder makes a kjv module holding the same numbered John, which the
    // entry's search link then searches.
    std::filesystem::copy(Fixture.ProgramFolder() + "ntonly", Fixture.ProgramFolder() + "kjv",
                          std::filesystem::copy_options::recursive);
    Window->ProcessCommand("go ntonly 4 3");
    QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
    QTest::keyClick(Window, Qt::Key_F3, Qt::ControlModifier); // the pane
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("G25")));
    THtmlViewer* pane = Child<THtmlViewer>(*Window, "CompanionBrowser");
    EXPECT_TRUE(pane->toPlainText().contains(QString::fromUtf8("Все стихи KJV с номером G25")))
        << pane->toPlainText().toStdString();

    // ClickLinkIn finds the link in the pane by its text, which names the number G25.
    ASSERT_TRUE(ClickLinkIn(pane, QString::fromUtf8("Все стихи KJV с номером G25")));
    // The search opens a module-file page of kjv, where each verse found is led by its book,
    // chapter and verse, here John3:3.
    EXPECT_EQ(Window->PageKindShown(), TPageKind::ModuleFile);
    EXPECT_EQ(Window->OpenModule().ShortPath, "kjv");
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("John3:3 For God so loved")))
        << Fixture.ViewerText().toStdString();
}

TEST_F(StrongsTest, AWordWithANumberTellsItsEntryWhetherTheNumbersAreShownOrNot) {
    WriteGreekDictionary();
    Window->ProcessCommand("go ntonly 4 3");
    // The expected tip is the number, two blanks, the bold headword, two blanks, and the bold
    // transliteration with &#225; and &#333; decoded. The first line after the head follows on a
    // line of its own. A)GAPA/W and the italic pronunciation are left out.
    const std::string entry = "G25  agapao  agap\u00E1\u014D\nperhaps from agan (much);";
    EXPECT_EQ(TipOver(QStringLiteral("loved")), entry);
    // A word without numbers, and a number that has no entry, tell what there is.
    EXPECT_EQ(TipOver(QStringLiteral("God")), "");
    EXPECT_EQ(TipOver(QStringLiteral("world")), "G2889\n\nG3588");

    QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
    // With the numbers shown, the word keeps the same tip.
    EXPECT_EQ(TipOver(QStringLiteral("loved")), entry);
    // Offset 1 lands on the 2 of the shown "G25", which is inside the link, and the link gives its
    // entry's tip.
    EXPECT_EQ(TipOver(QStringLiteral("G25"), 1), entry); // the number's own link
}

TEST_F(StrongsTest, TheTipIsThatOfTheWordPointedAtNotOfTheSameWordBeforeIt) {
    WriteGreekDictionary();
    // Verse 1 holds love three times: first with G26, then with no number, then with G25. Verse 2
    // holds a fourth love with no number.
    Fixture.WriteProgramFile("ntonly/john.htm", "<h4>Chapter 1\r\n<p>1 <w s=\"G26\">love</w> and love "
                                                "and <w s=\"G25\">love</w>\r\n<p>2 love\r\n");
    Window->ProcessCommand("go ntonly 4 1");
    const auto tipOfLove = [&](int appearance) {
        const QString shown = ViewerOf(*Window)->ShownText();
        int at = -1;
        // Each search starts one past the last hit, so appearance n is the (n+1)th "love". With
        // the numbers shown, "loveG26" still starts with "love".
        for (int i = 0; i <= appearance; ++i)
            at = shown.indexOf(QStringLiteral("love"), at + 1);
        const std::string tip = TipAt(at + 2);
        // Only the text up to the tip's first blank is compared, and an empty tip stays empty.
        return tip.substr(0, tip.find(' '));
    };
    // The first pass runs with the numbers off. Ctrl+F8 then turns them on for the second pass,
    // and the last keypress turns them off again.
    for (const char* numbers : {"hidden", "shown"}) {
        EXPECT_EQ(tipOfLove(0), "G26") << numbers;
        EXPECT_EQ(tipOfLove(1), "") << numbers;
        EXPECT_EQ(tipOfLove(2), "G25") << numbers;
        EXPECT_EQ(tipOfLove(3), "") << numbers; // verse 2
        QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
    }
}

TEST_F(StrongsTest, ANumberSearchListsItsVersesWithTheWordsCarryingItMarked) {
    // Verse 2 holds "G25" as plain text, and chapter 2 has a word with G25 among two numbers. A
    // match must therefore come from element numbers, not from the text.
    Fixture.WriteProgramFile("ntonly/john.htm", "<h4>Chapter 1\r\n<p>1 <w s=\"G26\">love</w> and "
                                                "<w s=\"G25\">loved</w>\r\n<p>2 G25 and love\r\n"
                                                "<h4>Chapter 2\r\n<p>1 <w s=\"G25 G26\">beloved</w>\r\n");
    Window->ProcessCommand("go ntonly 4 1");
    for (const bool numbersShown : {false, true}) {
        QTest::keyClick(Window, Qt::Key_F3);
        auto* query = Child<QComboBox>(*Window, "SearchCB");
        query->lineEdit()->selectAll();
        // All of the search box's text is selected first, so the query typed is exactly G25.
        QTest::keyClicks(query->lineEdit(), QStringLiteral("G25"));
        QTest::keyClick(query->lineEdit(), Qt::Key_Return);
        // A number search answers with a module-file page, whether the numbers are shown or not.
        ASSERT_EQ(Window->PageKindShown(), TPageKind::ModuleFile) << numbersShown;
        const std::string page = PageHtml(*Window);
        const QString shown = Fixture.ViewerText();
        EXPECT_TRUE(shown.contains(QStringLiteral("love and loved"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("1 beloved"))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("G25 and love"))); // verse 2 only reads like one
        // Words carrying G25 are wrapped in a font tag of the reader's SelTextColor. The word
        // love, which carries only G26, must stay unwrapped.
        const std::string colour = "<font color=\"" + Window->ReaderSettings().SelTextColor + "\">";
        EXPECT_NE(page.find(" and " + colour + "loved</font>"), std::string::npos) << page;
        EXPECT_NE(page.find(colour + "beloved</font>"), std::string::npos) << page;
        EXPECT_EQ(page.find(colour + "love</font>"), std::string::npos) << page;
        // The test goes back to chapter 1 and toggles the numbers on for the second pass.
        Window->ProcessCommand("go ntonly 4 1");
        QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
    }
}

TEST_F(StrongsTest, ACopyIsTextWithoutNumbersUnlessTheReaderAsksForThem) {
    const struct {
        const char* Name;
        bool Shown;
        bool Copied;
        const char* Text;
    } rows[] = {
        {"numbers hidden", false, false, "For God so loved the world ("},
        {"numbers shown, copied without", true, false, "For God so loved the world ("},
        {"numbers shown and copied", true, true, "For God so loved [G25] the world [G2889 G3588] ("},
        {"copied, but not shown", false, true, "For God so loved the world ("},
    };
    // Shown is set with Ctrl+F8 and Copied with miCopyStrongs, and each is changed only when it
    // differs from the row. The copy holds bracketed numbers only when both are on.
    for (const auto& row : rows) {
        if (Fixture.Find<QAction>("miStrongs")->isChecked() != row.Shown)
            QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
        if (Fixture.Find<QAction>("miCopyStrongs")->isChecked() != row.Copied)
            Fixture.Trigger("miCopyStrongs");
        // The address is loaded again after the settings change, and only the verse text up to the
        // " (" that follows it in the copy is checked.
        Window->ProcessCommand("go ntonly 4 3 3 3");
        Fixture.Trigger("miCopy");
        const QString copied = QApplication::clipboard()->text();
        EXPECT_TRUE(copied.contains(QString::fromLatin1(row.Text)))
            << row.Name << ": " << copied.toStdString();
    }
    // A selection copies what it covers, the numbers shown as the choice says.
    if (!Fixture.Find<QAction>("miStrongs")->isChecked())
        QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
    Window->ProcessCommand("go ntonly 4 3");
    for (const bool copied : {false, true}) {
        if (Fixture.Find<QAction>("miCopyStrongs")->isChecked() != copied)
            Fixture.Trigger("miCopyStrongs");
        const QString shown = Fixture.ViewerText();
        // The selection runs from "so loved" to just past "G3588", whose 5 characters end the last
        // number shown.
        const int start = static_cast<int>(shown.indexOf(QStringLiteral("so loved")));
        QTextCursor selection(ViewerOf(*Window)->document());
        selection.setPosition(start);
        selection.setPosition(static_cast<int>(shown.indexOf(QStringLiteral("G3588"))) + 5,
                              QTextCursor::KeepAnchor);
        ViewerOf(*Window)->setTextCursor(selection);
        Fixture.Trigger("miCopy");
        // A number in the selection becomes " [G25]" when numbers are copied, and is dropped
        // together with its blank otherwise.
        EXPECT_EQ(QApplication::clipboard()->text(),
                  copied ? QStringLiteral("so loved [G25] the world [G2889 G3588]")
                         : QStringLiteral("so loved the world"));
    }
    // The choice is the reader's, kept with the settings.
    Fixture.Close();
    // The last pass left miCopyStrongs on, so closing the window stores "1" under .CopyStrongs.
    EXPECT_EQ(Fixture.SettingsValue(".CopyStrongs"), "1");
    // A reopened window reads the choice back from the stored settings.
    Window = &Fixture.Open();
    EXPECT_TRUE(Fixture.Find<QAction>("miCopyStrongs")->isChecked());
}

TEST_F(StrongsTest, TheChoiceIsKeptAcrossARestart) {
    Window->ProcessCommand("go ntonly 4 3");
    QTest::keyClick(Window, Qt::Key_F8, Qt::ControlModifier);
    Fixture.Close();
    // Ctrl+F8 turned the numbers on, so closing stores .ShowStrongs as "1". The reopened window
    // shows the remembered page already with links.
    EXPECT_EQ(Fixture.SettingsValue(".ShowStrongs"), "1");
    Window = &Fixture.Open();
    EXPECT_TRUE(Fixture.Find<QAction>("miStrongs")->isChecked());
    EXPECT_NE(Page().find("G25</a>"), std::string::npos);
}

} // namespace
} // namespace versaro
