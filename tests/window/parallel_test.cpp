// Several Bibles side by side: a "go" command whose module token joins folders by "+" shows
// a row per verse and a column per module, and moving, tabs, history and bookmarks keep it.
#include "platform/code_page.h"
#include "tests/window/study_helpers.h"
#include "tests/window/window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextLayout>
#include <QTextTable>

#include <string>
#include <vector>

namespace versaro {
namespace {

// Fixture that opens one main window per test; its helpers read the viewer's QTextDocument as a
// list of tables, so every check goes through the page as it was laid out rather than through the
// command parser.
class ParallelTest : public ::testing::Test {
protected:
    // Window points into the fixture. Any test that calls Fixture.Close() must take the pointer
    // again from Fixture.Open() before using the window.
    void SetUp() override { Window = &Fixture.Open(); }

    // The rows the page shows, each a table of its own: headings, then a row per verse; none
    // on a single module's page.
    std::vector<QTextTable*> Rows() const {
        // Each block of the document is visited in order. Blocks outside any table give null and
        // are skipped; consecutive blocks of one table add it only once, because each table is
        // compared with the last one pushed.
        std::vector<QTextTable*> rows;
        QTextDocument* page = ViewerOf(*Window)->document();
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
            if (QTextTable* table = QTextCursor(block).currentTable();
                table && (rows.empty() || rows.back() != table))
                rows.push_back(table);
        return rows;
    }
    // The headings' row, or null for a single module's page.
    QTextTable* Table() const {
        // The list is rebuilt on every call, so a table pointer taken before a new command is not
        // reused by later checks.
        const std::vector<QTextTable*> rows = Rows();
        return rows.empty() ? nullptr : rows.front();
    }

