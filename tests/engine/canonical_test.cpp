/*
 * Checks ToCanonical and FromCanonical, which convert book, chapter and verse between a module's
 * own numbering and the 66-book canon. Also checks InOtherNtOrder, which recognises a New
 * Testament with Romans through Hebrews right after Acts. Modules are built in memory as a whole
 * Bible or a New Testament only, in either order. Converted books are checked each way and round
 * trip. A failed conversion must leave 1, 1, 1 in its outputs.
 */
#include "engine/bible.h"

#include <gtest/gtest.h>

#include <array>

namespace versaro {
namespace {

// Chapter counts of the New Testament in canonical order (Matthew..Acts, James..Jude, Romans..Revelation).
constexpr std::array<int, 27> CanonicalNt = {28, 16, 24, 21, 28, 5, 5, 3, 5, 1, 1, 1,  16, 16,
                                             13, 6,  6,  4,  4,  5, 3, 6, 4, 3, 1, 13, 22};
// The same books in the other order (Romans..Hebrews after Acts, James..Jude after Hebrews).
constexpr std::array<int, 27> OtherNt = {28, 16, 24, 21, 28, 16, 16, 13, 6, 6, 4, 4, 5, 3,
                                         6,  4,  3,  1,  13, 5,  5,  3,  5, 1, 1, 1, 22};

// Old Testament books get 11 to 49 chapters, and the given New Testament counts fill books 40 to
// 66.
void MakeFullBible(TBible& bible, const std::array<int, 27>& nt) {
    bible.Bible = bible.OldTestament = bible.NewTestament = true;
    bible.BookQty = 66;
    for (int b = 1; b <= 39; ++b)
        bible.ChapterQty[b] = 10 + b; // never 16 at book 6
    for (int p = 1; p <= 27; ++p)
        bible.ChapterQty[39 + p] = nt[p - 1];
}

// The 27 books are numbered 1 to 27, so in canonical order own book p stands at canonical 39 + p.
void MakeNtOnly(TBible& bible, const std::array<int, 27>& nt) {
    bible.Bible = bible.NewTestament = true;
    bible.OldTestament = false;
    bible.BookQty = 27;
    for (int p = 1; p <= 27; ++p)
        bible.ChapterQty[p] = nt[p - 1];
}

struct TPlace {
    int Book, Chapter, Verse;
    bool Ok;
};

TPlace To(const TBible& bible, int book, int chapter = 3, int verse = 4) {
    // TPlace{} zeroes every field, so any 1s after a failure were written by the converter itself.
    TPlace place{};
    place.Ok = bible.ToCanonical(book, chapter, verse, place.Book, place.Chapter, place.Verse);
    return place;
}

TPlace From(const TBible& bible, int book, int chapter = 3, int verse = 4) {
    TPlace place{};
    place.Ok = bible.FromCanonical(book, chapter, verse, place.Book, place.Chapter, place.Verse);
    return place;
}

TEST(Canonical, CanonicalOrderConvertsEveryBookToItself) {
    TBible bible;
    MakeFullBible(bible, CanonicalNt);
    EXPECT_FALSE(bible.InOtherNtOrder());
    for (int b = 1; b <= 66; ++b) {
        TPlace to = To(bible, b);
        EXPECT_TRUE(to.Ok);
        EXPECT_EQ(to.Book, b);
        EXPECT_EQ(to.Chapter, 3);
        EXPECT_EQ(to.Verse, 4);
        EXPECT_EQ(From(bible, b).Book, b);
    }
}

TEST(Canonical, OtherOrderFullBible) {
    TBible bible;
    MakeFullBible(bible, OtherNt);
    EXPECT_TRUE(bible.InOtherNtOrder());
    // Own book 45 holds Romans' 16 chapters, so it maps to 52, and canonical 45, James, is own
    // book 59.
    EXPECT_EQ(To(bible, 45).Book, 52); // Romans
    EXPECT_EQ(From(bible, 52).Book, 45);
    EXPECT_EQ(To(bible, 59).Book, 45); // James
    EXPECT_EQ(From(bible, 45).Book, 59);
    EXPECT_EQ(To(bible, 58).Book, 65); // Hebrews
    EXPECT_EQ(To(bible, 65).Book, 51); // Jude
    for (int b : {1, 39, 40, 41, 42, 43, 44, 66}) {
        EXPECT_EQ(To(bible, b).Book, b) << b;
        EXPECT_EQ(From(bible, b).Book, b) << b;
    }
    // Every own book must come back to itself, so no two books share a canonical place.
    for (int b = 1; b <= 66; ++b)
        EXPECT_EQ(From(bible, To(bible, b).Book).Book, b) << b;
}

TEST(Canonical, ConvertedBooksHaveTheCanonicalChapterCounts) {
    TBible bible;
    MakeFullBible(bible, OtherNt);
    // For example, own book 45 has OtherNt[5] = 16 chapters and converts to 52, and CanonicalNt[52
    // - 40] is 16 too.
    for (int b = 40; b <= 66; ++b)
        EXPECT_EQ(bible.ChapterQty[b], CanonicalNt[To(bible, b).Book - 40]) << b;
}

TEST(Canonical, NtOnlyCanonicalOrder) {
    TBible bible;
    MakeNtOnly(bible, CanonicalNt);
    EXPECT_TRUE(bible.NtOnly());
    EXPECT_FALSE(bible.InOtherNtOrder());
    EXPECT_EQ(To(bible, 6).Book, 45);
    EXPECT_EQ(To(bible, 1).Book, 40);
    EXPECT_EQ(From(bible, 45).Book, 6);
    EXPECT_EQ(From(bible, 66).Book, 27);
    // Old Testament canonical books have no place in a New Testament module.
    for (int b : {1, 20, 39}) {
        TPlace from = From(bible, b);
        EXPECT_FALSE(from.Ok);
        EXPECT_EQ(from.Book, 1);
        EXPECT_EQ(from.Chapter, 1);
        EXPECT_EQ(from.Verse, 1);
    }
}

// The sixth book tells the orders apart: OtherNt[5] is 16 where CanonicalNt[5] is 5.
TEST(Canonical, NtOnlyOtherOrderRecognisedByBookSix) {
    TBible bible;
    MakeNtOnly(bible, OtherNt);
    EXPECT_TRUE(bible.InOtherNtOrder());
    EXPECT_EQ(To(bible, 6).Book, 52);  // Romans
    EXPECT_EQ(To(bible, 20).Book, 45); // James
    EXPECT_EQ(From(bible, 52).Book, 6);
    EXPECT_EQ(From(bible, 45).Book, 20);
    for (int p = 1; p <= 27; ++p)
        EXPECT_EQ(From(bible, To(bible, p).Book).Book, p) << p;
}

TEST(Canonical, NtOnlyBookBeyondTwentySevenFails) {
    TBible bible;
    MakeNtOnly(bible, OtherNt);
    TPlace to = To(bible, 28);
    EXPECT_FALSE(to.Ok);
    EXPECT_EQ(to.Book, 1);
    EXPECT_FALSE(To(bible, 0).Ok);
}

TEST(Canonical, ChapterAbove150BecomesOne) {
    TBible bible;
    MakeFullBible(bible, CanonicalNt);
    // A chapter above 150 becomes 1 on the way to the canon, while 150 itself passes.
    EXPECT_EQ(To(bible, 19, 151).Chapter, 1);
    EXPECT_EQ(To(bible, 19, 150).Chapter, 150);
    EXPECT_EQ(From(bible, 19, 151).Chapter, 151); // FromCanonical does not touch chapters
}

TEST(Canonical, NotABibleOrApocryphaFail) {
    TBible bible;
    MakeFullBible(bible, CanonicalNt);
    for (int b : {67, 80}) {
        TPlace to = To(bible, b);
        EXPECT_FALSE(to.Ok);
        EXPECT_EQ(to.Book, 1);
        EXPECT_EQ(to.Chapter, 1);
        EXPECT_EQ(to.Verse, 1);
        EXPECT_FALSE(From(bible, b).Ok);
    }
    // With the Bible flag cleared, even book 1 fails whatever the testament flags say.
    bible.Bible = false;
    EXPECT_FALSE(To(bible, 1).Ok);
    TPlace from = From(bible, 40);
    EXPECT_FALSE(from.Ok);
    EXPECT_EQ(from.Book, 1);
}

} // namespace
} // namespace versaro
