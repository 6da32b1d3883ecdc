// Bookmarks: described in the memo panel, listed in the history panel, opened, deleted,
// and on disk as soon as they are confirmed.
#include "study_helpers.h"

#include "platform/text_convert.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace versaro {
namespace {

// A fresh window is opened for each test, so bookmarks, history and the bookmarks file begin
// empty. Fixture owns the window, and Window only points at it.
class BookmarksTest : public ::testing::Test {
protected:
    void SetUp() override { Window = &Fixture.Open(); }

    // Bookmarks the page shown with Ctrl+F6, confirming the description typed (or the default).
    void BookmarkPage(const char* description = nullptr) {
        // The same action as Ctrl+F6. The memo panel must be open before anything is typed into
        // it, or the keys would go elsewhere.
        Fixture.Trigger("miAddPassageBookmark");
        ASSERT_TRUE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
        // With no description, the default text the panel offers is confirmed as it stands.
        if (description != nullptr)
            TypeInMemoPanel(*Window, QString::fromUtf8(description));
        ClickMemoOK(*Window);
    }
    // Reads the rows as the list shows them. Rows show each entry without its "$$$" and command
    // part: the entry "TBO Ps23 Psalm $$$ go ..." shows as "TBO Ps23 Psalm".
    QStringList ListShown() const {
        QStringList items;
        for (int row = 0; row < Child<QListWidget>(*Window, "HistoryLB")->count(); ++row)
            items << Child<QListWidget>(*Window, "HistoryLB")->item(row)->text();
        return items;
    }
    // Reads the bookmarks file straight from the config folder, so checks see what was written at
    // confirmation and not at shut-down.
    std::string OnDisk() const { return Fixture.ReadConfigFile(BookmarksFile); }

