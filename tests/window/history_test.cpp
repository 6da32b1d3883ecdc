// The history: order, duplicates, the limit, going back, the panel, and what survives a restart.
#include "reading_helpers.h"
#include "window_fixture.h"

#include "platform/html_viewer.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace versaro {
namespace {

const std::string Psalm = "go other66 19 23 1 0 $$$TBO, Psalms 23";
// The command already carries four numbers ("3 16 18" after the book), so the recorded entry keeps
// it as typed and only adds "$$$" and the caption.
const std::string John = "go other66 43 3 16 18 $$$TBO, John 3:16-18";
const std::string Genesis = "go canon66 1 1 1 0 $$$\xD2\xC1\xCA, \xC1\xFB\xF2\xE8\xE5 1"; // ТБК, Бытие 1

// Old places that no longer exist: the history keeps them as they are.
std::vector<std::string> OldEntries(int count) {
    std::vector<std::string> entries;
    // Each entry names a distinct path and caption, "file /old/pageN.htm $$$Old N" for N from 0 to
    // count - 1, so none of them merge as duplicates.
    for (int i = 0; i < count; ++i)
        entries.push_back("file /old/page" + std::to_string(i) + ".htm $$$Old " + std::to_string(i));
    return entries;
}

// Every test starts from a freshly opened window. Tests that need files in place before the first
// open use their own TWindowFixture instead, because SetUp opens the window at once.
class HistoryTest : public ::testing::Test {
protected:
    // Window points into the fixture's window and stays valid only until the next Fixture.Close();
    // Reopen re-points it.
    void SetUp() override { Window = &Fixture.Open(); }

    // Passes a raw command to the window. The window opens the place and appends the completed
    // entry to the history.
    void Show(const std::string& command) { Window->ProcessCommand(command); }
    std::vector<std::string> LastEntries(std::size_t n) const {
        const auto& history = Window->HistoryEntries().Lines();
        // Takes the newest n entries, oldest first, clamping n to the list size. With 10 entries
        // and n = 3 the range starts at end() - 3; with 2 entries and n = 3 it returns both.
        return {history.end() - static_cast<std::ptrdiff_t>(std::min(n, history.size())), history.end()};
    }
    // The button toggles the panel, so a second click hides it again (see
    // HistoryButtonClosesItsOwnPanel).
    void ClickHistoryButton() { Fixture.Find<QToolButton>("HistoryButton")->click(); }
    // The window opened again on a history file of these entries, the last one shown.
    void Reopen(const std::vector<std::string>& entries) {
        // The window is closed first so that the files written below are the ones Open reads.
        // Closing also writes the history file, which would otherwise overwrite them.
        Fixture.Close();
        std::string file;
        for (const std::string& entry : entries)
            file += entry + "\r\n";
        Fixture.WriteConfigFile("versaro_history_tester.ini", file);
        // Starting on the last entry means the opening visit finds that place already newest, so
        // the list read back must equal entries exactly.
        Fixture.WriteConfigFile("versaro.ini", "tester.LastAddress = " + entries.back() + "\r\n");
        Window = &Fixture.Open();
        // Also proves that opening on the newest entry neither adds nor reorders anything.
        ASSERT_EQ(Window->HistoryEntries().Lines(), entries);
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

TEST_F(HistoryTest, PlacesAreRecordedInOrderAndARepeatedPlaceMovesToTheEnd) {
    Show("go other66 19 23");
    Show("go other66 43 3 16 18");
    Show("go canon66 1 1");
    // LastEntries is used because the history may already hold the start place recorded by SetUp.
    EXPECT_EQ(LastEntries(3), (std::vector<std::string>{Psalm, John, Genesis}));

    // Repeating the first place removes its earlier copy and appends it again. The count check
    // below shows that only one copy remains.
    Show("go other66 19 23");
    EXPECT_EQ(LastEntries(3), (std::vector<std::string>{John, Genesis, Psalm}));
    EXPECT_EQ(
        std::count(Window->HistoryEntries().Lines().begin(), Window->HistoryEntries().Lines().end(), Psalm),
        1);
}

TEST_F(HistoryTest, EntriesThatDifferOnlyInLetterCaseAreOne) {
    Fixture.WriteProgramFile("pages/notes.htm", "<title>Notes</title><p>words");
    // The two entries share the same path and differ only in the case of their captions after
    // "$$$".
    const std::string lower = "file " + Fixture.ProgramFolder() + "pages/notes.htm $$$Garden notes";
    const std::string upper = "file " + Fixture.ProgramFolder() + "pages/notes.htm $$$GARDEN NOTES";
    Show(lower);
    Show(upper);

    // The comparison ignores letter case, and the newer spelling replaces the older one: the
    // lower-case form disappears entirely.
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), upper);
    EXPECT_EQ(
        std::count(Window->HistoryEntries().Lines().begin(), Window->HistoryEntries().Lines().end(), lower),
        0);
}

TEST_F(HistoryTest, At199EntriesANewPlaceDropsTheOldestAndAKnownPlaceOnlyMoves) {
    // 199 distinct entries fill the history exactly to its limit.
    std::vector<std::string> full = OldEntries(199);
    // A known place is put well inside the full list so that revisiting it can be told apart from
    // adding a new place.
    full[10] = Psalm;
    full[198] = Genesis; // the place shown at start
    Reopen(full);

    // A new place at the limit drops the oldest entry, full[0]. The size stays 199 and full[1]
    // becomes the front.
    Show("go other66 43 3 16 18");
    ASSERT_EQ(Window->HistoryEntries().Lines().size(), 199u);
    EXPECT_EQ(Window->HistoryEntries().Lines().front(), full[1]);
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), John);

    // Psalm moves from index 10 to the end, so nothing is dropped: the front is still full[1] and
    // the size is still 199.
    Show("go other66 19 23");
    ASSERT_EQ(Window->HistoryEntries().Lines().size(), 199u);
    EXPECT_EQ(Window->HistoryEntries().Lines().front(), full[1]);
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), Psalm);
}

