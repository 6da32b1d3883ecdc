// Navigation commands: "go" and "file" commands, links in the page, previous and next
// chapter, the module folders the commands find.
#include "reading_helpers.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QAction>
#include <QDesktopServices>
#include <QTabBar>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace versaro {
namespace {

// Takes the addresses the desktop would open, so that no browser starts.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    // The addresses in the order the desktop handed them over.
    QStringList Opened;
public slots:
    // The slot's name is the one given to setUrlHandler, so the desktop services call it with the
    // clicked address; this needs Q_OBJECT and the moc include at the end of the file.
    void Open(const QUrl& url) { Opened << url.toString(); }
};

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override { Window = &Fixture.Open(); }

    // Runs a command as a link, a tab or the history would, and gives what was recorded.
    std::string Show(const std::string& command) {
        // Show returns the last history line. When a command records nothing, it returns the line
        // recorded before, which the fallback tests rely on.
        Window->ProcessCommand(command);
        return Window->HistoryEntries().Lines().back();
    }
    QString Title() const { return ViewerOf(*Window)->DocumentTitle(); }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

TEST_F(CommandsTest, GoCommandWithOneToFourNumbersShowsAndRecordsTheNormalisedForm) {
    struct TCase {
        const char* Command;
        const char* Recorded;
        const char* Title;
        int FirstVerse;
        int LastVerse;
    };
    // Missing numbers are filled with book 1, chapter 1, start 1 and end 0, and any comment after
    // $$$ is replaced with a generated one. A start without an end shows the whole chapter: John
    // 3:16 gives the title John 3 and verses 1 to 18. A start with an end shows just that range.
    const TCase cases[] = {
        {"go other66", "go other66 1 1 1 0 $$$TBO, Genesis 1", "Genesis 1", 1, 5},
        {"go other66 2", "go other66 2 1 1 0 $$$TBO, Exodus 1", "Exodus 1", 1, 3},
        {"go other66 19 23", "go other66 19 23 1 0 $$$TBO, Psalms 23", "Psalms 23", 1, 6},
        {"go other66 43 3 16", "go other66 43 3 16 0 $$$TBO, John 3:16", "John 3", 1, 18},
        {"go other66 43 3 16 18", "go other66 43 3 16 18 $$$TBO, John 3:16-18", "John 3:16-18", 16, 18},
        {"go other66 43 3 16 17 $$$a comment", "go other66 43 3 16 17 $$$TBO, John 3:16,17", "John 3:16,17",
         16, 17},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(Show(test.Command), test.Recorded) << test.Command;
        // The normalised command is also stored as the first tab's command and as the last
        // address.
        EXPECT_EQ(Window->ReadingTabs()[0].Command, test.Recorded) << test.Command;
        EXPECT_EQ(Window->ReaderSettings().LastAddress, test.Recorded) << test.Command;
        EXPECT_EQ(Title(), QString::fromLatin1(test.Title)) << test.Command;
        EXPECT_EQ(Window->VersesShown().First, test.FirstVerse) << test.Command;
        EXPECT_EQ(Window->VersesShown().Last, test.LastVerse) << test.Command;
        EXPECT_EQ(Window->PageKindShown(), TPageKind::Chapter) << test.Command;
    }
}

TEST_F(CommandsTest, GoCommandWithRangeShowsOnlyThoseVerses) {
    Show("go other66 43 3 16 18");

    const QString text = Fixture.ViewerText();
    // Verse 15 lies outside the range 16–18 and is not shown.
    EXPECT_FALSE(text.contains(QStringLiteral("15 John 3:15")));
    EXPECT_TRUE(text.contains(QStringLiteral("16 John 3:16")));
    EXPECT_TRUE(text.contains(QStringLiteral("18 John 3:18")));
    // The trailing blank tells verse 1 apart from 16, 17 and 18, whose references also start with
    // John 3:1.
    EXPECT_FALSE(text.contains(QStringLiteral("John 3:1 ")));
}