    TWindowFixture Fixture;
    // Reassigned after each Fixture.Close() and Open(), because the window it pointed at is gone.
    TMainForm* Window = nullptr;
};

// The title grows with the verses the page holds. A chapter gives "John3", one verse "John3:7",
// two verses "John3:16,17" and three "John3:16-18". The default description is the first verse's
// opening words followed by "...".
TEST_F(BookmarksTest, ThePageShownDecidesTitleAndCommand) {
    struct Case {
        const char* Command;
        const char* Entry;
    };
    // Commands are recorded in a full form: "go other66 43 3" becomes "... 43 3 1 0", and "19 23 2
    // 2" keeps both numbers but is titled as the one verse "Ps23:2".
    const Case cases[] = {
        {"go other66 43 3", "TBO John3 John 3:1 the gate was opened early ... $$$ go other66 43 3 1 0"},
        {"go other66 43 3 7", "TBO John3:7 John 3:7 the bread was shared among ... $$$ go other66 43 3 7 0"},
        {"go other66 43 3 16 17",
         "TBO John3:16,17 John 3:16 the river ran quietly past ... $$$ go other66 43 3 16 17"},
        {"go other66 43 3 16 18",
         "TBO John3:16-18 John 3:16 the river ran quietly past ... $$$ go other66 43 3 16 18"},
        {"go other66 19 23 2 2",
         "TBO Ps23:2 Psalms 23:2 bright stars rose over the ... $$$ go other66 19 23 2 2"},
    };
    for (const Case& c : cases) {
        Window->ProcessCommand(c.Command);
        BookmarkPage();
        // IndexOf gives a negative number when the entry is absent.
        EXPECT_GE(Window->Bookmarks().IndexOf(c.Entry), 0) << c.Command;
        // On disk at once, before any shut-down.
        EXPECT_NE(OnDisk().find(std::string(c.Entry) + "\r\n"), std::string::npos) << c.Command;
    }
    // All five pages are distinct, so none of the five entries is merged with another.
    EXPECT_EQ(Window->Bookmarks().Count(), 5);
}

// Right-clicking "builder laid" on the page of verses 16-18 takes the description and label from
// verse 17. The entry still keeps the page's title and command.
TEST_F(BookmarksTest, TheContextMenuDescribesByTheVerseButRecordsThePage) {
    Window->ProcessCommand("go other66 43 3 16 18");
    RightClickOn(*Window, QStringLiteral("builder laid"));
    ChooseFromContextMenu(*Window, "miAddBookmark");
    ASSERT_TRUE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
    EXPECT_EQ(Child<QPlainTextEdit>(*Window, "Memo1")->toPlainText(),
              QStringLiteral("John 3:17 the builder laid one stone ..."));
    EXPECT_EQ(Child<QLabel>(*Window, "MemoPanelLabel")->text(),
              QStringLiteral("Поставить закладку  \"John 3:17\""));

    // The line break and the double space are each written as one space, as the entry checked
    // below shows.
    TypeInMemoPanel(*Window, QStringLiteral("stones\nand  builders"));
    // Ctrl+Enter confirms like OK and closes the panel.
    QTest::keyClick(Child<QPlainTextEdit>(*Window, "Memo1"), Qt::Key_Return,
                    Qt::ControlModifier); // Ctrl+Enter is OK
    EXPECT_FALSE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
    // The file holds this one entry and nothing else.
    EXPECT_EQ(OnDisk(), ListFile({"TBO John3:16-18 stones and builders $$$ go other66 43 3 16 18"}));
}

// An other book's line may start with a number of its own, kept from the page's verse
// number by an empty element ("<b></b>1. Father of James", as Nave's has them); the verse
// number itself, right after the verse sign, is still cut.
TEST_F(BookmarksTest, TheDescriptionKeepsANumberTheLineStartsWith) {
    // A module with one book and one chapter. Its first verse begins with an empty element
    // followed by "1.", and its second verse begins with the plain number "2".
    Fixture.WriteProgramFile("topics/versaro.ini", "BibleName=Topics\r\nBibleShortName=TT\r\nBible=n\r\n"
                                                   "ChapterSign=<h4>\r\nVerseSign=<p>\r\nBookQty=1\r\n"
                                                   "PathName=j.htm\r\nFullName=J\r\nShortName=J\r\n"
                                                   "ChapterQty=1\r\n");
    Fixture.WriteProgramFile("topics/j.htm", "<h4>J 1</h4>\r\n<p><b></b>1. Father of James\r\n"
                                             "<p>2 Son of Alphaeus, one of the twelve apostles\r\n");
    // Close and reopen so that the new module is read.
    Fixture.Close();
    Window = &Fixture.Open();
    // The first verse keeps its "1." in the description. The second loses its verse number "2".
    const std::pair<const char*, const char*> pages[] = {
        {"go topics 1 1", "1. Father of James ..."},
        {"go topics 1 1 2", "Son of Alphaeus, one of the twelve ..."},
    };
    for (const auto& [command, description] : pages) {
        Window->ProcessCommand(command);
        Fixture.Trigger("miAddPassageBookmark");
        ASSERT_TRUE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
        EXPECT_EQ(Child<QPlainTextEdit>(*Window, "Memo1")->toPlainText().toStdString(), description)
            << command;
        // Cancel, so that each page is checked on its own and nothing is stored.
        Child<QPushButton>(*Window, "MemoCancelButton")->click();
    }
}

// Each row begins with no bookmarks, because the row before deletes its own. So Lines() must equal
// exactly the one entry the row made.
TEST_F(BookmarksTest, OnAWholeChapterPageTheContextMenuBookmarksTheChapterFromTheVerseUnderTheMouse) {
    const struct {
        const char* Page;
        const char* Verse; // the text right-clicked
        const char* Entry;
        int StartVerse; // where the bookmark opens
    } rows[] = {
        {"go other66 43 3", "[John 3:16]", "TBO John3:16 typed $$$ go other66 43 3 16 0", 16},
        {"go other66 43 3 7", "[John 3:12]", "TBO John3:12 typed $$$ go other66 43 3 12 0", 12},
        {"go other66 43 3 7", "[John 3:2]", "TBO John3:2 typed $$$ go other66 43 3 2 0", 2},
        // A page of some verses: the bookmark holds them, the verse is one of them.
        {"go other66 43 3 16 18", "[John 3:17]", "TBO John3:16-18 typed $$$ go other66 43 3 16 18", 16},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Verse);
        Window->ProcessCommand(row.Page);
        // The text in brackets is the verse reference shown on the page, under the mouse.
        RightClickOn(*Window, QString::fromLatin1(row.Verse));
        ChooseFromContextMenu(*Window, "miAddBookmark");
        ASSERT_TRUE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
        // The default description is selected: typing replaces it.
        EXPECT_EQ(Child<QPlainTextEdit>(*Window, "Memo1")->textCursor().selectedText(),
                  Child<QPlainTextEdit>(*Window, "Memo1")->toPlainText());
        QTest::keyClicks(Child<QPlainTextEdit>(*Window, "Memo1"), QStringLiteral("typed"));
        EXPECT_EQ(Child<QPlainTextEdit>(*Window, "Memo1")->toPlainText(), QStringLiteral("typed"));
        ClickMemoOK(*Window);
        // On a whole chapter, the bookmark takes the clicked verse as its own. On a page of verses
        // 16-18, it keeps the page's range.
        ASSERT_EQ(Window->Bookmarks().Lines(), std::vector<std::string>{row.Entry});

        // Moving to another chapter first shows that opening the bookmark really moves the page.
        Window->ProcessCommand("go other66 19 23");
        // F6 lists the bookmarks, and Return opens the current row, which is the only one.
        QTest::keyClick(ViewerOf(*Window), Qt::Key_F6);
        QTest::keyClick(Child<QListWidget>(*Window, "HistoryLB"), Qt::Key_Return);
        EXPECT_EQ(Window->OpenModule().CurrentChapter, 3);
        // Example: the row with [John 3:12] opens chapter 3 at verse 12. The range row opens at
        // 16, not at the 17 that was clicked.
        EXPECT_EQ(Window->VersesShown().Start, row.StartVerse);

        // Deleted from the list again, for the next row.
        QTest::keyClick(ViewerOf(*Window), Qt::Key_F6);
        // The list is opened again because opening an entry closed it. Delete removes the only
        // entry.
        QTest::keyClick(Child<QListWidget>(*Window, "HistoryLB"), Qt::Key_Delete);
        ASSERT_TRUE(Window->Bookmarks().Empty());
        // Esc closes the panel, which is still open after the delete.
        QTest::keyClick(Child<QListWidget>(*Window, "HistoryLB"), Qt::Key_Escape);
    }
}

