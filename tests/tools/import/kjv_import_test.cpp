// The Debian KJV package, when installed: the whole Bible comes through.
#include "tests/tools/import/sword_fixture.h"

#include "engine/bible.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace versaro {
namespace {

// The installed SWORD data folder of the KJV text; each test here skips when it is absent.
const char* const KjvData = "/usr/share/sword/modules/texts/ztext/engKJV2006eb";

TEST(InstalledKjv, ImportsEveryBookChapterAndVerse) {
    if (!std::filesystem::exists(KjvData))
        GTEST_SKIP() << "sword-text-kjv is not installed";
    TTempFolder out;
    const std::string folder = out.Path() + "kjv";
    // The importer takes the bible command, the SWORD module name and the output folder; an empty
    // stderr means no warnings were printed.
    TToolRun run = RunImport({"bible", "KJV", folder});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Err, "");

    TBible bible;
    bible.LoadIniFile(folder + "/versaro.ini");
    EXPECT_EQ(bible.BookQty, 66);
    EXPECT_TRUE(bible.OldTestament && bible.NewTestament && !bible.Apocrypha);
    // Chapter counts and per-chapter verse counts are summed over books 1 to BookQty; 1189 and
    // 31102 are the totals of the 66-book KJV.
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
    // Each case holds what is typed, the start of a verse line the output must contain (the verse
    // number, then a tab) and the reference line printed last. Gen 1:1 reports the chapter,
    // Genesis 1, while Jn 3:16 reports the verse.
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

// The KJV imported once per build of the importer, for the tests that only read it.
const std::string& ImportedKjv() {
    // The static runs CachedImport at most once per process, on first use. The exit check runs on
    // every call, so each reading test reports a failed import.
    static const TCachedImport made = CachedImport({"bible", "KJV"}, "kjv");
    EXPECT_EQ(made.Run.ExitCode, 0) << made.Run.Err;
    // The folder ends with a separator; callers append file names such as versaro.ini directly.
    return made.Folder;
}

// (chapter:verse) of every verse a search finds, in order.
std::vector<std::string> Found(TBible& bible, const std::string& query, int flags) {
    std::vector<std::string> places;
    // The handler runs for each hit. Hits reported with chapter 0 are left out, so only
    // chapter:verse places are collected, in the order found.
    bible.OnVerseFound = [&](TBible&, int, int, int chapter, int verse, std::string_view) {
        if (chapter != 0)
            places.push_back(std::to_string(chapter) + ":" + std::to_string(verse));
    };
    // TBookSet().set() sets every bit, so every book is searched; the int flags are narrowed to
    // the eight-bit type Search takes.
    bible.Search(query, static_cast<std::uint8_t>(flags), TBookSet().set());
    return places;
}

TEST(InstalledKjv, KeepsStrongsNumbersAndWordSearchesFindWhatTheyFound) {
    if (!std::filesystem::exists(KjvData))
        GTEST_SKIP() << "sword-text-kjv is not installed";
    TBible bible;
    bible.LoadIniFile(ImportedKjv() + "versaro.ini");
    bible.OpenChapter(43, 3);
    ASSERT_GE(bible.VerseCount, 16);
    // The chapter text is the text without numbers; the book file holds them.
    EXPECT_EQ(bible.Verses[15].substr(0, 45), "16 \xB6 For God so loved the world, that he gave");
    const std::string john = ReadBytes(ImportedKjv() + "43_john.htm");
    EXPECT_NE(john.find("<w s=\"G2316\">God</w> <w s=\"G3779\">so</w> <w s=\"G25\">loved</w> "
                        "<w s=\"G2889\">the world</w>"),
              std::string::npos);

    // The counts of the KJV imported without numbers, as the search panel's check boxes give them.
    struct TCount {
        const char* Query;
        int Flags;
        std::size_t Verses;
    };
    // Adding sfParts to the same query only widens the hits: love goes from 281 to 547 verses, and
    // the from 24123 to 28017.
    const int whole = sfAllWords | sfAnyOrder | sfIgnoreCase;
    const TCount counts[] = {
        {"love", whole, 281},
        {"the", whole, 24123},
        {"the LORD", sfAllWords, 5049}, // whole words, in order, with case
        {"the LORD", sfParts | sfAllWords | sfIgnoreCase, 6403},
        {"LORD", sfAllWords | sfAnyOrder, 5549},
        {"faith hope", sfIgnoreCase, 344},
        {"faith hope", whole, 8},
        {"in the beginning", sfAllWords | sfIgnoreCase, 16},
        {"love", sfParts | whole, 547},
        {"the", sfParts | whole, 28017},
        {"God", sfAllWords | sfAnyOrder, 3576},
        {"world", sfParts | whole, 252},
    };
    // Each count is checked on its own, with the query and flags printed on failure.
    for (const TCount& c : counts)
        EXPECT_EQ(Found(bible, c.Query, c.Flags).size(), c.Verses) << c.Query << ", flags " << c.Flags;
}

// The verses SWORD's own search of the words' Strong's attribute finds, as chapter:verse.
std::vector<std::string> SwordAttributeSearch(const std::string& paddedNumber) {
    TToolRun run = RunTool(
        "diatheke", {"-b", "engKJV2006eb", "-s", "attribute", "-k", "Word//Lemma./" + paddedNumber + "/"});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // "Entries containing ...-- Genesis 1:1Genesis 1:2 ; ... -- 2249 matches total (engKJV2006eb)"
    std::vector<std::string> places;
    // The pattern takes chapter:verse only, without book names, so the list has the same shape and
    // order as Found's.
    const std::regex place("[0-9]+:[0-9]+");
    for (auto it = std::sregex_iterator(run.Out.begin(), run.Out.end(), place); it != std::sregex_iterator();
         ++it)
        places.push_back(it->str());
    return places;
}

TEST(InstalledKjv, NumberSearchFindsWhatSwordsAttributeSearchFinds) {
    if (!std::filesystem::exists(KjvData))
        GTEST_SKIP() << "sword-text-kjv is not installed";
    TBible bible;
    bible.LoadIniFile(ImportedKjv() + "versaro.ini");
    struct TNumber {
        const char* Query;
        const char* Padded; // as the module's lemmas write it
        std::size_t Verses; // SWORD's count, 2026-12 (Debian's sword-text-kjv 14.3)
    };
    const TNumber numbers[] = {
        {"G25", "G0025", 109}, {"G26", "G0026", 106}, {"H430", "H0430", 2249}, {"G2316", "G2316", 1171}};
    // The SWORD comparison runs only where diatheke runs; elsewhere only the fixed counts are
    // checked.
    const bool sword = RunTool("diatheke", {"-b", "system", "-k", "modulelistnames"}).ExitCode == 0;
    for (const TNumber& n : numbers) {
        const std::vector<std::string> found =
            Found(bible, n.Query, sfParts | sfAllWords | sfAnyOrder | sfIgnoreCase);
        EXPECT_EQ(found.size(), n.Verses) << n.Query;
        if (sword) {
            EXPECT_EQ(found, SwordAttributeSearch(n.Padded)) << n.Query;
        }
    }
    // All words in any order: only 9 verses hold both G25 and G26.
    EXPECT_EQ(Found(bible, "G25 G26", sfAllWords | sfAnyOrder).size(), 9u);
}

} // namespace
} // namespace versaro