TEST(HistoryFileTest, LongerHistoryFileKeepsItsNewest199Entries) {
    TWindowFixture fixture;
    std::string file;
    // 250 entries are written to the file before the first open; the window keeps only 199 of
    // them.
    for (const std::string& entry : OldEntries(250))
        file += entry + "\r\n";
    fixture.WriteConfigFile("versaro_history_tester.ini", file);
    TMainForm& window = fixture.Open();
    ASSERT_EQ(window.HistoryEntries().Count(), 199);

    // One more new place at the limit pushes out another old entry, so the count stays at 199.
    window.ProcessCommand("go other66 43 3 16 18");
    EXPECT_EQ(window.HistoryEntries().Count(), 199);
    const auto& lines = window.HistoryEntries().Lines();
    // The oldest entries of the file gave way, the newest stayed.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "file /old/page50.htm $$$Old 50"), 0);
    // The newest line of the file survives, while page50, which is among the oldest, is gone.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "file /old/page249.htm $$$Old 249"), 1);
    // rfind with position 0 checks that the newest line starts with the command; the caption after
    // "$$$" is not compared.
    EXPECT_EQ(lines.back().rfind("go other66 43 3 16 18 $$$", 0), 0u) << lines.back();
}

TEST_F(HistoryTest, BackAlternatesBetweenTheTwoLastPlaces) {
    Show("go other66 19 23");
    Show("go other66 43 3 16 18");

    // Back opens the previous entry and records it as the newest. A second Back therefore returns
    // to John rather than going further back.
    Fixture.Trigger("miGoBack");
    EXPECT_EQ(Window->ReaderSettings().LastAddress, Psalm);
    // The viewer's title shows that the page itself was loaded, not just LastAddress updated.
    EXPECT_EQ(ViewerOf(*Window)->DocumentTitle(), QStringLiteral("Psalms 23"));
    Fixture.Trigger("miGoBack");
    EXPECT_EQ(Window->ReaderSettings().LastAddress, John);
    Fixture.Trigger("miGoBack");
    EXPECT_EQ(Window->ReaderSettings().LastAddress, Psalm);
}

