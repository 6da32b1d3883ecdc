/*
 * Checks TBible::Search on small generated modules. A fixture writes a two-book module, loads it
 * and records each OnVerseFound call as a TReport and each OnSearchComplete call as a count; an
 * optional OnReport hook lets a test act mid-search. Reports with chapter 0 are progress reports
 * sent before each searched book, and the others are hits. Find clears the reports, searches and
 * returns the hit places. The tests cover flag combinations, BookLines contents, KeepSearchUnits,
 * stopping, errors and edge cases of signs and book sets, and a second group checks query shapes
 * on a forty-verse chapter.
 */
#include "engine/bible.h"

#include "module_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace versaro {
namespace {

using test::Ansi;
using test::TTempFolder;

// The line before the first chapter sign is never a hit, the line without a sign is joined to
// verse 1:1 with a blank, and the line holding both signs is a chapter heading, so "last verse"
// becomes chapter 3 verse 1.
const char* const BookOne = "<title>Intro</title>\r\n"
                            "<p>0 verse before chapter love\r\n"
                            "<h4>1</h4>\r\n"
                            "<p>1 God is love, and love is patient.\r\n"
                            "continued line with Light\r\n"
                            "<p>2 The light shineth in darkness\r\n"
                            "<p>3 Lovely words and beloved friends\r\n"
                            "<h4>2</h4>\r\n"
                            "<p>1 darkness before light and love\r\n"
                            "<h4><p>2 heading with love</h4>\r\n"
                            "<p>1 last verse of the book light";

// (book, chapter, verse) of a hit.
using TPlace = std::tuple<int, int, int>;
using TPlaces = std::vector<TPlace>;

// Count is the running number of hits: 1 on the first hit, and on a progress report the hits found
// in earlier books.
struct TReport {
    int Count, Book, Chapter, Verse;
    std::string Text;
};

class SearchTest : public ::testing::Test {
protected:
    // The second book uses bare LF line ends while the first uses CRLF, so both endings are
    // covered.
    void SetUp() override {
        std::string bookTwo =
            Ansi("<h4>1</h4>\n<p>1 Another love here\n<p>2 Бог есть любовь\n<p>3 ЛЮБОВЬ долготерпит\n");
        Ini = WriteModule(Temp, "Mod", test::BibleHeader(2),
                          {{"a.htm", "A", "a", 3, BookOne}, {"b.htm", "B", "b", 1, bookTwo}});
        Bible.LoadIniFile(Ini);
        // The sender check proves the callback is raised by the fixture's own Bible; OnReport runs
        // after the report is stored.
        Bible.OnVerseFound = [this](TBible& sender, int count, int book, int chapter, int verse,
                                    std::string_view s) {
            EXPECT_EQ(&sender, &Bible);
            Reports.push_back({count, book, chapter, verse, std::string(s)});
            if (OnReport)
                OnReport(Reports.back());
        };
        Bible.OnSearchComplete = [this](TBible& sender) {
            EXPECT_EQ(&sender, &Bible);
            ++Completions;
        };
    }

    // Only Reports is cleared, so Completions keeps counting across calls and tests compare it
    // before and after.
    TPlaces Find(const std::string& text, std::uint8_t flags, TBookSet books = AllBooks()) {
        Reports.clear();
        Bible.Search(text, flags, books);
        return Hits();
    }

    TPlaces Hits() const {
        TPlaces places;
        for (const TReport& r : Reports)
            if (r.Chapter != 0)
                places.emplace_back(r.Book, r.Chapter, r.Verse);
        return places;
    }

    std::vector<int> ProgressBooks() const {
        std::vector<int> books;
        for (const TReport& r : Reports)
            if (r.Chapter == 0)
                books.push_back(r.Book);
        return books;
    }

    // All bits set, including bits past the module's books; those extra bits are ignored.
    static TBookSet AllBooks() { return TBookSet().set(); }

