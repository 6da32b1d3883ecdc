// The other books scripts/make-modules makes from the Debian packages, when they are there.
#include "tests/tools/import/sword_fixture.h"

#include "engine/bible.h"
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace versaro {
namespace {

// The folder of the made modules: beside versaro-import, where scripts/make-modules puts them.
std::string ProgramFolder() {
    // The trailing slash lets callers append a module folder name directly.
    return std::filesystem::path(VERSARO_IMPORT).parent_path().string() + "/";
}

// A module counts as made only when its folder holds versaro.ini. Tests skip or pass over a module
// that is not made, so they still pass on machines without it.
bool Made(const std::string& folder) {
    return std::filesystem::exists(ProgramFolder() + folder + "/versaro.ini");
}

TEST(InstalledStrongs, GreekEntry26IsLoveAndCharityIsFound) {
    if (!Made("strongsgreek"))
        GTEST_SKIP() << "scripts/make-modules has not made strongsgreek";
    const std::string folder = ProgramFolder() + "strongsgreek";
    // The read command prints the entry's text and then its reference on the last line, hence
    // exactly two lines.
    TToolRun read = RunTool(VERSARO_CLI, {"read", folder, "Gr 26"});
    ASSERT_EQ(read.ExitCode, 0) << read.Err;
    std::vector<std::string> lines = TextLines(read.Out);
    ASSERT_EQ(lines.size(), 2u) << read.Out;
    EXPECT_NE(lines[0].find("ἀγάπη"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("love"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "Strong's Greek 26");

    TToolRun search = RunTool(VERSARO_CLI, {"search", folder, "--count", "charity"});
    ASSERT_EQ(search.ExitCode, 0) << search.Err;
    // Only the zero result is ruled out; no exact count is fixed.
    EXPECT_NE(search.Out, "0 verses found\n");

    TBible greek;
    greek.LoadIniFile(folder + "/versaro.ini");
    EXPECT_FALSE(greek.Bible);
    // Entries are addressed as chapters of book 1: OpenChapter(1, 26) opens entry 26, and its link
    // to G25 names book 1, chapter 25.
    EXPECT_EQ(greek.ChapterQty[1], 5624);
    greek.OpenChapter(1, 26);
    EXPECT_NE(greek.Verses[0].find("<a href=\"go strongsgreek 1 25\">G25</a>"), std::string::npos);
}

TEST(InstalledStrongs, HebrewEntry430IsGod) {
    if (!Made("strongshebrew"))
        GTEST_SKIP() << "scripts/make-modules has not made strongshebrew";
    TToolRun read = RunTool(VERSARO_CLI, {"read", ProgramFolder() + "strongshebrew", "Heb 430"});
    ASSERT_EQ(read.ExitCode, 0) << read.Err;
    EXPECT_NE(read.Out.find("אלהים"), std::string::npos) << read.Out;
    EXPECT_NE(read.Out.find("God"), std::string::npos) << read.Out;
}

TEST(InstalledScofield, NoteOnGenesis1v1LinksToTheKjvVerse) {
    if (!Made("scofield") || !Made("kjv"))
        GTEST_SKIP() << "scripts/make-modules has not made scofield and kjv";
    TBible notes;
    notes.LoadIniFile(ProgramFolder() + "scofield/versaro.ini");
    EXPECT_FALSE(notes.Bible);
    int book = 0, chapter = 0, verse = 0, endVerse = 0;
    // Only book and chapter are used here, to open the note chapter.
    ASSERT_TRUE(notes.ParseReference("Gen 1", book, chapter, verse, endVerse));
    notes.OpenChapter(book, chapter);
    const std::string link = "<a href=\"go kjv 1 1 1\">Genesis 1:1</a>";
    ASSERT_GE(notes.VerseCount, 1);
    // The note must begin with the bold link, at position 0; on failure its first 200 characters
    // are printed.
    EXPECT_EQ(notes.Verses[0].find("<b>" + link + "</b>"), 0u) << notes.Verses[0].substr(0, 200);

    // The link's command opens Genesis 1:1 in the KJV module.
    TBible kjv;
    kjv.LoadIniFile(ProgramFolder() + "kjv/versaro.ini");
    kjv.OpenChapter(1, 1);
    // The name the link shows must match the KJV's own full name for book 1.
    EXPECT_EQ(kjv.FullName[1], "Genesis");
    EXPECT_NE(kjv.Verses[0].find("In the beginning God created"), std::string::npos);
}

TEST(InstalledBooks, EveryOtherBookLoadsAsNoBible) {
    // A module that is not made is skipped on its own rather than the whole test, so the test
    // passes with any subset present, even none.
    for (const char* folder : {"scofield", "tdavid", "strongsgreek", "strongshebrew", "nave"}) {
        if (!Made(folder))
            continue;
        TBible book;
        book.LoadIniFile(ProgramFolder() + folder + "/versaro.ini");
        EXPECT_FALSE(book.Bible) << folder;
        EXPECT_GT(book.BookQty, 0) << folder;
        book.OpenChapter(1, 1);
        EXPECT_GT(book.VerseCount, 0) << folder;
    }
}

} // namespace
} // namespace versaro