TEST_F(HistoryTest, BackWithASingleEntryDoesNothing) {
    // A history of John alone, with the window started on it.
    Reopen({John});

    Fixture.Trigger("miGoBack");
    EXPECT_EQ(Window->ReaderSettings().LastAddress, John);
    EXPECT_EQ(ViewerOf(*Window)->DocumentTitle(), QStringLiteral("John 3:16-18"));
    // Back changes neither the shown place nor the list.
    EXPECT_EQ(Window->HistoryEntries().Lines(), std::vector<std::string>{John});
}

TEST_F(HistoryTest, PanelListsNewestFirstAndADoubleClickOpensTheEntry) {
    Show("go other66 19 23");
    Show("go canon66 1 1");
    Show("go other66 43 3 16 18");
    ClickHistoryButton();

    auto* panel = Fixture.Find<QFrame>("HistoryPanel");
    auto* list = Fixture.Find<QListWidget>("HistoryLB");
    ASSERT_TRUE(panel->isVisible());
    // The panel has one row per history entry, so the start place also appears below the three
    // places shown here.
    ASSERT_EQ(list->count(), static_cast<int>(Window->HistoryEntries().Lines().size()));
    // Rows run newest first and show only the caption after "$$$".
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("TBO, John 3:16-18"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("ТБК, Бытие 1"));
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("TBO, Psalms 23"));
    // The newest row is preselected.
    EXPECT_EQ(list->currentRow(), 0);
    // The same panel also lists bookmarks (see ListShown in keyboard_test.cpp), so its label
    // carries the caption of the menu item that opened it.
    EXPECT_EQ(Fixture.Find<QLabel>("HistoryPanelLabel")->text(), Fixture.Find<QAction>("miHistory")->text());

    // Row 2 is Psalm, the oldest of the three places shown.
    const QPoint third = list->visualItemRect(list->item(2)).center();
    // A double click: the first press picks the item, the second opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    // Opening an entry hides the panel and makes that entry the newest.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Window->ReaderSettings().LastAddress, Psalm);
    EXPECT_EQ(Window->HistoryEntries().Lines().back(), Psalm);
}

TEST_F(HistoryTest, HistoryButtonClosesItsOwnPanel) {
    Show("go other66 19 23");
    auto* panel = Fixture.Find<QFrame>("HistoryPanel");

    // The first click shows the panel and the second click hides it.
    ClickHistoryButton();
    EXPECT_TRUE(panel->isVisible());
    ClickHistoryButton();
    EXPECT_FALSE(panel->isVisible());
}

TEST(HistoryPanelTest, PanelDoesNotOpenWhileTheHistoryIsEmpty) {
    TWindowFixture fixture;
    // A start at a page that is gone shows nothing and records nothing.
    fixture.WriteConfigFile("versaro.ini", "tester.LastAddress = file /gone/page.htm $$$Gone\r\n");
    // Every question the window asks is answered with true.
    fixture.Answer = [](const QString&) { return true; };
    fixture.Open();
    // The failed start leaves the history empty.
    ASSERT_TRUE(fixture.Window().HistoryEntries().Empty());
    fixture.Trigger("miHistory");

    // The menu command is triggered, but with no entries the panel stays hidden.
    EXPECT_FALSE(fixture.Find<QFrame>("HistoryPanel")->isVisible());
}

TEST_F(HistoryTest, SearchPageIsInThePanelDuringTheRunButGoneAfterARestart) {
    // A results page with "<*>" marks around the found word.
    Fixture.WriteProgramFile("results.htm", "<title>Found</title><p>the <*>shepherd</*>");
    // The "***other66" marker sits between the file name and "$$$", which makes this entry a
    // search page.
    const std::string results = "file " + Fixture.ProgramFolder() + "results.htm ***other66 $$$Results (2)";
    Show(results);
    Show("go other66 19 23");
    ClickHistoryButton();
    // Row 1, the second newest, shows just the caption after "$$$", without the "***" part.
    EXPECT_EQ(Fixture.Find<QListWidget>("HistoryLB")->item(1)->text(), QStringLiteral("Results (2)"));

    Fixture.Close();
    // Close writes no line that contains "***", so search pages live only for the run.
    EXPECT_EQ(Fixture.ReadConfigFile("versaro_history_tester.ini").find("***"), std::string::npos);
    TMainForm& window = Fixture.Open();
    EXPECT_EQ(
        std::count(window.HistoryEntries().Lines().begin(), window.HistoryEntries().Lines().end(), results),
        0);
    // Ordinary places written in the same run do come back after the restart.
    EXPECT_EQ(
        std::count(window.HistoryEntries().Lines().begin(), window.HistoryEntries().Lines().end(), Psalm), 1);
}