    TTempFolder Temp;
    std::string Ini;
    TBible Bible;
    std::vector<TReport> Reports;
    int Completions = 0;
    std::function<void(const TReport&)> OnReport;
};

TEST_F(SearchTest, EachQueryAndFlagFindsItsVerses) {
    const struct {
        const char* Name;
        std::string Query;
        std::uint8_t Flags;
        TBookSet Books;
        TPlaces Found;
    } rows[] = {
        {"whole words, case sensitive", "love", 0, AllBooks(), {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}}},
        {"parts of words find longer words",
         "love",
         sfParts,
         AllBooks(),
         {{1, 1, 1}, {1, 1, 3}, {1, 2, 1}, {2, 1, 1}}},
        {"parts of words match markup", "<p>", sfParts, TBookSet().set(1), {{2, 1, 1}, {2, 1, 2}, {2, 1, 3}}},
        {"ignoring case joins continuation lines",
         "LIGHT",
         sfIgnoreCase,
         AllBooks(),
         {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 3, 1}}},
        {"minding case", "LIGHT", 0, AllBooks(), {}},
        {"ignoring case folds Cyrillic", Ansi("любовь"), sfIgnoreCase, AllBooks(), {{2, 1, 2}, {2, 1, 3}}},
        {"Cyrillic minding case", Ansi("любовь"), 0, AllBooks(), {{2, 1, 2}}},
        {"all words in order compare first occurrences",
         "darkness light",
         sfAllWords,
         AllBooks(),
         {{1, 2, 1}}},
        {"all words in any order",
         "darkness light",
         sfAllWords | sfAnyOrder,
         AllBooks(),
         {{1, 1, 2}, {1, 2, 1}}},
        {"any word", "darkness light", 0, AllBooks(), {{1, 1, 2}, {1, 2, 1}, {1, 3, 1}}},
        {"any word matches either", "patient darkness", 0, AllBooks(), {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}}},
        {"all words when one is missing", "patient darkness", sfAllWords, AllBooks(), {}},
        {"a digit is outside the alphabet: never a whole word", "1", 0, AllBooks(), {}},
        {"a comma is outside the alphabet: never a whole word", "love,", 0, AllBooks(), {}},
        {"but found as a part", "love,", sfParts, AllBooks(), {{1, 1, 1}}},
    };
    // Book bit 1 selects the second file, reported as book 2. In order, "darkness light" fails on
    // "The light shineth in darkness" because light comes first. Digits and commas are outside the
    // alphabet, so "1" and "love," never form a whole word.
    for (const auto& row : rows) {
        // Each search must complete exactly once, whatever it finds.
        const int completions = Completions;
        EXPECT_EQ(Find(row.Query, row.Flags, row.Books), row.Found) << row.Name;
        EXPECT_EQ(Bible.VersesFound(), static_cast<int>(row.Found.size())) << row.Name;
        EXPECT_EQ(Completions, completions + 1) << row.Name;
    }
}

// Loading a new module into the fixture's Bible replaces the two-book one for this test.
TEST_F(SearchTest, SecondWordBeforeAndAfterFirstFailsInOrder) {
    TTempFolder temp;
    std::string ini = WriteModule(temp, "M", test::BibleHeader(1),
                                  {{"a.htm", "A", "a", 1, "<h4>\n<p>beta alpha beta\n<p>alpha beta\n"}});
    Bible.LoadIniFile(ini);
    // In "beta alpha beta" the first beta precedes alpha, so the order check fails even though a
    // later beta follows it.
    EXPECT_EQ(Find("alpha beta", sfAllWords), (TPlaces{{1, 1, 2}}));
    EXPECT_EQ(Find("alpha beta", sfAllWords | sfAnyOrder), (TPlaces{{1, 1, 1}, {1, 1, 2}}));
    EXPECT_EQ(Find("alpha alpha", sfAllWords), (TPlaces{{1, 1, 1}, {1, 1, 2}})); // equal positions pass
}

// Rewrites the fixture's descriptor with a lowercase-only alphabet, then reloads the same path.
TEST_F(SearchTest, AlphabetOfSmallLettersMissesCapitalsEvenIgnoringCase) {
    Temp.WriteFile("Mod/versaro.ini", test::BibleHeader(2) + "Alphabet = abcdefghijklmnopqrstuvwxyz\r\n" +
                                          "PathName = a.htm\r\nPathName = b.htm\r\n");
    Bible.LoadIniFile(Ini);
    // Capital L is not in the alphabet, so "Light" on the continuation line is not a whole word,
    // and verse 1:1 is lost.
    EXPECT_EQ(Find("light", sfIgnoreCase), (TPlaces{{1, 1, 2}, {1, 2, 1}, {1, 3, 1}})); // "Light" is missed
}

