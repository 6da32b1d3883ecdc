// The companion pane: a commentary beside the page at the chapter being read, following every
// move of the main page, its links opening there, its width and choice kept; and a commentary
// opened from the menus at the chapter being read.
#include "platform/html_viewer.h"
#include "tests/window/reading_helpers.h"
#include "tests/window/window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTest>

#include <string>

namespace versaro {
namespace {

// A commentary on the fixture Bibles in the order of SWORD's commentaries (Romans after Acts):
// notes on Genesis 1, John 2 and 3 and Romans 1; John 1 is there without notes. The notes link
// to verses of canon66.
void WriteCommentary(const TWindowFixture& fixture, const std::string& folder, const std::string& name) {
    // The descriptor gives every one of the 66 books its own nNN.htm file, but only n01, n43 and
    // n45 are written below, so every other book's file is absent.
    std::string descriptor =
        "BibleName=" + name +
        "\r\nBibleShortName=Notes\r\nBible=n\r\nOldTestament=y\r\nNewTestament=y\r\n"
        "ChapterSign=<h4>\r\nVerseSign=<p>\r\nHTMLFilter=<a></a>\r\nDesiredFontCharset=0\r\nBookQty=66\r\n";
    for (int book = 1; book <= 66; ++book) {
        // The book number is padded to two digits: book 7 gives "07" and book 43 gives "43". This
        // matches the file names n01.htm, n43.htm and n45.htm written below.
        const std::string number = (book < 10 ? "0" : "") + std::to_string(book);
        // Book 45 gets 16 chapters and every other book gets 50, so each book in the tests has
        // enough chapters for the chapters they open.
        descriptor += "\r\nPathName=n" + number + ".htm\r\nFullName=Book" + number + "\r\nShortName=Bk" +
                      number + "\r\nChapterQty=" + (book == 45 ? "16" : "50") + "\r\n";
    }
    // The descriptor and the book files go into the module's own folder under the program folder.
    // A second commentary therefore needs only another folder name.
    fixture.WriteProgramFile(folder + "/versaro.ini", descriptor);
    fixture.WriteProgramFile(
        folder + "/n01.htm",
        "<h4>Genesis 1</h4>\r\n<p>Note on Genesis 1, see <a href=\"go canon66 1 1 3\">light</a></p>\r\n");
    // The John 1 heading is followed at once by the John 2 heading, which leaves John 1 empty. The
    // John 3 links give one verse, a range of verses 1 to 2, and a verse in another book, for the
    // link tests to click.
    fixture.WriteProgramFile(folder + "/n43.htm",
                             "<h4>John 1</h4>\r\n<h4>John 2</h4>\r\n<p>Note on John 2</p>\r\n"
                             "<h4>John 3</h4>\r\n<p>Note on John 3, see <a href=\"go canon66 "
                             "43 3 2\">the second verse</a>, <a href=\"go canon66 43 3 1 2\">the first "
                             "two</a>, <a href=\"go canon66 1 1 3\">the light of Genesis</a></p>\r\n");
    fixture.WriteProgramFile(folder + "/n45.htm", "<h4>Romans 1</h4>\r\n<p>Note on Romans 1</p>\r\n");
}

// Each test starts with the "notes" commentary already on disk before the window opens. A test
// that adds a commentary later closes and reopens the window so the new commentary is found.
class CompanionTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteCommentary(Fixture, "notes", "Versaro Test Notes");
        // The fixture owns the window. Tests that Close and reopen it must reassign this pointer.
        Window = &Fixture.Open();
    }

    // Pane is the viewer inside the companion pane, while PaneShown asks about the container
    // around it. Both are found by object name on every call, so they stay valid after a reopen.
    THtmlViewer* Pane() const { return Child<THtmlViewer>(*Window, "CompanionBrowser"); }
    QString PaneText() const { return Pane()->ShownText(); }
    bool PaneShown() const { return Child<QWidget>(*Window, "CompanionPane")->isVisible(); }
    // The newest history entry is the command of the page on display. Tests compare only its
    // start, because the entry goes on after the reference.
    std::string Shown() const { return std::string(Window->HistoryEntries().FromNewest(0)); }
    // Ctrl+F3 toggles the pane, and the first test shows that it also sets the check state of the
    // miCompanion action.
    void TogglePane() const { QTest::keyClick(Window, Qt::Key_F3, Qt::ControlModifier); }