TEST_F(HistoryTest, LastPlaceIsShownAgainAtTheNextStart) {
    Show("go other66 43 3 16 18");
    Fixture.Close();
    // Close stores the shown place as LastAddress in the settings.
    EXPECT_EQ(Fixture.SettingsValue(".LastAddress"), John);

    TMainForm& window = Fixture.Open();
    EXPECT_EQ(ViewerOf(window)->DocumentTitle(), QStringLiteral("John 3:16-18"));
    EXPECT_EQ(window.ReaderSettings().LastAddress, John);
    EXPECT_EQ(window.HistoryEntries().Lines().back(), John);
    // The first reading tab is restored with the same command that the viewer and the history
    // show.
    EXPECT_EQ(window.ReadingTabs()[0].Command, John);
}

// A module whose chapters are longer than the window: "line C:V" on each verse.
void WriteLongModule(const TWindowFixture& fixture) {
    std::string book;
    // Three chapters of 120 verses each: long enough for the viewer to scroll, and three chapters
    // so that "go long 1 2" exists.
    for (int chapter = 1; chapter <= 3; ++chapter) {
        // Each chapter opens with "<h4>" and each verse with "<p>", the ChapterSign and VerseSign
        // given in the module's ini.
        book += "<h4>Chapter " + std::to_string(chapter) + "\r\n";
        for (int verse = 1; verse <= 120; ++verse)
            book += "<p>" + std::to_string(verse) + " line " + std::to_string(chapter) + ":" +
                    std::to_string(verse) + "\r\n";
    }
    fixture.WriteProgramFile("long/book.htm", book);
    // BookQty=1 and ChapterQty=3 match the single book file and the three chapters written above.
    // The folder name "long" is the module name used in "go long ...".
    fixture.WriteProgramFile("long/versaro.ini",
                             "BibleName=Long\r\nBibleShortName=Long\r\nBible=n\r\nChapterSign=<h4>\r\n"
                             "VerseSign=<p>\r\nDesiredFontCharset=0\r\nBookQty=1\r\n\r\nPathName=book.htm\r\n"
                             "FullName=Book\r\nShortName=Bk\r\nChapterQty=3\r\n");
}