// Esc in the memo and the Cancel button are tried one after the other. Neither stores anything,
// and the bookmarks file is never created.
TEST_F(BookmarksTest, EscAndCancelStoreNothing) {
    Window->ProcessCommand("go other66 43 3");
    Fixture.Trigger("miAddPassageBookmark");
    QTest::keyClick(Child<QPlainTextEdit>(*Window, "Memo1"), Qt::Key_Escape);
    EXPECT_FALSE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
    Fixture.Trigger("miAddPassageBookmark");
    Child<QPushButton>(*Window, "MemoCancelButton")->click();
    EXPECT_FALSE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
    EXPECT_TRUE(Window->Bookmarks().Empty());
    EXPECT_FALSE(Fixture.ConfigFileExists(BookmarksFile));
}

// "LOVE" equals "Love" without regard to case, so the entry already there stays and the new one is
// dropped. "Light" is a different description and is kept. Lines come back with Light before Love.
TEST_F(BookmarksTest, EqualBookmarksWithoutRegardToCaseAreOneAndOtherDescriptionsAreKept) {
    Window->ProcessCommand("go other66 43 3 16 18");
    BookmarkPage("Love");
    BookmarkPage("LOVE");
    BookmarkPage("Light");
    EXPECT_EQ(Window->Bookmarks().Lines(),
              (std::vector<std::string>{"TBO John3:16-18 Light $$$ go other66 43 3 16 18",
                                        "TBO John3:16-18 Love $$$ go other66 43 3 16 18"}));
    EXPECT_EQ(OnDisk(), ListFile({"TBO John3:16-18 Light $$$ go other66 43 3 16 18",
                                  "TBO John3:16-18 Love $$$ go other66 43 3 16 18"}));
}

