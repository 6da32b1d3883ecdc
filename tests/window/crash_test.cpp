// A bookmark or a memo the reader confirmed is on disk at once: a crash right after the
// click loses nothing.
#include "tests/window/study_helpers.h"
#include "tests/window/window_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace versaro {
namespace {

struct TConfirmedEntry {
    const char* Name;
    std::function<void(TMainForm&)> Confirm; // what the reader does before the crash
    std::string File;
    std::string OnDisk;
    std::function<int(const TMainForm&)> Count; // entries the window lists after a restart
};

const TConfirmedEntry ConfirmedEntries[] = {
    {"Bookmark",
     [](TMainForm& window) {
         window.ProcessCommand("go other66 43 3 16 18");
         Child<QAction>(window, "miAddPassageBookmark")->trigger();
         TypeInMemoPanel(window, QStringLiteral("kept"));
         ClickMemoOK(window);
     },
     BookmarksFile, ListFile({"TBO John3:16-18 kept $$$ go other66 43 3 16 18"}),
     [](const TMainForm& window) { return window.Bookmarks().Count(); }},
    {"Memo",
     [](TMainForm& window) {
         window.ProcessCommand("go other66 43 3");
         RightClickOn(window, QStringLiteral("good Shepherd"));
         ChooseFromContextMenu(window, "miAddMemo");
         TypeInMemoPanel(window, QStringLiteral("kept"));
         ClickMemoOK(window);
     },
     MemosFile, ListFile({"TBO John3:3 $$$kept"}),
     [](const TMainForm& window) { return window.Memos().Count(); }},
};

// Names the case in test lists instead of dumping its bytes.
void PrintTo(const TConfirmedEntry& entry, std::ostream* out) {
    *out << entry.Name;
}

class CrashChild : public ::testing::TestWithParam<TConfirmedEntry> {};
class CrashTest : public ::testing::TestWithParam<TConfirmedEntry> {};

std::string EntryName(const ::testing::TestParamInfo<TConfirmedEntry>& info) {
    return info.param.Name;
}

// Run by CrashTest in a process of its own; skipped in a normal run.
TEST_P(CrashChild, ConfirmsAndIsKilled) {
    std::unique_ptr<TMainForm> window = OpenChildWindow();
    if (!window)
        GTEST_SKIP() << "run by CrashTest";
    GetParam().Confirm(*window);
    KillThisProcess();
}

TEST_P(CrashTest, WhatWasConfirmedBeforeACrashIsOnDisk) {
    TWindowFixture fixture;
    const QString child = QStringLiteral("Lists/CrashChild.ConfirmsAndIsKilled/") + GetParam().Name;
    ASSERT_TRUE(RunKilledChild(fixture, child));
    EXPECT_EQ(fixture.ReadConfigFile(GetParam().File), GetParam().OnDisk);
    EXPECT_EQ(GetParam().Count(fixture.Open()), 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, CrashChild, ::testing::ValuesIn(ConfirmedEntries), EntryName);
INSTANTIATE_TEST_SUITE_P(Lists, CrashTest, ::testing::ValuesIn(ConfirmedEntries), EntryName);

} // namespace
} // namespace versaro
