#include "tests/tools/import/fixture_modules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace versaro {
namespace {

using TRecord = std::vector<int>;

std::vector<TRecord> Records(const std::string& bytes) {
    std::vector<TRecord> records;
    for (std::size_t at = 0; at + 6 <= bytes.size(); at += 6) {
        TRecord r;
        for (std::size_t i = 0; i < 6; ++i)
            r.push_back(static_cast<unsigned char>(bytes[at + i]));
        records.push_back(r);
    }
    return records;
}

TEST(BuildXrefs, WritesTheReferencesOfPublicDomainModulesInCanonicalNumbering) {
    TTempFolder out;
    TToolRun run = RunImport({"--sword-path", FixtureLibrary(), "xrefs", out.Path() + "xref.dat"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    std::string bytes = ReadBytes(out.Path() + "xref.dat");
    EXPECT_EQ(bytes.size() % 6, 0u);
    // Genesis 1:1 from the commentary: the range gives its first verse, the self-reference,
    // the repeated Romans, the verse that does not exist and the whole psalm are left out;
    // "jud 6:24", which libsword reads as Jude, is Judges 6:24 by its text. Genesis 2 belongs
    // to a whole-chapter note and gives nothing. Psalm 3:2 comes from the commentary whose
    // configuration names no Scripref filter. Matthew 1:1 holds the Bible's note first, then
    // the commentary's new target. The Spanish module's note is not public domain.
    EXPECT_EQ(Records(bytes), (std::vector<TRecord>{{1, 1, 1, 52, 1, 1},
                                                    {1, 1, 1, 40, 1, 1},
                                                    {1, 1, 1, 45, 1, 1},
                                                    {1, 1, 1, 42, 17, 26},
                                                    {1, 1, 1, 42, 17, 32},
                                                    {1, 1, 1, 66, 1, 1},
                                                    {1, 1, 1, 7, 6, 24},
                                                    {1, 1, 1, 43, 3, 16},
                                                    {19, 3, 1, 66, 1, 1},
                                                    {19, 3, 2, 45, 1, 1},
                                                    {40, 1, 1, 1, 1, 1},
                                                    {40, 1, 1, 19, 3, 2},
                                                    {40, 1, 1, 52, 1, 1}}));
}

TEST(BuildXrefs, UnwritableFileLeavesNothingBehind) {
    TTempFolder out;
    TToolRun run = RunImport({"--sword-path", FixtureLibrary(), "xrefs", out.Path() + "missing/xref.dat"});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_EQ(run.Err.rfind("versaro-import: cannot write " + out.Path() + "missing/xref.dat: ", 0), 0u)
        << run.Err;
    EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
}

TEST(BuildXrefs, ReplacingAnOldFileLeavesNoTemporaryFile) {
    TTempFolder out;
    std::ofstream(out.Path() + "xref.dat") << "old";
    TToolRun run = RunImport({"--sword-path", FixtureLibrary(), "xrefs", out.Path() + "xref.dat"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(ReadBytes(out.Path() + "xref.dat").size(), 13u * 6);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(out.Path()))
        ++files;
    EXPECT_EQ(files, 1u);
}

} // namespace
} // namespace versaro