TEST_F(SearchTest, HitReportCarriesUnitExactlyAsJoined) {
    Find("patient", 0);
    // One progress report per book plus the single hit, which sits between them.
    ASSERT_EQ(Reports.size(), 3u);
    const TReport& hit = Reports[1];
    EXPECT_EQ(hit.Count, 1);
    // The continuation line is appended after one blank, with the CR LF removed.
    EXPECT_EQ(hit.Text, "<p>1 God is love, and love is patient. continued line with Light");
}

// Text before the first sign forms unit 0, and every sign-less line is appended with a leading
// blank, which is why the first unit starts with a space.
TEST_F(SearchTest, BookLinesHoldUnitsOfLastBookSearched) {
    Find("nothing", 0, TBookSet().set(0));
    EXPECT_EQ(Bible.BookLines,
              (std::vector<std::string>{
                  " <title>Intro</title>", "<p>0 verse before chapter love", "<h4>1</h4>",
                  "<p>1 God is love, and love is patient. continued line with Light",
                  "<p>2 The light shineth in darkness", "<p>3 Lovely words and beloved friends", "<h4>2</h4>",
                  "<p>1 darkness before light and love", "<h4><p>2 heading with love</h4>",
                  "<p>1 last verse of the book light"}));
    Find("nothing", 0, TBookSet().set(1));
    // The second book starts with a sign, giving an empty unit 0, the heading and three verses: 5
    // units.
    ASSERT_EQ(Bible.BookLines.size(), 5u);
    EXPECT_EQ(Bible.BookLines[0], ""); // the file starts with a sign: the text before it is empty
    Bible.ClearBuffers();
    EXPECT_TRUE(Bible.BookLines.empty());
}

// With KeepSearchUnits off, hits and report counts must match the kept run exactly; only BookLines
// differs.
TEST_F(SearchTest, ASearchKeepingNoUnitsFindsTheSameVersesAndLeavesBookLinesEmpty) {
    for (const std::uint8_t flags : {0, 1, 14, 15}) {
        const TPlaces kept = Find("love light", flags);
        const std::size_t keptCount = Reports.size();
        Bible.KeepSearchUnits = false;
        EXPECT_EQ(Find("love light", flags), kept) << int(flags);
        EXPECT_EQ(Reports.size(), keptCount) << int(flags);
        EXPECT_TRUE(Bible.BookLines.empty()) << int(flags);
        Bible.KeepSearchUnits = true;
    }
}

TEST_F(SearchTest, ProgressReportBeforeEachChosenBook) {
    Find("love", 0);
    ASSERT_GE(Reports.size(), 2u);
    EXPECT_EQ(ProgressBooks(), (std::vector<int>{1, 2}));
    // The first progress report carries no hits yet, no verse and no text.
    EXPECT_EQ(Reports[0].Count, 0);
    EXPECT_EQ(Reports[0].Verse, 0);
    EXPECT_EQ(Reports[0].Text, "");
    // Hits so far are reported with the second book's progress report.
    EXPECT_EQ(Reports[3].Chapter, 0);
    EXPECT_EQ(Reports[3].Count, 2);
    for (const TReport& r : Reports) {
        if (r.Chapter != 0) {
            EXPECT_NE(r.Text, "");
        }
    }
}

TEST_F(SearchTest, EmptyQueryReadsNothing) {
    // Deleting a book proves an empty query reads no file, yet OnSearchComplete still fires once.
    std::filesystem::remove(Temp.Path() + "Mod/a.htm"); // not read, so no error
    EXPECT_EQ(Find("", 0), TPlaces{});
    EXPECT_TRUE(Reports.empty());
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Bible.VersesFound(), 0);
}

TEST_F(SearchTest, EmptyOrForeignBookSetSearchesNothing) {
    EXPECT_EQ(Find("love", 0, TBookSet()), TPlaces{});
    EXPECT_TRUE(Reports.empty());
    TBookSet beyond;
    // The module has only bits 0 and 1, so bits 2 and 255 select nothing and not even a progress
    // report is sent.
    beyond.set(2).set(255);
    EXPECT_EQ(Find("love", 0, beyond), TPlaces{});
    EXPECT_TRUE(Reports.empty());
    EXPECT_EQ(Completions, 2);
}