TEST_F(CommandsTest, NumbersOutOfRangeAreCorrected) {
    // Each number is clamped to what the module holds. Chapter 9 of Genesis becomes 3, its last
    // chapter in the fixture, and a start beyond the chapter becomes 1. An end before the start or
    // beyond the chapter becomes 0, which shows the whole chapter while the start is kept. An end
    // equal to the start is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"go other66 0 0 0 0", "go other66 1 1 1 0 $$$TBO, Genesis 1"},   // zeros
        {"go other66 99 1", "go other66 66 1 1 0 $$$TBO, Revelation 1"},  // book above the last
        {"go other66 1 9", "go other66 1 3 1 0 $$$TBO, Genesis 3"},       // chapter above the last
        {"go other66 1 -4", "go other66 1 1 1 0 $$$TBO, Genesis 1"},      // chapter below 1
        {"go other66 1 1 9", "go other66 1 1 1 0 $$$TBO, Genesis 1"},     // start beyond the chapter
        {"go other66 1 1 4 2", "go other66 1 1 4 0 $$$TBO, Genesis 1:4"}, // end before the start
        {"go other66 1 1 2 9", "go other66 1 1 2 0 $$$TBO, Genesis 1:2"}, // end beyond the chapter
        {"go other66 1 1 3 3", "go other66 1 1 3 3 $$$TBO, Genesis 1:3"}, // one verse
    };
    for (const auto& [command, recorded] : cases)
        EXPECT_EQ(Show(command), recorded) << command;
}

TEST_F(CommandsTest, UnknownModuleFallsBackToThePreviousPlaceWithoutAMessage) {
    Show("go other66 19 23");
    // The message count is taken here so that any message raised by the failed lookups would show.
    const qsizetype messages = Fixture.MessagesSeen.size();

    // The module is not found, so the previous module, book and chapter are kept, and only the
    // verse numbers of the command show up in the result.
    EXPECT_EQ(Show("go nosuchmodule 1 1 2 4"), "go other66 19 23 2 4 $$$TBO, Psalms 23:2-4");
    EXPECT_EQ(Show("go /no/such/folder/versaro.ini 5 1"), "go other66 19 23 1 0 $$$TBO, Psalms 23");
    // No message was added for either unknown module.
    EXPECT_EQ(Fixture.MessagesSeen.size(), messages);
    EXPECT_EQ(Window->OpenModule().ShortPath, "other66");
}

TEST_F(CommandsTest, NumberWordThatIsNoIntegerIsReportedBeforeAnythingChanges) {
    Show("go other66 19 23");
    const std::vector<std::string> history = Window->HistoryEntries().Lines();

    // The word x is no integer and the call throws, yet history and module are unchanged, so
    // nothing was applied before the failure.
    EXPECT_THROW(Window->ProcessCommand("go canon66 1 x"), std::exception);
    EXPECT_EQ(Window->HistoryEntries().Lines(), history);
    EXPECT_EQ(Window->OpenModule().ShortPath, "other66");
}

TEST_F(CommandsTest, ModuleTokenThatIsAPathOpensThatDescriptor) {
    const std::string descriptor = Fixture.ProgramFolder() + "canon66/versaro.ini";
    // The module token is the full path of a descriptor, not a folder name.
    Show("go " + descriptor + " 1 2");

    EXPECT_EQ(Window->OpenModule().IniFile, descriptor);
    // Even when opened by path, the address is recorded with the short folder name.
    EXPECT_EQ(Window->ReaderSettings().LastAddress.rfind("go canon66 1 2 1 0 $$$", 0), 0u);
}

TEST_F(CommandsTest, ModuleFoldersAreFoundWithoutRegardToCaseInTheProgramFolderThenTheSecond) {
    // The setup makes a copy of book whose folder and descriptor names differ in case, a second
    // folder holding Extra, and a second canon66 so that a folder name exists in both places.
    const fs::path program = Fixture.ProgramFolder();
    const fs::path second = fs::path(Fixture.TempFolder()) / "second";
    fs::create_directories(second);
    fs::copy(program / "book", program / "GardenBook", fs::copy_options::recursive);
    fs::rename(program / "GardenBook" / "versaro.ini", program / "GardenBook" / "Versaro.INI");
    fs::copy(program / "ntonly", second / "Extra", fs::copy_options::recursive);
    fs::copy(program / "other66", second / "canon66", fs::copy_options::recursive);
    Fixture.Close();
    // The second folder is set in the configuration while the window is closed, with a trailing
    // slash, and the window is then opened again.
    Fixture.WriteConfigFile("versaro.ini", "tester.SecondPath = " + second.string() + "/\r\n");
    Window = &Fixture.Open();

    // The lowercase gardenbook finds GardenBook and its Versaro.INI.
    Show("go gardenbook 1 2");
    EXPECT_EQ(Window->OpenModule().IniFile, (program / "GardenBook" / "Versaro.INI").string());
    EXPECT_EQ(Title(), QStringLiteral("Preface 2"));
    // extra exists only in the second folder; book 4 of ntonly is John, and 16 16 shows only that
    // verse.
    Show("go extra 4 3 16 16");
    EXPECT_EQ(Window->OpenModule().IniFile, (second / "Extra" / "versaro.ini").string());
    EXPECT_EQ(Title(), QStringLiteral("John 3:16"));
    Show("go canon66 1 1");
    // canon66 exists in both folders, and the one in the program folder is opened.
    EXPECT_EQ(Window->OpenModule().IniFile, (program / "canon66" / "versaro.ini").string());
    // A folder found nowhere leaves the module open.
    Show("go nothing 1 1");
    EXPECT_EQ(Window->OpenModule().IniFile, (program / "canon66" / "versaro.ini").string());
}

