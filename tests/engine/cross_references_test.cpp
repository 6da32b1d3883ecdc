/*
 * Tests TCrossReferences, a table of six-byte records that is loaded from a binary file or
 * assigned directly, and whose first three bytes are compared as book, chapter and verse. Records
 * are numbered from 1. Find moves a start index forward to the first record of a verse, and Run
 * returns the consecutive records from an index. Each test builds its own table. The broadest test
 * checks Find against a plain record-by-record scan, over both an ascending table and one put out
 * of order.
 */
#include "engine/cross_references.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace versaro {
namespace {

using TRecord = TCrossReferences::TRecord;

// Gives each test one scratch file whose name holds the process id, so test processes running side
// by side do not write over each other's tables.
class CrossReferencesTest : public ::testing::Test {
protected:
    // The ofstream is a temporary, so it is flushed and closed at the end of this statement,
    // before the caller hands the name to Load.
    std::string WriteTable(const std::string& bytes) {
        std::ofstream(FileName, std::ios::binary) << bytes;
        return FileName;
    }
    // Removes the scratch file whether or not the test wrote it.
    ~CrossReferencesTest() override { std::filesystem::remove(FileName); }

    std::string FileName =
        (std::filesystem::temp_directory_path() / ("versaro-xref-" + std::to_string(getpid()) + ".dat"))
            .string();
};

// Lays the records end to end exactly as they sit in a table file, with no header and no
// separators.
std::string Bytes(std::initializer_list<TRecord> records) {
    std::string bytes;
    for (const TRecord& record : records)
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    return bytes;
}

// Two records make 12 bytes; the trailing "xyz" adds 3, which is less than one record, so Count
// stays 2 and Run(2) holds only the second record.
TEST_F(CrossReferencesTest, WholeRecordsAreReadAndLeftoverBytesIgnored) {
    TCrossReferences table;
    ASSERT_TRUE(table.Load(WriteTable(Bytes({{1, 1, 1, 43, 1, 1}, {1, 1, 2, 58, 11, 3}}) + "xyz")));
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Run(2), (std::vector<TRecord>{{1, 1, 2, 58, 11, 3}}));
}

// A zero-length file is a valid empty table, while a path that cannot be opened makes Load return
// false.
TEST_F(CrossReferencesTest, EmptyFileLoadsWithNoRecordsAndMissingFileFails) {
    TCrossReferences table;
    EXPECT_TRUE(table.Load(WriteTable("")));
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.Load(FileName + ".missing"));
}

// The verse 1:1:3 sits at records 2 and 3, then record 4 breaks the run, and record 5 repeats the
// verse after the break.
TEST_F(CrossReferencesTest, FindMovesTheStartToTheVersesRunAndKeepsItWhenNoneFollows) {
    TCrossReferences table;
    table.Assign({{1, 1, 1, 43, 1, 1},
                  {1, 1, 3, 2, 1, 1},
                  {1, 1, 3, 5, 2, 2},
                  {1, 1, 4, 9, 9, 9},
                  {1, 1, 3, 7, 7, 7}});
    // Starting at 1, Find skips record 1 (verse 1) and stops at record 2.
    int start = 1;
    ASSERT_TRUE(table.Find(1, 1, 3, start));
    EXPECT_EQ(start, 2);
    // Only the first run of a verse counts: the stray record 5 is not part of it.
    EXPECT_EQ(table.Run(start), (std::vector<TRecord>{{1, 1, 3, 2, 1, 1}, {1, 1, 3, 5, 2, 2}}));
    // Verse 2 has no record at all, so the miss leaves start at the value it came in with.
    start = 3;
    EXPECT_FALSE(table.Find(1, 1, 2, start));
    EXPECT_EQ(start, 3);
    // A search starting past a verse's records does not see them.
    start = 2;
    EXPECT_FALSE(table.Find(1, 1, 1, start));
}

