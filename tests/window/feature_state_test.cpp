// The window's feature state without widgets: the history list, the tab list and the
// drafts of the memo editor.
#include "window/editor_drafts.h"
#include "window/history_list.h"
#include "window/tab_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versaro {
namespace {

// Builds count distinct lines; line i names Genesis chapter i + 1. Being distinct, none of them
// merge as duplicates.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back("go kjv 1 " + std::to_string(i + 1) + " 1 0 $$$KJV, Genesis " +
                          std::to_string(i + 1));
    return entries;
}

// The third line equals the first apart from letter case. So the first leaves and the new spelling
// is kept at the end.
TEST(HistoryList, PlaceShownAgainMovesToTheEndWithoutRegardToCase) {
    THistoryList history;
    history.Add("go kjv 1 1 1 0 $$$KJV, Genesis 1");
    history.Add("go kjv 2 1 1 0 $$$KJV, Exodus 1");
    history.Add("GO KJV 1 1 1 0 $$$kjv, genesis 1");
    EXPECT_EQ(history.Lines(), (std::vector<std::string>{"go kjv 2 1 1 0 $$$KJV, Exodus 1",
                                                         "GO KJV 1 1 1 0 $$$kjv, genesis 1"}));
    // FromNewest(0) is the last of Lines(); higher indexes go back in time.
    EXPECT_EQ(history.FromNewest(0), "GO KJV 1 1 1 0 $$$kjv, genesis 1");
    EXPECT_EQ(history.FromNewest(1), "go kjv 2 1 1 0 $$$KJV, Exodus 1");
}

TEST(HistoryList, FullListLetsTheOldestGo) {
    THistoryList history;
    // A full list plus one new line drops the oldest, full[0], so full[1] becomes the front.
    const std::vector<std::string> full = Numbered(THistoryList::MaxEntries);
    history.Assign(full);
    history.Add("go kjv 40 1 1 0 $$$KJV, Matthew 1");
    ASSERT_EQ(history.Count(), THistoryList::MaxEntries);
    EXPECT_EQ(history.Lines().front(), full[1]);
    // A place already listed only moves: nothing else is lost.
    history.Add(full[5]);
    EXPECT_EQ(history.Count(), THistoryList::MaxEntries);
    EXPECT_EQ(history.Lines().front(), full[1]);
}

TEST(HistoryList, OverlongFileKeepsItsNewestEntries) {
    THistoryList history;
    // 900 lines exceed MaxEntries, so only the last MaxEntries are kept. The front is lines[900 -
    // MaxEntries] and the newest is lines[899].
    const std::vector<std::string> lines = Numbered(900);
    history.Assign(lines);
    ASSERT_EQ(history.Count(), THistoryList::MaxEntries);
    EXPECT_EQ(history.Lines().front(), lines[900 - THistoryList::MaxEntries]);
    EXPECT_EQ(history.FromNewest(0), lines.back());
}

TEST(HistoryList, SearchResultPagesAreNotSaved) {
    THistoryList history;
    // Of the two "file" lines, the one carrying "***kjv" is left out of LinesToSave() but still
    // counts in Count().
    history.Assign({"go kjv 1 1 1 0 $$$KJV, Genesis 1", "file /tmp/V-x/10_01_02.htm ***kjv $$$KJV: love (3)",
                    "file /home/r/notes.htm $$$/home/r/notes.htm"});
    EXPECT_EQ(history.LinesToSave(),
              (std::vector<std::string>{"go kjv 1 1 1 0 $$$KJV, Genesis 1",
                                        "file /home/r/notes.htm $$$/home/r/notes.htm"}));
    EXPECT_EQ(history.Count(), 3) << "the run itself still lists the results page";
}

TEST(HistoryList, EachEntryKeepsWhereItsPageWasLeftWhenItMovesOrOthersGo) {
    THistoryList history;
    const std::vector<std::string> full = Numbered(THistoryList::MaxEntries);
    history.Assign(full);
    EXPECT_EQ(history.PositionFromNewest(0), -1) << "a history read from its file knows no places";
    // KeepPosition attaches a place to the newest entry. Traced: 990 goes on the last of full,
    // then full[1] moves to newest and gets 101, then Matthew is added with no place.
    history.KeepPosition(990); // the reader leaves the newest, full[198]
    history.Add(full[1]);
    history.KeepPosition(101);
    history.Add("go kjv 40 1 1 0 $$$KJV, Matthew 1"); // full[0] gives way
    ASSERT_EQ(history.Count(), THistoryList::MaxEntries);
    EXPECT_EQ(history.PositionFromNewest(0), -1);
    EXPECT_EQ(history.FromNewest(1), full[1]);
    EXPECT_EQ(history.PositionFromNewest(1), 101);
    EXPECT_EQ(history.FromNewest(2), full[198]);
    EXPECT_EQ(history.PositionFromNewest(2), 990);
    // Shown again, in another letter case: the place moves with it.
    history.Add("GO KJV 1 199 1 0 $$$KJV, Genesis 199");
    EXPECT_EQ(history.PositionFromNewest(0), 990);
    // The lines stay the commands alone.
    EXPECT_EQ(history.Lines().back(), "GO KJV 1 199 1 0 $$$KJV, Genesis 199");
}