TEST_F(SearchTest, OnlyChosenBooksAreSearched) {
    EXPECT_EQ(Find("love", 0, TBookSet().set(1)), (TPlaces{{2, 1, 1}}));
    EXPECT_EQ(ProgressBooks(), (std::vector<int>{2}));
}

TEST_F(SearchTest, StopFromHitReportEndsSearch) {
    OnReport = [this](const TReport& r) {
        if (r.Chapter != 0)
            Bible.StopSearch();
    };
    // Stopping on the first hit leaves only the first book's progress report and that hit;
    // completion is still reported.
    EXPECT_EQ(Find("love", 0), (TPlaces{{1, 1, 1}}));
    EXPECT_EQ(Reports.size(), 2u); // no further hit and no further progress report
    EXPECT_EQ(Bible.VersesFound(), 1);
    EXPECT_EQ(Completions, 1);
}

TEST_F(SearchTest, StopFromProgressReportReportsNoHit) {
    OnReport = [this](const TReport&) { Bible.StopSearch(); };
    EXPECT_EQ(Find("love", 0), TPlaces{});
    // Stopping in the first progress report ends the search before any verse of the first book is
    // tested.
    EXPECT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Completions, 1);
}

TEST_F(SearchTest, StopOutsideSearchDoesNotAffectNextOne) {
    Bible.StopSearch();
    // A stop requested while idle does not carry over: all three hits of the first table row are
    // found.
    EXPECT_EQ(Find("love", 0).size(), 3u);
}

TEST_F(SearchTest, SearchEmptiesVersesButKeepsCurrentChapter) {
    Bible.OpenChapter(2, 1);
    Find("love", 0);
    EXPECT_TRUE(Bible.Verses.empty());
    EXPECT_EQ(Bible.CurrentBook, 2);
    EXPECT_EQ(Bible.CurrentChapter, 1);
}

TEST_F(SearchTest, OnlyLowFourFlagBitsAreRead) {
    EXPECT_EQ(Find("love", 0xF0 | sfParts), Find("love", sfParts));
}

// Search is called directly because it throws: the first book's two hits are reported before the
// missing second book raises TEngineError, and no completion follows.
TEST_F(SearchTest, UnreadableBookStopsSearchWithError) {
    std::filesystem::remove(Temp.Path() + "Mod/b.htm");
    EXPECT_THROW(Bible.Search("love", 0, AllBooks()), TEngineError);
    EXPECT_EQ(Hits(), (TPlaces{{1, 1, 1}, {1, 2, 1}}));
    EXPECT_EQ(Bible.VersesFound(), 2);
    EXPECT_EQ(Completions, 0);
}

TEST_F(SearchTest, SignWithBlankFoundAcrossJoinedLines) {
    TTempFolder temp;
    // The chapter sign "c d" appears in the second verse unit only where "d" is joined to it.
    std::string ini = WriteModule(temp, "M", test::BibleHeader(1, "c d", "<p>"),
                                  {{"a.htm", "A", "a", 1, "c d 1\n<p>alpha c\nd\n<p>beta\n"}});
    Bible.LoadIniFile(ini);
    // "<p>alpha c" and "d" join into a unit that contains the chapter sign, so it is a heading and
    // starts chapter 2.
    EXPECT_EQ(Find("beta", 0), (TPlaces{{1, 2, 1}}));
    EXPECT_EQ(Find("alpha", 0), TPlaces{}); // a heading unit is never tested
}

TEST_F(SearchTest, EmptySignsGiveNoHits) {
    TTempFolder temp;
    // With both signs empty no unit is ever a chapter or a verse.
    std::string ini = WriteModule(temp, "M", "ChapterSign =\r\nVerseSign =\r\nBookQty = 1\r\n",
                                  {{"a.htm", "A", "a", 1, "<h4>\n<p>love\n"}});
    TBible bible;
    bible.LoadIniFile(ini);
    int hits = 0;
    bible.OnVerseFound = [&](TBible&, int, int, int chapter, int, std::string_view) { hits += chapter != 0; };
    bible.Search("love", sfParts, AllBooks());
    EXPECT_EQ(hits, 0);
    // The whole file becomes the single unit 0, each line appended after a blank.
    EXPECT_EQ(bible.BookLines, (std::vector<std::string>{" <h4> <p>love"}));
}