    // Drags the handle between the page and the pane dx pixels, as a reader does with the mouse.
    void DragPaneEdge(int dx) const {
        // QSplitter never shows handle 0, so handle 1 is the one between the first widget (the
        // page) and the second widget (the pane).
        QSplitterHandle* handle = Child<QSplitter>(*Window, "ViewerSplitter")->handle(1);
        const QPoint from = handle->rect().center();
        const QPoint to = from + QPoint(dx, 0);
        // The events go straight to the handle through sendEvent, so each is handled before the
        // next is sent. The global point is mapped from the handle, so local and global positions
        // agree.
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(handle, &event);
        };
        // The order press, move, release, with the left button held through the move, is what
        // makes the handle drag. With dx = -40, the right-hand pane grows by 40 pixels.
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // Chooses a module from the Other books menu.
    void ChooseBook(const QString& caption) const {
        // The first item whose caption matches exactly is triggered. If none matches, a non-fatal
        // failure is recorded and the test carries on.
        for (QAction* item : Fixture.Find<QMenu>("miTextModules")->actions())
            if (item->text() == caption)
                return item->trigger();
        ADD_FAILURE() << "no menu item " << caption.toStdString();
    }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

TEST_F(CompanionTest, ThePaneFollowsEveryMoveOfTheMainPage) {
    // The pane stays hidden until it is toggled, even after a page has been opened.
    Window->ProcessCommand("go canon66 43 2");
    EXPECT_FALSE(PaneShown());
    TogglePane();
    ASSERT_TRUE(PaneShown());
    EXPECT_TRUE(Fixture.Find<QAction>("miCompanion")->isChecked());
    // The pane opens at the chapter already on display, John 2, without a new navigation.
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on John 2"))) << PaneText().toStdString();

    // Each way the main page moves (next chapter, a parallel command, going back, switching tabs)
    // must take the pane along.
    Fixture.Trigger("miNextChapter");
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on John 3")));
    Window->ProcessCommand("go canon66+other66 1 1"); // a parallel page follows its leading module
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on Genesis 1")));
    Fixture.Trigger("miGoBack");
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on John 3")));

    // The new window opens as a tab: Ctrl+Tab below returns to the first one. The pane follows
    // whichever tab is active.
    Fixture.Trigger("miNewWindow");
    Window->ProcessCommand("go canon66 52 1"); // Romans: the commentary's 45th book
    // Book 52 of canon66 must resolve by book to the commentary's n45.htm, not by the number 52.
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on Romans 1"))) << PaneText().toStdString();
    // The first tab still holds John 3, and the pane must go back to it when that tab is active
    // again.
    QTest::keyClick(ViewerOf(*Window), Qt::Key_Tab, Qt::ControlModifier); // back to the first tab
    EXPECT_TRUE(StartsWith(Shown(), "go canon66 43 3 ")) << Shown();
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on John 3")));
    // other66 numbers Romans 45 like the commentary, so here the numbers match directly.
    Window->ProcessCommand("go other66 45 1"); // Romans after Acts in the Bible too
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on Romans 1")));

    TogglePane();
    EXPECT_FALSE(PaneShown());
    EXPECT_FALSE(Fixture.Find<QAction>("miCompanion")->isChecked());
}

TEST_F(CompanionTest, AChapterWithoutNotesSaysSoInTheInterfaceLanguage) {
    TogglePane();
    // These three rows reach "no notes" in different ways: an empty chapter, a missing book file,
    // and a Bible whose book 1 is Matthew.
    const struct {
        const char* Name;
        std::string Command;
    } rows[] = {
        {"a chapter the commentary has without notes", "go canon66 43 1"},
        {"a book whose file the commentary lacks", "go canon66 2 1"},
        {"the Matthew of a New Testament Bible", "go ntonly 1 1"}, // n40.htm is missing too
    };
    // The window starts in Russian, so each row must show the Russian message and none of the
    // notes.
    for (const auto& row : rows) {
        Window->ProcessCommand(row.Command);
        EXPECT_TRUE(PaneText().contains(QStringLiteral("К этой главе примечаний нет."))) << row.Name;
        EXPECT_FALSE(PaneText().contains(QStringLiteral("Note on"))) << row.Name;
    }
    // Choosing English from the language menu must redraw the pane's message without any
    // navigation.
    for (QAction* item : Fixture.Find<QMenu>("miLanguage")->actions())
        if (item->text() == QStringLiteral("English"))
            item->trigger();
    EXPECT_TRUE(PaneText().contains(QStringLiteral("No notes on this chapter."))) << PaneText().toStdString();
    // The menu item's caption also comes from the chosen language.
    EXPECT_EQ(Fixture.Find<QAction>("miCompanion")->text(), QStringLiteral("Commentary beside the text"));
}

TEST_F(CompanionTest, ALinkOfThePaneOpensInTheMainPage) {
    Window->ProcessCommand("go canon66 43 3");
    TogglePane();
    // The pane's link to John 3:2 opens in the main page. The pane stays on John 3 because the
    // chapter is unchanged.
    ASSERT_TRUE(ClickLinkIn(Pane(), QStringLiteral("the second verse")));
    EXPECT_TRUE(StartsWith(Shown(), "go canon66 43 3 2 ")) << Shown();
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on John 3"))); // the pane stays

    Window->ProcessCommand("go canon66 1 1");
    // From the Genesis 1 notes, the link to Genesis 1:3 opens the module the link names.
    ASSERT_TRUE(ClickLinkIn(Pane(), QStringLiteral("light")));
    EXPECT_TRUE(StartsWith(Shown(), "go canon66 1 1 3 ")) << Shown();
    // The module opened is canon66, the one named in the link.
    EXPECT_EQ(Window->OpenModule().ShortPath, "canon66");
}

TEST_F(CompanionTest, ABibleLinkOfThePaneOpensInTheParallelPageBeingRead) {
    TogglePane();
    const struct {
        const char* Name;
        const char* Page;
        const char* Link;
        const char* Shown;
    } rows[] = {
        {"the leading module linked", "go canon66+other66 43 3", "the second verse",
         "go canon66+other66 43 3 2 0 "},
        {"a range of verses", "go canon66+other66 43 3", "the first two", "go canon66+other66 43 3 1 2 "},
        {"the linked Bible second, the leading one numbering John 4th", "go ntonly+canon66 4 3",
         "the second verse", "go ntonly+canon66 4 3 2 0 "},
        {"the linked Bible not among the modules", "go ntonly+other66 4 3", "the second verse",
         "go ntonly+other66 4 3 2 0 "},
        // The New Testament has no Genesis: the linked Bible shows it alone.
        {"a book the leading module lacks", "go ntonly+other66 4 3", "the light of Genesis",
         "go canon66 1 1 3 0 "},
    };
    // For each row, the pane must first show John 3 notes, even when the leading module ntonly
    // numbers John 4. "go ntonly+other66 4 3" is therefore John 3.
    for (const auto& row : rows) {
        Window->ProcessCommand(row.Page);
        ASSERT_TRUE(PaneText().contains(QStringLiteral("Note on John 3"))) << row.Name;
        // When the leading module has the book, clicking keeps the parallel pair and the leading
        // module's numbering: the link's 43 3 2 becomes 4 3 2 under ntonly.
        ASSERT_TRUE(ClickLinkIn(Pane(), QString::fromUtf8(row.Link))) << row.Name;
        EXPECT_TRUE(StartsWith(Shown(), row.Shown)) << row.Name << ": " << Shown();
        // The module token of the window after the click must begin the expected command. This
        // shows that the window really switched to the modules recorded in history.
        EXPECT_TRUE(StartsWith(row.Shown, "go " + Window->ModuleToken() + " ")) << row.Name;
    }
    // The parallel page shows the verse of each module, the pane the notes on its chapter.
    Window->ProcessCommand("go ntonly+other66 4 3");
    ASSERT_TRUE(ClickLinkIn(Pane(), QStringLiteral("the second verse")));
    // After the link, the page is still a chapter page, not a page of the one verse.
    EXPECT_EQ(Window->PageKindShown(), TPageKind::Chapter);
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on John 3")));
}

TEST_F(CompanionTest, WidthShownStateAndCommentaryAreKeptAcrossARestart) {
    Window->ProcessCommand("go canon66 43 3");
    TogglePane();
    auto* chooser = Child<QComboBox>(*Window, "CompanionCB");
    ASSERT_EQ(chooser->count(), 1); // the commentaries only: no Bible, no book of other numbering
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Versaro Test Notes"));
    // The pane's width is measured before the drag, so the drag's effect can be checked.
    const int before = Child<QWidget>(*Window, "CompanionPane")->width();
    DragPaneEdge(-40);
    const int width = Child<QWidget>(*Window, "CompanionPane")->width();
    // Dragging the handle 40 pixels to the left widens the pane by exactly 40.
    EXPECT_EQ(width, before + 40);

    // Close writes the settings, which are read back as strings.
    Fixture.Close();
    EXPECT_EQ(Fixture.SettingsValue(".CompanionWidth"), std::to_string(width));
    EXPECT_EQ(Fixture.SettingsValue(".CompanionShown"), "1");
    EXPECT_EQ(Fixture.SettingsValue(".CompanionModule"), "notes");
    // Reopening restores the width, the shown state and the commentary. The pane also shows John
    // 3, because the main page reopens where it was.
    Window = &Fixture.Open();
    ASSERT_TRUE(PaneShown());
    EXPECT_EQ(Child<QWidget>(*Window, "CompanionPane")->width(), width);
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on John 3"))) << PaneText().toStdString();

    // A window made narrow keeps half its width for the page; wide again, the pane has its width back.
    const QSize wide = Window->size();
    // The window shrinks to its minimum size. qWait lets the resize and the layout events run
    // before the widths are read.
    Window->resize(Window->minimumSize());
    QTest::qWait(50);
    const auto* splitter = Child<QSplitter>(*Window, "ViewerSplitter");
    // At the narrow size the pane takes at most half the splitter's width.
    EXPECT_LE(Child<QWidget>(*Window, "CompanionPane")->width(), splitter->width() / 2);
    Window->resize(wide);
    QTest::qWait(50);
    // Widened again, the pane gets back the stored width, not the width it had when narrow.
    EXPECT_EQ(Child<QWidget>(*Window, "CompanionPane")->width(), width);
}

TEST_F(CompanionTest, TheChooserListsEveryCommentaryAndRemembersTheChoice) {
    // A second commentary is written. Its n43.htm then replaces the John file that WriteCommentary
    // gave it, so its John 3 note differs. Close and Open make the window find it.
    WriteCommentary(Fixture, "morenotes", "Another Test Commentary");
    Fixture.WriteProgramFile("morenotes/n43.htm", "<h4>John 1</h4>\r\n<h4>John 2</h4>\r\n<h4>John 3</h4>\r\n"
                                                  "<p>Another note on John 3</p>\r\n");
    Fixture.Close();
    Window = &Fixture.Open();
    Window->ProcessCommand("go canon66 43 3");
    TogglePane();
    auto* chooser = Child<QComboBox>(*Window, "CompanionCB");
    // The chooser lists both commentaries and picks the one first by name: "Another..." sorts
    // before "Versaro...".
    ASSERT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Another Test Commentary")); // the first by name
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Another note on John 3")));
    // In Qt, setCurrentIndex does not emit activated. The test emits it itself to stand for the
    // reader's choice.
    chooser->setCurrentIndex(chooser->findText(QStringLiteral("Versaro Test Notes")));
    emit chooser->activated(chooser->currentIndex());
    EXPECT_TRUE(PaneText().contains(QStringLiteral("Note on John 3")));
    EXPECT_FALSE(PaneText().contains(QStringLiteral("Another note")));

    // The choice made in the chooser must survive a restart.
    Fixture.Close();
    Window = &Fixture.Open();
    EXPECT_EQ(Child<QComboBox>(*Window, "CompanionCB")->currentText(), QStringLiteral("Versaro Test Notes"));
}

TEST_F(CompanionTest, ACommentaryOpenedFromTheMenusOpensAtTheChapterBeingRead) {
    // The page is at verse 2 of John 3. The commentary opened from the menu must open at chapter
    // 3.
    Window->ProcessCommand("go canon66 43 3 2");
    ChooseBook(QStringLiteral("Versaro Test Notes"));
    EXPECT_TRUE(StartsWith(Shown(), "go notes 43 3 ")) << Shown();
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("Note on John 3")));

    // From the commentary back to a Bible of another order: the same chapter.
    for (QAction* item : Fixture.Find<QMenu>("miBibleModules")->actions())
        if (item->text() == QStringLiteral("Versaro Test Bible (Romans after Acts)"))
            item->trigger();
    EXPECT_TRUE(StartsWith(Shown(), "go other66 43 3 ")) << Shown();

    // A favourite too, from a book of the other order.
    Window->ProcessCommand("go other66 45 1"); // Romans
    // Favourite slot 0 is set to the commentary in the dialog and confirmed with OK. Ctrl+1 then
    // opens that favourite at the chapter being read.
    Fixture.Trigger("miHotKey");
    auto* first = Child<QComboBox>(*Window, SlotName("HotCB", 0));
    first->setCurrentIndex(first->findText(QStringLiteral("Versaro Test Notes")));
    Fixture.Find<QPushButton>("HotKeyOKButton")->click();
    QTest::keyClick(ViewerOf(*Window), Qt::Key_1, Qt::ControlModifier);
    // Romans is 45 in other66, and it opens the commentary's 45th book.
    EXPECT_TRUE(StartsWith(Shown(), "go notes 45 1 ")) << Shown();
    EXPECT_TRUE(Fixture.ViewerText().contains(QStringLiteral("Note on Romans 1")));

    // A book of its own numbering still opens at its beginning.
    ChooseBook(QStringLiteral("Letters to a Young Gardener"));
    // A book with its own numbering ignores the chapter being read and opens at 1 1 1.
    EXPECT_TRUE(StartsWith(Shown(), "go book 1 1 1 0 ")) << Shown();
}

} // namespace
} // namespace versaro
