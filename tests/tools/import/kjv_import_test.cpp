// The Debian KJV package, when installed: the whole Bible comes through.
#include "tests/tools/import/sword_fixture.h"

#include "engine/bible.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace versaro {
namespace {

const char* const KjvData = "/usr/share/sword/modules/texts/ztext/engKJV2006eb";

TEST(InstalledKjv, ImportsEveryBookChapterAndVerse) {
    if (!std::filesystem::exists(KjvData))
        GTEST_SKIP() << "sword-text-kjv is not installed";
    TTempFolder out;
    const std::string folder = out.Path() + "kjv";
    TToolRun run = RunImport({"bible", "KJV", folder});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");

    TBible bible;
    bible.LoadIniFile(folder + "/versaro.ini");
    EXPECT_EQ(bible.BookQty, 66);
    EXPECT_TRUE(bible.OldTestament && bible.NewTestament && !bible.Apocrypha);
    int chapters = 0, verses = 0;
    for (int book = 1; book <= bible.BookQty; ++book) {
        chapters += bible.ChapterQty[book];
        for (int chapter = 1; chapter <= bible.ChapterQty[book]; ++chapter)
            verses += bible.CountVerses(book, chapter);
    }
    EXPECT_EQ(chapters, 1189);
    EXPECT_EQ(verses, 31102);

    // The reader finds places by their common abbreviations.
    struct TRead {
        const char* Typed;
        const char* FirstVerse;
        const char* Reference;
    };
    for (const TRead& r : {TRead{"Gen 1:1", "1\t", "Genesis 1"}, TRead{"Jn 3:16", "16\t", "John 3:16"}}) {
        TToolRun read = RunTool(VERSARO_CLI, {"read", folder, r.Typed});
        ASSERT_EQ(read.ExitCode, 0) << r.Typed << ": " << read.Err;
        std::vector<std::string> lines = TextLines(read.Out);
        ASSERT_GE(lines.size(), 2u) << r.Typed;
        bool shown = false;
        for (const std::string& line : lines)
            shown |= line.rfind(r.FirstVerse, 0) == 0 && line.size() > 20;
        EXPECT_TRUE(shown) << r.Typed << ":\n" << read.Out;
        EXPECT_EQ(lines.back(), r.Reference) << r.Typed;
    }
}

} // namespace
} // namespace versaro