TEST(TabList, NewTabCopiesTheShownTabAndIsShown) {
    TTabList tabs;
    tabs[0] = {"go kjv 1 1 1 0 $$$a", 40};
    // Duplicate returns the new tab's index and shows it. The copy takes both the command and the
    // position, 40.
    EXPECT_EQ(tabs.Duplicate(), 1);
    EXPECT_EQ(tabs.Shown, 1);
    EXPECT_EQ(tabs.Commands(), (std::vector<std::string>{"go kjv 1 1 1 0 $$$a", "go kjv 1 1 1 0 $$$a"}));
    EXPECT_EQ(tabs.Positions(), (std::vector<int>{40, 40}));
}

TEST(TabList, ClosingShowsTheTabThatTakesItsPlaceAndNeverTheLastOne) {
    struct TCase {
        const char* Name;
        int Count, Closed, WantShown, WantCount;
    };
    // Traced: of 3 tabs, closing 1 shows the tab that was index 2, now index 1. Closing index 5 of
    // 2 removes nothing and keeps Shown at 1, the last duplicate. A single tab is never removed.
    const TCase cases[] = {
        {"middle: the next takes its place", 3, 1, 1, 2},
        {"last: the one before", 3, 2, 1, 2},
        {"first", 3, 0, 0, 2},
        {"the only tab stays", 1, 0, 0, 1},
        {"no such tab", 2, 5, 1, 2},
    };
    for (const TCase& test : cases) {
        TTabList tabs;
        // Count - 1 duplicates leave Count tabs, with Shown on the last of them.
        for (int i = 1; i < test.Count; ++i)
            tabs.Duplicate();
        EXPECT_EQ(tabs.Remove(test.Closed), test.WantShown) << test.Name;
        EXPECT_EQ(tabs.Count(), test.WantCount) << test.Name;
    }
}

TEST(EditorDrafts, TextLeftBehindComesBackForItsOwnTargetOnly) {
    TEditorDrafts drafts;
    // With no draft, Open returns the stored text it is given.
    EXPECT_EQ(drafts.Open("memo KJV Jn3:16", QStringLiteral("stored")), QStringLiteral("stored"));
    drafts.Leave(QStringLiteral("stored and more"));
    EXPECT_FALSE(drafts.IsOpen());
    // Another target does not see Jn3:16's draft. Leaving it empty keeps no draft.
    EXPECT_EQ(drafts.Open("memo KJV Jn3:17", QString()), QString());
    drafts.Leave(QString());
    EXPECT_FALSE(drafts.HasDraft("memo KJV Jn3:17")) << "nothing typed, nothing kept";
    // Back on Jn3:16, the draft replaces the stored text passed in.
    EXPECT_EQ(drafts.Open("memo KJV Jn3:16", QStringLiteral("stored")), QStringLiteral("stored and more"));
    // Left again unchanged: the draft stays.
    drafts.Leave(QStringLiteral("stored and more"));
    EXPECT_TRUE(drafts.HasDraft("memo KJV Jn3:16"));
}

TEST(EditorDrafts, StoringCancellingOrTypingTheOriginalBackLeavesNoDraft) {
    struct {
        const char* Name;
        void (*End)(TEditorDrafts&);
    } const rows[] = {
        {"stored or cancelled", [](TEditorDrafts& drafts) { drafts.Close(); }},
        {"the original typed back", [](TEditorDrafts& drafts) { drafts.Leave(QStringLiteral("stored")); }},
    };
    for (const auto& row : rows) {
        TEditorDrafts drafts;
        // Each row starts with a draft "typed" for this bookmark. It is then ended by Close or by
        // typing "stored" back, and neither may leave the draft.
        drafts.Open("bookmark go kjv 43 3 16 0", QStringLiteral("stored"));
        drafts.Leave(QStringLiteral("typed"));
        ASSERT_EQ(drafts.Open("bookmark go kjv 43 3 16 0", QStringLiteral("stored")),
                  QStringLiteral("typed"));
        row.End(drafts);
        EXPECT_FALSE(drafts.HasDraft("bookmark go kjv 43 3 16 0")) << row.Name;
        EXPECT_EQ(drafts.Open("bookmark go kjv 43 3 16 0", QStringLiteral("stored")),
                  QStringLiteral("stored"))
            << row.Name;
    }
    // Leaving with no editor open keeps nothing.
    TEditorDrafts drafts;
    // Leave with no editor open records nothing.
    drafts.Leave(QStringLiteral("typed"));
    EXPECT_FALSE(drafts.IsOpen());
}

} // namespace
} // namespace versaro
