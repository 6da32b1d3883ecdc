#include "engine/cross_references.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace versaro {
namespace {

using TRecord = TCrossReferences::TRecord;

class CrossReferencesTest : public ::testing::Test {
protected:
    std::string WriteTable(const std::string& bytes) {
        std::ofstream(FileName, std::ios::binary) << bytes;
        return FileName;
    }
    ~CrossReferencesTest() override { std::filesystem::remove(FileName); }

    std::string FileName = (std::filesystem::temp_directory_path() /
                            ("versaro-xref-" + std::to_string(getpid()) + ".dat"))
                               .string();
};

std::string Bytes(std::initializer_list<TRecord> records) {
    std::string bytes;
    for (const TRecord& record : records)
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    return bytes;
}

TEST_F(CrossReferencesTest, WholeRecordsAreReadAndLeftoverBytesIgnored) {
    TCrossReferences table;
    ASSERT_TRUE(table.Load(WriteTable(Bytes({{1, 1, 1, 43, 1, 1}, {1, 1, 2, 58, 11, 3}}) + "xyz")));
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Run(2), (std::vector<TRecord>{{1, 1, 2, 58, 11, 3}}));
}

TEST_F(CrossReferencesTest, EmptyFileLoadsWithNoRecordsAndMissingFileFails) {
    TCrossReferences table;
    EXPECT_TRUE(table.Load(WriteTable("")));
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.Load(FileName + ".missing"));
}

TEST_F(CrossReferencesTest, FindMovesTheStartToTheVersesRunAndKeepsItWhenNoneFollows) {
    TCrossReferences table;
    table.Assign({{1, 1, 1, 43, 1, 1}, {1, 1, 3, 2, 1, 1}, {1, 1, 3, 5, 2, 2}, {1, 1, 4, 9, 9, 9},
                  {1, 1, 3, 7, 7, 7}});
    int start = 1;
    ASSERT_TRUE(table.Find(1, 1, 3, start));
    EXPECT_EQ(start, 2);
    // Only the first run of a verse counts: the stray record 5 is not part of it.
    EXPECT_EQ(table.Run(start), (std::vector<TRecord>{{1, 1, 3, 2, 1, 1}, {1, 1, 3, 5, 2, 2}}));
    start = 3;
    EXPECT_FALSE(table.Find(1, 1, 2, start));
    EXPECT_EQ(start, 3);
    // A search starting past a verse's records does not see them.
    start = 2;
    EXPECT_FALSE(table.Find(1, 1, 1, start));
}

TEST_F(CrossReferencesTest, NumbersBeyondOneByteHaveNoRecord) {
    TCrossReferences table;
    table.Assign({{1, 44, 0, 2, 2, 2}});
    int start = 1;
    // 300 would wrap to 44 if it were cut to a byte.
    EXPECT_FALSE(table.Find(0, 300, 0, start));
    EXPECT_FALSE(table.Find(-1, 1, 1, start));
}

} // namespace
} // namespace versaro
