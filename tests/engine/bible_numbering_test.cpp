/*
 * Checks how a module's own book numbers meet the 66-book canon. BookAtCanonical gives the
 * module's book at a canonical place, or 0 for none, and CanonicalBookOf goes the other way.
 * FollowsBibleNumbering says whether the module uses that numbering at all. Modules are built in
 * memory from their flags and book count, and no files are read.
 */
#include "engine/bible_numbering.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

// Every book gets 50 chapters. With otherOrder, book 45, the sixth of the New Testament, gets 16
// instead, and the second row expects that to put Romans at the module's book 45.
TBible NumberedModule(bool bible, bool oldTestament, bool newTestament, int books, bool otherOrder = false) {
    TBible module;
    module.Bible = bible;
    module.OldTestament = oldTestament;
    module.NewTestament = newTestament;
    module.BookQty = books;
    for (int b = 1; b <= books; ++b)
        module.ChapterQty[b] = 50;
    if (otherOrder)
        module.ChapterQty[45] = 16; // Romans after Acts, as the books of SWORD's commentaries stand
    return module;
}

TEST(BibleNumbering, BooksOfCommentariesAndBiblesMeetInTheCanon) {
    const struct {
        const char* Name;
        TBible Module;
        int Canonical; // a book of the canon
        int Own;       // the module's book there, 0 for none
    } rows[] = {
        {"a whole commentary: John is its 43rd book", NumberedModule(false, true, true, 66), 43, 43},
        {"a commentary with Romans after Acts", NumberedModule(false, true, true, 66, true), 52, 45},
        {"a New Testament commentary starts at Matthew", NumberedModule(false, false, true, 27), 40, 1},
        {"a New Testament commentary has no Genesis", NumberedModule(false, false, true, 27), 1, 0},
        {"an Old Testament commentary has no John", NumberedModule(false, true, false, 39), 43, 0},
        {"a commentary cut short lacks the books it does not describe", NumberedModule(false, true, true, 40),
         43, 0},
        {"a topical book has no place in the canon", NumberedModule(false, false, false, 25), 1, 0},
        {"a Bible maps through its own tables", NumberedModule(true, true, true, 66), 19, 19},
    };
    // Each row names its case. The expected own book is the module's book count offset: a New
    // Testament commentary of 27 books starts at canonical 40, so canonical 40 is its book 1. A
    // 40-book commentary cut short has no book at canonical 43.
    for (const auto& row : rows) {
        EXPECT_EQ(BookAtCanonical(row.Module, row.Canonical), row.Own) << row.Name;
        // The reverse is checked only where a book exists, since 0 stands for none and has no
        // canonical place.
        if (row.Own != 0) {
            EXPECT_EQ(CanonicalBookOf(row.Module, row.Own), row.Canonical) << row.Name;
        }
    }
}

TEST(BibleNumbering, OnlyBiblesAndCommentariesFollowTheBible) {
    // A Bible follows the numbering even with both testament flags cleared. A New Testament
    // commentary follows it through its flag, and a topical book with no flag does not.
    EXPECT_TRUE(FollowsBibleNumbering(NumberedModule(true, false, false, 1)));
    EXPECT_TRUE(FollowsBibleNumbering(NumberedModule(false, false, true, 27)));
    EXPECT_FALSE(FollowsBibleNumbering(NumberedModule(false, false, false, 25)));
    EXPECT_EQ(CanonicalBookOf(NumberedModule(false, false, false, 25), 1), 0);
    EXPECT_EQ(CanonicalBookOf(NumberedModule(false, false, true, 27), 28), 0); // beyond Revelation
}

} // namespace
} // namespace versaro
