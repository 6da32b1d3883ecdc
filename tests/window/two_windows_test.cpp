// Two windows on one configuration folder, as when the program is started twice to read
// two translations side by side: neither throws away what the other added, changed or
// removed in the bookmarks, memos and history files.
#include "study_helpers.h"

#include "platform/file_lock.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace versaro {
namespace {

const std::string HistoryFile = "versaro_history_tester.ini";

const std::string SharedOne = "Shared one $$$ go other66 19 23 1 0";
const std::string SharedTwo = "Shared two $$$ go other66 43 3 7 0";
const std::string SharedThree = "Shared three $$$ go other66 43 3 16 18";

void CloseBoth(TWindowFixture& fixture, bool firstClosesFirst) {
    if (firstClosesFirst) {
        fixture.Close();
        fixture.CloseSecond();
    } else {
        fixture.CloseSecond();
        fixture.Close();
    }
}

// Bookmarks the page shown with Ctrl+F6, with the description typed.
void BookmarkPage(TMainForm& window, const char* description) {
    Child<QAction>(window, "miAddPassageBookmark")->trigger();
    ASSERT_TRUE(Child<QFrame>(window, "MemoPanel")->isVisible());
    TypeInMemoPanel(window, QString::fromUtf8(description));
    ClickMemoOK(window);
}

// Writes (or, empty, removes) the memo of the verse holding verseText on the page shown.
void WriteMemo(TMainForm& window, const char* verseText, const char* memo) {
    RightClickOn(window, QString::fromUtf8(verseText));
    ChooseFromContextMenu(window, "miAddMemo");
    ASSERT_TRUE(Child<QFrame>(window, "MemoPanel")->isVisible());
    TypeInMemoPanel(window, QString::fromUtf8(memo));
    ClickMemoOK(window);
}

// Deletes a bookmark in the bookmark list with the Delete key, the list staying open.
void DeleteBookmark(TMainForm& window, const std::string& entry) {
    Child<QAction>(window, "miBookmark")->trigger();
    ASSERT_TRUE(Child<QFrame>(window, "HistoryPanel")->isVisible());
    const int row = window.Bookmarks().IndexOf(entry);
    ASSERT_GE(row, 0) << entry;
    Child<QListWidget>(window, "HistoryLB")->setCurrentRow(row);
    QTest::keyClick(Child<QListWidget>(window, "HistoryLB"), Qt::Key_Delete);
}

QStringList BookmarksShown(const TMainForm& window) {
    QStringList items;
    for (int row = 0; row < Child<QListWidget>(window, "HistoryLB")->count(); ++row)
        items << Child<QListWidget>(window, "HistoryLB")->item(row)->text();
    return items;
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

// A history entry is the place's command, then its title after "$$$".
bool IsPlace(const std::string& entry, const std::string& command) {
    return entry == command || entry.rfind(command + " $$$", 0) == 0;
}

int PlaceCount(const std::vector<std::string>& history, const std::string& command) {
    return static_cast<int>(std::count_if(history.begin(), history.end(),
                                          [&](const std::string& entry) { return IsPlace(entry, command); }));
}

TEST(TwoWindows, EachKeepsTheOthersAdditionsAndNoDeletionComesBackInEitherClosingOrder) {
    for (const bool firstClosesFirst : {true, false}) {
        SCOPED_TRACE(firstClosesFirst ? "first window closes first" : "second window closes first");
        TWindowFixture fixture;
        fixture.WriteConfigFile(BookmarksFile, ListFile({SharedOne, SharedThree, SharedTwo}));
        fixture.WriteConfigFile(MemosFile, ListFile({"TBO John3:3 $$$shared memo"}));
        TMainForm& first = fixture.Open();
        TMainForm& second = fixture.OpenSecond();

        first.ProcessCommand("go other66 43 3");
        second.ProcessCommand("go other66 19 23");
        BookmarkPage(first, "from the first");
        BookmarkPage(second, "from the second");
        // The second window's write took in the first one's bookmark: its list shows it.
        Child<QAction>(second, "miBookmark")->trigger();
        EXPECT_TRUE(BookmarksShown(second).contains(QStringLiteral("TBO John3 from the first")));
        Child<QAction>(second, "miBookmark")->trigger();

        // Each deletes a bookmark the other still holds.
        DeleteBookmark(second, SharedTwo);
        DeleteBookmark(first, SharedOne);
        // The first window's list, refreshed by its deletion, shows the second one's
        // bookmark and no longer the one the second deleted.
        EXPECT_TRUE(BookmarksShown(first).contains(QStringLiteral("TBO Ps23 from the second")));
        EXPECT_EQ(first.Bookmarks().IndexOf(SharedTwo), -1);
        Child<QAction>(first, "miBookmark")->trigger();
        Child<QAction>(second, "miBookmark")->trigger();

        second.ProcessCommand("go other66 43 3");
        WriteMemo(first, "gate was opened", "first's memo");
        WriteMemo(second, "walked together", "second's memo");
        WriteMemo(first, "good Shepherd", ""); // removes the shared memo the second still holds
        // The second window's page shows the first one's memo once its own write took it in.
        WriteMemo(second, "bread was shared", "second's other memo");
        EXPECT_TRUE(ViewerOf(second)->toPlainText().contains(QStringLiteral("first's memo")));
        EXPECT_FALSE(ViewerOf(second)->toPlainText().contains(QStringLiteral("shared memo")));

        CloseBoth(fixture, firstClosesFirst);
        EXPECT_TRUE(fixture.MessagesSeen.isEmpty())
            << fixture.MessagesSeen.join(QStringLiteral("\n")).toStdString();
        EXPECT_EQ(fixture.ReadConfigFile(BookmarksFile),
                  ListFile({"Shared three $$$ go other66 43 3 16 18",
                            "TBO John3 from the first $$$ go other66 43 3 1 0",
                            "TBO Ps23 from the second $$$ go other66 19 23 1 0"}));
        EXPECT_EQ(fixture.ReadConfigFile(MemosFile),
                  ListFile({"TBO John3:1 $$$first's memo", "TBO John3:10 $$$second's memo",
                            "TBO John3:7 $$$second's other memo"}));
        // Both windows' places are in the history, the last window's place newest.
        const std::vector<std::string> history = Lines(fixture.ReadConfigFile(HistoryFile));
        EXPECT_EQ(PlaceCount(history, "go other66 19 23 1 0"), 1) << fixture.ReadConfigFile(HistoryFile);
        EXPECT_EQ(PlaceCount(history, "go other66 43 3 1 0"), 1) << fixture.ReadConfigFile(HistoryFile);
    }
}

TEST(TwoWindows, TheSameVersesMemoEditedInBothKeepsTheLaterWriteForThatVerseOnly) {
    for (const bool firstClosesFirst : {true, false}) {
        SCOPED_TRACE(firstClosesFirst ? "first window closes first" : "second window closes first");
        TWindowFixture fixture;
        fixture.WriteConfigFile(MemosFile, ListFile({"TBO John3:1 $$$one", "TBO John3:10 $$$ten"}));
        TMainForm& first = fixture.Open();
        TMainForm& second = fixture.OpenSecond();
        first.ProcessCommand("go other66 43 3");
        second.ProcessCommand("go other66 43 3");

        WriteMemo(first, "walked together", "first's ten");
        WriteMemo(second, "gate was opened", "second's one");
        EXPECT_EQ(fixture.ReadConfigFile(MemosFile),
                  ListFile({"TBO John3:1 $$$second's one", "TBO John3:10 $$$first's ten"}));
        // Later, the first window edits verse 1 too: its write wins for that verse.
        WriteMemo(first, "gate was opened", "first's one");
        EXPECT_TRUE(ViewerOf(first)->toPlainText().contains(QStringLiteral("first's ten")));

        CloseBoth(fixture, firstClosesFirst);
        EXPECT_EQ(fixture.ReadConfigFile(MemosFile),
                  ListFile({"TBO John3:1 $$$first's one", "TBO John3:10 $$$first's ten"}));
    }
}

TEST(TwoWindows, TheHistoryFileKeepsTheOthersPlacesAndTheLastWindowsNewest) {
    TWindowFixture fixture;
    fixture.WriteConfigFile(HistoryFile, ListFile({"go other66 1 1 1 0 $$$TBO, Genesis 1",
                                                   "go other66 1 2 1 0 $$$TBO, Genesis 2"}));
    TMainForm& first = fixture.Open();
    TMainForm& second = fixture.OpenSecond();
    first.ProcessCommand("go other66 19 23");
    second.ProcessCommand("go other66 43 3");
    second.ProcessCommand("go other66 1 1"); // an old place shown again
    fixture.CloseSecond();
    fixture.Close();
    const std::vector<std::string> history = Lines(fixture.ReadConfigFile(HistoryFile));
    const std::string shown = fixture.ReadConfigFile(HistoryFile);
    EXPECT_EQ(PlaceCount(history, "go other66 1 2 1 0"), 1) << shown;
    EXPECT_EQ(PlaceCount(history, "go other66 43 3 1 0"), 1) << shown;
    EXPECT_EQ(PlaceCount(history, "go other66 1 1 1 0"), 1) << shown;
    // The first window closed last: its place is the newest.
    ASSERT_FALSE(history.empty());
    EXPECT_TRUE(IsPlace(history.back(), "go other66 19 23 1 0")) << shown;
}

// Run by the test below in a process of its own; skipped in a normal run.
TEST(TwoWindowsCrashChild, TakesTheBookmarksLockAndIsKilled) {
    const QStringList folders = qEnvironmentVariable("VERSARO_CHILD_FOLDERS").split(QLatin1Char('\n'));
    if (folders.size() != 3)
        GTEST_SKIP() << "run by TwoWindows.ALockLeftByADeadProcessIsTakenOver";
    const TFileLock lock(folders[1].toStdString() + BookmarksFile);
    KillThisProcess();
}

TEST(TwoWindows, ALockLeftByADeadProcessIsTakenOver) {
    TWindowFixture fixture;
    ASSERT_TRUE(
        RunKilledChild(fixture, QStringLiteral("TwoWindowsCrashChild.TakesTheBookmarksLockAndIsKilled")));
    ASSERT_TRUE(fixture.ConfigFileExists(BookmarksFile + ".lock"));

    TMainForm& window = fixture.Open();
    window.ProcessCommand("go other66 19 23");
    BookmarkPage(window, "after the crash");
    EXPECT_TRUE(fixture.MessagesSeen.isEmpty())
        << fixture.MessagesSeen.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(fixture.ReadConfigFile(BookmarksFile),
              ListFile({"TBO Ps23 after the crash $$$ go other66 19 23 1 0"}));
    // Released after the write: nothing is left to be taken over.
    EXPECT_FALSE(fixture.ConfigFileExists(BookmarksFile + ".lock"));
}

TEST(TwoWindows, AListFileSpoiltWhileTheWindowRunsIsNeverWrittenOver) {
    TWindowFixture fixture;
    fixture.Answer = [](const QString&) { return false; }; // Discard at shut-down
    TMainForm& window = fixture.Open();
    window.ProcessCommand("go other66 19 23");
    const std::string spoilt("TBO Ps23 x $$$ go other66 19 23 1 0\r\n\x01\x02 garbage", 47);
    fixture.WriteConfigFile(BookmarksFile, spoilt);
    BookmarkPage(window, "new one");
    ASSERT_EQ(fixture.MessagesSeen.size(), 1);
    EXPECT_TRUE(fixture.MessagesSeen[0].contains(QString::fromStdString(BookmarksFile)));
    fixture.Close();
    EXPECT_EQ(fixture.ReadConfigFile(BookmarksFile), spoilt);
}

} // namespace
} // namespace versaro