    // Here row picks a table from Rows(), not a row inside it, and the cell is always that table's
    // row 0. Row 0 is the headings and row 1 is the first verse. at() throws std::out_of_range
    // when the page has fewer tables.
    QString CellText(int row, int column) const {
        QTextTable* table = Rows().at(static_cast<std::size_t>(row));
        QTextCursor from = table->cellAt(0, column).firstCursorPosition();
        // The selection runs from the cell's first cursor position to its last, so it covers every
        // block of the cell. Qt's selectedText() gives paragraph breaks as U+2029 rather than
        // newlines.
        from.setPosition(table->cellAt(0, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return from.selectedText();
    }

    // Newest history entry as a std::string. Tests compare only a prefix that ends in a space, so
    // whatever the history keeps after the verse does not matter.
    std::string Shown() const { return std::string(Window->HistoryEntries().FromNewest(0)); }

    TWindowFixture Fixture;
    TMainForm* Window = nullptr;
};

TEST_F(ParallelTest, EachCommandShowsItsModulesVerseByVerse) {
    const QString russianName = QStringLiteral("Тестовая Библия (канонический порядок)");
    const struct {
        const char* Name;
        std::string Command;
        int Columns;            // 0: a single module's page
        const char* FirstVerse; // in every column that has the book
        int Empty;              // columns without the book
        const char* Stored;     // the command as the history keeps it
    } rows[] = {
        {"two modules, two code pages, two book orders", "go canon66+other66 52 1", 2, "[Rom 1:1]", 0,
         "go canon66+other66 52 1 "},
        {"four modules", "go canon66+other66+ntonly+canon66 52 1", 4, "[Rom 1:1]", 0,
         "go canon66+other66+ntonly+canon66 52 1 "},
        {"a book one module lacks leaves its column empty", "go canon66+ntonly 1 1", 2, "[Gen 1:1]", 1,
         "go canon66+ntonly 1 1 "},
        {"the leading module's numbering leads", "go other66+canon66 45 1", 2, "[Rom 1:1]", 0,
         "go other66+canon66 45 1 "},
    };
    // Every command runs in the same window, so the newest history entry is always the command of
    // the current row.
    for (const auto& row : rows) {
        Window->ProcessCommand(row.Command);
        // MessagesSeen is never cleared in this test, so one unexpected message fails this row and
        // every row after it.
        EXPECT_TRUE(Fixture.MessagesSeen.isEmpty()) << row.Name;
        QTextTable* table = Table();
        ASSERT_NE(table, nullptr) << row.Name;
        // The headings table and every verse table must have the same number of cells. This is the
        // check that a module lacking the book still keeps its column.
        for (QTextTable* verseRow : Rows()) // every row has a cell for each module
            EXPECT_EQ(verseRow->columns(), row.Columns) << row.Name;
        int empty = 0;
        // Columns are counted from the first verse row (CellText row 1). For "go canon66+ntonly 1
        // 1", ntonly has no book 1, so its cell is empty and empty ends at 1.
        for (int column = 0; column < table->columns(); ++column) {
            const QString first = CellText(1, column);
            if (first.isEmpty())
                ++empty;
            else
                EXPECT_TRUE(first.contains(QLatin1String(row.FirstVerse))) << row.Name << " " << column;
        }
        EXPECT_EQ(empty, row.Empty) << row.Name;
        // Stored ends in a space, so "go canon66 52 1" cannot pass as a prefix of "go canon66 52
        // 10".
        EXPECT_TRUE(StartsWith(Shown(), row.Stored)) << row.Name << ": " << Shown();
    }
    // Each heading in its own letters, and the captions name every module.
    Window->ProcessCommand("go canon66+other66 52 1");
    // Caption and tab text both carry the modules' short names joined by "+" in command order,
    // followed by a space.
    EXPECT_TRUE(Window->windowTitle().contains(QStringLiteral("ТБК+TBO ")))
        << Window->windowTitle().toStdString();
    const auto* tabs = Child<QTabBar>(*Window, "MainTabs");
    EXPECT_TRUE(tabs->tabText(tabs->currentIndex()).startsWith(QStringLiteral("ТБК+TBO ")));
    // Heading cells hold each module's full name, in that module's own letters.
    EXPECT_EQ(CellText(0, 0), russianName);
    EXPECT_EQ(CellText(0, 1), QStringLiteral("Versaro Test Bible (Romans after Acts)"));
}

TEST_F(ParallelTest, AHeadingNeverSplitsAWordHoweverNarrowThePage) {
    // The fixture is closed and the ini written before reopening, so the window starts with the
    // larger font size.
    Fixture.Close();
    Fixture.WriteConfigFile("versaro.ini", "tester.DefFontSize = 14\r\n");
    Window = &Fixture.Open();
    Window->ProcessCommand("go canon66+other66+ntonly 43 3");
    const QString russianName = QStringLiteral("Тестовая Библия (канонический порядок)");
    ASSERT_EQ(CellText(0, 0), russianName);
    // The starting size is kept so that the full headings can be checked again after the narrow
    // layout.
    const QSize wide = Window->size();

    // The commentary beside the page in the smallest window: a column narrower than a word.
    QTest::keyClick(Window, Qt::Key_F3, Qt::ControlModifier);
    Window->resize(Window->minimumSize());
    // Lets the resize and panel events run before the layout is read.
    QTest::qWait(50);
    // documentSize() forces the document to be laid out, so each block's QTextLayout holds its
    // lines; the value itself is not used.
    ViewerOf(*Window)->document()->documentLayout()->documentSize();
    QTextTable* headings = Table();
    ASSERT_NE(headings, nullptr);
    // Only the first block of each heading cell is checked.
    for (int column = 0; column < headings->columns(); ++column) {
        const QTextTableCell cell = headings->cellAt(0, column);
        const QTextBlock block = cell.firstCursorPosition().block();
        const QString text = block.text();
        QTextLayout* lines = block.layout();
        EXPECT_FALSE(text.isEmpty()) << column;
        for (int line = 0; line + 1 < lines->lineCount(); ++line) {
            const int end = lines->lineAt(line).textStart() + lines->lineAt(line).textLength();
            EXPECT_FALSE(end > 0 && end < text.size() && text[end - 1].isLetterOrNumber() &&
                         text[end].isLetterOrNumber())
                << column << ": " << text.toStdString() << " split after " << end;
        }
    }
    // At this width the heading falls back to the module's short name, and it is shown whole
    // rather than broken.
    EXPECT_EQ(CellText(0, 0), QStringLiteral("ТБК")); // the short name, whole
    EXPECT_TRUE(StartsWith(Shown(), "go canon66+other66+ntonly 43 3 ")) << Shown();

    // The page as wide as at first: the full names are back.
    Window->resize(wide);
    // The same Ctrl+F3 closes the panel again. The wait lets the relayout finish before the
    // heading is read.
    QTest::keyClick(Window, Qt::Key_F3, Qt::ControlModifier);
    QTest::qWait(50);
    EXPECT_EQ(CellText(0, 0), russianName);
}

TEST_F(ParallelTest, AMissingModuleIsNamedAndTheOthersAreShown) {
    // The unknown module is reported once by name, and the page and history are rebuilt without
    // it. With one module left, no table is drawn.
    Window->ProcessCommand("go canon66+nosuch 43 3");
    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(Fixture.MessagesSeen[0].contains(QStringLiteral("nosuch")));
    EXPECT_EQ(Table(), nullptr); // the first alone, as a single module's page
    EXPECT_TRUE(StartsWith(Shown(), "go canon66 43 3 "));

    Fixture.MessagesSeen.clear();
    // A module that is not a Bible is dropped just like a missing one. The other two still make a
    // two-column page, and the stored command leaves out "book".
    Window->ProcessCommand("go canon66+book+other66 43 3"); // a book is no Bible
    ASSERT_EQ(Fixture.MessagesSeen.size(), 1);
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->columns(), 2);
    EXPECT_TRUE(StartsWith(Shown(), "go canon66+other66 43 3 "));
}

TEST_F(ParallelTest, MovingTabsBookmarksAndARestartKeepEveryColumn) {
    Window->ProcessCommand("go canon66+other66 43 2");
    // Moving to the next chapter keeps every module: the history moves from 43 2 to 43 3 with both
    // folders.
    Fixture.Trigger("miNextChapter");
    EXPECT_TRUE(StartsWith(Shown(), "go canon66+other66 43 3 "));
    ASSERT_NE(Table(), nullptr);
    // Row 1, column 1 is other66's first verse of the new chapter.
    EXPECT_TRUE(CellText(1, 1).contains(QLatin1String("[John 3:1]")));

    Child<QAction>(*Window, "miAddPassageBookmark")->trigger();
    TypeInMemoPanel(*Window, QStringLiteral("side by side"));
    ClickMemoOK(*Window);
    // The bookmark file keeps the whole parallel command after its "$$$" marker.
    EXPECT_NE(Fixture.ReadConfigFile(BookmarksFile).find("$$$ go canon66+other66 43 3"), std::string::npos);

    // A new tab with a single-module page; the Ctrl+Tab that follows must bring back the first
    // tab's parallel page and history.
    Fixture.Trigger("miNewWindow");
    Window->ProcessCommand("go canon66 1 1");
    QTest::keyClick(ViewerOf(*Window), Qt::Key_Tab, Qt::ControlModifier); // back to the first tab
    EXPECT_TRUE(StartsWith(Shown(), "go canon66+other66 43 3 ")) << Shown();
    ASSERT_NE(Table(), nullptr);

    Fixture.Close();
    Window = &Fixture.Open();
    // The last address saved at close is the parallel command, and the reopened window shows it
    // with both columns.
    EXPECT_TRUE(StartsWith(Window->ReaderSettings().LastAddress, "go canon66+other66 43 3 "));
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->columns(), 2);
}

TEST_F(ParallelTest, ACopiedVerseHoldsEveryColumnNamedByItsModule) {
    Window->ProcessCommand("go canon66+other66 52 1");
    // The context menu is opened on the verse's text in the first column, but the copied result
    // holds every column.
    RightClickOn(*Window, QStringLiteral("[Rom 1:2]"));
    ChooseFromContextMenu(*Window, "miCopyVerse");
    // One line per module, in command order. Each line starts with the module's short name and the
    // verse number.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ТБК 2 "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String("[Rom 1:2]")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("TBO 2 "))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QLatin1String("[Rom 1:2]")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(":2)"))) << lines[1].toStdString();
}

TEST_F(ParallelTest, ASingleModuleCommandShowsTheSamePageAsBefore) {
    Window->ProcessCommand("go canon66 43 3");
    // Showing a parallel page in between must leave nothing behind: the same single-module command
    // gives the same viewer text and no table.
    const QString single = Fixture.ViewerText();
    Window->ProcessCommand("go canon66+other66 43 3");
    Window->ProcessCommand("go canon66 43 3");
    EXPECT_EQ(Fixture.ViewerText(), single);
    EXPECT_EQ(Table(), nullptr);
}

TEST_F(ParallelTest, ThePanelChoosesTheBiblesBesideTheOpenOneAndRemembersThem) {
    const QString western = QStringLiteral("Versaro Test Bible (Romans after Acts)");
    // The trailing "2" after the chapter must still be in the command the panel builds.
    Window->ProcessCommand("go canon66 43 3 2");
    QTest::keyClick(Window, Qt::Key_F9, Qt::ControlModifier);
    ASSERT_TRUE(Fixture.Find<QFrame>("ParallelPanel")->isVisible());
    // Index 0 of each combo box means no module; the panel's modules come after the open one.
    auto* first = Fixture.Find<QComboBox>("ParallelCB1");
    EXPECT_EQ(first->currentIndex(), 0); // nothing chosen yet
    first->setCurrentIndex(first->findText(western));
    Fixture.Find<QPushButton>("ParallelOKButton")->click();
    EXPECT_FALSE(Fixture.Find<QFrame>("ParallelPanel")->isVisible());
    // OK hides the panel and issues a command with the chosen folder joined after the open module.
    // The rest of the address, including "2", is kept.
    EXPECT_TRUE(StartsWith(Shown(), "go canon66+other66 43 3 2")) << Shown();
    ASSERT_NE(Table(), nullptr);

    // After a restart on a single page, the panel offers the last choice again.
    Window->ProcessCommand("go canon66 43 3");
    Fixture.Close();
    // Only the modules beside the open one are saved, not the open one itself.
    EXPECT_EQ(Fixture.SettingsValue(".ParallelModules"), "other66");
    Window = &Fixture.Open();
    QTest::keyClick(Window, Qt::Key_F9, Qt::ControlModifier);
    first = Fixture.Find<QComboBox>("ParallelCB1");
    // After restart, the first combo box is preselected from that setting, and the second stays at
    // "nothing".
    EXPECT_EQ(first->currentText(), western);
    EXPECT_EQ(Fixture.Find<QComboBox>("ParallelCB2")->currentIndex(), 0);

    // Nothing chosen: the open Bible alone.
    first->setCurrentIndex(0);
    Fixture.Find<QPushButton>("ParallelOKButton")->click();
    EXPECT_EQ(Table(), nullptr);
    EXPECT_TRUE(StartsWith(Shown(), "go canon66 43 3 ")) << Shown();

    // A book that is no Bible has nothing to set beside.
    Window->ProcessCommand("go book 1 1");
    // With a non-Bible module open, the menu item for the panel is disabled.
    EXPECT_FALSE(Fixture.Find<QAction>("miParallel")->isEnabled());
}

} // namespace
} // namespace versaro