TEST_F(CommandsTest, FileCommandShowsTheFileWithItsTitleAndRecordsItUnchanged) {
    Fixture.WriteProgramFile(
        "pages/garden notes.htm",
        "<html><head><title>Notes on the garden</title></head><body><p>Plain words</body></html>");
    // The path contains a space, and the command ends in a comment after $$$.
    const std::string command = "file " + Fixture.ProgramFolder() + "pages/garden notes.htm $$$My notes";
    Show(command);

    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("Plain words")));
    EXPECT_EQ(Window->PageKindShown(), TPageKind::File);
    // The tab shows the file's name, while the window title comes from the page's title element.
    EXPECT_EQ(CurrentTabText(*Window), QStringLiteral("garden notes.htm"));
    EXPECT_EQ(Window->windowTitle(), QStringLiteral("Versaro — Notes on the garden"));
    // File commands are recorded exactly as given, comment included, unlike go commands.
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), command);
    EXPECT_EQ(Window->ReadingTabs()[0].Command, command);
}

TEST_F(CommandsTest, FileCommandOfAModuleOpensTheModuleAndColoursTheFoundWords) {
    Fixture.WriteProgramFile("pages/found.htm", "<title>Results</title><p>the <*>green</*> field");
    const std::string command =
        "file " + Fixture.ProgramFolder() + "pages/found.htm ***other66 $$$Results (1)";
    Show(command);

    EXPECT_EQ(Window->OpenModule().ShortPath, "other66");
    EXPECT_NE(PageHtml(*Window).find("the <font color=\"" + Window->ReaderSettings().SelTextColor +
                                     "\">green</font> field"),
              std::string::npos);
    EXPECT_EQ(Window->PageKindShown(), TPageKind::ModuleFile);
    EXPECT_EQ(CurrentTabText(*Window), QStringLiteral("Results"));
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), command);
}

TEST_F(CommandsTest, FileCommandForAMissingFileShowsTheMessageAndChangesNothing) {
    Show("go other66 19 23");
    const std::string page = PageHtml(*Window);
    const std::vector<std::string> history = Window->HistoryEntries().Lines();
    const std::string tabCommand = Window->ReadingTabs()[0].Command;

    Window->ProcessCommand("file /no/such/page.htm $$$Gone");

    // Exactly one message is seen, and it names the missing path.
    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("/no/such/page.htm")));
    // Page, history, tab command and page kind all stay as they were before the failed command.
    EXPECT_EQ(PageHtml(*Window), page);
    EXPECT_EQ(Window->HistoryEntries().Lines(), history);
    EXPECT_EQ(Window->ReadingTabs()[0].Command, tabCommand);
    EXPECT_EQ(Window->PageKindShown(), TPageKind::Chapter);
}