// Three bookmarks in two modules. The canon66 one has its title in Cyrillic.
TEST_F(BookmarksTest, TheListOpensChosenEntriesAndDeleteRemovesThemAtOnce) {
    Window->ProcessCommand("go other66 43 3 16 18");
    BookmarkPage("John");
    Window->ProcessCommand("go other66 19 23");
    BookmarkPage("Psalm");
    Window->ProcessCommand("go canon66 1 2");
    BookmarkPage("Бытие");

    Fixture.Trigger("miBookmark"); // F6
    ASSERT_TRUE(Child<QFrame>(*Window, "HistoryPanel")->isVisible());
    // The panel is titled with the text of the F6 action.
    EXPECT_EQ(Child<QLabel>(*Window, "HistoryPanelLabel")->text(),
              Fixture.Find<QAction>("miBookmark")->text());
    EXPECT_EQ(ListShown(), (QStringList{QStringLiteral("TBO John3:16-18 John"),
                                        QStringLiteral("TBO Ps23 Psalm"), QStringLiteral("ТБК Быт2 Бытие")}));
    // The list opens with its first row selected.
    EXPECT_EQ(Child<QListWidget>(*Window, "HistoryLB")->currentRow(), 0);

    // Enter opens the chosen bookmark.
    Child<QListWidget>(*Window, "HistoryLB")->setCurrentRow(0);
    QTest::keyClick(Child<QListWidget>(*Window, "HistoryLB"), Qt::Key_Return);
    EXPECT_FALSE(Child<QFrame>(*Window, "HistoryPanel")->isVisible());
    // The opened page's history entry starts with the bookmarked command followed by "$$$".
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0).rfind("go other66 43 3 16 18 $$$", 0), 0u);

    // A double click does too.
    Fixture.Trigger("miBookmark");
    Child<QListWidget>(*Window, "HistoryLB")->setCurrentRow(1);
    QTest::mouseDClick(Child<QListWidget>(*Window, "HistoryLB")->viewport(), Qt::LeftButton, Qt::NoModifier,
                       Child<QListWidget>(*Window, "HistoryLB")
                           ->visualItemRect(Child<QListWidget>(*Window, "HistoryLB")->item(1))
                           .center());
    // The Psalm bookmark opens with its recorded form "19 23 1 0".
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0).rfind("go other66 19 23 1 0 $$$", 0), 0u);

    // Delete removes the last entry at once and selects the new last one.
    Fixture.Trigger("miBookmark");
    Child<QListWidget>(*Window, "HistoryLB")->setCurrentRow(2);
    // Deleting the last row selects the new last row, row 1. The panel stays open, and the file is
    // rewritten at once.
    QTest::keyClick(Child<QListWidget>(*Window, "HistoryLB"), Qt::Key_Delete);
    EXPECT_EQ(ListShown(),
              (QStringList{QStringLiteral("TBO John3:16-18 John"), QStringLiteral("TBO Ps23 Psalm")}));
    EXPECT_EQ(Child<QListWidget>(*Window, "HistoryLB")->currentRow(), 1);
    EXPECT_TRUE(Child<QFrame>(*Window, "HistoryPanel")->isVisible());
    EXPECT_EQ(OnDisk(), ListFile({"TBO John3:16-18 John $$$ go other66 43 3 16 18",
                                  "TBO Ps23 Psalm $$$ go other66 19 23 1 0"}));

    // F6 again closes the list.
    Fixture.Trigger("miBookmark");
    EXPECT_FALSE(Child<QFrame>(*Window, "HistoryPanel")->isVisible());
}

// The history list also shows in HistoryLB. There, Delete leaves the rows, the history and the
// bookmark all unchanged.
TEST_F(BookmarksTest, DeleteInTheHistoryListDeletesNothing) {
    Window->ProcessCommand("go other66 43 3 16 18");
    BookmarkPage("John");
    Window->ProcessCommand("go other66 19 23");
    const std::vector<std::string> history = Window->HistoryEntries().Lines();

    Fixture.Trigger("miHistory");
    ASSERT_TRUE(Child<QFrame>(*Window, "HistoryPanel")->isVisible());
    const int shown = Child<QListWidget>(*Window, "HistoryLB")->count();
    QTest::keyClick(Child<QListWidget>(*Window, "HistoryLB"), Qt::Key_Delete);
    EXPECT_EQ(Child<QListWidget>(*Window, "HistoryLB")->count(), shown);
    EXPECT_EQ(Window->HistoryEntries().Lines(), history);
    EXPECT_EQ(Window->Bookmarks().Count(), 1);
}