// Book, chapter and verse numbers outside a byte's range, such as 300 and -1, never match a
// record.
TEST_F(CrossReferencesTest, NumbersBeyondOneByteHaveNoRecord) {
    TCrossReferences table;
    table.Assign({{1, 44, 0, 2, 2, 2}});
    int start = 1;
    // 300 would wrap to 44 if it were cut to a byte.
    EXPECT_FALSE(table.Find(0, 300, 0, start));
    EXPECT_FALSE(table.Find(-1, 1, 1, start));
}

// The answer of a record-by-record search, the rule the table must keep however it searches.
bool FindByScan(const std::vector<TRecord>& records, int book, int chapter, int verse, int& start) {
    for (int record = std::max(start, 1); record <= static_cast<int>(records.size()); ++record) {
        const TRecord& r = records[static_cast<std::size_t>(record - 1)];
        if (r[0] == book && r[1] == chapter && r[2] == verse) {
            start = record;
            return true;
        }
    }
    return false;
}

// Compares Find with FindByScan on the return value and on the start value left behind.
TEST_F(CrossReferencesTest, AscendingAndUnorderedTablesAnswerAsARecordByRecordSearch) {
    // Runs of 0 to 3 targets for the verses of a few chapters, some verses without any.
    std::vector<TRecord> ascending;
    // The verse count (chapter*7+verse)%4 gives runs of 0 to 3 records. For example, chapter 1
    // verse 1 gives 8%4=0 and has no records, while verse 2 gives 9%4=1 and has one.
    for (int chapter = 1; chapter <= 4; ++chapter)
        for (int verse = 1; verse <= 40; ++verse)
            for (int target = 0; target < (chapter * 7 + verse) % 4; ++target)
                ascending.push_back({19, static_cast<std::uint8_t>(chapter), static_cast<std::uint8_t>(verse),
                                     1, 1, static_cast<std::uint8_t>(target + 1)});
    // Swapping record 5 with the fifth from the end breaks the ascending order, so a search that
    // relied on sorting would disagree with the scan.
    std::vector<TRecord> unordered = ascending;
    std::swap(unordered[5], unordered[unordered.size() - 5]);

    for (const auto* records : {&ascending, &unordered}) {
        TCrossReferences table;
        table.Assign(*records);
        // Chapters 0 and 5 and verses 0 and 41 lie outside the data. The starts cover below 1, the
        // first record, the middle, the last record and past the end.
        for (int chapter = 0; chapter <= 5; ++chapter)
            for (int verse = 0; verse <= 41; ++verse)
                for (int start :
                     {0, 1, 17, static_cast<int>(records->size()), static_cast<int>(records->size()) + 3}) {
                    // Both copies begin equal, so a miss must also leave the start exactly as the
                    // scan leaves it.
                    int found = start;
                    int expected = start;
                    ASSERT_EQ(table.Find(19, chapter, verse, found),
                              FindByScan(*records, 19, chapter, verse, expected))
                        << chapter << ":" << verse << " from " << start;
                    EXPECT_EQ(found, expected) << chapter << ":" << verse << " from " << start;
                }
    }
}

TEST_F(CrossReferencesTest, ALargeFileIsReadWhole) {
    std::string bytes;
    // Every n gives a distinct verse. For the last record, n=299999: 299999/65536=4 gives book 5,
    // 299999/256=1171 and 1171%256=147 give chapter 147, and 299999%256=223 gives verse 223.
    for (int n = 0; n < 300000; ++n) {
        const TRecord record{static_cast<std::uint8_t>(1 + n / 65536),
                             static_cast<std::uint8_t>(n / 256 % 256),
                             static_cast<std::uint8_t>(n % 256),
                             2,
                             3,
                             4};
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    TCrossReferences table;
    // At 6 bytes each, this file is 1,800,000 bytes, and all of it must be read.
    ASSERT_TRUE(table.Load(WriteTable(bytes)));
    EXPECT_EQ(table.Count(), 300000);
    int start = 1;
    ASSERT_TRUE(table.Find(5, 147, 223, start)); // the last record
    EXPECT_EQ(start, 300000);
}

} // namespace
} // namespace versaro