TEST_F(HistoryTest, EveryWayBackReopensThePageWhereTheReaderLeftIt) {
    WriteLongModule(Fixture);
    THtmlViewer* viewer = ViewerOf(*Window);
    // Four ways to go back, each run against the same sequence of places.
    const struct {
        const char* Name;
        std::function<void()> Back;
    } ways[] = {
        {"Backspace", [&] { QTest::keyClick(viewer, Qt::Key_Backspace); }},
        {"Alt+Left", [&] { QTest::keyClick(viewer, Qt::Key_Left, Qt::AltModifier); }},
        {"Back in the context menu", [&] { Fixture.Trigger("miGoBack"); }},
        {"the history panel",
         [&] {
             ClickHistoryButton();
             // Row 1 is the second newest entry, chapter 1 of the long module.
             Child<QListWidget>(*Window, "HistoryLB")->setCurrentRow(1);
             QTest::keyClick(Child<QListWidget>(*Window, "HistoryLB"), Qt::Key_Return);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        // Each pass starts by opening chapter 1, which makes it newest again whatever the previous
        // pass left.
        Show("go long 1 1");
        // The reader scrolls down to the middle of the chapter and goes on to the next.
        viewer->verticalScrollBar()->setValue(viewer->verticalScrollBar()->maximum() / 2);
        const int left = viewer->Position();
        ASSERT_GT(left, 0);
        // A newly opened chapter starts at its top.
        Show("go long 1 2");
        ASSERT_EQ(viewer->Position(), 0);

        way.Back();
        ASSERT_EQ(Window->OpenModule().CurrentChapter, 1);
        // Going back restores the saved scroll position, not the top of the chapter.
        EXPECT_EQ(viewer->Position(), left);
        // And forth: chapter 2 where it was left, at its top.
        QTest::keyClick(viewer, Qt::Key_Backspace);
        EXPECT_EQ(Window->OpenModule().CurrentChapter, 2);
        EXPECT_EQ(viewer->Position(), 0);
    }
    // The places are kept in memory only: the history file holds the commands as they were.
    const std::vector<std::string> commands = Window->HistoryEntries().Lines();
    Fixture.Close();
    std::string expected;
    for (const std::string& command : commands)
        expected += command + "\r\n";
    // The file matches the entry lines exactly, one per CRLF line, with no scroll positions added.
    EXPECT_EQ(Fixture.ReadConfigFile("versaro_history_tester.ini"), expected);
}

TEST_F(HistoryTest, APageALinkLoadedLendsItsPlaceToNoEntry) {
    WriteLongModule(Fixture);
    THtmlViewer* viewer = ViewerOf(*Window);
    // A page that links to another page of its folder, which the history does not list.
    const auto longPage = [](const std::string& title, const std::string& head, int lines) {
        std::string page = "<title>" + title + "</title>" + head;
        for (int line = 1; line <= lines; ++line)
            page += "<p>" + title + " paragraph " + std::to_string(line);
        return page;
    };
    Fixture.WriteProgramFile("pages/linked.htm", longPage("Linked", "", 300));
    // Start carries a relative link to linked.htm at its top and is long enough to scroll.
    Fixture.WriteProgramFile("pages/start.htm", longPage("Start", "<p><a href=\"linked.htm\">on</a>", 600));
    Show("go long 1 1");
    Show("file " + Fixture.ProgramFolder() + "pages/start.htm $$$Start");
    // Following the link loads linked.htm, while the newest history entry is still the start page.
    ASSERT_TRUE(ClickLink(*Window, QStringLiteral("on")));
    ASSERT_TRUE(Fixture.ViewerText().contains(QStringLiteral("Linked paragraph 300")));
    // The linked page is scrolled to the bottom. That position must not be stored under any entry.
    viewer->verticalScrollBar()->setValue(viewer->verticalScrollBar()->maximum());
    ASSERT_GT(viewer->Position(), 0);

    // Back goes to the entry before the start page, chapter 1, which was never scrolled.
    QTest::keyClick(viewer, Qt::Key_Backspace);
    EXPECT_EQ(Window->OpenModule().CurrentChapter, 1);
    EXPECT_EQ(viewer->Position(), 0);
    // The start page comes back where it was left, at its top.
    QTest::keyClick(viewer, Qt::Key_Backspace);
    ASSERT_EQ(viewer->DocumentTitle(), QStringLiteral("Start"));
    // Position 0 shows that the linked page's scroll was not stored under the start page's entry.
    EXPECT_EQ(viewer->Position(), 0);
}

TEST_F(HistoryTest, CommentsKeepEveryLetterAcrossARestart) {
    // Opened files are listed by their names: folders and files in several scripts.
    const char* const files[] = {"Документы/Бытие.htm", "Téléchargements/Génesis.htm", "Λόγος/ἀγάπη.htm",
                                 "a $$$ b ***/x.htm"};
    QStringList opened;
    for (const char* file : files) {
        Fixture.WriteProgramFile(file, "<title>Page</title><p>opened");
        opened << QString::fromStdString(Fixture.ProgramFolder()) + QString::fromUtf8(file);
        // The open-file dialog answers with the path just written, so each click of OpenButton
        // opens that file.
        AnswerDialog(*Window, &TDialogAnswers::OpenFileName,
                     [&opened](QWidget*, const QString&, const QString&) { return opened.back(); });
        Child<QToolButton>(*Window, "OpenButton")->click();
        ASSERT_TRUE(Fixture.ViewerText().contains(QStringLiteral("opened"))) << file;
    }
    // Places in modules of three code pages.
    Fixture.CopyFixtureModule("greek");
    Show("go canon66 19 23");
    Show("go greek 1 2");
    Show("go other66 43 3 16 18");
    // The captions the panel is expected to show for the three places, in the order they are
    // shown.
    const QStringList places{QStringLiteral("ТБК, Псалтирь 23"), QStringLiteral("ΕΛΔ, Λεξικό 2"),
                             QStringLiteral("TBO, John 3:16-18")};

    // Closing writes the history file that the checks below read.
    Fixture.Close();
    // The history file is Windows-1251: Cyrillic as it is, other letters as references.
    const std::string onDisk = Fixture.ReadConfigFile("versaro_history_tester.ini");
    // The Cyrillic caption is stored as raw single-byte characters.
    EXPECT_NE(onDisk.find("$$$\xD2\xC1\xCA, \xCF\xF1\xE0\xEB\xF2\xE8\xF0\xFC 23\r\n"), std::string::npos);
    // Letters outside that code page are stored as numeric character references ("&#NNN;").
    EXPECT_NE(onDisk.find("$$$&#917;&#923;&#916;, &#923;&#949;&#958;&#953;&#954;&#972; 2\r\n"),
              std::string::npos);
    // Accented letters in file names are also stored as references.
    EXPECT_NE(onDisk.find("/T&#233;l&#233;chargements/G&#233;nesis.htm\r\n"), std::string::npos);

    Window = &Fixture.Open();
    ClickHistoryButton();
    const auto* list = Fixture.Find<QListWidget>("HistoryLB");
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    // The newest seven rows are the places, newest first, followed by the opened files, newest
    // first. Opened files are listed by their full paths.
    EXPECT_EQ(items.mid(0, 7),
              QStringList(places.rbegin(), places.rend()) + QStringList(opened.rbegin(), opened.rend()));

    // The entries still open their places.
    PressEscape(*Window);
    for (int i = 0; i < 7; ++i) {
        ClickHistoryButton();
        // The row is looked up by caption in the list as it was last read, because each opening
        // reorders the rows.
        const int row = static_cast<int>(items.indexOf(i < 3 ? places[i] : opened[i - 3]));
        Fixture.Find<QListWidget>("HistoryLB")->setCurrentRow(row);
        QTest::keyClick(Fixture.Find<QListWidget>("HistoryLB"), Qt::Key_Return);
        // No message box appeared, so the entry opened its place.
        EXPECT_TRUE(Fixture.MessagesSeen.isEmpty()) << i;
        items = QStringList();
        ClickHistoryButton();
        // The same list widget is read again after the panel is reopened.
        for (int k = 0; k < list->count(); ++k)
            items << list->item(k)->text();
        PressEscape(*Window);
        // The entry just opened is now the newest row.
        EXPECT_EQ(items.value(0), i < 3 ? places[i] : opened[i - 3]);
    }
}

TEST_F(HistoryTest, LinesOfOlderVersionsShowTheirComments) {
    Fixture.CopyFixtureModule("greek");
    Fixture.WriteProgramFile("Документы/Бытие.htm", "<title>Page</title><p>opened");
    const std::string file = Fixture.ProgramFolder() + "Документы/Бытие.htm";
    // Older versions wrote a place's comment in its module's code page and an opened
    // file's name as the file system has it.
    Fixture.Close();
    // Four lines in the older form, oldest first: three places whose captions are in their
    // modules' code pages, and an opened file whose caption is its path.
    Fixture.WriteConfigFile("versaro_history_tester.ini",
                            "go other66 1 1 1 0 $$$TBO, G\xE9nesis 1\r\n"
                            "go greek 1 2 1 0 $$$\xC5\xCB\xC4, \xCB\xE5\xEE\xE9\xEA\xFC 2\r\n"
                            "go canon66 19 23 1 0 $$$\xD2\xC1\xCA, \xCF\xF1\xE0\xEB\xF2\xE8\xF0\xFC 23\r\n"
                            "file " +
                                file + " $$$" + file + "\r\n");
    Window = &Fixture.Open();
    ClickHistoryButton();
    const auto* list = Fixture.Find<QListWidget>("HistoryLB");
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    // Rows run newest first, so the four lines from the file are the last four rows, in reverse
    // order, each shown correctly as Unicode.
    EXPECT_EQ(items.mid(items.size() - 4),
              (QStringList{QString::fromStdString(file), QStringLiteral("ТБК, Псалтирь 23"),
                           QStringLiteral("ΕΛΔ, Λεξικό 2"), QStringLiteral("TBO, Génesis 1")}));
}

} // namespace
} // namespace versaro
