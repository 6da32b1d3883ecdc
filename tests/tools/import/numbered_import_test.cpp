// A Bible whose words carry Strong's numbers: the numbers are kept beside the words, the
// chapter text reads as before, and the search finds numbers and words alike.
#include "tests/tools/import/fixture_modules.h"

#include "engine/bible.h"

#include <gtest/gtest.h>

namespace versaro {
namespace {

const TCachedImport& Numbered() {
    // Imports the Numbered module of the numbered fixture library at most once per process, into a
    // folder named module; the exit check runs on every call.
    static const TCachedImport made =
        CachedImport({"--sword-path", NumberedLibrary(), "bible", "Numbered"}, "module");
    EXPECT_EQ(made.Run.ExitCode, 0) << made.Run.Err;
    return made;
}

// The lines of a book file after its head line.
std::vector<std::string> BookLines(const std::string& file) {
    std::vector<std::string> lines = CrLfLines(Numbered().Folder + file);
    // Drops the head line; an empty file's lines are returned as they are rather than stepping
    // past the end.
    return lines.empty() ? lines : std::vector<std::string>(lines.begin() + 1, lines.end());
}

// CTest runs this before the tests that read the module.
TEST(FixtureImports, NumberedBibleIsMade) {
    // Beyond the exit check in Numbered, the import must print nothing to stderr.
    EXPECT_EQ(Numbered().Run.Err, "");
}

TEST(ImportedNumbers, WordsKeepTheirNumbersInTheBookFiles) {
    // Each numbered word is wrapped in a w tag carrying its numbers in s, two numbers on one word
    // share the attribute, and unnumbered words such as the sky stay bare.
    EXPECT_EQ(BookLines("01_gen.htm"),
              (std::vector<std::string>{"<h4>Genesis 1</h4>",
                                        "<p>1 <w s=\"H7225\">At the start</w> <w s=\"H430\">the maker</w> "
                                        "<w s=\"H853 H1254\">formed</w> the sky."}));
    EXPECT_EQ(BookLines("02_ps.htm").back(),
              "<p>1 <i>A <w s=\"H4210\">song</w> of the tester.</i> <w s=\"H3068\">Maker</w>, many rise.");
    EXPECT_EQ(
        BookLines("03_john.htm").back(),
        "<p>16 For <w s=\"G2316\">the maker</w> so <w s=\"G25\">cared</w> for <w s=\"G2889\">the world</w>, "
        "that <i><w s=\"G2076\">it</w></i> <w s=\"G2198\">lives</w>.");
    EXPECT_EQ(BookLines("04_1john.htm").back(),
              "<p>8 <w s=\"G2316\">The maker</w> is <w s=\"G26\">care</w>.");
}

TEST(ImportedNumbers, ChapterTextReadsAsWithoutNumbers) {
    TBible bible;
    bible.LoadIniFile(Numbered().Folder + "versaro.ini");
    bible.OpenChapter(1, 1);
    // Read through TBible, the chapter text carries no w tags, but the italics of added words
    // stay.
    EXPECT_EQ(bible.Verses, (std::vector<std::string>{"1 At the start the maker formed the sky."}));
    bible.OpenChapter(3, 3);
    EXPECT_EQ(bible.Verses.back(), "16 For the maker so cared for the world, that <i>it</i> lives.");
}

TEST(ImportedNumbers, SearchFindsNumbersAndWordsAlike) {
    struct TCase {
        std::vector<std::string> Args;
        std::vector<std::string> Places; // book, chapter and verse of each hit
    };
    // Each case holds the arguments after the folder and the expected hits, as book chapter verse,
    // in order; an empty list means nothing is found.
    const TCase cases[] = {
        {{"G25"}, {"3 3 16"}},
        {{"h01254"}, {"1 1 1"}},
        {{"H853", "H1254"}, {"1 1 1"}},
        {{"H4210"}, {"2 3 1"}},  // in the psalm's title
        {{"G2076"}, {"3 3 16"}}, // in added words
        {{"G2316", "G26"}, {"4 4 8"}},
        {{"--any", "G25", "G26"}, {"3 3 16", "4 4 8"}},
        {{"H8064"}, {}}, // its word stood in a note
        {{"--whole", "maker"}, {"1 1 1", "2 3 1", "3 3 16", "4 4 8"}},
        {{"--whole", "--phrase", "the", "world"}, {"3 3 16"}},
        {{"--whole", "--case", "G"}, {}},
    };
    for (const TCase& c : cases) {
        std::vector<std::string> args = {"search", Numbered().Folder};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        TToolRun run = RunTool(VERSARO_CLI, args);
        ASSERT_EQ(run.ExitCode, 0) << c.Args[0] << ": " << run.Err;
        std::vector<std::string> places;
        for (const std::string& line : TextLines(run.Out)) {
            // A hit line is book, chapter, verse and text between tabs. The closing count line has
            // fewer tabs, so text is npos and the line is skipped.
            std::size_t chapter = line.find('\t'), verse = line.find('\t', chapter + 1),
                        text = line.find('\t', verse + 1);
            if (text == std::string::npos)
                continue; // the count
            places.push_back(line.substr(0, chapter) + " " + line.substr(chapter + 1, verse - chapter - 1) +
                             " " + line.substr(verse + 1, text - verse - 1));
            // Printed hits must never show word tags.
            EXPECT_EQ(line.find("<w"), std::string::npos) << line;
        }
        EXPECT_EQ(places, c.Places) << c.Args[0] << (c.Args.size() > 1 ? " " + c.Args[1] : "");
    }
}

TEST(ImportedNumbers, PrintedHitsReadAsTheVerse) {
    TToolRun run = RunTool(VERSARO_CLI, {"search", Numbered().Folder, "G26"});
    // A hit prints as its tab-separated place and the plain verse, then the count line, which says
    // verses even for one.
    EXPECT_EQ(run.Out, "4\t4\t8\tThe maker is care.\n1 verses found\n");
}

} // namespace
} // namespace versaro
