/*
 * Checks the cross-reference table the import tool builds: Add takes a source and a target place
 * as book, chapter and verse, and refuses some pairs. Records returns the kept pairs sorted by
 * source. Each record exposes six bytes, source then target, and a SourceKey used for ordering.
 * XrefFileBytes joins the records' bytes into a file image with no header.
 */
#include "tools/import/xref_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace versaro {
namespace {

using TSixBytes = std::vector<int>;

// Flattens each record's six bytes into ints so that a failed comparison prints readable numbers.
std::vector<TSixBytes> AsNumbers(const std::vector<TXrefRecord>& records) {
    std::vector<TSixBytes> numbers;
    for (const TXrefRecord& r : records)
        numbers.push_back(TSixBytes(r.Bytes, r.Bytes + 6));
    return numbers;
}

// The sort is by source only: the targets of {43,3,16} stay in insertion order 45, 1, 40 rather
// than being sorted.
TEST(XrefTable, SortsBySourceAndKeepsEachSourcesTargetsInOrderFound) {
    TXrefTable table;
    table.Add({43, 3, 16}, {45, 1, 1});
    table.Add({1, 1, 1}, {43, 1, 3});
    table.Add({43, 3, 16}, {1, 22, 2});
    table.Add({1, 1, 1}, {19, 33, 6});
    table.Add({43, 3, 16}, {40, 1, 1});
    EXPECT_EQ(AsNumbers(table.Records()), (std::vector<TSixBytes>{{1, 1, 1, 43, 1, 3},
                                                                  {1, 1, 1, 19, 33, 6},
                                                                  {43, 3, 16, 45, 1, 1},
                                                                  {43, 3, 16, 1, 22, 2},
                                                                  {43, 3, 16, 40, 1, 1}}));
}

TEST(XrefTable, SourceKeyOrdersByBookThenChapterThenVerse) {
    TXrefTable table;
    table.Add({2, 1, 1}, {1, 1, 1});
    table.Add({1, 2, 1}, {1, 1, 1});
    table.Add({1, 1, 200}, {1, 1, 1});
    auto records = table.Records();
    ASSERT_EQ(records.size(), 3u);
    // SourceKey packs book*65536 + chapter*256 + verse. {1,1,200} gives 65992, which is below
    // {1,2,1} at 66049, so a high verse never overtakes a later chapter.
    EXPECT_EQ(records[0].SourceKey(), 1u * 65536 + 1 * 256 + 200);
    EXPECT_EQ(records[1].SourceKey(), 1u * 65536 + 2 * 256 + 1);
    EXPECT_EQ(records[2].SourceKey(), 2u * 65536 + 1 * 256 + 1);
}

TEST(XrefTable, DropsDuplicatesOfTheSameSourceAndTarget) {
    TXrefTable table;
    table.Add({1, 1, 1}, {2, 2, 2});
    table.Add({1, 1, 1}, {3, 3, 3});
    // This repeats the first pair exactly and is dropped; the next line reuses the same target
    // under another source and is kept.
    table.Add({1, 1, 1}, {2, 2, 2});
    table.Add({4, 4, 4}, {2, 2, 2});
    EXPECT_EQ(AsNumbers(table.Records()),
              (std::vector<TSixBytes>{{1, 1, 1, 2, 2, 2}, {1, 1, 1, 3, 3, 3}, {4, 4, 4, 2, 2, 2}}));
}

TEST(XrefTable, RefusesSelfReferencesAndNumbersARecordCannotHold) {
    TXrefTable table;
    // The range shown here is book 1..66 and chapter and verse 1..255; a place that refers to
    // itself is refused too.
    EXPECT_FALSE(table.Add({1, 1, 1}, {1, 1, 1}));
    EXPECT_FALSE(table.Add({0, 1, 1}, {2, 1, 1}));
    EXPECT_FALSE(table.Add({67, 1, 1}, {2, 1, 1}));
    EXPECT_FALSE(table.Add({1, 1, 1}, {2, 256, 1}));
    EXPECT_FALSE(table.Add({1, 1, 1}, {2, 1, 0}));
    EXPECT_TRUE(table.Add({66, 255, 255}, {1, 1, 1}));
    EXPECT_EQ(table.Records().size(), 1u);
}

TEST(XrefTable, KeepsEveryRecordBeyondTheOldThirtyThousand) {
    TXrefTable table;
    // 150 chapters of 201 verses give 30150 records. They are added from the last chapter down, so
    // the sort has to reverse them.
    for (int chapter = 150; chapter >= 1; --chapter)
        for (int verse = 1; verse <= 201; ++verse)
            table.Add({19, chapter, verse}, {1, 1, 1});
    auto records = table.Records();
    ASSERT_EQ(records.size(), 150u * 201);
    EXPECT_EQ(records.front().SourceKey(), 19u * 65536 + 1 * 256 + 1);
    EXPECT_EQ(records.back().SourceKey(), 19u * 65536 + 150 * 256 + 201);
}

TEST(XrefFileBytes, SixBytesPerRecordWithoutHeader) {
    TXrefTable table;
    table.Add({40, 1, 23}, {23, 7, 14});
    table.Add({1, 2, 3}, {66, 22, 21});
    std::string bytes = XrefFileBytes(table.Records());
    EXPECT_EQ(bytes, std::string("\x01\x02\x03\x42\x16\x15\x28\x01\x17\x17\x07\x0e", 12));
    EXPECT_EQ(XrefFileBytes({}), "");
}

} // namespace
} // namespace versaro