// With no bookmarks, F6 opens no list. Shift+click goes straight to the memo panel, whose label
// names the page's title.
TEST_F(BookmarksTest, AnEmptyListDoesNotOpenAndShiftClickBookmarksThePassage) {
    Window->ProcessCommand("go other66 43 3 16 18");
    Fixture.Trigger("miBookmark");
    EXPECT_FALSE(Child<QFrame>(*Window, "HistoryPanel")->isVisible());

    QTest::mouseClick(Child<QToolButton>(*Window, "BookmarkButton"), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(Child<QFrame>(*Window, "HistoryPanel")->isVisible());
    ASSERT_TRUE(Child<QFrame>(*Window, "MemoPanel")->isVisible());
    EXPECT_EQ(Child<QLabel>(*Window, "MemoPanelLabel")->text(),
              QStringLiteral("Поставить закладку  \"TBO John3:16-18\""));
    ClickMemoOK(*Window);

    // Shift+click never lists, even when there is something to list; a plain click does.
    QTest::mouseClick(Child<QToolButton>(*Window, "BookmarkButton"), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(Child<QFrame>(*Window, "HistoryPanel")->isVisible());
    Child<QPushButton>(*Window, "MemoCancelButton")->click();
    QTest::mouseClick(Child<QToolButton>(*Window, "BookmarkButton"), Qt::LeftButton);
    EXPECT_TRUE(Child<QFrame>(*Window, "HistoryPanel")->isVisible());
}

// Each row pairs what is typed with what the file must hold. After a restart, the list must show
// the typed text again.
TEST_F(BookmarksTest, DescriptionsKeepEveryLetterAndTheirDollarsAcrossARestart) {
    struct {
        const char* Typed;
        const char* Stored;
    } const rows[] = {
        // Cyrillic fits the code page byte for byte; other letters are kept as references.
        {"λόγος и свет", "&#955;&#972;&#947;&#959;&#962; \xE8 \xF1\xE2\xE5\xF2"},
        {"Génesis café", "G&#233;nesis caf&#233;"},
        // The first "$$$" of the line ends the description: one typed in it is written otherwise.
        {"price $$$ and $$$$ more", "price $$&#36; and $$&#36;$ more"},
        {"a typed &#945; stays", "a typed &#38;#945; stays"},
    };
    Window->ProcessCommand("go other66 43 3 16 18");
    for (const auto& row : rows) {
        BookmarkPage(row.Typed);
        EXPECT_NE(
            OnDisk().find(std::string("TBO John3:16-18 ") + row.Stored + " $$$ go other66 43 3 16 18\r\n"),
            std::string::npos)
            << row.Typed;
    }
    Fixture.Close();
    Window = &Fixture.Open();
    Window->ProcessCommand("go other66 19 23");
    Fixture.Trigger("miBookmark");
    const QStringList shown = ListShown();
    // Four rows typed, four entries listed, so none of them was merged as equal to another.
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(std::size(rows)));
    for (const auto& row : rows)
        EXPECT_TRUE(shown.contains(QStringLiteral("TBO John3:16-18 ") + QString::fromUtf8(row.Typed)))
            << row.Typed;

    // The bookmark with dollars in its description opens as any other.
    Child<QListWidget>(*Window, "HistoryLB")
        ->setCurrentRow(
            static_cast<int>(shown.indexOf(QStringLiteral("TBO John3:16-18 price $$$ and $$$$ more"))));
    // The "$$$" typed in the description does not cut the line early, so the command still opens.
    QTest::keyClick(Child<QListWidget>(*Window, "HistoryLB"), Qt::Key_Return);
    EXPECT_EQ(Window->HistoryEntries().FromNewest(0).rfind("go other66 43 3 16 18 $$$", 0), 0u);
}

// 200,000 lines are written in descending order, from "Ps200000" down to "Ps1", with verse n % 150
// + 1. Example: n = 7 gives "TBO Ps7 Note $$$ go other66 19 8".
TEST_F(BookmarksTest, AFileOf200000BookmarksLoadsSortedWithoutDuplicates) {
    std::vector<std::string> lines;
    for (int n = 200000; n > 0; --n)
        lines.push_back("TBO Ps" + std::to_string(n) + " Note $$$ go other66 19 " +
                        std::to_string(n % 150 + 1));
    // This line differs from the Ps7 line only in case. It must be dropped, which keeps the count
    // at 200,000.
    lines.push_back("tbo ps7 NOTE $$$ GO OTHER66 19 8"); // equal to one above without regard to case
    Fixture.Close();
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    Fixture.WriteConfigFile(BookmarksFile, bytes);
    Window = &Fixture.Open();
    ASSERT_EQ(Window->Bookmarks().Count(), 200000);
    // Each neighbour must compare strictly less under the list's collator. This proves the list is
    // sorted and holds no two equal entries.
    for (int i = 1; i < Window->Bookmarks().Count(); ++i)
        ASSERT_LT(Window->Bookmarks().Collator().Compare(Window->Bookmarks()[i - 1], Window->Bookmarks()[i]),
                  0);
    // The Ps7 entry is found after loading, with one of its two spellings gone.
    EXPECT_GE(Window->Bookmarks().IndexOf("TBO Ps7 Note $$$ go other66 19 8"), 0);
}

} // namespace
} // namespace versaro