// A chapter of forty verses in which "rare" is rare and "the" nearly everywhere: the rare word is
// looked for first, and the other words only in the verses it was found in.
std::string FortyVerses() {
    // Verse 12 holds "rare" only as part of a longer word, 13 only in capitals, 33 between markup
    // tags, and 40 at the very end of the file.
    std::string text = "<h4>1\r\n";
    for (int verse = 1; verse <= 40; ++verse) {
        const std::map<int, std::string> special = {{5, "rare and the people"}, {12, "rarely the"},
                                                    {13, "Rare THE"},           {20, "the people and rare"},
                                                    {33, "<i>rare</i> sight"},  {40, "the end rare"}};
        const auto it = special.find(verse);
        text +=
            "<p>" + std::to_string(verse) + " " + (it != special.end() ? it->second : "the people went out");
        if (verse < 40)
            text += "\r\n"; // the last verse ends the file without a break
    }
    return text;
}

TEST(SearchShapes, EachShapeOfQueryFindsItsVerses) {
    struct TCase {
        const char* Name;
        std::string Query;
        int Flags;
        std::vector<int> Verses;
    };
    // Every verse containing "people": the default verses plus 5 and 20, leaving out 12, 13, 33
    // and 40.
    const std::vector<int> everyPeople = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 14,
                                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                          27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39};
    // Ignoring case, "rare the" passes 5 and 13, while 20 and 40 have "the" first. Any order adds
    // those two, but not 33, which lacks "the". A repeated word passes because equal positions
    // count as in order.
    const TCase cases[] = {
        {"a rare word", "rare", sfAllWords | sfIgnoreCase, {5, 13, 20, 33, 40}},
        {"a rare word with its case", "rare", sfAllWords, {5, 20, 33, 40}},
        {"a rare word as a part of words", "rare", sfParts | sfAllWords, {5, 12, 20, 33, 40}},
        {"rare then frequent, in order", "rare the", sfAllWords | sfIgnoreCase, {5, 13}},
        {"frequent then rare, in order", "the rare", sfAllWords | sfIgnoreCase, {20, 40}},
        {"in order with its case", "rare the", sfAllWords, {5}},
        {"both in any order", "rare the", sfAllWords | sfAnyOrder | sfIgnoreCase, {5, 13, 20, 40}},
        {"a word repeated, in order", "the the rare", sfAllWords | sfIgnoreCase, {20, 40}},
        {"three words, one nowhere", "the rare nowhere", sfAllWords | sfAnyOrder | sfIgnoreCase, {}},
        {"any word, the rare one found", "rare nowhere", sfIgnoreCase, {5, 13, 20, 33, 40}},
        {"any word, the frequent one found", "nowhere people", sfIgnoreCase, everyPeople},
        {"any word, both found", "sight end", sfIgnoreCase, {33, 40}},
    };
    TTempFolder temp;
    TBible bible;
    bible.LoadIniFile(WriteModule(temp, "M", test::BibleHeader(1), {{"a.htm", "A", "a", 1, FortyVerses()}}));
    std::vector<int> verses;
    bible.OnVerseFound = [&](TBible&, int, int, int chapter, int verse, std::string_view) {
        if (chapter != 0)
            verses.push_back(verse);
    };
    for (const TCase& c : cases) {
        verses.clear();
        // The same module serves every case; only the callback's verse list is reset.
        bible.Search(c.Query, static_cast<std::uint8_t>(c.Flags), TBookSet().set());
        EXPECT_EQ(verses, c.Verses) << c.Name;
    }
}

// The file ends right after the last word, with no line break, so the word has nothing after it.
TEST(SearchShapes, AWordAtTheVeryEndOfTheFileIsFound) {
    TTempFolder temp;
    TBible bible;
    bible.LoadIniFile(
        WriteModule(temp, "M", test::BibleHeader(1), {{"a.htm", "A", "a", 1, "<h4>1\n<p>1 end"}}));
    std::string hit;
    bible.OnVerseFound = [&](TBible&, int, int, int chapter, int, std::string_view s) {
        if (chapter != 0)
            hit = s;
    };
    for (int flags : {0, 1, 8, 9}) { // whole words or parts, with case or without
        hit.clear();
        bible.Search("end", static_cast<std::uint8_t>(flags), TBookSet().set());
        // The hit text is the verse unit as stored, with nothing added at the end of the file.
        EXPECT_EQ(hit, "<p>1 end") << flags;
    }
}

} // namespace
} // namespace versaro