TEST_F(CommandsTest, PageKindFollowsThePageOnScreenWhetherTheCommandSucceedsOrFails) {
    Fixture.WriteProgramFile("pages/plain.htm", "<title>Plain</title><p>Plain words");
    // A module whose only book file is missing: no page of it can be composed.
    Fixture.WriteProgramFile("hollow/versaro.ini", "BibleName=Hollow\r\nBibleShortName=H\r\nBible=n\r\n"
                                                   "ChapterSign=<h4>\r\nVerseSign=<p>\r\nBookQty=1\r\n"
                                                   "PathName=none.htm\r\nFullName=None\r\nShortName=No\r\n"
                                                   "ChapterQty=1\r\n");
    const std::string chapterPage = "go other66 19 23";
    const std::string filePage = "file " + Fixture.ProgramFolder() + "pages/plain.htm $$$Plain";
    struct TCase {
        const char* Name;
        std::string Start;
        std::string Command;
        TPageKind Want;
    };
    // Each case gives a starting page and a command; Want is the page kind expected afterwards,
    // whether the command succeeds or fails.
    const TCase cases[] = {
        {"missing file over a chapter", chapterPage, "file /no/such.htm $$$x", TPageKind::Chapter},
        {"missing file over a file", filePage, "file /no/such.htm $$$x", TPageKind::File},
        {"book file missing over a chapter", chapterPage, "go hollow 1 1", TPageKind::Chapter},
        {"book file missing over a file", filePage, "go hollow 1 1", TPageKind::File},
        {"chapter over a file", filePage, "go other66 1 1", TPageKind::Chapter},
        {"file over a chapter", chapterPage, filePage, TPageKind::File},
        {"module file over a chapter", chapterPage,
         "file " + Fixture.ProgramFolder() + "pages/plain.htm ***other66 $$$Found (0)",
         TPageKind::ModuleFile},
    };
    for (const TCase& test : cases) {
        // Every case first goes back to other66, so the module a case starts in does not depend on
        // the case before it.
        Window->ProcessCommand(chapterPage); // the module every case starts in
        Window->ProcessCommand(test.Start);
        const std::string html = PageHtml(*Window);
        Window->ProcessCommand(test.Command);
        EXPECT_EQ(Window->PageKindShown(), test.Want) << test.Name;
        // Only the two cases with the hollow module, where the kind stays that of the start page,
        // also check that the page itself is unchanged.
        if (test.Want == (test.Start == filePage ? TPageKind::File : TPageKind::Chapter) &&
            test.Command.find("hollow") != std::string::npos) {
            EXPECT_EQ(PageHtml(*Window), html) << test.Name << ": the page stayed";
        }
    }
}

TEST_F(CommandsTest, VerbIsCaseSensitive) {
    Show("go other66 19 23");
    const std::vector<std::string> history = Window->HistoryEntries().Lines();

    // The capitalised verbs still make ProcessCommand return true, yet history and page stay as
    // they were; only the empty command returns false.
    EXPECT_TRUE(Window->ProcessCommand("Go other66 1 1"));
    EXPECT_TRUE(Window->ProcessCommand("GO other66 1 1"));
    EXPECT_EQ(Window->HistoryEntries().Lines(), history);
    EXPECT_EQ(Title(), QStringLiteral("Psalms 23"));
    EXPECT_FALSE(Window->ProcessCommand(""));
}

TEST_F(CommandsTest, SameCommandAgainKeepsTheScrollPositionAnotherStartsAtItsVerse) {
    Show("go other66 43 3 12");
    // Showing a start verse scrolls the viewer to it, so the text from the scroll position begins
    // with verse 12.
    const int atVerse12 = ViewerOf(*Window)->Position();
    ASSERT_GT(atVerse12, 0);
    EXPECT_TRUE(Fixture.ViewerText().mid(atVerse12).startsWith(QStringLiteral("12 John 3:12")));

    ViewerOf(*Window)->ScrollToAnchor("15");
    const int readOn = ViewerOf(*Window)->Position();
    // The last address equals the command just shown, so the page is composed again without moving
    // the reading position.
    Window->ProcessCommand(Window->ReaderSettings().LastAddress); // as a display toggle does
    EXPECT_EQ(ViewerOf(*Window)->Position(), readOn);

    Show("go other66 43 3");
    // A different command without a start verse opens at the top.
    EXPECT_EQ(ViewerOf(*Window)->Position(), 0);
}

TEST_F(CommandsTest, BareFileNameLoadsFromTheViewersFolderAndIsNotRecorded) {
    Fixture.WriteProgramFile("pages/one.htm", "<title>One</title><p>first page");
    Fixture.WriteProgramFile("pages/two.htm", "<title>Two</title><p>second page");
    Show("file " + Fixture.ProgramFolder() + "pages/one.htm $$$One");
    const std::vector<std::string> history = Window->HistoryEntries().Lines();

    // A bare file name loads from the folder of the file shown, here pages, and is not recorded in
    // history.
    Window->ProcessCommand("two.htm");
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("second page")));
    Window->ProcessCommand("missing.htm");
    // The missing file and the name with a folder part leave the second page on screen.
    Window->ProcessCommand("sub/one.htm"); // a folder part and no verb: nothing
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("second page")));
    EXPECT_EQ(Window->HistoryEntries().Lines(), history);
}

// --- Links in the page

class LinksTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        // The page holds a go link, a web link and a mail link.
        Fixture.WriteProgramFile("pages/links.htm",
                                 "<title>Links</title>"
                                 "<p><a href=\"go other66 19 23\">Shepherd psalm</a>"
                                 "<p><a href=\"http://example.org/garden\">Garden site</a>"
                                 "<p><a href=\"mailto:gardener@example.org\">Write a letter</a>");
        LinksPage = "file " + Fixture.ProgramFolder() + "pages/links.htm $$$Links";
        Show(LinksPage);
        // Both schemes are routed to the recorder, so clicks land in Opened and no browser or mail
        // program starts.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &Shell, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &Shell, "Open");
    }
    void TearDown() override {
        // The handlers are removed before Shell, a member, is destroyed with the test object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }

    std::string LinksPage;
    TUrlRecorder Shell;
};

TEST_F(LinksTest, ClickOnAGoLinkOpensThePlaceInTheCurrentTab) {
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Shepherd psalm")));

    EXPECT_EQ(Title(), QStringLiteral("Psalms 23"));
    // A plain click reuses the current tab, so there is still one tab, now holding the normalised
    // go command.
    EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), 1);
    EXPECT_EQ(Window->ReadingTabs()[0].Command, "go other66 19 23 1 0 $$$TBO, Psalms 23");
}

// NewButtonClick belongs to the reading tabs; this test needs them to work.
TEST_F(LinksTest, ShiftClickOnAGoLinkOpensThePlaceInANewTab) {
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Shepherd psalm"), Qt::ShiftModifier));

    // Shift opens a second tab and makes it current, while the first tab keeps the links page.
    ASSERT_EQ(Child<QTabBar>(*Window, "MainTabs")->count(), 2);
    EXPECT_EQ(Child<QTabBar>(*Window, "MainTabs")->currentIndex(), 1);
    EXPECT_EQ(Title(), QStringLiteral("Psalms 23"));
    EXPECT_EQ(Window->ReadingTabs()[0].Command, LinksPage);
    EXPECT_EQ(Window->ReadingTabs()[1].Command, "go other66 19 23 1 0 $$$TBO, Psalms 23");
}

TEST_F(LinksTest, WebLinkSaysItGoesOnlineAndHandsTheAddressToTheDesktop) {
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Garden site")));

    // The web link raises exactly one message, which names the address, before the address is
    // passed on.
    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("http://example.org/garden")));
    EXPECT_EQ(Shell.Opened, QStringList{QStringLiteral("http://example.org/garden")});
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), LinksPage); // the page stays
}

TEST_F(LinksTest, MailLinkGoesToTheDesktopWithoutAMessage) {
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("Write a letter")));

    // The mail link goes straight to the desktop, with no message.
    EXPECT_TRUE(Fixture.MessagesSeen.isEmpty());
    EXPECT_EQ(Shell.Opened, QStringList{QStringLiteral("mailto:gardener@example.org")});
}

// --- Previous and next chapter

TEST_F(CommandsTest, NextAndPreviousChapterCrossBookBoundaries) {
    // Genesis 3 is the last chapter of Genesis in the fixture, so the next chapter crosses into
    // Exodus 1, and the previous one comes back.
    Show("go other66 1 3");
    Fixture.Trigger("miNextChapter");
    EXPECT_EQ(Window->ReaderSettings().LastAddress, "go other66 2 1 1 0 $$$TBO, Exodus 1");
    Fixture.Trigger("miPrevChapter");
    EXPECT_EQ(Window->ReaderSettings().LastAddress, "go other66 1 3 1 0 $$$TBO, Genesis 3");
    Fixture.Trigger("miPrevChapter");
    EXPECT_EQ(Window->ReaderSettings().LastAddress, "go other66 1 2 1 0 $$$TBO, Genesis 2");
}

TEST_F(CommandsTest, ChapterButtonsAreDisabledWithoutHintAtTheEndsOfTheModule) {
    auto* previous = Fixture.Find<QToolButton>("PrevChapterButton");
    auto* next = Fixture.Find<QToolButton>("NextChapterButton");

    // At the first chapter of the module the previous button is disabled and its tooltip is empty.
    Show("go other66 1 1 3");
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(previous->toolTip().isEmpty());
    EXPECT_TRUE(next->isEnabled());
    Fixture.Trigger("miPrevChapter"); // the menu item is never disabled: its handler asks the button
    // The handler does nothing at the first chapter, so the address keeps verse 3 unchanged.
    EXPECT_EQ(Window->ReaderSettings().LastAddress, "go other66 1 1 3 0 $$$TBO, Genesis 1:3");

    // Revelation 2 is the module's last chapter, so next is disabled, and previous gets its hint
    // with the shortcut back.
    Show("go other66 66 2");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(next->toolTip().isEmpty());
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_TRUE(previous->toolTip().endsWith(QStringLiteral("(Ctrl+F1)"))); // enabled again, with its hint
    Fixture.Trigger("miNextChapter");
    EXPECT_EQ(Window->ReaderSettings().LastAddress, "go other66 66 2 1 0 $$$TBO, Revelation 2");

    Show("go other66 66 1");
    // Leaving the last chapter enables next again.
    EXPECT_TRUE(next->isEnabled());
}

