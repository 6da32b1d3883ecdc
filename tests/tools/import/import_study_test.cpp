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

// A fixture module imported once per build of the importer, into a folder of the given name.
const TCachedImport& ImportedBook(const std::string& module, const std::string& folder) {
    static std::map<std::string, TCachedImport> made;
    auto found = made.find(module);
    if (found == made.end())
        found = made.emplace(module, CachedImport({"--sword-path", StudyLibrary(), "book", module}, folder))
                    .first;
    EXPECT_EQ(found->second.Run.ExitCode, 0) << found->second.Run.Err;
    return found->second;
}

std::unique_ptr<TBible> LoadedBook(const std::string& module, const std::string& folder) {
    auto bible = std::make_unique<TBible>();
    bible->LoadIniFile(ImportedBook(module, folder).Folder + "versaro.ini");
    return bible;
}

// CTest runs this first, once per run, so that the other test processes find the modules made.
TEST(FixtureImports, OtherBooksAreMade) {
    ImportedBook("ScatterNotes", "scatter");
    ImportedBook("TinyGreek", "greekdict");
    ImportedBook("TinyHebrew", "hebrewdict");
    ImportedBook("TinyTopics", "topics");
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

// Book 19 is the Psalms and chapter 150 their last, as in the Bible the reader is reading:
// the commentary can follow it from any page.
TEST(ImportedCommentary, DescriptorGivesTheOtherBookTheBooksAndChaptersOfTheBible) {
    auto notes = LoadedBook("ScatterNotes", "scatter");
    EXPECT_EQ(notes->BibleName, "Scattered Notes");
    EXPECT_EQ(notes->BibleShortName, "SN");
    EXPECT_FALSE(notes->Bible);
    EXPECT_TRUE(notes->OldTestament);
    EXPECT_TRUE(notes->NewTestament);
    EXPECT_EQ(notes->BookQty, 66);
    const std::tuple<int, const char*, int> books[] = {{1, "Genesis", 50},
                                                       {7, "Judges", 21},
                                                       {19, "Psalms", 150},
                                                       {45, "Romans", 16},
                                                       {66, "Revelation of John", 22}};
    for (const auto& [book, name, chapters] : books) {
        EXPECT_EQ(notes->FullName[book], name);
        EXPECT_EQ(notes->ChapterQty[book], chapters) << name;
    }
    EXPECT_NE(notes->HTMLFilter().find("<a></a>"), std::string::npos);
    ExpectParsed(*notes, "Gen 3", 1, 3);
    ExpectParsed(*notes, "Rom 8", 45, 8);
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
    notes->OpenChapter(45, 8);
    ASSERT_EQ(notes->VerseCount, 1);
    EXPECT_NE(Utf8Verse(*notes, 1).find("<a href=\"go kjv 45 8 28\">Romans 8:28</a>"), std::string::npos);
    EXPECT_NE(Utf8Verse(*notes, 1).find("<a href=\"go kjv 1 1 1 5\">Ge 1:1-5</a>"), std::string::npos);
}

// "See ScatterNotes Genesis 1:5" names a note of the commentary itself: the link opens the
// commentary at that note's line. The texts have a no-break space after the book.
TEST(ImportedCommentary, ReferencesToItsOwnNotesLeadToTheirLines) {
    auto notes = LoadedBook("ScatterNotes", "scatter");
    notes->OpenChapter(45, 8);
    ASSERT_EQ(notes->VerseCount, 1);
    const std::string note = Utf8Verse(*notes, 1);
    const std::pair<const char*, const char*> links[] = {
        {"go scatter 1 1 2", "Genesis\u00a01:5"},  // the second note of Genesis 1
        {"go scatter 1 1 1", "Genesis\u00a01:3"},  // no note of its own: the note before it
        {"go scatter 1 2", "Genesis\u00a02:1"},    // a chapter without notes
        {"go scatter 1 3 1", "Genesis\u00a03:15"}, // named by the abbreviation SN
    };
    for (const auto& [command, text] : links)
        EXPECT_NE(note.find(std::string("<a href=\"") + command + "\">" + text + "</a>"), std::string::npos)
            << command << " in " << note;
}

// libsword reads "jud" as Jude. A chapter Jude lacks falls back to the link's text, and a
// text that names Judges decides the book; a place no book has stays plain text.
TEST(ImportedCommentary, AnAbbreviationOfTwoBooksLeadsToTheOneTheTextNames) {
    auto notes = LoadedBook("ScatterNotes", "scatter");
    notes->OpenChapter(7, 1);
    ASSERT_EQ(notes->VerseCount, 1);
    EXPECT_EQ(Utf8Verse(*notes, 1), "<b><a href=\"go kjv 7 1 1\">Judges 1:1</a></b><br>"
                                    "<a href=\"go kjv 7 1\">Read first chapter of Judges</a>, "
                                    "<a href=\"go kjv 7 6 24\">Judges 6:24</a>, "
                                    "<a href=\"go kjv 65 1 3\">Jude 1:3</a>.");
    notes->OpenChapter(7, 16);
    EXPECT_EQ(Utf8Verse(*notes, 1), "<b><a href=\"go kjv 7 16 1\">Judges 16:1</a></b><br>"
                                    "Compare <a href=\"go kjv 7 16 28\">16:28</a>, not Is 4:23.");
}

// The chapters after the last note of a book are there too, as in Scofield's Psalms 149-150.
TEST(ImportedCommentary, ChaptersAfterTheLastNoteOfABookAreThere) {
    auto notes = LoadedBook("ScatterNotes", "scatter");
    const std::tuple<int, int, const char*> pages[] = {
        {1, 50, "<b><a href=\"go kjv 1 50\">Genesis 50</a></b><br>No notes on this chapter."},
        {19, 150, "<b><a href=\"go kjv 19 150\">Psalms 150</a></b><br>No notes on this chapter."},
        {45, 16, "<b><a href=\"go kjv 45 16\">Romans 16</a></b><br>No notes on this chapter."},
    };
    for (const auto& [book, chapter, line] : pages) {
        notes->OpenChapter(book, chapter);
        ASSERT_EQ(notes->VerseCount, 1);
        EXPECT_EQ(Utf8Verse(*notes, 1), line);
    }
}

TEST(ImportedCommentary, ChaptersWithoutNotesKeepTheirNumberAndSaySo) {
    auto notes = LoadedBook("ScatterNotes", "scatter");
    notes->OpenChapter(1, 2);
    ASSERT_EQ(notes->VerseCount, 1);
    EXPECT_EQ(Utf8Verse(*notes, 1),
              "<b><a href=\"go kjv 1 2\">Genesis 2</a></b><br>No notes on this chapter.");
    notes->OpenChapter(2, 1);
    EXPECT_EQ(Utf8Verse(*notes, 1),
              "<b><a href=\"go kjv 2 1\">Exodus 1</a></b><br>No notes on this chapter.");
}

TEST(ImportedCommentary, BookFilesAndDescriptorAreWrittenAsExpected) {
    const TCachedImport& imported = ImportedBook("ScatterNotes", "scatter");
    std::vector<std::string> ini = CrLfLines(imported.Folder + "versaro.ini");
    for (const char* line :
         {"SwordModule=ScatterNotes", "Bible=n", "OldTestament=y", "NewTestament=y", "ChapterSign=<h4>",
          "VerseSign=<p>", "HTMLFilter=<a></a><br>", "BookQty=66", "DesiredFontCharset=0",
          "PathName=01_gen.htm", "PathName=45_rom.htm", "PathName=66_rev.htm"})
        EXPECT_NE(std::find(ini.begin(), ini.end(), line), ini.end()) << line;
    // Genesis: the head, then 50 chapters of a heading and a line each, Genesis 1 with two.
    std::vector<std::string> book = CrLfLines(imported.Folder + "01_gen.htm");
    ASSERT_EQ(book.size(), 1u + 50 * 2 + 1);
    EXPECT_EQ(book[1], "<h4>Genesis 1</h4>");
    EXPECT_EQ(book[2].rfind("<p><b><a href=\"go kjv 1 1 1\">", 0), 0u);
    // The 1,189 chapters of the Bible, one line each, and one more in Genesis 1.
    EXPECT_EQ(imported.Run.Out,
              "ScatterNotes: 66 books, 1189 chapters, 1190 lines written to " + imported.Folder + "\n");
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
    EXPECT_EQ(
        Utf8Verse(*greek, 1),
        "<b>&#7936;γάπη</b> A)GA/PH <b>ag&#225;p&#275;</b><br>love, from <a href=\"go greekdict 1 2\">G2</a> "
        "and <a href=\"go strongshebrew 1 175\">H0175</a>; charity.");
    greek->OpenChapter(1, 3);
    EXPECT_EQ(Utf8Verse(*greek, 1), "No entry numbered 3.");
    auto hebrew = LoadedBook("TinyHebrew", "hebrewdict");
    hebrew->OpenChapter(1, 1);
    EXPECT_NE(Utf8Verse(*hebrew, 1).find("<a href=\"go hebrewdict 1 2\">H2</a>"), std::string::npos);
    // A Bible reference of an entry leads to the Bible, as Strong's Hebrew 123 "Gen 25:25".
    hebrew->OpenChapter(1, 2);
    EXPECT_NE(Utf8Verse(*hebrew, 1).find("God (see <a href=\"go kjv 1 1 1\">Gen 1:1</a>)."),
              std::string::npos)
        << Utf8Verse(*hebrew, 1);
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
    greek->OnVerseFound = [&](TBible&, int, int, int chapter, int, std::string_view) {
        if (chapter > 0)
            chapters.push_back(chapter);
    };
    TBookSet all;
    all.set();
    greek->Search("charity", sfParts | sfAllWords | sfAnyOrder | sfIgnoreCase, all);
    EXPECT_EQ(chapters, std::vector<int>{1});
}

TEST(ImportedDictionary, TheTerminalReaderShowsAnEntryWithItsLineBreaksAsBlanks) {
    const TCachedImport& imported = ImportedBook("TinyGreek", "greekdict");
    TToolRun read = RunTool(VERSARO_CLI, {"read", imported.Folder, "Gr 1"});
    ASSERT_EQ(read.ExitCode, 0) << read.Err;
    EXPECT_EQ(read.Out, "1\tἀγάπη A)GA/PH agápē love, from G2 and H0175; charity.\nStrong's Greek 1\n");
}

TEST(ImportedTopics, ABookPerInitialLetterAndAChapterPerTopicInAlphabeticalOrder) {
    auto topics = LoadedBook("TinyTopics", "topics");
    EXPECT_FALSE(topics->Bible);
    EXPECT_FALSE(topics->OldTestament);
    ASSERT_EQ(topics->BookQty, 3);
    EXPECT_EQ(topics->FullName[1], "A");
    EXPECT_EQ(topics->FullName[2], "B");
    EXPECT_EQ(topics->FullName[3], "S");
    EXPECT_EQ(topics->ChapterQty[1], 2);
    EXPECT_EQ(topics->ChapterQty[2], 1);
    EXPECT_EQ(topics->ChapterQty[3], 2);
    const std::pair<int, const char*> order[] = {
        {1, "ALMS"}, {1, "ALPHA"}, {2, "BETA"}, {3, "SIN"}, {3, "SIN"}};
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

const char* const DesertOfSin = "<b></b>1. Desert of, a wilderness";

// The chapter of the entry SIN whose first line is given; 0 when there is none.
int SinChapter(TBible& topics, const std::string& line) {
    for (int chapter = 1; chapter <= topics.ChapterQty[3]; ++chapter) {
        topics.OpenChapter(3, chapter);
        if (topics.VerseCount >= 2 && Utf8Verse(topics, 1) == "<b>SIN</b>" && Utf8Verse(topics, 2) == line)
            return chapter;
    }
    return 0;
}

// Nave's holds SIN and REVERENCE twice each: both entries are pages of their own, and the
// links to the key lead to the longer entry, the doctrine rather than the desert.
TEST(ImportedTopics, TwoEntriesOfOneKeyAreBothKeptAndLinksLeadToTheLonger) {
    auto topics = LoadedBook("TinyTopics", "topics");
    const std::string doctrine =
        "&#8594; Its nature and its cure, at length <a href=\"go kjv 45 6 23\">Ro 6:23</a>";
    int desertChapter = SinChapter(*topics, DesertOfSin);
    int doctrineChapter = SinChapter(*topics, doctrine);
    EXPECT_NE(desertChapter, 0);
    ASSERT_NE(doctrineChapter, 0);
    topics->OpenChapter(1, 1); // ALMS
    EXPECT_EQ(Utf8Verse(*topics, 4),
              "&#8594; See <a href=\"go topics 3 " + std::to_string(doctrineChapter) + "\">SIN</a>");
}

// The terminal shows a line's own leading number, as the page does.
TEST(ImportedTopics, TheTerminalReaderKeepsTheNumberALineStartsWith) {
    auto topics = LoadedBook("TinyTopics", "topics");
    const std::string reference = "S " + std::to_string(SinChapter(*topics, DesertOfSin));
    TToolRun read = RunTool(VERSARO_CLI, {"read", ImportedBook("TinyTopics", "topics").Folder, reference});
    ASSERT_EQ(read.ExitCode, 0) << read.Err;
    EXPECT_EQ(read.Out, "1\tSIN\n2\t1. Desert of, a wilderness\n" + reference + "\n");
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
