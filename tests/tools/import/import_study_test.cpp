// Other books made from the test library's commentary, dictionaries and topical index.
#include "tests/tools/import/fixture_modules.h"

#include "engine/bible.h"
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

namespace versaro {
namespace {

struct TImportedBook {
    TTempFolder Temp;
    TToolRun Run;
    std::string Folder; // named after the module, in lower case
};

// A fixture module imported once per program run.
const TImportedBook& ImportedBook(const std::string& module, const std::string& folder) {
    static std::map<std::string, std::unique_ptr<TImportedBook>> cache;
    std::unique_ptr<TImportedBook>& entry = cache[module];
    if (!entry) {
        entry = std::make_unique<TImportedBook>();
        entry->Folder = entry->Temp.Path() + folder + "/";
        entry->Run = RunImport({"--sword-path", StudyLibrary(), "book", module, entry->Folder});
    }
    EXPECT_EQ(entry->Run.ExitCode, 0) << entry->Run.Err;
    return *entry;
}

std::unique_ptr<TBible> LoadedBook(const std::string& module, const std::string& folder) {
    auto bible = std::make_unique<TBible>();
    bible->LoadIniFile(ImportedBook(module, folder).Folder + "versaro.ini");
    return bible;
}

std::string Utf8Verse(const TBible& bible, int verse) {
    return ToUtf8(bible.Verses.at(verse - 1), bible.DesiredFontCharset);
}

void ExpectParsed(const TBible& bible, const std::string& typed, int book, int chapter) {
    int b = 0, c = 0, v = 0, e = 0;
    ASSERT_TRUE(bible.ParseReference(typed, b, c, v, e)) << typed;
    EXPECT_EQ(b, book) << typed;
    EXPECT_EQ(c, chapter) << typed;
}

TEST(ImportedCommentary, DescriptorMakesAnOtherBookOfTheBibleBooksWithNotes) {
    auto notes = LoadedBook("ScatterNotes", "scatter");
    EXPECT_EQ(notes->BibleName, "Scattered Notes");
    EXPECT_EQ(notes->BibleShortName, "SN");
    EXPECT_FALSE(notes->Bible);
    EXPECT_EQ(notes->BookQty, 2);
    EXPECT_EQ(notes->FullName[1], "Genesis");
    EXPECT_EQ(notes->FullName[2], "Romans");
    EXPECT_EQ(notes->ChapterQty[1], 3);
    EXPECT_EQ(notes->ChapterQty[2], 8);
    EXPECT_NE(notes->HTMLFilter().find("<a></a>"), std::string::npos);
    ExpectParsed(*notes, "Gen 3", 1, 3);
    ExpectParsed(*notes, "Rom 8", 2, 8);
}

TEST(ImportedCommentary, OneLinePerNoteHeadedByALinkToItsVerse) {
    auto notes = LoadedBook("ScatterNotes", "scatter");
    notes->OpenChapter(1, 1);
    ASSERT_EQ(notes->VerseCount, 2);
    EXPECT_EQ(Utf8Verse(*notes, 1),
              "<b><a href=\"go kjv 1 1 1\">Genesis 1:1</a></b><br><b>the start</b> The first note.");
    // A reference inside a note leads to its verse in the Bible too.
    EXPECT_EQ(Utf8Verse(*notes, 2), "<b><a href=\"go kjv 1 1 5\">Genesis 1:5</a></b><br>A note on the day, "
                                    "compare <a href=\"go kjv 45 8 28\">Ro 8:28</a>.");
    notes->OpenChapter(1, 3);
    ASSERT_EQ(notes->VerseCount, 1);
    EXPECT_NE(Utf8Verse(*notes, 1).find("href=\"go kjv 1 3 15\">Genesis 3:15<"), std::string::npos);
    notes->OpenChapter(2, 8);
    ASSERT_EQ(notes->VerseCount, 1);
    EXPECT_NE(Utf8Verse(*notes, 1).find("<a href=\"go kjv 45 8 28\">Romans 8:28</a>"), std::string::npos);
    EXPECT_NE(Utf8Verse(*notes, 1).find("<a href=\"go kjv 1 1 1 5\">Ge 1:1-5</a>"), std::string::npos);
}

TEST(ImportedCommentary, ChaptersWithoutNotesKeepTheirNumberAndSaySo) {
    auto notes = LoadedBook("ScatterNotes", "scatter");
    notes->OpenChapter(1, 2);
    ASSERT_EQ(notes->VerseCount, 1);
    EXPECT_EQ(Utf8Verse(*notes, 1),
              "<b><a href=\"go kjv 1 2\">Genesis 2</a></b><br>No notes on this chapter.");
    notes->OpenChapter(2, 1);
    EXPECT_EQ(notes->VerseCount, 1);
}

TEST(ImportedCommentary, BookFilesAndDescriptorAreWrittenAsExpected) {
    const TImportedBook& imported = ImportedBook("ScatterNotes", "scatter");
    std::vector<std::string> ini = CrLfLines(imported.Folder + "versaro.ini");
    for (const char* line :
         {"Bible=n", "ChapterSign=<h4>", "VerseSign=<p>", "HTMLFilter=<a></a><br>", "BookQty=2",
          "DesiredFontCharset=0", "PathName=01_gen.htm", "PathName=02_rom.htm"})
        EXPECT_NE(std::find(ini.begin(), ini.end(), line), ini.end()) << line;
    std::vector<std::string> book = CrLfLines(imported.Folder + "01_gen.htm");
    ASSERT_EQ(book.size(), 8u);
    EXPECT_EQ(book[1], "<h4>Genesis 1</h4>");
    EXPECT_EQ(book[2].rfind("<p><b><a href=\"go kjv 1 1 1\">", 0), 0u);
    EXPECT_EQ(imported.Run.Out,
              "ScatterNotes: 2 books, 11 chapters, 12 lines written to " + imported.Folder + "\n");
}

TEST(ImportedDictionary, AChapterPerEntryNumberFoundByTheBooksAbbreviations) {
    auto greek = LoadedBook("TinyGreek", "greekdict");
    EXPECT_FALSE(greek->Bible);
    EXPECT_EQ(greek->BookQty, 1);
    EXPECT_EQ(greek->FullName[1], "Strong's Greek");
    EXPECT_EQ(greek->ChapterQty[1], 4);
    for (const char* typed : {"Gr 2", "gr 2", "G 2", "Greek 2", "Gr.2"})
        ExpectParsed(*greek, typed, 1, 2);
    auto hebrew = LoadedBook("TinyHebrew", "hebrewdict");
    for (const char* typed : {"Heb 2", "H 2", "Hebrew 2"})
        ExpectParsed(*hebrew, typed, 1, 2);
}

TEST(ImportedDictionary, CrossReferencesLeadToTheEntries) {
    auto greek = LoadedBook("TinyGreek", "greekdict");
    greek->OpenChapter(1, 1);
    ASSERT_EQ(greek->VerseCount, 1);
    // Entries of the same dictionary lead to its own folder; Hebrew numbers to the Hebrew one.
    // Letters outside Windows-1253 stay numeric references.
    EXPECT_EQ(Utf8Verse(*greek, 1),
              "<b>&#7936;γάπη</b> <b>ag&#225;p&#275;</b><br>love, from <a href=\"go greekdict 1 2\">G2</a> "
              "and <a href=\"go strongshebrew 1 175\">H0175</a>; charity.");
    greek->OpenChapter(1, 3);
    EXPECT_EQ(Utf8Verse(*greek, 1), "No entry numbered 3.");
    auto hebrew = LoadedBook("TinyHebrew", "hebrewdict");
    hebrew->OpenChapter(1, 1);
    EXPECT_NE(Utf8Verse(*hebrew, 1).find("<a href=\"go hebrewdict 1 2\">H2</a>"), std::string::npos);
}

TEST(ImportedDictionary, CodePageHoldsTheScriptAndTheRestStaysAsReferences) {
    auto greek = LoadedBook("TinyGreek", "greekdict");
    EXPECT_EQ(greek->DesiredFontCharset, 161);
    std::string book = ReadBytes(ImportedBook("TinyGreek", "greekdict").Folder + "01_greek.htm");
    // Polytonic letters outside Windows-1253 are numeric references; the others are plain.
    EXPECT_NE(book.find("&#7936;" + FromUtf8("γάπη", 161)), std::string::npos);
    EXPECT_NE(book.find("&#8165;&#8134;" + FromUtf8("μα", 161)), std::string::npos);

    auto hebrew = LoadedBook("TinyHebrew", "hebrewdict");
    EXPECT_EQ(hebrew->DesiredFontCharset, 177);
    hebrew->OpenChapter(1, 2);
    EXPECT_EQ(Utf8Verse(*hebrew, 1).substr(0, 3 + std::string("אֱלֹהִים").size()), "<b>אֱלֹהִים");
    EXPECT_EQ(ReadBytes(ImportedBook("TinyHebrew", "hebrewdict").Folder + "01_hebrew.htm").find("&#"),
              std::string::npos);
}

TEST(ImportedDictionary, SearchFindsEntriesByTheirWords) {
    auto greek = LoadedBook("TinyGreek", "greekdict");
    std::vector<int> chapters;
    greek->OnVerseFound = [&](TBible&, int, int, int chapter, int, const std::string&) {
        if (chapter > 0)
            chapters.push_back(chapter);
    };
    TBookSet all;
    all.set();
    greek->Search("charity", sfParts | sfAllWords | sfAnyOrder | sfIgnoreCase, all);
    EXPECT_EQ(chapters, std::vector<int>{1});
}

TEST(ImportedDictionary, TheTerminalReaderShowsAnEntryWithItsLineBreaksAsBlanks) {
    const TImportedBook& imported = ImportedBook("TinyGreek", "greekdict");
    TToolRun read = RunTool(VERSARO_CLI, {"read", imported.Folder, "Gr 1"});
    ASSERT_EQ(read.ExitCode, 0) << read.Err;
    EXPECT_EQ(read.Out, "1\tἀγάπη agápē love, from G2 and H0175; charity.\nStrong's Greek 1\n");
}

TEST(ImportedTopics, ABookPerInitialLetterAndAChapterPerTopicInAlphabeticalOrder) {
    auto topics = LoadedBook("TinyTopics", "topics");
    EXPECT_FALSE(topics->Bible);
    ASSERT_EQ(topics->BookQty, 2);
    EXPECT_EQ(topics->FullName[1], "A");
    EXPECT_EQ(topics->FullName[2], "B");
    EXPECT_EQ(topics->ChapterQty[1], 2);
    EXPECT_EQ(topics->ChapterQty[2], 1);
    const std::pair<int, const char*> order[] = {{1, "ALMS"}, {1, "ALPHA"}, {2, "BETA"}};
    int chapter = 0, book = 0;
    for (const auto& [b, topic] : order) {
        chapter = b == book ? chapter + 1 : 1;
        book = b;
        topics->OpenChapter(book, chapter);
        EXPECT_EQ(Utf8Verse(*topics, 1), std::string("<b>") + topic + "</b>") << topic;
    }
    ExpectParsed(*topics, "B 1", 2, 1);
}

// The arrows are outside Windows-1252, the code page of this English index.
TEST(ImportedTopics, EachSubtopicIsALineWithLinksToVersesAndTopics) {
    auto topics = LoadedBook("TinyTopics", "topics");
    topics->OpenChapter(1, 2);
    ASSERT_EQ(topics->VerseCount, 3);
    EXPECT_EQ(Utf8Verse(*topics, 2), "&#8594; First letter <a href=\"go kjv 45 8 28 30\">Ro 8:28-30</a>");
    EXPECT_EQ(Utf8Verse(*topics, 3), "&#8594; See <a href=\"go topics 2 1\">BETA</a>");
    topics->OpenChapter(1, 1);
    EXPECT_EQ(Utf8Verse(*topics, 3), "&#8594; See <a href=\"go topics 1 2\">ALPHA</a>");
    // A line that starts with a number keeps it as its text, not as a verse number.
    topics->OpenChapter(2, 1);
    ASSERT_EQ(topics->VerseCount, 3);
    EXPECT_EQ(Utf8Verse(*topics, 3), "<b></b>2. A second meaning");
}

TEST(ImportedTopics, LinksLeadToTheBibleModuleNamed) {
    TTempFolder temp;
    TToolRun run = RunImport(
        {"--sword-path", StudyLibrary(), "book", "TinyTopics", temp.Path() + "t", "--bible-link", "web"});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(ReadBytes(temp.Path() + "t/01_a.htm").find("<a href=\"go web 40 6 1\">"), std::string::npos);
}

TEST(ImportBookErrors, RefusesWhatIsNoOtherBookAndWrongOptions) {
    TTempFolder temp;
    struct TCase {
        std::vector<std::string> Args;
        int Exit;
        const char* Message;
    };
    const TCase cases[] = {
        {{"--sword-path", FixtureLibrary(), "book", "Fixture", temp.Path() + "x"}, 1, "neither a commentary"},
        {{"--sword-path", StudyLibrary(), "book", "NoSuch", temp.Path() + "x"},
         1,
         "no installed SWORD module"},
        {{"--sword-path", StudyLibrary(), "book", "TinyTopics"}, 2, "book needs"},
        {{"--sword-path", StudyLibrary(), "book", "TinyTopics", temp.Path() + "x", "--synodal-order"},
         2,
         "--synodal-order"},
        {{"--sword-path", StudyLibrary(), "xrefs", temp.Path() + "x", "--bible-link", "kjv"},
         2,
         "link options"},
        {{"--sword-path", StudyLibrary(), "book", "TinyTopics", temp.Path() + "x", "--greek-link"},
         2,
         "--greek-link needs"},
    };
    for (const TCase& c : cases) {
        TToolRun run = RunImport(c.Args);
        EXPECT_EQ(run.ExitCode, c.Exit) << c.Message;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    }
    EXPECT_FALSE(std::filesystem::exists(temp.Path() + "x/versaro.ini"));
}

} // namespace
} // namespace versaro