TEST_F(CommandsTest, ChapterButtonsOfAOneChapterModuleAreBothDisabled) {
    Fixture.WriteProgramFile("single/versaro.ini", "BibleName=Single\r\nBibleShortName=S\r\nBible=n\r\n"
                                                   "ChapterSign=<h4>\r\nVerseSign=<p>\r\nBookQty=1\r\n\r\n"
                                                   "PathName=one.htm\r\nFullName=One\r\nShortName=One\r\n"
                                                   "ChapterQty=1\r\n");
    Fixture.WriteProgramFile("single/one.htm", "<h4>1\r\n<p>1 only verse\r\n");
    // With one book of one chapter, the page is both first and last, so neither button is enabled.
    Show("go single");

    EXPECT_FALSE(Fixture.Find<QToolButton>("PrevChapterButton")->isEnabled());
    EXPECT_FALSE(Fixture.Find<QToolButton>("NextChapterButton")->isEnabled());
}

TEST_F(CommandsTest, RandomPassageShowsAWholeChapterScrolledToAVerseOfIt) {
    Show("go other66 1 1");
    for (int i = 0; i < 5; ++i) {
        // Ctrl+R is pressed five times, and each random place must stay in other66, show the whole
        // chapter and start at a verse inside it.
        QTest::keyClick(Window, Qt::Key_R, Qt::ControlModifier);
        // The module is read again after every key press, so VerseCount belongs to the chapter
        // just chosen.
        const TBible& book = Window->OpenModule();
        ASSERT_EQ(Window->ReaderSettings().LastAddress.rfind("go other66 ", 0), 0u);
        EXPECT_EQ(Window->VersesShown().First, 1);
        EXPECT_EQ(Window->VersesShown().Last, book.VerseCount);
        EXPECT_GE(Window->VersesShown().Start, 1);
        EXPECT_LE(Window->VersesShown().Start, book.VerseCount);
    }
}

TEST_F(CommandsTest, TheSamePlaceTypedAgainAfterScrollingAwayScrollsToItsVerse) {
    // The command is typed without the generated $$$ comment.
    Show("go other66 43 3 12 0"); // as a typed reference asks for it
    const int atVerse12 = ViewerOf(*Window)->Position();
    ASSERT_GT(atVerse12, 0);

    ViewerOf(*Window)->ScrollToAnchor("15");
    // The bare form, repeated after scrolling away, scrolls back to verse 12.
    Show("go other66 43 3 12 0");
    EXPECT_EQ(ViewerOf(*Window)->Position(), atVerse12);

    // The page shown again in its stored form, as a display option does, stays where it is.
    ViewerOf(*Window)->ScrollToAnchor("15");
    const int readOn = ViewerOf(*Window)->Position();
    // The recorded form with its generated comment keeps the reading position, as it did in the
    // test of the same command run again.
    Window->ProcessCommand(Window->HistoryEntries().Lines().back());
    EXPECT_EQ(ViewerOf(*Window)->Position(), readOn);
}

TEST(StartPlaceTest, ThePlaceReopenedAtStartUpScrollsToItsVerse) {
    TWindowFixture fixture;
    // The last address in the configuration is opened when the window starts.
    fixture.WriteConfigFile("versaro.ini", "tester.LastAddress = go other66 43 3 12 0 $$$TBO, John 3:12\r\n");
    TMainForm& window = fixture.Open();
    ASSERT_EQ(window.VersesShown().Start, 12);
    EXPECT_GT(ViewerOf(window)->Position(), 0);
    EXPECT_TRUE(
        fixture.ViewerText().mid(ViewerOf(window)->Position()).startsWith(QStringLiteral("12 John 3:12")))
        << fixture.ViewerText().mid(ViewerOf(window)->Position(), 40).toStdString();
}

} // namespace
} // namespace versaro

#include "commands_test.moc"
