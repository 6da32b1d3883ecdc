// Two windows share the list files: each writes the file's current entries with its own
// changes on top, so neither throws away what the other added, changed or removed.
#include "engine/list_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace versaro {
namespace {

using TLines = std::vector<std::string>;

// The expected lists are compared sorted, because the merge is free to return entries in any
// order.
TLines Sorted(TLines lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Base is the file as the window last read it, Mine is the window's list now, and Theirs is the
// file as it stands on disk at save time.
struct TMergeCase {
    const char* Name;
    TLines Base;
    TLines Mine;
    TLines Theirs;
    TLines Expected; // compared sorted: the window sorts the merged list again
};

TEST(ListMerge, BookmarksKeepBothSidesAdditionsAndNeitherSidesDeletions) {
    const TMergeCase cases[] = {
        {"nothing changed", {"a", "b"}, {"a", "b"}, {"a", "b"}, {"a", "b"}},
        {"only mine changed", {"a", "b"}, {"a", "c"}, {"a", "b"}, {"a", "c"}},
        {"only theirs changed", {"a", "b"}, {"a", "b"}, {"b", "d"}, {"b", "d"}},
        {"both added", {"a"}, {"a", "m"}, {"a", "t"}, {"a", "m", "t"}},
        {"I delete what they still hold", {"a", "b"}, {"b"}, {"a", "b", "t"}, {"b", "t"}},
        {"they delete what I still hold", {"a", "b"}, {"a", "b", "m"}, {"b"}, {"b", "m"}},
        {"both add the same", {"a"}, {"a", "x"}, {"a", "x"}, {"a", "x"}},
        {"both delete the same", {"a", "b"}, {"b"}, {"b"}, {"b"}},
        {"file missing at start", {}, {"m"}, {"t1", "t2"}, {"m", "t1", "t2"}},
        {"they emptied the file", {"a", "b"}, {"a", "b", "m"}, {}, {"m"}},
        {"they replace a by what I added", {"a"}, {"a", "x"}, {"x"}, {"x"}},
    };
    for (const TMergeCase& c : cases)
        EXPECT_EQ(Sorted(MergeBookmarks({c.Base, c.Mine, c.Theirs})), Sorted(c.Expected)) << c.Name;
}

TEST(ListMerge, MemosAreMergedVerseByVerse) {
    const TMergeCase cases[] = {
        {"each side a new verse",
         {"K Gen1:1 $$$one"},
         {"K Gen1:1 $$$one", "K Gen1:2 $$$mine"},
         {"K Gen1:1 $$$one", "K Gen1:3 $$$theirs"},
         {"K Gen1:1 $$$one", "K Gen1:2 $$$mine", "K Gen1:3 $$$theirs"}},
        {"both edit one verse: mine replaces theirs",
         {"K Gen1:1 $$$one"},
         {"K Gen1:1 $$$my edit"},
         {"K Gen1:1 $$$their edit"},
         {"K Gen1:1 $$$my edit"}},
        {"a verse only they edited keeps theirs",
         {"K Gen1:1 $$$one", "K Gen1:2 $$$two"},
         {"K Gen1:1 $$$my edit", "K Gen1:2 $$$two"},
         {"K Gen1:1 $$$one", "K Gen1:2 $$$their edit"},
         {"K Gen1:1 $$$my edit", "K Gen1:2 $$$their edit"}},
        {"I remove a memo they edited", {"K Gen1:1 $$$one"}, {}, {"K Gen1:1 $$$their edit"}, {}},
        {"they remove a memo I did not touch",
         {"K Gen1:1 $$$one", "K Gen1:2 $$$two"},
         {"K Gen1:1 $$$one", "K Gen1:2 $$$two"},
         {"K Gen1:2 $$$two"},
         {"K Gen1:2 $$$two"}},
        {"both add the same verse: mine",
         {},
         {"K Gen1:1 $$$mine"},
         {"K Gen1:1 $$$theirs"},
         {"K Gen1:1 $$$mine"}},
        {"verse 1 is not verse 10",
         {"K Gen1:1 $$$one"},
         {"K Gen1:1 $$$one", "K Gen1:10 $$$ten"},
         {"K Gen1:1 $$$their one"},
         {"K Gen1:1 $$$their one", "K Gen1:10 $$$ten"}},
        {"one verse in two modules is two memos",
         {},
         {"KJV Gen1:1 $$$mine"},
         {"RST Gen1:1 $$$theirs"},
         {"KJV Gen1:1 $$$mine", "RST Gen1:1 $$$theirs"}},
    };
    for (const TMergeCase& c : cases)
        EXPECT_EQ(Sorted(MergeMemos({c.Base, c.Mine, c.Theirs})), Sorted(c.Expected)) << c.Name;
}

// The key is the text before the first "$$$", with trailing spaces trimmed. A line without "$$$"
// gives the whole line, trimmed.
TEST(ListMerge, TheVerseKeyIsTheTextBeforeTheDollars) {
    EXPECT_EQ(MemoVerseKey("KJV Gen1:1 $$$text $$$ more"), "KJV Gen1:1");
    EXPECT_EQ(MemoVerseKey("KJV Gen1:1$$$text"), "KJV Gen1:1");
    EXPECT_EQ(MemoVerseKey("no dollars "), "no dollars");
}

// Entries keep their order, oldest first. Theirs come first with my additions and re-shown places
// moved to the end. For example, with Base a,b,c, Mine a,c,b and Theirs a,b,c,t, b is taken out of
// their list and placed last, giving a,c,t,b.
TEST(ListMerge, HistoryKeepsTheirPlacesThenMineNewestLast) {
    const TMergeCase cases[] = {
        {"nothing changed", {"a", "b"}, {"a", "b"}, {"a", "b"}, {"a", "b"}},
        {"both showed new places", {"a", "b"}, {"a", "b", "m"}, {"a", "b", "t"}, {"a", "b", "t", "m"}},
        {"I showed an old place again",
         {"a", "b", "c"},
         {"a", "c", "b"},
         {"a", "b", "c", "t"},
         {"a", "c", "t", "b"}},
        {"they showed an old place again",
         {"a", "b", "c"},
         {"a", "b", "c", "m"},
         {"b", "c", "a"},
         {"b", "c", "a", "m"}},
        {"both showed the same place", {"a"}, {"a", "x"}, {"a", "x", "t"}, {"a", "t", "x"}},
        {"my oldest gave way", {"a", "b", "c"}, {"b", "c", "m"}, {"a", "b", "c", "t"}, {"b", "c", "t", "m"}},
        {"file missing at start", {}, {"m1", "m2"}, {"t"}, {"t", "m1", "m2"}},
    };
    for (const TMergeCase& c : cases)
        EXPECT_EQ(MergeHistory({c.Base, c.Mine, c.Theirs}, 199), c.Expected) << c.Name;
}

TEST(ListMerge, MergedHistoryStaysWithinItsLimitAndIsShortenedOnlyByMyDeletions) {
    TLines base;
    for (int i = 0; i < 5; ++i)
        base.push_back("b" + std::to_string(i));
    TLines theirs = base;
    theirs.push_back("t");
    TLines mine = base;
    mine.push_back("m");
    // Both full: the oldest give way, the newest of both sides stay, mine last.
    EXPECT_EQ(MergeHistory({base, mine, theirs}, 5), (TLines{"b2", "b3", "b4", "t", "m"}));
    // Room for all: nothing of theirs is lost.
    EXPECT_EQ(MergeHistory({base, mine, theirs}, 199).size(), 7U);
    // Longer than the limit on disk (edited by hand): the limit still holds.
    TLines many;
    for (int i = 0; i < 250; ++i)
        many.push_back("h" + std::to_string(i));
    // The 250 hand-written entries plus m make 251, so the limit of 199 drops the oldest 52, h0 to
    // h51, and h52 comes first.
    const TLines merged = MergeHistory({{}, {"m"}, many}, 199);
    ASSERT_EQ(merged.size(), 199U);
    EXPECT_EQ(merged.back(), "m");
    EXPECT_EQ(merged.front(), "h52");
}

} // namespace
} // namespace versaro
