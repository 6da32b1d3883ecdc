/*
 * Imports the fixture Bibles through the command-line tool and checks what the engine reads back.
 * It covers the descriptor's titles, signs, book tables and testament flags, book order with and
 * without --synodal-order, and references typed as abbreviations. It also checks the verse files'
 * text, line endings and code pages, warnings, and the default output folder. Imported keeps one
 * import per module and order in a static map, so the tests in one process share it. Loaded opens
 * that import's versaro.ini in a new TBible.
 */
#include "tests/tools/import/fixture_modules.h"

#include "engine/bible.h"
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

namespace versaro {
namespace {

// A fixture Bible imported once per build of the importer and order.
const TCachedImport& Imported(const std::string& module, bool synodalOrder = false) {
    // The key is the module name plus "/synodal" for the reordered import, so "Fixture" and
    // "Fixture/synodal" are separate entries and each is built once per process.
    static std::map<std::string, TCachedImport> made;
    const std::string key = module + (synodalOrder ? "/synodal" : "");
    auto found = made.find(key);
    if (found == made.end()) {
        std::vector<std::string> args = {"--sword-path", FixtureLibrary(), "bible", module};
        if (synodalOrder)
            args.push_back("--synodal-order");
        found = made.emplace(key, CachedImport(args, "module")).first;
    }
    // The exit code is checked on every call, cached or not, so each test that uses a failed
    // import shows the importer's stderr.
    EXPECT_EQ(found->second.Run.ExitCode, 0) << found->second.Run.Err;
    return found->second;
}

std::unique_ptr<TBible> Loaded(const std::string& module, bool synodalOrder = false) {
    auto bible = std::make_unique<TBible>();
    // Folder ends with a separator, since versaro.ini and the book file names are appended to it
    // directly.
    bible->LoadIniFile(Imported(module, synodalOrder).Folder + "versaro.ini");
    return bible;
}

// CTest runs this first, once per run, so that the other test processes find the modules made.
TEST(FixtureImports, BiblesAreMade) {
    for (const char* module : {"Fixture", "Espanol", "Kirill", "Deutero", "NewOnly"})
        Imported(module);
    Imported("Fixture", true);
}

// Book tables are read from index 1, so this copies entries 1 through BookQty; with BookQty 8 it
// returns eight names.
std::vector<std::string> BookTable(const TBible& bible, const std::array<std::string, MaxBooks + 1>& table) {
    return std::vector<std::string>(table.begin() + 1, table.begin() + 1 + bible.BookQty);
}

TEST(ImportedDescriptor, HoldsTitlesSignsAndCodePage) {
    auto bible = Loaded("Fixture");
    EXPECT_EQ(bible->BibleName, "Fixture Bible");
    EXPECT_EQ(bible->BibleShortName, "FXB");
    EXPECT_TRUE(bible->Bible);
    EXPECT_EQ(bible->ChapterSign, "<h4>");
    EXPECT_EQ(bible->VerseSign, "<p>");
    // 0 is the charset value the Latin-text tests expect; the Cyrillic test expects 204.
    EXPECT_EQ(bible->DesiredFontCharset, 0);
    EXPECT_EQ(bible->BookQty, 8);
}

TEST(ImportedDescriptor, NamesBookFilesFullNamesAndChapterCounts) {
    auto bible = Loaded("Fixture");
    // Each file name is the book's position in this Bible followed by a lower-case abbreviation,
    // as in 06_1cor.htm.
    EXPECT_EQ(BookTable(*bible, bible->PathName),
              (std::vector<std::string>{"01_gen.htm", "02_ps.htm", "03_matt.htm", "04_john.htm", "05_rom.htm",
                                        "06_1cor.htm", "07_jas.htm", "08_rev.htm"}));
    EXPECT_EQ(BookTable(*bible, bible->FullName),
              (std::vector<std::string>{"Genesis", "Psalms", "Matthew", "John", "Romans", "1 Corinthians",
                                        "James", "Revelation of John"}));
    // Psalms counts 3 chapters even though only chapter 3 has verses, as the Psalms text test
    // shows.
    std::vector<int> chapters(bible->ChapterQty.begin() + 1, bible->ChapterQty.begin() + 9);
    EXPECT_EQ(chapters, (std::vector<int>{2, 3, 1, 3, 1, 1, 1, 1}));
}

struct TFlagCase {
    const char* Module;
    bool OldTestament, NewTestament, Apocrypha;
};

// The flags follow which books have text: NewOnly has no Old Testament book, and only Deutero,
// with Tobit, sets Apocrypha.
TEST(ImportedDescriptor, TestamentFlagsFollowTheBooksWithText) {
    const TFlagCase cases[] = {
        {"Fixture", true, true, false}, {"NewOnly", false, true, false}, {"Deutero", true, true, true}};
    for (const TFlagCase& c : cases) {
        auto bible = Loaded(c.Module);
        EXPECT_EQ(bible->OldTestament, c.OldTestament) << c.Module;
        EXPECT_EQ(bible->NewTestament, c.NewTestament) << c.Module;
        EXPECT_EQ(bible->Apocrypha, c.Apocrypha) << c.Module;
    }
}

// Without --synodal-order the books keep their source order, with Romans at 5 before James at 7.
TEST(ImportedBookOrder, SourceOrderByDefault) {
    auto bible = Loaded("Fixture");
    EXPECT_EQ(bible->FullName[5], "Romans");
    EXPECT_EQ(bible->FullName[7], "James");
}

// With --synodal-order James moves from 7 to 5 and Romans and 1 Corinthians each move down one
// place. The file name is renumbered to match, which gives 05_jas.htm.
TEST(ImportedBookOrder, SynodalOrderPutsTheGeneralEpistlesAfterActs) {
    auto bible = Loaded("Fixture", true);
    EXPECT_EQ(BookTable(*bible, bible->FullName),
              (std::vector<std::string>{"Genesis", "Psalms", "Matthew", "John", "James", "Romans",
                                        "1 Corinthians", "Revelation of John"}));
    EXPECT_EQ(BookTable(*bible, bible->PathName)[4], "05_jas.htm");
}

// Tobit belongs to neither Testament and is placed after Matthew, the last New Testament book
// present.
TEST(ImportedBookOrder, OtherBooksFollowTheNewTestament) {
    auto bible = Loaded("Deutero");
    EXPECT_EQ(BookTable(*bible, bible->FullName), (std::vector<std::string>{"Genesis", "Matthew", "Tobit"}));
}

struct TReferenceCase {
    const char* Typed;
    int Book, Chapter, Verse, EndVerse;
};

// ParseReference reads text in the Bible's own code page, so each UTF-8 reference is converted
// with the Bible's charset first. ASSERT returns at the first reference that fails to parse.
void ExpectReferences(const TBible& bible, const std::vector<TReferenceCase>& cases) {
    for (const TReferenceCase& c : cases) {
        int book = 0, chapter = 0, verse = 0, endVerse = 0;
        ASSERT_TRUE(
            bible.ParseReference(FromUtf8(c.Typed, bible.DesiredFontCharset), book, chapter, verse, endVerse))
            << c.Typed;
        // Zero stands for a part that was not given: "Ge 1" gives verse 0, and EndVerse stays 0
        // unless a range such as "Mt 1:1-2" sets it to 2.
        EXPECT_EQ((std::vector<int>{book, chapter, verse, endVerse}),
                  (std::vector<int>{c.Book, c.Chapter, c.Verse, c.EndVerse}))
            << c.Typed;
    }
}

// Book numbers are positions in this Bible, not in a full canon, so Psalms is 2 and Revelation is
// 8.
TEST(ImportedAbbreviations, CommonEnglishFormsFindTheirBooks) {
    ExpectReferences(*Loaded("Fixture"), {{"Gen 1:1", 1, 1, 1, 0},
                                          {"Ge 1", 1, 1, 0, 0},
                                          {"Gn 2:1", 1, 2, 1, 0},
                                          {"Gen. 1:2", 1, 1, 2, 0},
                                          {"Genesis 1", 1, 1, 0, 0},
                                          {"Ps 3", 2, 3, 0, 0},
                                          {"Psa 3:2", 2, 3, 2, 0},
                                          {"Mt 1:1-2", 3, 1, 1, 2},
                                          {"Matt 1", 3, 1, 0, 0},
                                          {"Jn 3:16", 4, 3, 16, 0},
                                          {"Jhn 3:16", 4, 3, 16, 0},
                                          {"Rom 1", 5, 1, 0, 0},
                                          {"1Cor 1:1", 6, 1, 1, 0},
                                          {"1Co 1", 6, 1, 0, 0},
                                          {"1 Cor. 1", 6, 1, 0, 0},
                                          {"Jas 1", 7, 1, 0, 0},
                                          {"Rev 1:2", 8, 1, 2, 0}});
}

// Espanol has four books, so Mateo is book 2. Both the accented form and plain "Genesis" find
// Genesis.
TEST(ImportedAbbreviations, SpanishFormsFindTheirBooks) {
    auto bible = Loaded("Espanol");
    EXPECT_EQ(BookTable(*bible, bible->FullName),
              (std::vector<std::string>{"G\xE9nesis", "Mateo", "Juan", "1 Corintios"}));
    ExpectReferences(*bible, {{"Gn 1:1", 1, 1, 1, 0},
                              {"Gén 1", 1, 1, 0, 0},
                              {"Genesis 1", 1, 1, 0, 0},
                              {"Mt 1:1", 2, 1, 1, 0},
                              {"Jn 3:16", 3, 3, 16, 0},
                              {"1Co 1", 4, 1, 0, 0},
                              {"1 Co. 1:1", 4, 1, 1, 0}});
}

TEST(ImportedText, VerseLinesHoldWhatAReaderWants) {
    const std::string folder = Imported("Fixture").Folder;
    // Both checks skip the file's first line, so the expected lines start at the first chapter
    // heading. Gen 1:3 has no text and becomes just "<p>3". Verse 4 shows < and & escaped, and a
    // character the code page lacks written as a numeric entity.
    std::vector<std::string> genesis = CrLfLines(folder + "01_gen.htm");
    // One leading line, two chapter headings and five verses make eight.
    ASSERT_EQ(genesis.size(), 8u);
    EXPECT_EQ(
        std::vector<std::string>(genesis.begin() + 1, genesis.end()),
        (std::vector<std::string>{"<h4>Genesis 1</h4>",
                                  "<p>1 At the start the maker <i>truly</i> formed the sky and the land.",
                                  "<p>2 The sea lay still, the wind was waiting.", "<p>3",
                                  "<p>4 Four&lt;five, salt&amp;pepper, caf\xE9, &#969;.",
                                  "<h4>Genesis 2</h4>", "<p>1 The work was done."}));
}

TEST(ImportedText, PsalmTitleComesBeforeVerseOneAndHeadingsGo) {
    std::vector<std::string> psalms = CrLfLines(Imported("Fixture").Folder + "02_ps.htm");
    // Psalms 1 and 2 become headings with no verses. The psalm's title is joined to the front of
    // verse 1 in italics, and the source's section headings leave no line.
    EXPECT_EQ(std::vector<std::string>(psalms.begin() + 1, psalms.end()),
              (std::vector<std::string>{"<h4>Psalms 1</h4>", "<h4>Psalms 2</h4>", "<h4>Psalms 3</h4>",
                                        "<p>1 <i>A song of the tester.</i> Help me, for many rise.",
                                        "<p>2 Many say no help."}));
}

TEST(ImportedText, EveryLineEndsWithCrLf) {
    const std::string folder = Imported("Fixture").Folder;
    // The descriptor and the first and last book files are checked. Their last two bytes must be
    // CR LF, and every LF must follow a CR, so a bare LF anywhere fails.
    for (const char* file : {"versaro.ini", "01_gen.htm", "08_rev.htm"}) {
        std::string bytes = ReadBytes(folder + file);
        ASSERT_FALSE(bytes.empty()) << file;
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << file;
        for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
            ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << file << " at " << at;
    }
}

// OpenChapter takes the book, then the chapter, and fills Verses with each verse's number at its
// start, so Gen 1 has four lines and Ps 3 has two.
TEST(ImportedText, EngineOpensChaptersWithNumbersInStep) {
    auto bible = Loaded("Fixture");
    bible->OpenChapter(1, 1);
    ASSERT_EQ(bible->VerseCount, 4);
    EXPECT_EQ(bible->Verses[0], "1 At the start the maker <i>truly</i> formed the sky and the land.");
    EXPECT_EQ(bible->Verses[3].substr(0, 2), "4 ");
    bible->OpenChapter(2, 3);
    EXPECT_EQ(bible->VerseCount, 2);
    EXPECT_EQ(bible->CountVerses(4, 3), 16);
}

TEST(ImportedCodePage, LatinTextIsWindows1252) {
    auto bible = Loaded("Espanol");
    EXPECT_EQ(bible->DesiredFontCharset, 0);
    // The three lines are the leading line, the chapter heading and verse 1.
    std::vector<std::string> lines = CrLfLines(Imported("Espanol").Folder + "02_matt.htm");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "<p>1 El registro de la familia, a\xF1o uno.");
}

TEST(ImportedCodePage, CyrillicTextIsWindows1251WithEntitiesForOtherCharacters) {
    auto bible = Loaded("Kirill");
    EXPECT_EQ(bible->DesiredFontCharset, 204);
    EXPECT_EQ(bible->BibleName, FromUtf8("Тестовая Библия", 204));
    std::vector<std::string> lines = CrLfLines(Imported("Kirill").Folder + "01_gen.htm");
    ASSERT_EQ(lines.size(), 3u);
    // The Cyrillic letters are stored as code-page bytes, while the character the code page lacks
    // becomes a numeric entity.
    EXPECT_EQ(lines[2], "<p>1 " + FromUtf8("В начале было небо и земля, ", 204) + "&#969;.");
}

TEST(ImportedWarnings, AbsurdlyLongVerseIsKeptAndReported) {
    // The very long verse must produce exactly one stderr line, starting with the module name and
    // the reference. The verse itself must still be in the file, longer than 8000 bytes.
    const TCachedImport& imported = Imported("Fixture");
    std::vector<std::string> warnings = TextLines(imported.Run.Err);
    ASSERT_EQ(warnings.size(), 1u) << imported.Run.Err;
    EXPECT_EQ(warnings[0].rfind("warning: Fixture Rev 1:2 ", 0), 0u) << warnings[0];
    std::vector<std::string> revelation = CrLfLines(imported.Folder + "08_rev.htm");
    // The leading line, the heading and verses 1 and 2 make four lines.
    ASSERT_EQ(revelation.size(), 4u);
    EXPECT_GT(revelation[3].size(), 8000u);
}

TEST(ImportedFolder, WithoutAFolderTheModuleJoinsTheReadersOwnModules) {
    TTempFolder data;
    // XDG_DATA_HOME points at the temporary folder only for the import run, then is restored or
    // unset, so later tests in this process see the environment they started with.
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string kept = old ? old : "";
    setenv("XDG_DATA_HOME", (data.Path() + "share").c_str(), 1);
    TToolRun run = RunImport({"--sword-path", FixtureLibrary(), "bible", "FXB"});
    old ? setenv("XDG_DATA_HOME", kept.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    // The folder is the module's name in lower case, however the module was asked for.
    const std::string folder = data.Path() + "share/versaro/modules/fixture";
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("written to " + folder + "\n"), std::string::npos) << run.Out;
    TBible bible;
    bible.LoadIniFile(folder + "/versaro.ini");
    EXPECT_EQ(bible.BibleName, "Fixture Bible");
    // ShortPath records the lower-case folder name "fixture", although the module was asked for as
    // FXB.
    EXPECT_EQ(bible.ShortPath, "fixture");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/" + bible.PathName[1]));
}

} // namespace
} // namespace versaro
